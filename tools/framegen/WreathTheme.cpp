/*
 * Paints a leafy wreath round the first window on a pale page. paintBackground prepares the page
 * and the soft shadow the wreath will lie on; paintForeground strokes the ring, then covers it
 * with two layers of leaves, small blossoms, and clusters of flowers and berries. Placement works
 * by fractions from 0 to 1 along the window's outline, pushed off it by outward. Both methods draw
 * on the canvas's shared rng, so adding a draw changes the later ones.
 */
#include "WreathTheme.h"

#include "FrameCanvas.h"
#include "Motifs.h"
#include "Shapes.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

QList<QColor> leafColours(const FrameDesign &d)
{
    QList<QColor> c = d.colors(QStringLiteral("leaves"));
    if (c.isEmpty())
        c = {QColor(0x5f8f5a), QColor(0x7fae6e), QColor(0x4a7a55), QColor(0x9cc38a)};
    return c;
}

// base and tip must match the leaf's own axis, since the shading and the vein follow them and not
// the path. The painter is left with the vein's pen set.
void drawLeaf(QPainter &p, const QPainterPath &leaf, const QColor &colour, QPointF base,
              QPointF tip)
{
    QLinearGradient g(base, tip);
    g.setColorAt(0, colour.darker(112));
    g.setColorAt(1, colour.lighter(112));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(leaf);
    p.setPen(QPen(colour.darker(135), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, base + (tip - base) * 0.85);
}

// Unit normal pointing away from the window at percent t of its outline.
QPointF outward(const QPainterPath &w, double t)
{
    // Qt measures this angle counter-clockwise, so the sine is negated for a y axis that points
    // down.
    const double a = w.angleAtPercent(t) * Pi / 180;
    const QPointF tangent(std::cos(a), -std::sin(a));
    QPointF n(-tangent.y(), tangent.x());
    // Probing 6 units out makes the result independent of the direction the outline runs in. At
    // the top of a circle traced to the right, n first points down into the window and is flipped
    // upwards.
    if (w.contains(w.pointAtPercent(t) + n * 6))
        n = -n;
    return n;
}

} // namespace

void WreathTheme::paintBackground(QPainter &p, FrameCanvas &c)
{
    const FrameDesign &d = c.design;
    const QRectF page = c.page();
    QLinearGradient bg(0, 0, page.width() * 0.4, page.height());
    bg.setColorAt(0, d.color(QStringLiteral("bg0"), QColor(0xf7f3ea)));
    bg.setColorAt(1, d.color(QStringLiteral("bg1"), QColor(0xe6efe0)));
    p.fillRect(page, bg);

    // Large pale leaves reaching in from the corners.
    const QColor faint = d.color(QStringLiteral("faint"), QColor(95, 143, 90, 34));
    for (const QPointF corner : {QPointF(0, 0), QPointF(page.width(), 0), QPointF(0, page.height()),
                                 QPointF(page.width(), page.height())}) {
        // The direction from the corner to the page centre, in the clockwise degrees that
        // Shapes::leaf expects. From the top left of a 1000 by 1414 page it is about 55, so the
        // leaves fan out between 17 and 93.
        const double towards =
            std::atan2(page.center().y() - corner.y(), page.center().x() - corner.x()) * 180 / Pi;
        for (int i = 0; i < 7; ++i) {
            const double a = towards + c.rng.range(-38, 38);
            const double len = c.rng.range(150, 290);
            p.setPen(Qt::NoPen);
            p.setBrush(faint);
            p.drawPath(Shapes::leaf(corner, len, len * 0.32, a));
        }
    }
    // Tiny petals drifting.
    QList<QColor> petals = d.colors(QStringLiteral("flowers"));
    if (petals.isEmpty())
        petals = {QColor(0xf4a6b7), QColor(0xf7c59f), QColor(0xffffff)};
    for (int i = 0; i < 40; ++i) {
        const QPointF at(c.rng.range(30, page.width() - 30), c.rng.range(30, page.height() - 30));
        // Skipped petals aren't replaced, so 40 is an upper limit.
        if (c.nearWindow(at, 70))
            continue;
        QColor col = petals.at(c.rng.below(int(petals.size())));
        // Replaces whatever opacity the design's colour carries.
        col.setAlpha(150);
        p.setBrush(col);
        p.drawPath(Shapes::leaf(at, c.rng.range(10, 18), 8, c.rng.range(0, 360)));
    }

    QPainterPathStroker stroker;
    // The stroke is centred on the outline, so the shadow's shape reaches 35 units to either side,
    // roughly where the leaves will lie.
    stroker.setWidth(70);
    c.softShadow(p, stroker.createStroke(c.windows.first()), QPointF(0, 10), 14,
                 QColor(40, 60, 30, 70));
}

void WreathTheme::paintForeground(QPainter &p, FrameCanvas &c)
{
    const FrameDesign &d = c.design;
    const QList<QColor> leaves = leafColours(d);
    const QColor ring = d.color(QStringLiteral("ring"), QColor(0xb89b5e));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ring, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(c.windowUnion);

    // Leaves along the outline of the main window, leaning with it to both sides; two
    // layers, the upper one smaller and lighter, make the wreath look full.
    const QPainterPath &w = c.windows.first();
    const double length = w.length();
    // Must be above zero, as the outline's length is divided by it.
    const double spacing = d.option(QStringLiteral("spacing"), 15);
    for (int layer = 0; layer < 2; ++layer) {
        const int count = int(length / spacing);
        for (int i = 0; i < count; ++i) {
            // The second layer is moved by half a step so that its leaves fall between those of
            // the first. With a count of 100 the first uses 0, 0.01 and so on, the second 0.005,
            // 0.015.
            const double t = (i + 0.5 * layer) / count;
            const QPointF at = w.pointAtPercent(t);
            const QPointF n = outward(w, t);
            // Negated to turn Qt's counter-clockwise angle into the clockwise one used for the
            // leaf and its tip.
            const double angle = -w.angleAtPercent(t);
            const int side = (i % 2 == 0) ? 1 : -1;
            const double len = layer == 0 ? c.rng.range(44, 76) : c.rng.range(30, 48);
            // Leaves alternate between the two sides of the tangent by 24 to 58 degrees, and half
            // of them are turned round to point back along the outline.
            const double lean = angle + side * c.rng.range(24, 58) + (c.rng.unit() < 0.5 ? 180 : 0);
            const QPointF base = at + n * c.rng.range(layer == 0 ? 2 : 8, 16);
            const double a = lean * Pi / 180;
            // Repeats the placing done in Shapes::leaf, so that the shading and the test below
            // know where the leaf ends.
            const QPointF tip = base + QPointF(std::cos(a), std::sin(a)) * len;
            // Most leaves point away from the photo.
            if (w.contains(tip) && c.rng.unit() < 0.75)
                continue;
            QColor colour = leaves.at(c.rng.below(int(leaves.size())));
            if (layer == 1)
                colour = colour.lighter(112);
            drawLeaf(p, Shapes::leaf(base, len, len * 0.4, lean), colour, base, tip);
        }
    }
    // Baby's breath between the leaves.
    p.setPen(Qt::NoPen);
    // drawLeaf leaves a pen behind, hence the reset above. An outline of 1500 units gets 68
    // blossoms, each 14 to 44 units outside it.
    for (int i = 0; i < int(length / 22); ++i) {
        const double t = c.rng.unit();
        const QPointF at = w.pointAtPercent(t) + outward(w, t) * c.rng.range(14, 44);
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawEllipse(at, 4.2, 4.2);
        p.setBrush(QColor(0xf2, 0xd7, 0x8a));
        p.drawEllipse(at, 1.5, 1.5);
    }

    QList<QColor> petals = d.colors(QStringLiteral("flowers"));
    if (petals.isEmpty())
        petals = {QColor(0xf4a6b7), QColor(0xf7c59f), QColor(0xffffff)};
    const QColor heart = d.color(QStringLiteral("heart"), QColor(0xf2c14e));
    const QColor berry = d.color(QStringLiteral("berry"), QColor(0xc0506a));
    const QList<double> clusters = [&] {
        QList<double> at;
        // Cluster centres as fractions of the outline, separated by spaces. A word that isn't a
        // number converts to 0 and puts a cluster at the outline's start.
        const QString list = d.textOption(QStringLiteral("clusters"), QStringLiteral("0.08 0.62"));
        for (const QString &s : list.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            at.append(s.toDouble());
        return at;
    }();
    for (double t0 : clusters) {
        for (int k = 0; k < 7; ++k) {
            // Seven places 0.014 apart, centred on t0. The jitter of at most 0.004 is less than
            // half that gap, so they keep their order.
            const double t = t0 + (k - 3) * 0.014 + c.rng.range(-0.004, 0.004);
            // Wraps round the outline's start, because pointAtPercent takes 0 to 1: a t of -0.03
            // becomes 0.97.
            const double tt = t - std::floor(t);
            const QPointF at = w.pointAtPercent(tt) + outward(w, tt) * c.rng.range(6, 20);
            // Even places get flowers, the larger ones at 2 and 4 near the middle, and odd places
            // get berries.
            if (k % 2 == 0) {
                const double r = (k == 2 || k == 4) ? c.rng.range(30, 38) : c.rng.range(20, 28);
                c.softShadow(p, Shapes::ball(at, 2 * r), QPointF(0, 5), 5, QColor(40, 40, 20, 70));
                // The turn of up to 72 degrees covers one petal's share of a five-petalled flower.
                // k / 2 steps through the palette: with three colours the four flowers use 0, 1,
                // 2, 0.
                Motifs::flower(p, at, r, 5 + c.rng.below(2), c.rng.range(0, 72),
                               petals.at((k / 2) % petals.size()), heart);
            } else {
                p.setPen(Qt::NoPen);
                for (int b = 0; b < 3; ++b) {
                    const QPointF bp = at + QPointF(c.rng.range(-12, 12), c.rng.range(-12, 12));
                    // Moving the gradient's centre up and left puts the bright spot off centre,
                    // which makes the berry look round.
                    QRadialGradient g(bp - QPointF(2, 2), 7);
                    g.setColorAt(0, berry.lighter(140));
                    g.setColorAt(1, berry);
                    p.setBrush(g);
                    p.drawEllipse(bp, 6.5, 6.5);
                }
            }
        }
    }
}
