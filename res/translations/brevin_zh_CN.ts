<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CMouseSet</name>
    <message>
        <source>MOUSE</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>CPI</source>
        <translation>CPI</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>多媒体</translation>
    </message>
</context>
<context>
    <name>CUpdaterDlg</name>
    <message>
        <source>No access to the mouse.
It is plugged in, but this user may not open %1.</source>
        <translation>无法访问鼠标。
鼠标已连接，但当前用户无权打开 %1。</translation>
    </message>
    <message>
        <source>The udev rule that grants access is installed
(%1):
unplug the mouse and plug it in again.</source>
        <translation>授予访问权限的 udev 规则已安装
（%1）：
请拔下鼠标后重新插入。</translation>
    </message>
    <message>
        <source>Install the udev rule that grants access, then unplug
the mouse and plug it in again:
    sudo cp %1 /etc/udev/rules.d/</source>
        <translation>请安装授予访问权限的 udev 规则，然后拔下
鼠标并重新插入：
    sudo cp %1 /etc/udev/rules.d/</translation>
    </message>
    <message>
        <source>Copy the udev rule %1 that comes with
the tool into /etc/udev/rules.d/, then unplug the mouse
and plug it in again.</source>
        <translation>请将本工具附带的 udev 规则 %1
复制到 /etc/udev/rules.d/，然后拔下鼠标
并重新插入。</translation>
    </message>
    <message>
        <source>The rule grants access to the user logged in at this computer.</source>
        <translation>该规则向在本机登录的用户授予访问权限。</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>RegisterDeviceNotification 失败！</translation>
    </message>
    <message>
        <source>No access to the mouse: this user may not open %1.
Hold the pointer over the window for how to grant it.</source>
        <translation>无法访问鼠标：当前用户无权打开 %1。
将指针悬停在窗口上可查看授权方法。</translation>
    </message>
</context>
<context>
    <name>DemoControl</name>
    <message>
        <source>Virtual mouse</source>
        <translation>虚拟鼠标</translation>
    </message>
    <message>
        <source>Unplug</source>
        <translation>拔出</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>USB:</source>
        <translation>USB：</translation>
    </message>
    <message>
        <source>Busy replies</source>
        <translation>“忙”应答次数</translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>应答“忙”</translation>
    </message>
    <message>
        <source>Next replies:</source>
        <translation>后续应答：</translation>
    </message>
    <message>
        <source>Next reply status</source>
        <translation>下一应答状态</translation>
    </message>
    <message>
        <source>Queue status</source>
        <translation>排入状态</translation>
    </message>
    <message>
        <source>Next reply status:</source>
        <translation>下一应答状态：</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>stall (retried)</source>
        <translation>停顿（重试）</translation>
    </message>
    <message>
        <source>time-out (retried)</source>
        <translation>超时（重试）</translation>
    </message>
    <message>
        <source>gone (not retried)</source>
        <translation>断开（不重试）</translation>
    </message>
    <message>
        <source>Fail next send</source>
        <translation>使下次发送失败</translation>
    </message>
    <message>
        <source>Fail next read</source>
        <translation>使下次读取失败</translation>
    </message>
    <message>
        <source>Failures:</source>
        <translation>故障：</translation>
    </message>
    <message>
        <source>Polling rate notice</source>
        <translation>回报率通知</translation>
    </message>
    <message>
        <source>Send notice</source>
        <translation>发送通知</translation>
    </message>
    <message>
        <source>Polling rate:</source>
        <translation>回报率：</translation>
    </message>
    <message>
        <source>Stored block (bytes 0-111):</source>
        <translation>已存储数据块（字节 0–111）：</translation>
    </message>
    <message>
        <source>Stored block</source>
        <translation>已存储数据块</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Basic Settings</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <translation>按键设置</translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 255.</source>
        <translation>请输入 0 到 255 之间的整数。</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>请输入正整数。</translation>
    </message>
    <message>
        <source>LEFT CLICK</source>
        <translation>左键单击</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>右键单击</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <translation>中键单击</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <translation>向上滚动</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <translation>向下滚动</translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <translation>音量增大</translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <translation>音量减小</translation>
    </message>
    <message>
        <source>BROWSER</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <translation>文件管理器</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <translation>键盘按键</translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <translation>CPI 循环</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <translation>固定 CPI</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>右键</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>中键</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <translation>前进键</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>后退键</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>滚轮向上</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>滚轮向下</translation>
    </message>
    <message>
        <source>Left Button</source>
        <translation>左键</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>设置页面</translation>
    </message>
    <message>
        <source>Quillex Brevin 8k Cinderlake Limited Edition Configuration Tool</source>
        <translation>Quillex Brevin 8k Cinderlake Limited Edition 配置工具</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>固件版本：</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>软件版本：</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>CPI Levels：</source>
        <translation>CPI 档位：</translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <translation>CPI 档位</translation>
    </message>
    <message>
        <source>CPI 1</source>
        <translation>CPI 1</translation>
    </message>
    <message>
        <source>CPI 1 X value</source>
        <translation>CPI 1 X 值</translation>
    </message>
    <message>
        <source>CPI 2</source>
        <translation>CPI 2</translation>
    </message>
    <message>
        <source>CPI 2 X value</source>
        <translation>CPI 2 X 值</translation>
    </message>
    <message>
        <source>CPI 3</source>
        <translation>CPI 3</translation>
    </message>
    <message>
        <source>CPI 3 X value</source>
        <translation>CPI 3 X 值</translation>
    </message>
    <message>
        <source>CPI 4</source>
        <translation>CPI 4</translation>
    </message>
    <message>
        <source>CPI 4 X value</source>
        <translation>CPI 4 X 值</translation>
    </message>
    <message>
        <source>CPI 1 X slider</source>
        <translation>CPI 1 X 滑块</translation>
    </message>
    <message>
        <source>CPI 2 X slider</source>
        <translation>CPI 2 X 滑块</translation>
    </message>
    <message>
        <source>CPI 3 X slider</source>
        <translation>CPI 3 X 滑块</translation>
    </message>
    <message>
        <source>CPI 4 X slider</source>
        <translation>CPI 4 X 滑块</translation>
    </message>
    <message>
        <source>Apply CPI settings</source>
        <translation>应用 CPI 设置</translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <translation>X/Y 分轴</translation>
    </message>
    <message>
        <source>LOD</source>
        <translation>LOD</translation>
    </message>
    <message>
        <source>LOD:</source>
        <translation>LOD：</translation>
    </message>
    <message>
        <source>Angle Snapping</source>
        <translation>直线修正</translation>
    </message>
    <message>
        <source>Ripple Control</source>
        <translation>波纹控制</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>CPI 1 Y value</source>
        <translation>CPI 1 Y 值</translation>
    </message>
    <message>
        <source>CPI 1 Y slider</source>
        <translation>CPI 1 Y 滑块</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>CPI 2 Y slider</source>
        <translation>CPI 2 Y 滑块</translation>
    </message>
    <message>
        <source>CPI 2 Y value</source>
        <translation>CPI 2 Y 值</translation>
    </message>
    <message>
        <source>CPI 3 Y slider</source>
        <translation>CPI 3 Y 滑块</translation>
    </message>
    <message>
        <source>CPI 3 Y value</source>
        <translation>CPI 3 Y 值</translation>
    </message>
    <message>
        <source>CPI 4 Y slider</source>
        <translation>CPI 4 Y 滑块</translation>
    </message>
    <message>
        <source>CPI 4 Y value</source>
        <translation>CPI 4 Y 值</translation>
    </message>
    <message>
        <source>Surface Calibration</source>
        <translation>表面校准</translation>
    </message>
    <message>
        <source>CPI 1 colour</source>
        <translation>CPI 1 颜色</translation>
    </message>
    <message>
        <source>CPI 2 colour</source>
        <translation>CPI 2 颜色</translation>
    </message>
    <message>
        <source>CPI 3 colour</source>
        <translation>CPI 3 颜色</translation>
    </message>
    <message>
        <source>CPI 4 colour</source>
        <translation>CPI 4 颜色</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Zelo Speed Mode</source>
        <translation>Zelo Speed Mode</translation>
    </message>
    <message>
        <source>Zelo Safe Mode</source>
        <translation>Zelo Safe Mode</translation>
    </message>
    <message>
        <source>Motion Sync</source>
        <translation>Motion Sync</translation>
    </message>
    <message>
        <source>Polling Rate</source>
        <translation>回报率</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter value</source>
        <translation>左键防连击值</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <translation>左键防连击</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter value</source>
        <translation>右键防连击值</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <translation>右键防连击</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter value</source>
        <translation>中键防连击值</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <translation>中键防连击</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter value</source>
        <translation>前进键防连击值</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <translation>前进键防连击</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter value</source>
        <translation>后退键防连击值</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <translation>后退键防连击</translation>
    </message>
    <message>
        <source>SPDT:</source>
        <translation>SPDT：</translation>
    </message>
    <message>
        <source>Left Button SPDT</source>
        <translation>左键 SPDT</translation>
    </message>
    <message>
        <source>Right Button SPDT</source>
        <translation>右键 SPDT</translation>
    </message>
    <message>
        <source>Slamclick Filter</source>
        <translation>防误触滤波</translation>
    </message>
    <message>
        <source>Glass Mode</source>
        <translation>玻璃模式</translation>
    </message>
    <message>
        <source>Left-handed Mode</source>
        <translation>左手模式</translation>
    </message>
    <message>
        <source>X value</source>
        <translation>X 值</translation>
    </message>
    <message>
        <source>X slider</source>
        <translation>X 滑块</translation>
    </message>
    <message>
        <source>Y value</source>
        <translation>Y 值</translation>
    </message>
    <message>
        <source>Y slider</source>
        <translation>Y 滑块</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Enter a key:</source>
        <translation>按键：</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation>SHIFT</translation>
    </message>
    <message>
        <source>CTRL</source>
        <translation>CTRL</translation>
    </message>
    <message>
        <source>WIN</source>
        <translation>WIN</translation>
    </message>
    <message>
        <source>ALT</source>
        <translation>ALT</translation>
    </message>
    <message>
        <source>CPI: %1</source>
        <extracomment>A button&apos;s action: a fixed CPI, the same on both axes; %1 is the CPI value</extracomment>
        <translation>CPI：%1</translation>
    </message>
    <message>
        <source>X: %1, Y: %2</source>
        <extracomment>A button&apos;s action: a fixed CPI, %1 on the X axis and %2 on the Y axis</extracomment>
        <translation>X：%1，Y：%2</translation>
    </message>
    <message>
        <source>%1mm</source>
        <extracomment>A length in millimetres (lift-off distance); %1 is the figure. Write the unit as your language does, e.g. with a no-break space before it.</extracomment>
        <translation>%1&#xa0;mm</translation>
    </message>
    <message>
        <source>%1Hz</source>
        <extracomment>A rate in hertz (polling rate); %1 is the figure. Write the unit as your language does, e.g. with a no-break space before it.</extracomment>
        <translation>%1&#xa0;Hz</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left Button</source>
        <translation>左键</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>右键</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>中键</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>回车</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>大写锁定</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>左方向键</translation>
    </message>
    <message>
        <source>Up Arrow </source>
        <translation>上方向键 </translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>右方向键</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>下方向键</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Print Screen</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Left Window</source>
        <translation>左 Windows</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>右 Windows</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>菜单键</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num Lock</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Scroll Lock</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>左 Shift</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>右 Shift</translation>
    </message>
    <message>
        <source>Left Control</source>
        <translation>左 Ctrl</translation>
    </message>
    <message>
        <source>Right Control</source>
        <translation>右 Ctrl</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>左 Alt</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>右 Alt</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>浏览器后退</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>浏览器前进</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>浏览器刷新</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>音量减小</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation>音量增大 </translation>
    </message>
    <message>
        <source>Fn</source>
        <translation>Fn</translation>
    </message>
    <message>
        <source>Intl 1</source>
        <translation>Intl 1</translation>
    </message>
    <message>
        <source>Intl 2</source>
        <translation>Intl 2</translation>
    </message>
    <message>
        <source>Intl 3</source>
        <translation>Intl 3</translation>
    </message>
    <message>
        <source>Intl 4</source>
        <translation>Intl 4</translation>
    </message>
    <message>
        <source>Intl 5</source>
        <translation>Intl 5</translation>
    </message>
    <message>
        <source>Intl 6</source>
        <translation>Intl 6</translation>
    </message>
    <message>
        <source>Lang 1</source>
        <translation>Lang 1</translation>
    </message>
    <message>
        <source>Lang 2</source>
        <translation>Lang 2</translation>
    </message>
    <message>
        <source>Lang 3</source>
        <translation>Lang 3</translation>
    </message>
    <message>
        <source>Lang 4</source>
        <translation>Lang 4</translation>
    </message>
    <message>
        <source>Lang 5</source>
        <translation>Lang 5</translation>
    </message>
    <message>
        <source>Shift+</source>
        <extracomment>Prefix of a key combination, as the desktop writes it (Shift+A)</extracomment>
        <translation>Shift+</translation>
    </message>
    <message>
        <source>Ctrl+</source>
        <extracomment>Prefix of a key combination, as the desktop writes it (Ctrl+A)</extracomment>
        <translation>Ctrl+</translation>
    </message>
    <message>
        <source>Win+</source>
        <extracomment>Prefix of a key combination with the Windows logo key (Win+A)</extracomment>
        <translation>Win+</translation>
    </message>
    <message>
        <source>Alt+</source>
        <extracomment>Prefix of a key combination, as the desktop writes it (Alt+A)</extracomment>
        <translation>Alt+</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
</context>
<context>
    <name>SettingsFileActions</name>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>设置文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <translation>（另有 %1 条）</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>载入…</translation>
    </message>
    <message>
        <source>Save the settings shown to a file</source>
        <translation>将显示的设置保存到文件</translation>
    </message>
    <message>
        <source>Load settings from a file; APPLY writes them to the mouse</source>
        <translation>从文件载入设置；点击“应用”写入鼠标</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>载入设置</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>无法将设置保存到 %1：
%2</translation>
    </message>
    <message>
        <source>%1 was not loaded; nothing changed.%2</source>
        <translation>未载入 %1，未做任何更改。%2</translation>
    </message>
</context>
</TS>
