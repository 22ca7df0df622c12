// Hostile and damaged project files opened in the main window: each is refused (or, for a
// design naming files outside its folder, opened without reading them), the current
// design and its project folder stay byte for byte, and nothing is left outside the
// staging folder. The time each open takes is printed.

#include "HostileArchives.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "Tamble.h"
#include "TamblePaper.h"
#include "TbBottomCtrlPane.h"
#include "TbImageCache.h"
#include "TbPrjCtrlPane.h"
#include "TbProjectOpener.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <sys/stat.h>

using HostileArchives::Entry;

namespace {

// True only when the file opened and took every byte. Existing content is replaced, and the folder
// must already exist, since QFile creates none.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// An unreadable file and an empty one both give an empty array, so callers that must tell them
// apart check beforehand.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One plain colour per picture, encoded in memory: red for the photo outside, blue for archived
// ones, green for the photo of the current design. Different colours give different bytes, so a
// swapped file shows up in a digest.
QByteArray pngBytes(const QColor &colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A description written the quick way, for numbers of captions the program refuses to build.
QByteArray manyCaptions(int count)
{
    // One fixed block repeated as text, so that even 100,000 captions cost no caption objects
    // here.
    const QByteArray caption =
        " <TextItem>\n  <posinprintpaper>\n   <x>0.1</x>\n   <y>0.5</y>\n   <width>0.5</width>\n"
        "   <height>0.05</height>\n  </posinprintpaper>\n  <conent>SGk=</conent>\n </TextItem>\n";
    return "<!DOCTYPE vorneldoc>\n<RdProjStg>\n<PrintPaperPages>\n<TamblePaper>\n<TextItemLst>\n" +
           caption.repeated(count) +
           "</TextItemLst>\n</TamblePaper>\n</PrintPaperPages>\n</RdProjStg>\n";
}

// Fills up to the 512-byte blocks of a tar archive: 700 bytes get 324 zeros and become 1024. The
// outer remainder keeps data that already fits, such as 512 bytes or none, from gaining a whole
// extra block.
QByteArray padded(const QByteArray &data)
{
    return data + QByteArray((512 - data.size() % 512) % 512, '\0');
}

// A description as the program writes it: a photo, and `captions` captions.
QByteArray description(const QString &imagePath, int captions = 1, int frameStyle = 3)
{
    // Built and saved through RdTambleDoc itself, so the XML follows the program's own format.
    // resetPaper must come first: the photo path goes into the first page item, and the captions
    // go onto the paper.
    RdTambleDoc doc;
    doc.resetPaper(ProjectProps{1, frameStyle});
    doc.paper->pageItems.first()->imagePath = imagePath;
    for (int i = 0; i < captions; ++i) {
        auto *text = new RdTextItm(doc.paper);
        text->content = QStringLiteral("<p>Hallo %1</p>").arg(i);
        doc.paper->addTextItem(text);
    }
    // A scratch folder of its own keeps the file out of the folder the tests compare. It goes when
    // the function returns, by which time the bytes have been read; a failed save gives an empty
    // array.
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("d.xml"));
    return doc.save(path) ? readFile(path) : QByteArray();
}

// Every file and folder below `root`, with a digest of each file's bytes: what is on disk,
// leaving out when it was touched.
QMap<QString, QByteArray> tree(const QString &root)
{
    // Keyed by path relative to `root` and sorted by the map, so two snapshots compare equal
    // whatever order the folder was walked in.
    QMap<QString, QByteArray> entries;
    // Hidden and System bring in dot files, pipes and dangling links, which would otherwise be
    // missed as leftovers. Links to folders are not followed.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // The link test comes first because isDir() and isFile() answer for the target of a link.
        // A pipe ends up as a bare "file:" and is never opened, which could block.
        QByteArray what = info.isSymLink() ? "link:" + info.symLinkTarget().toUtf8()
                          : info.isDir()   ? QByteArray("folder")
                                           : QByteArray("file:");
        if (info.isFile() && !info.isSymLink())
            what += QByteArray::number(info.size()) + ':';
        // Huge (sparse) files are told apart by their size alone.
        if (info.isFile() && !info.isSymLink() && info.size() < (qint64(16) << 20)) {
            // A 300-byte file is recorded as "file:300:" followed by its digest in hex; one that
            // cannot be opened keeps the size alone.
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) {
                QCryptographicHash hash(QCryptographicHash::Sha256);
                hash.addData(&f);
                what += hash.result().toHex();
            }
        }
        entries.insert(QDir(root).relativeFilePath(path), what);
    }
    return entries;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share one folder and one window.
// A slot that opens a project in the window therefore calls newProject() first, and fake archivers
// are removed before any check that could leave the slot early.
class TestHostileProjects : public QObject
{
    Q_OBJECT

private:
    // Also the current folder for the whole run, so "prj" and "prj.*" in the code below mean
    // entries in here. Declared before the window, it outlives it.
    QTemporaryDir dir;
    // Lies beside prj, so "../elsewhere" reaches it from a folder at that level. Being inside
    // `dir`, it is part of the snapshots too, and a write into it would be noticed.
    QString outside;
    // One window for all rows: each row starts a new design in it.
    std::unique_ptr<Tamble> window;

    // Writes the hostile project file of a row; some rows are not archives at all.
    QString projectFile(const QString &kind, const QByteArray &bytes)
    {
        // The same name serves every row. An empty return value means the file could not be made.
        const QString path = dir.filePath(QStringLiteral("hostile.tb"));
        // A row that failed early may have left its file behind. mkfifo() refuses an existing
        // name, and opening a leftover pipe for writing would block.
        QFile::remove(path);
        if (kind == QLatin1String("pipe")) {
            // Nobody writes to this pipe, so a plain open for reading would wait forever.
            if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
                return {};
        } else if (kind == QLatin1String("device")) {
            // Reading it never reaches an end. It is not below `dir`, which is what keeps the
            // row's clean-up from deleting it.
            return QStringLiteral("/dev/zero");
        } else if (kind == QLatin1String("sparse")) {
            // Starts with the row's bytes, a sound archive, and is then stretched to one byte over
            // the limit, so only its size gives a reason to refuse it. Growing the file by
            // resize() writes no data.
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() ||
                !f.resize(TbProjectOpener::MaxFileBytes + 1))
                return {};
        } else if (!writeFile(path, bytes)) {
            return {};
        }
        return path;
    }

private slots:
    void initTestCase()
    {
        // The canvas's diagnostic lines would bury the table of times.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        QVERIFY(dir.isValid());
        // Must precede the relative mkpath() and the window; otherwise the tests would work on a
        // prj folder wherever they were started.
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir().mkpath(QStringLiteral("prj")));
        // Files outside the project that a hostile project file points at.
        outside = dir.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(outside));
        // Frame style 2 instead of the default 3 changes one digit: the content differs from the
        // archived description while the size stays equal, which one of the rows depends on.
        QVERIFY(writeFile(outside + QStringLiteral("/prjfile.xml"),
                          description(QStringLiteral("prj/a.png"), 1, 2)));
        QVERIFY(writeFile(outside + QStringLiteral("/pic.png"), pngBytes(Qt::red)));
        QCOMPARE(mkfifo(QFile::encodeName(outside + QStringLiteral("/pipe")).constData(), 0600), 0);
        window = std::make_unique<Tamble>();
    }

    // The window goes while its folder and the application still exist.
    void cleanupTestCase() { window.reset(); }

    // Each row gives how to make the file, its bytes, and whether opening must fail. `bytes` is
    // ignored for pipes and devices.
    void hostileProjectFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("refused");

        const QByteArray xml = description(QStringLiteral("prj/a.png"));
        const QByteArray photo = pngBytes(Qt::blue);
        // The character is the tar entry type: '0' plain file, '1' hard link, '2' symbolic link,
        // '5' folder, '6' pipe. For links the fourth value is the target.
        const Entry described{"./prj/prjfile.xml", '0', xml};
        const Entry picture{"./prj/a.png", '0', photo};
        const QByteArray sound = HostileArchives::tar({described, picture});

        // Shows that archives built by these helpers do open, so a refusal in the other rows comes
        // from what was changed in them.
        QTest::newRow("a sound project (for comparison)") << "file" << sound << false;
        QTest::newRow("description is a pipe")
            << "file" << HostileArchives::tar({{"./prj/prjfile.xml", '6'}, picture}) << true;
        QTest::newRow("description links to a pipe")
            << "file"
            << HostileArchives::tar(
                   {{"./prj/prjfile.xml", '2', {}, (outside + QStringLiteral("/pipe")).toUtf8()},
                    picture})
            << true;
        // The target is a readable, well-formed description, so the row can only be refused for
        // being a link, not for bad content.
        QTest::newRow("description links to a file outside")
            << "file"
            << HostileArchives::tar({{"./prj/prjfile.xml",
                                      '2',
                                      {},
                                      (outside + QStringLiteral("/prjfile.xml")).toUtf8()},
                                     picture})
            << true;
        QTest::newRow("description is a hard link out of the folder")
            << "file"
            << HostileArchives::tar(
                   {{"./prj/prjfile.xml", '1', {}, "../elsewhere/prjfile.xml"}, picture})
            << true;
        // The archiver unpacks every entry of a listed name, the later over the earlier: a
        // plain description listed first, then a link of the same name to a file outside of
        // the same size. Only the look at what was unpacked (the entry itself, not where it
        // leads) finds it.
        const QByteArray elsewhere = (outside + QStringLiteral("/prjfile.xml")).toUtf8();
        // With unequal sizes a mere size comparison would catch the link, and the next row would
        // no longer prove anything.
        QVERIFY(QFileInfo(outside + QStringLiteral("/prjfile.xml")).size() == xml.size());
        QTest::newRow("a plain description, then a link of its name to a file outside")
            << "file"
            << HostileArchives::tar({described, picture, {"./prj/prjfile.xml", '2', {}, elsewhere}})
            << true;
        // Likewise a hard link over a photo, to another photo of the same bytes: one file
        // under two names, which a design never has.
        QTest::newRow("a plain photo, then a hard link of its name to another")
            << "file"
            << HostileArchives::tar({described,
                                     picture,
                                     {"./prj/b.png", '0', photo},
                                     {"./prj/b.png", '1', {}, "./prj/a.png"}})
            << true;
        // Where the photo's header starts, after the description's header and data.
        const int secondHeader = 512 + int(padded(xml).size());
        // The cut is 700 bytes past the start of the photo's header: 512 for the header itself,
        // then 188 into the block that follows.
        QTest::newRow("truncated inside an entry")
            << "file" << sound.left(secondHeader + 700) << true;
        // Cut exactly on a block boundary: the description is complete, and everything from the
        // photo's header on is gone.
        QTest::newRow("truncated after a whole entry")
            << "file" << sound.left(secondHeader) << true;
        QByteArray badSum = sound;
        // Bytes 148 to 155 of a tar header hold its checksum, so offset 150 is one of its digits.
        // Choosing '6' when it is already '7' makes sure the byte really changes.
        badSum[secondHeader + 150] = badSum[secondHeader + 150] == '7' ? '6' : '7';
        QTest::newRow("bad header checksum") << "file" << badSum << true;
        // The header only claims 4 GiB; the entry holds no data. The zeros come from the
        // compressor, with 1024 more for the two empty blocks that end a tar archive. 4 GiB is a
        // multiple of 512, so no padding is needed.
        Entry bomb{"./prj/b.png", '0'};
        bomb.declaredSize = qint64(4) << 30;
        QTest::newRow("zstd bomb, 4 GiB in 130 KB")
            << "file"
            << HostileArchives::zstdWithZeros(HostileArchives::header(described) + padded(xml) +
                                                  HostileArchives::header(bomb),
                                              (qint64(4) << 30) + 1024)
            << true;
        QList<Entry> many{described};
        // Every name is different and holds one byte. With a header and a data block each, that is
        // 200,000 times 1024 bytes, about 205 MB before compression.
        for (int i = 0; i < 200000; ++i)
            many.append(Entry{"./prj/f" + QByteArray::number(i), '0', "x"});
        QTest::newRow("gzip, 200,000 entries")
            << "file" << HostileArchives::gzip(HostileArchives::tar(many)) << true;
        QTest::newRow("a folder inside")
            << "file"
            << HostileArchives::tar(
                   {described, {"./prj/sub/", '5'}, {"./prj/sub/x.png", '0', photo}})
            << true;
        // An mtree file is a plain text listing that libarchive also accepts as an archive. Its
        // contents= keyword names a file on disk to take the data from.
        QTest::newRow("mtree naming a file outside")
            << "file"
            << "#mtree\n./prj/prjfile.xml type=file contents=" + outside.toUtf8() + "/prjfile.xml\n"
            << true;
        QTest::newRow("100,000 captions in 14 MB")
            << "file"
            << HostileArchives::tar({{"./prj/prjfile.xml", '0', manyCaptions(100000)}, picture})
            << true;
        // Only about 83 KB of XML, so here the number of captions is the reason for refusal rather
        // than the size.
        QTest::newRow("501 captions")
            << "file"
            << HostileArchives::tar({{"./prj/prjfile.xml", '0', manyCaptions(501)}, picture})
            << true;
        // The path begins with prj/ and leaves the folder only through "..". The archive itself is
        // sound, so the project opens and the photo must come up missing.
        QTest::newRow("photo path leading out of the folder")
            << "file"
            << HostileArchives::tar({{"./prj/prjfile.xml", '0',
                                      description(QStringLiteral("prj/../elsewhere/pic.png"))},
                                     picture})
            << false;
        QTest::newRow("project file is a pipe") << "pipe" << QByteArray() << true;
        QTest::newRow("project file is an endless device") << "device" << QByteArray() << true;
        QTest::newRow("project file over 2 GiB") << "sparse" << sound << true;
        QTest::newRow("not an archive") << "file" << QByteArray(5000, '\x7f') << true;
    }
    void hostileProjectFile()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refused);

        Tamble &w = *window;
        // Every row starts from a fresh design, whatever the row before it opened.
        w.newProject();
        // Gives the current design a photo on disk, so that a refused open has something to lose.
        QVERIFY(writeFile(QStringLiteral("prj/old.png"), pngBytes(Qt::green)));
        // These values differ from the {1, 3} in the archived descriptions, so settings taken over
        // from a refused file would show in the saved design.
        w.doc->setPaperProps(ProjectProps{0, 1});
        w.doc->paper->pageItems.first()->imagePath = QStringLiteral("prj/old.png");
        TamblePaper *paper = w.doc->paper;
        // Saved, read and deleted before the snapshot, so this helper file never counts as a
        // change on disk.
        const QString saved = dir.filePath(QStringLiteral("before.xml"));
        QVERIFY(w.doc->save(saved));
        const QByteArray designBefore = readFile(saved);
        QVERIFY(QFile::remove(saved));

        const QString path = projectFile(kind, bytes);
        QVERIFY(!path.isEmpty());
        // Taken after the project file is written, so that file too must come through unchanged.
        const QMap<QString, QByteArray> before = tree(dir.path());

        QString why;
        QElapsedTimer clock;
        clock.start();
        const bool opened = w.openProject(path, &why);
        const qint64 ms = clock.elapsed();
        // Printed before the checks, so a failing row still shows its time and reason.
        qInfo("%-45s %-8s %6lld ms  %s", QTest::currentDataTag(), opened ? "opened" : "refused", ms,
              qPrintable(why));

        QCOMPARE(!opened, refused);
        if (refused) {
            QVERIFY(!why.isEmpty());
            // The design and its folder as they were, and nothing added or changed on disk.
            QCOMPARE(w.doc->paper, paper);
            QVERIFY(w.doc->save(saved));
            QCOMPARE(readFile(saved), designBefore);
            QVERIFY(QFile::remove(saved));
            QCOMPARE(tree(dir.path()), before);
        } else {
            // Only the project's own files arrived, and a photo it names outside its
            // folder is treated as missing: nothing of the disk outside is read.
            QStringList files = QDir(QStringLiteral("prj")).entryList(QDir::Files);
            files.sort();
            QCOMPARE(files, (QStringList{QStringLiteral("a.png"), QStringLiteral("prjfile.xml")}));
            // A null image is expected exactly when the path is not prj/a.png. The sound project
            // must load its photo, while pic.png must not load although it exists and is readable.
            const QString image = w.doc->paper->pageItems.first()->imagePath;
            QCOMPARE(TbImageCache::load(image).isNull(), image != QLatin1String("prj/a.png"));
            // No staging folder may remain after a successful open either; for refused files the
            // snapshot covers this.
            QVERIFY(QDir()
                        .entryList({QStringLiteral("prj.*")}, QDir::AllEntries | QDir::Hidden)
                        .isEmpty());
        }
        // /dev/zero is outside the test folder and must not be removed.
        if (path.startsWith(dir.path()))
            QFile::remove(path);
    }

    void archiverWritingMoreThanItListsIsStopped()
    {
        // An archiver (or an archive) whose extraction does not match its listing: after
        // the listed files it goes on writing into one of them.
        const QString real = QStandardPaths::findExecutable(QStringLiteral("bsdtar"));
        // Looked up before the script of the same name exists. The script calls the real archiver
        // by this full path, so it cannot end up calling itself.
        QVERIFY(!real.isEmpty());
        const QString lying = QDir::current().filePath(QStringLiteral("bsdtar"));
        // Listing goes straight to the real bsdtar. Extraction runs it, appends 50,000,000 zero
        // bytes to the photo, then stays alive for 300 times 0.1 s, about 30 seconds, so being
        // stopped at work can be told from being checked afterwards.
        QVERIFY(writeFile(lying, "#!/bin/sh\ncase \"$1\" in\n-x*)\n    " + real.toUtf8() +
                                     " \"$@\" || exit 1\n    head -c 50000000 /dev/zero >> "
                                     "prj/a.png\n    for i in $(seq 300); do sleep 0.1; done;;\n"
                                     "*) exec " +
                                     real.toUtf8() + " \"$@\";;\nesac\n"));
        QVERIFY(
            QFile::setPermissions(lying, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString project = dir.filePath(QStringLiteral("lying.tb"));
        QVERIFY(writeFile(project,
                          HostileArchives::tar(
                              {{"./prj/prjfile.xml", '0', description(QStringLiteral("prj/a.png"))},
                               {"./prj/a.png", '0', pngBytes(Qt::blue)}})));
        Tamble &w = *window;
        w.newProject();
        TamblePaper *paper = w.doc->paper;
        const QMap<QString, QByteArray> before = tree(dir.path());

        QString why;
        const bool opened = w.openProject(project, &why);
        // Removed before the first check: a failing QVERIFY leaves the function, and the fake
        // would then serve the following tests.
        QVERIFY(QFile::remove(lying));
        QVERIFY(!opened);
        // Stopped while writing, not found out once it had finished.
        QCOMPARE(why, QStringLiteral("The project file is damaged: it unpacks to more than it "
                                     "lists."));
        QCOMPARE(w.doc->paper, paper);
        // The script was there for the first snapshot and is gone by now, so its entry is taken
        // out of both sides.
        QMap<QString, QByteArray> after = tree(dir.path());
        after.remove(QStringLiteral("bsdtar"));
        QMap<QString, QByteArray> expected = before;
        expected.remove(QStringLiteral("bsdtar"));
        QCOMPARE(after, expected);
    }

    void slowArchiverIsStoppedAtTheTimeLimit()
    {
        const QString real = QStandardPaths::findExecutable(QStringLiteral("bsdtar"));
        const QString slow = QDir::current().filePath(QStringLiteral("bsdtar"));
        // Sleeps 150 times 0.1 s, about 15 seconds, before each run of the real archiver. The
        // project itself is sound, so only the time limit can end this.
        QVERIFY(writeFile(slow, "#!/bin/sh\nfor i in $(seq 150); do sleep 0.1; done\nexec " +
                                    real.toUtf8() + " \"$@\"\n"));
        QVERIFY(
            QFile::setPermissions(slow, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString project = dir.filePath(QStringLiteral("slow.tb"));
        QVERIFY(writeFile(
            project, HostileArchives::tar(
                         {{"./prj/prjfile.xml", '0', description(QStringLiteral("prj/a.png"))}})));
        // Uses the opener directly, without the window, because the limit is set on it.
        TbProjectOpener opener;
        opener.setTimeLimit(300);
        const bool unpacked = opener.unpack(project);
        QVERIFY(QFile::remove(slow));
        QVERIFY(!unpacked);
        QCOMPARE(opener.reason(),
                 QStringLiteral("Opening the project file took too long and was stopped."));
        // After a failure no folder is handed out, and none may be left on disk.
        QVERIFY(opener.folder().isEmpty());
        QVERIFY(
            QDir().entryList({QStringLiteral("prj.*")}, QDir::AllEntries | QDir::Hidden).isEmpty());
    }

    void cancelFromTheProgressDialog()
    {
        // An archiver that takes its time: the one beside the program comes first.
        const QString real = QStandardPaths::findExecutable(QStringLiteral("bsdtar"));
        QVERIFY(!real.isEmpty());
        const QString slow = QDir::current().filePath(QStringLiteral("bsdtar"));
        QVERIFY(writeFile(slow, "#!/bin/sh\nfor i in $(seq 150); do sleep 0.1; done\nexec " +
                                    real.toUtf8() + " \"$@\"\n"));
        QVERIFY(
            QFile::setPermissions(slow, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString project = dir.filePath(QStringLiteral("slow.tb"));
        QVERIFY(writeFile(project,
                          HostileArchives::tar(
                              {{"./prj/prjfile.xml", '0', description(QStringLiteral("prj/a.png"))},
                               {"./prj/a.png", '0', pngBytes(Qt::blue)}})));

        Tamble &w = *window;
        w.newProject();
        QVERIFY(writeFile(QStringLiteral("prj/old.png"), pngBytes(Qt::green)));
        w.doc->setPaperProps(ProjectProps{0, 1});
        TamblePaper *paper = w.doc->paper;
        // The click on the Open button needs a window that is really on screen.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // The Open button, the file dialog answered, then Cancel on the progress dialog
        // once it shows; whatever message follows is closed.
        bool chosen = false;
        bool cancelled = false;
        QTimer driver;
        // The click further down returns only when opening has ended, so this timer acts from
        // inside the dialogs' own event loops. Each tick looks at the topmost modal window and
        // answers it; the two flags keep the file dialog and the progress dialog from being
        // answered twice.
        connect(&driver, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *files = qobject_cast<QFileDialog *>(modal); files && !chosen) {
                chosen = true;
                // Typed into the dialog's name field, as a user would.
                auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                // This object name belongs to Qt's own file dialog; a native one has no such
                // child. A failure here leaves only the lambda, not the test.
                QVERIFY(name);
                name->setText(project);
                QTest::keyClick(name, Qt::Key_Return);
            } else if (auto *progress = qobject_cast<QProgressDialog *>(modal);
                       progress && progress->isVisible() && !cancelled) {
                cancelled = true;
                // Grabbed before the click, while the dialog is still showing; the last check
                // makes sure the picture can be read.
                progress->grab().save(dir.filePath(QStringLiteral("progress.png")));
                // Optional: with this variable naming a folder, the whole screen is saved there as
                // well.
                const QString shots = qEnvironmentVariable("TAMBLE_SHOTS");
                if (!shots.isEmpty()) {
                    QGuiApplication::primaryScreen()->grabWindow(0).save(
                        shots + QStringLiteral("/open-progress-screen.png"));
                }
                for (QPushButton *b : progress->findChildren<QPushButton *>())
                    QTest::mouseClick(b, Qt::LeftButton);
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                // An open message box would keep the click on the Open button from returning.
                box->done(QMessageBox::Ok);
            }
        });
        // Has to run before the click, which blocks until the dialogs are done.
        driver.start(50);
        QTest::mouseClick(w.bottomPane->prjPane->btnOpen, Qt::LeftButton);
        driver.stop();
        QVERIFY(QFile::remove(slow));

        // Without these two, the checks below would also pass if no dialog had ever appeared.
        QVERIFY(chosen);
        QVERIFY(cancelled);
        QCOMPARE(w.doc->paper, paper);
        // Still the value set above; the archived description carries 3.
        QCOMPARE(w.doc->frameStyle, 1);
        QCOMPARE(QDir(QStringLiteral("prj")).entryList(QDir::Files),
                 QStringList{QStringLiteral("old.png")});
        QVERIFY(
            QDir().entryList({QStringLiteral("prj.*")}, QDir::AllEntries | QDir::Hidden).isEmpty());
        // A cancelled open must not leave its path behind as that of the current project.
        QVERIFY(w.projectPath.isEmpty());
        QVERIFY(!QImage(dir.filePath(QStringLiteral("progress.png"))).isNull());
    }
};

// Creates the QApplication that the window and dialogs need. The .moc include follows because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestHostileProjects)
#include "tst_hostileprojects.moc"
