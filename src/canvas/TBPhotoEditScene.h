#pragma once

#include <QGraphicsScene>
#include <QList>
#include <QRectF>

class QGraphicsRectItem;
class QTimer;
class RdTextItm;
class TamblePaper;
class TbDesignHost;
class TBPhotoEditViewItem;
class TbWheelBurst;
class TextViewItem;

// The design canvas: the document's paper fitted into the visible area with its own
// aspect ratio, the frame item on it and the captions. Positions live in the document
// as fractions of the paper; each layout turns them into scene units (view pixels).
class TBPhotoEditScene : public QGraphicsScene
{
    Q_OBJECT

public:
    TBPhotoEditScene(const QRectF &rect, TbDesignHost *mainWindow, QObject *parent);
    ~TBPhotoEditScene() override;

    virtual bool isPrintScene() const;

    void selectItems(TBPhotoEditViewItem *frame, TextViewItem *text);
    void layoutPaper(bool rebuild);
    void fillScene(TamblePaper *paper);
    void resizeScene(const QRectF &rect);

    // Photo operations.
    void setTemplate(const QString &path);
    void setPhoto(const QString &path);
    void rotatePhoto(int degrees);
    void scalePhoto(double scale);
    // The mouse wheel over the photo (delta in eighths of a degree, as the toolkit gives
    // it): zooms about the point `at` of the frame, which stays under the pointer.
    void wheelZoomPhoto(int delta, const QPointF &at);
    // Moves the photo to where the faces found in it (in pixels of the photo as shown) lie
    // inside the template's largest window, zoomed no further than the slider reaches nor
    // below the resolution at which prints look soft (unless covering the windows needs
    // it); false when it did not move.
    bool placePhotoByFaces(const QList<QRectF> &faces);

    // Caption operations; all but the first two act on the current caption.
    void addText();
    void addTextView(RdTextItm *m);
    void setTextHtml(const QString &html);
    void setTextHAlign(int code);
    void setTextVAlign(int code);
    void setTextShadow(bool on);
    void storeTextGeometry(const QRectF &r);
    void storeTextGeometryAndAngle(const QRectF &r, double angle);
    void deleteText();
    // Takes a caption that is not the current one off the paper and out of the design,
    // without a change of selection.
    void removeCaption(RdTextItm *m);

    // The paper's rectangle for a scene rectangle and a paper-size code.
    static QRectF fitPaper(const QRectF &sceneRect, int paperSize);
    // The printed paper's width in inches for a paper-size code; 0 for an unknown code.
    static double paperWidthInches(int paperSize);

    TbDesignHost *mainWindow = nullptr;
    TBPhotoEditViewItem *currentFrame = nullptr;
    TextViewItem *currentText = nullptr;
    QRectF paperRect;
    QGraphicsRectItem *paperBackground = nullptr;
    TbWheelBurst *wheelBurst = nullptr;
    // Makes the photo smooth again once zoom steps have rested (see
    // TBPhotoEditViewItem::setQuick).
    QTimer *settle = nullptr;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void followPaper();
    TamblePaper *currentPaper() const;
    TBPhotoEditViewItem *frameItem() const;
    RdTextItm *currentTextModel() const;
    double lineLengthOf(const RdTextItm *m) const;
    void report();
    bool zoomRefused(const TBPhotoEditViewItem *frame, double scale) const;
    bool zoomPhoto(TBPhotoEditViewItem *frame, double scale, const QPointF &anchor);
    void reportPhotoZoom();
};
