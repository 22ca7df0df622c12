/*
 * Drives the canvas over a FakeHost and compares the document's records, the scene's items and the
 * reports the host received. Data runs both ways: layout makes items from the records, and edits
 * made through the view or the scene end up in the records, with caption geometry as fractions of
 * the paper. Tests of layout and selection mostly build a scene directly on (5, 15, 790, 570), the
 * rectangle an 800 x 600 view gives it, while tests that press the mouse need a shown view. The
 * current frame and text persist between calls, so the order of steps within a test matters.
 */
#include "FakeHost.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "TamblePaper.h"
#include "TBPhotoEditScene.h"
#include "TbPhotoEditView.h"
#include "TBPhotoEditViewItem.h"
#include "TextViewItem.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsRectItem>
#include <QtTest>

namespace {
// The default tolerance suits expectations written to three decimals. A failed check returns from
// this helper only: the test counts as failed, but its caller carries on with the next line.
void compareRect(const QRectF &actual, const QRectF &expected, double tolerance = 0.0005)
{
    QVERIFY2(std::abs(actual.x() - expected.x()) < tolerance &&
                 std::abs(actual.y() - expected.y()) < tolerance &&
                 std::abs(actual.width() - expected.width()) < tolerance &&
                 std::abs(actual.height() - expected.height()) < tolerance,
             qPrintable(QStringLiteral("got (%1, %2, %3, %4), expected (%5, %6, %7, %8)")
                            .arg(actual.x())
                            .arg(actual.y())
                            .arg(actual.width())
                            .arg(actual.height())
                            .arg(expected.x())
                            .arg(expected.y())
                            .arg(expected.width())
                            .arg(expected.height())));
}

// Gives null when the view has no scene or one of another class.
TBPhotoEditScene *sceneOf(TbPhotoEditView &view)
{
    return qobject_cast<TBPhotoEditScene *>(view.scene());
}

// An 800 x 600 view on screen over a fresh document, for the tests that press on it.
struct ShownView
{
    // Sizes and shows the view before reading its scene, so that presses at fixed pixels meet the
    // paper laid out for 800 x 600.
    ShownView()
    {
        v.resize(800, 600);
        v.show();
        scene = sceneOf(v);
    }

    // The order of these members matters. The view takes the host's address, so the host is built
    // first and destroyed last, and the tests unpack all three by position with a structured
    // binding, which a new or moved member would break.
    FakeHost host;
    TbPhotoEditView v{&host, nullptr};
    TBPhotoEditScene *scene = nullptr;
};
} // namespace

// The edit scene and its view: paper layout, items made from the document, selection
// bookkeeping and the view's forwarding.
class TestEditScene : public QObject
{
    Q_OBJECT

private slots:
    // The paper keeps its proportions and fills the tighter direction, and the other coordinate is
    // half of the space left over. For A4 at 800 x 600 the height fills 570, the width becomes
    // 403.242 and x is (790 - 403.242) / 2 = 193.379. At 400 x 700 the width fills 390 instead,
    // and y is (670 - 551.282) / 2 = 59.359. An unknown paper code takes the whole scene
    // rectangle.
    void paperFitsView_data()
    {
        QTest::addColumn<QSize>("view");
        QTest::addColumn<int>("paperSize");
        QTest::addColumn<QRectF>("paper");
        QTest::addRow("800x600 A4") << QSize(800, 600) << 0 << QRectF(193.379, 15, 403.242, 570);
        QTest::addRow("800x600 A3+") << QSize(800, 600) << 1 << QRectF(160.486, 15, 469.029, 570);
        QTest::addRow("400x700 A4") << QSize(400, 700) << 0 << QRectF(5, 59.359, 390, 551.282);
        QTest::addRow("400x700 A3+") << QSize(400, 700) << 1 << QRectF(5, 98.021, 390, 473.958);
        QTest::addRow("unknown paper") << QSize(400, 700) << 2 << QRectF(5, 15, 390, 670);
    }

    void paperFitsView()
    {
        QFETCH(QSize, view);
        QFETCH(int, paperSize);
        QFETCH(QRectF, paper);
        FakeHost host;
        // Set before the view exists, so that each layout it makes already uses this paper.
        host.doc.paperSize = paperSize;
        TbPhotoEditView v(&host, nullptr);
        v.resize(view);
        v.show();
        TBPhotoEditScene *scene = sceneOf(v);
        QVERIFY(scene);
        // The scene leaves 5 units free at the left and right and 15 at the top and bottom, so 800
        // x 600 becomes 790 x 570.
        QCOMPARE(scene->sceneRect(), QRectF(5, 15, view.width() - 10, view.height() - 30));
        compareRect(scene->paperRect, paper);
        QVERIFY(scene->paperBackground);
        // The background starts one unit further left and up than the paper, while its right and
        // bottom edges coincide with the paper's.
        compareRect(scene->paperBackground->rect(), paper.adjusted(-1, -1, 0, 0));
        // The view shows the scene unscaled: scene units are view pixels.
        QCOMPARE(v.mapFromScene(QPointF(100, 200)), QPoint(100, 200));
    }

    // The depth of 0 keeps the sheet beneath the frame at 1 and the captions at 2. A cosmetic pen
    // keeps its line width whatever the view's scale.
    void paperBackgroundLooks()
    {
        FakeHost host;
        TBPhotoEditScene scene(QRectF(5, 15, 790, 570), &host, nullptr);
        QGraphicsRectItem *bg = scene.paperBackground;
        QVERIFY(bg);
        QCOMPARE(bg->zValue(), 0.0);
        QCOMPARE(bg->brush().color(), QColor(Qt::white));
        QCOMPARE(bg->pen().color(), QColor(Qt::lightGray));
        QVERIFY(bg->pen().isCosmetic());
        auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(bg->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->offset(), QPointF(3.5, 3.5));
        QCOMPARE(shadow->blurRadius(), 10.0);
        QCOMPARE(scene.backgroundBrush().color(), QColor(Qt::white));
        QCOMPARE(scene.itemIndexMethod(), QGraphicsScene::NoIndex);
        QVERIFY(!scene.isPrintScene());
    }

    // Positions and sizes are cut to whole units, not rounded. On a paper at x 193.379 and 403.242
    // wide, 0.1 gives 233.703 and so 233, and a width of 0.5 gives 201.621 and so 201. The height,
    // 0.05 of 570, is 28.5 and becomes 28.
    void textPlacedFromFractions()
    {
        FakeHost host;
        auto *text = new RdTextItm(host.doc.paper);
        text->posInPrintPaper.x = 0.1;
        text->posInPrintPaper.y = 0.5;
        text->posInPrintPaper.width = 0.5;
        text->posInPrintPaper.height = 0.05;
        host.doc.paper->addTextItem(text);
        TBPhotoEditScene scene(QRectF(5, 15, 790, 570), &host, nullptr);
        TextViewItem *item = text->viewItem;
        QVERIFY(item);
        QCOMPARE(item->pos(), QPointF(233, 300));
        QCOMPARE(item->contentRect, QRectF(0, 0, 201, 28));
        QCOMPARE(item->textScale, 0.7125);
        QCOMPARE(item->zValue(), 2.0);
        // The record must keep its exact fraction: computed back from the cut position 233, it
        // would be about 0.0983.
        QCOMPARE(text->posInPrintPaper.x, 0.1);
    }

    // Each layout cuts captions to whole units, so writing the results back would let small errors
    // pile up with every resize. The test goes through several sizes and both kinds of relayout,
    // then expects the values it started with.
    void layoutNeverWritesDocument()
    {
        FakeHost host;
        RdPageItm *page = host.doc.paper->pageItems.first();
        // There is no picture to load here, and the offsets, scale and angle must survive that
        // too.
        page->imagePath = QStringLiteral("/nonexistent/photo.jpg");
        page->imgLeftOff = 0.25;
        page->imgTopOff = 0.75;
        page->scale = 1.5;
        page->rotate = 90;
        host.doc.paper->addTextItem(nullptr);
        RdTextItm *text = host.doc.paper->textItems.first();
        text->posInPrintPaper.margins.left = 0.01;
        const PaperPos before = text->posInPrintPaper;

        TbPhotoEditView v(&host, nullptr);
        v.show();
        // The 1 x 1 step asks for less room than the scene's margins take, and the larger size
        // after it must not inherit any damage.
        for (const QSize &size : {QSize(800, 600), QSize(400, 700), QSize(1, 1), QSize(1280, 900)})
            v.resize(size);
        v.relayout(true);
        v.relayout(false);

        QCOMPARE(page->imgLeftOff, 0.25);
        QCOMPARE(page->imgTopOff, 0.75);
        QCOMPARE(page->scale, 1.5);
        QCOMPARE(page->rotate, 90);
        QCOMPARE(text->posInPrintPaper.x, before.x);
        QCOMPARE(text->posInPrintPaper.y, before.y);
        QCOMPARE(text->posInPrintPaper.width, before.width);
        QCOMPARE(text->posInPrintPaper.height, before.height);
        QCOMPARE(text->posInPrintPaper.margins.left, before.margins.left);
    }

    // The links run both ways: a record's viewItem leads to its item, and the item's model leads
    // back to the same record.
    void itemsMadeFromDocument()
    {
        FakeHost host;
        host.doc.paper->addTextItem(nullptr);
        host.doc.paper->addTextItem(nullptr);
        TBPhotoEditScene scene(QRectF(5, 15, 790, 570), &host, nullptr);
        RdPageItm *page = host.doc.paper->pageItems.first();
        QVERIFY(page->viewItem);
        QCOMPARE(page->viewItem->model.data(), page);
        QCOMPARE(page->viewItem->zValue(), 1.0);
        QCOMPARE(page->viewItem->pos(), scene.paperRect.topLeft());
        QCOMPARE(page->viewItem->frameWidth, scene.paperRect.width());
        for (RdTextItm *text : host.doc.paper->textItems) {
            QVERIFY(text->viewItem);
            QCOMPARE(text->viewItem->model.data(), text);
            QVERIFY(!text->viewItem->printMode);
        }
        // One background, one frame, two captions, each caption with its text child.
        QCOMPARE(scene.items().size(), 6);
    }

    void degenerateDocuments()
    {
        FakeHost noDoc;
        // Set before the scene is built, because the constructor already lays out the paper.
        noDoc.docGone = true;
        TBPhotoEditScene empty(QRectF(5, 15, 790, 570), &noDoc, nullptr);
        QVERIFY(empty.items().isEmpty());
        QCOMPARE(empty.paperRect, QRectF());

        // A paper holding two framed photos gets no items, but its rectangle is known.
        FakeHost two;
        QList<RdPageItm *> pages = two.doc.paper->pageItems;
        pages.append(new RdPageItm(two.doc.paper));
        two.doc.paper->setPageItems(pages);
        two.doc.paper->addTextItem(nullptr);
        TBPhotoEditScene scene(QRectF(5, 15, 790, 570), &two, nullptr);
        QVERIFY(scene.items().isEmpty());
        QVERIFY(!scene.paperBackground);
        compareRect(scene.paperRect, QRectF(193.379, 15, 403.242, 570));

        // The canvas's earlier frame is gone and no record still points at it.
        FakeHost grown;
        TBPhotoEditScene before(QRectF(5, 15, 790, 570), &grown, nullptr);
        RdPageItm *first = grown.doc.paper->pageItems.first();
        QVERIFY(first->viewItem);
        QList<RdPageItm *> more = grown.doc.paper->pageItems;
        more.append(new RdPageItm(grown.doc.paper));
        grown.doc.paper->setPageItems(more);
        // The full rebuild meets two frames and makes no items, so the record's link must be
        // cleared. The rotation that follows then finds no frame to turn, and the angle stays 0.
        before.layoutPaper(true);
        QVERIFY(!first->viewItem);
        before.rotatePhoto(90);
        QCOMPARE(first->rotate, 0);

        // A zero-sized scene gives a zero-sized paper, and nothing breaks.
        FakeHost host;
        TBPhotoEditScene flat(QRectF(5, 15, 0, 0), &host, nullptr);
        // The product is zero as soon as either side is, so this does not demand that both are.
        QCOMPARE(flat.paperRect.width() * flat.paperRect.height(), 0.0);
        flat.addText();
        QVERIFY(flat.currentText);
    }

    // The press at x 20 lands left of the paper, which starts at 193.379, so it hits no item. It
    // must produce exactly one report, with both pointers null.
    void pressOnEmptyCanvasDeselects()
    {
        ShownView shown;
        auto &[host, v, scene] = shown;
        // Closes the loop, so that geometry the canvas sends to the host comes back to this scene.
        host.scene = scene;
        v.addText();
        TextViewItem *text = scene->currentText;
        QVERIFY(text);
        QVERIFY(text->isSelected());
        QCOMPARE(host.reports.last(), qMakePair((TBPhotoEditViewItem *)nullptr, text));

        host.reports.clear();
        QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, QPoint(20, 300));
        QVERIFY(!scene->currentText);
        QVERIFY(!text->isSelected());
        QCOMPARE(host.reports.size(), 1);
        QCOMPARE(host.reports.last(),
                 qMakePair((TBPhotoEditViewItem *)nullptr, (TextViewItem *)nullptr));
    }

    // One press is enough to go from one caption to another, and it is reported once, without a
    // separate report for the deselection.
    void pressSwitchesBetweenTexts()
    {
        ShownView shown;
        auto &[host, v, scene] = shown;
        host.scene = scene;
        v.addText();
        TextViewItem *first = scene->currentText;
        v.addText();
        TextViewItem *second = scene->currentText;
        QVERIFY(first && second && first != second);
        QVERIFY(!first->isSelected());
        // Move the second one out of the first one's way.
        second->setPos(second->pos() + QPointF(0, 100));

        host.reports.clear();
        // Going from item to scene to viewport coordinates hits the caption wherever layout put
        // it.
        const QPoint onFirst = v.mapFromScene(first->mapToScene(QPointF(20, 20)));
        QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, onFirst);
        QCOMPARE(scene->currentText, first);
        QVERIFY(first->isSelected());
        QVERIFY(!second->isSelected());
        QCOMPARE(host.reports.size(), 1);
        QCOMPARE(host.reports.last().second, first);

        // Pressing the current text again changes nothing and reports nothing.
        host.reports.clear();
        QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, onFirst);
        QCOMPARE(scene->currentText, first);
        QVERIFY(host.reports.isEmpty());
    }

    // The pixel (300, 100) lies on the paper, which spans x 193 to 596 and y 15 to 585. The press
    // lets go of the caption but does not make the frame current in its place.
    void pressOnFrameClearsSelection()
    {
        ShownView shown;
        auto &[host, v, scene] = shown;
        v.addText();
        QVERIFY(scene->currentText);
        host.reports.clear();
        QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, QPoint(300, 100));
        QVERIFY(!scene->currentText);
        QVERIFY(!scene->currentFrame);
        // The number of reports is left open here; only the last one has to say that nothing is
        // current.
        QVERIFY(!host.reports.isEmpty());
        QCOMPARE(host.reports.last(),
                 qMakePair((TBPhotoEditViewItem *)nullptr, (TextViewItem *)nullptr));
    }

    // A full rebuild replaces the items, so both current pointers must be null afterwards or they
    // would refer to items that are gone. The host hears nothing of it.
    void rebuildForgetsSelectionSilently()
    {
        FakeHost host;
        TBPhotoEditScene scene(QRectF(5, 15, 790, 570), &host, nullptr);
        scene.addText();
        QVERIFY(scene.currentText);
        host.reports.clear();
        scene.layoutPaper(true);
        QVERIFY(!scene.currentText);
        QVERIFY(!scene.currentFrame);
        QVERIFY(host.reports.isEmpty());
        // The caption was made again from the document.
        QVERIFY(host.doc.paper->textItems.first()->viewItem);
    }

    // Changing between a frame and a text takes two calls: the first only clears what is current,
    // and the second makes the new item current. Repeating a call for the item already current
    // reports nothing.
    void selectItemsBookkeeping()
    {
        FakeHost host;
        TBPhotoEditScene scene(QRectF(5, 15, 790, 570), &host, nullptr);
        TBPhotoEditViewItem *frame = host.doc.paper->pageItems.first()->viewItem;
        scene.addText();
        TextViewItem *text = scene.currentText;
        // With a text current, a press on the frame only lets go of the text.
        scene.selectItems(frame, nullptr);
        QVERIFY(!scene.currentText);
        QVERIFY(!scene.currentFrame);
        QVERIFY(!text->isSelected());
        // With nothing current the frame becomes current; it is not selectable, so
        // marking it selected has no effect on it.
        scene.selectItems(frame, nullptr);
        QCOMPARE(scene.currentFrame, frame);
        QVERIFY(!frame->isSelected());
        host.reports.clear();
        scene.selectItems(frame, nullptr);
        QVERIFY(host.reports.isEmpty());
        // From a current frame, a text passed with no frame does not become current yet.
        scene.selectItems(nullptr, text);
        QVERIFY(!scene.currentFrame);
        QVERIFY(!scene.currentText);
        QCOMPARE(host.reports.last(),
                 qMakePair((TBPhotoEditViewItem *)nullptr, (TextViewItem *)nullptr));
        scene.selectItems(nullptr, text);
        QCOMPARE(scene.currentText, text);
        QVERIFY(text->isSelected());
    }

    void forwardersReachScene()
    {
        ShownView shown;
        auto &[host, v, scene] = shown;
        v.addText();
        RdTextItm *m = host.doc.paper->textItems.first();
        v.setTextHtml(QStringLiteral("<p>hi</p>"));
        QCOMPARE(m->content, QStringLiteral("<p>hi</p>"));
        // Both alignments share one field. Setting the vertical value 2 must leave the horizontal
        // 0x30000 in place, which gives 0x30002.
        v.setTextHAlign(0x30000);
        v.setTextVAlign(2);
        QCOMPARE(m->alignType, quint32(0x30002));
        v.setTextShadow(false);
        QVERIFY(!m->enableShadow);
        // The rectangle is in scene units and is stored relative to the paper: its corner on the
        // paper's corner gives 0, half the width 0.5 and a quarter of the height 0.25.
        v.storeTextGeometryAndAngle(QRectF(scene->paperRect.x(), scene->paperRect.y(),
                                           scene->paperRect.width() / 2,
                                           scene->paperRect.height() / 4),
                                    30);
        QCOMPARE(m->posInPrintPaper.x, 0.0);
        QCOMPARE(m->posInPrintPaper.width, 0.5);
        QCOMPARE(m->posInPrintPaper.height, 0.25);
        QCOMPARE(m->rotate, 30.0);
        v.rotatePhoto(90);
        QCOMPARE(host.doc.paper->pageItems.first()->rotate, 90);
        // Leaves the document without captions, so that one added through the foreign scene below
        // would show.
        v.deleteText();
        QVERIFY(host.doc.paper->textItems.isEmpty());

        // A view showing some other scene forwards nothing.
        QGraphicsScene other;
        v.setScene(&other);
        v.addText();
        v.rotatePhoto(90);
        QVERIFY(host.doc.paper->textItems.isEmpty());
        QCOMPARE(host.doc.paper->pageItems.first()->rotate, 90);
    }
};

// Creates the application object that widgets need and runs each test slot, once per row where a
// matching _data slot supplies rows.
QTEST_MAIN(TestEditScene)
#include "tst_editscene.moc"
