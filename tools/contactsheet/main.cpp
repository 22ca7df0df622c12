// Makes a contact sheet of a program folder's installation data.
//   tb_contactsheet PROGRAM_DIR OUTPUT.png [--templates-only]

#include "ContactSheet.h"
#include "QuietMessages.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImageReader>
#include <QTextStream>

#include <algorithm>

// Returns 0 once the sheet is written, and 1 for a wrong number of arguments or a failed write.
int main(int argc, char *argv[])
{
    // Installed before the application object, so messages from its start-up are filtered too.
    qInstallMessageHandler(quietMessageHandler);
    // Qt picks its platform plugin while the application is constructed, so this has to come
    // first. A value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The limit is in megabytes; a picture that would need more fails to load.
    QImageReader::setAllocationLimit(1024);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows all templates and interface images of a program folder."));
    parser.addHelpOption();
    const QCommandLineOption templatesOnly(QStringLiteral("templates-only"),
                                           QStringLiteral("leave out the interface images"));
    parser.addOption(templatesOnly);
    const QCommandLineOption widthOption(QStringLiteral("width"),
                                         QStringLiteral("width of each template on the sheet"),
                                         QStringLiteral("pixels"), QStringLiteral("230"));
    parser.addOption(widthOption);
    parser.addPositionalArgument(QStringLiteral("program"), QStringLiteral("program folder"));
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("PNG file to write"));
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    // showHelp() ends the program, so both arguments exist below.
    if (args.size() != 2)
        parser.showHelp(1);

    // Text that is not a number converts to 0, which the clamp raises to 60.
    const QImage sheet =
        ContactSheet(args.at(0), std::clamp(parser.value(widthOption).toInt(), 60, 2000))
            .render(parser.isSet(templatesOnly));
    if (!sheet.save(args.at(1))) {
        QTextStream(stderr) << "tb_contactsheet: cannot write " << args.at(1) << '\n';
        return 1;
    }
    return 0;
}
