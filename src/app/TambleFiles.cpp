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

// Scratch files beside the project folder, on the same file system, so that renames
// into it are atomic.
QString besideProjectFolder(const QString &name)
{
    return QFileInfo(TbPaths::projectDir()).absoluteDir().filePath(name);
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
    if (projectPath.isEmpty()) {
        QFileDialog dialog(this, tr("Save the project file"),
                           TbDialogFolders::projectFolder(lastProjectFile),
                           tr("Tamble File(*.tb)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("tb"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        const QString chosen = dialog.selectedFiles().constFirst();
        if (chosen.isEmpty())
            return false;
        if (TbProjectArchive::isInsideProjectFolder(chosen)) {
            QMessageBox::warning(this, tr("Save the project file"),
                                 tr("The project folder is emptied for every design. Please "
                                    "save the project file in another folder."));
            return false;
        }
        projectPath = chosen;
    }
    QString why;
    if (!saveProject(&why)) {
        const QString failed = projectPath;
        // There is no "save as": the next Save asks where, so that the user can choose
        // another place than the one that failed.
        projectPath.clear();
        TbMessages::saveFailed(this, failed, why);
        return false;
    }
    lastProjectFile = projectPath;
    history->markSaved();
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
    if (TbProjectArchive::archiver().isEmpty())
        return fail(tr("The archiver bsdtar, which makes project files, is not installed."));
    const QString archive = besideProjectFolder(QStringLiteral("prj.save.tar"));
    QFile::remove(archive);
    if (!TbProjectArchive::pack(archive) || !QFile::exists(archive)) {
        QFile::remove(archive);
        return fail(tr("The project folder could not be packed into a project file; the disk "
                       "may be full."));
    }
    const bool copied = TbProjectArchive::replaceFile(archive, projectPath);
    QFile::remove(archive);
    if (!copied) {
        const QFileInfo folder(QFileInfo(projectPath).absolutePath());
        if (!folder.isDir())
            return fail(tr("The folder %1 does not exist.").arg(shownPath(folder.filePath())));
        if (!folder.isWritable())
            return fail(tr("There is no permission to write in the folder %1.")
                            .arg(shownPath(folder.filePath())));
        return fail(tr("The file could not be written completely; the disk may be full."));
    }
    return true;
}
