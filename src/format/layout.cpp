// The layout driver of every node and the column arithmetic the node
// classes of every dialect lay out their tokens with.
#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "format/lzformat.h"
#include "nodes/generationtable.h"
#include "nodes/layoutcontexts.h"
#include "nodes/u_parsenodes.h"
#include "platform/smallstack.h"
#include "platform/widestr.h"
#include "platform/worklease.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzexpression.h"

namespace lz {

namespace {

// A wrap pass that found every line of its range short enough: a node that
// starts at the same token (the parent of a left-deep chain of set
// operations or conditions) reads the same lines again from the same column,
// and may go on after them while none of their tokens changed since. Need
// and Breaks are what the pass notes of its range for the passes around it
// (see TRun), known unless a wrap left only the column: a pass that goes on
// from the record notes its whole range as one that read it all would.
struct TShortLines {
  int32_t End;      // the last position read
  int32_t Column;   // the column after it
  size_t EditMark;  // the edit log's length then
  int32_t Need = 0;
  bool Breaks = false;
  bool Measured = false;
};

// What a kept layout result was read from: a range's start token and width
// as the edit log stood. It holds while neither the log (its generation and
// its length) nor what was asked has changed.
struct TLayoutStamp {
  uint64_t Generation = 0;
  const TSourceToken* Start = nullptr;
  int32_t MaxWidth = 0;
  size_t Edits = 0;

  [[gnu::always_inline]] bool Matches(const TLzLayoutEditLog& Log, const TSourceToken* AStart,
                                      int32_t AMaxWidth) const {
    return Start == AStart && Edits == Log.Tokens.size() && Generation == Log.Generation &&
           MaxWidth == AMaxWidth;
  }
  [[gnu::always_inline]] void Take(const TLzLayoutEditLog& Log, const TSourceToken* AStart,
                                   int32_t AMaxWidth) {
    *this = {Log.Generation, AStart, AMaxWidth, Log.Tokens.size()};
  }
};

// The last wrap pass that left a record of its range, as the edit log stood
// after it. The levels of a node wrapped in another that ends where it does
// (a field of one expression, the expression of a name) ask for the same
// range in turn with nothing edited between: the pass again would only
// read that record and note it as it was.
struct TLastWrapPass {
  TLayoutStamp Stamp;
  int32_t Last = -1;
};

thread_local constinit TLastWrapPass TheLastWrapPass{};

// The last short range found to fit, as the edit log stood then: the levels
// of a node wrapped in another over the same tokens (a field of a qualified
// name, its expression, the name) ask for it in turn, mostly with nothing
// edited between, and any range from its start no longer fits as well; a
// longer one (the comparison a name starts) is read on from its end, at the
// column after it. Bound: the range was settled by its sum (see SumFits),
// and Column is only no less than the column after it.
struct TLastShortFit {
  TLayoutStamp Stamp;
  int32_t Later = -1;
  int32_t Column = 0;
  bool Bound = false;
};

thread_local constinit TLastShortFit TheLastShortFit{};

// What one statement's layout notes for itself: emptied whenever the edit
// log opens or closes, as what was noted against an earlier state is void.
// Kept per thread, as the log is: a new thread's log counts from zero again
// and would take another thread's records, keyed by nodes and tokens long
// freed, for its own.
template <class T>
class TPerLayout {
 public:
  T& Get() { return Get(LayoutEditLog()); }
  // For a caller that holds the log already: each ask of a thread's log
  // costs a call to set up the thread's copy.
  T& Get(const TLzLayoutEditLog& Log) {
    const uint64_t now = Log.Generation;
    if (FGeneration != now) {
      // A large statement's records are not kept for the small ones after it.
      if (FValue.size() > 65536) {
        T().swap(FValue);
      } else {
        FValue.clear();
      }
      FGeneration = now;
    }
    return FValue;
  }

 private:
  uint64_t FGeneration = 0;
  T FValue;
};

// The passes' records by start token.
class TShortLinesByStart {
 public:
  // A start's place: Held when it holds a record; letting go of the
  // record clears Held.
  struct TRecord {
    bool Held = false;
    TShortLines Lines{};
  };
  // The place of a start, made empty where there is none, so that a pass
  // that asks for its start's record and notes one after it looks the
  // start up once. It holds until the next place is made.
  TRecord& Place(const TSourceToken* Start) { return FTable.Make(Start); }
  size_t size() const { return FTable.Capacity(); }
  void clear() { FTable.Reset(); }
  void swap(TShortLinesByStart& Other) noexcept { FTable.Swap(Other.FTable); }

 private:
  // A script's tokens lie a token's size apart: the low bits below it are
  // the same for all their addresses, and kept would leave most slots unused.
  TLzGenerationTable<TSourceToken, TRecord,
                     static_cast<unsigned>(std::countr_zero(sizeof(TSourceToken)))>
      FTable;
};

TShortLinesByStart& ShortLines(const TLzLayoutEditLog& Log) {
  static thread_local TPerLayout<TShortLinesByStart> passes;
  return passes.Get(Log);
}

// Whether a token of List from From to To changed since the log held Mark
// tokens; a check longer than reading the range again answers yes.
bool EditedSince(const TSourceTokenList* List, int32_t From, int32_t To, size_t Mark) {
  const std::vector<const TSourceToken*>& edits = LayoutEditLog().Tokens;
  if (Mark > edits.size() || edits.size() - Mark > static_cast<size_t>(To - From + 1)) return true;
  for (size_t k = Mark; k < edits.size(); ++k) {
    const TSourceToken* t = edits[k];
    if (t->OwnerList == List && t->PosInList >= From && t->PosInList <= To) return true;
  }
  return false;
}

// Only a solid token is ever asked which node laid it out: a blank or a line
// break is left without, and so without the room the answer would take.
// Inline: it runs for nearly every node laid out.
[[gnu::always_inline]] inline void Claim(TSourceToken* t, TLz_Node* node) {
  if (node != nullptr && !IsBlankOrBreak(t) && t->LayoutNode() == nullptr) {
    t->SetLayoutNode(node);
  }
}

// Inline: where the token's block has its spacing table the write is a few
// loads and a store, less than the call.
[[gnu::always_inline]] inline void AddSpacesBefore(TSourceToken* t, int32_t n, bool add) {
  const int32_t v = add ? SpacesBefore(t) + n : SpacesBefore(t) - n;
  t->SetSpaceBefore(std::max(0, v));
}

// Width of the tokens before After back to the line start, down to position
// Stop: a token that ends a line stops the walk before it, one that starts a
// line or spans lines after it.
int32_t WidthBackToLineStart(const TSourceTokenList* list, const TSourceToken* after,
                             int32_t stop) {
  int32_t width = 0;
  // A solid token's step: true where the walk stops at it.
  const auto step = [&width](const TSourceToken* t, const TSourceTokenSpacing& x) {
    if (x.pp_linebreakafter > 0) return true;
    // The token's layout width and whether it spans lines from one search
    // for its last line break.
    const size_t lastLine = AfterLastLineBreakChar(t->TokenText.View());
    width += LayoutWidthFrom(t, x, lastLine);
    return x.pp_linebreakbefore > 0 || lastLine != 0;
  };
  // The tokens in the slots before After's are read from its slot back, not
  // each found by the division that finds a position's block, and their
  // spacing from the places before its own in the block's table, which this
  // walk changes nothing in.
  const int32_t at = after->PosInList;
  const int32_t low = std::max(stop, 0);
  const int32_t inSlots = std::min(list->SlotsBefore(after), at - low);
  if (inSlots > 0) {
    const TPackedSpacing* const spacing = TSourceTokenList::PackedSpacingOf(after);
    for (int32_t k = 1; k <= inSlots; ++k) {
      const TSourceToken* t = TSourceTokenList::SlotBefore(after, k);
      assert(t == list->GetToken(at - k) && TSourceTokenList::PackedSpacingOf(t) == spacing - k);
      if (IsBlankOrBreak(t)) continue;
      if (step(t, TSourceTokenList::ReadSpacing(t, spacing[-k]))) return width;
    }
  }
  for (int32_t i = at - 1 - std::max(inSlots, 0); i >= low; --i) {
    const TSourceToken* t = list->GetToken(i);
    if (IsBlankOrBreak(t)) continue;
    if (step(t, t->Spacing())) return width;
  }
  return width;
}

// A range an inner pass read and that an outer pass over a range holding it
// may step over while none of its tokens changed since: each paren of a deep
// nesting would otherwise read everything inside it again. For an indent
// pass: every token of the range is claimed and none starts or ends a line.
// For a wrap pass: nothing in it wrapped; Need is the widest the tokens before
// its first line break reach past the column it starts at, End the column
// after it (past that start column unless Breaks).
struct TRun {
  const TSourceTokenList* List;
  int32_t First;
  int32_t Last;
  size_t Mark;
  int32_t Need;
  int32_t End;
  bool Breaks;
};

using TRunStack = std::vector<TRun>;

[[gnu::always_inline]] inline TRunStack& ClaimedRuns(const TLzLayoutEditLog& Log) {
  static thread_local TPerLayout<TRunStack> stack;
  return stack.Get(Log);
}

TRunStack& ShortRuns(const TLzLayoutEditLog& Log) {
  static thread_local TPerLayout<TRunStack> stack;
  return stack.Get(Log);
}

// Whether the run on top of the stack lies inside From..To of List.
inline bool RunInside(const TRunStack& stack, const TSourceTokenList* list, int32_t from,
                      int32_t to) {
  return !stack.empty() && stack.back().List == list && stack.back().First >= from &&
         stack.back().Last <= to;
}

size_t TakeRunsFromTop(TRunStack& stack, const std::vector<const TSourceToken*>& edits,
                       const TSourceTokenList* list, int32_t from, int32_t to);

// How many runs, inside From..To of List, a pass over it steps over: they
// are on top of the stack, Layout ending inner nodes first, and are left
// there in order of position until the pass has read its range and lets go
// of them (DropRuns), so that they are not copied out. None when they
// overlap or a token of one changed since it was noted (or checking would
// take longer than reading the range): those are taken off at once. Most
// ranges hold none: the test of the top is made without a call.
inline size_t TakeRuns(TRunStack& stack, const TLzLayoutEditLog& log, const TSourceTokenList* list,
                       int32_t from, int32_t to) {
  return RunInside(stack, list, from, to) ? TakeRunsFromTop(stack, log.Tokens, list, from, to) : 0;
}

// The first of the Taken runs on top of the stack.
inline const TRun* TakenRuns(const TRunStack& stack, size_t taken) {
  return stack.data() + (stack.size() - taken);
}

inline void DropRuns(TRunStack& stack, size_t taken) {
  stack.erase(stack.end() - static_cast<ptrdiff_t>(taken), stack.end());
}

[[gnu::noinline]] size_t TakeRunsFromTop(TRunStack& stack,
                                         const std::vector<const TSourceToken*>& edits,
                                         const TSourceTokenList* list, int32_t from, int32_t to) {
  // Siblings end in source order, so the runs on top are nearly always
  // ordered already: they are taken as they lie.
  size_t taken = 0;
  while (taken < stack.size()) {
    const TRun& below = stack[stack.size() - 1 - taken];
    if (below.List != list || below.First < from || below.Last > to) break;
    ++taken;
  }
  if (taken == 0) return 0;
  TRun* const out = stack.data() + (stack.size() - taken);
  TRun* const outEnd = out + taken;
  const auto byFirst = [](const TRun& a, const TRun& b) { return a.First < b.First; };
  if (!std::is_sorted(out, outEnd, byFirst)) std::sort(out, outEnd, byFirst);
  size_t mark = out[0].Mark;
  // Siblings are noted in source order, so their marks nearly always rise
  // with their position.
  bool marksRise = true;
  for (size_t k = 1; k < taken; ++k) {
    if (out[k].First <= out[k - 1].Last) {
      DropRuns(stack, taken);
      return 0;
    }
    marksRise = marksRise && out[k].Mark >= out[k - 1].Mark;
    mark = std::min(mark, out[k].Mark);
  }
  if (mark > edits.size() || edits.size() - mark > static_cast<size_t>(to - from + 1)) {
    DropRuns(stack, taken);
    return 0;
  }
  // An edit voids only a run noted before it: the edits of a later sibling,
  // made before its own run was noted, leave that run standing. While the
  // marks rise, the runs noted before an edit are a prefix of them, and one
  // past the prefix's last position is told apart without a search.
  const int32_t lowest = out[0].First;
  size_t noted = marksRise ? 0 : taken;
  const auto byPosition = [](int32_t p, const TRun& r) { return p < r.First; };
  for (size_t k = mark; k < edits.size(); ++k) {
    while (noted < taken && out[noted].Mark <= k) ++noted;
    // The position first: it passes over most edits without the owner,
    // which may be a further read.
    const TSourceToken* t = edits[k];
    const int32_t pos = t->PosInList;
    if (pos < lowest || pos > out[noted - 1].Last || t->OwnerList != list) continue;
    const TRun& run = *(std::upper_bound(out, out + noted, pos, byPosition) - 1);
    if (pos <= run.Last && k >= run.Mark) {
      DropRuns(stack, taken);
      return 0;
    }
  }
  return taken;
}
}  // namespace

// ---- driver -------------------------------------------------------------------------

namespace {

// Keeps Node's layout context: its parent, depth and flags. Answers the
// entry where the edit log keeps it, which holds until the next is made.
[[gnu::always_inline]] inline const TLzLayoutContext* KeepLevel(TLz_Node* Node, TLz_Node* Parent,
                                                                int32_t Depth,
                                                                const TLzLayoutFlags& Flags,
                                                                bool Logged) {
  if (Logged) {
    // The entry may hold the node's token bounds already.
    TLzLayoutContext& c = TheLayoutContexts->MakeLevel(Node);
    c.Parent = Parent;
    c.Depth = Depth;
    c.Flags = Flags;
    return &c;
  }
  TLzNodeFormat& f = Node->Format();
  f.LayoutParent = Parent;
  f.LayoutDepth = Depth;
  f.LayoutFlags = Flags;
  return nullptr;
}

// Layout's steps before the children's layout. Both halves are made
// inline in Layout, the one caller, as they run for every node laid out.
// The node's layout context, below its parent's (see KeepLevel); its depth
// and flags are left in Depth and Flags for a child entered at once.
[[gnu::always_inline]] inline const TLzLayoutContext* EnterLayout(TLz_Node* Node,
                                                                  TLz_Node* ALayoutParent,
                                                                  int32_t ContextFlag,
                                                                  int32_t& Depth,
                                                                  TLzLayoutFlags& Flags) {
  int32_t depth = 1;
  TLzLayoutFlags flags;
  const bool logged = TheLayoutEditLogOpen;
  if (ALayoutParent != nullptr) {
    if (logged) {
      if (TheLayoutContexts->ReadLevel(ALayoutParent, depth, flags)) ++depth;
    } else if (const TLzNodeFormat* pf = ALayoutParent->FormatIfMade()) {
      depth = pf->LayoutDepth + 1;
      flags = pf->LayoutFlags;
    }
    if (ContextFlag > 0 && ContextFlag <= 79) flags.set(static_cast<size_t>(ContextFlag));
  }
  Depth = depth;
  Flags = flags;
  return KeepLevel(Node, ALayoutParent, depth, flags, logged);
}

[[gnu::always_inline]] inline const TLzLayoutContext* EnterLayout(TLz_Node* Node,
                                                                  TLz_Node* ALayoutParent,
                                                                  int32_t ContextFlag) {
  int32_t depth = 0;
  TLzLayoutFlags flags;
  return EnterLayout(Node, ALayoutParent, ContextFlag, depth, flags);
}

// The hooks the node's class keeps from the base (TLz_Node::LayoutHookMarks)
// are not called: most do nothing.
[[gnu::always_inline]] inline bool KeepsBaseHook(const TLz_Node* Node, uint16_t Mark) {
  return Node->HasLayoutMark(Mark);
}

[[gnu::always_inline]] inline bool LeftAsItIs(TLz_Node* Node) {
  return !KeepsBaseHook(Node, TLz_Node::kBaseLayoutFrame) && Node->KeepsOwnLayout();
}

[[gnu::always_inline]] inline void BeginLayout(TLz_Node* Node, TLz_Node* ALayoutParent,
                                               int32_t ContextFlag) {
  EnterLayout(Node, ALayoutParent, ContextFlag);
  const bool frame = KeepsBaseHook(Node, TLz_Node::kBaseLayoutFrame);
  if (!frame) Node->BeforeLayout();
  if (!KeepsBaseHook(Node, TLz_Node::kBaseLineBreaks)) Node->MarkLineBreaks();
  if (!KeepsBaseHook(Node, TLz_Node::kBaseSpacing)) Node->MarkSpacing();
  if (!frame) Node->AlignKeywords();
}

[[gnu::always_inline]] inline bool AnswersChildCalls(TLz_Node* Node,
                                                     std::vector<TLzLayoutCall>& Calls) {
  return !KeepsBaseHook(Node, TLz_Node::kBaseLayoutFrame) && Node->CollectChildLayouts(Calls);
}

void IndentFrom(TLz_Node* Node, TSourceToken* Start, TSourceToken* End, bool NewLine,
                int32_t Indent, TSourceToken* OffsetToken);
void WrapRange(TLz_Node* Node, TSourceToken* start, TSourceToken* end, int32_t maxWidth);
void KeepLevelsRight(TSourceToken* start, TSourceToken* end, int32_t maxWidth);

// Set by a wrap, taken by the statement's last step: a statement whose
// lines all fit has no wrapped line to check.
thread_local constinit bool TheLineWrapped = false;

// A wrap pass's step at token t, for a check that reads what the pass
// would: blanks and line breaks take no room, a period one column, and any
// other token its blanks and its width (Width(t), as the check measures it)
// on the line, where it must end by MaxWidth. False where it would not.
template <class TWidth, class TSpacingOf>
[[gnu::always_inline]] inline bool ColumnStep(const TSourceToken* t, int32_t MaxWidth,
                                              int32_t& Column, TWidth Width, TSpacingOf SpacingOf) {
  if (IsBlankOrBreak(t)) return true;
  if (t->TokenType == ttPeriod) {
    ++Column;
    return true;
  }
  const TSourceTokenSpacing& x = SpacingOf(t);
  if (x.pp_linebreakbefore > 0) Column = 0;
  const int32_t length = Width(t);
  if (length + Column + x.pp_spacebefore > MaxWidth) return false;
  Column = x.pp_linebreakafter > 0 ? 0 : Column + length + x.pp_spacebefore + x.pp_spaceafter;
  return true;
}

// Whether a wrap pass over Start and the Later positions after it (read a
// stretch side by side in a block at a time) would find every line short
// enough: it would then only note records of the range, which are not kept
// (see WrapLines). The steps are the wrap pass's own, but for a token's
// width: its whole text, no shorter than its last line, is read without a
// search for line breaks. A range that may not fit so measured is left to the pass.
// A check that goes on from one that found the positions before From to
// fit starts there, at the Column they left; the column after the range is
// left in Column.
// Whether the positions From..Later after Start (side by side in one block,
// their spacing from Spacing on) fit from Column for certain, told without a
// test per token: each reach ColumnStep tests is no more than Column and
// the whole text and the four spacing fields of every position up to it
// added up (a line break only takes the column back, and a blank, a line
// break or a period counts no less than the column it moves), so a sum
// within MaxWidth settles the range. Column is then left at that sum, which
// is no less than the column the check would reach. False where the sum
// passes MaxWidth, or a spacing field is kept whole elsewhere (escaped).
[[gnu::always_inline]] inline bool SumFits(TSourceToken* start, const TPackedSpacing* spacing,
                                           int32_t later, int32_t maxWidth, int32_t from,
                                           int32_t& Column) {
  const int64_t room = static_cast<int64_t>(maxWidth) - Column;
  if (room < 0) return false;
  // The texts first, in strides of a few positions between the tests of the
  // room left: a range too wide for the width is given up soon.
  constexpr int32_t kStride = 8;
  int64_t sum = 0;
  const TSourceToken* t = TSourceTokenList::SlotAfter(start, from);
  int32_t k = from;
  for (; k + kStride - 1 <= later; k += kStride) {
    // A text of no characters moves the column of a period by one still:
    // each text counts one more than its length.
    sum += kStride;
#pragma GCC unroll 8
    for (int32_t j = 0; j < kStride; ++j) {
      sum += static_cast<int64_t>(
          TSourceTokenList::SlotAfter(const_cast<TSourceToken*>(t), j)->TokenText.size());
    }
    t = TSourceTokenList::SlotAfter(const_cast<TSourceToken*>(t), kStride);
    if (sum > room) return false;
  }
  for (; k <= later; ++k) {
    sum += static_cast<int64_t>(t->TokenText.size()) + 1;
    t = TSourceTokenList::SlotAfter(const_cast<TSourceToken*>(t), 1);
  }
  if (sum > room) return false;
  const auto* bytes = reinterpret_cast<const unsigned char*>(spacing + from);
  const size_t words = static_cast<size_t>(later - from + 1);
#if defined(__SSE2__)
  // Four positions a step, their sixteen bytes added up by one instruction
  // (each unescaped byte is below 128, which the sign bits tell), and the
  // last two and one the same way.
  const __m128i zero = _mm_setzero_si128();
  __m128i sums = zero;
  __m128i seen = zero;
  const auto add = [&](__m128i x) {
    seen = _mm_or_si128(seen, x);
    sums = _mm_add_epi64(sums, _mm_sad_epu8(x, zero));
  };
  size_t w = 0;
  for (; w + 4 <= words; w += 4) {
    add(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 4 * w)));
  }
  if (w + 2 <= words) {
    add(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + 4 * w)));
    w += 2;
  }
  if (w < words) {
    int32_t x;
    std::memcpy(&x, bytes + 4 * w, sizeof x);
    add(_mm_cvtsi32_si128(x));
  }
  sum += static_cast<int64_t>(_mm_cvtsi128_si64(sums)) +
         static_cast<int64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
  if (_mm_movemask_epi8(seen) != 0 || sum > room) return false;
#else
  // The spacing bytes two positions a word, summed in 16-bit lanes (each
  // unescaped byte is below 128), the lanes added up before they could
  // overflow.
  constexpr uint64_t kLow = 0x00FF00FF00FF00FFull;
  constexpr uint64_t kEscapedBits = 0x8080808080808080ull;
  uint64_t escaped = 0;
  const auto addLanes = [&sum](uint64_t lanes) {
    sum += static_cast<int64_t>((lanes & 0xFFFF) + ((lanes >> 16) & 0xFFFF) +
                                ((lanes >> 32) & 0xFFFF) + (lanes >> 48));
  };
  size_t w = 0;
  while (w + 2 <= words) {
    // 2 * 127 a lane a step: 128 steps stay below 2^16.
    const size_t stop = std::min(words & ~size_t{1}, w + 256);
    uint64_t lanes = 0;
    for (; w < stop; w += 2) {
      uint64_t x;
      std::memcpy(&x, bytes + 4 * w, sizeof x);
      escaped |= x;
      lanes += (x & kLow) + ((x >> 8) & kLow);
    }
    addLanes(lanes);
  }
  if (w < words) {
    uint32_t x;
    std::memcpy(&x, bytes + 4 * w, sizeof x);
    escaped |= x;
    addLanes((x & 0xFFu) + ((x >> 8) & 0xFFu) + ((x >> 16) & 0xFFu) + (x >> 24));
  }
  if ((escaped & kEscapedBits) != 0 || sum > room) return false;
#endif
  Column += static_cast<int32_t>(sum);
  return true;
}

// ShortRangeFits over positions From..Later after Start that lie side by
// side in Start's block.
[[gnu::always_inline]] inline bool RunFits(TSourceToken* start, int32_t later, int32_t maxWidth,
                                           int32_t from, int32_t& Column, bool& Bound) {
  // The positions lie in start's block: their spacing is side by side in
  // its table, read from start's place on.
  const TPackedSpacing* const spacing = TSourceTokenList::PackedSpacingOf(start);
  // Most ranges are far narrower than the width (its default lets every
  // line of most scripts be): their sum settles them. A range of a few
  // positions costs the steps less than the sum's set-up.
  constexpr int32_t kSummedRange = 3;
  if (later - from >= kSummedRange && SumFits(start, spacing, later, maxWidth, from, Column)) {
    Bound = true;
    return true;
  }
  Bound = false;
  int32_t column = Column;
  for (int32_t k = from; k <= later; ++k) {
    if (!ColumnStep(
            TSourceTokenList::SlotAfter(start, k), maxWidth, column,
            [](const TSourceToken* t) { return static_cast<int32_t>(t->TokenText.size()); },
            [&](const TSourceToken* t) { return TSourceTokenList::ReadSpacing(t, spacing[k]); })) {
      return false;
    }
  }
  Column = column;
  return true;
}

// ShortRangeFits over a range that goes on past its start's block: each
// stretch side by side in a block is read as one, from the column the one
// before it left. Apart: most ranges lie in one block. A column a stretch's
// sum left is a bound (see SumFits), and so is every column read on from it.
[[gnu::noinline]] bool SpreadRangeFits(const TSourceTokenList* list, TSourceToken* start,
                                       int32_t inFirstRun, int32_t later, int32_t maxWidth,
                                       int32_t from, int32_t& Column, bool& Bound) {
  const int32_t first = start->PosInList;
  TSourceToken* runStart = start;
  int32_t runCount = inFirstRun;
  int32_t at = 0;  // runStart's offset from start
  int32_t column = Column;
  bool bound = false;
  for (;;) {
    const int32_t runLater = std::min(later - at, runCount - 1);
    const int32_t runFrom = std::max(from - at, 0);
    if (runFrom <= runLater) {
      bool summed = false;
      if (!RunFits(runStart, runLater, maxWidth, runFrom, column, summed)) return false;
      bound = bound || summed;
    }
    at += runCount;
    if (at > later) break;
    if (!list->Reaches(first + at)) return false;
    const TSourceTokenList::TStorageRun run = list->StorageRun(first + at);
    if (run.Count <= 0) return false;
    runStart = run.First;
    runCount = run.Count;
  }
  Column = column;
  Bound = bound;
  return true;
}

// FromBound: Column is a bound of the column at From (see SumFits), which
// leaves Column after the range a bound too; a range that does not fit from
// it is read again from its start.
[[gnu::noinline]] bool ShortRangeFits(TSourceToken* start, int32_t later, int32_t maxWidth,
                                      int32_t from, int32_t& Column, bool& Bound,
                                      bool FromBound = false) {
  const TSourceTokenList* list = start->OwnerList;
  const int32_t inRun = list->StorageRunFrom(start).Count;
  if (inRun <= 0) return false;
  const auto fits = [&](int32_t first, int32_t& column) {
    return inRun > later
               ? RunFits(start, later, maxWidth, first, column, Bound)
               : SpreadRangeFits(list, start, inRun, later, maxWidth, first, column, Bound);
  };
  if (!FromBound) return fits(from, Column);
  int32_t column = Column;
  if (fits(from, column)) {
    Column = column;
    Bound = true;
    return true;
  }
  column = 0;
  if (!fits(0, column)) return false;
  Column = column;
  return true;
}

// Whether WrapLines passes over a node of the one token T at once.
[[gnu::always_inline]] inline bool OneTokenFits(const TSourceToken* t) {
  if (IsBlankOrBreak(t) || t->TokenType == ttPeriod) return true;
  const int32_t maxWidth = FmtOpt()->MaxLineWidth;
  // The whole text is no shorter than its last line, and nearly always
  // fits: its length is read, not searched for line breaks.
  const WideStringView text = t->TokenText.View();
  const int32_t before = SpacesBefore(t);
  return static_cast<int32_t>(text.size()) + before <= maxWidth ||
         LastLineLength(text) + before <= maxWidth;
}

// The wrap pass of a node whose first and last token are Start and End.
// The tests that settle most nodes come first, apart from the pass, and
// inline: they cost the layout step no call. Outermost: the node has no
// layout parent, so that no pass around it reads the records the pass
// would note of its range.
[[gnu::always_inline]] inline void WrapLines(TLz_Node* Node, TSourceToken* start,
                                             TSourceToken* end, bool Outermost = false) {
  if (start == nullptr || end == nullptr) return;
  const int32_t maxWidth = FmtOpt()->MaxLineWidth;
  // Most nodes are one token (names, constants): one that fits wraps
  // nothing, and a pass over a range holding it reads it as cheaply as it
  // would step over a record of it, so none is kept. Its list, which a
  // token outside one lacks, is asked only when it does not fit.
  if (start == end && OneTokenFits(start)) return;
  if (start->OwnerList == nullptr) return;
  // Most ranges passed fit on their lines as they stand: a check that reads
  // them as the pass would, with no records and no search of each token's
  // text for line breaks, settles them for less than the pass. Their records
  // would spare an outer pass little: most ranges are a few tokens (a
  // qualified name, a call, a comparison), read again once for each level
  // above that is checked too, and a statement's own pass, the last of its
  // layout, reads its whole range. The check is bounded, so that a deep
  // nesting (parentheses inside parentheses) reads its innermost tokens
  // only so often before the passes step over their records; a statement's
  // range has no level above it, and nothing reads what its pass notes.
  constexpr int32_t kCheckedWrapRange = 128;
  const int32_t later = end->PosInList - start->PosInList;
  if (later > 0 && (later <= kCheckedWrapRange || Outermost)) {
    int32_t column = 0;
    bool bound = false;
    if (!TheLayoutEditLogOpen) {
      if (ShortRangeFits(start, later, maxWidth, 0, column, bound)) return;
    } else {
      const TLzLayoutEditLog& log = LayoutEditLog();
      TLastShortFit& fit = TheLastShortFit;
      int32_t from = 0;
      bool fromBound = false;
      if (fit.Stamp.Matches(log, start, maxWidth)) {
        if (later <= fit.Later) return;
        // Read on from the range's end, at the column after it. A column
        // its sum left is no less than the one a read would find, and each
        // step and sum only grows with the column it starts from: what fits
        // from it fits from the column itself, and the column left after it
        // is a bound as well. What does not fit from a bound is read again
        // from the start.
        from = fit.Later + 1;
        column = fit.Column;
        fromBound = fit.Bound;
      }
      if (ShortRangeFits(start, later, maxWidth, from, column, bound, fromBound)) {
        fit.Stamp.Take(log, start, maxWidth);
        fit.Later = later;
        fit.Column = column;
        fit.Bound = bound;
        return;
      }
    }
  }
  WrapRange(Node, start, end, maxWidth);
}

// A claiming IndentTokenRange whose early returns that leave only the claim
// of the first token are taken without the call: most nodes inside a line
// move nothing, and the call saved and restored the registers of the whole
// pass.
[[gnu::always_inline]] inline void IndentClaimed(TLz_Node* Node, TSourceToken* Start,
                                                 TSourceToken* End, bool NewLine, int32_t Indent,
                                                 int32_t Shift) {
  if (Start != nullptr && End != nullptr && !NewLine && LineBreaksBefore(Start) == 0 &&
      (Shift == 0 || Start == End)) {
    Claim(Start, Node);
    return;
  }
  TLz_Node::IndentTokenRange(Start, End, NewLine, Indent, Shift, true, Node);
}

// The indent step of a node whose first and last token are Start and End.
[[gnu::always_inline]] inline void IndentNode(TLz_Node* Node, TSourceToken* Start,
                                              TSourceToken* End, bool NewLine, int32_t Indent,
                                              int32_t Shift, TSourceToken* OffsetToken) {
  if (OffsetToken != nullptr) {
    // A node of one token has nothing after its start to shift: its first
    // line's shift is its blanks, with no walk back to the offset, and is
    // settled without the call.
    if (Start != nullptr && Start == End) {
      IndentClaimed(Node, Start, End, NewLine, Indent, SpacesBefore(Start));
    } else if (Start != nullptr) {
      IndentFrom(Node, Start, End, NewLine, Indent, OffsetToken);
    }
  } else {
    IndentClaimed(Node, Start, End, NewLine, Indent, Shift);
  }
}

inline TSourceToken* BaseStartToken(TLz_Node* Node);
inline TSourceToken* BaseEndToken(TLz_Node* Node);

// Layout's steps after the children's layout.
[[gnu::always_inline]] inline void EndLayout(TLz_Node* Node, bool NewLine, int32_t Indent,
                                             int32_t Shift, TSourceToken* OffsetToken,
                                             bool Outermost = false) {
  if (!KeepsBaseHook(Node, TLz_Node::kBaseAlignColumns)) {
    Node->AlignColumns();
  } else if (const TLzNodeFormat* format = Node->FormatIfMade();
             format != nullptr && format->AlignTokens != nullptr) {
    Node->TLz_Node::AlignColumns();
  }
  // Asked once: the steps below move no token into or out of the node, and
  // each answer is a lookup, or a search where none was kept.
  TSourceToken* start;
  TSourceToken* end;
  if (KeepsBaseHook(Node, TLz_Node::kBaseLayoutBounds)) {
    start = BaseStartToken(Node);
    end = BaseEndToken(Node);
  } else {
    start = Node->StartToken();
    end = Node->EndToken();
  }
  IndentNode(Node, start, end, NewLine, Indent, Shift, OffsetToken);
  if (!KeepsBaseHook(Node, TLz_Node::kBaseAfterLayout)) Node->AfterLayout();
  WrapLines(Node, start, end, Outermost);
  if (Outermost && TheLineWrapped) {
    TheLineWrapped = false;
    if (start != nullptr && end != nullptr) KeepLevelsRight(start, end, FmtOpt()->MaxLineWidth);
  }
}

// A bound the node's own steps kept in its context, which they asked for
// last; else the base class's answer.
[[gnu::always_inline]] inline TSourceToken* BaseStartToken(TLz_Node* Node) {
  if (const TLzLayoutContext* c = FindLayoutContext(Node); c != nullptr && c->StartToken) {
    return c->StartToken;
  }
  return Node->TLz_Node::StartToken();
}

[[gnu::always_inline]] inline TSourceToken* BaseEndToken(TLz_Node* Node) {
  if (const TLzLayoutContext* c = FindLayoutContext(Node); c != nullptr && c->EndToken) {
    return c->EndToken;
  }
  return Node->TLz_Node::EndToken();
}

// EndLayout of a node whose class keeps the base's AlignColumns and
// bounds, called without the lookup of the virtual ones; After stands for
// its AfterLayout. Answers the node's token when it is one, claimed on the
// line it was on, that fits there; else nil. Settled is such an answer of
// the node's only child: when it is this node's one token too, and this
// node lines nothing up or asks for no new line, this node's claim and
// wrap pass find it done.
// Known: the node's bounds as its context held them when it was entered,
// where it held both (nil else): the entry made for a name after it may
// have moved it.
template <class TAfter>
[[gnu::always_inline]] inline TSourceToken* EndLeafLayout(TLz_Node* Node, bool NewLine,
                                                          int32_t Indent, int32_t Shift,
                                                          TSourceToken* OffsetToken,
                                                          TSourceToken* Settled, TAfter After,
                                                          TSourceToken* KnownStart = nullptr,
                                                          TSourceToken* KnownEnd = nullptr) {
  const TLzNodeFormat* format = Node->FormatIfMade();
  const bool aligns = format != nullptr && format->AlignTokens != nullptr;
  if (aligns) Node->TLz_Node::AlignColumns();
  TSourceToken* start = KnownStart != nullptr ? KnownStart : BaseStartToken(Node);
  TSourceToken* end = KnownEnd != nullptr ? KnownEnd : BaseEndToken(Node);
  if (start != nullptr && start == end && !NewLine) {
    if (start == Settled && !aligns) {
      After();
      return start;
    }
    // EndLayout's steps for one token, with or without an offset.
    if (LineBreaksBefore(start) == 0) {
      Claim(start, Node);
      After();
      if (OneTokenFits(start)) return start;
      WrapLines(Node, start, end);
      return nullptr;
    }
  }
  IndentNode(Node, start, end, NewLine, Indent, Shift, OffsetToken);
  After();
  WrapLines(Node, start, end);
  return nullptr;
}

// Whether a class keeps the base's hooks of Marks, as the marks its nodes
// are made with (TLz_Node::LayoutHookMarks) tell the driver.
template <class TNode>
constexpr bool KeepsBaseHooks(uint16_t Marks) {
  return (TLz_Node::LayoutHookMarks<TNode>() & Marks) == Marks;
}
constexpr uint16_t kLeafHooks = TLz_Node::kBaseLayoutFrame | TLz_Node::kBaseLayoutBounds |
                                TLz_Node::kBaseAlignColumns | TLz_Node::kBaseLineBreaks |
                                TLz_Node::kBaseSpacing;
static_assert(KeepsBaseHooks<TLz_Attr>(kLeafHooks | TLz_Node::kBaseAfterLayout) &&
                  std::is_same_v<decltype(&TLz_Attr::LayoutChildren), void (TLz_Node::*)()>,
              "a name's layout is its context and the steps after its children's");
// An expression collects its operands' layouts: of the frame's hooks it
// keeps the other three, which no mark names alone.
static_assert(
    KeepsBaseHooks<TLzCustomExpression>(TLz_Node::kBaseLayoutBounds | TLz_Node::kBaseAlignColumns |
                                        TLz_Node::kBaseAfterLayout) &&
        std::is_same_v<decltype(&TLzCustomExpression::KeepsOwnLayout), bool (TLz_Node::*)()> &&
        std::is_same_v<decltype(&TLzCustomExpression::BeforeLayout), void (TLz_Node::*)()> &&
        std::is_same_v<decltype(&TLzCustomExpression::AlignKeywords), void (TLz_Node::*)()>,
    "a leaf expression's layout is its context and the steps after its children's");
static_assert(KeepsBaseHooks<TLzField>(kLeafHooks),
              "a field of a name or a constant lays out its context, its child and the steps "
              "after them");

// Nearly every leaf of a tree is a name, or an expression that wraps one
// or is a constant, and a name in a condition comes as both; a select
// list's names and a VALUES row's constants come as fields. Their hooks do
// nothing but lay out the name (a name's are the base's; an expression's
// without operator parts mark nothing, and it lays out its name, if any,
// with no offset; a field of a name lines up its alias after it, and one
// of a constant lays it out from the field's start), and the chain is laid
// out in one step, without the virtual calls or the asked calls.
// Any other expression of the class itself has its hooks called without
// the lookups of the virtual ones as well.
enum class TLayoutShape : uint8_t { Other, Leaf, Expression };

// Whether an expression is of the class itself: a CASE, the one class
// below it, has hooks of its own. An expression made in an arena says so
// without the virtual call.
[[gnu::always_inline]] inline bool IsExpressionItself(const TLz_Node* Node) {
  return Node->HasLayoutMark(TLz_Node::kLayoutShapedClass) ||
         &Node->ClassType() == &ClassRef<TLzCustomExpression>();
}

// Whether Node is an expression of the class itself that is a constant
// alone, which lays out as a leaf with no name in it.
[[gnu::always_inline]] inline bool IsConstantLeaf(const TLz_Node* Node) {
  if (Node == nullptr || Node->NodeKind != nkExpression || !IsExpressionItself(Node)) {
    return false;
  }
  const auto* e = static_cast<const TLzCustomExpression*>(Node);
  return e->OpType == Expr_Const && !e->HasOperatorParts();
}

[[gnu::always_inline]] inline TLayoutShape ShapeOf(TLz_Node* Node) {
  switch (Node->NodeKind) {
    case nkAttr:
      return TLayoutShape::Leaf;
    case nkExpression: {
      if (!IsExpressionItself(Node)) return TLayoutShape::Other;
      const auto* e = static_cast<const TLzCustomExpression*>(Node);
      const bool leaf =
          !e->HasOperatorParts() &&
          (e->OpType == Expr_Const || (e->OpType == Expr_Attr && e->LeftOperand != nullptr &&
                                       e->LeftOperand->NodeKind == nkAttr));
      return leaf ? TLayoutShape::Leaf : TLayoutShape::Expression;
    }
    case nkField: {
      // Only a TLzField is of this kind, and no class derives from it.
      static_assert(std::is_final_v<TLzField>);
      const auto* field = static_cast<const TLzField*>(Node);
      if (field->Kind() == kFieldName) {
        return field->Attr() != nullptr ? TLayoutShape::Leaf : TLayoutShape::Other;
      }
      // A field of a constant (an item of a VALUES row) lays it out as its
      // only child, lined up from the field's start.
      return field->Kind() == kFieldExpression && IsConstantLeaf(field->Expression())
                 ? TLayoutShape::Leaf
                 : TLayoutShape::Other;
    }
    default:
      return TLayoutShape::Other;
  }
}

// Lays out a node of the Leaf shape. Apart from Layout: its steps
// inline there made the calls Layout makes for every node cost more.
[[gnu::noinline]] void LayOutLeaf(TLz_Node* Node, TLz_Node* ALayoutParent, bool NewLine,
                                  int32_t Indent, int32_t Shift, TSourceToken* OffsetToken,
                                  int32_t ContextFlag) {
  TLz_Node* name = nullptr;
  TLzField* field = nullptr;
  // A field's constant is laid out from the field's start, as its
  // LayoutChildren lays it out.
  bool fromStart = false;
  if (Node->NodeKind == nkField) {
    field = static_cast<TLzField*>(Node);
    fromStart = field->Kind() == kFieldExpression;
    name = fromStart ? field->Expression() : field->Attr();
  } else if (Node->NodeKind == nkExpression) {
    auto* e = static_cast<TLzCustomExpression*>(Node);
    if (e->OpType == Expr_Attr) name = e->LeftOperand;
  }
  int32_t depth = 0;
  TLzLayoutFlags flags;
  const TLzLayoutContext* own = EnterLayout(Node, ALayoutParent, ContextFlag, depth, flags);
  TSourceToken* settled = nullptr;
  TSourceToken* knownStart = nullptr;
  TSourceToken* knownEnd = nullptr;
  if (name != nullptr) {
    // Read before the name's entry is made, so that the node's bounds are
    // not looked up again after it.
    if (own != nullptr && own->StartToken != nullptr && own->EndToken != nullptr) {
      knownStart = own->StartToken;
      knownEnd = own->EndToken;
    }
    TSourceToken* offset = nullptr;
    if (fromStart) offset = knownStart != nullptr ? knownStart : BaseStartToken(Node);
    // Entered below the node with the level just kept, without a search
    // for it that would also drop the level of the node's parent, which
    // the node's next sibling reads.
    const TLzLayoutContext* named = KeepLevel(name, Node, depth + 1, flags, own != nullptr);
    TSourceToken* nameStart = nullptr;
    TSourceToken* nameEnd = nullptr;
    if (named != nullptr && named->StartToken != nullptr && named->EndToken != nullptr) {
      nameStart = named->StartToken;
      nameEnd = named->EndToken;
    }
    settled = EndLeafLayout(name, false, 0, 0, offset, nullptr, [] {}, nameStart, nameEnd);
  }
  EndLeafLayout(
      Node, NewLine, Indent, Shift, OffsetToken, settled,
      [field] {
        // A field laid out here is of a name or a constant: its AfterLayout
        // lines up its alias and nothing else, and most have none.
        if (field != nullptr && field->AliasClause != nullptr) field->TLzField::AfterLayout();
      },
      knownStart, knownEnd);
}

// BeginLayout and CollectChildLayouts of an expression of the Expression
// shape: its BeforeLayout and AlignKeywords are the base's, and it is not
// a CASE.
[[gnu::noinline]] void BeginExpressionLayout(TLzCustomExpression* Node, TLz_Node* ALayoutParent,
                                             int32_t ContextFlag,
                                             std::vector<TLzLayoutCall>& Calls) {
  EnterLayout(Node, ALayoutParent, ContextFlag);
  Node->TLzCustomExpression::MarkLineBreaks();
  Node->TLzCustomExpression::MarkSpacing();
  Node->CollectOperandLayouts(Calls);
}

// EndLayout of an expression of the Expression shape.
void EndExpressionLayout(TLz_Node* Node, bool NewLine, int32_t Indent, int32_t Shift,
                         TSourceToken* OffsetToken);

// Each frame is a node between its two halves; its children's calls are
// Calls[First, End), made in order, the next one at Next.
struct TLayoutFrame {
  TLzLayoutCall Call;
  size_t First;
  size_t Next;
  size_t End;
  TLayoutShape Shape;
};

// The work lists of one Layout call, lent from call to call (TWorkLease):
// layout runs for nearly every node, and nests (a node's LayoutChildren lays
// out its children).
struct TLayoutWork {
  std::vector<TLzLayoutCall> Calls;
  std::vector<TLayoutFrame> Frames;
  // A large statement's lists are not kept for the small ones after it.
  bool Recycle() { return RecycleVectors(65536, Calls, Frames); }
};
using TLayoutWorkLease = TWorkLease<TLayoutWork>;

// Where a node is asked for its children's calls before it takes work
// lists: most nodes lay their children out themselves and answer none, and
// a lease for each of them cost more than its layout steps. A node that
// answers calls hands them to its lease.
std::vector<TLzLayoutCall>& CallsAsked() {
  static thread_local std::vector<TLzLayoutCall> calls;
  return calls;
}

// How deep Layout calls nest through nodes that answered one call or none,
// each laid out without work lists.
thread_local constinit int32_t TheDirectLayoutDepth = 0;

struct TDirectLayoutLevel {
  TDirectLayoutLevel() { ++TheDirectLayoutDepth; }
  ~TDirectLayoutLevel() { --TheDirectLayoutDepth; }
  TDirectLayoutLevel(const TDirectLayoutLevel&) = delete;
  TDirectLayoutLevel& operator=(const TDirectLayoutLevel&) = delete;
};

}  // namespace

void TLz_Node::Layout(TLz_Node* ALayoutParent, bool NewLine, int32_t Indent, int32_t Shift,
                      TSourceToken* OffsetToken, int32_t ContextFlag) {
  const TLayoutShape shape = ShapeOf(this);
  if (shape == TLayoutShape::Leaf) {
    LayOutLeaf(this, ALayoutParent, NewLine, Indent, Shift, OffsetToken, ContextFlag);
    return;
  }
  std::vector<TLzLayoutCall>& asked = CallsAsked();
  // Emptied first: an ask that failed half way left its calls behind.
  asked.clear();
  if (shape == TLayoutShape::Expression) {
    BeginExpressionLayout(static_cast<TLzCustomExpression*>(this), ALayoutParent, ContextFlag,
                          asked);
  } else {
    if (LeftAsItIs(this)) return;
    BeginLayout(this, ALayoutParent, ContextFlag);
    if (!AnswersChildCalls(this, asked)) {
      LayoutChildren();
      EndLayout(this, NewLine, Indent, Shift, OffsetToken, ALayoutParent == nullptr);
      return;
    }
  }
  // Most nodes that answer calls answer one or none (the expression of a
  // name or a constant): their child is laid out by a call of its own, in
  // the order the work lists would take, for less than the lease. Only a
  // few levels: a deep nesting of parentheses must not grow the stack.
  constexpr int32_t kDirectLayoutDepth = 16;
  if (asked.size() <= 1 && TheDirectLayoutDepth < kDirectLayoutDepth) {
    if (!asked.empty()) {
      const TLzLayoutCall call = asked.front();
      const TDirectLayoutLevel level;
      call.Node->Layout(call.Parent, call.NewLine, call.Indent, call.Shift, call.OffsetToken,
                        call.ContextFlag);
    }
    if (shape == TLayoutShape::Expression) {
      EndExpressionLayout(this, NewLine, Indent, Shift, OffsetToken);
    } else {
      EndLayout(this, NewLine, Indent, Shift, OffsetToken, ALayoutParent == nullptr);
    }
    return;
  }
  const TLayoutWorkLease lease;
  std::vector<TLzLayoutCall>& calls = (*lease).Calls;
  // The lease's lists are empty: the asked calls become its own, and the
  // next node is asked in the room they leave.
  calls.swap(asked);
  std::vector<TLayoutFrame>& frames = (*lease).Frames;
  frames.push_back({{this, ALayoutParent, NewLine, Indent, Shift, OffsetToken, ContextFlag},
                    0,
                    0,
                    calls.size(),
                    shape});
  while (!frames.empty()) {
    TLayoutFrame& top = frames.back();
    if (top.Next == top.End) {
      const TLayoutFrame done = top;
      frames.pop_back();
      calls.resize(done.First);
      if (done.Shape == TLayoutShape::Expression) {
        EndExpressionLayout(done.Call.Node, done.Call.NewLine, done.Call.Indent, done.Call.Shift,
                            done.Call.OffsetToken);
      } else {
        EndLayout(done.Call.Node, done.Call.NewLine, done.Call.Indent, done.Call.Shift,
                  done.Call.OffsetToken, done.Call.Parent == nullptr);
      }
      continue;
    }
    const TLzLayoutCall call = calls[top.Next++];
    TLz_Node* child = call.Node;
    const TLayoutShape childShape = ShapeOf(child);
    if (childShape == TLayoutShape::Leaf) {
      LayOutLeaf(child, call.Parent, call.NewLine, call.Indent, call.Shift, call.OffsetToken,
                 call.ContextFlag);
      continue;
    }
    if (childShape == TLayoutShape::Expression) {
      const size_t first = calls.size();
      BeginExpressionLayout(static_cast<TLzCustomExpression*>(child), call.Parent, call.ContextFlag,
                            calls);
      frames.push_back({call, first, first, calls.size(), childShape});
      continue;
    }
    if (LeftAsItIs(child)) continue;
    BeginLayout(child, call.Parent, call.ContextFlag);
    const size_t first = calls.size();
    if (AnswersChildCalls(child, calls)) {
      frames.push_back({call, first, first, calls.size(), childShape});
    } else {
      child->LayoutChildren();
      EndLayout(child, call.NewLine, call.Indent, call.Shift, call.OffsetToken);
    }
  }
}

TLz_Node* TLz_Node::GetLayoutParent() const {
  if (TheLayoutEditLogOpen) {
    const TLzLayoutContext* c = FindLayoutContext(this);
    return c != nullptr ? c->Parent : nullptr;
  }
  return FormatPart() != nullptr ? FormatPart()->LayoutParent : nullptr;
}

int32_t TLz_Node::GetLayoutDepth() const {
  if (TheLayoutEditLogOpen) {
    const TLzLayoutContext* c = FindLayoutContext(this);
    return c != nullptr ? c->Depth : 0;
  }
  return FormatPart() != nullptr ? FormatPart()->LayoutDepth : 0;
}

bool TLz_Node::HasLayoutFlag(size_t Flag) const {
  if (Flag >= TLzLayoutFlags().size()) return false;
  const TLzLayoutFlags* flags = LayoutFlagsOf(this);
  return flags != nullptr && (*flags)[Flag];
}

uint8_t TLz_Node::GetListOption() { return FmtOpt()->DefaultListOption; }

uint8_t TLz_Node::GetLfComma() { return FmtOpt()->DefaultLfComma; }

WideString TLz_Node::JoinText(WideStringView Text, WideStringView Separator, uint8_t ListOption,
                              uint8_t LfComma) {
  WideString joined(Text);
  AppendListSeparator(joined, Separator, ListOption, LfComma);
  return joined;
}

// ---- support ------------------------------------------------------------------------

int32_t TLz_Node::ListItemShift(bool Wrapped, uint8_t LfComma) {
  if (Wrapped) return 0;
  return LfComma == 1 ? 1 : LfComma == 2 ? 2 : 0;
}

void TLz_Node::PadToWidth(TSourceToken* Token, int32_t Width, bool PadAfter) {
  if (Token == nullptr) return;
  const int32_t len = static_cast<int32_t>(Token->TokenText.size());
  if (len >= Width) return;
  if (PadAfter) {
    Token->SetSpaceAfter(SpacesAfter(Token) + Width - len);
  } else {
    Token->SetSpaceBefore(SpacesBefore(Token) + Width - len);
  }
}

int32_t TLz_Node::TokenColumn(const TSourceToken* Token, bool StopAtNodeStart) {
  if (Token == nullptr) return 0;
  int32_t column = SpacesBefore(Token);
  if (LineBreaksBefore(Token) > 0 || Token->OwnerList == nullptr) return column;
  int32_t stop = 0;
  if (StopAtNodeStart) {
    if (const TSourceToken* start = StartToken()) stop = start->PosInList;
  }
  return column + WidthBackToLineStart(Token->OwnerList, Token, stop);
}

int32_t TLz_Node::ColumnDistance(const TSourceToken* TokenA, const TSourceToken* TokenB) {
  if (TokenA == nullptr || TokenB == nullptr || TokenA->PosInList == TokenB->PosInList) return 0;
  return TokenColumn(TokenB, false) - TokenColumn(TokenA, false);
}

namespace {
// A range of a few dozen positions (a comparison, a call with a few
// arguments, a short select list) costs an outer pass less to read again,
// each token claimed with no line to move, than a record of it costs to
// note and take.
constexpr int32_t kShortIndentRange = 48;

// An indent pass's step at solid token T of the range from Start: its
// claim, and the shift of the line it starts or of the one after it that it
// ends, whose first token is NextSolid() (nil when past the range). True
// where T starts or ends a line. The shift takes the width back from Start
// to WidthStop on the first line break met, as IndentRange says.
template <class TNextSolid>
[[gnu::always_inline]] inline bool IndentStep(TSourceToken* t, const TSourceToken* Start,
                                              int32_t& shift, bool Add, TLz_Node* ClaimNode,
                                              int32_t& WidthStop, TNextSolid NextSolid) {
  // Read once: a claim that makes room for the node makes it with no line
  // break, and a shift changes only the blanks before.
  const TSourceTokenSpacing& x = t->Spacing();
  // Claim's test without its call, which the pass's loop would take.
  if (ClaimNode != nullptr && t->LayoutNode() == nullptr) t->SetLayoutNode(ClaimNode);
  if (x.pp_linebreakbefore <= 0 && x.pp_linebreakafter <= 0) return false;
  if (WidthStop >= 0) {
    shift += WidthBackToLineStart(Start->OwnerList, Start, WidthStop);
    WidthStop = -1;
  }
  if (x.pp_linebreakbefore > 0) AddSpacesBefore(t, shift, Add);
  if (x.pp_linebreakafter > 0) {
    if (TSourceToken* next = NextSolid(); next != nullptr && LineBreaksBefore(next) == 0) {
      AddSpacesBefore(next, shift, Add);
    }
  }
  return true;
}

// The steps of an indent pass over the Later tokens in the slots after
// Start's, which hold the positions after it: stepping from slot to slot
// costs less than a reader's test at each of them. True where one of them
// starts or ends a line.
[[gnu::always_inline]] inline bool IndentSlots(TSourceToken* Start, int32_t Later, int32_t& shift,
                                               bool Add, TLz_Node* ClaimNode, int32_t& WidthStop) {
  bool breaks = false;
  TSourceToken* const last = TSourceTokenList::SlotAfter(Start, Later);
  for (TSourceToken* t = Start; t != last;) {
    t = TSourceTokenList::SlotAfter(t);
    if (IsBlankOrBreak(t)) continue;
    // The next solid token: one past the range is left as it is.
    if (IndentStep(t, Start, shift, Add, ClaimNode, WidthStop, [&]() -> TSourceToken* {
          for (TSourceToken* next = t; next != last;) {
            next = TSourceTokenList::SlotAfter(next);
            if (!IsBlankOrBreak(next)) return next;
          }
          return nullptr;
        })) {
      breaks = true;
    }
  }
  return breaks;
}

// IndentRange's pass over a range of First..Last of List longer than a few
// tokens or not side by side in one block: apart, so that the short ranges
// most nodes pass do not pay for the registers it keeps.
[[gnu::noinline]] void IndentLongRange(TSourceToken* StartToken, const TSourceTokenList* list,
                                       int32_t first, int32_t last, int32_t shift, bool Add,
                                       TLz_Node* ClaimNode, int32_t WidthStop) {
  // Only a claiming pass leaves every token of its range claimed.
  // The flag and the stack are asked once: each ask of a thread's record
  // costs a call to set up the thread's copy.
  const bool noted = ClaimNode != nullptr && TheLayoutEditLogOpen;
  TLzLayoutEditLog* log = noted ? &LayoutEditLog() : nullptr;
  TRunStack* claimed = noted ? &ClaimedRuns(*log) : nullptr;
  const size_t taken = noted ? TakeRuns(*claimed, *log, list, first, last) : 0;
  // Read through plain pointers: the stack is the thread's, and a store to
  // a token would make the compiler load its bounds again on every token.
  // Nothing is pushed on it while the range is read.
  const TRun* run = taken != 0 ? TakenRuns(*claimed, taken) : nullptr;
  const TRun* const runsEnd = run + taken;
  bool breaks = LineBreaksBefore(StartToken) > 0 || LineBreaksAfter(StartToken) > 0;
  // Most ranges step over no run and lie in one block.
  if (taken == 0 && list->StorageRunFrom(StartToken).Count > last - first) {
    breaks = IndentSlots(StartToken, last - first, shift, Add, ClaimNode, WidthStop) || breaks;
  } else {
    // The range is read in order: stepping through the storage costs no
    // division per token. Shifts and claims move no token.
    TTokenReader tokens(list, StartToken);
    for (int32_t i = first + 1; i <= last;) {
      while (run != runsEnd && run->Last < i) ++run;
      if (run != runsEnd && run->First <= i) {
        i = run->Last + 1;
        ++run;
        continue;
      }
      // The tokens up to the next run are read without a test for a run at
      // each of them, stepping from slot to slot where the list allows.
      const int32_t stop = run != runsEnd ? std::min(run->First - 1, last) : last;
      TTokenReader::TStretch stretch(tokens);
      for (; i <= stop; ++i) {
        TSourceToken* t = stretch.Next(i);
        if (IsBlankOrBreak(t)) continue;
        // The next solid token, read ahead through the reader: one past the
        // range is left as it is.
        if (IndentStep(t, StartToken, shift, Add, ClaimNode, WidthStop, [&]() -> TSourceToken* {
              for (int32_t j = i + 1; j <= last; ++j) {
                TSourceToken* next = tokens[j];
                if (!IsBlankOrBreak(next)) return next;
              }
              return nullptr;
            })) {
          breaks = true;
        }
      }
    }
  }
  if (taken != 0) DropRuns(*claimed, taken);
  // Short ranges keep no note: IndentRange read those in one block itself,
  // and this test passes over those spread across blocks.
  if (noted && !breaks && last - first > kShortIndentRange) {
    claimed->push_back({list, first, last, log->Tokens.size(), 0, 0, false});
  }
}

// IndentTokenRange, with Shift still to take the width of the tokens back
// from Start to position WidthStop on its line where WidthStop is not
// negative, a width the caller knows not to leave the shift zero: it is
// read only where a line starts inside the range, which few ranges hold,
// and is the same then, as the pass edits no token before Start.
[[gnu::always_inline]] inline void IndentRange(TSourceToken* StartToken, TSourceToken* EndToken,
                                               bool NewLine, int32_t Indent, int32_t Shift,
                                               bool Add, TLz_Node* ClaimNode, int32_t WidthStop) {
  if (StartToken == nullptr || EndToken == nullptr) return;
  // Claim's test without its call: the registers the call would save and
  // load cost more than the test.
  if (ClaimNode != nullptr && !IsBlankOrBreak(StartToken) && StartToken->LayoutNode() == nullptr) {
    StartToken->SetLayoutNode(ClaimNode);
  }
  int32_t shift = Shift;
  if (NewLine || LineBreaksBefore(StartToken) > 0) {
    StartToken->SetLineBreakBefore(1);
    AddSpacesBefore(StartToken, Indent, Add);
    shift = Indent;
    WidthStop = -1;
  }
  const TSourceTokenList* list = StartToken->OwnerList;
  if ((shift == 0 && WidthStop < 0) || list == nullptr) return;
  const int32_t last = std::min(EndToken->PosInList, list->Count() - 1);
  const int32_t first = StartToken->PosInList;
  // A range of one token has nothing after its start to shift, and a pass
  // over a range holding it reads it as cheaply as it would step over a
  // record of it.
  if (last == first) return;
  // Most ranges are a few tokens side by side in one block: no run lies
  // inside one and none is noted of it, so they are read slot by slot
  // without the thread's records, the reader and the registers the longer
  // pass keeps.
  if (last - first <= kShortIndentRange && list->StorageRunFrom(StartToken).Count > last - first) {
    IndentSlots(StartToken, last - first, shift, Add, ClaimNode, WidthStop);
    return;
  }
  IndentLongRange(StartToken, list, first, last, shift, Add, ClaimNode, WidthStop);
}
}  // namespace

void TLz_Node::IndentTokenRange(TSourceToken* StartToken, TSourceToken* EndToken, bool NewLine,
                                int32_t Indent, int32_t Shift, bool Add, TLz_Node* ClaimNode) {
  IndentRange(StartToken, EndToken, NewLine, Indent, Shift, Add, ClaimNode, -1);
}

void TLz_Node::IndentTokens(TSourceToken* StartToken, TSourceToken* EndToken, bool NewLine,
                            int32_t Indent, int32_t Shift, bool Add) {
  IndentTokenRange(StartToken, EndToken, NewLine, Indent, Shift, Add, nullptr);
}

void TLz_Node::IndentNode(bool NewLine, int32_t Indent, int32_t Shift) {
  IndentTokenRange(StartToken(), EndToken(), NewLine, Indent, Shift, true, this);
}

namespace {
// Whether WidthBackToLineStart from After down to Stop is sure to be more
// than zero, told from the first solid token before After alone, looked for
// in the few slots before After's; no when that does not settle it.
// Slots is After's list's SlotsBefore(After), which a caller that has just
// tested the list for a run from After has the tests of at hand.
[[gnu::noinline]] bool WidthBeforeNotZero(const TSourceToken* After, int32_t Slots, int32_t Stop) {
  const int32_t near = std::min({Slots, After->PosInList - Stop, int32_t{4}});
  for (int32_t k = 1; k <= near; ++k) {
    const TSourceToken* t = TSourceTokenList::SlotBefore(After, k);
    if (IsBlankOrBreak(t)) continue;
    if (t->Spacing().pp_linebreakafter > 0) return false;
    const WideStringView text = t->TokenText.View();
    return !text.empty() && text.back() > u' ' && text.back() < 0x7f;
  }
  return false;
}

// Indents a node whose first and last token are Start and End, its first
// line shifted to where it stands after OffsetToken.
void IndentFrom(TLz_Node* Node, TSourceToken* Start, TSourceToken* End, bool NewLine,
                int32_t Indent, TSourceToken* OffsetToken) {
  int32_t shift = SpacesBefore(Start);
  // A node of one token has nothing after its start to shift, and one on a
  // new line shifts by its indent: the walk back to the offset would measure
  // a width nobody reads.
  if (Start == End || NewLine || LineBreaksBefore(Start) > 0 || Start->OwnerList == nullptr ||
      OffsetToken == nullptr) {
    IndentClaimed(Node, Start, End, NewLine, Indent, shift);
    return;
  }
  // The width is read only where a line starts in the range, once the
  // shift is known not to be zero: blanks before the start make it so, as
  // does a token just before it that ends in a character other than a
  // blank or a line break with no line break after it.
  const int32_t stop = OffsetToken->PosInList;
  // A node that starts at its offset token, as many do, has no width back to
  // walk: with no blanks before it, nothing moves but its start's claim
  // (none without an end token, as IndentTokenRange leaves it).
  if (shift == 0 && stop >= Start->PosInList && End != nullptr) {
    Claim(Start, Node);
    return;
  }
  if (shift > 0 || WidthBeforeNotZero(Start, Start->OwnerList->SlotsBefore(Start), stop)) {
    IndentRange(Start, End, false, Indent, shift, true, Node, stop);
    return;
  }
  shift += WidthBackToLineStart(Start->OwnerList, Start, stop);
  IndentClaimed(Node, Start, End, NewLine, Indent, shift);
}
}  // namespace

namespace {
// The indent and wrap steps of a range of the Later positions after Start,
// side by side in its block, that an indent pass from an offset reads
// whole (see IndentFrom) and a wrap check reads too: the two read the same
// tokens, and read together cost one walk. Where no token after Start
// starts or ends a line, which is so for nearly every expression inside a
// line, the pass only claims (Start with the rest) and the check's answer
// stands; else nothing is settled (answers false), and the claims made are
// those the pass makes again. Fits tells whether the range fits from
// column 0, as ShortRangeFits would, whose column after it is left in
// Column.
[[gnu::always_inline]] inline bool ClaimAndMeasure(TSourceToken* Start, int32_t Later,
                                                   TLz_Node* Node, int32_t MaxWidth, bool& Fits,
                                                   int32_t& Column) {
  const TPackedSpacing* const spacing = TSourceTokenList::PackedSpacingOf(Start);
  const TSourceTokenSpacing first = TSourceTokenList::ReadSpacing(Start, spacing[0]);
  // A block without its own table is left to the pass that makes it.
  TLz_Node** const claims = TSourceTokenList::LayoutNodesFrom(Start);
  if (first.pp_linebreakafter > 0 || claims == nullptr) return false;
  if (claims[0] == nullptr) claims[0] = Node;
  int32_t column = first.pp_spacebefore + static_cast<int32_t>(Start->TokenText.size());
  bool fits = column <= MaxWidth;
  column += first.pp_spaceafter;
  for (int32_t k = 1; k <= Later; ++k) {
    TSourceToken* t = TSourceTokenList::SlotAfter(Start, k);
    if (IsBlankOrBreak(t)) continue;
    const TSourceTokenSpacing x = TSourceTokenList::ReadSpacing(t, spacing[k]);
    if (x.pp_linebreakbefore > 0 || x.pp_linebreakafter > 0) return false;
    if (claims[k] == nullptr) claims[k] = Node;
    if (t->TokenType == ttPeriod) {
      ++column;
      continue;
    }
    const int32_t reach = static_cast<int32_t>(t->TokenText.size()) + column + x.pp_spacebefore;
    fits = fits && reach <= MaxWidth;
    column = reach + x.pp_spaceafter;
  }
  Fits = fits;
  Column = column;
  return true;
}

// EndLeafLayout of an expression, whose AfterLayout is the base's: an
// expression of a few tokens laid out from an offset inside a line, the
// most common, has its indent pass and its wrap check read its tokens in
// one walk.
[[gnu::noinline]] void EndExpressionLayout(TLz_Node* Node, bool NewLine, int32_t Indent,
                                           int32_t Shift, TSourceToken* OffsetToken) {
  const TLzNodeFormat* format = Node->FormatIfMade();
  if (NewLine || OffsetToken == nullptr ||
      (format != nullptr && format->AlignTokens != nullptr)) {
    EndLeafLayout(Node, NewLine, Indent, Shift, OffsetToken, nullptr, [] {});
    return;
  }
  TSourceToken* start = BaseStartToken(Node);
  TSourceToken* end = BaseEndToken(Node);
  if (start == nullptr || end == nullptr || start->OwnerList == nullptr ||
      IsBlankOrBreak(start) || start->TokenType == ttPeriod || LineBreaksBefore(start) > 0) {
    EndLeafLayout(Node, NewLine, Indent, Shift, OffsetToken, nullptr, [] {}, start, end);
    return;
  }
  const int32_t later = end->PosInList - start->PosInList;
  const int32_t shift = SpacesBefore(start);
  const int32_t stop = OffsetToken->PosInList;
  // IndentFrom's steps up to the pass over the range's slots: ranges it
  // settles otherwise are left to it.
  const TSourceTokenList* list = start->OwnerList;
  if (later <= 0 || later > kShortIndentRange || (shift == 0 && stop >= start->PosInList) ||
      list->StorageRunFrom(start).Count <= later ||
      (shift == 0 && !WidthBeforeNotZero(start, list->SlotsBefore(start), stop))) {
    EndLeafLayout(Node, NewLine, Indent, Shift, OffsetToken, nullptr, [] {}, start, end);
    return;
  }
  const int32_t maxWidth = FmtOpt()->MaxLineWidth;
  bool fits = false;
  int32_t column = 0;
  if (!ClaimAndMeasure(start, later, Node, maxWidth, fits, column)) {
    Claim(start, Node);
    int32_t widthStop = stop;
    int32_t indentShift = shift;
    IndentSlots(start, later, indentShift, true, Node, widthStop);
    WrapLines(Node, start, end);
    return;
  }
  if (TheLayoutEditLogOpen) {
    // WrapLines's record of the last range found to fit, read and kept as
    // it reads and keeps it.
    const TLzLayoutEditLog& log = LayoutEditLog();
    TLastShortFit& fit = TheLastShortFit;
    const bool noted = fit.Stamp.Matches(log, start, maxWidth);
    if (noted && later <= fit.Later) return;
    if (fits) {
      fit.Stamp.Take(log, start, maxWidth);
      fit.Later = later;
      fit.Column = column;
      fit.Bound = false;
      return;
    }
  } else if (fits) {
    return;
  }
  WrapRange(Node, start, end, maxWidth);
}
}  // namespace

void TLz_Node::IndentFromOffset(bool NewLine, int32_t Indent, TSourceToken* OffsetToken) {
  TSourceToken* start = StartToken();
  if (start == nullptr) return;
  IndentFrom(this, start, EndToken(), NewLine, Indent, OffsetToken);
}

namespace {
// Lines up a node's align tokens and empties them. Apart from the test in
// AlignColumns, which runs for every node laid out and finds nothing for
// nearly all: this body's set-up would otherwise be paid on each call.
[[gnu::noinline]] void AlignListedColumns(TLz_Node* Node, TSourceTokenList& tokens) {
  if (tokens.Count() > 1) {
    TSmallStack<TSourceToken*, 16> held;
    for (int32_t i = 0; i < tokens.Count(); ++i) held.Push(tokens.GetToken(i));
    Node->AlignTokenColumns(held.begin(), tokens.Count());
  }
  tokens.Clear();
}
}  // namespace

void TLz_Node::AlignTokenColumns(TSourceToken* const* Tokens, int32_t Count) {
  if (Count < 2) return;
  // Every column is measured before any token moves.
  TSmallStack<int32_t, 16> columns;
  int32_t widest = 0;
  for (int32_t i = 0; i < Count; ++i) {
    const int32_t column = TokenColumn(Tokens[i], true);
    columns.Push(column);
    widest = std::max(widest, column);
  }
  for (int32_t i = 0; i < Count; ++i) {
    const int32_t column = columns.begin()[i];
    if (column < widest) Tokens[i]->SetSpaceBefore(widest - column);
  }
}

void TLz_Node::AlignColumns() {
  const TLzNodeFormat* format = FormatPart();
  if (format == nullptr || format->AlignTokens == nullptr) return;
  AlignListedColumns(this, *format->AlignTokens);
}

// ---- wrapping -----------------------------------------------------------------------

namespace {

// For each node met while looking for anchors, the nearest layout ancestor
// that starts at another token. A left-deep chain (a + b + ... + z) has one
// level per operator, all starting at its first term: without the jump each
// wrapped term would climb the whole chain again.
TLz_Node* OtherStartAbove(TLz_Node* Node) {
  const TSourceToken* start = Node->StartToken();
  TLz_Node* m = Node->GetLayoutParent();
  TLzLayoutEditLog& log = LayoutEditLog();
  if (!log.Open) {
    // Outside a statement's layout nodes come and go: nothing is kept.
    while (m != nullptr && m->StartToken() == start) m = m->GetLayoutParent();
    return m;
  }
  static thread_local TPerLayout<std::unordered_map<const TLz_Node*, TLz_Node*>> above;
  std::unordered_map<const TLz_Node*, TLz_Node*>& memo = above.Get();
  std::vector<const TLz_Node*> path{Node};
  while (m != nullptr && m->StartToken() == start) {
    const auto known = memo.find(m);
    if (known != memo.end()) {
      m = known->second;
      break;
    }
    path.push_back(m);
    m = m->GetLayoutParent();
  }
  for (const TLz_Node* p : path) memo[p] = m;
  return m;
}

// The lowest position an edit since a mark of the edit log touched, for any
// mark: a tree of minima over the log's positions, taken up to the log's
// length when asked. The levels of a nesting past the width each wrap the
// lines inside them, and the columns the anchor search reads stay as they
// were while no edit reached a position at or before theirs.
class TEditLows {
 public:
  // Whether an edit from Mark to the log's end touched a position at or
  // before Position.
  bool EditedUpTo(const TLzLayoutEditLog& Log, size_t Mark, int32_t Position) {
    if (Mark >= Log.Tokens.size()) return false;
    Take(Log);
    for (size_t l = Mark + FLeaves, r = FCount + FLeaves; l < r; l >>= 1, r >>= 1) {
      if ((l & 1) != 0 && FTree[l++] <= Position) return true;
      if ((r & 1) != 0 && FTree[--r] <= Position) return true;
    }
    return false;
  }
  size_t size() const { return FTree.size(); }
  void clear() {
    FTree.clear();
    FLeaves = 0;
    FCount = 0;
  }
  void swap(TEditLows& Other) noexcept {
    FTree.swap(Other.FTree);
    std::swap(FLeaves, Other.FLeaves);
    std::swap(FCount, Other.FCount);
  }

 private:
  // The edits the tree does not hold yet go in as a batch, each level's
  // minima made again only over the stretch they changed.
  void Take(const TLzLayoutEditLog& Log) {
    const size_t n = Log.Tokens.size();
    if (n <= FCount) return;
    if (n > FLeaves) {
      size_t leaves = std::max<size_t>(FLeaves, 256);
      while (leaves < n) leaves *= 2;
      FTree.assign(2 * leaves, INT32_MAX);
      FLeaves = leaves;
      FCount = 0;  // every level is made again from the leaves
    }
    for (size_t k = FCount; k < n; ++k) FTree[FLeaves + k] = Log.Tokens[k]->PosInList;
    const bool rebuilt = FCount == 0;
    size_t lo = FLeaves + (rebuilt ? 0 : FCount);
    size_t hi = FLeaves + n - 1;
    while (lo > 1) {
      lo >>= 1;
      hi >>= 1;
      for (size_t i = lo; i <= hi; ++i) FTree[i] = std::min(FTree[2 * i], FTree[2 * i + 1]);
    }
    FCount = n;
  }

  std::vector<int32_t> FTree;  // minima; the leaves from FLeaves on
  size_t FLeaves = 0;
  size_t FCount = 0;  // the log's entries the leaves hold
};

// What the anchor search keeps of a node of a chain of layout levels that
// start at different tokens: the next such level above it and its start
// (fixed while a statement is laid out), and, as the edit log stood at
// Stamp, its start's column and the nearest level above whose start stands
// further left (Left; nil for none). Levels between a node and its Left
// start at its column or right of it: a search for a start left of a column
// the node's own start passes steps over all of them at once.
struct TAnchorLevel {
  TLz_Node* Above = nullptr;
  TSourceToken* Start = nullptr;
  TLz_Node* Left = nullptr;
  int32_t Column = 0;
  size_t Stamp = 0;
  bool Linked = false;
  bool Measured = false;
  // Left was not looked for: a level above starts in another list or after
  // this one's start, which the edit positions cannot tell about.
  bool Plain = false;
  // The last level up the chain from this one (this one included) that has
  // a start, once looked for; nil for none.
  bool Topped = false;
  TLz_Node* Top = nullptr;
};

class TAnchorLevels {
 public:
  // Node's entry, its chain link made where it was not; moves every other
  // entry.
  TAnchorLevel& Linked(TLz_Node* Node) {
    TAnchorLevel& e = FTable.Make(Node);
    if (!e.Linked) {
      TSourceToken* start = Node->StartToken();
      TLz_Node* above = OtherStartAbove(Node);
      // OtherStartAbove made no entry of this table: e still stands.
      e.Start = start;
      e.Above = above;
      e.Linked = true;
    }
    return e;
  }
  // The last level up the chain from Node that has a start, or nil.
  TLz_Node* Top(TLz_Node* Node) {
    FPath.clear();
    TLz_Node* top = nullptr;
    for (TLz_Node* n = Node; n != nullptr;) {
      const TAnchorLevel& e = Linked(n);
      if (e.Topped) {
        top = e.Top;
        break;
      }
      FPath.push_back(n);
      n = e.Above;
    }
    // Set from the top down: each level's answer is the one above it,
    // unless none above has a start and it has.
    for (size_t k = FPath.size(); k-- > 0;) {
      TAnchorLevel& e = Linked(FPath[k]);
      if (top == nullptr && e.Start != nullptr) top = FPath[k];
      e.Top = top;
      e.Topped = true;
    }
    return top;
  }
  size_t size() const { return FTable.Capacity(); }
  void clear() {
    FTable.Reset(65536);
    FPath.clear();
  }
  void swap(TAnchorLevels& Other) noexcept {
    FTable.Swap(Other.FTable);
    FPath.swap(Other.FPath);
  }

 private:
  TLzGenerationTable<TLz_Node, TAnchorLevel, 4> FTable;
  std::vector<TLz_Node*> FPath;
};

// The levels' records of one statement's layout.
struct TAnchorState {
  TAnchorLevels Levels;
  TEditLows Lows;
  // The levels being settled, innermost last: where each goes on from.
  struct TFrame {
    TLz_Node* Node;
    TLz_Node* Next;
    int32_t Column;
  };
  std::vector<TFrame> Frames;
  size_t size() const { return std::max(Levels.size(), Lows.size()); }
  void clear() {
    Levels.clear();
    Lows.clear();
    Frames.clear();
  }
  void swap(TAnchorState& Other) noexcept {
    Levels.swap(Other.Levels);
    Lows.swap(Other.Lows);
    Frames.swap(Other.Frames);
  }

  // Whether E's column and Left hold as the tokens stand: a column reads
  // only its own token and those before it on its line.
  bool Current(const TAnchorLevel& E, const TLzLayoutEditLog& Log) {
    return E.Measured && !Lows.EditedUpTo(Log, E.Stamp, E.Start->PosInList);
  }

  // Makes Node's column and Left current; Node has a start.
  void Settle(TLz_Node* Node, const TLzLayoutEditLog& Log) {
    if (Current(Levels.Linked(Node), Log)) return;
    Frames.clear();
    {
      TAnchorLevel& e = Levels.Linked(Node);
      Frames.push_back({Node, e.Above, Node->TokenColumn(e.Start, false)});
    }
    while (!Frames.empty()) {
      const TFrame f = Frames.back();
      bool plain = false;
      const TSourceToken* own = Levels.Linked(f.Node).Start;
      TLz_Node* p = f.Next;
      bool waits = false;
      while (p != nullptr) {
        const TAnchorLevel& ep = Levels.Linked(p);
        if (ep.Start == nullptr) {
          p = ep.Above;
          continue;
        }
        if (ep.Start->OwnerList != own->OwnerList || ep.Start->PosInList > own->PosInList) {
          plain = true;
          break;
        }
        if (!Current(ep, Log)) {
          Frames.back().Next = p;
          Frames.push_back({p, ep.Above, p->TokenColumn(ep.Start, false)});
          waits = true;
          break;
        }
        if (ep.Column < f.Column) break;
        p = ep.Plain ? ep.Above : ep.Left;
      }
      if (waits) continue;
      TAnchorLevel& e = Levels.Linked(f.Node);
      e.Column = f.Column;
      e.Left = plain ? nullptr : p;
      e.Plain = plain;
      e.Stamp = Log.Tokens.size();
      e.Measured = true;
      Frames.pop_back();
    }
  }
};

TAnchorState& AnchorState(const TLzLayoutEditLog& Log) {
  static thread_local TPerLayout<TAnchorState> state;
  return state.Get(Log);
}

// FindAnchorToken's search while a statement is laid out: the first level up
// the chain from Token's node whose start stands at least 10 columns left
// of Token, stepping over the levels the records show to start right of
// that; else the start of the last level with one, as the plain walk finds.
// False where the records cannot settle it. Column is Token's; the
// anchor's is left in AnchorColumn where the search read it, else -1.
bool FindAnchorLogged(TSourceToken* Token, int32_t column, const TLzLayoutEditLog& Log,
                      TSourceToken*& Anchor, int32_t& AnchorColumn) {
  TAnchorState& state = AnchorState(Log);
  AnchorColumn = -1;
  TLz_Node* const first = Token->LayoutNode();
  for (TLz_Node* n = first; n != nullptr;) {
    const TAnchorLevel& e = state.Levels.Linked(n);
    if (e.Start == nullptr || e.Start == Token) {
      n = e.Above;
      continue;
    }
    state.Settle(n, Log);
    const TAnchorLevel& s = state.Levels.Linked(n);
    if (column - s.Column >= 10) {
      if (s.Start->PosInList != Token->PosInList) {
        Anchor = s.Start;
        AnchorColumn = s.Column;
        return true;
      }
      n = s.Above;
    } else {
      n = s.Plain ? s.Above : s.Left;
    }
  }
  // No level qualified: the plain walk ends on the last start it met, which
  // is the top level's unless that one starts at Token.
  TLz_Node* top = first != nullptr ? state.Levels.Top(first) : nullptr;
  if (top == nullptr) {
    Anchor = nullptr;
    return true;
  }
  TSourceToken* start = state.Levels.Linked(top).Start;
  if (start == Token) return false;
  Anchor = start;
  return true;
}

// FindAnchorToken of Token, whose column is Column, for a wrap that reads
// the anchor's column next: where the search read it, it is left in
// AnchorColumn (else -1), as measuring it again would cost as much.
TSourceToken* AnchorOf(TLz_Node* Node, TSourceToken* Token, int32_t Column,
                       int32_t& AnchorColumn) {
  AnchorColumn = -1;
  if (Token == nullptr) return nullptr;
  if (const TLzLayoutEditLog& log = LayoutEditLog(); log.Open) {
    TSourceToken* anchor = nullptr;
    if (FindAnchorLogged(Token, Column, log, anchor, AnchorColumn)) return anchor;
  }
  return Node->FindAnchorToken(Token);
}

// The first position of List a layout edit since Mark touched; Last + 1 when
// none did up to Last.
int32_t FirstEditedSince(const TSourceTokenList* List, size_t Mark, int32_t Last) {
  int32_t first = Last + 1;
  const std::vector<const TSourceToken*>& edits = LayoutEditLog().Tokens;
  for (size_t k = Mark; k < edits.size(); ++k) {
    if (edits[k]->OwnerList == List) first = std::min(first, edits[k]->PosInList);
  }
  return first;
}

// The column after Last that a wrap pass reading From..Last would reach, or
// -1 if it would wrap. The tokens before Position read without a wrap in the
// current state, so reading starts at the line that holds Position (or at
// From, where a pass starts at column 0); the steps are the wrap pass's own.
int32_t ColumnIfNothingWraps(const TSourceTokenList* List, int32_t From, int32_t Position,
                             int32_t Last, int32_t MaxWidth) {
  int32_t begin = From;
  for (int32_t j = std::min(Position, Last); j > From; --j) {
    const TSourceToken* t = List->GetToken(j);
    if (IsBlankOrBreak(t) || t->TokenType == ttPeriod) continue;
    if (LineBreaksBefore(t) > 0) {
      begin = j;
      break;
    }
    const TSourceToken* before = t->GetSolidNeighbour(-1, true);
    if (before == nullptr || before->PosInList < From) break;
    if (before->TokenType != ttPeriod && LineBreaksAfter(before) > 0) {
      begin = j;
      break;
    }
  }
  int32_t column = 0;
  for (int32_t i = begin; i <= Last; ++i) {
    if (!ColumnStep(
            List->GetToken(i), MaxWidth, column,
            [](const TSourceToken* t) { return LastLineLength(t->TokenText.View()); },
            [](const TSourceToken* t) { return t->Spacing(); })) {
      return -1;
    }
  }
  return column;
}

}  // namespace

TSourceToken* TLz_Node::FindAnchorToken(TSourceToken* Token) {
  if (Token == nullptr) return nullptr;
  // Each level of a deep nesting asks again; the token's own column is the
  // same for all of them, and so is the answer of levels that share a start.
  const int32_t column = TokenColumn(Token, false);
  if (const TLzLayoutEditLog& log = LayoutEditLog(); log.Open) {
    TSourceToken* anchor = nullptr;
    int32_t anchorColumn = -1;
    if (FindAnchorLogged(Token, column, log, anchor, anchorColumn)) return anchor;
  }
  TSourceToken* last = nullptr;
  for (TLz_Node* n = Token->LayoutNode(); n != nullptr; n = OtherStartAbove(n)) {
    TSourceToken* start = n->StartToken();
    if (start == nullptr || start == Token) continue;
    last = start;
    if (start->PosInList != Token->PosInList && column - TokenColumn(start, false) >= 10) {
      return start;
    }
  }
  return last;
}

bool FindWrapToken(TSourceToken* Token, TSourceToken*& Alternative) {
  Alternative = Token;
  if (Token == nullptr) return true;
  const TSourceTokenList* list = Token->OwnerList;
  if (list == nullptr) return true;
  const int32_t pos = Token->PosInList;
  if (pos > 0) {
    // Only a sign on the token's own line: one that ends the line before
    // is behind a break already.
    TSourceToken* before = list->GetSolidToken(pos, -1, false);
    if (before != nullptr && before->TokenType == ttMinus && LineBreaksAfter(before) == 0 &&
        LineBreaksBefore(Token) == 0) {
      Alternative = before;
      return false;
    }
  }
  bool result = true;
  TSourceToken* candidate = Token;
  const TSourceToken* next = Token;
  for (int32_t i = pos - 1; i >= 0; --i) {
    TSourceToken* t = list->GetToken(i);
    if (IsBlankOrBreak(t)) {
      if (candidate != nullptr) break;
      continue;
    }
    // A blank the layout writes parts words as one of the input does, so
    // that formatted text wraps where its own first formatting did.
    if (candidate != nullptr && (SpacesAfter(t) > 0 || LineBreaksAfter(t) > 0 ||
                                 SpacesBefore(next) > 0 || LineBreaksBefore(next) > 0)) {
      break;
    }
    // So does a line break that reads back as no blank: after an opening
    // parenthesis, before a closing one or a concatenation. Anywhere else
    // inside a word it would read back as a blank, and the text formatted
    // again would wrap elsewhere; before a comma or a semicolon it would
    // read back the same, but a line that starts with one reads badly.
    if (candidate != nullptr && (t->TokenType == ttLeftParen || next->TokenType == ttRightParen ||
                                 next->TokenType == ttConcat)) {
      break;
    }
    next = t;
    if (t->TokenType == ttPeriod) {
      candidate = nullptr;
      result = false;
    } else {
      candidate = t;
    }
  }
  Alternative = candidate;
  return result;
}

namespace {
// Whether T is the first token of its line, as laid out so far.
bool StartsLine(const TSourceTokenList* list, const TSourceToken* t) {
  if (LineBreaksBefore(t) > 0) return true;
  for (int32_t i = t->PosInList - 1; i >= 0; --i) {
    const TSourceToken* u = list->GetToken(i);
    if (IsBlankOrBreak(u)) continue;
    return LineBreaksAfter(u) > 0;
  }
  return true;
}

// The column at which the line that holds T, which does not start it,
// starts: the indent of the level it is on. A line that starts inside a
// token spanning lines starts at column 0.
int32_t LineIndent(const TSourceTokenList* list, const TSourceToken* t) {
  const TSourceToken* first = t;
  for (int32_t i = t->PosInList - 1; i >= 0; --i) {
    const TSourceToken* u = list->GetToken(i);
    if (IsBlankOrBreak(u)) continue;
    if (LineBreaksAfter(u) > 0) break;
    if (AfterLastLineBreakChar(u->TokenText.View()) != 0) return 0;
    first = u;
    if (LineBreaksBefore(u) > 0) break;
  }
  return SpacesBefore(first);
}

// The wrap pass's step at a token T of its range that passes the widest
// line from Column, Length its width on its last line; answers the column
// after the token it wrapped. Apart from the pass, which nearly never takes
// it: its loop keeps its state in registers without this step's.
// Ahead is the first position after T's of a token that starts or ends a
// line, last + 1 for none (a wrap makes no such token after the one it
// reads): the step reads no further than that on T's line, so that a long
// line that wraps many times is not read to its end at each wrap.
[[gnu::noinline]] int32_t WrapAt(TLz_Node* Node, const TSourceTokenList* list, TSourceToken* t,
                                 TSourceToken* end, int32_t last, int32_t column, int32_t length,
                                 int32_t maxWidth, int32_t& ahead) {
  int32_t anchorColumn = -1;
  TSourceToken* anchor =
      t->LayoutNode() == nullptr ? nullptr
                                 : AnchorOf(Node, t, Node->TokenColumn(t, false), anchorColumn);
  if (IsCommentToken(t)) {
    if (LineBreaksBefore(t) == 0) t->SetLineBreakBefore(1);
    if (anchor != nullptr) {
      // Read after the line break above, as a comment's anchor may stand
      // anywhere its levels start.
      const int32_t column = Node->TokenColumn(anchor, false);
      if (column + length < maxWidth) t->SetSpaceBefore(column);
    }
    // The comment's line goes on after it unless it ends the line.
    if (LineBreaksAfter(t) > 0) return 0;
    const bool spans = AfterLastLineBreakChar(t->TokenText.View()) != 0;
    return (spans ? 0 : SpacesBefore(t)) + length + SpacesAfter(t);
  }
  // A word that stands past the width where no break could help it keeps
  // what is written against it (a closing parenthesis, a comma): a line
  // that starts with one of those gains nothing.
  if (column > maxWidth && LineBreaksBefore(t) == 0 && SpacesBefore(t) == 0) {
    const TSourceToken* before = list->GetSolidToken(t->PosInList, -1, true);
    if (before != nullptr && SpacesAfter(before) == 0 && LineBreaksAfter(before) == 0) {
      return LineBreaksAfter(t) > 0 ? 0 : column + length + SpacesAfter(t);
    }
  }
  TheLineWrapped = true;
  TSourceToken* wrap = t;
  if (TLz_Node* owner = t->LayoutNode()) {
    // Told by the node kind, which names the class: a nesting past the
    // width wraps its lines at every level, and a search of the class tree
    // at each wrap cost more than the rest of the step.
    const TLzCustomExpression* expr = AsExpression(owner);
    if ((expr != nullptr && expr->OpType == Expr_Unary) || owner->NodeKind == nkAttr) {
      if (TSourceToken* own = owner->StartToken()) wrap = own;
    }
  }
  TSourceToken* alternative = nullptr;
  FindWrapToken(wrap, alternative);
  if (alternative != nullptr) wrap = alternative;

  TSourceToken* breakToken = nullptr;
  int32_t shift = 0;
  if (anchor != nullptr) {
    // Nothing is edited from the search to the columns read here.
    if (anchorColumn < 0) anchorColumn = Node->TokenColumn(anchor, false);
    int32_t anchor2Column = -1;
    if (TSourceToken* anchor2 = AnchorOf(Node, anchor, anchorColumn, anchor2Column)) {
      if (anchor2Column < 0) anchor2Column = Node->TokenColumn(anchor2, false);
      const int32_t d1 = anchorColumn - anchor2Column;
      const int32_t d2 = Node->TokenColumn(wrap, false) - anchorColumn;
      if (d1 > d2) {
        breakToken = anchor;
        shift = d1;
      } else {
        breakToken = wrap;
        shift = d2;
      }
      if (LastLineLength(wrap->TokenText.View()) + column + SpacesBefore(wrap) - shift > maxWidth) {
        breakToken = nullptr;
      }
      if (breakToken != nullptr && StartsLine(list, breakToken)) {
        // A token that starts its line stands at the indent of its level:
        // moving it left would move the lines of the levels after it that
        // start at the same column. Only an indent that leaves no room on
        // the line (levels nested past the width) moves left.
        if (SpacesBefore(breakToken) < maxWidth) breakToken = nullptr;
      } else if (breakToken != nullptr &&
                 Node->TokenColumn(breakToken, false) - shift < LineIndent(list, breakToken)) {
        // Nor does a wrap move a token left of the line it came from: an
        // anchor further left belongs to a level around that line's own.
        breakToken = nullptr;
      }
    }
  }
  int32_t target = 0;
  if (breakToken == nullptr) {
    // No break lets the word fit: it goes on a line of its own at the
    // indent of the line it was on and overflows there. One that starts its
    // line already is left where it is.
    if (StartsLine(list, wrap)) {
      // Unless levels nested past the width left no room on its line: it
      // then goes on at the indent of the line before it.
      const TSourceToken* before = list->GetSolidToken(wrap->PosInList, -1, true);
      const int32_t indent = before == nullptr          ? 0
                             : StartsLine(list, before) ? SpacesBefore(before)
                                                        : LineIndent(list, before);
      if (SpacesBefore(wrap) < maxWidth || indent >= SpacesBefore(wrap)) {
        if (LineBreaksAfter(t) > 0) return 0;
        return column + length + SpacesBefore(t) + SpacesAfter(t);
      }
      target = SpacesBefore(wrap);
      shift = target - indent;
    } else {
      const int32_t indent = LineIndent(list, wrap);
      wrap->SetSpaceBefore(0);
      target = Node->TokenColumn(wrap, false);
      shift = std::max(0, target - indent);
    }
    breakToken = wrap;
  } else {
    target = Node->TokenColumn(breakToken, false);
  }
  // Past T, up to Ahead, no token starts or ends a line unless T ends its
  // own: the search for the end of the block steps over them, and the
  // indent pass, which moves only the tokens that start lines, need not
  // read them when the block holds no line after T's.
  const int32_t at = t->PosInList;
  if (ahead <= at) {
    ahead = at + 1;
    while (ahead <= last) {
      const TSourceToken* u = list->GetToken(ahead);
      if (!IsBlankOrBreak(u) && (LineBreaksBefore(u) > 0 || LineBreaksAfter(u) > 0)) break;
      ++ahead;
    }
  }
  const bool endsLine = LineBreaksAfter(t) > 0;
  TSourceToken* blockEnd = end;
  const TSourceToken* previous = breakToken;
  bool linesAfter = false;
  for (int32_t j = breakToken->PosInList + 1; j <= last; ++j) {
    if (j > at && !endsLine && j < ahead) {
      j = ahead;
      if (j > last) break;
      previous = list->GetSolidToken(j, -1, true);
    }
    TSourceToken* u = list->GetToken(j);
    if (IsBlankOrBreak(u)) continue;
    const bool startsLine = LineBreaksBefore(u) > 0 || LineBreaksAfter(previous) > 0;
    if (startsLine && Node->TokenColumn(u, true) < target) {
      blockEnd = const_cast<TSourceToken*>(previous);
      break;
    }
    // A token that only ends its line moves nothing inside the block: the
    // indent pass shifts the token after it, which is read next and counts
    // if it is in the block. A long last line that ends the statement would
    // otherwise send every wrap on it through the rest of the line.
    if (j > at && startsLine) linesAfter = true;
    previous = u;
  }
  if (!linesAfter && !endsLine && blockEnd->PosInList > at) blockEnd = t;
  breakToken->SetLineBreakBefore(1);
  if (SpacesBefore(breakToken) < target) breakToken->SetSpaceBefore(target);
  TLz_Node::IndentTokens(breakToken, blockEnd, true, shift, 0, false);
  // The pass reads on after T, which ends its line or stands on the line
  // the break began.
  if (LineBreaksAfter(t) > 0) return 0;
  return Node->TokenColumn(t, false) + LastLineLength(t->TokenText.View()) + SpacesAfter(t);
}

// A statement's last step where a line of it wrapped: no line inside a
// parenthesis starts left of the line that opened it. A word that no break
// lets fit goes to the indent of the line it was on, and a wrap after it may
// move the line that opened its level to the right of it; a closing
// parenthesis there would read as closing a level around its own. Such a
// line moves right to the indent of the opening line, unless that indent
// leaves no room on a line (levels nested past the width), where lines
// moved back left on purpose.
void KeepLevelsRight(TSourceToken* start, TSourceToken* end, int32_t maxWidth) {
  const TSourceTokenList* list = start->OwnerList;
  if (list == nullptr) return;
  const int32_t last = std::min(end->PosInList, list->Count() - 1);
  // The indent of the line of each open parenthesis.
  static thread_local std::vector<int32_t> levels;
  levels.clear();
  int32_t lineIndent = 0;
  const TSourceToken* previous = nullptr;
  for (int32_t i = start->PosInList; i <= last; ++i) {
    TSourceToken* t = list->GetToken(i);
    if (IsBlankOrBreak(t)) continue;
    if (previous == nullptr || LineBreaksBefore(t) > 0 || LineBreaksAfter(previous) > 0) {
      // A comment keeps the place the comment passes give it.
      if (!levels.empty() && SpacesBefore(t) < levels.back() && levels.back() < maxWidth &&
          !IsCommentToken(t)) {
        t->SetSpaceBefore(levels.back());
      }
      lineIndent = SpacesBefore(t);
    } else if (AfterLastLineBreakChar(previous->TokenText.View()) != 0) {
      // A line that starts inside a literal has no indent of the layout's.
      lineIndent = 0;
    }
    if (t->TokenType == ttLeftParen) {
      levels.push_back(lineIndent);
    } else if (t->TokenType == ttRightParen && !levels.empty()) {
      levels.pop_back();
    }
    previous = t;
  }
  // A statement nested past the width does not keep its depth's room.
  if (levels.capacity() > 4096) std::vector<int32_t>().swap(levels);
}

// The wrap pass itself, over a range that may need it.
[[gnu::noinline]] void WrapRange(TLz_Node* Node, TSourceToken* start, TSourceToken* end,
                                 int32_t maxWidth) {
  const TSourceTokenList* list = start->OwnerList;
  const int32_t last = std::min(end->PosInList, list->Count() - 1);
  int32_t column = 0;
  int32_t from = start->PosInList;
  // The flag kept beside the log: asking the log itself costs a call to set
  // up the thread's copy, and this pass runs for nearly every node.
  const bool logged = TheLayoutEditLogOpen;
  // Looked up once: nothing else writes the records while this pass runs.
  TLzLayoutEditLog* log = logged ? &LayoutEditLog() : nullptr;
  TLastWrapPass& lastPass = TheLastWrapPass;
  if (logged) {
    if (lastPass.Last == last && lastPass.Stamp.Matches(*log, start, maxWidth)) return;
    lastPass.Stamp.Start = nullptr;
  }
  TShortLinesByStart* passes = logged ? &ShortLines(*log) : nullptr;
  TRunStack* shortRuns = logged ? &ShortRuns(*log) : nullptr;
  std::vector<const TSourceToken*>* edits = logged ? &log->Tokens : nullptr;
  // Nothing else makes a place while this pass runs: the place found here
  // takes what it notes.
  TShortLinesByStart::TRecord* place = logged ? &passes->Place(start) : nullptr;
  TShortLines* noted = nullptr;
  const size_t editsBefore = logged ? edits->size() : 0;
  if (logged) {
    if (place->Held) noted = &place->Lines;
    if (noted != nullptr && noted->End <= last &&
        !EditedSince(list, from, noted->End, noted->EditMark)) {
      column = noted->Column;
      from = noted->End + 1;
      if (from > last) {
        // A pass from the same start read the whole range (the parent of a
        // node that ends where it does): the runs noted inside it are let go
        // of, as a pass would, and the record only moves its mark on; the
        // range is noted again as that pass noted it.
        TRunStack& stack = *shortRuns;
        while (RunInside(stack, list, start->PosInList, last)) stack.pop_back();
        noted->EditMark = edits->size();
        if (noted->Measured) {
          stack.push_back(
              {list, start->PosInList, last, edits->size(), noted->Need, column, noted->Breaks});
        }
        lastPass.Stamp.Take(*log, start, maxWidth);
        lastPass.Last = last;
        return;
      }
    }
  }
  bool wrapped = false;
  int32_t firstWrap = last;  // a wrap may leave its own token as it was
  int32_t ahead = -1;        // WrapAt's: not looked for yet
  const size_t taken = logged ? TakeRuns(*shortRuns, *log, list, start->PosInList, last) : 0;
  // Read through plain pointers: the stack is the thread's, and a store to
  // a token would make the compiler load its bounds again on every token.
  // Nothing is pushed on it while the range is read: a wrap's indent pass
  // claims nothing.
  const TRun* run = taken != 0 ? TakenRuns(*shortRuns, taken) : nullptr;
  const TRun* const runsEnd = run + taken;
  // What this pass notes of itself if nothing wraps, while it reads from its
  // start or goes on from a record of a pass that did: the widest reach
  // before the first line break, relative to the column 0 a pass starts at,
  // and whether a line broke.
  const bool resumed = from != start->PosInList;
  const bool noting = logged && (!resumed || noted->Measured);
  int32_t need = resumed ? noted->Need : 0;
  bool breaks = resumed && noted->Breaks;
  // The range is read in order, as the indent pass reads its own; a wrap
  // edits spacing only and moves no token.
  TTokenReader tokens(list, start);
  for (int32_t i = from; i <= last;) {
    while (run != runsEnd && run->First < i) ++run;
    if (run != runsEnd && run->First == i) {
      if (column + run->Need <= maxWidth) {
        if (!breaks) need = std::max(need, column + run->Need);
        if (run->Breaks) {
          breaks = true;
          column = run->End;
        } else {
          column += run->End;
        }
        i = run->Last + 1;
        ++run;
        continue;
      }
      // A run that may not fit is read token by token.
      ++run;
    }
    // The tokens up to the next run are read without a test for a run at
    // each of them.
    int32_t stop = run != runsEnd ? std::min(run->First - 1, last) : last;
    TTokenReader::TSpacedStretch stretch(tokens);
    for (; i <= stop; ++i) {
      TSourceToken* t = stretch.Next(i);
      if (IsBlankOrBreak(t)) continue;
      if (t->TokenType == ttPeriod) {
        ++column;
        continue;
      }
      // Read once: outer passes read every token of the ones inside again.
      // Only the wrap below writes to the token, after its last use.
      const TSourceTokenSpacing& x = stretch.Spacing();
      if (x.pp_linebreakbefore > 0) {
        column = 0;
        breaks = true;
      }
      const int32_t length = LastLineLength(t->TokenText.View());
      if (length + column + x.pp_spacebefore <= maxWidth) {
        if (!breaks) need = std::max(need, length + column + x.pp_spacebefore);
        if (x.pp_linebreakafter > 0) {
          column = 0;
          breaks = true;
        } else {
          column += length + x.pp_spacebefore + x.pp_spaceafter;
        }
        continue;
      }
      // A wrap edits tokens after it: the runs read before no longer hold.
      if (!wrapped) firstWrap = i;
      wrapped = true;
      run = runsEnd;
      stop = last;
      column = WrapAt(Node, list, t, end, last, column, length, maxWidth, ahead);
      stretch.Reload();
    }
  }
  // The runs read are let go of: the record this pass notes stands for them.
  if (taken != 0) DropRuns(*shortRuns, taken);
  if (!logged) return;
  if (wrapped) {
    // The levels of a left-deep chain share this start and each would read
    // the whole range again after a wrap. What such a read would find is
    // settled by reading again only from the line of the first edit: the
    // tokens before it are as this pass read them.
    const int32_t changed = std::min(firstWrap, FirstEditedSince(list, editsBefore, last));
    column = ColumnIfNothingWraps(list, start->PosInList, changed, last, maxWidth);
    if (column < 0) {
      place->Held = false;
      return;
    }
  }
  const bool measured = noting && !wrapped;
  const TShortLines lines{last, column, edits->size(), need, breaks, measured};
  place->Lines = lines;
  place->Held = true;
  lastPass.Stamp.Take(*log, start, maxWidth);
  lastPass.Last = last;
  // From column 0 the column after the range is the same whether a line
  // broke in it or not.
  if (measured)
    shortRuns->push_back({list, start->PosInList, last, edits->size(), need, column, breaks});
}
}  // namespace

void TLz_Node::WrapLongLines() {
  TSourceToken* start = StartToken();
  TSourceToken* end = EndToken();
  WrapLines(this, start, end);
}

}  // namespace lz
