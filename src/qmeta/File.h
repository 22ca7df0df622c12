#pragma once

#include <QObject>

class QIODevice;

namespace qmeta {

class Exif;
class Iptc;
class Xmp;

// A picture file whose metadata blocks can be read without decoding the picture. The
// readers of a plain file find nothing; each file format overrides them.
class File : public QObject
{
public:
    explicit File(QObject *parent = nullptr);

    virtual void readExif();
    virtual void readIptc();
    virtual void readXmp();
    virtual bool isValid();

    Exif *exif = nullptr;
    // The opened file, or null when it could not be opened. A child of this object.
    QIODevice *device = nullptr;
    Iptc *iptc = nullptr;
    Xmp *xmp = nullptr;

protected:
    // Reads the EXIF block whose TIFF header starts at begin and which ends before end;
    // sets exif when it is sound.
    void readExifBlock(qint64 begin, qint64 end);
};

} // namespace qmeta
