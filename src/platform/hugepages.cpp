#include "platform/hugepages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace lz {

void AdviseHugePages([[maybe_unused]] void* Bytes, [[maybe_unused]] size_t Size) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  const auto start = reinterpret_cast<uintptr_t>(Bytes);
  const uintptr_t first = (start + kHugePageBytes - 1) & ~uintptr_t{kHugePageBytes - 1};
  const uintptr_t end = (start + Size) & ~uintptr_t{kHugePageBytes - 1};
  if (end <= first) return;
  // A refusal leaves the small pages, which work as well, only slower. Only
  // the pages not touched yet are made large at once: asking the system to
  // move touched ones over now (a collapse) stalled a first run for up to a
  // second while it compacted memory.
  madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#endif
}

}  // namespace lz
