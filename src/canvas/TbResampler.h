#pragma once

#include <QVector>

class QImage;
class QPoint;
class QRect;
class QSize;

// Scales a picture for the page with the smooth filter a print needs, and turns it
// clockwise in quarter turns. Along each axis on its own, a picture that shrinks has each
// new pixel averaged over the area of the old pixels it covers, and one that grows has each
// new pixel blended linearly from the two old pixels nearest to its centre. Any part of the
// result can be made alone, and its pixels are exactly those of the same part of the whole
// result, so a page may be composed in bands and a canvas may keep only what it shows.
class TbResampler
{
public:
    // One axis: for each new pixel, the old pixels it is made of and their weights, which
    // add up to WeightOne.
    struct Axis
    {
        QVector<int> first;
        QVector<int> count;
        QVector<int> offset;
        QVector<qint32> weights;
        int maxCount = 0;
    };

    static constexpr int WeightBits = 14;
    static constexpr int WeightOne = 1 << WeightBits;

    // The filter of new pixels first .. first + count - 1 of an axis scaled from `from` to
    // `to` pixels; empty when the arguments make no sense.
    static Axis axis(int from, int to, int first, int count);

    // `picture` must be 32-bit premultiplied ARGB or 32-bit RGB. `scaled` is the size of the whole
    // scaled, unturned picture; `part` is in the coordinates of the turned picture. The result
    // has the size of `part` clipped to the turned picture, in the picture's format; a null
    // image when nothing is left or memory runs out.
    static QImage sample(const QImage &picture, const QSize &scaled, int quarterTurns,
                         const QRect &part);
    // The same for a picture that is only a part of a larger one of `source` pixels, lying
    // at `heldAt` in it (a photo decoded only where a page shows it): the result is that of
    // the larger picture. Null when it needs pixels outside the part.
    static QImage sample(const QImage &picture, const QSize &source, const QPoint &heldAt,
                         const QSize &scaled, int quarterTurns, const QRect &part);
};
