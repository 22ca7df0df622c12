/*
 * Checks how one picture file becomes a captioned thumbnail. Most of the tests build a picture in
 * memory, write it to a temporary directory and pass its path to ThumbnailMaker::make; the rest
 * call the static helpers for names, sizes and EXIF bytes directly. Pictures are plain or
 * four-coloured, so the sampled pixels show which source a thumbnail came from and which way up it
 * is. Several tests lower QImageReader's process-wide allocation limit, so init and cleanup save
 * and restore it around each run.
 */
#include "PhotoFixtures.h"
#include "ThumbnailMaker.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The embedded thumbnail and the photo around it get different colours, so the colour of the
// result tells which of them was read even when both give the same size.
const QColor ThumbColour(200, 30, 30);
const QColor PhotoColour(30, 30, 200);

// Close enough for a JPEG round trip.
bool near(QRgb a, const QColor &b)
{
    // Each channel may differ by at most 23. ThumbColour and PhotoColour are 170 apart in red and
    // in blue, so no pixel can pass for both.
    return qAbs(qRed(a) - b.red()) < 24 && qAbs(qGreen(a) - b.green()) < 24 &&
           qAbs(qBlue(a) - b.blue()) < 24;
}

// The colours at the centres of a picture's four quarters.
QList<QRgb> quarterCentres(const QImage &image)
{
    // Integer division picks the points: a 120x90 picture is sampled at x 30 and 90, y 22 and 67.
    // The order is top left, top right, bottom left, bottom right, and the image must not be
    // empty.
    const int w = image.width();
    const int h = image.height();
    return {image.pixel(w / 4, h / 4), image.pixel(3 * w / 4, h / 4), image.pixel(w / 4, 3 * h / 4),
            image.pixel(3 * w / 4, 3 * h / 4)};
}

} // namespace

// Making one thumbnail: captions, the JPEG test on the name, the sizes from an EXIF
// thumbnail and from a whole decode, and pictures too big for a whole decode.
class TestThumbnailMaker : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function, and once per row where a matching
    // _data slot supplies rows.
    void init();
    void cleanup();
    void nameOf_data();
    void nameOf();
    void isJpegName_data();
    void isJpegName();
    void wholePictureSize_data();
    void wholePictureSize();
    void make_data();
    void make();
    void exifThumbnailBytes_data();
    void exifThumbnailBytes();
    void fileGoneAfterListing();
    void bigJpegDecodedAtReducedSize();
    void pageSizePngWithAlpha();
    void upright_data();
    void upright();

private:
    // Lives as long as the test object, so all tests and rows share one directory, and rows with
    // the same file name use the same path.
    QTemporaryDir dir;
    int limit = 0;
};

void TestThumbnailMaker::init()
{
    limit = QImageReader::allocationLimit();
}

void TestThumbnailMaker::cleanup()
{
    // Runs after a failed check too, so a lowered limit cannot leak into the next test.
    QImageReader::setAllocationLimit(limit);
}

void TestThumbnailMaker::nameOf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("slashes") << "/home/u/Pictures/a.jpg"
                             << "a.jpg";
    QTest::newRow("backslashes") << "C:\\pics\\b.png"
                                 << "b.png";
    // The name starts after the backslash; cutting at the slash would give y\c.gif instead.
    QTest::newRow("backslash wins") << "/x/y\\c.gif"
                                    << "c.gif";
    QTest::newRow("no separator") << "a.jpg"
                                  << "a.jpg";
    // A separator at the very start or the very end does not split the path: the whole text comes
    // back, so the caption is not empty for "dir\".
    QTest::newRow("separator first") << "/a.jpg"
                                     << "/a.jpg";
    QTest::newRow("nothing after it") << "dir\\"
                                      << "dir\\";
}

void TestThumbnailMaker::nameOf()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(ThumbnailMaker::nameOf(path), name);
}

void TestThumbnailMaker::isJpegName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("jpeg");
    QTest::newRow("a.jpg") << "a.jpg" << true;
    QTest::newRow("A.JPG") << "A.JPG" << true;
    QTest::newRow("a.Jpg") << "a.Jpg" << false;
    QTest::newRow("a.jpeg") << "a.jpeg" << false;
    QTest::newRow("jpg.png") << "jpg.png" << false;
    QTest::newRow("x.PNG") << "x.PNG" << false;
    // The extension need not come last: ".jpg" inside the name is enough, while "jpg.png" above
    // fails for want of the dot. Only all-lower or all-upper case counts, and ".jpeg" does not.
    QTest::newRow("a.jpg.png") << "a.jpg.png" << true;
}

void TestThumbnailMaker::isJpegName()
{
    QFETCH(QString, name);
    QFETCH(bool, jpeg);
    QCOMPARE(ThumbnailMaker::isJpegName(name), jpeg);
}

void TestThumbnailMaker::wholePictureSize_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("thumbnail");
    const QSize photo(120, 147);
    QTest::newRow("4000x3000") << photo << QSize(4000, 3000) << QSize(120, 90);
    // The longer side gets the box's width, 120, even when upright. Fitting the box of 120x147
    // would give 110x147 instead.
    QTest::newRow("3000x4000") << photo << QSize(3000, 4000) << QSize(90, 120);
    QTest::newRow("square") << photo << QSize(500, 500) << QSize(120, 120);
    // Fractions are dropped, and the height fits the already shortened width: 2480 * 120 / 3508 =
    // 84.8 gives 84, then 84 * 3508 / 2480 = 118.8 gives 118.
    QTest::newRow("A4 page") << photo << QSize(2480, 3508) << QSize(84, 118);
    QTest::newRow("small is enlarged") << photo << QSize(40, 30) << QSize(120, 90);
    QTest::newRow("template 4000x3000") << QSize(220, 235) << QSize(4000, 3000) << QSize(220, 165);
    QTest::newRow("template A4 page") << QSize(220, 235) << QSize(2480, 3508) << QSize(155, 219);
    // The width would be 1 * 120 / 1000 = 0.12, which leaves no pixel, so the result is an invalid
    // size, as for an empty picture.
    QTest::newRow("a line") << photo << QSize(1, 1000) << QSize();
    QTest::newRow("empty") << photo << QSize() << QSize();
}

void TestThumbnailMaker::wholePictureSize()
{
    QFETCH(QSize, box);
    QFETCH(QSize, picture);
    QFETCH(QSize, thumbnail);
    QCOMPARE(ThumbnailMaker::wholePictureSize(picture, box.width(), box.height()), thumbnail);
}

void TestThumbnailMaker::make_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<QSize>("thumb"); // the EXIF thumbnail, none when empty
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("colour");

    const QSize photoBox(120, 147);
    const QSize exif(160, 120);
    QTest::newRow("a.jpg with EXIF thumbnail")
        << "a.jpg" << QSize(400, 300) << exif << photoBox << QSize(120, 90) << ThumbColour;
    QTest::newRow("A.JPG with EXIF thumbnail")
        << "A.JPG" << QSize(400, 300) << exif << photoBox << QSize(120, 90) << ThumbColour;
    // Same picture and same expected size as the rows above; only the colour shows that the name
    // kept the EXIF thumbnail from being used.
    QTest::newRow("a.Jpg decoded whole")
        << "a.Jpg" << QSize(400, 300) << exif << photoBox << QSize(120, 90) << PhotoColour;
    QTest::newRow("a.jpeg decoded whole")
        << "a.jpeg" << QSize(400, 300) << exif << photoBox << QSize(120, 90) << PhotoColour;
    // An EXIF thumbnail is fitted into the whole box, here limited by the height: 120 * 147 / 160
    // = 110.25, so 110x147. The next row decodes a photo of the same shape whole and gets 90x120.
    QTest::newRow("portrait EXIF thumbnail fills the box's width")
        << "p.jpg" << QSize(300, 400) << QSize(120, 160) << photoBox << QSize(110, 147)
        << ThumbColour;
    QTest::newRow("portrait decoded whole")
        << "p.jpg" << QSize(300, 400) << QSize() << photoBox << QSize(90, 120) << PhotoColour;
    QTest::newRow("no EXIF thumbnail")
        << "n.jpg" << QSize(1600, 1200) << QSize() << photoBox << QSize(120, 90) << PhotoColour;
    QTest::newRow("template view, EXIF thumbnail")
        << "t.jpg" << QSize(400, 300) << exif << QSize(220, 235) << QSize(220, 165) << ThumbColour;
    QTest::newRow("template view, decoded whole")
        << "t.jpg" << QSize(2000, 1500) << QSize() << QSize(220, 235) << QSize(220, 165)
        << PhotoColour;
    // The name passes the JPEG test but the contents are PNG without a thumbnail, so the picture
    // must still be decoded by what it holds.
    QTest::newRow("PNG named .jpg")
        << "png.jpg" << QSize(400, 300) << QSize() << photoBox << QSize(120, 90) << PhotoColour;
}

void TestThumbnailMaker::make()
{
    QFETCH(QString, name);
    QFETCH(QSize, photo);
    QFETCH(QSize, thumb);
    QFETCH(QSize, box);
    QFETCH(QSize, size);
    QFETCH(QColor, colour);

    const QImage picture = PhotoFixtures::filled(photo, PhotoColour);
    // The start of the name selects the encoding, so a row can give PNG contents a .jpg name.
    QByteArray bytes = name.startsWith(QLatin1String("png"))
                           ? PhotoFixtures::encode(picture, "PNG")
                           : PhotoFixtures::encode(picture, "JPEG", 90);
    if (thumb.isValid())
        bytes = PhotoFixtures::withExifThumbnail(bytes, PhotoFixtures::filled(thumb, ThumbColour));
    const QString path = dir.filePath(name);
    QVERIFY(PhotoFixtures::write(path, bytes));

    const FoundPicture found = ThumbnailMaker::make(QFileInfo(path), box.width(), box.height());
    QCOMPARE(found.name, name);
    QCOMPARE(found.path, QFileInfo(path).absoluteFilePath());
    // Checked before the pixel below: a failed QCOMPARE leaves the function, so the centre is not
    // read from an image of the wrong size.
    QCOMPARE(found.image.size(), size);
    QVERIFY(near(found.image.pixel(size.width() / 2, size.height() / 2), colour));
}

void TestThumbnailMaker::exifThumbnailBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    const QImage thumb = PhotoFixtures::filled({160, 120}, ThumbColour);
    QTest::newRow("JPEG 160x120") << PhotoFixtures::encode(thumb, "JPEG", 80) << QSize(120, 90);
    QTest::newRow("PNG, recognised by content")
        << PhotoFixtures::encode(thumb, "PNG") << QSize(120, 90);
    // Decoded whole at 4 bytes a pixel this takes about 46 MB, well over the 16 MB the test
    // allows, so it has to be read at a reduced size.
    QTest::newRow("a 'thumbnail' of 4000x3000")
        << PhotoFixtures::encode(PhotoFixtures::filled({4000, 3000}, ThumbColour), "JPEG", 50)
        << QSize(120, 90);
    QTest::newRow("garbage") << QByteArray("\xFF\xD8 not a picture") << QSize();
    QTest::newRow("cut short") << PhotoFixtures::encode(thumb, "JPEG", 80).left(100) << QSize();
}

void TestThumbnailMaker::exifThumbnailBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    // The limit a 4000x3000 thumbnail would exceed if it were decoded whole.
    QImageReader::setAllocationLimit(16);
    const QImage image = ThumbnailMaker::fromExifThumbnail(bytes, 120, 147);
    QCOMPARE(image.isNull(), !size.isValid());
    // A null image reports 0x0 while QSize() is -1x-1, so the sizes are compared only where a
    // picture is expected.
    if (size.isValid())
        QCOMPARE(image.size(), size);
}

void TestThumbnailMaker::fileGoneAfterListing()
{
    const QString path = dir.filePath(QStringLiteral("gone.jpg"));
    QVERIFY(PhotoFixtures::write(path, QByteArray("\xFF\xD8\xFF\xD9", 4)));
    // Made while the file still exists, as a directory listing would be; the file then vanishes
    // before make opens it. The caption must survive and the image must be null.
    const QFileInfo listed(path);
    QVERIFY(QFile::remove(path));
    const FoundPicture found = ThumbnailMaker::make(listed, 120, 147);
    QCOMPARE(found.name, QStringLiteral("gone.jpg"));
    QVERIFY(found.image.isNull());
}

void TestThumbnailMaker::bigJpegDecodedAtReducedSize()
{
    // 2400x1800 is 17 MB decoded: over a limit of 8 MB, so only a decode at reduced size
    // can make its thumbnail. (Phone photos of 50 to 108 megapixels stand in the same
    // relation to the program's limit of 1024 MB.)
    const QString path = dir.filePath(QStringLiteral("big.jpg"));
    QVERIFY(PhotoFixtures::write(
        path, PhotoFixtures::encode(PhotoFixtures::filled({2400, 1800}, PhotoColour), "JPEG", 80)));
    QImageReader::setAllocationLimit(8);
    // Proves that the limit really stops a plain decode; otherwise the checks below could pass
    // without any reduced decoding.
    QVERIFY(QImageReader(path).read().isNull());

    const FoundPicture found = ThumbnailMaker::make(QFileInfo(path), 120, 147);
    QCOMPARE(found.image.size(), QSize(120, 90));
    QVERIFY(near(found.image.pixel(60, 45), PhotoColour));
}

void TestThumbnailMaker::pageSizePngWithAlpha()
{
    // A frame template: a page-size picture with transparent windows.
    QImage page(2480, 3508, QImage::Format_ARGB32);
    page.fill(QColor(20, 120, 20));
    // Clears columns 500 to 1899 of rows 1000 to 1999 to fully transparent. The cast holds because
    // ARGB32 stores one 32-bit QRgb per pixel.
    for (int y = 1000; y < 2000; ++y)
        std::fill_n(reinterpret_cast<QRgb *>(page.scanLine(y)) + 500, 1400, 0u);
    const QString path = dir.filePath(QStringLiteral("frame.png"));
    QVERIFY(PhotoFixtures::write(path, PhotoFixtures::encode(page, "PNG")));
    // The page takes about 33 MB decoded, so this limit leaves room for a whole decode.
    QImageReader::setAllocationLimit(1024);

    const FoundPicture photoView = ThumbnailMaker::make(QFileInfo(path), 120, 147);
    QCOMPARE(photoView.image.size(), QSize(84, 118));
    const FoundPicture templateView = ThumbnailMaker::make(QFileInfo(path), 220, 235);
    QCOMPARE(templateView.image.size(), QSize(155, 219));
    QVERIFY(templateView.image.hasAlphaChannel());
    // The scale is about 1 to 16, so (77, 109) falls near (1232, 1746) in the page, inside the
    // window, and (5, 5) near (80, 80), on the opaque border.
    QCOMPARE(qAlpha(templateView.image.pixel(77, 109)), 0);
    QCOMPARE(qAlpha(templateView.image.pixel(5, 5)), 255);
}

void TestThumbnailMaker::upright_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("scene");
    QTest::addColumn<bool>("exifThumbnail");
    QTest::addColumn<QSize>("expected");
    // Values 5 to 8 swap width and height, so the order of turning and scaling matters. A
    // landscape scene tagged 6 has a 120x160 thumbnail: upright it is 160x120 and fits as 120x90,
    // but scaled first it would become 110x147 and end up 147x110, wider than the box.
    for (int o = 1; o <= 8; ++o) {
        // The EXIF thumbnail (160 x 120 as shot) is scaled into the 120 x 147 box once
        // upright; a whole picture gets 120 on its longer side.
        QTest::addRow("%d landscape, EXIF thumbnail", o)
            << o << QSize(320, 240) << true << QSize(120, 90);
        QTest::addRow("%d portrait, EXIF thumbnail", o)
            << o << QSize(240, 320) << true << QSize(110, 147);
        QTest::addRow("%d landscape, whole picture", o)
            << o << QSize(320, 240) << false << QSize(120, 90);
        QTest::addRow("%d portrait, whole picture", o)
            << o << QSize(240, 320) << false << QSize(90, 120);
    }
}

void TestThumbnailMaker::upright()
{
    QFETCH(int, orientation);
    QFETCH(QSize, scene);
    QFETCH(bool, exifThumbnail);
    QFETCH(QSize, expected);
    const QImage stored = PhotoFixtures::storedAs(PhotoFixtures::quarters(scene), orientation);
    // The camera's thumbnail shows the picture as stored, turned like the photo.
    const QImage thumbnail =
        exifThumbnail ? stored.scaled(stored.size().scaled(160, 160, Qt::KeepAspectRatio))
                      : QImage();
    // Called even with a null thumbnail, because the orientation tag is still needed for the
    // whole-picture rows.
    const QByteArray bytes = PhotoFixtures::withExifThumbnail(
        PhotoFixtures::encode(stored, "JPEG", 95), thumbnail, false, orientation);
    // A ".jpeg" name is never read for an EXIF thumbnail: the tag is found by the contents.
    const QString path =
        dir.filePath(exifThumbnail ? QStringLiteral("phone.jpg") : QStringLiteral("phone.jpeg"));
    QVERIFY(PhotoFixtures::write(path, bytes));

    const QImage made = ThumbnailMaker::make(QFileInfo(path), 120, 147).image;
    QCOMPARE(made.size(), expected);

    // The toolkit's own reading of the tag, as a reference.
    QImageReader reader(path);
    // Off by default in QImageReader; without it the reference would keep the stored orientation
    // and its size would not match the scene for 5 to 8.
    reader.setAutoTransform(true);
    const QImage reference = reader.read();
    QCOMPARE(reference.size(), scene);
    const QList<QRgb> madeColours = quarterCentres(made);
    const QList<QRgb> referenceColours = quarterCentres(reference);
    const QList<QColor> sceneColours = PhotoFixtures::quarterColours();
    for (int q = 0; q < 4; ++q) {
        // Orientations 1 to 4 all give the same size, so only the quarters can reveal a wrong turn
        // or mirroring. They are compared with Qt's result and then with the scene's own colours.
        QVERIFY2(near(madeColours.at(q), QColor(referenceColours.at(q))),
                 qPrintable(QStringLiteral("quarter %1").arg(q)));
        QVERIFY2(near(madeColours.at(q), sceneColours.at(q)),
                 qPrintable(QStringLiteral("quarter %1").arg(q)));
    }
}

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestThumbnailMaker)
#include "tst_thumbnailmaker.moc"
