#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A scratch file for a fuzzer that must hand its input over as a file. It lies in memory
// when the system has a memory file system: saving syncs to disk, which on a real disk
// would slow the fuzzer a hundredfold.
inline QString scratchFile(const QString &name)
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/tamble-fuzz-XXXXXX")
                                 : QDir::temp().filePath(QStringLiteral("tamble-fuzz-XXXXXX")));
    return dir.filePath(name);
}

inline bool writeScratch(const QString &path, const char *data, qsizetype size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data, size) == size;
}
