#include "TbPictureMemory.h"

#include <QtGlobal>

#ifdef __GLIBC__
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// glibc's own ceiling for a block it hands out from the heap rather than mapping it alone
// (64-bit): larger pictures, a photo or a template, are still mapped and given back whole.
constexpr int LargeBlockBytes = 32 * 1024 * 1024;
constexpr char TunablesVariable[] = "GLIBC_TUNABLES";
constexpr char HugePagesTunable[] = "glibc.malloc.hugetlb";

// A page is a few pictures of 70 to 100 MB each, and filling them page by page of 4 KB
// cost a fifth of an export's time on its own. glibc asks the kernel for large pages
// (where the kernel gives them on request only) when a tunable says so, and reads its
// tunables only as a program starts: the program starts itself once more with it. Nothing
// changes when that fails.
void restartWithLargePages(int argc, char **argv)
{
    // An answer that composes nothing would only start twice as slowly.
    for (int i = 1; i < argc; ++i) {
        for (const char *quick : {"-h", "--help", "-?", "-v", "--version"}) {
            if (std::strcmp(argv[i], quick) == 0)
                return;
        }
    }
    const char *now = std::getenv(TunablesVariable);
    if (now && std::strstr(now, HugePagesTunable))
        return;
    const std::string before = now ? now : "";
    const std::string wanted = std::string(HugePagesTunable) + "=1";
    const std::string value = before.empty() ? wanted : before + ':' + wanted;
    if (setenv(TunablesVariable, value.c_str(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    if (now)
        setenv(TunablesVariable, before.c_str(), 1);
    else
        unsetenv(TunablesVariable);
}
} // namespace
#endif

void TbPictureMemory::setUp(int argc, char **argv)
{
#ifdef __GLIBC__
    restartWithLargePages(argc, argv);
    // Pages are composed, resampled and written in bands of a few megabytes. glibc maps each
    // such block from the kernel and gives it back when it is freed, so every band faulted its
    // pages in afresh: a tenth of an export's time. The allocator raises these limits itself,
    // up to these values, only once a large block has been freed; they are set from the start.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * LargeBlockBytes);
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
}
