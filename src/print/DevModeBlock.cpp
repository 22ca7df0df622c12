/*
 * Turns print settings into a tagged byte block and back. Encoding collects the fields that are
 * set, then puts a header before them with a magic, a version, the platform name and the field
 * count; each field carries a tag, a type and a payload length. Decoding walks the same layout
 * through a bounds-checked reader into a local copy, handed over only if the whole block parses. A
 * broken layout refuses the block, while a bad value in a known field costs only that setting.
 * Numbers are little-endian on every machine.
 */
#include "DevModeBlock.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

constexpr char Magic[4] = {'T', 'B', 'D', 'M'};
// Decoding demands this exact number, so raising it makes blocks already stored unreadable. A new
// field needs only a new tag, since unknown tags are skipped.
constexpr quint16 Version = 1;
constexpr int MaxFields = 64;
constexpr int MaxOptions = 512;
// Counted in UTF-8 bytes, not characters.
constexpr int MaxOptionLength = 4096;
// Larger than any sheet a printer takes (about 35 m), small enough to stay finite in
// device units at any resolution.
constexpr double MaxPaperPt = 100000.0;

// These numbers are written into the block, so a tag must keep its value for older blocks to
// decode correctly.
enum Tag : quint16 {
    TagPageSizeId = 1,
    TagPageWidth = 2,
    TagPageHeight = 3,
    TagOrientation = 4,
    TagColorMode = 5,
    TagDuplex = 6,
    TagCopies = 7,
    TagCollate = 8,
    TagResolution = 9,
    TagPaperSource = 10,
    TagPageOrder = 11,
    TagCupsOptions = 12,
};

enum Type : quint8 {
    TypeInt = 1,
    TypeDouble = 2,
    TypeStringList = 3,
};

class Writer
{
public:
    void raw(const void *p, int n) { out.append(static_cast<const char *>(p), n); }
    void u8(quint8 v) { out.append(char(v)); }
    void u16(quint16 v)
    {
        v = qToLittleEndian(v);
        raw(&v, 2);
    }
    void u32(quint32 v)
    {
        v = qToLittleEndian(v);
        raw(&v, 4);
    }
    // Writes a 7-byte field header (tag 2, type 1, length 4) and then the payload. Three copies
    // become 07 00, 01, 04 00 00 00, 03 00 00 00. The count kept here ends up in the block's
    // header, so fields must be added through this method.
    void field(quint16 tag, quint8 type, const QByteArray &payload)
    {
        u16(tag);
        u8(type);
        u32(quint32(payload.size()));
        out.append(payload);
        ++count;
    }
    QByteArray out;
    int count = 0;
};

QByteArray intPayload(qint32 v)
{
    v = qToLittleEndian(v);
    return QByteArray(reinterpret_cast<const char *>(&v), 4);
}

QByteArray doublePayload(double d)
{
    quint64 bits;
    // The bytes are swapped on the integer image of the double, which keeps its bit pattern exact.
    std::memcpy(&bits, &d, 8);
    bits = qToLittleEndian(bits);
    return QByteArray(reinterpret_cast<const char *>(&bits), 8);
}

// The number of strings comes first, then each string's byte length and its bytes. An empty list
// is still four zero bytes, so it stays distinct from a list that was never set.
QByteArray listPayload(const QStringList &list)
{
    Writer w;
    w.u32(quint32(list.size()));
    for (const QString &s : list) {
        const QByteArray utf8 = s.toUtf8();
        w.u32(quint32(utf8.size()));
        w.out.append(utf8);
    }
    return w.out;
}

// Reads little-endian values from a byte range; every read checks what is left first, and
// a failed read leaves the reader failed.
class Reader
{
public:
    Reader(const char *p, qsizetype n)
        : p(p)
        , left(n)
    {}
    // On failure the target is left untouched and later reads fail too. The number readers below
    // then return 0, so a caller can make several reads and test ok once afterwards.
    bool take(void *dst, qsizetype n)
    {
        if (!ok || n < 0 || n > left) {
            ok = false;
            return false;
        }
        std::memcpy(dst, p, size_t(n));
        p += n;
        left -= n;
        return true;
    }
    quint8 u8()
    {
        quint8 v = 0;
        take(&v, 1);
        return v;
    }
    quint16 u16()
    {
        quint16 v = 0;
        take(&v, 2);
        return qFromLittleEndian(v);
    }
    quint32 u32()
    {
        quint32 v = 0;
        take(&v, 4);
        return qFromLittleEndian(v);
    }
    const char *p;
    qsizetype left;
    bool ok = true;
};

// A wrong type, size or range gives no value rather than an error, so decoding goes on with the
// next field.
std::optional<int> readInt(quint8 type, const QByteArray &payload, int lo, int hi)
{
    if (type != TypeInt || payload.size() != 4)
        return std::nullopt;
    const qint32 v = qFromLittleEndian<qint32>(payload.constData());
    if (v < lo || v > hi)
        return std::nullopt;
    return v;
}

std::optional<double> readLength(quint8 type, const QByteArray &payload)
{
    if (type != TypeDouble || payload.size() != 8)
        return std::nullopt;
    const quint64 bits = qFromLittleEndian<quint64>(payload.constData());
    double d;
    std::memcpy(&d, &bits, 8);
    // NaN and infinity are refused first, as NaN would pass both comparisons.
    if (!std::isfinite(d) || d <= 0.0 || d > MaxPaperPt)
        return std::nullopt;
    return d;
}

std::optional<QStringList> readList(quint8 type, const QByteArray &payload)
{
    if (type != TypeStringList)
        return std::nullopt;
    Reader r(payload.constData(), payload.size());
    const quint32 n = r.u32();
    // Options come in name and value pairs.
    if (!r.ok || n > quint32(MaxOptions) || n % 2 != 0)
        return std::nullopt;
    QStringList list;
    for (quint32 i = 0; i < n; ++i) {
        const quint32 len = r.u32();
        // The length must fit what is left before the pointer is moved by hand, because this path
        // bypasses take().
        if (!r.ok || len > quint32(MaxOptionLength) || qsizetype(len) > r.left)
            return std::nullopt;
        list.append(QString::fromUtf8(r.p, qsizetype(len)));
        r.p += len;
        r.left -= len;
    }
    if (r.left != 0)
        return std::nullopt;
    return list;
}

} // namespace

// The bytes are kept unchecked; decode() is where they are validated.
DevModeBlock::DevModeBlock(const QByteArray &bytes)
    : data(bytes)
{}

bool DevModeBlock::isEmpty() const
{
    return data.isEmpty();
}

int DevModeBlock::size() const
{
    return int(data.size());
}

const QByteArray &DevModeBlock::bytes() const
{
    return data;
}

QByteArray DevModeBlock::platformTag()
{
#if defined(Q_OS_WIN)
    return QByteArrayLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QByteArrayLiteral("macos");
#else
    return QByteArrayLiteral("unix-cups");
#endif
}

DevModeBlock DevModeBlock::encode(const Settings &s)
{
    Writer fields;
    // An unset value writes no field at all, so it comes back unset instead of as a default.
    const auto putInt = [&fields](quint16 tag, const std::optional<int> &v) {
        if (v)
            fields.field(tag, TypeInt, intPayload(*v));
    };
    putInt(TagPageSizeId, s.pageSizeId);
    if (s.pageWidthPt)
        fields.field(TagPageWidth, TypeDouble, doublePayload(*s.pageWidthPt));
    if (s.pageHeightPt)
        fields.field(TagPageHeight, TypeDouble, doublePayload(*s.pageHeightPt));
    putInt(TagOrientation, s.orientation);
    putInt(TagColorMode, s.colorMode);
    putInt(TagDuplex, s.duplex);
    putInt(TagCopies, s.copies);
    if (s.collate)
        putInt(TagCollate, *s.collate ? 1 : 0);
    putInt(TagResolution, s.resolution);
    putInt(TagPaperSource, s.paperSource);
    putInt(TagPageOrder, s.pageOrder);
    if (s.cupsOptions)
        fields.field(TagCupsOptions, TypeStringList, listPayload(*s.cupsOptions));

    // The header is built after the fields because it holds their count.
    Writer head;
    head.raw(Magic, 4);
    head.u16(Version);
    const QByteArray platform = platformTag();
    head.u8(quint8(platform.size()));
    head.out.append(platform);
    head.u16(quint16(fields.count));
    return DevModeBlock(head.out + fields.out);
}

bool DevModeBlock::decode(Settings &out) const
{
    // Cleared up front, so a failed decode leaves default settings and not the caller's earlier
    // ones.
    out = Settings();
    Reader r(data.constData(), data.size());
    char magic[4] = {};
    if (!r.take(magic, 4) || std::memcmp(magic, Magic, 4) != 0)
        return false;
    if (r.u16() != Version || !r.ok)
        return false;
    const quint8 platformLength = r.u8();
    QByteArray platform(platformLength, Qt::Uninitialized);
    // A block made on another platform is refused even when it is otherwise well formed.
    if (!r.take(platform.data(), platformLength) || platform != platformTag())
        return false;
    const quint16 count = r.u16();
    if (!r.ok || count > MaxFields)
        return false;

    Settings s;
    for (int i = 0; i < count; ++i) {
        const quint16 tag = r.u16();
        const quint8 type = r.u8();
        const quint32 length = r.u32();
        // Checked before the payload is copied, since the length comes from the block itself.
        if (!r.ok || qsizetype(length) > r.left)
            return false;
        const QByteArray payload(r.p, qsizetype(length));
        r.p += length;
        r.left -= length;
        // The position has already moved past the payload, so a rejected or unknown field cannot
        // throw off the ones after it.
        switch (tag) {
        case TagPageSizeId:
            s.pageSizeId = readInt(type, payload, 0, QPageSize::LastPageSize);
            break;
        case TagPageWidth:
            s.pageWidthPt = readLength(type, payload);
            break;
        case TagPageHeight:
            s.pageHeightPt = readLength(type, payload);
            break;
        case TagOrientation:
            s.orientation = readInt(type, payload, QPageLayout::Portrait, QPageLayout::Landscape);
            break;
        case TagColorMode:
            s.colorMode = readInt(type, payload, QPrinter::GrayScale, QPrinter::Color);
            break;
        case TagDuplex:
            s.duplex = readInt(type, payload, QPrinter::DuplexNone, QPrinter::DuplexShortSide);
            break;
        case TagCopies:
            s.copies = readInt(type, payload, 1, 999);
            break;
        case TagCollate:
            // Tested first because the int has to become a bool; a value such as 2 sets nothing.
            if (const auto v = readInt(type, payload, 0, 1))
                s.collate = *v != 0;
            break;
        case TagResolution:
            s.resolution = readInt(type, payload, 36, 9600);
            break;
        case TagPaperSource:
            s.paperSource = readInt(type, payload, 0, QPrinter::LastPaperSource);
            break;
        case TagPageOrder:
            s.pageOrder = readInt(type, payload, QPrinter::FirstPageFirst, QPrinter::LastPageFirst);
            break;
        case TagCupsOptions:
            s.cupsOptions = readList(type, payload);
            break;
        default:
            // A field of a later writer of the same version: skipped.
            break;
        }
    }
    // The field count and lengths must use up the block exactly; trailing bytes mean it is
    // refused.
    if (r.left != 0)
        return false;
    out = s;
    return true;
}
