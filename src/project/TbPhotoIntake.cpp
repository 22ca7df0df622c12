#include "TbPhotoIntake.h"

#include "TbPaths.h"
#include "TbProjectArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

TbPhotoIntake::Outcome TbPhotoIntake::check(const QString &path, QSize *size)
{
    if (!QFileInfo(path).isFile())
        return Unreadable;
    // Only the header is read here; the canvas decodes the photo once it is taken.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return Unreadable;
    const QSize pixels = reader.size();
    if (size)
        *size = pixels;
    if (pixels.isValid() && pixels.isEmpty())
        return Unreadable;
    // The canvas holds the photo as 32-bit pixels; Qt refuses to decode more than its
    // allocation limit (in megabytes, 0 for none).
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (pixels.isValid() && limit > 0 && qint64(pixels.width()) * pixels.height() * 4 > limit)
        return TooLarge;
    return Taken;
}

TbPhotoIntake::Outcome TbPhotoIntake::take(const QString &path, QString *stored, bool *newCopy,
                                           QSize *size)
{
    const Outcome outcome = check(path, size);
    if (outcome != Taken)
        return outcome;
    const QStringList before = QDir(TbPaths::projectDir()).entryList(QDir::Files | QDir::Hidden);
    const QString adopted = TbProjectArchive::adoptPhoto(path);
    // adoptPhoto hands back the photo's own path when it could not be copied.
    const QString prefix = TbPaths::storedProjectPath(QString());
    if (!adopted.startsWith(prefix) || adopted == path)
        return NotCopied;
    *stored = adopted;
    *newCopy = !before.contains(adopted.mid(prefix.size()));
    return Taken;
}
