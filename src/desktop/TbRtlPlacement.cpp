/*
 * Keeps two rectangles for each tracked child, the one the pane asked for and the one last
 * applied, and tells the pane's moves from its own by comparing them. install filters the
 * container's events and tracks the children already there; later ones come in when they are
 * polished. Changes of the container lead to placeAll, and a move or resize of one child updates
 * its logical rectangle and places it again.
 */
#include "TbRtlPlacement.h"

#include <QChildEvent>
#include <QEvent>
#include <QLayout>
#include <QWidget>

TbRtlPlacement::TbRtlPlacement(QWidget *container, const QList<QWidget *> &keptChildren)
    : QObject(container)
    , container(container)
{
    for (QWidget *w : keptChildren)
        kept.insert(w);
}

TbRtlPlacement *TbRtlPlacement::install(QWidget *container, const QList<QWidget *> &kept)
{
    // The container is the parent, so it owns the filter and deletes it with itself.
    auto *placement = new TbRtlPlacement(container, kept);
    container->installEventFilter(placement);
    const QList<QWidget *> children =
        container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        placement->track(child);
    return placement;
}

QRect TbRtlPlacement::mirrored(const QRect &logical, int containerWidth)
{
    // In a container 400 wide, a child at x 10 and 100 wide goes to 400 - 10 - 100 = 290, which
    // leaves 10 on the right. Mirroring twice gives the first rectangle back.
    return QRect(containerWidth - logical.x() - logical.width(), logical.y(), logical.width(),
                 logical.height());
}

void TbRtlPlacement::track(QWidget *child)
{
    // A child already tracked must not be taken in again: its geometry may be mirrored by now and
    // would be stored as the logical one.
    if (placements.contains(child) || kept.contains(child) || child->isWindow())
        return;
    if (QLayout *layout = container->layout(); layout && layout->indexOf(child) >= 0)
        return;
    placements.insert(child, Placement{child->geometry(), child->geometry(), child});
    child->installEventFilter(this);
    place(child);
}

void TbRtlPlacement::forget(QObject *child)
{
    // Called for children being destroyed too: only the pointer value is used.
    placements.remove(child);
}

void TbRtlPlacement::place(QWidget *child)
{
    // The child must be tracked already, since operator[] would insert an empty placement for an
    // unknown one.
    Placement &p = placements[child];
    const QRect target = container->layoutDirection() == Qt::RightToLeft
                             ? mirrored(p.logical, container->width())
                             : p.logical;
    // Recorded before setGeometry, which can send Move and Resize straight back into eventFilter;
    // there the equal rectangle ends the round.
    p.applied = target;
    if (child->geometry() != target)
        child->setGeometry(target);
}

void TbRtlPlacement::placeAll()
{
    for (const Placement &p : std::as_const(placements))
        place(p.widget);
}

bool TbRtlPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == container) {
        switch (event->type()) {
        case QEvent::ChildPolished:
            // Widgets added later (the text editor) are polished once they are children
            // proper, after a window has become a plain child widget.
            if (auto *w = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
                track(w);
            break;
        case QEvent::ChildRemoved:
            forget(static_cast<QChildEvent *>(event)->child());
            break;
        case QEvent::Resize:
        case QEvent::LayoutDirectionChange:
            placeAll();
            break;
        default:
            break;
        }
        return false;
    }
    if (event->type() != QEvent::Move && event->type() != QEvent::Resize)
        return false;
    // A child taken out of the container may still carry this filter, but it has no entry any more
    // and is ignored.
    const auto found = placements.find(watched);
    if (found == placements.end())
        return false;
    QWidget *child = found->widget;
    const QRect now = child->geometry();
    if (now == found->applied)
        return false;
    // The pane moved or resized its child in its own left-to-right terms. A child that only
    // changed its size keeps the left offset it had.
    if (now.topLeft() == found->applied.topLeft())
        found->logical.setSize(now.size());
    else
        found->logical = now;
    // In a container 400 wide, a mirrored child at logical x 10 that grows from 100 to 120 keeps x
    // 10 and moves from 290 to 270.
    place(child);
    return false;
}
