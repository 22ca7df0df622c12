/*
 * Builds a complete icon file in memory and then puts it on disk in one step. Each picture is
 * checked and encoded first, as a bitmap or a PNG, because the directory at the front of the file
 * must state the size and offset of every encoded block. The blocks then follow in the order of
 * the directory. Any failure leaves its reason in error and returns false.
 */
#include "IcoWriter.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace {

QByteArray bitmapEntry(const QImage &source)
{
    // The pixel loops read rows as QRgb with colours not multiplied by alpha, so premultiplied
    // input must be converted first.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    // Mask rows hold one bit per pixel, padded to a multiple of four bytes: 16 pixels take 4
    // bytes, 48 take 8.
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    // BITMAPINFOHEADER; the height counts the colour rows and the mask rows.
    s << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(32) << quint32(0)
      << quint32(w * h * 4 + maskStride * h) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    // Bitmap rows run from the bottom up, in the mask below as well.
    for (int y = h - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            s << quint8(qBlue(line[x])) << quint8(qGreen(line[x])) << quint8(qRed(line[x]))
              << quint8(qAlpha(line[x]));
    }
    for (int y = h - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < w; ++x) {
            // Only fully transparent pixels set a mask bit, leftmost pixel highest: x = 10 sets
            // 0x20 in byte 1. Partial transparency stays in the alpha byte.
            if (qAlpha(line[x]) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        // Raw writing matters: streaming a QByteArray with << would put a length before the bytes.
        s.writeRawData(row.constData(), int(row.size()));
    }
    return out;
}

QByteArray pngEntry(const QImage &image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return out;
}

} // namespace

bool IcoWriter::write(const QString &path, const QList<QImage> &images, QString &error)
{
    if (images.isEmpty() || images.size() > 32) {
        error = QStringLiteral("an icon holds 1 to 32 pictures");
        return false;
    }
    QList<QByteArray> entries;
    for (const QImage &image : images) {
        if (image.width() < 1 || image.width() > 256 || image.height() < 1 ||
            image.height() > 256) {
            error = QStringLiteral("icon pictures are 1 to 256 pixels square");
            return false;
        }
        entries.append(image.width() >= 256 ? pngEntry(image) : bitmapEntry(image));
    }

    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint16(0) << quint16(1) << quint16(images.size());
    // The data starts after a 6-byte header and 16 bytes per picture. With two pictures the first
    // block is at 38; if it is a 16 by 16 bitmap of 1128 bytes, the second is at 1166.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        const QImage &image = images.at(i);
        // A size of 256 is written as 0.
        s << quint8(image.width() & 0xff) << quint8(image.height() & 0xff) << quint8(0) << quint8(0)
          << quint16(1) << quint16(32) << quint32(entries.at(i).size()) << quint32(offset);
        offset += quint32(entries.at(i).size());
    }
    for (const QByteArray &entry : entries)
        s.writeRawData(entry.constData(), int(entry.size()));

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing icon as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}
