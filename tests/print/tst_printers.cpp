// Printing through the main window's Print button to real printers: the PDF queue, and IPP
// Everywhere printers (CUPS's ippeveprinter) that offer the design's paper, only larger
// papers or only smaller ones. Which paper the job went on, where the page lies on it, and
// what the user was told; and jobs that the print system refuses, holds or cannot print.

#include "DevModeBlock.h"
#include "DialogDriver.h"
#include "IppPrinter.h"
#include "PrinterCfg.h"
#include "PrintFixtures.h"
#include "PrintSpooler.h"
#include "PwgRaster.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "Tamble.h"
#include "TamblePaper.h"
#include "TbBottomCtrlPane.h"
#include "TbPaths.h"
#include "TbPrintPage.h"
#include "TbPrintPreview.h"
#include "TbPrjCtrlPane.h"
#include "TbSpoolerJob.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

using namespace PrintFixtures;

namespace {

// Ordinary printing goes to one queue and the fault rows to the other, so a queue that is being
// rejected or stopped is not the one the paper rows print to.
const QString PdfQueue = QStringLiteral("tamble-test-a");
const QString FaultQueue = QStringLiteral("tamble-test-b");
// Sizes are compared in points, 72 to the inch: the sheet of 12.958 x 15.75 in below comes to
// 932.976 x 1134 pt.
constexpr double InchPt = 72.0;
// The 28 balloon's sheet in points.
const QSizeF BalloonSheetPt(12.958 * InchPt, 15.75 * InchPt);
const QSizeF A4Pt(595.28, 841.89);

// Each side has to agree by itself within the tolerance, so a sheet of the right measures but
// turned on its side does not pass.
bool near(const QSizeF &a, const QSizeF &b, double by)
{
    return std::abs(a.width() - b.width()) <= by && std::abs(a.height() - b.height()) <= by;
}

QString sizeOf(const QSizeF &s)
{
    return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
}

// Where the page lies on a printed sheet: the box of what is not paper white (the frame and
// the photo cover the page).
QRect pageBox(const QImage &sheet)
{
    // The box starts inside out, and the first dark pixel pulls all four sides to itself. A right
    // side still at -1 means that no dark pixel was found.
    int left = sheet.width(), top = sheet.height(), right = -1, bottom = -1;
    for (int y = 0; y < sheet.height(); ++y) {
        // Reading the line as QRgb needs an image of 32 bits per pixel; a packed or grey format
        // would be misread here.
        const auto *line = reinterpret_cast<const QRgb *>(sheet.constScanLine(y));
        for (int x = 0; x < sheet.width(); ++x) {
            // Near-white counts as paper, a grey value of exactly 235 already as ink. Colours go
            // by their grey value, so pure yellow (215) is ink too.
            if (qGray(line[x]) > 235)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Both corners are pixels inside the box, so right() is the last dark column and not the edge
    // after it. A blank sheet gives a null rectangle.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Waits up to 30 seconds for the tool to end, so that the caller prints to a queue already in its
// new state. The tool's result is not reported back.
void runTool(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(tool, {QStringLiteral("/usr/sbin")}), args);
    p.waitForFinished(30000);
}

} // namespace

// The spooler and the IPP printers are started once and shared by all the rows. Each row then
// saves a printer configuration, builds a fresh main window, clicks its Print button and lets a
// DialogDriver callback answer the dialogs while the click is being handled. What arrived at the
// printer or in the spooler is compared afterwards.
class TestPrinters : public QObject
{
    Q_OBJECT

private:
    // Declared first and so destroyed last: the directory outlives the spooler and the printers,
    // which are members below it.
    QTemporaryDir dir;
    PrintSpooler spooler;
    // Stays false when no spooler could be started. The printing tests then skip with noSpooler as
    // the reason, instead of failing.
    bool spooling = false;
    QString noSpooler;
    QString picture;
    // Indexed by the paper size that design() gets: 0 is the A4 shape, 1 the balloon sheet's.
    QString frames[2];
    // The IPP printers, by what they offer.
    std::map<QString, std::unique_ptr<IppPrinter>> ipp;

    // A design made in the main window, as a user makes it.
    void design(Tamble &w, int paperSize)
    {
        w.chooseFrameSize(paperSize);
        w.chooseFrameStyle(0);
        w.useTemplate(frames[paperSize]);
        w.usePhoto(picture);
        // The new item is reached as the last one of the list, so nothing may add another between
        // this statement and the next.
        w.doc->paper->addTextItem(nullptr);
        w.doc->paper->textItems.last()->content =
            QStringLiteral("<p style=\"font-size:28pt\">Happy Birthday Anna</p>");
    }

    // Gives null for a name that is not an offer, which is how papers() tells the PDF queue from
    // an IPP printer. The map keeps ownership. Looking up with find leaves no empty entry behind
    // for an unknown name.
    IppPrinter *printer(const QString &offer)
    {
        auto found = ipp.find(offer);
        return found == ipp.end() ? nullptr : found->second.get();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Comes before the relative path below, which is resolved against the current directory
        // and so lands in the temporary one.
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir().mkpath(QStringLiteral("prj")));
        TbPaths::setTemplateDir(dir.path());
        // Templates of each paper's shape, so that the frame's colour covers the page.
        frames[0] = save(dir.path(), QStringLiteral("frame18.png"), frameTemplate(827, 1169));
        // 100 pixels to the inch: 12.958 x 15.75 in gives about 1296 x 1575, as 8.27 x 11.69 in
        // gives 827 x 1169 for the A4 frame.
        frames[1] = save(dir.path(), QStringLiteral("frame28.png"), frameTemplate(1296, 1575));
        picture = save(dir.path(), QStringLiteral("photo.png"), photo());
        spooling = spooler.start({PdfQueue, FaultQueue}, noSpooler);
        // Without a spooler the setup still counts as passed; the map of printers stays empty and
        // the tests skip before they use it.
        if (!spooling)
            return;
        using P = IppPrinter;
        // The names are seen from the balloon sheet, and the data rows use them as keys. "larger"
        // also has A4 and Letter, but of its papers only the 13 x 19 in one holds a page 12.958 in
        // wide; "smaller" has none that does.
        const std::pair<QString, QList<P::Paper>> offers[] = {
            {QStringLiteral("exact"), {P::a4(), P::letter(), P::superB(), P::balloonSheet()}},
            {QStringLiteral("larger"), {P::a4(), P::letter(), P::superB()}},
            {QStringLiteral("smaller"), {P::a4(), P::letter()}},
        };
        for (const auto &[offer, papers] : offers) {
            auto p = std::make_unique<IppPrinter>();
            QString why;
            // The process id keeps the printer names of two runs at the same time apart. A printer
            // that fails to start ends the setup here, before it gets into the map.
            QVERIFY2(
                p->start(QStringLiteral("tamble-ipp-%1-%2").arg(offer).arg(getpid()), papers, why),
                qPrintable(why));
            ipp[offer] = std::move(p);
        }
    }

    // Runs before every data row, so a row does not inherit the printer settings saved by the one
    // before it.
    void init() { QFile::remove(TbPaths::printerConfigFile()); }

    void papers_data()
    {
        // Either a key of the printer map or, for the PDF row, the name of the queue itself.
        QTest::addColumn<QString>("queue");
        QTest::addColumn<int>("paperSize");
        // An empty size means that the job must not be sent at all; an empty text in the next
        // column means that no message may appear.
        QTest::addColumn<QSizeF>("sheetPt");
        QTest::addColumn<QString>("told");
        QTest::newRow("PDF queue, A3+: its own size")
            << PdfQueue << 1 << BalloonSheetPt << QString();
        QTest::newRow("IPP with the exact size, A3+")
            << QStringLiteral("exact") << 1 << BalloonSheetPt << QString();
        // 13 x 19 in is 936 x 1368 pt. The page is not scaled up to it, and the user is told about
        // the larger paper.
        QTest::newRow("IPP with larger papers only, A3+: on 13 x 19 in")
            << QStringLiteral("larger") << 1 << QSizeF(936, 1368)
            << QStringLiteral("printed at its full size on 330 × 483 mm (13 × 19 in)");
        QTest::newRow("IPP with smaller papers only, A3+: nothing sent")
            << QStringLiteral("smaller") << 1 << QSizeF()
            << QStringLiteral("No paper of the printer");
        // The same printer with a design that fits one of its papers exactly: the A4 must be
        // taken, without a message, although a larger paper is there.
        QTest::newRow("IPP with larger papers only, A4: its A4")
            << QStringLiteral("larger") << 0 << A4Pt << QString();
    }
    void papers()
    {
        QFETCH(QString, queue);
        QFETCH(int, paperSize);
        QFETCH(QSizeF, sheetPt);
        QFETCH(QString, told);
        if (!spooling)
            QSKIP(qPrintable(QStringLiteral("no print spooler: ") + noSpooler));
        IppPrinter *ippPrinter = printer(queue);
        const QString queueName = ippPrinter ? ippPrinter->queue() : queue;
        // The queue is chosen through the saved configuration, and this is done before the window
        // is created further down.
        QVERIFY(savePrinterCfg(DevModeBlock(), queueName));
        // The printers keep their jobs from row to row, and "larger" serves two rows. Only a job
        // beyond this count belongs to the present one.
        const int known = ippPrinter ? int(ippPrinter->received().size()) : 0;

        // The title has to differ from row to row because the job is looked up by it. With process
        // 1234 the rows give names such as tamble-papers-1234-pdf, -larger1 and -larger0.
        const QString title =
            QStringLiteral("tamble-papers-%1-%2")
                .arg(getpid())
                .arg(QTest::currentDataTag()[0] == 'P' ? QStringLiteral("pdf")
                                                       : queue + QString::number(paperSize));
        Tamble w;
        // The project's file name without its ending is the title under which the job is expected
        // in the print system.
        w.projectPath = dir.filePath(title + QStringLiteral(".tb"));
        design(w, paperSize);
        QSizeF dialogPaper;
        QString propertiesPaper;
        QStringList messages;
        DialogDriver driver([&](QDialog *d, int index) {
            if (auto *print = qobject_cast<QPrintDialog *>(d)) {
                // Noted at each visit to the print dialog, so the value that remains is the one
                // shown after the properties were closed.
                dialogPaper = print->printer()->pageLayout().pageSize().size(QPageSize::Point);
                if (index == 0) {
                    // The user looks at the properties first.
                    auto *properties =
                        print->findChild<QPushButton *>(QStringLiteral("properties"));
                    if (!properties)
                        return DialogDriver::Reject;
                    // The click is left to the event loop, to run once this callback has returned.
                    // Clicked directly, a modal properties dialog would open inside the callback
                    // that has to answer it.
                    QTimer::singleShot(0, properties, &QAbstractButton::click);
                    return DialogDriver::Leave;
                }
                // A later visit, with the properties closed again: now the job is sent.
                return DialogDriver::Accept;
            }
            if (auto *box = qobject_cast<QMessageBox *>(d)) {
                messages << box->text();
                return DialogDriver::Accept;
            }
            // The properties dialog.
            if (auto *combo = d->findChild<QComboBox *>(QStringLiteral("pageSizeCombo")))
                propertiesPaper = combo->currentText();
            return DialogDriver::Accept;
        });
        QTest::mouseClick(w.bottomPane->prjPane->btnPrint, Qt::LeftButton);
        // The callback writes to local variables of this function, so it is stopped before they
        // are checked.
        driver.stop();

        // The dialog and its properties showed the sheet the page goes on, not A4.
        const QSizeF shownPt = sheetPt.isEmpty() ? BalloonSheetPt : sheetPt;
        // 1.5 pt is about half a millimetre. It still tells the balloon sheet from the 13 x 19 in
        // paper, which is 3 pt wider and 234 pt higher.
        QVERIFY2(near(dialogPaper, shownPt, 1.5), qPrintable(sizeOf(dialogPaper)));
        // (A printer with no paper for the page has nothing to show; the user hears of it.)
        if (paperSize == 1 && !sheetPt.isEmpty())
            QVERIFY2(!propertiesPaper.startsWith(QStringLiteral("A4")),
                     qPrintable(propertiesPaper));
        // The exact count matters both ways: a row without a text fails on a needless message, and
        // one with a text fails on a second message.
        QCOMPARE(messages.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY2(messages.first().contains(told), qPrintable(messages.first()));

        if (sheetPt.isEmpty()) {
            // Nothing reached the print system.
            QTest::qWait(1000);
            // Rows without a sheet have to name an IPP printer, since the pointer is used here
            // without a test for null.
            QCOMPARE(ippPrinter->received().size(), known);
            QCOMPARE(int(TbSpoolerJob::find(queueName, title, 0).state),
                     int(TbSpoolerJob::NotTaken));
            return;
        }
        if (!ippPrinter) {
            const QString printed = PrintSpooler::waitForOutput(title, 60000);
            QVERIFY(!printed.isEmpty());
            const PdfInfo info = pdfInfo(printed);
            QCOMPARE(info.pages, 1);
            QVERIFY2(near(info.sizePt, sheetPt, 1.0), qPrintable(sizeOf(info.sizePt)));
            // Reached only when the checks above passed; a failed check returns earlier and leaves
            // the PDF for a look.
            QFile::remove(printed);
            return;
        }
        // What the printer received: one page on the chosen sheet, the page at its true size
        // from the sheet's top-left corner.
        const QString job = ippPrinter->waitForJob(known, 60000);
        QVERIFY2(!job.isEmpty(), "the printer received no job");
        // The printer may still be writing it on a busy machine: complete, it reads whole.
        PwgRaster raster;
        // Reads the file again and again until it parses, so the raster used below comes from the
        // read that succeeded.
        QTRY_VERIFY_WITH_TIMEOUT(PwgRaster::read(job, raster), 30000);
        QCOMPARE(raster.pages, 1);
        QVERIFY2(near(raster.pageSizePt, sheetPt, 1.0), qPrintable(sizeOf(raster.pageSizePt)));
        // The conversions to pixels below count on 150 dots per inch in both directions.
        QCOMPARE(raster.dpi, QSize(150, 150));
        // Finds the page by its ink, which works because the frame reaches the page's edges and
        // the rest of the sheet is white.
        const QRect page = pageBox(raster.firstPage);
        // In colour: the frame's own.
        const QColor top = raster.firstPage.pixelColor(page.center().x(), page.top() + 5);
        QVERIFY2(std::abs(top.red() - frameColour().red()) < 30 &&
                     std::abs(top.green() - frameColour().green()) < 30 &&
                     std::abs(top.blue() - frameColour().blue()) < 30,
                 qPrintable(top.name()));
        const QSizeF pagePt = paperSize == 1 ? BalloonSheetPt : A4Pt;
        // The balloon page becomes 1943.7 x 2362.5 pixels. The 13 x 19 in sheet is 1950 x 2850, so
        // an unshifted page leaves only about 6 pixels free at the right.
        const QSizeF pagePixels = pagePt / InchPt * 150;
        // The A4 page keeps the small shift its frames print with on any printer (measured at
        // 96 per inch); the part that passes the sheet's edge is cut.
        QPointF shift;
        TbPrintPage::printOffset(paperSize, 0, shift);
        // From 96 to 150 per inch: a shift of 16 would become 25 pixels.
        const QPointF origin = shift * 150 / 96;
        const QRectF expected =
            QRectF(origin, pagePixels).intersected(QRectF(QPointF(0, 0), QSizeF(raster.pixels)));
        // The box's right and bottom are the last pixels inside, the expected ones are edges,
        // hence the added 1: a last column of 1943 compares as 1944 with 1943.7. The far edges get
        // one pixel more tolerance.
        QVERIFY2(std::abs(page.left() - expected.left()) <= 2 &&
                     std::abs(page.top() - expected.top()) <= 2 &&
                     std::abs(page.right() + 1 - expected.right()) <= 3 &&
                     std::abs(page.bottom() + 1 - expected.bottom()) <= 3,
                 qPrintable(QStringLiteral("page at %1,%2 to %3,%4 on %5 x %6")
                                .arg(page.left())
                                .arg(page.top())
                                .arg(page.right())
                                .arg(page.bottom())
                                .arg(raster.pixels.width())
                                .arg(raster.pixels.height())));
    }

    // The preview in the print dialog: the page on the sheet the printer would get, and the
    // paper named; closing it and the dialog sends nothing.
    void preview_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("note");
        // Width divided by height: about 0.823 for the balloon sheet and 0.684 for 13 x 19 in.
        QTest::addColumn<double>("aspect");
        QTest::newRow("IPP with the exact size, A3+")
            << QStringLiteral("exact") << QStringLiteral("329 × 400 mm") << QString()
            << BalloonSheetPt.width() / BalloonSheetPt.height();
        QTest::newRow("IPP with larger papers only, A3+: on 13 x 19 in")
            << QStringLiteral("larger") << QStringLiteral("330 × 483 mm")
            << QStringLiteral("printed at its full size") << 13.0 / 19.0;
    }
    void preview()
    {
        QFETCH(QString, queue);
        QFETCH(QString, paper);
        QFETCH(QString, note);
        QFETCH(double, aspect);
        if (!spooling)
            QSKIP(qPrintable(QStringLiteral("no print spooler: ") + noSpooler));
        IppPrinter *ippPrinter = printer(queue);
        QVERIFY(ippPrinter);
        QVERIFY(savePrinterCfg(DevModeBlock(), ippPrinter->queue()));
        const int known = int(ippPrinter->received().size());

        Tamble w;
        w.projectPath = dir.filePath(QStringLiteral("preview-%1-%2.tb").arg(queue).arg(getpid()));
        design(w, 1);
        QString label;
        // Stays at -1 if the preview never opened, so that case cannot pass for a preview of one
        // page.
        int pages = -1;
        QImage shown;
        QStringList messages;
        DialogDriver driver([&](QDialog *d, int index) {
            if (auto *print = qobject_cast<QPrintDialog *>(d)) {
                // The print dialog's second turn, after the preview was closed: it is cancelled,
                // so no job may follow.
                if (index > 0)
                    return DialogDriver::Reject;
                auto *button = print->findChild<QPushButton *>(QStringLiteral("previewButton"));
                if (!button)
                    return DialogDriver::Reject;
                QTimer::singleShot(0, button, &QAbstractButton::click);
                return DialogDriver::Leave;
            }
            if (auto *preview = qobject_cast<TbPrintPreview *>(d)) {
                label = preview->paperLabel->text();
                pages = preview->view->pageCount();
                // The picture has to be taken while the preview is still open; the answer below
                // closes it.
                shown = preview->view->grab().toImage();
                return DialogDriver::Reject;
            }
            if (auto *box = qobject_cast<QMessageBox *>(d))
                messages << box->text();
            return DialogDriver::Reject;
        });
        QTest::mouseClick(w.bottomPane->prjPane->btnPrint, Qt::LeftButton);
        driver.stop();

        QVERIFY2(label.contains(paper), qPrintable(label));
        // The note stands on a line of its own, so a label with one line means that the paper
        // needs no remark.
        QCOMPARE(label.contains(QLatin1Char('\n')), !note.isEmpty());
        if (!note.isEmpty())
            QVERIFY2(label.contains(note), qPrintable(label));
        QCOMPARE(pages, 1);
        // The sheet stands out from the view's background: its shape is the paper's, and the
        // frame's colour is on it.
        QVERIFY(!shown.isNull());
        // A pixel close to the corner stands for the background, which holds as long as the view
        // leaves a margin around the sheet.
        const QRgb background = shown.pixel(2, 2);
        QRect sheet;
        bool framed = false;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                if (std::abs(c.red() - frameColour().red()) < 30 &&
                    std::abs(c.green() - frameColour().green()) < 30 &&
                    std::abs(c.blue() - frameColour().blue()) < 30)
                    framed = true;
                const QRgb here = shown.pixel(x, y);
                // The channel that differs most decides, and slight differences up to 40 are left
                // out so that they do not widen the sheet's box.
                if (std::max({std::abs(qRed(here) - qRed(background)),
                              std::abs(qGreen(here) - qGreen(background)),
                              std::abs(qBlue(here) - qBlue(background))}) > 40)
                    sheet |= QRect(x, y, 1, 1);
            }
        // Optional: keeps the grabbed picture when the variable names a directory. It is done
        // before the checks below, so a failing preview is saved too.
        if (const QString shots = qEnvironmentVariable("TAMBLE_SHOT_DIR"); !shots.isEmpty())
            shown.save(QDir(shots).filePath(QStringLiteral("preview-%1.png").arg(queue)));
        QVERIFY(framed);
        // The two papers' shapes differ by about 0.14, so a tolerance of 0.03 allows for rounding
        // to screen pixels and still tells them apart.
        QVERIFY2(std::abs(double(sheet.width()) / sheet.height() - aspect) < 0.03,
                 qPrintable(QStringLiteral("%1 x %2").arg(sheet.width()).arg(sheet.height())));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        // Leaves a wrongly sent job half a second to arrive before the count is compared.
        QTest::qWait(500);
        QCOMPARE(int(ippPrinter->received().size()), known);
    }

    // The print system's faults with a job, after the program handed it over: the user hears
    // of each.
    void spoolerFaults_data()
    {
        // "reject" and "disable" change the queue before printing; "hold" leaves the queue alone
        // and is set in the properties dialog.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("told");
        QTest::newRow("the queue takes no jobs")
            << QStringLiteral("reject") << QStringLiteral("did not take the job");
        QTest::newRow("the printer is stopped")
            << QStringLiteral("disable") << QStringLiteral("is stopped");
        QTest::newRow("the user holds the job in the properties")
            << QStringLiteral("hold") << QStringLiteral("holds the job");
    }
    void spoolerFaults()
    {
        QFETCH(QString, fault);
        QFETCH(QString, told);
        if (!spooling)
            QSKIP(qPrintable(QStringLiteral("no print spooler: ") + noSpooler));
        QVERIFY(savePrinterCfg(DevModeBlock(), FaultQueue));
        if (fault == QLatin1String("reject"))
            runTool(QStringLiteral("cupsreject"), {FaultQueue});
        if (fault == QLatin1String("disable"))
            runTool(QStringLiteral("cupsdisable"), {FaultQueue});
        // A failed check returns from the test at once, so the queue is set to accept and print
        // again by a guard. It is declared before the window and therefore runs after the window
        // is gone.
        const auto restore = qScopeGuard([] {
            runTool(QStringLiteral("cupsaccept"), {FaultQueue});
            runTool(QStringLiteral("cupsenable"), {FaultQueue});
            runTool(QStringLiteral("cancel"), {QStringLiteral("-a"), FaultQueue});
        });

        Tamble w;
        w.projectPath = dir.filePath(QStringLiteral("fault-%1-%2.tb").arg(fault).arg(getpid()));
        design(w, 0);
        QStringList messages;
        DialogDriver driver([&](QDialog *d, int index) {
            if (auto *print = qobject_cast<QPrintDialog *>(d)) {
                // Only the hold row goes through the properties. The other two accept the print
                // dialog straight away, as their fault is already in the queue.
                if (fault == QLatin1String("hold") && index == 0) {
                    auto *properties =
                        print->findChild<QPushButton *>(QStringLiteral("properties"));
                    if (!properties)
                        return DialogDriver::Reject;
                    QTimer::singleShot(0, properties, &QAbstractButton::click);
                    return DialogDriver::Leave;
                }
                return DialogDriver::Accept;
            }
            if (auto *box = qobject_cast<QMessageBox *>(d)) {
                messages << box->text();
                return DialogDriver::Accept;
            }
            // The properties dialog: the job is to wait until it is released.
            auto *hold = d->findChild<QComboBox *>(QStringLiteral("jobHoldComboBox"));
            // A dialog without this box is cancelled, and the print dialog is accepted on its next
            // turn.
            if (!hold)
                return DialogDriver::Reject;
            hold->setCurrentIndex(1);
            return DialogDriver::Accept;
        });
        QTest::mouseClick(w.bottomPane->prjPane->btnPrint, Qt::LeftButton);
        // A fault found later is told when the print system shows it.
        QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty(), 15000);
        // Stopped only after the wait, unlike in the other tests: the message box may open long
        // after the click, and the driver has to be there to note and close it.
        driver.stop();
        QVERIFY2(messages.first().contains(told), qPrintable(messages.first()));
        // The message has to name the queue as well, so that the user knows which printer it is
        // about.
        QVERIFY2(messages.first().contains(FaultQueue), qPrintable(messages.first()));
    }
};

// Supplies main() with the application object that the widgets need. The include after it is
// required because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestPrinters)
#include "tst_printers.moc"
