// The history on its own: a step that an operation finishes a moment later (a new photo
// moved to its faces) joins what came after into that step, but only while nothing has
// happened to the design since.

#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "TamblePaper.h"
#include "TbDesignHistory.h"
#include "TbDesignState.h"

#include <QtTest>
#include <QUndoStack>

namespace {

// Looks the page up afresh at each call, since undo, redo or a reset may have put another item in
// its place; a kept pointer might be stale.
RdPageItm *pageOf(RdTambleDoc &doc)
{
    return doc.paper->pageItems.first();
}

} // namespace

class TestDesignHistory : public QObject
{
    Q_OBJECT

private slots:
    void extendLast_data()
    {
        // The string names what happens between the photo's step and the attempt to extend it; the
        // flag says whether the attempt must succeed.
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("extends");
        QTest::newRow("nothing") << "nothing" << true;
        QTest::newRow("undone") << "undone" << false;
        // Undone and redone, the photo's step is the last one again and the design is as it left
        // it, so it may still be extended.
        QTest::newRow("undone and redone") << "redone" << true;
        QTest::newRow("another step") << "step" << false;
        QTest::newRow("gesture open") << "gesture" << false;
        QTest::newRow("saved") << "saved" << false;
        QTest::newRow("design replaced") << "reset" << false;
    }

    void extendLast()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, extends);
        RdTambleDoc doc;
        doc.resetPaper(ProjectProps{0, 2});
        // The history puts a state back through this callback; the test needs only the state and
        // ignores both numbers.
        TbDesignHistory history(&doc, [&doc](const TbDesignState &s, int, int) { s.applyTo(&doc); },
                                {});
        // Taken before the page is touched, because note() is given the state from before the
        // change.
        const TbDesignState empty = TbDesignState::of(&doc);

        // A photo comes, placed the ordinary way.
        RdPageItm *page = pageOf(doc);
        page->imagePath = QStringLiteral("prj/portrait.jpg");
        page->scale = 0.5;
        page->imgLeftOff = 0.1;
        history.note(empty);
        const quint64 photoStep = history.lastStep();
        QVERIFY(photoStep != 0);
        const TbDesignState centred = TbDesignState::of(&doc);

        if (meanwhile == QLatin1String("undone")) {
            history.undo();
        } else if (meanwhile == QLatin1String("redone")) {
            history.undo();
            history.redo();
        } else if (meanwhile == QLatin1String("step")) {
            const TbDesignState before = TbDesignState::of(&doc);
            pageOf(doc)->rotate = 90;
            history.note(before);
        } else if (meanwhile == QLatin1String("gesture")) {
            history.beginGesture();
        } else if (meanwhile == QLatin1String("saved")) {
            history.markSaved();
        } else if (meanwhile == QLatin1String("reset")) {
            // The design and its history are reset together, as the old steps describe a design
            // that is gone.
            doc.resetPaper(ProjectProps{0, 2});
            history.reset();
        }
        // Counted after the interlude, and undone steps still count: 2 for another step, 0 after a
        // reset, 1 otherwise. Extending must not change the number, whether it succeeds or is
        // refused.
        const int steps = history.stack()->count();
        QCOMPARE(history.canExtendLast(photoStep), extends);

        // The move to the faces.
        pageOf(doc)->scale = 1.5;
        pageOf(doc)->imgLeftOff = -0.2;
        const TbDesignState byFaces = TbDesignState::of(&doc);
        QCOMPARE(history.extendLast(photoStep), extends);
        QCOMPARE(history.stack()->count(), steps);
        if (!extends)
            return;
        // The joined step keeps the name of the photo's step.
        QCOMPARE(history.stack()->undoText(), QStringLiteral("Photo"));
        QVERIFY(history.isChanged());
        // One undo goes past both the move and the placing, and one redo brings back the moved
        // photo, not the centred one.
        history.undo();
        QVERIFY(TbDesignState::of(&doc) == empty);
        history.redo();
        QVERIFY(TbDesignState::of(&doc) == byFaces);
        QVERIFY(!(byFaces == centred));
        // Joined once, the step takes nothing more.
        QVERIFY(!history.extendLast(0));
    }

    // Every step has a number of its own, also after the stack has been cleared.
    void stepsAreNumberedOnce()
    {
        RdTambleDoc doc;
        doc.resetPaper(ProjectProps{0, 1});
        TbDesignHistory history(&doc, [&doc](const TbDesignState &s, int, int) { s.applyTo(&doc); },
                                {});
        QCOMPARE(history.lastStep(), quint64(0));
        QList<quint64> seen;
        // The three turns give 90, 180 and 270 degrees, so each is a real change. The reset after
        // the second empties the stack, and the third must still get an unused number.
        for (int i = 0; i < 3; ++i) {
            const TbDesignState before = TbDesignState::of(&doc);
            pageOf(doc)->rotate += 90;
            history.note(before);
            QVERIFY(!seen.contains(history.lastStep()));
            seen.append(history.lastStep());
            if (i == 1)
                history.reset();
        }
        // Only the step made after the reset is on the stack, so a single undo leaves none, and
        // lastStep() reports that as 0.
        history.undo();
        QCOMPARE(history.lastStep(), quint64(0));
    }
};

QTEST_GUILESS_MAIN(TestDesignHistory)
#include "tst_designhistory.moc"
