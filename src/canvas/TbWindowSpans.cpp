#include "TbWindowSpans.h"

#include <algorithm>
#include <cstring>

namespace {

// x * a / 255 for each of the four bytes, rounded the way the toolkit's raster blends
// round, so that a picture composed here equals one composed by drawing.
inline quint32 byteMul(quint32 x, quint32 a)
{
    quint32 t = (x & 0xff00ffu) * a;
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    t &= 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = (x + ((x >> 8) & 0xff00ffu) + 0x800080u);
    x &= 0xff00ff00u;
    return x | t;
}

} // namespace

void TbWindowSpans::build(const QImage &scaledTemplate)
{
    runs.clear();
    pixels = 0;
    key = scaledTemplate.cacheKey();
    size = scaledTemplate.size();
    if (scaledTemplate.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    for (int y = 0; y < size.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(scaledTemplate.constScanLine(y));
        int x = 0;
        while (x < size.width()) {
            while (x < size.width() && (line[x] >> 24) == 0xffu)
                ++x;
            // A window's inside, where the photo shows as it is, apart from its rim, where
            // the two are blended.
            const int start = x;
            const bool clear = x < size.width() && line[x] == 0u;
            while (x < size.width() && (line[x] >> 24) != 0xffu && (line[x] == 0u) == clear)
                ++x;
            if (x > start) {
                runs.push_back({y, start, x, clear});
                pixels += x - start;
            }
        }
    }
}

bool TbWindowSpans::isFor(const QImage &scaledTemplate) const
{
    return key != 0 && key == scaledTemplate.cacheKey() && size == scaledTemplate.size();
}

double TbWindowSpans::coverage() const
{
    const double all = double(size.width()) * size.height();
    return all > 0 ? pixels / all : 0.0;
}

void TbWindowSpans::composeBehind(QImage &out, const QImage &scaledTemplate, const QImage &photo,
                                  const QPoint &photoAt) const
{
    if (out.size() != size || scaledTemplate.size() != size ||
        out.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    const bool withPhoto = !photo.isNull() && photo.format() == QImage::Format_ARGB32_Premultiplied;
    const QRect photoRect = withPhoto ? QRect(photoAt, photo.size()) : QRect();
    auto *bits = out.bits();
    const qsizetype stride = out.bytesPerLine();
    for (const Run &run : runs) {
        auto *dst = reinterpret_cast<quint32 *>(bits + stride * run.y);
        const auto *tmpl = reinterpret_cast<const quint32 *>(scaledTemplate.constScanLine(run.y));
        // The part of the run the photo covers; the rest is the template alone.
        int p0 = run.x1;
        int p1 = run.x1;
        if (run.y >= photoRect.top() && run.y <= photoRect.bottom()) {
            p0 = std::clamp(photoRect.left(), run.x0, run.x1);
            p1 = std::clamp(photoRect.right() + 1, p0, run.x1);
        }
        std::memcpy(dst + run.x0, tmpl + run.x0, size_t(p0 - run.x0) * 4);
        if (p1 > p0) {
            const auto *src =
                reinterpret_cast<const quint32 *>(photo.constScanLine(run.y - photoRect.top())) -
                photoRect.left();
            // Behind nothing the photo's pixels are copied: blending with a clear template
            // pixel gives them unchanged.
            if (run.clear)
                std::memcpy(dst + p0, src + p0, size_t(p1 - p0) * 4);
            else
                for (int x = p0; x < p1; ++x) {
                    const quint32 d = tmpl[x];
                    dst[x] = d + byteMul(src[x], (~d) >> 24);
                }
        }
        std::memcpy(dst + p1, tmpl + p1, size_t(run.x1 - p1) * 4);
    }
}
