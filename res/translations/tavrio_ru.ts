<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About author</source>
        <translation>Об авторе</translation>
    </message>
    <message>
        <source>Tavrio. The Tavrio authors &lt;tavrio@example.org&gt;</source>
        <translation>Tavrio. Авторы Tavrio &lt;tavrio@example.org&gt;</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ClipboardImage</name>
    <message>
        <source>The image on the clipboard is %1 x %2 pixels, too large to paste.</source>
        <translation>Изображение в буфере обмена размером %1 x %2 пикселей слишком велико для вставки.</translation>
    </message>
    <message>
        <source>The image on the clipboard could not be read.</source>
        <translation>Не удалось прочитать изображение из буфера обмена.</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>Open an existing image</source>
        <translation>Открыть существующее изображение</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Очистить список</translation>
    </message>
    <message>
        <source>Forget the pictures opened last</source>
        <translation>Забыть последние открытые изображения</translation>
    </message>
    <message>
        <source>&amp;Save bitmap</source>
        <translation>Со&amp;хранить как…</translation>
    </message>
    <message>
        <source>Stores the bitmap</source>
        <translation>Сохраняет точечный рисунок</translation>
    </message>
    <message>
        <source>Save bitmap</source>
        <translation>Сохранить точечный рисунок</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Пе&amp;чать…</translation>
    </message>
    <message>
        <source>Print the picture</source>
        <translation>Напечатать изображение</translation>
    </message>
    <message>
        <source>&amp;Next File</source>
        <translation>&amp;Следующий файл</translation>
    </message>
    <message>
        <source>Open the next BMP file of the picture&apos;s folder</source>
        <translation>Открыть следующий файл BMP из папки изображения</translation>
    </message>
    <message>
        <source>&amp;Previous File</source>
        <translation>&amp;Предыдущий файл</translation>
    </message>
    <message>
        <source>Open the previous BMP file of the picture&apos;s folder</source>
        <translation>Открыть предыдущий файл BMP из папки изображения</translation>
    </message>
    <message>
        <source>Move to &amp;Trash</source>
        <translation>Переместить в корзин&amp;у</translation>
    </message>
    <message>
        <source>Move the picture&apos;s file to the desktop&apos;s trash</source>
        <translation>Переместить файл изображения в корзину рабочего стола</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Завершить работу приложения</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Undo the last edit</source>
        <translation>Отменить последнее изменение</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Redo the edit undone last</source>
        <translation>Повторить последнее отменённое изменение</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Put the picture, with its edits, on the clipboard</source>
        <translation>Поместить изображение вместе с изменениями в буфер обмена</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставить</translation>
    </message>
    <message>
        <source>Show the clipboard&apos;s picture as a new one</source>
        <translation>Показать изображение из буфера обмена как новое</translation>
    </message>
    <message>
        <source>&amp;X</source>
        <translation>&amp;X</translation>
    </message>
    <message>
        <source>Flips image horizontally</source>
        <translation>Отражает изображение по горизонтали</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>&amp;Y</source>
        <translation>&amp;Y</translation>
    </message>
    <message>
        <source>Flips image vertically</source>
        <translation>Отражает изображение по вертикали</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>&amp;Clockwise</source>
        <translation>По &amp;часовой стрелке</translation>
    </message>
    <message>
        <source>Rotates image a quarter turn clockwise</source>
        <translation>Поворачивает изображение на четверть оборота по часовой стрелке</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Повернуть по часовой стрелке</translation>
    </message>
    <message>
        <source>C&amp;ounter-clockwise</source>
        <translation>Пр&amp;отив часовой стрелки</translation>
    </message>
    <message>
        <source>Rotates image a quarter turn counter-clockwise</source>
        <translation>Поворачивает изображение на четверть оборота против часовой стрелки</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>Повернуть против часовой стрелки</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Красный</translation>
    </message>
    <message>
        <source>Invert red channel in the image</source>
        <translation>Инвертировать красный канал изображения</translation>
    </message>
    <message>
        <source>Invert Red</source>
        <translation>Инвертировать красный</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Зелёный</translation>
    </message>
    <message>
        <source>Invert green channel in the image</source>
        <translation>Инвертировать зелёный канал изображения</translation>
    </message>
    <message>
        <source>Invert Green</source>
        <translation>Инвертировать зелёный</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Синий</translation>
    </message>
    <message>
        <source>Invert blue channel in the image</source>
        <translation>Инвертировать синий канал изображения</translation>
    </message>
    <message>
        <source>Invert Blue</source>
        <translation>Инвертировать синий</translation>
    </message>
    <message>
        <source>Split...</source>
        <translation>Разделить…</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Показать или скрыть панель инструментов</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Показать или скрыть строку состояния</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Show the image larger</source>
        <translation>Показать изображение крупнее</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>Show the image smaller</source>
        <translation>Показать изображение мельче</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Исходный размер</translation>
    </message>
    <message>
        <source>Show the image at its natural size, one screen pixel per image pixel</source>
        <translation>Показать изображение в натуральную величину, один пиксель экрана на пиксель изображения</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>По размеру &amp;окна</translation>
    </message>
    <message>
        <source>Show the whole image in the window, never above its natural size</source>
        <translation>Показать изображение в окне целиком, не крупнее натуральной величины</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>&amp;Полноэкранный режим</translation>
    </message>
    <message>
        <source>Show the picture alone on the whole screen</source>
        <translation>Показать только изображение на весь экран</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Комбинации клавиш</translation>
    </message>
    <message>
        <source>List every command with its keys</source>
        <translation>Показать все команды и их клавиши</translation>
    </message>
    <message>
        <source>About Tavrio...</source>
        <translation>О программе Tavrio…</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Показать сведения о программе, номер версии и авторские права</translation>
    </message>
    <message>
        <source>Scroll to the top</source>
        <translation>Прокрутить в начало</translation>
    </message>
    <message>
        <source>Scroll to the bottom</source>
        <translation>Прокрутить в конец</translation>
    </message>
    <message>
        <source>Scroll to the top left corner</source>
        <translation>Прокрутить в левый верхний угол</translation>
    </message>
    <message>
        <source>Scroll to the bottom right corner</source>
        <translation>Прокрутить в правый нижний угол</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Split the picture into tiles written to a folder</source>
        <translation>Разделить изображение на фрагменты и записать их в папку</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Свойства</translation>
    </message>
    <message>
        <source>Show or hide what the picture&apos;s file holds: its header, its palette</source>
        <translation>Показать или скрыть содержимое файла изображения: заголовок, палитру</translation>
    </message>
    <message>
        <source>Slideshow Inter&amp;val</source>
        <translation>Инт&amp;ервал слайд-шоу</translation>
    </message>
    <message>
        <source>&amp;Thumbnails</source>
        <translation>Ми&amp;ниатюры</translation>
    </message>
    <message>
        <source>Show or hide the strip of the folder&apos;s pictures</source>
        <translation>Показать или скрыть полосу с изображениями папки</translation>
    </message>
    <message>
        <source>&amp;Slideshow</source>
        <translation>Слайд-&amp;шоу</translation>
    </message>
    <message>
        <source>Show the folder&apos;s pictures one after another on the whole screen</source>
        <translation>Показывать изображения папки одно за другим во весь экран</translation>
    </message>
    <message>
        <source>&amp;2 Seconds</source>
        <translation>&amp;2 секунды</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 2 seconds</source>
        <translation>Показывать каждое изображение слайд-шоу 2 секунды</translation>
    </message>
    <message>
        <source>&amp;5 Seconds</source>
        <translation>&amp;5 секунд</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 5 seconds</source>
        <translation>Показывать каждое изображение слайд-шоу 5 секунд</translation>
    </message>
    <message>
        <source>1&amp;0 Seconds</source>
        <translation>1&amp;0 секунд</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 10 seconds</source>
        <translation>Показывать каждое изображение слайд-шоу 10 секунд</translation>
    </message>
    <message>
        <source>&amp;30 Seconds</source>
        <translation>&amp;30 секунд</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 30 seconds</source>
        <translation>Показывать каждое изображение слайд-шоу 30 секунд</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Пока&amp;зать в папке</translation>
    </message>
    <message>
        <source>Open the picture&apos;s folder in the file manager, the file selected</source>
        <translation>Открыть папку изображения в файловом менеджере и выделить файл</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Прокрутить влево</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Прокрутить вправо</translation>
    </message>
    <message>
        <source>Scroll a page left</source>
        <translation>Прокрутить на страницу влево</translation>
    </message>
    <message>
        <source>Scroll a page right</source>
        <translation>Прокрутить на страницу вправо</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>usage: tavrio [FILE...]
       tavrio -- FILE...
       tavrio --help | --version

Looks at a Windows BMP file and applies whole-image edits: flip left-right or top-bottom,
invert the red, green or blue channel, save as a 32-bpp BMP, split into N x N tiles.

  FILE       the BMP file to open; the window opens without one, or with a message
             when the file is not one it opens; of several, the first opens, and Next
             and Previous File walk them in the order given
  --help, -h prints this and ends
  --version  prints the version and ends

Keys: Ctrl+C and Ctrl+V copy and paste the picture, F11 shows it full screen
(Escape goes back), Ctrl+S saves BMP or, for a name ending in .png, PNG.
Delete moves the picture&apos;s file to the trash, after asking; Space and Backspace go
to the next and previous file, Ctrl+P prints. Help, Keyboard Shortcuts lists every
key.

Qt&apos;s own options (-platform, -display, -style, ...) are taken too; any other option is
a usage error (exit status 2).
Settings: $XDG_CONFIG_HOME/tavrio/tavrio.conf (~/.config when XDG_CONFIG_HOME is not
set); the first start copies those of Local AppWizard-Generated Applications/Tavrio.ini.
</source>
        <translation>Использование: tavrio [ФАЙЛ…]
               tavrio -- ФАЙЛ…
               tavrio --help | --version

Показывает файл Windows BMP и изменяет изображение целиком: отражает слева направо или
сверху вниз, инвертирует красный, зелёный или синий канал, сохраняет как 32-битный BMP,
разделяет на N × N фрагментов.

  ФАЙЛ       открываемый файл BMP; без него окно открывается пустым, а с файлом,
             который открыть нельзя, — с сообщением; из нескольких открывается первый,
             а «Следующий файл» и «Предыдущий файл» проходят их в заданном порядке
  --help, -h показать эту справку и выйти
  --version  показать версию и выйти

Клавиши: Ctrl+C и Ctrl+V копируют и вставляют изображение, F11 показывает его на весь
экран (Escape — обратно), Ctrl+S сохраняет BMP или, для имени с окончанием .png, PNG.
Delete после вопроса перемещает файл изображения в корзину; Пробел и Backspace
переходят к следующему и предыдущему файлу, Ctrl+P печатает. «Справка, Комбинации
клавиш» перечисляет все клавиши.

Принимаются и собственные параметры Qt (-platform, -display, -style, …); любой другой
параметр — ошибка использования (код выхода 2).
Настройки: $XDG_CONFIG_HOME/tavrio/tavrio.conf (~/.config, если XDG_CONFIG_HOME не
задана); при первом запуске копируются настройки из Local AppWizard-Generated Applications/Tavrio.ini.
</translation>
    </message>
    <message>
        <source>tavrio: unknown option %1
Try &apos;tavrio --help&apos; for more information.
</source>
        <translation>tavrio: неизвестный параметр %1
Подробнее: «tavrio --help».
</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The folder of %1 could not be opened.</source>
        <translation>Не удалось открыть папку файла %1.</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>The last action could not be completed:
%1</source>
        <translation>Не удалось завершить последнее действие:
%1</translation>
    </message>
    <message>
        <source>there is not enough memory.</source>
        <translation>недостаточно памяти.</translation>
    </message>
    <message>
        <source>an unknown error occurred.</source>
        <translation>произошла неизвестная ошибка.</translation>
    </message>
</context>
<context>
    <name>ImageDocument</name>
    <message>
        <source>Flip X</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Invert Red</source>
        <translation>Инвертировать красный</translation>
    </message>
    <message>
        <source>Invert Green</source>
        <translation>Инвертировать зелёный</translation>
    </message>
    <message>
        <source>Invert Blue</source>
        <translation>Инвертировать синий</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Повернуть по часовой стрелке</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>Повернуть против часовой стрелки</translation>
    </message>
    <message>
        <source>%1: eigther wrong image type or compression applied.
Choose another bitmap, please.</source>
        <translation>%1: неверный тип изображения или применено сжатие.
Пожалуйста, выберите другой точечный рисунок.</translation>
    </message>
    <message>
        <source>%1: the bitmap could not be saved.</source>
        <translation>%1: не удалось сохранить точечный рисунок.</translation>
    </message>
    <message>
        <source>%1: the bitmap could not be saved (%2).</source>
        <translation>%1: не удалось сохранить точечный рисунок (%2).</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Сжато</translation>
    </message>
    <message>
        <source>Not compressed</source>
        <translation>Без сжатия</translation>
    </message>
    <message>
        <source>Flipped</source>
        <translation>Перевёрнуто</translation>
    </message>
    <message>
        <source>Not flipped</source>
        <translation>Не перевёрнуто</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>С палитрой</translation>
    </message>
    <message>
        <source>Not Indexed</source>
        <translation>Без палитры</translation>
    </message>
    <message>
        <source>too large for a BMP file</source>
        <translation>слишком велико для файла BMP</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>Malformed colour profile</source>
        <translation>Повреждённый цветовой профиль</translation>
    </message>
    <message>
        <source>Linked colour profile ignored</source>
        <translation>Связанный цветовой профиль проигнорирован</translation>
    </message>
    <message>
        <source>its colours do not fit the format</source>
        <translation>его цвета не помещаются в этот формат</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Неполный</translation>
    </message>
</context>
<context>
    <name>ImageView</name>
    <message>
        <source>To open a bitmap use either [Ctrl+O] or [File-&gt;Open]</source>
        <translation>Открыть рисунок: [Ctrl+O] или [Файл-&gt;Открыть]</translation>
    </message>
</context>
<context>
    <name>InspectorDock</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Биты</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>Entry %1, %2, is on the clipboard.</source>
        <translation>Элемент %1, %2, скопирован в буфер обмена.</translation>
    </message>
    <message>
        <source>Colours in use</source>
        <translation>Используемые цвета</translation>
    </message>
    <message>
        <source>not counted: too little memory</source>
        <translation>не подсчитано: недостаточно памяти</translation>
    </message>
    <message>
        <source>No picture is open.</source>
        <translation>Изображение не открыто.</translation>
    </message>
    <message>
        <source>The picture was pasted: no file holds it.</source>
        <translation>Изображение вставлено: оно не хранится ни в одном файле.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 байт)</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>This file has no palette.</source>
        <translation>В этом файле нет палитры.</translation>
    </message>
    <message>
        <source>%1 entries; a click puts one&apos;s value on the clipboard.</source>
        <translation>Элементов: %1; щелчок копирует значение элемента в буфер обмена.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>counting...</source>
        <translation>подсчёт…</translation>
    </message>
    <message>
        <source>Edits</source>
        <translation>Правки</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Its headers are not read: %1</source>
        <translation>Заголовки не прочитаны: %1</translation>
    </message>
</context>
<context>
    <name>KeyLockPanes</name>
    <message>
        <source>CAP</source>
        <translation>CAPS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Показать/скрыть панель инструментов</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>with transparency</source>
        <translation>с прозрачностью</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the recent files.</source>
        <translation>Файла %1 больше нет; он убран из недавних файлов.</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>Переместить %1 в корзину?</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash; it stays where it is.</source>
        <translation>Не удалось переместить %1 в корзину; файл остался на месте.</translation>
    </message>
    <message>
        <source>%1 has gone from its folder; nothing was moved to the trash.</source>
        <translation>Файла %1 больше нет в его папке; в корзину ничего не перемещено.</translation>
    </message>
    <message>
        <source>%1 could not be printed.</source>
        <translation>Не удалось напечатать %1.</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Вставленное</translation>
    </message>
    <message>
        <source>%1 has gone from its folder; the picture is still shown.</source>
        <translation>Файл %1 исчез из своей папки; изображение всё ещё отображается.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program; the edited picture is still shown.</source>
        <translation>Файл %1 на диске изменён другой программой; отредактированное изображение всё ещё отображается.</translation>
    </message>
    <message>
        <source>%1 was changed on disk and cannot be read now; the picture is still shown.</source>
        <translation>Файл %1 изменён на диске, и сейчас его не удаётся прочитать; изображение всё ещё отображается.</translation>
    </message>
    <message numerus="yes">
        <source>rows missing: showing %1 of %n rows</source>
        <translation>
            <numerusform>не хватает строк: показано %1 из %n строки</numerusform>
            <numerusform>не хватает строк: показано %1 из %n строк</numerusform>
            <numerusform>не хватает строк: показано %1 из %n строк</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>PixelPane</name>
    <message>
        <source>x %1, y %2: %3</source>
        <translation>x %1, y %2: %3</translation>
    </message>
    <message>
        <source>%1, index %2</source>
        <translation>%1, индекс %2</translation>
    </message>
    <message>
        <source>%1, alpha %2</source>
        <translation>%1, альфа %2</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SaveCommand</name>
    <message>
        <source>Bitmap Files</source>
        <translation>Точечные рисунки</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Изображение PNG</translation>
    </message>
    <message>
        <source>%1: %2 cannot be written; Tavrio writes BMP, and PNG for a name ending in .png</source>
        <translation>%1: запись в формате %2 невозможна; Tavrio записывает BMP, а для имени с окончанием .png — PNG</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it anyway?</source>
        <translation>Файл %1 был изменён другой программой после открытия. Всё равно заменить его?</translation>
    </message>
    <message>
        <source>The picture has %1 colours; %2 holds %3. Reduce them?</source>
        <translation>Цветов в изображении: %1; %2 вмещает не более %3. Уменьшить их число?</translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>The picture has transparency; %1 has none, so it will be dropped.</source>
        <translation>В изображении есть прозрачность; %1 её не поддерживает, поэтому она будет потеряна.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32 бита</translation>
    </message>
    <message>
        <source>a 32-bit BMP</source>
        <translation>32-битный BMP</translation>
    </message>
    <message>
        <source>24-bit</source>
        <translation>24 бита</translation>
    </message>
    <message>
        <source>a 24-bit BMP</source>
        <translation>24-битный BMP</translation>
    </message>
    <message>
        <source>16-bit</source>
        <translation>16 бит</translation>
    </message>
    <message>
        <source>a 16-bit BMP</source>
        <translation>16-битный BMP</translation>
    </message>
    <message>
        <source>16-bit 5-6-5</source>
        <translation>16 бит 5-6-5</translation>
    </message>
    <message>
        <source>a 16-bit 5-6-5 BMP</source>
        <translation>16-битный BMP 5-6-5</translation>
    </message>
    <message>
        <source>8-bit</source>
        <translation>8 бит</translation>
    </message>
    <message>
        <source>an 8-bit BMP</source>
        <translation>8-битный BMP</translation>
    </message>
    <message>
        <source>256 colours</source>
        <translation>256 цветов</translation>
    </message>
    <message>
        <source>8-bit run-length</source>
        <translation>8 бит со сжатием RLE</translation>
    </message>
    <message>
        <source>an 8-bit run-length BMP</source>
        <translation>8-битный BMP со сжатием RLE</translation>
    </message>
    <message>
        <source>4-bit</source>
        <translation>4 бита</translation>
    </message>
    <message>
        <source>a 4-bit BMP</source>
        <translation>4-битный BMP</translation>
    </message>
    <message>
        <source>16 colours</source>
        <translation>16 цветов</translation>
    </message>
    <message>
        <source>4-bit run-length</source>
        <translation>4 бита со сжатием RLE</translation>
    </message>
    <message>
        <source>a 4-bit run-length BMP</source>
        <translation>4-битный BMP со сжатием RLE</translation>
    </message>
    <message>
        <source>1-bit</source>
        <translation>1 бит</translation>
    </message>
    <message>
        <source>a 1-bit BMP</source>
        <translation>1-битный BMP</translation>
    </message>
    <message>
        <source>2 colours</source>
        <translation>2 цвета</translation>
    </message>
    <message>
        <source>BMP image, %1</source>
        <translation>Изображение BMP, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>BMP image, as the file was (%1)</source>
        <translation>Изображение BMP, как в исходном файле (%1)</translation>
    </message>
    <message>
        <source>BMP image, as the file was (nearest: %1)</source>
        <translation>Изображение BMP, как в исходном файле (ближайший: %1)</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Комбинации клавиш</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
</context>
<context>
    <name>SplitCommand</name>
    <message>
        <source>The picture is %1 x %2 pixels: only a picture at least 2 pixels wide and high can be split.</source>
        <translation>Размер изображения — %1 × %2 пикселей: разделить можно только изображение не менее 2 пикселей в ширину и в высоту.</translation>
    </message>
    <message>
        <source>Writing the tiles</source>
        <translation>Запись фрагментов</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, с ошибкой: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n tiles written</source>
        <translation>
            <numerusform>Записано %1 из %n фрагмента</numerusform>
            <numerusform>Записано %1 из %n фрагментов</numerusform>
            <numerusform>Записано %1 из %n фрагментов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n tiles could not be written to %2.</source>
        <translation>
            <numerusform>Не удалось записать в %2 %1 из %n фрагмента.</numerusform>
            <numerusform>Не удалось записать в %2 %1 из %n фрагментов.</numerusform>
            <numerusform>Не удалось записать в %2 %1 из %n фрагментов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SplitDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Split picture into several ones</source>
        <translation>Разделить изображение на несколько</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>Side N:</source>
        <translation>Сторона N:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Куда:</translation>
    </message>
</context>
<context>
    <name>Tavrio</name>
    <message>
        <source>Tavrio</source>
        <translation>Tavrio</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Переместить в корзину</translation>
    </message>
</context>
<context>
    <name>ThumbnailStrip</name>
    <message>
        <source>Thumbnails</source>
        <translation>Миниатюры</translation>
    </message>
</context>
<context>
    <name>ZoomBox</name>
    <message>
        <source>Zoom: type a percentage, 1 for 100 % or F to fit the window</source>
        <translation>Масштаб: введите процент, 1 — 100 %, F — по размеру окна</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>По размеру окна</translation>
    </message>
</context>
</TS>
