/*
 * Supplies test pictures together with the rectangles where faces are to be found in them.
 * Pictures come from three sources: image files of installed packages, groups composed from one
 * portrait, and patterns painted here that contain no face. withFaces() lists the pictures with
 * marked faces, all() adds those without, and byName() and missing() search the result of all(). A
 * file that can't be loaded doesn't stop anything: its entry stays in the list with a null image,
 * so missing() should be asked before results are judged.
 */
#include "FacePhotos.h"

#include <QFileInfo>
#include <QPainter>
#include <QRandomGenerator>

namespace {

// The portrait's head, and its face marked inside that crop.
const QRect HeadCrop(140, 30, 170, 200);
// Relative to the crop's corner. In the whole portrait it starts at 140 + 40 = 180 and 30 + 50 =
// 80 and ends at 270 and 168, the same face that withFaces() marks there; change the two together.
const QRectF FaceInHead(40, 50, 90, 88);

// QImage gives a null image when the file is absent or unreadable, and the entry is returned all
// the same.
FacePhotos::Photo fromFile(const QString &name, const QString &path,
                           const QList<FacePhotos::Face> &faces)
{
    return FacePhotos::Photo{name, QImage(path), faces, path};
}

// Takes the four edges, not a width and height, so face(180, 80, 270, 168) is 90 wide and 88 high.
FacePhotos::Face face(double left, double top, double right, double bottom, bool frontal = true)
{
    return FacePhotos::Face{QRectF(QPointF(left, top), QPointF(right, bottom)), frontal};
}

// The seed is fixed by the caller, so the picture is the same on every run and a result can be
// repeated.
QImage noise(const QSize &size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        // The format has 32 bits per pixel, so a row can be written as whole numbers. Setting the
        // top byte keeps each pixel opaque.
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    return image;
}

// Red grows to the right and green downwards. The division by the full width keeps values below
// 255: at 640 pixels the last column has 639 * 255 / 640 = 254.
QImage gradient(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 128));
    return image;
}

// Round blobs of many colours and sizes: edges everywhere, and nothing like a face.
QImage blobs(const QSize &size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined contents, so the background must be filled before anything is
    // painted.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random(seed);
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor::fromHsv(random.bounded(360), 200, 50 + random.bounded(200)));
        p.drawEllipse(random.bounded(size.width()), random.bounded(size.height()),
                      10 + random.bounded(80), 10 + random.bounded(80));
    }
    return image;
}

} // namespace

QString FacePhotos::skimageData()
{
    return QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/");
}

QString FacePhotos::opencvData()
{
    return QStringLiteral("/usr/share/doc/opencv-doc/examples/data/");
}

// Pastes up to four copies of the head side by side, differing in size, height and direction, and
// works out each marked face with the same scale. For four roomy heads the picture is 200 * 4 + 2
// * 150 = 1100 wide and 825 high. More than four would widen the picture but add no heads.
FacePhotos::Photo FacePhotos::group(int count, bool roomy)
{
    const QImage portrait(skimageData() + QStringLiteral("astronaut.png"));
    Photo photo{roomy ? QStringLiteral("group of %1").arg(count)
                      : QStringLiteral("%1 edge to edge").arg(count),
                QImage(),
                {},
                {}};
    // Without the portrait the photo keeps its name but has no image or faces, so missing() can
    // report it.
    if (portrait.isNull())
        return photo;
    const QImage head = portrait.copy(HeadCrop);
    static const double sizes[] = {1.0, 0.85, 0.95, 0.8};
    static const int drops[] = {0, 60, 20, 90};
    const int beside = roomy ? 150 : 50;
    const int width = 200 * count + 2 * beside;
    const int height = width * 3 / 4;
    const int below = (height - 420) / 2;
    photo.image = QImage(width, height, QImage::Format_RGB32);
    photo.image.fill(QColor(200, 190, 180));
    QPainter p(&photo.image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < count && i < 4; ++i) {
        const double s = sizes[i];
        const bool mirrored = i % 2 == 1;
        // Each head has a slot 200 wide and is centred in the 170 of its unscaled width. In a
        // roomy group of two, the second has scale 0.85, so it starts at 150 + 200 + 12.75 =
        // 362.75 and, with its drop of 60, at a height of 192.
        const QRectF place(beside + 200 * i + (HeadCrop.width() - HeadCrop.width() * s) / 2,
                           below + 80 + drops[i], HeadCrop.width() * s, HeadCrop.height() * s);
        p.drawImage(place, mirrored ? head.mirrored(true, false) : head);
        // Mirroring swaps the distances to the left and right edge. With the present rectangle
        // both are 40, so a mistake here would show only after the marks are changed.
        const double left = mirrored ? HeadCrop.width() - FaceInHead.right() : FaceInHead.left();
        photo.faces.append(Face{QRectF(place.left() + left * s, place.top() + FaceInHead.top() * s,
                                       FaceInHead.width() * s, FaceInHead.height() * s),
                                true});
    }
    return photo;
}

// Coordinates are pixels of the picture files as installed; a file of another size would need new
// marks. The flag false stands at the faces turned to the side.
QList<FacePhotos::Photo> FacePhotos::withFaces()
{
    const QString s = skimageData();
    const QString o = opencvData();
    return {
        fromFile(QStringLiteral("astronaut"), s + QStringLiteral("astronaut.png"),
                 {face(180, 80, 270, 168)}),
        // Looking through the camera's finder, turned to the side.
        fromFile(QStringLiteral("cameraman"), s + QStringLiteral("camera.png"),
                 {face(185, 125, 255, 197, false)}),
        // Small in a wide picture, looking down at the ball.
        fromFile(QStringLiteral("footballer"), o + QStringLiteral("messi5.jpg"),
                 {face(226, 95, 257, 132)}),
        // Two men with a ball: one half turned to the camera, one in profile.
        fromFile(QStringLiteral("basketball"), o + QStringLiteral("basketball1.png"),
                 {face(68, 96, 104, 137), face(510, 62, 552, 120, false)}),
        group(2),
        group(3),
        group(4),
        group(4, false),
    };
}

// Every call loads the files and paints the patterns again, so callers that need the list more
// than once should keep it.
QList<FacePhotos::Photo> FacePhotos::all()
{
    QList<Photo> photos = withFaces();
    const QString s = skimageData();
    const QString o = opencvData();
    // A cat's face, a mandrill's, cartoon faces on a wall and no face at all.
    for (const char *name : {"chelsea.png", "coffee.png", "rocket.jpg", "motorcycle_left.png"})
        photos.append(
            fromFile(QFileInfo(QLatin1String(name)).baseName(), s + QLatin1String(name), {}));
    for (const char *name : {"baboon.jpg", "graf1.png", "home.jpg", "starry_night.jpg",
                             "squirrel_cls.jpg", "leuvenA.jpg", "fruits.jpg"})
        photos.append(
            fromFile(QFileInfo(QLatin1String(name)).baseName(), o + QLatin1String(name), {}));
    // The painted pictures have an empty path, as the groups do, because there is no file behind
    // them.
    photos.append(Photo{QStringLiteral("noise"), noise(QSize(640, 480), 3), {}, {}});
    photos.append(Photo{QStringLiteral("gradient"), gradient(QSize(640, 480)), {}, {}});
    photos.append(Photo{QStringLiteral("blobs"), blobs(QSize(640, 480), 7), {}, {}});
    return photos;
}

// Builds the whole list to find one entry and returns the first match. An unknown name gives an
// empty photo, whose null image looks just like that of a file that wasn't found.
FacePhotos::Photo FacePhotos::byName(const QString &name)
{
    const QList<Photo> photos = all();
    for (const Photo &p : photos)
        if (p.name == name)
            return p;
    return {};
}

// An empty result means that every picture could be loaded. The groups are listed too when the
// portrait they are made from is absent.
QStringList FacePhotos::missing()
{
    QStringList gone;
    const QList<Photo> photos = all();
    for (const Photo &p : photos)
        if (p.image.isNull())
            gone.append(p.name);
    return gone;
}
