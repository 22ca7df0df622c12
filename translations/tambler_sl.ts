<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>Ni mogoče prebrati</translation>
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
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>1. korak</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>Izberite velikost balona</translation>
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
        <translation>Izberite predlogo</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>2. korak</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Krogla</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Srce</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Zvezda</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>3. korak</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>Izberite fotografije iz mape</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotografije</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Razveljavi: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Uveljavi: %1</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>Ni prikazano: %1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Datoteka ni projekt Tamble.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Odpri mapo</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Odpri projektno datoteko</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Projekt Tamble (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Shrani projektno datoteko</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>Mapa projekta se za vsako zasnovo izprazni. Projektno datoteko shranite v drugo mapo.</translation>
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
        <translation>Namesto tega je bila začeta nova zasnova.</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>Trenutna zasnova je nespremenjena.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tiskanje</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>balon</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Shranjeno kot »%1«.</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>Mapa projekta se za vsako zasnovo izprazni, zato v njej ne more biti nobene projektne datoteke.</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>Opisa zasnove ni bilo mogoče zapisati v mapo projekta %1.</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>Arhivirnik bsdtar, ki izdeluje projektne datoteke, ni nameščen.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Mapa %1 ne obstaja.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>Ni dovoljenja za pisanje v mapo %1.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Neimenovano</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>Projektne mape %1 ni bilo mogoče zapakirati v projektno datoteko.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 ni navadna datoteka; projektna datoteka lahko nadomesti le datoteko.</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>Datoteke ni bilo mogoče ustvariti v mapi %1 (%2).</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>Datoteke ni bilo mogoče v celoti zapisati v mapo %1; disk, na katerem je, je morda poln (%2).</translation>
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
        <translation>Nazaj na zasnovo</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>Vrnitev na zasnovo brez izbire (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nova</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Odpri…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Odpri &amp;nedavne</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Shrani</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Shrani &amp;kot…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Natisni…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Izvozi P&amp;DF…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>Izvozi P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoč</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Končaj</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>&amp;Počisti seznam</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>Še ni projektov</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>Predloge %1 ni mogoče najti.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>Fotografije %1 ni mogoče najti.</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>Predloga %1 je zunaj mape predlog in se ne prebere.</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>Fotografija %1 je zunaj mape projekta in se ne prebere.</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Predloga %1 je prevelika za odpiranje (%2 × %3 slikovnih pik).</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Fotografija %1 je prevelika za odpiranje (%2 × %3 slikovnih pik).</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>Predloge %1 ni mogoče prebrati.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>Fotografije %1 ni mogoče prebrati.</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>Dodajanje polja z besedilom</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>Brisanje polja z besedilom</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>Velikost balona</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>Slog predloge</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Predloga</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotografija</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>Vrtenje fotografije</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Povečava</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>Premik fotografije</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>Oblika besedila</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Tipkanje</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Senca</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Poravnava</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>Vrtenje polja z besedilom</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>Sprememba velikosti polja z besedilom</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>Premik polja z besedilom</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Sprememba</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>Ni bilo podane datoteke za zapis.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 ni navadna datoteka (je mapa, naprava ali cev); izvoz se zapiše le kot datoteka.</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 je lastna projektna datoteka zasnove; izvoz bi zasnovo nadomestil z njeno sliko.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>%1 ni mogoče zapisati: datoteka je zaščitena pred pisanjem.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>%1 ni mogoče zapisati: mapa %2 ne obstaja.</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>%1 ni mogoče zapisati: ni dovoljenja za pisanje v mapo %2.</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>balon</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Izvoz v PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Datoteke PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Izvoz v PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Slike PNG (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>Ločljivost v slikovnih pikah na palec:</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>Stran bi bila natisnjena brez teh slik:
%1

Vseeno natisnem?</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>Stran bi bila izvožena brez teh slik:
%1

Vseeno izvozim?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tiskanje</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Datoteke %1 ni mogoče zapisati: %2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>Ni zasnove za izvoz.</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>Velikosti papirja ni mogoče nastaviti.</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>Strani PDF ni mogoče začeti.</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>Strani PDF ni bilo mogoče izdelati.</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>Ločljivost mora biti med %1 in %2 slikovnimi pikami na palec.</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>Za stran velikosti %1 × %2 slikovnih pik ni dovolj pomnilnika.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Izvoz je bil ustavljen.</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>Obrazov ni bilo mogoče poiskati (%1).</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>Obrazov ni bilo mogoče poiskati: fotografije ni bilo mogoče znova prebrati.</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>Postavi fotografije po obrazih</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>Nova fotografija se postavi tako, da obrazi na njej zapolnijo okno predloge.</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>Navedite eno od možnosti --export-pdf in --export-png, in to samo enkrat.</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>--ppi potrebuje celo število od %1 do %2.</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>Navedite --export-pdf ali --export-png.</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>--ppi velja samo za --export-png.</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>Manjka datoteka za zapis.</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>Manjka projektna datoteka.</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>Navedite natanko eno projektno datoteko.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ni datoteka.</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1 ni projekt Tamble.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Za razpakiranje projektne datoteke ni dovolj prostora.</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1: %2 Z --allow-missing se stran izvozi brez nje.</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1: %2 Stran je izvožena brez nje.</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Pomoč za Tamble</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>Kako delati s Tamble</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>Zasnova v treh korakih</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>Korak 1: izberite velikost balona, A4 za balon 18 ali A3+ za balon 28.</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>Korak 2: izberite slog predloge (krogla, srce ali zvezda), nato dvokliknite predlogo.</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>Korak 3: izberite mapo s fotografijami, nato dvokliknite fotografijo; ali spustite datoteko fotografije na papir.</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>Fotografija in napisi</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>Fotografijo vlecite znotraj okvirja, povečajte jo z drsnikom ali kolescem miške in jo zavrtite s puščičnimi gumbi.</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>Gumb T+ doda napis. Vnesite ga v urejevalnik pod papirjem; povlecite ga po papirju, da ga premaknete, z ročaji pa mu spremenite velikost in ga zavrtite. Napis, ki ostane prazen, izgine, ko kliknete drugam.</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>Shranjevanje, tiskanje in izvoz</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>Shrani ohrani zasnovo in njeno fotografijo v projektni datoteki (.tb). Znova jo odprete z Odpri, tako da jo spustite na okno, ali med nazadnje uporabljenimi projekti v meniju naslovne vrstice.</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>Natisni pošlje stran tiskalniku; Izvozi PDF in Izvozi PNG jo zapišeta v datoteko.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tipke</translation>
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
        <translation>Zasnova se je od zadnjega shranjevanja spremenila.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Ali želite shraniti spremembe?</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Datoteka ni projekt Tamble.</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Odpri projektno datoteko</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>Datoteke »%1« ni bilo mogoče odpreti.</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Shrani projektno datoteko</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>Zasnove ni bilo mogoče shraniti kot »%1«.</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>Postavitev fotografije</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>Datoteke »%1« ni bilo mogoče kopirati v mapo projekta.</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>Zasnova hrani kopijo svoje fotografije v mapi projekta, da jo projektna datoteka vsebuje. Disk je morda poln ali pa v mapo ni mogoče pisati.</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>Zasnova je nespremenjena.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>Datoteke »%1« ni mogoče prebrati kot sliko. Zasnova je nespremenjena.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>Slika »%1« je prevelika za postavitev (%2 x %3 slikovnih pik). Zasnova je nespremenjena.</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>Nova zasnova ni bila shranjena, ko je bil Tamble zadnjič prekinjen, ne da bi ga zaprli.</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>Zasnova »%1« ni bila shranjena, ko je bil Tamble zadnjič prekinjen, ne da bi ga zaprli.</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>Njena kopija iz %1 je bila ohranjena. Ali jo želite obnoviti?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovi</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>Zasnova je še vedno odprta in nespremenjena, nobena datoteka ni bila nadomeščena. Shrani kot jo shrani drugam.</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>Obnovitvene kopije zasnove ni mogoče vzdrževati: disk, na katerem je %1, je morda poln.</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>Če se Tamble konča brez zapiranja, se spremembe od zadnjega shranjevanja izgubijo. Shranite zasnovo ali sprostite prostor na tem disku.</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>Tiskalnik %1 nima papirja %2. Stran je bila natisnjena v polni velikosti na %3, v zgornjem levem kotu lista.</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>Noben papir tiskalnika %1 ne sprejme strani %2 v polni velikosti. Tiskalniku ni bilo poslano nič.</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>balon</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Tiskalnika ni bilo mogoče zagnati.</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>Strani ni bilo mogoče poslati tiskalniku.</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Predogled tiskanja</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>Papir: %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Predogled…</translation>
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
        <translation>Pri tej povečavi se fotografija natisne z ločljivostjo %1 slikovnih pik na palec. Pod %2 je natis videti neoster: pomanjšajte prikaz ali izberite večjo fotografijo.</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1&#xa0;ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>Pri tej povečavi se fotografija natisne z ločljivostjo %1 slikovnih pik na palec.</translation>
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
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Izvozi PDF…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>Izvozi PNG…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>Odpiranje projektne datoteke je bilo preklicano.</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>Odpiranje projektne datoteke je trajalo predolgo in je bilo ustavljeno.</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>Arhivirnik bsdtar manjka; potreben je za odpiranje projektnih datotek.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Za razpakiranje projektne datoteke ni dovolj prostora.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Datoteke ni mogoče prebrati.</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Datoteka ni projekt Tamble.</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>Projektna datoteka je prevelika za odpiranje.</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>Projektna datoteka je poškodovana: prezgodaj se konča.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>Na disku ni dovolj prostora za odpiranje projektne datoteke.</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>Projektna datoteka se je med branjem spremenila.</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>Projektna datoteka je prevelika: razpakirana bi zasedla več kot %1 GB.</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>Projektna datoteka vsebuje preveč datotek (več kot %1).</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>Projektna datoteka je poškodovana.</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>Projektna datoteka je poškodovana: razpakirana zasede več, kot navaja.</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>Branje projektne datoteke...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>Preverjanje projektne datoteke...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>Razpakiranje projektne datoteke...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Odpri projektno datoteko</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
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
        <translation>Tamble že teče s to mapo projekta, vendar se ne odziva. Zaprite ga in znova zaženite Tamble.</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>Disk s projektno mapo %1 programa Tamble je poln: Tamble mape ne more označiti kot v uporabi in ne more vzdrževati obnovitvene kopije vašega dela. Sprostite prostor na tem disku; Tamble se kljub temu zažene.</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>Tiskalni sistem ni sprejel posla »%1« za tiskalnik %2.</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>Tiskalni sistem zadržuje posel »%1« za tiskalnik %2.</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>Posel »%1« za tiskalnik %2 je bil ustavljen in ne bo natisnjen.</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>Tiskalnik %2 je ustavljen: posel »%1« čaka v vrsti, dokler tiskalnik ne bo znova zagnan.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>Tiskalni sistem sporoča: %1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>Oblikovanje</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Barva...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Krepko</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Ležeče</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Podčrtano</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>&amp;Senca</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>Le&amp;vo</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>Sred&amp;ina</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Desno</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Zgoraj</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>&amp;Navpična sredina</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>Sp&amp;odaj</translation>
    </message>
</context>
<context>
    <name>TopInfoLabel</name>
    <message>
        <source>Minimize</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Povečaj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meni</translation>
    </message>
</context>
</TS>
