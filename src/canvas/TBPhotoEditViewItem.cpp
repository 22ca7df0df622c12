#include "TBPhotoEditViewItem.h"

#include "RdPageItm.h"
#include "TbDesignHost.h"
#include "TbFrameWindows.h"
#include "TbImageCache.h"
#include "TbPaperShape.h"
#include "TBPhotoEditScene.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QFontMetricsF>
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
#include <future>
#include <system_error>

namespace {
// The photo follows the pointer in steps of at least this many scene units.
constexpr double DragStep = 5.0;
constexpr double OutlineWidth = 3.0;
constexpr double CentreTolerance = 0.0001;
// A first placement covers the windows and this much more, so that rounding the photo's
// size and place to whole pixels (on screen or on paper) never leaves a window's edge bare.
constexpr double CoverMargin = 1.01;
// The mark of pictures that cannot be shown: its distance from the paper's corner, its
// padding and its colours.
constexpr double MarkInset = 8.0;
constexpr double MarkPadding = 5.0;
const QColor MarkFill(255, 243, 205, 240);
const QColor MarkLine(190, 40, 30);

// Pointer travel not yet applied to the photo. One pair for the whole program: a drag
// that ends between two steps leaves its remainder to the next drag.
QPointF &pendingDrag()
{
    static QPointF travel;
    return travel;
}
} // namespace

TBPhotoEditViewItem::TBPhotoEditViewItem(QGraphicsItem *parent)
    : QGraphicsItem(parent)
{
    setAcceptHoverEvents(true);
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
    return QSizeF(std::trunc(photoSize().width() * f), std::trunc(photoSize().height() * f));
}

void TBPhotoEditViewItem::updateFit()
{
    // The zoom is measured against the paper, not against the template's pixels: the photo
    // keeps its share of the paper when a template comes, goes or is drawn more finely.
    fitFactor = frameWidth > 0.0 && gridWidth > 0.0 ? frameWidth / gridWidth : 1.0;
}

void TBPhotoEditViewItem::setGridWidth(double units)
{
    gridWidth = units > 0.0 && std::isfinite(units) ? units : TbPaperShape::gridWidth(0);
    updateFit();
}

double TBPhotoEditViewItem::templateFactor() const
{
    if (templateImage.isNull() || !(frameWidth > 0.0) || !(frameHeight > 0.0))
        return 0.0;
    return std::min(frameWidth / templateImage.width(), frameHeight / templateImage.height());
}

void TBPhotoEditViewItem::setGeometry(const QRectF &r)
{
    prepareGeometryChange();
    frameWidth = r.width();
    frameHeight = r.height();
    updateFit();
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
    // A photo shown before (undo reuses the item) must not be centred and stored into the
    // model's offsets while the template is taken in.
    photoImage = QImage();
    shownKey = ShownKey();
    // A page decodes its photo, only as finely as it shows it, while another core decodes
    // the template: the photo's scale on the page does not depend on the template.
    const bool forPage = printMode && frameWidth > 0.0;
    QImage pagePhoto;
    QSize pageWhole;
    QSize pageDecoded;
    QRect pageHeld;
    if (forPage) {
        std::future<QImage> frame;
        try {
            frame = std::async(std::launch::async,
                               [stored = model->framePath] { return TbImageCache::load(stored); });
        } catch (const std::system_error &) {
            // No thread to be had: one after the other.
        }
        // A photo never placed is centred once it is loaded.
        const Placing placing = std::abs(model->imgLeftOff + 1.0) <= CentreTolerance
                                    ? Placing::Centred
                                    : Placing::Placed;
        pagePhoto = loadPagePhoto(model->imagePath, placing, &pageWhole, &pageDecoded, &pageHeld);
        templateImage = frame.valid() ? frame.get() : TbImageCache::load(model->framePath);
    } else {
        loadArgbImage(model->framePath, templateImage);
    }
    templateGiven = false;
    updateFit();
    rebuildImage(true);
    update();

    shownPhoto = QImage();
    if (forPage) {
        photoImage = pagePhoto;
        photoWhole = pageWhole;
        photoDecoded = pageDecoded;
        photoHeld = pageHeld;
    } else {
        photoWhole = QSize();
        photoDecoded = QSize();
        photoHeld = QRect();
        loadArgbImage(model->imagePath, photoImage);
    }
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
    photoOffset = QPointF(std::trunc(photoSize().width() * model->imgLeftOff * f),
                          std::trunc(photoSize().height() * model->imgTopOff * f));
    rebuildImage(false);
    update();
}

void TBPhotoEditViewItem::loadTemplate(const QString &path)
{
    loadArgbImage(path, templateImage);
    templateGiven = false;
    updateFit();
    rebuildImage(true);
    update();
}

void TBPhotoEditViewItem::loadPhoto(const QString &path)
{
    // Let go of the old photo before decoding the new one.
    shownPhoto = QImage();
    shownKey = ShownKey();
    photoWhole = QSize();
    photoDecoded = QSize();
    photoHeld = QRect();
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
    photoOffset = QPointF(photoSize().width() * model->imgLeftOff * f,
                          photoSize().height() * model->imgTopOff * f);
}

void TBPhotoEditViewItem::storeOffsets()
{
    const double s = modelScale();
    // Without a photo (or with a degenerate scale) the fractions have no meaning; the
    // stored ones are kept rather than replaced by infinities.
    if (!model || photoImage.isNull() || s == 0.0 || fitFactor == 0.0)
        return;
    model->imgLeftOff = photoOffset.x() / s / fitFactor / photoSize().width();
    model->imgTopOff = photoOffset.y() / s / fitFactor / photoSize().height();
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
    if (paintedPage) {
        if (paintBands(painter))
            return;
        if (composite.isNull()) {
            paintedPage = false;
            compose();
            paintedPage = true;
        }
    }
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
    if (!printMode)
        paintLackMark(painter);
}

QString TBPhotoEditViewItem::lackMark() const
{
    QStringList names;
    if (model && !model->framePath.isEmpty() && templateImage.isNull())
        names << QFileInfo(model->framePath).fileName();
    if (model && !model->imagePath.isEmpty() && photoImage.isNull())
        names << QFileInfo(model->imagePath).fileName();
    if (names.isEmpty())
        return QString();
    return QCoreApplication::translate("TBPhotoEditViewItem", "Not shown: %1")
        .arg(names.join(QStringLiteral(", ")));
}

void TBPhotoEditViewItem::paintLackMark(QPainter *painter) const
{
    // A design opened with its template or photo lacking says so on the paper, until the
    // picture is there again; the page never carries the mark.
    const QString text = lackMark();
    if (text.isEmpty() || !(frameWidth > 2 * MarkInset))
        return;
    painter->save();
    const QFontMetricsF metrics(painter->font());
    const double room = frameWidth - 2 * MarkInset - 2 * MarkPadding;
    const QString shown = metrics.elidedText(text, Qt::ElideMiddle, room);
    const QRectF box(MarkInset, MarkInset, metrics.horizontalAdvance(shown) + 2 * MarkPadding,
                     metrics.height() + 2 * MarkPadding);
    painter->setPen(QPen(MarkLine, 1.5));
    painter->setBrush(MarkFill);
    painter->drawRoundedRect(box, 4, 4);
    painter->drawText(box, Qt::AlignCenter, shown);
    painter->restore();
}

QRectF TBPhotoEditViewItem::windowsRect() const
{
    const QRectF frame(0, 0, std::max(0.0, frameWidth), std::max(0.0, frameHeight));
    const QRect box = TbFrameWindows::bounds(templateImage);
    const double t = templateFactor();
    if (box.isEmpty() || !(t > 0.0))
        return frame;
    // Pixel edges, so that the box of a window of one pixel has that pixel's size.
    return QRectF(box.x() * t, box.y() * t, box.width() * t, box.height() * t);
}

QPointF TBPhotoEditViewItem::windowsCentre() const
{
    return windowsRect().center();
}

QPointF TBPhotoEditViewItem::photoPointAt(const QPointF &framePos) const
{
    const QSize displayed = displayedPixels(1.0);
    if (photoImage.isNull() || displayed.isEmpty())
        return QPointF();
    const QPointF onDisplayed = turnOfDisplayed().inverted().map(framePos - photoOffset);
    return QPointF(onDisplayed.x() * photoSize().width() / displayed.width(),
                   onDisplayed.y() * photoSize().height() / displayed.height());
}

QPointF TBPhotoEditViewItem::framePosOf(const QPointF &photoPoint) const
{
    const QSize displayed = displayedPixels(1.0);
    if (photoImage.isNull() || displayed.isEmpty())
        return photoOffset;
    const QPointF onDisplayed(photoPoint.x() * displayed.width() / photoSize().width(),
                              photoPoint.y() * displayed.height() / photoSize().height());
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
    // Grid units per template pixel: from the frame once it has a size, else as wide as
    // the paper.
    const double t = templateFactor() > 0.0 && fitFactor > 0.0
                         ? templateFactor() / fitFactor
                         : (templateImage.isNull() ? 0.0 : gridWidth / templateImage.width());
    if (!box.isEmpty() && t > 0.0) {
        // In grid units, whatever the frame's size on screen.
        model->scale = coverScale(photoSize(), QSizeF(box.size()) * t);
    } else if (frameWidth > 0.0 && frameHeight > 0.0 && fitFactor > 0.0) {
        model->scale = coverScale(photoSize(), QSizeF(frameWidth, frameHeight) / fitFactor);
    } else {
        model->scale = 1.0;
    }
    if (frameWidth > 0.0 && frameHeight > 0.0) {
        putPhotoPointAt(QPointF(photoSize().width() * 0.5, photoSize().height() * 0.5),
                        windowsCentre());
    } else {
        // No frame size yet: centred as soon as it has one.
        model->imgLeftOff = -1.0;
        model->imgTopOff = -1.0;
    }
    rebuildImage(true);
    update();
}

QSize TBPhotoEditViewItem::turnedPhotoSize() const
{
    const int turn = modelRotate();
    if (photoImage.isNull() || turn % 90 != 0)
        return {};
    return turn % 180 == 0 ? photoImage.size() : photoImage.size().transposed();
}

bool TBPhotoEditViewItem::placeByFaces(const QList<QRectF> &faces, double maxScale)
{
    const QSize turned = turnedPhotoSize();
    const double frameUnits = templateFactor();
    if (!model || turned.isEmpty() || faces.isEmpty() || !(frameUnits > 0.0) || !(fitFactor > 0.0))
        return false;
    const QRect cover = TbFrameWindows::bounds(templateImage);
    const TbFaceFraming::Window window = TbFrameWindows::largest(templateImage);
    if (cover.isEmpty() || window.mask.isNull())
        return false;
    // The framing works in template pixels; the zoom is kept in grid units per photo pixel.
    const double gridUnits = frameUnits / fitFactor;
    const TbFaceFraming::Placement placed =
        TbFaceFraming::place(QSizeF(turned), faces, window, QRectF(cover),
                             coverScale(turned, QSizeF(cover.size())), maxScale / gridUnits);
    if (!placed.isValid())
        return false;
    model->scale = placed.scale * gridUnits;
    // The photo turns about its middle, so the middle of the photo as loaded is the middle
    // of the photo as shown.
    const QPointF middle = QPointF(turned.width(), turned.height()) * 0.5 * placed.scale;
    putPhotoPointAt(QPointF(photoImage.width(), photoImage.height()) * 0.5,
                    (placed.offset + middle) * frameUnits);
    rebuildImage(false);
    update();
    return true;
}

double TBPhotoEditViewItem::printResolution(double paperWidthInches) const
{
    const double s = modelScale();
    if (photoImage.isNull() || !(paperWidthInches > 0.0) || !(s > 0.0) || !std::isfinite(s))
        return 0.0;
    // At zoom s one photo pixel spans s grid units, and the grid spans the paper.
    return gridWidth / (s * paperWidthInches);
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
    setQuick(true);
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
    setQuick(false);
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
