// The smooth scaling of the page: how long TbResampler takes for the pictures a print or
// the canvas scales, beside the toolkit's own smooth and fast scaling of the same picture
// (which make the whole picture at once and cannot make a part alone). The figures are
// processor time summed over all threads.
//
// Usage: bench_resampler

#include "TbResampler.h"

#include <QCoreApplication>
#include <QImage>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

QImage picture(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<quint32 *>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = 0xff000000u | quint32((x * 40503u + y * 9973u) & 0xffffffu);
    }
    return img;
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The median processor time of all threads, which a busy machine disturbs less than the
// wall time.
double medianMs(const std::function<void()> &work, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = cpuMs();
        work();
        times.push_back(cpuMs() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void row(const char *what, const QSize &from, const QSize &to, int runs = 3)
{
    const QImage src = picture(from.width(), from.height());
    const QRect whole(QPoint(0, 0), to);
    const double ours = medianMs([&] { TbResampler::sample(src, to, 0, whole); }, runs);
    const double turned = medianMs(
        [&] { TbResampler::sample(src, to, 1, QRect(QPoint(0, 0), to.transposed())); }, runs);
    const double smooth = medianMs(
        [&] { (void)src.scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); }, runs);
    const double fast = medianMs(
        [&] { (void)src.scaled(to, Qt::IgnoreAspectRatio, Qt::FastTransformation); }, runs);
    std::printf("%-34s %5d x %-5d -> %5d x %-5d  ours %7.1f ms (turned %7.1f)  toolkit smooth "
                "%7.1f ms, fast %6.1f ms\n",
                what, from.width(), from.height(), to.width(), to.height(), ours, turned, smooth,
                fast);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::printf("smooth scaling, %d cores, Qt %s; processor time, median of 3\n",
                QThread::idealThreadCount(), qVersion());
    row("A3+ template at 300 ppi, unchanged", QSize(3887, 4725), QSize(3887, 4725));
    row("A3+ template 200 -> 300 ppi", QSize(2592, 3150), QSize(3887, 4725));
    row("24 MP photo onto an A3+ page", QSize(6000, 4000), QSize(5800, 3867));
    row("24 MP photo onto an A4 page", QSize(6000, 4000), QSize(3700, 2467));
    row("24 MP photo on the canvas", QSize(6000, 4000), QSize(1100, 733));
    row("A3+ template on the canvas", QSize(3887, 4725), QSize(1000, 1215));
    row("12 MP photo enlarged 1.3x", QSize(4000, 3000), QSize(5200, 3900));
    return 0;
}
