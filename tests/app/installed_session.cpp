// One user's session with a Tamble program folder, run by tst_installed as another user.
// It starts the way the program starts itself (working directory and user folders from the
// program folder given), then either
//   design <folder> <project>  chooses German from the language menu, makes a design with
//                              the pane's buttons, saves it to <project> and closes, or
//   reopen <folder> <project>  checks that German came back and opens <project> again.
// It prints where the user's files went and exits with the number of failed checks.

#include "FolderPicPreview.h"
#include "PictureViewItm.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "Tamble.h"
#include "TamblePaper.h"
#include "TbBottomCtrlPane.h"
#include "TbCentPane.h"
#include "TBLeftCtrlPane.h"
#include "TbPaths.h"
#include "TbPrjCtrlPane.h"
#include "TbStartup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Raised by check alone and returned by main as the exit code.
int failures = 0;

// A failed check is counted and printed, and the run goes on, so later failures are reported too.
// Code that needs what was checked must test it again, as chooseLanguage does with its target.
void check(bool ok, const char *what)
{
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "FAILED: %s\n", what);
    }
}

// The condition is tested before the time, so one that already holds returns without a wait.
// Between tests qWait runs the event loop, which lets timers and the window's own work go on.
bool waitFor(const std::function<bool()> &condition, int ms = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

void chooseLanguage(Tamble &w, const QString &text)
{
    QAction *target = nullptr;
    for (QAction *a : w.langActions) {
        if (a->text() == text)
            target = a;
    }
    check(target, "the language is in the menu");
    if (!target)
        return;
    // Calls itself again through a timer while no menu is up: 200 tries, 20 ms apart, give the
    // menu about 4 seconds.
    std::function<void(int)> clickWhenShown = [&](int tries) {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            if (tries > 0)
                QTimer::singleShot(20, [&, tries] { clickWhenShown(tries - 1); });
            return;
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(target).center());
    };
    // Queued before the button is clicked: if the menu runs an event loop of its own, the click
    // does not return until the menu closes, but the timer still fires inside that loop.
    QTimer::singleShot(0, [&] { clickWhenShown(200); });
    QTest::mouseClick(w.leftPane->btnLang, Qt::LeftButton);
    check(waitFor([] { return !QApplication::activePopupWidget(); }), "the menu closes");
}

void design(const QString &project)
{
    Tamble w;
    w.newProject();
    w.show();
    check(QTest::qWaitForWindowExposed(&w), "the window shows");
    chooseLanguage(w, QStringLiteral("Deutsch"));
    check(w.leftPane->btnLang->text() == QStringLiteral("Sprache"), "German is shown");

    QTest::mouseClick(w.leftPane->btnA3Paper, Qt::LeftButton);
    QTest::mouseClick(w.leftPane->btnHeart, Qt::LeftButton);
    FolderPicPreview *templates = w.centPane->templateView;
    check(waitFor([&] { return !templates->items.isEmpty(); }), "the heart templates appear");
    if (!templates->items.isEmpty()) {
        // The mouse event takes viewport coordinates, so the centre of the item is mapped from the
        // scene first.
        const QPoint at =
            templates->mapFromScene(templates->items.first()->sceneBoundingRect().center());
        QTest::mouseDClick(templates->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    QTest::mouseClick(w.leftPane->btnText, Qt::LeftButton);

    w.projectPath = project;
    QTest::mouseClick(w.bottomPane->prjPane->btnSave, Qt::LeftButton);
    // The size of a missing file is 0, so this fails for a missing file as well as for an empty
    // one.
    check(QFileInfo(project).size() > 0, "the project file is written");
    w.close();
}

void reopen(const QString &project)
{
    Tamble w;
    w.show();
    check(QTest::qWaitForWindowExposed(&w), "the window shows");
    check(w.leftPane->btnLang->text() == QStringLiteral("Sprache"), "German came back");
    bool germanChecked = false;
    for (const QAction *a : w.langActions)
        germanChecked |= a->isChecked() && a->text() == QStringLiteral("Deutsch");
    check(germanChecked, "German is checked in the menu");
    check(w.openProject(project), "the project opens");
    // The values stand for the buttons pressed in design: 1 for A3, 2 for the heart.
    check(w.doc->paperSize == 1 && w.doc->frameStyle == 2, "the paper and style came back");
    // An empty list gives null here, which the next check counts as a failure.
    const RdPageItm *page = w.doc->paper->pageItems.value(0);
    check(page && page->framePath.contains(QStringLiteral("/28/heart/")), "the template came back");
    check(w.doc->paper->textItems.size() == 1, "the caption came back");
    w.close();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // QApplication has already taken its own options out of argc, so the program name and three
    // arguments remain.
    if (argc != 4) {
        std::fprintf(stderr, "usage: installed_session design|reopen <folder> <project>\n");
        // Kept apart from a count of failures: either step makes fewer than ten checks.
        return 100;
    }
    const QString step = QString::fromLocal8Bit(argv[1]);
    const QString programDir = QString::fromLocal8Bit(argv[2]);
    const QString project = QString::fromLocal8Bit(argv[3]);
    QDir::setCurrent(programDir);
    TbStartup::chooseUserFolders(programDir);
    std::printf("userDir=%s\nconfigDir=%s\n", qPrintable(TbPaths::userDir()),
                qPrintable(TbPaths::configDir()));

    if (step == QLatin1String("design"))
        design(project);
    else
        reopen(project);
    return failures;
}
