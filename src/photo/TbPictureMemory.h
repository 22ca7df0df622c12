#pragma once

// How the process holds the large pictures a page is made of. Called first thing in main(),
// before any thread starts: it may start the program once more, with the same arguments.
class TbPictureMemory
{
public:
    static void setUp(int argc, char **argv);
};
