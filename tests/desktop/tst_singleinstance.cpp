// One running copy per user and project folder, with real processes of the program: a
// second start hands its file over and ends, the first opens it; a lock left by a killed
// copy is taken over.

#include "RdTambleDoc.h"
#include "SmallDisk.h"
#include "TbSingleInstance.h"
#include "WorkflowFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/wait.h>
#include <unistd.h>

using namespace WorkflowFixture;

class TestSingleInstance : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir root;
    QString programDir;
    QString prj;
    QString firstProject;
    QString secondProject;
    std::vector<std::unique_ptr<QProcess>> running;

    QProcess *start(const QStringList &arguments)
    {
        auto process = std::make_unique<QProcess>();
        process->setProgram(programIn(programDir));
        process->setArguments(arguments);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start();
        running.push_back(std::move(process));
        return running.back().get();
    }

    // The running copy answers on its socket once its window is being made.
    bool listening() const
    {
        QLocalSocket probe;
        probe.connectToServer(TbSingleInstance::serverName(prj));
        const bool up = probe.waitForConnected(200);
        probe.abort();
        return up;
    }

    qint64 lockHolder() const
    {
        QLockFile lock(TbSingleInstance::lockFilePath(prj));
        qint64 pid = 0;
        QString host;
        QString app;
        return lock.getLockInfo(&pid, &host, &app) ? pid : 0;
    }

    // The design the running copy shows is the one in its project folder.
    int shownFrameStyle() const
    {
        RdTambleDoc doc;
        return doc.load(QDir(prj).filePath(QStringLiteral("prjfile.xml"))) ? doc.frameStyle : -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        // The socket lives in the user's runtime folder (private to the user, as a
        // desktop session makes it); the program copies inherit this one.
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("runtime"))));
        QVERIFY(QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root.filePath(QStringLiteral("runtime"))));
        programDir = root.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(programDir));
        QVERIFY(makeProgramFolder(programDir));
        prj = QDir(programDir).filePath(QStringLiteral("prj"));
        // The designs are made here, in a working folder of their own.
        const QString work = root.filePath(QStringLiteral("work"));
        QVERIFY(QDir().mkpath(work + QStringLiteral("/prj")));
        QVERIFY(QDir::setCurrent(work));
        QVERIFY(
            QFile::link(programDir + QStringLiteral("/Resources"), QStringLiteral("Resources")));
        const QString photo = root.filePath(QStringLiteral("beach.jpg"));
        QVERIFY(writePhoto(photo, QSize(800, 600), "JPG"));
        firstProject = root.filePath(QStringLiteral("first design.tb"));
        secondProject = root.filePath(QStringLiteral("second.tb"));
        QVERIFY(makeProject(firstProject, 0, 2, photo));
        QVERIFY(makeProject(secondProject, 1, 3, photo));
    }

    void cleanup()
    {
        for (auto &p : running) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
        running.clear();
    }

    void secondStartHandsItsFileOver()
    {
        const QByteArray firstBytes = readFile(firstProject);
        QProcess *first = start({firstProject});
        QTRY_VERIFY_WITH_TIMEOUT(listening(), 15000);
        QCOMPARE(lockHolder(), first->processId());
        QTRY_COMPARE_WITH_TIMEOUT(shownFrameStyle(), 2, 15000);

        QElapsedTimer clock;
        clock.start();
        QProcess *second = start({secondProject});
        QVERIFY(second->waitForFinished(15000));
        qInfo("The second start ended after %lld ms", clock.elapsed());
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);

        // The first copy now shows the second's design; the first's file is untouched.
        QTRY_COMPARE_WITH_TIMEOUT(shownFrameStyle(), 3, 15000);
        QCOMPARE(readFile(firstProject), firstBytes);

        // Started again without a file, the program only brings the window to the front.
        QProcess *third = start({});
        QVERIFY(third->waitForFinished(15000));
        QCOMPARE(third->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
        QCOMPARE(shownFrameStyle(), 3);
    }

    void lockOfKilledCopyIsTakenOver()
    {
        QProcess *first = start({firstProject});
        QTRY_VERIFY_WITH_TIMEOUT(listening(), 15000);
        first->kill();
        QVERIFY(first->waitForFinished(5000));
        QVERIFY(QFile::exists(TbSingleInstance::lockFilePath(prj)));

        QProcess *next = start({secondProject});
        QTRY_VERIFY_WITH_TIMEOUT(listening(), 15000);
        QCOMPARE(next->state(), QProcess::Running);
        QCOMPARE(lockHolder(), next->processId());
        QTRY_COMPARE_WITH_TIMEOUT(shownFrameStyle(), 3, 15000);

        // And it is the one later starts reach.
        QProcess *later = start({firstProject});
        QVERIFY(later->waitForFinished(15000));
        QCOMPARE(later->exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(shownFrameStyle(), 2, 15000);
    }

    // The lock of a killed copy on a full disk: the toolkit cannot take it over (it needs
    // room to), so it is taken over here, and a lock that cannot be written for lack of
    // room is reported as that, not as a copy that does not answer.
    void staleLockOnAFullDisk()
    {
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("prj"));
        QVERIFY(QDir().mkpath(folder));
        const pid_t child = ::fork();
        if (child == 0) {
            QLockFile left(TbSingleInstance::lockFilePath(folder));
            ::_exit(left.tryLock(0) ? 0 : 1);
        }
        int status = -1;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(QFile::exists(TbSingleInstance::lockFilePath(folder)));
        {
            FileSizeLimit full(0);
            TbSingleInstance instance(folder);
            QVERIFY(instance.claim());
            QCOMPARE(instance.unprotected(), TbSingleInstance::Unprotected::DiskFull);
        }
        // With room again, the next start holds the lock.
        TbSingleInstance instance(folder);
        QVERIFY(instance.claim());
        QCOMPARE(instance.unprotected(), TbSingleInstance::Unprotected::No);
        QLockFile held(TbSingleInstance::lockFilePath(folder));
        qint64 pid = 0;
        QString host;
        QString app;
        QVERIFY(held.getLockInfo(&pid, &host, &app));
        QCOMPARE(pid, QCoreApplication::applicationPid());
    }

    void namesBelongToTheProjectFolder()
    {
        QTemporaryDir other;
        const QString a = TbSingleInstance::serverName(prj);
        QCOMPARE(TbSingleInstance::serverName(prj + QStringLiteral("/../prj")), a);
        QVERIFY(TbSingleInstance::serverName(other.path()) != a);
        QCOMPARE(TbSingleInstance::lockFilePath(prj),
                 QFileInfo(prj).canonicalFilePath() + QStringLiteral(".lock"));
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
