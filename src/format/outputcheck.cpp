// The check that formatted plain SQL holds the input's tokens, and the line
// numbers of the output in plain, HTML and RTF form.
#include <algorithm>
#include <bit>
#include <memory>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "format/lzformat.h"
#include "parse/oracle/oracletokenpass.h"

namespace lz {

namespace {

// Names in brackets or braces are compared too: the splitter may have made
// one an error token of the input, which a check that passed over them would
// then find missing from the output.
bool IsIgnoredByCheck(const TSourceToken* t) { return IsBlankOrBreak(t); }

// Nearly every token reads back as written or with its ASCII letters in
// another case: that much is settled here, without the general comparison,
// which copies both texts.
bool SameAsciiIgnoringCase(WideStringView a, WideStringView b) {
  if (a.size() != b.size()) return false;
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
// mark, each line ended by CR LF, whatever break ended it (CR LF, CR or LF).
WideString ScriptText(WideStringView Text) {
  WideString script;
  script.reserve(Text.size() + 3);
  script += u'\uFEFF';
  size_t start = 0;
  for (size_t i = 0; i < Text.size(); ++i) {
    const WideChar c = Text[i];
    // Nearly every character is above CR: one test each.
    if (c > u'\r' || (c != u'\r' && c != u'\n')) continue;
    script.append(Text.substr(start, i - start));
    script.append(LineBreak);
    if (c == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < Text.size()) {
    script.append(Text.substr(start));
    script.append(LineBreak);
  }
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
// ";" lets the next line start a command. Line breaks take in the blanks and
// line breaks after them as the tokenizer's list holds them, so that a "/"
// is judged by the run before it as the pass judges it. Answers whether a
// token is one the check passes over.
class TOutputLineRules {
 public:
  TOutputLineRules(TLzCustomLexer* OracleLexer, bool DetectCommands)
      : FLexer(OracleLexer), FDetect(DetectCommands) {}

  bool Skips(TSourceToken* t) {
    const TTokenType type = t->TokenType;
    if (type == ttWhiteSpace || type == ttLineBreak) {
      if (FInBreakRun) {
        const WideStringView text = t->TokenText.View();
        if (!text.empty()) FBreakEndsNonBlank = text.back() != u' ';
        return true;
      }
      if (type == ttLineBreak) {
        FInBreakRun = true;
        const WideStringView text = t->TokenText.View();
        FBreakEndsNonBlank = !text.empty() && text.back() != u' ';
        if (FLexer != nullptr) LineBreak();
      }
      return true;
    }
    const bool afterBreak = FInBreakRun && FBreakEndsNonBlank;
    FInBreakRun = false;
    if (FLexer != nullptr && type != ttBlockComment && type != ttLineComment) Solid(t, afterBreak);
    return false;
  }

 private:
  void LineBreak() {
    FLines.LineBreak();
    FLexer->InSqlPlusCmd = FLines.InSqlPlus;
  }

  void Solid(const TSourceToken* t, bool afterBreak) {
    const uint8_t found =
        FLines.Solid(t->TokenText.View(), t->TokenType, FDetect, [=] { return afterBreak; });
    if (found & TSqlPlusLines::kCommandWord) FLexer->InSqlPlusCmd = 1;
  }

  TLzCustomLexer* FLexer;
  bool FDetect;
  TSqlPlusLines FLines;
  bool FInBreakRun = false, FBreakEndsNonBlank = false;
};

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
  TCustomZelkorSqlParser checker(DbVendor);
  checker.DetectSqlPlusCmds = DetectSqlPlusCmds;
  checker.DelimiterChar = DelimiterChar;
  bool reading = false;
  const TLzFmtOpt& options = *FmtOpt();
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
    reading = true;
  } else {
    // Options that edit the input's lines edit these too.
    checker.SqlText.SetText(Text);
    try {
      reading = checker.ReadInput() == 0 && checker.SqlLexer != nullptr;
    } catch (...) {
      // Nothing is read: the output is compared as empty.
    }
  }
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
      if (lines.Skips(&token)) continue;
      return &token;
    }
    return nullptr;
  };
  const TSourceTokenList& input = *SourceTokenList;
  const bool removeComments = FmtOpt()->RemoveComments != 0;
  const bool oneLine = FmtOpt()->OneLineMode() == 1;
  TTokenReader tokens(&input);
  const int32_t end = std::min(To, input.Count());
  for (int32_t i = From; i < end; ++i) {
    const TSourceToken* t = tokens[i];
    if (IsIgnoredByCheck(t)) continue;
    if (removeComments && IsCommentToken(t) && t->DbObjType != dotOracleHint) continue;
    const TSourceToken* o = nextOutput();
    const WideStringView got = o != nullptr ? o->TokenText.View() : WideStringView();
    // One line holds no line comment: it is written as a block comment.
    if (oneLine && t->TokenType == ttLineComment) {
      if (!SameTokenText(t, FoldedLineComment(t->TokenText.View()), got)) {
        Message = Position(t);
        return -1;
      }
    } else if (!SameTokenText(t, t->TokenText.View(), got)) {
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
    WideStringView Text, const std::vector<TTextSpan>& Spans) {
  WideString result;
  const TSourceTokenList* script = SourceTokenList.get();
  const int32_t n = SqlStatements ? SqlStatements->GetCount() : 0;
  const bool removeComments = FmtOpt()->RemoveComments != 0;
  size_t done = 0;
  for (int32_t i = 0; i < n && static_cast<size_t>(i) < Spans.size(); ++i) {
    const TTextSpan span = Spans[static_cast<size_t>(i)];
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
    result.append(formatted.substr(0, head));
    result.append(input);
    result.append(formatted.substr(tail));
    done = span.second;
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
