#include "TbProjectArchive.h"

#include "TbPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

constexpr int MaxNameTries = 999;
constexpr int TarBlock = 512;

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

TbProjectArchive::Packed TbProjectArchive::packInto(const QString &archivePath,
                                                    QString *systemError)
{
    const QString program = archiver();
    if (program.isEmpty())
        return Packed::NoArchiver;
    // A device or a pipe under the project file's name would be replaced by a plain file.
    struct stat st;
    if (::stat(QFile::encodeName(archivePath).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return Packed::NotAFile;
    QSaveFile out(archivePath);
    if (!out.open(QIODevice::WriteOnly)) {
        if (systemError)
            *systemError = out.errorString();
        return Packed::CannotCreate;
    }

    // The archiver runs in the folder above the project folder, so that every entry is
    // named "./prj/" plus its file name wherever the user folder is. The names go to it on
    // its input (thousands of them would pass the system's limit for a command line), the
    // archive comes back on its output.
    const QFileInfo folder(TbPaths::projectDir());
    const QStringList files = QDir(folder.filePath()).entryList(QDir::Files, QDir::Name);
    QByteArray names;
    for (const QString &name : files)
        names += QFile::encodeName(QStringLiteral("./prj/") + name) + '\0';
    // An argument list, never a shell: file names reach the archiver as they are.
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setWorkingDirectory(folder.absolutePath());
    process.start(program, {QStringLiteral("-cf"), QStringLiteral("-"), QStringLiteral("--null"),
                            QStringLiteral("-T"), QStringLiteral("-")});
    if (!process.waitForStarted(-1)) {
        out.cancelWriting();
        return Packed::ArchiverFailed;
    }
    process.write(names);
    process.closeWriteChannel();
    bool writeFailed = false;
    const auto take = [&] {
        const QByteArray chunk = process.readAllStandardOutput();
        if (!writeFailed && !chunk.isEmpty() && out.write(chunk) != chunk.size()) {
            writeFailed = true;
            process.kill();
        }
    };
    while (process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(-1);
        take();
    }
    take();
    // The last of the data is on the disk (or not) only after a flush.
    if (writeFailed || !out.flush()) {
        if (systemError)
            *systemError = out.errorString();
        out.cancelWriting();
        return Packed::WriteFailed;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        out.cancelWriting();
        return Packed::ArchiverFailed;
    }
    if (!out.commit()) {
        if (systemError)
            *systemError = out.errorString();
        return Packed::WriteFailed;
    }
    return Packed::Whole;
}

bool TbProjectArchive::pack(const QString &archivePath)
{
    return packInto(archivePath) == Packed::Whole;
}

QString TbProjectArchive::listingProgram(QStringList &arguments, const QString &archivePath)
{
    // Numeric owners: owner names are the archive's own text, printed unescaped, and
    // could fake lines. The last line names the archive's format.
    arguments = {QStringLiteral("-tvvv"), QStringLiteral("--numeric-owner"), QStringLiteral("-f"),
                 QFileInfo(archivePath).absoluteFilePath()};
    const QString program = archiver();
    // The archiver buffers its listing when writing to a pipe; line by line, an entry
    // past the limits is seen at once instead of after the archiver has expanded it.
    const QString lineBuffer = QStandardPaths::findExecutable(QStringLiteral("stdbuf"));
    if (program.isEmpty() || lineBuffer.isEmpty())
        return program;
    arguments.prepend(program);
    arguments.prepend(QStringLiteral("-oL"));
    return lineBuffer;
}

QString TbProjectArchive::extractionProgram(QStringList &arguments, const QString &archivePath,
                                            const QString &nameListPath)
{
    // Only the listed names are taken, nothing keeps the owners, modes, ACLs, attributes
    // or flags the archive names, and the archiver itself refuses absolute paths and "..".
    arguments = {QStringLiteral("-xf"),
                 QFileInfo(archivePath).absoluteFilePath(),
                 QStringLiteral("--no-same-owner"),
                 QStringLiteral("--no-same-permissions"),
                 QStringLiteral("--no-acls"),
                 QStringLiteral("--no-xattrs"),
                 QStringLiteral("--no-fflags"),
                 QStringLiteral("--null"),
                 QStringLiteral("-T"),
                 QFileInfo(nameListPath).absoluteFilePath()};
    return archiver();
}

QProcessEnvironment TbProjectArchive::archiverEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

TbProjectArchive::Shape TbProjectArchive::archiveShape(const QByteArray &head,
                                                       const QByteArray &tail, qint64 size)
{
    static const QByteArray compressed[] = {
        QByteArray("\x1f\x8b", 2),                 // gzip
        QByteArray("BZh", 3),                      // bzip2
        QByteArray("\xfd\x37\x7a\x58\x5a\x00", 6), // xz
        QByteArray("\x28\xb5\x2f\xfd", 4),         // zstd
    };
    for (const QByteArray &magic : compressed) {
        if (head.startsWith(magic))
            return Shape::Compressed;
    }
    if (head.size() < TarBlock)
        return Shape::Unknown;
    qint64 stored = 0;
    int digits = 0;
    for (int i = 148; i < 156; ++i) {
        const char c = head.at(i);
        if (c >= '0' && c <= '7' && digits < 8) {
            stored = stored * 8 + (c - '0');
            ++digits;
        } else if (c == ' ' || c == '\0') {
            if (digits)
                break;
        } else {
            return Shape::Unknown;
        }
    }
    // Old archivers summed the header's bytes as signed characters.
    qint64 unsignedSum = 0;
    qint64 signedSum = 0;
    for (int i = 0; i < TarBlock; ++i) {
        const char c = (i >= 148 && i < 156) ? ' ' : head.at(i);
        unsignedSum += static_cast<unsigned char>(c);
        signedSum += static_cast<signed char>(c);
    }
    if (digits == 0 || (stored != unsignedSum && stored != signedSum))
        return Shape::Unknown;
    // Whole blocks ending in the two empty blocks that close every archive: a file cut
    // after a whole entry would otherwise unpack as a smaller project without a word.
    if (size < 3 * TarBlock || size % TarBlock != 0 || tail.size() < 2 * TarBlock ||
        tail.right(2 * TarBlock).count('\0') != 2 * TarBlock)
        return Shape::CutTar;
    return Shape::Tar;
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
        const QString fileName =
            n == 1 ? name
                   : QStringLiteral("%1 (%2)%3").arg(parts.completeBaseName()).arg(n).arg(suffix);
        const QString stored = TbPaths::storedProjectPath(fileName);
        const QString target = QDir(TbPaths::projectDir()).filePath(fileName);
        if (!QFileInfo::exists(target))
            return QFile::copy(source, target) ? stored : source;
        if (sameContent(source, target))
            return stored;
    }
    return source;
}
