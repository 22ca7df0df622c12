<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>Kan ikke læses</translation>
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
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Trin 1</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>Vælg ballonens størrelse</translation>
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
        <translation>Vælg en skabelon</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Trin 2</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Kugle</translation>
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
        <translation>Trin 3</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>Vælg fotos fra en mappe</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Fortryd: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Gentag: %1</translation>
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
        <translation>Slet</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Filen er ikke et Tamble-projekt.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Åbn projektfilen</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Tamble-projekt (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Gem projektfilen</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>Projektmappen tømmes for hvert design. Gem projektfilen i en anden mappe.</translation>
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
        <translation>Der er startet et nyt design i stedet.</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>Det aktuelle design er uændret.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>ballon</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Gemt som &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>Projektmappen tømmes for hvert design, så der kan ikke ligge en projektfil i den.</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>Designets beskrivelse kunne ikke skrives i projektmappen %1.</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>Arkivprogrammet bsdtar, som laver projektfiler, er ikke installeret.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Mappen %1 findes ikke.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>Du har ikke tilladelse til at skrive i mappen %1.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Uden navn</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>Projektmappen %1 kunne ikke pakkes i en projektfil.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 er ikke en almindelig fil; en projektfil kan kun erstatte en fil.</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>Filen kunne ikke oprettes i mappen %1 (%2).</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>Filen kunne ikke skrives helt i mappen %1; disken, den ligger på, er måske fuld (%2).</translation>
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
        <translation>Tilbage til designet</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>Gå tilbage til designet uden at vælge noget (Esc)</translation>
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
        <translation>&amp;Åbn…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Åbn &amp;seneste</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Gem &amp;som…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Udskriv…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Eksportér P&amp;DF…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>Eksportér P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>&amp;Ryd listen</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>Ingen projekter endnu</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>Skabelonen %1 blev ikke fundet.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>Billedet %1 blev ikke fundet.</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>Skabelonen %1 ligger uden for skabelonmappen og læses ikke.</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>Billedet %1 ligger uden for projektmappen og læses ikke.</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Skabelonen %1 er for stor til at åbne (%2 × %3 pixel).</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Billedet %1 er for stort til at åbne (%2 × %3 pixel).</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>Skabelonen %1 kan ikke læses.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>Billedet %1 kan ikke læses.</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>Tilføj tekstfelt</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>Slet tekstfelt</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>Ballonstørrelse</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>Skabelonstil</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Skabelon</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>Drej foto</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomning</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>Flyt foto</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>Tekstformat</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Indtastning</translation>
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
        <translation>Drej tekstfelt</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>Ændr størrelse på tekstfelt</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>Flyt tekstfelt</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ændring</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>Der blev ikke angivet nogen fil at skrive.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 er ikke en almindelig fil (det er en mappe, en enhed eller en pipe); en eksport skrives kun som en fil.</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 er designets egen projektfil; eksporten ville erstatte designet med dets billede.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>%1 kan ikke skrives: filen er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>%1 kan ikke skrives: mappen %2 findes ikke.</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>%1 kan ikke skrives: der er ikke tilladelse til at skrive i mappen %2.</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>ballon</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Eksportér PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Eksportér PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-billeder (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>Opløsning i pixel pr. tomme:</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>Siden ville blive udskrevet uden disse billeder:
%1

Udskriv alligevel?</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>Siden ville blive eksporteret uden disse billeder:
%1

Eksportér alligevel?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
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
        <translation>Der er intet design at eksportere.</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>Papirstørrelsen kan ikke indstilles.</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>PDF-siden kan ikke påbegyndes.</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>PDF-siden kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>Opløsningen skal være mellem %1 og %2 pixel pr. tomme.</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>Der er ikke hukommelse nok til en side på %1 × %2 pixel.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Eksporten blev stoppet.</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>Der kunne ikke søges efter ansigter (%1).</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>Der kunne ikke søges efter ansigter: fotoet kunne ikke læses igen.</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>Placer fotos efter ansigterne</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>Et nyt foto placeres, så ansigterne i det fylder skabelonens vindue.</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>Angiv én af --export-pdf og --export-png, én gang.</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>--ppi kræver et heltal fra %1 til %2.</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>Angiv --export-pdf eller --export-png.</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>--ppi gælder kun for --export-png.</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>Filen, der skal skrives, mangler.</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>Projektfilen mangler.</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>Angiv præcis én projektfil.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 er ikke en fil.</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1 er ikke et Tamble-projekt.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Der er ikke plads til at pakke projektfilen ud.</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1: %2 Angiv --allow-missing for at eksportere siden uden den.</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1: %2 Siden eksporteres uden den.</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Hjælp til Tamble</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>Sådan arbejder du med Tamble</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>Et design i tre trin</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>Trin 1: vælg ballonens størrelse, A4 til 18-ballonen eller A3+ til 28-ballonen.</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>Trin 2: vælg en skabelonstil (kugle, hjerte eller stjerne), og dobbeltklik derefter på en skabelon.</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>Trin 3: vælg en mappe med fotos, og dobbeltklik derefter på et foto; eller slip en fotofil på papiret.</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>Fotoet og teksterne</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>Træk fotoet inden for rammen, zoom med skyderen eller musehjulet, og drej det med pileknapperne.</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>Knappen T+ tilføjer en tekst. Skriv den i editoren under papiret; træk den på papiret for at flytte den, og brug dens håndtag til at ændre størrelse og dreje den. En tekst, der efterlades tom, forsvinder, når du klikker et andet sted.</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>Gem, udskriv og eksportér</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>Gem gemmer designet og dets foto i en projektfil (.tb). Åbn den igen med Åbn, ved at slippe den på vinduet eller fra de senest brugte projekter i titellinjens menu.</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>Udskriv sender siden til en printer; Eksportér PDF og Eksportér PNG skriver den til en fil.</translation>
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
        <translation>Designet er ændret, siden det sidst blev gemt.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Vil du gemme dine ændringer?</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Filen er ikke et Tamble-projekt.</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Åbn projektfilen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>&quot;%1&quot; kunne ikke åbnes.</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Gem projektfilen</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>Designet kunne ikke gemmes som &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>Placer fotoet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>&quot;%1&quot; kunne ikke kopieres til projektmappen.</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>Et design gemmer en kopi af sit foto i projektmappen, så projektfilen har det med. Disken er måske fuld, eller der kan ikke skrives i mappen.</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>Designet er uændret.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>&quot;%1&quot; kan ikke læses som et billede. Designet er uændret.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>&quot;%1&quot; er for stort til at blive placeret (%2 x %3 pixel). Designet er uændret.</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>Et nyt design blev ikke gemt, da Tamble sidst stoppede uden at blive lukket.</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>Designet &quot;%1&quot; blev ikke gemt, da Tamble sidst stoppede uden at blive lukket.</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>En kopi af det fra %1 er bevaret. Vil du gendanne den?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>Designet er stadig åbent og uændret, og ingen fil blev erstattet. Gem som gemmer det et andet sted.</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>Designets gendannelseskopi kan ikke holdes ajour: disken med %1 er måske fuld.</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>Hvis Tamble afsluttes uden at blive lukket, går ændringerne siden sidste gemning tabt. Gem designet, eller frigør plads på disken.</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>Printeren %1 har intet papir i %2. Siden blev udskrevet i fuld størrelse på %3, i arkets øverste venstre hjørne.</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>Intet papir i printeren %1 kan rumme siden på %2 i fuld størrelse. Intet blev sendt til printeren.</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>ballon</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Printeren kunne ikke startes.</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>Siden kunne ikke sendes til printeren.</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Vis udskrift</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>Papir: %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Vis…</translation>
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
        <translation>Ved denne zoom udskrives fotoet med %1 pixel pr. tomme. Under %2 ser udskriften uskarp ud: zoom ud, eller vælg et større foto.</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1&#xa0;ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>Ved denne zoom udskrives fotoet med %1 pixel pr. tomme.</translation>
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
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Eksportér PDF…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>Eksportér PNG…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>Åbningen af projektfilen blev annulleret.</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>Åbningen af projektfilen tog for lang tid og blev stoppet.</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>Arkivprogrammet bsdtar mangler; det skal bruges til at åbne projektfiler.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Der er ikke plads til at pakke projektfilen ud.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Filen kan ikke læses.</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Filen er ikke et Tamble-projekt.</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>Projektfilen er for stor til at blive åbnet.</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>Projektfilen er beskadiget: den slutter for tidligt.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>Der er ikke plads nok på disken til at åbne projektfilen.</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>Projektfilen blev ændret, mens den blev læst.</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>Projektfilen er for stor: udpakket ville den fylde mere end %1 GB.</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>Projektfilen indeholder for mange filer (mere end %1).</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>Projektfilen er beskadiget.</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>Projektfilen er beskadiget: udpakket fylder den mere, end den angiver.</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>Læser projektfilen...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>Kontrollerer projektfilen...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>Pakker projektfilen ud...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Åbn projektfilen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Tamble kører allerede med denne projektmappe, men svarer ikke. Luk programmet, og start Tamble igen.</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>Disken med Tambles projektmappe %1 er fuld: Tamble kan ikke markere mappen som i brug og kan ikke holde en gendannelseskopi af dit arbejde. Frigør plads på disken; Tamble starter alligevel.</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>Udskriftssystemet modtog ikke jobbet &quot;%1&quot; til printeren %2.</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>Udskriftssystemet tilbageholder jobbet &quot;%1&quot; til printeren %2.</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>Jobbet &quot;%1&quot; til printeren %2 blev stoppet og udskrives ikke.</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>Printeren %2 er stoppet: jobbet &quot;%1&quot; venter i køen, indtil printeren startes igen.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>Udskriftssystemet siger: %1</translation>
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
        <translation>&amp;Farve...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>Fe&amp;d</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Understreget</translation>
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
        <translation>&amp;Centreret</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Højre</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Øverst</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>&amp;Lodret centreret</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Nederst</translation>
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
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Hovedmenu</translation>
    </message>
</context>
</TS>
