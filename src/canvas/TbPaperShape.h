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
