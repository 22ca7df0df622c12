#pragma once

#include "FrameTheme.h"

// A starry night: deep sky with stars and twinkles, a crescent moon, hills at the foot of
// the page and a warm glow round the windows.
class NightTheme : public FrameTheme
{
public:
    void paintBackground(QPainter &p, FrameCanvas &canvas) override;
    void paintForeground(QPainter &p, FrameCanvas &canvas) override;
};
