// The program's command line, answered by the process that was started: help, version,
// unknown options and exports never reach a window, not even the one already running; only a
// project file (or nothing) goes on to it.

#include "Tamble.h"
#include "TbCommandLine.h"
#include "TBLeftCtrlPane.h"
#include "TbSingleInstance.h"
#include "WorkflowFixture.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace WorkflowFixture;

namespace {

// The id of a process that has ended (and, so soon after, not been given out again).
qint64 endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Lines the offscreen platform itself writes about what it cannot do (a window mask): the
// platform's, not the program's.
QString withoutPlatformNotes(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeIf([](const QString &line) {
        return line.startsWith(QLatin1String("This plugin does not support"));
    });
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir root;
    QString programDir;

    struct Run
    {
        int code = -1;
        QString out;
        QString err;
    };

    Run start(const QStringList &arguments) const
    {
        QProcess p;
        p.start(programIn(programDir), arguments);
        Run run;
        // The events go on: a start that hands over waits for the window in this process.
        if (!QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, 30000)) {
            p.kill();
            p.waitForFinished();
            return run;
        }
        run.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        run.out = QString::fromLocal8Bit(p.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(p.readAllStandardError());
        return run;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        const QString runtime = root.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(
            QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        qputenv("HOME", QFile::encodeName(root.filePath(QStringLiteral("home"))));
        programDir = root.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(programDir));
        QVERIFY(makeProgramFolder(programDir));
        QVERIFY(QDir::setCurrent(programDir));
    }

    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("project");
        using L = QStringList;
        const int window = TbCommandLine::StartWindow;
        QTest::newRow("nothing") << L{"tamble"} << window << "";
        QTest::newRow("a project") << L{"tamble", "party.tb"} << window << "party.tb";
        QTest::newRow("two projects: the first opens")
            << L{"tamble", "a.tb", "b.tb"} << window << "a.tb";
        QTest::newRow("the toolkit's own options pass")
            << L{"tamble", "-platform", "offscreen", "-reverse", "a.tb"} << window << "a.tb";
        QTest::newRow("a file named like an option, after --")
            << L{"tamble", "--", "--help"} << window << "--help";
        QTest::newRow("--help") << L{"tamble", "--help", "a.tb"} << int(TbCommandLine::ShowHelp)
                                << "";
        QTest::newRow("-h") << L{"tamble", "-h"} << int(TbCommandLine::ShowHelp) << "";
        QTest::newRow("-?") << L{"tamble", "-?"} << int(TbCommandLine::ShowHelp) << "";
        QTest::newRow("--version")
            << L{"tamble", "--version"} << int(TbCommandLine::ShowVersion) << "";
        QTest::newRow("an unknown option")
            << L{"tamble", "--bogus", "a.tb"} << int(TbCommandLine::Refuse) << "";
        QTest::newRow("an unknown short option")
            << L{"tamble", "-x"} << int(TbCommandLine::Refuse) << "";
        QTest::newRow("an export")
            << L{"tamble", "--export-pdf", "o.pdf", "p.tb"} << int(TbCommandLine::Export) << "";
        QTest::newRow("an export without its project")
            << L{"tamble", "--export-png", "o.png"} << int(TbCommandLine::Refuse) << "";
        QTest::newRow("--ppi alone is an export option")
            << L{"tamble", "--ppi", "100", "p.tb"} << int(TbCommandLine::Refuse) << "";
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, project);
        const TbCommandLine::Parsed parsed = TbCommandLine::parse(arguments);
        QCOMPARE(int(parsed.action), action);
        QCOMPARE(parsed.project, project);
        if (action == TbCommandLine::Refuse)
            QVERIFY(!parsed.text.isEmpty() && !parsed.text.contains(QLatin1Char('\n')));
    }

    // The manual page names every option the program answers to, and no other.
    void manualPageListsTheOptions()
    {
        QFile man(QStringLiteral(TAMBLE_MAN_PAGE));
        QVERIFY(man.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(man.readAll()).remove(QLatin1Char('\\'));
        const QString help =
            TbCommandLine::parse({QStringLiteral("tamble"), QStringLiteral("--help")}).text;
        QStringList options;
        for (const QString &word : help.split(QRegularExpression(QStringLiteral("[\\s,]+")))) {
            if (word.startsWith(QLatin1Char('-')))
                options << word;
        }
        QVERIFY(options.contains(QStringLiteral("--export-png")));
        for (const QString &option : std::as_const(options))
            QVERIFY2(page.contains(option), qPrintable(option));
        const QRegularExpression long_(QStringLiteral("--[a-z-]+"));
        for (auto it = long_.globalMatch(page); it.hasNext();) {
            const QString option = it.next().captured();
            QVERIFY2(options.contains(option), qPrintable(option));
        }
    }

    // Asked for help, version or something unknown, the started program answers itself and
    // ends; the window already running for the project folder hears nothing of it.
    void answeredWhileAWindowRuns()
    {
        Tamble w;
        w.startWith(QString());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TbSingleInstance instance(QStringLiteral("prj"));
        QVERIFY(instance.claim());
        QStringList handed;
        connect(&instance, &TbSingleInstance::fileHandedOver, this,
                [&handed](const QString &path) { handed << path; });
        // A changed design: anything handed over would ask about it first.
        QTest::mouseClick(w.leftPane->btnStar, Qt::LeftButton);
        QVERIFY(w.isDesignChanged());

        const Run help = start({QStringLiteral("--help")});
        QCOMPARE(help.code, 0);
        QVERIFY2(help.err.isEmpty(), qPrintable(help.err));
        QVERIFY(help.out.startsWith(QStringLiteral("Usage: tamble [options] [project]\n")));
        for (const char *option :
             {"--help", "--version", "--export-pdf <file>", "--export-png <file>", "--ppi <n>"})
            QVERIFY2(help.out.contains(QLatin1String(option)), option);
        // The toolkit's options are taken, not offered.
        QVERIFY(!help.out.contains(QStringLiteral("platform")));

        const Run version = start({QStringLiteral("--version")});
        QCOMPARE(version.code, 0);
        QCOMPARE(version.out, QStringLiteral("Tamble " TAMBLE_VERSION "\n"));
        QVERIFY(version.err.isEmpty());

        const Run unknown = start({QStringLiteral("--bogus"), QStringLiteral("x.tb")});
        QCOMPARE(unknown.code, 2);
        QVERIFY(unknown.out.isEmpty());
        QCOMPARE(unknown.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(unknown.err.startsWith(QStringLiteral("tamble: Unknown option 'bogus'.")),
                 qPrintable(unknown.err));

        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(handed.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(w.isDesignChanged());

        // For comparison: a plain start is handed to the window (which only comes forward).
        const Run plain = start({});
        QCOMPARE(plain.code, 0);
        QTRY_COMPARE(handed, QStringList{QString()});
    }

    // A normal start prints nothing; it removes what killed copies and exports left, and
    // asked to end (SIGTERM, as at logout) it ends cleanly: no lock, no scratch folder.
    void quietStartCleanEnd()
    {
        const QString ended = QString::number(endedProcess());
        const QDir program(programDir);
        QVERIFY(program.mkpath(QStringLiteral("prj.open-%1-aaaaaa/prj").arg(ended)));
        QVERIFY(writeFile(
            program.filePath(QStringLiteral("prj.open-%1-aaaaaa/prj/a.png").arg(ended)), "half"));
        QVERIFY(writeFile(program.filePath(QStringLiteral("prj.save.tar")), "old"));
        const QString temp = root.filePath(QStringLiteral("tmp-gui"));
        QVERIFY(
            QDir().mkpath(temp + QStringLiteral("/tamble-") + ended + QStringLiteral("-bbbbbb")));

        QProcess running;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), temp);
        running.setProcessEnvironment(env);
        running.start(programIn(programDir), {});
        QVERIFY(running.waitForStarted());
        // It holds the project folder once its lock is there; a second start is then handed
        // to it, once it listens.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(program.filePath(QStringLiteral("prj.lock"))),
                                 30000);
        QCOMPARE(start({}).code, 0);
        QCOMPARE(running.state(), QProcess::Running);
        QVERIFY(
            !QFileInfo::exists(program.filePath(QStringLiteral("prj.open-%1-aaaaaa").arg(ended))));
        QVERIFY(!QFileInfo::exists(program.filePath(QStringLiteral("prj.save.tar"))));
        QVERIFY(QDir(temp).isEmpty());
        QVERIFY(QFileInfo::exists(program.filePath(QStringLiteral("prj.lock"))));

        running.terminate();
        QVERIFY(running.waitForFinished(30000));
        QCOMPARE(running.exitStatus(), QProcess::NormalExit);
        QCOMPARE(running.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(running.readAllStandardOutput()), QString());
        const QString err =
            withoutPlatformNotes(QString::fromLocal8Bit(running.readAllStandardError()));
        QVERIFY2(err.isEmpty(), qPrintable(err));
        QVERIFY(!QFileInfo::exists(program.filePath(QStringLiteral("prj.lock"))));
        QVERIFY(program.entryList({QStringLiteral("prj.open-*")}, QDir::AllEntries).isEmpty());
    }

    // An export asked to end stops, writes nothing and leaves no staging folder.
    void exportEndsCleanlyOnSigterm()
    {
        const QString photo = root.filePath(QStringLiteral("large.jpg"));
        QVERIFY(writePhoto(photo, QSize(4000, 3000), "JPG"));
        const QString project = root.filePath(QStringLiteral("large.tb"));
        QVERIFY(makeProject(project, 1, 2, photo));
        const QString temp = root.filePath(QStringLiteral("tmp-export"));
        QVERIFY(QDir().mkpath(temp));
        const QString out = root.filePath(QStringLiteral("large.png"));

        QProcess exporting;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), temp);
        exporting.setProcessEnvironment(env);
        exporting.start(programIn(programDir), {QStringLiteral("--export-png"), out, project});
        QVERIFY(exporting.waitForStarted());
        // As soon as it works in its staging folder.
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(temp).isEmpty() || exporting.state() != QProcess::Running,
                                 30000);
        if (exporting.state() != QProcess::Running)
            QSKIP("the export ended before it could be asked to stop");
        exporting.terminate();
        QVERIFY(exporting.waitForFinished(60000));
        QCOMPARE(exporting.exitStatus(), QProcess::NormalExit);
        QCOMPARE(exporting.exitCode(), 128 + SIGTERM);
        QVERIFY(QDir(temp).isEmpty());
        QVERIFY(!QFileInfo::exists(out));
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
