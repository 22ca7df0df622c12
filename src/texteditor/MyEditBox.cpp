#include "MyEditBox.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

MyEditBox::MyEditBox(QWidget *parent)
    : QTextEdit(parent)
{
    setUndoRedoEnabled(false);
}

bool MyEditBox::isHistoryKey(const QKeyEvent *event)
{
    const QKeyCombination key = event->keyCombination();
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
           key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
           key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

bool MyEditBox::event(QEvent *event)
{
    // Left unclaimed, the keys reach the window's undo and redo.
    if (event->type() == QEvent::ShortcutOverride &&
        isHistoryKey(static_cast<QKeyEvent *>(event))) {
        event->ignore();
        return true;
    }
    return QTextEdit::event(event);
}

void MyEditBox::contextMenuEvent(QContextMenuEvent *event)
{
    // Accepted, so that the editor window does not show its tool bar menu instead.
    event->accept();
}
