#include "TbDialogSheet.h"

#include "TbDesignHost.h"
#include "TbPaperChoice.h"
#include "TbPrintJob.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>

namespace {
const char *const ShownProperty = "tambleSheetShown";
} // namespace

QString TbDialogSheet::chosenPrinter(const QPrintDialog *dialog)
{
    const auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
    const QString name = printers ? printers->currentText() : dialog->printer()->printerName();
    return QPrinterInfo::printerInfo(name).isNull() ? QString() : name;
}

TbDialogSheet::TbDialogSheet(QPrintDialog *dialog, TbDesignHost *host)
    : QObject(dialog)
    , dialog(dialog)
    , host(host)
{}

void TbDialogSheet::follow(QPrintDialog *dialog, TbDesignHost *host)
{
    if (!dialog)
        return;
    // The page set-up is a dialog of its own, made inside the print dialog when it first
    // opens and made anew for each printer chosen: each is caught as it is shown.
    qApp->installEventFilter(new TbDialogSheet(dialog, host));
}

bool TbDialogSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto *shown = static_cast<QWidget *>(watched);
    // A window of its own, whose owner is inside the print dialog.
    bool inside = false;
    for (QObject *up = shown->parent(); up && !inside; up = up->parent())
        inside = up == dialog;
    if (!shown->isWindow() || !inside || shown->property(ShownProperty).toBool() ||
        !shown->findChild<QComboBox *>(QStringLiteral("pageSizeCombo")))
        return false;
    // Once per page set-up: what the user chooses in it afterwards stays.
    shown->setProperty(ShownProperty, true);
    show(shown);
    return false;
}

void TbDialogSheet::show(QWidget *setup)
{
    const RdTambleDoc *doc = host ? host->document() : nullptr;
    auto *sizes = setup->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
    if (!doc || !sizes)
        return;
    const QString name = chosenPrinter(dialog);
    QPrinter printer(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    if (name.isEmpty())
        printer.setOutputFormat(QPrinter::PdfFormat);
    const TbPaperChoice choice = TbPrintJob::paperFor(printer, doc);
    const QPageSize sheet = choice.fit == TbPaperChoice::None ? choice.page : choice.sheet;

    for (int i = 0; i < sizes->count(); ++i) {
        const QVariant data = sizes->itemData(i);
        if (data.canConvert<QPageSize>() && data.value<QPageSize>().isEquivalentTo(sheet) &&
            data.value<QPageSize>().key() == sheet.key()) {
            sizes->setCurrentIndex(i);
            return;
        }
    }
    // Not one of the printer's papers: the set-up's custom size (its item has no paper).
    auto *width = setup->findChild<QDoubleSpinBox *>(QStringLiteral("pageWidth"));
    auto *height = setup->findChild<QDoubleSpinBox *>(QStringLiteral("pageHeight"));
    const auto *units = setup->findChild<QComboBox *>(QStringLiteral("unitCombo"));
    int custom = -1;
    for (int i = 0; i < sizes->count() && custom < 0; ++i)
        if (!sizes->itemData(i).isValid())
            custom = i;
    if (custom < 0 || !width || !height || !units)
        return;
    sizes->setCurrentIndex(custom);
    const auto unit = QPageSize::Unit(units->currentData().value<QPageLayout::Unit>());
    const QSizeF size = sheet.size(unit);
    width->setValue(size.width());
    height->setValue(size.height());
}
