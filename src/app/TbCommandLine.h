#pragma once

#include "TbHeadlessExport.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The program's command line, answered by the process that was started: --help and
// --version print and end, an unknown option is refused on stderr, an export runs without
// a window; only what is left (a project file, or nothing) goes on to the window, which
// may be the one already running. The options are those of the export (TbHeadlessExport),
// help and version, and the toolkit's own window options, which the application takes.
class TbCommandLine
{
    Q_DECLARE_TR_FUNCTIONS(TbCommandLine)

public:
    enum Action { StartWindow, ShowHelp, ShowVersion, Export, Refuse };
    enum ExitCode { Success = 0, UsageError = 2 };

    struct Parsed
    {
        Action action = StartWindow;
        // StartWindow: the project file to open as given (empty: none).
        QString project;
        // Export: what to write.
        TbHeadlessExport::Request request;
        // ShowHelp, ShowVersion: what to print; Refuse: the one line saying why.
        QString text;
    };

    // `arguments` as the program got them, its own name first.
    static Parsed parse(const QStringList &arguments);

    // Answers the command line of main(): returns the exit code of what it answered, or -1
    // when the window is to start, with `project` the file to open.
    static int answer(int argc, char **argv, QString *project);
};
