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
    return decode(path, nullptr, nullptr);
}

QImage TbImageCache::decode(const QString &path, Failure *why, QSize *claimed)
{
    const auto fail = [why](Failure failure) {
        if (why)
            *why = failure;
        return QImage();
    };
    if (why)
        *why = Loaded;
    if (path.isEmpty())
        return fail(Missing);
    // Upright and in sRGB: a photo taken sideways is placed, shown and printed upright,
    // and what the user turns comes on top of that.
    TbPhoto photo = TbPhotoReader::read(path);
    if (photo.outcome == TbPhoto::TooLarge) {
        if (claimed)
            *claimed = photo.size;
        return fail(TooLarge);
    }
    if (photo.outcome != TbPhoto::Decoded || photo.image.isNull()) {
        if (QFileInfo(path).size() == 0)
            return fail(Empty);
        return fail(Unreadable);
    }
    QImage image = std::move(photo.image);
    // In place: the reader hands out 32-bit pixels.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return fail(Unreadable);
    return image;
}

QImage TbImageCache::load(const QString &stored)
{
    return load(stored, nullptr, nullptr);
}

QImage TbImageCache::load(const QString &stored, Failure *why, QSize *claimed)
{
    dropUnused();
    if (why)
        *why = Loaded;
    if (stored.isEmpty()) {
        if (why)
            *why = Missing;
        return QImage();
    }
    bool refused = false;
    const QString path = TbPaths::localPath(stored, &refused);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        if (why)
            *why = refused ? Refused : Missing;
        return QImage();
    }
    const QString key = info.absoluteFilePath();
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();

    auto &list = entries();
    for (const Entry &e : list) {
        if (e.path == key && e.size == size && e.modified == modified)
            return e.image;
    }
    const QImage image = decode(path, why, claimed);
    if (!image.isNull())
        list.append(Entry{key, size, modified, image});
    return image;
}

int TbImageCache::heldCount()
{
    dropUnused();
    return entries().size();
}
