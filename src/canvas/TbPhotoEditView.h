#pragma once

#include <QGraphicsView>

class QRectF;
class TbDesignHost;

// The design canvas view. (Placeholder: forwards to nothing until the canvas lands.)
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
    void addText();
    void setTextHtml(const QString &html);
    void setTextHAlign(int code);
    void setTextVAlign(int code);
    void setTextShadow(bool on);
    void storeTextGeometry(const QRectF &rect);
    void storeTextGeometryAndAngle(const QRectF &rect, double angle);
    void deleteText();

    TbDesignHost *mainWindow;
};
