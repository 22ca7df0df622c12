/*
 * Works out how far a dragged window must move; the caller owns the drag flag and last position,
 * which begin() sets and step() reads.
 */
#include "WindowDrag.h"

#include <QGuiApplication>
#include <QMouseEvent>

bool WindowDrag::compositorPlacesWindows()
{
    // A prefix test, since variants such as "wayland-egl" exist.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool WindowDrag::begin(const QMouseEvent *event, bool &dragging, int &lastX, int &lastY)
{
    if (event->button() != Qt::LeftButton || dragging)
        return false;
    // Screen coordinates stay valid while the window itself moves under the pointer.
    const QPoint global = event->globalPosition().toPoint();
    lastX = global.x();
    lastY = global.y();
    dragging = true;
    return true;
}

bool WindowDrag::step(const QMouseEvent *event, bool dragging, int &lastX, int &lastY,
                      QPoint &delta)
{
    if (!dragging)
        return false;
    const QPoint global = event->globalPosition().toPoint();
    const QPoint moved(global.x() - lastX, global.y() - lastY);
    // The last position is kept here, so small moves add up: two steps of 1 px give one delta of
    // 2.
    if (qAbs(moved.x()) < 2 && qAbs(moved.y()) < 2)
        return false;
    delta = moved;
    lastX = global.x();
    lastY = global.y();
    return true;
}
