/*
 * Shows a thumbnail as a composed card and keeps the bare thumbnail in source, so the card can be
 * made again. A selection change is noticed at the next paint, which rebuilds the card through
 * updateFace and composeFace. A press selects through the base class, a long enough left-button
 * move runs a drag carrying the path, and a double-click passes the path to the view. composeFace
 * uses only its arguments and images, so scan threads can call it; the pixmap work stays on the
 * GUI thread.
 */
#include "PictureViewItm.h"

#include "PictureView.h"
#include "UnreadableMark.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {
const QString DefaultDragPath = QStringLiteral("Resources/images/splash2.jpg");
const QSize DragImageSize(30, 40);
const QPoint DragHotSpot(15, 30);
} // namespace

PictureViewItm::PictureViewItm(PictureView *view, const QPixmap &thumbnail, int faceWidth,
                               int faceHeight, const QPixmap &face)
    : QObject(nullptr)
    , QGraphicsPixmapItem(thumbnail)
    , faceWidth(faceWidth)
    , faceHeight(faceHeight)
    , source(thumbnail)
    , view(view)
{
    if (!face.isNull() && face.size() == QSize(faceWidth, faceHeight))
        setPixmap(face);
    else
        updateFace();
    setFlag(QGraphicsItem::ItemIsSelectable);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

QImage PictureViewItm::composeFace(const QImage &source, int faceWidth, int faceHeight,
                                   int hSpacing, int vSpacing, bool selected)
{
    // Composed on an image: painting on a pixmap directly costs forty times as much.
    QImage face(faceWidth, faceHeight, QImage::Format_RGB32);
    // A new QImage starts with undefined pixels, so the fill must come before any painting.
    face.fill(selected ? QColor(Qt::lightGray) : QColor(255, 255, 255, 255));
    // A file that could not be decoded says so instead of showing an empty card.
    if (source.isNull())
        UnreadableMark::paint(face);
    if (!source.isNull()) {
        const int pw = source.width();
        const int ph = source.height();
        int x;
        int y;
        // The side that fills its box gets half the spacing as margin and the other is centred: a
        // 110 x 82 picture on a 120 x 122 card with spacing 10 lands at x = 5, y = 20.
        if (double(faceWidth) / faceHeight < double(pw) / ph) {
            x = hSpacing / 2;
            y = (faceHeight - ph) / 2;
        } else {
            x = (faceWidth - pw) / 2;
            y = vSpacing / 2;
        }
        QPainter painter(&face);
        painter.drawImage(x, y, source);
    }
    return face;
}

void PictureViewItm::updateFace()
{
    // Starts from source, since pixmap() already holds the previous card.
    setPixmap(QPixmap::fromImage(
        composeFace(source.toImage(), faceWidth, faceHeight, hSpacing, vSpacing, selected)));
}

void PictureViewItm::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                           QWidget *widget)
{
    // Comparing with the remembered state keeps ordinary repaints from composing the card again.
    if (isSelected() != selected) {
        selected = isSelected();
        updateFace();
    }
    // The face colour alone shows the selection: no dashed outline.
    QStyleOptionGraphicsItem plain(*option);
    plain.state &= ~QStyle::State_Selected;
    QGraphicsPixmapItem::paint(painter, &plain, widget);
}

QMimeData *PictureViewItm::dragPayload() const
{
    auto *mime = new QMimeData;
    mime->setText(path.isEmpty() ? DefaultDragPath : path);
    mime->setData(QStringLiteral("srcloc"), QByteArrayLiteral("filelistview"));
    return mime;
}

void PictureViewItm::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsPixmapItem::mousePressEvent(event);
    setCursor(Qt::ClosedHandCursor);
}

void PictureViewItm::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsPixmapItem::mouseMoveEvent(event);
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Measured from the press, not from the last move: with a start distance of 10, a move of 6 by
    // 8 pixels is exactly 10 and starts the drag.
    const double distance =
        QLineF(event->buttonDownScreenPos(Qt::LeftButton), event->screenPos()).length();
    if (QApplication::startDragDistance() > distance)
        return;

    auto *drag = new QDrag(event->widget());
    drag->setPixmap(pixmap().scaled(DragImageSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    drag->setHotSpot(DragHotSpot);
    // The drag takes ownership of the payload, and Qt deletes the drag itself after exec.
    drag->setMimeData(dragPayload());
    execDrag(drag);
    setCursor(Qt::OpenHandCursor);
}

Qt::DropAction PictureViewItm::execDrag(QDrag *drag)
{
    return drag->exec(Qt::MoveAction);
}

void PictureViewItm::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    // The base release is left out on purpose: it would toggle the selection on a
    // Control-click and deselect the others on a click on a selected item.
    setCursor(Qt::OpenHandCursor);
}

void PictureViewItm::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsPixmapItem::mouseDoubleClickEvent(event);
    // Stays last: notifyPicture copies the path before the owner's callback runs, and nothing here
    // reads the item afterwards.
    if (view)
        view->notifyPicture(path);
}
