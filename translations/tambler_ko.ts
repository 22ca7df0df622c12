<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>PictureViewItm</name>
    <message>
        <source>Cannot read</source>
        <translation>읽을 수 없음</translation>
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
        <translation>언어</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>1단계</translation>
    </message>
    <message>
        <source>Choose size of the ballon</source>
        <translation>풍선 크기 선택</translation>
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
        <translation>템플릿 선택</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>2단계</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>원형</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>하트</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>별</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>3단계</translation>
    </message>
    <message>
        <source>Select photos from your folder</source>
        <translation>폴더에서 사진 선택</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 실행 취소</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 다시 실행</translation>
    </message>
</context>
<context>
    <name>TBPhotoEditViewItem</name>
    <message>
        <source>Not shown: %1</source>
        <translation>표시되지 않음: %1</translation>
    </message>
</context>
<context>
    <name>Tamble</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Tamble 프로젝트 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>프로젝트 파일 열기</translation>
    </message>
    <message>
        <source>Tamble File(*.tb)</source>
        <translation>Tamble 프로젝트 (*.tb)</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>프로젝트 파일 저장</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design. Please save the project file in another folder.</source>
        <translation>프로젝트 폴더는 디자인할 때마다 비워집니다. 프로젝트 파일을 다른 폴더에 저장하세요.</translation>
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
        <translation>대신 새 디자인을 시작했습니다.</translation>
    </message>
    <message>
        <source>The current design is unchanged.</source>
        <translation>현재 디자인은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>풍선</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;(으)로 저장했습니다.</translation>
    </message>
    <message>
        <source>The project folder is emptied for every design, so no project file can be kept in it.</source>
        <translation>프로젝트 폴더는 디자인할 때마다 비워지므로 그 안에 프로젝트 파일을 보관할 수 없습니다.</translation>
    </message>
    <message>
        <source>The design&apos;s description could not be written into the project folder %1.</source>
        <translation>디자인 정보를 프로젝트 폴더 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The archiver bsdtar, which makes project files, is not installed.</source>
        <translation>프로젝트 파일을 만드는 압축 프로그램 bsdtar가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>%1 폴더가 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>There is no permission to write in the folder %1.</source>
        <translation>%1 폴더에 쓰기 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>The project folder %1 could not be packed into a project file.</source>
        <translation>프로젝트 폴더 %1을(를) 프로젝트 파일로 묶을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 is not a plain file; a project file can only replace a file.</source>
        <translation>%1은(는) 일반 파일이 아닙니다. 프로젝트 파일은 파일만 대체할 수 있습니다.</translation>
    </message>
    <message>
        <source>The file could not be made in the folder %1 (%2).</source>
        <translation>폴더 %1에 파일을 만들 수 없습니다(%2).</translation>
    </message>
    <message>
        <source>The file could not be written completely in the folder %1; the disk that holds it may be full (%2).</source>
        <translation>폴더 %1에 파일을 끝까지 쓸 수 없습니다. 해당 디스크가 가득 찼을 수 있습니다(%2).</translation>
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
        <translation>디자인으로 돌아가기</translation>
    </message>
    <message>
        <source>Return to the design without choosing anything (Esc)</source>
        <translation>아무것도 선택하지 않고 디자인으로 돌아갑니다 (Esc)</translation>
    </message>
</context>
<context>
    <name>TbCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>새로 만들기(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>열기(&amp;O)…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>최근 항목 열기(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>다른 이름으로 저장(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>인쇄(&amp;P)…</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>PDF 내보내기(&amp;D)…</translation>
    </message>
    <message>
        <source>Export P&amp;NG…</source>
        <translation>PNG 내보내기(&amp;G)…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Clear the List</source>
        <translation>목록 지우기(&amp;C)</translation>
    </message>
    <message>
        <source>No projects yet</source>
        <translation>아직 프로젝트가 없습니다</translation>
    </message>
</context>
<context>
    <name>TbDesignPictures</name>
    <message>
        <source>The template %1 cannot be found.</source>
        <translation>템플릿 %1을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be found.</source>
        <translation>사진 %1을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The template %1 lies outside the template folder and is not read.</source>
        <translation>템플릿 %1은(는) 템플릿 폴더 밖에 있어 읽지 않습니다.</translation>
    </message>
    <message>
        <source>The photo %1 lies outside the project folder and is not read.</source>
        <translation>사진 %1은(는) 프로젝트 폴더 밖에 있어 읽지 않습니다.</translation>
    </message>
    <message>
        <source>The template %1 is too large to open (%2 × %3 pixels).</source>
        <translation>템플릿 %1이(가) 너무 커서 열 수 없습니다(%2 × %3 픽셀).</translation>
    </message>
    <message>
        <source>The photo %1 is too large to open (%2 × %3 pixels).</source>
        <translation>사진 %1이(가) 너무 커서 열 수 없습니다(%2 × %3 픽셀).</translation>
    </message>
    <message>
        <source>The template %1 cannot be read.</source>
        <translation>템플릿 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>사진 %1을(를) 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>TbDesignStep</name>
    <message>
        <source>Add Caption</source>
        <translation>캡션 추가</translation>
    </message>
    <message>
        <source>Delete Caption</source>
        <translation>캡션 삭제</translation>
    </message>
    <message>
        <source>Balloon Size</source>
        <translation>풍선 크기</translation>
    </message>
    <message>
        <source>Template Style</source>
        <translation>템플릿 스타일</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>템플릿</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Turn Photo</source>
        <translation>사진 회전</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>사진 이동</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>텍스트 서식</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>그림자</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>Turn Caption</source>
        <translation>캡션 회전</translation>
    </message>
    <message>
        <source>Resize Caption</source>
        <translation>캡션 크기 조정</translation>
    </message>
    <message>
        <source>Move Caption</source>
        <translation>캡션 이동</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
</context>
<context>
    <name>TbExportTarget</name>
    <message>
        <source>No file to write was given.</source>
        <translation>쓸 파일이 지정되지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (it is a folder, a device or a pipe); an export is written only as a file.</source>
        <translation>%1은(는) 일반 파일이 아닙니다(폴더, 장치 또는 파이프입니다). 내보내기는 파일로만 씁니다.</translation>
    </message>
    <message>
        <source>%1 is the design&apos;s own project file; the export would replace the design with its picture.</source>
        <translation>%1은(는) 이 디자인의 프로젝트 파일입니다. 내보내면 디자인이 그 그림으로 대체됩니다.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the file is write-protected.</source>
        <translation>%1에 쓸 수 없습니다: 파일이 쓰기 금지되어 있습니다.</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist.</source>
        <translation>%1에 쓸 수 없습니다: 폴더 %2이(가) 없습니다.</translation>
    </message>
    <message>
        <source>%1 cannot be written: there is no permission to write in the folder %2.</source>
        <translation>%1에 쓸 수 없습니다: 폴더 %2에 쓸 권한이 없습니다.</translation>
    </message>
</context>
<context>
    <name>TbExportUi</name>
    <message>
        <source>balloon</source>
        <translation>풍선</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF 내보내기</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>PNG 내보내기</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 이미지 (*.png)</translation>
    </message>
    <message>
        <source>Resolution in pixels per inch:</source>
        <translation>해상도 (인치당 픽셀 수):</translation>
    </message>
    <message>
        <source>The page would be printed without these pictures:
%1

Print it anyway?</source>
        <translation>페이지가 다음 그림 없이 인쇄됩니다:
%1

그래도 인쇄하시겠습니까?</translation>
    </message>
    <message>
        <source>The page would be exported without these pictures:
%1

Export it anyway?</source>
        <translation>페이지가 다음 그림 없이 내보내집니다:
%1

그래도 내보내시겠습니까?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>TbExporter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>There is no design to export.</source>
        <translation>내보낼 디자인이 없습니다.</translation>
    </message>
    <message>
        <source>The paper size cannot be set.</source>
        <translation>용지 크기를 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>The PDF page cannot be started.</source>
        <translation>PDF 페이지를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The PDF page could not be made.</source>
        <translation>PDF 페이지를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The resolution must be between %1 and %2 pixels per inch.</source>
        <translation>해상도는 인치당 %1~%2 픽셀 사이여야 합니다.</translation>
    </message>
    <message>
        <source>There is not enough memory for a page of %1 × %2 pixels.</source>
        <translation>%1 × %2 픽셀 크기의 페이지를 만들 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>내보내기가 중지되었습니다.</translation>
    </message>
</context>
<context>
    <name>TbFaceFinder</name>
    <message>
        <source>Faces could not be looked for (%1).</source>
        <translation>얼굴을 찾을 수 없었습니다 (%1).</translation>
    </message>
</context>
<context>
    <name>TbFaceSearch</name>
    <message>
        <source>Faces could not be looked for: the photo could not be read again.</source>
        <translation>얼굴을 찾을 수 없었습니다: 사진을 다시 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>TbFaceSwitch</name>
    <message>
        <source>Place photos by their faces</source>
        <translation>얼굴에 맞춰 사진 배치</translation>
    </message>
    <message>
        <source>A new photo is placed so that the faces in it fill the template&apos;s window.</source>
        <translation>새 사진은 사진 속 얼굴이 템플릿 창을 채우도록 배치됩니다.</translation>
    </message>
</context>
<context>
    <name>TbHeadlessExport</name>
    <message>
        <source>Give one of --export-pdf and --export-png, once.</source>
        <translation>--export-pdf와 --export-png 중 하나를 한 번만 지정하세요.</translation>
    </message>
    <message>
        <source>--ppi needs a whole number from %1 to %2.</source>
        <translation>--ppi에는 %1~%2 사이의 정수를 지정해야 합니다.</translation>
    </message>
    <message>
        <source>Give --export-pdf or --export-png.</source>
        <translation>--export-pdf 또는 --export-png를 지정하세요.</translation>
    </message>
    <message>
        <source>--ppi applies to --export-png only.</source>
        <translation>--ppi는 --export-png에만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>The file to write is missing.</source>
        <translation>저장할 파일이 지정되지 않았습니다.</translation>
    </message>
    <message>
        <source>The project file is missing.</source>
        <translation>프로젝트 파일이 지정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Give exactly one project file.</source>
        <translation>프로젝트 파일을 하나만 지정하세요.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1은(는) 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>%1 is not a Tamble project.</source>
        <translation>%1은(는) Tamble 프로젝트가 아닙니다.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>프로젝트 파일의 압축을 풀 공간이 없습니다.</translation>
    </message>
    <message>
        <source>%1: %2 Give --allow-missing to export the page without it.</source>
        <translation>%1: %2 --allow-missing을 지정하면 그것 없이 페이지를 내보냅니다.</translation>
    </message>
    <message>
        <source>%1: %2 The page is exported without it.</source>
        <translation>%1: %2 페이지를 그것 없이 내보냅니다.</translation>
    </message>
</context>
<context>
    <name>TbHelpPage</name>
    <message>
        <source>Tamble Help</source>
        <translation>Tamble 도움말</translation>
    </message>
    <message>
        <source>How to work with Tamble</source>
        <translation>Tamble 사용 방법</translation>
    </message>
    <message>
        <source>A design in three steps</source>
        <translation>세 단계로 만드는 디자인</translation>
    </message>
    <message>
        <source>Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ for the 28 balloon.</source>
        <translation>1단계: 풍선 크기를 고릅니다. 18 풍선은 A4, 28 풍선은 A3+입니다.</translation>
    </message>
    <message>
        <source>Step 2: choose a template style (ball, heart or star), then double-click a template.</source>
        <translation>2단계: 템플릿 스타일(공, 하트, 별)을 고른 다음 템플릿을 두 번 클릭합니다.</translation>
    </message>
    <message>
        <source>Step 3: choose a folder of photos, then double-click a photo; or drop a photo file on the paper.</source>
        <translation>3단계: 사진 폴더를 고른 다음 사진을 두 번 클릭합니다. 또는 사진 파일을 용지에 놓습니다.</translation>
    </message>
    <message>
        <source>The photo and the captions</source>
        <translation>사진과 캡션</translation>
    </message>
    <message>
        <source>Drag the photo inside the frame, zoom it with the slider or the mouse wheel, and turn it with the arrow buttons.</source>
        <translation>사진을 틀 안에서 끌고, 슬라이더나 마우스 휠로 확대하고, 화살표 버튼으로 돌립니다.</translation>
    </message>
    <message>
        <source>The T+ button adds a caption. Type it in the editor under the paper; drag it on the paper to move it, and use its handles to resize and turn it. A caption left empty goes when you click elsewhere.</source>
        <translation>T+ 버튼은 캡션을 추가합니다. 용지 아래 편집기에 입력하고, 용지 위에서 끌어 옮기고, 핸들로 크기와 각도를 바꿉니다. 비워 둔 캡션은 다른 곳을 클릭하면 사라집니다.</translation>
    </message>
    <message>
        <source>Saving, printing and exporting</source>
        <translation>저장, 인쇄, 내보내기</translation>
    </message>
    <message>
        <source>Save keeps the design and its photo in a project file (.tb). Open it again with Open, by dropping it on the window, or from the projects used last in the menu of the title bar.</source>
        <translation>저장하면 디자인과 사진이 프로젝트 파일(.tb)에 보관됩니다. 열기로, 창에 놓아서, 또는 제목 표시줄 메뉴의 최근 사용한 프로젝트에서 다시 엽니다.</translation>
    </message>
    <message>
        <source>Print sends the page to a printer; Export PDF and Export PNG write it to a file.</source>
        <translation>인쇄는 페이지를 프린터로 보냅니다. PDF 내보내기와 PNG 내보내기는 페이지를 파일로 씁니다.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>키</translation>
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
        <translation>마지막으로 저장한 후 디자인이 변경되었습니다.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Tamble 프로젝트 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>프로젝트 파일 열기</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Save the project file</source>
        <translation>프로젝트 파일 저장</translation>
    </message>
    <message>
        <source>The design could not be saved as &quot;%1&quot;.</source>
        <translation>디자인을 &quot;%1&quot;(으)로 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Place the photo</source>
        <translation>사진 배치</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the project folder.</source>
        <translation>&quot;%1&quot;을(를) 프로젝트 폴더에 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>A design keeps a copy of its photo in the project folder so that the project file carries it. The disk may be full, or the folder may not be writable.</source>
        <translation>디자인은 프로젝트 파일에 사진이 포함되도록 사진의 사본을 프로젝트 폴더에 보관합니다. 디스크가 가득 찼거나 폴더에 쓸 수 없는 상태일 수 있습니다.</translation>
    </message>
    <message>
        <source>The design is unchanged.</source>
        <translation>디자인은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture. The design is unchanged.</source>
        <translation>&quot;%1&quot;을(를) 이미지로 읽을 수 없습니다. 디자인은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to place (%2 x %3 pixels). The design is unchanged.</source>
        <translation>&quot;%1&quot;은(는) 너무 커서 배치할 수 없습니다(%2 x %3 픽셀). 디자인은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>A new design was not saved when Tamble last ended without closing.</source>
        <translation>지난번에 Tamble이 닫히지 않고 종료되었을 때 새 디자인이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>The design &quot;%1&quot; was not saved when Tamble last ended without closing.</source>
        <translation>지난번에 Tamble이 닫히지 않고 종료되었을 때 &quot;%1&quot; 디자인이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>A copy of it from %1 was kept. Do you want to restore it?</source>
        <translation>%1 시점의 사본이 보관되어 있습니다. 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>The design is still open and unchanged, and no file was replaced. Save As saves it in another place.</source>
        <translation>디자인은 여전히 열려 있고 변경되지 않았으며, 대체된 파일도 없습니다. 다른 이름으로 저장하면 다른 곳에 저장합니다.</translation>
    </message>
    <message>
        <source>The recovery copy of the design cannot be kept: the disk that holds %1 may be full.</source>
        <translation>디자인의 복구용 사본을 유지할 수 없습니다: %1이(가) 있는 디스크가 가득 찼을 수 있습니다.</translation>
    </message>
    <message>
        <source>If Tamble ends without closing, the changes since the last save are lost. Save the design, or make room on that disk.</source>
        <translation>Tamble이 닫히지 않고 끝나면 마지막 저장 이후의 변경 내용이 사라집니다. 디자인을 저장하거나 그 디스크의 공간을 확보하십시오.</translation>
    </message>
</context>
<context>
    <name>TbPaperChoice</name>
    <message>
        <source>The printer %1 has no paper of %2. The page was printed at its full size on %3, in the sheet&apos;s top-left corner.</source>
        <translation>프린터 %1에 %2 용지가 없습니다. 페이지를 실제 크기로 %3의 왼쪽 위 모서리에 인쇄했습니다.</translation>
    </message>
    <message>
        <source>No paper of the printer %1 holds the page of %2 at its full size. Nothing was sent to the printer.</source>
        <translation>프린터 %1의 어떤 용지도 %2 페이지를 실제 크기로 담을 수 없습니다. 프린터로 아무것도 보내지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>TbPrintJob</name>
    <message>
        <source>balloon</source>
        <translation>풍선</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>프린터에서 인쇄를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation>페이지를 프린터로 보낼 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>TbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>인쇄 미리 보기</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>용지: %1</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>미리 보기…</translation>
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
        <translation>현재 배율에서 사진은 인치당 %1 픽셀로 인쇄됩니다. %2 미만이면 인쇄물이 흐릿해 보입니다. 축소하거나 더 큰 사진을 선택하세요.</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1ppi</translation>
    </message>
    <message>
        <source>The photo prints at %1 pixels per inch at this zoom.</source>
        <translation>현재 배율에서 사진은 인치당 %1 픽셀로 인쇄됩니다.</translation>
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
        <translation>열기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF 내보내기…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>PNG 내보내기…</translation>
    </message>
</context>
<context>
    <name>TbProjectOpener</name>
    <message>
        <source>Opening the project file was cancelled.</source>
        <translation>프로젝트 파일 열기가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Opening the project file took too long and was stopped.</source>
        <translation>프로젝트 파일을 여는 데 시간이 너무 오래 걸려 중단되었습니다.</translation>
    </message>
    <message>
        <source>The archiver bsdtar is missing; it is needed to open project files.</source>
        <translation>압축 프로그램 bsdtar가 없습니다. 프로젝트 파일을 열려면 이 프로그램이 필요합니다.</translation>
    </message>
    <message>
        <source>There is no room to unpack the project file.</source>
        <translation>프로젝트 파일의 압축을 풀 공간이 없습니다.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is not a Tamble project.</source>
        <translation>Tamble 프로젝트 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The project file is too large to open.</source>
        <translation>프로젝트 파일이 너무 커서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The project file is damaged: it ends too early.</source>
        <translation>프로젝트 파일이 손상되었습니다. 파일이 중간에 끊겨 있습니다.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to open the project file.</source>
        <translation>디스크 공간이 부족하여 프로젝트 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The project file changed while it was read.</source>
        <translation>프로젝트 파일을 읽는 동안 파일이 변경되었습니다.</translation>
    </message>
    <message>
        <source>The project file is too large: it would unpack to more than %1 GB.</source>
        <translation>프로젝트 파일이 너무 큽니다. 압축을 풀면 %1 GB를 초과합니다.</translation>
    </message>
    <message>
        <source>The project file holds too many files (more than %1).</source>
        <translation>프로젝트 파일에 파일이 너무 많습니다(%1개 초과).</translation>
    </message>
    <message>
        <source>The project file is damaged.</source>
        <translation>프로젝트 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>The project file is damaged: it unpacks to more than it lists.</source>
        <translation>프로젝트 파일이 손상되었습니다. 압축을 풀면 목록에 있는 것보다 많은 데이터가 나옵니다.</translation>
    </message>
    <message>
        <source>Reading the project file...</source>
        <translation>프로젝트 파일을 읽는 중...</translation>
    </message>
    <message>
        <source>Checking the project file...</source>
        <translation>프로젝트 파일을 확인하는 중...</translation>
    </message>
    <message>
        <source>Unpacking the project file...</source>
        <translation>프로젝트 파일의 압축을 푸는 중...</translation>
    </message>
    <message>
        <source>Open the project file</source>
        <translation>프로젝트 파일 열기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>이 프로젝트 폴더로 Tamble이 이미 실행 중이지만 응답하지 않습니다. 실행 중인 Tamble을 닫고 다시 시작하세요.</translation>
    </message>
    <message>
        <source>The disk that holds Tamble&apos;s project folder %1 is full: Tamble cannot mark the folder as in use, and cannot keep a recovery copy of your work. Please make room on that disk; Tamble starts all the same.</source>
        <translation>Tamble의 프로젝트 폴더 %1이(가) 있는 디스크가 가득 찼습니다: Tamble은 폴더를 사용 중으로 표시할 수 없고 작업의 복구용 사본도 유지할 수 없습니다. 그 디스크의 공간을 확보하십시오. Tamble은 그래도 시작합니다.</translation>
    </message>
</context>
<context>
    <name>TbSpoolerJob</name>
    <message>
        <source>The print system did not take the job &quot;%1&quot; for the printer %2.</source>
        <translation>인쇄 시스템이 프린터 %2의 작업 &quot;%1&quot;을(를) 받지 않았습니다.</translation>
    </message>
    <message>
        <source>The print system holds the job &quot;%1&quot; for the printer %2.</source>
        <translation>인쇄 시스템이 프린터 %2의 작업 &quot;%1&quot;을(를) 보류하고 있습니다.</translation>
    </message>
    <message>
        <source>The job &quot;%1&quot; for the printer %2 was stopped and will not print.</source>
        <translation>프린터 %2의 작업 &quot;%1&quot;이(가) 중지되어 인쇄되지 않습니다.</translation>
    </message>
    <message>
        <source>The printer %2 is stopped: the job &quot;%1&quot; waits in its queue until the printer is started again.</source>
        <translation>프린터 %2이(가) 중지되었습니다: 작업 &quot;%1&quot;은(는) 프린터가 다시 시작될 때까지 대기열에서 기다립니다.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <translation>인쇄 시스템 메시지: %1</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>Format Actions</source>
        <translation>서식 도구</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>색(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>굵게(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>기울임꼴(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>밑줄(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>그림자(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>왼쪽 맞춤(&amp;L)</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>가운데 맞춤(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>오른쪽 맞춤(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>위쪽 맞춤(&amp;T)</translation>
    </message>
    <message>
        <source>V&amp;center</source>
        <translation>세로 가운데 맞춤(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>아래쪽 맞춤(&amp;B)</translation>
    </message>
</context>
<context>
    <name>TopInfoLabel</name>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>이전 크기로 복원</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
</context>
</TS>
