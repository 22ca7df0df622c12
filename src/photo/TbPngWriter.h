#pragma once

#include <QByteArray>

#include <memory>

class QImage;
class QSize;

// Writes an opaque page as an 8-bit RGB PNG quickly: every row with the same filter (the row
// above subtracted), a fast deflate level, and the rows deflated in bands on all cores, the
// bands joined into one zlib stream. The file carries the sRGB chunk (the page's pixels are
// sRGB) and the picture's resolution (pHYs). Big pages cost about a tenth of a writer that
// tries every filter on every row, for files larger by about two fifths.
//
// A page can be written as it is composed: its rows are added in bands from the top, and a
// band is deflated on another core while the next one is composed, so the page is never
// held whole.
class TbPngWriter
{
public:
    // The PNG of `image` (any format; alpha is dropped, as the page is opaque); empty when
    // the image is null or memory runs out.
    static QByteArray encode(const QImage &image);
    // The same with a chosen zlib level (1-9) and number of bands worked on at once; for the
    // benchmark that chose the defaults.
    static QByteArray encode(const QImage &image, int level, int threads);

    // A page of `size` pixels at the given resolution (pixels per metre; 0 leaves it out).
    // Level and threads as above; 0 takes the defaults.
    TbPngWriter(const QSize &size, int dotsPerMetreX, int dotsPerMetreY, int level = 0,
                int threads = 0);
    ~TbPngWriter();
    TbPngWriter(const TbPngWriter &) = delete;
    TbPngWriter &operator=(const TbPngWriter &) = delete;

    // The next rows of the page, as wide as the page; false when they do not fit the page
    // or an earlier band failed. The picture is only read, and may be reused once the
    // writer is done with it (the band is shared, not copied, until then).
    bool add(const QImage &rows);
    // The whole file once every row was added; empty when a band failed, memory ran out or
    // rows are missing.
    QByteArray finish();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
