/*
 * Produces real write failures in two ways. SmallDisk mounts a size-limited tmpfs that can be
 * filled or remounted read-only, and FileSizeLimit lowers the process's own limit where mounting
 * is not possible. Both undo their effect on destruction, so their scope decides how long the
 * condition lasts.
 */
#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>

#include <algorithm>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>

SmallDisk::SmallDisk(const QString &folder, qint64 bytes)
    : folder(folder)
{
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
    if (::mount("tamble-test", QFile::encodeName(folder).constData(), "tmpfs", 0,
                options.constData()) == 0) {
        isMounted = true;
    } else {
        reason = QStringLiteral("cannot mount a memory file system (%1)")
                     .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
}

SmallDisk::~SmallDisk()
{
    // Detaching works even while files on it are still open.
    if (isMounted)
        ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

bool SmallDisk::fill(qint64 leave)
{
    QFile filler(QDir(folder).filePath(QStringLiteral(".filler")));
    // Unbuffered, so each write counts in the free space read next.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    while (QStorageInfo(folder).bytesAvailable() > leave) {
        // The last write is shortened to the room left above `leave`.
        const qint64 room = QStorageInfo(folder).bytesAvailable() - leave;
        if (filler.write(block.left(std::min<qint64>(block.size(), room))) <= 0)
            return false;
    }
    return true;
}

bool SmallDisk::makeReadOnly()
{
    return isMounted && ::mount("tamble-test", QFile::encodeName(folder).constData(), "tmpfs",
                                MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    // The signal's default action would end the process; ignored, the write returns an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    previous = limit.rlim_cur;
    // Only the soft limit changes, so it can be raised again later.
    limit.rlim_cur = rlim_t(bytes);
    lowered = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    if (!lowered || ::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    limit.rlim_cur = rlim_t(previous);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}
