<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>无法读取</translation>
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
        <translation>语言</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>步骤 1</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>选择气球尺寸</translation>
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
        <translation>选择模板</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>步骤 2</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心形</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>星形</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>步骤 3</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>从文件夹中选择照片</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>撤销%1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做%1</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>未显示：%1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>该文件不是 Tamble 项目。</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>打开项目文件</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Tamble 项目 (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>保存项目文件</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>每次设计都会清空项目文件夹。请将项目文件保存到其他文件夹。</translation>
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
        <translation>已改为开始一个新设计。</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>当前设计保持不变。</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>气球</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>已保存为“%1”。</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>每次设计都会清空项目文件夹，因此无法在其中保存项目文件。</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>无法将设计信息写入项目文件夹 %1。</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>未安装用于生成项目文件的归档工具 bsdtar。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>没有写入文件夹 %1 的权限。</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>无法将项目文件夹 %1 打包成项目文件。</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 不是普通文件；项目文件只能替换文件。</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>无法在文件夹 %1 中创建文件（%2）。</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>无法将文件完整写入文件夹 %1；其所在磁盘可能已满（%2）。</translation>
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
        <translation>返回设计</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>不做任何选择，返回设计 (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>导出 PDF(&amp;D)…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>导出 PNG(&amp;G)…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>清除列表(&amp;C)</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>还没有项目</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>找不到模板 %1。</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>找不到照片 %1。</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>模板 %1 位于模板文件夹之外，不会读取。</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>照片 %1 位于项目文件夹之外，不会读取。</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>模板 %1 太大，无法打开（%2 × %3 像素）。</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>照片 %1 太大，无法打开（%2 × %3 像素）。</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>无法读取模板 %1。</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>无法读取照片 %1。</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>添加文字</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>删除文字</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>气球尺寸</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>模板样式</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>旋转照片</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>移动照片</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>文本格式</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>键入</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>旋转文字</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>调整文字大小</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>移动文字</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>未指定要写入的文件。</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 不是普通文件（而是文件夹、设备或管道）；导出只能写成文件。</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 是该设计自己的项目文件；导出会用图片替换设计。</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>无法写入 %1：文件受写保护。</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>无法写入 %1：文件夹 %2 不存在。</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>无法写入 %1：没有在文件夹 %2 中写入的权限。</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>气球</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>导出 PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>导出 PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>分辨率（像素/英寸）：</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>页面将在缺少以下图片的情况下打印：
%1

仍要打印吗？</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>页面将在缺少以下图片的情况下导出：
%1

仍要导出吗？</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>没有可导出的设计。</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>无法设置纸张大小。</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>无法开始 PDF 页面。</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>无法生成 PDF 页面。</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>分辨率必须介于每英寸 %1 到 %2 像素之间。</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>内存不足，无法生成 %1 × %2 像素的页面。</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>导出已停止。</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>无法查找人脸（%1）。</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>无法查找人脸：无法再次读取照片。</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>按人脸放置照片</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>新照片的放置方式会让其中的人脸填满模板的窗口。</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>请指定 --export-pdf 或 --export-png 中的一个，且只能指定一次。</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>--ppi 需要一个 %1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>请指定 --export-pdf 或 --export-png。</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>--ppi 仅适用于 --export-png。</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>缺少要写入的文件。</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>缺少项目文件。</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>请只指定一个项目文件。</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 不是文件。</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1 不是 Tamble 项目。</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>没有足够的空间解压项目文件。</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1：%2 指定 --allow-missing 可在缺少它的情况下导出页面。</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1：%2 页面在缺少它的情况下导出。</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Tamble 帮助</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>如何使用 Tamble</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>三步完成设计</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>第 1 步：选择气球尺寸，18 寸气球选 A4，28 寸气球选 A3+。</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>第 2 步：选择模板样式（球、心或星），然后双击一个模板。</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>第 3 步：选择照片文件夹，然后双击一张照片；或将照片文件拖放到纸上。</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>照片和文字</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>在框内拖动照片，用滑块或鼠标滚轮缩放，用箭头按钮旋转。</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>T+ 按钮添加一段文字。在纸下方的编辑器中输入；在纸上拖动以移动它，并用控制点调整大小和旋转。留空的文字在您点击别处时会消失。</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>保存、打印和导出</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>保存会将设计及其照片存入项目文件（.tb）。可以通过“打开”、拖放到窗口上，或从标题栏菜单中的最近项目再次打开。</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>打印将页面发送到打印机；导出 PDF 和导出 PNG 将页面写入文件。</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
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
        <translation>设计自上次保存后已更改。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存更改？</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>该文件不是 Tamble 项目。</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>打开项目文件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>无法打开“%1”。</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>保存项目文件</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>无法将设计保存为“%1”。</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>放置照片</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>无法将“%1”复制到项目文件夹。</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>设计会在项目文件夹中保留一份照片副本，以便项目文件包含该照片。磁盘可能已满，或者该文件夹不可写入。</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>设计保持不变。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>无法将“%1”作为图片读取。设计保持不变。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>“%1”太大，无法放置（%2 x %3 像素）。设计保持不变。</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>Tamble 上次未经关闭就结束时，有一个新设计尚未保存。</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>Tamble 上次未经关闭就结束时，设计“%1”尚未保存。</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>已保留它在 %1 的副本。是否还原？</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>设计仍处于打开状态且未更改，没有替换任何文件。“另存为”可将其保存到其他位置。</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>无法保持设计的恢复副本：%1 所在磁盘可能已满。</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>如果 Tamble 未经关闭就结束，自上次保存以来的更改将丢失。请保存设计，或在该磁盘上腾出空间。</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>打印机 %1 没有 %2 的纸张。页面已按实际大小打印在 %3 上，位于纸张左上角。</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>打印机 %1 没有任何纸张能按实际大小容纳 %2 的页面。未向打印机发送任何内容。</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>气球</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>打印机无法开始打印。</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>无法将页面发送到打印机。</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>纸张：%1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>预览…</translation>
    </message>
</context>
<context>
    <name>TbPrintResolutionLabel</name>
    <message>
        <source>⚠ %1 ppi</source>
        <translation>⚠ %1ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom. Below %2 a print looks soft: zoom out or choose a larger photo.</source>
        <translation>按当前缩放比例，照片的打印分辨率为每英寸 %1 像素。低于 %2 时打印效果会发虚：请缩小照片或选择更大的照片。</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>按当前缩放比例，照片的打印分辨率为每英寸 %1 像素。</translation>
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
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>导出 PDF…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>导出 PNG…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>已取消打开项目文件。</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>打开项目文件耗时过长，已停止。</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>缺少归档工具 bsdtar；打开项目文件需要此工具。</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>没有足够的空间解压项目文件。</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>该文件不是 Tamble 项目。</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>项目文件太大，无法打开。</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>项目文件已损坏：文件被截断。</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>磁盘空间不足，无法打开项目文件。</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>项目文件在读取期间发生了更改。</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>项目文件太大：解压后将超过 %1 GB。</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>项目文件包含的文件过多（超过 %1 个）。</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>项目文件已损坏。</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>项目文件已损坏：解压出的内容多于其列出的内容。</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>正在读取项目文件...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>正在检查项目文件...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>正在解压项目文件...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>打开项目文件</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>Tamble 已在使用此项目文件夹运行，但没有响应。请关闭它，然后重新启动 Tamble。</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>Tamble 的项目文件夹 %1 所在磁盘已满：Tamble 无法将该文件夹标记为使用中，也无法保留您工作的恢复副本。请在该磁盘上腾出空间；Tamble 仍会启动。</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>打印系统未接受打印机 %2 的作业“%1”。</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>打印系统暂停了打印机 %2 的作业“%1”。</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>打印机 %2 的作业“%1”已停止，不会打印。</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>打印机 %2 已停止：作业“%1”在队列中等待，直到打印机重新启动。</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>打印系统提示：%1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>格式工具</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>颜色(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>加粗(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>倾斜(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>下划线(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>阴影(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>左对齐(&amp;L)</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>居中(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>右对齐(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>顶端对齐(&amp;T)</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>垂直居中(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>底端对齐(&amp;B)</translation>
    </message>
</context>
<context>
    <name>TopInfoLabel</name>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
</context>
</TS>
