#include "TbImageCache.h"

#include "TbPaths.h"
#include "TbPhotoReader.h"

#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <QVector>

namespace {
struct Entry
{
    QString path;
    qint64 size = 0;
    QDateTime modified;
    QImage image;
};

QVector<Entry> &entries()
{
    static QVector<Entry> list;
    return list;
}

// A picture nobody but the cache refers to is let go: the cache only avoids decoding
// (and holding) the same photo twice.
void dropUnused()
{
    auto &list = entries();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const Entry &e) { return e.image.isDetached(); }),
               list.end());
}
} // namespace

QImage TbImageCache::decode(const QString &path)
{
    if (path.isEmpty())
        return QImage();
    // Upright and in sRGB: a photo taken sideways is placed, shown and printed upright,
    // and what the user turns comes on top of that.
    QImage image = TbPhotoReader::read(path).image;
    if (image.isNull())
        return QImage();
    // In place: the reader hands out 32-bit pixels.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return QImage();
    return image;
}

QImage TbImageCache::load(const QString &stored)
{
    dropUnused();
    if (stored.isEmpty())
        return QImage();
    const QString path = TbPaths::localPath(stored);
    const QFileInfo info(path);
    if (!info.isFile())
        return QImage();
    const QString key = info.absoluteFilePath();
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();

    auto &list = entries();
    for (const Entry &e : list) {
        if (e.path == key && e.size == size && e.modified == modified)
            return e.image;
    }
    const QImage image = decode(path);
    if (!image.isNull())
        list.append(Entry{key, size, modified, image});
    return image;
}

int TbImageCache::heldCount()
{
    dropUnused();
    return entries().size();
}
