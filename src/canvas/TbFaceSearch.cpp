/*
 * Decodes a small copy of the photo, turns it as the user did, finds faces there and scales their
 * rectangles up to the shown photo's pixels.
 */
#include "TbFaceSearch.h"

#include "TbFaceFinder.h"
#include "TbSmallPhoto.h"

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QTransform>

TbFaceSearch::Result TbFaceSearch::run(const QString &path, int turn, const QSize &shown)
{
    Result result;
    QImage copy = TbSmallPhoto::decode(path, CopySide);
    if (copy.isNull() || shown.isEmpty()) {
        result.error =
            QCoreApplication::translate("TbFaceSearch", "Faces could not be looked for: the "
                                                        "photo could not be read again.");
        return result;
    }
    if (turn % 360 != 0)
        copy = copy.transformed(QTransform().rotate(turn));
    const QList<QRectF> found = TbFaceFinder::find(copy, &result.error);
    // Measured after the turn, since 90 degrees swaps the sides. A copy 512 wide for a photo shown
    // 4096 wide gives 8, so x 100 becomes 800.
    const double sx = double(shown.width()) / copy.width();
    const double sy = double(shown.height()) / copy.height();
    for (const QRectF &f : found)
        result.faces.append(QRectF(f.x() * sx, f.y() * sy, f.width() * sx, f.height() * sy));
    return result;
}
