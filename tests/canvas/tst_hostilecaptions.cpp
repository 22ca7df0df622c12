// Caption rich text from a project file that blows a caption up (enormous fonts, pictures,
// tables): the canvas shows it without the drop-shadow effect, which would first draw the
// whole caption into one picture, and gives the shadow back once the text is sane again.
// Text taller than the layout can finish (it stalls past 2^23 units) is shown as its words,
// on the canvas and on paper.

#include "FakeHost.h"
#include "RdTextItm.h"
#include "TamblePaper.h"
#include "TbCaptionDocument.h"
#include "TBPhotoEditScene.h"
#include "TbPhotoEditView.h"
#include "TBPhotoPrintScene.h"
#include "TextViewItem.h"

#include <QBuffer>
#include <QGraphicsEffect>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLoggingCategory>
#include <QtTest>

class TestHostileCaptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false")); }

    void shadowOnlyForSaneSizes_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("shadow");
        QTest::newRow("greeting") << "<p style=\"font-size:28pt\"><b>Happy birthday</b></p>"
                                  << true;
        QTest::newRow("long text wrapped in the box")
            << QString(QStringLiteral("Hallo ")).repeated(300) << true;
        QTest::newRow("font of 3000 points")
            << "<p><span style=\"font-size:3000pt\">WW</span></p>" << false;
        QTest::newRow("table 100,000 wide")
            << "<table width=\"100000\" cellpadding=\"100000\"><tr><td>x</td></tr></table>"
            << false;
        QTest::newRow("picture 100,000 square")
            << "<img src=\"data:image/png;base64,iVBORw0KGgo=\" width=\"100000\" "
               "height=\"100000\">"
            << false;
    }
    void shadowOnlyForSaneSizes()
    {
        QFETCH(QString, html);
        QFETCH(bool, shadow);
        FakeHost host;
        RdTextItm *caption = addCaption(host, html);

        // The caption as a design that is opened shows it, and as the editor then sets it.
        TbPhotoEditView view(&host, nullptr);
        view.resize(800, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        host.scene = qobject_cast<TBPhotoEditScene *>(view.scene());
        TextViewItem *item = caption->viewItem;
        QVERIFY(item);
        QGraphicsEffect *effect = item->textItem->graphicsEffect();
        QVERIFY(effect);
        QCOMPARE(effect->isEnabled(), shadow);
        QVERIFY(!view.grab().isNull());

        host.scene->selectItems(nullptr, item);
        host.scene->setTextHtml(QStringLiteral("<p>Hallo</p>"));
        QVERIFY(effect->isEnabled());
        host.scene->setTextHtml(html);
        QCOMPARE(effect->isEnabled(), shadow);
    }

    void oversizedTextShownAsWords_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("asWords");
        // The words expected, when the row names them.
        QTest::addColumn<QString>("words");
        const QString picture = QStringLiteral("<img src=\"data:image/png;base64,iVBORw0KGgo=\" ");
        const auto nested = [](const QString &open, const QString &close, int depth) {
            return open.repeated(depth) + QStringLiteral("Hallo") + close.repeated(depth);
        };
        QTest::newRow("greeting") << "<p style=\"font-size:28pt\"><b>Happy birthday</b></p>"
                                  << false << QString();
        QTest::newRow("picture 100,000 square")
            << picture + "width=\"100000\" height=\"100000\"><p>x</p>" << false << QString();
        QTest::newRow("picture 4000 wide, no height")
            << QStringLiteral("<p>a<img src=\"data:image/png;base64,%1\" width=\"4000\">b</p>")
                   .arg(QString::fromLatin1(pngBase64(QSize(40, 30))))
            << false << QString();
        QTest::newRow("tables three deep") << nested(QStringLiteral("<table border=1><tr><td>"),
                                                     QStringLiteral("</td></tr></table>"), 3)
                                           << false << QString();
        QTest::newRow("picture 10,100,000 high")
            << picture + "height=\"10100000\"><p>x</p>" << true << "\nx";
        QTest::newRow("picture 10,100,000 wide, square by its own shape")
            << QStringLiteral("<p>a<img src=\"data:image/png;base64,%1\" width=\"10100000\">b</p>")
                   .arg(QString::fromLatin1(pngBase64(QSize(4, 4))))
            << true << "ab";
        QTest::newRow("bottom margin of 20,100,000")
            << "<p style=\"margin-bottom:20100000px\">x</p><p>y</p>" << true << "x\ny";
        QTest::newRow("line height of 20,100,000")
            << "<p style=\"line-height:20100000px\">x</p><p>y</p>" << true << "x\ny";
        QTest::newRow("1200 lines of 8000 pixels")
            << "<p style=\"font-size:8000px\">" + QStringLiteral("x<br>").repeated(1200) + "</p>"
            << true << QStringLiteral("x\n").repeated(1200);
        QTest::newRow("table cell padding of 20,100,000")
            << "<table cellpadding=\"20100000\"><tr><td>x</td></tr></table>" << true << "\nx\n";
        // The reader's time grows with the square of the depth; each table level doubles
        // the layout's.
        QTest::newRow("20,000 nested spans")
            << nested(QStringLiteral("<span style=\"color:#c00\">"), QStringLiteral("</span>"),
                      20000)
            << true << "Hallo";
        QTest::newRow("20,000 nested blocks, spaced tags")
            << nested(QStringLiteral("< div style=\"margin:1px\">"), QStringLiteral("</div>"),
                      20000)
            << true << "Hallo";
        QTest::newRow("25 nested tables")
            << nested(QStringLiteral("<TABLE><tr><td>"), QStringLiteral("</td></tr></table>"), 25)
            << true << QString(25, u'\n') + "Hallo" + QString(25, u'\n');
        // The reader makes tables of bare cells too, each inside the last here.
        QTest::newRow("cells closed by stray row ends, 20 deep")
            << nested(QStringLiteral("<td></tr>"), QString(), 20) << true
            << QString(20, u'\n') + "Hallo" + QString(20, u'\n');
        QTest::newRow("a cell spanning 100,000 columns, two rows")
            << "<table><tr><td colspan=\"100000\">x</td></tr><tr><td>y</td></tr></table>" << true
            << QString();
        QTest::newRow("the fuzzer's find") << fuzzFind() << true << QString();

        // Each limit from both sides: the most the reader and layout take in, and one more.
        const QString span = QStringLiteral("<span style=\"color:#c00\">x</span>");
        QTest::newRow("2,000 tags") << span.repeated(2000) << false << QString();
        QTest::newRow("2,001 tags")
            << span.repeated(2001) << true << QStringLiteral("x ").repeated(2001).trimmed();
        const QString table = QStringLiteral("<table border=1><tr><td>");
        const QString tableEnd = QStringLiteral("</td></tr></table>");
        QTest::newRow("tables four deep") << nested(table, tableEnd, 4) << false << QString();
        QTest::newRow("tables five deep") << nested(table, tableEnd, 5) << true
                                          << QString(5, u'\n') + "Hallo" + QString(5, u'\n');
        const auto wide = [](int columns) {
            return QStringLiteral("<table><tr><td colspan=\"%1\">x</td><td>y</td></tr></table>")
                .arg(columns - 1);
        };
        QTest::newRow("a table of 2,000 cells") << wide(2000) << false << QString();
        QTest::newRow("a table of 2,001 cells") << wide(2001) << true << "\nx\ny\n";
    }
    void oversizedTextShownAsWords()
    {
        QFETCH(QString, html);
        QFETCH(bool, asWords);
        QFETCH(QString, words);
        FakeHost host;
        RdTextItm *caption = addCaption(host, html);

        TbPhotoEditView view(&host, nullptr);
        view.resize(800, 600);
        TextViewItem *item = caption->viewItem;
        QVERIFY(item);
        QTextDocument *shown = item->textItem->document();
        // Rich text shows as the toolkit reads it; words show as plain text in the
        // caption's default font.
        TbCaptionDocument expected;
        expected.setDefaultFont(shown->defaultFont());
        if (asWords)
            expected.setPlainText(shown->toPlainText());
        else
            expected.setHtml(html);
        QCOMPARE(shown->toHtml(), expected.toHtml());
        if (!words.isNull())
            QCOMPARE(shown->toPlainText(), words);
        QVERIFY(shown->size().height() < 1 << 23);
        QVERIFY(!view.grab().isNull());
        // The model keeps what the file said: only the showing is bounded.
        QCOMPARE(caption->content, html);

        TBPhotoPrintScene print(QRectF(0, 0, 210, 297), &host, nullptr);
        print.composePaper();
        TextViewItem *printed = nullptr;
        for (QGraphicsItem *i : print.items()) {
            if ((printed = dynamic_cast<TextViewItem *>(i)))
                break;
        }
        QVERIFY(printed);
        QCOMPARE(printed->textItem->document()->toPlainText(), shown->toPlainText());
        QVERIFY(printed->textItem->document()->size().height() < 1 << 23);
    }

private:
    // A caption with its shadow across the middle of the host's paper, as a design file
    // gives it.
    static RdTextItm *addCaption(FakeHost &host, const QString &html)
    {
        auto *caption = new RdTextItm(host.doc.paper);
        caption->posInPrintPaper = PaperPos{0.1, 0.4, 0.6, 0.2, {}};
        caption->content = html;
        caption->enableShadow = true;
        host.doc.paper->addTextItem(caption);
        return caption;
    }

    static QByteArray pngBase64(const QSize &size)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::green);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return png.toBase64();
    }

    // A caption the fuzzer found to freeze the window: an unclosed picture of 10,100,000
    // units followed by a table and nested lists.
    static QString fuzzFind()
    {
        return QString::fromUtf8(
            "<img src=\"dgta:image/png;base64,iVBORw0KGgo=\" width=\"10100000\" hei3</td></tr"
            "<tabln=2>2</td?\xb3</tr><tr><td>3</td></tr></table><ul><li>x<ol><li>y</li></ol>"
            "</></ul>></ght=\"100000\">");
    }
};

QTEST_MAIN(TestHostileCaptions)
#include "tst_hostilecaptions.moc"
