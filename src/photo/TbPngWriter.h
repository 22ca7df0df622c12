#pragma once

#include <QByteArray>

class QImage;

// Writes an opaque page as an 8-bit RGB PNG quickly: every row with the same filter (the row
// above subtracted), a fast deflate level, and the rows deflated in bands on all cores, the
// bands joined into one zlib stream. The file carries the sRGB chunk (the page's pixels are
// sRGB) and the picture's resolution (pHYs). Big pages cost about a third
// of a writer that tries every filter on every row at a middling level, for files a few
// per cent larger.
class TbPngWriter
{
public:
    // The PNG of `image` (any format; alpha is dropped, as the page is opaque); empty when
    // the image is null or memory runs out.
    static QByteArray encode(const QImage &image);
    // The same with a chosen zlib level (1-9) and number of bands worked on at once; for the
    // benchmark that chose the defaults.
    static QByteArray encode(const QImage &image, int level, int threads);
};
