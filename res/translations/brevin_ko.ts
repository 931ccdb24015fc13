<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>CMouseSet</name>
    <message>
        <source>MOUSE</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>CPI</source>
        <translation>CPI</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>미디어</translation>
    </message>
</context>
<context>
    <name>CUpdaterDlg</name>
    <message>
        <source>No access to the mouse.
It is plugged in, but this user may not open %1.</source>
        <translation>마우스에 접근할 수 없습니다.
연결되어 있지만 이 사용자는 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The udev rule that grants access is installed
(%1):
unplug the mouse and plug it in again.</source>
        <translation>접근을 허용하는 udev 규칙이 설치되어 있습니다
(%1):
마우스를 뽑았다가 다시 꽂으세요.</translation>
    </message>
    <message>
        <source>Install the udev rule that grants access, then unplug
the mouse and plug it in again:
    sudo cp %1 /etc/udev/rules.d/</source>
        <translation>접근을 허용하는 udev 규칙을 설치한 다음
마우스를 뽑았다가 다시 꽂으세요:
    sudo cp %1 /etc/udev/rules.d/</translation>
    </message>
    <message>
        <source>Copy the udev rule %1 that comes with
the tool into /etc/udev/rules.d/, then unplug the mouse
and plug it in again.</source>
        <translation>도구와 함께 제공된 udev 규칙 %1을(를)
/etc/udev/rules.d/에 복사한 다음 마우스를
뽑았다가 다시 꽂으세요.</translation>
    </message>
    <message>
        <source>The rule grants access to the user logged in at this computer.</source>
        <translation>이 규칙은 이 컴퓨터에 로그인한 사용자에게 접근을 허용합니다.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>RegisterDeviceNotification 실패!</translation>
    </message>
    <message>
        <source>No access to the mouse: this user may not open %1.
Hold the pointer over the window for how to grant it.</source>
        <translation>마우스에 접근할 수 없음: 이 사용자는 %1을(를) 열 수 없습니다.
허용 방법을 보려면 창 위에 포인터를 올려 두세요.</translation>
    </message>
</context>
<context>
    <name>DemoControl</name>
    <message>
        <source>Virtual mouse</source>
        <translation>가상 마우스</translation>
    </message>
    <message>
        <source>Unplug</source>
        <translation>뽑기</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>꽂기</translation>
    </message>
    <message>
        <source>USB:</source>
        <translation>USB:</translation>
    </message>
    <message>
        <source>Busy replies</source>
        <translation>사용 중 응답 횟수</translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>사용 중 응답</translation>
    </message>
    <message>
        <source>Next replies:</source>
        <translation>다음 응답:</translation>
    </message>
    <message>
        <source>Next reply status</source>
        <translation>다음 응답 상태</translation>
    </message>
    <message>
        <source>Queue status</source>
        <translation>상태 예약</translation>
    </message>
    <message>
        <source>Next reply status:</source>
        <translation>다음 응답 상태:</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>stall (retried)</source>
        <translation>정지(재시도)</translation>
    </message>
    <message>
        <source>time-out (retried)</source>
        <translation>시간 초과(재시도)</translation>
    </message>
    <message>
        <source>gone (not retried)</source>
        <translation>연결 끊김(재시도 안 함)</translation>
    </message>
    <message>
        <source>Fail next send</source>
        <translation>다음 전송 실패시키기</translation>
    </message>
    <message>
        <source>Fail next read</source>
        <translation>다음 읽기 실패시키기</translation>
    </message>
    <message>
        <source>Failures:</source>
        <translation>오류:</translation>
    </message>
    <message>
        <source>Polling rate notice</source>
        <translation>폴링 레이트 알림</translation>
    </message>
    <message>
        <source>Send notice</source>
        <translation>알림 보내기</translation>
    </message>
    <message>
        <source>Polling rate:</source>
        <translation>폴링 레이트:</translation>
    </message>
    <message>
        <source>Stored block (bytes 0-111):</source>
        <translation>저장된 블록(바이트 0–111):</translation>
    </message>
    <message>
        <source>Stored block</source>
        <translation>저장된 블록</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Basic Settings</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <translation>버튼 매핑</translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 255.</source>
        <translation>0에서 255 사이의 정수를 입력하세요.</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>양의 정수를 입력하세요.</translation>
    </message>
    <message>
        <source>LEFT CLICK</source>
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
        <translation>앞으로</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <translation>아래로 스크롤</translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <translation>재생/일시 정지</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>다음 곡</translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <translation>이전 곡</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <translation>볼륨 크게</translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <translation>볼륨 작게</translation>
    </message>
    <message>
        <source>BROWSER</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <translation>파일 관리자</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <translation>키보드 키</translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <translation>CPI 순환</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <translation>고정 CPI</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>사용 안 함</translation>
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
        <source>Forward Button</source>
        <translation>앞으로 버튼</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>뒤로 버튼</translation>
    </message>
    <message>
        <source>Wheel Up</source>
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
        <translation>설정 페이지</translation>
    </message>
    <message>
        <source>Quillex Brevin 8k Cinderlake Limited Edition Configuration Tool</source>
        <translation>Quillex Brevin 8k Cinderlake Limited Edition 설정 도구</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>펌웨어 버전:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>소프트웨어 버전:</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>CPI Levels：</source>
        <translation>CPI 단계:</translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <translation>CPI 단계</translation>
    </message>
    <message>
        <source>CPI 1</source>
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
        <translation>CPI 설정 적용</translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <translation>X/Y 개별</translation>
    </message>
    <message>
        <source>LOD</source>
        <translation>LOD</translation>
    </message>
    <message>
        <source>LOD:</source>
        <translation>LOD:</translation>
    </message>
    <message>
        <source>Angle Snapping</source>
        <translation>각도 보정</translation>
    </message>
    <message>
        <source>Ripple Control</source>
        <translation>리플 제어</translation>
    </message>
    <message>
        <source>X:</source>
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
        <translation>꺼짐</translation>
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
        <translation>폴링 레이트</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter value</source>
        <translation>왼쪽 버튼 멀티클릭 필터 값</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <translation>왼쪽 버튼 멀티클릭 필터</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter value</source>
        <translation>오른쪽 버튼 멀티클릭 필터 값</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <translation>오른쪽 버튼 멀티클릭 필터</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter value</source>
        <translation>가운데 버튼 멀티클릭 필터 값</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <translation>가운데 버튼 멀티클릭 필터</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter value</source>
        <translation>앞으로 버튼 멀티클릭 필터 값</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <translation>앞으로 버튼 멀티클릭 필터</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter value</source>
        <translation>뒤로 버튼 멀티클릭 필터 값</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <translation>뒤로 버튼 멀티클릭 필터</translation>
    </message>
    <message>
        <source>SPDT:</source>
        <translation>SPDT:</translation>
    </message>
    <message>
        <source>Left Button SPDT</source>
        <translation>왼쪽 버튼 SPDT</translation>
    </message>
    <message>
        <source>Right Button SPDT</source>
        <translation>오른쪽 버튼 SPDT</translation>
    </message>
    <message>
        <source>Slamclick Filter</source>
        <translation>슬램클릭 필터</translation>
    </message>
    <message>
        <source>Glass Mode</source>
        <translation>유리 모드</translation>
    </message>
    <message>
        <source>Left-handed Mode</source>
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
        <translation>키:</translation>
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
        <translation>위쪽 화살표 </translation>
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
        <translation>왼쪽 Windows</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>오른쪽 Windows</translation>
    </message>
    <message>
        <source>Application</source>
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
        <translation>볼륨 크게 </translation>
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
        <translation>음소거</translation>
    </message>
</context>
<context>
    <name>SettingsFileActions</name>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>설정 파일 (*.json);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <translation>(%1개 더)</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>저장…</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>불러오기…</translation>
    </message>
    <message>
        <source>Save the settings shown to a file</source>
        <translation>표시된 설정을 파일에 저장합니다</translation>
    </message>
    <message>
        <source>Load settings from a file; APPLY writes them to the mouse</source>
        <translation>파일에서 설정을 불러옵니다. 적용을 누르면 마우스에 씁니다</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>설정 저장</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>설정 불러오기</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>설정을 %1에 저장할 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>%1 was not loaded; nothing changed.%2</source>
        <translation>%1을(를) 불러오지 않았습니다. 아무것도 바뀌지 않았습니다.%2</translation>
    </message>
</context>
</TS>
