#pragma once

#include <QString>
#include <QStringList>

// What the program remembers between runs: the last photo folder, the interface
// language, whether the window was maximised and the project files used last. Kept in
// "appcfg.xml".
class RdAppCfg
{
public:
    RdAppCfg();

    bool load(const QString &path);
    bool save(const QString &path);

    bool getLastPictureViewFolder(QString &out);
    bool setLastPictureViewFolder(const QString &folder);
    bool getLastLanguage(QString &name, QString &path);
    bool setLastLanguage(const QString &name, const QString &path);
    bool isMainwndMaximized();
    bool setMainwndMaximized(bool maximized);

    QString lastPictureViewFolder;
    QString lastLangName;
    QString lastLangFilePath;
    // Carried through the file unchanged.
    int printSeam = 0;
    bool mainwndMaximized = false;
    // The project files opened or saved last, the latest first (see TbRecentFiles); the
    // file has the element only when there are any.
    QStringList recentProjects;
    // A new photo is moved to where its faces fill the template's window.
    bool placeByFaces = true;
};
