#pragma once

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

} // namespace TestImages
