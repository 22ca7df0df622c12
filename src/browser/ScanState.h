#pragma once

#include "FoundPicture.h"

#include <QList>
#include <QMutex>
#include <QString>

class FolderPicPreview;

// What one folder scan shares with the view that started it: the folder, which turns empty
// when the scan is to stop, and the queue of finished pictures. The view lets go of it when
// it wants another folder or is destroyed; the scan keeps it until it has ended. So neither
// waits for the other, and only the view's current scan reaches its grid.
class ScanState
{
public:
    ScanState(const QString &folder, FolderPicPreview *receiver);

    // The scan's side, on its threads.
    QString folder();
    bool stopRequested();
    // Queues a finished picture and wakes the view; false once the view has let go.
    bool publish(FoundPicture &&picture);

    // The view's side, on the GUI thread.
    QList<FoundPicture> takePending();
    // Puts pictures back at the front of the queue, ahead of what arrived since.
    void putBack(QList<FoundPicture> rest);
    // The view wants nothing more from this scan: the scan stops before its next picture
    // and what it queued is dropped. Returns at once.
    void abandon();

    // Guards the members below; never held while a picture is decoded.
    QMutex mutex;
    // Empty once the scan is to stop.
    QString folderPath;
    QList<FoundPicture> pending;

private:
    // The view to wake; null once it has let go.
    FolderPicPreview *receiver;
};
