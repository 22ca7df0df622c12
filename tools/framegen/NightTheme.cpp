/*
 * Paints a night scene from far to near, so a later step may cover what an earlier one drew.
 * paintBackground lays down the sky, a pale band, stars and moon, then the window glow and last
 * the hills; paintForeground puts a rim and sparkles on the window outlines themselves. Colours
 * and switches come from the design with fallbacks here, while positions and sizes come from the
 * canvas's shared rng, so one extra draw changes what is placed after it.
 */
#include "NightTheme.h"

#include "FrameCanvas.h"
#include "Motifs.h"
#include "Shapes.h"

#include <QPainter>

#include <cmath>

void NightTheme::paintBackground(QPainter &p, FrameCanvas &c)
{
    const FrameDesign &d = c.design;
    const QRectF page = c.page();
    QLinearGradient sky(0, 0, 0, page.height());
    sky.setColorAt(0, d.color(QStringLiteral("sky0"), QColor(0x14103a)));
    sky.setColorAt(0.6, d.color(QStringLiteral("sky1"), QColor(0x2e2470)));
    sky.setColorAt(1, d.color(QStringLiteral("sky2"), QColor(0x5a3d8a)));
    p.fillRect(page, sky);

    // Milky way: a soft diagonal band.
    p.save();
    // With the origin at the page centre the band can be described flat and then tilted, rising to
    // the right. It runs one page height to either side: on a 1000 by 1414 page that is 1414
    // units, while a corner is about 866 away, so its ends stay out of sight.
    p.translate(page.center());
    p.rotate(-32);
    QLinearGradient band(0, -160, 0, 160);
    band.setColorAt(0, QColor(180, 170, 255, 0));
    band.setColorAt(0.5, QColor(190, 180, 255, 40));
    band.setColorAt(1, QColor(180, 170, 255, 0));
    p.fillRect(QRectF(-page.height(), -160, 2 * page.height(), 320), band);
    p.restore();

    p.setPen(Qt::NoPen);
    // The count grows with the page height: 520 stars at a height of 1414, 260 at 707.
    for (int i = 0; i < int(d.option(QStringLiteral("stars"), 520) * page.height() / 1414.0); ++i) {
        const QPointF at(c.rng.range(0, page.width()), c.rng.range(0, page.height()));
        const double r = c.rng.range(0.8, 2.6);
        p.setBrush(QColor(255, 255, 255, int(c.rng.range(70, 255))));
        p.drawEllipse(at, r, r);
    }
    const QColor glow = d.color(QStringLiteral("glow"), QColor(255, 214, 140));
    for (int i = 0; i < 30; ++i) {
        const QPointF at(c.rng.range(20, page.width() - 20), c.rng.range(20, page.height() - 20));
        if (c.nearWindow(at, 40))
            continue;
        const double r = c.rng.range(7, 17);
        // Gradient and ellipse share the radius 2r, so the glow has faded to nothing where the
        // ellipse ends and no edge shows.
        QRadialGradient g(at, r * 2);
        g.setColorAt(0, QColor(glow.red(), glow.green(), glow.blue(), 90));
        g.setColorAt(1, QColor(glow.red(), glow.green(), glow.blue(), 0));
        p.setBrush(g);
        p.drawEllipse(at, r * 2, r * 2);
        p.setBrush(QColor(255, 250, 235));
        p.drawPath(Shapes::twinkle(at, r));
    }
    const QColor starColour = d.color(QStringLiteral("star"), QColor(0xffd36b));
    for (int i = 0; i < 12; ++i) {
        // Stopping at 85% of the height keeps these stars above the hills: on a page 1414 high
        // their centres end at 1202, while the far hills rise no higher than about 1333.
        const QPointF at(c.rng.range(40, page.width() - 40), c.rng.range(40, page.height() * 0.85));
        if (c.nearWindow(at, 50))
            continue;
        p.setBrush(starColour);
        p.drawPath(Shapes::star(at, c.rng.range(9, 20), 0.5, 5, 0.14, c.rng.range(-20, 20)));
    }

    // Crescent moon where the windows leave room.
    if (d.option(QStringLiteral("moon"), 1) > 0) {
        const QPointF at(d.option(QStringLiteral("moonX"), 0.84) * page.width(),
                         d.option(QStringLiteral("moonY"), 0.08) * page.height());
        const double r = d.option(QStringLiteral("moonRadius"), 52);
        QRadialGradient halo(at, r * 3);
        halo.setColorAt(0, QColor(255, 240, 200, 70));
        halo.setColorAt(1, QColor(255, 240, 200, 0));
        p.setBrush(halo);
        p.drawEllipse(at, r * 3, r * 3);
        QPainterPath moon;
        moon.addEllipse(at, r, r);
        QPainterPath bite;
        // The bite is shifted to the upper right and reaches past the moon's edge there, which
        // leaves the crescent open on that side. With r = 52 the bite has a radius of 44 and lies
        // 27 off centre, so the crescent is about 35 thick at its widest.
        bite.addEllipse(at + QPointF(r * 0.45, -r * 0.25), r * 0.85, r * 0.85);
        p.setBrush(QColor(0xfff1c4));
        p.drawPath(moon.subtracted(bite));
    }

    // The glow round the windows.
    c.softShadow(p, Motifs::grown(c.windowUnion, 10), QPointF(0, 0), 34,
                 QColor(glow.red(), glow.green(), glow.blue(), 200));

    // Hills at the foot of the page.
    auto hills = [&](double base, double amp, double phase, const QColor &colour) {
        // The bracket below stays between 0.1 and 1, so the ridge is at least a tenth of amp and
        // at most amp above the base line. Starting and ending on the page's bottom corners fills
        // everything under it.
        QPainterPath h;
        h.moveTo(0, page.height());
        for (int i = 0; i <= 80; ++i) {
            const double x = page.width() * i / 80.0;
            h.lineTo(x,
                     page.height() * base - amp * (0.55 + 0.45 * std::sin(phase + x / 140.0) *
                                                              std::cos(phase * 0.6 + x / 310.0)));
        }
        h.lineTo(page.width(), page.height());
        h.closeSubpath();
        p.setBrush(colour);
        p.drawPath(h);
    };
    if (d.option(QStringLiteral("hills"), 1) > 0) {
        // The far range comes first so that the lower one overlaps it.
        hills(0.985, 60, 1.3, d.color(QStringLiteral("hill0"), QColor(0x2a1f5c)));
        hills(1.0, 40, 4.1, d.color(QStringLiteral("hill1"), QColor(0x1b1440)));
    }
}

void NightTheme::paintForeground(QPainter &p, FrameCanvas &c)
{
    const FrameDesign &d = c.design;
    const QColor rim = d.color(QStringLiteral("rim"), QColor(0xffe7a8));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rim, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(c.windowUnion);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        // Needs at least one window: below() gives 0 for an empty list, and at(0) would then be
        // out of range.
        const QPainterPath &w = c.windows.at(c.rng.below(int(c.windows.size())));
        const QPointF at = w.pointAtPercent(c.rng.unit());
        const double r = c.rng.range(10, 20);
        QRadialGradient g(at, r * 2.2);
        g.setColorAt(0, QColor(255, 240, 200, 150));
        g.setColorAt(1, QColor(255, 240, 200, 0));
        p.setBrush(g);
        p.drawEllipse(at, r * 2.2, r * 2.2);
        p.setBrush(QColor(255, 252, 240));
        p.drawPath(Shapes::twinkle(at, r));
    }
}
