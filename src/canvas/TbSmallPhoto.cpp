#include "TbSmallPhoto.h"

#include "ExifOrientation.h"

#include <QImageReader>
#include <QString>

QImage TbSmallPhoto::decode(const QString &path, int longest)
{
    if (path.isEmpty() || longest <= 0)
        return {};
    const int orientation = ExifOrientation::ofFile(path);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // Turned below, by the same reading of the tag as the placed photo.
    reader.setAutoTransform(false);
    const QSize stored = reader.size();
    if (stored.isValid() && (stored.width() > longest || stored.height() > longest))
        reader.setScaledSize(stored.scaled(longest, longest, Qt::KeepAspectRatio));
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return {};
    return ExifOrientation::upright(std::move(image), orientation);
}
