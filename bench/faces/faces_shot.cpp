// Pictures of photos placed by their faces in the real main window: for each of three
// sample photos in the heart and the star template, the canvas as the photo first appears
// (covering the windows, centred) beside the canvas once it has moved to its faces, and the
// whole window after the last move.
// Usage: faces_shot PROGRAM_FOLDER OUT_FOLDER

#include "FacePhotos.h"
#include "Tamble.h"
#include "TbCentPane.h"
#include "TbFacePlacement.h"
#include "TbPaths.h"
#include "TbPhotoEditView.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QImageReader::setAllocationLimit(1024);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.warning=false"));
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: faces_shot PROGRAM_FOLDER OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QFileInfo(args.at(2)).absoluteFilePath());
    QDir().mkpath(out.path());
    QTemporaryDir user;
    // Photos the size a camera makes them.
    QList<QPair<QString, QString>> photos;
    for (const FacePhotos::Photo &photo :
         {FacePhotos::byName(QStringLiteral("astronaut")),
          FacePhotos::byName(QStringLiteral("basketball")), FacePhotos::group(3)}) {
        if (photo.image.isNull()) {
            std::fprintf(stderr, "sample pictures missing: install python3-skimage, opencv-doc\n");
            return 1;
        }
        const QString name = QString(photo.name).replace(QLatin1Char(' '), QLatin1Char('-'));
        const QString path = QDir(user.path()).filePath(name + QStringLiteral(".jpg"));
        photo.image.scaled(photo.image.size() * 3, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .save(path, "JPEG", 92);
        photos.append({name, path});
    }
    QDir::setCurrent(args.at(1));
    TbPaths::setUserDir(user.path());
    QDir().mkpath(QDir(user.path()).filePath(QStringLiteral("prj")));

    Tamble w;
    w.show();
    w.resize(1280, 900);
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    for (const char *style : {"heart", "star"}) {
        for (const auto &photo : photos) {
            w.newProject();
            w.useTemplate(QStringLiteral("./Resources/template/images/18/%1/balloons.png")
                              .arg(QLatin1String(style)));
            QSignalSpy settled(w.facePlacement, &TbFacePlacement::settled);
            w.usePhoto(photo.second);
            // As the photo first appears: nothing has been answered yet.
            const QPixmap before = w.centPane->editView->grab();
            if (!settled.wait(60000))
                return 1;
            QTest::qWait(50);
            const QPixmap after = w.centPane->editView->grab();
            QPixmap pair(before.width() * 2 + 12, before.height());
            pair.fill(Qt::darkGray);
            QPainter p(&pair);
            p.drawPixmap(0, 0, before);
            p.drawPixmap(before.width() + 12, 0, after);
            p.end();
            const QString name = QStringLiteral("%1-%2.png").arg(QLatin1String(style), photo.first);
            pair.save(out.filePath(name));
            std::printf("%s: %s\n", qPrintable(name),
                        settled.first().first().toBool() ? "moved to its faces" : "stayed");
        }
    }
    w.grab().save(out.filePath(QStringLiteral("window.png")));
    return 0;
}
