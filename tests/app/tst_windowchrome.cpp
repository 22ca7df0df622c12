// The window's own title bar and edge bars: moving, widening, maximise and restore.

#include "FrameBar.h"
#include "Tamble.h"
#include "TopInfoLabel.h"

#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives a real main window's title bar and edge bars with made-up mouse events and compares the
// geometry that results. The helpers take screen positions and deliver each event straight to the
// bar, so the real pointer plays no part. Each test builds its own Tamble and measures against
// that window's starting place, since a drag carries over from press to move to release.
void send(QWidget *w, QEvent::Type type, QPoint global, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    // The local position is worked out anew for each event, because the bar travels with the
    // window during a drag.
    QMouseEvent e(type, QPointF(w->mapFromGlobal(global)), QPointF(global), button, buttons,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void press(QWidget *w, QPoint global, Qt::MouseButton button = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonPress, global, button, button);
}

void moveTo(QWidget *w, QPoint global)
{
    // A move has no button of its own but reports the left one as held, even after a release or a
    // right press. A bar that ignores such a move must therefore go by its own drag state.
    send(w, QEvent::MouseMove, global, Qt::NoButton, Qt::LeftButton);
}

void release(QWidget *w, QPoint global)
{
    // The held buttons are those left after the event, hence none.
    send(w, QEvent::MouseButtonRelease, global, Qt::LeftButton, Qt::NoButton);
}

} // namespace

class TestWindowChrome : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    // Relative paths used by the windows then land in the temporary folder, which lives as long as
    // the test object.
    void initTestCase() { QVERIFY(QDir::setCurrent(dir.path())); }

    void titleBarDragMovesInStepsOfTwo()
    {
        Tamble w;
        const QPoint start = w.pos();
        TopInfoLabel *bar = w.titleBar;
        press(bar, QPoint(500, 300));
        moveTo(bar, QPoint(501, 301));
        // One pixel each way is below the step of two, so nothing moves yet.
        QCOMPARE(w.pos(), start);
        // The remembered position stayed, so the movements add up.
        moveTo(bar, QPoint(502, 301));
        // Counted from the press at (500, 300), the move is (2, 1): two pixels on one axis are
        // enough, and the single pixel on the other comes along.
        QCOMPARE(w.pos(), start + QPoint(2, 1));
        moveTo(bar, QPoint(540, 250));
        // From (502, 301) to (540, 250) is (38, -51), which with the earlier (2, 1) makes (40,
        // -50).
        QCOMPARE(w.pos(), start + QPoint(40, -50));
        release(bar, QPoint(540, 250));
        moveTo(bar, QPoint(600, 400));
        QCOMPARE(w.pos(), start + QPoint(40, -50));
        QCOMPARE(w.size(), QSize(1024, 768));
    }

    void rightButtonStartsNoDrag()
    {
        Tamble w;
        const QPoint start = w.pos();
        press(w.titleBar, QPoint(500, 300), Qt::RightButton);
        QVERIFY(!w.titleBar->dragging);
        moveTo(w.titleBar, QPoint(600, 400));
        QCOMPARE(w.pos(), start);
    }

    void doubleClickTogglesMaximise()
    {
        Tamble w;
        // The window has to be shown, as isVisible() on the buttons below is false while their
        // window is hidden.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect start = w.geometry();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::mouseDClick(w.titleBar, Qt::LeftButton, {}, QPoint(400, 30));
        QCOMPARE(w.geometry(), area);
        QVERIFY(w.appCfg.isMainwndMaximized());
        QVERIFY(!w.titleBar->btnMax->isVisible());
        QVERIFY(w.titleBar->btnRestore->isVisible());
        QTest::mouseDClick(w.titleBar, Qt::LeftButton, {}, QPoint(400, 30));
        QCOMPARE(w.geometry(), start);
        QVERIFY(!w.appCfg.isMainwndMaximized());
        QVERIFY(w.titleBar->btnMax->isVisible());
        QVERIFY(!w.titleBar->btnRestore->isVisible());
    }

    void draggingMaximisedWindowKeepsItMaximised()
    {
        Tamble w;
        w.OnMaxmize();
        press(w.titleBar, QPoint(500, 30));
        moveTo(w.titleBar, QPoint(520, 40));
        // The maximised window starts at the corner of the available area and shifts by the drag,
        // (20, 10), while the setting stays maximised.
        QCOMPARE(w.pos(),
                 QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(20, 10));
        QVERIFY(w.appCfg.isMainwndMaximized());
    }

    void buttonsSitAtTheRightEdge()
    {
        Tamble w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int width = w.titleBar->width();
        // The buttons are 31 wide with gaps of 5 (113 - 31 - 77), and the last ends 10 short of
        // the edge.
        QCOMPARE(w.titleBar->btnMin->geometry(), QRect(width - 113, 10, 31, 17));
        QCOMPARE(w.titleBar->btnMax->geometry(), QRect(width - 77, 10, 31, 17));
        QCOMPARE(w.titleBar->btnClose->geometry(), QRect(width - 41, 10, 31, 17));
        QCOMPARE(w.titleBar->linkLabel->geometry(), QRect(width - 120, 35, 120, 25));
        QVERIFY(w.titleBar->linkLabel->openExternalLinks());
    }

    void edgeBars_data()
    {
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("expectedLeftShift");
        QTest::addColumn<int>("expectedWidth");
        QTest::newRow("left bar widens") << true << -50 << -50 << 1074;
        QTest::newRow("left bar narrows") << true << 100 << 100 << 924;
        // The width may shrink from 1024 to 850 at the least, so the left edge stops after 174 of
        // the 400 pixels.
        QTest::newRow("left bar stops at minimum") << true << 400 << 174 << 850;
        QTest::newRow("right bar widens") << false << 60 << 0 << 1084;
        QTest::newRow("right bar stops at minimum") << false << -400 << 0 << 850;
        QTest::newRow("one pixel does nothing") << false << 1 << 0 << 1024;
        QTest::newRow("one pixel on the left does nothing") << true << -1 << 0 << 1024;
    }
    void edgeBars()
    {
        QFETCH(bool, left);
        QFETCH(int, dx);
        QFETCH(int, expectedLeftShift);
        QFETCH(int, expectedWidth);
        Tamble w;
        const QRect start = w.geometry();
        FrameBar *bar = left ? w.leftEdge : w.rightEdge;
        press(bar, QPoint(300, 300));
        // The extra pixel downwards must leave top and height alone.
        moveTo(bar, QPoint(300 + dx, 301));
        release(bar, QPoint(300 + dx, 301));
        QCOMPARE(w.geometry().left(), start.left() + expectedLeftShift);
        QCOMPARE(w.width(), expectedWidth);
        QCOMPARE(w.geometry().top(), start.top());
        QCOMPARE(w.height(), start.height());
        // Widening from the left moves the left edge only; the right one stays put.
        if (left)
            QCOMPARE(w.geometry().right(), start.right());
    }

    void verticalDragNeverResizes()
    {
        Tamble w;
        const QRect start = w.geometry();
        press(w.rightEdge, QPoint(300, 300));
        moveTo(w.rightEdge, QPoint(300, 380));
        QCOMPARE(w.geometry(), start);
    }

    void edgeBarShowsResizeCursor()
    {
        Tamble w;
        // Enter and leave are sent by hand, so the cursor change doesn't depend on where the
        // pointer really is.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(w.rightEdge, &enter);
        QCOMPARE(w.rightEdge->cursor().shape(), Qt::SizeHorCursor);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w.rightEdge, &leave);
        QCOMPARE(w.rightEdge->cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(TestWindowChrome)
#include "tst_windowchrome.moc"
