// A stack that holds its first items in place.
#pragma once

#include <cstddef>
#include <vector>

namespace lz {

// For the work stacks of a walk that runs for nearly every expression or
// FROM item and nearly always stays shallow: no heap block unless it grows
// past N items, when its items move to the heap.
template <class T, size_t N>
class TSmallStack {
 public:
  TSmallStack() = default;
  TSmallStack(const TSmallStack&) = delete;
  TSmallStack& operator=(const TSmallStack&) = delete;

  void Push(const T& Item) {
    if (FSize == FCapacity) [[unlikely]]
      Grow();
    FItems[FSize++] = Item;
  }
  T Pop() { return FItems[--FSize]; }
  bool Empty() const { return FSize == 0; }
  size_t Size() const { return FSize; }
  // Empty again, keeping the room it grew to.
  void Clear() { FSize = 0; }
  // From the bottom up; valid until the next Push.
  T* Data() { return FItems; }
  T* begin() { return FItems; }
  T* end() { return FItems + FSize; }

 private:
  [[gnu::noinline]] void Grow() {
    if (FFar.empty()) FFar.assign(FNear, FNear + FSize);
    FFar.resize(FCapacity * 2);
    FItems = FFar.data();
    FCapacity = FFar.size();
  }

  T FNear[N];
  std::vector<T> FFar;
  T* FItems = FNear;
  size_t FCapacity = N;
  size_t FSize = 0;
};

}  // namespace lz
