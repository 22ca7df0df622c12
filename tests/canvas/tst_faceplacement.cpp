// A photo placed by its faces in the program's own heart, star and ball templates: the
// share of each face (as marked by hand) that lies inside the window before and after, the
// photo still covering the window, and what moves nothing.

#include "FacePhotos.h"
#include "FakeHost.h"
#include "RdPageItm.h"
#include "TamblePaper.h"
#include "TbFaceSearch.h"
#include "TbFrameWindows.h"
#include "TbImageCache.h"
#include "TBLeftCtrlPane.h"
#include "TbPaths.h"
#include "TBPhotoEditScene.h"
#include "TBPhotoEditViewItem.h"
#include "TbPrintResolutionLabel.h"

#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString TemplateDir = QStringLiteral(TAMBLE_PROGRAM_DIR "/Resources/template/images");
const QString Templates = TemplateDir + QStringLiteral("/18/");
// Template pixels at least this opaque hide the photo.
constexpr int HidingAlpha = 128;

// A scene holding an A4 paper.
struct Canvas
{
    Canvas()
    {
        // A4, whose paper fills the scene.
        host.doc.paperSize = 0;
        scene = new TBPhotoEditScene(QRectF(0, 0, 600, 848.2), &host, nullptr);
        host.scene = scene;
    }
    ~Canvas() { delete scene; }
    RdPageItm *page() const { return host.doc.paper->pageItems.first(); }
    TBPhotoEditViewItem *frame() const { return page()->viewItem; }

    FakeHost host;
    TBPhotoEditScene *scene = nullptr;
};

// The share of a face box (photo pixels) that shows through the template, sampled on a
// grid of template pixels.
double shareInside(const TBPhotoEditViewItem *frame, const QRectF &face)
{
    const QImage &tmpl = frame->templateImage;
    int in = 0;
    const int steps = 30;
    for (int j = 0; j < steps; ++j) {
        for (int i = 0; i < steps; ++i) {
            const QPointF photoPoint(face.left() + face.width() * (i + 0.5) / steps,
                                     face.top() + face.height() * (j + 0.5) / steps);
            const QPoint at = (frame->framePosOf(photoPoint) / frame->templateFactor()).toPoint();
            if (tmpl.rect().contains(at) && qAlpha(tmpl.pixel(at)) < HidingAlpha)
                ++in;
        }
    }
    return double(in) / (steps * steps);
}

// Whether the photo still covers every window, to within a unit of rounding.
bool coversWindows(const TBPhotoEditViewItem *frame)
{
    const QRectF photo(frame->photoOffset, QSizeF(frame->shownSize()));
    return photo.adjusted(-1, -1, 1, 1).contains(frame->windowsRect());
}

} // namespace

class TestFacePlacement : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    // Per photo: its file, as large as a camera's, and the faces found in it.
    struct Prepared
    {
        QString file;
        FacePhotos::Photo photo;
        QList<QRectF> found;
    };
    QHash<QString, Prepared> prepared;
    // Pictures kept decoded between rows (the cache keeps only what someone holds).
    QList<QImage> held;

    // The photo at a camera's size (about 3000 pixels across), its marked faces with it.
    Prepared prepare(const FacePhotos::Photo &photo)
    {
        if (prepared.contains(photo.name))
            return prepared.value(photo.name);
        Prepared p{dir.filePath(photo.name + QStringLiteral(".jpg")), photo, {}};
        const double f = 3000.0 / std::max(photo.image.width(), photo.image.height());
        p.photo.image = photo.image.scaled(photo.image.size() * f, Qt::KeepAspectRatio,
                                           Qt::SmoothTransformation);
        const double fx = double(p.photo.image.width()) / photo.image.width();
        const double fy = double(p.photo.image.height()) / photo.image.height();
        for (FacePhotos::Face &face : p.photo.faces)
            face.box = QRectF(face.box.x() * fx, face.box.y() * fy, face.box.width() * fx,
                              face.box.height() * fy);
        p.photo.image.save(p.file, "JPEG", 92);
        p.found = TbFaceSearch::run(p.file, 0, p.photo.image.size()).faces;
        prepared.insert(photo.name, p);
        // Held here, the photo is decoded once for all the rows that place it.
        held.append(TbImageCache::load(p.file));
        return p;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        TbPaths::setProjectDir(dir.path());
        TbPaths::setTemplateDir(TemplateDir);
        for (const char *style : {"heart", "star", "ball"})
            held.append(TbImageCache::load(Templates + QLatin1String(style) +
                                           QStringLiteral("/balloons.png")));
        const QStringList gone = FacePhotos::missing();
        if (!gone.isEmpty())
            QFAIL(qPrintable(QStringLiteral("Sample pictures missing (%1): install python3-skimage "
                                            "and opencv-doc (scripts/setup.sh).")
                                 .arg(gone.join(QStringLiteral(", ")))));
        qInfo("%-16s %-6s %5s  %-20s  %s", "photo", "window", "found", "zoom",
              "share of each "
              "face inside: centred -> by faces");
    }

    void shareOfFacesInside_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("style");
        const QList<FacePhotos::Photo> photos = FacePhotos::withFaces();
        for (const FacePhotos::Photo &photo : photos)
            for (const char *style : {"heart", "star", "ball"})
                QTest::addRow("%s, %s", qPrintable(photo.name), style)
                    << photo.name << QString::fromLatin1(style);
    }

    // Single portraits: the face wholly inside. Groups: at least nine tenths of the faces'
    // area inside, where covering every window leaves room for that; never less inside
    // than the centred placement had. Faces a frontal finder cannot see (in profile) are
    // shown in the table.
    void shareOfFacesInside()
    {
        QFETCH(QString, photo);
        QFETCH(QString, style);
        const Prepared p = prepare(FacePhotos::byName(photo));
        Canvas canvas;
        canvas.scene->setTemplate(Templates + style + QStringLiteral("/balloons.png"));
        canvas.scene->setPhoto(p.file);
        TBPhotoEditViewItem *frame = canvas.frame();
        QVERIFY(!frame->photoImage.isNull());
        QStringList shares;
        QList<double> before;
        for (const FacePhotos::Face &face : p.photo.faces)
            before.append(shareInside(frame, face.box));
        const double centredZoom = canvas.page()->scale;

        const bool moved = canvas.scene->placePhotoByFaces(p.found);
        QCOMPARE(moved, !p.found.isEmpty());
        QVERIFY(coversWindows(frame));
        // Never zoomed so far that the print turns soft, unless covering needs it.
        const double gridUnits = frame->templateFactor() / frame->fitFactor;
        const double covering = TBPhotoEditViewItem::coverScale(
            frame->photoImage.size(),
            QSizeF(TbFrameWindows::bounds(frame->templateImage).size()) * gridUnits);
        QVERIFY(canvas.page()->scale <= TBLeftCtrlPane::sliderToScale(500));
        QVERIFY(frame->printResolution(TBPhotoEditScene::paperWidthInches(0)) >=
                    TbPrintResolutionLabel::SoftBelow - 1e-6 ||
                canvas.page()->scale <= covering);
        double frontalArea = 0.0;
        double frontalInside = 0.0;
        double frontalBefore = 0.0;
        int frontal = 0;
        for (int i = 0; i < p.photo.faces.size(); ++i) {
            const FacePhotos::Face &face = p.photo.faces.at(i);
            const double share = shareInside(frame, face.box);
            shares.append(QStringLiteral("%1%2 -> %3%4")
                              .arg(before.at(i) * 100, 0, 'f', 0)
                              .arg(QLatin1Char('%'))
                              .arg(share * 100, 0, 'f', 0)
                              .arg(face.frontal ? QString() : QStringLiteral(" (profile)")));
            if (face.frontal) {
                ++frontal;
                const double area = face.box.width() * face.box.height();
                frontalArea += area;
                frontalInside += area * share;
                frontalBefore += area * before.at(i);
            }
        }
        qInfo("%-16s %-6s %5d  zoom %.2f -> %.2f  %s", qPrintable(photo), qPrintable(style),
              int(p.found.size()), centredZoom, canvas.page()->scale,
              qPrintable(shares.join(QStringLiteral(", "))));
        if (frontal == 0)
            return;
        QVERIFY(frontalInside >= frontalBefore - 0.02 * frontalArea);
        if (frontal == 1 && p.photo.faces.size() == 1)
            QCOMPARE(frontalInside / frontalArea, 1.0);
        else if (p.photo.name.startsWith(QLatin1String("group")))
            QVERIFY2(frontalInside / frontalArea >= 0.9,
                     qPrintable(QString::number(frontalInside / frontalArea)));
    }

    // A photo stored sideways is turned upright by the user before its faces are looked
    // for; the faces found in the turned photo go into the window.
    void turnedPhoto_data()
    {
        QTest::addColumn<int>("turn");
        QTest::newRow("quarter") << 90;
        QTest::newRow("three quarters") << 270;
    }

    void turnedPhoto()
    {
        QFETCH(int, turn);
        const Prepared p = prepare(FacePhotos::byName(QStringLiteral("astronaut")));
        QTransform sideways;
        sideways.rotate(-turn);
        const QImage stored = p.photo.image.transformed(sideways);
        const QRectF picture = sideways.mapRect(QRectF(p.photo.image.rect()));
        sideways *= QTransform::fromTranslate(-picture.left(), -picture.top());
        const QRectF face = sideways.mapRect(p.photo.faces.first().box);
        const QString file = dir.filePath(QStringLiteral("sideways%1.png").arg(turn));
        QVERIFY(stored.save(file));

        Canvas canvas;
        canvas.scene->setTemplate(Templates + QStringLiteral("heart/balloons.png"));
        canvas.scene->setPhoto(file);
        canvas.scene->rotatePhoto(turn);
        TBPhotoEditViewItem *frame = canvas.frame();
        const QSize turned = frame->turnedPhotoSize();
        QCOMPARE(turned, p.photo.image.size());
        const TbFaceSearch::Result result = TbFaceSearch::run(file, turn, turned);
        QCOMPARE(result.faces.size(), 1);
        QVERIFY(canvas.scene->placePhotoByFaces(result.faces));
        QCOMPARE(canvas.page()->rotate, turn);
        QCOMPARE(shareInside(frame, face), 1.0);
        QVERIFY(coversWindows(frame));
    }

    // Without a template window, a face or a photo, the photo stays where it was.
    void nothingMoves_data()
    {
        QTest::addColumn<QString>("templ");
        QTest::addColumn<bool>("withPhoto");
        QTest::addColumn<bool>("withFaces");
        QTest::newRow("no template") << QString() << true << true;
        QTest::newRow("no face") << QStringLiteral("heart/balloons.png") << true << false;
        QTest::newRow("no photo") << QStringLiteral("heart/balloons.png") << false << true;
    }

    void nothingMoves()
    {
        QFETCH(QString, templ);
        QFETCH(bool, withPhoto);
        QFETCH(bool, withFaces);
        const Prepared p = prepare(FacePhotos::byName(QStringLiteral("astronaut")));
        Canvas canvas;
        if (!templ.isEmpty())
            canvas.scene->setTemplate(Templates + templ);
        if (withPhoto)
            canvas.scene->setPhoto(p.file);
        RdPageItm *page = canvas.page();
        const double scale = page->scale;
        const double left = page->imgLeftOff;
        const double top = page->imgTopOff;
        QVERIFY(!canvas.scene->placePhotoByFaces(withFaces ? p.found : QList<QRectF>()));
        QCOMPARE(page->scale, scale);
        QCOMPARE(page->imgLeftOff, left);
        QCOMPARE(page->imgTopOff, top);
    }
};

QTEST_MAIN(TestFacePlacement)
#include "tst_faceplacement.moc"
