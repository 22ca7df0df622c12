/*
 * Runs the dialogs around an export and leaves composing and writing to TbExporter. Both export
 * commands take the same path: ask about pictures that cannot be shown, get a checked target, then
 * export, with the PNG asking for its resolution just before the last step. A refusal or cancel at
 * one step returns false without a further message, while a failed export shows the exporter's
 * error. The last folder and resolution are kept in function statics, so they last until the
 * program ends.
 */
#include "TbExportUi.h"

#include "TbDesignHost.h"
#include "TbDesignPictures.h"
#include "TbExporter.h"
#include "TbExportTarget.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// Returned by reference so that askTarget() can assign to it; PDF and PNG exports share the one
// folder.
QString &lastFolder()
{
    static QString folder = QDir::homePath();
    return folder;
}

int &lastPpi()
{
    static int ppi = TbExporter::DefaultPpi;
    return ppi;
}

} // namespace

QString TbExportUi::askTarget(QWidget *parent, const QString &title, const QString &filter,
                              const QString &suffix, const QString &baseName,
                              const QString &projectFile)
{
    // With no base name and the suffix "pdf" this suggests the translated "balloon" plus ".pdf".
    const QString name =
        (baseName.isEmpty() ? tr("balloon") : baseName) + QLatin1Char('.') + suffix;
    QFileDialog dialog(parent, title, QDir(lastFolder()).filePath(name), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty())
        return chosen;
    // Stored before the check, so even a refused target moves the next suggestion to its folder.
    lastFolder() = QFileInfo(chosen).absolutePath();
    QString why;
    if (!TbExportTarget::check(chosen, projectFile, &why)) {
        QMessageBox::warning(parent, title, why);
        return QString();
    }
    return chosen;
}

bool TbExportUi::mayGoWithoutLacking(QWidget *parent, TbDesignHost *host, Command command)
{
    const TbDesignPictures pictures(host ? host->document() : nullptr);
    if (pictures.isWhole())
        return true;
    const QString list = pictures.sentences().join(QLatin1Char('\n'));
    const QString question =
        command == Print
            ? tr("The page would be printed without these pictures:\n%1\n\nPrint it anyway?")
                  .arg(list)
            : tr("The page would be exported without these pictures:\n%1\n\nExport it anyway?")
                  .arg(list);
    const QString title = command == Print ? tr("Print") : tr("Export");
    // No is the default button, so pressing Enter at once does not go on without the pictures.
    return QMessageBox::question(parent, title, question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

bool TbExportUi::exportPdf(QWidget *parent, TbDesignHost *host, const QString &baseName,
                           const QString &projectFile)
{
    if (!mayGoWithoutLacking(parent, host, Export))
        return false;
    const QString title = tr("Export PDF");
    const QString path = askTarget(parent, title, tr("PDF files (*.pdf)"), QStringLiteral("pdf"),
                                   baseName, projectFile);
    if (path.isEmpty())
        return false;
    QString error;
    if (TbExporter::exportPdf(host, path, &error))
        return true;
    QMessageBox::warning(parent, title, error);
    return false;
}

bool TbExportUi::exportPng(QWidget *parent, TbDesignHost *host, const QString &baseName,
                           const QString &projectFile)
{
    if (!mayGoWithoutLacking(parent, host, Export))
        return false;
    const QString title = tr("Export PNG");
    const QString path = askTarget(parent, title, tr("PNG pictures (*.png)"), QStringLiteral("png"),
                                   baseName, projectFile);
    if (path.isEmpty())
        return false;
    // getInt() returns a number even on Cancel, so only ok tells the two apart.
    bool ok = false;
    const int ppi =
        QInputDialog::getInt(parent, title, tr("Resolution in pixels per inch:"), lastPpi(),
                             TbExporter::MinPpi, TbExporter::MaxPpi, 50, &ok);
    if (!ok)
        return false;
    // Kept before exporting, so a retry after a failure offers the same resolution.
    lastPpi() = ppi;
    QString error;
    if (TbExporter::exportPng(host, path, ppi, &error))
        return true;
    QMessageBox::warning(parent, title, error);
    return false;
}
