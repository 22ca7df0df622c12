/*
 * Keeps the design canvas fitted to its pane and passes operations on to the scene created in the
 * constructor. The forwarding methods look the scene up through editScene() and do nothing when
 * there is none, so callers need no check of their own. A resize gives the scene a new rectangle
 * instead of a view transform. A dragged file takes another path: the drag handlers accept or
 * refuse it, and the drop hands its path to the design host without touching the scene.
 */
#include "TbPhotoEditView.h"

#include "TbDesignHost.h"
#include "TbDiagnostics.h"
#include "TbDraggedFile.h"
#include "TBPhotoEditScene.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QResizeEvent>

namespace {
// Margins between the view's edges and the scene rectangle.
constexpr int SideMargin = 5;
constexpr int TopMargin = 15;
} // namespace

TbPhotoEditView::TbPhotoEditView(TbDesignHost *mainWindow, QWidget *parent)
    : QGraphicsView(parent)
    , mainWindow(mainWindow)
{
    setStyleSheet(QStringLiteral("QGraphicsView { border-style: none; }"));
    qCDebug(tbDiagnostics) << "The view's rect is" << geometry();
    // The geometry here is the one before any layout; the rectangle with margins comes with the
    // first resizeEvent().
    setScene(new TBPhotoEditScene(QRectF(geometry()), mainWindow, this));
}

TBPhotoEditScene *TbPhotoEditView::editScene() const
{
    // The cast gives null both for no scene and for a scene of another type, which is why the
    // callers test the result.
    return qobject_cast<TBPhotoEditScene *>(scene());
}

void TbPhotoEditView::resizeEvent(QResizeEvent *)
{
    // Only the size is used, as the position is relative to the parent widget. A view of 800 x 600
    // gives the rectangle (5, 15) with size 790 x 570.
    const QRect g = geometry();
    const QRectF rect(SideMargin, TopMargin, g.width() - 2 * SideMargin,
                      g.height() - 2 * TopMargin);
    if (TBPhotoEditScene *s = editScene())
        s->resizeScene(rect);
}

void TbPhotoEditView::relayout(bool rebuild)
{
    if (TBPhotoEditScene *s = editScene())
        s->layoutPaper(rebuild);
}

void TbPhotoEditView::setTemplate(const QString &path)
{
    if (TBPhotoEditScene *s = editScene())
        s->setTemplate(path);
}

void TbPhotoEditView::setPhoto(const QString &path)
{
    if (TBPhotoEditScene *s = editScene())
        s->setPhoto(path);
}

void TbPhotoEditView::rotatePhoto(int degrees)
{
    if (TBPhotoEditScene *s = editScene())
        s->rotatePhoto(degrees);
}

void TbPhotoEditView::scalePhoto(double scale)
{
    if (TBPhotoEditScene *s = editScene())
        s->scalePhoto(scale);
}

bool TbPhotoEditView::placePhotoByFaces(const QList<QRectF> &faces)
{
    TBPhotoEditScene *s = editScene();
    // A missing scene reports false, the same as a placement the scene turned down.
    return s && s->placePhotoByFaces(faces);
}

void TbPhotoEditView::addText()
{
    if (TBPhotoEditScene *s = editScene())
        s->addText();
}

void TbPhotoEditView::setTextHtml(const QString &html)
{
    if (TBPhotoEditScene *s = editScene())
        s->setTextHtml(html);
}

void TbPhotoEditView::setTextHAlign(int code)
{
    if (TBPhotoEditScene *s = editScene())
        s->setTextHAlign(code);
}

void TbPhotoEditView::setTextVAlign(int code)
{
    if (TBPhotoEditScene *s = editScene())
        s->setTextVAlign(code);
}

void TbPhotoEditView::setTextShadow(bool on)
{
    if (TBPhotoEditScene *s = editScene())
        s->setTextShadow(on);
}

void TbPhotoEditView::storeTextGeometry(const QRectF &rect)
{
    if (TBPhotoEditScene *s = editScene())
        s->storeTextGeometry(rect);
}

void TbPhotoEditView::storeTextGeometryAndAngle(const QRectF &rect, double angle)
{
    if (TBPhotoEditScene *s = editScene())
        s->storeTextGeometryAndAngle(rect, angle);
}

void TbPhotoEditView::deleteText()
{
    if (TBPhotoEditScene *s = editScene())
        s->deleteText();
}

void TbPhotoEditView::dragEnterEvent(QDragEnterEvent *event)
{
    if (mainWindow && !TbDraggedFile::of(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TbPhotoEditView::dragMoveEvent(QDragMoveEvent *event)
{
    // The answer is given again for each move because the base class would ask the scene's items
    // instead, and they take no drops.
    if (mainWindow && !TbDraggedFile::of(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TbPhotoEditView::dropEvent(QDropEvent *event)
{
    const QString path = TbDraggedFile::of(event->mimeData());
    if (!mainWindow || path.isEmpty()) {
        event->ignore();
        return;
    }
    // Accepted before the host looks at the file, so the drag source gets its answer whatever the
    // host then decides.
    event->acceptProposedAction();
    // Whether it is a picture is the window's to find out, as for a double-clicked
    // thumbnail; a file that is none is refused in words there.
    mainWindow->fileDropped(path);
}
