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

bool TbPrintPage::render(TbDesignHost *host, QPrinter *printer, QPainter *painter,
                         const QRectF &pageRect, double dpi, const PaperSetup &setup)
{
    const bool active = painter && painter->isActive();
    TBPhotoPrintScene scene(pageRect, host, nullptr);
    const RdTambleDoc *doc = host ? host->document() : nullptr;
    QPointF shift;
    if (doc && printOffset(doc->paperSize, doc->frameStyle, shift) && pageRect.width() > 0 &&
        pageRect.height() > 0 && dpi > 0) {
        // Set directly rather than through setPrintOffset(), which would compose the page
        // once more before printPaper() composes it at the output's resolution.
        const double unitsPerShift = dpi / OffsetUnitsPerInch;
        scene.offsetX = shift.x() * unitsPerShift / pageRect.width();
        scene.offsetY = shift.y() * unitsPerShift / pageRect.height();
    }
    // The page at its true size where its rectangle says: the whole device, or the top-left
    // of a larger sheet.
    scene.setTarget(pageRect);
    scene.printPaper(printer, painter, setup);
    return active;
}
