#pragma once

#include "FrameTheme.h"

// A party: warm gradient, confetti, a bunting garland and a blank ribbon for a name,
// windows framed by a white band with coloured edges.
class ConfettiTheme : public FrameTheme
{
public:
    void paintBackground(QPainter &p, FrameCanvas &canvas) override;
    void paintForeground(QPainter &p, FrameCanvas &canvas) override;
};
