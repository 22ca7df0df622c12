// The project description: byte-exact writing, tolerant reading, and refusal of files that
// cannot be ours.

#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "TamblePaper.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Pins down the project file format from both sides: a known design must be saved as exactly this
// text, and hand-written XML must load into the expected frames, captions and paper settings. The
// reading tests wrap a fragment with project(), put it on disk with writeFile() and load it into a
// fresh RdTambleDoc, while the writing tests start from a document filled in code. Further tests
// cover what a failed load may change and how long a replaced paper lives. The temporary folder is
// shared by the whole class, so file names must not clash between tests that still need their
// file.
const char GoldenProject[] = R"(<!DOCTYPE vorneldoc>
<RdProjStg>
 <ProjectPropes>
  <papersize>1</papersize>
  <framestyle>2</framestyle>
 </ProjectPropes>
 <PrintPaperPages>
  <TamblePaper>
   <PageItm>
    <framepath>/opt/tamble/Resources/template/images/28/heart/h1.png</framepath>
    <imagepath>prj/Anna &amp; Ben.jpg</imagepath>
    <rotate>-90</rotate>
    <scale>1.25</scale>
    <imgleftoff>0.5</imgleftoff>
    <imgtopoff>1.2625</imgtopoff>
   </PageItm>
   <TextItemLst>
    <TextItem>
     <posinprintpaper>
      <x>0.1</x>
      <y>0.5</y>
      <width>0.5</width>
      <height>0.05</height>
      <margins>
       <left>0</left>
       <top>0</top>
       <right>0</right>
       <bottom>0</bottom>
      </margins>
     </posinprintpaper>
     <conent>PHA+SGk8L3A+</conent>
     <aligntype>131075</aligntype>
     <scale>1</scale>
     <rotate>-12.5</rotate>
     <enableshadow>false</enableshadow>
    </TextItem>
    <TextItem>
     <posinprintpaper>
      <x>1e-05</x>
      <y>0.333333</y>
      <width>0.25</width>
      <height>0.125</height>
      <margins>
       <left>1</left>
       <top>2</top>
       <right>3</right>
       <bottom>4</bottom>
      </margins>
     </posinprintpaper>
     <conent></conent>
     <aligntype>65537</aligntype>
     <scale>1</scale>
     <rotate>0</rotate>
     <enableshadow>true</enableshadow>
    </TextItem>
   </TextItemLst>
  </TamblePaper>
 </PrintPaperPages>
</RdProjStg>
)";

// Builds the design that GoldenProject spells out, so the two must be changed together. The
// document has to be new: first() relies on the single page item a fresh paper starts with, and
// captions are appended in the order the text lists them.
void fillKnownDesign(RdTambleDoc &doc)
{
    doc.setPaperProps(ProjectProps{1, 2});
    RdPageItm *page = doc.paper->pageItems.first();
    page->framePath = QStringLiteral("/opt/tamble/Resources/template/images/28/heart/h1.png");
    page->imagePath = QStringLiteral("prj/Anna & Ben.jpg");
    page->rotate = -90;
    page->scale = 1.25;
    page->imgLeftOff = 0.5;
    page->imgTopOff = 1.2625;

    // Passing null makes the paper create the caption itself. Its position of 0.1, 0.5, 0.5, 0.05
    // and its scale of 1 in the expected text come from there, as they are not set here.
    doc.paper->addTextItem(nullptr);
    RdTextItm *first = doc.paper->textItems.last();
    // Saved as base64, which is why the expected text holds PHA+SGk8L3A+ for these nine
    // characters.
    first->content = QStringLiteral("<p>Hi</p>");
    // Written in decimal: 0x20003 is 131072 + 3 = 131075.
    first->alignType = 0x20003;
    first->rotate = -12.5;
    first->enableShadow = false;

    auto *second = new RdTextItm(doc.paper);
    // Chosen for number formatting: 0.00001 is written as 1e-05 and a third as 0.333333, that is,
    // with six significant digits. The four different margins would reveal two sides being
    // swapped.
    second->posInPrintPaper = PaperPos{0.00001, 1.0 / 3.0, 0.25, 0.125, PaperMargins{1, 2, 3, 4}};
    doc.paper->addTextItem(second);
}

// Each call reuses the same file name, so a path from an earlier call afterwards points to the
// newer content. A null string comes back when the file can't be opened.
QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("prjfile.xml"));
    QFile f(path);
    // Truncating matters because of the reused name: a shorter text would otherwise keep the tail
    // of the previous row and fail to parse.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write(bytes);
    // The file is closed, and so flushed, when f goes out of scope on return, before the caller
    // gets to load the path.
    return path;
}

// Puts the given paper content inside a complete, valid document, so a row only spells out the
// elements it is about. With props left empty there is no ProjectPropes element at all.
QByteArray project(const QByteArray &paperBody, const QByteArray &props = {})
{
    return "<!DOCTYPE vorneldoc>\n<RdProjStg>" + props + "<PrintPaperPages><TamblePaper>" +
           paperBody + "</TamblePaper></PrintPaperPages></RdProjStg>\n";
}

} // namespace

class TestProjectXml : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and removes its files when destroyed.
    QTemporaryDir dir;

private slots:
    void writesKnownDesignByteExact()
    {
        RdTambleDoc doc;
        fillKnownDesign(doc);
        const QString path = dir.filePath(QStringLiteral("golden.xml"));
        QVERIFY(doc.save(path));
        QFile f(path);
        // Opened without the Text flag, so line endings are compared as they are on disk and not
        // translated first.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray(GoldenProject));
    }

    void designWithoutCaptionsWritesNoList()
    {
        RdTambleDoc doc;
        const QString path = dir.filePath(QStringLiteral("nocaptions.xml"));
        QVERIFY(doc.save(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(!text.contains("TextItemLst"));
        // An untouched frame is saved with an offset of -1. This differs from a missing element,
        // which reads as 0 in readsPageItem.
        QVERIFY(text.contains("<imgleftoff>-1</imgleftoff>"));

        RdTambleDoc back;
        // The target gets a caption beforehand, so the empty list at the end proves that loading
        // replaces the captions instead of adding to them.
        back.paper->addTextItem(nullptr);
        QVERIFY(back.load(path));
        QVERIFY(back.paper->textItems.isEmpty());
    }

    void roundTrip()
    {
        RdTambleDoc doc;
        fillKnownDesign(doc);
        RdPageItm *page = doc.paper->pageItems.first();
        // More digits than the file keeps: -0.123456789 is written as -0.123457 and comes back
        // about 2e-7 off, which is why the comparison below needs a tolerance.
        page->imgLeftOff = -0.123456789;
        page->scale = 0.0123456789;
        doc.paper->textItems.first()->posInPrintPaper.width = 0.987654321;
        const QString path = dir.filePath(QStringLiteral("roundtrip.xml"));
        QVERIFY(doc.save(path));

        RdTambleDoc back;
        QVERIFY(back.load(path));
        QCOMPARE(back.paperSize, 1);
        QCOMPARE(back.frameStyle, 2);
        QCOMPARE(back.paper->pageItems.size(), 1);
        const RdPageItm *p = back.paper->pageItems.first();
        QCOMPARE(p->framePath, page->framePath);
        QCOMPARE(p->imagePath, page->imagePath);
        QCOMPARE(p->rotate, page->rotate);
        // Allows an error of 1e-6, absolute for values up to 1 and relative above that. A rotation
        // of -12.5 may thus differ by 0.0000125, while the rounded 0.987654321 is off by about
        // 3e-7 and passes.
        const auto close = [](double a, double b) {
            return qAbs(a - b) <= 1e-6 * qMax(1.0, qAbs(b));
        };
        QVERIFY(close(p->scale, page->scale));
        QVERIFY(close(p->imgLeftOff, page->imgLeftOff));
        QVERIFY(close(p->imgTopOff, page->imgTopOff));

        // Has to come before the loop: a failing QCOMPARE leaves the test, so at(i) never runs
        // past the end of a shorter loaded list.
        QCOMPARE(back.paper->textItems.size(), doc.paper->textItems.size());
        for (int i = 0; i < doc.paper->textItems.size(); ++i) {
            const RdTextItm *a = doc.paper->textItems.at(i);
            const RdTextItm *b = back.paper->textItems.at(i);
            QCOMPARE(b->content, a->content);
            QCOMPARE(b->alignType, a->alignType);
            QCOMPARE(b->enableShadow, a->enableShadow);
            QVERIFY(close(b->rotate, a->rotate));
            QVERIFY(close(b->scale, a->scale));
            QVERIFY(close(b->posInPrintPaper.x, a->posInPrintPaper.x));
            QVERIFY(close(b->posInPrintPaper.y, a->posInPrintPaper.y));
            QVERIFY(close(b->posInPrintPaper.width, a->posInPrintPaper.width));
            QVERIFY(close(b->posInPrintPaper.height, a->posInPrintPaper.height));
            QVERIFY(close(b->posInPrintPaper.margins.left, a->posInPrintPaper.margins.left));
            QVERIFY(close(b->posInPrintPaper.margins.bottom, a->posInPrintPaper.margins.bottom));
        }
    }

    void readsPageItem_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("framePath");
        QTest::addColumn<int>("rotate");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::newRow("all present")
            << QByteArray("<framepath>f.png</framepath><imagepath>prj/a.jpg</imagepath>"
                          "<rotate>180</rotate><scale>2</scale><imgleftoff>0.25</imgleftoff>"
                          "<imgtopoff>-1</imgtopoff>")
            << "f.png" << 180 << 2.0 << 0.25 << -1.0;
        QTest::newRow("missing values read as zero, not as new-frame defaults")
            << QByteArray("") << "" << 0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("scale not a number stays zero")
            << QByteArray("<scale>big</scale>") << "" << 0 << 0.0 << 0.0 << 0.0;
        // Leading blanks are skipped and reading stops at the first character that doesn't fit, so
        // " 90deg" gives 90 and "1.5x" gives 1.5. Text without a leading number, like big in the
        // row above, gives 0.
        QTest::newRow("leading number with junk")
            << QByteArray("<rotate> 90deg</rotate><scale>1.5x</scale>") << "" << 90 << 1.5 << 0.0
            << 0.0;
        QTest::newRow("background colour and unknown elements ignored")
            << QByteArray("<backgroundcolor>#fff</backgroundcolor><whatever>1</whatever>"
                          "<scale>1</scale>")
            << "" << 0 << 1.0 << 0.0 << 0.0;
        QTest::newRow("first of repeated elements counts")
            << QByteArray("<rotate>90</rotate><rotate>270</rotate>") << "" << 90 << 0.0 << 0.0
            << 0.0;
    }
    void readsPageItem()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, framePath);
        QFETCH(int, rotate);
        QFETCH(double, scale);
        QFETCH(double, left);
        QFETCH(double, top);

        RdTambleDoc doc;
        // Loading the fragment has to succeed even in the rows with bad or missing values; those
        // affect single fields, never the result of the load.
        QVERIFY(doc.load(writeFile(dir, project("<PageItm>" + body + "</PageItm>"))));
        QCOMPARE(doc.paper->pageItems.size(), 1);
        const RdPageItm *p = doc.paper->pageItems.first();
        QCOMPARE(p->framePath, framePath);
        QCOMPARE(p->rotate, rotate);
        // QCOMPARE allows doubles only a relative error, so an expected 0.0 is met by nothing but
        // zero itself.
        QCOMPARE(p->scale, scale);
        QCOMPARE(p->imgLeftOff, left);
        QCOMPARE(p->imgTopOff, top);
    }

    void readsCaption_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("content");
        QTest::addColumn<uint>("align");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("shadow");
        // Without posinprintpaper the rest of the caption is not read either: the content and the
        // 3 in the file are ignored, and alignment 65537, scale 1 and the shadow stay as
        // constructed.
        QTest::newRow("no position keeps construction values")
            << QByteArray("<conent>PHA+SGk8L3A+</conent><aligntype>3</aligntype>") << 0.0 << 0.0
            << "" << 65537u << 1.0 << true;
        // Once the position element exists, even an empty one, the missing values are overwritten
        // with zero, so scale drops from 1 to 0 and the shadow goes from on to off.
        QTest::newRow("position present, rest missing reads zeros and no shadow")
            << QByteArray("<posinprintpaper><x>0.25</x></posinprintpaper>") << 0.25 << 0.0 << ""
            << 0u << 0.0 << false;
        QTest::newRow("shadow needs exactly true")
            << QByteArray("<posinprintpaper/><enableshadow>True</enableshadow>") << 0.0 << 0.0 << ""
            << 0u << 0.0 << false;
        // Content is normally base64, but text that can't be decoded as such is taken literally
        // instead of being lost. The next row does the same with <b>! after the XML entities are
        // resolved.
        QTest::newRow("content starting with = is raw text")
            << QByteArray(
                   "<posinprintpaper/><conent>=abc</conent><enableshadow>true</enableshadow>")
            << 0.0 << 0.0 << "=abc" << 0u << 0.0 << true;
        QTest::newRow("content without alphabet is raw text")
            << QByteArray("<posinprintpaper/><conent>&lt;b&gt;!</conent>") << 0.0 << 0.0 << "<b>!"
            << 0u << 0.0 << false;
        QTest::newRow("empty content")
            << QByteArray("<posinprintpaper/><conent></conent><scale>0.5</scale>") << 0.0 << 0.0
            << "" << 0u << 0.5 << false;
        QTest::newRow("bad numbers leave zeros")
            << QByteArray("<posinprintpaper><x>left</x><width>.75</width></posinprintpaper>"
                          "<aligntype>centre</aligntype>")
            << 0.0 << 0.75 << "" << 0u << 0.0 << false;
    }
    void readsCaption()
    {
        QFETCH(QByteArray, body);
        QFETCH(double, x);
        QFETCH(double, width);
        QFETCH(QString, content);
        QFETCH(uint, align);
        QFETCH(double, scale);
        QFETCH(bool, shadow);

        RdTambleDoc doc;
        // The rows supply only the inside of one TextItem; the page item and the list around it
        // are the same for each.
        const QByteArray paper =
            "<PageItm/><TextItemLst><TextItem>" + body + "</TextItem></TextItemLst>";
        QVERIFY(doc.load(writeFile(dir, project(paper))));
        QCOMPARE(doc.paper->textItems.size(), 1);
        const RdTextItm *t = doc.paper->textItems.first();
        QCOMPARE(t->posInPrintPaper.x, x);
        QCOMPARE(t->posInPrintPaper.width, width);
        QCOMPARE(t->content, content);
        QCOMPARE(t->alignType, quint32(align));
        QCOMPARE(t->scale, scale);
        QCOMPARE(t->rotate, 0.0);
        QCOMPARE(t->enableShadow, shadow);
    }

    // The columns after xml give the expected state after loading: the return value, both
    // settings, whether the document still has the very same paper object, and that paper's number
    // of page items.
    void readsDocument_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("paperSize");
        QTest::addColumn<int>("frameStyle");
        QTest::addColumn<bool>("paperKept");
        QTest::addColumn<int>("pageItems");
        // The document starts as paper size 1, style 3, with one caption on its paper.
        QTest::newRow("wrong root changes nothing")
            << QByteArray("<Other><ProjectPropes><papersize>0</papersize></ProjectPropes>"
                          "<PrintPaperPages><TamblePaper/></PrintPaperPages></Other>")
            << false << 1 << 3 << true << 1;
        QTest::newRow("parse error changes nothing")
            << QByteArray("<RdProjStg><ProjectPropes><papersize>0</papersize>") << false << 1 << 3
            << true << 1;
        // A false result doesn't mean nothing happened: the settings are taken over before the
        // missing pages end the load, so 1 and 3 become 0 and 2 while the paper stays.
        QTest::newRow("props without pages change props, keep paper")
            << QByteArray("<RdProjStg><ProjectPropes><papersize>0</papersize>"
                          "<framestyle>2</framestyle></ProjectPropes></RdProjStg>")
            << false << 0 << 2 << true << 1;
        // The style goes from 3 to 1 although the file names none, since a present ProjectPropes
        // element sets both values. Without that element, as in the next row, the 3 survives.
        QTest::newRow("props element resets missing style to ball")
            << QByteArray("<RdProjStg><ProjectPropes><papersize>1</papersize></ProjectPropes>"
                          "<PrintPaperPages><TamblePaper><PageItm/></TamblePaper>"
                          "</PrintPaperPages></RdProjStg>")
            << true << 1 << 1 << false << 1;
        QTest::newRow("no props element keeps props")
            << QByteArray("<RdProjStg><PrintPaperPages><TamblePaper><PageItm/></TamblePaper>"
                          "</PrintPaperPages></RdProjStg>")
            << true << 1 << 3 << false << 1;
        // The one page item is what a newly made paper starts with. An empty TamblePaper element,
        // as in the next row, ends up with none because the list then follows the file.
        QTest::newRow("pages without paper give a new empty paper")
            << QByteArray("<RdProjStg><PrintPaperPages/></RdProjStg>") << true << 1 << 3 << false
            << 1;
        QTest::newRow("paper without page items has an empty list")
            << QByteArray(
                   "<RdProjStg><PrintPaperPages><TamblePaper/></PrintPaperPages></RdProjStg>")
            << true << 1 << 3 << false << 0;
        // The papers hold two and three page items, so a count of 3 shows that the last one was
        // used and that the items weren't added up to 5.
        QTest::newRow("last of several papers wins")
            << QByteArray("<RdProjStg><PrintPaperPages><TamblePaper><PageItm/><PageItm/>"
                          "</TamblePaper><TamblePaper><PageItm/><PageItm/><PageItm/></TamblePaper>"
                          "</PrintPaperPages></RdProjStg>")
            << true << 1 << 3 << false << 3;
        QTest::newRow("with doctype and unknown elements")
            << QByteArray("<!DOCTYPE vorneldoc><RdProjStg><Extra/><PrintPaperPages><Other/>"
                          "<TamblePaper><PageItm/></TamblePaper></PrintPaperPages></RdProjStg>")
            << true << 1 << 3 << false << 1;
    }
    void readsDocument()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, result);
        QFETCH(int, paperSize);
        QFETCH(int, frameStyle);
        QFETCH(bool, paperKept);
        QFETCH(int, pageItems);

        RdTambleDoc doc;
        // Settings and caption are put in place first so that a load which leaves them alone can
        // be told from one which resets them.
        doc.setPaperProps(ProjectProps{1, 3});
        doc.paper->addTextItem(nullptr);
        // QPointer turns null when its object is deleted, which lets the checks below ask whether
        // the old paper still exists without touching freed memory.
        QPointer<TamblePaper> before = doc.paper;

        QCOMPARE(doc.load(writeFile(dir, xml)), result);
        QCOMPARE(doc.paperSize, paperSize);
        QCOMPARE(doc.frameStyle, frameStyle);
        QVERIFY(doc.paper);
        QCOMPARE(doc.paper == before.data(), paperKept);
        QCOMPARE(doc.paper->pageItems.size(), pageItems);
        // A paper given up by a load stays alive: the canvas may still point into it.
        QVERIFY(!before.isNull());
        // Besides being alive, the old paper must keep its content, so its caption may be neither
        // deleted nor moved to the new paper.
        QCOMPARE(before->textItems.size(), 1);
    }

    // Comparing the pointer shows that the document keeps the same paper object and doesn't swap
    // it for an equal new one.
    void missingFileIsRefused()
    {
        RdTambleDoc doc;
        TamblePaper *paper = doc.paper;
        QVERIFY(!doc.load(dir.filePath(QStringLiteral("does-not-exist.xml"))));
        QCOMPARE(doc.paper, paper);
    }

    // Counterpart to the lifetime check in readsDocument: a replaced paper outlives the load but
    // not the document, so replaced papers don't pile up beyond it. Code holding pointers into an
    // old paper must let go of them before the document is destroyed.
    void givenUpPapersGoWithTheDocument()
    {
        QPointer<TamblePaper> old;
        {
            RdTambleDoc doc;
            old = doc.paper;
            QVERIFY(doc.load(writeFile(dir, project("<PageItm/>"))));
            QVERIFY(!old.isNull());
        }
        QVERIFY(old.isNull());
    }
};

QTEST_GUILESS_MAIN(TestProjectXml)
#include "tst_projectxml.moc"
