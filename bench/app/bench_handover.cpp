// Measures the single-instance hand-over with real processes of the program: a copy runs
// with one design, and the program is started again and again with another project file.
// For each later start it prints how long that process lived (start to exit) and how long
// until the running copy had the handed-over design in its project folder.
//
// Run it on an otherwise idle machine with QT_QPA_PLATFORM=offscreen (or under a display):
//   build/bench/app/bench_handover [ROUNDS]

#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "Tamble.h"
#include "TamblePaper.h"
#include "TbSingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

// Saves a new design at path through the program's own window class. frameStyle counts from 1, as
// the saved file does, while chooseFrameStyle() counts from 0: a 2 here selects index 1, and
// shownStyle() later reads 2 back.
bool makeProject(const QString &path, int paperSize, int frameStyle, const QString &photo)
{
    Tamble w;
    w.newProject();
    w.chooseFrameSize(paperSize);
    w.chooseFrameStyle(frameStyle - 1);
    w.usePhoto(photo);
    w.projectPath = path;
    return w.saveProject();
}

// Reads the design in the folder prj afresh on each call. A project file that is absent or can't
// be loaded gives -1, which equals no style in use here, so a polling caller simply tries again.
int shownStyle(const QString &prj)
{
    RdTambleDoc doc;
    return doc.load(QDir(prj).filePath(QStringLiteral("prjfile.xml"))) ? doc.frameStyle : -1;
}

// Polls done() about every 2 ms, so a measured end can be late by that much. The condition is
// tested before the time, so it gets at least one try. No events are processed in between; done()
// must not depend on this thread's event loop.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QThread::msleep(2);
    }
    return true;
}

// Sorts its own copy of the list, which must not be empty. With 10 values the median is the one at
// index 5, the sixth smallest.
void report(const char *what, QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %7.1f ms   min %7.1f ms   max %7.1f ms\n", what, ms.at(ms.size() / 2),
                ms.first(), ms.last());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Text that is no number makes atoi() return 0, which becomes 1 round, so report() has at
    // least one value.
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 10;

    QTemporaryDir root;
    const QString programDir = root.filePath(QStringLiteral("program"));
    const QString program = QDir(programDir).filePath(QStringLiteral("tamble"));
    const QString prj = QDir(programDir).filePath(QStringLiteral("prj"));
    QDir().mkpath(prj);
    if (!QFile::copy(QStringLiteral(TAMBLE_EXECUTABLE), program) ||
        !QFile::link(QStringLiteral(TAMBLE_PROGRAM_DIR "/Resources"),
                     QDir(programDir).filePath(QStringLiteral("Resources")))) {
        std::fprintf(stderr, "cannot make the program folder\n");
        return 1;
    }

    // Two designs with a 2-megapixel photo each, made in a working folder of our own.
    const QString work = root.filePath(QStringLiteral("work"));
    QDir().mkpath(work + QStringLiteral("/prj"));
    // The relative link name below resolves against the current folder, so this has to come first.
    QDir::setCurrent(work);
    QFile::link(QStringLiteral(TAMBLE_PROGRAM_DIR "/Resources"), QStringLiteral("Resources"));
    QImage photo(1600, 1200, QImage::Format_RGB32);
    photo.fill(QColor(40, 120, 200));
    const QString photoPath = root.filePath(QStringLiteral("photo.jpg"));
    photo.save(photoPath, "JPG", 90);
    const QString designs[] = {root.filePath(QStringLiteral("heart.tb")),
                               root.filePath(QStringLiteral("star.tb"))};
    // Style of each entry in designs, and the same numbers as passed to makeProject() below. The
    // two must differ: the style is the sole sign of which design has arrived.
    const int styles[] = {2, 3};
    if (!makeProject(designs[0], 0, 2, photoPath) || !makeProject(designs[1], 1, 3, photoPath)) {
        std::fprintf(stderr, "cannot make the designs\n");
        return 1;
    }

    QProcess first;
    first.setProgram(program);
    first.setArguments({designs[0]});
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.setStandardOutputFile(QProcess::nullDevice());
    first.start();
    // Ready means both that the server takes a connection and that the first design is in the
    // project folder. Either alone could let round 0 start too early.
    const bool up = waitFor(
        [&] {
            QLocalSocket probe;
            probe.connectToServer(TbSingleInstance::serverName(prj));
            return probe.waitForConnected(100) && shownStyle(prj) == styles[0];
        },
        30000);
    if (!up) {
        std::fprintf(stderr, "the first copy did not come up\n");
        return 1;
    }

    QList<double> lived;
    QList<double> shown;
    for (int i = 0; i < rounds; ++i) {
        // The first copy shows design 0, so round 0 sends 1, round 1 sends 0, and so on. A
        // repeated design would pass the style check before anything was handed over.
        const int next = (i + 1) % 2;
        QElapsedTimer clock;
        clock.start();
        QProcess later;
        later.setProgram(program);
        later.setArguments({designs[next]});
        later.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        later.setStandardOutputFile(QProcess::nullDevice());
        later.start();
        if (!later.waitForFinished(30000) || later.exitCode() != 0) {
            std::fprintf(stderr, "round %d: the later start did not end well\n", i);
            return 1;
        }
        // Both figures come from one clock, and the folder is first checked after the exit, so the
        // second is never below the first.
        lived << clock.nsecsElapsed() / 1e6;
        if (!waitFor([&] { return shownStyle(prj) == styles[next]; }, 30000)) {
            std::fprintf(stderr, "round %d: the design did not arrive\n", i);
            return 1;
        }
        shown << clock.nsecsElapsed() / 1e6;
    }
    first.kill();
    // Waits for the process to be gone before the temporary folder it runs in is removed on
    // return.
    first.waitForFinished();

    std::printf("Hand-over to a running copy, %d rounds:\n", rounds);
    report("later start, from start to exit", lived);
    report("until its project folder holds the design", shown);
    return 0;
}
