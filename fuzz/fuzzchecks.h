// The properties the fuzz targets check, shared with the test suite, which
// replays the seed corpus and every input that once failed (fuzz/regressions).
// Each check answers nil, or what went wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/lzparserfactory.h"
#include "engine/lzsqlparser.h"
#include "fuzzinput.h"
#include "parse/lzlexlib.h"
#include "platform/lzstream.h"
#include "platform/widestr.h"

namespace lz::fuzz {

// Every field a lexer gives a token.
inline bool SameTokenFields(const TSourceToken& A, const TSourceToken& B) {
  return A.TokenType == B.TokenType && A.DbObjType == B.DbObjType && A.DbVendor == B.DbVendor &&
         A.TokenStatus == B.TokenStatus && A.LexClass == B.LexClass &&
         A.CommentKind == B.CommentKind && A.SkipParserEvent == B.SkipParserEvent &&
         A.SqlPlusLine == B.SqlPlusLine && A.TokenText.View() == B.TokenText.View() &&
         A.TokenCode == B.TokenCode && A.LineNo == B.LineNo && A.ColumnNo == B.ColumnNo &&
         A.CharOffset == B.CharOffset && A.GetRawText() == B.GetRawText();
}

// Every dialect lexer in the build, over any text: the tokens' texts (the raw
// text where a lexer kept one) put together give the text back, every token
// starts where the one before it ended, and the tokens are those of a lexer
// that scans every token with its automaton (no direct scan).
inline const char* CheckLexer(const uint8_t* Data, size_t Size) {
  const TFuzzInput in = ReadInput(Data, Size);
  TLzParserFactory factory(in.Vendor);
  std::unique_ptr<TLzCustomLexer> lexer(factory.CreateLexer());
  if (!lexer) return nullptr;  // this dialect's lexer is not in the build
  std::unique_ptr<TLzCustomLexer> tables(factory.CreateLexer());
  tables->DirectScan = false;
  const std::string bytes = WideToUtf16LeWithBom(in.Text);
  TMemoryStream stream(bytes), tablesStream(bytes);
  for (TLzCustomLexer* l : {lexer.get(), tables.get()}) {
    l->InSqlPlusCmd = Size > 0 && (Data[0] & 0x80) != 0 ? 1 : 0;
    l->SetInputStream(l == lexer.get() ? &stream : &tablesStream);
    l->Reset();
  }
  std::u16string joined;
  TSourceToken token, tablesToken;
  const char* failure = nullptr;
  while (failure == nullptr) {
    for (TSourceToken* t : {&token, &tablesToken}) {
      InitToken(t, u"", ttUnknown, 0, 0, -1, -1);
      t->SetRawText(u"");
    }
    const int32_t code = lexer->GetNextToken(&token);
    if (tables->GetNextToken(&tablesToken) != code || !SameTokenFields(token, tablesToken)) {
      failure = "the direct scan and the tables differ";
    }
    if (code == 0) break;
    if (token.CharOffset != static_cast<int32_t>(joined.size())) failure = "a token's offset";
    joined += token.GetRawTextOrText();
    if (joined.size() > in.Text.size()) failure = "more text than the input";
  }
  lexer->SetInputStream(nullptr);
  tables->SetInputStream(nullptr);
  if (failure == nullptr && joined != in.Text) failure = "the tokens do not give the input back";
  return failure;
}

// The statements hold the script's tokens in the script's order, each at most
// once, and leave no significant token out but the stray statement ends and
// SQL*Plus run lines that belong to no statement.
inline const char* CheckStatementsCoverTheScript(TZelkorSqlParser& Component) {
  TSourceTokenList* script = Component.GetSourceTokenList();
  TLzStatementList* statements = Component.GetSqlStatements();
  int32_t next = 0;  // no token before this position may come again
  std::vector<bool> seen(static_cast<size_t>(script->Count()), false);
  for (int32_t s = 0; s < statements->GetCount(); ++s) {
    TSourceTokenList* tokens = statements->GetStatement(s)->SourceTokens;
    for (int32_t i = 0; i < tokens->Count(); ++i) {
      const TSourceToken* t = tokens->GetToken(i);
      if (t->OwnerList != script) continue;  // a token a statement made itself
      const int32_t pos = t->PosInList;
      if (pos < next || pos >= script->Count() || script->GetToken(pos) != t) {
        return "a statement's tokens are out of the script's order";
      }
      seen[static_cast<size_t>(pos)] = true;
      next = pos + 1;
    }
  }
  if (statements->GetCount() == 0) return nullptr;
  for (int32_t i = 0; i < script->Count(); ++i) {
    const TSourceToken* t = script->GetToken(i);
    const bool statementEnd = t->TokenType == ttSemicolon || t->TokenType == ttSlash ||
                              t->TokenType == ttSlashCommand || t->TokenType == ttSqlPlusCommand;
    if (!seen[static_cast<size_t>(i)] && t->IsSolid() && !statementEnd) {
      return "a significant token is in no statement";
    }
  }
  return nullptr;
}

// A token as a read of the script gives it, for comparing two reads.
struct TReadToken {
  TTokenType Type;
  bool SqlPlusLine;
  std::u16string Text;
};

// The significant tokens of a component's script: all but blanks and line
// breaks.
inline std::vector<TReadToken> ReadTokens(TZelkorSqlParser& Component) {
  std::vector<TReadToken> tokens;
  TSourceTokenList* script = Component.GetSourceTokenList();
  for (int32_t i = 0; i < script->Count(); ++i) {
    const TSourceToken* t = script->GetToken(i);
    if (t->TokenCode == 0) break;
    if (t->TokenType == ttWhiteSpace || t->TokenType == ttLineBreak) continue;
    tokens.push_back({t->TokenType, t->SqlPlusLine, t->TokenText.str()});
  }
  return tokens;
}

// Whether a token of the pretty print is the token of the script: of the
// same kind, a word in any case; a literal, a quoted name and a comment byte
// for byte, line breaks included (they are the user's data).
inline bool SameReadToken(const TReadToken& Script, const TReadToken& Output) {
  if (Script.Type != Output.Type || Script.SqlPlusLine != Output.SqlPlusLine) return false;
  switch (Script.Type) {
    case ttString:
    case ttQuotedIdentifier:
    case ttBlockComment:
    case ttLineComment:
      return Script.Text == Output.Text;
    default:
      return CompareTextInvariant(Script.Text, Output.Text) == 0;
  }
}

// Pretty printing changes no token: the output, read again by the vendor's
// component, gives the script's tokens; and the output check of the run
// found nothing to fall back from.
inline const char* CheckPrettyPrintReadBack(TZelkorSqlParser& Component) {
  const std::vector<TReadToken> script = ReadTokens(Component);
  Component.PrettyPrint();
  for (int32_t k = 1; k <= Component.GetErrorCount(); ++k) {
    if (Component.SyntaxError(k).ErrorType == kSyntaxErrorOutputCheck) {
      return "the pretty print failed its own output check";
    }
  }
  TZelkorSqlParser reader(Component.GetDbVendor());
  reader.DetectSqlPlusCmds = Component.DetectSqlPlusCmds;
  reader.SqlText.SetText(Component.GetFormattedSqlText().Text());
  reader.Parse();
  const std::vector<TReadToken> output = ReadTokens(reader);
  if (script.size() != output.size()) return "the pretty print reads back as other tokens";
  for (size_t i = 0; i < script.size(); ++i) {
    if (!SameReadToken(script[i], output[i])) return "the pretty print reads back as other tokens";
  }
  return nullptr;
}

// XML 1.0 holds every character but the control characters other than tab,
// LF and CR, lone halves of surrogate pairs, U+FFFE and U+FFFF.
inline bool IsXmlText(std::u16string_view Text) {
  for (size_t i = 0; i < Text.size(); ++i) {
    const char16_t c = Text[i];
    if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') return false;
    if (c >= 0xDC00 && c < 0xE000) return false;
    if (c >= 0xD800 && c < 0xDC00) {
      if (i + 1 >= Text.size() || Text[i + 1] < 0xDC00 || Text[i + 1] >= 0xE000) return false;
      ++i;
    }
    if (c == 0xFFFE || c == 0xFFFF) return false;
  }
  return true;
}

// The parser component of every vendor over any script: a run returns (an
// error count or -1, never a crash or a hang), its XML is written in
// characters XML can hold, the statements cover the script, and its pretty
// print reads back as the script.
inline const char* CheckComponent(const uint8_t* Data, size_t Size) {
  const TFuzzInput in = ReadInput(Data, Size);
  TZelkorSqlParser component(in.Vendor);
  component.SqlText.SetText(in.Text);
  const int32_t result = component.Parse();
  if (result < -1) return "a run answered below -1";
  if (result >= 0) {
    if (const char* failure = CheckStatementsCoverTheScript(component)) return failure;
  }
  const std::u16string xml = component.ToXML();
  if (xml.find(u"<sqlscript") == std::u16string::npos) return "no script element in the XML";
  if (!IsXmlText(xml)) return "a character XML cannot hold in the XML";
  if (result >= 0) {
    if (const char* failure = CheckPrettyPrintReadBack(component)) return failure;
  }
  return nullptr;
}

}  // namespace lz::fuzz
