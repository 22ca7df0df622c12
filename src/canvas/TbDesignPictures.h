#pragma once

#include "TbImageCache.h"

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class RdTambleDoc;

// The pictures a design names, the frame template and the photo, loaded as the canvas and
// the page load them, and those of them that cannot be shown, with the reason. A design
// with a picture lacking is never printed or exported without the user hearing of it. What
// was decoded to find that out is held while this lives, unless told otherwise: a picture
// decoded whole is not decoded again by a page composed meanwhile.
class TbDesignPictures
{
    Q_DECLARE_TR_FUNCTIONS(TbDesignPictures)

public:
    struct Lack
    {
        bool isTemplate = false;
        QString stored;
        TbImageCache::Failure failure = TbImageCache::Missing;
        QSize claimed;
    };

    // LetGo: the page is composed at the same time and shares each decoding under way.
    enum Keeping { Hold, LetGo };
    explicit TbDesignPictures(const RdTambleDoc *doc, Keeping keeping = Hold);

    bool isWhole() const { return lacks.isEmpty(); }
    const QList<Lack> &lacking() const { return lacks; }
    // A sentence for each picture lacking, naming its file and saying why.
    QStringList sentences() const;
    static QString sentence(const Lack &lack);
    // A file as a design names it, shown to the user.
    static QString shownPath(const QString &stored);

private:
    void take(bool isTemplate, const QString &stored, Keeping keeping);

    QList<QImage> held;
    QList<Lack> lacks;
};
