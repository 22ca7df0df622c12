#pragma once

#include "FoundPicture.h"

#include <QFileInfoList>
#include <QMutex>
#include <QWaitCondition>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QThreadPool;

// The thumbnails of one folder listing, made by the scan's own thread together with
// helper threads and handed out strictly in listing order. Only the scan's thread hands
// them out; helpers touch nothing but this job, so a scan that has returned leaves no
// thread behind that could reach its view.
class ScanJob : public std::enable_shared_from_this<ScanJob>
{
public:
    // Thumbnails are made for the box thumbWidth x thumbHeight, then handed to finish on the
    // same thread (the view prepares them for its cells there). Once stopped answers true,
    // no thread starts another picture.
    ScanJob(QFileInfoList files, int thumbWidth, int thumbHeight,
            std::function<void(FoundPicture &)> finish, std::function<bool()> stopped);

    // Runs on the scan's thread until every picture has been published or the job is
    // stopped; publish returns false to stop as well. Returns after every helper that
    // started has left the job.
    void run(QThreadPool *helpers, int helperCount,
             const std::function<bool(FoundPicture &&)> &publish);

private:
    void help();
    // Claims the next picture to make; -1 when none is left or the job is closed.
    int claim();
    void make(int index);

    const QFileInfoList files;
    const int thumbWidth;
    const int thumbHeight;
    const std::function<void(FoundPicture &)> finish;
    const std::function<bool()> stopped;

    QMutex mutex;
    QWaitCondition changed;
    std::vector<std::optional<FoundPicture>> done;
    int nextToClaim = 0;
    int activeHelpers = 0;
    bool closed = false;
};
