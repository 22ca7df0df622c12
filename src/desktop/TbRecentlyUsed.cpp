/*
 * Adds or updates one file's entry in the desktop's XBEL list. add finds the list and passes on to
 * addTo, which loads the whole document through readList, walks down from the bookmark to its
 * metadata and the application entry, and writes everything back. Each level is looked up before
 * it is created, so a repeated call updates the existing entry instead of adding a second one. The
 * changes stay in memory until the final commit, so a failure before it leaves the list on disk as
 * it was.
 */
#include "TbRecentlyUsed.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString ListName = QStringLiteral("recently-used.xbel");
// Lists of some thousand entries are a few megabytes; a larger file is left alone.
constexpr qint64 MaxListBytes = 16 * 1024 * 1024;

const QString BookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString MimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString MetadataOwner = QStringLiteral("http://freedesktop.org");

// GLib writes its times in UTC with microseconds.
QString stamp(const QDateTime &when)
{
    // QDateTime gives milliseconds only, so three literal zeros fill the fraction up to six
    // digits: .123 becomes .123000.
    return when.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000Z"));
}

// The command as GLib keeps it: quoted for a shell.
QString shellQuoted(const QString &command)
{
    QString quoted = command;
    // A single quote cannot stand inside single quotes, so each one closes the quoting, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// Returns the first child with this tag, appending a new one when there is none. QDomElement is a
// handle to a shared node, so the document changes although the parent is passed by value.
QDomElement child(QDomElement parent, const QString &tag, QDomDocument &dom)
{
    QDomElement found = parent.firstChildElement(tag);
    if (found.isNull()) {
        found = dom.createElement(tag);
        parent.appendChild(found);
    }
    return found;
}

// The bookmarks are read without namespace processing, so that every prefix and
// declaration of the file is written back as it was; the prefixes GLib uses are those of
// the root.
bool readList(const QString &path, QDomDocument &dom)
{
    QFile f(path);
    // A missing list is no failure: an empty one is built in memory, and addTo creates the file
    // when it commits.
    if (!f.exists()) {
        dom = QDomDocument();
        dom.appendChild(dom.createProcessingInstruction(
            QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
        QDomElement root = dom.createElement(QStringLiteral("xbel"));
        root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
        root.setAttribute(QStringLiteral("xmlns:bookmark"), BookmarkNs);
        root.setAttribute(QStringLiteral("xmlns:mime"), MimeNs);
        dom.appendChild(root);
        return true;
    }
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxListBytes)
        return false;
    // Asks for one byte more than the limit, so that a file that grew after the size check is
    // noticed and not parsed cut off.
    const QByteArray bytes = f.read(MaxListBytes + 1);
    if (bytes.size() > MaxListBytes || !dom.setContent(bytes, false))
        return false;
    // Another root element means the file is not a bookmark list, and addTo then leaves it alone.
    return dom.documentElement().tagName() == QLatin1String("xbel");
}

} // namespace

QString TbRecentlyUsed::listPath()
{
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Without this check an empty location would make QDir use the working directory.
    return home.isEmpty() ? QString() : QDir(home).filePath(ListName);
}

bool TbRecentlyUsed::add(const QString &file, const QString &mimeType, const QString &appName,
                         const QString &exec, const QDateTime &when)
{
    const QString list = listPath();
    return !list.isEmpty() && addTo(list, file, mimeType, appName, exec, when);
}

bool TbRecentlyUsed::addTo(const QString &listFile, const QString &file, const QString &mimeType,
                           const QString &appName, const QString &exec, const QDateTime &when)
{
    QDomDocument dom;
    if (file.isEmpty() || !readList(listFile, dom))
        return false;
    QDomElement root = dom.documentElement();
    const QString href =
        QString::fromLatin1(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toEncoded());
    const QString time = stamp(when);

    QDomElement bookmark;
    for (QDomElement b = root.firstChildElement(QStringLiteral("bookmark")); !b.isNull();
         b = b.nextSiblingElement(QStringLiteral("bookmark"))) {
        if (b.attribute(QStringLiteral("href")) == href) {
            bookmark = b;
            break;
        }
    }
    if (bookmark.isNull()) {
        bookmark = dom.createElement(QStringLiteral("bookmark"));
        bookmark.setAttribute(QStringLiteral("href"), href);
        bookmark.setAttribute(QStringLiteral("added"), time);
        root.appendChild(bookmark);
    }
    // "added" is set only when the bookmark is created; these two move with every use.
    bookmark.setAttribute(QStringLiteral("modified"), time);
    bookmark.setAttribute(QStringLiteral("visited"), time);

    QDomElement info = child(bookmark, QStringLiteral("info"), dom);
    QDomElement metadata;
    // An entry may hold metadata of several owners; only the block of this owner is changed.
    for (QDomElement m = info.firstChildElement(QStringLiteral("metadata")); !m.isNull();
         m = m.nextSiblingElement(QStringLiteral("metadata"))) {
        if (m.attribute(QStringLiteral("owner")) == MetadataOwner) {
            metadata = m;
            break;
        }
    }
    if (metadata.isNull()) {
        metadata = dom.createElement(QStringLiteral("metadata"));
        metadata.setAttribute(QStringLiteral("owner"), MetadataOwner);
        info.appendChild(metadata);
    }
    child(metadata, QStringLiteral("mime:mime-type"), dom)
        .setAttribute(QStringLiteral("type"), mimeType);

    QDomElement applications = child(metadata, QStringLiteral("bookmark:applications"), dom);
    QDomElement application;
    // Each application has its own entry under the file, so those with other names keep their
    // command, time and count.
    for (QDomElement a = applications.firstChildElement(QStringLiteral("bookmark:application"));
         !a.isNull(); a = a.nextSiblingElement(QStringLiteral("bookmark:application"))) {
        if (a.attribute(QStringLiteral("name")) == appName) {
            application = a;
            break;
        }
    }
    if (application.isNull()) {
        application = dom.createElement(QStringLiteral("bookmark:application"));
        application.setAttribute(QStringLiteral("name"), appName);
        applications.appendChild(application);
    }
    application.setAttribute(QStringLiteral("exec"), shellQuoted(exec));
    application.setAttribute(QStringLiteral("modified"), time);
    // A count of 4 becomes 5; one that is missing, not a number or below 1 starts again at 1.
    bool counted = false;
    const int count = application.attribute(QStringLiteral("count")).toInt(&counted);
    application.setAttribute(QStringLiteral("count"), counted && count > 0 ? count + 1 : 1);

    // QSaveFile does not create folders, so the list's folder has to exist before open.
    QDir().mkpath(QFileInfo(listFile).absolutePath());
    // Writes to a temporary file that replaces the list only in commit, so a write that stops
    // halfway does not damage the old one.
    QSaveFile out(listFile);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = dom.toByteArray(2);
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}
