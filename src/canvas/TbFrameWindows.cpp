#include "TbFrameWindows.h"

#include <QImage>
#include <QVector>

#include <algorithm>

namespace {

struct Known
{
    qint64 key = 0;
    QRect box;
};

// Templates of the last few choices; switching back and forth scans nothing again.
constexpr int KeptTemplates = 4;

QRect scan(const QImage &image)
{
    const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied ||
                                image.format() == QImage::Format_ARGB32
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int left = argb.width();
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(argb.constScanLine(y));
        int first = -1;
        for (int x = 0; x < argb.width(); ++x) {
            if ((line[x] >> 24) != 0xffu) {
                first = x;
                break;
            }
        }
        if (first < 0)
            continue;
        int last = first;
        for (int x = argb.width() - 1; x > first; --x) {
            if ((line[x] >> 24) != 0xffu) {
                last = x;
                break;
            }
        }
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QRect TbFrameWindows::bounds(const QImage &templateImage)
{
    if (templateImage.isNull() || !templateImage.hasAlphaChannel())
        return QRect();
    static QVector<Known> known;
    const qint64 key = templateImage.cacheKey();
    for (const Known &k : std::as_const(known))
        if (k.key == key)
            return k.box;
    const QRect box = scan(templateImage);
    if (known.size() >= KeptTemplates)
        known.removeFirst();
    known.append(Known{key, box});
    return box;
}
