// The look at an export's target before anything is composed: a plain file (new or old) in a
// folder that may be written is taken; a device, a pipe, a folder, the design's own project
// file (also through a link or a second name) and a folder that is missing or closed are
// refused, with the file named, and are left as they were.

#include "TbExportTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Builds one temporary folder holding each kind of target, then runs the export target check once
// for each table row against it. The files are made once and shared by the rows, so a check that
// changed one could spoil later rows. Each row gives the expected verdict and, for a refusal, a
// phrase its message must hold. Two rows turn on permission bits, which do not bind root, so their
// verdict depends on the effective user.
class TestExportTarget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString project;

    static bool write(const QString &path, const QByteArray &bytes)
    {
        // The file is closed when f goes out of scope, so the bytes are flushed before the caller
        // links to it or changes its permissions.
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        project = dir.filePath(QStringLiteral("party.tb"));
        QVERIFY(write(project, "a project"));
        QVERIFY(write(dir.filePath(QStringLiteral("old.png")), "an old export"));
        // A pipe with no reader blocks a plain open for writing, so a check that opened its target
        // to test it could hang on this one.
        QCOMPARE(
            ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.png"))).constData(), 0600),
            0);
        QVERIFY(QFile::link(project, dir.filePath(QStringLiteral("link-to-project.pdf"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("link-to-project.pdf")),
                            dir.filePath(QStringLiteral("link-to-link.pdf"))));
        // A hard link has no target to resolve: both names lead to the same inode, so comparing
        // resolved paths cannot show that this is the project.
        QCOMPARE(
            ::link(QFile::encodeName(project).constData(),
                   QFile::encodeName(dir.filePath(QStringLiteral("second-name.png"))).constData()),
            0);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("closed")));
        // Read and execute let the owner list and enter the folder, but not create a file in it.
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("closed")),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Written before its permissions are cut, since an ordinary user could not open it for
        // writing afterwards.
        QVERIFY(write(dir.filePath(QStringLiteral("protected.png")), "kept"));
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("protected.png")),
                                      QFileDevice::ReadOwner));
    }

    void cleanupTestCase()
    {
        // Write permission returns so that anything left inside can be deleted along with the
        // temporary folder.
        QFile::setPermissions(dir.filePath(QStringLiteral("closed")), QFileDevice::ReadOwner |
                                                                          QFileDevice::WriteOwner |
                                                                          QFileDevice::ExeOwner);
    }

    void check_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("taken");
        // What the refusal says besides the file's name.
        QTest::addColumn<QString>("reason");
        // Root may write into any folder and over any file.
        QTest::addColumn<bool>("rootTakes");
        QTest::newRow("a new file") << "new.pdf" << true << QString() << true;
        QTest::newRow("an old export") << "old.png" << true << QString() << true;
        // An absolute path passes through absoluteFilePath unchanged, while the relative names of
        // the other rows land in the temporary folder.
        QTest::newRow("a device") << "/dev/full" << false << "not a plain file" << false;
        QTest::newRow("a pipe") << "pipe.png" << false << "not a plain file" << false;
        QTest::newRow("a folder") << "folder.png" << false << "not a plain file" << false;
        QTest::newRow("the project file") << "party.tb" << false << "own project file" << false;
        QTest::newRow("a link to the project file")
            << "link-to-project.pdf" << false << "own project file" << false;
        QTest::newRow("a link to that link")
            << "link-to-link.pdf" << false << "own project file" << false;
        QTest::newRow("a second name of the project file")
            << "second-name.png" << false << "own project file" << false;
        QTest::newRow("a missing folder") << "nowhere/x.pdf" << false << "does not exist" << false;
        QTest::newRow("a folder closed to writing")
            << "closed/x.pdf" << false << "no permission" << true;
        QTest::newRow("a write-protected file")
            << "protected.png" << false << "write-protected" << true;
    }
    void check()
    {
        QFETCH(QString, target);
        QFETCH(bool, taken);
        QFETCH(QString, reason);
        QFETCH(bool, rootTakes);
        const bool root = ::geteuid() == 0;
        const QString path = QDir(dir.path()).absoluteFilePath(target);
        const QFileInfo before(path);
        QString why;
        const bool ok = TbExportTarget::check(path, project, &why);
        // For closed/x.pdf an ordinary user gets false || (false && true), a refusal; root gets
        // false || (true && true), so the target must be taken and the message checks below are
        // skipped.
        QCOMPARE(ok, taken || (root && rootTakes));
        if (!ok) {
            QVERIFY2(why.contains(QDir::toNativeSeparators(path)), qPrintable(why));
            QVERIFY2(why.contains(reason), qPrintable(why));
        }
        // Nothing is touched by looking.
        const QFileInfo after(path);
        QCOMPARE(after.exists(), before.exists());
        QCOMPARE(after.isFile(), before.isFile());
        QCOMPARE(after.size(), before.size());
    }
};

// Needs no display, as the guiless main creates only a QCoreApplication.
QTEST_GUILESS_MAIN(TestExportTarget)
#include "tst_exporttarget.moc"
