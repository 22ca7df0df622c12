/*
 * Paints a sunset scene from back to front: sky, sun, two rows of hills, lake, glints and figures,
 * each covering part of what came before, so the order of the calls matters. Positions are
 * fractions of the requested width and height, which lets the scene fill any page shape. The sun
 * takes its radius from the width and the figures take theirs from the height, so both stay round.
 */
#include "SamplePhoto.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

QImage SamplePhoto::paint(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const double w = size.width();
    const double h = size.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // The gradient ends at 62% of the height and its last colour continues below, so the fill
    // covers every pixel of the still undefined image.
    QLinearGradient sky(0, 0, 0, h * 0.62);
    sky.setColorAt(0, QColor(0x2b, 0x4f, 0x9e));
    sky.setColorAt(0.55, QColor(0xf0, 0x8a, 0x5d));
    sky.setColorAt(1, QColor(0xfc, 0xd3, 0x7a));
    p.fillRect(QRectF(0, 0, w, h), sky);

    QRadialGradient sun(QPointF(w * 0.62, h * 0.5), w * 0.35);
    sun.setColorAt(0, QColor(255, 250, 220));
    sun.setColorAt(0.18, QColor(255, 236, 170));
    // Almost the same position as the stop before, which gives the disc a crisp edge at 0.18 *
    // 0.35 = 0.063 of the width; from there a translucent glow fades to nothing.
    sun.setColorAt(0.19, QColor(255, 220, 150, 150));
    sun.setColorAt(1, QColor(255, 200, 120, 0));
    p.setBrush(sun);
    p.drawEllipse(QPointF(w * 0.62, h * 0.5), w * 0.35, w * 0.35);

    // Joins 65 points into a crest and closes the shape along the bottom edge. The bracketed term
    // stays between 0 and 1, so the crest lies between base and base - amp: 0.62 to 0.50 of the
    // height for the first call.
    auto hills = [&](double base, double amp, double phase, const QColor &c) {
        QPainterPath path;
        path.moveTo(0, h);
        for (int i = 0; i <= 64; ++i) {
            const double x = w * i / 64.0;
            path.lineTo(x, h * base - amp * h *
                                          (0.5 + 0.5 * std::sin(phase + x / w * 7.0) *
                                                     std::cos(phase * 0.7 + x / w * 3.1)));
        }
        path.lineTo(w, h);
        path.closeSubpath();
        p.setBrush(c);
        p.drawPath(path);
    };
    hills(0.62, 0.12, 0.3, QColor(0x6a, 0x4c, 0x8c));
    hills(0.68, 0.09, 2.1, QColor(0x45, 0x3a, 0x78));

    QLinearGradient lake(0, h * 0.7, 0, h);
    lake.setColorAt(0, QColor(0xf6, 0xb0, 0x7a));
    lake.setColorAt(1, QColor(0x2a, 0x3e, 0x78));
    p.setBrush(lake);
    p.drawRect(QRectF(0, h * 0.72, w, h * 0.28));
    p.setBrush(QColor(255, 240, 200, 120));
    // Each glint is lower and narrower than the last, and its left edge moves right to keep it
    // under the sun: the centre goes from 0.62 to only 0.636 of the width.
    for (int i = 0; i < 9; ++i)
        p.drawRoundedRect(
            QRectF(w * (0.5 + 0.012 * i), h * (0.74 + 0.025 * i), w * (0.24 - 0.02 * i), h * 0.006),
            h * 0.003, h * 0.003);

    // Two figures on the shore, so faces-and-people framing can be judged.
    auto figure = [&](double x, double scale, const QColor &c) {
        p.setBrush(c);
        p.drawEllipse(QPointF(x, h * 0.6 - scale * h * 0.17), scale * h * 0.035, scale * h * 0.035);
        // At scale 1 the body spans 0.47 to 0.64 of the height, and the head above it ends at
        // 0.465.
        p.drawRoundedRect(QRectF(x - scale * h * 0.05, h * 0.6 - scale * h * 0.13, scale * h * 0.1,
                                 scale * h * 0.17),
                          scale * h * 0.03, scale * h * 0.03);
    };
    figure(w * 0.42, 1.0, QColor(0x2a, 0x20, 0x40));
    figure(w * 0.53, 0.85, QColor(0x33, 0x26, 0x4a));
    return image;
}
