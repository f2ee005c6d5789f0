#include "platform/largeblock.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

// Under AddressSanitizer the blocks come from the heap and a kept block is
// poisoned: a read past a block's end, a use after it was given back and a
// block never given back then show as they would for any heap block.
#if defined(__SANITIZE_ADDRESS__)
#define LZ_LARGE_BLOCKS_ON_HEAP 1
#include <sanitizer/asan_interface.h>
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LZ_LARGE_BLOCKS_ON_HEAP 1
#include <sanitizer/asan_interface.h>
#endif
#endif

#if defined(__linux__) && !defined(LZ_LARGE_BLOCKS_ON_HEAP)
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#endif

namespace lz {

namespace {

size_t RoundToHugePages(size_t Size) {
  const size_t pages = (std::max<size_t>(Size, 1) + kLargeBlockBytes - 1) / kLargeBlockBytes;
  return pages * kLargeBlockBytes;
}

std::atomic<size_t> gInUse{0};

// The blocks given back, for the next ones asked for. Made once and never
// freed, so that a component freed by a static destructor may still give
// its blocks back.
struct TSpares {
  std::mutex Lock;
  std::vector<TLargeBlock> Blocks;
  size_t Bytes = 0;
};

TSpares& Spares() {
  static TSpares* spares = new TSpares;
  return *spares;
}

// The spare block that serves a request: the smallest of Size bytes or
// more, else the largest of at least Least bytes; false when none is.
bool TakeSpare(size_t Size, size_t Least, TLargeBlock& Into) {
  TSpares& spares = Spares();
  const std::lock_guard<std::mutex> guard(spares.Lock);
  auto best = spares.Blocks.end();
  for (auto b = spares.Blocks.begin(); b != spares.Blocks.end(); ++b) {
    if (b->Size < Least) continue;
    if (best == spares.Blocks.end()) {
      best = b;
    } else if (best->Size >= Size ? (b->Size >= Size && b->Size < best->Size)
                                  : b->Size > best->Size) {
      best = b;
    }
  }
  if (best == spares.Blocks.end()) return false;
  Into = *best;
  spares.Bytes -= best->Size;
  *best = spares.Blocks.back();
  spares.Blocks.pop_back();
  return true;
}

#if defined(__linux__) && !defined(LZ_LARGE_BLOCKS_ON_HEAP)

// Whether the system gives huge pages to a range that asks for them; where
// it never does, a new block is filled in by one call rather than by a
// fault per page.
bool HugePagesOnRequest() {
  static const bool given = [] {
    const int fd = open("/sys/kernel/mm/transparent_hugepage/enabled", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char text[128] = {};
    const ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    return n > 0 && std::strstr(text, "[never]") == nullptr;
  }();
  return given;
}

std::byte* MapBlock(size_t Size) {
  // Mapped a huge page longer than asked, then cut to the aligned part.
  const size_t mapped = Size + kLargeBlockBytes;
  void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<uintptr_t>(raw);
  const uintptr_t aligned = (start + kLargeBlockBytes - 1) & ~uintptr_t{kLargeBlockBytes - 1};
  if (aligned > start) munmap(raw, aligned - start);
  const uintptr_t end = start + mapped;
  if (end > aligned + Size) munmap(reinterpret_cast<void*>(aligned + Size), end - aligned - Size);
  auto* block = reinterpret_cast<std::byte*>(aligned);
  // Only a hint: a kernel without it leaves the block to the faults.
#if defined(MADV_HUGEPAGE)
  madvise(block, Size, MADV_HUGEPAGE);
#endif
  return block;
}

// The bytes From .. To of a block come in use: where the system gives no
// huge pages they are filled in by one call (also only a hint).
void PutInUse(std::byte* From, std::byte* To) {
#if defined(MADV_POPULATE_WRITE)
  if (To > From && !HugePagesOnRequest()) {
    madvise(From, static_cast<size_t>(To - From), MADV_POPULATE_WRITE);
  }
#else
  (void)From;
  (void)To;
#endif
}

void UnmapBlock(const TLargeBlock& Block) { munmap(Block.Bytes, Block.Size); }

void PoisonUnused(const TLargeBlock&) {}

// A kept block's pages may be taken back under memory pressure; written
// again they are the block's, unchanged or zeroed.
void LendPages(const TLargeBlock& Block) {
#if defined(MADV_FREE)
  madvise(Block.Bytes, Block.Size, MADV_FREE);
#else
  (void)Block;
#endif
}

#else

std::byte* MapBlock(size_t Size) {
  return static_cast<std::byte*>(::operator new(Size, std::align_val_t{kLargeBlockBytes}));
}

void UnmapBlock(const TLargeBlock& Block) {
  ::operator delete(Block.Bytes, std::align_val_t{kLargeBlockBytes});
}

// Under AddressSanitizer the room past a block's use is poisoned, so that a
// holder writing past what it took shows as a heap overflow would.
void PutInUse(std::byte* From, std::byte* To) {
#if defined(LZ_LARGE_BLOCKS_ON_HEAP)
  if (To > From) ASAN_UNPOISON_MEMORY_REGION(From, static_cast<size_t>(To - From));
#else
  (void)From;
  (void)To;
#endif
}

#if defined(LZ_LARGE_BLOCKS_ON_HEAP)
void LendPages(const TLargeBlock& Block) { ASAN_POISON_MEMORY_REGION(Block.Bytes, Block.Size); }
void PoisonUnused(const TLargeBlock& Block) {
  ASAN_POISON_MEMORY_REGION(Block.Bytes + Block.Used, Block.Size - Block.Used);
}
#else
void LendPages(const TLargeBlock&) {}
void PoisonUnused(const TLargeBlock&) {}
#endif

#endif

}  // namespace

namespace {

// A block with the huge pages that hold its first InUse bytes in use (0:
// all of it).
TLargeBlock TakeBlock(size_t Size, size_t Least, size_t InUse) {
  Size = RoundToHugePages(Size);
  Least = Least == 0 ? Size : std::min(Size, Least);
  TLargeBlock block;
  if (!TakeSpare(Size, Least, block)) {
    block.Bytes = MapBlock(Size);
    block.Size = Size;
  }
  block.Used = InUse == 0 ? block.Size : std::min(RoundToHugePages(InUse), block.Size);
  PutInUse(block.Bytes, block.Bytes + block.Used);
  gInUse.fetch_add(block.Used, std::memory_order_relaxed);
  return block;
}

}  // namespace

TLargeBlock TakeLargeBlock(size_t Size, size_t Least) { return TakeBlock(Size, Least, 0); }

TLargeBlock TakeLargeBlockInSteps(size_t Size, size_t Least) {
  const TLargeBlock block = TakeBlock(Size, Least, Least == 0 ? Size : Least);
  PoisonUnused(block);
  return block;
}

void UseMoreOfLargeBlock(TLargeBlock& Block, size_t Bytes) {
  const size_t used = std::min(RoundToHugePages(Bytes), Block.Size);
  if (used <= Block.Used) return;
  PutInUse(Block.Bytes + Block.Used, Block.Bytes + used);
  gInUse.fetch_add(used - Block.Used, std::memory_order_relaxed);
  Block.Used = used;
}

void GiveBackLargeBlock(TLargeBlock Block) {
  if (Block.Bytes == nullptr) return;
  gInUse.fetch_sub(Block.Used, std::memory_order_relaxed);
  Block.Used = 0;
  TSpares& spares = Spares();
  {
    const std::lock_guard<std::mutex> guard(spares.Lock);
    if (spares.Bytes + Block.Size <= kSpareLargeBlockBytes) {
      LendPages(Block);
      spares.Blocks.push_back(Block);
      spares.Bytes += Block.Size;
      return;
    }
  }
  UnmapBlock(Block);
}

size_t SpareLargeBlockBytes() {
  TSpares& spares = Spares();
  const std::lock_guard<std::mutex> guard(spares.Lock);
  return spares.Bytes;
}

size_t LargeBlockBytesInUse() { return gInUse.load(std::memory_order_relaxed); }

}  // namespace lz
