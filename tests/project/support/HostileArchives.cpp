/*
 * Assembles tar, zstd and gzip streams directly in byte arrays, without an archive library that
 * might refuse false values. An archive is built entry by entry, each a header followed by its
 * data padded to whole blocks, and the result can then be passed to either of the compressing
 * functions. Values are written as given and not validated.
 */
#include "HostileArchives.h"

#include <QtEndian>

#include <cstring>

namespace HostileArchives {

namespace {

constexpr int Block = 512;
constexpr int Record = 10240;
constexpr qint64 ZstdBlock = 128 * 1024;

// Longer values are cut at the field's width; shorter ones leave the rest of the field as it was,
// and no terminator is added.
void put(QByteArray &h, int offset, int width, const QByteArray &value)
{
    std::memcpy(h.data() + offset, value.constData(),
                size_t(std::min<qsizetype>(width, value.size())));
}

// Fills all but the last byte with digits, so the header's zero byte ends the field: 0644 in 8
// bytes is "0000644".
void putOctal(QByteArray &h, int offset, int width, qint64 value)
{
    put(h, offset, width, QByteArray::number(value, 8).rightJustified(width - 1, '0'));
}

void appendLe(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

quint32 crc32(const QByteArray &data)
{
    static quint32 table[256];
    static bool ready = false;
    if (!ready) {
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        ready = true;
    }
    quint32 c = 0xffffffffu;
    for (const char byte : data)
        c = table[(c ^ quint8(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

} // namespace

QByteArray header(const Entry &entry)
{
    QByteArray h(Block, '\0');
    put(h, 0, 100, entry.name);
    putOctal(h, 100, 8, entry.type == '5' ? 0755 : 0644);
    putOctal(h, 108, 8, 0);
    putOctal(h, 116, 8, 0);
    // Only the header carries the declared size; tar() still writes and pads the real data.
    putOctal(h, 124, 12, entry.declaredSize >= 0 ? entry.declaredSize : entry.data.size());
    putOctal(h, 136, 12, 1700000000);
    h[156] = entry.type;
    put(h, 157, 100, entry.link);
    put(h, 257, 6, QByteArray("ustar\0", 6));
    put(h, 263, 2, "00");
    // The checksum counts its own field as spaces, so this has to follow every other field.
    std::memset(h.data() + 148, ' ', 8);
    int sum = 0;
    for (const char c : h)
        sum += quint8(c);
    put(h, 148, 8, QByteArray::number(sum, 8).rightJustified(6, '0') + QByteArray("\0 ", 2));
    return h;
}

QByteArray tar(const QList<Entry> &entries)
{
    QByteArray out;
    for (const Entry &e : entries) {
        out += header(e);
        out += e.data;
        // The outer remainder avoids an extra block: 1 byte gets 511 zeros, 512 bytes get none.
        out += QByteArray((Block - e.data.size() % Block) % Block, '\0');
    }
    out += QByteArray(2 * Block, '\0');
    out += QByteArray((Record - out.size() % Record) % Record, '\0');
    return out;
}

QByteArray zstdWithZeros(const QByteArray &prefix, qint64 zeros)
{
    QByteArray out;
    appendLe(out, 0xFD2FB528u, 4);
    out.append('\0');   // no content size, no checksum, no dictionary
    out.append('\x38'); // a 128 KiB window
    const auto blockHeader = [&](bool last, int type, qint64 size) {
        // A full run block that is not the last gives 0x100002, stored as 02 00 10.
        appendLe(out, quint32(last) | quint32(type) << 1 | quint32(size) << 3, 3);
    };
    for (qsizetype at = 0; at < prefix.size(); at += ZstdBlock) {
        const QByteArray part = prefix.mid(at, ZstdBlock);
        blockHeader(zeros == 0 && at + ZstdBlock >= prefix.size(), 0, part.size());
        out += part;
    }
    for (qint64 left = zeros; left > 0; left -= ZstdBlock) {
        const qint64 size = std::min(left, ZstdBlock);
        // In a run-length block the size is the expanded length; a single byte is stored.
        blockHeader(left == size, 1, size);
        out.append('\0');
    }
    return out;
}

QByteArray gzip(const QByteArray &data)
{
    // qCompress gives a 4-byte length, the 2-byte zlib header, the deflate stream and a
    // 4-byte Adler-32; gzip wants its own header and trailer around the same stream.
    const QByteArray z = qCompress(data, 6);
    QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
    out += z.mid(6, z.size() - 10);
    appendLe(out, crc32(data), 4);
    appendLe(out, quint32(data.size()), 4);
    return out;
}

} // namespace HostileArchives
