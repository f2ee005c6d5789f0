/*
 * Checks how a lease lends work storage: a lease inside another gets its own, storage given back
 * is lent again with its vectors empty, and storage whose vectors have grown past the bound is
 * dropped.
 */
#include "platform/worklease.h"

#include <gtest/gtest.h>

#include <vector>

namespace lz {
namespace worklease_test {

struct TWork {
  std::vector<int> Items;
  std::vector<int> More;
  // The bound of 8 is the one the capacity checks below repeat.
  bool Recycle() { return RecycleVectors(8, Items, More); }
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
  // Either vector grown past the bound lets the whole storage go.
  for (std::vector<int> TWork::*grown : {&TWork::Items, &TWork::More}) {
    {
      const TWorkLease<TWork> lease;
      ((*lease).*grown).resize(100);
    }
    // Both leases are held at once, so they lend different storage and a kept vector of 100 would
    // show in one of them.
    const TWorkLease<TWork> first;
    const TWorkLease<TWork> second;
    EXPECT_LE((*first).Items.capacity(), 8u);
    EXPECT_LE((*second).Items.capacity(), 8u);
    EXPECT_LE((*first).More.capacity(), 8u);
    EXPECT_LE((*second).More.capacity(), 8u);
  }
}

}  // namespace worklease_test
}  // namespace lz
