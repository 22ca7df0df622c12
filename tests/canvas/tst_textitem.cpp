/*
 * Exercises a caption item through a real view and scene, with a fake host that records what is
 * reported to it. Caption sets up the canvas and sends hover and mouse events straight to the
 * item; a hover decides which handle is hit, and the press and moves that follow act on that
 * choice. Most tests then compare the item on the canvas, the caption stored in the document and
 * the host's records, which have to agree. Positions on the canvas are pixels, whereas the
 * document keeps fractions of the paper, so many expected values depend on the size of the view.
 * The remaining tests cover static helpers, pictures inside the text and the marks painted around
 * the box.
 */
#include "FakeHost.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "TamblePaper.h"
#include "TBPhotoEditScene.h"
#include "TbPhotoEditView.h"
#include "TextViewItem.h"

#include <QBuffer>
#include <QDir>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QScopeGuard>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <QUrl>

namespace {
// An 800 x 600 view on an A4 paper with one new caption, current and selected.
struct Caption
{
    // The view gets its size before the caption is added, because the expected numbers follow from
    // that size. addText() makes the new caption the scene's current one and adds its stored
    // counterpart at the end of the paper's list, which is where item and model are taken from.
    Caption()
    {
        view.resize(800, 600);
        view.show();
        scene = qobject_cast<TBPhotoEditScene *>(view.scene());
        host.scene = scene;
        scene->addText();
        item = scene->currentText;
        model = host.doc.paper->textItems.last();
    }

    // Takes a position in item coordinates and leaves its result in the item's hit and cursor. The
    // event goes directly to the item, so it arrives even when the position is outside the item's
    // bounds.
    void hover(const QPointF &pos)
    {
        QGraphicsSceneHoverEvent event(QEvent::GraphicsSceneHoverMove);
        event.setPos(pos);
        event.setScenePos(item->mapToScene(pos));
        scene->sendEvent(item, &event);
    }

    // Only screen positions are filled in. The event does not say which handle is grabbed, so a
    // hover must come first.
    void mouse(QEvent::Type type, const QPoint &screen, const QPoint &lastScreen)
    {
        QGraphicsSceneMouseEvent event(type);
        // Qt distinguishes the button that caused the event, which is none for a move, from the
        // buttons still held down, which are none after a release.
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        event.setScreenPos(screen);
        event.setLastScreenPos(lastScreen);
        scene->sendEvent(item, &event);
    }

    // Grab at `pos` (item coordinates) and move the pointer by each step in turn.
    void drag(const QPointF &pos, const QList<QPoint> &steps)
    {
        // Without this hover the press would act on whatever was hit before.
        hover(pos);
        QPoint at(400, 300);
        mouse(QEvent::GraphicsSceneMousePress, at, at);
        // Steps are relative to the previous pointer position: {3, 0} twice ends 6 to the right of
        // the press.
        for (const QPoint &step : steps) {
            mouse(QEvent::GraphicsSceneMouseMove, at + step, at);
            at += step;
        }
        mouse(QEvent::GraphicsSceneMouseRelease, at, at);
    }

    // The host is declared before the view that receives its address, so it is built first and
    // destroyed last. The pointers below do not own anything.
    FakeHost host;
    TbPhotoEditView view{&host, nullptr};
    TBPhotoEditScene *scene = nullptr;
    TextViewItem *item = nullptr;
    RdTextItm *model = nullptr;
};

// Calls the item's own paint() only, so the child text item and its shadow are not in the picture.
// The image has a margin of one pixel around the bounds; with bounds starting at -5, the item's
// origin ends up at 6.
QImage paintItem(TextViewItem *item)
{
    const QRectF bounds = item->boundingRect();
    QImage out(bounds.size().toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.translate(-bounds.topLeft() + QPointF(1, 1));
    QStyleOptionGraphicsItem option;
    item->paint(&p, &option, nullptr);
    return out;
}

// pixelColor() undoes the premultiplication, so the predicates see plain colour values and have to
// test alpha themselves to skip transparent pixels.
int countPixels(const QImage &img, const std::function<bool(QColor)> &match)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += match(img.pixelColor(x, y)) ? 1 : 0;
    return n;
}
} // namespace

// Captions on the canvas: placement, the handles, turning, font scaling, alignment,
// shadow, deletion and what is drawn in edit and print mode.
class TestTextItem : public QObject
{
    Q_OBJECT

private slots:
    void newCaption()
    {
        // In this view the paper is 570 high and about 403 wide. Half the width is about 201.6 and
        // a twentieth of the height is 28.5; the box drops the fractions and becomes 201 x 28.
        Caption c;
        QVERIFY(c.item);
        QCOMPARE(c.item->pos(), QPointF(233, 300));
        // The box has the new caption's stored size at once (half the paper wide, a
        // twentieth high), as it will have after every layout and on paper.
        QCOMPARE(c.item->contentRect, QRectF(0, 0, 201, 28));
        QCOMPARE(c.item->zValue(), 3.0);
        QVERIFY(c.item->isSelected());
        QVERIFY(c.item->shadow);
        QCOMPARE(c.model->alignType, quint32(0x00010001));
        QCOMPARE(c.host.reports.last(), qMakePair((TBPhotoEditViewItem *)nullptr, c.item));
        QCOMPARE(c.item->flags() & (QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable),
                 QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
        // The bounds reach 5 beyond the box on the left, top and bottom, but 30 on the right (201
        // + 30 = 231), where the rotate handle needs room.
        QCOMPARE(c.item->boundingRect(), QRectF(-5, -5, 236, 38));
        // Laid out for a paper 800 high, drawn at the paper's scale.
        QVERIFY(std::abs(c.item->textItem->textWidth() - 0.5 * 800 * 8.27 / 11.69) < 1e-9);
        // The scale is 570 / 800. The line length of about 283 units becomes about 201.6 on
        // screen: it follows the exact stored width, not the truncated box.
        QCOMPARE(c.item->textItem->scale(), 0.7125);
        // Laying out again must change nothing, or the box would creep with each layout.
        c.scene->layoutPaper(false);
        QCOMPARE(c.item->contentRect, QRectF(0, 0, 201, 28));
    }

    void handles()
    {
        Caption c;
        c.item->setRect(QRectF(0, 0, 120, 80));
        // Indices run clockwise from the top-left corner; the hover codes 0 to 7 and the resize
        // tests use the same order.
        const QPointF expected[8] = {{0, 0},    {60, 0},  {120, 0}, {120, 40},
                                     {120, 80}, {60, 80}, {0, 80},  {0, 40}};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(c.item->handles[i], QRectF(expected[i] - QPointF(2.5, 2.5), QSizeF(5, 5)));
        // The rotate handle is centred 25 to the right of the middle of the right edge: 120 + 25 =
        // 145, less half its size gives 142.5.
        QCOMPARE(c.item->rotateHandle, QRectF(142.5, 37.5, 5, 5));
    }

    void hoverFindsHandle_data()
    {
        QTest::addColumn<QPointF>("pos");
        // The codes 0 to 7 are the resize handles, 8 is the rotate handle, 9 the inside of the box
        // and 10 anything else.
        QTest::addColumn<int>("hit");
        QTest::addColumn<int>("cursor");
        QTest::addRow("top-left") << QPointF(1, -2) << 0 << int(Qt::SizeFDiagCursor);
        // The handle is drawn from 57.5 to 62.5 across and down to 2.5, yet (64, 4) hits it: the
        // area that reacts is larger than the square that is drawn.
        QTest::addRow("top-middle") << QPointF(64, 4) << 1 << int(Qt::SizeVerCursor);
        QTest::addRow("top-right") << QPointF(120, 0) << 2 << int(Qt::SizeBDiagCursor);
        QTest::addRow("right") << QPointF(124.9, 40) << 3 << int(Qt::SizeHorCursor);
        QTest::addRow("bottom-right") << QPointF(118, 78) << 4 << int(Qt::SizeFDiagCursor);
        QTest::addRow("bottom-middle") << QPointF(60, 80) << 5 << int(Qt::SizeVerCursor);
        QTest::addRow("bottom-left") << QPointF(0, 80) << 6 << int(Qt::SizeBDiagCursor);
        QTest::addRow("left") << QPointF(-3, 42) << 7 << int(Qt::SizeHorCursor);
        // A cursor of -1 stands for the item's own rotateCursor, which has no fixed shape to list
        // here.
        QTest::addRow("rotate") << QPointF(145, 40) << 8 << -1;
        QTest::addRow("inside") << QPointF(30, 30) << 9 << int(Qt::OpenHandCursor);
        // This point is within the item's bounds but outside the box, so no handle and no move
        // applies.
        QTest::addRow("margin") << QPointF(130, 70) << 10 << int(Qt::ArrowCursor);
    }

    void hoverFindsHandle()
    {
        QFETCH(QPointF, pos);
        QFETCH(int, hit);
        QFETCH(int, cursor);
        Caption c;
        c.item->setRect(QRectF(0, 0, 120, 80));
        c.hover(pos);
        QCOMPARE(c.item->hit, hit);
        QCOMPARE(int(c.item->cursor().shape()),
                 cursor < 0 ? int(c.item->rotateCursor.shape()) : cursor);
    }

    void hoverIgnoredWhenNotSelected()
    {
        Caption c;
        // The new caption's box is 201 x 28, so this point is inside it and away from the handles.
        c.hover(QPointF(30, 14));
        QCOMPARE(c.item->hit, 9);
        c.item->setSelected(false);
        c.hover(QPointF(0, 0));
        // The second position is on the top-left handle, so a hit still at 9 shows that the hover
        // was ignored and the earlier result was kept.
        QCOMPARE(c.item->hit, 9);
    }

    void resizeWithHandles_data()
    {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<QPointF>("grab");
        QTest::addColumn<QList<QPoint>>("steps");
        QTest::addColumn<QRectF>("result");
        // How far the text has to follow the box: it shifts only when the left or top edge moves.
        QTest::addColumn<QPointF>("textMoved");
        const QRectF box(0, 0, 120, 80);
        // A move of 3 alone is too small to apply, but it is not lost: in the next row 3 + 3
        // widens the box by the full 6.
        QTest::addRow("right by 3")
            << box << QPointF(120, 40) << QList<QPoint>{{3, 0}} << box << QPointF();
        QTest::addRow("right by 3 and 3")
            << box << QPointF(120, 40) << QList<QPoint>{{3, 0}, {3, 0}} << QRectF(0, 0, 126, 80)
            << QPointF();
        // A step that would make the box too small is refused entirely, not cut to the limit. 60 -
        // 20 = 40 is refused, while 60 - 12 = 48 in the next row is applied.
        QTest::addRow("left of 60 by 20")
            << QRectF(0, 0, 60, 80) << QPointF(0, 40) << QList<QPoint>{{20, 0}}
            << QRectF(0, 0, 60, 80) << QPointF();
        QTest::addRow("left of 60 by 12")
            << QRectF(0, 0, 60, 80) << QPointF(0, 40) << QList<QPoint>{{12, 0}}
            << QRectF(12, 0, 48, 80) << QPointF(12, 0);
        // A corner needs movement on both axes; sliding along one edge leaves the box as it was,
        // however often it is repeated.
        QTest::addRow("top-left straight right")
            << box << QPointF(0, 0) << QList<QPoint>{{10, 0}, {10, 0}} << box << QPointF();
        QTest::addRow("top-left diagonal in") << box << QPointF(0, 0) << QList<QPoint>{{6, 7}}
                                              << QRectF(6, 7, 114, 73) << QPointF(6, 7);
        QTest::addRow("top-right right and up")
            << box << QPointF(120, 0) << QList<QPoint>{{10, -10}} << QRectF(0, -10, 130, 90)
            << QPointF(0, -10);
        // To the right would widen the box and down would lower its height. A corner accepts only
        // moves that grow or shrink both sides, so this one is ignored, unlike right and up in the
        // row before.
        QTest::addRow("top-right right and down")
            << box << QPointF(120, 0) << QList<QPoint>{{10, 10}} << box << QPointF();
        QTest::addRow("top up") << box << QPointF(60, 0) << QList<QPoint>{{0, -5}}
                                << QRectF(0, -5, 120, 85) << QPointF(0, -5);
        QTest::addRow("bottom-right out") << box << QPointF(120, 80) << QList<QPoint>{{6, 6}}
                                          << QRectF(0, 0, 126, 86) << QPointF();
        QTest::addRow("bottom-left out") << box << QPointF(0, 80) << QList<QPoint>{{-6, 6}}
                                         << QRectF(-6, 0, 126, 86) << QPointF(-6, 0);
        QTest::addRow("bottom too far up")
            << box << QPointF(60, 80) << QList<QPoint>{{0, -40}} << box << QPointF();
        // 80 - 32 = 48 is still allowed, the same limit as for the width; the row before would
        // leave 40.
        QTest::addRow("bottom to the limit") << box << QPointF(60, 80) << QList<QPoint>{{0, -32}}
                                             << QRectF(0, 0, 120, 48) << QPointF();
    }

    void resizeWithHandles()
    {
        QFETCH(QRectF, box);
        QFETCH(QPointF, grab);
        QFETCH(QList<QPoint>, steps);
        QFETCH(QRectF, result);
        QFETCH(QPointF, textMoved);
        Caption c;
        c.item->setRect(box);
        // Resizing changes contentRect within the item and leaves the item's own position alone,
        // so both starting points are kept for comparison.
        const QPointF text = c.item->textItem->pos();
        const QPointF pos = c.item->pos();
        // Setting up the caption may already have stored rectangles; only those of the drag are to
        // be counted.
        c.host.storedRects.clear();
        c.drag(grab, steps);
        QCOMPARE(c.item->contentRect, result);
        QCOMPARE(c.item->textItem->pos(), text + textMoved);
        QCOMPARE(c.item->pos(), pos);
        // The text's lines are as long as the box is wide.
        const QGraphicsTextItem *t = c.item->textItem;
        QVERIFY(std::abs(t->textWidth() * t->scale() - result.width()) < 1e-9);
        // Reported on press, after each applied step and on release.
        QVERIFY(c.host.storedRects.size() >= 2);
        // The host receives the rectangle in scene coordinates, which is the box shifted by the
        // item's position.
        QCOMPARE(c.host.storedRects.last(), result.translated(pos));
        const QRectF paper = c.scene->paperRect;
        // The document stores fractions of the paper, and an x measured from the paper's left
        // edge, so a moved left edge shows up in both x and width.
        QCOMPARE(c.model->posInPrintPaper.width, result.width() / paper.width());
        QCOMPARE(c.model->posInPrintPaper.x, (pos.x() + result.x() - paper.x()) / paper.width());
    }

    void moveInside()
    {
        Caption c;
        const QPointF pos = c.item->pos();
        // The first steps are small, but the total of (7, -5) must arrive in full. Moving changes
        // the item's position and leaves contentRect at the origin.
        c.drag(QPointF(30, 14), {{2, 1}, {2, 1}, {3, -7}});
        QCOMPARE(c.item->pos(), pos + QPointF(7, -5));
        QCOMPARE(c.item->contentRect, QRectF(0, 0, 201, 28));
        QCOMPARE(c.model->posInPrintPaper.y,
                 (pos.y() - 5 - c.scene->paperRect.y()) / c.scene->paperRect.height());
    }

    void pressOutsideTheBoxDoesNothing()
    {
        Caption c;
        const QPointF pos = c.item->pos();
        c.host.storedRects.clear();
        // The point is beyond the item's bounds, which end at 231 x 33, so the hover finds neither
        // handle nor box and the drag must neither move nor store anything.
        c.drag(QPointF(320, 60), {{20, 20}});
        QCOMPARE(c.item->pos(), pos);
        QVERIFY(c.host.storedRects.isEmpty());
    }

    void rotate()
    {
        Caption c;
        c.item->setRect(QRectF(0, 0, 120, 80));
        // The first move of 3 is held back and the second completes a step. Each applied step
        // turns by 2 degrees whatever its length, so these two moves give 2 degrees in total.
        c.drag(QPointF(145, 40), {{0, 3}, {0, 3}});
        QCOMPARE(c.item->angle, 2.0);
        QCOMPARE(c.item->rotation(), 2.0);
        // The turn is about the centre of the 120 x 80 box, so the caption stays in place while it
        // rotates.
        QCOMPARE(c.item->transformOriginPoint(), QPointF(60, 40));
        QCOMPARE(c.model->rotate, 2.0);
        QCOMPARE(c.host.storedAngles.last(), 2.0);
        // Moves of 5 and 6 are each long enough to count as a step, which adds 2 + 2 to the
        // earlier 2 degrees.
        c.drag(QPointF(145, 40), {{0, 5}, {0, 6}});
        QCOMPARE(c.model->rotate, 6.0);
        // Upwards on the right side turns it back.
        c.drag(QPointF(145, 40), {{0, -5}});
        QCOMPARE(c.model->rotate, 4.0);
    }

    void scaleFontSizes_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("output");
        // Results are cut to whole numbers, not rounded: 12 * 0.7125 = 8.55 becomes 8. The
        // fraction in the input is read too, as 8.25 * 0.7125 = 5.88 becomes 5 in the next row.
        QTest::addRow("12pt small") << "font-size:12pt;" << 0.7125 << "font-size:8pt;";
        QTest::addRow("8.25pt small") << "font-size:8.25pt" << 0.7125 << "font-size:5pt";
        QTest::addRow("12pt large") << "font-size:12pt;" << 1.4 << "font-size:16pt;";
        QTest::addRow("below one") << "font-size:1pt" << 0.5 << "font-size:0pt";
        QTest::addRow("several")
            << "<p style=\"font-size:20pt\">a</p><span style=\"font-size:30px\">b</span>" << 0.5
            << "<p style=\"font-size:10pt\">a</p><span style=\"font-size:15px\">b</span>";
        QTest::addRow("none") << "<p>plain</p>" << 2.0 << "<p>plain</p>";
        // The search is case-sensitive, so this spelling passes through unchanged.
        QTest::addRow("other case") << "Font-Size:12pt" << 2.0 << "Font-Size:12pt";
        // The number is expected right after the colon. With none there, the value counts as 0 and
        // is written in, and the rest of the text stays.
        QTest::addRow("empty run") << "font-size: 12pt" << 2.0 << "font-size:0 12pt";
        QTest::addRow("at the end") << "font-size:" << 2.0 << "font-size:0";
    }

    void scaleFontSizes()
    {
        QFETCH(QString, input);
        QFETCH(double, scale);
        QFETCH(QString, output);
        QCOMPARE(TextViewItem::scaleFontSizes(input, scale), output);
    }

    void textScaleScalesTheDrawing()
    {
        Caption c;
        const QString html = QStringLiteral("<p><span style=\" font-size:12pt;\">Hello</span></p>");
        c.scene->setTextHtml(html);
        QCOMPARE(c.model->content, html);
        QCOMPARE(c.item->html, html);
        QCOMPARE(c.item->textScale, 0.7125);
        // The text keeps its sizes; its drawing is scaled.
        QVERIFY(c.item->textItem->toHtml().contains(QStringLiteral("font-size:12pt")));
        QCOMPARE(c.item->textItem->scale(), 0.7125);
        // The text's bounds are in its own unscaled units; mapping them to the parent applies the
        // scale. They may differ from the box by less than 1 because the box width is truncated.
        const QRectF drawn = c.item->textItem->mapRectToParent(c.item->textItem->boundingRect());
        QVERIFY(std::abs(drawn.width() - c.item->contentRect.width()) < 1.0);
        // A larger view: the same text, the same line length, a larger scale.
        const double lineLength = c.item->textItem->textWidth();
        // At this size the paper is higher than the 800 units the text is laid out for, so the
        // scale rises above 1. Line breaks stay the same because the line length does not change.
        c.view.resize(1200, 900);
        // Lets events still waiting after the resize run before the new scale is read.
        QCoreApplication::processEvents();
        QVERIFY(c.item->textScale > 1.0);
        QCOMPARE(c.item->textItem->scale(), c.item->textScale);
        QCOMPARE(c.item->textItem->textWidth(), lineLength);
        QVERIFY(c.item->textItem->toHtml().contains(QStringLiteral("font-size:12pt")));
    }

    void alignment()
    {
        Caption c;
        c.scene->setTextHtml(QStringLiteral("<p>Hi</p>"));
        // The box is made much higher than one line, so that top, centre and bottom give different
        // positions.
        c.item->setSize(200, 120);
        // The horizontal code occupies the upper 16 bits and the vertical code the lower 16. Each
        // setter replaces its own half: 0x00010001 becomes 0x00020001.
        c.scene->setTextHAlign(0x20000);
        QCOMPARE(c.model->alignType, quint32(0x20001));
        QCOMPARE(c.item->hAlignMode, 1);
        QCOMPARE(c.item->textItem->document()->defaultTextOption().alignment(),
                 Qt::Alignment(Qt::AlignHCenter));
        QCOMPARE(c.item->textItem->pos().y(), 0.0);
        // The code 0 (no vertical button) puts the text at the bottom.
        c.scene->setTextVAlign(0);
        QCOMPARE(c.model->alignType, quint32(0x20000));
        QCOMPARE(c.item->vAlignMode, 2);
        // The text's height is in unscaled units and has to be scaled before it is compared with
        // the box.
        const double bh = c.item->textItem->boundingRect().height() * c.item->textScale;
        QVERIFY(bh < 120);
        QCOMPARE(c.item->textItem->pos().y(), 120 - bh);
        c.scene->setTextVAlign(2);
        // Centred means that the middle of the text is at the middle of the box: 120 / 2 less half
        // the text's height.
        QCOMPARE(c.item->textItem->pos().y(), 60 - bh / 2);
        c.scene->setTextHAlign(0x30000);
        QCOMPARE(c.model->alignType, quint32(0x30002));
        QCOMPARE(c.item->textItem->document()->defaultTextOption().alignment(),
                 Qt::Alignment(Qt::AlignRight));
        // A new text keeps its place in the box.
        c.scene->setTextHtml(QStringLiteral("<p>Hi</p><p>there</p>"));
        const double taller = c.item->textItem->boundingRect().height() * c.item->textScale;
        QVERIFY(taller > bh);
        QCOMPARE(c.item->textItem->pos().y(), 60 - taller / 2);
        QCOMPARE(c.item->textItem->document()->defaultTextOption().alignment(),
                 Qt::Alignment(Qt::AlignRight));
    }

    void alignmentModes_data()
    {
        // The codes 1, 2 and 3 become the modes 0, 1 and 2. Any other code in these rows falls
        // back to left (0) across and bottom (2) down, so a word of 0 gives 0 and 2.
        QTest::addColumn<quint32>("word");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("v");
        QTest::addRow("default") << quint32(0x00010001) << 0 << 0;
        QTest::addRow("centre centre") << quint32(0x00020002) << 1 << 1;
        QTest::addRow("right bottom") << quint32(0x00030003) << 2 << 2;
        QTest::addRow("none chosen") << quint32(0) << 0 << 2;
        QTest::addRow("out of range") << quint32(0x00070009) << 0 << 2;
    }

    void alignmentModes()
    {
        QFETCH(quint32, word);
        QFETCH(int, h);
        QFETCH(int, v);
        QCOMPARE(TextViewItem::hAlignModeOf(word), h);
        QCOMPARE(TextViewItem::vAlignModeOf(word), v);
    }

    // The shadow keeps its share of the paper at every zoom: 3.5 units off and blurred by 10
    // on a paper 533 units high (the window as it first opens), in proportion on others.
    void shadow_data()
    {
        QTest::addColumn<QSize>("view");
        QTest::addColumn<double>("paperHeight");
        QTest::addRow("the window as it opens") << QSize(800, 563) << 533.0;
        QTest::addRow("the tests' canvas") << QSize(800, 600) << 570.0;
        // This paper is exactly twice as high as the reference of 533, so the offset becomes 7 and
        // the blur 20.
        QTest::addRow("a large screen") << QSize(1400, 1096) << 1066.0;
    }
    void shadow()
    {
        QFETCH(QSize, view);
        QFETCH(double, paperHeight);
        Caption c;
        c.view.resize(view);
        QCOMPARE(c.scene->paperRect.height(), paperHeight);
        const double k = paperHeight / 533;
        // The effect is fetched once and its pointer reused below, because switching the shadow
        // off sets its offset and blur to zero and keeps the object.
        auto *effect =
            qobject_cast<QGraphicsDropShadowEffect *>(c.item->textItem->graphicsEffect());
        QVERIFY(effect);
        QCOMPARE(effect->offset(), QPointF(3.5, 3.5) * k);
        QCOMPARE(effect->blurRadius(), 10.0 * k);
        c.scene->setTextShadow(false);
        QVERIFY(!c.model->enableShadow);
        QVERIFY(!c.item->shadow);
        QCOMPARE(effect->offset(), QPointF(0, 0));
        QCOMPARE(effect->blurRadius(), 0.0);
        c.scene->setTextShadow(true);
        // Switching on again must use the same effect object, and the values must be those of the
        // current paper size.
        QCOMPARE(c.item->textItem->graphicsEffect(), effect);
        QCOMPARE(effect->offset(), QPointF(3.5, 3.5) * k);
        QCOMPARE(effect->blurRadius(), 10.0 * k);
    }

    void leftEdgeResizeSurvivesLayout()
    {
        Caption c;
        c.scene->setTextHtml(QStringLiteral("<p>Hi</p>"));
        c.scene->layoutPaper(false);
        c.item->setRect(QRectF(0, 0, 150, 80));
        // Dragging the left edge leaves the item where it is and moves the box and text 10 to the
        // right inside it.
        c.drag(QPointF(0, 40), {{10, 0}});
        QCOMPARE(c.item->textItem->pos().x(), 10.0);
        // The layout rebuilds the item from the stored fractions: the inner offset goes back to 0
        // and the item's position takes over the shift, cut to whole pixels.
        c.scene->layoutPaper(false);
        QCOMPARE(c.item->contentRect.x(), 0.0);
        QCOMPARE(c.item->textItem->pos().x(), 0.0);
        QCOMPARE(c.item->pos().x(),
                 std::trunc(c.scene->paperRect.x() +
                            c.scene->paperRect.width() * c.model->posInPrintPaper.x));
    }

    void deleteText()
    {
        Caption c;
        // A QPointer becomes null when its object is destroyed, so it proves that the child text
        // was deleted. c.item is a plain pointer and must not be used after the deletion.
        QPointer<QGraphicsTextItem> child = c.item->textItem;
        c.host.reports.clear();
        c.view.deleteText();
        QVERIFY(!c.scene->currentText);
        QVERIFY(child.isNull());
        QVERIFY(c.host.doc.paper->textItems.isEmpty());
        QCOMPARE(c.host.reports.last(),
                 qMakePair((TBPhotoEditViewItem *)nullptr, (TextViewItem *)nullptr));
        // Nothing current: nothing happens.
        c.host.reports.clear();
        c.view.deleteText();
        c.view.setTextHtml(QStringLiteral("x"));
        QVERIFY(c.host.reports.isEmpty());
    }

    void captionImagesNeverReadLocalFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("shown");
        QTest::newRow("absolute path") << "path" << false;
        QTest::newRow("file URL") << "file" << false;
        QTest::newRow("endless device") << "device" << false;
        // The toolkit tries the name of a picture it cannot decode as a file path.
        QTest::newRow("damaged data URL naming a file here") << "damaged" << false;
        QTest::newRow("picture carried in the text") << "data" << true;
    }
    void captionImagesNeverReadLocalFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(Qt::red);
        // A real red picture on disk: if the path or file URL were read, red pixels would appear
        // in the drawing below.
        const QString path = dir.filePath(QStringLiteral("red.png"));
        QVERIFY(red.save(path));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "PNG");
        // The default source carries the picture itself, so the last row shows that embedded
        // pictures still work and that the red count can detect one.
        QString src =
            QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
        if (kind == QLatin1String("path"))
            src = path;
        else if (kind == QLatin1String("file"))
            src = QUrl::fromLocalFile(path).toString();
        else if (kind == QLatin1String("device"))
            src = QStringLiteral("/dev/zero");
        const QString here = QDir::currentPath();
        // The current directory belongs to the whole process. The guard restores it even when a
        // QVERIFY below leaves the function early.
        const auto back = qScopeGuard([&] { QDir::setCurrent(here); });
        if (kind == QLatin1String("damaged")) {
            // The folder is named so that the same string is both a broken data URL and a valid
            // relative path to a red picture. Making this directory current is what lets such a
            // path resolve.
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data:x")));
            QVERIFY(red.save(dir.filePath(QStringLiteral("data:x/red.png"))));
            QVERIFY(QDir::setCurrent(dir.path()));
            src = QStringLiteral("data:x/red.png");
        }

        FakeHost host;
        TextViewItem item(false, &host);
        item.setHtml(QStringLiteral("<p><img src=\"") + src + QStringLiteral("\"></p>"));
        QImage out(200, 100, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::white);
        QPainter p(&out);
        // Drawing the document makes it ask for its pictures, so this is where a file would be
        // loaded.
        item.textItem->document()->drawContents(&p);
        p.end();
        // One clearly red pixel is enough, as the rest of the drawing is on white.
        const int reds = countPixels(out, [](QColor c) { return c.red() > 200 && c.green() < 50; });
        QCOMPARE(reds > 0, shown);
    }

    void marks()
    {
        FakeHost host;
        // The first argument selects print mode: false is the editable canvas, true the item as it
        // is printed.
        TextViewItem edit(false, &host);
        edit.setRect(QRectF(0, 0, 60, 40));
        // Red 160 with blue 164 is the slightly bluish Qt::gray, which sets the marks apart from
        // neutral greys.
        auto gray = [](QColor c) { return c.alpha() > 0 && c.red() == 160 && c.blue() == 164; };
        auto green = [](QColor c) { return c.alpha() > 0 && c.green() > 200 && c.red() < 50; };
        auto red = [](QColor c) { return c.alpha() > 0 && c.red() > 200 && c.green() < 50; };
        const QImage unselected = paintItem(&edit);
        // This asks for at least five grey pixels for each of the eight handles. Lower bounds are
        // used because the exact count depends on how the lines are drawn.
        QVERIFY(countPixels(unselected, gray) >= 8 * 5);
        QCOMPARE(countPixels(unselected, green), 0);

        edit.setSelected(true);
        const QImage selected = paintItem(&edit);
        QVERIFY(countPixels(selected, green) >= 8);
        QVERIFY(countPixels(selected, red) >= 1);

        TextViewItem print(true, &host);
        print.setRect(QRectF(0, 0, 60, 40));
        QVERIFY(!print.textItem->graphicsEffect());
        // Asking for a shadow in print mode must not create an effect on the text item either.
        print.setShadow(true);
        QVERIFY(!print.textItem->graphicsEffect());
        const QImage printed = paintItem(&print);
        // The item itself leaves the page untouched in print mode, without frame or handles; the
        // text is a child item and is not drawn by paintItem().
        QCOMPARE(countPixels(printed, [](QColor c) { return c.alpha() > 0; }), 0);
    }
};

// Views, cursors and text layout need a full application object, unlike a test that only handles
// images.
QTEST_MAIN(TestTextItem)
#include "tst_textitem.moc"
