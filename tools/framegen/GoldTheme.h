#pragma once

#include "FrameTheme.h"

// A gala: deep colour with a fine lattice, a double gold border with corner ornaments,
// gold-rimmed windows and sparkles.
class GoldTheme : public FrameTheme
{
public:
    void paintBackground(QPainter &p, FrameCanvas &canvas) override;
    void paintForeground(QPainter &p, FrameCanvas &canvas) override;
};
