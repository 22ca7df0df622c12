#pragma once

#include <QCursor>
#include <QGraphicsItem>
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTransform>

class QGraphicsTextItem;
class RdTextItm;
class TbDesignHost;

// A caption on the paper: a box of rich text that is selected with a click, moved,
// resized with eight handles and turned with a ninth, round one. The text itself is a
// child text item; this item draws the box decorations and, when printing, the shadow.
// The text keeps the font sizes it was written with and is laid out for a paper 800 units
// high; the child is drawn scaled to the paper shown, so the caption keeps its size and
// its line breaks on any paper.
class TextViewItem : public QGraphicsItem
{
public:
    TextViewItem(bool printMode, TbDesignHost *mainWindow, QGraphicsItem *parent = nullptr);
    ~TextViewItem() override;

    void setRect(const QRectF &r);
    void setSize(int w, int h);
    void setHtml(const QString &text);
    void setTextScale(double s);
    // The length of the text's lines in units of a paper 800 high; 0 (or less) lays the
    // text out at the box's width.
    void setLineLength(double units);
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
    double lineLength = 0.0;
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
    void showHtml(const QString &text);
    void reportBox();
    void fitText();
    void paintShadow(QPainter *painter);
    // The blurred shadow last drawn on a page, in that page's device pixels: a page painted
    // in bands draws the same shadow into every band it falls on, and blurs it once.
    struct PageShadow
    {
        QImage shade;
        QRect area;
        QTransform toPage;
    };
    PageShadow pageShadow;
    // The shadow's offset and blur over theirs on the paper they were made for.
    double shadowScale() const;
    void limitShadow();
};
