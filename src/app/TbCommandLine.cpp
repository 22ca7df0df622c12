/*
 * Turns the argument list into one decision and carries it out. parse() tests in a fixed order:
 * errors, help, version, export and, last, a plain start with at most one project file. answer()
 * converts argv, calls parse() and then prints, exports or refuses with an exit code; only a plain
 * start hands the project back and returns -1.
 */
#include "TbCommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace {

// The toolkit's own options for every window program (-platform, -style, ...): accepted
// here and left to the application object, which takes them out of the command line.
const char *const ToolkitOptionsWithValue[] = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "qwindowicon",
                                               "qwindowtitle",
                                               "display",
                                               "geometry",
                                               "style",
                                               "stylesheet",
                                               "session",
                                               "name",
                                               "title",
                                               "qmljsdebugger",
                                               "fontengine"};
const char *const ToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

const QString HelpOption = QStringLiteral("help");
const QString VersionOption = QStringLiteral("version");

void setUp(QCommandLineParser &parser)
{
    // "-platform xcb" as the toolkit spells its options: single-dash words are long options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Tamble designs the print for decorated balloons: a photo behind a frame\n"
                       "template, with captions, on the paper of the balloon's size. Started\n"
                       "with a project file, the window opens it; a window already running\n"
                       "for this user opens it instead."));
    parser.addOption(QCommandLineOption({QStringLiteral("h"), HelpOption, QStringLiteral("?")},
                                        QStringLiteral("Show this help and end.")));
    parser.addOption(QCommandLineOption({QStringLiteral("v"), VersionOption},
                                        QStringLiteral("Show the program's version and end.")));
    TbHeadlessExport::addOptions(parser);
    // These take a value, so the word after one is consumed with it and not mistaken for the
    // project: "-platform xcb design.tb" leaves only design.tb as a positional argument.
    for (const char *name : ToolkitOptionsWithValue) {
        QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("value"));
        // Hidden but still registered: an option the parser does not know would make parse()
        // refuse the whole command line.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // Flags are registered without a value name, so in "-sync design.tb" the file stays
    // positional.
    for (const char *name : ToolkitFlags) {
        QCommandLineOption option{QLatin1String(name)};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("project"),
                                 QStringLiteral("A project file (.tb) to open, or to export."),
                                 QStringLiteral("[project]"));
}

} // namespace

TbCommandLine::Parsed TbCommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    setUp(parser);
    Parsed parsed;
    // The parser's parse() only reports failure, where its process() would print a message and end
    // the program itself. The error thus comes back as text, and answer() chooses the stream and
    // the exit code.
    if (!parser.parse(arguments)) {
        parsed.action = Refuse;
        parsed.text = parser.errorText() + QStringLiteral(" Try \"tamble --help\".");
        return parsed;
    }
    // Help is tested before version and export, so "--version --help" shows the help. An unknown
    // option beside it still ends in the refusal above.
    if (parser.isSet(HelpOption)) {
        parsed.action = ShowHelp;
        // Without an application object the parser cannot know the program's name.
        parsed.text = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                QFileInfo(arguments.value(0)).fileName());
        return parsed;
    }
    if (parser.isSet(VersionOption)) {
        parsed.action = ShowVersion;
        parsed.text = QStringLiteral("Tamble %1\n").arg(QStringLiteral(TAMBLE_VERSION));
        return parsed;
    }
    if (TbHeadlessExport::isExportCommand(parser)) {
        QString error;
        // The action becomes Export only after request() has succeeded; on failure its reason
        // becomes the text of a refusal, handled like a parse error.
        if (!TbHeadlessExport::request(parser, parsed.request, error)) {
            parsed.action = Refuse;
            parsed.text = error;
            return parsed;
        }
        parsed.action = Export;
        return parsed;
    }
    // Further files are left alone: one design is open at a time.
    parsed.project = parser.positionalArguments().value(0);
    // The action is still StartWindow, the default of Parsed. Without a positional argument
    // value(0) gave an empty string, which means a start without a file.
    return parsed;
}

int TbCommandLine::answer(int argc, char **argv, QString *project)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The usage line names the program as it was started.
    if (arguments.isEmpty())
        arguments << QStringLiteral("tamble");
    const Parsed parsed = parse(arguments);
    switch (parsed.action) {
    case StartWindow:
        // A caller that does not want the path may pass null.
        if (project)
            *project = parsed.project;
        return -1;
    case ShowHelp:
    case ShowVersion:
        // The converted bytes are a temporary that lives until the end of this statement, long
        // enough for fputs() to read them.
        std::fputs(parsed.text.toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
        return Success;
    case Export:
        return TbHeadlessExport::run(argc, argv, parsed.request);
    case Refuse:
        break;
    }
    // Only a refusal gets here, from a parse error or a failed export request alike, and both end
    // with exit code 2.
    TbHeadlessExport::printErrors({parsed.text});
    return UsageError;
}
