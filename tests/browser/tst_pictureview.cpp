/*
 * Checks the thumbnail grid and its items without any picture files, using flat cards whose colour
 * and size are known. Tests fill a view through insertPicture and read positions, faces and
 * captions directly from its fields, or send mouse events to its scene and look at selection,
 * cursor and drag afterwards. Expected positions follow from a cell plus a gap of 10, with the
 * columns centred in the view's width. Drags go to an item subclass that records them instead of
 * entering a drag loop, except in the one test that starts a real drag.
 */
#include "PictureView.h"
#include "PictureViewItm.h"

#include <QApplication>
#include <QDrag>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QTimer>
#include <QtTest>

namespace {

// One flat colour makes each pixel of the thumbnail known in advance, so tests can find its exact
// edges in a composed face.
QPixmap card(int w, int h, const QColor &colour = Qt::darkBlue)
{
    QPixmap p(w, h);
    p.fill(colour);
    return p;
}

// Adds to what the view already holds, and the numbering starts at 0 on each call. The index of a
// picture matches the number in its name only in a view that was empty before.
void fill(PictureView &view, int count)
{
    for (int i = 0; i < count; ++i)
        view.insertPicture(card(120, 90), QStringLiteral("p%1.jpg").arg(i),
                           QStringLiteral("/photos/p%1.jpg").arg(i));
}

// Receives the view's double-click callback. The object's own address is handed over as the
// context, which lets the static function find its way back to the object.
struct Callback
{
    int calls = 0;
    void *context = nullptr;
    QString path;

    // The context has to be the address of a living Callback, as it is cast and written through
    // unchecked. Storing it lets the test confirm that the view passed it on unchanged.
    static bool record(void *context, QString *path)
    {
        auto *self = static_cast<Callback *>(context);
        ++self->calls;
        self->context = context;
        self->path = *path;
        return false;
    }
};

// Sends a left-button event to the scene as the view would. The button went down over
// scenePos; the pointer is now moved by offset on the screen.
void sendMouse(PictureView &view, QEvent::Type type, const QPointF &scenePos,
               const QPointF &offset = QPointF(), Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *viewport = view.viewport();
    // The press position on the screen is worked out from the scene, because the distance a drag
    // has covered is measured between the press and the current pointer position.
    const QPoint down = viewport->mapToGlobal(view.mapFromScene(scenePos));
    QGraphicsSceneMouseEvent event(type);
    event.setWidget(viewport);
    event.setButton(Qt::LeftButton);
    // Qt reports the buttons still held after the event: none for the release of the single
    // button, the left one for a press or a move.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    // The same offset is added in scene and screen coordinates, which fits as long as the view is
    // not scaled.
    event.setScenePos(scenePos + offset);
    event.setButtonDownScenePos(Qt::LeftButton, scenePos);
    event.setButtonDownScreenPos(Qt::LeftButton, down);
    event.setScreenPos(down + offset.toPoint());
    event.setModifiers(modifiers);
    // sendEvent delivers at once and returns after the item has handled the event, so the caller
    // can check the outcome on the next line.
    QCoreApplication::sendEvent(view.scene, &event);
}

// Uses the centre of the item at its present position, so it has to be called after the layout the
// test wants. Press and release fall on the same point and cannot start a drag.
void click(PictureView &view, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF at = view.items.at(k)->sceneBoundingRect().center();
    sendMouse(view, QEvent::GraphicsSceneMousePress, at, {}, modifiers);
    sendMouse(view, QEvent::GraphicsSceneMouseRelease, at, {}, modifiers);
}

// An item whose drag loop is replaced by a record of the drag it was given.
class RecordingItem : public PictureViewItm
{
public:
    using PictureViewItm::PictureViewItm;

    int drags = 0;
    QSize pixmapSize;
    QPoint hotSpot;
    QString text;
    // Hides the thumbnail of the same name in the base class. Through a RecordingItem pointer this
    // name means the bytes from the drag's MIME data.
    QByteArray source;

protected:
    // Stands in for the blocking drag loop, so the event that starts the drag returns at once and
    // the test can go on.
    Qt::DropAction execDrag(QDrag *drag) override
    {
        ++drags;
        pixmapSize = drag->pixmap().size();
        hotSpot = drag->hotSpot();
        text = drag->mimeData()->text();
        source = drag->mimeData()->data(QStringLiteral("srcloc"));
        // No drag loop takes over the object here, so it is deleted by hand. Its MIME data goes
        // with it, which is why the values are copied out first.
        delete drag;
        return Qt::IgnoreAction;
    }
};

} // namespace

// The thumbnail grid and its items: cell arithmetic, scene size, faces, selection,
// cursors, double-click and drag.
class TestPictureView : public QObject
{
    Q_OBJECT

private slots:
    void cellPositions_data();
    void cellPositions();
    void sceneHeight_data();
    void sceneHeight();
    void emptyView();
    void resizeMovesEveryItem();
    void face_data();
    void face();
    void preparedFace_data();
    void preparedFace();
    void shadowUnderThumbnail();
    void selectionLook();
    void clickSelectsAndControlClickDoesNot();
    void cursorFollowsPress();
    void doubleClickCallsBack();
    void doubleClickWithoutCallback();
    void dragStartsAtDistance_data();
    void dragStartsAtDistance();
    void dragPayload_data();
    void dragPayload();
    void realDragOffersMoveOnly();
    void castByName();
    void longNamesElided_data();
    void longNamesElided();
};

void TestPictureView::cellPositions_data()
{
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<int>("viewWidth");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("pos");

    const QSize photo(120, 147);
    // A column takes 120 + 10 = 130 and a row 147 + 10 = 157. In a width of 600 four columns fit
    // and leave 80, so x starts at 40 + 5 = 45 and the fifth picture opens the row at 5 + 157 =
    // 162.
    const QList<QPoint> row600{{45, 5}, {175, 5}, {305, 5}, {435, 5}, {45, 162}, {175, 162}};
    for (int i = 0; i < row600.size(); ++i)
        QTest::addRow("W=600 #%d", i) << photo << 600 << i << row600.at(i);
    QTest::newRow("W=600 #8") << photo << 600 << 8 << QPoint(45, 319);

    // Five columns of 130 fill 650 exactly. Nothing is left to centre, so x starts at the plain
    // margin of 5.
    const QList<QPoint> row650{{5, 5}, {135, 5}, {265, 5}, {395, 5}, {525, 5}, {5, 162}};
    for (int i = 0; i < row650.size(); ++i)
        QTest::addRow("W=650 #%d", i) << photo << 650 << i << row650.at(i);

    const QSize tmpl(220, 235);
    // With a pitch of 230 x 245 two columns fit into 600 and leave 140, so x starts at 70 + 5 = 75
    // and rows follow at 5, 250 and 495.
    const QList<QPoint> tmpl600{{75, 5}, {305, 5}, {75, 250}, {305, 250}, {75, 495}};
    for (int i = 0; i < tmpl600.size(); ++i)
        QTest::addRow("template W=600 #%d", i) << tmpl << 600 << i << tmpl600.at(i);

    // Narrower than one cell: one column, centred, cut on both sides.
    QTest::newRow("W=100 #0") << photo << 100 << 0 << QPoint(-10, 5);
    // One column is kept even when it does not fit: (100 - 130) / 2 + 5 gives -10.
    QTest::newRow("W=100 #1") << photo << 100 << 1 << QPoint(-10, 162);
}

void TestPictureView::cellPositions()
{
    QFETCH(QSize, cell);
    QFETCH(int, viewWidth);
    QFETCH(int, index);
    QFETCH(QPoint, pos);

    PictureView view;
    view.setItemSize(cell.width(), cell.height());
    view.resize(viewWidth, 500);
    int x;
    int y;
    // The position is asked for while the view is still empty: it follows from index, cell size
    // and view width alone. The pictures added below have to land on the same place.
    view.cellPos(index, x, y);
    QCOMPARE(QPoint(x, y), pos);

    fill(view, index + 1);
    QCOMPARE(view.items.at(index)->pos(), QPointF(pos));
    // The caption sits under the face, 15 units above the cell's bottom gap.
    QCOMPARE(view.captions.at(index)->pos().y(), double(pos.y() + cell.height() - 25));
    const double captionWidth = view.captions.at(index)->boundingRect().width();
    // The caption sits 5 units left of the middle of the cell's width. A caption 50 wide in a cell
    // of 120 starts (120 - 50) / 2 - 5 = 30 to the right of the item.
    QCOMPARE(view.captions.at(index)->pos().x(), (cell.width() - captionWidth) * 0.5 - 5 + pos.x());
}

void TestPictureView::sceneHeight_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("viewHeight");
    QTest::addColumn<int>("sceneHeight");
    QTest::addColumn<bool>("scrollBar");

    // The scene is as high as its rows or as the view less 10, whichever is more. Nine pictures in
    // four columns make three rows, 3 x 157 = 471, and 500 - 10 = 490 is larger.
    QTest::newRow("9 in a 500-high view") << 9 << 500 << 490 << false;
    QTest::newRow("9 in a 400-high view") << 9 << 400 << 471 << true;
    // Two rows need 314, which is more than 300 - 10 = 290, so the rows decide and the view has to
    // scroll.
    QTest::newRow("8 in a 300-high view") << 8 << 300 << 314 << true;
    QTest::newRow("4 in a 300-high view") << 4 << 300 << 290 << false;
    // The boundary case: three rows of 157 are exactly as high as the view, and no scroll bar may
    // appear.
    QTest::newRow("12 in a 471-high view") << 12 << 471 << 471 << false;
}

void TestPictureView::sceneHeight()
{
    QFETCH(int, count);
    QFETCH(int, viewHeight);
    QFETCH(int, sceneHeight);
    QFETCH(bool, scrollBar);

    PictureView view;
    view.resize(600, viewHeight);
    view.show();
    // Scroll bar visibility means something only in a window that is on screen, so the test waits
    // for it to be exposed before adding pictures.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    fill(view, count);
    int w;
    int h;
    view.contentSize(w, h);
    QCOMPARE(QSize(w, h), QSize(600, sceneHeight));
    QCOMPARE(view.scene->sceneRect(), QRectF(0, 0, 600, sceneHeight));
    QTRY_COMPARE(view.verticalScrollBar()->isVisible(), scrollBar);
    QVERIFY(!view.horizontalScrollBar()->isVisible());
}

void TestPictureView::emptyView()
{
    PictureView view;
    view.resize(600, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The first layout gives the view's height less 10. clearItems sets the scene to the full 600
    // x 500 instead, so the two heights below differ on purpose.
    QCOMPARE(view.scene->sceneRect(), QRectF(0, 0, 600, 490));

    view.clearItems();
    QCOMPARE(view.scene->sceneRect(), QRectF(0, 0, 600, 500));
    QVERIFY(!view.verticalScrollBar()->isVisible());

    fill(view, 30);
    // Each picture puts two objects into the scene, its item and its caption: 30 pictures make 60.
    QCOMPARE(view.scene->items().size(), 60);
    view.clearItems();
    QVERIFY(view.items.isEmpty());
    QVERIFY(view.captions.isEmpty());
    QVERIFY(view.scene->items().isEmpty());
    QCOMPARE(view.scene->sceneRect(), QRectF(0, 0, 600, 500));
    QTRY_VERIFY(!view.verticalScrollBar()->isVisible());

    // A resize goes through the normal layout again, even with no pictures, and the scene is back
    // at the height less 10.
    view.resize(500, 400);
    QCOMPARE(view.scene->sceneRect(), QRectF(0, 0, 500, 390));
}

void TestPictureView::resizeMovesEveryItem()
{
    PictureView view;
    view.resize(600, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    fill(view, 6);
    // The pointers are kept to show that a resize moves the existing items and does not create new
    // ones.
    const QList<PictureViewItm *> before = view.items;
    QCOMPARE(view.items.at(4)->pos(), QPointF(45, 162));

    view.resize(650, 500);
    QCOMPARE(view.items, before);
    QCOMPARE(view.items.at(0)->pos(), QPointF(5, 5));
    // At 650 a fifth column fits, so picture 4 moves up from the second row to the end of the
    // first and picture 5 now opens the second.
    QCOMPARE(view.items.at(4)->pos(), QPointF(525, 5));
    QCOMPARE(view.items.at(5)->pos(), QPointF(5, 162));
    QCOMPARE(view.captions.at(5)->pos().y(), 162.0 + 122);
    QCOMPARE(view.scene->sceneRect(), QRectF(0, 0, 650, 490));

    view.resize(300, 200);
    // In a width of 300 two columns leave 40, so x starts at 25. Picture 5 is in the third row,
    // second column: x = 25 + 130 = 155 and y = 5 + 2 x 157 = 319.
    QCOMPARE(view.items.at(5)->pos(), QPointF(155, 319));
    QCOMPARE(view.scene->sceneRect(), QRectF(0, 0, 300, 471));
}

void TestPictureView::face_data()
{
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<QSize>("thumbnail");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QPoint>("offset");

    // The photo view's box is 110 x 112; the face is 120 x 122.
    QTest::newRow("landscape") << QSize(120, 147) << QSize(120, 90) << QSize(109, 82)
                               << QPoint(5, 20);
    // Here the height of 112 is the limit and gives a width of 112 x 90 / 120 = 84, so the picture
    // starts at (120 - 84) / 2 = 18.
    QTest::newRow("portrait") << QSize(120, 147) << QSize(90, 120) << QSize(84, 112)
                              << QPoint(18, 5);
    QTest::newRow("square") << QSize(120, 147) << QSize(120, 120) << QSize(110, 110)
                            << QPoint(5, 6);
    QTest::newRow("small one is enlarged")
        << QSize(120, 147) << QSize(40, 30) << QSize(109, 82) << QPoint(5, 20);
    // The template view: box 210 x 200, face 220 x 210.
    QTest::newRow("template landscape")
        << QSize(220, 235) << QSize(220, 165) << QSize(209, 157) << QPoint(5, 26);
    // The height of 200 limits the width to 200 x 166 / 235 = 141, and (220 - 141) / 2 = 39 is the
    // left edge.
    QTest::newRow("template portrait")
        << QSize(220, 235) << QSize(166, 235) << QSize(141, 200) << QPoint(39, 5);
    // A default QSize is invalid, which the test turns into a null pixmap. Its size reads as 0 x
    // 0, and the offset is not used.
    QTest::newRow("null thumbnail") << QSize(120, 147) << QSize() << QSize(0, 0) << QPoint();
}

void TestPictureView::face()
{
    QFETCH(QSize, cell);
    QFETCH(QSize, thumbnail);
    QFETCH(QSize, shown);
    QFETCH(QPoint, offset);

    PictureView view;
    view.setItemSize(cell.width(), cell.height());
    view.resize(600, 500);
    const QPixmap thumb =
        thumbnail.isValid() ? card(thumbnail.width(), thumbnail.height()) : QPixmap();
    view.insertPicture(thumb, QStringLiteral("a.jpg"), QStringLiteral("/p/a.jpg"));
    PictureViewItm *item = view.items.first();
    QCOMPARE(item->source.size(), shown);
    // The face leaves out the lowest 25 units of the cell, where the caption goes: 147 - 25 = 122.
    QCOMPARE(item->pixmap().size(), QSize(cell.width(), cell.height() - 25));
    QCOMPARE(item->path, QStringLiteral("/p/a.jpg"));
    QVERIFY(item->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(item->graphicsEffect());

    const QImage face = item->pixmap().toImage();
    const QRgb white = qRgb(255, 255, 255);
    QCOMPARE(face.pixel(0, 0), white);
    QCOMPARE(face.pixel(face.width() - 1, face.height() - 1), white);
    if (!shown.isEmpty()) {
        const QRgb blue = QColor(Qt::darkBlue).rgb();
        // Four samples pin the thumbnail down to the pixel: its first and last pixels are blue,
        // and the ones diagonally outside those corners are white.
        QCOMPARE(face.pixel(offset), blue);
        QCOMPARE(face.pixel(offset + QPoint(shown.width() - 1, shown.height() - 1)), blue);
        QCOMPARE(face.pixel(offset - QPoint(1, 1)), white);
        QCOMPARE(face.pixel(offset + QPoint(shown.width(), shown.height())), white);
    } else {
        // No picture: the card says it cannot read the file instead of staying blank.
        QVERIFY(face.pixel(face.width() / 2, face.height() / 2) != white);
    }
}

void TestPictureView::preparedFace_data()
{
    QTest::addColumn<QSize>("thumbnail");
    QTest::addColumn<QSize>("face");
    QTest::addColumn<bool>("taken");
    QTest::newRow("landscape") << QSize(109, 82) << QSize(120, 122) << true;
    QTest::newRow("portrait") << QSize(84, 112) << QSize(120, 122) << true;
    // A face of 220 x 210 does not fit a cell whose face is 120 x 122. The item has to ignore it
    // and compose its own.
    QTest::newRow("face of another size") << QSize(109, 82) << QSize(220, 210) << false;
}

void TestPictureView::preparedFace()
{
    QFETCH(QSize, thumbnail);
    QFETCH(QSize, face);
    QFETCH(bool, taken);

    // A face composed off the GUI thread is the face the item would compose itself.
    const QImage thumb = card(thumbnail.width(), thumbnail.height()).toImage();
    // The thumbnail already has the size it is shown at, so the item does not scale it again, and
    // its own face can match this one pixel for pixel.
    const QImage composed =
        PictureViewItm::composeFace(thumb, face.width(), face.height(), 10, 10, false);
    PictureView view;
    view.resize(600, 500);
    view.insertPicture(QPixmap::fromImage(thumb), QStringLiteral("a.jpg"), QStringLiteral("/a.jpg"),
                       QPixmap::fromImage(composed));
    PictureViewItm *item = view.items.first();
    QCOMPARE(item->pixmap().size(), QSize(120, 122));
    const QImage own = PictureViewItm::composeFace(item->source.toImage(), 120, 122, 10, 10, false);
    // Holds for every row, whether the prepared face was taken or refused. The conversion is
    // needed because images compare equal only in the same format.
    QCOMPARE(item->pixmap().toImage().convertToFormat(QImage::Format_RGB32), own);
    if (taken)
        QCOMPARE(own, composed);

    // A prepared face shows the unselected look. Changing the state and updating has to compose a
    // new face with a grey ground, so the prepared one must not be kept for good.
    item->selected = true;
    item->updateFace();
    QCOMPARE(item->pixmap().toImage().pixel(0, 0), QColor(Qt::lightGray).rgb());
}

void TestPictureView::shadowUnderThumbnail()
{
    PictureView view;
    view.resize(600, 500);
    fill(view, 1);
    PictureViewItm *item = view.items.first();
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(item->graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->offset(), QPointF(3.5, 3.5));
    QCOMPARE(shadow->blurRadius(), 10.0);

    // The scene drawn twice (the second time from the kept shadow): darker just below and
    // right of the card, untouched above and left of it.
    for (int pass = 0; pass < 2; ++pass) {
        QImage out(600, 500, QImage::Format_RGB32);
        out.fill(Qt::white);
        QPainter painter(&out);
        view.scene->render(&painter, QRectF(0, 0, 600, 500), QRectF(0, 0, 600, 500));
        painter.end();
        // This rectangle covers the face alone. The shadow lies outside it, so samples a few
        // pixels beyond each edge see the shadow or the white background.
        const QRect card = item->sceneBoundingRect().toRect();
        const QRgb below = out.pixel(card.center().x(), card.bottom() + 3);
        const QRgb right = out.pixel(card.right() + 3, card.center().y());
        QVERIFY2(qGray(below) < 235, qPrintable(QString::number(qGray(below))));
        QVERIFY2(qGray(right) < 235, qPrintable(QString::number(qGray(right))));
        QCOMPARE(out.pixel(card.center().x(), card.top() - 4), qRgb(255, 255, 255));
        QCOMPARE(out.pixel(card.left() - 4, card.center().y()), qRgb(255, 255, 255));
        // The effect may darken the surroundings but not the picture itself, so the centre keeps
        // its exact colour.
        QCOMPARE(out.pixel(card.center()), QColor(Qt::darkBlue).rgb());
    }
}

void TestPictureView::selectionLook()
{
    PictureView view;
    view.resize(600, 500);
    fill(view, 2);
    PictureViewItm *first = view.items.at(0);
    PictureViewItm *second = view.items.at(1);

    // Paints the item directly, without scene or view, so the state in the option alone says
    // whether it is selected. The black canvas would show through wherever the item paints
    // nothing.
    const auto paint = [](PictureViewItm *item, bool selectedState) {
        QImage canvas(item->pixmap().size(), QImage::Format_ARGB32);
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        QStyleOptionGraphicsItem option;
        option.state = selectedState ? QStyle::State_Selected : QStyle::State_None;
        option.exposedRect = item->boundingRect();
        item->paint(&painter, &option, nullptr);
        return canvas;
    };

    first->setSelected(true);
    // Selecting the item does not touch its pixmap yet. The grey face is composed during the next
    // paint, when the state in the option differs from the one the item has stored.
    QCOMPARE(first->pixmap().toImage().pixel(1, 1), qRgb(255, 255, 255)); // not painted yet
    QImage painted = paint(first, true);
    QVERIFY(first->selected);
    const QRgb grey = QColor(Qt::lightGray).rgb();
    // The face edge is plain grey: no dashed selection outline.
    for (int x = 0; x < painted.width(); ++x) {
        QCOMPARE(painted.pixel(x, 0), grey);
        QCOMPARE(painted.pixel(x, painted.height() - 1), grey);
    }
    for (int y = 0; y < painted.height(); ++y)
        QCOMPARE(painted.pixel(0, y), grey);

    second->setSelected(true);
    first->setSelected(false);
    // The way back works the same: a paint without the selected state brings the white face back.
    painted = paint(first, false);
    QVERIFY(!first->selected);
    QCOMPARE(painted.pixel(0, 0), qRgb(255, 255, 255));
}

void TestPictureView::clickSelectsAndControlClickDoesNot()
{
    PictureView view;
    view.resize(600, 500);
    fill(view, 3);
    using Items = QList<QGraphicsItem *>;

    click(view, 0);
    QCOMPARE(view.scene->selectedItems(), Items{view.items.at(0)});
    click(view, 2);
    QCOMPARE(view.scene->selectedItems(), Items{view.items.at(2)});
    // A click on the selected item keeps it selected.
    click(view, 2);
    QCOMPARE(view.scene->selectedItems(), Items{view.items.at(2)});

    // A Control-click neither adds an unselected picture nor removes the selected one, so at most
    // one picture is selected by mouse.
    click(view, 1, Qt::ControlModifier);
    QCOMPARE(view.scene->selectedItems(), Items{view.items.at(2)});
    click(view, 2, Qt::ControlModifier);
    QCOMPARE(view.scene->selectedItems(), Items{view.items.at(2)});
}

void TestPictureView::cursorFollowsPress()
{
    PictureView view;
    view.resize(600, 500);
    fill(view, 1);
    PictureViewItm *item = view.items.first();
    // A fresh item has no cursor of its own. It gets the closed hand with the first press, and the
    // open hand stays after the release.
    QVERIFY(!item->hasCursor());
    const QPointF at = item->sceneBoundingRect().center();
    sendMouse(view, QEvent::GraphicsSceneMousePress, at);
    QCOMPARE(item->cursor().shape(), Qt::ClosedHandCursor);
    sendMouse(view, QEvent::GraphicsSceneMouseRelease, at);
    QCOMPARE(item->cursor().shape(), Qt::OpenHandCursor);
}

void TestPictureView::doubleClickCallsBack()
{
    PictureView view;
    view.resize(600, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    Callback callback;
    view.setCallback(&Callback::record, &callback);
    fill(view, 5);

    const QPoint at = view.mapFromScene(view.items.at(3)->sceneBoundingRect().center());
    // This goes through the viewport like real input and therefore needs the visible window and
    // viewport coordinates, unlike the events sent straight to the scene.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // A double-click arrives as several mouse events, but the callback may run for it just once.
    QCOMPARE(callback.calls, 1);
    QCOMPARE(callback.context, &callback);
    QCOMPARE(callback.path, QStringLiteral("/photos/p3.jpg"));
}

void TestPictureView::doubleClickWithoutCallback()
{
    PictureView view;
    view.resize(600, 500);
    fill(view, 1);
    Callback callback;
    view.setCallback(&Callback::record, &callback);
    // A null function switches the callback off, even with a valid context. If the earlier
    // function stayed in place, the count below would be 1.
    view.setCallback(nullptr, &callback);
    view.notifyPicture(QStringLiteral("/photos/p0.jpg"));
    QCOMPARE(callback.calls, 0);
}

void TestPictureView::dragStartsAtDistance_data()
{
    QTest::addColumn<QPointF>("move");
    QTest::addColumn<int>("drags");
    // The distance comes from the platform's settings, so the moves are expressed in it and not as
    // fixed pixel counts.
    const double d = QApplication::startDragDistance();
    QTest::newRow("one short") << QPointF(d - 1, 0) << 0;
    QTest::newRow("exactly the distance") << QPointF(d, 0) << 1;
    // Tells the straight distance from the sum of both directions. For d = 10 the move is (7, 7):
    // its length is 9.9 and starts no drag, though the sum of 14 would.
    QTest::newRow("diagonal short") << QPointF(0.7 * d, 0.7 * d) << 0;
    QTest::newRow("diagonal past") << QPointF(d, d) << 1;
}

void TestPictureView::dragStartsAtDistance()
{
    QFETCH(QPointF, move);
    QFETCH(int, drags);

    PictureView view;
    // The item goes into the scene directly, past insertPicture, which creates the plain class. It
    // is therefore missing from view.items, and the scene owns and deletes it.
    auto *item = new RecordingItem(&view, card(110, 82), 120, 122);
    view.scene->addItem(item);
    const QPointF at = item->sceneBoundingRect().center();
    sendMouse(view, QEvent::GraphicsSceneMousePress, at);
    sendMouse(view, QEvent::GraphicsSceneMouseMove, at, move);
    QCOMPARE(item->drags, drags);
    // The press showed the closed hand and no release follows a drag, so the item has to restore
    // the open hand itself once the drag returns.
    if (drags)
        QCOMPARE(item->cursor().shape(), Qt::OpenHandCursor);
}

void TestPictureView::dragPayload_data()
{
    QTest::addColumn<QSize>("thumbnail");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::newRow("landscape photo") << QSize(110, 82) << QStringLiteral("/home/u/Pictures/a.jpg")
                                     << QStringLiteral("/home/u/Pictures/a.jpg");
    QTest::newRow("portrait photo")
        << QSize(84, 112) << QStringLiteral("/p/b.png") << QStringLiteral("/p/b.png");
    // An item with an empty path still hands over a text, the fixed relative path expected here.
    QTest::newRow("no path") << QSize(50, 50) << QString()
                             << QStringLiteral("Resources/images/splash2.jpg");
}

void TestPictureView::dragPayload()
{
    QFETCH(QSize, thumbnail);
    QFETCH(QString, path);
    QFETCH(QString, text);

    PictureView view;
    auto *item = new RecordingItem(&view, card(thumbnail.width(), thumbnail.height()), 120, 122);
    item->path = path;
    view.scene->addItem(item);
    const QPointF at = item->sceneBoundingRect().center();
    sendMouse(view, QEvent::GraphicsSceneMousePress, at);
    sendMouse(view, QEvent::GraphicsSceneMouseMove, at, {50, 50});
    QCOMPARE(item->drags, 1);
    // The drag picture has one fixed size for landscape, portrait and square thumbnails alike. The
    // pointer holds it at the middle of its width and three quarters down.
    QCOMPARE(item->pixmapSize, QSize(30, 40));
    QCOMPARE(item->hotSpot, QPoint(15, 30));
    QCOMPARE(item->text, text);
    QCOMPARE(item->source, QByteArray("filelistview"));
}

void TestPictureView::realDragOffersMoveOnly()
{
    PictureView view;
    view.resize(600, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    fill(view, 1);
    PictureViewItm *item = view.items.first();

    // Where the platform runs a drag loop, look at the running drag from a timer and cancel
    // it; where it has none, the finished drag waits for its deferred deletion.
    Qt::DropActions offered;
    QString text;
    bool seen = false;
    const auto look = [&] {
        const auto drags = view.viewport()->findChildren<QDrag *>();
        // Only the first sighting is recorded, so it does not matter whether the timer or the
        // direct call below gets there first.
        if (!seen && !drags.isEmpty()) {
            seen = true;
            offered = drags.first()->supportedActions();
            text = drags.first()->mimeData()->text();
        }
    };
    // The timer has to be set before the move is sent, since that call may not return until the
    // drag ends. Without the cancel a platform with a drag loop would wait here for a real drop.
    QTimer::singleShot(50, &view, [&] {
        look();
        QDrag::cancel();
    });
    const QPointF at = item->sceneBoundingRect().center();
    sendMouse(view, QEvent::GraphicsSceneMousePress, at);
    sendMouse(view, QEvent::GraphicsSceneMouseMove, at, {40, 0});
    look();
    QVERIFY(seen);
    QCOMPARE(offered, Qt::DropActions(Qt::MoveAction));
    QCOMPARE(text, QStringLiteral("/photos/p0.jpg"));
    // The drag offers a move, but the picture stays in the grid whatever becomes of it.
    QCOMPARE(view.items.size(), 1);
    QCOMPARE(item->cursor().shape(), Qt::OpenHandCursor);
}

void TestPictureView::castByName()
{
    PictureView view;
    fill(view, 1);
    PictureViewItm *item = view.items.first();
    QCOMPARE(item->qt_metacast("PictureViewItm"), static_cast<void *>(item));
    QVERIFY(item->qt_metacast("QGraphicsPixmapItem"));
    // The pixmap item is a second base class, so its address inside the object can differ from the
    // object's own. A void pointer is not adjusted later, so the cast by name has to return the
    // address of that base.
    QCOMPARE(item->qt_metacast("QGraphicsPixmapItem"),
             static_cast<void *>(static_cast<QGraphicsPixmapItem *>(item)));
}

void TestPictureView::longNamesElided_data()
{
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("elided");
    // Names with and without spaces are both covered, because text with spaces could wrap to a
    // second line while an unbroken name can only run past the cell.
    const QString phone = QStringLiteral("PXL_20240501_101530123.PORTRAIT-01.COVER.jpg");
    const QString words =
        QStringLiteral("Grandma and grandpa at the lake, summer holiday 2023.png");
    QTest::addRow("short name") << 120 << QStringLiteral("IMG_0001.JPG") << false;
    QTest::addRow("phone name") << 120 << phone << true;
    QTest::addRow("words") << 120 << words << true;
    QTest::addRow("template cell, words") << 220 << words << true;
    QTest::addRow("one long word") << 120 << QString(80, QLatin1Char('W')) + ".jpg" << true;
}

void TestPictureView::longNamesElided()
{
    QFETCH(int, cellWidth);
    QFETCH(QString, name);
    QFETCH(bool, elided);
    PictureView view;
    view.setItemSize(cellWidth, cellWidth + 27);
    // The width holds exactly three columns, 390 for a cell of 120, so both pictures share a row
    // and a caption that is too wide would reach its neighbour.
    view.resize(3 * (cellWidth + 10), 400);
    view.insertPicture(card(120, 90), name, QStringLiteral("/photos/") + name);
    view.insertPicture(card(120, 90), QStringLiteral("b.jpg"), QStringLiteral("/photos/b.jpg"));
    view.layoutItems(true);
    QGraphicsTextItem *caption = view.captions.first();
    const QString shown = caption->toPlainText();
    // Within its own cell, clear of the next caption.
    QVERIFY2(caption->boundingRect().width() <= cellWidth,
             qPrintable(QString::number(caption->boundingRect().width())));
    QVERIFY(caption->sceneBoundingRect().right() <
                view.captions.at(1)->sceneBoundingRect().left() ||
            caption->sceneBoundingRect().top() != view.captions.at(1)->sceneBoundingRect().top());
    // A name that fits is shown unchanged and gets no tooltip, so a tooltip always means that
    // something was cut.
    if (!elided) {
        QCOMPARE(shown, name);
        QVERIFY(caption->toolTip().isEmpty());
        return;
    }
    // Cut in the middle: the beginning and the extension stay.
    const QChar ellipsis(0x2026);
    QVERIFY2(shown.contains(ellipsis), qPrintable(shown));
    // Splits at the first ellipsis. Both parts have to be real pieces of the name, at least three
    // characters long, so a cut at either end would fail.
    const QString head = shown.section(ellipsis, 0, 0);
    const QString tail = shown.section(ellipsis, 1);
    QVERIFY(head.size() >= 3 && name.startsWith(head));
    QVERIFY(tail.size() >= 3 && name.endsWith(tail));
    // Checks the test data: the last four characters are an extension only for names like these,
    // and the next line relies on that.
    QVERIFY(name.endsWith(QStringLiteral(".jpg")) || name.endsWith(QStringLiteral(".png")));
    QVERIFY(tail.endsWith(name.right(4)));
    QCOMPARE(caption->toolTip(), name);
    // The full name is available over the picture as well as over the caption.
    QCOMPARE(view.items.first()->toolTip(), name);
}

QTEST_MAIN(TestPictureView)
#include "tst_pictureview.moc"
