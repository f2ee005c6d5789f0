// Large pages for storage a run keeps and reads all over.
#pragma once

#include <cstddef>

namespace lz {

// The size of a large page, and the alignment that lets a chunk fill whole
// ones.
inline constexpr size_t kHugePageBytes = size_t{2} * 1024 * 1024;

// Asks for large pages for the whole large pages within Size bytes from
// Bytes, where they are not touched yet: a run's tokens and nodes spread
// over far more small pages than the address cache holds, and a read of one
// not touched since the parse pays a page walk. Meant for storage made once
// and kept. Only a request; where the system has no large pages, or the
// range was touched already, the small pages stay.
void AdviseHugePages(void* Bytes, size_t Size) noexcept;

}  // namespace lz
