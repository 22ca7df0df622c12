/*
 * Known tags are indexed by where their directory entries lie, and the values are fetched only
 * when asked for. read() must come first: it stores the device and the TIFF header and starts
 * walkIfd(), which fills entries and descends into the EXIF and GPS directories. value() and
 * thumbnail() then look tags up in entries, while orientation() searches IFD0 directly. All of
 * them work through the same TiffHeader, whose current directory is shared state that both
 * walkIfd() and orientation() move.
 */
#include "Exif.h"

#include "TiffHeader.h"

#include <QIODevice>
#include <QList>

namespace qmeta {

namespace {

// The two pointers walkIfd() follows. They must also stay in TagNames, because tags without a name
// are dropped before the pointer check.
constexpr unsigned ExifIfdPointer = 34665;
constexpr unsigned GpsIfdPointer = 34853;
// This offset counts from the start of the TIFF data, not from the start of the device.
constexpr unsigned ThumbnailOffset = 513;
constexpr unsigned ThumbnailLength = 514;
constexpr unsigned OrientationTag = 274;
// An entry holds a tag (2 bytes), a type (2), a count (4) and a value or the offset to it (4).
constexpr qint64 EntrySize = 12;

// Keeps the untranslated text: QT_TRANSLATE_NOOP only marks it for translation. Its context has to
// match the one tr() uses in the constructor, or the lookup finds no translation.
struct TagName
{
    unsigned tag;
    const char *name;
};

// TIFF, EXIF 2.2 and GPS tags; GPS numbers share the table with the others.
const TagName TagNames[] = {
    {34665, QT_TRANSLATE_NOOP("qmeta::Exif", "Exif IFD Pointer")},
    {34853, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Info IFD Pointer")},
    {40965, QT_TRANSLATE_NOOP("qmeta::Exif", "Interoperability IFD Pointer")},
    {256, QT_TRANSLATE_NOOP("qmeta::Exif", "Image Width")},
    {257, QT_TRANSLATE_NOOP("qmeta::Exif", "Image Height")},
    {258, QT_TRANSLATE_NOOP("qmeta::Exif", "Bits Per Sample")},
    {259, QT_TRANSLATE_NOOP("qmeta::Exif", "Compression")},
    {262, QT_TRANSLATE_NOOP("qmeta::Exif", "Photometric Interpretation")},
    {274, QT_TRANSLATE_NOOP("qmeta::Exif", "Orientation")},
    {277, QT_TRANSLATE_NOOP("qmeta::Exif", "Samples Per Pixel")},
    {284, QT_TRANSLATE_NOOP("qmeta::Exif", "Planar Configuration")},
    {530, QT_TRANSLATE_NOOP("qmeta::Exif", "YCbCr Sub Sampling")},
    {531, QT_TRANSLATE_NOOP("qmeta::Exif", "YCbCr Positioning")},
    {282, QT_TRANSLATE_NOOP("qmeta::Exif", "X-Resolution")},
    {283, QT_TRANSLATE_NOOP("qmeta::Exif", "Y-Resolution")},
    {296, QT_TRANSLATE_NOOP("qmeta::Exif", "Resolution Unit")},
    {273, QT_TRANSLATE_NOOP("qmeta::Exif", "Strip Offsets")},
    {278, QT_TRANSLATE_NOOP("qmeta::Exif", "Rows Per Strip")},
    {279, QT_TRANSLATE_NOOP("qmeta::Exif", "Strip Byte Counts")},
    {513, QT_TRANSLATE_NOOP("qmeta::Exif", "JPEG Interchange Format")},
    {514, QT_TRANSLATE_NOOP("qmeta::Exif", "JPEG Interchange Format Length")},
    {301, QT_TRANSLATE_NOOP("qmeta::Exif", "Transfer Function")},
    {318, QT_TRANSLATE_NOOP("qmeta::Exif", "White Point")},
    {319, QT_TRANSLATE_NOOP("qmeta::Exif", "Primary Chromaticities")},
    {529, QT_TRANSLATE_NOOP("qmeta::Exif", "YCbCr Coefficients")},
    {532, QT_TRANSLATE_NOOP("qmeta::Exif", "Reference Black White")},
    {306, QT_TRANSLATE_NOOP("qmeta::Exif", "Date Time")},
    {270, QT_TRANSLATE_NOOP("qmeta::Exif", "Image Description")},
    {271, QT_TRANSLATE_NOOP("qmeta::Exif", "Make")},
    {272, QT_TRANSLATE_NOOP("qmeta::Exif", "Model")},
    {305, QT_TRANSLATE_NOOP("qmeta::Exif", "Software")},
    {315, QT_TRANSLATE_NOOP("qmeta::Exif", "Artist")},
    {33432, QT_TRANSLATE_NOOP("qmeta::Exif", "Copyright")},
    {36864, QT_TRANSLATE_NOOP("qmeta::Exif", "Exif Version")},
    {40960, QT_TRANSLATE_NOOP("qmeta::Exif", "Flashpix Version")},
    {40961, QT_TRANSLATE_NOOP("qmeta::Exif", "Color Space")},
    {37121, QT_TRANSLATE_NOOP("qmeta::Exif", "Components Configuration")},
    {37122, QT_TRANSLATE_NOOP("qmeta::Exif", "Compressed Bits Per Pixel")},
    {40962, QT_TRANSLATE_NOOP("qmeta::Exif", "Pixel X Dimension")},
    {40963, QT_TRANSLATE_NOOP("qmeta::Exif", "Pixel Y Dimension")},
    {37500, QT_TRANSLATE_NOOP("qmeta::Exif", "Maker Note")},
    {37510, QT_TRANSLATE_NOOP("qmeta::Exif", "User Comment")},
    {40964, QT_TRANSLATE_NOOP("qmeta::Exif", "Related Sound File")},
    {36867, QT_TRANSLATE_NOOP("qmeta::Exif", "Date Time Original")},
    {36868, QT_TRANSLATE_NOOP("qmeta::Exif", "Date Time Digitized")},
    {37520, QT_TRANSLATE_NOOP("qmeta::Exif", "Sub Sec Time")},
    {37521, QT_TRANSLATE_NOOP("qmeta::Exif", "Sub Sec Time Original")},
    {37522, QT_TRANSLATE_NOOP("qmeta::Exif", "Sub Sec Time Digitized")},
    {33434, QT_TRANSLATE_NOOP("qmeta::Exif", "Exposure Time")},
    {33437, QT_TRANSLATE_NOOP("qmeta::Exif", "F Number")},
    {34850, QT_TRANSLATE_NOOP("qmeta::Exif", "Exposure Program")},
    {34852, QT_TRANSLATE_NOOP("qmeta::Exif", "Spectral Sensitivity")},
    {34855, QT_TRANSLATE_NOOP("qmeta::Exif", "ISO Speed Rating")},
    {34856, QT_TRANSLATE_NOOP("qmeta::Exif", "Optoelectric conversion factor")},
    {37377, QT_TRANSLATE_NOOP("qmeta::Exif", "Shutter Speed")},
    {37378, QT_TRANSLATE_NOOP("qmeta::Exif", "Aperture Value")},
    {37379, QT_TRANSLATE_NOOP("qmeta::Exif", "Brightness")},
    {37380, QT_TRANSLATE_NOOP("qmeta::Exif", "Exposure Bias")},
    {37381, QT_TRANSLATE_NOOP("qmeta::Exif", "Maximum Lens Aperture")},
    {37382, QT_TRANSLATE_NOOP("qmeta::Exif", "Subject Distance")},
    {37383, QT_TRANSLATE_NOOP("qmeta::Exif", "Metering Mode")},
    {37384, QT_TRANSLATE_NOOP("qmeta::Exif", "Light Source")},
    {37385, QT_TRANSLATE_NOOP("qmeta::Exif", "Flash")},
    {37386, QT_TRANSLATE_NOOP("qmeta::Exif", "Focal Length")},
    {37396, QT_TRANSLATE_NOOP("qmeta::Exif", "Subject Area")},
    {41483, QT_TRANSLATE_NOOP("qmeta::Exif", "Flash Energy")},
    {41484, QT_TRANSLATE_NOOP("qmeta::Exif", "Spatial Frequency Response")},
    {41486, QT_TRANSLATE_NOOP("qmeta::Exif", "Focal Plane X Resolution")},
    {41487, QT_TRANSLATE_NOOP("qmeta::Exif", "Focal Plane Y Resolution")},
    {41488, QT_TRANSLATE_NOOP("qmeta::Exif", "Focal Plane Resolution Unit")},
    {41492, QT_TRANSLATE_NOOP("qmeta::Exif", "Subject Location")},
    {41493, QT_TRANSLATE_NOOP("qmeta::Exif", "Exposure Index")},
    {41495, QT_TRANSLATE_NOOP("qmeta::Exif", "Sensing Method")},
    {41728, QT_TRANSLATE_NOOP("qmeta::Exif", "File Source")},
    {41729, QT_TRANSLATE_NOOP("qmeta::Exif", "Scene Type")},
    {41730, QT_TRANSLATE_NOOP("qmeta::Exif", "CFA Pattern")},
    {41985, QT_TRANSLATE_NOOP("qmeta::Exif", "Custom Rendered")},
    {41986, QT_TRANSLATE_NOOP("qmeta::Exif", "Exposure Mode")},
    {41987, QT_TRANSLATE_NOOP("qmeta::Exif", "White Balance")},
    {41988, QT_TRANSLATE_NOOP("qmeta::Exif", "Digital Zoom Ratio")},
    {41989, QT_TRANSLATE_NOOP("qmeta::Exif", "Focal Length In 35mm Film")},
    {41990, QT_TRANSLATE_NOOP("qmeta::Exif", "Scene Capture Type")},
    {41991, QT_TRANSLATE_NOOP("qmeta::Exif", "Gain Control")},
    {41992, QT_TRANSLATE_NOOP("qmeta::Exif", "Contrast")},
    {41993, QT_TRANSLATE_NOOP("qmeta::Exif", "Saturation")},
    {41994, QT_TRANSLATE_NOOP("qmeta::Exif", "Sharpness")},
    {41995, QT_TRANSLATE_NOOP("qmeta::Exif", "Device Setting Description")},
    {41996, QT_TRANSLATE_NOOP("qmeta::Exif", "Subject Distance Range")},
    {42016, QT_TRANSLATE_NOOP("qmeta::Exif", "Image Unique ID")},
    {0, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Version ID")},
    {1, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Latitude Ref")},
    {2, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Latitude")},
    {3, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Longitude Ref")},
    {4, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Longitude")},
    {5, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Altitude Ref")},
    {6, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Altitude")},
    {7, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Time Stamp")},
    {8, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Satellites")},
    {9, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Status")},
    {10, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Measure Mode")},
    {11, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS DOP")},
    {12, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Speed Ref")},
    {13, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Speed")},
    {14, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Track Ref")},
    {15, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Track")},
    {16, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Img Direction Ref")},
    {17, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Img Direction")},
    {18, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Map Datum")},
    {19, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Dest Latitude Ref")},
    {20, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Dest Latitude")},
    {21, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Dest Longitude Ref")},
    {22, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Dest Longitude")},
    {23, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Dest Bearing Ref")},
    {24, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Dest Bearing")},
    {25, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Dest Distance Ref")},
    {26, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Dest Distance")},
    {27, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Processing Method")},
    {28, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Area Information")},
    {29, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Date Stamp")},
    {30, QT_TRANSLATE_NOOP("qmeta::Exif", "GPS Differential")},
};

} // namespace

// Fills names from the table, translated into the language active at this moment. The map is also
// the filter that decides which tags walkIfd() records, so a tag added to the table becomes
// readable through value() without further code.
Exif::Exif(QObject *parent)
    : Standard(parent)
{
    names.reserve(int(std::size(TagNames)));
    for (const TagName &t : TagNames)
        names.insert(t.tag, tr(t.name));
}

// Keeps both pointers for later calls, so the device and header must stay alive as long as values
// are asked for. Returns false when no known tag was found; the caller can then discard this
// reader.
bool Exif::read(QIODevice *dev, TiffHeader *header)
{
    device = dev;
    tiff = header;
    // The walk starts at ifdPos, so the header is rewound before that is read.
    tiff->rewind();
    walkIfd(tiff->ifdPos);
    return !entries.isEmpty();
}

// Records the known entries reached from pos, then calls itself for the directories they point to.
// A position that enterDirectory() refuses ends that branch without an error, and entries found
// earlier stay.
void Exif::walkIfd(qint64 pos)
{
    if (!tiff->enterDirectory(pos))
        return;
    tiff->setIfd(pos);
    QList<qint64> subDirectories;
    while (tiff->hasMore()) {
        const qint64 entry = tiff->nextEntry();
        const unsigned tag = tiff->tagAt(entry);
        if (!names.contains(tag))
            continue;
        // Stores the position of the entry, not its value. This comes before the pointer checks,
        // so a pointer that is not followed can still be looked up.
        entries.insert(tag, entry);
        // The Interoperability pointer is recorded but not followed: that directory numbers its
        // own tags from 1, which would be taken for GPS tags here.
        if (tag != ExifIfdPointer && tag != GpsIfdPointer)
            continue;
        // A directory pointer is a single number held in the entry itself; anything
        // larger is not a pointer we follow.
        const qint64 declared = tiff->declaredSize(entry);
        // One 32-bit number declares 4 bytes and is followed; two of them declare 8 and are
        // skipped.
        if (declared < 1 || declared > 4)
            continue;
        // Pointers count from the TIFF header: with base 12, a pointer of 200 leads to device
        // position 212.
        subDirectories.append(tiff->base + TiffHeader::toUnsigned(tiff->valueBytes(entry)));
    }
    // Done only after the loop, because each call moves the header that hasMore() and nextEntry()
    // are stepping through.
    for (qint64 sub : subDirectories)
        walkIfd(sub);
}

// Empty when the tag was not recorded, either because the file lacks it or because TagNames does
// not list it.
QByteArray Exif::value(unsigned tag)
{
    const auto it = entries.constFind(tag);
    return it == entries.constEnd() ? QByteArray() : tiff->valueBytes(*it);
}

// Takes offset and length from the recorded entries and reads that range straight from the device.
// The bytes are not checked to be an image.
QByteArray Exif::thumbnail()
{
    // One number each: a count that promises more elements is not a reason to read them.
    const auto first = [this](unsigned tag) {
        const auto it = entries.constFind(tag);
        return it == entries.constEnd() ? 0u : TiffHeader::toUnsigned(tiff->firstValueBytes(*it));
    };
    const quint32 offset = first(ThumbnailOffset);
    const quint32 length = first(ThumbnailLength);
    // A missing tag also gives 0, so one test covers absent and empty thumbnails.
    if (offset == 0 || length == 0)
        return {};
    // The thumbnail lies inside the EXIF block like everything else it describes.
    const qint64 at = tiff->base + offset;
    // Bytes left in the block from the thumbnail's start; zero or less means the offset points
    // past its end.
    const qint64 available = tiff->end() - at;
    if (available <= 0 || !device->seek(at))
        return {};
    // The declared length is cut to the block: with 100 bytes left, a length of 5000 reads 100.
    return device->read(std::min<qint64>(length, available));
}

// Leaves the header set to IFD0, so it must not be called while a walk is under way. IFD1
// describes the thumbnail and may carry an orientation of its own, which must not be taken for the
// photo's.
int Exif::orientation()
{
    // IFD0 is looked at on its own, without the chain into IFD1 that the walk follows.
    tiff->setIfd(tiff->ifd0Pos);
    for (int i = 0; i < tiff->entryCount; ++i) {
        // Entries follow a 2-byte count: with ifdPos 20, the third one (i = 2) starts at 20 + 2 +
        // 24 = 46.
        const qint64 entry = tiff->ifdPos + 2 + EntrySize * i;
        if (tiff->tagAt(entry) != OrientationTag)
            continue;
        const quint32 value = TiffHeader::toUnsigned(tiff->firstValueBytes(entry));
        // The first orientation entry decides. EXIF defines 1 to 8, so a stored 0 or 9 counts as
        // 1, the same as a missing tag.
        return value >= 1 && value <= 8 ? int(value) : 1;
    }
    return 1;
}

} // namespace qmeta
