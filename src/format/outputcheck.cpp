// The check that formatted plain SQL holds the input's tokens, and the line
// numbers of the output in plain, HTML and RTF form.
#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "format/lzformat.h"
#include "parse/oracle/lzlexoracle.h"
#include "parse/oracle/oracletokenpass.h"

namespace lz {

namespace {

// Names in brackets or braces are compared too: the splitter may have made
// one an error token of the input, which a check that passed over them would
// then find missing from the output.
bool IsIgnoredByCheck(const TSourceToken* t) { return IsBlankOrBreak(t); }

// Whether N characters at A and B are the same, a few at a time: the loads
// at the ends overlap those before them rather than stepping one by one.
inline bool SameUnits(const WideChar* a, const WideChar* b, size_t n) {
  if (n >= 4) {
    uint64_t x, y;
    for (size_t i = 0; i + 4 < n; i += 4) {
      std::memcpy(&x, a + i, sizeof x);
      std::memcpy(&y, b + i, sizeof y);
      if (x != y) return false;
    }
    std::memcpy(&x, a + n - 4, sizeof x);
    std::memcpy(&y, b + n - 4, sizeof y);
    return x == y;
  }
  if (n >= 2) {
    uint32_t x, y, u, v;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    std::memcpy(&u, a + n - 2, sizeof u);
    std::memcpy(&v, b + n - 2, sizeof v);
    return x == y && u == v;
  }
  return n == 0 || *a == *b;
}

// Nearly every token reads back as written, the rest with their ASCII
// letters in another case: that much is settled here, without the general
// comparison, which copies both texts.
inline bool SameAsciiIgnoringCase(WideStringView a, WideStringView b) {
  if (a.size() != b.size()) return false;
  if (SameUnits(a.data(), b.data(), a.size())) return true;
  for (size_t i = 0; i < a.size(); ++i) {
    const WideChar c = a[i];
    const WideChar d = b[i];
    if (c == d) continue;
    const WideChar lower = static_cast<WideChar>(c | 0x20);
    if (lower != (d | 0x20) || lower < u'a' || lower > u'z') return false;
  }
  return true;
}

// Only the case options change a token's text, and they change words only:
// a literal or a quoted name reads back as written, a comment too but for
// the blanks its re-indented lines lose or gain.
bool SameTokenText(const TSourceToken* t, WideStringView want, WideStringView got) {
  switch (t->TokenType) {
    case ttString:
    case ttQuotedIdentifier:
      return want == got;
    case ttBlockComment:
    case ttLineComment: {
      const auto isBlank = [](WideChar c) {
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
      };
      size_t i = 0, j = 0;
      for (;;) {
        while (i < want.size() && isBlank(want[i])) ++i;
        while (j < got.size() && isBlank(got[j])) ++j;
        if (i == want.size() || j == got.size()) return i == want.size() && j == got.size();
        if (want[i++] != got[j++]) return false;
      }
    }
    default:
      return SameAsciiIgnoringCase(want, got) || SameTextIgnoringBlanks(want, got, true);
  }
}

WideString Position(const TSourceToken* t) {
  return u"(" + Utf8ToWide(std::to_string(t->LineNo)) + u"," +
         Utf8ToWide(std::to_string(t->ColumnNo)) + u")" + t->TokenText.str();
}

// Text as the component reads a script from its lines: behind a byte-order
// mark, each line ended by CR LF. Formatted text breaks its lines by CR LF
// alone; a lone LF or CR in it is a string's or a comment's, which the
// script's tokens hold as written too, and stays.
WideString ScriptText(WideStringView Text) {
  WideString script;
  script.reserve(Text.size() + 3);
  script += u'\uFEFF';
  script.append(Text);
  if (!Text.empty() && !Text.ends_with(LineBreak)) script.append(LineBreak);
  return script;
}

int32_t NumberWidth(int32_t lines) {
  if (lines < 10) return 1;
  if (lines < 100) return 2;
  if (lines < 1000) return 3;
  if (lines < 10000) return 4;
  if (lines < 100000) return 5;
  if (lines < 1000000) return 6;
  if (lines < 10000000) return 7;
  return 10;
}

WideString Digits(int32_t value, int32_t width) {
  std::string s = std::to_string(value);
  if (static_cast<int32_t>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), '0');
  return Utf8ToWide(s);
}

// What of the Oracle tokenizing pass decides how the lexer goes on: a
// SQL*Plus command word at a line start puts the lexer in its command mode
// up to the line's end (on over a line ending in "-"), and a "/" line or a
// ";" lets the next line start a command, but inside a PL/SQL unit, whose
// "/" or "." line ends it, none does. Line breaks take in the blanks and
// line breaks after them as the tokenizer's list holds them, so that a "/"
// is judged by the run before it as the pass judges it. Answers whether a
// token is one the check passes over.
class TOutputLineRules {
 public:
  TOutputLineRules(TLzCustomLexer* OracleLexer, bool DetectCommands)
      : FLexer(OracleLexer), FDetect(DetectCommands) {}

  bool Skips(TTokenType type, WideStringView text) {
    if (type == ttWhiteSpace || type == ttLineBreak) {
      if (FInBreakRun) {
        if (!text.empty()) FBreakEndsNonBlank = text.back() != u' ';
        return true;
      }
      if (type == ttLineBreak) {
        FInBreakRun = true;
        FBreakEndsNonBlank = !text.empty() && text.back() != u' ';
        if (FLexer != nullptr) LineBreak();
      }
      return true;
    }
    const bool atLineStart = FInBreakRun;
    const bool afterBreak = FInBreakRun && FBreakEndsNonBlank;
    FInBreakRun = false;
    if (FLexer != nullptr) {
      if (type == ttBlockComment || type == ttLineComment) {
        FLines.Comment();
      } else {
        Solid(type, text, afterBreak, atLineStart);
      }
    }
    return false;
  }

  // Inside a line of SQL with no command, no line end after a ";" or "/"
  // and no "-" at a command's end: there blanks and line breaks change
  // nothing but whether a "/" after them follows a line break, and a token
  // other than a ";" or "/" nothing at all. Nearly every token comes then.
  bool MidLine() const { return FLines.MidLine(); }
  // Inside a PL/SQL unit, where a "." line ends it.
  bool InUnit() const { return FLines.InUnit; }
  // Skips for blanks and line breaks and then such a token, in the middle
  // of a line.
  void SolidMidLine() { FInBreakRun = false; }
  // Skips for each run of blanks and each run of line breaks (by the class
  // table Chars) of the N characters at Space, as the scans in place take
  // them when a token follows.
  void PassSpace(const uint8_t* Chars, const WideChar* Space, size_t N) {
    const auto isBreak = [Chars](WideChar c) {
      return (Chars[lex_detail::CharClass(c)] & TDirectScanRules::kBreak) != 0;
    };
    for (size_t j = 0; j < N;) {
      const size_t from = j;
      const bool breaks = isBreak(Space[j]);
      while (j < N && isBreak(Space[j]) == breaks) ++j;
      if (breaks) {
        Skips(ttLineBreak, WideStringView(Space + from, j - from));
      } else {
        Skips(ttWhiteSpace, WideStringView(Space + j - 1, 1));
      }
    }
  }

 private:
  void LineBreak() {
    FLines.LineBreak();
    FLexer->InSqlPlusCmd = FLines.InSqlPlus;
  }

  void Solid(TTokenType type, WideStringView text, bool afterBreak, bool atLineStart) {
    const uint8_t found = FLines.Solid(text, type, FDetect, [=] { return afterBreak; },
                                       [=] { return atLineStart; });
    if (found & TSqlPlusLines::kCommandWord) FLexer->InSqlPlusCmd = 1;
  }

  TLzCustomLexer* FLexer;
  bool FDetect;
  TSqlPlusLines FLines;
  bool FInBreakRun = false, FBreakEndsNonBlank = false;
};

// Whether the check compares an input token: blanks and line breaks never,
// comments not where the output drops them (but for hints).
bool IsChecked(const TSourceToken* t, bool RemoveComments) {
  if (IsIgnoredByCheck(t)) return false;
  return !RemoveComments || !IsCommentToken(t) || t->DbObjType == dotOracleHint;
}

// Whether an output token of text Got stands for input token t.
bool ReadsAsInDetail(const TSourceToken* t, WideStringView Got, bool OneLine) {
  // One line holds no line comment: it is written as a block comment.
  if (OneLine && t->TokenType == ttLineComment) {
    return SameTokenText(t, FoldedLineComment(t->TokenText.View()), Got);
  }
  return SameTokenText(t, t->TokenText.View(), Got);
}

// The same, with the words and symbols that read back as written or in
// another case (nearly every token) settled inline.
inline bool ReadsAs(const TSourceToken* t, WideStringView Got, bool OneLine) {
  const TTokenType type = t->TokenType;
  if (type != ttString && type != ttQuotedIdentifier && type != ttBlockComment &&
      type != ttLineComment && SameAsciiIgnoringCase(t->TokenText.View(), Got)) {
    return true;
  }
  return ReadsAsInDetail(t, Got, OneLine);
}

// The codes up to this one are one-character tokens, coded by their character.
constexpr int32_t kLastCharToken = 254;

// The next input token the check compares (Next, its index, moves on past
// it), null when none is left before End.
inline const TSourceToken* NextChecked(TTokenCursor& Input, int32_t& Next, int32_t End,
                                       bool RemoveComments) {
  while (Next < End) {
    const TSourceToken* const t = Input.Next();
    ++Next;
    if (IsChecked(t, RemoveComments)) return t;
  }
  return nullptr;
}

// The input tokens the check compares, in order up to End, read from their
// slots: the slot in hand and the end of its run (or of the input, if
// sooner) are two pointers, so that a slot costs one test of where it is
// and one of what it holds, where a cursor and the count of tokens taken
// tested each apart.
class TCheckedInput {
 public:
  TCheckedInput(const TSourceTokenList* Tokens, int32_t From, int32_t End, bool RemoveComments)
      : FTokens(Tokens), FRunIndex(From), FEnd(End), FRemoveComments(RemoveComments) {}

  // The next token the check compares, null when none is left. The slots
  // have left the nearer caches since the layout read them: the one a few
  // dozen on is asked for with each slot read, as a request per token
  // compared left out a slot for each blank passed over.
  const TSourceToken* Next() {
    for (;;) {
      while (FAt != FStop) {
        const TSourceToken* const t = FAt;
        PrefetchSlotAhead<kAhead>(t);
        FAt = TSourceTokenList::SlotAfter(FAt);
        if (IsChecked(t, FRemoveComments)) [[likely]] {
          return t;
        }
      }
      if (!Enter()) return nullptr;
    }
  }
  // The index of the next slot.
  int32_t Index() const { return FRunIndex + static_cast<int32_t>(FAt - FRunFirst); }
  // Steps back to T, the token Next answered last, which is in the run in
  // hand: it is read again next.
  void Unread(const TSourceToken* T) {
    assert(T >= FRunFirst && T < FStop);
    FAt = const_cast<TSourceToken*>(T);
  }

 private:
  bool Enter() {
    // At the end the reader stays where it is, so that Index still holds.
    const int32_t index = Index();
    if (index >= FEnd) return false;
    FRunIndex = index;
    const TSourceTokenList::TStorageRun run = FTokens->StorageRun(FRunIndex);
    // A list not in its pool's order hands its tokens one at a time.
    FRunFirst = run.Count > 0 ? run.First : FTokens->GetToken(FRunIndex);
    FAt = FRunFirst;
    FStop = TSourceTokenList::SlotAfter(FRunFirst, std::clamp(run.Count, 1, FEnd - FRunIndex));
    return true;
  }

  const TSourceTokenList* FTokens;
  TSourceToken* FRunFirst = nullptr;
  TSourceToken* FAt = nullptr;
  TSourceToken* FStop = nullptr;
  int32_t FRunIndex;  // the index of FRunFirst
  int32_t FEnd;
  bool FRemoveComments;
  // Mostly in the same run; a slot past its end is only asked for.
  static constexpr int32_t kAhead = 32;
};


// The step of OracleReadsBack that nearly every token takes, over every
// token in a row that the scans in place take: the blanks and line breaks
// before a token are passed over whole, and in the middle of a line of SQL
// (TOutputLineRules::MidLine) a token that is no ";" or "/" (or "." inside a
// unit) changes nothing
// the line rules follow; only the others are handed to them, with the
// blanks and line breaks before them. At and Next (the next input token, at
// Input) move on over what it took; AfterString is set when that holds a
// string. Answers false at a difference, true where the lexer is to read
// on: at the end, or at a token the scans in place do not take, with the
// blanks and line breaks before it passed over. Kept out of OracleReadsBack,
// whose other state would leave this loop's in the stack instead of the
// registers. Without Options, neither RemoveComments nor OneLine is set, as
// for nearly every output, and the loop tests neither.
template <bool Options>
__attribute__((noinline)) bool ReadInPlace(const TDirectScanRules& Rules, WideStringView Flat,
                                           size_t& At, bool& AfterString,
                                           const TSourceTokenList* Tokens, TTokenCursor& Input,
                                           int32_t& Next, int32_t End, bool RemoveComments,
                                           bool OneLine, TOutputLineRules& Lines) {
  using D = TDirectScanRules;
  assert(Options || (!RemoveComments && !OneLine));
  if constexpr (!Options) RemoveComments = OneLine = false;
  assert(BlanksAreControls(Rules) && LoneSignsStandAlone(Rules));
  const WideChar* const data = Flat.data();
  const size_t size = Flat.size();
  const uint8_t* const chars = Rules.Chars;
  TCheckedInput input(Tokens, Next, End, RemoveComments);
  size_t at = At;
  // Kept here, not written through the reference at each string.
  bool afterString = AfterString;
  bool midLine = Lines.MidLine();
  // A token taken in the middle of a line is handed to the line rules as
  // SolidMidLine only once one is taken (at past At) and the rules are
  // asked again: before the blanks of a token they follow, and where the
  // lexer reads on. A token in between would only say the same again.
  for (;;) {
    // The text's terminating 0 ends every run.
    size_t k = at;
    WideChar head = data[k];
    // Most gaps are one blank between two tokens on a line, or none: both
    // settled by the units already read.
    if (head == u' ' && data[k + 1] > u' ') head = data[++k];
    if (head <= u' ') {
      for (;;) {
        const WideChar c = data[k];
        if (c != u' ') {
          // No unit above the space is a blank or a line break.
          if (c > u' ') break;
          // The output's line breaks are CR LF: both passed at once. Short
          // of the text's end, the unit after is there (its terminating 0
          // at the last).
          if constexpr (std::endian::native == std::endian::little) {
            if (k >= size) break;
            uint32_t pair;
            std::memcpy(&pair, data + k, sizeof pair);
            if (pair == 0x000A000Du) {
              k += 2;
              continue;
            }
          }
          if ((chars[c] & (D::kBlank | D::kBreak)) == 0) break;
          ++k;
          continue;
        }
        // Most blanks are a line's indentation: spaces, four at a time.
        if constexpr (std::endian::native == std::endian::little) {
          if (k + 4 <= size) {
            uint64_t x;
            std::memcpy(&x, data + k, sizeof x);
            x ^= 0x0020002000200020u;
            k += x == 0 ? 4 : static_cast<size_t>(std::countr_zero(x) >> 4);
            continue;
          }
        }
        ++k;
      }
      head = data[k];
    }
    const TSourceToken* const t = input.Next();
    size_t n;
    // A name or a string on one line that the input's lexer read as such
    // (its text marked) and that stands here as written is this very token
    // when the character after it ends it as the scan below would: a name
    // by a character that neither goes on in a name nor stops the direct
    // scan, a string by no quote. Its characters are then not scanned
    // again; the comparison reads them, as it would after the scan. (A
    // string needs its end in sight, as the scan's loop does.)
    if (t != nullptr && t->TokenText.IsPlainToken()) {
      n = t->TokenText.size();
      if (k + n < size && SameUnits(t->TokenText.data(), data + k, n)) {
        const WideChar after = data[k + n];
        const bool string = head == u'\'';
        if (string ? after != u'\''
                   : (chars[lex_detail::CharClass(after)] & (D::kName | D::kStop)) == 0) {
#ifndef NDEBUG
          // What the scans below make of it.
          int32_t code = 0;
          bool name = false, scannedString = false;
          size_t scanned = lex_detail::DirectLength<true>(
              Rules, [p = data + k](size_t j) { return p[j]; }, size - k, code, name);
          if (scanned == 0) scanned = TLzLexerOracle::TextTokenAt(Flat, k, code, scannedString);
          assert(scanned == n && name != string && scannedString == string);
#endif
          // Set by a string alone: a test of the kind in hand, not a write
          // at every name.
          if (string) afterString = true;
          // Neither starts with a character the line rules follow mid-line.
          if (!midLine) [[unlikely]] {
            if (at != At) Lines.SolidMidLine();
            Lines.PassSpace(chars, data + at, k - at);
            Lines.Skips(ttUnknown, WideStringView(data + k, n));
            midLine = Lines.MidLine();
          }
          at = k + n;
          continue;
        }
      }
    }
    int32_t code = 0;
    bool name = false;
    // A character the rules take alone whatever follows (a comma, a ";", a
    // ")", and a "(" where no outer-join mark may start) is a token of its own:
    // nearly a third of the tokens, which the direct scan tests for every
    // longer kind first.
    if (head <= 0xFF && Rules.Single[head] == D::kAlways && k + 1 < size) {
      n = 1;
    } else {
      n = lex_detail::DirectLength<true>(
          Rules, [p = data + k](size_t j) { return p[j]; }, size - k, code, name);
    }
    if (n == 0) {
      // A code of its own: one whose address is taken would be stored for
      // every token.
      int32_t textCode = 0;
      n = TLzLexerOracle::TextTokenAt(Flat, k, textCode, afterString);
      if (n == 0) {
        // The lexer reads the token from its start: scanning the blanks and
        // line breaks before it again, and trying its first character at
        // each, would only come back here. It compares that token with t.
        if (t != nullptr) input.Unread(t);
        if (at != At) Lines.SolidMidLine();
        Lines.PassSpace(chars, data + at, k - at);
        at = k;
        break;
      }
    }
    const WideStringView got(data + k, n);
    const WideChar first = got[0];
    // The characters the line rules follow mid-line: ";", "/" and "." (in a
    // unit), told apart from the rest by one test.
    static_assert(u';' < 64 && u'/' < 64 && u'.' < 64);
    constexpr uint64_t kLineChars =
        (uint64_t{1} << u';') | (uint64_t{1} << u'/') | (uint64_t{1} << u'.');
    const bool lineChar = first < 64 && ((kLineChars >> first) & 1) != 0;
    if (!midLine || (lineChar && (first != u'.' || Lines.InUnit()))) [[unlikely]] {
      if (at != At) Lines.SolidMidLine();
      Lines.PassSpace(chars, data + at, k - at);
      Lines.Skips(n == 1 && first == u';' ? ttSemicolon : ttUnknown, got);
      midLine = Lines.MidLine();
    }
    at = k + n;
    // Nearly every token reads back as written.
    if (t == nullptr ||
        ((t->TokenText.size() != n || !SameUnits(t->TokenText.data(), got.data(), n) ||
          (OneLine && t->TokenType == ttLineComment)) &&
         !ReadsAs(t, got, OneLine))) {
      return false;
    }
  }
  At = at;
  AfterString = afterString;
  if (input.Index() != Next) {
    Next = input.Index();
    Input = TTokenCursor(Tokens, Next);
  }
  return true;
}

// The check of an Oracle output by the lexer's scans alone: a scan leaves
// the token's text in the lexer, and what of its kind the check tells apart
// (a blank, a line break, a comment, a ";") follows from the scan's code as
// the lexer's GetNextToken has it, so that no token is filled and no text
// copied. Answers true only when every token reads back. Any difference, and
// any scan whose token GetNextToken would make another text of (a bind
// variable broken over lines, a character token of more characters) or that
// fails, answers false: reading token by token then decides.
// Where the lexer's stream reads Text (behind its byte-order mark), the
// tokens it would make that are plain to see (names, numbers, blanks, most
// symbols, strings on one line) are taken from Text in place: the lexer,
// which copies each line it reads and each token's text, reads only the
// rest (comments, operator runs, bind variables), from where they start.
bool OracleReadsBack(TLzCustomLexer* Lexer, bool DetectCommands, const WideString* Text,
                     const TSourceTokenList* Tokens, int32_t From, int32_t End, bool RemoveComments,
                     bool OneLine) {
  auto* const oracle = dynamic_cast<TLzLexerOracle*>(Lexer);
  if (oracle == nullptr) return false;
  TOutputLineRules lines(Lexer, DetectCommands);
  int32_t i = From;  // the next input token to compare
  // The input is read in order, one slot after the other.
  TTokenCursor input(Tokens, From);
  enum TTaken { kGoesOn, kDiffers, kEnds };
  // A token the lexer scanned: what the line rules follow of it and its
  // comparison with the next input token.
  const auto take = [&](int32_t code, WideStringView text) {
    TTokenType type = ttUnknown;  // what the line rules take for any other token
    if (code > kTcLineBreak || (code > 0 && code < kTcBlockComment)) {
      if (code <= kLastCharToken) {
        if (text.size() != 1) return kDiffers;
        if (text[0] == u';') type = ttSemicolon;
      } else if (code == kTcBindVar && text.find(u"\r\n") != WideStringView::npos) {
        return kDiffers;
      }
    } else if (code == kTcWhiteSpace) {
      lines.Skips(ttWhiteSpace, text);
      return kGoesOn;
    } else if (code == kTcLineBreak) {
      lines.Skips(ttLineBreak, text);
      return kGoesOn;
    } else if (code == kTcBlockComment || code == kTcLineComment) {
      type = code == kTcBlockComment ? ttBlockComment : ttLineComment;
    } else {
      return code < 0 ? kDiffers : kEnds;
    }
    lines.Skips(type, text);
    const TSourceToken* const t = NextChecked(input, i, End, RemoveComments);
    // A token the input does not have.
    if (t == nullptr) return kDiffers;
    if (!ReadsAs(t, text, OneLine)) return kDiffers;
    // As TCheckedInput does, if only for the tokens compared: the few the
    // lexer reads.
    input.PrefetchAhead<32>();
    return kGoesOn;
  };
  const TDirectScanRules& rules = TLzLexerOracle::TextScanRules();
  const WideStringView flat = Text != nullptr ? WideStringView(*Text).substr(1) : WideStringView();
  for (;;) {
    if (Text != nullptr && oracle->DirectScanAhead(rules)) {
      // Nothing the scans in place take changes whether they may go on.
      const size_t from = oracle->ReadOffset();
      size_t at = from;
      bool afterString = false;  // a string among what they took
      const auto read = RemoveComments || OneLine ? ReadInPlace<true> : ReadInPlace<false>;
      if (!read(rules, flat, at, afterString, Tokens, input, i, End, RemoveComments, OneLine,
                lines)) {
        return false;
      }
      if (at != from) oracle->ContinueAfterText(at, flat[at - 1], afterString);
    }
    // A run of blanks is passed over without its text: the line rules want
    // only its last character.
    if (const WideChar blank = oracle->SkipBlanks()) {
      lines.Skips(ttWhiteSpace, WideStringView(&blank, 1));
      continue;
    }
    int32_t code = 0;
    try {
      // Only what kind of token a scan makes counts, not which keyword.
      code = UnpackTokenCode(oracle->ScanText());
    } catch (...) {
      return false;
    }
    const TTaken taken = take(code, Lexer->TokenText);
    if (taken == kDiffers) return false;
    if (taken == kEnds) break;
  }
  // Input tokens after the output's end are compared with nothing.
  for (; i < End; ++i) {
    const TSourceToken* t = input.Next();
    if (IsChecked(t, RemoveComments) && !ReadsAs(t, WideStringView(), OneLine)) return false;
  }
  return true;
}

}  // namespace

bool IsHtmlBreakLine(WideStringView Line) { return Line.starts_with(u"<br/>"); }

bool IsRtfParagraphLine(WideStringView Line) {
  return Line.size() >= kRtfParagraphMarker.size() &&
         Line.find(kRtfParagraphMarker) != WideStringView::npos;
}

bool IsRtfLineBreakLine(WideStringView Line) { return Line.starts_with(u"\\line "); }

bool TCustomZelkorSqlParser::OptionsChangeTokens() const {
  const TLzFmtOpt& opt = *FmtOpt();
  return opt.SortDeclareVars != 0 || opt.RemoveRedundantParentheses != 0;
}

namespace {
// Whether the input holds nothing but blanks, line breaks and control
// characters, read line by line: the script may be hundreds of MB.
bool HoldsOnlyBlanks(const TTntStringList& Lines) {
  for (int i = 0; i < Lines.Count(); ++i) {
    for (const WideChar c : Lines[i]) {
      if (c >= 33) return false;
    }
  }
  return true;
}
}  // namespace

int32_t TCustomZelkorSqlParser::VerifyFormattedSql(WideString& Message) {
  if (OptionsChangeTokens() || HoldsOnlyBlanks(SqlText)) return 0;
  return VerifyFormattedText(GetFormattedSqlText().Text(), Message);
}

int32_t TCustomZelkorSqlParser::VerifyFormattedText(WideStringView Text, WideString& Message,
                                                    const WideString* Script) {
  if (OptionsChangeTokens() || HoldsOnlyBlanks(SqlText)) return 0;
  if (Text.empty()) {
    Message = u"formatted sql text is empty";
    return -1;
  }
  return CheckAgainstInput(Text, 0, SourceTokenList->Count(), Message, Script);
}

int32_t TCustomZelkorSqlParser::CheckAgainstInput(WideStringView Text, int32_t From, int32_t To,
                                                  WideString& Message, const WideString* Script) {
  // The output is read again by a fresh lexer of the vendor, with the same
  // SQL*Plus rules as the input, and compared as it is read. One token is
  // read into over and over: the check keeps no token list, and follows
  // only what of the tokenizer's rules changes how the lexer goes on.
  WideString script;  // the text the lexer reads, unless the checker's list holds it
  const WideString* streamed = nullptr;  // the text the lexer's stream reads, when it reads one
  const TLzFmtOpt& options = *FmtOpt();
  const auto open = [&](TCustomZelkorSqlParser& checker) {
    checker.DetectSqlPlusCmds = DetectSqlPlusCmds;
    checker.DelimiterChar = DelimiterChar;
    if (!options.TrimInputQuoteChar && !options.JoinInputLines && checker.SqlLexer != nullptr) {
      // The text as a read script would hold it, made in one copy: splitting
      // the output into lines only to join them again took as long as a
      // quarter of reading it and held it twice more. The output's lines
      // already hold it in that form where the caller has them.
      if (Script == nullptr) {
        script = ScriptText(Text);
        Script = &script;
      }
      if constexpr (std::endian::native == std::endian::little) {
        checker.InputStream.SetView(std::string_view(reinterpret_cast<const char*>(Script->data()),
                                                     Script->size() * sizeof(WideChar)));
      } else {
        checker.InputStream.SetBytes(WideToUtf16LeWithBom(WideStringView(*Script).substr(1)));
      }
      checker.SqlLexer->SetInputStream(&checker.InputStream);
      checker.SqlLexer->Reset();
      streamed = Script;
      return true;
    }
    // Options that edit the input's lines edit these too.
    checker.SqlText.SetText(Text);
    try {
      return checker.ReadInput() == 0 && checker.SqlLexer != nullptr;
    } catch (...) {
      // Nothing is read: the output is compared as empty.
      return false;
    }
  };
  TTokenReader tokens(SourceTokenList.get());
  const int32_t end = std::min(To, SourceTokenList->Count());
  const bool removeComments = options.RemoveComments != 0;
  const bool oneLine = options.OneLineMode() == 1;
  if (DbVendor == DbVOracle) {
    // Nearly every output reads back: it is read by the lexer's scans alone,
    // and only an output that may not is read again token by token, which
    // names the position of the difference.
    TCustomZelkorSqlParser checker(DbVendor);
    if (open(checker) &&
        OracleReadsBack(checker.SqlLexer.get(), DetectSqlPlusCmds != 0, streamed,
                        SourceTokenList.get(), From, end, removeComments, oneLine)) {
      return 0;
    }
  }
  TCustomZelkorSqlParser checker(DbVendor);
  bool reading = open(checker);
  TLzCustomLexer* const lexer = checker.SqlLexer.get();
  TOutputLineRules lines(DbVendor == DbVOracle ? lexer : nullptr, DetectSqlPlusCmds != 0);
  TSourceToken token(nullptr);
  const auto nextOutput = [&]() -> const TSourceToken* {
    while (reading) {
      token.DbVendor = DbVendor;
      int32_t code = 0;
      try {
        code = lexer->GetNextToken(&token);
      } catch (...) {
        // What was read so far is compared.
        code = 0;
      }
      if (code <= 0) {
        reading = false;
        return nullptr;
      }
      if (lines.Skips(token.TokenType, token.TokenText.View())) continue;
      return &token;
    }
    return nullptr;
  };
  for (int32_t i = From; i < end; ++i) {
    const TSourceToken* t = tokens[i];
    if (!IsChecked(t, removeComments)) continue;
    const TSourceToken* o = nextOutput();
    if (!ReadsAs(t, o != nullptr ? o->TokenText.View() : WideStringView(), oneLine)) {
      Message = Position(t);
      return -1;
    }
  }
  int32_t result = 0;
  while (const TSourceToken* o = nextOutput()) {
    Message = Position(o);
    result = -1;
  }
  return result;
}

WideString TCustomZelkorSqlParser::KeepInputOfFailingStatements(
    WideStringView Text, std::vector<TTextSpan>& Spans) {
  WideString result;
  // How far the statements after those put back have moved.
  std::ptrdiff_t moved = 0;
  const auto shift = [&](TTextSpan& span) {
    span.first = static_cast<size_t>(static_cast<std::ptrdiff_t>(span.first) + moved);
    span.second = static_cast<size_t>(static_cast<std::ptrdiff_t>(span.second) + moved);
  };
  const TSourceTokenList* script = SourceTokenList.get();
  const int32_t n = SqlStatements ? SqlStatements->GetCount() : 0;
  const bool removeComments = FmtOpt()->RemoveComments != 0;
  size_t done = 0;
  for (int32_t i = 0; i < n && static_cast<size_t>(i) < Spans.size(); ++i) {
    const TTextSpan span = Spans[static_cast<size_t>(i)];
    shift(Spans[static_cast<size_t>(i)]);
    TCustomSqlStatement* statement = SqlStatements->GetStatement(i);
    const TSourceTokenList& own = *statement->SourceTokens;
    if (span.first == span.second || statement->CannotFormat() || own.Count() == 0) continue;
    const TSourceToken* first = own.GetToken(0);
    int32_t last = own.Count() - 1;
    // Tokens the statement made for itself stand in no script text.
    while (last > 0 &&
           (IsBlankOrBreak(own.GetToken(last)) || own.GetToken(last)->OwnerList != script)) {
      --last;
    }
    const TSourceToken* end = own.GetToken(last);
    if (first->OwnerList != script || end->OwnerList != script) continue;
    // The first statement writes the comments before it, and what no
    // statement took before it (a stray ";") from the start of the script.
    int32_t from = first->PosInList;
    if (i == 0 && !removeComments) {
      const int32_t lead = script->GetLeadingCommentIndex(first);
      if (lead >= 0 && lead < from) from = lead;
    }
    if (i == 0) {
      for (int32_t k = 0; k < first->PosInList; ++k) {
        if (script->GetToken(k)->IsSolid()) {
          from = 0;
          break;
        }
      }
    }
    const int32_t to = end->PosInList + 1;
    const WideStringView formatted = Text.substr(span.first, span.second - span.first);
    WideString message;
    if (CheckAgainstInput(formatted, from, to, message) == 0) continue;
    // The input as written, between the line breaks that separate the
    // statement from its neighbours in the output.
    const int32_t start = script->GetToken(from)->CharOffset;
    const int32_t stop = to < script->Count()
                             ? script->GetToken(to)->CharOffset
                             : end->CharOffset + static_cast<int32_t>(end->TokenText.size());
    const WideStringView input = script->SourceRange(start, static_cast<size_t>(stop - start));
    if (input.empty()) continue;
    size_t head = 0;
    while (head < formatted.size() && (formatted[head] == u'\r' || formatted[head] == u'\n')) {
      ++head;
    }
    size_t tail = formatted.size();
    while (tail > head && (formatted[tail - 1] == u' ' || formatted[tail - 1] == u'\t' ||
                           formatted[tail - 1] == u'\r' || formatted[tail - 1] == u'\n')) {
      --tail;
    }
    result.append(Text.substr(done, span.first - done));
    const size_t begin = result.size();
    result.append(formatted.substr(0, head));
    result.append(input);
    result.append(formatted.substr(tail));
    done = span.second;
    Spans[static_cast<size_t>(i)] = {begin, result.size()};
    moved = static_cast<std::ptrdiff_t>(result.size()) - static_cast<std::ptrdiff_t>(done);
  }
  if (done == 0) return WideString();
  result.append(Text.substr(done));
  return result;
}

void TCustomZelkorSqlParser::AddLineNumbers(TOutputFormat Format) {
  const int32_t n = FormattedSqlText.Count();
  if (IsCodeOutputFormat(Format) || n == 0) return;
  const TLzFmtOpt& opt = *FmtOpt();
  const int32_t width = NumberWidth(n);
  const WideString left = MakeIndentBlanks(opt.LineNumberLeftMargin, Format);
  const WideString right = MakeIndentBlanks(opt.LineNumberRightMargin, Format);
  const int32_t first = opt.LineNumberFromZero ? 0 : 1;
  const TLzHighlighterAttributes& attr = opt.HighlighterAttributes(sfkNumber);
  if (IsHtmlOutputFormat(Format)) {
    for (int32_t i = 0; i < n; ++i) {
      const WideString number =
          left + attr.GetHtmlStart(Format) + Digits(first + i, width) + attr.GetHtmlEnd(Format) + right;
      const WideString line = FormattedSqlText[i];
      if (i == 0) {
        FormattedSqlText[i] = number + line;
      } else if (IsHtmlBreakLine(line)) {
        FormattedSqlText[i] = u"<br/>" + number + line.substr(5);
      }
    }
    return;
  }
  if (IsRtfOutputFormat(Format)) {
    int32_t next = first;
    for (int32_t i = 0; i < n; ++i) {
      const WideString line = FormattedSqlText[i];
      size_t keep = 0;
      if (IsRtfParagraphLine(line)) {
        keep = kRtfParagraphMarker.size();
      } else if (IsRtfLineBreakLine(line)) {
        keep = 6;
      } else {
        continue;
      }
      const WideString number =
          left + attr.GetRtfStart(Format) +
          Utf8ToWide(EscapeRtfText(WideToUtf8(Digits(next++, width)), false, true)) +
          attr.GetRtfEnd(Format) + right;
      FormattedSqlText[i] = line.substr(0, keep) + number + line.substr(keep);
    }
    return;
  }
  for (int32_t i = 0; i < n; ++i) {
    FormattedSqlText[i] = left + Digits(first + i, width) + right + FormattedSqlText[i];
  }
}

}  // namespace lz
