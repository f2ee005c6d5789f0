#include "base/lztext.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "base/lzfmtopt.h"

namespace lz {

namespace {

constexpr WideChar kCR = u'\r';
constexpr WideChar kLF = u'\n';
constexpr WideChar kBlank = u' ';
constexpr WideChar kTab = u'\t';

// Splits at CR LF, lone CR and lone LF, keeping every piece (also an empty
// last one) and the break after each but the last, so that joining them
// again loses no line end and changes none: a lone LF or CR is a string's or
// a comment's own.
struct TSplitLines {
  std::vector<WideString> Lines;
  std::vector<WideStringView> Breaks;
};

TSplitLines SplitLinesKeepAll(WideStringView text) {
  TSplitLines split;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != kCR && text[i] != kLF) continue;
    split.Lines.emplace_back(text.substr(start, i - start));
    const size_t at = i;
    if (text[i] == kCR && i + 1 < text.size() && text[i + 1] == kLF) ++i;
    split.Breaks.push_back(text.substr(at, i + 1 - at));
    start = i + 1;
  }
  split.Lines.emplace_back(text.substr(start));
  return split;
}

WideString JoinLines(const TSplitLines& split) {
  WideString out;
  for (size_t i = 0; i < split.Lines.size(); ++i) {
    if (i > 0) out += split.Breaks[i - 1];
    out += split.Lines[i];
  }
  return out;
}

WideString Trim(WideStringView s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] <= 32) ++b;
  while (e > b && s[e - 1] <= 32) --e;
  return WideString(s.substr(b, e - b));
}

// Finds pattern in text from pos, optionally ignoring case.
size_t FindText(WideStringView text, WideStringView pattern, size_t pos, bool ignoreCase) {
  if (!ignoreCase) return text.find(pattern, pos);
  if (pattern.size() > text.size()) return WideStringView::npos;
  for (size_t i = pos; i + pattern.size() <= text.size(); ++i) {
    if (CompareTextInvariant(text.substr(i, pattern.size()), pattern) == 0) return i;
  }
  return WideStringView::npos;
}

bool IsHtmlFormat(int32_t format) {
  return format >= ofhtml && format <= ofhtmlkeeplayout2modifycase;
}

}  // namespace

// ---- comparison and case ------------------------------------------------------

bool SameTextIgnoringBlanks(WideStringView a, WideStringView b, bool invariant) {
  auto strip = [](WideStringView s) {
    WideString out;
    for (WideChar c : s) {
      if (c != kTab && c != kBlank && c != kCR && c != kLF) out += c;
    }
    return out;
  };
  const WideString sa = strip(a), sb = strip(b);
  return invariant ? CompareTextInvariant(sa, sb) == 0 : SameWideText(sa, sb);
}

bool StartsWithText(WideStringView prefix, WideStringView text) {
  if (prefix.empty()) return false;
  return LowerCaseW(text).starts_with(LowerCaseW(prefix));
}

WideString LowerCaseW(WideStringView text) { return WideLowerCase(text); }
WideString UpperCaseW(WideStringView text) { return WideUpperCase(text); }

void UpperFirstChars(WideString& buffer, size_t n) {
  for (size_t i = 0; i < n && i < buffer.size(); ++i) buffer[i] = WideCharUpper(buffer[i]);
}

WideString ReplaceTextW(WideStringView text, WideStringView oldPattern, WideStringView newPattern,
                        unsigned flags) {
  if (oldPattern.empty()) return WideString(text);
  const bool all = (flags & kReplaceAll) != 0;
  const bool ignoreCase = (flags & kReplaceIgnoreCase) != 0;
  WideString out;
  size_t pos = 0;
  while (true) {
    const size_t hit = FindText(text, oldPattern, pos, ignoreCase);
    if (hit == WideStringView::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(newPattern);
    pos = hit + oldPattern.size();
    if (!all) break;
  }
  out.append(text.substr(pos));
  return out;
}

WideString ChangeCase(WideStringView text, uint8_t caseOption, uint8_t tokenType) {
  if (text.empty() || caseOption == kCaseNoChange) return WideString(text);
  if (caseOption > kCaseCapEachWord) return WideString(text);

  WideString prefix, suffix, part;
  if (tokenType == ttQuotedIdentifier || tokenType == ttBracketIdentifier) {
    // The name between its quotes and the blanks inside them; what stands
    // around it is kept as written, whether the quotes pair up or not (a
    // name left open at the end of a script has no closing one).
    part = StripQuotes(text);
    const size_t at = part.empty() ? WideStringView::npos : text.find(part);
    if (at == WideStringView::npos) {
      part = WideString(text);
    } else {
      prefix = WideString(text.substr(0, at));
      suffix = WideString(text.substr(at + part.size()));
    }
  } else if (tokenType == ttSqlVar) {
    prefix = WideString(text.substr(0, 1));
    part = WideString(text.substr(1));
  } else {
    part = WideString(text);
  }

  WideString converted;
  switch (caseOption) {
    case kCaseUpper:
      converted = UpperCaseW(part);
      break;
    case kCaseLower:
      converted = LowerCaseW(part);
      break;
    case kCaseInitCap:
      converted = LowerCaseW(part);
      UpperFirstChars(converted, 1);
      break;
    case kCaseCapEachWord: {
      const WideString lowered = LowerCaseW(part);
      // Components on other threads split words at the same time.
      static thread_local TTntStringList pieces;
      pieces.Clear();
      if (FmtOpt()->WordBuilder().SplitWords(lowered, pieces) == 0) {
        converted = lowered;
      } else {
        for (int i = 0; i < pieces.Count(); ++i) {
          WideString piece = pieces[i];
          if (piece.size() >= 2) UpperFirstChars(piece, 1);
          converted += piece;
        }
      }
      break;
    }
  }
  // A character whose case does not map back (the dotted capital I, the
  // dotless small i) keeps its form: changed, the name would read as
  // another one.
  if (converted.size() == part.size()) {
    for (size_t i = 0; i < part.size(); ++i) {
      const WideChar c = part[i];
      if (converted[i] == c || c < 0x80) continue;
      const bool roundTrips = WideCharUpper(WideCharLower(c)) == WideCharUpper(c) &&
                              WideCharLower(WideCharUpper(c)) == WideCharLower(c);
      if (!roundTrips) converted[i] = c;
    }
  }
  return prefix + converted + suffix;
}

uint8_t CaseOptionFor(uint8_t tokenType, uint8_t dbObjType, uint32_t tokenFlags,
                      WideStringView text) {
  const TLzFmtOpt& opt = *FmtOpt();
  auto byObject = [&](uint8_t other) -> uint8_t {
    switch (dbObjType) {
      case dotTable:
        return opt.TableNameCase;
      case dotField:
        return opt.ColumnNameCase;
      case dotTableAlias:
      case dotFieldAlias:
      case dotAlias:
        return opt.AliasCase;
      default:
        return other;
    }
  };

  // Quoted names, operators, numbers and punctuation keep their case: a name
  // in double quotes is another name in another case, whatever it names.
  if (!MayTakeCaseOption(tokenType, dbObjType)) return kCaseNoChange;
  if (tokenType == ttKeyword) return opt.KeywordCase();
  if (dbObjType == dotFunction) {
    if (tokenFlags & 4) return kCaseNoChange;  // the name keeps its case
    if (opt.IsPrefixedName(text)) return opt.PrefixedNameCase;
    if (opt.FunctionCase() == kCaseNoChange) return kCaseNoChange;
    return (tokenFlags & 1) ? kCaseLower : opt.FunctionCase();
  }
  if (dbObjType == dotDatatype) return opt.DatatypeCase;
  if (tokenType == ttIdentifier) {
    if (opt.IsPrefixedName(text)) return opt.PrefixedNameCase;
    return byObject(opt.IdentifierCase());
  }
  if (tokenType == ttBracketIdentifier) return byObject(opt.QuotedIdentifierCase);
  return opt.VariableCase;  // the last kind MayTakeCaseOption lets through
}

bool PlainNamesKeepCase() {
  const TLzFmtOpt& opt = *FmtOpt();
  return opt.CasePrefixList.empty() && opt.IdentifierCase() == kCaseNoChange &&
         opt.TableNameCase == kCaseNoChange && opt.ColumnNameCase == kCaseNoChange &&
         opt.AliasCase == kCaseNoChange;
}

// ---- lines and blanks -----------------------------------------------------------

int32_t TrailingBlankCount(WideStringView text) {
  int32_t n = 0;
  for (size_t i = text.size(); i > 0 && (text[i - 1] == kBlank || text[i - 1] == kTab); --i) ++n;
  return n;
}

int32_t TrailingSpaceCount(WideStringView text) {
  int32_t n = 0;
  for (size_t i = text.size(); i > 0 && text[i - 1] == kBlank; --i) ++n;
  return n;
}

int32_t TrailingLineBreakCount(WideStringView text) {
  int32_t n = 0;
  for (size_t i = text.size(); i > 0; --i) {
    const WideChar c = text[i - 1];
    if (c == kLF) {
      ++n;
    } else if (c != kCR && c != kBlank) {
      break;
    }
  }
  return n;
}

int32_t LineFeedCount(WideStringView text) {
  return static_cast<int32_t>(std::count(text.begin(), text.end(), kLF));
}

WideString TrimTrailingBlanks(WideStringView text) {
  size_t e = text.size();
  while (e > 0 && (text[e - 1] == kBlank || text[e - 1] < 10)) --e;
  return WideString(text.substr(0, e));
}

WideString TrimTrailingWhitespace(WideStringView text) {
  size_t e = text.size();
  while (e > 0 && (text[e - 1] == kBlank || text[e - 1] <= kLF || text[e - 1] == kCR)) --e;
  return WideString(text.substr(0, e));
}

WideString TrimLeadingBlanks(WideStringView s, int32_t n) {
  size_t b = 0;
  // Only blanks and tabs indent: a control character is text of its own.
  while (b < s.size() && static_cast<int32_t>(b) < n && (s[b] == kBlank || s[b] == kTab)) ++b;
  return WideString(s.substr(b));
}

WideString TrimChar(WideStringView text, WideChar ch) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] < 33 || text[b] == ch)) ++b;
  while (e > b && (text[e - 1] < 33 || text[e - 1] == ch)) --e;
  return WideString(text.substr(b, e - b));
}

WideString EnsureLineBreak(WideStringView text) {
  bool endsWithLineFeed = false;
  for (size_t i = text.size(); i > 0; --i) {
    const WideChar c = text[i - 1];
    if (c == kLF) {
      endsWithLineFeed = true;
      break;
    }
    if (c != kCR && c != kBlank) break;
  }
  if (text.empty() || endsWithLineFeed) return TrimTrailingBlanks(text);
  return WideString(text) + WideString(LineBreak);
}

void EnsureLineBreakInPlace(WideString& text) {
  for (size_t i = text.size(); i > 0; --i) {
    const WideChar c = text[i - 1];
    if (c == kLF) {
      size_t e = text.size();
      while (e > 0 && (text[e - 1] == kBlank || text[e - 1] < 10)) --e;
      text.resize(e);
      return;
    }
    if (c != kCR && c != kBlank) break;
  }
  if (!text.empty()) text += LineBreak;
}

void AppendOnNewLine(WideString& text, WideStringView piece) {
  EnsureLineBreakInPlace(text);
  text += piece;
}

bool AppendListSeparator(WideString& Text, WideStringView Sep, uint8_t ListOption,
                         uint8_t LfComma) {
  if (ListOption == 1) {
    Text += Sep;
    return true;
  }
  if (ListOption != 0) return false;
  switch (LfComma) {
    case 0:
      Text += Sep;
      EnsureLineBreakInPlace(Text);
      return true;
    case 1:
      AppendOnNewLine(Text, Sep);
      return true;
    case 2:
      AppendOnNewLine(Text, Sep);
      Text += u' ';
      return true;
    case 3:
      Text += Sep;
      return true;
    default:
      return false;
  }
}

WideString JoinWithSpace(WideStringView a, WideStringView b) {
  if (a.empty()) return WideString(b);
  return WideString(a) + u" " + WideString(b);
}

WideString PadText(int32_t width, WideStringView text, bool padRight) {
  if (static_cast<int32_t>(text.size()) >= width) return WideString(text);
  const WideString pad(static_cast<size_t>(width) - text.size(), kBlank);
  return padRight ? WideString(text) + pad : pad + WideString(text);
}

WideString NormalizeLineBreaks(WideStringView text) {
  if (text.empty()) return WideString();
  if (text.size() == 1) {
    return (text[0] == kCR || text[0] == kLF) ? WideString(LineBreak) : WideString(text);
  }
  WideString out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == kCR) {
      if (i + 1 < text.size() && text[i + 1] == kLF) ++i;
      out += LineBreak;
    } else if (text[i] == kLF) {
      out += LineBreak;
    }
  }
  return out;
}

size_t TSqlCodeLineBreaks::Next() {
  const WideStringView t = Text_;
  const size_t n = t.size();
  size_t i = Pos_;
  // Every character that opens or ends something is '/' or below: most of
  // a text passes with one comparison.
  for (; i < n; ++i) {
    const WideChar c = t[i];
    if (c > u'/') continue;
    size_t end = WideStringView::npos;
    switch (c) {
      case kCR:
        if (i + 1 < n && t[i + 1] == kLF) {
          Pos_ = i + 2;
          return i;
        }
        continue;
      case u'\'':
      case u'"':
        // A doubled quote closes and opens again: the same run.
        end = t.find(c, i + 1);
        break;
      case u'/':
        if (i + 1 >= n || t[i + 1] != u'*') continue;
        end = t.find(u"*/", i + 2);
        if (end != WideStringView::npos) ++end;
        break;
      case u'-':
        if (i + 1 >= n || t[i + 1] != u'-') continue;
        // The line break that ends it stands in code.
        end = t.find_first_of(u"\r\n", i + 2);
        if (end != WideStringView::npos) --end;
        break;
      default:
        continue;
    }
    if (end == WideStringView::npos) {
      EndsInCode_ = false;
      break;
    }
    i = end;
  }
  Pos_ = n;
  return WideStringView::npos;
}

namespace {

// Just past the string literal, quoted name or comment that opens at At,
// read at code (a line comment ends before its line break, which stands in
// code); the text's end for one left open; npos when none opens there.
size_t CodeRunEnd(WideStringView Text, size_t At) {
  size_t end = WideStringView::npos;
  switch (Text[At]) {
    case u'\'':
    case u'"':
      end = Text.find(Text[At], At + 1);
      if (end != WideStringView::npos) ++end;
      break;
    case u'/':
      if (At + 1 >= Text.size() || Text[At + 1] != u'*') return WideStringView::npos;
      end = Text.find(u"*/", At + 2);
      if (end != WideStringView::npos) end += 2;
      break;
    case u'-':
      if (At + 1 >= Text.size() || Text[At + 1] != u'-') return WideStringView::npos;
      end = Text.find_first_of(u"\r\n", At + 2);
      break;
    default:
      return WideStringView::npos;
  }
  return end == WideStringView::npos ? Text.size() : end;
}

// The leading blanks and tabs of a line at From, with Shift blanks more,
// written as tabs and blanks by the tab size.
size_t AppendLeadAsTabs(WideString& out, WideStringView text, size_t From, size_t Shift,
                        int32_t TabSize) {
  size_t run = From, blanks = Shift, tabs = 0;
  while (run < text.size() && (text[run] == kBlank || text[run] == kTab)) {
    (text[run] == kTab ? tabs : blanks)++;
    ++run;
  }
  if (TabSize > 0) {
    tabs += blanks / static_cast<size_t>(TabSize);
    blanks %= static_cast<size_t>(TabSize);
  }
  out.append(tabs, kTab);
  out.append(blanks, kBlank);
  return run;
}

}  // namespace

void AppendIndentedText(WideString& out, WideStringView text, int32_t count) {
  const size_t shift = static_cast<size_t>(std::max(count, 0));
  const TLzFmtOpt& opt = *FmtOpt();
  const bool tabs = opt.UseTab != 0;
  const size_t start = out.size();
  TSqlCodeLineBreaks breaks(text);
  size_t pos = tabs ? AppendLeadAsTabs(out, text, 0, 0, opt.TabSize) : 0;
  for (size_t p = breaks.Next(); p != WideStringView::npos; p = breaks.Next()) {
    out.append(text.substr(pos, p + 2 - pos));
    pos = p + 2;
    if (tabs) {
      pos = AppendLeadAsTabs(out, text, pos, shift, opt.TabSize);
    } else {
      out.append(shift, kBlank);
    }
  }
  out.append(text.substr(pos));
  if (breaks.EndsInCode()) {
    size_t e = out.size();
    while (e > start && (out[e - 1] == kBlank || out[e - 1] < 10)) --e;
    out.resize(e);
  }
}

bool TIndentFrames::Open(WideString& Text, int32_t Shift, bool EmptiesBlankLines) {
  if (Shifting_ == 0) {
    // The part is read from its start, as its own text would be.
    R_.State = kInCode;
  } else if (R_.State != kInCode) {
    return false;
  }
  Push(Text, static_cast<size_t>(std::max(Shift, 0)), true, EmptiesBlankLines);
  ++Shifting_;
  if (EmptiesBlankLines && Emptying_++ == 0) {
    OuterEmptying_ = Frames_.size();
    R_.LineStart = AfterLastLineBreakChar(Text);
  }
  return true;
}

void TIndentFrames::OpenPlain(WideString& Text) { Push(Text, 0, false, false); }

void TIndentFrames::Push(WideString& Text, size_t Shift, bool Trims, bool Empties) {
  if (Frames_.empty()) {
    R_.Owed = false;
    R_.BreakEnd = WideStringView::npos;
    R_.BreakDepth = 0;
    R_.ClosingSlash = WideStringView::npos;
    const TLzFmtOpt& opt = *FmtOpt();
    Tabs_ = opt.UseTab != 0;
    TabSize_ = opt.TabSize;
    Runs_.clear();
  }
  // The part's text starts after the blanks owed before it.
  if (R_.Owed) PayMargin(Text);
  const size_t depth = Frames_.size() + 1;
  const size_t lastTrims = Trims ? depth : Frames_.empty() ? 0 : Frames_.back().LastTrims;
  Frames_.push_back({Text.size(), ShiftAt(Frames_.size()) + Shift, Trims, Empties, lastTrims});
}

bool TIndentFrames::Close(WideString& Text) {
  const TFrame frame = Frames_.back();
  Frames_.pop_back();
  const bool wrote = Text.size() > frame.Start;
  if (R_.BreakDepth > Frames_.size()) R_.BreakDepth = Frames_.size();
  if (frame.Empties) --Emptying_;
  if (frame.Trims) {
    --Shifting_;
    if (InCode()) TrimTo(Text, frame.Start);
  }
  if (Frames_.empty()) {
    R_.Owed = false;
    Runs_.clear();
  }
  return wrote;
}

void TIndentFrames::PayMargin(WideString& Text) {
  Text.append(ShiftAt(R_.BreakDepth), kBlank);
  R_.Owed = false;
}

void TIndentFrames::TrimTo(WideString& Text, size_t From) {
  size_t e = Text.size();
  while (e > From && (Text[e - 1] == kBlank || Text[e - 1] < 10)) --e;
  if (e == Text.size()) return;
  Text.resize(e);
  // The blanks after a line break went: they are owed again, by the parts
  // still open.
  if (e == R_.BreakEnd) R_.Owed = true;
  if (!InCode()) return;
  // What the reading waits for is decided by the character now last.
  R_.State = kInCode;
  if (e == 0) return;
  const WideChar c = Text[e - 1];
  if (c == kCR) {
    R_.State = kAfterCR;
  } else if (c == u'-') {
    R_.State = kAfterDash;
  } else if (c == u'/' && e - 1 != R_.ClosingSlash) {
    R_.State = kAfterSlash;
  }
}

void TIndentFrames::Put(WideString& Text, WideStringView Piece) {
  const size_t n = Piece.size();
  size_t i = 0;
  while (i < n) {
    if (R_.Owed) PayMargin(Text);
    const size_t from = i;
    bool lineBreak = false;
    // While blank lines are emptied, a piece is cut where the reading
    // passes between code and a literal, a quoted name or a comment: only
    // the lines of the code are emptied, the others are the user's data.
    const bool inCode = InCode();
    while (i < n && !lineBreak && (Emptying_ == 0 || InCode() == inCode)) {
      switch (R_.State) {
        case kInCode: {
          // Every character that opens or ends something is '/' or below.
          while (i < n && Piece[i] > u'/') ++i;
          if (i == n) break;
          const WideChar c = Piece[i++];
          if (c == kCR) {
            R_.State = kAfterCR;
          } else if (c == u'\'') {
            R_.State = kInString;
          } else if (c == u'"') {
            R_.State = kInQuotedName;
          } else if (c == u'/') {
            R_.State = kAfterSlash;
          } else if (c == u'-') {
            R_.State = kAfterDash;
          }
          break;
        }
        case kAfterCR:
          R_.State = kInCode;
          if (Piece[i] == kLF) {
            ++i;
            lineBreak = true;
          }
          break;
        case kAfterSlash:
          R_.State = kInCode;
          if (Piece[i] == u'*') {
            ++i;
            R_.State = kInBlockComment;
          }
          break;
        case kAfterDash:
          R_.State = kInCode;
          if (Piece[i] == u'-') {
            ++i;
            R_.State = kInLineComment;
          }
          break;
        case kInString:
        case kInQuotedName: {
          // A doubled quote closes and opens again: the same run.
          const size_t end = Piece.find(R_.State == kInString ? u'\'' : u'"', i);
          if (end == WideStringView::npos) {
            i = n;
          } else {
            i = end + 1;
            R_.State = kInCode;
          }
          break;
        }
        case kInBlockComment: {
          const size_t star = Piece.find(u'*', i);
          if (star == WideStringView::npos) {
            i = n;
          } else {
            i = star + 1;
            R_.State = kAfterStar;
          }
          break;
        }
        case kAfterStar:
          if (Piece[i] == u'/') {
            R_.ClosingSlash = Text.size() + (i - from);
            ++i;
            R_.State = kInCode;
          } else if (Piece[i] == u'*') {
            ++i;
          } else {
            R_.State = kInBlockComment;
          }
          break;
        case kInLineComment: {
          // The line break that ends it stands in code.
          const size_t end = Piece.find_first_of(u"\r\n", i);
          if (end == WideStringView::npos) {
            i = n;
          } else {
            i = end;
            R_.State = kInCode;
          }
          break;
        }
      }
    }
    Append(Text, Piece.substr(from, i - from), inCode);
    if (lineBreak) {
      R_.Owed = true;
      R_.BreakEnd = Text.size();
      R_.BreakDepth = Frames_.size();
      Runs_.clear();
    }
  }
}

namespace {

// What a leading run may hold before the character that ends it: blanks,
// tabs, and the control characters a trimming takes with them.
inline bool InRunZone(WideChar c) { return c == kBlank || c < 10; }

size_t RunZoneEnd(WideStringView Piece) {
  size_t j = 0;
  while (j < Piece.size() && InRunZone(Piece[j])) ++j;
  return j;
}

}  // namespace

void TIndentFrames::Append(WideString& Text, WideStringView Piece, bool InCode) {
  if (Emptying_ > 0) {
    AppendEmptying(Text, Piece, InCode);
    return;
  }
  if (Tabs_ && Shifting_ > 0) {
    const size_t j = RunZoneEnd(Piece);
    if (j < Piece.size()) {
      Text.append(Piece.substr(0, j));
      Settle(Text);
      Text.append(Piece.substr(j));
      return;
    }
  }
  Text.append(Piece);
}

void TIndentFrames::AppendEmptying(WideString& Text, WideStringView Piece, bool InCode) {
  const TFrame& outer = Frames_[OuterEmptying_ - 1];
  // The run before the first character that is none of its own is
  // rewritten before that character, after the emptying of its line.
  bool settle = Tabs_ && Shifting_ > 0;
  const auto appendText = [&](WideStringView Part) {
    if (settle) {
      const size_t j = RunZoneEnd(Part);
      if (j < Part.size()) {
        Text.append(Part.substr(0, j));
        Settle(Text);
        settle = false;
        Text.append(Part.substr(j));
        return;
      }
    }
    Text.append(Part);
  };
  size_t k = 0;
  for (;;) {
    const size_t b = Piece.find_first_of(u"\r\n", k);
    if (b == WideStringView::npos) {
      appendText(Piece.substr(k));
      return;
    }
    appendText(Piece.substr(k, b - k));
    // The line the break ends, when the part holds it and it is blank:
    // what is left of it are the blanks the parts around that part write
    // after a line break of the code.
    if (InCode && R_.LineStart > outer.Start) {
      size_t e = Text.size();
      while (e > R_.LineStart && (Text[e - 1] == kBlank || Text[e - 1] == kTab)) --e;
      if (e == R_.LineStart) {
        const size_t keep = R_.LineStart == R_.BreakEnd ? ShiftAt(OuterEmptying_ - 1) : 0;
        Text.resize(R_.LineStart + std::min(keep, Text.size() - R_.LineStart));
        // A part opened on that line starts where it now ends: it wrote
        // only blanks on it, which no step reads back.
        for (size_t d = Frames_.size(); d > 0 && Frames_[d - 1].Start > Text.size(); --d) {
          Frames_[d - 1].Start = Text.size();
        }
      }
    }
    if (settle) {
      Settle(Text);
      settle = false;
    }
    Text.push_back(Piece[b]);
    R_.LineStart = Text.size();
    k = b + 1;
  }
}

void TIndentFrames::Settle(WideString& Text) {
  size_t end = Text.size();
  size_t i = end;
  while (i > 0 && InRunZone(Text[i - 1])) --i;
  // A control character ends a run: what follows it is no run that leads
  // a line, only one that leads a part opened there.
  while (i < end) {
    if (Text[i] != kBlank && Text[i] != kTab) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < end && (Text[j] == kBlank || Text[j] == kTab)) ++j;
    const size_t before = Text.size();
    SettleRun(Text, i, j);
    const size_t shrunk = before - Text.size();
    i = j - shrunk;
    end -= shrunk;
  }
}

void TIndentFrames::SettleRun(WideString& Text, size_t Begin, size_t End) {
  const bool afterBreak = Begin == R_.BreakEnd;
  const size_t breakDepth = afterBreak ? R_.BreakDepth : 0;
  const size_t breakTrims = breakDepth > 0 ? Frames_[breakDepth - 1].LastTrims : 0;
  // The parts opened inside the run, each of which reads what follows its
  // start as the run that leads its own text.
  size_t lo = Frames_.size();
  while (lo > 0 && Frames_[lo - 1].Start >= Begin) --lo;
  size_t hi = lo;
  while (hi < Frames_.size() && Frames_[hi].Start <= End) ++hi;
  // The outermost part that rewrites the run: one with a shift that holds
  // the line break before it, else the outermost opened inside it.
  size_t from = WideStringView::npos;
  if (breakTrims > 0) {
    from = Begin;
  } else {
    for (size_t k = lo; k < hi; ++k) {
      if (Frames_[k].Trims) {
        from = Frames_[k].Start;
        break;
      }
    }
  }
  if (from == WideStringView::npos) return;
  TRun run{Begin, End, 0, 0, afterBreak, breakDepth, breakTrims, {}};
  size_t fromTabs = 0;
  size_t fromBlanks = 0;
  for (size_t p = Begin, k = lo;; ++p) {
    for (; k < hi && Frames_[k].Start == p; ++k) {
      run.Parts.push_back({k + 1, run.Tabs, run.Blanks, Frames_[k].Trims});
    }
    if (p == from) {
      fromTabs = run.Tabs;
      fromBlanks = run.Blanks;
    }
    if (p == End) break;
    (Text[p] == kTab ? run.Tabs : run.Blanks)++;
  }
  size_t tabs = run.Tabs - fromTabs;
  size_t blanks = run.Blanks - fromBlanks;
  if (TabSize_ > 0) {
    tabs += blanks / static_cast<size_t>(TabSize_);
    blanks %= static_cast<size_t>(TabSize_);
  }
  std::fill_n(Text.begin() + static_cast<std::ptrdiff_t>(from), tabs, kTab);
  std::fill_n(Text.begin() + static_cast<std::ptrdiff_t>(from + tabs), blanks, kBlank);
  const size_t shrunk = End - from - tabs - blanks;
  Text.erase(from + tabs + blanks, shrunk);
  run.End = End - shrunk;
  Rewritten_ = std::min(Rewritten_, from);
  for (size_t k = lo; k < Frames_.size(); ++k) {
    if (k >= hi) {
      Frames_[k].Start -= shrunk;
    } else if (Frames_[k].Start > from) {
      Frames_[k].Start = run.End;
    }
  }
  Runs_.push_back(std::move(run));
}

TIndentFrames::TRunView TIndentFrames::RunView(const TRun& R, size_t Depth, size_t Start) const {
  // What the part's text holds of the run: from its own start, or after
  // the blanks of the parts around it (its own included) after the break.
  size_t tabs = 0;
  size_t blanks = 0;
  bool inside = false;
  if (Start >= R.Begin) {
    for (const TRunPart& p : R.Parts) {
      if (p.Depth == Depth) {
        tabs = p.Tabs;
        blanks = p.Blanks;
        inside = true;
      }
    }
  }
  if (!inside && R.AfterBreak && Depth <= R.BreakDepth) blanks = ShiftAt(Depth);
  // Rewritten as the outermost part inside it that rewrites it did.
  const auto tabbed = [this](TRunView Raw, size_t Tabs, size_t Blanks) {
    if (TabSize_ > 0) {
      Tabs += Blanks / static_cast<size_t>(TabSize_);
      Blanks %= static_cast<size_t>(TabSize_);
    }
    return TRunView{Raw.Tabs + Tabs, Raw.Blanks + Blanks};
  };
  if (R.AfterBreak && R.BreakTrims > Depth) {
    return tabbed({0, 0}, R.Tabs - tabs, R.Blanks - blanks);
  }
  for (const TRunPart& p : R.Parts) {
    if (p.Depth > Depth && p.Trims) {
      return tabbed({p.Tabs - tabs, p.Blanks - blanks}, R.Tabs - p.Tabs, R.Blanks - p.Blanks);
    }
  }
  return {R.Tabs - tabs, R.Blanks - blanks};
}

int32_t TIndentFrames::Column(const WideString& Text, TLastLine& Line) const {
  if (Rewritten_ != WideStringView::npos) {
    Line.Length(WideStringView(Text).substr(0, std::min(Rewritten_, Text.size())));
    Rewritten_ = WideStringView::npos;
  }
  const int32_t length = Line.Length(Text);
  if (Frames_.empty()) return length;
  const size_t lineStart = Text.size() - static_cast<size_t>(length);
  const size_t start = Frames_.back().Start;
  if (!Runs_.empty()) {
    // The runs rewritten on this line read as the part's own text holds them.
    const size_t depth = Frames_.size();
    int64_t column = static_cast<int64_t>(Text.size() - std::max(lineStart, start));
    bool leading = false;
    for (const TRun& r : Runs_) {
      if (r.End < lineStart || r.End < start) continue;
      const TRunView view = RunView(r, depth, start);
      column += static_cast<int64_t>(view.Tabs + view.Blanks) -
                static_cast<int64_t>(r.End - std::max(r.Begin, start));
      leading = leading || (r.AfterBreak && r.Begin == lineStart);
    }
    if (!leading && lineStart > start && lineStart == R_.BreakEnd && !R_.Owed) {
      column -= static_cast<int64_t>(ShiftAt(depth));
    }
    return static_cast<int32_t>(column);
  }
  if (lineStart <= start) return static_cast<int32_t>(Text.size() - start);
  // A line of the code: the blanks of this part and of those around it are
  // no part of its own text.
  if (lineStart == R_.BreakEnd && !R_.Owed) {
    return length - static_cast<int32_t>(ShiftAt(Frames_.size()));
  }
  return length;
}

void TIndentFrames::EnsureLineBreak(WideString& Text) {
  const size_t start = Start();
  // A run rewritten after the last line break reads as the part holds it:
  // passed by when it holds only blanks there.
  const TRun* lead = nullptr;
  if (!Runs_.empty() && Runs_.front().AfterBreak && Runs_.front().Begin == R_.BreakEnd) {
    lead = &Runs_.front();
  }
  for (size_t i = Text.size(); i > start; --i) {
    const WideChar c = Text[i - 1];
    if (c == kLF) {
      TrimTo(Text, start);
      return;
    }
    if (lead != nullptr && i == lead->End && start <= lead->End &&
        RunView(*lead, Frames_.size(), start).Tabs == 0) {
      i = std::max(lead->Begin, start) + 1;
      continue;
    }
    if (c != kCR && c != kBlank) break;
  }
  if (Text.size() > start) Put(Text, LineBreak);
}

TIndentFrames::TMark TIndentFrames::Mark(const WideString& Text) const {
  TMark m;
  m.Size = Text.size();
  size_t k = Text.size();
  while (k > 0 && (Text[k - 1] == kBlank || Text[k - 1] < 10)) --k;
  m.Tail = Text.substr(k);
  m.Reading = R_;
  if (Tabs_) {
    // The runs rewritten since may move the starts of the parts opened in
    // the blanks at the end.
    m.Runs = Runs_;
    for (size_t d = Frames_.size(); d > 0 && Frames_[d - 1].Start >= k; --d) {
      m.Starts.emplace_back(d - 1, Frames_[d - 1].Start);
    }
  }
  return m;
}

void TIndentFrames::Restore(WideString& Text, const TMark& At) {
  Text.resize(At.Size - At.Tail.size());
  Text += At.Tail;
  R_ = At.Reading;
  if (Tabs_) {
    Runs_ = At.Runs;
    for (const auto& [index, start] : At.Starts) Frames_[index].Start = start;
  }
}

void EmptyBlankLines(WideString& Text, size_t From) {
  size_t out = From;
  size_t lineStart = From;
  // Where the literal, quoted name or comment being read ends (just past
  // it), read as TIndentFrames reads the code; npos at code.
  size_t runEnd = WideStringView::npos;
  const WideStringView t(Text);
  for (size_t i = From; i < Text.size(); ++i) {
    const WideChar c = Text[i];
    if (i == runEnd) runEnd = WideStringView::npos;
    if (runEnd == WideStringView::npos && c <= u'/') runEnd = CodeRunEnd(t, i);
    if ((c == kCR || c == kLF) && lineStart > From && runEnd == WideStringView::npos) {
      bool blankOnly = true;
      for (size_t k = lineStart; k < out && blankOnly; ++k) {
        blankOnly = Text[k] == kBlank || Text[k] == kTab;
      }
      if (blankOnly) out = lineStart;
    }
    Text[out++] = c;
    if (c == kLF || (c == kCR && (i + 1 >= Text.size() || Text[i + 1] != kLF))) {
      lineStart = out;
    }
  }
  Text.resize(out);
}

WideString IndentText(WideStringView text, int32_t count) {
  WideString out;
  out.reserve(text.size() + 8 * static_cast<size_t>(std::max(count, 0)));
  AppendIndentedText(out, text, count);
  return out;
}

WideString BlanksToTabs(WideStringView text) {
  const int32_t tabSize = FmtOpt()->TabSize;
  TSplitLines split = SplitLinesKeepAll(text);
  for (WideString& line : split.Lines) {
    size_t run = 0, blanks = 0, tabs = 0;
    while (run < line.size() && (line[run] == kBlank || line[run] == kTab)) {
      (line[run] == kTab ? tabs : blanks)++;
      ++run;
    }
    if (run == 0) continue;
    // A tab size of zero or less gives no tab stops: blanks stay blanks.
    if (tabSize > 0) {
      tabs += blanks / static_cast<size_t>(tabSize);
      blanks %= static_cast<size_t>(tabSize);
    }
    line = WideString(tabs, kTab) + WideString(blanks, kBlank) + line.substr(run);
  }
  return JoinLines(split);
}

WideString OutdentLines(WideStringView text, int32_t count) {
  TSplitLines split = SplitLinesKeepAll(text);
  std::vector<WideString>& lines = split.Lines;
  if (lines.size() <= 1) return WideString(text);
  for (size_t i = 1; i < lines.size(); ++i) lines[i] = TrimLeadingBlanks(lines[i], count);
  return JoinLines(split);
}

WideString StripQuotes(WideStringView text) {
  WideString s = Trim(text);
  while (s.size() > 1 &&
         ((s.front() == u'"' && s.back() == u'"') || (s.front() == u'[' && s.back() == u']'))) {
    s = Trim(WideStringView(s).substr(1, s.size() - 2));
  }
  return s;
}

std::vector<WideString> SplitText(WideStringView text, WideStringView separator, bool keepEmpty) {
  std::vector<WideString> pieces;
  if (separator.empty()) {
    if (!text.empty()) pieces.emplace_back(text);
    return pieces;
  }
  size_t start = 0;
  for (size_t hit = text.find(separator); hit != WideStringView::npos;
       hit = text.find(separator, start)) {
    if (hit > start || keepEmpty) pieces.emplace_back(text.substr(start, hit - start));
    start = hit + separator.size();
  }
  if (start < text.size()) pieces.emplace_back(text.substr(start));
  return pieces;
}

std::string CopyLeftAnsi(WideStringView text, size_t n) {
  return WideToAnsi(text.substr(0, std::min(n, text.size())));
}

// ---- RTF escaping ------------------------------------------------------------------

std::string RtfHexEscape(unsigned char ch) {
  static constexpr char kHex[] = "0123456789abcdef";
  return {'\'', kHex[ch >> 4], kHex[ch & 15]};
}

void EscapeCharsInSet(std::string& s, char escapeChar, std::string_view charSet) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (charSet.find(c) != std::string_view::npos) out += escapeChar;
    out += c;
  }
  s = std::move(out);
}

namespace {
// The RTF form of one 8-bit character after control escaping.
void AppendRtfChar(std::string& out, unsigned char c, bool symbols) {
  if (c == '\r' || c == '\n' || (c >= 32 && c <= 127)) {
    out += static_cast<char>(c);
  } else if (symbols && c == 149) {
    out += "\\bullet ";
  } else if (symbols && c == 160) {
    out += "\\~";
  } else {
    out += '\\';
    out += RtfHexEscape(c);
  }
}
}  // namespace

void EscapeRtfChars(std::string& s, bool symbols) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) AppendRtfChar(out, static_cast<unsigned char>(c), symbols);
  s = std::move(out);
}

std::string EscapeRtfText(std::string_view data, bool noControlEscape, bool symbols) {
  std::string result(data);
  if (!noControlEscape) EscapeCharsInSet(result, '\\', "\\{}");
  EscapeRtfChars(result, symbols);
  return result;
}

std::string EscapeRtfWideText(WideStringView data, bool noControlEscape, bool symbols,
                              int codePage) {
  std::string out;
  out.reserve(data.size());
  for (WideChar c : data) {
    // A character the code page holds as one byte keeps the 8-bit form every
    // RTF reader knows; anything else is written as its UTF-16 unit.
    std::string byte;
    if (c < 128) {
      byte = std::string(1, static_cast<char>(c));
    } else if (codePage == kCodePage1252) {
      byte = WideToAnsi(WideStringView(&c, 1), codePage);
      if (byte == "?") byte.clear();
    }
    if (byte.size() == 1) {
      const unsigned char b = static_cast<unsigned char>(byte[0]);
      if (!noControlEscape && (b == '\\' || b == '{' || b == '}')) out += '\\';
      AppendRtfChar(out, b, symbols);
    } else {
      out += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
    }
  }
  return out;
}

// ---- XML ---------------------------------------------------------------------------

namespace {

// How many UTF-16 units at text[i] XML 1.0 holds as they are: 1, 2 for a
// surrogate pair, 0 for a unit it holds in no form, not even as a character
// reference (a control character but tab, LF and CR, a lone half of a pair,
// U+FFFE and U+FFFF).
size_t XmlUnitsAt(WideStringView text, size_t i) {
  const WideChar c = text[i];
  if (c >= 0x20 && c < 0xD800) return 1;
  if (c < 0x20) return c == kTab || c == kLF || c == kCR ? 1 : 0;
  if (c < 0xDC00) {
    return i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000 ? 2 : 0;
  }
  if (c < 0xE000) return 0;
  return c < 0xFFFE ? 1 : 0;
}

// What XML cannot hold is written as the replacement character, one for
// each unit, so that the text keeps its length and shows where it was.
constexpr WideChar kXmlReplacementChar = 0xFFFD;

}  // namespace

WideString XmlEscape(WideStringView text) {
  WideString out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const WideChar c = text[i];
    switch (c) {
      case u'&':
        out += u"&amp;";
        break;
      case u'<':
        out += u"&lt;";
        break;
      case u'>':
        out += u"&gt;";
        break;
      case u'"':
        out += u"&quot;";
        break;
      case u'\'':
        out += u"&apos;";
        break;
      default:
        switch (XmlUnitsAt(text, i)) {
          case 1:
            out += c;
            break;
          case 2:
            out += c;
            out += text[++i];
            break;
          default:
            out += kXmlReplacementChar;
        }
    }
  }
  return out;
}

WideString XmlCData(WideStringView text) {
  WideString held;
  held.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t units = XmlUnitsAt(text, i);
    if (units == 0) {
      held += kXmlReplacementChar;
    } else {
      held.append(text.substr(i, units));
      i += units - 1;
    }
  }
  return u"<![CDATA[" + ReplaceTextW(held, u"]]>", u"]]]]><![CDATA[>", kReplaceAll) + u"]]>";
}

// ---- source-code templates --------------------------------------------------------

WideString ExpandCodeTemplate(WideStringView templ, WideStringView varName) {
  // Both fields start with a percent sign: most line suffixes have none.
  if (templ.find(u'%') == WideStringView::npos) return WideString(templ);
  const WideString named = ReplaceTextW(templ, u"%varname%", varName, kReplaceAll);
  return ReplaceTextW(named, u"%linebreak%", LineBreak, kReplaceAll);
}

WideString WrapWithCodeTemplate(int format, WideStringView text, WideStringView varName) {
  const TLzFmtOpt& opt = *FmtOpt();
  auto part = [&](TCodeTemplateRole role) {
    return ExpandCodeTemplate(opt.CodeTemplate(format, role), varName);
  };
  TTntStringList lines;
  lines.SetText(text);
  if (lines.Count() == 0) return WideString();
  WideString out = part(ctrDeclaration);
  const WideString prefix = part(ctrLinePrefix), suffix = part(ctrLineSuffix),
                   lastSuffix = part(ctrLastLineSuffix);
  for (int i = 0; i < lines.Count(); ++i) {
    out += prefix + lines[i] + (i + 1 == lines.Count() ? lastSuffix : suffix);
    out += LineBreak;
  }
  return out;
}

// ---- no-format markers and rendered indentation ---------------------------------------

WideString FirstCommentWord(WideStringView text) {
  const WideString t = Trim(text);
  size_t b = 0;
  while (b < t.size() && (t[b] == u'-' || t[b] == kBlank)) ++b;
  size_t e = b;
  while (e < t.size() && t[e] != kBlank && t[e] != kCR && t[e] != kLF) ++e;
  return t.substr(b, e - b);
}

bool IsNoFormatMarker(WideStringView text, bool enabled, bool isBegin) {
  if (!enabled) return false;
  const WideString word = LowerCaseW(FirstCommentWord(text));
  return CompareTextInvariant(word, isBegin ? u"begin_no_format" : u"end_no_format") == 0;
}

WideString MakeIndentBlanks(int32_t count, int32_t outputFormat) {
  if (count <= 0) return WideString();
  WideString out;
  if (IsHtmlFormat(outputFormat)) {
    for (int32_t i = 0; i < count; ++i) out += u"&nbsp;";
  } else {
    out.assign(static_cast<size_t>(count), kBlank);
  }
  if (outputFormat == ofrtf) {
    const int32_t size = FmtOpt()->HighlighterAttributes(sfkComment_dh).Size;
    out = Utf8ToWide("\\plain\\f0\\fs" + std::to_string(2 * size) + " ") + out;
  }
  return out;
}

}  // namespace lz
