#pragma once

#include "FrameDesign.h"
#include "Rng.h"

#include <QImage>
#include <QPainterPath>
#include <QTransform>

class QPainter;

// The page a theme paints on: the image in device pixels, the design space (1000 units
// wide, as tall as the paper's aspect ratio makes it) and the windows in that space.
class FrameCanvas
{
public:
    FrameCanvas(const FrameDesign &design, const QSize &pixels);

    QRectF page() const { return QRectF(QPointF(0, 0), size); }
    QTransform toDevice() const { return QTransform::fromScale(scale, scale); }
    // The style of the first window; ovals count as balls.
    QString style() const;
    bool nearWindow(QPointF point, double margin) const;
    // A blurred copy of path (design units) in colour, drawn below what comes next;
    // blur is the Gaussian sigma in design units.
    void softShadow(QPainter &p, const QPainterPath &path, QPointF offset, double blur,
                    const QColor &colour);

    const FrameDesign &design;
    QImage image;
    double scale;
    QSizeF size;
    Rng rng;
    QList<QPainterPath> windows;
    QPainterPath windowUnion;
};
