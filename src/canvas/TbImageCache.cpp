#include "TbImageCache.h"

#include "TbPaths.h"
#include "TbPhotoKinds.h"
#include "TbPhotoReader.h"

#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <QVector>

#include <algorithm>
#include <future>
#include <mutex>
#include <new>

namespace {
struct Outcome
{
    QImage image;
    TbImageCache::Failure why = TbImageCache::Loaded;
    QSize claimed;
};

struct Entry
{
    QString path;
    qint64 size = 0;
    QDateTime modified;
    QImage image;
    // A decoding under way in another thread: whoever asks for the same file meanwhile
    // waits for it rather than decoding the file a second time.
    std::shared_future<Outcome> pending;
    quint64 ticket = 0;

    bool isFile(const QFileInfo &info) const
    {
        return path == info.absoluteFilePath() && size == info.size() &&
               modified == info.lastModified();
    }
};

// The page's pictures are decoded on two threads at once (the template beside the photo).
std::mutex &guard()
{
    static std::mutex m;
    return m;
}

QVector<Entry> &entries()
{
    static QVector<Entry> list;
    return list;
}

// A picture nobody but the cache refers to is let go: the cache only avoids decoding
// (and holding) the same photo twice. Called with the guard held.
void dropUnused()
{
    auto &list = entries();
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [](const Entry &e) { return !e.pending.valid() && e.image.isDetached(); }),
        list.end());
}

// The picture held for that file, or a null image.
QImage heldFor(const QFileInfo &info)
{
    for (const Entry &e : entries()) {
        if (!e.pending.valid() && e.isFile(info))
            return e.image;
    }
    return QImage();
}

void report(const Outcome &outcome, TbImageCache::Failure *why, QSize *claimed)
{
    if (why)
        *why = outcome.why;
    if (claimed && outcome.why == TbImageCache::TooLarge)
        *claimed = outcome.claimed;
}
} // namespace

QImage TbImageCache::decode(const QString &path)
{
    return decode(path, nullptr, nullptr);
}

namespace {
// Decodes with a request, for the cache and for pictures decoded smaller than whole.
QImage decodeFor(const QString &path, const TbPhotoRequest &request, TbImageCache::Failure *why,
                 QSize *claimed, QSize *whole, TbImageCache::Part *part = nullptr)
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
    // A reader that decodes no part (HEIF) leaves the part unsaid: all of it.
    const bool all =
        photo.held.isNull() || (photo.held == image.rect() && photo.decoded == image.size());
    // Decoded whole, the picture is its own measure.
    if (whole && all && (!whole->isValid() || !request.targetOf(*whole).isValid()))
        *whole = image.size();
    if (part)
        *part = all ? TbImageCache::Part{image.size(), image.rect()}
                    : TbImageCache::Part{photo.decoded, photo.held};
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

    std::unique_lock<std::mutex> lock(guard());
    dropUnused();
    auto &list = entries();
    for (const Entry &e : list) {
        if (!e.isFile(info))
            continue;
        if (!e.pending.valid())
            return e.image;
        const std::shared_future<Outcome> pending = e.pending;
        lock.unlock();
        const Outcome &outcome = pending.get();
        report(outcome, why, claimed);
        return outcome.image;
    }
    static quint64 tickets = 0;
    const quint64 ticket = ++tickets;
    std::promise<Outcome> promise;
    list.append(Entry{info.absoluteFilePath(), info.size(), info.lastModified(), QImage(),
                      promise.get_future().share(), ticket});
    lock.unlock();

    Outcome outcome;
    try {
        outcome.image = decode(path, &outcome.why, &outcome.claimed);
    } catch (const std::bad_alloc &) {
        outcome = Outcome{QImage(), Unreadable, QSize()};
    }

    lock.lock();
    const auto it = std::find_if(list.begin(), list.end(),
                                 [ticket](const Entry &e) { return e.ticket == ticket; });
    if (it != list.end()) {
        // A picture that failed is not kept: the next use tries the file again.
        if (outcome.image.isNull()) {
            list.erase(it);
        } else {
            it->image = outcome.image;
            it->pending = std::shared_future<Outcome>();
        }
    }
    lock.unlock();
    promise.set_value(outcome);
    report(outcome, why, claimed);
    return outcome.image;
}

QImage TbImageCache::loadForSize(const QString &stored,
                                 const std::function<QSize(const QSize &)> &needed, QSize *whole,
                                 Failure *why, const std::function<QRectF(const QSize &)> &share,
                                 Part *part)
{
    if (whole)
        *whole = QSize();
    if (part)
        *part = Part();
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
    {
        const std::lock_guard<std::mutex> lock(guard());
        dropUnused();
        const QImage held = heldFor(info);
        if (!held.isNull()) {
            if (whole)
                *whole = held.size();
            if (part)
                *part = Part{held.size(), held.rect()};
            return held;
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
    request.shareFor = share;
    return decodeFor(path, request, why, nullptr, whole, part);
}

QImage TbImageCache::probe(const QString &stored, Failure *why, QSize *claimed)
{
    // A kind no decoder shrinks is decoded whole at once, as the page will want it, and
    // kept; whoever asks for it meanwhile waits for this decoding.
    bool refused = false;
    const QString path = stored.isEmpty() ? QString() : TbPaths::localPath(stored, &refused);
    const TbPhotoKinds::Kind kind =
        path.isEmpty() ? TbPhotoKinds::None : TbPhotoKinds::ofFile(path);
    if (kind != TbPhotoKinds::None && kind != TbPhotoKinds::Jpeg &&
        TbPhotoKinds::readerOf(kind) != TbPhotoKinds::LibHeif)
        return load(stored, why, claimed);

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
        const QFileInfo info(path);
        const std::lock_guard<std::mutex> lock(guard());
        auto &list = entries();
        const bool held = std::any_of(list.cbegin(), list.cend(), [&](const Entry &e) {
            return e.isFile(info) && e.image.cacheKey() == image.cacheKey();
        });
        if (!held)
            list.append(Entry{info.absoluteFilePath(), info.size(), info.lastModified(), image});
    }
    return image;
}

bool TbImageCache::takeOver(QImage &image)
{
    if (image.isNull())
        return false;
    std::lock_guard<std::mutex> lock(guard());
    auto &list = entries();
    const qint64 key = image.cacheKey();
    const auto it = std::find_if(list.begin(), list.end(), [key](const Entry &e) {
        return !e.pending.valid() && e.image.cacheKey() == key;
    });
    if (it == list.end())
        return image.isDetached();
    // Let go of the cache's reference to see whether the caller's is the last one.
    it->image = QImage();
    if (!image.isDetached()) {
        it->image = image;
        return false;
    }
    list.erase(it);
    return true;
}

int TbImageCache::heldCount()
{
    const std::lock_guard<std::mutex> lock(guard());
    dropUnused();
    return int(std::count_if(entries().cbegin(), entries().cend(),
                             [](const Entry &e) { return !e.pending.valid(); }));
}
