#include "TbPhotoIntake.h"

#include "TbPaths.h"
#include "TbPhotoReader.h"
#include "TbProjectArchive.h"

#include <QDir>
#include <QFileInfo>

TbPhotoIntake::Outcome TbPhotoIntake::check(const QString &path, QSize *size)
{
    if (!QFileInfo(path).isFile())
        return Unreadable;
    // Only the header is read here; the canvas decodes the photo once it is taken. The
    // canvas holds the photo as 32-bit pixels, within Qt's allocation limit.
    const TbPhoto header = TbPhotoReader::probe(path);
    if (size)
        *size = header.size;
    switch (header.outcome) {
    case TbPhoto::Decoded:
        return Taken;
    case TbPhoto::TooLarge:
        return TooLarge;
    default:
        return Unreadable;
    }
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
