#pragma once

#include <QLabel>

class QPushButton;
class Tamble;

// The Open, Save and Print buttons on the bottom pane, and the two export buttons to their
// left.
class TbPrjCtrlPane : public QLabel
{
    Q_OBJECT

public:
    TbPrjCtrlPane(Tamble *mainWnd, QWidget *parent);

    void setupUi(QLabel *pane);
    void retranslateUi(QLabel *pane);

    QPushButton *btnOpen = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnPrint = nullptr;
    QPushButton *btnExportPdf = nullptr;
    QPushButton *btnExportPng = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeButtons();
};
