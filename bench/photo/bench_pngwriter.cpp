// The page's PNG writer at each deflate level and number of cores, beside the toolkit's own
// PNG writer, on a real page: how long each takes and how large the file is. The defaults
// of TbPngWriter were chosen from these figures.
//
// Usage: bench_pngwriter PAGE.png [--rounds N]   (PAGE: a page exported by the program)

#include "TbPngWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

struct Figure
{
    double ms = 0.0;
    qsizetype bytes = 0;
};

// The median time of `rounds` runs and the size of what they wrote.
Figure measure(int rounds, const std::function<QByteArray()> &write)
{
    std::vector<double> times;
    qsizetype bytes = 0;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        const QByteArray out = write();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        bytes = out.size();
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], bytes};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int rounds = 5;
    QString path;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = std::max(1, args[++i].toInt());
        else
            path = args[i];
    }
    QImage page(path);
    if (page.isNull()) {
        std::fprintf(stderr, "usage: bench_pngwriter PAGE.png [--rounds N]\n");
        return 2;
    }
    page = page.convertToFormat(QImage::Format_RGB32);
    const int cores = std::max(1, int(std::thread::hardware_concurrency()));
    std::printf("page %d x %d, %d rounds, median times; %d cores\n", page.width(), page.height(),
                rounds, cores);
    std::printf("%-34s %10s %12s %10s\n", "", "ms", "bytes", "size");

    const Figure qt = measure(rounds, [&page] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.write(page);
        return bytes;
    });
    std::printf("%-34s %10.0f %12lld %9.2fx\n", "toolkit's writer (libpng, all filters)", qt.ms,
                static_cast<long long>(qt.bytes), 1.0);
    for (int threads : {1, cores}) {
        for (int level = 1; level <= 4; ++level) {
            const Figure f = measure(rounds, [&page, level, threads] {
                return TbPngWriter::encode(page, level, threads);
            });
            const QByteArray label =
                QStringLiteral("Up filter, level %1, %2 core(s)").arg(level).arg(threads).toUtf8();
            std::printf("%-34s %10.0f %12lld %9.2fx\n", label.constData(), f.ms,
                        static_cast<long long>(f.bytes), double(f.bytes) / double(qt.bytes));
        }
        if (cores == 1)
            break;
    }
    return 0;
}
