#include "Tamble.h"
#include "TbFileType.h"
#include "TbHeadlessExport.h"
#include "TbStartup.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImageReader>

int main(int argc, char *argv[])
{
    // An export from the command line runs without the window and returns here.
    if (const int exported = TbHeadlessExport::run(argc, argv); exported >= 0)
        return exported;

    QApplication app(argc, argv);

    // Phone photos of 50 to 108 megapixels are ordinary input; Qt's default limit of
    // 128 MB would refuse everything above about 33 megapixels.
    QImageReader::setAllocationLimit(1024);

    // A project path on the command line is relative to where the user started us, so
    // resolve it before the working directory changes.
    const QStringList args = QApplication::arguments();
    const QString project =
        args.size() >= 2 ? TbStartup::resolveArgument(args.at(1), QDir::currentPath()) : QString();

    const QString programDir = TbStartup::programDir(QApplication::applicationFilePath());
    QDir::setCurrent(programDir);
    TbStartup::chooseUserFolders(programDir);
    TbFileType::registerFileType();

    Tamble window;
    window.setWindowIcon(QIcon(QStringLiteral("Resources/images/AppIcon.ico")));
    // A file that cannot be opened starts a new design instead of one left from before.
    if (project.isEmpty() || !window.openProject(project))
        window.newProject();
    window.show();
    return app.exec();
}
