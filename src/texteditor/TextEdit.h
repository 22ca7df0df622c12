#pragma once

#include <QMainWindow>

class QTextEdit;
class TbDesignHost;

// The editor of the selected caption's rich text. For now a plain text field whose every
// change goes to the caption; the formatting tool bar comes with the full editor.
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
