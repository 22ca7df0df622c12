// The toolkit's own dialogs in the interface language: its translation is loaded beside the
// program's at every change of language, under the toolkit's spelling of the language's
// code, so that a German or Arabic interface gets German or Arabic file dialogs and message
// boxes, buttons included. Pictures of them are kept when TAMBLE_SHOTS names a folder.

#include "Tamble.h"
#include "TbBottomCtrlPane.h"
#include "TbDesignHistory.h"
#include "TbLanguageTable.h"
#include "TBLeftCtrlPane.h"
#include "TbPrjCtrlPane.h"
#include "TopInfoLabel.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Strips every '&', so that "&Open" and "Open" compare equal; the text comes by value and the
// caller's string is untouched.
QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Does nothing while the variable is unset or empty. A relative folder is resolved against the
// current directory, which initTestCase moves into a temporary one, so pictures meant to outlast
// the run need an absolute path.
void shoot(QWidget *w, const QString &name)
{
    const QString folder = qEnvironmentVariable("TAMBLE_SHOTS");
    if (!folder.isEmpty())
        w->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Runs `answer` on the next modal dialog of type T (dialogs run their own event loop).
template<typename T>
std::shared_ptr<bool> whenShown(QObject *owner, std::function<void(T *)> answer)
{
    // Shared between the timer's lambda and the caller, who can read it only after the click that
    // opened the dialog returns.
    auto ran = std::make_shared<bool>(false);
    auto *timer = new QTimer(owner);
    timer->setInterval(20);
    // Polls every 20 ms: the caller is stuck inside the dialog's event loop, but that loop still
    // fires timers. A visible modal widget of another type is passed over and the polling goes on.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, ran, answer] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the answer runs, since an answer may spin the event loop itself (the file
        // dialog's calls qWait) and a further tick would enter it a second time.
        timer->stop();
        *ran = true;
        answer(dialog);
        // Deleted later because this lambda belongs to the timer's own connection and is still
        // running.
        timer->deleteLater();
    });
    timer->start();
    return ran;
}

} // namespace

class TestDialogLanguage : public QObject
{
    Q_OBJECT

private:
    // The working directory of the whole run, with copies of the program's translations in lang;
    // it is removed together with the test object.
    QTemporaryDir dir;

    // Picks a language as a user does, by clicking the button and then the menu entry whose text
    // matches exactly. The second click has to be scheduled before the first, because the first
    // may not return while the menu is open.
    static void chooseFromMenu(Tamble &w, const QString &text)
    {
        QAction *target = nullptr;
        for (QAction *a : std::as_const(w.langActions)) {
            if (a->text() == text)
                target = a;
        }
        QVERIFY2(target, qPrintable(text));
        bool clicked = false;
        // Holds references to this function's locals, itself included. A hundred tries 20 ms apart
        // end after about two seconds, well within the five that QTRY_VERIFY waits by default, so
        // no retry is left over once the function returns.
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
        QTRY_VERIFY(clicked);
        // The popup must be gone before the next click, or the menu would take that click.
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Has to come before the relative paths below, which all resolve inside the temporary
        // directory from here on.
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir().mkpath(QStringLiteral("prj")));
        QVERIFY(QDir().mkpath(QStringLiteral("lang")));
        // The interface images, so that the pictures show the window as users see it.
        QVERIFY(QFile::link(QStringLiteral(TAMBLE_PROGRAM_DIR "/Resources"),
                            QStringLiteral("Resources")));
        const QDir shipped(QStringLiteral(TAMBLE_PROGRAM_DIR "/lang"));
        for (const QString &f : shipped.entryList({QStringLiteral("tambler_*.qm")}))
            QVERIFY(QFile::copy(shipped.filePath(f), QStringLiteral("lang/") + f));
        // German serves as a probe: without the toolkit's files, the later tests would fail in
        // ways that look like a wrong lookup.
        QVERIFY2(!TbLanguageTable::qtTranslation(QStringLiteral("tambler_de.qm")).isEmpty(),
                 "the toolkit's translations are missing (qt6-translations-l10n)");
    }

    // Our codes spelled as the toolkit spells them, in a folder of the toolkit's files made
    // for the test.
    void toolkitFileOfALanguage_data()
    {
        // Each row gives the toolkit codes that have a file, our file name, and the code expected
        // to be picked, empty when none may be.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("theirs");
        using L = QStringList;
        QTest::newRow("German") << L{"de"} << "tambler_de.qm"
                                << "de";
        QTest::newRow("Hebrew under its modern code") << L{"he"} << "tambler_iw.qm"
                                                      << "he";
        // Both Chinese files are present here and in the next row, so picking the wrong one shows.
        QTest::newRow("simplified Chinese") << L{"zh_CN", "zh_TW"} << "tambler_zh-cn.qm"
                                            << "zh_CN";
        QTest::newRow("traditional Chinese") << L{"zh_CN", "zh_TW"} << "tambler_zh-tw.qm"
                                             << "zh_TW";
        QTest::newRow("Hong Kong falls back to Taiwan") << L{"zh_TW"} << "tambler_zh-hk.qm"
                                                        << "zh_TW";
        QTest::newRow("Norwegian as Bokmål") << L{"nb", "nn"} << "tambler_no.qm"
                                             << "nb";
        QTest::newRow("Norwegian: Nynorsk is no stand-in") << L{"nn"} << "tambler_no.qm"
                                                           << "";
        QTest::newRow("Portuguese as Brazil writes it") << L{"pt_BR"} << "tambler_pt.qm"
                                                        << "pt_BR";
        // With both files there the plain code wins; the row above covers Brazil's as the only
        // one.
        QTest::newRow("Portuguese of Portugal first") << L{"pt", "pt_BR"} << "tambler_pt.qm"
                                                      << "pt";
        QTest::newRow("a language with a region") << L{"fi"} << "tambler_fi-fi.qm"
                                                  << "fi";
        QTest::newRow("none for Vietnamese") << L{"de", "fr"} << "tambler_vi.qm"
                                             << "";
        // German is present, yet a name outside the tambler_ pattern must find nothing.
        QTest::newRow("no language file") << L{"de"} << "readme.txt"
                                          << "";
    }
    void toolkitFileOfALanguage()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, ours);
        QFETCH(QString, theirs);
        QTemporaryDir qt;
        for (const QString &code : present) {
            // Opening for writing creates an empty file, which is enough because only the path
            // found is compared.
            QFile f(qt.filePath(QStringLiteral("qtbase_") + code + QStringLiteral(".qm")));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString expected =
            theirs.isEmpty()
                ? QString()
                : qt.filePath(QStringLiteral("qtbase_") + theirs + QStringLiteral(".qm"));
        QCOMPARE(TbLanguageTable::qtTranslation(ours, qt.path()), expected);
    }

    // The languages the toolkit has no translation for, as the README lists them; a change of
    // the installed translations shows here.
    void languagesWithoutAToolkitTranslation()
    {
        QStringList without;
        const QDir shipped(QStringLiteral(TAMBLE_PROGRAM_DIR "/lang"));
        const QStringList files = shipped.entryList({QStringLiteral("tambler_*.qm")});
        for (const QString &f : files) {
            if (TbLanguageTable::qtTranslation(f).isEmpty())
                without << f;
        }
        // The order counts too: entryList sorts by name by default, and the loop keeps that order.
        QCOMPARE(without,
                 (QStringList{"tambler_hi.qm", "tambler_no.qm", "tambler_sl.qm", "tambler_vi.qm"}));
        QVERIFY(TbLanguageTable::qtTranslation(QStringLiteral("tambler_pt.qm"))
                    .endsWith(QStringLiteral("/qtbase_pt_BR.qm")));
    }

    // The real window, in the language chosen from its menu: the open dialog and the
    // question before a changed design goes both speak it, buttons and labels alike.
    void dialogsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("tag");
        // One flat list of six, in the order in which the two answers below append their texts.
        QTest::addColumn<QStringList>("buttons");
        // Cancel, Open, File name of the file dialog; Save, Discard, Cancel of the question.
        QTest::newRow("German") << "Deutsch"
                                << "de" << QStringList{"Abbrechen", "Öffnen",    "Dateiname:",
                                                       "Speichern", "Verwerfen", "Abbrechen"};
        QTest::newRow("Arabic") << "العربية"
                                << "ar"
                                << QStringList{"ألغِ", "افتح", "اسم الملفّ:", "احفظ", "ارفض", "ألغِ"};
    }
    void dialogsSpeakTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, tag);
        QFETCH(QStringList, buttons);
        // Owns the polling timers, so one whose dialog never came is deleted at the end of the row
        // and cannot answer in the next.
        QObject answers;
        Tamble w;
        w.startWith(QString());
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        chooseFromMenu(w, language);

        QStringList seen;
        // Set up before the click on btnOpen, which returns only when the dialog has closed.
        const auto fileDialog = whenShown<QFileDialog>(&answers, [&](QFileDialog *dialog) {
            // These object names belong to the toolkit's own widget dialog; a native platform
            // dialog would not have them.
            auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            auto *name = dialog->findChild<QLabel *>(QStringLiteral("fileNameLabel"));
            QVERIFY(box && name);
            QPushButton *accept = nullptr;
            // Looked up by role, since the button's text is the very thing under test.
            for (QAbstractButton *b : box->buttons()) {
                if (box->buttonRole(b) == QDialogButtonBox::AcceptRole)
                    accept = qobject_cast<QPushButton *>(b);
            }
            QVERIFY(accept);
            seen << withoutMnemonic(box->button(QDialogButtonBox::Cancel)->text())
                 << withoutMnemonic(accept->text()) << withoutMnemonic(name->text());
            dialog->resize(720, 460);
            // Lets the new size be laid out and painted before the picture is taken.
            QTest::qWait(50);
            shoot(dialog, QStringLiteral("file-dialog-") + tag);
            QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        QTest::mouseClick(w.bottomPane->prjPane->btnOpen, Qt::LeftButton);
        QVERIFY(*fileDialog);

        QTest::mouseClick(w.leftPane->btnStar, Qt::LeftButton);
        // The question comes only for a changed design, so the star must have counted as a change
        // before the window is closed.
        QVERIFY(w.isDesignChanged());
        const auto question = whenShown<QMessageBox>(&answers, [&](QMessageBox *box) {
            for (QMessageBox::StandardButton b :
                 {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
                seen << withoutMnemonic(box->button(b)->text());
            shoot(box, QStringLiteral("save-question-") + tag);
            // Cancel calls off the closing, which keeps the window open for the rest of the test.
            QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
        });
        QTest::mouseClick(w.titleBar->btnClose, Qt::LeftButton);
        QVERIFY(*question);
        QVERIFY(w.isVisible());
        QCOMPARE(seen, buttons);

        // Back in English, the toolkit's translation goes with ours.
        chooseFromMenu(w, QStringLiteral("English"));
        // With no translator loaded, translate returns its source text; a German one left behind
        // would give "Abbrechen".
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        // The star is still an unsaved change, and this clears it before the window goes.
        w.history->markSaved();
    }
};

// Creates the QApplication that the widgets need and runs the slots; the moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestDialogLanguage)
#include "tst_dialoglanguage.moc"
