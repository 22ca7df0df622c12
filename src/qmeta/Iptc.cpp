/*
 * Walks the IPTC datasets one after another and keeps file positions, not values; a value is read
 * from the device again when it is asked for. read() must run before dataset() is called from
 * outside, since it sets the device, which has to stay open for those later calls. The two share
 * the device position: the walk relies on dataset() to carry it from a number byte to the end of
 * that value.
 */
#include "Iptc.h"

#include "TiffHeader.h"

#include <QIODevice>

#include <iterator>

namespace qmeta {

namespace {

// One APP13 segment holds at most about 13,000 datasets; more means a malformed file.
constexpr int MaxDatasets = 16384;

// One row of the table that the constructor turns into names.
struct DatasetName
{
    int number;
    // Untranslated text; tr() looks it up when an Iptc is constructed.
    const char *name;
};

// IPTC IIM record 2.
const DatasetName DatasetNames[] = {
    {0, QT_TRANSLATE_NOOP("qmeta::Iptc", "Record Version")},
    {3, QT_TRANSLATE_NOOP("qmeta::Iptc", "Object Type Reference")},
    {4, QT_TRANSLATE_NOOP("qmeta::Iptc", "Object Attribute Reference")},
    {5, QT_TRANSLATE_NOOP("qmeta::Iptc", "Object Name")},
    {7, QT_TRANSLATE_NOOP("qmeta::Iptc", "Edit Status")},
    {8, QT_TRANSLATE_NOOP("qmeta::Iptc", "Editorial Update")},
    {10, QT_TRANSLATE_NOOP("qmeta::Iptc", "Urgency")},
    {12, QT_TRANSLATE_NOOP("qmeta::Iptc", "Subject Reference")},
    {15, QT_TRANSLATE_NOOP("qmeta::Iptc", "Category")},
    {20, QT_TRANSLATE_NOOP("qmeta::Iptc", "Supplemental Category")},
    {22, QT_TRANSLATE_NOOP("qmeta::Iptc", "Fixture Identifier")},
    {25, QT_TRANSLATE_NOOP("qmeta::Iptc", "Keywords")},
    {26, QT_TRANSLATE_NOOP("qmeta::Iptc", "Content Location Code")},
    {27, QT_TRANSLATE_NOOP("qmeta::Iptc", "Content Location Name")},
    {30, QT_TRANSLATE_NOOP("qmeta::Iptc", "Release Date")},
    {35, QT_TRANSLATE_NOOP("qmeta::Iptc", "Release Time")},
    {37, QT_TRANSLATE_NOOP("qmeta::Iptc", "Expiration Date")},
    {38, QT_TRANSLATE_NOOP("qmeta::Iptc", "Expiration Time")},
    {40, QT_TRANSLATE_NOOP("qmeta::Iptc", "Special Instructions")},
    {42, QT_TRANSLATE_NOOP("qmeta::Iptc", "Action Advised")},
    {45, QT_TRANSLATE_NOOP("qmeta::Iptc", "Reference Service")},
    {47, QT_TRANSLATE_NOOP("qmeta::Iptc", "Reference Date")},
    {50, QT_TRANSLATE_NOOP("qmeta::Iptc", "Reference Number")},
    {55, QT_TRANSLATE_NOOP("qmeta::Iptc", "Date Created")},
    {60, QT_TRANSLATE_NOOP("qmeta::Iptc", "Time Created")},
    {62, QT_TRANSLATE_NOOP("qmeta::Iptc", "Digital Creation Date")},
    {63, QT_TRANSLATE_NOOP("qmeta::Iptc", "Digital Creation Time")},
    {65, QT_TRANSLATE_NOOP("qmeta::Iptc", "Originating Program")},
    {70, QT_TRANSLATE_NOOP("qmeta::Iptc", "Program Version")},
    {75, QT_TRANSLATE_NOOP("qmeta::Iptc", "Object Cycle")},
    {80, QT_TRANSLATE_NOOP("qmeta::Iptc", "By Line")},
    {85, QT_TRANSLATE_NOOP("qmeta::Iptc", "By Line Title")},
    {90, QT_TRANSLATE_NOOP("qmeta::Iptc", "City")},
    {92, QT_TRANSLATE_NOOP("qmeta::Iptc", "Sub Location")},
    {95, QT_TRANSLATE_NOOP("qmeta::Iptc", "Province State")},
    {100, QT_TRANSLATE_NOOP("qmeta::Iptc", "Country Primary Location Code")},
    {101, QT_TRANSLATE_NOOP("qmeta::Iptc", "Country Primary Location Name")},
    {103, QT_TRANSLATE_NOOP("qmeta::Iptc", "Original Transmission Reference")},
    {105, QT_TRANSLATE_NOOP("qmeta::Iptc", "Headline")},
    {110, QT_TRANSLATE_NOOP("qmeta::Iptc", "Credit")},
    {115, QT_TRANSLATE_NOOP("qmeta::Iptc", "Source")},
    {116, QT_TRANSLATE_NOOP("qmeta::Iptc", "Copyright Notice")},
    {118, QT_TRANSLATE_NOOP("qmeta::Iptc", "Contact")},
    {120, QT_TRANSLATE_NOOP("qmeta::Iptc", "Caption Abstract")},
    {122, QT_TRANSLATE_NOOP("qmeta::Iptc", "Writer Editor")},
    {125, QT_TRANSLATE_NOOP("qmeta::Iptc", "Rasterized Caption")},
    {130, QT_TRANSLATE_NOOP("qmeta::Iptc", "Image Type")},
    {131, QT_TRANSLATE_NOOP("qmeta::Iptc", "Image Orientation")},
    {135, QT_TRANSLATE_NOOP("qmeta::Iptc", "Language Identifier")},
    {150, QT_TRANSLATE_NOOP("qmeta::Iptc", "Audio Type")},
    {151, QT_TRANSLATE_NOOP("qmeta::Iptc", "Audio Sampling Rate")},
    {152, QT_TRANSLATE_NOOP("qmeta::Iptc", "Audio Sampling Resolution")},
    {153, QT_TRANSLATE_NOOP("qmeta::Iptc", "Audio Duration")},
    {154, QT_TRANSLATE_NOOP("qmeta::Iptc", "Audio Outcue")},
    {200, QT_TRANSLATE_NOOP("qmeta::Iptc", "Object Data Preview File Format")},
    {201, QT_TRANSLATE_NOOP("qmeta::Iptc", "Object Data Preview File Format Version")},
    {202, QT_TRANSLATE_NOOP("qmeta::Iptc", "Object Data Preview Data")},
};

} // namespace

Iptc::Iptc(QObject *parent)
    : Standard(parent)
    , repeatable({4, 12, 20, 25, 26, 27, 45, 47, 50, 80, 85, 118, 122})
{
    // Besides labelling datasets, names decides which numbers dataset() accepts.
    names.reserve(int(std::size(DatasetNames)));
    for (const DatasetName &d : DatasetNames)
        names.insert(d.number, tr(d.name));
}

QByteArray Iptc::dataset(qint64 pos)
{
    if (!device->seek(pos))
        return {};
    const QByteArray number = device->read(1);
    // The cast keeps numbers from 128 up positive where char is signed; without it 200 would be
    // looked up as -56.
    if (number.isEmpty() || !names.contains(uchar(number.at(0))))
        return {};
    // The length is two bytes, most significant first: 01 04 gives 260.
    const quint32 length = TiffHeader::toUnsigned(device->read(2));
    const qint64 available = device->size() - device->pos();
    // A length reaching beyond the end of the device is cut to what is left, so a truncated file
    // yields a shortened value.
    return available > 0 ? device->read(std::min<qint64>(length, available)) : QByteArray();
}

// The device must not be null. False means that the seek failed or no dataset was found.
bool Iptc::read(QIODevice *dev, qint64 pos)
{
    device = dev;
    offset = pos;
    if (!device->seek(pos))
        return false;
    for (int count = 0; count < MaxDatasets; ++count) {
        // Each dataset opens with the byte 1C and record number 2. Anything else, including a
        // short read at the end, stops the walk but keeps what was found so far.
        if (device->read(2) != QByteArray("\x1C\x02", 2))
            break;
        const qint64 at = device->pos();
        const QByteArray number = device->read(1);
        if (number.isEmpty())
            break;
        // Called for its effect on the position, not its result. With the opening pair at 100, at
        // is 102, the length is at 103 and a 5-byte value fills 105 to 109, so the next pair is
        // read at 110.
        dataset(at);
        const int n = uchar(number.at(0));
        // A QMultiHash insert adds to earlier entries, so a non-repeatable number is removed
        // first: number 5 at 102 and again at 150 leaves only 150, while number 25 keeps both.
        if (!repeatable.contains(n))
            entries.remove(n);
        entries.insert(n, at);
    }
    return !entries.isEmpty();
}

} // namespace qmeta
