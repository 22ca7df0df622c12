/*
 * Builds one action per window command, wired to a slot of the main window, and puts the same
 * action objects into a menu, so that a key press and a menu click take the same path. Texts are
 * set in retranslate(), which the constructor calls last and which runs again when the language
 * changes. The recent projects are read from the window anew each time their submenu is about to
 * show.
 */
#include "TbCommands.h"

#include "Tamble.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>

namespace {

// The desktop's own keys for a standard command; where its scheme has none (Windows' has no
// Quit and no Save As), the key users of every desktop know.
QAction *makeAction(Tamble *window, QKeySequence::StandardKey key, void (Tamble::*slot)(),
                    const QKeySequence &fallback = QKeySequence())
{
    auto *action = new QAction(window);
    // A desktop can bind several keys to one command; all of them are kept, not just the first.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty() && !fallback.isEmpty())
        keys << fallback;
    action->setShortcuts(keys);
    // The keys work wherever the keyboard is in the window, the caption editor included.
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut counts where its action has been added. Being the window's parented object is not
    // enough; added to the window, the action answers its key with the menu closed too.
    window->addAction(action);
    QObject::connect(action, &QAction::triggered, window, slot);
    return action;
}

} // namespace

TbCommands::TbCommands(Tamble *window)
    : QObject(window)
    , window(window)
{
    newAction = makeAction(window, QKeySequence::New, &Tamble::OnNew);
    openAction = makeAction(window, QKeySequence::Open, &Tamble::OnOpen);
    saveAction = makeAction(window, QKeySequence::Save, &Tamble::OnSave);
    saveAsAction = makeAction(window, QKeySequence::SaveAs, &Tamble::OnSaveAs,
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    printAction = makeAction(window, QKeySequence::Print, &Tamble::OnPrint);
    // No standard command stands for the exports, so they pass UnknownKey and no fallback.
    exportPdfAction = makeAction(window, QKeySequence::UnknownKey, &Tamble::OnExportPdf);
    exportPngAction = makeAction(window, QKeySequence::UnknownKey, &Tamble::OnExportPng);
    helpAction = makeAction(window, QKeySequence::HelpContents, &Tamble::OnHelp);
    quitAction = makeAction(window, QKeySequence::Quit, &Tamble::OnClose,
                            QKeySequence(Qt::CTRL | Qt::Key_Q));

    menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("commandMenu"));
    menu->addAction(newAction);
    menu->addAction(openAction);
    recentMenu = menu->addMenu(QString());
    recentMenu->setObjectName(QStringLiteral("recentMenu"));
    menu->addSeparator();
    menu->addAction(saveAction);
    menu->addAction(saveAsAction);
    menu->addSeparator();
    menu->addAction(printAction);
    menu->addAction(exportPdfAction);
    menu->addAction(exportPngAction);
    menu->addSeparator();
    menu->addAction(helpAction);
    menu->addSeparator();
    menu->addAction(quitAction);

    // Owned by this object and not by the submenu: clear() deletes the actions a menu owns, and
    // this one has to survive to be added again at the next filling.
    clearRecentAction = new QAction(this);
    connect(clearRecentAction, &QAction::triggered, window, &Tamble::clearRecentProjects);
    connect(recentMenu, &QMenu::aboutToShow, this, &TbCommands::fillRecentMenu);
    // Has to stay behind the last creation above, since it sets a text on each action and on the
    // submenu without testing for null.
    retranslate();
}

void TbCommands::retranslate()
{
    newAction->setText(tr("&New"));
    openAction->setText(tr("&Open…"));
    recentMenu->setTitle(tr("Open &Recent"));
    saveAction->setText(tr("&Save"));
    saveAsAction->setText(tr("Save &As…"));
    printAction->setText(tr("&Print…"));
    exportPdfAction->setText(tr("Export P&DF…"));
    exportPngAction->setText(tr("Export P&NG…"));
    helpAction->setText(tr("&Help"));
    quitAction->setText(tr("&Quit"));
    clearRecentAction->setText(tr("&Clear the List"));
}

void TbCommands::fillRecentMenu()
{
    recentMenu->clear();
    const QStringList files = window->recentProjects();
    for (const QString &file : files) {
        // Only the file name is shown, so two projects of the same name in different folders are
        // told apart by the full path in the tool tip and status bar.
        QAction *entry = recentMenu->addAction(QFileInfo(file).fileName());
        entry->setToolTip(QDir::toNativeSeparators(file));
        entry->setStatusTip(QDir::toNativeSeparators(file));
        entry->setData(file);
        // The path is captured by value, because the list it comes from is gone by the time the
        // entry is clicked.
        connect(entry, &QAction::triggered, window,
                [this, file] { window->openRecentProject(file); });
    }
    if (files.isEmpty()) {
        // A disabled line keeps the submenu from opening empty; the clearing entry is left out, as
        // there is nothing to clear.
        recentMenu->addAction(tr("No projects yet"))->setEnabled(false);
        return;
    }
    // Menus do not show the tool tips of their actions unless told to.
    recentMenu->setToolTipsVisible(true);
    recentMenu->addSeparator();
    recentMenu->addAction(clearRecentAction);
}
