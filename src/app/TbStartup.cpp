#include "TbStartup.h"

#include <QDir>

QString TbStartup::programDir(const QString &applicationFilePath)
{
    const qsizetype slash = applicationFilePath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : applicationFilePath.left(slash);
}

QString TbStartup::resolveArgument(const QString &argument, const QString &startDir)
{
    if (argument.isEmpty())
        return argument;
    return QDir::cleanPath(QDir(startDir).absoluteFilePath(argument));
}
