#include "TbImageCache.h"

#include "ExifOrientation.h"
#include "TbPaths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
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
    const int orientation = ExifOrientation::ofFile(path);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // The orientation is applied below, by the same reading of the tag as the thumbnails.
    reader.setAutoTransform(false);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        if (QFileInfo(path).size() == 0)
            return fail(Empty);
        // The header was read, but the picture is more than the reader may allocate.
        QImageReader probe(path);
        probe.setDecideFormatFromContent(true);
        const QSize size = probe.size();
        const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
        if (size.isValid() && limitBytes > 0 &&
            qint64(size.width()) * size.height() * 4 > limitBytes) {
            if (claimed)
                *claimed = size;
            return fail(TooLarge);
        }
        return fail(Unreadable);
    }
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        // In place where the depth allows it (JPEG and most PNG decode to 32 bits); for
        // narrower formats the old buffer is smaller than the new one.
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return fail(Unreadable);
    // A photo taken sideways is placed, shown and printed upright; what the user turns
    // comes on top of that.
    return ExifOrientation::upright(std::move(image), orientation);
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
