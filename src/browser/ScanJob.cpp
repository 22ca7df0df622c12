#include "ScanJob.h"

#include "ThumbnailMaker.h"

#include <QThreadPool>

namespace {
// How long the scan's thread waits for a helper before it looks at the stop request again.
constexpr unsigned long StopPollMs = 20;
} // namespace

ScanJob::ScanJob(QFileInfoList files, int thumbWidth, int thumbHeight,
                 std::function<void(FoundPicture &)> finish, std::function<bool()> stopped)
    : files(std::move(files))
    , thumbWidth(thumbWidth)
    , thumbHeight(thumbHeight)
    , finish(std::move(finish))
    , stopped(std::move(stopped))
    , done(size_t(this->files.size()))
{}

int ScanJob::claim()
{
    // A stopped job keeps no more than the pictures already being made: a helper that
    // went on would decode for nobody, and a big picture holds a core and its memory for
    // seconds.
    if (stopped && stopped())
        return -1;
    QMutexLocker lock(&mutex);
    if (closed || nextToClaim >= files.size())
        return -1;
    return nextToClaim++;
}

void ScanJob::make(int index)
{
    FoundPicture picture = ThumbnailMaker::make(files.at(index), thumbWidth, thumbHeight);
    if (finish)
        finish(picture);
    QMutexLocker lock(&mutex);
    done[size_t(index)] = std::move(picture);
    changed.wakeAll();
}

void ScanJob::help()
{
    {
        QMutexLocker lock(&mutex);
        if (closed)
            return;
        ++activeHelpers;
    }
    for (int index = claim(); index >= 0; index = claim())
        make(index);
    QMutexLocker lock(&mutex);
    --activeHelpers;
    changed.wakeAll();
}

void ScanJob::run(QThreadPool *helpers, int helperCount,
                  const std::function<bool(FoundPicture &&)> &publish)
{
    const int count = int(files.size());
    helperCount = qMin(helperCount, count - 1);
    for (int i = 0; i < helperCount; ++i)
        helpers->start([job = shared_from_this()] { job->help(); });

    for (int next = 0; next < count;) {
        if (stopped && stopped())
            break;
        std::optional<FoundPicture> ready;
        {
            QMutexLocker lock(&mutex);
            ready.swap(done[size_t(next)]);
        }
        if (ready) {
            if (!publish(std::move(*ready)))
                break;
            ++next;
            continue;
        }
        // The next picture in order is not made yet: make one ourselves, or wait for the
        // helper that has it.
        const int index = claim();
        if (index >= 0) {
            make(index);
            continue;
        }
        QMutexLocker lock(&mutex);
        if (!done[size_t(next)])
            changed.wait(&mutex, StopPollMs);
    }

    QMutexLocker lock(&mutex);
    closed = true;
    // Pictures made ahead of their turn go now, not when the last helper lets go.
    for (std::optional<FoundPicture> &d : done)
        d.reset();
    while (activeHelpers > 0)
        changed.wait(&mutex);
}
