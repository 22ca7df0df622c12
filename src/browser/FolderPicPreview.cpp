#include "FolderPicPreview.h"

#include "ScanJob.h"

#include <QDir>
#include <QGlobalStatic>
#include <QPixmap>
#include <QtConcurrent/QtConcurrentRun>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace {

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
        {
            QMutexLocker lock(&mutex);
            if (folderPath.isEmpty())
                return false;
            pending.append(std::move(picture));
        }
        emit _filefoundsig();
        return true;
    };
    auto job = std::make_shared<ScanJob>(listPictures(folder), thumbWidth, thumbHeight);
    job->run(helperPool(), helperPool()->maxThreadCount(), stopped, publish);
}

void FolderPicPreview::_newImgInserted()
{
    QList<FoundPicture> batch;
    {
        QMutexLocker lock(&mutex);
        batch.swap(pending);
    }
    for (const FoundPicture &picture : std::as_const(batch))
        insertPicture(QPixmap::fromImage(picture.image), picture.name, picture.path);
}
