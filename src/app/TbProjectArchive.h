#pragma once

#include <QString>

// The project folder "prj/" and the project file: a tar archive of the folder, made and
// unpacked by the external archiver. The project folder is the one TbPaths names.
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
    // Unpacks the project folder entries of archivePath into folder (its "prj/").
    static bool unpack(const QString &archivePath, const QString &folder);
    // The files of folder's "prj/" that a design may use: visible regular files directly
    // in it, no links.
    static QStringList unpackedFiles(const QString &folder);
    // True when path names a file in the project folder, which is emptied for each design.
    static bool isInsideProjectFolder(const QString &path);
    // The project folder's copy of a photo, made if needed: the copy already there when it
    // holds the same picture, else a new one under a free name. The photo's own path when
    // it cannot be copied.
    static QString adoptPhoto(const QString &source);
    // Copies source over target so that target is either the old file or a complete
    // copy, never a partial one.
    static bool replaceFile(const QString &source, const QString &target);
};
