/*
 * Composes the document's page as graphics items and renders it through a painter. printPaper()
 * does the whole job: preparePaper() works out from the painter how finely the picture must be
 * composed and calls composePaper(), then renderPaper() draws the result. For a page rendered in
 * bands, preparePaper() runs once and renderPaper() once for each band. The target, the offset and
 * the composing mode are state these steps share, so they have to be set before preparePaper().
 */
#include "TBPhotoPrintScene.h"

#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "TamblePaper.h"
#include "TbDesignHost.h"
#include "TbPaperShape.h"
#include "TBPhotoEditViewItem.h"
#include "TbUnitCast.h"
#include "TextViewItem.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Offsets are fractions of the page, so on a page 1000 units wide a shift of up to 0.01 unit
// counts as none.
constexpr double OffsetXThreshold = 0.00001;
constexpr double OffsetYThreshold = 0.0001;
using TbPaperShape::UnitPaperHeight;
// Finer than this no printer shows a photo, and a page composed finer costs memory.
constexpr double MaxPrintPpi = 300.0;

double transformScale(const QTransform &t)
{
    // The determinant is the factor by which areas grow, so its root is one mean length scale: 2
    // by 8 gives 4, and a pure rotation gives 1. Mirroring makes the determinant negative, hence
    // the absolute value.
    return std::sqrt(std::abs(t.determinant()));
}
} // namespace

TBPhotoPrintScene::TBPhotoPrintScene(const QRectF &pageRect, TbDesignHost *mainWindow,
                                     QObject *parent)
    : QGraphicsScene(parent)
    , mainWindow(mainWindow)
{
    setSceneRect(pageRect);
    setBackgroundBrush(QBrush(Qt::transparent, Qt::SolidPattern));
}

TBPhotoPrintScene::~TBPhotoPrintScene() = default;

bool TBPhotoPrintScene::isPrintScene() const
{
    return true;
}

void TBPhotoPrintScene::setTarget(const QRectF &deviceRect)
{
    target = deviceRect;
}

void TBPhotoPrintScene::setComposedWhole(bool on)
{
    composedWhole = on;
}

void TBPhotoPrintScene::setImageResolution(double value)
{
    // Zero, negative, infinite and NaN values fall back to 1, so the frame is never handed an
    // unusable resolution.
    pixelsPerUnit = value > 0.0 && std::isfinite(value) ? value : 1.0;
}

double TBPhotoPrintScene::imageResolution() const
{
    return pixelsPerUnit;
}

double TBPhotoPrintScene::imagePixelsPerDeviceUnit(const QPainter *painter)
{
    const QPaintDevice *device = painter ? painter->device() : nullptr;
    const QPaintEngine *engine = painter ? painter->paintEngine() : nullptr;
    if (!device || !engine)
        return 1.0;
    const int dpi = device->logicalDpiX();
    // At 1200 dots per inch the cap is 0.25 image pixel per device unit; at 72 it is about 4.17,
    // which pixel engines cut to 1 below.
    const double cap = dpi > 0 ? MaxPrintPpi / dpi : 1.0;
    switch (engine->type()) {
    case QPaintEngine::Raster:
    case QPaintEngine::X11:
    case QPaintEngine::OpenGL:
    case QPaintEngine::OpenGL2:
    case QPaintEngine::Direct3D:
    case QPaintEngine::CoreGraphics:
    case QPaintEngine::QWindowSystem:
        return std::min(1.0, cap);
    default:
        return cap;
    }
}

void TBPhotoPrintScene::setPrintOffset(double fx, double fy)
{
    offsetX = fx;
    offsetY = fy;
    composePaper();
}

void TBPhotoPrintScene::printPaper(QPrinter *, QPainter *painter, const PaperSetup &)
{
    preparePaper(painter);
    renderPaper(painter);
    // The painter must come from new and must not be touched by the caller afterwards. Deleting it
    // also ends painting on its device.
    delete painter;
}

QRectF TBPhotoPrintScene::deviceTarget(const QPainter *painter) const
{
    QRectF into = target;
    const QPaintDevice *device = painter ? painter->device() : nullptr;
    if (into.isEmpty() && device)
        into = QRectF(0, 0, device->width(), device->height());
    return into;
}

void TBPhotoPrintScene::preparePaper(const QPainter *painter)
{
    if (painter && painter->isActive()) {
        // The scene is rendered into the target, or the whole device, keeping its aspect
        // ratio: that gives the device units per page unit.
        const QRectF into = deviceTarget(painter);
        const QRectF page = sceneRect();
        double toDevice = 1.0;
        // The smaller ratio is the one KeepAspectRatio uses in renderPaper(). A 1000 by 1500 page
        // on a 2400 by 3000 device gives min(2.4, 2.0) = 2; with a cap of 0.25, the resolution
        // becomes 0.5.
        if (page.width() > 0 && page.height() > 0 && !into.isEmpty())
            toDevice = std::min(into.width() / page.width(), into.height() / page.height());
        toDevice *= transformScale(painter->deviceTransform());
        setImageResolution(toDevice * imagePixelsPerDeviceUnit(painter));
    }
    composePaper();
}

void TBPhotoPrintScene::renderPaper(QPainter *painter)
{
    if (!painter || !painter->isActive())
        return;
    const QRectF into = deviceTarget(painter);
    // A band's painter is shifted to the band's place on the page.
    renderedPage = painter->deviceTransform().mapRect(into);
    render(painter, into, sceneRect(), Qt::KeepAspectRatio);
    renderedPage = QRectF();
}

void TBPhotoPrintScene::composePaper()
{
    RdTambleDoc *doc = mainWindow ? mainWindow->document() : nullptr;
    if (!doc || !doc->paper)
        return;
    TamblePaper *paper = doc->paper;

    // Deletes the items of the previous composition, so repeated calls don't pile up; pointers to
    // them are invalid from here on. Without a document or paper the function has already
    // returned, leaving the old items in place.
    clear();

    QRectF r = sceneRect();
    if (std::abs(offsetX) > OffsetXThreshold || std::abs(offsetY) > OffsetYThreshold)
        r.translate(r.width() * offsetX, r.height() * offsetY);

    // Only the first page item becomes the frame.
    if (!paper->pageItems.isEmpty() && paper->pageItems.first()) {
        auto *frame = new TBPhotoEditViewItem(nullptr);
        frame->setPrintResolution(pixelsPerUnit);
        frame->setGridWidth(TbPaperShape::gridWidth(doc->paperSize));
        frame->model = paper->pageItems.first();
        // Composed when painted, at the page's resolution, from a photo decoded only as
        // finely as the page shows it.
        if (!composedWhole)
            frame->setPaintedPage(r.size());
        frame->buildFromModel();
        addItem(frame);
        frame->setPos(r.x(), r.y());
        frame->setGeometry(r);
    }

    for (RdTextItm *text : paper->textItems) {
        if (!text)
            continue;
        auto *item = new TextViewItem(isPrintScene(), mainWindow);
        item->model = text;
        addItem(item);
        const PaperPos &pos = text->posInPrintPaper;
        // Places and sizes are fractions of the shifted rectangle, so captions move together with
        // the frame: on a page 1000 wide starting at 10, pos.x of 0.25 gives 260.
        item->setPos(tbTruncatedUnits(r.x() + r.width() * pos.x),
                     tbTruncatedUnits(r.y() + r.height() * pos.y));
        item->setSize(tbTruncatedUnits(r.width() * pos.width),
                      tbTruncatedUnits(r.height() * pos.height));
        item->loadFromModel();
        item->setTextScale(r.height() / UnitPaperHeight);
        // The same line length as on the canvas: the lines break where they break there.
        item->setLineLength(TbPaperShape::captionLineLength(pos.width, doc->paperSize, r));
    }
}
