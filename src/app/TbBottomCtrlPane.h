#pragma once

#include <QLabel>

class Tamble;
class TbPrjCtrlPane;
class TextEdit;

// The pane under the canvas: the project buttons, or the text editor while a caption is
// selected.
class TbBottomCtrlPane : public QLabel
{
    Q_OBJECT

public:
    TbBottomCtrlPane(Tamble *mainWnd, QWidget *parent);

    // mode 0 shows a new editor for content; any other mode shows the project buttons.
    bool showTextEditor(int mode, const QString &content, bool shadow);
    void retranslate();

    TextEdit *textEditor = nullptr;
    TbPrjCtrlPane *prjPane = nullptr;
    Tamble *mainWnd = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
