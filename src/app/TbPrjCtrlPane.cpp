#include "TbPrjCtrlPane.h"

#include "ResourceDirs.h"
#include "Tamble.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

QString buttonStyle(const QString &face, const QString &hover)
{
    return QStringLiteral(
               "QPushButton{background: transparent;}QPushButton{background-image:url(") +
           ResourceImageDir + face + QStringLiteral(")}QPushButton:hover{background-image:url(") +
           ResourceImageDir + hover + QStringLiteral(")}");
}

// The export buttons carry longer labels and take the long button face.
constexpr int ExportButtonWidth = 90;
constexpr int ButtonGap = 24;

} // namespace

TbPrjCtrlPane::TbPrjCtrlPane(Tamble *mainWnd, QWidget *parent)
    : QLabel(parent)
{
    setupUi(this);
    setStyleSheet(QStringLiteral("QPushButton{color:#404040}"));
    const QString shortStyle =
        buttonStyle(QStringLiteral("menu_btn.png"), QStringLiteral("menu_btn_hover.png"));
    const QString longStyle =
        buttonStyle(QStringLiteral("menu_long_btn.png"), QStringLiteral("menu_long_btn_hover.png"));
    for (QPushButton *b : {btnOpen, btnSave, btnPrint, btnExportPdf, btnExportPng}) {
        b->setFlat(true);
        b->setCheckable(true);
        b->setStyleSheet(b == btnExportPdf || b == btnExportPng ? longStyle : shortStyle);
    }
    if (mainWnd) {
        connect(btnPrint, &QPushButton::clicked, mainWnd, &Tamble::OnPrint);
        connect(btnOpen, &QPushButton::clicked, mainWnd, &Tamble::OnOpen);
        connect(btnSave, &QPushButton::clicked, mainWnd, &Tamble::OnSave);
        connect(btnExportPdf, &QPushButton::clicked, mainWnd, &Tamble::OnExportPdf);
        connect(btnExportPng, &QPushButton::clicked, mainWnd, &Tamble::OnExportPng);
    }
}

void TbPrjCtrlPane::setupUi(QLabel *pane)
{
    if (pane->objectName().isEmpty())
        pane->setObjectName(QStringLiteral("TbPrjCtrlPane"));
    pane->resize(704, 221);
    btnOpen = new QPushButton(pane);
    btnOpen->setObjectName(QStringLiteral("btnOpen"));
    btnOpen->setGeometry(370, 30, 68, 25);
    btnSave = new QPushButton(pane);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setGeometry(450, 30, 68, 25);
    btnPrint = new QPushButton(pane);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setGeometry(530, 30, 68, 25);
    btnExportPng = new QPushButton(pane);
    btnExportPng->setObjectName(QStringLiteral("btnExportPng"));
    btnExportPng->setGeometry(370 - ButtonGap - ExportButtonWidth, 30, ExportButtonWidth, 25);
    btnExportPdf = new QPushButton(pane);
    btnExportPdf->setObjectName(QStringLiteral("btnExportPdf"));
    btnExportPdf->setGeometry(370 - 2 * (ButtonGap + ExportButtonWidth), 30, ExportButtonWidth, 25);
    retranslateUi(pane);
    QMetaObject::connectSlotsByName(pane);
}

void TbPrjCtrlPane::retranslateUi(QLabel *pane)
{
    pane->setWindowTitle(QCoreApplication::translate("TbPrjCtrlPane", "TbPrjCtrlPane"));
    btnOpen->setText(QCoreApplication::translate("TbPrjCtrlPane", "Open"));
    btnSave->setText(QCoreApplication::translate("TbPrjCtrlPane", "Save"));
    btnPrint->setText(QCoreApplication::translate("TbPrjCtrlPane", "Print"));
    btnExportPdf->setText(QCoreApplication::translate("TbPrjCtrlPane", "Export PDF…"));
    btnExportPng->setText(QCoreApplication::translate("TbPrjCtrlPane", "Export PNG…"));
}

void TbPrjCtrlPane::resizeEvent(QResizeEvent *)
{
    const int w = width();
    btnOpen->move(w - 296, 45);
    btnSave->move(w - 204, 45);
    btnPrint->move(w - 112, 45);
    btnExportPng->move(w - 296 - ButtonGap - ExportButtonWidth, 45);
    btnExportPdf->move(w - 296 - 2 * (ButtonGap + ExportButtonWidth), 45);
    const QImage background(ResourceImageDir + QStringLiteral("bottompanebg.png"));
    setPixmap(QPixmap::fromImage(
        background.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}
