// libFuzzer entry point for the project description reader: every input is written as a
// description file and loaded into a design, the way opening a project reads it (through
// the pre-scan that refuses what cannot be ours). Besides the sanitizers' checks: the
// design always keeps a paper, never more captions than a design may have, and whatever
// was read can be written and read back.

#include "RdTambleDoc.h"
#include "Scratch.h"
#include "TamblePaper.h"

#include <cstdint>
#include <cstdlib>

namespace {
constexpr int MaxCaptions = 500;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString input = scratchFile(QStringLiteral("in.xml"));
    static const QString output = scratchFile(QStringLiteral("out.xml"));
    if (!writeScratch(input, reinterpret_cast<const char *>(data), qsizetype(size)))
        std::abort();

    RdTambleDoc doc;
    const bool loaded = doc.load(input);
    if (!doc.paper || doc.paper->textItems.size() > MaxCaptions)
        std::abort();
    if (!loaded)
        return 0;

    // What we write, we read back, with the same items.
    if (!doc.save(output))
        std::abort();
    RdTambleDoc again;
    if (!again.load(output) || again.paperSize != doc.paperSize ||
        again.frameStyle != doc.frameStyle ||
        again.paper->pageItems.size() != doc.paper->pageItems.size() ||
        again.paper->textItems.size() != doc.paper->textItems.size())
        std::abort();
    return 0;
}
