<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>Nicht lesbar</translation>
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
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Schritt 1</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>Ballongröße wählen</translation>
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
        <translation>Vorlage wählen</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Schritt 2</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Schritt 3</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>Fotos aus Ordner wählen</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>Nicht angezeigt: %1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Die Datei ist kein Tamble-Projekt.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Projektdatei öffnen</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Tamble-Projekt (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Projektdatei speichern</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>Der Projektordner wird für jeden Entwurf geleert. Bitte speichern Sie die Projektdatei in einem anderen Ordner.</translation>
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
        <translation>Stattdessen wurde ein neuer Entwurf begonnen.</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>Der aktuelle Entwurf bleibt unverändert.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>Ballon</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Gespeichert als „%1“.</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>Der Projektordner wird für jeden Entwurf geleert, daher kann darin keine Projektdatei aufbewahrt werden.</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>Die Beschreibung des Entwurfs konnte nicht in den Projektordner %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>Das Archivprogramm bsdtar, das Projektdateien erstellt, ist nicht installiert.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>Keine Berechtigung zum Schreiben in den Ordner %1.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>Der Projektordner %1 konnte nicht in eine Projektdatei gepackt werden.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 ist keine normale Datei; eine Projektdatei kann nur eine Datei ersetzen.</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>Die Datei konnte im Ordner %1 nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>Die Datei konnte im Ordner %1 nicht vollständig geschrieben werden; möglicherweise ist der Datenträger voll (%2).</translation>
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
        <translation>Zurück zum Entwurf</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>Ohne Auswahl zum Entwurf zurückkehren (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt verwendet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>P&amp;DF-Export…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>P&amp;NG-Export…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>Noch keine Projekte</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>Die Vorlage %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>Das Foto %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>Die Vorlage %1 liegt außerhalb des Vorlagenordners und wird nicht gelesen.</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>Das Foto %1 liegt außerhalb des Projektordners und wird nicht gelesen.</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Die Vorlage %1 ist zu groß zum Öffnen (%2 × %3 Pixel).</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Das Foto %1 ist zu groß zum Öffnen (%2 × %3 Pixel).</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>Die Vorlage %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>Das Foto %1 kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>Textfeld hinzufügen</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>Textfeld löschen</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>Ballongröße</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>Vorlagenstil</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>Foto drehen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>Foto verschieben</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>Textformat</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>Textfeld drehen</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>Textfeldgröße ändern</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>Textfeld verschieben</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>Es wurde keine Datei zum Schreiben angegeben.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 ist keine normale Datei (sondern ein Ordner, ein Gerät oder eine Pipe); ein Export wird nur als Datei geschrieben.</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 ist die Projektdatei des Entwurfs selbst; der Export würde den Entwurf durch sein Bild ersetzen.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>%1 kann nicht geschrieben werden: Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>%1 kann nicht geschrieben werden: Der Ordner %2 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>%1 kann nicht geschrieben werden: Im Ordner %2 fehlt die Schreibberechtigung.</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>Ballon</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>PNG exportieren</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>Auflösung in Pixel pro Zoll:</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>Die Seite würde ohne diese Bilder gedruckt:
%1

Trotzdem drucken?</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>Die Seite würde ohne diese Bilder exportiert:
%1

Trotzdem exportieren?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>Es gibt keinen Entwurf zum Exportieren.</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>Das Papierformat kann nicht eingestellt werden.</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>Die PDF-Seite kann nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>Die PDF-Seite konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>Die Auflösung muss zwischen %1 und %2 Pixel pro Zoll liegen.</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>Für eine Seite mit %1 × %2 Pixeln ist nicht genug Arbeitsspeicher frei.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>Gesichter konnten nicht gesucht werden (%1).</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>Gesichter konnten nicht gesucht werden: Das Foto ließ sich nicht erneut lesen.</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>Fotos nach den Gesichtern platzieren</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>Ein neues Foto wird so platziert, dass die Gesichter darin das Fenster der Vorlage füllen.</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>Geben Sie entweder --export-pdf oder --export-png an, und zwar nur einmal.</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>--ppi benötigt eine ganze Zahl von %1 bis %2.</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>Geben Sie --export-pdf oder --export-png an.</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>--ppi gilt nur für --export-png.</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>Die zu schreibende Datei fehlt.</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>Die Projektdatei fehlt.</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>Geben Sie genau eine Projektdatei an.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1 ist kein Tamble-Projekt.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Zum Entpacken der Projektdatei ist nicht genug Speicherplatz frei.</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1: %2 Mit --allow-missing wird die Seite ohne es exportiert.</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1: %2 Die Seite wird ohne es exportiert.</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Tamble-Hilfe</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>So arbeiten Sie mit Tamble</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>Ein Entwurf in drei Schritten</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>Schritt 1: Wählen Sie die Ballongröße, A4 für den 18er-Ballon oder A3+ für den 28er-Ballon.</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>Schritt 2: Wählen Sie einen Vorlagenstil (Kugel, Herz oder Stern) und doppelklicken Sie dann auf eine Vorlage.</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>Schritt 3: Wählen Sie einen Fotoordner und doppelklicken Sie auf ein Foto, oder ziehen Sie eine Fotodatei auf das Papier.</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>Das Foto und die Beschriftungen</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>Ziehen Sie das Foto im Rahmen zurecht, vergrößern Sie es mit dem Schieberegler oder dem Mausrad und drehen Sie es mit den Pfeiltasten.</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>Die Schaltfläche T+ fügt eine Beschriftung hinzu. Schreiben Sie sie im Editor unter dem Papier; ziehen Sie sie auf dem Papier, um sie zu verschieben, und ändern Sie mit ihren Griffen Größe und Drehung. Eine leer gelassene Beschriftung verschwindet, wenn Sie woanders klicken.</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>Speichern, Drucken und Exportieren</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>Speichern bewahrt den Entwurf und sein Foto in einer Projektdatei (.tb) auf. Öffnen Sie sie wieder mit Öffnen, indem Sie sie auf das Fenster ziehen, oder aus den zuletzt verwendeten Projekten im Menü der Titelleiste.</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>Drucken schickt die Seite an einen Drucker; PDF-Export und PNG-Export schreiben sie in eine Datei.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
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
        <translation>Der Entwurf wurde seit dem letzten Speichern geändert.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Die Datei ist kein Tamble-Projekt.</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Projektdatei öffnen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>„%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Projektdatei speichern</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>Der Entwurf konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>Foto platzieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>„%1“ konnte nicht in den Projektordner kopiert werden.</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>Ein Entwurf bewahrt eine Kopie seines Fotos im Projektordner auf, damit die Projektdatei es enthält. Möglicherweise ist der Datenträger voll oder der Ordner schreibgeschützt.</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>Der Entwurf bleibt unverändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>„%1“ kann nicht als Bild gelesen werden. Der Entwurf bleibt unverändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>„%1“ ist zu groß zum Platzieren (%2 × %3 Pixel). Der Entwurf bleibt unverändert.</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>Als Tamble zuletzt beendet wurde, ohne geschlossen zu werden, war ein neuer Entwurf nicht gespeichert.</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>Als Tamble zuletzt beendet wurde, ohne geschlossen zu werden, war der Entwurf „%1“ nicht gespeichert.</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>Eine Kopie davon vom %1 wurde aufbewahrt. Möchten Sie sie wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>Der Entwurf ist weiterhin geöffnet und unverändert, und keine Datei wurde ersetzt. „Speichern unter“ speichert ihn an einem anderen Ort.</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>Die Wiederherstellungskopie des Entwurfs kann nicht aktuell gehalten werden: Der Datenträger mit %1 ist möglicherweise voll.</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>Wenn Tamble endet, ohne geschlossen zu werden, gehen die Änderungen seit dem letzten Speichern verloren. Speichern Sie den Entwurf oder schaffen Sie Platz auf diesem Datenträger.</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>Der Drucker %1 hat kein Papier im Format %2. Die Seite wurde in voller Größe auf %3 gedruckt, in der oberen linken Ecke des Blatts.</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>Kein Papier des Druckers %1 fasst die Seite von %2 in voller Größe. Es wurde nichts an den Drucker gesendet.</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>Ballon</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>Die Seite konnte nicht an den Drucker gesendet werden.</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>Papier: %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Vorschau…</translation>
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
        <translation>Bei dieser Vergrößerung wird das Foto mit %1 Pixel pro Zoll gedruckt. Unter %2 wirkt ein Druck unscharf: Verkleinern Sie das Foto oder wählen Sie ein größeres.</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1&#xa0;ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>Bei dieser Vergrößerung wird das Foto mit %1 Pixel pro Zoll gedruckt.</translation>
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
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF-Export…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>PNG-Export…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>Das Öffnen der Projektdatei wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>Das Öffnen der Projektdatei hat zu lange gedauert und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>Das Archivprogramm bsdtar fehlt; es wird zum Öffnen von Projektdateien benötigt.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Zum Entpacken der Projektdatei ist nicht genug Speicherplatz frei.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Die Datei ist kein Tamble-Projekt.</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>Die Projektdatei ist zu groß zum Öffnen.</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>Die Projektdatei ist beschädigt: Die Datei endet vorzeitig.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>Auf dem Datenträger ist nicht genug Speicherplatz frei, um die Projektdatei zu öffnen.</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>Die Projektdatei wurde während des Lesens geändert.</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>Die Projektdatei ist zu groß: Entpackt wäre sie größer als %1 GB.</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>Die Projektdatei enthält zu viele Dateien (mehr als %1).</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>Die Projektdatei ist beschädigt.</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>Die Projektdatei ist beschädigt: Beim Entpacken entstehen mehr Daten, als sie angibt.</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>Projektdatei wird gelesen...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>Projektdatei wird geprüft...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>Projektdatei wird entpackt...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Projektdatei öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Tamble läuft bereits mit diesem Projektordner, reagiert aber nicht. Bitte schließen Sie es und starten Sie Tamble erneut.</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>Der Datenträger mit dem Projektordner %1 von Tamble ist voll: Tamble kann den Ordner nicht als belegt kennzeichnen und keine Wiederherstellungskopie Ihrer Arbeit anlegen. Bitte schaffen Sie Platz auf diesem Datenträger; Tamble startet trotzdem.</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>Das Drucksystem hat den Auftrag „%1“ für den Drucker %2 nicht angenommen.</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>Das Drucksystem hält den Auftrag „%1“ für den Drucker %2 an.</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>Der Auftrag „%1“ für den Drucker %2 wurde abgebrochen und wird nicht gedruckt.</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>Der Drucker %2 ist angehalten: Der Auftrag „%1“ wartet in seiner Warteschlange, bis der Drucker wieder gestartet wird.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>Das Drucksystem meldet: %1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>Formatierung</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Farbe...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>F&amp;ett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>&amp;Schatten</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Oben</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>&amp;Vertikal zentriert</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>U&amp;nten</translation>
    </message>
</context>
<context>
    <name>TopInfoLabel</name>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
</TS>
