#include "Xmp.h"

#include "ByteScanner.h"

#include <QByteArray>
#include <QIODevice>

namespace qmeta {

namespace {

const char WrapperStart[] = "<?xpacket begin=\"";
const char ByteOrderMark[] = "\xEF\xBB\xBF";
const char PacketId[] = "\" id=\"W5M0MpCehiHzreSzNTczkc9d\"";
const char Trailer[] = "<?xpacket end=\"w\"?>";

// Reads on until the bytes of text have been read in a row; false at the end.
bool readPast(ByteScanner &in, const QByteArray &text)
{
    // No proper suffix of the texts searched here is also a prefix of them, so a mismatch
    // only has to look at the current byte again.
    int matched = 0;
    for (;;) {
        const int c = in.next();
        if (c < 0)
            return false;
        if (c == uchar(text.at(matched)))
            ++matched;
        else
            matched = c == uchar(text.at(0)) ? 1 : 0;
        if (matched == text.size())
            return true;
    }
}

} // namespace

Xmp::Xmp(QObject *parent)
    : Standard(parent)
{}

bool Xmp::read(QIODevice *dev, qint64 pos)
{
    device = dev;
    offset = pos;
    if (!device->seek(pos))
        return false;
    ByteScanner in(device);
    if (in.read(17) != WrapperStart)
        return true;
    if (in.read(3) != ByteOrderMark || in.read(31) != PacketId)
        return true;
    return readPast(in, QByteArrayLiteral("?>")) && readPast(in, QByteArray(Trailer));
}

} // namespace qmeta
