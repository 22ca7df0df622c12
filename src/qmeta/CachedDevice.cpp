#include "CachedDevice.h"

#include <cstring>

namespace qmeta {

namespace {

// The directories of an EXIF block and a camera's 160 x 120 thumbnail usually lie in the
// first few kilobytes; a larger block would mostly copy bytes nobody looks at.
constexpr qint64 BlockSize = 16 * 1024;

// Block memory kept by each thread for the next reader. A folder scan reads thousands of
// files in a row; allocating and freeing the blocks for each makes the C library hand the
// memory back to the system and fault it in again every time, which costs more than the
// reading itself.
struct SpareBlocks
{
    QByteArray bytes[2];
    bool taken = false;
};
thread_local SpareBlocks spare;

} // namespace

CachedDevice::CachedDevice(QIODevice *inner, QObject *parent)
    : QIODevice(parent)
    , inner(inner)
    , innerSize(inner ? inner->size() : 0)
{
    if (!spare.taken) {
        spare.taken = true;
        borrowedFrom = &spare;
        for (int i = 0; i < 2; ++i)
            blocks[i].bytes.swap(spare.bytes[i]);
    }
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

CachedDevice::~CachedDevice()
{
    if (borrowedFrom == &spare) {
        for (int i = 0; i < 2; ++i)
            spare.bytes[i].swap(blocks[i].bytes);
        spare.taken = false;
    }
}

const CachedDevice::Block *CachedDevice::blockAt(qint64 pos)
{
    const qint64 start = pos - pos % BlockSize;
    for (int i = 0; i < 2; ++i) {
        if (blocks[i].start == start) {
            lastUsed = i;
            return &blocks[i];
        }
    }
    const int victim = 1 - lastUsed;
    Block &b = blocks[victim];
    b.start = -1;
    b.bytes.resize(int(qMin(BlockSize, innerSize - start)));
    if (!inner->seek(start))
        return nullptr;
    const qint64 got = inner->read(b.bytes.data(), b.bytes.size());
    if (got <= 0)
        return nullptr;
    b.bytes.truncate(int(got));
    b.start = start;
    lastUsed = victim;
    return &b;
}

qint64 CachedDevice::readData(char *data, qint64 maxSize)
{
    qint64 pos = this->pos();
    qint64 total = 0;
    while (maxSize > 0 && pos < innerSize) {
        if (maxSize >= BlockSize) {
            // Long forward reads (the searches) bypass the cache.
            if (!inner->seek(pos))
                break;
            const qint64 got = inner->read(data, qMin(maxSize, innerSize - pos));
            if (got <= 0)
                break;
            data += got;
            pos += got;
            total += got;
            maxSize -= got;
            continue;
        }
        const Block *b = blockAt(pos);
        if (!b)
            break;
        const qint64 at = pos - b->start;
        const qint64 n = qMin(maxSize, qint64(b->bytes.size()) - at);
        if (n <= 0)
            break;
        std::memcpy(data, b->bytes.constData() + at, size_t(n));
        data += n;
        pos += n;
        total += n;
        maxSize -= n;
    }
    return total;
}

} // namespace qmeta
