<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>無法讀取</translation>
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
        <translation>語言</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>步驟 1</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>選擇氣球尺寸</translation>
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
        <translation>選擇範本</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>步驟 2</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>圓形</translation>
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
        <translation>步驟 3</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>從資料夾選擇相片</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>相片</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>復原%1</translation>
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
        <translation>未顯示：%1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>此檔案不是 Tamble 專案。</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>開啟專案檔</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Tamble 專案 (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>儲存專案檔</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>每次設計都會清空專案資料夾。請將專案檔儲存到其他資料夾。</translation>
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
        <translation>已改為開始新的設計。</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>目前的設計維持不變。</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>氣球</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>已儲存為「%1」。</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>每次設計都會清空專案資料夾，因此無法在其中存放專案檔。</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>無法將設計資訊寫入專案資料夾 %1。</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>未安裝用來建立專案檔的封存工具 bsdtar。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>資料夾 %1 不存在。</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>沒有寫入資料夾 %1 的權限。</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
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
        <translation>無法將專案資料夾 %1 封裝成專案檔。</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 不是一般檔案；專案檔只能取代檔案。</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>無法在資料夾 %1 中建立檔案（%2）。</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>無法將檔案完整寫入資料夾 %1；其所在磁碟可能已滿（%2）。</translation>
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
        <translation>返回設計</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>不選擇任何項目，返回設計 (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>新增(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開啟(&amp;O)…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近開啟(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>另存新檔(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>列印(&amp;P)…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>匯出 PDF(&amp;D)…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>匯出 PNG(&amp;G)…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>清除清單(&amp;C)</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>尚無專案</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>找不到範本 %1。</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>找不到相片 %1。</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>範本 %1 位於範本資料夾之外，不會讀取。</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>相片 %1 位於專案資料夾之外，不會讀取。</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>範本 %1 太大，無法開啟（%2 × %3 像素）。</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>相片 %1 太大，無法開啟（%2 × %3 像素）。</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>無法讀取範本 %1。</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>無法讀取相片 %1。</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>新增文字</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>刪除文字</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>氣球尺寸</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>範本樣式</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>範本</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>相片</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>旋轉相片</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>移動相片</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>文字格式</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>陰影</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>對齊</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>旋轉文字</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>調整文字大小</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>移動文字</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>未指定要寫入的檔案。</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 不是一般檔案（而是資料夾、裝置或管道）；匯出只能寫成檔案。</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 是此設計本身的專案檔；匯出會以圖片取代設計。</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>無法寫入 %1：檔案受寫入保護。</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>無法寫入 %1：資料夾 %2 不存在。</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>無法寫入 %1：沒有在資料夾 %2 中寫入的權限。</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>氣球</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>匯出 PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 檔案 (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>匯出 PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 圖片 (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>解析度（像素/英吋）：</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>頁面將在缺少以下圖片的情況下列印：
%1

仍要列印嗎？</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>頁面將在缺少以下圖片的情況下匯出：
%1

仍要匯出嗎？</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>沒有可匯出的設計。</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>無法設定紙張大小。</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>無法開始 PDF 頁面。</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>無法產生 PDF 頁面。</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>解析度必須介於每英吋 %1 到 %2 像素之間。</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>記憶體不足，無法產生 %1 × %2 像素的頁面。</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>匯出已停止。</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>無法尋找人臉（%1）。</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>無法尋找人臉：無法再次讀取相片。</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>依人臉放置相片</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>新相片的放置方式會讓其中的人臉填滿範本的窗口。</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>請指定 --export-pdf 或 --export-png 其中之一，且只能指定一次。</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>--ppi 需要 %1 到 %2 之間的整數。</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>請指定 --export-pdf 或 --export-png。</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>--ppi 僅適用於 --export-png。</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>缺少要寫入的檔案。</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>缺少專案檔。</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>請只指定一個專案檔。</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 不是檔案。</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1 不是 Tamble 專案。</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>沒有足夠的空間解壓縮專案檔。</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1：%2 指定 --allow-missing 可在缺少它的情況下匯出頁面。</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1：%2 頁面在缺少它的情況下匯出。</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Tamble 說明</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>如何使用 Tamble</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>三步驟完成設計</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>步驟 1：選擇氣球尺寸，18 吋氣球選 A4，28 吋氣球選 A3+。</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>步驟 2：選擇範本樣式（球、心或星），然後按兩下一個範本。</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>步驟 3：選擇相片資料夾，然後按兩下一張相片；或將相片檔拖放到紙上。</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>相片與文字</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>在框內拖曳相片，用滑桿或滑鼠滾輪縮放，用箭頭按鈕旋轉。</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>T+ 按鈕會新增一段文字。在紙下方的編輯器中輸入；在紙上拖曳以移動它，並用控點調整大小與旋轉。留白的文字在您按別處時會消失。</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>儲存、列印與匯出</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>儲存會將設計及其相片存入專案檔（.tb）。可以透過「開啟」、拖放到視窗上，或從標題列選單中的最近專案再次開啟。</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>列印會將頁面傳送到印表機；匯出 PDF 與匯出 PNG 會將頁面寫入檔案。</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按鍵</translation>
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
        <translation>設計在上次儲存後已變更。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否要儲存變更？</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>此檔案不是 Tamble 專案。</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>開啟專案檔</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>無法開啟「%1」。</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>儲存專案檔</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>無法將設計儲存為「%1」。</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>放置相片</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>無法將「%1」複製到專案資料夾。</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>設計會在專案資料夾中保留一份相片副本，讓專案檔能一併包含相片。磁碟可能已滿，或資料夾可能無法寫入。</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>設計維持不變。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>無法將「%1」讀取為圖片。設計維持不變。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>「%1」太大，無法放置（%2 x %3 像素）。設計維持不變。</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>Tamble 上次未經關閉就結束時，有一個新設計尚未儲存。</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>Tamble 上次未經關閉就結束時，設計「%1」尚未儲存。</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>已保留它在 %1 的複本。是否要還原？</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>設計仍在開啟中且未變更，沒有取代任何檔案。「另存新檔」可將其儲存到其他位置。</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>無法保持設計的復原副本：%1 所在磁碟可能已滿。</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>如果 Tamble 未經關閉就結束，自上次儲存後的變更將會遺失。請儲存設計，或在該磁碟上騰出空間。</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>印表機 %1 沒有 %2 的紙張。頁面已按實際大小列印在 %3 上，位於紙張左上角。</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>印表機 %1 沒有任何紙張能按實際大小容納 %2 的頁面。未傳送任何內容到印表機。</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>氣球</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>印表機無法開始列印。</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>無法將頁面傳送到印表機。</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>預覽列印</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>紙張：%1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>預覽…</translation>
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
        <translation>以目前的縮放比例，相片的列印解析度為每英吋 %1 像素。低於 %2 時列印效果會模糊：請縮小相片或選擇更大的相片。</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>以目前的縮放比例，相片的列印解析度為每英吋 %1 像素。</translation>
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
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>匯出 PDF…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>匯出 PNG…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>已取消開啟專案檔。</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>開啟專案檔的時間過長，已停止。</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>缺少封存工具 bsdtar；開啟專案檔需要此工具。</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>沒有足夠的空間解壓縮專案檔。</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>無法讀取檔案。</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>此檔案不是 Tamble 專案。</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>專案檔太大，無法開啟。</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>專案檔已損毀：檔案被截斷。</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>磁碟空間不足，無法開啟專案檔。</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>專案檔在讀取期間遭到變更。</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>專案檔太大：解壓縮後將超過 %1 GB。</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>專案檔包含的檔案過多（超過 %1 個）。</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>專案檔已損毀。</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>專案檔已損毀：解壓縮出的內容多於其列出的內容。</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>正在讀取專案檔...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>正在檢查專案檔...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>正在解壓縮專案檔...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>開啟專案檔</translation>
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
        <translation>Tamble 已在使用此專案資料夾執行，但沒有回應。請關閉它，然後重新啟動 Tamble。</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>Tamble 的專案資料夾 %1 所在磁碟已滿：Tamble 無法將該資料夾標示為使用中，也無法保留您工作的復原副本。請在該磁碟上騰出空間；Tamble 仍會啟動。</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>列印系統未接受印表機 %2 的工作「%1」。</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>列印系統暫停了印表機 %2 的工作「%1」。</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>印表機 %2 的工作「%1」已停止，不會列印。</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>印表機 %2 已停止：工作「%1」在佇列中等待，直到印表機重新啟動。</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>列印系統訊息：%1</translation>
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
        <translation>色彩(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>粗體(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>斜體(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>底線(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>陰影(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>靠左對齊(&amp;L)</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>置中(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>靠右對齊(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>靠上對齊(&amp;T)</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>垂直置中(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>靠下對齊(&amp;B)</translation>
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
        <translation>還原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
</context>
</TS>
