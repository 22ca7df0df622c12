/*
 * Keeps a sheet's photos and captions in two lists and frees them by two routes: page items go as
 * Qt children, captions by explicit delete. The getters hand out copies of the lists, but the
 * items in them still belong to the paper. The photo list starts with one item, while the caption
 * list starts empty.
 */
#include "TamblePaper.h"

#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"

TamblePaper::TamblePaper(RdTambleDoc *parent)
    : QObject(parent)
{
    pageItems.append(new RdPageItm(this));
}

TamblePaper::~TamblePaper()
{
    // Page items are Qt children (also those that dropped out of the list); captions have
    // no Qt parent and are deleted here.
    qDeleteAll(textItems);
    textItems.clear();
}

bool TamblePaper::getPageItems(QList<RdPageItm *> &out)
{
    out = pageItems;
    return true;
}

bool TamblePaper::setPageItems(const QList<RdPageItm *> &items)
{
    // Items missing from the new list are not deleted here; they stay children until the paper
    // goes.
    for (RdPageItm *item : items) {
        if (item && item->parent() != this)
            item->setParent(this);
    }
    pageItems = items;
    return true;
}

bool TamblePaper::addTextItem(RdTextItm *item)
{
    if (!item) {
        item = new RdTextItm(this);
        item->posInPrintPaper.x = 0.1;
        item->posInPrintPaper.y = 0.5;
        item->posInPrintPaper.width = 0.5;
        item->posInPrintPaper.height = 0.05;
    }
    textItems.append(item);
    return true;
}

bool TamblePaper::getTextItems(QList<RdTextItm *> &out)
{
    if (textItems.isEmpty())
        return false;
    out = textItems;
    return true;
}

bool TamblePaper::removeTextItem(RdTextItm *item)
{
    // A pointer that is not listed is left undeleted, and the result is still true.
    const qsizetype index = textItems.indexOf(item);
    if (index >= 0) {
        textItems.removeAt(index);
        delete item;
    }
    return true;
}
