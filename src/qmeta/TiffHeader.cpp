#include "TiffHeader.h"

#include <QIODevice>

#include <algorithm>
#include <climits>

namespace qmeta {

namespace {

// The signed reading of counts and offsets: 2^31 and above count as 0.
int asInt(quint32 v)
{
    return v > quint32(INT_MAX) ? 0 : int(v);
}

// A real EXIF block has IFD0, IFD1, the EXIF, GPS and interoperability directories and a
// few hundred entries at most; anything beyond these caps is a malformed or hostile file.
constexpr int MaxDirectories = 32;
constexpr int MaxEntries = 8192;
constexpr qint64 EntrySize = 12;
constexpr qint64 HeaderSize = 8;
} // namespace

TiffHeader::TiffHeader(QObject *parent)
    : QObject(parent)
{
    // TIFF 6.0 field types: BYTE, ASCII, SHORT, LONG, RATIONAL, SBYTE, UNDEFINED, SSHORT,
    // SLONG, SRATIONAL, FLOAT, DOUBLE.
    const int sizes[] = {1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    for (int type = 1; type <= 12; ++type)
        typeSizes.insert(type, sizes[type - 1]);
}

quint32 TiffHeader::toUnsigned(const QByteArray &bytes)
{
    quint32 v = 0;
    for (char c : bytes)
        v = (v << 8) | uchar(c);
    return v;
}

int TiffHeader::toInt(const QByteArray &bytes)
{
    const quint32 v = toUnsigned(bytes);
    return v > quint32(INT_MAX) ? 0 : int(v);
}

bool TiffHeader::read(QIODevice *dev, qint64 pos, qint64 end)
{
    device = dev;
    if (!device || !device->seek(pos))
        return false;
    blockEnd = end < 0 ? device->size() : qMin(end, device->size());
    const QByteArray order = device->read(2);
    if (order == "II")
        bigEndian = false;
    else if (order == "MM")
        bigEndian = true;
    else
        return false;
    if (readNumber(2) != 42)
        return false;
    const int first = asInt(readNumber(4));
    ifd0Pos = pos + first;
    base = pos;
    setIfd(ifd0Pos);
    return true;
}

QByteArray TiffHeader::readBytes(int n)
{
    QByteArray bytes = device->read(n);
    if (!bigEndian)
        std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

quint32 TiffHeader::readNumber(int n)
{
    uchar bytes[4] = {0, 0, 0, 0};
    const qint64 got = device->read(reinterpret_cast<char *>(bytes), n);
    // Missing bytes read as 0, as readBytes() followed by toUnsigned() would give.
    quint32 v = 0;
    for (int i = 0; i < got; ++i)
        v = bigEndian ? (v << 8) | bytes[i] : v | (quint32(bytes[i]) << (8 * i));
    return v;
}

void TiffHeader::setIfd(qint64 pos)
{
    ifdPos = pos;
    entryIndex = 0;
    entryCount = 0;
    if (pos < 0 || pos + 2 > blockEnd || !device->seek(pos))
        return;
    const int declared = int(readNumber(2));
    // Only entries that lie wholly inside the block are handed out.
    const qint64 room = (blockEnd - pos - 2) / EntrySize;
    entryCount = int(std::min<qint64>(declared, room));
}

void TiffHeader::rewind()
{
    visited.clear();
    entriesHandedOut = 0;
    setIfd(ifd0Pos);
}

bool TiffHeader::hasMore() const
{
    return entryIndex < entryCount && entriesHandedOut < MaxEntries;
}

bool TiffHeader::enterDirectory(qint64 pos)
{
    if (pos < base + HeaderSize || pos + 2 > blockEnd)
        return false;
    if (visited.size() >= MaxDirectories || visited.contains(pos))
        return false;
    visited.insert(pos);
    return true;
}

qint64 TiffHeader::nextEntry()
{
    if (!hasMore())
        return -1;
    const qint64 entry = ifdPos + 2 + EntrySize * entryIndex;
    ++entryIndex;
    ++entriesHandedOut;
    const qint64 link = ifdPos + 2 + EntrySize * entryCount;
    if (entryIndex == entryCount && link + 4 <= blockEnd) {
        device->seek(link);
        const int next = asInt(readNumber(4));
        if (next != 0 && enterDirectory(base + next))
            setIfd(base + next);
    }
    return entry;
}

quint32 TiffHeader::tagAt(qint64 entry)
{
    device->seek(entry);
    return readNumber(2);
}

int TiffHeader::typeAt(qint64 entry)
{
    device->seek(entry + 2);
    return int(readNumber(2));
}

qint64 TiffHeader::declaredSize(qint64 entry)
{
    const int size = typeSizes.value(typeAt(entry), 0);
    const int count = asInt(readNumber(4));
    return qint64(size) * count;
}

QByteArray TiffHeader::valueBytes(qint64 entry)
{
    return elements(entry, INT_MAX);
}

QByteArray TiffHeader::firstValueBytes(qint64 entry)
{
    return elements(entry, 1);
}

QByteArray TiffHeader::elements(qint64 entry, qint64 most)
{
    const int size = typeSizes.value(typeAt(entry), 0);
    const qint64 count = asInt(readNumber(4));
    if (size == 0 || count == 0)
        return {};
    qint64 at = entry + 8;
    if (size * count > 4)
        at = base + asInt(readNumber(4));
    // No more whole elements than the block holds; the count may promise gigabytes.
    const qint64 available = blockEnd - at;
    if (available <= 0)
        return {};
    const qint64 wanted = std::min({count, most, available / size});
    if (wanted == 0 || !device->seek(at))
        return {};
    QByteArray bytes = device->read(wanted * size);
    if (size == 1 || bigEndian)
        return bytes.left(int(bytes.size() - bytes.size() % size));
    // Little-endian elements are turned around one by one; a rational's two halves each
    // on their own.
    const int part = size == 8 ? 4 : size;
    const int whole = int(bytes.size() - bytes.size() % part);
    bytes.truncate(whole);
    for (int i = 0; i < whole; i += part)
        std::reverse(bytes.begin() + i, bytes.begin() + i + part);
    return bytes;
}

} // namespace qmeta
