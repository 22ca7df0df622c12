#pragma once

#include "FrameTheme.h"

// Up and away: a summer sky with clouds and glossy balloons of the window's own shape;
// the window itself is a balloon with a string, a knot and a reflection on the photo.
class BalloonTheme : public FrameTheme
{
public:
    void paintBackground(QPainter &p, FrameCanvas &canvas) override;
    void paintForeground(QPainter &p, FrameCanvas &canvas) override;
};
