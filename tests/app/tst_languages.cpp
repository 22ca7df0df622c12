// The interface languages on the main window: the menu built from the "lang" folder, choosing
// a language through the design control pane's menu, what is stored and loaded at the next
// start, the guard on stored paths, and the right-to-left layout.

#include "FrameBar.h"
#include "RdAppCfg.h"
#include "Tamble.h"
#include "TbBottomCtrlPane.h"
#include "TbCentPane.h"
#include "TbLanguageTable.h"
#include "TBLeftCtrlPane.h"
#include "TbPrjCtrlPane.h"
#include "TopInfoLabel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>

namespace {

// The strings are put into the XML as they are, so a message may hold no ampersand or angle
// bracket.
struct Message
{
    const char *context;
    const char *source;
    const char *translation;
};

// Counts the language changes the application sees, that is every translation installed.
class LanguageChangeCounter : public QObject
{
public:
    int count = 0;
    // A filter on the application object sees the events of other objects too, so the first
    // condition leaves out the LanguageChange events widgets receive. Returning false passes each
    // event on, which keeps the texts updating as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};

} // namespace

// Whether a text without right-to-left letters shows its characters in the order they are
// written when the interface runs right to left (a sign after a Latin name stays after it).
bool readsInWrittenOrder(const QString &text, const QFont &font)
{
    // Lays the text out as one line with a right-to-left base direction and compares the cursor
    // positions of its characters in written order. They must grow strictly. For "A+" the plus
    // takes the base direction and lands left of the letter, so its position does not pass the
    // letter's and the result is false.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    qreal last = -1;
    for (int i = 0; i < text.size(); ++i) {
        // Direction marks and other format characters take no width; they would share a position
        // with their neighbour and fail the strict comparison.
        if (text.at(i).category() == QChar::Other_Format)
            continue;
        const qreal x = line.cursorToX(i);
        if (x <= last)
            return false;
        last = x;
    }
    return true;
}

// DirR covers Hebrew letters and DirAL Arabic ones. Text with such letters rightly runs right to
// left, so the fit test applies the written-order check only where this is false; empty text gives
// false.
bool hasRightToLeftLetters(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
}

// The tests share one process and so one QApplication: an installed translation and the layout
// direction can outlast the window that set them, which is why several tests choose English again
// before they end. Files are reset before each test by init.
class TestLanguages : public QObject
{
    Q_OBJECT

private:
    // Becomes the current folder in initTestCase, so the relative paths used here, such as lang/
    // and appcfg.xml, lie inside it.
    QTemporaryDir dir;

    static bool writeFile(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               f.write(content) == content.size();
    }

    // A translation file made from a few messages with the real compiler, so that the test
    // knows exactly what each language says.
    static bool writeTranslation(const QString &qmPath, const QList<Message> &messages)
    {
        QByteArray ts = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                        "<TS version=\"2.1\">\n";
        for (const Message &m : messages) {
            ts += QByteArray("<context><name>") + m.context + "</name><message><source>" +
                  m.source + "</source><translation>" + m.translation +
                  "</translation></message></context>\n";
        }
        ts += "</TS>\n";
        // The source lies beside the result only while the compiler runs: lang/tambler_de.qm.ts is
        // turned into lang/tambler_de.qm and then removed, also when compiling failed, so the
        // folder holds just what a test puts there.
        const QString tsPath = qmPath + QStringLiteral(".ts");
        if (!writeFile(tsPath, ts))
            return false;
        const int rc =
            QProcess::execute(QStringLiteral(TAMBLE_LRELEASE),
                              {QStringLiteral("-silent"), tsPath, QStringLiteral("-qm"), qmPath});
        QFile::remove(tsPath);
        return rc == 0 && QFileInfo::exists(qmPath);
    }

    static QStringList actionTexts(const Tamble &w)
    {
        QStringList texts;
        for (const QAction *a : w.langActions)
            texts << a->text();
        return texts;
    }

    // Empty when no entry is checked, which is what the data rows without English expect.
    static QString checkedText(const Tamble &w)
    {
        for (const QAction *a : w.langActions) {
            if (a->isChecked())
                return a->text();
        }
        return {};
    }

    // Opens the language button's menu with the mouse and clicks the entry.
    static void chooseFromMenu(Tamble &w, const QString &text)
    {
        // Found by the text shown, which here is also the name of the language. The loop does not
        // stop at a hit, so of two entries with the same text the later one is taken.
        QAction *target = nullptr;
        for (QAction *a : w.langActions) {
            if (a->text() == text)
                target = a;
        }
        QVERIFY2(target, qPrintable(text));
        bool clicked = false;
        // The press on the button may not return while its menu is open, so the click on the entry
        // has to be queued beforehand. This looks for the popup every 20 ms, up to 100 times,
        // about two seconds.
        std::function<void(int)> clickWhenShown = [&](int tries) {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu) {
                if (tries > 0)
                    QTimer::singleShot(20, [&, tries] { clickWhenShown(tries - 1); });
                return;
            }
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(target).center());
            clicked = true;
        };
        QTimer::singleShot(0, [&] { clickWhenShown(100); });
        QTest::mouseClick(w.leftPane->btnLang, Qt::LeftButton);
        // The lambdas refer to local variables, so the function must wait here for the queued
        // click; the default five seconds of QTRY_VERIFY outlast the two of the retries.
        QTRY_VERIFY(clicked);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // Removing lang deletes the link that storedPath puts into it, not the link's target, so
    // evil.qm is removed by itself. The prj folder stays.
    void resetFolder()
    {
        QDir(QStringLiteral("lang")).removeRecursively();
        QFile::remove(QStringLiteral("appcfg.xml"));
        QFile::remove(QStringLiteral("evil.qm"));
    }

    // German and English as small real translations: German renames the language button
    // and nothing else, so the language names stay the source names.
    void writeGermanAndEnglish()
    {
        QVERIFY(writeTranslation(
            QStringLiteral("lang/tambler_de.qm"),
            {{"TBLeftCtrlPane", "Language", "Sprache"}, {"TbPrjCtrlPane", "Save", "Speichern"}}));
        QVERIFY(writeTranslation(QStringLiteral("lang/tambler_en.qm"),
                                 {{"TBLeftCtrlPane", "Language", "Language"}}));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Windows built later read lang and appcfg.xml from the current folder, so this has to
        // happen before the first of them.
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir().mkpath(QStringLiteral("prj")));
    }

    // Runs before each data row as well, so every row starts without languages and without stored
    // settings.
    void init() { resetFolder(); }

    // checked is the entry marked when no settings are stored: in these rows English if the folder
    // offers it, else none. The first row gives its files out of order, en before de, and expects
    // the menu sorted by file name.
    void menuFromFolder_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("checked");
        QTest::newRow("German and English, by file name")
            << QStringList{"tambler_en.qm", "tambler_de.qm"} << QStringList{"German", "English"}
            << "English";
        QTest::newRow("no underscore, unknown code, longer suffix")
            << QStringList{"readme.qm", "tambler_xx.qm", "tambler_de.qm.bak"} << QStringList{}
            << "";
        QTest::newRow("any name before the underscore")
            << QStringList{"anything_fr.qm"} << QStringList{"French"} << "";
        QTest::newRow("order ignores case")
            << QStringList{"b_de.qm", "A_fr.qm"} << QStringList{"French", "German"} << "";
        QTest::newRow("codes are case-sensitive")
            << QStringList{"tambler_DE.qm", "tambler_ja-jp.qm"} << QStringList{"Japanese"} << "";
        // Two codes share one name and both stay in the menu; entries are not merged by text.
        QTest::newRow("both traditional Chinese codes")
            << QStringList{"tambler_zh-hk.qm", "tambler_zh-tw.qm"}
            << QStringList{"Traditional Chinese", "Traditional Chinese"} << "";
        // The trailing slash tells menuFromFolder to create a folder of that name instead of a
        // file.
        QTest::newRow("a folder is no file")
            << QStringList{"tambler_de.qm/"} << QStringList{} << "";
    }
    void menuFromFolder()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, actions);
        QFETCH(QString, checked);
        QVERIFY(QDir().mkpath(QStringLiteral("lang")));
        for (const QString &f : files) {
            if (f.endsWith(QLatin1Char('/')))
                QVERIFY(QDir().mkpath(QStringLiteral("lang/") + f));
            else
                QVERIFY(writeFile(QStringLiteral("lang/") + f, QByteArray()));
        }
        // The constructor builds the menu, so the files have to exist before this line. They are
        // empty, which is enough because the entries follow from the names.
        Tamble w;
        QCOMPARE(actionTexts(w), actions);
        QCOMPARE(w.langCodes.size(), actions.size());
        QCOMPARE(checkedText(w), checked);
        // The design control pane lists the same actions, in the same order.
        QCOMPARE(w.leftPane->btnLang->menu()->actions(), w.langActions);
        for (const QAction *a : w.langActions) {
            QVERIFY(a->isCheckable());
            QCOMPARE(a->statusTip(), a->text());
            QCOMPARE(a->actionGroup(), w.langGroup);
        }
    }

    void missingFolderGivesNoActions()
    {
        // init has removed lang and nothing puts it back, so the window starts without the folder.
        // No group is created then, and the button keeps its source text.
        Tamble w;
        QVERIFY(w.langActions.isEmpty());
        QVERIFY(w.langCodes.isEmpty());
        QVERIFY(!w.langGroup);
        QVERIFY(w.leftPane->btnLang->menu()->actions().isEmpty());
        QCOMPARE(w.leftPane->btnLang->text(), QStringLiteral("Language"));
    }

    void choosingStoresAndTheNextStartLoads()
    {
        writeGermanAndEnglish();
        {
            Tamble w;
            // The menu is opened with mouse events, which need a window that is on screen.
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(checkedText(w), QStringLiteral("English"));
            QCOMPARE(w.leftPane->btnLang->text(), QStringLiteral("Language"));

            chooseFromMenu(w, QStringLiteral("German"));
            QCOMPARE(checkedText(w), QStringLiteral("German"));
            QCOMPARE(w.appCfg.lastLangName, QStringLiteral("German"));
            QCOMPARE(w.appCfg.lastLangFilePath, QStringLiteral("./lang/tambler_de.qm"));
            // Kept on disk at once, not only when the window closes: a run that is killed
            // keeps the choice.
            RdAppCfg onDisk;
            QVERIFY(onDisk.load(QStringLiteral("appcfg.xml")));
            QCOMPARE(onDisk.lastLangName, QStringLiteral("German"));
            QCOMPARE(onDisk.lastLangFilePath, QStringLiteral("./lang/tambler_de.qm"));
            // Both panes that refresh show the new language at once, in 9 points.
            QCOMPARE(w.leftPane->btnLang->text(), QStringLiteral("Sprache"));
            QCOMPARE(w.bottomPane->prjPane->btnSave->text(), QStringLiteral("Speichern"));
            QCOMPARE(QApplication::font().pointSize(), 9);
            QCOMPARE(w.leftPane->btnLang->font().family(), QApplication::font().family());
            w.close();
        }
        RdAppCfg stored;
        QVERIFY(stored.load(QStringLiteral("appcfg.xml")));
        QCOMPARE(stored.lastLangName, QStringLiteral("German"));
        QCOMPARE(stored.lastLangFilePath, QStringLiteral("./lang/tambler_de.qm"));

        // The next start loads the stored path and checks the stored language.
        Tamble next;
        QCOMPARE(next.leftPane->btnLang->text(), QStringLiteral("Sprache"));
        QCOMPARE(checkedText(next), QStringLiteral("German"));
    }

    void choosingTheActiveLanguageAgainReinstallsIt()
    {
        writeGermanAndEnglish();
        Tamble w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        chooseFromMenu(w, QStringLiteral("German"));
        // Spoils the remembered choice on purpose. If choosing the active language did nothing,
        // these values would remain and the checks below would fail.
        w.appCfg.setLastLanguage(QStringLiteral("something else"), QStringLiteral("./x.qm"));
        LanguageChangeCounter counter;
        qApp->installEventFilter(&counter);
        chooseFromMenu(w, QStringLiteral("German"));
        qApp->removeEventFilter(&counter);
        // Removing the old translations (ours and the toolkit's) and installing the new ones
        // each change the language.
        QVERIFY(!TbLanguageTable::qtTranslation(QStringLiteral("tambler_de.qm")).isEmpty());
        // Two removals and two installations make 4. The count rests on Qt's own German
        // translation being present, checked just before; without it one removal and one
        // installation would fall away, leaving 2.
        QCOMPARE(counter.count, 4);
        QCOMPARE(checkedText(w), QStringLiteral("German"));
        QCOMPARE(w.appCfg.lastLangName, QStringLiteral("German"));
        QCOMPARE(w.appCfg.lastLangFilePath, QStringLiteral("./lang/tambler_de.qm"));
        QCOMPARE(w.leftPane->btnLang->text(), QStringLiteral("Sprache"));
    }

    void anyPrefixLoadsTheTableFile()
    {
        // An empty file holds no text, so a button reading Langue can only come from
        // tambler_fr.qm.
        QVERIFY(writeFile(QStringLiteral("lang/anything_fr.qm"), QByteArray()));
        QVERIFY(writeTranslation(QStringLiteral("lang/tambler_fr.qm"),
                                 {{"TBLeftCtrlPane", "Language", "Langue"}}));
        Tamble w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // tambler_fr.qm sorts after anything_fr.qm: two French actions, the first chosen.
        QCOMPARE(actionTexts(w), (QStringList{"French", "French"}));
        chooseFromMenu(w, QStringLiteral("French"));
        QCOMPARE(w.appCfg.lastLangFilePath, QStringLiteral("./lang/tambler_fr.qm"));
        QCOMPARE(w.leftPane->btnLang->text(), QStringLiteral("Langue"));
    }

    // shown is the text of the language button: Sprache when the German file was loaded, Language
    // when it was not, and EVIL would mean that the file outside lang got in. An @ in a path
    // stands for the temporary folder, filled in by storedPath. Klingon is no language of the
    // menu, so in its rows the path has to decide alone.
    void storedPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        QTest::newRow("inside lang") << "German"
                                     << "./lang/tambler_de.qm"
                                     << "Sprache";
        QTest::newRow("stored path wins over the name") << "Klingon"
                                                        << "./lang/tambler_de.qm"
                                                        << "Sprache";
        QTest::newRow("parent folder: the name decides") << "German"
                                                         << "./lang/../evil.qm"
                                                         << "Sprache";
        QTest::newRow("absolute path outside") << "Klingon"
                                               << "@/evil.qm"
                                               << "Language";
        QTest::newRow("link leading out of lang") << "Klingon"
                                                  << "./lang/tambler_ev.qm"
                                                  << "Language";
        // Unlike the path through the parent folder above, a path inside lang whose file is
        // missing does not fall back on the name: the button reads Language although German is
        // stored and available.
        QTest::newRow("file gone") << "German"
                                   << "./lang/tambler_gone.qm"
                                   << "Language";
    }
    void storedPath()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(QString, shown);
        writeGermanAndEnglish();
        // A translation outside the program's folder that would show itself if loaded.
        QVERIFY(
            writeTranslation(QStringLiteral("evil.qm"), {{"TBLeftCtrlPane", "Language", "EVIL"}}));
        // The link has a proper place and name in lang; only following it shows that it leads
        // outside. The target is given as an absolute path because a relative one would be
        // resolved from the lang folder.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("evil.qm")),
                            QStringLiteral("lang/tambler_ev.qm")));
        path.replace(QLatin1Char('@'), dir.path());
        RdAppCfg cfg;
        cfg.setLastLanguage(name, path);
        QVERIFY(cfg.save(QStringLiteral("appcfg.xml")));

        Tamble w;
        QCOMPARE(w.leftPane->btnLang->text(), shown);
    }

    void rightToLeftMirrorsThePanes()
    {
        writeGermanAndEnglish();
        // Qt takes the layout direction from the translation of QT_LAYOUT_DIRECTION, so this one
        // message turns the interface round.
        QVERIFY(writeTranslation(QStringLiteral("lang/tambler_ar.qm"),
                                 {{"QGuiApplication", "QT_LAYOUT_DIRECTION", "RTL"},
                                  {"TBLeftCtrlPane", "Language", "اللغة"}}));
        Tamble w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A fixed size, with the pending events handled, before the left-to-right geometry is
        // recorded; these rectangles are the reference for the mirrored checks and for the return
        // to English.
        w.resize(1200, 800);
        QCoreApplication::processEvents();
        const int W = w.width();
        const QRect left = w.leftPane->geometry();
        const QRect cent = w.centPane->geometry();
        const QRect bottom = w.bottomPane->geometry();
        const QRect close = w.titleBar->btnClose->geometry();
        const QRect open = w.bottomPane->prjPane->btnOpen->geometry();
        const QRect lang = w.leftPane->btnLang->geometry();
        const QRect leftEdge = w.leftEdge->geometry();
        const QRect status = w.ui.statusBar->geometry();

        chooseFromMenu(w, QStringLiteral("Arabic"));
        QTRY_COMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(w.layoutDirection(), Qt::RightToLeft);
        // The paper sizes keep their written order, a translation that says nothing of
        // them included.
        for (QPushButton *size : {w.leftPane->btnA4Paper, w.leftPane->btnA3Paper})
            QVERIFY2(readsInWrittenOrder(size->text(), size->font()), qPrintable(size->text()));
        // Keeps the size and measures x from the other edge: in a window 1200 wide, a pane at x 2
        // that is 242 wide goes to 1200 - 2 - 242 = 956. Applied twice it gives the start again.
        const auto mirrored = [](const QRect &r, int width) {
            return QRect(width - r.x() - r.width(), r.y(), r.width(), r.height());
        };
        QCOMPARE(w.leftPane->geometry(), mirrored(left, W));
        QCOMPARE(w.centPane->geometry(), mirrored(cent, W));
        QCOMPARE(w.bottomPane->geometry(), mirrored(bottom, W));
        QCOMPARE(w.titleBar->btnClose->geometry(), mirrored(close, W));
        // A button's position counts from its own pane, so it is mirrored within the pane's width,
        // not the window's.
        QCOMPARE(w.bottomPane->prjPane->btnOpen->geometry(),
                 mirrored(open, w.bottomPane->prjPane->width()));
        QCOMPARE(w.leftPane->btnLang->geometry(), mirrored(lang, w.leftPane->width()));
        // The edge bars keep the sides they resize; the status bar spans the window.
        QCOMPARE(w.leftEdge->geometry(), leftEdge);
        QCOMPARE(w.ui.statusBar->geometry(), status);

        // Resizing keeps the mirrored layout; the panes' own placement stays left to right.
        w.resize(1000, 760);
        QCoreApplication::processEvents();
        // 1000 - 244 = 756: the pane keeps its width of 242 and its gap of 2 to the edge. Its
        // height shrinks by 40 because the window went from 800 to 760.
        QCOMPARE(w.leftPane->geometry(), QRect(w.width() - 244, 77, 242, left.height() - 40));
        // 10 from the left edge whatever the window's width: the mirror image of a button 31 wide
        // that starts 41 before the right edge.
        QCOMPARE(w.titleBar->btnClose->geometry().x(), 41 - 31);

        chooseFromMenu(w, QStringLiteral("English"));
        QTRY_COMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        w.resize(1200, 800);
        QCoreApplication::processEvents();
        QCOMPARE(w.leftPane->geometry(), left);
        QCOMPARE(w.centPane->geometry(), cent);
        QCOMPARE(w.titleBar->btnClose->geometry(), close);
        QCOMPARE(w.bottomPane->prjPane->btnOpen->geometry(), open);
        QCOMPARE(w.leftPane->btnLang->geometry(), lang);
    }

    void startsRightToLeftFromTheStoredLanguage()
    {
        writeGermanAndEnglish();
        QVERIFY(writeTranslation(QStringLiteral("lang/tambler_iw.qm"),
                                 {{"QGuiApplication", "QT_LAYOUT_DIRECTION", "RTL"}}));
        RdAppCfg cfg;
        cfg.setLastLanguage(QStringLiteral("Hebrew"), QStringLiteral("./lang/tambler_iw.qm"));
        QVERIFY(cfg.save(QStringLiteral("appcfg.xml")));
        {
            Tamble w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCoreApplication::processEvents();
            QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
            QCOMPARE(checkedText(w), QStringLiteral("Hebrew"));
            // The expected places are those of the mirrored layout: the pane 2 from the right edge
            // and the centre pane 2 from the left. The language button, 120 wide and otherwise 90
            // from its pane's left side, lands at 242 - 90 - 120 = 32.
            QCOMPARE(w.leftPane->geometry().x(), w.width() - 2 - 242);
            QCOMPARE(w.centPane->geometry().x(), 2);
            QCOMPARE(w.titleBar->btnClose->geometry().x(), 10);
            QCOMPARE(w.leftPane->btnLang->geometry().x(), w.leftPane->width() - 90 - 120);
            // The direction belongs to the application, so it is turned back before the window
            // goes; the check after the scope confirms that it stays so.
            chooseFromMenu(w, QStringLiteral("English"));
        }
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    }

    void shippedTranslationsNameEachLanguageInItsOwnTongue()
    {
        const QDir shipped(QStringLiteral(TAMBLE_PROGRAM_DIR "/lang"));
        const QStringList files = shipped.entryList({QStringLiteral("tambler_*.qm")});
        QCOMPARE(files.size(), 23);
        QVERIFY(QDir().mkpath(QStringLiteral("lang")));
        for (const QString &f : files)
            QVERIFY(QFile::copy(shipped.filePath(f), QStringLiteral("lang/") + f));
        Tamble w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.langActions.size(), 23);
        QCOMPARE(checkedText(w), QStringLiteral("English"));
        QVERIFY(actionTexts(w).contains(QStringLiteral("Deutsch")));
        QVERIFY(actionTexts(w).contains(QStringLiteral("日本語")));

        chooseFromMenu(w, QStringLiteral("日本語"));
        QCOMPARE(w.leftPane->btnLang->text(), QStringLiteral("言語"));
        QCOMPARE(w.appCfg.lastLangName, QStringLiteral("日本語"));
        QCOMPARE(w.appCfg.lastLangFilePath, QStringLiteral("./lang/tambler_ja.qm"));
        // The names do not change with the language, so the stored name finds its action
        // again at the next start.
        QCOMPARE(checkedText(w), QStringLiteral("日本語"));
        w.close();
        Tamble next;
        QCOMPARE(checkedText(next), QStringLiteral("日本語"));
        QCOMPARE(next.bottomPane->prjPane->btnPrint->text(), QStringLiteral("印刷"));

        // Hebrew turns the layout round and English has to turn it back, which also leaves the
        // application left to right for the following test.
        chooseFromMenu(next, QStringLiteral("עברית"));
        QTRY_COMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        chooseFromMenu(next, QStringLiteral("English"));
        QTRY_COMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(next.leftPane->label_2->text(), QStringLiteral("Choose the size of the balloon"));
    }

    // The panes are laid out by hand at fixed sizes: at the smallest window, every text of
    // every language must fit the label or button it is shown in, whole, and every button
    // must lie whole inside its pane without covering another, or the user sees it cut off.
    void shippedTranslationsFitTheirWidgets()
    {
        const QDir shipped(QStringLiteral(TAMBLE_PROGRAM_DIR "/lang"));
        QVERIFY(QDir().mkpath(QStringLiteral("lang")));
        for (const QString &f : shipped.entryList({QStringLiteral("tambler_*.qm")}))
            QVERIFY(QFile::copy(shipped.filePath(f), QStringLiteral("lang/") + f));
        Tamble w;
        w.resize(w.minimumSize());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Collects every misfit of every language instead of stopping at the first, so one run
        // names all the texts and buttons concerned.
        QStringList cut;
        for (QAction *language : std::as_const(w.langActions)) {
            // Triggering the action chooses the language as a click on its entry would, without
            // going through the menu each time. The events are then handled so that texts and
            // positions are settled before they are measured.
            language->trigger();
            QCoreApplication::processEvents();
            for (QWidget *pane : {static_cast<QWidget *>(w.leftPane),
                                  static_cast<QWidget *>(w.bottomPane->prjPane)}) {
                const QList<QPushButton *> buttons = pane->findChildren<QPushButton *>();
                for (QPushButton *button : buttons) {
                    // isVisibleTo asks whether the button would show with its pane; hidden ones
                    // are left out of the place, overlap and text checks.
                    if (!button->isVisibleTo(pane))
                        continue;
                    if (!pane->rect().contains(button->geometry()))
                        cut << QStringLiteral("%1: %2 outside its pane")
                                   .arg(language->text(), button->objectName());
                    // Both buttons of a pair are visited, so an overlap is listed twice, once from
                    // each side. Buttons that merely touch do not intersect.
                    for (QPushButton *other : buttons) {
                        if (other != button && other->isVisibleTo(pane) &&
                            button->geometry().intersects(other->geometry()))
                            cut << QStringLiteral("%1: %2 over %3")
                                       .arg(language->text(), button->objectName(),
                                            other->objectName());
                    }
                    if (button->text().isEmpty())
                        continue;
                    // Texts without right-to-left letters, such as paper sizes, must not have
                    // their signs moved to the other end in a right-to-left interface.
                    if (QApplication::layoutDirection() == Qt::RightToLeft &&
                        !hasRightToLeftLetters(button->text()) &&
                        !readsInWrittenOrder(button->text(), button->font()))
                        cut << QStringLiteral("%1: %2 \"%3\" out of its order")
                                   .arg(language->text(), button->objectName(), button->text());
                    // The room the style leaves for the text, the face's borders taken off;
                    // the language button's face also carries an icon and an arrow.
                    QStyleOptionButton option;
                    option.initFrom(button);
                    option.text = button->text();
                    int room = button->style()
                                   ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                                   .width();
                    // 26 are taken off at each side: a button 120 wide leaves 120 - 52 = 68 for
                    // the text.
                    if (button == w.leftPane->btnLang)
                        room = button->width() - 2 * 26;
                    const int needed = button->fontMetrics().horizontalAdvance(button->text());
                    if (needed > room)
                        cut << QStringLiteral("%1: %2 \"%3\" (%4 > %5)")
                                   .arg(language->text(), button->objectName(), button->text())
                                   .arg(needed)
                                   .arg(room);
                }
            }
            for (QLabel *label : {w.leftPane->label, w.leftPane->label_2, w.leftPane->label_3,
                                  w.leftPane->label_4, w.leftPane->label_5, w.leftPane->label_6}) {
                const int needed = label->fontMetrics().horizontalAdvance(label->text());
                if (needed > label->width())
                    cut << QStringLiteral("%1: %2 (%3 > %4)")
                               .arg(language->text(), label->text())
                               .arg(needed)
                               .arg(label->width());
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};

// The tests build real widgets in this process, so a full QApplication is created, which a guiless
// main would not provide.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
