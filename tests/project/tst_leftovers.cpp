// What killed processes left is found by the process id in its name and removed at the
// next start; what a running process uses, what is not ours and what a link points to stay.

#include "TbLeftovers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The id of a process that has ended (and, so soon after, not been given out again).
qint64 endedProcess()
{
    // The child leaves through _exit, which skips exit handlers and does not flush the output
    // buffers it inherited, so the test's own output is not written twice.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // The id counts as ended only because waitpid has collected the child. Uncollected, it would
    // stay in the process table as a zombie and could still be taken for a running process.
    return child;
}

// True only when the file was opened and its one byte written. The folder must exist already,
// since QFile creates no folders; a file of that name is emptied first.
bool touch(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}

// Hidden and system entries are listed too, so nothing left in the folder escapes a comparison.
// The names are sorted by character code, and the expected lists below have to be written in that
// order.
QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace

// Each removal test fills a temporary folder of its own with names that carry either the id of an
// ended process or the test's own id. It then checks both the number of removals returned and the
// entries that remain.
class TestLeftovers : public QObject
{
    Q_OBJECT

private slots:
    // An owner of 0 stands for a name from which no process id can be read.
    void ownerOfAName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<qint64>("owner");
        QTest::newRow("an opening") << "prj.open-4242-aB3dEf"
                                    << "prj.open-" << qint64(4242);
        QTest::newRow("an export") << "tamble-77-Zz09xy"
                                   << "tamble-" << qint64(77);
        QTest::newRow("an older opening, without an id") << "prj.open-aB3dEf"
                                                         << "prj.open-" << qint64(0);
        // The digits follow the prefix directly, but no dash ends them, so 123456 may just as well
        // be the random ending of a name without an id.
        QTest::newRow("digits alone are no id") << "tamble-123456"
                                                << "tamble-" << qint64(0);
        QTest::newRow("another prefix") << "tamble-77-Zz09xy"
                                        << "prj.open-" << qint64(0);
        // The part between the dashes must be a number: x1 contains a digit and still gives 0.
        QTest::newRow("no number") << "tamble-x1-abcdef"
                                   << "tamble-" << qint64(0);
    }
    void ownerOfAName()
    {
        QFETCH(QString, name);
        QFETCH(QString, prefix);
        QTEST(TbLeftovers::ownerOf(name, prefix), "owner");
    }

    // The paths are only taken apart as text, so /u/data/prj need not exist. XXXXXX is the part
    // that Qt's temporary folders replace with random characters.
    void templatesNameThisProcess()
    {
        const QString pid = QString::number(QCoreApplication::applicationPid());
        QCOMPARE(QFileInfo(TbLeftovers::openingTemplate(QStringLiteral("/u/data/prj"))).fileName(),
                 QStringLiteral("prj.open-") + pid + QStringLiteral("-XXXXXX"));
        // The folder of an opening lies next to the project folder, which is where
        // removeBesideProjectFolder looks for it later.
        QCOMPARE(QFileInfo(TbLeftovers::openingTemplate(QStringLiteral("/u/data/prj"))).path(),
                 QStringLiteral("/u/data"));
        QCOMPARE(QFileInfo(TbLeftovers::exportTemplate()).fileName(),
                 QStringLiteral("tamble-") + pid + QStringLiteral("-XXXXXX"));
    }

    void besideTheProjectFolder()
    {
        QTemporaryDir dir;
        const QDir d(dir.path());
        const QString ended = QString::number(endedProcess());
        const QString running = QString::number(QCoreApplication::applicationPid());
        QVERIFY(d.mkpath(QStringLiteral("prj")));
        QVERIFY(touch(d.filePath(QStringLiteral("prj/prjfile.xml"))));
        // A half-unpacked opening of an ended process, deep.
        QVERIFY(d.mkpath(QStringLiteral("prj.open-%1-aaaaaa/prj").arg(ended)));
        QVERIFY(touch(d.filePath(QStringLiteral("prj.open-%1-aaaaaa/prj/big.png").arg(ended))));
        // The test's own id is certain to belong to a running process for as long as the check
        // takes.
        QVERIFY(d.mkpath(QStringLiteral("prj.open-%1-bbbbbb").arg(running)));
        // Beside the project folder a name without an id is removed as well, unlike in the
        // temporary folder.
        QVERIFY(d.mkpath(QStringLiteral("prj.open-cccccc")));
        QVERIFY(touch(d.filePath(QStringLiteral("prj.save.tar"))));
        QVERIFY(touch(d.filePath(QStringLiteral("prj.names-dddddd"))));
        QVERIFY(touch(d.filePath(QStringLiteral("prj.recovery.xml"))));
        QVERIFY(touch(d.filePath(QStringLiteral("notes.txt"))));
        // A link of the name of a leftover: the link goes, never what it points to.
        QTemporaryDir elsewhere;
        QVERIFY(touch(QDir(elsewhere.path()).filePath(QStringLiteral("keep.png"))));
        QVERIFY(QFile::link(elsewhere.path(),
                            d.filePath(QStringLiteral("prj.open-%1-eeeeee").arg(ended))));

        // The five are the aaaaaa and cccccc openings, prj.save.tar, prj.names-dddddd and the
        // link. A folder counts once, however much it contains.
        QCOMPARE(TbLeftovers::removeBesideProjectFolder(d.filePath(QStringLiteral("prj"))), 5);
        QCOMPARE(entries(d.path()),
                 (QStringList{"notes.txt", "prj", QStringLiteral("prj.open-%1-bbbbbb").arg(running),
                              "prj.recovery.xml"}));
        QCOMPARE(entries(d.filePath(QStringLiteral("prj"))), QStringList{"prjfile.xml"});
        QVERIFY(QFile::exists(QDir(elsewhere.path()).filePath(QStringLiteral("keep.png"))));
    }

    void inTheTemporaryFolder()
    {
        QTemporaryDir dir;
        const QDir d(dir.path());
        const QString ended = QString::number(endedProcess());
        const QString running = QString::number(QCoreApplication::applicationPid());
        QVERIFY(d.mkpath(QStringLiteral("tamble-%1-aaaaaa/prj").arg(ended)));
        QVERIFY(touch(d.filePath(QStringLiteral("tamble-%1-aaaaaa/prj/big.png").arg(ended))));
        QVERIFY(d.mkpath(QStringLiteral("tamble-%1-bbbbbb").arg(running)));
        // Without an id it may be anyone's, and still in use.
        QVERIFY(d.mkpath(QStringLiteral("tamble-cccccc")));
        QVERIFY(d.mkpath(QStringLiteral("other-%1-dddddd").arg(ended)));
        // A plain file stays even though its name has the prefix and the id of an ended process.
        QVERIFY(touch(d.filePath(QStringLiteral("tamble-%1-file").arg(ended))));

        // Only the aaaaaa folder meets all conditions: it is a folder, has the prefix and names a
        // process that has ended.
        QCOMPARE(TbLeftovers::removeInTemp(d.path()), 1);
        QCOMPARE(entries(d.path()),
                 (QStringList{QStringLiteral("other-%1-dddddd").arg(ended),
                              QStringLiteral("tamble-%1-bbbbbb").arg(running),
                              QStringLiteral("tamble-%1-file").arg(ended), "tamble-cccccc"}));
    }
};

QTEST_GUILESS_MAIN(TestLeftovers)
#include "tst_leftovers.moc"
