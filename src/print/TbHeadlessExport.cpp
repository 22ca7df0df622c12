#include "TbHeadlessExport.h"

#include "RdTambleDoc.h"
#include "TbDesignPictures.h"
#include "TbDocumentHost.h"
#include "TbExporter.h"
#include "TbExportTarget.h"
#include "TbLeftovers.h"
#include "TbPaths.h"
#include "TbProjectOpener.h"
#include "TbStartup.h"
#include "TbTermination.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdio>
#include <future>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The export options: the one table the command line's parser and its help are made from.
struct ExportOption
{
    const char *name;
    const char *valueName;
    const char *description;
};
const ExportOption ExportOptions[] = {
    {"export-pdf", "file",
     "Write the design's page to <file> as a PDF, on the paper of its balloon size, without a "
     "window; then end."},
    {"export-png", "file",
     "Write the design's page to <file> as a PNG picture, without a window; then end."},
    {"ppi", "n",
     "The resolution of --export-png in pixels per inch, 36 to 600 (300 unless given)."},
    {"allow-missing", nullptr,
     "Export a design whose template or photo cannot be read without it (it is named on "
     "stderr); without this option such a design is not exported."},
};
// A program ended by a signal reports 128 plus its number, as a shell does.
constexpr int SignalExitBase = 128;
const QString PdfOption = QStringLiteral("export-pdf");
const QString PngOption = QStringLiteral("export-png");
const QString PpiOption = QStringLiteral("ppi");
const QString AllowMissingOption = QStringLiteral("allow-missing");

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

} // namespace

void TbHeadlessExport::addOptions(QCommandLineParser &parser)
{
    for (const ExportOption &option : ExportOptions)
        parser.addOption(QCommandLineOption(QLatin1String(option.name),
                                            QLatin1String(option.description),
                                            QLatin1String(option.valueName)));
}

bool TbHeadlessExport::isExportCommand(const QCommandLineParser &parser)
{
    for (const ExportOption &option : ExportOptions)
        if (parser.isSet(QLatin1String(option.name)))
            return true;
    return false;
}

bool TbHeadlessExport::request(const QCommandLineParser &parser, Request &request, QString &error)
{
    request = Request();
    const QStringList pdf = parser.values(PdfOption);
    const QStringList png = parser.values(PngOption);
    if (pdf.size() + png.size() > 1) {
        error = tr("Give one of --export-pdf and --export-png, once.");
        return false;
    }
    if (pdf.isEmpty() && png.isEmpty()) {
        error = tr("Give --export-pdf or --export-png.");
        return false;
    }
    request.png = !png.isEmpty();
    request.output = request.png ? png.constFirst() : pdf.constFirst();
    if (parser.isSet(PpiOption)) {
        if (!request.png) {
            error = tr("--ppi applies to --export-png only.");
            return false;
        }
        bool ok = false;
        request.ppi = parser.values(PpiOption).constLast().toInt(&ok);
        if (!ok || request.ppi < TbExporter::MinPpi || request.ppi > TbExporter::MaxPpi) {
            error = tr("--ppi needs a whole number from %1 to %2.")
                        .arg(TbExporter::MinPpi)
                        .arg(TbExporter::MaxPpi);
            return false;
        }
    }
    if (request.output.isEmpty()) {
        error = tr("The file to write is missing.");
        return false;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        error = positional.isEmpty() ? tr("The project file is missing.")
                                     : tr("Give exactly one project file.");
        return false;
    }
    request.project = positional.constFirst();
    request.allowMissing = parser.isSet(AllowMissingOption);
    return true;
}

bool TbHeadlessExport::isExportCommand(const QStringList &args)
{
    QCommandLineParser parser;
    addOptions(parser);
    (void)parser.parse(QStringList(QStringLiteral("tamble")) + args);
    return isExportCommand(parser);
}

bool TbHeadlessExport::parse(const QStringList &args, Request &request, QString &error)
{
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(QStringList(QStringLiteral("tamble")) + args)) {
        error = parser.errorText();
        return false;
    }
    return TbHeadlessExport::request(parser, request, error);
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
    // The target is looked at first: a device, a pipe, the project file itself or a folder
    // that cannot take it is refused before the project is unpacked and its page composed.
    QString refused;
    if (!TbExportTarget::check(request.output, request.project, &refused)) {
        errors << refused;
        return Failure;
    }
    // Named with this process: if it is killed, a later start removes what it left.
    QTemporaryDir staging(TbLeftovers::exportTemplate());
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
    // Whether the template and the photo can be read is found out on another core while the
    // page is composed; the page waits for a picture being decoded there rather than decoding
    // it again. The check keeps nothing: the page alone holds the template then and may
    // compose on its pixels. Nothing is written before the answer is in.
    std::future<TbDesignPictures> checking;
    try {
        checking = std::async(std::launch::async,
                              [&doc] { return TbDesignPictures(&doc, TbDesignPictures::LetGo); });
    } catch (const std::system_error &) {
        // No thread to be had: found out while the page is made.
    }
    TbDocumentHost host(&doc);
    const QByteArray page =
        request.png
            ? TbExporter::pngPage(&host, request.ppi, &error)
            : TbExporter::pdfPage(&host, QFileInfo(request.output).completeBaseName(), &error);
    const TbDesignPictures pictures = checking.valid() ? checking.get() : TbDesignPictures(&doc);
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
    const bool done = !page.isEmpty() && TbExporter::writeFile(request.output, page, &error);
    TbPaths::setProjectDir(QString());
    if (!done) {
        errors << error;
        return Failure;
    }
    return Success;
}

int TbHeadlessExport::run(int argc, char **argv, Request request)
{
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
    // Asked to end, the export stops, writes nothing and removes its staging folder; what
    // exports that were killed left is removed here.
    TbTermination::install();
    TbLeftovers::removeInTemp(QDir::tempPath());

    QStringList errors;
    const int code = exportProject(request, errors);
    if (TbTermination::requested())
        return SignalExitBase + TbTermination::signalNumber();
    printErrors(errors);
    return code;
}

void TbHeadlessExport::printErrors(const QStringList &lines)
{
    for (const QString &line : lines)
        std::fprintf(stderr, "tamble: %s\n", line.toLocal8Bit().constData());
}
