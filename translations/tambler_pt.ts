<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>Ilegível</translation>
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
        <translation>Passo 1</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>Escolha o tamanho do balão</translation>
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
        <translation>Escolha um modelo</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Passo 2</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bola</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Coração</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrela</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Passo 3</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>Escolha fotos de uma pasta</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Anular: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Refazer: %1</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>Não mostrado: %1</translation>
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
        <translation>O ficheiro não é um projeto Tamble.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Abrir o ficheiro do projeto</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Projeto Tamble (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Guardar o ficheiro do projeto</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>A pasta do projeto é esvaziada a cada criação. Guarde o ficheiro do projeto noutra pasta.</translation>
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
        <translation>Em vez disso, foi iniciada uma nova criação.</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>A criação atual não foi alterada.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>balão</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Guardado como «%1».</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>A pasta do projeto é esvaziada a cada criação, pelo que não pode conter nenhum ficheiro de projeto.</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>Não foi possível escrever a descrição da criação na pasta do projeto %1.</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>O arquivador bsdtar, que cria os ficheiros de projeto, não está instalado.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>Não tem permissão para escrever na pasta %1.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>Não foi possível empacotar a pasta do projeto %1 num ficheiro de projeto.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 não é um ficheiro normal; um ficheiro de projeto só pode substituir um ficheiro.</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>Não foi possível criar o ficheiro na pasta %1 (%2).</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>Não foi possível escrever o ficheiro por completo na pasta %1; o disco que a contém pode estar cheio (%2).</translation>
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
        <translation>Voltar à criação</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>Voltar à criação sem escolher nada (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recente</translation>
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
        <translation>Exportar P&amp;DF…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>Exportar P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>&amp;Limpar a lista</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>Ainda sem projetos</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>O modelo %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>A foto %1 não foi encontrada.</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>O modelo %1 está fora da pasta de modelos e não é lido.</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>A foto %1 está fora da pasta do projeto e não é lida.</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>O modelo %1 é grande demais para abrir (%2 × %3 pixels).</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>A foto %1 é grande demais para abrir (%2 × %3 pixels).</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>Não é possível ler o modelo %1.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>Não é possível ler a foto %1.</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>Adicionar caixa de texto</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>Eliminar caixa de texto</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>Tamanho do balão</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>Estilo do modelo</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>Rodar foto</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom da foto</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>Mover foto</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>Formato do texto</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escrita</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>Rodar caixa de texto</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>Redimensionar caixa de texto</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>Mover caixa de texto</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alteração</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>Não foi indicado nenhum ficheiro para escrever.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 não é um ficheiro normal (é uma pasta, um dispositivo ou um pipe); uma exportação só é escrita como ficheiro.</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 é o próprio ficheiro de projeto da criação; a exportação substituiria a criação pela sua imagem.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>Não é possível escrever %1: o ficheiro está protegido contra escrita.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>Não é possível escrever %1: a pasta %2 não existe.</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>Não é possível escrever %1: não há permissão para escrever na pasta %2.</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>balão</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Ficheiros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Exportar PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>Resolução em píxeis por polegada:</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>A página seria impressa sem estas imagens:
%1

Imprimir mesmo assim?</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>A página seria exportada sem estas imagens:
%1

Exportar mesmo assim?</translation>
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
        <translation>Não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>Não há nenhuma criação para exportar.</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>Não é possível definir o tamanho do papel.</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>Não é possível iniciar a página PDF.</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>Não foi possível criar a página PDF.</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>A resolução tem de estar entre %1 e %2 píxeis por polegada.</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>Não há memória suficiente para uma página de %1 × %2 píxeis.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>A exportação foi interrompida.</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>Não foi possível procurar os rostos (%1).</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>Não foi possível procurar os rostos: a foto não pôde ser lida novamente.</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>Posicionar as fotos pelos rostos</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>Uma foto nova é posicionada de modo que os rostos preencham a janela do modelo.</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>Indique uma das opções --export-pdf e --export-png, uma única vez.</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>--ppi precisa de um número inteiro de %1 a %2.</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>Indique --export-pdf ou --export-png.</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>--ppi aplica-se apenas a --export-png.</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>Falta o ficheiro de destino.</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>Falta o ficheiro do projeto.</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>Indique exatamente um ficheiro de projeto.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 não é um ficheiro.</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1 não é um projeto Tamble.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Não há espaço para extrair o ficheiro do projeto.</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1: %2 Use --allow-missing para exportar a página sem ele.</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1: %2 A página é exportada sem ele.</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Ajuda do Tamble</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>Como trabalhar com o Tamble</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>Uma criação em três passos</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>Passo 1: escolha o tamanho do balão, A4 para o balão 18 ou A3+ para o balão 28.</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>Passo 2: escolha um estilo de modelo (bola, coração ou estrela) e depois faça duplo clique num modelo.</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>Passo 3: escolha uma pasta de fotografias e depois faça duplo clique numa fotografia; ou largue um ficheiro de fotografia sobre o papel.</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>A fotografia e as legendas</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>Arraste a fotografia dentro da moldura, amplie-a com o controlo deslizante ou a roda do rato e rode-a com os botões de seta.</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>O botão T+ adiciona uma legenda. Escreva-a no editor por baixo do papel; arraste-a sobre o papel para a mover e use as suas alças para a redimensionar e rodar. Uma legenda deixada vazia desaparece quando clica noutro lugar.</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>Guardar, imprimir e exportar</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>Guardar conserva a criação e a sua fotografia num ficheiro de projeto (.tb). Abra-o de novo com Abrir, largando-o sobre a janela ou a partir dos projetos recentes no menu da barra de título.</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>Imprimir envia a página para uma impressora; Exportar PDF e Exportar PNG escrevem-na num ficheiro.</translation>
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
        <translation>A criação foi alterada desde que foi guardada pela última vez.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Pretende guardar as alterações?</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>O ficheiro não é um projeto Tamble.</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Abrir o ficheiro do projeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>Não foi possível abrir «%1».</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Guardar o ficheiro do projeto</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>Não foi possível guardar a criação como «%1».</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>Colocar a foto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>Não foi possível copiar «%1» para a pasta do projeto.</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>Uma criação guarda uma cópia da sua foto na pasta do projeto, para que o ficheiro do projeto a inclua. O disco pode estar cheio ou a pasta pode não permitir escrita.</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>A criação não foi alterada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>Não é possível ler «%1» como imagem. A criação não foi alterada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>«%1» é demasiado grande para ser colocada (%2 x %3 píxeis). A criação não foi alterada.</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>Uma nova criação não tinha sido guardada quando o Tamble terminou pela última vez sem ser fechado.</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>A criação «%1» não tinha sido guardada quando o Tamble terminou pela última vez sem ser fechado.</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>Foi mantida uma cópia de %1. Pretende restaurá-la?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>A criação continua aberta e inalterada, e nenhum ficheiro foi substituído. Guardar como guarda-a noutro lugar.</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>A cópia de recuperação da criação não pode ser mantida: o disco que contém %1 pode estar cheio.</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>Se o Tamble terminar sem ser fechado, as alterações desde a última gravação perdem-se. Guarde a criação ou liberte espaço nesse disco.</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>A impressora %1 não tem papel de %2. A página foi impressa em tamanho real em %3, no canto superior esquerdo da folha.</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>Nenhum papel da impressora %1 comporta a página de %2 em tamanho real. Nada foi enviado à impressora.</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>balão</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Não foi possível iniciar a impressora.</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>Não foi possível enviar a página para a impressora.</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Pré-visualização de impressão</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>Papel: %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Pré-visualizar…</translation>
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
        <translation>Com este zoom, a foto é impressa a %1 píxeis por polegada. Abaixo de %2, a impressão fica pouco nítida: reduza o zoom ou escolha uma foto maior.</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1&#xa0;ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>Com este zoom, a foto é impressa a %1 píxeis por polegada.</translation>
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
        <translation>Exportar PDF…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>Exportar PNG…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>A abertura do ficheiro do projeto foi cancelada.</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>A abertura do ficheiro do projeto demorou demasiado e foi interrompida.</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>Falta o arquivador bsdtar; é necessário para abrir ficheiros de projeto.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Não há espaço para extrair o ficheiro do projeto.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Não é possível ler o ficheiro.</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>O ficheiro não é um projeto Tamble.</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>O ficheiro do projeto é demasiado grande para ser aberto.</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>O ficheiro do projeto está danificado: termina antes do tempo.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>Não há espaço suficiente no disco para abrir o ficheiro do projeto.</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>O ficheiro do projeto foi alterado durante a leitura.</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>O ficheiro do projeto é demasiado grande: depois de extraído, ocuparia mais de %1 GB.</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>O ficheiro do projeto contém demasiados ficheiros (mais de %1).</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>O ficheiro do projeto está danificado.</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>O ficheiro do projeto está danificado: depois de extraído, ocupa mais do que indica.</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>A ler o ficheiro do projeto...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>A verificar o ficheiro do projeto...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>A extrair o ficheiro do projeto...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Abrir o ficheiro do projeto</translation>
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
        <translation>O Tamble já está em execução com esta pasta de projeto, mas não responde. Feche-o e inicie o Tamble novamente.</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>O disco que contém a pasta de projeto %1 do Tamble está cheio: o Tamble não consegue marcar a pasta como em uso nem manter uma cópia de recuperação do seu trabalho. Liberte espaço nesse disco; o Tamble arranca na mesma.</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>O sistema de impressão não aceitou o trabalho “%1” para a impressora %2.</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>O sistema de impressão retém o trabalho “%1” para a impressora %2.</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>O trabalho “%1” para a impressora %2 foi interrompido e não será impresso.</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>A impressora %2 está parada: o trabalho “%1” aguarda na fila até a impressora ser reiniciada.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>O sistema de impressão informa: %1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>Formatação</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Cor...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrito</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Itálico</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sublinhado</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>S&amp;ombra</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Esquerda</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>Cent&amp;ro</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Direita</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Topo</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>Centro &amp;vertical</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Base</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu principal</translation>
    </message>
</context>
</TS>
