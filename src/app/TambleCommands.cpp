// The main window's everyday commands beside Open and Save: New, Save As, Help, the projects
// used last, the title that names the design, and files dropped on the window.

#include "Tamble.h"

#include "TbCommands.h"
#include "TbDesignHistory.h"
#include "TbDraggedFile.h"
#include "TbFileType.h"
#include "TbHelpPage.h"
#include "TbPaths.h"
#include "TbRecentFiles.h"
#include "TbRecentlyUsed.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace {

const QString ProjectSuffix = QStringLiteral("tb");

bool isProjectFile(const QString &path)
{
    return !path.isEmpty() &&
           QFileInfo(path).suffix().compare(ProjectSuffix, Qt::CaseInsensitive) == 0;
}

// How the desktop's list of recently used files starts this program with a file.
QString recentlyUsedCommand()
{
    const QString program = QCoreApplication::applicationFilePath();
    const bool plain = std::all_of(program.begin(), program.end(), [](QChar c) {
        return c.isLetterOrNumber() || QStringLiteral("/._-+").contains(c);
    });
    return (plain ? program : QLatin1Char('"') + program + QLatin1Char('"')) +
           QStringLiteral(" %u");
}

} // namespace

void Tamble::OnNew()
{
    if (!maySetDesignAside())
        return;
    newProject();
}

void Tamble::OnSaveAs()
{
    saveDesignAs();
}

void Tamble::OnHelp()
{
    static QPointer<TbHelpPage> page;
    // Made anew each time, so that it speaks the language now chosen.
    delete page;
    page = new TbHelpPage({commands->newAction, commands->openAction, commands->saveAction,
                           commands->saveAsAction, commands->printAction, undoAction, redoAction,
                           deleteAction, commands->helpAction, commands->quitAction},
                          this);
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->show();
    page->raise();
    page->activateWindow();
}

QStringList Tamble::recentProjects()
{
    const QStringList existing = TbRecentFiles::existing(appCfg.recentProjects);
    if (existing != appCfg.recentProjects) {
        appCfg.recentProjects = existing;
        appCfg.save(TbPaths::appConfigFile());
    }
    return existing;
}

void Tamble::openRecentProject(const QString &path)
{
    if (maySetDesignAside())
        openDesignFile(path);
}

void Tamble::clearRecentProjects()
{
    appCfg.recentProjects.clear();
    appCfg.save(TbPaths::appConfigFile());
}

void Tamble::rememberProject(const QString &path)
{
    if (path.isEmpty())
        return;
    appCfg.recentProjects = TbRecentFiles::added(appCfg.recentProjects, path);
    // Kept at once: the list survives a run that does not end by closing the window.
    appCfg.save(TbPaths::appConfigFile());
    TbRecentlyUsed::add(path, TbFileType::mimeType(),
                        QCoreApplication::translate("TambleClass", "Tamble"),
                        recentlyUsedCommand());
}

void Tamble::showTitle()
{
    const QString name = projectPath.isEmpty() ? tr("Untitled") : QFileInfo(projectPath).fileName();
    // "[*]" is where the desktop puts its mark of unsaved changes.
    setWindowTitle(name + QStringLiteral("[*] \u2013 ") +
                   QCoreApplication::translate("TambleClass", "Tamble"));
    setWindowModified(history && history->isChanged());
}

void Tamble::fileDropped(const QString &path)
{
    // After the drop has ended: what follows may ask the user, and the program the drag
    // came from must not wait for that.
    QTimer::singleShot(0, this, [this, path] {
        if (isProjectFile(path))
            openRecentProject(path);
        else
            usePhoto(path);
    });
}

void Tamble::dragEnterEvent(QDragEnterEvent *event)
{
    if (isProjectFile(TbDraggedFile::of(event->mimeData())))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Tamble::dragMoveEvent(QDragMoveEvent *event)
{
    if (isProjectFile(TbDraggedFile::of(event->mimeData())))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Tamble::dropEvent(QDropEvent *event)
{
    const QString path = TbDraggedFile::of(event->mimeData());
    if (!isProjectFile(path)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    fileDropped(path);
}
