#pragma once

#include "File.h"

#include <QByteArray>

namespace qmeta {

// The metadata of a file whose container hands its blocks over whole, as a HEIF file keeps
// EXIF and XMP in items of their own: the EXIF block's TIFF data and the XMP packet, each
// read by the same readers as a JPEG's. Such files keep IPTC, if at all, inside the XMP
// packet, so the IPTC reader finds nothing.
class Blocks : public File
{
public:
    // exifTiff starts at the TIFF header ("II" or "MM"); either may be empty.
    Blocks(const QByteArray &exifTiff, const QByteArray &xmpPacket, QObject *parent = nullptr);

    // As in Jpeg: the EXIF thumbnail's bytes and the orientation tag (1 when absent).
    QByteArray thumbnail() const;
    int orientation() const;

    void readExif() override;
    void readXmp() override;
    bool isValid() override;

private:
    QIODevice *packet = nullptr;
};

} // namespace qmeta
