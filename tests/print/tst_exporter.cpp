// Export: the PDF and PNG a print would send, written whole or not at all, from the window's
// buttons and from the command line without a display.

#include "DialogDriver.h"
#include "PrintFixtures.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "Tamble.h"
#include "TamblePaper.h"
#include "TbBottomCtrlPane.h"
#include "TbDocumentHost.h"
#include "TbExporter.h"
#include "TbHeadlessExport.h"
#include "TbPaths.h"
#include "TBPhotoEditViewItem.h"
#include "TbPrintPage.h"
#include "TbPrjCtrlPane.h"
#include "TbProjectArchive.h"

#include <QBuffer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace PrintFixtures;

namespace {

// Turns the paper setup's inches into the points that PDF page sizes are given in.
constexpr double InchPt = 72.0;

QByteArray readAll(const QString &path)
{
    // A file that cannot be opened reads as a marker text, so a comparison with the expected bytes
    // fails and shows why, instead of looking like an empty file.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Creates the file or replaces its contents; the folder must exist already. A short write
    // counts as a failure.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Types a path into a file dialog's name field, as a user does, once the dialog has
// settled (it fills in its own suggestion while it loads the folder). The dialog completes
// a typed name to a file that starts with it, so the tests' names differ in their starts.
void typeFileName(QFileDialog *dialog, const QString &path)
{
    QTest::qWait(100);
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    // This object name belongs to Qt's own file dialog, so a native one would fail here. QVERIFY
    // returns from this helper only: the failure is recorded, but the caller carries on.
    QVERIFY(edit);
    edit->setText(path);
}

QStringList filesIn(const QString &folder)
{
    // Hidden files are listed too, so a temporary file left behind under a dot name shows up.
    // Sorting by name lets callers compare with a fixed list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, after initTestCase(), and calls a
// slot once for each row of the slot with the same name plus _data. The tests share one temporary
// folder and the two pictures in it; tests that count files or start the program make a folder of
// their own.
class TestExporter : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    // Paths of the template and the photo, written once by initTestCase() and then used by fill()
    // and windowButtons().
    QString frame;
    QString picture;

    // Gives the document one page with template, photo and caption. The caller keeps the document
    // alive while a TbDocumentHost points to it.
    void fill(RdTambleDoc &doc, int paperSize, int style)
    {
        // Comes first, because the lines below fill in the page item that belongs to the fresh
        // paper.
        doc.resetPaper(ProjectProps{paperSize, style});
        doc.paper->pageItems.first()->framePath = frame;
        doc.paper->pageItems.first()->imagePath = picture;
        doc.paper->addTextItem(nullptr);
        // The item just added is taken from the end of the list.
        RdTextItm *caption = doc.paper->textItems.last();
        caption->content = QStringLiteral("<p style=\"font-size:28pt\">Happy Birthday Anna</p>");
        caption->posInPrintPaper.y = 0.05;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Relative paths used by the tests now land in the temporary folder, not where the test
        // was started.
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir().mkpath(QStringLiteral("prj")));
        // Templates are read only from the template folder: here the test's own.
        TbPaths::setTemplateDir(dir.path());
        frame = save(dir.path(), QStringLiteral("frame.png"), frameTemplate());
        picture = save(dir.path(), QStringLiteral("photo.png"), photo());
        // An empty path means the picture was not saved. A failure in this slot keeps the other
        // tests from running.
        QVERIFY(!frame.isEmpty() && !picture.isEmpty());
    }

    void pdf_data()
    {
        QTest::addColumn<int>("paperSize");
        QTest::addColumn<int>("style");
        QTest::newRow("A4 heart") << 0 << 2;
        QTest::newRow("A4 ball") << 0 << 1;
        QTest::newRow("A3+ star") << 1 << 3;
        QTest::newRow("hand-edited paper 2") << 2 << 1;
    }
    // Exports a page and then asks the poppler tools about the result: page count, paper size,
    // text, image resolution and where the layout starts.
    void pdf()
    {
        QFETCH(int, paperSize);
        QFETCH(int, style);
        if (!havePoppler())
            QSKIP("poppler-utils are not installed");
        RdTambleDoc doc;
        fill(doc, paperSize, style);
        TbDocumentHost host(&doc);
        const QString out = dir.filePath(QStringLiteral("page.pdf"));
        QString error;
        QVERIFY2(TbExporter::exportPdf(&host, out, &error), qPrintable(error));
        const PdfInfo info = pdfInfo(out);
        QCOMPARE(info.pages, 1);
        const PaperSetup setup = TbPrintPage::buildPaperSetup(paperSize);
        // A paper size without a width of its own is expected to come out as A4: 210 / 25.4 * 72 =
        // 595.276 points by 297 / 25.4 * 72 = 841.89.
        const QSizeF wanted =
            setup.width > 0 ? QSizeF(setup.width, setup.height) * InchPt : QSizeF(595.276, 841.89);
        QVERIFY2(std::abs(info.sizePt.width() - wanted.width()) < 1.0 &&
                     std::abs(info.sizePt.height() - wanted.height()) < 1.0,
                 qPrintable(
                     QStringLiteral("%1 x %2").arg(info.sizePt.width()).arg(info.sizePt.height())));
        // pdftotext may break the caption over lines; simplified() turns each run of white space
        // into one space, so the search still matches.
        QVERIFY(tool(QStringLiteral("pdftotext"), {out, QStringLiteral("-")})
                    .simplified()
                    .contains(QStringLiteral("Happy Birthday Anna")));
        // Pictures placed in the PDF must come out at 300 pixels per inch both ways; the 2 allows
        // for rounding to whole pixels.
        for (const QSizeF &r : pdfImageResolutions(out))
            QVERIFY2(std::abs(r.width() - 300) <= 2 && std::abs(r.height() - 300) <= 2,
                     qPrintable(QStringLiteral("%1 x %2 ppi").arg(r.width()).arg(r.height())));
        // The same shift a print gets.
        QPointF shift;
        TbPrintPage::printOffset(paperSize, style, shift);
        // The page is drawn at 96 pixels per inch because printOffset() gives its shift in that
        // unit, so both can be compared without scaling.
        const QPoint start = layoutStart(pdfPage(out, 96));
        QVERIFY2(
            std::abs(start.x() - shift.x()) <= 1.0 && std::abs(start.y() - shift.y()) <= 1.0,
            qPrintable(QStringLiteral("layout starts at %1, %2").arg(start.x()).arg(start.y())));
    }

    void png_data()
    {
        QTest::addColumn<int>("paperSize");
        QTest::addColumn<int>("ppi");
        QTest::addColumn<QSize>("pixels");
        // Sizes are millimetres / 25.4 * ppi, rounded: 210 mm at 300 is 2480.3, so 2480, and 297
        // mm is 3507.9, so 3508.
        QTest::newRow("A4 at 300") << 0 << 300 << QSize(2480, 3508);
        QTest::newRow("A3+ at 100") << 1 << 100 << QSize(1296, 1575);
        // At this low resolution both sides round up: 297.6 gives 298 and 420.9 gives 421.
        QTest::newRow("A4 at 36") << 0 << 36 << QSize(298, 421);
    }
    void png()
    {
        QFETCH(int, paperSize);
        QFETCH(int, ppi);
        QFETCH(QSize, pixels);
        RdTambleDoc doc;
        fill(doc, paperSize, 1);
        TbDocumentHost host(&doc);
        const QString out = dir.filePath(QStringLiteral("page.png"));
        QString error;
        QVERIFY2(TbExporter::exportPng(&host, out, ppi, &error), qPrintable(error));
        QImage page(out);
        // The 18 balloon's sheet prints on A4, 210 x 297 mm.
        QCOMPARE(page.size(), pixels);
        // The physical size travels in the pHYs chunk.
        QCOMPARE(page.dotsPerMeterX(), qRound(ppi / 0.0254));
        // PNG stores whole dots per metre: 300 / 0.0254 is 11811.02, kept as 11811, and 36 gives
        // 1417.
        QCOMPARE(page.dotsPerMeterY(), qRound(ppi / 0.0254));
        QVERIFY(!page.hasAlphaChannel());
        QPointF shift;
        TbPrintPage::printOffset(paperSize, 1, shift);
        const QPoint start = layoutStart(page);
        // The shift is in 96ths of an inch and has to grow with the resolution: a shift of 10
        // belongs at 31.25 pixels when ppi is 300. One pixel of rounding is allowed.
        QVERIFY(std::abs(start.x() - shift.x() * ppi / 96) <= 1.0);
        QVERIFY(std::abs(start.y() - shift.y() * ppi / 96) <= 1.0);
        // The photo shows through the window in the middle.
        QVERIFY(page.pixelColor(page.width() / 2, page.height() / 2) != frameColour());
    }

    // Targets with a folder in their name point to a folder that does not exist; the "kept" ones
    // are files with old contents. The ppi column plays no part in the PDF rows.
    void failuresLeaveTargetAlone_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("png");
        QTest::addColumn<int>("ppi");
        QTest::addColumn<bool>("withDesign");
        QTest::newRow("folder missing, PDF")
            << QStringLiteral("no/such/folder/x.pdf") << false << 300 << true;
        QTest::newRow("folder missing, PNG")
            << QStringLiteral("no/such/folder/x.png") << true << 300 << true;
        QTest::newRow("resolution too low") << QStringLiteral("kept.png") << true << 10 << true;
        QTest::newRow("resolution too high") << QStringLiteral("kept.png") << true << 5000 << true;
        QTest::newRow("no design, PDF") << QStringLiteral("kept.pdf") << false << 300 << false;
        QTest::newRow("no design, PNG") << QStringLiteral("kept.png") << true << 300 << false;
    }
    void failuresLeaveTargetAlone()
    {
        QFETCH(QString, target);
        QFETCH(bool, png);
        QFETCH(int, ppi);
        QFETCH(bool, withDesign);
        QTemporaryDir here;
        const QString path = QDir(here.path()).filePath(target);
        // The slash tells the two kinds of row apart: "kept.png" gets old contents first,
        // "no/such/folder/x.png" has nowhere to put them.
        const bool existed = !target.contains(QLatin1Char('/'));
        if (existed)
            QVERIFY(writeRaw(path, "old"));
        RdTambleDoc doc;
        fill(doc, 0, 1);
        // A null document is how the rows without a design reach the exporter.
        TbDocumentHost host(withDesign ? &doc : nullptr);
        QString error;
        const bool ok = png ? TbExporter::exportPng(&host, path, ppi, &error)
                            : TbExporter::exportPdf(&host, path, &error);
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        // The folder holds the old target or no file at all, so a partial or temporary file left
        // by the export fails the test.
        QCOMPARE(filesIn(here.path()), existed ? QStringList{target} : QStringList());
        if (existed)
            QCOMPARE(readAll(path), QByteArray("old"));
    }

    void shortWriteKeepsOldFile_data()
    {
        QTest::addColumn<bool>("png");
        QTest::newRow("PDF") << false;
        QTest::newRow("PNG") << true;
    }
    // The export starts well but cannot finish writing. The old file must survive with its
    // contents, and nothing may be left beside it.
    void shortWriteKeepsOldFile()
    {
        QFETCH(bool, png);
        QTemporaryDir here;
        const QString path = QDir(here.path()).filePath(png ? "page.png" : "page.pdf");
        // Written before the limit is set; its three bytes are what must still be there
        // afterwards.
        QVERIFY(writeRaw(path, "old"));
        RdTambleDoc doc;
        fill(doc, 0, 1);
        TbDocumentHost host(&doc);
        // The disk is full after 4 KiB: a file size limit for this process while the
        // export runs (a forked child could deadlock on locks other threads held).
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // makes the write fail with an error that the exporter can report.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops to 4096 bytes. The hard limit stays, because without
        // privileges a lowered one could not be raised again.
        rlimit limit{4096, old.rlim_max};
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        QString error;
        const bool ok = png ? TbExporter::exportPng(&host, path, 100, &error)
                            : TbExporter::exportPdf(&host, path, &error);
        // Limit and signal handler are put back before any check: a failing QVERIFY returns at
        // once and would leave the limit on for the tests that follow.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(path), QByteArray("old"));
        // The target alone is left, so the file the export was writing to has been removed.
        QCOMPARE(filesIn(here.path()), QStringList{QFileInfo(path).fileName()});
    }

    // A design opened with its template gone: the status bar names it, the paper marks it,
    // and Print and Export say what the page would lack and go on only when told to.
    void windowNamesLackingPictures()
    {
        // The project is made in a folder apart from the window's and then packed, so the window
        // has to take the photo from the archive.
        const QString source = dir.filePath(QStringLiteral("lacking/prj"));
        QVERIFY(QDir().mkpath(source));
        QVERIFY(photo().save(QDir(source).filePath(QStringLiteral("photo.png"))));
        RdTambleDoc doc;
        doc.resetPaper(ProjectProps{0, 1});
        doc.paper->pageItems.first()->framePath = dir.filePath(QStringLiteral("gone-frame.png"));
        doc.paper->pageItems.first()->imagePath =
            TbPaths::storedProjectPath(QStringLiteral("photo.png"));
        QVERIFY(doc.save(QDir(source).filePath(QStringLiteral("prjfile.xml"))));
        // pack() is told only the target file and collects from the current project folder, so
        // that folder is set first and set back right after, before the window exists.
        TbPaths::setProjectDir(source);
        const QString project = dir.filePath(QStringLiteral("lacking.tb"));
        QVERIFY(TbProjectArchive::pack(project));
        TbPaths::setProjectDir(QString());

        Tamble w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The driver is created before the click because the dialog opens and is answered while
        // mouseClick() is still running. Anything but a file dialog is rejected.
        DialogDriver open([&project](QDialog *d, int) {
            auto *files = qobject_cast<QFileDialog *>(d);
            if (!files)
                return DialogDriver::Reject;
            typeFileName(files, project);
            return DialogDriver::Accept;
        });
        QTest::mouseClick(w.bottomPane->prjPane->btnOpen, Qt::LeftButton);
        open.stop();
        QCOMPARE(w.projectPath, project);
        QVERIFY2(w.ui.statusBar->currentMessage().contains(QStringLiteral("gone-frame.png")),
                 qPrintable(w.ui.statusBar->currentMessage()));
        // This local hides the member of the same name, which holds the path of the good template.
        const TBPhotoEditViewItem *frame = w.doc->paper->pageItems.first()->viewItem;
        QVERIFY(frame->lackMark().contains(QStringLiteral("gone-frame.png")));
        // The missing template must not take the photo with it: the picture is still loaded.
        QVERIFY(!frame->photoImage.isNull());

        // One click on a button: goOn says whether the question about lacking pictures is answered
        // with Yes, and nextDialog is the class of the dialog expected after it, empty when none
        // may follow.
        struct Case
        {
            QPushButton *button;
            bool goOn;
            QString nextDialog;
        };
        TbPrjCtrlPane *pane = w.bottomPane->prjPane;
        for (const Case &c : {Case{pane->btnPrint, false, QString()},
                              Case{pane->btnPrint, true, QStringLiteral("QPrintDialog")},
                              Case{pane->btnExportPdf, false, QString()},
                              Case{pane->btnExportPng, true, QStringLiteral("QFileDialog")}}) {
            QString asked;
            QString next;
            // Captures by reference, so the texts it collects can be checked after stop(). The
            // first dialog has to be the question; otherwise asked stays empty and the check below
            // fails.
            DialogDriver driver([&](QDialog *d, int index) {
                if (index == 0) {
                    auto *box = qobject_cast<QMessageBox *>(d);
                    if (!box)
                        return DialogDriver::Reject;
                    asked = box->text();
                    if (!c.goOn)
                        return DialogDriver::Reject;
                    box->button(QMessageBox::Yes)->click();
                    // The click on Yes has already closed the box, so the driver is told to leave
                    // the dialog alone.
                    return DialogDriver::Leave;
                }
                // Whatever opens after the question is noted by class name and rejected, so
                // nothing is printed and no file is written.
                next = QString::fromLatin1(d->metaObject()->className());
                return DialogDriver::Reject;
            });
            QTest::mouseClick(c.button, Qt::LeftButton);
            driver.stop();
            QVERIFY2(asked.contains(QStringLiteral("gone-frame.png")), qPrintable(asked));
            // After a refusal next is still empty, which proves that no print or file dialog came
            // up.
            QCOMPARE(next, c.nextDialog);
        }
    }

    void windowButtons()
    {
        Tamble w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Builds the design through the window's own functions, with the shared template and
        // photo, so no picture is lacking and no question comes before the export.
        w.chooseFrameSize(0);
        w.chooseFrameStyle(1);
        w.useTemplate(frame);
        w.usePhoto(picture);
        TbPrjCtrlPane *pane = w.bottomPane->prjPane;
        QVERIFY(pane->btnExportPdf->isVisible() && pane->btnExportPng->isVisible());
        // Beside Print, left of Open, not overlapping.
        QVERIFY(pane->btnExportPng->geometry().right() < pane->btnOpen->x());
        // QRect::right() is the last column inside the button: one at x 100 and 80 wide ends at
        // 179. Strictly less therefore means that no column is shared.
        QVERIFY(pane->btnExportPdf->geometry().right() < pane->btnExportPng->x());
        // Guards against a button pushed past the pane's left edge.
        QVERIFY(pane->btnExportPdf->x() >= 0);

        const QString pdf = dir.filePath(QStringLiteral("from-window.pdf"));
        DialogDriver pdfDriver([&pdf](QDialog *d, int) {
            auto *files = qobject_cast<QFileDialog *>(d);
            if (!files)
                return DialogDriver::Reject;
            typeFileName(files, pdf);
            return DialogDriver::Accept;
        });
        QTest::mouseClick(pane->btnExportPdf, Qt::LeftButton);
        pdfDriver.stop();
        // Exactly one dialog, the file dialog: no question before it and no error after it.
        QCOMPARE(pdfDriver.seen, 1);
        QVERIFY(readAll(pdf).startsWith("%PDF"));

        const QString png = dir.filePath(QStringLiteral("window-export.png"));
        DialogDriver pngDriver([&png](QDialog *d, int) {
            if (auto *files = qobject_cast<QFileDialog *>(d)) {
                typeFileName(files, png);
                return DialogDriver::Accept;
            }
            // The PNG export also asks for a resolution. The dialogs are told apart by type, so
            // the driver does not depend on which comes first.
            if (auto *input = qobject_cast<QInputDialog *>(d)) {
                // The dialog must offer the default. If it does not, rejecting it leaves no image
                // and the size check fails.
                if (input->intValue() != TbExporter::DefaultPpi)
                    return DialogDriver::Reject;
                input->setIntValue(72);
                return DialogDriver::Accept;
            }
            return DialogDriver::Reject;
        });
        QTest::mouseClick(pane->btnExportPng, Qt::LeftButton);
        pngDriver.stop();
        QCOMPARE(pngDriver.seen, 2);
        // A4 at the 72 typed above: 595.28 by 841.89, rounded to 595 by 842.
        QCOMPARE(QImage(png).size(), QSize(595, 842));

        // A target that cannot be written: the user is told.
        QString told;
        DialogDriver failDriver([&told](QDialog *d, int) {
            if (auto *files = qobject_cast<QFileDialog *>(d)) {
                // No file can be created in /proc, not even by root, so the export fails whoever
                // runs the tests.
                typeFileName(files, QStringLiteral("/proc/tamble-export.pdf"));
                return DialogDriver::Accept;
            }
            if (auto *box = qobject_cast<QMessageBox *>(d))
                told = box->text();
            return DialogDriver::Accept;
        });
        QTest::mouseClick(pane->btnExportPdf, Qt::LeftButton);
        failDriver.stop();
        // The file dialog and then the message. A silent failure would stop at one.
        QCOMPARE(failDriver.seen, 2);
        QVERIFY2(told.contains(QStringLiteral("tamble-export.pdf")), qPrintable(told));
    }

    // The png and ppi columns are compared only for rows that parse; refused rows carry a plain
    // false and 0 there.
    void commandLineParsing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("png");
        QTest::addColumn<int>("ppi");
        using L = QStringList;
        // 300 is expected although no --ppi was given, as it is for a PNG without the option.
        QTest::newRow("pdf") << L{"--export-pdf", "o.pdf", "p.tb"} << true << false << 300;
        QTest::newRow("png default") << L{"--export-png", "o.png", "p.tb"} << true << true << 300;
        QTest::newRow("png ppi after")
            << L{"--export-png", "o.png", "--ppi", "150", "p.tb"} << true << true << 150;
        // The option may stand before the format as well as after the output name.
        QTest::newRow("png ppi first")
            << L{"--ppi", "600", "--export-png", "o.png", "p.tb"} << true << true << 600;
        QTest::newRow("no project") << L{"--export-pdf", "o.pdf"} << false << false << 0;
        QTest::newRow("no output") << L{"--export-pdf"} << false << false << 0;
        QTest::newRow("two projects")
            << L{"--export-pdf", "o.pdf", "a.tb", "b.tb"} << false << false << 0;
        QTest::newRow("both formats")
            << L{"--export-pdf", "o.pdf", "--export-png", "o.png", "p.tb"} << false << false << 0;
        // 300 is a valid resolution, so the refusal here comes from combining --ppi with a PDF.
        QTest::newRow("ppi for a pdf")
            << L{"--export-pdf", "o.pdf", "--ppi", "300", "p.tb"} << false << false << 0;
        QTest::newRow("ppi not a number")
            << L{"--export-png", "o.png", "--ppi", "high", "p.tb"} << false << false << 0;
        QTest::newRow("ppi out of range")
            << L{"--export-png", "o.png", "--ppi", "20000", "p.tb"} << false << false << 0;
        QTest::newRow("allow missing")
            << L{"--allow-missing", "--export-pdf", "o.pdf", "p.tb"} << true << false << 300;
        QTest::newRow("unknown option")
            << L{"--export-pdf", "o.pdf", "--force", "p.tb"} << false << false << 0;
    }
    void commandLineParsing()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, ok);
        QFETCH(bool, png);
        QFETCH(int, ppi);
        // Holds for the refused rows too: a faulty export command is still recognised as one, so
        // its error can be reported as such.
        QVERIFY(TbHeadlessExport::isExportCommand(args));
        TbHeadlessExport::Request request;
        QString error;
        QCOMPARE(TbHeadlessExport::parse(args, request, error), ok);
        if (!ok) {
            QVERIFY(!error.isEmpty());
            // A refused command leaves nothing in the request worth checking.
            return;
        }
        QCOMPARE(request.png, png);
        QCOMPARE(request.ppi, ppi);
        QCOMPARE(request.project, QStringLiteral("p.tb"));
        // A project name alone is no export command.
        QVERIFY(!TbHeadlessExport::isExportCommand({QStringLiteral("p.tb")}));
    }

    // A design whose template or photo cannot be read is not exported from the command line
    // unless that is asked for: one line on stderr names the file, either way.
    void commandLineLackingPictures_data()
    {
        // Each row names the template path, the photo's bytes and the text the error line must
        // contain.
        QTest::addColumn<QString>("framePath");
        QTest::addColumn<QByteArray>("photoBytes");
        QTest::addColumn<QString>("named");
        // The block below closes the buffer before the bytes are handed to the rows.
        QByteArray photoPng;
        {
            QBuffer buffer(&photoPng);
            buffer.open(QIODevice::WriteOnly);
            photo(300, 200).save(&buffer, "PNG");
        }
        const QString ownTemplate = QStringLiteral("./Resources/template/images/18/ball/f.png");
        QTest::newRow("template missing")
            << QStringLiteral("./Resources/template/images/18/ball/gone.png") << photoPng
            << QStringLiteral("gone.png");
        // The folder for the file does not exist until the test runs, so the row holds a marker
        // that the test replaces with a real path. That file is a readable picture; only its place
        // is wrong.
        QTest::newRow("template outside the template folder")
            << QStringLiteral("OUTSIDE") << photoPng << QStringLiteral("outside.png");
        // A null array means that no photo file is written; the empty but not null one in the next
        // row gives a file of 0 bytes.
        QTest::newRow("photo missing")
            << ownTemplate << QByteArray() << QStringLiteral("photo.png");
        QTest::newRow("photo empty")
            << ownTemplate << QByteArray("") << QStringLiteral("photo.png");
        // The claim is 60000 * 60000 = 3.6 billion pixels. The message is searched for that size
        // here, not for the file name.
        QTest::newRow("photo claims 60000 x 60000 pixels")
            << ownTemplate << pngClaiming(60000, 60000) << QStringLiteral("60000");
    }
    void commandLineLackingPictures()
    {
        QFETCH(QString, framePath);
        QFETCH(QByteArray, photoBytes);
        QFETCH(QString, named);
        QTemporaryDir root;
        const QDir prog(QDir(root.path()).filePath(QStringLiteral("program")));
        QVERIFY(QDir().mkpath(prog.filePath(QStringLiteral("Resources/template/images/18/ball"))));
        // Runs a copy of the program with its own Resources folder beside it, so templates of the
        // built or installed program play no part.
        QVERIFY(QFile::copy(QStringLiteral(TAMBLE_EXECUTABLE),
                            prog.filePath(QStringLiteral("tamble"))));
        QVERIFY(frameTemplate().save(
            prog.filePath(QStringLiteral("Resources/template/images/18/ball/f.png"))));
        if (framePath == QLatin1String("OUTSIDE")) {
            framePath = QDir(root.path()).filePath(QStringLiteral("outside.png"));
            QVERIFY(frameTemplate().save(framePath));
        }

        const QString source = QDir(root.path()).filePath(QStringLiteral("source/prj"));
        QVERIFY(QDir().mkpath(source));
        // isNull() and not isEmpty(): the empty photo must be written, the missing one must not.
        if (!photoBytes.isNull())
            QVERIFY(writeRaw(QDir(source).filePath(QStringLiteral("photo.png")), photoBytes));
        RdTambleDoc doc;
        doc.resetPaper(ProjectProps{0, 1});
        doc.paper->pageItems.first()->framePath = framePath;
        doc.paper->pageItems.first()->imagePath =
            TbPaths::storedProjectPath(QStringLiteral("photo.png"));
        QVERIFY(doc.save(QDir(source).filePath(QStringLiteral("prjfile.xml"))));
        TbPaths::setProjectDir(source);
        const QString project = QDir(root.path()).filePath(QStringLiteral("design.tb"));
        QVERIFY(TbProjectArchive::pack(project));
        TbPaths::setProjectDir(QString());

        // The same project is exported twice, first refused and then allowed. Each run has its own
        // output name, so the file of one cannot satisfy the check of the other.
        for (const bool allow : {false, true}) {
            const QString out = QDir(root.path()).filePath(QStringLiteral("out%1.png").arg(allow));
            QStringList args{QStringLiteral("--export-png"), out, QStringLiteral("--ppi"),
                             QStringLiteral("36"), project};
            if (allow)
                args.prepend(QStringLiteral("--allow-missing"));
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // The tests may run with a platform plugin chosen in the environment; without the
            // variable the program has to find its own way to work.
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            p.setProcessEnvironment(env);
            p.start(prog.filePath(QStringLiteral("tamble")), args);
            QVERIFY(p.waitForFinished(60000));
            const QStringList lines = QString::fromLocal8Bit(p.readAllStandardError())
                                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // One line either way, naming the lacking picture and the project: the reason for the
            // refusal in the first run, a warning in the second.
            QVERIFY2(lines.size() == 1 && lines.first().startsWith(QLatin1String("tamble: ")) &&
                         lines.first().contains(named) && lines.first().contains(project),
                     qPrintable(lines.join(QLatin1Char('\n'))));
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            // Exit code and output file must agree: zero and a file when allowed, non-zero and no
            // file when not.
            QCOMPARE(p.exitCode() == 0, allow);
            QCOMPARE(QFile::exists(out), allow);
        }
    }

    void headlessWithoutDisplay()
    {
        // A program folder of its own, with a project folder and a configuration that the
        // export must leave alone.
        QTemporaryDir root;
        const QDir prog(QDir(root.path()).filePath(QStringLiteral("program")));
        QVERIFY(QDir().mkpath(prog.filePath(QStringLiteral("prj"))));
        QVERIFY(QDir().mkpath(prog.filePath(QStringLiteral("Resources/template/images/18/ball"))));
        QVERIFY(QFile::copy(QStringLiteral(TAMBLE_EXECUTABLE),
                            prog.filePath(QStringLiteral("tamble"))));
        QVERIFY(frameTemplate().save(
            prog.filePath(QStringLiteral("Resources/template/images/18/ball/f.png"))));
        // Known contents, compared at the end, show whether an export touched the program's own
        // project folder or configuration.
        QVERIFY(writeRaw(prog.filePath(QStringLiteral("prj/keep.jpg")), "mine"));
        QVERIFY(writeRaw(prog.filePath(QStringLiteral("appcfg.xml")), "<RdAppCfg/>"));

        // A project file made as Save makes it.
        const QString source = QDir(root.path()).filePath(QStringLiteral("source/prj"));
        QVERIFY(QDir().mkpath(source));
        QVERIFY(photo().save(QDir(source).filePath(QStringLiteral("photo.png"))));
        RdTambleDoc doc;
        doc.resetPaper(ProjectProps{0, 1});
        // Relative to the program folder. The program runs in another folder that has no
        // Resources, so resolving the path against the working folder would not find the template.
        doc.paper->pageItems.first()->framePath =
            QStringLiteral("./Resources/template/images/18/ball/f.png");
        doc.paper->pageItems.first()->imagePath =
            TbPaths::storedProjectPath(QStringLiteral("photo.png"));
        doc.paper->addTextItem(nullptr);
        doc.paper->textItems.last()->content = QStringLiteral("<p>Headless caption</p>");
        QVERIFY(doc.save(QDir(source).filePath(QStringLiteral("prjfile.xml"))));
        TbPaths::setProjectDir(source);
        const QString project = QDir(root.path()).filePath(QStringLiteral("design.tb"));
        QVERIFY(TbProjectArchive::pack(project));
        TbPaths::setProjectDir(QString());

        // Relative output names must land here, in the caller's working folder and not beside the
        // program.
        const QDir work(QDir(root.path()).filePath(QStringLiteral("work")));
        QVERIFY(QDir().mkpath(work.path()));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With all three gone the program can reach no X11 or Wayland display and is told of no
        // other platform.
        for (const char *var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(var));
        // Returns the exit code, -99 when the program did not finish in two minutes, or -98 when
        // it crashed. Both are negative, so they pass neither as success nor as a proper failure.
        // After -99 err keeps its earlier text.
        const auto run = [&](const QStringList &args, QString *err) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.setWorkingDirectory(work.path());
            p.start(prog.filePath(QStringLiteral("tamble")), args);
            if (!p.waitForFinished(120000))
                return -99;
            *err = QString::fromLocal8Bit(p.readAllStandardError());
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -98;
        };

        QString err;
        QCOMPARE(run({QStringLiteral("--export-pdf"), QStringLiteral("out.pdf"), project}, &err),
                 0);
        // A good export is silent. A template that could not be found would have left a line here.
        QVERIFY2(err.isEmpty(), qPrintable(err));
        QVERIFY(readAll(work.filePath(QStringLiteral("out.pdf"))).startsWith("%PDF"));
        if (havePoppler())
            QVERIFY(tool(QStringLiteral("pdftotext"),
                         {work.filePath(QStringLiteral("out.pdf")), QStringLiteral("-")})
                        .contains(QStringLiteral("Headless caption")));
        QCOMPARE(run({QStringLiteral("--export-png"), QStringLiteral("out.png"),
                      QStringLiteral("--ppi"), QStringLiteral("50"), project},
                     &err),
                 0);
        const QImage png(work.filePath(QStringLiteral("out.png")));
        // A4 at 50: 413.4 by 584.6, rounded to 413 by 585.
        QCOMPARE(png.size(), QSize(413, 585));
        // The photo came from the project file, not from the program's project folder.
        QVERIFY(png.pixelColor(png.width() / 2, png.height() / 2) != frameColour());
        // White would mean that the window in the template was left empty, so together with the
        // line above this shows that a photo was drawn.
        QVERIFY(png.pixelColor(png.width() / 2, png.height() / 2) != QColor(Qt::white));

        QCOMPARE(filesIn(prog.filePath(QStringLiteral("prj"))),
                 QStringList{QStringLiteral("keep.jpg")});
        QCOMPARE(readAll(prog.filePath(QStringLiteral("prj/keep.jpg"))), QByteArray("mine"));
        QCOMPARE(readAll(prog.filePath(QStringLiteral("appcfg.xml"))), QByteArray("<RdAppCfg/>"));
        // Running an export must not create a print configuration either.
        QVERIFY(!QFile::exists(prog.filePath(QStringLiteral("printcfg.ini"))));

        // Failures: one line on stderr, a non-zero exit, no file.
        const QString garbage = QDir(root.path()).filePath(QStringLiteral("garbage.tb"));
        // Opens and reads like a project, but its contents are no archive.
        QVERIFY(writeRaw(garbage, QByteArray(5000, 'g')));
        // Targets that are no plain file, or the design itself: refused before any work, and
        // left what they were.
        const QString pipe = QDir(root.path()).filePath(QStringLiteral("pipe.png"));
        // Opening a pipe for writing waits for a reader, and there is none. The program has to
        // look at the kind of file first, or the run would end in the timeout and -99.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString linkToProject = QDir(root.path()).filePath(QStringLiteral("design.png"));
        // Writing through this link would overwrite the design, although the two paths differ.
        QVERIFY(QFile::link(project, linkToProject));
        const QByteArray projectBytes = readAll(project);
        // /dev/full can be opened but refuses each write as if the disk were full. The other rows
        // name a target that is the design, a project that is missing or unreadable, a resolution
        // of 0, a folder that does not exist, and no file names at all.
        const QList<QStringList> failing{
            {QStringLiteral("--export-png"), QStringLiteral("/dev/full"), project},
            {QStringLiteral("--export-png"), pipe, project},
            {QStringLiteral("--export-pdf"), project, project},
            {QStringLiteral("--export-png"), linkToProject, project},
            {QStringLiteral("--export-pdf"), QStringLiteral("bad.pdf"),
             QStringLiteral("missing.tb")},
            {QStringLiteral("--export-pdf"), QStringLiteral("bad.pdf"), garbage},
            {QStringLiteral("--export-png"), QStringLiteral("bad.png"), QStringLiteral("--ppi"),
             QStringLiteral("0"), project},
            {QStringLiteral("--export-pdf"), QStringLiteral("nofolder/bad.pdf"), project},
            {QStringLiteral("--export-pdf")},
        };
        for (const QStringList &args : failing) {
            const int code = run(args, &err);
            // Greater than zero, not just different from it, so a crash (-98) or a hang (-99) does
            // not count as a clean refusal.
            QVERIFY2(code > 0, qPrintable(args.join(QLatin1Char(' '))));
            const QStringList lines = err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QVERIFY2(lines.size() == 1 && lines.first().startsWith(QLatin1String("tamble: ")),
                     qPrintable(err));
        }
        // Only the two good exports from above are left, with no bad.pdf, bad.png or temporary
        // file. The extra parentheses keep the macro from splitting the list at its comma.
        QCOMPARE(filesIn(work.path()),
                 (QStringList{QStringLiteral("out.pdf"), QStringLiteral("out.png")}));
        QCOMPARE(readAll(project), projectBytes);
        // A file written aside and renamed over the target would have replaced the link itself and
        // left the design's bytes unchanged, so the link needs a check of its own.
        QVERIFY(QFileInfo(linkToProject).isSymLink());
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(pipe).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        // The same goes for the device: run as root, a rename could put a plain file in its place.
        QVERIFY(::stat("/dev/full", &st) == 0 && S_ISCHR(st.st_mode));
    }
};

// The class with Q_OBJECT is defined in this source file, so the code moc generates for it has to
// be included after the class.
QTEST_MAIN(TestExporter)
#include "tst_exporter.moc"
