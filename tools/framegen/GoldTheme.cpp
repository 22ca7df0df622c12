/*
 * Paints a gala frame in dark colours and gold. The background goes from the back forwards:
 * gradient, lattice, glows, sparkles, page border and finally the shadow around the windows. After
 * the renderer's cut the foreground strokes the window rims in layers, adds a caption rule if
 * there is room and scatters sparkles on the outlines. The painter's pen and brush carry over from
 * step to step, so each group sets what it relies on.
 */
#include "GoldTheme.h"

#include "FrameCanvas.h"
#include "Motifs.h"
#include "Shapes.h"

#include <QPainter>

namespace {

// Expects the pen to be off, or the glow and the star would get outlines. It changes the brush and
// does not restore it. The alpha is a factor from 0 to 1.
void sparkle(QPainter &p, QPointF at, double r, double alpha)
{
    QRadialGradient glow(at, r * 1.6);
    glow.setColorAt(0, QColor(255, 236, 170, int(120 * alpha)));
    glow.setColorAt(1, QColor(255, 236, 170, 0));
    p.setBrush(glow);
    p.drawEllipse(at, r * 1.6, r * 1.6);
    p.setBrush(QColor(255, 244, 200, int(255 * alpha)));
    p.drawPath(Shapes::twinkle(at, r));
}

} // namespace

void GoldTheme::paintBackground(QPainter &p, FrameCanvas &c)
{
    const FrameDesign &d = c.design;
    const QRectF page = c.page();
    // On a 1000 by 1414 page the radius is about 1060 and a corner lies 866 from the centre, so
    // even the corners stop at some 82 percent of the way to bg1.
    QRadialGradient bg(page.center(), page.height() * 0.75);
    bg.setColorAt(0, d.color(QStringLiteral("bg0"), QColor(0x23345f)));
    bg.setColorAt(1, d.color(QStringLiteral("bg1"), QColor(0x0e1630)));
    p.fillRect(page, bg);

    // A fine diamond lattice, barely there.
    p.setPen(QPen(QColor(230, 200, 120, int(d.option(QStringLiteral("lattice"), 26))), 1.4));
    const double step = 56;
    // The lines run at 45 degrees, so they must start a page height to the left to fill the lower
    // corner: on a 1414 page the first goes from (-1414, 0) to (0, 1414).
    for (double x = -page.height(); x < page.width() + page.height(); x += step) {
        p.drawLine(QPointF(x, 0), QPointF(x + page.height(), page.height()));
        p.drawLine(QPointF(x, page.height()), QPointF(x + page.height(), 0));
    }

    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const QPointF at(c.rng.range(0, page.width()), c.rng.range(0, page.height()));
        const double r = c.rng.range(6, 34);
        QRadialGradient g(at, r);
        g.setColorAt(0, QColor(250, 215, 130, int(c.rng.range(20, 60))));
        g.setColorAt(1, QColor(250, 215, 130, 0));
        p.setBrush(g);
        p.drawEllipse(at, r, r);
    }
    for (int i = 0; i < 36; ++i) {
        const QPointF at(c.rng.range(40, page.width() - 40), c.rng.range(40, page.height() - 40));
        // A rejected spot skips its size and brightness draws, so moving a window also changes the
        // sparkles that follow.
        if (!c.nearWindow(at, 30))
            sparkle(p, at, c.rng.range(5, 13), c.rng.range(0.5, 1.0));
    }

    // Double border with ornaments in the corners.
    const double outer = 34;
    const double inner = 50;
    // drawRect would otherwise fill the whole page with the last sparkle's brush.
    p.setBrush(Qt::NoBrush);
    // The gradient covers just the top 30 percent of the page height. Its reflecting spread
    // carries the metal bands on over the rest.
    p.setPen(
        QPen(QBrush(Motifs::gold(QPointF(0, 0), QPointF(page.width(), page.height() * 0.3))), 7));
    p.drawRect(page.adjusted(outer, outer, -outer, -outer));
    p.setPen(
        QPen(QBrush(Motifs::gold(QPointF(0, 0), QPointF(page.width() * 0.4, page.height()))), 2.2));
    p.drawRect(page.adjusted(inner, inner, -inner, -inner));
    p.setPen(Qt::NoPen);
    for (const QPointF corner : {QPointF(inner, inner), QPointF(page.width() - inner, inner),
                                 QPointF(inner, page.height() - inner),
                                 QPointF(page.width() - inner, page.height() - inner)}) {
        // A gradient of its own, 20 units either way, gives the small ornament the full range of
        // gold tones. One across the page would look almost flat here.
        p.setBrush(QBrush(Motifs::gold(corner - QPointF(20, 20), corner + QPointF(20, 20))));
        p.drawPath(Shapes::star(corner, 24, 0.3, 4, 0.05, 45));
        p.drawEllipse(corner, 7, 7);
    }

    QPainterPathStroker stroker;
    // Reaches 15 units beyond the window, 3 more than the widest rim stroke of the foreground, so
    // the shadow shows around the rim.
    stroker.setWidth(30);
    c.softShadow(p, stroker.createStroke(c.windowUnion).united(c.windowUnion), QPointF(0, 10), 14,
                 QColor(0, 0, 0, 150));
}

void GoldTheme::paintForeground(QPainter &p, FrameCanvas &c)
{
    const FrameDesign &d = c.design;
    const QRectF box = c.windowUnion.boundingRect();
    p.setBrush(Qt::NoBrush);
    // The three strokes share one path and get narrower. The 24 wide dark one leaves 3 units on
    // either side of the 18 wide gold one, and the thin light line runs along the middle.
    p.setPen(QPen(QColor(0x5e, 0x42, 0x0e), 24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(c.windowUnion);
    p.setPen(
        QPen(QBrush(Motifs::gold(box.topLeft(), box.bottomRight() - QPointF(box.width() * 0.5, 0))),
             18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(c.windowUnion);
    p.setPen(QPen(QColor(255, 246, 205, 190), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(c.windowUnion);

    if (d.option(QStringLiteral("flourish"), 1) > 0) {
        // A gold rule with a diamond under the main window, where a caption goes.
        const QRectF main = c.windows.first().boundingRect();
        const double y = main.bottom() + d.option(QStringLiteral("ruleGap"), 120);
        // Leaves the rule out when it would come too close to the page border. On a 1414 page y
        // must be below 1324, so with the default gap the window has to end above 1204.
        if (y < c.size.height() - 90) {
            // Despite its name this is half the length: 260 gives a rule from x 240 to 760.
            const double half = d.option(QStringLiteral("ruleWidth"), 260);
            const QPointF mid(c.size.width() / 2, y);
            p.setPen(QPen(QBrush(Motifs::gold(mid - QPointF(half, 0), mid + QPointF(half, 0))), 3,
                          Qt::SolidLine, Qt::RoundCap));
            // The two halves stop 24 units from the middle to leave room for the diamond.
            p.drawLine(mid - QPointF(half, 0), mid - QPointF(24, 0));
            p.drawLine(mid + QPointF(24, 0), mid + QPointF(half, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(QBrush(Motifs::gold(mid - QPointF(14, 14), mid + QPointF(14, 14))));
            p.drawPath(Shapes::star(mid, 15, 0.35, 4, 0.05, 0));
            // The end dots start at half + 3, just clear of the line's round cap, which ends at
            // half + 1.5.
            p.drawEllipse(mid - QPointF(half + 8, 0), 5, 5);
            p.drawEllipse(mid + QPointF(half + 8, 0), 5, 5);
        }
    }

    // Needed even after the rule, as the pen of the light rim line is still set when the rule was
    // left out.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        // Relies on the design having at least one window.
        const QPainterPath &w = c.windows.at(c.rng.below(int(c.windows.size())));
        const QPointF at = w.pointAtPercent(c.rng.unit());
        sparkle(p, at, c.rng.range(10, 22), 1.0);
    }
}
