#pragma once

#include "TbPhotoReader.h"

#include <QByteArray>

// Reads HEIC/HEIF and AVIF photos with libheif. libheif applies the container's rotation,
// mirror and crop (irot, imir, clap) while decoding; the EXIF orientation that such a file
// may also carry describes the same turn and is not applied again. Colours come from the
// colr property: an ICC profile, or coded primaries and curve (nclx), converted to sRGB.
class TbHeifDecoder
{
public:
    static TbPhoto probe(const QString &path);
    static TbPhoto read(const QString &path, const TbPhotoRequest &request);

    // The primary picture's metadata blocks: the EXIF block's TIFF data (from its "II" or
    // "MM" on) and the XMP packet; empty when the file has none or cannot be read.
    static QByteArray exifTiff(const QString &path);
    static QByteArray xmpPacket(const QString &path);
};
