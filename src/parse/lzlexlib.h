// The lexer runtime: the base of every dialect lexer. It reads the script from
// a UTF-16 stream line by line, runs the dialect's generated automaton with
// the longest-match rule (the lower rule wins ties), runs the dialect's action
// for the winning rule, and delivers one token per call.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/lzcomponent.h"
#include "nodes/u_nodes.h"
#include "parse/lextables.h"
#include "platform/lzerrors.h"

// The bare lexer's rate is the yardstick the benchmarks hold the parse and
// the pretty print against, and a lexer's loops are short enough that where
// they land against cache lines moves that rate by several percent from one
// build to the next. Its hot entry points start on a cache line, so that
// their rate moves only with their own code.
#define LZ_LEXER_HOT __attribute__((aligned(64)))
#include "platform/lzstream.h"
#include "platform/tntstringlist.h"

namespace lz {

// A fatal scanner error; the tokenizing pass reports its message.
class ELexerError : public Exception {
 public:
  using Exception::Exception;
};

namespace lex_detail {
// The token types of the one-character tokens below 128; the bit-operator
// characters are symbols in the dialects that have no bit operators.
struct TCharTokenTypes {
  TTokenType Types[128];
};
constexpr TCharTokenTypes MakeCharTokenTypes() {
  TCharTokenTypes t{};
  for (TTokenType& type : t.Types) type = ttSymbol;
  constexpr struct {
    char16_t Ch;
    TTokenType Type;
  } kChars[] = {
      {u'$', ttDollar},       {u'(', ttLeftParen}, {u')', ttRightParen},  {u'*', ttAsterisk},
      {u'+', ttPlus},         {u',', ttComma},     {u'-', ttMinus},       {u'.', ttPeriod},
      {u'/', ttSlash},        {u':', ttColon},     {u';', ttSemicolon},   {u'<', ttLess},
      {u'=', ttEqual},        {u'>', ttGreater},   {u'@', ttAt},          {u'[', ttLeftBracket},
      {u']', ttRightBracket}, {u'^', ttCaret},     {u'&', ttBitOperator}, {u'|', ttBitOperator},
      {u'~', ttBitOperator},
  };
  for (const auto& c : kChars) t.Types[c.Ch] = c.Type;
  return t;
}
inline constexpr TCharTokenTypes kCharTokenTypes = MakeCharTokenTypes();
}  // namespace lex_detail

// What a dialect lets the lexer scan by direct code over the line in hand
// instead of running the automaton: names, keywords, numbers without point
// or exponent, decimals, blank runs, line breaks and the common one-character
// tokens, each only where the dialect's rules give that token and nothing
// longer. Anything the direct scan is not sure of goes to the tables.
struct TDirectScanRules {
  // By character class (a unit above U+00FF is class 255).
  enum : uint8_t {
    kNameStart = 1,   // starts a name
    kName = 2,        // goes on in a name
    kStop = 4,        // after a name or number, leaves the token to the tables
    kLoneLetter = 8,  // a name of this letter alone goes to the tables (N'..', etc.)
    kDigit = 16,
    kBlank = 32,
    kBreak = 64,
    kOperator = 128,  // an operator character: may join the one before into a run
  };
  // What a one-character token needs of the character after it.
  enum : uint8_t {
    kNotSingle = 0,
    kAlways,       // nothing: no rule starts with it and goes on
    kNoOperator,   // no operator character
    kNoOpOrBlank,  // no operator character, blank or line break
    kNoOpOrDigit,  // no operator character or digit (a point)
  };
  uint8_t Chars[256];
  uint8_t Single[256];
  // The start conditions in which exactly the rules without condition apply:
  // bit S / 2 for condition S.
  uint32_t PlainStates;
  // "<>", "<=", ">=", "!=", "!<" and "!>" are comparisons where no operator
  // character follows.
  bool Comparisons;
  // The code of a name: its keyword's packed code, or kTcIdentifier.
  bool (*Keyword)(WideStringView Text, int32_t& Packed);
};

// Whether the space is a blank by Rules, no unit above it is a blank or a
// line break, and the character 0 stops every run of the direct scan: what
// a scan may take for granted that passes over blanks without their classes
// and stops at a text's terminating 0.
constexpr bool BlanksAreControls(const TDirectScanRules& Rules) {
  for (size_t c = u' ' + 1; c < std::size(Rules.Chars); ++c) {
    if ((Rules.Chars[c] & (TDirectScanRules::kBlank | TDirectScanRules::kBreak)) != 0) return false;
  }
  return (Rules.Chars[u' '] & TDirectScanRules::kBlank) != 0 && Rules.Chars[0] == 0;
}

// The rules of a dialect whose names are letters, digits, "_", U+0080 and
// above and NameChars; Stops, LoneLetters, PlainStates and Keyword as above;
// OuterJoinParen: "(" with blanks after it may open an outer-join mark.
constexpr TDirectScanRules MakeDirectScanRules(std::u16string_view NameChars,
                                               std::u16string_view Stops,
                                               std::u16string_view LoneLetters,
                                               uint32_t PlainStates, bool OuterJoinParen,
                                               bool (*Keyword)(WideStringView, int32_t&)) {
  using R = TDirectScanRules;
  R r{};
  r.PlainStates = PlainStates;
  r.Comparisons = true;
  r.Keyword = Keyword;
  const auto set = [&r](char16_t c, uint8_t flag) { r.Chars[c] |= flag; };
  for (char16_t c = u'A'; c <= u'Z'; ++c) {
    set(c, R::kNameStart | R::kName);
    set(static_cast<char16_t>(c + 32), R::kNameStart | R::kName);
  }
  for (char16_t c = 0x80; c <= 0xFF; ++c) set(c, R::kNameStart | R::kName);
  set(u'_', R::kNameStart | R::kName);
  for (char16_t c = u'0'; c <= u'9'; ++c) set(c, R::kDigit | R::kName);
  for (char16_t c : NameChars) set(c, R::kName);
  for (char16_t c : Stops) set(c, R::kStop);
  for (char16_t c : LoneLetters) set(c, R::kLoneLetter);
  for (char16_t c : std::u16string_view(u"\t\f ")) set(c, R::kBlank);
  set(u'\r', R::kBreak);
  set(u'\n', R::kBreak);
  for (char16_t c : std::u16string_view(u"!#$%&*+-./:<=>?@\\^|~`")) set(c, R::kOperator);
  for (char16_t c : std::u16string_view(u",;)")) r.Single[c] = R::kAlways;
  for (char16_t c : std::u16string_view(u"=*+-/%^")) r.Single[c] = R::kNoOperator;
  for (char16_t c : std::u16string_view(u"<>")) r.Single[c] = R::kNoOpOrBlank;
  r.Single[u'('] = OuterJoinParen ? R::kNoOpOrBlank : R::kAlways;
  r.Single[u'.'] = R::kNoOpOrDigit;
  return r;
}

namespace lex_detail {

// Every UTF-16 unit above U+00FF is class 255.
inline uint8_t CharClass(WideChar c) { return c <= 0xFF ? static_cast<uint8_t>(c) : 255; }

// A dialect's TDirectScanRules::Chars for every UTF-16 unit, for the runs
// of a scan in place that read a unit's class once or more for each of a
// script's characters: a unit is its own index, with no clamp to class 255.
// The classes of the units a script uses lie on its first page nearly always.
struct TUnitClasses {
  uint8_t Chars[0x10000];
};
// A scan by unit reads Single by the unit itself once it starts no name:
// Rules' units above U+00FF must start names, or they would index past it.
constexpr TUnitClasses MakeUnitClasses(const TDirectScanRules& Rules) {
  if ((Rules.Chars[255] & TDirectScanRules::kNameStart) == 0)
    throw "units above U+00FF start no name";
  TUnitClasses t{};
  for (size_t c = 0; c < std::size(t.Chars); ++c) t.Chars[c] = Rules.Chars[c <= 0xFF ? c : 255];
  return t;
}

// The lexer's pushback: a stack of characters, its top the next one read.
// Every token read in place asks how many it holds, and it nearly always
// holds none: its count is kept, one load to read, where a vector works it
// out from its two ends. A unit past the count keeps no meaning, and the
// units a growth adds are not set: every caller writes what it counts.
class TPushbackStack {
 public:
  bool empty() const { return FSize == 0; }
  size_t size() const { return FSize; }
  WideChar* data() { return FStore.get(); }
  const WideChar* data() const { return FStore.get(); }
  WideChar back() const { return FStore[FSize - 1]; }
  WideChar front() const { return FStore[0]; }
  void pop_back() { --FSize; }
  void push_back(WideChar Ch) {
    if (FSize == FCapacity) [[unlikely]]
      Grow(FSize + 1);
    FStore[FSize++] = Ch;
  }
  // New units (where it grows) are left for the caller to write.
  void resize(size_t N) {
    if (N > FCapacity) [[unlikely]]
      Grow(N);
    FSize = N;
  }
  void clear() { FSize = 0; }
  void reserve(size_t N) {
    if (N > FCapacity) Grow(N);
  }
  // Makes room for N units under the bottom, the units there moved up, and
  // answers the bottom, for the caller to write.
  WideChar* GrowUnder(size_t N) {
    if (FSize + N > FCapacity) Grow(FSize + N);
    WideChar* const store = FStore.get();
    std::copy_backward(store, store + FSize, store + FSize + N);
    FSize += N;
    return store;
  }

 private:
  void Grow(size_t AtLeast) {
    const size_t capacity = std::max(AtLeast, FCapacity * 2);
    std::unique_ptr<WideChar[]> store(new WideChar[capacity]);
    std::copy(FStore.get(), FStore.get() + FSize, store.get());
    FStore = std::move(store);
    FCapacity = capacity;
  }
  std::unique_ptr<WideChar[]> FStore;
  size_t FSize = 0;
  size_t FCapacity = 0;
};

constexpr bool IsComparison(WideChar a, WideChar b) {
  switch (a) {
    case u'<':
      return b == u'=' || b == u'>';
    case u'>':
      return b == u'=';
    case u'!':
      return b == u'<' || b == u'=' || b == u'>';
    default:
      return false;
  }
}

// The length of the token the direct scan takes whose first character is
// At(0), of the N characters At(0) .. At(N - 1) in sight, and its code (0
// for a name, whose code is its keyword's); 0 when the automaton is to scan
// it. A run of line breaks is not taken here. A token must end with the
// character after it in sight. Terminated: At(N) may be read and is a
// character 0, which no run of the scan goes on over (a string's own end),
// so that the runs need not count what is left. Source is At itself, or
// the characters (a pointer), whose name runs of a terminated text are then
// read two units a step. Units, where given, are R's classes by unit.
template <bool Terminated = false, typename TAt>
inline size_t DirectLength(const TDirectScanRules& R, TAt Source, size_t N, int32_t& Code,
                           bool& Name, const TUnitClasses* Units = nullptr) {
  using D = TDirectScanRules;
  constexpr bool kPointer = std::is_pointer_v<TAt>;
  const auto At = [&Source](size_t k) -> WideChar {
    if constexpr (kPointer) {
      return Source[k];
    } else {
      return Source(k);
    }
  };
  const auto flags = [&R, Units](WideChar c) {
    return Units != nullptr ? Units->Chars[c] : R.Chars[CharClass(c)];
  };
  const auto inSight = [N](size_t k) { return Terminated || k < N; };
  const WideChar first = At(0);
  const uint8_t kind = flags(first);
  size_t k = 1;  // the character after the token so far
  if ((kind & D::kNameStart) != 0) {
    if constexpr (Terminated && kPointer) {
      // Two units a step: the second is read only after the first goes on
      // the name, so never past the text's closing 0.
      for (;; k += 2) {
        if ((flags(Source[k]) & D::kName) == 0) break;
        if ((flags(Source[k + 1]) & D::kName) == 0) {
          ++k;
          break;
        }
      }
    } else {
      while (inSight(k) && (flags(At(k)) & D::kName) != 0) ++k;
    }
    if (k >= N || (flags(At(k)) & D::kStop) != 0) return 0;
    if (k == 1 && (kind & D::kLoneLetter) != 0) return 0;
    Name = true;
    Code = 0;
  } else if ((kind & D::kDigit) != 0) {
    while (inSight(k) && (flags(At(k)) & D::kDigit) != 0) ++k;
    Code = kTcInteger;
    // A decimal with digits after its point; "1." and "1.." are the tables'.
    if (k + 1 < N && At(k) == u'.' && (flags(At(k + 1)) & D::kDigit) != 0) {
      for (++k; inSight(k) && (flags(At(k)) & D::kDigit) != 0;) ++k;
      Code = kTcNumber;
    }
    if (k >= N || At(k) == u'.' || (flags(At(k)) & (D::kName | D::kNameStart | D::kStop)) != 0) {
      return 0;
    }
  } else if ((kind & D::kBlank) != 0) {
    while (inSight(k) && (flags(At(k)) & D::kBlank) != 0) ++k;
    if (k >= N) return 0;
    Code = kTcWhiteSpace;
  } else if ((kind & D::kBreak) != 0) {
    return 0;
  } else if (R.Comparisons && k + 1 < N && IsComparison(first, At(k))) {
    // "<>", "<=", ">=", "!=", "!<" or "!>" with no operator character after
    // it: the comparison rule, written before the run of operator characters.
    if ((flags(At(k + 1)) & D::kOperator) != 0) return 0;
    ++k;
    Code = kTcComparison;
  } else {
    if (k >= N) return 0;
    const uint8_t next = flags(At(k));
    // With Units, a unit above U+00FF starts a name (MakeUnitClasses): one
    // here is below it, its own class.
    switch (R.Single[Units != nullptr ? static_cast<uint8_t>(first) : CharClass(first)]) {
      case D::kAlways:
        break;
      case D::kNoOperator:
        if ((next & D::kOperator) != 0) return 0;
        break;
      case D::kNoOpOrBlank:
        if ((next & (D::kOperator | D::kBlank | D::kBreak)) != 0) return 0;
        break;
      case D::kNoOpOrDigit:
        if ((next & (D::kOperator | D::kDigit)) != 0) return 0;
        break;
      default:
        return 0;
    }
    Code = first;
  }
  return k;
}

}  // namespace lex_detail

// Whether each character that Rules take alone whatever follows starts no
// longer token of the direct scan (a name, a number, a blank, a line break,
// a comparison): its scan is then settled by that alone.
constexpr bool LoneSignsStandAlone(const TDirectScanRules& Rules) {
  using D = TDirectScanRules;
  for (size_t c = 0; c < std::size(Rules.Single); ++c) {
    if (Rules.Single[c] != D::kAlways) continue;
    if ((Rules.Chars[c] & (D::kNameStart | D::kDigit | D::kBlank | D::kBreak)) != 0) return false;
    if (Rules.Comparisons && lex_detail::IsComparison(static_cast<WideChar>(c), u'=')) return false;
  }
  return true;
}

class TLzCustomLexer : public TLzComponent {
  LZ_CLASS(TLzCustomLexer)
 public:
  // The token type of a one-character token; "&", "|" and "~" are bit
  // operators only where BitOperators says the dialect has them.
  static TTokenType CharTokenType(WideChar Ch, bool BitOperators) {
    if (Ch >= 128) return ttSymbol;
    const TTokenType type = lex_detail::kCharTokenTypes.Types[Ch];
    return type == ttBitOperator && !BitOperators ? ttSymbol : type;
  }

  // Lexers are always made without owner: whoever asked for one frees it.
  explicit TLzCustomLexer(TLzComponent* AOwner = nullptr);
  ~TLzCustomLexer() override;

  // The stream must stand at its start and hold UTF-16 LE text whose first
  // character is the byte-order mark; it is not owned.
  void SetInputStream(TMemoryStream* Stream);
  // Prepares a new text: counters, start condition and buffers back to the start.
  void Reset();
  // The text given by the last SetInputStream ended inside a comment, string
  // or quoted name: its last token is that open construct.
  bool EndedInsideConstruct() const { return FEndedInsideConstruct; }

  // Scans one token and answers its (packed) code; 0 at the end of input.
  virtual int32_t yylex();
  // Fills Token from one scan and answers its code; 0 at the end of input.
  virtual int32_t GetNextToken(TSourceToken* Token);
  // The first half of every dialect's GetNextToken: one scan, its code in
  // Token with the position and the text; Kind gets the keyword kind packed
  // with the code. Answers the code, 0 at the end of input.
  int32_t ScanInto(TSourceToken* Token, int32_t& Kind);
  // ScanInto after its scan, which answered Raw (as yylex does): inline for
  // the component's tokenizing loop, which runs it for every token of a
  // script, while ScanInto stays one call for the lexers' own GetNextToken.
  // Shared is set by the loop that fills the tokens of the list the input is
  // shared with (SharesInputForLoop), each new from that list's blocks: it
  // lets the token take its text without the checks any other token needs.
  template <bool Shared = false>
  inline int32_t TakeScan(TSourceToken* Token, int32_t& Kind, int32_t Raw);

  // While List is set, the tokens of List that a scan fills take their text
  // as a view of the script where the scan took it as it stands, without
  // comparing it with the script: List's script must be the very text this
  // lexer reads (it is shared only when it is). Nil ends it, and so does a
  // new input stream.
  void ShareInputWith(const TSourceTokenList* List);
  // While the input is shared, Lines may hold the very script it is shared
  // as (their held text, its mark included) with no line holding a break
  // of its own: the lines read then end where Lines say the next one
  // starts, without a search of their characters. Lines must stay as they
  // are until the input is shared again or no longer.
  void ShareLinesOf(const TTntStringList& Lines);
  // The input is shared with a list, and its tokens may take a scanned text
  // without the checks SetScannedText makes for any token: the script is
  // short enough to borrow from and no layout is logging edits.
  bool SharesInputForLoop() const {
    return FSharedText != nullptr && !TheLayoutEditLogOpen && TTokenText::Fits(FSharedLength);
  }

  // Inline: every word a lexer reads asks, and most lexers have no lists.
  bool InWordList1(WideStringView Text) const { return InWordList(FWordList1.get(), Text); }
  bool InWordList2(WideStringView Text) const { return InWordList(FWordList2.get(), Text); }
  TTntStringList& WordList1();
  TTntStringList& WordList2();

  // ---- what rule actions call ----------------------------------------------------
  // The next input character; 0 at the end of input.
  WideChar GetChar();
  void UngetChar(WideChar Ch);
  // Keeps the first N characters of the token and gives the rest back.
  void yyless(int32_t N);
  void ReturnToken(int32_t Code) {
    FReturnValue = Code;
    FDone = true;
  }
  void ReturnChar(WideChar Ch) { ReturnToken(Ch); }
  void SetStartState(int32_t S) {
    StartState = S;
    LeaveInPlace();
  }
  int32_t GetStartState() const { return StartState; }
  WideString GetTokenText() const;
  bool AtEndOfInput() const;
  // Tokens already decided by an action, delivered by the next scans without
  // running the automaton again: Length characters each, from the characters
  // that the action gave back. An action that found how the rest of a long
  // run splits queues them, so that the run is not read again for each token.
  void QueueDecidedToken(int32_t Length, int32_t Code);

  uint8_t InSqlPlusCmd = 0;
  WideString TokenText;
  int32_t StartState = 0;
  uint8_t QuestionMarkAsIdentifier = 1;
  WideChar DelimiterChar = u';';
  // Off, runs of operator characters are split one token per scan, as the
  // rules are written, instead of all at once (tests compare the two).
  bool SplitRunsAtOnce = true;
  // Off, every token is scanned by the automaton, also those the dialect
  // lets the direct scan take (tests compare the two).
  bool DirectScan = true;

  // For a reader that needs no text of blanks (the check of formatted
  // output): passes over the run of blanks the next scan by Rules would make
  // a token of, leaving the lexer as that scan would but for TokenText, and
  // answers the run's last character; 0, nothing read, when the next scan is
  // not such a run.
  WideChar SkipBlankRun(const TDirectScanRules& Rules);

  // For a reader that holds the stream's text whole and needs only the code
  // and text of each token (the check of formatted output): the length of
  // the token a scan by Rules takes at Text[At] without the automaton, with
  // its code, 0 when the automaton is to scan it. A run of line breaks is one
  // token, as the scan makes it. Such a scan is what the lexer would make
  // only where DirectScanAhead answers true.
  static size_t DirectTokenAt(const TDirectScanRules& Rules, WideStringView Text, size_t At,
                              int32_t& Code);
  // Whether the next scan by Rules tries the direct scan before the
  // automaton: no decided token waits and the start condition is plain.
  bool DirectScanAhead(const TDirectScanRules& Rules) const {
    const auto state = static_cast<uint32_t>(StartState);
    return FDecided.empty() && DirectScan && state < 64 &&
           ((Rules.PlainStates >> (state / 2)) & 1) != 0;
  }
  // Where the next scan starts, in characters after the byte-order mark.
  size_t ReadOffset() const;
  // Reads on from Offset (in characters after the byte-order mark) as if
  // the text before it had been scanned, its last token ending in LastChar
  // (0: as the last scan left it). Positions of the tokens after it are
  // counted from there, not from the start of the text.
  void ContinueAt(size_t Offset, WideChar LastChar);

  // The rule limit of the automaton tables.
  static constexpr int32_t kMaxRules = 5120;

  // For the component's tokenizing loop over the script it shares with the
  // lexer (SharesInputForLoop), which reads the tokens it can in place in the
  // script instead of from the line in hand: where the next scan would try
  // the direct scan by Rules, answers the script at the scan's first
  // character, with N the characters of the line in hand from there;
  // nil, nothing read, where ScanWith is to scan (a decided token waits, the
  // condition is not plain, a line break). The script's characters go on
  // past those N to a character 0 after its last: a run of the direct scan
  // may read on past the line in hand as far as its class goes, which never
  // takes it over a line break or that 0.
  // Breaks: a line break is answered too, for BreaksInPlace.
  template <bool Breaks = false>
  inline const WideChar* InPlaceAhead(const TDirectScanRules& Rules, size_t& N);
  // Where InPlaceAhead<true> answered a line break: takes the run of line
  // breaks there, into the lines after it, as ScanWith would, and fills
  // Token with it as TakeScan<true> fills it (without a code, which the
  // caller's kTcLineBreak is). The lexer's TokenText is not set.
  WideStringView BreaksInPlace(const TDirectScanRules& Rules, TSourceToken* Token);
  // Ends that scan with a token of the Length characters there, of packed
  // code Raw, which ScanWith would have made: fills Token as
  // TakeScan<true> fills it but for its code, which the caller's typing of
  // the token stores (Code and Kind as TakeScan answers them), and answers
  // the token's text. The lexer's TokenText is not set, which that
  // loop never reads. Token owns no text buffer, as the loop's never do.
  inline WideStringView TakeInPlace(TSourceToken* Token, size_t Length, int32_t Raw, int32_t& Code,
                                    int32_t& Kind);
  // TakeInPlace for a caller that has the code unpacked (a keyword's from
  // TKeywordHash::LookupCode) and stores it itself.
  inline WideStringView TakeInPlace(TSourceToken* Token, size_t Length);

 protected:
  // The scanning loop over a dialect's tables; the dialect's yylex calls it,
  // with the tokens it lets the direct scan take.
  int32_t ScanWith(const TLexTables& Tables, const TDirectScanRules* Direct = nullptr);
  // The dialect's rule actions.
  virtual void RuleAction(int32_t Rule) = 0;
  // At the end of the input, before the end is reported: the dialect may
  // deliver a construct that is still open (a comment or string without its
  // end) as a token, so that no text of the script is lost. Answers true when
  // it set TokenText and called ReturnToken.
  virtual bool FlushOpenConstruct() { return false; }
  // A character that no rule accepts (a character 0 inside the text among
  // them): the dialect may take it into a construct that is open (answering
  // true); otherwise it is delivered as a token of its own with StrayCharCode.
  virtual bool AbsorbStrayChar(WideChar /*Ch*/) { return false; }
  virtual int32_t StrayCharCode() const { return kTcStrayChar; }
  // After a rule that reads to the line end, which stops at a character 0 of
  // the text (no rule takes one): that character and the rest of its line
  // join the token, so that a line comment runs to its line end whatever it
  // holds.
  void ReadOnToLineEnd();

  // Position handed to the next token and the current reading position.
  // Only the offset of the character read last is kept as reading goes: a
  // line and column counted along with it would cost every character read,
  // and a scan that looked into the next line and gave the characters back
  // would leave them one line ahead.
  int32_t TokenStartLine = 1, TokenStartCol = 1, TokenStartPos = 0;
  int32_t CharPos = -1;
  // Hands the token the position where the previous token ended, and notes
  // the line and column of the next character to be read, worked out from
  // where the lines start.
  // Shared: the token is one the list whose script is the input made
  // (SharesInputForLoop), as every token of the loops over it is.
  template <bool Shared = false>
  void StampPosition(TSourceToken* Token);
  // The token's line, column and offset: where the next token starts.
  template <bool Shared>
  void PlaceToken(TSourceToken* Token);

 private:
  bool ReadLine();
  // Reads the next line into the pushback buffer, which is empty; false at
  // the end of input.
  bool RefillLine();
  void ScanChar();
  void BeginToken();
  static bool InWordList(const TTntStringList* List, WideStringView Text) {
    return List != nullptr && List->Count() > 0 && SearchWordList(List, Text);
  }
  static bool SearchWordList(const TTntStringList* List, WideStringView Text);
  bool FindMatch(int32_t& Rule);
  void MarkRule(int32_t Rule);
  void PushMatch(int32_t Rule);
  bool DefaultAction();
  // One token by Rules, after BeginToken; false (nothing read) when the
  // automaton is to scan it.
  bool ScanDirect(const TDirectScanRules& Rules);
  // Takes the Length characters a direct scan settled off the pushback, as
  // reading them one by one would; Last is the last of them. What a read
  // notes of the end of the input (FHitEnd, FEndReads) stays: it is read
  // only after a GetChar, which notes it again, and characters taken were
  // there to take.
  void PassScanned(size_t Length, WideChar Last) {
    PassInPlace(Length);
    FLastChar = Last;
  }
  // PassScanned for a read in place, whose last character is the script's
  // at CharPos: FLastChar is noted from there only as the reads in place
  // stop (LeaveInPlace), for the automaton's next scan, which alone reads
  // it. Nearly every token is such a read, and the note cost each a load
  // and a store.
  void PassInPlace(size_t Length) {
    if (FPushback.empty()) [[likely]] {
      FUncopied -= Length;
    } else {
      const size_t given = std::min(Length, FPushback.size());
      FPushback.resize(FPushback.size() - given);
      FUncopied -= Length - given;
    }
    CharPos += static_cast<int32_t>(Length);
  }
  // Ends a run of reads in place (FInPlaceAgain), noting the last
  // character read as the last token's.
  void LeaveInPlace() {
    if (FInPlaceAgain) {
      FLastChar = FSharedText[CharPos];
      FInPlaceAgain = false;
    }
  }

  TMemoryStream* FInput = nullptr;
  int64_t FInputSize = 0;
  // The list whose script is the input (ShareInputWith), and that script's
  // character at CharPos 0.
  const TSourceTokenList* FSharedWith = nullptr;
  // That list keeps the lines of that script: a token it made is placed by
  // its offset alone (TSourceToken::PlaceInLines).
  bool FSharedLines = false;
  const WideChar* FSharedText = nullptr;
  size_t FSharedLength = 0;
  // The starts of the shared script's lines (ShareLinesOf), by offset in
  // the text with its mark (the first line at 1), and the entry after the
  // line read last: the next read nearly always ends where it starts.
  const uint32_t* FLineTable = nullptr;
  size_t FLineTableCount = 0;
  size_t FLineTableNext = 0;
  // The last scan (ScanWith) was the direct scan's, whose text is the
  // input's characters up to CharPos as they stand.
  bool FScannedAsIs = false;
  // The last token was read in place (TakeInPlace, BreaksInPlace) and
  // nothing has scanned or changed the condition since: what let that read
  // try the direct scan (no decided token, a plain condition) holds for the
  // next one too, which then need not ask DirectScanAhead again. Most tokens
  // of a script follow one read in place. While it holds, FLastChar may be
  // stale: the last character read is the script's at CharPos (see
  // LeaveInPlace, which is how it is cleared).
  bool FInPlaceAgain = false;
  std::unique_ptr<TTntStringList> FWordList1, FWordList2;

  int32_t FAtLineStart = 0;
  std::vector<int32_t> FMatchStack;
  std::vector<int32_t> FRuleMarks;
  std::vector<WideChar> FTextBuffer;
  int32_t FTextLength = 0;
  int32_t FDfaState = 0;
  // The transitions of the tables last scanned with, by state and class.
  const TLexTables* FDenseFor = nullptr;
  const int16_t* FDense = nullptr;
  WideChar FLastChar = 0;
  bool FDone = false;
  int32_t FReturnValue = 0;
  lex_detail::TPushbackStack FPushback;
  // While the input is shared (FSharedText), a line read is not copied into
  // the pushback: its characters after the pushback's are the script's,
  // FUncopied of them, read in place. Most tokens of a line are taken in
  // place, and the copy was a third of reading the line.
  size_t FUncopied = 0;
  // The characters left of the line in hand.
  size_t LineRest() const { return FPushback.size() + FUncopied; }
  // Copies the uncopied rest of the line under the pushback, for the readers
  // of the pushback itself (the direct scan, the blank skip).
  void CopyUncopied() {
    if (FUncopied != 0) [[unlikely]]
      CopyUncopiedSlow();
  }
  void CopyUncopiedSlow();
  struct TDecidedToken {
    int32_t Length, Code;
  };
  std::deque<TDecidedToken> FDecided;
  bool TakeDecidedToken();
  WideChar FCurChar = 0;
  // The last GetChar found the end of the input (its 0 is no character), and
  // how many such reads have not been given back: giving back their 0 does
  // nothing, while a 0 read from the text goes back like any character.
  bool FHitEnd = false;
  int32_t FEndReads = 0;
  // Kept past the Reset at the end of the input, which the caller reads
  // after the last token.
  bool FEndedInsideConstruct = false;
  // Where the lines read so far start (the CharPos of their first character),
  // from the line the current scan began in (the entries from FLineHead on;
  // those before it wait to be dropped at the next line read);
  // FFirstKeptLine is its number. FReadEnd is the CharPos after the last line
  // read, FLastLineEnded whether that line ends with its line break.
  std::vector<int32_t> FLineStarts;
  size_t FLineHead = 0;
  // How many entries before FLineHead may wait before a line read drops them.
  static constexpr size_t kDroppedLinesKept = 64;
  int32_t FFirstKeptLine = 1;
  int32_t FReadEnd = 0;
  bool FLastLineEnded = false;
};

template <bool Shared>
inline int32_t TLzCustomLexer::TakeScan(TSourceToken* Token, int32_t& Kind, int32_t Raw) {
  assert(!Shared || SharesInputForLoop());
  const int32_t code = UnpackTokenCode(Raw);
  Kind = UnpackTokenSubCode(Raw);
  Token->TokenCode = code;
  StampPosition<Shared>(Token);
  if (code != 0) {
    // A token of the script's own list refers to the script: where the scan
    // took the text as it stands (and so left CharPos at its last character),
    // at the token's offset, it need not be compared with the script first.
    if ((Shared || (Token->InPool() && FSharedText != nullptr)) && FScannedAsIs &&
        CharPos + 1 - static_cast<int32_t>(TokenText.size()) == Token->CharOffset) {
      const WideStringView text(FSharedText + Token->CharOffset, TokenText.size());
      if constexpr (Shared) {
        // A scan takes one character or more: the text is never empty,
        // which TakeScannedText asserts.
        Token->TakeScannedText(text, FSharedWith);
      } else {
        Token->SetScannedText(text, FSharedWith);
      }
    } else {
      Token->SetTokenText(TokenText);
    }
  }
  return code;
}

template <bool Breaks>
inline const WideChar* TLzCustomLexer::InPlaceAhead(const TDirectScanRules& R, size_t& N) {
  assert(SharesInputForLoop());
  assert(!FInPlaceAgain || DirectScanAhead(R));
  if (!FInPlaceAgain && !DirectScanAhead(R)) return nullptr;
  // The pushback and the uncopied rest hold the rest of the line in hand,
  // which are the script's characters from CharPos + 1 on: every character
  // given back was read from there. Only its length is needed.
  N = FUncopied + FPushback.size();
  if (N < 1) return nullptr;
  const WideChar* const p = FSharedText + (CharPos + 1);
  assert(FPushback.empty() || p[0] == FPushback.back());
  // The script is shared: the caller's test of the answer then folds away.
  if (p == nullptr) __builtin_unreachable();
  // A run of line breaks reads on into the next lines: ScanDirect's, or
  // BreaksInPlace's.
  if (!Breaks && (R.Chars[lex_detail::CharClass(p[0])] & TDirectScanRules::kBreak) != 0) {
    return nullptr;
  }
  // The scan is not begun as ScanWith begins its scans: what that sets up
  // is the automaton's (its state, text and matches, which the next scan of
  // the automaton sets up itself from the last character read), and the
  // lines it lets go still give every token its line.
  return p;
}

inline WideStringView TLzCustomLexer::TakeInPlace(TSourceToken* Token, size_t Length, int32_t Raw,
                                                  int32_t& Code, int32_t& Kind) {
  Code = UnpackTokenCode(Raw);
  Kind = UnpackTokenSubCode(Raw);
  return TakeInPlace(Token, Length);
}

inline WideStringView TLzCustomLexer::TakeInPlace(TSourceToken* Token, size_t Length) {
  const WideChar* const p = FSharedText + (CharPos + 1);
  PassInPlace(Length);
  // What ScanWith leaves for its caller (the value it returns, whether it
  // took the text as it stands) is not set: that caller reads it only after
  // a scan of ScanWith's own, which sets it.
  const WideStringView text(p, Length);
  const int32_t next = CharPos + 1;
  if (next - static_cast<int32_t>(Length) == TokenStartPos) [[likely]] {
    // Such a token holds no line break and the character after it is in
    // sight in the line in hand: the next token starts right after it, on
    // its line, without looking for the line.
    PlaceToken<true>(Token);
    TokenStartPos = next;
    TokenStartCol += static_cast<int32_t>(Length);
    // The loop's tokens own no text buffer (ReadMergedToken clears the one
    // a token read again may hold).
    assert(Token->MadeBy(FSharedWith) && !TheLayoutEditLogOpen);
    Token->TokenText.BorrowFresh(text);
  } else {
    StampPosition<true>(Token);
    Token->SetTokenText(text);
  }
  FInPlaceAgain = true;
  return text;
}

template <bool Shared>
inline void TLzCustomLexer::PlaceToken(TSourceToken* Token) {
  // The list's lines give the line and column of a token it made from its
  // offset: only those of any other token are stored.
  if (FSharedLines && (Shared || Token->MadeBy(FSharedWith))) [[likely]] {
    assert(Token->MadeBy(FSharedWith));
    // The loop that shares the input makes its tokens marked as placed so.
    if constexpr (Shared) {
      Token->PlaceMarkedInLines(TokenStartPos);
    } else {
      Token->PlaceInLines(TokenStartPos);
    }
    assert(Token->LineNo == TokenStartLine && Token->ColumnNo == TokenStartCol);
    return;
  }
  Token->CharOffset = TokenStartPos;
  Token->SetPlace(TokenStartLine, TokenStartCol);
}

template <bool Shared>
inline void TLzCustomLexer::StampPosition(TSourceToken* Token) {
  PlaceToken<Shared>(Token);
  const int32_t next = CharPos + 1;
  TokenStartPos = next;
  const int32_t* const starts = FLineStarts.data() + FLineHead;
  const size_t kept = FLineStarts.size() - FLineHead;
  if (kept == 0) {
    TokenStartLine = 1;
    TokenStartCol = 1;
    return;
  }
  // The last line that starts at or before next (the first when none does).
  // Only the lines of the token just scanned are kept: it is nearly always
  // the last one.
  size_t line = kept - 1;
  while (line > 0 && starts[line] > next) --line;
  TokenStartLine = FFirstKeptLine + static_cast<int32_t>(line);
  TokenStartCol = next - starts[line] + 1;
  // Everything read so far is taken and the last line ended: the next
  // character opens the next line.
  if (next >= FReadEnd && FLastLineEnded) {
    ++TokenStartLine;
    TokenStartCol = 1;
  }
}

inline size_t TLzCustomLexer::DirectTokenAt(const TDirectScanRules& R, WideStringView Text,
                                            size_t At, int32_t& Code) {
  using D = TDirectScanRules;
  if (At >= Text.size()) return 0;
  const WideChar* const p = Text.data() + At;
  const size_t n = Text.size() - At;
  if ((R.Chars[lex_detail::CharClass(*p)] & D::kBreak) != 0) {
    size_t k = 1;
    while (k < n && (R.Chars[lex_detail::CharClass(p[k])] & D::kBreak) != 0) ++k;
    Code = kTcLineBreak;
    return k;
  }
  bool name = false;
  const size_t length = lex_detail::DirectLength(
      R, [p](size_t k) { return p[k]; }, n, Code, name);
  if (name && !R.Keyword(WideStringView(p, length), Code)) Code = kTcIdentifier;
  return length;
}

}  // namespace lz
