#pragma once

#include <QList>
#include <QtGlobal>

class QAction;
class QRectF;
class QString;
class RdTambleDoc;
class TbCentPane;
class TBPhotoEditViewItem;
class TextViewItem;

// What the design panes, the canvas and the text editor ask of the main window. Every
// action goes through the main window, which forwards it to the pane that does it; the
// panes never call each other directly.
class TbDesignHost
{
public:
    virtual ~TbDesignHost() = default;

    virtual RdTambleDoc *document() const = 0;
    virtual TbCentPane *centralPane() const = 0;
    virtual QList<QAction *> languageActions() const = 0;

    // From the design control pane.
    virtual void chooseFrameSize(int size) = 0;
    virtual void chooseFrameStyle(int index) = 0;
    virtual void rotatePhoto(int degrees) = 0;
    virtual void scalePhoto(double scale) = 0;
    virtual void choosePhotoFolder() = 0;

    // From the thumbnail views (double-click).
    virtual void useTemplate(const QString &path) = 0;
    virtual void usePhoto(const QString &path) = 0;

    // From the canvas.
    virtual void onSelectionChanged(TBPhotoEditViewItem *frame, TextViewItem *text) = 0;
    virtual void storeTextGeometry(const QRectF &rect) = 0;
    virtual void storeTextGeometryAndAngle(const QRectF &rect, double angle) = 0;
    // The photo's zoom as the canvas now has it (after a new photo, a zoom by slider or
    // wheel, a new template or a rebuilt design) and the resolution it prints at, in photo
    // pixels per inch (0 without a photo).
    virtual void photoZoomChanged(double scale, double pixelsPerInch)
    {
        Q_UNUSED(scale);
        Q_UNUSED(pixelsPerInch);
    }
    // A burst of wheel zooming on the photo opens (true) or has closed (false); the zoom
    // steps in between belong together (see TbWheelBurst).
    virtual void photoWheelBurst(bool started) { Q_UNUSED(started); }
    // A file was dropped on the paper: a photo is placed as a double-click on its thumbnail
    // places it (or refused in words), a project file opens.
    virtual void fileDropped(const QString &path) { Q_UNUSED(path); }

    // From the text editor.
    virtual void setTextShadow(bool on) = 0;
    virtual void setTextHAlign(int code) = 0;
    virtual void setTextVAlign(int code) = 0;
    virtual void setTextHtml(const QString &html) = 0;
    // A new caption is ready to be written: the text editor takes the keyboard.
    virtual void focusTextEditor() {}

    // The user left a thumbnail view without picking anything (Escape or the back button).
    virtual void returnToDesign() {}
    // The canvas or a pane changed the design without a forwarding operation: the end of
    // a photo drag that moved it, a caption added.
    virtual void designEdited() {}
    // A gesture whose changes make one step of the design's history starts or ends: a
    // caption held with the mouse, the zoom slider held.
    virtual void editGesture(bool started) { Q_UNUSED(started); }
    // The design control pane's undo and redo buttons.
    virtual void undoDesign() {}
    virtual void redoDesign() {}
};
