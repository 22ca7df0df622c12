#include "ScanState.h"

#include "FolderPicPreview.h"

ScanState::ScanState(const QString &folder, FolderPicPreview *receiver)
    : folderPath(folder)
    , receiver(receiver)
{}

QString ScanState::folder()
{
    QMutexLocker lock(&mutex);
    return folderPath;
}

bool ScanState::stopRequested()
{
    QMutexLocker lock(&mutex);
    return folderPath.isEmpty();
}

bool ScanState::publish(FoundPicture &&picture)
{
    QMutexLocker lock(&mutex);
    if (!receiver)
        return false;
    const bool wasEmpty = pending.isEmpty();
    pending.append(std::move(picture));
    // A delivery is already on its way for a queue that was not empty, and it takes
    // everything queued. The signal goes out under the lock: abandon() takes it before the
    // view can go away, so the view is alive here. Its delivery is queued to the GUI thread.
    if (wasEmpty)
        emit receiver->_filefoundsig();
    return true;
}

QList<FoundPicture> ScanState::takePending()
{
    QList<FoundPicture> out;
    QMutexLocker lock(&mutex);
    out.swap(pending);
    return out;
}

void ScanState::putBack(QList<FoundPicture> rest)
{
    QMutexLocker lock(&mutex);
    rest.append(std::move(pending));
    pending.swap(rest);
}

void ScanState::abandon()
{
    // Declared before the lock, so that the images are freed after it is released.
    QList<FoundPicture> dropped;
    QMutexLocker lock(&mutex);
    folderPath.clear();
    receiver = nullptr;
    dropped.swap(pending);
}
