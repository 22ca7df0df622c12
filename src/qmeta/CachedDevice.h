#pragma once

#include <QByteArray>
#include <QIODevice>

namespace qmeta {

// A read-only view of another random-access device that serves small reads from a few
// cached blocks. A metadata walk seeks back and forth through a few kilobytes hundreds of
// times; through this it costs one or two real reads instead of one system call per seek.
class CachedDevice : public QIODevice
{
public:
    // inner must be open for reading; it is not taken over.
    CachedDevice(QIODevice *inner, QObject *parent);
    ~CachedDevice() override;

    bool isSequential() const override { return false; }
    qint64 size() const override { return innerSize; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    struct Block
    {
        qint64 start = -1;
        QByteArray bytes;
    };

    const Block *blockAt(qint64 pos);

    QIODevice *inner;
    qint64 innerSize;
    Block blocks[2];
    int lastUsed = 0;
    // The thread's spare blocks this device took over, given back on destruction (when
    // that happens on the same thread).
    void *borrowedFrom = nullptr;
};

} // namespace qmeta
