// Frame item benchmark: time of one drag step and one zoom step with a big photo behind a
// page-sized template in a 1000 x 1400 frame, against the plain reading that rescales the
// whole photo at every step; memory a placed photo costs, on the canvas and in print.
//
// Usage: bench_frameitem [--quick]   (--quick leaves out the 108-megapixel photo)

#include "BenchHost.h"
#include "DemoImages.h"
#include "RdPageItm.h"
#include "TamblePaper.h"
#include "TbPaths.h"
#include "TBPhotoEditScene.h"
#include "TBPhotoEditViewItem.h"
#include "TBPhotoPrintScene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsSceneMouseEvent>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
// Drives a real scene and frame item through synthetic mouse events and prints timings and memory
// for each photo size. main() prepares a temporary folder and one template, and runCase() then
// takes a photo through placing, dragging, zooming, zoomed dragging and printing on the same
// scene. The speed figures set the item's own steps beside referenceComposite(), which also serves
// as the yardstick for exactness. Memory comes from the resident and peak sizes Linux reports for
// the process, so the order of readings and peak resets matters.
constexpr double MiB = 1024.0 * 1024.0;

// Finds the line that begins with the key and a colon, strips the padding and reads the first
// word, so "VmRSS:   204800 kB" gives 204800. The result is -1 when the file cannot be opened or
// has no such line.
double statusKiB(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toDouble();
    return -1;
}

double rssMiB()
{
    return statusKiB("VmRSS") / 1024.0;
}

// The highest resident size since the last resetPeak(), or since the process started if there was
// none.
double peakMiB()
{
    return statusKiB("VmHWM") / 1024.0;
}

// Lets the next peak reading start from the present size of the process.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 here makes Linux set VmHWM back to the current VmRSS. If the file cannot be
    // opened, the old peak stands and later differences include it.
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

struct Stats
{
    double median = 0;
    double mean = 0;
    double max = 0;
};

// Takes its own copy, since sorting would otherwise disturb the caller's order. With an even count
// the median is the upper of the two middle values: 60 samples give index 30, the 31st smallest.
// An empty list leaves all figures at 0 and avoids the division below.
Stats stats(std::vector<double> ms)
{
    Stats s;
    if (ms.empty())
        return s;
    std::sort(ms.begin(), ms.end());
    s.median = ms[ms.size() / 2];
    s.max = ms.back();
    for (double v : ms)
        s.mean += v;
    s.mean /= ms.size();
    return s;
}

// Hands the event straight to the item, in item coordinates, with no view or hit test between. The
// call returns only after the handler has run, which is why a timer around it measures the whole
// step.
void sendMouse(QGraphicsScene &scene, QGraphicsItem *item, QEvent::Type type, const QPointF &pos,
               const QPointF &last)
{
    QGraphicsSceneMouseEvent event(type);
    // No button changes during a move, so button() is NoButton while buttons() still reports the
    // left one held.
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(Qt::LeftButton);
    event.setPos(pos);
    event.setLastPos(last);
    scene.sendEvent(item, &event);
}

// `steps` drag steps of 5 units, back and forth so the photo stays where it is.
std::vector<double> dragSteps(QGraphicsScene &scene, TBPhotoEditViewItem *frame, int steps)
{
    std::vector<double> ms;
    QPointF at(500, 700);
    sendMouse(scene, frame, QEvent::GraphicsSceneMousePress, at, at);
    QElapsedTimer timer;
    for (int i = 0; i < steps; ++i) {
        // x turns round every 4 steps and y every 8, so the path closes after 16 steps and stays
        // within 20 units in x and 40 in y. A run of 60 stops 12 steps into a cycle, at (520,
        // 720).
        const QPointF step((i / 4) % 2 ? -5 : 5, (i / 8) % 2 ? -5 : 5);
        timer.start();
        sendMouse(scene, frame, QEvent::GraphicsSceneMouseMove, at + step, at);
        ms.push_back(timer.nsecsElapsed() / 1e6);
        at += step;
    }
    sendMouse(scene, frame, QEvent::GraphicsSceneMouseRelease, at, at);
    return ms;
}

// Nothing is moved between calls; each one asks for the full composite of the frame as it stands.
// The returned picture is released after the reading, so freeing it is not counted.
std::vector<double> naiveSteps(TBPhotoEditViewItem *frame, int steps)
{
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < steps; ++i) {
        timer.start();
        const QImage composite = frame->referenceComposite();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    return ms;
}

// The phases build on each other: each starts from the scene the previous one left. Placing and
// zooming are measured against one memory baseline, printing against its own.
void runCase(const QString &dir, const QString &templatePath, int w, int h)
{
    // The yardstick for the memory ratios: 6000 x 4000 x 4 bytes is 96,000,000, or 91.6 MiB.
    const double decoded = double(w) * h * 4 / MiB;
    std::printf("\n== %d x %d photo (%.0f MP, decoded ARGB32 %.1f MiB), frame 1000 x 1400, "
                "template 2500 x 3500\n",
                w, h, w * double(h) / 1e6, decoded);

    const QString photoPath = dir + QStringLiteral("/photo_%1x%2.jpg").arg(w).arg(h);
    {
        // The block frees this decoded picture before the baseline is read; kept alive, it would
        // raise the baseline.
        QElapsedTimer t;
        t.start();
        QImage photo = DemoImages::photo(w, h);
        photo.save(photoPath, "JPG", 85);
        std::printf("   (test photo made in %.1f s)\n", t.elapsed() / 1000.0);
    }

    BenchHost host;
    host.doc.paperSize = 2; // the paper is the whole scene: a 1000 x 1400 frame
    TBPhotoEditScene scene(QRectF(0, 0, 1000, 1400), &host, nullptr);
    scene.setTemplate(templatePath);
    TBPhotoEditViewItem *frame = host.doc.paper->pageItems.first()->viewItem;

    // Read after setTemplate(), so that whatever the template has loaded by now is not charged to
    // the photo.
    const double before = rssMiB();
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    scene.setPhoto(photoPath);
    const double placeMs = timer.nsecsElapsed() / 1e6;
    const double placedPeak = peakMiB() - before;
    const double placed = rssMiB() - before;
    std::printf("place photo (decode + first composition): %.0f ms\n", placeMs);
    std::printf("memory of the placed photo: %.1f MiB steady (%.2f x decoded), "
                "peak while placing %.1f MiB (%.2f x decoded)\n",
                placed, placed / decoded, placedPeak, placedPeak / decoded);

    const Stats drag = stats(dragSteps(scene, frame, 60));
    const Stats naive = stats(naiveSteps(frame, 8));
    std::printf("drag step:  kept pictures %.2f ms median (mean %.2f, max %.2f); "
                "whole-photo rescale %.2f ms median; ratio %.2f\n",
                drag.median, drag.mean, drag.max, naive.median, drag.median / naive.median);

    std::vector<double> zoomMs;
    for (int i = 0; i < 12; ++i) {
        timer.start();
        // Neighbouring steps ask for different scales, so none repeats the one before. The twelfth
        // sets 1.0, the scale at which the whole-photo timing and the comparison below are then
        // made.
        scene.scalePhoto(i % 2 ? 1.0 : 1.004);
        zoomMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    const Stats zoom = stats(zoomMs);
    const Stats zoomNaive = stats(naiveSteps(frame, 6));
    std::printf("zoom step:  %.2f ms median (max %.2f); whole-photo rescale %.2f ms median\n",
                zoom.median, zoom.max, zoomNaive.median);
    std::printf("kept composite identical to the whole-photo composite: %s\n",
                frame->composite == frame->referenceComposite() ? "yes" : "NO");

    // Zoomed in, only the part of the photo around the frame is kept; a drag now and then
    // needs a new part.
    scene.scalePhoto(2.004);
    // Taken before the zoomed drag but against the same baseline as the placed photo, so the two
    // figures compare directly.
    const double zoomedRss = rssMiB() - before;
    const Stats zoomedDrag = stats(dragSteps(scene, frame, 120));
    std::printf("zoomed to 2.004: drag step %.2f ms median (mean %.2f, max %.2f); "
                "photo memory %.1f MiB (%.2f x decoded); identical: %s\n",
                zoomedDrag.median, zoomedDrag.mean, zoomedDrag.max, zoomedRss, zoomedRss / decoded,
                frame->composite == frame->referenceComposite() ? "yes" : "NO");
    // Printing starts from scale 1.0 again, as in the first drag.
    scene.scalePhoto(1.0);

    // Print the page to a PDF at 300 ppi on both papers (A4 with its print offset).
    struct Paper
    {
        const char *name;
        QSizeF inches;
        // In the units of pageRect; divided by the page's width and height below, since the offset
        // is passed as a fraction of the page.
        QPointF shift;
    };
    for (const Paper &paper : {Paper{"A4", QSizeF(8.2687, 11.698), QPointF(8, 4)},
                               Paper{"A3+", QSizeF(12.958, 15.75), QPointF(0, 0)}}) {
        const QString pdf = dir + QStringLiteral("/print.pdf");
        // A fresh baseline, because the drags and zooms, and the first paper's print, may have
        // changed the resident size.
        const double printBefore = rssMiB();
        resetPeak();
        timer.start();
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(paper.inches, QPageSize::Inch));
        // Without margins pageRect covers the whole sheet, so the scene gets the full paper size.
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        const QRectF pageRect = printer.pageRect(QPrinter::DevicePixel);
        TBPhotoPrintScene print(pageRect, &host, nullptr);
        if (!paper.shift.isNull())
            print.setPrintOffset(paper.shift.x() / pageRect.width(),
                                 paper.shift.y() / pageRect.height());
        print.printPaper(&printer, new QPainter(&printer), PaperSetup());
        const double printMs = timer.nsecsElapsed() / 1e6;
        const double printPeak = peakMiB() - printBefore;
        // Calculated, not measured: page units times pixels per unit, cut to whole pixels on each
        // side, at 4 bytes a pixel.
        const double page = std::trunc(pageRect.width() * print.imageResolution()) *
                            std::trunc(pageRect.height() * print.imageResolution()) * 4 / MiB;
        std::printf("print %s to PDF (page picture %.1f MiB at %.3f pixels per unit): %.0f ms, "
                    "peak %.1f MiB above the placed state; placed photo plus print peak "
                    "%.2f x decoded; PDF %.1f MiB\n",
                    paper.name, page, print.imageResolution(), printMs, printPeak,
                    (placed + printPeak) / decoded, QFile(pdf).size() / MiB);
        QFile::remove(pdf);
    }
    QFile::remove(photoPath);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The limit is in megabytes. The 12000 x 9000 photo needs about 412 once decoded, more than
    // the 256 Qt allows by default, and would be refused.
    QImageReader::setAllocationLimit(1024);
    const bool quick = app.arguments().contains(QStringLiteral("--quick"));

    QTemporaryDir dir;
    // The pictures stand in for the project folder's photo and the program's template.
    TbPaths::setProjectDir(dir.path());
    TbPaths::setTemplateDir(dir.path());
    const QString templatePath = dir.filePath(QStringLiteral("template.png"));
    // For PNG, quality 100 means the least compression: a bigger file, but quicker to write.
    DemoImages::windowTemplate(2500, 3500, QRectF(350, 500, 1800, 2400), 60)
        .save(templatePath, "PNG", 100);

    std::printf("frame item benchmark, %d cores, Qt %s\n", QThread::idealThreadCount(), qVersion());
    runCase(dir.path(), templatePath, 6000, 4000);
    if (!quick)
        runCase(dir.path(), templatePath, 12000, 9000);
    return 0;
}
