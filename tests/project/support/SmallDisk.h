#pragma once

#include <QString>

// A folder on a tiny memory file system, to run out of room or be read-only for real.
// Mounting needs root (or the capability to mount); without it, `mounted()` is false and
// the caller falls back to a file-size limit or skips.
class SmallDisk
{
public:
    SmallDisk(const QString &folder, qint64 bytes);
    ~SmallDisk();

    bool mounted() const { return isMounted; }
    QString path() const { return folder; }
    QString why() const { return reason; }
    // Fills the file system up to `leave` free bytes.
    bool fill(qint64 leave);
    bool makeReadOnly();

private:
    QString folder;
    QString reason;
    bool isMounted = false;
};

// Lowers this process's file-size limit (and that of the programs it starts) for the
// lifetime of the object; a write past it fails as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();

private:
    unsigned long long previous = 0;
    bool lowered = false;
};
