#pragma once

#include <QObject>

class QAction;
class QMenu;
class Tamble;

// The window's commands with the desktop's standard keys (New, Open, Save, Save As, Print,
// Quit, Help), the export commands and the projects used last, as actions of the window
// (so that their keys work wherever the keyboard is in it) and as the menu of the title
// bar's menu button. A command added later goes here, with its key and its place in the
// menu.
class TbCommands : public QObject
{
    Q_OBJECT

public:
    explicit TbCommands(Tamble *window);

    // The texts in the language now installed.
    void retranslate();

    QAction *newAction = nullptr;
    QAction *openAction = nullptr;
    QAction *saveAction = nullptr;
    QAction *saveAsAction = nullptr;
    QAction *printAction = nullptr;
    QAction *exportPdfAction = nullptr;
    QAction *exportPngAction = nullptr;
    QAction *helpAction = nullptr;
    QAction *quitAction = nullptr;
    QMenu *menu = nullptr;
    // Filled each time it opens, with the files that are still there.
    QMenu *recentMenu = nullptr;

private:
    void fillRecentMenu();

    Tamble *window;
    QAction *clearRecentAction = nullptr;
};
