// Caption rich text from a project file that blows a caption up (enormous fonts, pictures,
// tables): the canvas shows it without the drop-shadow effect, which would first draw the
// whole caption into one picture, and gives the shadow back once the text is sane again.

#include "FakeHost.h"
#include "RdTextItm.h"
#include "TamblePaper.h"
#include "TBPhotoEditScene.h"
#include "TbPhotoEditView.h"
#include "TextViewItem.h"

#include <QGraphicsEffect>
#include <QGraphicsTextItem>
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
        auto *caption = new RdTextItm(host.doc.paper);
        caption->posInPrintPaper = PaperPos{0.1, 0.4, 0.6, 0.2, {}};
        caption->content = html;
        caption->enableShadow = true;
        host.doc.paper->addTextItem(caption);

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
};

QTEST_MAIN(TestHostileCaptions)
#include "tst_hostilecaptions.moc"
