/*
 * Probes the pictures named by a design's first page, template before photo, and sorts the
 * results: a decoded picture may be held, a failed one becomes a Lack with its reason. All loading
 * happens in the constructor through take(), so the later answers describe the files as they were
 * then.
 */
#include "TbDesignPictures.h"

#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "TamblePaper.h"

#include <QDir>

TbDesignPictures::TbDesignPictures(const RdTambleDoc *doc, Keeping keeping)
{
    // Without a document, paper or first page nothing is probed, and isWhole() answers true.
    const TamblePaper *paper = doc ? doc->paper : nullptr;
    if (!paper || paper->pageItems.isEmpty() || !paper->pageItems.first())
        return;
    const RdPageItm *page = paper->pageItems.first();
    // A design may have no template or no photo chosen yet: nothing lacks then.
    if (!page->framePath.isEmpty())
        take(true, page->framePath, keeping);
    if (!page->imagePath.isEmpty())
        take(false, page->imagePath, keeping);
}

void TbDesignPictures::take(bool isTemplate, const QString &stored, Keeping keeping)
{
    // probe() overwrites the failure; claimed becomes valid only for TooLarge, the one case whose
    // sentence prints it.
    Lack lack{isTemplate, stored, TbImageCache::Loaded, QSize()};
    // A JPEG photo is only tried at its smallest: the page decodes it as finely as it
    // shows it, which is often less than whole.
    const QImage image = TbImageCache::probe(stored, &lack.failure, &lack.claimed);
    // A held copy shares its pixels with the cache entry, which keeps dropUnused() from discarding
    // that entry. With LetGo this reference ends on return.
    if (image.isNull())
        lacks.append(lack);
    else if (keeping == Hold)
        held.append(image);
}

QString TbDesignPictures::shownPath(const QString &stored)
{
    return QDir::toNativeSeparators(stored);
}

QString TbDesignPictures::sentence(const Lack &lack)
{
    const QString name = shownPath(lack.stored);
    switch (lack.failure) {
    case TbImageCache::Missing:
        return lack.isTemplate ? tr("The template %1 cannot be found.").arg(name)
                               : tr("The photo %1 cannot be found.").arg(name);
    case TbImageCache::Refused:
        return lack.isTemplate
                   ? tr("The template %1 lies outside the template folder and is not read.")
                         .arg(name)
                   : tr("The photo %1 lies outside the project folder and is not read.").arg(name);
    case TbImageCache::TooLarge:
        return (lack.isTemplate ? tr("The template %1 is too large to open (%2 × %3 pixels).")
                                : tr("The photo %1 is too large to open (%2 × %3 pixels)."))
            .arg(name)
            .arg(lack.claimed.width())
            .arg(lack.claimed.height());
    // Empty and Unreadable both end here.
    default:
        return lack.isTemplate ? tr("The template %1 cannot be read.").arg(name)
                               : tr("The photo %1 cannot be read.").arg(name);
    }
}

QStringList TbDesignPictures::sentences() const
{
    QStringList out;
    for (const Lack &lack : lacks)
        out << sentence(lack);
    return out;
}
