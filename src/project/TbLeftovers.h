#pragma once

#include <QString>

// The scratch folders of an opening or an export carry the id of the process that made
// them, so that what a process left when it was killed (a project file of hundreds of
// megabytes unpacked half-way) is found and removed at the next start, and never what a
// running process is still using. Files of the save of earlier versions, which carry no
// id, lie beside the project folder, which only the copy of the program that holds its
// lock uses: that copy removes them.
class TbLeftovers
{
public:
    // The template of an opening's staging folder beside the project folder.
    static QString openingTemplate(const QString &projectDir);
    // The template of a command-line export's staging folder in the temporary folder.
    static QString exportTemplate();

    // Removes what processes that are gone left beside the project folder; returns how
    // many were removed. Only the copy of the program that holds the folder's lock calls it.
    static int removeBesideProjectFolder(const QString &projectDir);
    // Removes the export folders that processes of this user that are gone left in
    // `tempDir`.
    static int removeInTemp(const QString &tempDir);

    // The process a scratch name says made it, or 0 when it names none.
    static qint64 ownerOf(const QString &name, const QString &prefix);
    static bool isRunning(qint64 pid);
};
