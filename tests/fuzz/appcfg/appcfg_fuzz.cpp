// libFuzzer entry point for the application configuration: every input is written as
// "appcfg.xml" and loaded the way the main window loads it at start. Besides the
// sanitizers' checks: what was read is written and read back unchanged, so a start and a
// close never change the remembered settings.

#include "RdAppCfg.h"
#include "Scratch.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool same(const RdAppCfg &a, const RdAppCfg &b)
{
    return a.lastPictureViewFolder == b.lastPictureViewFolder && a.lastLangName == b.lastLangName &&
           a.lastLangFilePath == b.lastLangFilePath && a.printSeam == b.printSeam &&
           a.mainwndMaximized == b.mainwndMaximized && a.recentProjects == b.recentProjects;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString input = scratchFile(QStringLiteral("in.xml"));
    static const QString output = scratchFile(QStringLiteral("out.xml"));
    if (!writeScratch(input, reinterpret_cast<const char *>(data), qsizetype(size)))
        std::abort();
    RdAppCfg cfg;
    if (!cfg.load(input)) {
        // A refused file changes nothing.
        if (!same(cfg, RdAppCfg()))
            std::abort();
        return 0;
    }
    if (!cfg.save(output))
        std::abort();
    RdAppCfg again;
    if (!again.load(output) || !same(cfg, again))
        std::abort();
    return 0;
}
