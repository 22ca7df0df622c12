// libFuzzer entry point for a photo's colour profile, which comes from outside: the input is
// taken as the profile bytes themselves and converted with (a small RGB, grey and CMYK
// picture), and as a file of each kind that carries one, whose profile is looked for. No
// profile may come out larger than the cap or than the input, and a conversion either
// leaves the picture as it was or gives one of the same size.

#include "TbEmbeddedProfile.h"
#include "TbSrgbConversion.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <cstdlib>

namespace {

void convertWith(const QByteArray &icc)
{
    QImage rgb(7, 5, QImage::Format_RGB32);
    rgb.fill(0xFF336699u);
    TbSrgbConversion::toSrgb(rgb, icc);
    if (rgb.size() != QSize(7, 5))
        std::abort();
    QImage grey(3, 2, QImage::Format_Grayscale8);
    grey.fill(128);
    TbSrgbConversion::toSrgb(grey, icc);
    if (grey.size() != QSize(3, 2))
        std::abort();
    const uchar inks[4 * 6] = {0, 0, 0, 0, 255, 255, 255, 255, 10, 200, 30, 0};
    const QImage cmyk = TbSrgbConversion::cmykToSrgb(inks, 3, 2, 12, false, icc);
    if (!cmyk.isNull() && cmyk.size() != QSize(3, 2))
        std::abort();
}

void lookIn(const QByteArray &file, TbPhotoKinds::Kind kind, qint64 inputSize)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray icc = TbEmbeddedProfile::of(&buffer, kind);
    // A PNG's profile is compressed and may grow; no other may be larger than the file.
    if (icc.size() > TbEmbeddedProfile::MaxProfileBytes ||
        (kind != TbPhotoKinds::Png && icc.size() > inputSize))
        std::abort();
    if (!icc.isEmpty())
        convertWith(icc);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    convertWith(bytes);
    // The same bytes as the files the profile finder walks: a JPEG, a PNG, a WebP and a TIFF
    // whose segments, chunks and tags they make up.
    lookIn(bytes, TbPhotoKinds::Jpeg, qint64(size));
    lookIn(bytes, TbPhotoKinds::Png, qint64(size));
    lookIn(bytes, TbPhotoKinds::WebP, qint64(size));
    lookIn(bytes, TbPhotoKinds::Tiff, qint64(size));
    return 0;
}
