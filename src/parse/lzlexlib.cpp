#include "parse/lzlexlib.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace lz {

namespace {

// Every state's next state by character class (-1: none), made once per table
// set from its transition lists, the first set that takes a class winning as
// in the lists; shared by every lexer over those tables, and found by their
// address: tables must stay for the rest of the run, as the generated (static)
// ones do. Tables with more states than the entries can number get none, and
// are scanned list by list.
const int16_t* DenseTransitions(const TLexTables& T) {
  if (T.StateCount <= 0 || T.StateCount > INT16_MAX) return nullptr;
  static std::mutex lock;
  static std::unordered_map<const void*, std::unique_ptr<std::vector<int16_t>>> made;
  const std::lock_guard<std::mutex> guard(lock);
  std::unique_ptr<std::vector<int16_t>>& slot = made[T.Transitions.data()];
  if (!slot) {
    auto dense =
        std::make_unique<std::vector<int16_t>>(static_cast<size_t>(T.StateCount) * 256, -1);
    for (int32_t s = 0; s < T.StateCount; ++s) {
      int16_t* row = dense->data() + static_cast<size_t>(s) * 256;
      for (int32_t i = T.TransitionHigh[s]; i >= T.TransitionLow[s]; --i) {
        const TLexTransition& tr = T.Transitions[static_cast<size_t>(i)];
        for (int cls = 0; cls < 256; ++cls) {
          if (tr.Has(static_cast<uint8_t>(cls))) row[cls] = static_cast<int16_t>(tr.NextState);
        }
      }
    }
    slot = std::move(dense);
  }
  return slot->data();
}

// Limits that only absurd input reaches: a single token of tens of millions
// of characters. Buffers grow as needed below them.
constexpr size_t kMaxMatchStack = size_t{1} << 26;
constexpr size_t kMaxPushback = size_t{1} << 26;

using lex_detail::CharClass;
using lex_detail::DirectLength;

}  // namespace

bool TLzCustomLexer::SearchWordList(const TTntStringList* list, WideStringView text) {
  try {
    int32_t lo = 0, hi = list->Count() - 1;
    while (lo <= hi) {
      const int32_t mid = lo + (hi - lo) / 2;
      const int c = CompareTextInvariant(text, (*list)[mid]);
      if (c == 0) return true;
      if (c < 0) {
        hi = mid - 1;
      } else {
        lo = mid + 1;
      }
    }
  } catch (...) {
  }
  return false;
}

TLzCustomLexer::TLzCustomLexer(TLzComponent* /*AOwner*/)
    : TLzComponent(nullptr), FRuleMarks(kMaxRules + 1, 0) {
  FTextBuffer.reserve(2046);
  FPushback.reserve(2046);
}

TLzCustomLexer::~TLzCustomLexer() = default;

void TLzCustomLexer::SetInputStream(TMemoryStream* Stream) {
  FInput = Stream;
  FInputSize = Stream ? Stream->Size() : 0;
  FEndedInsideConstruct = false;
  ShareInputWith(nullptr);
}

void TLzCustomLexer::ShareInputWith(const TSourceTokenList* List) {
  LeaveInPlace();
  // The input is the script only where its bytes are the script's memory:
  // the mark in front, then every character the lexer may read.
  WideStringView script;
  if (List != nullptr && FInput != nullptr) {
    const std::string_view bytes = FInput->Bytes();
    script = List->SourceRange(0, WideStringView::npos);
    if (bytes.size() < 2 || script.empty() ||
        reinterpret_cast<const char*>(script.data()) != bytes.data() + sizeof(WideChar) ||
        script.size() * sizeof(WideChar) < bytes.size() - sizeof(WideChar) ||
        FInputSize > static_cast<int64_t>(bytes.size())) {
      script = {};
    }
  }
  // Shared again as it is shared (the next chunk of a feed, which keeps it
  // shared between its chunks): the rest of the line in hand is still the
  // script's, and stays unread there: copied at every chunk, it sent the
  // reads of the rest of that line through the pushback.
  if (!script.empty() && List == FSharedWith && script.data() == FSharedText &&
      script.size() == FSharedLength) {
    FSharedLines = List->PlacesInLines();
    return;
  }
  // The line in hand is read from the script only while it is shared.
  CopyUncopied();
  FSharedWith = nullptr;
  FSharedLines = false;
  FSharedText = nullptr;
  FSharedLength = 0;
  FLineTable = nullptr;
  if (script.empty()) return;
  // The script is the whole of a text the list holds: its terminating 0
  // follows it, where the in-place scans stop.
  assert(script.data()[script.size()] == 0);
  FSharedWith = List;
  FSharedLines = List->PlacesInLines();
  FSharedText = script.data();
  FSharedLength = script.size();
}

void TLzCustomLexer::ShareLinesOf(const TTntStringList& Lines) {
  FLineTable = nullptr;
  if (FSharedText == nullptr) return;
  // The shared script is the whole of a text after its mark (ShareInputWith).
  const std::vector<uint32_t>* starts = Lines.BreakFreeLineStarts(FSharedText - 1);
  if (starts == nullptr || starts->empty()) return;
  // Where the reading stood in the lines stays a guess, which ReadLine
  // checks: the same lines are shared again at every chunk of a feed.
  FLineTable = starts->data();
  FLineTableCount = starts->size();
}

void TLzCustomLexer::Reset() {
  FPushback.clear();
  FUncopied = 0;
  FDecided.clear();
  StartState = 0;
  FInPlaceAgain = false;
  FAtLineStart = 1;
  FLastChar = 0;
  FTextLength = 0;
  FTextBuffer.clear();
  CharPos = -1;
  TokenStartLine = 1;
  TokenStartCol = 1;
  TokenStartPos = 0;
  FHitEnd = false;
  FEndReads = 0;
  FLineStarts.clear();
  FLineHead = 0;
  FFirstKeptLine = 1;
  FReadEnd = 0;
  FLastLineEnded = false;
}

int32_t TLzCustomLexer::yylex() { return 0; }

int32_t TLzCustomLexer::GetNextToken(TSourceToken* /*Token*/) { return 0; }

bool TLzCustomLexer::AtEndOfInput() const {
  return FInput == nullptr || FInput->Position() >= FInputSize;
}

TTntStringList& TLzCustomLexer::WordList1() {
  if (!FWordList1) FWordList1 = std::make_unique<TTntStringList>();
  return *FWordList1;
}

TTntStringList& TLzCustomLexer::WordList2() {
  if (!FWordList2) FWordList2 = std::make_unique<TTntStringList>();
  return *FWordList2;
}

// ---- reading ---------------------------------------------------------------------------

LZ_LEXER_HOT bool TLzCustomLexer::ReadLine() {
  assert(FPushback.empty());
  if (FInput == nullptr) return false;
  // Straight from the stream's bytes, two to a character: a unit at or past
  // the input's size is not read, and a lone last byte is no character (it is
  // passed over).
  const std::string_view bytes = FInput->Bytes();
  const auto limit = static_cast<size_t>(std::max<int64_t>(FInputSize, 0));
  auto pos = static_cast<size_t>(FInput->Position());
  auto readable = [&](size_t p) { return p < limit && p + 2 <= bytes.size(); };
  auto loneByte = [&](size_t p) { return p < limit && p + 2 > bytes.size(); };
  auto unitAt = [&](size_t p) {
    return static_cast<WideChar>(static_cast<unsigned char>(bytes[p]) |
                                 (static_cast<unsigned char>(bytes[p + 1]) << 8));
  };
  // The first character of the stream is the byte-order mark.
  if (pos == 0 && readable(0)) pos = 2;
  const size_t first = pos;
  // The shared script's lines end where the next ones start (ShareLinesOf).
  if (FLineTable != nullptr && (pos & 1) == 0) {
    const size_t at = pos / 2;
    const uint32_t* const starts = FLineTable;
    const size_t count = FLineTableCount;
    size_t next = FLineTableNext;
    // The first line that starts after at.
    if (next > count || (next < count && starts[next] <= at) || (next > 0 && starts[next - 1] > at))
        [[unlikely]] {
      next = static_cast<size_t>(std::upper_bound(starts, starts + count, at) - starts);
    }
    const size_t end = next < count ? starts[next] : FSharedLength + 1;
    if (end * 2 <= limit) [[likely]] {
      assert(reinterpret_cast<const char*>(FSharedText + (CharPos + 1)) == bytes.data() + first);
      FLineTableNext = next + 1;
      FInput->Seek(static_cast<int64_t>(end * 2));
      FUncopied = end - at;
      return end != at;
    }
  }
  bool lone = false;
  // A unit at pos is readable while pos is below this; most characters are
  // above CR, so one compare passes over them.
  const size_t end = bytes.size() >= 2 ? std::min(limit, bytes.size() - 1) : 0;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  while (true) {
    if constexpr (std::endian::native == std::endian::little) {
      // Four units at a time while none of them is CR or below: a lane below
      // 14 sets its top bit in (x - 14 per lane) & ~x. The lowest lane so
      // marked is one: a lane above it may be marked by the borrow alone.
      constexpr uint64_t kFourteens = 0x000E000E000E000EULL;
      constexpr uint64_t kTopBits = 0x8000800080008000ULL;
      const auto marks = [](uint64_t x) { return (x - kFourteens) & ~x; };
      // Lines run long: sixteen units to a test, then four.
      while (pos + 32 <= end + 1) {
        uint64_t a, b, c, d;
        std::memcpy(&a, data + pos, sizeof a);
        std::memcpy(&b, data + pos + 8, sizeof b);
        std::memcpy(&c, data + pos + 16, sizeof c);
        std::memcpy(&d, data + pos + 24, sizeof d);
        if (((marks(a) | marks(b) | marks(c) | marks(d)) & kTopBits) != 0) break;
        pos += 32;
      }
      while (pos + 8 <= end + 1) {
        uint64_t x;
        std::memcpy(&x, data + pos, sizeof x);
        if (const uint64_t low = marks(x) & kTopBits; low != 0) {
          // Straight to the first unit below 14, where the test below
          // takes over.
          pos += static_cast<size_t>(std::countr_zero(low) / 16) * 2;
          break;
        }
        pos += 8;
      }
    }
    while (pos < end && (data[pos + 1] != 0 || data[pos] > u'\r')) pos += 2;
    if (!readable(pos)) {
      lone = loneByte(pos);
      break;
    }
    const WideChar c = unitAt(pos);
    pos += 2;
    if (c == u'\n') break;
    if (c == u'\r') {
      if (readable(pos)) {
        if (unitAt(pos) == u'\n') pos += 2;
      } else {
        lone = loneByte(pos);
      }
      break;
    }
  }
  const size_t units = (pos - first) / 2;
  if (lone) pos = std::max(pos, bytes.size());
  FInput->Seek(static_cast<int64_t>(pos));
  // The shared script's bytes are the stream's: its line is read in place.
  if (FSharedText != nullptr) {
    assert(reinterpret_cast<const char*>(FSharedText + (CharPos + 1)) == bytes.data() + first);
    FUncopied = units;
    return units != 0;
  }
  // The line goes straight into the pushback, reversed: its first character
  // on top.
  FPushback.resize(units);
  WideChar* to = FPushback.data() + units;
  for (size_t i = 0; i < units; ++i) {
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(--to, data + first + 2 * i, sizeof(WideChar));
    } else {
      *--to = unitAt(first + 2 * i);
    }
  }
  return units != 0;
}

void TLzCustomLexer::CopyUncopiedSlow() {
  // Under what the pushback holds: those characters come after it.
  const WideChar* const from = FSharedText + (CharPos + 1) + FPushback.size();
  const size_t n = FUncopied;
  WideChar* const bottom = FPushback.GrowUnder(n);
  for (size_t i = 0; i < n; ++i) bottom[n - 1 - i] = from[i];
  FUncopied = 0;
}

LZ_LEXER_HOT bool TLzCustomLexer::RefillLine() {
  if (AtEndOfInput() || !ReadLine()) return false;
  // The lines no scan needs any more go, a batch at a time: dropping the one
  // or two of each line read cost a move of the kept ones for every line.
  if (FLineHead >= kDroppedLinesKept) [[unlikely]] {
    FLineStarts.erase(FLineStarts.begin(), FLineStarts.begin() + static_cast<ptrdiff_t>(FLineHead));
    FLineHead = 0;
  }
  FLineStarts.push_back(CharPos + 1);
  FReadEnd = CharPos + 1 + static_cast<int32_t>(LineRest());
  // The line's last character lies at the pushback's bottom, or last in the
  // script's uncopied rest.
  const WideChar last = FUncopied != 0 ? FSharedText[FReadEnd - 1] : FPushback.front();
  FLastLineEnded = last == u'\n' || last == u'\r';
  return true;
}

WideChar TLzCustomLexer::GetChar() {
  // The line in hand is the common case, kept small for the scanning loop.
  if (FPushback.empty() && FUncopied == 0 && !RefillLine()) {
    FHitEnd = true;
    ++FEndReads;
    return 0;
  }
  WideChar c;
  if (!FPushback.empty()) {
    c = FPushback.back();
    FPushback.pop_back();
  } else {
    c = FSharedText[CharPos + 1];
    --FUncopied;
  }
  ++CharPos;
  FHitEnd = false;
  FEndReads = 0;
  return c;
}

void TLzCustomLexer::ReadOnToLineEnd() {
  for (;;) {
    const WideChar c = GetChar();
    if ((c == 0 && FHitEnd) || c == u'\r' || c == u'\n') {
      UngetChar(c);
      return;
    }
    TokenText.push_back(c);
  }
}

void TLzCustomLexer::UngetChar(WideChar Ch) {
  // The 0 that stood for the end of the input is not a character to give
  // back; a character read before it may be (a real 0 among them).
  if (Ch == 0 && FEndReads > 0) {
    --FEndReads;
    return;
  }
  if (LineRest() >= kMaxPushback) throw ELexerError("input buffer overflow");
  FPushback.push_back(Ch);
  --CharPos;
}

void TLzCustomLexer::yyless(int32_t N) {
  N = std::clamp(N, 0, FTextLength);
  for (int32_t i = FTextLength - 1; i >= N; --i) UngetChar(FTextBuffer[static_cast<size_t>(i)]);
  FTextLength = N;
  FTextBuffer.resize(static_cast<size_t>(N));
}

WideString TLzCustomLexer::GetTokenText() const {
  if (FTextLength < 1) return WideString();
  return WideString(FTextBuffer.data(), static_cast<size_t>(FTextLength));
}

int32_t TLzCustomLexer::ScanInto(TSourceToken* Token, int32_t& Kind) {
  return TakeScan(Token, Kind, yylex());
}

// ---- scanning ----------------------------------------------------------------------------

LZ_LEXER_HOT void TLzCustomLexer::ScanChar() {
  FCurChar = GetChar();
  FTextBuffer.push_back(FCurChar);
  ++FTextLength;
}

LZ_LEXER_HOT void TLzCustomLexer::BeginToken() {
  if (FLastChar != 0) FAtLineStart = FLastChar == u'\n' ? 1 : 0;
  FDfaState = StartState + FAtLineStart;
  FTextLength = 0;
  FTextBuffer.clear();
  FMatchStack.clear();
  FDone = false;
  // No scan gives back characters from before its start: the lines that
  // lie wholly before it are no longer needed for positions.
  while (FLineStarts.size() - FLineHead > 1 && FLineStarts[FLineHead + 1] <= CharPos + 1) {
    ++FLineHead;
    ++FFirstKeptLine;
  }
}

void TLzCustomLexer::MarkRule(int32_t Rule) {
  if (Rule > kMaxRules) throw ELexerError("too many rules");
  FRuleMarks[static_cast<size_t>(Rule)] = FTextLength;
}

void TLzCustomLexer::PushMatch(int32_t Rule) {
  if (FMatchStack.size() >= kMaxMatchStack) throw ELexerError("match stack overflow");
  FMatchStack.push_back(Rule);
}

bool TLzCustomLexer::FindMatch(int32_t& Rule) {
  while (!FMatchStack.empty() && FRuleMarks[static_cast<size_t>(FMatchStack.back())] == 0) {
    FMatchStack.pop_back();
  }
  if (FMatchStack.empty()) {
    yyless(0);
    FLastChar = 0;
    return false;
  }
  Rule = FMatchStack.back();
  yyless(FRuleMarks[static_cast<size_t>(Rule)]);
  FRuleMarks[static_cast<size_t>(Rule)] = 0;
  FLastChar = FTextLength > 0 ? FTextBuffer[static_cast<size_t>(FTextLength - 1)] : 0;
  return true;
}

bool TLzCustomLexer::DefaultAction() {
  FCurChar = GetChar();
  FLastChar = FCurChar;
  if (FCurChar == 0 && FHitEnd) {
    if (FlushOpenConstruct()) {
      FEndedInsideConstruct = true;
      return true;
    }
    FAtLineStart = 1;
    Reset();
    ReturnToken(0);
    return true;
  }
  // No rule takes this character (a character 0 inside the text among
  // them): it joins an open construct or becomes a token of its own, so that
  // nothing of the text is lost.
  if (AbsorbStrayChar(FCurChar)) return false;
  TokenText = WideString(1, FCurChar);
  ReturnToken(StrayCharCode());
  return true;
}

void TLzCustomLexer::QueueDecidedToken(int32_t Length, int32_t Code) {
  LeaveInPlace();
  if (Length > 0) FDecided.push_back({Length, Code});
}

bool TLzCustomLexer::TakeDecidedToken() {
  const TDecidedToken d = FDecided.front();
  FDecided.pop_front();
  BeginToken();
  for (int32_t i = 0; i < d.Length; ++i) {
    ScanChar();
    if (FCurChar == 0 && FHitEnd) {
      // Cannot happen while the queued characters are given back; should it,
      // the automaton takes over again.
      FDecided.clear();
      yyless(0);
      return false;
    }
  }
  FLastChar = FTextBuffer.back();
  TokenText.assign(FTextBuffer.data(), static_cast<size_t>(std::max(FTextLength, 0)));
  ReturnToken(d.Code);
  return true;
}

LZ_LEXER_HOT bool TLzCustomLexer::ScanDirect(const TDirectScanRules& R) {
  using D = TDirectScanRules;
  if (StartState < 0 || StartState >= 64 || ((R.PlainStates >> (StartState / 2)) & 1) == 0) {
    return false;
  }
  // The line in hand lies reversed in the pushback: its next character on top.
  // A token must end inside it, with the character after it in sight; the
  // last line of a script without a line break goes to the tables.
  CopyUncopied();
  const size_t size = FPushback.size();
  if (size < 1) return false;
  const WideChar* const top = FPushback.data() + size - 1;
  if ((R.Chars[CharClass(*top)] & D::kBreak) != 0) {
    // A run of line breaks goes on into the lines after this one: those are
    // read as the automaton reads them, a character at a time.
    TokenText.clear();
    WideChar c = 0;
    do {
      c = GetChar();
      if (c == 0 || (R.Chars[CharClass(c)] & D::kBreak) == 0) break;
      TokenText.push_back(c);
    } while (true);
    UngetChar(c);
    FLastChar = TokenText.back();
    ReturnToken(kTcLineBreak);
    return true;
  }
  int32_t code = 0;
  bool name = false;
  const size_t length = DirectLength(
      R, [top](size_t k) { return top[-static_cast<ptrdiff_t>(k)]; }, size, code, name);
  if (length == 0) return false;
  // Takes the token's characters as reading them one by one would. The text
  // buffer is the automaton's: it stays empty.
  TokenText.resize(length);
  WideChar* const text = TokenText.data();
  for (size_t i = 0; i < length; ++i) text[i] = top[-static_cast<ptrdiff_t>(i)];
  PassScanned(length, text[length - 1]);
  if (name && !R.Keyword(TokenText, code)) code = kTcIdentifier;
  ReturnToken(code);
  return true;
}

WideStringView TLzCustomLexer::BreaksInPlace(const TDirectScanRules& R, TSourceToken* Token) {
  using D = TDirectScanRules;
  assert(SharesInputForLoop());
  // Every run but the one below, out of line: that one's path stays short.
  const auto anyRun = [this](const TDirectScanRules& R, TSourceToken* Token)
                          __attribute__((noinline))
                              ->WideStringView {
    // The lines wholly before the scan go, as BeginToken lets them go: the
    // next line taken from the table lets all of them go at once, and a run
    // that ends otherwise lets them go at its end.
    const auto dropPassedLines = [this]() {
      while (FLineStarts.size() - FLineHead > 1 && FLineStarts[FLineHead + 1] <= CharPos + 1) {
        ++FLineHead;
        ++FFirstKeptLine;
      }
    };
    const WideChar* const start = FSharedText + (CharPos + 1);
    size_t length = 0;
    // The run nearly always ends where a line just read starts, which is then
    // where the next token starts.
    bool atLineStart = false;
    // The next line of a script whose line table is shared, read as ReadLine
    // and RefillLine read it where the line in hand is used up and the table
    // says where the next one ends: a run ends nearly every line, and their
    // calls, with the checks a read of the stream needs, cost as much as the
    // rest of it. False, nothing read, where RefillLine is to read the line
    // (the last one, a guess of the table to find again, lines to drop).
    const auto tableLine = [this]() {
      const size_t next = FLineTableNext;
      // The text's offsets count its mark.
      const size_t at = static_cast<size_t>(CharPos) + 2;
      if (FLineTable == nullptr || next == 0 || next >= FLineTableCount ||
          FLineTable[next - 1] != at) {
        return false;
      }
      const size_t end = FLineTable[next];
      if (end <= at || end * 2 > static_cast<uint64_t>(FInputSize)) return false;
      assert(FPushback.empty() && FUncopied == 0 &&
             FInput->Position() == static_cast<int64_t>(at * 2));
      FLineTableNext = next + 1;
      FInput->Seek(static_cast<int64_t>(end * 2));
      FUncopied = end - at;
      // The lines before this one all lie before what is left to scan.
      FFirstKeptLine += static_cast<int32_t>(FLineStarts.size() - FLineHead);
      FLineStarts.clear();
      FLineHead = 0;
      FLineStarts.push_back(CharPos + 1);
      FReadEnd = static_cast<int32_t>(end) - 1;
      const WideChar last = FSharedText[FReadEnd - 1];
      FLastLineEnded = last == u'\n' || last == u'\r';
      return true;
    };
    // The rest of each line in hand, and the lines after it while they start
    // with a line break; a character 0, which is no break, ends the run, as the
    // end of the input does.
    while (true) {
      const size_t rest = LineRest();
      size_t k = 0;
      while (k < rest && (R.Chars[CharClass(start[length + k])] & D::kBreak) != 0) ++k;
      if (k != 0) PassScanned(k, start[length + k - 1]);
      length += k;
      if (k < rest) break;
      if (!tableLine()) {
        if (!RefillLine()) break;
        dropPassedLines();
      }
      if ((R.Chars[CharClass(start[length])] & D::kBreak) == 0) {
        atLineStart = true;
        break;
      }
    }
    assert(length != 0);
    const WideStringView text(start, length);
    // A line break's text is its characters of the script as they stand.
    if (atLineStart) [[likely]] {
      // The line read last holds a character, which the run left: the next
      // token opens that line, as StampPosition would find it.
      PlaceToken<true>(Token);
      TokenStartPos = CharPos + 1;
      assert(FLineStarts.back() == TokenStartPos && FReadEnd > TokenStartPos);
      TokenStartLine = FFirstKeptLine + static_cast<int32_t>(FLineStarts.size() - FLineHead - 1);
      TokenStartCol = 1;
    } else {
      dropPassedLines();
      StampPosition<true>(Token);
    }
    if (Token->CharOffset == start - FSharedText) [[likely]] {
      Token->TakeScannedText(text, FSharedWith);
    } else {
      Token->SetTokenText(text);
    }
    FInPlaceAgain = true;
    return text;
  };
  // Nearly every run is the break that ends the line in hand, the next line
  // taken from the shared line table and starting with no break: such a run
  // is settled by reads alone, before anything changes, and taken in one
  // step that lets every line before it go.
  if (FLineTable != nullptr && FSharedLines) [[likely]] {
    // The rest of the line in hand, given back or not, is the script's.
    const WideChar* const first = FSharedText + (CharPos + 1);
    const size_t rest = LineRest();
    size_t k = 0;
    while (k < rest && (R.Chars[CharClass(first[k])] & D::kBreak) != 0) ++k;
    const size_t next = FLineTableNext;
    // The text's offsets count its mark.
    const size_t at = static_cast<size_t>(CharPos) + 2 + k;
    if (k == rest && k != 0 && next != 0 && next < FLineTableCount && FLineTable[next - 1] == at &&
        FLineTable[next] > at &&
        FLineTable[next] * uint64_t{2} <= static_cast<uint64_t>(FInputSize) &&
        (R.Chars[CharClass(first[k])] & D::kBreak) == 0 && TokenStartPos == CharPos + 1 &&
        !FLineStarts.empty() && !Token->TokenText.OwnsBuffer()) [[likely]] {
      const size_t end = FLineTable[next];
      assert(FInput->Position() == static_cast<int64_t>(at * 2));
      const WideStringView text(first, k);
      // Owning no buffer, the token frees nothing as it takes the text.
      Token->TakeScannedText(text, FSharedWith);
      Token->PlaceMarkedInLines(TokenStartPos);
      CharPos += static_cast<int32_t>(k);
      FLastChar = first[k - 1];
      FPushback.clear();
      FLineTableNext = next + 1;
      FInput->Seek(static_cast<int64_t>(end * 2));
      FUncopied = end - at;
      FFirstKeptLine += static_cast<int32_t>(FLineStarts.size() - FLineHead);
      // The first entry stays, for the new line: nothing to grow.
      FLineStarts.front() = CharPos + 1;
      FLineStarts.erase(FLineStarts.begin() + 1, FLineStarts.end());
      FLineHead = 0;
      FReadEnd = static_cast<int32_t>(end) - 1;
      const WideChar last = FSharedText[FReadEnd - 1];
      FLastLineEnded = last == u'\n' || last == u'\r';
      TokenStartPos = CharPos + 1;
      TokenStartLine = FFirstKeptLine;
      TokenStartCol = 1;
      FInPlaceAgain = true;
      return text;
    }
  }
  return anyRun(R, Token);
}

size_t TLzCustomLexer::ReadOffset() const {
  if (FInput == nullptr) return 0;
  // The pushback holds the characters just before the stream's position.
  const int64_t read = FInput->Position() / 2 - 1;
  return read > 0 ? static_cast<size_t>(read) - LineRest() : 0;
}

void TLzCustomLexer::ContinueAt(size_t Offset, WideChar LastChar) {
  if (FInput == nullptr) return;
  LeaveInPlace();
  FPushback.clear();
  FUncopied = 0;
  FInput->Seek(static_cast<int64_t>(Offset + 1) * 2);
  CharPos = static_cast<int32_t>(Offset) - 1;
  FHitEnd = false;
  FEndReads = 0;
  if (LastChar != 0) FLastChar = LastChar;
  FLineStarts.clear();
  FLineHead = 0;
  TokenStartPos = static_cast<int32_t>(Offset);
}

WideChar TLzCustomLexer::SkipBlankRun(const TDirectScanRules& R) {
  using D = TDirectScanRules;
  const auto flags = [&R](WideChar c) { return R.Chars[CharClass(c)]; };
  // Most scans are of no blank: that is settled first. Then the tests by
  // which ScanWith hands the scan to ScanDirect, and ScanDirect takes a run.
  CopyUncopied();
  if (FPushback.empty() || (flags(FPushback.back()) & D::kBlank) == 0) return 0;
  if (!FDecided.empty() || !DirectScan || StartState < 0 || StartState >= 64 ||
      ((R.PlainStates >> (StartState / 2)) & 1) == 0) {
    return 0;
  }
  const WideChar* const top = FPushback.data() + FPushback.size() - 1;
  const WideChar* const bottom = FPushback.data();
  const WideChar* q = top - 1;
  while (q >= bottom && (flags(*q) & D::kBlank) != 0) --q;
  if (q < bottom) return 0;
  LeaveInPlace();
  BeginToken();
  PassScanned(static_cast<size_t>(top - q), q[1]);
  return FLastChar;
}

LZ_LEXER_HOT int32_t TLzCustomLexer::ScanWith(const TLexTables& T, const TDirectScanRules* Direct) {
  if (FDenseFor != &T) {
    FDense = DenseTransitions(T);
    FDenseFor = &T;
  }
  if (!DirectScan) Direct = nullptr;
  LeaveInPlace();
  while (true) {
    // Every scan notes whether the direct scan took it, as it returns.
    if (!FDecided.empty() && TakeDecidedToken()) {
      FScannedAsIs = false;
      return FReturnValue;
    }
    BeginToken();
    if (Direct != nullptr && ScanDirect(*Direct)) {
      FScannedAsIs = true;
      return FReturnValue;
    }
    while (true) {
      const auto s = static_cast<size_t>(FDfaState);
      for (int32_t i = T.MarkLow[s]; i <= T.MarkHigh[s]; ++i) {
        MarkRule(T.MarkRules[static_cast<size_t>(i)]);
      }
      for (int32_t i = T.MatchHigh[s]; i >= T.MatchLow[s]; --i) {
        PushMatch(T.MatchRules[static_cast<size_t>(i)]);
      }
      if (T.TransitionLow[s] > T.TransitionHigh[s]) break;
      ScanChar();
      const uint8_t cls = CharClass(FCurChar);
      int32_t next = -1;
      // Class 0 is the end of the input: no transition takes it.
      if (FDense != nullptr) {
        if (cls != 0 || !FHitEnd) next = FDense[s * 256 + cls];
      } else if (cls != 0 || !FHitEnd) {
        for (int32_t i = T.TransitionLow[s]; i <= T.TransitionHigh[s]; ++i) {
          const TLexTransition& tr = T.Transitions[static_cast<size_t>(i)];
          if (tr.Has(cls)) {
            next = tr.NextState;
            break;
          }
        }
      }
      if (next < 0) break;
      FDfaState = next;
    }
    int32_t rule = 0;
    if (FindMatch(rule)) {
      // Into the buffer the last token left: most tokens then take no heap.
      TokenText.assign(FTextBuffer.data(), static_cast<size_t>(std::max(FTextLength, 0)));
      RuleAction(rule);
    } else {
      DefaultAction();
    }
    if (FDone) {
      FScannedAsIs = false;
      return FReturnValue;
    }
  }
}

}  // namespace lz
