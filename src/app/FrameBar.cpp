/*
 * Turns a left-button drag on the bar into a new width for the main window: the press either hands
 * the whole resize to the window system or begins a drag here, which mouse moves apply to the
 * window's geometry until the release.
 */
#include "FrameBar.h"

#include "ResourceDirs.h"
#include "Tamble.h"
#include "WindowDrag.h"

#include <QMouseEvent>
#include <QWindow>

FrameBar::FrameBar(bool leftSide, QWidget *parent, Tamble *mainWnd)
    : QLabel(parent)
    , mainWnd(mainWnd)
    , leftSide(leftSide)
{
    setStyleSheet(QStringLiteral("background-image:url(") + ResourceImageDir +
                  QStringLiteral("BarLayout.png)"));
}

void FrameBar::enterEvent(QEnterEvent *)
{
    // Read before the resize cursor replaces it, so that leaveEvent can put it back.
    savedCursor = cursor();
    setCursor(Qt::SizeHorCursor);
}

void FrameBar::leaveEvent(QEvent *)
{
    setCursor(savedCursor);
}

void FrameBar::mousePressEvent(QMouseEvent *event)
{
    if (!mainWnd || event->button() != Qt::LeftButton)
        return;
    if (WindowDrag::compositorPlacesWindows() && mainWnd->windowHandle()) {
        mainWnd->windowHandle()->startSystemResize(leftSide ? Qt::LeftEdge : Qt::RightEdge);
        return;
    }
    WindowDrag::begin(event, dragging, lastX, lastY);
}

void FrameBar::mouseReleaseEvent(QMouseEvent *)
{
    dragging = false;
}

void FrameBar::mouseMoveEvent(QMouseEvent *event)
{
    QPoint delta;
    if (!mainWnd || !WindowDrag::step(event, dragging, lastX, lastY, delta))
        return;
    QRect g = mainWnd->geometry();
    const int minWidth = mainWnd->minimumWidth();
    if (leftSide) {
        // Keep the right edge where it is, also when the minimum width stops the drag.
        g.setLeft(qMin(g.left() + delta.x(), g.right() + 1 - minWidth));
    } else {
        // QRect's right() is left + width - 1, hence the 1: with left at 100 and a minimum width
        // of 850, right stops at 949.
        g.setRight(qMax(g.right() + delta.x(), g.left() - 1 + minWidth));
    }
    mainWnd->setGeometry(g);
}
