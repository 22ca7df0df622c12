/*
 * The unread bytes are those from at up to length in chunk, whose first byte lies at chunkPos in
 * the device. Reads and searches use them up and call refill() when none are left, so only
 * refill() touches the device.
 */
#include "ByteScanner.h"

#include <QIODevice>

#include <cstring>

namespace qmeta {

ByteScanner::ByteScanner(QIODevice *device)
    : device(device)
    , chunkPos(device ? device->pos() : 0)
{}

bool ByteScanner::refill()
{
    // Moves past the used-up chunk: one of 8192 bytes at 0 puts the next at 8192. Must come before
    // length is cleared.
    chunkPos += length;
    at = 0;
    length = 0;
    const qint64 left = device ? device->size() - chunkPos : 0;
    if (left <= 0 || !device->seek(chunkPos))
        return false;
    const qint64 got = device->read(chunk, qMin<qint64>(left, ChunkSize));
    length = int(qMax<qint64>(got, 0));
    return length > 0;
}

bool ByteScanner::skipTo(char c)
{
    for (;;) {
        if (at < length) {
            const void *hit = std::memchr(chunk + at, c, size_t(length - at));
            if (hit) {
                at = int(static_cast<const char *>(hit) - chunk);
                return true;
            }
            at = length;
        }
        if (!refill())
            return false;
    }
}

QByteArray ByteScanner::read(int n)
{
    QByteArray out;
    while (n > 0) {
        if (at >= length && !refill())
            break;
        const int take = qMin(n, length - at);
        out.append(chunk + at, take);
        at += take;
        n -= take;
    }
    return out;
}

QByteArray ByteScanner::peek(int n)
{
    if (n <= length - at)
        return QByteArray(chunk + at, n);
    const qint64 here = pos();
    QByteArray out = read(n);
    // read() may have replaced the chunk, so going back drops it and the next access reads the
    // device again.
    seek(here);
    return out;
}

void ByteScanner::seek(qint64 pos)
{
    chunkPos = pos;
    length = 0;
    at = 0;
}

} // namespace qmeta
