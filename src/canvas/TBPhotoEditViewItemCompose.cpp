// The picture the frame item paints: the template scaled to the frame with the part of the
// turned, zoomed photo that the frame shows behind it, both scaled smoothly (TbResampler),
// on the screen as on the page. On screen, what a drag or zoom needs is kept between
// changes; for printing, the page-sized picture is composed in bands of rows and nothing
// is kept.

#include "TBPhotoEditViewItem.h"

#include "RdPageItm.h"
#include "TbImageCache.h"
#include "TbPhotoSampler.h"
#include "TbQuarterTurn.h"
#include "TbResampler.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {
// Displayed sizes are clamped here so that absurd zoom values from a hand-edited project
// cannot overflow; only the part inside the frame is ever made.
constexpr double MaxDisplayedExtent = double(1 << 28);
// Rows of a band when a page is composed for printing.
constexpr int StripRows = 256;

int clampedTrunc(double v)
{
    if (!(v > 0.0))
        return 0;
    return int(std::min(v, MaxDisplayedExtent));
}

// Quarter turns for a rotation that is a multiple of 90 degrees, else -1. The stored angle
// is never wrapped, but the picture is turned by its remainder modulo 360: turning by
// 450 degrees directly would give a picture one pixel too large with an empty border.
int quarterTurns(int degrees)
{
    if (degrees % 90 != 0)
        return -1;
    return (((degrees % 360) + 360) % 360) / 90;
}

double pictureAngle(int degrees)
{
    const int q = quarterTurns(degrees);
    return q >= 0 ? q * 90.0 : double(degrees);
}

bool isOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        // A row at a time without a branch per pixel, which the compiler vectorises: a
        // page-sized picture is scanned in a fraction of the time.
        quint32 all = 0xffffffffu;
        for (int x = 0; x < image.width(); ++x)
            all &= line[x];
        if ((all >> 24) != 0xffu)
            return false;
    }
    return true;
}

QSize turnedBox(const QSize &size, int degrees)
{
    const int q = quarterTurns(degrees);
    if (q >= 0)
        return (q & 1) ? size.transposed() : size;
    QTransform turn;
    turn.rotate(degrees);
    return turn.mapRect(QRectF(QPointF(0, 0), QSizeF(size))).toAlignedRect().size();
}
} // namespace

QSize TBPhotoEditViewItem::displayedPixels(double pixelsPerUnit) const
{
    if (photoImage.isNull())
        return QSize();
    const double f = modelScale() * fitFactor * pixelsPerUnit;
    const QSize size(clampedTrunc(photoSize().width() * f), clampedTrunc(photoSize().height() * f));
    // A displayed size of nothing shows the photo unscaled.
    return size.isEmpty() ? photoSize() : size;
}

QSize TBPhotoEditViewItem::shownPixels(double pixelsPerUnit) const
{
    if (photoImage.isNull())
        return QSize();
    return turnedBox(displayedPixels(pixelsPerUnit), modelRotate());
}

QSize TBPhotoEditViewItem::shownSize() const
{
    return shownPixels(1.0);
}

void TBPhotoEditViewItem::setPrintResolution(double pixelsPerUnit)
{
    renderScale = pixelsPerUnit > 0.0 ? pixelsPerUnit : 1.0;
    printMode = true;
    invalidate();
}

void TBPhotoEditViewItem::setPaintedPage(const QSizeF &frame)
{
    paintedPage = printMode;
    if (!paintedPage)
        return;
    prepareGeometryChange();
    frameWidth = frame.width();
    frameHeight = frame.height();
    updateFit();
    invalidate();
    composite = QImage();
}

QSize TBPhotoEditViewItem::photoSize() const
{
    return photoWhole.isValid() && !photoImage.isNull() ? photoWhole : photoImage.size();
}

QImage TBPhotoEditViewItem::loadPagePhoto(const QString &stored, Placing placing, QSize *whole,
                                          QSize *decoded, QRect *held) const
{
    // Photo pixels per pixel of the page, at the zoom the design gives it.
    const double perPixel = modelScale() * fitFactor * renderScale;
    const auto needed = [perPixel](const QSize &whole) {
        if (!(perPixel > 0.0) || !std::isfinite(perPixel))
            return QSize();
        return QSize(clampedTrunc(std::ceil(whole.width() * perPixel)),
                     clampedTrunc(std::ceil(whole.height() * perPixel)));
    };
    // The share of the photo the frame shows. A photo at an odd angle is turned whole.
    std::function<QRectF(const QSize &)> share;
    const int q = quarterTurns(modelRotate());
    const double f = fitFactor * modelScale();
    if (placing != Placing::Whole && model && q >= 0 && f > 0.0 && std::isfinite(f) &&
        perPixel > 0.0 && frameWidth > 0.0 && frameHeight > 0.0) {
        const QPointF fraction(model->imgLeftOff, model->imgTopOff);
        const bool centred = placing == Placing::Centred;
        const QSizeF frame(frameWidth, frameHeight);
        share = [=](const QSize &whole) {
            // The photo's box on the frame as it is shown (turned), in frame units; its
            // corner lies where offsetsFromModel() or the centring puts it.
            const QSizeF photo = QSizeF(whole) * f;
            const QSizeF box = (q & 1) ? photo.transposed() : photo;
            const QPointF corner =
                centred ? QPointF(frame.width() - box.width(), frame.height() - box.height()) * 0.5
                        : QPointF(fraction.x() * photo.width(), fraction.y() * photo.height());
            // Room for the filter's reach and for rounding the placement to whole pixels.
            const double margin =
                (16.0 + 4.0 / perPixel) * f + 0.01 * std::max(box.width(), box.height());
            const QRectF seen = QRectF(-corner, frame).adjusted(-margin, -margin, margin, margin);
            // Back into the unturned photo.
            return TbQuarterTurn::unturn(
                q, QRectF(seen.left() / box.width(), seen.top() / box.height(),
                          seen.width() / box.width(), seen.height() / box.height()));
        };
    }
    TbImageCache::Part part;
    const QImage image = TbImageCache::loadForSize(stored, needed, whole, nullptr, share, &part);
    const bool all = part.held == image.rect() && part.decoded == image.size();
    *decoded = all ? QSize() : part.decoded;
    *held = all ? QRect() : part.held;
    return image;
}

QImage TBPhotoEditViewItem::samplePagePhoto(const QSize &displayed, int quarterTurns,
                                            const QRect &part)
{
    if (photoHeld.isEmpty())
        return TbResampler::sample(photoImage, displayed, quarterTurns, part);
    QImage out = TbResampler::sample(photoImage, photoDecoded, photoHeld.topLeft(), displayed,
                                     quarterTurns, part);
    if (!out.isNull() || !model)
        return out;
    // The part decoded falls short of what the page shows: the whole photo then.
    QSize whole;
    QSize decoded;
    QRect held;
    photoImage = loadPagePhoto(model->imagePath, Placing::Whole, &whole, &decoded, &held);
    photoDecoded = QSize();
    photoHeld = QRect();
    return TbResampler::sample(photoImage, displayed, quarterTurns, part);
}

bool TBPhotoEditViewItem::paintBands(QPainter *painter)
{
    // Only where one composed pixel is one device pixel: the bands are drawn unscaled at
    // whole device pixels, so that they meet without a seam.
    const QTransform t = painter ? painter->deviceTransform() : QTransform();
    const QPaintEngine *engine = painter ? painter->paintEngine() : nullptr;
    if (!engine || engine->type() != QPaintEngine::Raster || t.type() > QTransform::TxScale ||
        std::abs(t.m11() / renderScale - 1.0) > 1e-9 ||
        std::abs(t.m22() / renderScale - 1.0) > 1e-9)
        return false;
    // A photo at an odd angle is turned whole; that is composed whole as well.
    if (!photoImage.isNull() && quarterTurns(modelRotate()) < 0)
        return false;
    takeTemplateBack();
    const double w = std::trunc(frameWidth * renderScale);
    const double h = std::trunc(frameHeight * renderScale);
    if (!(w >= 1.0 && h >= 1.0) || w > MaxDisplayedExtent || h > MaxDisplayedExtent)
        return true;
    const QSize size{int(w), int(h)};
    const QPointF origin = t.map(QPointF(0, 0));
    // Rounded half up, not away from zero: a page painted in bands sees the frame from each
    // band's first row, shifted by whole rows, and must put it on the same rows every time.
    const QPoint at(int(std::floor(origin.x() + 0.5)), int(std::floor(origin.y() + 0.5)));
    const QRect device =
        QRect(0, 0, painter->device()->width(), painter->device()->height()).translated(-at);
    const QRect rows = QRect(QPoint(0, 0), size).intersected(device);
    if (rows.isEmpty())
        return true;
    QImage band(size.width(), std::min(StripRows, rows.height()),
                QImage::Format_ARGB32_Premultiplied);
    if (band.isNull())
        return false;
    painter->save();
    painter->resetTransform();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (int y = rows.top(); y <= rows.bottom(); y += band.height()) {
        const QRect part(0, y, size.width(), std::min(band.height(), rows.bottom() + 1 - y));
        band.fill(Qt::transparent);
        {
            QPainter p(&band);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.translate(0, -y);
            composeInStrips(p, size, part);
        }
        painter->drawImage(at + part.topLeft(), band, QRect(QPoint(0, 0), part.size()));
    }
    painter->restore();
    return true;
}

void TBPhotoEditViewItem::setQuick(bool on)
{
    if (quick == on || printMode)
        return;
    quick = on;
    // A photo made the fast way is made smooth now; one that is smooth already stays.
    if (!quick && !shownKey.smooth && !shownPhoto.isNull()) {
        compose();
        update();
    }
}

QImage TBPhotoEditViewItem::sampled(const QSize &displayed, int q, const QRect &part,
                                    bool smooth) const
{
    return smooth ? TbResampler::sample(photoImage, displayed, q, part)
                  : TbPhotoSampler::sample(photoImage, displayed, q, part);
}

void TBPhotoEditViewItem::invalidate()
{
    shownPhoto = QImage();
    shownRect = QRect();
    shownKey = ShownKey();
    scaledTemplate = QImage();
    scaledTemplateKey = 0;
}

void TBPhotoEditViewItem::ensureTemplate(const QSize &size)
{
    if (templateImage.isNull()) {
        scaledTemplate = QImage();
        scaledTemplateKey = 0;
        return;
    }
    if (scaledTemplateKey == templateImage.cacheKey() && scaledTemplateFor == size &&
        !scaledTemplate.isNull())
        return;
    scaledTemplate = QImage();
    const QSize scaled =
        templateImage.size().scaled(size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    scaledTemplate = TbResampler::sample(templateImage, scaled, 0, QRect(QPoint(0, 0), scaled));
    scaledTemplateKey = templateImage.cacheKey();
    scaledTemplateFor = size;
}

bool TBPhotoEditViewItem::ensureShown(const QRect &needed, const QSize &frame)
{
    const int degrees = modelRotate();
    const QSize displayed = displayedPixels(renderScale);
    const bool smooth = !quick || printMode;
    // A smooth picture serves a quick need as well.
    const ShownKey key{photoImage.cacheKey(), displayed, pictureAngle(degrees),
                       smooth || shownKey.smooth};
    if (key == shownKey && !shownPhoto.isNull() && shownRect.contains(needed))
        return true;

    shownPhoto = QImage();
    shownRect = QRect();
    shownKey = key;
    shownKey.smooth = smooth;
    const int q = quarterTurns(degrees);
    if (q < 0) {
        // Odd angles only come from hand-edited projects: the whole picture is turned.
        shownPhoto = turnedWhole(displayed, smooth);
        shownRect = QRect(QPoint(0, 0), shownPhoto.size());
        return !shownPhoto.isNull();
    }

    const QRect whole(QPoint(0, 0), (q & 1) ? displayed.transposed() : displayed);
    // Keep what the frame shows plus half a frame around it, so that a drag rarely needs
    // a new part; keep the whole photo when that costs little more and fits the budget.
    const QRect kept = needed
                           .adjusted(-frame.width() / 2, -frame.height() / 2, frame.width() / 2,
                                     frame.height() / 2)
                           .intersected(whole);
    const qint64 wholePixels = qint64(whole.width()) * whole.height();
    const qint64 keptPixels = qint64(kept.width()) * kept.height();
    const qint64 budget = std::max<qint64>(photoImage.sizeInBytes() / 4,
                                           4 * 4 * qint64(frame.width()) * frame.height());
    const bool keepWhole = 4 * wholePixels <= budget && wholePixels <= 2 * keptPixels;
    const QRect part = keepWhole ? whole : kept;
    shownPhoto = sampled(displayed, q, part, smooth);
    if (shownPhoto.isNull())
        return false;
    shownRect = part;
    return true;
}

QImage TBPhotoEditViewItem::turnedWhole(const QSize &displayed, bool smooth) const
{
    const int q = quarterTurns(modelRotate());
    if (q >= 0) {
        const QSize turned = (q & 1) ? displayed.transposed() : displayed;
        return sampled(displayed, q, QRect(QPoint(0, 0), turned), smooth);
    }
    QImage scaled = sampled(displayed, 0, QRect(QPoint(0, 0), displayed), smooth);
    if (scaled.isNull())
        scaled = photoImage;
    QTransform turn;
    turn.rotate(pictureAngle(modelRotate()));
    return scaled.transformed(turn, smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
}

void TBPhotoEditViewItem::composeInStrips(QPainter &p, const QSize &size, const QRect &rows)
{
    // A page-sized picture is composed a band of rows at a time: the template and the photo
    // are sampled for those rows only and never held at page size. Only `rows` of the frame
    // are composed.
    if (!templateImage.isNull()) {
        const QSize scaled =
            templateImage.size().scaled(size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        const QRect wanted = QRect(QPoint(0, 0), scaled).intersected(rows);
        for (int y = wanted.top(); y <= wanted.bottom(); y += StripRows) {
            const QRect part(0, y, scaled.width(), std::min(StripRows, wanted.bottom() + 1 - y));
            p.drawImage(part.topLeft(), TbResampler::sample(templateImage, scaled, 0, part));
        }
    }
    if (photoImage.isNull())
        return;
    const QPointF exact = photoOffset * renderScale;
    const QPoint at(qRound(exact.x()), qRound(exact.y()));
    const QRect needed = QRect(-at, size)
                             .intersected(rows.translated(-at))
                             .intersected(QRect(QPoint(0, 0), shownPixels(renderScale)));
    if (needed.isEmpty())
        return;
    p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    const QSize displayed = displayedPixels(renderScale);
    const int q = quarterTurns(modelRotate());
    if (q < 0) {
        p.drawImage(at, turnedWhole(displayed, true));
        return;
    }
    for (int y = needed.top(); y <= needed.bottom(); y += StripRows) {
        const QRect part(needed.left(), y, needed.width(),
                         std::min(StripRows, needed.bottom() + 1 - y));
        p.drawImage(at + part.topLeft(), samplePagePhoto(displayed, q, part));
    }
}

void TBPhotoEditViewItem::takeTemplateBack()
{
    if (!templateGiven)
        return;
    templateGiven = false;
    composite = QImage();
    templateImage = model ? TbImageCache::load(model->framePath) : QImage();
}

void TBPhotoEditViewItem::composePage(const QSize &size)
{
    takeTemplateBack();
    composite = QImage();
    // A template of the frame's size drawn over nothing is its own pixels: when nobody else
    // holds them (an export decodes the template for its page alone), the photo is put
    // behind the windows right there, and no second frame-sized picture is filled and
    // copied into (at 300 per inch that costs as much as composing the photo).
    bool onTemplate = false;
    if (templateImage.size() == size &&
        templateImage.format() == QImage::Format_ARGB32_Premultiplied) {
        QImage base = std::exchange(templateImage, QImage());
        onTemplate = TbImageCache::takeOver(base);
        if (onTemplate) {
            composite = std::move(base);
            // Nothing of the template's file reaches the page: its resolution is a new
            // picture's, as when the page is composed on one.
            const QImage fresh(1, 1, QImage::Format_ARGB32_Premultiplied);
            composite.setDotsPerMeterX(fresh.dotsPerMeterX());
            composite.setDotsPerMeterY(fresh.dotsPerMeterY());
        } else
            templateImage = std::move(base);
    }
    if (!onTemplate) {
        composite = QImage(size, QImage::Format_ARGB32_Premultiplied);
        if (composite.isNull())
            return;
        composite.fill(Qt::transparent);
    }
    templateGiven = onTemplate;
    QPainter p(&composite);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Taken over, the template is no longer the item's: only the photo is composed.
    composeInStrips(p, size, QRect(QPoint(0, 0), size));
    p.end();
    // An opaque page reaches a PDF without an alpha mask and without the print engine's
    // converted copy of the picture. Its bytes are those of an RGB32 picture already: only
    // the format changes, in place also for pixels a reader allocated itself.
    if (isOpaque(composite))
        composite.reinterpretAsFormat(QImage::Format_RGB32);
}

void TBPhotoEditViewItem::compose()
{
    const double w = std::trunc(frameWidth * renderScale);
    const double h = std::trunc(frameHeight * renderScale);
    if (!(w >= 1.0 && h >= 1.0) || w > MaxDisplayedExtent || h > MaxDisplayedExtent) {
        composite = QImage();
        return;
    }
    const QSize size{int(w), int(h)};
    if (paintedPage) {
        composite = QImage();
        return;
    }
    if (printMode) {
        composePage(size);
        return;
    }
    if (composite.size() != size || !composite.isDetached() ||
        composite.format() != QImage::Format_ARGB32_Premultiplied) {
        composite = QImage();
        composite = QImage(size, QImage::Format_ARGB32_Premultiplied);
        if (composite.isNull())
            return;
    }

    ensureTemplate(size);
    const QPointF exact = photoOffset * renderScale;
    // The toolkit places an untransformed picture at the rounded position; rounding here
    // first lets a part of the photo land exactly where the whole would. Offsets from an
    // absurd stored scale are bounded before they become pixels.
    const QPoint at(qRound(qBound(-1e9, exact.x(), 1e9)), qRound(qBound(-1e9, exact.y(), 1e9)));
    const QRect needed =
        photoImage.isNull()
            ? QRect()
            : QRect(-at, size).intersected(QRect(QPoint(0, 0), shownPixels(renderScale)));
    const bool photoShown = !needed.isEmpty() && ensureShown(needed, size);

    if (!scaledTemplate.isNull() && scaledTemplate.size() == size &&
        scaledTemplate.format() == QImage::Format_ARGB32_Premultiplied) {
        if (!windows.isFor(scaledTemplate))
            windows.build(scaledTemplate);
        // The template's opaque pixels stay as they are while the photo moves: they are
        // copied when the picture is new or someone else wrote to it, and otherwise only
        // the windows are composed anew.
        if (composite.cacheKey() != composedKey || composedTemplate != scaledTemplate.cacheKey()) {
            const qsizetype bytes = qsizetype(size.width()) * 4;
            for (int y = 0; y < size.height(); ++y)
                std::memcpy(composite.scanLine(y), scaledTemplate.constScanLine(y), bytes);
        }
        windows.composeBehind(composite, scaledTemplate, photoShown ? shownPhoto : QImage(),
                              at + shownRect.topLeft());
        composedKey = composite.cacheKey();
        composedTemplate = scaledTemplate.cacheKey();
        return;
    }

    composite.fill(Qt::transparent);
    composedKey = 0;
    if (!scaledTemplate.isNull()) {
        QPainter p(&composite);
        p.drawImage(QPointF(0, 0), scaledTemplate);
    }
    if (photoShown) {
        QPainter p(&composite);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        p.drawImage(at + shownRect.topLeft(), shownPhoto);
    }
}

QImage TBPhotoEditViewItem::referenceComposite() const
{
    const double w = std::trunc(frameWidth * renderScale);
    const double h = std::trunc(frameHeight * renderScale);
    if (!(w >= 1.0 && h >= 1.0))
        return QImage();
    const QSize size{int(w), int(h)};

    const bool smooth = shownPhoto.isNull() ? !quick || printMode : shownKey.smooth;
    const QImage shown =
        photoImage.isNull() ? QImage() : turnedWhole(displayedPixels(renderScale), smooth);

    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(out.rect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!templateImage.isNull()) {
        const QSize scaled =
            templateImage.size().scaled(size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        p.drawImage(QPointF(0, 0),
                    TbResampler::sample(templateImage, scaled, 0, QRect(QPoint(0, 0), scaled)));
    }
    p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    if (!shown.isNull())
        p.drawImage(photoOffset * renderScale, shown);
    p.end();
    return out;
}

QTransform TBPhotoEditViewItem::turnOfDisplayed() const
{
    // From the displayed photo to the turned picture drawn at photoOffset: the turn, then
    // the shift that brings the turned picture's box to the origin, as the toolkit turns
    // a picture.
    const QSizeF displayed(displayedPixels(1.0));
    QTransform turn;
    turn.rotate(pictureAngle(modelRotate()));
    const QRectF box = turn.mapRect(QRectF(QPointF(0, 0), displayed));
    return turn * QTransform::fromTranslate(-box.left(), -box.top());
}
