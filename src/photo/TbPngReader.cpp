/*
 * Decodes plain 8-bit RGB and RGBA PNGs into a premultiplied 32-bit QImage, and returns a null
 * image for whatever it does not take, on which TbPhotoReader::read() turns to Qt's plugin. read()
 * walks the chunks, checks their CRCs and gathers the IDAT data, inflates it in one go, then
 * passes the rows through unfilter() and toArgb(). Rows must go from top to bottom, since a filter
 * may refer to the finished row above. One allocated block serves both as inflate target and as
 * final pixels, and the image takes it over at the end.
 */
#include "TbPngReader.h"

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

const char Signature[] = "\x89PNG\r\n\x1a\n";
// The array itself is nine bytes long with its terminating zero, so sizeof would compare one byte
// too many.
constexpr int SignatureBytes = 8;
constexpr quint32 MaxChunk = 0x7fffffffu;
// A PNG side may be up to 2^31 - 1; Qt's pictures hold fewer pixels, and the caller has
// checked the size against the program's limit already.
constexpr qint64 MaxSide = std::numeric_limits<int>::max() / 4;

// The order matches PNG's filter bytes 0 to 4, so a row's first byte can be compared with these
// directly.
enum Filter { None, Sub, Up, Average, Paeth };

quint32 be32(const uchar *p)
{
    return qFromBigEndian<quint32>(p);
}

// Pairs with the malloc() in read(). It serves both as the unique_ptr's deleter and as the
// QImage's cleanup function.
void freePixels(void *pixels)
{
    std::free(pixels);
}

bool isChunk(const uchar *type, const char *name)
{
    return std::memcmp(type, name, 4) == 0;
}

// Picks whichever of left (a), above (b) and upper left (c) lies nearest to a + b - c. With 100,
// 110 and 90 the estimate is 120, the distances are 20, 10 and 30, and b wins. Ties go to a, then
// b, as PNG demands; another order would decode wrong colours.
uchar paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return uchar(a);
    return uchar(pb <= pc ? b : c);
}

#ifdef __SSE2__
// The Paeth predictor for four bytes a pixel, a pixel at a time in 16-bit lanes (the
// predictor's sums need nine bits).
void paeth4(uchar *row, const uchar *above, qsizetype n)
{
    const __m128i zero = _mm_setzero_si128();
    const auto load = [&zero](const uchar *p) {
        int v;
        std::memcpy(&v, p, 4);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(v), zero);
    };
    const auto abs16 = [&zero](__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(zero, v)); };
    // Left and upper left start as zero, so the first pixel's prediction is simply the pixel
    // above, as in the scalar code.
    __m128i a = zero;
    __m128i c = zero;
    for (qsizetype i = 0; i < n; i += 4) {
        const __m128i b = load(above + i);
        const __m128i x = load(row + i);
        // pa = |b - c|, pb = |a - c|, pc = |a + b - 2c|: the distances of a + b - c.
        const __m128i pa = abs16(_mm_sub_epi16(b, c));
        const __m128i pb = abs16(_mm_sub_epi16(a, c));
        const __m128i pc = abs16(_mm_sub_epi16(_mm_add_epi16(a, b), _mm_add_epi16(c, c)));
        // There is no "less or equal" for these lanes, so pa <= pb is written as pb + 1 > pa. The
        // ties thus fall as in paeth().
        const __m128i useA =
            _mm_and_si128(_mm_cmpgt_epi16(_mm_add_epi16(pb, _mm_set1_epi16(1)), pa),
                          _mm_cmpgt_epi16(_mm_add_epi16(pc, _mm_set1_epi16(1)), pa));
        const __m128i useB = _mm_cmpgt_epi16(_mm_add_epi16(pc, _mm_set1_epi16(1)), pb);
        __m128i pred = _mm_or_si128(_mm_and_si128(useB, b), _mm_andnot_si128(useB, c));
        pred = _mm_or_si128(_mm_and_si128(useA, a), _mm_andnot_si128(useA, pred));
        // The sum is cut to eight bits before packing, because packus would turn 300 into 255
        // where the filter needs 44.
        const __m128i out = _mm_and_si128(_mm_add_epi16(x, pred), _mm_set1_epi16(0xff));
        const int v = _mm_cvtsi128_si32(_mm_packus_epi16(out, zero));
        std::memcpy(row + i, &v, 4);
        a = out;
        c = b;
    }
}
#endif

// Undoes a row's filter in place, given the row above already undone (zeros for the first).
void unfilter(int filter, uchar *row, const uchar *above, qsizetype n, int bpp)
{
    switch (filter) {
    case Sub:
        // The first pixel has nothing to its left and stays as it is. The loop must run forwards,
        // since it adds bytes already undone.
        for (qsizetype i = bpp; i < n; ++i)
            row[i] = uchar(row[i] + row[i - bpp]);
        break;
    case Up: {
        qsizetype i = 0;
#ifdef __SSE2__
        // Most rows of a template are filtered so.
        for (; i + 16 <= n; i += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(above + i));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(row + i), _mm_add_epi8(x, b));
        }
#endif
        for (; i < n; ++i)
            row[i] = uchar(row[i] + above[i]);
        break;
    }
    case Average:
        for (qsizetype i = 0; i < bpp; ++i)
            row[i] = uchar(row[i] + (above[i] >> 1));
        // The sum is an int and keeps its ninth bit: 200 and 100 average to 150, where byte
        // arithmetic would give 22.
        for (qsizetype i = bpp; i < n; ++i)
            row[i] = uchar(row[i] + ((row[i - bpp] + above[i]) >> 1));
        break;
    case Paeth:
#ifdef __SSE2__
        // The row length is then a multiple of four, which paeth4() needs as it has no loop for
        // leftover bytes.
        if (bpp == 4) {
            paeth4(row, above, n);
            break;
        }
#endif
        for (qsizetype i = 0; i < bpp; ++i)
            row[i] = uchar(row[i] + above[i]);
        for (qsizetype i = bpp; i < n; ++i)
            row[i] = uchar(row[i] + paeth(row[i - bpp], above[i], above[i - bpp]));
        break;
    default:
        break;
    }
}

// Both layouts come out premultiplied; RGB gets full alpha. The RGBA bytes 255, 0, 0, 128 become
// 0x80800000.
void toArgb(const uchar *row, quint32 *out, qsizetype width, int bpp)
{
    if (bpp == 3) {
        for (qsizetype x = 0; x < width; ++x, row += 3)
            out[x] = 0xff000000u | quint32(row[0]) << 16 | quint32(row[1]) << 8 | row[2];
        return;
    }
    for (qsizetype x = 0; x < width; ++x, row += 4) {
        const quint32 a = row[3];
        const quint32 argb = a << 24 | quint32(row[0]) << 16 | quint32(row[1]) << 8 | row[2];
        // Mostly wholly opaque or wholly clear in a template.
        out[x] = a == 0xff ? argb : a == 0 ? 0u : qPremultiply(argb);
    }
}

struct Header
{
    qint64 width = 0;
    qint64 height = 0;
    int bpp = 0;
};

// The 13 bytes of IHDR, if this reader takes such a picture.
bool readHeader(const uchar *p, Header &h)
{
    h.width = be32(p);
    h.height = be32(p + 4);
    const int depth = p[8];
    const int colourType = p[9];
    // The last three bytes are compression, filter method and interlacing; an interlaced picture
    // is refused, as its rows are not stored in plain order.
    if (h.width < 1 || h.height < 1 || h.width > MaxSide || h.height > MaxSide || depth != 8 ||
        p[10] != 0 || p[11] != 0 || p[12] != 0)
        return false;
    // Colour type 2 is RGB and 6 is RGBA. Grey and palette pictures get 0 and are refused.
    h.bpp = colourType == 2 ? 3 : colourType == 6 ? 4 : 0;
    return h.bpp != 0;
}

} // namespace

QImage TbPngReader::read(const QByteArray &file)
{
    const auto *data = reinterpret_cast<const uchar *>(file.constData());
    const qsizetype size = file.size();
    if (size < SignatureBytes || std::memcmp(data, Signature, SignatureBytes) != 0)
        return QImage();

    Header header;
    bool headerSeen = false;
    bool ended = false;
    // The IDAT chunks, which must follow one another.
    QByteArray compressed;
    enum { Before, In, After } idat = Before;
    quint32 perMetreX = 0;
    quint32 perMetreY = 0;
    for (qsizetype at = SignatureBytes; !ended;) {
        // A chunk takes at least 12 bytes: length, type and CRC. The next check makes sure the
        // body fits too, so at never passes the end of the file and the reads below stay inside
        // it.
        if (size - at < 12)
            return QImage();
        const quint32 length = be32(data + at);
        if (length > MaxChunk || qint64(size - at - 12) < qint64(length))
            return QImage();
        const uchar *type = data + at + 4;
        const uchar *body = type + 4;
        // The CRC covers the type and the body but not the length, hence length + 4 from type.
        if (crc32(0, type, length + 4) != be32(body + length))
            return QImage();
        if (!headerSeen) {
            if (!isChunk(type, "IHDR") || length != 13 || !readHeader(body, header))
                return QImage();
            headerSeen = true;
        } else if (isChunk(type, "IDAT")) {
            if (idat == After)
                return QImage();
            idat = In;
            compressed.append(reinterpret_cast<const char *>(body), length);
        } else if (isChunk(type, "IEND")) {
            ended = true;
        } else if (isChunk(type, "pHYs") && length == 9 && idat == Before) {
            // Unit 1 means pixels per metre; with another unit the numbers give just an aspect
            // ratio and are ignored.
            if (body[8] == 1) {
                perMetreX = be32(body);
                perMetreY = be32(body + 4);
            }
        } else {
            // Anything else (colour, transparency, text, another layout) is Qt's to read.
            return QImage();
        }
        if (idat == In && !isChunk(type, "IDAT"))
            idat = After;
        at += 12 + qsizetype(length);
    }
    if (compressed.isEmpty())
        return QImage();

    // The filtered rows are inflated into the end of the picture's own memory and undone a
    // row at a time to its start: a row written never reaches a row not yet read.
    const qint64 rowBytes = header.width * header.bpp;
    const qint64 filtered = (rowBytes + 1) * header.height;
    const qint64 stride = header.width * 4;
    // RGB rows grow from 3 to 4 bytes a pixel, while RGBA rows shrink by their filter byte, so
    // either size can be the larger. For 2 by 2 RGB, filtered is 14 and total 16, so the rows
    // start at 2: output row 0 fills bytes 0 to 7, and input row 1 starts at 9.
    const qint64 total = std::max(stride * header.height, filtered);
    if (total > std::numeric_limits<qsizetype>::max() / 2)
        return QImage();
    auto *pixels = static_cast<uchar *>(std::malloc(size_t(total)));
    if (!pixels)
        return QImage();
    // Frees the block on each early return until the image owns it.
    std::unique_ptr<uchar, decltype(&freePixels)> owned(pixels, &freePixels);
    uchar *rows = pixels + (total - filtered);
    {
        std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
            libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
        size_t inflated = 0;
        // A stream that is too long fails for lack of room; one that is too short still counts as
        // success, so its length is compared as well.
        if (!inflater ||
            libdeflate_zlib_decompress(inflater.get(), compressed.constData(),
                                       size_t(compressed.size()), rows, size_t(filtered),
                                       &inflated) != LIBDEFLATE_SUCCESS ||
            qint64(inflated) != filtered)
            return QImage();
    }
    compressed = QByteArray();

    // Two scratch rows, zeroed because the first row's filter counts the row above as zeros. They
    // keep the undone bytes in file order, which the next row needs and the premultiplied output
    // no longer has.
    std::vector<uchar> lines(size_t(rowBytes) * 2, 0);
    uchar *above = lines.data();
    uchar *row = above + rowBytes;
    for (qint64 y = 0; y < header.height; ++y) {
        const uchar *in = rows + y * (rowBytes + 1);
        const int filter = in[0];
        if (filter > Paeth)
            return QImage();
        // Copied out first, since writing the output row may overwrite the input of this same row.
        std::memcpy(row, in + 1, size_t(rowBytes));
        unfilter(filter, row, above, rowBytes, header.bpp);
        toArgb(row, reinterpret_cast<quint32 *>(pixels + y * stride), header.width, header.bpp);
        std::swap(row, above);
    }

    QImage image(pixels, int(header.width), int(header.height), qsizetype(stride),
                 QImage::Format_ARGB32_Premultiplied, &freePixels, pixels);
    if (image.isNull())
        return QImage();
    // Only now does the image's cleanup function free the pixels; a null image above leaves that
    // to owned. Without the release they would be freed twice.
    owned.release();
    if (perMetreX > 0 && perMetreY > 0) {
        // The file's value is unsigned and may exceed an int, so it is capped rather than turning
        // negative.
        image.setDotsPerMeterX(int(std::min<quint32>(perMetreX, std::numeric_limits<int>::max())));
        image.setDotsPerMeterY(int(std::min<quint32>(perMetreY, std::numeric_limits<int>::max())));
    }
    return image;
}
