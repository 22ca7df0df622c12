/*
 * Paints a sky page in which the photo windows are balloons themselves. The background pass lays
 * down sky, sunlight and clouds, then the windows' strings and shadows, then loose balloons
 * scattered around the windows; the foreground pass draws rim, knot and gloss on each window. Both
 * passes take the window paths and the style from the canvas and derive the same knot point, which
 * keeps string and knot together. Colours and amounts come from the design, with a default for
 * each.
 */
#include "BalloonTheme.h"

#include "FrameCanvas.h"
#include "Motifs.h"

#include <QPainter>

#include <cmath>

void BalloonTheme::paintBackground(QPainter &p, FrameCanvas &c)
{
    const FrameDesign &d = c.design;
    const QRectF page = c.page();
    QLinearGradient sky(0, 0, 0, page.height());
    sky.setColorAt(0, d.color(QStringLiteral("sky0"), QColor(0x7cc8f5)));
    sky.setColorAt(1, d.color(QStringLiteral("sky1"), QColor(0xe8f7ff)));
    p.fillRect(page, sky);

    // Sunlight from the upper right.
    QRadialGradient sun(QPointF(page.width() * 0.92, 0), page.width() * 0.8);
    sun.setColorAt(0, QColor(255, 252, 230, 170));
    sun.setColorAt(1, QColor(255, 252, 230, 0));
    p.fillRect(page, sun);

    const QColor cloudColour = d.color(QStringLiteral("cloud"), QColor(255, 255, 255, 235));
    const int clouds = int(d.option(QStringLiteral("clouds"), 7));
    for (int i = 0; i < clouds; ++i) {
        // Even clouds go low on the page and odd ones into the upper half, leaving a band between
        // 50% and 72% without cloud positions. Seven clouds give four low and three high.
        const double y = (i % 2 == 0) ? c.rng.range(page.height() * 0.72, page.height() * 0.98)
                                      : c.rng.range(page.height() * 0.02, page.height() * 0.5);
        const QPointF at(c.rng.range(-40, page.width() + 40), y);
        Motifs::cloud(p, at, c.rng.range(180, 320), cloudColour);
    }

    // The window is a balloon too: its string hangs from the knot.
    const QString style = c.style();
    for (const QPainterPath &w : c.windows) {
        const QPointF tie = Motifs::knotPoint(style, w);
        // The length is the distance from the knot to the page bottom plus 20, so the string has
        // enough to run off the page.
        Motifs::balloonString(p, tie, page.height() - tie.y() + 20, 28,
                              d.color(QStringLiteral("string"), QColor(255, 255, 255)), 3.2);
        c.softShadow(p, w, QPointF(14, 18), 16, QColor(20, 40, 80, 70));
    }

    QList<QColor> colours = d.colors(QStringLiteral("balloons"));
    if (colours.isEmpty())
        colours = {QColor(0xffc233), QColor(0x4fc3f7), QColor(0xff8a65), QColor(0x9575cd)};
    const int wanted = int(d.option(QStringLiteral("balloons"), 8));
    QList<QPointF> placed;
    QList<double> sizes;
    // Random spots are tried until enough balloons fit. The cap on attempts ends the search on a
    // crowded page, which then simply gets fewer balloons.
    for (int attempt = 0; attempt < 4000 && placed.size() < wanted; ++attempt) {
        const double size = c.rng.range(d.option(QStringLiteral("minSize"), 70),
                                        d.option(QStringLiteral("maxSize"), 135));
        // Keeps the position away from the edges in proportion to the size: a balloon of 100 stays
        // 70 from either side and 80 from the top.
        const QPointF at(c.rng.range(size * 0.7, page.width() - size * 0.7),
                         c.rng.range(size * 0.8, page.height() * 0.86));
        // The clearance asked for grows with the balloon: size 100 gives 75 + 16 = 91.
        if (c.nearWindow(at, size * 0.75 + 16))
            continue;
        bool crowded = false;
        for (int i = 0; i < placed.size(); ++i) {
            const QPointF dd = placed.at(i) - at;
            // Two balloons of size 100 need centres at least 124 apart.
            if (std::hypot(dd.x(), dd.y()) < (sizes.at(i) + size) * 0.62)
                crowded = true;
        }
        if (crowded)
            continue;
        placed.append(at);
        sizes.append(size);
    }
    for (int i = 0; i < placed.size(); ++i) {
        // Colours repeat in order, so with the four defaults the fifth balloon has the first one's
        // colour.
        Motifs::balloon(p, c, style, placed.at(i), sizes.at(i), colours.at(i % colours.size()),
                        sizes.at(i) * c.rng.range(1.4, 2.4), c.rng.range(-14, 14));
    }
}

void BalloonTheme::paintForeground(QPainter &p, FrameCanvas &c)
{
    const FrameDesign &d = c.design;
    const QString style = c.style();
    const QColor skin = d.color(QStringLiteral("skin"), QColor(0xff5a6e));
    for (const QPainterPath &w : c.windows) {
        // The balloon's skin as a rim: darker outside, lighter where it meets the photo.
        p.setBrush(Qt::NoBrush);
        // The three strokes are centred on the same path and must go from wide to narrow, as each
        // covers the middle of the one before. The dark one stays visible for (20 - 13) / 2 = 3.5
        // pixels on either side.
        p.setPen(QPen(skin.darker(115), 20, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(w);
        p.setPen(QPen(skin, 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(w);
        p.setPen(QPen(skin.lighter(140), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(w);
        // Sits 6 pixels below the point where the background pass attached the string, so it
        // covers the joint.
        Motifs::knot(p, Motifs::knotPoint(style, w) + QPointF(0, 6), 34, skin);
        Motifs::highlight(p, w, d.option(QStringLiteral("gloss"), 0.55));
    }
}
