// The photo on the real main window, driven through its own buttons, thumbnails, slider,
// wheel and rotate buttons: a new photo fitted to the template's windows with the slider
// and the print resolution following, zoom and turn keeping what the user framed, sideways
// phone photos upright from thumbnail to canvas, and long names elided in the grid.
//
// With TAMBLE_SHOT_DIR set, the steps worth looking at are saved there as PNG files.

#include "FolderPicPreview.h"
#include "PhotoFixtures.h"
#include "PictureViewItm.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "Tamble.h"
#include "TamblePaper.h"
#include "TbCentPane.h"
#include "TbFrameWindows.h"
#include "TbImageCache.h"
#include "TBLeftCtrlPane.h"
#include "TbPhotoEditView.h"
#include "TBPhotoEditViewItem.h"
#include "TbPrintResolutionLabel.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <QWheelEvent>

namespace {

const QChar Ellipsis(0x2026);
const QString LongName =
    QStringLiteral("Birthday party at grandma's house, summer 2024 - the whole family.jpg");

// The photo pixel under a point of the canvas view, and that point for a photo pixel.
QPointF pixelUnder(const Tamble &w, const QPoint &viewPos)
{
    TBPhotoEditViewItem *frame = w.doc->paper->pageItems.first()->viewItem;
    return frame->photoPointAt(frame->mapFromScene(w.centPane->editView->mapToScene(viewPos)));
}

QPointF viewPosOf(const Tamble &w, const QPointF &photoPixel)
{
    TBPhotoEditViewItem *frame = w.doc->paper->pageItems.first()->viewItem;
    return w.centPane->editView->mapFromScene(frame->mapToScene(frame->framePosOf(photoPixel)));
}

void shoot(QWidget *widget, const char *name)
{
    const QString folder = qEnvironmentVariable("TAMBLE_SHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(QLatin1String(name) + QStringLiteral(".png")));
}

PictureViewItm *thumbnailOf(FolderPicPreview *view, const QString &name)
{
    for (PictureViewItm *item : std::as_const(view->items))
        if (QFileInfo(item->path).fileName() == name)
            return item;
    return nullptr;
}

void doubleClick(FolderPicPreview *view, PictureViewItm *item)
{
    view->ensureVisible(item);
    const QPoint at = view->mapFromScene(item->sceneBoundingRect().center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

void wheelOver(Tamble &w, const QPoint &at, int delta)
{
    QWidget *viewport = w.centPane->editView->viewport();
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

} // namespace

class TestPhotoWorkflow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString pics;
    QRect windows;
    // The windows' size on the A4 paper's grid (200 units to the inch), against which the
    // photo's zoom is measured; the template is drawn more finely.
    QSizeF windowsOnGrid;

    // The window with the template chosen through Step 2 and the photo folder opened
    // through Step 3, as a user gets there.
    void openDesign(Tamble &w)
    {
        w.show();
        w.resize(1280, 900);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.newProject();
        QTest::mouseClick(w.leftPane->btnBall, Qt::LeftButton);
        FolderPicPreview *templates = w.centPane->templateView;
        QTRY_COMPARE(templates->items.size(), 1);
        // Thumbnails of the templates, drawn at 300 per inch, take a while on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(templates->scan.isFinished(), 20000);
        doubleClick(templates, templates->items.first());
        QVERIFY(w.centPane->editView->isVisible());
        QVERIFY(w.doc->paper->pageItems.first()->framePath.endsWith(QStringLiteral("frame.png")));

        // The folder dialog is the toolkit's own here; answer it as a user would.
        QTimer::singleShot(0, this, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setDirectory(pics);
            dialog->selectFile(pics);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        QTest::mouseClick(w.leftPane->btnPhoto, Qt::LeftButton);
        FolderPicPreview *photos = w.centPane->photoView;
        QTRY_VERIFY(photos->isVisible());
        QTRY_COMPARE(photos->items.size(), 3);
        QTRY_VERIFY(photos->scan.isFinished());
    }

    TBPhotoEditViewItem *frameOf(const Tamble &w) const
    {
        return w.doc->paper->pageItems.first()->viewItem;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir().mkpath(QStringLiteral("prj")));
        // The interface images of the built program, so that the window looks as it does.
        QVERIFY(QDir().mkpath(QStringLiteral("Resources")));
        QVERIFY(QFile::link(QStringLiteral(TAMBLE_PROGRAM_DIR "/Resources/images"),
                            QStringLiteral("Resources/images")));
        // One of the program's own A4 designs as the only ball template.
        QVERIFY(QDir().mkpath(QStringLiteral("Resources/template/images/18/ball")));
        QVERIFY(QFile::copy(
            QStringLiteral(TAMBLE_PROGRAM_DIR "/Resources/template/images/18/ball/balloons.png"),
            QStringLiteral("Resources/template/images/18/ball/frame.png")));
        const QImage frame =
            TbImageCache::load(QStringLiteral("Resources/template/images/18/ball/frame.png"));
        windows = TbFrameWindows::bounds(frame);
        QVERIFY(!windows.isEmpty());
        windowsOnGrid = QSizeF(windows.size()) * 1654 / frame.width();
        pics = dir.filePath(QStringLiteral("pics"));
        QVERIFY(QDir().mkpath(pics));
        // A landscape camera photo, a small one under a long name, and a portrait phone
        // photo stored sideways with its tag and an EXIF thumbnail as shot.
        QVERIFY(PhotoFixtures::write(
            QDir(pics).filePath(QStringLiteral("camera.jpg")),
            PhotoFixtures::encode(PhotoFixtures::photoLike(QSize(2400, 1800), 7), "JPEG", 90)));
        QVERIFY(PhotoFixtures::write(
            QDir(pics).filePath(LongName),
            PhotoFixtures::encode(PhotoFixtures::photoLike(QSize(640, 480), 8), "JPEG", 90)));
        const QImage stored = PhotoFixtures::storedAs(PhotoFixtures::quarters(QSize(900, 1200)), 6);
        QVERIFY(PhotoFixtures::write(
            QDir(pics).filePath(QStringLiteral("phone.jpg")),
            PhotoFixtures::withExifThumbnail(PhotoFixtures::encode(stored, "JPEG", 92),
                                             stored.scaled(160, 120), false, 6)));
    }

    void placingFitsAndShowsResolution()
    {
        Tamble w;
        openDesign(w);
        FolderPicPreview *photos = w.centPane->photoView;

        // A long name keeps its ends, loses its middle and shows whole as a tooltip.
        PictureViewItm *longOne = thumbnailOf(photos, LongName);
        QVERIFY(longOne);
        QGraphicsTextItem *caption = photos->captions.at(photos->items.indexOf(longOne));
        QVERIFY(caption->toPlainText().contains(Ellipsis));
        QVERIFY(caption->toPlainText().endsWith(QStringLiteral(".jpg")));
        QVERIFY(caption->boundingRect().width() <= photos->itemWidth);
        QCOMPARE(caption->toolTip(), LongName);
        shoot(photos, "photo-view");

        doubleClick(photos, thumbnailOf(photos, QStringLiteral("camera.jpg")));
        QVERIFY(w.centPane->editView->isVisible());
        RdPageItm *page = w.doc->paper->pageItems.first();
        TBPhotoEditViewItem *frame = frameOf(w);
        // Fitted to the windows, centred on them; the slider and the resolution show it.
        const double fitted = TBPhotoEditViewItem::coverScale(QSize(2400, 1800), windowsOnGrid);
        QCOMPARE(page->scale, fitted);
        QCOMPARE(page->rotate, 0);
        QCOMPARE(w.leftPane->sliderPhotoScale->value(), TBLeftCtrlPane::scaleToSlider(fitted));
        const QPointF centre = frame->photoPointAt(frame->windowsCentre());
        QVERIFY(QLineF(centre, QPointF(1200, 900)).length() < 1.0 / frame->fitFactor / fitted);
        TbPrintResolutionLabel *ppi = w.leftPane->lbPrintRes;
        QVERIFY(ppi->isVisible());
        QVERIFY(!ppi->isWarning());
        QCOMPARE(ppi->text(), QStringLiteral("%1 ppi").arg(qRound(1654 / 8.27 / fitted)));

        // The slider's end: a soft print, marked so.
        w.leftPane->sliderPhotoScale->setFocus();
        QTest::keyClick(w.leftPane->sliderPhotoScale, Qt::Key_End);
        QCOMPARE(page->scale, TBLeftCtrlPane::sliderToScale(500));
        QVERIFY(ppi->isWarning());
        QVERIFY(ppi->text().contains(QStringLiteral("%1 ppi").arg(int(1654 / 8.27 / 2.004))));
        shoot(w.leftPane, "left-pane-warning");
        shoot(&w, "window-warning");
    }

    void wheelSliderAndTurnKeepWhatIsFramed()
    {
        Tamble w;
        openDesign(w);
        doubleClick(w.centPane->photoView,
                    thumbnailOf(w.centPane->photoView, QStringLiteral("camera.jpg")));
        RdPageItm *page = w.doc->paper->pageItems.first();
        TBPhotoEditViewItem *frame = frameOf(w);
        TbPhotoEditView *view = w.centPane->editView;
        const QPoint windowsCentre = view->mapFromScene(frame->mapToScene(frame->windowsCentre()));

        // The wheel over the photo zooms about the pointer; the slider follows.
        const QPoint pointer = windowsCentre + QPoint(-60, 45);
        const QPointF underPointer = pixelUnder(w, pointer);
        const double before = page->scale;
        wheelOver(w, pointer, 120);
        wheelOver(w, pointer, 120);
        QVERIFY(std::abs(page->scale - before * 1.21) < 1e-9);
        QCOMPARE(w.leftPane->sliderPhotoScale->value(), TBLeftCtrlPane::scaleToSlider(page->scale));
        QVERIFY(QLineF(viewPosOf(w, underPointer), pointer).length() <= 1.0);

        // The slider, moved with its own keys, zooms about the windows' centre.
        const QPointF framed = pixelUnder(w, windowsCentre);
        w.leftPane->sliderPhotoScale->setFocus();
        for (int i = 0; i < 15; ++i)
            QTest::keyClick(w.leftPane->sliderPhotoScale, Qt::Key_Left);
        QCOMPARE(page->scale, TBLeftCtrlPane::sliderToScale(w.leftPane->sliderPhotoScale->value()));
        QVERIFY(QLineF(viewPosOf(w, framed), windowsCentre).length() <= 1.0);

        // Four quarter turns with the rotate button, and back again with the other one.
        for (int i = 0; i < 4; ++i) {
            QTest::mouseClick(w.leftPane->btnRotateR, Qt::LeftButton);
            QVERIFY2(QLineF(viewPosOf(w, framed), windowsCentre).length() <= 1.0,
                     qPrintable(QString::number(page->rotate)));
        }
        QCOMPARE(page->rotate, 360);
        QTest::mouseClick(w.leftPane->btnRotateL, Qt::LeftButton);
        QCOMPARE(page->rotate, 270);
        QVERIFY(QLineF(viewPosOf(w, framed), windowsCentre).length() <= 1.0);
        shoot(&w, "window-turned");
    }

    void sidewaysPhotoUpright()
    {
        Tamble w;
        openDesign(w);
        FolderPicPreview *photos = w.centPane->photoView;
        // Turned and zoomed first: the phone photo starts afresh anyway.
        doubleClick(photos, thumbnailOf(photos, QStringLiteral("camera.jpg")));
        QTest::mouseClick(w.leftPane->btnRotateR, Qt::LeftButton);
        w.centPane->showPhotos(pics);
        QTRY_COMPARE(photos->items.size(), 3);
        QTRY_VERIFY(photos->scan.isFinished());

        // Its thumbnail (from the EXIF thumbnail, stored sideways) stands upright.
        PictureViewItm *phone = thumbnailOf(photos, QStringLiteral("phone.jpg"));
        QVERIFY(phone);
        const QImage thumb = phone->source.toImage();
        QVERIFY(thumb.height() > thumb.width());
        const QList<QColor> colours = PhotoFixtures::quarterColours();
        const auto near = [](QRgb a, const QColor &b) {
            return qAbs(qRed(a) - b.red()) < 30 && qAbs(qGreen(a) - b.green()) < 30 &&
                   qAbs(qBlue(a) - b.blue()) < 30;
        };
        QVERIFY(near(thumb.pixel(thumb.width() / 4, thumb.height() / 4), colours.at(0)));
        QVERIFY(near(thumb.pixel(3 * thumb.width() / 4, 3 * thumb.height() / 4), colours.at(3)));
        shoot(photos, "photo-view-upright");

        doubleClick(photos, phone);
        RdPageItm *page = w.doc->paper->pageItems.first();
        TBPhotoEditViewItem *frame = frameOf(w);
        QCOMPARE(frame->photoImage.size(), QSize(900, 1200));
        QCOMPARE(page->rotate, 0);
        QCOMPARE(page->scale, TBPhotoEditViewItem::coverScale(QSize(900, 1200), windowsOnGrid));
        // Top left of the scene where the user sees the top left.
        const QImage photo = frame->photoImage;
        QVERIFY(near(photo.pixel(200, 300), colours.at(0)));
        QVERIFY(near(photo.pixel(700, 300), colours.at(1)));
        QVERIFY(near(photo.pixel(200, 900), colours.at(2)));
        shoot(&w, "window-phone-photo");
    }
};

QTEST_MAIN(TestPhotoWorkflow)
#include "tst_photoworkflow.moc"
