#include "FakeHost.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "TamblePaper.h"
#include "TbImageCache.h"
#include "TbPaths.h"
#include "TBPhotoEditScene.h"
#include "TBPhotoEditViewItem.h"
#include "TBPhotoPrintScene.h"
#include "TestImages.h"
#include "TextViewItem.h"

#include <QGraphicsTextItem>
#include <QPaintEngine>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QRectF A4Page(0, 0, 794, 1123);

template<typename T> QList<T *> itemsOf(QGraphicsScene &scene)
{
    QList<T *> out;
    for (QGraphicsItem *item : scene.items(Qt::AscendingOrder))
        if (auto *t = dynamic_cast<T *>(item))
            out.append(t);
    return out;
}

RdTextItm *addCaption(FakeHost &host, const QString &html, bool shadow)
{
    host.doc.paper->addTextItem(nullptr);
    RdTextItm *text = host.doc.paper->textItems.last();
    text->content = html;
    text->enableShadow = shadow;
    return text;
}

int opaquePixels(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 0 ? 1 : 0;
    return n;
}

// A page device of a vector kind (as a PDF or a printer is) that keeps, for every picture
// drawn on it, the picture's size and the device rectangle it covers.
class PictureRecorder : public QPaintDevice
{
public:
    struct Drawn
    {
        QSize picture;
        QRectF target;
    };
    QList<Drawn> drawn;

    PictureRecorder(const QSize &size, int dpi)
        : size(size)
        , dpi(dpi)
        , engine(this)
    {}
    QPaintEngine *paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmWidthMM:
            return qRound(size.width() * 25.4 / dpi);
        case PdmHeightMM:
            return qRound(size.height() * 25.4 / dpi);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(PictureRecorder *device)
            : QPaintEngine(AllFeatures)
            , device(device)
        {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &s) override
        {
            if (s.state() & DirtyTransform)
                transform = s.transform();
        }
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &, const QTextItem &) override {}
        void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &) override
        {
            device->drawn.append({pm.size(), transform.mapRect(r)});
        }
        void drawImage(const QRectF &r, const QImage &image, const QRectF &,
                       Qt::ImageConversionFlags) override
        {
            device->drawn.append({image.size(), transform.mapRect(r)});
        }
        Type type() const override { return User; }

    private:
        PictureRecorder *device;
        QTransform transform;
    };

    QSize size;
    int dpi;
    mutable Engine engine;
};

QString runTool(const QString &tool, const QStringList &args)
{
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

// The paper composed for printing: placement in page units, the print offset, no editing
// marks, pictures at the output's resolution and captions kept as text.
class TestPrintScene : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString photo;
    QString frameTemplate;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // A design reads photos only from the project folder and templates only from the
        // template folder; the test's pictures lie in one folder that serves as both.
        TbPaths::setProjectDir(dir.path());
        TbPaths::setTemplateDir(dir.path());
        photo = TestImages::save(dir.path(), QStringLiteral("photo.png"),
                                 TestImages::pattern(600, 400));
        frameTemplate = TestImages::save(
            dir.path(), QStringLiteral("frame.png"),
            TestImages::framed(827, 1169, QColor(200, 30, 90), QRect(100, 200, 600, 700)));
    }

    void captionPlacement()
    {
        FakeHost host;
        addCaption(host, QString(), true);
        TBPhotoPrintScene scene(A4Page, &host, nullptr);
        QVERIFY(scene.isPrintScene());
        QCOMPARE(scene.backgroundBrush().color().alpha(), 0);
        scene.composePaper();
        const QList<TextViewItem *> texts = itemsOf<TextViewItem>(scene);
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.first()->pos(), QPointF(79, 561));
        QCOMPARE(texts.first()->contentRect, QRectF(0, 0, 397, 56));
        QCOMPARE(texts.first()->textScale, 1.40375);
        QVERIFY(texts.first()->printMode);
        // The caption's link to the canvas is left alone.
        QVERIFY(!host.doc.paper->textItems.first()->viewItem);
    }

    void printOffset_data()
    {
        QTest::addColumn<double>("fx");
        QTest::addColumn<double>("fy");
        QTest::addColumn<QPointF>("paper");
        QTest::addRow("8 right, 4 down") << 8.0 / 794 << 4.0 / 1123 << QPointF(8, 4);
        QTest::addRow("heart shift") << 6.5 / 794 << 9.5 / 1123 << QPointF(6.5, 9.5);
        QTest::addRow("both below thresholds") << 0.000005 << 0.00005 << QPointF(0, 0);
        QTest::addRow("x just above") << 0.00002 << 0.0 << QPointF(0.01588, 0);
        QTest::addRow("y below its threshold") << 0.0 << 0.00005 << QPointF(0, 0);
        QTest::addRow("y above") << 0.0 << 0.0002 << QPointF(0, 0.2246);
        QTest::addRow("negative") << -8.0 / 794 << 0.0 << QPointF(-8, 0);
    }

    void printOffset()
    {
        QFETCH(double, fx);
        QFETCH(double, fy);
        QFETCH(QPointF, paper);
        FakeHost host;
        addCaption(host, QString(), false);
        TBPhotoPrintScene scene(A4Page, &host, nullptr);
        scene.setPrintOffset(fx, fy);
        const QList<TBPhotoEditViewItem *> frames = itemsOf<TBPhotoEditViewItem>(scene);
        QCOMPARE(frames.size(), 1);
        QVERIFY(std::abs(frames.first()->pos().x() - paper.x()) < 1e-9);
        QVERIFY(std::abs(frames.first()->pos().y() - paper.y()) < 1e-9);
        QCOMPARE(frames.first()->frameWidth, 794.0);
        QCOMPARE(frames.first()->frameHeight, 1123.0);
        const TextViewItem *text = itemsOf<TextViewItem>(scene).first();
        QCOMPARE(text->pos(), QPointF(std::trunc(paper.x() + 79.4), std::trunc(paper.y() + 561.5)));
    }

    void composedOncePerPrint()
    {
        FakeHost host;
        host.doc.paper->pageItems.first()->imagePath = photo;
        addCaption(host, QStringLiteral("<p>a</p>"), true);
        addCaption(host, QStringLiteral("<p>b</p>"), false);
        TBPhotoPrintScene scene(A4Page, &host, nullptr);
        scene.setPrintOffset(8.0 / 794, 4.0 / 1123);
        QImage page(794, 1123, QImage::Format_ARGB32_Premultiplied);
        page.fill(Qt::white);
        scene.printPaper(nullptr, new QPainter(&page), PaperSetup());
        QCOMPARE(itemsOf<TBPhotoEditViewItem>(scene).size(), 1);
        QCOMPARE(itemsOf<TextViewItem>(scene).size(), 2);
        QCOMPARE(scene.items().size(), 5);
        // The painter was ended and deleted: the page can be painted again.
        QPainter again;
        QVERIFY(again.begin(&page));
        // The frame was drawn with the layout moved by the offset.
        QCOMPARE(page.pixelColor(4, 100), QColor(Qt::white));
        QVERIFY(page.pixelColor(400, 560) != QColor(Qt::white));
    }

    void noEditingMarks()
    {
        FakeHost host;
        addCaption(host, QString(), false);
        addCaption(host, QString(), false);
        // On the canvas the second caption is selected and shows handles and marks.
        TBPhotoEditScene canvas(QRectF(5, 15, 790, 570), &host, nullptr);
        canvas.selectItems(nullptr, host.doc.paper->textItems.last()->viewItem);
        QImage shown(800, 600, QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::transparent);
        {
            QPainter p(&shown);
            canvas.render(&p, QRectF(0, 0, 800, 600), QRectF(0, 0, 800, 600));
        }
        QVERIFY(opaquePixels(shown) > 0);

        TBPhotoPrintScene scene(A4Page, &host, nullptr);
        QImage page(794, 1123, QImage::Format_ARGB32_Premultiplied);
        page.fill(Qt::transparent);
        scene.printPaper(nullptr, new QPainter(&page), PaperSetup());
        QCOMPARE(itemsOf<TextViewItem>(scene).size(), 2);
        QCOMPARE(opaquePixels(page), 0);
    }

    void printedShadowIsDrawn()
    {
        auto printed = [this](bool shadow) {
            FakeHost host;
            RdTextItm *text =
                addCaption(host, QStringLiteral("<p style=\"font-size:24pt\">Shadow</p>"), shadow);
            text->rotate = 20;
            TBPhotoPrintScene scene(A4Page, &host, nullptr);
            QImage page(794, 1123, QImage::Format_ARGB32_Premultiplied);
            page.fill(Qt::transparent);
            scene.printPaper(nullptr, new QPainter(&page), PaperSetup());
            return page;
        };
        const QImage with = printed(true);
        const QImage without = printed(false);
        const int plain = opaquePixels(without);
        QVERIFY(plain > 100);
        QVERIFY(opaquePixels(with) > plain + 500);
        // The shadow lies down-right on the page (a device-space offset), also for a turned
        // caption: below the lowest text pixel there is shadow.
        int lowestText = 0;
        int lowestAny = 0;
        for (int y = 0; y < without.height(); ++y)
            for (int x = 0; x < without.width(); ++x) {
                if (qAlpha(without.pixel(x, y)) > 0)
                    lowestText = y;
                if (qAlpha(with.pixel(x, y)) > 0)
                    lowestAny = y;
            }
        QVERIFY(lowestAny > lowestText + 3);
    }

    // The shadow is part of the design: on a page printed three times as finely it falls
    // three times as many pixels from the text, the same share of the paper.
    void printedShadowKeepsItsShareOfThePaper()
    {
        auto reach = [](int factor) {
            const auto draw = [factor](bool shadow) {
                FakeHost host;
                addCaption(host, QStringLiteral("<p style=\"font-size:24pt\">Shadow</p>"), shadow);
                TBPhotoPrintScene scene(A4Page, &host, nullptr);
                QImage page(794 * factor, 1123 * factor, QImage::Format_ARGB32_Premultiplied);
                page.fill(Qt::transparent);
                scene.printPaper(nullptr, new QPainter(&page), PaperSetup());
                return page;
            };
            const QImage with = draw(true);
            const QImage without = draw(false);
            // How far right of and below the text the shadow reaches.
            int textRight = 0, textBottom = 0, anyRight = 0, anyBottom = 0;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x) {
                    if (qAlpha(without.pixel(x, y)) > 0) {
                        textRight = std::max(textRight, x);
                        textBottom = std::max(textBottom, y);
                    }
                    if (qAlpha(with.pixel(x, y)) > 8) {
                        anyRight = std::max(anyRight, x);
                        anyBottom = std::max(anyBottom, y);
                    }
                }
            return QPointF(anyRight - textRight, anyBottom - textBottom);
        };
        const QPointF once = reach(1);
        const QPointF thrice = reach(3);
        // 3.5 units off and blurred by 10 on a paper 533 units high: on this page of 1123
        // units the shadow reaches some 20 pixels beyond the text.
        QVERIFY2(once.y() > 12 && once.y() < 40, qPrintable(QString::number(once.y())));
        for (const double ratio : {thrice.x() / once.x(), thrice.y() / once.y()})
            QVERIFY2(ratio > 2.5 && ratio < 3.5, qPrintable(QString::number(ratio)));
    }

    // A PDF or a printer could enlarge a picture in visible steps: the shadow, though blurred
    // coarsely, reaches it enlarged to the page's picture resolution (300 per inch).
    void printedShadowReachesAVectorPageFine()
    {
        FakeHost host;
        addCaption(host, QStringLiteral("<p style=\"font-size:24pt\">Shadow</p>"), true);
        TBPhotoPrintScene scene(A4Page, &host, nullptr);
        // A4 at 1200 units per inch, as the PDF export makes it.
        PictureRecorder page(QSize(9921, 14031), 1200);
        scene.printPaper(nullptr, new QPainter(&page), PaperSetup());
        // The frame's picture (empty here) lies under the caption's shadow.
        QVERIFY(!page.drawn.isEmpty());
        const PictureRecorder::Drawn shadow = page.drawn.last();
        // Some 64 picture pixels of blur at this resolution: far beyond what the coarse
        // picture holds.
        QVERIFY2(shadow.picture.width() > 1000,
                 qPrintable(QString::number(shadow.picture.width())));
        for (const double perUnit : {shadow.picture.width() / shadow.target.width(),
                                     shadow.picture.height() / shadow.target.height()})
            QVERIFY2(std::abs(perUnit - 300.0 / 1200.0) < 0.005,
                     qPrintable(QString::number(perUnit)));
    }

    // For a PDF or a printer the frame is one picture. A template of just its size that
    // nobody else holds becomes that picture itself, the photo put behind its windows: the
    // same picture as one composed afresh beside a template held elsewhere (the canvas's).
    void composedOnTheTemplatesOwnPixels()
    {
        const auto printed = [this](const QString &frameFile, bool *onTemplate) {
            FakeHost host;
            host.doc.paper->pageItems.first()->imagePath = photo;
            host.doc.paper->pageItems.first()->framePath = frameFile;
            TBPhotoPrintScene scene(A4Page, &host, nullptr);
            PictureRecorder page(QSize(9921, 14031), 1200);
            scene.printPaper(nullptr, new QPainter(&page), PaperSetup());
            const TBPhotoEditViewItem *frame = itemsOf<TBPhotoEditViewItem>(scene).first();
            *onTemplate = frame->templateImage.isNull();
            return frame->composite;
        };
        bool onTemplate = true;
        const QSize size = printed(frameTemplate, &onTemplate).size();
        QVERIFY(!size.isEmpty());
        QVERIFY(!onTemplate); // a template of another size is resampled
        const QRect window(size.width() / 5, size.height() / 4, size.width() / 2,
                           size.height() / 3);
        QImage frameImage =
            TestImages::framed(size.width(), size.height(), QColor(40, 160, 90), window);
        {
            // A rim half see-through, as a template's window edge is.
            QPainter p(&frameImage);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(QRect(window.topLeft(), QSize(window.width(), 40)),
                       QColor(40, 160, 90, 128));
        }
        const QString exact = TestImages::save(dir.path(), QStringLiteral("exact.png"), frameImage);
        QImage elsewhere = TbImageCache::load(exact);
        QVERIFY(!elsewhere.isNull());
        const QImage afresh = printed(exact, &onTemplate);
        QVERIFY(!onTemplate);
        QCOMPARE(elsewhere.pixelColor(size.width() / 2, size.height() / 2).alpha(), 0);
        elsewhere = QImage();
        const QImage onItsPixels = printed(exact, &onTemplate);
        QVERIFY(onTemplate);
        QCOMPARE(onItsPixels.format(), afresh.format());
        QCOMPARE(onItsPixels.dotsPerMeterX(), afresh.dotsPerMeterX());
        QVERIFY(onItsPixels == afresh);
        // The photo lies in the window, the template's colour around it.
        QVERIFY(onItsPixels.pixelColor(size.width() / 2, size.height() / 2) != QColor(40, 160, 90));
        QCOMPARE(onItsPixels.pixelColor(5, 5), QColor(40, 160, 90));
        // The template read again is the template, not the page painted on its pixels.
        const QImage again = TbImageCache::load(exact);
        QCOMPARE(again.pixelColor(size.width() / 2, size.height() / 2).alpha(), 0);
        QCOMPARE(again.pixelColor(5, 5), QColor(40, 160, 90));
    }

    void resolutionOfOutput()
    {
        FakeHost host;
        host.doc.paper->pageItems.first()->imagePath = photo;
        host.doc.paper->pageItems.first()->framePath = frameTemplate;
        {
            TBPhotoPrintScene scene(A4Page, &host, nullptr);
            QImage page(794 * 2, 1123 * 2, QImage::Format_ARGB32_Premultiplied);
            page.fill(Qt::transparent);
            QPainter *painter = new QPainter(&page);
            QCOMPARE(TBPhotoPrintScene::imagePixelsPerDeviceUnit(painter), 1.0);
            scene.printPaper(nullptr, painter, PaperSetup());
            QCOMPARE(scene.imageResolution(), 2.0);
            // Onto a page picture the frame is composed in bands while it is painted: no
            // frame-sized picture is held beside the page, and the photo reaches the page.
            const TBPhotoEditViewItem *frame = itemsOf<TBPhotoEditViewItem>(scene).first();
            QVERIFY(frame->composite.isNull());
            const double k = page.width() / 827.0;
            QCOMPARE(page.pixelColor(QPointF(50 * k, 50 * k).toPoint()), QColor(200, 30, 90));
            const QColor inWindow = page.pixelColor(QPointF(400 * k, 550 * k).toPoint());
            QCOMPARE(inWindow.alpha(), 255);
            QVERIFY(inWindow != QColor(200, 30, 90));
        }
        {
            QPrinter printer(QPrinter::ScreenResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath(QStringLiteral("res.pdf")));
            printer.setPageSize(QPageSize(QSizeF(8.2687, 11.698), QPageSize::Inch));
            printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
            const QRectF pageRect = printer.pageRect(QPrinter::DevicePixel);
            TBPhotoPrintScene scene(pageRect, &host, nullptr);
            QPainter *painter = new QPainter(&printer);
            const double perUnit = TBPhotoPrintScene::imagePixelsPerDeviceUnit(painter);
            QCOMPARE(perUnit, 300.0 / printer.logicalDpiX());
            scene.printPaper(&printer, painter, PaperSetup());
            const TBPhotoEditViewItem *frame = itemsOf<TBPhotoEditViewItem>(scene).first();
            QCOMPARE(frame->composite.width(), int(pageRect.width() * perUnit));
            // Positions stay in page units.
            QCOMPARE(frame->frameWidth, pageRect.width());
            QCOMPARE(frame->boundingRect().topLeft(), QPointF(0, 0));
        }
    }

    void captionsStayTextInPdf()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        const QString pdffonts = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
        if (pdftotext.isEmpty() || pdffonts.isEmpty())
            QSKIP("poppler-utils (pdftotext, pdffonts) are not installed");
        FakeHost host;
        host.doc.paper->pageItems.first()->imagePath = photo;
        host.doc.paper->pageItems.first()->framePath = frameTemplate;
        RdTextItm *straight = addCaption(
            host, QStringLiteral("<p style=\"font-size:20pt\">Happy Birthday</p>"), true);
        straight->posInPrintPaper.y = 0.1;
        RdTextItm *turned =
            addCaption(host, QStringLiteral("<p style=\"font-size:16pt\">Many balloons</p>"), true);
        turned->rotate = -12;

        const QString path = dir.filePath(QStringLiteral("captions.pdf"));
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QSizeF(8.2687, 11.698), QPageSize::Inch));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        TBPhotoPrintScene scene(printer.pageRect(QPrinter::DevicePixel), &host, nullptr);
        scene.printPaper(&printer, new QPainter(&printer), PaperSetup());

        const QString text =
            runTool(pdftotext, {QStringLiteral("-raw"), path, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("Happy Birthday")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Many balloons")), qPrintable(text));
        const QStringList fontLines =
            runTool(pdffonts, {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Two header lines, then one line per font.
        QVERIFY(fontLines.size() >= 3);
    }

    void sharesDecodedPhotoWithCanvas()
    {
        FakeHost host;
        host.doc.paper->pageItems.first()->framePath = frameTemplate;
        TBPhotoEditScene canvas(QRectF(5, 15, 790, 570), &host, nullptr);
        canvas.setPhoto(photo);
        const QImage &shown = host.doc.paper->pageItems.first()->viewItem->photoImage;
        QVERIFY(!shown.isNull());
        TBPhotoPrintScene scene(A4Page, &host, nullptr);
        scene.composePaper();
        const TBPhotoEditViewItem *printed = itemsOf<TBPhotoEditViewItem>(scene).first();
        QCOMPARE(printed->photoImage.constBits(), shown.constBits());
        QCOMPARE(printed->templateImage.constBits(),
                 host.doc.paper->pageItems.first()->viewItem->templateImage.constBits());
        // The canvas keeps its own frame item linked to the document.
        QCOMPARE(host.doc.paper->pageItems.first()->viewItem->scene(), &canvas);
    }

    void unplacedPhotoCentredWhenPrinted()
    {
        FakeHost host;
        RdPageItm *page = host.doc.paper->pageItems.first();
        page->imagePath = photo;
        TBPhotoPrintScene scene(A4Page, &host, nullptr);
        scene.composePaper();
        const TBPhotoEditViewItem *printed = itemsOf<TBPhotoEditViewItem>(scene).first();
        // Without a template the photo is measured against the paper as with one: at zoom 1
        // its 600 x 400 pixels cover as many units of the A4 grid, 1654 across the page.
        const double k = A4Page.width() / 1654;
        QCOMPARE(printed->displayedSize(), QSizeF(288, 192));
        QCOMPARE(printed->photoOffset, QPointF(253, 465));
        QCOMPARE(page->imgLeftOff, 253 / k / 600);
    }

    void nothingToPrint()
    {
        FakeHost host;
        host.docGone = true;
        TBPhotoPrintScene scene(A4Page, &host, nullptr);
        QImage page(100, 100, QImage::Format_ARGB32_Premultiplied);
        page.fill(Qt::transparent);
        scene.printPaper(nullptr, new QPainter(&page), PaperSetup());
        QVERIFY(scene.items().isEmpty());
        QCOMPARE(opaquePixels(page), 0);

        // An inactive painter: composed, nothing drawn, the painter still deleted.
        FakeHost other;
        TBPhotoPrintScene scene2(A4Page, &other, nullptr);
        scene2.printPaper(nullptr, new QPainter(), PaperSetup());
        QCOMPARE(itemsOf<TBPhotoEditViewItem>(scene2).size(), 1);
        scene2.printPaper(nullptr, nullptr, PaperSetup());
    }
};

QTEST_MAIN(TestPrintScene)
#include "tst_printscene.moc"
