#include "Tamble.h"
#include "TbFileType.h"
#include "TbHeadlessExport.h"
#include "TbPaths.h"
#include "TbSingleInstance.h"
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

    // One running copy per user and project folder (so this follows the choice of the
    // folder): a later start hands its file to the running window and ends.
    TbSingleInstance instance(TbPaths::projectDir());
    int handedOver = 0;
    if (!instance.claimOrHandOver(project, &handedOver))
        return handedOver;

    Tamble window;
    window.setWindowIcon(QIcon(QStringLiteral("Resources/images/AppIcon.ico")));
    QObject::connect(&instance, &TbSingleInstance::fileHandedOver, &window,
                     &Tamble::openHandedOver);
    window.startWith(project);
    window.show();
    return app.exec();
}
