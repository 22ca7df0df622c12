<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>Không đọc được</translation>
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
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Bước 1</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>Chọn kích thước bóng bay</translation>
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
        <translation>Chọn mẫu</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Bước 2</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bóng</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Trái tim</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Ngôi sao</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Bước 3</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>Chọn ảnh từ thư mục</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Ảnh</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Hoàn tác: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Làm lại: %1</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>Không hiển thị: %1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Tệp không phải là dự án Tamble.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Mở tệp dự án</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Dự án Tamble (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Lưu tệp dự án</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>Thư mục dự án được làm trống cho mỗi thiết kế. Vui lòng lưu tệp dự án vào thư mục khác.</translation>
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
        <translation>Thay vào đó, một thiết kế mới đã được bắt đầu.</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>Thiết kế hiện tại không thay đổi.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>In</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>bóng bay</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>Đã lưu thành &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>Thư mục dự án được làm trống cho mỗi thiết kế, vì vậy không thể lưu tệp dự án trong đó.</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>Không thể ghi thông tin thiết kế vào thư mục dự án %1.</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>Chưa cài đặt chương trình nén bsdtar, công cụ dùng để tạo tệp dự án.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Thư mục %1 không tồn tại.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>Không có quyền ghi vào thư mục %1.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Chưa đặt tên</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>Không thể đóng gói thư mục dự án %1 thành tệp dự án.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 không phải là tệp thông thường; tệp dự án chỉ có thể thay thế một tệp.</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>Không thể tạo tệp trong thư mục %1 (%2).</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>Không thể ghi trọn vẹn tệp vào thư mục %1; ổ đĩa chứa thư mục này có thể đã đầy (%2).</translation>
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
        <translation>Quay lại thiết kế</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>Quay lại thiết kế mà không chọn gì (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Mới</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Mở…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Mở &amp;gần đây</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lưu</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Lưu &amp;thành…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;In…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Xuất P&amp;DF…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>Xuất P&amp;NG…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>T&amp;hoát</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>&amp;Xóa danh sách</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>Chưa có dự án nào</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>Không tìm thấy mẫu %1.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>Không tìm thấy ảnh %1.</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>Mẫu %1 nằm ngoài thư mục mẫu nên không được đọc.</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>Ảnh %1 nằm ngoài thư mục dự án nên không được đọc.</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Mẫu %1 quá lớn để mở (%2 × %3 điểm ảnh).</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Ảnh %1 quá lớn để mở (%2 × %3 điểm ảnh).</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>Không đọc được mẫu %1.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>Không đọc được ảnh %1.</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>Thêm chú thích</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>Xóa chú thích</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>Kích thước bóng bay</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>Kiểu mẫu</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Mẫu</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Ảnh</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>Xoay ảnh</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Thu phóng</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>Di chuyển ảnh</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>Định dạng văn bản</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Nhập văn bản</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Đổ bóng</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Căn chỉnh</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>Xoay chú thích</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>Đổi kích thước chú thích</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>Di chuyển chú thích</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Thay đổi</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>Chưa chỉ định tệp để ghi.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 không phải là tệp thông thường (đó là thư mục, thiết bị hoặc ống dẫn); bản xuất chỉ được ghi thành tệp.</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 chính là tệp dự án của thiết kế; việc xuất sẽ thay thiết kế bằng hình ảnh của nó.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>Không thể ghi %1: tệp được bảo vệ chống ghi.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>Không thể ghi %1: thư mục %2 không tồn tại.</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>Không thể ghi %1: không có quyền ghi vào thư mục %2.</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>bóng bay</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Xuất PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Xuất PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Ảnh PNG (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>Độ phân giải (điểm ảnh trên inch):</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>Trang sẽ được in mà không có các ảnh này:
%1

Vẫn in?</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>Trang sẽ được xuất mà không có các ảnh này:
%1

Vẫn xuất?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Không thể ghi %1: %2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>Không có thiết kế nào để xuất.</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>Không thể đặt khổ giấy.</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>Không thể bắt đầu trang PDF.</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>Không thể tạo trang PDF.</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>Độ phân giải phải nằm trong khoảng từ %1 đến %2 điểm ảnh trên inch.</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>Không đủ bộ nhớ cho một trang %1 × %2 điểm ảnh.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Việc xuất đã bị dừng.</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>Không thể tìm khuôn mặt (%1).</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>Không thể tìm khuôn mặt: không thể đọc lại ảnh.</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>Đặt ảnh theo khuôn mặt</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>Ảnh mới được đặt sao cho các khuôn mặt trong ảnh lấp đầy ô cửa của mẫu.</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>Hãy chỉ định một trong hai tùy chọn --export-pdf và --export-png, và chỉ một lần.</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>--ppi cần một số nguyên từ %1 đến %2.</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>Hãy chỉ định --export-pdf hoặc --export-png.</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>--ppi chỉ dùng được với --export-png.</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>Thiếu tệp cần ghi.</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>Thiếu tệp dự án.</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>Hãy chỉ định đúng một tệp dự án.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 không phải là tệp.</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1 không phải là dự án Tamble.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Không đủ chỗ để giải nén tệp dự án.</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1: %2 Thêm --allow-missing để xuất trang khi thiếu nó.</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1: %2 Trang được xuất khi thiếu nó.</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Trợ giúp Tamble</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>Cách làm việc với Tamble</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>Một thiết kế trong ba bước</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>Bước 1: chọn cỡ bóng bay, A4 cho bóng 18 hoặc A3+ cho bóng 28.</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>Bước 2: chọn một kiểu mẫu (quả cầu, trái tim hoặc ngôi sao), rồi nhấp đúp vào một mẫu.</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>Bước 3: chọn một thư mục ảnh, rồi nhấp đúp vào một ảnh; hoặc thả một tệp ảnh lên tờ giấy.</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>Ảnh và chữ</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>Kéo ảnh bên trong khung, phóng to bằng thanh trượt hoặc bánh xe chuột, và xoay ảnh bằng các nút mũi tên.</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>Nút T+ thêm một dòng chữ. Gõ chữ vào trình soạn thảo bên dưới tờ giấy; kéo chữ trên tờ giấy để di chuyển, và dùng các tay nắm để đổi cỡ và xoay. Dòng chữ để trống sẽ biến mất khi bạn nhấp vào chỗ khác.</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>Lưu, in và xuất</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>Lưu giữ thiết kế và ảnh của nó trong một tệp dự án (.tb). Mở lại tệp bằng Mở, bằng cách thả tệp lên cửa sổ, hoặc từ các dự án dùng gần đây trong menu của thanh tiêu đề.</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>In gửi trang tới máy in; Xuất PDF và Xuất PNG ghi trang vào một tệp.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Phím</translation>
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
        <translation>Thiết kế đã thay đổi kể từ lần lưu gần nhất.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Bạn có muốn lưu các thay đổi không?</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Tệp không phải là dự án Tamble.</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Mở tệp dự án</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>Không thể mở &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Lưu tệp dự án</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>Không thể lưu thiết kế thành &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>Đặt ảnh</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>Không thể sao chép &quot;%1&quot; vào thư mục dự án.</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>Mỗi thiết kế giữ một bản sao ảnh của nó trong thư mục dự án để tệp dự án mang theo ảnh. Có thể ổ đĩa đã đầy, hoặc không ghi được vào thư mục.</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>Thiết kế không thay đổi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>Không thể đọc &quot;%1&quot; dưới dạng ảnh. Thiết kế không thay đổi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>&quot;%1&quot; quá lớn để đặt vào (%2 x %3 điểm ảnh). Thiết kế không thay đổi.</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>Một thiết kế mới chưa được lưu khi Tamble kết thúc lần trước mà không được đóng.</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>Thiết kế &quot;%1&quot; chưa được lưu khi Tamble kết thúc lần trước mà không được đóng.</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>Một bản sao của thiết kế từ %1 đã được giữ lại. Bạn có muốn khôi phục không?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>Thiết kế vẫn đang mở và không thay đổi, không tệp nào bị thay thế. Lưu thành sẽ lưu nó ở nơi khác.</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>Không thể duy trì bản sao khôi phục của thiết kế: ổ đĩa chứa %1 có thể đã đầy.</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>Nếu Tamble kết thúc mà không được đóng, các thay đổi kể từ lần lưu cuối sẽ bị mất. Hãy lưu thiết kế hoặc giải phóng chỗ trên ổ đĩa đó.</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>Máy in %1 không có giấy %2. Trang đã được in đúng kích thước trên %3, ở góc trên bên trái của tờ giấy.</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>Không có giấy nào của máy in %1 chứa được trang %2 ở đúng kích thước. Không có gì được gửi tới máy in.</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>bóng bay</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Không thể bắt đầu in trên máy in.</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>Không thể gửi trang tới máy in.</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Xem trước khi in</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>Giấy: %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Xem trước…</translation>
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
        <translation>Ở mức thu phóng này, ảnh được in với %1 điểm ảnh trên inch. Dưới %2, bản in trông sẽ bị mờ: hãy thu nhỏ hoặc chọn ảnh lớn hơn.</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1&#xa0;ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>Ở mức thu phóng này, ảnh được in với %1 điểm ảnh trên inch.</translation>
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
        <translation>Mở</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Xuất PDF…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>Xuất PNG…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>Đã hủy mở tệp dự án.</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>Mở tệp dự án mất quá nhiều thời gian nên đã bị dừng.</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>Thiếu chương trình nén bsdtar; cần chương trình này để mở tệp dự án.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Không đủ chỗ để giải nén tệp dự án.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Không thể đọc tệp.</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Tệp không phải là dự án Tamble.</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>Tệp dự án quá lớn để mở.</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>Tệp dự án bị hỏng: tệp kết thúc quá sớm.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>Không đủ chỗ trên ổ đĩa để mở tệp dự án.</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>Tệp dự án đã thay đổi trong khi đang được đọc.</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>Tệp dự án quá lớn: sau khi giải nén sẽ vượt quá %1 GB.</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>Tệp dự án chứa quá nhiều tệp (hơn %1 tệp).</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>Tệp dự án bị hỏng.</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>Tệp dự án bị hỏng: khi giải nén, nội dung nhiều hơn danh sách tệp ghi trong đó.</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>Đang đọc tệp dự án...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>Đang kiểm tra tệp dự án...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>Đang giải nén tệp dự án...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Mở tệp dự án</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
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
        <translation>Tamble đang chạy với thư mục dự án này nhưng không phản hồi. Vui lòng đóng nó và khởi động lại Tamble.</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>Ổ đĩa chứa thư mục dự án %1 của Tamble đã đầy: Tamble không thể đánh dấu thư mục là đang dùng và không thể giữ bản sao khôi phục công việc của bạn. Vui lòng giải phóng chỗ trên ổ đĩa đó; Tamble vẫn khởi động.</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>Hệ thống in đã không nhận lệnh in &quot;%1&quot; cho máy in %2.</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>Hệ thống in đang giữ lệnh in &quot;%1&quot; cho máy in %2.</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>Lệnh in &quot;%1&quot; cho máy in %2 đã bị dừng và sẽ không được in.</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>Máy in %2 đang dừng: lệnh in &quot;%1&quot; chờ trong hàng đợi cho tới khi máy in được khởi động lại.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>Hệ thống in báo: %1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>Công cụ định dạng</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Màu...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>In &amp;đậm</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>In &amp;nghiêng</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Gạch chân</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>Đổ &amp;bóng</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>Căn &amp;trái</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>Căn &amp;giữa</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>Căn &amp;phải</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>Căn t&amp;rên</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>Căn giữa &amp;dọc</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>Căn &amp;dưới</translation>
    </message>
</context>
<context>
    <name>TopInfoLabel</name>
    <message>
        <source>Minimize</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Trình đơn</translation>
    </message>
</context>
</TS>
