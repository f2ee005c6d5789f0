// Large pages for storage a run keeps and reads all over.
#pragma once

#include <cstddef>

namespace lz {

// The size of a large page, and the alignment that lets a chunk fill whole
// ones.
inline constexpr size_t kHugePageBytes = size_t{2} * 1024 * 1024;

// Puts the whole large pages within Size bytes from Bytes on large pages:
// a run's tokens and nodes spread over far more small pages than the
// address cache holds, and a read of one not touched since the parse pays a
// page walk. Meant for storage made once and kept, since it may cost a copy
// of what the range holds. Only a request; where the system has no large
// pages, nothing happens.
void AdviseHugePages(void* Bytes, size_t Size) noexcept;

}  // namespace lz
