// The quick PNG reader against Qt's: the same pixels, premultiplied, and the same resolution
// for every file it takes (every row filter, RGB and RGBA, odd sizes, the data split over
// several chunks), and nothing taken that it cannot read as Qt would: other layouts, colour
// information and damaged files are left to Qt's reader, through which the photo reader
// still reads them as before.

#include "TbPhotoReader.h"
#include "TbPngReader.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <zlib.h>

#include <cstdlib>

namespace {

// How a test file is written.
struct Layout
{
    // Chooses colour type 6 with four bytes a pixel, or type 2 with three.
    bool alpha = true;
    // Row filter: 0-4 for all rows, -1 each in turn.
    int filter = -1;
    // Compressed bytes per IDAT chunk; 0 for one chunk.
    int chunkBytes = 0;
    // pHYs: its unit (1 metre, 0 unknown); -1 for none.
    int physUnit = -1;
    // Extra chunk (type and body) before the picture data.
    QByteArray extraType;
    // Written as given, under a correct length and checksum; ignored when extraType is empty.
    QByteArray extraBody;
};

// The length counts the body alone, the checksum covers type and body. Since it is always right
// here, a reader that turns such a file down does so for its contents, unless a test damages the
// bytes afterwards.
QByteArray chunk(const QByteArray &type, const QByteArray &body)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), out.data());
    const QByteArray typed = type + body;
    out += typed;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(
        quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))),
        crc.data());
    return out + crc;
}

QByteArray be32(quint32 v)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(v, out.data());
    return out;
}

// PNG's Paeth predictor: a is the byte to the left, b the one above, c the one above left. It
// returns whichever is nearest to a + b - c. For 10, 20 and 12 that is 18, at distances 8, 2 and
// 6, so the result is 20.
int paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    // Ties go to a, then b, then c. The order belongs to the format: a decoder that broke a tie
    // differently would rebuild other bytes.
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// A PNG of `image` (straight ARGB32) written by hand, so that every filter occurs.
QByteArray writePng(const QImage &image, const Layout &layout)
{
    const int bpp = layout.alpha ? 4 : 3;
    const int w = image.width();
    const int rowBytes = w * bpp;
    QByteArray raw;
    // The row before the first counts as zeros, so the filters that look upwards work on row 0
    // too.
    QByteArray above(rowBytes, '\0');
    for (int y = 0; y < image.height(); ++y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            const uchar px[4] = {uchar(qRed(p)), uchar(qGreen(p)), uchar(qBlue(p)),
                                 uchar(qAlpha(p))};
            // The bytes are in the file's order, red first; with three bytes a pixel the alpha at
            // the end is left out.
            std::memcpy(row.data() + x * bpp, px, size_t(bpp));
        }
        // With -1 the filters take turns by row, so any picture of five rows or more has them all.
        const int filter = layout.filter >= 0 ? layout.filter : y % 5;
        raw += char(filter);
        for (int i = 0; i < rowBytes; ++i) {
            const int v = uchar(row[i]);
            // The same channel one pixel to the left, not the neighbouring byte; zero in the first
            // pixel of a row.
            const int a = i >= bpp ? uchar(row[i - bpp]) : 0;
            const int b = uchar(above[i]);
            const int c = i >= bpp ? uchar(above[i - bpp]) : 0;
            // All five predictions are worked out and the filter number picks one. The average is
            // taken in int, so the sum of two bytes cannot wrap.
            const int predicted[5] = {0, a, b, (a + b) / 2, paeth(a, b, c)};
            // The difference is kept modulo 256: 5 predicted as 10 is stored as 251, and the
            // decoder's 251 + 10 wraps back to 5.
            raw += char(uchar(v - predicted[filter]));
        }
        // Keeps the unfiltered row, because predictions refer to the real bytes a decoder has
        // already restored.
        above = row;
    }
    // Goes in as the room available and comes back as the length used. The array is cut to that
    // length below, or the spare zeros would end up in the picture data.
    uLongf bound = compressBound(uLong(raw.size()));
    QByteArray z(int(bound), '\0');
    compress2(reinterpret_cast<Bytef *>(z.data()), &bound,
              reinterpret_cast<const Bytef *>(raw.constData()), uLong(raw.size()), 6);
    z.truncate(int(bound));

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr = be32(quint32(w)) + be32(quint32(image.height()));
    // Eight bits a channel, then the colour type, then zeros for compression, filter method and no
    // interlacing.
    ihdr += char(8);
    ihdr += char(layout.alpha ? 6 : 2);
    ihdr += QByteArray(3, '\0');
    png += chunk("IHDR", ihdr);
    // The two resolutions differ, so a reader that swaps the axes is caught.
    if (layout.physUnit >= 0)
        png += chunk("pHYs", be32(11811) + be32(5906) + char(layout.physUnit));
    if (!layout.extraType.isEmpty())
        png += chunk(layout.extraType, layout.extraBody);
    // The chunks cut one compressed stream at arbitrary bytes, so a reader has to treat their
    // bodies as continuous. The stream is never empty, which keeps the step above zero.
    const int step = layout.chunkBytes > 0 ? layout.chunkBytes : z.size();
    for (int at = 0; at < z.size(); at += step)
        png += chunk("IDAT", z.mid(at, step));
    png += chunk("IEND", QByteArray());
    return png;
}

// Random colours, with wholly clear, wholly opaque and half see-through pixels.
QImage picture(int w, int h, bool alpha)
{
    // Seeded from the size, so a failing row gives the same picture when it is run again.
    QRandomGenerator rng(quint32(w * 7919 + h));
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int pick = int(rng.bounded(4));
            // With alpha, about a quarter of the pixels are opaque, a quarter clear and the rest
            // anything. Clear pixels keep random colours, which premultiplying must turn to zero.
            const int a = !alpha || pick == 0 ? 255 : pick == 1 ? 0 : int(rng.bounded(256));
            image.setPixel(
                x, y,
                qRgba(int(rng.bounded(256)), int(rng.bounded(256)), int(rng.bounded(256)), a));
        }
    return image;
}

// The yardstick for the quick reader, in the same premultiplied format. Null when Qt refuses the
// file.
QImage byQt(const QByteArray &png)
{
    QImage image = QImage::fromData(png, "PNG");
    if (!image.isNull())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace

// Two groups of tests. Files the quick reader takes are compared with Qt's decoding of the same
// bytes; for files it leaves, it must return a null image and the photo reader must then agree
// with Qt. Most files come from writePng, which gives control over filters and chunks that Qt's
// writer does not offer.
class TestPngReader : public QObject
{
    Q_OBJECT

private slots:
    void sameAsQt_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("chunkBytes");
        QTest::addColumn<int>("physUnit");
        QTest::addRow("rgba, every filter in turn") << QSize(37, 23) << 1 << -1 << 0 << -1;
        QTest::addRow("rgb, every filter in turn") << QSize(37, 23) << 0 << -1 << 0 << -1;
        for (int f = 0; f <= 4; ++f) {
            QTest::addRow("rgba, filter %d throughout", f) << QSize(61, 9) << 1 << f << 0 << -1;
            QTest::addRow("rgb, filter %d throughout", f) << QSize(61, 9) << 0 << f << 0 << -1;
        }
        // Filter 4 with no neighbour at all: left, above and above left are all zero.
        QTest::addRow("one pixel") << QSize(1, 1) << 1 << 4 << 0 << -1;
        QTest::addRow("one column") << QSize(1, 40) << 1 << -1 << 0 << -1;
        // The 50 rows make 10050 bytes before compression, and random colours shrink little, so 97
        // bytes a chunk gives many chunks.
        QTest::addRow("data over many chunks") << QSize(50, 50) << 1 << -1 << 97 << -1;
        QTest::addRow("resolution in metres") << QSize(20, 10) << 1 << -1 << 0 << 1;
        // Without a unit the numbers give only the pixel's proportions; the reader must report
        // whatever Qt makes of them.
        QTest::addRow("resolution of no unit") << QSize(20, 10) << 1 << -1 << 0 << 0;
    }

    void sameAsQt()
    {
        QFETCH(QSize, size);
        QFETCH(int, alpha);
        QFETCH(int, filter);
        QFETCH(int, chunkBytes);
        QFETCH(int, physUnit);
        Layout layout;
        layout.alpha = alpha != 0;
        layout.filter = filter;
        layout.chunkBytes = chunkBytes;
        layout.physUnit = physUnit;
        const QByteArray png = writePng(picture(size.width(), size.height(), alpha), layout);
        const QImage expected = byQt(png);
        QVERIFY(!expected.isNull());
        const QImage quick = TbPngReader::read(png);
        QVERIFY(!quick.isNull());
        QCOMPARE(quick.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(quick.size(), expected.size());
        // Compared byte for byte, so premultiplying has to round exactly as Qt does. Going row by
        // row names the first row that differs.
        for (int y = 0; y < size.height(); ++y)
            QVERIFY2(std::memcmp(quick.constScanLine(y), expected.constScanLine(y),
                                 size_t(size.width()) * 4) == 0,
                     qPrintable(QStringLiteral("row %1").arg(y)));
        QCOMPARE(quick.dotsPerMeterX(), expected.dotsPerMeterX());
        QCOMPARE(quick.dotsPerMeterY(), expected.dotsPerMeterY());
        QCOMPARE(quick.colorSpace(), expected.colorSpace());
    }

    // A file Qt writes (its own filter choices and chunks).
    void savedByQt()
    {
        const QImage image = picture(113, 71, true);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "PNG"));
        const QImage quick = TbPngReader::read(png);
        QVERIFY(!quick.isNull());
        QCOMPARE(quick, byQt(png));
    }

    // Left to Qt: what it reads otherwise, and what may be damaged. The photo reader still
    // reads each file as Qt's reader does.
    void leftToQt_data()
    {
        QTest::addColumn<QByteArray>("png");
        Layout plain;
        const QImage image = picture(30, 20, true);
        const QByteArray good = writePng(image, plain);
        // The same picture as `good` with one chunk more, so that chunk alone is what makes the
        // quick reader step aside.
        const auto with = [&](const char *type, const QByteArray &body) {
            Layout l;
            l.extraType = type;
            l.extraBody = body;
            return writePng(image, l);
        };
        QTest::addRow("gamma") << with("gAMA", be32(45455));
        QTest::addRow("colour profile named sRGB") << with("sRGB", QByteArray(1, '\0'));
        // The length of 11 keeps the zero that separates keyword and text.
        QTest::addRow("text") << with("tEXt", QByteArray("Title\0Frame", 11));
        // PNG does not allow this chunk beside a full alpha channel, which this picture has.
        QTest::addRow("transparency chunk") << with("tRNS", QByteArray(6, '\0'));

        QByteArray crc = good;
        // The last 12 bytes are the end chunk and the 4 before them the data's checksum, so 20
        // from the end is inside the compressed data, in zlib's own closing checksum. Both checks
        // fail.
        crc[crc.size() - 20] = char(crc[crc.size() - 20] ^ 0x55);
        QTest::addRow("damaged data, checksum wrong") << crc;
        QTest::addRow("cut short") << good.left(good.size() / 2);
        // The end chunk is exactly 12 bytes: length, type and checksum, with no body.
        QTest::addRow("no end chunk") << good.left(good.size() - 12);

        // A filter number beyond the five, the chunk's checksum made right.
        QByteArray raw(1 + 30 * 4, '\0');
        // Each row is its filter byte and 30 pixels of zeros. Everything around the filter number
        // is valid, so only a check of that number can turn the file down.
        raw[0] = char(7);
        QByteArray rows;
        for (int y = 0; y < 20; ++y)
            rows += raw;
        uLongf bound = compressBound(uLong(rows.size()));
        QByteArray z(int(bound), '\0');
        compress2(reinterpret_cast<Bytef *>(z.data()), &bound,
                  reinterpret_cast<const Bytef *>(rows.constData()), uLong(rows.size()), 6);
        z.truncate(int(bound));
        QByteArray ihdr = be32(30) + be32(20);
        ihdr += char(8);
        ihdr += char(6);
        ihdr += QByteArray(3, '\0');
        QTest::addRow("unknown row filter") << QByteArray("\x89PNG\r\n\x1a\n", 8) +
                                                   chunk("IHDR", ihdr) + chunk("IDAT", z) +
                                                   chunk("IEND", QByteArray());

        // Other layouts Qt writes.
        const auto saved = [](const QImage &img) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            img.save(&buffer, "PNG");
            return bytes;
        };
        // The same picture in layouts other than 8-bit RGB or RGBA, the two that writePng makes.
        QTest::addRow("grey") << saved(image.convertToFormat(QImage::Format_Grayscale8));
        QTest::addRow("palette") << saved(image.convertToFormat(QImage::Format_Indexed8));
        QTest::addRow("16 bits a channel") << saved(image.convertToFormat(QImage::Format_RGBA64));
    }

    void leftToQt()
    {
        QFETCH(QByteArray, png);
        // A null image is how the quick reader says it leaves a file to Qt.
        QVERIFY(TbPngReader::read(png).isNull());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("left.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(png);
        file.close();
        const TbPhoto photo = TbPhotoReader::read(path);
        QImage expected = QImage::fromData(png, "PNG");
        // Whether Qt reads a damaged file is not written into the rows; the photo reader only has
        // to come to the same answer.
        QCOMPARE(photo.outcome == TbPhoto::Decoded, !expected.isNull());
        if (expected.isNull())
            return;
        // Qt's reader may deliver grey, palette or 16-bit pixels, so both sides are brought to one
        // format first.
        QImage got = photo.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        expected.convertTo(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(got.size(), expected.size());
        QCOMPARE(got, expected);
    }

    // Through the photo reader, a template-like file comes out as Qt's reader gives it.
    void throughThePhotoReader()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("frame.png"));
        QImage frame(400, 300, QImage::Format_ARGB32);
        frame.fill(QColor(200, 40, 90));
        // An opening with soft see-through: alpha is 0 at the middle (200, 150) and grows to 170
        // at the corner (100, 80), inside an opaque frame.
        for (int y = 80; y < 220; ++y)
            for (int x = 100; x < 300; ++x)
                frame.setPixel(x, y, qRgba(200, 40, 90, std::abs(x - 200) + std::abs(y - 150)));
        QVERIFY(frame.save(path, "PNG"));
        const TbPhoto photo = TbPhotoReader::read(path);
        QCOMPARE(photo.outcome, TbPhoto::Decoded);
        QCOMPARE(photo.image.format(), QImage::Format_ARGB32_Premultiplied);
        // Loaded by Qt from the same file, so both sides start from identical bytes.
        QImage expected(path);
        expected.convertTo(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(photo.image, expected);
        QCOMPARE(photo.size, QSize(400, 300));
        QCOMPARE(photo.image.dotsPerMeterX(), expected.dotsPerMeterX());
    }
};

// Images alone need no window system, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestPngReader)
#include "tst_pngreader.moc"
