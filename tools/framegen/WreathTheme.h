#pragma once

#include "FrameTheme.h"

// A garden: a soft sage page with faint leaves, and a wreath of leaves and flowers
// following the window's outline.
class WreathTheme : public FrameTheme
{
public:
    void paintBackground(QPainter &p, FrameCanvas &canvas) override;
    void paintForeground(QPainter &p, FrameCanvas &canvas) override;
};
