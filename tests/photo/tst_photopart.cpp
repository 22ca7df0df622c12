// A photo decoded only where it is shown: the part holds exactly the pixels of the whole
// photo decoded the same way, whichever way its EXIF tag turns it and whatever the decoder
// shrinks it by.

#include "ExifOrientation.h"
#include "PhotoFixtures.h"
#include "TbPhotoReader.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

// Checks partial decoding in two steps. The first test takes the mapping of an upright rectangle
// to stored pixels by itself, on a tiny image. The second sends a JPEG through the photo reader
// twice with the same request, first without a share and then with one, and the second result must
// be a plain cut-out of the first. The reader's `held` rectangle, counted in pixels of the decoded
// upright picture, ties the two together.
class TestPhotoPart : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void storedRect_data()
    {
        QTest::addColumn<int>("orientation");
        for (int o = 1; o <= 8; ++o)
            QTest::addRow("orientation %d", o) << o;
    }
    void storedRect()
    {
        QFETCH(int, orientation);
        // The sides differ and the pixels are random, so a swapped side, a mirrored axis or a
        // shift by one pixel shows. Seeding with the orientation repeats the same picture in every
        // run.
        QImage stored(7, 5, QImage::Format_RGB32);
        QRandomGenerator rng(orientation);
        for (int y = 0; y < stored.height(); ++y)
            for (int x = 0; x < stored.width(); ++x)
                stored.setPixel(x, y, rng.generate() | 0xff000000u);
        const QImage upright = ExifOrientation::upright(stored, orientation);
        for (int i = 0; i < 20; ++i) {
            const int x = rng.bounded(upright.width());
            const int y = rng.bounded(upright.height());
            // The width is at least 1 and ends inside the picture: with x = 4 of 7, bounded(3)
            // gives 0 to 2, so the part is 1 to 3 wide.
            const QRect part(x, y, 1 + rng.bounded(upright.width() - x),
                             1 + rng.bounded(upright.height() - y));
            // Cutting the stored picture and then turning it must give the same as turning it and
            // then cutting.
            const QRect inStored = ExifOrientation::storedRect(part, stored.size(), orientation);
            QCOMPARE(ExifOrientation::upright(stored.copy(inStored), orientation),
                     upright.copy(part));
        }
    }

    void decodedOnlyWhereShown_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("shrink");
        QTest::addColumn<QRectF>("share");
        // Whether less than the whole is decoded.
        QTest::addColumn<bool>("partial");
        const QRectF middle(0.3, 0.2, 0.45, 0.5);
        QTest::newRow("upright, every pixel") << 1 << 1 << middle << true;
        QTest::newRow("turned by its tag") << 6 << 1 << middle << true;
        QTest::newRow("upside down, shrunk by half") << 3 << 2 << middle << true;
        QTest::newRow("turned back, shrunk by a quarter") << 8 << 4 << middle << true;
        QTest::newRow("mirrored and turned") << 5 << 1 << QRectF(0.0, 0.5, 0.6, 0.5) << true;
        // Runs from -0.5 to 0.7 across and from 0.4 to 2.4 down; only 0 to 0.7 and 0.4 to 1 lie on
        // the photo.
        QTest::newRow("share beyond the edges") << 7 << 2 << QRectF(-0.5, 0.4, 1.2, 2.0) << true;
        QTest::newRow("empty share: all of it") << 6 << 1 << QRectF() << false;
        QTest::newRow("the whole share") << 1 << 2 << QRectF(0, 0, 1, 1) << false;
    }
    void decodedOnlyWhereShown()
    {
        QFETCH(int, orientation);
        QFETCH(int, shrink);
        QFETCH(QRectF, share);
        QFETCH(bool, partial);
        QVERIFY(dir.isValid());
        // Odd sides: the decoder's shrinking rounds up.
        const QImage scene = PhotoFixtures::photoLike(QSize(501, 333), 5);
        const QByteArray jpeg = PhotoFixtures::withExifThumbnail(
            PhotoFixtures::encode(PhotoFixtures::storedAs(scene, orientation), "JPEG", 92),
            QImage(), false, orientation);
        const QString path = dir.filePath(QStringLiteral("o%1.jpg").arg(orientation));
        QVERIFY(PhotoFixtures::write(path, jpeg));

        TbPhotoRequest request;
        // Rounded up like the decoder's sizes: 501 x 333 becomes 251 x 167 at a half and 126 x 84
        // at a quarter. A shrink of 1 gives an invalid size, which asks for every pixel.
        request.targetFor = [shrink](const QSize &upright) {
            return shrink == 1 ? QSize()
                               : QSize((upright.width() + shrink - 1) / shrink,
                                       (upright.height() + shrink - 1) / shrink);
        };
        // Read before shareFor is set, so this is the full picture that the part is measured
        // against.
        const TbPhoto whole = TbPhotoReader::read(path, request);
        QCOMPARE(int(whole.outcome), int(TbPhoto::Decoded));
        QCOMPARE(whole.size, scene.size());
        QCOMPARE(whole.held, whole.image.rect());

        request.shareFor = [share](const QSize &) { return share; };
        const TbPhoto part = TbPhotoReader::read(path, request);
        QCOMPARE(int(part.outcome), int(TbPhoto::Decoded));
        QCOMPARE(part.size, scene.size());
        QCOMPARE(part.decoded, whole.image.size());
        QCOMPARE(part.image.size(), part.held.size());
        QVERIFY(whole.image.rect().contains(part.held));
        QCOMPARE(part.held != whole.image.rect(), partial);
        // Every pixel the share touches is there.
        if (partial) {
            // The share in decoded pixels, with fractions. For `middle` on 501 x 333 it runs from
            // 150.3 to 375.75 across, so `held` must reach outwards to at least 150 and 376. What
            // lies off the photo is cut away before comparing.
            const QRectF wanted(
                share.left() * part.decoded.width(), share.top() * part.decoded.height(),
                share.width() * part.decoded.width(), share.height() * part.decoded.height());
            QVERIFY(QRectF(part.held).contains(wanted.intersected(QRectF(whole.image.rect()))));
        }
        // Compared without tolerance: decoding a part must not change even the pixels at its
        // edges.
        QCOMPARE(part.image, whole.image.copy(part.held));
    }
};

QTEST_MAIN(TestPhotoPart)
#include "tst_photopart.moc"
