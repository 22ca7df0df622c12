#include "File.h"

namespace qmeta {

File::File(QObject *parent)
    : QObject(parent)
{}

void File::readExif() {}

void File::readIptc() {}

void File::readXmp() {}

bool File::isValid()
{
    return false;
}

} // namespace qmeta
