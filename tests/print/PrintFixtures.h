#pragma once

#include "../canvas/TestImages.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>

// Pictures and PDF checks for the print and export tests.
namespace PrintFixtures {

// The frame's colour: the page edges carry it, so a shifted layout shows as white strips.
inline QColor frameColour()
{
    return QColor(200, 30, 90);
}

// A frame template for an A4 page at 100 per inch: opaque frame colour with an elliptic
// window in the middle.
inline QImage frameTemplate(int w = 827, int h = 1170)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(frameColour());
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setBrush(Qt::transparent);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(w * 0.2, h * 0.2, w * 0.6, h * 0.5));
    return img;
}

// A photo in which neighbouring pixels differ.
inline QImage photo(int w = 1200, int h = 900)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb((x * 7) & 255, (y * 5) & 255, ((x + y) * 3) & 255);
    }
    return img;
}

// A small PNG file whose header claims a picture of w x h pixels.
using TestImages::pngClaiming;

inline QString save(const QString &folder, const QString &name, const QImage &img)
{
    const QString path = QDir(folder).filePath(name);
    return img.save(path) ? path : QString();
}

inline QString tool(const QString &name, const QStringList &args, int *exitCode = nullptr)
{
    const QString exe = QStandardPaths::findExecutable(name);
    if (exe.isEmpty())
        return QString();
    QProcess p;
    p.start(exe, args);
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline bool havePoppler()
{
    for (const char *t : {"pdfinfo", "pdftotext", "pdfimages", "pdftoppm"})
        if (QStandardPaths::findExecutable(QLatin1String(t)).isEmpty())
            return false;
    return true;
}

struct PdfInfo
{
    int pages = 0;
    QSizeF sizePt;
    int rotation = -1;
};

inline PdfInfo pdfInfo(const QString &pdf)
{
    PdfInfo info;
    const QString out = tool(QStringLiteral("pdfinfo"), {pdf});
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out);
    if (pages.hasMatch())
        info.pages = pages.captured(1).toInt();
    const auto size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(out);
    if (size.hasMatch())
        info.sizePt = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    const auto rot = QRegularExpression(QStringLiteral("Page rot:\\s+(\\d+)")).match(out);
    if (rot.hasMatch())
        info.rotation = rot.captured(1).toInt();
    return info;
}

// The x and y resolutions of every picture on the page.
inline QList<QSizeF> pdfImageResolutions(const QString &pdf)
{
    QList<QSizeF> out;
    const QStringList lines =
        tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'));
    // Two header lines; then page, num, type, width, height, color, comp, bpc, enc, interp,
    // object, ID, x-ppi, y-ppi, size, ratio.
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList cols = lines.at(i).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (cols.size() >= 14 && cols.at(2) == QLatin1String("image"))
            out.append(QSizeF(cols.at(12).toDouble(), cols.at(13).toDouble()));
    }
    return out;
}

// The page rendered at `dpi`.
inline QImage pdfPage(const QString &pdf, int dpi)
{
    const QString stem = pdf + QStringLiteral(".render");
    tool(QStringLiteral("pdftoppm"),
         {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
          QStringLiteral("-singlefile"), pdf, stem});
    QImage img(stem + QStringLiteral(".png"));
    QFile::remove(stem + QStringLiteral(".png"));
    return img;
}

inline bool isWhite(QRgb c)
{
    return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240;
}

// The first column (row) from the left (top) edge, along the middle row (column), that is
// not white: where the shifted layout starts.
inline QPoint layoutStart(const QImage &page)
{
    int x = 0;
    while (x < page.width() && isWhite(page.pixel(x, page.height() / 2)))
        ++x;
    int y = 0;
    while (y < page.height() && isWhite(page.pixel(page.width() / 2, y)))
        ++y;
    return QPoint(x, y);
}

} // namespace PrintFixtures
