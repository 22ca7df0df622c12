#pragma once

// What a print job imposes on the printer after its dialog: a page-size code of the
// printer (QPageSize::PageSizeId; 0 is A4), a custom paper size in inches (-1 when none
// applies) and the orientation. The print scene only passes it through.
struct PaperSpec
{
    int pageSize = 0;
    double width = -1.0;
    double height = -1.0;
    bool landscape = false;
};
