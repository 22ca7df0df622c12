<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>Okunamıyor</translation>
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
        <translation>Dil</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Adım 1</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>Balon boyutunu seçin</translation>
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
        <translation>Şablon seçin</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Adım 2</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Kalp</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Yıldız</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Adım 3</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>Klasörden fotoğraf seçin</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotoğraflar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Geri al: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Yinele: %1</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>Gösterilmiyor: %1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Dosya bir Tamble projesi değil.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Klasör aç</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Proje dosyasını aç</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Tamble projesi (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Proje dosyasını kaydet</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>Proje klasörü her tasarımda boşaltılır. Lütfen proje dosyasını başka bir klasöre kaydedin.</translation>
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
        <translation>Bunun yerine yeni bir tasarım başlatıldı.</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>Geçerli tasarım değiştirilmedi.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>balon</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; olarak kaydedildi.</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>Proje klasörü her tasarımda boşaltılır, bu yüzden içinde proje dosyası saklanamaz.</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>Tasarımın açıklaması %1 proje klasörüne yazılamadı.</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>Proje dosyalarını oluşturan bsdtar arşivleyicisi kurulu değil.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>%1 klasörü mevcut değil.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>%1 klasörüne yazma izni yok.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>%1 proje klasörü bir proje dosyasına paketlenemedi.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 sıradan bir dosya değil; bir proje dosyası yalnızca bir dosyanın yerini alabilir.</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>Dosya %1 klasöründe oluşturulamadı (%2).</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>Dosya %1 klasörüne tamamen yazılamadı; klasörün bulunduğu disk dolu olabilir (%2).</translation>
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
        <translation>Tasarıma dön</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>Hiçbir şey seçmeden tasarıma dön (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Aç…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Son kullanılanları aç</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>&amp;Farklı kaydet…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Ya&amp;zdır…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>P&amp;DF&apos;ye aktar…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>P&amp;NG&apos;ye aktar…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Çı&amp;k</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>&amp;Listeyi temizle</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>Henüz proje yok</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>%1 şablonu bulunamıyor.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>%1 fotoğrafı bulunamıyor.</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>%1 şablonu şablon klasörünün dışında ve okunmuyor.</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>%1 fotoğrafı proje klasörünün dışında ve okunmuyor.</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>%1 şablonu açılamayacak kadar büyük (%2 × %3 piksel).</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>%1 fotoğrafı açılamayacak kadar büyük (%2 × %3 piksel).</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>%1 şablonu okunamıyor.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>%1 fotoğrafı okunamıyor.</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>Yazı ekleme</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>Yazı silme</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>Balon boyutu</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>Şablon stili</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Şablon</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotoğraf</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>Fotoğrafı döndürme</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştırma</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>Fotoğrafı taşıma</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>Metin biçimi</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Yazma</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Gölge</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Hizalama</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>Yazıyı döndürme</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>Yazıyı yeniden boyutlandırma</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>Yazıyı taşıma</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değişiklik</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>Yazılacak dosya belirtilmedi.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 sıradan bir dosya değil (bir klasör, aygıt ya da boru); dışa aktarma yalnızca dosya olarak yazılır.</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 tasarımın kendi proje dosyası; dışa aktarma tasarımı resmiyle değiştirirdi.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>%1 yazılamıyor: dosya yazmaya karşı korumalı.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>%1 yazılamıyor: %2 klasörü yok.</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>%1 yazılamıyor: %2 klasörüne yazma izni yok.</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>balon</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF olarak dışa aktar</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>PNG olarak dışa aktar</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG resimleri (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>Çözünürlük (inç başına piksel):</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>Sayfa bu resimler olmadan yazdırılacak:
%1

Yine de yazdırılsın mı?</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>Sayfa bu resimler olmadan dışa aktarılacak:
%1

Yine de dışa aktarılsın mı?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>Dışa aktarılacak tasarım yok.</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>Kâğıt boyutu ayarlanamıyor.</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>PDF sayfası başlatılamıyor.</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>PDF sayfası oluşturulamadı.</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>Çözünürlük inç başına %1 ile %2 piksel arasında olmalıdır.</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>%1 × %2 piksellik bir sayfa için yeterli bellek yok.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Dışa aktarma durduruldu.</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>Yüzler aranamadı (%1).</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>Yüzler aranamadı: fotoğraf yeniden okunamadı.</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>Fotoğrafları yüzlere göre yerleştir</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>Yeni bir fotoğraf, içindeki yüzler şablonun penceresini dolduracak şekilde yerleştirilir.</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>--export-pdf ve --export-png seçeneklerinden yalnızca birini, bir kez verin.</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>--ppi seçeneği %1 ile %2 arasında bir tam sayı gerektirir.</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>--export-pdf veya --export-png seçeneğini verin.</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>--ppi yalnızca --export-png ile geçerlidir.</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>Yazılacak dosya belirtilmemiş.</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>Proje dosyası belirtilmemiş.</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>Tam olarak bir proje dosyası verin.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 bir dosya değil.</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1 bir Tamble projesi değil.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Proje dosyasını açmak için yeterli yer yok.</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1: %2 Sayfayı onsuz dışa aktarmak için --allow-missing verin.</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1: %2 Sayfa onsuz dışa aktarılıyor.</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Tamble Yardımı</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>Tamble ile nasıl çalışılır</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>Üç adımda bir tasarım</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>Adım 1: balonun boyutunu seçin; 18 balon için A4 ya da 28 balon için A3+.</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>Adım 2: bir şablon stili seçin (top, kalp ya da yıldız), ardından bir şablona çift tıklayın.</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>Adım 3: bir fotoğraf klasörü seçin, ardından bir fotoğrafa çift tıklayın; ya da bir fotoğraf dosyasını kâğıdın üzerine bırakın.</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>Fotoğraf ve yazılar</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>Fotoğrafı çerçevenin içinde sürükleyin, kaydırıcıyla ya da fare tekerleğiyle yakınlaştırın ve ok düğmeleriyle döndürün.</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>T+ düğmesi bir yazı ekler. Yazıyı kâğıdın altındaki düzenleyiciye girin; taşımak için kâğıdın üzerinde sürükleyin, boyutunu değiştirmek ve döndürmek için tutamaçlarını kullanın. Boş bırakılan bir yazı, başka bir yere tıkladığınızda kaybolur.</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>Kaydetme, yazdırma ve dışa aktarma</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>Kaydet, tasarımı ve fotoğrafını bir proje dosyasında (.tb) saklar. Dosyayı yeniden Aç ile, pencerenin üzerine bırakarak ya da başlık çubuğunun menüsündeki son kullanılan projelerden açın.</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>Yazdır sayfayı bir yazıcıya gönderir; PDF&apos;ye aktar ve PNG&apos;ye aktar onu bir dosyaya yazar.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tuşlar</translation>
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
        <translation>Tasarım son kaydedildiğinden beri değişti.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Değişikliklerinizi kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Dosya bir Tamble projesi değil.</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Proje dosyasını aç</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>&quot;%1&quot; açılamadı.</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>Proje dosyasını kaydet</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>Tasarım &quot;%1&quot; olarak kaydedilemedi.</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>Fotoğrafı yerleştir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>&quot;%1&quot; proje klasörüne kopyalanamadı.</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>Proje dosyası fotoğrafı da taşısın diye tasarım, fotoğrafının bir kopyasını proje klasöründe tutar. Disk dolu olabilir ya da klasöre yazılamıyor olabilir.</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>Tasarım değiştirilmedi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>&quot;%1&quot; resim olarak okunamıyor. Tasarım değiştirilmedi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>&quot;%1&quot; yerleştirilemeyecek kadar büyük (%2 x %3 piksel). Tasarım değiştirilmedi.</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>Tamble en son kapatılmadan sonlandığında yeni bir tasarım kaydedilmemişti.</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>Tamble en son kapatılmadan sonlandığında &quot;%1&quot; tasarımı kaydedilmemişti.</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>Tasarımın %1 tarihli bir kopyası saklandı. Geri yüklemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>Tasarım hâlâ açık ve değişmedi; hiçbir dosyanın yerine yazılmadı. Farklı kaydet onu başka bir yere kaydeder.</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>Tasarımın kurtarma kopyası güncel tutulamıyor: %1 konumunu barındıran disk dolu olabilir.</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>Tamble kapatılmadan sona ererse son kaydetmeden bu yana yapılan değişiklikler kaybolur. Tasarımı kaydedin ya da o diskte yer açın.</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>%1 yazıcısında %2 kâğıdı yok. Sayfa tam boyutunda %3 üzerine, kâğıdın sol üst köşesine yazdırıldı.</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>%1 yazıcısının hiçbir kâğıdı %2 sayfasını tam boyutunda almıyor. Yazıcıya hiçbir şey gönderilmedi.</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>balon</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Yazdırma başlatılamadı.</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>Sayfa yazıcıya gönderilemedi.</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Baskı önizleme</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>Kâğıt: %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Önizleme…</translation>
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
        <translation>Fotoğraf bu yakınlaştırmada inç başına %1 piksel ile yazdırılır. %2 altında baskı bulanık görünür: uzaklaştırın veya daha büyük bir fotoğraf seçin.</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1&#xa0;ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>Fotoğraf bu yakınlaştırmada inç başına %1 piksel ile yazdırılır.</translation>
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
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF&apos;ye aktar…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>PNG&apos;ye aktar…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>Proje dosyasının açılması iptal edildi.</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>Proje dosyasının açılması çok uzun sürdü ve durduruldu.</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>bsdtar arşivleyicisi bulunamadı; proje dosyalarını açmak için gereklidir.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>Proje dosyasının içeriğini çıkarmak için yeterli yer yok.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Dosya okunamıyor.</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Dosya bir Tamble projesi değil.</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>Proje dosyası açılamayacak kadar büyük.</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>Proje dosyası hasarlı: beklenenden erken bitiyor.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>Diskte proje dosyasını açmak için yeterli yer yok.</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>Proje dosyası okunurken değişti.</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>Proje dosyası çok büyük: içeriği çıkarıldığında %1 GB sınırını aşar.</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>Proje dosyası çok fazla dosya içeriyor (en fazla %1 olabilir).</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>Proje dosyası hasarlı.</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>Proje dosyası hasarlı: içeriği çıkarıldığında listesinde gösterdiğinden fazlası çıkıyor.</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>Proje dosyası okunuyor...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>Proje dosyası denetleniyor...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>Proje dosyasının içeriği çıkarılıyor...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>Proje dosyasını aç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Tamble bu proje klasörüyle zaten çalışıyor, ancak yanıt vermiyor. Lütfen onu kapatın ve Tamble&apos;ı yeniden başlatın.</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>Tamble&apos;ın %1 proje klasörünü barındıran disk dolu: Tamble klasörü kullanımda olarak işaretleyemiyor ve çalışmanızın kurtarma kopyasını tutamıyor. Lütfen o diskte yer açın; Tamble yine de başlıyor.</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>Yazdırma sistemi %2 yazıcısı için &quot;%1&quot; işini kabul etmedi.</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>Yazdırma sistemi %2 yazıcısı için &quot;%1&quot; işini bekletiyor.</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>%2 yazıcısı için &quot;%1&quot; işi durduruldu ve yazdırılmayacak.</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>%2 yazıcısı durduruldu: &quot;%1&quot; işi, yazıcı yeniden başlatılana kadar kuyrukta bekliyor.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>Yazdırma sistemi diyor ki: %1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>Biçimlendirme</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Renk...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Kalın</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;İtalik</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Altı çizili</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>&amp;Gölge</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Sola</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>&amp;Ortala</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>Sa&amp;ğa</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Üste</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>&amp;Dikey ortala</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>A&amp;lta</translation>
    </message>
</context>
<context>
    <name>TopInfoLabel</name>
    <message>
        <source>Minimize</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ekranı kapla</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
</TS>
