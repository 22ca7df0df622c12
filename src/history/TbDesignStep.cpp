#include "TbDesignStep.h"

namespace {
// Steps that may merge with the one before them share this id; mergeWith decides.
constexpr int MergeableId = 1;

quint64 nextNumber()
{
    static quint64 last = 0;
    return ++last;
}
} // namespace

TbDesignStep::TbDesignStep(const TbDesignState &before, const TbDesignState &after, Apply apply,
                           bool wholeGesture, qint64 atMs, int pauseMs)
    : before(before)
    , after(after)
    , apply(std::move(apply))
    , sealed(wholeGesture)
    , lastMs(atMs)
    , pauseMs(pauseMs)
    , number(nextNumber())
{
    kind = before.changeTo(after, &captionIndex);
    if (kind == TbDesignState::CaptionText) {
        textBefore = TbTextChange::plainText(before.captionContent(captionIndex));
        textAfter = TbTextChange::plainText(after.captionContent(captionIndex));
        typing = TbTextChange(textBefore, textAfter);
    }
    setText(nameOf(kind, typing));
}

int TbDesignStep::id() const
{
    if (sealed)
        return -1;
    // A caption added and taken off again empty leaves nothing to undo.
    if (kind == TbDesignState::PhotoZoom || kind == TbDesignState::CaptionAdded ||
        kind == TbDesignState::CaptionDeleted)
        return MergeableId;
    if (kind == TbDesignState::CaptionText &&
        (typing.kind() == TbTextChange::Insert || typing.kind() == TbTextChange::Delete ||
         typing.kind() == TbTextChange::Replace))
        return MergeableId;
    return -1;
}

bool TbDesignStep::mergeWith(const QUndoCommand *command)
{
    const auto *next = dynamic_cast<const TbDesignStep *>(command);
    // The caption this step added is taken off again (an empty caption goes when it loses
    // the selection, however long after): the two make no step at all.
    if (next && kind == TbDesignState::CaptionAdded &&
        next->kind == TbDesignState::CaptionDeleted && next->captionIndex == captionIndex &&
        next->after == before) {
        after = next->after;
        setObsolete(true);
        return true;
    }
    if (!next || next->sealed || sealed || next->kind != kind ||
        next->captionIndex != captionIndex || next->lastMs - lastMs > pauseMs)
        return false;
    if (kind == TbDesignState::CaptionText) {
        if (!typing.continuesWith(next->typing))
            return false;
        textAfter = next->textAfter;
        typing = TbTextChange(textBefore, textAfter);
    } else if (kind != TbDesignState::PhotoZoom) {
        return false;
    }
    after = next->after;
    lastMs = next->lastMs;
    // Typed and taken back again, zoomed and zoomed back: nothing is left to undo.
    setObsolete(before == after);
    return true;
}

void TbDesignStep::extendTo(const TbDesignState &state)
{
    after = state;
    // What the step is called follows what it now does; it merges with nothing any more.
    kind = before.changeTo(after, &captionIndex);
    sealed = true;
    setText(nameOf(kind, typing));
}

void TbDesignStep::undo()
{
    if (apply)
        apply(before, captionIndex, kind == TbDesignState::CaptionText ? typing.endBefore() : -1);
    done = false;
}

void TbDesignStep::redo()
{
    if (done)
        return;
    if (apply)
        apply(after, captionIndex, kind == TbDesignState::CaptionText ? typing.endAfter() : -1);
    done = true;
}

QString TbDesignStep::nameOf(TbDesignState::Change change, const TbTextChange &typing)
{
    switch (change) {
    case TbDesignState::NoChange:
        break;
    case TbDesignState::CaptionAdded:
        return tr("Add Caption");
    case TbDesignState::CaptionDeleted:
        return tr("Delete Caption");
    case TbDesignState::PaperSize:
        return tr("Balloon Size");
    case TbDesignState::Style:
        return tr("Template Style");
    case TbDesignState::Template:
        return tr("Template");
    case TbDesignState::Photo:
        return tr("Photo");
    case TbDesignState::PhotoTurn:
        return tr("Turn Photo");
    case TbDesignState::PhotoZoom:
        return tr("Zoom");
    case TbDesignState::PhotoMove:
        return tr("Move Photo");
    case TbDesignState::CaptionText:
        return typing.kind() == TbTextChange::Format ? tr("Text Format") : tr("Typing");
    case TbDesignState::CaptionShadow:
        return tr("Shadow");
    case TbDesignState::CaptionAlign:
        return tr("Alignment");
    case TbDesignState::CaptionTurn:
        return tr("Turn Caption");
    case TbDesignState::CaptionResize:
        return tr("Resize Caption");
    case TbDesignState::CaptionMove:
        return tr("Move Caption");
    }
    return tr("Change");
}
