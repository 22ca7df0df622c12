#include "Jpeg.h"

#include "ByteScanner.h"
#include "CachedDevice.h"
#include "Exif.h"
#include "Iptc.h"
#include "MarkerSearch.h"
#include "TiffHeader.h"
#include "Xmp.h"

#include <QBuffer>
#include <QFile>

namespace qmeta {

namespace {

const char XmpSignature[] = "http://ns.adobe.com/xap/1.0/";

// The length field, "Exif\0\0" and the TIFF header.
constexpr int MinExifLength = 2 + 6 + 8;
// How far from its marker an EXIF segment with an implausible length is read: about as far
// as any segment can reach.
constexpr qint64 MaxSegmentSpan = 64 * 1024;

// The text of an identifier field: its bytes up to the first zero byte.
QByteArray untilZero(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

// Where an APP1 segment found by findApp1 starts (its FF) and what its length field says.
struct Segment
{
    qint64 start = -1;
    int length = 0;
};

// Finds the APP1 segment whose identifier (idLength bytes after the segment length) reads
// id; leaves the scanner after the identifier.
bool findApp1(ByteScanner &in, int idLength, const QByteArray &id, Segment *found = nullptr)
{
    MarkerSearch search(in);
    while (search.find(0xE1)) {
        const QByteArray length = in.read(2);
        if (untilZero(in.read(idLength)) != id)
            continue;
        if (found) {
            found->start = search.markerPos();
            found->length = int(TiffHeader::toUnsigned(length));
        }
        return true;
    }
    return false;
}

// The end of the EXIF block: every offset in it counts from inside the segment, and nothing
// it describes may lie outside. A length too short to hold the identifier and a TIFF header
// cannot be right; then the block gets the most any APP1 segment can hold.
qint64 exifBlockEnd(const Segment &segment, qint64 fileSize)
{
    const qint64 end = segment.length >= MinExifLength ? segment.start + 2 + segment.length
                                                       : segment.start + MaxSegmentSpan;
    return qMin(end, fileSize);
}

} // namespace

Jpeg::Jpeg(const QString &path, QObject *parent)
    : File(parent)
{
    auto *file = new QFile(path, this);
    if (file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        attach(file);
    if (isValid())
        readExif();
}

Jpeg::Jpeg(const QByteArray &bytes, QObject *parent)
    : File(parent)
{
    auto *buffer = new QBuffer(this);
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    attach(buffer);
    if (isValid())
        readExif();
}

void Jpeg::attach(QIODevice *source)
{
    device = new CachedDevice(source, this);
}

QByteArray Jpeg::thumbnail() const
{
    return exif ? exif->thumbnail() : QByteArray();
}

int Jpeg::orientation() const
{
    return exif ? exif->orientation() : 1;
}

bool Jpeg::isValid()
{
    if (!device || !device->seek(0))
        return false;
    return device->read(2) == QByteArray("\xFF\xD8", 2);
}

void Jpeg::readExif()
{
    if (!device || !device->seek(2))
        return;
    ByteScanner in(device);
    Segment segment;
    if (!findApp1(in, 6, QByteArrayLiteral("Exif"), &segment))
        return;

    readExifBlock(in.pos(), exifBlockEnd(segment, device->size()));
}

void Jpeg::readIptc()
{
    if (!device || !device->seek(2))
        return;
    ByteScanner in(device);
    if (!MarkerSearch(in).find(0xED))
        return;
    in.read(2);
    if (untilZero(in.read(14)) != "Photoshop 3.0")
        return;

    // Image resource blocks: "8BIM", id, a padded Pascal name, a size and padded data.
    for (;;) {
        if (in.read(4) != "8BIM")
            return;
        const quint32 id = TiffHeader::toUnsigned(in.read(2));
        const int nameLength = in.next();
        if (nameLength < 0)
            return;
        // Length byte and name together take an even number of bytes.
        in.read(nameLength % 2 == 0 ? nameLength + 1 : nameLength);
        const QByteArray sizeBytes = in.read(4);
        if (sizeBytes.size() < 4)
            return;
        if (id == 1028)
            break;
        const qint64 size = TiffHeader::toUnsigned(sizeBytes);
        const qint64 skip = size + size % 2;
        if (in.pos() + skip >= device->size())
            return;
        in.seek(in.pos() + skip);
    }

    auto *found = new Iptc(this);
    if (found->read(device, in.pos()))
        iptc = found;
    else
        delete found;
}

void Jpeg::readXmp()
{
    if (!device || !device->seek(2))
        return;
    ByteScanner in(device);
    if (!findApp1(in, 29, QByteArray(XmpSignature)))
        return;
    auto *found = new Xmp(this);
    if (found->read(device, in.pos()))
        xmp = found;
    else
        delete found;
}

} // namespace qmeta
