#include "ThumbnailMaker.h"

#include "ExifOrientation.h"
#include "Jpeg.h"
#include "TbEmbeddedProfile.h"
#include "TbPhotoReader.h"
#include "TbSrgbConversion.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include <cmath>

namespace {

// The box a whole picture is scaled into: the longer side becomes the box's width.
QSize wholePictureBox(const QSize &picture, int thumbWidth, int thumbHeight)
{
    const int w = picture.width();
    const int h = picture.height();
    if (w <= 0 || h <= 0)
        return {};
    return h > w ? QSize(int(double(thumbWidth) / h * w), thumbHeight)
                 : QSize(thumbWidth, int(double(thumbHeight) / w * h));
}

} // namespace

QString ThumbnailMaker::nameOf(const QString &path)
{
    qsizetype sep = path.lastIndexOf(QLatin1Char('\\'));
    if (sep < 0)
        sep = path.lastIndexOf(QLatin1Char('/'));
    QString name = sep > 0 && sep + 1 < path.size() ? path.mid(sep + 1) : path;
    if (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    return name;
}

bool ThumbnailMaker::isJpegName(const QString &name)
{
    return name.lastIndexOf(QLatin1String("jpg")) > 0 || name.lastIndexOf(QLatin1String("JPG")) > 0;
}

QSize ThumbnailMaker::wholePictureSize(const QSize &picture, int thumbWidth, int thumbHeight)
{
    const QSize box = wholePictureBox(picture, thumbWidth, thumbHeight);
    if (box.isEmpty())
        return {};
    return picture.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage ThumbnailMaker::fromExifThumbnail(const QByteArray &bytes, int thumbWidth, int thumbHeight,
                                         int orientation, const QByteArray &icc)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    const QSize box(thumbWidth, thumbHeight);
    // A real EXIF thumbnail is 160 x 120; one far larger than the box is shrunk while
    // decoding rather than held whole. The decoder works on the picture as stored.
    const QSize stored = reader.size();
    const QSize upright = ExifOrientation::uprightSize(stored, orientation);
    if (upright.isValid() &&
        (upright.width() > 2 * thumbWidth || upright.height() > 2 * thumbHeight)) {
        const QSize target =
            ExifOrientation::uprightSize(upright.scaled(box, Qt::KeepAspectRatio), orientation);
        if (reader.format() == "jpeg" && target.width() < stored.width() &&
            target.height() < stored.height())
            reader.setScaledSize(target);
    }
    QImage image = ExifOrientation::upright(reader.read(), orientation);
    if (!image.isNull() && image.size() != image.size().scaled(box, Qt::KeepAspectRatio))
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::FastTransformation);
    // The thumbnail has the photo's colours; only the photo says which (its profile).
    TbSrgbConversion::toSrgb(image, icc);
    return image;
}

QImage ThumbnailMaker::decodeFile(const QString &path, int thumbWidth, int thumbHeight)
{
    TbPhotoRequest request;
    request.storedThumbnail = true;
    request.targetFor = [thumbWidth, thumbHeight](const QSize &upright) {
        return wholePictureSize(upright, thumbWidth, thumbHeight);
    };
    const TbPhoto photo = TbPhotoReader::read(path, request);
    const QImage &image = photo.image;
    const QSize target = wholePictureSize(photo.size, thumbWidth, thumbHeight);
    if (image.isNull() || image.size() == target)
        return image;
    // A stored thumbnail has the photo's shape but for the rounding of its sides: it is
    // shown at the photo's shape.
    if (!target.isEmpty() && std::abs(double(image.width()) / image.height() -
                                      double(target.width()) / target.height()) <
                                 0.02 * target.width() / target.height())
        return image.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Decoded whole, a stored thumbnail, or the header told another size than the picture
    // has.
    const QSize box = wholePictureBox(image.size(), thumbWidth, thumbHeight);
    if (box.isEmpty())
        return {};
    return image.scaled(box, Qt::KeepAspectRatio, Qt::FastTransformation);
}

FoundPicture ThumbnailMaker::make(const QFileInfo &file, int thumbWidth, int thumbHeight)
{
    FoundPicture found;
    found.path = file.absoluteFilePath();
    if (found.path.endsWith(QLatin1Char('/')))
        found.path.chop(1);
    found.name = nameOf(found.path);

    // Shown upright, as the photo is placed: by the orientation of the photo itself.
    if (isJpegName(found.name)) {
        QByteArray bytes;
        int orientation = 1;
        {
            const qmeta::Jpeg jpeg(found.path);
            bytes = jpeg.thumbnail();
            orientation = jpeg.orientation();
        }
        if (!bytes.isEmpty())
            found.image =
                fromExifThumbnail(bytes, thumbWidth, thumbHeight, orientation,
                                  TbEmbeddedProfile::ofFile(found.path, TbPhotoKinds::Jpeg));
    }
    // A photo without a usable EXIF thumbnail, and every other picture.
    if (found.image.isNull())
        found.image = decodeFile(found.path, thumbWidth, thumbHeight);
    return found;
}
