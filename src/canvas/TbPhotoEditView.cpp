#include "TbPhotoEditView.h"

TbPhotoEditView::TbPhotoEditView(TbDesignHost *mainWindow, QWidget *parent)
    : QGraphicsView(parent)
    , mainWindow(mainWindow)
{
    setStyleSheet(QStringLiteral("QGraphicsView { border-style: none; }"));
}

void TbPhotoEditView::relayout(bool) {}
void TbPhotoEditView::setTemplate(const QString &) {}
void TbPhotoEditView::setPhoto(const QString &) {}
void TbPhotoEditView::rotatePhoto(int) {}
void TbPhotoEditView::scalePhoto(double) {}
void TbPhotoEditView::addText() {}
void TbPhotoEditView::setTextHtml(const QString &) {}
void TbPhotoEditView::setTextHAlign(int) {}
void TbPhotoEditView::setTextVAlign(int) {}
void TbPhotoEditView::setTextShadow(bool) {}
void TbPhotoEditView::storeTextGeometry(const QRectF &) {}
void TbPhotoEditView::storeTextGeometryAndAngle(const QRectF &, double) {}
void TbPhotoEditView::deleteText() {}
