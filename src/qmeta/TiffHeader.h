#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>

class QIODevice;

namespace qmeta {

// Reads the TIFF structure inside an EXIF block: the byte order, and a cursor over the
// 12-byte entries of the chained directories. Every offset comes from the file, so the
// cursor enters a directory only once, only inside the block and only a bounded number of
// times; values are read no further than the block reaches, whatever their counts promise.
class TiffHeader : public QObject
{
    Q_OBJECT

public:
    explicit TiffHeader(QObject *parent = nullptr);

    // Parses the 8-byte header at pos and sets the cursor on the first directory. Nothing at
    // or after end is read (-1: the end of the device).
    bool read(QIODevice *device, qint64 pos, qint64 end = -1);
    // n bytes at the current position, most significant first whatever the byte order.
    QByteArray readBytes(int n);

    void setIfd(qint64 pos);
    void rewind();
    bool hasMore() const;
    // File position of the next entry, following the chain into the next directory after
    // the last entry of one; -1 when there is none.
    qint64 nextEntry();
    quint32 tagAt(qint64 entry);
    int typeAt(qint64 entry);
    // The value of an entry, each element most significant first; a rational as numerator
    // and denominator of 4 bytes each.
    QByteArray valueBytes(qint64 entry);
    // The first element of an entry's value alone, read the same way.
    QByteArray firstValueBytes(qint64 entry);
    // Where the block ends: the first position not read.
    qint64 end() const { return blockEnd; }

    // Marks the directory at pos as entered when it is plausible: inside the file, after
    // the header, not entered before, and within the cap on directories.
    bool enterDirectory(qint64 pos);
    // The value's size in bytes as its entry declares it (0 for an unknown type).
    qint64 declaredSize(qint64 entry);

    // A most-significant-first number; the signed form reads 2^31 and above as 0.
    static quint32 toUnsigned(const QByteArray &bytes);
    static int toInt(const QByteArray &bytes);

    int entryCount = 0;
    int entryIndex = 0;
    qint64 ifdPos = 0;
    bool bigEndian = false;
    QIODevice *device = nullptr;
    qint64 base = 0;
    qint64 ifd0Pos = 0;
    QHash<int, int> typeSizes;

private:
    // A number of n <= 4 bytes at the current position, read without allocating: the walk
    // reads a few hundred of them per file.
    quint32 readNumber(int n);
    QByteArray elements(qint64 entry, qint64 most);

    qint64 blockEnd = 0;
    QSet<qint64> visited;
    int entriesHandedOut = 0;
};

} // namespace qmeta
