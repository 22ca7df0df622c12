#include "TbHeadlessExport.h"

#include "RdTambleDoc.h"
#include "TbDesignPictures.h"
#include "TbDocumentHost.h"
#include "TbExporter.h"
#include "TbPaths.h"
#include "TbProjectOpener.h"
#include "TbStartup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QLatin1String PdfOption("--export-pdf");
const QLatin1String PngOption("--export-png");
const QLatin1String PpiOption("--ppi");
const QLatin1String AllowMissingOption("--allow-missing");

// Qt's own diagnostics would mix with the one line per error that scripts read.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Keeps what child processes (the archiver) write to stderr out of the one line per error,
// while it lives.
class QuietStderr
{
public:
    QuietStderr()
        : saved(::dup(STDERR_FILENO))
    {
        const int null = ::open("/dev/null", O_WRONLY);
        if (saved >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        if (null >= 0)
            ::close(null);
    }
    ~QuietStderr()
    {
        if (saved >= 0) {
            ::dup2(saved, STDERR_FILENO);
            ::close(saved);
        }
    }
    QuietStderr(const QuietStderr &) = delete;
    QuietStderr &operator=(const QuietStderr &) = delete;

private:
    int saved;
};

void printLines(const QStringList &lines)
{
    for (const QString &line : lines)
        std::fprintf(stderr, "tamble: %s\n", line.toLocal8Bit().constData());
}

} // namespace

bool TbHeadlessExport::isExportCommand(const QStringList &args)
{
    for (const QString &a : args)
        if (a == PdfOption || a == PngOption)
            return true;
    return false;
}

bool TbHeadlessExport::parse(const QStringList &args, Request &request, QString &error)
{
    request = Request();
    bool formatSeen = false;
    bool ppiSeen = false;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == PdfOption || a == PngOption) {
            if (formatSeen) {
                error = tr("Give one of --export-pdf and --export-png, once.");
                return false;
            }
            formatSeen = true;
            request.png = a == PngOption;
            if (i + 1 >= args.size()) {
                error = tr("%1 needs the file to write.").arg(a);
                return false;
            }
            request.output = args.at(++i);
        } else if (a == PpiOption) {
            bool ok = false;
            request.ppi = i + 1 < args.size() ? args.at(++i).toInt(&ok) : 0;
            if (!ok || request.ppi < TbExporter::MinPpi || request.ppi > TbExporter::MaxPpi) {
                error = tr("--ppi needs a whole number from %1 to %2.")
                            .arg(TbExporter::MinPpi)
                            .arg(TbExporter::MaxPpi);
                return false;
            }
            ppiSeen = true;
        } else if (a == AllowMissingOption) {
            request.allowMissing = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            error = tr("Unknown option %1.").arg(a);
            return false;
        } else {
            positional.append(a);
        }
    }
    if (!formatSeen) {
        error = tr("Give --export-pdf or --export-png.");
        return false;
    }
    if (ppiSeen && !request.png) {
        error = tr("--ppi applies to --export-png only.");
        return false;
    }
    if (request.output.isEmpty()) {
        error = tr("The file to write is missing.");
        return false;
    }
    if (positional.size() != 1) {
        error = positional.isEmpty() ? tr("The project file is missing.")
                                     : tr("Give exactly one project file.");
        return false;
    }
    request.project = positional.constFirst();
    return true;
}

bool TbHeadlessExport::loadProject(const QString &projectFile, TbProjectOpener &opener,
                                   RdTambleDoc &doc, QString &error)
{
    if (!QFileInfo(projectFile).isFile()) {
        error = tr("%1 is not a file.").arg(projectFile);
        return false;
    }
    // The same checks and limits as opening in the window: a project file from a stranger
    // is no safer on a print shop's server.
    if (!opener.unpack(projectFile)) {
        error = QStringLiteral("%1: %2").arg(projectFile, opener.reason());
        return false;
    }
    if (!doc.load(opener.folder() + QStringLiteral("prjfile.xml"))) {
        error = tr("%1 is not a Tamble project.").arg(projectFile);
        return false;
    }
    return true;
}

int TbHeadlessExport::exportProject(const Request &request, QStringList &errors)
{
    QTemporaryDir staging;
    if (!staging.isValid()) {
        errors << tr("There is no room to unpack the project file.");
        return Failure;
    }
    // Everything is unpacked below the staging folder, never in the program's own.
    TbPaths::setProjectDir(staging.filePath(QStringLiteral("prj")));
    RdTambleDoc doc;
    TbProjectOpener opener;
    QString error;
    bool loaded = false;
    {
        QuietStderr quiet;
        loaded = loadProject(request.project, opener, doc, error);
    }
    if (!loaded) {
        TbPaths::setProjectDir(QString());
        errors << error;
        return Failure;
    }
    // The design's photos are found in the unpacked folder.
    TbPaths::setProjectDir(opener.folder());
    // Held until the page is written, which then decodes nothing again.
    const TbDesignPictures pictures(&doc);
    if (!pictures.isWhole()) {
        const QString lacking = pictures.sentences().join(QLatin1Char(' '));
        if (!request.allowMissing) {
            TbPaths::setProjectDir(QString());
            errors << tr("%1: %2 Give --allow-missing to export the page without it.")
                          .arg(request.project, lacking);
            return Failure;
        }
        // Told all the same, on the line scripts read, though the export goes on.
        errors << tr("%1: %2 The page is exported without it.").arg(request.project, lacking);
    }
    TbDocumentHost host(&doc);
    const bool done = request.png
                          ? TbExporter::exportPng(&host, request.output, request.ppi, &error)
                          : TbExporter::exportPdf(&host, request.output, &error);
    TbPaths::setProjectDir(QString());
    if (!done) {
        errors << error;
        return Failure;
    }
    return Success;
}

int TbHeadlessExport::run(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (!isExportCommand(args))
        return -1;

    Request request;
    QString error;
    if (!parse(args, request, error)) {
        printLines({error});
        return UsageError;
    }
    const QString startDir = QDir::currentPath();
    request.output = TbStartup::resolveArgument(request.output, startDir);
    request.project = TbStartup::resolveArgument(request.project, startDir);

    // No display is needed: the page is composed and written off screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);
    QImageReader::setAllocationLimit(1024);
    // Templates and other installation data are found relative to the program folder.
    QDir::setCurrent(TbStartup::programDir(QApplication::applicationFilePath()));

    QStringList errors;
    const int code = exportProject(request, errors);
    printLines(errors);
    return code;
}
