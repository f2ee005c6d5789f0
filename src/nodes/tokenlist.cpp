// Token lists: navigation over solid tokens and the text of a token range
// together with the comments around it.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <new>
#include <string>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/u_nodes.h"
#include "platform/largeblock.h"
#include "platform/lzerrors.h"
#include "platform/rawarray.h"

namespace lz {

namespace {

bool IsBlankLineBreak(const TSourceToken* t) { return t->HasBlankLine(); }

// Without trailing blanks, control characters and line breaks.
WideString TrimTrailingControls(WideStringView text) {
  size_t e = text.size();
  while (e > 0 && text[e - 1] <= 32) --e;
  return WideString(text.substr(0, e));
}

// What a blank-line break writes under the blank-line option: nothing (0),
// one empty line (1), or the line breaks as they stand (2).
WideString BlankLineText(const TSourceToken* t) {
  switch (FmtOpt()->BlankLineOption) {
    case 0:
      return WideString();
    case 1:
      return WideString(LineBreak) + WideString(LineBreak);
    default:
      return TrimTrailingBlanks(t->TokenText);
  }
}

bool OneLine() { return FmtOpt()->OneLineMode() == 1 || FmtOpt()->OneLineMode() == 2; }

struct CommentBlock {
  int32_t start = -1;  // first comment of the block
  int32_t total = 0;   // comments in it
};

// The comments on the lines directly above First: comments that share their
// line with an earlier solid token are not part of the block.
CommentBlock LeadingCommentBlock(const TSourceTokenList& list, int32_t first) {
  CommentBlock block;
  int32_t count = 0, earliest = -1;
  int32_t i = first - 1;
  for (; i >= 0; --i) {
    const TSourceToken* t = list.GetToken(i);
    if (t->TokenType == ttWhiteSpace) continue;
    if (IsCommentToken(t)) {
      ++count;
      earliest = i;
    } else if (t->TokenType == ttLineBreak) {
      if (count > 0) {
        block.total += count;
        block.start = earliest;
        count = 0;
      }
    } else {
      count = 0;
      break;
    }
  }
  if (i < 0 && count > 0) {
    block.total += count;
    block.start = earliest;
  }
  return block;
}

}  // namespace

// A list is made per statement, per table-token record and per linked name.
static_assert(sizeof(TSourceTokenList) <= 80, "the token list grew");

TSourceTokenList::TSourceTokenList(bool OwnsTokens)
    : TLzVisitedAbs(nullptr), FOwnsTokens(OwnsTokens) {
  static_assert(SlotsInIsExact(), "a token's slot is found by a reciprocal that must stay exact");
}

TSourceTokenList::~TSourceTokenList() { Clear(); }

void TSourceTokenList::Release(TSourceToken* Token) const {
  if (!FOwnsTokens || Token == nullptr) return;
  if (Token->InPool()) {
    // The memory goes with the pool; most tokens hold nothing else (their
    // text a view of the script, no extra) and need no destructor.
    if (Token->OwnsOutsidePool()) Token->~TSourceToken();
  } else {
    delete Token;
  }
}

TSourceTokenList::TPool& TSourceTokenList::Pool() {
  if (!FPool) {
    FPool = std::make_unique<TPool>();
    // A list that had items before its pool keeps them indexed.
    FPool->Indexed = FItemCount > 0;
  }
  return *FPool;
}

void TSourceTokenList::MakeIndexed() {
  if (FRange.Base != nullptr) {
    const TRange range = FRange;
    Unregister();
    ReserveItems(range.Count + 1);
    for (int32_t i = 0; i < range.Count; ++i) PushItem(range.Base->GetToken(range.First + i));
    return;
  }
  if (!InPoolOrder()) return;
  ReserveItems(FPool->Listed + 1);
  for (int32_t i = 0; i < FPool->Listed; ++i) PushItem(PoolSlot(i));
  FPool->Indexed = true;
}

void TSourceTokenList::Unregister() {
  TSourceTokenList* base = FRange.Base;
  if (base == nullptr) return;
  std::vector<TSourceTokenList*>& dependents = base->FPool->Dependents;
  // A hole, filled when the table is full: the statements of a script are
  // freed together, and moving the last list into the place of each would
  // touch a list far from the one being freed every time.
  dependents[static_cast<size_t>(FRange.Slot)] = nullptr;
  ++base->FPool->DependentHoles;
  while (!dependents.empty() && dependents.back() == nullptr) {
    dependents.pop_back();
    --base->FPool->DependentHoles;
  }
  FRange = TRange{};
}

void TSourceTokenList::AddDependent(TSourceTokenList* List) {
  TPool& pool = *FPool;
  std::vector<TSourceTokenList*>& dependents = pool.Dependents;
  // Every statement of a script passes here; the table is compacted only
  // when it is full.
  if (dependents.size() == dependents.capacity() && pool.DependentHoles > 0) [[unlikely]] {
    size_t kept = 0;
    for (TSourceTokenList* dependent : dependents) {
      if (dependent == nullptr) continue;
      dependent->FRange.Slot = static_cast<int32_t>(kept);
      dependents[kept++] = dependent;
    }
    dependents.resize(kept);
    pool.DependentHoles = 0;
  }
  List->FRange.Slot = static_cast<int32_t>(dependents.size());
  dependents.push_back(List);
}

void TSourceTokenList::ReleaseDependents() {
  if (!FPool) return;
  while (!FPool->Dependents.empty()) FPool->Dependents.back()->MakeIndexed();
}

bool TSourceTokenList::ExtendRange(TSourceToken* Token) {
  if (FOwnsTokens || Token == nullptr) return false;
  TSourceTokenList* base = Token->OwnerList;
  const int32_t pos = Token->PosInList;
  if (FRange.Base == nullptr) {
    if (FItemCount > 0 || base == nullptr || base == this || !base->FOwnsTokens) {
      return false;
    }
    if (pos < 0 || pos >= base->Count() || base->GetToken(pos) != Token) return false;
    base->Pool();
    FRange = TRange{base, pos, 1, -1};
    base->AddDependent(this);
    return true;
  }
  if (base != FRange.Base || pos != FRange.First + FRange.Count || pos >= base->Count() ||
      base->GetToken(pos) != Token) {
    return false;
  }
  ++FRange.Count;
  return true;
}

TSourceToken* TSourceTokenList::NewTokenInNewBlock(bool Scanned, TDbVendor Vendor) {
  LZ_ASSERT(FOwnsTokens, "only the owning token list makes tokens");
  TPool& pool = Pool();
  // The tokens of a block are made without this test: none may pass the
  // largest index.
  if (pool.Made > std::numeric_limits<int32_t>::max() - kBlockTokens) {
    throw EListError("too many tokens");
  }
  if (pool.Made % kBlockTokens == 0 &&
      static_cast<size_t>(pool.Made / kBlockTokens) == pool.Blocks.size()) {
    if (pool.SpareBlocks.empty()) {
      pool.Blocks.push_back(NewTokenBlock());
    } else {
      pool.Blocks.push_back(pool.SpareBlocks.back());
      pool.SpareBlocks.pop_back();
    }
  }
  void* const slot = PoolSlot(pool.Made);
  TSourceToken* token =
      Scanned ? MakePoolToken<true>(slot, Vendor) : MakePoolToken<false>(slot, Vendor);
  ++pool.Made;
  pool.LastMade = token;
  return token;
}

namespace {

// Room for one more item before what it will hold is made, so that the
// push after it cannot throw and leak that; grown by doubling, as push_back
// grows, since a large script makes tens of thousands of blocks.
template <class T>
void ReserveOneMore(std::vector<T>& Items) {
  if (Items.size() == Items.capacity()) Items.reserve(std::max<size_t>(16, 2 * Items.capacity()));
}

}  // namespace

void* TSourceTokenList::NewTokenBlock() {
  TPool& pool = *FPool;
  if (pool.ChunkNext == pool.ChunkEnd && !UseMoreOfTokenChunk()) NewTokenChunk();
  std::byte* block = pool.ChunkNext;
  pool.ChunkNext += kTokenBlockBytes;
  ::new (block + kBlockMakerAt) TSourceTokenList*(this);
  SetBlockFormat(block);
  return block;
}

const TSourceTokenList::TFormatTable TSourceTokenList::NoFormatTable{};

TSourceTokenList::TFormatTable& TSourceTokenList::NewFormatTable(const TSourceToken* Token) {
  LZ_ASSERT(FOwnsTokens && FPool, "only the list that made a token makes its block's table");
  TPool& pool = *FPool;
  ReserveOneMore(pool.FormatTables);
  TFormatTable* table;
  if (pool.SpareFormatTables.empty()) {
    table = static_cast<TFormatTable*>(
        ::operator new(sizeof(TFormatTable), std::align_val_t{alignof(TFormatTable)}));
  } else {
    table = pool.SpareFormatTables.back();
    pool.SpareFormatTables.pop_back();
  }
  // Its two arrays zeroed apart: each is short enough to be cleared in
  // place, where the whole table went through a call.
  TFormatTable* made = ::new (table) TFormatTable;
  std::fill(std::begin(made->LayoutNodes), std::end(made->LayoutNodes), nullptr);
  pool.FormatTables.push_back(table);
  SetBlockFormat(reinterpret_cast<void*>(BlockOf(Token)), table);
  return *table;
}

TSourceTokenSpacing TSourceTokenList::EscapedSpacing(const TSourceToken* Token,
                                                     const TPackedSpacing& Packed) {
  if (!Token->InPool()) return Token->Spacing();
  const auto& escaped = BlockMaker(Token)->FPool->EscapedSpacings;
  const auto found = escaped.find(Token);
  LZ_ASSERT(found != escaped.end(), "an escaped spacing field is kept whole by its token's list");
  TSourceTokenSpacing x = Packed.Unpacked();
  TSourceTokenSpacing whole = found->second;
  for (const TSpacingField field : {TSpacingField::LineBreakAfter, TSpacingField::LineBreakBefore,
                                    TSpacingField::SpaceAfter, TSpacingField::SpaceBefore}) {
    if (Packed.Field(field) >= TPackedSpacing::kEscaped)
      SpacingField(x, field) = SpacingField(whole, field);
  }
  return x;
}

void TSourceTokenList::StorePooledSpacing(const TSourceToken* Token, TSpacingField Field,
                                          int32_t N) {
  uint8_t& packed =
      FormatTableOf(Token).Spacing[SlotIndex(Token)].Fields[static_cast<size_t>(Field)];
  if (TPackedSpacing::Fits(N)) {
    packed = static_cast<uint8_t>(N);
    return;
  }
  // An entry left from an earlier escape of another field, or of a token
  // given back from the same slot, is read for the fields escaped now only.
  SpacingField(BlockMaker(Token)->FPool->EscapedSpacings[Token], Field) = N;
  packed = TPackedSpacing::kEscaped;
}

namespace {
// A chunk of a huge page or more is a large block, aligned to a huge page;
// a smaller one is the heap's, one block longer than it hands out less the
// heap's alignment, which leaves room to align the first block wherever it
// lies, so that its size is never a whole number of huge pages.
bool IsLargeTokenChunk(size_t Size) { return Size % kLargeBlockBytes == 0; }

void FreeTokenChunk(void* Bytes, size_t Size, size_t Used) {
  if (IsLargeTokenChunk(Size)) {
    GiveBackLargeBlock({static_cast<std::byte*>(Bytes), Size, Used});
  } else {
    ::operator delete(Bytes);
  }
}
}  // namespace

void TSourceTokenList::NewTokenChunk() {
  TPool& pool = *FPool;
  size_t blocks = NextChunkBlocks();
  ReserveOneMore(pool.TokenChunks);
  std::byte* bytes;
  size_t size;
  size_t used;
  if (blocks * kTokenBlockBytes >= kLargeBlockBytes) {
    // Filled from its start on: whole huge pages, each faulted in once, put
    // in use as the blocks reach them, so that a guess over what the script
    // takes costs address room only.
    const TLargeBlock block = TakeLargeBlockInSteps(blocks * kTokenBlockBytes, kTokenBlockBytes);
    bytes = block.Bytes;
    size = block.Size;
    used = block.Used;
    blocks = used / kTokenBlockBytes;
  } else {
    size = (blocks + 1) * kTokenBlockBytes - alignof(std::max_align_t);
    bytes = static_cast<std::byte*>(::operator new(size));
    used = size;
  }
  LZ_ASSERT(IsLargeTokenChunk(size) == (size >= kLargeBlockBytes),
            "a token chunk's size tells where it came from");
  pool.TokenChunks.push_back({bytes, size, used});
  const uintptr_t first =
      (reinterpret_cast<uintptr_t>(bytes) + kTokenBlockBytes - 1) & ~uintptr_t{kTokenBlockBytes - 1};
  pool.ChunkNext = bytes + (first - reinterpret_cast<uintptr_t>(bytes));
  pool.ChunkEnd = pool.ChunkNext + blocks * kTokenBlockBytes;
}

bool TSourceTokenList::UseMoreOfTokenChunk() {
  TPool& pool = *FPool;
  if (pool.TokenChunks.empty()) return false;
  TPool::TTokenChunk& chunk = pool.TokenChunks.back();
  if (!IsLargeTokenChunk(chunk.Size) || chunk.Used == chunk.Size) return false;
  // A large chunk is aligned to a huge page: its blocks start at its start.
  TLargeBlock block{static_cast<std::byte*>(chunk.Bytes), chunk.Size, chunk.Used};
  UseMoreOfLargeBlock(block, chunk.Used + kTokenBlockBytes);
  chunk.Used = block.Used;
  pool.ChunkEnd = block.Bytes + block.Used;
  return true;
}

size_t TSourceTokenList::NextChunkBlocks() {
  TPool& pool = *FPool;
  const size_t scriptEnd = pool.Source.size();
  const size_t start = static_cast<size_t>(std::max(pool.SourceStart, 0));
  size_t tokens = 0;
  if (pool.LastMade == nullptr) {
    // A token is rarely shorter than two characters.
    if (scriptEnd > start) tokens = (scriptEnd - start) / 2;
  } else if (pool.LastMade->CharOffset > 0) {
    // The tokens left, at the density of those read so far, with a little
    // over: a guess a little short costs one more chunk, one far over heap
    // the script never uses.
    const size_t read = start + static_cast<size_t>(pool.LastMade->CharOffset);
    if (read < scriptEnd) {
      tokens = static_cast<size_t>(
          static_cast<double>(pool.Made) * static_cast<double>(scriptEnd - read) /
          static_cast<double>(read - start + 1));
      tokens += tokens / 16 + 1;
    }
  }
  if (tokens == 0) {
    // No script to guess from, or tokens made after it was read: chunks
    // double from one block.
    const int32_t doublings = std::min(pool.UnguessedChunks, 7);
    ++pool.UnguessedChunks;
    return std::min(size_t{1} << doublings, kMostChunkBlocks);
  }
  return std::clamp((tokens + kBlockTokens - 1) / kBlockTokens, size_t{1}, kMostChunkBlocks);
}

void* TSourceTokenList::NewLinkBlock() {
  void* block = ::operator new(kLinkBlockBytes, std::align_val_t{kLinkBlockBytes});
  ::new (block) int32_t(0);
  return block;
}

void TSourceTokenList::FreeLinkBlock(void* Block) {
  ::operator delete(Block, std::align_val_t{kLinkBlockBytes});
}

void TSourceTokenList::StartLinkBlock() {
  TPool& pool = *FPool;
  if (pool.SpareLinkBlocks.empty()) {
    pool.LinkBlocks.push_back(NewLinkBlock());
  } else {
    pool.LinkBlocks.push_back(pool.SpareLinkBlocks.back());
    pool.SpareLinkBlocks.pop_back();
    *static_cast<int32_t*>(pool.LinkBlocks.back()) = 0;
  }
  pool.LinksInBlock = 0;
}

TSourceTokenLinks* TSourceTokenList::NewLinks() {
  LZ_ASSERT(FOwnsTokens && FPool, "only the list that made a token makes its links");
  return TakeLinksSlot(*FPool);
}

// A token's links and SubTokens list are made here, beside the list code
// that hands out their storage, which the analysis asks for at nearly every
// column it links.

namespace {

// Analysis stamps a name's last word and then links it: the stamp is among
// the last few of the owning list's table and moves to the links made now,
// where the table would keep it for nothing.
template <class TStamps>
TLz_Node* TakeRecentStamp(TStamps& Stamps, size_t Sorted, const TSourceToken* Token) {
  for (size_t i = Stamps.size(), seen = 0; i > Sorted && seen < 8; --i, ++seen) {
    if (Stamps[i - 1].Token != Token) continue;
    // A cleared stamp stays, as it hides an older one.
    TLz_Node* attr = Stamps[i - 1].Attr;
    if (attr != nullptr) Stamps.erase(Stamps.begin() + static_cast<std::ptrdiff_t>(i - 1));
    return attr;
  }
  return nullptr;
}

}  // namespace

TSourceTokenLinks& TSourceToken::NewLinks() {
  // A pooled token's list made it, and so has its pool.
  TSourceTokenLinks* links =
      InPool() ? Maker()->TakeLinksSlot(*Maker()->FPool) : new TSourceTokenLinks();
  SetHeldStorage(links);
  if (ClassMark(kStampListed)) {
    links->OwnerAttr =
        TakeRecentStamp(Maker()->FPool->OwnerAttrs, Maker()->FPool->OwnerAttrsSorted, this);
  }
  return *links;
}

TSourceTokenExtra& TSourceToken::NewExtra() {
  TSourceTokenExtra* extra = InPool() ? Maker()->NewExtra() : new TSourceTokenExtra();
  if (TSourceTokenLinks* links = LinksPart()) {
    // The links move to the front of the whole extra; their place is given
    // back for the next token the analysis links.
    static_cast<TSourceTokenLinks&>(*extra) = *links;
    if (InPool()) {
      Maker()->DisposeLinks(links);
    } else {
      delete links;
    }
  } else if (ClassMark(kStampListed)) {
    extra->OwnerAttr =
        TakeRecentStamp(Maker()->FPool->OwnerAttrs, Maker()->FPool->OwnerAttrsSorted, this);
  }
  SetHeldStorage(extra);
  FullExtra = true;
  SetClassMark(kLinksForOwnerOnly, false);
  return *extra;
}

TSubTokenList* TSourceToken::GetSubTokens() {
  TSourceTokenLinks& links = MutableLinks();
  if (TSubTokenList* list = links.SubTokens.List()) return list;
  TSourceToken* one = links.SubTokens.One();
  TSubTokenList* list;
  if (InPool()) {
    list = one != nullptr ? Maker()->NewSubTokensWith(one) : Maker()->NewSubTokens();
  } else {
    list = one != nullptr ? new TSubTokenList(nullptr, one) : new TSubTokenList(nullptr);
    SetExtraOwnsStorage();
  }
  links.SubTokens.SetList(list);
  return list;
}

void TSourceTokenList::DisposeLinks(TSourceTokenLinks* Links) {
  // Nothing to end: the links hold plain pointers only.
  void* block = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(Links) & ~(kLinkBlockBytes - 1));
  if (--*static_cast<int32_t*>(block) > 0) return;
  TPool& pool = *FPool;
  // The block links are made in, when it goes, leaves the room of the one
  // before it unused: the next links start a block.
  if (block == pool.LinkBlocks.back()) pool.LinksInBlock = kBlockLinks;
  // Blocks empty out in about the order they were made: look from the front.
  pool.LinkBlocks.erase(std::find(pool.LinkBlocks.begin(), pool.LinkBlocks.end(), block));
  FreeLinkBlock(block);
}

namespace {

// The next block of extras, a spare one where the last run left some. Apart
// from NewExtra, so that making an extra takes no frame for it.
template <class TPoolT>
[[gnu::noinline]] void AddExtraBlock(TPoolT& Pool, size_t Bytes) {
  if (Pool.SpareExtraBlocks.empty()) {
    Pool.ExtraBlocks.push_back(::operator new(Bytes));
  } else {
    Pool.ExtraBlocks.push_back(Pool.SpareExtraBlocks.back());
    Pool.SpareExtraBlocks.pop_back();
  }
}

}  // namespace

TSourceTokenExtra* TSourceTokenList::NewExtra() {
  LZ_ASSERT(FOwnsTokens && FPool, "only the list that made a token makes its extra");
  TPool& pool = *FPool;
  if (pool.ExtrasMade == static_cast<int32_t>(pool.ExtraBlocks.size()) * kBlockExtras)
      [[unlikely]] {
    AddExtraBlock(pool, sizeof(TSourceTokenExtra) * kBlockExtras);
  }
  auto* block = static_cast<unsigned char*>(pool.ExtraBlocks.back());
  const auto slot = static_cast<size_t>(static_cast<uint32_t>(pool.ExtrasMade) % kBlockExtras);
  ++pool.ExtrasMade;
  // Default- rather than value-initialised: every field has its initialiser,
  // and zeroing the whole part first (a string store per extra, on memory
  // touched for the first time) cost more than the stores of the fields
  // themselves.
  // The extras after this one are made for the tokens right after its own,
  // on memory never written yet: asked for ahead, its lines are there when
  // they come. Past the block's end it is an address only.
  __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(block) +
                                                   (slot + 8) * sizeof(TSourceTokenExtra)),
                     1);
  return ::new (block + slot * sizeof(TSourceTokenExtra)) TSourceTokenExtra;
}

void TSourceTokenList::AddSubListBlock() {
  TPool& pool = *FPool;
  auto* block = static_cast<std::byte*>(::operator new(sizeof(TSubTokenList) * kBlockExtras));
  pool.SubListBlocks.push_back(block);
  pool.SubListNext = block;
  pool.SubListEnd = block + sizeof(TSubTokenList) * kBlockExtras;
}

TSubTokenList* TSourceTokenList::NewSubTokens() {
  LZ_ASSERT(FOwnsTokens && FPool, "only the list that made a token makes its SubTokens");
  return ::new (TakeSubListPlace()) TSubTokenList(this);
}

TSourceToken** TSourceTokenList::NewItemStorage(int32_t Capacity) {
  // Small blocks: most SubTokens lists hold a token or two.
  constexpr size_t kItemBlock = 4096;
  TPool& pool = *FPool;
  const size_t size = static_cast<size_t>(Capacity) * sizeof(TSourceToken*);
  if (pool.ItemNext == nullptr || size > static_cast<size_t>(pool.ItemEnd - pool.ItemNext)) {
    const size_t blockSize = std::max(size, kItemBlock);
    ReserveOneMore(pool.ItemBlocks);
    auto* block = static_cast<std::byte*>(::operator new(blockSize));
    pool.ItemBlocks.push_back(block);
    pool.ItemNext = block;
    pool.ItemEnd = block + blockSize;
  }
  auto* items = reinterpret_cast<TSourceToken**>(pool.ItemNext);
  pool.ItemNext += size;
  return items;
}

void TSourceTokenList::ReserveItems(int32_t Capacity) {
  if (Capacity <= FItemCapacity) return;
  GrowRawArray(FItems, FItemCount, Capacity);
  FItemCapacity = Capacity;
}

void TSourceTokenList::FreeItems() {
  // Most lists (a statement's range) never had items: freeing the script
  // then makes no call per list.
  if (FItems != nullptr) ::operator delete(FItems);
  FItems = nullptr;
  FItemCount = FItemCapacity = 0;
}

// ---- TSubTokenList -------------------------------------------------------------------

TSourceToken* TSubTokens::GetOneChecked(int32_t Index) {
  CheckListIndex(Index, 1);
  return nullptr;
}

TSourceToken* TSubTokenList::GetTokenChecked(int32_t Index) const {
  if (FCount == 0) return nullptr;
  CheckListIndex(Index, FCount);
  return GetToken(Index);
}

void TSubTokenList::Grow() {
  // A list that outgrows its one token is a join's candidate tables or a
  // table's columns, which seldom stop at two: room for four at once spares
  // a regrowth, and the pool's storage a grown list leaves behind.
  const int32_t capacity = FCapacity < 2 ? kFirstRoom : FCapacity * 2;
  const size_t bytes = static_cast<size_t>(capacity) * sizeof(TSourceToken*);
  TSourceToken** grown;
  if (FItemStore != nullptr) {
    TSourceTokenList::TPool& pool = *FItemStore->FPool;
    const auto room = static_cast<size_t>(pool.ItemEnd - pool.ItemNext);
    if (FCapacity > 1 && reinterpret_cast<std::byte*>(FItems + FCapacity) == pool.ItemNext) {
      // The list filled last is mostly the one growing now: its items end
      // where the pool hands out the next, and it grows there, where a copy
      // would leave its old items unused in the pool until the run's end.
      const size_t more = bytes - static_cast<size_t>(FCapacity) * sizeof(TSourceToken*);
      if (more <= room) {
        pool.ItemNext += more;
        FCapacity = capacity;
        return;
      }
    }
    // Taken here while the block has room, as NewItemStorage would: a call
    // for every list that grows elsewhere costs more than the copy.
    if (bytes <= room) {
      grown = reinterpret_cast<TSourceToken**>(pool.ItemNext);
      pool.ItemNext += bytes;
    } else {
      grown = FItemStore->NewItemStorage(capacity);
    }
  } else {
    grown = static_cast<TSourceToken**>(::operator new(bytes));
  }
  if (FCapacity <= 1) {
    grown[0] = FOne;
  } else {
    std::memcpy(grown, FItems, static_cast<size_t>(FCount) * sizeof(TSourceToken*));
    // Storage left behind in a pool goes with its blocks.
    if (FItemStore == nullptr) ::operator delete(FItems);
  }
  FItems = grown;
  FCapacity = capacity;
}

void TSourceTokenList::DisposeToken(TSourceToken* Token) {
  if (Token == nullptr) return;
  if (!Token->InPool() || !FPool) {
    delete Token;
    return;
  }
  // The next token made may take its slot: it must read no formatting.
  if (TFormatTable* table = OwnFormatTable(Token)) {
    table->Spacing[SlotIndex(Token)] = TPackedSpacing{};
    table->LayoutNodes[SlotIndex(Token)] = nullptr;
  }
  const bool last = FPool->Made > 0 && FPool->LastMade == Token;
  // The next token made may take its place: it must not answer this one's
  // name.
  if (!FPool->OwnerAttrs.empty()) {
    // Erasing keeps the order, so the sorted part stays sorted, shorter by
    // the stamps it lost: sorting it all again would cost the next compaction
    // the whole table.
    std::vector<TPool::TOwnerAttr>& entries = FPool->OwnerAttrs;
    const size_t sorted = FPool->OwnerAttrsSorted;
    size_t kept = 0, keptSorted = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].Token == Token) continue;
      if (i < sorted) ++keptSorted;
      entries[kept++] = entries[i];
    }
    entries.resize(kept);
    FPool->OwnerAttrsSorted = keptSorted;
  }
  // A token left dead inside the pool order would be freed again by Clear.
  if (!last) MakeIndexed();
  // Off the record, which it joined last of all when it is the token
  // being read.
  if (Token->ClassMark(TSourceToken::kDestroyListed)) {
    std::vector<TSourceToken*>& listed = FPool->ToDestroy;
    const auto at = std::find(listed.rbegin(), listed.rend(), Token);
    if (at != listed.rend()) listed.erase(std::next(at).base());
  }
  Token->~TSourceToken();
  if (last) {
    --FPool->Made;
    FPool->LastMade = FPool->Made > 0 ? PoolSlot(FPool->Made - 1) : nullptr;
  }
}

void TSourceTokenList::CompactOwnerAttrs() {
  std::vector<TPool::TOwnerAttr>& entries = FPool->OwnerAttrs;
  if (entries.empty()) return;
  const auto byToken = [](const TPool::TOwnerAttr& a, const TPool::TOwnerAttr& b) {
    return std::less<const TSourceToken*>()(a.Token, b.Token);
  };
  // The analysis stamps mostly in token order: a stamp out of it nearly
  // always belongs a few places back, where it is moved at once, and the
  // rest (tokens of another block of the pool, a clause read before the one
  // in front of it) start a new run. The runs, the part sorted before the
  // first of them, are merged pairwise. Every step keeps the order of a
  // token's stamps, and the few runs make this cheaper than a full sort.
  constexpr std::ptrdiff_t kNearby = 8;
  const auto begin = entries.begin();
  const auto end = entries.end();
  std::vector<std::ptrdiff_t> runs;
  runs.push_back(0);
  auto runStart = begin + static_cast<std::ptrdiff_t>(FPool->OwnerAttrsSorted);
  if (runStart != begin) runs.push_back(runStart - begin);
  for (auto it = runStart == begin ? begin + 1 : runStart; it < end; ++it) {
    if (it == runStart || !byToken(*it, *(it - 1))) continue;
    auto at = it - 1;
    const auto limit = std::max(runStart, it - kNearby);
    while (at > limit && byToken(*it, *(at - 1))) --at;
    if (at == limit && at != runStart) {
      // Farther back than a few places: a run of its own from here.
      runStart = it;
      runs.push_back(it - begin);
      continue;
    }
    std::rotate(at, it, it + 1);
  }
  runs.push_back(end - begin);
  while (runs.size() > 2) {
    size_t out = 0;
    for (size_t i = 0; i + 2 < runs.size(); i += 2) {
      std::inplace_merge(begin + runs[i], begin + runs[i + 1], begin + runs[i + 2], byToken);
      runs[out++] = runs[i];
    }
    if (runs.size() % 2 == 0) runs[out++] = runs[runs.size() - 2];
    runs[out++] = runs.back();
    runs.resize(out);
  }
  // Of the stamps of one token the last counts.
  size_t kept = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i + 1 < entries.size() && entries[i + 1].Token == entries[i].Token) continue;
    entries[kept++] = entries[i];
  }
  entries.resize(kept);
  FPool->OwnerAttrsSorted = kept;
}

TLz_Node* TSourceTokenList::OwnerAttrOf(const TSourceToken* Token) const {
  if (!FPool || FPool->OwnerAttrs.empty()) return nullptr;
  const std::vector<TPool::TOwnerAttr>& entries = FPool->OwnerAttrs;
  const auto sortedEnd = entries.begin() + static_cast<std::ptrdiff_t>(FPool->OwnerAttrsSorted);
  // The stamps since the table was last sorted, the latest first: empty
  // once the analysis of the run sealed it.
  for (auto it = entries.end(); it != sortedEnd;) {
    --it;
    if (it->Token == Token) return it->Attr;
  }
  const auto at = std::lower_bound(
      entries.begin(), sortedEnd, Token, [](const TPool::TOwnerAttr& e, const TSourceToken* t) {
        return std::less<const TSourceToken*>()(e.Token, t);
      });
  return at != sortedEnd && at->Token == Token ? at->Attr : nullptr;
}

void TSourceTokenList::SetOwnerAttrOf(const TSourceToken* Token, TLz_Node* Attr) {
  std::vector<TPool::TOwnerAttr>& entries = Pool().OwnerAttrs;
  // A name asked for its last word again and again stamps it once.
  if (!entries.empty() && entries.back().Token == Token) {
    entries.back().Attr = Attr;
    return;
  }
  if (entries.size() == entries.capacity() && entries.size() >= 64) {
    CompactOwnerAttrs();
    // Room for as many again, so that compacting stays rare.
    if (entries.size() * 2 > entries.capacity()) entries.reserve(entries.capacity() * 2);
  }
  entries.push_back({Token, Attr});
}

const WideString& TSourceTokenList::AttachSource(WideString Text, int32_t Start) {
  return AttachSource(std::make_shared<const WideString>(std::move(Text)), Start);
}

const WideString& TSourceTokenList::AttachSource(std::shared_ptr<const WideString> Text,
                                                 int32_t Start) {
  TPool& pool = Pool();
  const bool first = pool.Sources.empty();
  pool.Sources.push_back(std::move(Text));
  pool.SourceStart = Start;
  pool.Source = *pool.Sources.back();
  if (first) {
    // The lines are found when a token's line or column is first asked
    // for: a parse alone asks for none, and a scan of the whole script
    // for them costs as much as a few passes over its tokens.
    const size_t start = static_cast<size_t>(std::max(Start, 0));
    pool.LinesText = start < pool.Source.size() ? pool.Source.substr(start) : WideStringView();
    pool.LineStarts.clear();
    pool.LinesMapped = false;
    // The offsets are int32_t, as a token's is.
    pool.LinesOfLastSource =
        pool.LinesText.size() <= static_cast<size_t>(std::numeric_limits<int32_t>::max());
  } else {
    // The lines stay those of the tokens read from the first source; the
    // tokens read from this one keep their lines in their extra.
    pool.LinesOfLastSource = false;
  }
  return *pool.Sources.back();
}

void TSourceTokenList::MapLines(TPool& Pool) {
  const WideStringView text = Pool.LinesText;
  Pool.LineStarts.clear();
  Pool.LinesMapped = true;
  std::vector<int32_t>& starts = Pool.LineStarts;
  starts.push_back(0);
  const WideChar* const p = text.data();
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    // Eight units at a time while none of them is CR or below, then the
    // first that is, found from the lanes' bits: a line is tens of units,
    // and this runs over every script read.
    uint64_t low = 0;
    while (i + 8 <= n && (UnitsBelowCr4(p + i) | UnitsBelowCr4(p + i + 4)) == 0) i += 8;
    if (i + 4 <= n && (low = UnitsBelowCr4(p + i)) == 0) i += 4;
    if (i + 4 <= n && low == 0) low = UnitsBelowCr4(p + i);
    if (low != 0) {
      // The lowest lane set is the first unit below CR + 1 where the lanes
      // lie in the order of the units.
      if constexpr (std::endian::native == std::endian::little) {
        i += static_cast<size_t>(std::countr_zero(low)) / 16;
      } else {
        while (p[i] > u'\r') ++i;
      }
    } else {
      // The last units, fewer than four, or none below CR + 1 before them.
      while (i < n && p[i] > u'\r') ++i;
      if (i >= n) break;
    }
    const WideChar c = p[i++];
    if (c != u'\r' && c != u'\n') continue;  // a tab or another unit below CR
    if (c == u'\r' && i < n && p[i] == u'\n') ++i;
    starts.push_back(static_cast<int32_t>(i));
  }
}

uint32_t TSourceTokenList::NewStatementRef(TCustomSqlStatement* Statement) {
  TPool& pool = *FPool;
  std::vector<TCustomSqlStatement*>& table = pool.Statements;
  // A statement that goes on after one nested in it is the one entered
  // before that; any other is entered again, which costs a word. Each
  // statement asks here at least once, most of them being new: a search
  // further back costs more than the words it saves.
  size_t at = table.size();
  if (at >= 2 && table[at - 2] == Statement) {
    --at;
  } else if (at == 0 || table[at - 1] != Statement) {
    table.push_back(Statement);
    at = table.size();
  }
  pool.LastStatement = Statement;
  pool.LastStatementRef = static_cast<uint32_t>(at);
  return pool.LastStatementRef;
}

int32_t TSourceTokenList::LinePlace(int32_t Offset, bool Column) const {
  assert(FPool);
  if (!FPool->LinesMapped) [[unlikely]]
    MapLines(*FPool);
  const std::vector<int32_t>& starts = FPool->LineStarts;
  // The last line that starts at or before Offset.
  const auto after = std::upper_bound(starts.begin(), starts.end(), Offset);
  const auto line = std::max<std::ptrdiff_t>(after - starts.begin() - 1, 0);
  return Column ? Offset - starts[static_cast<size_t>(line)] + 1 : static_cast<int32_t>(line) + 1;
}

size_t TSourceTokenList::PoolBytes() const {
  size_t bytes = static_cast<size_t>(FItemCapacity) * sizeof(TSourceToken*);
  if (!FPool) return bytes;
  for (const TPool::TTokenChunk& chunk : FPool->TokenChunks) bytes += chunk.Used;
  bytes += (FPool->ExtraBlocks.size() + FPool->SpareExtraBlocks.size()) *
           sizeof(TSourceTokenExtra) * kBlockExtras;
  bytes += (FPool->LinkBlocks.size() + FPool->SpareLinkBlocks.size()) * kLinkBlockBytes;
  bytes += (FPool->FormatTables.size() + FPool->SpareFormatTables.size()) * sizeof(TFormatTable);
  bytes += FPool->SubListBlocks.size() * sizeof(TSubTokenList) * kBlockExtras;
  for (const auto& source : FPool->Sources) bytes += source->capacity() * sizeof(WideChar);
  bytes += FPool->LineStarts.capacity() * sizeof(int32_t);
  bytes += FPool->Statements.capacity() * sizeof(TCustomSqlStatement*);
  return bytes;
}

void TSourceTokenList::Clear() { ClearTokens(false); }

void TSourceTokenList::ClearKeepingBlocks() { ClearTokens(true); }

void TSourceTokenList::ClearTokens(bool KeepBlocks) {
  Unregister();
  // Owned tokens may refer to each other (separators, qualifiers); none of
  // them is touched while the list frees them.
  if (InPoolOrder()) {
    // In pool order every token made is listed or still with its maker, and
    // lives in the pool: only those on the record may need a destructor, and
    // the blocks are not read.
    if (FOwnsTokens) {
      for (TSourceToken* t : FPool->ToDestroy) {
        if (t->OwnsOutsidePool()) t->~TSourceToken();
      }
    }
  } else {
    for (int32_t i = 0; i < FItemCount; ++i) Release(FItems[i]);
  }
  // Only now: the lists over this one that the tokens held (their
  // SubTokens) left with them and need not be indexed first.
  ReleaseDependents();
  FreeItems();
  if (!FPool) return;
  TPool& pool = *FPool;
  const bool keep = KeepBlocks && FOwnsTokens;
  if (keep) {
    // A block the next read takes again must read no formatting of this one.
    if (!pool.FormatTables.empty()) {
      for (void* block : pool.Blocks) SetBlockFormat(block);
    }
    pool.SpareFormatTables.insert(pool.SpareFormatTables.end(), pool.FormatTables.begin(),
                                  pool.FormatTables.end());
    // Taken from the back, the blocks come again in the order of this read,
    // which is the order of their addresses.
    pool.SpareBlocks.insert(pool.SpareBlocks.end(), pool.Blocks.rbegin(), pool.Blocks.rend());
    pool.SpareExtraBlocks.insert(pool.SpareExtraBlocks.end(), pool.ExtraBlocks.begin(),
                                 pool.ExtraBlocks.end());
    pool.SpareLinkBlocks.insert(pool.SpareLinkBlocks.end(), pool.LinkBlocks.begin(),
                                pool.LinkBlocks.end());
  } else {
    for (const TPool::TTokenChunk& chunk : pool.TokenChunks)
      FreeTokenChunk(chunk.Bytes, chunk.Size, chunk.Used);
    for (void* block : pool.ExtraBlocks) ::operator delete(block);
    for (void* block : pool.SpareExtraBlocks) ::operator delete(block);
    for (void* block : pool.LinkBlocks) FreeLinkBlock(block);
    for (void* block : pool.SpareLinkBlocks) FreeLinkBlock(block);
    for (TFormatTable* table : pool.FormatTables) FreeFormatTable(table);
    for (TFormatTable* table : pool.SpareFormatTables) FreeFormatTable(table);
  }
  for (void* block : pool.SubListBlocks) ::operator delete(block);
  for (void* block : pool.ItemBlocks) ::operator delete(block);
  if (!keep || (pool.TokenChunks.empty() && pool.SpareExtraBlocks.empty() &&
                 pool.SpareLinkBlocks.empty())) {
    if (keep) {
      for (TFormatTable* table : pool.SpareFormatTables) FreeFormatTable(table);
    }
    FPool.reset();
    return;
  }
  // The pool itself stays for the next read, its lists with their room.
  pool.Blocks.clear();
  pool.ExtraBlocks.clear();
  pool.ExtrasMade = 0;
  pool.FormatTables.clear();
  pool.EscapedSpacings.clear();
  pool.LinkBlocks.clear();
  pool.LinksInBlock = 0;
  pool.SubListBlocks.clear();
  pool.SubListNext = pool.SubListEnd = nullptr;
  pool.ItemBlocks.clear();
  pool.ItemNext = pool.ItemEnd = nullptr;
  pool.Made = pool.Listed = 0;
  pool.LastMade = nullptr;
  pool.UnguessedChunks = 0;
  pool.Indexed = false;
  pool.Sources.clear();
  pool.SourceStart = 0;
  pool.Source = WideStringView();
  pool.LineStarts.clear();
  pool.LinesText = {};
  pool.LinesMapped = false;
  pool.LinesOfLastSource = false;
  pool.Statements.clear();
  pool.LastStatement = nullptr;
  pool.LastStatementRef = 0;
  pool.Dependents.clear();
  pool.DependentHoles = 0;
  pool.OwnerAttrs.clear();
  pool.OwnerAttrsSorted = 0;
  pool.ToDestroy.clear();
}

TSourceTokenList::TStorageRun TSourceTokenList::StorageRun(int32_t Index) const {
  const TSourceTokenList* owner = this;
  int32_t at = Index;
  int32_t left = 0;
  if (FRange.Base != nullptr) {
    if (Index < 0 || Index >= FRange.Count) return {};
    owner = FRange.Base;
    at = FRange.First + Index;
    left = FRange.Count - Index;
  } else if (InPoolOrder()) {
    if (Index < 0 || !Reaches(Index)) return {};
    left = FPool->Listed - Index;
  } else {
    return {};
  }
  if (!owner->InPoolOrder() || at >= owner->FPool->Listed) return {};
  left = std::min(left, owner->FPool->Listed - at);
  return {owner->PoolSlot(at), std::min(left, kBlockTokens - at % kBlockTokens)};
}

void TSourceTokenList::SetFeed(bool (*Feed)(void*), void* Context) {
  TPool& pool = Pool();
  pool.Feed = Feed;
  pool.FeedContext = Feed != nullptr ? Context : nullptr;
}

bool TSourceTokenList::ReadUpTo(int32_t Index) const {
  if (FRange.Base != nullptr || !FPool || FPool->Feed == nullptr || Index < 0) return false;
  while (Index >= Count()) {
    if (!FPool->Feed(FPool->FeedContext)) return false;
  }
  return true;
}

TSourceToken* TSourceTokenList::GetTokenChecked(int32_t Index) const {
  if (!FEverAdded) return nullptr;
  CheckListIndex(Index, Count());
  if (FRange.Base != nullptr) return FRange.Base->GetToken(FRange.First + Index);
  return InPoolOrder() ? PoolSlot(Index) : FItems[Index];
}

void TSourceTokenList::SetToken(int32_t Index, TSourceToken* Token) {
  if (!FEverAdded) return;
  TSourceToken* old = GetToken(Index);  // checks the index
  if (old == Token) return;
  ReleaseDependents();
  MakeIndexed();
  FItems[Index] = Token;
  Release(old);
}

int32_t TSourceTokenList::AddSlow(TSourceToken* Token) {
  FEverAdded = true;
  // A list already holding its items by index only appends: the common case
  // of lists that read tokens one by one, such as a window over a lexer.
  if ((FItemCount > 0 || FKeepIndexed) && FRange.Base == nullptr && !InPoolOrder()) {
    // Room for a few at once: such lists seldom stop at one or two.
    if (FItemCapacity == 0) ReserveItems(4);
    PushItem(Token);
    return FItemCount - 1;
  }
  if (InPoolOrder()) {
    if (FPool->Listed < FPool->Made && PoolSlot(FPool->Listed) == Token) {
      ++FPool->Listed;
      return FPool->Listed - 1;
    }
    MakeIndexed();
  } else if (ExtendRange(Token)) {
    return FRange.Count - 1;
  } else {
    MakeIndexed();
  }
  // The heap hands out no less than room for three pointers.
  if (FItemCapacity == 0) ReserveItems(3);
  PushItem(Token);
  return Count() - 1;
}

void TSourceTokenList::AddRun(TSourceTokenList& Base, int32_t First, int32_t Count) {
  if (Count <= 0) return;
  // An empty list takes the run as its range at once, where Add would start
  // the range at the run's first token and grow it by the rest: a statement
  // takes all its tokens in one run.
  if (FRange.Base == nullptr && FItemCount == 0 && !FKeepIndexed && !FOwnsTokens &&
      !InPoolOrder() && &Base != this && Base.FOwnsTokens && First >= 0 &&
      Count <= Base.Count() - First) {
    // First is below Base's count: a list in pool order has its slot.
    const TSourceToken* first = Base.InPoolOrder() ? Base.PoolSlot(First) : Base.GetToken(First);
    if (first->OwnerList == &Base && first->PosInList == First) {
      FEverAdded = true;
      if (!Base.FPool) Base.Pool();
      FRange = TRange{&Base, First, Count, -1};
      Base.AddDependent(this);
      return;
    }
  }
  if (FRange.Base == &Base && First == FRange.First + FRange.Count && First >= 0 &&
      Count <= Base.Count() - First) {
    FRange.Count += Count;
    return;
  }
  for (int32_t i = First; i < First + Count; ++i) Add(Base.GetToken(i));
}

void TSourceTokenList::Insert(int32_t Index, TSourceToken* Token) {
  FEverAdded = true;
  CheckListIndex(Index, Count() + 1);  // the end is a place to insert at
  if (Index == Count()) {
    Add(Token);
    return;
  }
  ReleaseDependents();
  MakeIndexed();
  PushItem(Token);
  std::memmove(FItems + Index + 1, FItems + Index,
               static_cast<size_t>(FItemCount - 1 - Index) * sizeof(TSourceToken*));
  FItems[Index] = Token;
}

void TSourceTokenList::Delete(int32_t Index) {
  if (!FEverAdded) return;
  TSourceToken* t = GetToken(Index);
  ReleaseDependents();
  MakeIndexed();
  std::memmove(FItems + Index, FItems + Index + 1,
               static_cast<size_t>(FItemCount - 1 - Index) * sizeof(TSourceToken*));
  --FItemCount;
  Release(t);
}

int32_t TSourceTokenList::LineBreakDistance(int32_t Index, bool CommentsToo) const {
  if (Count() == 0 || Index < 0 || !Reaches(Index + 1)) return 0;
  for (int32_t i = Index + 1; Reaches(i); ++i) {
    const TSourceToken* t = GetToken(i);
    if (t->TokenType == ttWhiteSpace || (CommentsToo && IsCommentToken(t))) continue;
    return t->TokenType == ttLineBreak ? i - Index : 0;
  }
  return 0;
}

bool TSourceTokenList::IsAtLineStart() const {
  if (Count() == 0 || Cursor <= 0 || Cursor > Count() - 1) return false;
  for (int32_t i = Cursor - 1; i >= 0; --i) {
    const TSourceToken* t = GetToken(i);
    if (t->TokenType != ttWhiteSpace) return t->TokenType == ttLineBreak;
  }
  return false;
}

int32_t TSourceTokenList::SqlPlusCmdAhead(int32_t Index) const {
  for (int32_t i = std::max(Index + 1, 0); Reaches(i); ++i) {
    const TSourceToken* t = GetToken(i);
    if (!t->IsSolid()) continue;
    return t->TokenCode == kTcSqlPlusCommand ? i : 0;
  }
  return 0;
}

TSourceToken* TSourceTokenList::GetSolidToken(int32_t Index, int32_t N,
                                              bool CommentsAreSolid) const {
  const int32_t count = Count();
  if (count == 0 || Index < 0 || N == 0) return nullptr;
  const auto skipped = [CommentsAreSolid](const TSourceToken* t) {
    return SkippedForSolid(t, CommentsAreSolid);
  };
  if (N > 0) {
    for (int32_t i = Index + 1; Reaches(i); ++i) {
      TSourceToken* t = GetToken(i);
      if (!skipped(t) && --N == 0) return t;
    }
    return nullptr;
  }
  if (Index > count) return nullptr;
  for (int32_t i = Index - 1; i >= 0; --i) {
    TSourceToken* t = GetToken(i);
    if (!skipped(t) && ++N == 0) return t;
  }
  return nullptr;
}

TSourceToken* TSourceTokenList::FirstSolidToken(bool CommentsAreSolid) const {
  for (int32_t i = 0; i < Count(); ++i) {
    TSourceToken* t = GetToken(i);
    if (!SkippedForSolid(t, CommentsAreSolid)) return t;
  }
  return nullptr;
}

TSourceToken* TSourceTokenList::GetSolidTokenFrom(const TSourceToken* Token, int32_t N,
                                                  bool CommentsAreSolid) const {
  if (Token == nullptr || Count() == 0 || Token->PosInList < 0) return nullptr;
  return GetSolidToken(Token->PosInList, N, CommentsAreSolid);
}

int32_t TSourceTokenList::GetLeadingCommentIndexAt(int32_t Index) const {
  if (Count() == 0 || Index < 1 || Index > Count() - 1) return -1;
  int32_t answer = -1;
  for (int32_t i = Index - 1; i >= 0; --i) {
    const TSourceToken* t = GetToken(i);
    if (IsBlankTokenType(t->TokenType)) continue;
    if (!IsCommentToken(t)) break;
    answer = t->PosInList;
  }
  return answer;
}

int32_t TSourceTokenList::GetLeadingCommentIndex(const TSourceToken* Token) const {
  if (Count() == 0 || Token == nullptr || Token->PosInList < 0 || Token->PosInList >= Count()) {
    return 0;
  }
  return GetLeadingCommentIndexAt(Token->PosInList);
}

WideString TSourceTokenList::GetRangeTextWithComments(int32_t First, int32_t Last, uint32_t Flags) {
  if (Count() == 0 || First < 0 || First > Last || Last > Count() - 1) return WideString();
  const uint8_t blankOption = FmtOpt()->BlankLineOption;
  auto at = [&](int32_t i) -> TSourceToken* {
    return i >= 0 && i < Count() ? GetToken(i) : nullptr;
  };

  // The comment block in front of the range.
  WideString leading;
  const CommentBlock block = LeadingCommentBlock(*this, First);
  if (block.total > 0) {
    for (int32_t i = block.start; i < First; ++i) {
      TSourceToken* t = GetToken(i);
      TSourceToken* next = i + 1 < First ? GetToken(i + 1) : nullptr;
      const bool nextIsBlankLine = next != nullptr && IsBlankLineBreak(next);
      switch (t->TokenType) {
        case ttWhiteSpace:
          if (next != nullptr && IsCommentToken(next)) leading += t->TokenText;
          break;
        case ttLineBreak:
          leading += IsBlankLineBreak(t) ? BlankLineText(t) : TrimTrailingBlanks(t->TokenText);
          break;
        case ttLineComment:
          if (OneLine()) {
            leading += u"/* " + t->TokenText + u" */";
          } else if (i == First - 1 || (nextIsBlankLine && blankOption == 0)) {
            leading += t->TokenText + WideString(LineBreak);
          } else {
            leading += t->TokenText;
          }
          break;
        case ttBlockComment:
          // A comment is the user's text: its lines as written.
          leading += t->TokenText;
          if (nextIsBlankLine && blankOption == 0) leading += LineBreak;
          break;
        default:
          break;
      }
    }
  }

  // The range itself.
  WideString body;
  for (int32_t i = First; i <= Last; ++i) {
    TSourceToken* t = GetToken(i);
    if (t->TokenType == ttBracketIdentifier || t->TokenType == ttIdentifier ||
        t->TokenType == ttKeyword || t->DbObjType == dotDatatype || t->DbObjType == dotFunction) {
      AppendCasedText(body, t);
    } else if (t->TokenType == ttWhiteSpace) {
      if (Flags & kRangeDropWhitespace) continue;
      body += (Flags & kRangeWhitespaceAsBlank) ? WideString(u" ") : t->TokenText;
    } else if (IsBlankLineBreak(t)) {
      if (blankOption == 0) {
        body += LineBreak;
      } else if (blankOption == 1) {
        body += WideString(LineBreak) + WideString(LineBreak);
      } else {
        body += t->TokenText;
      }
    } else if (IsCommentToken(t) && (Flags & kRangeDropComments)) {
      continue;
    } else {
      body += t->TokenText;
    }
  }

  WideString text;
  if (!leading.empty()) {
    text = TrimTrailingControls(leading) + WideString(LineBreak);
    if (GetToken(First)->IsStatementStart()) {
      for (int32_t k = 0; k < FmtOpt()->BlankLinesAfterComment; ++k) text += LineBreak;
    }
  }
  text += body;

  // The comments that trail the range: to the end of its last line, or to
  // the end of the script after the last statement.
  const bool lastRange = GetLastSolidToken(this, false) == GetToken(Last);
  WideString trailing;
  // After the last statement the line breaks that follow no comment are
  // left out: they are the script's end, no part of the range, and a text
  // rebuilt from such a range and read again would gain one on every round.
  size_t kept = 0;
  for (int32_t i = Last + 1; i < Count(); ++i) {
    TSourceToken* t = GetToken(i);
    TSourceToken* next = at(i + 1);
    const bool nextIsBlankLine = next != nullptr && IsBlankLineBreak(next);
    if (t->TokenType == ttWhiteSpace) {
      if (next != nullptr && IsCommentToken(next)) trailing += t->TokenText;
    } else if (t->TokenType == ttLineBreak) {
      const bool blank = IsBlankLineBreak(t);
      if (blank) trailing += BlankLineText(t);
      if (!lastRange) {
        // A line comment keeps its line end.
        const TSourceToken* prev = at(i - 1);
        if (!blank && prev != nullptr && prev->TokenType == ttLineComment && i - 1 != Last + 1) {
          trailing += TrimTrailingBlanks(t->TokenText);
        }
        break;
      }
      if (blank) {
        if (next != nullptr && IsCommentToken(next) && blankOption == 0) trailing += LineBreak;
      } else {
        trailing += TrimTrailingBlanks(t->TokenText);
        // A line comment keeps its line end.
        const TSourceToken* prev = at(i - 1);
        if (prev != nullptr && prev->TokenType == ttLineComment) kept = trailing.size();
      }
    } else if (t->TokenType == ttLineComment) {
      if (OneLine()) {
        trailing += u"/* " + t->TokenText + u" */";
      } else if (next == nullptr || (nextIsBlankLine && blankOption == 0)) {
        trailing += t->TokenText + WideString(LineBreak);
      } else {
        trailing += t->TokenText;
      }
      kept = trailing.size();
    } else if (t->TokenType == ttBlockComment) {
      trailing += t->TokenText;
      kept = trailing.size();
    } else {
      break;
    }
  }
  if (lastRange) trailing.resize(kept);
  return text + trailing;
}

WideString TSourceTokenList::GetSolidRangeText(const TSourceToken* Token, int32_t SpanCount,
                                               uint32_t Flags) {
  if (Count() == 0 || Token == nullptr || Token->PosInList < 0 || Token->PosInList >= Count() ||
      SpanCount == 0) {
    return WideString();
  }
  const int32_t from = Token->PosInList;
  const int32_t step = SpanCount > 0 ? 1 : -1;
  const int32_t wanted = SpanCount > 0 ? SpanCount : -SpanCount;
  int32_t seen = 1;  // the token itself counts, whatever its type
  int32_t end = from;
  while (seen < wanted) {
    end += step;
    if (end < 0 || end >= Count()) return WideString();
    if (GetToken(end)->IsSolid()) ++seen;
  }
  return step > 0 ? GetRangeTextWithComments(from, end, Flags)
                  : GetRangeTextWithComments(end, from, Flags);
}

// ---- comment blocks ------------------------------------------------------------------

int32_t GetCommentBlockStart(const TSourceTokenList* List, const TSourceToken* Token) {
  if (List == nullptr || List->Count() == 0 || Token == nullptr || Token->PosInList < 0 ||
      Token->PosInList >= List->Count()) {
    return -1;
  }
  const CommentBlock block = LeadingCommentBlock(*List, Token->PosInList);
  return block.total > 0 ? block.start : -1;
}

std::string GetCommentBlockText(const TSourceTokenList* List, const TSourceToken* Token,
                                int32_t FromIndex, int32_t Indent) {
  return WideToAnsi(GetCommentBlockWideText(List, Token, FromIndex, Indent));
}

WideString GetCommentBlockWideText(const TSourceTokenList* List, const TSourceToken* Token,
                                   int32_t FromIndex, int32_t Indent) {
  if (List == nullptr || Token == nullptr || FromIndex < 0) return WideString();
  const int32_t stop = std::min(Token->PosInList, List->Count());
  int32_t end = stop - 1;
  for (int32_t i = stop - 1; i >= FromIndex; --i) {
    if (IsCommentToken(List->GetToken(i))) {
      end = i;
      break;
    }
  }
  const WideString indent(static_cast<size_t>(std::max(Indent, 0)), u' ');
  WideString text;
  for (int32_t i = FromIndex; i <= end; ++i) {
    const TSourceToken* t = List->GetToken(i);
    if (t->TokenType == ttWhiteSpace) {
      if (i == 0 || List->GetToken(i - 1)->TokenType != ttLineBreak) text += t->TokenText;
    } else if (t->TokenType == ttLineBreak) {
      int32_t breaks = 1;
      if (FmtOpt()->BlankLineOption == 1) breaks = 2;
      if (FmtOpt()->BlankLineOption == 2) breaks = TrailingLineBreakCount(t->TokenText);
      for (int32_t k = 0; k < breaks; ++k) text += WideString(LineBreak) + indent;
    } else if (IsCommentToken(t)) {
      if (i == FromIndex) text += indent;
      text += t->TokenText;
    }
  }
  return text;
}

}  // namespace lz
