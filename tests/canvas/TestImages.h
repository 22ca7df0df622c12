#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

// Pictures generated for the canvas tests.
namespace TestImages {

// Every pixel differs from its neighbours, so a picture placed one pixel off shows.
inline QImage pattern(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb((x * 37 + y * 11) & 255, (x * 5 + y * 53) & 255, (x ^ y) & 255);
    }
    return img;
}

inline QImage solid(int w, int h, const QColor &color,
                    QImage::Format format = QImage::Format_ARGB32)
{
    QImage img(w, h, format);
    img.fill(color);
    return img;
}

// A frame template: `color` everywhere except a fully transparent `window`.
inline QImage framed(int w, int h, const QColor &color, const QRect &window)
{
    QImage img = solid(w, h, color);
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(window, Qt::transparent);
    return img;
}

inline QString save(const QDir &dir, const QString &name, const QImage &img)
{
    const QString path = dir.filePath(name);
    img.save(path);
    return path;
}

// The picture as a file of that kind ("PNG", "JPG"), in memory.
inline QByteArray encoded(const QImage &img, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return bytes;
}

inline quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (char ch : data) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small PNG whose header claims w x h pixels: a decompression bomb for the size checks.
inline QByteArray pngClaiming(quint32 w, quint32 h)
{
    const QByteArray png = encoded(pattern(64, 48), "PNG");
    QByteArray bomb("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr("IHDR");
    for (quint32 v : {w, h})
        for (int s = 24; s >= 0; s -= 8)
            ihdr.append(char((v >> s) & 0xff));
    ihdr.append("\x08\x06\x00\x00\x00", 5);
    bomb.append(QByteArray("\x00\x00\x00\x0d", 4)).append(ihdr);
    const quint32 crc = crc32(ihdr);
    for (int s = 24; s >= 0; s -= 8)
        bomb.append(char((crc >> s) & 0xff));
    bomb.append(png.mid(33));
    return bomb;
}

} // namespace TestImages
