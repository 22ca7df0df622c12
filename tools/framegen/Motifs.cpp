/*
 * Draws the decorations that themes share, and supplies brushes and paths for them. Sizes in these
 * functions are multiples of one or two parameters, so a motif keeps its proportions at any scale.
 * The painting functions save and restore the painter, so a caller's pen, brush and transform
 * survive. The balloon is assembled from the string, knot, gloss and highlight helpers here.
 * Balloons and ribbons cast shadows through the canvas, and confetti pieces use its random
 * generator, so their number and order affect later random choices.
 */
#include "Motifs.h"

#include "FrameCanvas.h"
#include "Shapes.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

} // namespace

namespace Motifs {

// The light comes from the upper left, at 35 percent of the width and 30 of the height. For a 100
// by 116 box the radius is 98.6, while the far corner lies about 104 away. Beyond the radius the
// darkest tone simply continues.
QBrush glossy(const QRectF &box, const QColor &base)
{
    const QPointF focus = box.topLeft() + QPointF(box.width() * 0.35, box.height() * 0.3);
    QRadialGradient g(focus, std::max(box.width(), box.height()) * 0.85, focus);
    g.setColorAt(0.0, base.lighter(135));
    g.setColorAt(0.45, base);
    g.setColorAt(1.0, base.darker(135));
    return QBrush(g);
}

// Light and dark stops alternate to look like polished metal. Past either end the gradient runs
// backwards, so a short one can cover a large shape without a hard seam.
QLinearGradient gold(QPointF from, QPointF to)
{
    QLinearGradient g(from, to);
    g.setColorAt(0.00, QColor(0x9a, 0x72, 0x22));
    g.setColorAt(0.22, QColor(0xf3, 0xd6, 0x7e));
    g.setColorAt(0.40, QColor(0xb8, 0x8a, 0x2e));
    g.setColorAt(0.58, QColor(0xfb, 0xe9, 0xa8));
    g.setColorAt(0.78, QColor(0xc4, 0x95, 0x36));
    g.setColorAt(1.00, QColor(0x8c, 0x66, 0x1c));
    g.setSpread(QGradient::ReflectSpread);
    return g;
}

// Gives the spot where string and knot meet the body. It lies slightly inside the outline, so no
// gap shows. The body must be upright, since the spot is worked out from the bounding box alone.
QPointF knotPoint(const QString &style, const QPainterPath &body)
{
    const QRectF box = body.boundingRect();
    // A regular five-pointed star is 1.902 times as wide as its outer radius. A width of 190.2
    // gives a radius of 100, a centre 100 below the top and a knot 52 below the centre.
    if (style == QLatin1String("star")) {
        // Between the two lower points, at the inner corner.
        const double outer = box.width() / 1.902;
        const QPointF centre(box.center().x(), box.top() + outer);
        return centre + QPointF(0, outer * 0.54 - outer * 0.02);
    }
    return QPointF(box.center().x(), box.bottom() - box.height() * 0.005);
}

// The control points lie on opposite sides, which bends the string into an S. With sway 40 and
// length 300 they are at (40, 90) and (-40, 195) from the knot, and the end is at (16, 300). A
// negative sway mirrors the curve.
void balloonString(QPainter &p, QPointF knot, double length, double sway, const QColor &colour,
                   double width)
{
    QPainterPath s;
    s.moveTo(knot);
    const QPointF end = knot + QPointF(sway * 0.4, length);
    s.cubicTo(knot + QPointF(sway, length * 0.3), knot + QPointF(-sway, length * 0.65), end);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(s);
    p.restore();
}

void knot(QPainter &p, QPointF at, double size, const QColor &colour)
{
    QPainterPath k;
    // The top edge lies a fifth of the size above the given point, so the knot overlaps the
    // balloon instead of merely touching it.
    k.moveTo(at + QPointF(-size * 0.25, -size * 0.2));
    k.lineTo(at + QPointF(size * 0.25, -size * 0.2));
    k.lineTo(at + QPointF(size * 0.55, size * 0.7));
    // The control point is higher than the two corners, so the lower hem curves upwards in the
    // middle.
    k.quadTo(at + QPointF(0, size * 0.45), at + QPointF(-size * 0.55, size * 0.7));
    k.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(112));
    p.drawPath(k);
    p.restore();
}

// Paints a tilted white spot near the upper left of the shape. The strength should be from 0 to 1,
// as it multiplies alpha values of up to 255.
void highlight(QPainter &p, const QPainterPath &shape, double strength)
{
    const QRectF box = shape.boundingRect();
    const QPointF c = box.topLeft() + QPointF(box.width() * 0.3, box.height() * 0.24);
    p.save();
    // Keeps the spot inside the shape. Intersecting also respects a clip the caller has set.
    p.setClipPath(shape, Qt::IntersectClip);
    p.translate(c);
    p.rotate(-38);
    const QRectF spot(-box.width() * 0.17, -box.height() * 0.075, box.width() * 0.34,
                      box.height() * 0.15);
    QRadialGradient g(QPointF(0, 0), spot.width() / 2);
    g.setColorAt(0, QColor(255, 255, 255, int(255 * strength)));
    g.setColorAt(0.6, QColor(255, 255, 255, int(150 * strength)));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    // Squashes circle and gradient together along the tilted axes, so the fade follows the
    // ellipse. A 100 by 116 box gives a spot 34 wide and 17.4 high, a factor of about 0.51.
    // Scaling before the rotation would skew it.
    p.scale(1.0, spot.height() / spot.width());
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), spot.width() / 2, spot.width() / 2);
    p.restore();
}

// The layers go from back to front: the string and the shadow lie below the body, the knot hides
// the start of the string, and the highlight comes last. Lengths other than the string's depend on
// size, so small balloons get thinner strings and softer shadows in proportion.
void balloon(QPainter &p, FrameCanvas &canvas, const QString &style, QPointF centre, double size,
             const QColor &colour, double stringLength, double sway)
{
    // Round balloons are a little taller than wide.
    const QString shape = style == QLatin1String("ball") ? QStringLiteral("oval") : style;
    const QPainterPath body = Shapes::byName(shape, centre, size, 1.16, 0);
    // The original style can be passed although the body may be an oval, since knotPoint treats
    // only stars differently.
    const QPointF tie = knotPoint(style, body);
    balloonString(p, tie, stringLength, sway, QColor(255, 255, 255, 200), size * 0.025);
    canvas.softShadow(p, body, QPointF(size * 0.06, size * 0.08), size * 0.06,
                      QColor(20, 30, 60, 50));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(glossy(body.boundingRect(), colour));
    p.drawPath(body);
    p.restore();
    knot(p, tie, size * 0.09, colour);
    highlight(p, body, 0.75);
}

void confettiPiece(QPainter &p, FrameCanvas &canvas, QPointF at, double size, const QColor &colour)
{
    // Two draws are made per piece, first the angle and then the kind. Swapping them would change
    // the picture for a given seed.
    Rng &rng = canvas.rng;
    p.save();
    p.translate(at);
    p.rotate(rng.range(0, 360));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Two of the five values lead to a strip, so strips are about twice as common as each other
    // kind.
    switch (rng.below(5)) {
    case 0:
    case 1: // paper strip, a little curled: one end lighter
    {
        QLinearGradient g(-size, 0, size, 0);
        g.setColorAt(0, colour.lighter(118));
        g.setColorAt(1, colour.darker(108));
        p.setBrush(g);
        // Here size is half the length: size 10 gives a strip 20 long and 7.6 wide.
        p.drawRoundedRect(QRectF(-size, -size * 0.38, 2 * size, size * 0.76), size * 0.12,
                          size * 0.12);
        break;
    }
    case 2:
        p.drawEllipse(QPointF(0, 0), size * 0.55, size * 0.55);
        break;
    case 3: {
        QPainterPath t;
        t.moveTo(0, -size * 0.7);
        t.lineTo(size * 0.65, size * 0.5);
        t.lineTo(-size * 0.65, size * 0.5);
        t.closeSubpath();
        p.drawPath(t);
        break;
    }
    default: { // streamer curl
        QPainterPath s;
        s.moveTo(-size * 1.4, 0);
        s.cubicTo(-size * 0.9, -size, -size * 0.4, size, 0, 0);
        // The first control point mirrors the last one of the previous curve through the origin,
        // so the two halves join without a kink.
        s.cubicTo(size * 0.4, -size, size * 0.9, size, size * 1.4, 0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, size * 0.32, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(s);
        break;
    }
    }
    p.restore();
}

// The flags go on first and the cord last, covering their upper edges. With no flags just the cord
// is drawn.
void bunting(QPainter &p, QPointF from, QPointF to, double sag, int flags, double flagSize,
             const QList<QColor> &colours, const QColor &cord)
{
    // A parabola between the two ends; flags hang straight down from it.
    auto at = [&](double t) {
        const QPointF line = from + (to - from) * t;
        // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so the cord hangs exactly
        // sag below the straight line there.
        return line + QPointF(0, sag * 4 * t * (1 - t));
    };
    for (int i = 0; i < flags; ++i) {
        // A flag takes the middle 76 percent of its share of the cord, leaving a gap of 24 percent
        // of a share between neighbours.
        const double t0 = (i + 0.12) / flags;
        const double t1 = (i + 0.88) / flags;
        const QPointF a = at(t0);
        const QPointF b = at(t1);
        const QPointF tip = (a + b) / 2 + QPointF(0, flagSize);
        QPainterPath flag;
        flag.moveTo(a);
        flag.lineTo(b);
        flag.lineTo(tip);
        flag.closeSubpath();
        // Colours repeat in order when there are more flags than colours. The check for an empty
        // list also avoids a remainder by zero.
        const QColor c = colours.isEmpty() ? QColor(Qt::red) : colours.at(i % colours.size());
        QLinearGradient g(a, tip);
        g.setColorAt(0, c.lighter(108));
        g.setColorAt(1, c.darker(112));
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 30));
        // A faint copy shifted right and down serves as a cheap shadow, without the blur of
        // softShadow.
        p.drawPath(flag.translated(flagSize * 0.04, flagSize * 0.06));
        p.setBrush(g);
        p.drawPath(flag);
        // A stitched hem along the top edge.
        p.setPen(QPen(QColor(255, 255, 255, 150), flagSize * 0.035, Qt::DashLine, Qt::RoundCap));
        const QPointF down(0, flagSize * 0.1);
        // A tenth of the way down the triangle has narrowed by 5 percent on either side, so the
        // inset of 12 percent keeps the stitches on the cloth.
        p.drawLine(a + (b - a) * 0.12 + down, b - (b - a) * 0.12 + down);
        p.restore();
    }
    QPainterPath line;
    line.moveTo(from);
    // At i = 64 the curve ends exactly at the far end, as the sag term is zero there.
    for (int i = 1; i <= 64; ++i)
        line.lineTo(at(i / 64.0));
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(cord, flagSize * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(line);
    p.restore();
}

void cloud(QPainter &p, QPointF centre, double width, const QColor &colour)
{
    QPainterPath c;
    const double w = width;
    c.addEllipse(centre + QPointF(-w * 0.28, w * 0.02), w * 0.2, w * 0.15);
    c.addEllipse(centre + QPointF(-w * 0.05, -w * 0.08), w * 0.24, w * 0.22);
    c.addEllipse(centre + QPointF(w * 0.22, -w * 0.01), w * 0.2, w * 0.17);
    c.addRoundedRect(QRectF(centre.x() - w * 0.45, centre.y(), w * 0.9, w * 0.16), w * 0.08,
                     w * 0.08);
    // With the default odd-even rule the overlaps of the puffs would become holes. It has to be
    // set before simplified() merges them into one outline.
    c.setFillRule(Qt::WindingFill);
    const QPainterPath solid = c.simplified();
    p.save();
    p.setPen(Qt::NoPen);
    // Spans the cloud exactly: the highest puff reaches 0.3 of the width above the centre and the
    // flat base ends 0.16 below it.
    QLinearGradient g(centre + QPointF(0, -w * 0.3), centre + QPointF(0, w * 0.16));
    g.setColorAt(0, colour);
    QColor under = colour;
    // The underside is a little darker and more saturated. The limit keeps a saturation such as
    // 0.97 from reaching 1.03, outside the range setHsvF accepts.
    under.setHsvF(colour.hsvHueF(), std::min(1.0, colour.hsvSaturationF() + 0.06),
                  colour.valueF() * 0.93, colour.alphaF());
    g.setColorAt(1, under);
    p.setBrush(g);
    p.drawPath(solid);
    p.restore();
}

// Paints an arched band with two tails behind it. The width is that of the band alone: the tails
// stick out by 12 percent of it on either side, so 560 becomes about 694 overall.
void ribbon(QPainter &p, FrameCanvas &canvas, QPointF centre, double width, double height,
            const QColor &face, const QColor &shade)
{
    const double w = width;
    const double h = height;
    const double bend = h * 0.35;
    const double tailW = w * 0.16;
    const double drop = h * 0.38;
    // Tails behind the band, with a swallow-tail notch.
    auto tail = [&](int side) {
        const double inner = centre.x() + side * (w / 2 - tailW * 0.55);
        const double outer = centre.x() + side * (w / 2 + tailW * 0.75);
        const double top = centre.y() - h / 2 + drop + bend * 0.6;
        QPainterPath t;
        t.moveTo(inner, top);
        t.lineTo(outer, top);
        t.lineTo(outer - side * tailW * 0.3, top + h / 2);
        t.lineTo(outer, top + h);
        t.lineTo(inner, top + h);
        t.closeSubpath();
        return t;
    };
    QPainterPath band;
    band.moveTo(centre.x() - w / 2, centre.y() - h / 2 + bend);
    // The ends are lowered by bend and the control point is raised by it. The curve's middle is
    // the average of the two, so it passes exactly half the height above the centre.
    band.quadTo(centre.x(), centre.y() - h / 2 - bend, centre.x() + w / 2,
                centre.y() - h / 2 + bend);
    band.lineTo(centre.x() + w / 2, centre.y() + h / 2 + bend);
    band.quadTo(centre.x(), centre.y() + h / 2 - bend, centre.x() - w / 2,
                centre.y() + h / 2 + bend);
    band.closeSubpath();
    // One outline gives one shadow. Separate shadows for band and tails would add up to dark
    // patches where they overlap.
    QPainterPath all = band.united(tail(-1)).united(tail(1));
    canvas.softShadow(p, all, QPointF(0, h * 0.12), h * 0.12, QColor(30, 10, 20, 70));
    p.save();
    p.setPen(Qt::NoPen);
    for (int side : {-1, 1}) {
        p.setBrush(shade);
        p.drawPath(tail(side));
        // The fold where the band turns back into the tail.
        QPainterPath fold;
        const double x = centre.x() + side * w / 2;
        const double yb = centre.y() + h / 2 + bend;
        fold.moveTo(x, yb);
        fold.lineTo(x - side * tailW * 0.55, yb);
        // The last corner lies on the tail's bottom edge and repeats the sum used in the tail
        // helper, so the two must be changed together.
        fold.lineTo(x - side * tailW * 0.55, centre.y() - h / 2 + drop + bend * 0.6 + h);
        fold.closeSubpath();
        p.setBrush(shade.darker(135));
        p.drawPath(fold);
    }
    QLinearGradient g(0, centre.y() - h / 2, 0, centre.y() + h / 2 + bend);
    g.setColorAt(0, face.lighter(112));
    g.setColorAt(1, face.darker(106));
    p.setBrush(g);
    // Painted after tails and folds to hide their inner parts.
    p.drawPath(band);
    // Stitching along both long edges.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 170), h * 0.035, Qt::DashLine, Qt::RoundCap));
    // The stitch lines run 14 percent of the height inside either edge, which is 12.9 and 79.1
    // below the top for a height of 92. They bend like the band, with ends pulled in so the
    // stitches stay on it.
    for (double e : {h * 0.14, h - h * 0.14}) {
        QPainterPath s;
        const double y = centre.y() - h / 2 + e;
        s.moveTo(centre.x() - w / 2 + h * 0.12, y + bend * 0.97);
        s.quadTo(centre.x(), y - bend, centre.x() + w / 2 - h * 0.12, y + bend * 0.97);
        p.drawPath(s);
    }
    p.restore();
}

void flower(QPainter &p, QPointF centre, double radius, int petals, double rotate,
            const QColor &petal, const QColor &heart)
{
    p.save();
    p.translate(centre);
    p.rotate(rotate);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < petals; ++i) {
        p.save();
        // The inner save and restore keep these turns from adding up. With five petals they stand
        // at 0, 72, 144, 216 and 288 degrees, and each is drawn along the x axis.
        p.rotate(360.0 * i / petals);
        QRadialGradient g(QPointF(radius * 0.2, 0), radius * 0.9);
        g.setColorAt(0, petal.lighter(118));
        g.setColorAt(0.7, petal);
        g.setColorAt(1, petal.darker(110));
        p.setBrush(g);
        QPainterPath leafy;
        leafy.moveTo(0, 0);
        leafy.cubicTo(radius * 0.35, -radius * 0.55, radius * 1.05, -radius * 0.45, radius, 0);
        // Mirrors the upper edge back to the centre, closing the petal.
        leafy.cubicTo(radius * 1.05, radius * 0.45, radius * 0.35, radius * 0.55, 0, 0);
        p.drawPath(leafy);
        p.setPen(QPen(petal.darker(118), radius * 0.03));
        p.drawLine(QPointF(radius * 0.25, 0), QPointF(radius * 0.7, 0));
        p.setPen(Qt::NoPen);
        p.restore();
    }
    QRadialGradient c(QPointF(-radius * 0.08, -radius * 0.08), radius * 0.3);
    c.setColorAt(0, heart.lighter(130));
    c.setColorAt(1, heart.darker(115));
    p.setBrush(c);
    // Comes after the petals to cover the point where they meet.
    p.drawEllipse(QPointF(0, 0), radius * 0.26, radius * 0.26);
    p.setBrush(heart.darker(150));
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * Pi / 7;
        // The dots reach at most 0.185 of the radius from the centre, inside the disc of 0.26.
        p.drawEllipse(QPointF(std::cos(a), std::sin(a)) * radius * 0.15, radius * 0.035,
                      radius * 0.035);
    }
    p.restore();
}

// Scales the path about the middle of its box, so the margin is exact for the width alone. A box
// 100 by 200 with margin 10 gets the factor 1.2 and becomes 120 by 240, which adds 20 above and
// below. A negative margin shrinks it.
QPainterPath grown(const QPainterPath &path, double margin)
{
    const QRectF box = path.boundingRect();
    // An empty path has no width to divide by and is returned unchanged.
    if (box.width() <= 0)
        return path;
    const double f = (box.width() + 2 * margin) / box.width();
    QTransform t;
    // The steps act on points in reverse order: the box centre moves to the origin, the path is
    // scaled, then it moves back.
    t.translate(box.center().x(), box.center().y());
    t.scale(f, f);
    t.translate(-box.center().x(), -box.center().y());
    return t.map(path);
}

} // namespace Motifs
