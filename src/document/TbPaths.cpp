#include "TbPaths.h"

#include <QDir>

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

QString inUserDir(const QString &name)
{
    const QString &dir = userFolder();
    return dir.isEmpty() ? name : QDir(dir).filePath(name);
}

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

QString TbPaths::localPath(const QString &stored)
{
    QString rest = stored;
    if (rest.startsWith(QLatin1String("./")))
        rest.remove(0, 2);
    if (rest.startsWith(QLatin1String("prj/")))
        return projectDir() + QLatin1Char('/') + rest.mid(4);
    return stored;
}

QString TbPaths::storedProjectPath(const QString &fileName)
{
    return QStringLiteral("prj/") + fileName;
}
