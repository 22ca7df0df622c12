#pragma once

#include <QImage>

class QString;

// Decoded pictures shared between the canvas and the print composition. A photo is
// decoded once into 32-bit premultiplied ARGB (converted in place, never copied) and
// every later load of the same unchanged file returns the same, implicitly shared,
// pixels. The cache keeps a picture only while some item still holds it.
class TbImageCache
{
public:
    // The picture a design names by `stored` (see TbPaths::localPath) as 32-bit
    // premultiplied ARGB, upright and in sRGB as TbPhotoReader reads it; a null image when
    // the file is missing or cannot be decoded. The kind is taken from the file's contents.
    static QImage load(const QString &stored);

    // The decoding step alone, without the cache.
    static QImage decode(const QString &path);

    // Number of pictures held for other users (for tests).
    static int heldCount();
};
