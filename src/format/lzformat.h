// What the formatting steps share: the sets of output formats and the
// token-list helpers of the layout and the passes.
#pragma once

#include <cstdint>
#include <vector>

#include "base/lzbasetype.h"
#include "nodes/u_nodes.h"

namespace lz {

// Source code in another language.
constexpr bool IsCodeOutputFormat(int32_t f) { return f >= ofCsharp && f <= ofprocobol; }
constexpr bool IsHtmlSpanOutputFormat(int32_t f) {
  return f == ofhtml || f == ofhtmlkeeplayout || f == ofhtmlkeeplayoutmodifycase;
}
constexpr bool IsHtmlFontOutputFormat(int32_t f) {
  return f == ofhtml2 || f == ofhtmlkeeplayout2 || f == ofhtmlkeeplayout2modifycase;
}
constexpr bool IsHtmlOutputFormat(int32_t f) { return f >= ofhtml && f <= ofhtmlkeeplayout2modifycase; }
constexpr bool IsRtfOutputFormat(int32_t f) { return f >= ofrtf && f <= ofrtfkeeplayoutmodifycase; }
// The tokens are written with their input spacing.
constexpr bool IsKeepLayoutOutputFormat(int32_t f) {
  return (f >= ofhtmlkeeplayout && f <= oftxtmodifycase) || f == ofrtfkeeplayout ||
         f == ofrtfkeeplayoutmodifycase;
}
// The tokens are written in their input letter case.
constexpr bool IsKeepCaseOutputFormat(int32_t f) {
  return f == ofhtmlkeeplayout || f == ofhtmlkeeplayout2 || f == ofrtfkeeplayout;
}

// Plain output outside one-line mode writes a token's text as it stands,
// after the case option, unless it is a line continuation (written as its
// raw text): a comment or a literal too, whose later lines are the user's.
// The statement's render loop writes such tokens itself, as EmitToken would.
inline bool WrittenAsItStands(const TSourceToken* Token) {
  return Token->TokenCode != kTcLineBreak;
}

// Reads a list's tokens by position, stepping through the slots where the
// list keeps them side by side instead of indexing each one: the passes over
// a script, the render loop and the wrap pass read every token, some of them
// several times. Forward reads are the cheap ones. It holds while no token
// is added to the list or taken out of it, which no formatting step does.
class TTokenReader {
 public:
  explicit TTokenReader(const TSourceTokenList* List) : FList(List) {}
  // A reader whose first run starts at From, the list's token at its
  // position: a pass over a range holds its first token, and entering the
  // run from the token's slot spares the search for its position's block,
  // which cost more than the reads of most ranges.
  TTokenReader(const TSourceTokenList* List, TSourceToken* From) : FList(List) {
    const TSourceTokenList::TStorageRun run = List->StorageRunFrom(From);
    if (run.Count <= 0) return;
    FRun = run.First;
    FFirst = From->PosInList;
    FCount = static_cast<uint32_t>(run.Count);
  }
  TSourceToken* operator[](int32_t Index) {
    const uint32_t k = static_cast<uint32_t>(Index - FFirst);
    if (k < FCount) return TSourceTokenList::SlotAfter(FRun, static_cast<int32_t>(k));
    return Enter(Index);
  }
  // The token at Index, and in After how many of the positions after it
  // are in the slots after its own: a pass that reads on steps to them.
  TSourceToken* At(int32_t Index, int32_t& After) {
    TSourceToken* t = (*this)[Index];
    const uint32_t k = static_cast<uint32_t>(Index - FFirst);
    After = k < FCount ? static_cast<int32_t>(FCount - k) - 1 : 0;
    return t;
  }
  // Reads a stretch of positions one after another, stepping from slot to
  // slot while the list keeps them side by side: a pass over a range with
  // gaps (the runs it steps over) starts one per stretch. A Spaced stretch
  // steps the tokens' spacing with them: the slots of a storage run lie in
  // one block, whose table holds their spacing side by side, so that it is
  // not found from each token's block and slot. A write to a token may give
  // its block a table of its own: a pass reloads the spacing after one.
  template <bool Spaced>
  class TStretchOf {
   public:
    explicit TStretchOf(TTokenReader& Reader) : FReader(Reader) {}
    TSourceToken* Next(int32_t Index) {
      if (FAfter > 0) {
        --FAfter;
        if constexpr (Spaced) ++FSpacing;
        return FToken = TSourceTokenList::SlotAfter(FToken);
      }
      FToken = FReader.At(Index, FAfter);
      if constexpr (Spaced) FSpacing = TSourceTokenList::AnyPackedSpacingOf(FToken);
      return FToken;
    }
    // The spacing of the token Next answered.
    TSourceTokenSpacing Spacing() const requires Spaced {
      return TSourceTokenList::ReadSpacing(FToken, *FSpacing);
    }
    void Reload() requires Spaced { FSpacing = TSourceTokenList::AnyPackedSpacingOf(FToken); }

   private:
    TTokenReader& FReader;
    TSourceToken* FToken = nullptr;
    // Unused without Spaced: a stretch lives in its pass's registers.
    const TPackedSpacing* FSpacing = nullptr;
    int32_t FAfter = 0;
  };
  using TStretch = TStretchOf<false>;
  using TSpacedStretch = TStretchOf<true>;

 private:
  TSourceToken* Enter(int32_t Index) {
    const TSourceTokenList::TStorageRun run = FList->StorageRun(Index);
    if (run.Count <= 0) return FList->GetToken(Index);
    FRun = run.First;
    FFirst = Index;
    FCount = static_cast<uint32_t>(run.Count);
    return run.First;
  }

  const TSourceTokenList* FList;
  TSourceToken* FRun = nullptr;
  int32_t FFirst = 0;
  uint32_t FCount = 0;
};

// Asks the caches for the slot Far - 1 after At, a slot of a token block.
template <int32_t Far>
inline void PrefetchSlotAhead(const TSourceToken* At) {
  static_assert(0 < Far);
  __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(At) +
                                                   (Far - 1) * sizeof(TSourceToken)));
}

// Reads a list's tokens one after the other from a position on, stepping to
// the next slot where the list keeps them side by side: the passes over a
// whole script read every token once in order, and a step costs less than
// finding a position in its run, which kept the run's bounds out of the
// registers the passes' own work wants. It holds as TTokenReader does; the
// caller reads no further than the list's count.
//
// A Spaced cursor steps the tokens' packed spacing with them: the tokens of
// a storage run lie in one block, whose table holds their spacing side by
// side, so that it is not found from each token's block and slot. A write to
// a token may give its block a table of its own: a pass that writes reloads
// the spacing after it.
template <bool Spaced>
class TTokenCursorOf {
 public:
  TTokenCursorOf(const TSourceTokenList* List, int32_t From) : FList(List), FNext(From) {}
  TSourceToken* Next() {
    if (FAt != FEnd) [[likely]] {
      TSourceToken* t = FAt;
      FAt = TSourceTokenList::SlotAfter(t);
      if constexpr (Spaced) ++FSpacing;
      return t;
    }
    return Enter();
  }
  // Asks the caches for the slot Far after the one Next answered: a pass
  // over a whole script finds the tokens gone from the nearer caches since
  // the pass before it, and waited for each in turn. Their spacing, a dense
  // table read in order, the processor fetches ahead by itself.
  template <int32_t Far>
  void PrefetchAhead() const {
    PrefetchSlotAhead<Far>(FAt);
  }
  // The packed spacing of Token, the token Next answered.
  const TPackedSpacing* PackedSpacing() const requires Spaced { return FSpacing; }
  TSourceTokenSpacing Spacing(const TSourceToken* Token) const requires Spaced {
    return TSourceTokenList::ReadSpacing(Token, *FSpacing);
  }
  // After a write, the packed spacing of Token, the token Next answered.
  void Reload(const TSourceToken* Token) requires Spaced {
    FSpacing = TSourceTokenList::AnyPackedSpacingOf(Token);
  }

 private:
  TSourceToken* Enter() {
    const TSourceTokenList::TStorageRun run = FList->StorageRun(FNext);
    if (run.Count <= 0) {
      TSourceToken* t = FList->GetToken(FNext++);
      if constexpr (Spaced) FSpacing = TSourceTokenList::AnyPackedSpacingOf(t);
      return t;
    }
    FAt = TSourceTokenList::SlotAfter(run.First);
    FEnd = TSourceTokenList::SlotAfter(run.First, run.Count);
    FNext += run.Count;
    if constexpr (Spaced) FSpacing = TSourceTokenList::AnyPackedSpacingOf(run.First);
    return run.First;
  }

  const TSourceTokenList* FList;
  TSourceToken* FAt = nullptr;
  TSourceToken* FEnd = nullptr;
  // Unused without Spaced.
  const TPackedSpacing* FSpacing = nullptr;
  int32_t FNext;
};
using TTokenCursor = TTokenCursorOf<false>;
using TSpacedTokenCursor = TTokenCursorOf<true>;

// The paragraph marker that ends the RTF header.
inline constexpr WideStringView kRtfParagraphMarker = u"\\pard\\fi0\\li0\\ql\\ri0\\sb0\\sa0\\itap0";

// Where a long line is broken for Token: Alternative, the start of the word
// Token is written in (no blank inside), or the last place inside it where a
// line break reads back as no blank (after an opening parenthesis, before a
// closing one or a concatenation). False when a dotted name or a negative
// number must be broken before its start.
bool FindWrapToken(TSourceToken* Token, TSourceToken*& Alternative);
// The token that starts the line of the token before Position in List.
TSourceToken* FindLineStartToken(const TSourceTokenList* List, int32_t Position);
// Whether the vendor's lexer may read Left and Right, written with nothing
// between them, as one token (or as a comment that swallows the rest of the
// line): the joining test of the passes after the layout.
bool ReadTogether(TDbVendor Vendor, WideStringView Left, WideStringView Right);
// The component's trimming pass (no line ends in blanks) and its joining pass
// (tokens the layout brought together that would read back as one get a
// blank), either or both in one read of List, with the same result as the
// trimming pass run first.
void TrimAndSeparateTokens(TSourceTokenList* List, bool Trim, bool Separate);
// The component's passes over the tokens after the layout (its blank-line
// policy, comment alignment, trimming and joining test) in one read of List,
// with the result of running them one after the other.
void FinishTokenSpacing(TSourceTokenList* List);

// The passes over the tokens after the layout, those asked for, in one read
// of List: the blank-line policy (BlankLineOption 0 to 2), the comment
// alignment, the trimming and the joining test. The result is that of the
// passes run one after the other in that order: each step at a token reads
// nothing a step of another pass writes at a later token.
//
// The read goes in parts, as far as each caller needs: FinishBefore finishes
// the tokens before a position, on from where the read stopped, and Finish the
// rest and the end of the script. A token is final once the read has passed the solid
// token after it.
class TTokenSpacingFinish {
 public:
  struct TSteps {
    bool Trim = false;
    bool Separate = false;
    uint8_t BlankLineOption = 3;
    bool AlignComments = false;
  };
  TTokenSpacingFinish(TSourceTokenList* List, TSteps Steps) : FList(List), FSteps(Steps) {}
  // All of FinishTokenSpacing's passes.
  explicit TTokenSpacingFinish(TSourceTokenList* List);
  // Reads on until every token before Position is final, and to the end of
  // the script when no solid token follows.
  void FinishBefore(int32_t Position);
  void Finish();

 private:
  void RunUpTo(int32_t End);
  TSourceTokenList* FList;
  TSteps FSteps;
  int32_t FNext = 0;
  // Only the joining test was asked for (no trimming), and it has reached
  // the script's end: nothing is left to read.
  bool FStopped = false;
  TSourceToken* FPrevious = nullptr;
  // The end of the run of comments and blanks the alignment has read.
  int32_t FAlignedUpTo = 0;
  const TCustomSqlStatement* FLastStatement = nullptr;
  bool FLastLaidOut = false;
};

// While one lives, the HTML markup of every highlight element for the format
// is made once instead of per token (the options do not change during a
// render). Scopes nest; the outermost one decides.
class THtmlMarkupScope {
 public:
  explicit THtmlMarkupScope(TOutputFormat Format);
  ~THtmlMarkupScope();
  THtmlMarkupScope(const THtmlMarkupScope&) = delete;
  THtmlMarkupScope& operator=(const THtmlMarkupScope&) = delete;

 private:
  bool FOwner;
};

// While one lives, a statement Node's render writes its text into Text, a
// buffer of the caller's, instead of its own output text: a script's statements
// would otherwise each be given a format part only to hold their text until
// it is copied into the script's. Scopes nest; the innermost one decides.
// With LineStarts the render notes there where each line break it writes
// ends in Text, so that the caller need not search the text for them; with
// OnlyNotedBreaks too, it sets that flag when it noted every CR and LF it
// wrote (no token's text holds a break of its own), so that the caller need
// not read the text for others either.
// With Script, a render that writes plain text goes on the script's text
// itself, after what it holds (see TakeScriptTarget), and Text is left empty.
struct TScriptTarget {
  WideString* Text = nullptr;
  // How many of the script's tokens are written once the statement is, and
  // of all of them: how the script's text grows (AppendToScript).
  int32_t TokensDone = 0;
  int32_t Tokens = 0;
};
class TRenderTargetScope {
 public:
  TRenderTargetScope(const TLz_Node* Node, WideString& Text,
                     std::vector<uint32_t>* LineStarts = nullptr, bool* OnlyNotedBreaks = nullptr,
                     const TScriptTarget* Script = nullptr);
  ~TRenderTargetScope();
  TRenderTargetScope(const TRenderTargetScope&) = delete;
  TRenderTargetScope& operator=(const TRenderTargetScope&) = delete;

 private:
  const TLz_Node* FNode;
  WideString* FText;
  std::vector<uint32_t>* FLineStarts;
  bool* FOnlyNotedBreaks;
  const TScriptTarget* FScript;
};

// The script's text of the scope for Node, which Node's render writes to
// from now on (RenderOutputOf answers it), so that a statement's text is
// not copied from a buffer of its own into the script's; nil unless the
// scope has one. The render notes its line starts from where the text ended.
const TScriptTarget* TakeScriptTarget(TLz_Node* Node);
// Makes room in a script's Text for a statement's Part more units where it
// grows otherwise than by doubling (AppendToScript).
void GrowScript(WideString& Text, size_t Part, int32_t TokensDone, int32_t Tokens);
// Appends Part, a statement's text, to a script's Text, TokensDone of the
// Tokens of the script written with it.
inline void AppendToScript(WideString& Text, WideStringView Part, int32_t TokensDone,
                           int32_t Tokens) {
  if (Text.size() + Part.size() > Text.capacity()) [[unlikely]]
    GrowScript(Text, Part.size(), TokensDone, Tokens);
  Text += Part;
}

// The text Node's render writes to: the buffer of a render target scope for
// it, or else its own output text.
WideString& RenderOutputOf(TLz_Node* Node);
// Where Node's render notes the ends of the line breaks it writes; nil
// unless a render target scope for it asks for them. Not every break need be
// noted: the caller checks the text against them.
std::vector<uint32_t>* RenderLineStartsOf(const TLz_Node* Node);
// The flag Node's render sets when the line starts it noted are all the
// text's CRs and LFs; nil unless a render target scope for it asks.
// Left alone, the caller counts them.
bool* RenderOnlyNotedBreaksOf(const TLz_Node* Node);

// A line comment as one-line output writes it: a block comment, with any
// "*/" in its text opened up so that the block does not end early.
WideString FoldedLineComment(WideStringView Text);

bool IsHtmlBreakLine(WideStringView Line);
bool IsRtfParagraphLine(WideStringView Line);
bool IsRtfLineBreakLine(WideStringView Line);

}  // namespace lz
