/*
 * Gathers the pictures of a program folder into sections of labelled tiles and lays them out in
 * wrapped rows on one sheet image. The layout function runs twice over the same sections, first
 * without a painter to learn the height, then with one to draw, so both runs must place tiles
 * alike. Frame templates are decoded at reduced size and get the sample photo behind them, while
 * the other pictures go over a checkerboard that shows their transparency. Files that do not load
 * as images are left out without a message.
 */
#include "ContactSheet.h"

#include "SamplePhoto.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int Margin = 24;
constexpr int Gap = 18;
constexpr int LabelHeight = 20;
// Holds six tiles of 230 with five gaps and two margins: 1380 + 90 + 48 = 1518 pixels.
constexpr int SheetWidth = 6 * 230 + 5 * Gap + 2 * Margin;

struct Tile
{
    QString label;
    QImage image;
};

// The program draws the photo under the template (destination-over); so do we.
QImage composed(const QImage &frame)
{
    QImage out(frame.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and destination-over lets the photo through only where
    // the canvas is still transparent, so it must be cleared before the frame is drawn.
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, frame);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    p.drawImage(0, 0, SamplePhoto::paint(frame.size()));
    return out;
}

// Cells are counted from the corner of r, so the pattern starts with the light colour wherever the
// tile lies. The clip cuts cells that reach past the picture: at a width of 20 the third cell
// would end at 24. Save and restore keep that clip from affecting later drawing.
void checkerboard(QPainter &p, const QRect &r)
{
    p.save();
    p.setClipRect(r);
    for (int y = r.top(); y < r.bottom(); y += 8)
        for (int x = r.left(); x < r.right(); x += 8)
            p.fillRect(QRect(x, y, 8, 8), ((x - r.left()) / 8 + (y - r.top()) / 8) % 2
                                              ? QColor(0xdddddd)
                                              : QColor(0xf6f6f6));
    p.restore();
}

QImage loadScaledTemplate(const QString &path, int width)
{
    QImageReader reader(path);
    // An unreadable file gives an invalid size, which counts as empty; returning here also keeps
    // the division below from meeting a zero width.
    const QSize full = reader.size();
    if (full.isEmpty())
        return {};
    // Must be set before read(), so the picture arrives already scaled. The height follows the
    // file's proportions, rounded down: 1200 x 1800 at width 230 gives 230 * 1800 / 1200 = 345.
    reader.setScaledSize(QSize(width, width * full.height() / full.width()));
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Lays tiles out in rows; returns the height used.
int flow(QPainter *p, int top, int sheetWidth, const QString &title, const QList<Tile> &tiles,
         bool checker, int zoom)
{
    int y = top;
    // A null painter means measuring only. Nothing that moves x, y or rowHeight may depend on p,
    // or the measured height would no longer match the drawing.
    if (p) {
        QFont f = p->font();
        f.setPixelSize(20);
        f.setBold(true);
        p->setFont(f);
        p->setPen(QColor(0x2e, 0x3a, 0x46));
        p->drawText(QPoint(Margin, y + 22), title);
    }
    y += 34;
    int x = Margin;
    int rowHeight = 0;
    // The same font serves for measuring and for drawing, so the reserved width fits the label.
    QFont labelFont;
    labelFont.setPixelSize(12);
    const QFontMetrics metrics(labelFont);
    for (const Tile &t : tiles) {
        const QSize s = t.image.size() * zoom;
        // A label wider than its picture widens the tile, so it cannot run into the next one.
        const int w = std::max(s.width(), metrics.horizontalAdvance(t.label));
        // The second condition keeps a tile that is too wide for the sheet from wrapping out of a
        // row that is still empty. On a 1518 sheet the sixth tile of 230 starts at 24 + 5 * 248 =
        // 1264 and ends at 1494, exactly the limit, so it stays in the row.
        if (x + w > sheetWidth - Margin && x > Margin) {
            x = Margin;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        if (p) {
            const QRect r(QPoint(x, y), s);
            if (checker)
                checkerboard(*p, r);
            p->drawImage(r, t.image);
            p->setFont(labelFont);
            p->setPen(QColor(0x40, 0x40, 0x40));
            p->drawText(QRect(x, y + s.height() + 2, w, LabelHeight), Qt::AlignLeft | Qt::AlignTop,
                        t.label);
        }
        rowHeight = std::max(rowHeight, s.height() + LabelHeight);
        x += w + Gap;
    }
    // A height relative to top, so callers can add it to their running position. A section without
    // tiles still takes 34 + 0 + 18 = 52 pixels for its title.
    return y + rowHeight + Gap - top;
}

} // namespace

ContactSheet::ContactSheet(const QString &programDir, int templateWidth)
    : dir(programDir)
    , templateWidth(templateWidth)
{}

// Needs a running QGuiApplication, because it uses fonts and pixmaps. Sections are collected
// completely before the sheet exists, since its height depends on all of them.
QImage ContactSheet::render(bool templatesOnly) const
{
    struct Section
    {
        QString title;
        QList<Tile> tiles;
        bool checker;
        int zoom;
    };
    QList<Section> sections;

    for (const QString paper : {QStringLiteral("18"), QStringLiteral("28")}) {
        for (const QString style :
             {QStringLiteral("ball"), QStringLiteral("heart"), QStringLiteral("star")}) {
            const QDir folder(dir + QStringLiteral("/Resources/template/images/") + paper +
                              QLatin1Char('/') + style);
            // Added even when the folder is missing or has no usable pictures, so the gap shows on
            // the sheet as a title with nothing under it.
            Section s{QStringLiteral("Templates %1 / %2").arg(paper, style), {}, false, 1};
            for (const QString &name :
                 folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
                const QImage frame = loadScaledTemplate(folder.filePath(name), templateWidth);
                if (!frame.isNull())
                    s.tiles.append({name, composed(frame)});
            }
            sections.append(s);
        }
    }

    if (!templatesOnly) {
        Section ui{
            QStringLiteral("Interface images (actual size, over a checkerboard)"), {}, true, 1};
        const QDir images(dir + QStringLiteral("/Resources/images"));
        for (const QString &name : images.entryList(QDir::Files, QDir::Name)) {
            // The listing has no name filter, so other kinds of files turn up here too; they load
            // as null images and are skipped.
            QImage image(images.filePath(name));
            if (image.isNull())
                continue;
            // Large pictures are cropped from the top left instead of scaled, so the part shown
            // keeps its real pixels, at most 1470 x 420.
            if (image.width() > SheetWidth - 2 * Margin)
                image = image.copy(0, 0, SheetWidth - 2 * Margin, image.height());
            if (image.height() > 420)
                image = image.copy(0, 0, image.width(), 420);
            ui.tiles.append(
                {QStringLiteral("%1 %2x%3").arg(name).arg(image.width()).arg(image.height()),
                 image});
        }
        sections.append(ui);

        Section builtin{QStringLiteral("Compiled-in images (4x)"), {}, true, 4};
        QDirIterator it(QStringLiteral(":/Tamble/Resources/images/buildinui"),
                        QDirIterator::Subdirectories);
        QStringList names;
        while (it.hasNext())
            names.append(it.next());
        // QDirIterator promises no order; sorting the full paths makes the sheet come out the same
        // each time.
        std::sort(names.begin(), names.end());
        for (const QString &path : names) {
            const QImage image(path);
            if (!image.isNull())
                builtin.tiles.append({QFileInfo(path).fileName(), image});
        }
        sections.append(builtin);

        Section icons{QStringLiteral("Desktop icon (hicolor) and AppIcon.ico"), {}, true, 1};
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QImage image(
                dir + QStringLiteral("/Resources/icons/hicolor/%1x%1/apps/tamble.png").arg(size));
            if (!image.isNull())
                icons.tiles.append({QStringLiteral("%1 px").arg(size), image});
        }
        const QIcon ico(dir + QStringLiteral("/Resources/images/AppIcon.ico"));
        for (const QSize &s : ico.availableSizes())
            icons.tiles.append({QStringLiteral("ico %1").arg(s.width()), ico.pixmap(s).toImage()});
        sections.append(icons);
    }

    // Templates wider than 230 widen the sheet so that six still fit in a row: 300 gives 1800 + 90
    // + 48 = 1938. Narrower ones leave it at 1518.
    const int sheetWidth = std::max(SheetWidth, 6 * templateWidth + 5 * Gap + 2 * Margin);
    // Starts at the top margin, as y does in the drawing loop; the bottom margin is added when the
    // sheet is created.
    int height = Margin;
    for (const Section &s : sections)
        height += flow(nullptr, height, sheetWidth, s.title, s.tiles, s.checker, s.zoom);
    QImage sheet(sheetWidth, height + Margin, QImage::Format_RGB32);
    sheet.fill(QColor(0xfa, 0xfa, 0xfa));
    QPainter p(&sheet);
    // Without smoothing, the enlarged compiled-in images show each source pixel as a sharp block.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    int y = Margin;
    for (const Section &s : sections)
        y += flow(&p, y, sheetWidth, s.title, s.tiles, s.checker, s.zoom);
    return sheet;
}
