/*
 * Copies the values a user can edit out of a document into a snapshot and compares two snapshots.
 * of() reads the document, its first page and its captions, leaving defaults where one is missing.
 * sameAs() asks for equal values except in the place and size of caption boxes, which may differ
 * by less than a shown pixel.
 */
#include "TbDesignState.h"

#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "TamblePaper.h"

#include <QSizeF>

#include <cmath>

namespace {

// Equal, or both not a number (a hand-edited file can hold one).
bool same(double a, double b)
{
    // Not-a-number never equals itself, so without the second test a design holding one would
    // differ from its own copy.
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool near(double a, double b, double tolerance)
{
    // With a tolerance of 0 the strict comparison is never true, and same() alone decides.
    return same(a, b) || std::abs(a - b) < tolerance;
}

} // namespace

TbDesignState TbDesignState::of(const RdTambleDoc *doc)
{
    TbDesignState s;
    if (!doc)
        return s;
    s.paperSize = doc->paperSize;
    s.frameStyle = doc->frameStyle;
    const TamblePaper *paper = doc->paper;
    if (!paper)
        return s;
    if (!paper->pageItems.isEmpty() && paper->pageItems.first()) {
        const RdPageItm *page = paper->pageItems.first();
        // Tells a page whose values are all defaults from no page at all.
        s.hasPage = true;
        s.framePath = page->framePath;
        s.imagePath = page->imagePath;
        s.rotate = page->rotate;
        s.scale = page->scale;
        s.left = page->imgLeftOff;
        s.top = page->imgTopOff;
    }
    for (const RdTextItm *text : paper->textItems) {
        if (text)
            s.captions.append(Caption{text->posInPrintPaper, text->content, text->rotate,
                                      text->enableShadow, text->alignType});
    }
    return s;
}

bool TbDesignState::sameAs(const TbDesignState &o, const QSizeF &paperPixels) const
{
    if (paperSize != o.paperSize || frameStyle != o.frameStyle || hasPage != o.hasPage ||
        framePath != o.framePath || imagePath != o.imagePath || rotate != o.rotate ||
        !same(scale, o.scale) || !same(left, o.left) || !same(top, o.top) ||
        captions.size() != o.captions.size())
        return false;
    // One pixel as a fraction of the paper: at 800 pixels of width dx is 0.00125, so a shift of
    // 0.001 is no change and one of 0.002 is. An unknown size gives 0, and boxes must then match
    // exactly.
    const double dx = paperPixels.width() > 0 ? 1.0 / paperPixels.width() : 0.0;
    const double dy = paperPixels.height() > 0 ? 1.0 / paperPixels.height() : 0.0;
    // The counts were found equal above, so one index fits both lists.
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const Caption &a = captions.at(i);
        const Caption &b = o.captions.at(i);
        if (a.content != b.content || !same(a.rotate, b.rotate) || a.shadow != b.shadow ||
            a.align != b.align || !near(a.box.x, b.box.x, dx) || !near(a.box.y, b.box.y, dy) ||
            !near(a.box.width, b.box.width, dx) || !near(a.box.height, b.box.height, dy) ||
            !same(a.box.margins.left, b.box.margins.left) ||
            !same(a.box.margins.top, b.box.margins.top) ||
            !same(a.box.margins.right, b.box.margins.right) ||
            !same(a.box.margins.bottom, b.box.margins.bottom))
            return false;
    }
    return true;
}
