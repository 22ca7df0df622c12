#pragma once

#include <QMainWindow>

class QTextEdit;
class TbDesignHost;

// The rich-text editor of the selected caption. (Placeholder: a plain text field until
// the editor lands.)
class TextEdit : public QMainWindow
{
    Q_OBJECT

public:
    TextEdit(TbDesignHost *mainWindow, QWidget *parent);

    void setItemHtml(const QString &html);
    void setShadowChecked(bool on);

    TbDesignHost *mainWindow;
    QTextEdit *editBox;
};
