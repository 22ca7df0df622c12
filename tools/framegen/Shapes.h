#pragma once

#include <QPainterPath>
#include <QString>

// Outlines of the window shapes and of the motifs drawn around them, in design units.
namespace Shapes {

QPainterPath ball(QPointF centre, double diameter);
QPainterPath oval(QPointF centre, double width, double aspect);
// A heart whose bounding box, width wide, is centred on centre.
QPainterPath heart(QPointF centre, double width);
// A star with rounded points; rounding is the share of each edge given to the curve.
QPainterPath star(QPointF centre, double outerRadius, double innerRatio, int points,
                  double rounding, double rotateDegrees);
// A window or motif of the named style, size across its width.
QPainterPath byName(const QString &shape, QPointF centre, double size, double aspect = 1.0,
                    double rotateDegrees = 0);
// A four-pointed sparkle with curved sides.
QPainterPath twinkle(QPointF centre, double radius, double rotateDegrees = 0);
QPainterPath leaf(QPointF base, double length, double width, double angleDegrees);

} // namespace Shapes
