#pragma once

#include "FoundPicture.h"
#include "PictureView.h"

#include <QFileInfoList>
#include <QFuture>
#include <QList>
#include <QMutex>
#include <QString>

class QTimer;

// The thumbnail grid of one folder. loadFolder lists the folder's pictures and makes
// their thumbnails in the background; the GUI thread only turns the finished images into
// grid items, in listing order.
class FolderPicPreview : public PictureView
{
    Q_OBJECT

public:
    explicit FolderPicPreview(QWidget *parent = nullptr);
    ~FolderPicPreview() override;

    void setThumbSize(int width, int height);
    void loadFolder(const QString &path);
    // The picture files of a folder in the order they are shown: smallest first, and
    // names in descending order among files of one size.
    static QFileInfoList listPictures(const QString &folder);

    QString folderPath;
    QFuture<void> scan;
    QMutex mutex;
    QList<FoundPicture> pending;
    int thumbWidth = 120;
    int thumbHeight = 147;

signals:
    void _filefoundsig();

private slots:
    void _newImgInserted();

private:
    void scanFolder();
    void stopScan();

    // Gives the insertions their turns between the event loop's other work.
    QTimer *insertMore;
};
