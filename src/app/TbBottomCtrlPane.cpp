/*
 * Shows one of two children over a stretched background picture: the project buttons, which live
 * as long as the pane, or a text editor built anew for each request. Showing the editor hides the
 * buttons, dropping it brings them back, and the resize handler gives both the pane's size.
 */
#include "TbBottomCtrlPane.h"

#include "ResourceDirs.h"
#include "Tamble.h"
#include "TbPrjCtrlPane.h"
#include "TextEdit.h"

#include <QApplication>
#include <QPushButton>
#include <QResizeEvent>

TbBottomCtrlPane::TbBottomCtrlPane(Tamble *mainWnd, QWidget *parent)
    : QLabel(parent)
    , mainWnd(mainWnd)
{
    prjPane = new TbPrjCtrlPane(mainWnd, this);
    prjPane->show();
}

bool TbBottomCtrlPane::showTextEditor(int mode, const QString &content, bool shadow)
{
    // The old editor goes in either mode, so no text or shadow setting carries over from one
    // caption to the next.
    if (textEditor) {
        delete textEditor;
        textEditor = nullptr;
    }
    if (mode != 0) {
        prjPane->show();
        return true;
    }
    textEditor = new TextEdit(mainWnd, this);
    textEditor->setWindowFlags({});
    textEditor->setItemHtml(content);
    textEditor->setShadowChecked(shadow);
    textEditor->show();
    prjPane->hide();
    // The pane itself has not changed size, so no event would fit the new editor to it; the
    // handler ignores its argument, which is why null will do.
    resizeEvent(nullptr);
    return true;
}

void TbBottomCtrlPane::retranslate()
{
    QFont f = prjPane->font();
    f.setFamily(QApplication::font().family());
    prjPane->setFont(f);
    for (QPushButton *b : {prjPane->btnOpen, prjPane->btnSave, prjPane->btnPrint,
                           prjPane->btnExportPdf, prjPane->btnExportPng})
        b->setFont(f);
    prjPane->retranslateUi(prjPane);
}

void TbBottomCtrlPane::resizeEvent(QResizeEvent *)
{
    const QImage background(ResourceImageDir + QStringLiteral("bottompanebg_small.png"));
    setPixmap(QPixmap::fromImage(
        background.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    prjPane->resize(size());
    if (textEditor)
        textEditor->resize(size());
}
