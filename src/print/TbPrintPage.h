#pragma once

#include "TBPhotoPrintScene.h"

#include <QPointF>

#include <functional>

class QImage;
class QPageLayout;
class QPageSize;
class QPainter;
class QPrinter;
class QSize;
class TbDesignHost;

// The page a design is printed on, the same for a printer and an export: the paper of the
// balloon size, portrait, no margins, the small shift of the layout that the A4 templates
// need, and the one place where the print scene is composed and rendered.
class TbPrintPage
{
public:
    // The paper of a paper-size code: 0 the 18 balloon's A4, 1 the 28 balloon's larger
    // sheet (both custom sizes in inches), anything else the printer's own A4.
    static PaperSetup buildPaperSetup(int paperSize);

    // The shift of the whole layout, rightwards and downwards, in 96ths of an inch; false
    // when the paper takes none.
    static bool printOffset(int paperSize, int frameStyle, QPointF &shift);

    // What the setup imposes: its size, the given orientation and no margins.
    static QPageSize pageSize(const PaperSetup &setup);
    static QPageLayout pageLayout(const PaperSetup &setup);
    static void applyPaperSetup(QPrinter &printer, const PaperSetup &setup);
    // The printer prints on `sheet`, portrait, from its edges.
    static void applySheet(QPrinter &printer, const QPageSize &sheet);

    // Composes the host's design on a page of pageRect device units at dpi device units per
    // inch, shifted as the paper needs, and renders it into painter at pageRect, which is then
    // ended and deleted. False when painter was not active (nothing drawn).
    static bool render(TbDesignHost *host, QPrinter *printer, QPainter *painter,
                       const QRectF &pageRect, double dpi, const PaperSetup &setup);
    // The same page as a picture of `pixels` at dpi pixels per inch, white where nothing lies,
    // made `rows` rows at a time from the top: each band is handed to `take` (false stops)
    // and the page is never held whole. False when a band could not be made or was refused.
    static bool renderBands(TbDesignHost *host, const QSize &pixels, double dpi, int rows,
                            const std::function<bool(const QImage &)> &take);
};
