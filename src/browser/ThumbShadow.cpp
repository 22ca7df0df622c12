#include "ThumbShadow.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// One box blur of 2 * radius + 1 samples over n values spaced step bytes apart; values
// outside count as transparent. line holds a copy of the input.
void blurLine(uchar *p, qsizetype step, int n, int radius, std::vector<int> &line)
{
    for (int i = 0; i < n; ++i)
        line[size_t(i + radius)] = p[i * step];
    const int window = 2 * radius + 1;
    // Fixed-point reciprocal of the window: no division per sample.
    const int scale = (1 << 16) / window;
    int sum = 0;
    for (int i = 0; i < window; ++i)
        sum += line[size_t(i)];
    for (int i = 0; i < n; ++i) {
        p[i * step] = uchar((sum * scale) >> 16);
        sum += line[size_t(i + window)] - line[size_t(i)];
    }
}

void boxBlur(QImage &alpha, int radius)
{
    const int w = alpha.width();
    const int h = alpha.height();
    const qsizetype stride = alpha.bytesPerLine();
    uchar *bits = alpha.bits();
    // Zero padding of radius samples on both sides.
    std::vector<int> line(size_t(std::max(w, h) + 2 * radius + 1), 0);
    for (int y = 0; y < h; ++y)
        blurLine(bits + y * stride, 1, w, radius, line);
    std::fill(line.begin(), line.end(), 0);
    for (int x = 0; x < w; ++x)
        blurLine(bits + x, stride, h, radius, line);
}

} // namespace

ThumbShadow::ThumbShadow(QObject *parent)
    : QGraphicsDropShadowEffect(parent)
{}

void ThumbShadow::sourceChanged(ChangeFlags flags)
{
    sourceKey = 0;
    QGraphicsDropShadowEffect::sourceChanged(flags);
}

QPixmap ThumbShadow::compose(const QPixmap &source) const
{
    // The source's alpha, blurred by three box blurs (close to a Gaussian whose spread is
    // the blur radius), coloured, offset, and the source drawn over it.
    QImage alpha = source.toImage().convertToFormat(QImage::Format_Alpha8);
    const int radius = qMax(1, qRound(blurRadius() / 3));
    for (int pass = 0; pass < 3; ++pass)
        boxBlur(alpha, radius);
    QImage shadow(source.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    QPainter p(&shadow);
    p.drawImage(0, 0, alpha);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(shadow.rect(), color());
    p.end();

    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    p.begin(&out);
    p.drawImage(offset(), shadow);
    p.drawPixmap(0, 0, source);
    p.end();
    return QPixmap::fromImage(std::move(out));
}

void ThumbShadow::draw(QPainter *painter)
{
    QPoint at;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &at, PadToEffectiveBoundingRect);
    if (source.isNull())
        return;
    if (sourceKey != source.cacheKey() || shadowed.isNull()) {
        shadowed = compose(source);
        sourceKey = source.cacheKey();
    }
    painter->drawPixmap(at, shadowed);
}
