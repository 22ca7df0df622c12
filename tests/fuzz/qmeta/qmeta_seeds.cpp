// Writes small JPEG files with EXIF, IPTC and XMP blocks, sound and broken, as the seed
// corpus of the metadata fuzzer. Usage: qmeta_seeds FOLDER

#include "JpegBuilder.h"
#include "SeedFolder.h"
#include "TiffBuilder.h"

namespace {

// A thumbnail's JPEG stream has a start of scan of its own.
const QByteArray Thumb = QByteArray("\xFF\xD8\xFF\xDB\x00\x04\x01\x02\xFF\xDA\x00\x02", 12) +
                         QByteArray(24, 'q') + "\xFF\xD9";

// The defaults give the sound block, and each argument changes one thing. An offset of 8 puts the
// first directory right behind the 8-byte TIFF header; 0x20 leaves a gap of 24 bytes, which
// catches readers that assume 8.
QByteArray camera(bool big, quint32 first = 8, bool ifd1 = true, bool length = true,
                  bool gps = false)
{
    TiffBuilder t(big);
    t.setFirstOffset(first);
    const int ifd0 = t.addDirectory();
    const int exif = t.addDirectory();
    // The explicit lengths count the closing zero byte that EXIF text carries: 4 for "Cam" and,
    // further down, 20 for the 19 characters of the date.
    t.addBytes(ifd0, 271, TiffBuilder::Ascii, QByteArray("Cam\0", 4));
    t.addNumbers(ifd0, 274, TiffBuilder::Short, {6});
    // Rationals are given as pairs of numerator and denominator, so these four numbers are the two
    // values 72/1 and 300/1 under one tag.
    t.addNumbers(ifd0, 282, TiffBuilder::Rational, {72, 1, 300, 1});
    t.addNumbers(ifd0, 50341, TiffBuilder::Long, {1});
    t.addPointer(ifd0, 34665, exif);
    t.addBytes(exif, 36867, TiffBuilder::Ascii, QByteArray("2024:05:01 10:00:00\0", 20));
    // Points back at the first directory, so even this otherwise sound block holds a cycle: a
    // reader that follows pointers without remembering where it has been would not end.
    t.addPointer(exif, 40965, ifd0);
    if (gps) {
        const int g = t.addDirectory();
        t.addPointer(ifd0, 34853, g);
        t.addNumbers(g, 0, TiffBuilder::Byte, {2, 2, 0, 0});
        t.addNumbers(g, 2, TiffBuilder::Rational, {48, 1, 51, 1, 30, 1});
    }
    if (ifd1) {
        const int d = t.addDirectory();
        // The thumbnail's directory is reached through the chain from the first one, not through a
        // pointer tag.
        t.chain(ifd0, d);
        t.addNumbers(d, 259, TiffBuilder::Short, {6});
        t.addThumbnail(d, Thumb, length);
    }
    return t.build();
}

// Two directories that lead to each other, a to b and back to a, either by pointer tags or by the
// link to the next directory, so that both ways of walking meet a loop.
QByteArray looped(bool big, bool viaPointer)
{
    TiffBuilder t(big);
    const int a = t.addDirectory();
    const int b = t.addDirectory();
    t.addNumbers(a, 274, TiffBuilder::Short, {1});
    if (viaPointer) {
        t.addPointer(a, 34665, b);
        t.addPointer(b, 34853, a);
    } else {
        t.chain(a, b);
        t.chain(b, a);
    }
    // The thumbnail sits in the second directory, so a reader has to enter the loop to find it.
    t.addThumbnail(b, Thumb);
    return t.build();
}

// Thumbnail tags whose counts and length promise far more than the block holds, in a file
// that goes on well past the block.
QByteArray hugeCounts()
{
    TiffBuilder t(false);
    const int d = t.addDirectory();
    // A LONG takes 4 bytes, so this count asks for 8589934588 bytes; in 32-bit arithmetic the
    // product wraps to 0xFFFFFFFC, and a bounds check done that way would go wrong.
    t.addRaw(d, 513, TiffBuilder::Long, 0x7FFFFFFF, 8);
    // The largest 32-bit length, which turns into -1 if it is taken as a signed int.
    t.addRaw(d, 514, TiffBuilder::Long, 1, 0xFFFFFFFF);
    t.addRaw(d, 271, TiffBuilder::Ascii, 0x7FFFFFFF, 8);
    return t.build();
}

// The header's length of 8 counts its own two bytes and the six after them. In the 32 data bytes
// behind it, FF 00 is a stuffed FF and not a marker, so a reader must not stop there.
const QByteArray StartOfScan = QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10) +
                               QByteArray("\x12\xFF\x00\x34", 4).repeated(8);

QByteArray iptc()
{
    const QByteArray data =
        JpegBuilder::iptcDataset(5, "Name") + JpegBuilder::iptcDataset(25, "one") +
        JpegBuilder::iptcDataset(25, "two") + JpegBuilder::iptcDataset(105, "Head") +
        JpegBuilder::iptcDataset(105, "Line") + JpegBuilder::iptcDataset(120, "Caption");
    // The first resource has three bytes of data. The Photoshop format pads that to an even size,
    // so a reader that forgets the pad byte misses the second resource, which holds the datasets.
    return JpegBuilder::photoshopSegment({{1005, "n", "odd"}, {1028, {}, data}});
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray xmp = JpegBuilder::xmpSegment(JpegBuilder::wrappedXmp("<x:xmpmeta/>"));
    // In the last seed the segment length 8 covers itself and the six bytes of the Exif
    // identifier, so the block ends before any TIFF header.
    return writeSeeds(
        argc, argv,
        {
            {"exif-ii", JpegBuilder::file({JpegBuilder::exifSegment(camera(false))})},
            {"exif-mm", JpegBuilder::file({JpegBuilder::exifSegment(camera(true))})},
            {"exif-ifd0-at-0x20",
             JpegBuilder::file({JpegBuilder::exifSegment(camera(false, 0x20))})},
            {"exif-gps-mm",
             JpegBuilder::file({JpegBuilder::exifSegment(camera(true, 8, true, true, true))})},
            {"exif-no-ifd1",
             JpegBuilder::file({JpegBuilder::exifSegment(camera(false, 8, false))})},
            {"exif-513-only",
             JpegBuilder::file({JpegBuilder::exifSegment(camera(true, 8, true, false))})},
            {"exif-chain-loop",
             JpegBuilder::file({JpegBuilder::exifSegment(looped(false, false))})},
            {"exif-pointer-loop",
             JpegBuilder::file({JpegBuilder::exifSegment(looped(true, true))})},
            {"xmp-before-exif", JpegBuilder::file({JpegBuilder::xmpSegment("<x/>"),
                                                   JpegBuilder::exifSegment(camera(false))})},
            {"xmp-wrapped", JpegBuilder::file({xmp})},
            {"xmp-no-trailer", JpegBuilder::file({JpegBuilder::xmpSegment(
                                   JpegBuilder::wrappedXmp("<x:xmpmeta/>", false))})},
            {"iptc", JpegBuilder::file({iptc()})},
            {"all-blocks",
             JpegBuilder::file({JpegBuilder::exifSegment(camera(true)), iptc(), xmp})},
            {"exif-huge-counts",
             JpegBuilder::file({JpegBuilder::exifSegment(hugeCounts()), QByteArray(80000, 'p')})},
            {"exif-after-scan",
             JpegBuilder::file({StartOfScan, JpegBuilder::exifSegment(camera(false))})},
            {"blocks-after-exif-thumbnail",
             JpegBuilder::file({JpegBuilder::exifSegment(camera(true)), iptc(), xmp, StartOfScan})},
            {"soi-only", QByteArray("\xFF\xD8", 2)},
            {"app1-header-only", QByteArray("\xFF\xD8\xFF\xE1\x00\x08Exif\0\0", 12)},
        });
}
