/*
 * Stands stored pixels upright and maps rectangles the other way, from the upright picture back to
 * the stored pixels. upright() builds each form from mirrorings and quarter turns, and
 * storedRect() undoes the same steps on coordinates, so their two switches must change together. A
 * number outside 2 to 8 leaves the pixels as they are.
 */
#include "ExifOrientation.h"

#include "Jpeg.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QTransform>

#include <algorithm>

namespace {

QImage turned(const QImage &image, int degrees)
{
    // Quarter turns copy the pixels exactly; no resampling is involved.
    return image.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
}

} // namespace

int ExifOrientation::ofFile(const QString &path)
{
    const qmeta::Jpeg jpeg(path);
    return jpeg.orientation();
}

bool ExifOrientation::swapsSides(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

QSize ExifOrientation::uprightSize(const QSize &stored, int orientation)
{
    return swapsSides(orientation) ? stored.transposed() : stored;
}

QImage ExifOrientation::upright(QImage stored, int orientation)
{
    if (stored.isNull())
        return stored;
    switch (orientation) {
    case 2:
        return std::move(stored).mirrored(true, false);
    case 3:
        return std::move(stored).mirrored(true, true);
    case 4:
        return std::move(stored).mirrored(false, true);
    case 5:
        // Transposed: flipped top to bottom, then a quarter turn clockwise.
        return turned(std::move(stored).mirrored(false, true), 90);
    case 6:
        return turned(stored, 90);
    case 7:
        // Transverse: mirrored left to right, then a quarter turn clockwise.
        return turned(std::move(stored).mirrored(true, false), 90);
    case 8:
        return turned(stored, 270);
    default:
        return stored;
    }
}

QRect ExifOrientation::storedRect(const QRect &upright, const QSize &stored, int orientation)
{
    const int w = stored.width();
    const int h = stored.height();
    // The stored pixel shown at upright (x, y).
    const auto from = [&](int x, int y) {
        switch (orientation) {
        case 2:
            return QPoint(w - 1 - x, y);
        case 3:
            return QPoint(w - 1 - x, h - 1 - y);
        case 4:
            return QPoint(x, h - 1 - y);
        case 5:
            return QPoint(y, x);
        case 6:
            return QPoint(y, h - 1 - x);
        case 7:
            return QPoint(w - 1 - y, h - 1 - x);
        case 8:
            return QPoint(w - 1 - y, x);
        default:
            return QPoint(x, y);
        }
    };
    // Sorting the corners below would make something of nothing: a null rectangle has right() and
    // bottom() at -1, and unturned it would come out as 2 x 2 pixels.
    if (upright.isEmpty())
        return QRect();
    // Opposite corners stay opposite, but a turn can change which is left or top, hence the
    // sorting. For orientation 6 and 400 x 300 stored, (0, 0) and (99, 49) become (0, 299) and
    // (49, 200): x 0 to 49, y 200 to 299.
    const QPoint a = from(upright.left(), upright.top());
    const QPoint b = from(upright.right(), upright.bottom());
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}
