// Photo files that break the rules, of each new kind: cut short, promising more pixels than
// any memory holds, carrying a colour profile that is broken or does not fit. Each is
// refused in words (an outcome the window puts into a sentence) or drawn as sRGB, without
// a crash and without memory beyond the picture's size.

#include "PhotoSamples.h"
#include "TbImageCache.h"
#include "TbPhotoIntake.h"
#include "TbPhotoReader.h"
#include "ThumbnailMaker.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <zlib.h>

using namespace PhotoSamples;

namespace {

// An unreadable file gives an empty array, just as an empty file does; refused() checks for that
// before it uses the bytes.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns the path only when every byte was accepted, else an empty string, so callers test one
// value. The file is closed as f goes out of scope, which puts the bytes on disk before a reader
// opens the path.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() ? path : QString();
}

// The APP2 segments that carry a profile split into `pieces`, in the order given.
QByteArray iccSegments(const QByteArray &icc, const QVector<int> &order)
{
    const int count = order.size();
    // Rounded up, so that the pieces together cover the whole profile: 1000 bytes in three give
    // 334, 334 and 332.
    const qsizetype piece = (icc.size() + count - 1) / count;
    QByteArray out;
    for (int seq : order) {
        // Sequence numbers start at 1, so piece 2 begins one piece length in. mid() stops at the
        // end of the profile, which makes the last piece shorter.
        const QByteArray part = icc.mid(qsizetype(seq - 1) * piece, piece);
        // A JPEG segment's length counts its own two bytes but not the marker: 2, then 14 for the
        // name, sequence number and count, then the data. It has to fit 16 bits, so a piece may
        // hold at most 65519 bytes; a longer profile needs more entries in `order`.
        const int length = 2 + 14 + int(part.size());
        out += QByteArray("\xFF\xE2", 2) + char(length >> 8) + char(length & 0xFF);
        // The explicit 12 keeps the zero that ends the name, which is part of the identifier. The
        // count written is the number of entries in `order`.
        out += QByteArray("ICC_PROFILE\0", 12) + char(seq) + char(count) + part;
    }
    return out;
}

QByteArray withSegments(const QByteArray &jpeg, const QByteArray &segments)
{
    // The first two bytes are the start-of-image marker, which must stay in front; the new
    // segments come before all others.
    return jpeg.left(2) + segments + jpeg.mid(2);
}

// The length counts the data alone, while the checksum covers type and data. With a correct
// checksum, a reader gets as far as the chunk's contents instead of stopping at the chunk itself.
QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray c(4, '\0');
    qToBigEndian(quint32(data.size()), c.data());
    const QByteArray body = type + data;
    QByteArray crc(4, '\0');
    qToBigEndian(
        quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))),
        crc.data());
    return c + body + crc;
}

// The largest resident size the process has had, in kilobytes.
long peakKb()
{
    // This is a high-water mark that never falls, so the difference between two calls shows only
    // growth beyond the earlier peak, not memory that fitted under it.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A HEIF file's image size (its ispe property) replaced: the picture stays small, the
// header promises width x height.
QByteArray promising(QByteArray heif, quint32 width, quint32 height)
{
    // The match is on the box's type. Four bytes of type and four of version and flags come before
    // the width, hence 8 and 12 below. Only the first such box is changed, and no length changes,
    // so every offset in the file still holds. The array is a copy; the caller's bytes stay as
    // they were.
    const qsizetype ispe = heif.indexOf("ispe");
    if (ispe < 0)
        return {};
    qToBigEndian(width, heif.data() + ispe + 8);
    qToBigEndian(height, heif.data() + ispe + 12);
    return heif;
}

} // namespace

// The three sound files are made once; each row then damages a copy of their bytes in memory and
// writes it under a name of its own. The test functions share the directory but do not depend on
// each other's files.
class TestBadPhotos : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString heic;
    QString jpeg;
    QString png;

private slots:
    void initTestCase()
    {
        // A skip here skips every test of the class, since all of them need the sample files.
        const QStringList missing = missingTools();
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("not installed: ") + missing.join(QLatin1Char(' '))));
        QVERIFY(dir.isValid());
        QString why;
        heic = make(dir.path(), QStringLiteral("sound.heic"), QStringLiteral("heic"),
                    QStringLiteral("none"), 1, false, &why);
        jpeg = make(dir.path(), QStringLiteral("sound.jpg"), QStringLiteral("jpeg"),
                    QStringLiteral("none"), 1, false, &why);
        png = make(dir.path(), QStringLiteral("sound.png"), QStringLiteral("png"),
                   QStringLiteral("none"), 1, false, &why);
        QVERIFY2(!heic.isEmpty() && !jpeg.isEmpty() && !png.isEmpty(), qPrintable(why));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("outcome");
        // An invalid size means that the size reported for the row is not compared.
        QTest::addColumn<QSize>("size");
        const QByteArray sound = readFile(heic);
        QTest::newRow("HEIC cut in half") << "half.heic" << sound.left(sound.size() / 2)
                                          << int(TbPhotoIntake::Unreadable) << QSize();
        QTest::newRow("HEIC cut after its file type")
            << "head.heic" << sound.left(40) << int(TbPhotoIntake::Unreadable) << QSize();
        QTest::newRow("HEIC of 20000 x 20000")
            << "big.heic" << promising(sound, 20000, 20000) << int(TbPhotoIntake::TooLarge)
            << QSize(20000, 20000);
        // Beyond libheif's own limit: refused as too large before its size is known.
        QTest::newRow("HEIC of 60000 x 60000") << "huge.heic" << promising(sound, 60000, 60000)
                                               << int(TbPhotoIntake::TooLarge) << QSize();
        // The suffix promises HEIC and the content is plain text, so the name alone must not
        // decide.
        QTest::newRow("text named .heic") << "notes.heic" << QByteArray("shopping list\n")
                                          << int(TbPhotoIntake::Unreadable) << QSize();
        // One complete box and nothing else: its length field says 0x18, the 24 bytes of the whole
        // file. The literal is split after \x18 because the f of ftyp is a hex digit and would be
        // read as part of the escape.
        QTest::newRow("AVIF brand, nothing after") << "empty.avif"
                                                   << QByteArray("\0\0\0\x18"
                                                                 "ftypavif\0\0\0\0avifmif1",
                                                                 24)
                                                   << int(TbPhotoIntake::Unreadable) << QSize();
    }
    void refused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, outcome);
        QFETCH(QSize, size);
        // Catches a sample that could not be read or had no ispe box to change; an empty file
        // would be refused for the wrong reason.
        QVERIFY(!bytes.isEmpty());
        const QString path = writeFile(dir.filePath(name), bytes);
        QVERIFY(!path.isEmpty());
        // Taken before the first reader runs, so the limit at the end covers the check, the read,
        // the decoding and the thumbnail together.
        const long before = peakKb();

        QSize told;
        QCOMPARE(int(TbPhotoIntake::check(path, &told)), outcome);
        if (size.isValid())
            QCOMPARE(told, size);
        const TbPhoto read = TbPhotoReader::read(path);
        QVERIFY(read.outcome != TbPhoto::Decoded);
        QVERIFY(read.image.isNull());
        QVERIFY(TbImageCache::decode(path).isNull());
        // The grid shows the name under a blank face.
        const FoundPicture found = ThumbnailMaker::make(QFileInfo(path), 120, 147);
        QVERIFY(found.image.isNull());
        QCOMPARE(found.name, name);
        // Nothing near the promised size was held: 20000 x 20000 would be 1.6 GB.
        QVERIFY2(peakKb() - before < 200 * 1024,
                 qPrintable(QStringLiteral("%1 kB more").arg(peakKb() - before)));
    }

    void drawnAsSrgb_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("profile");
        // A profile's header takes 128 bytes and the number of tags follows. Here nine tags are
        // announced and the bytes where their table belongs are all 0xEE.
        const QByteArray garbage = QByteArray("\0\0\x01\x00", 4) + QByteArray(124, 'x') +
                                   QByteArray("\0\0\0\x09", 4) + QByteArray(300, '\xEE');
        const QByteArray p3 = profile(QStringLiteral("p3"));
        QByteArray cut = p3;
        // The header survives the cut and still states the full length, twice what is there.
        cut.truncate(p3.size() / 2);
        const QByteArray sound = readFile(jpeg);
        // "none" makes reference() return the chart itself, so the pixels must come out as if the
        // file had no profile.
        QTest::newRow("JPEG, garbage profile")
            << "garbage.jpg" << withSegments(sound, iccSegments(garbage, {1})) << "none";
        QTest::newRow("JPEG, profile cut short")
            << "cut.jpg" << withSegments(sound, iccSegments(cut, {1})) << "none";
        QTest::newRow("JPEG, one of three pieces missing")
            << "piece.jpg" << withSegments(sound, iccSegments(p3, {1, 3})) << "none";
        // The profile describes four channels and the pixels have three, so it cannot be applied
        // to them.
        QTest::newRow("JPEG, CMYK profile on RGB pixels")
            << "cmyk-on-rgb.jpg"
            << withSegments(sound, iccSegments(profile(QStringLiteral("cmyk")), {1, 2, 3, 4}))
            << "none";
        // A sound profile in three pieces out of order is read whole.
        QTest::newRow("JPEG, profile in pieces out of order")
            << "pieces.jpg" << withSegments(sound, iccSegments(p3, {2, 1, 3})) << "p3";
        const QByteArray plainPng = readFile(png);
        // The signature (8 bytes) and the IHDR chunk (25) make up the first 33, and iCCP has to
        // stand before the picture data. The chunk's checksum is right; only the compressed stream
        // inside is bad.
        QTest::newRow("PNG, profile that does not inflate")
            << "deflate.png"
            << plainPng.left(33) +
                   pngChunk("iCCP",
                            QByteArray("icc\0\0", 5) + "\x78\x9C" + QByteArray(40, '\x55')) +
                   plainPng.mid(33)
            << "none";
    }
    void drawnAsSrgb()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, profile);
        const QString path = writeFile(dir.filePath(name), bytes);
        QVERIFY(!path.isEmpty());
        QString why;
        const QImage expected = reference(dir.path(), profile, &why);
        QVERIFY2(!expected.isNull(), qPrintable(why));
        // A bad profile is no reason to refuse a photo: the intake must take it.
        QCOMPARE(TbPhotoIntake::check(path, nullptr), TbPhotoIntake::Taken);
        const QImage placed = TbImageCache::decode(path);
        QCOMPARE(placed.size(), expected.size());
        QVERIFY2(chartDeltaE(placed, expected) <= 2.0,
                 qPrintable(QString::number(chartDeltaE(placed, expected))));
        // The thumbnail is much smaller than the reference; chartDeltaE compares the middles of
        // patches, so the two need not be the same size.
        const FoundPicture found = ThumbnailMaker::make(QFileInfo(path), 120, 147);
        QVERIFY(chartDeltaE(found.image, expected) <= 3.0);
    }

    void heifWithBrokenProfile()
    {
        // libheif hands over whatever bytes the colr box holds.
        QString why;
        // Orientation 6 and a stored thumbnail are added so that the broken profile is met
        // together with both.
        const QString path = make(dir.path(), QStringLiteral("broken-profile.heic"),
                                  QStringLiteral("heic"), QStringLiteral("broken"), 6, true, &why);
        QVERIFY2(!path.isEmpty(), qPrintable(why));
        const QImage placed = TbImageCache::decode(path);
        // The file stores the chart on its side, 160 x 240, so this size also shows that the turn
        // was still applied.
        QCOMPARE(placed.size(), chart().size());
        QVERIFY(chartDeltaE(placed, chart()) <= 2.0);
        const FoundPicture found = ThumbnailMaker::make(QFileInfo(path), 120, 147);
        QVERIFY(chartDeltaE(found.image, chart()) <= 3.0);
    }
};

QTEST_MAIN(TestBadPhotos)
#include "tst_badphotos.moc"
