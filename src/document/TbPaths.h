#pragma once

#include <QString>

// Where the program's files are. Installation data (interface images, frame templates,
// translations) lies in the program folder, which start-up makes the working directory.
// The user's own files (the project folder, the configuration files) lie in the user
// folder, which is the program folder unless start-up chooses another one. Every piece of
// code that reads or writes one of these files asks here instead of spelling the path.
class TbPaths
{
public:
    // Empty means the working directory; paths then stay relative, as the program has
    // always written them.
    static QString userDir();
    static void setUserDir(const QString &dir);
    // Where the configuration files lie when they are kept apart from the user's other
    // files (an installed program uses the user's configuration folder); empty means the
    // user folder.
    static QString configDir();
    static void setConfigDir(const QString &dir);

    // The folder whose files a design uses and a project file carries. Normally the user
    // folder's "prj"; a headless export points it at a folder of its own.
    static QString projectDir();
    static void setProjectDir(const QString &dir);

    static QString appConfigFile();
    static QString printerConfigFile();

    // The program's frame templates, under the program folder unless set otherwise.
    static QString templateDir();
    static void setTemplateDir(const QString &dir);

    // The file on disk that a path stored in a design names, or an empty string when the
    // design may not read it. A design comes from outside and may name any file; it may
    // read only a regular file directly in the project folder (photos, stored as "prj/"
    // or "./prj/" plus the name) or a file under the template folder (templates). Any
    // other path (absolute or with "..", a link out of the folder, a device or a pipe) is
    // treated as a missing file.
    static QString localPath(const QString &stored);
    // The same; `refused` (when given) says whether an empty answer means a file that is
    // there but may not be read, rather than no file at all.
    static QString localPath(const QString &stored, bool *refused);

    // The form a file in the project folder is stored under in a design: "prj/" + name.
    static QString storedProjectPath(const QString &fileName);
};
