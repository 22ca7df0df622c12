// The main window's undo and redo: the edits it reports to the design's history, the
// states the history hands back, shown with the caption and cursor where the change was.

#include "Tamble.h"

#include "MyEditBox.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "TamblePaper.h"
#include "TbBottomCtrlPane.h"
#include "TbCentPane.h"
#include "TbDesignHistory.h"
#include "TbDesignRecovery.h"
#include "TbDesignState.h"
#include "TBLeftCtrlPane.h"
#include "TBPhotoEditScene.h"
#include "TbPhotoEditView.h"
#include "TBPhotoEditViewItem.h"
#include "TextEdit.h"
#include "TextViewItem.h"

#include <QAction>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QUndoStack>

#include <algorithm>

bool Tamble::isDesignChanged() const
{
    return history->isChanged();
}

void Tamble::noteEdit(const TbDesignState &before)
{
    history->note(before);
}

QSizeF Tamble::shownPaperSize() const
{
    const auto *scene = qobject_cast<TBPhotoEditScene *>(centPane->editView->scene());
    return scene ? scene->paperRect.size() : QSizeF();
}

void Tamble::designEdited()
{
    history->noteChange();
}

void Tamble::photoWheelBurst(bool started)
{
    // A wheel zoom reaches the design from the canvas itself: one burst is one step.
    editGesture(started);
}

void Tamble::editGesture(bool started)
{
    if (started)
        history->beginGesture();
    else
        history->endGesture();
}

void Tamble::undoDesign()
{
    history->undo();
}

void Tamble::redoDesign()
{
    history->redo();
}

void Tamble::showHistory()
{
    const QUndoStack *stack = history->stack();
    undoAction->setEnabled(stack->canUndo());
    redoAction->setEnabled(stack->canRedo());
    if (leftPane)
        leftPane->showHistory(stack->canUndo(), stack->undoText(), stack->canRedo(),
                              stack->redoText());
    recovery->designChanged(history->isChanged());
    setWindowModified(history->isChanged());
}

void Tamble::restoreDesign(const TbDesignState &state, int caption, int cursor)
{
    // What the state selects is shown, and nothing of it is taken as the user's change.
    const QScopedValueRollback<bool> putBack(restoring, true);
    const int selected = selectedCaption();
    const RdPageItm *page = firstPage();
    const QString framePath = page ? page->framePath : QString();
    const QString imagePath = page ? page->imagePath : QString();
    const bool rebuild = state.applyTo(doc);
    frameSize = doc->paperSize ? 1 : 0;
    frameStyleIndex = doc->frameStyle >= 1 && doc->frameStyle <= 3 ? doc->frameStyle - 1 : 0;
    leaveBrowsing();
    leftPane->setChoice(ProjectProps{doc->paperSize, doc->frameStyle});
    // The same records: the canvas is laid out again in place, and what is selected stays
    // selected. Only another template or photo has to be loaded.
    page = firstPage();
    if (!rebuild && page && page->viewItem &&
        (page->framePath != framePath || page->imagePath != imagePath))
        page->viewItem->buildFromModel();
    centPane->showDesign(rebuild);
    showPhotoZoom();
    const int captions = int(doc->paper->textItems.size());
    if (caption < 0 || caption >= captions)
        caption = !rebuild && selected < captions ? selected : -1;
    selectCaption(caption, cursor);
}

int Tamble::selectedCaption() const
{
    const auto *scene = qobject_cast<TBPhotoEditScene *>(centPane->editView->scene());
    const RdTextItm *record =
        scene && scene->currentText ? scene->currentText->model.data() : nullptr;
    return record ? int(doc->paper->textItems.indexOf(record)) : -1;
}

void Tamble::selectCaption(int index, int cursor)
{
    auto *scene = qobject_cast<TBPhotoEditScene *>(centPane->editView->scene());
    const QList<RdTextItm *> &texts = doc->paper->textItems;
    RdTextItm *record = index >= 0 && index < texts.size() ? texts.at(index) : nullptr;
    TextViewItem *item = record ? record->viewItem : nullptr;
    if (!scene || !item) {
        // Nothing to edit: the project buttons come back.
        if (bottomPane->textEditor)
            onSelectionChanged(nullptr, nullptr);
        return;
    }
    if (scene->currentText != item) {
        // The editor is made anew for the caption, with its text.
        scene->selectItems(nullptr, item);
    } else if (bottomPane->textEditor) {
        TextEdit *editor = bottomPane->textEditor;
        if (cursor >= 0)
            editor->setItemHtml(record->content);
        editor->setShadowChecked(record->enableShadow);
        editor->setAlignType(record->alignType);
    }
    if (cursor >= 0 && bottomPane->textEditor) {
        // The cursor goes where the change was, as in a text editor.
        QTextEdit *box = bottomPane->textEditor->editBox;
        QTextCursor at = box->textCursor();
        at.setPosition(std::clamp(cursor, 0, box->document()->characterCount() - 1));
        box->setTextCursor(at);
    }
    // A caption brought back is written on at once, as after adding one.
    focusTextEditor();
}

void Tamble::showPhotoZoom()
{
    const RdPageItm *page = firstPage();
    if (!page)
        return;
    const double ppi =
        page->viewItem
            ? page->viewItem->printResolution(TBPhotoEditScene::paperWidthInches(doc->paperSize))
            : 0.0;
    photoZoomChanged(page->scale, ppi);
}
