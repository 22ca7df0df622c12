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

    QHash<unsigned, QString> names;
    // Tag number to the file position of its 12-byte entry.
    QHash<unsigned, qint64> entries;
    TiffHeader *tiff = nullptr;

private:
    void walkIfd(qint64 pos);
};

} // namespace qmeta
