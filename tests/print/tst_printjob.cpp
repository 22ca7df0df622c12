// The print job: the paper and offset tables, the printer pre-selection, the dialog's
// settings remembered and given back, and real jobs through the main window's Print button
// into a CUPS queue that writes PDF files.

#include "DevModeBlock.h"
#include "DialogDriver.h"
#include "PrinterCfg.h"
#include "PrintFixtures.h"
#include "PrintSpooler.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "Tamble.h"
#include "TamblePaper.h"
#include "TbBottomCtrlPane.h"
#include "TbDocumentHost.h"
#include "TbPaths.h"
#include "TbPrintJob.h"
#include "TbPrintPage.h"
#include "TbPrjCtrlPane.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace PrintFixtures;

namespace {

// The first queue takes the jobs that are really printed; the second is the stored printer of the
// pre-selection test.
const QStringList Queues{QStringLiteral("tamble-test-a"), QStringLiteral("tamble-test-b")};
// The paper table is in inches and PDF page sizes are in points, so every comparison between them
// goes through this factor.
constexpr double InchPt = 72.0;

// A file that cannot be opened reads as a marker and not as empty bytes, so a comparison fails
// visibly and a lost file cannot pass for an empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Only copies and colour mode are set; the other settings stay as a new Settings object has them.
DevModeBlock blockWith(int copies, QPrinter::ColorMode colour)
{
    DevModeBlock::Settings s;
    s.copies = copies;
    s.colorMode = colour;
    return DevModeBlock::encode(s);
}

} // namespace

// The tests share the temporary folder, the two pictures and the queues set up in initTestCase().
// The printer configuration file is the state that could leak from one test into the next, which
// is why init() deletes it each time.
class TestPrintJob : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    PrintSpooler spooler;
    // False when the queues could not be started. The tests that need them then skip and give
    // noSpooler as the reason.
    bool spooling = false;
    QString noSpooler;
    QString frame;
    QString picture;

    // A design in the main window as a user makes it: template, photo, a caption.
    void design(Tamble &w, int paperSize, int style)
    {
        w.chooseFrameSize(paperSize);
        // Styles count from 1 in the paper table, where 0 means none chosen, but the window's
        // chooser counts from 0: the heart, style 2, is passed as 1. A caller therefore has to
        // give a style of at least 1.
        w.chooseFrameStyle(style - 1);
        w.useTemplate(frame);
        w.usePhoto(picture);
        w.doc->paper->addTextItem(nullptr);
        // The new item is the last one in the list, so it has to be fetched right after it is
        // added.
        RdTextItm *caption = w.doc->paper->textItems.last();
        caption->content = QStringLiteral("<p style=\"font-size:28pt\">Happy Birthday Anna</p>");
        caption->posInPrintPaper.y = 0.05;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // The relative path "prj" below is resolved against the working directory, so this has to
        // come before the folder is made.
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir().mkpath(QStringLiteral("prj")));
        // Templates are read only from the template folder: here the test's own.
        TbPaths::setTemplateDir(dir.path());
        frame = save(dir.path(), QStringLiteral("frame.png"), frameTemplate());
        picture = save(dir.path(), QStringLiteral("photo.png"), photo());
        QVERIFY(!frame.isEmpty() && !picture.isEmpty());
        // A failed start is kept and not verified, so the table, cancel and PDF file tests still
        // run on a machine without a spooler.
        spooling = spooler.start(Queues, noSpooler);
    }

    // Runs before every test function and every data row. Without it, a printer or copy count
    // saved by one row would be pre-selected in the next.
    void init() { QFile::remove(TbPaths::printerConfigFile()); }

    // A null shift stands for a sheet that is printed without an offset, and a size of -1 x -1 for
    // a setup that names a standard page and carries no inches of its own.
    void paperTable_data()
    {
        QTest::addColumn<int>("paperSize");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<QSizeF>("inches");
        QTest::addColumn<QPointF>("shift");
        const int custom = QPageSize::Custom;
        const QSizeF a4(8.2687, 11.698);
        const QSizeF large(12.958, 15.75);
        // On A4 the heart alone has its own offset; the other styles, and none chosen, share 8, 4.
        QTest::newRow("A4, heart") << 0 << 2 << custom << a4 << QPointF(6.5, 9.5);
        QTest::newRow("A4, none chosen") << 0 << 0 << custom << a4 << QPointF(8, 4);
        QTest::newRow("A4, ball") << 0 << 1 << custom << a4 << QPointF(8, 4);
        QTest::newRow("A4, star") << 0 << 3 << custom << a4 << QPointF(8, 4);
        QTest::newRow("A3+, heart") << 1 << 2 << custom << large << QPointF();
        QTest::newRow("A3+, star") << 1 << 3 << custom << large << QPointF();
        // Paper sizes other than 0 and 1 fall back to the standard A4 page without an offset,
        // whatever the style.
        QTest::newRow("hand-edited 2")
            << 2 << 1 << int(QPageSize::A4) << QSizeF(-1, -1) << QPointF();
        QTest::newRow("hand-edited -1")
            << -1 << 2 << int(QPageSize::A4) << QSizeF(-1, -1) << QPointF();
    }
    void paperTable()
    {
        QFETCH(int, paperSize);
        QFETCH(int, style);
        QFETCH(int, pageSize);
        QFETCH(QSizeF, inches);
        QFETCH(QPointF, shift);
        const PaperSetup setup = TbPrintPage::buildPaperSetup(paperSize);
        QCOMPARE(setup.pageSize, pageSize);
        QCOMPARE(setup.width, inches.width());
        QCOMPARE(setup.height, inches.height());
        QVERIFY(!setup.landscape);
        // Starts at a value that no row expects, so the comparison below also proves that
        // printOffset() writes 0, 0 when it returns false.
        QPointF got(-1, -1);
        QCOMPARE(TbPrintPage::printOffset(paperSize, style, got), !shift.isNull());
        QCOMPARE(got, shift);

        // Imposed on a printer on which the dialog left landscape, margins and copies.
        QPrinter printer(QPrinter::HighResolution);
        // PDF output needs no installed printer, so this part runs on any machine.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        printer.setCopyCount(3);
        TbPrintPage::applyPaperSetup(printer, setup);
        const QPageLayout layout = printer.pageLayout();
        QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        QCOMPARE(layout.margins(QPageLayout::Point), QMarginsF(0, 0, 0, 0));
        const QSizeF points = layout.fullRect(QPageLayout::Point).size();
        // A row without inches expects standard A4, 210 x 297 mm, in points. The others are
        // converted: 12.958 x 15.75 inches become 932.976 x 1134 points.
        const QSizeF wanted = inches.width() > 0 ? inches * InchPt : QSizeF(595.276, 841.89);
        // Within a point: the 18 balloon's sheet is A4 to a third of a point and is sent to
        // the printer as its A4.
        QVERIFY2(std::abs(points.width() - wanted.width()) < 1.0 &&
                     std::abs(points.height() - wanted.height()) < 1.0,
                 qPrintable(QStringLiteral("%1 x %2").arg(points.width()).arg(points.height())));
        // The page rectangle is the whole sheet in device pixels.
        const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
        QCOMPARE(page.topLeft(), QPoint(0, 0));
        // Points become device pixels by way of inches: at a resolution of 600, a width of 595.276
        // points would be 4960.6 pixels. The tolerance of two pixels leaves room for rounding to
        // whole ones.
        QVERIFY(std::abs(page.width() - points.width() / InchPt * printer.resolution()) < 2);
    }

    // The rows follow the order of choice: the stored printer if it is installed, then the
    // default, then the first in the list, and -1 for an empty list.
    void preselection_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("defaultName");
        QTest::addColumn<int>("index");
        const QStringList three{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QTest::newRow("stored and installed")
            << three << QStringLiteral("c") << QStringLiteral("b") << 2;
        QTest::newRow("stored is gone: the default")
            << three << QStringLiteral("x") << QStringLiteral("b") << 1;
        QTest::newRow("nothing stored: the default")
            << three << QString() << QStringLiteral("b") << 1;
        QTest::newRow("no default: the first") << three << QStringLiteral("x") << QString() << 0;
        QTest::newRow("one printer")
            << QStringList{QStringLiteral("a")} << QString() << QString() << 0;
        // "C" does not match "c" at index 2, and with no default the choice falls to index 0.
        QTest::newRow("names are case-sensitive") << three << QStringLiteral("C") << QString() << 0;
        // The stored and the default name agree here, yet neither is in the empty list, so there
        // is no index to give.
        QTest::newRow("none installed")
            << QStringList() << QStringLiteral("a") << QStringLiteral("a") << -1;
    }
    void preselection()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, stored);
        QFETCH(QString, defaultName);
        QFETCH(int, index);
        QCOMPARE(TbPrintJob::preselectedPrinter(installed, stored, defaultName), index);
    }

    void noDocumentShowsNoDialog()
    {
        RdTambleDoc *none = nullptr;
        TbDocumentHost host(none);
        // Would reject a dialog if one came up, so a failure shows in the count below and does not
        // leave the test waiting for a user.
        DialogDriver driver([](QDialog *, int) { return DialogDriver::Reject; });
        TbPrintJob job(&host, nullptr);
        job.setPrinters({});
        QCOMPARE(job.run(), TbPrintJob::NoDocument);
        QCOMPARE(driver.seen, 0);
    }

    void cancelKeepsConfigurationByteIdentical()
    {
        // The file is written directly, so its exact bytes are known before the window exists.
        const QByteArray stored =
            formatPrinterCfg(blockWith(2, QPrinter::GrayScale), QStringLiteral("tamble-test-b"));
        QFile f(TbPaths::printerConfigFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(stored);
        f.close();
        // The time is compared as well as the bytes, because rewriting the same content would
        // leave the bytes equal. Each reading uses a new QFileInfo, since an existing one may
        // answer from its cache.
        const QDateTime written = QFileInfo(f).lastModified();
        Tamble w;
        design(w, 0, 1);
        DialogDriver driver([](QDialog *d, int) {
            // The answer depends on the dialog's type: a dialog other than the print dialog is
            // left alone and not cancelled by mistake.
            return qobject_cast<QPrintDialog *>(d) ? DialogDriver::Reject : DialogDriver::Leave;
        });
        QTest::mouseClick(w.bottomPane->prjPane->btnPrint, Qt::LeftButton);
        QCOMPARE(driver.seen, 1);
        QCOMPARE(readAll(TbPaths::printerConfigFile()), stored);
        QCOMPARE(QFileInfo(f).lastModified(), written);
    }

    void withoutPrintersPrintsToPdfFile()
    {
        RdTambleDoc doc;
        // Paper size 1 with style 3 is the A3+ star, whose sheet is checked in the PDF below.
        doc.resetPaper(ProjectProps{1, 3});
        doc.paper->pageItems.first()->framePath = frame;
        doc.paper->pageItems.first()->imagePath = picture;
        doc.paper->addTextItem(nullptr);
        doc.paper->textItems.last()->content = QStringLiteral("<p>Twenty eight</p>");
        TbDocumentHost host(&doc);
        const QString out = dir.filePath(QStringLiteral("no-printer.pdf"));
        DialogDriver driver([&out](QDialog *d, int) {
            // Both widgets are looked up by object name and may be absent, as the dialog differs
            // with the printers it finds. Whichever is there is filled in.
            auto *print = qobject_cast<QPrintDialog *>(d);
            if (!print)
                return DialogDriver::Leave;
            // Where printers are installed, the user picks printing to a file.
            if (auto *combo = print->findChild<QComboBox *>(QStringLiteral("printers")))
                combo->setCurrentIndex(combo->findText(QStringLiteral("(PDF)"), Qt::MatchContains));
            if (auto *name = print->findChild<QLineEdit *>(QStringLiteral("filename")))
                name->setText(out);
            return DialogDriver::Accept;
        });
        TbPrintJob job(&host, nullptr);
        // The job is told that there are no printers, but the dialog may still list those of the
        // machine, which is why the handler above picks the PDF entry itself.
        job.setPrinters({});
        QCOMPARE(job.run(), TbPrintJob::Printed);
        QCOMPARE(driver.seen, 1);
        // QSKIP leaves the function, so the checks of the remembered settings further down also
        // run only where poppler-utils are installed.
        if (!havePoppler())
            QSKIP("poppler-utils are not installed");
        const PdfInfo info = pdfInfo(out);
        QCOMPARE(info.pages, 1);
        QVERIFY(std::abs(info.sizePt.width() - 12.958 * InchPt) < 0.5);
        QVERIFY(std::abs(info.sizePt.height() - 15.75 * InchPt) < 0.5);
        QVERIFY(tool(QStringLiteral("pdftotext"), {out, QStringLiteral("-")})
                    .contains(QStringLiteral("Twenty eight")));
        // What was confirmed is remembered: no printer name, the dialog's settings.
        DevModeBlock block;
        // Starts non-empty, so an empty name afterwards proves that loading replaced it.
        QString name = QStringLiteral("stale");
        QVERIFY(loadPrinterCfg(block, name));
        QVERIFY(name.isEmpty());
    }

    void storedPrinterPreselectedWithItsSettings_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("installed") << QStringLiteral("tamble-test-b");
        QTest::newRow("gone") << QStringLiteral("tamble-gone-printer");
    }
    void storedPrinterPreselectedWithItsSettings()
    {
        QFETCH(QString, stored);
        if (!spooling)
            QSKIP(qPrintable(QStringLiteral("no print spooler: ") + noSpooler));
        // Saved before the window is made and the button pressed, so the job finds it as the
        // settings of an earlier run.
        QVERIFY(savePrinterCfg(blockWith(3, QPrinter::GrayScale), stored));
        const QStringList installed = QPrinterInfo::availablePrinterNames();
        // The machine may have printers besides the test's queues, so the expected one is worked
        // out from the real list. The rule itself is proved by preselection() with fixed lists.
        const int expected =
            TbPrintJob::preselectedPrinter(installed, stored, QPrinterInfo::defaultPrinterName());
        QVERIFY(expected >= 0);
        const QString expectedName = installed.at(expected);
        // Ties the "installed" row to the queue itself, so that a fallback to the default printer
        // cannot pass there.
        if (stored == QLatin1String("tamble-test-b"))
            QCOMPARE(expectedName, stored);

        Tamble w;
        design(w, 0, 2);
        QString shownPrinter;
        QString comboText;
        int copies = 0;
        // GrayScale has the value 0, so starting from 0 would hide a handler that never ran; -1 is
        // no colour mode.
        int colour = -1;
        DialogDriver driver([&](QDialog *d, int) {
            auto *print = qobject_cast<QPrintDialog *>(d);
            if (!print)
                return DialogDriver::Leave;
            // The values are copied out while the dialog is open and compared after the click has
            // returned. Rejecting then makes sure that nothing is printed.
            shownPrinter = print->printer()->printerName();
            if (auto *combo = print->findChild<QComboBox *>(QStringLiteral("printers")))
                comboText = combo->currentText();
            if (auto *spin = print->findChild<QSpinBox *>(QStringLiteral("copies")))
                copies = spin->value();
            colour = print->printer()->colorMode();
            return DialogDriver::Reject;
        });
        QTest::mouseClick(w.bottomPane->prjPane->btnPrint, Qt::LeftButton);
        QCOMPARE(driver.seen, 1);
        QCOMPARE(shownPrinter, expectedName);
        QCOMPARE(comboText, expectedName);
        // The stored block is applied whether or not its printer is still there.
        QCOMPARE(copies, 3);
        QCOMPARE(colour, int(QPrinter::GrayScale));
    }

    void printsThroughSpooler_data()
    {
        QTest::addColumn<int>("paperSize");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("landscapeAndCopies");
        QTest::newRow("A4 ball") << 0 << 1 << false;
        QTest::newRow("A4 heart, landscape and 2 copies chosen") << 0 << 2 << true;
        QTest::newRow("A3+ star") << 1 << 3 << false;
    }
    void printsThroughSpooler()
    {
        QFETCH(int, paperSize);
        QFETCH(int, style);
        QFETCH(bool, landscapeAndCopies);
        if (!spooling)
            QSKIP(qPrintable(QStringLiteral("no print spooler: ") + noSpooler));
        if (!havePoppler())
            QSKIP("poppler-utils are not installed");
        // An empty settings block with the first queue's name makes the dialog open on that queue,
        // so the handler does not have to choose a printer.
        QVERIFY(savePrinterCfg(DevModeBlock(), Queues.first()));

        // The title has to be unique, because the output is later found by it. The process id
        // separates runs, the paper size and style separate rows: process 4711 printing the A4
        // heart gives "tamble-job-4711-0-2".
        const QString title = QStringLiteral("tamble-job-%1-%2-%3")
                                  .arg(getpid())
                                  .arg(QTest::currentDataTag()[0] == 'A' ? paperSize : 9)
                                  .arg(style);
        Tamble w;
        // The job gets its title through the project's file name; nothing else here passes it on.
        w.projectPath = dir.filePath(title + QStringLiteral(".tb"));
        design(w, paperSize, style);
        QString printerShown;
        // With landscape and copies wanted, the handler is called three times: for the print
        // dialog, which it leaves open, for the properties dialog, and for the print dialog again.
        // Otherwise the first call accepts.
        DialogDriver driver([&](QDialog *d, int index) {
            if (auto *print = qobject_cast<QPrintDialog *>(d)) {
                printerShown = print->printer()->printerName();
                if (landscapeAndCopies && index == 0) {
                    // The user turns the page in the properties first.
                    auto *properties =
                        print->findChild<QPushButton *>(QStringLiteral("properties"));
                    // Without the button the row cannot be played, so the job is cancelled and the
                    // count of dialogs below fails.
                    if (!properties)
                        return DialogDriver::Reject;
                    // The click is queued and happens only after this handler has returned, so the
                    // properties dialog does not open from inside it.
                    QTimer::singleShot(0, properties, &QAbstractButton::click);
                    return DialogDriver::Leave;
                }
                // Reached on the second visit, once the properties are accepted, so the copies are
                // the last choice before printing.
                if (landscapeAndCopies)
                    if (auto *spin = print->findChild<QSpinBox *>(QStringLiteral("copies")))
                        spin->setValue(2);
                return DialogDriver::Accept;
            }
            // The properties dialog.
            if (auto *landscape = d->findChild<QRadioButton *>(QStringLiteral("landscape")))
                landscape->click();
            return DialogDriver::Accept;
        });
        QTest::mouseClick(w.bottomPane->prjPane->btnPrint, Qt::LeftButton);
        QCOMPARE(printerShown, Queues.first());
        // A count of 3 shows that the whole detour through the properties took place and was not
        // cut short.
        QCOMPARE(driver.seen, landscapeAndCopies ? 3 : 1);
        if (landscapeAndCopies) {
            // The dialog's choices were remembered before the job imposed its own paper.
            DevModeBlock block;
            QString name;
            QVERIFY(loadPrinterCfg(block, name));
            DevModeBlock::Settings s;
            QVERIFY(block.decode(s));
            // decode() gives optional values, so these comparisons also fail when the setting is
            // missing from the block.
            QCOMPARE(s.orientation, std::optional<int>(QPageLayout::Landscape));
            QCOMPARE(s.copies, std::optional<int>(2));
        }

        // The queue works on its own after the click returns, so the file has to be waited for, up
        // to a minute. An empty path means that none came.
        const QString printed = PrintSpooler::waitForOutput(title, 60000);
        QVERIFY2(
            !printed.isEmpty(),
            qPrintable(
                QStringLiteral("no output for %1 in %2").arg(title, PrintSpooler::outputFolder())));
        const PaperSetup setup = TbPrintPage::buildPaperSetup(paperSize);
        // Works only for paper sizes 0 and 1, which carry real inches; the fallback's -1 would ask
        // for -72 points. Rotation is checked too, since a page with portrait measurements can
        // still be turned when shown.
        const auto checkPaper = [&setup](const PdfInfo &info) {
            return std::abs(info.sizePt.width() - setup.width * InchPt) < 1.0 &&
                   std::abs(info.sizePt.height() - setup.height * InchPt) < 1.0 &&
                   info.rotation == 0;
        };
        // The limit of 290 leaves a margin below the wanted 300 per inch. A page without pictures
        // fails as well and does not pass for lack of anything to measure.
        const auto checkPictures = [](const QString &pdf) {
            const QList<QSizeF> ppi = pdfImageResolutions(pdf);
            for (const QSizeF &r : ppi)
                if (r.width() < 290 || r.height() < 290)
                    return false;
            return !ppi.isEmpty();
        };

        // What the job handed to the spooler: one portrait page of the table's paper, the
        // caption as text, the pictures at 300 per inch.
        const QString spooled = PrintSpooler::spoolFile(printed);
        // Leaves the function, so the printed file is not checked either in this case.
        if (spooled.isEmpty())
            QSKIP("the spooler keeps no job files to check (PreserveJobFiles, or not root)");
        const PdfInfo sent = pdfInfo(spooled);
        QCOMPARE(sent.pages, 1);
        QVERIFY2(checkPaper(sent), qPrintable(QStringLiteral("%1 x %2 rotated %3")
                                                  .arg(sent.sizePt.width())
                                                  .arg(sent.sizePt.height())
                                                  .arg(sent.rotation)));
        // Text taken from a PDF may be broken over lines; simplified() turns each run of white
        // space into one space, so the caption is found as one phrase.
        QVERIFY(tool(QStringLiteral("pdftotext"), {spooled, QStringLiteral("-")})
                    .simplified()
                    .contains(QStringLiteral("Happy Birthday Anna")));
        QVERIFY(checkPictures(spooled));

        // What the queue printed: the copies are the printer's, each the same portrait page.
        // (This queue turns the job into PostScript and back, so text is no longer text.)
        const PdfInfo info = pdfInfo(printed);
        QCOMPARE(info.pages, landscapeAndCopies ? 2 : 1);
        QVERIFY(checkPaper(info));
        QVERIFY(checkPictures(printed));
        const QString pdf = printed;

        // The layout is shifted by the table's offset, at its physical size: 96 per inch.
        const QImage page = pdfPage(pdf, 96);
        QVERIFY(!page.isNull());
        QPointF shift;
        // The result can be ignored, because a sheet without an offset sets the shift to 0, 0,
        // which is then the expected start.
        TbPrintPage::printOffset(paperSize, style, shift);
        const QPoint start = layoutStart(page);
        // The start is found in whole pixels, so an offset of 6.5 can only be met by 6 or 7; both
        // are within the tolerance.
        QVERIFY2(
            std::abs(start.x() - shift.x()) <= 1.0 && std::abs(start.y() - shift.y()) <= 1.0,
            qPrintable(QStringLiteral("layout starts at %1, %2").arg(start.x()).arg(start.y())));
        // Reached only when all checks have passed, so the output of a failed row stays in the
        // folder to be looked at.
        QFile::remove(printed);
    }
};

// The class is declared in a source file, so its generated meta-object code has to be included
// below it.
QTEST_MAIN(TestPrintJob)
#include "tst_printjob.moc"
