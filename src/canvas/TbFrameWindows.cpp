/*
 * Reads a template's alpha channel to find where the photo shows through, in two ways. bounds()
 * boxes every pixel that is not fully opaque, while largest() shrinks the alpha to a coarse mask
 * and keeps its biggest connected piece. A soft edge of alpha 200 therefore widens the box but
 * never opens the mask. Both remember recent answers in static lists without a lock, so calls must
 * not overlap between threads.
 */
#include "TbFrameWindows.h"

#include <QImage>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

struct Known
{
    // QImage::cacheKey() of the template; it changes when the pixels are modified, so an edited
    // picture is scanned afresh.
    qint64 key = 0;
    QRect box;
};

struct KnownWindow
{
    qint64 key = 0;
    TbFaceFraming::Window window;
};

// Templates of the last few choices; switching back and forth scans nothing again.
constexpr int KeptTemplates = 4;
// The window's mask is at most this many pixels across.
constexpr int MaskSide = 256;
// Template pixels at least this opaque hide the photo.
constexpr int HidingAlpha = 128;

// Both accepted formats keep alpha in the top byte of a 32-bit pixel, which the shifts by 24 in
// the scans rely on.
QImage argbOf(const QImage &image)
{
    return image.format() == QImage::Format_ARGB32_Premultiplied ||
                   image.format() == QImage::Format_ARGB32
               ? image
               : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Every mask pixel that is inside some window: 255 where each template pixel of its block is
// mostly transparent.
QImage blocksInside(const QImage &argb, int unit)
{
    // Rounded down: a strip at the right or bottom narrower than one block is left out of the
    // mask.
    const int w = argb.width() / unit;
    const int h = argb.height() / unit;
    if (w <= 0 || h <= 0)
        return {};
    // Holds the highest alpha met in each block, so a single pixel of 128 or more closes the whole
    // block.
    QVector<int> densest(w * h, 0);
    for (int y = 0; y < h * unit; ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(argb.constScanLine(y));
        int *row = densest.data() + (y / unit) * w;
        for (int x = 0; x < w * unit; ++x)
            row[x / unit] = std::max(row[x / unit], int(line[x] >> 24));
    }
    QImage mask(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y) {
        uchar *line = mask.scanLine(y);
        for (int x = 0; x < w; ++x)
            line[x] = densest[y * w + x] < HidingAlpha ? 255 : 0;
    }
    return mask;
}

// Only the largest piece of the mask that hangs together (side by side, not corner to
// corner) stays.
QImage largestPiece(const QImage &mask)
{
    const int w = mask.width();
    const int h = mask.height();
    // 0 means not yet visited; pieces are numbered from 1.
    QVector<int> piece(w * h, 0);
    QVector<int> todo;
    int pieces = 0;
    int biggest = 0;
    int biggestSize = 0;
    for (int start = 0; start < w * h; ++start) {
        if (piece[start] || !mask.constScanLine(start / w)[start % w])
            continue;
        piece[start] = ++pieces;
        int size = 0;
        // A flood fill with its own stack, so a large window cannot exhaust the call stack. Pixels
        // are numbered when pushed, not when popped, so none is pushed twice.
        todo = {start};
        while (!todo.isEmpty()) {
            const int at = todo.takeLast();
            ++size;
            const int x = at % w;
            const int y = at / w;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto &n : next) {
                if (n[0] < 0 || n[0] >= w || n[1] < 0 || n[1] >= h)
                    continue;
                const int i = n[1] * w + n[0];
                if (!piece[i] && mask.constScanLine(n[1])[n[0]]) {
                    piece[i] = pieces;
                    todo.append(i);
                }
            }
        }
        // Of equally large pieces, the first met in row order wins.
        if (size > biggestSize) {
            biggestSize = size;
            biggest = pieces;
        }
    }
    if (!biggest)
        return {};
    QImage only(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y) {
        uchar *line = only.scanLine(y);
        for (int x = 0; x < w; ++x)
            line[x] = piece[y * w + x] == biggest ? 255 : 0;
    }
    return only;
}

TbFaceFraming::Window scanWindow(const QImage &image)
{
    // The block side, rounded up to keep the mask within MaskSide. A 2000 × 3000 template gives
    // 3000 / 256 = 11.7, so 12, and a mask of 166 × 250.
    const int unit =
        std::max(1, int(std::ceil(double(std::max(image.width(), image.height())) / MaskSide)));
    // A very thin picture gives no mask: 1 × 1000 has blocks of 4, and 1 / 4 rounds down to 0
    // columns.
    const QImage mask = largestPiece(blocksInside(argbOf(image), unit));
    if (mask.isNull())
        return {};
    return TbFaceFraming::Window{mask, double(unit)};
}

QRect scan(const QImage &image)
{
    const QImage argb = argbOf(image);
    // Starting values that the first row with a see-through pixel replaces; top stays -1 if there
    // is none.
    int left = argb.width();
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(argb.constScanLine(y));
        int first = -1;
        for (int x = 0; x < argb.width(); ++x) {
            if ((line[x] >> 24) != 0xffu) {
                first = x;
                break;
            }
        }
        if (first < 0)
            continue;
        int last = first;
        // Searches inward from the right and stops short of first, which is already known to be
        // see-through.
        for (int x = argb.width() - 1; x > first; --x) {
            if ((line[x] >> 24) != 0xffu) {
                last = x;
                break;
            }
        }
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0)
        return QRect();
    // The two corners are inclusive: left 10 and right 19 make a width of 10.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QRect TbFrameWindows::bounds(const QImage &templateImage)
{
    if (templateImage.isNull() || !templateImage.hasAlphaChannel())
        return QRect();
    static QVector<Known> known;
    const qint64 key = templateImage.cacheKey();
    for (const Known &k : std::as_const(known))
        if (k.key == key)
            return k.box;
    const QRect box = scan(templateImage);
    // The entry added longest ago goes, even if it was used recently, as a hit does not reorder
    // the list.
    if (known.size() >= KeptTemplates)
        known.removeFirst();
    known.append(Known{key, box});
    return box;
}

TbFaceFraming::Window TbFrameWindows::largest(const QImage &templateImage)
{
    if (templateImage.isNull() || !templateImage.hasAlphaChannel())
        return {};
    static QVector<KnownWindow> known;
    const qint64 key = templateImage.cacheKey();
    for (const KnownWindow &k : std::as_const(known))
        if (k.key == key)
            return k.window;
    const TbFaceFraming::Window window = scanWindow(templateImage);
    if (known.size() >= KeptTemplates)
        known.removeFirst();
    // A null window is remembered too, so a template without one is not scanned again while its
    // entry lasts.
    known.append(KnownWindow{key, window});
    return window;
}
