// Saving and opening on a full disk or into a read-only folder: the old files stay byte for
// byte, the user is told for a project (the configuration fails silently), and nothing is
// left behind. A small memory file system is mounted where the test may; elsewhere a
// file-size limit stands in for the full disk, and read-only cases need a user that
// permissions apply to.

#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "SmallDisk.h"
#include "Tamble.h"
#include "TamblePaper.h"
#include "TbBottomCtrlPane.h"
#include "TbPaths.h"
#include "TbPrjCtrlPane.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Photos do not compress: random bytes stand for one.
QByteArray photoBytes(int size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral(".filler"));
    names.sort();
    return names;
}

// Closes whatever message box a failed command shows, so that the test goes on; counts
// them.
class MessageCloser : public QObject
{
public:
    MessageCloser()
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                    ++shown;
                    box->done(QMessageBox::Ok);
                }
            }
        });
        timer.start(20);
    }
    int shown = 0;

private:
    QTimer timer;
};

} // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    // The condition of a row, on `folder`: "full" or "read-only". Empty when it cannot be
    // made here; `limit` is then the file-size limit that stands in for a full disk.
    QString prepare(SmallDisk &disk, const QString &condition,
                    std::unique_ptr<FileSizeLimit> &limit, qint64 limitBytes)
    {
        if (condition == QLatin1String("full")) {
            if (disk.mounted())
                return disk.fill(0) ? QString() : QStringLiteral("cannot fill the disk");
            limit = std::make_unique<FileSizeLimit>(limitBytes);
            return {};
        }
        if (disk.mounted())
            return disk.makeReadOnly() ? QString() : QStringLiteral("cannot remount read-only");
        if (::geteuid() == 0)
            return QStringLiteral("read-only folders: %1, and root writes past permissions")
                .arg(disk.why());
        ::chmod(QFile::encodeName(disk.path()).constData(), 0555);
        return {};
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        QVERIFY(dir.isValid());
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir().mkpath(QStringLiteral("prj")));
    }

    void cleanup()
    {
        TbPaths::setUserDir(QString());
        TbPaths::setProjectDir(QString());
    }

    void projectSaveKeepsOldFile_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<bool>("projectFolderThere");
        QTest::newRow("project file's folder full") << "full" << false;
        QTest::newRow("project folder and project file's folder full") << "full" << true;
        QTest::newRow("project file's folder read-only") << "read-only" << false;
    }
    void projectSaveKeepsOldFile()
    {
        QFETCH(QString, condition);
        QFETCH(bool, projectFolderThere);
        SmallDisk disk(dir.filePath(QStringLiteral("disk-save")), 512 * 1024);
        const QString target = disk.path() + QStringLiteral("/party.tb");
        const QByteArray old = "the old project file";
        QVERIFY(writeFile(target, old));
        if (projectFolderThere) {
            TbPaths::setProjectDir(disk.path() + QStringLiteral("/prj"));
            QVERIFY(QDir().mkpath(TbPaths::projectDir()));
        }

        Tamble w;
        w.newProject();
        // The description of the last save, and a photo larger than the room left and than
        // the stand-in size limit.
        QVERIFY(writeFile(TbPaths::projectDir() + QStringLiteral("/prjfile.xml"), "old"));
        QVERIFY(writeFile(TbPaths::projectDir() + QStringLiteral("/a.png"),
                          photoBytes(projectFolderThere ? 64 * 1024 : 300 * 1024)));
        w.doc->paper->pageItems.first()->imagePath = QStringLiteral("prj/a.png");
        w.projectPath = target;
        const QStringList before = entries(disk.path());

        std::unique_ptr<FileSizeLimit> limit;
        const QString skip = prepare(disk, condition, limit, 32 * 1024);
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
        {
            // Through the window's own Save button; a message box it may show is closed.
            MessageCloser closer;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QTest::mouseClick(w.bottomPane->prjPane->btnSave, Qt::LeftButton);
            QTest::qWait(50);
            QString why;
            QVERIFY(!w.saveProject(&why));
            QVERIFY(!why.isEmpty());
        }
        limit.reset();
        QCOMPARE(readFile(target), old);
        // No temporary files left beside the old one, and no archive beside the project
        // folder.
        QCOMPARE(entries(disk.path()), before);
        QVERIFY(!QFileInfo::exists(QFileInfo(TbPaths::projectDir())
                                       .absoluteDir()
                                       .filePath(QStringLiteral("prj.save.tar"))));
        // On a really full disk even the description in the project folder stays; a mere
        // size limit lets that small file through.
        if (projectFolderThere && disk.mounted())
            QCOMPARE(readFile(TbPaths::projectDir() + QStringLiteral("/prjfile.xml")),
                     QByteArray("old"));
        ::chmod(QFile::encodeName(disk.path()).constData(), 0755);
    }

    // The program's own folder nearly full, the project file's folder on another disk with
    // room: the project file is packed where it goes, so the save succeeds.
    void saveNeedsRoomOnlyWhereTheFileGoes()
    {
        SmallDisk disk(dir.filePath(QStringLiteral("disk-own")), 512 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(QStringLiteral("needs a small disk of its own: %1").arg(disk.why())));
        TbPaths::setProjectDir(disk.path() + QStringLiteral("/prj"));
        QVERIFY(QDir().mkpath(TbPaths::projectDir()));
        Tamble w;
        w.newProject();
        const QByteArray photo = photoBytes(200 * 1024);
        QVERIFY(writeFile(TbPaths::projectDir() + QStringLiteral("/a.png"), photo));
        w.doc->paper->pageItems.first()->imagePath = QStringLiteral("prj/a.png");
        // Room for the description, not for another copy of the photo.
        QVERIFY(disk.fill(64 * 1024));
        const QString target = dir.filePath(QStringLiteral("elsewhere.tb"));
        w.projectPath = target;
        QString why;
        QVERIFY2(w.saveProject(&why), qPrintable(why));
        QVERIFY(QFileInfo(target).size() > photo.size());
        QCOMPARE(entries(disk.path()), (QStringList{QStringLiteral("prj")}));
        // A whole project, as another copy of the program opens it.
        TbPaths::setProjectDir(dir.filePath(QStringLiteral("other/prj")));
        QVERIFY(QDir().mkpath(TbPaths::projectDir()));
        Tamble check;
        QVERIFY(check.openProject(target));
        QCOMPARE(readFile(TbPaths::projectDir() + QStringLiteral("/a.png")), photo);
    }

    void configurationKeepsOldFile_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::newRow("full disk") << "full";
        QTest::newRow("read-only folder") << "read-only";
    }
    void configurationKeepsOldFile()
    {
        QFETCH(QString, condition);
        SmallDisk disk(dir.filePath(QStringLiteral("disk-config")), 64 * 1024);
        TbPaths::setUserDir(disk.path());
        const QByteArray old = "<!DOCTYPE vorneldoc>\n<RdAppCfg>\n <LastLangName>Deutsch"
                               "</LastLangName>\n <PrintSeam>7</PrintSeam>\n</RdAppCfg>\n";
        QVERIFY(writeFile(TbPaths::appConfigFile(), old));

        MessageCloser closer;
        {
            Tamble w;
            QCOMPARE(w.appCfg.printSeam, 7);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // A change that closing would write.
            w.OnMaxmize();
            std::unique_ptr<FileSizeLimit> limit;
            const QString skip = prepare(disk, condition, limit, 16);
            if (!skip.isEmpty())
                QSKIP(qPrintable(skip));
            QVERIFY(w.close());
        }
        QCOMPARE(readFile(TbPaths::appConfigFile()), old);
        QCOMPARE(entries(disk.path()), QStringList{QStringLiteral("appcfg.xml")});
        // Silently, as the configuration always fails.
        QCOMPARE(closer.shown, 0);
        ::chmod(QFile::encodeName(disk.path()).constData(), 0755);
    }

    void openingOnFullDiskChangesNothing()
    {
        // A project file with a photo larger than the room left where it is unpacked.
        QTemporaryDir source;
        {
            QVERIFY(QDir(source.path()).mkpath(QStringLiteral("prj")));
            TbPaths::setProjectDir(source.filePath(QStringLiteral("prj")));
            Tamble w;
            w.newProject();
            QVERIFY(writeFile(TbPaths::projectDir() + QStringLiteral("/big.png"),
                              photoBytes(600 * 1024)));
            w.projectPath = dir.filePath(QStringLiteral("big.tb"));
            QVERIFY(w.saveProject());
        }

        SmallDisk disk(dir.filePath(QStringLiteral("disk-open")), 512 * 1024);
        TbPaths::setProjectDir(disk.path() + QStringLiteral("/prj"));
        QVERIFY(QDir().mkpath(TbPaths::projectDir()));
        Tamble w;
        w.newProject();
        QVERIFY(writeFile(TbPaths::projectDir() + QStringLiteral("/old.png"), "old photo"));
        w.doc->setPaperProps(ProjectProps{1, 2});
        TamblePaper *paper = w.doc->paper;
        const QStringList before = entries(disk.path());
        std::unique_ptr<FileSizeLimit> limit;
        if (!disk.mounted())
            limit = std::make_unique<FileSizeLimit>(256 * 1024);

        QString why;
        QVERIFY(!w.openProject(dir.filePath(QStringLiteral("big.tb")), &why));
        limit.reset();
        qInfo("%s", qPrintable(why));
        QVERIFY(why.contains(QLatin1String("room")));
        QCOMPARE(w.doc->paper, paper);
        QCOMPARE(w.doc->frameStyle, 2);
        QCOMPARE(entries(disk.path()), before);
        QCOMPARE(entries(TbPaths::projectDir()), QStringList{QStringLiteral("old.png")});
    }
};

QTEST_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
