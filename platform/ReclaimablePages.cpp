#include "platform/ReclaimablePages.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vocablix {

void LetSystemReclaimPages(std::span<const std::uint8_t> programData) {
#if defined(__linux__) && defined(MADV_PAGEOUT)
    // Only the whole pages inside the bytes: the pages at either end are
    // shared with other data of the program.
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(programData.data());
    const std::uintptr_t first = (begin + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t last = (begin + programData.size()) / pageSize * pageSize;
    if (last > first) {
        // MADV_PAGEOUT reclaims as memory pressure would: a file page is read
        // again from the file. Older kernels refuse the advice, which is harmless.
        madvise(reinterpret_cast<void*>(first), last - first, MADV_PAGEOUT);
    }
#else
    (void)programData;
#endif
}

}  // namespace vocablix
