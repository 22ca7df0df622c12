/*
 * Keeps the paper, its frame and its captions on the canvas in step with the document, and writes
 * edits back into it. layoutPaper(true) throws the items away and builds new ones, each linked
 * both ways with its document record; layoutPaper(false) only places the existing ones again. The
 * shared state is paperRect: stored fractions multiplied by it give scene units, and
 * storeTextGeometry() divides by it to go back. Photo edits reach the frame through the first page
 * of the paper, caption edits through currentText. Several edits close an open wheel burst first,
 * so that they do not become part of it.
 */
#include "TBPhotoEditScene.h"

#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "TamblePaper.h"
#include "TbDesignHost.h"
#include "TbDiagnostics.h"
#include "TbPaperShape.h"
#include "TBPhotoEditViewItem.h"
#include "TbUnitCast.h"
#include "TbWheelBurst.h"
#include "TextViewItem.h"

#include <QDebug>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsRectItem>
#include <QPen>
#include <QTimer>


namespace {
// Widths of the two papers as printed, in inches.
constexpr double A4WidthInches = 8.27;
constexpr double A3PlusWidthInches = 12.958;
using TbPaperShape::UnitPaperHeight;
constexpr double PaperShadowOffset = 3.5;
constexpr double PaperShadowBlur = 10.0;
// A zoomed photo is made smooth once the zoom has rested this long.
constexpr int SettleMs = 250;
// The background lies at 0, below all of these. A caption added during editing lies over the
// loaded ones until the next rebuild, which gives every caption LoadedTextZ.
constexpr qreal FrameZ = 1;
constexpr qreal LoadedTextZ = 2;
constexpr qreal AddedTextZ = 3;
} // namespace

TBPhotoEditScene::TBPhotoEditScene(const QRectF &rect, TbDesignHost *mainWindow, QObject *parent)
    : QGraphicsScene(parent)
    , mainWindow(mainWindow)
{
    // Must exist before the layoutPaper(true) at the end of this constructor, which calls finish()
    // on it.
    wheelBurst = new TbWheelBurst(
        [this](bool started) {
            if (this->mainWindow)
                this->mainWindow->photoWheelBurst(started);
        },
        this);
    settle = new QTimer(this);
    // Each zoom step starts the timer again, so steps at 0, 100 and 200 ms lead to a single
    // timeout at 450 ms.
    settle->setSingleShot(true);
    settle->setInterval(SettleMs);
    connect(settle, &QTimer::timeout, this, [this] {
        // Looked up when the timer fires, not captured when it starts: a rebuild in between
        // deletes the old frame.
        if (TBPhotoEditViewItem *frame = frameItem())
            frame->setQuick(false);
    });
    qCDebug(tbDiagnostics) << "scene rect is" << rect;
    setSceneRect(rect);
    setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    // A handful of items that move on every resize: an index costs more than it saves.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    // Comes after setSceneRect(), because the paper is fitted into sceneRect().
    layoutPaper(true);
}

TBPhotoEditScene::~TBPhotoEditScene()
{
    // A burst still open ends with the canvas; nobody is told of it once the scene is gone.
    delete wheelBurst;
    wheelBurst = nullptr;
}

// Captions receive this answer when they are created. During this class's constructor the call
// reaches this version even for a derived scene, as virtual calls do in C++.
bool TBPhotoEditScene::isPrintScene() const
{
    return false;
}

TamblePaper *TBPhotoEditScene::currentPaper() const
{
    RdTambleDoc *doc = mainWindow ? mainWindow->document() : nullptr;
    return doc ? doc->paper : nullptr;
}

TBPhotoEditViewItem *TBPhotoEditScene::frameItem() const
{
    TamblePaper *paper = currentPaper();
    if (!paper || paper->pageItems.isEmpty() || !paper->pageItems.first())
        return nullptr;
    // Null until fillScene() links a frame, and null again once that frame is deleted, since its
    // destructor clears the link.
    return paper->pageItems.first()->viewItem;
}

RdTextItm *TBPhotoEditScene::currentTextModel() const
{
    // A non-null result implies that currentText is set too, so the caption setters check the
    // record alone and then use currentText freely.
    return currentText ? currentText->model.data() : nullptr;
}

void TBPhotoEditScene::report()
{
    if (mainWindow)
        mainWindow->onSelectionChanged(currentFrame, currentText);
}

// Asking again for the item that is already current returns early, without a second report to the
// main window.
void TBPhotoEditScene::selectItems(TBPhotoEditViewItem *frame, TextViewItem *text)
{
    if (currentFrame) {
        if (frame == currentFrame)
            return;
        currentFrame->setSelected(false);
        currentFrame = frame;
        if (frame)
            frame->setSelected(true);
        if (currentText) {
            currentText->setSelected(false);
            currentText = nullptr;
        }
    } else if (currentText) {
        if (text == currentText)
            return;
        currentText->setSelected(false);
        currentText = text;
        if (text)
            text->setSelected(true);
        if (currentFrame) {
            currentFrame->setSelected(false);
            currentFrame = nullptr;
        }
    } else {
        currentText = text;
        if (text)
            text->setSelected(true);
        currentFrame = frame;
        if (frame)
            frame->setSelected(true);
    }
    report();
}

// Takes the largest rectangle of the paper's ratio (width over height) and centres it along the
// spare direction. With ratio 1.5, a 1000 by 500 scene at the origin is too wide and gives 750 by
// 500 at x 125; a 600 by 500 one is too narrow and gives 600 by 400 at y 50.
QRectF TBPhotoEditScene::fitPaper(const QRectF &sceneRect, int paperSize)
{
    const double ratio = TbPaperShape::ratio(paperSize);
    // Written as a negation so that a NaN ratio is caught along with zero and negative ones.
    if (!(ratio > 0.0))
        return sceneRect;

    const double x = sceneRect.x();
    const double y = sceneRect.y();
    const double w = sceneRect.width();
    const double h = sceneRect.height();
    // Floating point throughout: a zero height gives a zero-width paper, not a crash.
    if (w / h > ratio) {
        const double nw = h * ratio;
        return QRectF((w - nw) / 2, y, nw, h);
    }
    const double nh = w / ratio;
    return QRectF(x, (h - nh) / 2, w, nh);
}

double TBPhotoEditScene::paperWidthInches(int paperSize)
{
    if (paperSize == 0)
        return A4WidthInches;
    if (paperSize == 1)
        return A3PlusWidthInches;
    // With 0, printResolution() returns 0 and placePhotoByFaces() leaves out its limit for soft
    // prints.
    return 0.0;
}

void TBPhotoEditScene::layoutPaper(bool rebuild)
{
    RdTambleDoc *doc = mainWindow ? mainWindow->document() : nullptr;
    if (!doc || !doc->paper)
        return;
    TamblePaper *paper = doc->paper;

    if (rebuild) {
        wheelBurst->finish();
        // clear() deletes every item, so the pointers below must be reset before anything can
        // follow them.
        clear();
        paperBackground = nullptr;
        currentFrame = nullptr;
        currentText = nullptr;
        fillScene(paper);
    }

    // Set before the page check, so it is current even when nothing is placed, and before the
    // captions, whose line length is worked out from it.
    paperRect = fitPaper(sceneRect(), doc->paperSize);
    const double x = paperRect.x();
    const double y = paperRect.y();
    const double w = paperRect.width();
    const double h = paperRect.height();

    if (paper->pageItems.size() != 1)
        return;

    RdPageItm *page = paper->pageItems.first();
    if (page && page->viewItem) {
        page->viewItem->setPos(x, y);
        // The grid width goes first: setGeometry() turns the stored photo offsets into scene units
        // with the frame's width divided by the grid width.
        page->viewItem->setGridWidth(TbPaperShape::gridWidth(doc->paperSize));
        page->viewItem->setGeometry(paperRect);
    }

    for (RdTextItm *text : paper->textItems) {
        TextViewItem *item = text ? text->viewItem : nullptr;
        if (!item)
            continue;
        const PaperPos &pos = text->posInPrintPaper;
        // On a paper at x 125 and 750 wide, a stored x of 0.2 lands at 125 + 150 = 275.
        item->setPos(tbTruncatedUnits(x + w * pos.x), tbTruncatedUnits(y + h * pos.y));
        item->setSize(tbTruncatedUnits(w * pos.width), tbTruncatedUnits(h * pos.height));
        item->loadFromModel();
        // The scale is 1 on a paper UnitPaperHeight high and 0.5 at half that height, so text
        // keeps its share of the page.
        item->setTextScale(h / UnitPaperHeight);
        item->setLineLength(lineLengthOf(text));
    }

    // Starts one unit outside the left and top edges and ends on the right and bottom ones: x 125
    // with width 750 runs from 124 to 875.
    if (paperBackground)
        paperBackground->setRect(x - 1, y - 1, w + 1, h + 1);

    update();
    // A plain resize changes neither the zoom nor the print resolution, as both are measured in
    // grid units and not in scene units.
    if (rebuild)
        reportPhotoZoom();
}

// Only creates and links the items; layoutPaper() gives them their places afterwards. addItem()
// hands ownership to the scene, which is why clear() can delete them.
void TBPhotoEditScene::fillScene(TamblePaper *paper)
{
    if (!paper || paper->pageItems.size() != 1)
        return;

    if (RdPageItm *page = paper->pageItems.first()) {
        auto *frame = new TBPhotoEditViewItem(nullptr);
        frame->model = page;
        page->viewItem = frame;
        if (const RdTambleDoc *doc = mainWindow ? mainWindow->document() : nullptr)
            frame->setGridWidth(TbPaperShape::gridWidth(doc->paperSize));
        // The frame gets its size later from setGeometry(), which works out the photo's offsets
        // from the model again.
        frame->buildFromModel();
        addItem(frame);
        frame->setZValue(FrameZ);
    }

    for (RdTextItm *text : paper->textItems) {
        if (!text)
            continue;
        auto *item = new TextViewItem(isPrintScene(), mainWindow);
        item->model = text;
        text->viewItem = item;
        addItem(item);
        item->loadFromModel();
        item->setZValue(LoadedTextZ);
    }

    auto *background = new QGraphicsRectItem(QRectF());
    background->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    // A pen of width 0 is cosmetic: the line stays one pixel wide at any view scale.
    background->setPen(QPen(QColor(Qt::lightGray), 0));
    if (!background->graphicsEffect()) {
        auto *shadow = new QGraphicsDropShadowEffect;
        shadow->setOffset(PaperShadowOffset, PaperShadowOffset);
        shadow->setBlurRadius(PaperShadowBlur);
        background->setGraphicsEffect(shadow);
    }
    paperBackground = background;
    addItem(background);
    background->setZValue(0);
}

void TBPhotoEditScene::resizeScene(const QRectF &rect)
{
    setSceneRect(rect);
    layoutPaper(false);
}

void TBPhotoEditScene::followPaper()
{
    // The paper size may have been chosen while thumbnails hid the canvas: the frame takes
    // the paper's shape before the photo is placed on it.
    const RdTambleDoc *doc = mainWindow ? mainWindow->document() : nullptr;
    // If the rectangle still matches, the last layout holds and the call costs only this
    // comparison.
    if (doc && paperRect != fitPaper(sceneRect(), doc->paperSize))
        layoutPaper(false);
}

void TBPhotoEditScene::setTemplate(const QString &path)
{
    followPaper();
    TBPhotoEditViewItem *frame = frameItem();
    if (!frame)
        return;
    wheelBurst->finish();
    // Stored in the model as well, because a rebuild reads the template path from there.
    if (frame->model)
        frame->model->framePath = path;
    frame->loadTemplate(path);
    frame->update();
    update();
    layoutPaper(false);
    // The print resolution is measured against the template.
    reportPhotoZoom();
}

void TBPhotoEditScene::setPhoto(const QString &path)
{
    followPaper();
    TBPhotoEditViewItem *frame = frameItem();
    if (!frame)
        return;
    wheelBurst->finish();
    if (frame->model) {
        // An offset of -1 marks a photo that was never placed. It must be set before loadPhoto(),
        // whose rebuildImage(true) centres the photo only when it finds this mark.
        frame->model->imgLeftOff = -1.0;
        frame->model->imgTopOff = -1.0;
        frame->model->imagePath = path;
        frame->model->rotate = 0;
        frame->loadPhoto(path);
        // A new photo starts afresh, whatever zoom and turn the last one had: unturned,
        // just covering the windows and centred on them.
        frame->fitToWindows();
    }
    frame->update();
    update();
    reportPhotoZoom();
}

void TBPhotoEditScene::addText()
{
    TamblePaper *paper = currentPaper();
    if (!paper)
        return;
    wheelBurst->finish();
    paper->addTextItem(nullptr);
    QList<RdTextItm *> texts;
    // Relies on the list ending with the caption just added; any other entry would be given a
    // second view item.
    if (!paper->getTextItems(texts) || texts.isEmpty())
        return;
    addTextView(texts.last());
    update();
}

// Needs a laid-out paper: position, size and text scale are all worked out from paperRect.
void TBPhotoEditScene::addTextView(RdTextItm *m)
{
    if (!m)
        return;
    const double x = paperRect.x();
    const double y = paperRect.y();
    const double w = paperRect.width();
    const double h = paperRect.height();
    auto *item = new TextViewItem(isPrintScene(), mainWindow);
    item->model = m;
    m->viewItem = item;
    item->setHtml(m->content);
    item->setShadow(m->enableShadow);
    addItem(item);
    const PaperPos &pos = m->posInPrintPaper;
    // The box takes the caption's stored size at once, as every later layout gives it:
    // the canvas shows the caption as it is stored and printed.
    item->setSize(tbTruncatedUnits(w * pos.width), tbTruncatedUnits(h * pos.height));
    item->setTextScale(h / UnitPaperHeight);
    item->setLineLength(lineLengthOf(m));
    item->setPos(tbTruncatedUnits(x + w * pos.x + pos.margins.left),
                 tbTruncatedUnits(y + h * pos.y + pos.margins.top));
    item->setZValue(AddedTextZ);
    selectItems(nullptr, item);
}

void TBPhotoEditScene::setTextHtml(const QString &html)
{
    RdTextItm *m = currentTextModel();
    if (!m)
        return;
    m->content = html;
    currentText->setHtml(html);
    currentText->setTextScale(paperRect.height() / UnitPaperHeight);
}

void TBPhotoEditScene::setTextHAlign(int code)
{
    RdTextItm *m = currentTextModel();
    if (!m)
        return;
    // The horizontal code fills the upper 16 bits and must arrive already shifted there: 0x20000
    // over 0x10003 gives 0x20003. Any low bits in it would mix with the vertical code.
    m->alignType = quint32(code) | (m->alignType & 0xffffu);
    currentText->setHAlign(TextViewItem::hAlignModeOf(m->alignType));
    currentText->update();
    update();
}

void TBPhotoEditScene::setTextVAlign(int code)
{
    RdTextItm *m = currentTextModel();
    if (!m)
        return;
    // The mirror case: the code must fit in the lower 16 bits, so 0x2 over 0x10003 gives 0x10002.
    m->alignType = quint32(code) | (m->alignType & 0xffff0000u);
    currentText->setVAlign(TextViewItem::vAlignModeOf(m->alignType));
    currentText->update();
    update();
}

void TBPhotoEditScene::setTextShadow(bool on)
{
    RdTextItm *m = currentTextModel();
    if (!m)
        return;
    m->enableShadow = on;
    if (m->viewItem)
        m->viewItem->setShadow(on);
}

void TBPhotoEditScene::storeTextGeometry(const QRectF &r)
{
    RdTextItm *m = currentTextModel();
    // Without a laid-out paper there is nothing to measure the box against.
    if (!m || !(paperRect.width() > 0.0) || !(paperRect.height() > 0.0))
        return;
    PaperPos &pos = m->posInPrintPaper;
    // The reverse of the layout: x 275 on a paper at 125 and 750 wide is stored as 0.2. Nothing is
    // clamped, so a box at x 50, left of the paper, is stored as -0.1.
    pos.x = (r.x() - paperRect.x()) / paperRect.width();
    pos.y = (r.y() - paperRect.y()) / paperRect.height();
    pos.width = r.width() / paperRect.width();
    pos.height = r.height() / paperRect.height();
    // The lines follow the stored width, as they will on paper.
    if (m->viewItem)
        m->viewItem->setLineLength(lineLengthOf(m));
}

double TBPhotoEditScene::lineLengthOf(const RdTextItm *m) const
{
    const RdTambleDoc *doc = mainWindow ? mainWindow->document() : nullptr;
    if (!m || !doc)
        return 0.0;
    // Reads the stored width, not the item's, so a new width must be in the model before this is
    // called.
    return TbPaperShape::captionLineLength(m->posInPrintPaper.width, doc->paperSize, paperRect);
}

void TBPhotoEditScene::storeTextGeometryAndAngle(const QRectF &r, double angle)
{
    RdTextItm *m = currentTextModel();
    // The same checks as in storeTextGeometry(), which returns silently: without them an angle
    // could be stored without its box.
    if (!m || !(paperRect.width() > 0.0) || !(paperRect.height() > 0.0))
        return;
    storeTextGeometry(r);
    m->rotate = angle;
}

void TBPhotoEditScene::deleteText()
{
    RdTextItm *m = currentTextModel();
    if (!m)
        return;
    wheelBurst->finish();
    TextViewItem *item = currentText;
    // removeItem() hands ownership back to the caller, hence the delete that follows.
    removeItem(item);
    delete item;
    currentText = nullptr;
    if (m->viewItem == item)
        m->viewItem = nullptr;
    // The record leaves the paper last, after the final use of m above.
    if (TamblePaper *paper = currentPaper())
        paper->removeTextItem(m);
    update();
    if (mainWindow)
        mainWindow->onSelectionChanged(nullptr, nullptr);
}

void TBPhotoEditScene::removeCaption(RdTextItm *m)
{
    TamblePaper *paper = currentPaper();
    // The list is searched before m is dereferenced, so a pointer no longer on the paper is
    // refused. The current caption is refused too, since deleting its item here would leave
    // currentText dangling; deleteText() handles that one.
    if (!m || !paper || !paper->textItems.contains(m) || (currentText && currentText->model == m))
        return;
    wheelBurst->finish();
    if (TextViewItem *item = m->viewItem) {
        removeItem(item);
        delete item;
        m->viewItem = nullptr;
    }
    paper->removeTextItem(m);
    update();
}

void TBPhotoEditScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    wheelBurst->finish();
    // The item under the pointer handles the press first and may change the selection; the current
    // pointers are dropped only if nothing is selected afterwards.
    QGraphicsScene::mousePressEvent(event);
    if (!selectedItems().isEmpty())
        return;
    if (currentFrame) {
        currentFrame->setSelected(false);
        currentFrame = nullptr;
        if (currentText) {
            currentText->setSelected(false);
            currentText = nullptr;
        }
    } else if (currentText) {
        currentText->setSelected(false);
        currentText = nullptr;
    } else {
        currentFrame = nullptr;
        currentText = nullptr;
    }
    report();
}
