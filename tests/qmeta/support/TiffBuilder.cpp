/*
 * Collects directories and entries in memory and turns them into TIFF bytes only in build(). The
 * add methods store values already in file byte order, or record a link by directory index,
 * because offsets are not known until every directory is there. build() first works out where each
 * directory starts and then writes them at those positions. Directory indexes come from
 * addDirectory(), and one thumbnail buffer serves the whole builder.
 */
#include "TiffBuilder.h"

#include <algorithm>

namespace {

// Pads (or cuts) to exactly n bytes; new bytes are zero.
void padTo(QByteArray &out, quint32 n)
{
    // A first offset below 8 cuts into the header that build() has just written.
    if (out.size() > qsizetype(n))
        out.truncate(n);
    else
        out.append(QByteArray(qsizetype(n) - out.size(), '\0'));
}

} // namespace

TiffBuilder::TiffBuilder(bool bigEndian)
    : bigEndian(bigEndian)
{}

void TiffBuilder::setFirstOffset(quint32 offset)
{
    firstOffset = offset;
}

int TiffBuilder::addDirectory()
{
    dirs.append(Directory());
    return int(dirs.size()) - 1;
}

QByteArray TiffBuilder::number(quint32 v, int size) const
{
    QByteArray out;
    for (int i = size - 1; i >= 0; --i)
        out.append(char((v >> (8 * i)) & 0xFF));
    if (!bigEndian)
        std::reverse(out.begin(), out.end());
    return out;
}

void TiffBuilder::addNumbers(int dir, quint16 tag, Type type, const QList<quint32> &values)
{
    Entry e;
    e.tag = tag;
    e.type = type;
    // The size of one number, not of one element: a RATIONAL is two 4-byte numbers, so {72, 1,
    // 300, 1} gives count 2 and 16 value bytes.
    const int size = type == Short ? 2 : type == Byte ? 1 : 4;
    e.count = quint32(type == Rational ? values.size() / 2 : values.size());
    for (quint32 v : values)
        e.value += number(v, size);
    dirs[dir].entries.append(e);
}

void TiffBuilder::addBytes(int dir, quint16 tag, Type type, const QByteArray &bytes)
{
    Entry e;
    e.tag = tag;
    e.type = type;
    e.count = quint32(bytes.size());
    e.value = bytes;
    dirs[dir].entries.append(e);
}

void TiffBuilder::addRaw(int dir, quint16 tag, quint16 type, quint32 count, quint32 field)
{
    Entry e;
    e.tag = tag;
    e.type = type;
    e.count = count;
    e.raw = true;
    e.field = field;
    dirs[dir].entries.append(e);
}

void TiffBuilder::addPointer(int dir, quint16 tag, int target)
{
    Entry e;
    e.tag = tag;
    e.type = Long;
    e.count = 1;
    e.pointsTo = target;
    dirs[dir].entries.append(e);
}

void TiffBuilder::addThumbnail(int dir, const QByteArray &jpeg, bool withLength)
{
    thumbnail = jpeg;
    Entry offset;
    offset.tag = 513;
    offset.type = Long;
    offset.count = 1;
    offset.thumbnailOffset = true;
    dirs[dir].entries.append(offset);
    if (withLength)
        addNumbers(dir, 514, Long, {quint32(jpeg.size())});
}

void TiffBuilder::chain(int dir, int next)
{
    dirs[dir].next = next;
}

QByteArray TiffBuilder::build() const
{
    // Directory positions first: each directory is followed by its out-of-line values.
    QList<quint32> at;
    // These sums must match what the second pass writes. A directory at offset 8 with one 19-byte
    // value takes 2 + 12 + 4 + 20 bytes, so the next one starts at 46.
    quint32 pos = firstOffset;
    for (const Directory &d : dirs) {
        at.append(pos);
        pos += 2 + 12 * quint32(d.entries.size()) + 4;
        for (const Entry &e : d.entries) {
            if (!e.raw && e.value.size() > 4)
                pos += quint32(e.value.size() + e.value.size() % 2);
        }
    }
    const quint32 thumbAt = pos;

    QByteArray out = bigEndian ? QByteArray("MM") : QByteArray("II");
    out += number(42, 2);
    out += number(firstOffset, 4);
    for (int i = 0; i < dirs.size(); ++i) {
        const Directory &d = dirs.at(i);
        padTo(out, at.at(i));
        out += number(quint32(d.entries.size()), 2);
        QByteArray data;
        quint32 dataAt = at.at(i) + 2 + 12 * quint32(d.entries.size()) + 4;
        for (const Entry &e : d.entries) {
            out += number(e.tag, 2);
            out += number(e.type, 2);
            out += number(e.count, 4);
            if (e.raw) {
                out += number(e.field, 4);
            } else if (e.pointsTo >= 0) {
                // A target index past the last directory is written as offset 0 instead of
                // failing.
                out += number(e.pointsTo < at.size() ? at.at(e.pointsTo) : 0, 4);
            } else if (e.thumbnailOffset) {
                out += number(thumbAt, 4);
            } else if (e.value.size() <= 4) {
                // Short values sit in the field itself, left-aligned in both byte orders: a
                // big-endian SHORT 6 becomes 00 06 00 00.
                out += e.value + QByteArray(4 - int(e.value.size()), '\0');
            } else {
                // The offset is taken before the value is appended, so it is where this value
                // starts.
                out += number(dataAt + quint32(data.size()), 4);
                data += e.value;
                if (e.value.size() % 2)
                    data += '\0';
            }
        }
        out += number(d.next >= 0 ? at.at(d.next) : 0, 4);
        out += data;
    }
    padTo(out, thumbAt);
    out += thumbnail;
    return out;
}
