/*
 * Copies a design's values out of the document, compares two such copies and writes one back.
 * Comparison comes in two strengths: sameAs forgives caption boxes that shifted by less than a
 * shown pixel, while changeTo, and operator== through it, look at the bits of each floating-point
 * value. Pages and captions are matched by their position in the lists, so reading, comparing and
 * writing back must agree on which records count. A state holds values only, no pointers to
 * records, and so outlives the records it was read from.
 */
#include "TbDesignState.h"

#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "TamblePaper.h"

#include <QSizeF>

#include <cmath>
#include <cstring>

namespace {

// Equal, or both not a number (a hand-edited file can hold one).
bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Equal to the last bit: 0.0 and -0.0 are written differently, and a state put back must
// save exactly as it did.
bool identical(double a, double b)
{
    // A NaN equals another with the same bits here, which == would deny.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool near(double a, double b, double tolerance)
{
    // The difference must be strictly smaller, so a tolerance of 0 leaves only equal values. The
    // call to same() also covers equal infinities, whose difference is not a number.
    return same(a, b) || std::abs(a - b) < tolerance;
}

bool identicalBoxes(const PaperPos &a, const PaperPos &b)
{
    return identical(a.x, b.x) && identical(a.y, b.y) && identical(a.width, b.width) &&
           identical(a.height, b.height) && identical(a.margins.left, b.margins.left) &&
           identical(a.margins.top, b.margins.top) && identical(a.margins.right, b.margins.right) &&
           identical(a.margins.bottom, b.margins.bottom);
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
    // Without a paper the state has the size and style but no pages or captions.
    if (!paper)
        return s;
    for (const RdPageItm *page : paper->pageItems) {
        Page p;
        // A null record still yields a default page, so that later pages keep their index.
        if (page)
            p = Page{page->framePath, page->imagePath,  page->rotate,
                     page->scale,     page->imgLeftOff, page->imgTopOff};
        s.pages.append(p);
    }
    for (const RdTextItm *text : paper->textItems) {
        // Null captions are skipped, unlike null pages; applyTo drops them from the paper as well,
        // so the positions match again.
        if (text)
            s.captions.append(Caption{text->posInPrintPaper, text->content, text->scale,
                                      text->rotate, text->enableShadow, text->alignType});
    }
    return s;
}

bool TbDesignState::sameAs(const TbDesignState &o, const QSizeF &paperPixels) const
{
    if (paperSize != o.paperSize || frameStyle != o.frameStyle || pages.size() != o.pages.size() ||
        captions.size() != o.captions.size())
        return false;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const Page &a = pages.at(i);
        const Page &b = o.pages.at(i);
        if (a.framePath != b.framePath || a.imagePath != b.imagePath || a.rotate != b.rotate ||
            !same(a.scale, b.scale) || !same(a.left, b.left) || !same(a.top, b.top))
            return false;
    }
    // Boxes are compared in fractions of the paper: at 400 pixels wide, dx is 0.0025, so a shift
    // of 0.002 passes and one of 0.003 does not. An unknown size gives 0 and demands equal values.
    const double dx = paperPixels.width() > 0 ? 1.0 / paperPixels.width() : 0.0;
    const double dy = paperPixels.height() > 0 ? 1.0 / paperPixels.height() : 0.0;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const Caption &a = captions.at(i);
        const Caption &b = o.captions.at(i);
        if (a.content != b.content || !same(a.scale, b.scale) || !same(a.rotate, b.rotate) ||
            a.shadow != b.shadow || a.align != b.align || !near(a.box.x, b.box.x, dx) ||
            !near(a.box.y, b.box.y, dy) || !near(a.box.width, b.box.width, dx) ||
            !near(a.box.height, b.box.height, dy) ||
            !same(a.box.margins.left, b.box.margins.left) ||
            !same(a.box.margins.top, b.box.margins.top) ||
            !same(a.box.margins.right, b.box.margins.right) ||
            !same(a.box.margins.bottom, b.box.margins.bottom))
            return false;
    }
    return true;
}

bool TbDesignState::operator==(const TbDesignState &o) const
{
    return changeTo(o) == NoChange;
}

TbDesignState::Change TbDesignState::changeTo(const TbDesignState &o, int *caption) const
{
    int index = -1;
    // Captures index by reference, so the caller gets its value at the moment of returning; it is
    // still -1 for changes of paper, style or pages.
    const auto result = [&index, caption](Change change) {
        if (caption)
            *caption = index;
        return change;
    };

    if (captions.size() != o.captions.size()) {
        // The caption that came or went: the first one that differs, else the last.
        const qsizetype common = std::min(captions.size(), o.captions.size());
        // Going from A, B to A, X, B, the first difference is at 1. Going from A, B, C to A, B,
        // the common part is equal and the index stays 2, the caption that went. The index counts
        // in the longer list.
        index = int(common);
        for (qsizetype i = 0; i < common; ++i) {
            if (captions.at(i).content != o.captions.at(i).content ||
                !identicalBoxes(captions.at(i).box, o.captions.at(i).box)) {
                index = int(i);
                break;
            }
        }
        if (o.captions.size() > captions.size())
            return result(CaptionAdded);
        index = std::min(index, int(captions.size()) - 1);
        return result(CaptionDeleted);
    }
    if (paperSize != o.paperSize)
        return result(PaperSize);
    if (frameStyle != o.frameStyle)
        return result(Style);

    if (pages.size() != o.pages.size())
        return result(Photo);
    Change pageChange = NoChange;
    // Stops at the first page that differs: if page 0 moved and page 1 has another photo, the
    // result is PhotoMove.
    for (qsizetype i = 0; i < pages.size() && pageChange == NoChange; ++i) {
        const Page &a = pages.at(i);
        const Page &b = o.pages.at(i);
        if (a.framePath != b.framePath)
            pageChange = Template;
        else if (a.imagePath != b.imagePath)
            pageChange = Photo;
        else if (a.rotate != b.rotate)
            pageChange = PhotoTurn;
        else if (!identical(a.scale, b.scale))
            pageChange = PhotoZoom;
        else if (!identical(a.left, b.left) || !identical(a.top, b.top))
            pageChange = PhotoMove;
    }
    if (pageChange != NoChange)
        return result(pageChange);

    for (qsizetype i = 0; i < captions.size(); ++i) {
        const Caption &a = captions.at(i);
        const Caption &b = o.captions.at(i);
        index = int(i);
        if (a.content != b.content)
            return result(CaptionText);
        if (a.shadow != b.shadow)
            return result(CaptionShadow);
        if (a.align != b.align)
            return result(CaptionAlign);
        if (!identical(a.rotate, b.rotate) || !identical(a.scale, b.scale))
            return result(CaptionTurn);
        // Size is tested before position because dragging a left or top edge can change both, and
        // that is a resize. Changed margins alone end up as CaptionMove below.
        if (!identical(a.box.width, b.box.width) || !identical(a.box.height, b.box.height))
            return result(CaptionResize);
        if (!identicalBoxes(a.box, b.box))
            return result(CaptionMove);
    }
    // The loop left the last caption's index here, but no caption is concerned.
    index = -1;
    return result(NoChange);
}

bool TbDesignState::applyTo(RdTambleDoc *doc) const
{
    if (!doc)
        return false;
    bool rebuilt = false;
    doc->paperSize = paperSize;
    doc->frameStyle = frameStyle;
    if (!doc->paper) {
        doc->resetPaper(ProjectProps{paperSize, frameStyle});
        rebuilt = true;
    }
    TamblePaper *paper = doc->paper;

    QList<RdPageItm *> pageItems = paper->pageItems;
    // pageItems is a copy of the paper's list, so a changed set of records reaches the paper only
    // through setPageItems. Growing the list fills it with null pointers, which the loop below
    // replaces with new records.
    if (pageItems.size() != pages.size() || pageItems.contains(nullptr)) {
        // Records that drop out stay with the paper, which owns them.
        pageItems.resize(pages.size());
        for (RdPageItm *&item : pageItems) {
            if (!item)
                item = new RdPageItm(paper);
        }
        paper->setPageItems(pageItems);
        rebuilt = true;
    }
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const Page &p = pages.at(i);
        RdPageItm *item = pageItems.at(i);
        item->framePath = p.framePath;
        item->imagePath = p.imagePath;
        item->rotate = p.rotate;
        item->scale = p.scale;
        item->imgLeftOff = p.left;
        item->imgTopOff = p.top;
    }

    // Nulls go first, since the loops below count records and the last one dereferences each of
    // them.
    paper->textItems.removeAll(nullptr);
    // Records are dropped from the end, whichever caption went. For A, B, C becoming A, C, the
    // third record is removed and the second takes over C's values, so a record does not stay with
    // its caption.
    while (paper->textItems.size() > captions.size()) {
        paper->removeTextItem(paper->textItems.last());
        rebuilt = true;
    }
    while (paper->textItems.size() < captions.size()) {
        paper->addTextItem(new RdTextItm(paper));
        rebuilt = true;
    }
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const Caption &c = captions.at(i);
        RdTextItm *item = paper->textItems.at(i);
        item->posInPrintPaper = c.box;
        item->content = c.content;
        item->scale = c.scale;
        item->rotate = c.rotate;
        item->enableShadow = c.shadow;
        item->alignType = c.align;
    }
    return rebuilt;
}

QString TbDesignState::captionContent(int index) const
{
    // An index out of range, such as the -1 that changeTo gives for no caption, yields an empty
    // string.
    return index >= 0 && index < captions.size() ? captions.at(index).content : QString();
}
