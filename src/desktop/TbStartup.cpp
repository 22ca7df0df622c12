/*
 * Works out paths at start-up and decides where the user's files go. chooseUserFolders asks
 * isInstalledFolder about the program folder, feeds the answer and the XDG locations to
 * userFolders, creates what comes back and passes it to TbPaths. programDir, resolveArgument,
 * isInstalled and userFolders decide from their arguments, apart from the process's state.
 */
#include "TbStartup.h"

#include "TbPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

const QString FolderName = QStringLiteral("tamble");
// Where the system's package manager and administrators install programs.
const QStringList SystemPrefixes = {QStringLiteral("/usr/"), QStringLiteral("/opt/"),
                                    QStringLiteral("/app/"), QStringLiteral("/snap/"),
                                    QStringLiteral("/nix/")};

} // namespace

QString TbStartup::programDir(const QString &applicationFilePath)
{
    const qsizetype slash = applicationFilePath.lastIndexOf(QLatin1Char('/'));
    // "/a/b/prog" gives "/a/b" and "/prog" gives "/"; a bare "prog" names no folder and gives an
    // empty string.
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : applicationFilePath.left(slash);
}

QString TbStartup::resolveArgument(const QString &argument, const QString &startDir)
{
    // Without this, an empty argument would resolve to the start folder itself.
    if (argument.isEmpty())
        return argument;
    return QDir::cleanPath(QDir(startDir).absoluteFilePath(argument));
}

bool TbStartup::isInstalled(const QString &canonicalProgramDir, uint ownerId, uint userId,
                            bool writable)
{
    for (const QString &prefix : SystemPrefixes) {
        if (canonicalProgramDir.startsWith(prefix))
            return true;
    }
    return ownerId != userId || !writable;
}

bool TbStartup::isInstalledFolder(const QString &programDir)
{
    const QFileInfo folder(programDir);
    // Resolving links first lets a link in the home folder that leads into /opt count as
    // installed. The canonical path is empty when the folder does not exist.
    const QString canonical = folder.canonicalFilePath();
    return isInstalled(canonical.isEmpty() ? folder.absoluteFilePath() : canonical,
                       folder.ownerId(), ::getuid(), folder.isWritable());
}

TbStartup::UserFolders TbStartup::userFolders(bool installed, const QString &dataHome,
                                              const QString &configHome)
{
    // One missing home empties both, so data and configuration fall back together.
    if (!installed || dataHome.isEmpty() || configHome.isEmpty())
        return {};
    return {QDir(dataHome).filePath(FolderName), QDir(configHome).filePath(FolderName)};
}

void TbStartup::chooseUserFolders(const QString &programDir)
{
    const UserFolders folders =
        userFolders(isInstalledFolder(programDir),
                    QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                    QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    if (!folders.data.isEmpty())
        QDir().mkpath(QDir(folders.data).filePath(QStringLiteral("prj")));
    if (!folders.config.isEmpty())
        QDir().mkpath(folders.config);
    TbPaths::setUserDir(folders.data);
    TbPaths::setConfigDir(folders.config);
}
