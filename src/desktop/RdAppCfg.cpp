/*
 * Keeps the program's remembered settings in a small XML document, one child element of the root
 * for each setting or list. load() fills the fields from a file and save() writes them back. The
 * getters and setters work on the fields alone, so a change reaches the disk only with the next
 * save().
 */
#include "RdAppCfg.h"

#include "RdXmlFile.h"
#include "RdXmlHelpers.h"
#include "TbRecentFiles.h"

#include <QDomDocument>

namespace {

// The configuration holds a few paths; a larger file is not one of ours.
constexpr qint64 MaxConfigBytes = 1024 * 1024;
constexpr int MaxConfigNodes = 10000;
const QString RecentTag = QStringLiteral("RecentProjects");
const QString FileTag = QStringLiteral("File");

} // namespace

RdAppCfg::RdAppCfg() = default;

// Both checks come before the first assignment: an unreadable file or one with another root
// returns false and leaves the fields as they were.
bool RdAppCfg::load(const QString &path)
{
    QDomDocument dom;
    if (!RdXmlFile::read(path, MaxConfigBytes, MaxConfigNodes, dom))
        return false;
    const QDomElement root = dom.documentElement();
    if (root.tagName() != QLatin1String("RdAppCfg"))
        return false;

    readElementText(root.firstChildElement(QStringLiteral("LastPictureViewFolder")),
                    lastPictureViewFolder);
    readElementText(root.firstChildElement(QStringLiteral("LastLangName")), lastLangName);
    readElementText(root.firstChildElement(QStringLiteral("LastLangFilePath")), lastLangFilePath);
    readElementInt(root.firstChildElement(QStringLiteral("PrintSeam")), printSeam);
    const QDomElement maximized = root.firstChildElement(QStringLiteral("MainwndMaximized"));
    // Without the element the field keeps its present value; any number other than 0 means
    // maximised.
    if (!maximized.isNull()) {
        int value = 0;
        readElementInt(maximized, value);
        mainwndMaximized = value != 0;
    }
    const QDomElement recent = root.firstChildElement(RecentTag);
    // A list in the file replaces the one in memory, it is not added to it.
    if (!recent.isNull()) {
        recentProjects.clear();
        // The limit counts the paths kept, not the elements read: an empty File element is skipped
        // and takes no place.
        for (QDomElement file = recent.firstChildElement(FileTag);
             !file.isNull() && recentProjects.size() < TbRecentFiles::MaxFiles;
             file = file.nextSiblingElement(FileTag)) {
            QString path;
            readElementText(file, path);
            if (!path.isEmpty())
                recentProjects << path;
        }
    }
    const QDomElement byFaces = root.firstChildElement(QStringLiteral("PlaceByFaces"));
    if (!byFaces.isNull()) {
        // Starts as on, so the setting goes off only when a 0 is read.
        int value = 1;
        readElementInt(byFaces, value);
        placeByFaces = value != 0;
    }
    return true;
}

bool RdAppCfg::save(const QString &path)
{
    // This name goes into the document type; load() looks at the root element's tag instead.
    QDomDocument dom(QStringLiteral("vorneldoc"));
    QDomElement root = dom.createElement(QStringLiteral("RdAppCfg"));
    dom.appendChild(root);
    appendTextElement(dom, root, QStringLiteral("LastPictureViewFolder"), lastPictureViewFolder);
    appendTextElement(dom, root, QStringLiteral("LastLangName"), lastLangName);
    appendTextElement(dom, root, QStringLiteral("LastLangFilePath"), lastLangFilePath);
    appendIntElement(dom, root, QStringLiteral("PrintSeam"), printSeam);
    appendIntElement(dom, root, QStringLiteral("MainwndMaximized"), mainwndMaximized ? 1 : 0);
    // With no element written, load() clears nothing: an object that already holds paths would
    // keep them.
    if (!recentProjects.isEmpty()) {
        QDomElement recent = dom.createElement(RecentTag);
        root.appendChild(recent);
        for (const QString &file : std::as_const(recentProjects))
            appendTextElement(dom, recent, FileTag, file);
    }
    // Only when switched off: a file with the setting on reads as before in every version.
    if (!placeByFaces)
        appendIntElement(dom, root, QStringLiteral("PlaceByFaces"), 0);
    return RdXmlFile::write(path, dom);
}

// The result is true even when no folder is remembered, so callers have to test the string itself.
bool RdAppCfg::getLastPictureViewFolder(QString &out)
{
    out = lastPictureViewFolder;
    return true;
}

bool RdAppCfg::setLastPictureViewFolder(const QString &folder)
{
    lastPictureViewFolder = folder;
    return true;
}

bool RdAppCfg::getLastLanguage(QString &name, QString &path)
{
    name = lastLangName;
    path = lastLangFilePath;
    return true;
}

// Name and path are stored as a pair, without a check that they match or that the file exists.
bool RdAppCfg::setLastLanguage(const QString &name, const QString &path)
{
    lastLangName = name;
    lastLangFilePath = path;
    return true;
}

bool RdAppCfg::isMainwndMaximized()
{
    return mainwndMaximized;
}

bool RdAppCfg::setMainwndMaximized(bool maximized)
{
    mainwndMaximized = maximized;
    return true;
}
