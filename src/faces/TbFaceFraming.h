#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>

class QSizeF;

// Where a photo goes so that the faces in it lie inside a window of the frame: the faces,
// with room around each for hair, ears and chin, as large as the window holds them, and the
// photo still covering every window. Everything is measured in template pixels (the frame
// template's own pixels, whatever its size on screen or paper) and in pixels of the photo as
// it is shown, turned.
class TbFaceFraming
{
public:
    // A window as a mask: non-zero pixels lie inside it. One mask pixel spans `unit`
    // template pixels.
    struct Window
    {
        QImage mask;
        double unit = 1.0;
    };

    // The zoom (template pixels per photo pixel) and where the photo's top-left corner goes,
    // in template pixels. A zoom of 0 means no placement.
    struct Placement
    {
        double scale = 0.0;
        QPointF offset;
        bool isValid() const { return scale > 0.0; }
    };

    // What the framing keeps inside the window: the faces at least half as wide as the
    // widest (a face far behind, or a face in a picture on the wall, does not pull the
    // framing apart), each with the room a head needs around it. Empty without faces.
    static QRectF subject(const QList<QRectF> &faces);

    // The largest rectangle with the given width-to-height ratio that lies wholly inside the
    // mask, in mask pixels; of the places it fits, the one nearest the middle of them all.
    // Empty when not even one pixel fits.
    static QRectF largestInside(const QImage &mask, double aspect);

    // `photo`: the shown photo's size in its pixels; `faces` in the same pixels; `cover`:
    // the template pixels the photo must cover (all the windows); `minScale` the zoom that
    // just covers them and `maxScale` the largest zoom offered. The faces with their room go
    // wholly inside the window at the largest zoom that leaves them a place there while the
    // photo covers every window; where there is none (a face at the photo's very edge), with
    // less room, and at last as near the window's middle as covering allows. No placement
    // without a face or a window.
    static Placement place(const QSizeF &photo, const QList<QRectF> &faces, const Window &window,
                           const QRectF &cover, double minScale, double maxScale);
};
