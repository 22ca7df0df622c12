// One run of the main window in a Tamble program folder of its own, for tst_recovery, which
// kills it or waits for it. It starts the way the program starts itself (working directory
// and user folders from the program folder given), then either
//   edit <folder> <project>  opens <project>, turns the photo and adds a caption with the
//                            window's buttons and keys, waits for the recovery copy, prints
//                            the design's description and "ready", and runs until killed, or
//   restore <folder>         starts without a file, answers the question about the design
//                            left behind with Restore, prints the restored design, closes
//                            without saving and tells whether a recovery copy is left.
// Descriptions are printed as one line of base64 after "design=". It exits with the number
// of failed checks.

#include "MyEditBox.h"
#include "RdTambleDoc.h"
#include "Tamble.h"
#include "TbBottomCtrlPane.h"
#include "TbDesignRecovery.h"
#include "TBLeftCtrlPane.h"
#include "TbStartup.h"
#include "TextEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

int failures = 0;

void check(bool ok, const char *what)
{
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "FAILED: %s\n", what);
    }
}

bool waitFor(const std::function<bool()> &condition, int ms = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

void print(const char *key, const QByteArray &value)
{
    std::printf("%s=%s\n", key, value.constData());
    std::fflush(stdout);
}

void printDesign(const Tamble &w)
{
    print("design", w.doc->toDom().toString(1).toUtf8().toBase64());
}

// Answers the next question box with the button `which`, and keeps its text.
void answerNextQuestion(QMessageBox::StandardButton which, QString *text)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, which, text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        if (text)
            *text = box->text();
        QAbstractButton *button = box->button(which);
        check(button, "the question has the expected button");
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            box->reject();
    });
    poll->start();
}

int edit(const QString &project)
{
    Tamble w;
    w.startWith(project);
    w.show();
    check(QTest::qWaitForWindowExposed(&w), "the window shows");
    check(!w.isDesignChanged(), "the opened design is unchanged");
    QTest::mouseClick(w.leftPane->btnRotateR, Qt::LeftButton);
    QTest::mouseClick(w.leftPane->btnText, Qt::LeftButton);
    check(waitFor([&] { return w.bottomPane->textEditor != nullptr; }), "the editor shows");
    if (w.bottomPane->textEditor)
        QTest::keyClicks(w.bottomPane->textEditor->editBox, QStringLiteral("Kept"));
    check(w.isDesignChanged(), "the design is changed");
    // The copy comes a few seconds after the last change, without anything else happening.
    check(waitFor([] { return QFileInfo::exists(TbDesignRecovery::copyPath()); }),
          "the recovery copy is written");
    printDesign(w);
    print("copy", TbDesignRecovery::copyPath().toUtf8());
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}

int restore()
{
    Tamble w;
    QString asked;
    answerNextQuestion(QMessageBox::Yes, &asked);
    w.startWith(QString());
    w.show();
    check(QTest::qWaitForWindowExposed(&w), "the window shows");
    print("asked", asked.toUtf8().toBase64());
    printDesign(w);
    print("project", w.projectPath.toUtf8());
    check(w.isDesignChanged(), "the restored design counts as changed");
    // A normal close, the changes set aside: nothing is left for the next start.
    answerNextQuestion(QMessageBox::Discard, nullptr);
    w.close();
    print("copyLeft", QFileInfo::exists(TbDesignRecovery::copyPath()) ? "1" : "0");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: recovery_session edit <folder> <project> | restore <folder>\n");
        return 100;
    }
    const QString step = QString::fromLocal8Bit(argv[1]);
    const QString programDir = QString::fromLocal8Bit(argv[2]);
    QDir::setCurrent(programDir);
    TbStartup::chooseUserFolders(programDir);
    if (step == QLatin1String("edit") && argc == 4)
        edit(QString::fromLocal8Bit(argv[3]));
    else
        restore();
    return failures;
}
