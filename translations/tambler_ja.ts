<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>読み込めません</translation>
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
        <translation>言語</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>ステップ 1</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>風船のサイズを選択</translation>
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
        <translation>テンプレートを選択</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>ステップ 2</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>ボール</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>ハート</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>スター</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>ステップ 3</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>フォルダーから写真を選択</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1を元に戻す</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1をやり直す</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>表示されていません: %1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>このファイルは Tamble プロジェクトではありません。</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>プロジェクト ファイルを開く</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Tamble プロジェクト (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>プロジェクト ファイルを保存</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>プロジェクト フォルダーはデザインごとに空になります。プロジェクト ファイルは別のフォルダーに保存してください。</translation>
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
        <translation>代わりに新しいデザインを開始しました。</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>現在のデザインは変更されていません。</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>風船</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>「%1」として保存しました。</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>プロジェクト フォルダーはデザインごとに空になるため、その中にプロジェクト ファイルを置くことはできません。</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>デザイン情報をプロジェクト フォルダー %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>プロジェクト ファイルの作成に使うアーカイバー bsdtar がインストールされていません。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 は存在しません。</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>フォルダー %1 への書き込み権限がありません。</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>プロジェクト フォルダー %1 をプロジェクト ファイルにまとめられませんでした。</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 は通常のファイルではありません。プロジェクト ファイルで置き換えられるのはファイルだけです。</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>フォルダー %1 にファイルを作成できませんでした (%2)。</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>フォルダー %1 にファイルを最後まで書き込めませんでした。そのディスクがいっぱいの可能性があります (%2)。</translation>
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
        <translation>デザインに戻る</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>何も選択せずにデザインに戻ります (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>PDF 出力(&amp;D)…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>PNG 出力(&amp;G)…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>一覧を消去(&amp;C)</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>プロジェクトはまだありません</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>テンプレート %1 が見つかりません。</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>写真 %1 が見つかりません。</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>テンプレート %1 はテンプレートフォルダーの外にあるため読み込みません。</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>写真 %1 はプロジェクトフォルダーの外にあるため読み込みません。</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>テンプレート %1 は大きすぎて開けません (%2 × %3 ピクセル)。</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>写真 %1 は大きすぎて開けません (%2 × %3 ピクセル)。</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>テンプレート %1 を読み込めません。</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>写真 %1 を読み込めません。</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>キャプションの追加</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>キャプションの削除</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>風船のサイズ</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>テンプレートのスタイル</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>写真の回転</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>拡大率</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>写真の移動</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>テキストの書式</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>キャプションの回転</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>キャプションのサイズ変更</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>キャプションの移動</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>書き込むファイルが指定されていません。</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 は通常のファイルではありません (フォルダー、デバイス、またはパイプです)。出力はファイルとしてのみ書き込まれます。</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 はこのデザイン自身のプロジェクト ファイルです。出力するとデザインがその画像で置き換えられてしまいます。</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>%1 に書き込めません: ファイルは書き込み禁止です。</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>%1 に書き込めません: フォルダー %2 が存在しません。</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>%1 に書き込めません: フォルダー %2 への書き込み権限がありません。</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>風船</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF 出力</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>PNG 出力</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>解像度 (ピクセル/インチ):</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>ページは次の画像なしで印刷されます:
%1

それでも印刷しますか?</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>ページは次の画像なしでエクスポートされます:
%1

それでもエクスポートしますか?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>出力するデザインがありません。</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>用紙サイズを設定できません。</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>PDF のページを開始できません。</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>PDF のページを作成できませんでした。</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>解像度は %1 から %2 ピクセル/インチの範囲で指定してください。</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>%1 × %2 ピクセルのページを作成するためのメモリが足りません。</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>出力は中止されました。</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>顔を検索できませんでした (%1)。</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>顔を検索できませんでした: 写真をもう一度読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>顔に合わせて写真を配置</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>新しい写真は、写っている顔がテンプレートの窓を満たすように配置されます。</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>--export-pdf と --export-png のどちらか一方を 1 回だけ指定してください。</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>--ppi には %1 から %2 までの整数を指定してください。</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>--export-pdf または --export-png を指定してください。</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>--ppi は --export-png でのみ使用できます。</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>書き込むファイルが指定されていません。</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>プロジェクト ファイルが指定されていません。</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>プロジェクト ファイルを 1 つだけ指定してください。</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 はファイルではありません。</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1 は Tamble プロジェクトではありません。</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>プロジェクト ファイルを展開する空き領域がありません。</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1: %2 --allow-missing を指定すると、それなしでページをエクスポートします。</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1: %2 ページはそれなしでエクスポートされます。</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Tamble ヘルプ</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>Tamble の使い方</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>3 ステップでデザイン</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>ステップ 1: 風船のサイズを選びます。18 の風船には A4、28 の風船には A3+ です。</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>ステップ 2: テンプレートのスタイル (ボール、ハート、星) を選び、テンプレートをダブルクリックします。</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>ステップ 3: 写真のフォルダーを選び、写真をダブルクリックします。または写真ファイルを用紙にドロップします。</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>写真とキャプション</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>写真を枠の中でドラッグし、スライダーかマウス ホイールで拡大し、矢印ボタンで回転します。</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>T+ ボタンでキャプションを追加します。用紙の下のエディターに入力し、用紙上でドラッグして移動し、ハンドルでサイズと角度を変えます。空のままのキャプションは、ほかの場所をクリックすると消えます。</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>保存、印刷、出力</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>保存すると、デザインとその写真がプロジェクト ファイル (.tb) に保管されます。開くで、ウィンドウへのドロップで、またはタイトル バーのメニューにある最近使ったプロジェクトから、再び開けます。</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>印刷はページをプリンターに送ります。PDF 出力と PNG 出力はページをファイルに書き込みます。</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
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
        <translation>デザインは前回の保存後に変更されています。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>変更内容を保存しますか?</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>このファイルは Tamble プロジェクトではありません。</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>プロジェクト ファイルを開く</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>「%1」を開けませんでした。</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>プロジェクト ファイルを保存</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>デザインを「%1」として保存できませんでした。</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>写真の配置</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>「%1」をプロジェクト フォルダーにコピーできませんでした。</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>デザインは、プロジェクト ファイルに写真を含めるため、写真のコピーをプロジェクト フォルダーに保持します。ディスクがいっぱいか、フォルダーに書き込めない可能性があります。</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>デザインは変更されていません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>「%1」を画像として読み込めません。デザインは変更されていません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>「%1」は大きすぎるため配置できません (%2 x %3 ピクセル)。デザインは変更されていません。</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>前回 Tamble が閉じられずに終了したとき、新しいデザインは保存されていませんでした。</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>前回 Tamble が閉じられずに終了したとき、デザイン「%1」は保存されていませんでした。</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>%1 時点のコピーが保管されています。復元しますか?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>デザインは開いたまま変更されておらず、置き換えられたファイルもありません。名前を付けて保存で別の場所に保存できます。</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>デザインの復元用コピーを保てません: %1 のあるディスクがいっぱいの可能性があります。</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>Tamble が閉じられずに終了すると、最後の保存以降の変更は失われます。デザインを保存するか、そのディスクの空き領域を増やしてください。</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>プリンター %1 には %2 の用紙がありません。ページは実寸で %3 の左上隅に印刷されました。</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>プリンター %1 のどの用紙にも %2 のページは実寸で収まりません。プリンターには何も送信されませんでした。</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>風船</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>プリンターで印刷を開始できませんでした。</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>ページをプリンターに送信できませんでした。</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>用紙: %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>プレビュー…</translation>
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
        <translation>この拡大率では、写真は %1 ピクセル/インチで印刷されます。%2 未満では印刷がぼやけます。縮小するか、もっと大きな写真を選んでください。</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>この拡大率では、写真は %1 ピクセル/インチで印刷されます。</translation>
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
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF 出力…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>PNG 出力…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>プロジェクト ファイルを開く操作はキャンセルされました。</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>プロジェクト ファイルを開くのに時間がかかりすぎたため、中止しました。</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>アーカイバー bsdtar が見つかりません。プロジェクト ファイルを開くために必要です。</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>プロジェクト ファイルを展開する空き領域がありません。</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>このファイルは Tamble プロジェクトではありません。</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>プロジェクト ファイルが大きすぎるため開けません。</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>プロジェクト ファイルが破損しています。ファイルが途中で途切れています。</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>ディスクの空き領域が不足しているため、プロジェクト ファイルを開けません。</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>読み込み中にプロジェクト ファイルが変更されました。</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>プロジェクト ファイルが大きすぎます。展開すると %1 GB を超えます。</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>プロジェクト ファイルに含まれるファイルが多すぎます (%1 個を超えています)。</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>プロジェクト ファイルが破損しています。</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>プロジェクト ファイルが破損しています。展開すると、一覧に記載された内容を超えるデータが出てきます。</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>プロジェクト ファイルを読み込んでいます...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>プロジェクト ファイルを確認しています...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>プロジェクト ファイルを展開しています...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>プロジェクト ファイルを開く</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>このプロジェクト フォルダーで Tamble が既に実行されていますが、応答がありません。実行中の Tamble を閉じてから、もう一度起動してください。</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>Tamble のプロジェクト フォルダー %1 のあるディスクがいっぱいです: Tamble はフォルダーを使用中として示せず、作業の復元用コピーも保てません。そのディスクの空き領域を増やしてください。Tamble はこのまま起動します。</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>印刷システムはプリンター %2 のジョブ「%1」を受け付けませんでした。</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>印刷システムはプリンター %2 のジョブ「%1」を保留しています。</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>プリンター %2 のジョブ「%1」は停止され、印刷されません。</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>プリンター %2 は停止しています: ジョブ「%1」はプリンターが再開されるまでキューで待機します。</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>印刷システムからのメッセージ: %1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>書式設定</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>色(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>太字(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>斜体(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>下線(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>影(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>左揃え(&amp;L)</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>中央揃え(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>右揃え(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>上揃え(&amp;T)</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>上下中央揃え(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>下揃え(&amp;B)</translation>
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
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
</context>
</TS>
