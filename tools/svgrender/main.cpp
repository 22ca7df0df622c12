// Renders SVG sources into the picture files of the program folder.
//   tb_svgrender png SOURCE.svg OUTPUT.png WIDTHxHEIGHT [--opaque #rrggbb]
//   tb_svgrender ico OUTPUT.ico SOURCE.svg@SIZE [SOURCE.svg@SIZE ...]
// Each SVG is drawn to fill the whole picture; sources are drawn at their pixel size, so
// shapes placed on whole pixels stay crisp.

#include "IcoWriter.h"
#include "QuietMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

int fail(const QString &message)
{
    QTextStream(stderr) << "tb_svgrender: " << message << '\n';
    return 1;
}

// Accepts text such as 1920x1080 with both sides from 1 to 8192. Five digits at most keep toInt()
// from overflowing, and the range check then turns down values such as 9000. The size is already
// overwritten when that check fails, so use it only after a true result.
bool parseSize(const QString &text, QSize &size)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return false;
    size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    return size.width() > 0 && size.height() > 0 && size.width() <= 8192 && size.height() <= 8192;
}

// Returns a null image with error set when the SVG cannot be loaded; both callers test for that.
QImage renderSvg(const QString &source, const QSize &size, QString &error)
{
    QSvgRenderer renderer(source);
    if (!renderer.isValid()) {
        error = QStringLiteral("%1 is not a readable SVG").arg(source);
        return {};
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is blended onto
    // it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    renderer.render(&p, QRectF(QPointF(0, 0), size));
    return image;
}

// The suffix picks the format: png in any letter case gives PNG, and everything else is written as
// JPEG.
bool save(const QImage &image, const QString &path, QString &error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString suffix = QFileInfo(path).suffix().toLower();
    QImageWriter writer(path, suffix == QLatin1String("png") ? "png" : "jpeg");
    QImage out = image;
    if (suffix != QLatin1String("png")) {
        // JPEG has no alpha: lay the picture on white.
        out = QImage(image.size(), QImage::Format_RGB32);
        out.fill(Qt::white);
        QPainter p(&out);
        p.drawImage(0, 0, image);
        // The painter has to let go of the picture before the writer reads it.
        p.end();
        writer.setQuality(90);
    }
    if (!writer.write(out)) {
        error = path + QStringLiteral(": ") + writer.errorString();
        return false;
    }
    return true;
}

int renderPng(const QStringList &args)
{
    // Four arguments would mean --opaque without its colour or a stray word, so only three or five
    // pass.
    if (args.size() != 3 && args.size() != 5)
        return fail(QStringLiteral("png SOURCE OUTPUT WxH [--opaque #rrggbb]"));
    QSize size;
    if (!parseSize(args.at(2), size))
        return fail(QStringLiteral("bad size %1").arg(args.at(2)));
    QString error;
    QImage image = renderSvg(args.at(0), size, error);
    if (image.isNull())
        return fail(error);
    if (args.size() == 5) {
        // QColor also takes names such as white, not just #rrggbb. This check comes after
        // rendering, so an unreadable SVG is reported before a bad colour.
        const QColor background = QColor::fromString(args.at(4));
        if (args.at(3) != QLatin1String("--opaque") || !background.isValid())
            return fail(QStringLiteral("expected --opaque #rrggbb"));
        // Pictures without an alpha channel: flatten onto the background colour.
        QImage flat(size, QImage::Format_RGB32);
        flat.fill(background);
        QPainter p(&flat);
        p.drawImage(0, 0, image);
        p.end();
        image = flat;
    } else {
        image = image.convertToFormat(QImage::Format_ARGB32);
    }
    return save(image, args.at(1), error) ? 0 : fail(error);
}

int renderIco(const QStringList &args)
{
    if (args.size() < 2)
        return fail(QStringLiteral("ico OUTPUT SOURCE@SIZE..."));
    QList<QImage> images;
    QString error;
    for (int i = 1; i < args.size(); ++i) {
        const qsizetype at = args.at(i).lastIndexOf(QLatin1Char('@'));
        const int px = at > 0 ? args.at(i).mid(at + 1).toInt() : 0;
        if (px < 1 || px > 256)
            return fail(QStringLiteral("bad entry %1").arg(args.at(i)));
        // Each size is drawn afresh from its SVG instead of being scaled from another, and the
        // pictures keep the order of the command line.
        const QImage image = renderSvg(args.at(i).left(at), QSize(px, px), error);
        if (image.isNull())
            return fail(error);
        images.append(image);
    }
    // Saving the icon does not create missing folders, so they are made first.
    QDir().mkpath(QFileInfo(args.at(0)).absolutePath());
    return IcoWriter::write(args.at(0), images, error) ? 0 : fail(error);
}

} // namespace

int main(int argc, char *argv[])
{
    // Installed before the application object so that messages from its start-up pass through the
    // handler too.
    qInstallMessageHandler(quietMessageHandler);
    // Text in the sources needs the font database, which needs a platform; no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Qt takes its own options, such as -platform, out of this list while the application object
    // is built; mid(1) then drops the program name.
    QStringList args = QGuiApplication::arguments().mid(1);
    if (args.isEmpty())
        return fail(QStringLiteral("usage: png ... | ico ..."));
    // Removing the mode here means that index 0 in renderPng() and renderIco() is the first
    // argument after it.
    const QString mode = args.takeFirst();
    if (mode == QLatin1String("png"))
        return renderPng(args);
    if (mode == QLatin1String("ico"))
        return renderIco(args);
    return fail(QStringLiteral("unknown mode %1").arg(mode));
}
