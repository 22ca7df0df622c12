/*
 * Cuts the folder off an executable's path and makes a typed path absolute: "../a.tb" typed in
 * "/home/x" becomes "/home/a.tb".
 */
#include "TbStartup.h"

#include <QDir>

QString TbStartup::programDir(const QString &applicationFilePath)
{
    const qsizetype slash = applicationFilePath.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    // For "/tamble" the part left of the slash is empty, so the root is named explicitly.
    return slash == 0 ? QStringLiteral("/") : applicationFilePath.left(slash);
}

QString TbStartup::resolveArgument(const QString &argument, const QString &startDir)
{
    if (argument.isEmpty())
        return argument;
    return QDir::cleanPath(QDir(startDir).absoluteFilePath(argument));
}
