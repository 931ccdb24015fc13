<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CMouseSet</name>
    <message>
        <source>MOUSE</source>
        <translation>SOURIS</translation>
    </message>
    <message>
        <source>CPI</source>
        <translation>CPI</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MÉDIAS</translation>
    </message>
</context>
<context>
    <name>CUpdaterDlg</name>
    <message>
        <source>No access to the mouse.
It is plugged in, but this user may not open %1.</source>
        <translation>Pas d’accès à la souris.
Elle est branchée, mais cet utilisateur ne peut pas ouvrir %1.</translation>
    </message>
    <message>
        <source>The udev rule that grants access is installed
(%1):
unplug the mouse and plug it in again.</source>
        <translation>La règle udev qui donne l’accès est installée
(%1)&#xa0;:
débranchez la souris et rebranchez-la.</translation>
    </message>
    <message>
        <source>Install the udev rule that grants access, then unplug
the mouse and plug it in again:
    sudo cp %1 /etc/udev/rules.d/</source>
        <translation>Installez la règle udev qui donne l’accès, puis débranchez
la souris et rebranchez-la&#xa0;:
    sudo cp %1 /etc/udev/rules.d/</translation>
    </message>
    <message>
        <source>Copy the udev rule %1 that comes with
the tool into /etc/udev/rules.d/, then unplug the mouse
and plug it in again.</source>
        <translation>Copiez la règle udev %1 fournie avec
l’outil dans /etc/udev/rules.d/, puis débranchez la souris
et rebranchez-la.</translation>
    </message>
    <message>
        <source>The rule grants access to the user logged in at this computer.</source>
        <translation>La règle donne l’accès à l’utilisateur connecté sur cet ordinateur.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>Échec de RegisterDeviceNotification&#xa0;!</translation>
    </message>
    <message>
        <source>No access to the mouse: this user may not open %1.
Hold the pointer over the window for how to grant it.</source>
        <translation>Pas d’accès à la souris&#xa0;: cet utilisateur ne peut pas ouvrir %1.
Laissez le pointeur sur la fenêtre pour savoir comment le donner.</translation>
    </message>
</context>
<context>
    <name>DemoControl</name>
    <message>
        <source>Virtual mouse</source>
        <translation>Souris virtuelle</translation>
    </message>
    <message>
        <source>Unplug</source>
        <translation>Débrancher</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>Brancher</translation>
    </message>
    <message>
        <source>USB:</source>
        <translation>USB&#xa0;:</translation>
    </message>
    <message>
        <source>Busy replies</source>
        <translation>Réponses «&#xa0;occupé&#xa0;»</translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Répondre occupé</translation>
    </message>
    <message>
        <source>Next replies:</source>
        <translation>Prochaines réponses&#xa0;:</translation>
    </message>
    <message>
        <source>Next reply status</source>
        <translation>État de la prochaine réponse</translation>
    </message>
    <message>
        <source>Queue status</source>
        <translation>Mettre l’état en file</translation>
    </message>
    <message>
        <source>Next reply status:</source>
        <translation>État de la prochaine réponse&#xa0;:</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>stall (retried)</source>
        <translation>blocage (réessayé)</translation>
    </message>
    <message>
        <source>time-out (retried)</source>
        <translation>délai dépassé (réessayé)</translation>
    </message>
    <message>
        <source>gone (not retried)</source>
        <translation>disparue (non réessayé)</translation>
    </message>
    <message>
        <source>Fail next send</source>
        <translation>Faire échouer le prochain envoi</translation>
    </message>
    <message>
        <source>Fail next read</source>
        <translation>Faire échouer la prochaine lecture</translation>
    </message>
    <message>
        <source>Failures:</source>
        <translation>Échecs&#xa0;:</translation>
    </message>
    <message>
        <source>Polling rate notice</source>
        <translation>Avis de taux de rapport</translation>
    </message>
    <message>
        <source>Send notice</source>
        <translation>Envoyer l’avis</translation>
    </message>
    <message>
        <source>Polling rate:</source>
        <translation>Taux de rapport&#xa0;:</translation>
    </message>
    <message>
        <source>Stored block (bytes 0-111):</source>
        <translation>Bloc enregistré (octets 0–111)&#xa0;:</translation>
    </message>
    <message>
        <source>Stored block</source>
        <translation>Bloc enregistré</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Basic Settings</source>
        <translation>Réglages de base</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Réglages avancés</translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <translation>Attribution des boutons</translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 255.</source>
        <translation>Saisissez un entier entre 0 et 255.</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Saisissez un entier positif.</translation>
    </message>
    <message>
        <source>LEFT CLICK</source>
        <translation>CLIC GAUCHE</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>CLIC DROIT</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <translation>CLIC MILIEU</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <translation>SUIVANT</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>PRÉCÉDENT</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <translation>DÉFILER HAUT</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <translation>DÉFILER BAS</translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <translation>LECTURE/PAUSE</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>PISTE SUIVANTE</translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <translation>PISTE PRÉCÉDENTE</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>SOURDINE</translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <translation>VOLUME +</translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <translation>VOLUME −</translation>
    </message>
    <message>
        <source>BROWSER</source>
        <translation>NAVIGATEUR</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <translation>EXPLORATEUR</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <translation>TOUCHE DU CLAVIER</translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <translation>BOUCLE CPI</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <translation>CPI FIXE</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>DÉSACTIVER</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Bouton du milieu</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <translation>Bouton avant</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>Bouton arrière</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Molette haut</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Molette bas</translation>
    </message>
    <message>
        <source>Left Button</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Pages de réglages</translation>
    </message>
    <message>
        <source>Quillex Brevin 8k Cinderlake Limited Edition Configuration Tool</source>
        <translation>Outil de configuration Quillex Brevin 8k Cinderlake Limited Edition</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>Firmware&#xa0;:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>Logiciel&#xa0;:</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Réglages d’usine</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APPLIQUER</translation>
    </message>
    <message>
        <source>CPI Levels：</source>
        <translation>Niveaux CPI&#xa0;:</translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <translation>Niveaux CPI</translation>
    </message>
    <message>
        <source>CPI 1</source>
        <translation>CPI 1</translation>
    </message>
    <message>
        <source>CPI 1 X value</source>
        <translation>CPI 1, valeur X</translation>
    </message>
    <message>
        <source>CPI 2</source>
        <translation>CPI 2</translation>
    </message>
    <message>
        <source>CPI 2 X value</source>
        <translation>CPI 2, valeur X</translation>
    </message>
    <message>
        <source>CPI 3</source>
        <translation>CPI 3</translation>
    </message>
    <message>
        <source>CPI 3 X value</source>
        <translation>CPI 3, valeur X</translation>
    </message>
    <message>
        <source>CPI 4</source>
        <translation>CPI 4</translation>
    </message>
    <message>
        <source>CPI 4 X value</source>
        <translation>CPI 4, valeur X</translation>
    </message>
    <message>
        <source>CPI 1 X slider</source>
        <translation>CPI 1, curseur X</translation>
    </message>
    <message>
        <source>CPI 2 X slider</source>
        <translation>CPI 2, curseur X</translation>
    </message>
    <message>
        <source>CPI 3 X slider</source>
        <translation>CPI 3, curseur X</translation>
    </message>
    <message>
        <source>CPI 4 X slider</source>
        <translation>CPI 4, curseur X</translation>
    </message>
    <message>
        <source>Apply CPI settings</source>
        <translation>Appliquer les réglages CPI</translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <translation>Réglages X/Y</translation>
    </message>
    <message>
        <source>LOD</source>
        <translation>LOD</translation>
    </message>
    <message>
        <source>LOD:</source>
        <translation>LOD&#xa0;:</translation>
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
        <translation>X&#xa0;:</translation>
    </message>
    <message>
        <source>CPI 1 Y value</source>
        <translation>CPI 1, valeur Y</translation>
    </message>
    <message>
        <source>CPI 1 Y slider</source>
        <translation>CPI 1, curseur Y</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y&#xa0;:</translation>
    </message>
    <message>
        <source>CPI 2 Y slider</source>
        <translation>CPI 2, curseur Y</translation>
    </message>
    <message>
        <source>CPI 2 Y value</source>
        <translation>CPI 2, valeur Y</translation>
    </message>
    <message>
        <source>CPI 3 Y slider</source>
        <translation>CPI 3, curseur Y</translation>
    </message>
    <message>
        <source>CPI 3 Y value</source>
        <translation>CPI 3, valeur Y</translation>
    </message>
    <message>
        <source>CPI 4 Y slider</source>
        <translation>CPI 4, curseur Y</translation>
    </message>
    <message>
        <source>CPI 4 Y value</source>
        <translation>CPI 4, valeur Y</translation>
    </message>
    <message>
        <source>Surface Calibration</source>
        <translation>Calibrage de surface</translation>
    </message>
    <message>
        <source>CPI 1 colour</source>
        <translation>CPI 1, couleur</translation>
    </message>
    <message>
        <source>CPI 2 colour</source>
        <translation>CPI 2, couleur</translation>
    </message>
    <message>
        <source>CPI 3 colour</source>
        <translation>CPI 3, couleur</translation>
    </message>
    <message>
        <source>CPI 4 colour</source>
        <translation>CPI 4, couleur</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DÉSACTIVÉ</translation>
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
        <translation>Taux de rapport</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter value</source>
        <translation>Filtre multiclic bouton gauche, valeur</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <translation>Filtre multiclic bouton gauche</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter value</source>
        <translation>Filtre multiclic bouton droit, valeur</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <translation>Filtre multiclic bouton droit</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter value</source>
        <translation>Filtre multiclic bouton du milieu, valeur</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <translation>Filtre multiclic bouton du milieu</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter value</source>
        <translation>Filtre multiclic bouton avant, valeur</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <translation>Filtre multiclic bouton avant</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter value</source>
        <translation>Filtre multiclic bouton arrière, valeur</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <translation>Filtre multiclic bouton arrière</translation>
    </message>
    <message>
        <source>SPDT:</source>
        <translation>SPDT&#xa0;:</translation>
    </message>
    <message>
        <source>Left Button SPDT</source>
        <translation>SPDT bouton gauche</translation>
    </message>
    <message>
        <source>Right Button SPDT</source>
        <translation>SPDT bouton droit</translation>
    </message>
    <message>
        <source>Slamclick Filter</source>
        <translation>Filtre Slamclick</translation>
    </message>
    <message>
        <source>Glass Mode</source>
        <translation>Mode verre</translation>
    </message>
    <message>
        <source>Left-handed Mode</source>
        <translation>Mode gaucher</translation>
    </message>
    <message>
        <source>X value</source>
        <translation>Valeur X</translation>
    </message>
    <message>
        <source>X slider</source>
        <translation>Curseur X</translation>
    </message>
    <message>
        <source>Y value</source>
        <translation>Valeur Y</translation>
    </message>
    <message>
        <source>Y slider</source>
        <translation>Curseur Y</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter a key:</source>
        <translation>Touche&#xa0;:</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation>MAJ</translation>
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
        <translation>CPI&#xa0;: %1</translation>
    </message>
    <message>
        <source>X: %1, Y: %2</source>
        <extracomment>A button&apos;s action: a fixed CPI, %1 on the X axis and %2 on the Y axis</extracomment>
        <translation>X&#xa0;: %1, Y&#xa0;: %2</translation>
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
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Bouton du milieu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Verr. Maj</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Up Arrow </source>
        <translation>Flèche haut </translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Impr. écran</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Left Window</source>
        <translation>Windows gauche</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>Windows droite</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Verr. Num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Arrêt défil</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Maj gauche</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Maj droite</translation>
    </message>
    <message>
        <source>Left Control</source>
        <translation>Ctrl gauche</translation>
    </message>
    <message>
        <source>Right Control</source>
        <translation>Ctrl droite</translation>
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
        <translation>Navigateur précédent</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Navigateur suivant</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Navigateur actualiser</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume −</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation>Volume + </translation>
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
        <translation>Maj+</translation>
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
        <translation>Muet</translation>
    </message>
</context>
<context>
    <name>SettingsFileActions</name>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>Fichiers de réglages (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <translation>(%1 de plus)</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Charger…</translation>
    </message>
    <message>
        <source>Save the settings shown to a file</source>
        <translation>Enregistrer les réglages affichés dans un fichier</translation>
    </message>
    <message>
        <source>Load settings from a file; APPLY writes them to the mouse</source>
        <translation>Charger des réglages depuis un fichier&#xa0;; APPLIQUER les écrit dans la souris</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Charger des réglages</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Impossible d’enregistrer les réglages dans %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>%1 was not loaded; nothing changed.%2</source>
        <translation>%1 n’a pas été chargé&#xa0;; rien n’a changé.%2</translation>
    </message>
</context>
</TS>
