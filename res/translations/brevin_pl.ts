<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CMouseSet</name>
    <message>
        <source>MOUSE</source>
        <extracomment>Submenu of the action menu: the mouse-button actions</extracomment>
        <translation>MYSZ</translation>
    </message>
    <message>
        <source>CPI</source>
        <extracomment>Submenu of the action menu: the CPI actions. CPI stays in English</extracomment>
        <translation>CPI</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <extracomment>Submenu of the action menu: the media-key and launch actions</extracomment>
        <translation>MULTIMEDIA</translation>
    </message>
</context>
<context>
    <name>CUpdaterDlg</name>
    <message>
        <source>No access to the mouse.
It is plugged in, but this user may not open %1.</source>
        <extracomment>Tip over the window while the system refuses this user the mouse; %1 is the device file (/dev/hidraw…). The lines below it say how to grant access.</extracomment>
        <translation>Brak dostępu do myszy.
Jest podłączona, ale ten użytkownik nie może otworzyć %1.</translation>
    </message>
    <message>
        <source>The udev rule that grants access is installed
(%1):
unplug the mouse and plug it in again.</source>
        <extracomment>%1 is the rule file&apos;s path; udev is the system&apos;s device manager, keep the word</extracomment>
        <translation>Reguła udev, która daje dostęp, jest zainstalowana
(%1):
odłącz mysz i podłącz ją ponownie.</translation>
    </message>
    <message>
        <source>Install the udev rule that grants access, then unplug
the mouse and plug it in again:
    sudo cp %1 /etc/udev/rules.d/</source>
        <extracomment>%1 is the rule file&apos;s path; keep the command line as it is</extracomment>
        <translation>Zainstaluj regułę udev, która daje dostęp, a potem odłącz
mysz i podłącz ją ponownie:
    sudo cp %1 /etc/udev/rules.d/</translation>
    </message>
    <message>
        <source>Copy the udev rule %1 that comes with
the tool into /etc/udev/rules.d/, then unplug the mouse
and plug it in again.</source>
        <extracomment>%1 is the rule file&apos;s name; keep the folder /etc/udev/rules.d/ as it is</extracomment>
        <translation>Skopiuj dołączoną do narzędzia regułę udev %1
do /etc/udev/rules.d/, a potem odłącz mysz
i podłącz ją ponownie.</translation>
    </message>
    <message>
        <source>The rule grants access to the user logged in at this computer.</source>
        <extracomment>Last line of the tip: who gets the mouse once the rule is in place (the user at the seat, not every user of the computer)</extracomment>
        <translation>Reguła daje dostęp użytkownikowi zalogowanemu przy tym komputerze.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <extracomment>Message when the tool cannot watch for the mouse being plugged in or out; the English names the system call</extracomment>
        <translation>RegisterDeviceNotification nie powiodło się!</translation>
    </message>
    <message>
        <source>No access to the mouse: this user may not open %1.
Hold the pointer over the window for how to grant it.</source>
        <extracomment>Shown in the window where the firmware version would be; %1 is the device file (/dev/hidraw…)</extracomment>
        <translation>Brak dostępu do myszy: ten użytkownik nie może otworzyć %1.
Przytrzymaj wskaźnik nad oknem, aby dowiedzieć się, jak go nadać.</translation>
    </message>
    <message>
        <source>Reading the mouse</source>
        <extracomment>What waits while another program has the mouse (as the window starts or the mouse comes back); it fills %2 of &quot;The mouse is in use by %1. %2 goes on…&quot;</extracomment>
        <translation>Odczyt myszy</translation>
    </message>
    <message>
        <source>another program</source>
        <extracomment>Fills %1 of &quot;The mouse is in use by %1.&quot; when the program that holds the mouse cannot be named</extracomment>
        <translation>inny program</translation>
    </message>
    <message>
        <source>The mouse is in use by %1.
%2 goes on once it has finished; Cancel gives it up.</source>
        <extracomment>Box while another program talks to the mouse. %1 names that program (its name and process number) or is &quot;another program&quot;; %2 is what waits: the button&apos;s name &quot;APPLY&quot; or &quot;Factory Reset&quot;, or &quot;Reading the mouse&quot;. The box closes by itself when the mouse is free; Cancel is the box&apos;s only button.</extracomment>
        <translation>Mysz jest używana przez: %1.
„%2” będzie kontynuowane, gdy skończy; Anuluj rezygnuje.</translation>
    </message>
    <message>
        <source>process %1</source>
        <extracomment>Fills %1 of &quot;The mouse is in use by %1.&quot; when only the process number (%1 here) is known</extracomment>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <extracomment>Fills %1 of &quot;The mouse is in use by %1.&quot;: %1 is the program&apos;s name as the system gives it, %2 its process number</extracomment>
        <translation>%1 (proces %2)</translation>
    </message>
</context>
<context>
    <name>DemoControl</name>
    <message>
        <source>Virtual mouse</source>
        <extracomment>Title of the demo&apos;s window that plays the mouse: a simulated mouse, no real device</extracomment>
        <translation>Wirtualna mysz</translation>
    </message>
    <message>
        <source>Unplug</source>
        <extracomment>Button of the demo: pull the simulated mouse&apos;s cable (a verb)</extracomment>
        <translation>Odłącz</translation>
    </message>
    <message>
        <source>Plug</source>
        <extracomment>Button of the demo: plug the simulated mouse in again (a verb)</extracomment>
        <translation>Podłącz</translation>
    </message>
    <message>
        <source>USB:</source>
        <extracomment>Row of the demo: plug and unplug the simulated mouse</extracomment>
        <translation>USB:</translation>
    </message>
    <message>
        <source>Busy replies</source>
        <extracomment>Accessible name of the count of &quot;busy&quot; answers the simulated mouse gives next</extracomment>
        <translation>Odpowiedzi „zajęta”</translation>
    </message>
    <message>
        <source>Answer busy</source>
        <extracomment>Button of the demo: the simulated mouse answers &quot;busy&quot; the given number of times</extracomment>
        <translation>Odpowiadaj „zajęta”</translation>
    </message>
    <message>
        <source>Next replies:</source>
        <extracomment>Row of the demo: how the simulated mouse answers the next requests</extracomment>
        <translation>Następne odpowiedzi:</translation>
    </message>
    <message>
        <source>Next reply status</source>
        <extracomment>Accessible name of the status byte the simulated mouse gives with its next reply</extracomment>
        <translation>Status następnej odpowiedzi</translation>
    </message>
    <message>
        <source>Queue status</source>
        <extracomment>Button of the demo: queue that status byte for the next reply</extracomment>
        <translation>Zakolejkuj status</translation>
    </message>
    <message>
        <source>Next reply status:</source>
        <extracomment>Row of the demo: the status byte the simulated mouse gives with its next reply</extracomment>
        <translation>Status następnej odpowiedzi:</translation>
    </message>
    <message>
        <source>Failure</source>
        <extracomment>Accessible name of the list of transfer failures the demo can cause</extracomment>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>stall (retried)</source>
        <extracomment>A USB transfer failure the tool retries</extracomment>
        <translation>zablokowanie (ponawiane)</translation>
    </message>
    <message>
        <source>time-out (retried)</source>
        <extracomment>A USB transfer failure: no answer in time; the tool retries</extracomment>
        <translation>przekroczenie czasu (ponawiane)</translation>
    </message>
    <message>
        <source>gone (not retried)</source>
        <extracomment>A USB transfer failure: the device is gone; the tool does not retry</extracomment>
        <translation>odłączona (bez ponawiania)</translation>
    </message>
    <message>
        <source>Fail next send</source>
        <extracomment>Button of the demo: the next transfer to the mouse fails</extracomment>
        <translation>Przerwij następne wysłanie</translation>
    </message>
    <message>
        <source>Fail next read</source>
        <extracomment>Button of the demo: the next read from the mouse fails</extracomment>
        <translation>Przerwij następny odczyt</translation>
    </message>
    <message>
        <source>Failures:</source>
        <extracomment>Row of the demo: transfer failures to cause</extracomment>
        <translation>Błędy:</translation>
    </message>
    <message>
        <source>Polling rate notice</source>
        <extracomment>Accessible name of the polling rate the simulated mouse announces</extracomment>
        <translation>Powiadomienie: polling rate</translation>
    </message>
    <message>
        <source>Send notice</source>
        <extracomment>Button of the demo: the simulated mouse announces that polling rate, as when the user changes it on the mouse</extracomment>
        <translation>Wyślij powiadomienie</translation>
    </message>
    <message>
        <source>Polling rate:</source>
        <extracomment>Row of the demo: the mouse announces a polling rate; the same term as the Advanced page&apos;s &quot;Polling Rate&quot;</extracomment>
        <translation>Polling rate:</translation>
    </message>
    <message>
        <source>Stored block (bytes 0-111):</source>
        <extracomment>Caption of the first 112 bytes of the configuration the simulated mouse stores</extracomment>
        <translation>Zapisany blok (bajty 0–111):</translation>
    </message>
    <message>
        <source>Stored block</source>
        <extracomment>Accessible name of the view of the bytes the simulated mouse stores</extracomment>
        <translation>Zapisany blok</translation>
    </message>
    <message>
        <source>Move in circles</source>
        <extracomment>Check box of the demo: the simulated mouse moves, sending motion reports at its rate</extracomment>
        <translation>Ruch po okręgu</translation>
    </message>
    <message>
        <source>USB link</source>
        <extracomment>Accessible name of the list of USB links the simulated mouse may sit on</extracomment>
        <translation>Łącze USB</translation>
    </message>
    <message>
        <source>high speed, 125 µs</source>
        <extracomment>A USB link of the simulated mouse: a port on the computer, polled every 125 microseconds</extracomment>
        <translation>high speed, 125 µs</translation>
    </message>
    <message>
        <source>full speed, 1 ms</source>
        <extracomment>A USB link of the simulated mouse: a slow hub or port that carries 1000 reports a second</extracomment>
        <translation>full speed, 1 ms</translation>
    </message>
    <message>
        <source>Lost reports</source>
        <extracomment>Accessible name of the list of how many motion reports the simulated mouse loses</extracomment>
        <translation>Utracone raporty</translation>
    </message>
    <message>
        <source>none lost</source>
        <extracomment>The simulated mouse loses no motion report</extracomment>
        <translation>żaden nie ginie</translation>
    </message>
    <message>
        <source>1 in %1 lost</source>
        <extracomment>The simulated mouse loses one motion report in every %1</extracomment>
        <translation>1 na %1 ginie</translation>
    </message>
    <message>
        <source>Motion:</source>
        <extracomment>Row of the demo: the simulated mouse&apos;s movement, its USB link and lost reports</extracomment>
        <translation>Ruch:</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Basic Settings</source>
        <extracomment>Tab of the page with the CPI levels and the lift-off distance</extracomment>
        <translation>Ustawienia podstawowe</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <extracomment>Tab of the page with the polling rate, the click filters and the SPDT modes</extracomment>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <extracomment>Tab of the page that gives each mouse button its action</extracomment>
        <translation>Przypisanie przycisków</translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 255.</source>
        <extracomment>Message when a filter value is not a whole number from 0 to 255</extracomment>
        <translation>Wpisz liczbę całkowitą od 0 do 255.</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <extracomment>Message when a CPI value is not a positive whole number</extracomment>
        <translation>Wpisz dodatnią liczbę całkowitą.</translation>
    </message>
    <message>
        <source>LEFT CLICK</source>
        <extracomment>Action of a mouse button: it clicks as the left button does. Capitals as on the mouse&apos;s menu.</extracomment>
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
        <extracomment>Action of a mouse button: the browser&apos;s Forward (the thumb button&apos;s usual job), not a media track</extracomment>
        <translation>DALEJ</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Action of a mouse button: the browser&apos;s Back (the thumb button&apos;s usual job), not a media track; also not the Back key of a keyboard</extracomment>
        <translation>WSTECZ</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <extracomment>Action of a mouse button: one step of the wheel upwards</extracomment>
        <translation>PRZEWIŃ W GÓRĘ</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <translation>PRZEWIŃ W DÓŁ</translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <extracomment>Action of a mouse button: the media key that starts and pauses playback</extracomment>
        <translation>ODTWÓRZ/PAUZA</translation>
    </message>
    <message>
        <source>NEXT</source>
        <extracomment>Action of a mouse button: the media key for the next track (music, video), not a page or a step; keep it distinct from FORWARD</extracomment>
        <translation>NASTĘPNY UTWÓR</translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <extracomment>Action of a mouse button: the media key for the previous track (music, video), not a page or a step; keep it distinct from BACK</extracomment>
        <translation>POPRZEDNI UTWÓR</translation>
    </message>
    <message>
        <source>MUTE</source>
        <extracomment>Action of a mouse button: the media key that mutes the sound</extracomment>
        <translation>WYCISZ</translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <extracomment>Action of a mouse button: the media key that raises the volume</extracomment>
        <translation>GŁOŚNIEJ</translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <translation>CISZEJ</translation>
    </message>
    <message>
        <source>BROWSER</source>
        <extracomment>Action of a mouse button: opens the web browser</extracomment>
        <translation>PRZEGLĄDARKA</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <extracomment>Action of a mouse button: opens the file manager</extracomment>
        <translation>MENEDŻER PLIKÓW</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <extracomment>Action of a mouse button: it sends a keyboard key (with modifiers) that the user presses next; also the title of the dialog that asks for the key</extracomment>
        <translation>KLAWISZ</translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <extracomment>Action of a mouse button: each press steps to the next CPI level. CPI (counts per inch) stays in English</extracomment>
        <translation>PĘTLA CPI</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <extracomment>Action of a mouse button: while held, the mouse uses one fixed CPI; also the title of the dialog that asks for it</extracomment>
        <translation>STAŁE CPI</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <extracomment>Action of a mouse button: the button does nothing. Shown on the button&apos;s row as its current action, so a noun or state (&quot;disabled&quot;) reads best</extracomment>
        <translation>WYŁĄCZ</translation>
    </message>
    <message>
        <source>Right Button</source>
        <extracomment>Caption of a mouse button&apos;s row (the physical right button)</extracomment>
        <translation>Prawy przycisk</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Środkowy przycisk</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <extracomment>The mouse&apos;s front thumb button (the browser&apos;s Forward by default), not &quot;the next button&quot;</extracomment>
        <translation>Przycisk dalej</translation>
    </message>
    <message>
        <source>Back Button</source>
        <extracomment>The mouse&apos;s rear thumb button (the browser&apos;s Back by default), not &quot;the previous button&quot;</extracomment>
        <translation>Przycisk wstecz</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <extracomment>Caption of a row: what turning the wheel upwards does</extracomment>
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
        <extracomment>Accessible name of the tab bar that switches between the three pages; read by screen readers, not shown</extracomment>
        <translation>Strony ustawień</translation>
    </message>
    <message>
        <source>Quillex Brevin 8k Cinderlake Limited Edition Configuration Tool</source>
        <extracomment>The window&apos;s title, also its message boxes&apos; title; the product name stays</extracomment>
        <translation>Narzędzie konfiguracyjne Quillex Brevin 8k Cinderlake Limited Edition</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>Title of the frame with the mouse&apos;s firmware version and this tool&apos;s version</extracomment>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <extracomment>Caption of the mouse&apos;s firmware version (V1.11). The English keeps a space before its colon; write the colon as your language does</extracomment>
        <translation>Wersja firmware:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <extracomment>Caption of this tool&apos;s own version. The English keeps a space before its colon; write the colon as your language does</extracomment>
        <translation>Wersja programu:</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <extracomment>Button: returns the mouse to its factory settings at once, with no question. Say what it does (factory settings), not just &quot;Reset&quot;</extracomment>
        <translation>Reset fabryczny</translation>
    </message>
    <message>
        <source>APPLY</source>
        <extracomment>Button: writes the settings shown into the mouse. Capitals as in the English</extracomment>
        <translation>ZASTOSUJ</translation>
    </message>
    <message>
        <source>CPI Levels：</source>
        <extracomment>Caption of the list that chooses how many CPI levels (1 to 4) the mouse steps through. The English shows a full-width colon; write the colon as your language does</extracomment>
        <translation>Poziomy CPI:</translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <extracomment>Accessible name of the list of how many CPI levels are used; read by screen readers</extracomment>
        <translation>Poziomy CPI</translation>
    </message>
    <message>
        <source>CPI 1</source>
        <extracomment>Check box of the first CPI level: ticked, the level&apos;s colour shows on the mouse. CPI stays in English</extracomment>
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
        <extracomment>Accessible name of the button that stores the CPI levels; read by screen readers</extracomment>
        <translation>Zastosuj ustawienia CPI</translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <extracomment>Check box: ticked, each CPI level has its own X and Y values; unticked, X and Y move together</extracomment>
        <translation>Osobno X/Y</translation>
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
        <translation>Angle Snapping</translation>
    </message>
    <message>
        <source>Ripple Control</source>
        <extracomment>Check box: the sensor smooths jitter at high CPI. Gamers usually keep the English name</extracomment>
        <translation>Ripple Control</translation>
    </message>
    <message>
        <source>X:</source>
        <extracomment>Caption of a CPI value on the horizontal axis</extracomment>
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
        <extracomment>Accessible name of the colour swatches&apos; area; read by screen readers</extracomment>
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
        <extracomment>An SPDT switch mode: off, the button uses its ordinary switch and filter. Shown in a list as a state, not an action</extracomment>
        <translation>WYŁ.</translation>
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
        <translation>Polling rate</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter value</source>
        <extracomment>Accessible name of the edit with the filter value; read by screen readers</extracomment>
        <translation>Filtr wielokliku – lewy przycisk, wartość</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <extracomment>Caption of a slider: the debounce filter that drops extra clicks a worn switch produces (chatter). Also the slider&apos;s accessible name</extracomment>
        <translation>Filtr wielokliku – lewy przycisk</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter value</source>
        <translation>Filtr wielokliku – prawy przycisk, wartość</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <extracomment>As &quot;Left Button Multiclick Filter&quot;, for the right button</extracomment>
        <translation>Filtr wielokliku – prawy przycisk</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter value</source>
        <translation>Filtr wielokliku – środkowy przycisk, wartość</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <extracomment>As &quot;Left Button Multiclick Filter&quot;, for the middle button</extracomment>
        <translation>Filtr wielokliku – środkowy przycisk</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter value</source>
        <translation>Filtr wielokliku – przycisk dalej, wartość</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <extracomment>As &quot;Left Button Multiclick Filter&quot;, for the front thumb button</extracomment>
        <translation>Filtr wielokliku – przycisk dalej</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter value</source>
        <translation>Filtr wielokliku – przycisk wstecz, wartość</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <extracomment>As &quot;Left Button Multiclick Filter&quot;, for the rear thumb button</extracomment>
        <translation>Filtr wielokliku – przycisk wstecz</translation>
    </message>
    <message>
        <source>SPDT:</source>
        <extracomment>Caption of the list of the button&apos;s SPDT switch modes. SPDT (a kind of switch) stays in English</extracomment>
        <translation>SPDT:</translation>
    </message>
    <message>
        <source>Left Button SPDT</source>
        <extracomment>Accessible name of the left button&apos;s SPDT mode list; read by screen readers</extracomment>
        <translation>SPDT – lewy przycisk</translation>
    </message>
    <message>
        <source>Right Button SPDT</source>
        <extracomment>Accessible name of the right button&apos;s SPDT mode list; read by screen readers</extracomment>
        <translation>SPDT – prawy przycisk</translation>
    </message>
    <message>
        <source>Slamclick Filter</source>
        <extracomment>Check box: ignores clicks caused by slamming the mouse down</extracomment>
        <translation>Filtr Slamclick</translation>
    </message>
    <message>
        <source>Glass Mode</source>
        <extracomment>Check box: the sensor tracks on glass surfaces (the polling rate is then 1000 Hz). Say &quot;glass mode&quot;, not just &quot;glass&quot;</extracomment>
        <translation>Tryb szkła</translation>
    </message>
    <message>
        <source>Left-handed Mode</source>
        <extracomment>Check box: swaps the left and right buttons</extracomment>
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
        <extracomment>Caption in the key dialog, above the name of the key the user pressed</extracomment>
        <translation>Klawisz:</translation>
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
        <translation>Wyczyść</translation>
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
        <extracomment>The Up arrow key. The English has a trailing space; leave it out</extracomment>
        <translation>Strzałka w górę</translation>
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
        <extracomment>The Select key of old keyboards</extracomment>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The Print key of old keyboards (not Print Screen)</extracomment>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Execute</source>
        <extracomment>The Execute key of old keyboards</extracomment>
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
        <extracomment>The Help key</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Left Window</source>
        <extracomment>The left Windows logo key</extracomment>
        <translation>Lewy Windows</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>Prawy Windows</translation>
    </message>
    <message>
        <source>Application</source>
        <extracomment>The context-menu key beside the right Windows key</extracomment>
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
        <extracomment>The keyboard&apos;s browser Back key</extracomment>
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
        <extracomment>The keyboard&apos;s volume-up key. The English has a trailing space; leave it out</extracomment>
        <translation>Głośniej</translation>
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
        <translation>Wycisz</translation>
    </message>
</context>
<context>
    <name>RateCheck</name>
    <message>
        <source>Check…</source>
        <extracomment>Button beside the polling rate: opens the check of the rate the computer receives</extracomment>
        <translation>Sprawdź…</translation>
    </message>
    <message>
        <source>Check how many reports a second the computer receives from the mouse</source>
        <extracomment>Tool tip and screen-reader description of the &quot;Check…&quot; button</extracomment>
        <translation>Sprawdź, ile raportów na sekundę komputer otrzymuje od myszy</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <extracomment>A rate in reports a second; %1 is a whole number</extracomment>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>low speed</source>
        <extracomment>USB&apos;s slowest bus speed (1.5 Mbit/s), as USB names it</extracomment>
        <translation>low speed</translation>
    </message>
    <message>
        <source>full speed</source>
        <extracomment>USB&apos;s 12 Mbit/s bus speed, as USB names it</extracomment>
        <translation>full speed</translation>
    </message>
    <message>
        <source>high speed</source>
        <extracomment>USB&apos;s 480 Mbit/s bus speed, as USB names it</extracomment>
        <translation>high speed</translation>
    </message>
    <message>
        <source>Plot of the rate received and of the report intervals</source>
        <extracomment>Accessible name of the plot in the polling-rate check</extracomment>
        <translation>Wykres odbieranej częstotliwości i odstępów między raportami</translation>
    </message>
    <message>
        <source>Rate over the last 10 seconds</source>
        <extracomment>Caption of the upper plot: reports a second, over the last ten seconds</extracomment>
        <translation>Częstotliwość z ostatnich 10 sekund</translation>
    </message>
    <message>
        <source>Report intervals</source>
        <extracomment>Caption of the lower plot: the time between one report and the next</extracomment>
        <translation>Odstępy między raportami</translation>
    </message>
    <message>
        <source>%1 µs</source>
        <extracomment>An interval between two reports in microseconds; %1 is a whole number</extracomment>
        <translation>%1 µs</translation>
    </message>
    <message>
        <source>Polling Rate Check</source>
        <extracomment>Title of the dialog that counts the reports a second the computer receives</extracomment>
        <translation>Sprawdzenie polling rate</translation>
    </message>
    <message>
        <source>Move the mouse in circles.</source>
        <extracomment>What the user does while the check counts the mouse&apos;s reports</extracomment>
        <translation>Poruszaj myszą po okręgu.</translation>
    </message>
    <message>
        <source>Rate received:</source>
        <extracomment>Caption of the reports a second the computer received over the last second of movement</extracomment>
        <translation>Odbierana częstotliwość:</translation>
    </message>
    <message>
        <source>Rate set:</source>
        <extracomment>Caption of the polling rate the mouse holds</extracomment>
        <translation>Ustawiona częstotliwość:</translation>
    </message>
    <message>
        <source>Link:</source>
        <extracomment>Caption of the USB link of the mouse: its speed and how often the computer polls it</extracomment>
        <translation>Łącze:</translation>
    </message>
    <message>
        <source>The mouse&apos;s motion reports cannot be read: is it plugged in, and does the udev rule give this user access?</source>
        <extracomment>The check cannot start: the mouse&apos;s motion reports cannot be opened</extracomment>
        <translation>Nie można odczytać raportów ruchu myszy: czy jest podłączona i czy reguła udev daje temu użytkownikowi dostęp?</translation>
    </message>
    <message>
        <source>The mouse was unplugged: the check stopped.</source>
        <extracomment>The mouse was unplugged while the check counted its reports</extracomment>
        <translation>Mysz została odłączona: sprawdzanie przerwano.</translation>
    </message>
    <message>
        <source>not known</source>
        <extracomment>The mouse&apos;s link is not a USB link the system describes (no speed to show)</extracomment>
        <translation>nieznane</translation>
    </message>
    <message>
        <source>USB %1 (%2 Mbit/s): carries up to %3 Hz</source>
        <extracomment>The USB link: %1 its speed&apos;s name, %2 its speed in Mbit/s, %3 the most reports a second it carries</extracomment>
        <translation>USB %1 (%2 Mbit/s): przenosi do %3 Hz</translation>
    </message>
    <message>
        <source>USB %1 (%2 Mbit/s), polled every %3 µs: carries up to %4 Hz</source>
        <extracomment>The USB link: %1 its speed&apos;s name, %2 its speed in Mbit/s, %3 how often the computer polls the mouse in microseconds, %4 the most reports a second it carries</extracomment>
        <translation>USB %1 (%2 Mbit/s), odpytywane co %3 µs: przenosi do %4 Hz</translation>
    </message>
    <message>
        <source>This USB port or hub carries at most %1 Hz: plug the mouse into a port on the computer itself.</source>
        <extracomment>Advice when the port, hub or cable is slower than USB high speed; %1 its most Hz</extracomment>
        <translation>Ten port lub hub USB przenosi najwyżej %1 Hz: podłącz mysz do portu w samym komputerze.</translation>
    </message>
    <message>
        <source>The computer polls the mouse only every %1 µs, at most %2 Hz: remove usbhid.mousepoll from the kernel&apos;s command line.</source>
        <extracomment>Advice when the computer polls the mouse less often than the rate set needs; %1 the interval in microseconds, %2 the most reports a second; keep &quot;usbhid.mousepoll&quot; as it is (a setting of Linux)</extracomment>
        <translation>Komputer odpytuje mysz tylko co %1 µs, najwyżej %2 Hz: usuń usbhid.mousepoll z wiersza poleceń jądra.</translation>
    </message>
    <message>
        <source>No verdict yet: keep moving the mouse.</source>
        <extracomment>Verdict before enough reports came: nothing to judge yet</extracomment>
        <translation>Brak wyniku: poruszaj dalej myszą.</translation>
    </message>
    <message>
        <source>The computer receives the rate set.</source>
        <extracomment>Verdict: the computer receives as many reports a second as the mouse is set to send</extracomment>
        <translation>Komputer odbiera ustawioną częstotliwość.</translation>
    </message>
    <message>
        <source>Reports arrive at %1 Hz, not at the %2 Hz set.</source>
        <extracomment>Verdict: reports arrive regularly at %1 Hz, fewer than the %2 Hz set</extracomment>
        <translation>Raporty przychodzą z częstotliwością %1 Hz, a nie ustawionymi %2 Hz.</translation>
    </message>
    <message>
        <source>%1 % of the reports are lost.</source>
        <extracomment>Verdict: a share of the reports never arrives; %1 is a whole number of percent</extracomment>
        <translation>Ginie %1% raportów.</translation>
    </message>
</context>
<context>
    <name>SettingsFileActions</name>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <extracomment>File dialog filters, separated by &quot;;;&quot;; keep the patterns in brackets as they are</extracomment>
        <translation>Pliki ustawień (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <extracomment>Last line of a list of problems: %1 more problems are not listed</extracomment>
        <translation>(i %1 więcej)</translation>
    </message>
    <message>
        <source>Save…</source>
        <extracomment>Button beside APPLY: saves the settings shown to a file (not to the mouse)</extracomment>
        <translation>Zapisz…</translation>
    </message>
    <message>
        <source>Load…</source>
        <extracomment>Button beside APPLY: loads settings from a file into the window; APPLY writes them</extracomment>
        <translation>Wczytaj…</translation>
    </message>
    <message>
        <source>Save the settings shown to a file</source>
        <extracomment>Tip of the Save… button</extracomment>
        <translation>Zapisz pokazane ustawienia do pliku</translation>
    </message>
    <message>
        <source>Load settings from a file; APPLY writes them to the mouse</source>
        <extracomment>Tip of the Load… button</extracomment>
        <translation>Wczytaj ustawienia z pliku; ZASTOSUJ zapisuje je w myszy</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <extracomment>Title of the file dialog that chooses where to save the settings</extracomment>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <extracomment>Title of the file dialog that chooses a settings file to load</extracomment>
        <translation>Wczytaj ustawienia</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Nie udało się zapisać ustawień do %1:
%2</translation>
    </message>
    <message>
        <source>%1 was not loaded; nothing changed.%2</source>
        <extracomment>%1 is the file&apos;s name; %2 is the list of problems, each on a line of its own</extracomment>
        <translation>Nie wczytano %1; nic się nie zmieniło.%2</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <extracomment>Why a settings file was not loaded; %1 is the system&apos;s reason</extracomment>
        <translation>nie można otworzyć: %1</translation>
    </message>
    <message>
        <source>is a directory, not a settings file</source>
        <extracomment>Why a dropped or chosen path was not loaded: it is a folder</extracomment>
        <translation>to folder, a nie plik ustawień</translation>
    </message>
    <message>
        <source>not a regular file (a pipe, a terminal or a device): not a settings file</source>
        <extracomment>Why a path was not loaded: it names a pipe, a terminal or a device, which the tool refuses before reading</extracomment>
        <translation>to nie zwykły plik (potok, terminal lub urządzenie): to nie plik ustawień</translation>
    </message>
</context>
</TS>
