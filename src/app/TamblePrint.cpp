// The main window's print and export commands.

#include "Tamble.h"

#include "TbExportUi.h"
#include "TbPrintJob.h"

#include <QFileInfo>
#include <QMessageBox>

void Tamble::OnPrint()
{
    TbPrintJob job(this, this);
    job.setDocumentName(exportBaseName());
    if (job.run() == TbPrintJob::Failed)
        QMessageBox::warning(this, tr("Print"), job.errorString());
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
