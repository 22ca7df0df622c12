#pragma once

#include "FrameTheme.h"

// Soft and sweet: pastel polka dots, a scalloped border and little motifs; the photo fades
// into a plain halo that a stitched seam surrounds.
class PastelTheme : public FrameTheme
{
public:
    void paintBackground(QPainter &p, FrameCanvas &canvas) override;
    void paintForeground(QPainter &p, FrameCanvas &canvas) override;
};
