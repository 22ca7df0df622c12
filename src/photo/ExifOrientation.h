#pragma once

#include <QImage>

class QRect;
class QSize;
class QString;

// How a camera or phone stored a picture, as the EXIF orientation tag of a JPEG photo says
// (1 to 8, the mirrored forms included), and standing the stored pixels upright. Phones
// store portrait photos sideways and leave the turn to whoever shows them.
class ExifOrientation
{
public:
    // The orientation of a picture file: from the EXIF block of a JPEG (recognised by its
    // contents, whatever its name), 1 for any other file and for a JPEG without the tag.
    static int ofFile(const QString &path);
    // Whether standing the picture upright swaps its width and height (5 to 8).
    static bool swapsSides(int orientation);
    static QSize uprightSize(const QSize &stored, int orientation);
    // The picture upright. Mirroring and the half turn (2 to 4) reuse the picture's own
    // pixels when nothing else holds them; the quarter turns need a second picture.
    static QImage upright(QImage stored, int orientation);
    // Where a part of the upright picture lies in the stored one of size `stored`: standing
    // that stored part upright gives exactly the upright part.
    static QRect storedRect(const QRect &upright, const QSize &stored, int orientation);
};
