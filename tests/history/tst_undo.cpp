// Undo and redo on the real main window, driven through its own buttons, keys and mouse:
// one row per kind of edit, each undone back to the design as it was opened (its saved
// description identical to the file's) and redone again, with the steps a user expects
// (one per drag, per held slider, per turn of the wheel, per typed word).
//
// With TAMBLE_SHOT_DIR set, the undo buttons are saved there as PNG files.

#include "FolderPicPreview.h"
#include "MyEditBox.h"
#include "PhotoFixtures.h"
#include "PictureViewItm.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "Tamble.h"
#include "TamblePaper.h"
#include "TbBottomCtrlPane.h"
#include "TbCentPane.h"
#include "TbDesignHistory.h"
#include "TBLeftCtrlPane.h"
#include "TBPhotoEditScene.h"
#include "TbPhotoEditView.h"
#include "TBPhotoEditViewItem.h"
#include "TbPrjCtrlPane.h"
#include "TbWheelBurst.h"
#include "TextEdit.h"
#include "TextViewItem.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFileDialog>
#include <QGraphicsView>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyleOptionGraphicsItem>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <QUndoStack>
#include <QWheelEvent>

namespace {

// One value for each row of eachEditUndoneAndRedone; the rows carry it as an int, and the test
// casts it back for makeEdit.
enum Edit {
    TemplateChosen,
    PhotoPlaced,
    PhotoDragged,
    SliderHeld,
    SliderKeys,
    WheelBurst,
    PhotoTurned,
    CaptionAdded,
    CaptionDeleted,
    CaptionMoved,
    CaptionResized,
    CaptionTurned,
    Typing,
    Shadow,
    Alignment,
    PaperSize,
    Style,
};

// Compared byte for byte with prj/prjfile.xml, so the indent of 1 must stay the one that saving
// uses.
QByteArray described(const Tamble &w)
{
    // What saving writes into the project file.
    return w.doc->toDom().toString(1).toUtf8();
}

// A file that can't be opened gives the same empty result as an empty file, so callers that need
// the content check for that first.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The frame item as the canvas paints it: template and photo, placed, zoomed and turned.
QImage frameLook(const Tamble &w)
{
    TBPhotoEditViewItem *frame = w.doc->paper->pageItems.first()->viewItem;
    const QRectF bounds = frame->boundingRect();
    QImage image(bounds.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // Without this the unpainted pixels would be random, and two pictures of the same frame could
    // differ.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Moves the item's top left corner to the image's origin, since the bounds of an item need not
    // start at 0, 0.
    painter.translate(-bounds.topLeft());
    QStyleOptionGraphicsItem option;
    frame->paint(&painter, &option, nullptr);
    return image;
}

// Scrolls first and maps afterwards, because scrolling changes where the item lies in the
// viewport.
void doubleClick(FolderPicPreview *view, PictureViewItm *item)
{
    view->ensureVisible(item);
    const QPoint at = view->mapFromScene(item->sceneBoundingRect().center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

void drag(QWidget *on, QPoint from, QPoint by)
{
    QTest::mouseMove(on, from);
    QTest::mousePress(on, Qt::LeftButton, {}, from);
    constexpr int Steps = 12;
    // Multiplying before dividing keeps rounding errors from adding up: a way of 36, 24 goes in
    // steps of 3, 2, and the twelfth move lands exactly on the end point, so the release brings no
    // further motion.
    for (int i = 1; i <= Steps; ++i)
        QTest::mouseMove(on, from + by * i / Steps);
    QTest::mouseRelease(on, Qt::LeftButton, {}, from + by);
}

QPoint sliderHandle(QSlider *slider)
{
    // The slider's own initStyleOption() is protected, so the option is filled in by hand. The
    // style then says where the handle lies for the present value, which a press must hit to take
    // hold of it.
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.orientation = slider->orientation();
    opt.minimum = slider->minimum();
    opt.maximum = slider->maximum();
    opt.sliderPosition = slider->sliderPosition();
    opt.sliderValue = slider->value();
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider)
        .center();
}

} // namespace

// The tests share the working folder and the design file that initTestCase makes, and each opens
// that design in a window of its own. Qt Test runs initTestCase first and skips the rest if it
// fails.
class TestUndo : public QObject
{
    Q_OBJECT

private:
    // Removes the folder with all its content when the test object goes.
    QTemporaryDir dir;
    QString pics;
    // Must stay as initTestCase saved it, so a test that saves points projectPath at another file
    // first.
    QString project;

    static TbPhotoEditView *canvas(Tamble &w) { return w.centPane->editView; }
    static QPoint onView(Tamble &w, const QPointF &scenePoint)
    {
        return canvas(w)->mapFromScene(scenePoint);
    }
    // Fetched anew at each use, as an edit or undo may replace the item. The design must have a
    // caption; the shared one has exactly one.
    static TextViewItem *caption(Tamble &w) { return w.doc->paper->textItems.first()->viewItem; }
    // Goes from item to scene to viewport, so the point is also right for a caption that is turned
    // or a canvas that is zoomed.
    static QPoint onCaption(Tamble &w, const QPointF &itemPoint)
    {
        return onView(w, caption(w)->mapToScene(itemPoint));
    }
    // Selects the caption by its middle; the rows that go on to use its handles or the text editor
    // depend on this click.
    static void clickCaption(Tamble &w)
    {
        QTest::mouseClick(canvas(w)->viewport(), Qt::LeftButton, {},
                          onCaption(w, caption(w)->contentRect.center()));
    }
    // Finds the tool button that stands for an action, so that the test clicks it as a user would
    // instead of triggering the action.
    static QWidget *editorButton(Tamble &w, QAction *action)
    {
        return w.bottomPane->textEditor->findChild<QToolBar *>()->widgetForAction(action);
    }

    // A failed check in here leaves only this helper, not the test that called it. The caller goes
    // on unless it asks QTest::currentTestFailed().
    void pickTemplate(Tamble &w, int index)
    {
        FolderPicPreview *templates = w.centPane->templateView;
        QTRY_VERIFY(templates->isVisible());
        QTRY_VERIFY(templates->items.size() > index);
        // Thumbnails of the templates, drawn at 300 per inch, take a while on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(templates->scan.isFinished(), 20000);
        doubleClick(templates, templates->items.at(index));
        QVERIFY(canvas(w)->isVisible());
    }

    void pickPhoto(Tamble &w, const QString &name)
    {
        // The folder dialog is the toolkit's own here; answer it as a user would.
        QTimer::singleShot(0, this, [this] {
            // Queued before the click below, because the click doesn't return while the modal
            // dialog is open; the timer fires within the dialog's own event loop.
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setDirectory(pics);
            dialog->selectFile(pics);
            // Called by name because accept() is protected in QFileDialog, and queued so that the
            // dialog closes only after this function has returned.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        QTest::mouseClick(w.leftPane->btnPhoto, Qt::LeftButton);
        FolderPicPreview *photos = w.centPane->photoView;
        QTRY_VERIFY(photos->isVisible());
        // The two photos that initTestCase wrote; the count must change along with them.
        QTRY_COMPARE(photos->items.size(), 2);
        QTRY_VERIFY(photos->scan.isFinished());
        PictureViewItm *thumbnail = nullptr;
        // The view's order isn't relied on: the photo is found by its file name, and a name that
        // isn't there fails the check below.
        for (PictureViewItm *item : std::as_const(photos->items))
            if (QFileInfo(item->path).fileName() == name)
                thumbnail = item;
        QVERIFY(thumbnail);
        doubleClick(photos, thumbnail);
        QVERIFY(canvas(w)->isVisible());
    }

    void showWindow(Tamble &w)
    {
        // A fixed size keeps the layout the same in each test, as the drags are given in pixels.
        // The window must be active before the keyboard focus can be relied on.
        w.resize(1280, 900);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }

    // What the user changes in each row, through the window's own controls.
    void makeEdit(Tamble &w, Edit edit)
    {
        TBLeftCtrlPane *pane = w.leftPane;
        // In scene coordinates; onView turns points of it into viewport pixels.
        const QRectF paper = static_cast<TBPhotoEditScene *>(canvas(w)->scene())->paperRect;
        switch (edit) {
        // The shared design has template 0 of the same style, so picking number 2 is a real change
        // and gives just one step.
        case TemplateChosen:
            QTest::mouseClick(pane->btnBall, Qt::LeftButton);
            pickTemplate(w, 2);
            break;
        // The design was opened with first.jpg, so this replaces a photo instead of filling an
        // empty frame.
        case PhotoPlaced:
            pickPhoto(w, QStringLiteral("second.jpg"));
            break;
        // Starts a quarter of the paper's height below the middle: on a paper 800 high, 200 below
        // the centre. All twelve moves between press and release have to end up in one step.
        case PhotoDragged:
            drag(canvas(w)->viewport(), onView(w, paper.center() + QPointF(0, paper.height() / 4)),
                 QPoint(36, 24));
            break;
        // Ten moves of 4 pixels with the button held. The value may change at each of them, yet
        // the row expects a single step for the whole hold.
        case SliderHeld: {
            QSlider *slider = pane->sliderPhotoScale;
            const QPoint handle = sliderHandle(slider);
            QTest::mousePress(slider, Qt::LeftButton, {}, handle);
            for (int dx = 4; dx <= 40; dx += 4)
                QTest::mouseMove(slider, handle + QPoint(dx, 0));
            QTest::mouseRelease(slider, Qt::LeftButton, {}, handle + QPoint(40, 0));
            break;
        }
        // No press and release frame these six changes, unlike with the mouse; the history has to
        // join the key presses by itself.
        case SliderKeys:
            pane->sliderPhotoScale->setFocus();
            for (int i = 0; i < 6; ++i)
                QTest::keyClick(pane->sliderPhotoScale, Qt::Key_Right);
            break;
        case WheelBurst: {
            QWidget *viewport = canvas(w)->viewport();
            TBPhotoEditViewItem *frame = w.doc->paper->pageItems.first()->viewItem;
            const QPoint at = onView(w, frame->mapToScene(frame->windowsCentre()));
            auto *scene = static_cast<TBPhotoEditScene *>(canvas(w)->scene());
            // An angle of 120 is one notch of a common wheel. The three notches are sent without a
            // pause, so the burst must still be open when the loop ends.
            for (int i = 0; i < 3; ++i) {
                QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(viewport, &event);
            }
            QVERIFY(scene->wheelBurst->isOpen());
            // The wheel rests: its burst closes by itself.
            QTRY_VERIFY(!scene->wheelBurst->isOpen());
            break;
        }
        case PhotoTurned:
            QTest::mouseClick(pane->btnRotateR, Qt::LeftButton);
            break;
        case CaptionAdded:
            QTest::mouseClick(pane->btnText, Qt::LeftButton);
            break;
        // The focus goes to the canvas first, so that Delete is meant for the caption as a whole
        // and not for a letter in its text field.
        case CaptionDeleted:
            clickCaption(w);
            canvas(w)->setFocus();
            QTest::keyClick(canvas(w), Qt::Key_Delete);
            break;
        case CaptionMoved:
            clickCaption(w);
            drag(canvas(w)->viewport(), onCaption(w, caption(w)->contentRect.center()),
                 QPoint(-50, 30));
            break;
        // The handle's place is read after the click and mapped through the item, so the drag
        // starts exactly on its middle.
        case CaptionResized:
            clickCaption(w);
            drag(canvas(w)->viewport(), onCaption(w, caption(w)->handles[4].center()),
                 QPoint(30, 20));
            break;
        case CaptionTurned:
            clickCaption(w);
            drag(canvas(w)->viewport(), onCaption(w, caption(w)->rotateHandle.center()),
                 QPoint(-10, 40));
            break;
        case Typing: {
            clickCaption(w);
            MyEditBox *box = static_cast<MyEditBox *>(w.bottomPane->textEditor->editBox);
            box->setFocus();
            // Puts the cursor behind the last letter, so "Hello" becomes "Hellos and more".
            QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(box, QStringLiteral("s and more"));
            break;
        }
        case Shadow:
            clickCaption(w);
            QTest::mouseClick(editorButton(w, w.bottomPane->textEditor->shadowAction),
                              Qt::LeftButton);
            break;
        case Alignment:
            clickCaption(w);
            QTest::mouseClick(editorButton(w, w.bottomPane->textEditor->alignRightAction),
                              Qt::LeftButton);
            break;
        // Two edits in a row, the size and then a template for it, so this case leaves two steps;
        // the one for the style does the same.
        case PaperSize:
            QTest::mouseClick(pane->btnA3Paper, Qt::LeftButton);
            pickTemplate(w, 0);
            break;
        case Style:
            QTest::mouseClick(pane->btnStar, Qt::LeftButton);
            pickTemplate(w, 0);
            break;
        }
    }

    // The canvas, the slider, the design control pane and the editor show the design.
    void verifyShown(Tamble &w)
    {
        const RdPageItm *page = w.doc->paper->pageItems.first();
        QVERIFY(page->viewItem);
        // Compared in slider units, through the pane's own conversion, since the slider's whole
        // numbers can't hold every scale.
        QCOMPARE(w.leftPane->sliderPhotoScale->value(), TBLeftCtrlPane::scaleToSlider(page->scale));
        QCOMPARE(w.leftPane->btnA3Paper->isChecked(), w.doc->paperSize == 1);
        QCOMPARE(w.leftPane->btnStar->isChecked(), w.doc->frameStyle == 3);
        // Counting the items in the scene finds a caption that was taken back but is still drawn,
        // and one that was drawn twice.
        int shown = 0;
        for (QGraphicsItem *item : canvas(w)->scene()->items())
            shown += dynamic_cast<TextViewItem *>(item) ? 1 : 0;
        QCOMPARE(shown, int(w.doc->paper->textItems.size()));
        for (const RdTextItm *text : w.doc->paper->textItems) {
            QVERIFY(text->viewItem);
            QCOMPARE(text->viewItem->angle, text->rotate);
            QCOMPARE(text->viewItem->shadow, text->enableShadow);
        }
        auto *scene = static_cast<TBPhotoEditScene *>(canvas(w)->scene());
        // Without a selected caption or an open editor there is no text to compare, so the check
        // is left out then.
        if (scene->currentText && w.bottomPane->textEditor) {
            // Brings the caption's HTML down to plain text the way the editor does, so differences
            // in markup alone don't count.
            QTextDocument shownText;
            shownText.setHtml(scene->currentText->model->content);
            QCOMPARE(w.bottomPane->textEditor->editBox->toPlainText(), shownText.toPlainText());
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // The program uses relative paths such as prj/prjfile.xml and Resources, so the working
        // directory decides where they lead. It must be set before the first window is made.
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir().mkpath(QStringLiteral("prj")));
        // The program's interface images and templates, where the build made them.
        QVERIFY(QFile::link(QStringLiteral(TAMBLE_PROGRAM_DIR "/Resources"),
                            QStringLiteral("Resources")));
        pics = dir.filePath(QStringLiteral("pics"));
        QVERIFY(QDir().mkpath(pics));
        // One photo lies and the other stands, 1600 by 1200 and 1000 by 1400, so exchanging them
        // visibly changes the frame.
        QVERIFY(PhotoFixtures::write(
            QDir(pics).filePath(QStringLiteral("first.jpg")),
            PhotoFixtures::encode(PhotoFixtures::photoLike(QSize(1600, 1200), 3), "JPEG", 90)));
        QVERIFY(PhotoFixtures::write(
            QDir(pics).filePath(QStringLiteral("second.jpg")),
            PhotoFixtures::encode(PhotoFixtures::photoLike(QSize(1000, 1400), 4), "JPEG", 90)));

        // The design every row starts from, made and saved through the window.
        project = dir.filePath(QStringLiteral("design.tb"));
        Tamble w;
        w.newProject();
        showWindow(w);
        QTest::mouseClick(w.leftPane->btnBall, Qt::LeftButton);
        pickTemplate(w, 0);
        pickPhoto(w, QStringLiteral("first.jpg"));
        QTest::mouseClick(w.leftPane->btnText, Qt::LeftButton);
        QTRY_VERIFY(w.bottomPane->textEditor);
        QTest::keyClicks(w.bottomPane->textEditor->editBox, QStringLiteral("Hello"));
        QCOMPARE(w.doc->paper->textItems.size(), 1);
        // Gives the save button its target file.
        w.projectPath = project;
        QTest::mouseClick(w.bottomPane->prjPane->btnSave, Qt::LeftButton);
        QVERIFY(QFileInfo(project).size() > 0);
        QVERIFY(!w.isDesignChanged());
    }

    void eachEditUndoneAndRedone_data()
    {
        // The steps are how many undo clicks must lead back to the opened design, no more and no
        // fewer.
        QTest::addColumn<int>("edit");
        QTest::addColumn<int>("steps");
        // The edit changes what the frame item shows.
        QTest::addColumn<bool>("framed");
        QTest::newRow("template chosen") << int(TemplateChosen) << 1 << true;
        QTest::newRow("photo placed") << int(PhotoPlaced) << 1 << true;
        QTest::newRow("photo dragged") << int(PhotoDragged) << 1 << true;
        QTest::newRow("slider held and moved") << int(SliderHeld) << 1 << true;
        QTest::newRow("slider keys in a row") << int(SliderKeys) << 1 << true;
        QTest::newRow("wheel burst") << int(WheelBurst) << 1 << true;
        QTest::newRow("photo turned") << int(PhotoTurned) << 1 << true;
        QTest::newRow("caption added") << int(CaptionAdded) << 1 << false;
        QTest::newRow("caption deleted") << int(CaptionDeleted) << 1 << false;
        QTest::newRow("caption moved") << int(CaptionMoved) << 1 << false;
        QTest::newRow("caption resized") << int(CaptionResized) << 1 << false;
        QTest::newRow("caption turned") << int(CaptionTurned) << 1 << false;
        // "s ", "and ", "more": a word with the blank after it is one step.
        QTest::newRow("typing") << int(Typing) << 3 << false;
        QTest::newRow("shadow") << int(Shadow) << 1 << false;
        QTest::newRow("alignment") << int(Alignment) << 1 << false;
        // The size, then the template picked for it.
        QTest::newRow("paper size") << int(PaperSize) << 2 << true;
        QTest::newRow("style") << int(Style) << 2 << true;
    }

    void eachEditUndoneAndRedone()
    {
        QFETCH(int, edit);
        QFETCH(int, steps);
        QFETCH(bool, framed);
        Tamble w;
        w.newProject();
        showWindow(w);
        QVERIFY(w.openDesignFile(project));
        const QByteArray opened = readFile(QStringLiteral("prj/prjfile.xml"));
        QVERIFY(!opened.isEmpty());
        // The groundwork for the checks below: writing the design just read must give the same
        // bytes, or a difference after undo would prove nothing.
        QCOMPARE(described(w), opened);
        const QImage openedLook = frameLook(w);
        QUndoStack *stack = w.history->stack();
        QCOMPARE(stack->count(), 0);
        QVERIFY(!w.leftPane->btnUndo->isEnabled());

        makeEdit(w, Edit(edit));
        if (QTest::currentTestFailed())
            return;
        // A zoom is shown the fast way until it rests; the step is compared as it rests.
        QTRY_VERIFY(!w.doc->paper->pageItems.first()->viewItem->isQuick());
        const QByteArray after = described(w);
        const QImage afterLook = frameLook(w);
        QVERIFY(after != opened);
        // Checked both ways: an edit of the photo or frame must change the picture, and an edit of
        // a caption must leave it alone.
        QCOMPARE(afterLook != openedLook, framed);
        QVERIFY(w.isDesignChanged());
        // The index counts the steps in force, while count() would include undone ones.
        QCOMPARE(stack->index(), steps);
        QVERIFY(w.leftPane->btnUndo->isEnabled());
        QVERIFY(!w.leftPane->btnRedo->isEnabled());
        QVERIFY(w.leftPane->btnUndo->toolTip().startsWith(QStringLiteral("Undo ")));

        // Exactly as many clicks as steps. The button must then be greyed, which shows that the
        // edit left no extra step behind.
        for (int i = 0; i < steps; ++i)
            QTest::mouseClick(w.leftPane->btnUndo, Qt::LeftButton);
        QCOMPARE(described(w), opened);
        QVERIFY(!w.isDesignChanged());
        QVERIFY(!w.leftPane->btnUndo->isEnabled());
        QVERIFY(w.leftPane->btnRedo->isEnabled());
        verifyShown(w);
        // The description alone isn't enough: the frame must also be painted again exactly as it
        // was on opening.
        QVERIFY(frameLook(w) == openedLook);

        for (int i = 0; i < steps; ++i)
            QTest::mouseClick(w.leftPane->btnRedo, Qt::LeftButton);
        QCOMPARE(described(w), after);
        QVERIFY(w.isDesignChanged());
        QVERIFY(!w.leftPane->btnRedo->isEnabled());
        verifyShown(w);
        QVERIFY(frameLook(w) == afterLook);

        // Saved undone, the file says what it said when it was opened.
        for (int i = 0; i < steps; ++i)
            QTest::mouseClick(w.leftPane->btnUndo, Qt::LeftButton);
        const QString again = dir.filePath(QStringLiteral("again.tb"));
        // Saves under another name, so the shared design stays untouched for the next row. Saving
        // also writes prj/prjfile.xml anew, which is what gets compared.
        w.projectPath = again;
        QTest::mouseClick(w.bottomPane->prjPane->btnSave, Qt::LeftButton);
        QCOMPARE(readFile(QStringLiteral("prj/prjfile.xml")), opened);
        QVERIFY(!w.isDesignChanged());
        QFile::remove(again);
    }

    // The keys reach the design's history, also from the caption's text field; the field
    // keeps no history of its own that would take back only half of a step.
    void keysUndoAndRedo()
    {
        Tamble w;
        w.newProject();
        showWindow(w);
        QVERIFY(w.openDesignFile(project));
        const QByteArray opened = described(w);
        clickCaption(w);
        // The keys below keep going to this pointer, so the test relies on the text field
        // outliving each undo and redo.
        QWidget *box = w.bottomPane->textEditor->editBox;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral(" there"));
        const QByteArray typed = described(w);
        QVERIFY(typed != opened);

        // " " and "there": two steps.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.bottomPane->textEditor->editBox->toPlainText(), QStringLiteral("Hello "));
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(described(w), opened);
        QCOMPARE(w.bottomPane->textEditor->editBox->toPlainText(), QStringLiteral("Hello"));
        QVERIFY(!w.isDesignChanged());
        // Both common redo keys are tried, Ctrl+Shift+Z for the first step and Ctrl+Y for the
        // second.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.bottomPane->textEditor->editBox->toPlainText(), QStringLiteral("Hello "));
        QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(described(w), typed);
        // The cursor stands where the change was.
        QCOMPARE(w.bottomPane->textEditor->editBox->textCursor().position(), 11);
    }

    // Saving marks the place: undoing past it and back makes the design unchanged again,
    // and a new step after undoing drops the steps that were undone.
    void savedPlaceAndNewBranch()
    {
        Tamble w;
        w.newProject();
        showWindow(w);
        QVERIFY(w.openDesignFile(project));
        const QString copy = dir.filePath(QStringLiteral("copy.tb"));
        w.projectPath = copy;
        // Saved with one step done. The second turn makes the design changed, one undo returns to
        // the saved place, and another goes before it, where the design differs from the file
        // again.
        QTest::mouseClick(w.leftPane->btnRotateR, Qt::LeftButton);
        QTest::mouseClick(w.bottomPane->prjPane->btnSave, Qt::LeftButton);
        QVERIFY(!w.isDesignChanged());
        QTest::mouseClick(w.leftPane->btnRotateR, Qt::LeftButton);
        QVERIFY(w.isDesignChanged());
        QTest::mouseClick(w.leftPane->btnUndo, Qt::LeftButton);
        QVERIFY(!w.isDesignChanged());
        QTest::mouseClick(w.leftPane->btnUndo, Qt::LeftButton);
        QVERIFY(w.isDesignChanged());
        QCOMPARE(w.doc->paper->pageItems.first()->rotate, 0);

        // Turned from the very start of the stack, so both undone steps, the saved one among them,
        // are dropped and only the new one is left.
        QTest::mouseClick(w.leftPane->btnRotateL, Qt::LeftButton);
        QVERIFY(!w.leftPane->btnRedo->isEnabled());
        QCOMPARE(w.history->stack()->count(), 1);
        QFile::remove(copy);

        // Opening a design forgets the history.
        QVERIFY(w.openDesignFile(project));
        QCOMPARE(w.history->stack()->count(), 0);
        QVERIFY(!w.leftPane->btnUndo->isEnabled());
        QVERIFY(!w.isDesignChanged());
    }

    void buttonsShown()
    {
        const QString shots = qEnvironmentVariable("TAMBLE_SHOT_DIR");
        Tamble w;
        w.newProject();
        showWindow(w);
        QVERIFY(w.openDesignFile(project));
        QTest::mouseClick(w.leftPane->btnRotateR, Qt::LeftButton);
        QVERIFY(w.leftPane->btnUndo->isEnabled());
        QVERIFY(!w.leftPane->btnRedo->isEnabled());
        // The greyed button looks different from the one that can be clicked.
        const QImage enabled = w.leftPane->btnUndo->grab().toImage();
        // The pictures are only for looking at; without the variable the checks run just the same.
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            w.leftPane->grab().save(QDir(shots).filePath(QStringLiteral("undo-left-pane.png")));
            w.grab().save(QDir(shots).filePath(QStringLiteral("undo-window.png")));
        }
        QTest::mouseClick(w.leftPane->btnUndo, Qt::LeftButton);
        QVERIFY(!w.leftPane->btnUndo->isEnabled());
        QVERIFY(w.leftPane->btnUndo->grab().toImage() != enabled);
    }
};

// The window needs a full QApplication, which this macro makes before running the tests.
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
