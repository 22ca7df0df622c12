// The sheet a page goes on with each printer: the page's own size where the printer offers
// it or takes custom sizes that large, else the smallest paper that holds it, else none;
// and what the user hears of it.

#include "TbPaperChoice.h"
#include "TbPrintPage.h"

#include <QtTest>

namespace {
// Without a name or match policy, QPageSize matches fuzzily: a size close to a standard one takes
// on that standard paper's id, any other stays custom.
QPageSize inches(double w, double h)
{
    return QPageSize(QSizeF(w, h), QPageSize::Inch);
}
// The name lets a row offer a sheet as a printer driver would announce it; left empty, QPageSize
// finds a name itself.
QPageSize mm(double w, double h, const QString &name = QString())
{
    return QPageSize(QSizeF(w, h), QPageSize::Millimeter, name);
}
} // namespace

class TestPaperChoice : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the page, what the printer offers, and the expected fit and sheet. Sheets are
    // in millimetres, with an empty size where the fit is None, since choice() does not look at
    // the sheet then.
    void choice_data()
    {
        QTest::addColumn<int>("paperSize");
        QTest::addColumn<QList<QPageSize>>("papers");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<int>("fit");
        QTest::addColumn<QSizeF>("sheetMm");
        const QPageSize a4(QPageSize::A4);
        const QPageSize letter(QPageSize::Letter);
        const QPageSize a3(QPageSize::A3);
        // 13 × 19 in is 330.2 × 482.6 mm, just wide enough for the page of 329.13 × 400.05 mm.
        const QPageSize superB = inches(13, 19);
        const QPageSize sheet = mm(329.14, 400.05, QStringLiteral("329.13x400.05mm.Borderless"));
        using L = QList<QPageSize>;
        // Held as int because the fit column is int; choice() casts the result the same way before
        // it compares.
        const int exact = TbPaperChoice::Exact;
        const int larger = TbPaperChoice::Larger;
        const int none = TbPaperChoice::None;
        QTest::newRow("A3+ on its own paper")
            << 1 << L{a4, letter, superB, sheet} << false << exact << QSizeF(329.14, 400.05);
        // The 13 × 19 in sheet would hold the page too, but a custom sheet of the page's own size
        // has to win over a larger paper.
        QTest::newRow("A3+ on custom sizes")
            << 1 << L{a4, letter, superB} << true << exact << QSizeF(329.13, 400.05);
        // 17 × 22 in (431.8 × 558.8 mm) holds the page as well, so the row also checks that the
        // smaller of two fitting papers is taken.
        QTest::newRow("A3+ on 13 x 19 in, the smallest that holds it")
            << 1 << L{superB, a4, inches(17, 22), letter} << false << larger
            << QSizeF(330.2, 482.6);
        QTest::newRow("A3+ taller than A3 (420 mm), wider than A3 (297 mm)")
            << 1 << L{a3, a4} << false << none << QSizeF();
        QTest::newRow("A3+ on small papers only")
            << 1 << L{a4, letter} << false << none << QSizeF();
        // Letter stands first in the list, so the match cannot come from merely taking the first
        // paper.
        QTest::newRow("A4 page on the printer's A4")
            << 0 << L{letter, a4} << false << exact << QSizeF(210, 297);
        // Letter is 215.9 × 279.4 mm: wide enough for the 210 mm of A4 but short of its 297 mm,
        // which leaves A3.
        QTest::newRow("A4 page without A4: Letter is too short")
            << 0 << L{letter, a3} << false << larger << QSizeF(297, 420);
        QTest::newRow("no paper at all") << 1 << L{} << false << none << QSizeF();
    }
    // Turns the row into an Offer, lets choose() pick a sheet for the page, then checks the fit,
    // the sheet's size and the message to the user.
    void choice()
    {
        QFETCH(int, paperSize);
        QFETCH(QList<QPageSize>, papers);
        QFETCH(bool, custom);
        QFETCH(int, fit);
        QFETCH(QSizeF, sheetMm);
        TbPaperChoice::Offer offer;
        offer.papers = papers;
        offer.custom = custom;
        // The limits are set only along with custom; 12.7 to 1000 mm each way takes in the page,
        // so the custom row can end as Exact.
        if (custom) {
            offer.minimumMm = QSizeF(12.7, 12.7);
            offer.maximumMm = QSizeF(1000, 1000);
        }
        const QPageSize page = TbPrintPage::pageSize(TbPrintPage::buildPaperSetup(paperSize));
        const TbPaperChoice c = TbPaperChoice::choose(offer, page);
        QCOMPARE(int(c.fit), fit);
        if (fit != TbPaperChoice::None) {
            const QSizeF got = c.sheet.size(QPageSize::Millimeter);
            // QPageSize also keeps sizes in whole points, and rounding to a point can move a side
            // by up to 0.18 mm; the tolerance of 0.2 mm lets that through.
            QVERIFY2(std::abs(got.width() - sheetMm.width()) < 0.2 &&
                         std::abs(got.height() - sheetMm.height()) < 0.2,
                     qPrintable(QStringLiteral("%1 x %2").arg(got.width()).arg(got.height())));
        }
        // The user hears of a sheet that is not the page's own, and of none at all.
        const QString note = c.note(QStringLiteral("Office"));
        QCOMPARE(note.isEmpty(), fit == TbPaperChoice::Exact);
        if (fit == TbPaperChoice::Larger)
            QVERIFY2(note.contains(TbPaperChoice::sizeText(c.sheet)), qPrintable(note));
        if (fit != TbPaperChoice::Exact)
            QVERIFY2(note.contains(QStringLiteral("Office")) &&
                         note.contains(TbPaperChoice::sizeText(page)),
                     qPrintable(note));
    }

    // The offer lists no papers, so the custom range alone decides. The page is 329.13 mm wide: a
    // maximum of 320 mm gives None, 330 mm gives Exact.
    void customSizesHaveTheirLimits()
    {
        TbPaperChoice::Offer offer;
        offer.custom = true;
        offer.minimumMm = QSizeF(50, 50);
        offer.maximumMm = QSizeF(320, 1000);
        const QPageSize page = TbPrintPage::pageSize(TbPrintPage::buildPaperSetup(1));
        QCOMPARE(int(TbPaperChoice::choose(offer, page).fit), int(TbPaperChoice::None));
        offer.maximumMm = QSizeF(330, 1000);
        QCOMPARE(int(TbPaperChoice::choose(offer, page).fit), int(TbPaperChoice::Exact));
        // A print to a file takes the page's own size.
        TbPaperChoice::Offer file;
        // Neither papers nor custom sizes are set here; anySize alone must be enough, and the
        // sheet must equal the page itself, not just come close.
        file.anySize = true;
        const TbPaperChoice toFile = TbPaperChoice::choose(file, page);
        QCOMPARE(int(toFile.fit), int(TbPaperChoice::Exact));
        QCOMPARE(toFile.sheet, page);
    }

    // Millimetres are rounded to whole numbers: 482.6 becomes 483 and 215.9 becomes 216. Inches
    // are expected for 13 × 19 and 8.5 × 11, but not for A4, whose sides are no round number of
    // inches.
    void sizeText_data()
    {
        QTest::addColumn<QPageSize>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("13 x 19 in")
            << inches(13, 19) << QStringLiteral("330 × 483 mm (13 × 19 in)");
        QTest::newRow("Letter") << QPageSize(QPageSize::Letter)
                                << QStringLiteral("216 × 279 mm (8.5 × 11 in)");
        QTest::newRow("A4") << QPageSize(QPageSize::A4) << QStringLiteral("210 × 297 mm");
        QTest::newRow("the 28 balloon's sheet")
            << TbPrintPage::pageSize(TbPrintPage::buildPaperSetup(1))
            << QStringLiteral("329 × 400 mm");
    }
    void sizeText()
    {
        QFETCH(QPageSize, size);
        QFETCH(QString, text);
        QCOMPARE(TbPaperChoice::sizeText(size), text);
    }
};

// Page sizes and texts need no window, so a plain QCoreApplication does and the test runs without
// a display.
QTEST_GUILESS_MAIN(TestPaperChoice)
#include "tst_paperchoice.moc"
