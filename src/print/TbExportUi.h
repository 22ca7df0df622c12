#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;
class TbDesignHost;

// The window's export commands: ask where to write (and for a PNG at which resolution),
// export, and tell the user when it failed.
class TbExportUi
{
    Q_DECLARE_TR_FUNCTIONS(TbExportUi)

public:
    // baseName names the suggested file; the user's last export folder is offered.
    // projectFile is the design's own project file (empty when it has none), which an
    // export must not replace.
    static bool exportPdf(QWidget *parent, TbDesignHost *host, const QString &baseName,
                          const QString &projectFile = QString());
    static bool exportPng(QWidget *parent, TbDesignHost *host, const QString &baseName,
                          const QString &projectFile = QString());

    // Before a page is printed or exported: when a picture of the design cannot be shown,
    // says which and asks whether to go on without it. True when the design is whole or
    // the user goes on.
    enum Command { Print, Export };
    static bool mayGoWithoutLacking(QWidget *parent, TbDesignHost *host, Command command);

private:
    // The file chosen, once it has been found fit to take the export; empty when the user
    // cancelled or was told why it cannot.
    static QString askTarget(QWidget *parent, const QString &title, const QString &filter,
                             const QString &suffix, const QString &baseName,
                             const QString &projectFile);
};
