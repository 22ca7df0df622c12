/*
 * Runs the stages of a frame on one canvas: the theme's background, the cutting of the windows,
 * then the theme's foreground. The cut works directly on the premultiplied pixels and leaves the
 * windows transparent apart from an optional fade of the artwork and an inner shadow. The
 * foreground must come after it, since it may lie over the photo and would otherwise be cut away
 * as well.
 */
#include "FrameRenderer.h"

#include "AlphaMask.h"
#include "FrameCanvas.h"
#include "FrameDesign.h"
#include "FrameTheme.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Cuts the windows out of the artwork. m is the window coverage, f the share of the
// artwork kept inside a window near its edge (the soft fade), s the inner shadow cast on
// the photo. The shadow lies under the artwork, over the photo.
void cutWindows(FrameCanvas &canvas)
{
    const FrameDesign::Rim &rim = canvas.design.rim;
    QImage &image = canvas.image;
    const QRect full = image.rect();
    const AlphaMask window = AlphaMask::fromPath(canvas.toDevice().map(canvas.windowUnion), full);

    AlphaMask fade;
    if (rim.feather > 0) {
        fade = window;
        // Sigma is half the feather width, in pixels and at least 1.
        fade.blur(std::max(1, int(std::lround(rim.feather * canvas.scale / 2))));
    }
    AlphaMask shadow;
    int dx = 0;
    int dy = 0;
    if (rim.shadow > 0) {
        shadow = window;
        // The shadow is cast by the artwork around the window, so the mask has to cover what lies
        // outside before it is blurred inwards.
        shadow.invert();
        shadow.blur(std::max(1, int(std::lround(rim.shadowBlur * canvas.scale))));
        dx = int(std::lround(rim.shadowOffset.x() * canvas.scale));
        dy = int(std::lround(rim.shadowOffset.y() * canvas.scale));
    }
    const double strength = std::clamp(rim.shadow, 0.0, 1.0);
    const QColor tint = rim.shadowColor;

    for (int y = 0; y < full.height(); ++y) {
        const std::uint8_t *m = window.row(y);
        auto *px = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < full.width(); ++x) {
            if (m[x] == 0)
                continue;
            const double cover = m[x] / 255.0;
            double keep = 0;
            // Blurred coverage is about a half on a straight edge, which keeps the artwork whole
            // there. At 0.75 half of it remains and at 1 none. The clamp catches values below a
            // half.
            if (rim.feather > 0)
                keep = std::clamp(2.0 * (1.0 - fade.row(y)[x] / 255.0), 0.0, 1.0);
            const double art = (1.0 - cover) + cover * keep;
            double shade = 0;
            if (rim.shadow > 0) {
                // Sampling at x - dx moves the shadow by +dx. Beyond the image the nearest border
                // pixel is repeated.
                const int sx = std::clamp(x - dx, 0, full.width() - 1);
                const int sy = std::clamp(y - dy, 0, full.height() - 1);
                // The last factor lets the shadow show only where artwork has gone. With full
                // cover, no fade, strength 0.5 and a mask at 0.4, shade is 0.2 and the alpha
                // becomes 51.
                shade = cover * strength * shadow.row(sy)[sx] / 255.0 * (1.0 - art);
            }
            const QRgb c = px[x];
            // The artwork channels are premultiplied already and the tint is not, so weighting
            // both this way gives a premultiplied sum.
            auto mix = [&](int art8, int shade8) {
                return std::min(255, int(art8 * art + shade8 * shade + 0.5));
            };
            px[x] = qRgba(mix(qRed(c), tint.red()), mix(qGreen(c), tint.green()),
                          mix(qBlue(c), tint.blue()), mix(qAlpha(c), 255));
        }
    }
}

} // namespace

QImage FrameRenderer::render(const FrameDesign &design, const QSize &pixels, QString &error)
{
    std::unique_ptr<FrameTheme> theme = FrameTheme::create(design.theme);
    if (!theme) {
        error = QStringLiteral("unknown theme \"%1\"").arg(design.theme);
        return {};
    }
    FrameCanvas canvas(design, pixels);
    {
        // The scope ends the painter before cutWindows writes to the image's scan lines.
        QPainter p(&canvas.image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        p.setTransform(canvas.toDevice());
        theme->paintBackground(p, canvas);
    }
    cutWindows(canvas);
    {
        QPainter p(&canvas.image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        p.setTransform(canvas.toDevice());
        theme->paintForeground(p, canvas);
    }
    return canvas.image;
}
