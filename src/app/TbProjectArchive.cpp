#include "TbProjectArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString ProjectDir = QStringLiteral("prj");

bool runArchiver(const QStringList &arguments)
{
    const QString program = TbProjectArchive::archiver();
    if (program.isEmpty())
        return false;
    // An argument list, never a shell: file names reach the archiver as they are.
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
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
    const QDir dir(ProjectDir);
    const QStringList files = dir.entryList(QDir::Files | QDir::System);
    for (const QString &name : files)
        QFile::remove(dir.filePath(name));
}

bool TbProjectArchive::pack(const QString &archivePath)
{
    const QStringList files = QDir(ProjectDir).entryList(QDir::Files, QDir::Name);
    QStringList arguments{QStringLiteral("-cf"), archivePath};
    for (const QString &name : files)
        arguments << QStringLiteral("./prj/") + name;
    return runArchiver(arguments);
}

bool TbProjectArchive::unpack(const QString &archivePath)
{
    // A project file comes from outside: only its project folder entries are taken, so it
    // cannot replace the program's own files, and nothing keeps the owners and modes it
    // names. The archiver itself refuses absolute paths and "..".
    const bool ok =
        runArchiver({QStringLiteral("-xf"), archivePath, QStringLiteral("--no-same-owner"),
                     QStringLiteral("--no-same-permissions"), QStringLiteral("./prj/*")});
    // A link in the folder would let the design read or later pack any file on the disk.
    const QDir dir(ProjectDir);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink())
            QFile::remove(entry.filePath());
    }
    return ok;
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
