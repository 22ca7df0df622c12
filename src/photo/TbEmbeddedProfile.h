#pragma once

#include "TbPhotoKinds.h"

#include <QByteArray>

class QIODevice;

// Finds the ICC colour profile a picture file carries, without decoding the picture: a
// JPEG's APP2 "ICC_PROFILE" segments (a large profile is split over several, numbered),
// a PNG's iCCP chunk (compressed), a WebP's ICCP chunk and a TIFF's tag 34675. The file
// comes from outside: every length is checked against the file and the profile's size is
// capped, and whatever does not add up gives no profile.
class TbEmbeddedProfile
{
public:
    // The largest profile taken: far beyond any real one (big CMYK profiles are under 2 MB).
    static constexpr qint64 MaxProfileBytes = 8 * 1024 * 1024;

    // The profile bytes, empty when there are none or they cannot be had.
    static QByteArray of(QIODevice *file, TbPhotoKinds::Kind kind);
    static QByteArray ofFile(const QString &path, TbPhotoKinds::Kind kind);

private:
    static QByteArray fromJpeg(QIODevice *file);
    static QByteArray fromPng(QIODevice *file);
    static QByteArray fromWebP(QIODevice *file);
    static QByteArray fromTiff(QIODevice *file);
};
