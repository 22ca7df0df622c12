// libFuzzer entry point for the metadata readers: every input is read the way the folder
// scan reads a photo, then with the IPTC and XMP readers and every indexed value. Besides
// the sanitizers' checks, no result may reach beyond the input.

#include "Exif.h"
#include "Iptc.h"
#include "Jpeg.h"
#include "TiffHeader.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qint64 length = qint64(size);

    qmeta::Jpeg jpeg(bytes);
    if (jpeg.thumbnail().size() > length)
        std::abort();
    if (jpeg.exif) {
        for (auto it = jpeg.exif->entries.cbegin(); it != jpeg.exif->entries.cend(); ++it) {
            if (it.value() < 0 || it.value() + 12 > length)
                std::abort();
            if (jpeg.exif->value(it.key()).size() > length)
                std::abort();
        }
    }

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
