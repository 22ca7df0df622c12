#include "FolderPicPreview.h"

FolderPicPreview::FolderPicPreview(QWidget *parent)
    : PictureView(parent)
{
    setStyleSheet(QStringLiteral("QGraphicsView { border-style: none; }"));
}

void FolderPicPreview::setThumbSize(int width, int height)
{
    thumbWidth = width;
    thumbHeight = height;
    setItemSize(width, height);
}

void FolderPicPreview::loadFolder(const QString &path)
{
    folderPath = path;
}
