#pragma once

#include "Standard.h"

namespace qmeta {

// An XMP packet of a file: where it starts. The packet's text is not kept.
class Xmp : public Standard
{
    Q_OBJECT

public:
    explicit Xmp(QObject *parent = nullptr);

    // A packet without the xpacket wrapper is accepted as it is; one with the wrapper must
    // end in the writable-packet trailer.
    bool read(QIODevice *device, qint64 pos);
};

} // namespace qmeta
