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
    static bool exportPdf(QWidget *parent, TbDesignHost *host, const QString &baseName);
    static bool exportPng(QWidget *parent, TbDesignHost *host, const QString &baseName);

private:
    static QString askTarget(QWidget *parent, const QString &title, const QString &filter,
                             const QString &suffix, const QString &baseName);
};
