#pragma once

#include <QRectF>

// The shape of the two papers, and the one width a caption's text is laid out at.
//
// A caption's font sizes are meant for a paper 800 units high. Its text is laid out once
// at those sizes, on a line as long as its box would be on such a paper, and the drawing
// is scaled to the paper shown. The line breaks then depend only on the stored caption
// and the paper-size code: the canvas at any window size, the print scene and a PDF break
// the lines alike. The box's stored width is a fraction of the paper width, so the line
// length takes the paper's nominal shape, not the shape of a rounded page rectangle.
namespace TbPaperShape {

inline constexpr double UnitPaperHeight = 800.0;

// The photo's place and zoom are measured against the paper, on a grid of 200 units per
// inch: at zoom 1 one photo pixel covers one grid unit. The program's first templates were
// drawn at 200 pixels per inch, one pixel per grid unit, so designs saved with them keep
// their photo's size and place however finely a template is drawn now, and a photo placed
// without a template takes the same share of the paper on the screen and on the page.
inline constexpr double GridUnitsPerInch = 200.0;

// Width of a paper-size code's paper in grid units: A4 (8.27 in) 1654, the 28 balloon's
// sheet (12.958 in) 2592. A code without a nominal paper prints on A4 and has its grid.
inline double gridWidth(int paperSize)
{
    return paperSize == 1 ? 2592.0 : 1654.0;
}

// Width over height of the paper of a paper-size code (0 A4, 1 A3+); 0 for other codes.
inline double ratio(int paperSize)
{
    if (paperSize == 0)
        return 8.27 / 11.69;
    if (paperSize == 1)
        return 1296.0 / 1575.0;
    return 0.0;
}

// The line length, in units of a paper 800 high, of a caption box `widthFraction` of the
// paper wide. A code without a nominal paper takes the shape of `paper`, the rectangle the
// paper is shown in.
inline double captionLineLength(double widthFraction, int paperSize, const QRectF &paper)
{
    double shape = ratio(paperSize);
    if (!(shape > 0.0) && paper.height() > 0.0)
        shape = paper.width() / paper.height();
    return widthFraction * UnitPaperHeight * shape;
}

} // namespace TbPaperShape
