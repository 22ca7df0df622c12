// A caption's box under the mouse: the handle under the pointer decides what a drag does
// (resize by one of eight handles, turn by the round one, move from inside), the box
// follows in steps, and each step is reported to the main window.

#include "TextViewItem.h"

#include "TbDesignHost.h"
#include "TBPhotoEditScene.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>

#include <cmath>

namespace {
constexpr double HandleGrip = 2.5; // a handle is grabbed within this much around it
// Travel adds up over move events, so slow moves count too: 2, 2 and 1 pixels make the 5 that
// allow a step.
constexpr int MoveStep = 5;        // screen pixels of travel before a change applies
// Smallest width and height a handle may leave. A step that would go below it is refused, not cut
// short: a box 50 wide whose right edge is pulled in by 5 would be 45, so it stays at 50.
constexpr double MinBox = 48.0;
constexpr double RotateStep = 2.0;

// Values 0 to 7 of hit are indexes into handles, clockwise from the top left corner; these names
// continue the same range.
enum Hit { HitRotate = 8, HitInside = 9, HitNothing = 10 };
} // namespace

void TextViewItem::hoverEnterEvent(QGraphicsSceneHoverEvent *) {}

void TextViewItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    // The hit found before the press has to last for the whole drag, even when the pointer slips
    // off its handle.
    if (pressed || !isSelected())
        return;
    // Entry i belongs to handle i; opposite handles, four apart, share a shape.
    static const Qt::CursorShape shapes[8] = {
        Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
        Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    const QPointF p = event->pos();
    // Handles are tried before the inside because their grip reaches into the box; where two grips
    // overlap, the lower index wins.
    for (int i = 0; i < 8; ++i) {
        if (handles[i].adjusted(-HandleGrip, -HandleGrip, HandleGrip, HandleGrip).contains(p)) {
            hit = i;
            setCursor(shapes[i]);
            return;
        }
    }
    if (rotateHandle.adjusted(-HandleGrip, -HandleGrip, HandleGrip, HandleGrip).contains(p)) {
        hit = HitRotate;
        setCursor(rotateCursor);
    } else if (contentRect.contains(p)) {
        hit = HitInside;
        setCursor(Qt::OpenHandCursor);
    } else {
        hit = HitNothing;
        setCursor(Qt::ArrowCursor);
    }
}

void TextViewItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *) {}

void TextViewItem::reportBox()
{
    if (!mainWindow)
        return;
    // The item's position plus the rectangle's own offset: at position (100, 40) with contentRect
    // starting at (-5, 0), the reported box starts at (95, 40).
    const QRectF r(pos().x() + contentRect.x(), pos().y() + contentRect.y(), contentRect.width(),
                   contentRect.height());
    if (hit == HitRotate)
        mainWindow->storeTextGeometryAndAngle(r, angle);
    else if (hit >= 0 && hit <= HitInside)
        mainWindow->storeTextGeometry(r);
}

void TextViewItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        pressed = false;
        return;
    }
    if (auto *editScene = qobject_cast<TBPhotoEditScene *>(scene()))
        editScene->selectItems(nullptr, this);
    // Whatever the press and the moves after it do to the box is one change of the design.
    if (!pressed && mainWindow)
        mainWindow->editGesture(true);
    // Set even when nothing is hit, so that the release finds it and closes the gesture opened
    // above.
    pressed = true;
    if (hit == HitNothing)
        return;
    dragX = 0;
    dragY = 0;
    reportBox();
}

void TextViewItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    const bool held = pressed;
    pressed = false;
    // Reported before the gesture is closed, so that the final box still belongs to the same
    // change.
    if (hit != HitNothing)
        reportBox();
    if (held && mainWindow)
        mainWindow->editGesture(false);
}

void TextViewItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!pressed || !isSelected() || hit == HitNothing)
        return;
    // Screen positions are used because the item itself moves and turns during the drag, which
    // would shift positions measured in it.
    const QPoint travel = event->screenPos() - event->lastScreenPos();
    dragX += travel.x();
    dragY += travel.y();
    const int e = dragX;
    const int g = dragY;
    const bool either = std::abs(e) >= MoveStep || std::abs(g) >= MoveStep;
    const bool alongX = std::abs(e) >= MoveStep;
    const bool alongY = std::abs(g) >= MoveStep;
    // The sign tells which diagonal the drag follows: positive suits corners 0 and 4, negative 2
    // and 6. A drag along one axis gives 0 and resizes no corner. The product is taken in 64 bits
    // so that it cannot overflow.
    const qint64 product = qint64(e) * g;

    double x = contentRect.x();
    double y = contentRect.y();
    double w = contentRect.width();
    double h = contentRect.height();
    bool step = false;
    switch (hit) {
    case 0:
        // The opposite corner stays put: a box at (0, 0) of 200 by 100 dragged by (-6, -3) becomes
        // (-6, -3) of 206 by 103, and the text moves along with the origin.
        if (either && product > 0 && w - e >= MinBox && h - g >= MinBox) {
            x += e;
            y += g;
            w -= e;
            h -= g;
            textItem->moveBy(e, g);
            step = true;
        }
        break;
    case 1:
        if (alongY && h - g >= MinBox) {
            y += g;
            h -= g;
            textItem->moveBy(0, g);
            step = true;
        }
        break;
    case 2:
        if (either && product < 0 && w + e >= MinBox && h - g >= MinBox) {
            w += e;
            y += g;
            h -= g;
            textItem->moveBy(0, g);
            step = true;
        }
        break;
    case 3:
        // The origin stays, so the text needs no move here, nor in the other cases that leave x
        // and y alone.
        if (alongX && w + e >= MinBox) {
            w += e;
            step = true;
        }
        break;
    case 4:
        if (either && product > 0 && w + e >= MinBox && h + g >= MinBox) {
            w += e;
            h += g;
            step = true;
        }
        break;
    case 5:
        if (alongY && h + g >= MinBox) {
            h += g;
            step = true;
        }
        break;
    case 6:
        if (either && product < 0 && w - e >= MinBox && h + g >= MinBox) {
            x += e;
            w -= e;
            h += g;
            textItem->moveBy(e, 0);
            step = true;
        }
        break;
    case 7:
        if (alongX && w - e >= MinBox) {
            x += e;
            w -= e;
            textItem->moveBy(e, 0);
            step = true;
        }
        break;
    case HitRotate:
        if (either) {
            // u is the item's x axis as seen in the scene, and c the cross product of u and the
            // drag. Unturned, u is (1, 0) and c equals g, so dragging down adds to the angle. With
            // u at (0, 1), c is -e and dragging left adds.
            const QPointF u = mapToScene(QPointF(1, 0)) - mapToScene(QPointF(0, 0));
            const double c = g * u.x() - e * u.y();
            angle += c > 0 ? RotateStep : -RotateStep;
            rotateTo(angle);
            step = true;
        }
        break;
    case HitInside:
        if (either) {
            moveText(e, g);
            step = true;
        }
        break;
    default:
        break;
    }
    // The travel is kept when no step applies, so later moves add to it.
    if (!step)
        return;
    if (hit >= 0 && hit <= 7) {
        // The text follows the dragged box until the scene stores the box and sets the
        // line length from the stored width.
        if (w != contentRect.width())
            lineLength = 0.0;
        setRect(QRectF(x, y, w, h));
    }
    reportBox();
    dragX = 0;
    dragY = 0;
}
