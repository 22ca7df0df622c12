#pragma once

// The paper size and template style of a design, which travel together.
// paperSize: 0 A4 (18 balloon), 1 A3+ (28 balloon).
// frameStyle: 0 none chosen, 1 ball, 2 heart, 3 star.
struct ProjectProps
{
    int paperSize = 0;
    int frameStyle = 1;
};
