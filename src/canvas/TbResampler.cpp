#include "TbResampler.h"

#include "TbQuarterTurn.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

namespace {
// Work shared out over the cores from this many new pixels on.
constexpr qint64 ParallelPixels = 1 << 17;
constexpr int MaxWorkers = 4;
// Rows of the result finished before they are stored.
constexpr int BlockRows = 32;
// A row after the first pass keeps 8 more bits than a pixel: each channel times 256.
constexpr int FirstPassShift = TbResampler::WeightBits - 8;
constexpr int SecondPassShift = TbResampler::WeightBits + 8;

using TbQuarterTurn::unturn;

QRect unturnedArea(int quarterTurns, const QRect &area, int wd, int hd)
{
    switch (quarterTurns) {
    case 1:
        return QRect(QPoint(area.top(), hd - 1 - area.right()),
                     QPoint(area.bottom(), hd - 1 - area.left()));
    case 2:
        return QRect(QPoint(wd - 1 - area.right(), hd - 1 - area.bottom()),
                     QPoint(wd - 1 - area.left(), hd - 1 - area.top()));
    case 3:
        return QRect(QPoint(wd - 1 - area.bottom(), area.left()),
                     QPoint(wd - 1 - area.top(), area.right()));
    default:
        return area;
    }
}

// Weights that add up to exactly WeightOne: what rounding down left over goes to the
// heaviest one.
void normalise(qint32 *weights, int count)
{
    qint64 sum = 0;
    int heaviest = 0;
    for (int k = 0; k < count; ++k) {
        sum += weights[k];
        if (weights[k] > weights[heaviest])
            heaviest = k;
    }
    weights[heaviest] += qint32(TbResampler::WeightOne - sum);
}

// Runs rows(from, to) over [0, total) on up to MaxWorkers threads.
template<typename Rows> void shareRows(int total, qint64 pixels, const Rows &rows)
{
    const int workers =
        pixels >= ParallelPixels ? std::clamp(QThread::idealThreadCount(), 1, MaxWorkers) : 1;
    const int band = (total + workers - 1) / workers;
    std::vector<std::thread> helpers;
    for (int i = 1; i < workers; ++i) {
        const int from = std::min(total, i * band);
        const int to = std::min(total, from + band);
        if (from < to)
            helpers.emplace_back([&rows, from, to] { rows(from, to); });
    }
    rows(0, std::min(total, band));
    for (std::thread &t : helpers)
        t.join();
}
} // namespace

TbResampler::Axis TbResampler::axis(int from, int to, int first, int count)
{
    Axis a;
    if (from <= 0 || to <= 0 || first < 0 || count <= 0 || qint64(first) + count > to)
        return a;
    a.first.resize(count);
    a.count.resize(count);
    a.offset.resize(count);
    a.weights.reserve(count * (to < from ? (from + to - 1) / to + 1 : 2));
    for (int i = 0; i < count; ++i) {
        const qint64 at = first + i;
        a.offset[i] = int(a.weights.size());
        if (from == to) {
            a.first[i] = int(at);
            a.count[i] = 1;
            a.weights.append(WeightOne);
        } else if (to < from) {
            // Shrinking: the new pixel covers [at * from, (at + 1) * from) of the old
            // pixels, each of which covers `to` of the same units.
            const qint64 begin = at * from;
            const qint64 end = begin + from;
            const int j0 = int(begin / to);
            const int j1 = int(std::min<qint64>(from - 1, (end - 1) / to));
            a.first[i] = j0;
            a.count[i] = j1 - j0 + 1;
            for (int j = j0; j <= j1; ++j) {
                const qint64 overlap =
                    std::min(end, qint64(j + 1) * to) - std::max(begin, qint64(j) * to);
                a.weights.append(qint32(overlap * WeightOne / from));
            }
            normalise(a.weights.data() + a.offset[i], a.count[i]);
        } else {
            // Growing: the new pixel's centre lies at (2 at + 1) from / (2 to) - 1/2 old
            // pixels; blend the two old pixels around it, the edge pixel beyond the edges.
            const qint64 num = (2 * at + 1) * from - to;
            const qint64 den = 2 * qint64(to);
            qint64 j0 = num >= 0 ? num / den : -((-num + den - 1) / den);
            const qint64 rest = num - j0 * den;
            qint32 w1 = qint32((rest * WeightOne + den / 2) / den);
            if (j0 < 0) {
                j0 = 0;
                w1 = 0;
            }
            if (j0 >= from - 1) {
                j0 = from - 1;
                w1 = 0;
            }
            a.first[i] = int(j0);
            if (w1 == 0) {
                a.count[i] = 1;
                a.weights.append(WeightOne);
            } else {
                a.count[i] = 2;
                a.weights.append(WeightOne - w1);
                a.weights.append(w1);
            }
        }
        a.maxCount = std::max(a.maxCount, a.count[i]);
    }
    return a;
}

QImage TbResampler::sample(const QImage &picture, const QSize &scaled, int quarterTurns,
                           const QRect &part)
{
    return sample(picture, picture.size(), QPoint(0, 0), scaled, quarterTurns, part);
}

namespace {
// An axis of a source `from` pixels long of which only [at, at + held) is at hand: the
// filter moved to read from there. False when it needs a pixel outside.
bool moveInto(TbResampler::Axis &axis, int at, int held)
{
    for (int i = 0; i < axis.first.size(); ++i) {
        axis.first[i] -= at;
        if (axis.first[i] < 0 || axis.first[i] + axis.count[i] > held)
            return false;
    }
    return true;
}
} // namespace

QImage TbResampler::sample(const QImage &picture, const QSize &source, const QPoint &heldAt,
                           const QSize &scaled, int quarterTurns, const QRect &part)
{
    quarterTurns = ((quarterTurns % 4) + 4) % 4;
    const int wd = scaled.width();
    const int hd = scaled.height();
    const QRect whole(QPoint(0, 0), (quarterTurns & 1) ? scaled.transposed() : scaled);
    const QRect area = part.intersected(whole);
    const QImage::Format format = picture.format();
    if (picture.isNull() || scaled.isEmpty() || area.isEmpty() ||
        (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32))
        return QImage();

    const QRect unturned = unturnedArea(quarterTurns, area, wd, hd);
    Axis columns = axis(source.width(), wd, unturned.left(), unturned.width());
    Axis rows = axis(source.height(), hd, unturned.top(), unturned.height());
    if (columns.first.isEmpty() || rows.first.isEmpty() ||
        !moveInto(columns, heldAt.x(), picture.width()) ||
        !moveInto(rows, heldAt.y(), picture.height()))
        return QImage();
    QImage out(area.size(), format);
    if (out.isNull())
        return QImage();

    const int uw = unturned.width();
    const int uh = unturned.height();
    const uchar *bits = picture.constBits();
    const qsizetype bpl = picture.bytesPerLine();
    const bool sameWidth = source.width() == wd;
    // Where the part's first column and row lie in the pixels at hand.
    const int left = unturned.left() - heldAt.x();
    const int top = unturned.top() - heldAt.y();
    uchar *outBits = out.bits();
    const qsizetype outBpl = out.bytesPerLine();

    // Finished rows of the unturned part go to their place in the turned result, a block of
    // rows at a time, so that a quarter turn writes whole runs of each result row.
    const auto store = [&](int y0, int count, const quint32 *block) {
        for (int j = 0; j < count && quarterTurns != 1 && quarterTurns != 3; ++j) {
            const int sy = unturned.top() + y0 + j;
            const quint32 *row = block + size_t(j) * uw;
            if (quarterTurns == 0) {
                std::memcpy(outBits + (y0 + j) * outBpl, row, uw * sizeof(quint32));
                continue;
            }
            auto *line = reinterpret_cast<quint32 *>(outBits + (hd - 1 - sy - area.top()) * outBpl);
            for (int x = 0; x < uw; ++x)
                line[wd - 1 - (unturned.left() + x) - area.left()] = row[x];
        }
        if (quarterTurns != 1 && quarterTurns != 3)
            return;
        for (int x = 0; x < uw; ++x) {
            const int sx = unturned.left() + x;
            // A quarter turn puts (sx, sy) at (hd - 1 - sy, sx), three at (sy, wd - 1 - sx).
            const int ty = quarterTurns == 1 ? sx : wd - 1 - sx;
            auto *line = reinterpret_cast<quint32 *>(outBits + (ty - area.top()) * outBpl);
            for (int j = 0; j < count; ++j) {
                const int sy = unturned.top() + y0 + j;
                const int tx = quarterTurns == 1 ? hd - 1 - sy : sy;
                line[tx - area.left()] = block[size_t(j) * uw + x];
            }
        }
    };

    // Two channels travel together in the 32-bit halves of a 64-bit number: blue and red in
    // one, green and alpha in the other, so that one multiplication weighs two channels.
    constexpr quint64 LaneMask = 0x000000ff000000ffull;
    const auto spread = [](quint32 p, quint64 &br, quint64 &ga) {
        br = (p & 0xffu) | (quint64(p & 0xff0000u) << 16);
        ga = ((p >> 8) & 0xffu) | (quint64((p >> 8) & 0xff0000u) << 16);
    };
    // First along the rows: each new pixel's channels times 256, two to a number.
    const auto horizontal = [&](int sourceRow, quint64 *outRow) {
        const auto *src = reinterpret_cast<const quint32 *>(bits + sourceRow * bpl);
        if (sameWidth) {
            for (int x = 0; x < uw; ++x) {
                quint64 br, ga;
                spread(src[left + x], br, ga);
                outRow[2 * x] = br << 8;
                outRow[2 * x + 1] = ga << 8;
            }
            return;
        }
        constexpr quint64 half = (1ull << (FirstPassShift - 1)) * 0x100000001ull;
        constexpr quint64 keep = 0x0000ffff0000ffffull;
        for (int x = 0; x < uw; ++x) {
            const int n = columns.count[x];
            const quint32 *p = src + columns.first[x];
            const qint32 *w = columns.weights.constData() + columns.offset[x];
            quint64 br = 0, ga = 0;
            for (int k = 0; k < n; ++k) {
                quint64 pbr, pga;
                spread(p[k], pbr, pga);
                br += pbr * quint64(w[k]);
                ga += pga * quint64(w[k]);
            }
            outRow[2 * x] = ((br + half) >> FirstPassShift) & keep;
            outRow[2 * x + 1] = ((ga + half) >> FirstPassShift) & keep;
        }
    };
    const auto bandOfRows = [&](int from, int to) {
        // Rows after the first pass, by source row, in a ring as long as the widest window
        // of source rows: consecutive output rows share most of theirs.
        const int ringSize = std::min(rows.maxCount, 64) + 1;
        std::vector<quint64> ring(size_t(ringSize) * uw * 2);
        std::vector<int> ringRow(ringSize, -1);
        std::vector<quint64> acc;
        std::vector<quint64> spare;
        std::vector<quint32> block(size_t(uw) * BlockRows);
        int blockStart = from;
        const auto firstPass = [&](int sourceRow) -> const quint64 * {
            const int slot = sourceRow % ringSize;
            quint64 *row = ring.data() + size_t(slot) * uw * 2;
            if (ringRow[slot] != sourceRow) {
                horizontal(sourceRow, row);
                ringRow[slot] = sourceRow;
            }
            return row;
        };
        constexpr quint64 half = (1ull << (SecondPassShift - 1)) * 0x100000001ull;
        const auto pixel = [](quint64 br, quint64 ga) {
            br = ((br + half) >> SecondPassShift) & LaneMask;
            ga = ((ga + half) >> SecondPassShift) & LaneMask;
            return quint32(br | (br >> 16) | (ga << 8) | (ga >> 8));
        };
        for (int y = from; y < to; ++y) {
            const int n = rows.count[y];
            const qint32 *w = rows.weights.constData() + rows.offset[y];
            quint32 *line = block.data() + size_t(y - blockStart) * uw;
            if (n == 1) {
                const quint64 *h = firstPass(rows.first[y]);
                for (int x = 0; x < uw; ++x)
                    line[x] = pixel(h[2 * x] << WeightBits, h[2 * x + 1] << WeightBits);
            } else if (n == 2) {
                const quint64 *h0 = firstPass(rows.first[y]);
                const quint64 *h1 = firstPass(rows.first[y] + 1);
                const quint64 w0 = quint64(w[0]);
                const quint64 w1 = quint64(w[1]);
                for (int x = 0; x < uw; ++x)
                    line[x] = pixel(h0[2 * x] * w0 + h1[2 * x] * w1,
                                    h0[2 * x + 1] * w0 + h1[2 * x + 1] * w1);
            } else {
                acc.assign(size_t(uw) * 2, 0u);
                for (int k = 0; k < n; ++k) {
                    const int sourceRow = rows.first[y] + k;
                    const quint64 *h = nullptr;
                    if (n < ringSize) {
                        h = firstPass(sourceRow);
                    } else {
                        // A very steep shrink: more source rows than the ring holds.
                        spare.resize(size_t(uw) * 2);
                        horizontal(sourceRow, spare.data());
                        h = spare.data();
                    }
                    const quint64 wk = quint64(w[k]);
                    for (int c = 0; c < 2 * uw; ++c)
                        acc[c] += h[c] * wk;
                }
                for (int x = 0; x < uw; ++x)
                    line[x] = pixel(acc[2 * x], acc[2 * x + 1]);
            }
            if (y + 1 - blockStart == BlockRows || y + 1 == to) {
                store(blockStart, y + 1 - blockStart, block.data());
                blockStart = y + 1;
            }
        }
    };

    if (sameWidth && source.height() == hd && quarterTurns == 0) {
        for (int y = 0; y < uh; ++y)
            std::memcpy(outBits + y * outBpl, bits + (top + y) * bpl + left * sizeof(quint32),
                        uw * sizeof(quint32));
        return out;
    }
    shareRows(uh, qint64(uw) * uh, bandOfRows);
    return out;
}
