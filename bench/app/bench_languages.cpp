// Times what the interface languages and the file type add to the program's work: switching
// the language of a shown window, building the main window with its language menu, and the
// file-type check that runs at every start once everything is in place.
// Usage: bench_languages PROGRAM_FOLDER   (the build's build/program)

#include "Tamble.h"
#include "TbFileType.h"
#include "TbPaths.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_languages PROGRAM_FOLDER\n");
        return 2;
    }
    const QString programDir = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    QTemporaryDir user;
    QDir::setCurrent(programDir);
    TbPaths::setUserDir(user.path());
    QDir().mkpath(user.filePath(QStringLiteral("prj")));

    std::vector<double> build;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        Tamble w;
        build.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("main window built, with %s\n", "the language menu and English applied");
    std::printf("  median %.2f ms over 5\n", median(build));

    Tamble w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    std::vector<double> switches;
    for (int round = 0; round < 3; ++round) {
        for (QAction *language : std::as_const(w.langActions)) {
            QElapsedTimer t;
            t.start();
            language->trigger();
            QCoreApplication::processEvents();
            switches.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    std::printf("language switch of the shown window (%lld languages, 3 rounds, painting "
                "included)\n  median %.2f ms, slowest %.2f ms\n",
                static_cast<long long>(w.langActions.size()), median(switches),
                *std::max_element(switches.begin(), switches.end()));

    // The file-type check of a start that finds everything in place.
    QTemporaryDir xdg;
    qputenv("XDG_DATA_HOME", xdg.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", xdg.filePath(QStringLiteral("config")).toLocal8Bit());
    const QString program = programDir + QStringLiteral("/tamble");
    QElapsedTimer first;
    first.start();
    TbFileType::registerProgram(program, QStringLiteral("Resources"));
    const double firstMs = first.nsecsElapsed() / 1e6;
    std::vector<double> checks;
    bool inPlace = true;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer t;
        t.start();
        inPlace &= !TbFileType::registerProgram(program, QStringLiteral("Resources"));
        checks.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("file type: first registration %.1f ms (with the desktop tools)\n", firstMs);
    std::printf("file type: start with everything in place%s\n  median %.3f ms over 200\n",
                inPlace ? "" : " (NOT in place: tools missing?)", median(checks));
    return 0;
}
