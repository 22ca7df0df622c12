#include "TbStartup.h"

#include "TbPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString FolderName = QStringLiteral("tamble");

} // namespace

QString TbStartup::programDir(const QString &applicationFilePath)
{
    const qsizetype slash = applicationFilePath.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : applicationFilePath.left(slash);
}

QString TbStartup::resolveArgument(const QString &argument, const QString &startDir)
{
    if (argument.isEmpty())
        return argument;
    return QDir::cleanPath(QDir(startDir).absoluteFilePath(argument));
}

TbStartup::UserFolders TbStartup::userFolders(bool programDirWritable, const QString &dataHome,
                                              const QString &configHome)
{
    if (programDirWritable || dataHome.isEmpty() || configHome.isEmpty())
        return {};
    return {QDir(dataHome).filePath(FolderName), QDir(configHome).filePath(FolderName)};
}

void TbStartup::chooseUserFolders(const QString &programDir)
{
    const UserFolders folders =
        userFolders(QFileInfo(programDir).isWritable(),
                    QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                    QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    if (!folders.data.isEmpty())
        QDir().mkpath(QDir(folders.data).filePath(QStringLiteral("prj")));
    if (!folders.config.isEmpty())
        QDir().mkpath(folders.config);
    TbPaths::setUserDir(folders.data);
    TbPaths::setConfigDir(folders.config);
}
