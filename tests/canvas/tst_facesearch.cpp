// Looking for the faces of a placed photo, as the program does it on a pool thread: the
// table of photos with faces marked by hand and photos without any (how many faces are
// found, and how many boxes where there is no face), the photo stood upright and turned
// before it is looked at, and a photo that cannot be read again.

#include "FacePhotos.h"
#include "PhotoFixtures.h"
#include "TbFaceSearch.h"

#include <QTemporaryDir>
#include <QTransform>
#include <QtTest>

#include <algorithm>

namespace {

// Found when the reported box is centred inside the box marked by hand and of a like size
// (where a forehead ends is a matter of taste).
bool matches(const QRectF &found, const QRectF &marked)
{
    const double ratio = found.width() / marked.width();
    return marked.contains(found.center()) && ratio > 0.4 && ratio < 2.5;
}

} // namespace

class TestFaceSearch : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    QString fileOf(const FacePhotos::Photo &photo)
    {
        if (!photo.file.isEmpty())
            return photo.file;
        const QString path = dir.filePath(photo.name + QStringLiteral(".png"));
        if (!QFileInfo::exists(path))
            photo.image.save(path);
        return path;
    }

private slots:
    void initTestCase()
    {
        const QStringList gone = FacePhotos::missing();
        if (!gone.isEmpty())
            QFAIL(qPrintable(QStringLiteral("Sample pictures missing (%1): install python3-skimage "
                                            "and opencv-doc (scripts/setup.sh).")
                                 .arg(gone.join(QStringLiteral(", ")))));
    }

    // Every face turned to the camera is found, and nothing is found where there is no
    // face; faces in profile count in the recall printed, not in the verdict.
    void photoTable()
    {
        int marked = 0;
        int found = 0;
        int falseBoxes = 0;
        QStringList missedFrontal;
        QStringList falsely;
        qInfo("%-14s %6s %6s %12s", "photo", "faces", "found", "false boxes");
        const QList<FacePhotos::Photo> photos = FacePhotos::all();
        for (const FacePhotos::Photo &photo : photos) {
            const TbFaceSearch::Result result =
                TbFaceSearch::run(fileOf(photo), 0, photo.image.size());
            QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
            int hit = 0;
            for (const FacePhotos::Face &face : photo.faces) {
                const bool seen =
                    std::any_of(result.faces.begin(), result.faces.end(),
                                [&face](const QRectF &f) { return matches(f, face.box); });
                hit += seen ? 1 : 0;
                if (!seen && face.frontal)
                    missedFrontal.append(photo.name);
            }
            int wrong = 0;
            for (const QRectF &f : result.faces) {
                if (std::none_of(
                        photo.faces.begin(), photo.faces.end(),
                        [&f](const FacePhotos::Face &face) { return matches(f, face.box); }))
                    ++wrong;
            }
            if (wrong)
                falsely.append(photo.name);
            qInfo("%-14s %6d %6d %12d", qPrintable(photo.name), int(photo.faces.size()), hit,
                  wrong);
            marked += photo.faces.size();
            found += hit;
            falseBoxes += wrong;
        }
        qInfo("recall %d of %d faces, %d false boxes in %d photos", found, marked, falseBoxes,
              int(photos.size()));
        QVERIFY2(missedFrontal.isEmpty(), qPrintable(missedFrontal.join(QStringLiteral(", "))));
        QVERIFY2(falsely.isEmpty(), qPrintable(falsely.join(QStringLiteral(", "))));
    }

    // A photo stored sideways without saying so is turned upright by the user; it is looked
    // at as turned, and the faces come in the pixels of the photo as it is shown.
    void turnedBeforeLooking_data()
    {
        QTest::addColumn<int>("turn");
        QTest::newRow("quarter") << 90;
        QTest::newRow("half") << 180;
        QTest::newRow("three quarters") << 270;
        QTest::newRow("quarter back") << -90;
    }

    void turnedBeforeLooking()
    {
        QFETCH(int, turn);
        const FacePhotos::Photo astronaut = FacePhotos::byName(QStringLiteral("astronaut"));
        const QString path = dir.filePath(QStringLiteral("sideways%1.png").arg(turn));
        QVERIFY(astronaut.image.transformed(QTransform().rotate(-turn)).save(path));
        const TbFaceSearch::Result result = TbFaceSearch::run(path, turn, astronaut.image.size());
        QCOMPARE(result.faces.size(), 1);
        QVERIFY(matches(result.faces.first(), astronaut.faces.first().box));
    }

    // A phone photo stored sideways is looked at upright, as it is placed; the faces come in
    // the upright photo's pixels.
    void uprightBeforeLooking_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::newRow("stored sideways (6)") << 6;
        QTest::newRow("stored upside down (3)") << 3;
        QTest::newRow("stored sideways the other way (8)") << 8;
    }

    void uprightBeforeLooking()
    {
        QFETCH(int, orientation);
        const FacePhotos::Photo astronaut = FacePhotos::byName(QStringLiteral("astronaut"));
        const QImage stored = PhotoFixtures::storedAs(astronaut.image, orientation);
        const QString path = dir.filePath(QStringLiteral("phone-%1.jpg").arg(orientation));
        QVERIFY(PhotoFixtures::write(
            path, PhotoFixtures::withExifThumbnail(PhotoFixtures::encode(stored, "JPEG", 92),
                                                   QImage(), false, orientation)));
        const TbFaceSearch::Result result = TbFaceSearch::run(path, 0, astronaut.image.size());
        QCOMPARE(result.faces.size(), 1);
        QVERIFY(matches(result.faces.first(), astronaut.faces.first().box));
    }

    void unreadable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("gone") << QByteArray() << QSize(512, 512);
        QTest::newRow("not a picture") << QByteArray("this is no picture") << QSize(512, 512);
        QTest::newRow("no size") << PhotoFixtures::encode(PhotoFixtures::quarters(QSize(64, 48)),
                                                          "PNG")
                                 << QSize();
    }

    void unreadable()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, shown);
        const QString path = dir.filePath(QStringLiteral("unreadable-") + QTest::currentDataTag());
        if (!bytes.isEmpty())
            QVERIFY(PhotoFixtures::write(path, bytes));
        const TbFaceSearch::Result result = TbFaceSearch::run(path, 0, shown);
        QVERIFY(result.faces.isEmpty());
        QVERIFY(!result.error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFaceSearch)
#include "tst_facesearch.moc"
