#pragma once

#include <QLabel>
#include <QList>

class FolderPicPreview;
class QPushButton;
class QRectF;
class TbDesignHost;
class TbPhotoEditView;

// The large middle pane: shows one of the template thumbnails, the photo thumbnails or
// the design canvas, and forwards the design operations to the canvas.
class TbCentPane : public QLabel
{
    Q_OBJECT

public:
    TbCentPane(TbDesignHost *mainWindow, QWidget *parent);

    // Registered with the thumbnail views; context is the pane.
    static bool onTemplatePicked(void *context, QString *path);
    static bool onPhotoPicked(void *context, QString *path);

    void showTemplates(const QString &folder);
    void showPhotos(const QString &folder);
    void setTemplate(const QString &path);
    void setPhoto(const QString &path);
    void rotatePhoto(int degrees);
    void scalePhoto(double scale);
    // Leaves the pane showing what it shows: the faces of a photo are found a moment after
    // it was placed, perhaps while the user looks at thumbnails again.
    bool placePhotoByFaces(const QList<QRectF> &faces);
    void showDesign(bool rebuild);

    void addText();
    void setTextHtml(const QString &html);
    void setTextHAlign(int code);
    void setTextVAlign(int code);
    void storeTextGeometry(const QRectF &rect);
    void storeTextGeometryAndAngle(const QRectF &rect, double angle);
    void setTextShadow(bool on);
    void deleteText();

    TbDesignHost *mainWindow;
    FolderPicPreview *templateView;
    FolderPicPreview *photoView;
    TbPhotoEditView *editView;
    // Over the thumbnail views: back to the design without picking anything (also Escape).
    QPushButton *backButton;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showOnly(QWidget *child);
    void placeBackButton();
};
