#pragma once

#include <QStringList>

// The list of project files used last, as the window offers them to open again: the latest
// first, each once, at most a few; files that are gone are left out when the list is shown.
class TbRecentFiles
{
public:
    static constexpr int MaxFiles = 8;

    // The list with `path` (made absolute and clean) first.
    static QStringList added(const QStringList &list, const QString &path);
    // The list without the files that are no longer there.
    static QStringList existing(const QStringList &list);
};
