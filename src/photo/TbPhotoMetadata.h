#pragma once

#include "File.h"

#include <memory>

class QString;

// The metadata readers for a photo of any kind: a JPEG's segments read in place, a HEIF
// file's EXIF and XMP items handed over by libheif. Other kinds have none the readers know.
class TbPhotoMetadata
{
public:
    // The file's metadata with its EXIF block read (IPTC and XMP on request, as for a
    // JPEG); never null, a plain qmeta::File when there is nothing to read.
    static std::unique_ptr<qmeta::File> of(const QString &path);
};
