#pragma once

#include <QGraphicsPixmapItem>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>

class PictureView;
class QDrag;
class QMimeData;

// One thumbnail of a PictureView: a white card (light grey while selected) with the
// picture centred on it. It reports a double-click to its view and can be dragged away
// with its file path as the payload.
class PictureViewItm : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    // A face composed beforehand (by the folder scan) is taken as it is when it has the
    // face size; otherwise the item composes its own.
    PictureViewItm(PictureView *view, const QPixmap &thumbnail, int faceWidth, int faceHeight,
                   const QPixmap &face = QPixmap());

    void updateFace();
    // The card of the given size with the thumbnail centred on it. Works on images, so
    // that faces can also be composed off the GUI thread.
    static QImage composeFace(const QImage &source, int faceWidth, int faceHeight, int hSpacing,
                              int vSpacing, bool selected);
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    // The payload of a drag: the path as text and "srcloc" = "filelistview".
    QMimeData *dragPayload() const;

    bool selected = false;
    int faceWidth;
    int faceHeight;
    QPixmap source;
    QString path;
    int hSpacing = 10;
    int vSpacing = 10;
    PictureView *view;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    // Runs the drag to its end; tests replace the blocking drag loop.
    virtual Qt::DropAction execDrag(QDrag *drag);
};
