#pragma once

#include "File.h"

#include <QByteArray>
#include <QString>

namespace qmeta {

// The metadata of a JPEG file. Construction reads the EXIF block, so that the embedded
// thumbnail of a photo can be had without decoding the photo; the IPTC and XMP readers
// run only when asked.
class Jpeg : public File
{
public:
    explicit Jpeg(const QString &path, QObject *parent = nullptr);
    // Reads a file already in memory (the fuzzer and tests use it).
    explicit Jpeg(const QByteArray &bytes, QObject *parent = nullptr);

    // The raw bytes of the EXIF thumbnail, empty when there is none.
    QByteArray thumbnail() const;
    // The EXIF orientation of the picture, 1 to 8; 1 (stored upright) without EXIF data.
    int orientation() const;

    void readExif() override;
    void readIptc() override;
    void readXmp() override;
    bool isValid() override;

private:
    void attach(QIODevice *source);
};

} // namespace qmeta
