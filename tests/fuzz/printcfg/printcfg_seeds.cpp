// Writes printer configuration files, as the program saves them and damaged ones, as the
// seed corpus of the printer configuration fuzzer.
// Usage: printcfg_seeds FOLDER

#include "DevModeBlock.h"
#include "PrinterCfg.h"
#include "SeedFolder.h"

#include <QPageSize>

// The exit status is that of writeSeeds: 2 for a wrong argument count, 1 when a file can't be
// written.
int main(int argc, char **argv)
{
    DevModeBlock::Settings a4;
    a4.pageSizeId = int(QPageSize::A4);
    a4.orientation = 0;
    a4.colorMode = 1;
    a4.copies = 2;
    a4.resolution = 600;
    a4.cupsOptions = QStringList{QStringLiteral("media-type"), QStringLiteral("photographic")};
    // No pageSizeId is set here: the size is given only in points, 933 by 1134, which at 72 to the
    // inch is about 12.96 by 15.75 inches.
    DevModeBlock::Settings custom;
    custom.pageWidthPt = 933.0;
    custom.pageHeightPt = 1134.0;
    custom.duplex = 0;
    custom.collate = true;
    custom.paperSource = 3;
    custom.pageOrder = 1;

    const QByteArray good = formatPrinterCfg(DevModeBlock::encode(a4), QStringLiteral("Office"));
    QByteArray longer = good;
    // Overwrites the first byte behind the first line break, which ends the name line, and leaves
    // the file's size as it was. The copy detaches on this write, so good stays intact for the a4
    // and cut seeds.
    longer[longer.indexOf('\n') + 1] = char(0x7f);
    return writeSeeds(argc, argv,
                      {
                          {"a4", good},
                          {"custom", formatPrinterCfg(DevModeBlock::encode(custom),
                                                      QStringLiteral("Fotodrucker Küche"))},
                          {"empty-block", formatPrinterCfg(DevModeBlock(), QStringLiteral("PDF"))},
                          {"name-only", QByteArray("Office\n")},
                          {"length-past-end", longer},
                          {"cut", good.left(good.size() - 5)},
                      });
}
