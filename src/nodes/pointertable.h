// A table by pointer for the records of one layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace lz {

// Open addressing over one array, emptied by visiting only the slots in
// use, so that the small statements after a large one pay nothing for its
// size. A layout notes a record for nearly every node or start token, and a
// node-based map spent an allocation on each. Entries stay until the table
// is emptied: a caller that lets go of one marks it in its value, as a probe
// may pass through its slot. Shift drops the address bits the keys'
// alignment keeps zero.
template <class TKey, class TValue, unsigned Shift>
class TLzPointerTable {
  struct TSlot {
    const TKey* Key = nullptr;
    TValue Value{};
  };

 public:
  // The entry of Key; a new one holds TValue{}.
  TValue& Make(const TKey* Key) {
    if (FCount >= FLimit) Grow();
    return MakeIn(FSlots.data(), FMask, FUsed.data(), FCount, Key);
  }
  // Makes entries as Make does, a few in a row, with the table's state held
  // in registers: Make reads it again after the stores to each entry, which
  // might have been to it. At most Most entries; the table takes their
  // count when the batch ends.
  class TBatch {
   public:
    TBatch(TLzPointerTable& Table, size_t Most) : FTable(Table) {
      while (Table.FCount + Most > Table.FLimit) Table.Grow();
      FSlots = Table.FSlots.data();
      FMask = Table.FMask;
      FUsed = Table.FUsed.data();
      FCount = Table.FCount;
    }
    ~TBatch() { FTable.FCount = FCount; }
    TBatch(const TBatch&) = delete;
    TBatch& operator=(const TBatch&) = delete;

    TValue& Make(const TKey* Key) { return MakeIn(FSlots, FMask, FUsed, FCount, Key); }
    // Key's entry: New when it is made here, else Update applied to it.
    template <class TUpdate>
    void Keep(const TKey* Key, const TValue& New, TUpdate Update) {
      KeepIn(FSlots, FMask, FUsed, FCount, Key, New, Update);
    }

   private:
    TLzPointerTable& FTable;
    TSlot* FSlots;
    size_t FMask;
    size_t* FUsed;
    size_t FCount;
  };
  // The entry of Key, or nil.
  TValue* Find(const TKey* Key) {
    if (FCount == 0) return nullptr;
    TSlot& slot = FSlots[Probe(Key)];
    return slot.Key != nullptr ? &slot.Value : nullptr;
  }
  size_t Capacity() const { return FSlots.size(); }
  // Empties the table; one grown past Keep slots lets go of its storage.
  void Reset(size_t Keep = SIZE_MAX) {
    if (FSlots.size() > Keep) {
      TLzPointerTable().Swap(*this);
      return;
    }
    for (size_t k = 0; k < FCount; ++k) FSlots[FUsed[k]].Key = nullptr;
    FCount = 0;
  }
  void Swap(TLzPointerTable& Other) noexcept {
    FSlots.swap(Other.FSlots);
    std::swap(FMask, Other.FMask);
    std::swap(FLimit, Other.FLimit);
    FUsed.swap(Other.FUsed);
    std::swap(FCount, Other.FCount);
  }

 private:
  static size_t Hash(const TKey* Key) {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(Key) >> Shift) *
                               0x9E3779B97F4A7C15ull);
  }

  static size_t ProbeIn(const TSlot* Slots, size_t Mask, const TKey* Key) {
    size_t i = Hash(Key) & Mask;
    while (Slots[i].Key != nullptr && Slots[i].Key != Key) i = (i + 1) & Mask;
    return i;
  }
  size_t Probe(const TKey* Key) const { return ProbeIn(FSlots.data(), FMask, Key); }

  // The entry of Key in the slots given, made when new; room for it is
  // known to be there.
  static TValue& MakeIn(TSlot* Slots, size_t Mask, size_t* Used, size_t& Count, const TKey* Key) {
    const size_t i = ProbeIn(Slots, Mask, Key);
    TSlot& slot = Slots[i];
    if (slot.Key == nullptr) {
      slot.Key = Key;
      slot.Value = TValue{};
      Used[Count++] = i;
    }
    return slot.Value;
  }

  // MakeIn whose new entry takes New at once, rather than TValue{} and then
  // the caller's fields: the bounds walk makes nearly every entry new.
  template <class TUpdate>
  static void KeepIn(TSlot* Slots, size_t Mask, size_t* Used, size_t& Count, const TKey* Key,
                     const TValue& New, TUpdate Update) {
    const size_t i = ProbeIn(Slots, Mask, Key);
    TSlot& slot = Slots[i];
    if (slot.Key == nullptr) [[likely]] {
      slot.Key = Key;
      slot.Value = New;
      Used[Count++] = i;
      return;
    }
    Update(slot.Value);
  }

  // Apart from Make, which runs for nearly every node laid out: inline, its
  // loop made every call save and restore the registers it uses.
  [[gnu::noinline]] void Grow() {
    std::vector<TSlot> old(FSlots.empty() ? 64 : 2 * FSlots.size());
    old.swap(FSlots);
    FMask = FSlots.size() - 1;
    FLimit = FSlots.size() / 2;
    FUsed.assign(FLimit, 0);
    FCount = 0;
    for (const TSlot& s : old) {
      if (s.Key == nullptr) continue;
      const size_t i = Probe(s.Key);
      FSlots[i] = s;
      FUsed[FCount++] = i;
    }
  }

  std::vector<TSlot> FSlots;
  size_t FMask = 0;
  // The count of keys that makes the table grow, at half its slots: kept,
  // as the size of the slot array costs a division to read.
  size_t FLimit = 0;
  // The slots holding a key, the first FCount of room for FLimit: a key
  // made is stored without a test for room, which Make's test of FLimit
  // has made.
  std::vector<size_t> FUsed;
  size_t FCount = 0;
};

}  // namespace lz
