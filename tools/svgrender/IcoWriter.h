#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Writes a Windows icon file holding several sizes of one picture. Qt's own writer puts a
// single image into the file; a window icon needs 16 to 256 pixels so that every place
// that shows it gets a sharp picture. Entries below 256 pixels are 32-bit bitmaps with an
// AND mask (read everywhere), the 256-pixel entry is PNG-compressed as usual.
class IcoWriter
{
public:
    static bool write(const QString &path, const QList<QImage> &images, QString &error);
};
