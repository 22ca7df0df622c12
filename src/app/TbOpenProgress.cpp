/*
 * Turns the opener's four progress signals into a dialog that exists only between show() and
 * hide(), and sends the dialog's Cancel back to the opener. The dialog is held by a guarded
 * pointer, so a step or percentage that arrives while there is none is ignored.
 */
#include "TbOpenProgress.h"

#include "TbProjectOpener.h"

#include <QProgressDialog>
#include <QWidget>

TbOpenProgress::TbOpenProgress(TbProjectOpener *opener, QWidget *window)
    : opener(opener)
    , window(window)
{
    connect(opener, &TbProjectOpener::progressShown, this, &TbOpenProgress::show);
    connect(opener, &TbProjectOpener::stepShown, this, &TbOpenProgress::showStep);
    connect(opener, &TbProjectOpener::progressed, this, &TbOpenProgress::showPercent);
    connect(opener, &TbProjectOpener::progressHidden, this, &TbOpenProgress::hide);
}

TbOpenProgress::~TbOpenProgress()
{
    hide();
}

void TbOpenProgress::show(const QString &label, bool measured)
{
    // A second report replaces the dialog instead of stacking another on top.
    hide();
    dialog = new QProgressDialog(window);
    dialog->setWindowTitle(TbProjectOpener::progressTitle());
    dialog->setCancelButtonText(TbProjectOpener::cancelText());
    dialog->setWindowModality(Qt::WindowModal);
    // By default the dialog resets and hides itself on reaching its maximum, so it would vanish
    // when one step is done and another follows.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(0);
    connect(dialog, &QProgressDialog::canceled, opener, &TbProjectOpener::cancel);
    showStep(label, measured);
    dialog->show();
}

void TbOpenProgress::showStep(const QString &label, bool measured)
{
    if (!dialog)
        return;
    dialog->setLabelText(label);
    // A step of unknown length shows a busy bar.
    dialog->setRange(0, measured ? 100 : 0);
    dialog->setValue(0);
}

void TbOpenProgress::showPercent(int percent)
{
    if (dialog)
        dialog->setValue(percent);
}

void TbOpenProgress::hide()
{
    // Deleting null does nothing and the guarded pointer clears itself, so repeated calls are
    // harmless.
    delete dialog.data();
}
