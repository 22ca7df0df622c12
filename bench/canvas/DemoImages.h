#pragma once

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

// Pictures made in code for the benchmark and the demo: a frame template and a photo.
namespace DemoImages {

// An opaque coloured page with one transparent elliptic window whose rim fades from the
// page colour to transparent over `rim` pixels, like a balloon-shaped frame window.
inline QImage windowTemplate(int w, int h, const QRectF &window, double rim)
{
    QImage img(w, h, QImage::Format_ARGB32);
    const double cx = window.center().x();
    const double cy = window.center().y();
    const double a = window.width() / 2;
    const double b = window.height() / 2;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double dx = (x + 0.5 - cx) / a;
            const double dy = (y + 0.5 - cy) / b;
            // Distance outside the ellipse, in pixels along the smaller radius.
            const double d = (std::sqrt(dx * dx + dy * dy) - 1.0) * std::min(a, b);
            const double t = std::clamp(d / rim, 0.0, 1.0);
            const int alpha = int(std::lround(255 * t * t * (3 - 2 * t)));
            // A pink page with soft diagonal stripes.
            const int stripe = ((x + y) / 40) % 2 ? 18 : 0;
            line[x] = qRgba(235 - stripe, 120 + stripe, 170, alpha);
        }
    }
    return img;
}

// A landscape photo: sky, sun, hills and some texture so that a misplaced pixel shows.
inline QImage photo(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(40, 110, 200));
    sky.setColorAt(0.6, QColor(170, 210, 240));
    sky.setColorAt(1, QColor(250, 240, 200));
    p.fillRect(img.rect(), sky);
    QRadialGradient sun(w * 0.7, h * 0.3, h * 0.12);
    sun.setColorAt(0, QColor(255, 250, 200));
    sun.setColorAt(1, QColor(255, 190, 60));
    p.setBrush(sun);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(w * 0.7, h * 0.3), h * 0.12, h * 0.12);
    p.setBrush(QColor(60, 140, 70));
    p.drawEllipse(QPointF(w * 0.25, h * 1.05), w * 0.5, h * 0.45);
    p.setBrush(QColor(40, 110, 55));
    p.drawEllipse(QPointF(w * 0.8, h * 1.1), w * 0.45, h * 0.4);
    p.setPen(QPen(QColor(255, 255, 255, 90), std::max(1, w / 600)));
    for (int i = 0; i < 40; ++i)
        p.drawLine(QPointF(i * w / 40.0, 0), QPointF(i * w / 40.0 + w / 10.0, h * 0.5));
    p.end();
    return img;
}

} // namespace DemoImages
