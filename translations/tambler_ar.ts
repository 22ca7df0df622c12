<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>تتعذّر القراءة</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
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
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>الخطوة 1</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>اختر حجم البالون</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A3+</source>
        <translation>A3+‎</translation>
    </message>
    <message>
        <source>Select your template</source>
        <translation>اختر القالب</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>الخطوة 2</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>كرة</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>قلب</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>نجمة</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>الخطوة 3</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>اختر الصور من مجلد</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>صور</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>تراجع عن %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>إعادة %1</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>غير معروض: %1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>هذا الملف ليس مشروع Tamble.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>فتح مجلد</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>فتح ملف المشروع</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>مشروع Tamble (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>حفظ ملف المشروع</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>يُفرَّغ مجلد المشروع مع كل تصميم جديد. يُرجى حفظ ملف المشروع في مجلد آخر.</translation>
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
        <translation>بُدئ تصميم جديد بدلًا منه.</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>لم يتغيّر التصميم الحالي.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>بالون</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>تم الحفظ باسم &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>يُفرَّغ مجلد المشروع مع كل تصميم جديد، لذا لا يمكن الاحتفاظ بملف مشروع فيه.</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>تعذّرت كتابة وصف التصميم في مجلد المشروع %1.</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>أداة الأرشفة bsdtar، التي تُنشئ ملفات المشاريع، غير مثبّتة.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>المجلد %1 غير موجود.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>لا يوجد إذن بالكتابة في المجلد %1.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>تعذّر حزم مجلد المشروع %1 في ملف مشروع.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 ليس ملفًا عاديًا؛ لا يحلّ ملف المشروع إلا محلّ ملف.</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>تعذّر إنشاء الملف في المجلد %1 (%2).</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>تعذّرت كتابة الملف كاملًا في المجلد %1؛ ربما امتلأ القرص الذي يحويه (%2).</translation>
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
        <translation>العودة إلى التصميم</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>العودة إلى التصميم دون اختيار أي شيء (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;فتح…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>فتح &amp;الأخيرة</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>حفظ &amp;باسم…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;طباعة…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>تصدير P&amp;DF…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>تصدير P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>&amp;مسح القائمة</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>لا مشاريع بعد</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>تعذر العثور على القالب %1.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>تعذر العثور على الصورة %1.</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>القالب %1 خارج مجلد القوالب ولا تتم قراءته.</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>الصورة %1 خارج مجلد المشروع ولا تتم قراءتها.</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>القالب %1 أكبر من أن يُفتح (%2 × %3 بكسل).</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>الصورة %1 أكبر من أن تُفتح (%2 × %3 بكسل).</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>تتعذر قراءة القالب %1.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>تتعذر قراءة الصورة %1.</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>إضافة تعليق</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>حذف تعليق</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>حجم البالون</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>نمط القالب</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>القالب</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>تدوير الصورة</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>التكبير</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>نقل الصورة</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>تنسيق النص</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>الكتابة</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>الظل</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>المحاذاة</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>تدوير التعليق</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>تغيير حجم التعليق</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>نقل التعليق</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تعديل</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>لم يُحدَّد ملف للكتابة.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 ليس ملفًا عاديًا (بل مجلد أو جهاز أو أنبوب)؛ لا يُكتب التصدير إلا في ملف.</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 هو ملف المشروع الخاص بالتصميم نفسه؛ سيستبدل التصدير التصميم بصورته.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>تتعذّر كتابة %1: الملف محمي من الكتابة.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>تتعذّر كتابة %1: المجلد %2 غير موجود.</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>تتعذّر كتابة %1: لا يوجد إذن بالكتابة في المجلد %2.</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>بالون</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>تصدير PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>تصدير PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>صور PNG (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>الدقة (بكسل لكل بوصة):</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>ستُطبع الصفحة دون هذه الصور:
%1

هل تريد الطباعة على أي حال؟</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>ستُصدَّر الصفحة دون هذه الصور:
%1

هل تريد التصدير على أي حال؟</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>تتعذّر كتابة %1: %2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>لا يوجد تصميم لتصديره.</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>يتعذّر ضبط حجم الورق.</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>يتعذّر بدء صفحة PDF.</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>تعذّر إنشاء صفحة PDF.</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>يجب أن تكون الدقة بين %1 و%2 بكسل لكل بوصة.</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>لا توجد ذاكرة كافية لصفحة بحجم %1 × %2 بكسل.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>أُوقف التصدير.</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>تعذّر البحث عن الوجوه (%1).</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>تعذّر البحث عن الوجوه: لم تعد الصورة قابلة للقراءة.</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>ضع الصور حسب الوجوه فيها</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>توضع الصورة الجديدة بحيث تملأ الوجوه التي فيها نافذة القالب.</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>حدّد أحد الخيارين ‎--export-pdf و‎--export-png، مرة واحدة فقط.</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>يحتاج الخيار ‎--ppi إلى عدد صحيح من %1 إلى %2.</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>حدّد ‎--export-pdf أو ‎--export-png.</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>الخيار ‎--ppi ينطبق على ‎--export-png فقط.</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>الملف المراد كتابته غير محدد.</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>ملف المشروع غير محدد.</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>حدّد ملف مشروع واحدًا بالضبط.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>المسار %1 ليس ملفًا.</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>الملف %1 ليس مشروع Tamble.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>لا توجد مساحة كافية لفك ضغط ملف المشروع.</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1: %2 استخدم --allow-missing لتصدير الصفحة من دونه.</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1: %2 تُصدَّر الصفحة من دونه.</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>مساعدة Tamble</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>كيف تعمل مع Tamble</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>تصميم في ثلاث خطوات</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>الخطوة 1: اختر حجم البالون، A4 لبالون 18 أو A3+ لبالون 28.</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>الخطوة 2: اختر نمط القالب (كرة أو قلب أو نجمة)، ثم انقر نقرًا مزدوجًا على قالب.</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>الخطوة 3: اختر مجلد صور، ثم انقر نقرًا مزدوجًا على صورة؛ أو أفلت ملف صورة على الورقة.</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>الصورة والتعليقات</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>اسحب الصورة داخل الإطار، وكبّرها بالمنزلق أو بعجلة الفأرة، وأدرها بأزرار الأسهم.</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>يضيف الزر T+ تعليقًا. اكتبه في المحرر أسفل الورقة؛ اسحبه على الورقة لتحريكه، واستخدم مقابضه لتغيير حجمه وتدويره. يختفي التعليق المتروك فارغًا عندما تنقر في مكان آخر.</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>الحفظ والطباعة والتصدير</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>يحفظ أمر الحفظ التصميم وصورته في ملف مشروع (.tb). افتحه مجددًا بأمر الفتح، أو بإفلاته على النافذة، أو من المشاريع المستخدمة مؤخرًا في قائمة شريط العنوان.</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>ترسل الطباعة الصفحة إلى طابعة؛ ويكتبها تصدير PDF وتصدير PNG في ملف.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>المفاتيح</translation>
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
        <translation>تغيّر التصميم منذ آخر حفظ.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>هذا الملف ليس مشروع Tamble.</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>فتح ملف المشروع</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>تعذّر فتح &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>حفظ ملف المشروع</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>تعذّر حفظ التصميم باسم &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>وضع الصورة</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>تعذّر نسخ &quot;%1&quot; إلى مجلد المشروع.</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>يحتفظ التصميم بنسخة من صورته في مجلد المشروع كي يحملها ملف المشروع. ربما يكون القرص ممتلئًا، أو لا يمكن الكتابة في المجلد.</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>لم يتغيّر التصميم.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>تتعذّر قراءة &quot;%1&quot; كصورة. لم يتغيّر التصميم.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>الصورة &quot;%1&quot; أكبر من أن توضع (%2 x %3 بكسل). لم يتغيّر التصميم.</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>لم يُحفظ تصميم جديد حين توقف Tamble آخر مرة دون أن يُغلق.</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>لم يُحفظ التصميم &quot;%1&quot; حين توقف Tamble آخر مرة دون أن يُغلق.</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>احتُفظ بنسخة منه بتاريخ %1. هل تريد استعادتها؟</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>ما زال التصميم مفتوحًا ودون تغيير، ولم يُستبدل أي ملف. يحفظه أمر «حفظ باسم» في مكان آخر.</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>تتعذّر مواصلة نسخة الاسترداد للتصميم: ربما امتلأ القرص الذي يحوي %1.</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>إذا انتهى Tamble دون إغلاق، فستضيع التغييرات التي أُجريت منذ آخر حفظ. احفظ التصميم أو أفرغ مساحة على ذلك القرص.</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>لا يوجد في الطابعة %1 ورق بمقاس %2. طُبعت الصفحة بحجمها الكامل على %3، في الزاوية العلوية اليسرى من الورقة.</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>لا يتسع أي ورق في الطابعة %1 لصفحة %2 بحجمها الكامل. لم يُرسل شيء إلى الطابعة.</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>بالون</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>تعذّر بدء الطباعة.</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>تعذّر إرسال الصفحة إلى الطابعة.</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>الورق: %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>معاينة…</translation>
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
        <translation>تُطبع الصورة بدقة %1 بكسل لكل بوصة عند هذا التكبير. دون %2 تبدو الطباعة غير حادّة: صغّر العرض أو اختر صورة أكبر.</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1&#xa0;ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>تُطبع الصورة بدقة %1 بكسل لكل بوصة عند هذا التكبير.</translation>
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
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>تصدير PDF…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>تصدير PNG…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>أُلغي فتح ملف المشروع.</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>استغرق فتح ملف المشروع وقتًا طويلًا جدًا فأُوقف.</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>أداة الأرشفة bsdtar غير موجودة؛ وهي مطلوبة لفتح ملفات المشاريع.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>لا توجد مساحة كافية لفك ضغط ملف المشروع.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>تعذّرت قراءة الملف.</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>هذا الملف ليس مشروع Tamble.</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>ملف المشروع أكبر من أن يُفتح.</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>ملف المشروع تالف: ينتهي قبل أوانه.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>لا توجد مساحة كافية على القرص لفتح ملف المشروع.</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>تغيّر ملف المشروع أثناء قراءته.</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>ملف المشروع كبير جدًا: سيتجاوز حجمه بعد فك الضغط %1 غيغابايت.</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>يحتوي ملف المشروع على ملفات كثيرة جدًا (أكثر من %1).</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>ملف المشروع تالف.</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>ملف المشروع تالف: يُنتج عند فك ضغطه أكثر مما تذكره قائمة محتوياته.</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>جارٍ قراءة ملف المشروع...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>جارٍ فحص ملف المشروع...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>جارٍ فك ضغط ملف المشروع...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>فتح ملف المشروع</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>يعمل Tamble بالفعل مع مجلد المشروع هذا، لكنه لا يستجيب. يُرجى إغلاقه ثم تشغيل Tamble من جديد.</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>القرص الذي يحوي مجلد مشروع Tamble %1 ممتلئ: لا يستطيع Tamble تعليم المجلد على أنه قيد الاستخدام، ولا الاحتفاظ بنسخة استرداد من عملك. يُرجى إفراغ مساحة على ذلك القرص؛ سيبدأ Tamble على أي حال.</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>لم يقبل نظام الطباعة المهمة &quot;%1&quot; للطابعة %2.</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>يحتجز نظام الطباعة المهمة &quot;%1&quot; للطابعة %2.</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>أُوقفت المهمة &quot;%1&quot; للطابعة %2 ولن تُطبع.</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>الطابعة %2 متوقفة: تنتظر المهمة &quot;%1&quot; في قائمة الانتظار حتى تُشغَّل الطابعة من جديد.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>يقول نظام الطباعة: %1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;لون...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;عريض</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;مائل</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;تسطير</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>&amp;ظل</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;يسار</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>تو&amp;سيط</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>يمي&amp;ن</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;أعلى</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>توسيط عمو&amp;دي</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>أس&amp;فل</translation>
    </message>
</context>
<context>
    <name>TopInfoLabel</name>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
</context>
</TS>
