// Builds a design in the real main window, then writes beside each other what the window
// shows and the page that Export PNG writes (side-by-side.png), plus the PDF export and the
// design as a project file. Run from anywhere: it works in the program folder's
// installation data and keeps its own project folder and configuration in a temporary one.
//   print_shot OUT_FOLDER

#include "RdTambleDoc.h"
#include "Tamble.h"
#include "TbBottomCtrlPane.h"
#include "TbCentPane.h"
#include "TbExporter.h"
#include "TBLeftCtrlPane.h"
#include "TbPaths.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// A photo-like picture: a sky, a sun and a few balloons.
QImage scenery(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(70, 130, 210));
    sky.setColorAt(1, QColor(250, 220, 170));
    p.fillRect(img.rect(), sky);
    QRadialGradient sun(w * 0.7, h * 0.3, h * 0.15);
    sun.setColorAt(0, QColor(255, 250, 200));
    sun.setColorAt(1, QColor(255, 200, 80, 0));
    p.fillRect(img.rect(), sun);
    const QColor colours[] = {QColor(230, 40, 60), QColor(40, 170, 90), QColor(250, 190, 30),
                              QColor(120, 60, 200)};
    for (int i = 0; i < 4; ++i) {
        const QPointF c(w * (0.2 + 0.18 * i), h * (0.35 + 0.1 * (i % 2)));
        p.setPen(QPen(QColor(60, 60, 60), 3));
        p.drawLine(c + QPointF(0, h * 0.09), c + QPointF(w * 0.02, h * 0.45));
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i]);
        p.drawEllipse(c, w * 0.06, h * 0.09);
    }
    p.fillRect(QRectF(0, h * 0.85, w, h * 0.15), QColor(90, 150, 70));
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: print_shot OUT_FOLDER [A3+]\n");
        return 2;
    }
    // The 18 balloon's A4 unless the 28 balloon's larger sheet is asked for.
    const bool large = argc > 2 && QByteArray(argv[2]) == "A3+";
    const QDir out(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    QDir().mkpath(out.path());
    QTemporaryDir user;
    TbPaths::setUserDir(user.path());
    QDir().mkpath(TbPaths::projectDir());
    QDir::setCurrent(QStringLiteral(TAMBLE_PROGRAM_DIR));
    const QString photo = QDir(user.path()).filePath(QStringLiteral("party.jpg"));
    scenery(3000, 2000).save(photo, "JPG", 92);

    Tamble w;
    w.resize(1400, 1000);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    w.newProject();
    // The sheet and the template's shape are chosen with the window's own buttons.
    QTest::mouseClick(large ? w.leftPane->btnA3Paper : w.leftPane->btnA4Paper, Qt::LeftButton);
    QTest::mouseClick(w.leftPane->btnHeart, Qt::LeftButton);
    w.useTemplate(
        QStringLiteral("./Resources/template/images/%1/heart/roses.png").arg(large ? 28 : 18));
    w.usePhoto(photo);
    w.scalePhoto(0.8);
    w.centPane->addText();
    w.setTextHtml(QStringLiteral("<p align=\"center\" style=\"font-size:26pt; "
                                 "color:#b02050\"><b>Happy Birthday Anna!</b></p>"));
    w.onSelectionChanged(nullptr, nullptr);
    QTest::qWait(300);

    const QImage window = w.grab().toImage();
    window.save(out.filePath(QStringLiteral("canvas.png")));
    QString error;
    if (!TbExporter::exportPng(&w, out.filePath(QStringLiteral("page.png")), 150, &error) ||
        !TbExporter::exportPdf(&w, out.filePath(QStringLiteral("page.pdf")), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    w.projectPath = out.filePath(QStringLiteral("design.tb"));
    w.saveProject();

    const QImage page(out.filePath(QStringLiteral("page.png")));
    const QImage small = page.scaledToHeight(window.height(), Qt::SmoothTransformation);
    QImage both(window.width() + small.width() + 20, window.height(), QImage::Format_RGB32);
    both.fill(QColor(90, 90, 90));
    QPainter p(&both);
    p.drawImage(0, 0, window);
    p.drawImage(window.width() + 20, 0, small);
    p.end();
    both.save(out.filePath(QStringLiteral("side-by-side.png")));
    std::printf("wrote %s\n", qPrintable(out.filePath(QStringLiteral("side-by-side.png"))));
    return 0;
}
