// The photo's turn and zoom on the canvas: by the pane's buttons and slider, by the mouse
// wheel and by the faces found in it.

#include "TBPhotoEditScene.h"

#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "TamblePaper.h"
#include "TbDesignHost.h"
#include "TBLeftCtrlPane.h"
#include "TBPhotoEditViewItem.h"
#include "TbPrintResolutionLabel.h"
#include "TbWheelBurst.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// One notch of the mouse wheel (120 eighths of a degree) zooms by this factor.
constexpr double WheelNotchZoom = 1.1;
constexpr double WheelNotch = 120.0;
// The zoom slider's last position: the wheel zooms in no further than the slider can show.
constexpr int SliderEnd = 500;
} // namespace

void TBPhotoEditScene::rotatePhoto(int degrees)
{
    followPaper();
    TBPhotoEditViewItem *frame = frameItem();
    if (!frame)
        return;
    wheelBurst->finish();
    if (frame->model) {
        // The photo turns about the windows' centre: what the user framed there stays.
        const double s = frame->model->scale;
        const bool placed = !frame->photoImage.isNull() && frame->frameWidth > 0.0 &&
                            frame->frameHeight > 0.0 && s > 0.0 && std::isfinite(s);
        const QPointF anchor = frame->windowsCentre();
        const QPointF framed = placed ? frame->photoPointAt(anchor) : QPointF();
        // Never wrapped, but kept inside int for a hand-edited value near its limit.
        const qint64 turned = qint64(frame->model->rotate) + degrees;
        constexpr qint64 limit = std::numeric_limits<int>::max() / 360 * 360;
        frame->model->rotate = int(qBound(-limit, turned, limit));
        if (placed)
            frame->putPhotoPointAt(framed, anchor);
        frame->refreshPhoto();
    }
    frame->update();
    update();
}

void TBPhotoEditScene::scalePhoto(double scale)
{
    followPaper();
    TBPhotoEditViewItem *frame = frameItem();
    if (!frame || !frame->model)
        return;
    wheelBurst->finish();
    // The slider zooms about the windows' centre: what the user framed there stays.
    if (zoomPhoto(frame, scale, frame->windowsCentre()))
        reportPhotoZoom();
}

void TBPhotoEditScene::wheelZoomPhoto(int delta, const QPointF &at)
{
    TBPhotoEditViewItem *frame = frameItem();
    if (!frame || !frame->model || frame->photoImage.isNull() || delta == 0)
        return;
    const double s = frame->model->scale;
    if (!(s > 0) || !std::isfinite(s))
        return;
    const double top = std::max(TBLeftCtrlPane::sliderToScale(SliderEnd), s);
    const double x = std::min(s * std::pow(WheelNotchZoom, delta / WheelNotch), top);
    if (x == s || zoomRefused(frame, x))
        return;
    // Opened before the change, so that whoever listens sees the design as it was.
    wheelBurst->step();
    if (zoomPhoto(frame, x, at))
        reportPhotoZoom();
}

bool TBPhotoEditScene::placePhotoByFaces(const QList<QRectF> &faces)
{
    TBPhotoEditViewItem *frame = frameItem();
    if (!frame || !frame->model)
        return false;
    // No further than the zoom slider reaches, nor so far that the print turns soft.
    double top = TBLeftCtrlPane::sliderToScale(SliderEnd);
    const RdTambleDoc *doc = mainWindow ? mainWindow->document() : nullptr;
    const double inches = doc ? paperWidthInches(doc->paperSize) : 0.0;
    if (inches > 0.0)
        top = std::min(top, frame->gridWidth / (TbPrintResolutionLabel::SoftBelow * inches));
    if (!frame->placeByFaces(faces, top))
        return false;
    update();
    reportPhotoZoom();
    return true;
}

bool TBPhotoEditScene::zoomRefused(const TBPhotoEditViewItem *frame, double x) const
{
    const QSizeF shown = frame->displayedSize();
    const double w = shown.width();
    const double h = shown.height();
    const double s = frame->model->scale;
    // The displayed photo never becomes narrower or lower than 50 units through zooming.
    return ((w < 50 || h < 50) && x < s) || w * x / s < 50 || h * x / s < 50;
}

bool TBPhotoEditScene::zoomPhoto(TBPhotoEditViewItem *frame, double x, const QPointF &anchor)
{
    const double s = frame->model->scale;
    if (!(x > 0) || !std::isfinite(x))
        return false;
    // A stored scale that is not a positive number (a file without one reads as 0) shows
    // no photo pixel under the anchor to keep there: the new scale applies with the photo
    // centred.
    if (!(s > 0) || !std::isfinite(s)) {
        if (frame->photoImage.isNull())
            return false;
        frame->model->scale = x;
        frame->model->imgLeftOff = -1.0;
        frame->model->imgTopOff = -1.0;
        frame->rebuildImage(true);
        frame->update();
        update();
        return true;
    }
    if (zoomRefused(frame, x))
        return false;
    const QPointF p = frame->photoPointAt(anchor);
    frame->model->scale = x;
    frame->putPhotoPointAt(p, anchor);
    // Zoom steps come in quick succession from the slider and the wheel: each is shown the
    // fast way, and the photo is made smooth once they have settled.
    frame->setQuick(true);
    settle->start();
    frame->refreshPhoto();
    frame->update();
    update();
    return true;
}

void TBPhotoEditScene::reportPhotoZoom()
{
    TBPhotoEditViewItem *frame = frameItem();
    RdTambleDoc *doc = mainWindow ? mainWindow->document() : nullptr;
    if (!doc || !frame || !frame->model)
        return;
    mainWindow->photoZoomChanged(frame->model->scale,
                                 frame->printResolution(paperWidthInches(doc->paperSize)));
}
