/*
 * Runs one shared dlib detector over a greyscale copy of a picture and maps the hits back to the
 * picture's own pixels. The detector is built on first use, by prepare() or find(), and both hold
 * the mutex while they build or use it. Standard exceptions end here: find() turns them into a
 * message, prepare() drops them.
 */
#include "TbFaceFinder.h"

#include <QCoreApplication>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_transforms/interpolation.h>

#include <algorithm>
#include <exception>
#include <memory>

namespace {

// The detector's window is 80 pixels; scanning the copy at twice its size finds faces of
// half that. Larger pictures are not enlarged: their faces are large enough already.
constexpr int EnlargeBelow = 1200;

struct Finder
{
    QMutex lock;
    std::unique_ptr<dlib::frontal_face_detector> detector;
};

Finder &finder()
{
    static Finder f;
    return f;
}

// The caller holds the lock.
dlib::frontal_face_detector &detector()
{
    // If building throws, the pointer stays null and the next call tries again.
    Finder &f = finder();
    if (!f.detector)
        f.detector =
            std::make_unique<dlib::frontal_face_detector>(dlib::get_frontal_face_detector());
    return *f.detector;
}

QString failure(const char *what)
{
    return QCoreApplication::translate("TbFaceFinder", "Faces could not be looked for (%1).")
        .arg(QString::fromLocal8Bit(what));
}

} // namespace

QList<QRectF> TbFaceFinder::find(const QImage &picture, QString *error)
{
    // A null picture gives no faces and no error. The error string is written only on an
    // exception, so a caller reusing one must clear it first.
    if (picture.isNull())
        return {};
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const bool enlarge = std::max(grey.width(), grey.height()) < EnlargeBelow;
    QList<QRectF> faces;
    try {
        dlib::array2d<unsigned char> pixels(grey.height(), grey.width());
        // Copied row by row because QImage pads its scan lines to four bytes, so the picture is
        // not one unbroken run of pixels.
        for (int y = 0; y < grey.height(); ++y)
            std::copy_n(grey.constScanLine(y), grey.width(), &pixels[y][0]);
        if (enlarge)
            dlib::pyramid_up(pixels);
        std::vector<dlib::rectangle> found;
        {
            QMutexLocker locked(&finder().lock);
            found = detector()(pixels);
        }
        // A hit at left 200 and 160 wide in the doubled copy becomes left 100 and 80 wide.
        const double back = enlarge ? 0.5 : 1.0;
        const QRectF whole(QPointF(0, 0), QSizeF(grey.size()));
        for (const dlib::rectangle &r : found) {
            // dlib's rectangles include their right and bottom pixels.
            const QRectF face(r.left() * back, r.top() * back, (r.width()) * back,
                              (r.height()) * back);
            const QRectF inside = face.intersected(whole);
            if (!inside.isEmpty())
                faces.append(inside);
        }
    } catch (const std::exception &e) {
        if (error)
            *error = failure(e.what());
        return {};
    }
    // Widths are compared after cutting to the picture; equal ones keep the detector's order.
    std::stable_sort(faces.begin(), faces.end(),
                     [](const QRectF &a, const QRectF &b) { return a.width() > b.width(); });
    return faces;
}

void TbFaceFinder::prepare()
{
    try {
        QMutexLocker locked(&finder().lock);
        detector();
    } catch (const std::exception &) {
        // The first search tells the user.
    }
}
