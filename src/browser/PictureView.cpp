#include "PictureView.h"

PictureView::PictureView(QWidget *parent)
    : QGraphicsView(parent)
{}

void PictureView::setItemSize(int width, int height)
{
    itemWidth = width;
    itemHeight = height;
}

void PictureView::setCallback(PictureCallback fn, void *context)
{
    callback = fn;
    callbackContext = context;
}
