#include "TbImageCache.h"
#include "TbPaths.h"
#include "TestImages.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <future>
#include <vector>

// The check made before a page is printed or exported: it must judge every picture as the
// full decode would, while decoding a JPEG at its smallest and holding nothing page-sized.
class TestImageCache : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        TbPaths::setProjectDir(dir.path());
        TbPaths::setTemplateDir(dir.path());
    }

    void probeJudgesAsLoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // Whether the probe decodes it smaller than whole.
        QTest::addColumn<bool>("smaller");

        const QImage photo = TestImages::pattern(640, 480);
        const QByteArray jpeg = TestImages::encoded(photo, "JPG");
        const QByteArray png = TestImages::encoded(photo, "PNG");
        QTest::addRow("jpeg") << "photo.jpg" << jpeg << true;
        QTest::addRow("png") << "photo.png" << png << false;
        // Cut in the middle of its picture data, as an interrupted copy leaves it.
        QTest::addRow("jpeg cut in half") << "half.jpg" << jpeg.left(jpeg.size() / 2) << true;
        QTest::addRow("jpeg header only") << "cut.jpg" << jpeg.left(30) << false;
        QTest::addRow("png cut in half") << "half.png" << png.left(png.size() / 2) << false;
        QTest::addRow("text named jpg") << "text.jpg" << QByteArray("not a picture\n") << false;
        QTest::addRow("empty") << "empty.jpg" << QByteArray() << false;
        QTest::addRow("huge claimed size")
            << "bomb.png" << TestImages::pngClaiming(100000, 100000) << false;
        QTest::addRow("missing") << QString() << QByteArray() << false;
    }

    void probeJudgesAsLoad()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, smaller);
        const QString path =
            name.isEmpty() ? dir.filePath(QStringLiteral("nothing.jpg")) : write(name, bytes);
        QVERIFY(!path.isEmpty());

        TbImageCache::Failure loaded = TbImageCache::Loaded;
        QSize loadedClaim;
        QSize whole;
        {
            const QImage full = TbImageCache::load(path, &loaded, &loadedClaim);
            whole = full.size();
        }
        QCOMPARE(TbImageCache::heldCount(), 0);

        TbImageCache::Failure probed = TbImageCache::Loaded;
        QSize probedClaim;
        const QImage image = TbImageCache::probe(path, &probed, &probedClaim);
        QCOMPARE(int(probed), int(loaded));
        QCOMPARE(probedClaim, loadedClaim);
        QCOMPARE(image.isNull(), loaded != TbImageCache::Loaded);
        if (image.isNull())
            return;
        if (smaller) {
            // An eighth each way, and nothing kept for the page to find.
            QCOMPARE(image.size(), QSize((whole.width() + 7) / 8, (whole.height() + 7) / 8));
            QCOMPARE(TbImageCache::heldCount(), 0);
        } else {
            // Decoded whole: kept while held, so the page's own load decodes nothing again.
            QCOMPARE(image.size(), whole);
            QCOMPARE(TbImageCache::heldCount(), 1);
            QSize pageWhole;
            const QImage page = TbImageCache::loadForSize(
                path, [](const QSize &w) { return w / 4; }, &pageWhole);
            QCOMPARE(page.cacheKey(), image.cacheKey());
            QCOMPARE(pageWhole, whole);
        }
    }

    // A user that paints over a picture takes it over only when nobody else holds it; the
    // cache then forgets it, so that the next load reads the file again.
    void takeOver_data()
    {
        QTest::addColumn<bool>("heldElsewhere");
        QTest::addColumn<bool>("cached");
        QTest::addRow("only the cache and the user") << false << true;
        QTest::addRow("held elsewhere too") << true << true;
        QTest::addRow("never in the cache") << false << false;
    }

    void takeOver()
    {
        QFETCH(bool, heldElsewhere);
        QFETCH(bool, cached);
        const QImage picture = TestImages::pattern(64, 48);
        const QString path = write(QStringLiteral("over.png"), TestImages::encoded(picture, "PNG"));
        QImage mine = cached ? TbImageCache::load(path) : picture.copy();
        QVERIFY(!mine.isNull());
        const QImage other = heldElsewhere ? mine : QImage();
        const qint64 key = mine.cacheKey();
        const bool taken = TbImageCache::takeOver(mine);
        QCOMPARE(taken, !heldElsewhere);
        // Nothing is copied either way.
        QCOMPARE(mine.cacheKey(), key);
        QCOMPARE(TbImageCache::heldCount(), cached && heldElsewhere ? 1 : 0);
        if (cached) {
            // Held elsewhere, the next load shares it; taken over, the file is read again.
            const QImage again = TbImageCache::load(path);
            QCOMPARE(again.cacheKey() == key, heldElsewhere);
            QCOMPARE(again.pixel(10, 10), mine.pixel(10, 10));
        }
    }

    // A photo the canvas holds already is what the probe answers with: nothing is decoded.
    void probeTakesWhatIsHeld()
    {
        const QString path = write(QStringLiteral("held.jpg"),
                                   TestImages::encoded(TestImages::pattern(320, 200), "JPG"));
        const QImage shown = TbImageCache::load(path);
        QVERIFY(!shown.isNull());
        TbImageCache::Failure why = TbImageCache::Missing;
        const QImage probed = TbImageCache::probe(path, &why);
        QCOMPARE(int(why), int(TbImageCache::Loaded));
        QCOMPARE(probed.cacheKey(), shown.cacheKey());
        QCOMPARE(TbImageCache::heldCount(), 1);
    }

    // The page decodes the template on one thread while the check of the design asks for it
    // on another: the file is decoded once, and every asker gets the same pixels or the same
    // reason.
    void askedForAtOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("why");
        // Large enough that a decoding is still under way when the other threads ask.
        const QByteArray png = TestImages::encoded(TestImages::pattern(1600, 1600), "PNG");
        QTest::addRow("png") << png << int(TbImageCache::Loaded);
        QTest::addRow("png cut in half")
            << png.left(png.size() / 2) << int(TbImageCache::Unreadable);
    }

    void askedForAtOnce()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, why);
        const QString path = write(QString::fromLatin1(QTest::currentDataTag()) + ".png", bytes);
        QVERIFY(!path.isEmpty());
        struct Answer
        {
            QImage image;
            TbImageCache::Failure why = TbImageCache::Missing;
        };
        std::promise<void> go;
        const std::shared_future<void> start = go.get_future().share();
        std::vector<std::future<Answer>> askers;
        for (int i = 0; i < 4; ++i) {
            const bool probes = i % 2 == 1;
            askers.push_back(std::async(std::launch::async, [start, path, probes] {
                start.wait();
                Answer a;
                a.image =
                    probes ? TbImageCache::probe(path, &a.why) : TbImageCache::load(path, &a.why);
                return a;
            }));
        }
        go.set_value();
        std::vector<Answer> answers;
        for (auto &asker : askers)
            answers.push_back(asker.get());
        for (const Answer &a : answers) {
            QCOMPARE(int(a.why), why);
            QCOMPARE(a.image.isNull(), why != TbImageCache::Loaded);
            QCOMPARE(a.image.cacheKey(), answers.front().image.cacheKey());
        }
        QCOMPARE(TbImageCache::heldCount(), why == TbImageCache::Loaded ? 1 : 0);
        answers.clear();
        QCOMPARE(TbImageCache::heldCount(), 0);
    }
};

QTEST_MAIN(TestImageCache)
#include "tst_imagecache.moc"
