#include "ByteScanner.h"

#include <QIODevice>

#include <cstring>

namespace qmeta {

namespace {
constexpr int ChunkSize = 64 * 1024;
} // namespace

ByteScanner::ByteScanner(QIODevice *device)
    : device(device)
    , chunkPos(device ? device->pos() : 0)
{}

bool ByteScanner::refill()
{
    chunkPos += chunk.size();
    at = 0;
    const qint64 left = device ? device->size() - chunkPos : 0;
    if (left <= 0 || !device->seek(chunkPos)) {
        chunk.clear();
        return false;
    }
    chunk.resize(int(qMin<qint64>(left, ChunkSize)));
    const qint64 got = device->read(chunk.data(), chunk.size());
    chunk.resize(int(qMax<qint64>(got, 0)));
    return !chunk.isEmpty();
}

bool ByteScanner::skipTo(char c)
{
    for (;;) {
        if (at < chunk.size()) {
            const void *hit = std::memchr(chunk.constData() + at, c, size_t(chunk.size() - at));
            if (hit) {
                at = int(static_cast<const char *>(hit) - chunk.constData());
                return true;
            }
            at = chunk.size();
        }
        if (!refill())
            return false;
    }
}

QByteArray ByteScanner::read(int n)
{
    QByteArray out;
    while (n > 0) {
        if (at >= chunk.size() && !refill())
            break;
        const int take = qMin(n, int(chunk.size()) - at);
        out.append(chunk.constData() + at, take);
        at += take;
        n -= take;
    }
    return out;
}

void ByteScanner::seek(qint64 pos)
{
    chunk.clear();
    chunkPos = pos;
    at = 0;
}

} // namespace qmeta
