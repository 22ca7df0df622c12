/*
 * Checks that the JPEG reader finds the EXIF block, indexes its entries by tag and stays inside
 * the block when offsets, counts or lengths are wrong. The inputs are made in memory: TiffBuilder
 * lays out the directories, JpegBuilder wraps them in a segment, and some tests then overwrite
 * single bytes of the result. The test methods build a qmeta::Jpeg from such bytes and look at its
 * exif, entries, value(), thumbnail() or orientation(). Patched positions and expected offsets
 * assume that the EXIF segment comes first and that the builders keep their layout, so a change
 * there moves them too.
 */
#include "Exif.h"
#include "Jpeg.h"
#include "JpegBuilder.h"
#include "TiffBuilder.h"
#include "TiffHeader.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The tag columns of the tests hold unsigned, and Qt Test wants the exact column type in a row, so
// the rows spell these tags as 271u, 274u and so on instead of using the quint16 constants.
constexpr quint16 Make = 271;
constexpr quint16 Orientation = 274;
constexpr quint16 XResolution = 282;
constexpr quint16 ExifPointer = 34665;
constexpr quint16 GpsPointer = 34853;
constexpr quint16 DateTimeOriginal = 36867;
constexpr quint16 PrintImTag = 50341; // a real tag that is not in the name table

// Stands in for a thumbnail: the reader hands the bytes out unchecked.
const QByteArray ThumbBytes = QByteArray("\xFF\xD8", 2) + QByteArray(40, 'T') + "\xFF\xD9";

// The defaults give the plain case: little-endian, IFD0 right after the 8-byte header, and an IFD1
// with both thumbnail tags. Clearing length leaves out tag 514, and clearing ifd1 drops the
// thumbnail altogether.
struct Layout
{
    bool bigEndian = false;
    quint32 firstOffset = 8;
    bool ifd1 = true;
    bool length = true;
};

// IFD0 (Make, Orientation, X-Resolution, an unknown tag, the EXIF pointer), the EXIF
// directory and IFD1 with the thumbnail: the shape of a camera's EXIF block.
QByteArray cameraTiff(const Layout &l)
{
    // With the default layout IFD0 lies at 8, its out-of-line values at 74, the EXIF directory at
    // 96, IFD1 at 134 and the thumbnail at 176; the whole block is 220 bytes long.
    TiffBuilder t(l.bigEndian);
    t.setFirstOffset(l.firstOffset);
    const int ifd0 = t.addDirectory();
    const int exif = t.addDirectory();
    // The explicit length keeps the closing NUL in the value. At 6 bytes it no longer fits the
    // entry's 4-byte field, so it is stored out of line.
    t.addBytes(ifd0, Make, TiffBuilder::Ascii, QByteArray("Canon\0", 6));
    t.addNumbers(ifd0, Orientation, TiffBuilder::Short, {6});
    t.addNumbers(ifd0, XResolution, TiffBuilder::Rational, {72, 1, 300, 1});
    // The unknown tag stands before the EXIF pointer, so a walk that stopped at it would also lose
    // the EXIF directory.
    t.addNumbers(ifd0, PrintImTag, TiffBuilder::Long, {7});
    t.addPointer(ifd0, ExifPointer, exif);
    // 19 bytes without a closing NUL: the odd size makes the builder add a padding byte that the
    // reader must not return.
    t.addBytes(exif, DateTimeOriginal, TiffBuilder::Ascii, "2024:05:01 10:00:00");
    if (l.ifd1) {
        const int ifd1 = t.addDirectory();
        t.chain(ifd0, ifd1);
        t.addNumbers(ifd1, 259, TiffBuilder::Short, {6});
        t.addThumbnail(ifd1, ThumbBytes, l.length);
    }
    return t.build();
}

QByteArray cameraFile(const Layout &l)
{
    return JpegBuilder::file({JpegBuilder::exifSegment(cameraTiff(l))});
}

void patch32(QByteArray &bytes, qsizetype at, quint32 v, bool bigEndian)
{
    for (int i = 0; i < 4; ++i) {
        // Big-endian puts the top byte first (shifts 24, 16, 8, 0), little-endian the low byte:
        // 0x7FFFFFF0 is stored as F0 FF FF 7F.
        const int shift = bigEndian ? 8 * (3 - i) : 8 * i;
        bytes[at + i] = char((v >> shift) & 0xFF);
    }
}

// File position of the TIFF header in a file built by JpegBuilder::file with the EXIF
// segment first: SOI, marker, length, "Exif\0\0".
constexpr qsizetype TiffAt = 2 + 2 + 2 + 6;

// What a file holds after its metadata, far more than any EXIF block.
const QByteArray PictureData(256 * 1024, 'p');

// A start of scan header and a little entropy-coded data (an FF in it is stuffed as FF 00).
QByteArray startOfScan()
{
    // The header's length 8 covers everything after the FF DA pair. Ten header bytes and 50 copies
    // of 6 bytes make 310, with no FF E1 pair among them.
    return QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10) +
           QByteArray("\x12\x34\xFF\x00\x56\xE1", 6).repeated(50);
}

// A directory whose raw entries shape() adds, in an EXIF segment followed by picture data.
template<typename Shape> QByteArray exifWith(Shape &&shape, const QByteArray &after = PictureData)
{
    TiffBuilder t(false);
    // Each call makes a single-directory TIFF at offset 8, so its count lies at file position 20
    // and its first entry at 22.
    shape(t, t.addDirectory());
    return JpegBuilder::file({JpegBuilder::exifSegment(t.build()), after});
}

// Sets the length field of the EXIF segment of such a file.
QByteArray withSegmentLength(QByteArray file, int length)
{
    // SOI and the marker take bytes 0 to 3, so the big-endian length is at 4 and 5. Only the field
    // changes; the segment's content stays as long as it was.
    file[4] = char(length >> 8);
    file[5] = char(length & 0xFF);
    return file;
}

// End of the EXIF block of such a file when its length field is right.
qint64 blockEndOf(const QByteArray &file)
{
    // The length counts from its own first byte at position 4. A 220-byte TIFF block gives length
    // 228 and ends at 232.
    return 4 + ((uchar(file.at(4)) << 8) | uchar(file.at(5)));
}

// The thumbnail tags with more than one element, the real value first; with a huge count
// the offset's elements lie out of line wherever the field points.
QByteArray multiElementThumbnail(bool hugeCount)
{
    constexpr quint32 Junk = 0xA5A5A5A5;
    // The offsets in the thumbnail entries depend on where the builder puts the values, so the
    // block is built twice: a draft to find the positions and a second time with them filled in.
    // This works because the numbers passed in change no sizes.
    const auto build = [&](quint32 thumbAt, quint32 arrayAt) {
        TiffBuilder t(false);
        const int d = t.addDirectory();
        // The raw entry claims 2^31-1 elements but points at the array of the PrintImTag entry,
        // whose first LONG is the real thumbnail offset and whose second is junk.
        if (hugeCount)
            t.addRaw(d, 513, TiffBuilder::Long, 0x7FFFFFFF, arrayAt);
        else
            t.addNumbers(d, 513, TiffBuilder::Long, {thumbAt, 0xFFFFFF00});
        // The second element is a wild length. A reader that took the last element or ran the two
        // together would not return exactly the thumbnail.
        t.addNumbers(d, 514, TiffBuilder::Long, {quint32(ThumbBytes.size()), 0xFFFFFFFF});
        t.addNumbers(d, PrintImTag, TiffBuilder::Long, {thumbAt, Junk});
        t.addBytes(d, PrintImTag + 1, TiffBuilder::Undefined, ThumbBytes);
        return t.build();
    };
    const QByteArray draft = build(0, 0);
    const quint32 thumbAt = quint32(draft.indexOf(ThumbBytes));
    // The junk LONG is the array's second element, so the array starts 4 bytes before it. With the
    // huge count the draft has the junk at 74, which gives 70 for the array and 78 for the
    // thumbnail.
    const quint32 arrayAt = quint32(draft.indexOf(QByteArray(4, '\xA5')) - 4);
    return JpegBuilder::file({JpegBuilder::exifSegment(build(thumbAt, arrayAt)), PictureData});
}

} // namespace

// The EXIF reader: finding the block, the directory walk and the thumbnail.
class TestQmetaExif : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs these slots by name: the one ending in _data fills a table, and its partner
    // then runs once for each row. Rename both together, or the test loses its rows.
    void thumbnail_data();
    void thumbnail();
    void firstDirectoryOffset_data();
    void firstDirectoryOffset();
    void unknownTagNotIndexed();
    void values_data();
    void values();
    void orientation_data();
    void orientation();
    void loopsEnd_data();
    void loopsEnd();
    void chainLoopLeavesRoomForSubDirectories();
    void longChainIsCapped();
    void malformedStaysInsideFile_data();
    void malformedStaysInsideFile();
    void readsStayInsideExifBlock_data();
    void readsStayInsideExifBlock();
    void thumbnailTakesFirstElement_data();
    void thumbnailTakesFirstElement();
    void searchEndsAtStartOfScan_data();
    void searchEndsAtStartOfScan();
    void everyTruncationIsSafe();
    void readsFromPath();
    void missingFile();
    void constructorReadsOnlyExif();
    void nameTable_data();
    void nameTable();
    void numbers();
};

void TestQmetaExif::thumbnail_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("hasExif");
    QTest::addColumn<QByteArray>("thumbnail");

    Layout le;
    Layout be;
    be.bigEndian = true;
    QTest::newRow("little-endian") << cameraFile(le) << true << ThumbBytes;
    QTest::newRow("big-endian") << cameraFile(be) << true << ThumbBytes;

    // Nothing but zero padding lies between the header and IFD0 here, so the row passes only if
    // the offset in the header is followed.
    Layout at20 = le;
    at20.firstOffset = 0x20;
    QTest::newRow("IFD0 at 0x20, II") << cameraFile(at20) << true << ThumbBytes;
    at20.bigEndian = true;
    QTest::newRow("IFD0 at 0x20, MM") << cameraFile(at20) << true << ThumbBytes;

    // A missing IFD1 or a missing length leaves the EXIF block itself valid: exif is still set,
    // and only the thumbnail comes back empty.
    Layout noIfd1 = le;
    noIfd1.ifd1 = false;
    QTest::newRow("no IFD1") << cameraFile(noIfd1) << true << QByteArray();
    Layout noLength = le;
    noLength.length = false;
    QTest::newRow("513 without 514") << cameraFile(noLength) << true << QByteArray();

    const QByteArray xmp = JpegBuilder::xmpSegment("<x:xmpmeta/>");
    QTest::newRow("XMP segment before EXIF")
        << JpegBuilder::file({xmp, JpegBuilder::exifSegment(cameraTiff(le))}) << true << ThumbBytes;

    // Other segments before the EXIF block push it past the reader's first cached blocks
    // and put the thumbnail across a block boundary (blocks are 16 KiB).
    const QByteArray filler = QByteArray("\xFF\xE2\xFF\xF0", 4) + QByteArray(0xFFEE, 'f');
    // The padding decides which part of the block meets file position 16384. With 16300 bytes the
    // TIFF header is at 16316, and the position falls in the value of IFD0's EXIF pointer; with
    // 16370 it falls inside the "Exif\0\0" signature. A read that handles the boundary wrongly
    // loses the sub-directory or the whole block.
    for (int pad : {0, 16300, 16370, 40000}) {
        // The length is the padding plus its own two bytes, high byte first; a padding of 0 gives
        // the smallest segment, with length 2.
        const QByteArray app2 = QByteArray("\xFF\xE2", 2) + char((pad + 2) >> 8) +
                                char((pad + 2) & 0xFF) + QByteArray(pad, 'p');
        QTest::addRow("EXIF after %d bytes of APP2", pad)
            << JpegBuilder::file({app2, JpegBuilder::exifSegment(cameraTiff(le))}) << true
            << ThumbBytes;
    }
    QTest::newRow("EXIF after 128 KiB of other segments")
        << JpegBuilder::file({filler, filler, JpegBuilder::exifSegment(cameraTiff(be))}) << true
        << ThumbBytes;

    QByteArray png = cameraFile(le);
    // Only the first two bytes change, so a complete EXIF segment still follows and the row tests
    // the SOI check alone.
    png.replace(0, 2, "\x89P");
    QTest::newRow("not FF D8 (a PNG named .jpg)") << png << false << QByteArray();
    QTest::newRow("no APP1") << JpegBuilder::file({}) << false << QByteArray();

    // An FF E1 pair only counts when the FF starts a pair: FF FF E1 hides it.
    QByteArray hidden = cameraFile(le);
    // The bytes become FF D8 FF FF E1: the second pair is FF FF, and the E1 after it is left
    // without an FF of its own.
    hidden.insert(2, '\xFF');
    QTest::newRow("FF FF E1 is not a marker") << hidden << false << QByteArray();

    QByteArray order = cameraFile(le);
    order.replace(TiffAt, 2, "IM");
    QTest::newRow("byte order mark IM") << order << false << QByteArray();
    QByteArray magic = cameraFile(le);
    // The low byte of the little-endian 42 that follows the byte order mark.
    magic[TiffAt + 2] = 43;
    QTest::newRow("magic 43") << magic << false << QByteArray();
}

void TestQmetaExif::thumbnail()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, hasExif);
    QFETCH(QByteArray, thumbnail);

    qmeta::Jpeg jpeg(file);
    QCOMPARE(jpeg.exif != nullptr, hasExif);
    QCOMPARE(jpeg.thumbnail(), thumbnail);
}

void TestQmetaExif::firstDirectoryOffset_data()
{
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<quint32>("offset");
    QTest::newRow("II at 8") << false << 8u;
    QTest::newRow("II at 0x20") << false << 0x20u;
    QTest::newRow("MM at 0x20") << true << 0x20u;
    // An odd offset: directories need not start on an even position.
    QTest::newRow("MM at 0x101") << true << 0x101u;
}

void TestQmetaExif::firstDirectoryOffset()
{
    QFETCH(bool, bigEndian);
    QFETCH(quint32, offset);
    Layout l;
    l.bigEndian = bigEndian;
    l.firstOffset = offset;
    qmeta::Jpeg jpeg(cameraFile(l));
    QVERIFY(jpeg.exif);
    QCOMPARE(jpeg.exif->tiff->base, TiffAt);
    QCOMPARE(jpeg.exif->tiff->ifd0Pos, TiffAt + offset);
    QCOMPARE(jpeg.exif->tiff->bigEndian, bigEndian);
    // The index holds the file position of the 12-byte entry, not its value. Make is the first
    // entry and follows the 2-byte count, so with IFD0 at 8 it is at 12 + 8 + 2 = 22.
    QCOMPARE(jpeg.exif->entries.value(Make), TiffAt + offset + 2);
}

void TestQmetaExif::unknownTagNotIndexed()
{
    qmeta::Jpeg jpeg(cameraFile(Layout()));
    QVERIFY(jpeg.exif);
    QVERIFY(jpeg.exif->entries.contains(Orientation));
    QVERIFY(jpeg.exif->entries.contains(DateTimeOriginal)); // from the EXIF directory
    QVERIFY(!jpeg.exif->entries.contains(PrintImTag));
    // Asking for a tag that was not indexed gives an empty value, although the file does hold the
    // entry.
    QVERIFY(jpeg.exif->value(PrintImTag).isEmpty());
}

void TestQmetaExif::values_data()
{
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<unsigned>("tag");
    QTest::addColumn<QByteArray>("value");

    // Numbers come out with the most significant byte first in both byte orders, so one expected
    // value serves II and MM. A rational is turned round per 4-byte half, not as one 8-byte
    // number: 72/1 and 300/1 (0x12C).
    const QByteArray rational = QByteArray::fromHex("00000048"
                                                    "00000001"
                                                    "0000012c"
                                                    "00000001");
    for (bool big : {false, true}) {
        const char *order = big ? "MM" : "II";
        QTest::addRow("%s rational, 2 elements", order) << big << 282u << rational;
        QTest::addRow("%s short", order) << big << 274u << QByteArray("\x00\x06", 2);
        QTest::addRow("%s ascii", order) << big << 271u << QByteArray("Canon\0", 6);
        QTest::addRow("%s ascii out of line", order)
            << big << 36867u << QByteArray("2024:05:01 10:00:00");
    }
}

void TestQmetaExif::values()
{
    QFETCH(bool, bigEndian);
    QFETCH(unsigned, tag);
    QFETCH(QByteArray, value);
    Layout l;
    l.bigEndian = bigEndian;
    qmeta::Jpeg jpeg(cameraFile(l));
    QVERIFY(jpeg.exif);
    QCOMPARE(jpeg.exif->value(tag), value);
}

void TestQmetaExif::orientation_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("expected");

    for (bool big : {false, true}) {
        Layout l;
        l.bigEndian = big;
        QTest::addRow("%s camera file, 6", big ? "MM" : "II") << cameraFile(l) << 6;
    }
    // The type is a parameter because the reader has to take both a SHORT and a LONG here. An
    // empty value list gives an entry with count 0.
    const auto ifd0Only = [](quint16 type, const QList<quint32> &values) {
        return exifWith([&](TiffBuilder &t, int d) {
            t.addNumbers(d, Orientation, TiffBuilder::Type(type), values);
        });
    };
    for (int v = 1; v <= 8; ++v)
        QTest::addRow("short %d", v) << ifd0Only(TiffBuilder::Short, {quint32(v)}) << v;
    QTest::addRow("long 8") << ifd0Only(TiffBuilder::Long, {8}) << 8;
    // Only 1 to 8 are orientations; for everything else the expected answer is 1, the same as
    // without a tag.
    QTest::addRow("zero") << ifd0Only(TiffBuilder::Short, {0}) << 1;
    QTest::addRow("nine") << ifd0Only(TiffBuilder::Short, {9}) << 1;
    // The low 16 bits of 0x10006 are 6, so the row fails if the value is cut to a SHORT before its
    // range is checked.
    QTest::addRow("huge") << ifd0Only(TiffBuilder::Long, {0x10006}) << 1;
    QTest::addRow("no value") << ifd0Only(TiffBuilder::Short, {}) << 1;

    // A tag in IFD1 describes the thumbnail, not the picture.
    {
        TiffBuilder t(false);
        const int ifd0 = t.addDirectory();
        const int ifd1 = t.addDirectory();
        t.addBytes(ifd0, Make, TiffBuilder::Ascii, QByteArray("Canon\0", 6));
        t.chain(ifd0, ifd1);
        t.addNumbers(ifd1, Orientation, TiffBuilder::Short, {8});
        t.addThumbnail(ifd1, ThumbBytes);
        QTest::addRow("only in IFD1")
            << JpegBuilder::file({JpegBuilder::exifSegment(t.build())}) << 1;
        // build() is const and leaves the builder as it was, so the same one can get another entry
        // and be built again.
        t.addNumbers(ifd0, Orientation, TiffBuilder::Short, {3});
        QTest::addRow("IFD0 and IFD1")
            << JpegBuilder::file({JpegBuilder::exifSegment(t.build())}) << 3;
    }
    // The entry's value lies outside the EXIF block: nothing is read past it.
    QTest::addRow("value out of block") << exifWith([](TiffBuilder &t, int d) {
        // Four SHORTs take 8 bytes and do not fit the field, so the field is read as an offset,
        // far past the end of the block.
        t.addRaw(d, Orientation, TiffBuilder::Short, 4, 0x7FFFFFF0);
    }) << 1;
    QTest::addRow("no EXIF") << JpegBuilder::file({}) << 1;
    QTest::addRow("not a JPEG") << QByteArray("\x89PNG\r\n\x1a\n", 8) << 1;
}

void TestQmetaExif::orientation()
{
    QFETCH(QByteArray, file);
    QFETCH(int, expected);
    const qmeta::Jpeg jpeg(file);
    QCOMPARE(jpeg.orientation(), expected);
}

void TestQmetaExif::loopsEnd_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("thumbnail");

    for (bool big : {false, true}) {
        const char *order = big ? "MM" : "II";
        {
            // In each of these shapes the thumbnail sits in a directory that takes part in the
            // loop. Cutting the loop is not enough: what the directory holds must have been
            // indexed by then.
            TiffBuilder t(big);
            const int ifd0 = t.addDirectory();
            const int ifd1 = t.addDirectory();
            t.addNumbers(ifd0, Orientation, TiffBuilder::Short, {1});
            t.chain(ifd0, ifd1);
            t.chain(ifd1, ifd0);
            t.addThumbnail(ifd1, ThumbBytes);
            QTest::addRow("%s IFD1 chains back to IFD0", order)
                << JpegBuilder::file({JpegBuilder::exifSegment(t.build())}) << ThumbBytes;
        }
        {
            TiffBuilder t(big);
            const int ifd0 = t.addDirectory();
            t.addThumbnail(ifd0, ThumbBytes);
            t.chain(ifd0, ifd0);
            QTest::addRow("%s IFD0 chains to itself", order)
                << JpegBuilder::file({JpegBuilder::exifSegment(t.build())}) << ThumbBytes;
        }
        {
            TiffBuilder t(big);
            const int ifd0 = t.addDirectory();
            const int exif = t.addDirectory();
            t.addPointer(ifd0, ExifPointer, exif);
            t.addPointer(exif, ExifPointer, ifd0);
            // The EXIF directory points back to IFD0 and also to itself, so the sub-directory
            // pointers need the same guard against repeats as the chain.
            t.addPointer(exif, GpsPointer, exif);
            t.addThumbnail(exif, ThumbBytes);
            QTest::addRow("%s EXIF and GPS pointers back", order)
                << JpegBuilder::file({JpegBuilder::exifSegment(t.build())}) << ThumbBytes;
        }
        {
            // Two directories pointing at each other through both the chain and pointers.
            TiffBuilder t(big);
            const int a = t.addDirectory();
            const int b = t.addDirectory();
            t.addPointer(a, ExifPointer, b);
            t.addPointer(b, GpsPointer, a);
            t.chain(a, b);
            t.chain(b, a);
            t.addThumbnail(b, ThumbBytes);
            QTest::addRow("%s chain and pointers in a ring", order)
                << JpegBuilder::file({JpegBuilder::exifSegment(t.build())}) << ThumbBytes;
        }
    }
}

void TestQmetaExif::loopsEnd()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, thumbnail);
    qmeta::Jpeg jpeg(file);
    QVERIFY(jpeg.exif);
    QCOMPARE(jpeg.thumbnail(), thumbnail);
}

void TestQmetaExif::chainLoopLeavesRoomForSubDirectories()
{
    // IFD0 -> IFD1 -> IFD0: the loop is cut at the first directory seen again, so the
    // EXIF directory behind IFD0's pointer is still read.
    TiffBuilder t(false);
    const int ifd0 = t.addDirectory();
    const int ifd1 = t.addDirectory();
    const int exif = t.addDirectory();
    t.addPointer(ifd0, ExifPointer, exif);
    t.chain(ifd0, ifd1);
    t.chain(ifd1, ifd0);
    t.addThumbnail(ifd1, ThumbBytes);
    t.addBytes(exif, DateTimeOriginal, TiffBuilder::Ascii, "2024:05:01 10:00:00");
    qmeta::Jpeg jpeg(JpegBuilder::file({JpegBuilder::exifSegment(t.build())}));
    QVERIFY(jpeg.exif);
    QCOMPARE(jpeg.exif->value(DateTimeOriginal), QByteArray("2024:05:01 10:00:00"));
    QCOMPARE(jpeg.thumbnail(), ThumbBytes);
}

void TestQmetaExif::longChainIsCapped()
{
    // 500 distinct chained directories: the walk stops after a bounded number of them
    // and keeps what it found.
    TiffBuilder t(false);
    int previous = -1;
    for (int i = 0; i < 500; ++i) {
        const int d = t.addDirectory();
        // Each directory has one entry and takes 18 bytes, 9000 in all, so the chain fits into one
        // segment. Make marks the first directory and Orientation the last; the tags between are
        // not checked.
        t.addNumbers(d,
                     quint16(i == 0     ? Make
                             : i == 499 ? Orientation
                                        : 0x9000 + i),
                     TiffBuilder::Short, {1});
        if (previous >= 0)
            t.chain(previous, d);
        previous = d;
    }
    qmeta::Jpeg jpeg(JpegBuilder::file({JpegBuilder::exifSegment(t.build())}));
    QVERIFY(jpeg.exif);
    QVERIFY(jpeg.exif->entries.contains(Make));
    // Only the two ends are tested, so the limit may change freely as long as it stays below 500
    // directories.
    QVERIFY(!jpeg.exif->entries.contains(Orientation));
}

void TestQmetaExif::malformedStaysInsideFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<unsigned>("tag");

    const auto build = [](auto &&shape) {
        TiffBuilder t(false);
        const int ifd0 = t.addDirectory();
        shape(t, ifd0);
        return JpegBuilder::file({JpegBuilder::exifSegment(t.build())});
    };

    // The byte size is count times type size, which does not fit in 32 bits: 0x7FFFFFFF * 4 is
    // 0x1FFFFFFFC, and its low 32 bits read as a signed number are -4. The RATIONAL row does the
    // same with 8 bytes per element.
    QTest::newRow("count 2^31-1 of LONG")
        << build([](TiffBuilder &t, int d) { t.addRaw(d, Make, 4, 0x7FFFFFFF, 8); }) << 271u;
    QTest::newRow("count 2^32-1 of RATIONAL")
        << build([](TiffBuilder &t, int d) { t.addRaw(d, Make, 5, 0xFFFFFFFF, 8); }) << 271u;
    QTest::newRow("value offset past the end")
        << build([](TiffBuilder &t, int d) { t.addRaw(d, Make, 2, 100, 0xFFFFFFF0); }) << 271u;
    // As a signed 32-bit number this offset is negative, which a check against the upper end alone
    // would let through.
    QTest::newRow("value offset 2^31")
        << build([](TiffBuilder &t, int d) { t.addRaw(d, Make, 2, 100, 0x80000000); }) << 271u;
    QTest::newRow("unknown type") << build([](TiffBuilder &t, int d) {
        t.addRaw(d, Make, 99, 1000, 8);
    }) << 271u;
    QTest::newRow("thumbnail offset past the end") << build([](TiffBuilder &t, int d) {
        t.addRaw(d, 513, 4, 1, 0xFFFFFF00);
        t.addRaw(d, 514, 4, 1, 100);
    }) << 513u;
    QTest::newRow("thumbnail length 2^32-1") << build([](TiffBuilder &t, int d) {
        t.addRaw(d, 513, 4, 1, 8);
        t.addRaw(d, 514, 4, 1, 0xFFFFFFFF);
    }) << 514u;
    QTest::newRow("EXIF pointer past the end")
        << build([](TiffBuilder &t, int d) { t.addRaw(d, ExifPointer, 4, 1, 0xFFFFFFF0); })
        << 34665u;
    // Offset 0 is the header, where the "II" mark read as an entry count would promise 0x4949 =
    // 18761 entries.
    QTest::newRow("EXIF pointer into the header")
        << build([](TiffBuilder &t, int d) { t.addRaw(d, ExifPointer, 4, 1, 0); }) << 34665u;
    QTest::newRow("EXIF pointer with 5000 elements")
        << build([](TiffBuilder &t, int d) { t.addRaw(d, ExifPointer, 4, 5000, 8); }) << 34665u;

    // IFD0 promises 65535 entries in a file of a few dozen bytes.
    QByteArray many =
        build([](TiffBuilder &t, int d) { t.addNumbers(d, Make, TiffBuilder::Short, {1}); });
    // The count of IFD0, 8 bytes into the TIFF data. Both bytes are FF, so the byte order makes no
    // difference.
    many[TiffAt + 8] = '\xFF';
    many[TiffAt + 9] = '\xFF';
    QTest::newRow("65535 entries declared") << many << 271u;

    QByteArray chained =
        build([](TiffBuilder &t, int d) { t.addNumbers(d, Make, TiffBuilder::Short, {1}); });
    // The link to the next directory follows the count (2 bytes) and the single entry (12 bytes)
    // of IFD0.
    patch32(chained, TiffAt + 8 + 2 + 12, 0x7FFFFFF0, false);
    QTest::newRow("next directory past the end") << chained << 271u;
}

void TestQmetaExif::malformedStaysInsideFile()
{
    QFETCH(QByteArray, file);
    QFETCH(unsigned, tag);
    qmeta::Jpeg jpeg(file);
    QVERIFY(jpeg.exif);
    // The bad part must not cost the entry itself: it stays in the index, and only its value is
    // cut short or empty.
    QVERIFY(jpeg.exif->entries.contains(tag));
    QVERIFY(jpeg.exif->value(tag).size() <= file.size());
    QVERIFY(jpeg.thumbnail().size() <= file.size());
    // An index position must leave room for a whole entry. In the 40-byte file that declares 65535
    // entries, the one at 22 ends at 34, but a second would end at 46 and may not be indexed.
    for (auto it = jpeg.exif->entries.cbegin(); it != jpeg.exif->entries.cend(); ++it)
        QVERIFY(it.value() + 12 <= file.size());
}

void TestQmetaExif::readsStayInsideExifBlock_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("blockEnd");
    QTest::addColumn<unsigned>("tag");
    QTest::addColumn<qint64>("valueSize");
    QTest::addColumn<qint64>("thumbnailSize");

    // Offset 8 is the directory itself, a valid place inside the block, so only the huge count can
    // carry the read too far.
    const auto hugeMake = [](TiffBuilder &t, int d) { t.addRaw(d, Make, 4, 0x7FFFFFFF, 8); };
    // The first element is taken from offset 8, where the count 2 and the tag 513 read as one LONG
    // give 0x02010002. That is past the block, hence the empty thumbnail expected below.
    const auto hugeOffset = [](TiffBuilder &t, int d) {
        t.addRaw(d, 513, 4, 0x7FFFFFFF, 8);
        t.addRaw(d, 514, 4, 1, 16);
    };
    const auto hugeLength = [](TiffBuilder &t, int d) {
        t.addRaw(d, 513, 4, 1, 8);
        t.addRaw(d, 514, 4, 1, 0xFFFFFFFF);
    };
    // Whole LONGs from TIFF offset 8 to the block's end; bytes from there for a thumbnail.
    const auto longsTo = [](qint64 end) { return (end - TiffAt - 8) / 4 * 4; };
    const auto bytesTo = [](qint64 end) { return end - TiffAt - 8; };

    // -1 leaves the builder's length field alone. Lengths 4 and 0 cannot even cover the "Exif\0\0"
    // signature, so the reader has to fall back to its own limit.
    for (const auto &[name, lengthField] : {std::pair<const char *, int>{"length field", -1},
                                            {"implausible length 4", 4},
                                            {"implausible length 0", 0}}) {
        // The picture data behind the segment is 256 KiB long, so a read bounded only by the
        // file's end gives a clearly larger size than one bounded by the block.
        const auto file = [&](auto &&shape) {
            const QByteArray f = exifWith(shape);
            return lengthField < 0 ? f : withSegmentLength(f, lengthField);
        };
        // Without a usable length the block reaches 64 KiB from the segment's marker.
        const auto endOf = [&](const QByteArray &f) {
            return lengthField < 0 ? blockEndOf(f) : qint64(2 + 64 * 1024);
        };
        const QByteArray make = file(hugeMake);
        QTest::addRow("%s: LONG count 2^31-1", name)
            << make << endOf(make) << 271u << longsTo(endOf(make)) << qint64(0);
        const QByteArray offset = file(hugeOffset);
        QTest::addRow("%s: thumbnail offset count 2^31-1", name)
            << offset << endOf(offset) << 513u << longsTo(endOf(offset)) << qint64(0);
        const QByteArray length = file(hugeLength);
        QTest::addRow("%s: thumbnail length 2^32-1", name)
            << length << endOf(length) << 514u << qint64(4) << bytesTo(endOf(length));
    }

    // A length field promising more than the file holds: the file's end is the block's.
    const QByteArray cut = withSegmentLength(exifWith(hugeLength, QByteArray(100, 'p')), 0xFFFF);
    QTest::newRow("segment longer than the file: thumbnail length 2^32-1")
        << cut << qint64(cut.size()) << 514u << qint64(4) << bytesTo(cut.size());
}

void TestQmetaExif::readsStayInsideExifBlock()
{
    QFETCH(QByteArray, file);
    QFETCH(qint64, blockEnd);
    QFETCH(unsigned, tag);
    QFETCH(qint64, valueSize);
    QFETCH(qint64, thumbnailSize);

    qmeta::Jpeg jpeg(file);
    QVERIFY(jpeg.exif);
    QCOMPARE(jpeg.exif->tiff->end(), blockEnd);
    QVERIFY(jpeg.exif->entries.contains(tag));
    // Exact sizes, not upper bounds: a read that gives up and returns nothing fails as well as one
    // that goes too far.
    QCOMPARE(jpeg.exif->value(tag).size(), valueSize);
    QCOMPARE(jpeg.thumbnail().size(), thumbnailSize);
}

void TestQmetaExif::thumbnailTakesFirstElement_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("two elements each") << multiElementThumbnail(false);
    QTest::newRow("offset with 2^31-1 elements") << multiElementThumbnail(true);
}

void TestQmetaExif::thumbnailTakesFirstElement()
{
    QFETCH(QByteArray, file);
    qmeta::Jpeg jpeg(file);
    QVERIFY(jpeg.exif);
    QCOMPARE(jpeg.thumbnail(), ThumbBytes);
}

void TestQmetaExif::searchEndsAtStartOfScan_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("hasExif");

    const QByteArray exif = JpegBuilder::exifSegment(cameraTiff(Layout()));
    const QByteArray tables = QByteArray("\xFF\xDB\x00\x06\x00\x01\x02\x03", 8);
    QTest::newRow("EXIF before the start of scan")
        << JpegBuilder::file({tables, exif, startOfScan()}) << true;
    // The EXIF segment is intact and only its place differs, so finding it here would mean that
    // the search went on into picture data.
    QTest::newRow("EXIF after the start of scan")
        << JpegBuilder::file({tables, startOfScan(), exif}) << false;
    QTest::newRow("EXIF after the start of scan, no tables")
        << JpegBuilder::file({startOfScan(), exif}) << false;
    // Pairs are read as the search reads them: FF FF DA is FF FF, then DA.
    QTest::newRow("FF FF DA starts no scan")
        << JpegBuilder::file({QByteArray(1, '\xFF') + startOfScan(), exif}) << true;
    // A JFIF extension segment carrying a JPEG thumbnail, start of scan included.
    const QByteArray thumbnail = QByteArray("\xFF\xD8", 2) + tables + startOfScan() + "\xFF\xD9";
    const QByteArray payload = QByteArray("JFXX\0\x10", 6) + thumbnail;
    // The payload is 328 bytes long, so the field holds 330, written as 01 4A. The payload has its
    // own FF DA, which must not end the search for the EXIF segment behind it.
    const int length = int(payload.size()) + 2;
    const QByteArray jfxx =
        QByteArray("\xFF\xE0", 2) + char(length >> 8) + char(length & 0xFF) + payload;
    QTest::newRow("start of scan inside an earlier segment")
        << JpegBuilder::file({jfxx, exif, startOfScan()}) << true;
}

void TestQmetaExif::searchEndsAtStartOfScan()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, hasExif);
    qmeta::Jpeg jpeg(file);
    QCOMPARE(jpeg.exif != nullptr, hasExif);
    QCOMPARE(jpeg.thumbnail(), hasExif ? ThumbBytes : QByteArray());
}

void TestQmetaExif::everyTruncationIsSafe()
{
    for (bool big : {false, true}) {
        Layout l;
        l.bigEndian = big;
        const QByteArray whole = cameraFile(l);
        // The bound is inclusive, so the last round reads the complete file and the first an empty
        // one.
        for (int n = 0; n <= whole.size(); ++n) {
            qmeta::Jpeg jpeg(whole.left(n));
            const QByteArray thumb = jpeg.thumbnail();
            // Both an empty thumbnail and a shortened one pass, since every array starts with the
            // empty one. At n = 200 the file still holds 12 thumbnail bytes, from position 188 on;
            // anything returned must be the beginning of the real bytes.
            QVERIFY2(ThumbBytes.startsWith(thumb), qPrintable(QString::number(n)));
        }
    }
}

void TestQmetaExif::readsFromPath()
{
    // Declared before jpeg and so destroyed after it: the reader's file is closed by the time the
    // folder is removed.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Layout l;
    l.bigEndian = true;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(cameraFile(l));
    // Closing flushes the buffered bytes to disk; without it the reader could open a file that is
    // still empty or incomplete.
    out.close();

    qmeta::Jpeg jpeg(path);
    QVERIFY(jpeg.device);
    // The reader owns the device it opened from a path, so the device goes away together with it.
    QCOMPARE(jpeg.device->parent(), &jpeg);
    QCOMPARE(jpeg.thumbnail(), ThumbBytes);
}

void TestQmetaExif::missingFile()
{
    qmeta::Jpeg jpeg(QStringLiteral("/nonexistent/folder/photo.jpg"));
    QVERIFY(!jpeg.device);
    QVERIFY(!jpeg.isValid());
    QVERIFY(!jpeg.exif);
    // thumbnail() can be called without a device or an EXIF block and then gives an empty array.
    QVERIFY(jpeg.thumbnail().isEmpty());
}

void TestQmetaExif::constructorReadsOnlyExif()
{
    const QByteArray iptc =
        JpegBuilder::photoshopSegment({{1028, QByteArray(), JpegBuilder::iptcDataset(5, "title")}});
    // All three kinds of metadata are in the file and EXIF comes last, so the null iptc and xmp
    // below mean that they were not read, not that they were absent.
    const QByteArray file = JpegBuilder::file(
        {JpegBuilder::xmpSegment("<x/>"), iptc, JpegBuilder::exifSegment(cameraTiff(Layout()))});
    qmeta::Jpeg jpeg(file);
    QVERIFY(jpeg.exif);
    QVERIFY(!jpeg.iptc);
    QVERIFY(!jpeg.xmp);
    QCOMPARE(jpeg.exif->parent(), &jpeg);
}

void TestQmetaExif::nameTable_data()
{
    QTest::addColumn<unsigned>("tag");
    QTest::addColumn<QString>("name");
    QTest::newRow("34665") << 34665u << "Exif IFD Pointer";
    QTest::newRow("34853") << 34853u << "GPS Info IFD Pointer";
    QTest::newRow("40965") << 40965u << "Interoperability IFD Pointer";
    QTest::newRow("513") << 513u << "JPEG Interchange Format";
    QTest::newRow("514") << 514u << "JPEG Interchange Format Length";
    QTest::newRow("274") << 274u << "Orientation";
    QTest::newRow("36864") << 36864u << "Exif Version";
    QTest::newRow("41728") << 41728u << "File Source";
    QTest::newRow("42016") << 42016u << "Image Unique ID";
    // Tag 0 is a real key of the table, so a zero tag cannot be used to mean "no tag".
    QTest::newRow("GPS 0") << 0u << "GPS Version ID";
    QTest::newRow("GPS 30") << 30u << "GPS Differential";
}

void TestQmetaExif::nameTable()
{
    QFETCH(unsigned, tag);
    QFETCH(QString, name);
    qmeta::Exif exif;
    // The table is filled by the default constructor, with no file involved. Adding or removing a
    // name means changing this count.
    QCOMPARE(exif.names.size(), 120);
    QCOMPARE(exif.names.value(tag), name);
}

void TestQmetaExif::numbers()
{
    QCOMPARE(qmeta::TiffHeader::toUnsigned(QByteArray::fromHex("80000000")), 0x80000000u);
    // A value above the int range gives 0 and does not wrap to a negative number, while 0x7FFFFFFF
    // still passes unchanged.
    QCOMPARE(qmeta::TiffHeader::toInt(QByteArray::fromHex("80000000")), 0);
    QCOMPARE(qmeta::TiffHeader::toInt(QByteArray::fromHex("7fffffff")), 0x7FFFFFFF);
    QCOMPARE(qmeta::TiffHeader::toUnsigned(QByteArray::fromHex("0102")), 0x0102u);
    QCOMPARE(qmeta::TiffHeader::toUnsigned(QByteArray()), 0u);

    qmeta::TiffHeader header;
    // Sizes in bytes for types 1 to 12, so type t is at index t - 1: type 5, RATIONAL, has 8.
    const QList<int> sizes{1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    QCOMPARE(header.typeSizes.size(), 12);
    for (int type = 1; type <= 12; ++type)
        QCOMPARE(header.typeSizes.value(type), sizes.at(type - 1));

    // readBytes always hands out the most significant byte first.
    QByteArray bytes = QByteArray::fromHex("49492a0008000000") + QByteArray::fromHex("0000") +
                       QByteArray::fromHex("11223344");
    // The buffer works on the array itself, which therefore has to outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QVERIFY(header.read(&buffer, 0));
    QVERIFY(!header.bigEndian);
    // The header takes 8 bytes and the zero entry count 2, so the test number starts at 10. read()
    // has to come first, because readBytes() depends on the device and byte order it found.
    buffer.seek(10);
    QCOMPARE(header.readBytes(4), QByteArray::fromHex("44332211"));
}

// Runs the tests without a GUI application, so no display is needed. The include that follows
// brings in the meta-object code for the Q_OBJECT class, which is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestQmetaExif)
#include "tst_qmeta_exif.moc"
