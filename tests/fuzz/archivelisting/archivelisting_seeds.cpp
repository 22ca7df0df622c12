// Writes archive listings as the archiver prints them for sound and hostile project files
// as the seed corpus of the listing fuzzer; the first byte of each seed chooses the piece
// size the fuzzer feeds. Usage: archivelisting_seeds FOLDER

#include "SeedFolder.h"

namespace {

QByteArray line(char type, qint64 size, const QByteArray &name, const char *date = "Dec 15 23:12")
{
    QByteArray mode = QByteArray(1, type) + "rw-r--r--  0 0      0 ";
    return mode + QByteArray::number(size).rightJustified(11) + ' ' + date + ' ' + name + '\n';
}

QByteArray format(const char *compression = "none")
{
    return QByteArray("Archive Format: POSIX ustar format,  Compression: ") + compression + '\n';
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray project = line('-', 5120, "./prj/prjfile.xml") +
                               line('-', 3000000, "./prj/IMG_0001.JPG") +
                               line('-', 42, "./prj/Gr\\303\\274\\303\\237e & \\\\*[1].png");
    QByteArray many;
    for (int i = 0; i < 1003; ++i)
        many += line('-', 1, "./prj/f" + QByteArray::number(i));
    return writeSeeds(
        argc, argv,
        {
            {"project", '\x07' + project + format()},
            {"project-gzip", '\x01' + line('d', 0, "./prj/") + project + format("gzip")},
            {"links-and-devices",
             '\x20' + project + line('l', 0, "./prj/link -> /etc/passwd") +
                 line('h', 0, "./prj/hard link to ./prj/IMG_0001.JPG") + line('p', 0, "./prj/p") +
                 "crw-r--r--  0 0      0           1,3 Jan  1  1970 ./prj/null\n" + format()},
            {"outside-and-folders", '\x03' + project + line('-', 9, "./Resources/logo.png") +
                                        line('d', 0, "./prj/sub/") +
                                        line('-', 1, "./prj/sub/x", "Jan  1  2090") + format()},
            {"too-large",
             '\x40' + project + line('-', qint64(4) << 30, "./prj/big") + format("zstd")},
            {"too-many", '\x11' + many + format()},
            {"mtree", '\x05' + line('-', 0, "./prj/prjfile.xml", "Jan  1  1970") +
                          "Archive Format: mtree,  Compression: none\n"},
        });
}
