#pragma once

#include <QtGlobal>

namespace qmeta {

class ByteScanner;

// Looks for a marker in the byte stream of a JPEG file the way the metadata readers do: pair
// by pair (an FF and the byte after it, which is consumed whatever it is), without following
// segment lengths. The metadata segments all come before the picture data, so the search ends
// at the start of scan instead of reading through megabytes of picture for nothing.
class MarkerSearch
{
public:
    // Starts at the scanner's current position.
    explicit MarkerSearch(ByteScanner &in);

    // Reads on until the pair FF marker, leaving the scanner after it; false at the end of
    // the file or at the start of scan.
    bool find(int marker);
    // File position of the FF of the pair find() last stopped at.
    qint64 markerPos() const { return lastMarker; }

private:
    ByteScanner &in;
    qint64 lastMarker = -1;
    // End of the furthest segment whose start the search has passed. A thumbnail inside a
    // metadata segment (the EXIF one, above all) is a JPEG stream with a start of scan of its
    // own, which must not end the search for the segments that follow.
    qint64 insideUntil = 0;
};

} // namespace qmeta
