// Placing a photo by its faces: how long the look for faces takes on a 12 and a
// 48-megapixel camera photo (the small upright copy decoded, then the faces found in it),
// how long unpacking the finder's model takes the first time, and the time from the
// double-click to the photo shown where it always appears and then to its final place, in
// the real main window with the program's heart template.
//
// The look runs on one thread; this program keeps itself to one core (the first it may
// use) so that the figures are those of one core. Photos are made once and kept in
// /tmp/tamble-bench-faces.
//
// Usage: bench_faces PROGRAM_FOLDER [ROUNDS]

#include "FacePhotos.h"
#include "PhotoFixtures.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "Tamble.h"
#include "TamblePaper.h"
#include "TbFaceFinder.h"
#include "TbFacePlacement.h"
#include "TbFaceSearch.h"
#include "TbPaths.h"
#include "TbSmallPhoto.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

const QString Fixtures = QStringLiteral("/tmp/tamble-bench-faces");

double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void keepToOneCore()
{
#ifdef __linux__
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(cpu, &one);
            if (sched_setaffinity(0, sizeof one, &one) == 0)
                std::printf("kept to core %d\n", cpu);
            return;
        }
    }
#endif
}

// A camera-like photo (detail and noise everywhere, so that it decodes as slowly as a real
// one) with a group of three people filling the middle.
QString cameraPhoto(const QSize &size)
{
    const QString path = QDir(Fixtures).filePath(
        QStringLiteral("group-%1x%2.jpg").arg(size.width()).arg(size.height()));
    if (QFileInfo::exists(path))
        return path;
    QImage photo = PhotoFixtures::photoLike(size, 11);
    const FacePhotos::Photo group = FacePhotos::group(3);
    QPainter p(&photo);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF place(size.width() * 0.15, size.height() * 0.15, size.width() * 0.7,
                       size.height() * 0.7);
    p.drawImage(place, group.image);
    p.end();
    QDir().mkpath(Fixtures);
    return photo.save(path, "JPEG", 90) ? path : QString();
}

void lookCase(const QString &path, const QSize &size, int rounds)
{
    std::vector<double> decodeCpu;
    std::vector<double> findCpu;
    std::vector<double> wholeWall;
    std::vector<double> wholeCpu;
    int faces = 0;
    for (int i = 0; i < rounds; ++i) {
        double t0 = threadMs();
        const QImage copy = TbSmallPhoto::decode(path, TbFaceSearch::CopySide);
        decodeCpu.push_back(threadMs() - t0);
        t0 = threadMs();
        faces = int(TbFaceFinder::find(copy).size());
        findCpu.push_back(threadMs() - t0);

        QElapsedTimer wall;
        wall.start();
        t0 = threadMs();
        TbFaceSearch::run(path, 0, size);
        wholeCpu.push_back(threadMs() - t0);
        wholeWall.push_back(wall.nsecsElapsed() / 1e6);
    }
    std::printf("%5.0f MP %5d x %-5d  copy decoded %6.1f ms  faces found %6.1f ms  "
                "whole look %6.1f ms (wall %6.1f ms)  faces: %d\n",
                size.width() * double(size.height()) / 1e6, size.width(), size.height(),
                median(decodeCpu), median(findCpu), median(wholeCpu), median(wholeWall), faces);
}

// From the double-click's call to the photo's first place, and on to its final place.
void placeCase(Tamble &w, const QString &heart, const QString &path, const char *what)
{
    w.newProject();
    w.useTemplate(heart);
    QSignalSpy settled(w.facePlacement, &TbFacePlacement::settled);
    QElapsedTimer clock;
    clock.start();
    w.usePhoto(path);
    const double shown = clock.nsecsElapsed() / 1e6;
    const double centred = w.doc->paper->pageItems.first()->scale;
    if (w.facePlacement->searching() == 0) {
        std::printf("%-10s not placed: %s\n", what, qPrintable(w.ui.statusBar->currentMessage()));
        return;
    }
    while (settled.isEmpty() && clock.elapsed() < 60000)
        QTest::qWait(1);
    const double placed = clock.nsecsElapsed() / 1e6;
    const bool moved = !settled.isEmpty() && settled.first().first().toBool();
    std::printf("%-10s first place %7.1f ms  final place %7.1f ms  (%s, zoom %.2f -> %.2f)\n", what,
                shown, placed, moved ? "moved" : "not moved", centred,
                w.doc->paper->pageItems.first()->scale);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // As the program allows.
    QImageReader::setAllocationLimit(1024);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.warning=false"));
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_faces PROGRAM_FOLDER [ROUNDS]\n");
        return 2;
    }
    const int rounds = args.size() > 2 ? std::max(1, args.at(2).toInt()) : 5;
    keepToOneCore();
    if (!FacePhotos::missing().isEmpty()) {
        std::fprintf(stderr, "sample pictures missing: install python3-skimage\n");
        return 1;
    }
    const QSize mp12(4000, 3000);
    const QSize mp48(8000, 6000);
    const QString photo12 = cameraPhoto(mp12);
    const QString photo48 = cameraPhoto(mp48);

    std::printf("\n== The finder's model\n");
    const double t0 = threadMs();
    TbFaceFinder::prepare();
    std::printf("unpacked the first time in %.1f ms\n", threadMs() - t0);

    std::printf("\n== The look for faces, on one core (median of %d)\n", rounds);
    lookCase(photo12, mp12, rounds);
    lookCase(photo48, mp48, rounds);

    std::printf("\n== From the double-click to the final place (main window, heart)\n");
    QTemporaryDir user;
    const QString heart =
        QDir(args.at(1))
            .absoluteFilePath(QStringLiteral("Resources/template/images/18/heart/balloons.png"));
    QDir::setCurrent(args.at(1));
    TbPaths::setUserDir(user.path());
    QDir().mkpath(user.filePath(QStringLiteral("prj")));
    Tamble w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    for (int i = 0; i < 2; ++i) {
        placeCase(w, heart, photo12, "12 MP");
        placeCase(w, heart, photo48, "48 MP");
    }
    return 0;
}
