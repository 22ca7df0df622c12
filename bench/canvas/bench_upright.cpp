// Upright photos and the first placement: what standing a sideways phone photo upright
// costs when it is decoded for the canvas (time and peak memory against the same photo
// stored upright), what it costs a thumbnail, and how long the search for a template's
// windows takes (once per template).
//
// Usage: bench_upright [--quick]   (--quick leaves out the 50-megapixel photo)

#include "DemoImages.h"
#include "PhotoFixtures.h"
#include "TbFrameWindows.h"
#include "TbImageCache.h"
#include "ThumbnailMaker.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Runs three separate measurements in turn: full decodes, thumbnails and the window search. The
// first two wrap the same compressed photo in files that differ in their EXIF orientation, so the
// gap between printed rows shows what turning costs. Times are medians of repeated runs, while
// decode memory is the worst peak seen. The generated photos live in a temporary folder that goes
// when main() returns; the templates are read from the program's own tree.
constexpr double MiB = 1024.0 * 1024.0;

// The colon in the prefix keeps a key from matching a longer name. Linux gives the value in kB, so
// "VmHWM: 512000 kB" returns 500; an unreadable file or absent key returns -1.
double statusMiB(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// Lowers VmHWM to the present resident size. Without this, one decode's peak would carry over and
// hide a smaller one after it.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Sorts its own copy. Three runs give the middle one, so a single slow first run does not show;
// 200 runs give the 101st smallest.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void decodeCase(const QString &dir, int w, int h)
{
    const double decoded = double(w) * h * 4 / MiB;
    std::printf("\n== %d x %d photo (%.0f MP, decoded ARGB32 %.1f MiB)\n", w, h,
                w * double(h) / 1e6, decoded);
    const QByteArray jpeg = PhotoFixtures::encode(DemoImages::photo(w, h), "JPEG", 85);
    // In EXIF, 1 is upright, 3 a half turn, and 6 and 8 are quarter turns in opposite directions.
    // A quarter turn also swaps the sides: 4000 x 3000 becomes 3000 x 4000.
    for (int orientation : {1, 3, 6, 8}) {
        const QString path = dir + QStringLiteral("/o%1.jpg").arg(orientation);
        PhotoFixtures::write(path,
                             PhotoFixtures::withExifThumbnail(jpeg, QImage(), false, orientation));
        std::vector<double> ms;
        double peak = 0;
        for (int run = 0; run < 3; ++run) {
            // Read anew in each run, since memory kept from an earlier decode can leave the
            // resident size higher.
            const double before = statusMiB("VmRSS");
            resetPeak();
            QElapsedTimer timer;
            timer.start();
            const QImage image = TbImageCache::decode(path);
            ms.push_back(timer.nsecsElapsed() / 1e6);
            peak = std::max(peak, statusMiB("VmHWM") - before);
            if (image.isNull())
                std::printf("   decode FAILED\n");
        }
        std::printf("orientation %d: decode %.0f ms median, peak %.1f MiB (%.2f x decoded)\n",
                    orientation, median(ms), peak, peak / decoded);
        QFile::remove(path);
    }
}

void thumbnailCase(const QString &dir)
{
    std::printf("\n== 4000 x 3000 photo with a 160 x 120 EXIF thumbnail\n");
    const QImage photo = DemoImages::photo(4000, 3000);
    const QByteArray jpeg = PhotoFixtures::encode(photo, "JPEG", 85);
    // scaled() ignores the aspect ratio by default, but both sides shrink by 25 here, so the
    // picture is not distorted.
    const QImage thumb = photo.scaled(160, 120);
    for (int orientation : {1, 6}) {
        const QString path = dir + QStringLiteral("/thumb%1.jpg").arg(orientation);
        PhotoFixtures::write(path,
                             PhotoFixtures::withExifThumbnail(jpeg, thumb, false, orientation));
        std::vector<double> ms;
        for (int run = 0; run < 200; ++run) {
            QElapsedTimer timer;
            timer.start();
            const FoundPicture found = ThumbnailMaker::make(QFileInfo(path), 120, 147);
            ms.push_back(timer.nsecsElapsed() / 1e6);
            if (found.image.isNull())
                std::printf("   thumbnail FAILED\n");
        }
        std::printf("orientation %d: thumbnail %.3f ms median\n", orientation, median(ms));
        QFile::remove(path);
    }
}

// Takes the first PNG by name from each paper's folder. A folder without any is reported and
// skipped, so the other paper is still measured.
void windowsCase()
{
    std::printf("\n== windows of the program's templates (first placement, once per template)\n");
    for (const char *paper : {"18", "28"}) {
        const QDir folder(QStringLiteral(TAMBLE_PROGRAM_DIR "/Resources/template/images/") +
                          QLatin1String(paper) + QStringLiteral("/heart"));
        const QStringList files = folder.entryList({QStringLiteral("*.png")}, QDir::Files);
        if (files.isEmpty()) {
            std::printf("%s: no templates (build the program first)\n", paper);
            continue;
        }
        const QImage image = TbImageCache::load(folder.filePath(files.first()));
        std::vector<double> ms;
        QRect box;
        for (int run = 0; run < 5; ++run) {
            // A copy is a new picture to the search, which looks at each picture once.
            const QImage fresh = image.copy();
            QElapsedTimer timer;
            // Started after the copy, so only the search is timed.
            timer.start();
            box = TbFrameWindows::bounds(fresh);
            ms.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("%s (%d x %d): %.1f ms median, windows %d x %d at %d, %d\n", paper,
                    image.width(), image.height(), median(ms), box.width(), box.height(), box.x(),
                    box.y());
    }
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QImageReader::setAllocationLimit(1024);
    const bool quick = app.arguments().contains(QStringLiteral("--quick"));
    QTemporaryDir dir;
    std::printf("upright photo benchmark, %d cores, Qt %s\n", QThread::idealThreadCount(),
                qVersion());
    decodeCase(dir.path(), 4000, 3000);
    if (!quick)
        decodeCase(dir.path(), 8160, 6120);
    thumbnailCase(dir.path());
    windowsCase();
    return 0;
}
