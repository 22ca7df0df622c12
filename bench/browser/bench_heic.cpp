// Thumbnails per second of the photo browser's folder scan on 12-megapixel HEIC photos beside
// the same photos as JPEG, in one run: loadFolder() to the last thumbnail in the grid, as
// phones and cameras write such files (a HEIC with its 320-pixel thumbnail, a JPEG with its
// 160 x 120 EXIF thumbnail) and without a stored thumbnail (the whole photo decoded). Also
// the colour conversion of a whole 12-megapixel photo from Display P3, by Qt's QColorSpace
// and by Little CMS, with the difference between the two.
//
// Usage: browser_heic_bench [--dir FOLDER] [--photos N]
// The photos are made once (heif-enc, a few seconds each) into FOLDER (default
// /tmp/tamble-bench-heic) and reused. Run it on an otherwise idle machine with
// QT_QPA_PLATFORM=offscreen.

#include "FolderPicPreview.h"
#include "PhotoFixtures.h"
#include "TbSrgbConversion.h"

#include <QApplication>
#include <QColorSpace>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <cmath>
#include <cstdio>

namespace {

constexpr QSize PhotoSize(4000, 3000);

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

bool run(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The four folders, each with the same photos: HEIC and JPEG, with and without a thumbnail.
bool makeFixtures(const QString &root, int photos)
{
    const QStringList folders{"heic-thumb", "heic", "jpeg-thumb", "jpeg"};
    for (const QString &f : folders)
        QDir(root).mkpath(f);
    for (int i = 0; i < photos; ++i) {
        const QString name = QStringLiteral("photo%1").arg(i, 3, 10, QLatin1Char('0'));
        const QString last = QDir(root).filePath(QStringLiteral("heic/") + name + ".heic");
        if (QFile::exists(last))
            continue;
        say(QStringLiteral("making %1 of %2 ...").arg(i + 1).arg(photos));
        const QImage photo = PhotoFixtures::photoLike(PhotoSize, quint32(i + 1));
        const QByteArray jpeg = PhotoFixtures::encode(photo, "jpeg", 90);
        const QImage thumb = photo.scaled(160, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!PhotoFixtures::write(QDir(root).filePath("jpeg/" + name + ".jpg"), jpeg) ||
            !PhotoFixtures::write(QDir(root).filePath("jpeg-thumb/" + name + ".jpg"),
                                  PhotoFixtures::withExifThumbnail(jpeg, thumb)))
            return false;
        const QString png = QDir(root).filePath(name + ".png");
        if (!photo.save(png))
            return false;
        const bool ok = run(QStringLiteral("heif-enc"),
                            {"-q", "80", "-t", "320", png, "-o",
                             QDir(root).filePath("heic-thumb/" + name + ".heic")}) &&
                        run(QStringLiteral("heif-enc"), {"-q", "80", png, "-o", last});
        QFile::remove(png);
        if (!ok)
            return false;
    }
    return true;
}

// loadFolder() to the last thumbnail in the grid, in milliseconds.
double timeScan(const QString &folder, int expected)
{
    FolderPicPreview view;
    view.resize(1000, 700);
    view.show();
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (view.items.size() >= expected)
            loop.quit();
    });
    clock.start();
    view.loadFolder(folder);
    tick.start();
    loop.exec();
    return clock.nsecsElapsed() / 1e6;
}

void timeColourConversion()
{
    QImage photo = PhotoFixtures::photoLike(PhotoSize, 7).convertToFormat(QImage::Format_RGB32);
    const QByteArray p3 = TbSrgbConversion::displayP3();
    QImage byQt = photo;
    byQt.setColorSpace(QColorSpace::fromIccProfile(p3));
    QElapsedTimer clock;
    clock.start();
    byQt.convertToColorSpace(QColorSpace::SRgb);
    const double qtMs = clock.nsecsElapsed() / 1e6;
    QImage byLcms = photo;
    clock.restart();
    TbSrgbConversion::toSrgb(byLcms, p3);
    const double lcmsMs = clock.nsecsElapsed() / 1e6;
    int worst = 0;
    double total = 0;
    for (int y = 0; y < photo.height(); y += 7) {
        for (int x = 0; x < photo.width(); x += 7) {
            const QRgb a = byQt.pixel(x, y), b = byLcms.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            worst = std::max(worst, d);
            total += d;
        }
    }
    const double samples = std::ceil(photo.height() / 7.0) * std::ceil(photo.width() / 7.0);
    say(QStringLiteral("Display P3 to sRGB, 12 MP: QColorSpace %1 ms, Little CMS %2 ms; "
                       "largest channel difference %3, mean %4")
            .arg(qtMs, 0, 'f', 0)
            .arg(lcmsMs, 0, 'f', 0)
            .arg(worst)
            .arg(total / samples, 0, 'f', 3));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString root = QStringLiteral("/tmp/tamble-bench-heic");
    int photos = 12;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--dir"))
            root = args[i + 1];
        else if (args[i] == QLatin1String("--photos"))
            photos = args[i + 1].toInt();
    }
    if (!makeFixtures(root, photos)) {
        say(QStringLiteral("could not make the photos (is heif-enc installed?)"));
        return 1;
    }
    for (const QString &f : {"heic-thumb", "jpeg-thumb", "heic", "jpeg"}) {
        const QString folder = QDir(root).filePath(f);
        const int n = int(FolderPicPreview::listPictures(folder).size());
        timeScan(folder, n); // warm the page cache
        double best = 1e12;
        for (int round = 0; round < 3; ++round)
            best = std::min(best, timeScan(folder, n));
        say(QStringLiteral("%1: %2 photos of 12 MP, %3 ms, %4 thumbnails/s")
                .arg(f, -11)
                .arg(n)
                .arg(best, 0, 'f', 0)
                .arg(n / best * 1000.0, 0, 'f', 1));
    }
    timeColourConversion();
    return 0;
}
