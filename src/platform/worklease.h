// Work storage lent to one call from the spare storage of the thread.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace lz {

// The parse loop, layout and the expression walk run for nearly every
// statement or node, and storage made afresh for each call cost more than
// the call's work. Calls nest (an action that parses, a node laid out inside
// another, a subquery walked inside an expression), so each nesting level
// takes storage of its own. TWork::Recycle() empties the storage and says
// whether it is kept: what a large input grew is let go, so that the small
// inputs after it do not hold it.
template <class TWork>
class TWorkLease {
 public:
  // Inline: the callers' loops keep the storage's addresses in registers.
  [[gnu::always_inline]] TWorkLease() {
    std::vector<std::unique_ptr<TWork>>& spare = Spare();
    if (spare.empty()) {
      FWork = std::make_unique<TWork>();
    } else {
      FWork = std::move(spare.back());
      spare.pop_back();
    }
  }
  [[gnu::always_inline]] ~TWorkLease() {
    if (FWork->Recycle()) Spare().push_back(std::move(FWork));
  }
  TWorkLease(const TWorkLease&) = delete;
  TWorkLease& operator=(const TWorkLease&) = delete;
  TWork& operator*() const { return *FWork; }

 private:
  static std::vector<std::unique_ptr<TWork>>& Spare() {
    static thread_local std::vector<std::unique_ptr<TWork>> spare;
    return spare;
  }
  std::unique_ptr<TWork> FWork;
};

// Recycle() of work held in vectors: empties them for the next lease unless
// one grew past Keep items.
template <class... TVectors>
bool RecycleVectors(size_t Keep, TVectors&... Vectors) {
  if (((Vectors.capacity() > Keep) || ...)) return false;
  (Vectors.clear(), ...);
  return true;
}

}  // namespace lz
