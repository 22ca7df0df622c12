#pragma once

#include <QPointF>
#include <QRectF>

// Pictures turned by whole quarters, as the frame composes them.
namespace TbQuarterTurn {

// Pixel (x, y) of the picture turned by quarterTurns (0 to 3, clockwise) lies at (sx, sy)
// of the unturned picture of size w x h.
inline void unturn(int quarterTurns, int x, int y, int w, int h, int &sx, int &sy)
{
    switch (quarterTurns) {
    case 1:
        sx = y;
        sy = h - 1 - x;
        break;
    case 2:
        sx = w - 1 - x;
        sy = h - 1 - y;
        break;
    case 3:
        sx = w - 1 - y;
        sy = x;
        break;
    default:
        sx = x;
        sy = y;
        break;
    }
}

// The same for a share of the picture (fractions of its width and height): the share of
// the unturned picture that the share `turned` of the turned picture shows.
inline QRectF unturn(int quarterTurns, const QRectF &turned)
{
    const double u0 = turned.left();
    const double u1 = turned.right();
    const double v0 = turned.top();
    const double v1 = turned.bottom();
    switch (quarterTurns) {
    case 1:
        return QRectF(QPointF(v0, 1.0 - u1), QPointF(v1, 1.0 - u0));
    case 2:
        return QRectF(QPointF(1.0 - u1, 1.0 - v1), QPointF(1.0 - u0, 1.0 - v0));
    case 3:
        return QRectF(QPointF(1.0 - v1, u0), QPointF(1.0 - v0, u1));
    default:
        return turned;
    }
}

} // namespace TbQuarterTurn
