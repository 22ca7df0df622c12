#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

// Photos for the face tests, benchmark and screenshots: portraits and a pair of people from
// Debian's packages (python3-skimage's and opencv-doc's sample pictures, installed by
// scripts/setup.sh and read where the packages put them), with each face's box marked by
// hand from the hairline to the chin and from cheek to cheek; groups of two to four made
// here from the portrait's head; and pictures without a face, from the same packages and
// made here.
class FacePhotos
{
public:
    struct Face
    {
        QRectF box;
        // Turned towards the camera: a frontal face finder is expected to find it. A face in
        // profile or turned well away is marked too, and counts in the recall.
        bool frontal = true;
    };

    struct Photo
    {
        QString name;
        QImage image;
        QList<Face> faces;
        // The package's file; empty for a picture made here.
        QString file;
        // The people in it belong together: one group to frame.
        bool group() const { return faces.size() > 1; }
    };

    // Every photo, those with faces first; a photo whose package file is missing comes
    // with a null image (see missing()).
    static QList<Photo> all();
    static QList<Photo> withFaces();
    static Photo byName(const QString &name);
    // The photos that could not be read: their packages are not installed.
    static QStringList missing();

    // Where the packages put their sample pictures.
    static QString skimageData();
    static QString opencvData();

    // `count` copies (2 to 4) of the portrait's head side by side at different sizes and
    // heights, every second one mirrored, on a plain backdrop of four to three; with room
    // beside the people, or with the people from edge to edge.
    static Photo group(int count, bool roomy = true);
};
