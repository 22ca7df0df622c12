#pragma once

#include <QCheckBox>

class QAction;

// The switch "Place photos by their faces": a check box at the right of the status bar and
// the same setting as a checkable action, for any menu that wants to offer it. Both always
// show the same state; a click on either reports the new one.
class TbFaceSwitch : public QCheckBox
{
    Q_OBJECT

public:
    TbFaceSwitch(bool on, QWidget *parent);

    QAction *action() const { return toggle; }

signals:
    void switched(bool on);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QAction *toggle = nullptr;
};
