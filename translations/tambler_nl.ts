<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>Onleesbaar</translation>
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
        <translation>Taal</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Stap 1</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>Kies de grootte van de ballon</translation>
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
        <translation>Kies een sjabloon</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Stap 2</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bol</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Ster</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Stap 3</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>Kies foto&apos;s uit een map</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto&apos;s</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Opnieuw: %1</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>Niet getoond: %1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Het bestand is geen Tamble-project.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Projectbestand openen</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Tamble-project (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Projectbestand opslaan</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>De projectmap wordt voor elk ontwerp leeggemaakt. Sla het projectbestand op in een andere map.</translation>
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
        <translation>In plaats daarvan is een nieuw ontwerp gestart.</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>Het huidige ontwerp is niet gewijzigd.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>ballon</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Opgeslagen als ‘%1’.</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>De projectmap wordt voor elk ontwerp leeggemaakt; er kan dus geen projectbestand in worden bewaard.</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>De beschrijving van het ontwerp kon niet in de projectmap %1 worden geschreven.</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>Het archiveringsprogramma bsdtar, dat projectbestanden maakt, is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>U hebt geen toestemming om in de map %1 te schrijven.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>De projectmap %1 kon niet in een projectbestand worden verpakt.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 is geen gewoon bestand; een projectbestand kan alleen een bestand vervangen.</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>Het bestand kon niet in de map %1 worden aangemaakt (%2).</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>Het bestand kon niet volledig in de map %1 worden geschreven; de schijf waarop die staat is mogelijk vol (%2).</translation>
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
        <translation>Terug naar het ontwerp</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>Terug naar het ontwerp zonder iets te kiezen (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Openen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Opslaan &amp;als…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Af&amp;drukken…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>P&amp;DF maken…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>P&amp;NG maken…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>&amp;Lijst wissen</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>Nog geen projecten</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>Het sjabloon %1 is niet gevonden.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>De foto %1 is niet gevonden.</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>Het sjabloon %1 staat buiten de sjablonenmap en wordt niet gelezen.</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>De foto %1 staat buiten de projectmap en wordt niet gelezen.</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Het sjabloon %1 is te groot om te openen (%2 × %3 pixels).</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>De foto %1 is te groot om te openen (%2 × %3 pixels).</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>Het sjabloon %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>De foto %1 kan niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>Tekstvak toevoegen</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>Tekstvak verwijderen</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>Ballongrootte</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>Sjabloonstijl</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Sjabloon</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>Foto draaien</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>Foto verplaatsen</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>Tekstopmaak</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Typen</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schaduw</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Uitlijning</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>Tekstvak draaien</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>Grootte van tekstvak wijzigen</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>Tekstvak verplaatsen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijziging</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>Er is geen bestand opgegeven om te schrijven.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 is geen gewoon bestand (het is een map, een apparaat of een pipe); een export wordt alleen als bestand geschreven.</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 is het eigen projectbestand van het ontwerp; de export zou het ontwerp door zijn afbeelding vervangen.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>%1 kan niet worden geschreven: het bestand is tegen schrijven beveiligd.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>%1 kan niet worden geschreven: de map %2 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>%1 kan niet worden geschreven: er is geen toestemming om in de map %2 te schrijven.</translation>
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
        <translation>Exporteren als PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Exporteren als PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>Resolutie in pixels per inch:</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>De pagina zou zonder deze afbeeldingen worden afgedrukt:
%1

Toch afdrukken?</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>De pagina zou zonder deze afbeeldingen worden geëxporteerd:
%1

Toch exporteren?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>Er is geen ontwerp om te exporteren.</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>Het papierformaat kan niet worden ingesteld.</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>De PDF-pagina kan niet worden begonnen.</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>De PDF-pagina kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>De resolutie moet tussen %1 en %2 pixels per inch liggen.</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>Er is niet genoeg geheugen voor een pagina van %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>De export is gestopt.</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>Er kon niet naar gezichten worden gezocht (%1).</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>Er kon niet naar gezichten worden gezocht: de foto kon niet opnieuw worden gelezen.</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>Foto&apos;s plaatsen naar de gezichten</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>Een nieuwe foto wordt zo geplaatst dat de gezichten erin het venster van de sjabloon vullen.</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>Geef precies één keer --export-pdf of --export-png op.</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>--ppi vereist een geheel getal van %1 tot en met %2.</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>Geef --export-pdf of --export-png op.</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>--ppi geldt alleen voor --export-png.</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>Het bestand om naar te schrijven ontbreekt.</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>Het projectbestand ontbreekt.</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>Geef precies één projectbestand op.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 is geen bestand.</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1 is geen Tamble-project.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Er is geen ruimte om het projectbestand uit te pakken.</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1: %2 Geef --allow-missing op om de pagina zonder te exporteren.</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1: %2 De pagina wordt zonder geëxporteerd.</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Tamble-help</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>Werken met Tamble</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>Een ontwerp in drie stappen</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>Stap 1: kies de grootte van de ballon, A4 voor de 18-ballon of A3+ voor de 28-ballon.</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>Stap 2: kies een sjabloonstijl (bol, hart of ster) en dubbelklik daarna op een sjabloon.</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>Stap 3: kies een map met foto&apos;s en dubbelklik daarna op een foto; of sleep een fotobestand op het papier.</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>De foto en de bijschriften</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>Sleep de foto binnen de lijst, zoom in met de schuifregelaar of het muiswiel en draai hem met de pijlknoppen.</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>De knop T+ voegt een bijschrift toe. Typ het in de editor onder het papier; sleep het over het papier om het te verplaatsen en gebruik de grepen om het te vergroten, te verkleinen en te draaien. Een bijschrift dat leeg blijft, verdwijnt als u ergens anders klikt.</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>Opslaan, afdrukken en exporteren</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>Opslaan bewaart het ontwerp en zijn foto in een projectbestand (.tb). Open het weer met Openen, door het op het venster te slepen of via de recent gebruikte projecten in het menu van de titelbalk.</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>Afdrukken stuurt de pagina naar een printer; PDF maken en PNG maken schrijven haar naar een bestand.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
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
        <translation>Het ontwerp is gewijzigd sinds het voor het laatst is opgeslagen.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Het bestand is geen Tamble-project.</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Projectbestand openen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>‘%1’ kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Projectbestand opslaan</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>Het ontwerp kon niet worden opgeslagen als ‘%1’.</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>Foto plaatsen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>‘%1’ kon niet naar de projectmap worden gekopieerd.</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>Een ontwerp bewaart een kopie van zijn foto in de projectmap, zodat het projectbestand die meeneemt. Misschien is de schijf vol, of kan er niet in de map worden geschreven.</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>Het ontwerp is niet gewijzigd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>‘%1’ kan niet als afbeelding worden gelezen. Het ontwerp is niet gewijzigd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>‘%1’ is te groot om te plaatsen (%2 × %3 pixels). Het ontwerp is niet gewijzigd.</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>Een nieuw ontwerp was niet opgeslagen toen Tamble de vorige keer stopte zonder te worden afgesloten.</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>Het ontwerp ‘%1’ was niet opgeslagen toen Tamble de vorige keer stopte zonder te worden afgesloten.</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>Er is een kopie van %1 bewaard. Wilt u deze herstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>Het ontwerp is nog steeds geopend en ongewijzigd, en er is geen bestand vervangen. Opslaan als slaat het op een andere plaats op.</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>De herstelkopie van het ontwerp kan niet worden bijgehouden: de schijf waarop %1 staat is mogelijk vol.</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>Als Tamble stopt zonder te worden gesloten, gaan de wijzigingen sinds de laatste keer opslaan verloren. Sla het ontwerp op of maak ruimte vrij op die schijf.</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>De printer %1 heeft geen papier van %2. De pagina is op ware grootte afgedrukt op %3, in de linkerbovenhoek van het vel.</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>Geen papier van de printer %1 past de pagina van %2 op ware grootte. Er is niets naar de printer gestuurd.</translation>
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
        <translation>De printer kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>De pagina kon niet naar de printer worden verzonden.</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>Papier: %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Voorbeeld…</translation>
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
        <translation>Bij deze zoom wordt de foto afgedrukt met %1 pixels per inch. Onder %2 ziet een afdruk er onscherp uit: zoom uit of kies een grotere foto.</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1&#xa0;ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>Bij deze zoom wordt de foto afgedrukt met %1 pixels per inch.</translation>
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
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF maken…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>PNG maken…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>Het openen van het projectbestand is geannuleerd.</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>Het openen van het projectbestand duurde te lang en is gestopt.</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>Het archiveringsprogramma bsdtar ontbreekt; het is nodig om projectbestanden te openen.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Er is geen ruimte om het projectbestand uit te pakken.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Het bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Het bestand is geen Tamble-project.</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>Het projectbestand is te groot om te openen.</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>Het projectbestand is beschadigd: het houdt te vroeg op.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>Er is niet genoeg ruimte op de schijf om het projectbestand te openen.</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>Het projectbestand is gewijzigd terwijl het werd gelezen.</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>Het projectbestand is te groot: uitgepakt zou het meer dan %1 GB innemen.</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>Het projectbestand bevat te veel bestanden (meer dan %1).</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>Het projectbestand is beschadigd.</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>Het projectbestand is beschadigd: uitgepakt is het groter dan het opgeeft.</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>Projectbestand wordt gelezen...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>Projectbestand wordt gecontroleerd...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>Projectbestand wordt uitgepakt...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Projectbestand openen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Tamble is al gestart met deze projectmap, maar reageert niet. Sluit het programma en start Tamble opnieuw.</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>De schijf met de projectmap %1 van Tamble is vol: Tamble kan de map niet als in gebruik markeren en geen herstelkopie van uw werk bijhouden. Maak ruimte vrij op die schijf; Tamble start toch.</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>Het afdruksysteem heeft de taak ‘%1’ voor de printer %2 niet aangenomen.</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>Het afdruksysteem houdt de taak ‘%1’ voor de printer %2 vast.</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>De taak ‘%1’ voor de printer %2 is gestopt en wordt niet afgedrukt.</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>De printer %2 is gestopt: de taak ‘%1’ wacht in de wachtrij tot de printer weer wordt gestart.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>Het afdruksysteem meldt: %1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>Opmaak</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Kleur...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Vet</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursief</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Onderstreept</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>&amp;Schaduw</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>C&amp;entreren</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Boven</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>&amp;Midden</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>O&amp;nder</translation>
    </message>
</context>
<context>
    <name>TopInfoLabel</name>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Hoofdmenu</translation>
    </message>
</context>
</TS>
