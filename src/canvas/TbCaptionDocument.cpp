#include "TbCaptionDocument.h"

#include <QImage>
#include <QUrl>

TbCaptionDocument::TbCaptionDocument(QObject *parent)
    : QTextDocument(parent)
{}

QVariant TbCaptionDocument::loadResource(int type, const QUrl &name)
{
    const QString scheme = name.scheme();
    if (scheme.compare(QLatin1String("data"), Qt::CaseInsensitive) == 0 ||
        scheme.compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0) {
        return QTextDocument::loadResource(type, name);
    }
    // An answer that is not empty: for an image the toolkit would otherwise try the name
    // as a file path itself.
    if (type == ImageResource) {
        QImage nothing(1, 1, QImage::Format_ARGB32_Premultiplied);
        nothing.fill(Qt::transparent);
        return nothing;
    }
    return QStringLiteral("");
}
