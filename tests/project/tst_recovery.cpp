// The recovery copy of a changed design: written a few seconds after a change made with the
// window's own buttons, gone when the design is unchanged again or closed normally, ignored
// (with the design asked for opened) when it is damaged or stale, and a design restored on
// the next start after the program was killed with SIGKILL (a real process).

#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "SmallDisk.h"
#include "Tamble.h"
#include "TamblePaper.h"
#include "TbDesignHistory.h"
#include "TbDesignRecovery.h"
#include "TBLeftCtrlPane.h"
#include "WorkflowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace WorkflowFixture;

namespace {

QByteArray described(const Tamble &w)
{
    return w.doc->toDom().toString(1).toUtf8();
}

// Watches for question boxes while it lives: each is answered with `which` (or closed when
// it has no such button), and its text kept.
class Questions
{
public:
    explicit Questions(QMessageBox::StandardButton which)
    {
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [this, which] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            asked.append(box->text());
            // With TAMBLE_SHOT_DIR set, the questions are kept as pictures.
            if (const QString shots = qEnvironmentVariable("TAMBLE_SHOT_DIR"); !shots.isEmpty()) {
                QDir().mkpath(shots);
                box->grab().save(QDir(shots).filePath(
                    QStringLiteral("question-%1.png").arg(asked.size() + shotCount++)));
            }
            if (QAbstractButton *button = box->button(which))
                QTest::mouseClick(button, Qt::LeftButton);
            else
                box->reject();
        });
        poll.start();
    }

    QStringList asked;

private:
    QTimer poll;
    static inline int shotCount = 0;
};

// The value after `key=` in a session's output.
QByteArray valueOf(const QByteArray &output, const QByteArray &key)
{
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1);
    return {};
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString programDir;
    QString project;
    QByteArray projectXml;

    QString at(const QString &name) const { return dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // The user's folders of the sessions stay inside the test's folder.
        const QString home = at(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));

        programDir = at(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(programDir));
        QVERIFY(makeProgramFolder(programDir));
        QVERIFY(QDir::setCurrent(programDir));
        const QString photo = at(QStringLiteral("beach.jpg"));
        QVERIFY(writePhoto(photo, QSize(1200, 900), "JPG"));
        project = at(QStringLiteral("party.tb"));
        QVERIFY(makeProject(project, 0, 1, photo, 0.5, QStringLiteral("Happy birthday")));
        QVERIFY(!QFileInfo::exists(TbDesignRecovery::copyPath()));

        Tamble w;
        QVERIFY(w.openDesignFile(project));
        projectXml = described(w);
    }

    void cleanup() { QFile::remove(TbDesignRecovery::copyPath()); }

    // Written after a change, gone when the design is its saved self again, and gone with a
    // normal close; the project file's own description never carries the note.
    void copyFollowsChanges()
    {
        const QString copy = TbDesignRecovery::copyPath();
        Tamble w;
        w.recovery->setDelay(50);
        w.startWith(project);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.isDesignChanged());
        QTest::qWait(150);
        QVERIFY(!QFileInfo::exists(copy));

        QTest::mouseClick(w.leftPane->btnRotateR, Qt::LeftButton);
        QTRY_VERIFY(QFileInfo::exists(copy));
        RdTambleDoc kept;
        QVERIFY(kept.load(copy));
        QCOMPARE(kept.paper->pageItems.first()->rotate, 90);
        QVERIFY(readFile(copy).contains(QFile::encodeName(project)));

        QTest::mouseClick(w.leftPane->btnUndo, Qt::LeftButton);
        QVERIFY(!w.isDesignChanged());
        QVERIFY(!QFileInfo::exists(copy));

        QTest::mouseClick(w.leftPane->btnRotateL, Qt::LeftButton);
        QTRY_VERIFY(QFileInfo::exists(copy));
        {
            Questions questions(QMessageBox::Discard);
            QVERIFY(w.close());
            QCOMPARE(questions.asked.size(), 1);
        }
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!readFile(QStringLiteral("prj/prjfile.xml")).contains("<recovery>"));
    }

    // A copy that cannot be written (a full disk) is told once, not at every change, and
    // told again after copies could be written once more.
    void fullDiskIsToldOnce()
    {
        Tamble w;
        w.recovery->setDelay(20);
        w.startWith(project);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto told = [&w] {
            return w.findChildren<QMessageBox *>(QStringLiteral("recoveryNotKept")).size();
        };
        {
            FileSizeLimit full(0);
            QTest::mouseClick(w.leftPane->btnRotateR, Qt::LeftButton);
            QTRY_COMPARE(told(), 1);
            QMessageBox *box = w.findChild<QMessageBox *>(QStringLiteral("recoveryNotKept"));
            QVERIFY(box->isVisible());
            QVERIFY(box->text().contains(QStringLiteral("full")));
            box->close();
            QTRY_COMPARE(told(), 0);
            QTest::mouseClick(w.leftPane->btnRotateR, Qt::LeftButton);
            QVERIFY(!w.recovery->writeNow());
            QCoreApplication::processEvents();
            QCOMPARE(told(), 0);
        }
        QVERIFY(w.recovery->writeNow());
        {
            FileSizeLimit full(0);
            QVERIFY(!w.recovery->writeNow());
            QTRY_COMPARE(told(), 1);
        }
        w.findChild<QMessageBox *>(QStringLiteral("recoveryNotKept"))->close();
        w.history->markSaved();
    }

    void damagedOrStaleCopyIgnored_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("older");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("not XML") << QByteArray("\x89PNG\r\n\x1a\n\0\0garbage", 18) << false;
        QTest::newRow("cut short") << QByteArray() << false;
        QTest::newRow("another document")
            << QByteArray("<?xml version=\"1.0\"?><html><body>hi</body></html>") << false;
        QTest::newRow("older than the project file") << QByteArray() << true;
    }

    void damagedOrStaleCopyIgnored()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, older);
        const QString copy = TbDesignRecovery::copyPath();
        // A real copy, as the program writes it, for the rows that need one.
        QByteArray real;
        {
            Tamble w;
            w.startWith(project);
            w.rotatePhoto(90);
            QVERIFY(w.recovery->writeNow());
            real = readFile(copy);
            w.recovery->stop();
        }
        QVERIFY(real.contains("<recovery>"));
        // As if an earlier run had written it.
        real.replace("<session>", "<session>earlier-");
        if (QByteArray(QTest::currentDataTag()) == "cut short")
            bytes = real.left(real.size() / 2);
        else if (older)
            bytes = real;
        QVERIFY(writeFile(copy, bytes));
        if (older) {
            QFile file(copy);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QFileInfo(project).lastModified().addSecs(-60),
                                     QFileDevice::FileModificationTime));
        }

        Questions questions(QMessageBox::Yes);
        Tamble w;
        w.startWith(project);
        QTest::qWait(50);
        QVERIFY2(questions.asked.isEmpty(), qPrintable(questions.asked.join('\n')));
        // The design asked for is there, unchanged, and the copy is gone.
        QCOMPARE(described(w), projectXml);
        QVERIFY(!w.isDesignChanged());
        QVERIFY(!QFileInfo::exists(copy));
    }

    // A copy left behind, discarded: the design asked for opens and the copy goes.
    void copyDiscarded()
    {
        const QString copy = TbDesignRecovery::copyPath();
        {
            Tamble w;
            w.startWith(project);
            w.rotatePhoto(90);
            QVERIFY(w.recovery->writeNow());
            QByteArray real = readFile(copy);
            w.recovery->stop();
            real.replace("<session>", "<session>earlier-");
            QVERIFY(writeFile(copy, real));
        }
        Questions questions(QMessageBox::Discard);
        Tamble w;
        w.startWith(project);
        QCOMPARE(questions.asked.size(), 1);
        QVERIFY(questions.asked.first().contains(QStringLiteral("party")));
        QCOMPARE(described(w), projectXml);
        QVERIFY(!QFileInfo::exists(copy));
    }

    void killedProgramRestored()
    {
        const auto session = [](const QStringList &arguments) {
            auto process = std::make_unique<QProcess>();
            process->setProgram(QStringLiteral(TAMBLE_RECOVERY_SESSION));
            process->setArguments(arguments);
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            return process;
        };

        auto editing = session({QStringLiteral("edit"), programDir, project});
        editing->start();
        QVERIFY(editing->waitForStarted(10000));
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += editing->readAllStandardOutput()).contains("ready\n"),
                                 30000);
        const QByteArray edited = QByteArray::fromBase64(valueOf(output, "design"));
        QCOMPARE(edited.count("<TextItem>"), 2);
        QVERIFY(edited.contains("<rotate>90</rotate>"));
        QVERIFY(edited != projectXml);
        const QString copy = QString::fromUtf8(valueOf(output, "copy"));
        QVERIFY(QFileInfo::exists(copy));

        // SIGKILL: no close, no clean-up.
        editing->kill();
        QVERIFY(editing->waitForFinished(10000));
        QCOMPARE(editing->exitStatus(), QProcess::CrashExit);
        QVERIFY(QFileInfo::exists(copy));

        auto restoring = session({QStringLiteral("restore"), programDir});
        restoring->start();
        QVERIFY(restoring->waitForFinished(60000));
        const QByteArray restored = restoring->readAllStandardOutput();
        QCOMPARE(restoring->exitCode(), 0);
        QVERIFY(QString::fromUtf8(QByteArray::fromBase64(valueOf(restored, "asked")))
                    .contains(QStringLiteral("party")));
        QCOMPARE(QByteArray::fromBase64(valueOf(restored, "design")), edited);
        QCOMPARE(QString::fromUtf8(valueOf(restored, "project")), project);
        QCOMPARE(valueOf(restored, "copyLeft"), QByteArray("0"));
    }
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
