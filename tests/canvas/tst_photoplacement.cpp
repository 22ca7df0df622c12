// Where a photo goes and how it moves: stood upright by its EXIF orientation, first placed
// just covering the template's windows, zoomed and turned about the windows' centre or the
// pointer, and the print resolution that follows from the zoom.

#include "FakeHost.h"
#include "PhotoFixtures.h"
#include "RdPageItm.h"
#include "TamblePaper.h"
#include "TbFrameWindows.h"
#include "TbImageCache.h"
#include "TbPaths.h"
#include "TBPhotoEditScene.h"
#include "TBPhotoEditViewItem.h"
#include "TbPrintResolutionLabel.h"
#include "TbWheelBurst.h"
#include "TestImages.h"

#include <QDir>
#include <QGraphicsSceneWheelEvent>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// The main window's part: records what the canvas reports about the photo's zoom and
// wheel bursts, in the order it hears of them.
class RecordingHost : public FakeHost
{
public:
    void photoZoomChanged(double scale, double pixelsPerInch) override
    {
        zooms.append(scale);
        log.append(QStringLiteral("zoom"));
        lastPpi = pixelsPerInch;
    }
    void photoWheelBurst(bool started) override
    {
        log.append(started ? QStringLiteral("burst") : QStringLiteral("end"));
    }
    QList<double> zooms;
    QStringList log;
    double lastPpi = -1;
};

// A scene whose paper is exactly its rectangle, so the frame has the size the test picks.
struct Canvas
{
    explicit Canvas(const QSizeF &frame)
    {
        host.doc.paperSize = 2;
        scene = new TBPhotoEditScene(QRectF(QPointF(0, 0), frame), &host, nullptr);
        host.scene = scene;
    }
    ~Canvas() { delete scene; }
    RdPageItm *page() const { return host.doc.paper->pageItems.first(); }
    TBPhotoEditViewItem *frame() const { return page()->viewItem; }

    RecordingHost host;
    TBPhotoEditScene *scene = nullptr;
};

// A template with one soft-edged oval window well off the page's centre.
QImage offCentreTemplate(const QSize &size, const QRect &window)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(QColor(200, 40, 90));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(window);
    return img;
}

// The bounding box of the see-through pixels, found the plain way.
QRect seeThrough(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int left = argb.width();
    int top = argb.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) == 255)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Written without compression: these pictures are large and only read back once.
QString saveFast(const QDir &dir, const QString &name, const QImage &image)
{
    const QString path = dir.filePath(name);
    image.save(path, "PNG", 100);
    return path;
}

// Where photo pixel p lands in the frame, from what the document stores alone: the offsets
// as fractions of the displayed photo, the zoom and the turn in quarter turns.
QPointF landsAt(const RdPageItm &page, const QSize &photo, double fit, const QPointF &p)
{
    const double ks = fit * page.scale;
    const QPointF offset(photo.width() * page.imgLeftOff * ks,
                         photo.height() * page.imgTopOff * ks);
    const double w = std::trunc(photo.width() * ks);
    const double h = std::trunc(photo.height() * ks);
    const QPointF d(p.x() * w / photo.width(), p.y() * h / photo.height());
    switch (((page.rotate % 360) + 360) % 360) {
    case 90:
        return offset + QPointF(h - d.y(), d.x());
    case 180:
        return offset + QPointF(w - d.x(), h - d.y());
    case 270:
        return offset + QPointF(d.y(), w - d.x());
    default:
        return offset + d;
    }
}

// The photo pixel under a frame point, the other way round.
QPointF pixelAt(const RdPageItm &page, const QSize &photo, double fit, const QPointF &at)
{
    const double ks = fit * page.scale;
    const QPointF offset(photo.width() * page.imgLeftOff * ks,
                         photo.height() * page.imgTopOff * ks);
    const double w = std::trunc(photo.width() * ks);
    const double h = std::trunc(photo.height() * ks);
    const QPointF r = at - offset;
    QPointF d = r;
    switch (((page.rotate % 360) + 360) % 360) {
    case 90:
        d = QPointF(r.y(), h - r.x());
        break;
    case 180:
        d = QPointF(w - r.x(), h - r.y());
        break;
    case 270:
        d = QPointF(w - r.y(), r.x());
        break;
    default:
        break;
    }
    return QPointF(d.x() * photo.width() / w, d.y() * photo.height() / h);
}

void wheel(QGraphicsScene *scene, const QPointF &at, int delta)
{
    QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
    event.setScenePos(at);
    event.setDelta(delta);
    event.setOrientation(Qt::Vertical);
    QCoreApplication::sendEvent(scene, &event);
}

bool near(QRgb a, const QColor &b)
{
    return qAbs(qRed(a) - b.red()) < 24 && qAbs(qGreen(a) - b.green()) < 24 &&
           qAbs(qBlue(a) - b.blue()) < 24;
}

const QSize TemplateSize(2000, 2825);
const QRect Window(300, 500, 900, 1200);

} // namespace

class TestPhotoPlacement : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString tmpl;
    QRect tmplWindows;
    QString landscape;
    QString portrait;
    // The program's own templates, kept while the test runs: each is decoded once.
    QHash<QString, QImage> programTemplates;

    QString sideways(int orientation, const QSize &scene)
    {
        const QImage stored = PhotoFixtures::storedAs(PhotoFixtures::quarters(scene), orientation);
        const QString path = dir.filePath(QStringLiteral("o%1-%2x%3.jpg")
                                              .arg(orientation)
                                              .arg(scene.width())
                                              .arg(scene.height()));
        PhotoFixtures::write(
            path, PhotoFixtures::withExifThumbnail(PhotoFixtures::encode(stored, "JPEG", 95),
                                                   QImage(), false, orientation));
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Templates are read only from the template folder: here the test's own.
        TbPaths::setTemplateDir(dir.path());
        tmpl = saveFast(dir.path(), QStringLiteral("frame.png"),
                        offCentreTemplate(TemplateSize, Window));
        tmplWindows = seeThrough(TbImageCache::load(tmpl));
        landscape = TestImages::save(dir.path(), QStringLiteral("landscape.png"),
                                     TestImages::pattern(1200, 900));
        portrait = TestImages::save(dir.path(), QStringLiteral("portrait.png"),
                                    TestImages::pattern(600, 1000));
    }

    void windowsFound()
    {
        const QImage image = TbImageCache::load(tmpl);
        QCOMPARE(TbFrameWindows::bounds(image), tmplWindows);
        QVERIFY(TbFrameWindows::bounds(image).contains(Window.adjusted(1, 1, -1, -1)));
        QCOMPARE(TbFrameWindows::bounds(TestImages::solid(20, 20, Qt::red)), QRect());
        QCOMPARE(TbFrameWindows::bounds(QImage()), QRect());
    }

    // The first zoom for camera photos on the program's own templates of both papers:
    // it covers the windows, and only just.
    void firstScaleOnBothPapers_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QSize>("photo");
        for (const char *paper : {"18", "28"}) {
            QTest::addRow("%s, 12 MP", paper) << QString::fromLatin1(paper) << QSize(4000, 3000);
            QTest::addRow("%s, 12 MP upright", paper)
                << QString::fromLatin1(paper) << QSize(3000, 4000);
            QTest::addRow("%s, 2 MP", paper) << QString::fromLatin1(paper) << QSize(1632, 1224);
            QTest::addRow("%s, 50 MP", paper) << QString::fromLatin1(paper) << QSize(8160, 6120);
        }
    }
    void firstScaleOnBothPapers()
    {
        QFETCH(QString, paper);
        QFETCH(QSize, photo);
        const QString installed = QStringLiteral(TAMBLE_PROGRAM_DIR "/Resources/template/images");
        TbPaths::setTemplateDir(installed);
        const auto ownTemplates = qScopeGuard([this] { TbPaths::setTemplateDir(dir.path()); });
        const QDir folder(installed + QLatin1Char('/') + paper + QStringLiteral("/ball"));
        const QStringList files = folder.entryList({QStringLiteral("*.png")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        if (!programTemplates.contains(paper))
            programTemplates.insert(paper, TbImageCache::load(folder.filePath(files.first())));
        const QImage image = programTemplates.value(paper);
        const QRect windows = seeThrough(image);
        QVERIFY(!windows.isEmpty());
        QCOMPARE(TbFrameWindows::bounds(image), windows);
        const double s = TBPhotoEditViewItem::coverScale(photo, QSizeF(windows.size()));
        QVERIFY(photo.width() * s >= windows.width() && photo.height() * s >= windows.height());
        QVERIFY(photo.width() * s / 1.02 < windows.width() ||
                photo.height() * s / 1.02 < windows.height());
        qInfo("%s: first zoom %.3f", qPrintable(QTest::currentDataTag()), s);
    }

    // A new photo starts unturned and fitted, whatever the last one's zoom and turn, with
    // every see-through pixel of the template covered: on screen and in print.
    void newPhotoStartsFitted_data()
    {
        QTest::addColumn<bool>("landscapePhoto");
        QTest::addColumn<QSizeF>("frame");
        QTest::addColumn<double>("printResolution");
        QTest::addRow("landscape, small frame") << true << QSizeF(400, 565) << 0.0;
        QTest::addRow("portrait, small frame") << false << QSizeF(400, 565) << 0.0;
        QTest::addRow("landscape, odd frame") << true << QSizeF(523.7, 739.6) << 0.0;
        QTest::addRow("portrait, print") << false << QSizeF(794, 1121) << 3.125;
    }
    void newPhotoStartsFitted()
    {
        QFETCH(bool, landscapePhoto);
        QFETCH(QSizeF, frame);
        QFETCH(double, printResolution);
        Canvas canvas(frame);
        canvas.scene->setTemplate(tmpl);
        // The previous photo was zoomed, turned and dragged.
        canvas.scene->setPhoto(landscapePhoto ? portrait : landscape);
        canvas.scene->rotatePhoto(90);
        canvas.scene->scalePhoto(1.7);
        canvas.page()->imgLeftOff = 0.3;
        canvas.frame()->refreshPhoto();

        const QString next = landscapePhoto ? landscape : portrait;
        canvas.scene->setPhoto(next);
        const QSize photo = canvas.frame()->photoImage.size();
        const QRect windows = tmplWindows;
        RdPageItm *page = canvas.page();
        QCOMPARE(page->rotate, 0);
        // The windows measured in grid units: template pixels in frame units, over the frame
        // units of a grid unit.
        const double t = canvas.frame()->templateFactor();
        const double fit = canvas.frame()->fitFactor;
        QCOMPARE(page->scale,
                 TBPhotoEditViewItem::coverScale(photo, QSizeF(windows.size()) * t / fit));
        // The slider hears of the new zoom.
        QCOMPARE(canvas.host.zooms.last(), page->scale);
        // Centred on the windows, not on the paper.
        const QPointF centre = QRectF(windows).center() * t;
        const QPointF landed =
            landsAt(*page, photo, fit, QPointF(photo.width(), photo.height()) / 2);
        QVERIFY2(QLineF(landed, centre).length() <= 1.0,
                 qPrintable(QStringLiteral("%1,%2").arg(landed.x()).arg(landed.y())));

        TBPhotoEditViewItem print;
        TBPhotoEditViewItem *item = canvas.frame();
        if (printResolution > 0.0) {
            print.setPrintResolution(printResolution);
            print.model = page;
            print.buildFromModel();
            print.setGeometry(QRectF(QPointF(0, 0), frame));
            item = &print;
        }
        const QImage composite = item->composite.convertToFormat(QImage::Format_ARGB32);
        const QImage scaledTemplate =
            TbImageCache::load(tmpl)
                .scaled(composite.size(), Qt::KeepAspectRatio, Qt::FastTransformation)
                .convertToFormat(QImage::Format_ARGB32);
        int bare = 0;
        int seen = 0;
        for (int y = 0; y < scaledTemplate.height(); ++y) {
            for (int x = 0; x < scaledTemplate.width(); ++x) {
                if (qAlpha(scaledTemplate.pixel(x, y)) == 255)
                    continue;
                ++seen;
                bare += qAlpha(composite.pixel(x, y)) < 255 ? 1 : 0;
            }
        }
        QVERIFY(seen > 1000);
        QCOMPARE(bare, 0);
    }

    // The photo pixel under the anchor stays there (within a pixel), checked against the
    // stored fractions: slider zooms and turns keep the windows' centre, wheel steps keep
    // the pointer.
    void anchorStaysPut_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addRow("slider in") << QStringList{QStringLiteral("scale 1.9")};
        QTest::addRow("slider out") << QStringList{QStringLiteral("scale 0.6")};
        QTest::addRow("slider, many moves")
            << QStringList{QStringLiteral("scale 0.804"), QStringLiteral("scale 0.808"),
                           QStringLiteral("scale 1.2"), QStringLiteral("scale 0.95")};
        QTest::addRow("four turns right")
            << QStringList{QStringLiteral("turn 90"), QStringLiteral("turn 90"),
                           QStringLiteral("turn 90"), QStringLiteral("turn 90")};
        QTest::addRow("four turns left")
            << QStringList{QStringLiteral("turn -90"), QStringLiteral("turn -90"),
                           QStringLiteral("turn -90"), QStringLiteral("turn -90")};
        QTest::addRow("wheel in and out")
            << QStringList{QStringLiteral("wheel 120 140 260"), QStringLiteral("wheel 120 140 260"),
                           QStringLiteral("wheel -240 200 300")};
        QTest::addRow("small wheel steps")
            << QStringList{QStringLiteral("wheel 15 120 250"), QStringLiteral("wheel 15 121 251"),
                           QStringLiteral("wheel -30 122 249")};
        QTest::addRow("turned, then zoomed and wheeled")
            << QStringList{QStringLiteral("turn 90"), QStringLiteral("scale 1.3"),
                           QStringLiteral("wheel 120 100 200"), QStringLiteral("turn 180"),
                           QStringLiteral("scale 0.7")};
    }
    void anchorStaysPut()
    {
        QFETCH(QStringList, steps);
        Canvas canvas(QSizeF(400, 565));
        canvas.scene->setTemplate(tmpl);
        canvas.scene->setPhoto(landscape);
        // Dragged off the first place, so that nothing is centred by chance.
        canvas.page()->imgLeftOff -= 0.07;
        canvas.page()->imgTopOff += 0.04;
        canvas.frame()->refreshPhoto();
        RdPageItm *page = canvas.page();
        const QSize photo = canvas.frame()->photoImage.size();
        const double fit = canvas.frame()->fitFactor;
        const QPointF windowsCentre =
            QRectF(tmplWindows).center() * canvas.frame()->templateFactor();

        for (const QString &step : steps) {
            const QStringList parts = step.split(QLatin1Char(' '));
            QPointF anchor = windowsCentre;
            if (parts.first() == QLatin1String("wheel"))
                anchor = QPointF(parts.at(2).toDouble(), parts.at(3).toDouble());
            const QPointF framed = pixelAt(*page, photo, fit, anchor);
            const double before = page->scale;
            if (parts.first() == QLatin1String("scale"))
                canvas.scene->scalePhoto(parts.at(1).toDouble());
            else if (parts.first() == QLatin1String("turn"))
                canvas.scene->rotatePhoto(parts.at(1).toInt());
            else
                wheel(canvas.scene, anchor, parts.at(1).toInt());
            if (parts.first() == QLatin1String("scale"))
                QCOMPARE(page->scale, parts.at(1).toDouble());
            if (parts.first() == QLatin1String("wheel"))
                QVERIFY(page->scale != before);
            const QPointF landed = landsAt(*page, photo, fit, framed);
            QVERIFY2(QLineF(landed, anchor).length() <= 1.0,
                     qPrintable(step + QStringLiteral(": %1,%2").arg(landed.x()).arg(landed.y())));
            // The item agrees with the reference.
            QVERIFY(QLineF(canvas.frame()->photoPointAt(anchor), framed).length() <= 1.0 / fit);
            QCOMPARE(canvas.frame()->composite, canvas.frame()->referenceComposite());
        }
    }

    // Wheel steps zoom by a tenth per notch, stay within what the slider can show and
    // are ignored off the photo; a burst of them opens once and closes when another
    // action comes or the wheel rests.
    void wheelBursts()
    {
        Canvas canvas(QSizeF(400, 565));
        canvas.scene->setTemplate(tmpl);
        canvas.scene->setPhoto(landscape);
        RdPageItm *page = canvas.page();
        const double first = page->scale;
        const QPointF over = canvas.frame()->windowsCentre();
        canvas.host.log.clear();
        // No burst may close on its own while a slow machine works through the steps.
        canvas.scene->wheelBurst->setRestInterval(60000);

        wheel(canvas.scene, over, 120);
        wheel(canvas.scene, over, 120);
        wheel(canvas.scene, over, -120);
        QVERIFY(std::abs(page->scale - first * 1.1) < 1e-9);
        QCOMPARE(canvas.host.log, (QStringList{QStringLiteral("burst"), QStringLiteral("zoom"),
                                               QStringLiteral("zoom"), QStringLiteral("zoom")}));
        QVERIFY(canvas.scene->wheelBurst->isOpen());

        // The slider closes the burst before it zooms.
        canvas.scene->scalePhoto(1.0);
        QCOMPARE(canvas.host.log.mid(4),
                 (QStringList{QStringLiteral("end"), QStringLiteral("zoom")}));

        // Off the photo nothing zooms and no burst opens.
        canvas.host.log.clear();
        const QRectF shown(canvas.frame()->photoOffset, QSizeF(canvas.frame()->shownSize()));
        wheel(canvas.scene, shown.bottomRight() + QPointF(3, 3), 120);
        QCOMPARE(page->scale, 1.0);
        QVERIFY(canvas.host.log.isEmpty());

        // Never further in than the slider's end; a resting wheel closes the burst.
        for (int i = 0; i < 12; ++i)
            wheel(canvas.scene, over, 120);
        QVERIFY(std::abs(page->scale - 2.004) < 1e-9);
        QCOMPARE(canvas.host.log.count(QStringLiteral("burst")), 1);
        canvas.scene->wheelBurst->setRestInterval(50);
        wheel(canvas.scene, over, -120);
        QCOMPARE(canvas.host.log.count(QStringLiteral("burst")), 1);
        QTRY_COMPARE(canvas.host.log.last(), QStringLiteral("end"));
        QVERIFY(!canvas.scene->wheelBurst->isOpen());
    }

    // Sideways phone photos are placed, shown and printed upright: the decoded photo
    // is the toolkit's reference decode that applies the tag, pixel for pixel.
    void placedUpright_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("scene");
        for (int o = 1; o <= 8; ++o) {
            QTest::addRow("%d landscape", o) << o << QSize(320, 240);
            QTest::addRow("%d portrait", o) << o << QSize(240, 320);
        }
    }
    void placedUpright()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, scene);
        const QString path = sideways(orientation, scene);
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QImage reference = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(reference.size(), scene);
        QCOMPARE(TbImageCache::decode(path), reference);

        Canvas canvas(QSizeF(400, 565));
        canvas.scene->setTemplate(tmpl);
        canvas.scene->setPhoto(path);
        QCOMPARE(canvas.frame()->photoImage, reference);
        QCOMPARE(canvas.page()->rotate, 0);

        // Printed upright: each quarter's colour where the scene has it (near the photo's
        // centre, which the window shows).
        TBPhotoEditViewItem print;
        print.setPrintResolution(2.0);
        print.model = canvas.page();
        print.buildFromModel();
        print.setGeometry(QRectF(0, 0, 400, 565));
        const QRect shown =
            QRectF(print.photoOffset * 2.0, QSizeF(print.shownSize()) * 2.0).toRect();
        const QImage scaledTemplate =
            TbImageCache::load(tmpl).scaled(print.composite.size(), Qt::KeepAspectRatio);
        const QList<QColor> colours = PhotoFixtures::quarterColours();
        const QList<QPointF> at = {{0.35, 0.35}, {0.65, 0.35}, {0.35, 0.65}, {0.65, 0.65}};
        for (int q = 0; q < 4; ++q) {
            const QPoint c = shown.topLeft() + QPoint(int(shown.width() * at.at(q).x()),
                                                      int(shown.height() * at.at(q).y()));
            QCOMPARE(qAlpha(scaledTemplate.pixel(c)), 0);
            QVERIFY2(near(print.composite.pixel(c), colours.at(q)), qPrintable(QString::number(q)));
        }
    }

    // Photo pixels per inch of paper: at zoom 1 one photo pixel covers one unit of the
    // paper's grid, 200 to the inch, however finely the template is drawn.
    void printResolution_data()
    {
        QTest::addColumn<int>("templateWidth");
        QTest::addColumn<int>("paperSize");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("ppi");
        QTest::addRow("A4 at 1") << 1654 << 0 << 1.0 << 1654 / 8.27;
        QTest::addRow("A4 at 2") << 1654 << 0 << 2.0 << 1654 / 8.27 / 2;
        QTest::addRow("A4 at 0.25") << 1654 << 0 << 0.25 << 1654 / 8.27 * 4;
        QTest::addRow("A3+ at 1") << 2592 << 1 << 1.0 << 2592 / 12.958;
        QTest::addRow("A3+ at 1.5") << 2592 << 1 << 1.5 << 2592 / 12.958 / 1.5;
        QTest::addRow("A4, template at 300 ppi") << 2481 << 0 << 1.0 << 1654 / 8.27;
        QTest::addRow("A3+, template at 300 ppi") << 3887 << 1 << 2.0 << 2592 / 12.958 / 2;
        QTest::addRow("unknown paper") << 1654 << 7 << 1.0 << 0.0;
        QTest::addRow("no photo") << 1654 << 0 << 1.0 << 0.0;
    }
    void printResolution()
    {
        QFETCH(int, templateWidth);
        QFETCH(int, paperSize);
        QFETCH(double, scale);
        QFETCH(double, ppi);
        Canvas canvas(QSizeF(400, 566));
        canvas.host.doc.paperSize = paperSize;
        canvas.scene->layoutPaper(false);
        const QString name = QStringLiteral("w%1.png").arg(templateWidth);
        if (!QFile::exists(dir.filePath(name)))
            saveFast(dir.path(), name,
                     TestImages::framed(templateWidth, templateWidth * 14 / 10, Qt::red,
                                        QRect(100, 100, templateWidth / 2, templateWidth / 2)));
        canvas.scene->setTemplate(dir.filePath(name));
        if (QTest::currentDataTag() != QByteArray("no photo")) {
            canvas.scene->setPhoto(landscape);
            canvas.scene->scalePhoto(scale);
        }
        const double measured =
            canvas.frame()->printResolution(TBPhotoEditScene::paperWidthInches(paperSize));
        QVERIFY2(std::abs(measured - ppi) < 1e-6, qPrintable(QString::number(measured)));
    }

    void resolutionLabel_data()
    {
        QTest::addColumn<double>("ppi");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("number");
        QTest::addRow("no photo") << 0.0 << false << false << QString();
        QTest::addRow("not a number") << std::nan("") << false << false << QString();
        QTest::addRow("sharp") << 212.4 << true << false << QStringLiteral("212");
        QTest::addRow("at the limit") << 150.0 << true << false << QStringLiteral("150");
        QTest::addRow("just below") << 149.6 << true << true << QStringLiteral("149");
        QTest::addRow("soft") << 87.0 << true << true << QStringLiteral("87");
    }
    void resolutionLabel()
    {
        QFETCH(double, ppi);
        QFETCH(bool, visible);
        QFETCH(bool, warning);
        QFETCH(QString, number);
        QWidget pane;
        auto *label = new TbPrintResolutionLabel(&pane);
        pane.show();
        label->setResolution(ppi);
        QCOMPARE(label->isVisible(), visible);
        QCOMPARE(label->isWarning(), warning);
        if (visible) {
            QVERIFY(label->text().contains(number + QStringLiteral(" ppi")));
            QVERIFY(label->toolTip().contains(number));
            QCOMPARE(label->toolTip().contains(QStringLiteral("soft")), warning);
        }
    }
};

QTEST_MAIN(TestPhotoPlacement)
#include "tst_photoplacement.moc"
