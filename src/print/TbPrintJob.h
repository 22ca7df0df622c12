#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPrinterInfo>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;
class TbDesignHost;

// One print of the design: picks the remembered printer (or the system's default, or the
// first one), gives it the remembered settings, shows the print dialog, remembers what the
// user confirmed, imposes the balloon size's paper and prints the page. Runs synchronously.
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
    // impose the paper and print the page.
    Result print(QPrinter &printer);
    // Why the last run failed, in a sentence for the user.
    QString errorString() const;

private:
    TbDesignHost *host;
    QWidget *dialogParent;
    QList<QPrinterInfo> printers;
    bool printersSet = false;
    QString documentName;
    QString error;
};
