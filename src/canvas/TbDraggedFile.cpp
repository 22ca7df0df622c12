/*
 * Yields a path only when the drag carries exactly one URL, and that URL is local and names an
 * existing file.
 */
#include "TbDraggedFile.h"

#include <QFileInfo>
#include <QList>
#include <QMimeData>
#include <QUrl>

QString TbDraggedFile::of(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    const QString path = urls.constFirst().toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}
