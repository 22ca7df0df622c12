<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>Illisible</translation>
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
        <translation>Langue</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Étape 1</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>Choisissez la taille du ballon</translation>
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
        <translation>Choisissez un modèle</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Étape 2</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Boule</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Étape 3</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>Choisissez des photos d&apos;un dossier</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>Non affiché : %1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Ce fichier n&apos;est pas un projet Tamble.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Ouvrir le fichier de projet</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Projet Tamble (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Enregistrer le fichier de projet</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>Le dossier du projet est vidé à chaque création. Veuillez enregistrer le fichier de projet dans un autre dossier.</translation>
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
        <translation>Une nouvelle création a été commencée à la place.</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>La création en cours n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>ballon</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Enregistré sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>Le dossier du projet est vidé à chaque création&#xa0;; aucun fichier de projet ne peut donc y être conservé.</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>La description de la création n&apos;a pas pu être écrite dans le dossier du projet %1.</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>L&apos;archiveur bsdtar, qui crée les fichiers de projet, n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>Le dossier de projet %1 n&apos;a pas pu être empaqueté dans un fichier de projet.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire ; un fichier de projet ne peut remplacer qu&apos;un fichier.</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>Le fichier n&apos;a pas pu être créé dans le dossier %1 (%2).</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>Le fichier n&apos;a pas pu être écrit entièrement dans le dossier %1 ; le disque qui le contient est peut-être plein (%2).</translation>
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
        <translation>Retour à la création</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>Revenir à la création sans rien choisir (Échap)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Créer P&amp;DF…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>Créer P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>Aucun projet pour l&apos;instant</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>Le modèle %1 est introuvable.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>La photo %1 est introuvable.</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>Le modèle %1 se trouve hors du dossier des modèles et n’est pas lu.</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>La photo %1 se trouve hors du dossier du projet et n’est pas lue.</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Le modèle %1 est trop grand pour être ouvert (%2 × %3 pixels).</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>La photo %1 est trop grande pour être ouverte (%2 × %3 pixels).</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>Le modèle %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>La photo %1 ne peut pas être lue.</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>Ajout d&apos;une zone de texte</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>Suppression d&apos;une zone de texte</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>Taille du ballon</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>Style du modèle</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Choix de la photo</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>Rotation de la photo</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom de la photo</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>Déplacement de la photo</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>Format du texte</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>Rotation de la zone de texte</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>Redimensionnement de la zone de texte</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>Déplacement de la zone de texte</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>Aucun fichier à écrire n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire (c&apos;est un dossier, un périphérique ou un tube) ; un export ne s&apos;écrit que dans un fichier.</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 est le fichier de projet de la création elle-même ; l&apos;export remplacerait la création par son image.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>%1 ne peut pas être écrit : le fichier est protégé en écriture.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>%1 ne peut pas être écrit : le dossier %2 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>%1 ne peut pas être écrit : vous n&apos;avez pas le droit d&apos;écrire dans le dossier %2.</translation>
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
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Exporter en PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>Résolution en pixels par pouce&#xa0;:</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>La page serait imprimée sans ces images :
%1

Imprimer quand même ?</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>La page serait exportée sans ces images :
%1

Exporter quand même ?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>Il n&apos;y a aucune création à exporter.</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>Impossible de définir le format du papier.</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>Impossible de commencer la page PDF.</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>La page PDF n&apos;a pas pu être créée.</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>La résolution doit être comprise entre %1 et %2 pixels par pouce.</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>Mémoire insuffisante pour une page de %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>L&apos;export a été interrompu.</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>Les visages n&apos;ont pas pu être recherchés (%1).</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>Les visages n&apos;ont pas pu être recherchés : la photo n&apos;a pas pu être relue.</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>Placer les photos selon les visages</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>Une nouvelle photo est placée de sorte que ses visages remplissent la fenêtre du modèle.</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>Indiquez une seule fois l&apos;une des options --export-pdf ou --export-png.</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>--ppi exige un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>Indiquez --export-pdf ou --export-png.</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>--ppi ne s&apos;applique qu&apos;à --export-png.</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>Le fichier à écrire n&apos;est pas indiqué.</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>Le fichier de projet n&apos;est pas indiqué.</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>Indiquez un seul fichier de projet.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1 n&apos;est pas un projet Tamble.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Pas assez d&apos;espace pour décompresser le fichier de projet.</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1 : %2 Ajoutez --allow-missing pour exporter la page sans lui.</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1 : %2 La page est exportée sans lui.</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Aide de Tamble</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>Comment travailler avec Tamble</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>Une création en trois étapes</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>Étape 1 : choisissez la taille du ballon, A4 pour le ballon 18 ou A3+ pour le ballon 28.</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>Étape 2 : choisissez un style de modèle (boule, cœur ou étoile), puis double-cliquez sur un modèle.</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>Étape 3 : choisissez un dossier de photos, puis double-cliquez sur une photo ; ou déposez un fichier photo sur le papier.</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>La photo et les légendes</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>Faites glisser la photo dans le cadre, agrandissez-la avec le curseur ou la molette de la souris, et faites-la pivoter avec les boutons fléchés.</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>Le bouton T+ ajoute une légende. Saisissez-la dans l&apos;éditeur sous le papier ; faites-la glisser sur le papier pour la déplacer, et utilisez ses poignées pour la redimensionner et la faire pivoter. Une légende laissée vide disparaît quand vous cliquez ailleurs.</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>Enregistrer, imprimer et exporter</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>Enregistrer conserve la création et sa photo dans un fichier de projet (.tb). Rouvrez-le avec Ouvrir, en le déposant sur la fenêtre, ou depuis les projets récents dans le menu de la barre de titre.</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>Imprimer envoie la page à une imprimante ; Créer PDF et Créer PNG l&apos;écrivent dans un fichier.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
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
        <translation>La création a été modifiée depuis le dernier enregistrement.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Ce fichier n&apos;est pas un projet Tamble.</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Ouvrir le fichier de projet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Enregistrer le fichier de projet</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>La création n&apos;a pas pu être enregistrée sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>Placer la photo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>Impossible de copier «&#xa0;%1&#xa0;» dans le dossier du projet.</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>Une création conserve une copie de sa photo dans le dossier du projet pour que le fichier de projet la contienne. Le disque est peut-être plein, ou le dossier protégé en écriture.</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>La création n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;» comme une image. La création n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>«&#xa0;%1&#xa0;» est trop grand pour être placé (%2 × %3 pixels). La création n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>Une nouvelle création n&apos;était pas enregistrée lorsque Tamble s&apos;est arrêté la dernière fois sans être fermé.</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>La création «&#xa0;%1&#xa0;» n&apos;était pas enregistrée lorsque Tamble s&apos;est arrêté la dernière fois sans être fermé.</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>Une copie datant du %1 a été conservée. Voulez-vous la restaurer&#xa0;?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>La création est toujours ouverte et inchangée, et aucun fichier n&apos;a été remplacé. Enregistrer sous l&apos;enregistre à un autre endroit.</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>La copie de récupération de la création ne peut pas être tenue à jour : le disque qui contient %1 est peut-être plein.</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>Si Tamble se termine sans être fermé, les modifications depuis le dernier enregistrement seront perdues. Enregistrez la création ou libérez de la place sur ce disque.</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>L’imprimante %1 n’a pas de papier au format %2. La page a été imprimée en taille réelle sur %3, dans le coin supérieur gauche de la feuille.</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>Aucun papier de l’imprimante %1 ne contient la page de %2 en taille réelle. Rien n’a été envoyé à l’imprimante.</translation>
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
        <translation>Impossible de démarrer l&apos;imprimante.</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>La page n&apos;a pas pu être envoyée à l&apos;imprimante.</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>Papier : %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Aperçu…</translation>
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
        <translation>À ce zoom, la photo s&apos;imprime à %1 pixels par pouce. En dessous de %2, l&apos;impression paraît floue&#xa0;: réduisez le zoom ou choisissez une photo plus grande.</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1&#xa0;ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>À ce zoom, la photo s&apos;imprime à %1 pixels par pouce.</translation>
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
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Créer PDF…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>Créer PNG…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>L&apos;ouverture du fichier de projet a été annulée.</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>L&apos;ouverture du fichier de projet a pris trop de temps et a été interrompue.</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>L&apos;archiveur bsdtar est introuvable&#xa0;; il est nécessaire pour ouvrir les fichiers de projet.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Pas assez d&apos;espace pour décompresser le fichier de projet.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Ce fichier n&apos;est pas un projet Tamble.</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>Le fichier de projet est trop volumineux pour être ouvert.</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>Le fichier de projet est endommagé&#xa0;: il se termine trop tôt.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>Pas assez d&apos;espace disque pour ouvrir le fichier de projet.</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>Le fichier de projet a été modifié pendant sa lecture.</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>Le fichier de projet est trop volumineux&#xa0;: une fois décompressé, il dépasserait %1&#xa0;Go.</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>Le fichier de projet contient trop de fichiers (plus de %1).</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>Le fichier de projet est endommagé.</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>Le fichier de projet est endommagé&#xa0;: une fois décompressé, il occupe plus que ce qu&apos;il annonce.</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>Lecture du fichier de projet...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>Vérification du fichier de projet...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>Décompression du fichier de projet...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Ouvrir le fichier de projet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Tamble est déjà ouvert avec ce dossier de projet, mais ne répond pas. Veuillez le fermer et redémarrer Tamble.</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>Le disque qui contient le dossier de projet %1 de Tamble est plein : Tamble ne peut pas marquer le dossier comme utilisé ni conserver de copie de récupération de votre travail. Veuillez libérer de la place sur ce disque ; Tamble démarre malgré tout.</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>Le système d’impression n’a pas accepté la tâche « %1 » pour l’imprimante %2.</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>Le système d’impression retient la tâche « %1 » pour l’imprimante %2.</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>La tâche « %1 » pour l’imprimante %2 a été arrêtée et ne sera pas imprimée.</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>L’imprimante %2 est arrêtée : la tâche « %1 » attend dans sa file jusqu’au redémarrage de l’imprimante.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>Le système d’impression indique : %1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>Mise en forme</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>Cou&amp;leur...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>O&amp;mbre</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>À g&amp;auche</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>&amp;Centré</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>À &amp;droite</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>En &amp;haut</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>Centré &amp;verticalement</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>En &amp;bas</translation>
    </message>
</context>
<context>
    <name>TopInfoLabel</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu principal</translation>
    </message>
</context>
</TS>
