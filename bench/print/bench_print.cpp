// Print and export figures: the time from an accepted print dialog to the job handed to the
// spooler and the process's peak memory meanwhile, for a 24-megapixel photo and two captions
// on both papers; then the command-line export to PDF and PNG, wall time with start-up,
// beside ImageMagick composing the same page from the same files.

#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "TamblePaper.h"
#include "TbDocumentHost.h"
#include "TbExporter.h"
#include "TbPaths.h"
#include "TBPhotoEditScene.h"
#include "TbPrintJob.h"
#include "TbPrintPage.h"
#include "TbProjectArchive.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr double MiB = 1024.0 * 1024.0;
constexpr int PhotoW = 6000;
constexpr int PhotoH = 4000;
const QString Queue = QStringLiteral("tamble-test-a");

double statusMiB(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

QImage makePhoto()
{
    QImage img(PhotoW, PhotoH, QImage::Format_RGB32);
    for (int y = 0; y < PhotoH; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < PhotoW; ++x)
            line[x] = qRgb((x / 7 + y / 11) & 255, (x * y / 4096) & 255, ((x ^ y) / 3) & 255);
    }
    return img;
}

// The template the program ships for a paper, as a design names it: relative to the program
// folder, where the command-line export finds it too.
QString shippedTemplate(int paperSize)
{
    return QStringLiteral("./Resources/template/images/%1/ball/balloons.png")
        .arg(paperSize == 0 ? 18 : 28);
}

void fill(RdTambleDoc &doc, int paperSize, const QString &frame)
{
    doc.resetPaper(ProjectProps{paperSize, 1});
    doc.paper->pageItems.first()->framePath = frame;
    doc.paper->pageItems.first()->imagePath =
        TbPaths::storedProjectPath(QStringLiteral("photo.jpg"));
    for (const char *text : {"Happy Birthday Anna", "from all of us"}) {
        doc.paper->addTextItem(nullptr);
        RdTextItm *caption = doc.paper->textItems.last();
        caption->content =
            QStringLiteral("<p style=\"font-size:28pt\">%1</p>").arg(QLatin1String(text));
        caption->posInPrintPaper.y = doc.paper->textItems.size() == 1 ? 0.05 : 0.9;
    }
}

double runMs(const QString &program, const QStringList &args, bool *ok)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    *ok = p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return t.nsecsElapsed() / 1e6;
}

QString imageMagick()
{
    // A stand-in named convert may sit before the real one on PATH.
    for (const QString &exe :
         {QStringLiteral("/usr/bin/convert"), QStringLiteral("/usr/bin/magick")})
        if (QFile::exists(exe))
            return exe;
    return QString();
}

void dropDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// One paper in a process of its own, so that its peak memory is its own.
int runPaper(const QString &folder, int code, bool quick, int dpi)
{
    const QDir dir(folder);
    const QString prj = dir.filePath(QStringLiteral("prj"));
    const QString photoPath = QDir(prj).filePath(QStringLiteral("photo.jpg"));
    TbPaths::setUserDir(folder);
    TbPaths::setProjectDir(prj);
    const double decodedMiB = PhotoW * double(PhotoH) * 4 / MiB;
    const bool spooler = QPrinterInfo::availablePrinterNames().contains(Queue);
    const char *name = code == 0 ? "A4" : "A3+";
    const PaperSetup setup = TbPrintPage::buildPaperSetup(code);
    // The program folder is where designs find their templates, in the window and on the
    // command line alike.
    const QString programDir = QStringLiteral(TAMBLE_PROGRAM_DIR);
    QDir::setCurrent(programDir);
    TbPaths::setTemplateDir(QDir(programDir).filePath(QStringLiteral("Resources/template/images")));
    const QString frame = shippedTemplate(code);
    const QImage shipped(frame);
    if (shipped.isNull()) {
        std::fprintf(stderr, "%s: no template at %s\n", name,
                     qPrintable(QDir(programDir).filePath(frame)));
        return 1;
    }
    std::printf("template %-3s: %s, %d x %d (%.0f per inch)\n", name, qPrintable(frame),
                shipped.width(), shipped.height(), shipped.width() / setup.width);

    const double baseline = statusMiB("VmRSS");
    RdTambleDoc doc;
    fill(doc, code, frame);
    TbDocumentHost host(&doc);
    {
        // The design as the canvas shows it: the photo decoded and placed.
        TBPhotoEditScene canvas(QRectF(0, 0, 700, 560), &host, nullptr);
        canvas.setTemplate(frame);
        canvas.setPhoto(TbPaths::storedProjectPath(QStringLiteral("photo.jpg")));
        const double placed = statusMiB("VmRSS") - baseline;

        auto printer = spooler ? std::make_unique<QPrinter>(QPrinterInfo::printerInfo(Queue),
                                                            QPrinter::HighResolution)
                               : std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!spooler) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(dir.filePath(QStringLiteral("print.pdf")));
        }
        if (dpi > 0)
            printer->setResolution(dpi);
        TbPrintJob job(&host, nullptr);
        job.setDocumentName(QStringLiteral("tamble-bench-%1").arg(code));
        resetPeak();
        QElapsedTimer t;
        t.start();
        const TbPrintJob::Result result = job.print(*printer);
        const double ms = t.nsecsElapsed() / 1e6;
        const double peak = statusMiB("VmHWM") - baseline;
        std::printf("print %-3s: %s, dialog accepted -> job with the spooler %.0f ms at %d dpi; "
                    "placed design %.1f MiB (%.2f x decoded), peak while printing %.1f MiB "
                    "(%.2f x decoded)\n",
                    name, result == TbPrintJob::Printed ? "printed" : "FAILED", ms,
                    printer->resolution(), placed, placed / decodedMiB, peak, peak / decodedMiB);

        // The exports in the same process, the photo already decoded.
        resetPeak();
        t.start();
        TbExporter::exportPdf(&host, dir.filePath(QStringLiteral("inproc.pdf")));
        const double pdfMs = t.nsecsElapsed() / 1e6;
        const double pdfPeak = statusMiB("VmHWM") - baseline;
        resetPeak();
        t.start();
        TbExporter::exportPng(&host, dir.filePath(QStringLiteral("inproc.png")));
        const double pngMs = t.nsecsElapsed() / 1e6;
        const double pngPeak = statusMiB("VmHWM") - baseline;
        std::printf("export %-3s in the window (photo decoded): PDF %.0f ms, peak %.2f x decoded; "
                    "PNG 300 ppi %.0f ms, peak %.2f x decoded\n",
                    name, pdfMs, pdfPeak / decodedMiB, pngMs, pngPeak / decodedMiB);
    }
    if (quick)
        return 0;

    // The same design as a project file, exported by the program from the command line.
    doc.save(QDir(prj).filePath(QStringLiteral("prjfile.xml")));
    const QString project = dir.filePath(QStringLiteral("design%1.tb").arg(code));
    TbProjectArchive::pack(project);
    QFile::remove(QDir(prj).filePath(QStringLiteral("prjfile.xml")));
    bool ok = false;
    const QString tamble = QStringLiteral(TAMBLE_EXECUTABLE);
    const double pdfMs = runMs(
        tamble, {QStringLiteral("--export-pdf"), dir.filePath(QStringLiteral("cli.pdf")), project},
        &ok);
    std::printf("cli %-3s: tamble --export-pdf %.0f ms%s\n", name, pdfMs, ok ? "" : " FAILED");
    const double pngMs = runMs(
        tamble, {QStringLiteral("--export-png"), dir.filePath(QStringLiteral("cli.png")), project},
        &ok);
    std::printf("cli %-3s: tamble --export-png (300 ppi) %.0f ms%s\n", name, pngMs,
                ok ? "" : " FAILED");
    // The figures mean something only when the page carries its template: the frame covers
    // the page near its corners (inside the A4 layout's shift), which is paper white without.
    const QImage cliPage(dir.filePath(QStringLiteral("cli.png")));
    const bool framed =
        !cliPage.isNull() &&
        cliPage.pixelColor(cliPage.width() / 30, cliPage.height() / 30) != QColor(Qt::white);
    std::printf("cli %-3s: the exported page %s its template\n", name,
                framed ? "carries" : "LACKS");

    const QString magick = imageMagick();
    if (magick.isEmpty()) {
        std::printf("cli %-3s: ImageMagick not installed (apt-get install imagemagick)\n", name);
        return 0;
    }
    const QSize page = (QSizeF(setup.width, setup.height) * 300).toSize();
    const QString geometry = QStringLiteral("%1x%2").arg(page.width()).arg(page.height());
    const double imMs = runMs(magick,
                              {QStringLiteral("-size"),
                               geometry,
                               QStringLiteral("xc:white"),
                               QStringLiteral("("),
                               photoPath,
                               QStringLiteral("-resize"),
                               QString::number(page.width()) + QLatin1Char('x'),
                               QStringLiteral(")"),
                               QStringLiteral("-gravity"),
                               QStringLiteral("center"),
                               QStringLiteral("-composite"),
                               QStringLiteral("("),
                               QDir(programDir).filePath(frame),
                               QStringLiteral("-resize"),
                               geometry + QLatin1Char('!'),
                               QStringLiteral(")"),
                               QStringLiteral("-composite"),
                               QStringLiteral("-units"),
                               QStringLiteral("PixelsPerInch"),
                               QStringLiteral("-density"),
                               QStringLiteral("300"),
                               dir.filePath(QStringLiteral("magick.png"))},
                              &ok);
    std::printf("cli %-3s: ImageMagick, same page as a 300 ppi PNG %.0f ms%s "
                "(tamble PNG / ImageMagick = %.2f)\n",
                name, imMs, ok ? "" : " FAILED", pngMs / imMs);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(dropDebug);
    QApplication app(argc, argv);
    QImageReader::setAllocationLimit(1024);
    const QStringList args = app.arguments();
    const bool quick = args.contains(QStringLiteral("--quick"));
    const int dpiAt = args.indexOf(QStringLiteral("--dpi"));
    const int dpi = dpiAt > 0 && dpiAt + 1 < args.size() ? args.at(dpiAt + 1).toInt() : 0;
    const int paperAt = args.indexOf(QStringLiteral("--paper"));
    if (paperAt > 0 && paperAt + 2 < args.size())
        return runPaper(args.at(paperAt + 2), args.at(paperAt + 1).toInt(), quick, dpi);

    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("prj")));
    makePhoto().save(dir.filePath(QStringLiteral("prj/photo.jpg")), "JPG", 90);
    const bool spooler = QPrinterInfo::availablePrinterNames().contains(Queue);
    std::printf("photo %d x %d (24 MP), decoded ARGB32 %.1f MiB; two captions\n", PhotoW, PhotoH,
                PhotoW * double(PhotoH) * 4 / MiB);
    std::printf("print target: %s\n",
                spooler ? qPrintable(QStringLiteral("CUPS queue ") + Queue)
                        : "PDF file (no CUPS queue tamble-test-a; see README.md)");
    std::fflush(stdout);
    for (int code : {0, 1}) {
        QStringList childArgs{QStringLiteral("--paper"), QString::number(code), dir.path()};
        if (quick)
            childArgs << QStringLiteral("--quick");
        if (dpi > 0)
            childArgs << QStringLiteral("--dpi") << QString::number(dpi);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), childArgs);
        child.waitForFinished(-1);
    }
    return 0;
}
