#pragma once

#include "TbPhotoKinds.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

// What a caller wants of a photo.
struct TbPhotoRequest
{
    // The upright size the picture will be shown at, at most. A JPEG is decoded at exactly
    // this size when it is smaller than the photo (the decoder shrinks by 1/2 to 1/8 on the
    // way, see TbPhotoReader::shrinkFor); other kinds come at their own size, or at a stored
    // thumbnail's, and the caller scales. An invalid size asks for every pixel.
    QSize target;
    // When set, gives the target from the photo's upright size once the header is read
    // (it replaces target).
    std::function<QSize(const QSize &upright)> targetFor;
    // A smaller picture stored in the file (a HEIF thumbnail) serves when it covers the
    // target.
    bool storedThumbnail = false;
    // When set, gives the share of the upright picture (fractions of its width and height)
    // that will be shown, once the header is read: a JPEG is then decoded only there. Unset
    // or empty: all of it.
    std::function<QRectF(const QSize &upright)> shareFor;

    QSize targetOf(const QSize &upright) const { return targetFor ? targetFor(upright) : target; }
};

// The outcome of reading a photo.
struct TbPhoto
{
    enum Outcome {
        Decoded,
        // No picture: no known kind, a broken file, nothing decodable.
        Unreadable,
        // More pixels than the program holds (see TbPhotoReader::fitsMemory).
        TooLarge,
    };
    Outcome outcome = Unreadable;
    TbPhotoKinds::Kind kind = TbPhotoKinds::None;
    // The picture as the file shows it: upright, in sRGB, 32 bits a pixel (RGB32,
    // ARGB32 or its premultiplied form); null unless Decoded.
    QImage image;
    // The whole picture's upright size, as its header tells it.
    QSize size;
    // The whole picture's upright size at the scale it was decoded at, and the part of that
    // the image holds (all of it unless a share was asked for).
    QSize decoded;
    QRect held;
    // Whether the colours were converted from an embedded profile.
    bool converted = false;
};

// Reads photos of every kind in TbPhotoKinds: the first bytes choose the decoder (Qt's
// plugins, or libheif for HEIC and AVIF), whatever the file's name. The picture comes out
// upright (a JPEG's EXIF orientation, the HEIF container's rotation and mirror; each applied
// once) and in sRGB (an embedded ICC profile converted once, here, so the thumbnail, the
// canvas, the print and the exports all see the same colours; a photo without a profile is
// sRGB). Safe to call from several threads at once.
class TbPhotoReader
{
public:
    // The file's kind and upright size from its header, without decoding the picture;
    // outcome Decoded means "can be decoded as far as the header tells".
    static TbPhoto probe(const QString &path);
    static TbPhoto read(const QString &path, const TbPhotoRequest &request = {});

    // Whether a picture of this size can be held at 32 bits a pixel within Qt's image
    // allocation limit.
    static bool fitsMemory(const QSize &size);
    // The size a decoder may shrink `full` to by 1/scale (1, 2, 4 or 8), the smallest that
    // still covers target; 1 without a target.
    static int shrinkFor(const QSize &full, const QSize &target);
};
