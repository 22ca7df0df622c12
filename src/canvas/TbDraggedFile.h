#pragma once

#include <QString>

class QMimeData;

// What a drag onto the window or the paper carries, as far as the program takes drops:
// one local file.
class TbDraggedFile
{
public:
    // The one local file the drag carries; empty for anything else (several files, a
    // folder, text, a link to a web page).
    static QString of(const QMimeData *data);
};
