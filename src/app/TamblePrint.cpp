// The main window's print and export commands.

#include "Tamble.h"

#include "TbExportUi.h"
#include "TbJobWatch.h"
#include "TbPrintJob.h"

#include <QFileInfo>
#include <QMessageBox>

void Tamble::OnPrint()
{
    TbPrintJob job(this, this);
    job.setDocumentName(exportBaseName());
    const TbPrintJob::Result result = job.run();
    if (result == TbPrintJob::Failed)
        QMessageBox::warning(this, tr("Print"), job.errorString());
    if (result != TbPrintJob::Printed)
        return;
    // The paper the page went on, when the printer lacked the page's own.
    if (!job.note().isEmpty())
        QMessageBox::information(this, tr("Print"), job.note());
    // The print system may still hold the job or stop it: the user hears of it.
    if (job.spoolerJob().id > 0) {
        auto *watch = new TbJobWatch(job.printerName(), job.title(), job.spoolerJob().id, this);
        connect(watch, &TbJobWatch::problem, this,
                [this](const QString &text) { QMessageBox::warning(this, tr("Print"), text); });
    }
}

QString Tamble::exportBaseName() const
{
    return projectPath.isEmpty() ? tr("balloon") : QFileInfo(projectPath).completeBaseName();
}

void Tamble::OnExportPdf()
{
    TbExportUi::exportPdf(this, this, exportBaseName(), projectPath);
}

void Tamble::OnExportPng()
{
    TbExportUi::exportPng(this, this, exportBaseName(), projectPath);
}
