#include "Tamble.h"
#include "TbCommandLine.h"
#include "TbFileType.h"
#include "TbLeftovers.h"
#include "TbPaths.h"
#include "TbPictureMemory.h"
#include "TbSingleInstance.h"
#include "TbStartup.h"
#include "TbTermination.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImageReader>

int main(int argc, char *argv[])
{
    TbPictureMemory::setUp(argc, argv);
    // The command line is answered by this process, before any window and before a running
    // window is handed anything: help, the version, an unknown option and an export end
    // here.
    QString argument;
    if (const int answered = TbCommandLine::answer(argc, argv, &argument); answered >= 0)
        return answered;

    QApplication app(argc, argv);

    // Phone photos of 50 to 108 megapixels are ordinary input; Qt's default limit of
    // 128 MB would refuse everything above about 33 megapixels.
    QImageReader::setAllocationLimit(1024);

    // A project path on the command line is relative to where the user started us, so
    // resolve it before the working directory changes.
    const QString project = TbStartup::resolveArgument(argument, QDir::currentPath());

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
    // This copy owns the project folder now: what killed copies and exports left goes.
    TbLeftovers::removeBesideProjectFolder(TbPaths::projectDir());
    TbLeftovers::removeInTemp(QDir::tempPath());

    Tamble window;
    QObject::connect(TbTermination::install(), &TbTermination::endRequested, &window,
                     &Tamble::endOnRequest);
    window.setWindowIcon(QIcon(QStringLiteral("Resources/images/AppIcon.ico")));
    QObject::connect(&instance, &TbSingleInstance::fileHandedOver, &window,
                     &Tamble::openHandedOver);
    window.startWith(project);
    window.show();
    return app.exec();
}
