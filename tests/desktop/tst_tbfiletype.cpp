// The project file type on a freedesktop system: the quoting of the desktop entry's
// command, and the registration itself in temporary XDG folders, checked with the system's
// own tools (xdg-mime, mimetype, desktop-file-validate).

#include "TbFileType.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// TAMBLE_PROGRAM_DIR is a string literal supplied by the build; the compiler joins it with
// "/Resources".
QString resources()
{
    return QStringLiteral(TAMBLE_PROGRAM_DIR "/Resources");
}

// Every file below a folder with its content and modification time.
QMap<QString, QPair<QByteArray, QDateTime>> snapshot(const QString &root)
{
    // Keyed by path, so two snapshots compare equal whatever order the folders were read in. With
    // the time included, a file rewritten with the same content counts as changed.
    QMap<QString, QPair<QByteArray, QDateTime>> files;
    // Without QDir::Hidden, files whose names start with a dot would be missing from the
    // comparison.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            files.insert(path, {f.readAll(), QFileInfo(path).lastModified()});
    }
    return files;
}

// Returns what a tool printed to standard output, without the line end. The exit code is not
// looked at, so callers judge the text alone.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // Also false when the program could not be started. The text returned then equals no expected
    // answer, so the comparison in the test fails.
    if (!p.waitForFinished(30000))
        return QStringLiteral("<timeout>");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Returns the value as it stands in the file, escapes included, so an Exec line has to go through
// TbFileType::execProgram() before it is compared with a path.
QString iniValue(const QString &path, const QString &key)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // The '=' belongs to the match, so Exec finds neither TryExec nor a localised key. Group
        // headers are not regarded, and the first match counts.
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return {};
}

} // namespace

// initTestCase() points the XDG variables into dir, and the tests after it depend on that, as do
// the tools they start, which inherit the environment. Tests that change a variable again put the
// old value back for the next one.
class TestTbFileType : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString dataHome;
    QString configHome;

    // Makes a small executable file to stand for an installed program and returns its path, or an
    // empty string if it cannot be created. Its folder and file name matter, since the command and
    // the desktop id come from them.
    QString makeProgram(const QString &relative)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write("#!/bin/sh\n");
        // Adds the right to execute to those the file already has, since a new file is not
        // executable.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    // registration() needs all six tools and is skipped if one is missing; the other tests do not
    // ask for them.
    static bool haveTools()
    {
        for (const char *tool : {"xdg-mime", "mimetype", "update-mime-database",
                                 "update-desktop-database", "desktop-file-validate", "bsdtar"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        dataHome = dir.filePath(QStringLiteral("home/.local/share"));
        configHome = dir.filePath(QStringLiteral("home/.config"));
        // Set along with the XDG variables, so that anything falling back to the home folder stays
        // inside dir too.
        qputenv("HOME", dir.filePath(QStringLiteral("home")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", dataHome.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", configHome.toLocal8Bit());
        // The system's MIME database, but no program installed under /usr/local.
        qputenv("XDG_DATA_DIRS", "/usr/share");
        // A folder that is not created here, so no system-wide default programs mix with the
        // answers of xdg-mime.
        qputenv("XDG_CONFIG_DIRS", dir.filePath(QStringLiteral("etc-xdg")).toLocal8Bit());
        // xdg-mime goes by the desktop session it finds; with these unset the result does not hang
        // on the desktop the tests are run from.
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("DESKTOP_SESSION");
    }

    void execLine_data()
    {
        // The expected text passes through two rounds of escaping, one for a quoted argument of
        // Exec and one for strings in a desktop entry, and C++ adds a third in this source.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/opt/tamble/tamble"
                               << "/opt/tamble/tamble %f";
        QTest::newRow("blanks") << "/home/anna/My Programs/tamble"
                                << "\"/home/anna/My Programs/tamble\" %f";
        // Inside quotes the dollar sign, the backtick and the double quote each get a backslash,
        // and the string rule then doubles it: $HOME is stored as \\$HOME.
        QTest::newRow("shell characters")
            << "/x/$HOME `id` \"q\"/tamble"
            << "\"/x/\\\\$HOME \\\\`id\\\\` \\\\\"q\\\\\"/tamble\" %f";
        // One backslash becomes two by the quoting rule and four by the string rule.
        QTest::newRow("backslash") << "/x/a\\b/tamble"
                                   << "\"/x/a\\\\\\\\b/tamble\" %f";
        // A single percent sign would start a field code such as %f, so it is doubled. It does not
        // call for quotes.
        QTest::newRow("percent") << "/x/100%/tamble"
                                 << "/x/100%%/tamble %f";
        QTest::newRow("not latin") << "/home/zoë/程序/tamble"
                                   << "/home/zoë/程序/tamble %f";
        // An empty result means that no command can be written for this path.
        QTest::newRow("newline cannot be written") << "/x/a\nb/tamble"
                                                   << "";
    }
    void execLine()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(TbFileType::execLine(program), exec);
        // Reading the command back must give the very path it was made from. The newline row has
        // no command to read.
        if (!exec.isEmpty())
            QCOMPARE(TbFileType::execProgram(exec), program);
    }

    void execProgramReadsOtherEntries_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("program");
        QTest::newRow("unquoted") << "/usr/bin/tamble %f"
                                  << "/usr/bin/tamble";
        // The field code is dropped and the bare name comes back as it is, without being turned
        // into a full path.
        QTest::newRow("a name on the PATH") << "tamble %U"
                                            << "tamble";
        QTest::newRow("unterminated quote") << "\"/usr/bin/tamble %f"
                                            << "";
    }
    void execProgramReadsOtherEntries()
    {
        QFETCH(QString, exec);
        QFETCH(QString, program);
        QCOMPARE(TbFileType::execProgram(exec), program);
    }

    void desktopId_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("id");
        QTest::newRow("program") << "/opt/tamble/tamble"
                                 << "tamble.desktop";
        // Dots and hyphens stay, so a version in the program's name is not lost.
        QTest::newRow("renamed") << "/opt/tamble/tamble-2.1"
                                 << "tamble-2.1.desktop";
        // The blank and the umlaut become one underscore each, so the replacement goes by
        // characters and not by UTF-8 bytes, of which the umlaut has two.
        QTest::newRow("blank and umlaut") << "/x/my tämble"
                                          << "my_t_mble.desktop";
        // With the dot in front the entry would be a hidden file, so "tamble" is put before it.
        QTest::newRow("hidden") << "/x/.t"
                                << "tamble.t.desktop";
    }
    void desktopId()
    {
        QFETCH(QString, program);
        QFETCH(QString, id);
        QCOMPARE(TbFileType::desktopId(program), id);
    }

    // One long sequence in which each step builds on the files left by the one before: first
    // registration, a repeated start, a moved program, a renamed one. The steps cannot be
    // reordered or run alone.
    void registration()
    {
        if (!haveTools())
            QSKIP("needs xdg-utils, libfile-mimeinfo-perl, shared-mime-info, desktop-file-utils "
                  "and bsdtar (scripts/setup.sh installs them)");
        const QString program = makeProgram(QStringLiteral("opt/tamble/tamble"));
        QVERIFY(!TbFileType::isRegistered(program));
        QVERIFY(TbFileType::registerProgram(program, resources()));
        QVERIFY(TbFileType::isRegistered(program));

        // A real project file: a tar archive named .tb.
        const QString project = dir.filePath(QStringLiteral("x.tb"));
        // Gets the same content as x.tb but no extension, so only the name can make the two types
        // differ.
        const QString plainTar = dir.filePath(QStringLiteral("x"));
        QDir().mkpath(dir.filePath(QStringLiteral("prj")));
        // The temporary QFile creates an empty file and closes it at the end of the statement; the
        // archive only needs something to hold.
        QFile(dir.filePath(QStringLiteral("prj/prjfile.xml"))).open(QIODevice::WriteOnly);
        for (const QString &out : {project, plainTar}) {
            QProcess tar;
            tar.setWorkingDirectory(dir.path());
            tar.start(QStringLiteral("bsdtar"),
                      {QStringLiteral("-cf"), out, QStringLiteral("./prj")});
            QVERIFY(tar.waitForFinished(30000));
        }
        QCOMPARE(run(QStringLiteral("xdg-mime"),
                     {QStringLiteral("query"), QStringLiteral("filetype"), project}),
                 TbFileType::mimeType());
        // The extension claims a file, not the tar header alone.
        QCOMPARE(run(QStringLiteral("xdg-mime"),
                     {QStringLiteral("query"), QStringLiteral("filetype"), plainTar}),
                 QStringLiteral("application/x-tar"));
        QCOMPARE(run(QStringLiteral("xdg-mime"),
                     {QStringLiteral("query"), QStringLiteral("default"), TbFileType::mimeType()}),
                 QStringLiteral("tamble.desktop"));

        const QString entry = dataHome + QStringLiteral("/applications/tamble.desktop");
        QCOMPARE(QProcess::execute(QStringLiteral("desktop-file-validate"), {entry}), 0);
        // Goes through the file on disk, so the escaping written there and its reading are tested
        // together.
        QCOMPARE(TbFileType::execProgram(iniValue(entry, QStringLiteral("Exec"))), program);
        // MimeType is a list, and each item in it ends with a semicolon.
        QCOMPARE(iniValue(entry, QStringLiteral("MimeType")), TbFileType::mimeType() + u';');
        QVERIFY(
            QFileInfo::exists(dataHome + QStringLiteral("/icons/hicolor/48x48/apps/tamble.png")));
        QVERIFY(QFileInfo::exists(dataHome + QStringLiteral("/mime/packages/tamble.xml")));

        // A second start finds everything in place and writes nothing.
        const auto data = snapshot(dataHome);
        const auto config = snapshot(configHome);
        QTest::qWait(1100); // modification times have one-second steps on some file systems
        // false here means that nothing had to be written, not that the program is unregistered.
        QVERIFY(!TbFileType::registerProgram(program, resources()));
        QCOMPARE(snapshot(dataHome), data);
        QCOMPARE(snapshot(configHome), config);

        // Moved with the same name: the entry follows the program (the old command would
        // start nothing).
        const QString moved = makeProgram(QStringLiteral("opt/Tamble Folder/tamble"));
        // Both paths give the id tamble.desktop, and that entry exists, so isRegistered() must
        // look at the command inside it and not just at the file name.
        QVERIFY(!TbFileType::isRegistered(moved));
        QVERIFY(TbFileType::registerProgram(moved, resources()));
        QCOMPARE(TbFileType::execProgram(iniValue(entry, QStringLiteral("Exec"))), moved);
        QCOMPARE(QProcess::execute(QStringLiteral("desktop-file-validate"), {entry}), 0);

        // Renamed: the new name becomes the handler, the old entry stays behind.
        const QString renamed = makeProgram(QStringLiteral("elsewhere/tamble2"));
        QVERIFY(TbFileType::registerProgram(renamed, resources()));
        QCOMPARE(run(QStringLiteral("xdg-mime"),
                     {QStringLiteral("query"), QStringLiteral("default"), TbFileType::mimeType()}),
                 QStringLiteral("tamble2.desktop"));
        QVERIFY(QFileInfo::exists(entry));
        QCOMPARE(TbFileType::execProgram(
                     iniValue(dataHome + QStringLiteral("/applications/tamble2.desktop"),
                              QStringLiteral("Exec"))),
                 renamed);
        QVERIFY(TbFileType::isRegistered(renamed));
        // The entry of the moved program is still there with the right command, but
        // tamble2.desktop is now the default, so being registered includes being the default
        // handler.
        QVERIFY(!TbFileType::isRegistered(moved));
    }

    // The program names its installation data relative to its own folder, the working
    // directory: the icons must land in the theme's own folders all the same, and those an
    // earlier version put one level too deep go.
    void iconsFromARelativeFolder()
    {
        // A data home of its own, so that the icons put in place by registration() do not get into
        // the list checked at the end.
        const QString home = dir.filePath(QStringLiteral("relative-home"));
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home.toLocal8Bit());
        const QString misplaced = home + QStringLiteral("/icons/hicolor/Resources/icons/hicolor");
        QVERIFY(QDir().mkpath(misplaced + QStringLiteral("/48x48/apps")));
        // Left empty, so the icon to be removed can only be recognised by its place and name, not
        // by its content.
        QFile old(misplaced + QStringLiteral("/48x48/apps/tamble.png"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        // Not ours: it stays, and so does its folder.
        QFile foreign(misplaced + QStringLiteral("/48x48/apps/other.png"));
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.close();

        const QString before = QDir::currentPath();
        // The relative "Resources" below is resolved against the working directory, so it must be
        // the program folder during the call and is set back right after it.
        QVERIFY(QDir::setCurrent(QStringLiteral(TAMBLE_PROGRAM_DIR)));
        const QString program = makeProgram(QStringLiteral("opt4/tamble"));
        TbFileType::registerProgram(program, QStringLiteral("Resources"));
        QVERIFY(QDir::setCurrent(before));
        // Put back before the final comparison, because a failing QCOMPARE leaves the function at
        // once and later tests would get the wrong data home.
        qputenv("XDG_DATA_HOME", saved);

        QStringList icons;
        QDirIterator it(home + QStringLiteral("/icons/hicolor"), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            icons << QDir(home + QStringLiteral("/icons/hicolor")).relativeFilePath(it.next());
        // QDirIterator promises no order. Sorting is by text, so 128x128 comes before 16x16, and
        // the capital R of Resources before scalable.
        icons.sort();
        // Holds the misplaced other.png but not the misplaced tamble.png, so one comparison covers
        // the new icons, the removal and the file that stays.
        const QStringList expected{"128x128/apps/tamble.png",
                                   "16x16/apps/tamble.png",
                                   "22x22/apps/tamble.png",
                                   "24x24/apps/tamble.png",
                                   "256x256/apps/tamble.png",
                                   "32x32/apps/tamble.png",
                                   "48x48/apps/tamble.png",
                                   "64x64/apps/tamble.png",
                                   "Resources/icons/hicolor/48x48/apps/other.png",
                                   "scalable/apps/tamble.svg"};
        QCOMPARE(icons, expected);
    }

    void unwritableFoldersAreSilent()
    {
        // The data home is a file: nothing can be written, and nothing breaks.
        const QString blocked = dir.filePath(QStringLiteral("blocked"));
        QFile f(blocked);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", blocked.toLocal8Bit());
        const QByteArray path = qgetenv("PATH");
        // A folder that does not exist, so no helper tool is found either; registering has to cope
        // with both obstacles at once.
        qputenv("PATH", dir.filePath(QStringLiteral("no-tools")).toLocal8Bit());
        const QString program = makeProgram(QStringLiteral("opt3/tamble"));
        const bool wrote = TbFileType::registerProgram(program, resources());
        // Both variables are restored before the first check on the result, since a failing
        // QVERIFY would skip anything after it.
        qputenv("PATH", path);
        qputenv("XDG_DATA_HOME", saved);
        QVERIFY(!wrote);
        // The file in the way must not have been replaced by a folder.
        QVERIFY(QFileInfo(blocked).isFile());
    }
};

QTEST_GUILESS_MAIN(TestTbFileType)
#include "tst_tbfiletype.moc"
