#pragma once

#include <QDateTime>
#include <QString>

// The desktop's list of recently used files, which file managers and file dialogs of every
// program show: ~/.local/share/recently-used.xbel, the freedesktop bookmark format that
// GLib reads and writes. A file this program used is added, or its entry brought up to
// date, with this program among the applications that used it. The rest of the list is
// left as it was; a list that cannot be read whole is not touched.
class TbRecentlyUsed
{
public:
    // Where the list is: recently-used.xbel in the XDG data home.
    static QString listPath();

    // Adds `file` as used at `when` by the application `appName`, started with `exec`
    // (a command with %u for the file), for a file of `mimeType`. False when the list could
    // not be read or written.
    static bool add(const QString &file, const QString &mimeType, const QString &appName,
                    const QString &exec, const QDateTime &when = QDateTime::currentDateTimeUtc());
    // The same in the list at `listFile`.
    static bool addTo(const QString &listFile, const QString &file, const QString &mimeType,
                      const QString &appName, const QString &exec, const QDateTime &when);
};
