#pragma once

#include "FoundPicture.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QFileInfo;

// Makes the thumbnail of one picture file, off the GUI thread and without writing any
// file: a JPEG photo's EXIF thumbnail is decoded from memory; any other picture (and a
// photo without one) is read through TbPhotoReader, at reduced size where the decoder can
// do that and from the file's own thumbnail where a HEIF file has one.
class ThumbnailMaker
{
public:
    static FoundPicture make(const QFileInfo &file, int thumbWidth, int thumbHeight);

    // The caption of a path: what follows its last backslash or slash.
    static QString nameOf(const QString &path);
    // Whether the name asks for the EXIF thumbnail: "jpg" or "JPG" after its first
    // character, so a.jpg and A.JPG do while a.Jpg and a.jpeg do not.
    static bool isJpegName(const QString &name);
    // The EXIF thumbnail, stood upright by the photo's EXIF orientation (the thumbnail is
    // stored as shot, like the photo), scaled into the thumbnail box and turned into sRGB
    // by the photo's ICC profile; null when the bytes do not decode.
    static QImage fromExifThumbnail(const QByteArray &bytes, int thumbWidth, int thumbHeight,
                                    int orientation = 1, const QByteArray &icc = {});
    // The whole picture (or the smaller one the file stores for it), upright and in sRGB,
    // scaled so that its longer side fits the box's width.
    static QImage decodeFile(const QString &path, int thumbWidth, int thumbHeight);
    // The size a whole picture of the given size is scaled to.
    static QSize wholePictureSize(const QSize &picture, int thumbWidth, int thumbHeight);
};
