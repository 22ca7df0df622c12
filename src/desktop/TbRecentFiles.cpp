/*
 * Builds new lists from old ones: added puts a path first, existing filters by what is on disk
 * now.
 */
#include "TbRecentFiles.h"

#include <QDir>
#include <QFileInfo>

QStringList TbRecentFiles::added(const QStringList &list, const QString &path)
{
    if (path.isEmpty())
        return list.mid(0, MaxFiles);
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList result{file};
    for (const QString &other : list) {
        if (result.size() >= MaxFiles)
            break;
        // Both sides are normalised, so "/a/./b" and "/a/b" count as one file; links are not
        // resolved.
        if (QDir::cleanPath(QFileInfo(other).absoluteFilePath()) != file)
            result << other;
    }
    return result;
}

QStringList TbRecentFiles::existing(const QStringList &list)
{
    QStringList result;
    for (const QString &file : list) {
        if (QFileInfo(file).isFile())
            result << file;
    }
    return result;
}
