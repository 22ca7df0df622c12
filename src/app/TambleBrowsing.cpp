// The main window while templates or photos are browsed: sizes and styles clicked while
// thumbnails are shown are taken back when the user returns to the design without picking
// anything.

#include "Tamble.h"

#include "RdTambleDoc.h"
#include "TbCentPane.h"
#include "TbDesignHistory.h"
#include "TbDesignState.h"
#include "TbDialogFolders.h"
#include "TbFacePlacement.h"
#include "TBLeftCtrlPane.h"
#include "TbPhotoEditView.h"

#include <QFileDialog>
#include <QUndoStack>

#include <utility>

// Each size or style click changes the document at once, is noted in the undo history and lists
// the matching template folder. The first click, or the choice of a photo folder, records the
// starting values and undo position. returnToDesign uses that record to take the clicks back,
// while leaveBrowsing drops it and lets them stand. An unknown style index gives an empty folder
// name, which leaves the thumbnails as they are.
QString Tamble::templateFolder(int frameSize, int frameStyleIndex)
{
    static const char *const styles[] = {"ball", "heart", "star"};
    if (frameStyleIndex < 0 || frameStyleIndex > 2)
        return {};
    const QString size = frameSize ? QStringLiteral("./Resources/template/images/28/")
                                   : QStringLiteral("./Resources/template/images/18/");
    return size + QLatin1String(styles[frameStyleIndex]);
}

void Tamble::startBrowsing()
{
    // The first record wins: after several clicks the return still leads to the state before the
    // first one.
    if (browseStart || centPane->editView->isHidden())
        return;
    browseStart.reset(new BrowseStart{ProjectProps{doc->paperSize, doc->frameStyle}, frameSize,
                                      frameStyleIndex, history->stack()->index()});
}

void Tamble::leaveBrowsing()
{
    browseStart.reset();
}

void Tamble::returnToDesign()
{
    if (browseStart) {
        // Taken out of the member first: restoreDesign calls leaveBrowsing, which would otherwise
        // free the record while it is still read here.
        const std::unique_ptr<BrowseStart> start = std::move(browseStart);
        if (history->onlySince(start->step, {TbDesignState::PaperSize, TbDesignState::Style})) {
            // Only sizes and styles were clicked: they are undone, and the design is as it
            // was, saved or not as it was.
            history->goTo(start->step);
        } else {
            // A caption added meanwhile stays.
            const TbDesignState before = TbDesignState::of(doc);
            // Stepping back would remove the other edits too, so the old size and style are set as
            // a further edit.
            doc->setPaperProps(start->props);
            leftPane->setChoice(start->props);
            noteEdit(before);
        }
        frameSize = start->frameSize;
        frameStyleIndex = start->frameStyleIndex;
    }
    centPane->showDesign(false);
}

void Tamble::chooseFrameSize(int size)
{
    // Must precede the changes below, or the record would hold the clicked size.
    startBrowsing();
    const TbDesignState before = TbDesignState::of(doc);
    frameSize = size;
    doc->setPaperProps(ProjectProps{size ? 1 : 0, doc->frameStyle});
    noteEdit(before);
    const QString folder = templateFolder(frameSize, frameStyleIndex);
    if (!folder.isEmpty())
        centPane->showTemplates(folder);
}

void Tamble::chooseFrameStyle(int index)
{
    startBrowsing();
    const TbDesignState before = TbDesignState::of(doc);
    frameStyleIndex = index;
    int style = doc->frameStyle;
    // The document counts styles from 1, the list from 0: index 2 is stored as 3. Another index
    // keeps the document's style.
    if (index >= 0 && index <= 2)
        style = index + 1;
    doc->setPaperProps(ProjectProps{doc->paperSize, style});
    noteEdit(before);
    const QString folder = templateFolder(frameSize, frameStyleIndex);
    if (!folder.isEmpty())
        centPane->showTemplates(folder);
}

void Tamble::choosePhotoFolder()
{
    QString last;
    appCfg.getLastPictureViewFolder(last);
    const QString start = TbDialogFolders::photoFolder(last);
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Open Directory"), start,
                                                             QFileDialog::ShowDirsOnly |
                                                                 QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    // Reached only once a folder is chosen, so a cancelled dialog starts no browsing.
    startBrowsing();
    centPane->showPhotos(folder);
    appCfg.setLastPictureViewFolder(folder);
    facePlacement->prepare();
}
