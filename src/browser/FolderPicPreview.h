#pragma once

#include "PictureView.h"

#include <QFileInfoList>
#include <QFuture>
#include <QString>

#include <functional>
#include <memory>

class QTimer;
class ScanState;
struct FoundPicture;

// The thumbnail grid of one folder. loadFolder lists the folder's pictures and makes
// their thumbnails in the background; the GUI thread only turns the finished images into
// grid items, in listing order. Choosing another folder or destroying the view never waits
// for a scan: the old scan ends on its own and its pictures go nowhere.
class FolderPicPreview : public PictureView
{
    Q_OBJECT

public:
    explicit FolderPicPreview(QWidget *parent = nullptr);
    ~FolderPicPreview() override;

    void setThumbSize(int width, int height);
    void loadFolder(const QString &path);
    // The picture files of a folder in the order they are shown: by name, in natural order
    // (numbers by their value, letter case aside).
    static QFileInfoList listPictures(const QString &folder);

    // The folder shown.
    QString folderPath;
    // The current scan, and what the view shares with it: its stop request and its queue.
    QFuture<void> scan;
    std::shared_ptr<ScanState> current;
    int thumbWidth = 120;
    int thumbHeight = 147;

signals:
    void _filefoundsig();

private slots:
    void _newImgInserted();

private:
    static void scanFolder(const std::shared_ptr<ScanState> &state, int thumbWidth, int thumbHeight,
                           const std::function<void(FoundPicture &)> &finish);
    // Prepares a finished thumbnail for this view's cells, on the scan's threads.
    std::function<void(FoundPicture &)> cellFinisher() const;

    // Gives the insertions their turns between the event loop's other work.
    QTimer *insertMore;
};
