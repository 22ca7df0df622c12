#pragma once

#include <QGraphicsView>

class QString;

// Called with the registered context and the picture's path when a thumbnail is
// double-clicked. The result is ignored by the view.
using PictureCallback = bool (*)(void *context, QString *path);

// A vertically scrolling grid of captioned thumbnails. (Placeholder until the grid lands.)
class PictureView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit PictureView(QWidget *parent = nullptr);

    void setItemSize(int width, int height);
    void setCallback(PictureCallback fn, void *context);

    int itemWidth = 120;
    int itemHeight = 147;
    PictureCallback callback = nullptr;
    void *callbackContext = nullptr;
};
