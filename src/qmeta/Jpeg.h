#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace qmeta {

// Metadata of a JPEG file, read without decoding the picture. (Placeholder until the
// reader lands: no file has a thumbnail yet.)
class Jpeg : public QObject
{
public:
    explicit Jpeg(const QString &path);
    QByteArray thumbnail() const;
};

} // namespace qmeta
