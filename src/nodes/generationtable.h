// A table by pointer whose emptying costs nothing per entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace lz {

// Open addressing over one array, for the tables a layout keeps of its nodes
// and tokens: it notes an entry for nearly every one of them, and a
// node-based map spent an allocation on each. The table is emptied after
// every statement laid out: each slot carries the generation it was made
// in, and a slot of an older one reads as empty. Emptying is then a step of
// the generation, not a visit to every slot in use, so the small statements
// after a large one pay nothing for its size, and making an entry need not
// note its slot. Entries stay until the table is emptied: a caller that
// lets go of one marks it in its value, as a probe may pass through its
// slot. Shift drops the address bits the keys' alignment keeps zero.
template <class TKey, class TValue, unsigned Shift>
class TLzGenerationTable {
  struct TSlot {
    const TKey* Key = nullptr;
    uint32_t Generation = 0;
    TValue Value{};
  };

 public:
  // Made with room already, so that Find need not test for none.
  TLzGenerationTable() { Grow(); }
  // The entry of Key; a new one holds TValue{}.
  TValue& Make(const TKey* Key) {
    if (FCount >= FLimit) Grow();
    return MakeIn(FSlots.data(), FMask, FGeneration, FCount, Key);
  }
  // The entry of Key, or nil.
  TValue* Find(const TKey* Key) {
    TSlot& slot = FSlots[ProbeIn(FSlots.data(), FMask, FGeneration, Key)];
    return slot.Generation == FGeneration ? &slot.Value : nullptr;
  }
  size_t Capacity() const { return FSlots.size(); }
  // Whether no entry was made since the table was last emptied.
  bool Empty() const { return FCount == 0; }
  // Empties the table; one grown past Keep slots lets go of its storage.
  void Reset(size_t Keep = SIZE_MAX) {
    if (FSlots.size() > Keep) {
      TLzGenerationTable().Swap(*this);
      return;
    }
    if (FCount == 0) return;
    FCount = 0;
    if (++FGeneration == 0) [[unlikely]] {
      // The generations have come round: every slot is made older than the
      // next one by hand.
      for (TSlot& s : FSlots) s.Generation = 0;
      FGeneration = 1;
    }
  }
  void Swap(TLzGenerationTable& Other) noexcept {
    FSlots.swap(Other.FSlots);
    std::swap(FMask, Other.FMask);
    std::swap(FLimit, Other.FLimit);
    std::swap(FGeneration, Other.FGeneration);
    std::swap(FCount, Other.FCount);
  }

 private:
  static size_t Hash(const TKey* Key) {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(Key) >> Shift) * 0x9E3779B97F4A7C15ull);
  }

  // The slot of Key, or the free one where it would go. A slot of an older
  // generation that still holds Key stops the probe as a free one does, and
  // is taken again: testing the key first costs a hit one comparison.
  static size_t ProbeIn(const TSlot* Slots, size_t Mask, uint32_t Generation, const TKey* Key) {
    size_t i = Hash(Key) & Mask;
    while (Slots[i].Key != Key && Slots[i].Generation == Generation) i = (i + 1) & Mask;
    return i;
  }

  static TValue& MakeIn(TSlot* Slots, size_t Mask, uint32_t Generation, size_t& Count,
                        const TKey* Key) {
    TSlot& slot = Slots[ProbeIn(Slots, Mask, Generation, Key)];
    if (slot.Generation != Generation) {
      slot.Key = Key;
      slot.Generation = Generation;
      slot.Value = TValue{};
      ++Count;
    }
    return slot.Value;
  }

  // Apart from Make, which runs for nearly every node laid out: inline, its
  // loop made every call save and restore the registers it uses.
  [[gnu::noinline]] void Grow() {
    std::vector<TSlot> old(FSlots.empty() ? 64 : 2 * FSlots.size());
    old.swap(FSlots);
    FMask = FSlots.size() - 1;
    FLimit = FSlots.size() / 2;
    const uint32_t was = FGeneration;
    // The new slots are all of generation 0, older than any in use.
    FGeneration = 1;
    FCount = 0;
    for (const TSlot& s : old) {
      if (s.Generation != was) continue;
      TSlot& slot = FSlots[ProbeIn(FSlots.data(), FMask, FGeneration, s.Key)];
      slot = s;
      slot.Generation = FGeneration;
      ++FCount;
    }
  }

  std::vector<TSlot> FSlots;
  size_t FMask = 0;
  // The count of keys that makes the table grow, at half its slots.
  size_t FLimit = 0;
  // The generation of the entries in use; 0 is that of slots never used.
  uint32_t FGeneration = 1;
  size_t FCount = 0;
};

}  // namespace lz
