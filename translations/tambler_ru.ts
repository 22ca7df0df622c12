<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>Ошибка чтения</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TBLeftCtrlPane</name>
    <message>
        <source>TBLeftCtrlPane</source>
        <translation>TBLeftCtrlPane</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Шаг 1</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>Выберите размер шара</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A3+</source>
        <translation>A3+</translation>
    </message>
    <message>
        <source>Select your template</source>
        <translation>Выберите шаблон</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Шаг 2</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Шар</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Сердце</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Звезда</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Шаг 3</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>Выберите фото из папки</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>Не показано: %1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Файл не является проектом Tamble.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Открыть файл проекта</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Проект Tamble (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Сохранить файл проекта</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>Папка проекта очищается для каждого макета. Сохраните файл проекта в другой папке.</translation>
    </message>
    <message>
        <source>Simple Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Suomi</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norsk</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovenščina</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>हिन्दी</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>עברית</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Tiếng Việt</translation>
    </message>
    <message>
        <source>A new design has been started instead.</source>
        <translation>Вместо него начат новый макет.</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>Текущий макет не изменён.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>шар</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Сохранено как «%1».</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>Папка проекта очищается для каждого макета, поэтому хранить в ней файл проекта нельзя.</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>Не удалось записать описание макета в папку проекта %1.</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>Архиватор bsdtar, который создаёт файлы проектов, не установлен.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Папка %1 не существует.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>Нет прав на запись в папку %1.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>Не удалось упаковать папку проекта %1 в файл проекта.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 — не обычный файл; файл проекта может заменить только файл.</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>Не удалось создать файл в папке %1 (%2).</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>Не удалось полностью записать файл в папку %1; возможно, диск, на котором она находится, заполнен (%2).</translation>
    </message>
</context>
<context>
    <name>TambleClass</name>
    <message>
        <source>Tamble</source>
        <translation>Tamble</translation>
    </message>
</context>
<context>
    <name>TbCentPane</name>
    <message>
        <source>Back to the design</source>
        <translation>Назад к макету</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>Вернуться к макету, ничего не выбирая (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Открыть &amp;недавние</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Печать…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Экспорт P&amp;DF…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>Экспорт P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>&amp;Очистить список</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>Проектов пока нет</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>Шаблон %1 не найден.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>Фотография %1 не найдена.</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>Шаблон %1 находится вне папки шаблонов и не читается.</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>Фотография %1 находится вне папки проекта и не читается.</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Шаблон %1 слишком велик для открытия (%2 × %3 пикселей).</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Фотография %1 слишком велика для открытия (%2 × %3 пикселей).</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>Не удаётся прочитать шаблон %1.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>Не удаётся прочитать фотографию %1.</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>Добавление надписи</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>Удаление надписи</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>Размер шара</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>Стиль шаблона</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>Поворот фото</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>Перемещение фото</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>Формат текста</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Ввод текста</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>Поворот надписи</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>Изменение размера надписи</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>Перемещение надписи</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменение</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>Не указан файл для записи.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 — не обычный файл (это папка, устройство или канал); экспорт записывается только в файл.</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 — собственный файл проекта этого макета; экспорт заменил бы макет его изображением.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>Невозможно записать %1: файл защищён от записи.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>Невозможно записать %1: папка %2 не существует.</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>Невозможно записать %1: нет прав на запись в папку %2.</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>шар</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Экспорт в PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>Разрешение (пикселей на дюйм):</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>Страница будет напечатана без этих изображений:
%1

Всё равно напечатать?</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>Страница будет экспортирована без этих изображений:
%1

Всё равно экспортировать?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>Нет макета для экспорта.</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>Не удаётся задать размер бумаги.</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>Не удаётся начать страницу PDF.</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>Не удалось создать страницу PDF.</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>Разрешение должно быть от %1 до %2 пикселей на дюйм.</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>Недостаточно памяти для страницы размером %1 × %2 пикселей.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Экспорт остановлен.</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>Не удалось найти лица (%1).</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>Не удалось найти лица: фотографию не удалось прочитать повторно.</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>Размещать фото по лицам</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>Новое фото размещается так, чтобы лица на нём заполняли окно шаблона.</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>Укажите только один из параметров --export-pdf и --export-png, один раз.</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>Параметру --ppi нужно целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>Укажите --export-pdf или --export-png.</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>Параметр --ppi действует только с --export-png.</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>Не указан файл для записи.</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>Не указан файл проекта.</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>Укажите ровно один файл проекта.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 не является файлом.</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1 не является проектом Tamble.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Недостаточно места для распаковки файла проекта.</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1: %2 Укажите --allow-missing, чтобы экспортировать страницу без него.</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1: %2 Страница экспортируется без него.</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Справка Tamble</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>Как работать с Tamble</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>Макет в три шага</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>Шаг 1: выберите размер шара, A4 для шара 18 или A3+ для шара 28.</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>Шаг 2: выберите стиль шаблона (шар, сердце или звезда), затем дважды щёлкните шаблон.</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>Шаг 3: выберите папку с фотографиями, затем дважды щёлкните фотографию; или перетащите файл фотографии на бумагу.</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>Фотография и надписи</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>Перетаскивайте фотографию внутри рамки, масштабируйте её ползунком или колесом мыши и поворачивайте кнопками со стрелками.</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>Кнопка T+ добавляет надпись. Введите её в редакторе под бумагой; перетаскивайте её по бумаге, чтобы переместить, а маркерами меняйте размер и поворот. Надпись, оставленная пустой, исчезает, когда вы щёлкаете в другом месте.</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>Сохранение, печать и экспорт</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>Сохранить помещает макет и его фотографию в файл проекта (.tb). Откройте его снова командой Открыть, перетащив на окно или из недавних проектов в меню заголовка.</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>Печать отправляет страницу на принтер; Экспорт PDF и Экспорт PNG записывают её в файл.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
</context>
<context>
    <name>TbMessages</name>
    <message>
        <source>Tamble</source>
        <translation>Tamble</translation>
    </message>
    <message>
        <source>The design has changed since it was last saved.</source>
        <translation>Макет изменился с момента последнего сохранения.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Файл не является проектом Tamble.</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Открыть файл проекта</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>Не удалось открыть «%1».</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Сохранить файл проекта</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>Не удалось сохранить макет как «%1».</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>Размещение фото</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>Не удалось скопировать «%1» в папку проекта.</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>Макет хранит копию своего фото в папке проекта, чтобы она вошла в файл проекта. Возможно, диск заполнен или запись в папку запрещена.</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>Макет не изменён.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>Не удаётся прочитать «%1» как изображение. Макет не изменён.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>Изображение «%1» слишком велико для размещения (%2 x %3 пикселей). Макет не изменён.</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>Новый макет не был сохранён, когда работа Tamble в прошлый раз прервалась.</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>Макет «%1» не был сохранён, когда работа Tamble в прошлый раз прервалась.</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>Сохранилась его копия от %1. Восстановить макет?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>Макет по-прежнему открыт и не изменён, ни один файл не заменён. Сохранить как сохраняет его в другом месте.</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>Невозможно поддерживать резервную копию макета: возможно, диск, на котором находится %1, заполнен.</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>Если Tamble завершится, не будучи закрытым, изменения после последнего сохранения будут потеряны. Сохраните макет или освободите место на этом диске.</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>У принтера %1 нет бумаги %2. Страница напечатана в натуральную величину на %3, в левом верхнем углу листа.</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>Ни одна бумага принтера %1 не вмещает страницу %2 в натуральную величину. На принтер ничего не отправлено.</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>шар</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Не удалось начать печать.</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>Не удалось отправить страницу на принтер.</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>Бумага: %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Просмотр…</translation>
    </message>
</context>
<context>
    <name>TbPrintResolutionLabel</name>
    <message>
        <source>⚠ %1 ppi</source>
        <translation>⚠ %1&#xa0;ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom. Below %2 a print looks soft: zoom out or choose a larger photo.</source>
        <translation>При этом масштабе фото печатается с разрешением %1 пикселей на дюйм. Ниже %2 отпечаток выглядит нерезким: уменьшите масштаб или выберите фото большего размера.</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1&#xa0;ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>При этом масштабе фото печатается с разрешением %1 пикселей на дюйм.</translation>
    </message>
</context>
<context>
    <name>TbPrjCtrlPane</name>
    <message>
        <source>TbPrjCtrlPane</source>
        <translation>TbPrjCtrlPane</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Экспорт PDF…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>Экспорт PNG…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>Открытие файла проекта отменено.</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>Открытие файла проекта заняло слишком много времени и было остановлено.</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>Архиватор bsdtar не найден; он нужен для открытия файлов проектов.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Недостаточно места для распаковки файла проекта.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Не удаётся прочитать файл.</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Файл не является проектом Tamble.</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>Файл проекта слишком велик для открытия.</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>Файл проекта повреждён: он преждевременно обрывается.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>Недостаточно места на диске для открытия файла проекта.</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>Файл проекта изменился во время чтения.</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>Файл проекта слишком велик: после распаковки он занял бы более %1 ГБ.</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>Файл проекта содержит слишком много файлов (более %1).</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>Файл проекта повреждён.</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>Файл проекта повреждён: при распаковке из него извлекается больше, чем указано в его оглавлении.</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>Чтение файла проекта...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>Проверка файла проекта...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>Распаковка файла проекта...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Открыть файл проекта</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TbSingleInstance</name>
    <message>
        <source>Tamble</source>
        <translation>Tamble</translation>
    </message>
    <message>
        <source>Tamble is already running with this project folder, but it does not answer. Please close it and start Tamble again.</source>
        <translation>Tamble уже запущен с этой папкой проекта, но не отвечает. Закройте его и запустите Tamble снова.</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>Диск с папкой проекта Tamble %1 заполнен: Tamble не может пометить папку как используемую и не может хранить резервную копию вашей работы. Освободите место на этом диске; Tamble всё равно запускается.</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>Система печати не приняла задание «%1» для принтера %2.</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>Система печати удерживает задание «%1» для принтера %2.</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>Задание «%1» для принтера %2 остановлено и не будет напечатано.</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>Принтер %2 остановлен: задание «%1» ждёт в очереди, пока принтер не будет снова запущен.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>Система печати сообщает: %1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>Форматирование</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Цвет...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>Полу&amp;жирный</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Курсив</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Под&amp;чёркнутый</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>&amp;Тень</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>По &amp;левому краю</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>По ц&amp;ентру</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>По &amp;правому краю</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>По &amp;верхнему краю</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>По &amp;середине</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>По &amp;нижнему краю</translation>
    </message>
</context>
<context>
    <name>TopInfoLabel</name>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
</context>
</TS>
