#include "platform/worklease.h"

#include <gtest/gtest.h>

#include <vector>

namespace lz {
namespace worklease_test {

struct TWork {
  std::vector<int> Items;
  bool Recycle() {
    if (Items.capacity() > 8) return false;
    Items.clear();
    return true;
  }
};

TEST(WorkLease, NestedCallsGetStorageOfTheirOwnAndGiveItBackEmptied) {
  const TWork* outerWork = nullptr;
  {
    const TWorkLease<TWork> outer;
    (*outer).Items.push_back(1);
    outerWork = &*outer;
    const TWorkLease<TWork> inner;
    EXPECT_NE(&*inner, outerWork);
    EXPECT_TRUE((*inner).Items.empty());
  }
  // The storage given back last is lent first, emptied.
  const TWorkLease<TWork> again;
  const TWorkLease<TWork> next;
  EXPECT_TRUE((*again).Items.empty());
  EXPECT_TRUE((*next).Items.empty());
  EXPECT_TRUE(&*again == outerWork || &*next == outerWork);
}

TEST(WorkLease, StorageALargeInputGrewIsNotKept) {
  {
    const TWorkLease<TWork> lease;
    (*lease).Items.resize(100);
  }
  const TWorkLease<TWork> first;
  const TWorkLease<TWork> second;
  EXPECT_LE((*first).Items.capacity(), 8u);
  EXPECT_LE((*second).Items.capacity(), 8u);
}

}  // namespace worklease_test
}  // namespace lz
