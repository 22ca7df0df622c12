#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QSize;

// The look for the faces of a photo that has just been placed, made to run on a pool thread:
// a small copy of the file, stood upright and turned as the photo is shown, handed to the
// face finder. It touches nothing but the file and its arguments.
class TbFaceSearch
{
public:
    struct Result
    {
        // In pixels of the photo as shown (upright, turned), widest first.
        QList<QRectF> faces;
        // For the user, when the faces could not be looked for.
        QString error;
    };

    // `path`: the photo file; `turn`: the user's turn in degrees, a multiple of 90; `shown`:
    // the photo's size as shown, in its own pixels, which the faces are measured in.
    static Result run(const QString &path, int turn, const QSize &shown);

    // The longer side of the copy looked at.
    static constexpr int CopySide = 512;
};
