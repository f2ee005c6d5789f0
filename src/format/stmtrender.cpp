// A statement's part in formatting: its layout entry, the writing of its own
// tokens in an output format, the source-code templates around them and the
// RTF document header and end.
#include <algorithm>
#include <cstring>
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

// The text the plain writer writes into: room set aside at the end of Out
// ahead of the writing and filled through a pointer, so that a token, a gap
// or a line break costs neither a test of Out's capacity nor a call. Out
// holds its true size again when Close hands it over, or lends it to a step
// that appends to it itself.
class TPlainOut {
 public:
  TPlainOut(WideString& Out, size_t Expected) : FOut(Out) { Open(Expected); }
  // A step that throws leaves Out holding what was written before it, not
  // the room after it.
  ~TPlainOut() {
    if (FAt != nullptr) Close();
  }
  TPlainOut(const TPlainOut&) = delete;
  TPlainOut& operator=(const TPlainOut&) = delete;

  // The room for N more units, from where the text ends.
  WideChar* Room(size_t N) {
    if (static_cast<size_t>(FEnd - FAt) < N) [[unlikely]] Grow(N);
    return FAt;
  }
  // The text ends at To, in the room Room gave.
  void EndAt(WideChar* To) { FAt = To; }
  size_t Size() const { return static_cast<size_t>(FAt - FOut.data()); }

  void Put(const WideChar* From, size_t N) {
    WideChar* to = Room(N);
    CopyUnits(to, From, N);
    FAt = to + N;
  }
  void Put(WideStringView Text) { Put(Text.data(), Text.size()); }
  void Blanks(size_t N) {
    WideChar* to = Room(N);
    // Nearly every gap is one blank.
    if (N == 1) [[likely]] {
      *to = u' ';
    } else {
      std::fill_n(to, N, u' ');
    }
    FAt = to + N;
  }
  // Text in upper or lower case (Option), as AppendCasedText writes ASCII
  // text in it; false, with nothing written, when it is not ASCII.
  bool PutAsciiInCase(WideStringView Text, uint8_t Option) {
    const size_t n = Text.size();
    const WideChar* from = Text.data();
    WideChar* to = Room(n);
    const uint64_t first = Option == kCaseUpper ? u'a' : u'A';
    if (n < 4) {
      for (size_t i = 0; i < n; ++i) {
        const WideChar c = from[i];
        if (c >= 0x80) return false;
        to[i] = c - first < 26 ? static_cast<WideChar>(c ^ 0x20) : c;
      }
    } else {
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
        std::memcpy(to + i, &x, sizeof x);
        return true;
      };
      for (size_t i = 0; i + 4 < n; i += 4) {
        if (!cased(i)) return false;
      }
      if (!cased(n - 4)) return false;
    }
    FAt = to + n;
    return true;
  }
  void Close() {
    FOut.resize(Size());
    FAt = FEnd = nullptr;
  }
  void Open(size_t Want) {
    const size_t had = FOut.size();
    FOut.resize(had + Want);
    FAt = FOut.data() + had;
    FEnd = FOut.data() + FOut.size();
  }

 private:
  // Tokens are short: a few loads that overlap at the ends, not a call.
  static void CopyUnits(WideChar* To, const WideChar* From, size_t N) {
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
  void Grow(size_t N) {
    const size_t used = Size();
    FOut.resize(used);
    Open(std::max(N, used / 2 + 256));
  }

  WideString& FOut;
  WideChar* FAt = nullptr;
  WideChar* FEnd = nullptr;
};

// Writes the statement's laid-out tokens, up to the Count-th, as plain text
// without markup, tabs, line folding, a code frame or the removal of
// comments: the loop of every pretty print to SQL. The options are settled
// once for the statement instead of asked at each token. Pending is the
// count of line breaks written after the token before; Expected how long
// the text is likely to grow.
void WritePlainLaidOut(TCustomSqlStatement* Statement, TOutputFormat Format, int32_t Count,
                       WideString& Out, size_t Expected, std::vector<uint32_t>* LineStarts,
                       uint8_t KeywordCase, bool NamesKeepCase, int32_t Pending) {
  int32_t pending = Pending;
  TPlainOut out(Out, std::max<size_t>(Expected, 256));
  const auto lineBreaks = [&](int32_t n) {
    static_assert(LineBreak == u"\r\n");
    for (; n > 0; --n) {
      WideChar* to = out.Room(2);
      to[0] = u'\r';
      to[1] = u'\n';
      out.EndAt(to + 2);
      if (LineStarts != nullptr) LineStarts->push_back(static_cast<uint32_t>(out.Size()));
    }
  };
  const bool keywordsAscii = KeywordCase == kCaseUpper || KeywordCase == kCaseLower;
  // The cased text of a token the case options change otherwise.
  static thread_local WideString cased;
  TSpacedTokenCursor tokens(Statement->SourceTokens, 0);
  for (int32_t k = 0; k < Count; ++k) {
    TSourceToken* t = tokens.Next();
    if (t->TokenCode == 0) break;
    if (IsBlankOrBreak(t)) continue;
    const TSourceTokenSpacing x = tokens.Spacing(t);
    const int32_t before = x.pp_linebreakbefore;
    if (before > 0) {
      if (pending == 0) {
        lineBreaks(before);
      } else if (IsCommentToken(t) && before - pending > 0) {
        lineBreaks(before - pending);
      }
    }
    if (x.pp_spacebefore > 0) out.Blanks(static_cast<size_t>(x.pp_spacebefore));
    if (WrittenAsItStands(t)) {
      const WideStringView text = t->TokenText.View();
      if (t->TokenType == ttKeyword) {
        if (!keywordsAscii || !out.PutAsciiInCase(text, KeywordCase)) {
          cased.clear();
          AppendCasedText(cased, t, KeywordCase);
          out.Put(cased);
        }
      } else if (MayTakeCaseOption(t) &&
                 (!NamesKeepCase || t->TokenType != ttIdentifier || t->DbObjType == dotFunction ||
                  t->DbObjType == dotDatatype)) {
        cased.clear();
        AppendCasedText(cased, t);
        out.Put(cased);
      } else {
        out.Put(text);
      }
    } else if (t->TokenType == ttString && t->TokenCode != kTcLineBreak &&
               (t->TokenFlags() & kTokenFlagTextRebuilt) == 0 && !MayTakeCaseOption(t)) {
      // A string as read takes no case and keeps its continuation lines
      // where they stand: EmitToken would write it as it stands.
      out.Put(t->TokenText.View());
    } else {
      // It appends to Out itself.
      out.Close();
      Statement->EmitToken(t, Format);
      out.Open(256);
    }
    if (x.pp_spaceafter > 0) out.Blanks(static_cast<size_t>(x.pp_spaceafter));
    pending = x.pp_linebreakafter;
    if (pending > 0) lineBreaks(pending);
  }
  // A long comment's room is not kept for the short tokens after it.
  if (cased.capacity() > 4096) WideString().swap(cased);
  out.Close();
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
  WideString& out = RenderOutputOf(this);
  out.clear();
  std::vector<uint32_t>* const lineStarts = RenderLineStartsOf(this);
  // One-line output counts the columns in the format part, made for it
  // when it is not there yet.
  if (FormatIfMade() != nullptr) this->Format().OutputColumn = 0;
  const THtmlMarkupScope markup(Format);
  if (IsRtfOutputFormat(Format) && IsFirst) WriteRtfHeader();

  const TLzFmtOpt& opt = *FmtOpt();
  const bool removeComments = opt.RemoveComments != 0;
  const bool verbatim = IsKeepLayoutOutputFormat(Format) || CannotFormat();
  int32_t pending = 0;
  // Blanks and line breaks of text without markup, tabs or line folding go
  // straight into the output, as EmitSpaces and EmitLineBreaks would write
  // them: nearly every token asks for some.
  const bool plainGaps = !IsHtmlOutputFormat(Format) && !IsRtfOutputFormat(Format) &&
                         opt.OneLineMode() != 1 && !(opt.UseTab && opt.TabSize > 0);
  const bool caseTokens = !IsKeepCaseOutputFormat(Format);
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
        if (lineStarts != nullptr) lineStarts->push_back(static_cast<uint32_t>(out.size()));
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
                   (!namesKeepCase || t->TokenType != ttIdentifier ||
                    t->DbObjType == dotFunction || t->DbObjType == dotDatatype)) {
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
      out.reserve(out.size() + expected);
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
      while (written > 0 && SourceTokens->GetToken(written - 1)->TokenType == ttWhiteSpace) --written;
    }
  }

  // No read ahead: a pretty print finishes the spacing of each statement
  // just before its render, which then finds its tokens in the caches; the
  // runs that finish the whole script first (a handler of the caller's, a
  // no-format region) are not the ones tuned for.
  if (!verbatim && plainGaps && caseTokens && !removeComments && !IsCodeOutputFormat(Format)) {
    // Out is where EmitToken writes too.
    WritePlainLaidOut(this, Format, written, out, expected, lineStarts, keywordCase, namesKeepCase,
                      pending);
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
        skipNextBreak = pending > 0 && k + 1 < count &&
                        SourceTokens->GetToken(k + 1)->TokenType == ttLineBreak;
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
