#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a CMYK (or YCCK) JPEG as its inks, which Qt's reader turns into RGB with no
// profile, and converts them to sRGB through the file's CMYK profile. Print shops and
// layout programs write such files; cameras and phones never do.
class TbCmykJpeg
{
public:
    // The picture in sRGB, decoded at 1/shrink of its size (shrink 1, 2, 4 or 8); a null
    // image when the file is no four-component JPEG, cannot be decoded or the profile is
    // no usable CMYK profile.
    static QImage read(const QByteArray &file, const QByteArray &icc, int shrink = 1);
};
