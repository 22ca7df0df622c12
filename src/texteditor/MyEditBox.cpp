#include "MyEditBox.h"

#include <QContextMenuEvent>

MyEditBox::MyEditBox(QWidget *parent)
    : QTextEdit(parent)
{}

void MyEditBox::contextMenuEvent(QContextMenuEvent *event)
{
    // Accepted, so that the editor window does not show its tool bar menu instead.
    event->accept();
}
