#include "TbPrintJob.h"

#include "DevModeBlock.h"
#include "PrinterCfg.h"
#include "RdTambleDoc.h"
#include "TbDesignHost.h"
#include "TbDiagnostics.h"
#include "TbDialogSheet.h"
#include "TbExportUi.h"
#include "TbPrintPage.h"
#include "TbPrintPreview.h"

#include <QDebug>
#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>
#include <memory>

namespace {
// Below this a photo prints soft; the page is composed at the device's resolution.
constexpr int MinPrintDpi = 300;
} // namespace

TbPrintJob::TbPrintJob(TbDesignHost *host, QWidget *dialogParent)
    : host(host)
    , dialogParent(dialogParent)
{}

void TbPrintJob::setPrinters(const QList<QPrinterInfo> &list)
{
    printers = list;
    printersSet = true;
}

void TbPrintJob::setDocumentName(const QString &name)
{
    documentName = name;
}

int TbPrintJob::preselectedPrinter(const QStringList &printerNames, const QString &storedName,
                                   const QString &defaultName)
{
    if (printerNames.isEmpty())
        return -1;
    int index = storedName.isEmpty() ? -1 : int(printerNames.indexOf(storedName));
    if (index < 0 && !defaultName.isEmpty())
        index = int(printerNames.indexOf(defaultName));
    return index < 0 ? 0 : index;
}

QString TbPrintJob::errorString() const
{
    return error;
}

TbPaperChoice TbPrintJob::paperFor(const QPrinter &printer, const RdTambleDoc *doc)
{
    const QPageSize page = TbPrintPage::pageSize(TbPrintPage::buildPaperSetup(doc->paperSize));
    const bool toFile =
        printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty();
    const TbPaperChoice::Offer offer =
        toFile ? TbPaperChoice::Offer{{}, false, {}, {}, true}
               : TbPaperChoice::offerOf(QPrinterInfo::printerInfo(printer.printerName()));
    return TbPaperChoice::choose(offer, page);
}

bool TbPrintJob::paint(TbDesignHost *host, QPrinter &printer)
{
    const RdTambleDoc *doc = host ? host->document() : nullptr;
    if (!doc)
        return false;
    if (printer.resolution() < MinPrintDpi)
        printer.setResolution(MinPrintDpi);
    // The page at its true size from the sheet's top-left corner, in device pixels; on its
    // own paper that is the whole sheet.
    const PaperSetup setup = TbPrintPage::buildPaperSetup(doc->paperSize);
    const QSizeF inches = TbPrintPage::pageSize(setup).size(QPageSize::Inch);
    const QSizeF sheet = printer.pageRect(QPrinter::DevicePixel).size();
    const QSizeF page(std::min(sheet.width(), std::round(inches.width() * printer.resolution())),
                      std::min(sheet.height(), std::round(inches.height() * printer.resolution())));
    const QRectF pageRect(QPointF(0, 0), page);
    qCDebug(tbDiagnostics) << "pageRect " << pageRect;
    auto *painter = new QPainter;
    if (!painter->begin(&printer)) {
        delete painter;
        return false;
    }
    TbPrintPage::render(host, &printer, painter, pageRect, printer.resolution(), setup);
    return true;
}

TbPrintJob::Result TbPrintJob::run()
{
    error.clear();
    paperNote.clear();
    job = TbSpoolerJob::Status();
    DevModeBlock block;
    QString storedName;
    const bool haveBlock = loadPrinterCfg(block, storedName);

    if (!printersSet)
        printers = QPrinterInfo::availablePrinters();
    QStringList names;
    for (const QPrinterInfo &p : printers)
        names << p.printerName();
    const int chosen = preselectedPrinter(names, storedName, QPrinterInfo::defaultPrinterName());

    // The printer's own resolution: the print scene composes the page at it.
    std::unique_ptr<QPrinter> printer =
        chosen >= 0 ? std::make_unique<QPrinter>(printers.at(chosen), QPrinter::HighResolution)
                    : std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Without any printer the dialog still offers printing to a PDF file.
    if (chosen < 0) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QDir::home().filePath(title() + QStringLiteral(".pdf")));
    }
    if (haveBlock)
        applyDevMode(*printer, block);

    const RdTambleDoc *doc = host ? host->document() : nullptr;
    if (!doc)
        return NoDocument;
    if (!TbExportUi::mayGoWithoutLacking(dialogParent, host, TbExportUi::Print))
        return Cancelled;
    // The dialog and its properties show the paper the page will go on.
    const TbPaperChoice paper = paperFor(*printer, doc);
    TbPrintPage::applySheet(*printer, paper.fit == TbPaperChoice::None ? paper.page : paper.sheet);
    QPrintDialog dialog(printer.get(), dialogParent);
    TbDialogSheet::follow(&dialog, host);
    TbPrintPreview::offerIn(&dialog, host);
    if (dialog.exec() != QDialog::Accepted)
        return Cancelled;
    return print(*printer);
}

TbPrintJob::Result TbPrintJob::print(QPrinter &printer)
{
    error.clear();
    paperNote.clear();
    job = TbSpoolerJob::Status();
    const RdTambleDoc *doc = host ? host->document() : nullptr;
    if (!doc)
        return NoDocument;
    // Remembered before the job's own paper settings: the file keeps what the user chose.
    savePrinterCfg(currentDevMode(printer), printer.printerName());

    // The page goes on the sheet of its size, or on the smallest one that holds it; on none
    // nothing is sent.
    const TbPaperChoice paper = paperFor(printer, doc);
    if (paper.fit == TbPaperChoice::None) {
        error = paper.note(printer.printerName());
        return Failed;
    }
    paperNote = paper.note(printer.printerName());
    TbPrintPage::applySheet(printer, paper.sheet);
    printer.setDocName(title());

    const bool spooled =
        printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty();
    const int before = spooled ? TbSpoolerJob::newestJob(printer.printerName()) : 0;
    if (!paint(host, printer)) {
        error = tr("The printer could not be started.");
        return Failed;
    }
    if (printer.printerState() == QPrinter::Error) {
        error = tr("The page could not be sent to the printer.");
        return Failed;
    }
    if (spooled) {
        // The print system has the job now, or has refused it.
        job = TbSpoolerJob::find(printer.printerName(), title(), before);
        if (job.state == TbSpoolerJob::NotTaken) {
            error = TbSpoolerJob::problem(job, printer.printerName(), title());
            return Failed;
        }
        spoolerPrinter = printer.printerName();
    }
    return Printed;
}

QString TbPrintJob::title() const
{
    return documentName.isEmpty() ? tr("balloon") : documentName;
}

QString TbPrintJob::note() const
{
    return paperNote;
}

TbSpoolerJob::Status TbPrintJob::spoolerJob() const
{
    return job;
}

QString TbPrintJob::printerName() const
{
    return spoolerPrinter;
}
