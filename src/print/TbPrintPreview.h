#pragma once

#include "TbPaperChoice.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPrintDialog;
class QPrinter;
class QPrintPreviewWidget;
class TbDesignHost;

// The page exactly as a print job sends it (the same composition, on the same sheet of the
// same printer), shown in a window with the paper it goes on. The print dialog offers it
// on its Preview button for the printer chosen there.
class TbPrintPreview : public QDialog
{
    Q_OBJECT

public:
    // An empty printer name previews a print to a file.
    TbPrintPreview(TbDesignHost *host, const QString &printerName, QWidget *parent);
    ~TbPrintPreview() override;

    // Adds the Preview button to a print dialog.
    static void offerIn(QPrintDialog *dialog, TbDesignHost *host);

    QPrintPreviewWidget *view = nullptr;
    QLabel *paperLabel = nullptr;
    TbPaperChoice choice;

private:
    std::unique_ptr<QPrinter> printer;
};
