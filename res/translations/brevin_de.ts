<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CMouseSet</name>
    <message>
        <source>MOUSE</source>
        <translation>MAUS</translation>
    </message>
    <message>
        <source>CPI</source>
        <translation>CPI</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIEN</translation>
    </message>
</context>
<context>
    <name>CUpdaterDlg</name>
    <message>
        <source>No access to the mouse.
It is plugged in, but this user may not open %1.</source>
        <translation>Kein Zugriff auf die Maus.
Sie ist angeschlossen, aber dieser Benutzer darf %1 nicht öffnen.</translation>
    </message>
    <message>
        <source>The udev rule that grants access is installed
(%1):
unplug the mouse and plug it in again.</source>
        <translation>Die udev-Regel, die den Zugriff erlaubt, ist installiert
(%1):
Ziehen Sie die Maus ab und stecken Sie sie wieder ein.</translation>
    </message>
    <message>
        <source>Install the udev rule that grants access, then unplug
the mouse and plug it in again:
    sudo cp %1 /etc/udev/rules.d/</source>
        <translation>Installieren Sie die udev-Regel, die den Zugriff erlaubt,
ziehen Sie dann die Maus ab und stecken Sie sie wieder ein:
    sudo cp %1 /etc/udev/rules.d/</translation>
    </message>
    <message>
        <source>Copy the udev rule %1 that comes with
the tool into /etc/udev/rules.d/, then unplug the mouse
and plug it in again.</source>
        <translation>Kopieren Sie die mitgelieferte udev-Regel %1
nach /etc/udev/rules.d/, ziehen Sie dann die Maus ab
und stecken Sie sie wieder ein.</translation>
    </message>
    <message>
        <source>The rule grants access to the user logged in at this computer.</source>
        <translation>Die Regel erlaubt den Zugriff dem an diesem Computer angemeldeten Benutzer.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>RegisterDeviceNotification fehlgeschlagen!</translation>
    </message>
    <message>
        <source>No access to the mouse: this user may not open %1.
Hold the pointer over the window for how to grant it.</source>
        <translation>Kein Zugriff auf die Maus: Dieser Benutzer darf %1 nicht öffnen.
Zeigen Sie auf das Fenster, um zu sehen, wie Sie ihn erlauben.</translation>
    </message>
</context>
<context>
    <name>DemoControl</name>
    <message>
        <source>Virtual mouse</source>
        <translation>Virtuelle Maus</translation>
    </message>
    <message>
        <source>Unplug</source>
        <translation>Abziehen</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>Anstecken</translation>
    </message>
    <message>
        <source>USB:</source>
        <translation>USB:</translation>
    </message>
    <message>
        <source>Busy replies</source>
        <translation>Antworten „beschäftigt“</translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Beschäftigt antworten</translation>
    </message>
    <message>
        <source>Next replies:</source>
        <translation>Nächste Antworten:</translation>
    </message>
    <message>
        <source>Next reply status</source>
        <translation>Status der nächsten Antwort</translation>
    </message>
    <message>
        <source>Queue status</source>
        <translation>Status vormerken</translation>
    </message>
    <message>
        <source>Next reply status:</source>
        <translation>Status der nächsten Antwort:</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>stall (retried)</source>
        <translation>Stall (wird wiederholt)</translation>
    </message>
    <message>
        <source>time-out (retried)</source>
        <translation>Zeitüberschreitung (wird wiederholt)</translation>
    </message>
    <message>
        <source>gone (not retried)</source>
        <translation>getrennt (keine Wiederholung)</translation>
    </message>
    <message>
        <source>Fail next send</source>
        <translation>Nächstes Senden scheitern lassen</translation>
    </message>
    <message>
        <source>Fail next read</source>
        <translation>Nächstes Lesen scheitern lassen</translation>
    </message>
    <message>
        <source>Failures:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Polling rate notice</source>
        <translation>Meldung der Abfragerate</translation>
    </message>
    <message>
        <source>Send notice</source>
        <translation>Meldung senden</translation>
    </message>
    <message>
        <source>Polling rate:</source>
        <translation>Abfragerate:</translation>
    </message>
    <message>
        <source>Stored block (bytes 0-111):</source>
        <translation>Gespeicherter Block (Bytes 0–111):</translation>
    </message>
    <message>
        <source>Stored block</source>
        <translation>Gespeicherter Block</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Basic Settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 255.</source>
        <translation>Geben Sie eine ganze Zahl zwischen 0 und 255 ein.</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Geben Sie eine positive ganze Zahl ein.</translation>
    </message>
    <message>
        <source>LEFT CLICK</source>
        <translation>LINKSKLICK</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>RECHTSKLICK</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <translation>MITTELKLICK</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <translation>VORWÄRTS</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <translation>NACH OBEN SCROLLEN</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <translation>NACH UNTEN SCROLLEN</translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <translation>WIEDERGABE/PAUSE</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>NÄCHSTER TITEL</translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <translation>VORHERIGER TITEL</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>STUMM</translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <translation>LAUTER</translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <translation>LEISER</translation>
    </message>
    <message>
        <source>BROWSER</source>
        <translation>BROWSER</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <translation>DATEIMANAGER</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <translation>TASTATURTASTE</translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <translation>CPI-SCHLEIFE</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <translation>FESTE CPI</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>DEAKTIVIEREN</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Rechte Taste</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Mittlere Taste</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <translation>Vorwärtstaste</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>Zurücktaste</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Rad nach oben</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rad nach unten</translation>
    </message>
    <message>
        <source>Left Button</source>
        <translation>Linke Taste</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Einstellungsseiten</translation>
    </message>
    <message>
        <source>Quillex Brevin 8k Cinderlake Limited Edition Configuration Tool</source>
        <translation>Quillex Brevin 8k Cinderlake Limited Edition Konfigurationswerkzeug</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>Software-Version:</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ANWENDEN</translation>
    </message>
    <message>
        <source>CPI Levels：</source>
        <translation>CPI-Stufen:</translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <translation>CPI-Stufen</translation>
    </message>
    <message>
        <source>CPI 1</source>
        <translation>CPI 1</translation>
    </message>
    <message>
        <source>CPI 1 X value</source>
        <translation>CPI 1 X-Wert</translation>
    </message>
    <message>
        <source>CPI 2</source>
        <translation>CPI 2</translation>
    </message>
    <message>
        <source>CPI 2 X value</source>
        <translation>CPI 2 X-Wert</translation>
    </message>
    <message>
        <source>CPI 3</source>
        <translation>CPI 3</translation>
    </message>
    <message>
        <source>CPI 3 X value</source>
        <translation>CPI 3 X-Wert</translation>
    </message>
    <message>
        <source>CPI 4</source>
        <translation>CPI 4</translation>
    </message>
    <message>
        <source>CPI 4 X value</source>
        <translation>CPI 4 X-Wert</translation>
    </message>
    <message>
        <source>CPI 1 X slider</source>
        <translation>CPI 1 X-Regler</translation>
    </message>
    <message>
        <source>CPI 2 X slider</source>
        <translation>CPI 2 X-Regler</translation>
    </message>
    <message>
        <source>CPI 3 X slider</source>
        <translation>CPI 3 X-Regler</translation>
    </message>
    <message>
        <source>CPI 4 X slider</source>
        <translation>CPI 4 X-Regler</translation>
    </message>
    <message>
        <source>Apply CPI settings</source>
        <translation>CPI-Einstellungen übernehmen</translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <translation>X/Y getrennt</translation>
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
        <translation>CPI 1 Y-Wert</translation>
    </message>
    <message>
        <source>CPI 1 Y slider</source>
        <translation>CPI 1 Y-Regler</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>CPI 2 Y slider</source>
        <translation>CPI 2 Y-Regler</translation>
    </message>
    <message>
        <source>CPI 2 Y value</source>
        <translation>CPI 2 Y-Wert</translation>
    </message>
    <message>
        <source>CPI 3 Y slider</source>
        <translation>CPI 3 Y-Regler</translation>
    </message>
    <message>
        <source>CPI 3 Y value</source>
        <translation>CPI 3 Y-Wert</translation>
    </message>
    <message>
        <source>CPI 4 Y slider</source>
        <translation>CPI 4 Y-Regler</translation>
    </message>
    <message>
        <source>CPI 4 Y value</source>
        <translation>CPI 4 Y-Wert</translation>
    </message>
    <message>
        <source>Surface Calibration</source>
        <translation>Oberflächenkalibrierung</translation>
    </message>
    <message>
        <source>CPI 1 colour</source>
        <translation>CPI 1 Farbe</translation>
    </message>
    <message>
        <source>CPI 2 colour</source>
        <translation>CPI 2 Farbe</translation>
    </message>
    <message>
        <source>CPI 3 colour</source>
        <translation>CPI 3 Farbe</translation>
    </message>
    <message>
        <source>CPI 4 colour</source>
        <translation>CPI 4 Farbe</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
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
        <translation>Abfragerate</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter value</source>
        <translation>Mehrfachklick-Filter linke Taste, Wert</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <translation>Mehrfachklick-Filter linke Taste</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter value</source>
        <translation>Mehrfachklick-Filter rechte Taste, Wert</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <translation>Mehrfachklick-Filter rechte Taste</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter value</source>
        <translation>Mehrfachklick-Filter mittlere Taste, Wert</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <translation>Mehrfachklick-Filter mittlere Taste</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter value</source>
        <translation>Mehrfachklick-Filter Vorwärtstaste, Wert</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <translation>Mehrfachklick-Filter Vorwärtstaste</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter value</source>
        <translation>Mehrfachklick-Filter Zurücktaste, Wert</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <translation>Mehrfachklick-Filter Zurücktaste</translation>
    </message>
    <message>
        <source>SPDT:</source>
        <translation>SPDT:</translation>
    </message>
    <message>
        <source>Left Button SPDT</source>
        <translation>SPDT linke Taste</translation>
    </message>
    <message>
        <source>Right Button SPDT</source>
        <translation>SPDT rechte Taste</translation>
    </message>
    <message>
        <source>Slamclick Filter</source>
        <translation>Slamclick-Filter</translation>
    </message>
    <message>
        <source>Glass Mode</source>
        <translation>Glasmodus</translation>
    </message>
    <message>
        <source>Left-handed Mode</source>
        <translation>Linkshändermodus</translation>
    </message>
    <message>
        <source>X value</source>
        <translation>X-Wert</translation>
    </message>
    <message>
        <source>X slider</source>
        <translation>X-Regler</translation>
    </message>
    <message>
        <source>Y value</source>
        <translation>Y-Wert</translation>
    </message>
    <message>
        <source>Y slider</source>
        <translation>Y-Regler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter a key:</source>
        <translation>Taste:</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation>SHIFT</translation>
    </message>
    <message>
        <source>CTRL</source>
        <translation>STRG</translation>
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
        <translation>Linke Taste</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Rechte Taste</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Mittlere Taste</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>Up Arrow </source>
        <translation>Pfeil oben </translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Pfeil unten</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Left Window</source>
        <translation>Windows links</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>Windows rechts</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Shift links</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Shift rechts</translation>
    </message>
    <message>
        <source>Left Control</source>
        <translation>Strg links</translation>
    </message>
    <message>
        <source>Right Control</source>
        <translation>Strg rechts</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Browser zurück</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Browser vorwärts</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Browser aktualisieren</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation>Lauter </translation>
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
        <translation>Strg+</translation>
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
        <translation>Stumm</translation>
    </message>
</context>
<context>
    <name>SettingsFileActions</name>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>Einstellungsdateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <translation>(%1 weitere)</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Save the settings shown to a file</source>
        <translation>Die angezeigten Einstellungen in einer Datei speichern</translation>
    </message>
    <message>
        <source>Load settings from a file; APPLY writes them to the mouse</source>
        <translation>Einstellungen aus einer Datei laden; ANWENDEN schreibt sie in die Maus</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Einstellungen laden</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>%1 was not loaded; nothing changed.%2</source>
        <translation>%1 wurde nicht geladen; nichts wurde geändert.%2</translation>
    </message>
</context>
</TS>
