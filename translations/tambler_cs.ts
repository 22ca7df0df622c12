<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>Nelze načíst</translation>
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
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Krok 1</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>Zvolte velikost balónku</translation>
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
        <translation>Zvolte šablonu</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Krok 2</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Koule</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srdce</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Hvězda</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Krok 3</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>Vyberte fotky ze složky</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotky</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Zpět: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Znovu: %1</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>Nezobrazeno: %1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Soubor není projekt Tamble.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Otevřít soubor projektu</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Projekt Tamble (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Uložit soubor projektu</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>Složka projektu se pro každý návrh vyprázdní. Uložte soubor projektu do jiné složky.</translation>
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
        <translation>Místo toho byl zahájen nový návrh.</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>Aktuální návrh zůstal beze změny.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>balónek</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Uloženo jako „%1“.</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>Složka projektu se pro každý návrh vyprázdní, proto v ní nemůže být uložen žádný soubor projektu.</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>Popis návrhu se nepodařilo zapsat do složky projektu %1.</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>Archivační program bsdtar, který vytváří soubory projektu, není nainstalován.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Složka %1 neexistuje.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>Chybí oprávnění k zápisu do složky %1.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>Složku projektu %1 se nepodařilo zabalit do souboru projektu.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 není obyčejný soubor; soubor projektu může nahradit jen soubor.</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>Soubor se nepodařilo vytvořit ve složce %1 (%2).</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>Soubor se nepodařilo celý zapsat do složky %1; disk, na kterém je, může být plný (%2).</translation>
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
        <translation>Zpět k návrhu</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>Vrátit se k návrhu bez výběru (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Otevřít…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Otevřít &amp;nedávné</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Uložit &amp;jako…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Tisk…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Export do P&amp;DF…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>Export do P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>&amp;Vymazat seznam</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>Zatím žádné projekty</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>Šablonu %1 nelze najít.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>Fotografii %1 nelze najít.</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>Šablona %1 leží mimo složku šablon a nečte se.</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>Fotografie %1 leží mimo složku projektu a nečte se.</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Šablona %1 je příliš velká k otevření (%2 × %3 pixelů).</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Fotografie %1 je příliš velká k otevření (%2 × %3 pixelů).</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>Šablonu %1 nelze přečíst.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>Fotografii %1 nelze přečíst.</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>Přidání textového pole</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>Smazání textového pole</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>Velikost balónku</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>Styl šablony</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Šablona</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotka</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>Otočení fotky</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Změna zvětšení</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>Posun fotky</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>Formát textu</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Psaní</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Stín</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Zarovnání</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>Otočení textového pole</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>Změna velikosti textového pole</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>Posun textového pole</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Změna</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>Nebyl zadán žádný soubor k zápisu.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 není obyčejný soubor (je to složka, zařízení nebo roura); export se zapisuje jen jako soubor.</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 je vlastní soubor projektu návrhu; export by návrh nahradil jeho obrázkem.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>%1 nelze zapsat: soubor je chráněn proti zápisu.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>%1 nelze zapsat: složka %2 neexistuje.</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>%1 nelze zapsat: do složky %2 není oprávnění zapisovat.</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>balónek</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Export do PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Export do PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrázky PNG (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>Rozlišení v pixelech na palec:</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>Stránka by se vytiskla bez těchto obrázků:
%1

Přesto vytisknout?</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>Stránka by se exportovala bez těchto obrázků:
%1

Přesto exportovat?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Soubor %1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>Není k dispozici žádný návrh k exportu.</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>Velikost papíru nelze nastavit.</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>Stránku PDF nelze zahájit.</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>Stránku PDF se nepodařilo vytvořit.</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>Rozlišení musí být mezi %1 a %2 pixely na palec.</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>Pro stránku o rozměrech %1 × %2 pixelů není dost paměti.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Export byl zastaven.</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>Tváře nebylo možné vyhledat (%1).</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>Tváře nebylo možné vyhledat: fotografii se nepodařilo znovu načíst.</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>Umísťovat fotografie podle tváří</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>Nová fotografie se umístí tak, aby tváře na ní vyplnily okno šablony.</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>Zadejte jednu z voleb --export-pdf a --export-png, a to jen jednou.</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>--ppi vyžaduje celé číslo od %1 do %2.</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>Zadejte --export-pdf nebo --export-png.</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>--ppi platí jen pro --export-png.</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>Chybí cílový soubor.</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>Chybí soubor projektu.</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>Zadejte právě jeden soubor projektu.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 není soubor.</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1 není projekt Tamble.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Pro rozbalení souboru projektu není dost místa.</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1: %2 Zadejte --allow-missing, aby se stránka exportovala bez něj.</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1: %2 Stránka se exportuje bez něj.</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Nápověda k Tamble</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>Jak pracovat s Tamble</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>Návrh ve třech krocích</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>Krok 1: zvolte velikost balónku, A4 pro balónek 18 nebo A3+ pro balónek 28.</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>Krok 2: zvolte styl šablony (koule, srdce nebo hvězda) a pak dvakrát klikněte na šablonu.</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>Krok 3: zvolte složku s fotkami a pak dvakrát klikněte na fotku; nebo přetáhněte soubor fotky na papír.</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>Fotka a popisky</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>Fotku posouvejte uvnitř rámečku, zvětšujte ji posuvníkem nebo kolečkem myši a otáčejte ji tlačítky se šipkami.</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>Tlačítko T+ přidá popisek. Napište ho v editoru pod papírem; přetažením po papíru ho přesunete a jeho úchyty mu změníte velikost a natočení. Popisek ponechaný prázdný zmizí, když kliknete jinam.</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>Ukládání, tisk a export</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>Uložit uchová návrh a jeho fotku v souboru projektu (.tb). Znovu ho otevřete příkazem Otevřít, přetažením na okno nebo z naposledy použitých projektů v nabídce záhlaví.</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>Tisk pošle stránku na tiskárnu; Export do PDF a Export do PNG ji zapíší do souboru.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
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
        <translation>Návrh se od posledního uložení změnil.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Chcete uložit změny?</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Soubor není projekt Tamble.</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Otevřít soubor projektu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>Soubor „%1“ se nepodařilo otevřít.</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Uložit soubor projektu</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>Návrh se nepodařilo uložit jako „%1“.</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>Umístit fotku</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>Soubor „%1“ se nepodařilo zkopírovat do složky projektu.</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>Návrh si ve složce projektu uchovává kopii své fotky, aby ji soubor projektu obsahoval. Disk může být plný nebo do složky nelze zapisovat.</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>Návrh zůstal beze změny.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>Soubor „%1“ nelze načíst jako obrázek. Návrh zůstal beze změny.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>Obrázek „%1“ je příliš velký na umístění (%2 x %3 pixelů). Návrh zůstal beze změny.</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>Nový návrh nebyl uložen, když Tamble naposledy skončil, aniž by byl zavřen.</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>Návrh „%1“ nebyl uložen, když Tamble naposledy skončil, aniž by byl zavřen.</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>Byla uchována jeho kopie z %1. Chcete ji obnovit?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>Návrh je stále otevřený a beze změny a žádný soubor nebyl nahrazen. Uložit jako ho uloží jinam.</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>Záložní kopii návrhu nelze udržovat: disk, na kterém je %1, může být plný.</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>Pokud Tamble skončí bez zavření, změny od posledního uložení se ztratí. Uložte návrh nebo uvolněte místo na tom disku.</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>Tiskárna %1 nemá papír %2. Stránka byla vytištěna ve skutečné velikosti na %3, v levém horním rohu listu.</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>Žádný papír tiskárny %1 nepojme stránku %2 ve skutečné velikosti. Na tiskárnu nebylo nic odesláno.</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>balónek</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Tiskárnu se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>Stránku se nepodařilo odeslat na tiskárnu.</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Náhled tisku</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>Papír: %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Náhled…</translation>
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
        <translation>Při tomto zvětšení se fotka vytiskne s rozlišením %1 pixelů na palec. Pod %2 vypadá tisk neostře: oddalte zobrazení nebo zvolte větší fotku.</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1&#xa0;ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>Při tomto zvětšení se fotka vytiskne s rozlišením %1 pixelů na palec.</translation>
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
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Export do PDF…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>Export do PNG…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>Otevírání souboru projektu bylo zrušeno.</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>Otevírání souboru projektu trvalo příliš dlouho, a proto bylo zastaveno.</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>Chybí archivační program bsdtar; je potřeba k otevírání souborů projektu.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Pro rozbalení souboru projektu není dost místa.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Soubor nelze přečíst.</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Soubor není projekt Tamble.</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>Soubor projektu je příliš velký, nelze jej otevřít.</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>Soubor projektu je poškozený: končí předčasně.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>Na disku není dost místa pro otevření souboru projektu.</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>Soubor projektu se během čtení změnil.</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>Soubor projektu je příliš velký: po rozbalení by zabral více než %1 GB.</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>Soubor projektu obsahuje příliš mnoho souborů (více než %1).</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>Soubor projektu je poškozený.</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>Soubor projektu je poškozený: po rozbalení zabírá více, než uvádí.</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>Čtení souboru projektu...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>Kontrola souboru projektu...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>Rozbalování souboru projektu...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Otevřít soubor projektu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Tamble už běží s touto složkou projektu, ale neodpovídá. Zavřete jej a spusťte Tamble znovu.</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>Disk se složkou projektu %1 programu Tamble je plný: Tamble nemůže označit složku jako používanou ani udržovat záložní kopii vaší práce. Uvolněte prosím místo na tom disku; Tamble se přesto spustí.</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>Tiskový systém nepřijal úlohu „%1“ pro tiskárnu %2.</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>Tiskový systém pozdržel úlohu „%1“ pro tiskárnu %2.</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>Úloha „%1“ pro tiskárnu %2 byla zastavena a nevytiskne se.</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>Tiskárna %2 je zastavena: úloha „%1“ čeká ve frontě, dokud se tiskárna znovu nespustí.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>Tiskový systém hlásí: %1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>Formátování</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Barva...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Tučné</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kurzíva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Podtržené</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>&amp;Stín</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Vlevo</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>&amp;Na střed</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>Vp&amp;ravo</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>Nahor&amp;u</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>Svisl&amp;e na střed</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Dolů</translation>
    </message>
</context>
<context>
    <name>TopInfoLabel</name>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximalizovat</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Nabídka</translation>
    </message>
</context>
</TS>
