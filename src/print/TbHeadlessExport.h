#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class RdTambleDoc;
class TbProjectOpener;

// Export from the command line, for scripts and print shops:
//   tamble --export-pdf OUT.pdf PROJECT.tb
//   tamble --export-png OUT.png [--ppi N] PROJECT.tb
// A design whose template or photo cannot be read is not exported unless --allow-missing
// is given. It needs no display (it runs on the offscreen platform), leaves the program folder's
// project folder and configuration alone, writes one line per error to stderr and exits
// with a non-zero code on failure.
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

    // Runs an export when the command line asks for one, before any application object
    // exists, and returns its exit code; -1 when the command line asks for none.
    static int run(int argc, char **argv);

    static bool isExportCommand(const QStringList &args);
    // args without the program name.
    static bool parse(const QStringList &args, Request &request, QString &error);
    // Needs the application object; paths are absolute. Errors go to `errors`, one a line,
    // and so does what an export allowed to go without a picture lacks.
    static int exportProject(const Request &request, QStringList &errors);
    // Unpacks projectFile through opener and loads its design; the design's photos are
    // then found in opener's folder.
    static bool loadProject(const QString &projectFile, TbProjectOpener &opener, RdTambleDoc &doc,
                            QString &error);
};
