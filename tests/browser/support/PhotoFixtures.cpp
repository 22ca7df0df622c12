#include "PhotoFixtures.h"

#include "JpegBuilder.h"
#include "TiffBuilder.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>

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
                                            bool bigEndian)
{
    TiffBuilder t(bigEndian);
    const int ifd0 = t.addDirectory();
    const int exif = t.addDirectory();
    const int ifd1 = t.addDirectory();
    t.addBytes(ifd0, 271, TiffBuilder::Ascii, QByteArray("Fixture Camera Works\0", 21));
    t.addBytes(ifd0, 272, TiffBuilder::Ascii, QByteArray("Model 12\0", 9));
    t.addNumbers(ifd0, 274, TiffBuilder::Short, {1});
    t.addNumbers(ifd0, 282, TiffBuilder::Rational, {72, 1});
    t.addNumbers(ifd0, 283, TiffBuilder::Rational, {72, 1});
    t.addNumbers(ifd0, 296, TiffBuilder::Short, {2});
    t.addPointer(ifd0, 34665, exif);
    t.chain(ifd0, ifd1);
    t.addBytes(exif, 36867, TiffBuilder::Ascii, QByteArray("2024:05:01 10:00:00\0", 20));
    t.addNumbers(exif, 33434, TiffBuilder::Rational, {1, 125});
    t.addNumbers(exif, 33437, TiffBuilder::Rational, {28, 10});
    t.addNumbers(exif, 34855, TiffBuilder::Short, {200});
    t.addNumbers(ifd1, 259, TiffBuilder::Short, {6});
    t.addThumbnail(ifd1, encode(thumbnail, "JPEG", 85));
    return JpegBuilder::insertAfterSoi(jpeg, {JpegBuilder::exifSegment(t.build())});
}

bool PhotoFixtures::write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
