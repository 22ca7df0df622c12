// The exported page composed the fast way (in bands while it is painted, from a photo
// decoded only as finely as the page shows it, written by the page's own PNG writer) against
// the same page made the slow way in the test: the frame composed whole from the whole
// photo, drawn onto the page and saved by Qt's PNG writer.

#include "PrintFixtures.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "TamblePaper.h"
#include "TbDocumentHost.h"
#include "TbExporter.h"
#include "TbPaths.h"
#include "TBPhotoPrintScene.h"
#include "TbPrintPage.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

constexpr int Ppi = 100;
constexpr double MetresPerInch = 0.0254;

// A photo as a camera makes them: smooth areas with a few edges, no pattern finer than a
// few pixels (a pattern at the pixel pitch would alias differently in every way of
// shrinking it, which says nothing of a photo).
QImage smoothPhoto(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double u = double(x) / w;
            const double v = double(y) / h;
            const int r = int(127 + 120 * std::sin(6.0 * u + 2.0 * v));
            const int g = int(127 + 120 * std::cos(5.0 * v - 3.0 * u));
            const int b = (u - 0.5) * (u - 0.5) + (v - 0.4) * (v - 0.4) < 0.04 ? 230 : 40;
            line[x] = qRgb(r, g, b);
        }
    }
    return img;
}

struct Difference
{
    double mean = 0;
    int most = 0;
    double shareOff = 0;
};

// Mean and largest difference of the channels, and the share of pixels off by more than 2.
Difference compare(const QImage &a, const QImage &b)
{
    Difference d;
    qint64 sum = 0;
    qint64 off = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *la = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int dr = std::abs(qRed(la[x]) - qRed(lb[x]));
            const int dg = std::abs(qGreen(la[x]) - qGreen(lb[x]));
            const int db = std::abs(qBlue(la[x]) - qBlue(lb[x]));
            sum += dr + dg + db;
            const int m = std::max({dr, dg, db});
            d.most = std::max(d.most, m);
            off += m > 2;
        }
    }
    const double pixels = double(a.width()) * a.height();
    d.mean = sum / (3 * pixels);
    d.shareOff = off / pixels;
    return d;
}

} // namespace

class tst_PageUnchanged : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString tmplA4;
    QString tmplLarge;

    // The page made the slow way: the same scene, its frame composed whole, drawn onto a
    // white page of the exported page's size.
    QImage slowPage(TbDesignHost *host, int paperSize, const QSize &pixels)
    {
        const PaperSetup setup = TbPrintPage::buildPaperSetup(paperSize);
        QImage page(pixels, QImage::Format_RGB32);
        page.fill(Qt::white);
        const int dotsPerMetre = qRound(Ppi / MetresPerInch);
        page.setDotsPerMeterX(dotsPerMetre);
        page.setDotsPerMeterY(dotsPerMetre);
        auto *painter = new QPainter(&page);
        painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                QPainter::SmoothPixmapTransform);
        const QRectF rect(QPointF(0, 0), QSizeF(pixels));
        TBPhotoPrintScene scene(rect, host, nullptr);
        scene.setComposedWhole(true);
        QPointF shift;
        if (TbPrintPage::printOffset(paperSize, host->document()->frameStyle, shift)) {
            scene.offsetX = shift.x() * Ppi / 96.0 / rect.width();
            scene.offsetY = shift.y() * Ppi / 96.0 / rect.height();
        }
        scene.setTarget(rect);
        scene.printPaper(nullptr, painter, setup);
        // Through Qt's own PNG writer and back, as every page was written before.
        const QString path = dir.filePath(QStringLiteral("slow.png"));
        if (!page.save(path, "PNG"))
            return QImage();
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir().mkpath(QStringLiteral("prj")));
        TbPaths::setTemplateDir(dir.path());
        TbPaths::setProjectDir(dir.filePath(QStringLiteral("prj")));
        tmplA4 = PrintFixtures::save(dir.path(), QStringLiteral("a4.png"),
                                     PrintFixtures::frameTemplate(827, 1170));
        tmplLarge = PrintFixtures::save(dir.path(), QStringLiteral("large.png"),
                                        PrintFixtures::frameTemplate(1296, 1575));
        QVERIFY(!tmplA4.isEmpty() && !tmplLarge.isEmpty());
        const QImage big = smoothPhoto(2400, 1600);
        QVERIFY(big.save(dir.filePath(QStringLiteral("prj/big.jpg")), "JPG", 95));
        QVERIFY(big.save(dir.filePath(QStringLiteral("prj/big.png")), "PNG"));
        QVERIFY(
            smoothPhoto(500, 340).save(dir.filePath(QStringLiteral("prj/small.jpg")), "JPG", 95));
    }

    void exportedAsComposedWhole_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("withTemplate");
        QTest::addColumn<QString>("photo");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("rotate");
        QTest::addColumn<double>("left");
        QTest::addColumn<bool>("caption");
        // Whether the fast page may differ: a JPEG decoded smaller shrinks in its decoder
        // before the resampler, and the A4 layout's small shift lands on whole pixels
        // instead of being blended in between.
        QTest::addColumn<bool>("mayDiffer");

        QTest::newRow("A3+, template, PNG photo, whole decode")
            << 1 << true << "big.png" << 1.0 << 0 << -1.0 << false << false;
        QTest::newRow("A3+, no template, PNG photo")
            << 1 << false << "big.png" << 1.0 << 0 << -1.0 << false << false;
        QTest::newRow("A3+, photo turned a quarter")
            << 1 << true << "big.png" << 1.0 << 90 << -1.0 << false << false;
        QTest::newRow("A3+, photo off the left edge")
            << 1 << true << "big.png" << 1.3 << 180 << -0.3 << false << false;
        QTest::newRow("A3+, caption")
            << 1 << true << "big.png" << 1.0 << 0 << -1.0 << true << false;
        QTest::newRow("A3+, template only")
            << 1 << true << "" << 1.0 << 0 << -1.0 << false << false;
        QTest::newRow("A3+, small photo enlarged")
            << 1 << true << "small.jpg" << 2.0 << 0 << -1.0 << false << false;
        QTest::newRow("A3+, JPEG shrunk by half in its decoder")
            << 1 << true << "big.jpg" << 1.0 << 0 << -1.0 << false << true;
        QTest::newRow("A3+, JPEG shrunk by a quarter, turned")
            << 1 << true << "big.jpg" << 0.5 << 270 << -1.0 << false << true;
        // Enlarged past the frame, a JPEG is decoded whole but only where the page shows it.
        QTest::newRow("A3+, JPEG decoded only where shown")
            << 1 << true << "big.jpg" << 3.0 << 0 << -0.3 << false << false;
        QTest::newRow("A3+, JPEG decoded only where shown, turned a quarter")
            << 1 << true << "big.jpg" << 3.0 << 90 << -0.3 << false << false;
        QTest::newRow("A3+, JPEG decoded only where shown, turned back, centred")
            << 1 << false << "big.jpg" << 2.5 << 270 << -1.0 << false << false;
        QTest::newRow("A3+, photo at an odd angle")
            << 1 << true << "big.png" << 1.0 << 30 << -1.0 << false << false;
        QTest::newRow("A4, shifted layout, PNG photo")
            << 0 << true << "big.png" << 1.0 << 0 << -1.0 << true << true;
        QTest::newRow("A4, shifted layout, JPEG shrunk")
            << 0 << true << "big.jpg" << 1.0 << 0 << -1.0 << false << true;
    }

    void exportedAsComposedWhole()
    {
        QFETCH(int, paper);
        QFETCH(bool, withTemplate);
        QFETCH(QString, photo);
        QFETCH(double, scale);
        QFETCH(int, rotate);
        QFETCH(double, left);
        QFETCH(bool, caption);
        QFETCH(bool, mayDiffer);

        RdTambleDoc doc;
        doc.resetPaper(ProjectProps{paper, 1});
        RdPageItm *page = doc.paper->pageItems.first();
        if (withTemplate)
            page->framePath = paper == 0 ? tmplA4 : tmplLarge;
        if (!photo.isEmpty())
            page->imagePath = TbPaths::storedProjectPath(photo);
        page->scale = scale;
        page->rotate = rotate;
        if (left != -1.0) {
            page->imgLeftOff = left;
            page->imgTopOff = 0.1;
        }
        if (caption) {
            doc.paper->addTextItem(nullptr);
            doc.paper->textItems.last()->content =
                QStringLiteral("<p style=\"font-size:28pt\">Happy Birthday</p>");
            doc.paper->textItems.last()->posInPrintPaper.y = 0.05;
        }
        TbDocumentHost host(&doc);
        const QString out = dir.filePath(QStringLiteral("fast.png"));
        QString error;
        QVERIFY2(TbExporter::exportPng(&host, out, Ppi, &error), qPrintable(error));
        const QImage fast = QImage(out).convertToFormat(QImage::Format_RGB32);
        const QImage slow = slowPage(&host, paper, fast.size());
        QVERIFY(!slow.isNull());
        QCOMPARE(fast.size(), slow.size());
        QCOMPARE(fast.dotsPerMeterX(), slow.dotsPerMeterX());

        const Difference d = compare(fast, slow);
        qInfo("mean %.4f, largest %d, share of pixels off by more than 2: %.4f", d.mean, d.most,
              d.shareOff);
        if (!mayDiffer) {
            QCOMPARE(d.most, 0);
            return;
        }
        // A shrunk decode and whole-pixel placement move single pixels by a few levels
        // and edges by a fraction of a pixel; the page as a whole stays the same.
        QVERIFY2(d.mean < 1.5, qPrintable(QString::number(d.mean)));
        QVERIFY2(d.shareOff < 0.05, qPrintable(QString::number(d.shareOff)));
    }
};

QTEST_MAIN(tst_PageUnchanged)
#include "tst_pageunchanged.moc"
