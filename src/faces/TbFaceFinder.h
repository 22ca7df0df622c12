#pragma once

#include <QList>
#include <QRectF>

class QImage;
class QString;

// Finds the faces in a picture: dlib's frontal face detector (histograms of oriented
// gradients and a linear classifier; its model is compiled into the program, so there is no
// data file to find or to miss). It looks at a small copy of a photo, a few hundred pixels
// across, scanned at twice its size so that faces down to about 20 of its pixels are found.
class TbFaceFinder
{
public:
    // The faces in `picture`, in its pixel coordinates, widest first; empty when there is
    // none. Callable from any thread; calls wait for each other. When the finder fails,
    // `error` (when given) says why for the user and nothing is found.
    static QList<QRectF> find(const QImage &picture, QString *error = nullptr);

    // Builds the model (it is unpacked the first time the finder is needed, which takes a
    // moment) so that the first photo does not wait for it.
    static void prepare();
};
