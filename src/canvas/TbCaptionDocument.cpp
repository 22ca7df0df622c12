#include "TbCaptionDocument.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// Far above any caption a page can hold, and a quarter of the height (2^23 units) at which
// the layout stops making progress.
constexpr double MaxCaptionHeight = 2e6;
// Document units per point: text is laid out at the screen's logical resolution, which is
// 96 ppi on all but a few systems; twice that leaves room for those.
constexpr double UnitsPerPoint = 192.0 / 72.0;
// A line's height as a multiple of its font's size: ascent, descent and leading together
// stay well inside it for every font the program ships or the system offers.
constexpr double LineFactor = 2.0;

double nonNegative(double v)
{
    return std::isfinite(v) && v > 0.0 ? v : 0.0;
}

double fontHeight(const QTextCharFormat &format, const QFont &defaultFont)
{
    double size = 0.0;
    if (format.hasProperty(QTextFormat::FontPixelSize))
        size = format.intProperty(QTextFormat::FontPixelSize);
    else if (format.hasProperty(QTextFormat::FontPointSize))
        size = format.doubleProperty(QTextFormat::FontPointSize) * UnitsPerPoint;
    else if (defaultFont.pixelSize() > 0)
        size = defaultFont.pixelSize();
    else
        size = defaultFont.pointSizeF() * UnitsPerPoint;
    return nonNegative(size) * LineFactor;
}

double lineHeight(const QTextBlockFormat &block, double fontLine)
{
    const double value = nonNegative(block.lineHeight());
    switch (block.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        return fontLine * std::max(1.0, value / 100.0);
    case QTextBlockFormat::FixedHeight:
    case QTextBlockFormat::MinimumHeight:
        return std::max(fontLine, value);
    case QTextBlockFormat::LineDistanceHeight:
        return fontLine + value;
    default:
        return fontLine;
    }
}

QSizeF naturalSize(QTextDocument &doc, const QString &name)
{
    const QVariant data = doc.resource(QTextDocument::ImageResource, QUrl(name));
    if (data.userType() == QMetaType::QImage)
        return data.value<QImage>().size();
    if (data.userType() == QMetaType::QPixmap)
        return data.value<QPixmap>().size();
    if (data.userType() != QMetaType::QByteArray)
        return {};
    QByteArray bytes = data.toByteArray();
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    return size.isValid() ? QSizeF(size) : QSizeF(reader.read().size());
}

double imageHeight(QTextDocument &doc, const QTextImageFormat &image)
{
    const double width = nonNegative(image.width());
    const double height = nonNegative(image.height());
    if (height > 0.0)
        return height;
    const QSizeF natural = naturalSize(doc, image.name());
    if (natural.isEmpty())
        return 0.0;
    return width > 0.0 ? width * natural.height() / natural.width() : natural.height();
}

double blockBound(QTextDocument &doc, const QTextBlock &block)
{
    const QTextBlockFormat format = block.blockFormat();
    double height = nonNegative(format.topMargin()) + nonNegative(format.bottomMargin());
    // Every letter may end up on a line of its own, as tall as its font makes it; an empty
    // block still takes a line.
    height += lineHeight(format, fontHeight(block.charFormat(), doc.defaultFont()));
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat chars = fragment.charFormat();
        if (chars.isImageFormat()) {
            height += imageHeight(doc, chars.toImageFormat()) * fragment.length();
            continue;
        }
        height += lineHeight(format, fontHeight(chars, doc.defaultFont())) * fragment.length();
    }
    return height;
}

double frameBound(const QTextFrame *frame)
{
    const QTextFrameFormat format = frame->frameFormat();
    double height = nonNegative(format.topMargin()) + nonNegative(format.bottomMargin()) +
                    2 * (nonNegative(format.padding()) + nonNegative(format.border())) +
                    nonNegative(format.height().rawValue());
    if (const auto *table = qobject_cast<const QTextTable *>(frame)) {
        const QTextTableFormat tableFormat = table->format();
        height += (table->rows() + 1) * nonNegative(tableFormat.cellSpacing());
        for (int r = 0; r < table->rows(); ++r) {
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCellFormat cell = table->cellAt(r, c).format().toTableCellFormat();
                height += 2 * nonNegative(tableFormat.cellPadding()) +
                          nonNegative(cell.topPadding()) + nonNegative(cell.bottomPadding()) +
                          nonNegative(cell.topBorder()) + nonNegative(cell.bottomBorder());
            }
        }
    }
    const QList<QTextFrame *> children = frame->childFrames();
    for (const QTextFrame *child : children)
        height += frameBound(child);
    return height;
}

double documentBound(QTextDocument &doc)
{
    double height = frameBound(doc.rootFrame()) + 2 * nonNegative(doc.documentMargin());
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        height += blockBound(doc, block);
    return height;
}

} // namespace

TbCaptionDocument::TbCaptionDocument(QObject *parent)
    : QTextDocument(parent)
{}

void TbCaptionDocument::setCaptionHtml(const QString &html)
{
    // A document of its own that nobody lays out: the estimate must not pay for the
    // layout it is there to guard.
    TbCaptionDocument scratch;
    scratch.setDefaultFont(defaultFont());
    scratch.setHtml(html);
    if (documentBound(scratch) <= MaxCaptionHeight) {
        setHtml(html);
        return;
    }
    // The words alone, as many as fit in the default font.
    const QString words = scratch.toPlainText();
    QTextCharFormat plain;
    const double line = fontHeight(plain, defaultFont());
    const qsizetype room = line > 0.0 ? qsizetype(MaxCaptionHeight / line) - 1 : 0;
    setPlainText(words.left(std::max<qsizetype>(0, room)));
}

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
