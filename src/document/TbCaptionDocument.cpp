#include "TbCaptionDocument.h"

#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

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
// Far more tags than a caption has, and few enough to read in a blink.
constexpr qsizetype MaxTags = 2000;
// Tables in tables in tables: a caption has none, and four levels lay out in a blink.
constexpr int MaxTableNesting = 4;
// Table cells in all, spans included: a few dozen make a big caption.
constexpr qint64 MaxTableCells = 2000;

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
    // The caption's documents answer every picture with an image (see loadResource).
    return doc.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>().size();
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
        // Cell by cell through the table's text, not its grid: spans make a grid of up to
        // 20,480 columns from one cell.
        const double cellPadding = 2 * nonNegative(tableFormat.cellPadding());
        const QTextDocument *doc = frame->document();
        for (QTextBlock block = doc->findBlock(table->firstPosition());
             block.isValid() && block.position() < table->lastPosition(); block = block.next()) {
            const QTextTableCellFormat cell =
                table->cellAt(block.position()).format().toTableCellFormat();
            height += cellPadding + nonNegative(cell.topPadding()) +
                      nonNegative(cell.bottomPadding()) + nonNegative(cell.topBorder()) +
                      nonNegative(cell.bottomBorder());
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

// Counts the tags the rich-text reader may open, from the text alone: every "<" that does
// not start a closing tag, so that nothing the reader would open is missed.
qsizetype countTags(const QString &html)
{
    qsizetype tags = 0;
    const qsizetype n = html.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (html.at(i) != u'<')
            continue;
        qsizetype j = i + 1;
        while (j < n && html.at(j).isSpace())
            ++j;
        if (j >= n || html.at(j) != u'/')
            ++tags;
    }
    return tags;
}

// Whether frames (tables, which the reader also makes from bare cells) nest more than
// `levels` deep below `frame`.
bool nestsDeeper(const QTextFrame *frame, int levels)
{
    const QList<QTextFrame *> children = frame->childFrames();
    for (const QTextFrame *child : children) {
        if (levels == 0 || nestsDeeper(child, levels - 1))
            return true;
    }
    return false;
}

QString withoutTags(const QString &html)
{
    QString text;
    text.reserve(html.size());
    qsizetype from = 0;
    while (from < html.size()) {
        const qsizetype open = html.indexOf(u'<', from);
        if (open < 0) {
            text += QStringView(html).mid(from);
            break;
        }
        text += QStringView(html).mid(from, open - from);
        text += u' ';
        const qsizetype close = html.indexOf(u'>', open);
        from = close < 0 ? html.size() : close + 1;
    }
    return text;
}

// The cells of all tables below `frame`, spanned ones counted as the grid has them: the
// layout's time grows with the grid, and one cell may span 20,480 columns.
qint64 gridCells(const QTextFrame *frame)
{
    qint64 cells = 0;
    if (const auto *table = qobject_cast<const QTextTable *>(frame))
        cells = qint64(table->rows()) * table->columns();
    const QList<QTextFrame *> children = frame->childFrames();
    for (const QTextFrame *child : children)
        cells += gridCells(child);
    return cells;
}

// The rich text as a document nobody lays out, or null when it has more tags than the
// reader takes in quickly: its time grows with the square of how deeply tags nest (20,000
// take seconds).
std::unique_ptr<TbCaptionDocument> imported(const QString &html, const QFont &font)
{
    if (countTags(html) > MaxTags)
        return nullptr;
    auto doc = std::make_unique<TbCaptionDocument>();
    doc->setDefaultFont(font);
    doc->setHtml(html);
    return doc;
}

// Whether the layout of an imported text ends in good time and within bounds. Laying out a
// table inside a table doubles the time with every level.
bool laysOutSafely(QTextDocument &doc)
{
    return !nestsDeeper(doc.rootFrame(), MaxTableNesting) &&
           gridCells(doc.rootFrame()) <= MaxTableCells && documentBound(doc) <= MaxCaptionHeight;
}

QString wordsOf(const QString &html, const QFont &font)
{
    if (const auto doc = imported(html, font))
        return doc->toPlainText();
    // Only text and character references are left for the reader.
    TbCaptionDocument doc;
    doc.setHtml(withoutTags(html));
    return doc.toPlainText().simplified();
}

} // namespace

TbCaptionDocument::TbCaptionDocument(QObject *parent)
    : QTextDocument(parent)
{}

void TbCaptionDocument::setCaptionHtml(const QString &html)
{
    // The checks are made on a document of its own that nobody lays out: they must not
    // pay for the layout they are there to guard.
    const auto doc = imported(html, defaultFont());
    if (doc && laysOutSafely(*doc)) {
        setHtml(html);
        return;
    }
    // The words alone, as many as fit in the default font. Pictures would stand as object
    // marks among them.
    QString words = doc ? doc->toPlainText() : wordsOf(html, defaultFont());
    words.remove(QChar::ObjectReplacementCharacter);
    const double line = fontHeight(QTextCharFormat(), defaultFont());
    const qsizetype room = line > 0.0 ? qsizetype(MaxCaptionHeight / line) - 1 : 0;
    setPlainText(words.left(std::max<qsizetype>(0, room)));
}

QString TbCaptionDocument::captionWords(const QString &html)
{
    return wordsOf(html, QFont());
}

QVariant TbCaptionDocument::loadResource(int type, const QUrl &name)
{
    const QString scheme = name.scheme();
    const bool carried = scheme.compare(QLatin1String("data"), Qt::CaseInsensitive) == 0 ||
                         scheme.compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0;
    if (type != ImageResource)
        return carried ? QTextDocument::loadResource(type, name) : QVariant(QStringLiteral(""));
    // Always a picture: for an image that cannot be had, the toolkit would otherwise try
    // its name as a file path itself, a damaged data URL included.
    QImage image;
    if (carried) {
        const QVariant loaded = QTextDocument::loadResource(type, name);
        if (loaded.userType() == QMetaType::QImage)
            image = loaded.value<QImage>();
        else if (loaded.userType() == QMetaType::QPixmap)
            image = loaded.value<QPixmap>().toImage();
        else if (loaded.userType() == QMetaType::QByteArray)
            image.loadFromData(loaded.toByteArray());
    }
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    // The toolkit kept what it read (undecodable bytes too) and would answer with that
    // next time; the document's own resources come first.
    addResource(type, name, image);
    return image;
}
