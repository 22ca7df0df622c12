// A photo placed by its faces in the real main window: it appears where it always has and
// moves once, within the step that brought it (one undo takes it away); the switch and its
// setting; photos without faces and designs without a template; an answer that comes too
// late for what the user did meanwhile; and a look for faces that fails.

#include "FacePhotos.h"
#include "RdAppCfg.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "Tamble.h"
#include "TamblePaper.h"
#include "TbCentPane.h"
#include "TbDesignHistory.h"
#include "TbDesignState.h"
#include "TbFacePlacement.h"
#include "TbFaceSwitch.h"
#include "TbFrameWindows.h"
#include "TBLeftCtrlPane.h"
#include "TbPaths.h"
#include "TbPhotoEditView.h"
#include "TBPhotoEditViewItem.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>
#include <QUndoStack>

namespace {

// A look for faces takes a moment; on a busy machine under the sanitizers, a good while.
constexpr int AnswerMs = 60000;
constexpr int HidingAlpha = 128;

// The share of a face box (photo pixels) that shows through the template.
double shareInside(const TBPhotoEditViewItem *frame, const QRectF &face)
{
    int in = 0;
    const int steps = 20;
    for (int j = 0; j < steps; ++j) {
        for (int i = 0; i < steps; ++i) {
            const QPointF photoPoint(face.left() + face.width() * (i + 0.5) / steps,
                                     face.top() + face.height() * (j + 0.5) / steps);
            const QPoint at = (frame->framePosOf(photoPoint) / frame->templateFactor()).toPoint();
            if (frame->templateImage.rect().contains(at) &&
                qAlpha(frame->templateImage.pixel(at)) < HidingAlpha)
                ++in;
        }
    }
    return double(in) / (steps * steps);
}

} // namespace

class TestFaceWorkflow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString portrait;
    QString group;
    QString faceless;
    QRectF portraitFace;

    RdPageItm *page(const Tamble &w) const { return w.doc->paper->pageItems.first(); }

    static QString templatePath(const char *style)
    {
        return QStringLiteral("Resources/template/images/18/%1/frame.png")
            .arg(QLatin1String(style));
    }

    // A new design with the heart template on the paper, nothing to undo.
    void heartDesign(Tamble &w)
    {
        w.newProject();
        w.useTemplate(templatePath("heart"));
        w.history->reset();
    }

    // Waits for every look for faces under way to answer.
    static void waitForAnswers(Tamble &w)
    {
        QTRY_VERIFY_WITH_TIMEOUT(w.facePlacement->searching() == 0, AnswerMs);
    }

    static QString writeJpeg(const QString &path, const QImage &image)
    {
        return image.save(path, "JPEG", 92) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.warning=false"));
        QVERIFY(dir.isValid());
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir().mkpath(QStringLiteral("prj")));
        QVERIFY(QDir().mkpath(QStringLiteral("Resources")));
        QVERIFY(QFile::link(QStringLiteral(TAMBLE_PROGRAM_DIR "/Resources/images"),
                            QStringLiteral("Resources/images")));
        for (const char *style : {"heart", "star"}) {
            QVERIFY(QDir().mkpath(QStringLiteral("Resources/template/images/18/") +
                                  QLatin1String(style)));
            QVERIFY(
                QFile::copy(QStringLiteral(TAMBLE_PROGRAM_DIR "/Resources/template/images/18/") +
                                QLatin1String(style) + QStringLiteral("/balloons.png"),
                            templatePath(style)));
        }
        const QStringList gone = FacePhotos::missing();
        if (!gone.isEmpty())
            QFAIL(qPrintable(QStringLiteral("Sample pictures missing (%1): install python3-skimage "
                                            "and opencv-doc (scripts/setup.sh).")
                                 .arg(gone.join(QStringLiteral(", ")))));
        // Photos as a camera makes them: the portrait and a group three times their size.
        QVERIFY(QDir().mkpath(QStringLiteral("pics")));
        const FacePhotos::Photo astronaut = FacePhotos::byName(QStringLiteral("astronaut"));
        portrait = writeJpeg(dir.filePath(QStringLiteral("pics/portrait.jpg")),
                             astronaut.image.scaled(astronaut.image.size() * 3));
        const QRectF marked = astronaut.faces.first().box;
        portraitFace = QRectF(marked.topLeft() * 3, marked.size() * 3);
        const FacePhotos::Photo three = FacePhotos::group(3);
        group = writeJpeg(dir.filePath(QStringLiteral("pics/group.jpg")),
                          three.image.scaled(three.image.size() * 3));
        faceless = writeJpeg(dir.filePath(QStringLiteral("pics/coffee.jpg")),
                             FacePhotos::byName(QStringLiteral("coffee")).image);
        QVERIFY(!portrait.isEmpty() && !group.isEmpty() && !faceless.isEmpty());
    }

    void init() { QFile::remove(TbPaths::appConfigFile()); }

    // The photo shows at once where it always has; then it moves once, its faces inside
    // the window and larger, and the one step of the history takes all of it back.
    void movesOnceWithinThePhotoStep()
    {
        Tamble w;
        heartDesign(w);
        const TbDesignState empty = TbDesignState::of(w.doc);
        QSignalSpy settled(w.facePlacement, &TbFacePlacement::settled);

        w.usePhoto(portrait);
        RdPageItm *p = page(w);
        TBPhotoEditViewItem *frame = p->viewItem;
        // The zoom counts grid units of the paper per photo pixel.
        const double gridUnits = frame->templateFactor() / frame->fitFactor;
        const double centred = TBPhotoEditViewItem::coverScale(
            frame->photoImage.size(),
            QSizeF(TbFrameWindows::bounds(frame->templateImage).size()) * gridUnits);
        QCOMPARE(p->scale, centred);
        QCOMPARE(w.facePlacement->searching(), 1);
        const QUndoStack *stack = w.history->stack();
        QCOMPARE(stack->count(), 1);
        const double shareCentred = shareInside(frame, portraitFace);

        QTRY_COMPARE_WITH_TIMEOUT(settled.count(), 1, AnswerMs);
        QCOMPARE(settled.first().first().toBool(), true);
        QVERIFY(p->scale > centred);
        QCOMPARE(shareInside(frame, portraitFace), 1.0);
        QVERIFY(shareCentred < 1.0);
        QCOMPARE(w.leftPane->sliderPhotoScale->value(), TBLeftCtrlPane::scaleToSlider(p->scale));
        // No step of its own: the photo's step now leads to the face-aware place.
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->undoText(), QStringLiteral("Photo"));
        QVERIFY(w.isDesignChanged());
        const TbDesignState placed = TbDesignState::of(w.doc);

        w.undoDesign();
        QVERIFY(TbDesignState::of(w.doc) == empty);
        QVERIFY(page(w)->imagePath.isEmpty());
        w.redoDesign();
        QVERIFY(TbDesignState::of(w.doc) == placed);
        QCOMPARE(shareInside(page(w)->viewItem, portraitFace), 1.0);
    }

    // Off: the photo stays where it is placed and nothing is looked for. The setting is
    // kept in the configuration, and the switch and its action always agree.
    void switchedOff()
    {
        {
            Tamble w;
            QVERIFY(w.faceSwitch->isChecked());
            QVERIFY(w.faceSwitch->action()->isChecked());
            QVERIFY(w.facePlacement->isOn());
            w.faceSwitch->click();
            QVERIFY(!w.faceSwitch->action()->isChecked());
            QVERIFY(!w.facePlacement->isOn());
            QVERIFY(!w.appCfg.placeByFaces);

            heartDesign(w);
            w.usePhoto(portrait);
            QCOMPARE(w.facePlacement->searching(), 0);
            const TbDesignState placed = TbDesignState::of(w.doc);
            QTest::qWait(50);
            QVERIFY(TbDesignState::of(w.doc) == placed);
            // Closing keeps the configuration; the design needs no asking about.
            w.history->markSaved();
            w.close();
        }
        RdAppCfg saved;
        QVERIFY(saved.load(TbPaths::appConfigFile()));
        QVERIFY(!saved.placeByFaces);
        {
            Tamble w;
            QVERIFY(!w.faceSwitch->isChecked());
            QVERIFY(!w.facePlacement->isOn());
            // The action (for a menu) switches it back on.
            w.faceSwitch->action()->trigger();
            QVERIFY(w.faceSwitch->isChecked());
            QVERIFY(w.facePlacement->isOn());
            QVERIFY(w.appCfg.placeByFaces);
        }
    }

    // Without a face or without a template window, the placement of old stands.
    void nothingToPlaceBy_data()
    {
        QTest::addColumn<bool>("withTemplate");
        QTest::addColumn<bool>("withFaces");
        QTest::newRow("no face") << true << false;
        QTest::newRow("no template") << false << true;
    }

    void nothingToPlaceBy()
    {
        QFETCH(bool, withTemplate);
        QFETCH(bool, withFaces);
        Tamble w;
        w.newProject();
        if (withTemplate)
            w.useTemplate(templatePath("heart"));
        QSignalSpy settled(w.facePlacement, &TbFacePlacement::settled);
        w.usePhoto(withFaces ? portrait : faceless);
        const TbDesignState placed = TbDesignState::of(w.doc);
        QCOMPARE(w.facePlacement->searching(), withTemplate ? 1 : 0);
        waitForAnswers(w);
        QCOMPARE(settled.count(), withTemplate ? 1 : 0);
        if (withTemplate)
            QCOMPARE(settled.first().first().toBool(), false);
        QVERIFY(TbDesignState::of(w.doc) == placed);
    }

    // What the user does between the photo's coming and its faces' answer wins: the answer
    // moves nothing then.
    void lateAnswer_data()
    {
        QTest::addColumn<QString>("meanwhile");
        for (const char *row : {"drag begun", "zoomed", "turned", "undone", "new design", "saved",
                                "caption added", "template changed", "switched off"})
            QTest::newRow(row) << QString::fromLatin1(row);
    }

    void lateAnswer()
    {
        QFETCH(QString, meanwhile);
        Tamble w;
        w.show();
        w.resize(1280, 900);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        heartDesign(w);
        QSignalSpy settled(w.facePlacement, &TbFacePlacement::settled);
        w.usePhoto(portrait);
        TBPhotoEditViewItem *frame = page(w)->viewItem;
        QWidget *viewport = w.centPane->editView->viewport();
        const QPoint onPhoto = w.centPane->editView->mapFromScene(
            frame->mapToScene(frame->framePosOf(portraitFace.center())));

        // No answer can come before this is done: it is delivered by the event loop.
        if (meanwhile == QLatin1String("drag begun"))
            QTest::mousePress(viewport, Qt::LeftButton, {}, onPhoto);
        else if (meanwhile == QLatin1String("zoomed"))
            w.scalePhoto(page(w)->scale * 1.2);
        else if (meanwhile == QLatin1String("turned"))
            w.rotatePhoto(90);
        else if (meanwhile == QLatin1String("undone"))
            w.undoDesign();
        else if (meanwhile == QLatin1String("new design"))
            w.newProject();
        else if (meanwhile == QLatin1String("saved"))
            w.history->markSaved();
        else if (meanwhile == QLatin1String("caption added"))
            QTest::mouseClick(w.leftPane->btnText, Qt::LeftButton);
        else if (meanwhile == QLatin1String("template changed"))
            w.useTemplate(templatePath("star"));
        else if (meanwhile == QLatin1String("switched off"))
            w.faceSwitch->click();
        const TbDesignState after = TbDesignState::of(w.doc);
        const int steps = w.history->stack()->count();

        QTRY_COMPARE_WITH_TIMEOUT(settled.count(), 1, AnswerMs);
        QCOMPARE(settled.first().first().toBool(), false);
        QVERIFY(TbDesignState::of(w.doc) == after);
        QCOMPARE(w.history->stack()->count(), steps);
        if (meanwhile == QLatin1String("drag begun")) {
            QVERIFY(page(w)->viewItem->dragging);
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, onPhoto);
        }
    }

    // A second photo before the first one's answer: the first answer is dropped, the second
    // moves the second photo, and undo goes back to the first photo where it was placed.
    void secondPhotoBeforeTheAnswer()
    {
        Tamble w;
        heartDesign(w);
        QSignalSpy settled(w.facePlacement, &TbFacePlacement::settled);
        w.usePhoto(portrait);
        const TbDesignState first = TbDesignState::of(w.doc);
        w.usePhoto(group);
        QCOMPARE(w.facePlacement->searching(), 2);
        waitForAnswers(w);
        QCOMPARE(settled.count(), 2);
        QCOMPARE(settled.at(0).first().toBool(), false);
        QCOMPARE(settled.at(1).first().toBool(), true);
        QVERIFY(page(w)->imagePath.endsWith(QStringLiteral("group.jpg")));
        QCOMPARE(w.history->stack()->count(), 2);
        w.undoDesign();
        QVERIFY(TbDesignState::of(w.doc) == first);
    }

    // A look that fails is told in the status bar; the photo stays.
    void failureIsTold()
    {
        Tamble w;
        heartDesign(w);
        QSignalSpy settled(w.facePlacement, &TbFacePlacement::settled);
        // Hold the pool so that the look starts only once the photo's copy is spoilt.
        QThreadPool *pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        QSemaphore hold;
        pool->start([&hold] { hold.acquire(); });
        w.usePhoto(portrait);
        const TbDesignState placed = TbDesignState::of(w.doc);
        QFile copy(TbPaths::localPath(page(w)->imagePath));
        QVERIFY(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
        copy.write("no longer a photo");
        copy.close();
        hold.release();
        QTRY_COMPARE_WITH_TIMEOUT(settled.count(), 1, AnswerMs);
        pool->setMaxThreadCount(threads);
        QCOMPARE(settled.first().first().toBool(), false);
        QVERIFY(w.ui.statusBar->currentMessage().contains(QStringLiteral("Faces could not")));
        QVERIFY(TbDesignState::of(w.doc) == placed);
    }
};

QTEST_MAIN(TestFaceWorkflow)
#include "tst_faceworkflow.moc"
