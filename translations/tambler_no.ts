<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>Kan ikke leses</translation>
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
        <translation>Språk</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Trinn 1</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>Velg størrelse på ballongen</translation>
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
        <translation>Velg en mal</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Trinn 2</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Kule</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hjerte</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stjerne</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Trinn 3</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>Velg bilder fra en mappe</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Angre</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gjør om</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Angre: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Gjør om: %1</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>Ikke vist: %1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Filen er ikke et Tamble-prosjekt.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Åpne mappe</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Åpne prosjektfilen</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Tamble-prosjekt (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Lagre prosjektfilen</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>Prosjektmappen tømmes for hvert design. Lagre prosjektfilen i en annen mappe.</translation>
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
        <translation>Et nytt design er startet i stedet.</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>Det gjeldende designet er uendret.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>ballong</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Lagret som «%1».</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>Prosjektmappen tømmes for hvert design, så ingen prosjektfil kan ligge i den.</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>Designets beskrivelse kunne ikke skrives til prosjektmappen %1.</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>Arkivprogrammet bsdtar, som lager prosjektfiler, er ikke installert.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Mappen %1 finnes ikke.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>Du har ikke tillatelse til å skrive i mappen %1.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Angre</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gjør om</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Uten navn</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>Prosjektmappen %1 kunne ikke pakkes i en prosjektfil.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 er ikke en vanlig fil; en prosjektfil kan bare erstatte en fil.</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>Filen kunne ikke opprettes i mappen %1 (%2).</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>Filen kunne ikke skrives helt i mappen %1; disken den ligger på, kan være full (%2).</translation>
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
        <translation>Tilbake til designet</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>Gå tilbake til designet uten å velge noe (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Åpne…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Åpne &amp;nylige</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Lagre &amp;som…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Skriv &amp;ut…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Eksporter P&amp;DF…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>Eksporter P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>&amp;Tøm listen</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>Ingen prosjekter ennå</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>Finner ikke malen %1.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>Finner ikke bildet %1.</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>Malen %1 ligger utenfor malmappen og leses ikke.</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>Bildet %1 ligger utenfor prosjektmappen og leses ikke.</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Malen %1 er for stor til å åpnes (%2 × %3 piksler).</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Bildet %1 er for stort til å åpnes (%2 × %3 piksler).</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>Malen %1 kan ikke leses.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>Bildet %1 kan ikke leses.</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>Legg til tekstboks</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>Slett tekstboks</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>Ballongstørrelse</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>Malstil</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Bilde</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>Roter bilde</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zooming</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>Flytt bilde</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>Tekstformat</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Skriving</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Skygge</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Justering</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>Roter tekstboks</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>Endre størrelse på tekstboks</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>Flytt tekstboks</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Endring</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>Ingen fil å skrive ble oppgitt.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 er ikke en vanlig fil (det er en mappe, en enhet eller et rør); en eksport skrives bare som en fil.</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 er designets egen prosjektfil; eksporten ville erstatte designet med bildet av det.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>%1 kan ikke skrives: filen er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>%1 kan ikke skrives: mappen %2 finnes ikke.</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>%1 kan ikke skrives: du har ikke tillatelse til å skrive i mappen %2.</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>ballong</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Eksporter PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Eksporter PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-bilder (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>Oppløsning i piksler per tomme:</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>Siden ville blitt skrevet ut uten disse bildene:
%1

Skrive ut likevel?</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>Siden ville blitt eksportert uten disse bildene:
%1

Eksportere likevel?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kan ikke skrives: %2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>Det finnes ikke noe design å eksportere.</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>Papirstørrelsen kan ikke angis.</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>PDF-siden kan ikke påbegynnes.</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>PDF-siden kunne ikke lages.</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>Oppløsningen må være mellom %1 og %2 piksler per tomme.</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>Det er ikke nok minne til en side på %1 × %2 piksler.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Eksporten ble stoppet.</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>Kunne ikke søke etter ansikter (%1).</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>Kunne ikke søke etter ansikter: bildet kunne ikke leses på nytt.</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>Plasser bilder etter ansiktene</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>Et nytt bilde plasseres slik at ansiktene i det fyller malens vindu.</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>Angi ett av valgene --export-pdf og --export-png, én gang.</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>--ppi trenger et heltall fra %1 til %2.</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>Angi --export-pdf eller --export-png.</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>--ppi gjelder bare for --export-png.</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>Filen som skal skrives, mangler.</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>Prosjektfilen mangler.</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>Angi nøyaktig én prosjektfil.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 er ikke en fil.</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1 er ikke et Tamble-prosjekt.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Det er ikke plass til å pakke ut prosjektfilen.</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1: %2 Oppgi --allow-missing for å eksportere siden uten den.</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1: %2 Siden eksporteres uten den.</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Hjelp for Tamble</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>Slik arbeider du med Tamble</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>Et design i tre trinn</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>Trinn 1: velg størrelsen på ballongen, A4 for 18-ballongen eller A3+ for 28-ballongen.</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>Trinn 2: velg en malstil (kule, hjerte eller stjerne), og dobbeltklikk deretter på en mal.</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>Trinn 3: velg en mappe med bilder, og dobbeltklikk deretter på et bilde; eller slipp en bildefil på papiret.</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>Bildet og tekstene</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>Dra bildet innenfor rammen, zoom med glidebryteren eller musehjulet, og drei det med pilknappene.</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>Knappen T+ legger til en tekst. Skriv den i redigeringsfeltet under papiret; dra den på papiret for å flytte den, og bruk håndtakene for å endre størrelse og dreie den. En tekst som blir stående tom, forsvinner når du klikker et annet sted.</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>Lagre, skrive ut og eksportere</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>Lagre tar vare på designet og bildet i en prosjektfil (.tb). Åpne den igjen med Åpne, ved å slippe den på vinduet eller fra de sist brukte prosjektene i menyen på tittellinjen.</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>Skriv ut sender siden til en skriver; Eksporter PDF og Eksporter PNG skriver den til en fil.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Taster</translation>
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
        <translation>Designet er endret siden det sist ble lagret.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Vil du lagre endringene?</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Filen er ikke et Tamble-prosjekt.</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Åpne prosjektfilen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>«%1» kunne ikke åpnes.</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Lagre prosjektfilen</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>Designet kunne ikke lagres som «%1».</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>Plasser bildet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>«%1» kunne ikke kopieres til prosjektmappen.</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>Et design beholder en kopi av bildet sitt i prosjektmappen, slik at prosjektfilen tar det med. Disken kan være full, eller mappen kan være skrivebeskyttet.</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>Designet er uendret.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>«%1» kan ikke leses som et bilde. Designet er uendret.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>«%1» er for stort til å plasseres (%2 x %3 piksler). Designet er uendret.</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>Et nytt design ble ikke lagret da Tamble sist stoppet uten å bli lukket.</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>Designet «%1» ble ikke lagret da Tamble sist stoppet uten å bli lukket.</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>En kopi av det fra %1 er tatt vare på. Vil du gjenopprette den?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>Designet er fortsatt åpent og uendret, og ingen fil ble erstattet. Lagre som lagrer det et annet sted.</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>Gjenopprettingskopien av designet kan ikke holdes oppdatert: disken med %1 kan være full.</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>Hvis Tamble avsluttes uten å bli lukket, går endringene siden siste lagring tapt. Lagre designet, eller frigjør plass på disken.</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>Skriveren %1 har ikke papir i %2. Siden ble skrevet ut i full størrelse på %3, i arkets øvre venstre hjørne.</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>Ikke noe papir i skriveren %1 rommer siden på %2 i full størrelse. Ingenting ble sendt til skriveren.</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>ballong</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Skriveren kunne ikke startes.</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>Siden kunne ikke sendes til skriveren.</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>Papir: %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Forhåndsvis…</translation>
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
        <translation>Med denne zoomen skrives bildet ut med %1 piksler per tomme. Under %2 blir utskriften uskarp: zoom ut eller velg et større bilde.</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1&#xa0;ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>Med denne zoomen skrives bildet ut med %1 piksler per tomme.</translation>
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
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Eksporter PDF…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>Eksporter PNG…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>Åpningen av prosjektfilen ble avbrutt.</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>Åpningen av prosjektfilen tok for lang tid og ble stoppet.</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>Arkivprogrammet bsdtar mangler; det trengs for å åpne prosjektfiler.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Det er ikke plass til å pakke ut prosjektfilen.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Filen kan ikke leses.</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Filen er ikke et Tamble-prosjekt.</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>Prosjektfilen er for stor til å åpnes.</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>Prosjektfilen er skadet: den slutter for tidlig.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>Det er ikke nok plass på disken til å åpne prosjektfilen.</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>Prosjektfilen ble endret mens den ble lest.</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>Prosjektfilen er for stor: utpakket ville den ta opp mer enn %1 GB.</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>Prosjektfilen inneholder for mange filer (mer enn %1).</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>Prosjektfilen er skadet.</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>Prosjektfilen er skadet: utpakket tar den opp mer enn den oppgir.</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>Leser prosjektfilen...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>Kontrollerer prosjektfilen...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>Pakker ut prosjektfilen...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Åpne prosjektfilen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Tamble kjører allerede med denne prosjektmappen, men svarer ikke. Lukk programmet og start Tamble på nytt.</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>Disken med Tambles prosjektmappe %1 er full: Tamble kan ikke merke mappen som i bruk og kan ikke holde en gjenopprettingskopi av arbeidet ditt. Frigjør plass på disken; Tamble starter likevel.</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>Utskriftssystemet tok ikke imot jobben «%1» for skriveren %2.</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>Utskriftssystemet holder tilbake jobben «%1» for skriveren %2.</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>Jobben «%1» for skriveren %2 ble stoppet og skrives ikke ut.</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>Skriveren %2 er stoppet: jobben «%1» venter i køen til skriveren startes igjen.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>Utskriftssystemet sier: %1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>Formatering</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Farge...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>F&amp;et</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Understreket</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>&amp;Skygge</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Venstre</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>&amp;Midtstilt</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Høyre</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Topp</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>&amp;Loddrett midtstilt</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Bunn</translation>
    </message>
</context>
<context>
    <name>TopInfoLabel</name>
    <message>
        <source>Minimize</source>
        <translation>Minimer</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksimer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
</context>
</TS>
