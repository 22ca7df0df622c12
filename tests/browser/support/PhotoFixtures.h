#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// Pictures for the browser's tests, benchmark and screenshots, made in code: flat
// test cards, photo-like pictures with real detail, and JPEG files carrying an EXIF
// thumbnail the way cameras write them.
class PhotoFixtures
{
public:
    static QImage filled(const QSize &size, const QColor &colour);
    // Smooth shapes, edges and sensor-like noise, different for every seed: JPEG files of
    // it are as large and as slow to decode as camera photos.
    static QImage photoLike(const QSize &size, quint32 seed);
    static QByteArray encode(const QImage &image, const char *format, int quality = -1);
    // The JPEG stream with an APP1 EXIF block right after SOI: IFD0 (make, model,
    // orientation), the EXIF directory and IFD1 holding the thumbnail as a JPEG (a null
    // thumbnail leaves IFD1 out).
    static QByteArray withExifThumbnail(const QByteArray &jpeg, const QImage &thumbnail,
                                        bool bigEndian = false, int orientation = 1);
    // How a camera holding itself as EXIF orientation 1 to 8 says stores a scene that looks
    // like `upright`: written out from the tag's definition (which side of the scene the
    // stored first row and first column show), pixel by pixel.
    static QImage storedAs(const QImage &upright, int orientation);
    // A scene whose four quarters have clearly different colours, so that any turn or
    // mirror shows.
    static QImage quarters(const QSize &size);
    // The colours expected at the centres of the quarters of an upright `quarters` picture:
    // top left, top right, bottom left, bottom right.
    static QList<QColor> quarterColours();
    // A black PNG of any size, grey or RGB, written directly: a file of a hundred
    // megapixels takes milliseconds to make and (RGB) seconds to decode.
    static QByteArray blackPng(const QSize &size, bool colour = false);
    static bool write(const QString &path, const QByteArray &bytes);
};
