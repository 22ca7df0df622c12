#pragma once

#include <QByteArray>
#include <QList>

// Assembles the TIFF structure of an EXIF block for tests: directories of entries in
// either byte order, pointers between directories, chains and an embedded thumbnail,
// including the malformed shapes (loops, wild offsets) a reader must survive.
class TiffBuilder
{
public:
    enum Type { Byte = 1, Ascii = 2, Short = 3, Long = 4, Rational = 5, Undefined = 7 };

    explicit TiffBuilder(bool bigEndian);

    // Where IFD0 starts, counted from the TIFF header (8 right after it).
    void setFirstOffset(quint32 offset);
    int addDirectory();
    void addNumbers(int dir, quint16 tag, Type type, const QList<quint32> &values);
    void addBytes(int dir, quint16 tag, Type type, const QByteArray &bytes);
    // An entry written as it stands: its count and the 4 bytes of its value field.
    void addRaw(int dir, quint16 tag, quint16 type, quint32 count, quint32 field);
    // A LONG entry whose value is the offset of another directory.
    void addPointer(int dir, quint16 tag, int target);
    // Tags 513 and 514 (514 left out on request) with the bytes stored after the last
    // directory.
    void addThumbnail(int dir, const QByteArray &jpeg, bool withLength = true);
    void chain(int dir, int next);
    // The TIFF header and everything after it.
    QByteArray build() const;

private:
    struct Entry
    {
        quint16 tag = 0;
        quint16 type = 0;
        quint32 count = 0;
        QByteArray value; // in file byte order
        int pointsTo = -1;
        bool thumbnailOffset = false;
        bool raw = false;
        quint32 field = 0;
    };
    struct Directory
    {
        QList<Entry> entries;
        int next = -1;
    };

    QByteArray number(quint32 v, int size) const;

    bool bigEndian;
    quint32 firstOffset = 8;
    QList<Directory> dirs;
    QByteArray thumbnail;
};
