// Shows the main window in one interface language with a small design on the paper, and saves
// the window, and the language menu beside it, as a PNG file.
// Usage: window_shot PROGRAM_FOLDER LANGUAGE_CODE OUT.png
// The user's files go to a temporary folder; the program folder is only read.

#include "FolderPicPreview.h"
#include "PictureViewItm.h"
#include "Tamble.h"
#include "TbCentPane.h"
#include "TBLeftCtrlPane.h"
#include "TbPaths.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QImageReader::setAllocationLimit(1024);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: window_shot PROGRAM_FOLDER LANGUAGE_CODE OUT.png\n");
        return 2;
    }
    const QString out = QFileInfo(args.at(3)).absoluteFilePath();
    QTemporaryDir user;
    QDir::setCurrent(args.at(1));
    TbPaths::setUserDir(user.path());
    QDir().mkpath(user.filePath(QStringLiteral("prj")));

    Tamble w;
    w.newProject();
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    const int index = w.langCodes.indexOf(args.at(2));
    if (index < 0) {
        std::fprintf(stderr, "no translation for %s\n", qPrintable(args.at(2)));
        return 1;
    }
    w.langActions.at(index)->trigger();

    QTest::mouseClick(w.leftPane->btnA4Paper, Qt::LeftButton);
    QTest::mouseClick(w.leftPane->btnHeart, Qt::LeftButton);
    FolderPicPreview *templates = w.centPane->templateView;
    QElapsedTimer clock;
    clock.start();
    while (templates->items.isEmpty() && clock.elapsed() < 60000)
        QTest::qWait(50);
    if (!templates->items.isEmpty()) {
        const QPoint at =
            templates->mapFromScene(templates->items.first()->sceneBoundingRect().center());
        QTest::mouseDClick(templates->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    QTest::qWait(300);

    // The window on the left, the language menu as it drops from its button on the right.
    const QPixmap window = w.grab();
    auto *menu = w.leftPane->btnLang->menu();
    menu->popup(QPoint(0, 0));
    QTest::qWait(100);
    const QPixmap list = menu->grab();
    menu->hide();
    QPixmap shot(window.width() + list.width() + 24, std::max(window.height(), list.height()));
    shot.fill(Qt::darkGray);
    QPainter p(&shot);
    p.drawPixmap(0, 0, window);
    p.drawPixmap(window.width() + 12, 12, list);
    p.end();
    return shot.save(out) ? 0 : 1;
}
