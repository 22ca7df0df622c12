/*
 * Checks the frame item of the photo scene: how it places, zooms, turns, drags, composes and loads
 * pictures, mostly by driving the scene and then reading the page model and the composed picture.
 * A Canvas builds a host document and a scene over it; calls on the scene change the page's scale,
 * rotation and offset fractions, and the frame turns these into displayed sizes and pixels.
 * Expected numbers rest mainly on K400, and pixel results are compared with what
 * referenceComposite() makes from the same state. Some tests build a bare item instead and give it
 * a model, a grid width and a geometry by hand. The temporary folder has to be registered as
 * project and template folder before a picture is loaded from it.
 */
#include "FakeHost.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "TamblePaper.h"
#include "TbImageCache.h"
#include "TbPaths.h"
#include "TBPhotoEditScene.h"
#include "TBPhotoEditViewItem.h"
#include "TestImages.h"

#include <QBuffer>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A paper of no nominal shape is measured on the A4 grid (see TbPaperShape): a frame this
// many units wide shows one frame unit per grid unit.
constexpr double A4Grid = 1654.0;
// Frame units per grid unit in the 400 units wide frames most of these tests use.
constexpr double K400 = 400.0 / A4Grid;

// A scene whose paper is exactly its rectangle (no paper fitting), so the frame has the
// size the test chooses.
struct Canvas
{
    explicit Canvas(const QSizeF &frame)
    {
        // The paper size is set before the scene is built, since the scene is constructed over
        // this document; the host learns of the scene only afterwards, when there is one to point
        // to.
        host.doc.paperSize = 2;
        scene = new TBPhotoEditScene(QRectF(QPointF(0, 0), frame), &host, nullptr);
        host.scene = scene;
    }
    // The scene was given a pointer to the host, so it is deleted here in the destructor's body,
    // before the host member goes.
    ~Canvas() { delete scene; }
    RdPageItm *page() const { return host.doc.paper->pageItems.first(); }
    // Set once the scene has been constructed over the document; the page itself belongs to the
    // document and exists before that.
    TBPhotoEditViewItem *frame() const { return page()->viewItem; }

    FakeHost host;
    TBPhotoEditScene *scene = nullptr;
};

// Sends one left-button event straight to the item, past the scene's own hit testing, so a test
// can press at a point without regard to what lies there. As in real events, a move names no
// button as its cause but reports the left one as held, and a release names the left one and
// reports none held. Positions are in item coordinates; the scene positions are derived from them.
void sendMouse(QGraphicsScene *scene, QGraphicsItem *item, QEvent::Type type, const QPointF &pos,
               const QPointF &lastPos)
{
    QGraphicsSceneMouseEvent event(type);
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    event.setPos(pos);
    event.setLastPos(lastPos);
    event.setScenePos(item->mapToScene(pos));
    event.setLastScenePos(item->mapToScene(lastPos));
    scene->sendEvent(item, &event);
}

// Drags the pointer over the item from (10, 10) in the given moves.
QPointF drag(QGraphicsScene *scene, QGraphicsItem *item, const QList<QPointF> &moves)
{
    // The button is left down: no release is sent, so the frame is still in its drag when this
    // returns. A test that needs the photo at rest sends the release itself, at the returned
    // point.
    QPointF at(10, 10);
    sendMouse(scene, item, QEvent::GraphicsSceneMousePress, at, at);
    for (const QPointF &move : moves) {
        // The step is the difference of the two positions, so the last position has to be the
        // previous point and not the point of the press.
        sendMouse(scene, item, QEvent::GraphicsSceneMouseMove, at + move, at);
        at += move;
    }
    return at;
}

// A new photo first appears fitted to the windows; the numbers of these tests are worked out
// for the plain placement instead: one photo pixel per template pixel, centred on the paper.
void placeAtScaleOne(const Canvas &canvas, const QString &path)
{
    // setPhoto comes first because it writes a zoom and offsets of its own, which the next lines
    // replace. Offsets of -1 mark the photo as not placed, and the rebuild then centres it. In a
    // 400 x 565 frame a 1000 x 800 photo is displayed 241 x 193 and lands at (79, 186): half of
    // 159 and of 372, with the fraction cut off.
    canvas.scene->setPhoto(path);
    canvas.page()->scale = 1.0;
    canvas.page()->imgLeftOff = -1.0;
    canvas.page()->imgTopOff = -1.0;
    canvas.frame()->rebuildImage(true);
}

// Renders the scene as it is seen, with what the item draws over its composite, such as the drag
// outline. The image has one pixel per scene unit, so for a scene that starts at (0, 0) scene
// coordinates can be used as pixel positions.
QImage paintPaper(QGraphicsScene *scene)
{
    QImage out(scene->sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    scene->render(&p, QRectF(out.rect()), scene->sceneRect());
    return out;
}

// Looks along the top and bottom rows of the outline only, and skips points outside the image. The
// tolerance of 8 per channel lets a slightly blended pen pixel count, while blue photo pixels and
// transparent paper stay far from it.
int grayPixelsOn(const QImage &img, const QRect &outline)
{
    int count = 0;
    for (int x = outline.left(); x <= outline.right(); ++x) {
        for (int y : {outline.top(), outline.bottom()}) {
            if (!img.rect().contains(x, y))
                continue;
            const QColor c = img.pixelColor(x, y);
            // The outline pen is the toolkit's gray, #a0a0a4.
            if (std::abs(c.red() - 160) < 8 && std::abs(c.green() - 160) < 8 &&
                std::abs(c.blue() - 164) < 8)
                ++count;
        }
    }
    return count;
}

// Loading by drawing the decoded picture onto a transparent 32-bit picture: the result
// the in-place conversion must match.
QImage paintedArgb(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage loaded = reader.read();
    if (loaded.isNull())
        return QImage();
    // A new QImage holds uninitialised memory. Filling in Source mode overwrites it with
    // transparent pixels, where SourceOver would leave it as it was; the picture is then blended
    // onto that clean ground.
    QImage out(loaded.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(out.rect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(0, 0, loaded);
    return out;
}

} // namespace

// The frame: template over photo, placement stored as fractions, drag, zoom and turn, and
// the kept intermediate pictures that make a drag cheap without changing a pixel.
class TestFrameItem : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    // Paths and not decoded pictures are kept between tests: decodedOnceAndShared expects the
    // cache to hold nothing once its own items are gone, and a QImage member here would keep an
    // entry alive.
    QString photo1000;
    QString template2000;
    QString patternPhoto;

private slots:
    // Runs once before the tests. The shared template is 2000 x 2825 with a window of 1600 x 2400
    // at (200, 200); in a frame 400 wide it is drawn at 0.2, so the window spans (40, 40) to (360,
    // 520) and has its centre at (200, 280), slightly above the paper's centre at 282.5.
    void initTestCase()
    {
        // Damaged pictures are decoded on purpose here; the decoders' complaints are noise.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
        QVERIFY(dir.isValid());
        // A design reads photos only from the project folder and templates only from the
        // template folder; the test's pictures lie in one folder that serves as both.
        TbPaths::setProjectDir(dir.path());
        TbPaths::setTemplateDir(dir.path());
        photo1000 = TestImages::save(dir.path(), QStringLiteral("photo1000.png"),
                                     TestImages::pattern(1000, 800));
        template2000 =
            TestImages::save(dir.path(), QStringLiteral("template2000.png"),
                             TestImages::framed(2000, 2825, Qt::red, QRect(200, 200, 1600, 2400)));
        patternPhoto = TestImages::save(dir.path(), QStringLiteral("pattern.png"),
                                        TestImages::pattern(300, 200));
    }

    // Uses a bare item without a scene, so the photo is centred on the paper and not fitted to the
    // window. At 0.2 frame units per grid unit, 1000 x 800 becomes 200 x 160; the free height of
    // 405 gives 202.5, cut to 202. The stored fractions are the offset in grid units over the
    // photo's size: 100 / 0.2 / 1000 = 0.5 and 202 / 0.2 / 800 = 1.2625.
    void centresNewPhoto()
    {
        RdPageItm page;
        TBPhotoEditViewItem item;
        item.model = &page;
        // A paper 2000 grid units wide: one template pixel per grid unit.
        item.setGridWidth(2000);
        item.setGeometry(QRectF(0, 0, 400, 565));
        item.loadTemplate(template2000);
        QCOMPARE(item.fitFactor, 0.2);
        item.loadPhoto(photo1000);
        QCOMPARE(item.displayedSize(), QSizeF(200, 160));
        QCOMPARE(item.photoOffset, QPointF(100, 202));
        QCOMPARE(page.imgLeftOff, 0.5);
        QCOMPARE(page.imgTopOff, 1.2625);
        QCOMPARE(item.composite.size(), QSize(400, 565));
        QCOMPARE(item.boundingRect(), QRectF(0, 0, 400, 565));
    }

    // Replacing a photo drops the placement the user dragged the old one to. The height decides
    // the zoom here: the window is drawn 320 x 480, which needs 2.4 frame units per photo pixel in
    // height but only about 1.07 in width.
    void newPhotoIsCentredAgain()
    {
        Canvas canvas(QSizeF(400, 565));
        canvas.scene->setTemplate(template2000);
        canvas.scene->setPhoto(photo1000);
        const QPointF placed = canvas.frame()->photoOffset;
        drag(canvas.scene, canvas.frame(), {QPointF(40, -30)});
        QCOMPARE(canvas.frame()->photoOffset, placed + QPointF(40, -30));
        canvas.scene->setPhoto(patternPhoto);
        QCOMPARE(canvas.page()->imagePath, patternPhoto);
        // 300 x 200 just covering the 1600 x 2400 window, drawn at 0.2 frame units per
        // template pixel (2400 x 0.2 / K400 grid units high): zoom 9.92 and a hundredth
        // more, displayed 727 x 484, centred on the window's centre (200, 280).
        const double zoom = 2400 * 0.2 / K400 / 200 * 1.01;
        QCOMPARE(canvas.page()->scale, zoom);
        QCOMPARE(canvas.frame()->displayedSize(), QSizeF(727, 484));
        QCOMPARE(canvas.frame()->photoOffset, QPointF(200 - 363.5, 280 - 242));
        // The offset is stored free of both the frame's size and the zoom, so it is divided by
        // both before it is taken as a share of the photo's 300 pixels. It is negative because the
        // photo starts left of the paper.
        QCOMPARE(canvas.page()->imgLeftOff, (200 - 363.5) / K400 / zoom / 300);
    }

    // The page gets its paths before a scene exists, as when a document is opened, and has no
    // placement yet. Centring needs the frame's size, so it can only happen while the scene is
    // being built, and the result has to be written back to the model. The zoom stays at 1 here:
    // this path does not fit the photo to the window as setPhoto does.
    void unplacedPhotoCentredOnceFrameHasSize()
    {
        FakeHost host;
        host.doc.paperSize = 2;
        RdPageItm *page = host.doc.paper->pageItems.first();
        page->imagePath = photo1000;
        page->framePath = template2000;
        TBPhotoEditScene scene(QRectF(0, 0, 400, 565), &host, nullptr);
        // Displayed 241 x 193 at zoom 1.
        QCOMPARE(page->viewItem->photoOffset, QPointF(79, 186));
        QCOMPARE(page->imgLeftOff, 79 / K400 / 1000);
    }

    // A stored placement is taken as it stands and is not rounded to whole units: 1000 x 0.25 x
    // K400 x 2 is about 120.9 and 800 x 0.5 x K400 x 2 about 193.5. Doubling the scene doubles the
    // offset on screen while the stored fraction stays 0.25, which is what lets one design be
    // shown at any size.
    void placedPhotoRestoredFromFractions()
    {
        FakeHost host;
        host.doc.paperSize = 2;
        RdPageItm *page = host.doc.paper->pageItems.first();
        page->imagePath = photo1000;
        page->framePath = template2000;
        page->imgLeftOff = 0.25;
        page->imgTopOff = 0.5;
        page->scale = 2.0;
        TBPhotoEditScene scene(QRectF(0, 0, 400, 565), &host, nullptr);
        const QPointF placed(1000 * 0.25 * K400 * 2, 800 * 0.5 * K400 * 2);
        QCOMPARE(page->viewItem->photoOffset, placed);
        scene.resizeScene(QRectF(0, 0, 800, 1130));
        QCOMPARE(page->viewItem->photoOffset, placed * 2);
        QCOMPARE(page->imgLeftOff, 0.25);
    }

    // The model adds turns up without wrapping: four quarter turns are stored as 360, a fifth as
    // 450, and -540 from there gives -90. Only the picture depends on the angle within a full
    // turn, so at 360 the composite has to equal the unturned one pixel for pixel.
    void rotationByQuarterTurns()
    {
        Canvas canvas(QSizeF(400, 565));
        canvas.scene->setTemplate(template2000);
        placeAtScaleOne(canvas, photo1000);
        const QImage start = canvas.frame()->composite;
        canvas.scene->rotatePhoto(90);
        // Displayed 241 x 193, turned.
        QCOMPARE(canvas.frame()->shownSize(), QSize(193, 241));
        QVERIFY(canvas.frame()->composite != start);
        for (int i = 0; i < 3; ++i)
            canvas.scene->rotatePhoto(90);
        QCOMPARE(canvas.page()->rotate, 360);
        QCOMPARE(canvas.frame()->composite, start);
        canvas.scene->rotatePhoto(90);
        QCOMPARE(canvas.page()->rotate, 450);
        // Turned like 90 degrees, not one pixel bigger.
        QCOMPARE(canvas.frame()->shownSize(), QSize(193, 241));
        QCOMPARE(canvas.frame()->composite, canvas.frame()->referenceComposite());
        canvas.scene->rotatePhoto(-540);
        QCOMPARE(canvas.page()->rotate, -90);
        QCOMPARE(canvas.frame()->shownSize(), QSize(193, 241));
    }

    // The rows agree with one rule: both displayed sides must reach 50 after the zoom. 60 x 40 at
    // 1.2 is 72 x 48 and is refused, at 1.25 it is 75 x 50 and is applied; 200 x 160 at 0.32 is 64
    // x 51. The rule looks at the size asked for and not at the direction, so zooming in on a tiny
    // photo is refused as well while the result is too small.
    void scaleRefusal_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("requested");
        QTest::addColumn<bool>("applied");
        QTest::addRow("60x40 smaller") << QSize(60, 40) << 1.0 << 0.99 << false;
        QTest::addRow("60x40 larger, too low") << QSize(60, 40) << 1.0 << 1.2 << false;
        QTest::addRow("60x40 larger, height 50") << QSize(60, 40) << 1.0 << 1.25 << true;
        QTest::addRow("40x60 larger, width 50") << QSize(40, 60) << 1.0 << 1.25 << true;
        QTest::addRow("200x160 to height 48") << QSize(200, 160) << 1.0 << 0.3 << false;
        QTest::addRow("200x160 to height 51") << QSize(200, 160) << 1.0 << 0.32 << true;
        QTest::addRow("200x100 to width 40") << QSize(200, 100) << 1.0 << 0.2 << false;
        QTest::addRow("from 2.0, height 60 to 45") << QSize(100, 30) << 2.0 << 1.5 << false;
        QTest::addRow("from 2.0 up") << QSize(100, 30) << 2.0 << 3.0 << true;
        QTest::addRow("no photo") << QSize() << 1.0 << 2.0 << false;
    }

    void scaleRefusal()
    {
        QFETCH(QSize, photo);
        QFETCH(double, start);
        QFETCH(double, requested);
        QFETCH(bool, applied);
        // One frame unit per grid unit: the photo is displayed at its size in pixels.
        Canvas canvas(QSizeF(A4Grid, 2336));
        if (photo.isValid()) {
            const QString path =
                TestImages::save(dir.path(), QStringLiteral("scale.png"),
                                 TestImages::pattern(photo.width(), photo.height()));
            canvas.scene->setPhoto(path);
        }
        // setPhoto places the photo by its own rules, so the row's starting zoom is put into the
        // model afterwards, and refreshPhoto makes the frame take it over. The offset is read only
        // then, as the value a refused zoom has to leave alone.
        canvas.page()->scale = start;
        canvas.frame()->refreshPhoto();
        const QPointF offset = canvas.frame()->photoOffset;
        canvas.scene->scalePhoto(requested);
        QCOMPARE(canvas.page()->scale, applied ? requested : start);
        if (!applied)
            QCOMPARE(canvas.frame()->photoOffset, offset);
    }

    // A zoom normally keeps one photo pixel in place, but a photo displayed at a zoom of zero or
    // not a number has no such pixel to find. The first usable zoom therefore places the photo
    // anew on the paper's centre, where 186 is half of 565 - 193.
    void zoomFromUnusableStoredScale_data()
    {
        QTest::addColumn<double>("stored");
        // A file without a scale element reads as 0; hand-edited files can hold anything.
        QTest::addRow("zero") << 0.0;
        QTest::addRow("negative") << -2.0;
        QTest::addRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    }
    void zoomFromUnusableStoredScale()
    {
        QFETCH(double, stored);
        Canvas canvas(QSizeF(400, 565));
        canvas.scene->setTemplate(template2000);
        canvas.scene->setPhoto(photo1000);
        canvas.page()->scale = stored;
        canvas.frame()->refreshPhoto();
        canvas.scene->scalePhoto(1.0);
        QCOMPARE(canvas.page()->scale, 1.0);
        // Centred again, as a new photo is: finite fractions that survive a save.
        QCOMPARE(canvas.frame()->photoOffset, QPointF(79, 186));
        QCOMPARE(canvas.page()->imgLeftOff, 79 / K400 / 1000);
        QCOMPARE(canvas.page()->imgTopOff, 186 / K400 / 800);
        // An infinite request is refused like one that is too small, so the model keeps the 1.0
        // just set and no infinite value can reach the stored fractions.
        canvas.scene->scalePhoto(std::numeric_limits<double>::infinity());
        QCOMPARE(canvas.page()->scale, 1.0);
    }

    // Zooming holds the photo pixel under the windows' centre, so what the user sees in the window
    // grows around its middle. Holding the paper's centre, 2.5 units lower, would let the picture
    // creep in the window. The drag first moves the photo off centre, as otherwise a zoom that
    // merely centred again could pass.
    void zoomKeepsWindowsCentrePixel()
    {
        Canvas canvas(QSizeF(400, 565));
        canvas.scene->setTemplate(template2000);
        placeAtScaleOne(canvas, photo1000);
        drag(canvas.scene, canvas.frame(), {QPointF(-35, 20)});
        // The window's centre, (1000, 1400) in the template, is not the paper's.
        const QPointF anchor = canvas.frame()->windowsCentre();
        QCOMPARE(anchor, QPointF(200, 280));
        const QPointF before = canvas.frame()->photoPointAt(anchor);
        canvas.scene->scalePhoto(2.0);
        QCOMPARE(canvas.page()->scale, 2.0);
        const QPointF after = canvas.frame()->photoPointAt(anchor);
        // The comparison is in photo pixels and far finer than one of them, although the displayed
        // size is cut to whole units: 483.7 x 386.9 becomes 483 x 386. The offset must therefore
        // not be rounded after a zoom.
        QVERIFY(std::abs(after.x() - before.x()) < 1e-9);
        QVERIFY(std::abs(after.y() - before.y()) < 1e-9);
        QCOMPARE(canvas.frame()->displayedSize(), QSizeF(483, 386));
        QCOMPARE(canvas.frame()->composite, canvas.frame()->referenceComposite());
    }

    // Zoom steps and drags show the photo the fast way; once they rest, it is smooth again.
    void quickWhileZoomingSmoothAtRest()
    {
        // The composite has two states, quick and smooth, and referenceComposite() is expected to
        // match it in both. The switch back after a zoom comes from the event loop some time
        // later, so it is waited for; after a drag it comes with the release itself and is checked
        // at once.
        Canvas canvas(QSizeF(400, 565));
        canvas.scene->setTemplate(template2000);
        placeAtScaleOne(canvas, photo1000);
        TBPhotoEditViewItem *frame = canvas.frame();
        QVERIFY(!frame->isQuick());

        canvas.scene->scalePhoto(0.7);
        QVERIFY(frame->isQuick());
        // QImage shares its data until one side is written to, so this copy keeps the quick pixels
        // when the frame builds its smooth ones.
        const QImage quick = frame->composite;
        QCOMPARE(quick, frame->referenceComposite());
        QTRY_VERIFY(!frame->isQuick());
        // The same place, made smooth: the pattern's one-pixel stripes are averaged.
        QVERIFY(frame->composite != quick);
        QCOMPARE(frame->composite, frame->referenceComposite());

        // A drag keeps the smooth picture while it covers the frame, and the photo is smooth
        // again when the button is let go.
        sendMouse(canvas.scene, frame, QEvent::GraphicsSceneMousePress, QPointF(10, 10),
                  QPointF(10, 10));
        QVERIFY(frame->isQuick());
        // A single jump of 290 in both directions moves the photo much further than a normal step,
        // so the release has to make smooth a part of the photo that was not shown before.
        sendMouse(canvas.scene, frame, QEvent::GraphicsSceneMouseMove, QPointF(300, 300),
                  QPointF(10, 10));
        sendMouse(canvas.scene, frame, QEvent::GraphicsSceneMouseRelease, QPointF(300, 300),
                  QPointF(300, 300));
        QVERIFY(!frame->isQuick());
        QCOMPARE(frame->composite, frame->referenceComposite());
    }

    // Travel is collected until it is large enough and is then applied in whole units. A lone 3
    // leaves the photo in place, but 3 and 3 move it by 6, so the first short step is kept and not
    // lost. Fractions are cut towards zero on both axes: the upward row travels (2, -5.5) in all
    // and moves (2, -5), not (2, -6).
    void dragSteps_data()
    {
        QTest::addColumn<QList<QPointF>>("moves");
        QTest::addColumn<QPointF>("moved");
        QTest::addRow("3 stays") << QList<QPointF>{{3, 0}} << QPointF(0, 0);
        QTest::addRow("3 and 3 moves 6") << QList<QPointF>{{3, 0}, {3, 0}} << QPointF(6, 0);
        QTest::addRow("7.8 moves 7") << QList<QPointF>{{7.8, 0}} << QPointF(7, 0);
        QTest::addRow("fraction dropped")
            << QList<QPointF>{{7.8, 0}, {4.5, 0}, {0.5, 0}} << QPointF(12, 0);
        QTest::addRow("vertical up") << QList<QPointF>{{1, -2}, {1, -3.5}} << QPointF(2, -5);
        QTest::addRow("diagonal") << QList<QPointF>{{-4, 4}, {-2, 2}} << QPointF(-6, 6);
    }

    void dragSteps()
    {
        QFETCH(QList<QPointF>, moves);
        QFETCH(QPointF, moved);
        Canvas canvas(QSizeF(400, 565));
        canvas.scene->setTemplate(template2000);
        placeAtScaleOne(canvas, photo1000);
        TBPhotoEditViewItem *frame = canvas.frame();
        const QPointF start = frame->photoOffset;
        const QPointF end = drag(canvas.scene, frame, moves);
        QCOMPARE(frame->photoOffset, start + moved);
        // The model follows the photo during the drag and not only on release, since no release
        // has been sent yet. After the row that moves 7, the offset is 79 + 7 = 86 and the stored
        // fraction 86 / K400 / 1000, about 0.3556.
        QCOMPARE(canvas.page()->imgLeftOff, frame->photoOffset.x() / K400 / 1000);
        QCOMPARE(canvas.page()->imgTopOff, frame->photoOffset.y() / K400 / 800);
        QCOMPARE(frame->composite, frame->referenceComposite());
        sendMouse(canvas.scene, frame, QEvent::GraphicsSceneMouseRelease, end, end);
        // Finish whatever travel is pending so that the next row starts from nothing.
        const QPointF rest = moves.isEmpty() ? QPointF() : QPointF(5, 0);
        drag(canvas.scene, frame, {rest});
        sendMouse(canvas.scene, frame, QEvent::GraphicsSceneMouseRelease, end, end);
    }

    // The event sent here reports the left button as held, so the buttons alone cannot tell that
    // no press came before it. The frame has to go by its own dragging flag, which the press sets.
    void moveWithoutPressIsIgnored()
    {
        Canvas canvas(QSizeF(400, 565));
        canvas.scene->setPhoto(photo1000);
        const QPointF start = canvas.frame()->photoOffset;
        sendMouse(canvas.scene, canvas.frame(), QEvent::GraphicsSceneMouseMove, QPointF(50, 50),
                  QPointF(10, 10));
        QCOMPARE(canvas.frame()->photoOffset, start);
        QVERIFY(!canvas.frame()->dragging);
    }

    // The outline is drawn when the item is painted and is not part of the composite, so the test
    // renders the whole scene. The 200 x 150 photo is displayed 48 x 36, which gives at most 96
    // points on the two rows looked at; asking for more than 20 leaves room for a pen that covers
    // only part of them. The count before the press shows that the photo itself has no such gray.
    void outlineOnlyWhileDragging()
    {
        Canvas canvas(QSizeF(400, 565));
        const QString blue = TestImages::save(dir.path(), QStringLiteral("blue.png"),
                                              TestImages::solid(200, 150, Qt::blue));
        placeAtScaleOne(canvas, blue);
        TBPhotoEditViewItem *frame = canvas.frame();
        const QRect outline = QRectF(frame->photoOffset, QSizeF(frame->shownSize())).toRect();
        QCOMPARE(grayPixelsOn(paintPaper(canvas.scene), outline), 0);
        sendMouse(canvas.scene, frame, QEvent::GraphicsSceneMousePress, QPointF(10, 10),
                  QPointF(10, 10));
        QVERIFY(frame->dragging);
        QCOMPARE(frame->cursor().shape(), Qt::ClosedHandCursor);
        QVERIFY(grayPixelsOn(paintPaper(canvas.scene), outline) > 20);
        sendMouse(canvas.scene, frame, QEvent::GraphicsSceneMouseRelease, QPointF(10, 10),
                  QPointF(10, 10));
        QVERIFY(!frame->dragging);
        QCOMPARE(frame->cursor().shape(), Qt::OpenHandCursor);
        QCOMPARE(grayPixelsOn(paintPaper(canvas.scene), outline), 0);
    }

    // The item's bounds have to take in the whole photo, or the part beyond the paper could be
    // neither repainted nor pressed. The photo spans x from -336 to 1164 and the frame 0 to 827,
    // so together they are 1500 wide, while the height is the frame's 827.
    void photoReachesOutsideFrame()
    {
        // Half a frame unit per grid unit: the photo is displayed 1500 x 300.
        Canvas canvas(QSizeF(A4Grid / 2, A4Grid / 2));
        const QString photo = TestImages::save(dir.path(), QStringLiteral("wide.png"),
                                               TestImages::solid(3000, 600, Qt::blue));
        placeAtScaleOne(canvas, photo);
        TBPhotoEditViewItem *frame = canvas.frame();
        // The offsets are half of 827 - 1500 = -673 and of 827 - 300 = 527. Both lose their
        // fraction towards zero, so -336.5 becomes -336 and 263.5 becomes 263.
        QCOMPARE(frame->photoOffset, QPointF(-336, 263));
        QCOMPARE(frame->boundingRect(), QRectF(-336, 0, 1500, 827));
        // The press may start outside the photo and outside the frame picture.
        sendMouse(canvas.scene, frame, QEvent::GraphicsSceneMousePress, QPointF(-330, 5),
                  QPointF(-330, 5));
        QVERIFY(frame->dragging);
        sendMouse(canvas.scene, frame, QEvent::GraphicsSceneMouseRelease, QPointF(-330, 5),
                  QPointF(-330, 5));
    }

    // The open hand is shown only where there is a photo to take hold of. Fitted to the window,
    // this photo is displayed 606 x 484 and starts at y = 38, so the point (20, 20) lies above it,
    // and under the template's border as well, while (150, 250) is on the photo and in the window.
    void hoverCursor()
    {
        Canvas canvas(QSizeF(400, 565));
        canvas.scene->setTemplate(template2000);
        canvas.scene->setPhoto(photo1000);
        TBPhotoEditViewItem *frame = canvas.frame();
        QVERIFY(frame->acceptHoverEvents());
        // Files dropped on the paper are the view's to take; the frame is no drop target
        // that would swallow them.
        QVERIFY(!frame->acceptDrops());
        // The item moves the photo inside the frame by its own mouse handling. With the toolkit's
        // movable flag set, a drag could shift the frame itself off the paper.
        QVERIFY(!(frame->flags() & QGraphicsItem::ItemIsSelectable));
        QVERIFY(!(frame->flags() & QGraphicsItem::ItemIsMovable));
        QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
        canvas.scene->sendEvent(frame, &leave);
        QCOMPARE(frame->cursor().shape(), Qt::ArrowCursor);
        QGraphicsSceneHoverEvent outside(QEvent::GraphicsSceneHoverMove);
        outside.setPos(QPointF(20, 20));
        canvas.scene->sendEvent(frame, &outside);
        QCOMPARE(frame->cursor().shape(), Qt::ArrowCursor);
        QGraphicsSceneHoverEvent over(QEvent::GraphicsSceneHoverMove);
        over.setPos(QPointF(150, 250));
        canvas.scene->sendEvent(frame, &over);
        QCOMPARE(frame->cursor().shape(), Qt::OpenHandCursor);
    }

    // The template lies over the photo: its opaque part hides the photo, its clear part shows it
    // unchanged, and its half-clear part mixes with it. White at alpha 128 over blue gives red and
    // green of about 128 and blue of 128 + 127 = 255; a difference of one is allowed for the
    // rounding of premultiplied colours.
    void composition()
    {
        // Three bands: opaque red, transparent, half-transparent white.
        QImage tmpl(60, 20, QImage::Format_ARGB32);
        for (int x = 0; x < 60; ++x) {
            const QColor c = x < 20 ? QColor(255, 0, 0, 255)
                                    : (x < 40 ? QColor(0, 0, 0, 0) : QColor(255, 255, 255, 128));
            for (int y = 0; y < 20; ++y)
                tmpl.setPixelColor(x, y, c);
        }
        Canvas canvas(QSizeF(60, 20));
        canvas.scene->setTemplate(TestImages::save(dir.path(), QStringLiteral("bands.png"), tmpl));
        canvas.scene->setPhoto(TestImages::save(dir.path(), QStringLiteral("bluebg.png"),
                                                TestImages::solid(60, 20, Qt::blue)));
        const QImage &c = canvas.frame()->composite;
        QCOMPARE(c.pixelColor(10, 10), QColor(255, 0, 0, 255));
        QCOMPARE(c.pixelColor(30, 10), QColor(0, 0, 255, 255));
        const QColor blend = c.pixelColor(50, 10);
        QCOMPARE(blend.alpha(), 255);
        QVERIFY2(std::abs(blend.red() - 128) <= 1 && std::abs(blend.green() - 128) <= 1 &&
                     blend.blue() >= 254,
                 qPrintable(blend.name(QColor::HexArgb)));
    }

    // Each row compares the frame's shortcuts with the plain composition in another state: turns
    // beyond a full circle or off the quarter, offsets below zero, zooms where only a part of the
    // photo is kept, a print resolution, and a frame of fractional size. In the first part row the
    // photo is displayed about 400 x 266 in a frame of 100 x 100.
    void cachedMatchesNaive_data()
    {
        QTest::addColumn<int>("rotate");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("fractions");
        QTest::addColumn<double>("resolution");
        QTest::addColumn<QSizeF>("frame");
        QTest::addRow("plain") << 0 << 1.0 << QPointF(0.1, 0.2) << 1.0 << QSizeF(150, 200);
        QTest::addRow("half-unit offset")
            << 0 << 1.0 << QPointF(1.5 / 300, 0.5 / 200) << 1.0 << QSizeF(150, 200);
        QTest::addRow("negative half offset")
            << 90 << 1.3 << QPointF(-2.5 / 390, -0.5 / 260) << 1.0 << QSizeF(150, 200);
        QTest::addRow("turned 90") << 90 << 0.7 << QPointF(0.05, -0.1) << 1.0 << QSizeF(150, 200);
        QTest::addRow("turned 180") << 180 << 1.0 << QPointF(-0.2, 0.1) << 1.0 << QSizeF(150, 200);
        QTest::addRow("turned 270") << 270 << 2.0 << QPointF(-0.3, -0.4) << 1.0 << QSizeF(150, 200);
        QTest::addRow("turned -450") << -450 << 1.0 << QPointF(0.1, 0.1) << 1.0 << QSizeF(150, 200);
        QTest::addRow("odd angle") << 30 << 1.0 << QPointF(0.1, 0.1) << 1.0 << QSizeF(150, 200);
        QTest::addRow("zoomed in, kept in part")
            << 0 << 4.0 << QPointF(-0.5, -0.4) << 1.0 << QSizeF(100, 100);
        QTest::addRow("zoomed, turned, part")
            << 270 << 3.0 << QPointF(-0.3, -0.2) << 1.0 << QSizeF(100, 100);
        QTest::addRow("photo outside frame")
            << 0 << 1.0 << QPointF(5.0, 5.0) << 1.0 << QSizeF(150, 200);
        QTest::addRow("print resolution")
            << 90 << 1.1 << QPointF(0.15, -0.05) << 3.125 << QSizeF(150, 200);
        QTest::addRow("fractional frame")
            << 0 << 1.0 << QPointF(0.1, 0.1) << 1.0 << QSizeF(150.7, 199.3);
    }

    void cachedMatchesNaive()
    {
        QFETCH(int, rotate);
        QFETCH(double, scale);
        QFETCH(QPointF, fractions);
        QFETCH(double, resolution);
        QFETCH(QSizeF, frame);
        const QString tmpl = TestImages::save(
            dir.path(), QStringLiteral("win.png"),
            TestImages::framed(300, 400, QColor(0, 128, 0, 200), QRect(30, 40, 240, 300)));
        RdPageItm page;
        page.framePath = tmpl;
        page.imagePath = patternPhoto;
        page.rotate = rotate;
        page.scale = scale;
        page.imgLeftOff = fractions.x();
        page.imgTopOff = fractions.y();
        TBPhotoEditViewItem item;
        // A paper as wide as the template: one template pixel per grid unit.
        item.setGridWidth(300);
        // An item given a print resolution keeps no intermediate picture, so the other rows leave
        // it unset and run as a frame on the screen does.
        if (resolution != 1.0)
            item.setPrintResolution(resolution);
        item.model = &page;
        item.buildFromModel();
        item.setGeometry(QRectF(QPointF(0, 0), frame));
        // The composite's sides are cut and not rounded: 150 x 3.125 = 468.75 gives 468 pixels,
        // and a frame of 150.7 x 199.3 gives 150 x 199.
        QCOMPARE(item.composite.size(),
                 QSize(int(frame.width() * resolution), int(frame.height() * resolution)));
        // A page that came out opaque is held without alpha, so both pictures are brought to one
        // format before they are compared.
        QCOMPARE(item.composite.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 item.referenceComposite());

        // Drag in several directions, far enough to leave any part kept for dragging.
        QGraphicsScene scene;
        scene.addItem(&item);
        QPointF at(10, 10);
        sendMouse(&scene, &item, QEvent::GraphicsSceneMousePress, at, at);
        // The steps go right, up, and then far left and far right, the last one by a fraction. The
        // composite is checked after every step, because a wrongly reused part would be wrong only
        // until the next full rebuild.
        for (const QPointF &step : {QPointF(7, 0), QPointF(0, -9), QPointF(-60, 45),
                                    QPointF(130, -140), QPointF(-5.5, 5.5)}) {
            sendMouse(&scene, &item, QEvent::GraphicsSceneMouseMove, at + step, at);
            at += step;
            QCOMPARE(item.composite.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     item.referenceComposite());
        }
        sendMouse(&scene, &item, QEvent::GraphicsSceneMouseRelease, at, at);
        // addItem gave the item to the scene, which deletes its items when it is destroyed. This
        // item lives on the stack, and the scene, declared later, goes first, so the item has to
        // be taken back.
        scene.removeItem(&item);
    }

    // Zoomed in this far, the whole photo would take 1800 x 1200 = 2,160,000 pixels for a frame of
    // 10,000. The frame may keep only a part of it, at most four times its own area, so the memory
    // used does not grow with the zoom; the composite must not show the difference.
    void zoomedPhotoKeptInPart()
    {
        RdPageItm page;
        page.imagePath = patternPhoto;
        page.scale = 6.0;
        page.imgLeftOff = -0.4;
        page.imgTopOff = -0.4;
        TBPhotoEditViewItem item;
        // One frame unit per grid unit.
        item.setGridWidth(100);
        item.model = &page;
        item.buildFromModel();
        item.setGeometry(QRectF(0, 0, 100, 100));
        QCOMPARE(item.shownSize(), QSize(1800, 1200));
        QVERIFY(!item.shownPhoto.isNull());
        QVERIFY(item.shownPhoto.width() * item.shownPhoto.height() <= 4 * 100 * 100);
        QCOMPARE(item.composite, item.referenceComposite());
    }

    // At 0.1 frame units per grid unit and twice the resolution, the photo is 60 x 40 pixels in
    // the middle of a 400 x 564 page, from (170, 262) to (230, 302). The covered window spans
    // (180, 264) to (220, 294) and lies inside it. The turned photo, 40 x 60, covers a window of
    // 20 x 40.
    void printKeepsNothing_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<int>("rotate");
        QTest::addColumn<bool>("opaque");
        // The photo (300 x 200 at 0.1 x 2) covers a small window but not a large one.
        QTest::addRow("window uncovered") << QRect(200, 200, 1600, 2400) << 0 << false;
        QTest::addRow("window covered") << QRect(900, 1320, 200, 150) << 0 << true;
        QTest::addRow("turned, covered") << QRect(950, 1300, 100, 200) << 90 << true;
    }

    // A printed page is composed once and not dragged, so nothing is kept for reuse. The page is
    // opaque only when the photo fills the whole window, since the rest is hidden by the solid
    // template; otherwise clear pixels remain and the alpha channel is needed.
    void printKeepsNothing()
    {
        QFETCH(QRect, window);
        QFETCH(int, rotate);
        QFETCH(bool, opaque);
        const QString tmpl = TestImages::save(dir.path(), QStringLiteral("print-frame.png"),
                                              TestImages::framed(2000, 2820, Qt::red, window));
        RdPageItm page;
        page.imagePath = patternPhoto;
        page.framePath = tmpl;
        page.rotate = rotate;
        TBPhotoEditViewItem item;
        item.setGridWidth(2000);
        item.setPrintResolution(2.0);
        item.model = &page;
        item.buildFromModel();
        item.setGeometry(QRectF(0, 0, 200, 282));
        QCOMPARE(item.composite.size(), QSize(400, 564));
        QVERIFY(item.shownPhoto.isNull());
        // An opaque page is held without alpha; its pixels are those composed.
        QCOMPARE(item.composite.format(),
                 opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(item.composite.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 item.referenceComposite());
    }

    // Each row names the reason the loader has to give, since the user is told why a picture is
    // not shown. An empty name stands for a file that is never written, and a name with a leading
    // slash for one written to a folder that is not registered: that one is a good PNG and has to
    // be refused for its place alone.
    void unreadableFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        const QByteArray png = TestImages::encoded(TestImages::pattern(64, 48), "PNG");
        const QByteArray jpeg = TestImages::encoded(TestImages::pattern(64, 48), "JPG");
        // A PNG whose header claims 100000 x 100000 pixels (40 GB decoded).
        const QByteArray bomb = TestImages::pngClaiming(100000, 100000);

        QTest::addColumn<int>("failure");
        QTest::addRow("empty") << QByteArray() << QStringLiteral("empty.png")
                               << int(TbImageCache::Empty);
        QTest::addRow("text") << QByteArray("not a picture\n") << QStringLiteral("text.jpg")
                              << int(TbImageCache::Unreadable);
        // 40 bytes hold the PNG signature (8) and the header chunk (25) but none of the picture's
        // data. The size can be read and is harmless, so the failure shows only when the pixels
        // are decoded.
        QTest::addRow("png header only")
            << png.left(40) << QStringLiteral("cut.png") << int(TbImageCache::Unreadable);
        QTest::addRow("jpeg header only")
            << jpeg.left(30) << QStringLiteral("cut.jpg") << int(TbImageCache::Unreadable);
        QTest::addRow("huge claimed size")
            << bomb << QStringLiteral("bomb.png") << int(TbImageCache::TooLarge);
        QTest::addRow("missing") << QByteArray() << QString() << int(TbImageCache::Missing);
        QTest::addRow("outside the folders")
            << png << QStringLiteral("/outside.png") << int(TbImageCache::Refused);
    }

    void unreadableFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(int, failure);
        QString path = dir.filePath(QStringLiteral("missing-file.png"));
        QTemporaryDir elsewhere;
        if (!name.isEmpty()) {
            path = name.startsWith(QLatin1Char('/')) ? elsewhere.path() + name : dir.filePath(name);
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        // Starts as a real picture, so the check below proves that a failed load clears it. A
        // caller that ignores the result then gets a null image and not the one from before.
        QImage image(5, 5, QImage::Format_RGB32);
        QVERIFY(!TBPhotoEditViewItem::loadArgbImage(path, image));
        QVERIFY(image.isNull());
        // Why, for the user.
        TbImageCache::Failure why = TbImageCache::Loaded;
        QSize claimed;
        QVERIFY(TbImageCache::load(path, &why, &claimed).isNull());
        QCOMPARE(int(why), failure);
        QCOMPARE(claimed, why == TbImageCache::TooLarge ? QSize(100000, 100000) : QSize());

        // A frame whose photo cannot be read shows its template alone and zooms nothing.
        Canvas canvas(QSizeF(400, 565));
        canvas.scene->setTemplate(template2000);
        canvas.scene->setPhoto(path);
        QVERIFY(canvas.frame()->photoImage.isNull());
        // The paper says which picture it cannot show.
        QCOMPARE(canvas.frame()->lackMark(),
                 QStringLiteral("Not shown: %1").arg(QFileInfo(path).fileName()));
        QCOMPARE(canvas.frame()->composite, canvas.frame()->referenceComposite());
        canvas.scene->scalePhoto(2.0);
        QCOMPARE(canvas.page()->scale, 1.0);
        // Turning and dragging have to be harmless without a photo. The offset stays at -1, the
        // mark for not placed, so no fraction worked out from a photo of no size gets into the
        // model.
        canvas.scene->rotatePhoto(90);
        drag(canvas.scene, canvas.frame(), {QPointF(20, 20)});
        QCOMPARE(canvas.page()->imgLeftOff, -1.0);

        // And a frame whose template cannot be read shows the photo alone.
        canvas.scene->setTemplate(path);
        canvas.scene->setPhoto(photo1000);
        QVERIFY(canvas.frame()->templateImage.isNull());
        QCOMPARE(canvas.frame()->lackMark(),
                 QStringLiteral("Not shown: %1").arg(QFileInfo(path).fileName()));
        // Measured against the paper as with a template.
        QCOMPARE(canvas.frame()->fitFactor, K400);
        QCOMPARE(canvas.frame()->composite.pixelColor(200, 280).alpha(), 255);
    }

    // Feeds damaged pictures to the decoder: 150 from each format that could be written, with one
    // to eight bytes overwritten at random places, and every fifth one also cut short, possibly to
    // nothing. Whether a picture decodes does not matter, only that the call returns and that what
    // it returns has the format the frame composes with.
    void corruptedPicturesNeverCrash()
    {
        QByteArray png;
        QByteArray jpeg;
        QByteArray bmp;
        for (auto [bytes, format] :
             {std::pair<QByteArray *, const char *>{&png, "PNG"}, {&jpeg, "JPG"}, {&bmp, "BMP"}}) {
            QBuffer buffer(bytes);
            buffer.open(QIODevice::WriteOnly);
            TestImages::pattern(48, 32).save(&buffer, format);
        }
        // The seed is fixed, so each run makes the same damaged files and a failure can be
        // repeated.
        QRandomGenerator rng(4242);
        int decoded = 0;
        const QString path = dir.filePath(QStringLiteral("mutant"));
        for (const QByteArray *original : {&png, &jpeg, &bmp}) {
            if (original->isEmpty())
                continue;
            for (int i = 0; i < 150; ++i) {
                QByteArray bytes = *original;
                const int flips = 1 + rng.bounded(8);
                for (int f = 0; f < flips; ++f)
                    bytes[rng.bounded(int(bytes.size()))] = char(rng.bounded(256));
                if (i % 5 == 0)
                    bytes.truncate(rng.bounded(int(bytes.size())));
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(bytes);
                file.close();
                const QImage image = TbImageCache::decode(path);
                if (!image.isNull()) {
                    ++decoded;
                    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
                }
            }
        }
        // Guards the test itself: if no damaged file decoded at all, the format check above would
        // not have run once.
        QVERIFY(decoded > 0);
    }

    // Covers the pixel layouts the decoders hand over, since each takes its own way to
    // premultiplied 32 bits. The palette picture gets one fully transparent entry, and the RGBA
    // one an alpha that changes from pixel to pixel: at x = 20, y = 13 it is 260 & 255 = 4.
    void loadedPixelsMatchPainted_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QString>("name");
        QImage indexed = TestImages::pattern(40, 30).convertToFormat(QImage::Format_Indexed8);
        indexed.setColor(0, qRgba(0, 0, 0, 0));
        QImage rgba = TestImages::pattern(40, 30).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                rgba.setPixelColor(x, y, QColor::fromRgba(qRgba(x * 6, y * 8, 90, (x * y) & 255)));
        QTest::addRow("png rgb") << TestImages::pattern(40, 30) << QStringLiteral("a.png");
        QTest::addRow("png rgba") << rgba << QStringLiteral("b.png");
        QTest::addRow("png palette") << indexed << QStringLiteral("c.png");
        QTest::addRow("png gray") << TestImages::pattern(40, 30).convertToFormat(
                                         QImage::Format_Grayscale8)
                                  << QStringLiteral("d.png");
        QTest::addRow("png 16 bit")
            << rgba.convertToFormat(QImage::Format_RGBA64) << QStringLiteral("e.png");
        QTest::addRow("bmp") << TestImages::pattern(40, 30) << QStringLiteral("f.bmp");
        QTest::addRow("jpeg") << TestImages::pattern(40, 30) << QStringLiteral("h.jpg");
        QTest::addRow("jpeg named png")
            << TestImages::pattern(40, 30) << QStringLiteral("i.jpg.png");
    }

    void loadedPixelsMatchPainted()
    {
        QFETCH(QImage, picture);
        QFETCH(QString, name);
        QString path = dir.filePath(name);
        // save() picks the format from the file's ending, so JPEG data under a .png name has to be
        // asked for by name. The loader must then go by the content and not by the ending.
        if (name.endsWith(QStringLiteral(".jpg.png"))) {
            QVERIFY(picture.save(path, "JPG"));
        } else {
            QVERIFY(picture.save(path));
        }
        QImage loaded;
        QVERIFY(TBPhotoEditViewItem::loadArgbImage(path, loaded));
        QCOMPARE(loaded.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(loaded, paintedArgb(path));
    }

    // Two items showing one file have to share one decoded picture. Equal keys and equal addresses
    // prove that nothing was copied; constBits() is used because bits() would detach the image and
    // make a copy of its own. The inner block ends the life of both items before the cache is
    // counted.
    void decodedOnceAndShared()
    {
        {
            RdPageItm page;
            page.imagePath = patternPhoto;
            TBPhotoEditViewItem a;
            a.model = &page;
            a.buildFromModel();
            TBPhotoEditViewItem b;
            b.model = &page;
            b.buildFromModel();
            QVERIFY(!a.photoImage.isNull());
            QCOMPARE(a.photoImage.cacheKey(), b.photoImage.cacheKey());
            QCOMPARE(a.photoImage.constBits(), b.photoImage.constBits());
            QVERIFY(TbImageCache::heldCount() >= 1);
        }
        // Nobody holds the photo any more: neither does the cache.
        QCOMPARE(TbImageCache::heldCount(), 0);
    }

    // The first picture is still held during the second load, so the cache still has its entry for
    // this path. The green picture can only come back if the cache notices that the file has
    // changed.
    void cacheSeesChangedFile()
    {
        const QString path = dir.filePath(QStringLiteral("changing.png"));
        QVERIFY(TestImages::solid(20, 20, Qt::red).save(path));
        const QImage first = TbImageCache::load(path);
        QCOMPARE(first.pixelColor(0, 0), QColor(Qt::red));
        QFile::remove(path);
        QVERIFY(TestImages::solid(20, 20, Qt::green).save(path));
        // Same size; the file system's clock may not have moved on yet, so move it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                 QFileDevice::FileModificationTime));
        const QImage second = TbImageCache::load(path);
        QCOMPARE(second.pixelColor(0, 0), QColor(Qt::green));
    }

    // Photos above the toolkit's default 128 MB decoding limit are ordinary input once the
    // program raises it (as main() does).
    void bigPhoto()
    {
        const QString path = dir.filePath(QStringLiteral("big.jpg"));
        {
            // 6000 x 6000 pixels of 4 bytes are 144,000,000 bytes, about 137 MB, just above the
            // default limit. The block frees this picture before the file is decoded again, so the
            // two are not in memory together.
            QImage big(6000, 6000, QImage::Format_RGB32);
            big.fill(QColor(30, 90, 200));
            QPainter p(&big);
            p.fillRect(0, 0, 3000, 3000, QColor(220, 40, 40));
            p.end();
            QVERIFY(big.save(path, "JPG", 50));
        }
        // The limit belongs to the whole process, so the old value is put back at the end for the
        // tests that follow.
        const int oldLimit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(1024);
        {
            Canvas canvas(QSizeF(400, 565));
            canvas.scene->setTemplate(template2000);
            placeAtScaleOne(canvas, path);
            TBPhotoEditViewItem *frame = canvas.frame();
            QCOMPARE(frame->photoImage.size(), QSize(6000, 6000));
            QCOMPARE(frame->photoImage.format(), QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(frame->displayedSize(), QSizeF(1451, 1451));
            drag(canvas.scene, frame, {QPointF(25, -25)});
            canvas.scene->scalePhoto(1.5);
            QCOMPARE(canvas.page()->scale, 1.5);
            QCOMPARE(frame->composite, frame->referenceComposite());
            // What the frame keeps besides the photo stays small.
            QVERIFY(frame->shownPhoto.sizeInBytes() <= frame->photoImage.sizeInBytes() / 4);
        }
        QImageReader::setAllocationLimit(oldLimit);
    }
};

QTEST_MAIN(TestFrameItem)
#include "tst_frameitem.moc"
