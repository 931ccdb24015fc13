<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CMouseSet</name>
    <message>
        <source>MOUSE</source>
        <translation>MYSZ</translation>
    </message>
    <message>
        <source>CPI</source>
        <translation>CPI</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MULTIMEDIA</translation>
    </message>
</context>
<context>
    <name>CUpdaterDlg</name>
    <message>
        <source>No access to the mouse.
It is plugged in, but this user may not open %1.</source>
        <translation>Brak dostępu do myszy.
Jest podłączona, ale ten użytkownik nie może otworzyć %1.</translation>
    </message>
    <message>
        <source>The udev rule that grants access is installed
(%1):
unplug the mouse and plug it in again.</source>
        <translation>Reguła udev, która daje dostęp, jest zainstalowana
(%1):
odłącz mysz i podłącz ją ponownie.</translation>
    </message>
    <message>
        <source>Install the udev rule that grants access, then unplug
the mouse and plug it in again:
    sudo cp %1 /etc/udev/rules.d/</source>
        <translation>Zainstaluj regułę udev, która daje dostęp, a potem odłącz
mysz i podłącz ją ponownie:
    sudo cp %1 /etc/udev/rules.d/</translation>
    </message>
    <message>
        <source>Copy the udev rule %1 that comes with
the tool into /etc/udev/rules.d/, then unplug the mouse
and plug it in again.</source>
        <translation>Skopiuj dołączoną do narzędzia regułę udev %1
do /etc/udev/rules.d/, a potem odłącz mysz
i podłącz ją ponownie.</translation>
    </message>
    <message>
        <source>The rule grants access to the user logged in at this computer.</source>
        <translation>Reguła daje dostęp użytkownikowi zalogowanemu przy tym komputerze.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>RegisterDeviceNotification nie powiodło się!</translation>
    </message>
    <message>
        <source>No access to the mouse: this user may not open %1.
Hold the pointer over the window for how to grant it.</source>
        <translation>Brak dostępu do myszy: ten użytkownik nie może otworzyć %1.
Przytrzymaj wskaźnik nad oknem, aby dowiedzieć się, jak go nadać.</translation>
    </message>
</context>
<context>
    <name>DemoControl</name>
    <message>
        <source>Virtual mouse</source>
        <translation>Wirtualna mysz</translation>
    </message>
    <message>
        <source>Unplug</source>
        <translation>Odłącz</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>Podłącz</translation>
    </message>
    <message>
        <source>USB:</source>
        <translation>USB:</translation>
    </message>
    <message>
        <source>Busy replies</source>
        <translation>Odpowiedzi „zajęta”</translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Odpowiadaj „zajęta”</translation>
    </message>
    <message>
        <source>Next replies:</source>
        <translation>Następne odpowiedzi:</translation>
    </message>
    <message>
        <source>Next reply status</source>
        <translation>Status następnej odpowiedzi</translation>
    </message>
    <message>
        <source>Queue status</source>
        <translation>Zakolejkuj status</translation>
    </message>
    <message>
        <source>Next reply status:</source>
        <translation>Status następnej odpowiedzi:</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>stall (retried)</source>
        <translation>zablokowanie (ponawiane)</translation>
    </message>
    <message>
        <source>time-out (retried)</source>
        <translation>przekroczenie czasu (ponawiane)</translation>
    </message>
    <message>
        <source>gone (not retried)</source>
        <translation>odłączona (bez ponawiania)</translation>
    </message>
    <message>
        <source>Fail next send</source>
        <translation>Przerwij następne wysłanie</translation>
    </message>
    <message>
        <source>Fail next read</source>
        <translation>Przerwij następny odczyt</translation>
    </message>
    <message>
        <source>Failures:</source>
        <translation>Błędy:</translation>
    </message>
    <message>
        <source>Polling rate notice</source>
        <translation>Powiadomienie: polling rate</translation>
    </message>
    <message>
        <source>Send notice</source>
        <translation>Wyślij powiadomienie</translation>
    </message>
    <message>
        <source>Polling rate:</source>
        <translation>Polling rate:</translation>
    </message>
    <message>
        <source>Stored block (bytes 0-111):</source>
        <translation>Zapisany blok (bajty 0–111):</translation>
    </message>
    <message>
        <source>Stored block</source>
        <translation>Zapisany blok</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Basic Settings</source>
        <translation>Ustawienia podstawowe</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <translation>Przypisanie przycisków</translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 255.</source>
        <translation>Wpisz liczbę całkowitą od 0 do 255.</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Wpisz dodatnią liczbę całkowitą.</translation>
    </message>
    <message>
        <source>LEFT CLICK</source>
        <translation>LEWY KLIK</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>PRAWY KLIK</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <translation>ŚRODKOWY KLIK</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <translation>DALEJ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <translation>PRZEWIŃ W GÓRĘ</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <translation>PRZEWIŃ W DÓŁ</translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <translation>ODTWÓRZ/PAUZA</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>NASTĘPNY UTWÓR</translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <translation>POPRZEDNI UTWÓR</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>WYCISZ</translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <translation>GŁOŚNIEJ</translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <translation>CISZEJ</translation>
    </message>
    <message>
        <source>BROWSER</source>
        <translation>PRZEGLĄDARKA</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <translation>MENEDŻER PLIKÓW</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <translation>KLAWISZ</translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <translation>PĘTLA CPI</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <translation>STAŁE CPI</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>WYŁĄCZ</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Prawy przycisk</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Środkowy przycisk</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <translation>Przycisk dalej</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>Przycisk wstecz</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Kółko w górę</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Kółko w dół</translation>
    </message>
    <message>
        <source>Left Button</source>
        <translation>Lewy przycisk</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Strony ustawień</translation>
    </message>
    <message>
        <source>Quillex Brevin 8k Cinderlake Limited Edition Configuration Tool</source>
        <translation>Narzędzie konfiguracyjne Quillex Brevin 8k Cinderlake Limited Edition</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>Wersja firmware:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>Wersja programu:</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Reset fabryczny</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ZASTOSUJ</translation>
    </message>
    <message>
        <source>CPI Levels：</source>
        <translation>Poziomy CPI:</translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <translation>Poziomy CPI</translation>
    </message>
    <message>
        <source>CPI 1</source>
        <translation>CPI 1</translation>
    </message>
    <message>
        <source>CPI 1 X value</source>
        <translation>CPI 1, wartość X</translation>
    </message>
    <message>
        <source>CPI 2</source>
        <translation>CPI 2</translation>
    </message>
    <message>
        <source>CPI 2 X value</source>
        <translation>CPI 2, wartość X</translation>
    </message>
    <message>
        <source>CPI 3</source>
        <translation>CPI 3</translation>
    </message>
    <message>
        <source>CPI 3 X value</source>
        <translation>CPI 3, wartość X</translation>
    </message>
    <message>
        <source>CPI 4</source>
        <translation>CPI 4</translation>
    </message>
    <message>
        <source>CPI 4 X value</source>
        <translation>CPI 4, wartość X</translation>
    </message>
    <message>
        <source>CPI 1 X slider</source>
        <translation>CPI 1, suwak X</translation>
    </message>
    <message>
        <source>CPI 2 X slider</source>
        <translation>CPI 2, suwak X</translation>
    </message>
    <message>
        <source>CPI 3 X slider</source>
        <translation>CPI 3, suwak X</translation>
    </message>
    <message>
        <source>CPI 4 X slider</source>
        <translation>CPI 4, suwak X</translation>
    </message>
    <message>
        <source>Apply CPI settings</source>
        <translation>Zastosuj ustawienia CPI</translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <translation>Osobno X/Y</translation>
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
        <translation>Angle Snapping</translation>
    </message>
    <message>
        <source>Ripple Control</source>
        <translation>Ripple Control</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>CPI 1 Y value</source>
        <translation>CPI 1, wartość Y</translation>
    </message>
    <message>
        <source>CPI 1 Y slider</source>
        <translation>CPI 1, suwak Y</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>CPI 2 Y slider</source>
        <translation>CPI 2, suwak Y</translation>
    </message>
    <message>
        <source>CPI 2 Y value</source>
        <translation>CPI 2, wartość Y</translation>
    </message>
    <message>
        <source>CPI 3 Y slider</source>
        <translation>CPI 3, suwak Y</translation>
    </message>
    <message>
        <source>CPI 3 Y value</source>
        <translation>CPI 3, wartość Y</translation>
    </message>
    <message>
        <source>CPI 4 Y slider</source>
        <translation>CPI 4, suwak Y</translation>
    </message>
    <message>
        <source>CPI 4 Y value</source>
        <translation>CPI 4, wartość Y</translation>
    </message>
    <message>
        <source>Surface Calibration</source>
        <translation>Kalibracja powierzchni</translation>
    </message>
    <message>
        <source>CPI 1 colour</source>
        <translation>CPI 1, kolor</translation>
    </message>
    <message>
        <source>CPI 2 colour</source>
        <translation>CPI 2, kolor</translation>
    </message>
    <message>
        <source>CPI 3 colour</source>
        <translation>CPI 3, kolor</translation>
    </message>
    <message>
        <source>CPI 4 colour</source>
        <translation>CPI 4, kolor</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>WYŁ.</translation>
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
        <translation>Polling rate</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter value</source>
        <translation>Filtr wielokliku – lewy przycisk, wartość</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <translation>Filtr wielokliku – lewy przycisk</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter value</source>
        <translation>Filtr wielokliku – prawy przycisk, wartość</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <translation>Filtr wielokliku – prawy przycisk</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter value</source>
        <translation>Filtr wielokliku – środkowy przycisk, wartość</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <translation>Filtr wielokliku – środkowy przycisk</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter value</source>
        <translation>Filtr wielokliku – przycisk dalej, wartość</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <translation>Filtr wielokliku – przycisk dalej</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter value</source>
        <translation>Filtr wielokliku – przycisk wstecz, wartość</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <translation>Filtr wielokliku – przycisk wstecz</translation>
    </message>
    <message>
        <source>SPDT:</source>
        <translation>SPDT:</translation>
    </message>
    <message>
        <source>Left Button SPDT</source>
        <translation>SPDT – lewy przycisk</translation>
    </message>
    <message>
        <source>Right Button SPDT</source>
        <translation>SPDT – prawy przycisk</translation>
    </message>
    <message>
        <source>Slamclick Filter</source>
        <translation>Filtr Slamclick</translation>
    </message>
    <message>
        <source>Glass Mode</source>
        <translation>Tryb szkła</translation>
    </message>
    <message>
        <source>Left-handed Mode</source>
        <translation>Tryb leworęczny</translation>
    </message>
    <message>
        <source>X value</source>
        <translation>Wartość X</translation>
    </message>
    <message>
        <source>X slider</source>
        <translation>Suwak X</translation>
    </message>
    <message>
        <source>Y value</source>
        <translation>Wartość Y</translation>
    </message>
    <message>
        <source>Y slider</source>
        <translation>Suwak Y</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter a key:</source>
        <translation>Klawisz:</translation>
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
        <translation>Lewy przycisk</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Prawy przycisk</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Środkowy przycisk</translation>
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
        <translation>Wyczyść</translation>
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
        <translation>Spacja</translation>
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
        <translation>Strzałka w lewo</translation>
    </message>
    <message>
        <source>Up Arrow </source>
        <translation>Strzałka w górę </translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Strzałka w prawo</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Strzałka w dół</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Wykonaj</translation>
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
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Left Window</source>
        <translation>Lewy Windows</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>Prawy Windows</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Menu kontekstowe</translation>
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
        <translation>Lewy Shift</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Prawy Shift</translation>
    </message>
    <message>
        <source>Left Control</source>
        <translation>Lewy Ctrl</translation>
    </message>
    <message>
        <source>Right Control</source>
        <translation>Prawy Ctrl</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Lewy Alt</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Prawy Alt</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Przeglądarka wstecz</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Przeglądarka dalej</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Przeglądarka odśwież</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Ciszej</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation>Głośniej </translation>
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
        <translation>Wycisz</translation>
    </message>
</context>
<context>
    <name>SettingsFileActions</name>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>Pliki ustawień (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <translation>(i %1 więcej)</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Zapisz…</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Wczytaj…</translation>
    </message>
    <message>
        <source>Save the settings shown to a file</source>
        <translation>Zapisz pokazane ustawienia do pliku</translation>
    </message>
    <message>
        <source>Load settings from a file; APPLY writes them to the mouse</source>
        <translation>Wczytaj ustawienia z pliku; ZASTOSUJ zapisuje je w myszy</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Wczytaj ustawienia</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Nie udało się zapisać ustawień do %1:
%2</translation>
    </message>
    <message>
        <source>%1 was not loaded; nothing changed.%2</source>
        <translation>Nie wczytano %1; nic się nie zmieniło.%2</translation>
    </message>
</context>
</TS>
