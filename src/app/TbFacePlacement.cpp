/*
 * Searches a newly placed photo for faces on a pool thread and moves the photo when the answer
 * comes, unless it is out of date. photoPlaced() notes what it asks about, a future watcher brings
 * the result back, and answered() uses it only if stillAsIs() agrees. Each placed photo and each
 * call of setOn() raises the serial number, which makes earlier answers stale.
 */
#include "TbFacePlacement.h"

#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "TamblePaper.h"
#include "TbCentPane.h"
#include "TbDesignHistory.h"
#include "TbFaceFinder.h"
#include "TbFaceSearch.h"
#include "TbFrameWindows.h"
#include "TbPaths.h"
#include "TBPhotoEditViewItem.h"

#include <QFutureWatcher>
#include <QtConcurrent>

namespace {

RdPageItm *firstPage(const RdTambleDoc *doc)
{
    const TamblePaper *paper = doc ? doc->paper : nullptr;
    return paper && !paper->pageItems.isEmpty() ? paper->pageItems.first() : nullptr;
}

} // namespace

TbFacePlacement::TbFacePlacement(RdTambleDoc *doc, TbDesignHistory *history, TbCentPane *pane,
                                 QObject *parent)
    : QObject(parent)
    , doc(doc)
    , history(history)
    , pane(pane)
{}

TbFacePlacement::~TbFacePlacement()
{
    // Each search has a watcher that stays a child of this object until its answer has been
    // handled, so no separate list is needed.
    const auto watchers = findChildren<QFutureWatcher<TbFaceSearch::Result> *>();
    for (auto *watcher : watchers)
        watcher->waitForFinished();
}

void TbFacePlacement::setOn(bool value)
{
    on = value;
    // An answer on its way is for a design placed the other way.
    ++serial;
}

void TbFacePlacement::prepare()
{
    // A call while switched off leaves the flag alone, so a later call after switching on still
    // does the work.
    if (!on || prepared)
        return;
    // Set before the work starts, so a second call during the unpacking does not start another.
    prepared = true;
    (void)QtConcurrent::run(&TbFaceFinder::prepare);
}

void TbFacePlacement::photoPlaced()
{
    // Whatever was asked before is too late now.
    ++serial;
    if (!on)
        return;
    RdPageItm *page = firstPage(doc);
    const TBPhotoEditViewItem *frame = page ? page->viewItem : nullptr;
    // Without a template window the photo stays where it is: nothing to fill.
    if (!frame || TbFrameWindows::largest(frame->templateImage).mask.isNull())
        return;
    const QString path = TbPaths::localPath(page->imagePath);
    const QSize shown = frame->turnedPhotoSize();
    if (path.isEmpty() || shown.isEmpty())
        return;

    // The closure below keeps its own copy of this, so later edits to the document cannot change
    // what the answer is checked against.
    const Asked asked{serial, history->lastStep(), TbDesignState::of(doc)};
    auto *watcher = new QFutureWatcher<TbFaceSearch::Result>(this);
    connect(watcher, &QFutureWatcher<TbFaceSearch::Result>::finished, this, [=] {
        // Counted down before answered(), so a slot on settled() finds searching() at 0 when this
        // was the last search.
        --running;
        const TbFaceSearch::Result result = watcher->result();
        // The watcher is the sender of the signal being handled, so it must not be deleted on the
        // spot.
        watcher->deleteLater();
        answered(asked, result.faces, result.error);
    });
    ++running;
    // Set after connecting, so that even a quick search is heard. Path, rotation and size go over
    // as copies.
    watcher->setFuture(QtConcurrent::run(&TbFaceSearch::run, path, page->rotate, shown));
}

bool TbFacePlacement::stillAsIs(const Asked &asked) const
{
    if (asked.serial != serial || !on || !history->canExtendLast(asked.step))
        return false;
    const RdPageItm *page = firstPage(doc);
    // A press on the photo may be the start of a drag that has not moved yet.
    if (!page || !page->viewItem || page->viewItem->dragging)
        return false;
    return TbDesignState::of(doc) == asked.design;
}

void TbFacePlacement::answered(const Asked &asked, const QList<QRectF> &faces, const QString &error)
{
    bool moved = false;
    if (stillAsIs(asked)) {
        // A stale search's error is dropped like its faces: the user is not told about a photo
        // already replaced.
        if (!error.isEmpty())
            emit note(error);
        else if (!faces.isEmpty() && pane->placePhotoByFaces(faces))
            moved = history->extendLast(asked.step);
    }
    // Sent for dropped answers, errors and photos without faces too, with false.
    emit settled(moved);
}
