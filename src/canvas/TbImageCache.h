#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <functional>

class QString;

// Decoded pictures shared between the canvas and the print composition. A photo is
// decoded once into 32-bit premultiplied ARGB (converted in place, never copied) and
// every later load of the same unchanged file returns the same, implicitly shared,
// pixels. The cache keeps a picture only while some item still holds it. Any thread may
// load: a file asked for while another thread decodes it is waited for, not decoded twice.
class TbImageCache
{
public:
    // The picture a design names by `stored` (see TbPaths::localPath) as 32-bit
    // premultiplied ARGB, upright and in sRGB as TbPhotoReader reads it; a null image when
    // the file is missing or cannot be decoded. The kind is taken from the file's contents.
    static QImage load(const QString &stored);

    // Why a picture gave a null image.
    enum Failure {
        Loaded,
        // No file of that name.
        Missing,
        // A file a design may not read (outside the project and template folders, a link
        // out of them, a device).
        Refused,
        Empty,
        // Its header claims more pixels than the program decodes (`claimed` gets them).
        TooLarge,
        // Not a picture, or damaged.
        Unreadable,
    };
    static QImage load(const QString &stored, Failure *why, QSize *claimed = nullptr);

    // Where a picture decoded for a use lies in the whole picture: `decoded` is the whole
    // picture's upright size at the scale it was decoded at, `held` the part of that which
    // the image is.
    struct Part
    {
        QSize decoded;
        QRect held;
    };

    // The picture for a use that shows it at no more than `needed(whole)` pixels, where
    // `whole` is its full upright size: the picture already held when some item holds it,
    // else decoded only as finely as that needs (a JPEG shrunk by 1/2 to 1/8 while it is
    // decoded) and not kept. `whole` gets the full upright size, by which the design
    // measures the picture. With `share` (see TbPhotoRequest::shareFor) a JPEG is decoded
    // only where the use shows it; `part` says what was decoded.
    static QImage loadForSize(const QString &stored,
                              const std::function<QSize(const QSize &whole)> &needed, QSize *whole,
                              Failure *why = nullptr,
                              const std::function<QRectF(const QSize &whole)> &share = {},
                              Part *part = nullptr);

    // Whether the picture can be shown, found out as cheaply as its kind allows: a JPEG is
    // decoded at its smallest (one eighth), which reads every part of the file all the same;
    // a picture that cannot be decoded smaller is decoded whole and kept, as load() keeps
    // it, for the next use. What was decoded is returned; `why` and `claimed` as for load().
    static QImage probe(const QString &stored, Failure *why, QSize *claimed = nullptr);

    // For a user about to paint over `image`'s pixels: true when nobody but the caller and
    // the cache holds them, and the cache then forgets them, so that the caller's copy is
    // the only one and can be painted on in place. False leaves everything as it was.
    static bool takeOver(QImage &image);

    // The decoding step alone, without the cache.
    static QImage decode(const QString &path);
    static QImage decode(const QString &path, Failure *why, QSize *claimed);

    // Number of pictures held for other users (for tests).
    static int heldCount();
};
