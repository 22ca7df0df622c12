/*
 * Builds closed outlines and leaves all painting to the caller. byName picks a shape by its style
 * name and turns it about the given centre; twinkle and leaf are called directly. Angles are in
 * degrees and grow clockwise, because y points down.
 */
#include "Shapes.h"

#include <QTransform>

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

QPainterPath centredOn(const QPainterPath &path, QPointF centre)
{
    return path.translated(centre - path.boundingRect().center());
}

} // namespace

namespace Shapes {

// Unlike width and diameter here, addEllipse takes radii, hence the halves.
QPainterPath ball(QPointF centre, double diameter)
{
    QPainterPath p;
    p.addEllipse(centre, diameter / 2, diameter / 2);
    return p;
}

QPainterPath oval(QPointF centre, double width, double aspect)
{
    QPainterPath p;
    p.addEllipse(centre, width / 2, width * aspect / 2);
    return p;
}

QPainterPath heart(QPointF centre, double width)
{
    // The classic heart curve, sampled finely enough that no facet shows at print size.
    constexpr int Steps = 1440;
    // The raw curve spans -16 to 16 across, so width / 32 scales it to size; y is negated to put
    // the tip at the bottom. The tip lies 17 below the origin and the notch 5 above, so the
    // finished outline still has to be centred by its box.
    QPolygonF poly;
    poly.reserve(Steps);
    for (int i = 0; i < Steps; ++i) {
        const double t = 2 * Pi * i / Steps;
        const double s = std::sin(t);
        const double x = 16 * s * s * s;
        const double y =
            -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        poly.append(QPointF(x, y) * (width / 32.0));
    }
    QPainterPath p;
    p.addPolygon(poly);
    p.closeSubpath();
    return centredOn(p, centre);
}

QPainterPath star(QPointF centre, double outerRadius, double innerRatio, int points,
                  double rounding, double rotateDegrees)
{
    const int n = points * 2;
    QPolygonF v;
    // Even corners are tips and odd ones are notches, and -90 points the first tip up. Five points
    // give a corner at each 36 degrees.
    for (int i = 0; i < n; ++i) {
        const double a = (rotateDegrees - 90 + 180.0 * i / points) * Pi / 180;
        const double r = (i % 2 == 0) ? outerRadius : outerRadius * innerRatio;
        v.append(centre + QPointF(std::cos(a) * r, std::sin(a) * r));
    }
    auto along = [](QPointF from, QPointF to, double t) { return from + (to - from) * t; };
    QPainterPath p;
    p.moveTo(along(v[0], v[1], rounding));
    // Each corner is cut back along both edges and bridged by a curve. A rounding of 0.16 leaves
    // 68% of an edge straight; above 0.5 the cuts would cross. The last pass handles corner 0 and
    // ends at the starting point.
    for (int i = 1; i <= n; ++i) {
        const QPointF corner = v[i % n];
        p.lineTo(along(corner, v[i - 1], rounding));
        p.quadTo(corner, along(corner, v[(i + 1) % n], rounding));
    }
    p.closeSubpath();
    return p;
}

QPainterPath byName(const QString &shape, QPointF centre, double size, double aspect,
                    double rotateDegrees)
{
    QPainterPath p;
    if (shape == QLatin1String("heart"))
        p = heart(centre, size);
    else if (shape == QLatin1String("star"))
        // A five-pointed star is 2 sin 72 = 1.902 outer radii wide.
        p = star(centre, size / 1.902, 0.54, 5, 0.16, 0);
    else if (shape == QLatin1String("oval"))
        p = oval(centre, size, aspect);
    else
        p = ball(centre, size);
    // The transform written last acts first: centre to the origin, turn, then back. The size is
    // therefore the width before turning.
    if (rotateDegrees != 0) {
        QTransform t;
        t.translate(centre.x(), centre.y());
        t.rotate(rotateDegrees);
        t.translate(-centre.x(), -centre.y());
        p = t.map(p);
    }
    return p;
}

QPainterPath twinkle(QPointF centre, double radius, double rotateDegrees)
{
    QPainterPath p;
    const double waist = radius * 0.18;
    QPointF tips[4];
    for (int i = 0; i < 4; ++i) {
        const double a = (rotateDegrees + 90.0 * i) * Pi / 180;
        tips[i] = centre + QPointF(std::cos(a), std::sin(a)) * radius;
    }
    p.moveTo(tips[0]);
    for (int i = 1; i <= 4; ++i) {
        const double a = (rotateDegrees + 90.0 * i - 45) * Pi / 180;
        // The curve is drawn towards this point without touching it: at radius 10 the control lies
        // 1.8 from the centre, the side's middle about 4.4.
        const QPointF control = centre + QPointF(std::cos(a), std::sin(a)) * waist;
        p.quadTo(control, tips[i % 4]);
    }
    p.closeSubpath();
    return p;
}

QPainterPath leaf(QPointF base, double length, double width, double angleDegrees)
{
    QPainterPath p;
    // Built along the x axis from the origin, so base is the stem end and the turn happens about
    // it. The sides bulge about half the width each.
    p.moveTo(0, 0);
    p.cubicTo(length * 0.25, -width * 0.75, length * 0.7, -width * 0.6, length, 0);
    p.cubicTo(length * 0.7, width * 0.6, length * 0.25, width * 0.75, 0, 0);
    p.closeSubpath();
    QTransform t;
    t.translate(base.x(), base.y());
    t.rotate(angleDegrees);
    return t.map(p);
}

} // namespace Shapes
