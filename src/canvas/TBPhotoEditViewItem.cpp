#include "TBPhotoEditViewItem.h"

#include "RdPageItm.h"
#include "TbDesignHost.h"
#include "TbFrameWindows.h"
#include "TbImageCache.h"
#include "TBPhotoEditScene.h"
#include "TbPhotoSampler.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// The photo follows the pointer in steps of at least this many scene units.
constexpr double DragStep = 5.0;
constexpr double OutlineWidth = 3.0;
constexpr double CentreTolerance = 0.0001;
// Displayed sizes are clamped here so that absurd zoom values from a hand-edited project
// cannot overflow; only the part inside the frame is ever made.
constexpr double MaxDisplayedExtent = double(1 << 28);
// Rows of a band when a page is composed for printing.
constexpr int StripRows = 256;
// A first placement covers the windows and this much more, so that rounding the photo's
// size and place to whole pixels (on screen or on paper) never leaves a window's edge bare.
constexpr double CoverMargin = 1.01;

// Pointer travel not yet applied to the photo. One pair for the whole program: a drag
// that ends between two steps leaves its remainder to the next drag.
QPointF &pendingDrag()
{
    static QPointF travel;
    return travel;
}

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
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] >> 24) != 0xffu)
                return false;
    }
    return true;
}

QSize turnedBox(const QSize &size, int degrees)
{
    const int q = quarterTurns(degrees);
    if (q >= 0)
        return TbPhotoSampler::turnedSize(size, q);
    QTransform turn;
    turn.rotate(degrees);
    return turn.mapRect(QRectF(QPointF(0, 0), QSizeF(size))).toAlignedRect().size();
}
} // namespace

TBPhotoEditViewItem::TBPhotoEditViewItem(QGraphicsItem *parent)
    : QGraphicsItem(parent)
{
    setAcceptHoverEvents(true);
    // Marked as a drop target, but the default handlers ignore whatever is dropped.
    setAcceptDrops(true);
}

TBPhotoEditViewItem::~TBPhotoEditViewItem()
{
    // A document record must not point at a frame that is gone (a rebuild may create no
    // new one); records that are gone themselves are not touched.
    if (model && model->viewItem == this)
        model->viewItem = nullptr;
}

double TBPhotoEditViewItem::modelScale() const
{
    return model ? model->scale : 1.0;
}

int TBPhotoEditViewItem::modelRotate() const
{
    return model ? model->rotate : 0;
}

QSizeF TBPhotoEditViewItem::displayedSize() const
{
    if (photoImage.isNull())
        return QSizeF(0, 0);
    const double f = modelScale() * fitFactor;
    return QSizeF(std::trunc(photoImage.width() * f), std::trunc(photoImage.height() * f));
}

QSize TBPhotoEditViewItem::displayedPixels(double pixelsPerUnit) const
{
    if (photoImage.isNull())
        return QSize();
    const double f = modelScale() * fitFactor * pixelsPerUnit;
    const QSize size(clampedTrunc(photoImage.width() * f), clampedTrunc(photoImage.height() * f));
    // A displayed size of nothing shows the photo unscaled.
    return size.isEmpty() ? photoImage.size() : size;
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

void TBPhotoEditViewItem::invalidate()
{
    shownPhoto = QImage();
    shownRect = QRect();
    shownKey = ShownKey();
    scaledTemplate = QImage();
    scaledTemplateKey = 0;
}

void TBPhotoEditViewItem::setGeometry(const QRectF &r)
{
    prepareGeometryChange();
    fitFactor = templateImage.isNull() ? 1.0 : r.width() / templateImage.width();
    frameWidth = r.width();
    frameHeight = r.height();
    offsetsFromModel();
    // A photo that was never placed (a project saved before its frame had a size, or a
    // print of such a project) is centred as soon as the frame has one.
    rebuildImage(true);
    update();
}

void TBPhotoEditViewItem::buildFromModel()
{
    if (!model)
        return;
    loadArgbImage(model->framePath, templateImage);
    fitFactor = templateImage.isNull() ? 1.0 : frameWidth / templateImage.width();
    rebuildImage(true);
    update();

    shownPhoto = QImage();
    loadArgbImage(model->imagePath, photoImage);
    rebuildImage(true);
    update();

    if (!photoImage.isNull()) {
        // Once for the rotation and once for the scale read from the model.
        for (int pass = 0; pass < 2; ++pass) {
            offsetsFromModel();
            rebuildImage(false);
            update();
        }
    }

    if (!model)
        return;
    const double f = fitFactor * modelScale();
    prepareGeometryChange();
    photoOffset = QPointF(std::trunc(photoImage.width() * model->imgLeftOff * f),
                          std::trunc(photoImage.height() * model->imgTopOff * f));
    rebuildImage(false);
    update();
}

void TBPhotoEditViewItem::loadTemplate(const QString &path)
{
    loadArgbImage(path, templateImage);
    fitFactor = templateImage.isNull() ? 1.0 : frameWidth / templateImage.width();
    rebuildImage(true);
    update();
}

void TBPhotoEditViewItem::loadPhoto(const QString &path)
{
    // Let go of the old photo before decoding the new one.
    shownPhoto = QImage();
    shownKey = ShownKey();
    loadArgbImage(path, photoImage);
    rebuildImage(true);
    update();
}

void TBPhotoEditViewItem::refreshPhoto()
{
    if (photoImage.isNull())
        return;
    offsetsFromModel();
    rebuildImage(false);
    update();
}

void TBPhotoEditViewItem::offsetsFromModel()
{
    if (!model)
        return;
    prepareGeometryChange();
    const double f = fitFactor * modelScale();
    photoOffset = QPointF(photoImage.width() * model->imgLeftOff * f,
                          photoImage.height() * model->imgTopOff * f);
}

void TBPhotoEditViewItem::storeOffsets()
{
    const double s = modelScale();
    // Without a photo (or with a degenerate scale) the fractions have no meaning; the
    // stored ones are kept rather than replaced by infinities.
    if (!model || photoImage.isNull() || s == 0.0 || fitFactor == 0.0)
        return;
    model->imgLeftOff = photoOffset.x() / s / fitFactor / photoImage.width();
    model->imgTopOff = photoOffset.y() / s / fitFactor / photoImage.height();
}

QPointF TBPhotoEditViewItem::centrePoint() const
{
    const double ks = fitFactor * modelScale();
    return QPointF((frameWidth * 0.5 - photoOffset.x()) / ks,
                   (frameHeight * 0.5 - photoOffset.y()) / ks);
}

void TBPhotoEditViewItem::centreOn(const QPointF &p)
{
    const double ks = fitFactor * modelScale();
    prepareGeometryChange();
    photoOffset = QPointF(frameWidth * 0.5 - ks * p.x(), frameHeight * 0.5 - ks * p.y());
    storeOffsets();
    offsetsFromModel();
}

bool TBPhotoEditViewItem::loadArgbImage(const QString &path, QImage &image)
{
    image = QImage();
    image = TbImageCache::load(path);
    return !image.isNull();
}

void TBPhotoEditViewItem::rebuildImage(bool centre)
{
    prepareGeometryChange();
    if (centre && model && std::abs(model->imgLeftOff + 1.0) <= CentreTolerance &&
        !photoImage.isNull() && frameWidth > 0.0 && frameHeight > 0.0) {
        const QSize shown = shownSize();
        if (!shown.isEmpty()) {
            photoOffset = QPointF(std::trunc((frameWidth - shown.width()) * 0.5),
                                  std::trunc((frameHeight - shown.height()) * 0.5));
            storeOffsets();
        }
    }
    compose();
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
    scaledTemplate = templateImage.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
    scaledTemplateKey = templateImage.cacheKey();
    scaledTemplateFor = size;
}

bool TBPhotoEditViewItem::ensureShown(const QRect &needed, const QSize &frame)
{
    const int degrees = modelRotate();
    const QSize displayed = displayedPixels(renderScale);
    const ShownKey key{photoImage.cacheKey(), displayed, pictureAngle(degrees)};
    if (key == shownKey && !shownPhoto.isNull() && shownRect.contains(needed))
        return true;

    shownPhoto = QImage();
    shownRect = QRect();
    shownKey = key;
    const int q = quarterTurns(degrees);
    if (q < 0) {
        // Odd angles only come from hand-edited projects: the whole picture is turned.
        shownPhoto = turnedWhole(displayed);
        shownRect = QRect(QPoint(0, 0), shownPhoto.size());
        return !shownPhoto.isNull();
    }

    const QRect whole(QPoint(0, 0), TbPhotoSampler::turnedSize(displayed, q));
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
    shownPhoto = TbPhotoSampler::sample(photoImage, displayed, q, part);
    if (shownPhoto.isNull())
        return false;
    shownRect = part;
    return true;
}

QImage TBPhotoEditViewItem::turnedWhole(const QSize &displayed) const
{
    QImage scaled = photoImage.scaled(displayed, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (scaled.isNull())
        scaled = photoImage;
    QTransform turn;
    turn.rotate(pictureAngle(modelRotate()));
    return scaled.transformed(turn, Qt::FastTransformation);
}

void TBPhotoEditViewItem::composeInStrips(QPainter &p, const QSize &size)
{
    // Printing composes a page-sized picture once: the template and the photo are
    // sampled a band of rows at a time and never held at page size.
    if (!templateImage.isNull()) {
        const QSize scaled =
            templateImage.size().scaled(size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        for (int y = 0; y < scaled.height(); y += StripRows) {
            const QRect part(0, y, scaled.width(), std::min(StripRows, scaled.height() - y));
            p.drawImage(part.topLeft(), TbPhotoSampler::sample(templateImage, scaled, 0, part));
        }
    }
    if (photoImage.isNull())
        return;
    const QPointF exact = photoOffset * renderScale;
    const QPoint at(qRound(exact.x()), qRound(exact.y()));
    const QRect needed =
        QRect(-at, size).intersected(QRect(QPoint(0, 0), shownPixels(renderScale)));
    if (needed.isEmpty())
        return;
    p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    const QSize displayed = displayedPixels(renderScale);
    const int q = quarterTurns(modelRotate());
    if (q < 0) {
        p.drawImage(at, turnedWhole(displayed));
        return;
    }
    for (int y = needed.top(); y <= needed.bottom(); y += StripRows) {
        const QRect part(needed.left(), y, needed.width(),
                         std::min(StripRows, needed.bottom() + 1 - y));
        p.drawImage(at + part.topLeft(), TbPhotoSampler::sample(photoImage, displayed, q, part));
    }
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
    if (composite.size() != size || !composite.isDetached() ||
        composite.format() != QImage::Format_ARGB32_Premultiplied) {
        composite = QImage();
        composite = QImage(size, QImage::Format_ARGB32_Premultiplied);
        if (composite.isNull())
            return;
    }

    if (printMode) {
        composite.fill(Qt::transparent);
        QPainter p(&composite);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        composeInStrips(p, size);
        p.end();
        // An opaque page reaches a PDF without an alpha mask and without the print
        // engine's converted copy of the picture; the pixels stay the same.
        if (isOpaque(composite))
            composite.convertTo(QImage::Format_RGB32);
        return;
    }

    ensureTemplate(size);
    if (!scaledTemplate.isNull() && scaledTemplate.size() == size &&
        scaledTemplate.format() == QImage::Format_ARGB32_Premultiplied) {
        // Drawing the template over a transparent picture copies its pixels.
        const qsizetype bytes = qsizetype(size.width()) * 4;
        for (int y = 0; y < size.height(); ++y)
            std::memcpy(composite.scanLine(y), scaledTemplate.constScanLine(y), bytes);
    } else {
        composite.fill(Qt::transparent);
        if (!scaledTemplate.isNull()) {
            QPainter p(&composite);
            p.drawImage(QPointF(0, 0), scaledTemplate);
        }
    }

    if (!photoImage.isNull()) {
        const QPointF exact = photoOffset * renderScale;
        // The toolkit places an untransformed picture at the rounded position; rounding
        // here first lets a part of the photo land exactly where the whole would.
        // Offsets from an absurd stored scale are bounded before they become pixels.
        const QPoint at(qRound(qBound(-1e9, exact.x(), 1e9)), qRound(qBound(-1e9, exact.y(), 1e9)));
        const QRect needed =
            QRect(-at, size).intersected(QRect(QPoint(0, 0), shownPixels(renderScale)));
        if (!needed.isEmpty() && ensureShown(needed, size)) {
            QPainter p(&composite);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
            p.drawImage(at + shownRect.topLeft(), shownPhoto);
        }
    }
}

QImage TBPhotoEditViewItem::referenceComposite() const
{
    const double w = std::trunc(frameWidth * renderScale);
    const double h = std::trunc(frameHeight * renderScale);
    if (!(w >= 1.0 && h >= 1.0))
        return QImage();
    const QSize size{int(w), int(h)};

    const QImage shown = photoImage.isNull() ? QImage() : turnedWhole(displayedPixels(renderScale));

    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(out.rect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!templateImage.isNull())
        p.drawImage(QPointF(0, 0),
                    templateImage.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation));
    p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    if (!shown.isNull())
        p.drawImage(photoOffset * renderScale, shown);
    p.end();
    return out;
}

QRectF TBPhotoEditViewItem::boundingRect() const
{
    const QRectF frame(0, 0, std::max(0.0, frameWidth), std::max(0.0, frameHeight));
    const QSize shown = shownSize();
    if (shown.isEmpty())
        return frame;
    return frame.united(QRectF(photoOffset, QSizeF(shown)));
}

QPainterPath TBPhotoEditViewItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void TBPhotoEditViewItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!composite.isNull()) {
        if (renderScale == 1.0)
            painter->drawImage(QPointF(0, 0), composite);
        else
            painter->drawImage(
                QRectF(0, 0, composite.width() / renderScale, composite.height() / renderScale),
                composite);
    }
    const QSize shown = shownSize();
    if (dragging && shown.width() >= 1) {
        QPen pen(Qt::gray, OutlineWidth, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(photoOffset, QSizeF(shown)));
    }
}

QRectF TBPhotoEditViewItem::windowsRect() const
{
    const QRectF frame(0, 0, std::max(0.0, frameWidth), std::max(0.0, frameHeight));
    const QRect box = TbFrameWindows::bounds(templateImage);
    if (box.isEmpty())
        return frame;
    // Pixel edges, so that the box of a window of one pixel has that pixel's size.
    return QRectF(box.x() * fitFactor, box.y() * fitFactor, box.width() * fitFactor,
                  box.height() * fitFactor);
}

QPointF TBPhotoEditViewItem::windowsCentre() const
{
    return windowsRect().center();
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

QPointF TBPhotoEditViewItem::photoPointAt(const QPointF &framePos) const
{
    const QSize displayed = displayedPixels(1.0);
    if (photoImage.isNull() || displayed.isEmpty())
        return QPointF();
    const QPointF onDisplayed = turnOfDisplayed().inverted().map(framePos - photoOffset);
    return QPointF(onDisplayed.x() * photoImage.width() / displayed.width(),
                   onDisplayed.y() * photoImage.height() / displayed.height());
}

QPointF TBPhotoEditViewItem::framePosOf(const QPointF &photoPoint) const
{
    const QSize displayed = displayedPixels(1.0);
    if (photoImage.isNull() || displayed.isEmpty())
        return photoOffset;
    const QPointF onDisplayed(photoPoint.x() * displayed.width() / photoImage.width(),
                              photoPoint.y() * displayed.height() / photoImage.height());
    return photoOffset + turnOfDisplayed().map(onDisplayed);
}

void TBPhotoEditViewItem::putPhotoPointAt(const QPointF &photoPoint, const QPointF &framePos)
{
    if (photoImage.isNull() || displayedPixels(1.0).isEmpty())
        return;
    prepareGeometryChange();
    photoOffset += framePos - framePosOf(photoPoint);
    storeOffsets();
    offsetsFromModel();
}

double TBPhotoEditViewItem::coverScale(const QSize &photo, const QSizeF &windows)
{
    if (photo.isEmpty() || windows.isEmpty())
        return 1.0;
    return std::max(windows.width() / photo.width(), windows.height() / photo.height()) *
           CoverMargin;
}

void TBPhotoEditViewItem::fitToWindows()
{
    if (!model || photoImage.isNull())
        return;
    model->rotate = 0;
    const QRect box = TbFrameWindows::bounds(templateImage);
    if (!box.isEmpty()) {
        // In template pixels, whatever the frame's size on screen.
        model->scale = coverScale(photoImage.size(), QSizeF(box.size()));
    } else if (frameWidth > 0.0 && frameHeight > 0.0 && fitFactor > 0.0) {
        model->scale = coverScale(photoImage.size(), QSizeF(frameWidth, frameHeight) / fitFactor);
    } else {
        model->scale = 1.0;
    }
    if (frameWidth > 0.0 && frameHeight > 0.0) {
        putPhotoPointAt(QPointF(photoImage.width() * 0.5, photoImage.height() * 0.5),
                        windowsCentre());
    } else {
        // No frame size yet: centred as soon as it has one.
        model->imgLeftOff = -1.0;
        model->imgTopOff = -1.0;
    }
    rebuildImage(true);
    update();
}

double TBPhotoEditViewItem::printResolution(double paperWidthInches) const
{
    const double s = modelScale();
    if (photoImage.isNull() || !(paperWidthInches > 0.0) || !(s > 0.0) || !std::isfinite(s))
        return 0.0;
    // At zoom s one photo pixel spans s template pixels, and the template spans the paper.
    // Without a template the photo is measured against the frame.
    const double across = templateImage.isNull() ? frameWidth / fitFactor : templateImage.width();
    if (!(across > 0.0))
        return 0.0;
    return across / (s * paperWidthInches);
}

void TBPhotoEditViewItem::hoverEnterEvent(QGraphicsSceneHoverEvent *) {}

void TBPhotoEditViewItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    if (dragging || photoImage.isNull())
        return;
    if (QRectF(photoOffset, QSizeF(shownSize())).contains(event->pos()))
        setCursor(Qt::OpenHandCursor);
}

void TBPhotoEditViewItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    setCursor(Qt::ArrowCursor);
}

void TBPhotoEditViewItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (auto *editScene = qobject_cast<TBPhotoEditScene *>(scene()))
        editScene->selectItems(this, nullptr);
    setCursor(Qt::ClosedHandCursor);
    dragging = true;
    dragStart = photoOffset;
    update();
}

void TBPhotoEditViewItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!dragging || photoImage.isNull()) {
        event->ignore();
        return;
    }
    QPointF &travel = pendingDrag();
    travel += event->pos() - event->lastPos();
    if (std::abs(travel.x()) >= DragStep || std::abs(travel.y()) >= DragStep) {
        prepareGeometryChange();
        photoOffset += QPointF(std::trunc(travel.x()), std::trunc(travel.y()));
        storeOffsets();
        rebuildImage(false);
        travel = QPointF(0, 0);
    }
    if (scene())
        scene()->update();
}

void TBPhotoEditViewItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setCursor(Qt::OpenHandCursor);
    dragging = false;
    update();
    // One report per drag that moved the photo, for the main window's record of changes.
    auto *editScene = qobject_cast<TBPhotoEditScene *>(scene());
    if (photoOffset != dragStart && editScene && editScene->mainWindow)
        editScene->mainWindow->designEdited();
}

void TBPhotoEditViewItem::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    // The wheel over the photo zooms it about the pointer; anywhere else it is left to
    // whatever lies below.
    auto *editScene = qobject_cast<TBPhotoEditScene *>(scene());
    const QRectF photo(photoOffset, QSizeF(shownSize()));
    if (!editScene || dragging || photoImage.isNull() || event->orientation() != Qt::Vertical ||
        event->delta() == 0 || !photo.contains(event->pos())) {
        event->ignore();
        return;
    }
    editScene->wheelZoomPhoto(event->delta(), event->pos());
    event->accept();
}
