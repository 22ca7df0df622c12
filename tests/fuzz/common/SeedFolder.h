#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

#include <cstdio>

// Writes a fuzzer's seeds made in code, one file per seed, into the folder named by the
// seed maker's only argument. Returns the seed maker's exit status.
inline int writeSeeds(int argc, char **argv, const QList<QPair<QString, QByteArray>> &seeds)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;
    for (const auto &seed : seeds) {
        QFile out(dir.filePath(seed.first));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(seed.second) != seed.second.size())
            return 1;
    }
    return 0;
}
