#include "FolderPicPreview.h"

#include "FoundPicture.h"
#include "PictureViewItm.h"
#include "ScanJob.h"
#include "ScanState.h"
#include "TbPhotoKinds.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGlobalStatic>
#include <QPixmap>
#include <QtConcurrent/QtConcurrentRun>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

namespace {

// How long one turn may insert before the rest waits for the next turn of the event loop:
// a fast scan can queue hundreds of thumbnails at once, and the grid should scroll and
// answer clicks meanwhile.
constexpr qint64 InsertBudgetMs = 12;

// Threads that help a scan decode. A scan itself occupies a thread of the global pool; its
// helpers live here so that they never hold up the other view's scan from starting.
Q_GLOBAL_STATIC(QThreadPool, scanHelpers)

QThreadPool *helperPool()
{
    QThreadPool *pool = scanHelpers();
    static const bool sized = [pool] {
        pool->setMaxThreadCount(qMax(1, QThread::idealThreadCount() - 1));
        return true;
    }();
    Q_UNUSED(sized);
    return pool;
}

} // namespace

FolderPicPreview::FolderPicPreview(QWidget *parent)
    : PictureView(parent)
    , current(std::make_shared<ScanState>(QString(), this))
{
    setStyleSheet(QStringLiteral("QGraphicsView { border-style: none; }"));
    connect(this, &FolderPicPreview::_filefoundsig, this, &FolderPicPreview::_newImgInserted);
    insertMore = new QTimer(this);
    insertMore->setSingleShot(true);
    insertMore->setInterval(0);
    connect(insertMore, &QTimer::timeout, this, &FolderPicPreview::_newImgInserted);
}

FolderPicPreview::~FolderPicPreview()
{
    // Nobody will see the rest of the folder: the scan stops before its next picture and
    // drops the one in hand. Waiting for it could hold the GUI thread for seconds.
    current->abandon();
}

void FolderPicPreview::setThumbSize(int width, int height)
{
    thumbWidth = width;
    thumbHeight = height;
    setItemSize(width, height);
}

void FolderPicPreview::loadFolder(const QString &path)
{
    // The old scan may be in the middle of decoding a picture of a hundred megapixels; it
    // finishes that on its own state and drops it, while the new scan starts on a new one.
    current->abandon();
    folderPath = path;
    current = std::make_shared<ScanState>(path, this);
    clearItems();
    scan = QtConcurrent::run(&FolderPicPreview::scanFolder, current, thumbWidth, thumbHeight,
                             cellFinisher());
}

QFileInfoList FolderPicPreview::listPictures(const QString &folder)
{
    QDir dir(folder);
    // Every kind of photo the program reads, whatever the case of the suffix.
    dir.setNameFilters(TbPhotoKinds::nameFilters());
    dir.setFilter(QDir::Files);
    QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Unsorted);
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        if (a.size() != b.size())
            return a.size() < b.size();
        return QString::compare(a.fileName(), b.fileName(), Qt::CaseSensitive) > 0;
    });
    return files;
}

std::function<void(FoundPicture &)> FolderPicPreview::cellFinisher() const
{
    // The GUI thread only wraps and inserts: the thumbnail comes at the size its cell shows
    // and with its face, both made on the scan's threads from images.
    return [w = itemWidth, h = itemHeight, hs = hSpacing, vs = vSpacing](FoundPicture &picture) {
        if (picture.image.isNull())
            return;
        const QSize shown = shownSize(picture.image.size(), w, h, hs, vs);
        if (shown != picture.image.size())
            picture.image =
                picture.image.scaled(shown, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QSize face = faceSize(w, h);
        picture.face =
            PictureViewItm::composeFace(picture.image, face.width(), face.height(), hs, vs, false);
    };
}

void FolderPicPreview::scanFolder(const std::shared_ptr<ScanState> &state, int thumbWidth,
                                  int thumbHeight,
                                  const std::function<void(FoundPicture &)> &finish)
{
    // Only the state is touched here, never the view, which may be gone by now.
    const QString folder = state->folder();
    if (folder.isEmpty())
        return;
    auto job = std::make_shared<ScanJob>(listPictures(folder), thumbWidth, thumbHeight, finish,
                                         [state] { return state->stopRequested(); });
    job->run(helperPool(), helperPool()->maxThreadCount(),
             [&state](FoundPicture &&picture) { return state->publish(std::move(picture)); });
}

void FolderPicPreview::_newImgInserted()
{
    // A delivery of the signal only makes sure a turn is coming: while a folder loads,
    // deliveries arrive as fast as the queue empties, and the event loop runs queued
    // calls back to back, so inserting here would keep input and painting waiting. The
    // timer's turns come between the event loop's other work.
    if (sender() != insertMore) {
        if (!insertMore->isActive())
            insertMore->start();
        return;
    }
    const QList<FoundPicture> batch = current->takePending();
    QElapsedTimer clock;
    clock.start();
    qsizetype done = 0;
    while (done < batch.size() && (done == 0 || clock.elapsed() < InsertBudgetMs)) {
        const FoundPicture &picture = batch.at(done++);
        insertPicture(QPixmap::fromImage(picture.image), picture.name, picture.path,
                      QPixmap::fromImage(picture.face));
    }
    if (done < batch.size()) {
        // The rest goes back to the front of the queue, ahead of what the scan added since.
        current->putBack(batch.mid(done));
        insertMore->start();
    }
}
