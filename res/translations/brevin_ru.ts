<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CMouseSet</name>
    <message>
        <source>MOUSE</source>
        <translation>МЫШЬ</translation>
    </message>
    <message>
        <source>CPI</source>
        <translation>CPI</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>МЕДИА</translation>
    </message>
</context>
<context>
    <name>CUpdaterDlg</name>
    <message>
        <source>No access to the mouse.
It is plugged in, but this user may not open %1.</source>
        <translation>Нет доступа к мыши.
Она подключена, но этот пользователь не может открыть %1.</translation>
    </message>
    <message>
        <source>The udev rule that grants access is installed
(%1):
unplug the mouse and plug it in again.</source>
        <translation>Правило udev, дающее доступ, установлено
(%1):
отключите мышь и подключите её снова.</translation>
    </message>
    <message>
        <source>Install the udev rule that grants access, then unplug
the mouse and plug it in again:
    sudo cp %1 /etc/udev/rules.d/</source>
        <translation>Установите правило udev, дающее доступ, затем отключите
мышь и подключите её снова:
    sudo cp %1 /etc/udev/rules.d/</translation>
    </message>
    <message>
        <source>Copy the udev rule %1 that comes with
the tool into /etc/udev/rules.d/, then unplug the mouse
and plug it in again.</source>
        <translation>Скопируйте правило udev %1 из комплекта
программы в /etc/udev/rules.d/, затем отключите мышь
и подключите её снова.</translation>
    </message>
    <message>
        <source>The rule grants access to the user logged in at this computer.</source>
        <translation>Правило даёт доступ пользователю, вошедшему в систему за этим компьютером.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <translation>Ошибка RegisterDeviceNotification!</translation>
    </message>
    <message>
        <source>No access to the mouse: this user may not open %1.
Hold the pointer over the window for how to grant it.</source>
        <translation>Нет доступа к мыши: этот пользователь не может открыть %1.
Наведите указатель на окно, чтобы узнать, как его дать.</translation>
    </message>
</context>
<context>
    <name>DemoControl</name>
    <message>
        <source>Virtual mouse</source>
        <translation>Виртуальная мышь</translation>
    </message>
    <message>
        <source>Unplug</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>USB:</source>
        <translation>USB:</translation>
    </message>
    <message>
        <source>Busy replies</source>
        <translation>Ответы «занято»</translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Отвечать «занято»</translation>
    </message>
    <message>
        <source>Next replies:</source>
        <translation>Следующие ответы:</translation>
    </message>
    <message>
        <source>Next reply status</source>
        <translation>Статус следующего ответа</translation>
    </message>
    <message>
        <source>Queue status</source>
        <translation>Поставить статус</translation>
    </message>
    <message>
        <source>Next reply status:</source>
        <translation>Статус следующего ответа:</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>stall (retried)</source>
        <translation>остановка (с повтором)</translation>
    </message>
    <message>
        <source>time-out (retried)</source>
        <translation>тайм-аут (с повтором)</translation>
    </message>
    <message>
        <source>gone (not retried)</source>
        <translation>отключена (без повтора)</translation>
    </message>
    <message>
        <source>Fail next send</source>
        <translation>Сбой следующей отправки</translation>
    </message>
    <message>
        <source>Fail next read</source>
        <translation>Сбой следующего чтения</translation>
    </message>
    <message>
        <source>Failures:</source>
        <translation>Сбои:</translation>
    </message>
    <message>
        <source>Polling rate notice</source>
        <translation>Уведомление о частоте опроса</translation>
    </message>
    <message>
        <source>Send notice</source>
        <translation>Отправить уведомление</translation>
    </message>
    <message>
        <source>Polling rate:</source>
        <translation>Частота опроса:</translation>
    </message>
    <message>
        <source>Stored block (bytes 0-111):</source>
        <translation>Сохранённый блок (байты 0–111):</translation>
    </message>
    <message>
        <source>Stored block</source>
        <translation>Сохранённый блок</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Basic Settings</source>
        <translation>Основные настройки</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <translation>Назначение кнопок</translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 255.</source>
        <translation>Введите целое число от 0 до 255.</translation>
    </message>
    <message>
        <source>Enter a positive integer.</source>
        <translation>Введите целое положительное число.</translation>
    </message>
    <message>
        <source>LEFT CLICK</source>
        <translation>ЛЕВЫЙ КЛИК</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>ПРАВЫЙ КЛИК</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <translation>СРЕДНИЙ КЛИК</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <translation>ВПЕРЁД</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <translation>ПРОКРУТКА ВВЕРХ</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <translation>ПРОКРУТКА ВНИЗ</translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <translation>ВОСПР./ПАУЗА</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>СЛЕДУЮЩИЙ ТРЕК</translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <translation>ПРЕДЫДУЩИЙ ТРЕК</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>БЕЗ ЗВУКА</translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <translation>ГРОМЧЕ</translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <translation>ТИШЕ</translation>
    </message>
    <message>
        <source>BROWSER</source>
        <translation>БРАУЗЕР</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <translation>ПРОВОДНИК</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <translation>КЛАВИША</translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <translation>ЦИКЛ CPI</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <translation>ФИКС. CPI</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>ОТКЛЮЧИТЬ</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <translation>Кнопка «Вперёд»</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>Кнопка «Назад»</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Колесо вверх</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Колесо вниз</translation>
    </message>
    <message>
        <source>Left Button</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Страницы настроек</translation>
    </message>
    <message>
        <source>Quillex Brevin 8k Cinderlake Limited Edition Configuration Tool</source>
        <translation>Программа настройки Quillex Brevin 8k Cinderlake Limited Edition</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>Прошивка:</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <translation>Программа:</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Заводские настройки</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ПРИМЕНИТЬ</translation>
    </message>
    <message>
        <source>CPI Levels：</source>
        <translation>Уровни CPI:</translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <translation>Уровни CPI</translation>
    </message>
    <message>
        <source>CPI 1</source>
        <translation>CPI 1</translation>
    </message>
    <message>
        <source>CPI 1 X value</source>
        <translation>CPI 1, значение X</translation>
    </message>
    <message>
        <source>CPI 2</source>
        <translation>CPI 2</translation>
    </message>
    <message>
        <source>CPI 2 X value</source>
        <translation>CPI 2, значение X</translation>
    </message>
    <message>
        <source>CPI 3</source>
        <translation>CPI 3</translation>
    </message>
    <message>
        <source>CPI 3 X value</source>
        <translation>CPI 3, значение X</translation>
    </message>
    <message>
        <source>CPI 4</source>
        <translation>CPI 4</translation>
    </message>
    <message>
        <source>CPI 4 X value</source>
        <translation>CPI 4, значение X</translation>
    </message>
    <message>
        <source>CPI 1 X slider</source>
        <translation>CPI 1, ползунок X</translation>
    </message>
    <message>
        <source>CPI 2 X slider</source>
        <translation>CPI 2, ползунок X</translation>
    </message>
    <message>
        <source>CPI 3 X slider</source>
        <translation>CPI 3, ползунок X</translation>
    </message>
    <message>
        <source>CPI 4 X slider</source>
        <translation>CPI 4, ползунок X</translation>
    </message>
    <message>
        <source>Apply CPI settings</source>
        <translation>Применить настройки CPI</translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <translation>X/Y отдельно</translation>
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
        <translation>CPI 1, значение Y</translation>
    </message>
    <message>
        <source>CPI 1 Y slider</source>
        <translation>CPI 1, ползунок Y</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>CPI 2 Y slider</source>
        <translation>CPI 2, ползунок Y</translation>
    </message>
    <message>
        <source>CPI 2 Y value</source>
        <translation>CPI 2, значение Y</translation>
    </message>
    <message>
        <source>CPI 3 Y slider</source>
        <translation>CPI 3, ползунок Y</translation>
    </message>
    <message>
        <source>CPI 3 Y value</source>
        <translation>CPI 3, значение Y</translation>
    </message>
    <message>
        <source>CPI 4 Y slider</source>
        <translation>CPI 4, ползунок Y</translation>
    </message>
    <message>
        <source>CPI 4 Y value</source>
        <translation>CPI 4, значение Y</translation>
    </message>
    <message>
        <source>Surface Calibration</source>
        <translation>Калибровка поверхности</translation>
    </message>
    <message>
        <source>CPI 1 colour</source>
        <translation>CPI 1, цвет</translation>
    </message>
    <message>
        <source>CPI 2 colour</source>
        <translation>CPI 2, цвет</translation>
    </message>
    <message>
        <source>CPI 3 colour</source>
        <translation>CPI 3, цвет</translation>
    </message>
    <message>
        <source>CPI 4 colour</source>
        <translation>CPI 4, цвет</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ.</translation>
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
        <translation>Частота опроса</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter value</source>
        <translation>Фильтр мультиклика левой кнопки, значение</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <translation>Фильтр мультиклика левой кнопки</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter value</source>
        <translation>Фильтр мультиклика правой кнопки, значение</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <translation>Фильтр мультиклика правой кнопки</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter value</source>
        <translation>Фильтр мультиклика средней кнопки, значение</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <translation>Фильтр мультиклика средней кнопки</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter value</source>
        <translation>Фильтр мультиклика кнопки «Вперёд», значение</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <translation>Фильтр мультиклика кнопки «Вперёд»</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter value</source>
        <translation>Фильтр мультиклика кнопки «Назад», значение</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <translation>Фильтр мультиклика кнопки «Назад»</translation>
    </message>
    <message>
        <source>SPDT:</source>
        <translation>SPDT:</translation>
    </message>
    <message>
        <source>Left Button SPDT</source>
        <translation>SPDT левой кнопки</translation>
    </message>
    <message>
        <source>Right Button SPDT</source>
        <translation>SPDT правой кнопки</translation>
    </message>
    <message>
        <source>Slamclick Filter</source>
        <translation>Slamclick</translation>
    </message>
    <message>
        <source>Glass Mode</source>
        <translation>Режим стекла</translation>
    </message>
    <message>
        <source>Left-handed Mode</source>
        <translation>Режим левши</translation>
    </message>
    <message>
        <source>X value</source>
        <translation>Значение X</translation>
    </message>
    <message>
        <source>X slider</source>
        <translation>Ползунок X</translation>
    </message>
    <message>
        <source>Y value</source>
        <translation>Значение Y</translation>
    </message>
    <message>
        <source>Y slider</source>
        <translation>Ползунок Y</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Enter a key:</source>
        <translation>Клавиша:</translation>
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
        <translation>%1&#xa0;мм</translation>
    </message>
    <message>
        <source>%1Hz</source>
        <extracomment>A rate in hertz (polling rate); %1 is the figure. Write the unit as your language does, e.g. with a no-break space before it.</extracomment>
        <translation>%1&#xa0;Гц</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left Button</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Средняя кнопка</translation>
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
        <translation>Пробел</translation>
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
        <translation>Стрелка влево</translation>
    </message>
    <message>
        <source>Up Arrow </source>
        <translation>Стрелка вверх </translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Стрелка вправо</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Стрелка вниз</translation>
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
        <translation>Левая Windows</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>Правая Windows</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Контекстное меню</translation>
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
        <translation>Левый Shift</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Правый Shift</translation>
    </message>
    <message>
        <source>Left Control</source>
        <translation>Левый Ctrl</translation>
    </message>
    <message>
        <source>Right Control</source>
        <translation>Правый Ctrl</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Левый Alt</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Правый Alt</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <translation>Браузер: назад</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <translation>Браузер: вперёд</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Браузер: обновить</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тише</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <translation>Громче </translation>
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
        <translation>Без звука</translation>
    </message>
</context>
<context>
    <name>SettingsFileActions</name>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>Файлы настроек (*.json);;Все файлы (*)</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <translation>(ещё %1)</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Сохранить…</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Загрузить…</translation>
    </message>
    <message>
        <source>Save the settings shown to a file</source>
        <translation>Сохранить показанные настройки в файл</translation>
    </message>
    <message>
        <source>Load settings from a file; APPLY writes them to the mouse</source>
        <translation>Загрузить настройки из файла; ПРИМЕНИТЬ записывает их в мышь</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Сохранение настроек</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Загрузка настроек</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Не удалось сохранить настройки в %1:
%2</translation>
    </message>
    <message>
        <source>%1 was not loaded; nothing changed.%2</source>
        <translation>%1 не загружен; ничего не изменилось.%2</translation>
    </message>
</context>
</TS>
