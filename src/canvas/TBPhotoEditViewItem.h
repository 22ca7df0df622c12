#pragma once

#include "TbWindowSpans.h"

#include <QGraphicsItem>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QPointF>
#include <QRect>
#include <QSize>

class QTransform;
class RdPageItm;

// The frame on the paper: the frame template with the user's photo behind it, showing
// through the template's transparent windows. The photo is dragged inside the frame with
// the left button; its place, zoom and turn live in the document's RdPageItm as numbers
// independent of the on-screen paper size. The item paints one pre-composed picture.
class TBPhotoEditViewItem : public QGraphicsItem
{
public:
    explicit TBPhotoEditViewItem(QGraphicsItem *parent = nullptr);
    ~TBPhotoEditViewItem() override;

    void setGeometry(const QRectF &r);
    // The paper's width in grid units (see TbPaperShape::gridWidth), against which the
    // photo's zoom and place are measured; the scenes set it from the design's paper.
    void setGridWidth(double units);
    void buildFromModel();
    void loadTemplate(const QString &path);
    void loadPhoto(const QString &path);
    void refreshPhoto();
    void offsetsFromModel();
    void storeOffsets();
    QPointF centrePoint() const;
    void centreOn(const QPointF &p);
    QSizeF displayedSize() const;
    static bool loadArgbImage(const QString &path, QImage &image);
    void rebuildImage(bool centre);

    // Printing: compose with `pixelsPerUnit` image pixels per scene unit (positions stay
    // in scene units), keep no intermediate pictures, and hold an opaque result as RGB32.
    void setPrintResolution(double pixelsPerUnit);
    // Printing composes when the frame is painted rather than when it changes: onto a
    // device that takes the composed pixels one for one (a page picture) a band of rows at a
    // time, straight onto the device, holding no frame-sized picture; onto any other (a PDF,
    // a printer) whole, dropped once drawn. The frame's size is given first, so that the
    // photo is decoded only as finely as the page shows it.
    void setPaintedPage(const QSizeF &frame);
    // The photo's size in its own pixels, by which its zoom and place are measured. The
    // picture held may be smaller: a print decodes the photo only as finely as the page
    // shows it.
    QSize photoSize() const;
    // While the user drags or zooms the photo on the canvas, what it needs anew is scaled the
    // fast way (nearest pixel, TbPhotoSampler); when the gesture has settled, the picture is
    // made smooth again. Printing is always smooth.
    void setQuick(bool on);
    bool isQuick() const { return quick; }
    // Size of the displayed, turned photo in scene units (empty without a photo).
    QSize shownSize() const;
    // The composite made from scratch, rescaling the whole photo and the template (the same
    // way, fast or smooth, as the kept one) as if nothing had been kept from the last
    // change. Used to check and measure the kept one.
    QImage referenceComposite() const;

    // The template's windows (see TbFrameWindows) in frame units; the whole frame when
    // there is no template or it has no window.
    QRectF windowsRect() const;
    QPointF windowsCentre() const;
    // Frame units per template pixel: the template is drawn over the frame keeping its
    // shape, from the top-left corner. 0 without a template or frame size.
    double templateFactor() const;
    // The photo pixel (in photoImage's coordinates) under a point of the frame, and moving
    // the photo so that a photo pixel lies under a point of the frame; both follow the
    // turn. Zooming and turning keep the pixel under the windows' centre where it is.
    QPointF photoPointAt(const QPointF &framePos) const;
    QPointF framePosOf(const QPointF &photoPoint) const;
    void putPhotoPointAt(const QPointF &photoPoint, const QPointF &framePos);
    // The zoom at which an unturned photo just covers windows of the given size in
    // template pixels (a little more, so that no sliver of a window stays empty after
    // rounding to whole pixels).
    static double coverScale(const QSize &photo, const QSizeF &windows);
    // A new photo's first place: unturned, at the zoom that just covers the windows (or
    // the frame, without a template), centred on them.
    void fitToWindows();
    // Moves the photo to where the faces found in it lie inside the template's largest
    // window, as large as the window holds them (up to `maxScale`, a zoom as the model keeps it)
    // and still covering every window (see TbFaceFraming). `faces` are in pixels of the photo as
    // shown, turned. False, and nothing moves, without a photo turned by quarters, a template
    // window, a frame size or a face worth framing.
    bool placeByFaces(const QList<QRectF> &faces, double maxScale);
    // The photo's size as shown, turned by quarters, in its own pixels; empty without a
    // photo or for another turn.
    QSize turnedPhotoSize() const;
    // What the paper shows where the design names a template or photo that could not be
    // loaded: "Not shown:" and the files' names; empty when nothing lacks.
    QString lackMark() const;
    // Photo pixels per inch on a paper this many inches wide, at the current zoom; 0
    // without a photo.
    double printResolution(double paperWidthInches) const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    double frameWidth = -1.0;
    double frameHeight = -1.0;
    QImage templateImage;
    // The part of the displayed, turned photo that the frame needs at the moment (often
    // all of it); it lies at `shownRect` inside the displayed photo, in image pixels.
    QImage shownPhoto;
    QImage photoImage;
    QImage composite;
    bool dragging = false;
    // Where the photo lay when the current drag began.
    QPointF dragStart;
    QPointF photoOffset;
    // Frame units per grid unit: the frame's width over the paper's width in grid units.
    double fitFactor = 1.0;
    double gridWidth = 1654.0;
    QPointer<RdPageItm> model;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

private:
    struct ShownKey
    {
        qint64 photo = 0;
        QSize displayed;
        double angle = 0.0;
        bool smooth = true;
        bool operator==(const ShownKey &o) const
        {
            return photo == o.photo && displayed == o.displayed && angle == o.angle &&
                   smooth == o.smooth;
        }
    };

    void updateFit();
    void paintLackMark(QPainter *painter) const;
    double modelScale() const;
    int modelRotate() const;
    QSize displayedPixels(double pixelsPerUnit) const;
    QTransform turnOfDisplayed() const;
    QSize shownPixels(double pixelsPerUnit) const;
    bool ensureShown(const QRect &needed, const QSize &frame);
    void ensureTemplate(const QSize &size);
    void compose();
    void composeInStrips(QPainter &p, const QSize &size, const QRect &rows);
    void composePage(const QSize &size);
    void takeTemplateBack();
    bool paintBands(QPainter *painter);
    // Where the page finds the photo: placed by the model's offsets, to be centred, or
    // anywhere (the whole photo is decoded).
    enum class Placing { Placed, Centred, Whole };
    QImage loadPagePhoto(const QString &stored, Placing placing, QSize *whole, QSize *decoded,
                         QRect *held) const;
    QImage samplePagePhoto(const QSize &displayed, int quarterTurns, const QRect &part);
    QImage turnedWhole(const QSize &displayed, bool smooth) const;
    QImage sampled(const QSize &displayed, int quarterTurns, const QRect &part, bool smooth) const;
    void invalidate();

    double renderScale = 1.0;
    bool printMode = false;
    bool paintedPage = false;
    // The page's picture was composed on the template's own pixels: templateImage is loaded
    // again before anything is composed anew.
    bool templateGiven = false;
    QSize photoWhole;
    // On a page: the photo's upright size at the scale it was decoded at, and the part of it
    // photoImage holds (a JPEG is decoded only where the page shows it). Empty: all of it.
    QSize photoDecoded;
    QRect photoHeld;
    bool quick = false;
    ShownKey shownKey;
    QRect shownRect;
    QImage scaledTemplate;
    qint64 scaledTemplateKey = 0;
    QSize scaledTemplateFor;
    // The template's windows, and which picture and template `composite` was last composed
    // into (their cache keys), so that a drag step composes the windows alone.
    TbWindowSpans windows;
    qint64 composedKey = 0;
    qint64 composedTemplate = 0;
};
