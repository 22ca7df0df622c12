// One page wherever it goes: the canvas at a known zoom, the exported PNG, the exported PDF
// and the job the PDF print queue received, brought to one size, show the same picture for
// designs of every kind on both papers. TAMBLE_SHOT_DIR keeps the pictures compared.

#include "DevModeBlock.h"
#include "DialogDriver.h"
#include "MyEditBox.h"
#include "PhotoFixtures.h"
#include "PrinterCfg.h"
#include "PrintFixtures.h"
#include "PrintSpooler.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "Tamble.h"
#include "TamblePaper.h"
#include "TbBottomCtrlPane.h"
#include "TbCentPane.h"
#include "TbExporter.h"
#include "TBLeftCtrlPane.h"
#include "TbPaths.h"
#include "TBPhotoEditScene.h"
#include "TbPhotoEditView.h"
#include "TBPhotoEditViewItem.h"
#include "TbPrintPage.h"
#include "TbPrjCtrlPane.h"
#include "TextEdit.h"
#include "TextViewItem.h"

#include <QAction>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTransform>

#include <unistd.h>

using namespace PrintFixtures;

namespace {

const QString PdfQueue = QStringLiteral("tamble-test-a");
// Every picture is compared at this width (about 36 per inch of A4).
constexpr int CompareWidth = 300;
// What the outputs render at before they are brought to the compared size.
constexpr int RenderDpi = 100;
// Offsets of the page that a print gets, in units of 96 per inch.
constexpr double ShiftUnitsPerInch = 96.0;
// How far apart the pictures may be: the canvas draws its text and scales its pictures for
// the screen, a little apart from the page; the page's outputs differ by their rasterisers.
// Over a caption's box, softened, a caption that is missing or aligned otherwise differs
// by 8 and more.
constexpr double CanvasBound = 4.0;
constexpr double PageBound = 2.5;
constexpr double CanvasCaptionBound = 5.0;
constexpr double PageCaptionBound = 4.0;

enum Design {
    NoTemplate,
    WithTemplate,
    TemplateAfterPhoto,
    TurnedByUser,
    TurnedByExif,
    CaptionLeft,
    CaptionCentre,
    CaptionRight,
    CaptionTurned,
};

// The mean difference of two pictures of one size over an area of them (all of them when
// it is empty), in levels of 255 per channel.
double meanDifference(const QImage &a, const QImage &b, QRect area = QRect())
{
    if (a.size() != b.size() || a.isNull())
        return 255.0;
    area = area.isEmpty() ? a.rect() : area.intersected(a.rect());
    if (area.isEmpty())
        return 255.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 sum = 0;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int i = area.left(); i <= area.right(); ++i)
            sum += std::abs(qRed(p[i]) - qRed(q[i])) + std::abs(qGreen(p[i]) - qGreen(q[i])) +
                   std::abs(qBlue(p[i]) - qBlue(q[i]));
    }
    return double(sum) / (3.0 * area.width() * area.height());
}

// The picture with each pixel the mean of the 5 x 5 around it: the way a screen and a page
// rasteriser draw the strokes of a letter differently weighs less than where the letters are.
QImage softened(const QImage &img)
{
    constexpr int Radius = 2;
    QImage out = img.convertToFormat(QImage::Format_RGB32);
    for (int pass = 0; pass < 2; ++pass) {
        const QImage in = out;
        const bool across = pass == 0;
        for (int y = 0; y < in.height(); ++y) {
            auto *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
            for (int x = 0; x < in.width(); ++x) {
                int r = 0, g = 0, b = 0, n = 0;
                for (int d = -Radius; d <= Radius; ++d) {
                    const int sx = across ? x + d : x;
                    const int sy = across ? y : y + d;
                    if (sx < 0 || sy < 0 || sx >= in.width() || sy >= in.height())
                        continue;
                    const QRgb c = reinterpret_cast<const QRgb *>(in.constScanLine(sy))[sx];
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                    ++n;
                }
                dst[x] = qRgb(r / n, g / n, b / n);
            }
        }
    }
    return out;
}

QImage toCompared(const QImage &img, const QSize &size)
{
    return img.convertToFormat(QImage::Format_RGB32)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

class TestFidelity : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    PrintSpooler spooler;
    bool spooling = false;
    QString noSpooler;
    QString picture;
    QString sideways;
    QString frames[2];
    int runs = 0;

    static QString shotDir() { return qEnvironmentVariable("TAMBLE_SHOT_DIR"); }

    void keep(const QString &name, const QImage &img)
    {
        if (shotDir().isEmpty())
            return;
        QDir().mkpath(shotDir());
        const QString tag =
            QString::fromLatin1(QTest::currentDataTag())
                .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        img.save(QDir(shotDir()).filePath(QStringLiteral("fidelity-%1-%2.png").arg(tag, name)));
    }

    // A caption typed into the caption editor, aligned with its buttons, and turned by its
    // handle when asked.
    static void addCaption(Tamble &w, Design design)
    {
        QTest::mouseClick(w.leftPane->btnText, Qt::LeftButton);
        QVERIFY(w.bottomPane->textEditor);
        auto *editor = w.bottomPane->textEditor->editBox;
        QTest::mouseClick(editor, Qt::LeftButton);
        QTest::keyClicks(editor, QStringLiteral("Happy birthday, Anna"));
        QAction *align = design == CaptionLeft    ? w.bottomPane->textEditor->alignLeftAction
                         : design == CaptionRight ? w.bottomPane->textEditor->alignRightAction
                                                  : w.bottomPane->textEditor->alignCenterAction;
        align->trigger();
        RdTextItm *caption = w.doc->paper->textItems.last();
        QVERIFY(caption->enableShadow);
        if (design == CaptionTurned) {
            TextViewItem *item = caption->viewItem;
            QWidget *viewport = w.centPane->editView->viewport();
            const QPoint from =
                w.centPane->editView->mapFromScene(item->mapToScene(item->rotateHandle.center()));
            QTest::mouseMove(viewport, from);
            QTest::mousePress(viewport, Qt::LeftButton, {}, from);
            for (int i = 1; i <= 12; ++i)
                QTest::mouseMove(viewport, from + QPoint(40, 40) * i / 12);
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, from + QPoint(40, 40));
            QVERIFY(caption->rotate != 0.0);
        }
        // Nothing selected: the canvas shows the page alone.
        QTest::mouseClick(w.centPane->editView->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!w.bottomPane->textEditor);
    }

    // The page as the canvas shows it, at the window's size, with the shift a print gives an
    // A4 page: what the outputs should show.
    static QPointF printShiftInches(int paperSize)
    {
        QPointF shift;
        TbPrintPage::printOffset(paperSize, 0, shift);
        return shift / ShiftUnitsPerInch;
    }
    static double paperWidthInches(int paperSize)
    {
        return TbPrintPage::pageSize(TbPrintPage::buildPaperSetup(paperSize))
            .size(QPageSize::Inch)
            .width();
    }

    // The caption's box, turned with it, on the page of `size` pixels.
    static QRect captionArea(const RdTextItm *caption, int paperSize, const QSize &size)
    {
        const PaperPos &box = caption->posInPrintPaper;
        const QRectF onPage(box.x * size.width(), box.y * size.height(), box.width * size.width(),
                            box.height * size.height());
        QTransform turn;
        turn.translate(onPage.center().x(), onPage.center().y());
        turn.rotate(caption->rotate);
        turn.translate(-onPage.center().x(), -onPage.center().y());
        const QPointF shift =
            printShiftInches(paperSize) * size.width() / paperWidthInches(paperSize);
        return turn.mapRect(onPage).translated(shift).toAlignedRect();
    }

    static QImage canvasPage(Tamble &w, int paperSize)
    {
        TbPhotoEditView *view = w.centPane->editView;
        const auto *scene = qobject_cast<TBPhotoEditScene *>(view->scene());
        const QRect onView = view->mapFromScene(scene->paperRect).boundingRect();
        const QImage grabbed = view->viewport()->grab(onView).toImage();
        QImage page(grabbed.size(), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter p(&page);
        p.drawImage(printShiftInches(paperSize) * grabbed.width() / paperWidthInches(paperSize),
                    grabbed);
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir().mkpath(QStringLiteral("prj")));
        TbPaths::setTemplateDir(dir.path());
        frames[0] = save(dir.path(), QStringLiteral("frame18.png"), frameTemplate(827, 1169));
        frames[1] = save(dir.path(), QStringLiteral("frame28.png"), frameTemplate(1296, 1575));
        picture = save(dir.path(), QStringLiteral("photo.png"),
                       PhotoFixtures::photoLike(QSize(1200, 900), 7));
        // A camera held upright: the scene is stored on its side, the tag stands it up.
        sideways = dir.filePath(QStringLiteral("upright.jpg"));
        QFile jpeg(sideways);
        QVERIFY(jpeg.open(QIODevice::WriteOnly));
        jpeg.write(PhotoFixtures::withExifThumbnail(
            PhotoFixtures::encode(
                PhotoFixtures::storedAs(PhotoFixtures::quarters(QSize(600, 800)), 6), "JPEG", 95),
            QImage(), false, 6));
        jpeg.close();
        if (havePoppler())
            spooling = spooler.start({PdfQueue}, noSpooler);
    }

    void init() { QFile::remove(TbPaths::printerConfigFile()); }

    void outputsAgree_data()
    {
        QTest::addColumn<int>("paperSize");
        QTest::addColumn<int>("design");
        // Printing composes the page as the export does, at the printer's resolution; a few
        // designs go through the print queue as well.
        QTest::addColumn<bool>("print");
        QTest::newRow("A4, no template") << 0 << int(NoTemplate) << false;
        QTest::newRow("A4, template") << 0 << int(WithTemplate) << false;
        QTest::newRow("A4, template added after the photo") << 0 << int(TemplateAfterPhoto) << true;
        QTest::newRow("A4, photo turned by the user") << 0 << int(TurnedByUser) << false;
        QTest::newRow("A4, photo turned by its EXIF tag") << 0 << int(TurnedByExif) << true;
        QTest::newRow("A4, caption with shadow, left") << 0 << int(CaptionLeft) << false;
        QTest::newRow("A4, caption with shadow, centred") << 0 << int(CaptionCentre) << false;
        QTest::newRow("A4, caption with shadow, right") << 0 << int(CaptionRight) << false;
        QTest::newRow("A4, caption with shadow, turned") << 0 << int(CaptionTurned) << true;
        QTest::newRow("A3+, no template") << 1 << int(NoTemplate) << false;
        QTest::newRow("A3+, template added after the photo")
            << 1 << int(TemplateAfterPhoto) << false;
        QTest::newRow("A3+, caption with shadow, turned") << 1 << int(CaptionTurned) << false;
    }
    void outputsAgree()
    {
        QFETCH(int, paperSize);
        QFETCH(int, design);
        QFETCH(bool, print);
        if (!havePoppler())
            QSKIP("poppler-utils are not installed");

        const QString title = QStringLiteral("tamble-fidelity-%1-%2").arg(getpid()).arg(++runs);
        Tamble w;
        w.projectPath = dir.filePath(title + QStringLiteral(".tb"));
        w.resize(1400, 1000);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(paperSize == 1 ? w.leftPane->btnA3Paper : w.leftPane->btnA4Paper,
                          Qt::LeftButton);
        QCOMPARE(w.doc->paperSize, paperSize);
        w.chooseFrameStyle(0);
        const bool withTemplate = design != NoTemplate;
        if (withTemplate && design != TemplateAfterPhoto)
            w.useTemplate(frames[paperSize]);
        w.usePhoto(design == TurnedByExif ? sideways : picture);
        if (design == TemplateAfterPhoto)
            w.useTemplate(frames[paperSize]);
        RdPageItm *page = w.doc->paper->pageItems.first();
        QVERIFY(page->viewItem && !page->viewItem->photoImage.isNull());
        if (design == TurnedByUser) {
            QTest::mouseClick(w.leftPane->btnRotateR, Qt::LeftButton);
            QCOMPARE(page->rotate, 90);
        }
        if (design >= CaptionLeft) {
            addCaption(w, Design(design));
            if (QTest::currentTestFailed())
                return;
        }
        // The canvas draws smoothly once the last change has settled.
        QTest::qWait(400);
        const QImage canvas = canvasPage(w, paperSize);

        QString error;
        const QString png = dir.filePath(title + QStringLiteral(".png"));
        const QString pdf = dir.filePath(title + QStringLiteral(".pdf"));
        QVERIFY2(TbExporter::exportPng(&w, png, RenderDpi, &error), qPrintable(error));
        QVERIFY2(TbExporter::exportPdf(&w, pdf, &error), qPrintable(error));
        const QImage exported(png);
        const QImage pdfPicture = pdfPage(pdf, RenderDpi);
        QVERIFY(!exported.isNull() && !pdfPicture.isNull());

        QImage printed;
        if (print && spooling) {
            QVERIFY(savePrinterCfg(DevModeBlock(), PdfQueue));
            QStringList told;
            DialogDriver driver([&](QDialog *d, int) {
                if (auto *box = qobject_cast<QMessageBox *>(d))
                    told << box->text();
                return DialogDriver::Accept;
            });
            QTest::mouseClick(w.bottomPane->prjPane->btnPrint, Qt::LeftButton);
            driver.stop();
            QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('\n'))));
            const QString job = PrintSpooler::waitForOutput(title, 120000);
            QVERIFY2(!job.isEmpty(), "the PDF queue wrote no file");
            printed = pdfPage(job, RenderDpi);
            QFile::remove(job);
            QVERIFY(!printed.isNull());
        }

        const QSize size(CompareWidth,
                         qRound(CompareWidth * double(exported.height()) / exported.width()));
        const QImage a = toCompared(exported, size);
        const QImage onCanvas = toCompared(canvas, size);
        const QImage asPdf = toCompared(pdfPicture, size);
        keep(QStringLiteral("png"), a);
        keep(QStringLiteral("canvas"), onCanvas);
        keep(QStringLiteral("pdf"), asPdf);
        const QImage asPrinted = printed.isNull() ? QImage() : toCompared(printed, size);
        if (!asPrinted.isNull())
            keep(QStringLiteral("print"), asPrinted);
        const QList<RdTextItm *> &captions = w.doc->paper->textItems;
        const QRect caption =
            captions.isEmpty() ? QRect() : captionArea(captions.first(), paperSize, size);
        struct Pair
        {
            const char *what;
            const QImage &picture;
            double bound;
            double captionBound;
        };
        const Pair pairs[] = {{"canvas", onCanvas, CanvasBound, CanvasCaptionBound},
                              {"PDF", asPdf, PageBound, PageCaptionBound},
                              {"print", asPrinted, PageBound, PageCaptionBound}};
        for (const Pair &pair : pairs) {
            if (pair.picture.isNull())
                continue;
            const double whole = meanDifference(pair.picture, a);
            const double overCaption =
                caption.isEmpty() ? 0.0
                                  : meanDifference(softened(pair.picture), softened(a), caption);
            qInfo("%s to PNG: %.2f, over the caption %.2f", pair.what, whole, overCaption);
            QVERIFY2(whole < pair.bound, pair.what);
            QVERIFY2(overCaption < pair.captionBound, pair.what);
        }
        if (print && !spooling)
            QSKIP(qPrintable(QStringLiteral("no print spooler: ") + noSpooler));
    }
};

QTEST_MAIN(TestFidelity)
#include "tst_fidelity.moc"
