#include "TbProjectArchive.h"

#include "TbPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr int MaxNameTries = 999;

bool sameContent(const QString &a, const QString &b)
{
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    constexpr qint64 Chunk = 1 << 20;
    while (!fa.atEnd()) {
        if (fa.read(Chunk) != fb.read(Chunk))
            return false;
    }
    return true;
}

bool runArchiver(const QStringList &arguments, const QString &workingDirectory = QString())
{
    const QString program = TbProjectArchive::archiver();
    if (program.isEmpty())
        return false;
    // An argument list, never a shell: file names reach the archiver as they are.
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    if (!process.waitForFinished(-1))
        return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

QString TbProjectArchive::archiver()
{
    const QFileInfo beside(QDir::current().filePath(QStringLiteral("bsdtar")));
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(QStringLiteral("bsdtar"));
}

void TbProjectArchive::clearProjectFolder()
{
    const QDir dir(TbPaths::projectDir());
    const QStringList files = dir.entryList(QDir::Files | QDir::System);
    for (const QString &name : files)
        QFile::remove(dir.filePath(name));
}

bool TbProjectArchive::pack(const QString &archivePath)
{
    // The archiver runs in the folder above the project folder, so that every entry is
    // named "./prj/" plus its file name wherever the user folder is.
    const QFileInfo folder(TbPaths::projectDir());
    const QStringList files = QDir(folder.filePath()).entryList(QDir::Files, QDir::Name);
    QStringList arguments{QStringLiteral("-cf"), QFileInfo(archivePath).absoluteFilePath()};
    for (const QString &name : files)
        arguments << QStringLiteral("./prj/") + name;
    return runArchiver(arguments, folder.absolutePath());
}

bool TbProjectArchive::unpack(const QString &archivePath, const QString &folder)
{
    // A project file comes from outside. It is unpacked inside a folder of its own, so
    // that links it holds can reach nothing of ours; only its project folder entries are
    // taken, and nothing keeps the owners and modes it names. The archiver itself refuses
    // absolute paths and "..".
    return runArchiver({QStringLiteral("-xf"), QFileInfo(archivePath).absoluteFilePath(),
                        QStringLiteral("--no-same-owner"), QStringLiteral("--no-same-permissions"),
                        QStringLiteral("./prj/*")},
                       folder);
}

QStringList TbProjectArchive::unpackedFiles(const QString &folder)
{
    QStringList names;
    const QFileInfoList entries = QDir(folder + QStringLiteral("/prj")).entryInfoList(QDir::Files);
    for (const QFileInfo &entry : entries) {
        if (!entry.isSymLink())
            names << entry.fileName();
    }
    return names;
}

bool TbProjectArchive::isInsideProjectFolder(const QString &path)
{
    const QString folder = QDir(TbPaths::projectDir()).canonicalPath();
    const QString dir = QFileInfo(path).absoluteDir().canonicalPath();
    return !folder.isEmpty() && !dir.isEmpty() &&
           (dir == folder || dir.startsWith(folder + QLatin1Char('/')));
}

QString TbProjectArchive::adoptPhoto(const QString &source)
{
    const qsizetype slash = source.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return source;
    const QString name = source.mid(slash + 1);
    const QFileInfo parts(name);
    const QString suffix = parts.suffix().isEmpty() ? QString() : QLatin1Char('.') + parts.suffix();
    // Cameras number their pictures alike: a different photo of a name already in the
    // folder gets a name of its own instead of showing the one already there.
    for (int n = 1; n <= MaxNameTries; ++n) {
        const QString stored = TbPaths::storedProjectPath(
            n == 1 ? name
                   : QStringLiteral("%1 (%2)%3").arg(parts.completeBaseName()).arg(n).arg(suffix));
        const QString target = TbPaths::localPath(stored);
        if (!QFileInfo::exists(target))
            return QFile::copy(source, target) ? stored : source;
        if (sameContent(source, target))
            return stored;
    }
    return source;
}

bool TbProjectArchive::replaceFile(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        if (out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
    }
    if (in.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}
