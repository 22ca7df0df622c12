/*
 * Decodes a PWG raster file that has been read whole into memory. PwgRaster::read() checks the
 * sync word, then takes one header at a time and hands the lines after it to decodePage(), which
 * moves the shared read pointer on to the next header. Compressed pages carry no length here, so
 * later pages are decoded too, without an image, just to find their end and count them. After a
 * failure the result may be partly filled.
 */
#include "PwgRaster.h"

#include <QFile>

#include <cstring>

namespace {

// The page header (PWG 5102.4): 1796 bytes, big-endian numbers at these offsets.
constexpr int HeaderSize = 1796;
// Two numbers, across and then down, the second 4 bytes further on; PageSize is laid out the same
// way.
constexpr int HWResolution = 276;
constexpr int PageSize = 352;
constexpr int Width = 372;
constexpr int Height = 376;
constexpr int BitsPerPixel = 388;
constexpr int BytesPerLine = 392;

quint32 be32(const uchar *p)
{
    // Widened before shifting, since a byte of 128 or more shifted by 24 would not fit an int. 00
    // 00 01 2C gives 300.
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// One page's lines: a repeat count for the line, then runs of pixels; a run byte below 128
// repeats the next pixel that many times plus one, above 128 copies 257 minus it pixels,
// and 128 fills the rest of the line with white.
bool decodePage(const uchar *&p, const uchar *end, int width, int height, int bytesPerPixel,
                QImage *out)
{
    const int lineBytes = width * bytesPerPixel;
    QByteArray line(lineBytes, '\0');
    int y = 0;
    while (y < height) {
        if (p >= end)
            return false;
        // The byte counts extra copies: 0 means one line, 255 means 256.
        const int repeat = *p++ + 1;
        int x = 0;
        while (x < lineBytes) {
            if (p >= end)
                return false;
            const int code = *p++;
            if (code == 128) {
                std::memset(line.data() + x, 0xff, lineBytes - x);
                x = lineBytes;
            } else if (code < 128) {
                // At 3 bytes a pixel, code 3 reads 3 bytes and fills 12, four equal pixels.
                const int count = (code + 1) * bytesPerPixel;
                if (p + bytesPerPixel > end || x + count > lineBytes)
                    return false;
                for (int k = 0; k < count; k += bytesPerPixel)
                    std::memcpy(line.data() + x + k, p, bytesPerPixel);
                p += bytesPerPixel;
                x += count;
            } else {
                // Code 254 copies 257 - 254 = 3 pixels, 9 bytes in colour.
                const int count = (257 - code) * bytesPerPixel;
                if (p + count > end || x + count > lineBytes)
                    return false;
                std::memcpy(line.data() + x, p, count);
                p += count;
                x += count;
            }
        }
        // Repeats past the page's height are dropped; without an image the lines are still
        // counted.
        for (int k = 0; k < repeat && y < height; ++k, ++y) {
            if (!out)
                continue;
            auto *dst = reinterpret_cast<QRgb *>(out->scanLine(y));
            const auto *src = reinterpret_cast<const uchar *>(line.constData());
            for (int i = 0; i < width; ++i) {
                const uchar *px = src + i * bytesPerPixel;
                dst[i] = bytesPerPixel == 3 ? qRgb(px[0], px[1], px[2]) : qRgb(px[0], px[0], px[0]);
            }
        }
    }
    return true;
}

} // namespace

bool PwgRaster::read(const QString &path, PwgRaster &out)
{
    out = PwgRaster();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("RaS2"))
        return false;
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData()) + 4;
    const uchar *end = reinterpret_cast<const uchar *>(bytes.constData()) + bytes.size();
    while (p + HeaderSize <= end) {
        const uchar *h = p;
        const int width = int(be32(h + Width));
        const int height = int(be32(h + Height));
        const int bits = int(be32(h + BitsPerPixel));
        // Lines must be packed without padding: 2480 pixels of 24 bits need exactly 7440 bytes.
        if ((bits != 24 && bits != 8) || width <= 0 || height <= 0 ||
            int(be32(h + BytesPerLine)) != width * bits / 8)
            return false;
        QImage page;
        if (out.pages == 0) {
            out.pageSizePt = QSizeF(be32(h + PageSize), be32(h + PageSize + 4));
            out.dpi = QSize(int(be32(h + HWResolution)), int(be32(h + HWResolution + 4)));
            out.pixels = QSize(width, height);
            page = QImage(width, height, QImage::Format_RGB32);
        }
        p += HeaderSize;
        if (!decodePage(p, end, width, height, bits / 8, out.pages == 0 ? &page : nullptr))
            return false;
        if (out.pages == 0)
            out.firstPage = page;
        ++out.pages;
    }
    // A sync word with no full header after it is a failure.
    return out.pages > 0;
}
