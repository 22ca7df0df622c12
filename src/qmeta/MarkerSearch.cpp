#include "MarkerSearch.h"

#include "ByteScanner.h"

namespace qmeta {

namespace {

constexpr int StartOfScan = 0xDA;

// Markers followed by a 2-byte segment length: all from C0 on except the stand-alone ones
// (RST0 to RST7, SOI, EOI).
bool hasLength(int marker)
{
    return marker >= 0xC0 && marker <= 0xFE && !(marker >= 0xD0 && marker <= 0xD9);
}

} // namespace

MarkerSearch::MarkerSearch(ByteScanner &in)
    : in(in)
{}

bool MarkerSearch::find(int marker)
{
    for (;;) {
        if (!in.skipTo('\xFF'))
            return false;
        const qint64 at = in.pos();
        in.next();
        const int second = in.next();
        if (second < 0)
            return false;
        if (second == StartOfScan && at >= insideUntil)
            return false;
        if (hasLength(second)) {
            const QByteArray length = in.peek(2);
            if (length.size() == 2) {
                const int n = (uchar(length.at(0)) << 8) | uchar(length.at(1));
                if (n >= 2)
                    insideUntil = qMax(insideUntil, at + 2 + n);
            }
        }
        if (second == marker) {
            lastMarker = at;
            return true;
        }
    }
}

} // namespace qmeta
