#include "ScanJob.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <QtTest>
#include <QWaitCondition>

#include <atomic>
#include <thread>

namespace {

// Files that do not exist: each is "made" at once as a blank picture, which is all a test of
// the job's order and stopping needs.
QFileInfoList missingFiles(int n)
{
    QFileInfoList files;
    for (int i = 0; i < n; ++i)
        files.append(QFileInfo(
            QStringLiteral("/nonexistent/tamble/p%1.png").arg(i, 3, 10, QLatin1Char('0'))));
    return files;
}

} // namespace

// The job that makes a scan's thumbnails on several threads: the order it hands them out in,
// and that a stopped job starts no other picture.
class TestScanJob : public QObject
{
    Q_OBJECT

private slots:
    void publishesInListingOrder();
    void stoppedJobStartsNothingMore();
};

void TestScanJob::publishesInListingOrder()
{
    const QFileInfoList files = missingFiles(60);
    QThreadPool helpers;
    helpers.setMaxThreadCount(2);
    // Some pictures take longer, so that the threads finish out of turn.
    const auto finish = [](FoundPicture &p) {
        if (p.name.at(3).digitValue() % 3 == 0)
            QThread::usleep(300);
    };
    auto job = std::make_shared<ScanJob>(files, 120, 147, finish, nullptr);
    QStringList published;
    job->run(&helpers, 2, [&](FoundPicture &&p) {
        published.append(p.name);
        return true;
    });
    QStringList expected;
    for (const QFileInfo &f : files)
        expected.append(f.fileName());
    QCOMPARE(published, expected);
}

void TestScanJob::stoppedJobStartsNothingMore()
{
    const QFileInfoList files = missingFiles(6);
    QThreadPool helpers;
    helpers.setMaxThreadCount(1);
    std::atomic<bool> stop{false};
    QMutex mutex;
    QWaitCondition changed;
    QStringList made;
    int held = 0;
    QThread *runner = nullptr;

    // The first two pictures, one on each thread, are held until the stop. Then the helper
    // goes on first while the scan's own thread waits for it: a helper that ignored the stop
    // would make every picture left.
    const auto finish = [&](FoundPicture &p) {
        QMutexLocker lock(&mutex);
        made.append(p.name);
        if (made.size() > 2)
            return;
        ++held;
        changed.wakeAll();
        while (!stop)
            changed.wait(&mutex);
        if (QThread::currentThread() == runner) {
            lock.unlock();
            helpers.waitForDone();
        }
    };
    auto job = std::make_shared<ScanJob>(files, 120, 147, finish, [&] { return stop.load(); });
    QStringList published;
    std::thread scan([&] {
        {
            QMutexLocker lock(&mutex);
            runner = QThread::currentThread();
        }
        job->run(&helpers, 1, [&](FoundPicture &&p) {
            published.append(p.name);
            return true;
        });
    });

    bool bothHeld;
    {
        QMutexLocker lock(&mutex);
        const QDeadlineTimer deadline(20000);
        while (held < 2 && changed.wait(&mutex, deadline)) {
        }
        bothHeld = held == 2;
        stop = true;
        changed.wakeAll();
    }
    scan.join();
    QVERIFY(bothHeld);
    made.sort();
    QCOMPARE(made, (QStringList{"p000.png", "p001.png"}));
    QVERIFY(published.isEmpty());
}

QTEST_GUILESS_MAIN(TestScanJob)
#include "tst_scanjob.moc"
