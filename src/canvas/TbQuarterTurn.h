#pragma once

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

} // namespace TbQuarterTurn
