#pragma once

#include <QByteArray>
#include <QImage>

// Turns a photo's colours into sRGB, the colours the screen, the print and the exports take
// every picture to be in, with Little CMS: matrix-shaper profiles (Adobe RGB, Display P3,
// ProPhoto), LUT-based ones, grey and CMYK. A profile is outside input: one Little CMS
// cannot read, or one that does not describe the picture's colours (an RGB profile on a
// grey picture), is ignored and the picture taken as sRGB, as is one that already is sRGB.
// Transforms are kept for the last few profiles, so a folder of photos from one camera
// builds one. Safe to use from several threads at once.
class TbSrgbConversion
{
public:
    enum Outcome {
        // The profile was sRGB (or equal to it), nothing to do.
        AlreadySrgb,
        Converted,
        // No usable profile: the picture is left as it is, taken as sRGB.
        Ignored,
    };

    // Converts image in place. 32-bit images (RGB32, ARGB32, premultiplied ARGB32) and
    // 8-bit grey are converted as they are; other formats are first made 32-bit.
    static Outcome toSrgb(QImage &image, const QByteArray &icc);
    // Converts 8-bit CMYK pixels (4 bytes each, rows of `stride` bytes, inverted as Adobe
    // writes them when `inverted`) into an RGB32 image of the same size; a null image when
    // the profile is no usable CMYK profile.
    static QImage cmykToSrgb(const uchar *cmyk, int width, int height, qsizetype stride,
                             bool inverted, const QByteArray &icc);

    // What the profile describes, as Little CMS reads it: 'RGB ', 'GRAY', 'CMYK', ... and
    // 0 when it cannot be read.
    static quint32 colourSpaceOf(const QByteArray &icc);
    // Whether the profile is sRGB itself, or close enough that converting changes nothing.
    static bool isSrgb(const QByteArray &icc);
    // An RGB profile for the given chromaticities (red, green, blue and white as x, y pairs)
    // and a curve named as video signals name it (ITU-T H.273: 8 linear, 1/6/14/15 the
    // BT.709 curve, any other the sRGB curve); empty when they make no profile.
    static QByteArray fromPrimaries(const double xy[8], int transfer);
    // A Display P3 profile (P3 primaries, D65 white, the sRGB curve), built by Little CMS.
    static QByteArray displayP3();
    // An sRGB profile, built by Little CMS.
    static QByteArray srgb();
};
