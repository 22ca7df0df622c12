/*
 * Matches a page's size against what a printer offers and words the outcome for the user.
 * offerOf() gathers the papers and custom range, and choose() compares them with the page in
 * millimetres: an exact paper first, then a custom size, then the smallest larger sheet. The
 * choice keeps both page and sheet, because note() names both sizes.
 */
#include "TbPaperChoice.h"

#include <QPrinterInfo>

#include <cmath>

namespace {
// Papers within a millimetre of the page count as its size: the 18 balloon's sheet is
// 210.02 x 297.13 mm, and a printer lists it as A4.
constexpr double ToleranceMm = 1.0;
constexpr double MmPerInch = 25.4;

// Sizes defined in millimetres are taken as they are; others go through points, 72 to the inch:
// Letter's 612 x 792 points give 215.9 x 279.4 mm.
QSizeF mm(const QPageSize &size)
{
    return size.definitionUnits() == QPageSize::Millimeter
               ? size.definitionSize()
               : size.size(QPageSize::Point) / 72.0 * MmPerInch;
}

// The sheet may be up to a millimetre short on either side. Width is compared with width, so a
// sheet is never turned to fit.
bool holds(const QSizeF &sheet, const QSizeF &page)
{
    return sheet.width() >= page.width() - ToleranceMm &&
           sheet.height() >= page.height() - ToleranceMm;
}

bool same(const QSizeF &a, const QSizeF &b)
{
    return std::abs(a.width() - b.width()) <= ToleranceMm &&
           std::abs(a.height() - b.height()) <= ToleranceMm;
}

// A length in inches when it is a round one (a half inch or finer is not).
bool roundInches(double millimetres, double &inches)
{
    inches = millimetres / MmPerInch;
    // Doubling makes half inches whole: 215.9 mm is 8.5 in, doubled 17, and passes; 210 mm doubles
    // to about 16.54 and fails.
    return std::abs(inches * 2 - std::round(inches * 2)) < 0.02;
}
} // namespace

TbPaperChoice::Offer TbPaperChoice::offerOf(const QPrinterInfo &printer)
{
    Offer offer;
    if (printer.isNull()) {
        offer.anySize = true;
        return offer;
    }
    offer.papers = printer.supportedPageSizes();
    offer.custom = printer.supportsCustomPageSizes();
    if (offer.custom) {
        offer.minimumMm = printer.minimumPhysicalPageSize().size(QPageSize::Millimeter);
        offer.maximumMm = printer.maximumPhysicalPageSize().size(QPageSize::Millimeter);
    }
    return offer;
}

TbPaperChoice TbPaperChoice::choose(const Offer &offer, const QPageSize &page)
{
    TbPaperChoice choice;
    choice.page = page;
    const QSizeF wanted = mm(page);
    if (offer.anySize) {
        choice.fit = Exact;
        choice.sheet = page;
        return choice;
    }
    // The printer's own paper of the page's size first: its name reaches the printer.
    for (const QPageSize &paper : offer.papers) {
        if (same(mm(paper), wanted)) {
            choice.fit = Exact;
            choice.sheet = paper;
            return choice;
        }
    }
    // The second call swaps the roles: the page must be at least as large as the minimum, with the
    // same tolerance.
    if (offer.custom && holds(offer.maximumMm, wanted) && holds(wanted, offer.minimumMm)) {
        choice.fit = Exact;
        choice.sheet = page;
        return choice;
    }
    double smallest = 0.0;
    for (const QPageSize &paper : offer.papers) {
        const QSizeF size = mm(paper);
        const double area = size.width() * size.height();
        // While fit is None no sheet has been found, so the initial 0.0 is never compared. Of
        // equal areas the first listed stays.
        if (holds(size, wanted) && (choice.fit == None || area < smallest)) {
            choice.fit = Larger;
            choice.sheet = paper;
            smallest = area;
        }
    }
    // If nothing held the page, fit is still None and sheet is unset, so callers check fit first.
    return choice;
}

QString TbPaperChoice::sizeText(const QPageSize &size)
{
    const QSizeF m = mm(size);
    QString text = QStringLiteral("%1 × %2 mm").arg(qRound(m.width())).arg(qRound(m.height()));
    double w = 0.0;
    double h = 0.0;
    if (roundInches(m.width(), w) && roundInches(m.height(), h))
        text += QStringLiteral(" (%1 × %2 in)").arg(w).arg(h);
    return text;
}

QString TbPaperChoice::note(const QString &printerName) const
{
    switch (fit) {
    case Larger:
        return tr("The printer %1 has no paper of %2. The page was printed at its full size on "
                  "%3, in the sheet's top-left corner.")
            .arg(printerName, sizeText(page), sizeText(sheet));
    case None:
        return tr("No paper of the printer %1 holds the page of %2 at its full size. Nothing "
                  "was sent to the printer.")
            .arg(printerName, sizeText(page));
    default:
        return QString();
    }
}
