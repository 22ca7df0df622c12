// libFuzzer entry point for the printer configuration file, read the way the print job
// reads it before the print dialog opens. Besides the sanitizers' checks: a file that is
// accepted is written back as the program writes it and read again unchanged, and the
// settings its block carries survive being encoded again.

#include "DevModeBlock.h"
#include "PrinterCfg.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

bool same(const DevModeBlock::Settings &a, const DevModeBlock::Settings &b)
{
    return a.pageSizeId == b.pageSizeId && a.pageWidthPt == b.pageWidthPt &&
           a.pageHeightPt == b.pageHeightPt && a.orientation == b.orientation &&
           a.colorMode == b.colorMode && a.duplex == b.duplex && a.copies == b.copies &&
           a.collate == b.collate && a.resolution == b.resolution &&
           a.paperSource == b.paperSource && a.pageOrder == b.pageOrder &&
           a.cupsOptions == b.cupsOptions;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    DevModeBlock block;
    QString name;
    if (!parsePrinterCfg(bytes, block, name))
        return 0;

    DevModeBlock again;
    QString nameAgain;
    if (!parsePrinterCfg(formatPrinterCfg(block, name), again, nameAgain) ||
        again.bytes() != block.bytes() || nameAgain != name)
        std::abort();

    DevModeBlock::Settings settings;
    if (!block.decode(settings))
        std::abort();
    DevModeBlock::Settings settingsAgain;
    if (!DevModeBlock::encode(settings).decode(settingsAgain) || !same(settings, settingsAgain))
        std::abort();
    return 0;
}
