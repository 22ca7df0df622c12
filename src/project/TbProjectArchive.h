#pragma once

#include <QString>
#include <QStringList>

class QProcessEnvironment;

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
    // named "./prj/" plus its file name. The archive is written straight to its place,
    // through a temporary file there that replaces it only when it is whole: the old file
    // stays otherwise, nothing is left beside it, and no room is needed anywhere else.
    enum class Packed { Whole, NoArchiver, ArchiverFailed, NotAFile, CannotCreate, WriteFailed };
    // `systemError` gets the system's words for a file that could not be made or written.
    static Packed packInto(const QString &archivePath, QString *systemError = nullptr);
    // True when a complete archive was made.
    static bool pack(const QString &archivePath);
    // A project file is unpacked in two runs of the archiver, each in the staging folder:
    // a verbose listing (see TbArchiveListing), then the extraction of exactly the files
    // of the name list. The program to start and its arguments for each run.
    static QString listingProgram(QStringList &arguments, const QString &archivePath);
    static QString extractionProgram(QStringList &arguments, const QString &archivePath,
                                     const QString &nameListPath);
    // The archiver's environment for both runs: a fixed locale, so that names and dates
    // are listed the same way everywhere.
    static QProcessEnvironment archiverEnvironment();
    // What a project file's first and last bytes (at least 512 and 1024 of them) say it
    // is. Only a whole tar archive, or one compressed by gzip, bzip2, xz or zstd, is
    // handed to the archiver: it reads many other formats, and some (mtree) name files of
    // this computer instead of carrying their own.
    enum class Shape { Unknown, Compressed, Tar, CutTar };
    static Shape archiveShape(const QByteArray &head, const QByteArray &tail, qint64 size);
    // True when path names a file in the project folder, which is emptied for each design.
    static bool isInsideProjectFolder(const QString &path);
    // The project folder's copy of a photo, made if needed: the copy already there when it
    // holds the same picture, else a new one under a free name. The photo's own path when
    // it cannot be copied.
    static QString adoptPhoto(const QString &source);
};
