/*
 * Stacks two thumbnail views and the edit view in one pane and shows one of them at a time. A pick
 * in a thumbnail view arrives at a static callback, which hands the path to the main window. Calls
 * that change the design go to the edit view; those for the template, the photo's rotation or
 * scale and the layout also bring it to the front through showOnly(), while the text calls and
 * placePhotoByFaces() leave the visible view as it is.
 */
#include "TbCentPane.h"

#include "FolderPicPreview.h"
#include "ResourceDirs.h"
#include "TbDesignHost.h"
#include "TbDiagnostics.h"
#include "TbPhotoEditView.h"

#include <QDebug>
#include <QPushButton>

namespace {
// The strip above the thumbnail views that holds the back button, so that it covers no
// thumbnail.
constexpr int BackBarHeight = 40;
constexpr int BackBarMargin = 10;
} // namespace

TbCentPane::TbCentPane(TbDesignHost *mainWindow, QWidget *parent)
    : QLabel(parent)
    , mainWindow(mainWindow)
{
    // With no selector, this rule also reaches the child widgets, except where their own style
    // sheets override it.
    setStyleSheet(QStringLiteral("background-image:url(") + ResourceImageDir +
                  QStringLiteral("white.png)"));

    templateView = new FolderPicPreview(this);
    templateView->setThumbSize(220, 235);
    // The callback is a static function, so the pane travels along as the context pointer and is
    // cast back there.
    templateView->setCallback(&TbCentPane::onTemplatePicked, this);

    photoView = new FolderPicPreview(this);
    photoView->setCallback(&TbCentPane::onPhotoPicked, this);

    editView = new TbPhotoEditView(mainWindow, this);
    // Files dropped on the thumbnails go on to the window, which opens a project file.
    for (FolderPicPreview *view : {templateView, photoView}) {
        // In a scroll area the viewport is the widget under the cursor, so it has to refuse drops
        // as well as the view itself.
        view->setAcceptDrops(false);
        view->viewport()->setAcceptDrops(false);
    }

    backButton = new QPushButton(QStringLiteral("\u2039  ") + tr("Back to the design"), this);
    backButton->setObjectName(QStringLiteral("backButton"));
    backButton->setShortcut(QKeySequence(Qt::Key_Escape));
    backButton->setToolTip(tr("Return to the design without choosing anything (Esc)"));
    backButton->setCursor(Qt::PointingHandCursor);
    backButton->setStyleSheet(QStringLiteral(
        "QPushButton{background:rgba(255,255,255,235);color:#404040;border:1px solid #b8b8b8;"
        "border-radius:4px;padding:4px 12px;}"
        "QPushButton:hover{background:#eef3f8;border-color:#8aa4bf;}"));
    // Passing this as the context object ends the connection when the pane is destroyed.
    connect(backButton, &QPushButton::clicked, this, [this] {
        if (this->mainWindow)
            this->mainWindow->returnToDesign();
    });

    // Nothing is visible until one of the show or set methods calls showOnly().
    templateView->hide();
    photoView->hide();
    editView->hide();
    backButton->hide();
}

bool TbCentPane::onTemplatePicked(void *context, QString *path)
{
    // False means that nothing was picked, because the context or the path was missing; otherwise
    // the path has been passed on.
    if (!context || !path)
        return false;
    static_cast<TbCentPane *>(context)->mainWindow->useTemplate(*path);
    return true;
}

bool TbCentPane::onPhotoPicked(void *context, QString *path)
{
    if (!context || !path)
        return false;
    static_cast<TbCentPane *>(context)->mainWindow->usePhoto(*path);
    return true;
}

void TbCentPane::showOnly(QWidget *child)
{
    // The casts give the list a single element type, which the braces need to form one.
    for (QWidget *w : {static_cast<QWidget *>(templateView), static_cast<QWidget *>(photoView),
                       static_cast<QWidget *>(editView)}) {
        if (w != child)
            w->hide();
    }
    child->show();
    // The button, and with it its Escape key, is there only while thumbnails are shown.
    backButton->setVisible(child != editView);
    // The button is a sibling of the views and overlaps the edit view's area, so its place in the
    // stacking order matters.
    backButton->raise();
}

void TbCentPane::placeBackButton()
{
    // The size has to be settled first, because the next line centres the button in the bar by its
    // height: 28 high gives a top of 6.
    backButton->adjustSize();
    backButton->move(BackBarMargin, (BackBarHeight - backButton->height()) / 2);
}

void TbCentPane::showTemplates(const QString &folder)
{
    showOnly(templateView);
    templateView->loadFolder(folder);
}

void TbCentPane::showPhotos(const QString &folder)
{
    showOnly(photoView);
    photoView->loadFolder(folder);
}

void TbCentPane::setTemplate(const QString &path)
{
    editView->setTemplate(path);
    showOnly(editView);
}

void TbCentPane::setPhoto(const QString &path)
{
    editView->setPhoto(path);
    showOnly(editView);
}

void TbCentPane::rotatePhoto(int degrees)
{
    editView->rotatePhoto(degrees);
    showOnly(editView);
}

void TbCentPane::scalePhoto(double scale)
{
    editView->scalePhoto(scale);
    showOnly(editView);
}

bool TbCentPane::placePhotoByFaces(const QList<QRectF> &faces)
{
    // The result is the edit view's own answer, and thumbnails stay up if they are showing.
    return editView->placePhotoByFaces(faces);
}

void TbCentPane::showDesign(bool rebuild)
{
    editView->relayout(rebuild);
    showOnly(editView);
}

void TbCentPane::addText()
{
    editView->addText();
}

void TbCentPane::setTextHtml(const QString &html)
{
    editView->setTextHtml(html);
}

void TbCentPane::setTextHAlign(int code)
{
    editView->setTextHAlign(code);
}

void TbCentPane::setTextVAlign(int code)
{
    editView->setTextVAlign(code);
}

void TbCentPane::storeTextGeometry(const QRectF &rect)
{
    editView->storeTextGeometry(rect);
}

void TbCentPane::storeTextGeometryAndAngle(const QRectF &rect, double angle)
{
    editView->storeTextGeometryAndAngle(rect, angle);
}

void TbCentPane::setTextShadow(bool on)
{
    editView->setTextShadow(on);
}

void TbCentPane::deleteText()
{
    editView->deleteText();
}

void TbCentPane::resizeEvent(QResizeEvent *)
{
    qCDebug(tbDiagnostics) << "The centPane rect" << geometry();
    const QRect r(0, 0, width(), height());
    // Only the top edge moves: a pane of 800 by 600 leaves the thumbnails 800 by 560, starting at
    // 40. The edit view gets the full area, since the button is hidden while it shows.
    const QRect belowBar = r.adjusted(0, BackBarHeight, 0, 0);
    templateView->setGeometry(belowBar);
    photoView->setGeometry(belowBar);
    editView->setGeometry(r);
    // The constructor doesn't position the button, so the first resize gives it its place.
    placeBackButton();
}

void TbCentPane::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
}
