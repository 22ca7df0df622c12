/*
 * Checks an image sampler against a slow but plain route: scale the whole picture with Qt's fast
 * transformation, turn it, then cut out the wanted part. A synthetic picture goes through both
 * routes, and the results must be equal in every pixel. Clipping, refused input and sizes too
 * large to build in full have tests of their own with hand-worked expectations.
 */
#include "TbPhotoSampler.h"

#include <QImage>
#include <QRandomGenerator>
#include <QTransform>
#include <QtTest>

// The sampler must give exactly the pixels of the toolkit's fast scaling followed by a
// quarter turn, for the whole picture and for any part of it.
class TestPhotoSampler : public QObject
{
    Q_OBJECT

private:
    // The multiplier of x is odd, so within a row no two pixels share a value until 2^24 columns;
    // sampling one column off therefore shows up. Alpha is always 255, which keeps the
    // premultiplied values valid.
    static QImage photo(int w, int h)
    {
        QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < h; ++y) {
            auto *line = reinterpret_cast<quint32 *>(img.scanLine(y));
            for (int x = 0; x < w; ++x)
                line[x] = 0xff000000u | quint32((x * 40503u + y * 9973u) & 0xffffffu);
        }
        return img;
    }

    // The size applies before the turn: 200 x 160 with one quarter turn gives 160 x 200. The final
    // conversion matters because images of different formats do not compare equal.
    static QImage reference(const QImage &src, const QSize &displayed, int quarterTurns)
    {
        QImage scaled = src.scaled(displayed, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QTransform turn;
        turn.rotate(quarterTurns * 90);
        return scaled.transformed(turn, Qt::FastTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

private slots:
    void matchesToolkit_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("displayed");
        QTest::addRow("shrink 5x") << QSize(1000, 800) << QSize(200, 160);
        QTest::addRow("shrink 1.4x") << QSize(1000, 800) << QSize(700, 560);
        QTest::addRow("exactly half") << QSize(1000, 800) << QSize(500, 400);
        // 1001 / 500 is 2.002, just past the exact factor of two in the row above.
        QTest::addRow("just under half") << QSize(1001, 801) << QSize(500, 400);
        QTest::addRow("grow 1.5x") << QSize(400, 300) << QSize(600, 450);
        QTest::addRow("grow exactly 2x") << QSize(300, 200) << QSize(600, 400);
        QTest::addRow("grow 3x") << QSize(120, 90) << QSize(360, 270);
        QTest::addRow("unchanged") << QSize(300, 200) << QSize(300, 200);
        // The width stays 300 here; the height goes from 200 to 90.
        QTest::addRow("width only") << QSize(300, 200) << QSize(300, 90);
        QTest::addRow("shrink one axis, grow other") << QSize(1003, 97) << QSize(301, 333);
        QTest::addRow("shrink x twice only") << QSize(900, 300) << QSize(200, 250);
        QTest::addRow("one pixel") << QSize(300, 200) << QSize(1, 1);
        QTest::addRow("phone photo") << QSize(4000, 3000) << QSize(1613, 1209);
    }

    void matchesToolkit()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, displayed);
        const QImage src = photo(source.width(), source.height());
        // Seeded from the row's sizes, so a failing part comes up again on the next run.
        QRandomGenerator rng(source.width() * 31 + displayed.height());
        for (int turns = 0; turns < 4; ++turns) {
            const QImage full = reference(src, displayed, turns);
            QCOMPARE(TbPhotoSampler::turnedSize(displayed, turns), full.size());
            QCOMPARE(TbPhotoSampler::sample(src, displayed, turns, full.rect()), full);
            for (int i = 0; i < 6; ++i) {
                const int x = rng.bounded(full.width());
                const int y = rng.bounded(full.height());
                // bounded() excludes its limit, so the part holds at least one pixel and never
                // leaves the picture: at x = width - 1 the part is 1 wide.
                const QRect part(x, y, 1 + rng.bounded(full.width() - x),
                                 1 + rng.bounded(full.height() - y));
                QCOMPARE(TbPhotoSampler::sample(src, displayed, turns, part), full.copy(part));
            }
        }
    }

    void partIsClippedToPicture()
    {
        const QImage src = photo(50, 40);
        const QImage part =
            TbPhotoSampler::sample(src, QSize(100, 80), 1, QRect(-10, -10, 1000, 30));
        // One turn makes the picture 80 x 100. The request spans rows -10 to 19, of which 0 to 19
        // remain.
        QCOMPARE(part.size(), QSize(80, 20));
        QCOMPARE(part, reference(src, QSize(100, 80), 1).copy(0, 0, 80, 20));
    }

    void refusesWhatItCannotSample()
    {
        const QImage src = photo(50, 40);
        QVERIFY(TbPhotoSampler::sample(QImage(), QSize(10, 10), 0, QRect(0, 0, 5, 5)).isNull());
        QVERIFY(TbPhotoSampler::sample(src, QSize(0, 10), 0, QRect(0, 0, 5, 5)).isNull());
        // This part starts at 20, 20, wholly outside the 10 x 10 picture.
        QVERIFY(TbPhotoSampler::sample(src, QSize(10, 10), 0, QRect(20, 20, 5, 5)).isNull());
        QVERIFY(TbPhotoSampler::sample(src.convertToFormat(QImage::Format_RGB888), QSize(10, 10), 0,
                                       QRect(0, 0, 5, 5))
                    .isNull());
    }

    // Sizes beyond the toolkit's 16-bit painter range still give a nearest-pixel picture.
    void hugeDisplayedSize()
    {
        const QImage src = photo(40, 30);
        const QSize displayed(400000, 300000);
        // Each source pixel spans 10000 displayed ones, so columns 19 and 20 meet at 200000, in
        // the middle of this part.
        const QImage part = TbPhotoSampler::sample(src, displayed, 0, QRect(199990, 0, 20, 1));
        QCOMPARE(part.size(), QSize(20, 1));
        QCOMPARE(part.pixel(0, 0), src.pixel(19, 0));
        QCOMPARE(part.pixel(19, 0), src.pixel(20, 0));
    }
};

QTEST_GUILESS_MAIN(TestPhotoSampler)
#include "tst_photosampler.moc"
