#pragma once

#include <QSize>
#include <QString>

// Takes a photo the user picked into the project folder, where a design's photos must be
// so that its project file carries them. A file that is no picture (a text file named
// .jpg, an empty file) or one too large to decode is refused before anything is copied.
class TbPhotoIntake
{
public:
    enum Outcome {
        Taken,
        Unreadable,
        TooLarge,
        NotCopied,
    };

    // On Taken, `stored` is the design's path of the copy ("prj/" + name) and `newCopy`
    // says whether the copy was made now (rather than found in the folder already).
    static Outcome take(const QString &path, QString *stored, bool *newCopy, QSize *size);
    // What the file's header promises: Taken when it can be decoded, with its size.
    static Outcome check(const QString &path, QSize *size);
};
