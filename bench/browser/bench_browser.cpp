// Times the photo browser's folder scan from loadFolder() to the last thumbnail in the grid
// on a generated folder of camera-like 12-megapixel JPEGs (half with a 160x120 EXIF
// thumbnail, half without) and page-size PNGs with alpha, and in the same run the paths it
// is measured against: decoding whole and scaling (naive), reading 64 KiB and decoding the
// EXIF thumbnail alone (the floor), and vipsthumbnail with one process per core.
//
// Usage: browser_bench [--dir FOLDER] [--photos N] [--pages N] [--no-big] [--only-replace]
// Fixtures are generated once into FOLDER (default /tmp/tamble-bench-browser) and reused.
// Run it on an otherwise idle machine with QT_QPA_PLATFORM=offscreen (or under a display).

#include "FolderPicPreview.h"
#include "Jpeg.h"
#include "PhotoFixtures.h"
#include "ThumbnailMaker.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentMap>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <numeric>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <unistd.h>

namespace {

// Box for the photo thumbnails. timeScan() leaves a view at its own default size when asked for
// this box, while the direct calls to ThumbnailMaker pass it explicitly, so it has to match that
// default for the figures to compare.
constexpr int ThumbW = 120;
constexpr int ThumbH = 147;

// Command-line settings. The photos are split by even and odd number, so 200 gives 100 with and
// 100 without an EXIF thumbnail. Photos, pages and big also form the name of the marker file that
// tells whether the fixtures are complete.
struct Options
{
    QString dir = QStringLiteral("/tmp/tamble-bench-browser");
    int photos = 200;
    int pages = 10;
    bool big = true;
    // Only the line on choosing another folder during a big decode.
    bool onlyReplace = false;
};

// Two decimals below 10 and one from there on: 9.5 becomes 9.50 and 12.34 becomes 12.3.
QString ms(double v)
{
    return QString::number(v, 'f', v < 10 ? 2 : 1);
}

// Flushes after every line, so progress is visible at once even when the output goes to a pipe or
// a file.
void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Uses the browser's own listing, so the number of paths is the number of pictures a scan of that
// folder is expected to deliver. timeScan() relies on this for its end condition.
QStringList filesIn(const QString &folder)
{
    QStringList out;
    for (const QFileInfo &f : FolderPicPreview::listPictures(folder))
        out.append(f.absoluteFilePath());
    return out;
}

// Mean size in units of 1048576 bytes; an empty list gives 0 instead of a division by zero.
double averageMegabytes(const QStringList &files)
{
    qint64 total = 0;
    for (const QString &f : files)
        total += QFileInfo(f).size();
    return files.isEmpty() ? 0 : total / 1048576.0 / files.size();
}

// Paints one A4-like page whose colours and circles depend on the seed alone, so a page can be
// generated again identically. The opaque gradient covers the whole image first, which matters
// because a new QImage has undefined pixels.
QImage pageWithWindows(quint32 seed)
{
    const QSize size(2480, 3508);
    QImage page(size, QImage::Format_ARGB32);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor::fromHsv(int(seed * 37 % 360), 120, 240));
    sky.setColorAt(1, QColor::fromHsv(int(seed * 91 % 360), 200, 160));
    QPainter p(&page);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(page.rect(), sky);
    p.setPen(QPen(QColor(255, 255, 255, 180), 14));
    for (int i = 0; i < 60; ++i)
        p.drawEllipse(QPoint(int((seed * 131 + i * 397) % 2480), int((seed * 71 + i * 613) % 3508)),
                      40 + i * 3, 40 + i * 3);
    // The balloon-shaped windows the photo shows through.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    // In Clear mode the colour is irrelevant; the brush only makes the ellipses filled, so their
    // whole area turns transparent.
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(240, 500, 2000, 2000));
    p.drawEllipse(QRect(700, 2600, 1080, 800));
    return page;
}

// Generates what is missing; returns false on failure.
bool makeFixtures(const Options &o)
{
    const QDir root(o.dir);
    for (const char *sub : {"exif", "noexif", "pages", "mixed", "thousand", "big", "vips"})
        root.mkpath(QString::fromLatin1(sub));
    // The marker's name holds the settings, so the defaults look for complete-200-10-1 and another
    // photo count leads to a new generation.
    const QString done =
        root.filePath(QStringLiteral("complete-%1-%2-%3").arg(o.photos).arg(o.pages).arg(o.big));
    if (QFile::exists(done))
        return true;

    say(QStringLiteral("Generating fixtures in %1 (once)...").arg(o.dir));
    QElapsedTimer clock;
    clock.start();
    QList<int> photos(o.photos);
    std::iota(photos.begin(), photos.end(), 0);
    // Written by several worker threads at once, hence atomic. A failed write does not stop the
    // other items; the flag is looked at after all the work is done.
    std::atomic<bool> ok{true};
    // Blocks until every photo is written, which is what lets the lambda capture local variables
    // by reference.
    QtConcurrent::blockingMap(photos, [&](int i) {
        const QImage photo = PhotoFixtures::photoLike(QSize(4000, 3000), quint32(i + 1));
        QByteArray jpeg = PhotoFixtures::encode(photo, "JPEG", 92);
        QString path;
        // Photo 4 becomes exif/IMG_0004.jpg and photo 5 becomes noexif/DSC_0005.jpg. The prefixes
        // differ, so both kinds can later share the mixed folder under their own names.
        if (i % 2 == 0) {
            const QImage thumb =
                photo.scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            jpeg = PhotoFixtures::withExifThumbnail(jpeg, thumb);
            path = root.filePath(QStringLiteral("exif/IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        } else {
            path =
                root.filePath(QStringLiteral("noexif/DSC_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        }
        if (!PhotoFixtures::write(path, jpeg))
            ok = false;
    });
    QList<int> pages(o.pages);
    std::iota(pages.begin(), pages.end(), 0);
    QtConcurrent::blockingMap(pages, [&](int i) {
        const QString path =
            root.filePath(QStringLiteral("pages/page_%1.png").arg(i, 2, 10, QLatin1Char('0')));
        if (!PhotoFixtures::write(path,
                                  PhotoFixtures::encode(pageWithWindows(quint32(i + 1)), "PNG")))
            ok = false;
    });
    // About 49.9 and 108 megapixels (8160 x 6120 and 12000 x 9000), made one after the other on
    // this thread.
    if (o.big) {
        const QList<QPair<QSize, QString>> big{
            {{8160, 6120}, QStringLiteral("big/phone_50mp.jpg")},
            {{12000, 9000}, QStringLiteral("big/phone_108mp.jpg")}};
        for (const auto &b : big) {
            const QImage photo = PhotoFixtures::photoLike(b.first, 99);
            if (!PhotoFixtures::write(root.filePath(b.second),
                                      PhotoFixtures::encode(photo, "JPEG", 90)))
                ok = false;
        }
    }
    if (!ok)
        return false;

    // The mixed folder and a folder of 1,000 pictures, as hard links to the same files.
    QStringList all = filesIn(root.filePath(QStringLiteral("exif"))) +
                      filesIn(root.filePath(QStringLiteral("noexif"))) +
                      filesIn(root.filePath(QStringLiteral("pages")));
    // link() fails when the name exists, so a link left by an interrupted run is removed first.
    // Hard links also need source and target on one file system, which holds as long as everything
    // under root is on the same one.
    for (const QString &f : all) {
        const QString link = root.filePath(QStringLiteral("mixed/") + QFileInfo(f).fileName());
        QFile::remove(link);
        if (::link(QFile::encodeName(f).constData(), QFile::encodeName(link).constData()) != 0)
            return false;
    }
    for (int i = 0; i < 1000; ++i) {
        // Goes round the list until 1000 names exist. With the default 210 files, picture 210 is
        // file 0 again, and each file gets four or five names.
        const QString &f = all.at(i % all.size());
        // Keeps the suffix of the source, since the list holds both JPEG and PNG files.
        const QString link = root.filePath(QStringLiteral("thousand/pic_%1.%2")
                                               .arg(i, 4, 10, QLatin1Char('0'))
                                               .arg(QFileInfo(f).suffix()));
        QFile::remove(link);
        if (::link(QFile::encodeName(f).constData(), QFile::encodeName(link).constData()) != 0)
            return false;
    }
    // Opening for writing creates the empty marker. It has to stay the last step: a run that stops
    // earlier leaves no marker, and the next one generates everything again.
    QFile mark(done);
    mark.open(QIODevice::WriteOnly);
    say(QStringLiteral("Fixtures ready in %1 s.").arg(clock.elapsed() / 1000.0, 0, 'f', 1));
    return true;
}

// Reads each file to its end in 1 MiB blocks and drops the data, so that the system's file cache
// holds it and the timings show decoding more than disk access.
void warm(const QStringList &files)
{
    for (const QString &f : files) {
        QFile file(f);
        if (file.open(QIODevice::ReadOnly))
            while (!file.read(1 << 20).isEmpty()) {
            }
    }
}

// Result of one timeScan(). All times are milliseconds counted from just before loadFolder(),
// except stallMs, which is the longest gap between two timer ticks.
struct Scan
{
    int files = 0;
    double totalMs = 0;
    double firstMs = 0;
    double stallMs = 0;
    // When the scan task had queued its last thumbnail.
    double scanMs = 0;
};

// loadFolder() to the last thumbnail in the grid, on a shown view; a 1 ms timer on the
// GUI thread notes the first thumbnail and the longest time the event loop was busy.
Scan timeScan(const QString &folder, int expected, const QSize &box = QSize(ThumbW, ThumbH))
{
    FolderPicPreview view;
    if (box != QSize(ThumbW, ThumbH))
        view.setThumbSize(box.width(), box.height());
    view.resize(1000, 700);
    view.show();
    // Handles the events of showing the window before the clock starts, so they are not charged to
    // the scan.
    QCoreApplication::processEvents();

    Scan s;
    QElapsedTimer clock;
    // Zero stands for the start of the clock. The first gap therefore includes the loadFolder()
    // call itself, and a slow call shows up as a stall.
    qint64 lastTick = 0;
    qint64 first = -1;
    qint64 scanned = -1;
    qint64 longest = 0;
    QEventLoop loop;
    QTimer tick;
    // A coarse timer may shift its ticks to save wake-ups, which would blur gaps of a millisecond.
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        // The gap includes the timer's own interval, so even an idle event loop reports about 1
        // ms.
        longest = std::max(longest, now - lastTick);
        lastTick = now;
        if (first < 0 && !view.items.isEmpty())
            first = now;
        // The end of the scan is noticed at a tick, not at the moment it happens, so a busy GUI
        // thread makes this figure later.
        if (scanned < 0 && view.scan.isFinished())
            scanned = now;
        // The only way out of the loop: expected must not exceed the number of pictures the view
        // will really add, so callers take it from filesIn() or from a folder of known size.
        if (view.items.size() >= expected)
            loop.quit();
    });
    clock.start();
    view.loadFolder(folder);
    tick.start();
    loop.exec();
    s.totalMs = clock.nsecsElapsed() / 1e6;
    s.firstMs = first / 1e6;
    s.stallMs = longest / 1e6;
    // If the last thumbnail arrived before a tick saw the scan finished, the current time is used
    // instead.
    s.scanMs = (scanned < 0 ? clock.nsecsElapsed() : scanned) / 1e6;
    s.files = int(view.items.size());
    return s;
}

// Runs fn over the files on n threads; wall time in milliseconds.
template<typename Fn> double onThreads(const QStringList &files, int n, Fn fn)
{
    // A pool of its own, so the limit n applies to this measurement and the global pool keeps its
    // setting.
    QThreadPool pool;
    pool.setMaxThreadCount(n);
    QElapsedTimer clock;
    clock.start();
    QtConcurrent::blockingMap(&pool, files, fn);
    return clock.nsecsElapsed() / 1e6;
}

// The slow path for comparison: every pixel is decoded before anything is scaled. The fast
// transformation keeps the scaling cheap, so the time is almost entirely decoding. An unreadable
// file returns the null image before a target size is computed from it.
QImage naiveThumbnail(const QString &path)
{
    const QImage whole(path);
    if (whole.isNull())
        return whole;
    const QSize target = ThumbnailMaker::wholePictureSize(whole.size(), ThumbW, ThumbH);
    return whole.scaled(target, Qt::KeepAspectRatio, Qt::FastTransformation);
}

// vipsthumbnail on the files, one single-threaded process per core; wall milliseconds.
double timeVips(const QStringList &files, int processes, const QString &outDir)
{
    // A missing tool gives -1, as does a failing process at the end, so a caller must check the
    // sign before computing a rate.
    if (QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail")).isEmpty())
        return -1;
    QList<QProcess *> running;
    QElapsedTimer clock;
    clock.start();
    for (int p = 0; p < processes; ++p) {
        QStringList args{QStringLiteral("--size"), QStringLiteral("120x120"), QStringLiteral("-o"),
                         outDir + QStringLiteral("/%s_t.jpg")};
        // Deals the files out in turn: with 8 processes and 100 files, process 0 takes 0, 8, up to
        // 96, which is 13 files, and process 7 takes 12.
        for (int i = p; i < files.size(); i += processes)
            args.append(files.at(i));
        auto *proc = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Keeps libvips to one worker thread per process. Otherwise each process would start
        // several, and they would compete for the cores already shared out.
        env.insert(QStringLiteral("VIPS_CONCURRENCY"), QStringLiteral("1"));
        proc->setProcessEnvironment(env);
        proc->start(QStringLiteral("vipsthumbnail"), args);
        running.append(proc);
    }
    bool ok = true;
    for (QProcess *proc : running) {
        // The wait comes before ok in the condition, so a failure does not skip it for the
        // remaining processes, and each one has been waited for when it is deleted.
        ok = proc->waitForFinished(-1) && proc->exitCode() == 0 && ok;
        delete proc;
    }
    return ok ? clock.nsecsElapsed() / 1e6 : -1;
}

// How long loadFolder() holds the GUI thread when it replaces a scan that is decoding a
// PNG of 100 megapixels, with the decode's own time beside it.
void timeReplacingBigDecode(const QDir &root)
{
    root.mkpath(QStringLiteral("replace/slow"));
    root.mkpath(QStringLiteral("replace/fast"));
    const QString big = root.filePath(QStringLiteral("replace/slow/page_100mp.png"));
    const QSize size(10000, 10000);
    // Asks for the size without decoding the picture. A missing file gives an invalid size, so the
    // PNG is written when it is absent or has other dimensions, and reused otherwise.
    if (QImageReader(big).size() != size &&
        !PhotoFixtures::write(big, PhotoFixtures::blackPng(size, true))) {
        say(QStringLiteral("Could not write %1").arg(big));
        return;
    }
    const QString fastDir = root.filePath(QStringLiteral("replace/fast"));
    const QStringList photos = filesIn(root.filePath(QStringLiteral("exif"))).mid(0, 10);
    for (const QString &f : photos) {
        const QString link = fastDir + QLatin1Char('/') + QFileInfo(f).fileName();
        if (!QFile::exists(link))
            ::link(QFile::encodeName(f).constData(), QFile::encodeName(link).constData());
    }
    // Counted from the folder as it is now, since there may be fewer than ten sources and links
    // from earlier runs stay. The loop below waits for exactly this many.
    const int fastCount = int(filesIn(fastDir).size());

    QElapsedTimer clock;
    clock.start();
    // The decode on its own, without a view. Its time goes into the report and also sets how long
    // to wait before switching folders.
    const FoundPicture alone = ThumbnailMaker::make(QFileInfo(big), ThumbW, ThumbH);
    const double decodeMs = clock.nsecsElapsed() / 1e6;

    FolderPicPreview view;
    view.resize(1000, 700);
    view.show();
    QCoreApplication::processEvents();
    view.loadFolder(QFileInfo(big).path());
    // Well into the decode, which the first measurement timed.
    QElapsedTimer settle;
    settle.start();
    // A quarter of the decode time, at most 300 ms: a decode of 800 ms is interrupted after 200
    // ms, one of 2000 ms after 300 ms. Events are processed meanwhile so that the view can work.
    while (settle.elapsed() < std::min<qint64>(300, qint64(decodeMs / 4)))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // A QFuture copy refers to the same running task. It must be taken before the next
    // loadFolder() puts another scan in view.scan, or the end of the old one could no longer be
    // observed.
    const QFuture<void> old = view.scan;
    // Reported with the result, because the blocking time says little if the old scan was already
    // over at the switch.
    const bool decoding = !old.isFinished();

    clock.restart();
    view.loadFolder(fastDir);
    // Only the call itself is timed here; no events have been processed yet, so this is how long
    // the GUI thread was held.
    const double blockedMs = clock.nsecsElapsed() / 1e6;
    qint64 first = -1;
    qint64 all = -1;
    qint64 oldEnd = -1;
    // Runs on until the new folder is complete and the old scan has ended, in whichever order that
    // happens.
    while (all < 0 || oldEnd < 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const qint64 now = clock.nsecsElapsed();
        if (first < 0 && !view.items.isEmpty())
            first = now;
        if (all < 0 && view.items.size() >= fastCount)
            all = now;
        if (oldEnd < 0 && old.isFinished())
            oldEnd = now;
        // Gives up after 60 seconds (60e9 ns).
        if (now > 60e9)
            break;
    }
    say(QStringLiteral("Another folder chosen while the scan decodes a 100 MP PNG (10000x10000 "
                       "RGB, %1x%2 thumbnail in %3 ms alone; old scan %4 at the switch): "
                       "loadFolder blocked the GUI thread %5 ms; the new folder's first of %6 "
                       "thumbnails after %7 ms, all after %8 ms; the old scan ended after %9 ms")
            .arg(alone.image.width())
            .arg(alone.image.height())
            .arg(ms(decodeMs))
            .arg(decoding ? QStringLiteral("still decoding") : QStringLiteral("already done"))
            .arg(ms(blockedMs))
            .arg(fastCount)
            .arg(ms(first / 1e6), ms(all / 1e6), ms(oldEnd / 1e6)));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // As the program does: phone photos of 50 to 108 megapixels are ordinary input.
    QImageReader::setAllocationLimit(1024);

    Options o;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        // An option that needs a value is taken only if another argument follows, and ++i then
        // skips that value. Unknown arguments are passed over without a message.
        if (args.at(i) == QLatin1String("--dir") && i + 1 < args.size())
            o.dir = args.at(++i);
        else if (args.at(i) == QLatin1String("--photos") && i + 1 < args.size())
            o.photos = args.at(++i).toInt();
        else if (args.at(i) == QLatin1String("--pages") && i + 1 < args.size())
            o.pages = args.at(++i).toInt();
        else if (args.at(i) == QLatin1String("--no-big"))
            o.big = false;
        else if (args.at(i) == QLatin1String("--only-replace"))
            o.onlyReplace = true;
    }
    if (!makeFixtures(o)) {
        say(QStringLiteral("Could not write the fixtures in %1").arg(o.dir));
        return 1;
    }

    const QDir root(o.dir);
    // A thousand photos with EXIF thumbnails (hard links, ten names per file), so that the
    // per-file figures are not made by what a scan costs once.
    const QString manyDir = root.filePath(QStringLiteral("exif1000"));
    root.mkpath(QStringLiteral("exif1000"));
    // An incomplete folder is linked anew from the start; one with 1000 files is kept.
    if (QDir(manyDir).entryList(QDir::Files).size() < 1000) {
        const QStringList sources = filesIn(root.filePath(QStringLiteral("exif")));
        for (int i = 0; i < 1000 && !sources.isEmpty(); ++i) {
            const QString link =
                manyDir + QStringLiteral("/IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
            QFile::remove(link);
            if (::link(QFile::encodeName(sources.at(i % sources.size())).constData(),
                       QFile::encodeName(link).constData()) != 0)
                return 1;
        }
    }
    // Placed after the fixtures because the replacement test takes its small photos from the exif
    // folder.
    if (o.onlyReplace) {
        timeReplacingBigDecode(root);
        return 0;
    }
    const QString exifDir = root.filePath(QStringLiteral("exif"));
    const QString plainDir = root.filePath(QStringLiteral("noexif"));
    const QString pageDir = root.filePath(QStringLiteral("pages"));
    const QStringList exif = filesIn(exifDir);
    const QStringList plain = filesIn(plainDir);
    const QStringList pages = filesIn(pageDir);
    const QStringList mixed = filesIn(root.filePath(QStringLiteral("mixed")));
    const int cores = QThread::idealThreadCount();
    // The mixed folder's entries are hard links, so reading them also brings the same data into
    // the cache for the exif, noexif and pages folders.
    warm(mixed);

    say(QStringLiteral("Cores: %1. Fixtures: %2 JPEGs 4000x3000 with a 160x120 EXIF thumbnail "
                       "(avg %3 MB), %4 without (avg %5 MB), %6 PNG pages 2480x3508 with alpha "
                       "(avg %7 MB).")
            .arg(cores)
            .arg(exif.size())
            .arg(averageMegabytes(exif), 0, 'f', 2)
            .arg(plain.size())
            .arg(averageMegabytes(plain), 0, 'f', 2)
            .arg(pages.size())
            .arg(averageMegabytes(pages), 0, 'f', 2));
    say(QString());

    // The whole folder.
    const Scan all = timeScan(root.filePath(QStringLiteral("mixed")), int(mixed.size()));
    // Files per second from milliseconds: 210 files in 700 ms are 300 files/s.
    say(QStringLiteral("Mixed folder, %1 files: %2 files/s from loadFolder to the last thumbnail "
                       "(%3 ms); first thumbnail after %4 ms; longest GUI-thread stall %5 ms.")
            .arg(all.files)
            .arg(all.files / (all.totalMs / 1000), 0, 'f', 1)
            .arg(ms(all.totalMs), ms(all.firstMs), ms(all.stallMs)));

    // EXIF thumbnails against their floor, on the thousand-file folder.
    const QStringList many = filesIn(manyDir);
    // Offset and length of each thumbnail within the first 64 KiB, found ahead of the timing. The
    // floor thus pays for reading and decoding but not for parsing the metadata. The worker
    // threads only read this table.
    QHash<QString, QPair<qint64, qint64>> thumbAt;
    for (const QString &f : many) {
        qmeta::Jpeg jpeg(f);
        const QByteArray bytes = jpeg.thumbnail();
        QFile file(f);
        file.open(QIODevice::ReadOnly);
        thumbAt.insert(f, {file.read(65536).indexOf(bytes), bytes.size()});
    }
    std::atomic<int> decoded{0};
    // The least work that still yields the image: one read of 64 KiB and one small decode, with no
    // scaling. Counting the decoded images also shows whether the floor did real work for all
    // files.
    const auto floorOne = [&](const QString &f) {
        const QPair<qint64, qint64> at = thumbAt.value(f);
        QFile file(f);
        file.open(QIODevice::ReadOnly);
        const QByteArray head = file.read(65536);
        const QImage image = QImage::fromData(head.mid(at.first, at.second));
        if (!image.isNull())
            ++decoded;
    };
    // Times start huge because the smallest of the rounds is kept; the stall starts at 0 because
    // the largest is kept.
    double floor1 = 1e30;
    double floorN = 1e30;
    double scanExif = 1e30;
    double scanTask = 1e30;
    double firstRound = 0;
    double stallExif = 0;
    double makerExif = 1e30;
    const int rounds = 3;
    // Each round runs all the variants one after another, so a slower spell of the machine does
    // not fall on one variant alone.
    for (int round = 0; round < rounds; ++round) {
        floor1 = std::min(floor1, onThreads(many, 1, floorOne));
        floorN = std::min(floorN, onThreads(many, cores, floorOne));
        makerExif = std::min(makerExif, onThreads(many, cores, [](const QString &f) {
                                 ThumbnailMaker::make(QFileInfo(f), ThumbW, ThumbH);
                             }));
        const Scan s = timeScan(manyDir, int(many.size()));
        // The first round is also kept by itself, as the best of three hides what the first load
        // costs.
        if (round == 0)
            firstRound = s.totalMs;
        scanExif = std::min(scanExif, s.totalMs);
        scanTask = std::min(scanTask, s.scanMs);
        stallExif = std::max(stallExif, s.stallMs);
    }
    const double n = many.size();
    say(QStringLiteral("EXIF-thumbnail JPEGs, %1 files (best of %2):")
            .arg(many.size())
            .arg(rounds));
    // The counter adds up over two floor runs in each of three rounds, so 6000 decoded images are
    // shown as 1000 of 1000.
    say(QStringLiteral("  floor (read first 64 KiB + QImage::fromData on the thumbnail): "
                       "%1 ms/file on 1 core, %2 ms/file on %3 threads (%4 of %5 decoded)")
            .arg(ms(floor1 / n), ms(floorN / n))
            .arg(cores)
            .arg(decoded / (2 * rounds))
            .arg(many.size()));
    // Both totals cover the same files, so dividing them gives the per-file ratio: 500 ms against
    // a floor of 250 ms prints 2.00.
    say(QStringLiteral("  scan task (loadFolder until the last thumbnail is queued): %1 ms/file "
                       "= %2 x the 1-core floor, %3 x the %4-thread floor")
            .arg(ms(scanTask / n))
            .arg(scanTask / floor1, 0, 'f', 2)
            .arg(scanTask / floorN, 0, 'f', 2)
            .arg(cores));
    say(QStringLiteral("  loadFolder to last thumbnail in the grid: %1 ms/file (%2 files/s) "
                       "= %3 x the 1-core floor, %4 x the %5-thread floor; first load of the "
                       "run %6 ms/file; longest GUI stall %7 ms")
            .arg(ms(scanExif / n))
            .arg(n / (scanExif / 1000), 0, 'f', 0)
            .arg(scanExif / floor1, 0, 'f', 2)
            .arg(scanExif / floorN, 0, 'f', 2)
            .arg(cores)
            .arg(ms(firstRound / n))
            .arg(ms(stallExif)));
    say(QStringLiteral("  thumbnail maker alone (qmeta::Jpeg + decode + scale), %1 threads: "
                       "%2 ms/file")
            .arg(cores)
            .arg(ms(makerExif / n)));
    const double naiveExif =
        onThreads(exif.mid(0, 20), cores, [](const QString &f) { naiveThumbnail(f); });
    say(QStringLiteral("  naive (decode whole, then scale), %1 threads: %2 ms/file")
            .arg(cores)
            .arg(ms(naiveExif / 20)));

    // JPEGs without EXIF thumbnail against vipsthumbnail and the naive path.
    const Scan plainScan = timeScan(plainDir, int(plain.size()));
    const double makerOnly = onThreads(
        plain, cores, [](const QString &f) { ThumbnailMaker::make(QFileInfo(f), ThumbW, ThumbH); });
    // The naive path gets at most 30 files. Its rate is worked out from its own count, 30 files in
    // 1500 ms being 20/s, so it compares with the scan's rate over the whole folder.
    const int naiveCount = std::min<int>(30, int(plain.size()));
    const double naive =
        onThreads(plain.mid(0, naiveCount), cores, [](const QString &f) { naiveThumbnail(f); });
    const double vips = timeVips(plain, cores, root.filePath(QStringLiteral("vips")));
    const double m = plain.size();
    // Uses the time until the last thumbnail is in the grid, so the scan carries the cost of the
    // view, which the decoder-alone, vipsthumbnail and naive figures do not.
    const double scanRate = m / (plainScan.totalMs / 1000);
    const double naiveRate = naiveCount / (naive / 1000);
    say(QStringLiteral("JPEGs without EXIF thumbnail, %1 files, all on %2 cores:")
            .arg(plain.size())
            .arg(cores));
    say(QStringLiteral("  scan, loadFolder to last thumbnail in the grid: %1 thumbnails/s "
                       "(%2 per core); first after %3 ms; longest GUI stall %4 ms")
            .arg(scanRate, 0, 'f', 1)
            .arg(scanRate / cores, 0, 'f', 1)
            .arg(ms(plainScan.firstMs), ms(plainScan.stallMs)));
    say(QStringLiteral("  decoder alone (ThumbnailMaker, no grid): %1 thumbnails/s")
            .arg(m / (makerOnly / 1000), 0, 'f', 1));
    // The -1 from timeVips() ends up in the other branch, whether the tool is missing or one of
    // its processes failed.
    if (vips > 0) {
        const double vipsRate = m / (vips / 1000);
        say(QStringLiteral("  vipsthumbnail, %1 processes: %2 thumbnails/s (%3 per core); "
                           "scan = %4 x vipsthumbnail")
                .arg(cores)
                .arg(vipsRate, 0, 'f', 1)
                .arg(vipsRate / cores, 0, 'f', 1)
                .arg(scanRate / vipsRate, 0, 'f', 2));
    } else {
        say(QStringLiteral("  vipsthumbnail: not available"));
    }
    say(QStringLiteral("  naive (decode whole, then scale), %1 threads, %2 files: %3 thumbnails/s; "
                       "scan = %4 x naive")
            .arg(cores)
            .arg(naiveCount)
            .arg(naiveRate, 0, 'f', 1)
            .arg(scanRate / naiveRate, 0, 'f', 2));

    // Page-size PNGs with alpha: decoded whole, as nothing shrinks a PNG while decoding.
    const Scan pageScan = timeScan(pageDir, int(pages.size()));
    // The same pages in a larger box. It differs from the photo box, so timeScan() sets the
    // thumbnail size on the view.
    const Scan pageTemplates = timeScan(pageDir, int(pages.size()), QSize(220, 235));
    say(QStringLiteral("PNG pages, %1 files: photo view %2 ms/file, template view %3 ms/file; "
                       "longest GUI stall %4 ms")
            .arg(pages.size())
            .arg(ms(pageScan.totalMs / pages.size()), ms(pageTemplates.totalMs / pages.size()),
                 ms(std::max(pageScan.stallMs, pageTemplates.stallMs))));

    if (o.big) {
        const QString bigDir = root.filePath(QStringLiteral("big"));
        for (const QString &f : filesIn(bigDir)) {
            const int limit = QImageReader::allocationLimit();
            // At 4 bytes per pixel the two pictures would need about 190 and 412 MB whole, both
            // over this limit. A thumbnail of the expected size therefore shows that the maker
            // does not depend on the raised limit set at the start of main().
            QImageReader::setAllocationLimit(128); // Qt's default
            QElapsedTimer clock;
            clock.start();
            const FoundPicture p = ThumbnailMaker::make(QFileInfo(f), ThumbW, ThumbH);
            const double t = clock.nsecsElapsed() / 1e6;
            // The limit applies to the whole process, so it is put back before the measurements
            // that follow, which include a 100-megapixel PNG.
            QImageReader::setAllocationLimit(limit);
            const QSize size = QImageReader(f).size();
            say(QStringLiteral("%1 (%2x%3, %4 MB): thumbnail %5x%6 in %7 ms under Qt's default "
                               "128 MB allocation limit")
                    .arg(QFileInfo(f).fileName())
                    .arg(size.width())
                    .arg(size.height())
                    .arg(QFileInfo(f).size() / 1048576.0, 0, 'f', 1)
                    .arg(p.image.width())
                    .arg(p.image.height())
                    .arg(ms(t)));
        }
    }

    timeReplacingBigDecode(root);

    // makeFixtures() creates exactly 1000 links here or fails, so the count can be given directly.
    const Scan thousand = timeScan(root.filePath(QStringLiteral("thousand")), 1000);
    say(QStringLiteral("1,000 pictures (hard links into the folders above): %1 files/s, first "
                       "thumbnail after %2 ms, longest GUI-thread stall %3 ms")
            .arg(thousand.files / (thousand.totalMs / 1000), 0, 'f', 1)
            .arg(ms(thousand.firstMs), ms(thousand.stallMs)));
    return 0;
}
