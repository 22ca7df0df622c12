/*
 * Paints a party frame in two passes over one canvas. The first lays down a gradient, soft discs,
 * scattered confetti, a shadow around the windows and a garland, and the renderer then cuts the
 * windows out. The second strokes the window outlines and lets confetti and a ribbon overlap the
 * photo. Both passes draw from the canvas's one random generator, so adding or removing a draw in
 * the first also rearranges the pieces of the second.
 */
#include "ConfettiTheme.h"

#include "FrameCanvas.h"
#include "Motifs.h"

#include <QPainter>

namespace {

// The list returned has at least one entry, so callers may index it with a draw below its size.
QList<QColor> confettiColours(const FrameDesign &d)
{
    QList<QColor> c = d.colors(QStringLiteral("confetti"));
    if (c.isEmpty())
        c = {QColor(0xff5a5f), QColor(0xffc233), QColor(0x3db2ff), QColor(0x5cd68b),
             QColor(0x9b6bff)};
    return c;
}

} // namespace

void ConfettiTheme::paintBackground(QPainter &p, FrameCanvas &c)
{
    const FrameDesign &d = c.design;
    const QRectF page = c.page();
    QLinearGradient bg(0, 0, 0, page.height());
    bg.setColorAt(0, d.color(QStringLiteral("bg0"), QColor(0xffe3d3)));
    bg.setColorAt(1, d.color(QStringLiteral("bg1"), QColor(0xffc9d6)));
    p.fillRect(page, bg);

    // Large soft discs give the flat gradient some depth.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const QPointF at(c.rng.range(0, page.width()), c.rng.range(0, page.height()));
        const double r = c.rng.range(60, 170);
        QRadialGradient g(at, r);
        g.setColorAt(0, QColor(255, 255, 255, 60));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(g);
        p.drawEllipse(at, r, r);
    }

    const QList<QColor> colours = confettiColours(d);
    // The option gives the count for a page 1414 units tall and is scaled to keep the density
    // even: 260 on a page 1000 units tall gives 183.
    const int count = int(d.option(QStringLiteral("confetti"), 260) * page.height() / 1414.0);
    for (int i = 0; i < count; ++i) {
        const QPointF at(c.rng.range(-10, page.width() + 10), c.rng.range(-10, page.height() + 10));
        const double size = c.rng.range(6, 15);
        const QColor colour = colours.at(c.rng.below(int(colours.size())));
        // The test looks at the centre alone, so a piece may still reach over a window edge.
        // cutWindows removes that part later.
        if (c.windowUnion.contains(at))
            continue;
        Motifs::confettiPiece(p, c, at, size, colour);
    }

    const double band = d.option(QStringLiteral("band"), 18);
    QPainterPathStroker stroker;
    // With the default band of 18 the stroke is 32 wide and reaches 16 units beyond the window, 2
    // more than the coloured edge painted in the foreground.
    stroker.setWidth(band + 14);
    stroker.setJoinStyle(Qt::RoundJoin);
    c.softShadow(p, stroker.createStroke(c.windowUnion).united(c.windowUnion), QPointF(0, 10), 12,
                 QColor(90, 20, 40, 110));

    // The switch must be a number. A JSON false is not one, so option() would return the default 1
    // and the garland would stay.
    if (d.option(QStringLiteral("bunting"), 1) > 0) {
        const double y = d.option(QStringLiteral("buntingY"), 24);
        Motifs::bunting(p, QPointF(-20, y), QPointF(page.width() + 20, y),
                        d.option(QStringLiteral("buntingSag"), 70), 11, 74,
                        d.colors(QStringLiteral("bunting")).isEmpty()
                            ? colours
                            : d.colors(QStringLiteral("bunting")),
                        d.color(QStringLiteral("cord"), QColor(0x8a4b5c)));
    }
}

void ConfettiTheme::paintForeground(QPainter &p, FrameCanvas &c)
{
    const FrameDesign &d = c.design;
    const double band = d.option(QStringLiteral("band"), 18);
    // Without this a leftover brush would fill the outline and cover the photo.
    p.setBrush(Qt::NoBrush);
    // Drawn first and 10 units wider than the band, so 5 units of edge colour stay visible on
    // either side of it.
    p.setPen(QPen(d.color(QStringLiteral("edge"), QColor(0xff6f61)), band + 10, Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(c.windowUnion);
    p.setPen(QPen(d.color(QStringLiteral("band"), Qt::white), band, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPath(c.windowUnion);
    // A dotted line along the band, like a printed paper rim.
    QPen dots(d.color(QStringLiteral("dots"), QColor(0xffb3a7)), band * 0.22, Qt::CustomDashLine,
              Qt::RoundCap);
    // Dash lengths count in pen widths. The near-zero dash with round caps becomes a dot, and at
    // band 18 the pen is 3.96 wide, which spaces the dots about 10.3 units apart.
    dots.setDashPattern({0.01, 2.6});
    p.setPen(dots);
    p.drawPath(c.windowUnion);

    // A few pieces fall across the band.
    const QList<QColor> colours = confettiColours(d);
    for (int i = 0; i < 16; ++i) {
        // Needs at least one window, which FrameDesign::load guarantees.
        const QPainterPath &w = c.windows.at(c.rng.below(int(c.windows.size())));
        const QPointF at =
            w.pointAtPercent(c.rng.unit()) + QPointF(c.rng.range(-12, 12), c.rng.range(-12, 12));
        Motifs::confettiPiece(p, c, at, c.rng.range(7, 12),
                              colours.at(c.rng.below(int(colours.size()))));
    }

    if (d.option(QStringLiteral("ribbon"), 1) > 0) {
        const QRectF box = c.windows.first().boundingRect();
        const double width = d.option(QStringLiteral("ribbonWidth"), 560);
        const double height = 92;
        // A positive ribbonY is a fraction of the page height, so 0.8 on a 1414 page gives 1131.
        // Otherwise the centre sits 23 units below the first window, and the ribbon, 46 units to
        // either side of it, overlaps the window's lower edge.
        const double y = d.option(QStringLiteral("ribbonY"), -1) > 0
                             ? d.option(QStringLiteral("ribbonY"), 0) * c.size.height()
                             : box.bottom() + height * 0.25;
        Motifs::ribbon(p, c, QPointF(c.size.width() / 2, y), width, height,
                       d.color(QStringLiteral("ribbon"), QColor(0xff5a5f)),
                       d.color(QStringLiteral("ribbonShade"), QColor(0xd9434c)));
    }
}
