/*
 * Answers where files lie from four process-wide folder settings, each empty until set. Fallbacks
 * are worked out on each call, so a later setter also changes the paths derived from it. Paths
 * stored in a design go through localPath(), which resolves links for its checks against the
 * project and template folders but returns the path unresolved.
 */
#include "TbPaths.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString &userFolder()
{
    static QString dir;
    return dir;
}

QString &configFolder()
{
    static QString dir;
    return dir;
}

QString &projectFolder()
{
    static QString dir;
    return dir;
}

QString &templateFolder()
{
    static QString dir;
    return dir;
}

// With folder "/a/img", "/a/img/x.png" passes but "/a/img2/x.png" does not, as the character after
// the folder must be a slash. The empty check matters because canonicalPath() gives an empty
// string for a missing folder.
bool under(const QString &path, const QString &folder)
{
    return !folder.isEmpty() && path.startsWith(folder) && path.size() > folder.size() &&
           (folder.endsWith(QLatin1Char('/')) || path.at(folder.size()) == QLatin1Char('/'));
}

QString inUserDir(const QString &name)
{
    const QString &dir = userFolder();
    return dir.isEmpty() ? name : QDir(dir).filePath(name);
}

// Falls back from the configuration folder to the user folder, then to the bare name.
QString inConfigDir(const QString &name)
{
    const QString &dir = configFolder();
    return dir.isEmpty() ? inUserDir(name) : QDir(dir).filePath(name);
}

} // namespace

QString TbPaths::userDir()
{
    return userFolder();
}

void TbPaths::setUserDir(const QString &dir)
{
    userFolder() = dir;
}

QString TbPaths::configDir()
{
    return configFolder();
}

void TbPaths::setConfigDir(const QString &dir)
{
    configFolder() = dir;
}

QString TbPaths::projectDir()
{
    const QString &dir = projectFolder();
    return dir.isEmpty() ? inUserDir(QStringLiteral("prj")) : dir;
}

void TbPaths::setProjectDir(const QString &dir)
{
    projectFolder() = dir;
}

QString TbPaths::appConfigFile()
{
    return inConfigDir(QStringLiteral("appcfg.xml"));
}

QString TbPaths::printerConfigFile()
{
    return inConfigDir(QStringLiteral("printcfg.ini"));
}

QString TbPaths::templateDir()
{
    const QString &dir = templateFolder();
    return dir.isEmpty() ? QStringLiteral("Resources/template/images") : dir;
}

void TbPaths::setTemplateDir(const QString &dir)
{
    templateFolder() = dir;
}

QString TbPaths::localPath(const QString &stored)
{
    return localPath(stored, nullptr);
}

QString TbPaths::localPath(const QString &stored, bool *refused)
{
    if (refused)
        *refused = false;
    if (stored.isEmpty())
        return {};
    QString rest = stored;
    if (rest.startsWith(QLatin1String("./")))
        rest.remove(0, 2);
    // The prefix stands for whichever folder projectDir() gives: with "/tmp/p" set, "./prj/a.jpg"
    // becomes "/tmp/p/a.jpg".
    const QString path = rest.startsWith(QLatin1String("prj/"))
                             ? projectDir() + QLatin1Char('/') + rest.mid(4)
                             : stored;
    const QFileInfo info(path);
    if (!info.isFile()) {
        // A folder, a device or a pipe under that name is there, but is no picture to read.
        if (refused)
            *refused = info.exists();
        return {};
    }
    // Photos: the file itself lies in the project folder, not a link to elsewhere.
    const QString projectFolder = QDir(projectDir()).canonicalPath();
    // Comparing the resolved parent folder for equality also rules out subfolders and "..". The
    // empty check keeps two unresolvable folders from matching each other.
    if (!info.isSymLink() && !projectFolder.isEmpty() &&
        QDir(info.absolutePath()).canonicalPath() == projectFolder)
        return path;
    // Templates: wherever links inside the template folder lead, it must stay inside.
    if (under(info.canonicalFilePath(), QDir(templateDir()).canonicalPath()))
        return path;
    if (refused)
        *refused = true;
    return {};
}

QString TbPaths::storedProjectPath(const QString &fileName)
{
    return QStringLiteral("prj/") + fileName;
}
