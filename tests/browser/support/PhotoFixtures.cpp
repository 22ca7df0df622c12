#include "PhotoFixtures.h"

#include "JpegBuilder.h"
#include "TiffBuilder.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>

namespace {

// Writes a deflate stream bit by bit, least significant bit first.
class BitWriter
{
public:
    void put(quint32 bits, int count)
    {
        for (int i = 0; i < count; ++i)
            putBit((bits >> i) & 1u);
    }
    // A Huffman code goes out most significant bit first.
    void putCode(quint32 code, int length)
    {
        for (int i = length - 1; i >= 0; --i)
            putBit((code >> i) & 1u);
    }
    QByteArray finish()
    {
        if (used)
            out.append(char(pending));
        return out;
    }

private:
    void putBit(quint32 bit)
    {
        pending |= bit << used;
        if (++used == 8) {
            out.append(char(pending));
            pending = 0;
            used = 0;
        }
    }

    QByteArray out;
    quint32 pending = 0;
    int used = 0;
};

// A zlib stream of n zero bytes: one literal, then copies of 258 bytes at distance 1, in
// one block with the fixed Huffman codes.
QByteArray zlibZeros(qint64 n)
{
    BitWriter bits;
    bits.put(1, 1); // last block
    bits.put(1, 2); // fixed codes
    const auto literalZero = [&] { bits.putCode(0x30, 8); };
    literalZero();
    qint64 left = n - 1;
    while (left >= 258 + 3 || left == 258) {
        bits.putCode(0xC5, 8); // length 258
        bits.putCode(0, 5);    // distance 1
        left -= 258;
    }
    while (left-- > 0)
        literalZero();
    bits.putCode(0, 7); // end of block
    QByteArray out("\x78\x01", 2);
    out += bits.finish();
    const quint32 adler = (quint32(n % 65521) << 16) | 1u;
    char tail[4];
    qToBigEndian(adler, tail);
    return out + QByteArray(tail, 4);
}

quint32 crc32(const QByteArray &bytes)
{
    quint32 c = 0xFFFFFFFFu;
    for (char byte : bytes) {
        c ^= uchar(byte);
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

QByteArray bigEndian32(quint32 v)
{
    char out[4];
    qToBigEndian(v, out);
    return QByteArray(out, 4);
}

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian32(quint32(data.size())) + typed + bigEndian32(crc32(typed));
}

} // namespace

QImage PhotoFixtures::filled(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage PhotoFixtures::photoLike(const QSize &size, quint32 seed)
{
    QRandomGenerator random(seed);
    // A coarse random field blown up smoothly gives sky-like gradients.
    QImage coarse(12, 9, QImage::Format_RGB32);
    for (int y = 0; y < coarse.height(); ++y) {
        for (int x = 0; x < coarse.width(); ++x) {
            coarse.setPixel(
                x, y,
                qRgb(random.bounded(40, 230), random.bounded(40, 230), random.bounded(40, 230)));
        }
    }
    QImage image = coarse.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int unit = qMax(1, size.width() / 40);
    for (int i = 0; i < 40; ++i) {
        const QColor colour(random.bounded(256), random.bounded(256), random.bounded(256),
                            random.bounded(90, 230));
        painter.setPen(QPen(colour.darker(150), random.bounded(1, 4) * unit / 4 + 1));
        painter.setBrush(colour);
        const QRect r(random.bounded(size.width()), random.bounded(size.height()),
                      random.bounded(unit, 12 * unit), random.bounded(unit, 12 * unit));
        if (i % 3)
            painter.drawEllipse(r.translated(-r.width() / 2, -r.height() / 2));
        else
            painter.drawRect(r.translated(-r.width() / 2, -r.height() / 2));
    }
    painter.end();

    // Sensor noise: what makes a photo's JPEG large and its entropy decoding slow.
    quint32 state = seed * 2654435761u + 1;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            const int n = int((state >> 24) & 31) - 16;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255),
                           qBound(0, qBlue(p) + n, 255));
        }
    }
    return image;
}

QByteArray PhotoFixtures::encode(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

QByteArray PhotoFixtures::withExifThumbnail(const QByteArray &jpeg, const QImage &thumbnail,
                                            bool bigEndian, int orientation)
{
    TiffBuilder t(bigEndian);
    const int ifd0 = t.addDirectory();
    const int exif = t.addDirectory();
    t.addBytes(ifd0, 271, TiffBuilder::Ascii, QByteArray("Fixture Camera Works\0", 21));
    t.addBytes(ifd0, 272, TiffBuilder::Ascii, QByteArray("Model 12\0", 9));
    t.addNumbers(ifd0, 274, TiffBuilder::Short, {quint32(orientation)});
    t.addNumbers(ifd0, 282, TiffBuilder::Rational, {72, 1});
    t.addNumbers(ifd0, 283, TiffBuilder::Rational, {72, 1});
    t.addNumbers(ifd0, 296, TiffBuilder::Short, {2});
    t.addPointer(ifd0, 34665, exif);
    t.addBytes(exif, 36867, TiffBuilder::Ascii, QByteArray("2024:05:01 10:00:00\0", 20));
    t.addNumbers(exif, 33434, TiffBuilder::Rational, {1, 125});
    t.addNumbers(exif, 33437, TiffBuilder::Rational, {28, 10});
    t.addNumbers(exif, 34855, TiffBuilder::Short, {200});
    if (!thumbnail.isNull()) {
        const int ifd1 = t.addDirectory();
        t.chain(ifd0, ifd1);
        t.addNumbers(ifd1, 259, TiffBuilder::Short, {6});
        t.addThumbnail(ifd1, encode(thumbnail, "JPEG", 85));
    }
    return JpegBuilder::insertAfterSoi(jpeg, {JpegBuilder::exifSegment(t.build())});
}

QImage PhotoFixtures::storedAs(const QImage &upright, int orientation)
{
    const QImage u = upright.convertToFormat(QImage::Format_RGB32);
    const int w = u.width();
    const int h = u.height();
    const bool sideways = orientation >= 5 && orientation <= 8;
    QImage stored(sideways ? QSize(h, w) : QSize(w, h), QImage::Format_RGB32);
    for (int y = 0; y < stored.height(); ++y) {
        for (int x = 0; x < stored.width(); ++x) {
            // The scene's pixel that the stored pixel (x, y) holds.
            QPoint from(x, y);
            switch (orientation) {
            case 2: // first row at the top, first column on the right
                from = QPoint(w - 1 - x, y);
                break;
            case 3: // first row at the bottom, first column on the right
                from = QPoint(w - 1 - x, h - 1 - y);
                break;
            case 4: // first row at the bottom, first column on the left
                from = QPoint(x, h - 1 - y);
                break;
            case 5: // first row on the left, first column at the top
                from = QPoint(y, x);
                break;
            case 6: // first row on the right, first column at the top
                from = QPoint(w - 1 - y, x);
                break;
            case 7: // first row on the right, first column at the bottom
                from = QPoint(w - 1 - y, h - 1 - x);
                break;
            case 8: // first row on the left, first column at the bottom
                from = QPoint(y, h - 1 - x);
                break;
            default:
                break;
            }
            stored.setPixel(x, y, u.pixel(from));
        }
    }
    return stored;
}

QList<QColor> PhotoFixtures::quarterColours()
{
    return {QColor(220, 30, 30), QColor(30, 200, 40), QColor(30, 60, 220), QColor(240, 220, 40)};
}

QImage PhotoFixtures::quarters(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    const QList<QColor> colours = quarterColours();
    const int halfW = size.width() / 2;
    const int halfH = size.height() / 2;
    QPainter p(&image);
    p.fillRect(0, 0, halfW, halfH, colours.at(0));
    p.fillRect(halfW, 0, size.width() - halfW, halfH, colours.at(1));
    p.fillRect(0, halfH, halfW, size.height() - halfH, colours.at(2));
    p.fillRect(halfW, halfH, size.width() - halfW, size.height() - halfH, colours.at(3));
    return image;
}

QByteArray PhotoFixtures::blackPng(const QSize &size, bool colour)
{
    // Every row is a filter byte of 0 and zero samples: the image data is all zeros.
    const int channels = colour ? 3 : 1;
    const qint64 rawSize = qint64(size.height()) * (qint64(size.width()) * channels + 1);
    QByteArray header = bigEndian32(quint32(size.width())) + bigEndian32(quint32(size.height()));
    header += char(8);              // bits per sample
    header += char(colour ? 2 : 0); // RGB or grey
    header += QByteArray(3, '\0');  // deflate, adaptive filtering, no interlace
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", zlibZeros(rawSize)) + pngChunk("IEND", QByteArray());
}

bool PhotoFixtures::write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
