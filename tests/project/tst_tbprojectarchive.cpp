// Project files: packing and unpacking the project folder with the external archiver, and
// the main window's save and open built on them.

#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "Tamble.h"
#include "TamblePaper.h"
#include "TbProjectArchive.h"
#include "TbProjectOpener.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// True only if all bytes were accepted. The folder has to exist; a file already there is replaced.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, so a comparison with this result proves something
// only when the expected bytes are not empty.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Asks bsdtar itself, so that pack is not checked by the program's own reading code. An unreadable
// archive gives an empty or short list, which then fails the comparison. The names are sorted
// because their order in the archive does not matter here.
QStringList archiveEntries(const QString &archive)
{
    QProcess p;
    p.start(QStringLiteral("bsdtar"), {QStringLiteral("-tf"), archive});
    p.waitForFinished(-1);
    QStringList entries =
        QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    entries.sort();
    return entries;
}

// Hidden files are included, folders are not; a test that cares about a folder has to look at it
// separately. The path is relative and depends on the current folder set in initTestCase.
QStringList projectFiles()
{
    return QDir(QStringLiteral("prj"))
        .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// The program reaches its project folder through the relative path prj, so the whole run works
// inside one temporary folder made the current one. Only prj is emptied between tests. Archives
// and project files beside it stay, which is why the tests give them different names.
class TestTbProjectArchive : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    // A failure here makes Qt Test skip all the tests, so a missing archiver shows up as one clear
    // message instead of many odd failures.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(QDir::setCurrent(dir.path()));
        if (TbProjectArchive::archiver().isEmpty())
            QFAIL("bsdtar is missing; scripts/setup.sh installs libarchive-tools");
    }

    // Runs before each test and also before each of its data rows, so no row sees the photos of
    // the one before.
    void init()
    {
        QDir(QStringLiteral("prj")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("prj")));
    }

    // A space, an ampersand, letters outside ASCII and a missing suffix must not keep a file out.
    // Hidden files and everything in subfolders are left out, which matches the listing check that
    // refuses subfolders.
    void packsExactlyTheVisibleFilesOfTheFolder()
    {
        for (const char *name : {"prjfile.xml", "Anna & Ben.jpg", "noext", "Grüße.png", ".hidden"})
            QVERIFY(writeFile(QStringLiteral("prj/") + QString::fromUtf8(name), "x"));
        QVERIFY(QDir().mkpath(QStringLiteral("prj/sub")));
        QVERIFY(writeFile(QStringLiteral("prj/sub/inner.jpg"), "x"));

        QVERIFY(TbProjectArchive::pack(QStringLiteral("out.tar")));
        QStringList expected{QStringLiteral("./prj/Anna & Ben.jpg"),
                             QStringLiteral("./prj/Grüße.png"), QStringLiteral("./prj/noext"),
                             QStringLiteral("./prj/prjfile.xml")};
        expected.sort();
        QCOMPARE(archiveEntries(QStringLiteral("out.tar")), expected);
    }

    void packsMoreNamesThanACommandLineHolds()
    {
        // More name bytes than the system passes to a program (ARG_MAX, usually 2 MiB).
        const long limit = sysconf(_SC_ARG_MAX);
        const QString padding(100, QLatin1Char('p'));
        // One path such as prj/000000-ppp….jpg takes 4 + 111 bytes and a closing NUL, 116 in all,
        // which is the 100 of the padding plus 16. With a limit of 2097152 that gives 18078 + 1000
        // = 19078 files and about 2.2 million bytes, clearly over the limit.
        const int count = int(limit / (padding.size() + 16)) + 1000;
        for (int i = 0; i < count; ++i) {
            QFile f(QStringLiteral("prj/%1-%2.jpg").arg(i, 6, 10, QLatin1Char('0')).arg(padding));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(TbProjectArchive::pack(QStringLiteral("many.tar")));
        QCOMPARE(archiveEntries(QStringLiteral("many.tar")).size(), count);
        // The shared folder lives until the end of the run, so this large archive is not kept
        // there.
        QFile::remove(QStringLiteral("many.tar"));
    }

    void unpackTakesOnlyTheProjectFolder()
    {
        // A foreign archive that also names program files and links.
        QTemporaryDir staging;
        QDir s(staging.path());
        QVERIFY(s.mkpath(QStringLiteral("prj")) && s.mkpath(QStringLiteral("Resources")));
        QVERIFY(writeFile(s.filePath(QStringLiteral("prj/a.jpg")), "photo"));
        QVERIFY(writeFile(s.filePath(QStringLiteral("prj/prjfile.xml")), "<RdProjStg/>"));
        QVERIFY(writeFile(s.filePath(QStringLiteral("Resources/logo.png")), "evil"));
        // The archiver stores the link as a link, so its target does not matter and need not
        // exist.
        QVERIFY(
            QFile::link(QStringLiteral("/etc/hostname"), s.filePath(QStringLiteral("prj/link"))));
        QProcess p;
        // Run from the staging folder so that the entries are named ./prj/… as in a project file.
        // The archive's own path therefore has to be absolute.
        p.setWorkingDirectory(staging.path());
        p.start(QStringLiteral("bsdtar"),
                {QStringLiteral("-cf"), dir.filePath(QStringLiteral("foreign.tar")),
                 QStringLiteral("./prj/a.jpg"), QStringLiteral("./prj/prjfile.xml"),
                 QStringLiteral("./Resources/logo.png"), QStringLiteral("./prj/link")});
        QVERIFY(p.waitForFinished(-1));
        QCOMPARE(p.exitCode(), 0);

        TbProjectOpener opener;
        QVERIFY2(opener.unpack(QStringLiteral("foreign.tar")), qPrintable(opener.reason()));
        QStringList files = opener.files();
        files.sort();
        QCOMPARE(files, (QStringList{QStringLiteral("a.jpg"), QStringLiteral("prjfile.xml")}));
        // The file name is appended directly, so folder() has to end with a slash.
        QCOMPARE(readFile(opener.folder() + QStringLiteral("a.jpg")), QByteArray("photo"));
        QVERIFY(!QFileInfo::exists(opener.folder() + QStringLiteral("link")));
        // Two places are checked for the foreign folder: next to the unpacked files, and below in
        // the current folder, where the program's own Resources would be.
        QVERIFY(!QFileInfo::exists(opener.folder() + QStringLiteral("../Resources")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("Resources/logo.png")));
    }

    void clearLeavesHiddenFilesAndFolders()
    {
        QVERIFY(writeFile(QStringLiteral("prj/a.jpg"), "x"));
        QVERIFY(writeFile(QStringLiteral("prj/.keep"), "x"));
        QVERIFY(QDir().mkpath(QStringLiteral("prj/sub")));
        TbProjectArchive::clearProjectFolder();
        // Shows that only the visible file went. The subfolder needs the check that follows,
        // because projectFiles does not list folders.
        QCOMPARE(projectFiles(), QStringList{QStringLiteral(".keep")});
        QVERIFY(QFileInfo(QStringLiteral("prj/sub")).isDir());
    }

    void saveAndOpenRoundTrip()
    {
        const QString project = dir.filePath(QStringLiteral("party.tb"));
        {
            // This window is gone before the second one opens the project, so what is compared
            // later can come only from the file.
            Tamble w;
            w.newProject();
            QVERIFY(writeFile(QStringLiteral("prj/a.jpg"), "photo-a"));
            // The first number is the paper size and the second the frame style, as the checks
            // after opening show.
            w.doc->setPaperProps(ProjectProps{1, 2});
            RdPageItm *page = w.doc->paper->pageItems.first();
            page->imagePath = QStringLiteral("prj/a.jpg");
            page->scale = 1.5;
            w.doc->paper->addTextItem(nullptr);
            w.doc->paper->textItems.first()->content = QStringLiteral("<p>Alles Gute</p>");
            w.projectPath = project;
            QVERIFY(w.saveProject());
            // The intermediate archive must not outlive a successful save.
            QVERIFY(!QFile::exists(QStringLiteral("prj.save.tar")));
            QCOMPARE(archiveEntries(project), (QStringList{QStringLiteral("./prj/a.jpg"),
                                                           QStringLiteral("./prj/prjfile.xml")}));
        }
        Tamble w;
        w.newProject();
        // Put there after newProject so that openProject has a foreign file to clear away. If it
        // stayed, it would be packed with the next save.
        QVERIFY(writeFile(QStringLiteral("prj/old.jpg"), "from before"));
        w.openProject(project);
        // The previous design's files are gone; the project's are back.
        QCOMPARE(projectFiles(),
                 (QStringList{QStringLiteral("a.jpg"), QStringLiteral("prjfile.xml")}));
        QVERIFY(!QFile::exists(QStringLiteral("prj/prj.save.tar")));
        QCOMPARE(readFile(QStringLiteral("prj/a.jpg")), QByteArray("photo-a"));
        QCOMPARE(w.doc->paperSize, 1);
        QCOMPARE(w.doc->frameStyle, 2);
        QCOMPARE(w.doc->paper->pageItems.first()->imagePath, QStringLiteral("prj/a.jpg"));
        QCOMPARE(w.doc->paper->pageItems.first()->scale, 1.5);
        QCOMPARE(w.doc->paper->textItems.size(), 1);
        QCOMPARE(w.doc->paper->textItems.first()->content, QStringLiteral("<p>Alles Gute</p>"));
        // Opened at start-up: the first save asks for a file.
        QVERIFY(w.projectPath.isEmpty());
    }

    // Both values differ between the two saves, so reading 1 and 3 back proves that the second
    // save replaced the first and did not add to it or fail silently.
    void secondSaveReplacesTheFile()
    {
        const QString project = dir.filePath(QStringLiteral("twice.tb"));
        Tamble w;
        w.newProject();
        w.projectPath = project;
        w.doc->setPaperProps(ProjectProps{0, 1});
        QVERIFY(w.saveProject());
        w.doc->setPaperProps(ProjectProps{1, 3});
        QVERIFY(w.saveProject());

        Tamble other;
        other.openProject(project);
        QCOMPARE(other.doc->paperSize, 1);
        QCOMPARE(other.doc->frameStyle, 3);
    }

    // The archiver is looked up through PATH, so an empty folder in its place makes it impossible
    // to find. The save has to fail and leave the bytes of the existing file untouched.
    void saveWithoutArchiverKeepsOldFile()
    {
        const QString project = dir.filePath(QStringLiteral("keep.tb"));
        QVERIFY(writeFile(project, "the old project"));
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir emptyBin;
        qputenv("PATH", emptyBin.path().toLocal8Bit());
        Tamble w;
        w.newProject();
        w.projectPath = project;
        // The result is kept and checked only after PATH is restored. QVERIFY returns from the
        // test when it fails, and the tests that follow would then run without an archiver.
        const bool saved = w.saveProject();
        qputenv("PATH", path);
        QVERIFY(!saved);
        QCOMPARE(readFile(project), QByteArray("the old project"));
    }

    void openingWhatIsNoProjectChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not an archive") << QByteArray(5000, '\x7f');
        QTest::newRow("empty file") << QByteArray();
    }
    void openingWhatIsNoProjectChangesNothing()
    {
        QFETCH(QByteArray, content);
        const QString junk = dir.filePath(QStringLiteral("junk.tb"));
        QVERIFY(writeFile(junk, content));
        Tamble w;
        w.newProject();
        w.doc->setPaperProps(ProjectProps{1, 2});
        // Kept to compare addresses: a failed opening must leave this very paper object in the
        // document, not build an equal one.
        TamblePaper *paper = w.doc->paper;
        QVERIFY(writeFile(QStringLiteral("prj/a.jpg"), "x"));
        QVERIFY(!w.openProject(junk));
        QCOMPARE(w.doc->paper, paper);
        QCOMPARE(w.doc->paperSize, 1);
        // Neither is the photo removed nor a description added, so the folder is not touched
        // before the archive has proved usable.
        QCOMPARE(projectFiles(), QStringList{QStringLiteral("a.jpg")});

        // A file that does not exist fails in the same way and leaves the same state.
        QVERIFY(!w.openProject(dir.filePath(QStringLiteral("does-not-exist.tb"))));
        QCOMPARE(w.doc->paper, paper);
        QCOMPARE(projectFiles(), QStringList{QStringLiteral("a.jpg")});
        // Nothing of the attempts is left beside the project folder.
        QCOMPARE(QDir().entryList({QStringLiteral("prj.*")}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
    }

    void projectFileInsideProjectFolder()
    {
        Tamble w;
        w.newProject();
        QVERIFY(writeFile(QStringLiteral("prj/a.jpg"), "photo-a"));
        w.doc->setPaperProps(ProjectProps{1, 3});
        // Saving there is refused: each design empties the folder.
        w.projectPath = QStringLiteral("prj/inside.tb");
        // The file would lie in the folder that opening or starting a design clears, so it would
        // be lost with the next one.
        QVERIFY(!w.saveProject());
        QVERIFY(!QFileInfo::exists(QStringLiteral("prj/inside.tb")));

        // A project file someone put there still opens, and its design arrives whole.
        w.projectPath = dir.filePath(QStringLiteral("outside.tb"));
        QVERIFY(w.saveProject());
        QVERIFY(QFile::copy(w.projectPath, QStringLiteral("prj/copied.tb")));
        Tamble other;
        // The archive lies in the very folder that opening replaces. The design can arrive whole
        // only if everything has been read from the archive before the old files go.
        QVERIFY(other.openProject(QStringLiteral("prj/copied.tb")));
        QCOMPARE(other.doc->frameStyle, 3);
        QCOMPARE(readFile(QStringLiteral("prj/a.jpg")), QByteArray("photo-a"));
        QVERIFY(TbProjectArchive::isInsideProjectFolder(QStringLiteral("prj/copied.tb")));
        // The relative and the absolute form of a path have to give the same answer. The prjx path
        // below shows that a folder name which merely begins with prj is not taken for the project
        // folder.
        QVERIFY(TbProjectArchive::isInsideProjectFolder(dir.filePath(QStringLiteral("prj/x.tb"))));
        QVERIFY(!TbProjectArchive::isInsideProjectFolder(dir.filePath(QStringLiteral("x.tb"))));
        QVERIFY(
            !TbProjectArchive::isInsideProjectFolder(dir.filePath(QStringLiteral("prjx/x.tb"))));
    }

    void adoptPhoto()
    {
        // Two folders stand for two cameras that number their pictures alike, so the same file
        // name comes with different contents.
        QTemporaryDir camera1;
        QTemporaryDir camera2;
        const QString first = camera1.filePath(QStringLiteral("IMG_0001.JPG"));
        const QString other = camera2.filePath(QStringLiteral("IMG_0001.JPG"));
        const QString noSuffix = camera2.filePath(QStringLiteral("scan"));
        QVERIFY(writeFile(first, "first picture"));
        QVERIFY(writeFile(other, "another picture"));
        QVERIFY(writeFile(noSuffix, "scanned"));

        // The copy's path is returned relative to the current folder, the same form in which
        // imagePath refers to a photo.
        QCOMPARE(TbProjectArchive::adoptPhoto(first), QStringLiteral("prj/IMG_0001.JPG"));
        // The same picture again reuses its copy.
        QCOMPARE(TbProjectArchive::adoptPhoto(first), QStringLiteral("prj/IMG_0001.JPG"));
        // A different picture of the same name gets a name of its own.
        QCOMPARE(TbProjectArchive::adoptPhoto(other), QStringLiteral("prj/IMG_0001 (2).JPG"));
        // Adopting it again finds the numbered copy by its content; without that comparison each
        // call would add another copy under a further number.
        QCOMPARE(TbProjectArchive::adoptPhoto(other), QStringLiteral("prj/IMG_0001 (2).JPG"));
        QCOMPARE(readFile(QStringLiteral("prj/IMG_0001.JPG")), QByteArray("first picture"));
        QCOMPARE(readFile(QStringLiteral("prj/IMG_0001 (2).JPG")), QByteArray("another picture"));
        // With no suffix the name is kept as it is and no dot is added.
        QCOMPARE(TbProjectArchive::adoptPhoto(noSuffix), QStringLiteral("prj/scan"));
        // Paths without a folder part, and photos that cannot be read, stay where they are.
        QCOMPARE(TbProjectArchive::adoptPhoto(QStringLiteral("loose.jpg")),
                 QStringLiteral("loose.jpg"));
        // The folder exists but the file was never made, so the copy fails and the path comes back
        // unchanged.
        const QString missing = camera1.filePath(QStringLiteral("gone.jpg"));
        QCOMPARE(TbProjectArchive::adoptPhoto(missing), missing);
    }
};

// The tests create the main window, which needs a full QApplication; the tests without windows get
// by with the GUI-less main.
QTEST_MAIN(TestTbProjectArchive)
#include "tst_tbprojectarchive.moc"
