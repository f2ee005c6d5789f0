// A stack that holds its first items in place.
#pragma once

#include <algorithm>
#include <cstddef>

namespace lz {

// For the work stacks of a walk that runs for nearly every expression or
// FROM item and nearly always stays shallow: no heap block unless it grows
// past N items, when its items move to the heap.
template <class T, size_t N>
class TSmallStack {
 public:
  TSmallStack() = default;
  ~TSmallStack() { delete[] FFar; }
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
    const size_t capacity = FCapacity * 2;
    T* far = new T[capacity];
    std::copy(FItems, FItems + FSize, far);
    delete[] FFar;
    FFar = far;
    FItems = far;
    FCapacity = capacity;
  }

  T FNear[N];
  // The heap block once the stack outgrew FNear: one word, where a vector
  // took three stores to make at every walk and nearly never held anything.
  T* FFar = nullptr;
  T* FItems = FNear;
  size_t FCapacity = N;
  size_t FSize = 0;
};

}  // namespace lz
