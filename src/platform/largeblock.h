// Blocks of whole huge pages for memory a run fills from its start on (the
// token list's chunks, the node pools' large chunks). A page fault costs
// more than filling the page on some machines (virtual ones above all), and
// a fresh process faults in every page it writes: a block here is aligned
// to a huge page and asks for huge pages, so that it fills with a fault per
// 2 MB instead of one per 4 KB page, and where the system gives no huge
// pages it is filled in by one call when made. A block given back serves
// the next one asked for in the process, whichever component asks: the C
// library would give a block this large back to the system at once, and
// the next component would fault it all in again.
#pragma once

#include <cstddef>

namespace lz {

// The size of a huge page: a large block is a whole number of them.
inline constexpr size_t kLargeBlockBytes = size_t{2} << 20;

struct TLargeBlock {
  std::byte* Bytes = nullptr;
  // The bytes held, of which the first Used are in use: filled in where the
  // system gives no huge pages, and counted (LargeBlockBytesInUse). The rest
  // is address room only until UseMoreOfLargeBlock takes it.
  size_t Size = 0;
  size_t Used = 0;
};

// A block of Size bytes rounded up to whole huge pages, or a spare block
// given back earlier: the smallest spare of that size or more, else, for a
// caller that can do with less (Least, 0: Size), the largest spare of at
// least Least bytes. The caller may use all of the Size it gets. Throws
// std::bad_alloc when the system has no memory for a new one.
TLargeBlock TakeLargeBlock(size_t Size, size_t Least = 0);
// As TakeLargeBlock, for a holder that fills the block from its start on and
// may stop anywhere (a run's guess of what it takes): only the huge pages
// that hold the first Least bytes (0: Size) are in use; the holder takes
// the rest as its cursor reaches it. A guess far over what the run fills
// then costs address room, neither memory nor the count of bytes in use.
TLargeBlock TakeLargeBlockInSteps(size_t Size, size_t Least = 0);
// Puts in use the huge pages that hold the block's first Bytes bytes (no
// more than it holds); those in use already stay so.
void UseMoreOfLargeBlock(TLargeBlock& Block, size_t Bytes);
// Gives back a block TakeLargeBlock or TakeLargeBlockInSteps made, with the
// Used it has now. It is kept for the next one while
// the spare blocks stay within kSpareLargeBlockBytes, and goes back to the
// system otherwise; a kept block's pages are only lent back to the system,
// which takes them under memory pressure.
void GiveBackLargeBlock(TLargeBlock Block);
// The most bytes kept in spare blocks: about what a script of a few MB
// takes, far less than the heap a script of tens of MB fills.
inline constexpr size_t kSpareLargeBlockBytes = size_t{256} << 20;
// The bytes kept now.
size_t SpareLargeBlockBytes();
// The bytes in use of the blocks handed out and not given back: the heap a
// program counts through its own operator new does not see them.
size_t LargeBlockBytesInUse();

}  // namespace lz
