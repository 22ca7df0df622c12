<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>Ilegible</translation>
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
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Paso 1</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>Elija el tamaño del globo</translation>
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
        <translation>Elija una plantilla</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Paso 2</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bola</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Corazón</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Paso 3</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>Elija fotos de una carpeta</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer: %1</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>No se muestra: %1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>El archivo no es un proyecto de Tamble.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Abrir el archivo de proyecto</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Proyecto de Tamble (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Guardar el archivo de proyecto</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>La carpeta del proyecto se vacía con cada diseño. Guarde el archivo de proyecto en otra carpeta.</translation>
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
        <translation>En su lugar se ha empezado un diseño nuevo.</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>El diseño actual no ha cambiado.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>globo</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Guardado como «%1».</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>La carpeta del proyecto se vacía con cada diseño, así que no se puede guardar en ella ningún archivo de proyecto.</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>No se pudo escribir la descripción del diseño en la carpeta del proyecto %1.</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>El archivador bsdtar, que crea los archivos de proyecto, no está instalado.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>No tiene permiso para escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>No se pudo empaquetar la carpeta de proyecto %1 en un archivo de proyecto.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 no es un archivo normal; un archivo de proyecto solo puede sustituir a un archivo.</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>No se pudo crear el archivo en la carpeta %1 (%2).</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>No se pudo escribir el archivo completo en la carpeta %1; puede que el disco que la contiene esté lleno (%2).</translation>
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
        <translation>Volver al diseño</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>Volver al diseño sin elegir nada (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Crear P&amp;DF…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>Crear P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>&amp;Vaciar la lista</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>Todavía no hay proyectos</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>No se encuentra la plantilla %1.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>No se encuentra la foto %1.</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>La plantilla %1 está fuera de la carpeta de plantillas y no se lee.</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>La foto %1 está fuera de la carpeta del proyecto y no se lee.</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>La plantilla %1 es demasiado grande para abrirla (%2 × %3 píxeles).</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>La foto %1 es demasiado grande para abrirla (%2 × %3 píxeles).</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>No se puede leer la plantilla %1.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>No se puede leer la foto %1.</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>Añadir cuadro de texto</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>Eliminar cuadro de texto</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>Tamaño del globo</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>Estilo de plantilla</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>Girar foto</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom de la foto</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>Mover foto</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>Formato de texto</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>Girar cuadro de texto</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>Cambiar tamaño del cuadro de texto</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>Mover cuadro de texto</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>No se indicó ningún archivo para escribir.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 no es un archivo normal (es una carpeta, un dispositivo o una tubería); una exportación solo se escribe como archivo.</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 es el propio archivo de proyecto del diseño; la exportación sustituiría el diseño por su imagen.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>No se puede escribir %1: el archivo está protegido contra escritura.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>No se puede escribir %1: la carpeta %2 no existe.</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>No se puede escribir %1: no hay permiso para escribir en la carpeta %2.</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>globo</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Exportar a PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>Resolución en píxeles por pulgada:</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>La página se imprimiría sin estas imágenes:
%1

¿Imprimir de todos modos?</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>La página se exportaría sin estas imágenes:
%1

¿Exportar de todos modos?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>No hay ningún diseño que exportar.</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>No se puede establecer el tamaño del papel.</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>No se puede iniciar la página PDF.</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>No se pudo crear la página PDF.</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>La resolución debe estar entre %1 y %2 píxeles por pulgada.</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>No hay memoria suficiente para una página de %1 × %2 píxeles.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>La exportación se detuvo.</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>No se pudieron buscar las caras (%1).</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>No se pudieron buscar las caras: la foto no se pudo volver a leer.</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>Colocar las fotos según las caras</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>Una foto nueva se coloca de modo que sus caras llenen la ventana de la plantilla.</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>Indique una sola de las opciones --export-pdf o --export-png, y solo una vez.</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>--ppi necesita un número entero de %1 a %2.</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>Indique --export-pdf o --export-png.</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>--ppi solo se aplica a --export-png.</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>Falta el archivo que se va a escribir.</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>Falta el archivo de proyecto.</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>Indique un único archivo de proyecto.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 no es un archivo.</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1 no es un proyecto de Tamble.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>No hay espacio suficiente para descomprimir el archivo de proyecto.</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1: %2 Use --allow-missing para exportar la página sin ella.</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1: %2 La página se exporta sin ella.</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Ayuda de Tamble</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>Cómo trabajar con Tamble</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>Un diseño en tres pasos</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>Paso 1: elija el tamaño del globo, A4 para el globo de 18 o A3+ para el globo de 28.</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>Paso 2: elija un estilo de plantilla (bola, corazón o estrella) y luego haga doble clic en una plantilla.</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>Paso 3: elija una carpeta de fotos y luego haga doble clic en una foto; o suelte un archivo de foto sobre el papel.</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>La foto y los textos</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>Arrastre la foto dentro del marco, amplíela con el control deslizante o la rueda del ratón y gírela con los botones de flecha.</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>El botón T+ añade un texto. Escríbalo en el editor bajo el papel; arrástrelo sobre el papel para moverlo y use sus tiradores para cambiar su tamaño y girarlo. Un texto que se deja vacío desaparece al hacer clic en otro lugar.</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>Guardar, imprimir y exportar</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>Guardar conserva el diseño y su foto en un archivo de proyecto (.tb). Vuelva a abrirlo con Abrir, soltándolo sobre la ventana o desde los proyectos recientes del menú de la barra de título.</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>Imprimir envía la página a una impresora; Crear PDF y Crear PNG la escriben en un archivo.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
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
        <translation>El diseño ha cambiado desde la última vez que se guardó.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>El archivo no es un proyecto de Tamble.</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Abrir el archivo de proyecto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>No se pudo abrir «%1».</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Guardar el archivo de proyecto</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>No se pudo guardar el diseño como «%1».</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>Colocar la foto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>No se pudo copiar «%1» en la carpeta del proyecto.</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>Un diseño guarda una copia de su foto en la carpeta del proyecto para que el archivo de proyecto la incluya. Puede que el disco esté lleno o que no se pueda escribir en la carpeta.</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>El diseño no ha cambiado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>«%1» no se puede leer como imagen. El diseño no ha cambiado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>«%1» es demasiado grande para colocarlo (%2 × %3 píxeles). El diseño no ha cambiado.</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>No se había guardado un diseño nuevo cuando Tamble terminó la última vez sin cerrarse.</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>No se había guardado el diseño «%1» cuando Tamble terminó la última vez sin cerrarse.</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>Se conservó una copia del %1. ¿Desea restaurarla?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>El diseño sigue abierto y sin cambios, y no se sustituyó ningún archivo. Guardar como lo guarda en otro lugar.</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>No se puede mantener la copia de recuperación del diseño: puede que el disco que contiene %1 esté lleno.</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>Si Tamble termina sin cerrarse, se perderán los cambios desde el último guardado. Guarde el diseño o libere espacio en ese disco.</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>La impresora %1 no tiene papel de %2. La página se imprimió a tamaño completo en %3, en la esquina superior izquierda de la hoja.</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>Ningún papel de la impresora %1 admite la página de %2 a tamaño completo. No se envió nada a la impresora.</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>globo</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se pudo iniciar la impresora.</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>No se pudo enviar la página a la impresora.</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>Papel: %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Vista previa…</translation>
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
        <translation>Con este zoom, la foto se imprime a %1 píxeles por pulgada. Por debajo de %2 la impresión se ve borrosa: reduzca el zoom o elija una foto más grande.</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1&#xa0;ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>Con este zoom, la foto se imprime a %1 píxeles por pulgada.</translation>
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
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Crear PDF…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>Crear PNG…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>Se canceló la apertura del archivo de proyecto.</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>La apertura del archivo de proyecto tardó demasiado y se detuvo.</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>Falta el archivador bsdtar; se necesita para abrir archivos de proyecto.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>No hay espacio suficiente para descomprimir el archivo de proyecto.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>El archivo no es un proyecto de Tamble.</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>El archivo de proyecto es demasiado grande para abrirlo.</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>El archivo de proyecto está dañado: termina antes de tiempo.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>No hay espacio suficiente en el disco para abrir el archivo de proyecto.</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>El archivo de proyecto cambió mientras se leía.</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>El archivo de proyecto es demasiado grande: descomprimido ocuparía más de %1 GB.</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>El archivo de proyecto contiene demasiados archivos (más de %1).</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>El archivo de proyecto está dañado.</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>El archivo de proyecto está dañado: descomprimido ocupa más de lo que indica.</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>Leyendo el archivo de proyecto...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>Comprobando el archivo de proyecto...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>Descomprimiendo el archivo de proyecto...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Abrir el archivo de proyecto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Tamble ya se está ejecutando con esta carpeta de proyecto, pero no responde. Ciérrelo y vuelva a iniciar Tamble.</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>El disco que contiene la carpeta de proyecto %1 de Tamble está lleno: Tamble no puede marcar la carpeta como en uso ni guardar una copia de recuperación de su trabajo. Libere espacio en ese disco; Tamble se inicia de todos modos.</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>El sistema de impresión no aceptó el trabajo «%1» para la impresora %2.</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>El sistema de impresión retiene el trabajo «%1» para la impresora %2.</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>El trabajo «%1» para la impresora %2 se detuvo y no se imprimirá.</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>La impresora %2 está detenida: el trabajo «%1» espera en su cola hasta que se vuelva a iniciar la impresora.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>El sistema de impresión indica: %1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Color de letra...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>C&amp;ursiva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>S&amp;ombra</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Izquierda</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>C&amp;entro</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Derecha</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Arriba</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>Centro &amp;vertical</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>A&amp;bajo</translation>
    </message>
</context>
<context>
    <name>TopInfoLabel</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
</context>
</TS>
