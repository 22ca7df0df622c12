#include "TbFaceFraming.h"

#include <QSizeF>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// A face as the finder reports it runs from the brows to the mouth or chin and from cheek to
// cheek. Room around it, in face widths and heights: the hair above, the ears beside, the
// chin and a little neck below.
constexpr double RoomAbove = 0.6;
constexpr double RoomBeside = 0.35;
constexpr double RoomBelow = 0.45;
// Faces narrower than this share of the widest are left out of the framing.
constexpr double SmallestShare = 0.5;
// Zooms tried, from the largest down, differ by this factor.
constexpr double ScaleStep = 1.04;
// Places tried along each side when the faces cannot lie wholly inside.
constexpr double FallbackSteps = 40.0;

// Pixels of the mask that are inside, summed over every rectangle from the origin.
class Inside
{
public:
    explicit Inside(const QImage &mask)
        : w(mask.width())
        , h(mask.height())
        , sums((w + 1) * (h + 1), 0)
    {
        const QImage grey = mask.convertToFormat(QImage::Format_Grayscale8);
        for (int y = 0; y < h; ++y) {
            const uchar *line = grey.constScanLine(y);
            int row = 0;
            for (int x = 0; x < w; ++x) {
                row += line[x] ? 1 : 0;
                at(x + 1, y + 1) = at(x + 1, y) + row;
            }
        }
    }

    // Mask pixels inside, of the rectangle (x, y, rw, rh); parts outside the mask count as
    // not inside.
    int countInside(int x, int y, int rw, int rh) const
    {
        const int left = std::clamp(x, 0, w);
        const int top = std::clamp(y, 0, h);
        const int right = std::clamp(x + rw, 0, w);
        const int bottom = std::clamp(y + rh, 0, h);
        if (right <= left || bottom <= top)
            return 0;
        return at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top);
    }

    bool whollyInside(int x, int y, int rw, int rh) const
    {
        const int count = at(x + rw, y + rh) - at(x, y + rh) - at(x + rw, y) + at(x, y);
        return count == rw * rh;
    }

    // The top-left corners at which a rectangle of this size fits.
    QVector<QPoint> fits(int rw, int rh) const
    {
        QVector<QPoint> found;
        for (int y = 0; y + rh <= h; ++y)
            for (int x = 0; x + rw <= w; ++x)
                if (whollyInside(x, y, rw, rh))
                    found.append(QPoint(x, y));
        return found;
    }

    int width() const { return w; }
    int height() const { return h; }

private:
    int &at(int x, int y) { return sums[y * (w + 1) + x]; }
    int at(int x, int y) const { return sums[y * (w + 1) + x]; }

    int w;
    int h;
    QVector<int> sums;
};

// Within [low, high]; the middle of the two when they cross (a photo that only just covers).
double within(double value, double low, double high)
{
    return low <= high ? std::clamp(value, low, high) : (low + high) * 0.5;
}

QSize sizeFor(int height, double aspect)
{
    return QSize(std::max(1, int(std::floor(height * aspect))), height);
}

// Of several places, the one nearest to the middle of them all (the middle itself may not be
// one of them when they do not form one piece).
QPoint nearestToMiddle(const QVector<QPoint> &places)
{
    QPointF mean;
    for (const QPoint &p : places)
        mean += QPointF(p);
    mean /= double(places.size());
    QPoint best = places.first();
    double nearest = std::numeric_limits<double>::max();
    for (const QPoint &p : places) {
        const QPointF d = QPointF(p) - mean;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (distance < nearest) {
            nearest = distance;
            best = p;
        }
    }
    return best;
}

// The faces at least half as wide as the widest.
QList<QRectF> worthFraming(const QList<QRectF> &faces)
{
    double widest = 0.0;
    for (const QRectF &f : faces)
        widest = std::max(widest, f.width());
    QList<QRectF> kept;
    for (const QRectF &f : faces)
        if (!f.isEmpty() && f.width() >= widest * SmallestShare)
            kept.append(f);
    return kept;
}

// The faces worth framing with `room` times the room a head needs around each.
QRectF headsOf(const QList<QRectF> &faces, double room)
{
    QRectF all;
    for (const QRectF &f : worthFraming(faces)) {
        const double w = f.width() * room;
        const double h = f.height() * room;
        const QRectF head =
            f.adjusted(-w * RoomBeside, -h * RoomAbove, w * RoomBeside, h * RoomBelow);
        all = all.isNull() ? head : all.united(head);
    }
    return all;
}

// Where the photo goes at zoom `scale` so that `head` (photo pixels) lies wholly inside the
// window and the photo covers `cover`; no place when there is none.
std::optional<QPointF> placeAt(double scale, const QRectF &head, const QSizeF &photo,
                               const Inside &inside, double unit, const QRectF &cover)
{
    const QSizeF shown = head.size() * scale;
    const int w = std::max(1, int(std::ceil(shown.width() / unit)));
    const int h = std::max(1, int(std::ceil(shown.height() / unit)));
    if (w > inside.width() || h > inside.height())
        return {};
    const QRectF allowed(
        QPointF(cover.right() - photo.width() * scale, cover.bottom() - photo.height() * scale),
        cover.topLeft());
    QVector<QPoint> places;
    for (const QPoint &p : inside.fits(w, h)) {
        // The head in the middle of the mask pixels it takes.
        const QPointF offset = QPointF(p) * unit +
                               QPointF(w * unit - shown.width(), h * unit - shown.height()) / 2 -
                               head.topLeft() * scale;
        if (offset.x() >= allowed.left() && offset.x() <= allowed.right() &&
            offset.y() >= allowed.top() && offset.y() <= allowed.bottom())
            places.append(p);
    }
    if (places.isEmpty())
        return {};
    const QPoint p = nearestToMiddle(places);
    return QPointF(p) * unit + QPointF(w * unit - shown.width(), h * unit - shown.height()) / 2 -
           head.topLeft() * scale;
}

// The share of the faces' area (those worth framing) inside the window, for the photo at
// `offset` and `scale`; a face counts by the mask pixels whose middles it covers.
double shareInside(const QList<QRectF> &faces, const Inside &inside, double unit,
                   const QPointF &offset, double scale)
{
    double area = 0.0;
    double in = 0.0;
    for (const QRectF &f : worthFraming(faces)) {
        const QRectF shown((offset + f.topLeft() * scale) / unit, f.size() * scale / unit);
        const int left = int(std::ceil(shown.left() - 0.5));
        const int top = int(std::ceil(shown.top() - 0.5));
        const int right = int(std::ceil(shown.right() - 0.5));
        const int bottom = int(std::ceil(shown.bottom() - 0.5));
        const int cells = (right - left) * (bottom - top);
        const double a = f.width() * f.height();
        area += a;
        if (cells > 0)
            in += a * inside.countInside(left, top, right - left, bottom - top) / cells;
    }
    return area > 0.0 ? in / area : 0.0;
}

// When the faces cannot lie wholly inside the window with the photo covering every window:
// the zoom and place, of those that cover, that keep the most of the faces' area inside.
TbFaceFraming::Placement bestShare(const QSizeF &photo, const QList<QRectF> &faces,
                                   const Inside &inside, double unit, const QRectF &cover,
                                   double minScale, double top)
{
    TbFaceFraming::Placement best;
    double bestShare = -1.0;
    const QRectF bare = headsOf(faces, 0.0);
    // Beyond the zoom at which the bare faces fill the whole mask nothing more fits.
    const double largest =
        std::max(minScale, std::min(top, std::min(inside.width() * unit / bare.width(),
                                                  inside.height() * unit / bare.height())));
    for (double scale = minScale; scale <= largest * 1.0001; scale *= ScaleStep) {
        const double fromX = cover.right() - photo.width() * scale;
        const double fromY = cover.bottom() - photo.height() * scale;
        const double toX = std::max(fromX, cover.left());
        const double toY = std::max(fromY, cover.top());
        // A mask pixel apart, or a fortieth of the way where that is more.
        const double stepX = std::max(unit, (toX - fromX) / FallbackSteps);
        const double stepY = std::max(unit, (toY - fromY) / FallbackSteps);
        for (double y = fromY; y <= toY + 1e-9; y += stepY) {
            for (double x = fromX; x <= toX + 1e-9; x += stepX) {
                const QPointF offset(within(x, fromX, cover.left()), within(y, fromY, cover.top()));
                const double share = shareInside(faces, inside, unit, offset, scale);
                if (share > bestShare + 1e-9) {
                    bestShare = share;
                    best = TbFaceFraming::Placement{scale, offset};
                }
            }
        }
    }
    return best;
}

} // namespace

QRectF TbFaceFraming::subject(const QList<QRectF> &faces)
{
    return headsOf(faces, 1.0);
}

QRectF TbFaceFraming::largestInside(const QImage &mask, double aspect)
{
    if (mask.isNull() || !(aspect > 0.0) || !std::isfinite(aspect))
        return {};
    const Inside inside(mask);
    // The tallest rectangle that fits, by halving: if one fits, every smaller one does.
    int low = 0;
    int high = int(std::min(double(inside.height()), std::floor(inside.width() / aspect)));
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        const QSize size = sizeFor(mid, aspect);
        if (size.width() <= inside.width() && !inside.fits(size.width(), size.height()).isEmpty())
            low = mid;
        else
            high = mid - 1;
    }
    if (low == 0)
        return {};
    const QSize size = sizeFor(low, aspect);
    return QRectF(QPointF(nearestToMiddle(inside.fits(size.width(), size.height()))), QSizeF(size));
}

TbFaceFraming::Placement TbFaceFraming::place(const QSizeF &photo, const QList<QRectF> &faces,
                                              const Window &window, const QRectF &cover,
                                              double minScale, double maxScale)
{
    const QRectF head = subject(faces);
    if (head.isEmpty() || photo.isEmpty() || cover.isEmpty() || window.mask.isNull() ||
        !(window.unit > 0.0) || !(minScale > 0.0) || !std::isfinite(minScale))
        return {};
    const Inside inside(window.mask);
    // Never so small that a window corner shows through empty, nor larger than the zoom
    // offered.
    const double top = std::max(maxScale, minScale);

    // As large as the window holds the heads, lowered step by step until covering every
    // window leaves them a place inside it; failing that, with less room around the faces.
    for (const double room : {1.0, 0.5, 0.0}) {
        const QRectF heads = headsOf(faces, room);
        const QRectF hole = largestInside(window.mask, heads.width() / heads.height());
        if (hole.isEmpty())
            continue;
        const double fits = std::min(hole.width() * window.unit / heads.width(),
                                     hole.height() * window.unit / heads.height());
        for (double scale = std::max(minScale, std::min(fits, top));; scale /= ScaleStep) {
            scale = std::max(scale, minScale);
            if (const auto offset = placeAt(scale, heads, photo, inside, window.unit, cover))
                return Placement{scale, *offset};
            if (scale <= minScale)
                break;
        }
    }

    return bestShare(photo, faces, inside, window.unit, cover, minScale, top);
}
