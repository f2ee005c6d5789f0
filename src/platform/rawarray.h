// Growing a plain array of pointers held as a raw block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

namespace lz {

// Moves the first Used items of Items into a new block of Capacity items
// and frees the old one. For the pointer arrays of lists that hold their
// items in one bare block (no vector header to free and read beside it).
template <class T>
void GrowRawArray(T*& Items, int32_t Used, int32_t Capacity) {
  auto* grown = static_cast<T*>(::operator new(static_cast<size_t>(Capacity) * sizeof(T)));
  if (Used > 0) std::memcpy(grown, Items, static_cast<size_t>(Used) * sizeof(T));
  ::operator delete(Items);
  Items = grown;
}

}  // namespace lz
