// A statement's part in formatting: its layout entry, the writing of its own
// tokens in an output format, the source-code templates around them and the
// RTF document header and end.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "format/codeconv.h"
#include "format/lzformat.h"
#include "platform/tntstringlist.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

namespace {

// Tokens are short: a few loads that overlap at the ends, not a call.
inline void CopyUnits(WideChar* To, const WideChar* From, size_t N) {
  if (N <= 4) {
    if (N >= 2) {
      uint32_t a, b;
      std::memcpy(&a, From, sizeof a);
      std::memcpy(&b, From + N - 2, sizeof b);
      std::memcpy(To, &a, sizeof a);
      std::memcpy(To + N - 2, &b, sizeof b);
    } else if (N == 1) {
      *To = *From;
    }
    return;
  }
  if (N <= 8) {
    uint64_t a, b;
    std::memcpy(&a, From, sizeof a);
    std::memcpy(&b, From + N - 4, sizeof b);
    std::memcpy(To, &a, sizeof a);
    std::memcpy(To + N - 4, &b, sizeof b);
    return;
  }
  // Long names (a table's, a column's) are still short enough for four
  // loads, which spare the call.
  if (N <= 16) {
    uint64_t a[2], b[2];
    std::memcpy(a, From, sizeof a);
    std::memcpy(b, From + N - 8, sizeof b);
    std::memcpy(To, a, sizeof a);
    std::memcpy(To + N - 8, b, sizeof b);
    return;
  }
  std::memcpy(To, From, N * sizeof(WideChar));
}

// The blanks of a gap, written as eight units whatever their count, those
// past it written over by what follows: nearly every gap is none or one
// blank, and a store of eight spares the test of which. A longer one (a
// line's indent) is written eight units at a time the same way. To has
// room for N units and eight more.
inline WideChar* PutBlanks(WideChar* To, size_t N) {
  constexpr uint64_t kFourBlanks = 0x0020002000200020;
  const auto eight = [&](size_t At) {
    std::memcpy(To + At, &kFourBlanks, sizeof kFourBlanks);
    std::memcpy(To + At + 4, &kFourBlanks, sizeof kFourBlanks);
  };
  eight(0);
  if (N > 8) [[unlikely]] {
    for (size_t at = 8; at < N; at += 8) eight(at);
  }
  return To + N;
}

// The first letter of the case that the case option (upper or lower) turns
// into the other.
constexpr WideChar FirstLetterToTurn(uint8_t Option) { return Option == kCaseUpper ? u'a' : u'A'; }

// Text in upper or lower case (the case whose first letter First is turned
// into the other, FirstLetterToTurn), as AppendCasedText writes ASCII text in
// it, at To, which has room for it; false when it is not ASCII, the units
// written so far left past the text's end. The letter is settled once for a
// statement, not at each keyword.
inline bool PutAsciiInCase(WideChar* To, WideStringView Text, WideChar First) {
  const size_t n = Text.size();
  const WideChar* from = Text.data();
  const uint64_t first = First;
  if (n < 4) {
    for (size_t i = 0; i < n; ++i) {
      const WideChar c = from[i];
      if (c >= 0x80) return false;
      To[i] = c - first < 26 ? static_cast<WideChar>(c ^ 0x20) : c;
    }
    return true;
  }
  // Four units at a time, the last four overlapping those before them:
  // each is written from its own source unit, so twice is the same.
  constexpr uint64_t kLanes = 0x0001000100010001;
  const auto cased = [&](size_t i) {
    uint64_t x;
    std::memcpy(&x, from + i, sizeof x);
    if ((x & (0xFF80 * kLanes)) != 0) return false;
    // Bit 7 of a lane is set from the first letter of the other case
    // on, and from the unit after its last letter on.
    const uint64_t onFirst = x + (0x80 - first) * kLanes;
    const uint64_t pastLast = x + (0x80 - first - 26) * kLanes;
    x ^= (onFirst & ~pastLast & (0x80 * kLanes)) >> 2;
    std::memcpy(To + i, &x, sizeof x);
    return true;
  };
  for (size_t i = 0; i + 4 < n; i += 4) {
    if (!cased(i)) return false;
  }
  return cased(n - 4);
}

// What the plain writer does with a token's text, by the token's type: the
// case options are settled for the statement, so that a token asks no more
// than its type, and a word of the common types its object type. The steps
// from kOwnCase on are taken out of the loop.
enum : uint8_t {
  kPassBlank,     // a blank or line break: its neighbours' spacing writes it
  kAsWritten,     // never takes a case (a quoted name)
  kCaseByObject,  // as written, unless it names a function or a data type
  kAsciiKeyword,  // the keyword case, upper or lower, converted as it is copied
  kOwnCase,       // the case the options give it
  // Set beside the step where the token's type may hold a CR or LF of its
  // own.
  kMayHoldBreak = 0x80
};
// The token types whose text holds no CR or LF: keywords, numbers and
// operators, which their lexers read from characters that exclude them. A
// string, a comment, a quoted name or a token of no known kind may hold a
// break of its own, which the caller of a render must find in the text,
// unless its lexer marked it as a plain token, read on one line. So may a
// name or a bind variable: a vendor's quoted names (MySQL's backquoted
// ones, an unclosed one running on to the script's end) and quoted bind
// variables are typed as plain names.
constexpr std::array<bool, 256> TypesWithoutBreakUnits() {
  std::array<bool, 256> without{};
  for (const uint8_t type : {ttNumber,
                             ttKeyword,
                             ttKeywordAsIdentifier,
                             ttSemicolon,
                             ttInnerSemicolon,
                             ttBeginSemicolon,
                             ttColon,
                             ttComma,
                             ttPeriod,
                             ttParameterMarker,
                             ttPlus,
                             ttMinus,
                             ttAsterisk,
                             ttSlash,
                             ttEqual,
                             ttGreater,
                             ttLess,
                             ttOperator,
                             ttShiftLeft,
                             ttShiftRight,
                             ttArrow,
                             ttLeftParen,
                             ttRightParen,
                             ttLeftBracket,
                             ttRightBracket,
                             ttAt,
                             ttCaret,
                             ttDollar,
                             ttConcat,
                             ttBitOperator}) {
    without[type] = true;
  }
  // Blanks and line breaks are written from the spacing, which notes its
  // breaks, not from their text.
  without[ttLineBreak] = without[ttWhiteSpace] = true;
  return without;
}
using TTextSteps = std::array<uint8_t, 256>;
constexpr TTextSteps TextSteps(bool NamesKeepCase, bool AsciiKeywords) {
  TTextSteps steps{};
  steps.fill(kCaseByObject);
  steps[ttLineBreak] = steps[ttWhiteSpace] = kPassBlank;
  steps[ttQuotedIdentifier] = kAsWritten;
  steps[ttKeyword] = AsciiKeywords ? kAsciiKeyword : kOwnCase;
  steps[ttBracketIdentifier] = steps[ttSqlVar] = kOwnCase;
  if (!NamesKeepCase) steps[ttIdentifier] = kOwnCase;
  constexpr std::array<bool, 256> without = TypesWithoutBreakUnits();
  for (size_t type = 0; type < steps.size(); ++type) {
    if (!without[type]) steps[type] |= kMayHoldBreak;
  }
  return steps;
}
// By whether names keep their case, then whether keywords are cased as
// ASCII upper or lower case.
constexpr TTextSteps kTextSteps[2][2] = {
    {TextSteps(false, false), TextSteps(false, true)},
    {TextSteps(true, false), TextSteps(true, true)},
};
// The steps take a case for a token exactly where MayTakeCaseOption lets
// the options give it one, and the names keep theirs where they do.
constexpr bool TextStepsAgree(bool NamesKeepCase) {
  const TTextSteps& steps = kTextSteps[NamesKeepCase][1];
  for (unsigned type = 0; type < 256; ++type) {
    const auto tt = static_cast<uint8_t>(type);
    const bool always = MayTakeCaseOption(tt, dotUnknown);
    const bool named = MayTakeCaseOption(tt, dotFunction) && MayTakeCaseOption(tt, dotDatatype);
    switch (steps[type] & ~kMayHoldBreak) {
      case kPassBlank:
        if (tt != ttLineBreak && tt != ttWhiteSpace) return false;
        break;
      case kAsWritten:
        if (always || MayTakeCaseOption(tt, dotFunction)) return false;
        break;
      case kCaseByObject:
        if (!named || (always && !(NamesKeepCase && tt == ttIdentifier))) return false;
        break;
      default:
        if (!always) return false;
        break;
    }
  }
  return true;
}
static_assert(TextStepsAgree(false) && TextStepsAgree(true));

// The plain writer's text: room set aside ahead of the writing (a buffer
// of the writer's, TRoom) and filled through a pointer, so that a token, a
// gap or a line break costs neither a test of Out's capacity nor a call.
// The loop keeps the pointer and the room's end in locals, which stay in
// registers, and asks for the room of a whole token at once; the steps out
// of the loop (a spacing kept whole, a text cased otherwise, a line
// continuation) take the pointer over and hand it back. Out gets the text
// written when Close hands it over, or lends Out to a step that appends to
// it itself.
class TPlainWriter {
 public:
  TPlainWriter(WideString& Out, const TScriptTarget* Script, size_t Expected,
               TCustomSqlStatement* Statement, TOutputFormat Format,
               std::vector<uint32_t>* LineStarts, uint8_t KeywordCase)
      : FOut(Out),
        FScript(Script),
        FBase(Script != nullptr ? Out.size() : 0),
        FStatement(Statement),
        FLineStarts(LineStarts),
        FFormat(Format),
        FCaseFirst(FirstLetterToTurn(KeywordCase)) {
    Open(Expected);
  }
  // A step that throws leaves Out holding what was written before it.
  ~TPlainWriter() {
    if (FAt != nullptr) Close();
  }
  TPlainWriter(const TPlainWriter&) = delete;
  TPlainWriter& operator=(const TPlainWriter&) = delete;

  WideChar* At() const { return FAt; }
  WideChar* End() const { return FEnd; }
  WideChar CaseFirst() const { return FCaseFirst; }
  void EndAt(WideChar* To) { FAt = To; }

  // Room for N more units after To, where the text now ends.
  [[gnu::always_inline]] void Room(WideChar*& To, WideChar*& End, size_t N) {
    if (static_cast<size_t>(End - To) < N) [[unlikely]] {
      To = Grow(To, N);
      End = FEnd;
    }
  }
  // N line breaks at To, in room asked for; where they end.
  [[gnu::always_inline]] WideChar* LineBreaks(WideChar* To, int32_t N) {
    static_assert(LineBreak == u"\r\n");
    constexpr uint32_t kCrLf = 0x000A000D;
    for (; N > 0; --N) {
      std::memcpy(To, &kCrLf, sizeof kCrLf);
      To += 2;
      if (FLineStarts != nullptr) NoteLineStart(To);
    }
    return To;
  }

  // A token the loop leaves, at To: its spacing Packed kept whole, its text
  // to be cased otherwise than as ASCII, or a line continuation, which
  // EmitToken writes. Pending is the count of line breaks written after
  // the token before; Pending() answers the token's own. Where the text
  // ends.
  [[gnu::noinline]] WideChar* PutToken(WideChar* To, TSourceToken* T, const TPackedSpacing& Packed,
                                       uint8_t Step, int32_t Pending) {
    const TSourceTokenSpacing x = TSourceTokenList::ReadSpacing(T, Packed);
    const WideStringView text = T->TokenText.View();
    WideChar* end = FEnd;
    const auto room = [&](size_t n) { Room(To, end, n + 16); };
    const int32_t before = x.pp_linebreakbefore;
    if (before > 0) {
      const int32_t n = Pending == 0                                ? before
                        : IsCommentToken(T) && before - Pending > 0 ? before - Pending
                                                                    : 0;
      room(2 * static_cast<size_t>(n));
      To = LineBreaks(To, n);
    }
    if (x.pp_spacebefore > 0) {
      room(static_cast<size_t>(x.pp_spacebefore));
      To = PutBlanks(To, static_cast<size_t>(x.pp_spacebefore));
    }
    if (!WrittenAsItStands(T)) {
      // It appends to Out itself.
      FAt = To;
      Close();
      FStatement->EmitToken(T, FFormat);
      Open(256);
      To = FAt;
      end = FEnd;
    } else if (Step == kAsWritten || (Step == kCaseByObject && !NamesObject(T))) {
      room(text.size());
      CopyUnits(To, text.data(), text.size());
      To += text.size();
    } else {
      room(text.size());
      if (Step == kAsciiKeyword && PutAsciiInCase(To, text, FCaseFirst)) {
        To += text.size();
      } else {
        To = PutCased(To, T, 0);
        end = FEnd;
      }
    }
    if (x.pp_spaceafter > 0) {
      room(static_cast<size_t>(x.pp_spaceafter));
      To = PutBlanks(To, static_cast<size_t>(x.pp_spaceafter));
    }
    FPending = x.pp_linebreakafter;
    if (FPending > 0) {
      room(2 * static_cast<size_t>(FPending));
      To = LineBreaks(To, FPending);
    }
    return To;
  }
  int32_t Pending() const { return FPending; }
  // T's text in the case the options give it, at To, with room for After
  // more units behind it; where the text ends.
  [[gnu::noinline]] WideChar* PutCased(WideChar* To, const TSourceToken* T, size_t After) {
    WideString& cased = Cased();
    cased.clear();
    AppendCasedText(cased, T);
    WideChar* end = FEnd;
    Room(To, end, cased.size() + After);
    CopyUnits(To, cased.data(), cased.size());
    To += cased.size();
    // A long comment's room is not kept for the short tokens after it.
    if (cased.capacity() > 4096) [[unlikely]]
      WideString().swap(cased);
    return To;
  }
  static bool NamesObject(const TSourceToken* T) {
    return T->DbObjType == dotFunction || T->DbObjType == dotDatatype;
  }

  void Close() {
    const WideStringView part(FRoomStart, static_cast<size_t>(FAt - FRoomStart));
    if (FScript != nullptr) {
      AppendToScript(FOut, part, FScript->TokensDone, FScript->Tokens);
    } else {
      FOut.append(part);
    }
    // A long statement's room is not kept for the short ones after it.
    if (static_cast<size_t>(FEnd - FRoomStart) > kKeptRoom) [[unlikely]]
      Scratch() = TRoom{};
    FAt = FEnd = nullptr;
  }

 private:
  // The room the writer fills, apart from Out and kept from statement to
  // statement: room that Out set aside would be filled with zeros first
  // (several times what a statement writes, as each token asks for the
  // most its gaps may take), and grown, with another fill, for most
  // statements, whose text runs longer than their input. Out takes what
  // was written in one copy.
  struct TRoom {
    std::unique_ptr<WideChar[]> Units;
    size_t Size = 0;
  };
  static TRoom& Scratch() {
    static thread_local TRoom room;
    return room;
  }
  static constexpr size_t kKeptRoom = size_t{1} << 16;
  // The cased text of a token the case options change otherwise.
  static WideString& Cased() {
    static thread_local WideString cased;
    return cased;
  }
  void NoteLineStart(const WideChar* To) {
    FLineStarts->push_back(static_cast<uint32_t>(FOutSize + static_cast<size_t>(To - FRoomStart)));
  }
  [[gnu::noinline]] WideChar* Grow(WideChar* To, size_t N) {
    TRoom& room = Scratch();
    const size_t used = static_cast<size_t>(To - room.Units.get());
    const size_t size = std::max(used + N, 2 * room.Size);
    auto units = std::make_unique_for_overwrite<WideChar[]>(size);
    std::copy_n(room.Units.get(), used, units.get());
    room.Units = std::move(units);
    room.Size = size;
    FRoomStart = room.Units.get();
    FAt = FRoomStart + used;
    FEnd = FRoomStart + size;
    return FAt;
  }
  void Open(size_t Want) {
    FOutSize = FOut.size() - FBase;
    TRoom& room = Scratch();
    FRoomStart = FAt = room.Units.get();
    FEnd = FAt + room.Size;
    if (room.Size < Want) Grow(FAt, Want);
  }

  WideString& FOut;
  // The script's text Out is, if it is: it grows as AppendToScript grows it.
  const TScriptTarget* FScript;
  // Where the statement's text starts in Out, which the line starts count from.
  size_t FBase;
  TCustomSqlStatement* FStatement;
  std::vector<uint32_t>* FLineStarts;
  WideChar* FAt = nullptr;
  WideChar* FEnd = nullptr;
  // The room's start, and Out's size past Base when it was opened: where the
  // room's text goes.
  WideChar* FRoomStart = nullptr;
  size_t FOutSize = 0;
  int32_t FPending = 0;
  TOutputFormat FFormat;
  WideChar FCaseFirst;
};

// The room a token of the loop asks for beyond its text: its line breaks
// and blanks, each field of its spacing below 64 (a larger one takes the
// token out of the loop), and the eight units the blanks after it take as
// PutBlanks writes them. Asked at once, it spares the sum of the fields.
constexpr uint32_t kLoopSpacingFields = 0xC0C0C0C0u;
constexpr size_t kLoopGapRoom = 2 * 63 + 63 + 63 + 2 * 63 + 16;

// The loop of WritePlainLaidOut, made for each set of steps, whose table is
// then a constant.
// Answers whether every token's text holds no CR or LF, by its type or its
// plain-token mark, and was written by the writer itself.
template <bool NamesKeepCase, bool AsciiKeywords>
bool WritePlainTokens(TPlainWriter& Out, const TSourceTokenList* List, int32_t Count,
                      int32_t Pending) {
  const uint8_t* const steps = kTextSteps[NamesKeepCase][AsciiKeywords].data();
  bool ownBreaksOnly = true;
  int32_t pending = Pending;
  WideChar* at = Out.At();
  WideChar* end = Out.End();
  // Run by run of the tokens side by side, the spacing of each stepped
  // with it: one test per token ends both the run and the statement.
  for (int32_t i = 0; i < Count;) {
    TSourceTokenList::TStorageRun r = List->StorageRun(i);
    if (r.Count <= 0) r = {List->GetToken(i), 1};
    const int32_t count = std::min(r.Count, Count - i);
    i += count;
    const TPackedSpacing* spacing = TSourceTokenList::AnyPackedSpacingOf(r.First);
    TSourceToken* const stop = TSourceTokenList::SlotAfter(r.First, count);
    for (TSourceToken* t = r.First; t != stop; t = TSourceTokenList::SlotAfter(t), ++spacing) {
      // Half the slots are blanks: their type alone is read. The end
      // token is of no type, and every blank a lexer reads has a code.
      uint8_t step = steps[t->TokenType];
      if (step == kPassBlank) continue;
      // The end token and a line continuation (which EmitToken writes, and
      // notes no break it writes) take one test: the two other codes it lets
      // through, rare ones, take the step out of the loop too.
      static_assert(kTcLineBreak == 0x104);
      const bool rareCode = (static_cast<uint32_t>(t->TokenCode) & ~uint32_t{0x104}) == 0;
      if (rareCode && t->TokenCode == 0) [[unlikely]] {
        i = Count;
        break;
      }
      if ((step & kMayHoldBreak) != 0) [[unlikely]] {
        ownBreaksOnly &= t->TokenText.IsPlainToken();
        step &= ~kMayHoldBreak;
      }
      // The four fields of the spacing in one word, in the order of
      // TSourceTokenSpacing: line breaks after, before, blanks after, before.
      uint32_t w;
      std::memcpy(&w, spacing, sizeof w);
      if (rareCode || (w & kLoopSpacingFields) != 0 || step >= kOwnCase) [[unlikely]] {
        ownBreaksOnly &= WrittenAsItStands(t);
        at = Out.PutToken(at, t, *spacing, step, pending);
        end = Out.End();
        pending = Out.Pending();
        continue;
      }
      const WideStringView text = t->TokenText.View();
      Out.Room(at, end, text.size() + kLoopGapRoom);
      if ((w & 0xFF00) != 0) [[unlikely]] {
        const auto before = static_cast<int32_t>((w >> 8) & 0xFF);
        if (pending == 0) {
          at = Out.LineBreaks(at, before);
        } else if (IsCommentToken(t) && before - pending > 0) {
          at = Out.LineBreaks(at, before - pending);
        }
      }
      at = PutBlanks(at, w >> 24);
      if (AsciiKeywords && step == kAsciiKeyword) {
        if (PutAsciiInCase(at, text, Out.CaseFirst())) [[likely]] {
          at += text.size();
        } else {
          at = Out.PutCased(at, t, kLoopGapRoom);
          end = Out.End();
        }
      } else if (step == kCaseByObject && TPlainWriter::NamesObject(t)) [[unlikely]] {
        at = Out.PutCased(at, t, kLoopGapRoom);
        end = Out.End();
      } else {
        CopyUnits(at, text.data(), text.size());
        at += text.size();
      }
      at = PutBlanks(at, (w >> 16) & 0xFF);
      pending = static_cast<int32_t>(w & 0xFF);
      if (pending > 0) at = Out.LineBreaks(at, pending);
    }
  }
  Out.EndAt(at);
  return ownBreaksOnly;
}

// Writes the statement's laid-out tokens, up to the Count-th, as plain text
// without markup, tabs, line folding, a code frame or the removal of
// comments: the loop of every pretty print to SQL. The options are settled
// once for the statement instead of asked at each token. Pending is the
// count of line breaks written after the token before; Expected how long
// the text is likely to grow. Answers whether the breaks it noted in
// LineStarts are all the CRs and LFs it wrote.
bool WritePlainLaidOut(TCustomSqlStatement* Statement, TOutputFormat Format, int32_t Count,
                       WideString& Out, const TScriptTarget* Script, size_t Expected,
                       std::vector<uint32_t>* LineStarts, uint8_t KeywordCase, bool NamesKeepCase,
                       int32_t Pending) {
  // The first token's room is there from the start.
  TPlainWriter out(Out, Script, std::max<size_t>(Expected, 256) + kLoopGapRoom, Statement, Format,
                   LineStarts, KeywordCase);
  const TSourceTokenList* list = Statement->SourceTokens;
  const bool ascii = KeywordCase == kCaseUpper || KeywordCase == kCaseLower;
  bool ownBreaksOnly;
  if (NamesKeepCase) {
    if (ascii) {
      ownBreaksOnly = WritePlainTokens<true, true>(out, list, Count, Pending);
    } else {
      ownBreaksOnly = WritePlainTokens<true, false>(out, list, Count, Pending);
    }
  } else if (ascii) {
    ownBreaksOnly = WritePlainTokens<false, true>(out, list, Count, Pending);
  } else {
    ownBreaksOnly = WritePlainTokens<false, false>(out, list, Count, Pending);
  }
  out.Close();
  return ownBreaksOnly && LineStarts != nullptr;
}

}  // namespace

void TCustomSqlStatement::BeforeLayout() {
  TSourceToken* end = EndToken();
  if (end == nullptr) return;
  end->SetBlankLineAfter(true);
  if (GetLayoutParent() == nullptr && FmtOpt()->BlankLineAfterStatement != 0 &&
      SqlStatementType != sstSqlplusCmd) {
    end->SetLineBreakAfter(2);
  }
}

bool TCustomSqlStatement::KeepsOwnLayout() { return CannotFormat(); }

const WideString& TCustomSqlStatement::GetOutputText() const {
  if (FOutputEnd != 0) {
    // The statement is not const to its owner, which handed it out; the
    // copy is made once.
    auto* self = const_cast<TCustomSqlStatement*>(this);
    const size_t begin = FOutputBegin, end = FOutputEnd;
    self->FOutputEnd = 0;
    const WideString* script =
        ParserComponent != nullptr ? ParserComponent->RenderedScript() : nullptr;
    if (script != nullptr && begin <= end && end <= script->size()) {
      self->Format().OutputText.assign(*script, begin, end - begin);
    }
  }
  return TLz_Node::GetOutputText();
}

void TCustomSqlStatement::Render(TOutputFormat Format, bool IsFirst, bool IsLast,
                                 int32_t StatementIndex) {
  // What this render writes is the output text from now on.
  FOutputEnd = 0;
  const int32_t count = SourceTokens->Count();
  if (count == 0) return;
  const TLzFmtOpt& opt = *FmtOpt();
  const bool removeComments = opt.RemoveComments != 0;
  const bool verbatim = IsKeepLayoutOutputFormat(Format) || CannotFormat();
  // Blanks and line breaks of text without markup, tabs or line folding go
  // straight into the output, as EmitSpaces and EmitLineBreaks would write
  // them: nearly every token asks for some.
  const bool plainGaps = !IsHtmlOutputFormat(Format) && !IsRtfOutputFormat(Format) &&
                         opt.OneLineMode() != 1 && !(opt.UseTab && opt.TabSize > 0);
  const bool caseTokens = !IsKeepCaseOutputFormat(Format);
  // The text of every pretty print to SQL, which the plain writer writes:
  // it goes on the script's text where the caller lets it, not copied there
  // from a buffer. The line starts noted are from where it starts.
  const bool plainWriter =
      !verbatim && plainGaps && caseTokens && !removeComments && !IsCodeOutputFormat(Format);
  const TScriptTarget* const scriptText = plainWriter ? TakeScriptTarget(this) : nullptr;
  WideString& out = scriptText != nullptr ? *scriptText->Text : RenderOutputOf(this);
  const size_t base = scriptText != nullptr ? out.size() : 0;
  if (scriptText == nullptr) out.clear();
  std::vector<uint32_t>* const lineStarts = RenderLineStartsOf(this);
  bool* const onlyNotedBreaks = RenderOnlyNotedBreaksOf(this);
  // One-line output counts the columns in the format part, made for it
  // when it is not there yet.
  if (FormatIfMade() != nullptr) this->Format().OutputColumn = 0;
  // Text without markup is written without the scope, whose set-up would
  // cost each statement more than its tokens' markup lookups save.
  std::optional<THtmlMarkupScope> markup;
  if (!plainWriter) markup.emplace(Format);
  if (IsRtfOutputFormat(Format) && IsFirst) WriteRtfHeader();

  int32_t pending = 0;
  // Keywords, the most frequent tokens that take a case, take one option;
  // names, the next, mostly keep theirs.
  const uint8_t keywordCase = opt.KeywordCase();
  const bool namesKeepCase = PlainNamesKeepCase();
  const auto spaces = [&](int32_t n, bool atLineStart) {
    if (plainGaps) {
      // Nearly every gap is one blank, which a push spares the call.
      if (n == 1) {
        out.push_back(u' ');
      } else {
        out.append(static_cast<size_t>(n), u' ');
      }
    } else {
      EmitSpaces(n, Format, atLineStart);
    }
  };
  const auto lineBreaks = [&](int32_t n) {
    if (plainGaps) {
      for (int32_t i = 0; i < n; ++i) {
        out.append(LineBreak);
        if (lineStarts != nullptr) lineStarts->push_back(static_cast<uint32_t>(out.size() - base));
      }
    } else {
      EmitLineBreaks(n, Format);
    }
  };

  // A formatted token: its line breaks and blanks from the layout.
  // The spacing is read once: writing the text changes the text only.
  // Inline in the loops below: a call for each token read the captured
  // state through memory again. (The formatter would write the pointer
  // before the attribute as a product.)
  // clang-format off
  const auto writeLaidOut = [&](TSourceToken* t, bool breaksBefore,
                                bool writeText) __attribute__((always_inline)) {
    // clang-format on
    const TSourceTokenSpacing& x = t->Spacing();
    const int32_t before = x.pp_linebreakbefore;
    const int32_t spacesAfter = x.pp_spaceafter;
    const int32_t breaksAfter = x.pp_linebreakafter;
    if (before > 0 && breaksBefore) {
      if (pending == 0) {
        lineBreaks(before);
      } else if (IsCommentToken(t) && before - pending > 0) {
        lineBreaks(before - pending);
      }
    }
    if (x.pp_spacebefore > 0) spaces(x.pp_spacebefore, before > 0 || pending > 0);
    if (writeText) {
      // The step every token of plain output takes, as EmitToken takes it.
      if (plainGaps && WrittenAsItStands(t)) {
        if (caseTokens && MayTakeCaseOption(t) && t->TokenType == ttKeyword) {
          AppendCasedText(out, t, keywordCase);
        } else if (caseTokens && MayTakeCaseOption(t) &&
                   (!namesKeepCase || t->TokenType != ttIdentifier || t->DbObjType == dotFunction ||
                    t->DbObjType == dotDatatype)) {
          AppendCasedText(out, t);
        } else {
          out.append(t->TokenText.View());
        }
      } else {
        EmitToken(t, Format);
      }
    }
    if (spacesAfter > 0) spaces(spacesAfter, false);
    pending = breaksAfter;
    if (pending > 0) lineBreaks(pending);
  };

  TSourceToken* first = SourceTokens->GetToken(0);
  TSourceTokenList* script = first->OwnerList;
  size_t expected = 0;
  if (plainGaps && script != nullptr) {
    // Laid-out text is about as long as the input it comes from: room for
    // that and a quarter more spares the output most of its regrowths.
    const TSourceToken* last = SourceTokens->GetToken(count - 1);
    if (last->OwnerList == script && last->CharOffset >= first->CharOffset) {
      const size_t span =
          static_cast<size_t>(last->CharOffset - first->CharOffset) + last->TokenText.size();
      expected = span + span / 4 + 16;
      // The script's text grows as AppendToScript grows it.
      if (scriptText == nullptr) out.reserve(out.size() + expected);
    }
  }
  int32_t leadEnd = 0;  // what comes before it is written as the input holds it
  if (IsFirst && !verbatim && script != nullptr) leadEnd = WriteStrayLead(Format);
  if (IsFirst && !removeComments && script != nullptr) {
    int32_t start = verbatim ? 0 : std::max(script->GetLeadingCommentIndex(first), leadEnd);
    if (start >= 0 && (verbatim || start < first->PosInList)) {
      bool firstOfRun = true;
      for (int32_t i = start; i < first->PosInList && i < script->Count(); ++i) {
        TSourceToken* t = script->GetToken(i);
        if (t->TokenCode == 0) break;
        if (verbatim) {
          EmitToken(t, Format);
        } else if (IsCommentToken(t)) {
          writeLaidOut(t, !firstOfRun && pending == 0, true);
          firstOfRun = false;
        }
      }
    }
  }

  // Blanks that end the statement end a line of the output when nothing
  // follows or the statement after it starts a line of its own: they are
  // left out, so that no line ends in blanks. In source code the statement
  // ends its template, which takes no empty lines after it either.
  int32_t written = count;
  if (verbatim && IsCodeOutputFormat(Format)) {
    while (written > 0 && IsBlankOrBreak(SourceTokens->GetToken(written - 1))) --written;
  } else if (verbatim && script != nullptr) {
    const TSourceToken* last = SourceTokens->GetToken(count - 1);
    const TSourceToken* next =
        last->PosInList + 1 < script->Count() ? script->GetToken(last->PosInList + 1) : nullptr;
    if (next == nullptr || next->TokenCode == 0 ||
        (!IsKeepLayoutOutputFormat(Format) && next->Statement != nullptr &&
         !next->Statement->CannotFormat())) {
      while (written > 0 && SourceTokens->GetToken(written - 1)->TokenType == ttWhiteSpace)
        --written;
    }
  }

  // No read ahead: a pretty print finishes the spacing of each statement
  // just before its render, which then finds its tokens in the caches; the
  // runs that finish the whole script first (a handler of the caller's, a
  // no-format region) are not the ones tuned for.
  if (plainWriter) {
    // Out is where EmitToken writes too. A comment written before the
    // tokens may hold a break of its own.
    const bool nothingBefore = out.size() == base;
    const bool ownBreaksOnly = WritePlainLaidOut(this, Format, written, out, scriptText, expected,
                                                 lineStarts, keywordCase, namesKeepCase, pending);
    if (onlyNotedBreaks != nullptr) *onlyNotedBreaks = nothingBefore && ownBreaksOnly;
    return;
  }
  TTokenCursor tokens(SourceTokens, 0);
  bool skipNextBreak = false;
  for (int32_t k = 0; k < written; ++k) {
    TSourceToken* t = tokens.Next();
    if (t->TokenCode == 0) break;
    // Half the tokens are blanks and line breaks, which laid-out text writes
    // from the spacing of the tokens around them.
    if (!verbatim && IsBlankOrBreak(t)) continue;
    const bool comment = IsCommentToken(t);
    const bool dropComment = removeComments && comment && t->DbObjType != dotOracleHint;
    // In VB a line comment must start a line of the generated code.
    if (Format == ofvb && t->TokenType == ttLineComment && !dropComment && k > 0 &&
        SourceTokens->GetToken(k - 1)->TokenType != ttLineBreak) {
      AppendOutput(LineBreak, 0, false, Format, false);
    }
    if (verbatim) {
      if (!removeComments) {
        EmitToken(t, Format);
        continue;
      }
      if (dropComment) {
        skipNextBreak =
            pending > 0 && k + 1 < count && SourceTokens->GetToken(k + 1)->TokenType == ttLineBreak;
        continue;
      }
      if (t->TokenType == ttLineBreak) {
        if (skipNextBreak) {
          skipNextBreak = false;
          continue;
        }
        pending = t->GetLineBreakCount();
      } else if (t->TokenType != ttWhiteSpace) {
        pending = 0;
      }
      skipNextBreak = false;
      EmitToken(t, Format);
      continue;
    }
    if (dropComment) {
      if (LineBreaksAfter(t) > 0 && pending == 0) {
        pending = LineBreaksAfter(t);
        EmitLineBreaks(pending, Format);
      }
      continue;
    }
    // Code leaves the terminator out; its spacing stays, so that what
    // follows it is not joined to what precedes it.
    writeLaidOut(t, true, !(IsCodeOutputFormat(Format) && t->TokenType == ttSemicolon));
  }
  ApplyCodeTemplate(Format, StatementIndex);
  if (IsRtfOutputFormat(Format) && IsLast) WriteRtfFooter();
}

int32_t TCustomSqlStatement::WriteStrayLead(TOutputFormat Format) {
  const TSourceToken* first = SourceTokens->GetToken(0);
  const TSourceTokenList* script = first->OwnerList;
  // Tokens no statement took before the first one (a stray ";"): the input
  // up to the end of the line of the last of them.
  int32_t end = -1;
  for (int32_t i = 0; i < first->PosInList; ++i) {
    const TSourceToken* t = script->GetToken(i);
    if (t->TokenCode == 0) return 0;
    if (t->IsSolid()) end = i + 1;
  }
  if (end < 0) return 0;
  while (end < first->PosInList && script->GetToken(end)->TokenType != ttLineBreak) ++end;
  int32_t written = end;
  while (written > 0 && script->GetToken(written - 1)->TokenType == ttWhiteSpace) --written;
  const bool removeComments = FmtOpt()->RemoveComments != 0;
  for (int32_t i = 0; i < written; ++i) {
    TSourceToken* t = script->GetToken(i);
    if (removeComments && IsCommentToken(t) && t->DbObjType != dotOracleHint) continue;
    EmitToken(t, Format);
  }
  EmitLineBreaks(1, Format);
  return end;
}

void TCustomSqlStatement::ApplyCodeTemplate(TOutputFormat Format, int32_t StatementIndex) {
  if (!IsCodeOutputFormat(Format)) return;
  WideString var = CodeVariableNameOfRun();
  if (StatementIndex > 0) var += Utf8ToWide(std::to_string(StatementIndex));
  WideString& out = RenderOutputOf(this);
  out = WrapInCodeTemplates(Format, out, var, SqlStatementType == sstplsql_block);
}

void TCustomSqlStatement::WriteRtfHeader() {
  const TLzFmtOpt& opt = *FmtOpt();
  std::string h = "{\\rtf1\\ansi\\ansicpg0\\deff0\\deflang0\\deflangfe0{\\fonttbl";
  h += "{\\f0\\fnil\\fcharset1 " + EscapeRtfText(opt.FontName(), false, true) + ";}";
  h += "{\\f1\\fnil\\fcharset1 Times New Roman;}}{\\colortbl;";
  for (size_t e = 0; e < kHighlightingElementCount; ++e) {
    const TColor c =
        ColorToRGB(opt.HighlighterAttributes(static_cast<TLzHighlightingElement>(e)).Foreground());
    h += "\\red" + std::to_string(GetRValue(c)) + "\\green" + std::to_string(GetGValue(c)) +
         "\\blue" + std::to_string(GetBValue(c)) + ";";
  }
  h += "}";
  RenderOutputOf(this) += Utf8ToWide(h) + WideString(LineBreak) + WideString(kRtfParagraphMarker);
}

void TCustomSqlStatement::WriteRtfFooter() { RenderOutputOf(this) += u"}"; }

}  // namespace lz
