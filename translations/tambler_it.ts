<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>Illeggibile</translation>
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
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Passo 1</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>Scegli la misura del palloncino</translation>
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
        <translation>Scegli un modello</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Passo 2</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Palla</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cuore</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stella</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Passo 3</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>Scegli le foto da una cartella</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti: %1</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>Non mostrato: %1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Il file non è un progetto Tamble.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Apri il file di progetto</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Progetto Tamble (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Salva il file di progetto</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>La cartella del progetto viene svuotata a ogni nuova creazione. Salva il file di progetto in un&apos;altra cartella.</translation>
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
        <translation>È stata avviata invece una nuova creazione.</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>La creazione attuale non è stata modificata.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>palloncino</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Salvato come «%1».</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>La cartella del progetto viene svuotata a ogni nuova creazione, quindi non può contenere file di progetto.</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>Impossibile scrivere la descrizione della creazione nella cartella del progetto %1.</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>Il programma di archiviazione bsdtar, che crea i file di progetto, non è installato.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>Non hai i permessi di scrittura nella cartella %1.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>Impossibile impacchettare la cartella di progetto %1 in un file di progetto.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 non è un file normale; un file di progetto può sostituire solo un file.</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>Impossibile creare il file nella cartella %1 (%2).</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>Impossibile scrivere completamente il file nella cartella %1; il disco che la contiene potrebbe essere pieno (%2).</translation>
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
        <translation>Torna alla creazione</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>Torna alla creazione senza scegliere nulla (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Apri…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salva &amp;con nome…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>S&amp;tampa…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Esporta P&amp;DF…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>Esporta P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>S&amp;vuota l&apos;elenco</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>Ancora nessun progetto</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>Impossibile trovare il modello %1.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>Impossibile trovare la foto %1.</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>Il modello %1 si trova fuori dalla cartella dei modelli e non viene letto.</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>La foto %1 si trova fuori dalla cartella del progetto e non viene letta.</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Il modello %1 è troppo grande per essere aperto (%2 × %3 pixel).</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>La foto %1 è troppo grande per essere aperta (%2 × %3 pixel).</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>Impossibile leggere il modello %1.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>Impossibile leggere la foto %1.</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>Aggiungi casella di testo</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>Elimina casella di testo</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>Misura del palloncino</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>Stile del modello</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>Ruota foto</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom della foto</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>Sposta foto</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>Formato del testo</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Digitazione</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>Ruota casella di testo</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>Ridimensiona casella di testo</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>Sposta casella di testo</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>Non è stato indicato alcun file da scrivere.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 non è un file normale (è una cartella, un dispositivo o una pipe); un&apos;esportazione si scrive solo in un file.</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 è il file di progetto della creazione stessa; l&apos;esportazione sostituirebbe la creazione con la sua immagine.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>Impossibile scrivere %1: il file è protetto da scrittura.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>Impossibile scrivere %1: la cartella %2 non esiste.</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>Impossibile scrivere %1: non si ha il permesso di scrivere nella cartella %2.</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>palloncino</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Esporta PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>Risoluzione in pixel per pollice:</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>La pagina verrebbe stampata senza queste immagini:
%1

Stampare comunque?</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>La pagina verrebbe esportata senza queste immagini:
%1

Esportare comunque?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>Non c&apos;è nessuna creazione da esportare.</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>Impossibile impostare il formato della carta.</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>Impossibile iniziare la pagina PDF.</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>Impossibile creare la pagina PDF.</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>La risoluzione deve essere compresa tra %1 e %2 pixel per pollice.</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>Memoria insufficiente per una pagina di %1 × %2 pixel.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>L&apos;esportazione è stata interrotta.</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>Non è stato possibile cercare i volti (%1).</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>Non è stato possibile cercare i volti: la foto non è più leggibile.</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>Posiziona le foto in base ai volti</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>Una nuova foto viene posizionata in modo che i volti riempiano la finestra del modello.</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>Indica una sola delle opzioni --export-pdf e --export-png, una sola volta.</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>--ppi richiede un numero intero da %1 a %2.</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>Indica --export-pdf o --export-png.</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>--ppi vale solo con --export-png.</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>Manca il file da scrivere.</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>Manca il file di progetto.</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>Indica un solo file di progetto.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 non è un file.</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1 non è un progetto Tamble.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Spazio insufficiente per estrarre il file di progetto.</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1: %2 Usare --allow-missing per esportare la pagina senza di esso.</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1: %2 La pagina viene esportata senza di esso.</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Guida di Tamble</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>Come lavorare con Tamble</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>Una creazione in tre passi</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>Passo 1: scegli la misura del palloncino, A4 per il palloncino 18 o A3+ per il palloncino 28.</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>Passo 2: scegli uno stile di modello (palla, cuore o stella), poi fai doppio clic su un modello.</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>Passo 3: scegli una cartella di foto, poi fai doppio clic su una foto; oppure trascina un file di foto sulla carta.</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>La foto e le didascalie</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>Trascina la foto dentro la cornice, ingrandiscila con il cursore o la rotellina del mouse e ruotala con i pulsanti freccia.</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>Il pulsante T+ aggiunge una didascalia. Scrivila nell&apos;editor sotto la carta; trascinala sulla carta per spostarla e usa le sue maniglie per ridimensionarla e ruotarla. Una didascalia lasciata vuota scompare quando fai clic altrove.</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>Salvare, stampare ed esportare</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>Salva conserva la creazione e la sua foto in un file di progetto (.tb). Riaprilo con Apri, trascinandolo sulla finestra oppure dai progetti recenti nel menu della barra del titolo.</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>Stampa invia la pagina a una stampante; Esporta PDF ed Esporta PNG la scrivono in un file.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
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
        <translation>La creazione è stata modificata dall&apos;ultimo salvataggio.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Vuoi salvare le modifiche?</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Il file non è un progetto Tamble.</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Apri il file di progetto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>Impossibile aprire «%1».</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Salva il file di progetto</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>Impossibile salvare la creazione come «%1».</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>Posiziona la foto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>Impossibile copiare «%1» nella cartella del progetto.</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>Una creazione conserva una copia della sua foto nella cartella del progetto, così che il file di progetto la contenga. Il disco potrebbe essere pieno o la cartella potrebbe non essere scrivibile.</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>La creazione non è stata modificata.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>Impossibile leggere «%1» come immagine. La creazione non è stata modificata.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>«%1» è troppo grande da posizionare (%2 × %3 pixel). La creazione non è stata modificata.</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>Una nuova creazione non era salvata quando Tamble è stato interrotto l&apos;ultima volta senza essere chiuso.</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>La creazione «%1» non era salvata quando Tamble è stato interrotto l&apos;ultima volta senza essere chiuso.</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>Ne è stata conservata una copia del %1. Vuoi ripristinarla?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>La creazione è ancora aperta e invariata, e nessun file è stato sostituito. Salva con nome la salva in un altro posto.</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>Impossibile mantenere la copia di ripristino della creazione: il disco che contiene %1 potrebbe essere pieno.</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>Se Tamble termina senza essere chiuso, le modifiche dall&apos;ultimo salvataggio andranno perse. Salva la creazione o libera spazio su quel disco.</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>La stampante %1 non ha carta di formato %2. La pagina è stata stampata a grandezza reale su %3, nell’angolo in alto a sinistra del foglio.</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>Nessuna carta della stampante %1 contiene la pagina di %2 a grandezza reale. Non è stato inviato nulla alla stampante.</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>palloncino</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Impossibile avviare la stampante.</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>Impossibile inviare la pagina alla stampante.</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>Carta: %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Anteprima…</translation>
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
        <translation>Con questo zoom la foto viene stampata a %1 pixel per pollice. Sotto %2 la stampa risulta poco nitida: riduci lo zoom o scegli una foto più grande.</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1&#xa0;ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>Con questo zoom la foto viene stampata a %1 pixel per pollice.</translation>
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
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Esporta PDF…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>Esporta PNG…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>L&apos;apertura del file di progetto è stata annullata.</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>L&apos;apertura del file di progetto ha richiesto troppo tempo ed è stata interrotta.</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>Manca il programma di archiviazione bsdtar; è necessario per aprire i file di progetto.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Spazio insufficiente per estrarre il file di progetto.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Il file non è un progetto Tamble.</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>Il file di progetto è troppo grande per essere aperto.</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>Il file di progetto è danneggiato: termina troppo presto.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>Spazio su disco insufficiente per aprire il file di progetto.</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>Il file di progetto è cambiato durante la lettura.</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>Il file di progetto è troppo grande: una volta estratto supererebbe %1 GB.</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>Il file di progetto contiene troppi file (più di %1).</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>Il file di progetto è danneggiato.</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>Il file di progetto è danneggiato: una volta estratto occupa più di quanto dichiara.</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>Lettura del file di progetto...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>Verifica del file di progetto...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>Estrazione del file di progetto...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Apri il file di progetto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Tamble è già in esecuzione con questa cartella di progetto, ma non risponde. Chiudilo e avvia di nuovo Tamble.</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>Il disco che contiene la cartella di progetto %1 di Tamble è pieno: Tamble non può segnare la cartella come in uso né conservare una copia di ripristino del tuo lavoro. Libera spazio su quel disco; Tamble si avvia comunque.</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>Il sistema di stampa non ha accettato il lavoro «%1» per la stampante %2.</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>Il sistema di stampa trattiene il lavoro «%1» per la stampante %2.</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>Il lavoro «%1» per la stampante %2 è stato interrotto e non verrà stampato.</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>La stampante %2 è ferma: il lavoro «%1» attende in coda finché la stampante non viene riavviata.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>Il sistema di stampa riferisce: %1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>Formattazione</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Colore...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Grassetto</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>Cors&amp;ivo</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sottolineato</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>&amp;Ombra</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>A si&amp;nistra</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>Al c&amp;entro</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>A &amp;destra</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>In &amp;alto</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>Centrato &amp;verticalmente</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>In &amp;basso</translation>
    </message>
</context>
<context>
    <name>TopInfoLabel</name>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu principale</translation>
    </message>
</context>
</TS>
