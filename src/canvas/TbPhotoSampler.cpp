/*
 * Cuts a scaled and turned part out of a photo by looking up source pixels, without building the
 * whole scaled picture. sample() clips the part, turns it back into the unturned displayed
 * picture, asks axisMap() for one lookup table per axis and reads the photo through both.
 * axisMap() learns a table by letting QImage scale a thin probe, with nearestMap() as the
 * fallback. Large results are filled in bands of rows by several threads, which share the tables
 * and the photo read-only.
 */
#include "TbPhotoSampler.h"

#include "TbQuarterTurn.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QThread>

#include <algorithm>
#include <numeric>
#include <thread>
#include <vector>

namespace {
// The toolkit's painter-based scaling switches to a different code path for coordinates
// beyond 16 bits; its pixel choice there is not reproduced, a plain nearest-pixel map is
// used instead.
constexpr int MaxProbedExtent = 0x7fff - 1;
// Result pixels from which threads are used: 262144, for instance 512 x 512.
constexpr qint64 ParallelPixels = 1 << 18;
constexpr int MaxWorkers = 4;

// Takes the source pixel under the centre of each displayed one, (2 * at + 1) * from / (2 * to)
// rounded down. Scaling 10 pixels to 4 gives 1, 3, 6, 8. The product is formed in 64 bits because
// these sides may be long.
QVector<int> nearestMap(int from, int to, int first, int count)
{
    QVector<int> map(count);
    for (int i = 0; i < count; ++i) {
        const qint64 at = first + i;
        map[i] = int(std::min<qint64>(from - 1, ((2 * at + 1) * from) / (2 * qint64(to))));
    }
    return map;
}

using TbQuarterTurn::unturn;
} // namespace

QSize TbPhotoSampler::turnedSize(const QSize &displayed, int quarterTurns)
{
    // Testing the lowest bit also works for negative turns: -1 & 1 is 1.
    return (quarterTurns & 1) ? displayed.transposed() : displayed;
}

QVector<int> TbPhotoSampler::axisMap(int from, int to, bool otherAxisShrinksTwice, bool horizontal,
                                     int first, int count)
{
    // An empty result stands for a range outside the displayed side; sample() sees it by the size
    // and gives up.
    if (from <= 0 || to <= 0 || first < 0 || count <= 0 || first + count > to)
        return {};
    if (from == to) {
        QVector<int> map(count);
        std::iota(map.begin(), map.end(), first);
        return map;
    }
    if (from > MaxProbedExtent || to > MaxProbedExtent)
        return nearestMap(from, to, first, count);

    // Scale a one-pixel-thin picture whose pixels hold their own index: the toolkit picks
    // pixels independently per axis, so this yields its choice for the whole picture. The
    // thin side is shrunk threefold when the real picture shrinks more than twice along
    // it, because that selects the same code path as the real scaling.
    const int across = otherAxisShrinksTwice ? 3 : 1;
    const QSize probeSize = horizontal ? QSize(from, across) : QSize(across, from);
    const QSize targetSize = horizontal ? QSize(to, 1) : QSize(1, to);
    QImage probe(probeSize, QImage::Format_ARGB32_Premultiplied);
    if (probe.isNull())
        return nearestMap(from, to, first, count);
    // Opaque alpha keeps premultiplied colour values unchanged, so the index survives in the low
    // 24 bits. The extent limit above keeps it far below that range.
    for (int y = 0; y < probe.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(probe.scanLine(y));
        for (int x = 0; x < probe.width(); ++x)
            line[x] = 0xff000000u | quint32(horizontal ? x : y);
    }
    const QImage scaled = probe.scaled(targetSize, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (scaled.size() != targetSize)
        return nearestMap(from, to, first, count);

    QVector<int> map(count);
    for (int i = 0; i < count; ++i) {
        const int at = first + i;
        const quint32 pixel = horizontal
                                  ? reinterpret_cast<const quint32 *>(scaled.constScanLine(0))[at]
                                  : reinterpret_cast<const quint32 *>(scaled.constScanLine(at))[0];
        const int index = int(pixel & 0xffffffu);
        // A pixel that is not fully opaque, or an index past the side, becomes -1, which sample()
        // draws as transparent.
        map[i] = (pixel >> 24) == 0xff && index < from ? index : -1;
    }
    return map;
}

QImage TbPhotoSampler::sample(const QImage &photo, const QSize &displayed, int quarterTurns,
                              const QRect &part)
{
    // Brings any count into 0 to 3, the only values the cases below know: -1 becomes 3 and 5
    // becomes 1.
    quarterTurns = ((quarterTurns % 4) + 4) % 4;
    const QRect whole(QPoint(0, 0), turnedSize(displayed, quarterTurns));
    const QRect area = part.intersected(whole);
    if (photo.isNull() || displayed.isEmpty() || area.isEmpty() ||
        photo.format() != QImage::Format_ARGB32_Premultiplied)
        return QImage();

    const int ws = photo.width();
    const int hs = photo.height();
    const int wd = displayed.width();
    const int hd = displayed.height();

    // The area in the unturned displayed picture.
    QRect unturned;
    // QRect's right() and bottom() are inclusive, hence the -1 terms, and opposite edges swap so
    // that each rectangle keeps its top left corner first. With a displayed size of 100 x 60 and
    // one turn, the area (0, 0) of 10 x 20 becomes (0, 50) of 20 x 10.
    switch (quarterTurns) {
    case 1:
        unturned = QRect(QPoint(area.top(), hd - 1 - area.right()),
                         QPoint(area.bottom(), hd - 1 - area.left()));
        break;
    case 2:
        unturned = QRect(QPoint(wd - 1 - area.right(), hd - 1 - area.bottom()),
                         QPoint(wd - 1 - area.left(), hd - 1 - area.top()));
        break;
    case 3:
        unturned = QRect(QPoint(wd - 1 - area.bottom(), area.left()),
                         QPoint(wd - 1 - area.top(), area.right()));
        break;
    default:
        unturned = area;
        break;
    }

    const bool shrinkX = wd * 2 < ws;
    const bool shrinkY = hd * 2 < hs;
    // The flag is passed only if the other axis alone shrinks more than twice; when both do, the
    // probe's long side already shrinks that much. A 4000 x 1000 photo shown at 1000 x 800 sets it
    // for the rows only.
    const QVector<int> columns =
        axisMap(ws, wd, shrinkY && !shrinkX, true, unturned.left(), unturned.width());
    const QVector<int> rows =
        axisMap(hs, hd, shrinkX && !shrinkY, false, unturned.top(), unturned.height());
    if (columns.size() != unturned.width() || rows.size() != unturned.height())
        return QImage();

    QImage out(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return QImage();

    const uchar *bits = photo.constBits();
    const qsizetype bpl = photo.bytesPerLine();
    const int ux0 = unturned.left();
    const int uy0 = unturned.top();

    // Both tables start at the unturned area's corner, so ux0 and uy0 are subtracted before each
    // lookup. The result must stay unshared while the threads run, since scanLine() detaches a
    // shared image.
    auto rowsFromTo = [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            auto *line = reinterpret_cast<quint32 *>(out.scanLine(y));
            const int ty = area.top() + y;
            if (quarterTurns == 0) {
                // Without a turn a result row comes from a single photo row, so that row is looked
                // up once.
                const int r = rows[ty - uy0];
                if (r < 0) {
                    std::fill(line, line + area.width(), 0u);
                    continue;
                }
                const auto *src = reinterpret_cast<const quint32 *>(bits + r * bpl);
                for (int x = 0; x < area.width(); ++x) {
                    const int c = columns[area.left() + x - ux0];
                    line[x] = c < 0 ? 0u : src[c];
                }
                continue;
            }
            for (int x = 0; x < area.width(); ++x) {
                int sx = 0;
                int sy = 0;
                // With a turn both photo coordinates may change along a result row, so each pixel
                // is mapped back singly.
                unturn(quarterTurns, area.left() + x, ty, wd, hd, sx, sy);
                const int c = columns[sx - ux0];
                const int r = rows[sy - uy0];
                line[x] =
                    (c < 0 || r < 0) ? 0u : reinterpret_cast<const quint32 *>(bits + r * bpl)[c];
            }
        }
    };

    // A zoom step on a big photo samples millions of pixels: share them out over the
    // cores. Each worker fills its own rows of the result.
    const int workers = area.width() * qint64(area.height()) >= ParallelPixels
                            ? std::clamp(QThread::idealThreadCount(), 1, MaxWorkers)
                            : 1;
    std::vector<std::thread> helpers;
    // Rounded up so that the bands cover all rows: 10 rows for 4 workers give bands of 3, 3, 3 and
    // 1. With 5 rows the last band is empty and starts no thread.
    const int band = (area.height() + workers - 1) / workers;
    for (int i = 1; i < workers; ++i) {
        const int from = std::min(area.height(), i * band);
        const int to = std::min(area.height(), from + band);
        if (from < to)
            helpers.emplace_back(rowsFromTo, from, to);
    }
    // The calling thread fills the first band itself. The joins must come before the return,
    // because the helpers use this function's local variables by reference.
    rowsFromTo(0, std::min(area.height(), band));
    for (std::thread &t : helpers)
        t.join();
    return out;
}
