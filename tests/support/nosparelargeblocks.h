// Holds every spare large block for its lifetime, so that a case counting
// the bytes in use of the large blocks it takes gets fresh ones of the size
// it asks for, whatever earlier cases in the process gave back.
#pragma once

#include <vector>

#include "platform/largeblock.h"

namespace lz {

class TNoSpareLargeBlocks {
 public:
  TNoSpareLargeBlocks() {
    while (SpareLargeBlockBytes() > 0) Held.push_back(TakeLargeBlock(kLargeBlockBytes, 1));
  }
  ~TNoSpareLargeBlocks() {
    for (const TLargeBlock& block : Held) GiveBackLargeBlock(block);
  }
  TNoSpareLargeBlocks(const TNoSpareLargeBlocks&) = delete;
  TNoSpareLargeBlocks& operator=(const TNoSpareLargeBlocks&) = delete;

 private:
  std::vector<TLargeBlock> Held;
};

}  // namespace lz
