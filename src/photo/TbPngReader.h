#pragma once

class QByteArray;
class QImage;

// A quick reader for the plainest PNG files, which the frame templates are: 8 bits a
// channel, RGB or RGBA, not interlaced, and nothing said about colour (no profile, gamma or
// chromaticities: the pixels are taken as they are, as Qt's reader takes them). The data is
// inflated in one go by libdeflate, many times faster than zlib on such flat pictures, into
// the picture's own memory, and unfiltered there a row at a time into premultiplied ARGB.
// Any other file, and any file it finds damaged, it leaves to Qt's reader by answering with
// a null picture, so that every file is judged as Qt's reader judges it.
class TbPngReader
{
public:
    // The picture in the file's bytes as 32-bit premultiplied ARGB (opaque pixels for RGB),
    // with the pHYs resolution when the file gives one in metres; null when not taken.
    static QImage read(const QByteArray &file);
};
