#pragma once

#include <QString>

// The start-up steps that decide which folder the program works in and which file it
// opens: every relative path of the program is resolved against its own folder, but a
// project path on the command line means what it meant where the user typed it.
class TbStartup
{
public:
    // The folder of the executable whose path is given.
    static QString programDir(const QString &applicationFilePath);
    // The project path as an absolute path, resolved against the folder the program was
    // started from; empty stays empty.
    static QString resolveArgument(const QString &argument, const QString &startDir);

    // Whether a program folder is an installation shared by the machine's users rather
    // than a copy of the user's own (a build, a portable copy): it lies under a system
    // prefix, or it belongs to someone else, or the user may not write to it. Root may
    // write anywhere, so writing alone cannot tell.
    static bool isInstalled(const QString &canonicalProgramDir, uint ownerId, uint userId,
                            bool writable);
    static bool isInstalledFolder(const QString &programDir);

    // Where the user's own files go. A copy of the user's own keeps them beside the program,
    // as always; an installed program's folder is shared, so each user gets folders of
    // their own under the XDG data and configuration homes. Empty means the working
    // directory.
    struct UserFolders
    {
        QString data;
        QString config;
    };
    static UserFolders userFolders(bool installed, const QString &dataHome,
                                   const QString &configHome);
    // Decides for the program folder given, creates the folders and hands them to TbPaths.
    static void chooseUserFolders(const QString &programDir);
};
