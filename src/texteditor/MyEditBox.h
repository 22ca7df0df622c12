#pragma once

#include <QTextEdit>

// The caption's text field: an ordinary rich-text field that shows no context menu. Its
// text belongs to the design, whose history undoes and redoes it with everything else:
// the field keeps no history of its own and leaves the undo and redo keys to the window.
class MyEditBox : public QTextEdit
{
    Q_OBJECT

public:
    explicit MyEditBox(QWidget *parent = nullptr);

    // The keys that undo and redo the design (the platform's, and Ctrl+Y).
    static bool isHistoryKey(const QKeyEvent *event);

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};
