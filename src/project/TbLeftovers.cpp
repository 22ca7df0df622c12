#include "TbLeftovers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString OpeningPrefix = QStringLiteral("prj.open-");
const QString ExportPrefix = QStringLiteral("tamble-");
// What the save of earlier versions made beside the project folder.
const QString OldArchive = QStringLiteral("prj.save.tar");
const QString OldNameList = QStringLiteral("prj.names-");

// Removes an entry of ours: a folder (never through a link) with what is in it, or a file.
// Anything that belongs to another user stays.
bool removeEntry(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || st.st_uid != ::getuid())
        return false;
    if (S_ISDIR(st.st_mode))
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

QString besideFolder(const QString &projectDir)
{
    return QFileInfo(projectDir).absoluteDir().path();
}

} // namespace

QString TbLeftovers::openingTemplate(const QString &projectDir)
{
    return QDir(besideFolder(projectDir))
        .filePath(OpeningPrefix + QString::number(QCoreApplication::applicationPid()) +
                  QStringLiteral("-XXXXXX"));
}

QString TbLeftovers::exportTemplate()
{
    return QDir::temp().filePath(ExportPrefix +
                                 QString::number(QCoreApplication::applicationPid()) +
                                 QStringLiteral("-XXXXXX"));
}

qint64 TbLeftovers::ownerOf(const QString &name, const QString &prefix)
{
    if (!name.startsWith(prefix))
        return 0;
    const QString rest = name.mid(prefix.size());
    const qsizetype dash = rest.indexOf(QLatin1Char('-'));
    if (dash <= 0)
        return 0;
    bool ok = false;
    const qint64 pid = rest.left(dash).toLongLong(&ok);
    return ok && pid > 0 ? pid : 0;
}

bool TbLeftovers::isRunning(qint64 pid)
{
    // A process of another user answers with EPERM: it runs.
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

int TbLeftovers::removeBesideProjectFolder(const QString &projectDir)
{
    const QDir beside(besideFolder(projectDir));
    int removed = 0;
    const QStringList names = beside.entryList(
        {OpeningPrefix + QLatin1Char('*'), OldArchive, OldNameList + QLatin1Char('*')},
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        // Openings name their process; so do the lock's holder's own, which stay. The
        // older names are the lock holder's to clear.
        const qint64 owner = ownerOf(name, OpeningPrefix);
        if (owner > 0 && (owner == QCoreApplication::applicationPid() || isRunning(owner)))
            continue;
        if (removeEntry(beside.filePath(name)))
            ++removed;
    }
    return removed;
}

int TbLeftovers::removeInTemp(const QString &tempDir)
{
    const QDir temp(tempDir);
    int removed = 0;
    const QStringList names =
        temp.entryList({ExportPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const qint64 owner = ownerOf(name, ExportPrefix);
        // An export folder without an id may be another program's, or one still in use.
        if (owner <= 0 || isRunning(owner))
            continue;
        if (removeEntry(temp.filePath(name)))
            ++removed;
    }
    return removed;
}
