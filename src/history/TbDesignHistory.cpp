#include "TbDesignHistory.h"

#include <QElapsedTimer>
#include <QUndoStack>

#include <algorithm>

namespace {

// Milliseconds on a clock that never goes back, for the pauses between steps.
qint64 nowMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

TbDesignHistory::TbDesignHistory(RdTambleDoc *doc, TbDesignStep::Apply apply,
                                 std::function<QSizeF()> paperPixels, QObject *parent)
    : QObject(parent)
    , doc(doc)
    , apply(std::move(apply))
    , paperPixels(std::move(paperPixels))
    , undoStack(new QUndoStack(this))
{
    // A step keeps two states of the design; captions can carry pictures in their text.
    undoStack->setUndoLimit(StepLimit);
    current = TbDesignState::of(doc);
    connect(undoStack, &QUndoStack::indexChanged, this, &TbDesignHistory::changed);
    connect(undoStack, &QUndoStack::cleanChanged, this, &TbDesignHistory::changed);
}

void TbDesignHistory::reset()
{
    gestures = 0;
    undoStack->clear();
    current = TbDesignState::of(doc);
    emit changed();
}

void TbDesignHistory::markSaved()
{
    undoStack->setClean();
    emit changed();
}

void TbDesignHistory::markUnsaved()
{
    undoStack->resetClean();
    emit changed();
}

bool TbDesignHistory::isChanged() const
{
    return !undoStack->isClean();
}

void TbDesignHistory::note(const TbDesignState &before)
{
    if (applying)
        return;
    closeGesture(before);
    commit(before, false, false);
    commit(TbDesignState::of(doc), false, true);
}

void TbDesignHistory::noteStep(const TbDesignState &before)
{
    if (applying || gestures > 0)
        return;
    commit(before, false, false);
    commit(TbDesignState::of(doc), false, true);
}

void TbDesignHistory::noteChange()
{
    if (applying || gestures > 0)
        return;
    commit(TbDesignState::of(doc), false, true);
}

void TbDesignHistory::beginGesture()
{
    if (applying)
        return;
    // What came before the gesture is a step of its own.
    if (gestures == 0)
        commit(TbDesignState::of(doc), false, true);
    ++gestures;
}

void TbDesignHistory::endGesture()
{
    if (applying || gestures == 0)
        return;
    if (--gestures == 0)
        commit(TbDesignState::of(doc), true, true);
}

void TbDesignHistory::closeGesture(const TbDesignState &end)
{
    if (gestures == 0)
        return;
    gestures = 0;
    commit(end, true, false);
}

void TbDesignHistory::commit(const TbDesignState &state, bool wholeGesture, bool isNow)
{
    if (state.sameAs(current, paperPixels ? paperPixels() : QSizeF())) {
        // A click stores a caption's box again, rounded to the screen: the design keeps
        // the box it had, so that it saves as it was.
        if (isNow && state != current)
            current.applyTo(doc);
        return;
    }
    const TbDesignState before = current;
    current = state;
    undoStack->push(new TbDesignStep(
        before, state,
        [this](const TbDesignState &s, int caption, int cursor) { applyState(s, caption, cursor); },
        wholeGesture, nowMs(), mergePauseMs));
}

void TbDesignHistory::applyState(const TbDesignState &state, int caption, int cursor)
{
    applying = true;
    if (apply)
        apply(state, caption, cursor);
    applying = false;
    current = TbDesignState::of(doc);
}

void TbDesignHistory::undo()
{
    // What is on the screen is undone first, also a change not noted yet.
    const TbDesignState now = TbDesignState::of(doc);
    closeGesture(now);
    commit(now, false, true);
    undoStack->undo();
}

void TbDesignHistory::redo()
{
    closeGesture(TbDesignState::of(doc));
    undoStack->redo();
}

void TbDesignHistory::goTo(int index)
{
    closeGesture(TbDesignState::of(doc));
    undoStack->setIndex(index);
}

quint64 TbDesignHistory::lastStep() const
{
    const int index = undoStack->index();
    const auto *step =
        index > 0 ? dynamic_cast<const TbDesignStep *>(undoStack->command(index - 1)) : nullptr;
    return step ? step->serial() : 0;
}

bool TbDesignHistory::canExtendLast(quint64 step) const
{
    const int index = undoStack->index();
    // A saved design stays as it was saved; a gesture under way has the design in hand.
    return !applying && gestures == 0 && step != 0 && index > 0 && index == undoStack->count() &&
           !undoStack->isClean() && lastStep() == step;
}

bool TbDesignHistory::extendLast(quint64 step)
{
    if (!canExtendLast(step))
        return false;
    // The stack hands its steps out read-only; this one is still ours to finish.
    auto *last = const_cast<TbDesignStep *>(
        static_cast<const TbDesignStep *>(undoStack->command(undoStack->index() - 1)));
    current = TbDesignState::of(doc);
    last->extendTo(current);
    emit changed();
    return true;
}

bool TbDesignHistory::onlySince(int index, const QList<TbDesignState::Change> &kinds) const
{
    for (int i = std::max(index, 0); i < undoStack->index(); ++i) {
        const auto *step = dynamic_cast<const TbDesignStep *>(undoStack->command(i));
        if (!step || !kinds.contains(step->change()))
            return false;
    }
    return true;
}
