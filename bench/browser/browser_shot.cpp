// Shows a thumbnail view over a folder, waits for its scan and saves what the view shows.
// Usage: browser_shot FOLDER OUT.png [WIDTH HEIGHT] [--template]

#include "FolderPicPreview.h"
#include "PictureViewItm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QPixmap>
#include <QThread>

#include <cstdio>

// Runs the view without exec(): it sizes and shows the widget, starts the load, then pumps events
// by hand until the scan reports finished or two minutes pass. Another short stretch of pumping
// lets queued work reach the view before the second item is selected and the widget is grabbed. It
// exits with 2 for too few arguments and 1 when the picture cannot be saved.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QImageReader::setAllocationLimit(1024);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: browser_shot FOLDER OUT.png [WIDTH HEIGHT] [--template]\n");
        return 2;
    }
    const bool templates = args.contains(QStringLiteral("--template"));
    // A leading dash marks an option: FOLDER OUT 500 --template gives 500 x 640, while FOLDER OUT
    // 500 has only four arguments and stays at 860 x 640.
    const int width =
        args.size() > 4 && !args.at(3).startsWith(QLatin1Char('-')) ? args.at(3).toInt() : 860;
    const int height =
        args.size() > 4 && !args.at(4).startsWith(QLatin1Char('-')) ? args.at(4).toInt() : 640;

    FolderPicPreview view;
    if (templates)
        view.setThumbSize(220, 235);
    view.resize(width, height);
    view.show();
    view.loadFolder(args.at(1));

    QElapsedTimer clock;
    clock.start();
    while (!view.scan.isFinished() && clock.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    if (view.items.size() > 1)
        view.items.at(1)->setSelected(true); // to show the selection look
    QCoreApplication::processEvents();
    const bool saved = view.grab().save(args.at(2));
    std::printf("%d thumbnails, saved %s: %s\n", int(view.items.size()), qPrintable(args.at(2)),
                saved ? "yes" : "no");
    return saved ? 0 : 1;
}
