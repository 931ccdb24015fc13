<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CMouseSet</name>
    <message>
        <source>MOUSE</source>
        <translation>MOUSE</translation>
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
        <translation>Nessun accesso al mouse.
È collegato, ma questo utente non può aprire %1.</translation>
    </message>
    <message>
        <source>The udev rule that grants access is installed
(%1):
unplug the mouse and plug it in again.</source>
        <translation>La regola udev che concede l’accesso è installata
(%1):
scollega il mouse e ricollegalo.</translation>
    </message>
    <message>
        <source>Install the udev rule that grants access, then unplug
the mouse and plug it in again:
    sudo cp %1 /etc/udev/rules.d/</source>
        <translation>Installa la regola udev che concede l’accesso, poi scollega
il mouse e ricollegalo:
    sudo cp %1 /etc/udev/rules.d/</translation>
    </message>
    <message>
        <source>Copy the udev rule %1 that comes with
the tool into /etc/udev/rules.d/, then unplug the mouse
and plug it in again.</source>
        <translation>Copia la regola udev %1 fornita con
lo strumento in /etc/udev/rules.d/, poi scollega il mouse
e ricollegalo.</translation>
    </message>
    <message>
        <source>The rule grants access to the user logged in at this computer.</source>
        <translation>La regola concede l’accesso all’utente connesso a questo computer.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>RegisterDeviceNotification non riuscita!</translation>
    </message>
    <message>
        <source>No access to the mouse: this user may not open %1.
Hold the pointer over the window for how to grant it.</source>
        <translation>Nessun accesso al mouse: questo utente non può aprire %1.
Tieni il puntatore sulla finestra per sapere come concederlo.</translation>
    </message>
</context>
<context>
    <name>DemoControl</name>
    <message>
        <source>Virtual mouse</source>
        <translation>Mouse virtuale</translation>
    </message>
    <message>
        <source>Unplug</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>USB:</source>
        <translation>USB:</translation>
    </message>
    <message>
        <source>Busy replies</source>
        <translation>Risposte «occupato»</translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Rispondi occupato</translation>
    </message>
    <message>
        <source>Next replies:</source>
        <translation>Prossime risposte:</translation>
    </message>
    <message>
        <source>Next reply status</source>
        <translation>Stato della prossima risposta</translation>
    </message>
    <message>
        <source>Queue status</source>
        <translation>Accoda stato</translation>
    </message>
    <message>
        <source>Next reply status:</source>
        <translation>Stato della prossima risposta:</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>stall (retried)</source>
        <translation>stallo (ritentato)</translation>
    </message>
    <message>
        <source>time-out (retried)</source>
        <translation>timeout (ritentato)</translation>
    </message>
    <message>
        <source>gone (not retried)</source>
        <translation>scollegato (non ritentato)</translation>
    </message>
    <message>
        <source>Fail next send</source>
        <translation>Fai fallire il prossimo invio</translation>
    </message>
    <message>
        <source>Fail next read</source>
        <translation>Fai fallire la prossima lettura</translation>
    </message>
    <message>
        <source>Failures:</source>
        <translation>Errori:</translation>
    </message>
    <message>
        <source>Polling rate notice</source>
        <translation>Avviso di polling rate</translation>
    </message>
    <message>
        <source>Send notice</source>
        <translation>Invia avviso</translation>
    </message>
    <message>
        <source>Polling rate:</source>
        <translation>Polling rate:</translation>
    </message>
    <message>
        <source>Stored block (bytes 0-111):</source>
        <translation>Blocco salvato (byte 0–111):</translation>
    </message>
    <message>
        <source>Stored block</source>
        <translation>Blocco salvato</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Basic Settings</source>
        <translation>Impostazioni di base</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <translation>Assegnazione tasti</translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 255.</source>
        <translation>Inserisci un numero intero tra 0 e 255.</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Inserisci un numero intero positivo.</translation>
    </message>
    <message>
        <source>LEFT CLICK</source>
        <translation>CLIC SINISTRO</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>CLIC DESTRO</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <translation>CLIC CENTRALE</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <translation>AVANTI</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>INDIETRO</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <translation>SCORRI SU</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <translation>SCORRI GIÙ</translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <translation>RIPRODUCI/PAUSA</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>BRANO SUCCESSIVO</translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <translation>BRANO PRECEDENTE</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>MUTO</translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <translation>VOLUME SU</translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <translation>VOLUME GIÙ</translation>
    </message>
    <message>
        <source>BROWSER</source>
        <translation>BROWSER</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <translation>ESPLORA FILE</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <translation>TASTO DELLA TASTIERA</translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <translation>CICLO CPI</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <translation>CPI FISSO</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>DISATTIVA</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Tasto destro</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Tasto centrale</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <translation>Tasto avanti</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>Tasto indietro</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Rotella su</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rotella giù</translation>
    </message>
    <message>
        <source>Left Button</source>
        <translation>Tasto sinistro</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Pagine delle impostazioni</translation>
    </message>
    <message>
        <source>Quillex Brevin 8k Cinderlake Limited Edition Configuration Tool</source>
        <translation>Strumento di configurazione Quillex Brevin 8k Cinderlake Limited Edition</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>Versione software:</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APPLICA</translation>
    </message>
    <message>
        <source>CPI Levels：</source>
        <translation>Livelli CPI:</translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <translation>Livelli CPI</translation>
    </message>
    <message>
        <source>CPI 1</source>
        <translation>CPI 1</translation>
    </message>
    <message>
        <source>CPI 1 X value</source>
        <translation>CPI 1, valore X</translation>
    </message>
    <message>
        <source>CPI 2</source>
        <translation>CPI 2</translation>
    </message>
    <message>
        <source>CPI 2 X value</source>
        <translation>CPI 2, valore X</translation>
    </message>
    <message>
        <source>CPI 3</source>
        <translation>CPI 3</translation>
    </message>
    <message>
        <source>CPI 3 X value</source>
        <translation>CPI 3, valore X</translation>
    </message>
    <message>
        <source>CPI 4</source>
        <translation>CPI 4</translation>
    </message>
    <message>
        <source>CPI 4 X value</source>
        <translation>CPI 4, valore X</translation>
    </message>
    <message>
        <source>CPI 1 X slider</source>
        <translation>CPI 1, cursore X</translation>
    </message>
    <message>
        <source>CPI 2 X slider</source>
        <translation>CPI 2, cursore X</translation>
    </message>
    <message>
        <source>CPI 3 X slider</source>
        <translation>CPI 3, cursore X</translation>
    </message>
    <message>
        <source>CPI 4 X slider</source>
        <translation>CPI 4, cursore X</translation>
    </message>
    <message>
        <source>Apply CPI settings</source>
        <translation>Applica impostazioni CPI</translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <translation>X/Y separati</translation>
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
        <translation>CPI 1, valore Y</translation>
    </message>
    <message>
        <source>CPI 1 Y slider</source>
        <translation>CPI 1, cursore Y</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>CPI 2 Y slider</source>
        <translation>CPI 2, cursore Y</translation>
    </message>
    <message>
        <source>CPI 2 Y value</source>
        <translation>CPI 2, valore Y</translation>
    </message>
    <message>
        <source>CPI 3 Y slider</source>
        <translation>CPI 3, cursore Y</translation>
    </message>
    <message>
        <source>CPI 3 Y value</source>
        <translation>CPI 3, valore Y</translation>
    </message>
    <message>
        <source>CPI 4 Y slider</source>
        <translation>CPI 4, cursore Y</translation>
    </message>
    <message>
        <source>CPI 4 Y value</source>
        <translation>CPI 4, valore Y</translation>
    </message>
    <message>
        <source>Surface Calibration</source>
        <translation>Calibrazione superficie</translation>
    </message>
    <message>
        <source>CPI 1 colour</source>
        <translation>CPI 1, colore</translation>
    </message>
    <message>
        <source>CPI 2 colour</source>
        <translation>CPI 2, colore</translation>
    </message>
    <message>
        <source>CPI 3 colour</source>
        <translation>CPI 3, colore</translation>
    </message>
    <message>
        <source>CPI 4 colour</source>
        <translation>CPI 4, colore</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DISATTIVO</translation>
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
        <translation>Filtro multiclic tasto sinistro, valore</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <translation>Filtro multiclic tasto sinistro</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter value</source>
        <translation>Filtro multiclic tasto destro, valore</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <translation>Filtro multiclic tasto destro</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter value</source>
        <translation>Filtro multiclic tasto centrale, valore</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <translation>Filtro multiclic tasto centrale</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter value</source>
        <translation>Filtro multiclic tasto avanti, valore</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <translation>Filtro multiclic tasto avanti</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter value</source>
        <translation>Filtro multiclic tasto indietro, valore</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <translation>Filtro multiclic tasto indietro</translation>
    </message>
    <message>
        <source>SPDT:</source>
        <translation>SPDT:</translation>
    </message>
    <message>
        <source>Left Button SPDT</source>
        <translation>SPDT tasto sinistro</translation>
    </message>
    <message>
        <source>Right Button SPDT</source>
        <translation>SPDT tasto destro</translation>
    </message>
    <message>
        <source>Slamclick Filter</source>
        <translation>Filtro Slamclick</translation>
    </message>
    <message>
        <source>Glass Mode</source>
        <translation>Modalità vetro</translation>
    </message>
    <message>
        <source>Left-handed Mode</source>
        <translation>Modalità mancino</translation>
    </message>
    <message>
        <source>X value</source>
        <translation>Valore X</translation>
    </message>
    <message>
        <source>X slider</source>
        <translation>Cursore X</translation>
    </message>
    <message>
        <source>Y value</source>
        <translation>Valore Y</translation>
    </message>
    <message>
        <source>Y slider</source>
        <translation>Cursore Y</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter a key:</source>
        <translation>Tasto:</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation>MAIUSC</translation>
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
        <translation>Tasto sinistro</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Tasto destro</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Tasto centrale</translation>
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
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloc Maiusc</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pag su</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pag giù</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Freccia sinistra</translation>
    </message>
    <message>
        <source>Up Arrow </source>
        <translation>Freccia su </translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Freccia destra</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Freccia giù</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Left Window</source>
        <translation>Windows sinistro</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>Windows destro</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Menu contestuale</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Bloc Num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Bloc Scorr</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Maiusc sinistro</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Maiusc destro</translation>
    </message>
    <message>
        <source>Left Control</source>
        <translation>Ctrl sinistro</translation>
    </message>
    <message>
        <source>Right Control</source>
        <translation>Ctrl destro</translation>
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
        <translation>Browser indietro</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Browser avanti</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Browser aggiorna</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume giù</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation>Volume su </translation>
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
        <translation>Maiusc+</translation>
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
        <translation>Muto</translation>
    </message>
</context>
<context>
    <name>SettingsFileActions</name>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>File delle impostazioni (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <translation>(altri %1)</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Carica…</translation>
    </message>
    <message>
        <source>Save the settings shown to a file</source>
        <translation>Salva in un file le impostazioni mostrate</translation>
    </message>
    <message>
        <source>Load settings from a file; APPLY writes them to the mouse</source>
        <translation>Carica le impostazioni da un file; APPLICA le scrive nel mouse</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Carica impostazioni</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Impossibile salvare le impostazioni in %1:
%2</translation>
    </message>
    <message>
        <source>%1 was not loaded; nothing changed.%2</source>
        <translation>%1 non è stato caricato; non è cambiato nulla.%2</translation>
    </message>
</context>
</TS>
