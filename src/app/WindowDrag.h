#pragma once

class QMouseEvent;
class QPoint;

// The drag scheme shared by the title bar and the edge bars: a left press starts a drag,
// and a movement counts once one axis has travelled two pixels, so slow movements add up.
class WindowDrag
{
public:
    // Wayland lets no client place or size its own window; the compositor does it.
    static bool compositorPlacesWindows();
    // True when the press started a drag.
    static bool begin(const QMouseEvent *event, bool &dragging, int &lastX, int &lastY);
    // True with the movement since the remembered position once it is large enough; the
    // current position is then remembered.
    static bool step(const QMouseEvent *event, bool dragging, int &lastX, int &lastY,
                     QPoint &delta);
};
