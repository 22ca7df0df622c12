#pragma once

#include <QString>

// The start-up steps that decide which folder the program works in and which file it
// opens: every relative path of the program is resolved against its own folder, but a
// project path on the command line means what it meant where the user typed it.
class TbStartup
{
public:
    // The folder of the executable whose path is given.
    static QString programDir(const QString &applicationFilePath);
    // The project path as an absolute path, resolved against the folder the program was
    // started from; empty stays empty.
    static QString resolveArgument(const QString &argument, const QString &startDir);
};
