<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>Nem olvasható</translation>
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
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>1. lépés</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>Válassza ki a léggömb méretét</translation>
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
        <translation>Válasszon sablont</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>2. lépés</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Gömb</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Szív</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Csillag</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>3. lépés</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>Válasszon fotókat egy mappából</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotók</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Visszavonás: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Újra: %1</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>Nem látható: %1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>A fájl nem Tamble-projekt.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Mappa megnyitása</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Projektfájl megnyitása</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Tamble-projekt (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Projektfájl mentése</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>A projektmappa minden tervnél kiürül. Kérjük, másik mappába mentse a projektfájlt.</translation>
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
        <translation>Helyette új terv jött létre.</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>A jelenlegi terv nem változott.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>léggömb</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Mentve: „%1”.</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>A projektmappa minden tervnél kiürül, ezért projektfájl nem tárolható benne.</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>Nem sikerült a terv leírását a projektmappába írni: %1.</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>A projektfájlokat készítő bsdtar archiváló nincs telepítve.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A(z) %1 mappa nem létezik.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>Nincs írási jogosultság a(z) %1 mappában.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Névtelen</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>A(z) %1 projektmappát nem sikerült projektfájlba csomagolni.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>A(z) %1 nem közönséges fájl; projektfájl csak fájlt válthat fel.</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>A fájlt nem sikerült létrehozni a(z) %1 mappában (%2).</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>A fájlt nem sikerült teljesen kiírni a(z) %1 mappába; a lemez, amelyen van, megtelhetett (%2).</translation>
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
        <translation>Vissza a tervhez</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>Visszatérés a tervhez választás nélkül (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>Ú&amp;j</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Megnyitás…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Legutóbbiak megnyitása</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>M&amp;entés</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Mentés m&amp;ásként…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Nyomtatás…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>P&amp;DF-export…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>P&amp;NG-export…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>&amp;Lista törlése</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>Még nincs projekt</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>A(z) %1 sablon nem található.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>A(z) %1 fénykép nem található.</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>A(z) %1 sablon a sablonmappán kívül van, ezért nem olvasható be.</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>A(z) %1 fénykép a projektmappán kívül van, ezért nem olvasható be.</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>A(z) %1 sablon túl nagy a megnyitáshoz (%2 × %3 képpont).</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>A(z) %1 fénykép túl nagy a megnyitáshoz (%2 × %3 képpont).</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>A(z) %1 sablon nem olvasható.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>A(z) %1 fénykép nem olvasható.</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>Felirat hozzáadása</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>Felirat törlése</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>Léggömbméret</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>Sablonstílus</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Sablon</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotó</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>Fotó forgatása</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>Fotó mozgatása</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>Szövegformázás</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Gépelés</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Árnyék</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Igazítás</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>Felirat forgatása</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>Felirat átméretezése</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>Felirat mozgatása</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Módosítás</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>Nem adott meg fájlt az íráshoz.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>A(z) %1 nem közönséges fájl (mappa, eszköz vagy cső); az exportálás csak fájlba írható.</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>A(z) %1 a terv saját projektfájlja; az exportálás a tervet a képével írná felül.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>A(z) %1 nem írható: a fájl írásvédett.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>A(z) %1 nem írható: a(z) %2 mappa nem létezik.</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>A(z) %1 nem írható: nincs írási jog a(z) %2 mappához.</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>léggömb</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportálás PDF-be</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-fájlok (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Exportálás PNG-be</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-képek (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>Felbontás (képpont/hüvelyk):</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>Az oldal ezek nélkül a képek nélkül nyomtatódna ki:
%1

Mégis kinyomtatja?</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>Az oldal ezek nélkül a képek nélkül exportálódna:
%1

Mégis exportálja?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 nem írható: %2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>Nincs exportálható terv.</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>A papírméret nem állítható be.</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>A PDF-oldal nem kezdhető el.</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>A PDF-oldalt nem sikerült elkészíteni.</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>A felbontásnak %1 és %2 képpont/hüvelyk között kell lennie.</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>Nincs elég memória egy %1 × %2 képpontos oldalhoz.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Az exportálás leállt.</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>Az arcokat nem sikerült megkeresni (%1).</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>Az arcokat nem sikerült megkeresni: a fényképet nem lehetett újra beolvasni.</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>Fényképek elhelyezése az arcok szerint</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>Az új fénykép úgy kerül a helyére, hogy a rajta lévő arcok kitöltsék a sablon ablakát.</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>Adja meg egyszer a két kapcsoló egyikét: --export-pdf vagy --export-png.</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>A --ppi kapcsolóhoz %1 és %2 közötti egész szám kell.</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>Adja meg valamelyik kapcsolót: --export-pdf vagy --export-png.</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>A --ppi kapcsoló csak --export-png mellett használható.</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>Hiányzik a kiírandó fájl.</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>Hiányzik a projektfájl.</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>Pontosan egy projektfájlt adjon meg.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 nem fájl.</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1 nem Tamble-projekt.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Nincs elég hely a projektfájl kibontásához.</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1: %2 A --allow-missing megadásával az oldal nélküle exportálható.</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1: %2 Az oldal nélküle exportálódik.</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Tamble súgó</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>Így dolgozhat a Tamble programmal</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>Egy terv három lépésben</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>1. lépés: válassza ki a léggömb méretét, A4 a 18-as léggömbhöz vagy A3+ a 28-as léggömbhöz.</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>2. lépés: válasszon sablonstílust (gömb, szív vagy csillag), majd kattintson duplán egy sablonra.</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>3. lépés: válasszon fotómappát, majd kattintson duplán egy fotóra; vagy ejtsen egy fotófájlt a papírra.</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>A fotó és a feliratok</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>Húzza a fotót a kereten belül, nagyítsa a csúszkával vagy az egérgörgővel, és forgassa a nyílgombokkal.</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>A T+ gomb feliratot ad hozzá. Írja be a papír alatti szerkesztőben; a papíron húzva mozgathatja, a fogantyúival átméretezheti és elforgathatja. Az üresen hagyott felirat eltűnik, ha máshová kattint.</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>Mentés, nyomtatás és exportálás</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>A Mentés a tervet és a fotóját projektfájlba (.tb) menti. Nyissa meg újra a Megnyitással, az ablakra ejtve, vagy a címsor menüjében a legutóbb használt projektek közül.</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>A Nyomtatás nyomtatóra küldi az oldalt; a PDF-export és a PNG-export fájlba írja.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Billentyűk</translation>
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
        <translation>A terv megváltozott a legutóbbi mentés óta.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Menti a módosításokat?</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>A fájl nem Tamble-projekt.</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Projektfájl megnyitása</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>Nem sikerült megnyitni: „%1”.</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Projektfájl mentése</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>Nem sikerült a tervet „%1” néven menteni.</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>Fotó elhelyezése</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>Nem sikerült a projektmappába másolni: „%1”.</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>A terv a projektmappában tárolja a fotó másolatát, hogy a projektfájl is tartalmazza. Lehet, hogy megtelt a lemez, vagy a mappa nem írható.</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>A terv nem változott.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>„%1” nem olvasható be képként. A terv nem változott.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>„%1” túl nagy az elhelyezéshez (%2 x %3 képpont). A terv nem változott.</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>A Tamble legutóbb bezárás nélkül állt le, és egy új terv nem lett elmentve.</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>A Tamble legutóbb bezárás nélkül állt le, és ez a terv nem lett elmentve: „%1”.</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>Megmaradt róla egy másolat (%1). Vissza szeretné állítani?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>A terv továbbra is nyitva van és változatlan, egyetlen fájlt sem írt felül a program. A Mentés másként máshová menti.</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>A terv helyreállítási másolata nem tartható naprakészen: a(z) %1 helyet tartalmazó lemez megtelhetett.</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>Ha a Tamble bezárás nélkül ér véget, az utolsó mentés óta tett változtatások elvesznek. Mentse a tervet, vagy szabadítson fel helyet azon a lemezen.</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>A(z) %1 nyomtatóban nincs %2 méretű papír. Az oldal teljes méretben lett kinyomtatva erre: %3, a lap bal felső sarkába.</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>A(z) %1 nyomtató egyik papírja sem fogadja be a(z) %2 oldalt teljes méretben. Semmi sem lett elküldve a nyomtatónak.</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>léggömb</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Nem sikerült elindítani a nyomtatást.</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>Nem sikerült elküldeni az oldalt a nyomtatóra.</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Nyomtatási kép</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>Papír: %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Előnézet…</translation>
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
        <translation>Ennél a nagyításnál a fotó nyomtatási felbontása %1 képpont/hüvelyk. %2 alatt a nyomat elmosódott lesz: kicsinyítsen, vagy válasszon nagyobb fotót.</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1&#xa0;ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>Ennél a nagyításnál a fotó nyomtatási felbontása %1 képpont/hüvelyk.</translation>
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
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF-export…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>PNG-export…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>A projektfájl megnyitása megszakítva.</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>A projektfájl megnyitása túl sokáig tartott, ezért leállt.</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>A bsdtar archiváló hiányzik; a projektfájlok megnyitásához szükség van rá.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Nincs elég hely a projektfájl kibontásához.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>A fájl nem olvasható.</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>A fájl nem Tamble-projekt.</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>A projektfájl túl nagy a megnyitáshoz.</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>A projektfájl sérült: idő előtt véget ér.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>Nincs elég hely a lemezen a projektfájl megnyitásához.</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>A projektfájl megváltozott olvasás közben.</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>A projektfájl túl nagy: kibontva több mint %1 GB lenne.</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>A projektfájl túl sok fájlt tartalmaz (legfeljebb %1 lehet).</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>A projektfájl sérült.</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>A projektfájl sérült: kibontva több adatot ad, mint amennyit a tartalomjegyzéke felsorol.</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>A projektfájl olvasása...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>A projektfájl ellenőrzése...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>A projektfájl kibontása...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Projektfájl megnyitása</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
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
        <translation>A Tamble már fut ezzel a projektmappával, de nem válaszol. Zárja be, majd indítsa újra a Tamble-t.</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>A Tamble %1 projektmappáját tartalmazó lemez megtelt: a Tamble nem tudja használtként megjelölni a mappát, és nem tud helyreállítási másolatot tartani a munkájáról. Szabadítson fel helyet azon a lemezen; a Tamble ettől még elindul.</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>A nyomtatórendszer nem fogadta el a(z) „%1” feladatot a(z) %2 nyomtatóhoz.</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>A nyomtatórendszer visszatartja a(z) „%1” feladatot a(z) %2 nyomtatóhoz.</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>A(z) „%1” feladat a(z) %2 nyomtatóhoz leállt, és nem lesz kinyomtatva.</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>A(z) %2 nyomtató le van állítva: a(z) „%1” feladat a sorban várakozik, amíg a nyomtató újra el nem indul.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>A nyomtatórendszer üzenete: %1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>Formázás</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Szín...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Félkövér</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Dőlt</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Aláhúzott</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>Ár&amp;nyék</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Balra</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>&amp;Középre</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Jobbra</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>Fel&amp;ülre</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>Függőlegesen kö&amp;zépre</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>A&amp;lulra</translation>
    </message>
</context>
<context>
    <name>TopInfoLabel</name>
    <message>
        <source>Minimize</source>
        <translation>Kis méret</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Teljes méret</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
</TS>
