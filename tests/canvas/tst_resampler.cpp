/*
 * Checks TbResampler::sample against a slow floating-point model of the same scaling, and against
 * its own results for other rectangles. Seeded random pictures go through both paths: weights()
 * gives the share of each source pixel along one axis, reference() multiplies the shares of the
 * two axes, and turned() applies the quarter turn after the scaling. The comparison with the model
 * allows one level of difference per channel, while a part compared with the whole must match
 * exactly. The last two tests cover averaging, plain colour and the inputs that must give a null
 * image.
 */
#include "TbResampler.h"

#include <QImage>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

// The page's smooth scaling: each new pixel is the area average of the old pixels it
// covers when shrinking, and the linear blend of the two nearest when growing (each axis on
// its own); any part equals the same part of the whole, for every quarter turn.
class TestResampler : public QObject
{
    Q_OBJECT

private:
    // The generator is seeded by the caller, so a failing row fails again with the same picture.
    static QImage picture(int w, int h, quint32 seed)
    {
        QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
        QRandomGenerator rng(seed);
        for (int y = 0; y < h; ++y) {
            auto *line = reinterpret_cast<quint32 *>(img.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const int a = rng.bounded(256);
                // Premultiplying keeps each colour at or below its alpha, as the image format
                // requires; the check on the output in matchesDefinition relies on the input
                // starting that way.
                line[x] =
                    qPremultiply(qRgba(rng.bounded(256), rng.bounded(256), rng.bounded(256), a));
            }
        }
        return img;
    }

    // Weights of one axis worked out in floating point from the definition.
    static QVector<double> weights(int from, int to, int i, int &first)
    {
        // The returned weights belong to the source pixels first, first + 1 and so on, and add up
        // to 1 apart from floating-point rounding.
        QVector<double> w;
        if (to < from) {
            // New pixel i covers the source span from a to b, and each source pixel weighs in with
            // its overlap divided by the span's length. For 3 to 2, pixel 0 covers 0 to 1.5 and
            // gets the weights 2/3 and 1/3; pixel 1 covers 1.5 to 3, starts at source pixel 1 and
            // gets 1/3 and 2/3.
            const double a = double(i) * from / to;
            const double b = double(i + 1) * from / to;
            first = int(std::floor(a));
            // The bound on from matters when rounding leaves b slightly above the last edge;
            // without it a weight for a pixel outside the picture could be added.
            for (int j = first; j < from && j < b; ++j)
                w.append((std::min(b, j + 1.0) - std::max(a, double(j))) * to / from);
            return w;
        }
        if (to == from) {
            first = i;
            return {1.0};
        }
        // Pixel centres are mapped onto each other, hence the two halves. For 20 to 30, new pixel
        // 1 lands at 1.5 * 20 / 30 - 0.5 = 0.5, an even blend of source pixels 0 and 1.
        const double u = (i + 0.5) * from / to - 0.5;
        int j0 = int(std::floor(u));
        double f = u - j0;
        // Before the first centre there is nothing to blend with: for 20 to 30, pixel 0 lands at
        // about -0.17 and takes source pixel 0 alone.
        if (j0 < 0) {
            j0 = 0;
            f = 0;
        }
        // The same holds at the far end: pixel 29 of 30 lands at about 19.17 and takes source
        // pixel 19 alone.
        if (j0 >= from - 1) {
            j0 = from - 1;
            f = 0;
        }
        first = j0;
        // A zero share is left out rather than returned, so reference() does not read one pixel
        // past the end of a row or the picture.
        return f == 0 ? QVector<double>{1.0} : QVector<double>{1 - f, f};
    }

    // The scaled picture from the definition, in floating point, rounded once at the end.
    static QImage reference(const QImage &src, const QSize &to)
    {
        QImage out(to, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < to.height(); ++y) {
            int fy = 0;
            const QVector<double> wy = weights(src.height(), to.height(), y, fy);
            for (int x = 0; x < to.width(); ++x) {
                int fx = 0;
                const QVector<double> wx = weights(src.width(), to.width(), x, fx);
                // Sums stay in floating point over both axes, so the model has no rounding between
                // the passes.
                double c[4] = {0, 0, 0, 0};
                for (int ky = 0; ky < wy.size(); ++ky) {
                    const auto *line =
                        reinterpret_cast<const quint32 *>(src.constScanLine(fy + ky));
                    for (int kx = 0; kx < wx.size(); ++kx) {
                        const quint32 p = line[fx + kx];
                        const double w = wy[ky] * wx[kx];
                        // The four bytes are treated alike, alpha included; with premultiplied
                        // colours a plain weighted sum is the right blend.
                        for (int ch = 0; ch < 4; ++ch)
                            c[ch] += w * ((p >> (8 * ch)) & 0xff);
                    }
                }
                quint32 p = 0;
                for (int ch = 0; ch < 4; ++ch)
                    p |= quint32(std::clamp(std::lround(c[ch]), 0l, 255l)) << (8 * ch);
                reinterpret_cast<quint32 *>(out.scanLine(y))[x] = p;
            }
        }
        return out;
    }

    // The turn comes after the scaling, so the scaled size given to the tests is the size before
    // turning. Fast transformation moves pixels without blending them, and the conversion
    // guarantees the 32-bit layout that maxChannelDifference() reads.
    static QImage turned(const QImage &img, int quarterTurns)
    {
        QTransform turn;
        turn.rotate(90 * quarterTurns);
        return img.transformed(turn, Qt::FastTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    // Loops over the size of a and reads b at the same places, so the callers must have checked
    // that the sizes are equal.
    static int maxChannelDifference(const QImage &a, const QImage &b)
    {
        int worst = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto *la = reinterpret_cast<const quint32 *>(a.constScanLine(y));
            const auto *lb = reinterpret_cast<const quint32 *>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                for (int ch = 0; ch < 4; ++ch)
                    worst = std::max(worst, std::abs(int((la[x] >> (8 * ch)) & 0xff) -
                                                     int((lb[x] >> (8 * ch)) & 0xff)));
        }
        return worst;
    }

private slots:
    void matchesDefinition_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("scaled");
        QTest::addRow("shrink by half") << QSize(40, 30) << QSize(20, 15);
        QTest::addRow("shrink by 2.6") << QSize(73, 52) << QSize(28, 20);
        QTest::addRow("shrink 3 to 2") << QSize(30, 30) << QSize(20, 20);
        // Here 300 rows become 4, so each new pixel gathers 75 source rows.
        QTest::addRow("steep shrink, over 64 rows a pixel") << QSize(9, 300) << QSize(3, 4);
        QTest::addRow("grow by 1.5") << QSize(20, 14) << QSize(30, 21);
        QTest::addRow("grow by 4.3") << QSize(7, 9) << QSize(30, 39);
        QTest::addRow("unchanged") << QSize(17, 11) << QSize(17, 11);
        // One axis shrinks while the other grows, which shows that the method is chosen for each
        // axis separately.
        QTest::addRow("shrink across, grow down") << QSize(50, 8) << QSize(13, 27);
        QTest::addRow("one pixel") << QSize(31, 23) << QSize(1, 1);
        QTest::addRow("from one pixel") << QSize(1, 1) << QSize(5, 3);
    }
    void matchesDefinition()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, scaled);
        const QImage src = picture(source.width(), source.height(), source.width() * 7 + 1);
        const QImage expected = reference(src, scaled);
        for (int q = 0; q < 4; ++q) {
            // The requested rectangle is in turned coordinates: for odd q, want has width and
            // height swapped, while scaled is passed unswapped.
            const QImage want = turned(expected, q);
            const QImage got = TbResampler::sample(src, scaled, q, want.rect());
            QCOMPARE(got.size(), want.size());
            // Integer weights, and the rows rounded once between the two passes.
            QVERIFY2(maxChannelDifference(got, want) <= 1,
                     qPrintable(QStringLiteral("%1 quarter turns: off by %2")
                                    .arg(q)
                                    .arg(maxChannelDifference(got, want))));
            // Premultiplied colours never exceed their alpha.
            for (int y = 0; y < got.height(); ++y)
                for (int x = 0; x < got.width(); ++x) {
                    // For this format pixel() returns the stored premultiplied word, so colour and
                    // alpha can be compared directly.
                    const QRgb p = got.pixel(x, y);
                    QVERIFY(qRed(p) <= qAlpha(p) && qGreen(p) <= qAlpha(p) &&
                            qBlue(p) <= qAlpha(p));
                }
        }
    }

    void partsEqualTheWhole_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("scaled");
        QTest::addRow("shrink") << QSize(301, 203) << QSize(97, 71);
        QTest::addRow("grow") << QSize(53, 41) << QSize(160, 123);
        QTest::addRow("mixed") << QSize(300, 40) << QSize(90, 130);
        QTest::addRow("unchanged") << QSize(64, 48) << QSize(64, 48);
    }
    void partsEqualTheWhole()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, scaled);
        const QImage src = picture(source.width(), source.height(), 99);
        QRandomGenerator rng(7);
        for (int q = 0; q < 4; ++q) {
            // An odd quarter turn swaps the sides: 97 x 71 is asked for as 71 x 97.
            const QSize size = (q & 1) ? scaled.transposed() : scaled;
            const QImage whole = TbResampler::sample(src, scaled, q, QRect(QPoint(0, 0), size));
            QCOMPARE(whole.size(), size);
            for (int i = 0; i < 8; ++i) {
                const int x = rng.bounded(size.width());
                const int y = rng.bounded(size.height());
                // The width and height are at least 1 and end at the picture's edge at the latest,
                // so the part is never empty and never clipped.
                const QRect part(x, y, 1 + rng.bounded(size.width() - x),
                                 1 + rng.bounded(size.height() - y));
                // No tolerance here: weights and rounding must depend on a pixel's place in the
                // whole picture, not on where the part starts, or seams would show between parts.
                QCOMPARE(TbResampler::sample(src, scaled, q, part), whole.copy(part));
            }
            // Bands of rows, as a page is composed.
            for (int y = 0; y < size.height(); y += 16) {
                // The last band may be shorter: 71 rows give four bands of 16 and one of 7.
                const QRect band(0, y, size.width(), std::min(16, size.height() - y));
                QCOMPARE(TbResampler::sample(src, scaled, q, band), whole.copy(band));
            }
        }
    }

    // A picture decoded only in part (a photo where the page shows it) gives the same pixels
    // as the whole picture, or nothing when the part falls short of what is asked.
    void fromAPart_data() { partsEqualTheWhole_data(); }
    void fromAPart()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, scaled);
        const QImage src = picture(source.width(), source.height(), 41);
        QRandomGenerator rng(11);
        // Without these counts the test could pass by refusing every request, or by never meeting
        // a part that is too small. Each data row makes 160 tries.
        int answered = 0;
        int refused = 0;
        for (int q = 0; q < 4; ++q) {
            const QSize size = (q & 1) ? scaled.transposed() : scaled;
            const QImage whole = TbResampler::sample(src, scaled, q, QRect(QPoint(0, 0), size));
            for (int i = 0; i < 40; ++i) {
                const int x = rng.bounded(size.width());
                const int y = rng.bounded(size.height());
                const QRect part(x, y, 1 + rng.bounded(size.width() - x),
                                 1 + rng.bounded(size.height() - y));
                const int left = rng.bounded(source.width() / 2);
                const int top = rng.bounded(source.height() / 2);
                // Less than half is cut from each side, so what is held is never empty: 300
                // columns lose at most 149 on the left and 149 on the right, leaving 2.
                const QRect held(left, top, source.width() - left - rng.bounded(source.width() / 2),
                                 source.height() - top - rng.bounded(source.height() / 2));
                // The copy no longer knows where it came from, so the full source size and the
                // offset are passed along; the weights have to be those of the full picture.
                const QImage fromPart =
                    TbResampler::sample(src.copy(held), source, held.topLeft(), scaled, q, part);
                if (fromPart.isNull()) {
                    ++refused;
                    continue;
                }
                ++answered;
                QCOMPARE(fromPart, whole.copy(part));
            }
            // A part that is the complete picture at offset 0 must give the same result as the
            // shorter overload.
            QCOMPARE(TbResampler::sample(src, source, QPoint(0, 0), scaled, q,
                                         QRect(QPoint(0, 0), size)),
                     whole);
        }
        // Both kinds of part were met.
        QVERIFY(answered > 10);
        QVERIFY(refused > 10);
    }

    // What nearest-pixel scaling gets wrong: a fine pattern shrunk becomes its average
    // instead of one of its colours, and a plain picture stays plain to its edges.
    void averagesWhatItShrinks()
    {
        QImage stripes(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                stripes.setPixel(x, y, (x + y) % 2 ? 0xffffffffu : 0xff000000u);
        // Each new pixel covers about 3 x 3 squares of the pattern, five of one colour and four of
        // the other, which averages to about 142 or 113; the tolerance of 16 allows for that,
        // while a picked colour would give 0 or 255.
        const QImage half = TbResampler::sample(stripes, QSize(21, 21), 0, QRect(0, 0, 21, 21));
        QCOMPARE(half.format(), QImage::Format_RGB32);
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 21; ++x)
                QVERIFY2(std::abs(qGray(half.pixel(x, y)) - 128) <= 16,
                         qPrintable(QString::number(qGray(half.pixel(x, y)))));

        QImage plain(37, 23, QImage::Format_ARGB32_Premultiplied);
        plain.fill(QColor(200, 100, 50, 255));
        // The three sizes shrink both axes, grow both, and keep the width while growing the
        // height. Weights that did not add up exactly would shift the colour somewhere.
        for (const QSize &to : {QSize(11, 7), QSize(80, 51), QSize(37, 90)}) {
            // The rectangle is far larger than the result and must be cut down to it, as the size
            // check shows.
            const QImage out = TbResampler::sample(plain, to, 1, QRect(0, 0, 1000, 1000));
            QCOMPARE(out.size(), to.transposed());
            for (int y = 0; y < out.height(); ++y)
                for (int x = 0; x < out.width(); ++x)
                    QCOMPARE(out.pixel(x, y), plain.pixel(0, 0));
        }
    }

    void refusesWhatItCannotScale()
    {
        const QImage src = picture(20, 10, 3);
        QVERIFY(TbResampler::sample(QImage(), QSize(10, 10), 0, QRect(0, 0, 5, 5)).isNull());
        QVERIFY(TbResampler::sample(src, QSize(0, 10), 0, QRect(0, 0, 5, 5)).isNull());
        // The rectangle lies wholly outside the 10 x 10 result, so nothing is left after clipping.
        QVERIFY(TbResampler::sample(src, QSize(10, 10), 0, QRect(20, 20, 5, 5)).isNull());
        // Straight alpha would bleed colour out of transparent pixels: not taken.
        QVERIFY(TbResampler::sample(src.convertToFormat(QImage::Format_ARGB32), QSize(10, 10), 0,
                                    QRect(0, 0, 5, 5))
                    .isNull());
        QVERIFY(TbResampler::axis(10, 5, 3, 3).first.isEmpty());
    }
};

// QImage needs no window system, so a core application is enough. The moc file is included because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestResampler)
#include "tst_resampler.moc"
