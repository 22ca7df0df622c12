// What the program remembers between runs, and how it copes with a configuration file
// it did not write.

#include "RdAppCfg.h"
#include "TbRecentFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The exact text save() must produce for the values set in savesAllFiveElementsByteExact(), down
// to the one-space indent, the &amp; and the last newline. The same text is the first input row of
// loads(), so writing and reading are held to one format. PlaceByFaces and RecentProjects are
// absent because they are written only when they differ from their defaults.
const char AllFive[] = R"(<!DOCTYPE vorneldoc>
<RdAppCfg>
 <LastPictureViewFolder>/home/anna/Bilder &amp; Fotos</LastPictureViewFolder>
 <LastLangName>Deutsch</LastLangName>
 <LastLangFilePath>./lang/tambler_de.qm</LastLangFilePath>
 <PrintSeam>7</PrintSeam>
 <MainwndMaximized>1</MainwndMaximized>
</RdAppCfg>
)";

} // namespace

// QTest runs the private slots in the order they stand, and a slot ending in _data supplies the
// rows for its namesake. Each test builds its own RdAppCfg objects, so the files in dir are all
// that passes from one test to the next.
class TestRdAppCfg : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and is removed with it. Names are reused (appcfg.xml for
    // each row, again.xml by two tests), so a test has to write a file before it reads it.
    QTemporaryDir dir;

    // Puts raw bytes on disk and returns the path, so that a call can stand inside load(). The
    // bytes bypass save(), which lets a row hold input that save() would not produce.
    QString write(const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("appcfg.xml"));
        QFile f(path);
        // Rows differ in length: without truncation a short row after the deep nesting one would
        // keep the tail of the longer file.
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
        // f is closed on leaving the function, so the bytes have reached the file before the
        // caller's load() opens it.
        return path;
    }

private slots:
    void defaults()
    {
        RdAppCfg cfg;
        // Filled beforehand, so that a getter which returns true without setting its arguments
        // fails the test.
        QString a = QStringLiteral("x"), b = QStringLiteral("y");
        QVERIFY(cfg.getLastPictureViewFolder(a));
        QVERIFY(a.isEmpty());
        QVERIFY(cfg.getLastLanguage(a, b));
        QVERIFY(a.isEmpty() && b.isEmpty());
        QCOMPARE(cfg.printSeam, 0);
        QVERIFY(!cfg.isMainwndMaximized());
    }

    void missingFileKeepsDefaults()
    {
        RdAppCfg cfg;
        QVERIFY(!cfg.load(dir.filePath(QStringLiteral("nothing-here.xml"))));
        QVERIFY(!cfg.isMainwndMaximized());
        QVERIFY(cfg.lastPictureViewFolder.isEmpty());
    }

    void savesAllFiveElementsByteExact()
    {
        RdAppCfg cfg;
        // The ampersand has to be escaped in the file; a plain folder name would not show whether
        // save() does so.
        cfg.setLastPictureViewFolder(QStringLiteral("/home/anna/Bilder & Fotos"));
        cfg.setLastLanguage(QStringLiteral("Deutsch"), QStringLiteral("./lang/tambler_de.qm"));
        cfg.printSeam = 7;
        QVERIFY(cfg.setMainwndMaximized(true));
        const QString path = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(cfg.save(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Compared as bytes, not parsed, so a change of order, indent or line end fails too. The
        // QByteArray ends before the terminating zero of AllFive.
        QCOMPARE(f.readAll(), QByteArray(AllFive));
    }

    void defaultsSaveEmptyElements()
    {
        RdAppCfg cfg;
        const QString path = dir.filePath(QStringLiteral("fresh.xml"));
        QVERIFY(cfg.save(path));
        RdAppCfg back;
        // Set away from the defaults before loading. A missing element leaves its member alone, so
        // seam 3 turning into 0 shows that save() wrote the element even for a default value.
        back.setMainwndMaximized(true);
        back.printSeam = 3;
        QVERIFY(back.load(path));
        QVERIFY(!back.isMainwndMaximized());
        QCOMPARE(back.printSeam, 0);
        QVERIFY(back.lastLangName.isEmpty());
    }

    void loads_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("seam");
        QTest::addColumn<bool>("maximized");
        // Before loading: folder "/before", seam 5, maximised.
        QTest::newRow("all five") << QByteArray(AllFive) << true << "/home/anna/Bilder & Fotos" << 7
                                  << true;
        // Both elements would change something if they were read: the folder to /x and maximised
        // to false.
        QTest::newRow("wrong root is ignored entirely")
            << QByteArray("<Config><LastPictureViewFolder>/x</LastPictureViewFolder>"
                          "<MainwndMaximized>0</MainwndMaximized></Config>")
            << false << "/before" << 5 << true;
        // An empty root is a valid file, so load() returns true, yet it does not reset members to
        // their defaults.
        QTest::newRow("missing elements leave members")
            << QByteArray("<RdAppCfg/>") << true << "/before" << 5 << true;
        QTest::newRow("two counts as maximised")
            << QByteArray("<RdAppCfg><MainwndMaximized>2</MainwndMaximized></RdAppCfg>") << true
            << "/before" << 5 << true;
        // Text here clears the flag, unlike PrintSeam and PlaceByFaces, where text that is not a
        // number leaves the old value.
        QTest::newRow("text counts as not maximised")
            << QByteArray("<RdAppCfg><MainwndMaximized>yes</MainwndMaximized></RdAppCfg>") << true
            << "/before" << 5 << false;
        QTest::newRow("zero is not maximised")
            << QByteArray("<RdAppCfg><MainwndMaximized>0</MainwndMaximized></RdAppCfg>") << true
            << "/before" << 5 << false;
        QTest::newRow("seam not a number keeps value")
            << QByteArray("<RdAppCfg><PrintSeam>wide</PrintSeam></RdAppCfg>") << true << "/before"
            << 5 << true;
        // The sign is read and the value is not clamped at zero.
        QTest::newRow("negative seam")
            << QByteArray("<RdAppCfg><PrintSeam>-12</PrintSeam></RdAppCfg>") << true << "/before"
            << -12 << true;
        // The root is never closed. PrintSeam 1 stands complete before the error, yet the seam
        // must stay 5, so no value may be taken over until the whole document has parsed.
        QTest::newRow("parse error changes nothing")
            << QByteArray("<RdAppCfg><PrintSeam>1</PrintSeam>") << false << "/before" << 5 << true;
        // Well formed, and at about 35 KB far smaller than the text in oversizedFileIsRefused(),
        // so it is the depth of 5000 elements that makes load() return false.
        QTest::newRow("deep nesting is refused")
            << QByteArray("<RdAppCfg>") + QByteArray("<a>").repeated(5000) +
                   QByteArray("</a>").repeated(5000) + QByteArray("</RdAppCfg>")
            << false << "/before" << 5 << true;
    }
    void loads()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, result);
        QFETCH(QString, folder);
        QFETCH(int, seam);
        QFETCH(bool, maximized);
        RdAppCfg cfg;
        // None of the three is a default value (empty, 0, false), so a member that was kept can be
        // told from one that was reset.
        cfg.lastPictureViewFolder = QStringLiteral("/before");
        cfg.printSeam = 5;
        cfg.mainwndMaximized = true;
        QCOMPARE(cfg.load(write(xml)), result);
        QCOMPARE(cfg.lastPictureViewFolder, folder);
        QCOMPARE(cfg.printSeam, seam);
        QCOMPARE(cfg.isMainwndMaximized(), maximized);
    }

    void printSeamSurvivesRoundTrip()
    {
        RdAppCfg cfg;
        QVERIFY(cfg.load(write("<RdAppCfg><PrintSeam>42</PrintSeam></RdAppCfg>")));
        const QString path = dir.filePath(QStringLiteral("again.xml"));
        QVERIFY(cfg.save(path));
        // A fresh object has seam 0, so 42 can only have come from the saved file.
        RdAppCfg back;
        QVERIFY(back.load(path));
        QCOMPARE(back.printSeam, 42);
    }

    // Placing photos by their faces is on unless the file says 0; it is written only when
    // off, so that a file with it on reads the same everywhere.
    void placeByFaces_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("on");
        QTest::newRow("not in the file") << QByteArray("<RdAppCfg/>") << true;
        QTest::newRow("off") << QByteArray("<RdAppCfg><PlaceByFaces>0</PlaceByFaces></RdAppCfg>")
                             << false;
        QTest::newRow("on") << QByteArray("<RdAppCfg><PlaceByFaces>1</PlaceByFaces></RdAppCfg>")
                            << true;
        QTest::newRow("not a number")
            << QByteArray("<RdAppCfg><PlaceByFaces>no</PlaceByFaces></RdAppCfg>") << true;
    }

    void placeByFaces()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, on);
        RdAppCfg cfg;
        // The row without the element relies on this default, so it is checked before anything is
        // loaded.
        QVERIFY(cfg.placeByFaces);
        QVERIFY(cfg.load(write(xml)));
        QCOMPARE(cfg.placeByFaces, on);

        const QString path = dir.filePath(QStringLiteral("faces.xml"));
        QVERIFY(cfg.save(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Works both ways: the row that is off must have the element, and the three that are on
        // must not, even where the input spelled out a 1.
        QCOMPARE(f.readAll().contains("<PlaceByFaces>0</PlaceByFaces>"), !on);
        RdAppCfg back;
        QVERIFY(back.load(path));
        QCOMPARE(back.placeByFaces, on);
    }

    void oversizedFileIsRefused()
    {
        QByteArray big = "<RdAppCfg><LastLangName>";
        // 2 MiB of text in a single, otherwise valid element, so the refusal is due to size and
        // not to syntax.
        big += QByteArray(2 * 1024 * 1024, 'x');
        big += "</LastLangName></RdAppCfg>";
        RdAppCfg cfg;
        QVERIFY(!cfg.load(write(big)));
        QVERIFY(cfg.lastLangName.isEmpty());
    }

    // The projects used last: written only when there are any (a file without them is as
    // it always was), read back in their order, at most as many as the list keeps.
    void recentProjects_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("recent");
        QTest::newRow("none") << QByteArray("<RdAppCfg/>") << QStringList{"/before.tb"};
        // The order is not alphabetical, so a list sorted on the way would fail; the second name
        // also carries a blank.
        QTest::newRow("two, in order")
            << QByteArray("<RdAppCfg><RecentProjects><File>/b.tb</File><File>/a b.tb</File>"
                          "</RecentProjects></RdAppCfg>")
            << QStringList{"/b.tb", "/a b.tb"};
        QTest::newRow("empty entries and other elements left out")
            << QByteArray("<RdAppCfg><RecentProjects><File/><Note>x</Note><File>/c.tb</File>"
                          "</RecentProjects></RdAppCfg>")
            << QStringList{"/c.tb"};
        // Twenty files, p0 to p19, of which the first MaxFiles are expected and the rest dropped.
        // The expectation follows the constant, but the row tests the cut only while MaxFiles is
        // below 20.
        QByteArray many = "<RdAppCfg><RecentProjects>";
        QStringList first;
        for (int i = 0; i < 20; ++i) {
            many += "<File>/p" + QByteArray::number(i) + ".tb</File>";
            if (i < TbRecentFiles::MaxFiles)
                first << QStringLiteral("/p%1.tb").arg(i);
        }
        many += "</RecentProjects></RdAppCfg>";
        QTest::newRow("more than the list keeps") << many << first;
    }
    void recentProjects()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, recent);
        RdAppCfg cfg;
        // Stays only in the row without a RecentProjects element; in the others the list in the
        // file replaces it and is not appended to it.
        cfg.recentProjects = {QStringLiteral("/before.tb")};
        QVERIFY(cfg.load(write(xml)));
        QCOMPARE(cfg.recentProjects, recent);
        const QString path = dir.filePath(QStringLiteral("again.xml"));
        QVERIFY(cfg.save(path));
        RdAppCfg back;
        QVERIFY(back.load(path));
        QCOMPARE(back.recentProjects, recent);
    }

    void noRecentProjectsNoElement()
    {
        RdAppCfg cfg;
        const QString path = dir.filePath(QStringLiteral("plain.xml"));
        QVERIFY(cfg.save(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Searches for the bare name, so an empty element in either spelling would be found as
        // well.
        QVERIFY(!f.readAll().contains("RecentProjects"));
    }
};

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestRdAppCfg)
#include "tst_rdappcfg.moc"
