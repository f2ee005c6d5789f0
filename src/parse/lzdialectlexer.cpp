/*
 * Supplies the keyword lookup and the literal handling that dialect lexers share. TKeywordHash
 * answers ASCII words from slots built once per table and leaves other texts to the binary search.
 * A comment, string or quoted name grows in LiteralBuffer over several scans, while the start
 * condition records that it is open; closing it, or reaching the end of the input, delivers the
 * buffer as one token and returns to DoneState. Operator runs are cut to their first token and the
 * remaining certain ones are queued. NextClassifiedToken scans and then has Classify set the final
 * code and type.
 */
#include "parse/lzdialectlexer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace lz {

// Narrows the half-open range [lo, hi) until it is empty, so an empty table answers false at once.
// Index is written only on a match; an exception thrown by the comparison counts as no match.
bool SearchKeywordTable(std::span<const TLexKeyword> Table, WideStringView Text, size_t& Index) {
  try {
    size_t lo = 0, hi = Table.size();
    while (lo < hi) {
      const size_t mid = lo + (hi - lo) / 2;
      const int c = CompareTextInvariant(Text, Table[mid].Word);
      if (c == 0) {
        Index = mid;
        return true;
      }
      if (c < 0) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
  } catch (...) {
  }
  return false;
}

namespace {
// 0x20 in each lane of Key that is an upper-case letter.
uint64_t LetterLanes(uint64_t Key) {
  // For a key holding "A1" the result is 0x20: lane 0 is a letter, lane 1 is not. Slot ignores
  // exactly these bits when comparing, so "a1" matches too, while a differing bit 0x20 in a digit
  // or sign still counts.
  uint64_t letters = 0;
  for (int lane = 0; lane < 4; ++lane) {
    const auto c = static_cast<char16_t>(Key >> (16 * lane));
    if (c >= u'A' && c <= u'Z') letters |= uint64_t{0x20} << (16 * lane);
  }
  return letters;
}
}  // namespace

TKeywordHash::TKeywordHash(std::span<const TLexKeyword> Table) : FTable(Table) {
  // The size stays a power of two, so that FMask can replace a modulo: 100 keywords need at least
  // 300 slots and get 512.
  size_t slots = 64;
  while (slots < Table.size() * 3) slots *= 2;
  FMask = slots - 1;
  FIndex.assign(slots, -1);
  std::vector<uint16_t> wordAt(Table.size());
  for (size_t e = 0; e < Table.size(); ++e) {
    char16_t upper[kLongest];
    const WideStringView word = Table[e].Word;
    // Entry numbers must fit the slot's int16_t and positions in FWords its uint16_t; an empty,
    // overlong or non-ASCII word also rules out hashing.
    if (word.empty() || !Upper(word, upper) || Table.size() > INT16_MAX ||
        FWords.size() + word.size() > UINT16_MAX) {
      // With FLongest at 0, Slot turns down every length and leaves Searched true, so all lookups
      // go through SearchKeywordTable.
      FLongest = 0;
      return;
    }
    wordAt[e] = static_cast<uint16_t>(FWords.size());
    FWords.insert(FWords.end(), upper, upper + word.size());
  }
  for (size_t e = 0; e < Table.size(); ++e) {
    const size_t n = Table[e].Word.size();
    const WideStringView word(FWords.data() + wordAt[e], n);
    const TKey key = RawKey(word.data(), n);
    size_t i = Hash(key, n) & FMask;
    while (FIndex[i] >= 0) {
      const TSlot& slot = FSlots[static_cast<size_t>(FIndex[i])];
      // An equal word already has its slot; stopping here leaves FIndex[i] non-negative, so the
      // duplicate adds none.
      if (WideStringView(FWords.data() + slot.WordAt, slot.Length) == word) break;
      i = (i + 1) & FMask;
    }
    // The entry the search answers for this word, should two entries fold
    // alike: the first of them takes the slot.
    size_t found = 0;
    if (FIndex[i] < 0 && SearchKeywordTable(Table, Table[e].Word, found)) {
      const TLexKeyword& k = Table[found];
      FIndex[i] = static_cast<int16_t>(FSlots.size());
      // Code 300 with kind 12 packs to 300012.
      const int32_t packed = k.Code * 1000 + k.Kind;
      FSlots.push_back(TSlot{key,
                             {LetterLanes(key.Head), LetterLanes(key.Tail)},
                             packed,
                             static_cast<int16_t>(found),
                             wordAt[e],
                             static_cast<uint32_t>(n),
                             static_cast<int16_t>(UnpackTokenCode(packed)),
                             static_cast<int16_t>(UnpackTokenSubCode(packed))});
    }
  }
  // Less than a third full, the index has a -1 to end the copy; made to
  // its size, it keeps no spare room.
  size_t head = 0;
  while (FIndex[head] >= 0) ++head;
  // With 64 slots and the first -1 at index 2, the copy has 67 entries, 64 to 66 repeating 0 to 2.
  // An unmasked probe starting at 63 thus stops at 66 at the latest.
  std::vector<int16_t> index(slots + head + 1);
  std::copy(FIndex.begin(), FIndex.end(), index.begin());
  std::copy(FIndex.begin(), FIndex.begin() + static_cast<ptrdiff_t>(head) + 1,
            index.begin() + static_cast<ptrdiff_t>(slots));
  FIndex = std::move(index);
}

bool TKeywordHash::Upper(WideStringView Text, char16_t* Out) {
  if (Text.size() > kLongest) return false;
  for (size_t i = 0; i < Text.size(); ++i) {
    const char16_t c = Text[i];
    if (c > 0x7F) return false;
    Out[i] = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
  }
  return true;
}

// The table is searched only if Slot leaves searched set; a plain ASCII miss answers -1 without
// it.
int32_t TKeywordHash::Find(WideStringView Text) const {
  bool searched = false;
  if (const TSlot* slot = Slot(Text, searched)) return slot->Entry;
  size_t found = 0;
  return searched && SearchKeywordTable(FTable, Text, found) ? static_cast<int32_t>(found) : -1;
}

bool TKeywordHash::LookupSearched(WideStringView Text, int32_t& Packed) const {
  size_t found = 0;
  if (!SearchKeywordTable(FTable, Text, found)) return false;
  const TLexKeyword& k = FTable[found];
  Packed = k.Code * 1000 + k.Kind;
  return true;
}

void TLzDialectLexer::Keep(int32_t N) {
  // TokenText has to be read again after yyless, or it would still hold the characters given back.
  yyless(N);
  TokenText = GetTokenText();
}

WideChar TLzDialectLexer::PeekChar() {
  const WideChar c = GetChar();
  UngetChar(c);
  return c;
}

void TLzDialectLexer::OpenLiteral(int32_t State) {
  SetStartState(State);
  ClearLiteral();
  AppendLiteral(TokenText);
}

void TLzDialectLexer::CloseLiteral(int32_t Code) {
  // The closing text joins first, and TokenText takes the buffer before ClearLiteral empties it.
  AppendLiteral(TokenText);
  SetStartState(DoneState());
  TokenText = GetLiteral();
  ClearLiteral();
  ReturnToken(Code);
}

bool TLzDialectLexer::HandOnToLiteral() {
  if (!InLiteral()) return false;
  size_t count = 1;
  if (TokenText.starts_with(u"--")) {
    const size_t dashes = TokenText.find_first_not_of(u'-');
    // All dashes but the last are kept: "---x" keeps two, "--x" one.
    count = (dashes == WideString::npos ? TokenText.size() : dashes) - 1;
  }
  Keep(static_cast<int32_t>(std::max<size_t>(count, 1)));
  AppendLiteral(TokenText);
  return true;
}

void TLzDialectLexer::LiteralRun() {
  AppendLiteral(TokenText);
  if (PeekChar() == u'\n') AppendLiteral(WideString(1, GetChar()));
}

void TLzDialectLexer::StringRun(bool EscapesQuote) {
  AppendLiteral(TokenText);
  const WideChar next = PeekChar();
  if (next == u'\n') {
    AppendLiteral(WideString(1, GetChar()));
  } else if (next == u'\\') {
    AppendLiteral(WideString(1, GetChar()));
    const WideChar escaped = GetChar();
    // A 0 (the end of the input, or a character 0 that joins the literal on
    // its own) and, where it does not escape, a quote go back.
    if (escaped == 0 || (escaped == u'\'' && !EscapesQuote)) {
      UngetChar(escaped);
    } else {
      AppendLiteral(WideString(1, escaped));
    }
  }
}

void TLzDialectLexer::CommentRun(const TOperatorRunRules& Rules) {
  const TCommentRun run =
      ScanCommentRun(TokenText, PeekChar(), Rules, CommentDepth, !SplitRunsAtOnce);
  // Only the consumed part may join the comment; what follows its end is queued below as separate
  // tokens.
  Keep(run.Consumed);
  AppendLiteral(TokenText);
  if (run.Ends) {
    SetStartState(DoneState());
    TokenText = GetLiteral();
    ClearLiteral();
    for (const TRunToken& t : run.Rest) QueueDecidedToken(t.Length, t.Code);
    ReturnToken(kTcBlockComment);
  }
}

void TLzDialectLexer::OperatorRun(const TOperatorRunRules& Rules) {
  const std::vector<TRunToken> tokens =
      SplitOperatorRun(TokenText, PeekChar(), Rules, !SplitRunsAtOnce);
  // The first token becomes this scan's result, so the run must yield at least one.
  Keep(tokens.front().Length);
  for (size_t i = 1; i < tokens.size(); ++i) QueueDecidedToken(tokens[i].Length, tokens[i].Code);
  ReturnToken(tokens.front().Code);
}

bool TLzDialectLexer::FlushOpenConstruct() {
  // The script ended inside a comment, string or quoted name: what was read
  // becomes its token, so that nothing of the text is lost.
  const int32_t code = OpenLiteralCode(GetStartState());
  if (code == 0) return false;
  // The condition is reset even when the buffer turns out empty, so a further call finds no open
  // literal.
  SetStartState(DoneState());
  if (LiteralBuffer.empty()) return false;
  TokenText = GetLiteral();
  ClearLiteral();
  ReturnToken(code);
  return true;
}

bool TLzDialectLexer::AbsorbStrayChar(WideChar Ch) {
  if (!InLiteral()) return false;
  AppendLiteral(WideString(1, Ch));
  return true;
}

bool LookupPackedKeyword(std::span<const TLexKeyword> Table, WideStringView Text,
                         int32_t& Packed) {
  // Packed stays untouched when the word is absent.
  size_t i = 0;
  if (!SearchKeywordTable(Table, Text, i)) return false;
  Packed = Table[i].Code * 1000 + Table[i].Kind;
  return true;
}

void DecideOperatorBySigns(WideStringView Run, int32_t& Keep, int32_t& Code,
                           WideStringView NextStarts) {
  // Run must not be empty, since its first character is read. Only the last two characters decide
  // whether the end is split off, and that test comes before the ones for ".*", "@" and "||".
  const auto n = static_cast<int32_t>(Run.size());
  Keep = n;
  Code = kTcOperator;
  if (n == 1) {
    if (TLzDialectLexer::IsSeparatorChar(Run[0]) || Run[0] == u'@') Code = Run[0];
    return;
  }
  const WideChar a = Run[static_cast<size_t>(n - 2)], b = Run[static_cast<size_t>(n - 1)];
  if (WideStringView(u"*+-/<=>").find(a) != WideStringView::npos &&
      NextStarts.find(b) != WideStringView::npos) {
    // =:x is "=" and a variable.
    Keep = n - 1;
    // With ":" in NextStarts, "=:" keeps 1 and answers the code of "=", while "<=:" keeps 2 and
    // stays kTcOperator.
    Code = n == 2 ? Run[0] : kTcOperator;
  } else if (Run == u".*") {
    Keep = 1;
    Code = u'.';
  } else if (Run[0] == u'@') {
    Keep = 1;
    Code = u'@';
  } else if (n > 2 && Run[0] == u'|' && Run[1] == u'|') {
    Keep = 2;
  }
}

int32_t TLzDialectLexer::ClassifyChar(TSourceToken* Token, WideChar Ch, int32_t Code) {
  // The base version changes only the type; Classify stores whatever code an override answers.
  Token->TokenType = CharTokenType(Ch, false);
  return Code;
}

int32_t TLzDialectLexer::NextClassifiedToken(TSourceToken* Token,
                                            const TDialectTokenRules& Rules) {
  int32_t kind = 0;
  const int32_t code = ScanInto(Token, kind);
  // InPlace is false because the text came through the lexer, so Classify cuts a one-character
  // token's text itself.
  return Classify(Token, code, kind, TokenText, Rules, false);
}

}  // namespace lz
