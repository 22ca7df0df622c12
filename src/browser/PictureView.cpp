#include "PictureView.h"

#include "PictureViewItm.h"
#include "ThumbShadow.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>

#include <algorithm>

namespace {
// Room under the thumbnail for its caption.
constexpr int CaptionHeight = 25;
constexpr int CaptionLift = 15;
const QPointF ShadowOffset(3.5, 3.5);
// A caption's text item adds this much room on each side of its text.
constexpr double CaptionMargin = 4.0;
constexpr double ShadowBlur = 10;
} // namespace

PictureView::PictureView(QWidget *parent)
    : QGraphicsView(parent)
    , scene(new QGraphicsScene(this))
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scene->setSceneRect(0, 0, width(), height());
    // Thumbnails arrive by the thousand and only move all at once: rebuilding a spatial
    // index for them stalls the GUI thread longer than looking through a list when drawing.
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(scene);
}

PictureView::~PictureView() = default;

void PictureView::setItemSize(int width, int height)
{
    itemWidth = width;
    itemHeight = height;
}

void PictureView::setCallback(PictureCallback fn, void *context)
{
    callback = fn;
    callbackContext = context;
}

int PictureView::columns() const
{
    const int n = int(double(width()) / (itemWidth + hSpacing));
    return n > 0 ? n : 1;
}

void PictureView::cellPos(int index, int &x, int &y) const
{
    const int cols = columns();
    const int cell = itemWidth + hSpacing;
    x = (index % cols) * cell + (width() - cols * cell) / 2 + hSpacing / 2;
    y = (index / cols) * (itemHeight + vSpacing) + vSpacing / 2;
}

void PictureView::contentSize(int &w, int &h) const
{
    const unsigned count = unsigned(items.size());
    const unsigned cols = unsigned(columns());
    const unsigned rows = count / cols + (count % cols ? 1 : 0);
    w = width();
    h = int(rows) * (itemHeight + vSpacing);
    // A short grid never shows a scroll bar.
    if (h < height())
        h = height() - 10;
}

void PictureView::layoutItems(bool all)
{
    const double captionOffset = itemHeight - vSpacing - CaptionLift;
    const int count = int(items.size());
    for (int k = all ? 0 : count - 1; k >= 0 && k < count; ++k) {
        int x;
        int y;
        cellPos(k, x, y);
        items.at(k)->setPos(x, y);
        QGraphicsTextItem *caption = captions.at(k);
        caption->setPos((itemWidth - caption->boundingRect().width()) * 0.5 - 5 + x,
                        y + captionOffset);
    }
    int w;
    int h;
    contentSize(w, h);
    scene->setSceneRect(0, 0, w, h);
    // After a resize everything has moved. A new item and its caption repaint their own
    // area; repainting the whole grid for each of a thousand arrivals would keep the GUI
    // thread busy redrawing what has not changed.
    if (all)
        scene->update();
}

QSize PictureView::shownSize(const QSize &thumbnail, int itemWidth, int itemHeight, int hSpacing,
                             int vSpacing)
{
    if (thumbnail.isEmpty())
        return thumbnail;
    const double boxW = itemWidth - hSpacing;
    const double boxH = itemHeight - vSpacing - CaptionHeight;
    const double pw = thumbnail.width();
    const double ph = thumbnail.height();
    const double f = boxW / boxH > pw / ph ? boxH / ph : boxW / pw;
    // What scaling to (f * pw, f * ph) with the aspect ratio kept gives.
    return thumbnail.scaled(int(f * pw), int(f * ph), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QString PictureView::fittedCaption(const QString &name, const QFont &font, int cellWidth)
{
    const QFontMetricsF metrics(font);
    const double room = cellWidth - 2 * CaptionMargin;
    if (metrics.horizontalAdvance(name) <= room)
        return name;
    return metrics.elidedText(name, Qt::ElideMiddle, std::max(0.0, room));
}

QSize PictureView::faceSize(int itemWidth, int itemHeight)
{
    return QSize(itemWidth, itemHeight - CaptionHeight);
}

void PictureView::insertPicture(const QPixmap &thumbnail, const QString &name, const QString &path,
                                const QPixmap &face)
{
    QPixmap scaled = thumbnail;
    const QSize shown = shownSize(thumbnail.size(), itemWidth, itemHeight, hSpacing, vSpacing);
    if (!thumbnail.isNull() && shown != thumbnail.size())
        scaled = thumbnail.scaled(shown, Qt::IgnoreAspectRatio, Qt::FastTransformation);

    const QSize faceBox = faceSize(itemWidth, itemHeight);
    auto *item = new PictureViewItm(this, scaled, faceBox.width(), faceBox.height(), face);
    item->hSpacing = hSpacing;
    item->vSpacing = vSpacing;
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    item->path = path;
    if (!item->graphicsEffect()) {
        auto *shadow = new ThumbShadow;
        shadow->setOffset(ShadowOffset);
        shadow->setBlurRadius(ShadowBlur);
        item->setGraphicsEffect(shadow);
    }
    scene->addItem(item);
    items.append(item);

    auto *caption = new QGraphicsTextItem;
    caption->setFont(QFont());
    const QString text = fittedCaption(name, caption->font(), itemWidth);
    caption->setPlainText(text);
    if (text != name) {
        caption->setToolTip(name);
        item->setToolTip(name);
    }
    scene->addItem(caption);
    captions.append(caption);

    int w;
    int h;
    contentSize(w, h);
    scene->setSceneRect(0, 0, w, h);
    layoutItems(false);
}

void PictureView::clearItems()
{
    for (int k = 0; k < items.size(); ++k) {
        scene->removeItem(items.at(k));
        delete items.at(k);
        scene->removeItem(captions.at(k));
        delete captions.at(k);
    }
    items.clear();
    captions.clear();
    scene->setSceneRect(0, 0, width(), height());
}

void PictureView::notifyPicture(const QString &path)
{
    if (!callback)
        return;
    QString copy = path;
    callback(callbackContext, &copy);
}

void PictureView::resizeEvent(QResizeEvent *)
{
    layoutItems(true);
}
