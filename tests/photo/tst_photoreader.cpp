// Photos of every kind, as phones, cameras and web downloads bring them, each made by the
// tool that makes such files: listed in the grid, thumbnail and placed picture upright and
// in the colours Little CMS's own tools give for the file's profile. Prints the colour
// difference of every row beside that of reading the file without its profile.

#include "ExifOrientation.h"
#include "FolderPicPreview.h"
#include "Jpeg.h"
#include "PhotoSamples.h"
#include "TbImageCache.h"
#include "TbPhotoIntake.h"
#include "TbPhotoReader.h"
#include "ThumbnailMaker.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace PhotoSamples;

namespace {

struct Row
{
    QString kind;
    QString profile;
    // How the file stores the chart (EXIF orientation, or the container's turn).
    int orientation = 1;
    bool thumbnail = false;
    // The orientation the chart is seen in: stored upright, except where a file carries
    // an EXIF orientation the reader must not apply.
    int seen = 1;
    QString path;
};

// What the program did before: Qt's reader, a JPEG's EXIF orientation, no profile.
QImage todaysPath(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    return ExifOrientation::upright(image.convertToFormat(QImage::Format_RGB32),
                                    qmeta::Jpeg(path).orientation());
}

// Whether a thumbnail shows something: its pixels are not all alike.
bool blank(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (deltaE(image.pixel(x, y), first) > 5)
                return false;
    return true;
}

} // namespace

class TestPhotoReader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QMap<QString, Row> rows;
    QMap<QString, QImage> references;

    void add(const QString &kind, const QString &profile, int orientation = 1,
             bool thumbnail = false, const QString &suffix = QString())
    {
        Row r{kind, profile, orientation, thumbnail, 1, QString()};
        const QString name = QStringLiteral("%1-%2-o%3%4")
                                 .arg(kind, profile)
                                 .arg(orientation)
                                 .arg(thumbnail ? QStringLiteral("-thumb") : QString());
        QString why;
        r.path = make(dir.path(), name + QLatin1Char('.') + (suffix.isEmpty() ? kind : suffix),
                      kind, profile, orientation, thumbnail, &why);
        QVERIFY2(!r.path.isEmpty(), qPrintable(why));
        rows.insert(name, r);
    }

private slots:
    void initTestCase()
    {
        const QStringList missing = missingTools();
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("not installed: ") + missing.join(QLatin1Char(' '))));
        QVERIFY(dir.isValid());
        const QStringList profiles{QStringLiteral("none"),     QStringLiteral("srgb"),
                                   QStringLiteral("adobergb"), QStringLiteral("prophoto"),
                                   QStringLiteral("p3"),       QStringLiteral("p3-lut")};
        // Suffixes as cameras and downloads spell them, in any case.
        const QMap<QString, QStringList> suffixes{
            {QStringLiteral("jpeg"), {"jpg", "JPG", "jpeg", "JPEG", "Jpg", "jpe"}},
            {QStringLiteral("png"), {"png", "PNG", "png", "Png", "png", "png"}},
            {QStringLiteral("webp"), {"webp", "WEBP", "webp", "WebP", "webp", "webp"}},
            {QStringLiteral("tiff"), {"tif", "TIF", "tiff", "TIFF", "tif", "tif"}},
            {QStringLiteral("heic"), {"heic", "HEIC", "heif", "HEIF", "heic", "hif"}},
            {QStringLiteral("avif"), {"avif", "AVIF", "avif", "Avif", "avif", "avif"}}};
        for (auto k = suffixes.cbegin(); k != suffixes.cend(); ++k)
            for (int p = 0; p < profiles.size(); ++p)
                add(k.key(), profiles[p], 1, false, k.value()[p]);
        // Turned and mirrored: by the EXIF tag (JPEG, TIFF), by the container (HEIF, AVIF,
        // whose EXIF block tells the same turn and must not turn it again).
        add(QStringLiteral("jpeg"), QStringLiteral("p3"), 6);
        add(QStringLiteral("jpeg"), QStringLiteral("adobergb"), 3);
        add(QStringLiteral("tiff"), QStringLiteral("p3"), 8);
        add(QStringLiteral("heic"), QStringLiteral("p3"), 6, true);
        add(QStringLiteral("heic"), QStringLiteral("adobergb"), 5);
        add(QStringLiteral("heic"), QStringLiteral("p3"), 1, true);
        add(QStringLiteral("avif"), QStringLiteral("p3"), 8, true);

        // heif-enc keeps a JPEG's EXIF block but writes no container turn: such a file is
        // shown as stored, whatever its EXIF orientation says.
        QString why;
        const QString source = rows.value(QStringLiteral("jpeg-p3-o6")).path;
        const QString exifOnly = dir.filePath(QStringLiteral("heic-p3-exif6.heic"));
        QVERIFY2(!run(QStringLiteral("heif-enc"),
                      {QStringLiteral("-q"), QStringLiteral("95"), QStringLiteral("-p"),
                       QStringLiteral("chroma=444"), source, QStringLiteral("-o"), exifOnly},
                      &why)
                      .isNull(),
                 qPrintable(why));
        rows.insert(QStringLiteral("heic-p3-exif6"),
                    Row{QStringLiteral("heic"), QStringLiteral("p3"), 6, false, 6, exifOnly});

        for (const QString &p : profiles) {
            references.insert(p, reference(dir.path(), p, &why));
            QVERIFY2(!references.value(p).isNull(), qPrintable(why));
        }
        qInfo("mean dE76 against Little CMS: %8s %8s %8s", "placed", "thumb", "before");
    }

    void photo_data()
    {
        QTest::addColumn<QString>("name");
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key();
    }
    void photo()
    {
        QFETCH(QString, name);
        const Row row = rows.value(name);
        const QImage expected = stored(references.value(row.profile), row.seen);
        const QSize upright = expected.size();

        // Listed, whatever the case of its suffix.
        bool listed = false;
        for (const QFileInfo &f : FolderPicPreview::listPictures(dir.path()))
            listed = listed || f.absoluteFilePath() == row.path;
        QVERIFY(listed);

        // Taken by the project, with its upright size.
        QSize size;
        QCOMPARE(TbPhotoIntake::check(row.path, &size), TbPhotoIntake::Taken);
        QCOMPARE(size, upright);

        // Its thumbnail: upright, not blank, in the photo's colours.
        const FoundPicture found = ThumbnailMaker::make(QFileInfo(row.path), 120, 147);
        QVERIFY(!found.image.isNull());
        QCOMPARE(found.image.size(), upright.scaled(120, 120, Qt::KeepAspectRatio));
        QVERIFY(!blank(found.image));
        const double thumb = chartDeltaE(found.image, expected);

        // Placed: upright, every pixel there, in sRGB.
        const QImage placed = TbImageCache::decode(row.path);
        QCOMPARE(placed.size(), upright);
        QCOMPARE(placed.format(), QImage::Format_ARGB32_Premultiplied);
        const double now = chartDeltaE(placed, expected);
        const QImage before = todaysPath(row.path);
        const double then = before.size() == upright ? chartDeltaE(before, expected) : NAN;
        qInfo("%8.2f %8.2f %8s", now, thumb,
              before.isNull()    ? "unread"
              : std::isnan(then) ? "turned"
                                 : qPrintable(QString::number(then, 'f', 2)));
        QVERIFY2(now <= 2.0, qPrintable(QStringLiteral("mean dE %1").arg(now)));
        QVERIFY2(thumb <= 3.0, qPrintable(QStringLiteral("thumbnail mean dE %1").arg(thumb)));
    }

    void cmykJpeg()
    {
        // A print shop's CMYK JPEG with its profile, against jpgicc's reading of it.
        QString why;
        const QString cmyk = dir.filePath(QStringLiteral("cmyk.icc"));
        const QByteArray icc = profile(QStringLiteral("cmyk"));
        if (icc.isEmpty())
            QSKIP("Ghostscript's CMYK profile is not installed");
        QFile f(cmyk);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(icc) == icc.size());
        f.close();
        const QString chartFile = dir.filePath(QStringLiteral("chart.ppm"));
        QVERIFY(chart().convertToFormat(QImage::Format_RGB888).save(chartFile, "PPM"));
        const QString photo = dir.filePath(QStringLiteral("print-shop.jpg"));
        const QString ref = dir.filePath(QStringLiteral("print-shop-reference.jpg"));
        QVERIFY2(!run(QStringLiteral("convert"),
                      {chartFile, QStringLiteral("-profile"),
                       dir.filePath(QStringLiteral("srgb.icc")), QStringLiteral("-profile"), cmyk,
                       QStringLiteral("-quality"), QStringLiteral("97"), photo},
                      &why)
                      .isNull(),
                 qPrintable(why));
        QVERIFY2(
            !run(QStringLiteral("jpgicc"), {QStringLiteral("-q100"), photo, ref}, &why).isNull(),
            qPrintable(why));
        const QImage expected = QImage(ref).convertToFormat(QImage::Format_RGB32);
        const QImage placed = TbImageCache::decode(photo);
        QCOMPARE(placed.size(), expected.size());
        const double now = chartDeltaE(placed, expected);
        const double then = chartDeltaE(todaysPath(photo), expected);
        qInfo("%8.2f %8s %8.2f", now, "-", then);
        QVERIFY2(now <= 2.0, qPrintable(QStringLiteral("mean dE %1").arg(now)));
        // Shrunk while decoding, as a thumbnail is: the same colours.
        const FoundPicture found = ThumbnailMaker::make(QFileInfo(photo), 120, 147);
        QVERIFY(chartDeltaE(found.image, expected) <= 3.0);
    }

    void firstPageOfTiff()
    {
        QString why;
        const QString first = dir.filePath(QStringLiteral("page1.ppm"));
        const QString second = dir.filePath(QStringLiteral("page2.ppm"));
        QVERIFY(chart().convertToFormat(QImage::Format_RGB888).save(first, "PPM"));
        QImage other(100, 300, QImage::Format_RGB888);
        other.fill(Qt::black);
        QVERIFY(other.save(second, "PPM"));
        const QString multi = dir.filePath(QStringLiteral("pages.tiff"));
        QVERIFY2(!run(QStringLiteral("convert"), {first, second, multi}, &why).isNull(),
                 qPrintable(why));
        const QImage placed = TbImageCache::decode(multi);
        QCOMPARE(placed.size(), chart().size());
        QVERIFY(chartDeltaE(placed, chart()) <= 1.0);
    }
};

QTEST_MAIN(TestPhotoReader)
#include "tst_photoreader.moc"
