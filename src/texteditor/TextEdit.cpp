#include "TextEdit.h"

#include <QTextEdit>

TextEdit::TextEdit(TbDesignHost *mainWindow, QWidget *parent)
    : QMainWindow(parent)
    , mainWindow(mainWindow)
    , editBox(new QTextEdit(this))
{
    setCentralWidget(editBox);
}

void TextEdit::setItemHtml(const QString &html)
{
    editBox->setHtml(html);
}

void TextEdit::setShadowChecked(bool) {}
