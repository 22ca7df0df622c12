<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>पढ़ा नहीं जा सकता</translation>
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
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>चरण 1</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>गुब्बारे का आकार चुनें</translation>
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
        <translation>अपना टेम्पलेट चुनें</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>चरण 2</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>गोल</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>दिल</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>तारा</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>चरण 3</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>फ़ोल्डर से फ़ोटो चुनें</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>फ़ोटो</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>फिर से करें</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 पूर्ववत करें</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 फिर से करें</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>नहीं दिखाया गया: %1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>यह फ़ाइल Tamble प्रोजेक्ट नहीं है।</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>फ़ोल्डर खोलें</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>प्रोजेक्ट फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Tamble प्रोजेक्ट (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>प्रोजेक्ट फ़ाइल सहेजें</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>हर डिज़ाइन के लिए प्रोजेक्ट फ़ोल्डर खाली किया जाता है। कृपया प्रोजेक्ट फ़ाइल किसी दूसरे फ़ोल्डर में सहेजें।</translation>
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
        <translation>इसके बजाय एक नया डिज़ाइन शुरू किया गया है।</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>मौजूदा डिज़ाइन में कोई बदलाव नहीं हुआ है।</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>गुब्बारा</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; के रूप में सहेजा गया।</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>हर डिज़ाइन के लिए प्रोजेक्ट फ़ोल्डर खाली किया जाता है, इसलिए उसमें कोई प्रोजेक्ट फ़ाइल नहीं रखी जा सकती।</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>डिज़ाइन का विवरण प्रोजेक्ट फ़ोल्डर %1 में नहीं लिखा जा सका।</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>प्रोजेक्ट फ़ाइलें बनाने वाला आर्काइवर bsdtar इंस्टॉल नहीं है।</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>फ़ोल्डर %1 मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>फ़ोल्डर %1 में लिखने की अनुमति नहीं है।</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>फिर से करें</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>बिना नाम</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>प्रोजेक्ट फ़ोल्डर %1 को प्रोजेक्ट फ़ाइल में पैक नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1 एक सामान्य फ़ाइल नहीं है; प्रोजेक्ट फ़ाइल केवल किसी फ़ाइल की जगह ले सकती है।</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>फ़ोल्डर %1 में फ़ाइल नहीं बनाई जा सकी (%2)।</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>फ़ोल्डर %1 में फ़ाइल पूरी नहीं लिखी जा सकी; जिस डिस्क पर वह है, वह शायद भर गई है (%2)।</translation>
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
        <translation>डिज़ाइन पर लौटें</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>कुछ भी चुने बिना डिज़ाइन पर लौटें (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;नया</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>हाल के प्रोजेक्ट &amp;खोलें</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>हाल की &amp;खोलें</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;सहेजें</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>इस &amp;रूप में सहेजें…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;प्रिंट…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>P&amp;DF निर्यात…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>P&amp;NG निर्यात…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;सहायता</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;बाहर निकलें</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>सूची &amp;साफ़ करें</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>अभी कोई प्रोजेक्ट नहीं</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>टेम्पलेट %1 नहीं मिला।</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>फ़ोटो %1 नहीं मिली।</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>टेम्पलेट %1 टेम्पलेट फ़ोल्डर के बाहर है और पढ़ा नहीं जाता।</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>फ़ोटो %1 प्रोजेक्ट फ़ोल्डर के बाहर है और पढ़ी नहीं जाती।</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>टेम्पलेट %1 खोलने के लिए बहुत बड़ा है (%2 × %3 पिक्सेल)।</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>फ़ोटो %1 खोलने के लिए बहुत बड़ी है (%2 × %3 पिक्सेल)।</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>टेम्पलेट %1 पढ़ा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>फ़ोटो %1 पढ़ी नहीं जा सकती।</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>कैप्शन जोड़ना</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>कैप्शन हटाना</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>गुब्बारे का आकार</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>टेम्पलेट शैली</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>टेम्पलेट</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>फ़ोटो</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>फ़ोटो घुमाना</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ज़ूम</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>फ़ोटो खिसकाना</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>टेक्स्ट फ़ॉर्मैट</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>टाइपिंग</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>छाया</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>संरेखण</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>कैप्शन घुमाना</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>कैप्शन का आकार बदलना</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>कैप्शन खिसकाना</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>बदलाव</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>लिखने के लिए कोई फ़ाइल नहीं दी गई।</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1 एक सामान्य फ़ाइल नहीं है (यह फ़ोल्डर, डिवाइस या पाइप है); निर्यात केवल फ़ाइल के रूप में लिखा जाता है।</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1 डिज़ाइन की अपनी प्रोजेक्ट फ़ाइल है; निर्यात डिज़ाइन को उसकी तस्वीर से बदल देगा।</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>%1 नहीं लिखी जा सकती: फ़ाइल लिखने से सुरक्षित है।</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>%1 नहीं लिखी जा सकती: फ़ोल्डर %2 मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>%1 नहीं लिखी जा सकती: फ़ोल्डर %2 में लिखने की अनुमति नहीं है।</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>गुब्बारा</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF निर्यात करें</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF फ़ाइलें (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>PNG निर्यात करें</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG चित्र (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>रिज़ॉल्यूशन (पिक्सेल प्रति इंच):</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>पेज इन चित्रों के बिना प्रिंट होगा:
%1

फिर भी प्रिंट करें?</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>पेज इन चित्रों के बिना निर्यात होगा:
%1

फिर भी निर्यात करें?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>निर्यात करें</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 को लिखा नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>निर्यात करने के लिए कोई डिज़ाइन नहीं है।</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>काग़ज़ का आकार सेट नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>PDF पेज शुरू नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>PDF पेज नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>रिज़ॉल्यूशन %1 से %2 पिक्सेल प्रति इंच के बीच होना चाहिए।</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>%1 × %2 पिक्सेल के पेज के लिए पर्याप्त मेमोरी नहीं है।</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>निर्यात रोक दिया गया।</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>चेहरे नहीं खोजे जा सके (%1)।</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>चेहरे नहीं खोजे जा सके: फ़ोटो दोबारा पढ़ी नहीं जा सकी।</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>फ़ोटो को चेहरों के अनुसार रखें</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>नई फ़ोटो ऐसे रखी जाती है कि उसके चेहरे टेम्पलेट की खिड़की भर दें।</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>--export-pdf और --export-png में से कोई एक, केवल एक बार दें।</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>--ppi के लिए %1 से %2 तक की कोई पूर्ण संख्या चाहिए।</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>--export-pdf या --export-png दें।</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>--ppi केवल --export-png पर लागू होता है।</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>लिखी जाने वाली फ़ाइल नहीं दी गई है।</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>प्रोजेक्ट फ़ाइल नहीं दी गई है।</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>ठीक एक प्रोजेक्ट फ़ाइल दें।</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 कोई फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1 Tamble प्रोजेक्ट नहीं है।</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>प्रोजेक्ट फ़ाइल को अनपैक करने के लिए पर्याप्त जगह नहीं है।</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1: %2 पेज को इसके बिना निर्यात करने के लिए --allow-missing दें।</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1: %2 पेज इसके बिना निर्यात किया जाता है।</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Tamble सहायता</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>Tamble के साथ कैसे काम करें</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>तीन चरणों में एक डिज़ाइन</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>चरण 1: गुब्बारे का आकार चुनें, 18 गुब्बारे के लिए A4 या 28 गुब्बारे के लिए A3+।</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>चरण 2: टेम्पलेट की शैली चुनें (गेंद, दिल या तारा), फिर किसी टेम्पलेट पर डबल-क्लिक करें।</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>चरण 3: फ़ोटो का फ़ोल्डर चुनें, फिर किसी फ़ोटो पर डबल-क्लिक करें; या फ़ोटो फ़ाइल को कागज़ पर छोड़ें।</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>फ़ोटो और कैप्शन</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>फ़ोटो को फ़्रेम के भीतर खींचें, स्लाइडर या माउस व्हील से ज़ूम करें, और तीर बटनों से घुमाएँ।</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>T+ बटन एक कैप्शन जोड़ता है। इसे कागज़ के नीचे वाले संपादक में लिखें; इसे हिलाने के लिए कागज़ पर खींचें, और इसके हैंडल से इसका आकार बदलें और इसे घुमाएँ। खाली छोड़ा गया कैप्शन कहीं और क्लिक करने पर हट जाता है।</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>सहेजना, प्रिंट करना और निर्यात करना</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>सहेजें डिज़ाइन और उसकी फ़ोटो को एक प्रोजेक्ट फ़ाइल (.tb) में रखता है। इसे फिर से खोलें से, विंडो पर छोड़कर, या शीर्षक पट्टी के मेनू में हाल में उपयोग किए गए प्रोजेक्ट से खोलें।</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>प्रिंट पेज को प्रिंटर पर भेजता है; PDF निर्यात और PNG निर्यात इसे फ़ाइल में लिखते हैं।</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>कुंजियाँ</translation>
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
        <translation>पिछली बार सहेजे जाने के बाद से डिज़ाइन बदल गया है।</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>क्या आप अपने बदलाव सहेजना चाहते हैं?</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>यह फ़ाइल Tamble प्रोजेक्ट नहीं है।</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>प्रोजेक्ट फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>&quot;%1&quot; को खोला नहीं जा सका।</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>प्रोजेक्ट फ़ाइल सहेजें</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>डिज़ाइन को &quot;%1&quot; के रूप में सहेजा नहीं जा सका।</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>फ़ोटो रखें</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>&quot;%1&quot; को प्रोजेक्ट फ़ोल्डर में कॉपी नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>डिज़ाइन अपनी फ़ोटो की एक कॉपी प्रोजेक्ट फ़ोल्डर में रखता है, ताकि प्रोजेक्ट फ़ाइल में वह भी शामिल रहे। शायद डिस्क भर गई है, या फ़ोल्डर में लिखा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>डिज़ाइन में कोई बदलाव नहीं हुआ है।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>&quot;%1&quot; को चित्र के रूप में पढ़ा नहीं जा सकता। डिज़ाइन में कोई बदलाव नहीं हुआ है।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>&quot;%1&quot; रखने के लिए बहुत बड़ी है (%2 x %3 पिक्सेल)। डिज़ाइन में कोई बदलाव नहीं हुआ है।</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>जब Tamble पिछली बार बिना बंद किए रुक गया था, तब एक नया डिज़ाइन सहेजा नहीं गया था।</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>जब Tamble पिछली बार बिना बंद किए रुक गया था, तब डिज़ाइन &quot;%1&quot; सहेजा नहीं गया था।</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>इसकी %1 की एक प्रति रखी गई है। क्या आप इसे पुनर्स्थापित करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>डिज़ाइन अब भी खुला और अपरिवर्तित है, और कोई फ़ाइल नहीं बदली गई। इस रूप में सहेजें इसे किसी दूसरी जगह सहेजता है।</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>डिज़ाइन की पुनर्प्राप्ति प्रति नहीं रखी जा सकती: जिस डिस्क पर %1 है, वह शायद भर गई है।</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>यदि Tamble बंद किए बिना समाप्त होता है, तो पिछली बार सहेजने के बाद के बदलाव खो जाएँगे। डिज़ाइन सहेजें, या उस डिस्क पर जगह खाली करें।</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>प्रिंटर %1 में %2 का कागज़ नहीं है। पेज पूरे आकार में %3 पर, शीट के ऊपरी बाएँ कोने में प्रिंट किया गया।</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>प्रिंटर %1 का कोई भी कागज़ %2 के पेज को पूरे आकार में नहीं समा सकता। प्रिंटर को कुछ नहीं भेजा गया।</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>गुब्बारा</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>प्रिंटिंग शुरू नहीं की जा सकी।</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>पेज प्रिंटर को नहीं भेजा जा सका।</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>प्रिंट पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>कागज़: %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>पूर्वावलोकन…</translation>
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
        <translation>इस ज़ूम पर फ़ोटो %1 पिक्सेल प्रति इंच पर प्रिंट होती है। %2 से कम पर प्रिंट धुंधला दिखता है: ज़ूम आउट करें या बड़ी फ़ोटो चुनें।</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1&#xa0;ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>इस ज़ूम पर फ़ोटो %1 पिक्सेल प्रति इंच पर प्रिंट होती है।</translation>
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
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट करें</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF निर्यात…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>PNG निर्यात…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>प्रोजेक्ट फ़ाइल खोलना रद्द कर दिया गया।</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>प्रोजेक्ट फ़ाइल खोलने में बहुत अधिक समय लगा, इसलिए इसे रोक दिया गया।</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>आर्काइवर bsdtar मौजूद नहीं है; प्रोजेक्ट फ़ाइलें खोलने के लिए इसकी ज़रूरत होती है।</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>प्रोजेक्ट फ़ाइल को अनपैक करने के लिए पर्याप्त जगह नहीं है।</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>यह फ़ाइल Tamble प्रोजेक्ट नहीं है।</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>प्रोजेक्ट फ़ाइल खोलने के लिए बहुत बड़ी है।</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>प्रोजेक्ट फ़ाइल क्षतिग्रस्त है: यह समय से पहले ख़त्म हो जाती है।</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>प्रोजेक्ट फ़ाइल खोलने के लिए डिस्क पर पर्याप्त जगह नहीं है।</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>पढ़ते समय प्रोजेक्ट फ़ाइल बदल गई।</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>प्रोजेक्ट फ़ाइल बहुत बड़ी है: अनपैक होने पर यह %1 GB से अधिक हो जाएगी।</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>प्रोजेक्ट फ़ाइल में बहुत अधिक फ़ाइलें हैं (%1 से अधिक)।</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>प्रोजेक्ट फ़ाइल क्षतिग्रस्त है।</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>प्रोजेक्ट फ़ाइल क्षतिग्रस्त है: अनपैक करने पर इसमें से उससे ज़्यादा निकलता है जितना इसकी सूची में है।</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>प्रोजेक्ट फ़ाइल पढ़ी जा रही है...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>प्रोजेक्ट फ़ाइल की जाँच की जा रही है...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>प्रोजेक्ट फ़ाइल अनपैक की जा रही है...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>प्रोजेक्ट फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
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
        <translation>Tamble इस प्रोजेक्ट फ़ोल्डर के साथ पहले से चल रहा है, लेकिन जवाब नहीं दे रहा। कृपया उसे बंद करें और Tamble फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>जिस डिस्क पर Tamble का प्रोजेक्ट फ़ोल्डर %1 है, वह भर गई है: Tamble फ़ोल्डर को उपयोग में चिह्नित नहीं कर सकता और आपके काम की पुनर्प्राप्ति प्रति नहीं रख सकता। कृपया उस डिस्क पर जगह खाली करें; Tamble फिर भी शुरू होता है।</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>प्रिंट सिस्टम ने प्रिंटर %2 के लिए कार्य &quot;%1&quot; स्वीकार नहीं किया।</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>प्रिंट सिस्टम ने प्रिंटर %2 के लिए कार्य &quot;%1&quot; रोक रखा है।</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>प्रिंटर %2 के लिए कार्य &quot;%1&quot; रोक दिया गया और प्रिंट नहीं होगा।</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>प्रिंटर %2 रुका हुआ है: कार्य &quot;%1&quot; कतार में तब तक प्रतीक्षा करता है जब तक प्रिंटर फिर से शुरू नहीं होता।</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>प्रिंट सिस्टम का संदेश: %1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>फ़ॉर्मैटिंग</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;रंग...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;बोल्ड</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;इटैलिक</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>रे&amp;खांकित</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>&amp;छाया</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>बा&amp;एँ</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>&amp;मध्य</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;दाएँ</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;ऊपर</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>&amp;लंबवत मध्य</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;नीचे</translation>
    </message>
</context>
<context>
    <name>TopInfoLabel</name>
    <message>
        <source>Minimize</source>
        <translation>छोटा करें</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>बड़ा करें</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>मेनू</translation>
    </message>
</context>
</TS>
