// What the dialect lexers share on top of the runtime: the literal buffer in which a comment,
// string or quoted name is assembled over several scans, the depth of nested block comments, the
// handing on of text to an open literal, runs of operator characters, and
// the end of the input inside an open literal.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "parse/lzlexlib.h"
#include "parse/lzoperatorrun.h"

namespace lz {

// One entry of a dialect's keyword table.
struct TLexKeyword {
  WideStringView Word;
  uint16_t Code;
  uint8_t Kind;  // 11 non-reserved, 12 reserved, 13 reserved but an identifier to the grammar
};

// Halving search of a keyword table sorted by CompareTextInvariant, with that
// same comparison; Index := the entry found.
bool SearchKeywordTable(std::span<const TLexKeyword> Table, WideStringView Text, size_t& Index);

// The answers of SearchKeywordTable and LookupPackedKeyword, for plain ASCII
// texts (nearly every word of a script) by hashing their upper case: every
// keyword is ASCII, and an ASCII text folds to a keyword exactly when its ASCII
// upper case is that keyword's. Other texts are searched. Made once per table.
class TKeywordHash {
 public:
  explicit TKeywordHash(std::span<const TLexKeyword> Table);
  // The entry for Text, -1 for none.
  int32_t Find(WideStringView Text) const;
  // Inline: a tokenizing loop that holds the table asks it for every word.
  bool LookupPacked(WideStringView Text, int32_t& Packed) const {
    bool searched = false;
    if (const TSlot* slot = Slot(Text, searched)) [[likely]] {
      Packed = slot->Packed;
      return true;
    }
    return searched && LookupSearched(Text, Packed);
  }
  // LookupPacked with the packed code unpacked (UnpackTokenCode and
  // UnpackTokenSubCode): a hashed keyword's are kept in its slot, so that a
  // word read in place takes no division. Unmasked probes past the index's
  // end into its copied head (see FIndex) rather than wrapping: a loop
  // short of registers then keeps no mask, where one with registers to
  // spare is better off masking.
  template <bool Unmasked = false>
  bool LookupCode(WideStringView Text, int32_t& Code, int32_t& Kind) const {
    bool searched = false;
    if (const TSlot* slot = Slot<Unmasked>(Text, searched)) [[likely]] {
      Code = slot->Code;
      Kind = slot->Kind;
      return true;
    }
    int32_t packed = 0;
    if (!searched || !LookupSearched(Text, packed)) return false;
    Code = UnpackTokenCode(packed);
    Kind = UnpackTokenSubCode(packed);
    return true;
  }

 private:
  static constexpr size_t kLongest = 32;
  // The ASCII upper case of Text into Out; false when Text is too long or not ASCII.
  static bool Upper(WideStringView Text, char16_t* Out);

  // A word is looked up by its first four and its last four units, read a
  // word of four at a time (the same four twice for a word of four or
  // fewer, those then padded with 0): that decides nearly every word of a
  // script, keyword or not, with no loop over its characters; only a word
  // of more than eight units has units between them, compared one by one
  // where the rest agrees.
  struct TKey {
    uint64_t Head, Tail;
  };
  static uint64_t Load4(const char16_t* At) {
    uint64_t four;
    std::memcpy(&four, At, sizeof four);
    return four;
  }
  // The units of Word in lanes of 16 bits, the first lowest (as they lie in
  // memory on a little-endian machine, where Load4 reads them as such).
  static TKey RawKey(const char16_t* Word, size_t N) {
    if constexpr (std::endian::native == std::endian::little) {
      if (N >= 4) return {Load4(Word), Load4(Word + N - 4)};
    }
    uint64_t head = 0;
    for (size_t i = 0; i < N && i < 4; ++i) head |= uint64_t{Word[i]} << (16 * i);
    if (N <= 4) return {head, head};
    uint64_t tail = 0;
    for (size_t i = 0; i < 4; ++i) tail |= uint64_t{Word[N - 4 + i]} << (16 * i);
    return {head, tail};
  }
  // The hash goes by the units with their bit 0x20 set, which a letter and
  // its other case share; a keyword's unit and a unit of another text that
  // agrees with it by that bit are told apart by the slot's exact test.
  static constexpr uint64_t kCaseBits = 0x0020002000200020ULL;
  static uint32_t Hash(const TKey& Raw, size_t N) {
    const uint64_t h =
        ((Raw.Head | kCaseBits) ^ ((Raw.Tail | kCaseBits) * 0x9E3779B97F4A7C15ULL) ^ N) *
        0xFF51AFD7ED558CCDULL;
    return static_cast<uint32_t>(h >> 32);
  }
  // LookupPacked of a text no slot holds that may still fold to a keyword.
  bool LookupSearched(WideStringView Text, int32_t& Packed) const;

  // A keyword as a lookup reads it: its key in upper case and the lanes of
  // the key that are letters (0x20 in each), its length, the entry's packed
  // code, and where its upper case lies in FWords (for the units between
  // the key's). A text's unit is the keyword's where it is that unit, or
  // the unit with 0x20 added where that is a letter: as ASCII upper case
  // folds it.
  struct TSlot {
    TKey Key;
    TKey Letters;
    int32_t Packed;
    int16_t Entry;
    uint16_t WordAt;
    uint32_t Length;
    // Packed unpacked, in the room the keys' alignment leaves.
    int16_t Code;
    int16_t Kind;
  };
  // The slot of the keyword whose ASCII upper case Text's is; nil when there
  // is none, Searched then telling whether Text may still fold to a keyword
  // otherwise (it is long or not ASCII) and the table is to be searched.
  template <bool Unmasked = false>
  const TSlot* Slot(WideStringView Text, bool& Searched) const {
    const size_t n = Text.size();
    Searched = true;
    if (n - 1 >= FLongest) return nullptr;
    const char16_t* const t = Text.data();
    const TKey raw = RawKey(t, n);
    const int16_t* const index = FIndex.data();
    const TSlot* const slots = FSlots.data();
    if constexpr (Unmasked) {
      for (const int16_t* probe = index + (Hash(raw, n) & FMask);; ++probe) {
        const int16_t i = *probe;
        if (i < 0) break;
        const TSlot& slot = slots[i];
        if (slot.Length == n && ((raw.Head ^ slot.Key.Head) & ~slot.Letters.Head) == 0 &&
            ((raw.Tail ^ slot.Key.Tail) & ~slot.Letters.Tail) == 0 &&
            (n <= 8 || MiddleAgrees(t, n, slot))) [[likely]] {
          Searched = false;
          return &slot;
        }
      }
    } else {
      for (size_t at = Hash(raw, n) & FMask;; at = (at + 1) & FMask) {
        const int16_t i = index[at];
        if (i < 0) break;
        const TSlot& slot = slots[i];
        if (slot.Length == n && ((raw.Head ^ slot.Key.Head) & ~slot.Letters.Head) == 0 &&
            ((raw.Tail ^ slot.Key.Tail) & ~slot.Letters.Tail) == 0 &&
            (n <= 8 || MiddleAgrees(t, n, slot))) [[likely]] {
          Searched = false;
          return &slot;
        }
      }
    }
    // No keyword's ASCII upper case: only a text with a unit above U+007F
    // may still fold to one.
    // Four units to a step between the key's, the last step overlapping
    // the tail's.
    uint64_t units = raw.Head | raw.Tail;
    for (size_t i = 4; i + 4 < n; i += 4) units |= Load4(t + i);
    Searched = (units & 0xFF80FF80FF80FF80ULL) != 0;
    return nullptr;
  }
  // The units between the key's of a text of more than eight.
  bool MiddleAgrees(const char16_t* Text, size_t N, const TSlot& Slot) const {
    const char16_t* const word = FWords.data() + Slot.WordAt;
    for (size_t i = 4; i + 4 < N; ++i) {
      const char16_t c = Text[i];
      if ((static_cast<char16_t>(c - u'a') < 26 ? static_cast<char16_t>(c - 32) : c) != word[i]) {
        return false;
      }
    }
    return true;
  }

  std::span<const TLexKeyword> FTable;
  // The keywords' slots, and which of them each hash finds (-1 for none):
  // the index stays small, so the miss of a name that is no keyword seldom
  // waits for memory.
  std::vector<TSlot> FSlots;
  // After its FMask + 1 entries, the index repeats its head up to its first
  // -1, so that a probe may run on past its end as well as wrap.
  std::vector<int16_t> FIndex;
  size_t FMask = 0;
  std::vector<char16_t> FWords;
  // kLongest, 0 when the table cannot be hashed (every text is searched).
  size_t FLongest = kLongest;
};

// An operator text a dialect delivers with a code and type of its own.
struct TOperatorCode {
  WideStringView Text;
  int32_t Code;
  TTokenType Type;  // ttOperator keeps the operator type
};

// How a dialect turns the scanner's codes into token codes and types.
struct TDialectTokenRules {
  // Each token gets its lexical class (and a comment its comment kind).
  bool LexClasses;
  // The dialect's word lists retype identifiers and keywords.
  bool WordLists;
  // The first characters of delimited names, in the order quoted, bracket,
  // brace: each gives its token type.
  WideStringView NameOpeners;
  // The type of a "?" read as an identifier.
  TTokenType QuestionMarkType;
  std::span<const TOperatorCode> Operators;
};

// Packed := code * 1000 + kind of Text's entry in Table; false when absent.
bool LookupPackedKeyword(std::span<const TLexKeyword> Table, WideStringView Text, int32_t& Packed);

// How the MySQL, DB2 and MS Access lexers cut a run of operator characters:
// a single separator (or "@") is its own code; after an arithmetic or
// comparison sign, a last character of NextStarts starts the next token;
// ".*" and a leading "@" give one character; "||" comes off a longer run.
void DecideOperatorBySigns(WideStringView Run, int32_t& Keep, int32_t& Code,
                           WideStringView NextStarts);

// For a dialect's in-place reads (TLzDialectLexer::FillClassified's More):
// the length of the literal opened at P[0] that closes with
// Close on its line, with no backslash or character 0 inside and the
// character after its close in sight; 0 where the automaton must decide.
// Where a doubled Close goes on with the literal, such a literal is left
// to the automaton too.
inline size_t LiteralOnItsLine(const WideChar* P, size_t N, WideChar Close,
                               bool DoubledGoesOn = true) {
  size_t k = 1;
  while (k < N) {
    const WideChar c = P[k];
    if (c == Close || c == u'\\' || c == u'\r' || c == u'\n' || c == 0) break;
    ++k;
  }
  if (k + 1 >= N || P[k] != Close || (DoubledGoesOn && P[k + 1] == Close)) return 0;
  return k + 1;
}

// What a dialect lexer's FillToken calls for each token its automaton made
// (see TLzDialectLexer::FillClassified): a call out of line, as such a token
// costs a scan of the tables anyway.
struct TScannedHook {
  void (*Fn)(const void* Context, TSourceToken* Token, int32_t Code);
  const void* Context;
  void operator()(TSourceToken* Token, int32_t Code) const { Fn(Context, Token, Code); }
};
struct TNoScannedHook {
  void operator()(TSourceToken*, int32_t) const {}
};

class TLzDialectLexer : public TLzCustomLexer {
  LZ_CLASS(TLzDialectLexer)
 public:
  explicit TLzDialectLexer(TLzComponent* AOwner = nullptr) : TLzCustomLexer(AOwner) {}

  // Whether the blank codes (white space, line break) come with a blank type
  // only, as Classify gives them, unless a dialect's ClassifyChar gives one
  // a type of its own (it then says so here). Classify gives no other code
  // a blank type. Where this holds, the tokenizing loop tells a blank by the
  // code in hand rather than reading the token's type back.
  static constexpr bool kBlankCodesAreBlankTypes = true;

 public:
  static bool IsOperatorChar(WideChar Ch) {
    return WideStringView(u"~!@#^&|?$%`").find(Ch) != WideStringView::npos;
  }
  static bool IsSeparatorChar(WideChar Ch) {
    return WideStringView(u",()[].;$:+-*/%^<>=").find(Ch) != WideStringView::npos;
  }

 protected:
  // The code an open literal of this start condition is delivered with at the
  // end of the input; 0 for the conditions that hold no literal.
  virtual int32_t OpenLiteralCode(int32_t State) const = 0;
  // The condition a literal returns to when it ends.
  virtual int32_t DoneState() const = 0;
  bool InLiteral() const { return OpenLiteralCode(GetStartState()) != 0; }

  void ClearLiteral() { LiteralBuffer.clear(); }
  void AppendLiteral(WideStringView Text) { LiteralBuffer.append(Text); }
  const WideString& GetLiteral() const { return LiteralBuffer; }
  // Keeps the first N characters of the token and sets TokenText to them.
  void Keep(int32_t N);
  // The next character without taking it (0 at the end of the input).
  WideChar PeekChar();

  // Starts a literal in State with the token's text.
  void OpenLiteral(int32_t State);
  // Appends the token's text, ends the literal and delivers it with Code.
  void CloseLiteral(int32_t Code);
  // Inside a literal, a rule shared by all conditions that ran past what the
  // literal's own rules take: its first character joins the literal and the
  // rest is scanned again (answers false outside literals). A run of dashes
  // goes on but for its last dash: the line comment would win again at each
  // of them, reading to the line end every time.
  bool HandOnToLiteral();
  // Text of a quoted name or string up to a line feed: a line feed that
  // follows is taken into the literal too.
  void LiteralRun();
  // Text of a string up to a backslash or a line feed. A backslash that
  // follows is taken with the character after it; when EscapesQuote is false
  // a quote after the backslash is left to end the string.
  void StringRun(bool EscapesQuote);
  // A nested opening or a run of operator characters inside a block comment.
  void CommentRun(const TOperatorRunRules& Rules);
  // A run of operator characters outside comments and literals: the token of
  // this scan, and the tokens of the rest of the run that are certain.
  void OperatorRun(const TOperatorRunRules& Rules);

  bool FlushOpenConstruct() override;
  bool AbsorbStrayChar(WideChar Ch) override;

  // The shared body of GetNextToken: scans the next token into Token and
  // gives it its code and type by Rules; 0 at the end of the input.
  int32_t NextClassifiedToken(TSourceToken* Token, const TDialectTokenRules& Rules);
  // NextClassifiedToken for the component's tokenizing loop over the script
  // the lexer shares with the token list (SharesInputForLoop), whose tokens
  // come new from that list: a token of the direct scan by Direct (its
  // names looked up in Keywords, as Direct's keyword search does) is read in
  // place in the script, without a copy of its text in the lexer. Inline, so
  // that a dialect's loop entry makes it one call. More reads in place what
  // the direct scan leaves and the dialect's automaton would take alike
  // (strings, variables): More(P, N, Raw, State) answers the length of such
  // a token at P[0] of the N characters in sight, 0 for none, with its
  // packed code and the start condition the scan leaves (-1: unchanged).
  // Scanned(Token, code) sees each token the automaton made: one read in
  // place holds no line break of the script, while a comment, a string or a
  // line break of the automaton's may.
  struct TNoMoreInPlace {
    size_t operator()(const WideChar*, size_t, int32_t&, int32_t&) const { return 0; }
  };
  // Units are Direct's classes by unit (MakeUnitClasses), which the reads
  // in place take without a clamp to class 255.
  template <class TMore = TNoMoreInPlace, class TScanned = TNoScannedHook>
  int32_t FillClassified(TSourceToken* Token, const TDialectTokenRules& Rules,
                         const TDirectScanRules& Direct, const lex_detail::TUnitClasses& Units,
                         const TKeywordHash& Keywords, const TMore& More = {},
                         const TScanned& Scanned = {}) {
    size_t n = 0;
    if (const WideChar* p = InPlaceAhead<true>(Direct, n)) {
      // A line break ends nearly every line: through the automaton's scan
      // it cost as much as the rest of its line.
      if ((Units.Chars[p[0]] & TDirectScanRules::kBreak) != 0) {
        // Classify's line break, set here so that Classify stays inline in
        // the one call below.
        Token->TokenCode = kTcLineBreak;
        BreaksInPlace(Direct, Token);
        Token->TokenType = ttLineBreak;
        if (Rules.LexClasses) Token->LexClass = 2;
        return kTcLineBreak;
      }
      int32_t raw = 0;
      bool name = false;
      // The script ends with a character 0 (see InPlaceAhead).
      size_t length = lex_detail::DirectLength<true>(Direct, p, n, raw, name, &Units);
      if (length != 0) {
        int32_t code = UnpackTokenCode(raw), kind = UnpackTokenSubCode(raw);
        if (name && !Keywords.LookupCode(WideStringView(p, length), code, kind)) {
          code = kTcIdentifier;
          kind = -1;
        }
        return Classify(Token, code, kind, TakeInPlace(Token, length), Rules, true);
      } else {
        int32_t state = -1;
        length = More(p, n, raw, state);
        if (state >= 0) SetStartState(state);
      }
      if (length != 0) {
        int32_t code = 0, kind = 0;
        const WideStringView text = TakeInPlace(Token, length, raw, code, kind);
        return Classify(Token, code, kind, text, Rules, true);
      }
    }
    const int32_t code = NextClassifiedToken(Token, Rules);
    Scanned(Token, code);
    return code;
  }
  // NextClassifiedToken after its scan, which answered code and kind, Text
  // being the token's text; InPlace: the token already refers to Text in
  // the script. Inline, so that a dialect's constant rules fold into it.
  int32_t Classify(TSourceToken* Token, int32_t code, int32_t kind, WideStringView Text,
                   const TDialectTokenRules& Rules, bool InPlace);
  // A one-character token (its text already cut to that character): sets its
  // type and answers its code. Dialects with characters of their own override.
  virtual int32_t ClassifyChar(TSourceToken* Token, WideChar Ch, int32_t Code);

  int32_t CommentDepth = 0;
  WideString LiteralBuffer;
};

inline int32_t TLzDialectLexer::Classify(TSourceToken* Token, int32_t code, int32_t kind,
                                         WideStringView Text, const TDialectTokenRules& Rules,
                                         bool InPlace) {
  if (code == 0) return 0;
  uint8_t lexClass = 0;
  switch (code) {
    case kTcBlockComment:
      Token->TokenType = ttBlockComment;
      lexClass = 3;
      if (Rules.LexClasses) Token->CommentKind = 5;
      break;
    case kTcLineComment:
      Token->TokenType = ttLineComment;
      lexClass = 3;
      if (Rules.LexClasses) Token->CommentKind = 6;
      break;
    case kTcWhiteSpace:
      Token->TokenType = ttWhiteSpace;
      lexClass = 2;
      break;
    case kTcLineBreak:
      Token->TokenType = ttLineBreak;
      lexClass = 2;
      break;
    case kTcBindVar:
      Token->TokenType = ttBindVar;
      lexClass = 2;
      break;
    case kTcSqlVar:
      Token->TokenType = ttSqlVar;
      lexClass = 2;
      break;
    case kTcNumber:
    case kTcInteger:
      Token->TokenType = ttNumber;
      lexClass = 3;
      break;
    case kTcString:
      Token->TokenType = ttString;
      lexClass = 3;
      break;
    case kTcIdentifier: {
      static constexpr TTokenType kNameTypes[] = {ttQuotedIdentifier, ttBracketIdentifier,
                                                  ttBraceIdentifier};
      const size_t opener = Text.empty() ? WideStringView::npos : Rules.NameOpeners.find(Text[0]);
      if (opener != WideStringView::npos && opener < std::size(kNameTypes)) {
        Token->TokenType = kNameTypes[opener];
      } else if (Rules.WordLists && InWordList1(Text)) {
        Token->TokenType = ttKeyword;
      } else {
        Token->TokenType = ttIdentifier;
      }
      lexClass = 5;
      break;
    }
    case kTcOperator:
      Token->TokenType = ttOperator;
      lexClass = 6;
      if (Text == u"?" && QuestionMarkAsIdentifier) {
        code = kTcIdentifier;
        Token->TokenType = Rules.QuestionMarkType;
        break;
      }
      for (const TOperatorCode& op : Rules.Operators) {
        if (Text == op.Text) {
          code = op.Code;
          Token->TokenType = op.Type;
          break;
        }
      }
      break;
    case kTcComparison:
      Token->TokenType = ttOperator;
      lexClass = 6;
      break;
    default:
      if (code < 255) {
        const WideChar c = Text.empty() ? 0 : Text[0];
        // A token read in place already refers to its one character.
        if (!InPlace || Text.size() != 1) Token->SetTokenText(Text.substr(0, 1));
        lexClass = 6;
        code = ClassifyChar(Token, c, code);
        break;
      }
      // Keywords, system variables, labels and stray characters.
      Token->TokenType = kind == 11 ? ttIdentifier : ttKeyword;
      if (kind == 13) code = kTcIdentifier;
      if (Rules.WordLists) {
        if (Token->TokenType == ttKeyword && InWordList2(Text)) {
          Token->TokenType = ttIdentifier;
        } else if (kind == 11 && InWordList1(Text)) {
          Token->TokenType = ttKeyword;
        }
      }
      lexClass = 1;
      break;
  }
  if (Rules.LexClasses) Token->LexClass = lexClass;
  Token->TokenCode = code;
  return code;
}

}  // namespace lz
