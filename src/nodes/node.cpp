// The parse-tree node base.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

#include "base/lztext.h"
#include "nodes/layoutcontexts.h"
#include "nodes/nodevisitors.h"
#include "nodes/u_nodes.h"
#include "platform/largeblock.h"
#include "platform/lzerrors.h"
#include "platform/smallstack.h"

namespace lz {

TLzNodeFormat::TLzNodeFormat() = default;
TLzNodeFormat::~TLzNodeFormat() = default;

void TLz_Node::FreeNodeParts() {
  if (TLzNodeExtra* extra = ExtraPart()) {
    // The component's part stands on its own again for the base, which
    // frees it (and the children, a printer among them) after this.
    ReleaseHeldPart();
    if (extra->FormatWithExtra) {
      delete static_cast<TLzNodeExtraWithFormat*>(extra);
    } else {
      delete extra;
    }
  }
  if (FTokens == nullptr || FTokensInline) return;
  if (FTokensOnHeap) {
    FTokens->Release(nullptr);
    delete FTokens;
  } else {
    FTokens->~TLzKeywordTokens();  // the memory goes with the arena
  }
}

TCustomSqlStatement* TLz_Node::ListedOwnstmt() const {
  return static_cast<const TLzNodeArena*>(FHome)->ListedOwnstmt(this);
}

TLzComponentPartHolder* TLz_Node::NewPartHolder() { return new TLzNodeExtra(); }

TLzNodeFormat& TLz_Node::Format() {
  if (TLzNodeFormat* format = FormatPart()) return *format;
  // Recorded first: whatever is made below is then freed with the node.
  KeepForDestroy();
  TLzNodeExtra* extra = ExtraPart();
  if (extra == nullptr) {
    auto* made = new TLzNodeExtraWithFormat();
    SetHeldPart(made);
    return made->Room;
  }
  extra->Format = new TLzNodeFormat();
  return *extra->Format;
}

void TLz_Node::SetTag(int32_t Value) {
  TLzNodeExtra* extra = ExtraPart();
  if (extra == nullptr) {
    if (Value == 0) return;
    // Recorded first: the part made below is then freed with the node.
    KeepForDestroy();
    extra = new TLzNodeExtra();
    SetHeldPart(extra);
  }
  extra->Tag = Value;
}

void TLz_Node::KeepForDestroy() {
  if (InPool() && !FDestroyRecorded) Arena()->RecordForDestroy(this);
}

const WideString& TLz_Node::GetReplacementText() const {
  static const WideString kNone;
  const TLzNodeFormat* format = FormatPart();
  return format != nullptr ? format->ReplacementText : kNone;
}

void TLz_Node::SetAsText(WideStringView Text) {
  // An empty text on a node without one makes nothing.
  if (Text.empty() && FormatPart() == nullptr) return;
  Format().ReplacementText = WideString(Text);
}

void TLz_Node::SetAltSeparatorToken(TSourceToken* Token) {
  if (Token == nullptr && FormatPart() == nullptr) return;
  Format().AltSeparatorToken = Token;
}

WideString TLz_Node::GetAsText() {
  TLzAsTextVisitor visitor;
  visitor.Root = this;
  visitor.Run();
  return visitor.Text;
}

WideString TLz_Node::GetAsXml() {
  TLzParseTree2XMLVisitor visitor;
  visitor.Root = this;
  visitor.Run();
  return visitor.Xml;
}

namespace {
// The first token (mode 1) or last solid token (mode 2) below a node.
TSourceToken* FindToken(TLz_Node* node, int32_t mode) {
  TLzGetTokenVisitor visitor;
  visitor.Node = node;
  visitor.Mode = mode;
  visitor.Run();
  return visitor.Token;
}

}  // namespace

void TLzLayoutContexts::Cover(const TLzNodeArena& Arena, const TLz_Node* Root) {
  if (FSpan != 0 || !FTable.Empty()) return;
  uintptr_t low = UINTPTR_MAX;
  uintptr_t high = 0;
  size_t bytes = 0;
  uintptr_t largestLow = 0;
  uintptr_t largestHigh = 0;
  Arena.ForEachBlockInUse([&](const std::byte* From, const std::byte* To) {
    const auto from = reinterpret_cast<uintptr_t>(From);
    const auto to = reinterpret_cast<uintptr_t>(To);
    if (to <= from) return;
    low = std::min(low, from);
    high = std::max(high, to);
    bytes += to - from;
    if (to - from > largestHigh - largestLow) {
      largestLow = from;
      largestHigh = to;
    }
  });
  if (high <= low) return;
  // Blocks far apart (a statement's first block from the run's pool, the
  // later ones from the heap) would make a table mostly of the bytes
  // between them: its largest block alone is covered then.
  if (high - low > 2 * bytes + kDirectStep * 1024) {
    low = largestLow;
    high = largestHigh;
  }
  low &= ~(kDirectStep - 1);
  const size_t slots = ((high - low) >> kDirectShift) + 1;
  // A statement too large for the table is kept by hash, as a table of its
  // size would outgrow the hash table's entries.
  constexpr size_t kMostSlots = size_t{1} << 20;
  if (slots > kMostSlots) return;
  // New slots, and those of earlier statements, hold older stamps.
  if (FDirectSlots.size() < slots + 1) FDirectSlots.resize(slots + 1);
  FDirect = FDirectSlots.data();
  FLow = low;
  FSpan = slots << kDirectShift;
  FRoot = Root;
  FRootSlot = FDirect + slots;
}

void TLzLayoutContexts::ResetDirect() {
  FSpan = 0;
  FRoot = nullptr;
  // A large statement's table is not kept for the small ones after it.
  if (FDirectSlots.size() > kKeptDirectSlots) {
    std::vector<TLzLayoutContext>().swap(FDirectSlots);
    FDirect = nullptr;
  }
  if (++FStamp == 0) [[unlikely]] {
    // The stamps have come round: every slot is made older than the next
    // one by hand.
    for (TLzLayoutContext& c : FDirectSlots) c.Stamp = 0;
    FStamp = 1;
  }
}

void ResetLayoutContexts() {
  static thread_local TLzLayoutContexts contexts;
  contexts.Reset();
  TheLayoutContexts = &contexts;
}

namespace {
// The search of KeptSearch when no answer was kept. Apart from it, as a
// layout asks nearly every node for its bounds and finds them kept: the
// visitor's set-up would otherwise be paid on each call.
[[gnu::noinline]] TSourceToken* SearchAndKeep(TLz_Node* Node, TLzNodeFormat* Format, int32_t Mode,
                                              TSourceToken* TLzLayoutContext::*InContext,
                                              TSourceToken* TLzNodeFormat::*InFormat) {
  if (TheLayoutEditLogOpen) {
    // The search may keep other nodes' answers and so move the entries:
    // the entry is looked up again after it.
    TSourceToken* found = FindToken(Node, Mode);
    MakeLayoutContext(Node).*InContext = found;
    return found;
  }
  if (Format == nullptr) return FindToken(Node, Mode);
  Format->*InFormat = FindToken(Node, Mode);
  return Format->*InFormat;
}

// A search for the first (mode 1) or last token whose answer is kept: while
// a statement is laid out with its layout contexts, otherwise only in a
// formatting part that is there already, since a search elsewhere must not
// make one.
inline TSourceToken* KeptSearch(TLz_Node* Node, TLzNodeFormat* Format, int32_t Mode,
                                TSourceToken* TLzLayoutContext::*InContext,
                                TSourceToken* TLzNodeFormat::*InFormat) {
  if (TheLayoutEditLogOpen) {
    if (const TLzLayoutContext* c = FindLayoutContext(Node); c != nullptr && c->*InContext) {
      return c->*InContext;
    }
  } else if (Format != nullptr && Format->*InFormat != nullptr) {
    return Format->*InFormat;
  }
  return SearchAndKeep(Node, Format, Mode, InContext, InFormat);
}
}  // namespace

// The format part is asked for only outside a statement's layout, where
// the answer is kept in it: a layout asks for every node's bounds, and
// finds them in the node's context.
TSourceToken* TLz_Node::StartToken() {
  return KeptSearch(this, TheLayoutEditLogOpen ? nullptr : FormatPart(), 1,
                    &TLzLayoutContext::StartToken, &TLzNodeFormat::CachedStartToken);
}

TSourceToken* TLz_Node::EndToken() {
  return KeptSearch(this, TheLayoutEditLogOpen ? nullptr : FormatPart(), 2,
                    &TLzLayoutContext::EndToken, &TLzNodeFormat::CachedEndToken);
}

namespace {
// A bound kept for a node: in its layout context while the log is open,
// else in its format part.
TSourceToken* CachedBound(const TLz_Node* Node, const TLzNodeFormat* Format,
                          TSourceToken* TLzLayoutContext::*InContext,
                          TSourceToken* TLzNodeFormat::*InFormat) {
  if (TheLayoutEditLogOpen) {
    const TLzLayoutContext* c = FindLayoutContext(Node);
    return c != nullptr ? c->*InContext : nullptr;
  }
  return Format != nullptr ? Format->*InFormat : nullptr;
}
}  // namespace

TSourceToken* TLz_Node::CachedStartToken() const {
  return CachedBound(this, FormatPart(), &TLzLayoutContext::StartToken,
                     &TLzNodeFormat::CachedStartToken);
}

TSourceToken* TLz_Node::CachedEndToken() const {
  return CachedBound(this, FormatPart(), &TLzLayoutContext::EndToken,
                     &TLzNodeFormat::CachedEndToken);
}

void TLz_Node::ForgetTokenBounds() {
  if (TLzLayoutContext* c = FindLayoutContext(this)) {
    c->StartToken = nullptr;
    c->EndToken = nullptr;
  }
  TLzNodeFormat* format = FormatPart();
  if (format == nullptr) return;
  format->CachedStartToken = nullptr;
  format->CachedEndToken = nullptr;
}

void TLz_Node::AppendTokenText(const TSourceToken* Token, WideString& Text) {
  const TSourceTokenList* list = Token->OwnerList;
  if (list == nullptr) {
    Text += u" " + Token->TokenText;
    return;
  }
  const int32_t pos = Token->PosInList;
  if (pos < 0 || pos >= list->Count()) return;
  // A percent sign sticks to the number before it.
  if (Token->TokenText == u"%") {
    size_t e = Text.size();
    while (e > 0 && Text[e - 1] <= 32) --e;
    Text.resize(e);
  }
  Text += Token->TokenText;
  for (int32_t i = pos + 1; i < list->Count(); ++i) {
    const TSourceToken* t = list->GetToken(i);
    if (IsBlankTokenType(t->TokenType)) {
      Text += t->TokenText;
    } else if (t->TokenType == ttBlockComment || t->TokenType == ttLineComment) {
      Text += u" ";
    } else {
      break;
    }
  }
}

void TLz_Node::AppendIndentedText(TLz_Node* Target) {
  const TLzNodeFormat* format = FormatPart();
  if (format == nullptr) return;  // nothing composed: nothing to append
  WideString& target = Target->Format().ComposedText;
  target += IndentText(format->ComposedText, LastLineLength(target));
}

TLzKeywordTokens* TLz_Node::MakeKeywordTokens() {
  TLzKeywordTokens& tokens = MakeTokens();
  FKeywordsMade = true;
  return &tokens;
}

TLzKeywordTokens& TLz_Node::MakeTokens() {
  if (FTokens != nullptr && !FTokensInline) return *FTokens;
  TSourceToken* const kept = FTokensInline ? FOneToken : nullptr;
  TLzKeywordTokens* made;
  if (TLzNodeArena* arena = Arena()) {
    void* place = arena->AllocateBytes(sizeof(TLzKeywordTokens), alignof(TLzKeywordTokens));
    made = ::new (place) TLzKeywordTokens();
  } else {
    made = new TLzKeywordTokens();
    FTokensOnHeap = true;
  }
  // The token kept in place moves to the part.
  if (FTokensInline) {
    if (FKeywordsMade) {
      made->FItems.AddFirst(kept);
    } else {
      made->FSeparator = kept;
    }
    FTokensInline = false;
  }
  FTokens = made;
  return *made;
}

// ---- keyword tokens ------------------------------------------------------------------

TSourceToken* TLzKeywordTokens::GetToken(int32_t Index) const {
  if (!EverAdded()) return nullptr;
  CheckListIndex(Index, Count());
  return FItems[Index];
}

void TLzKeywordTokens::Insert(TLzNodeArena* Arena, int32_t Index, TSourceToken* Token) {
  CheckListIndex(Index, Count() + 1);  // the end is a place to insert at
  FItems.Insert(Arena, Index, Token);
}

void TLzKeywordTokens::Delete(int32_t Index) {
  if (!EverAdded()) return;
  CheckListIndex(Index, Count());
  FItems.Erase(Index);
}

TSourceTokenList* TLz_Node::GetAlignTokens() {
  TLzNodeFormat& format = Format();
  if (!format.AlignTokens) format.AlignTokens = std::make_unique<TSourceTokenList>(false);
  return format.AlignTokens.get();
}

void TLz_Node::AddToAlign(TSourceToken* Token) { GetAlignTokens()->Add(Token); }

void TLz_Node::SetSeparatorLineBreak(TSourceToken* Separator, uint8_t ListOption, uint8_t LfComma,
                                     int32_t Indent) {
  if (Separator == nullptr) return;
  // Each field is written once, with its last value: a line break after
  // looks for a comment to hand it on to, and a list writes one per item.
  // Wrapped, the items stay on one line.
  const bool stacked = ListOption == 0;
  const bool before = stacked && (LfComma == 1 || LfComma == 2);
  // The line break after comes last, as a tail call: it may hand the break
  // on to a comment after the separator, and reads no field written here.
  Separator->SetLineBreakBefore(before ? 1 : 0);
  Separator->SetSpaceAfter(stacked && LfComma == 2 ? 1 : 0);
  if (before) Separator->SetSpaceBefore(Indent);
  Separator->SetLineBreakAfter(stacked && LfComma == 0 ? 1 : 0);
}

// ---- arena ---------------------------------------------------------------------------

namespace {
// A short statement takes a small first block; later blocks double up to a
// size whose unused end costs little beside the nodes of a long statement.
constexpr size_t kFirstArenaBlock = 1024;
constexpr size_t kLargestArenaBlock = 4096;
constexpr size_t kLargestExpectedBlock = 65536;
}  // namespace

void* TLzNodeArena::AllocateInNewBlock(size_t Size, size_t Align) {
  auto aligned = [&](std::byte* p) {
    const auto v = reinterpret_cast<uintptr_t>(p);
    return reinterpret_cast<std::byte*>((v + Align - 1) & ~(uintptr_t{Align} - 1));
  };
  std::byte* place = FNext ? aligned(FNext) : nullptr;
  if (place == nullptr || place + Size > FEnd) {
    // What the block left holds counts from now on as the blocks before.
    if (FNext != nullptr) FUsed += static_cast<size_t>(FNext - CurrentBlockStart());
    size_t blockSize = kFirstArenaBlock;
    if (FFirst == nullptr) {
      if (FExpectedFirst != 0) blockSize = FExpectedFirst;
    } else if (FExpectedFirst == 0 || FLastBlock != nullptr) {
      // A block sized to fit overflows by a little: the blocks after it
      // start small again.
      // A block cut to what it held (GiveBackUnused) says little of the
      // next one's need.
      const size_t last = FLastBlock == nullptr ? FFirstSize : FLastBlock->Bytes();
      blockSize = std::clamp(last * 2, kFirstArenaBlock, kLargestArenaBlock);
    }
    if (blockSize < Size + Align) blockSize = Size + Align;
    // The first block's size is kept in 32 bits: an object past that goes
    // to a block of its own after a first one.
    const bool chained = FFirst != nullptr || blockSize > UINT32_MAX;
    if (chained && FFirst == nullptr) {
      FFirst = FBlockPool != nullptr ? FBlockPool->Take(kFirstArenaBlock)
                                     : new std::byte[kFirstArenaBlock];
      FFirstOwned = FBlockPool == nullptr;
      FFirstSize = static_cast<uint32_t>(kFirstArenaBlock);
    }
    if (chained) {
      // The run's pool while it is open: freeing the run then frees no
      // block of a long statement one by one either.
      const bool pooled = FBlockPool != nullptr && FBlockPool->IsOpen();
      std::byte* bytes = pooled ? FBlockPool->Take(sizeof(TBlock) + blockSize)
                                : new std::byte[sizeof(TBlock) + blockSize];
      FLastBlock = ::new (bytes) TBlock{FLastBlock, blockSize | (pooled ? kPooledBlock : 0)};
      FHeapBlocks = FHeapBlocks || !pooled;
      FNext = bytes + sizeof(TBlock);
    } else if (FBlockPool != nullptr) {
      FFirst = FBlockPool->Take(blockSize);
      FFirstSize = static_cast<uint32_t>(blockSize);
      FNext = FFirst;
    } else {
      FFirst = new std::byte[blockSize];
      FFirstSize = static_cast<uint32_t>(blockSize);
      FFirstOwned = true;
      FNext = FFirst;
    }
    FEnd = FNext + blockSize;
    place = aligned(FNext);
    // The objects of a block out of reach of the object list's tail go to
    // a chunk of their own; a pool's next block is nearly always in reach.
    if (!BlockInReach(FObjects.Tail->Base)) FObjects.Close();
  }
  FNext = place + Size;
  return place;
}

void TLzNodeArena::Prefetch(size_t Limit) const {
  if (FFirst == nullptr) return;
  // A line at a time; the block the arena makes in now is in use up to FNext.
  const auto ask = [&Limit](const std::byte* From, const std::byte* To) {
    const size_t n = std::min(static_cast<size_t>(To - From), Limit);
    for (size_t k = 0; k < n; k += 64) __builtin_prefetch(From + k);
    Limit -= n;
  };
  const auto inUse = [this](const std::byte* Bytes, size_t Size) {
    return FNext != nullptr && FNext >= Bytes && FNext <= Bytes + Size ? FNext : Bytes + Size;
  };
  ask(FFirst, inUse(FFirst, FFirstSize));
  for (const TBlock* b = FLastBlock; b != nullptr && Limit > 0; b = b->Prev) {
    const std::byte* bytes = reinterpret_cast<const std::byte*>(b) + sizeof(TBlock);
    ask(bytes, inUse(bytes, b->Bytes()));
  }
}

void TLzNodeArena::GiveBackUnused() {
  if (FBlockPool == nullptr || FNext == nullptr || FNext == FEnd) return;
  if (FLastBlock != nullptr) {
    if ((FLastBlock->Size & kPooledBlock) == 0) return;
    if (!FBlockPool->GiveBack(FEnd, FNext)) return;
    FLastBlock->Size = static_cast<size_t>(FNext - (reinterpret_cast<std::byte*>(FLastBlock) +
                                                    sizeof(TBlock))) |
                       kPooledBlock;
  } else {
    if (FFirstOwned || FNext < FFirst || FNext > FFirst + FFirstSize) return;
    if (!FBlockPool->GiveBack(FEnd, FNext)) return;
    FFirstSize = static_cast<uint32_t>(FNext - FFirst);
  }
  FEnd = FNext;
}

void TLzNodeArena::Expect(size_t Bytes, size_t Objects) {
  if (FFirst != nullptr || !FObjects.Empty()) return;
  // Rounded to the pool's alignment only: a guess for a statement like those
  // before it is exact, and a script holds one first block per statement. A
  // little room even for a guess of nothing, and past a large block the usual
  // blocks follow.
  // Rounded as MakeRoom rounds it, so that the guess counts the bytes it takes.
  constexpr size_t kPerWord = sizeof(void*) / sizeof(uint16_t);
  FFirstChunk = static_cast<uint16_t>(
      (std::clamp<size_t>(Objects, 4, kLargestChunk) + kPerWord - 1) / kPerWord * kPerWord);
  Bytes += ObjectChunkBytes(FFirstChunk);
  constexpr size_t kAlign = alignof(std::max_align_t);
  FExpectedFirst = static_cast<uint32_t>(
      std::clamp<size_t>((Bytes + kAlign - 1) & ~(kAlign - 1), 256, kLargestExpectedBlock));
}

template <class TList>
void TLzNodeArena::MakeRoom(TList& List, uint32_t First, uint32_t Least) {
  using TChunkType = std::remove_pointer_t<decltype(List.Tail)>;
  // The object list's stand-in for no chunk has no capacity.
  TChunkType* tail = List.Tail != nullptr && List.Tail->Capacity != 0 ? List.Tail : nullptr;
  // Growing by half keeps the unused end of the last chunk small beside the
  // list, and the first chunk of an expected list overflows by little.
  // Counted back only as far as the largest chunk needs.
  uint32_t held = 0;
  for (const TChunkType* c = tail; c != nullptr && held < 2 * kLargestChunk; c = c->Prev) {
    held += c->Count;
  }
  uint32_t capacity = tail == nullptr ? First : std::clamp(held / 2, Least, kLargestChunk);
  // Whole words of entries: what the arena hands out after the chunk keeps
  // the word alignment its users count on (a pointer after a few int32s).
  constexpr uint32_t kPerWord = sizeof(void*) / sizeof(*List.Tail->Items());
  capacity = (capacity + kPerWord - 1) / kPerWord * kPerWord;
  void* place = Allocate(sizeof(TChunkType) + capacity * sizeof(*List.Tail->Items()),
                         alignof(TChunkType));
  // Each field written once: the object list's caller sets its own.
  auto* chunk = ::new (place) TChunkType;
  chunk->Prev = tail;
  chunk->Next = nullptr;
  chunk->Count = 0;
  chunk->Capacity = capacity;
  if (tail != nullptr) tail->Next = chunk;
  List.Tail = chunk;
}

// ReserveDestroy, inline, makes room in the list of those to destroy.
template void TLzNodeArena::MakeRoom(TNodeList& List, uint32_t First, uint32_t Least);

bool TLzNodeArena::BlockInReach(uintptr_t Base) const {
  return reinterpret_cast<uintptr_t>(FNext) - Base <= kObjectReach &&
         reinterpret_cast<uintptr_t>(FEnd) - Base <= kObjectReach;
}

void TLzNodeArena::PushSlow(TLz_Node* Node) {
  const auto at = reinterpret_cast<uintptr_t>(Node);
  TObjectChunk* tail = FObjects.Tail;
  // A tail with room, closed by a block out of its reach, with the node and
  // the objects to come in reach after all (a block made between the node
  // and its record).
  if (!FObjects.Empty() && tail->Count < tail->Capacity && at - tail->Base < kObjectReach &&
      BlockInReach(tail->Base)) {
    tail->Limit = tail->Capacity;
    tail->Items()[tail->Count++] = static_cast<uint16_t>((at - tail->Base) / kObjectGrain);
    return;
  }
  try {
    MakeRoom(FObjects, FFirstChunk, kObjectsFirst);
  } catch (...) {
    // Unlisted, it would be neither destroyed nor found: gone before it is
    // handed out.
    Node->~TLz_Node();
    throw;
  }
  tail = FObjects.Tail;
  tail->Base = at;
  tail->Items()[0] = 0;
  tail->Count = 1;
  // Open only while the objects to come are in reach: the chunk may have
  // started a block, and a block made for a large array may be longer than
  // the reach.
  tail->Limit = BlockInReach(at) ? tail->Capacity : 1;
}

TLz_Node* TLzNodeArena::TNodeList::PopBack() {
  // Taking leaves the chunks in place: a push after it fills the tail again.
  while (Tail != nullptr && Tail->Count == 0) {
    if (Tail->Prev == nullptr) return nullptr;
    Tail = Tail->Prev;
  }
  return Tail != nullptr ? Tail->Items()[--Tail->Count] : nullptr;
}

void TLzNodeArena::RecordOwning(TLz_Node* Node) {
  try {
    ReserveDestroy();
  } catch (...) {
    // The last object listed, as nothing was made after it but the room
    // that failed.
    if (FObjects.Back() == Node) --FObjects.Tail->Count;
    Node->~TLz_Node();
    throw;
  }
  Node->FDestroyRecorded = true;
  FDestroy.Push(Node);
}

void TLzNodeArena::RecordForDestroy(TLz_Node* Node) {
  LZ_ASSERT(Node->Arena() == this, "the node was made in another arena");
  if (Node->FDestroyRecorded) return;
  ReserveDestroy();
  // In the order of making only when nothing was made after it.
  if (FObjects.Back() != Node) FRecordedOutOfOrder = true;
  FDestroy.Push(Node);
  Node->FDestroyRecorded = true;
}

void* TLzNodeArena::GrowBytes(void* Storage, size_t Old, size_t Size, size_t Align) {
  auto* at = static_cast<std::byte*>(Storage);
  // Storage was handed out in whole grains.
  Old = GrainRounded(Old);
  Size = GrainRounded(Size);
  if (at + Old == FNext && at + Size <= FEnd) {
    FNext = at + Size;
    FExtraBytes = SaturatingAdd(FExtraBytes, Size - Old);
    return Storage;
  }
  void* grown = AllocateBytes(Size, Align);
  std::memcpy(grown, Storage, Old);
  return grown;
}

void TLzNodeArena::DestroyRecordedByBlocks() {
  // Objects are made one after the other in a block, and the blocks one
  // after the other: a block's place in the chain and an address in it give
  // the order of making. Analysis and formatting record a few nodes late; a
  // pass over every object would read each node of the statement instead.
  struct TSpan {
    const std::byte* Begin;
    const std::byte* End;
    size_t Rank;
  };
  struct TRecorded {
    size_t Rank;
    const std::byte* At;
    TLz_Node* Node;
  };
  // In place: a statement laid out or analysed records a few nodes late in
  // a few blocks, and freeing a script comes here for thousands of them.
  TSmallStack<TSpan, 16> spans;
  TSmallStack<TRecorded, 32> recorded;
  while (FDestroy.Back() != nullptr) {
    // Afresh for each round: a destructor may make nodes, in a new block.
    spans.Clear();
    size_t rank = 0;
    for (const TBlock* b = FLastBlock; b != nullptr; b = b->Prev) ++rank;
    if (FFirst != nullptr) spans.Push({FFirst, FFirst + FFirstSize, 0});
    for (const TBlock* b = FLastBlock; b != nullptr; b = b->Prev, --rank) {
      const auto* begin = reinterpret_cast<const std::byte*>(b) + sizeof(TBlock);
      spans.Push({begin, begin + b->Bytes(), rank});
    }
    std::sort(spans.begin(), spans.end(),
              [](const TSpan& a, const TSpan& b) { return std::less<>()(a.Begin, b.Begin); });
    recorded.Clear();
    while (TLz_Node* node = FDestroy.PopBack()) {
      const auto* at = reinterpret_cast<const std::byte*>(node);
      auto span = std::upper_bound(
          spans.begin(), spans.end(), at,
          [](const std::byte* p, const TSpan& s) { return std::less<>()(p, s.Begin); });
      // Every object is made in a block; one found in none would be the
      // newest.
      const bool inBlock = span != spans.begin() && std::less<>()(at, std::prev(span)->End);
      recorded.Push({inBlock ? std::prev(span)->Rank : SIZE_MAX, at, node});
    }
    std::sort(recorded.begin(), recorded.end(), [](const TRecorded& a, const TRecorded& b) {
      return a.Rank != b.Rank ? a.Rank < b.Rank : std::less<>()(a.At, b.At);
    });
    for (TRecorded* r = recorded.end(); r != recorded.begin();) (--r)->Node->~TLz_Node();
  }
}

void TLzNodeArena::Clear() {
  // Last made first, as an owner frees its children; a node made while
  // another is destroyed is destroyed too.
  if (FRecordedOutOfOrder) {
    // A node recorded late goes in the order it was made.
    DestroyRecordedByBlocks();
  } else {
    while (TLz_Node* object = FDestroy.PopBack()) object->~TLz_Node();
  }
  ::operator delete(std::exchange(FOwnstmts, nullptr));
  // The lists were in the blocks.
  FObjects = TObjectList{};
  FDestroy = TNodeList{};
  FRecordedOutOfOrder = false;
  FUsed = 0;
  FExtraBytes = 0;
  FParseUsed = 0;
  FParseCount = 0;
  if (!FHeapBlocks) FLastBlock = nullptr;
  FHeapBlocks = false;
  while (FLastBlock != nullptr) {
    TBlock* block = FLastBlock;
    FLastBlock = block->Prev;
    if ((block->Size & kPooledBlock) == 0) delete[] reinterpret_cast<std::byte*>(block);
  }
  if (FFirst == nullptr) return;
  FNext = FFirst;
  FEnd = FNext + FFirstSize;
}

// The statements of the nodes listed: open addressing over one block, the
// slots right after this header, at most seven eighths full and grown by
// half.
// A PL/SQL unit lists a few dozen of its nodes, those of its statement
// objects, and a script holds one arena per unit: a table grown by doubling
// from a fixed size left most of its slots empty.
struct TLzNodeArena::TOwnstmts {
  struct TSlot {
    const TLz_Node* Node;
    TCustomSqlStatement* Statement;
  };
  uint32_t Count;
  uint32_t Capacity;

  TSlot* Slots() { return reinterpret_cast<TSlot*>(this + 1); }
  static TOwnstmts* Make(uint32_t Capacity) {
    const size_t bytes = Capacity * sizeof(TSlot);
    auto* made = ::new (::operator new(sizeof(TOwnstmts) + bytes)) TOwnstmts{0, Capacity};
    std::memset(static_cast<void*>(made->Slots()), 0, bytes);
    return made;
  }
  // The slot of Node, or the empty one where it goes.
  TSlot* Probe(const TLz_Node* Node) {
    const uint64_t hash = (reinterpret_cast<uintptr_t>(Node) >> 3) * 0x9E3779B97F4A7C15ull;
    // The hash's top half scaled to the capacity: no power of two needed.
    size_t i = static_cast<size_t>(((hash >> 32) * Capacity) >> 32);
    TSlot* slots = Slots();
    while (slots[i].Node != nullptr && slots[i].Node != Node) i = i + 1 == Capacity ? 0 : i + 1;
    return &slots[i];
  }
  bool Full() const { return (uint64_t{Count} + 1) * 8 > uint64_t{Capacity} * 7; }
};

TCustomSqlStatement* TLzNodeArena::ListedOwnstmt(const TLz_Node* Node) const {
  if (FOwnstmts == nullptr) return nullptr;
  const TOwnstmts::TSlot* slot = FOwnstmts->Probe(Node);
  return slot->Node != nullptr ? slot->Statement : nullptr;
}

void TLzNodeArena::ListOwnstmt(const TLz_Node* Node, TCustomSqlStatement* Statement) {
  if (FOwnstmts == nullptr || FOwnstmts->Full()) {
    constexpr uint32_t kFirst = 8;
    const uint32_t capacity =
        FOwnstmts == nullptr ? kFirst : FOwnstmts->Capacity + FOwnstmts->Capacity / 2;
    TOwnstmts* grown = TOwnstmts::Make(capacity);
    if (FOwnstmts != nullptr) {
      for (uint32_t i = 0; i < FOwnstmts->Capacity; ++i) {
        const TOwnstmts::TSlot& slot = FOwnstmts->Slots()[i];
        if (slot.Node != nullptr) *grown->Probe(slot.Node) = slot;
      }
      grown->Count = FOwnstmts->Count;
      ::operator delete(FOwnstmts);
    }
    FOwnstmts = grown;
  }
  TOwnstmts::TSlot* slot = FOwnstmts->Probe(Node);
  if (slot->Node == nullptr) {
    slot->Node = Node;
    ++FOwnstmts->Count;
  }
  slot->Statement = Statement;
}

TLzNodeArena::~TLzNodeArena() {
  Clear();
  if (FFirstOwned) delete[] FFirst;
}

namespace {
// The large blocks of a pool that grows without a guess of what it takes.
constexpr size_t kLargePoolChunk = 2 * kLargeBlockBytes;
// The step of the heap's own large allocations (a page): a chunk sized to
// the run's last stretch is rounded to it.
constexpr size_t kHeapPageBytes = 4096;
}  // namespace

TLzArenaBlockPool::~TLzArenaBlockPool() {
  for (const TChunk& chunk : FChunks) {
    if (chunk.Large) {
      GiveBackLargeBlock({chunk.Bytes, chunk.Size, chunk.Used});
    } else {
      delete[] chunk.Bytes;
    }
  }
}

std::byte* TLzArenaBlockPool::Take(size_t Size) {
  constexpr size_t kAlign = alignof(std::max_align_t);
  Size = (Size + kAlign - 1) & ~(kAlign - 1);
  while (FNext == nullptr || Size > static_cast<size_t>(FEnd - FNext)) {
    // More of a large chunk, the next chunk kept from an earlier run, or a
    // new one; a chunk too small for this block is passed over.
    if (FNext != nullptr && UseMoreOfChunk(Size)) continue;
    if (FNext != nullptr) ++FChunk;
    if (FChunk == FChunks.size()) {
      const size_t grown =
          FChunks.empty() ? FFirstChunk : std::min(FChunks.back().Size * 2, FLargestChunk);
      size_t size = std::max(Size, grown);
      // A pool that holds a few of its largest chunks already is filling a
      // large script: it takes the rest in large blocks, each a few huge
      // pages that a fresh process fills with a fault apiece.
      if (grown == FLargestChunk && Capacity() >= kLargeBlockBytes) {
        size = std::max(size, kLargePoolChunk);
      }
      if (FExpectMore != 0) {
        // A guess a little short costs one more chunk; rounded up to the
        // first chunk's size. The run's last stretch, under a huge page,
        // takes a chunk of just the guess: it is counted whole, and a short
        // guess costs one more chunk sized by a fresher guess.
        const bool last = FExpectMore < kLargeBlockBytes;
        const size_t expected = last ? FExpectMore : FExpectMore + FExpectMore / 8;
        const size_t step = last ? kHeapPageBytes : FFirstChunk;
        const size_t rounded = (expected + step - 1) & ~(step - 1);
        // A run that will take several huge pages more asks for them at
        // once, in a large block, which a fresh process fills with a fault
        // per huge page.
        size = rounded >= 2 * kLargeBlockBytes ? rounded : std::min(size, rounded);
        size = std::max(Size, size);
      }
      // Room first: a chunk made is never lost to a list that cannot grow.
      FChunks.reserve(FChunks.size() + 1);
      TChunk chunk;
      if (size >= kLargeBlockBytes) {
        // A spare block smaller than the guess serves as well: the chunks
        // after it take the rest.
        // Put in use as blocks reach it: a guess over what the run takes
        // costs address room only.
        const TLargeBlock block = TakeLargeBlockInSteps(size, Size);
        chunk = {block.Bytes, block.Size, block.Used, true};
      } else {
        chunk = {new std::byte[size], size, size, false};
      }
      FChunks.push_back(chunk);
    }
    FNext = FChunks[FChunk].Bytes;
    FEnd = FNext + FChunks[FChunk].Used;
  }
  std::byte* block = FNext;
  FNext += Size;
  FTaken += Size;
  return block;
}

bool TLzArenaBlockPool::UseMoreOfChunk(size_t Size) {
  TChunk& chunk = FChunks[FChunk];
  const auto wanted = static_cast<size_t>(FNext - chunk.Bytes) + Size;
  if (!chunk.Large || wanted > chunk.Size) return false;
  // The run's last stretch goes to a chunk sized to it (see Take): a huge
  // page more is counted whole however little of it the run fills.
  if (FExpectMore != 0 && FExpectMore < kLargeBlockBytes) return false;
  TLargeBlock block{chunk.Bytes, chunk.Size, chunk.Used};
  UseMoreOfLargeBlock(block, wanted);
  chunk.Used = block.Used;
  FEnd = chunk.Bytes + chunk.Used;
  return true;
}

bool TLzArenaBlockPool::GiveBack(const std::byte* BlockEnd, std::byte* Used) {
  constexpr size_t kAlign = alignof(std::max_align_t);
  if (FNext == nullptr || Used == nullptr) return false;
  // Take rounds a block up to the alignment: its end in the chunk is here.
  const auto end = (reinterpret_cast<uintptr_t>(BlockEnd) + kAlign - 1) & ~(uintptr_t{kAlign} - 1);
  if (end != reinterpret_cast<uintptr_t>(FNext)) return false;
  const auto used = (reinterpret_cast<uintptr_t>(Used) + kAlign - 1) & ~(uintptr_t{kAlign} - 1);
  if (used > end) return false;
  FNext -= end - used;
  FTaken -= end - used;
  return true;
}

void TLzArenaBlockPool::Reset() {
  FTaken = 0;
  FExpectMore = 0;
  FChunk = 0;
  FNext = nullptr;
  FEnd = nullptr;
  if (!FChunks.empty()) {
    FNext = FChunks[0].Bytes;
    FEnd = FNext + FChunks[0].Used;
  }
}

size_t TLzArenaBlockPool::Capacity() const {
  size_t total = 0;
  for (const TChunk& c : FChunks) total += c.Size;
  return total;
}

size_t TLzNodeArena::Capacity() const {
  size_t total = FFirstSize;
  for (const TBlock* b = FLastBlock; b != nullptr; b = b->Prev) total += b->Bytes();
  return total;
}

TLz_Node* CreateNodeOfClass(const TLzComponentClass& NodeClass) {
  LZ_ASSERT(NodeClass.Create != nullptr, "node class has no constructor");
  TLzComponent* made = NodeClass.Create(nullptr);
  auto* node = dynamic_cast<TLz_Node*>(made);
  if (node == nullptr) {
    delete made;
    LZ_FAIL("class is not a node class");
  }
  return node;
}

}  // namespace lz
