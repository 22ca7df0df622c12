#include "FrameBar.h"

#include "ResourceDirs.h"
#include "Tamble.h"

#include <QGuiApplication>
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
    savedCursor = cursor();
    setCursor(Qt::SizeHorCursor);
}

void FrameBar::leaveEvent(QEvent *)
{
    setCursor(savedCursor);
}

void FrameBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || dragging || !mainWnd)
        return;
    // Wayland lets no client resize its own window; the compositor does it for us.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
        mainWnd->windowHandle()) {
        mainWnd->windowHandle()->startSystemResize(leftSide ? Qt::LeftEdge : Qt::RightEdge);
        return;
    }
    const QPoint global = event->globalPosition().toPoint();
    lastX = global.x();
    lastY = global.y();
    dragging = true;
}

void FrameBar::mouseReleaseEvent(QMouseEvent *)
{
    dragging = false;
}

void FrameBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging || !mainWnd)
        return;
    const QPoint global = event->globalPosition().toPoint();
    const int dx = global.x() - lastX;
    const int dy = global.y() - lastY;
    if (qAbs(dx) < 2 && qAbs(dy) < 2)
        return;
    QRect g = mainWnd->geometry();
    const int minWidth = mainWnd->minimumWidth();
    if (leftSide) {
        // Keep the right edge where it is, also when the minimum width stops the drag.
        g.setLeft(qMin(g.left() + dx, g.right() + 1 - minWidth));
    } else {
        g.setRight(qMax(g.right() + dx, g.left() - 1 + minWidth));
    }
    mainWnd->setGeometry(g);
    lastX = global.x();
    lastY = global.y();
}
