#pragma once

#include "Standard.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace qmeta {

class TiffHeader;

// The EXIF data of a file: where the entry of each known tag is, and the embedded
// thumbnail. Tags outside the name table are not indexed.
class Exif : public Standard
{
    Q_OBJECT

public:
    explicit Exif(QObject *parent = nullptr);

    bool read(QIODevice *device, TiffHeader *header);
    QByteArray value(unsigned tag);
    QByteArray thumbnail();
    // How the main picture is stored (EXIF orientation 1 to 8, 1 when unknown): read from
    // IFD0 only, since a tag in IFD1 describes the thumbnail.
    int orientation();

    QHash<unsigned, QString> names;
    // Tag number to the file position of its 12-byte entry.
    QHash<unsigned, qint64> entries;
    TiffHeader *tiff = nullptr;

private:
    void walkIfd(qint64 pos);
};

} // namespace qmeta
