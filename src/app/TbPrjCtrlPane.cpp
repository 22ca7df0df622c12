#include "TbPrjCtrlPane.h"

#include "ResourceDirs.h"
#include "Tamble.h"

#include <QCoreApplication>
#include <QPushButton>

TbPrjCtrlPane::TbPrjCtrlPane(Tamble *mainWnd, QWidget *parent)
    : QLabel(parent)
{
    setupUi(this);
    setStyleSheet(QStringLiteral("QPushButton{color:#404040}"));
    const QString buttonStyle =
        QStringLiteral("QPushButton{background: transparent;}QPushButton{background-image:url(") +
        ResourceImageDir + QStringLiteral("menu_btn.png)}QPushButton:hover{background-image:url(") +
        ResourceImageDir + QStringLiteral("menu_btn_hover.png)}");
    for (QPushButton *b : {btnOpen, btnSave, btnPrint}) {
        b->setFlat(true);
        b->setCheckable(true);
        b->setStyleSheet(buttonStyle);
    }
    if (mainWnd) {
        connect(btnPrint, &QPushButton::clicked, mainWnd, &Tamble::OnPrint);
        connect(btnOpen, &QPushButton::clicked, mainWnd, &Tamble::OnOpen);
        connect(btnSave, &QPushButton::clicked, mainWnd, &Tamble::OnSave);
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
    retranslateUi(pane);
    QMetaObject::connectSlotsByName(pane);
}

void TbPrjCtrlPane::retranslateUi(QLabel *pane)
{
    pane->setWindowTitle(QCoreApplication::translate("TbPrjCtrlPane", "TbPrjCtrlPane"));
    btnOpen->setText(QCoreApplication::translate("TbPrjCtrlPane", "Open"));
    btnSave->setText(QCoreApplication::translate("TbPrjCtrlPane", "Save"));
    btnPrint->setText(QCoreApplication::translate("TbPrjCtrlPane", "Print"));
}

void TbPrjCtrlPane::resizeEvent(QResizeEvent *)
{
    const int w = width();
    btnOpen->move(w - 296, 45);
    btnSave->move(w - 204, 45);
    btnPrint->move(w - 112, 45);
    const QImage background(ResourceImageDir + QStringLiteral("bottompanebg.png"));
    setPixmap(QPixmap::fromImage(
        background.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}
