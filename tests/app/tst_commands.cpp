// The everyday commands of a desktop program on the real window: each standard key runs its
// command (also while the caption editor has the keyboard), Save As writes the new file and
// the title follows, files dropped on the paper and on the window, the projects used last
// across a restart, and the menu of the title bar that lists the commands.

#include "MyEditBox.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "Tamble.h"
#include "TamblePaper.h"
#include "TbBottomCtrlPane.h"
#include "TbCentPane.h"
#include "TbCommands.h"
#include "TbDesignHistory.h"
#include "TbHelpPage.h"
#include "TBLeftCtrlPane.h"
#include "TbPhotoEditView.h"
#include "TBPhotoEditViewItem.h"
#include "TbPrjCtrlPane.h"
#include "TbRecentlyUsed.h"
#include "TextEdit.h"
#include "TopInfoLabel.h"
#include "WorkflowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

using namespace WorkflowFixture;

namespace {

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// A drag of `files` from another program, let go over `target` at `at`: whether the target
// took the drag when it entered, and whether it took the drop.
struct DropResult
{
    bool entered = false;
    bool dropped = false;
};
DropResult drop(QWidget *target, const QPoint &at, const QStringList &files)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &f : files)
        urls << QUrl::fromLocalFile(f);
    data.setUrls(urls);
    DropResult result;
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    result.entered = enter.isAccepted();
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    if (!result.entered || !move.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
        return result;
    }
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    result.dropped = dropped.isAccepted();
    return result;
}

QString shownTitle(const Tamble &w)
{
    return w.titleBar->titleLabel->toolTip();
}

} // namespace

class TestCommands : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir root;
    QString programDir;
    QString photos;
    std::unique_ptr<QObject> answers;

    QString at(const QString &name) const { return root.filePath(name); }

    template<typename T> std::shared_ptr<bool> whenShown(std::function<void(T *)> answer)
    {
        auto ran = std::make_shared<bool>(false);
        auto *timer = new QTimer(answers.get());
        timer->setInterval(20);
        connect(timer, &QTimer::timeout, timer, [timer, ran, answer] {
            auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            timer->stop();
            *ran = true;
            answer(dialog);
            timer->deleteLater();
        });
        timer->start();
        return ran;
    }

    // Types `path` into the next file dialog and accepts it (an empty path cancels it);
    // `title` gets the dialog's title.
    std::shared_ptr<bool> answerFileDialog(const QString &path, QString *title = nullptr)
    {
        return whenShown<QFileDialog>([path, title](QFileDialog *dialog) {
            if (title)
                *title = dialog->windowTitle();
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QVERIFY(name && buttons);
            if (path.isEmpty()) {
                click(buttons->button(QDialogButtonBox::Cancel));
                return;
            }
            // Typed where a user types it: the file the dialog offered is no longer the one
            // chosen.
            name->setFocus();
            QTRY_VERIFY(name->hasFocus());
            name->setText(path);
            for (QAbstractButton *b : buttons->buttons()) {
                if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                    click(b);
            }
        });
    }

    std::shared_ptr<bool> answerMessage(QMessageBox::StandardButton button)
    {
        return whenShown<QMessageBox>([button](QMessageBox *box) { click(box->button(button)); });
    }

    void showWindow(Tamble &w)
    {
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }

    QString design(const QString &name, int paperSize = 0, int style = 1)
    {
        const QString path = at(name);
        if (!QFile::exists(path))
            makeProject(path, paperSize, style, QDir(photos).filePath(QStringLiteral("beach.jpg")));
        return path;
    }

    // Presses a key combination where the keyboard is in the window.
    static void press(Tamble &w, const QKeySequence &keys)
    {
        // The keys of a window work while it is the active one, as it is again once a
        // dialog over it has closed.
        if (!w.isActiveWindow()) {
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
        }
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
        QTest::keySequence(target, keys);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        const QString home = at(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
        programDir = at(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(programDir));
        QVERIFY(makeProgramFolder(programDir));
        QVERIFY(QDir::setCurrent(programDir));
        photos = at(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(photos));
        QVERIFY(writePhoto(QDir(photos).filePath(QStringLiteral("beach.jpg")), QSize(1200, 900),
                           "JPG"));
        QVERIFY(
            writePhoto(QDir(photos).filePath(QStringLiteral("tower.png")), QSize(600, 800), "PNG"));
        QVERIFY(writeFile(QDir(photos).filePath(QStringLiteral("notes.txt")), "balloons\n"));
    }

    void init()
    {
        answers = std::make_unique<QObject>();
        QFile::remove(QStringLiteral("appcfg.xml"));
    }

    void cleanup()
    {
        answers.reset();
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows) {
            if (w->isVisible() && qobject_cast<QDialog *>(w))
                w->close();
        }
    }

    // Each key of the desktop's bindings runs its command: a dialog, a page or the command
    // itself shows that it ran.
    void standardKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("inEditor");
        for (const bool inEditor : {false, true}) {
            const char *where = inEditor ? ", typing a caption" : "";
            for (const auto &[key, name] : std::initializer_list<std::pair<int, const char *>>{
                     {QKeySequence::New, "New"},
                     {QKeySequence::Open, "Open"},
                     {QKeySequence::Save, "Save"},
                     {QKeySequence::SaveAs, "Save As"},
                     {QKeySequence::Print, "Print"},
                     {QKeySequence::HelpContents, "Help"},
                     {QKeySequence::Quit, "Quit"}})
                QTest::addRow("%s%s", name, where) << key << inEditor;
        }
    }
    void standardKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, inEditor);
        const auto standard = QKeySequence::StandardKey(key);
        // The desktop's keys, or the common ones where its scheme binds none.
        const QList<QKeySequence> bound = QKeySequence::keyBindings(standard);
        QKeySequence keys = bound.value(0);
        if (keys.isEmpty() && standard == QKeySequence::SaveAs)
            keys = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        if (keys.isEmpty() && standard == QKeySequence::Quit)
            keys = QKeySequence(Qt::CTRL | Qt::Key_Q);
        QVERIFY(!keys.isEmpty());
        const QString project = design(QStringLiteral("keys.tb"));
        Tamble w;
        w.startWith(project);
        showWindow(w);
        if (inEditor) {
            click(w.leftPane->btnText);
            QVERIFY(w.bottomPane->textEditor);
            QTRY_COMPARE(QApplication::focusWidget(), w.bottomPane->textEditor->editBox);
            QTest::keyClicks(w.bottomPane->textEditor->editBox, QStringLiteral("Hi"));
            QVERIFY(w.isDesignChanged());
        }

        switch (standard) {
        case QKeySequence::New: {
            // A changed design is asked about first.
            const auto asked = inEditor ? answerMessage(QMessageBox::Discard) : nullptr;
            press(w, keys);
            QTRY_VERIFY(w.projectPath.isEmpty());
            if (asked)
                QVERIFY(*asked);
            QCOMPARE(w.doc->frameStyle, 0);
            QVERIFY(w.doc->paper->textItems.isEmpty());
            break;
        }
        case QKeySequence::Open:
        case QKeySequence::Save:
        case QKeySequence::SaveAs: {
            QString title;
            const auto asked = inEditor && standard == QKeySequence::Open
                                   ? answerMessage(QMessageBox::Cancel)
                                   : nullptr;
            const auto dialog = asked ? nullptr : answerFileDialog(QString(), &title);
            if (standard == QKeySequence::Save) {
                // A design with a file is saved to it without a question.
                const QDateTime before = QFileInfo(project).lastModified();
                QTest::qWait(1100);
                press(w, keys);
                QTRY_VERIFY(QFileInfo(project).lastModified() > before);
                QVERIFY(!w.isDesignChanged());
                QVERIFY(!*dialog);
                break;
            }
            press(w, keys);
            if (asked) {
                QTRY_VERIFY(*asked);
                break;
            }
            QTRY_VERIFY(*dialog);
            QCOMPARE(title, standard == QKeySequence::Open
                                ? QStringLiteral("Open the project file")
                                : QStringLiteral("Save the project file"));
            QCOMPARE(w.projectPath, project);
            break;
        }
        case QKeySequence::Print: {
            const auto shown =
                whenShown<QPrintDialog>([](QPrintDialog *dialog) { dialog->reject(); });
            press(w, keys);
            QTRY_VERIFY(*shown);
            break;
        }
        case QKeySequence::HelpContents: {
            press(w, keys);
            TbHelpPage *page = nullptr;
            QTRY_VERIFY((page = w.findChild<TbHelpPage *>()) && page->isVisible());
            const QString text = page->browser->toPlainText();
            QVERIFY(text.contains(QStringLiteral("How to work with Tamble")));
            // The keys as this desktop binds them.
            QVERIFY2(
                text.contains(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)),
                qPrintable(text));
            page->close();
            break;
        }
        case QKeySequence::Quit: {
            const auto asked = inEditor ? answerMessage(QMessageBox::Discard) : nullptr;
            press(w, keys);
            QTRY_VERIFY(!w.isVisible());
            if (asked)
                QVERIFY(*asked);
            break;
        }
        default:
            QFAIL("no such row");
        }
        w.history->markSaved();
    }

    // Save As writes the design to the new file, leaves the old one as it was, and the
    // design belongs to the new file from then on: the title (of the window and of its own
    // title bar) names it.
    void saveAsWritesTheNewFileAndTheTitleFollows()
    {
        const QString first = design(QStringLiteral("first.tb"));
        const QByteArray firstBytes = readFile(first);
        Tamble w;
        w.startWith(first);
        showWindow(w);
        QCOMPARE(w.windowTitle(), QStringLiteral("first.tb[*] \u2013 Tamble"));
        QVERIFY(!w.isWindowModified());
        QCOMPARE(shownTitle(w), QStringLiteral("first.tb \u2013 Tamble"));

        click(w.leftPane->btnRotateR);
        QVERIFY(w.isWindowModified());
        QCOMPARE(shownTitle(w), QStringLiteral("first.tb* \u2013 Tamble"));

        const QString second = at(QStringLiteral("second.tb"));
        QString title;
        const auto named = answerFileDialog(second, &title);
        press(w, w.commands->saveAsAction->shortcut());
        QTRY_VERIFY(*named);
        QVERIFY(QFile::exists(second));
        QCOMPARE(readFile(first), firstBytes);
        QCOMPARE(w.projectPath, second);
        QVERIFY(!w.isWindowModified());
        QCOMPARE(w.windowTitle(), QStringLiteral("second.tb[*] \u2013 Tamble"));
        QCOMPARE(shownTitle(w), QStringLiteral("second.tb \u2013 Tamble"));
        QVERIFY(w.titleBar->titleLabel->text().contains(QStringLiteral("second.tb")));

        Tamble check;
        QVERIFY(check.openProject(second));
        QCOMPARE(check.doc->paper->pageItems.first()->rotate, 90);

        // Save goes to the new file now.
        click(w.leftPane->btnRotateR);
        press(w, QKeySequence::Save);
        QTRY_VERIFY(!w.isDesignChanged());
        QCOMPARE(readFile(first), firstBytes);
        QVERIFY(check.openProject(second));
        QCOMPARE(check.doc->paper->pageItems.first()->rotate, 180);

        // A new design has no file yet.
        press(w, QKeySequence::New);
        QTRY_COMPARE(w.windowTitle(), QStringLiteral("Untitled[*] \u2013 Tamble"));
    }

    void drops()
    {
        const QString dropped = design(QStringLiteral("dropped.tb"), 1, 3);
        Tamble w;
        w.startWith(QString());
        showWindow(w);
        QWidget *paper = w.centPane->editView->viewport();
        const QPoint middle = paper->rect().center();

        // A photo on the paper is placed as a double-click on its thumbnail places it.
        const DropResult photo =
            drop(paper, middle, {QDir(photos).filePath(QStringLiteral("tower.png"))});
        QVERIFY(photo.entered && photo.dropped);
        QTRY_COMPARE(w.doc->paper->pageItems.first()->imagePath, QStringLiteral("prj/tower.png"));
        QVERIFY(!w.doc->paper->pageItems.first()->viewItem->photoImage.isNull());
        QVERIFY(w.isDesignChanged());

        // A file that is no picture: refused in words, the design as it was.
        const DropResult text =
            drop(paper, middle, {QDir(photos).filePath(QStringLiteral("notes.txt"))});
        QVERIFY(text.dropped);
        QTRY_VERIFY(w.ui.statusBar->currentMessage().contains(QStringLiteral("notes.txt")));
        QVERIFY(w.ui.statusBar->currentMessage().contains(QStringLiteral("cannot be read")));
        QCOMPARE(w.doc->paper->pageItems.first()->imagePath, QStringLiteral("prj/tower.png"));

        // Several files, a folder: not taken at all.
        QVERIFY(!drop(paper, middle,
                      {QDir(photos).filePath(QStringLiteral("tower.png")),
                       QDir(photos).filePath(QStringLiteral("beach.jpg"))})
                     .entered);
        QVERIFY(!drop(paper, middle, {photos}).entered);
        // Anywhere else on the window only a project file is taken.
        QVERIFY(!drop(&w, QPoint(100, 300), {QDir(photos).filePath(QStringLiteral("tower.png"))})
                     .entered);

        // A project file on the window opens as Open would, asking first about the change.
        auto asked = answerMessage(QMessageBox::Cancel);
        const QPoint onLeftPane = w.leftPane->geometry().center();
        DropResult project = drop(&w, onLeftPane, {dropped});
        QVERIFY(project.entered && project.dropped);
        QTRY_VERIFY(*asked);
        QVERIFY(w.projectPath.isEmpty());
        asked = answerMessage(QMessageBox::Discard);
        project = drop(&w, onLeftPane, {dropped});
        QVERIFY(project.dropped);
        QTRY_COMPARE(w.projectPath, dropped);
        QVERIFY(*asked);
        QCOMPARE(w.doc->paperSize, 1);
        QCOMPARE(w.doc->frameStyle, 3);

        // On the paper too.
        press(w, QKeySequence::New);
        QTRY_VERIFY(w.projectPath.isEmpty());
        QVERIFY(drop(paper, middle, {dropped}).dropped);
        QTRY_COMPARE(w.projectPath, dropped);
    }

    // The projects opened or saved last come back after a restart, the latest first, without
    // the files that are gone; the desktop's list of recently used files has them too.
    void recentProjectsSurviveARestart()
    {
        const QString a = design(QStringLiteral("recent-a.tb"));
        const QString b = design(QStringLiteral("recent-b.tb"), 1, 2);
        const QString c = design(QStringLiteral("recent-c.tb"), 0, 3);
        {
            Tamble w;
            w.startWith(QString());
            showWindow(w);
            QVERIFY(w.openDesignFile(a));
            QVERIFY(w.openDesignFile(b));
            QVERIFY(w.openDesignFile(c));
            QVERIFY(w.openDesignFile(a));
            // Killed rather than closed: the list was kept when it changed.
        }
        QVERIFY(QFile::remove(c));

        Tamble w;
        w.startWith(QString());
        showWindow(w);
        QMenu *recent = w.commands->recentMenu;
        emit recent->aboutToShow();
        QStringList shown;
        for (const QAction *action : recent->actions()) {
            if (!action->isSeparator())
                shown << action->text();
        }
        QCOMPARE(shown, (QStringList{"recent-a.tb", "recent-b.tb", "&Clear the List"}));
        QCOMPARE(w.recentProjects(), (QStringList{a, b}));

        // Chosen from the menu, it opens.
        recent->actions().at(1)->trigger();
        QTRY_COMPARE(w.projectPath, b);
        QCOMPARE(w.recentProjects(), (QStringList{b, a}));

        // The desktop's list names each file with this program.
        QDomDocument xbel;
        QFile list(TbRecentlyUsed::listPath());
        QVERIFY(list.open(QIODevice::ReadOnly));
        QVERIFY(xbel.setContent(&list, true));
        QStringList hrefs;
        const QDomNodeList bookmarks =
            xbel.documentElement().elementsByTagName(QStringLiteral("bookmark"));
        for (int i = 0; i < bookmarks.size(); ++i)
            hrefs << bookmarks.at(i).toElement().attribute(QStringLiteral("href"));
        for (const QString &file : {a, b, c})
            QVERIFY2(hrefs.contains(QUrl::fromLocalFile(file).toString()), qPrintable(file));

        // Cleared, it stays empty after a restart.
        emit recent->aboutToShow();
        recent->actions().constLast()->trigger();
        Tamble next;
        QVERIFY(next.recentProjects().isEmpty());
    }

    // At the smallest window, in both directions of writing, the title bar's parts (the menu
    // button among them) stand apart, inside it.
    void titleBarAtTheSmallestWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("left to right") << "en";
        QTest::newRow("right to left") << "ar";
    }
    void titleBarAtTheSmallestWindow()
    {
        QFETCH(QString, language);
        const QString lang = QDir(programDir).filePath(QStringLiteral("lang"));
        QVERIFY(QFile::link(QStringLiteral(TAMBLE_PROGRAM_DIR "/lang"), lang));
        const auto unlink = qScopeGuard([&lang] { QFile::remove(lang); });
        Tamble w;
        w.startWith(QString());
        showWindow(w);
        const int index = w.langCodes.indexOf(language);
        QVERIFY(index >= 0);
        w.langActions.at(index)->trigger();
        QTRY_COMPARE(QApplication::layoutDirection(),
                     language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        w.resize(w.minimumSize());
        QCoreApplication::processEvents();
        QPushButton *button = w.titleBar->btnMenu;
        QList<QWidget *> parts;
        for (QWidget *part : w.titleBar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (part->isVisible())
                parts << part;
        }
        QVERIFY(parts.contains(button) && parts.contains(w.titleBar->titleLabel));
        for (QWidget *part : std::as_const(parts)) {
            QVERIFY2(w.titleBar->rect().contains(part->geometry()), qPrintable(part->objectName()));
            for (QWidget *other : std::as_const(parts))
                QVERIFY2(part == other || !part->geometry().intersects(other->geometry()),
                         qPrintable(part->objectName() + QLatin1Char('/') + other->objectName()));
        }
        // The menu button keeps its place beside the window's own buttons, on their side.
        const bool besideClose = language == QLatin1String("ar")
                                     ? button->x() < w.titleBar->width() / 2
                                     : button->x() > w.titleBar->width() / 2;
        QVERIFY(besideClose);
        w.langActions.at(w.langCodes.indexOf(QStringLiteral("en")))->trigger();
        QTRY_COMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    }

    // The title bar's menu button opens the menu of every command, with its keys.
    void menuListsTheCommands()
    {
        Tamble w;
        w.startWith(QString());
        showWindow(w);
        QPushButton *button = w.titleBar->btnMenu;
        QVERIFY(button->isVisible());
        QCOMPARE(button->menu(), w.commands->menu);
        QStringList names;
        for (const QAction *a : w.commands->menu->actions()) {
            if (!a->isSeparator())
                names << a->text();
        }
        QCOMPARE(names, (QStringList{"&New", "&Open…", "Open &Recent", "&Save", "Save &As…",
                                     "&Print…", "Export P&DF…", "Export P&NG…", "&Help", "&Quit"}));
        bool shown = false;
        QTimer::singleShot(0, this, [&shown] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            shown = menu != nullptr;
            if (menu)
                menu->close();
        });
        press(w, QKeySequence(Qt::Key_F10));
        QTRY_VERIFY(shown);
    }
};

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
