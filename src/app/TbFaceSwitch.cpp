/*
 * Keeps a check box and a checkable action in the same state and reports a change of either once.
 * Each one's handler sets the other, and the comparison at its start stops the echo.
 */
#include "TbFaceSwitch.h"

#include <QAction>
#include <QEvent>

TbFaceSwitch::TbFaceSwitch(bool on, QWidget *parent)
    : QCheckBox(parent)
    , toggle(new QAction(this))
{
    toggle->setCheckable(true);
    // Both get their state before the connections exist, so the starting value is not reported as
    // a switch.
    toggle->setChecked(on);
    setChecked(on);
    // The design keeps the keyboard.
    setFocusPolicy(Qt::NoFocus);
    retranslate();
    // A click that checks the box finds the action still off and checks it; the action's handler
    // then sees both equal and returns, leaving a single switched(true).
    connect(this, &QCheckBox::toggled, this, [this](bool checked) {
        if (toggle->isChecked() == checked)
            return;
        toggle->setChecked(checked);
        emit switched(checked);
    });
    connect(toggle, &QAction::toggled, this, [this](bool checked) {
        if (isChecked() == checked)
            return;
        setChecked(checked);
        emit switched(checked);
    });
}

void TbFaceSwitch::changeEvent(QEvent *event)
{
    // Installing a translator sends this event, so the texts follow without a call from outside.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QCheckBox::changeEvent(event);
}

void TbFaceSwitch::retranslate()
{
    setText(tr("Place photos by their faces"));
    setToolTip(tr("A new photo is placed so that the faces in it fill the template's window."));
    toggle->setText(text());
    toggle->setToolTip(toolTip());
}
