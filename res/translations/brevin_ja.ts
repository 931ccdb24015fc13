<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CMouseSet</name>
    <message>
        <source>MOUSE</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>CPI</source>
        <translation>CPI</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>メディア</translation>
    </message>
</context>
<context>
    <name>CUpdaterDlg</name>
    <message>
        <source>No access to the mouse.
It is plugged in, but this user may not open %1.</source>
        <translation>マウスにアクセスできません。
接続されていますが、このユーザーは %1 を開けません。</translation>
    </message>
    <message>
        <source>The udev rule that grants access is installed
(%1):
unplug the mouse and plug it in again.</source>
        <translation>アクセスを許可する udev ルールはインストール済みです
（%1）：
マウスを抜いて、もう一度差し込んでください。</translation>
    </message>
    <message>
        <source>Install the udev rule that grants access, then unplug
the mouse and plug it in again:
    sudo cp %1 /etc/udev/rules.d/</source>
        <translation>アクセスを許可する udev ルールをインストールしてから、
マウスを抜いて、もう一度差し込んでください：
    sudo cp %1 /etc/udev/rules.d/</translation>
    </message>
    <message>
        <source>Copy the udev rule %1 that comes with
the tool into /etc/udev/rules.d/, then unplug the mouse
and plug it in again.</source>
        <translation>ツールに付属の udev ルール %1 を
/etc/udev/rules.d/ にコピーしてから、マウスを抜いて
もう一度差し込んでください。</translation>
    </message>
    <message>
        <source>The rule grants access to the user logged in at this computer.</source>
        <translation>このルールは、このコンピューターにログインしているユーザーにアクセスを許可します。</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>RegisterDeviceNotification に失敗しました！</translation>
    </message>
    <message>
        <source>No access to the mouse: this user may not open %1.
Hold the pointer over the window for how to grant it.</source>
        <translation>マウスにアクセスできません：このユーザーは %1 を開けません。
許可する方法は、ウィンドウにポインターを置くと表示されます。</translation>
    </message>
</context>
<context>
    <name>DemoControl</name>
    <message>
        <source>Virtual mouse</source>
        <translation>仮想マウス</translation>
    </message>
    <message>
        <source>Unplug</source>
        <translation>抜く</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>差し込む</translation>
    </message>
    <message>
        <source>USB:</source>
        <translation>USB：</translation>
    </message>
    <message>
        <source>Busy replies</source>
        <translation>ビジー応答の回数</translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>ビジーで応答</translation>
    </message>
    <message>
        <source>Next replies:</source>
        <translation>次の応答：</translation>
    </message>
    <message>
        <source>Next reply status</source>
        <translation>次の応答のステータス</translation>
    </message>
    <message>
        <source>Queue status</source>
        <translation>ステータスを予約</translation>
    </message>
    <message>
        <source>Next reply status:</source>
        <translation>次の応答のステータス：</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>stall (retried)</source>
        <translation>ストール（再試行あり）</translation>
    </message>
    <message>
        <source>time-out (retried)</source>
        <translation>タイムアウト（再試行あり）</translation>
    </message>
    <message>
        <source>gone (not retried)</source>
        <translation>切断（再試行なし）</translation>
    </message>
    <message>
        <source>Fail next send</source>
        <translation>次の送信を失敗させる</translation>
    </message>
    <message>
        <source>Fail next read</source>
        <translation>次の読み取りを失敗させる</translation>
    </message>
    <message>
        <source>Failures:</source>
        <translation>エラー：</translation>
    </message>
    <message>
        <source>Polling rate notice</source>
        <translation>ポーリングレートの通知</translation>
    </message>
    <message>
        <source>Send notice</source>
        <translation>通知を送信</translation>
    </message>
    <message>
        <source>Polling rate:</source>
        <translation>ポーリングレート：</translation>
    </message>
    <message>
        <source>Stored block (bytes 0-111):</source>
        <translation>保存されたブロック（バイト 0–111）：</translation>
    </message>
    <message>
        <source>Stored block</source>
        <translation>保存されたブロック</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Basic Settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <translation>ボタン割り当て</translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 255.</source>
        <translation>0 から 255 までの整数を入力してください。</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>正の整数を入力してください。</translation>
    </message>
    <message>
        <source>LEFT CLICK</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <translation>上スクロール</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <translation>下スクロール</translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>次の曲</translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <translation>前の曲</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <translation>音量を下げる</translation>
    </message>
    <message>
        <source>BROWSER</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <translation>ファイルマネージャー</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <translation>キーボードのキー</translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <translation>CPI 切り替え</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <translation>固定 CPI</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>右ボタン</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>中ボタン</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <translation>進むボタン</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>戻るボタン</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>ホイール上</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>ホイール下</translation>
    </message>
    <message>
        <source>Left Button</source>
        <translation>左ボタン</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>設定ページ</translation>
    </message>
    <message>
        <source>Quillex Brevin 8k Cinderlake Limited Edition Configuration Tool</source>
        <translation>Quillex Brevin 8k Cinderlake Limited Edition 設定ツール</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>ファームウェア：</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>ソフトウェア：</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>初期化</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>CPI Levels：</source>
        <translation>CPI 段階：</translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <translation>CPI 段階</translation>
    </message>
    <message>
        <source>CPI 1</source>
        <translation>CPI 1</translation>
    </message>
    <message>
        <source>CPI 1 X value</source>
        <translation>CPI 1 X の値</translation>
    </message>
    <message>
        <source>CPI 2</source>
        <translation>CPI 2</translation>
    </message>
    <message>
        <source>CPI 2 X value</source>
        <translation>CPI 2 X の値</translation>
    </message>
    <message>
        <source>CPI 3</source>
        <translation>CPI 3</translation>
    </message>
    <message>
        <source>CPI 3 X value</source>
        <translation>CPI 3 X の値</translation>
    </message>
    <message>
        <source>CPI 4</source>
        <translation>CPI 4</translation>
    </message>
    <message>
        <source>CPI 4 X value</source>
        <translation>CPI 4 X の値</translation>
    </message>
    <message>
        <source>CPI 1 X slider</source>
        <translation>CPI 1 X スライダー</translation>
    </message>
    <message>
        <source>CPI 2 X slider</source>
        <translation>CPI 2 X スライダー</translation>
    </message>
    <message>
        <source>CPI 3 X slider</source>
        <translation>CPI 3 X スライダー</translation>
    </message>
    <message>
        <source>CPI 4 X slider</source>
        <translation>CPI 4 X スライダー</translation>
    </message>
    <message>
        <source>Apply CPI settings</source>
        <translation>CPI 設定を適用</translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <translation>X/Y 個別</translation>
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
        <translation>直線補正</translation>
    </message>
    <message>
        <source>Ripple Control</source>
        <translation>リップル制御</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>CPI 1 Y value</source>
        <translation>CPI 1 Y の値</translation>
    </message>
    <message>
        <source>CPI 1 Y slider</source>
        <translation>CPI 1 Y スライダー</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>CPI 2 Y slider</source>
        <translation>CPI 2 Y スライダー</translation>
    </message>
    <message>
        <source>CPI 2 Y value</source>
        <translation>CPI 2 Y の値</translation>
    </message>
    <message>
        <source>CPI 3 Y slider</source>
        <translation>CPI 3 Y スライダー</translation>
    </message>
    <message>
        <source>CPI 3 Y value</source>
        <translation>CPI 3 Y の値</translation>
    </message>
    <message>
        <source>CPI 4 Y slider</source>
        <translation>CPI 4 Y スライダー</translation>
    </message>
    <message>
        <source>CPI 4 Y value</source>
        <translation>CPI 4 Y の値</translation>
    </message>
    <message>
        <source>Surface Calibration</source>
        <translation>表面キャリブレーション</translation>
    </message>
    <message>
        <source>CPI 1 colour</source>
        <translation>CPI 1 の色</translation>
    </message>
    <message>
        <source>CPI 2 colour</source>
        <translation>CPI 2 の色</translation>
    </message>
    <message>
        <source>CPI 3 colour</source>
        <translation>CPI 3 の色</translation>
    </message>
    <message>
        <source>CPI 4 colour</source>
        <translation>CPI 4 の色</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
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
        <translation>ポーリングレート</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter value</source>
        <translation>左ボタンチャタリング防止の値</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <translation>左ボタンチャタリング防止</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter value</source>
        <translation>右ボタンチャタリング防止の値</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <translation>右ボタンチャタリング防止</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter value</source>
        <translation>中ボタンチャタリング防止の値</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <translation>中ボタンチャタリング防止</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter value</source>
        <translation>進むボタンチャタリング防止の値</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <translation>進むボタンチャタリング防止</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter value</source>
        <translation>戻るボタンチャタリング防止の値</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <translation>戻るボタンチャタリング防止</translation>
    </message>
    <message>
        <source>SPDT:</source>
        <translation>SPDT：</translation>
    </message>
    <message>
        <source>Left Button SPDT</source>
        <translation>左ボタン SPDT</translation>
    </message>
    <message>
        <source>Right Button SPDT</source>
        <translation>右ボタン SPDT</translation>
    </message>
    <message>
        <source>Slamclick Filter</source>
        <translation>誤クリック防止</translation>
    </message>
    <message>
        <source>Glass Mode</source>
        <translation>ガラスモード</translation>
    </message>
    <message>
        <source>Left-handed Mode</source>
        <translation>左利きモード</translation>
    </message>
    <message>
        <source>X value</source>
        <translation>X の値</translation>
    </message>
    <message>
        <source>X slider</source>
        <translation>X スライダー</translation>
    </message>
    <message>
        <source>Y value</source>
        <translation>Y の値</translation>
    </message>
    <message>
        <source>Y slider</source>
        <translation>Y スライダー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter a key:</source>
        <translation>キー：</translation>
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
        <translation>X：%1、Y：%2</translation>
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
        <translation>左ボタン</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>右ボタン</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>中ボタン</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Backspace</translation>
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
        <translation>Enter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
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
        <translation>左矢印</translation>
    </message>
    <message>
        <source>Up Arrow </source>
        <translation>上矢印 </translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>右矢印</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>下矢印</translation>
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
        <translation>アプリケーションキー</translation>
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
        <translation>ブラウザーで戻る</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>ブラウザーで進む</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>ブラウザーを更新</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>音量を下げる</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation>音量を上げる </translation>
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
        <translation>ミュート</translation>
    </message>
</context>
<context>
    <name>SettingsFileActions</name>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>設定ファイル (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <translation>（ほか %1 件）</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>読み込み…</translation>
    </message>
    <message>
        <source>Save the settings shown to a file</source>
        <translation>表示中の設定をファイルに保存します</translation>
    </message>
    <message>
        <source>Load settings from a file; APPLY writes them to the mouse</source>
        <translation>ファイルから設定を読み込みます。「適用」でマウスに書き込みます</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>設定の保存</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>設定の読み込み</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>設定を %1 に保存できませんでした：
%2</translation>
    </message>
    <message>
        <source>%1 was not loaded; nothing changed.%2</source>
        <translation>%1 は読み込まれませんでした。何も変更されていません。%2</translation>
    </message>
</context>
</TS>
