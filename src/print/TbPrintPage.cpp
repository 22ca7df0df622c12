#include "TbPrintPage.h"

#include "RdTambleDoc.h"
#include "TbDesignHost.h"

#include <QDebug>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace {

constexpr double A4WidthIn = 8.2687;
constexpr double A4HeightIn = 11.698;
constexpr double LargeWidthIn = 12.958;
constexpr double LargeHeightIn = 15.75;
// The shifts were measured in screen pixels at 96 per inch; they keep that physical size
// at any device resolution.
constexpr double OffsetUnitsPerInch = 96.0;
constexpr int HeartStyle = 2;

} // namespace

QPageSize TbPrintPage::pageSize(const PaperSetup &setup)
{
    if (setup.pageSize == QPageSize::Custom && setup.width > 0 && setup.height > 0)
        return QPageSize(QSizeF(setup.width, setup.height), QPageSize::Inch);
    const auto id = QPageSize::PageSizeId(setup.pageSize);
    return QPageSize(id == QPageSize::Custom ? QPageSize::A4 : id);
}

PaperSetup TbPrintPage::buildPaperSetup(int paperSize)
{
    PaperSetup setup;
    setup.pageSize = QPageSize::A4;
    switch (paperSize) {
    case 0:
        setup.pageSize = QPageSize::Custom;
        setup.width = A4WidthIn;
        setup.height = A4HeightIn;
        break;
    case 1:
        setup.pageSize = QPageSize::Custom;
        setup.width = LargeWidthIn;
        setup.height = LargeHeightIn;
        break;
    default:
        break;
    }
    setup.landscape = false;
    return setup;
}

bool TbPrintPage::printOffset(int paperSize, int frameStyle, QPointF &shift)
{
    if (paperSize != 0) {
        shift = QPointF();
        return false;
    }
    shift = frameStyle == HeartStyle ? QPointF(6.5, 9.5) : QPointF(8.0, 4.0);
    return true;
}

QPageLayout TbPrintPage::pageLayout(const PaperSetup &setup)
{
    return QPageLayout(pageSize(setup),
                       setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

void TbPrintPage::applyPaperSetup(QPrinter &printer, const PaperSetup &setup)
{
    applySheet(printer, pageSize(setup));
    printer.setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void TbPrintPage::applySheet(QPrinter &printer, const QPageSize &sheet)
{
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    printer.setPageSize(sheet);
    printer.setPageOrientation(QPageLayout::Portrait);
    // A printer whose paper has unprintable edges keeps them as margins after the size
    // changes; the page is meant to reach the edges.
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

namespace {
// The page's shift on the paper, set directly rather than through setPrintOffset(), which
// would compose the page once more before it is composed at the output's resolution.
void shiftPage(TBPhotoPrintScene &scene, TbDesignHost *host, const QRectF &pageRect, double dpi)
{
    const RdTambleDoc *doc = host ? host->document() : nullptr;
    QPointF shift;
    if (doc && TbPrintPage::printOffset(doc->paperSize, doc->frameStyle, shift) &&
        pageRect.width() > 0 && pageRect.height() > 0 && dpi > 0) {
        const double unitsPerShift = dpi / OffsetUnitsPerInch;
        scene.offsetX = shift.x() * unitsPerShift / pageRect.width();
        scene.offsetY = shift.y() * unitsPerShift / pageRect.height();
    }
    // The page at its true size where its rectangle says: the whole device, or the top-left
    // of a larger sheet.
    scene.setTarget(pageRect);
}
} // namespace

bool TbPrintPage::render(TbDesignHost *host, QPrinter *printer, QPainter *painter,
                         const QRectF &pageRect, double dpi, const PaperSetup &setup)
{
    const bool active = painter && painter->isActive();
    TBPhotoPrintScene scene(pageRect, host, nullptr);
    shiftPage(scene, host, pageRect, dpi);
    scene.printPaper(printer, painter, setup);
    return active;
}

bool TbPrintPage::renderBands(TbDesignHost *host, const QSize &pixels, double dpi, int rows,
                              const std::function<bool(const QImage &)> &take)
{
    if (pixels.isEmpty() || rows < 1 || !take)
        return false;
    const QRectF pageRect(QPointF(0, 0), QSizeF(pixels));
    TBPhotoPrintScene scene(pageRect, host, nullptr);
    shiftPage(scene, host, pageRect, dpi);
    QImage band;
    for (int y = 0; y < pixels.height(); y += rows) {
        const int height = std::min(rows, pixels.height() - y);
        // A new picture when the last one is still being read (or is shorter); else it is
        // painted over.
        if (band.height() != height || !band.isDetached())
            band = QImage(pixels.width(), height, QImage::Format_RGB32);
        if (band.isNull())
            return false;
        band.fill(Qt::white);
        QPainter painter(&band);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        // Every band sees the page from its own first row: the same page, shifted by whole
        // rows.
        painter.translate(0, -y);
        if (y == 0)
            scene.preparePaper(&painter);
        scene.renderPaper(&painter);
        painter.end();
        if (!take(band))
            return false;
    }
    return true;
}
