/*
 * Sets up the page for a design and gives themes the helpers that need both coordinate systems.
 * The constructor turns the design's fractions into window paths in a space 1000 units wide and
 * merges them into one outline. Themes paint in that space, while softShadow works on device
 * pixels and converts by itself.
 */
#include "FrameCanvas.h"

#include "AlphaMask.h"
#include "Shapes.h"

#include <QPainter>

#include <cmath>

// For 2000 by 2800 pixels the scale is 2 and the page 1000 by 1400 units. The design is kept by
// reference and must outlive the canvas.
FrameCanvas::FrameCanvas(const FrameDesign &design, const QSize &pixels)
    : design(design)
    , image(pixels, QImage::Format_ARGB32_Premultiplied)
    , scale(pixels.width() / 1000.0)
    , size(1000.0, 1000.0 * pixels.height() / pixels.width())
    , rng(design.seed)
{
    image.fill(Qt::white);
    for (const FrameDesign::Window &w : design.windows) {
        const QPointF centre(w.centre.x() * size.width(), w.centre.y() * size.height());
        windows.append(Shapes::byName(w.shape, centre, w.size * size.width(), w.aspect, w.rotate));
    }
    for (const QPainterPath &w : windows)
        windowUnion = windowUnion.united(w);
}

QString FrameCanvas::style() const
{
    const QString shape =
        design.windows.isEmpty() ? QStringLiteral("ball") : design.windows.first().shape;
    return shape == QLatin1String("oval") ? QStringLiteral("ball") : shape;
}

// Tests a square, not a circle: a margin of 30 checks 60 by 60 units around the point. Points
// inside a window count as near too.
bool FrameCanvas::nearWindow(QPointF point, double margin) const
{
    return windowUnion.intersects(
        QRectF(point.x() - margin, point.y() - margin, 2 * margin, 2 * margin));
}

void FrameCanvas::softShadow(QPainter &p, const QPainterPath &path, QPointF offset, double blur,
                             const QColor &colour)
{
    const QPainterPath device = toDevice().map(path.translated(offset));
    const int radius = std::max(1, int(std::lround(blur * scale)));
    // Three sigmas of room let the blur fade out before the mask ends, and clipping to the image
    // saves work off the page.
    const QRect area = device.boundingRect()
                           .toAlignedRect()
                           .adjusted(-3 * radius, -3 * radius, 3 * radius, 3 * radius)
                           .intersected(image.rect());
    if (area.isEmpty())
        return;
    AlphaMask mask = AlphaMask::fromPath(device, area);
    mask.blur(radius);
    QImage shade(area.size(), QImage::Format_ARGB32_Premultiplied);
    const int ca = colour.alpha();
    for (int y = 0; y < area.height(); ++y) {
        const std::uint8_t *m = mask.row(y);
        auto *out = reinterpret_cast<QRgb *>(shade.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            // The image format is premultiplied, so the channels are scaled by the same alpha:
            // mask 128 with colour alpha 110 gives 55.
            const int a = m[x] * ca / 255;
            out[x] =
                qRgba(colour.red() * a / 255, colour.green() * a / 255, colour.blue() * a / 255, a);
        }
    }
    p.save();
    // The shade is already in device pixels, so the painter's design scale would enlarge it a
    // second time.
    p.resetTransform();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(area.topLeft(), shade);
    p.restore();
}
