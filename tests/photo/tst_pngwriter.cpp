// The page's PNG writer: whatever the picture's size, the number of bands and the level,
// the file decodes to exactly the picture's pixels, its zlib stream is whole (the bands'
// checksums joined right), and it says sRGB and its resolution.

#include "TbPngSrgb.h"
#include "TbPngWriter.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

#include <zlib.h>

namespace {

enum Content { Noise, Gradient, Flat };

// Draws in ARGB32 so that a line can be written as an array of QRgb, and converts at the end. What
// the tests compare against is therefore the converted picture, not the one drawn here.
QImage picture(const QSize &size, Content content, QImage::Format format)
{
    QImage img(size, QImage::Format_ARGB32);
    // The seed depends on the size alone, so a given size gets the same noise in every run: 333 x
    // 517 is seeded with 333 * 7919 + 517 = 2637544.
    QRandomGenerator random(size.width() * 7919 + size.height());
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            switch (content) {
            case Noise:
                // The top byte is forced to 255 because the decoded file must have no alpha
                // channel; a random alpha would also be lost when checkDecodes turns the source
                // into RGB32.
                line[x] = random.generate() | 0xff000000u;
                break;
            case Gradient:
                // Red and green stop just short of 255 (at width 640 the last column gives 639 *
                // 255 / 640 = 254), while blue wraps to 0 after 255.
                line[x] = qRgb(x * 255 / size.width(), y * 255 / size.height(), (x + y) & 255);
                break;
            case Flat:
                line[x] = qRgb(250, 20, 128);
                break;
            }
        }
    }
    return img.convertToFormat(format);
}

struct Chunk
{
    QByteArray type;
    QByteArray data;
};

// The file's chunks in order, each with its CRC checked; empty when one is wrong.
QList<Chunk> chunksOf(const QByteArray &png)
{
    QList<Chunk> chunks;
    if (!png.startsWith("\x89PNG\r\n\x1A\n"))
        return {};
    // Twelve bytes is the smallest chunk: four each for length, type and CRC, with no data between
    // them.
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const qsizetype length = qFromBigEndian<quint32>(png.constData() + at);
        if (at + 12 + length > png.size())
            return {};
        // The CRC covers the type and the data but not the length field, so it starts 4 bytes in
        // and runs for length + 4 bytes. For an IEND chunk without data that is just the four
        // letters of its type.
        const uLong crc =
            crc32(0, reinterpret_cast<const Bytef *>(png.constData() + at + 4), uInt(length + 4));
        if (qFromBigEndian<quint32>(png.constData() + at + 8 + length) != quint32(crc))
            return {};
        chunks.append({png.mid(at + 4, 4), png.mid(at + 8, length)});
        at += 12 + length;
    }
    return chunks;
}

// The whole zlib stream, its checksum included, inflates to one filtered row per line, and
// the file decodes to exactly the source's pixels.
void checkDecodes(const QByteArray &png, const QImage &source)
{
    QVERIFY(!png.isEmpty());
    const QSize size = source.size();

    QByteArray stream;
    // PNG lets one zlib stream be cut across IDAT chunks at any byte, so the pieces are joined
    // before inflating. A bad CRC makes chunksOf return nothing, which then fails as an empty
    // stream.
    for (const Chunk &c : chunksOf(png))
        if (c.type == "IDAT")
            stream += c.data;
    QVERIFY(!stream.isEmpty());
    // Three colour bytes for each pixel, plus the filter byte that starts every PNG row: a picture
    // 1 pixel wide and 700 high inflates to 700 * 4 = 2800 bytes.
    const qsizetype rowBytes = qsizetype(size.width()) * 3 + 1;
    // The spare byte exposes a stream that is too long: one byte extra fails the length comparison
    // below, and more than one makes uncompress report a full buffer.
    QByteArray rows(rowBytes * size.height() + 1, '\0');
    uLongf rowsLength = uLongf(rows.size());
    QCOMPARE(uncompress(reinterpret_cast<Bytef *>(rows.data()), &rowsLength,
                        reinterpret_cast<const Bytef *>(stream.constData()), uLong(stream.size())),
             Z_OK);
    QCOMPARE(qsizetype(rowsLength), rowBytes * size.height());

    QImage decoded;
    QVERIFY(decoded.loadFromData(png, "PNG"));
    QCOMPARE(decoded.size(), size);
    QVERIFY(!decoded.hasAlphaChannel());
    // Both sides become RGB32, whose fourth byte is 255 after conversion, so memcmp can compare
    // whole 4-byte pixels whatever format the source or the decoder used.
    const QImage expected = source.convertToFormat(QImage::Format_RGB32);
    const QImage got = decoded.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        QVERIFY2(std::memcmp(got.constScanLine(y), expected.constScanLine(y),
                             size_t(size.width()) * 4) == 0,
                 qPrintable(QStringLiteral("row %1 differs").arg(y)));
}

} // namespace

class tst_PngWriter : public QObject
{
    Q_OBJECT

private slots:
    void decodesToThePicture_data();
    void decodesToThePicture();
    void addedInBands_data();
    void addedInBands();
    void bandsThatDoNotFit();
    void chunks();
    void nullPictureGivesNothing();
};

void tst_PngWriter::decodesToThePicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("content");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("format");

    const int rgb = QImage::Format_RGB32;
    QTest::newRow("one pixel") << QSize(1, 1) << int(Noise) << 1 << 2 << rgb;
    QTest::newRow("one row") << QSize(301, 1) << int(Gradient) << 1 << 2 << rgb;
    QTest::newRow("one column, many bands") << QSize(1, 700) << int(Noise) << 1 << 4 << rgb;
    QTest::newRow("noise, one band at a time") << QSize(333, 517) << int(Noise) << 1 << 1 << rgb;
    QTest::newRow("noise, bands on 2 threads") << QSize(333, 517) << int(Noise) << 1 << 2 << rgb;
    QTest::newRow("noise, more threads than bands")
        << QSize(97, 130) << int(Noise) << 1 << 8 << rgb;
    QTest::newRow("gradient, level 9") << QSize(640, 480) << int(Gradient) << 9 << 2 << rgb;
    QTest::newRow("flat page") << QSize(1000, 1300) << int(Flat) << 1 << 2 << rgb;
    QTest::newRow("opaque ARGB32")
        << QSize(120, 250) << int(Noise) << 2 << 2 << int(QImage::Format_ARGB32);
    // At 3 bytes a pixel, 121 pixels take 363 bytes, which QImage pads to 364, so these source
    // lines are neither 32 bits a pixel nor tightly packed.
    QTest::newRow("RGB888 is turned to 32 bits")
        << QSize(121, 249) << int(Gradient) << 1 << 2 << int(QImage::Format_RGB888);
}

void tst_PngWriter::decodesToThePicture()
{
    QFETCH(QSize, size);
    QFETCH(int, content);
    QFETCH(int, level);
    QFETCH(int, threads);
    QFETCH(int, format);
    const QImage source = picture(size, Content(content), QImage::Format(format));
    // The check stays the last statement: a QVERIFY that fails inside checkDecodes returns from
    // that helper only, and code after the call would still run.
    checkDecodes(TbPngWriter::encode(source, level, threads), source);
}

void tst_PngWriter::addedInBands_data()
{
    QTest::addColumn<QList<int>>("bands");
    QTest::addColumn<int>("threads");
    QTest::newRow("one band") << QList<int>{517} << 2;
    // The parentheses matter: this is a list of forty ones, whereas braces would make two bands of
    // 40 and 1 rows.
    QTest::newRow("rows one by one") << QList<int>(40, 1) << 2;
    QTest::newRow("uneven bands, one thread") << QList<int>{1, 300, 16, 200} << 1;
    QTest::newRow("uneven bands, 3 threads") << QList<int>{256, 256, 5} << 3;
}

// A page added band by band as it is composed gives the file of the whole page.
void tst_PngWriter::addedInBands()
{
    QFETCH(QList<int>, bands);
    QFETCH(int, threads);
    int height = 0;
    for (int rows : bands)
        height += rows;
    // The page is exactly as high as its bands together, for example 256 + 256 + 5 = 517, because
    // the writer gives no file when rows are missing.
    const QImage page = picture(QSize(333, height), Noise, QImage::Format_RGB32);
    TbPngWriter writer(page.size(), 11811, 11811, 1, threads);
    int y = 0;
    // Starts null, with height 0, so the first band is always copied. Only repeated heights reach
    // the painting branch: 39 times for the forty single rows, once for 256, 256, 5, and not at
    // all for the other two cases.
    QImage band;
    for (int rows : bands) {
        // A band as high as the last one is painted over while the writer may still be
        // reading the last: that must not reach the file.
        if (band.height() == rows) {
            // The painter lives only in this block, so it has finished with the band before the
            // band is handed to the writer.
            QPainter p(&band);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, page, 0, y, page.width(), rows);
        } else {
            band = page.copy(0, y, page.width(), rows);
        }
        QVERIFY(writer.add(band));
        y += rows;
    }
    checkDecodes(writer.finish(), page);
}

void tst_PngWriter::bandsThatDoNotFit()
{
    const QImage rows = picture(QSize(50, 10), Gradient, QImage::Format_RGB32);
    {
        // The first 10 rows fit in 15, but a second 10 would make 20. After that refusal finish()
        // must give nothing either.
        TbPngWriter writer(QSize(50, 15), 0, 0);
        QVERIFY(writer.add(rows));
        // More rows than the page has.
        QVERIFY(!writer.add(rows));
        QVERIFY(writer.finish().isEmpty());
    }
    {
        // Here the height would fit and only the width is wrong, 50 against 60; a band must be as
        // wide as the page.
        TbPngWriter writer(QSize(60, 15), 0, 0);
        QVERIFY(!writer.add(rows));
    }
    {
        TbPngWriter writer(QSize(50, 15), 0, 0);
        QVERIFY(writer.add(rows));
        // Rows missing at the end.
        QVERIFY(writer.finish().isEmpty());
    }
}

void tst_PngWriter::chunks()
{
    QImage page = picture(QSize(200, 300), Gradient, QImage::Format_RGB32);
    // 300 dots per inch, as 300 / 0.0254 is about 11811 per metre.
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    const QByteArray png = TbPngWriter::encode(page);
    const QList<Chunk> chunks = chunksOf(png);
    // Also guards first() and last() below, which must not be called on the empty list that
    // chunksOf returns for a damaged file.
    QVERIFY(chunks.size() >= 5);
    QCOMPARE(chunks.first().type, QByteArray("IHDR"));
    QCOMPARE(chunks.last().type, QByteArray("IEND"));
    QVERIFY(TbPngSrgb::isMarked(png));
    const auto phys =
        std::find_if(chunks.begin(), chunks.end(), [](const Chunk &c) { return c.type == "pHYs"; });
    QVERIFY(phys != chunks.end());
    // A pHYs chunk holds two big-endian 32-bit densities, x then y, and a unit byte at offset 8,
    // where 1 means per metre.
    QCOMPARE(phys->data.size(), 9);
    QCOMPARE(qFromBigEndian<quint32>(phys->data.constData()), 11811u);
    QCOMPARE(qFromBigEndian<quint32>(phys->data.constData() + 4), 11811u);
    QCOMPARE(int(phys->data.at(8)), 1);
    const QImage decoded = QImage::fromData(png, "PNG");
    QCOMPARE(decoded.dotsPerMeterX(), 11811);
    QCOMPARE(decoded.dotsPerMeterY(), 11811);
}

void tst_PngWriter::nullPictureGivesNothing()
{
    QVERIFY(TbPngWriter::encode(QImage()).isEmpty());
}

// No QGuiApplication is needed, since the tests only handle QImage and paint images onto it, never
// text or windows.
QTEST_GUILESS_MAIN(tst_PngWriter)
#include "tst_pngwriter.moc"
