#include "TbExportTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Links followed before a chain counts as a loop.
constexpr int MaxLinkDepth = 128;

bool fail(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return false;
}

// stat() follows links: what a link names is what would be written.
bool statOf(const QString &path, struct stat &st)
{
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

bool TbExportTarget::check(const QString &path, const QString &projectFile, QString *why)
{
    if (path.isEmpty())
        return fail(why, tr("No file to write was given."));
    const QString name = QDir::toNativeSeparators(path);
    // The file a link (or a chain of them) names is the one replaced, as the export's safe
    // write does it, and its folder takes the temporary file.
    QFileInfo file(path);
    for (int depth = 0; depth < MaxLinkDepth && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    const QString target = file.absoluteFilePath();
    struct stat st;
    if (statOf(target, st)) {
        if (!S_ISREG(st.st_mode))
            return fail(why, tr("%1 is not a plain file (it is a folder, a device or a pipe); "
                                "an export is written only as a file.")
                                 .arg(name));
        struct stat project;
        if (!projectFile.isEmpty() && statOf(projectFile, project) && project.st_dev == st.st_dev &&
            project.st_ino == st.st_ino)
            return fail(why, tr("%1 is the design's own project file; the export would replace "
                                "the design with its picture.")
                                 .arg(name));
        if (::access(QFile::encodeName(target).constData(), W_OK) != 0)
            return fail(why, tr("%1 cannot be written: the file is write-protected.").arg(name));
    }
    const QString folder = QFileInfo(target).absolutePath();
    if (!QFileInfo(folder).isDir())
        return fail(why, tr("%1 cannot be written: the folder %2 does not exist.")
                             .arg(name, QDir::toNativeSeparators(folder)));
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return fail(why, tr("%1 cannot be written: there is no permission to write in the "
                            "folder %2.")
                             .arg(name, QDir::toNativeSeparators(folder)));
    return true;
}
