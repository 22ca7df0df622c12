/*
 * Byte arrays already in memory are wrapped as read-only devices, so readers that expect a device
 * can walk them. EXIF is read during construction, since thumbnail() and orientation() only
 * consult a reader that already exists, while XMP waits for readXmp(). A reader that finds nothing
 * is deleted at once, leaving its pointer null.
 */
#include "Blocks.h"

#include "Exif.h"
#include "TiffHeader.h"
#include "Xmp.h"

#include <QBuffer>

namespace qmeta {

namespace {

QIODevice *bufferOf(const QByteArray &bytes, QObject *parent)
{
    auto *buffer = new QBuffer(parent);
    // QBuffer ignores setData() once it is open, so the order matters.
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

} // namespace

Blocks::Blocks(const QByteArray &exifTiff, const QByteArray &xmpPacket, QObject *parent)
    : File(parent)
{
    device = bufferOf(exifTiff, this);
    packet = bufferOf(xmpPacket, this);
    if (isValid())
        readExif();
}

QByteArray Blocks::thumbnail() const
{
    return exif ? exif->thumbnail() : QByteArray();
}

int Blocks::orientation() const
{
    return exif ? exif->orientation() : 1;
}

bool Blocks::isValid()
{
    // A TIFF header takes 8 bytes. An XMP packet alone leaves this false, yet readXmp() still
    // works.
    return device && device->size() >= 8;
}

void Blocks::readExif()
{
    if (exif || !isValid())
        return;
    // The whole buffer is the block: nothing outside it is read.
    auto *header = new TiffHeader(this);
    if (!header->read(device, 0, device->size())) {
        delete header;
        return;
    }
    auto *found = new Exif(this);
    if (found->read(device, header))
        exif = found;
    else
        delete found;
}

void Blocks::readXmp()
{
    if (xmp || !packet || packet->size() == 0)
        return;
    auto *found = new Xmp(this);
    if (found->read(packet, 0))
        xmp = found;
    else
        delete found;
}

} // namespace qmeta
