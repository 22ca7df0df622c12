#pragma once

#include <QGraphicsView>
#include <QList>
#include <QSize>

class PictureViewItm;
class QGraphicsScene;
class QFont;
class QGraphicsTextItem;
class QString;

// Called with the registered context and the picture's path when a thumbnail is
// double-clicked. The result is ignored by the view.
using PictureCallback = bool (*)(void *context, QString *path);

// A vertically scrolling grid of thumbnails, each captioned with its file name, centred
// horizontally in the view. A double-click hands the picture's path to the owner's callback.
class PictureView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit PictureView(QWidget *parent = nullptr);
    ~PictureView() override;

    void setItemSize(int width, int height);
    void setCallback(PictureCallback fn, void *context);
    // A face composed beforehand for this cell (see PictureViewItm) saves composing it here.
    void insertPicture(const QPixmap &thumbnail, const QString &name, const QString &path,
                       const QPixmap &face = QPixmap());
    void clearItems();
    void layoutItems(bool all);
    void cellPos(int index, int &x, int &y) const;
    void contentSize(int &width, int &height) const;
    void notifyPicture(const QString &path);
    // The size a thumbnail is shown at in a cell of the given size, and the face's size.
    static QSize shownSize(const QSize &thumbnail, int itemWidth, int itemHeight, int hSpacing,
                           int vSpacing);
    static QSize faceSize(int itemWidth, int itemHeight);
    // A caption that fits a cell this wide: a name too long for it loses characters in the
    // middle, where the beginning and the ending (numbers, extension) stay readable.
    static QString fittedCaption(const QString &name, const QFont &font, int cellWidth);

    QGraphicsScene *scene;
    // Grid order; caption k belongs to item k.
    QList<PictureViewItm *> items;
    QList<QGraphicsTextItem *> captions;
    int itemWidth = 120;
    int itemHeight = 147;
    int hSpacing = 10;
    int vSpacing = 10;
    PictureCallback callback = nullptr;
    void *callbackContext = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int columns() const;
};
