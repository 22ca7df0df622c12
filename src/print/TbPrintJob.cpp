#include "TbPrintJob.h"

#include "DevModeBlock.h"
#include "PrinterCfg.h"
#include "RdTambleDoc.h"
#include "TbDesignHost.h"
#include "TbExportUi.h"
#include "TbPrintPage.h"

#include <QDebug>
#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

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

TbPrintJob::Result TbPrintJob::run()
{
    error.clear();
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
        const QString name = documentName.isEmpty() ? tr("balloon") : documentName;
        printer->setOutputFileName(QDir::home().filePath(name + QStringLiteral(".pdf")));
    }
    if (haveBlock)
        applyDevMode(*printer, block);

    const RdTambleDoc *doc = host ? host->document() : nullptr;
    if (!doc)
        return NoDocument;
    if (!TbExportUi::mayGoWithoutLacking(dialogParent, host, TbExportUi::Print))
        return Cancelled;
    QPrintDialog dialog(printer.get(), dialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return Cancelled;
    return print(*printer);
}

TbPrintJob::Result TbPrintJob::print(QPrinter &printer)
{
    error.clear();
    const RdTambleDoc *doc = host ? host->document() : nullptr;
    if (!doc)
        return NoDocument;
    const PaperSetup setup = TbPrintPage::buildPaperSetup(doc->paperSize);
    // Remembered before the job's own paper settings: the file keeps what the user chose.
    savePrinterCfg(currentDevMode(printer), printer.printerName());

    TbPrintPage::applyPaperSetup(printer, setup);
    if (printer.resolution() < MinPrintDpi)
        printer.setResolution(MinPrintDpi);
    if (!documentName.isEmpty())
        printer.setDocName(documentName);
    const QRectF pageRect = QRectF(printer.pageRect(QPrinter::DevicePixel).toRect());
    qDebug() << "pageRect " << pageRect;

    auto *painter = new QPainter;
    if (!painter->begin(&printer)) {
        delete painter;
        error = tr("The printer could not be started.");
        return Failed;
    }
    TbPrintPage::render(host, &printer, painter, pageRect, printer.resolution(), setup);
    if (printer.printerState() == QPrinter::Error) {
        error = tr("The page could not be sent to the printer.");
        return Failed;
    }
    return Printed;
}
