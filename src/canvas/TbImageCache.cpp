#include "TbImageCache.h"

#include "TbPaths.h"
#include "TbPhotoReader.h"

#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <QVector>

#include <algorithm>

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

namespace {
// Decodes with a request, for the cache and for pictures decoded smaller than whole.
QImage decodeFor(const QString &path, const TbPhotoRequest &request, TbImageCache::Failure *why,
                 QSize *claimed, QSize *whole)
{
    using Failure = TbImageCache::Failure;
    const auto fail = [why](Failure failure) {
        if (why)
            *why = failure;
        return QImage();
    };
    if (why)
        *why = TbImageCache::Loaded;
    if (path.isEmpty())
        return fail(Failure::Missing);
    // Upright and in sRGB: a photo taken sideways is placed, shown and printed upright,
    // and what the user turns comes on top of that.
    TbPhoto photo = TbPhotoReader::read(path, request);
    if (whole)
        *whole = photo.size;
    if (photo.outcome == TbPhoto::TooLarge) {
        if (claimed)
            *claimed = photo.size;
        return fail(Failure::TooLarge);
    }
    if (photo.outcome != TbPhoto::Decoded || photo.image.isNull()) {
        if (QFileInfo(path).size() == 0)
            return fail(Failure::Empty);
        return fail(Failure::Unreadable);
    }
    QImage image = std::move(photo.image);
    // In place: the reader hands out 32-bit pixels.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return fail(Failure::Unreadable);
    // Decoded whole, the picture is its own measure.
    if (whole && (!whole->isValid() || !request.targetOf(*whole).isValid()))
        *whole = image.size();
    return image;
}
} // namespace

QImage TbImageCache::decode(const QString &path, Failure *why, QSize *claimed)
{
    return decodeFor(path, TbPhotoRequest(), why, claimed, nullptr);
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

QImage TbImageCache::loadForSize(const QString &stored,
                                 const std::function<QSize(const QSize &)> &needed, QSize *whole,
                                 Failure *why)
{
    dropUnused();
    if (whole)
        *whole = QSize();
    if (why)
        *why = Loaded;
    bool refused = false;
    const QString path = stored.isEmpty() ? QString() : TbPaths::localPath(stored, &refused);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        if (why)
            *why = refused ? Refused : Missing;
        return QImage();
    }
    for (const Entry &e : entries()) {
        if (e.path == info.absoluteFilePath() && e.size == info.size() &&
            e.modified == info.lastModified()) {
            if (whole)
                *whole = e.image.size();
            return e.image;
        }
    }
    TbPhotoRequest request;
    // The size a JPEG decoder shrinks to by a power of two that still covers the need; every
    // pixel when it would shrink by nothing.
    request.targetFor = [&needed](const QSize &upright) {
        const QSize need = needed ? needed(upright) : QSize();
        const int s = TbPhotoReader::shrinkFor(upright, need);
        if (s <= 1)
            return QSize();
        return QSize((upright.width() + s - 1) / s, (upright.height() + s - 1) / s);
    };
    return decodeFor(path, request, why, nullptr, whole);
}

QImage TbImageCache::probe(const QString &stored, Failure *why, QSize *claimed)
{
    QSize whole;
    Failure failure = Loaded;
    QImage image = loadForSize(
        stored, [](const QSize &) { return QSize(1, 1); }, &whole, &failure);
    if (why)
        *why = failure;
    if (failure == TooLarge && claimed)
        *claimed = whole;
    // Decoded whole after all: kept, so that the page does not decode it again.
    if (!image.isNull() && image.size() == whole) {
        const QFileInfo info(TbPaths::localPath(stored));
        const QString key = info.absoluteFilePath();
        auto &list = entries();
        const bool held = std::any_of(list.cbegin(), list.cend(), [&](const Entry &e) {
            return e.path == key && e.image.cacheKey() == image.cacheKey();
        });
        if (!held)
            list.append(Entry{key, info.size(), info.lastModified(), image});
    }
    return image;
}

int TbImageCache::heldCount()
{
    dropUnused();
    return entries().size();
}
