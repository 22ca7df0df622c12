// The main window's project files: a new design, opening and saving, the start-up's file
// or left design, and files handed over by a later start.

#include "Tamble.h"

#include "RdTambleDoc.h"
#include "TbCentPane.h"
#include "TbDesignHistory.h"
#include "TbDesignPictures.h"
#include "TbDesignRecovery.h"
#include "TbDialogFolders.h"
#include "TBLeftCtrlPane.h"
#include "TbMessages.h"
#include "TbOpenProgress.h"
#include "TbPaths.h"
#include "TbProjectArchive.h"
#include "TbProjectOpener.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <utility>

namespace {

// How often a handed-over file looks whether the dialog in its way has closed.
constexpr int HandOverRetryMs = 250;

QString projectFile(const QString &name)
{
    return QDir(TbPaths::projectDir()).filePath(name);
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

void Tamble::newProject()
{
    projectPath.clear();
    TbProjectArchive::clearProjectFolder();
    doc->resetPaper(ProjectProps{0, 0});
    showProject();
    showTitle();
}

bool Tamble::openProject(const QString &path, QString *why)
{
    const auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    // The file is checked and unpacked aside first: one that is not a project leaves the
    // design and its folder as they were, and a project file kept in the project folder
    // is not lost by the emptying below.
    TbProjectOpener opener;
    TbOpenProgress progress(&opener, this);
    if (!opener.unpack(path))
        return fail(opener.reason());
    const QString unpacked = opener.folder();
    RdTambleDoc probe;
    if (!probe.load(unpacked + QStringLiteral("prjfile.xml")))
        return fail(tr("The file is not a Tamble project."));

    QDir().mkpath(TbPaths::projectDir());
    TbProjectArchive::clearProjectFolder();
    const QStringList files = opener.files();
    for (const QString &name : files)
        QFile::rename(unpacked + name, projectFile(name));
    const bool loaded = doc->load(projectFile(QStringLiteral("prjfile.xml")));
    showProject();
    return loaded;
}

void Tamble::showProject()
{
    // The template list follows the design now shown, not what was clicked before it.
    frameSize = doc->paperSize ? 1 : 0;
    frameStyleIndex = doc->frameStyle >= 1 && doc->frameStyle <= 3 ? doc->frameStyle - 1 : 0;
    leaveBrowsing();
    leftPane->setChoice(ProjectProps{doc->paperSize, doc->frameStyle});
    centPane->showDesign(true);
    showPhotoScale();
    history->reset();
    // A template or photo that cannot be shown is named at once; the paper marks it too.
    const TbDesignPictures pictures(doc);
    if (!pictures.isWhole())
        showNote(pictures.sentences().join(QLatin1Char(' ')));
}

void Tamble::startWith(const QString &project)
{
    // A design left unsaved by a run that was killed or crashed comes first: its photos are
    // in the project folder, which a new or opened design would empty.
    TbDesignRecovery::Found left;
    if (TbDesignRecovery::find(&left)) {
        if (TbMessages::askToRestore(this, left.written, left.projectPath) &&
            restoreLeftDesign(left.projectPath)) {
            recovery->start();
            // The file the program was started with comes next, as if handed over.
            if (!project.isEmpty())
                QTimer::singleShot(0, this, [this, project] { openHandedOver(project); });
            return;
        }
        TbDesignRecovery::removeCopy();
    }
    recovery->start();

    if (project.isEmpty()) {
        newProject();
        return;
    }
    QString why;
    if (openProject(project, &why)) {
        // Save goes back to the file the program was started with, like a design opened
        // with the open button; the recovery copy names it too.
        projectPath = TbProjectArchive::isInsideProjectFolder(project) ? QString() : project;
        lastProjectFile = project;
        rememberProject(projectPath);
        showTitle();
        return;
    }
    // A file that cannot be opened starts a new design instead of one left from before;
    // the user hears why once the window is up.
    newProject();
    QTimer::singleShot(0, this, [this, project, why] {
        TbMessages::openFailed(this, project, why, tr("A new design has been started instead."));
    });
}

bool Tamble::openDesignFile(const QString &path)
{
    QString why;
    if (!openProject(path, &why)) {
        TbMessages::openFailed(this, path, why, tr("The current design is unchanged."));
        return false;
    }
    // Save goes back to the file the design came from, never to an earlier project's; a
    // file that was in the project folder is gone with the folder's old contents.
    projectPath = TbProjectArchive::isInsideProjectFolder(path) ? QString() : path;
    lastProjectFile = path;
    rememberProject(projectPath);
    showTitle();
    return true;
}

bool Tamble::restoreLeftDesign(const QString &projectFile)
{
    if (!TbDesignRecovery::restoreInto(doc))
        return false;
    projectPath = projectFile;
    if (!projectFile.isEmpty())
        lastProjectFile = projectFile;
    showProject();
    // The restored design differs from its file, or never had one, until it is saved.
    history->markUnsaved();
    showTitle();
    return true;
}

bool Tamble::maySetDesignAside()
{
    if (!isDesignChanged())
        return true;
    switch (TbMessages::askToSave(this)) {
    case QMessageBox::Save:
        return saveDesign();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void Tamble::openHandedOver(const QString &path)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (path.isEmpty())
        return;
    // A dialog of ours is open (a question, a file dialog): the file waits until it closes.
    if (QApplication::activeModalWidget()) {
        pendingHandOver = path;
        QTimer::singleShot(HandOverRetryMs, this, [this] {
            const QString waiting = std::exchange(pendingHandOver, QString());
            if (!waiting.isEmpty())
                openHandedOver(waiting);
        });
        return;
    }
    if (maySetDesignAside())
        openDesignFile(path);
}

void Tamble::endOnRequest()
{
    // Unsaved work is kept as after a crash: the next start offers to restore it.
    if (isDesignChanged())
        recovery->keepCopy();
    else
        recovery->stop();
    appCfg.save(TbPaths::appConfigFile());
    // Every loop ends, dialogs' included; the window goes with the end of main().
    QCoreApplication::exit(0);
}

void Tamble::OnOpen()
{
    if (!maySetDesignAside())
        return;
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open the project file"), TbDialogFolders::projectFolder(lastProjectFile),
        tr("Tamble File(*.tb)"));
    if (path.isEmpty())
        return;
    openDesignFile(path);
}

void Tamble::OnSave()
{
    saveDesign();
}

bool Tamble::saveDesign()
{
    return projectPath.isEmpty() ? saveDesignAs() : saveDesignTo(projectPath);
}

bool Tamble::saveDesignAs()
{
    const QString chosen = askSaveTarget();
    return !chosen.isEmpty() && saveDesignTo(chosen);
}

QString Tamble::askSaveTarget()
{
    // The dialog starts in the folder of the design's file, offering its name.
    const QString folder =
        TbDialogFolders::projectFolder(projectPath.isEmpty() ? lastProjectFile : projectPath);
    const QString start =
        projectPath.isEmpty() ? folder : QDir(folder).filePath(QFileInfo(projectPath).fileName());
    QFileDialog dialog(this, tr("Save the project file"), start, tr("Tamble File(*.tb)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("tb"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().constFirst();
    if (!chosen.isEmpty() && TbProjectArchive::isInsideProjectFolder(chosen)) {
        QMessageBox::warning(this, tr("Save the project file"),
                             tr("The project folder is emptied for every design. Please "
                                "save the project file in another folder."));
        return QString();
    }
    return chosen;
}

bool Tamble::saveDesignTo(const QString &path)
{
    const QString previous = projectPath;
    projectPath = path;
    QString why;
    if (!saveProject(&why)) {
        // The design stays with the file it had (none, for a new one): Save tries that
        // again, Save As another place.
        projectPath = previous;
        TbMessages::saveFailed(this, path, why);
        showTitle();
        return false;
    }
    lastProjectFile = projectPath;
    history->markSaved();
    rememberProject(projectPath);
    showTitle();
    showNote(tr("Saved as \"%1\".").arg(shownPath(projectPath)));
    return true;
}

bool Tamble::saveProject(QString *why)
{
    const auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    // Each step must succeed before the project file is touched: an archive of a stale
    // description, or a half-copied file, must never replace a good project file.
    if (TbProjectArchive::isInsideProjectFolder(projectPath))
        return fail(tr("The project folder is emptied for every design, so no project file "
                       "can be kept in it."));
    QDir().mkpath(TbPaths::projectDir());
    if (!doc->save(projectFile(QStringLiteral("prjfile.xml"))))
        return fail(tr("The design's description could not be written into the project "
                       "folder %1.")
                        .arg(shownPath(TbPaths::projectDir())));
    // Packed straight into the project file's own folder: only that disk needs the room.
    QString systemError;
    const QString folder = shownPath(QFileInfo(projectPath).absolutePath());
    switch (TbProjectArchive::packInto(projectPath, &systemError)) {
    case TbProjectArchive::Packed::Whole:
        break;
    case TbProjectArchive::Packed::NoArchiver:
        return fail(tr("The archiver bsdtar, which makes project files, is not installed."));
    case TbProjectArchive::Packed::ArchiverFailed:
        return fail(tr("The project folder %1 could not be packed into a project file.")
                        .arg(shownPath(TbPaths::projectDir())));
    case TbProjectArchive::Packed::NotAFile:
        return fail(tr("%1 is not a plain file; a project file can only replace a file.")
                        .arg(shownPath(projectPath)));
    case TbProjectArchive::Packed::CannotCreate: {
        const QFileInfo info(QFileInfo(projectPath).absolutePath());
        if (!info.isDir())
            return fail(tr("The folder %1 does not exist.").arg(folder));
        if (!info.isWritable())
            return fail(tr("There is no permission to write in the folder %1.").arg(folder));
        return fail(
            tr("The file could not be made in the folder %1 (%2).").arg(folder, systemError));
    }
    case TbProjectArchive::Packed::WriteFailed:
        return fail(tr("The file could not be written completely in the folder %1; the disk "
                       "that holds it may be full (%2).")
                        .arg(folder, systemError));
    }
    return true;
}
