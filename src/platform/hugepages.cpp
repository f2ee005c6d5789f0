#include "platform/hugepages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace lz {

void AdviseHugePages([[maybe_unused]] void* Bytes, [[maybe_unused]] size_t Size) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
#if defined(MADV_COLLAPSE)
  constexpr int kCollapse = MADV_COLLAPSE;
#else
  // The kernel's value, which older C library headers do not name.
  constexpr int kCollapse = 25;
#endif
  const auto start = reinterpret_cast<uintptr_t>(Bytes);
  const uintptr_t first = (start + kHugePageBytes - 1) & ~uintptr_t{kHugePageBytes - 1};
  const uintptr_t end = (start + Size) & ~uintptr_t{kHugePageBytes - 1};
  if (end <= first) return;
  // A refusal leaves the small pages, which work as well, only slower.
  madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
  // Heap the C library hands out again mostly lies on small pages already,
  // which the hint alone leaves so until the kernel's slow background pass:
  // the chunk is put on large pages now, once, as it is kept from run to run.
  madvise(reinterpret_cast<void*>(first), end - first, kCollapse);
#endif
}

}  // namespace lz
