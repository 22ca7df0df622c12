#pragma once

#include <QCoreApplication>
#include <QString>

// Whether a file may take an export, looked at before anything is composed: an export
// writes a plain file whole (through a temporary file that replaces it), so a target that is
// a device, a pipe or a folder would be replaced by a plain file, and the design's own
// project file by a picture. A folder that is missing or may not be written to is found
// here too, not after seconds of work.
class TbExportTarget
{
    Q_DECLARE_TR_FUNCTIONS(TbExportTarget)

public:
    // True when `path` may be written as the export of the design kept in `projectFile`
    // (empty when the design has none); otherwise `why` says in a sentence for the user
    // why not, naming the file.
    static bool check(const QString &path, const QString &projectFile, QString *why);
};
