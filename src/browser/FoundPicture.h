#pragma once

#include <QImage>
#include <QString>

// One finished thumbnail on its way from a folder scan to the grid.
struct FoundPicture
{
    // The file name, shown as the caption.
    QString name;
    // The scaled thumbnail; null when the file could not be decoded.
    QImage image;
    // The file's absolute path with forward slashes.
    QString path;
    // The thumbnail's card for the grid cell, composed by the scan; null when the grid is
    // to compose it.
    QImage face;
};
