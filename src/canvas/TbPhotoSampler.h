#pragma once

#include <QVector>

class QImage;
class QRect;
class QSize;

// Produces any part of a photo as the frame shows it: scaled to its displayed size with
// the fast (nearest-pixel) transformation and turned clockwise in quarter turns. The
// pixels are exactly those of QImage::scaled(Qt::FastTransformation) followed by the
// turn, but only the asked-for part is made, so a zoomed-in or print-sized photo never
// needs a second full-size copy of the picture.
class TbPhotoSampler
{
public:
    // Size of the turned picture for a photo displayed at `displayed`.
    static QSize turnedSize(const QSize &displayed, int quarterTurns);

    // `photo` must be 32-bit premultiplied ARGB. `part` is in the coordinates of the turned
    // picture; the result has the size of `part` clipped to the picture.
    static QImage sample(const QImage &photo, const QSize &displayed, int quarterTurns,
                         const QRect &part);

    // For the displayed columns (or rows) first .. first + count - 1 of a side scaled from
    // `from` to `to` pixels, the photo column (or row) each shows, or -1 where the toolkit
    // leaves the pixel transparent.
    static QVector<int> axisMap(int from, int to, bool otherAxisShrinksTwice, bool horizontal,
                                int first, int count);
};
