// The design model: defaults, list operations and who owns what.

#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "TamblePaper.h"

#include <QPointer>
#include <QTest>

// The slots share no state: each builds its own document, paper or item, so they pass alone and in
// any order. Ownership is watched through QPointer, which turns null when its object is destroyed
// and so can be asked after a delete without touching freed memory.
class TestRdTambleDoc : public QObject
{
    Q_OBJECT

private:
    // Used both for a new document and after a reset, so the two must yield the same paper. A
    // failing check returns from this helper alone: the test is marked as failed, but the calling
    // slot goes on with its next line.
    static void checkFreshPaper(TamblePaper *paper)
    {
        QVERIFY(paper);
        QCOMPARE(paper->pageItems.size(), 1);
        // The size check above has to come first, because first() must not be called on an empty
        // list.
        const RdPageItm *item = paper->pageItems.first();
        QVERIFY(item->framePath.isEmpty());
        QVERIFY(item->imagePath.isEmpty());
        QCOMPARE(item->rotate, 0);
        QCOMPARE(item->scale, 1.0);
        QCOMPARE(item->imgLeftOff, -1.0);
        QCOMPARE(item->imgTopOff, -1.0);
        QVERIFY(item->viewItem == nullptr);
        QVERIFY(paper->textItems.isEmpty());
    }

private slots:
    void newDocument()
    {
        RdTambleDoc doc;
        QCOMPARE(doc.paperSize, 0);
        QCOMPARE(doc.frameStyle, 1);
        checkFreshPaper(doc.paper);
        QCOMPARE(doc.paper->parent(), &doc);
    }

    void resetReplacesPaperAndProps()
    {
        RdTambleDoc doc;
        // Passing null makes the paper create a default caption itself. Together with the changed
        // image path it dirties the paper, so a reset that kept anything would fail the
        // fresh-paper check.
        doc.paper->addTextItem(nullptr);
        doc.paper->pageItems.first()->imagePath = QStringLiteral("prj/a.jpg");
        // Comparing addresses would prove little here, since a new paper may be allocated where
        // the old one was.
        QPointer<TamblePaper> old = doc.paper;

        // The first number ends up in paperSize and the second in frameStyle; both differ from the
        // defaults 0 and 1.
        QVERIFY(doc.resetPaper(ProjectProps{1, 3}));
        QCOMPARE(doc.paperSize, 1);
        QCOMPARE(doc.frameStyle, 3);
        QVERIFY(old.isNull());
        checkFreshPaper(doc.paper);
    }

    void setPaperPropsKeepsPaper()
    {
        RdTambleDoc doc;
        TamblePaper *paper = doc.paper;
        doc.paper->addTextItem(nullptr);
        QVERIFY(doc.setPaperProps(ProjectProps{1, 2}));
        QCOMPARE(doc.paperSize, 1);
        QCOMPARE(doc.frameStyle, 2);
        // Unlike resetPaper, this changes the two properties alone: the same paper object stays,
        // with its caption.
        QCOMPARE(doc.paper, paper);
        QCOMPARE(paper->textItems.size(), 1);
    }

    void defaultCaption()
    {
        TamblePaper paper;
        QVERIFY(paper.addTextItem(nullptr));
        QCOMPARE(paper.textItems.size(), 1);
        const RdTextItm *t = paper.textItems.first();
        QCOMPARE(t->posInPrintPaper.x, 0.1);
        QCOMPARE(t->posInPrintPaper.y, 0.5);
        QCOMPARE(t->posInPrintPaper.width, 0.5);
        QCOMPARE(t->posInPrintPaper.height, 0.05);
        QCOMPARE(t->posInPrintPaper.margins.left, 0.0);
        QCOMPARE(t->posInPrintPaper.margins.bottom, 0.0);
        QVERIFY(t->content.isEmpty());
        QCOMPARE(t->scale, 1.0);
        QCOMPARE(t->rotate, 0.0);
        QVERIFY(t->enableShadow);
        QCOMPARE(t->alignType, quint32(0x00010001));
        // The caption has no QObject parent, so the paper must delete it by its own means rather
        // than through the object tree.
        QVERIFY(t->parent() == nullptr);
    }

    void getTextItemsOnEmptyPaperLeavesList()
    {
        TamblePaper paper;
        // The list starts with a foreign entry so that clearing it or adding to it would show.
        RdTextItm sentinel;
        QList<RdTextItm *> out{&sentinel};
        QVERIFY(!paper.getTextItems(out));
        QCOMPARE(out.size(), 1);
        QCOMPARE(out.first(), &sentinel);

        paper.addTextItem(nullptr);
        // With a caption present the list is replaced, not appended to: the sentinel is gone and
        // only the paper's own items are in it.
        QVERIFY(paper.getTextItems(out));
        QCOMPARE(out, paper.textItems);
    }

    void removeTextItem()
    {
        TamblePaper paper;
        paper.addTextItem(nullptr);
        paper.addTextItem(nullptr);
        RdTextItm *first = paper.textItems.at(0);
        RdTextItm *second = paper.textItems.at(1);

        auto *stranger = new RdTextItm;
        // Removing an item the paper does not hold still returns true. The list stays as it was
        // and the item is not deleted, so the caller has to do that.
        QVERIFY(paper.removeTextItem(stranger));
        QCOMPARE(paper.textItems.size(), 2);
        delete stranger;

        QPointer<RdTextItm> gone = first;
        // For a caption it does hold, the paper both takes it off the list and deletes it; callers
        // must drop their pointer.
        QVERIFY(paper.removeTextItem(first));
        QVERIFY(gone.isNull());
        QCOMPARE(paper.textItems, QList<RdTextItm *>{second});
    }

    void paperOwnsEverythingItWasGiven()
    {
        auto *paper = new TamblePaper;
        QPointer<RdPageItm> original = paper->pageItems.first();
        auto *given = new RdPageItm;
        QPointer<RdPageItm> givenWatch = given;
        paper->setPageItems({given});
        // The default item dropped out of the list but is still owned by the paper.
        QVERIFY(!original.isNull());
        QCOMPARE(paper->pageItems, QList<RdPageItm *>{given});

        auto *caption = new RdTextItm;
        QPointer<RdTextItm> captionWatch = caption;
        paper->addTextItem(caption);

        // Deleting the paper must take all three along: the replaced default item, the item given
        // through setPageItems and the caption given through addTextItem.
        delete paper;
        QVERIFY(original.isNull());
        QVERIFY(givenWatch.isNull());
        QVERIFY(captionWatch.isNull());
    }

    void pageItemAccessors()
    {
        RdPageItm item;
        QString s;
        int i = 0;
        double d = 0;
        QVERIFY(item.setFramePath(QStringLiteral("/t/f.png")));
        QVERIFY(item.getFramePath(s));
        QCOMPARE(s, QStringLiteral("/t/f.png"));
        QVERIFY(item.setImagePath(QStringLiteral("prj/a.jpg")));
        QVERIFY(item.getImagePath(s));
        QCOMPARE(s, QStringLiteral("prj/a.jpg"));
        // Rotation is never wrapped: four right turns are 360.
        for (int k = 0; k < 4; ++k) {
            // Each turn reads the stored angle and writes it back 90 higher, giving 90, 180, 270
            // and 360. Wrapping anywhere on the way would end at 0.
            item.getRotate(i);
            item.setRotate(i + 90);
        }
        QVERIFY(item.getRotate(i));
        QCOMPARE(i, 360);
        QVERIFY(item.setScale(1.5));
        QVERIFY(item.getScale(d));
        QCOMPARE(d, 1.5);
    }
};

QTEST_GUILESS_MAIN(TestRdTambleDoc)
#include "tst_rdtambledoc.moc"
