#pragma once

#include "PictureView.h"

// The thumbnail grid of one folder, filled by a background scan. (Placeholder until the
// scan lands.)
class FolderPicPreview : public PictureView
{
    Q_OBJECT

public:
    explicit FolderPicPreview(QWidget *parent = nullptr);

    void setThumbSize(int width, int height);
    void loadFolder(const QString &path);

    QString folderPath;
    int thumbWidth = 120;
    int thumbHeight = 147;
};
