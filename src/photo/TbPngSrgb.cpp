/*
 * Edits encoded PNG bytes by walking their chunks, so the picture data is neither inflated nor
 * changed. One method builds the sRGB chunk with its checksum, another splices it in behind IHDR
 * while dropping older colour chunks, and a third looks for it ahead of IDAT. They share no
 * changing state, and the caller's bytes are replaced only once the whole walk has succeeded.
 */
#include "TbPngSrgb.h"

#include <QtEndian>

#include <zlib.h>

namespace {

const QByteArray Signature("\x89PNG\r\n\x1A\n", 8);
// Length, type and CRC at 4 bytes each; a chunk's length field counts its data alone.
constexpr int ChunkOverhead = 12;

quint32 lengthAt(const QByteArray &png, qsizetype at)
{
    return qFromBigEndian<quint32>(png.constData() + at);
}

bool isColourChunk(const QByteArray &type)
{
    return type == "sRGB" || type == "iCCP" || type == "gAMA" || type == "cHRM";
}

} // namespace

QByteArray TbPngSrgb::chunk()
{
    QByteArray c(4, '\0');
    qToBigEndian<quint32>(1, c.data());
    c += "sRGB";
    c += '\0';
    // The CRC covers type and data but not the length field, hence the 4 bytes skipped.
    const quint32 crc =
        quint32(crc32(0, reinterpret_cast<const Bytef *>(c.constData() + 4), uInt(c.size() - 4)));
    QByteArray tail(4, '\0');
    qToBigEndian<quint32>(crc, tail.data());
    return c + tail;
}

bool TbPngSrgb::mark(QByteArray &png)
{
    if (!png.startsWith(Signature) || png.size() < 8 + ChunkOverhead + 13 ||
        png.mid(12, 4) != "IHDR")
        return false;
    // A 13-byte IHDR puts this at 8 + 12 + 13 = 33.
    const qsizetype afterHeader = 8 + ChunkOverhead + qsizetype(lengthAt(png, 8));
    if (afterHeader > png.size())
        return false;
    QByteArray out = png.left(afterHeader) + chunk();
    // The rest, less the colour chunks it may already have (they all come before IDAT).
    for (qsizetype at = afterHeader; at < png.size();) {
        if (at + ChunkOverhead > png.size())
            return false;
        const qsizetype length = qsizetype(lengthAt(png, at));
        const QByteArray type = png.mid(at + 4, 4);
        const qsizetype next = at + ChunkOverhead + length;
        if (length < 0 || next > png.size())
            return false;
        // From the first IDAT on nothing is parsed; the remainder is copied as it stands.
        if (type == "IDAT") {
            out += png.mid(at);
            break;
        }
        if (!isColourChunk(type))
            out += png.mid(at, next - at);
        at = next;
    }
    png = out;
    return true;
}

bool TbPngSrgb::isMarked(const QByteArray &png)
{
    if (!png.startsWith(Signature))
        return false;
    for (qsizetype at = 8; at + ChunkOverhead <= png.size();) {
        const QByteArray type = png.mid(at + 4, 4);
        if (type == "sRGB")
            return true;
        if (type == "IDAT")
            return false;
        at += ChunkOverhead + qsizetype(lengthAt(png, at));
    }
    return false;
}
