#pragma once

#include "TbFaceFraming.h"

#include <QRect>

class QImage;

// Finds the windows of a frame template: the part the photo shows through. The photo is
// placed, zoomed and turned about them rather than about the paper, which templates with
// windows off the centre would make jump away from what the user framed.
class TbFrameWindows
{
public:
    // The bounding box, in template pixels, of every pixel that is not fully opaque; empty
    // for a null or wholly opaque template. Each picture is looked at once.
    static QRect bounds(const QImage &templateImage);

    // The largest window alone (a template may have several), as a mask a few hundred
    // pixels across: a mask pixel is inside only where every template pixel it spans is
    // mostly transparent. A null mask for a null or wholly opaque template.
    static TbFaceFraming::Window largest(const QImage &templateImage);
};
