/*
 * Ties the project file type to this program in the user's own data and configuration folders.
 * registerProgram() goes through three parts, the known MIME type, the desktop entry and the
 * default handler, and sets up those that fail their check, in that order, since the default names
 * the entry. isRegistered() asks the same three questions first, so a start with everything in
 * place stops there. execLine() and execProgram() are inverses and have to change together: the
 * path read back from an entry is compared with the program's own.
 */
#include "TbFileType.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString MimeType = QStringLiteral("application/x-tamble-project");
const QString MimePackage = QStringLiteral("tamble.xml");
const QString ExecPlaceholder = QStringLiteral("@TAMBLE_EXEC@");
const int ToolTimeoutMs = 15000;

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString configHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// The user's data folder first, then the system's, as the XDG lookup goes.
QStringList dataDirs()
{
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
}

// A file that cannot be opened gives the same empty result as an empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Writes only when the content differs, so that a start that finds everything in place
// touches no file.
bool writeIfChanged(const QString &path, const QByteArray &content)
{
    // Existence is asked separately because readAll() returns nothing for a missing file too;
    // empty content would otherwise never be written.
    if (QFileInfo::exists(path) && readAll(path) == content)
        return false;
    // QSaveFile creates no folders, so the path has to be there before the open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The content goes to a temporary file that takes the target's place at commit(), so a failed
    // write leaves the old file whole.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(content) != content.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// Runs a desktop tool when it is installed; false when it is not.
bool runTool(const QString &name, const QStringList &arguments)
{
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty())
        return false;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(tool, arguments);
    // A tool that runs past the limit is killed. The result still is true: it says that the tool
    // was found, not that it succeeded.
    if (!p.waitForFinished(ToolTimeoutMs))
        p.kill();
    return true;
}

// A key of a desktop-entry-like file (mimeapps.list, .desktop) in one group.
QString iniValue(const QByteArray &content, const QString &group, const QString &key)
{
    const QString header = QLatin1Char('[') + group + QLatin1Char(']');
    bool inGroup = false;
    const QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Every header line switches the group on or off, so a key of the same name in another
            // group is passed over.
            inGroup = line == header;
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Split at the first equals sign, so a value may contain more of them: "Exec=env A=1"
        // gives "env A=1". The first match in the group wins.
        if (eq > 0 && line.left(eq).trimmed() == key)
            return line.mid(eq + 1).trimmed();
    }
    return {};
}

bool typeKnown()
{
    // A globs2 line has the form weight:type:pattern; the colon at the end keeps a longer type
    // name with the same beginning from matching.
    const QByteArray entry = MimeType.toUtf8() + ':';
    for (const QString &dir : dataDirs()) {
        const QByteArray globs = readAll(QDir(dir).filePath(QStringLiteral("mime/globs2")));
        if (globs.contains(entry))
            return true;
    }
    return false;
}

// The desktop entry a desktop id stands for: the first one along the data folders.
QString findDesktopEntry(const QString &id)
{
    for (const QString &dir : dataDirs()) {
        const QString path = QDir(dir).filePath(QStringLiteral("applications/") + id);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

bool samePath(const QString &a, const QString &b)
{
    // A path that does not exist has an empty canonical form, so without the test two missing
    // files would count as the same. Links are resolved, so a program reached through one still
    // matches.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

bool entryStartsProgram(const QString &entryPath, const QString &programPath)
{
    if (entryPath.isEmpty())
        return false;
    const QString exec =
        iniValue(readAll(entryPath), QStringLiteral("Desktop Entry"), QStringLiteral("Exec"));
    return samePath(TbFileType::execProgram(exec), programPath);
}

bool copyTree(const QString &from, const QString &to)
{
    // Absolute on both sides: relativeFilePath() hands a relative path back unchanged, and
    // the source folder's path would be repeated below the target.
    const QDir source(QFileInfo(from).absoluteFilePath());
    bool wrote = false;
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(file));
        // Unlike ||, the |= always evaluates its right side, so the remaining files are copied
        // after the first one written.
        wrote |= writeIfChanged(target, readAll(file));
    }
    return wrote;
}

// Earlier versions copied the icons one level too deep, below the program's own folder
// names: the theme never looks there. Only our icons go, and the folders they leave empty.
void removeMisplacedIcons(const QString &home)
{
    const QString misplaced = QDir(home).filePath(QStringLiteral("icons/hicolor/Resources"));
    const QString tree = QDir(misplaced).filePath(QStringLiteral("icons/hicolor"));
    if (!QFileInfo(tree).isDir())
        return;
    QDirIterator sizes(tree, QDir::Dirs | QDir::NoDotAndDotDot);
    while (sizes.hasNext()) {
        const QDir apps(QDir(sizes.next()).filePath(QStringLiteral("apps")));
        for (const QString &name : {QStringLiteral("tamble.png"), QStringLiteral("tamble.svg")})
            QFile::remove(apps.filePath(name));
        // rmdir() removes only empty folders, so one that holds other files stays. The apps folder
        // has to go before the size folder around it.
        QDir().rmdir(apps.path());
        QDir().rmdir(QFileInfo(apps.path()).absolutePath());
    }
    // Innermost first, as each folder can be empty only after the one inside it is gone.
    for (const QString &folder : {tree, QFileInfo(tree).absolutePath(), misplaced})
        QDir().rmdir(folder);
}

} // namespace

QString TbFileType::mimeType()
{
    return MimeType;
}

void TbFileType::registerFileType()
{
    // The relative name is looked up from the current folder, which therefore has to be the
    // program's own when this runs.
    registerProgram(QCoreApplication::applicationFilePath(), QStringLiteral("Resources"));
}

bool TbFileType::isRegistered(const QString &programPath)
{
    const QString id = desktopId(programPath);
    return defaultHandler() == id && typeKnown() &&
           entryStartsProgram(findDesktopEntry(id), programPath);
}

bool TbFileType::registerProgram(const QString &programPath, const QString &resourceDir)
{
    const QString exec = execLine(programPath);
    const QString home = dataHome();
    // Done before the early return below, so that the cleanup also reaches users whose
    // registration is complete.
    if (!home.isEmpty())
        removeMisplacedIcons(home);
    if (exec.isEmpty() || home.isEmpty() || isRegistered(programPath))
        return false;
    const QDir resources(resourceDir);
    const QString id = desktopId(programPath);
    bool wrote = false;

    if (!typeKnown()) {
        const QByteArray package =
            readAll(resources.filePath(QStringLiteral("desktop/") + MimePackage));
        if (!package.isEmpty()) {
            const QString mimeDir = QDir(home).filePath(QStringLiteral("mime"));
            wrote |= writeIfChanged(
                QDir(mimeDir).filePath(QStringLiteral("packages/") + MimePackage), package);
            // Run even when the package file was already there: the type was not found in the
            // globs2 files, and this tool builds them from the packages.
            runTool(QStringLiteral("update-mime-database"), {mimeDir});
        }
    }

    // The entry is written to the user's data folder, which comes first in the lookup, so it takes
    // precedence over a system entry with the same id that starts another program.
    if (!entryStartsProgram(findDesktopEntry(id), programPath)) {
        QByteArray entry = readAll(resources.filePath(QStringLiteral("desktop/tamble.desktop.in")));
        if (!entry.isEmpty()) {
            // The placeholder takes the complete Exec value, with the %f that execLine() appends.
            entry.replace(ExecPlaceholder.toUtf8(), exec.toUtf8());
            const QString applications = QDir(home).filePath(QStringLiteral("applications"));
            if (writeIfChanged(QDir(applications).filePath(id), entry)) {
                wrote = true;
                runTool(QStringLiteral("update-desktop-database"), {applications});
            }
            wrote |= copyTree(resources.filePath(QStringLiteral("icons/hicolor")),
                              QDir(home).filePath(QStringLiteral("icons/hicolor")));
        }
    }

    // Last, because the id given to xdg-mime should already have its desktop entry.
    if (defaultHandler() != id)
        wrote |= runTool(QStringLiteral("xdg-mime"), {QStringLiteral("default"), id, MimeType});
    return wrote;
}

QString TbFileType::desktopId(const QString &programPath)
{
    QString name = QFileInfo(programPath).fileName();
    // Each character outside the allowed set becomes one underscore: "My App(2)" gives
    // "My_App_2_.desktop".
    for (QChar &c : name) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                             (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                             (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                             c == QLatin1Char('-') || c == QLatin1Char('_') ||
                             c == QLatin1Char('.');
        if (!allowed)
            c = QLatin1Char('_');
    }
    // A name that is empty or starts with a dot gets a prefix: ".run" gives "tamble.run.desktop".
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("tamble"));
    return name + QStringLiteral(".desktop");
}

QString TbFileType::execLine(const QString &programPath)
{
    const QString path = QFileInfo(programPath).absoluteFilePath();
    // A control character cannot stand in a desktop entry's value; such a program is
    // better left unregistered than started with a different path.
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return {};
    }
    QString escaped = path;
    // A single percent sign starts a field code in an Exec value, so one in the path is doubled;
    // the %f added at the end has to stay single.
    escaped.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // Quoted only when a character calls for it: some readers of desktop entries (the
    // generic xdg-mime among them) take the first word of the command as it stands.
    const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    const bool needsQuotes =
        std::any_of(path.begin(), path.end(), [&](QChar c) { return reserved.contains(c); });
    // Inside the quotes four characters need a backslash: /opt/a$b becomes "/opt/a\$b" here, and
    // the string escape further down doubles that backslash.
    if (needsQuotes) {
        QString quoted;
        for (const QChar c : std::as_const(escaped)) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        escaped = QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    // The value is a string first: each backslash is written twice.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return escaped + QStringLiteral(" %f");
}

QString TbFileType::execProgram(const QString &exec)
{
    // Undo the string escapes first, then the quoting of the first argument.
    QString value;
    // One pass from left to right, so that the second half of an escaped backslash is not taken
    // for the start of another escape: \\s gives \s, not a backslash and a space. A lone backslash
    // at the end is kept.
    for (qsizetype i = 0; i < exec.size(); ++i) {
        QChar c = exec.at(i);
        if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
            const QChar next = exec.at(++i);
            if (next == QLatin1Char('s'))
                c = QLatin1Char(' ');
            else if (next == QLatin1Char('n'))
                c = QLatin1Char('\n');
            else if (next == QLatin1Char('t'))
                c = QLatin1Char('\t');
            else if (next == QLatin1Char('r'))
                c = QLatin1Char('\r');
            else
                c = next;
        }
        value += c;
    }
    value = value.trimmed();
    QString program;
    if (value.startsWith(QLatin1Char('"'))) {
        qsizetype i = 1;
        // Ends at the first quote without a backslash before it; a character after a backslash is
        // taken as it stands.
        for (; i < value.size() && value.at(i) != QLatin1Char('"'); ++i) {
            if (value.at(i) == QLatin1Char('\\') && i + 1 < value.size())
                ++i;
            program += value.at(i);
        }
        // Without a closing quote no program is returned, and entryStartsProgram() then finds no
        // match.
        if (i >= value.size())
            return {};
    } else {
        program = value.section(QLatin1Char(' '), 0, 0);
    }
    // Undone last, as execLine() doubles the sign first: "/opt/50%%x %f" gives /opt/50%x.
    return program.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

QString TbFileType::defaultHandler()
{
    // Only the user's own list is read; a default set in a system-wide list does not count here.
    const QString list = QDir(configHome()).filePath(QStringLiteral("mimeapps.list"));
    const QString handlers =
        iniValue(readAll(list), QStringLiteral("Default Applications"), MimeType);
    // The value may list several ids, the preferred one first: "a.desktop;b.desktop;" gives
    // "a.desktop". With no entry the result is empty, which never equals an id from desktopId().
    return handlers.section(QLatin1Char(';'), 0, 0).trimmed();
}
