#pragma once

#include <QByteArray>
#include <QtGlobal>

class QIODevice;

namespace qmeta {

// Reads a device forward in large chunks for the byte-by-byte searches of the readers:
// looking for a marker through a photo of several megabytes one getChar() at a time
// would cost more than decoding it.
class ByteScanner
{
public:
    // Starts at the device's current position.
    explicit ByteScanner(QIODevice *device);

    // The next byte (0..255), or -1 at the end of the device.
    int next()
    {
        if (at < length)
            return uchar(chunk[at++]);
        return refill() ? uchar(chunk[at++]) : -1;
    }

    // Skips to the next byte equal to c without consuming it; false at the end.
    bool skipTo(char c);
    // The next n bytes, fewer at the end of the device.
    QByteArray read(int n);
    // The next n bytes without consuming them.
    QByteArray peek(int n);
    // Position in the device of the byte next() would return.
    qint64 pos() const { return chunkPos + at; }
    // Continues reading at pos (a jump over data that need not be looked at).
    void seek(qint64 pos);

private:
    bool refill();

    static constexpr int ChunkSize = 8 * 1024;

    QIODevice *device;
    qint64 chunkPos;
    int length = 0;
    int at = 0;
    // On the stack with the scanner: no allocation per search.
    char chunk[ChunkSize];
};

} // namespace qmeta
