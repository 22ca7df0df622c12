#pragma once

#include <QImage>

class QString;

// A small copy of a photo file, for looking at rather than for showing: decoded at about the
// size asked for (a JPEG decodes straight at a fraction of its size), upright and in sRGB as
// the photo is placed. Safe to use on any thread.
class TbSmallPhoto
{
public:
    // The picture at `path` with its longer side at most `longest` pixels (a smaller
    // picture keeps its size); a null image when the file cannot be decoded.
    static QImage decode(const QString &path, int longest);
};
