// libFuzzer entry point for the metadata readers: every input is read the way the folder
// scan reads a photo, then with the IPTC and XMP readers and every indexed value. Besides
// the sanitizers' checks, no result may reach beyond the input, and nothing read from the EXIF
// block beyond the block.

#include "Exif.h"
#include "Iptc.h"
#include "Jpeg.h"
#include "TiffHeader.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {
constexpr qint64 MaxExifBlock = 64 * 1024;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qint64 length = qint64(size);

    qmeta::Jpeg jpeg(bytes);
    if (jpeg.exif) {
        // Everything the EXIF reader hands out lies inside its segment, which no length
        // field can make longer than 64 KiB.
        const qint64 end = jpeg.exif->tiff->end();
        if (end > length || end - jpeg.exif->tiff->base > MaxExifBlock)
            std::abort();
        if (jpeg.thumbnail().size() > end - jpeg.exif->tiff->base)
            std::abort();
        for (auto it = jpeg.exif->entries.cbegin(); it != jpeg.exif->entries.cend(); ++it) {
            if (it.value() < jpeg.exif->tiff->base || it.value() + 12 > end)
                std::abort();
            if (jpeg.exif->value(it.key()).size() > end - jpeg.exif->tiff->base)
                std::abort();
        }
    } else if (!jpeg.thumbnail().isEmpty()) {
        std::abort();
    }
    const int orientation = jpeg.orientation();
    if (orientation < 1 || orientation > 8)
        std::abort();

    jpeg.readIptc();
    if (jpeg.iptc) {
        for (auto it = jpeg.iptc->entries.cbegin(); it != jpeg.iptc->entries.cend(); ++it) {
            if (jpeg.iptc->dataset(it.value()).size() > length)
                std::abort();
        }
    }
    jpeg.readXmp();
    return 0;
}
