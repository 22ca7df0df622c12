#include "TbPngWriter.h"

#include "TbPngSrgb.h"

#include <QImage>
#include <QSize>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <future>
#include <system_error>
#include <thread>
#include <vector>

namespace {

const QByteArray Signature("\x89PNG\r\n\x1A\n", 8);
// On an A3+ photo page at 300 ppi, level 1 with the Up filter deflates on two cores in a tenth
// of the time of the toolkit's writer (every filter tried on every row), for a file 1.4 times
// as large; level 4 makes it 1.15 times as large but costs 5 % more of the whole export, whose
// speed is what matters here.
constexpr int DefaultLevel = 1;
constexpr int MaxThreads = 8;
// Rows per band of a picture encoded whole: enough that the flush between bands costs
// nothing measurable.
constexpr int MinBandRows = 64;
constexpr unsigned char FilterUp = 2;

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
    std::vector<unsigned char> deflated;
    uLong adler = 1;
    uLong length = 0;
    bool ok = false;
};

// `above` is the row over the first one (null for the page's first row).
void filterRow(const QRgb *line, const QRgb *above, int w, unsigned char *out)
{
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

Band deflateBand(const QImage &rows, const std::vector<QRgb> &above, bool last, int level)
{
    Band band;
    z_stream z{};
    // Raw deflate: the zlib header and checksum are written once for the whole stream.
    if (deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return band;
    const int w = rows.width();
    const size_t rowBytes = size_t(w) * 3 + 1;
    std::vector<unsigned char> row(rowBytes);
    band.deflated.resize(deflateBound(&z, uLong(rowBytes * size_t(rows.height()))) + 64);
    z.next_out = band.deflated.data();
    z.avail_out = uInt(band.deflated.size());
    bool ok = true;
    for (int y = 0; y < rows.height() && ok; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rows.constScanLine(y));
        const QRgb *over = y > 0 ? reinterpret_cast<const QRgb *>(rows.constScanLine(y - 1))
                                 : (above.empty() ? nullptr : above.data());
        filterRow(line, over, w, row.data());
        band.adler = adler32(band.adler, row.data(), uInt(rowBytes));
        band.length += uLong(rowBytes);
        z.next_in = row.data();
        z.avail_in = uInt(rowBytes);
        const bool end = y + 1 == rows.height();
        const int flush = end ? (last ? Z_FINISH : Z_SYNC_FLUSH) : Z_NO_FLUSH;
        const int r = deflate(&z, flush);
        ok = (r == Z_OK || r == Z_STREAM_END || r == Z_BUF_ERROR) && z.avail_in == 0;
        if (end && last)
            ok = ok && r == Z_STREAM_END;
    }
    band.deflated.resize(band.deflated.size() - z.avail_out);
    deflateEnd(&z);
    band.ok = ok;
    return band;
}

int defaultThreads()
{
    return std::clamp(int(std::thread::hardware_concurrency()), 1, MaxThreads);
}

} // namespace

struct TbPngWriter::Private
{
    int width = 0;
    int height = 0;
    int level = DefaultLevel;
    int threads = 1;
    int rowsAdded = 0;
    bool ok = true;
    bool started = false;
    uLong adler = 1;
    std::vector<QRgb> lastRow;
    std::deque<std::future<Band>> pending;
    QByteArray out;

    // The oldest band in work, waited for and written as the next IDAT chunk.
    void writeOldest()
    {
        Band band = pending.front().get();
        pending.pop_front();
        if (!ok || !band.ok) {
            ok = false;
            return;
        }
        QByteArray data;
        data.reserve(qsizetype(band.deflated.size()) + 6);
        if (!started) {
            // 32K window, fastest-level flag, check bits making the header a multiple of 31.
            data.append(char(0x78));
            data.append(char(0x01));
            started = true;
        }
        data.append(reinterpret_cast<const char *>(band.deflated.data()),
                    qsizetype(band.deflated.size()));
        adler = adler32_combine(adler, band.adler, z_off_t(band.length));
        if (pending.empty() && rowsAdded == height) {
            char check[4];
            qToBigEndian<quint32>(quint32(adler), check);
            data.append(check, 4);
        }
        appendChunk(out, "IDAT", data.constData(), data.size());
    }
};

TbPngWriter::TbPngWriter(const QSize &size, int dotsPerMetreX, int dotsPerMetreY, int level,
                         int threads)
    : d(std::make_unique<Private>())
{
    d->width = size.width();
    d->height = size.height();
    d->level = level > 0 ? std::clamp(level, 1, 9) : DefaultLevel;
    d->threads = threads > 0 ? std::clamp(threads, 1, MaxThreads) : defaultThreads();
    d->ok = d->width > 0 && d->height > 0;
    if (!d->ok)
        return;
    d->out = Signature;
    char header[13];
    qToBigEndian<quint32>(quint32(d->width), header);
    qToBigEndian<quint32>(quint32(d->height), header + 4);
    header[8] = 8;  // bits per sample
    header[9] = 2;  // RGB
    header[10] = 0; // deflate
    header[11] = 0; // adaptive filtering (one filter type byte per row)
    header[12] = 0; // not interlaced
    appendChunk(d->out, "IHDR", header, sizeof header);
    d->out += TbPngSrgb::chunk();
    if (dotsPerMetreX > 0 && dotsPerMetreY > 0) {
        char phys[9];
        qToBigEndian<quint32>(quint32(dotsPerMetreX), phys);
        qToBigEndian<quint32>(quint32(dotsPerMetreY), phys + 4);
        phys[8] = 1; // per metre
        appendChunk(d->out, "pHYs", phys, sizeof phys);
    }
}

TbPngWriter::~TbPngWriter()
{
    // Bands still in work are waited for: they read pictures the caller may free.
    for (auto &band : d->pending)
        band.wait();
}

bool TbPngWriter::add(const QImage &source)
{
    if (!d->ok || source.isNull() || source.width() != d->width ||
        source.height() > d->height - d->rowsAdded)
        return d->ok = false;
    const QImage rows =
        source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
            ? source
            : source.convertToFormat(QImage::Format_RGB32);
    if (rows.isNull())
        return d->ok = false;
    while (int(d->pending.size()) >= d->threads) {
        d->writeOldest();
        if (!d->ok)
            return false;
    }
    std::vector<QRgb> above = std::move(d->lastRow);
    const auto *last = reinterpret_cast<const QRgb *>(rows.constScanLine(rows.height() - 1));
    d->lastRow.assign(last, last + d->width);
    d->rowsAdded += rows.height();
    const bool end = d->rowsAdded == d->height;
    const int level = d->level;
    auto task = [rows, above = std::move(above), end, level] {
        return deflateBand(rows, above, end, level);
    };
    try {
        d->pending.push_back(std::async(std::launch::async, task));
    } catch (const std::system_error &) {
        // No thread to be had: the band is deflated here.
        std::promise<Band> done;
        done.set_value(task());
        d->pending.push_back(done.get_future());
    }
    return true;
}

QByteArray TbPngWriter::finish()
{
    while (!d->pending.empty())
        d->writeOldest();
    if (!d->ok || d->rowsAdded != d->height)
        return QByteArray();
    appendChunk(d->out, "IEND", nullptr, 0);
    d->ok = false;
    return std::move(d->out);
}

QByteArray TbPngWriter::encode(const QImage &image)
{
    return encode(image, DefaultLevel, defaultThreads());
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
    threads = std::clamp(threads, 1, MaxThreads);
    TbPngWriter writer(image.size(), image.dotsPerMeterX(), image.dotsPerMeterY(), level, threads);
    // Twice as many bands as threads, so that a slow band does not leave a core idle. Each
    // band is a view of the picture's rows, not a copy.
    const int h = image.height();
    const int bandCount = std::clamp(h / MinBandRows, 1, threads * 2);
    for (int i = 0; i < bandCount; ++i) {
        const int first = int(qint64(h) * i / bandCount);
        const int rows = int(qint64(h) * (i + 1) / bandCount) - first;
        const QImage view(image.constScanLine(first), image.width(), rows, image.bytesPerLine(),
                          image.format());
        if (!writer.add(view))
            return QByteArray();
    }
    return writer.finish();
}
