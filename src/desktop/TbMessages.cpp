/*
 * Builds the message boxes and status texts about saving, opening, restoring and placing photos.
 * The failure reports openFailed, saveFailed and photoNotCopied word their text and hand it to
 * tell, which blocks in exec until the box is closed; the two questions block as well and turn the
 * pressed button into their result. recoveryNotKept opens its box and returns at once, and the
 * last two functions only return text for the caller to show.
 */
#include "TbMessages.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QSize>

namespace {

// Gives the part after the last slash: "/home/a/x" becomes "x", and a path that ends in a slash
// gives an empty name.
QString nameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

// The full path goes under "Show Details": the name says enough in the message itself.
void tell(QWidget *parent, const QString &title, const QString &what, const QString &more,
          const QString &details)
{
    QMessageBox box(QMessageBox::Warning, title, what, QMessageBox::Ok, parent);
    box.setInformativeText(more);
    box.setDetailedText(QDir::toNativeSeparators(details));
    box.exec();
}

} // namespace

QMessageBox::StandardButton TbMessages::askToSave(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, tr("Tamble"),
                    tr("The design has changed since it was last saved."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(tr("Do you want to save your changes?"));
    box.setDefaultButton(QMessageBox::Save);
    // Escape or closing the window counts as Cancel, so neither of them saves or drops the design.
    box.setEscapeButton(QMessageBox::Cancel);
    return QMessageBox::StandardButton(box.exec());
}

bool TbMessages::askToRestore(QWidget *parent, const QDateTime &written, const QString &projectPath)
{
    const QString design = projectPath.isEmpty()
                               ? tr("A new design was not saved when Tamble last ended "
                                    "without closing.")
                               : tr("The design \"%1\" was not saved when Tamble last ended "
                                    "without closing.")
                                     .arg(nameOf(projectPath));
    QMessageBox box(QMessageBox::Question, tr("Tamble"), design,
                    QMessageBox::Yes | QMessageBox::Discard, parent);
    box.setInformativeText(tr("A copy of it from %1 was kept. Do you want to restore it?")
                               .arg(QLocale().toString(written, QLocale::ShortFormat)));
    // Only the label changes: the button is still Yes to the box, so the default and escape
    // settings and the returned value keep working.
    box.button(QMessageBox::Yes)->setText(tr("Restore"));
    box.setDefaultButton(QMessageBox::Yes);
    // Closing the question keeps the work: only an explicit Discard lets it go.
    box.setEscapeButton(QMessageBox::Yes);
    // Tested against Discard rather than for Yes, so any other way out of the box restores.
    return box.exec() != QMessageBox::Discard;
}

void TbMessages::openFailed(QWidget *parent, const QString &path, const QString &why,
                            const QString &outcome)
{
    // An empty reason gets a general text, so the box does not start with a blank paragraph.
    const QString reason = why.isEmpty() ? tr("The file is not a Tamble project.") : why;
    tell(parent, tr("Open the project file"), tr("\"%1\" could not be opened.").arg(nameOf(path)),
         reason + QStringLiteral("\n\n") + outcome, QFileInfo(path).absoluteFilePath());
}

// The text promises that the design and the files are untouched, so call this only after a save
// that replaced nothing. Unlike in openFailed, an empty reason gets no substitute.
void TbMessages::saveFailed(QWidget *parent, const QString &path, const QString &why)
{
    tell(parent, tr("Save the project file"),
         tr("The design could not be saved as \"%1\".").arg(nameOf(path)),
         why + QStringLiteral("\n\n") +
             tr("The design is still open and unchanged, and no file was replaced. Save As "
                "saves it in another place."),
         QFileInfo(path).absoluteFilePath());
}

void TbMessages::photoNotCopied(QWidget *parent, const QString &path, const QString &folder)
{
    tell(parent, tr("Place the photo"),
         tr("\"%1\" could not be copied into the project folder.").arg(nameOf(path)),
         tr("A design keeps a copy of its photo in the project folder so that the project "
            "file carries it. The disk may be full, or the folder may not be writable.") +
             QStringLiteral("\n\n") + tr("The design is unchanged."),
         folder);
}

void TbMessages::recoveryNotKept(QWidget *parent, const QString &folder)
{
    // On the heap because the box outlives this call: open returns while it is still showing, and
    // WA_DeleteOnClose frees it once it is closed.
    auto *box = new QMessageBox(
        QMessageBox::Warning, tr("Tamble"),
        tr("The recovery copy of the design cannot be kept: the disk that holds %1 may be full.")
            .arg(QDir::toNativeSeparators(folder)),
        QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("recoveryNotKept"));
    box->setInformativeText(tr("If Tamble ends without closing, the changes since the last save "
                               "are lost. Save the design, or make room on that disk."));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

QString TbMessages::photoUnreadable(const QString &path)
{
    return tr("\"%1\" cannot be read as a picture. The design is unchanged.").arg(nameOf(path));
}

// Width comes before height: a picture 12000 wide and 9000 high reads "12000 x 9000 pixels".
QString TbMessages::photoTooLarge(const QString &path, const QSize &pixels)
{
    return tr("\"%1\" is too large to place (%2 x %3 pixels). The design is unchanged.")
        .arg(nameOf(path))
        .arg(pixels.width())
        .arg(pixels.height());
}
