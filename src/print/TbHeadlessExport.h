#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QCommandLineParser;
class RdTambleDoc;
class TbProjectOpener;

// Export from the command line, for scripts and print shops:
//   tamble --export-pdf OUT.pdf PROJECT.tb
//   tamble --export-png OUT.png [--ppi N] PROJECT.tb
// A design whose template or photo cannot be read is not exported unless --allow-missing
// is given. It needs no display (it runs on the offscreen platform), leaves the program folder's
// project folder and configuration alone, writes one line per error to stderr and exits
// with a non-zero code on failure. The program's command line (TbCommandLine) takes the
// export options from here.
class TbHeadlessExport
{
    Q_DECLARE_TR_FUNCTIONS(TbHeadlessExport)

public:
    struct Request
    {
        bool png = false;
        QString output;
        QString project;
        int ppi = 300;
        // Export a design whose template or photo cannot be read, without it.
        bool allowMissing = false;
    };

    enum ExitCode { Success = 0, Failure = 1, UsageError = 2 };

    // Adds the export options to a command line's parser.
    static void addOptions(QCommandLineParser &parser);
    // Whether a parsed command line names any export option.
    static bool isExportCommand(const QCommandLineParser &parser);
    // The export a parsed command line asks for, its paths as given; false with `error`
    // when the options do not make one.
    static bool request(const QCommandLineParser &parser, Request &request, QString &error);

    // The same for a command line of export options alone (args without the program name).
    static bool isExportCommand(const QStringList &args);
    static bool parse(const QStringList &args, Request &request, QString &error);

    // Runs the export, before any application object exists, and returns its exit code.
    // Relative paths are taken from the folder the program was started in.
    static int run(int argc, char **argv, Request request);
    // Needs the application object; paths are absolute. Errors go to `errors`, one a line.
    static int exportProject(const Request &request, QStringList &errors);
    // Unpacks projectFile through opener and loads its design; the design's photos are
    // then found in opener's folder.
    static bool loadProject(const QString &projectFile, TbProjectOpener &opener, RdTambleDoc &doc,
                            QString &error);
    // Prints one line per error on stderr, as the export reports them.
    static void printErrors(const QStringList &lines);
};
