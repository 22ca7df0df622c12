#pragma once

// Margins of a caption box; carried through files unchanged.
struct PaperMargins
{
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// Where a caption's box lies on the paper: x and width are fractions of the paper's
// width, y and height fractions of its height, from the paper's top-left corner.
struct PaperPos
{
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    PaperMargins margins;
};
