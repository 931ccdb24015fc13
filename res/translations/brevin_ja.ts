<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CMouseSet</name>
    <message>
        <source>MOUSE</source>
        <extracomment>Submenu of the action menu: the mouse-button actions</extracomment>
        <translation>マウス</translation>
    </message>
    <message>
        <source>CPI</source>
        <extracomment>Submenu of the action menu: the CPI actions. CPI stays in English</extracomment>
        <translation>CPI</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <extracomment>Submenu of the action menu: the media-key and launch actions</extracomment>
        <translation>メディア</translation>
    </message>
</context>
<context>
    <name>CUpdaterDlg</name>
    <message>
        <source>No access to the mouse.
It is plugged in, but this user may not open %1.</source>
        <extracomment>Tip over the window while the system refuses this user the mouse; %1 is the device file (/dev/hidraw…). The lines below it say how to grant access.</extracomment>
        <translation>マウスにアクセスできません。
接続されていますが、このユーザーは %1 を開けません。</translation>
    </message>
    <message>
        <source>The udev rule that grants access is installed
(%1):
unplug the mouse and plug it in again.</source>
        <extracomment>%1 is the rule file&apos;s path; udev is the system&apos;s device manager, keep the word</extracomment>
        <translation>アクセスを許可する udev ルールはインストール済みです
（%1）：
マウスを抜いて、もう一度差し込んでください。</translation>
    </message>
    <message>
        <source>Install the udev rule that grants access, then unplug
the mouse and plug it in again:
    sudo cp %1 /etc/udev/rules.d/</source>
        <extracomment>%1 is the rule file&apos;s path; keep the command line as it is</extracomment>
        <translation>アクセスを許可する udev ルールをインストールしてから、
マウスを抜いて、もう一度差し込んでください：
    sudo cp %1 /etc/udev/rules.d/</translation>
    </message>
    <message>
        <source>Copy the udev rule %1 that comes with
the tool into /etc/udev/rules.d/, then unplug the mouse
and plug it in again.</source>
        <extracomment>%1 is the rule file&apos;s name; keep the folder /etc/udev/rules.d/ as it is</extracomment>
        <translation>ツールに付属の udev ルール %1 を
/etc/udev/rules.d/ にコピーしてから、マウスを抜いて
もう一度差し込んでください。</translation>
    </message>
    <message>
        <source>The rule grants access to the user logged in at this computer.</source>
        <extracomment>Last line of the tip: who gets the mouse once the rule is in place (the user at the seat, not every user of the computer)</extracomment>
        <translation>このルールは、このコンピューターにログインしているユーザーにアクセスを許可します。</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <extracomment>Message when the tool cannot watch for the mouse being plugged in or out; the English names the system call</extracomment>
        <translation>RegisterDeviceNotification に失敗しました！</translation>
    </message>
    <message>
        <source>No access to the mouse: this user may not open %1.
Hold the pointer over the window for how to grant it.</source>
        <extracomment>Shown in the window where the firmware version would be; %1 is the device file (/dev/hidraw…)</extracomment>
        <translation>マウスにアクセスできません：このユーザーは %1 を開けません。
許可する方法は、ウィンドウにポインターを置くと表示されます。</translation>
    </message>
    <message>
        <source>Reading the mouse</source>
        <extracomment>What waits while another program has the mouse (as the window starts or the mouse comes back); it fills %2 of &quot;The mouse is in use by %1. %2 goes on…&quot;</extracomment>
        <translation>マウスの読み取り</translation>
    </message>
    <message>
        <source>another program</source>
        <extracomment>Fills %1 of &quot;The mouse is in use by %1.&quot; when the program that holds the mouse cannot be named</extracomment>
        <translation>別のプログラム</translation>
    </message>
    <message>
        <source>The mouse is in use by %1.
%2 goes on once it has finished; Cancel gives it up.</source>
        <extracomment>Box while another program talks to the mouse. %1 names that program (its name and process number) or is &quot;another program&quot;; %2 is what waits: the button&apos;s name &quot;APPLY&quot; or &quot;Factory Reset&quot;, or &quot;Reading the mouse&quot;. The box closes by itself when the mouse is free; Cancel is the box&apos;s only button.</extracomment>
        <translation>マウスは %1 が使用中です。
終了すると「%2」を続けます。「キャンセル」で中止します。</translation>
    </message>
    <message>
        <source>process %1</source>
        <extracomment>Fills %1 of &quot;The mouse is in use by %1.&quot; when only the process number (%1 here) is known</extracomment>
        <translation>プロセス %1</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <extracomment>Fills %1 of &quot;The mouse is in use by %1.&quot;: %1 is the program&apos;s name as the system gives it, %2 its process number</extracomment>
        <translation>%1（プロセス %2）</translation>
    </message>
</context>
<context>
    <name>DemoControl</name>
    <message>
        <source>Virtual mouse</source>
        <extracomment>Title of the demo&apos;s window that plays the mouse: a simulated mouse, no real device</extracomment>
        <translation>仮想マウス</translation>
    </message>
    <message>
        <source>Unplug</source>
        <extracomment>Button of the demo: pull the simulated mouse&apos;s cable (a verb)</extracomment>
        <translation>抜く</translation>
    </message>
    <message>
        <source>Plug</source>
        <extracomment>Button of the demo: plug the simulated mouse in again (a verb)</extracomment>
        <translation>差し込む</translation>
    </message>
    <message>
        <source>USB:</source>
        <extracomment>Row of the demo: plug and unplug the simulated mouse</extracomment>
        <translation>USB：</translation>
    </message>
    <message>
        <source>Busy replies</source>
        <extracomment>Accessible name of the count of &quot;busy&quot; answers the simulated mouse gives next</extracomment>
        <translation>ビジー応答の回数</translation>
    </message>
    <message>
        <source>Answer busy</source>
        <extracomment>Button of the demo: the simulated mouse answers &quot;busy&quot; the given number of times</extracomment>
        <translation>ビジーで応答</translation>
    </message>
    <message>
        <source>Next replies:</source>
        <extracomment>Row of the demo: how the simulated mouse answers the next requests</extracomment>
        <translation>次の応答：</translation>
    </message>
    <message>
        <source>Next reply status</source>
        <extracomment>Accessible name of the status byte the simulated mouse gives with its next reply</extracomment>
        <translation>次の応答のステータス</translation>
    </message>
    <message>
        <source>Queue status</source>
        <extracomment>Button of the demo: queue that status byte for the next reply</extracomment>
        <translation>ステータスを予約</translation>
    </message>
    <message>
        <source>Next reply status:</source>
        <extracomment>Row of the demo: the status byte the simulated mouse gives with its next reply</extracomment>
        <translation>次の応答のステータス：</translation>
    </message>
    <message>
        <source>Failure</source>
        <extracomment>Accessible name of the list of transfer failures the demo can cause</extracomment>
        <translation>エラー</translation>
    </message>
    <message>
        <source>stall (retried)</source>
        <extracomment>A USB transfer failure the tool retries</extracomment>
        <translation>ストール（再試行あり）</translation>
    </message>
    <message>
        <source>time-out (retried)</source>
        <extracomment>A USB transfer failure: no answer in time; the tool retries</extracomment>
        <translation>タイムアウト（再試行あり）</translation>
    </message>
    <message>
        <source>gone (not retried)</source>
        <extracomment>A USB transfer failure: the device is gone; the tool does not retry</extracomment>
        <translation>切断（再試行なし）</translation>
    </message>
    <message>
        <source>Fail next send</source>
        <extracomment>Button of the demo: the next transfer to the mouse fails</extracomment>
        <translation>次の送信を失敗させる</translation>
    </message>
    <message>
        <source>Fail next read</source>
        <extracomment>Button of the demo: the next read from the mouse fails</extracomment>
        <translation>次の読み取りを失敗させる</translation>
    </message>
    <message>
        <source>Failures:</source>
        <extracomment>Row of the demo: transfer failures to cause</extracomment>
        <translation>エラー：</translation>
    </message>
    <message>
        <source>Polling rate notice</source>
        <extracomment>Accessible name of the polling rate the simulated mouse announces</extracomment>
        <translation>ポーリングレートの通知</translation>
    </message>
    <message>
        <source>Send notice</source>
        <extracomment>Button of the demo: the simulated mouse announces that polling rate, as when the user changes it on the mouse</extracomment>
        <translation>通知を送信</translation>
    </message>
    <message>
        <source>Polling rate:</source>
        <extracomment>Row of the demo: the mouse announces a polling rate; the same term as the Advanced page&apos;s &quot;Polling Rate&quot;</extracomment>
        <translation>ポーリングレート：</translation>
    </message>
    <message>
        <source>Stored block (bytes 0-111):</source>
        <extracomment>Caption of the first 112 bytes of the configuration the simulated mouse stores</extracomment>
        <translation>保存されたブロック（バイト 0–111）：</translation>
    </message>
    <message>
        <source>Stored block</source>
        <extracomment>Accessible name of the view of the bytes the simulated mouse stores</extracomment>
        <translation>保存されたブロック</translation>
    </message>
    <message>
        <source>Move in circles</source>
        <extracomment>Check box of the demo: the simulated mouse moves, sending motion reports at its rate</extracomment>
        <translation>円を描いて動かす</translation>
    </message>
    <message>
        <source>USB link</source>
        <extracomment>Accessible name of the list of USB links the simulated mouse may sit on</extracomment>
        <translation>USB 接続</translation>
    </message>
    <message>
        <source>high speed, 125 µs</source>
        <extracomment>A USB link of the simulated mouse: a port on the computer, polled every 125 microseconds</extracomment>
        <translation>ハイスピード、125 µs</translation>
    </message>
    <message>
        <source>full speed, 1 ms</source>
        <extracomment>A USB link of the simulated mouse: a slow hub or port that carries 1000 reports a second</extracomment>
        <translation>フルスピード、1 ms</translation>
    </message>
    <message>
        <source>Lost reports</source>
        <extracomment>Accessible name of the list of how many motion reports the simulated mouse loses</extracomment>
        <translation>失われるレポート</translation>
    </message>
    <message>
        <source>none lost</source>
        <extracomment>The simulated mouse loses no motion report</extracomment>
        <translation>損失なし</translation>
    </message>
    <message>
        <source>1 in %1 lost</source>
        <extracomment>The simulated mouse loses one motion report in every %1</extracomment>
        <translation>%1 個に 1 個損失</translation>
    </message>
    <message>
        <source>Motion:</source>
        <extracomment>Row of the demo: the simulated mouse&apos;s movement, its USB link and lost reports</extracomment>
        <translation>移動：</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Basic Settings</source>
        <extracomment>Tab of the page with the CPI levels and the lift-off distance</extracomment>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <extracomment>Tab of the page with the polling rate, the click filters and the SPDT modes</extracomment>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <extracomment>Tab of the page that gives each mouse button its action</extracomment>
        <translation>ボタン割り当て</translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 255.</source>
        <extracomment>Message when a filter value is not a whole number from 0 to 255</extracomment>
        <translation>0 から 255 までの整数を入力してください。</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <extracomment>Message when a CPI value is not a positive whole number</extracomment>
        <translation>正の整数を入力してください。</translation>
    </message>
    <message>
        <source>LEFT CLICK</source>
        <extracomment>Action of a mouse button: it clicks as the left button does. Capitals as on the mouse&apos;s menu.</extracomment>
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
        <extracomment>Action of a mouse button: the browser&apos;s Forward (the thumb button&apos;s usual job), not a media track</extracomment>
        <translation>進む</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Action of a mouse button: the browser&apos;s Back (the thumb button&apos;s usual job), not a media track; also not the Back key of a keyboard</extracomment>
        <translation>戻る</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <extracomment>Action of a mouse button: one step of the wheel upwards</extracomment>
        <translation>上スクロール</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <translation>下スクロール</translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <extracomment>Action of a mouse button: the media key that starts and pauses playback</extracomment>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>NEXT</source>
        <extracomment>Action of a mouse button: the media key for the next track (music, video), not a page or a step; keep it distinct from FORWARD</extracomment>
        <translation>次の曲</translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <extracomment>Action of a mouse button: the media key for the previous track (music, video), not a page or a step; keep it distinct from BACK</extracomment>
        <translation>前の曲</translation>
    </message>
    <message>
        <source>MUTE</source>
        <extracomment>Action of a mouse button: the media key that mutes the sound</extracomment>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <extracomment>Action of a mouse button: the media key that raises the volume</extracomment>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <translation>音量を下げる</translation>
    </message>
    <message>
        <source>BROWSER</source>
        <extracomment>Action of a mouse button: opens the web browser</extracomment>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <extracomment>Action of a mouse button: opens the file manager</extracomment>
        <translation>ファイルマネージャー</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <extracomment>Action of a mouse button: it sends a keyboard key (with modifiers) that the user presses next; also the title of the dialog that asks for the key</extracomment>
        <translation>キーボードのキー</translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <extracomment>Action of a mouse button: each press steps to the next CPI level. CPI (counts per inch) stays in English</extracomment>
        <translation>CPI 切り替え</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <extracomment>Action of a mouse button: while held, the mouse uses one fixed CPI; also the title of the dialog that asks for it</extracomment>
        <translation>固定 CPI</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <extracomment>Action of a mouse button: the button does nothing. Shown on the button&apos;s row as its current action, so a noun or state (&quot;disabled&quot;) reads best</extracomment>
        <translation>無効</translation>
    </message>
    <message>
        <source>Right Button</source>
        <extracomment>Caption of a mouse button&apos;s row (the physical right button)</extracomment>
        <translation>右ボタン</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>中ボタン</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <extracomment>The mouse&apos;s front thumb button (the browser&apos;s Forward by default), not &quot;the next button&quot;</extracomment>
        <translation>進むボタン</translation>
    </message>
    <message>
        <source>Back Button</source>
        <extracomment>The mouse&apos;s rear thumb button (the browser&apos;s Back by default), not &quot;the previous button&quot;</extracomment>
        <translation>戻るボタン</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <extracomment>Caption of a row: what turning the wheel upwards does</extracomment>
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
        <extracomment>Accessible name of the tab bar that switches between the three pages; read by screen readers, not shown</extracomment>
        <translation>設定ページ</translation>
    </message>
    <message>
        <source>Quillex Brevin 8k Cinderlake Limited Edition Configuration Tool</source>
        <extracomment>The window&apos;s title, also its message boxes&apos; title; the product name stays</extracomment>
        <translation>Quillex Brevin 8k Cinderlake Limited Edition 設定ツール</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>Title of the frame with the mouse&apos;s firmware version and this tool&apos;s version</extracomment>
        <translation>情報</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <extracomment>Caption of the mouse&apos;s firmware version (V1.11). The English keeps a space before its colon; write the colon as your language does</extracomment>
        <translation>ファームウェア：</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <extracomment>Caption of this tool&apos;s own version. The English keeps a space before its colon; write the colon as your language does</extracomment>
        <translation>ソフトウェア：</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <extracomment>Button: returns the mouse to its factory settings at once, with no question. Say what it does (factory settings), not just &quot;Reset&quot;</extracomment>
        <translation>初期化</translation>
    </message>
    <message>
        <source>APPLY</source>
        <extracomment>Button: writes the settings shown into the mouse. Capitals as in the English</extracomment>
        <translation>適用</translation>
    </message>
    <message>
        <source>CPI Levels：</source>
        <extracomment>Caption of the list that chooses how many CPI levels (1 to 4) the mouse steps through. The English shows a full-width colon; write the colon as your language does</extracomment>
        <translation>CPI 段階：</translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <extracomment>Accessible name of the list of how many CPI levels are used; read by screen readers</extracomment>
        <translation>CPI 段階</translation>
    </message>
    <message>
        <source>CPI 1</source>
        <extracomment>Check box of the first CPI level: ticked, the level&apos;s colour shows on the mouse. CPI stays in English</extracomment>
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
        <extracomment>Accessible name of the button that stores the CPI levels; read by screen readers</extracomment>
        <translation>CPI 設定を適用</translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <extracomment>Check box: ticked, each CPI level has its own X and Y values; unticked, X and Y move together</extracomment>
        <translation>X/Y 個別</translation>
    </message>
    <message>
        <source>LOD</source>
        <extracomment>Accessible name of the lift-off distance list (LOD stays in English); read by screen readers</extracomment>
        <translation>LOD</translation>
    </message>
    <message>
        <source>LOD:</source>
        <extracomment>Caption of the lift-off distance list: how high the mouse may be lifted before it stops tracking. LOD stays in English</extracomment>
        <translation>LOD：</translation>
    </message>
    <message>
        <source>Angle Snapping</source>
        <extracomment>Check box: the sensor straightens nearly straight movements. Gamers usually keep the English name</extracomment>
        <translation>直線補正</translation>
    </message>
    <message>
        <source>Ripple Control</source>
        <extracomment>Check box: the sensor smooths jitter at high CPI. Gamers usually keep the English name</extracomment>
        <translation>リップル制御</translation>
    </message>
    <message>
        <source>X:</source>
        <extracomment>Caption of a CPI value on the horizontal axis</extracomment>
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
        <extracomment>Accessible name of the colour swatches&apos; area; read by screen readers</extracomment>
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
        <extracomment>An SPDT switch mode: off, the button uses its ordinary switch and filter. Shown in a list as a state, not an action</extracomment>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Zelo Speed Mode</source>
        <extracomment>Name of an SPDT switch mode; a name, usually kept as it is</extracomment>
        <translation>Zelo Speed Mode</translation>
    </message>
    <message>
        <source>Zelo Safe Mode</source>
        <extracomment>Name of an SPDT switch mode; a name, usually kept as it is</extracomment>
        <translation>Zelo Safe Mode</translation>
    </message>
    <message>
        <source>Motion Sync</source>
        <extracomment>Check box: the sensor&apos;s reports are timed to the polling rate. Usually kept in English</extracomment>
        <translation>Motion Sync</translation>
    </message>
    <message>
        <source>Polling Rate</source>
        <extracomment>How often per second the mouse reports to the computer (1000 Hz to 8000 Hz); caption of its list and the list&apos;s accessible name</extracomment>
        <translation>ポーリングレート</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter value</source>
        <extracomment>Accessible name of the edit with the filter value; read by screen readers</extracomment>
        <translation>左ボタンチャタリング防止の値</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <extracomment>Caption of a slider: the debounce filter that drops extra clicks a worn switch produces (chatter). Also the slider&apos;s accessible name</extracomment>
        <translation>左ボタンチャタリング防止</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter value</source>
        <translation>右ボタンチャタリング防止の値</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <extracomment>As &quot;Left Button Multiclick Filter&quot;, for the right button</extracomment>
        <translation>右ボタンチャタリング防止</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter value</source>
        <translation>中ボタンチャタリング防止の値</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <extracomment>As &quot;Left Button Multiclick Filter&quot;, for the middle button</extracomment>
        <translation>中ボタンチャタリング防止</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter value</source>
        <translation>進むボタンチャタリング防止の値</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <extracomment>As &quot;Left Button Multiclick Filter&quot;, for the front thumb button</extracomment>
        <translation>進むボタンチャタリング防止</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter value</source>
        <translation>戻るボタンチャタリング防止の値</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <extracomment>As &quot;Left Button Multiclick Filter&quot;, for the rear thumb button</extracomment>
        <translation>戻るボタンチャタリング防止</translation>
    </message>
    <message>
        <source>SPDT:</source>
        <extracomment>Caption of the list of the button&apos;s SPDT switch modes. SPDT (a kind of switch) stays in English</extracomment>
        <translation>SPDT：</translation>
    </message>
    <message>
        <source>Left Button SPDT</source>
        <extracomment>Accessible name of the left button&apos;s SPDT mode list; read by screen readers</extracomment>
        <translation>左ボタン SPDT</translation>
    </message>
    <message>
        <source>Right Button SPDT</source>
        <extracomment>Accessible name of the right button&apos;s SPDT mode list; read by screen readers</extracomment>
        <translation>右ボタン SPDT</translation>
    </message>
    <message>
        <source>Slamclick Filter</source>
        <extracomment>Check box: ignores clicks caused by slamming the mouse down</extracomment>
        <translation>誤クリック防止</translation>
    </message>
    <message>
        <source>Glass Mode</source>
        <extracomment>Check box: the sensor tracks on glass surfaces (the polling rate is then 1000 Hz). Say &quot;glass mode&quot;, not just &quot;glass&quot;</extracomment>
        <translation>ガラスモード</translation>
    </message>
    <message>
        <source>Left-handed Mode</source>
        <extracomment>Check box: swaps the left and right buttons</extracomment>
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
        <extracomment>Caption in the key dialog, above the name of the key the user pressed</extracomment>
        <translation>キー：</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <extracomment>Check box in the key dialog: the key is sent with Shift held. As printed on your keyboards</extracomment>
        <translation>SHIFT</translation>
    </message>
    <message>
        <source>CTRL</source>
        <extracomment>Check box in the key dialog: the key is sent with Control held. As printed on your keyboards</extracomment>
        <translation>CTRL</translation>
    </message>
    <message>
        <source>WIN</source>
        <extracomment>Check box in the key dialog: the key is sent with the Windows logo key held</extracomment>
        <translation>WIN</translation>
    </message>
    <message>
        <source>ALT</source>
        <extracomment>Check box in the key dialog: the key is sent with Alt held. As printed on your keyboards</extracomment>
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
        <extracomment>A key of the table: the left mouse button, named as a key</extracomment>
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
        <extracomment>The Backspace key (named Back in this table), not the browser&apos;s Back</extracomment>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>The Clear key (keypad 5 with Num Lock off on some keyboards)</extracomment>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The Pause key (Pause/Break), not the media key PLAY/PAUSE</extracomment>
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
        <extracomment>The Up arrow key. The English has a trailing space; leave it out</extracomment>
        <translation>上矢印</translation>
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
        <extracomment>The Select key of old keyboards</extracomment>
        <translation>Select</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The Print key of old keyboards (not Print Screen)</extracomment>
        <translation>Print</translation>
    </message>
    <message>
        <source>Execute</source>
        <extracomment>The Execute key of old keyboards</extracomment>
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
        <extracomment>The Help key</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Left Window</source>
        <extracomment>The left Windows logo key</extracomment>
        <translation>左 Windows</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>右 Windows</translation>
    </message>
    <message>
        <source>Application</source>
        <extracomment>The context-menu key beside the right Windows key</extracomment>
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
        <extracomment>The keyboard&apos;s browser Back key</extracomment>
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
        <extracomment>The keyboard&apos;s volume-up key. The English has a trailing space; leave it out</extracomment>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>Fn</source>
        <extracomment>The Fn key of laptops; usually kept as printed</extracomment>
        <translation>Fn</translation>
    </message>
    <message>
        <source>Intl 1</source>
        <extracomment>An international key of Japanese or Brazilian keyboards (HID name); usually kept as it is</extracomment>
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
        <extracomment>A language key of Korean or Japanese keyboards (HID name); usually kept as it is</extracomment>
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
        <extracomment>The keyboard&apos;s mute key</extracomment>
        <translation>ミュート</translation>
    </message>
</context>
<context>
    <name>RateCheck</name>
    <message>
        <source>Check…</source>
        <extracomment>Button beside the polling rate: opens the check of the rate the computer receives</extracomment>
        <translation>確認…</translation>
    </message>
    <message>
        <source>Check how many reports a second the computer receives from the mouse</source>
        <extracomment>Tool tip and screen-reader description of the &quot;Check…&quot; button</extracomment>
        <translation>コンピューターがマウスから毎秒受け取るレポート数を確認します</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <extracomment>A rate in reports a second; %1 is a whole number</extracomment>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>low speed</source>
        <extracomment>USB&apos;s slowest bus speed (1.5 Mbit/s), as USB names it</extracomment>
        <translation>ロースピード</translation>
    </message>
    <message>
        <source>full speed</source>
        <extracomment>USB&apos;s 12 Mbit/s bus speed, as USB names it</extracomment>
        <translation>フルスピード</translation>
    </message>
    <message>
        <source>high speed</source>
        <extracomment>USB&apos;s 480 Mbit/s bus speed, as USB names it</extracomment>
        <translation>ハイスピード</translation>
    </message>
    <message>
        <source>Plot of the rate received and of the report intervals</source>
        <extracomment>Accessible name of the plot in the polling-rate check</extracomment>
        <translation>受信レートとレポート間隔のグラフ</translation>
    </message>
    <message>
        <source>Rate over the last 10 seconds</source>
        <extracomment>Caption of the upper plot: reports a second, over the last ten seconds</extracomment>
        <translation>直近 10 秒のレート</translation>
    </message>
    <message>
        <source>Report intervals</source>
        <extracomment>Caption of the lower plot: the time between one report and the next</extracomment>
        <translation>レポート間隔</translation>
    </message>
    <message>
        <source>%1 µs</source>
        <extracomment>An interval between two reports in microseconds; %1 is a whole number</extracomment>
        <translation>%1 µs</translation>
    </message>
    <message>
        <source>Polling Rate Check</source>
        <extracomment>Title of the dialog that counts the reports a second the computer receives</extracomment>
        <translation>ポーリングレートの確認</translation>
    </message>
    <message>
        <source>Move the mouse in circles.</source>
        <extracomment>What the user does while the check counts the mouse&apos;s reports</extracomment>
        <translation>マウスを円を描くように動かしてください。</translation>
    </message>
    <message>
        <source>Rate received:</source>
        <extracomment>Caption of the reports a second the computer received over the last second of movement</extracomment>
        <translation>受信レート：</translation>
    </message>
    <message>
        <source>Rate set:</source>
        <extracomment>Caption of the polling rate the mouse holds</extracomment>
        <translation>設定レート：</translation>
    </message>
    <message>
        <source>Link:</source>
        <extracomment>Caption of the USB link of the mouse: its speed and how often the computer polls it</extracomment>
        <translation>接続：</translation>
    </message>
    <message>
        <source>The mouse&apos;s motion reports cannot be read: is it plugged in, and does the udev rule give this user access?</source>
        <extracomment>The check cannot start: the mouse&apos;s motion reports cannot be opened</extracomment>
        <translation>マウスの移動レポートを読み取れません。マウスは接続されていますか？ udev ルールはこのユーザーにアクセスを許可していますか？</translation>
    </message>
    <message>
        <source>The mouse was unplugged: the check stopped.</source>
        <extracomment>The mouse was unplugged while the check counted its reports</extracomment>
        <translation>マウスが取り外されました。確認を停止しました。</translation>
    </message>
    <message>
        <source>not known</source>
        <extracomment>The mouse&apos;s link is not a USB link the system describes (no speed to show)</extracomment>
        <translation>不明</translation>
    </message>
    <message>
        <source>USB %1 (%2 Mbit/s): carries up to %3 Hz</source>
        <extracomment>The USB link: %1 its speed&apos;s name, %2 its speed in Mbit/s, %3 the most reports a second it carries</extracomment>
        <translation>USB %1 (%2 Mbit/s)：最大 %3 Hz まで</translation>
    </message>
    <message>
        <source>USB %1 (%2 Mbit/s), polled every %3 µs: carries up to %4 Hz</source>
        <extracomment>The USB link: %1 its speed&apos;s name, %2 its speed in Mbit/s, %3 how often the computer polls the mouse in microseconds, %4 the most reports a second it carries</extracomment>
        <translation>USB %1 (%2 Mbit/s)、%3 µs ごとにポーリング：最大 %4 Hz まで</translation>
    </message>
    <message>
        <source>This USB port or hub carries at most %1 Hz: plug the mouse into a port on the computer itself.</source>
        <extracomment>Advice when the port, hub or cable is slower than USB high speed; %1 its most Hz</extracomment>
        <translation>この USB ポートまたはハブは最大 %1 Hz までです。マウスをコンピューター本体のポートに接続してください。</translation>
    </message>
    <message>
        <source>The computer polls the mouse only every %1 µs, at most %2 Hz: remove usbhid.mousepoll from the kernel&apos;s command line.</source>
        <extracomment>Advice when the computer polls the mouse less often than the rate set needs; %1 the interval in microseconds, %2 the most reports a second; keep &quot;usbhid.mousepoll&quot; as it is (a setting of Linux)</extracomment>
        <translation>コンピューターは %1 µs ごとにしかマウスをポーリングしません (最大 %2 Hz)。カーネルのコマンドラインから usbhid.mousepoll を削除してください。</translation>
    </message>
    <message>
        <source>No verdict yet: keep moving the mouse.</source>
        <extracomment>Verdict before enough reports came: nothing to judge yet</extracomment>
        <translation>まだ判定できません。マウスを動かし続けてください。</translation>
    </message>
    <message>
        <source>The computer receives the rate set.</source>
        <extracomment>Verdict: the computer receives as many reports a second as the mouse is set to send</extracomment>
        <translation>コンピューターは設定どおりのレートを受信しています。</translation>
    </message>
    <message>
        <source>Reports arrive at %1 Hz, not at the %2 Hz set.</source>
        <extracomment>Verdict: reports arrive regularly at %1 Hz, fewer than the %2 Hz set</extracomment>
        <translation>レポートは設定の %2 Hz ではなく %1 Hz で届いています。</translation>
    </message>
    <message>
        <source>%1 % of the reports are lost.</source>
        <extracomment>Verdict: a share of the reports never arrives; %1 is a whole number of percent</extracomment>
        <translation>レポートの %1% が失われています。</translation>
    </message>
</context>
<context>
    <name>SettingsFileActions</name>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <extracomment>File dialog filters, separated by &quot;;;&quot;; keep the patterns in brackets as they are</extracomment>
        <translation>設定ファイル (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <extracomment>Last line of a list of problems: %1 more problems are not listed</extracomment>
        <translation>（ほか %1 件）</translation>
    </message>
    <message>
        <source>Save…</source>
        <extracomment>Button beside APPLY: saves the settings shown to a file (not to the mouse)</extracomment>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Load…</source>
        <extracomment>Button beside APPLY: loads settings from a file into the window; APPLY writes them</extracomment>
        <translation>読み込み…</translation>
    </message>
    <message>
        <source>Save the settings shown to a file</source>
        <extracomment>Tip of the Save… button</extracomment>
        <translation>表示中の設定をファイルに保存します</translation>
    </message>
    <message>
        <source>Load settings from a file; APPLY writes them to the mouse</source>
        <extracomment>Tip of the Load… button</extracomment>
        <translation>ファイルから設定を読み込みます。「適用」でマウスに書き込みます</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <extracomment>Title of the file dialog that chooses where to save the settings</extracomment>
        <translation>設定の保存</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <extracomment>Title of the file dialog that chooses a settings file to load</extracomment>
        <translation>設定の読み込み</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>設定を %1 に保存できませんでした：
%2</translation>
    </message>
    <message>
        <source>%1 was not loaded; nothing changed.%2</source>
        <extracomment>%1 is the file&apos;s name; %2 is the list of problems, each on a line of its own</extracomment>
        <translation>%1 は読み込まれませんでした。何も変更されていません。%2</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <extracomment>Why a settings file was not loaded; %1 is the system&apos;s reason</extracomment>
        <translation>開けません：%1</translation>
    </message>
    <message>
        <source>is a directory, not a settings file</source>
        <extracomment>Why a dropped or chosen path was not loaded: it is a folder</extracomment>
        <translation>フォルダーです。設定ファイルではありません</translation>
    </message>
    <message>
        <source>not a regular file (a pipe, a terminal or a device): not a settings file</source>
        <extracomment>Why a path was not loaded: it names a pipe, a terminal or a device, which the tool refuses before reading</extracomment>
        <translation>通常のファイルではありません（パイプ、端末、デバイス）。設定ファイルではありません</translation>
    </message>
</context>
</TS>
