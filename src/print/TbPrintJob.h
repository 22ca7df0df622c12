#pragma once

#include "TbPaperChoice.h"
#include "TbSpoolerJob.h"

#include <QCoreApplication>
#include <QList>
#include <QPrinterInfo>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;
class RdTambleDoc;
class TbDesignHost;

// One print of the design: picks the remembered printer (or the system's default, or the
// first one), gives it the remembered settings and the sheet the page goes on, shows the
// print dialog (with its preview), remembers what the user confirmed, puts the page at its
// full size on the printer's paper of its size (or the smallest that holds it) and hands it
// to the print system, which must have taken the job. Runs synchronously.
class TbPrintJob
{
    Q_DECLARE_TR_FUNCTIONS(TbPrintJob)

public:
    enum Result { Printed, Cancelled, NoDocument, Failed };

    TbPrintJob(TbDesignHost *host, QWidget *dialogParent);

    // The printers offered; the installed ones unless set.
    void setPrinters(const QList<QPrinterInfo> &printers);
    // The title the job gets in the print queue.
    void setDocumentName(const QString &name);

    // The printer to pre-select: the stored one when it is in the list, else the default,
    // else the first; -1 for an empty list.
    static int preselectedPrinter(const QStringList &printerNames, const QString &storedName,
                                  const QString &defaultName);

    Result run();
    // The steps after the user accepted the dialog for printer: remember its settings,
    // choose the sheet and print the page.
    Result print(QPrinter &printer);
    // Why the last run failed, in a sentence for the user.
    QString errorString() const;
    // What the user should hear of a job that printed: the paper it went on when that was
    // not the page's own; empty otherwise.
    QString note() const;
    // The job the print system took (its number and state right after it was handed over),
    // and the printer it went to; no job and no name when the page went to a file.
    TbSpoolerJob::Status spoolerJob() const;
    QString printerName() const;
    // The title of the job in the print queue.
    QString title() const;

    // The sheet a design's page goes on with printer.
    static TbPaperChoice paperFor(const QPrinter &printer, const RdTambleDoc *doc);
    // Renders the host's page on printer's sheet as a print job does (the preview too);
    // false when no painter could be started on it.
    static bool paint(TbDesignHost *host, QPrinter &printer);

private:
    TbDesignHost *host;
    QWidget *dialogParent;
    QList<QPrinterInfo> printers;
    bool printersSet = false;
    QString documentName;
    QString error;
    QString paperNote;
    TbSpoolerJob::Status job;
    QString spoolerPrinter;
};
