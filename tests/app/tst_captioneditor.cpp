// Writing and formatting captions in the main window: the add-text button, the caption
// editor in the bottom pane, selecting captions on the canvas with the mouse, and the
// editor's fit in the bottom pane. Set TAMBLE_SHOT_DIR to keep pictures of the window.

#include "MyEditBox.h"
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
#include "TbPrjCtrlPane.h"
#include "TextEdit.h"
#include "TextViewItem.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsTextItem>
#include <QLinearGradient>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

namespace {
// The main window with a new design on the canvas, active.
struct Window
{
    explicit Window(const QSize &size = QSize(1024, 768))
    {
        w.newProject();
        w.resize(size);
        w.show();
        w.activateWindow();
        ready = QTest::qWaitForWindowActive(&w);
        QCoreApplication::processEvents();
    }

    TextEdit *editor() const { return w.bottomPane->textEditor; }
    QList<RdTextItm *> captions() const { return w.doc->paper->textItems; }
    TbPhotoEditView *canvas() const { return w.centPane->editView; }
    QWidget *button(QAction *action) const
    {
        return editor()->findChild<QToolBar *>()->widgetForAction(action);
    }

    // Adds a caption with the design control pane's button and types `text` into
    // whatever has the keyboard then.
    void addCaption(const QString &text)
    {
        QTest::mouseClick(w.leftPane->btnText, Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    // A click on the canvas at a point of the paper given as fractions of it.
    void clickPaper(double fx, double fy)
    {
        const QRectF paper = static_cast<TBPhotoEditScene *>(canvas()->scene())->paperRect;
        const QPointF at(paper.x() + paper.width() * fx, paper.y() + paper.height() * fy);
        QTest::mouseClick(canvas()->viewport(), Qt::LeftButton, {}, canvas()->mapFromScene(at));
    }

    Tamble w;
    bool ready = false;
};
} // namespace

class TestCaptionEditor : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    static QString shotDir() { return qEnvironmentVariable("TAMBLE_SHOT_DIR"); }

    // For a picture of the window: a frame template of the program and a photo behind it.
    static void decorate(Window &win)
    {
        const QDir templates(QStringLiteral("Resources/template/images/18/heart"));
        const QStringList frames = templates.entryList({QStringLiteral("*.png")}, QDir::Files);
        if (frames.isEmpty())
            return;
        QImage photo(1200, 1600, QImage::Format_RGB32);
        QPainter p(&photo);
        QLinearGradient sky(0, 0, 1200, 1600);
        sky.setColorAt(0, QColor(90, 160, 230));
        sky.setColorAt(1, QColor(250, 200, 120));
        p.fillRect(photo.rect(), sky);
        p.end();
        photo.save(QStringLiteral("photo.png"));
        win.w.useTemplate(templates.filePath(frames.first()));
        win.w.usePhoto(QDir::current().filePath(QStringLiteral("photo.png")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir().mkpath(QStringLiteral("prj")));
        // The program's interface images, where the build made them, for a window that
        // looks as it does for the user.
        QFile::link(QStringLiteral(TAMBLE_PROGRAM_DIR "/Resources"), QStringLiteral("Resources"));
    }

    void typingRightAfterAddingACaption()
    {
        Window win;
        QVERIFY(win.ready);
        QVERIFY(!win.editor());
        win.addCaption(QStringLiteral("Happy birthday to you"));
        // One caption, holding every typed word: the spaces did not press the button again.
        QCOMPARE(win.captions().size(), 1);
        QVERIFY(win.editor());
        QCOMPARE(QApplication::focusWidget(), win.editor()->editBox);
        RdTextItm *caption = win.captions().first();
        QTextDocument typed;
        typed.setHtml(caption->content);
        QCOMPARE(typed.toPlainText(), QStringLiteral("Happy birthday to you"));
        QVERIFY(caption->viewItem);
        QCOMPARE(caption->viewItem->textItem->document()->toPlainText(),
                 QStringLiteral("Happy birthday to you"));
        QVERIFY(!win.w.bottomPane->prjPane->isVisible());
    }

    void formattingReachesTheCaption()
    {
        Window win;
        QVERIFY(win.ready);
        win.addCaption(QStringLiteral("Welcome home"));
        RdTextItm *caption = win.captions().first();
        TextEdit *editor = win.editor();

        // Select all, bold by its key, size 36 through the size box.
        QTest::keyClick(editor->editBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor->editBox, Qt::Key_B, Qt::ControlModifier);
        QVERIFY(caption->content.contains(QStringLiteral("font-weight:700")));
        editor->comboSize->lineEdit()->selectAll();
        QTest::keyClicks(editor->comboSize->lineEdit(), QStringLiteral("36"));
        QTest::keyClick(editor->comboSize->lineEdit(), Qt::Key_Return);
        QVERIFY(caption->content.contains(QStringLiteral("font-size:36pt")));
        // The canvas shows the stored text itself, drawn at the paper's scale.
        const TextViewItem *item = caption->viewItem;
        QCOMPARE(item->html, caption->content);
        QVERIFY(item->textItem->toHtml().contains(QStringLiteral("font-size:36pt")));

        // Alignment buttons: the caption moves, the buttons keep showing it.
        QTest::mouseClick(win.button(editor->alignCenterAction), Qt::LeftButton);
        QCOMPARE(caption->alignType, quint32(0x00020001));
        QCOMPARE(item->hAlignMode, 1);
        QTest::keyClick(editor->editBox, Qt::Key_Home);
        QVERIFY(editor->alignCenterAction->isChecked());
        QTest::keyClick(editor->editBox, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(caption->alignType, quint32(0x00020003));
        QCOMPARE(item->vAlignMode, 2);

        // Shadow off with its button.
        QVERIFY(caption->enableShadow);
        QTest::mouseClick(win.button(editor->shadowAction), Qt::LeftButton);
        QVERIFY(!caption->enableShadow);
        QVERIFY(!item->shadow);
    }

    void selectionMovesTheEditor()
    {
        Window win;
        QVERIFY(win.ready);
        win.addCaption(QStringLiteral("First"));
        QTest::mouseClick(win.button(win.editor()->alignRightAction), Qt::LeftButton);
        win.addCaption(QStringLiteral("Second"));
        QCOMPARE(win.captions().size(), 2);
        RdTextItm *first = win.captions().at(0);
        RdTextItm *second = win.captions().at(1);
        // Apart on the paper, so that each can be clicked.
        second->posInPrintPaper.y = 0.2;
        win.w.centPane->showDesign(false);
        const QString firstHtml = first->content;
        const QString secondHtml = second->content;

        QPointer<TextEdit> old = win.editor();
        QCOMPARE(old->editBox->toPlainText(), QStringLiteral("Second"));
        QVERIFY(old->alignLeftAction->isChecked());

        // A click on the first caption: a new editor with its text and alignment.
        win.clickPaper(0.15, 0.52);
        QVERIFY(old.isNull());
        QVERIFY(win.editor());
        QCOMPARE(win.editor()->editBox->toPlainText(), QStringLiteral("First"));
        QVERIFY(win.editor()->alignRightAction->isChecked());
        QVERIFY(first->viewItem->isSelected());
        // Selecting sends nothing back.
        QCOMPARE(first->content, firstHtml);
        QCOMPARE(second->content, secondHtml);

        // Beside the paper: no caption, the project buttons again.
        QTest::mouseClick(win.canvas()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!win.editor());
        QVERIFY(win.w.bottomPane->prjPane->isVisible());
        QCOMPARE(first->content, firstHtml);
    }

    void deleteKeyByFocus()
    {
        Window win;
        QVERIFY(win.ready);
        win.addCaption(QStringLiteral("Oops"));
        // In the text field Delete edits the text.
        QTest::keyClick(win.editor()->editBox, Qt::Key_Home);
        QTest::keyClick(win.editor()->editBox, Qt::Key_Delete);
        QCOMPARE(win.editor()->editBox->toPlainText(), QStringLiteral("ops"));
        QCOMPARE(win.captions().size(), 1);
        // On the canvas it deletes the caption and closes the editor.
        win.clickPaper(0.15, 0.52);
        QVERIFY(win.editor());
        QCOMPARE(QApplication::focusWidget(), win.canvas());
        QTest::keyClick(win.canvas(), Qt::Key_Delete);
        QVERIFY(win.captions().isEmpty());
        QVERIFY(!win.editor());
    }

    // A caption left without words goes when it loses the selection, together with the step
    // that added it: nothing stays on the paper to catch clicks, nothing to undo.
    void emptyCaptionGoesWhenLeft()
    {
        Window win;
        QVERIFY(win.ready);
        QVERIFY(!win.w.isDesignChanged());
        QTest::mouseClick(win.w.leftPane->btnText, Qt::LeftButton);
        QCOMPARE(win.captions().size(), 1);
        QVERIFY(win.w.history->stack()->canUndo());
        win.clickPaper(0.9, 0.9);
        QTRY_VERIFY(win.captions().isEmpty());
        QVERIFY(!win.w.isDesignChanged());
        QVERIFY(!win.w.history->stack()->canUndo());
        // Where the caption was, a click reaches the paper: no editor comes.
        win.clickPaper(0.15, 0.52);
        QVERIFY(!win.editor());

        // Words keep a caption; a caption whose words were all taken back goes, and undo
        // brings it back.
        win.addCaption(QStringLiteral("Hi"));
        win.clickPaper(0.9, 0.9);
        win.addCaption(QStringLiteral("xy"));
        QTest::keyClick(win.editor()->editBox, Qt::Key_Backspace);
        QTest::keyClick(win.editor()->editBox, Qt::Key_Backspace);
        QCOMPARE(win.captions().size(), 2);
        win.clickPaper(0.9, 0.9);
        QTRY_COMPARE(win.captions().size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(win.captions().size(), 1);
        QTextDocument kept;
        kept.setHtml(win.captions().first()->content);
        QCOMPARE(kept.toPlainText(), QStringLiteral("Hi"));
        QTest::keyClick(win.canvas(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(win.captions().size(), 2);
    }

    // Undo and redo bring a caption back with its editor ready for the keyboard, as adding
    // one does.
    void undoBringsTheCaptionBackToTheKeyboard()
    {
        Window win;
        QVERIFY(win.ready);
        win.addCaption(QStringLiteral("Oops"));
        win.clickPaper(0.15, 0.52);
        QCOMPARE(QApplication::focusWidget(), win.canvas());
        QTest::keyClick(win.canvas(), Qt::Key_Delete);
        QVERIFY(win.captions().isEmpty());
        QTest::keyClick(win.canvas(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(win.captions().size(), 1);
        QVERIFY(win.editor());
        QCOMPARE(win.editor()->editBox->toPlainText(), QStringLiteral("Oops"));
        QCOMPARE(QApplication::focusWidget(), win.editor()->editBox);
        // Typing goes on at once.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("!"));
        QCOMPARE(win.editor()->editBox->toPlainText().size(), 5);
        QVERIFY(win.captions().first()->content.contains(QLatin1Char('!')));
    }

    void editorFitsTheBottomPane_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("smallest window") << QSize(850, 650);
        QTest::newRow("large window") << QSize(1600, 1000);
    }
    void editorFitsTheBottomPane()
    {
        QFETCH(QSize, size);
        Window win(size);
        QVERIFY(win.ready);
        QCOMPARE(win.w.size(), size);
        win.addCaption(QStringLiteral("Happy birthday, Annabelle!"));
        TextEdit *editor = win.editor();
        QTest::keyClick(editor->editBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor->editBox, Qt::Key_B, Qt::ControlModifier);
        QTest::mouseClick(win.button(editor->alignCenterAction), Qt::LeftButton);
        QTest::keyClick(editor->editBox, Qt::Key_End);
        if (!shotDir().isEmpty())
            decorate(win);
        QCoreApplication::processEvents();

        QCOMPARE(editor->geometry(), QRect(QPoint(0, 0), win.w.bottomPane->size()));
        QToolBar *bar = editor->findChild<QToolBar *>();
        QVERIFY(editor->rect().contains(bar->geometry()));
        // Every control shows whole inside the bar; nothing went to the overflow menu.
        for (QAction *action : bar->actions()) {
            QWidget *control = bar->widgetForAction(action);
            QVERIFY(control);
            QVERIFY2(control->isVisible(), qPrintable(action->text()));
            QVERIFY2(bar->rect().contains(control->geometry()), qPrintable(action->text()));
        }
        auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(!more || !more->isVisible());
        // Room under the bar for a line of the caption's text.
        QVERIFY(editor->editBox->viewport()->height() >=
                QFontMetrics(editor->editBox->currentFont()).height());
        if (!shotDir().isEmpty()) {
            const QString name =
                QStringLiteral("editor-%1x%2.png").arg(size.width()).arg(size.height());
            QVERIFY(win.w.grab().save(QDir(shotDir()).filePath(name)));
        }
    }
};

QTEST_MAIN(TestCaptionEditor)
#include "tst_captioneditor.moc"
