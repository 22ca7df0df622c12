#pragma once

#include "TbDesignState.h"
#include "TbTextChange.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include <functional>

// One step of the design's history: the design before and after a change the user made.
// Undoing and redoing put one of the two states back whole, so the design (and the file
// saved from it) is exactly what it was. Typing into a caption merges per word or pause,
// zoom steps from the keyboard per pause; a step made of a whole gesture (a drag, the
// zoom slider held, a turn of the wheel) stands alone.
class TbDesignStep : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(TbDesignStep)

public:
    // Puts a state into the design; `caption` is the caption the step concerns (-1: none)
    // and `cursor` where the caption editor's cursor goes (-1: leave it).
    using Apply = std::function<void(const TbDesignState &state, int caption, int cursor)>;

    // The change has been made already: the first redo, which the history runs when it
    // takes the step, does nothing.
    TbDesignStep(const TbDesignState &before, const TbDesignState &after, Apply apply,
                 bool wholeGesture, qint64 atMs, int pauseMs);

    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
    void undo() override;
    void redo() override;

    TbDesignState::Change change() const { return kind; }
    int caption() const { return captionIndex; }
    // The step's own number: no other step of the run has it.
    quint64 serial() const { return number; }
    // The change went on after the step had been taken (a new photo moved to its faces a
    // moment after it came): the step now leads to `state`.
    void extendTo(const TbDesignState &state);

    // The name of a change as the undo and redo buttons show it.
    static QString nameOf(TbDesignState::Change change, const TbTextChange &typing);

private:
    TbDesignState before;
    TbDesignState after;
    Apply apply;
    TbDesignState::Change kind = TbDesignState::NoChange;
    quint64 number = 0;
    int captionIndex = -1;
    bool sealed = false;
    bool done = true;
    qint64 lastMs = 0;
    int pauseMs = 0;
    // For a caption's text: the plain texts on both sides and what changed between them.
    QString textBefore;
    QString textAfter;
    TbTextChange typing;
};
