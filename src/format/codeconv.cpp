/*
 * Turns SQL text into source code of a host language by escaping each line for that language's
 * string literal and putting code templates around it. The ToCsharp, ToJava and similar entries go
 * through ToLanguage, which sets a thread-local variable name, runs DoPrettyPrint and returns the
 * text left in FormattedSqlText. CodeVariableNameOfRun gives that name to code running inside the
 * call. TLzLangConverter mostly forwards to the parser component, but ToTextModifyCase builds its
 * result straight from the component's token list.
 */
#include "format/codeconv.h"

#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "format/lzformat.h"

namespace lz {

namespace {

// The name a ToCsharp, ToJava ... entry gives its run. The options object is
// shared by every thread, so the entries do not put the name there.
thread_local const WideString* tRunVariableName = nullptr;

// Whether a line needs no escape in any of the C-like languages: most lines
// of a script hold none of these, and go in whole.
bool PlainCodeLine(WideStringView Line) {
  // This set must cover whatever the C-like branch of AppendEscapedCodeLine escapes: a character
  // escaped there but missing here would go out raw. A needless hit, such as a '$' in Java, only
  // costs the slower loop and gives the same text.
  for (const WideChar c : Line) {
    if (c == u'\\' || c == u'"' || c == u'\t' || c == u'$' || c == u'?') return false;
  }
  return true;
}

// Appends Line escaped for a string literal of Format to Out.
void AppendEscapedCodeLine(TOutputFormat Format, WideStringView Line, WideString& Out) {
  switch (Format) {
    case ofvb:
    case ofvbsbd:
      // VB has no escape character: a quote is doubled, a backslash is text.
      for (WideChar c : Line) {
        if (c == u'"') Out += u'"';
        Out += c;
      }
      return;
    case ofpascal:
      for (WideChar c : Line) {
        // The extra quote goes out before the character itself, so it's becomes it''s.
        if (c == u'\'') Out += u'\'';
        Out += c;
      }
      return;
    case ofCsharp:
    case ofCsharpsbd:
    case ofjava:
    case ofjavasbf:
    case ofvc:
    case ofphp:
      if (PlainCodeLine(Line)) {
        Out.append(Line);
        return;
      }
      for (size_t i = 0; i < Line.size(); ++i) {
        const WideChar c = Line[i];
        // PHP expands variables inside double quotes, so '$' needs a backslash there and in no
        // other format of this branch.
        if (c == u'\\' || c == u'"' || (c == u'$' && Format == ofphp)) {
          Out += u'\\';
        } else if (c == u'?' && Format == ofvc && i + 1 < Line.size() && Line[i + 1] == u'?') {
          // "??" would start a trigraph.
          Out += u"?\\";
          continue;
        } else if (c == u'\t' && Format != ofphp) {
          Out += u"\\t";
          continue;
        }
        Out += c;
      }
      return;
    default:
      Out.append(Line);
      return;
  }
}

}  // namespace

WideString EscapeCodeLine(TOutputFormat Format, WideStringView Line) {
  WideString out;
  // The 8 spare characters leave room for a few escapes; a line with more just makes the string
  // grow.
  out.reserve(Line.size() + 8);
  AppendEscapedCodeLine(Format, Line, out);
  return out;
}

WideString WrapInCodeTemplates(TOutputFormat Format, WideStringView Text, WideStringView VarName,
                               bool PlsqlBlock) {
  WideString declaration, prefix, suffix, lastSuffix;
  // A range test on the enum: a format placed between ofCsharp and ofphp takes this branch and is
  // asked for its four templates.
  if (Format >= ofCsharp && Format <= ofphp) {
    const TLzFmtOpt& opt = *FmtOpt();
    declaration = ExpandCodeTemplate(opt.CodeTemplate(Format, ctrDeclaration), VarName);
    prefix = ExpandCodeTemplate(opt.CodeTemplate(Format, ctrLinePrefix), VarName);
    suffix = ExpandCodeTemplate(opt.CodeTemplate(Format, ctrLineSuffix), VarName);
    lastSuffix = ExpandCodeTemplate(opt.CodeTemplate(Format, ctrLastLineSuffix), VarName);
  } else if (Format == ofproc) {
    declaration = PlsqlBlock ? u"EXEC SQL EXECUTE " + WideString(LineBreak) : u"EXEC SQL ";
    // The leading break puts END-EXEC; on its own line after the last SQL line. Outside a block
    // lastSuffix stays empty.
    if (PlsqlBlock) lastSuffix = WideString(LineBreak) + u"END-EXEC;";
  } else if (Format == ofprocobol) {
    declaration = u"EXEC SQL " + WideString(LineBreak);
    lastSuffix = WideString(LineBreak) + u"END-EXEC.";
  } else {
    return WideString(Text);
  }
  // The lines as a line list splits them (CR LF, a lone CR or a lone LF; a
  // break at the very end starts no other line), read in place.
  std::vector<WideStringView> lines;
  // For "a", CR LF, LF, "b", LF the lines are "a", an empty one and "b". The views point into Text
  // and are used up before the return.
  for (size_t start = 0;;) {
    size_t i = FindLineBreakChar(Text, start);
    if (i == Text.size()) {
      if (start < Text.size()) lines.push_back(Text.substr(start));
      break;
    }
    lines.push_back(Text.substr(start, i - start));
    // CR LF counts as one break; without this step the LF would add an empty line.
    if (Text[i] == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  // Without this return, empty text would still give a declaration with no line after it.
  if (lines.empty()) return WideString();
  WideString out = declaration;
  for (size_t i = 0; i < lines.size(); ++i) {
    out += prefix;
    AppendEscapedCodeLine(Format, lines[i], out);
    // The last line takes lastSuffix in place of suffix, so a single line gets prefix and
    // lastSuffix only.
    out += i + 1 == lines.size() ? lastSuffix : suffix;
    out += LineBreak;
  }
  return out;
}

// ---- the component's entries -----------------------------------------------------------

WideString CodeVariableNameOfRun() {
  // The pointer is set only while ToLanguage runs; a format run started any other way gets the
  // options' name.
  return tRunVariableName != nullptr ? *tRunVariableName : FmtOpt()->CodeVariableName();
}

WideString TCustomZelkorSqlParser::ToLanguage(WideStringView VarName, TOutputFormat Format) {
  // The thread-local points at this local copy, so it must be put back on each way out, or it
  // would dangle.
  const WideString name(VarName);
  // Saving the earlier pointer lets a ToLanguage call nested in another on the same thread hand
  // the outer name back.
  const WideString* const outer = tRunVariableName;
  tRunVariableName = &name;
  try {
    DoPrettyPrint(Format);
  } catch (...) {
    tRunVariableName = outer;
    throw;
  }
  tRunVariableName = outer;
  return FormattedSqlText.Text();
}

WideString TCustomZelkorSqlParser::ToCsharp(WideStringView v) { return ToLanguage(v, ofCsharp); }
WideString TCustomZelkorSqlParser::ToCsharpSbd(WideStringView v) { return ToLanguage(v, ofCsharpsbd); }
WideString TCustomZelkorSqlParser::ToVb(WideStringView v) { return ToLanguage(v, ofvb); }
WideString TCustomZelkorSqlParser::ToVbSbd(WideStringView v) { return ToLanguage(v, ofvbsbd); }
WideString TCustomZelkorSqlParser::ToJava(WideStringView v) { return ToLanguage(v, ofjava); }
WideString TCustomZelkorSqlParser::ToJavaSbf(WideStringView v) { return ToLanguage(v, ofjavasbf); }
WideString TCustomZelkorSqlParser::ToVc(WideStringView v) { return ToLanguage(v, ofvc); }
WideString TCustomZelkorSqlParser::ToPascal(WideStringView v) { return ToLanguage(v, ofpascal); }
WideString TCustomZelkorSqlParser::ToPhp(WideStringView v) { return ToLanguage(v, ofphp); }
// The embedded-SQL branches of WrapInCodeTemplates do not read the variable name, so this entry
// takes none.
WideString TCustomZelkorSqlParser::ToProC() { return ToLanguage(u"", ofproc); }
WideString TCustomZelkorSqlParser::ToProCobol() { return ToLanguage(u"", ofprocobol); }

// ---- converter -------------------------------------------------------------------------

WideString TLzLangConverter::ToCsharp(WideStringView v) { return FParser->ToCsharp(v); }
// The forwarding entries use FParser without a null test, so the component must exist for as long
// as the converter is used.
WideString TLzLangConverter::ToCsharpSbd(WideStringView v) { return FParser->ToCsharpSbd(v); }
WideString TLzLangConverter::ToVb(WideStringView v) { return FParser->ToVb(v); }
WideString TLzLangConverter::ToVbSbd(WideStringView v) { return FParser->ToVbSbd(v); }
WideString TLzLangConverter::ToJava(WideStringView v) { return FParser->ToJava(v); }
WideString TLzLangConverter::ToJavaSbf(WideStringView v) { return FParser->ToJavaSbf(v); }
WideString TLzLangConverter::ToVc(WideStringView v) { return FParser->ToVc(v); }
WideString TLzLangConverter::ToPascal(WideStringView v) { return FParser->ToPascal(v); }
WideString TLzLangConverter::ToPhp(WideStringView v) { return FParser->ToPhp(v); }
WideString TLzLangConverter::ToProC(WideStringView) { return FParser->ToProC(); }
WideString TLzLangConverter::ToProCobol(WideStringView) { return FParser->ToProCobol(); }

std::string TLzLangConverter::ToRtf(TOutputFormat Format) {
  // The RTF text is ASCII: every other character is escaped in it already.
  return WideToAnsi(FParser->ToRtf(Format), DefaultCodePage());
}

WideString TLzLangConverter::ToTextModifyCase() {
  TSourceTokenList* list = FParser->GetSourceTokenList();
  WideString result;
  if (list == nullptr || list->Count() == 0) return result;
  int32_t last = 0;
  // Scans back past trailing blanks, line breaks and tokens of code 0. For select, blank, 1, line
  // break, last becomes 2 and the final break is dropped. If no token qualifies, last stays 0 and
  // the first token is still written.
  for (int32_t i = list->Count() - 1; i >= 0; --i) {
    const int32_t code = list->GetToken(i)->TokenCode;
    if (code != kTcWhiteSpace && code != kTcLineBreak && code != 0) {
      last = i;
      break;
    }
  }
  // Blanks and line breaks before last are passed on like other tokens, which keeps the input
  // layout.
  for (int32_t i = 0; i <= last; ++i) {
    TSourceToken* t = list->GetToken(i);
    AppendCasedText(result, t);
  }
  return result;
}

}  // namespace lz
