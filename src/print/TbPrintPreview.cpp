/*
 * Shows the host's page in a window as a print job would paint it, with the paper it goes on named
 * above. The constructor makes one printer, puts the chosen sheet on it and lends it to the
 * preview widget, whose paint requests go to TbPrintJob::paint. offerIn adds a button to a print
 * dialog that opens this window modally.
 */
#include "TbPrintPreview.h"

#include "TbDesignHost.h"
#include "TbDialogSheet.h"
#include "TbPrintJob.h"
#include "TbPrintPage.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int PreviewWidth = 700;
constexpr int PreviewHeight = 800;
} // namespace

TbPrintPreview::TbPrintPreview(TbDesignHost *host, const QString &printerName, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Print preview"));
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    // A name that matches no installed printer gives a null info; the printer then writes PDF, so
    // the page can be laid out without a device.
    printer = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                            : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (info.isNull())
        printer->setOutputFormat(QPrinter::PdfFormat);
    const RdTambleDoc *doc = host ? host->document() : nullptr;
    if (doc) {
        choice = TbPrintJob::paperFor(*printer, doc);
        // The label below repeats this test, so the text names the same sheet the printer was
        // given.
        TbPrintPage::applySheet(*printer,
                                choice.fit == TbPaperChoice::None ? choice.page : choice.sheet);
    }

    paperLabel = new QLabel(this);
    paperLabel->setWordWrap(true);
    QString text = tr("Paper: %1")
                       .arg(TbPaperChoice::sizeText(
                           choice.fit == TbPaperChoice::None ? choice.page : choice.sheet));
    const QString note = choice.note(printerName);
    if (!note.isEmpty())
        text += QLatin1Char('\n') + note;
    paperLabel->setText(text);

    view = new QPrintPreviewWidget(printer.get(), this);
    view->setZoomMode(QPrintPreviewWidget::FitInView);
    // The host is held as a bare pointer and must outlive the window.
    connect(view, &QPrintPreviewWidget::paintRequested, this,
            [host](QPrinter *p) { TbPrintJob::paint(host, *p); });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(paperLabel);
    layout->addWidget(view, 1);
    layout->addWidget(buttons);
    resize(PreviewWidth, PreviewHeight);
}

// Members are destroyed before QDialog deletes its child widgets, so without this the view would
// briefly outlive the printer it borrows.
TbPrintPreview::~TbPrintPreview()
{
    // The view draws with the printer: it goes first.
    delete view;
    view = nullptr;
}

void TbPrintPreview::offerIn(QPrintDialog *dialog, TbDesignHost *host)
{
    // Without a button box to extend, the dialog stays as it is.
    auto *box = dialog ? dialog->findChild<QDialogButtonBox *>() : nullptr;
    if (!box)
        return;
    QPushButton *preview = box->addButton(tr("Preview…"), QDialogButtonBox::ActionRole);
    preview->setObjectName(QStringLiteral("previewButton"));
    // The printer is read at the click, so a selection changed since the dialog opened counts.
    connect(preview, &QPushButton::clicked, dialog, [dialog, host] {
        TbPrintPreview preview(host, TbDialogSheet::chosenPrinter(dialog), dialog);
        preview.exec();
    });
}
