#include "Jpeg.h"

namespace qmeta {

Jpeg::Jpeg(const QString &) {}

QByteArray Jpeg::thumbnail() const
{
    return {};
}

} // namespace qmeta
