/*
 * The default readers do nothing and isValid() refuses; readExifBlock() does the shared work,
 * parsing the header before an Exif reads through it.
 */
#include "File.h"

#include "Exif.h"
#include "TiffHeader.h"

namespace qmeta {

File::File(QObject *parent)
    : QObject(parent)
{}

void File::readExif() {}

void File::readIptc() {}

void File::readXmp() {}

void File::readExifBlock(qint64 begin, qint64 end)
{
    auto *header = new TiffHeader(this);
    if (!header->read(device, begin, end)) {
        delete header;
        return;
    }
    auto *found = new Exif(this);
    // On failure exif keeps its previous value.
    if (found->read(device, header))
        exif = found;
    else
        delete found;
}

bool File::isValid()
{
    return false;
}

} // namespace qmeta
