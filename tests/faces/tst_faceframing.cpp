// Where a photo goes for its faces: the room kept around the faces, the largest rectangle a
// window holds, and the zoom and place that put the faces in it while the photo still
// covers every window.

#include "TbFaceFraming.h"

#include <QPainter>
#include <QPainterPath>
#include <QtTest>

#include <cmath>

namespace {

using Window = TbFaceFraming::Window;

QImage emptyMask(const QSize &size)
{
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    return mask;
}

QImage maskOf(const QSize &size, const QPainterPath &inside)
{
    QImage mask = emptyMask(size);
    QPainter p(&mask);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(inside);
    return mask;
}

QPainterPath rectPath(const QRectF &r)
{
    QPainterPath path;
    path.addRect(r);
    return path;
}

QPainterPath ellipsePath(const QRectF &r)
{
    QPainterPath path;
    path.addEllipse(r);
    return path;
}

// A heart like the templates' window, in a mask of the given size.
QPainterPath heartPath(const QSizeF &size)
{
    const double w = size.width();
    const double h = size.height();
    QPainterPath path;
    path.moveTo(w * 0.5, h * 0.25);
    path.cubicTo(w * 0.5, h * 0.05, w * 0.05, h * 0.0, w * 0.05, h * 0.3);
    path.cubicTo(w * 0.05, h * 0.55, w * 0.4, h * 0.75, w * 0.5, h * 0.95);
    path.cubicTo(w * 0.6, h * 0.75, w * 0.95, h * 0.55, w * 0.95, h * 0.3);
    path.cubicTo(w * 0.95, h * 0.0, w * 0.5, h * 0.05, w * 0.5, h * 0.25);
    return path;
}

bool whollyInside(const QImage &mask, const QRectF &r)
{
    const QRect cells = r.toAlignedRect();
    if (!mask.rect().contains(cells))
        return false;
    for (int y = cells.top(); y <= cells.bottom(); ++y)
        for (int x = cells.left(); x <= cells.right(); ++x)
            if (!mask.constScanLine(y)[x])
                return false;
    return true;
}

// The share of a rectangle of template pixels that lies inside the window, sampled.
double shareInside(const Window &window, const QRectF &box)
{
    int in = 0;
    const int steps = 40;
    for (int j = 0; j < steps; ++j) {
        for (int i = 0; i < steps; ++i) {
            const QPointF at(box.left() + box.width() * (i + 0.5) / steps,
                             box.top() + box.height() * (j + 0.5) / steps);
            const QPoint cell((at / window.unit).toPoint());
            if (window.mask.rect().contains(cell) && window.mask.constScanLine(cell.y())[cell.x()])
                ++in;
        }
    }
    return double(in) / (steps * steps);
}

} // namespace

class TestFaceFraming : public QObject
{
    Q_OBJECT

private slots:
    void subject_data()
    {
        QTest::addColumn<QList<QRectF>>("faces");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("no face") << QList<QRectF>{} << QRectF();
        // Hair above, ears beside, chin and neck below.
        QTest::newRow("one face") << QList<QRectF>{QRectF(100, 100, 100, 100)}
                                  << QRectF(65, 40, 170, 205);
        QTest::newRow("a face far behind is left out")
            << QList<QRectF>{QRectF(100, 100, 100, 100), QRectF(400, 50, 40, 40)}
            << QRectF(65, 40, 170, 205);
        QTest::newRow("two people joined")
            << QList<QRectF>{QRectF(100, 100, 100, 100), QRectF(300, 150, 60, 60)}
            << QRectF(65, 40, 316, 205);
        QTest::newRow("empty boxes are no faces") << QList<QRectF>{QRectF(5, 5, 0, 10)} << QRectF();
    }

    void subject()
    {
        QFETCH(QList<QRectF>, faces);
        QFETCH(QRectF, expected);
        const QRectF got = TbFaceFraming::subject(faces);
        QCOMPARE(got.isNull(), expected.isNull());
        if (!expected.isNull()) {
            QCOMPARE(got.topLeft(), expected.topLeft());
            QCOMPARE(got.size(), expected.size());
        }
    }

    void largestInside_data()
    {
        QTest::addColumn<QImage>("mask");
        QTest::addColumn<double>("aspect");
        QTest::addColumn<QRectF>("expected"); // checked exactly when not null
        QTest::addColumn<double>("leastHeight");
        const QSize size(200, 120);
        QTest::newRow("whole mask, same shape") << maskOf(size, rectPath(QRectF(0, 0, 200, 100)))
                                                << 2.0 << QRectF(0, 0, 200, 100) << 100.0;
        // Of the places a square fits, the one in the middle.
        QTest::newRow("square in a wide window") << maskOf(size, rectPath(QRectF(0, 0, 200, 100)))
                                                 << 1.0 << QRectF(50, 0, 100, 100) << 100.0;
        QTest::newRow("tall in a wide window") << maskOf(size, rectPath(QRectF(20, 10, 160, 100)))
                                               << 0.5 << QRectF(75, 10, 50, 100) << 100.0;
        // A rectangle of half the ellipse's height and the ratio of its axes would fit
        // easily; the largest is about 1 / sqrt(2) of them.
        QTest::newRow("ellipse") << maskOf(size, ellipsePath(QRectF(0, 0, 200, 120))) << 200.0 / 120
                                 << QRectF() << 80.0;
        QTest::newRow("heart") << maskOf(size, heartPath(QSizeF(size))) << 1.0 << QRectF() << 55.0;
        QTest::newRow("the larger of two windows")
            << maskOf(size, rectPath(QRectF(0, 0, 40, 40)) + rectPath(QRectF(100, 20, 90, 90)))
            << 1.0 << QRectF(100, 20, 90, 90) << 90.0;
        QTest::newRow("nothing inside") << emptyMask(size) << 1.0 << QRectF() << 0.0;
        QTest::newRow("no ratio") << maskOf(size, rectPath(QRectF(0, 0, 200, 100))) << std::nan("")
                                  << QRectF() << 0.0;
    }

    void largestInside()
    {
        QFETCH(QImage, mask);
        QFETCH(double, aspect);
        QFETCH(QRectF, expected);
        QFETCH(double, leastHeight);
        const QRectF got = TbFaceFraming::largestInside(mask, aspect);
        if (leastHeight == 0.0) {
            QVERIFY(got.isEmpty());
            return;
        }
        if (!expected.isNull())
            QCOMPARE(got, expected);
        QVERIFY2(whollyInside(mask, got), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(got.x())
                                                         .arg(got.y())
                                                         .arg(got.width())
                                                         .arg(got.height())));
        QVERIFY(got.height() >= leastHeight);
        QVERIFY(std::abs(got.width() - std::floor(got.height() * aspect)) < 1e-9);
        // The largest: one pixel taller fits nowhere.
        const QSize taller(int(std::floor((got.height() + 1) * aspect)), int(got.height()) + 1);
        for (int y = 0; y + taller.height() <= mask.height(); ++y)
            for (int x = 0; x + taller.width() <= mask.width(); ++x)
                QVERIFY(!whollyInside(mask, QRectF(QPointF(x, y), QSizeF(taller))));
    }

    void place_data()
    {
        QTest::addColumn<QSizeF>("photo");
        QTest::addColumn<QList<QRectF>>("faces");
        QTest::addColumn<QRectF>("windowRect"); // a rectangular window, template pixels
        QTest::addColumn<double>("maxScale");
        QTest::addColumn<QString>("expect"); // "faces in", "covers first", "capped", "none"

        const QRectF window(400, 300, 800, 600);
        QTest::newRow("one face fills the window")
            << QSizeF(4000, 3000) << QList<QRectF>{QRectF(1800, 900, 300, 300)} << window << 50.0
            << "faces in";
        QTest::newRow("a group of four")
            << QSizeF(4000, 3000)
            << QList<QRectF>{QRectF(800, 1000, 200, 200), QRectF(1300, 1100, 180, 180),
                             QRectF(1800, 950, 210, 210), QRectF(2300, 1050, 190, 190)}
            << window << 50.0 << "faces in";
        // At the zoom that fills the window with the face the photo would leave a window
        // corner bare: covering comes first.
        QTest::newRow("face as large as the photo")
            << QSizeF(1000, 800) << QList<QRectF>{QRectF(100, 50, 800, 700)} << window << 50.0
            << "covers first";
        QTest::newRow("tiny face, zoom capped")
            << QSizeF(4000, 3000) << QList<QRectF>{QRectF(2000, 1500, 20, 20)} << window << 2.0
            << "capped";
        // A face in the photo's corner cannot go to the window's middle without uncovering
        // it; the photo stays over every window.
        QTest::newRow("face in the corner")
            << QSizeF(4000, 3000) << QList<QRectF>{QRectF(0, 0, 300, 300)} << window << 50.0
            << "covers first";
        QTest::newRow("no face") << QSizeF(4000, 3000) << QList<QRectF>{} << window << 50.0
                                 << "none";
        QTest::newRow("no window")
            << QSizeF(4000, 3000) << QList<QRectF>{QRectF(1800, 900, 300, 300)} << QRectF() << 50.0
            << "none";
    }

    void place()
    {
        QFETCH(QSizeF, photo);
        QFETCH(QList<QRectF>, faces);
        QFETCH(QRectF, windowRect);
        QFETCH(double, maxScale);
        QFETCH(QString, expect);

        // A template of 1600 x 1200 pixels, its mask at a quarter of that.
        const Window window{maskOf(QSize(400, 300), rectPath(QRectF(windowRect.topLeft() / 4,
                                                                    windowRect.size() / 4))),
                            4.0};
        const QRectF cover = windowRect;
        const double minScale =
            std::max(cover.width() / photo.width(), cover.height() / photo.height());
        const TbFaceFraming::Placement placed =
            TbFaceFraming::place(photo, faces, window, cover, minScale, maxScale);
        if (expect == QLatin1String("none")) {
            QVERIFY(!placed.isValid());
            return;
        }
        QVERIFY(placed.isValid());
        const double s = placed.scale;
        const QRectF shown(placed.offset, photo * s);
        // Every window stays covered.
        QVERIFY(shown.left() <= cover.left() + 1e-6 && shown.top() <= cover.top() + 1e-6);
        QVERIFY(shown.right() >= cover.right() - 1e-6 && shown.bottom() >= cover.bottom() - 1e-6);
        QVERIFY(s >= minScale - 1e-12);

        const QRectF head = TbFaceFraming::subject(faces);
        const QRectF headShown(placed.offset + head.topLeft() * s, head.size() * s);
        if (expect == QLatin1String("faces in")) {
            // The faces with their room fill the window: as wide or as high as it.
            QVERIFY(shareInside(window, headShown) > 0.99);
            QVERIFY(headShown.width() > windowRect.width() * 0.97 ||
                    headShown.height() > windowRect.height() * 0.97);
            for (const QRectF &f : faces)
                QCOMPARE(shareInside(window, QRectF(placed.offset + f.topLeft() * s, f.size() * s)),
                         1.0);
        } else if (expect == QLatin1String("covers first")) {
            QVERIFY(s == minScale || shareInside(window, headShown) < 0.99);
        } else if (expect == QLatin1String("capped")) {
            QCOMPARE(s, maxScale);
            // Not filling the window, the faces sit in its middle.
            QVERIFY(std::abs(headShown.center().x() - windowRect.center().x()) < 5);
            QVERIFY(std::abs(headShown.center().y() - windowRect.center().y()) < 5);
        }
    }
};

QTEST_GUILESS_MAIN(TestFaceFraming)
#include "tst_faceframing.moc"
