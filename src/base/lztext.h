// Text routines shared by the whole library: case by the formatting options,
// comparisons, indentation of multi-line text, trimming and counting, line
// breaks, RTF escaping, splitting and the markers of no-format regions.
//
// All are stateless; the few that read the formatting options say so.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/lzbasetype.h"
#include "platform/widestr.h"

namespace lz {

// Case options: the values of every case setting of the formatting options.
inline constexpr uint8_t kCaseUpper = 0;
inline constexpr uint8_t kCaseLower = 1;
inline constexpr uint8_t kCaseInitCap = 2;  // lower case, then the first character upper
inline constexpr uint8_t kCaseNoChange = 3;
inline constexpr uint8_t kCaseCapEachWord = 4;  // split into dictionary words, each capitalised

// ---- comparison and case ------------------------------------------------------
// CompareStringInvariant, CompareTextInvariant, CompareWideText and
// SameWideText live in platform/widestr.h.

// Blanks, tabs, CR and LF removed from both, then compared ignoring case.
bool SameTextIgnoringBlanks(WideStringView a, WideStringView b, bool invariant);
// Prefix at the start of Text, ignoring case; an empty prefix is never found.
bool StartsWithText(WideStringView prefix, WideStringView text);
WideString LowerCaseW(WideStringView text);
WideString UpperCaseW(WideStringView text);
// Upper-cases the first n characters in place.
void UpperFirstChars(WideString& buffer, size_t n);

inline constexpr unsigned kReplaceAll = 1;
inline constexpr unsigned kReplaceIgnoreCase = 2;
// Replaces the first occurrence of oldPattern (every one with kReplaceAll),
// case-insensitively with kReplaceIgnoreCase.
WideString ReplaceTextW(WideStringView text, WideStringView oldPattern, WideStringView newPattern,
                        unsigned flags);

// The text of one token in the given case option. TokenType decides which
// part is converted: inside the quotes of a quoted or bracketed identifier,
// after the at sign of a SQL variable, else the whole text.
WideString ChangeCase(WideStringView text, uint8_t caseOption, uint8_t tokenType);

// Whether any case option can apply to a token of this kind, whatever the
// options and its text: keywords, names other than quoted ones, variables,
// and the words that name a function or a data type. Operators, numbers and
// punctuation, two fifths of a script's tokens, are written as they stand
// without asking the options.
constexpr bool MayTakeCaseOption(uint8_t tokenType, uint8_t dbObjType) {
  switch (tokenType) {
    case ttKeyword:
    case ttIdentifier:
    case ttBracketIdentifier:
    case ttSqlVar:
      return true;
    case ttQuotedIdentifier:
      return false;
    default:
      return dbObjType == dotFunction || dbObjType == dotDatatype;
  }
}

// Whether Text is ASCII without a letter in the case other than the one
// Option asks (upper or lower), so that the option leaves it as it stands.
// Most words of a script are written in the case asked for already: they
// are read four characters at a time.
inline bool AsciiTextInCase(WideStringView Text, uint8_t Option) {
  if (Option != kCaseUpper && Option != kCaseLower) return false;
  const size_t n = Text.size();
  const WideChar* p = Text.data();
  // The first letter of the other case, in each 16-bit lane.
  const uint64_t first = Option == kCaseUpper ? u'a' : u'A';
  constexpr uint64_t kLanes = 0x0001000100010001;
  // Each lane's bit 7 is set, ASCII only, for a character from first on and
  // from 26 past it on; no sum carries into the next lane.
  const uint64_t from = (0x80 - first) * kLanes;
  const uint64_t past = (0x80 - first - 26) * kLanes;
  const auto inCase = [&](uint64_t x) {
    return (x & (0xFF80 * kLanes)) == 0 && ((x + from) & ~(x + past) & (0x0080 * kLanes)) == 0;
  };
  if (n < 4) {
    for (size_t i = 0; i < n; ++i) {
      if (!inCase(p[i])) return false;
    }
    return true;
  }
  uint64_t x;
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    std::memcpy(&x, p + i, sizeof x);
    if (!inCase(x)) return false;
  }
  if (i == n) return true;
  std::memcpy(&x, p + n - 4, sizeof x);
  return inCase(x);
}

// The case option the formatting options give a token of this kind, or
// kCaseNoChange when none applies. ApplyCaseOption of a token is ChangeCase
// of its text with this option.
uint8_t CaseOptionFor(uint8_t tokenType, uint8_t dbObjType, uint32_t tokenFlags,
                      WideStringView text);
// Whether CaseOptionFor gives kCaseNoChange to every identifier that names
// neither a function nor a data type, whatever its text: the options of
// such names are all to keep the case, and no prefix picks names out.
bool PlainNamesKeepCase();

// ---- lines and blanks -----------------------------------------------------------

// Characters after the last CR or LF (the whole length when there is none).
// Layout asks this of nearly every token it places, the wrap pass of every
// token it reads: inline, four characters a test.
inline int32_t LastLineLength(WideStringView text) {
  return static_cast<int32_t>(text.size() - AfterLastLineBreakChar(text));
}
int32_t TrailingBlankCount(WideStringView text);      // tabs and blanks at the end
int32_t TrailingSpaceCount(WideStringView text);      // blanks at the end
int32_t TrailingLineBreakCount(WideStringView text);  // LFs in the trailing run of CR, LF, blanks
int32_t LineFeedCount(WideStringView text);
// Without trailing blanks and control characters below 10 (LF and CR stay).
WideString TrimTrailingBlanks(WideStringView text);
// Without trailing blanks, control characters up to LF, and CR.
WideString TrimTrailingWhitespace(WideStringView text);
// Without at most n leading blanks or tabs.
WideString TrimLeadingBlanks(WideStringView s, int32_t n);
// Characters below 33 and every ch removed from both ends.
WideString TrimChar(WideStringView text, WideChar ch);
// Without blanks and control characters at both ends (a view of the text).
inline WideStringView TrimmedView(WideStringView s) {
  size_t b = 0;
  size_t e = s.size();
  while (b < e && s[b] <= u' ') ++b;
  while (e > b && s[e - 1] <= u' ') --e;
  return s.substr(b, e - b);
}
// Ends the text with a line break unless it already ends with one (then only
// its trailing blanks are trimmed) or is empty.
WideString EnsureLineBreak(WideStringView text);
// EnsureLineBreak in place: the text is not copied, so a long text built
// line by line stays linear.
void EnsureLineBreakInPlace(WideString& text);
// text = EnsureLineBreak(text) + piece, in place.
void AppendOnNewLine(WideString& text, WideStringView piece);
// Text followed by a list item's separator where the list options put it,
// in place: a wrapped list (ListOption 1) writes it on the line; a stacked
// one (0) breaks the line by LfComma: 0 after the separator, 1 before it, 2
// before it with a blank after, 3 not at all. Any other option writes
// nothing; false then, and for an unknown LfComma of a stacked list.
bool AppendListSeparator(WideString& Text, WideStringView Sep, uint8_t ListOption,
                         uint8_t LfComma);
// The length of the last line of a text built by appending at its end (and
// trimming its end): each call reads only what came since the call before,
// so that a long line built piece by piece is not read again for each piece.
// A text given a new buffer (assigned whole) is read again from its start;
// one changed in place before the end it had must not be asked about.
class TLastLine {
 public:
  int32_t Length(WideStringView Text) {
    if (Text.data() != Data_ || Text.size() < Start_ ||
        (Start_ > 0 && Text[Start_ - 1] != u'\n' && Text[Start_ - 1] != u'\r')) {
      Data_ = Text.data();
      Start_ = 0;
      Scanned_ = 0;
    } else if (Text.size() < Scanned_) {
      Scanned_ = Text.size();
    }
    const size_t after = AfterLastLineBreakChar(Text.substr(Scanned_));
    if (after > 0) Start_ = Scanned_ + after;
    Scanned_ = Text.size();
    return static_cast<int32_t>(Text.size() - Start_);
  }

 private:
  const WideChar* Data_ = nullptr;  // the buffer read
  size_t Start_ = 0;                // where the last line starts
  size_t Scanned_ = 0;              // how far the text was read
};
// a + blank + b, or b alone when a is empty.
WideString JoinWithSpace(WideStringView a, WideStringView b);
// Blanks up to width, on the right (padRight) or on the left.
WideString PadText(int32_t width, WideStringView text, bool padRight);
// The text of a line-break token: one CR LF per CR LF, lone CR or lone LF.
WideString NormalizeLineBreaks(WideStringView text);
// The CR LFs of a text of SQL that stand in its code, one after the other:
// not inside a string literal ('' doubles a quote), a quoted name ("..."),
// a block comment or a line comment. Their lines are the user's data, which
// the routines that re-indent text already built (IndentText, the printers'
// steps) never shift nor trim. The text is read as code from its start, as
// text composed of whole tokens is.
class TSqlCodeLineBreaks {
 public:
  explicit TSqlCodeLineBreaks(WideStringView Text) : Text_(Text) {}
  // The position of the next such CR LF, npos when there is none left.
  size_t Next();
  // Once Next gave npos: whether the text ends in code, not inside a
  // literal, name or comment left open (a line comment runs to the end).
  bool EndsInCode() const { return EndsInCode_; }

 private:
  WideStringView Text_;
  size_t Pos_ = 0;
  bool EndsInCode_ = true;
};
// Count blanks after every line break that stands in the code of the text
// (TSqlCodeLineBreaks); trailing blanks trimmed unless the text ends inside
// a literal or comment; leading blanks of the code's lines become tabs when
// the options ask for tabs.
WideString IndentText(WideStringView text, int32_t count);
// Text += IndentText(Piece, Count), without the copy: a text built of many
// indented pieces stays linear. Piece must not be part of Text.
void AppendIndentedText(WideString& Text, WideStringView Piece, int32_t Count);
// Piece continued under the column where Text ends, Extra columns further:
// AppendIndentedText at the length of Text's last line, which Line tracks.
inline void AppendHanging(WideString& Text, WideStringView Piece, TLastLine& Line,
                          int32_t Extra = 0) {
  AppendIndentedText(Text, Piece, Line.Length(Text) + Extra);
}
// Every line of Text from From on, after the first, that holds nothing but
// blanks and tabs is emptied (up to the CR or LF that ends it; the last
// line, which none ends, stays): indentation written after a line break
// would only be trailing blanks there. Only the code's lines, the text read
// as code from From: a line inside a string literal, a quoted name or a
// comment is the user's and stays as it is.
void EmptyBlankLines(WideString& Text, size_t From);
// Nested parts written straight into their parent's text, each as
// AppendIndentedText would have appended it whole: a part opened with a
// shift has the line breaks in its code followed by that many blanks more
// and loses its trailing blanks when it ends in code; a plain part is
// appended as it stands. Every outer part reads the inner one's text as its
// own, so a break is the code's when the one reading of the whole text from
// the outermost part's start says so, and the blanks after it are the
// shifts of the parts open around it. They are written once the line goes
// on: a part that ends trims them, as its parent's appending would never
// have written them. So a text of parts nested N deep is written once, not
// re-indented at each of the N levels.
//
// The caller writes through Put while a part is open; Start, Column,
// EnsureLineBreak and LocalText answer for the innermost part as if its
// text stood alone. A part with a shift opens only where a text appended
// whole would be read from its start alike: at code; Open answers false
// elsewhere, and the caller appends that part's text itself. With tabs for
// leading blanks, each part rewrites the runs of blanks that lead its lines,
// its first one included, once the line goes on: every such rewriting keeps
// the run's width, so the outermost part that rewrites a run rewrites it
// once for all of them, and Column reads it as the asking part's text holds
// it.
class TIndentFrames {
 public:
  // Where the reading of the code stands after the text so far; the
  // "After..." states wait for the character that decides a pair.
  enum TState : uint8_t {
    kInCode,
    kAfterCR,
    kAfterSlash,
    kAfterDash,
    kInString,
    kInQuotedName,
    kInBlockComment,
    kAfterStar,
    kInLineComment,
  };

  bool Active() const { return !Frames_.empty(); }
  // Opens a part whose code lines are shifted Shift blanks more; false when
  // it cannot be written in place (nothing opened). With EmptiesBlankLines,
  // every line of the part's code after its first that holds nothing but
  // blanks and tabs once it ends is emptied, as EmptyBlankLines would do to the
  // part's text: the blanks of the parts around the outermost such part
  // are written after such a line break all the same.
  bool Open(WideString& Text, int32_t Shift, bool EmptiesBlankLines = false);
  // Opens a part appended as it stands.
  void OpenPlain(WideString& Text);
  // Ends the innermost part; whether it wrote anything.
  bool Close(WideString& Text);
  // Appends Piece to the innermost part.
  void Put(WideString& Text, WideStringView Piece);
  // Where the innermost part starts in Text.
  size_t Start() const { return Frames_.empty() ? 0 : Frames_.back().Start; }
  // The innermost part's text so far, up to the blanks the parts around it
  // put before its later lines: enough for tests of its end.
  WideStringView LocalText(const WideString& Text) const {
    return WideStringView(Text).substr(Start());
  }
  // The length of the innermost part's last line, as it would be in its
  // own text; Line tracks the last line of the whole text (and is asked
  // through here only, as the runs rewritten move what it read).
  int32_t Column(const WideString& Text, TLastLine& Line) const;
  // EnsureLineBreakInPlace of the innermost part's text.
  void EnsureLineBreak(WideString& Text);
  // The innermost part's text without the blanks and control characters
  // below 10 it ends with, as TrimTrailingBlanks gives it, whether it ends
  // in code or not.
  void TrimEnd(WideString& Text) { TrimTo(Text, Start()); }
  // The text and the reading as they stand, to be put back with Restore
  // once the parts written since turn out to have written nothing: the
  // blanks and control characters at the end, which a later step may trim,
  // are kept.
  // A leading run of blanks and tabs that a part with tabs for leading
  // blanks rewrote, kept while its line is the last one: the parts that
  // hold it read it as it stood in their own text (Column).
  struct TRunPart {
    size_t Depth;   // a part opened inside the run
    size_t Tabs;    // the tabs and blanks of the run before that part
    size_t Blanks;
    bool Trims;     // a part with a shift, which rewrites its own run
  };
  struct TRun {
    size_t Begin;       // where the run starts
    size_t End;         // where it ends, rewritten
    size_t Tabs;        // the tabs and blanks it had as written
    size_t Blanks;
    bool AfterBreak;    // it follows a line break of the code
    size_t BreakDepth;  // the parts open since that break
    size_t BreakTrims;  // the deepest of them with a shift, 0 for none
    std::vector<TRunPart> Parts;
  };
  // How the text so far reads: a mark keeps it and puts it back whole.
  struct TReading {
    TState State = kInCode;
    bool Owed = false;      // blanks owed after the line break ending at BreakEnd
    size_t BreakEnd = 0;    // just after the last line break of the code
    size_t BreakDepth = 0;  // the parts open since that break, outermost first
    size_t ClosingSlash = static_cast<size_t>(-1);  // the "/" that ended a block comment
    size_t LineStart = 0;   // after the last CR or LF, while one is open
  };
  struct TMark {
    size_t Size = 0;
    WideString Tail;
    TReading Reading;
    std::vector<TRun> Runs;
    std::vector<std::pair<size_t, size_t>> Starts;  // depth and start in the tail
  };
  TMark Mark(const WideString& Text) const;
  // Puts back the text and the reading of the mark; the same parts must be
  // open as when it was taken.
  void Restore(WideString& Text, const TMark& At);

 private:
  struct TFrame {
    size_t Start;  // where the part's text starts
    size_t Shift;  // the blanks of this part and of those around it
    bool Trims;    // a shifted part: trailing blanks go when it ends in code
    bool Empties;  // its blank lines are emptied
    size_t LastTrims;  // the depth of the innermost shifted part around it, itself included
  };
  bool InCode() const { return R_.State <= kAfterDash; }
  size_t ShiftAt(size_t Depth) const { return Depth == 0 ? 0 : Frames_[Depth - 1].Shift; }
  void Push(WideString& Text, size_t Shift, bool Trims, bool Empties);
  // Appends a piece read already, emptying the lines it ends that the
  // outermost part emptying blank lines holds; a piece not InCode (inside
  // a literal, quoted name or comment) empties none.
  void AppendEmptying(WideString& Text, WideStringView Piece, bool InCode);
  // Writes the blanks owed after the last line break of the code.
  void PayMargin(WideString& Text);
  // Trailing blanks and control characters below 10 removed, not before From.
  void TrimTo(WideString& Text, size_t From);
  // Appends a piece read already: with tabs, the leading runs of blanks
  // before its first other character are rewritten first (Settle).
  void Append(WideString& Text, WideStringView Piece, bool InCode);
  // With tabs for leading blanks: the blanks and tabs the text ends with
  // are rewritten as the parts with a shift around them would have
  // rewritten them, a character other than those coming next. Until then
  // they stand as written, so that a part that ends trims what it wrote.
  void Settle(WideString& Text);
  void SettleRun(WideString& Text, size_t Begin, size_t End);
  // The tabs and blanks the run reads as in the text of the part at Depth,
  // open since Start.
  struct TRunView {
    size_t Tabs;
    size_t Blanks;
  };
  TRunView RunView(const TRun& R, size_t Depth, size_t Start) const;

  std::vector<TFrame> Frames_;
  size_t Shifting_ = 0;       // the open parts with a shift
  size_t Emptying_ = 0;       // the open parts emptying blank lines
  size_t OuterEmptying_ = 0;  // the outermost of those, by its depth
  TReading R_;
  bool Tabs_ = false;          // tabs for leading blanks
  int32_t TabSize_ = 0;
  std::vector<TRun> Runs_;     // the runs rewritten on the last line of the code
  // The first position rewritten since a TLastLine last read the text: it
  // reads again from there (a run rewritten is shorter, and what follows
  // it may hold a line break that the reader passed by).
  mutable size_t Rewritten_ = static_cast<size_t>(-1);
};
// Leading runs of blanks and tabs rewritten: TabSize blanks make one tab.
WideString BlanksToTabs(WideStringView text);
// Lines after the first lose up to count leading characters of code <= 32.
WideString OutdentLines(WideStringView text, int32_t count);
// Trimmed; enclosing double quotes or square brackets removed, repeatedly.
WideString StripQuotes(WideStringView text);
// Pieces before each separator (empty ones only with keepEmpty), then the
// rest after the last separator when it is not empty.
std::vector<WideString> SplitText(WideStringView text, WideStringView separator, bool keepEmpty);
// The first n characters as 8-bit text.
std::string CopyLeftAnsi(WideStringView text, size_t n);

// ---- RTF escaping ------------------------------------------------------------------

// Backslash before every backslash and brace (unless noControlEscape), then
// EscapeRtfChars.
std::string EscapeRtfText(std::string_view data, bool noControlEscape, bool symbols);
// Inserts escapeChar before every character of s that is in charSet.
void EscapeCharsInSet(std::string& s, char escapeChar, std::string_view charSet);
// CR, LF and 32..127 stay; with symbols, 149 becomes \bullet and 160 \~;
// everything else becomes \'hh.
void EscapeRtfChars(std::string& s, bool symbols);
// Apostrophe and the character's code as two lower-case hex digits.
std::string RtfHexEscape(unsigned char ch);
// Wide text to RTF: what the code page holds is escaped as EscapeRtfText
// does; anything else becomes a Unicode escape \uN? so that no character is
// lost.
std::string EscapeRtfWideText(WideStringView data, bool noControlEscape, bool symbols,
                              int codePage = DefaultCodePage());

// ---- XML ---------------------------------------------------------------------------

// XML 1.0 holds no control character but tab, LF and CR, no lone half of a
// surrogate pair and neither U+FFFE nor U+FFFF, not even as a reference: both
// writers put U+FFFD, the replacement character, for each such unit.
// Character data: & < > " and ' as entities.
WideString XmlEscape(WideStringView text);
// A CDATA section holding the text as it is; "]]>" inside is split over two
// sections so that the section cannot end early.
WideString XmlCData(WideStringView text);

// ---- source-code templates --------------------------------------------------------

// Every "%varname%" replaced by varName, then every "%linebreak%" by CR LF.
WideString ExpandCodeTemplate(WideStringView templ, WideStringView varName);
// Text wrapped in the code templates of a source-code format (1..9): the
// declaration, then each line with the line prefix and the line suffix (the
// last-line suffix for the last line) and CR LF. No lines give no text.
WideString WrapWithCodeTemplate(int format, WideStringView text, WideStringView varName);

// ---- no-format markers and rendered indentation ---------------------------------------

// The first word of a comment after leading hyphens and blanks.
WideString FirstCommentWord(WideStringView text);
// Whether a line comment opens (isBegin) or closes a region left unformatted.
bool IsNoFormatMarker(WideStringView text, bool enabled, bool isBegin);
// Count blanks, "&nbsp;" for the HTML formats; for RTF prefixed with the
// plain font run of the comment style.
WideString MakeIndentBlanks(int32_t count, int32_t outputFormat);

}  // namespace lz
