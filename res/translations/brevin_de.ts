<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CMouseSet</name>
    <message>
        <source>MOUSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUpdaterDlg</name>
    <message>
        <source>No access to the mouse.
It is plugged in, but this user may not open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The udev rule that grants access is installed
(%1):
unplug the mouse and plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install the udev rule that grants access, then unplug
the mouse and plug it in again:
    sudo cp %1 /etc/udev/rules.d/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the udev rule %1 that comes with
the tool into /etc/udev/rules.d/, then unplug the mouse
and plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rule grants access to the user logged in at this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No access to the mouse: this user may not open %1.
Hold the pointer over the window for how to grant it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DemoControl</name>
    <message>
        <source>Virtual mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy replies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next replies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next reply status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next reply status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stall (retried)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time-out (retried)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gone (not retried)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail next send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail next read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failures:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling rate notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored block (bytes 0-111):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored block</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Basic Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEFT CLICK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FORWARD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BROWSER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillex Brevin 8k Cinderlake Limited Edition Configuration Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI Levels：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 1 X value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 2 X value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 3 X value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 4 X value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 1 X slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 2 X slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 3 X slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 4 X slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply CPI settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOD:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle Snapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripple Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 1 Y value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 1 Y slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 2 Y slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 2 Y value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 3 Y slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 3 Y value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 4 Y slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 4 Y value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 1 colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 2 colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 3 colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 4 colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelo Speed Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelo Safe Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPDT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Button SPDT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Button SPDT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slamclick Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glass Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-handed Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up Arrow </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intl 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intl 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intl 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intl 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intl 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intl 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lang 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lang 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lang 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lang 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lang 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
