/*
 * Decodes a photo through TbPhotoReader with a bounded target size, then shrinks the result here
 * if it still exceeds that bound.
 */
#include "TbSmallPhoto.h"

#include "TbPhotoReader.h"

#include <QString>

namespace {

QSize within(const QSize &size, int longest)
{
    // A 4000 x 10 strip bounded to 100 scales to 100 x 0, an empty size, so each side is raised to
    // at least 1.
    if (size.width() > longest || size.height() > longest)
        return size.scaled(longest, longest, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return size;
}

} // namespace

QImage TbSmallPhoto::decode(const QString &path, int longest)
{
    if (path.isEmpty() || longest <= 0)
        return {};
    TbPhotoRequest request;
    request.targetFor = [longest](const QSize &upright) { return within(upright, longest); };
    request.storedThumbnail = true;
    TbPhoto photo = TbPhotoReader::read(path, request);
    if (photo.outcome != TbPhoto::Decoded || photo.image.isNull())
        return {};
    // Kinds that cannot decode small come at their own size.
    const QSize small = within(photo.image.size(), longest);
    if (small == photo.image.size())
        return std::move(photo.image);
    return photo.image.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
