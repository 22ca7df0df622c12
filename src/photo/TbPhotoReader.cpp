#include "TbPhotoReader.h"

#include "ExifOrientation.h"
#include "Jpeg.h"
#include "TbCmykJpeg.h"
#include "TbEmbeddedProfile.h"
#include "TbHeifDecoder.h"
#include "TbPngReader.h"
#include "TbSrgbConversion.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>

#include <lcms2.h>

#include <algorithm>
#include <cmath>

namespace {

// The EXIF orientation (1 to 8) of a transformation Qt's plugins report (a TIFF's
// Orientation tag).
int orientationOf(QImageIOHandler::Transformations t)
{
    switch (int(t)) {
    case QImageIOHandler::TransformationMirror:
        return 2;
    case QImageIOHandler::TransformationRotate180:
        return 3;
    case QImageIOHandler::TransformationFlip:
        return 4;
    case QImageIOHandler::TransformationFlipAndRotate90:
        return 5;
    case QImageIOHandler::TransformationRotate90:
        return 6;
    case QImageIOHandler::TransformationMirrorAndRotate90:
        return 7;
    case QImageIOHandler::TransformationRotate270:
        return 8;
    default:
        return 1;
    }
}

// The pixels of a picture of `size` that a share of it (fractions of its sides) covers,
// every pixel it touches; all of them for an empty share.
QRect partOf(const QRectF &share, const QSize &size)
{
    const QRect all(QPoint(0, 0), size);
    if (!share.isValid() || share.isEmpty() || size.isEmpty() || !std::isfinite(share.left()) ||
        !std::isfinite(share.top()) || !std::isfinite(share.right()) ||
        !std::isfinite(share.bottom()))
        return all;
    const int left = int(std::floor(std::clamp(share.left(), 0.0, 1.0) * size.width()));
    const int top = int(std::floor(std::clamp(share.top(), 0.0, 1.0) * size.height()));
    const int right = int(std::ceil(std::clamp(share.right(), 0.0, 1.0) * size.width()));
    const int bottom = int(std::ceil(std::clamp(share.bottom(), 0.0, 1.0) * size.height()));
    const QRect part = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(all);
    return part.isEmpty() ? all : part;
}

// How the picture is stored: a JPEG's by its EXIF block as the metadata reader finds it
// (the thumbnails and the canvas read it the same way), other kinds by their plugin.
int storedOrientation(TbPhotoKinds::Kind kind, const QString &path, QImageReader &reader)
{
    if (kind == TbPhotoKinds::Jpeg)
        return qmeta::Jpeg(path).orientation();
    if (kind == TbPhotoKinds::Tiff)
        return orientationOf(reader.transformation());
    return 1;
}

bool is32Bit(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

bool TbPhotoReader::fitsMemory(const QSize &size)
{
    if (!size.isValid())
        return false;
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    return limit <= 0 || qint64(size.width()) * size.height() * 4 <= limit;
}

int TbPhotoReader::shrinkFor(const QSize &full, const QSize &target)
{
    if (!target.isValid() || target.isEmpty() || !full.isValid())
        return 1;
    for (int s = 8; s > 1; s /= 2) {
        // The decoder rounds a shrunk side up.
        if ((full.width() + s - 1) / s >= target.width() &&
            (full.height() + s - 1) / s >= target.height())
            return s;
    }
    return 1;
}

TbPhoto TbPhotoReader::probe(const QString &path)
{
    TbPhoto photo;
    photo.kind = TbPhotoKinds::ofFile(path);
    if (photo.kind == TbPhotoKinds::None)
        return photo;
    if (TbPhotoKinds::readerOf(photo.kind) == TbPhotoKinds::LibHeif) {
        TbPhoto heif = TbHeifDecoder::probe(path);
        heif.kind = photo.kind;
        return heif;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return photo;
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return photo;
    const QSize stored = reader.size();
    photo.size = ExifOrientation::uprightSize(stored, storedOrientation(photo.kind, path, reader));
    if (stored.isValid() && stored.isEmpty())
        return photo;
    photo.outcome = !stored.isValid() || fitsMemory(stored) ? TbPhoto::Decoded : TbPhoto::TooLarge;
    return photo;
}

TbPhoto TbPhotoReader::read(const QString &path, const TbPhotoRequest &request)
{
    TbPhoto photo;
    photo.kind = TbPhotoKinds::ofFile(path);
    if (photo.kind == TbPhotoKinds::None)
        return photo;
    if (TbPhotoKinds::readerOf(photo.kind) == TbPhotoKinds::LibHeif) {
        TbPhoto heif = TbHeifDecoder::read(path, request);
        heif.kind = photo.kind;
        return heif;
    }

    const QByteArray icc = TbEmbeddedProfile::ofFile(path, photo.kind);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // Turned below, by the same reading of the orientation everywhere.
    reader.setAutoTransform(false);
    const QSize stored = reader.size();
    const int orientation = storedOrientation(photo.kind, path, reader);
    photo.size = ExifOrientation::uprightSize(stored, orientation);
    const QSize target = ExifOrientation::uprightSize(request.targetOf(photo.size), orientation);
    const int shrink = shrinkFor(stored, target);
    // A JPEG shrinks while decoding (DCT scaling): a 12-megapixel photo wanted as a
    // thumbnail is never held whole, and one too large to hold whole still has a
    // thumbnail. Other decoders would decode whole anyway.
    const bool shrinks = photo.kind == TbPhotoKinds::Jpeg && target.isValid() && stored.isValid() &&
                         target.width() < stored.width() && target.height() < stored.height();
    if (stored.isValid() && !fitsMemory(shrinks ? target : stored)) {
        photo.outcome = TbPhoto::TooLarge;
        return photo;
    }

    QImage image;
    if (photo.kind == TbPhotoKinds::Jpeg &&
        TbSrgbConversion::colourSpaceOf(icc) == cmsSigCmykData) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            image = TbCmykJpeg::read(file.readAll(), icc, shrink);
        photo.converted = !image.isNull();
    }
    // A plain PNG (a frame template) is read by our own quick reader; what it does not take
    // is left to the plugin, which then judges the file.
    if (photo.kind == TbPhotoKinds::Png && icc.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            image = TbPngReader::read(file.readAll());
    }
    // The upright picture at the scale it is decoded at.
    const QSize decoded = shrinks ? ExifOrientation::uprightSize(target, orientation) : photo.size;
    QRect held(QPoint(0, 0), decoded);
    if (image.isNull()) {
        if (shrinks)
            reader.setScaledSize(target);
        // A JPEG is decoded only where it will be shown: the decoder skips the rest.
        const QRect part = photo.kind == TbPhotoKinds::Jpeg && request.shareFor && stored.isValid()
                               ? partOf(request.shareFor(photo.size), decoded)
                               : held;
        const bool clipped = part != held && !part.isEmpty();
        if (clipped) {
            const QRect clip = ExifOrientation::storedRect(
                part, ExifOrientation::uprightSize(decoded, orientation), orientation);
            if (shrinks)
                reader.setScaledClipRect(clip);
            else
                reader.setClipRect(clip);
            held = part;
        }
        if (!reader.read(&image) || image.isNull())
            return photo;
        if (clipped && image.size() != ExifOrientation::uprightSize(held.size(), orientation))
            return photo;
        photo.converted = TbSrgbConversion::toSrgb(image, icc) == TbSrgbConversion::Converted;
    }
    if (!is32Bit(image.format()))
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                : QImage::Format_RGB32);
    if (!is32Bit(image.format()))
        return photo;
    // The reader tags a picture with the colour space its file names; once converted, the
    // pixels are sRGB.
    if (photo.converted)
        image.setColorSpace(QColorSpace(QColorSpace::SRgb));
    photo.image = ExifOrientation::upright(std::move(image), orientation);
    photo.decoded = held == QRect(QPoint(0, 0), decoded) ? photo.image.size() : decoded;
    photo.held = held == QRect(QPoint(0, 0), decoded) ? photo.image.rect() : held;
    photo.outcome = TbPhoto::Decoded;
    return photo;
}
