// Blocks of a few MB that a run fills from their start on (the token list's
// chunks): where the system backs memory by huge pages on request, the huge
// pages that lie wholly inside such a block are asked for, so that a fresh
// process fills them with a page fault per 2 MB instead of one per 4 KB
// page, which on some machines costs more than the filling. The block is
// the heap's, as any other (no alignment beyond the heap's own, which would
// cost up to a huge page of address space a block).
#pragma once

#include <cstddef>

namespace lz {

// The size of a huge page; a block smaller than two holds at most one.
inline constexpr size_t kLargeBlockBytes = size_t{2} << 20;

// Size bytes from the heap (::operator new), freed by ::operator delete.
void* NewLargeBlock(size_t Size);
// Asks for the huge pages wholly inside a block of Size bytes at Block.
void AskHugePages(void* Block, size_t Size);

}  // namespace lz
