// An ordered list of object pointers that owns its items or not, as chosen at
// construction: the lists of values, statements and variables of the library.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/lzerrors.h"

namespace lz {

template <class T>
class TLzObjectList {
 public:
  explicit TLzObjectList(bool OwnsItems) : FOwnsItems(OwnsItems) {}
  ~TLzObjectList() { Clear(); }
  TLzObjectList(const TLzObjectList&) = delete;
  TLzObjectList& operator=(const TLzObjectList&) = delete;

  int32_t Add(T* Item) {
    FItems.push_back(Item);
    return Count() - 1;
  }
  // Empties the list, freeing the items when it owns them.
  void Clear() {
    if (FOwnsItems) {
      for (T* item : FItems) delete item;
    }
    FItems.clear();
  }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // EListError outside the list.
  T* Get(int32_t Index) const {
    CheckListIndex(Index, Count());
    return FItems[static_cast<size_t>(Index)];
  }
  bool OwnsItems() const { return FOwnsItems; }
  // Orders the items by Less, keeping the order of equal ones.
  template <class Less>
  void StableSort(Less less) {
    std::stable_sort(FItems.begin(), FItems.end(), less);
  }

 private:
  std::vector<T*> FItems;
  bool FOwnsItems;
};

}  // namespace lz
