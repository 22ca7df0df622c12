#pragma once

#include <QGraphicsView>
#include <QList>

class QRectF;
class TbDesignHost;
class TBPhotoEditScene;

// The view of the design canvas inside the central pane. It never scales the scene: the
// scene follows the view's size and fits the paper into it, so one scene unit is one
// pixel on screen. Each operation is handed on to the scene of the same name; a file
// dropped on it is handed to the main window.
class TbPhotoEditView : public QGraphicsView
{
    Q_OBJECT

public:
    TbPhotoEditView(TbDesignHost *mainWindow, QWidget *parent);

    void relayout(bool rebuild);
    void setTemplate(const QString &path);
    void setPhoto(const QString &path);
    void rotatePhoto(int degrees);
    void scalePhoto(double scale);
    bool placePhotoByFaces(const QList<QRectF> &faces);
    void addText();
    void setTextHtml(const QString &html);
    void setTextHAlign(int code);
    void setTextVAlign(int code);
    void setTextShadow(bool on);
    void storeTextGeometry(const QRectF &rect);
    void storeTextGeometryAndAngle(const QRectF &rect, double angle);
    void deleteText();

    TbDesignHost *mainWindow;

protected:
    void resizeEvent(QResizeEvent *event) override;
    // One file dropped on the canvas goes to the window: a photo is placed, a project file
    // opens. The items themselves take no drops.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    TBPhotoEditScene *editScene() const;
};
