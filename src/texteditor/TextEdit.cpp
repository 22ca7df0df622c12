#include "TextEdit.h"

#include "TbCaptionDocument.h"
#include "TbDesignHost.h"

#include <QTextEdit>

TextEdit::TextEdit(TbDesignHost *mainWindow, QWidget *parent)
    : QMainWindow(parent)
    , mainWindow(mainWindow)
    , editBox(new QTextEdit(this))
{
    editBox->setDocument(new TbCaptionDocument(editBox));
    setCentralWidget(editBox);
    // Every change reaches the caption at once, as the whole document.
    connect(editBox, &QTextEdit::textChanged, this, [this] {
        if (this->mainWindow)
            this->mainWindow->setTextHtml(editBox->toHtml());
    });
}

void TextEdit::setItemHtml(const QString &html)
{
    const QSignalBlocker quiet(editBox);
    editBox->setHtml(html);
}

void TextEdit::setShadowChecked(bool) {}
