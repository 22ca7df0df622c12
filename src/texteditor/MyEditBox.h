#pragma once

#include <QTextEdit>

// The caption's text field: an ordinary rich-text field that shows no context menu.
class MyEditBox : public QTextEdit
{
    Q_OBJECT

public:
    explicit MyEditBox(QWidget *parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};
