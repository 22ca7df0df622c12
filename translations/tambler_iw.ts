<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>לא ניתן לקרוא</translation>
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
        <translation>שפה</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>שלב 1</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>בחרו את גודל הבלון</translation>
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
        <translation>בחרו תבנית</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>שלב 2</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>כדור</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>לב</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>כוכב</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>שלב 3</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>בחרו תמונות מתיקייה</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>תמונות</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>ביטול פעולה</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ביצוע חוזר</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>ביטול %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>ביצוע חוזר של %1</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>לא מוצג: %1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>הקובץ אינו פרויקט Tamble.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>פתיחת תיקייה</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>פתיחת קובץ הפרויקט</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>פרויקט Tamble (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>שמירת קובץ הפרויקט</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>תיקיית הפרויקט מתרוקנת בכל עיצוב. נא לשמור את קובץ הפרויקט בתיקייה אחרת.</translation>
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
        <translation>במקומו נפתח עיצוב חדש.</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>העיצוב הנוכחי לא השתנה.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>בלון</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>נשמר בשם &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>תיקיית הפרויקט מתרוקנת בכל עיצוב, ולכן אי אפשר לשמור בה קובץ פרויקט.</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>לא ניתן היה לכתוב את תיאור העיצוב לתיקיית הפרויקט %1.</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>תוכנת הארכוב bsdtar, שיוצרת את קובצי הפרויקט, אינה מותקנת.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>התיקייה %1 אינה קיימת.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>אין הרשאת כתיבה בתיקייה %1.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>ביטול פעולה</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ביצוע חוזר</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>ללא שם</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>לא ניתן היה לארוז את תיקיית הפרויקט %1 לקובץ פרויקט.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 אינו קובץ רגיל; קובץ פרויקט יכול להחליף רק קובץ.</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>לא ניתן היה ליצור את הקובץ בתיקייה %1 (%2).</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>לא ניתן היה לכתוב את הקובץ במלואו בתיקייה %1; ייתכן שהכונן שמכיל אותה מלא (%2).</translation>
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
        <translation>חזרה לעיצוב</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>חזרה לעיצוב בלי לבחור דבר (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;חדש</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;פתיחה…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>פתיחת &amp;אחרונים</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;שמירה</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>שמירה &amp;בשם…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;הדפסה…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>ייצוא P&amp;DF…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>ייצוא P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>&amp;ניקוי הרשימה</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>אין עדיין פרויקטים</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>התבנית %1 לא נמצאה.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>התמונה %1 לא נמצאה.</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>התבנית %1 נמצאת מחוץ לתיקיית התבניות ואינה נקראת.</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>התמונה %1 נמצאת מחוץ לתיקיית הפרויקט ואינה נקראת.</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>התבנית %1 גדולה מכדי להיפתח (%2 × %3 פיקסלים).</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>התמונה %1 גדולה מכדי להיפתח (%2 × %3 פיקסלים).</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>לא ניתן לקרוא את התבנית %1.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>לא ניתן לקרוא את התמונה %1.</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>הוספת כיתוב</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>מחיקת כיתוב</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>גודל הבלון</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>סגנון התבנית</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>תבנית</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>תמונה</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>סיבוב תמונה</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>תקריב</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>הזזת תמונה</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>עיצוב טקסט</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>הקלדה</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>צל</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>יישור</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>סיבוב כיתוב</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>שינוי גודל כיתוב</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>הזזת כיתוב</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>שינוי</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>לא צוין קובץ לכתיבה.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 אינו קובץ רגיל (זו תיקייה, התקן או צינור); ייצוא נכתב רק כקובץ.</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 הוא קובץ הפרויקט של העיצוב עצמו; הייצוא היה מחליף את העיצוב בתמונה שלו.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>לא ניתן לכתוב את %1: הקובץ מוגן מפני כתיבה.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>לא ניתן לכתוב את %1: התיקייה %2 אינה קיימת.</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>לא ניתן לכתוב את %1: אין הרשאה לכתוב בתיקייה %2.</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>בלון</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>ייצוא PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>קובצי PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>ייצוא PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>תמונות PNG (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>רזולוציה (פיקסלים לאינץ&apos;):</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>הדף יודפס בלי התמונות האלה:
%1

להדפיס בכל זאת?</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>הדף ייוצא בלי התמונות האלה:
%1

לייצא בכל זאת?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ייצוא</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>לא ניתן לכתוב את %1: %2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>אין עיצוב לייצוא.</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>לא ניתן להגדיר את גודל הנייר.</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>לא ניתן להתחיל את דף ה-PDF.</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>לא ניתן היה ליצור את דף ה-PDF.</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>הרזולוציה חייבת להיות בין %1 ל-%2 פיקסלים לאינץ&apos;.</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>אין די זיכרון לדף בגודל %1 × %2 פיקסלים.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>הייצוא הופסק.</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>לא ניתן היה לחפש פנים (%1).</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>לא ניתן היה לחפש פנים: לא ניתן היה לקרוא שוב את התמונה.</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>מיקום תמונות לפי הפנים</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>תמונה חדשה ממוקמת כך שהפנים שבה ממלאות את חלון התבנית.</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>יש לציין רק אחת מהאפשרויות ‎--export-pdf או ‎--export-png, ופעם אחת בלבד.</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>האפשרות ‎--ppi דורשת מספר שלם מ-%1 עד %2.</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>יש לציין ‎--export-pdf או ‎--export-png.</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>האפשרות ‎--ppi חלה רק על ‎--export-png.</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>חסר הקובץ לכתיבה.</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>חסר קובץ הפרויקט.</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>יש לציין קובץ פרויקט אחד בדיוק.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>הנתיב %1 אינו קובץ.</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>הקובץ %1 אינו פרויקט Tamble.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>אין מספיק מקום לחילוץ קובץ הפרויקט.</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1: %2 יש לציין --allow-missing כדי לייצא את הדף בלעדיו.</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1: %2 הדף מיוצא בלעדיו.</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>עזרה ל־Tamble</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>איך עובדים עם Tamble</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>עיצוב בשלושה שלבים</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>שלב 1: בחרו את גודל הבלון, A4 לבלון 18 או A3+ לבלון 28.</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>שלב 2: בחרו סגנון תבנית (כדור, לב או כוכב), ואז לחצו לחיצה כפולה על תבנית.</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>שלב 3: בחרו תיקיית תמונות, ואז לחצו לחיצה כפולה על תמונה; או שחררו קובץ תמונה על הנייר.</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>התמונה והכיתובים</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>גררו את התמונה בתוך המסגרת, הגדילו אותה במחוון או בגלגלת העכבר, וסובבו אותה בכפתורי החצים.</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>הכפתור T+ מוסיף כיתוב. הקלידו אותו בעורך שמתחת לנייר; גררו אותו על הנייר כדי להזיז אותו, והשתמשו בידיות שלו כדי לשנות את גודלו ולסובב אותו. כיתוב שנשאר ריק נעלם כשלוחצים במקום אחר.</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>שמירה, הדפסה וייצוא</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>שמירה שומרת את העיצוב ואת התמונה שלו בקובץ פרויקט (.tb). פתחו אותו שוב בפתיחה, בשחרור שלו על החלון, או מהפרויקטים האחרונים בתפריט של שורת הכותרת.</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>הדפסה שולחת את הדף למדפסת; ייצוא PDF וייצוא PNG כותבים אותו לקובץ.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>מקשים</translation>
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
        <translation>העיצוב השתנה מאז השמירה האחרונה.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>לשמור את השינויים?</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>הקובץ אינו פרויקט Tamble.</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>פתיחת קובץ הפרויקט</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>לא ניתן היה לפתוח את &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>שמירת קובץ הפרויקט</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>לא ניתן היה לשמור את העיצוב בשם &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>הצבת התמונה</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>לא ניתן היה להעתיק את &quot;%1&quot; לתיקיית הפרויקט.</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>עיצוב שומר עותק של התמונה שלו בתיקיית הפרויקט, כדי שקובץ הפרויקט יכלול אותה. ייתכן שהדיסק מלא, או שאין אפשרות לכתוב בתיקייה.</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>העיצוב לא השתנה.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>לא ניתן לקרוא את &quot;%1&quot; כתמונה. העיצוב לא השתנה.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>התמונה &quot;%1&quot; גדולה מכדי להציב אותה (%2 x %3 פיקסלים). העיצוב לא השתנה.</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>עיצוב חדש לא נשמר כש-Tamble נעצר בפעם האחרונה בלי להיסגר.</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>העיצוב &quot;%1&quot; לא נשמר כש-Tamble נעצר בפעם האחרונה בלי להיסגר.</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>נשמר עותק שלו מ-%1. לשחזר אותו?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>שחזור</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>העיצוב עדיין פתוח וללא שינוי, ואף קובץ לא הוחלף. שמירה בשם שומרת אותו במקום אחר.</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>לא ניתן לשמור על עותק השחזור של העיצוב: ייתכן שהכונן שמכיל את %1 מלא.</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>אם Tamble מסתיים בלי להיסגר, השינויים מאז השמירה האחרונה יאבדו. שמרו את העיצוב או פנו מקום בכונן הזה.</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>למדפסת %1 אין נייר בגודל %2. הדף הודפס בגודלו המלא על %3, בפינה השמאלית העליונה של הגיליון.</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>אף נייר של המדפסת %1 אינו מכיל את הדף בגודל %2 בגודלו המלא. דבר לא נשלח למדפסת.</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>בלון</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>לא ניתן היה להתחיל בהדפסה.</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>לא ניתן היה לשלוח את הדף למדפסת.</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>תצוגה מקדימה להדפסה</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>נייר: %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>תצוגה מקדימה…</translation>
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
        <translation>ברמת התקריב הזו התמונה מודפסת ב-%1 פיקסלים לאינץ&apos;. מתחת ל-%2 ההדפסה נראית לא חדה: יש להקטין את התצוגה או לבחור תמונה גדולה יותר.</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1&#xa0;ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>ברמת התקריב הזו התמונה מודפסת ב-%1 פיקסלים לאינץ&apos;.</translation>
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
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>ייצוא PDF…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>ייצוא PNG…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>פתיחת קובץ הפרויקט בוטלה.</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>פתיחת קובץ הפרויקט ארכה זמן רב מדי והופסקה.</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>תוכנת הארכוב bsdtar חסרה; היא נחוצה לפתיחת קובצי פרויקט.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>אין מספיק מקום לחילוץ קובץ הפרויקט.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>לא ניתן לקרוא את הקובץ.</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>הקובץ אינו פרויקט Tamble.</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>קובץ הפרויקט גדול מכדי לפתוח אותו.</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>קובץ הפרויקט פגום: הוא מסתיים מוקדם מדי.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>אין מספיק מקום בדיסק לפתיחת קובץ הפרויקט.</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>קובץ הפרויקט השתנה במהלך קריאתו.</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>קובץ הפרויקט גדול מדי: לאחר החילוץ הוא יתפוס יותר מ-%1 GB.</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>קובץ הפרויקט מכיל יותר מדי קבצים (יותר מ-%1).</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>קובץ הפרויקט פגום.</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>קובץ הפרויקט פגום: בחילוצו מתקבל יותר ממה שרשום ברשימת התוכן שלו.</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>קריאת קובץ הפרויקט...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>בדיקת קובץ הפרויקט...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>חילוץ קובץ הפרויקט...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>פתיחת קובץ הפרויקט</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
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
        <translation>התוכנה Tamble כבר פועלת עם תיקיית הפרויקט הזו, אבל אינה מגיבה. נא לסגור אותה ולהפעיל את Tamble מחדש.</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>הכונן שמכיל את תיקיית הפרויקט %1 של Tamble מלא: Tamble לא יכול לסמן את התיקייה כתפוסה ולא יכול לשמור עותק שחזור של העבודה שלכם. נא לפנות מקום בכונן הזה; Tamble מופעל בכל זאת.</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>מערכת ההדפסה לא קיבלה את העבודה &quot;%1&quot; למדפסת %2.</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>מערכת ההדפסה מעכבת את העבודה &quot;%1&quot; למדפסת %2.</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>העבודה &quot;%1&quot; למדפסת %2 נעצרה ולא תודפס.</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>המדפסת %2 עצורה: העבודה &quot;%1&quot; ממתינה בתור עד שהמדפסת תופעל שוב.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>מערכת ההדפסה מודיעה: %1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>עיצוב טקסט</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;צבע...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;מודגש</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;נטוי</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;קו תחתון</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>צ&amp;ל</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;שמאל</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>מ&amp;רכז</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;ימין</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>למ&amp;עלה</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>מרכז &amp;אנכי</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>למ&amp;טה</translation>
    </message>
</context>
<context>
    <name>TopInfoLabel</name>
    <message>
        <source>Minimize</source>
        <translation>מזעור</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>הגדלה</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>שחזור</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>תפריט</translation>
    </message>
</context>
</TS>
