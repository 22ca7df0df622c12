#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class FrameDesign;

// Renders a design at a page size: background artwork, windows cut out with their rims
// (inner shadow, soft fade), then the foreground.
class FrameRenderer
{
public:
    // A null image when the design's theme is unknown.
    static QImage render(const FrameDesign &design, const QSize &pixels, QString &error);
};
