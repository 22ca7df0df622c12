#pragma once

#include <QByteArray>
#include <QList>

// Builds tar archives byte by byte, the way a hostile or damaged project file may look:
// any entry type, name, link target and declared size, and streams far larger than they
// are stored (zstd run-length blocks, gzip).
namespace HostileArchives {

struct Entry
{
    QByteArray name;
    char type = '0'; // '0' file, '1' hard link, '2' symbolic link, '5' folder, '6' pipe
    QByteArray data;
    QByteArray link;
    qint64 declaredSize = -1; // the header's size when not that of data
};

// One 512-byte ustar header.
QByteArray header(const Entry &entry);
// A whole archive: each entry's header and data, then the two empty blocks, padded to
// the archiver's 10240-byte records.
QByteArray tar(const QList<Entry> &entries);
// A zstd frame holding `prefix` followed by `zeros` zero bytes, in run-length blocks: a
// few hundred kilobytes that expand to gigabytes.
QByteArray zstdWithZeros(const QByteArray &prefix, qint64 zeros);
// A gzip member of `data`.
QByteArray gzip(const QByteArray &data);

} // namespace HostileArchives
