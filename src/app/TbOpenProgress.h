#pragma once

#include <QObject>
#include <QPointer>

class QProgressDialog;
class QString;
class QWidget;
class TbProjectOpener;

// The progress dialog of a project file being opened: window-modal, with Cancel, shown
// from the moment the opener reports that the opening takes longer than a blink, and gone
// when it ends. It lives as long as the opening it shows.
class TbOpenProgress : public QObject
{
    Q_OBJECT

public:
    TbOpenProgress(TbProjectOpener *opener, QWidget *window);
    ~TbOpenProgress() override;

private:
    void show(const QString &label, bool measured);
    void showStep(const QString &label, bool measured);
    void showPercent(int percent);
    void hide();

    TbProjectOpener *opener = nullptr;
    QPointer<QWidget> window;
    QPointer<QProgressDialog> dialog;
};
