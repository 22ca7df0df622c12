#pragma once

#include <QCursor>
#include <QGraphicsItem>
#include <QPointer>
#include <QRectF>
#include <QString>

class QGraphicsTextItem;
class RdTextItm;
class TbDesignHost;

// A caption on the paper: a box of rich text that is selected with a click, moved,
// resized with eight handles and turned with a ninth, round one. The text itself is a
// child text item; this item draws the box decorations and, when printing, the shadow.
// Font sizes are scaled to the paper so the caption keeps its size relative to it.
class TextViewItem : public QGraphicsItem
{
public:
    TextViewItem(bool printMode, TbDesignHost *mainWindow, QGraphicsItem *parent = nullptr);
    ~TextViewItem() override;

    void setRect(const QRectF &r);
    void setSize(int w, int h);
    void setHtml(const QString &text);
    void setTextScale(double s);
    static QString scaleFontSizes(const QString &text, double s);
    void setShadow(bool on);
    void setHAlign(int mode);
    void setVAlign(int mode);
    void rotateTo(double a);
    void moveText(double dx, double dy);
    void loadFromModel();

    // Alignment modes from the alignment word of a caption.
    static int hAlignModeOf(quint32 alignType);
    static int vAlignModeOf(quint32 alignType);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QGraphicsTextItem *textItem = nullptr;
    TbDesignHost *mainWindow = nullptr;
    QString html;
    int hAlignMode = 0;
    int vAlignMode = 0;
    QRectF contentRect;
    QRectF handles[8];
    QRectF rotateHandle;
    double angle = 0.0;
    bool shadow = false;
    bool printMode = false;
    int hit = 10;
    bool pressed = false;
    double textScale = 1.0;
    QPointer<RdTextItm> model;
    QCursor rotateCursor;
    int dragX = 0;
    int dragY = 0;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void reportBox();
    void paintShadow(QPainter *painter);
    void limitShadow();
};
