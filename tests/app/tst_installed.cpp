// The program installed with `cmake --install` under a temporary prefix: what lands where,
// and a user who may not write to the program folder designing, saving, reopening and
// getting the chosen language back, with the files in that user's own folders; a portable
// copy the user owns keeps them beside the program. Run as root, the sessions run as
// "nobody"; run as another user, the prefix is made read-only instead.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// A file that cannot be opened reads as empty text, so a check for some content in it fails the
// same way as when the file lacks that content.
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Directories and hidden entries count too, and links to folders are listed but not entered. The
// paths are sorted because QDirIterator promises no order, which could make two lists of the same
// tree compare unequal. The lists hold paths, not contents, so comparing them shows entries added,
// removed or renamed.
QStringList listTree(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// True needs all three: finished within two minutes, ended without a crash, and exit code 0. A
// program that cannot be started fails at waitForFinished, so a missing tool gives false as well.
// The exit code is asked last because it means nothing after a crash.
bool runQuietly(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

class TestInstalled : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir tmp;
    QString prefix;
    QString programDir;
    bool asRoot = false;

    // The command line that runs a program as the test's user: nobody under root.
    bool userCommand(const QString &program, const QStringList &args, QString &cmd,
                     QStringList &cmdArgs)
    {
        if (!asRoot) {
            cmd = program;
            cmdArgs = args;
            return true;
        }
        cmd = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (cmd.isEmpty())
            return false;
        // setpriv changes user and group, then runs the program in its place. Clearing the
        // supplementary groups takes away access root had through them, and the "--" ends
        // setpriv's own options, so what follows it, such as the session program with design,
        // folder and project, passes through untouched.
        cmdArgs = QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                              QStringLiteral("--clear-groups"), QStringLiteral("--"), program} +
                  args;
        return true;
    }

    // Begins empty instead of copying the tester's environment, so no XDG_CONFIG_HOME or
    // XDG_DATA_HOME from outside gets in. Qt then falls back to .config and .local/share below
    // HOME, the places the tests look into.
    QProcessEnvironment userEnvironment(const QString &home)
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        // The system's data, but not the programs installed under the test's prefix or
        // /usr/local: this user registers the program itself.
        env.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/share"));
        return env;
    }

    // The run folder serves as XDG_RUNTIME_DIR, which has to be the user's own and closed to
    // others, hence the owner-only mode.
    QString makeHome(const QString &name)
    {
        const QString home = tmp.filePath(name);
        QDir().mkpath(home + QStringLiteral("/run"));
        QFile::setPermissions(home + QStringLiteral("/run"), QFileDevice::ReadOwner |
                                                                 QFileDevice::WriteOwner |
                                                                 QFileDevice::ExeOwner);
        // Done last, so that -R also hands over the run folder root has just created; otherwise
        // the session's user could not write in its own home.
        if (asRoot)
            runQuietly(QStringLiteral("chown"),
                       {QStringLiteral("-R"), QStringLiteral("nobody:nogroup"), home});
        return home;
    }

    // Returns the program's exit code, or a negative number when there is none: -1 without a way
    // to switch user, -2 when it did not start or ran over three minutes, -3 after a crash. output
    // is set only once the process has finished, with standard error appended after all of
    // standard output.
    int session(const QString &step, const QString &folder, const QString &project,
                const QString &home, QString &output)
    {
        QString cmd;
        QStringList args;
        if (!userCommand(QStringLiteral(TAMBLE_SESSION), {step, folder, project}, cmd, args))
            return -1;
        QProcess p;
        p.setProcessEnvironment(userEnvironment(home));
        p.start(cmd, args);
        if (!p.waitForFinished(180000))
            return -2;
        output = QString::fromUtf8(p.readAllStandardOutput()) +
                 QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -3;
    }

private slots:
    // Runs before the tests and gives them prefix and programDir. A failed check or a skip here
    // keeps the tests from running, so they may rely on a complete installation and, under root,
    // on setpriv being found.
    void initTestCase()
    {
        QVERIFY(tmp.isValid());
        asRoot = ::geteuid() == 0;
        if (asRoot && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            QSKIP("running as root without setpriv: cannot run a session as another user");
        // Other users reach the prefix and their homes through this folder.
        QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup);
        prefix = tmp.filePath(QStringLiteral("prefix"));
        programDir = prefix + QStringLiteral("/lib/tamble");
        QVERIFY(runQuietly(QStringLiteral(TAMBLE_CMAKE),
                           {QStringLiteral("--install"), QStringLiteral(TAMBLE_BUILD_DIR),
                            QStringLiteral("--prefix"), prefix}));
        // Root passes over mode bits, so there the sessions rely on nobody not owning the prefix;
        // any other tester does own it and loses write access only through the mode.
        if (!asRoot)
            QVERIFY(runQuietly(QStringLiteral("chmod"),
                               {QStringLiteral("-R"), QStringLiteral("a-w"), prefix}));
    }

    void cleanupTestCase()
    {
        // Entries of a read-only folder cannot be deleted by an ordinary user, so the write bits
        // return before tmp is removed. An empty prefix means initTestCase stopped before anything
        // was made read-only.
        if (!prefix.isEmpty())
            runQuietly(QStringLiteral("chmod"),
                       {QStringLiteral("-R"), QStringLiteral("u+w"), tmp.path()});
    }

    void installedLayout()
    {
        QVERIFY(QFileInfo(programDir + QStringLiteral("/tamble")).isExecutable());
        // Both sides are resolved through links, so the bin entry may be a link as long as it ends
        // at the same file. canonicalFilePath is empty for a missing file, but the check above
        // rules out two empty strings matching.
        QCOMPARE(QFileInfo(prefix + QStringLiteral("/bin/tamble")).canonicalFilePath(),
                 QFileInfo(programDir + QStringLiteral("/tamble")).canonicalFilePath());
        QVERIFY(QFileInfo::exists(programDir + QStringLiteral("/Resources/images/AppIcon.ico")));
        QVERIFY(
            QFileInfo::exists(programDir + QStringLiteral("/Resources/template/images/28/heart")));
        QCOMPARE(QDir(programDir + QStringLiteral("/lang"))
                     .entryList({QStringLiteral("tambler_*.qm")})
                     .size(),
                 23);
        // No user files in the shared folder.
        QVERIFY(!QFileInfo::exists(programDir + QStringLiteral("/prj")));
        QVERIFY(!QFileInfo::exists(programDir + QStringLiteral("/appcfg.xml")));

        const QString entry = prefix + QStringLiteral("/share/applications/tamble.desktop");
        QVERIFY(readText(entry).contains(QStringLiteral("Exec=") + programDir +
                                         QStringLiteral("/tamble %f\n")));
        if (!QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty())
            QVERIFY(runQuietly(QStringLiteral("desktop-file-validate"), {entry}));
        QVERIFY(readText(prefix + QStringLiteral("/share/mime/packages/tamble.xml"))
                    .contains(QStringLiteral("<glob pattern=\"*.tb\"/>")));
        QVERIFY(QFileInfo::exists(prefix +
                                  QStringLiteral("/share/icons/hicolor/48x48/apps/tamble.png")));
        QVERIFY(QFileInfo::exists(prefix +
                                  QStringLiteral("/share/icons/hicolor/scalable/apps/tamble.svg")));
        // What software centres and man read, naming the desktop entry installed here.
        QVERIFY(readText(prefix + QStringLiteral("/share/metainfo/org.example.tamble.metainfo.xml"))
                    .contains(QStringLiteral("<launchable type=\"desktop-id\">tamble.desktop<")));
        QVERIFY(readText(prefix + QStringLiteral("/share/man/man1/tamble.1"))
                    .startsWith(QStringLiteral(".TH TAMBLE 1")));
    }

    void userSession_data()
    {
        QTest::addColumn<bool>("portable");
        QTest::newRow("installed, shared and read-only") << false;
        QTest::newRow("portable copy the user owns") << true;
    }
    void userSession()
    {
        QFETCH(bool, portable);
        // Each row gets a home of its own, so the second cannot find what the first one stored.
        const QString name = portable ? QStringLiteral("portable") : QStringLiteral("shared");
        const QString home = makeHome(QStringLiteral("home-") + name);
        QString folder = programDir;
        if (portable) {
            folder = home + QStringLiteral("/Tamble");
            QVERIFY(runQuietly(QStringLiteral("cp"), {QStringLiteral("-r"), programDir, folder}));
            // The copy carries over the modes of the prefix, read-only when not root, and a
            // portable folder has to be writable for its owner.
            QVERIFY(runQuietly(QStringLiteral("chmod"),
                               {QStringLiteral("-R"), QStringLiteral("u+w"), folder}));
            if (asRoot)
                QVERIFY(
                    runQuietly(QStringLiteral("chown"),
                               {QStringLiteral("-R"), QStringLiteral("nobody:nogroup"), folder}));
        }
        // Taken for the portable row as well: neither kind of session may add anything to the
        // installed folder.
        const QStringList before = listTree(prefix);
        const QString project = home + QStringLiteral("/party.tb");

        QString output;
        // The design step has to come first, since reopen is a fresh process that can only find
        // what this one left in files.
        QCOMPARE(session(QStringLiteral("design"), folder, project, home, output), 0);
        const QString config = home + QStringLiteral("/.config/tamble");
        const QString data = home + QStringLiteral("/.local/share/tamble");
        if (portable) {
            // The line break right after the equals sign shows that the session reported an empty
            // user folder.
            QVERIFY2(output.contains(QStringLiteral("userDir=\n")), qPrintable(output));
            QVERIFY(readText(folder + QStringLiteral("/appcfg.xml"))
                        .contains(QStringLiteral("./lang/tambler_de.qm")));
            QVERIFY(QFileInfo::exists(folder + QStringLiteral("/prj/prjfile.xml")));
            QVERIFY(!QFileInfo::exists(config));
        } else {
            QVERIFY2(output.contains(QStringLiteral("userDir=") + data), qPrintable(output));
            const QString cfg = readText(config + QStringLiteral("/appcfg.xml"));
            QVERIFY2(cfg.contains(QStringLiteral("<LastLangName>Deutsch</LastLangName>")),
                     qPrintable(cfg));
            // The language path is stored relative, starting with ./lang, although this settings
            // file lies in the home and not beside that folder.
            QVERIFY(cfg.contains(QStringLiteral("<LastLangFilePath>./lang/tambler_de.qm")));
            QVERIFY(QFileInfo::exists(data + QStringLiteral("/prj/prjfile.xml")));
        }

        QCOMPARE(session(QStringLiteral("reopen"), folder, project, home, output), 0);
        QCOMPARE(listTree(prefix), before);
    }

    // Root may write anywhere, the shared program folder too: a folder that belongs to
    // someone else is an installation all the same, and root's designs go to root's folders.
    void rootLeavesAnInstallationAlone()
    {
        if (!asRoot)
            QSKIP("needs root, to run a program folder that belongs to another user");
        const QString folder = tmp.filePath(QStringLiteral("installed-for-root"));
        QVERIFY(runQuietly(QStringLiteral("cp"), {QStringLiteral("-r"), programDir, folder}));
        QVERIFY(runQuietly(QStringLiteral("chown"),
                           {QStringLiteral("-R"), QStringLiteral("nobody:nogroup"), folder}));
        // makeHome would give this folder to nobody, but here it must stay root's.
        const QString home = tmp.filePath(QStringLiteral("home-root"));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/run")));
        QVERIFY(QFile::setPermissions(home + QStringLiteral("/run"), QFileDevice::ReadOwner |
                                                                         QFileDevice::WriteOwner |
                                                                         QFileDevice::ExeOwner));
        const QStringList before = listTree(folder);

        // Started directly, because session() would switch to nobody under root.
        QProcess p;
        p.setProcessEnvironment(userEnvironment(home));
        p.start(QStringLiteral(TAMBLE_SESSION),
                {QStringLiteral("design"), folder, home + QStringLiteral("/root.tb")});
        QVERIFY(p.waitForFinished(180000));
        const QString output = QString::fromUtf8(p.readAllStandardOutput()) +
                               QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitCode(), 0);
        QVERIFY2(output.contains(QStringLiteral("userDir=") + home +
                                 QStringLiteral("/.local/share/tamble\n")),
                 qPrintable(output));
        QVERIFY(QFileInfo::exists(home + QStringLiteral("/.local/share/tamble/prj/prjfile.xml")));
        QCOMPARE(listTree(folder), before);
    }

    void programStartsAndRegistersForTheUser()
    {
        const QString home = makeHome(QStringLiteral("home-start"));
        QString cmd;
        QStringList args;
        QVERIFY(userCommand(prefix + QStringLiteral("/bin/tamble"), {}, cmd, args));
        QProcess p;
        p.setProcessEnvironment(userEnvironment(home));
        p.start(cmd, args);
        QVERIFY(p.waitForStarted());
        const QString entry = home + QStringLiteral("/.local/share/applications/tamble.desktop");
        // The program writes both files while the test waits, so they are polled for up to 30
        // seconds; reading the entry earlier could find nothing.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo::exists(entry) &&
                QFileInfo::exists(home + QStringLiteral("/.config/mimeapps.list")),
            30000);
        QVERIFY(readText(entry).contains(QStringLiteral("Exec=") + programDir +
                                         QStringLiteral("/tamble %f")));
        // Started normally: still running with its window.
        QTest::qWait(300);
        // Files written before a crash would satisfy the checks above, so the process must also be
        // alive.
        QCOMPARE(p.state(), QProcess::Running);
        p.kill();
        p.waitForFinished();
    }
};

// The windows belong to child processes, so the test itself needs no GUI application and no
// display.
QTEST_GUILESS_MAIN(TestInstalled)
#include "tst_installed.moc"
