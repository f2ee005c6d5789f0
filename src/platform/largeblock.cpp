#include "platform/largeblock.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace lz {

void* NewLargeBlock(size_t Size) {
  void* block = ::operator new(Size);
  AskHugePages(block, Size);
  return block;
}

void AskHugePages(void* Block, size_t Size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (Block == nullptr || Size < kLargeBlockBytes) return;
  const auto start = reinterpret_cast<uintptr_t>(Block);
  const uintptr_t first = (start + kLargeBlockBytes - 1) & ~uintptr_t{kLargeBlockBytes - 1};
  const uintptr_t last = (start + Size) & ~uintptr_t{kLargeBlockBytes - 1};
  // Only a hint: where it is refused the block stays made of small pages.
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
  (void)Block;
  (void)Size;
#endif
}

}  // namespace lz
