/*
 * Picks the metadata reader by the file's content, not its name; an unreadable or unknown file is
 * None, which readerOf() counts as Qt's, so it gets the plain File.
 */
#include "TbPhotoMetadata.h"

#include "Blocks.h"
#include "Jpeg.h"
#include "TbHeifDecoder.h"
#include "TbPhotoKinds.h"

std::unique_ptr<qmeta::File> TbPhotoMetadata::of(const QString &path)
{
    const TbPhotoKinds::Kind kind = TbPhotoKinds::ofFile(path);
    if (kind == TbPhotoKinds::Jpeg)
        return std::make_unique<qmeta::Jpeg>(path);
    if (TbPhotoKinds::readerOf(kind) == TbPhotoKinds::LibHeif)
        return std::make_unique<qmeta::Blocks>(TbHeifDecoder::exifTiff(path),
                                               TbHeifDecoder::xmpPacket(path));
    return std::make_unique<qmeta::File>();
}
