/*
 * Turns a fixed set of translated strings into one HTML page and shows it in a text browser above
 * a Close button. The text comes from html(), which is static and touches no widget, so it can be
 * built without a dialog. Plain strings go in, and each is escaped as it is wrapped in its tag.
 * The constructor calls html() once, so a dialog already made keeps the language it was built in.
 */
#include "TbHelpPage.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

constexpr int PageWidth = 560;
constexpr int PageHeight = 560;

// Takes plain text, not markup: a translation holding "a < b" is shown as written instead of
// opening a tag.
QString paragraph(const QString &text)
{
    return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QString heading(const QString &text)
{
    return QStringLiteral("<h3>") + text.toHtmlEscaped() + QStringLiteral("</h3>");
}

// A command's name as the menu shows it, without its mnemonic and ellipsis.
QString nameOf(const QAction *action)
{
    QString name = action->text();
    // "&Open…" becomes "Open". Only the single ellipsis character is removed; three separate dots
    // would stay.
    name.remove(QLatin1Char('&'));
    name.remove(QChar(0x2026));
    return name;
}

} // namespace

TbHelpPage::TbHelpPage(const QList<QAction *> &commands, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("helpPage"));
    setWindowTitle(tr("Tamble Help"));
    browser = new QTextBrowser(this);
    // A click on a link must not make the browser load another document in place of the help text.
    browser->setOpenLinks(false);
    browser->setHtml(html(commands));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so the box reports it through rejected().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    resize(PageWidth, PageHeight);
}

QString TbHelpPage::html(const QList<QAction *> &commands)
{
    QString page = QStringLiteral("<h2>") + tr("How to work with Tamble").toHtmlEscaped() +
                   QStringLiteral("</h2>");
    page += heading(tr("A design in three steps"));
    page += paragraph(tr("Step 1: choose the size of the balloon, A4 for the 18 balloon or A3+ "
                         "for the 28 balloon."));
    page += paragraph(tr("Step 2: choose a template style (ball, heart or star), then "
                         "double-click a template."));
    page += paragraph(tr("Step 3: choose a folder of photos, then double-click a photo; or drop "
                         "a photo file on the paper."));
    page += heading(tr("The photo and the captions"));
    page += paragraph(tr("Drag the photo inside the frame, zoom it with the slider or the mouse "
                         "wheel, and turn it with the arrow buttons."));
    page += paragraph(tr("The T+ button adds a caption. Type it in the editor under the paper; "
                         "drag it on the paper to move it, and use its handles to resize and "
                         "turn it. A caption left empty goes when you click elsewhere."));
    page += heading(tr("Saving, printing and exporting"));
    page += paragraph(tr("Save keeps the design and its photo in a project file (.tb). Open it "
                         "again with Open, by dropping it on the window, or from the projects "
                         "used last in the menu of the title bar."));
    page += paragraph(tr("Print sends the page to a printer; Export PDF and Export PNG write it "
                         "to a file."));
    // Without commands the page ends here, before the heading of the key table is written.
    if (commands.isEmpty())
        return page;
    page += heading(tr("Keys"));
    page += QStringLiteral("<table cellpadding=\"3\">");
    for (const QAction *action : commands) {
        // A command may have several shortcuts; they are joined into one cell, as in "Ctrl+O; F3",
        // in the notation of the platform.
        const QString keys =
            QKeySequence::listToString(action->shortcuts(), QKeySequence::NativeText);
        // A command without a shortcut gets no row.
        if (keys.isEmpty())
            continue;
        // Name and keys are escaped too, since a shortcut such as "Ctrl+<" would otherwise break
        // the table.
        page += QStringLiteral("<tr><td>") + nameOf(action).toHtmlEscaped() +
                QStringLiteral("</td><td><b>") + keys.toHtmlEscaped() +
                QStringLiteral("</b></td></tr>");
    }
    page += QStringLiteral("</table>");
    return page;
}
