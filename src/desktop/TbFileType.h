#pragma once

#include <QString>

// Makes the program the handler of its project files for the user who runs it, the
// freedesktop way: a MIME package that names the file type, a desktop entry that starts
// this program with the file, the program's icons, and the default-application entry. Every
// start checks; only what is missing or names another program is written.
class TbFileType
{
public:
    static QString mimeType();

    // Registers the running program, with the installation data of its own folder.
    static void registerFileType();
    // Registers the program at `programPath` for the user folders the environment names
    // ($XDG_DATA_HOME, $XDG_CONFIG_HOME); the MIME package, the desktop entry template and
    // the icons come from `resourceDir`. Returns whether anything was written.
    static bool registerProgram(const QString &programPath, const QString &resourceDir);
    // Whether the file type, a desktop entry that starts this program and the default
    // handler are all in place already.
    static bool isRegistered(const QString &programPath);

    // The desktop entry's file name for a program: its file name as a valid desktop file id.
    static QString desktopId(const QString &programPath);
    // The Exec value that starts the program with one file, quoted so that any path reaches
    // the program whole.
    static QString execLine(const QString &programPath);
    // The program an Exec value starts, as a path; empty when there is none.
    static QString execProgram(const QString &exec);
    // The desktop id the user's mimeapps.list makes the default handler of the type.
    static QString defaultHandler();
};
