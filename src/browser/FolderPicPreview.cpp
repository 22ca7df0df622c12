#include "FolderPicPreview.h"

#include "FoundPicture.h"
#include "PictureViewItm.h"
#include "ScanJob.h"
#include "ScanState.h"
#include "TbPhotoKinds.h"

#include <QCollator>
#include <QDir>
#include <QElapsedTimer>
#include <QGlobalStatic>
#include <QLocale>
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
    // As file managers show a folder: by name in the user's language, numbers by their value
    // (IMG_2 before IMG_10), letter case aside. The collator of the C locale compares plain
    // characters and knows no numbers; its users get the English order.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(
        files.begin(), files.end(), [&collator](const QFileInfo &a, const QFileInfo &b) {
            // The name before its suffix first: IMG_2.jpg before IMG_2 (2).jpg.
            if (const int byBase = collator.compare(a.completeBaseName(), b.completeBaseName()))
                return byBase < 0;
            if (const int byName = collator.compare(a.fileName(), b.fileName()))
                return byName < 0;
            return a.fileName() < b.fileName();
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
