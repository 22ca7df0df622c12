#pragma once

#include <QImage>

// A colourful stand-in photo drawn in code (sunset sky, sun, hills, a lake), so that the
// contact sheet shows what a template does to a picture without shipping one.
class SamplePhoto
{
public:
    static QImage paint(const QSize &size);
};
