/*
 * Picks the folder a file dialog opens in: each public method lists candidates by preference, and
 * the first that still exists as a folder wins.
 */
#include "TbDialogFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString firstFolder(const QStringList &candidates)
{
    for (const QString &dir : candidates) {
        if (!dir.isEmpty() && QFileInfo(dir).isDir())
            return QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
    }
    return QDir::homePath();
}

} // namespace

QString TbDialogFolders::photoFolder(const QString &lastPhotoFolder)
{
    return firstFolder(
        {lastPhotoFolder, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)});
}

QString TbDialogFolders::projectFolder(const QString &lastProjectFile)
{
    // Only the folder has to exist; the project file itself may be gone.
    const QString lastFolder =
        lastProjectFile.isEmpty() ? QString() : QFileInfo(lastProjectFile).absolutePath();
    return firstFolder(
        {lastFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
}
