<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>MÍDIA</translation>
    </message>
</context>
<context>
    <name>CUpdaterDlg</name>
    <message>
        <source>No access to the mouse.
It is plugged in, but this user may not open %1.</source>
        <translation>Sem acesso ao mouse.
Ele está conectado, mas este usuário não pode abrir %1.</translation>
    </message>
    <message>
        <source>The udev rule that grants access is installed
(%1):
unplug the mouse and plug it in again.</source>
        <translation>A regra udev que dá acesso está instalada
(%1):
desconecte o mouse e conecte-o de novo.</translation>
    </message>
    <message>
        <source>Install the udev rule that grants access, then unplug
the mouse and plug it in again:
    sudo cp %1 /etc/udev/rules.d/</source>
        <translation>Instale a regra udev que dá acesso e depois desconecte
o mouse e conecte-o de novo:
    sudo cp %1 /etc/udev/rules.d/</translation>
    </message>
    <message>
        <source>Copy the udev rule %1 that comes with
the tool into /etc/udev/rules.d/, then unplug the mouse
and plug it in again.</source>
        <translation>Copie a regra udev %1 que acompanha
a ferramenta para /etc/udev/rules.d/ e depois desconecte
o mouse e conecte-o de novo.</translation>
    </message>
    <message>
        <source>The rule grants access to the user logged in at this computer.</source>
        <translation>A regra dá acesso ao usuário conectado neste computador.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>Falha em RegisterDeviceNotification!</translation>
    </message>
    <message>
        <source>No access to the mouse: this user may not open %1.
Hold the pointer over the window for how to grant it.</source>
        <translation>Sem acesso ao mouse: este usuário não pode abrir %1.
Deixe o ponteiro sobre a janela para ver como liberá-lo.</translation>
    </message>
</context>
<context>
    <name>DemoControl</name>
    <message>
        <source>Virtual mouse</source>
        <translation>Mouse virtual</translation>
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
        <translation>Respostas “ocupado”</translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Responder ocupado</translation>
    </message>
    <message>
        <source>Next replies:</source>
        <translation>Próximas respostas:</translation>
    </message>
    <message>
        <source>Next reply status</source>
        <translation>Status da próxima resposta</translation>
    </message>
    <message>
        <source>Queue status</source>
        <translation>Enfileirar status</translation>
    </message>
    <message>
        <source>Next reply status:</source>
        <translation>Status da próxima resposta:</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>stall (retried)</source>
        <translation>travamento (repetido)</translation>
    </message>
    <message>
        <source>time-out (retried)</source>
        <translation>tempo esgotado (repetido)</translation>
    </message>
    <message>
        <source>gone (not retried)</source>
        <translation>desconectado (não repetido)</translation>
    </message>
    <message>
        <source>Fail next send</source>
        <translation>Falhar próximo envio</translation>
    </message>
    <message>
        <source>Fail next read</source>
        <translation>Falhar próxima leitura</translation>
    </message>
    <message>
        <source>Failures:</source>
        <translation>Falhas:</translation>
    </message>
    <message>
        <source>Polling rate notice</source>
        <translation>Aviso de taxa de polling</translation>
    </message>
    <message>
        <source>Send notice</source>
        <translation>Enviar aviso</translation>
    </message>
    <message>
        <source>Polling rate:</source>
        <translation>Taxa de polling:</translation>
    </message>
    <message>
        <source>Stored block (bytes 0-111):</source>
        <translation>Bloco gravado (bytes 0–111):</translation>
    </message>
    <message>
        <source>Stored block</source>
        <translation>Bloco gravado</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Basic Settings</source>
        <translation>Configurações básicas</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <translation>Mapeamento de botões</translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 255.</source>
        <translation>Digite um número inteiro entre 0 e 255.</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Digite um número inteiro positivo.</translation>
    </message>
    <message>
        <source>LEFT CLICK</source>
        <translation>CLIQUE ESQUERDO</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>CLIQUE DIREITO</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <translation>CLIQUE DO MEIO</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <translation>AVANÇAR</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <translation>ROLAR PARA CIMA</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <translation>ROLAR PARA BAIXO</translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <translation>REPRODUZIR/PAUSAR</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>PRÓXIMA FAIXA</translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <translation>FAIXA ANTERIOR</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>SEM SOM</translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <translation>AUMENTAR VOLUME</translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <translation>DIMINUIR VOLUME</translation>
    </message>
    <message>
        <source>BROWSER</source>
        <translation>NAVEGADOR</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <translation>GERENCIADOR DE ARQUIVOS</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <translation>TECLA DO TECLADO</translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <translation>CICLO DE CPI</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <translation>CPI FIXO</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>DESATIVAR</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Botão direito</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Botão do meio</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <translation>Botão avançar</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>Botão voltar</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Roda para cima</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Roda para baixo</translation>
    </message>
    <message>
        <source>Left Button</source>
        <translation>Botão esquerdo</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Páginas de configurações</translation>
    </message>
    <message>
        <source>Quillex Brevin 8k Cinderlake Limited Edition Configuration Tool</source>
        <translation>Ferramenta de configuração do Quillex Brevin 8k Cinderlake Limited Edition</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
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
        <translation>Padrões de fábrica</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APLICAR</translation>
    </message>
    <message>
        <source>CPI Levels：</source>
        <translation>Níveis de CPI:</translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <translation>Níveis de CPI</translation>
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
        <translation>CPI 1, controle X</translation>
    </message>
    <message>
        <source>CPI 2 X slider</source>
        <translation>CPI 2, controle X</translation>
    </message>
    <message>
        <source>CPI 3 X slider</source>
        <translation>CPI 3, controle X</translation>
    </message>
    <message>
        <source>CPI 4 X slider</source>
        <translation>CPI 4, controle X</translation>
    </message>
    <message>
        <source>Apply CPI settings</source>
        <translation>Aplicar configurações de CPI</translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <translation>Ajuste X/Y</translation>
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
        <translation>CPI 1, controle Y</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>CPI 2 Y slider</source>
        <translation>CPI 2, controle Y</translation>
    </message>
    <message>
        <source>CPI 2 Y value</source>
        <translation>CPI 2, valor Y</translation>
    </message>
    <message>
        <source>CPI 3 Y slider</source>
        <translation>CPI 3, controle Y</translation>
    </message>
    <message>
        <source>CPI 3 Y value</source>
        <translation>CPI 3, valor Y</translation>
    </message>
    <message>
        <source>CPI 4 Y slider</source>
        <translation>CPI 4, controle Y</translation>
    </message>
    <message>
        <source>CPI 4 Y value</source>
        <translation>CPI 4, valor Y</translation>
    </message>
    <message>
        <source>Surface Calibration</source>
        <translation>Calibração de superfície</translation>
    </message>
    <message>
        <source>CPI 1 colour</source>
        <translation>CPI 1, cor</translation>
    </message>
    <message>
        <source>CPI 2 colour</source>
        <translation>CPI 2, cor</translation>
    </message>
    <message>
        <source>CPI 3 colour</source>
        <translation>CPI 3, cor</translation>
    </message>
    <message>
        <source>CPI 4 colour</source>
        <translation>CPI 4, cor</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DESLIGADO</translation>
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
        <translation>Taxa de polling</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter value</source>
        <translation>Filtro multiclique botão esquerdo, valor</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <translation>Filtro multiclique botão esquerdo</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter value</source>
        <translation>Filtro multiclique botão direito, valor</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <translation>Filtro multiclique botão direito</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter value</source>
        <translation>Filtro multiclique botão do meio, valor</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <translation>Filtro multiclique botão do meio</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter value</source>
        <translation>Filtro multiclique botão avançar, valor</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <translation>Filtro multiclique botão avançar</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter value</source>
        <translation>Filtro multiclique botão voltar, valor</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <translation>Filtro multiclique botão voltar</translation>
    </message>
    <message>
        <source>SPDT:</source>
        <translation>SPDT:</translation>
    </message>
    <message>
        <source>Left Button SPDT</source>
        <translation>SPDT botão esquerdo</translation>
    </message>
    <message>
        <source>Right Button SPDT</source>
        <translation>SPDT botão direito</translation>
    </message>
    <message>
        <source>Slamclick Filter</source>
        <translation>Filtro Slamclick</translation>
    </message>
    <message>
        <source>Glass Mode</source>
        <translation>Modo vidro</translation>
    </message>
    <message>
        <source>Left-handed Mode</source>
        <translation>Modo canhoto</translation>
    </message>
    <message>
        <source>X value</source>
        <translation>Valor X</translation>
    </message>
    <message>
        <source>X slider</source>
        <translation>Controle X</translation>
    </message>
    <message>
        <source>Y value</source>
        <translation>Valor Y</translation>
    </message>
    <message>
        <source>Y slider</source>
        <translation>Controle Y</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter a key:</source>
        <translation>Tecla:</translation>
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
        <translation>Botão esquerdo</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Botão direito</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Botão do meio</translation>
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
        <translation>Limpar</translation>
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
        <translation>Espaço</translation>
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
        <translation>Seta para a esquerda</translation>
    </message>
    <message>
        <source>Up Arrow </source>
        <translation>Seta para cima </translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Seta para a direita</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Seta para baixo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Print Screen</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Left Window</source>
        <translation>Windows esquerdo</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>Windows direito</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Menu de contexto</translation>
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
        <translation>Shift esquerdo</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Shift direito</translation>
    </message>
    <message>
        <source>Left Control</source>
        <translation>Ctrl esquerdo</translation>
    </message>
    <message>
        <source>Right Control</source>
        <translation>Ctrl direito</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt esquerdo</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Navegador voltar</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Navegador avançar</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Navegador atualizar</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation>Aumentar volume </translation>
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
        <translation>Sem som</translation>
    </message>
</context>
<context>
    <name>SettingsFileActions</name>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>Arquivos de configurações (*.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <translation>(mais %1)</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salvar…</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Carregar…</translation>
    </message>
    <message>
        <source>Save the settings shown to a file</source>
        <translation>Salvar em um arquivo as configurações mostradas</translation>
    </message>
    <message>
        <source>Load settings from a file; APPLY writes them to the mouse</source>
        <translation>Carregar configurações de um arquivo; APLICAR as grava no mouse</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Salvar configurações</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Carregar configurações</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Não foi possível salvar as configurações em %1:
%2</translation>
    </message>
    <message>
        <source>%1 was not loaded; nothing changed.%2</source>
        <translation>%1 não foi carregado; nada mudou.%2</translation>
    </message>
</context>
</TS>
