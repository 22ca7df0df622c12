<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>Ei voi lukea</translation>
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
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Vaihe 1</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>Valitse ilmapallon koko</translation>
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
        <translation>Valitse malli</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Vaihe 2</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Pallo</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Sydän</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Tähti</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Vaihe 3</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>Valitse kuvat kansiosta</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Kumoa: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Tee uudelleen: %1</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>Ei näytetä: %1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Tiedosto ei ole Tamble-projekti.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Avaa projektitiedosto</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Tamble-projekti (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Tallenna projektitiedosto</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>Projektikansio tyhjennetään jokaista suunnitelmaa varten. Tallenna projektitiedosto toiseen kansioon.</translation>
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
        <translation>Sen sijaan aloitettiin uusi suunnitelma.</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>Nykyinen suunnitelma on ennallaan.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>ilmapallo</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Tallennettu nimellä ”%1”.</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>Projektikansio tyhjennetään jokaista suunnitelmaa varten, joten siinä ei voi säilyttää projektitiedostoa.</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>Suunnitelman kuvausta ei voitu kirjoittaa projektikansioon %1.</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>Projektitiedostot tekevää bsdtar-arkistointiohjelmaa ei ole asennettu.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Kansiota %1 ei ole olemassa.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>Kansioon %1 ei ole kirjoitusoikeutta.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Nimetön</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>Projektikansiota %1 ei voitu pakata projektitiedostoksi.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 ei ole tavallinen tiedosto; projektitiedosto voi korvata vain tiedoston.</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>Tiedostoa ei voitu luoda kansioon %1 (%2).</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>Tiedostoa ei voitu kirjoittaa kokonaan kansioon %1; sen levy saattaa olla täynnä (%2).</translation>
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
        <translation>Takaisin suunnitelmaan</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>Palaa suunnitelmaan valitsematta mitään (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Uusi</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Avaa…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Avaa &amp;viimeaikainen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Tallenna</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Tallenna &amp;nimellä…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>T&amp;ulosta…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Vie P&amp;DF…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>Vie P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>&amp;Tyhjennä luettelo</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>Ei vielä projekteja</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>Mallia %1 ei löydy.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>Valokuvaa %1 ei löydy.</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>Malli %1 on mallikansion ulkopuolella, eikä sitä lueta.</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>Valokuva %1 on projektikansion ulkopuolella, eikä sitä lueta.</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Malli %1 on liian suuri avattavaksi (%2 × %3 pikseliä).</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Valokuva %1 on liian suuri avattavaksi (%2 × %3 pikseliä).</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>Mallia %1 ei voi lukea.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>Valokuvaa %1 ei voi lukea.</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>Tekstiruudun lisäys</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>Tekstiruudun poisto</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>Ilmapallon koko</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>Mallin tyyli</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>Kuvan kääntö</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomaus</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>Kuvan siirto</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>Tekstin muotoilu</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Kirjoitus</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Varjo</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Tasaus</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>Tekstiruudun kääntö</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>Tekstiruudun koon muutos</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>Tekstiruudun siirto</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Muutos</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>Kirjoitettavaa tiedostoa ei annettu.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 ei ole tavallinen tiedosto (se on kansio, laite tai putki); vienti kirjoitetaan vain tiedostoksi.</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 on suunnitelman oma projektitiedosto; vienti korvaisi suunnitelman sen kuvalla.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>Kohdetta %1 ei voi kirjoittaa: tiedosto on kirjoitussuojattu.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>Kohdetta %1 ei voi kirjoittaa: kansiota %2 ei ole.</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>Kohdetta %1 ei voi kirjoittaa: kansioon %2 ei ole kirjoitusoikeutta.</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>ilmapallo</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Vie PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-tiedostot (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Vie PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-kuvat (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>Tarkkuus pikseleinä tuumaa kohden:</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>Sivu tulostettaisiin ilman näitä kuvia:
%1

Tulostetaanko silti?</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>Sivu vietäisiin ilman näitä kuvia:
%1

Viedäänkö silti?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Tiedostoa %1 ei voi kirjoittaa: %2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>Vietävää suunnitelmaa ei ole.</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>Paperikokoa ei voi asettaa.</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>PDF-sivua ei voi aloittaa.</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>PDF-sivua ei voitu luoda.</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>Tarkkuuden on oltava %1–%2 pikseliä tuumaa kohden.</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>Muisti ei riitä %1 × %2 pikselin sivulle.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Vienti keskeytettiin.</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>Kasvoja ei voitu etsiä (%1).</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>Kasvoja ei voitu etsiä: valokuvaa ei voitu lukea uudelleen.</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>Sijoita kuvat kasvojen mukaan</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>Uusi kuva sijoitetaan niin, että sen kasvot täyttävät mallin ikkunan.</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>Anna joko --export-pdf tai --export-png, vain kerran.</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>--ppi tarvitsee kokonaisluvun väliltä %1–%2.</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>Anna --export-pdf tai --export-png.</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>--ppi koskee vain valitsinta --export-png.</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>Kirjoitettava tiedosto puuttuu.</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>Projektitiedosto puuttuu.</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>Anna täsmälleen yksi projektitiedosto.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ei ole tiedosto.</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1 ei ole Tamble-projekti.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Projektitiedoston purkamiseen ei ole tilaa.</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1: %2 Anna --allow-missing, niin sivu viedään ilman sitä.</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1: %2 Sivu viedään ilman sitä.</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Tamblen ohje</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>Näin työskentelet Tamblella</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>Suunnitelma kolmessa vaiheessa</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>Vaihe 1: valitse ilmapallon koko, A4 18-ilmapallolle tai A3+ 28-ilmapallolle.</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>Vaihe 2: valitse mallin tyyli (pallo, sydän tai tähti) ja kaksoisnapsauta sitten mallia.</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>Vaihe 3: valitse valokuvakansio ja kaksoisnapsauta sitten valokuvaa; tai pudota valokuvatiedosto paperille.</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>Valokuva ja tekstit</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>Vedä valokuvaa kehyksen sisällä, zoomaa liukusäätimellä tai hiiren rullalla ja käännä sitä nuolipainikkeilla.</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>T+-painike lisää tekstin. Kirjoita se paperin alla olevaan editoriin; siirrä sitä vetämällä paperilla ja muuta sen kokoa ja kulmaa kahvoista. Tyhjäksi jätetty teksti poistuu, kun napsautat muualle.</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>Tallentaminen, tulostaminen ja vienti</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>Tallenna säilyttää suunnitelman ja sen valokuvan projektitiedostossa (.tb). Avaa se uudelleen Avaa-toiminnolla, pudottamalla se ikkunaan tai otsikkopalkin valikon viimeksi käytetyistä projekteista.</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>Tulosta lähettää sivun tulostimelle; Vie PDF ja Vie PNG kirjoittavat sen tiedostoon.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Näppäimet</translation>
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
        <translation>Suunnitelmaa on muutettu viimeisen tallennuksen jälkeen.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Haluatko tallentaa muutokset?</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Tiedosto ei ole Tamble-projekti.</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Avaa projektitiedosto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>Tiedostoa ”%1” ei voitu avata.</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Tallenna projektitiedosto</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>Suunnitelmaa ei voitu tallentaa nimellä ”%1”.</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>Sijoita kuva</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>Tiedostoa ”%1” ei voitu kopioida projektikansioon.</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>Suunnitelma säilyttää kopion kuvastaan projektikansiossa, jotta kuva kulkee projektitiedoston mukana. Levy voi olla täynnä, tai kansioon ei ehkä voi kirjoittaa.</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>Suunnitelma on ennallaan.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>Tiedostoa ”%1” ei voi lukea kuvana. Suunnitelma on ennallaan.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>Kuva ”%1” on liian suuri sijoitettavaksi (%2 x %3 pikseliä). Suunnitelma on ennallaan.</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>Uutta suunnitelmaa ei ollut tallennettu, kun Tamble pysähtyi viimeksi ilman sulkemista.</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>Suunnitelmaa ”%1” ei ollut tallennettu, kun Tamble pysähtyi viimeksi ilman sulkemista.</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>Siitä on tallessa kopio, joka on tehty %1. Haluatko palauttaa sen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>Suunnitelma on yhä auki ja ennallaan, eikä mitään tiedostoa korvattu. Tallenna nimellä tallentaa sen toiseen paikkaan.</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>Suunnitelman palautuskopiota ei voida pitää ajan tasalla: levy, jolla %1 on, saattaa olla täynnä.</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>Jos Tamble päättyy sulkematta, viimeisen tallennuksen jälkeiset muutokset menetetään. Tallenna suunnitelma tai vapauta tilaa levyltä.</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>Tulostimessa %1 ei ole paperia %2. Sivu tulostettiin täysikokoisena paperille %3, arkin vasempaan yläkulmaan.</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>Mikään tulostimen %1 paperi ei mahduta sivua %2 täysikokoisena. Tulostimelle ei lähetetty mitään.</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>ilmapallo</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Tulostinta ei voitu käynnistää.</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>Sivua ei voitu lähettää tulostimelle.</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Tulostuksen esikatselu</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>Paperi: %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Esikatselu…</translation>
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
        <translation>Tällä zoomauksella kuva tulostuu tarkkuudella %1 pikseliä tuumaa kohden. Kun tarkkuus on alle %2, tuloste näyttää epäterävältä: loitonna tai valitse suurempi kuva.</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1&#xa0;ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>Tällä zoomauksella kuva tulostuu tarkkuudella %1 pikseliä tuumaa kohden.</translation>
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
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Vie PDF…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>Vie PNG…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>Projektitiedoston avaaminen peruttiin.</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>Projektitiedoston avaaminen kesti liian kauan ja keskeytettiin.</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>Arkistointiohjelma bsdtar puuttuu; sitä tarvitaan projektitiedostojen avaamiseen.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Projektitiedoston purkamiseen ei ole tilaa.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Tiedostoa ei voi lukea.</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Tiedosto ei ole Tamble-projekti.</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>Projektitiedosto on liian suuri avattavaksi.</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>Projektitiedosto on vioittunut: se päättyy liian aikaisin.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>Levyllä ei ole tarpeeksi tilaa projektitiedoston avaamiseen.</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>Projektitiedosto muuttui lukemisen aikana.</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>Projektitiedosto on liian suuri: purettuna sen koko olisi yli %1 Gt.</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>Projektitiedostossa on liian monta tiedostoa (yli %1).</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>Projektitiedosto on vioittunut.</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>Projektitiedosto on vioittunut: purettuna se on suurempi kuin se ilmoittaa.</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>Luetaan projektitiedostoa...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>Tarkistetaan projektitiedostoa...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>Puretaan projektitiedostoa...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Avaa projektitiedosto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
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
        <translation>Tamble on jo käynnissä tällä projektikansiolla, mutta se ei vastaa. Sulje se ja käynnistä Tamble uudelleen.</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>Levy, jolla Tamblen projektikansio %1 on, on täynnä: Tamble ei voi merkitä kansiota käytössä olevaksi eikä pitää palautuskopiota työstäsi. Vapauta tilaa levyltä; Tamble käynnistyy silti.</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>Tulostusjärjestelmä ei ottanut vastaan työtä ”%1” tulostimelle %2.</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>Tulostusjärjestelmä pitää työtä ”%1” tulostimelle %2 odottamassa.</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>Työ ”%1” tulostimelle %2 pysäytettiin, eikä sitä tulosteta.</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>Tulostin %2 on pysäytetty: työ ”%1” odottaa jonossa, kunnes tulostin käynnistetään uudelleen.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>Tulostusjärjestelmä ilmoittaa: %1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>Muotoilu</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>Vä&amp;ri...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Lihavointi</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursivointi</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Alleviivaus</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>Var&amp;jo</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Vasen</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>Keski&amp;tetty</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Oikea</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Ylös</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>&amp;Pystykeskitetty</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>Ala&amp;s</translation>
    </message>
</context>
<context>
    <name>TopInfoLabel</name>
    <message>
        <source>Minimize</source>
        <translation>Pienennä</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Suurenna</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Valikko</translation>
    </message>
</context>
</TS>
