/*
 * Wraps raw metadata in JPEG marker segments and joins them into a minimal file. The segment
 * makers share one helper for marker and length, and file() and insertAfterSoi() copy the finished
 * segments unchanged. Lengths and ids are big-endian here, whatever the byte order of the TIFF
 * data inside.
 */
#include "JpegBuilder.h"

namespace {

QByteArray bigEndian16(int v)
{
    return QByteArray(1, char((v >> 8) & 0xFF)) + char(v & 0xFF);
}

QByteArray bigEndian32(quint32 v)
{
    return bigEndian16(int(v >> 16)) + bigEndian16(int(v & 0xFFFF));
}

QByteArray segment(char marker, const QByteArray &body)
{
    // The length counts its own two bytes but not the marker: a 4-byte body gives 6. The field has
    // 16 bits, so a body may hold at most 65533 bytes.
    return QByteArray("\xFF", 1) + marker + bigEndian16(int(body.size()) + 2) + body;
}

} // namespace

QByteArray JpegBuilder::exifSegment(const QByteArray &tiff)
{
    return segment('\xE1', QByteArray("Exif\0\0", 6) + tiff);
}

QByteArray JpegBuilder::xmpSegment(const QByteArray &packet)
{
    return segment('\xE1', QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + packet);
}

QByteArray JpegBuilder::wrappedXmp(const QByteArray &body, bool withTrailer)
{
    QByteArray packet = "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n";
    packet += body;
    if (withTrailer)
        packet += "\n<?xpacket end=\"w\"?>";
    return packet;
}

QByteArray JpegBuilder::photoshopSegment(const QList<Resource> &resources)
{
    QByteArray body("Photoshop 3.0\0", 14);
    for (const Resource &r : resources) {
        body += "8BIM";
        body += bigEndian16(r.id);
        body += char(r.name.size());
        body += r.name;
        // The length byte and the name together take an even number of bytes: an empty name
        // becomes two zero bytes.
        if ((r.name.size() + 1) % 2)
            body += '\0';
        body += bigEndian32(quint32(r.data.size()));
        body += r.data;
        // The padding byte is not part of the size written above: 3 data bytes are stored as 4
        // with size 3.
        if (r.data.size() % 2)
            body += '\0';
    }
    return segment('\xED', body);
}

QByteArray JpegBuilder::iptcDataset(int number, const QByteArray &value)
{
    return QByteArray("\x1C\x02", 2) + char(number) + bigEndian16(int(value.size())) + value;
}

QByteArray JpegBuilder::file(const QList<QByteArray> &segments)
{
    QByteArray out("\xFF\xD8", 2);
    for (const QByteArray &s : segments)
        out += s;
    return out + QByteArray("\xFF\xD9", 2);
}

QByteArray JpegBuilder::insertAfterSoi(const QByteArray &jpeg, const QList<QByteArray> &segments)
{
    QByteArray out = jpeg.left(2);
    for (const QByteArray &s : segments)
        out += s;
    return out + jpeg.mid(2);
}
