// The face finder on its own: where it puts a face, in what order, on what it is given, and
// that several threads may ask it at once.

#include "FacePhotos.h"
#include "TbFaceFinder.h"

#include <QtConcurrent>
#include <QtTest>

namespace {

// A face is found when the box reported is centred inside the box marked by hand and of a
// like size (boxes of finders and of people differ in where the forehead ends).
bool matches(const QRectF &found, const QRectF &marked)
{
    const double ratio = found.width() / marked.width();
    return marked.contains(found.center()) && ratio > 0.4 && ratio < 2.5;
}

} // namespace

class TestFaceFinder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QStringList gone = FacePhotos::missing();
        if (!gone.isEmpty())
            QFAIL(qPrintable(QStringLiteral("Sample pictures missing (%1): install python3-skimage "
                                            "and opencv-doc (scripts/setup.sh).")
                                 .arg(gone.join(QStringLiteral(", ")))));
    }

    void findsThePortraitsFace_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("format");
        QTest::newRow("512, colour") << 512 << int(QImage::Format_RGB32);
        QTest::newRow("512, grey") << 512 << int(QImage::Format_Grayscale8);
        QTest::newRow("512, premultiplied") << 512 << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("300, colour") << 300 << int(QImage::Format_RGB32);
    }

    void findsThePortraitsFace()
    {
        QFETCH(int, side);
        QFETCH(int, format);
        const FacePhotos::Photo astronaut = FacePhotos::byName(QStringLiteral("astronaut"));
        const double f = double(side) / astronaut.image.width();
        const QImage copy = astronaut.image.scaledToWidth(side, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format(format));
        const QList<QRectF> faces = TbFaceFinder::find(copy);
        QCOMPARE(faces.size(), 1);
        const QRectF marked = astronaut.faces.first().box;
        QVERIFY(matches(faces.first(), QRectF(marked.topLeft() * f, marked.size() * f)));
    }

    void widestFirst_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("as made") << 1.0;
        // Large enough to be looked at as it is, not at twice its size first.
        QTest::newRow("too large to enlarge") << 1.5;
    }

    void widestFirst()
    {
        QFETCH(double, zoom);
        FacePhotos::Photo group = FacePhotos::group(4);
        group.image =
            group.image.scaledToWidth(int(group.image.width() * zoom), Qt::SmoothTransformation);
        const QList<QRectF> faces = TbFaceFinder::find(group.image);
        QCOMPARE(faces.size(), 4);
        for (const FacePhotos::Face &marked : std::as_const(group.faces)) {
            const QRectF box(marked.box.topLeft() * zoom, marked.box.size() * zoom);
            QVERIFY(std::any_of(faces.begin(), faces.end(),
                                [&box](const QRectF &f) { return matches(f, box); }));
        }
        for (int i = 1; i < faces.size(); ++i)
            QVERIFY(faces.at(i - 1).width() >= faces.at(i).width());
        // Every box lies in the picture.
        for (const QRectF &f : faces)
            QVERIFY(QRectF(group.image.rect()).contains(f));
    }

    void nothingToLookAt_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::newRow("null") << QImage();
        QTest::newRow("one pixel") << QImage(1, 1, QImage::Format_RGB32);
        QTest::newRow("a line") << QImage(600, 1, QImage::Format_RGB32);
        QImage flat(300, 200, QImage::Format_RGB32);
        flat.fill(Qt::gray);
        QTest::newRow("flat grey") << flat;
    }

    void nothingToLookAt()
    {
        QFETCH(QImage, picture);
        if (!picture.isNull())
            picture.fill(Qt::gray);
        QString error;
        QVERIFY(TbFaceFinder::find(picture, &error).isEmpty());
        QVERIFY(error.isEmpty());
    }

    // Two photos placed one after the other look at the same time on the pool's threads.
    void threadsMayAskAtOnce()
    {
        const FacePhotos::Photo group = FacePhotos::group(3);
        const QList<QRectF> alone = TbFaceFinder::find(group.image);
        QCOMPARE(alone.size(), 3);
        QList<QFuture<QList<QRectF>>> asked;
        for (int i = 0; i < 4; ++i)
            asked.append(QtConcurrent::run([&group] { return TbFaceFinder::find(group.image); }));
        for (QFuture<QList<QRectF>> &answer : asked)
            QCOMPARE(answer.result(), alone);
    }
};

QTEST_GUILESS_MAIN(TestFaceFinder)
#include "tst_facefinder.moc"
