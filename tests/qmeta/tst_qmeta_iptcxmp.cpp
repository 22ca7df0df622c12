/*
 * Builds small JPEG files in memory and checks where the metadata readers of qmeta::Jpeg find IPTC
 * and XMP data, and when they must find nothing. The data slots assemble the files from
 * JpegBuilder segments, and the test slots construct a Jpeg over the bytes, call readIptc() or
 * readXmp(), then look at its iptc and xmp pointers. A null pointer means nothing was accepted, so
 * the tests check it before using the result. Offsets are compared with positions in the same byte
 * array.
 */
#include "Iptc.h"
#include "Jpeg.h"
#include "JpegBuilder.h"
#include "TiffBuilder.h"
#include "Xmp.h"

#include <QtTest>

namespace {

constexpr int ObjectName = 5;
constexpr int Keywords = 25;
constexpr int Headline = 105;

using Resources = QList<JpegBuilder::Resource>;

// A small but complete EXIF segment, longer than any identifier a search reads.
QByteArray exifSegment()
{
    TiffBuilder t(true);
    const int ifd0 = t.addDirectory();
    // The explicit length 17 counts 16 characters and the terminating NUL, which TIFF ASCII values
    // include.
    t.addBytes(ifd0, 271, TiffBuilder::Ascii, QByteArray("Maker of cameras\0", 17));
    t.addNumbers(ifd0, 274, TiffBuilder::Short, {1});
    return JpegBuilder::exifSegment(t.build());
}

// An EXIF segment whose thumbnail, a JPEG stream, has a start of scan of its own.
QByteArray exifWithThumbnail()
{
    // The length 18 is needed because the data contains zero bytes, at which a plain C string
    // would end. The scan data's FF 00 is a stuffed byte, not a marker. In all the thumbnail has
    // 18 + 4 * 20 + 2 = 100 bytes.
    const QByteArray thumbnail = QByteArray("\xFF\xD8\xFF\xDB\x00\x04\x01\x02"
                                            "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00",
                                            18) +
                                 QByteArray("\x12\xFF\x00\x34", 4).repeated(20) + "\xFF\xD9";
    TiffBuilder t(false);
    const int ifd0 = t.addDirectory();
    const int ifd1 = t.addDirectory();
    t.addNumbers(ifd0, 274, TiffBuilder::Short, {1});
    t.chain(ifd0, ifd1);
    t.addThumbnail(ifd1, thumbnail);
    return JpegBuilder::exifSegment(t.build());
}

// A start of scan header and a little entropy-coded data.
QByteArray startOfScan()
{
    return QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10) +
           QByteArray("\x12\x34\xFF\x00\x56", 5).repeated(50);
}

QByteArray withIptc(const Resources &resources)
{
    return JpegBuilder::file({JpegBuilder::photoshopSegment(resources)});
}

} // namespace

// The IPTC reader (Photoshop resource blocks, record-2 datasets) and the XMP reader.
class TestQmetaIptcXmp : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots as tests; a slot ending in _data supplies the rows that its
    // namesake reads with QFETCH.
    void iptcBlockFound_data();
    void iptcBlockFound();
    void repeatedDatasets();
    void unknownDatasetEndsParsing();
    void iptcRejected_data();
    void iptcRejected();
    void xmp_data();
    void xmp();
    void searchesEndAtStartOfScan_data();
    void searchesEndAtStartOfScan();
};

void TestQmetaIptcXmp::iptcBlockFound_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray iptc = JpegBuilder::iptcDataset(ObjectName, "Balloon");

    QTest::newRow("only block") << withIptc({{1028, {}, iptc}});
    // Photoshop pads resource data to an even size, so the three bytes "abc" occupy four. A reader
    // that steps by the stated size alone would miss the next 8BIM by one byte.
    QTest::newRow("after a block of odd size") << withIptc({{1005, {}, "abc"}, {1028, {}, iptc}});
    QTest::newRow("after a block of even size") << withIptc({{1005, {}, "ab"}, {1028, {}, iptc}});
    // The name is a length byte plus text, padded to an even total: "n" takes 1 + 1 = 2 bytes,
    // while "nm" takes 1 + 2 = 3 and one pad byte.
    QTest::newRow("after an odd name") << withIptc({{1005, "n", "abc"}, {1028, {}, iptc}});
    QTest::newRow("after an even name") << withIptc({{1005, "nm", "abcd"}, {1028, "x", iptc}});
    QTest::newRow("after an EXIF segment")
        << JpegBuilder::file({exifSegment(), JpegBuilder::photoshopSegment({{1028, {}, iptc}})});
}

void TestQmetaIptcXmp::iptcBlockFound()
{
    QFETCH(QByteArray, file);
    qmeta::Jpeg jpeg(file);
    jpeg.readIptc();
    QVERIFY(jpeg.iptc);
    QCOMPARE(jpeg.iptc->parent(), &jpeg);
    QCOMPARE(jpeg.iptc->entries.size(), 1);
    // An entry maps a dataset number to the file position of that number's byte, not of its value;
    // dataset() takes this position.
    const qint64 at = jpeg.iptc->entries.value(ObjectName);
    // The marker 0x1C and the record number precede the dataset number, so the block starts two
    // bytes earlier.
    QCOMPARE(jpeg.iptc->offset, at - 2);
    QCOMPARE(file.at(at), char(ObjectName));
    QCOMPARE(jpeg.iptc->dataset(at), QByteArray("Balloon"));
}

void TestQmetaIptcXmp::repeatedDatasets()
{
    // Keywords and headlines alternate to show that repeats are handled by dataset number:
    // keywords accumulate, while a later headline replaces the earlier one.
    const QByteArray data =
        JpegBuilder::iptcDataset(Keywords, "red") + JpegBuilder::iptcDataset(Headline, "First") +
        JpegBuilder::iptcDataset(Keywords, "green") + JpegBuilder::iptcDataset(Headline, "Second") +
        JpegBuilder::iptcDataset(Keywords, "blue");
    qmeta::Jpeg jpeg(withIptc({{1028, {}, data}}));
    jpeg.readIptc();
    QVERIFY(jpeg.iptc);

    QList<QByteArray> keywords;
    for (qint64 at : jpeg.iptc->entries.values(Keywords))
        keywords.append(jpeg.iptc->dataset(at));
    // Sorting keeps the test independent of the order in which values() returns entries with equal
    // keys.
    std::sort(keywords.begin(), keywords.end());
    QCOMPARE(keywords, (QList<QByteArray>{"blue", "green", "red"}));

    QCOMPARE(jpeg.iptc->entries.values(Headline).size(), 1);
    QCOMPARE(jpeg.iptc->dataset(jpeg.iptc->entries.value(Headline)), QByteArray("Second"));
}

void TestQmetaIptcXmp::unknownDatasetEndsParsing()
{
    // Dataset 99 is not in the table: its value is not read, so its length bytes are taken
    // for the next marker and parsing ends before "Later".
    const QByteArray data = JpegBuilder::iptcDataset(ObjectName, "Name") +
                            JpegBuilder::iptcDataset(99, "zz") +
                            JpegBuilder::iptcDataset(Headline, "Later");
    qmeta::Jpeg jpeg(withIptc({{1028, {}, data}}));
    jpeg.readIptc();
    QVERIFY(jpeg.iptc);
    QVERIFY(jpeg.iptc->entries.contains(ObjectName));
    QVERIFY(jpeg.iptc->entries.contains(99));
    // The entry itself is kept, but its value reads as empty. The length bytes 00 02 follow the
    // number, and 00 is not the marker 0x1C.
    QVERIFY(jpeg.iptc->dataset(jpeg.iptc->entries.value(99)).isEmpty());
    QVERIFY(!jpeg.iptc->entries.contains(Headline));
}

void TestQmetaIptcXmp::iptcRejected_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray iptc = JpegBuilder::iptcDataset(ObjectName, "Balloon");

    QTest::newRow("no APP13") << JpegBuilder::file({});
    QByteArray other = withIptc({{1028, {}, iptc}});
    // Offset 6 skips the start of image, the APP13 marker and the segment length, two bytes each.
    // Both version strings have 13 characters, so the length stays right.
    other.replace(6, 13, "Photoshop 2.5");
    QTest::newRow("not Photoshop 3.0") << other;
    QTest::newRow("no IPTC block") << withIptc({{1005, {}, "abc"}, {1036, {}, "thumb"}});
    QTest::newRow("IPTC block not starting with a dataset") << withIptc({{1028, {}, "xx" + iptc}});
    // The first dataset is well formed, with a one-byte value, but belongs to record 1; the record
    // 2 dataset behind it must not rescue the block.
    QTest::newRow("record 1 dataset first")
        << withIptc({{1028, {}, QByteArray("\x1C\x01\x5A\x00\x01\x41", 6) + iptc}});
    QByteArray broken = withIptc({{1005, {}, "abc"}, {1028, {}, iptc}});
    // This hits the first resource, so the intact IPTC resource after it must stay unreached.
    broken.replace(broken.indexOf("8BIM"), 4, "8BIX");
    QTest::newRow("resource without 8BIM") << broken;
    QByteArray huge = withIptc({{1005, {}, "abcd"}, {1028, {}, iptc}});
    // The size field follows the signature (4 bytes), the id (2) and the empty padded name (2),
    // hence + 8. The new size, 0xFFFFFFF0, would be -16 as a signed 32-bit number.
    huge.replace(huge.indexOf("8BIM") + 8, 4, "\xFF\xFF\xFF\xF0");
    QTest::newRow("resource size past the end") << huge;
}

void TestQmetaIptcXmp::iptcRejected()
{
    QFETCH(QByteArray, file);
    qmeta::Jpeg jpeg(file);
    jpeg.readIptc();
    QVERIFY(!jpeg.iptc);
}

void TestQmetaIptcXmp::xmp_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("found");

    const QByteArray body = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"></x:xmpmeta>";
    QTest::newRow("without wrapper") << JpegBuilder::file({JpegBuilder::xmpSegment(body)}) << true;
    QTest::newRow("wrapper and trailer")
        << JpegBuilder::file({JpegBuilder::xmpSegment(JpegBuilder::wrappedXmp(body))}) << true;
    QTest::newRow("wrapper without trailer")
        << JpegBuilder::file({JpegBuilder::xmpSegment(JpegBuilder::wrappedXmp(body, false))})
        << false;

    // Once a valid wrapper opens, a trailer with end="r" does not close it for this reader; the
    // rows that succeed with a wrapper end in "w".
    QByteArray readOnly = JpegBuilder::wrappedXmp(body, false) + "<?xpacket end=\"r\"?>";
    QTest::newRow("read-only trailer")
        << JpegBuilder::file({JpegBuilder::xmpSegment(readOnly)}) << false;

    // A wrapper whose id is wrong counts as no wrapper at all.
    QByteArray badId = JpegBuilder::wrappedXmp(body, false);
    badId.replace("W5M0", "W5M1");
    QTest::newRow("wrapper with another id")
        << JpegBuilder::file({JpegBuilder::xmpSegment(badId)}) << true;
    QByteArray noBom = JpegBuilder::wrappedXmp(body, false);
    // The bytes are removed before xmpSegment() builds the segment, so its length matches the
    // shorter packet. The missing trailer does no harm, as in the row above.
    noBom.replace("\xEF\xBB\xBF", "");
    QTest::newRow("wrapper without byte-order mark")
        << JpegBuilder::file({JpegBuilder::xmpSegment(noBom)}) << true;

    QTest::newRow("trailer found in a later segment")
        << JpegBuilder::file({JpegBuilder::xmpSegment(JpegBuilder::wrappedXmp(body, false)),
                              JpegBuilder::xmpSegment("<?xpacket end=\"w\"?>")})
        << true;
    QTest::newRow("after the EXIF segment")
        << JpegBuilder::file({exifSegment(), JpegBuilder::xmpSegment(body)}) << true;
    QTest::newRow("no XMP segment") << JpegBuilder::file({exifSegment()}) << false;
    QByteArray shortSignature = JpegBuilder::file({JpegBuilder::xmpSegment(body)});
    // The replacement has the same length, so the finished segment stays well formed and just its
    // signature fails to match.
    shortSignature.replace("xap/1.0/", "xap/1.1/");
    QTest::newRow("other signature") << shortSignature << false;
}

void TestQmetaIptcXmp::xmp()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, found);
    qmeta::Jpeg jpeg(file);
    // Constructing the Jpeg must not load XMP; that is left to readXmp().
    QVERIFY(!jpeg.xmp);
    jpeg.readXmp();
    QCOMPARE(jpeg.xmp != nullptr, found);
    if (found) {
        QCOMPARE(jpeg.xmp->parent(), &jpeg);
        // The signature has 28 characters and a terminating NUL, so the packet starts 29 bytes
        // after its beginning. A wrapper counts as part of the packet, and with two XMP segments
        // the first one sets the offset.
        const qint64 packet = file.indexOf("http://ns.adobe.com/xap/1.0/") + 29;
        QCOMPARE(jpeg.xmp->offset, packet);
    }
}

void TestQmetaIptcXmp::searchesEndAtStartOfScan_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("found");

    const QByteArray iptc =
        JpegBuilder::photoshopSegment({{1028, {}, JpegBuilder::iptcDataset(ObjectName, "B")}});
    const QByteArray xmp = JpegBuilder::xmpSegment(JpegBuilder::wrappedXmp("<x:xmpmeta/>"));
    QTest::newRow("before the start of scan")
        << JpegBuilder::file({iptc, xmp, startOfScan()}) << true;
    QTest::newRow("after the start of scan")
        << JpegBuilder::file({startOfScan(), iptc, xmp}) << false;
    // The thumbnail's start of scan lies inside the EXIF segment.
    QTest::newRow("after an EXIF thumbnail")
        << JpegBuilder::file({exifWithThumbnail(), iptc, xmp, startOfScan()}) << true;
    // The search must step over the thumbnail's scan yet still stop at the main image's, so
    // ignoring every scan marker would fail here.
    QTest::newRow("after an EXIF thumbnail and the start of scan")
        << JpegBuilder::file({exifWithThumbnail(), startOfScan(), iptc, xmp}) << false;
}

void TestQmetaIptcXmp::searchesEndAtStartOfScan()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, found);
    qmeta::Jpeg jpeg(file);
    // EXIF is expected straight after construction, before either read call.
    QCOMPARE(jpeg.exif != nullptr, file.contains("Exif"));
    jpeg.readIptc();
    jpeg.readXmp();
    QCOMPARE(jpeg.iptc != nullptr, found);
    QCOMPARE(jpeg.xmp != nullptr, found);
}

// The guiless main creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestQmetaIptcXmp)
#include "tst_qmeta_iptcxmp.moc"
