#pragma once

#include <QLatin1String>
#include <QString>
#include <QTextStream>
#include <QtGlobal>

// Message handler for the build-time generators. Run without a desktop session, Qt warns
// about the runtime folder for every picture; the warning says nothing about the pictures,
// so the build log stays clean of it.
inline void quietMessageHandler(QtMsgType type, const QMessageLogContext &context,
                                const QString &message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    QTextStream(stderr) << qFormatLogMessage(type, context, message) << '\n';
}
