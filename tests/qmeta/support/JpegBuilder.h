#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// Wraps metadata into the segments of a JPEG file for tests, fuzzing seeds and benchmarks.
class JpegBuilder
{
public:
    // FF E1, the segment length, "Exif\0\0" and the TIFF data.
    static QByteArray exifSegment(const QByteArray &tiff);
    // FF E1 with the XMP namespace signature and the packet.
    static QByteArray xmpSegment(const QByteArray &packet);
    // The packet with the xpacket wrapper; without the trailer on request.
    static QByteArray wrappedXmp(const QByteArray &body, bool withTrailer = true);

    struct Resource
    {
        quint16 id;
        QByteArray name;
        QByteArray data;
    };
    // FF ED, "Photoshop 3.0\0" and the image resource blocks.
    static QByteArray photoshopSegment(const QList<Resource> &resources);
    // One record-2 dataset: 1C 02, its number, a 2-byte length and the value.
    static QByteArray iptcDataset(int number, const QByteArray &value);

    // SOI, the segments and EOI: enough for a metadata reader.
    static QByteArray file(const QList<QByteArray> &segments);
    // A real JPEG stream with the segments inserted right after its SOI marker.
    static QByteArray insertAfterSoi(const QByteArray &jpeg, const QList<QByteArray> &segments);
};
