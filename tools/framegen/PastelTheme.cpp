/*
 * Paints a patterned page with calm areas round the windows. paintBackground works upwards from
 * dots to scalloped border, halos with seams, and scattered motifs; the halos must follow the dots
 * because they hide them, and the motifs use the same halo width to keep their distance.
 * paintForeground adds an optional bow at the first window. Two local helpers supply the motif
 * outline and the string and knot of a small balloon.
 */
#include "PastelTheme.h"

#include "FrameCanvas.h"
#include "Motifs.h"
#include "Shapes.h"

#include <QPainter>

namespace {

// Any style other than heart or star gets the upright oval, which ignores rotate. A size of 60
// gives an oval 43.2 wide and about 51 high.
QPainterPath motif(const QString &style, QPointF at, double size, double rotate)
{
    if (style == QLatin1String("heart"))
        return Shapes::byName(QStringLiteral("heart"), at, size, 1, rotate);
    if (style == QLatin1String("star"))
        return Shapes::byName(QStringLiteral("star"), at, size, 1, rotate);
    return Shapes::oval(at, size * 0.72, 1.18);
}

// A little balloon: the motif of the round style.
void tinyBalloon(QPainter &p, const QPainterPath &body, const QColor &colour)
{
    // Draws just the string and knot, both hung from the bottom middle of the body's box. The
    // caller paints the body afterwards, which covers the knot's tip 2 units above the tie and
    // leaves its base, 7 below, in view.
    const QRectF box = body.boundingRect();
    const QPointF tie(box.center().x(), box.bottom());
    QPainterPath string;
    string.moveTo(tie);
    string.cubicTo(tie + QPointF(10, box.height() * 0.3), tie + QPointF(-10, box.height() * 0.55),
                   tie + QPointF(4, box.height() * 0.8));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour.darker(120), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(string);
    QPainterPath knot;
    knot.moveTo(tie + QPointF(-5, 7));
    knot.lineTo(tie + QPointF(5, 7));
    knot.lineTo(tie + QPointF(0, -2));
    knot.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(108));
    p.drawPath(knot);
}

} // namespace

void PastelTheme::paintBackground(QPainter &p, FrameCanvas &c)
{
    const FrameDesign &d = c.design;
    const QRectF page = c.page();
    const QColor base = d.color(QStringLiteral("base"), QColor(0xfff8f1));
    p.fillRect(page, base);

    QList<QColor> dots = d.colors(QStringLiteral("dots"));
    if (dots.isEmpty())
        dots = {QColor(0xffd3de), QColor(0xc8eedf), QColor(0xcfe2ff), QColor(0xffefb0)};
    // Must be above zero, since both dot loops advance by it.
    const double step = d.option(QStringLiteral("dotStep"), 58);
    const double radius = d.option(QStringLiteral("dotRadius"), 9);
    p.setPen(Qt::NoPen);
    int row = 0;
    // A triangular grid: rows lie 0.866 of a step apart and odd rows shift by half a step, so
    // neighbours are equally far from each other. With a step of 58 the offsets are 29 across and
    // 50.2 down, again 58 apart.
    for (double y = step / 2; y < page.height() + step; y += step * 0.8660, ++row) {
        int col = 0;
        for (double x = (row % 2) * step / 2; x < page.width() + step; x += step, ++col) {
            // With four colours the first row runs 0, 3, 2, 1 and the next 1, 0, 3, 2, so adjacent
            // dots differ. A palette of three would colour each row uniformly, because col * 3
            // then drops out.
            p.setBrush(dots.at((row + col * 3) % dots.size()));
            p.drawEllipse(QPointF(x, y), radius, radius);
        }
    }

    // Scalloped border.
    const QColor edge = d.color(QStringLiteral("scallop"), QColor(0xffb5c8));
    const double band = 20;
    const double bump = 17;
    QPainterPath border;
    border.addRect(page);
    QPainterPath innerArea;
    innerArea.addRect(page.adjusted(band, band, -band, -band));
    QPainterPath scallops;
    // Whole scallops only: spread them so that one sits in each corner.
    const int across = int((page.width() - 2 * band) / (bump * 2));
    // Rounding down makes the spacing at least 34, one scallop's diameter, so neighbours don't
    // overlap. For a 1000 wide page 960 / 34 gives 28 steps of 34.3. Both page sides must be at
    // least 74, or a count becomes zero and the spacing is divided by it.
    const int down = int((page.height() - 2 * band) / (bump * 2));
    const double along = (page.width() - 2 * band) / across;
    const double alongDown = (page.height() - 2 * band) / down;
    for (int i = 0; i <= across; ++i) {
        const double x = band + i * along;
        // Centred on the inner edge of the band, so half of each circle bulges into the page, up
        // to 37 units from its edge.
        scallops.addEllipse(QPointF(x, band), bump, bump);
        scallops.addEllipse(QPointF(x, page.height() - band), bump, bump);
    }
    for (int i = 0; i <= down; ++i) {
        const double y = band + i * alongDown;
        scallops.addEllipse(QPointF(band, y), bump, bump);
        scallops.addEllipse(QPointF(page.width() - band, y), bump, bump);
    }
    p.setBrush(edge);
    p.drawPath(border.subtracted(innerArea).united(scallops));
    p.setBrush(QColor(255, 255, 255, 200));
    // Starting half a step in puts the white beads midway between scallops.
    for (double x = band + along / 2; x < page.width() - band; x += along) {
        p.drawEllipse(QPointF(x, band * 0.55), 3, 3);
        p.drawEllipse(QPointF(x, page.height() - band * 0.55), 3, 3);
    }
    for (double y = band + alongDown / 2; y < page.height() - band; y += alongDown) {
        p.drawEllipse(QPointF(band * 0.55, y), 3, 3);
        p.drawEllipse(QPointF(page.width() - band * 0.55, y), 3, 3);
    }

    // Plain halo round each window, so the photo fades into calm colour, not into dots.
    const double halo = d.option(QStringLiteral("halo"), 46);
    const QColor haloColour = d.color(QStringLiteral("halo"), base);
    // Windows are finished one at a time, so where halos overlap, a later one covers the seam of
    // an earlier one.
    for (const QPainterPath &w : c.windows) {
        const QPainterPath ring = Motifs::grown(w, halo);
        c.softShadow(p, ring, QPointF(0, 6), 10, QColor(150, 90, 110, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(haloColour);
        p.drawPath(ring);
        QPen seam(d.color(QStringLiteral("seam"), QColor(0xf28aa6)), 4.5, Qt::CustomDashLine,
                  Qt::RoundCap);
        // Dash lengths count in pen widths: 2.4 * 4.5 is a dash of 10.8 and 2.2 * 4.5 a gap of
        // 9.9. The round caps take 2.25 from the gap at either end, leaving about 5.4 visible.
        seam.setDashPattern({2.4, 2.2});
        p.setPen(seam);
        p.setBrush(Qt::NoBrush);
        // The seam runs 14 units inside the halo's edge, at 32 from the window for the default
        // halo of 46.
        p.drawPath(Motifs::grown(w, halo - 14));
    }

    // Motifs of the window's shape scattered over the dots, clear of the halos.
    QList<QColor> motifColours = d.colors(QStringLiteral("motifs"));
    if (motifColours.isEmpty())
        motifColours = {QColor(0xf28aa6), QColor(0x7cc9b0), QColor(0x8fb4ef), QColor(0xf5c542)};
    const QString style = c.style();
    int drawn = 0;
    // Rejected positions use up attempts but don't count as drawn. The cap ends the search on a
    // page with little free room, which then gets fewer motifs.
    for (int attempt = 0; attempt < 2000 && drawn < int(d.option(QStringLiteral("motifs"), 16));
         ++attempt) {
        // Little balloons need more room than hearts and stars to read as balloons.
        const double size =
            style == QLatin1String("ball") ? c.rng.range(52, 82) : c.rng.range(34, 64);
        const QPointF at(c.rng.range(60, page.width() - 60), c.rng.range(60, page.height() - 60));
        // The test looks at the centre point alone, so the margin includes room for the motif's
        // own extent: size 60 with a halo of 46 asks for 88 units.
        if (Motifs::grown(c.windowUnion, halo + size * 0.7).contains(at))
            continue;
        const QPainterPath m =
            motif(style, at, size, style == QLatin1String("ball") ? 0 : c.rng.range(-20, 20));
        // Indexed by motifs placed, not by attempts, so the colours take turns evenly whatever was
        // rejected.
        const QColor colour = motifColours.at(drawn % motifColours.size());
        if (style == QLatin1String("ball"))
            tinyBalloon(p, m, colour);
        p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(colour);
        p.drawPath(m);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        const QRectF box = m.boundingRect();
        p.drawEllipse(box.topLeft() + QPointF(box.width() * 0.32, box.height() * 0.3),
                      box.width() * 0.09, box.height() * 0.07);
        ++drawn;
    }
}

void PastelTheme::paintForeground(QPainter &p, FrameCanvas &c)
{
    const FrameDesign &d = c.design;
    if (d.option(QStringLiteral("bow"), 1) <= 0)
        return;
    // A bow on top of the main window.
    const QRectF box = c.windows.first().boundingRect();
    const QColor bow = d.color(QStringLiteral("bow"), QColor(0xf28aa6));
    // The offsets are shares of the canvas size, not of the window: -0.01 on a height of 1414
    // lifts the bow about 14 units above the window's top.
    const QPointF at(box.center().x() + d.option(QStringLiteral("bowX"), 0) * c.size.width(),
                     box.top() + d.option(QStringLiteral("bowY"), -0.01) * c.size.height());
    QPainterPath loops;
    // The factor side mirrors one set of coordinates, giving a loop and a notched tail to the left
    // and to the right.
    for (int side : {-1, 1}) {
        QPainterPath loop;
        loop.moveTo(at);
        loop.cubicTo(at + QPointF(side * 40, -70), at + QPointF(side * 130, -40),
                     at + QPointF(side * 105, 5));
        loop.cubicTo(at + QPointF(side * 90, 40), at + QPointF(side * 40, 30), at);
        loops.addPath(loop);
        QPainterPath tail;
        tail.moveTo(at + QPointF(side * 8, 6));
        tail.cubicTo(at + QPointF(side * 30, 40), at + QPointF(side * 40, 80),
                     at + QPointF(side * 70, 118));
        tail.lineTo(at + QPointF(side * 42, 112));
        tail.lineTo(at + QPointF(side * 40, 135));
        tail.cubicTo(at + QPointF(side * 20, 90), at + QPointF(side * 4, 40), at);
        loops.addPath(tail);
    }
    // Loop and tail overlap near the middle, and winding fill keeps that overlap solid where the
    // odd-even rule would cut a hole. It has to be set before the shadow and simplified() use the
    // path.
    loops.setFillRule(Qt::WindingFill);
    c.softShadow(p, loops, QPointF(0, 7), 8, QColor(120, 40, 70, 90));
    p.setPen(QPen(bow.darker(125), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient g(at - QPointF(0, 70), at + QPointF(0, 120));
    g.setColorAt(0, bow.lighter(112));
    g.setColorAt(1, bow.darker(108));
    p.setBrush(g);
    // Merging the pieces first keeps the pen from tracing the edges hidden inside the bow.
    p.drawPath(loops.simplified());
    p.setBrush(bow.darker(110));
    // Drawn last to cover the point where loops and tails meet.
    p.drawEllipse(at, 19, 16);
}
