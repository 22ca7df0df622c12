#include "ThumbnailMaker.h"

#include "ExifOrientation.h"
#include "Jpeg.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace {

// Reads an image; a JPEG is scaled to target by the decoder itself (DCT scaling) when
// that shrinks it: a 12-megapixel photo is then never held in memory and costs a fraction
// of a whole decode. Other decoders that accept a scaled size decode whole anyway.
QImage readShrunk(QImageReader &reader, const QSize &target)
{
    const QSize full = reader.size();
    if (target.isValid() && full.isValid() && reader.format() == "jpeg" &&
        target.width() < full.width() && target.height() < full.height())
        reader.setScaledSize(target);
    return reader.read();
}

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
                                         int orientation)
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
    QSize target;
    if (upright.isValid() &&
        (upright.width() > 2 * thumbWidth || upright.height() > 2 * thumbHeight))
        target =
            ExifOrientation::uprightSize(upright.scaled(box, Qt::KeepAspectRatio), orientation);
    QImage image = ExifOrientation::upright(readShrunk(reader, target), orientation);
    if (image.isNull() || image.size() == image.size().scaled(box, Qt::KeepAspectRatio))
        return image;
    return image.scaled(box, Qt::KeepAspectRatio, Qt::FastTransformation);
}

QImage ThumbnailMaker::decodeFile(const QString &path, int thumbWidth, int thumbHeight,
                                  int orientation)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    const QSize upright = ExifOrientation::uprightSize(reader.size(), orientation);
    const QSize target = wholePictureSize(upright, thumbWidth, thumbHeight);
    const QImage image = ExifOrientation::upright(
        readShrunk(reader, ExifOrientation::uprightSize(target, orientation)), orientation);
    if (image.isNull() || image.size() == target)
        return image;
    // Decoded whole, or the header told another size than the picture has.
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
    int orientation = 1;
    if (isJpegName(found.name)) {
        QByteArray bytes;
        {
            const qmeta::Jpeg jpeg(found.path);
            bytes = jpeg.thumbnail();
            orientation = jpeg.orientation();
        }
        if (!bytes.isEmpty())
            found.image = fromExifThumbnail(bytes, thumbWidth, thumbHeight, orientation);
    } else {
        orientation = ExifOrientation::ofFile(found.path);
    }
    // A photo without a usable EXIF thumbnail, and every other picture.
    if (found.image.isNull())
        found.image = decodeFile(found.path, thumbWidth, thumbHeight, orientation);
    return found;
}
