#include "FolderPicPreview.h"

#include "PictureViewItm.h"
#include "ScanJob.h"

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

const QStringList NameFilters{QStringLiteral("*.jpg"), QStringLiteral("*.gif"),
                              QStringLiteral("*.bmp"), QStringLiteral("*.png"),
                              QStringLiteral("*.jpeg")};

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
    // Nobody will see the rest of the folder: stop the scan rather than wait for it.
    stopScan();
}

void FolderPicPreview::setThumbSize(int width, int height)
{
    thumbWidth = width;
    thumbHeight = height;
    setItemSize(width, height);
}

void FolderPicPreview::stopScan()
{
    if (scan.isRunning()) {
        {
            QMutexLocker lock(&mutex);
            folderPath.clear();
        }
        scan.waitForFinished();
    }
}

void FolderPicPreview::loadFolder(const QString &path)
{
    stopScan();
    {
        QMutexLocker lock(&mutex);
        folderPath = path;
        pending.clear();
    }
    clearItems();
    scan = QtConcurrent::run(&FolderPicPreview::scanFolder, this);
}

QFileInfoList FolderPicPreview::listPictures(const QString &folder)
{
    QDir dir(folder);
    dir.setNameFilters(NameFilters);
    dir.setFilter(QDir::Files);
    QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Unsorted);
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        if (a.size() != b.size())
            return a.size() < b.size();
        return QString::compare(a.fileName(), b.fileName(), Qt::CaseSensitive) > 0;
    });
    return files;
}

void FolderPicPreview::scanFolder()
{
    QString folder;
    {
        QMutexLocker lock(&mutex);
        folder = folderPath;
    }
    if (folder.isEmpty())
        return;

    const auto stopped = [this] {
        QMutexLocker lock(&mutex);
        return folderPath.isEmpty();
    };
    const auto publish = [this](FoundPicture &&picture) {
        bool wasEmpty;
        {
            QMutexLocker lock(&mutex);
            if (folderPath.isEmpty())
                return false;
            wasEmpty = pending.isEmpty();
            pending.append(std::move(picture));
        }
        // A delivery is already on its way for a queue that was not empty, and it takes
        // everything queued; further signals would only wake the GUI thread for nothing.
        if (wasEmpty)
            emit _filefoundsig();
        return true;
    };
    // The GUI thread only wraps and inserts: the thumbnail comes at the size its cell shows
    // and with its face, both made here from images.
    const auto finish = [w = itemWidth, h = itemHeight, hs = hSpacing,
                         vs = vSpacing](FoundPicture &picture) {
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
    auto job = std::make_shared<ScanJob>(listPictures(folder), thumbWidth, thumbHeight, finish);
    job->run(helperPool(), helperPool()->maxThreadCount(), stopped, publish);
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
    QList<FoundPicture> batch;
    {
        QMutexLocker lock(&mutex);
        batch.swap(pending);
    }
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
        {
            QMutexLocker lock(&mutex);
            pending = batch.mid(done) + pending;
        }
        insertMore->start();
    }
}
