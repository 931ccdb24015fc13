<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>CMouseSet</name>
    <message>
        <source>MOUSE</source>
        <extracomment>Submenu of the action menu: the mouse-button actions</extracomment>
        <translation>마우스</translation>
    </message>
    <message>
        <source>CPI</source>
        <extracomment>Submenu of the action menu: the CPI actions. CPI stays in English</extracomment>
        <translation>CPI</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <extracomment>Submenu of the action menu: the media-key and launch actions</extracomment>
        <translation>미디어</translation>
    </message>
</context>
<context>
    <name>CUpdaterDlg</name>
    <message>
        <source>No access to the mouse.
It is plugged in, but this user may not open %1.</source>
        <extracomment>Tip over the window while the system refuses this user the mouse; %1 is the device file (/dev/hidraw…). The lines below it say how to grant access.</extracomment>
        <translation>마우스에 접근할 수 없습니다.
연결되어 있지만 이 사용자는 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The udev rule that grants access is installed
(%1):
unplug the mouse and plug it in again.</source>
        <extracomment>%1 is the rule file&apos;s path; udev is the system&apos;s device manager, keep the word</extracomment>
        <translation>접근을 허용하는 udev 규칙이 설치되어 있습니다
(%1):
마우스를 뽑았다가 다시 꽂으세요.</translation>
    </message>
    <message>
        <source>Install the udev rule that grants access, then unplug
the mouse and plug it in again:
    sudo cp %1 /etc/udev/rules.d/</source>
        <extracomment>%1 is the rule file&apos;s path; keep the command line as it is</extracomment>
        <translation>접근을 허용하는 udev 규칙을 설치한 다음
마우스를 뽑았다가 다시 꽂으세요:
    sudo cp %1 /etc/udev/rules.d/</translation>
    </message>
    <message>
        <source>Copy the udev rule %1 that comes with
the tool into /etc/udev/rules.d/, then unplug the mouse
and plug it in again.</source>
        <extracomment>%1 is the rule file&apos;s name; keep the folder /etc/udev/rules.d/ as it is</extracomment>
        <translation>도구와 함께 제공된 udev 규칙 %1을(를)
/etc/udev/rules.d/에 복사한 다음 마우스를
뽑았다가 다시 꽂으세요.</translation>
    </message>
    <message>
        <source>The rule grants access to the user logged in at this computer.</source>
        <extracomment>Last line of the tip: who gets the mouse once the rule is in place (the user at the seat, not every user of the computer)</extracomment>
        <translation>이 규칙은 이 컴퓨터에 로그인한 사용자에게 접근을 허용합니다.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <extracomment>Message when the tool cannot watch for the mouse being plugged in or out; the English names the system call</extracomment>
        <translation>RegisterDeviceNotification 실패!</translation>
    </message>
    <message>
        <source>No access to the mouse: this user may not open %1.
Hold the pointer over the window for how to grant it.</source>
        <extracomment>Shown in the window where the firmware version would be; %1 is the device file (/dev/hidraw…)</extracomment>
        <translation>마우스에 접근할 수 없음: 이 사용자는 %1을(를) 열 수 없습니다.
허용 방법을 보려면 창 위에 포인터를 올려 두세요.</translation>
    </message>
    <message>
        <source>Reading the mouse</source>
        <extracomment>What waits while another program has the mouse (as the window starts or the mouse comes back); it fills %2 of &quot;The mouse is in use by %1. %2 goes on…&quot;</extracomment>
        <translation>마우스 읽기</translation>
    </message>
    <message>
        <source>another program</source>
        <extracomment>Fills %1 of &quot;The mouse is in use by %1.&quot; when the program that holds the mouse cannot be named</extracomment>
        <translation>다른 프로그램</translation>
    </message>
    <message>
        <source>The mouse is in use by %1.
%2 goes on once it has finished; Cancel gives it up.</source>
        <extracomment>Box while another program talks to the mouse. %1 names that program (its name and process number) or is &quot;another program&quot;; %2 is what waits: the button&apos;s name &quot;APPLY&quot; or &quot;Factory Reset&quot;, or &quot;Reading the mouse&quot;. The box closes by itself when the mouse is free; Cancel is the box&apos;s only button.</extracomment>
        <translation>마우스를 %1에서 사용 중입니다.
끝나면 &apos;%2&apos;을(를) 계속합니다. 취소하면 그만둡니다.</translation>
    </message>
    <message>
        <source>process %1</source>
        <extracomment>Fills %1 of &quot;The mouse is in use by %1.&quot; when only the process number (%1 here) is known</extracomment>
        <translation>프로세스 %1</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <extracomment>Fills %1 of &quot;The mouse is in use by %1.&quot;: %1 is the program&apos;s name as the system gives it, %2 its process number</extracomment>
        <translation>%1(프로세스 %2)</translation>
    </message>
</context>
<context>
    <name>DemoControl</name>
    <message>
        <source>Virtual mouse</source>
        <extracomment>Title of the demo&apos;s window that plays the mouse: a simulated mouse, no real device</extracomment>
        <translation>가상 마우스</translation>
    </message>
    <message>
        <source>Unplug</source>
        <extracomment>Button of the demo: pull the simulated mouse&apos;s cable (a verb)</extracomment>
        <translation>뽑기</translation>
    </message>
    <message>
        <source>Plug</source>
        <extracomment>Button of the demo: plug the simulated mouse in again (a verb)</extracomment>
        <translation>꽂기</translation>
    </message>
    <message>
        <source>USB:</source>
        <extracomment>Row of the demo: plug and unplug the simulated mouse</extracomment>
        <translation>USB:</translation>
    </message>
    <message>
        <source>Busy replies</source>
        <extracomment>Accessible name of the count of &quot;busy&quot; answers the simulated mouse gives next</extracomment>
        <translation>사용 중 응답 횟수</translation>
    </message>
    <message>
        <source>Answer busy</source>
        <extracomment>Button of the demo: the simulated mouse answers &quot;busy&quot; the given number of times</extracomment>
        <translation>사용 중 응답</translation>
    </message>
    <message>
        <source>Next replies:</source>
        <extracomment>Row of the demo: how the simulated mouse answers the next requests</extracomment>
        <translation>다음 응답:</translation>
    </message>
    <message>
        <source>Next reply status</source>
        <extracomment>Accessible name of the status byte the simulated mouse gives with its next reply</extracomment>
        <translation>다음 응답 상태</translation>
    </message>
    <message>
        <source>Queue status</source>
        <extracomment>Button of the demo: queue that status byte for the next reply</extracomment>
        <translation>상태 예약</translation>
    </message>
    <message>
        <source>Next reply status:</source>
        <extracomment>Row of the demo: the status byte the simulated mouse gives with its next reply</extracomment>
        <translation>다음 응답 상태:</translation>
    </message>
    <message>
        <source>Failure</source>
        <extracomment>Accessible name of the list of transfer failures the demo can cause</extracomment>
        <translation>오류</translation>
    </message>
    <message>
        <source>stall (retried)</source>
        <extracomment>A USB transfer failure the tool retries</extracomment>
        <translation>정지(재시도)</translation>
    </message>
    <message>
        <source>time-out (retried)</source>
        <extracomment>A USB transfer failure: no answer in time; the tool retries</extracomment>
        <translation>시간 초과(재시도)</translation>
    </message>
    <message>
        <source>gone (not retried)</source>
        <extracomment>A USB transfer failure: the device is gone; the tool does not retry</extracomment>
        <translation>연결 끊김(재시도 안 함)</translation>
    </message>
    <message>
        <source>Fail next send</source>
        <extracomment>Button of the demo: the next transfer to the mouse fails</extracomment>
        <translation>다음 전송 실패시키기</translation>
    </message>
    <message>
        <source>Fail next read</source>
        <extracomment>Button of the demo: the next read from the mouse fails</extracomment>
        <translation>다음 읽기 실패시키기</translation>
    </message>
    <message>
        <source>Failures:</source>
        <extracomment>Row of the demo: transfer failures to cause</extracomment>
        <translation>오류:</translation>
    </message>
    <message>
        <source>Polling rate notice</source>
        <extracomment>Accessible name of the polling rate the simulated mouse announces</extracomment>
        <translation>폴링 레이트 알림</translation>
    </message>
    <message>
        <source>Send notice</source>
        <extracomment>Button of the demo: the simulated mouse announces that polling rate, as when the user changes it on the mouse</extracomment>
        <translation>알림 보내기</translation>
    </message>
    <message>
        <source>Polling rate:</source>
        <extracomment>Row of the demo: the mouse announces a polling rate; the same term as the Advanced page&apos;s &quot;Polling Rate&quot;</extracomment>
        <translation>폴링 레이트:</translation>
    </message>
    <message>
        <source>Stored block (bytes 0-111):</source>
        <extracomment>Caption of the first 112 bytes of the configuration the simulated mouse stores</extracomment>
        <translation>저장된 블록(바이트 0–111):</translation>
    </message>
    <message>
        <source>Stored block</source>
        <extracomment>Accessible name of the view of the bytes the simulated mouse stores</extracomment>
        <translation>저장된 블록</translation>
    </message>
    <message>
        <source>Move in circles</source>
        <extracomment>Check box of the demo: the simulated mouse moves, sending motion reports at its rate</extracomment>
        <translation>원을 그리며 이동</translation>
    </message>
    <message>
        <source>USB link</source>
        <extracomment>Accessible name of the list of USB links the simulated mouse may sit on</extracomment>
        <translation>USB 연결</translation>
    </message>
    <message>
        <source>high speed, 125 µs</source>
        <extracomment>A USB link of the simulated mouse: a port on the computer, polled every 125 microseconds</extracomment>
        <translation>고속, 125 µs</translation>
    </message>
    <message>
        <source>full speed, 1 ms</source>
        <extracomment>A USB link of the simulated mouse: a slow hub or port that carries 1000 reports a second</extracomment>
        <translation>전속, 1 ms</translation>
    </message>
    <message>
        <source>Lost reports</source>
        <extracomment>Accessible name of the list of how many motion reports the simulated mouse loses</extracomment>
        <translation>손실된 리포트</translation>
    </message>
    <message>
        <source>none lost</source>
        <extracomment>The simulated mouse loses no motion report</extracomment>
        <translation>손실 없음</translation>
    </message>
    <message>
        <source>1 in %1 lost</source>
        <extracomment>The simulated mouse loses one motion report in every %1</extracomment>
        <translation>%1개 중 1개 손실</translation>
    </message>
    <message>
        <source>Motion:</source>
        <extracomment>Row of the demo: the simulated mouse&apos;s movement, its USB link and lost reports</extracomment>
        <translation>이동:</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Basic Settings</source>
        <extracomment>Tab of the page with the CPI levels and the lift-off distance</extracomment>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <extracomment>Tab of the page with the polling rate, the click filters and the SPDT modes</extracomment>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <extracomment>Tab of the page that gives each mouse button its action</extracomment>
        <translation>버튼 매핑</translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 255.</source>
        <extracomment>Message when a filter value is not a whole number from 0 to 255</extracomment>
        <translation>0에서 255 사이의 정수를 입력하세요.</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <extracomment>Message when a CPI value is not a positive whole number</extracomment>
        <translation>양의 정수를 입력하세요.</translation>
    </message>
    <message>
        <source>LEFT CLICK</source>
        <extracomment>Action of a mouse button: it clicks as the left button does. Capitals as on the mouse&apos;s menu.</extracomment>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <extracomment>Action of a mouse button: the browser&apos;s Forward (the thumb button&apos;s usual job), not a media track</extracomment>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Action of a mouse button: the browser&apos;s Back (the thumb button&apos;s usual job), not a media track; also not the Back key of a keyboard</extracomment>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <extracomment>Action of a mouse button: one step of the wheel upwards</extracomment>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <translation>아래로 스크롤</translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <extracomment>Action of a mouse button: the media key that starts and pauses playback</extracomment>
        <translation>재생/일시 정지</translation>
    </message>
    <message>
        <source>NEXT</source>
        <extracomment>Action of a mouse button: the media key for the next track (music, video), not a page or a step; keep it distinct from FORWARD</extracomment>
        <translation>다음 곡</translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <extracomment>Action of a mouse button: the media key for the previous track (music, video), not a page or a step; keep it distinct from BACK</extracomment>
        <translation>이전 곡</translation>
    </message>
    <message>
        <source>MUTE</source>
        <extracomment>Action of a mouse button: the media key that mutes the sound</extracomment>
        <translation>음소거</translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <extracomment>Action of a mouse button: the media key that raises the volume</extracomment>
        <translation>볼륨 크게</translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <translation>볼륨 작게</translation>
    </message>
    <message>
        <source>BROWSER</source>
        <extracomment>Action of a mouse button: opens the web browser</extracomment>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <extracomment>Action of a mouse button: opens the file manager</extracomment>
        <translation>파일 관리자</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <extracomment>Action of a mouse button: it sends a keyboard key (with modifiers) that the user presses next; also the title of the dialog that asks for the key</extracomment>
        <translation>키보드 키</translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <extracomment>Action of a mouse button: each press steps to the next CPI level. CPI (counts per inch) stays in English</extracomment>
        <translation>CPI 순환</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <extracomment>Action of a mouse button: while held, the mouse uses one fixed CPI; also the title of the dialog that asks for it</extracomment>
        <translation>고정 CPI</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <extracomment>Action of a mouse button: the button does nothing. Shown on the button&apos;s row as its current action, so a noun or state (&quot;disabled&quot;) reads best</extracomment>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Right Button</source>
        <extracomment>Caption of a mouse button&apos;s row (the physical right button)</extracomment>
        <translation>오른쪽 버튼</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>가운데 버튼</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <extracomment>The mouse&apos;s front thumb button (the browser&apos;s Forward by default), not &quot;the next button&quot;</extracomment>
        <translation>앞으로 버튼</translation>
    </message>
    <message>
        <source>Back Button</source>
        <extracomment>The mouse&apos;s rear thumb button (the browser&apos;s Back by default), not &quot;the previous button&quot;</extracomment>
        <translation>뒤로 버튼</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <extracomment>Caption of a row: what turning the wheel upwards does</extracomment>
        <translation>휠 위로</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>휠 아래로</translation>
    </message>
    <message>
        <source>Left Button</source>
        <translation>왼쪽 버튼</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <extracomment>Accessible name of the tab bar that switches between the three pages; read by screen readers, not shown</extracomment>
        <translation>설정 페이지</translation>
    </message>
    <message>
        <source>Quillex Brevin 8k Cinderlake Limited Edition Configuration Tool</source>
        <extracomment>The window&apos;s title, also its message boxes&apos; title; the product name stays</extracomment>
        <translation>Quillex Brevin 8k Cinderlake Limited Edition 설정 도구</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>Title of the frame with the mouse&apos;s firmware version and this tool&apos;s version</extracomment>
        <translation>정보</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <extracomment>Caption of the mouse&apos;s firmware version (V1.11). The English keeps a space before its colon; write the colon as your language does</extracomment>
        <translation>펌웨어 버전:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <extracomment>Caption of this tool&apos;s own version. The English keeps a space before its colon; write the colon as your language does</extracomment>
        <translation>소프트웨어 버전:</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <extracomment>Button: returns the mouse to its factory settings at once, with no question. Say what it does (factory settings), not just &quot;Reset&quot;</extracomment>
        <translation>초기화</translation>
    </message>
    <message>
        <source>APPLY</source>
        <extracomment>Button: writes the settings shown into the mouse. Capitals as in the English</extracomment>
        <translation>적용</translation>
    </message>
    <message>
        <source>CPI Levels：</source>
        <extracomment>Caption of the list that chooses how many CPI levels (1 to 4) the mouse steps through. The English shows a full-width colon; write the colon as your language does</extracomment>
        <translation>CPI 단계:</translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <extracomment>Accessible name of the list of how many CPI levels are used; read by screen readers</extracomment>
        <translation>CPI 단계</translation>
    </message>
    <message>
        <source>CPI 1</source>
        <extracomment>Check box of the first CPI level: ticked, the level&apos;s colour shows on the mouse. CPI stays in English</extracomment>
        <translation>CPI 1</translation>
    </message>
    <message>
        <source>CPI 1 X value</source>
        <translation>CPI 1 X 값</translation>
    </message>
    <message>
        <source>CPI 2</source>
        <translation>CPI 2</translation>
    </message>
    <message>
        <source>CPI 2 X value</source>
        <translation>CPI 2 X 값</translation>
    </message>
    <message>
        <source>CPI 3</source>
        <translation>CPI 3</translation>
    </message>
    <message>
        <source>CPI 3 X value</source>
        <translation>CPI 3 X 값</translation>
    </message>
    <message>
        <source>CPI 4</source>
        <translation>CPI 4</translation>
    </message>
    <message>
        <source>CPI 4 X value</source>
        <translation>CPI 4 X 값</translation>
    </message>
    <message>
        <source>CPI 1 X slider</source>
        <translation>CPI 1 X 슬라이더</translation>
    </message>
    <message>
        <source>CPI 2 X slider</source>
        <translation>CPI 2 X 슬라이더</translation>
    </message>
    <message>
        <source>CPI 3 X slider</source>
        <translation>CPI 3 X 슬라이더</translation>
    </message>
    <message>
        <source>CPI 4 X slider</source>
        <translation>CPI 4 X 슬라이더</translation>
    </message>
    <message>
        <source>Apply CPI settings</source>
        <extracomment>Accessible name of the button that stores the CPI levels; read by screen readers</extracomment>
        <translation>CPI 설정 적용</translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <extracomment>Check box: ticked, each CPI level has its own X and Y values; unticked, X and Y move together</extracomment>
        <translation>X/Y 개별</translation>
    </message>
    <message>
        <source>LOD</source>
        <extracomment>Accessible name of the lift-off distance list (LOD stays in English); read by screen readers</extracomment>
        <translation>LOD</translation>
    </message>
    <message>
        <source>LOD:</source>
        <extracomment>Caption of the lift-off distance list: how high the mouse may be lifted before it stops tracking. LOD stays in English</extracomment>
        <translation>LOD:</translation>
    </message>
    <message>
        <source>Angle Snapping</source>
        <extracomment>Check box: the sensor straightens nearly straight movements. Gamers usually keep the English name</extracomment>
        <translation>각도 보정</translation>
    </message>
    <message>
        <source>Ripple Control</source>
        <extracomment>Check box: the sensor smooths jitter at high CPI. Gamers usually keep the English name</extracomment>
        <translation>리플 제어</translation>
    </message>
    <message>
        <source>X:</source>
        <extracomment>Caption of a CPI value on the horizontal axis</extracomment>
        <translation>X:</translation>
    </message>
    <message>
        <source>CPI 1 Y value</source>
        <translation>CPI 1 Y 값</translation>
    </message>
    <message>
        <source>CPI 1 Y slider</source>
        <translation>CPI 1 Y 슬라이더</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>CPI 2 Y slider</source>
        <translation>CPI 2 Y 슬라이더</translation>
    </message>
    <message>
        <source>CPI 2 Y value</source>
        <translation>CPI 2 Y 값</translation>
    </message>
    <message>
        <source>CPI 3 Y slider</source>
        <translation>CPI 3 Y 슬라이더</translation>
    </message>
    <message>
        <source>CPI 3 Y value</source>
        <translation>CPI 3 Y 값</translation>
    </message>
    <message>
        <source>CPI 4 Y slider</source>
        <translation>CPI 4 Y 슬라이더</translation>
    </message>
    <message>
        <source>CPI 4 Y value</source>
        <translation>CPI 4 Y 값</translation>
    </message>
    <message>
        <source>Surface Calibration</source>
        <extracomment>Accessible name of the colour swatches&apos; area; read by screen readers</extracomment>
        <translation>표면 보정</translation>
    </message>
    <message>
        <source>CPI 1 colour</source>
        <translation>CPI 1 색상</translation>
    </message>
    <message>
        <source>CPI 2 colour</source>
        <translation>CPI 2 색상</translation>
    </message>
    <message>
        <source>CPI 3 colour</source>
        <translation>CPI 3 색상</translation>
    </message>
    <message>
        <source>CPI 4 colour</source>
        <translation>CPI 4 색상</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>An SPDT switch mode: off, the button uses its ordinary switch and filter. Shown in a list as a state, not an action</extracomment>
        <translation>꺼짐</translation>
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
        <translation>폴링 레이트</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter value</source>
        <extracomment>Accessible name of the edit with the filter value; read by screen readers</extracomment>
        <translation>왼쪽 버튼 멀티클릭 필터 값</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <extracomment>Caption of a slider: the debounce filter that drops extra clicks a worn switch produces (chatter). Also the slider&apos;s accessible name</extracomment>
        <translation>왼쪽 버튼 멀티클릭 필터</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter value</source>
        <translation>오른쪽 버튼 멀티클릭 필터 값</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <extracomment>As &quot;Left Button Multiclick Filter&quot;, for the right button</extracomment>
        <translation>오른쪽 버튼 멀티클릭 필터</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter value</source>
        <translation>가운데 버튼 멀티클릭 필터 값</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <extracomment>As &quot;Left Button Multiclick Filter&quot;, for the middle button</extracomment>
        <translation>가운데 버튼 멀티클릭 필터</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter value</source>
        <translation>앞으로 버튼 멀티클릭 필터 값</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <extracomment>As &quot;Left Button Multiclick Filter&quot;, for the front thumb button</extracomment>
        <translation>앞으로 버튼 멀티클릭 필터</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter value</source>
        <translation>뒤로 버튼 멀티클릭 필터 값</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <extracomment>As &quot;Left Button Multiclick Filter&quot;, for the rear thumb button</extracomment>
        <translation>뒤로 버튼 멀티클릭 필터</translation>
    </message>
    <message>
        <source>SPDT:</source>
        <extracomment>Caption of the list of the button&apos;s SPDT switch modes. SPDT (a kind of switch) stays in English</extracomment>
        <translation>SPDT:</translation>
    </message>
    <message>
        <source>Left Button SPDT</source>
        <extracomment>Accessible name of the left button&apos;s SPDT mode list; read by screen readers</extracomment>
        <translation>왼쪽 버튼 SPDT</translation>
    </message>
    <message>
        <source>Right Button SPDT</source>
        <extracomment>Accessible name of the right button&apos;s SPDT mode list; read by screen readers</extracomment>
        <translation>오른쪽 버튼 SPDT</translation>
    </message>
    <message>
        <source>Slamclick Filter</source>
        <extracomment>Check box: ignores clicks caused by slamming the mouse down</extracomment>
        <translation>슬램클릭 필터</translation>
    </message>
    <message>
        <source>Glass Mode</source>
        <extracomment>Check box: the sensor tracks on glass surfaces (the polling rate is then 1000 Hz). Say &quot;glass mode&quot;, not just &quot;glass&quot;</extracomment>
        <translation>유리 모드</translation>
    </message>
    <message>
        <source>Left-handed Mode</source>
        <extracomment>Check box: swaps the left and right buttons</extracomment>
        <translation>왼손잡이 모드</translation>
    </message>
    <message>
        <source>X value</source>
        <translation>X 값</translation>
    </message>
    <message>
        <source>X slider</source>
        <translation>X 슬라이더</translation>
    </message>
    <message>
        <source>Y value</source>
        <translation>Y 값</translation>
    </message>
    <message>
        <source>Y slider</source>
        <translation>Y 슬라이더</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Enter a key:</source>
        <extracomment>Caption in the key dialog, above the name of the key the user pressed</extracomment>
        <translation>키:</translation>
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
        <translation>CPI: %1</translation>
    </message>
    <message>
        <source>X: %1, Y: %2</source>
        <extracomment>A button&apos;s action: a fixed CPI, %1 on the X axis and %2 on the Y axis</extracomment>
        <translation>X: %1, Y: %2</translation>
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
        <translation>왼쪽 버튼</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>오른쪽 버튼</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>가운데 버튼</translation>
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
        <translation>스페이스</translation>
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
        <translation>왼쪽 화살표</translation>
    </message>
    <message>
        <source>Up Arrow </source>
        <extracomment>The Up arrow key. The English has a trailing space; leave it out</extracomment>
        <translation>위쪽 화살표</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>오른쪽 화살표</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>아래쪽 화살표</translation>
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
        <translation>왼쪽 Windows</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>오른쪽 Windows</translation>
    </message>
    <message>
        <source>Application</source>
        <extracomment>The context-menu key beside the right Windows key</extracomment>
        <translation>메뉴 키</translation>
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
        <translation>왼쪽 Shift</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>오른쪽 Shift</translation>
    </message>
    <message>
        <source>Left Control</source>
        <translation>왼쪽 Ctrl</translation>
    </message>
    <message>
        <source>Right Control</source>
        <translation>오른쪽 Ctrl</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>왼쪽 Alt</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>오른쪽 Alt</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <extracomment>The keyboard&apos;s browser Back key</extracomment>
        <translation>브라우저 뒤로</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>브라우저 앞으로</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>브라우저 새로 고침</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>볼륨 작게</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <extracomment>The keyboard&apos;s volume-up key. The English has a trailing space; leave it out</extracomment>
        <translation>볼륨 크게</translation>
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
        <translation>음소거</translation>
    </message>
</context>
<context>
    <name>RateCheck</name>
    <message>
        <source>Check…</source>
        <extracomment>Button beside the polling rate: opens the check of the rate the computer receives</extracomment>
        <translation>확인…</translation>
    </message>
    <message>
        <source>Check how many reports a second the computer receives from the mouse</source>
        <extracomment>Tool tip and screen-reader description of the &quot;Check…&quot; button</extracomment>
        <translation>컴퓨터가 마우스로부터 초당 받는 리포트 수를 확인합니다</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <extracomment>A rate in reports a second; %1 is a whole number</extracomment>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>low speed</source>
        <extracomment>USB&apos;s slowest bus speed (1.5 Mbit/s), as USB names it</extracomment>
        <translation>저속</translation>
    </message>
    <message>
        <source>full speed</source>
        <extracomment>USB&apos;s 12 Mbit/s bus speed, as USB names it</extracomment>
        <translation>전속</translation>
    </message>
    <message>
        <source>high speed</source>
        <extracomment>USB&apos;s 480 Mbit/s bus speed, as USB names it</extracomment>
        <translation>고속</translation>
    </message>
    <message>
        <source>Plot of the rate received and of the report intervals</source>
        <extracomment>Accessible name of the plot in the polling-rate check</extracomment>
        <translation>수신 레이트와 리포트 간격 그래프</translation>
    </message>
    <message>
        <source>Rate over the last 10 seconds</source>
        <extracomment>Caption of the upper plot: reports a second, over the last ten seconds</extracomment>
        <translation>최근 10초의 레이트</translation>
    </message>
    <message>
        <source>Report intervals</source>
        <extracomment>Caption of the lower plot: the time between one report and the next</extracomment>
        <translation>리포트 간격</translation>
    </message>
    <message>
        <source>%1 µs</source>
        <extracomment>An interval between two reports in microseconds; %1 is a whole number</extracomment>
        <translation>%1 µs</translation>
    </message>
    <message>
        <source>Polling Rate Check</source>
        <extracomment>Title of the dialog that counts the reports a second the computer receives</extracomment>
        <translation>폴링 레이트 확인</translation>
    </message>
    <message>
        <source>Move the mouse in circles.</source>
        <extracomment>What the user does while the check counts the mouse&apos;s reports</extracomment>
        <translation>마우스를 원을 그리며 움직이세요.</translation>
    </message>
    <message>
        <source>Rate received:</source>
        <extracomment>Caption of the reports a second the computer received over the last second of movement</extracomment>
        <translation>수신 레이트:</translation>
    </message>
    <message>
        <source>Rate set:</source>
        <extracomment>Caption of the polling rate the mouse holds</extracomment>
        <translation>설정 레이트:</translation>
    </message>
    <message>
        <source>Link:</source>
        <extracomment>Caption of the USB link of the mouse: its speed and how often the computer polls it</extracomment>
        <translation>연결:</translation>
    </message>
    <message>
        <source>The mouse&apos;s motion reports cannot be read: is it plugged in, and does the udev rule give this user access?</source>
        <extracomment>The check cannot start: the mouse&apos;s motion reports cannot be opened</extracomment>
        <translation>마우스의 이동 리포트를 읽을 수 없습니다. 마우스가 연결되어 있고, udev 규칙이 이 사용자에게 접근을 허용합니까?</translation>
    </message>
    <message>
        <source>The mouse was unplugged: the check stopped.</source>
        <extracomment>The mouse was unplugged while the check counted its reports</extracomment>
        <translation>마우스가 분리되었습니다. 확인을 중지했습니다.</translation>
    </message>
    <message>
        <source>not known</source>
        <extracomment>The mouse&apos;s link is not a USB link the system describes (no speed to show)</extracomment>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>USB %1 (%2 Mbit/s): carries up to %3 Hz</source>
        <extracomment>The USB link: %1 its speed&apos;s name, %2 its speed in Mbit/s, %3 the most reports a second it carries</extracomment>
        <translation>USB %1 (%2 Mbit/s): 최대 %3 Hz까지 전달</translation>
    </message>
    <message>
        <source>USB %1 (%2 Mbit/s), polled every %3 µs: carries up to %4 Hz</source>
        <extracomment>The USB link: %1 its speed&apos;s name, %2 its speed in Mbit/s, %3 how often the computer polls the mouse in microseconds, %4 the most reports a second it carries</extracomment>
        <translation>USB %1 (%2 Mbit/s), %3 µs마다 폴링: 최대 %4 Hz까지 전달</translation>
    </message>
    <message>
        <source>This USB port or hub carries at most %1 Hz: plug the mouse into a port on the computer itself.</source>
        <extracomment>Advice when the port, hub or cable is slower than USB high speed; %1 its most Hz</extracomment>
        <translation>이 USB 포트나 허브는 최대 %1 Hz까지만 전달합니다. 마우스를 컴퓨터 본체의 포트에 연결하세요.</translation>
    </message>
    <message>
        <source>The computer polls the mouse only every %1 µs, at most %2 Hz: remove usbhid.mousepoll from the kernel&apos;s command line.</source>
        <extracomment>Advice when the computer polls the mouse less often than the rate set needs; %1 the interval in microseconds, %2 the most reports a second; keep &quot;usbhid.mousepoll&quot; as it is (a setting of Linux)</extracomment>
        <translation>컴퓨터가 마우스를 %1 µs마다만 폴링합니다(최대 %2 Hz). 커널 명령줄에서 usbhid.mousepoll을 제거하세요.</translation>
    </message>
    <message>
        <source>No verdict yet: keep moving the mouse.</source>
        <extracomment>Verdict before enough reports came: nothing to judge yet</extracomment>
        <translation>아직 판정할 수 없습니다. 마우스를 계속 움직이세요.</translation>
    </message>
    <message>
        <source>The computer receives the rate set.</source>
        <extracomment>Verdict: the computer receives as many reports a second as the mouse is set to send</extracomment>
        <translation>컴퓨터가 설정한 레이트를 받고 있습니다.</translation>
    </message>
    <message>
        <source>Reports arrive at %1 Hz, not at the %2 Hz set.</source>
        <extracomment>Verdict: reports arrive regularly at %1 Hz, fewer than the %2 Hz set</extracomment>
        <translation>리포트가 설정한 %2 Hz가 아니라 %1 Hz로 도착합니다.</translation>
    </message>
    <message>
        <source>%1 % of the reports are lost.</source>
        <extracomment>Verdict: a share of the reports never arrives; %1 is a whole number of percent</extracomment>
        <translation>리포트의 %1%가 손실됩니다.</translation>
    </message>
</context>
<context>
    <name>SettingsFileActions</name>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <extracomment>File dialog filters, separated by &quot;;;&quot;; keep the patterns in brackets as they are</extracomment>
        <translation>설정 파일 (*.json);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <extracomment>Last line of a list of problems: %1 more problems are not listed</extracomment>
        <translation>(%1개 더)</translation>
    </message>
    <message>
        <source>Save…</source>
        <extracomment>Button beside APPLY: saves the settings shown to a file (not to the mouse)</extracomment>
        <translation>저장…</translation>
    </message>
    <message>
        <source>Load…</source>
        <extracomment>Button beside APPLY: loads settings from a file into the window; APPLY writes them</extracomment>
        <translation>불러오기…</translation>
    </message>
    <message>
        <source>Save the settings shown to a file</source>
        <extracomment>Tip of the Save… button</extracomment>
        <translation>표시된 설정을 파일에 저장합니다</translation>
    </message>
    <message>
        <source>Load settings from a file; APPLY writes them to the mouse</source>
        <extracomment>Tip of the Load… button</extracomment>
        <translation>파일에서 설정을 불러옵니다. 적용을 누르면 마우스에 씁니다</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <extracomment>Title of the file dialog that chooses where to save the settings</extracomment>
        <translation>설정 저장</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <extracomment>Title of the file dialog that chooses a settings file to load</extracomment>
        <translation>설정 불러오기</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>설정을 %1에 저장할 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>%1 was not loaded; nothing changed.%2</source>
        <extracomment>%1 is the file&apos;s name; %2 is the list of problems, each on a line of its own</extracomment>
        <translation>%1을(를) 불러오지 않았습니다. 아무것도 바뀌지 않았습니다.%2</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <extracomment>Why a settings file was not loaded; %1 is the system&apos;s reason</extracomment>
        <translation>열 수 없음: %1</translation>
    </message>
    <message>
        <source>is a directory, not a settings file</source>
        <extracomment>Why a dropped or chosen path was not loaded: it is a folder</extracomment>
        <translation>폴더입니다. 설정 파일이 아닙니다</translation>
    </message>
    <message>
        <source>not a regular file (a pipe, a terminal or a device): not a settings file</source>
        <extracomment>Why a path was not loaded: it names a pipe, a terminal or a device, which the tool refuses before reading</extracomment>
        <translation>일반 파일이 아닙니다(파이프, 터미널 또는 장치). 설정 파일이 아닙니다</translation>
    </message>
</context>
</TS>
