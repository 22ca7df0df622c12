// Photos of the new kinds and with colour profiles, placed on a page and exported: the
// page shows them upright and in the colours Little CMS's tificc gives for their profiles,
// in the PNG (which says it is sRGB) and in the PDF.

#include "PhotoSamples.h"
#include "PrintFixtures.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "TamblePaper.h"
#include "TbDocumentHost.h"
#include "TbExporter.h"
#include "TbPaths.h"
#include "TbPngSrgb.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace PhotoSamples;

namespace {

constexpr int Ppi = 72;
// A PDF page composes its photo at the print's resolution; rendered at that resolution, the
// chart's patches are whole pixels again.
constexpr int PdfDpi = 300;

// The part of a page that is not white paper.
QImage printed(const QImage &page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if (!PrintFixtures::isWhite(line[x]))
                box |= QRect(x, y, 1, 1);
    }
    return page.copy(box);
}

// Where each patch of the chart lies on a page, found on the page of the chart itself
// (no profile, so its colours reach the page unchanged): the middle of the pixels that
// have the patch's colour.
QVector<QPoint> patchCentres(const QImage &page)
{
    const QImage c = chart();
    QVector<QPoint> centres;
    for (int i = 0; i < 24; ++i) {
        const QRgb colour = c.pixel((i % 6) * Patch + Patch / 2, (i / 6) * Patch + Patch / 2);
        qint64 sx = 0, sy = 0, n = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (deltaE(page.pixel(x, y), colour) < 1.5)
                    sx += x, sy += y, ++n;
        centres.append(n ? QPoint(int(sx / n), int(sy / n)) : QPoint(-1, -1));
    }
    return centres;
}

// The mean CIE76 difference between the page's patches and the reference's.
double pageDeltaE(const QImage &page, const QVector<QPoint> &centres, const QImage &reference)
{
    double total = 0;
    for (int i = 0; i < 24; ++i) {
        const QRgb want = reference.pixel((i % 6) * Patch + Patch / 2, (i / 6) * Patch + Patch / 2);
        if (centres[i].x() < 0)
            return 1000;
        total += deltaE(page.pixel(centres[i]), want);
    }
    return total / 24;
}

} // namespace

class TestPhotoExport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QVector<QPoint> pngCentres;
    QVector<QPoint> pdfCentres;

    QImage exported(const QString &photo, bool pdf, QByteArray *bytes = nullptr)
    {
        RdTambleDoc doc;
        doc.resetPaper(ProjectProps{0, 1});
        doc.paper->pageItems.first()->imagePath = photo;
        TbDocumentHost host(&doc);
        const QString out =
            dir.filePath(pdf ? QStringLiteral("page.pdf") : QStringLiteral("page.png"));
        QString error;
        const bool ok = pdf ? TbExporter::exportPdf(&host, out, &error)
                            : TbExporter::exportPng(&host, out, Ppi, &error);
        if (!ok)
            return QImage();
        if (bytes) {
            QFile f(out);
            *bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
        return printed(
            pdf ? PrintFixtures::pdfPage(out, PdfDpi).convertToFormat(QImage::Format_RGB32)
                : QImage(out).convertToFormat(QImage::Format_RGB32));
    }

private slots:
    void initTestCase()
    {
        const QStringList missing = missingTools();
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("not installed: ") + missing.join(QLatin1Char(' '))));
        QVERIFY(dir.isValid());
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir().mkpath(QStringLiteral("prj")));
        TbPaths::setTemplateDir(dir.path());
        const QString plain = dir.filePath(QStringLiteral("chart.png"));
        QVERIFY(chart().save(plain));
        pngCentres = patchCentres(exported(plain, false));
        QVERIFY(!pngCentres.contains(QPoint(-1, -1)));
        if (PrintFixtures::havePoppler()) {
            pdfCentres = patchCentres(exported(plain, true));
            QVERIFY(!pdfCentres.contains(QPoint(-1, -1)));
        }
    }

    void page_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("orientation");
        QTest::newRow("JPEG, Display P3, turned by EXIF") << "jpeg"
                                                          << "p3" << 6;
        QTest::newRow("HEIC, Adobe RGB, turned and mirrored") << "heic"
                                                              << "adobergb" << 5;
        QTest::newRow("AVIF, Display P3 as a table, turned") << "avif"
                                                             << "p3-lut" << 8;
        QTest::newRow("WebP, ProPhoto") << "webp"
                                        << "prophoto" << 1;
        QTest::newRow("TIFF, Display P3, turned by its tag") << "tiff"
                                                             << "p3" << 6;
    }
    void page()
    {
        QFETCH(QString, kind);
        QFETCH(QString, profile);
        QFETCH(int, orientation);
        QString why;
        const QString photo = make(dir.path(),
                                   QStringLiteral("photo-%1")
                                           .arg(QTest::currentDataTag())
                                           .replace(QLatin1Char(' '), QLatin1Char('-'))
                                           .replace(QLatin1Char(','), QString()) +
                                       QLatin1Char('.') + kind,
                                   kind, profile, orientation, false, &why);
        QVERIFY2(!photo.isEmpty(), qPrintable(why));
        const QImage reference = PhotoSamples::reference(dir.path(), profile, &why);
        QVERIFY2(!reference.isNull(), qPrintable(why));

        QByteArray png;
        const QImage page = exported(photo, false, &png);
        QVERIFY(TbPngSrgb::isMarked(png));
        const double onPng = pageDeltaE(page, pngCentres, reference);
        qInfo("mean dE76 on the PNG page: %.2f", onPng);
        QVERIFY2(onPng <= 2.0, qPrintable(QStringLiteral("PNG page: mean dE %1").arg(onPng)));

        if (pdfCentres.isEmpty())
            QSKIP("poppler-utils are not installed");
        const double onPdf = pageDeltaE(exported(photo, true), pdfCentres, reference);
        qInfo("mean dE76 on the PDF page: %.2f", onPdf);
        QVERIFY2(onPdf <= 2.0, qPrintable(QStringLiteral("PDF page: mean dE %1").arg(onPdf)));
    }
};

QTEST_MAIN(TestPhotoExport)
#include "tst_photoexport.moc"
