// Print and export figures: for a 24-megapixel photo behind the program's own template with
// two captions, on both papers, the wall time and peak memory of `tamble --export-png`,
// `tamble --export-pdf` and a print job, beside the same page composed by a libvips command
// chain and by ImageMagick. Every contender runs as a process of its own, interleaved with
// the others, so that a busy moment of the machine falls on all of them alike.

#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "TamblePaper.h"
#include "TbDocumentHost.h"
#include "TbPaths.h"
#include "TBPhotoEditScene.h"
#include "TbPictureMemory.h"
#include "TbPrintJob.h"
#include "TbPrintPage.h"
#include "TbProjectArchive.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr double MiB = 1024.0 * 1024.0;
constexpr int DefaultPhotoW = 6000;
constexpr int DefaultPhotoH = 4000;
constexpr int Rounds = 5;
constexpr int Ppi = 300;
const QString Queue = QStringLiteral("tamble-test-a");

QImage makePhoto(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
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

void fill(RdTambleDoc &doc, int paperSize)
{
    doc.resetPaper(ProjectProps{paperSize, 1});
    doc.paper->pageItems.first()->framePath = shippedTemplate(paperSize);
    doc.paper->pageItems.first()->imagePath =
        TbPaths::storedProjectPath(QStringLiteral("photo.jpg"));
    // Whatever its pixels, the photo is printed at the size of the 24-megapixel one, so that
    // a larger photo costs what its decoding costs and no more.
    const QSize photo =
        QImageReader(QDir(TbPaths::projectDir()).filePath(QStringLiteral("photo.jpg"))).size();
    if (photo.width() > 0)
        doc.paper->pageItems.first()->scale = double(DefaultPhotoW) / photo.width();
    for (const char *text : {"Happy Birthday Anna", "from all of us"}) {
        doc.paper->addTextItem(nullptr);
        RdTextItm *caption = doc.paper->textItems.last();
        caption->content =
            QStringLiteral("<p style=\"font-size:28pt\">%1</p>").arg(QLatin1String(text));
        caption->posInPrintPaper.y = doc.paper->textItems.size() == 1 ? 0.05 : 0.9;
    }
}

void useFolders(const QString &folder)
{
    const QString programDir = QStringLiteral(TAMBLE_PROGRAM_DIR);
    QDir::setCurrent(programDir);
    TbPaths::setUserDir(folder);
    TbPaths::setProjectDir(QDir(folder).filePath(QStringLiteral("prj")));
    TbPaths::setTemplateDir(QDir(programDir).filePath(QStringLiteral("Resources/template/images")));
}

struct Run
{
    double ms = 0;
    double peakMiB = 0;
    bool ok = false;
};

// Runs a program to its end: the wall time, start-up included, and the peak resident memory
// of it and of the processes it waited for (a shell's commands).
Run runProcess(const QStringList &command, const QString &log)
{
    std::vector<QByteArray> bytes;
    for (const QString &arg : command)
        bytes.push_back(arg.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    const QByteArray logPath = log.toLocal8Bit();
    QElapsedTimer t;
    t.start();
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(logPath.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    Run run;
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.ms = t.nsecsElapsed() / 1e6;
    run.peakMiB = usage.ru_maxrss / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The print job in a process of its own: the design placed on the canvas as the window has
// it, then the time from an accepted print dialog to the job with the spooler (or in a PDF
// file without the test queue), written to `msFile`.
int printChild(int code, const QString &folder, const QString &msFile)
{
    useFolders(folder);
    RdTambleDoc doc;
    fill(doc, code);
    TbDocumentHost host(&doc);
    TBPhotoEditScene canvas(QRectF(0, 0, 700, 560), &host, nullptr);
    canvas.setTemplate(shippedTemplate(code));
    canvas.setPhoto(TbPaths::storedProjectPath(QStringLiteral("photo.jpg")));
    const bool spooler = QPrinterInfo::availablePrinterNames().contains(Queue);
    auto printer = spooler ? std::make_unique<QPrinter>(QPrinterInfo::printerInfo(Queue),
                                                        QPrinter::HighResolution)
                           : std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!spooler) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QDir(folder).filePath(QStringLiteral("print.pdf")));
    }
    TbPrintJob job(&host, nullptr);
    job.setDocumentName(QStringLiteral("tamble-bench-%1").arg(code));
    QElapsedTimer t;
    t.start();
    const TbPrintJob::Result result = job.print(*printer);
    const double ms = t.nsecsElapsed() / 1e6;
    if (result != TbPrintJob::Printed) {
        std::fprintf(stderr, "print job failed: %s\n", qPrintable(job.errorString()));
        return 1;
    }
    QFile out(msFile);
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    out.write(QByteArray::number(ms, 'f', 1));
    return 0;
}

struct Contender
{
    const char *name;
    QStringList command;
    // A file the run must leave behind, and the size of page it must hold when it is a PNG.
    QString output;
    std::vector<Run> runs;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double minimum(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

QString shellQuote(const QString &s)
{
    QString q = s;
    q.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

void runPaper(const QString &folder, int code, int rounds, bool magick)
{
    const char *name = code == 0 ? "A4" : "A3+";
    const QDir dir(folder);
    useFolders(folder);
    const PaperSetup setup = TbPrintPage::buildPaperSetup(code);
    const QSize page(qRound(setup.width * Ppi), qRound(setup.height * Ppi));
    const QString programDir = QStringLiteral(TAMBLE_PROGRAM_DIR);
    const QString frame = QDir(programDir).filePath(shippedTemplate(code));
    const QSize templateSize = QImageReader(frame).size();
    std::printf("\n%s: page %d x %d at %d ppi; template %s, %d x %d\n", name, page.width(),
                page.height(), Ppi, qPrintable(shippedTemplate(code)), templateSize.width(),
                templateSize.height());

    RdTambleDoc doc;
    fill(doc, code);
    const QString prj = dir.filePath(QStringLiteral("prj"));
    doc.save(QDir(prj).filePath(QStringLiteral("prjfile.xml")));
    const QString project = dir.filePath(QStringLiteral("design%1.tb").arg(code));
    TbProjectArchive::pack(project);
    QFile::remove(QDir(prj).filePath(QStringLiteral("prjfile.xml")));

    const QString photo = QDir(prj).filePath(QStringLiteral("photo.jpg"));
    const QString tamble = QStringLiteral(TAMBLE_EXECUTABLE);
    const QString cliPng = dir.filePath(QStringLiteral("tamble%1.png").arg(code));
    const QString vipsPng = dir.filePath(QStringLiteral("vips%1.png").arg(code));
    const QString magickPng = dir.filePath(QStringLiteral("magick%1.png").arg(code));
    const QString printMs = dir.filePath(QStringLiteral("print-ms"));
    const QString w = QString::number(page.width());
    const QString h = QString::number(page.height());
    const QString geometry = w + QLatin1Char('x') + h;
    auto v = [&](const char *f) { return shellQuote(dir.filePath(QLatin1String(f))); };
    // libvips: the photo shrunk (in its decoder where it can) and cropped to the page, the
    // template forced to the page, one over the other, flattened and written as a 300 ppi PNG.
    const QString vipsChain = QStringLiteral("vips thumbnail %1 %2 %3 --height %4 --crop centre && "
                                             "vips thumbnail %5 %6 %3 --height %4 --size force && "
                                             "vips composite2 %2 %6 %7 over && "
                                             "vips flatten %7 %8 --background 255 && "
                                             "vips copy %8 %9 --xres 11.811 --yres 11.811")
                                  .arg(shellQuote(photo), v("p.v"), w, h, shellQuote(frame),
                                       v("t.v"), v("c.v"), v("f.v"), shellQuote(vipsPng));
    std::vector<Contender> contenders{
        {"tamble --export-png",
         {tamble, QStringLiteral("--export-png"), cliPng, project},
         cliPng,
         {}},
        {"tamble --export-pdf",
         {tamble, QStringLiteral("--export-pdf"), dir.filePath(QStringLiteral("cli.pdf")), project},
         dir.filePath(QStringLiteral("cli.pdf")),
         {}},
        {"print job (child process)",
         {QCoreApplication::applicationFilePath(), QStringLiteral("--print-child"),
          QString::number(code), folder, printMs},
         printMs,
         {}},
        {"libvips command chain",
         {QStringLiteral("sh"), QStringLiteral("-c"), vipsChain},
         vipsPng,
         {}},
        {"ImageMagick",
         {QStringLiteral("/usr/bin/convert"),
          QStringLiteral("-size"),
          geometry,
          QStringLiteral("xc:white"),
          QStringLiteral("("),
          photo,
          QStringLiteral("-resize"),
          geometry + QLatin1Char('^'),
          QStringLiteral("-gravity"),
          QStringLiteral("center"),
          QStringLiteral("-extent"),
          geometry,
          QStringLiteral(")"),
          QStringLiteral("-composite"),
          QStringLiteral("("),
          frame,
          QStringLiteral("-resize"),
          geometry + QLatin1Char('!'),
          QStringLiteral(")"),
          QStringLiteral("-composite"),
          QStringLiteral("-units"),
          QStringLiteral("PixelsPerInch"),
          QStringLiteral("-density"),
          QStringLiteral("300"),
          magickPng},
         magickPng,
         {}},
    };
    // ImageMagick takes minutes a page on a busy machine; it may be left out.
    if (!magick)
        contenders.pop_back();
    const QString log = dir.filePath(QStringLiteral("runs.log"));
    for (int round = 0; round < rounds; ++round)
        for (Contender &c : contenders) {
            QFile::remove(c.output);
            Run run = runProcess(c.command, log);
            run.ok = run.ok && QFile::exists(c.output);
            if (run.ok && c.output == printMs) {
                // The print job's own time, from the dialog accepted on.
                QFile f(printMs);
                f.open(QIODevice::ReadOnly);
                run.ms = f.readAll().toDouble();
            }
            c.runs.push_back(run);
        }

    std::printf("%-28s %10s %10s %12s %12s  %s\n", "", "min ms", "median ms", "min MiB",
                "median MiB", "");
    double vipsMedian = 0;
    double pngMedian = 0;
    for (const Contender &c : contenders) {
        std::vector<double> ms, mem;
        int failed = 0;
        for (const Run &r : c.runs) {
            if (!r.ok) {
                ++failed;
                continue;
            }
            ms.push_back(r.ms);
            mem.push_back(r.peakMiB);
        }
        std::printf("%-28s %10.0f %10.0f %12.1f %12.1f  %s\n", c.name, minimum(ms), median(ms),
                    minimum(mem), median(mem),
                    failed ? qPrintable(QStringLiteral("%1 FAILED (see %2)").arg(failed).arg(log))
                           : "");
        if (c.output == vipsPng)
            vipsMedian = median(ms);
        if (c.output == cliPng)
            pngMedian = median(ms);
    }
    if (vipsMedian > 0)
        std::printf("tamble PNG / libvips chain (medians): %.2f\n", pngMedian / vipsMedian);
    // The figures mean something only when the pages are what they claim: the same size
    // (the program rounds the paper's size in inches its own way: a pixel either way is the
    // same page), and the program's page carrying its template (the frame covers the page
    // near its corners, which would be paper white without it).
    for (const QString &png : {cliPng, vipsPng, magickPng}) {
        if (png == magickPng && !magick)
            continue;
        const QImage made(png);
        const bool sized = std::abs(made.width() - page.width()) <= 1 &&
                           std::abs(made.height() - page.height()) <= 1;
        std::printf("  %s: %d x %d", qPrintable(QFileInfo(png).fileName()), made.width(),
                    made.height());
        if (png == cliPng)
            std::printf(", %s its template",
                        !made.isNull() && made.pixelColor(made.width() / 30, made.height() / 30) !=
                                              QColor(Qt::white)
                            ? "carries"
                            : "LACKS");
        std::printf("%s\n", sized ? "" : "  WRONG SIZE");
    }
    std::fflush(stdout);
}

void dropDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int argAfter(const QStringList &args, const QString &flag, int fallback)
{
    const int at = args.indexOf(flag);
    return at > 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : fallback;
}

} // namespace

int main(int argc, char **argv)
{
    // The print job is measured in a process set up as the program sets itself up.
    if (std::any_of(argv + 1, argv + argc,
                    [](const char *a) { return std::strcmp(a, "--print-child") == 0; }))
        TbPictureMemory::setUp(argc, argv);
    qInstallMessageHandler(dropDebug);
    QApplication app(argc, argv);
    QImageReader::setAllocationLimit(2048);
    const QStringList args = app.arguments();
    const int childAt = args.indexOf(QStringLiteral("--print-child"));
    if (childAt > 0 && childAt + 3 < args.size())
        return printChild(args.at(childAt + 1).toInt(), args.at(childAt + 2), args.at(childAt + 3));
    const int rounds = std::max(1, argAfter(args, QStringLiteral("--rounds"), Rounds));
    const int megapixels = argAfter(args, QStringLiteral("--megapixels"), 24);
    // The photo keeps the 3:2 shape of a camera's.
    const double k = std::sqrt(megapixels / 24.0);
    const int photoW = int(DefaultPhotoW * k);
    const int photoH = int(DefaultPhotoH * k);

    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("prj")));
    makePhoto(photoW, photoH).save(dir.filePath(QStringLiteral("prj/photo.jpg")), "JPG", 90);
    const bool spooler = QPrinterInfo::availablePrinterNames().contains(Queue);
    std::printf("photo %d x %d (%d MP) JPEG, two captions; %d rounds, contenders interleaved; "
                "time is wall time with start-up (the print job: from the dialog accepted), "
                "memory the process's peak resident size\n",
                photoW, photoH, megapixels, rounds);
    std::printf("print target: %s\n",
                spooler ? qPrintable(QStringLiteral("CUPS queue ") + Queue)
                        : "PDF file (no CUPS queue tamble-test-a; see README.md)");
    if (!QFile::exists(QStringLiteral("/usr/bin/vips")) ||
        !QFile::exists(QStringLiteral("/usr/bin/convert")))
        std::printf("libvips or ImageMagick is missing: run bench/print/setup-contenders.sh\n");
    std::fflush(stdout);
    for (int code : {0, 1})
        runPaper(dir.path(), code, rounds, !args.contains(QStringLiteral("--no-magick")));
    if (args.contains(QStringLiteral("--keep"))) {
        dir.setAutoRemove(false);
        std::printf("kept %s\n", qPrintable(dir.path()));
    }
    return 0;
}
