/*
 * Walks a picture's container by its own length fields until it reaches the colour profile, and
 * stops where the picture data begins or the structure breaks. of() rewinds the device and picks
 * the reader for the given kind; the JPEG, PNG and WebP readers then check the signature
 * themselves, so a wrong kind gives an empty array. The readers work from the device's current
 * position and leave it wherever they stopped.
 */
#include "TbEmbeddedProfile.h"

#include "TiffHeader.h"

#include <QFile>
#include <QMap>

#include <zlib.h>

namespace {

constexpr quint32 IccProfileTag = 34675;
// A TIFF's first directory seldom holds more than a few dozen entries.
constexpr int MaxTiffEntries = 4096;

// The caller makes sure the n bytes are there; n may be at most 4, or the first bytes are shifted
// out. Bytes 01 0A with n = 2 give 266. The quint8 cast keeps bytes above 7F from being
// sign-extended where char is signed.
quint32 bigEndian(const QByteArray &b, qsizetype at, int n)
{
    quint32 v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

// The same from the last byte down, so 0A 01 00 00 with n = 4 also gives 266.
quint32 littleEndian(const QByteArray &b, qsizetype at, int n)
{
    quint32 v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

// Inflates a zlib stream, giving up past the cap.
QByteArray inflated(const QByteArray &compressed, qint64 cap)
{
    z_stream z = {};
    if (inflateInit(&z) != Z_OK)
        return {};
    QByteArray out;
    char buffer[16384];
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    z.avail_in = uInt(compressed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef *>(buffer);
        z.avail_out = sizeof(buffer);
        status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        out.append(buffer, qsizetype(sizeof(buffer) - z.avail_out));
        // The inflated size is not known beforehand, so it is tested every round, and `out` passes
        // the cap by one buffer at most. The status is overwritten because this round may also
        // have ended the stream, and the result would then be returned.
        if (out.size() > cap) {
            status = Z_MEM_ERROR;
            break;
        }
        // Input used up with room left in the buffer means the stream is cut short. A full buffer
        // may hide more output, so that case goes round again.
        if (status == Z_OK && z.avail_in == 0 && z.avail_out != 0)
            break;
    }
    inflateEnd(&z);
    // Only a stream that reached its end counts; half a profile is dropped.
    return status == Z_STREAM_END ? out : QByteArray();
}

} // namespace

QByteArray TbEmbeddedProfile::ofFile(const QString &path, TbPhotoKinds::Kind kind)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return of(&file, kind);
}

QByteArray TbEmbeddedProfile::of(QIODevice *file, TbPhotoKinds::Kind kind)
{
    if (!file || !file->seek(0))
        return {};
    switch (kind) {
    case TbPhotoKinds::Jpeg:
        return fromJpeg(file);
    case TbPhotoKinds::Png:
        return fromPng(file);
    case TbPhotoKinds::WebP:
        return fromWebP(file);
    case TbPhotoKinds::Tiff:
        return fromTiff(file);
    default:
        return {};
    }
}

QByteArray TbEmbeddedProfile::fromJpeg(QIODevice *file)
{
    // Segments are walked by their lengths up to the start of scan; the profile's pieces
    // come in APP2 segments numbered 1..n of n, in any order.
    static const QByteArray Id("ICC_PROFILE\0", 12);
    if (file->read(2) != QByteArray("\xFF\xD8", 2))
        return {};
    QMap<int, QByteArray> pieces;
    int count = 0;
    qint64 total = 0;
    for (;;) {
        const QByteArray marker = file->read(4);
        if (marker.size() < 4 || quint8(marker[0]) != 0xFF)
            break;
        const int type = quint8(marker[1]);
        // Going back three of the four bytes read makes the next round start at this second FF: FF
        // FF E2 0C is read again from FF E2.
        if (type == 0xFF) {
            // Fill bytes before a marker.
            file->seek(file->pos() - 3);
            continue;
        }
        if (type == 0xDA || type == 0xD9)
            break;
        const int length = int(bigEndian(marker, 2, 2));
        if (length < 2)
            break;
        // The length counts its own two bytes, which are read already, so a length of 16 leaves
        // 14: the identifier, the number and the count, with no profile data. The end is worked
        // out here because the reads below move the position.
        const qint64 next = file->pos() + length - 2;
        if (type == 0xE2 && length >= 2 + 14) {
            const QByteArray head = file->read(14);
            if (head.left(12) == Id) {
                const int seq = quint8(head[12]);
                const int of = quint8(head[13]);
                if (seq == 0 || of == 0 || seq > of || (count && of != count) ||
                    pieces.contains(seq))
                    return {};
                count = of;
                pieces.insert(seq, file->read(length - 2 - 14));
                total += pieces.value(seq).size();
                if (total > MaxProfileBytes)
                    return {};
            }
        }
        if (next > file->size() || !file->seek(next))
            break;
    }
    // The numbers are unique and lie within 1 to count, so having count of them means none is
    // missing. QMap goes through its keys in ascending order, which joins the pieces by number
    // whatever their order in the file.
    if (count == 0 || pieces.size() != count)
        return {};
    QByteArray profile;
    for (const QByteArray &p : pieces)
        profile += p;
    return profile;
}

QByteArray TbEmbeddedProfile::fromPng(QIODevice *file)
{
    if (file->read(8) != QByteArray("\x89PNG\r\n\x1A\n", 8))
        return {};
    for (;;) {
        const QByteArray head = file->read(8);
        if (head.size() < 8)
            return {};
        const quint32 length = bigEndian(head, 0, 4);
        const QByteArray type = head.mid(4, 4);
        // A PNG's profile has to come before its picture data, so the first IDAT settles that
        // there is none.
        if (type == "IDAT" || type == "IEND")
            return {};
        if (qint64(length) > file->size() - file->pos())
            return {};
        if (type == "iCCP") {
            if (length > MaxProfileBytes)
                return {};
            const QByteArray data = file->read(length);
            // A name of 1 to 79 bytes, its terminating zero, the method (0: zlib).
            const qsizetype zero = data.indexOf('\0');
            // A missing zero gives -1 and fails the first test, as an empty name does. With the
            // name "icc" the zero is at 3, the method at 4 and the compressed stream starts at 5.
            if (zero < 1 || zero > 79 || zero + 2 > data.size() || data.at(zero + 1) != 0)
                return {};
            return inflated(data.mid(zero + 2), MaxProfileBytes);
        }
        // The chunk's length leaves out the four checksum bytes that follow its data.
        if (!file->seek(file->pos() + qint64(length) + 4))
            return {};
    }
}

QByteArray TbEmbeddedProfile::fromWebP(QIODevice *file)
{
    const QByteArray riff = file->read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WEBP")
        return {};
    // Only the extended format (VP8X first) carries a profile, in a chunk before the
    // picture's.
    for (;;) {
        const QByteArray head = file->read(8);
        if (head.size() < 8)
            return {};
        const quint32 length = littleEndian(head, 4, 4);
        const QByteArray type = head.left(4);
        if (qint64(length) > file->size() - file->pos())
            return {};
        if (type == "ICCP")
            return length <= MaxProfileBytes ? file->read(length) : QByteArray();
        if (type == "VP8 " || type == "VP8L" || type == "ANIM")
            return {};
        // Chunks are padded to an even length and the padding is not counted: a length of 5 moves
        // on by 6.
        if (!file->seek(file->pos() + qint64(length) + (length & 1)))
            return {};
    }
}

QByteArray TbEmbeddedProfile::fromTiff(QIODevice *file)
{
    // The first directory describes the first page, the one shown.
    qmeta::TiffHeader tiff;
    if (!tiff.read(file, 0))
        return {};
    for (int n = 0; tiff.hasMore() && n < MaxTiffEntries; ++n) {
        // The directory opens with a two-byte count, then come entries of 12 bytes each, so entry
        // 3 lies 38 bytes past ifdPos.
        const qint64 entry = tiff.ifdPos + 2 + 12 * qint64(tiff.entryIndex);
        ++tiff.entryIndex;
        if (tiff.tagAt(entry) != IccProfileTag)
            continue;
        const int type = tiff.typeAt(entry);
        // UNDEFINED (7) or BYTE (1) elements, as written; any other type is not a profile.
        if (type != 7 && type != 1)
            return {};
        if (tiff.declaredSize(entry) > MaxProfileBytes)
            return {};
        return tiff.valueBytes(entry);
    }
    return {};
}
