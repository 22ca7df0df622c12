/*
 * Drives a real text editor window with simulated keys and clicks and checks both its widgets and
 * the calls that reach a recording host. Most tests build a fresh Editor, load a caption, act on
 * it, then compare the host's lists and the formats in the document. Loading must leave those
 * lists empty, so that what they hold afterwards comes from the user's action alone. Dialogs and
 * menus block the click that opens them, so a timer set up beforehand answers them. Functions
 * ending in _data supply the rows for the test of the same name.
 */
#include "EditorHost.h"
#include "MyEditBox.h"
#include "TextEdit.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QMetaEnum>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// An editor shown as its own active window, the way the bottom pane holds it but
// without the main window around it.
struct Editor
{
    // The window is shown and activated before a test touches it, because key focus and shortcuts
    // depend on that. The wait's result is kept rather than checked here, since a constructor
    // cannot end the running test.
    Editor()
    {
        edit.resize(700, 105);
        edit.show();
        edit.activateWindow();
        // Shortcuts and focus need an active window; tests that rely on them check it.
        active = QTest::qWaitForWindowActive(&edit);
    }

    QToolBar *bar() const { return edit.findChild<QToolBar *>(); }
    // A tool bar makes its own widget for an action, so clicks have to go to that widget and not
    // to the action. For the two combo boxes it is the box itself.
    QWidget *button(QAction *action) const { return bar()->widgetForAction(action); }

    // Replaces the text first and places the cursor afterwards, because a position refers to the
    // new text. textCursor() returns a copy, so the moved cursor has to be set back on the field
    // to take effect.
    void load(const QString &html, int cursorAt)
    {
        edit.setItemHtml(html);
        QTextCursor cursor = edit.editBox->textCursor();
        cursor.setPosition(cursorAt);
        edit.editBox->setTextCursor(cursor);
    }

    // The character at `pos` of the editor's text.
    QTextCharFormat charAt(int pos) const
    {
        QTextCursor cursor(edit.editBox->document());
        // QTextCursor::charFormat() describes the character before the cursor, hence the extra
        // one: for the character at 0 the cursor goes to 1. `pos` must therefore be less than the
        // text's length.
        cursor.setPosition(pos + 1);
        return cursor.charFormat();
    }

    // Sends the first key combination of the shortcut to the text field, where the focus would be
    // while typing. QTest offers the key to the shortcut system before the field sees it, so the
    // action fires as it would for a user. That needs an active window.
    void press(const QKeySequence &shortcut)
    {
        const QKeyCombination key = shortcut[0];
        QTest::keyClick(edit.editBox, key.key(), key.keyboardModifiers());
    }

    // Types over the current entry and confirms it with Return. Without selecting first, typing
    // "36" into a box that shows "22" would add to the old entry instead of replacing it.
    void enterInto(QComboBox *combo, const QString &text)
    {
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), text);
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    }

    // Declared before the editor, which is given its address: members are built in this order and
    // destroyed in reverse, so the host exists for the editor's whole life.
    EditorHost host;
    TextEdit edit{&host, nullptr};
    bool active = false;
};

// Runs `answer` on the first modal dialog or popup menu that opens, from inside its own
// event loop, for as long as the returned watcher lives: one that saw nothing must not
// answer a later test's dialog.
[[nodiscard]] std::unique_ptr<QTimer> whenDialogOpens(const std::function<void(QWidget *)> &answer)
{
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(10);
    // The lambda holds a plain pointer because the returned unique_ptr owns the timer. The
    // connection belongs to the timer too, so the lambda cannot run after the timer is gone.
    QTimer *timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        // A modal dialog is looked for first and a popup menu second. When neither is open the
        // timer keeps running and looks again at the next tick, 10 ms later.
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            w = QApplication::activePopupWidget();
        if (!w)
            return;
        // Stopped before the answer runs, because the answer may let events through while the
        // dialog is still open, and another tick would then answer it twice.
        timer->stop();
        answer(w);
    });
    poll->start();
    return poll;
}

// Reads the pixel in the middle of the icon at 16 by 16. This is enough to tell which colour the
// Color button shows, as the tests compare it with the exact text colour.
QColor iconColor(const QAction *action)
{
    return action->icon().pixmap(16, 16).toImage().pixelColor(8, 8);
}
} // namespace

// The caption editor: its tool bar, what it sends to the main window and when, how it
// formats, and which caption state its buttons show.
class TestTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void toolBarInOrder_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QStringList>("order");
        const QStringList head = {QStringLiteral("&Color..."), QStringLiteral("font"),
                                  QStringLiteral("size"),      QStringLiteral("&Bold"),
                                  QStringLiteral("&Italic"),   QStringLiteral("&Underline"),
                                  QStringLiteral("&Shadow")};
        // The vertical buttons come last in both rows and keep their order; the layout direction
        // swaps just Left and Right.
        const QStringList vertical = {QStringLiteral("&Top"), QStringLiteral("V&center"),
                                      QStringLiteral("&Bottom")};
        QTest::newRow("left to right")
            << Qt::LeftToRight
            << head +
                   QStringList{QStringLiteral("&Left"), QStringLiteral("C&enter"),
                               QStringLiteral("&Right")} +
                   vertical;
        // A right-to-left tool bar puts its first action at the right edge. Adding Right, Center,
        // Left in that order therefore still leaves the Left button on the left of the three.
        QTest::newRow("right to left")
            << Qt::RightToLeft
            << head +
                   QStringList{QStringLiteral("&Right"), QStringLiteral("C&enter"),
                               QStringLiteral("&Left")} +
                   vertical;
    }
    void toolBarInOrder()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QStringList, order);
        // The direction is set before the editor is built and put back straight after, ahead of
        // the first check. A failing check returns from the function at once, and a direction left
        // behind would change the tests that follow.
        QApplication::setLayoutDirection(direction);
        EditorHost host;
        TextEdit edit(&host, nullptr);
        QApplication::setLayoutDirection(Qt::LeftToRight);

        const QList<QToolBar *> bars = edit.findChildren<QToolBar *>();
        QCOMPARE(bars.size(), 1);
        QCOMPARE(bars.first()->windowTitle(), QStringLiteral("Format Actions"));
        QVERIFY(!edit.menuWidget());
        QStringList shown;
        for (QAction *a : bars.first()->actions()) {
            QWidget *w = bars.first()->widgetForAction(a);
            // The combo boxes are recognised by their widgets, as they have no button text to
            // compare, and get fixed names in the list. The other entries are compared by action
            // text, with the & that marks the mnemonic.
            if (w == edit.fontCombo)
                shown << QStringLiteral("font");
            else if (w == edit.comboSize)
                shown << QStringLiteral("size");
            else
                shown << a->text();
        }
        QCOMPARE(shown, order);
        // The shortcuts stay with their buttons.
        QCOMPARE(edit.alignLeftAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
        QCOMPARE(edit.alignRightAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QCOMPARE(edit.toolButtonStyle(), Qt::ToolButtonFollowStyle);
    }

    void actions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("lowPriority");
        QTest::newRow("bold") << "bold" << QKeySequence(Qt::CTRL | Qt::Key_B) << false << true;
        QTest::newRow("italic") << "italic" << QKeySequence(Qt::CTRL | Qt::Key_I) << false << true;
        QTest::newRow("underline")
            << "underline" << QKeySequence(Qt::CTRL | Qt::Key_U) << false << true;
        // Shadow differs from the other rows: it starts checked, has no shortcut and keeps normal
        // priority. Left and Top also start checked, one for each alignment group.
        QTest::newRow("shadow") << "shadow" << QKeySequence() << true << false;
        QTest::newRow("left") << "left" << QKeySequence(Qt::CTRL | Qt::Key_L) << true << true;
        QTest::newRow("center") << "center" << QKeySequence(Qt::CTRL | Qt::Key_E) << false << true;
        QTest::newRow("right") << "right" << QKeySequence(Qt::CTRL | Qt::Key_R) << false << true;
        QTest::newRow("top") << "top" << QKeySequence(Qt::CTRL | Qt::Key_T) << true << true;
        QTest::newRow("vcenter") << "vcenter" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)
                                 << false << true;
        QTest::newRow("bottom") << "bottom" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B)
                                << false << true;
    }
    void actions()
    {
        QFETCH(QString, name);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, checked);
        QFETCH(bool, lowPriority);
        EditorHost host;
        TextEdit edit(&host, nullptr);
        const QHash<QString, QAction *> byName = {{"bold", edit.boldAction},
                                                  {"italic", edit.italicAction},
                                                  {"underline", edit.underlineAction},
                                                  {"shadow", edit.shadowAction},
                                                  {"left", edit.alignLeftAction},
                                                  {"center", edit.alignCenterAction},
                                                  {"right", edit.alignRightAction},
                                                  {"top", edit.alignTopAction},
                                                  {"vcenter", edit.alignVCenterAction},
                                                  {"bottom", edit.alignBottomAction}};
        QAction *action = byName.value(name);
        // QHash::value() returns null for a name that is not in the table, so a misspelt row fails
        // here instead of crashing on the next line.
        QVERIFY(action);
        QCOMPARE(action->parent(), &edit);
        QVERIFY(action->isCheckable());
        QCOMPARE(action->isChecked(), checked);
        QCOMPARE(action->shortcut(), shortcut);
        QCOMPARE(action->priority() == QAction::LowPriority, lowPriority);
        // Themes may lack the icons; the compiled-in ones stand in.
        QVERIFY(!action->icon().pixmap(16, 16).isNull());
        if (name == QLatin1String("bold"))
            QVERIFY(action->font().bold());
        if (name == QLatin1String("italic"))
            QVERIFY(action->font().italic());
        if (name == QLatin1String("underline"))
            QVERIFY(action->font().underline());
        const bool horizontal = name == QLatin1String("left") || name == QLatin1String("center") ||
                                name == QLatin1String("right");
        const bool vertical = name == QLatin1String("top") || name == QLatin1String("vcenter") ||
                              name == QLatin1String("bottom");
        // The six alignment actions must be in a group, and the other four must not, since bold,
        // italic, underline and shadow can be on in any combination.
        QCOMPARE(action->actionGroup() != nullptr, horizontal || vertical);
        if (action->actionGroup()) {
            QVERIFY(action->actionGroup()->isExclusive());
            QCOMPARE(action->actionGroup()->actions().size(), 3);
            // With the count of three above, this tells the two groups apart: a horizontal action
            // must share its group with Left, a vertical one with Top.
            QVERIFY(action->actionGroup()->actions().contains(horizontal ? edit.alignLeftAction
                                                                         : edit.alignTopAction));
        }
    }

    void startsAt22Points()
    {
        Editor e;
        QCOMPARE(e.edit.editBox->font().pointSize(), 22);
        QCOMPARE(e.edit.editBox->currentCharFormat().font().pointSize(), 22);
        QCOMPARE(e.edit.comboSize->objectName(), QStringLiteral("comboSize"));
        QCOMPARE(e.edit.comboSize->currentText(), QStringLiteral("22"));
        QStringList standard;
        for (int size : QFontDatabase::standardSizes())
            standard << QString::number(size);
        QStringList listed;
        for (int i = 0; i < e.edit.comboSize->count(); ++i)
            listed << e.edit.comboSize->itemText(i);
        // Compares contents and order, so the box must list exactly the standard sizes in Qt's
        // order, with no extra entry for the starting size.
        QCOMPARE(listed, standard);
        QCOMPARE(iconColor(e.edit.colorAction), QColor(Qt::black));
        QVERIFY(e.host.nothingSent());
        QVERIFY(!e.edit.editBox->document()->isModified());
        // Loads an empty caption before typing. The 22 points must survive this and be written
        // into the HTML that the first keystroke sends, or a new caption would lose its size once
        // it is stored.
        e.edit.setItemHtml(QString());
        QTest::keyClicks(e.edit.editBox, QStringLiteral("a"));
        QCOMPARE(e.host.htmls.size(), 1);
        QVERIFY(e.host.htmls.first().contains(QStringLiteral("font-size:22pt")));
    }

    void loadingSendsNothing_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("shadow");
        QTest::addColumn<QString>("text");
        QTest::newRow("new caption") << QString() << true << QString();
        QTest::newRow("plain") << "<p>Happy birthday</p>" << false << "Happy birthday";
        QTest::newRow("formatted")
            << "<p style=\"font-size:36pt\"><b>Hello</b> <span style=\"color:#ff0000\">you"
               "</span></p>"
            << true << "Hello you";
        // A full document of the kind toHtml() writes, with the size on the body tag. Its two
        // paragraphs read back as plain text joined by one newline.
        QTest::newRow("as the editor writes it")
            << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
               "\"http://www.w3.org/TR/REC-html40/strict.dtd\"><html><head><meta "
               "name=\"qrichtext\" content=\"1\" /></head><body style=\" font-size:22pt;\"><p>"
               "Two</p><p>lines</p></body></html>"
            << false << "Two\nlines";
        // Rich text that no layout could finish is shown as its words.
        QTest::newRow("taller than any page")
            << "<p style=\"margin-bottom:20100000px\">x</p><p><b>y</b></p>" << false << "x\ny";
    }
    void loadingSendsNothing()
    {
        QFETCH(QString, html);
        QFETCH(bool, shadow);
        QFETCH(QString, text);
        Editor e;
        e.edit.setItemHtml(html);
        e.edit.setShadowChecked(shadow);
        // Centre in both directions: the upper 16 bits hold the horizontal code 2 and the lower 16
        // bits the vertical code 2. New editors start at left and top, so this call really changes
        // buttons and would show up if it sent anything.
        e.edit.setAlignType(0x00020002);
        QCOMPARE(e.edit.editBox->toPlainText(), text);
        QCOMPARE(e.edit.shadowAction->isChecked(), shadow);
        QVERIFY(!e.edit.editBox->document()->isModified());
        // Lets queued events run before the check, so that a send put off to the event loop counts
        // as well.
        QCoreApplication::processEvents();
        QVERIFY(e.host.nothingSent());
    }

    void everyChangeSendsTheWholeTextOnce()
    {
        Editor e;
        QVERIFY(e.active);
        // Position 5 is the end of "Hello", so the typed "s" makes "Hellos" and the cursor stays
        // next to that word. The bold and colour steps below then work on it without a selection.
        e.load(QStringLiteral("<p>Hello</p>"), 5);
        QTest::keyClicks(e.edit.editBox, QStringLiteral("s"));
        QCOMPARE(e.host.htmls.size(), 1);
        const QString typed = e.host.htmls.last();
        QVERIFY(typed.startsWith(QStringLiteral("<!DOCTYPE HTML")));
        QVERIFY(typed.trimmed().endsWith(QStringLiteral("</html>")));
        QVERIFY(typed.contains(QStringLiteral("Hellos")));
        // The modified flag is clear again after the send, the same state that loading leaves
        // behind.
        QVERIFY(!e.edit.editBox->document()->isModified());

        // A format change without new text sends it again, with the format, once.
        e.press(e.edit.boldAction->shortcut());
        QCOMPARE(e.host.htmls.size(), 2);
        QVERIFY(e.host.htmls.last().contains(QStringLiteral("font-weight:700")));

        // Colour by the dialog: one more.
        auto watcher = whenDialogOpens([](QWidget *w) {
            auto *dialog = qobject_cast<QColorDialog *>(w);
            QVERIFY(dialog);
            dialog->setCurrentColor(QColor(200, 20, 40));
            dialog->accept();
        });
        QTest::mouseClick(e.button(e.edit.colorAction), Qt::LeftButton);
        QCOMPARE(e.host.htmls.size(), 3);
        // The dialog's colour in hexadecimal: 200 is c8, 20 is 14 and 40 is 28.
        QVERIFY(e.host.htmls.last().contains(QStringLiteral("color:#c81428")));
        QCOMPARE(iconColor(e.edit.colorAction), QColor(200, 20, 40));
        QCOMPARE(e.charAt(0).foreground().color(), QColor(200, 20, 40));

        // Cancelled: nothing changes, nothing is sent.
        watcher = whenDialogOpens([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
        QTest::mouseClick(e.button(e.edit.colorAction), Qt::LeftButton);
        QCOMPARE(e.host.htmls.size(), 3);
        QCOMPARE(iconColor(e.edit.colorAction), QColor(200, 20, 40));

        // Moving the cursor changes nothing of the caption.
        QTest::keyClick(e.edit.editBox, Qt::Key_Home);
        QCOMPARE(e.host.htmls.size(), 3);
    }

    void boldWithoutSelection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursorAt");
        QTest::addColumn<QString>("boldPart");
        QTest::addColumn<int>("sends");
        // The cursor after "Ha" makes the whole word bold, characters 0 to 4, and leaves the space
        // and "birthday" alone. One click changes the text once, so it sends once.
        QTest::newRow("inside a word") << "Happy birthday" << 2 << "Happy" << 1;
        QTest::newRow("at the end of a word") << "Happy birthday" << 14 << "birthday" << 1;
        // With no word at the cursor the click changes no text, so nothing is sent. The button
        // still goes down, and the bold shows in what is typed next.
        QTest::newRow("after a space, no word") << "Happy " << 6 << "" << 0;
        QTest::newRow("empty caption") << "" << 0 << "" << 0;
    }
    void boldWithoutSelection()
    {
        QFETCH(QString, text);
        QFETCH(int, cursorAt);
        QFETCH(QString, boldPart);
        QFETCH(int, sends);
        Editor e;
        e.load(QStringLiteral("<p>") + text + QStringLiteral("</p>"), cursorAt);
        QTest::mouseClick(e.button(e.edit.boldAction), Qt::LeftButton);
        QVERIFY(e.edit.boldAction->isChecked());
        QCOMPARE(e.host.htmls.size(), sends);
        // Collects the characters whose own format is bold, in text order. For the first row this
        // gives "Happy"; a format that spilled onto the space would give "Happy " and fail.
        QString bold;
        for (int i = 0; i < text.size(); ++i)
            if (e.charAt(i).fontWeight() == QFont::Bold)
                bold += text.at(i);
        QCOMPARE(bold, boldPart);
        // What is typed next is bold too.
        QTest::keyClicks(e.edit.editBox, QStringLiteral("X"));
        QCOMPARE(e.host.htmls.size(), sends + 1);
        // The X lands at the old cursor position, so it has the index cursorAt in the new text: 2
        // gives "HaXppy birthday". In the two rows without a word this is the proof that the bold
        // was remembered.
        QCOMPARE(e.charAt(cursorAt).fontWeight(), int(QFont::Bold));
        QCOMPARE(e.edit.editBox->toPlainText().at(cursorAt), QLatin1Char('X'));
    }

    void sizeBox_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<double>("size");
        // A row with 22 means that the entry is refused and the caption keeps its starting size.
        // Zero and negative numbers are refused like text.
        QTest::newRow("zero") << "0" << 22.0;
        QTest::newRow("negative") << "-3" << 22.0;
        QTest::newRow("not a number") << "abc" << 22.0;
        QTest::newRow("endless") << "inf" << 22.0;
        QTest::newRow("listed") << "36" << 36.0;
        QTest::newRow("not listed") << "13" << 13.0;
        QTest::newRow("fraction") << "10.5" << 10.5;
    }
    void sizeBox()
    {
        QFETCH(QString, entered);
        QFETCH(double, size);
        Editor e;
        e.load(QStringLiteral("<p>Hello</p>"), 2);
        // The count and the HTML are taken after loading and before the entry, so a refused entry
        // can be shown to leave both as they were.
        const int listed = e.edit.comboSize->count();
        const QString before = e.edit.editBox->toHtml();
        e.enterInto(e.edit.comboSize, entered);
        QCoreApplication::processEvents();
        // Derived from the row: "13" expects 13, so there must be one send and different HTML;
        // "-3" expects 22, so there must be no send and the same HTML.
        const bool changes = size != 22.0;
        QCOMPARE(e.host.htmls.size(), changes ? 1 : 0);
        QCOMPARE(e.edit.editBox->toHtml() != before, changes);
        if (changes) {
            // The cursor stands at 2, yet character 0 must have the new size too, because the size
            // applies to the whole word. The format at the cursor must agree, so that typing goes
            // on in that size.
            QCOMPARE(e.charAt(0).fontPointSize(), size);
            QCOMPARE(e.edit.editBox->currentCharFormat().fontPointSize(), size);
        }
        // A refused entry does not stay in the list, and the box shows the text's size.
        if (!changes) {
            QCOMPARE(e.edit.comboSize->count(), listed);
            QCOMPARE(e.edit.comboSize->currentText(), QStringLiteral("22"));
        } else {
            QCOMPARE(e.edit.comboSize->currentText(), entered);
            QCOMPARE(QApplication::focusWidget(), e.edit.editBox);
        }
    }

    void fontFamily()
    {
        Editor e;
        // The family is named in the caption so that the box has a known entry to show before the
        // change. Both DejaVu families have to be installed for the names to match.
        e.load(QStringLiteral("<p style=\"font-family:'DejaVu Sans'\">Happy birthday</p>"), 2);
        QCOMPARE(e.edit.fontCombo->currentText(), QStringLiteral("DejaVu Sans"));
        e.enterInto(e.edit.fontCombo, QStringLiteral("DejaVu Serif"));
        QCOMPARE(e.host.htmls.size(), 1);
        QVERIFY(e.host.htmls.last().contains(QStringLiteral("DejaVu Serif")));
        QCOMPARE(e.charAt(0).fontFamilies().toStringList(), QStringList{"DejaVu Serif"});
        // Character 8 is the "r" of "birthday". The cursor is in "Happy", so the second word must
        // keep the old family.
        QCOMPARE(e.charAt(8).fontFamilies().toStringList(), QStringList{"DejaVu Sans"});
        QCOMPARE(QApplication::focusWidget(), e.edit.editBox);
    }

    void buttonsFollowTheCursor_data()
    {
        QTest::addColumn<int>("cursorAt");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QColor>("color");
        // plain bold italic under big serif odd
        QTest::newRow("plain") << 3 << ""
                               << "DejaVu Sans"
                               << "22" << QColor(Qt::black);
        QTest::newRow("bold") << 8 << "b"
                              << "DejaVu Sans"
                              << "22" << QColor(Qt::black);
        QTest::newRow("italic") << 14 << "i"
                                << "DejaVu Sans"
                                << "22" << QColor(Qt::black);
        QTest::newRow("underlined") << 21 << "u"
                                    << "DejaVu Sans"
                                    << "22" << QColor(Qt::black);
        // Position 27 is just behind "big", which fills 24 to 26. The buttons must show the "g"
        // before the cursor and not the plain space after it.
        QTest::newRow("big and red") << 27 << ""
                                     << "DejaVu Sans"
                                     << "36" << QColor(Qt::red);
        QTest::newRow("serif") << 33 << ""
                               << "DejaVu Serif"
                               << "22" << QColor(Qt::black);
        QTest::newRow("size not listed") << 36 << ""
                                         << "DejaVu Sans"
                                         << "40" << QColor(Qt::black);
        QTest::newRow("half a point") << 40 << ""
                                      << "DejaVu Sans"
                                      << "13.5" << QColor(Qt::black);
    }
    void buttonsFollowTheCursor()
    {
        QFETCH(int, cursorAt);
        QFETCH(QString, flags);
        QFETCH(QString, family);
        QFETCH(QString, size);
        QFETCH(QColor, color);
        Editor e;
        e.load(QStringLiteral(
                   "<p style=\"font-family:'DejaVu Sans'; font-size:22pt\">plain <b>bold</b> "
                   "<i>italic</i> <u>under</u> <span style=\"font-size:36pt; "
                   "color:#ff0000\">big</span> <span style=\"font-family:'DejaVu "
                   "Serif'\">serif</span> <span style=\"font-size:40pt\">odd</span> <span "
                   "style=\"font-size:13.5pt\">half</span></p>"),
               cursorAt);
        QCOMPARE(e.edit.boldAction->isChecked(), flags.contains(QLatin1Char('b')));
        QCOMPARE(e.edit.italicAction->isChecked(), flags.contains(QLatin1Char('i')));
        QCOMPARE(e.edit.underlineAction->isChecked(), flags.contains(QLatin1Char('u')));
        QCOMPARE(e.edit.fontCombo->currentText(), family);
        // Every size shows, listed or not; one that is not listed does not join the list.
        QCOMPARE(e.edit.comboSize->currentText(), size);
        // An index of -1 is the combo box's sign for text that matches no entry. "36" is a
        // standard size and has an index, while "40" is not. "13.5" fails toInt(), which then
        // gives 0, and the test for a point rules it out as well.
        QCOMPARE(e.edit.comboSize->currentIndex() >= 0,
                 QFontDatabase::standardSizes().contains(size.toInt()) && !size.contains('.'));
        QCOMPARE(e.edit.comboSize->count(), QFontDatabase::standardSizes().size());
        QCOMPARE(iconColor(e.edit.colorAction), color);
        // Moving the cursor updates the buttons and boxes from code. Were those updates taken for
        // user input, they would format the text and send it.
        QVERIFY(e.host.nothingSent());
    }

    void alignmentCodes_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("hCode");
        QTest::addColumn<int>("vCode");
        // Horizontal codes occupy the upper 16 bits and vertical ones the lower, each counted from
        // 1. A zero in a row means that this direction must send nothing.
        QTest::newRow("left") << "left" << 0x10000 << 0;
        QTest::newRow("center") << "center" << 0x20000 << 0;
        QTest::newRow("right") << "right" << 0x30000 << 0;
        QTest::newRow("top") << "top" << 0 << 1;
        QTest::newRow("vcenter") << "vcenter" << 0 << 2;
        QTest::newRow("bottom") << "bottom" << 0 << 3;
    }
    void alignmentCodes()
    {
        QFETCH(QString, button);
        QFETCH(int, hCode);
        QFETCH(int, vCode);
        Editor e;
        QVERIFY(e.active);
        const QHash<QString, QAction *> byName = {
            {"left", e.edit.alignLeftAction},       {"center", e.edit.alignCenterAction},
            {"right", e.edit.alignRightAction},     {"top", e.edit.alignTopAction},
            {"vcenter", e.edit.alignVCenterAction}, {"bottom", e.edit.alignBottomAction}};
        QAction *action = byName.value(button);
        e.load(QStringLiteral("<p>Hello</p>"), 2);
        // Turns a code into the list the host should hold after one press: 0x20000 becomes a list
        // of one entry, 0 an empty list. Adding a list to itself below gives the state after two
        // presses, and an empty one stays empty.
        const QList<int> h = hCode ? QList<int>{hCode} : QList<int>{};
        const QList<int> v = vCode ? QList<int>{vCode} : QList<int>{};

        // By mouse, then by keyboard: the same code each time.
        QTest::mouseClick(e.button(action), Qt::LeftButton);
        QCOMPARE(e.host.hAligns, h);
        QCOMPARE(e.host.vAligns, v);
        QVERIFY(action->isChecked());
        e.press(action->shortcut());
        // The button is already down at this point, so pressing an alignment that is in force must
        // send its code again. The Left and Top rows show this on the first click too, as they
        // start checked.
        QCOMPARE(e.host.hAligns, h + h);
        QCOMPARE(e.host.vAligns, v + v);

        // The editor's own text keeps its alignment and nothing else is sent.
        QVERIFY(e.host.htmls.isEmpty());
        // The alignment belongs to the caption as the host draws it. The editing field stays
        // left-aligned even when Center or Right was chosen.
        QCOMPARE(e.edit.editBox->alignment(), Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(e.edit.editBox->toPlainText(), QStringLiteral("Hello"));
    }

    void alignmentShowsTheCaption_data()
    {
        QTest::addColumn<quint32>("alignType");
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QString>("vertical");
        QTest::newRow("new caption") << quint32(0x00010001) << "&Left"
                                     << "&Top";
        QTest::newRow("centred") << quint32(0x00020002) << "C&enter"
                                 << "V&center";
        QTest::newRow("right bottom") << quint32(0x00030003) << "&Right"
                                      << "&Bottom";
        // The upper half is 2 and shows Center. The lower half is 0, which is no vertical code,
        // and is shown as Bottom rather than as the Top of a new caption.
        QTest::newRow("no vertical code: drawn at the bottom") << quint32(0x00020000) << "C&enter"
                                                               << "&Bottom";
        // The upper half is 7, beyond the three horizontal codes, and falls back to Left; the
        // lower half is 1 and shows Top as usual.
        QTest::newRow("out of range: drawn left") << quint32(0x00070001) << "&Left"
                                                  << "&Top";
    }
    void alignmentShowsTheCaption()
    {
        QFETCH(quint32, alignType);
        QFETCH(QString, horizontal);
        QFETCH(QString, vertical);
        Editor e;
        // Two paragraphs, so that the cursor can also move between lines and blocks below. Neither
        // has an alignment of its own.
        e.load(QStringLiteral("<p>Happy</p><p>birthday</p>"), 0);
        e.edit.setAlignType(alignType);
        // Returns the text of the first checked action of the three, or an empty string when none
        // is down, which matches no row and so fails the comparison.
        const auto checked = [&e](QAction *a, QAction *b, QAction *c) {
            for (QAction *x : {a, b, c})
                if (x->isChecked())
                    return x->text();
            return QString();
        };
        // Captures by reference and reads the buttons anew at each call, so the same lambda serves
        // before the cursor moves, after it moves and after the clicks.
        const auto shows = [&] {
            return QStringList{
                checked(e.edit.alignLeftAction, e.edit.alignCenterAction, e.edit.alignRightAction),
                checked(e.edit.alignTopAction, e.edit.alignVCenterAction,
                        e.edit.alignBottomAction)};
        };
        QCOMPARE(shows(), (QStringList{horizontal, vertical}));
        // Moving the cursor through the editor's (never aligned) text keeps showing the
        // caption's alignment.
        QTest::keyClick(e.edit.editBox, Qt::Key_End);
        QTest::keyClick(e.edit.editBox, Qt::Key_Down);
        QTest::keyClick(e.edit.editBox, Qt::Key_Left);
        QCOMPARE(shows(), (QStringList{horizontal, vertical}));
        // After a click the buttons show the new alignment, also when the cursor moves.
        QTest::mouseClick(e.button(e.edit.alignRightAction), Qt::LeftButton);
        QTest::mouseClick(e.button(e.edit.alignVCenterAction), Qt::LeftButton);
        QTest::keyClick(e.edit.editBox, Qt::Key_Home);
        QTest::keyClick(e.edit.editBox, Qt::Key_Up);
        QCOMPARE(shows(), (QStringList{QStringLiteral("&Right"), QStringLiteral("V&center")}));
        QVERIFY(e.host.htmls.isEmpty());
    }

    void shadowButton()
    {
        Editor e;
        // The button starts checked, so this call changes its state without reporting to the host.
        // The first click then turns the shadow on and the second turns it off.
        e.edit.setShadowChecked(false);
        QVERIFY(e.host.shadows.isEmpty());
        QTest::mouseClick(e.button(e.edit.shadowAction), Qt::LeftButton);
        QCOMPARE(e.host.shadows, QList<bool>{true});
        QTest::mouseClick(e.button(e.edit.shadowAction), Qt::LeftButton);
        QCOMPARE(e.host.shadows, (QList<bool>{true, false}));
        QVERIFY(e.host.htmls.isEmpty());
    }

    void noContextMenu_data()
    {
        QTest::addColumn<bool>("ownField");
        QTest::newRow("caption field") << true;
        // An ordinary text field in the same window must open a menu. Without this row the test
        // would also pass if the simulated right-click did nothing at all.
        QTest::newRow("plain text field, for comparison") << false;
    }
    void noContextMenu()
    {
        QFETCH(bool, ownField);
        Editor e;
        QTextEdit plain(&e.edit);
        QTextEdit *field = ownField ? e.edit.editBox : &plain;
        // QMainWindow schedules its previous central widget for deletion when a new one is set, so
        // this row must not use the editor's own field from here on.
        if (!ownField)
            e.edit.setCentralWidget(&plain);
        QVERIFY(QTest::qWaitForWindowExposed(&e.edit));
        bool menuShown = false;
        const auto watcher = whenDialogOpens([&menuShown](QWidget *w) {
            // Popup menus are found by the watcher as well as dialogs. Closing the menu is needed
            // in the comparison row, where it would otherwise hold up the test.
            menuShown = qobject_cast<QMenu *>(w) != nullptr;
            w->close();
        });
        // Through the window, the way a real right-click arrives.
        const QPoint at = field->viewport()->mapTo(&e.edit, QPoint(10, 10));
        // Qt makes the context menu event while it handles the window's mouse event. A click
        // handed straight to the field would make none, and the comparison row would fail.
        QTest::mouseClick(e.edit.windowHandle(), Qt::RightButton, {}, at);
        // There is no signal to wait for when a menu must not appear, so the watcher is given time
        // for several of its 10 ms checks.
        QTest::qWait(100);
        QCOMPARE(menuShown, !ownField);
        // The plain field lives on the stack, so the window gives it up before the two are
        // destroyed.
        if (!ownField)
            e.edit.takeCentralWidget();
    }

    void everythingReachableByKeyboard()
    {
        Editor e;
        QVERIFY(e.active);
        e.edit.editBox->setFocus();
        // Tab leaves the text field and visits every control of the tool bar in order.
        QList<QWidget *> expected;
        for (QAction *a : e.bar()->actions())
            expected << e.bar()->widgetForAction(a);
        // Color, the two combo boxes, four style buttons and six alignment buttons make 13. The
        // fixed number keeps the loops below from passing on an empty or shortened tool bar.
        QCOMPARE(expected.size(), 13);
        QList<QWidget *> visited;
        for (int i = 0; i < expected.size(); ++i) {
            // The key goes to whatever has the focus now, so each step starts where the last one
            // ended. The first Tab is sent to the text field, which must pass it on instead of
            // inserting it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        // The combo boxes take the focus on their line edits' behalf.
        QCOMPARE(visited.size(), expected.size());
        for (int i = 0; i < visited.size(); ++i)
            QVERIFY2(visited.at(i) == expected.at(i) || visited.at(i)->parent() == expected.at(i),
                     qPrintable(QString::number(i)));
        QVERIFY(!e.edit.editBox->toPlainText().contains(QLatin1Char('\t')));

        // Space on the focused Shadow button toggles it.
        QWidget *shadowButton = e.button(e.edit.shadowAction);
        shadowButton->setFocus();
        QTest::keyClick(shadowButton, Qt::Key_Space);
        // Shadow starts checked, so the first toggle turns it off. The single entry also shows
        // that tabbing across the button did not press it.
        QCOMPARE(e.host.shadows, QList<bool>{false});
        // Back to the text with Shift+Tab from the first control.
        e.button(e.edit.colorAction)->setFocus();
        QTest::keyClick(e.button(e.edit.colorAction), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), e.edit.editBox);
    }

    // The shortcuts left to us must not take a key the text field or the toolkit uses.
    // CTest runs this once for each keyboard scheme (see CMakeLists.txt).
    void shortcutsAreFree()
    {
        // Names the keyboard scheme the run expects. One binding typical of that scheme is then
        // looked up, to prove that it is in force; when the variable is not set, this step is
        // passed over and the remaining checks still run.
        const QByteArray scheme = qgetenv("TAMBLE_EXPECT_KEY_SCHEME");
        const auto bound = [](QKeySequence::StandardKey key, const QKeySequence &seq) {
            return QKeySequence::keyBindings(key).contains(seq);
        };
        if (scheme == "kde")
            QVERIFY(bound(QKeySequence::AddTab, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)));
        else if (scheme == "gnome")
            QVERIFY(bound(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
        else if (scheme == "x11")
            QVERIFY(bound(QKeySequence::Delete, QKeySequence(Qt::CTRL | Qt::Key_D)));

        EditorHost host;
        TextEdit edit(&host, nullptr);
        const QList<QKeySequence> ours = {edit.alignVCenterAction->shortcut(),
                                          edit.alignBottomAction->shortcut()};
        // The shortcuts of the other buttons. They are compared with ours but are not themselves
        // looked up in Qt's table.
        const QList<QKeySequence> others = {
            QKeySequence(Qt::CTRL | Qt::Key_B), QKeySequence(Qt::CTRL | Qt::Key_I),
            QKeySequence(Qt::CTRL | Qt::Key_U), QKeySequence(Qt::CTRL | Qt::Key_L),
            QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence(Qt::CTRL | Qt::Key_R),
            QKeySequence(Qt::CTRL | Qt::Key_T)};
        QVERIFY(!ours.first().isEmpty());
        QVERIFY(!ours.last().isEmpty());
        QVERIFY(ours.first() != ours.last());
        // Goes through the standard keys by name from Qt's own enum, so keys that a newer Qt adds
        // are covered without a list to maintain here.
        const QMetaEnum keys = QMetaEnum::fromType<QKeySequence::StandardKey>();
        int bindings = 0;
        for (const QKeySequence &shortcut : ours) {
            QVERIFY(!others.contains(shortcut));
            for (int i = 0; i < keys.keyCount(); ++i) {
                const auto key = QKeySequence::StandardKey(keys.value(i));
                const QList<QKeySequence> taken = QKeySequence::keyBindings(key);
                bindings += taken.size();
                // On failure the message names both sides, the shortcut and then the standard key
                // that holds it, because the position in the loop alone would say little.
                QVERIFY2(!taken.contains(shortcut),
                         qPrintable(shortcut.toString() + QLatin1String(" is ") + keys.key(i)));
            }
        }
        // The table was really there.
        QVERIFY(bindings > 100);
    }
};

// With Qt Widgets in use this main() creates a QApplication, which the widgets need, and then runs
// the private slots. The moc output is included below it because the test class is declared in
// this source file and must be complete by then.
QTEST_MAIN(TestTextEdit)
#include "tst_textedit.moc"
