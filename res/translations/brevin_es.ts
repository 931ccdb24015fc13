<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CMouseSet</name>
    <message>
        <source>MOUSE</source>
        <translation>RATÓN</translation>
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
        <translation>Sin acceso al ratón.
Está conectado, pero este usuario no puede abrir %1.</translation>
    </message>
    <message>
        <source>The udev rule that grants access is installed
(%1):
unplug the mouse and plug it in again.</source>
        <translation>La regla udev que da acceso está instalada
(%1):
desconecte el ratón y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>Install the udev rule that grants access, then unplug
the mouse and plug it in again:
    sudo cp %1 /etc/udev/rules.d/</source>
        <translation>Instale la regla udev que da acceso y luego desconecte
el ratón y vuelva a conectarlo:
    sudo cp %1 /etc/udev/rules.d/</translation>
    </message>
    <message>
        <source>Copy the udev rule %1 that comes with
the tool into /etc/udev/rules.d/, then unplug the mouse
and plug it in again.</source>
        <translation>Copie la regla udev %1 que acompaña a
la herramienta en /etc/udev/rules.d/ y luego desconecte
el ratón y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>The rule grants access to the user logged in at this computer.</source>
        <translation>La regla da acceso al usuario que ha iniciado sesión en este equipo.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>¡Error de RegisterDeviceNotification!</translation>
    </message>
    <message>
        <source>No access to the mouse: this user may not open %1.
Hold the pointer over the window for how to grant it.</source>
        <translation>Sin acceso al ratón: este usuario no puede abrir %1.
Deje el puntero sobre la ventana para ver cómo darlo.</translation>
    </message>
</context>
<context>
    <name>DemoControl</name>
    <message>
        <source>Virtual mouse</source>
        <translation>Ratón virtual</translation>
    </message>
    <message>
        <source>Unplug</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>USB:</source>
        <translation>USB:</translation>
    </message>
    <message>
        <source>Busy replies</source>
        <translation>Respuestas «ocupado»</translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Responder ocupado</translation>
    </message>
    <message>
        <source>Next replies:</source>
        <translation>Próximas respuestas:</translation>
    </message>
    <message>
        <source>Next reply status</source>
        <translation>Estado de la próxima respuesta</translation>
    </message>
    <message>
        <source>Queue status</source>
        <translation>Poner estado en cola</translation>
    </message>
    <message>
        <source>Next reply status:</source>
        <translation>Estado de la próxima respuesta:</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>stall (retried)</source>
        <translation>bloqueo (se reintenta)</translation>
    </message>
    <message>
        <source>time-out (retried)</source>
        <translation>tiempo agotado (se reintenta)</translation>
    </message>
    <message>
        <source>gone (not retried)</source>
        <translation>desconectado (no se reintenta)</translation>
    </message>
    <message>
        <source>Fail next send</source>
        <translation>Hacer fallar el próximo envío</translation>
    </message>
    <message>
        <source>Fail next read</source>
        <translation>Hacer fallar la próxima lectura</translation>
    </message>
    <message>
        <source>Failures:</source>
        <translation>Fallos:</translation>
    </message>
    <message>
        <source>Polling rate notice</source>
        <translation>Aviso de tasa de sondeo</translation>
    </message>
    <message>
        <source>Send notice</source>
        <translation>Enviar aviso</translation>
    </message>
    <message>
        <source>Polling rate:</source>
        <translation>Tasa de sondeo:</translation>
    </message>
    <message>
        <source>Stored block (bytes 0-111):</source>
        <translation>Bloque guardado (bytes 0–111):</translation>
    </message>
    <message>
        <source>Stored block</source>
        <translation>Bloque guardado</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Basic Settings</source>
        <translation>Ajustes básicos</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <translation>Asignación de botones</translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 255.</source>
        <translation>Introduzca un número entero entre 0 y 255.</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Introduzca un número entero positivo.</translation>
    </message>
    <message>
        <source>LEFT CLICK</source>
        <translation>CLIC IZQUIERDO</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>CLIC DERECHO</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <translation>CLIC CENTRAL</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <translation>ADELANTE</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <translation>DESPLAZAR ARRIBA</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <translation>DESPLAZAR ABAJO</translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <translation>REPRODUCIR/PAUSA</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>PISTA SIGUIENTE</translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <translation>PISTA ANTERIOR</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>SILENCIO</translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <translation>SUBIR VOLUMEN</translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <translation>BAJAR VOLUMEN</translation>
    </message>
    <message>
        <source>BROWSER</source>
        <translation>NAVEGADOR</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <translation>EXPLORADOR</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <translation>TECLA DEL TECLADO</translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <translation>CICLO DE CPI</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <translation>CPI FIJO</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>DESACTIVAR</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Botón derecho</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Botón central</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <translation>Botón adelante</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>Botón atrás</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Rueda arriba</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rueda abajo</translation>
    </message>
    <message>
        <source>Left Button</source>
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Páginas de ajustes</translation>
    </message>
    <message>
        <source>Quillex Brevin 8k Cinderlake Limited Edition Configuration Tool</source>
        <translation>Herramienta de configuración de Quillex Brevin 8k Cinderlake Limited Edition</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>Software:</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APLICAR</translation>
    </message>
    <message>
        <source>CPI Levels：</source>
        <translation>Niveles de CPI:</translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <translation>Niveles de CPI</translation>
    </message>
    <message>
        <source>CPI 1</source>
        <translation>CPI 1</translation>
    </message>
    <message>
        <source>CPI 1 X value</source>
        <translation>CPI 1, valor X</translation>
    </message>
    <message>
        <source>CPI 2</source>
        <translation>CPI 2</translation>
    </message>
    <message>
        <source>CPI 2 X value</source>
        <translation>CPI 2, valor X</translation>
    </message>
    <message>
        <source>CPI 3</source>
        <translation>CPI 3</translation>
    </message>
    <message>
        <source>CPI 3 X value</source>
        <translation>CPI 3, valor X</translation>
    </message>
    <message>
        <source>CPI 4</source>
        <translation>CPI 4</translation>
    </message>
    <message>
        <source>CPI 4 X value</source>
        <translation>CPI 4, valor X</translation>
    </message>
    <message>
        <source>CPI 1 X slider</source>
        <translation>CPI 1, control X</translation>
    </message>
    <message>
        <source>CPI 2 X slider</source>
        <translation>CPI 2, control X</translation>
    </message>
    <message>
        <source>CPI 3 X slider</source>
        <translation>CPI 3, control X</translation>
    </message>
    <message>
        <source>CPI 4 X slider</source>
        <translation>CPI 4, control X</translation>
    </message>
    <message>
        <source>Apply CPI settings</source>
        <translation>Aplicar ajustes de CPI</translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <translation>Ajustes X/Y</translation>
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
        <translation>CPI 1, valor Y</translation>
    </message>
    <message>
        <source>CPI 1 Y slider</source>
        <translation>CPI 1, control Y</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>CPI 2 Y slider</source>
        <translation>CPI 2, control Y</translation>
    </message>
    <message>
        <source>CPI 2 Y value</source>
        <translation>CPI 2, valor Y</translation>
    </message>
    <message>
        <source>CPI 3 Y slider</source>
        <translation>CPI 3, control Y</translation>
    </message>
    <message>
        <source>CPI 3 Y value</source>
        <translation>CPI 3, valor Y</translation>
    </message>
    <message>
        <source>CPI 4 Y slider</source>
        <translation>CPI 4, control Y</translation>
    </message>
    <message>
        <source>CPI 4 Y value</source>
        <translation>CPI 4, valor Y</translation>
    </message>
    <message>
        <source>Surface Calibration</source>
        <translation>Calibración de superficie</translation>
    </message>
    <message>
        <source>CPI 1 colour</source>
        <translation>CPI 1, color</translation>
    </message>
    <message>
        <source>CPI 2 colour</source>
        <translation>CPI 2, color</translation>
    </message>
    <message>
        <source>CPI 3 colour</source>
        <translation>CPI 3, color</translation>
    </message>
    <message>
        <source>CPI 4 colour</source>
        <translation>CPI 4, color</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESACTIVADO</translation>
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
        <translation>Tasa de sondeo</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter value</source>
        <translation>Filtro multiclic botón izquierdo, valor</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <translation>Filtro multiclic botón izquierdo</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter value</source>
        <translation>Filtro multiclic botón derecho, valor</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <translation>Filtro multiclic botón derecho</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter value</source>
        <translation>Filtro multiclic botón central, valor</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <translation>Filtro multiclic botón central</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter value</source>
        <translation>Filtro multiclic botón adelante, valor</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <translation>Filtro multiclic botón adelante</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter value</source>
        <translation>Filtro multiclic botón atrás, valor</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <translation>Filtro multiclic botón atrás</translation>
    </message>
    <message>
        <source>SPDT:</source>
        <translation>SPDT:</translation>
    </message>
    <message>
        <source>Left Button SPDT</source>
        <translation>SPDT botón izquierdo</translation>
    </message>
    <message>
        <source>Right Button SPDT</source>
        <translation>SPDT botón derecho</translation>
    </message>
    <message>
        <source>Slamclick Filter</source>
        <translation>Filtro Slamclick</translation>
    </message>
    <message>
        <source>Glass Mode</source>
        <translation>Modo vidrio</translation>
    </message>
    <message>
        <source>Left-handed Mode</source>
        <translation>Modo zurdo</translation>
    </message>
    <message>
        <source>X value</source>
        <translation>Valor X</translation>
    </message>
    <message>
        <source>X slider</source>
        <translation>Control X</translation>
    </message>
    <message>
        <source>Y value</source>
        <translation>Valor Y</translation>
    </message>
    <message>
        <source>Y slider</source>
        <translation>Control Y</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Enter a key:</source>
        <translation>Tecla:</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation>MAYÚS</translation>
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
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Botón derecho</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Botón central</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloq Mayús</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Flecha izquierda</translation>
    </message>
    <message>
        <source>Up Arrow </source>
        <translation>Flecha arriba </translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Flecha derecha</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Flecha abajo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Impr Pant</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Left Window</source>
        <translation>Windows izquierda</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>Windows derecha</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Menú contextual</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Bloq Num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Bloq Despl</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Mayús izquierda</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Mayús derecha</translation>
    </message>
    <message>
        <source>Left Control</source>
        <translation>Ctrl izquierda</translation>
    </message>
    <message>
        <source>Right Control</source>
        <translation>Ctrl derecha</translation>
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
        <translation>Navegador atrás</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Navegador adelante</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Navegador actualizar</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation>Subir volumen </translation>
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
        <translation>Mayús+</translation>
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
        <translation>Silencio</translation>
    </message>
</context>
<context>
    <name>SettingsFileActions</name>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>Archivos de ajustes (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <translation>(%1 más)</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Cargar…</translation>
    </message>
    <message>
        <source>Save the settings shown to a file</source>
        <translation>Guardar en un archivo los ajustes mostrados</translation>
    </message>
    <message>
        <source>Load settings from a file; APPLY writes them to the mouse</source>
        <translation>Cargar ajustes de un archivo; APLICAR los escribe en el ratón</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Cargar ajustes</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>No se pudieron guardar los ajustes en %1:
%2</translation>
    </message>
    <message>
        <source>%1 was not loaded; nothing changed.%2</source>
        <translation>%1 no se cargó; no ha cambiado nada.%2</translation>
    </message>
</context>
</TS>
