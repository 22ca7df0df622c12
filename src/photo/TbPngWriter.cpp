#include "TbPngWriter.h"

#include "TbPngSrgb.h"

#include <QImage>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace {

const QByteArray Signature("\x89PNG\r\n\x1A\n", 8);
// Level 1 with the Up filter was within 3 % of the size of level 4 with every filter tried,
// at a third of the time, on photo pages.
constexpr int DefaultLevel = 1;
constexpr int MaxThreads = 8;
// Rows per band: enough that the flush between bands costs nothing measurable.
constexpr int MinBandRows = 64;
constexpr unsigned char FilterUp = 2;
constexpr int IdatLimit = 1 << 30;

void appendChunk(QByteArray &out, const char *type, const char *data, qsizetype size)
{
    char length[4];
    qToBigEndian<quint32>(quint32(size), length);
    out.append(length, 4);
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data, size);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(out.constData() + start),
                            uInt(out.size() - start));
    char tail[4];
    qToBigEndian<quint32>(quint32(crc), tail);
    out.append(tail, 4);
}

// One band of rows, filtered and deflated as raw deflate data that ends on a byte boundary
// (a sync flush), so that bands can be joined; the last band finishes the stream.
struct Band
{
    int first = 0;
    int rows = 0;
    bool last = false;
    std::vector<unsigned char> deflated;
    uLong adler = 1;
    uLong length = 0;
    bool ok = false;
};

void filterRow(const QImage &image, int y, unsigned char *out)
{
    const int w = image.width();
    const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    const auto *above =
        y > 0 ? reinterpret_cast<const QRgb *>(image.constScanLine(y - 1)) : nullptr;
    out[0] = FilterUp;
    unsigned char *p = out + 1;
    if (!above) {
        for (int x = 0; x < w; ++x, p += 3) {
            p[0] = qRed(line[x]);
            p[1] = qGreen(line[x]);
            p[2] = qBlue(line[x]);
        }
        return;
    }
    for (int x = 0; x < w; ++x, p += 3) {
        const QRgb a = line[x];
        const QRgb b = above[x];
        p[0] = static_cast<unsigned char>(qRed(a) - qRed(b));
        p[1] = static_cast<unsigned char>(qGreen(a) - qGreen(b));
        p[2] = static_cast<unsigned char>(qBlue(a) - qBlue(b));
    }
}

void deflateBand(const QImage &image, int level, Band &band)
{
    z_stream z{};
    // Raw deflate: the zlib header and checksum are written once for the whole stream.
    if (deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    const size_t rowBytes = size_t(image.width()) * 3 + 1;
    std::vector<unsigned char> row(rowBytes);
    band.deflated.resize(deflateBound(&z, uLong(rowBytes * size_t(band.rows))) + 64);
    z.next_out = band.deflated.data();
    z.avail_out = uInt(band.deflated.size());
    bool ok = true;
    for (int i = 0; i < band.rows && ok; ++i) {
        filterRow(image, band.first + i, row.data());
        band.adler = adler32(band.adler, row.data(), uInt(rowBytes));
        band.length += uLong(rowBytes);
        z.next_in = row.data();
        z.avail_in = uInt(rowBytes);
        const bool end = i + 1 == band.rows;
        const int flush = end ? (band.last ? Z_FINISH : Z_SYNC_FLUSH) : Z_NO_FLUSH;
        const int r = deflate(&z, flush);
        ok = (r == Z_OK || r == Z_STREAM_END || r == Z_BUF_ERROR) && z.avail_in == 0;
        if (end && band.last)
            ok = ok && r == Z_STREAM_END;
    }
    band.deflated.resize(band.deflated.size() - z.avail_out);
    deflateEnd(&z);
    band.ok = ok;
}

} // namespace

QByteArray TbPngWriter::encode(const QImage &image)
{
    const int cores = int(std::thread::hardware_concurrency());
    return encode(image, DefaultLevel, std::clamp(cores, 1, MaxThreads));
}

QByteArray TbPngWriter::encode(const QImage &source, int level, int threads)
{
    if (source.isNull())
        return QByteArray();
    const QImage image =
        source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
            ? source
            : source.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return QByteArray();
    level = std::clamp(level, 1, 9);
    threads = std::clamp(threads, 1, MaxThreads);

    // Twice as many bands as threads, so that a slow band does not leave a core idle.
    const int h = image.height();
    const int bandCount = std::clamp(h / MinBandRows, 1, threads * 2);
    std::vector<Band> bands(static_cast<size_t>(bandCount));
    for (int i = 0; i < bandCount; ++i) {
        Band &b = bands[size_t(i)];
        b.first = int(qint64(h) * i / bandCount);
        b.rows = int(qint64(h) * (i + 1) / bandCount) - b.first;
        b.last = i + 1 == bandCount;
    }
    std::vector<std::thread> workers;
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < bandCount; i = next++)
            deflateBand(image, level, bands[size_t(i)]);
    };
    for (int t = 1; t < std::min(threads, bandCount); ++t)
        workers.emplace_back(work);
    work();
    for (std::thread &t : workers)
        t.join();

    QByteArray out = Signature;
    char header[13];
    qToBigEndian<quint32>(quint32(image.width()), header);
    qToBigEndian<quint32>(quint32(h), header + 4);
    header[8] = 8;  // bits per sample
    header[9] = 2;  // RGB
    header[10] = 0; // deflate
    header[11] = 0; // adaptive filtering (one filter type byte per row)
    header[12] = 0; // not interlaced
    appendChunk(out, "IHDR", header, sizeof header);
    out += TbPngSrgb::chunk();
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        char phys[9];
        qToBigEndian<quint32>(quint32(image.dotsPerMeterX()), phys);
        qToBigEndian<quint32>(quint32(image.dotsPerMeterY()), phys + 4);
        phys[8] = 1; // per metre
        appendChunk(out, "pHYs", phys, sizeof phys);
    }

    // The zlib stream: its header, the bands, and the checksum of all the rows.
    QByteArray stream;
    size_t total = 6;
    for (const Band &b : bands) {
        if (!b.ok)
            return QByteArray();
        total += b.deflated.size();
    }
    stream.reserve(qsizetype(total));
    // 32K window, fastest-level flag, check bits making the header a multiple of 31.
    stream.append(char(0x78));
    stream.append(char(0x01));
    uLong adler = 1;
    for (const Band &b : bands) {
        stream.append(reinterpret_cast<const char *>(b.deflated.data()),
                      qsizetype(b.deflated.size()));
        adler = adler32_combine(adler, b.adler, z_off_t(b.length));
    }
    bands.clear();
    char check[4];
    qToBigEndian<quint32>(quint32(adler), check);
    stream.append(check, 4);

    out.reserve(out.size() + stream.size() + (stream.size() / IdatLimit + 2) * 12);
    for (qsizetype at = 0; at < stream.size(); at += IdatLimit)
        appendChunk(out, "IDAT", stream.constData() + at,
                    std::min<qsizetype>(IdatLimit, stream.size() - at));
    appendChunk(out, "IEND", nullptr, 0);
    return out;
}
