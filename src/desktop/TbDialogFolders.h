#pragma once

#include <QString>

// Where the file dialogs start: somewhere the user keeps such files, never the program's
// own folder, which means nothing to a user and is read-only once installed.
class TbDialogFolders
{
public:
    // The last photo folder, else the user's Pictures folder, else home.
    static QString photoFolder(const QString &lastPhotoFolder);
    // The folder of the last project file, else the user's Documents folder, else home.
    static QString projectFolder(const QString &lastProjectFile);
};
