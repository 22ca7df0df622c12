// The frame templates that the build puts into the program folder: at least four designs
// in each of the six folders, each a whole page at the paper's aspect ratio and 300
// pixels per inch (as finely as the page is printed), with transparent windows that give the photo
// a sensible share of the page, anti-aliased window edges and opaque artwork everywhere else.

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QtTest>

#include <cmath>

namespace {

const QString TemplateRoot = QStringLiteral(TAMBLE_PROGRAM_DIR "/Resources/template/images");
const QStringList Papers = {QStringLiteral("18"), QStringLiteral("28")};
const QStringList Styles = {QStringLiteral("ball"), QStringLiteral("heart"),
                            QStringLiteral("star")};

// Paper width and height in inches: A4 for the 18 balloon, A3+ for the 28 balloon.
QSizeF paperInches(const QString &paper)
{
    return paper == QLatin1String("18") ? QSizeF(8.27, 11.69) : QSizeF(12.958, 15.75);
}

struct AlphaCensus
{
    qint64 clear = 0;     // alpha below 128: the photo dominates
    qint64 partial = 0;   // 128..254
    qint64 opaque = 0;    // 255
    qint64 soft = 0;      // 1..254: anti-aliasing and soft rims
    qint64 hardSteps = 0; // neighbours jumping straight from 0 to 255
    qint64 crossings = 0; // neighbours on both sides of alpha 128
    bool borderOpaque = true;
};

AlphaCensus census(const QImage &image)
{
    AlphaCensus c;
    const int w = image.width();
    const int h = image.height();
    const int border = std::max(2, w / 200);
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const bool edgeRow = y < border || y >= h - border;
        for (int x = 0; x < w; ++x) {
            const int a = qAlpha(line[x]);
            if (a < 128)
                ++c.clear;
            else if (a < 255)
                ++c.partial;
            else
                ++c.opaque;
            if (a > 0 && a < 255)
                ++c.soft;
            if ((edgeRow || x < border || x >= w - border) && a != 255)
                c.borderOpaque = false;
            if (x > 0) {
                const int b = qAlpha(line[x - 1]);
                if ((a == 0 && b == 255) || (a == 255 && b == 0))
                    ++c.hardSteps;
                if ((a < 128) != (b < 128))
                    ++c.crossings;
            }
        }
    }
    return c;
}

} // namespace

class tst_FrameTemplates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void folderOffersDesigns_data();
    void folderOffersDesigns();
    void templatePage_data();
    void templatePage();
};

void tst_FrameTemplates::initTestCase()
{
    // An A3+ page at 300 pixels per inch is about 73 MB decoded.
    QImageReader::setAllocationLimit(256);
}

void tst_FrameTemplates::folderOffersDesigns_data()
{
    QTest::addColumn<QString>("folder");
    for (const QString &paper : Papers)
        for (const QString &style : Styles)
            QTest::newRow(qPrintable(paper + QLatin1Char('/') + style))
                << TemplateRoot + QLatin1Char('/') + paper + QLatin1Char('/') + style;
}

void tst_FrameTemplates::folderOffersDesigns()
{
    QFETCH(QString, folder);
    const QStringList pictures = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
    QVERIFY2(pictures.size() >= 4,
             qPrintable(folder + QStringLiteral(": ") + pictures.join(QLatin1Char(' '))));
}

void tst_FrameTemplates::templatePage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("paper");
    for (const QString &paper : Papers) {
        for (const QString &style : Styles) {
            const QDir dir(TemplateRoot + QLatin1Char('/') + paper + QLatin1Char('/') + style);
            for (const QString &name :
                 dir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
                QTest::newRow(
                    qPrintable(paper + QLatin1Char('/') + style + QLatin1Char('/') + name))
                    << dir.filePath(name) << paper;
            }
        }
    }
}

void tst_FrameTemplates::templatePage()
{
    QFETCH(QString, path);
    QFETCH(QString, paper);
    QImageReader reader(path);
    QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(": ") + reader.errorString()));
    QVERIFY(image.hasAlphaChannel());

    // The whole page: the paper's aspect ratio within 1 %, 300 pixels per inch: a print at
    // its usual resolution takes the template pixel for pixel.
    const QSizeF inches = paperInches(paper);
    const double aspect = double(image.width()) / image.height();
    const double paperAspect = inches.width() / inches.height();
    QVERIFY2(std::fabs(aspect / paperAspect - 1) <= 0.01, qPrintable(QString::number(aspect)));
    const double ppi = image.width() / inches.width();
    QVERIFY2(std::fabs(ppi - 300) < 0.1, qPrintable(QString::number(ppi)));

    image = image.convertToFormat(QImage::Format_ARGB32);
    const AlphaCensus c = census(image);
    const double pixels = double(image.width()) * image.height();

    // The windows give the photo a sensible share of the page.
    const double windows = c.clear / pixels;
    QVERIFY2(windows >= 0.15 && windows <= 0.80, qPrintable(QString::number(windows)));
    // Opaque artwork elsewhere: half-opaque pixels only in thin rims, an opaque page edge.
    QVERIFY2(c.opaque / pixels >= 0.2, qPrintable(QString::number(c.opaque / pixels)));
    QVERIFY2(c.partial / pixels <= 0.05, qPrintable(QString::number(c.partial / pixels)));
    QVERIFY(c.borderOpaque);
    // Anti-aliased window edges: the outline is crossed through soft pixels, hardly ever in
    // one jump from clear to opaque.
    QVERIFY(c.soft > 0);
    QVERIFY(c.crossings > 0);
    QVERIFY2(c.hardSteps <= c.crossings / 20,
             qPrintable(QStringLiteral("%1 hard of %2").arg(c.hardSteps).arg(c.crossings)));
}

QTEST_MAIN(tst_FrameTemplates)
#include "tst_frametemplates.moc"
