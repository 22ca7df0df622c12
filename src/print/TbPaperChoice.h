#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPageSize>
#include <QSizeF>
#include <QString>

class QPrinterInfo;

// The sheet a design's page goes on with a given printer. The page is always printed at its
// full, true size: on the printer's own paper of the page's size when it has one (or takes
// custom sizes that large), else on the smallest of its papers that holds the page, the
// page in its top-left corner, else on nothing at all.
class TbPaperChoice
{
    Q_DECLARE_TR_FUNCTIONS(TbPaperChoice)

public:
    // What a printer offers: its named papers, and the range of custom sizes it takes
    // (none when `custom` is false).
    struct Offer
    {
        QList<QPageSize> papers;
        bool custom = false;
        QSizeF minimumMm;
        QSizeF maximumMm;
        // An output without a printer (a PDF file) takes any size.
        bool anySize = false;
    };

    enum Fit {
        // The page's own size.
        Exact,
        // A larger sheet, the page at its top-left corner.
        Larger,
        // No paper of the printer holds the page.
        None,
    };

    static Offer offerOf(const QPrinterInfo &printer);
    static TbPaperChoice choose(const Offer &offer, const QPageSize &page);

    Fit fit = None;
    // The sheet to print on (for Exact, the printer's own paper when it names one).
    QPageSize sheet;
    QPageSize page;

    // A paper's size as the user knows it: in inches when it is defined in inches, else in
    // millimetres, e.g. "13 × 19 in" or "329 × 400 mm".
    static QString sizeText(const QPageSize &size);
    // What the user hears about the choice on `printerName`; empty for an exact paper.
    QString note(const QString &printerName) const;
};
