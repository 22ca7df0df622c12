#pragma once

#include <QString>

// The project folder "prj/" and the project file: a tar archive of the folder, made and
// unpacked by the external archiver. All paths are relative to the working directory,
// which is the program folder.
class TbProjectArchive
{
public:
    // The archiver: the one beside the program if there is one, else the one on the PATH.
    static QString archiver();
    // Deletes every visible file directly in the project folder; folders stay.
    static void clearProjectFolder();
    // Packs every visible file directly in the project folder into archivePath, each
    // named "./prj/" plus its file name. False when no complete archive was made.
    static bool pack(const QString &archivePath);
    // Unpacks the project folder's entries of archivePath into the working directory.
    static bool unpack(const QString &archivePath);
    // Copies source over target so that target is either the old file or a complete
    // copy, never a partial one.
    static bool replaceFile(const QString &source, const QString &target);
};
