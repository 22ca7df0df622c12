#pragma once

#include "TbDesignState.h"
#include "TbDesignStep.h"

#include <QObject>
#include <QSizeF>

#include <functional>

class QUndoStack;
class RdTambleDoc;

// The design's history of changes, for undo and redo, and the one record of whether the
// design changed since it was started, opened or saved (the stack's clean state: undoing
// back to the saved design makes it unchanged again).
//
// The main window reports its operations here with the state it found before each one.
// Changes of one gesture (a caption dragged, the zoom slider held, a turn of the mouse
// wheel) are noted when the gesture ends, as one step; an operation that comes in
// between ends the gesture first.
class TbDesignHistory : public QObject
{
    Q_OBJECT

public:
    // `apply` puts a state into the design and shows it; `paperPixels` gives the size of
    // the paper as shown, within which a caption box counts as unmoved.
    TbDesignHistory(RdTambleDoc *doc, TbDesignStep::Apply apply,
                    std::function<QSizeF()> paperPixels, QObject *parent = nullptr);

    QUndoStack *stack() const { return undoStack; }

    // A new or opened design: every step is forgotten, and the design is unchanged.
    void reset();
    // The design as it is now has been saved.
    void markSaved();
    // The design as it is now was never saved (it came back from a recovery copy).
    void markUnsaved();
    bool isChanged() const;

    // After an operation that changed the design at once; `before` is the design as the
    // operation found it. Ends an open gesture.
    void note(const TbDesignState &before);
    // After an operation that may be part of a gesture: noted when the gesture ends.
    void noteStep(const TbDesignState &before);
    // A change that reached the design from the canvas itself.
    void noteChange();
    void beginGesture();
    void endGesture();

    void undo();
    void redo();
    // Undoes or redoes up to the given index of the stack.
    void goTo(int index);
    // Steps since `index` are all of these kinds.
    bool onlySince(int index, const QList<TbDesignState::Change> &kinds) const;

    // The serial number of the step the next undo takes back (see TbDesignStep::serial);
    // 0 when there is none.
    quint64 lastStep() const;
    // An operation whose change comes to an end a moment later (a new photo moved to its
    // faces): the design as it is now joins the step `step`, so that one undo takes back
    // the whole change. Only while that step is the last one and nothing has been undone,
    // saved or started since; false, and nothing is noted, otherwise.
    bool extendLast(quint64 step);
    bool canExtendLast(quint64 step) const;

    // How long typing or zooming may pause and still be one step.
    void setMergePause(int ms) { mergePauseMs = ms; }
    static constexpr int MergePauseMs = 1000;
    // At most this many steps are kept.
    static constexpr int StepLimit = 300;

signals:
    // The history or its clean state changed: a step was taken, undone or redone, the
    // design was saved or replaced.
    void changed();

private:
    void commit(const TbDesignState &state, bool wholeGesture, bool isNow);
    void closeGesture(const TbDesignState &end);
    void applyState(const TbDesignState &state, int caption, int cursor);

    RdTambleDoc *doc = nullptr;
    TbDesignStep::Apply apply;
    std::function<QSizeF()> paperPixels;
    QUndoStack *undoStack = nullptr;
    // The design as the history last saw it: where the next step starts.
    TbDesignState current;
    int gestures = 0;
    bool applying = false;
    int mergePauseMs = MergePauseMs;
};
