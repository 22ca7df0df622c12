// The main window: size, position, pane layout, own maximise and restore, the Delete
// action, the bottom pane's two states and the configuration written on close.

#include "FrameBar.h"
#include "MyEditBox.h"
#include "RdAppCfg.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "Tamble.h"
#include "TamblePaper.h"
#include "TbBottomCtrlPane.h"
#include "TbCaptionDocument.h"
#include "TbCentPane.h"
#include "TBLeftCtrlPane.h"
#include "TbPrjCtrlPane.h"
#include "TextEdit.h"
#include "TextViewItem.h"
#include "TopInfoLabel.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <QTextEdit>

// Exercises the main window through its widgets and slots, reading back geometry, document state
// and files on disk. The working directory is moved into a temporary folder once, and everything
// the window reads or writes by relative path, the configuration and the project folder among
// them, lands there. Each test builds its own window after the configuration has been removed, so
// one that needs stored settings must write them before constructing it. Tests that depend on
// layout, focus or visibility also show the window and wait for it, while the others work on a
// window that is never shown.
class TestTamble : public QObject
{
    Q_OBJECT

private:
    // Must outlive every test, because the process's current directory points into it; the folder
    // is deleted along with this object.
    QTemporaryDir dir;

    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Has to be called before a window is constructed, since the settings are expected to be in
    // force as soon as the constructor returns. The file is closed, and so flushed, when f goes
    // out of scope at the end.
    void writeConfig(const QByteArray &xml)
    {
        QFile f(QStringLiteral("appcfg.xml"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(xml);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir().mkpath(QStringLiteral("prj")));
    }

    // Runs before every test function and every data row, so settings left by one window, for
    // instance on close, never reach the next.
    void init() { QFile::remove(QStringLiteral("appcfg.xml")); }

    void startsFramelessCentredAt1024x768()
    {
        Tamble w;
        QCOMPARE(w.size(), QSize(1024, 768));
        QCOMPARE(w.minimumSize(), QSize(850, 650));
        QVERIFY(w.windowFlags().testFlag(Qt::FramelessWindowHint));
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        // Centring uses the virtual desktop, which spans all screens, whereas maximising uses the
        // primary screen's available area. On a single 1920 x 1080 screen the position is (448,
        // 156).
        QCOMPARE(w.pos(), QPoint((desktop.width() - 1024) / 2, (desktop.height() - 768) / 2));
        QCOMPARE(w.objectName(), QStringLiteral("TambleClass"));
        QVERIFY(!w.appCfg.mainwndMaximized);
    }

    void cannotShrinkBelowMinimum()
    {
        Tamble w;
        w.resize(400, 300);
        QCOMPARE(w.size(), QSize(850, 650));
        // Width and height are limited independently: 849 is raised to 850 while the height of 900
        // is kept.
        w.resize(849, 900);
        QCOMPARE(w.size(), QSize(850, 900));
    }

    void layout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("start size") << QSize(1024, 768);
        QTest::newRow("minimum") << QSize(850, 650);
        QTest::newRow("large") << QSize(1600, 1200);
        QTest::newRow("wide and low") << QSize(1900, 700);
    }
    void layout()
    {
        QFETCH(QSize, size);
        Tamble w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(size);
        // Lets pending resize and layout events run before the geometry is read.
        QCoreApplication::processEvents();
        const int W = w.width();
        const int H = w.height();
        // The status bar's height depends on the style and font, so it is measured and the
        // expected rectangles are built from it.
        const int S = w.ui.statusBar->height();
        QVERIFY(S > 0);
        QCOMPARE(w.ui.statusBar->geometry().bottom(), H - 1);
        QCOMPARE(w.titleBar->geometry(), QRect(0, 0, W, 77));
        QCOMPARE(w.leftPane->geometry(), QRect(2, 77, 242, H - S - 79));
        // The rectangles interlock. The left pane ends at x = 244, where this one starts, and this
        // one ends at W - 2, where the right edge begins. Its bottom, 77 + H - S - 183 = H - S -
        // 106, is the top of the bottom pane.
        QCOMPARE(w.centPane->geometry(), QRect(244, 77, W - 246, H - S - 183));
        QCOMPARE(w.bottomPane->geometry(), QRect(246, H - S - 106, W - 248, 105));
        QCOMPARE(w.leftEdge->geometry(), QRect(0, 73, 2, H));
        QCOMPARE(w.rightEdge->geometry(), QRect(W - 2, 73, 2, H));
        // The panes under the bottom pane: project buttons spanning the pane.
        QCOMPARE(w.bottomPane->prjPane->size(), w.bottomPane->size());
        // Measured from the pane's right side, so the button moves with the window: at W = 1024
        // the pane is 776 wide and the button sits at x = 664.
        QCOMPARE(w.bottomPane->prjPane->btnPrint->pos(), QPoint(W - 248 - 112, 45));

        // The mask cuts the corners and keeps the inside.
        const QRegion mask = w.mask();
        QVERIFY(!mask.contains(QPoint(0, 0)));
        QVERIFY(!mask.contains(QPoint(W - 1, H - 1)));
        QVERIFY(mask.contains(QPoint(W / 2, H / 2)));
        QVERIFY(mask.contains(QPoint(W / 2, 0)));
        QVERIFY(mask.contains(QPoint(0, H / 2)));
    }

    void ownMaximiseAndRestore()
    {
        Tamble w;
        const QRect start = w.geometry();
        w.OnMaxmize();
        QVERIFY(w.appCfg.isMainwndMaximized());
        QCOMPARE(w.geometry(), available());
        // The rectangle from before maximising is kept by the window itself, and OnRestore depends
        // on it.
        QCOMPARE(w.normalGeometry, start);
        QVERIFY(!w.isMaximized()); // Qt's own maximised state is not used
        w.OnRestore();
        QVERIFY(!w.appCfg.isMainwndMaximized());
        QCOMPARE(w.geometry(), start);
    }

    void startsMaximisedFromConfiguration()
    {
        writeConfig("<RdAppCfg><MainwndMaximized>1</MainwndMaximized></RdAppCfg>");
        Tamble w;
        QVERIFY(w.appCfg.isMainwndMaximized());
        QCOMPARE(w.geometry(), available());
        // Restoring returns to the centred start rectangle.
        w.OnRestore();
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        QCOMPARE(w.geometry(),
                 QRect((desktop.width() - 1024) / 2, (desktop.height() - 768) / 2, 1024, 768));
    }

    void closingWritesConfiguration()
    {
        // A setting the test never touches afterwards: finding 9 again at the end shows that
        // closing writes back loaded values as well as changed ones.
        writeConfig("<RdAppCfg><PrintSeam>9</PrintSeam></RdAppCfg>");
        {
            Tamble w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.appCfg.setLastPictureViewFolder(QStringLiteral("/photos"));
            // With the input file gone, whatever is loaded below can only have been written by the
            // close.
            QFile::remove(QStringLiteral("appcfg.xml"));
            QVERIFY(w.close());
        }
        RdAppCfg cfg;
        QVERIFY(cfg.load(QStringLiteral("appcfg.xml")));
        QCOMPARE(cfg.lastPictureViewFolder, QStringLiteral("/photos"));
        QCOMPARE(cfg.printSeam, 9);
    }

    void deleteKeyTriggersDeleteAction()
    {
        Tamble w;
        w.show();
        w.activateWindow();
        // Shortcuts are delivered only in an active window, so the key must not be sent before
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QSignalSpy spy(w.deleteAction, &QAction::triggered);
        QTest::keyClick(&w, Qt::Key_Delete);
        QCOMPARE(spy.count(), 1);
        QVERIFY(w.actions().contains(w.deleteAction));
    }

    void bottomPaneSwapsButtonsAndEditor()
    {
        Tamble w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.doc->paper->addTextItem(nullptr);
        RdTextItm *caption = w.doc->paper->textItems.last();
        caption->content = QStringLiteral("<p>Happy birthday</p>");
        // Declared after the window and therefore destroyed before it.
        TextViewItem view(false, &w);
        view.model = caption;

        w.onSelectionChanged(nullptr, &view);
        QVERIFY(w.bottomPane->textEditor);
        QVERIFY(!w.bottomPane->prjPane->isVisible());
        QCOMPARE(w.bottomPane->textEditor->size(), w.bottomPane->size());
        QVERIFY(!w.bottomPane->textEditor->isWindow());
        QVERIFY(
            w.bottomPane->textEditor->editBox->toHtml().contains(QStringLiteral("Happy birthday")));

        // With neither selection argument set, the editor pointer must become null and the project
        // buttons return.
        w.onSelectionChanged(nullptr, nullptr);
        QVERIFY(!w.bottomPane->textEditor);
        QVERIFY(w.bottomPane->prjPane->isVisible());
    }

    void newProjectEmptiesProjectFolder()
    {
        QDir prj(QStringLiteral("prj"));
        QVERIFY(prj.mkpath(QStringLiteral("sub")));
        for (const char *name : {"a.jpg", "prjfile.xml", ".hidden"}) {
            QFile f(prj.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Tamble w;
        // Values other than the defaults, so that the zeros checked after newProject prove a
        // reset.
        w.doc->setPaperProps(ProjectProps{1, 2});
        w.projectPath = QStringLiteral("/somewhere/old.tb");
        w.newProject();
        QVERIFY(w.projectPath.isEmpty());
        QCOMPARE(w.doc->paperSize, 0);
        QCOMPARE(w.doc->frameStyle, 0);
        // Plain files go, while hidden files and subfolders stay. The Hidden filter is needed for
        // the listing to show the survivor at all.
        QCOMPARE(prj.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral(".hidden")});
        QVERIFY(prj.exists(QStringLiteral("sub")));
        QVERIFY(w.leftPane->btnA4Paper->isChecked());
        QVERIFY(!w.leftPane->btnBall->isChecked());
        QVERIFY(!w.leftPane->btnHeart->isChecked());
        QVERIFY(!w.leftPane->btnStar->isChecked());
    }

    void sliderFollowsTheDesignsScale_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("position");
        // The rows fit steps of 0.004 with position 0 standing for 0.004: 0.256 / 0.004 = 64, less
        // one gives 63, and 1.0 gives 249. Results outside 0 to 500 are clamped to the nearer end.
        QTest::newRow("small scale of an opened design") << 0.256 << 63;
        QTest::newRow("one") << 1.0 << 249;
        QTest::newRow("above the range") << 7.5 << 500;
        QTest::newRow("below the range") << 0.0 << 0;
    }
    void sliderFollowsTheDesignsScale()
    {
        QFETCH(double, scale);
        QFETCH(int, position);
        QVERIFY(QDir().mkpath(QStringLiteral("pics")));
        QImage picture(3000, 2400, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(QStringLiteral("pics/photo.png")));

        // Shown, so that the paper has its size: the frame refuses zooms that show the photo
        // less than 50 units high, and the photo is large enough to be shown higher at
        // every zoom of the table.
        Tamble w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.newProject();
        w.doc->paper->pageItems.first()->scale = scale;
        w.newProject(); // a new design has scale 1
        QCOMPARE(w.leftPane->sliderPhotoScale->value(), 249);

        w.usePhoto(QDir::current().absoluteFilePath(QStringLiteral("pics/photo.png")));
        // Set after the photo is placed, so that the row's scale is the one in force when the
        // slider is updated.
        w.doc->paper->pageItems.first()->scale = scale;
        w.leftPane->showPhotoScale(scale);
        QCOMPARE(w.leftPane->sliderPhotoScale->value(), position);
        // Setting the slider from the design sends nothing back.
        QCOMPARE(w.doc->paper->pageItems.first()->scale, scale);
        // The next nudge starts from there instead of jumping to the old position.
        if (position < 500) {
            w.leftPane->sliderPhotoScale->setValue(position + 1);
            QVERIFY(std::abs(w.doc->paper->pageItems.first()->scale -
                             TBLeftCtrlPane::sliderToScale(position + 1)) < 1e-9);
        }
    }
};

QTEST_MAIN(TestTamble)
#include "tst_tamble.moc"
