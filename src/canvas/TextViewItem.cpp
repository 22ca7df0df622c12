#include "TextViewItem.h"

#include "RdTextItm.h"
#include "ResourceDirs.h"
#include "TbCaptionDocument.h"
#include "TbDiagnostics.h"
#include "TbPaperShape.h"
#include "TBPhotoPrintScene.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QGraphicsBlurEffect>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {
constexpr double DefaultWidth = 300.0;
constexpr double DefaultHeight = 64.0;
constexpr double HandleSize = 5.0;
constexpr double RotateDistance = 25.0;
constexpr double BoundsMargin = 5.0;
constexpr double CornerMark = 5.0;
// The shadow is part of the design: it keeps its share of the paper on the screen at every
// zoom and on the page. These are its offset and blur on a paper this high, the paper's
// height in the window as it first opens, where the shadow always looked like this.
constexpr double ShadowOffset = 3.5;
constexpr double ShadowBlur = 10.0;
constexpr double ShadowPaperHeight = 533.0;
// The shadow's look when the toolkit's drop-shadow effect draws it.
const QColor ShadowColor(63, 63, 63, 180);
// Biggest side of the picture a printed shadow is blurred in.
constexpr int MaxShadowSide = 8000;
// A shadow has no detail finer than its blur: on a page it is blurred in a picture coarse
// enough that the blur spans this many of its pixels, and enlarged smoothly (blurring costs
// the picture's area; the enlarged shadow is within 4 of 255 of the fine one).
constexpr double ShadowBlurPixels = 16.0;
// Biggest side, in view pixels, of a caption the drop-shadow effect draws: a paper filling
// a large screen, and a caption as large. The effect blurs the whole caption at every
// repaint, which takes half a second at this size.
constexpr double MaxShadowExtent = 2048;

const QString FontSizeKey = QStringLiteral("font-size:");

// Blurs a mask the way the drop-shadow effect blurs its source, by letting the toolkit's
// blur effect draw it.
QImage blurred(const QImage &mask, double radius)
{
    QGraphicsScene scene;
    scene.setSceneRect(QRectF(mask.rect()));
    auto *item = new QGraphicsPixmapItem(QPixmap::fromImage(mask));
    auto *blur = new QGraphicsBlurEffect;
    blur->setBlurRadius(radius);
    blur->setBlurHints(QGraphicsBlurEffect::PerformanceHint);
    item->setGraphicsEffect(blur);
    scene.addItem(item);
    QImage out(mask.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    scene.render(&p, QRectF(out.rect()), QRectF(mask.rect()));
    p.end();
    return out;
}
} // namespace

TextViewItem::TextViewItem(bool printMode, TbDesignHost *mainWindow, QGraphicsItem *parent)
    : QGraphicsItem(parent)
    , mainWindow(mainWindow)
    , printMode(printMode)
{
    setRect(QRectF(0, 0, DefaultWidth, DefaultHeight));
    setFlags(ItemIsSelectable | ItemIsMovable);
    setAcceptHoverEvents(true);
    // A missing image gives an empty cursor shape; the hot spot is the image's centre.
    const QPixmap cursorImage(BuiltinImageDir + QStringLiteral("/curs/rotate.png"));
    rotateCursor = cursorImage.isNull() ? QCursor(Qt::BlankCursor) : QCursor(cursorImage);
    textItem = new QGraphicsTextItem(this);
    textItem->setDocument(new TbCaptionDocument(textItem));
    // Laid out once and drawn at many scales: glyph advances that are not rounded to the
    // pixels of the layout size keep the spacing even at every scale.
    textItem->document()->setUseDesignMetrics(true);
    QObject::connect(textItem->document()->documentLayout(),
                     &QAbstractTextDocumentLayout::documentSizeChanged, textItem,
                     [this] { limitShadow(); });
    textItem->setAcceptHoverEvents(false);
    textItem->setPos(0, 0);
    textItem->setTextWidth(DefaultWidth);
}

TextViewItem::~TextViewItem()
{
    if (model && model->viewItem == this)
        model->viewItem = nullptr;
}

int TextViewItem::hAlignModeOf(quint32 alignType)
{
    switch (alignType >> 16) {
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return 0;
    }
}

int TextViewItem::vAlignModeOf(quint32 alignType)
{
    switch (alignType & 0xffffu) {
    case 1:
        return 0;
    case 2:
        return 1;
    default:
        return 2;
    }
}

void TextViewItem::setRect(const QRectF &r)
{
    prepareGeometryChange();
    contentRect = r;
    const double x = r.x();
    const double y = r.y();
    const double w = r.width();
    const double h = r.height();
    const QPointF points[8] = {{x, y},         {x + w / 2, y},     {x + w, y}, {x + w, y + h / 2},
                               {x + w, y + h}, {x + w / 2, y + h}, {x, y + h}, {x, y + h / 2}};
    const double half = HandleSize / 2;
    for (int i = 0; i < 8; ++i)
        handles[i] = QRectF(points[i].x() - half, points[i].y() - half, HandleSize, HandleSize);
    rotateHandle = QRectF(x + w + RotateDistance - half, y + h / 2 - half, HandleSize, HandleSize);
    if (textItem)
        fitText();
}

void TextViewItem::fitText()
{
    const double s = textScale > 0.0 && std::isfinite(textScale) ? textScale : 1.0;
    textItem->setScale(s);
    const bool fixed = lineLength > 0.0 && std::isfinite(lineLength);
    const double width = fixed ? lineLength : contentRect.width() / s;
    // Setting the width lays the whole text out again even when it is the same width.
    if (textItem->textWidth() != width)
        textItem->setTextWidth(width);
}

void TextViewItem::setSize(int w, int h)
{
    setRect(QRectF(0, 0, w, h));
    // The box now starts at the item's origin: put the text back at the box's left edge,
    // where handle drags on the left edge had kept it, and re-align it vertically.
    if (textItem) {
        textItem->setPos(0, textItem->pos().y());
        setVAlign(vAlignMode);
    }
    update();
}

void TextViewItem::setHtml(const QString &text)
{
    html = text;
    showHtml(text);
    setHAlign(hAlignMode);
    textItem->update();
}

void TextViewItem::setTextScale(double s)
{
    textScale = s;
    // The text keeps its own sizes and line breaks; only its drawing is scaled. Sizes
    // scaled in whole points broke the lines differently on screen and on paper.
    fitText();
    setHAlign(hAlignMode);
    // The text's height changed with the scale; keep it where its alignment puts it.
    setVAlign(vAlignMode);
    // The shadow keeps its share of the paper too.
    if (shadow && !printMode)
        setShadow(true);
    textItem->update();
}

void TextViewItem::setLineLength(double units)
{
    lineLength = units;
    fitText();
    setVAlign(vAlignMode);
    textItem->update();
}

void TextViewItem::showHtml(const QString &text)
{
    // The document was made in the constructor, and is only ever the caption's own.
    static_cast<TbCaptionDocument *>(textItem->document())->setCaptionHtml(text);
}

QString TextViewItem::scaleFontSizes(const QString &text, double s)
{
    qCDebug(tbDiagnostics) << "The input <<< " << text;
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(FontSizeKey, from, Qt::CaseSensitive);
        if (at < 0) {
            result += QStringView(text).mid(from);
            break;
        }
        const qsizetype runStart = at + FontSizeKey.size();
        result += QStringView(text).mid(from, runStart - from);
        qsizetype runEnd = runStart;
        while (runEnd < text.size()) {
            const QChar c = text.at(runEnd);
            if (!((c >= u'0' && c <= u'9') || c == u'.'))
                break;
            ++runEnd;
        }
        bool ok = false;
        double n = QStringView(text).mid(runStart, runEnd - runStart).toDouble(&ok);
        if (!ok || !std::isfinite(n))
            n = 0.0;
        const double scaled = std::trunc(n * s);
        const qint64 size = std::isfinite(scaled) ? qint64(std::clamp(scaled, -1e15, 1e15)) : 0;
        result += QString::number(size);
        from = runEnd;
    }
    qCDebug(tbDiagnostics) << "The output <<<" << result;
    return result;
}

double TextViewItem::shadowScale() const
{
    // The text scale is the paper's height over 800 units.
    const double s = textScale > 0.0 && std::isfinite(textScale) ? textScale : 1.0;
    return s * TbPaperShape::UnitPaperHeight / ShadowPaperHeight;
}

void TextViewItem::setShadow(bool on)
{
    shadow = on;
    if (printMode) {
        // Printed captions keep their text as text: the shadow is drawn by paint() instead
        // of an effect, which would turn the caption into a picture.
        update();
        return;
    }
    auto *effect = qobject_cast<QGraphicsDropShadowEffect *>(textItem->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsDropShadowEffect(textItem);
        effect->setOffset(ShadowOffset, ShadowOffset);
        effect->setBlurRadius(ShadowBlur);
        textItem->setGraphicsEffect(effect);
    }
    if (on) {
        effect->setBlurRadius(ShadowBlur * shadowScale());
        effect->setOffset(ShadowOffset * shadowScale(), ShadowOffset * shadowScale());
    } else {
        effect->setBlurRadius(0);
        effect->setOffset(0, 0);
    }
    limitShadow();
    textItem->update();
}

void TextViewItem::limitShadow()
{
    QGraphicsEffect *effect = textItem ? textItem->graphicsEffect() : nullptr;
    if (!effect)
        return;
    // The effect first draws the whole caption into a picture. A caption blown up by its
    // rich text (an enormous font, picture or table, from a project file) would take
    // gigabytes and seconds for every repaint; it goes without a shadow.
    const QRectF box = textItem->boundingRect();
    effect->setEnabled(box.width() <= MaxShadowExtent && box.height() <= MaxShadowExtent);
}

void TextViewItem::setHAlign(int mode)
{
    hAlignMode = mode;
    Qt::Alignment alignment;
    switch (mode) {
    case 0:
        alignment = Qt::AlignLeft;
        break;
    case 1:
        alignment = Qt::AlignHCenter;
        break;
    case 2:
        alignment = Qt::AlignRight;
        break;
    default:
        return;
    }
    QTextDocument *doc = textItem->document();
    QTextOption option = doc->defaultTextOption();
    // As with the width: a new option lays the whole text out again.
    if (option.alignment() != alignment) {
        option.setAlignment(alignment);
        doc->setDefaultTextOption(option);
    }
    textItem->update();
}

void TextViewItem::setVAlign(int mode)
{
    vAlignMode = mode;
    const double bh = textItem->boundingRect().height() * textItem->scale();
    if (bh >= contentRect.height())
        return;
    double y = 0.0;
    switch (mode) {
    case 0:
        y = contentRect.y();
        break;
    case 1:
        y = contentRect.y() + contentRect.height() / 2 - bh / 2;
        break;
    case 2:
        y = contentRect.y() + contentRect.height() - bh;
        break;
    default:
        y = 0.0;
        break;
    }
    textItem->setPos(textItem->pos().x(), y);
    textItem->update();
}

void TextViewItem::rotateTo(double a)
{
    qCDebug(tbDiagnostics) << "pos of rotate is: " << pos();
    qCDebug(tbDiagnostics) << "item_rect of rotate is: " << contentRect;
    setTransformOriginPoint(contentRect.center());
    setRotation(a);
    qCDebug(tbDiagnostics) << "after pos of rotate is: " << pos();
    qCDebug(tbDiagnostics) << "after item_rect of rotate is: " << contentRect;
}

void TextViewItem::moveText(double dx, double dy)
{
    qCDebug(tbDiagnostics) << "item_rect of translate is: " << contentRect;
    setTransformOriginPoint(contentRect.center());
    moveBy(dx, dy);
}

void TextViewItem::loadFromModel()
{
    if (!model)
        return;
    angle = model->rotate;
    shadow = model->enableShadow;
    // The scene asks again at every resize; importing and laying out the same text anew
    // each time made resizing the window slow with large captions.
    if (html != model->content) {
        html = model->content;
        showHtml(html);
    }
    textItem->update();
    rotateTo(angle);
    setShadow(model->enableShadow);
    setHAlign(hAlignModeOf(model->alignType));
    setVAlign(vAlignModeOf(model->alignType));
    update();
}

QRectF TextViewItem::boundingRect() const
{
    return QRectF(contentRect.x() - BoundsMargin, contentRect.y() - BoundsMargin,
                  contentRect.width() + 35, contentRect.height() + 10);
}

QPainterPath TextViewItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void TextViewItem::paintShadow(QPainter *painter)
{
    const QRectF textBox = textItem->boundingRect();
    if (textBox.isEmpty() || !painter->isActive())
        return;
    // The drop-shadow effect works in device space: its offset and blur are device units
    // and point down-right on the page however the caption is turned. Do the same, at
    // the sharpness the output allows.
    const QTransform toDevice = textItem->itemTransform(this) * painter->deviceTransform();
    // Offset and blur in device units: their share of the paper, which the page units of
    // the scene and the painter's scale to the device give.
    const double deviceScale = std::sqrt(std::abs(painter->deviceTransform().determinant()));
    const double offset = ShadowOffset * shadowScale() * deviceScale;
    const double blur = ShadowBlur * shadowScale() * deviceScale;
    const double pad = blur + offset + 2.0;
    QRect area = toDevice.mapRect(textBox).adjusted(-pad, -pad, pad, pad).toAlignedRect();
    // Only the part that can fall on the page is drawn: a caption far larger than the
    // page would otherwise be blurred at up to the largest picture side. A page painted in
    // bands gives each band a device of its own; the page is what bounds the shadow then.
    const auto *print = qobject_cast<const TBPhotoPrintScene *>(scene());
    const QRect page = print ? print->pageOnDevice().toAlignedRect() : QRect();
    QRect bounds = page;
    if (bounds.isEmpty()) {
        if (const QPaintDevice *device = painter->device())
            bounds = QRect(0, 0, device->width(), device->height());
    }
    if (!bounds.isEmpty()) {
        const int margin = int(std::ceil(pad));
        area &= bounds.adjusted(-margin, -margin, margin, margin);
    }
    if (area.isEmpty())
        return;
    double f = TBPhotoPrintScene::imagePixelsPerDeviceUnit(painter);
    f = std::min(f, double(MaxShadowSide) / std::max(area.width(), area.height()));
    // A raster page enlarges the coarse shadow smoothly as it draws it. A PDF or a printer
    // could enlarge it in steps: it gets the shadow enlarged here, at the fine resolution.
    const double fine = f;
    const QPaintEngine *engine = painter->paintEngine();
    const bool raster = engine && engine->type() == QPaintEngine::Raster;
    if (blur * f > ShadowBlurPixels)
        f *= ShadowBlurPixels / (blur * f);
    const QSize size(int(std::ceil(area.width() * f)), int(std::ceil(area.height() * f)));
    const QSize drawn =
        raster ? size
               : QSize(int(std::ceil(area.width() * fine)), int(std::ceil(area.height() * fine)));
    if (size.isEmpty() || drawn.isEmpty())
        return;
    const double drawnScale = raster ? f : fine;

    // Measured from the page's corner, the shadow of every band of one page is the same.
    const QPoint origin = page.topLeft();
    const QTransform toPage = toDevice * QTransform::fromTranslate(-origin.x(), -origin.y());
    const auto same = [](const QTransform &a, const QTransform &b) {
        const double m[] = {a.m11() - b.m11(), a.m12() - b.m12(), a.m21() - b.m21(),
                            a.m22() - b.m22(), a.dx() - b.dx(),   a.dy() - b.dy()};
        return std::all_of(std::begin(m), std::end(m), [](double d) { return std::abs(d) < 1e-6; });
    };
    if (pageShadow.shade.isNull() || pageShadow.area != area.translated(-origin) ||
        pageShadow.shade.size() != drawn || !same(pageShadow.toPage, toPage)) {
        pageShadow = PageShadow();
        QImage mask(size, QImage::Format_ARGB32_Premultiplied);
        if (mask.isNull())
            return;
        mask.fill(Qt::transparent);
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing);
        mp.setRenderHint(QPainter::TextAntialiasing);
        mp.setTransform(toDevice * QTransform::fromTranslate(-area.x(), -area.y()) *
                        QTransform::fromScale(f, f));
        textItem->document()->drawContents(&mp, textBox);
        mp.end();

        QImage shade = blurred(mask, blur * f);
        QPainter sp(&shade);
        sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        sp.fillRect(shade.rect(), ShadowColor);
        sp.end();
        if (shade.size() != drawn)
            shade = shade.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pageShadow = PageShadow{shade, area.translated(-origin), toPage};
    }

    painter->save();
    painter->setWorldTransform(QTransform());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(area.x() + offset, area.y() + offset, drawn.width() / drawnScale,
                              drawn.height() / drawnScale),
                       pageShadow.shade);
    painter->restore();
}

void TextViewItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (printMode && shadow)
        paintShadow(painter);

    if (isSelected()) {
        QPen outline(Qt::gray, 0, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin);
        painter->setPen(outline);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(contentRect);
        painter->setPen(QPen(Qt::black, 0, Qt::SolidLine));
        painter->setBrush(QBrush(Qt::green));
        for (const QRectF &handle : handles)
            painter->drawRect(handle);
        painter->setBrush(QBrush(Qt::red));
        painter->drawEllipse(rotateHandle);
        return;
    }
    if (printMode)
        return;

    painter->setPen(QPen(Qt::gray, 0, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    const QRectF &r = contentRect;
    const QLineF marks[8] = {
        {r.topLeft(), r.topLeft() + QPointF(CornerMark, 0)},
        {r.topLeft(), r.topLeft() + QPointF(0, CornerMark)},
        {r.topRight(), r.topRight() - QPointF(CornerMark, 0)},
        {r.topRight(), r.topRight() + QPointF(0, CornerMark)},
        {r.bottomRight(), r.bottomRight() - QPointF(CornerMark, 0)},
        {r.bottomRight(), r.bottomRight() - QPointF(0, CornerMark)},
        {r.bottomLeft(), r.bottomLeft() + QPointF(CornerMark, 0)},
        {r.bottomLeft(), r.bottomLeft() - QPointF(0, CornerMark)},
    };
    painter->drawLines(marks, 8);
}
