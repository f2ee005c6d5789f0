// The parse flow of a statement: its dialect parser, made at the first
// parse through the parser factory, bound to the statement's events and
// error callback, and run over the statement's tokens (or its own text,
// tokenized). Declared with the statement model; defined here, above the
// dialect parsers it runs.
#include <memory>
#include <string>

#include "base/lzsubstitution.h"
#include "base/lztext.h"
#include "engine/lzparserfactory.h"
#include "engine/lzsqlparser.h"
#include "parse/lzyacclib.h"
#include "platform/lzerrors.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

namespace {

// A statement given text makes its own tokens. A script's statements come
// with theirs: this stays out of their parse's code.
[[gnu::cold]] [[gnu::noinline]] void TokenizeOwnText(TCustomSqlStatement* S) {
  if (TrimChar(S->SqlText, u' ').empty()) return;
  if (S->IsOracle && S->Events().OnSubstitutionVariable) {
    TSubStitutionVarProcess process;
    process.SetOnSubstitutionVariable(S->Events().OnSubstitutionVariable);
    process.SetText(S->SqlText);
    process.Process();
    S->SqlText = process.Text;
  }
  TCustomZelkorSqlParser component(S->DbVendor);
  // A text parsed again is read afresh, not appended to the tokens of the
  // earlier parse. Those stay with the statement: values recorded by that
  // parse still name them.
  S->GetTextTokens()->Clear();
  component.ParseStrToTokenList(S, S->SqlText, S->GetTextTokens(), false);
}

}  // namespace

void TCustomSqlStatement::ReleaseParsers() {
  delete Parser;
  Parser = nullptr;
}

void TCustomSqlStatement::BindParser(TLzCustomParser* P) {
  if (P == nullptr) return;
  P->OnError = [this](uint8_t type, WideStringView hint, WideStringView text, int32_t line,
                      int32_t column) { return HandleParserError(type, hint, text, line, column); };
}

[[gnu::hot]] TLzCustomParser* TCustomSqlStatement::MakeParser() {
  if (Parser != nullptr) return Parser;
  Parser = TLzParserFactory(DbVendor).CreateParser();
  if (Parser == nullptr) return nullptr;
  BindParser(Parser);
  const TLzStatementEvents& events = Events();
  if (events.OnParserToken) Parser->SetOnParserToken(events.OnParserToken);
  if (events.OnParserTokenError) Parser->SetOnParserTokenError(events.OnParserTokenError);
  if (events.OnBindVariable) Parser->SetOnBindVariable(events.OnBindVariable);
  if (events.OnSqlVariable) Parser->SetOnSqlVariable(events.OnSqlVariable);
  return Parser;
}

void TCustomSqlStatement::BindBorrowedParser() {
  // The parser served other statements before: every handler is this
  // one's, set or not. One unset on both sides needs no copy.
  BindParser(Parser);
  const TLzStatementEvents& events = Events();
  const auto bind = [](auto& Handler, const auto& Event) {
    if (Event || Handler) Handler = Event;
  };
  bind(Parser->OnParserToken, events.OnParserToken);
  bind(Parser->OnParserTokenError, events.OnParserTokenError);
  bind(Parser->OnBindVariable, events.OnBindVariable);
  bind(Parser->OnSqlVariable, events.OnSqlVariable);
}

void TCustomSqlStatement::GiveBackParser(bool Borrowed) {
  // The statements made for query operands stand for nodes of this
  // statement: they go with its other children.
  for (std::unique_ptr<TLzComponent>& made : Parser->GetNodeList()) {
    AddChildStatement(made.release());
  }
  Parser->GetNodeList().clear();
  if (Borrowed) {
    ParserComponent->GiveBackParser(Parser);
    Parser = nullptr;
  } else {
    ReleaseParsers();
  }
}

[[gnu::hot]] int32_t TCustomSqlStatement::DoParse() {
  ResetAnalysis();
  int32_t result = -1;
  // A statement of a script parses with its component's parser, or else
  // frees the parser it made once the parse is done: a script holds one
  // statement object per statement, and the next parse makes a parser
  // again.
  const bool giveBack = Parser == nullptr && ParserComponent != nullptr;
  bool borrowed = false;
  try {
    if (giveBack) {
      Parser = ParserComponent->LendParser(DbVendor);
      borrowed = Parser != nullptr;
      if (borrowed) BindBorrowedParser();
    }
    MakeParser();
    if (SourceTokens->Count() == 0) [[unlikely]]
      TokenizeOwnText(this);
    TSourceTokenList* tokens =
        SourceTokens->Count() > 0
            ? SourceTokens
            : (FRare && FRare->TextTokens ? FRare->TextTokens.get() : nullptr);
    if (tokens != nullptr && tokens->Count() > 0) {
      if (Parser == nullptr) {
        throw Exception("no SQL grammar for " + WideToUtf8(DbVendorNames[DbVendor]) + " yet");
      }
      Parser->SourceTokenList = tokens;
      // Made by whoever first needs it; no grammar does yet.
      Parser->SetAuxTokenList(FRare ? FRare->AuxTokenList.get() : nullptr);
      Parser->TokenIndex = 0;
      Parser->Statement = this;
      Parser->Vendor = DbVendor;
      ClearChildStatements();
      ParseTreeRoot = nullptr;
      if (FRare && FRare->BindVariables) FRare->BindVariables->Clear();
      // Counted before the parse, which may append its end token.
      const int32_t tokenCount = tokens->Count();
      if (ParserComponent != nullptr) {
        ParserComponent->ExpectStatementNodes(GetNodeArena(), tokenCount, SqlStatementType);
      }
      result = Parser->yyparse();
      // The parser reads the end one past the last token.
      if (tokens == SourceTokens && Parser->TokenIndex > tokens->Count()) TokensReadToEnd = true;
      if (TLzNodeArena* arena = FArena.Own()) {
        arena->MarkParseEnd();
        if (ParserComponent != nullptr) {
          ParserComponent->LearnStatementNodes(*arena, tokenCount, SqlStatementType);
        }
      }
      if (result == 0 && GetTopLevelStatement()->ErrorCount == 0) {
        if (DbVendor == DbVMssql && Parser->RootNode == nullptr) {
          throw Exception("No sql found in mssql parser");
        }
        ParseTreeRoot = Parser->RootNode;
      } else {
        Parser->RootNode = nullptr;
        result = GetTopLevelStatement()->ErrorCount;
      }
    }
  } catch (const std::exception& e) {
    AddSyntaxError(kSyntaxErrorFatal, Utf8ToWide(e.what()), u"fatal error 100090", -1, -1);
  } catch (...) {
    AddSyntaxError(kSyntaxErrorFatal, u"unknown failure", u"fatal error 100090", -1, -1);
  }
  if (giveBack && Parser != nullptr) GiveBackParser(borrowed);
  return result;
}

void TCustomSqlStatement::SetOnParserToken(TLzParserTokenEvent e) {
  MutableEvents().OnParserToken = e;
  if (Parser) Parser->SetOnParserToken(std::move(e));
}

void TCustomSqlStatement::SetOnParserTokenError(TLzParserTokenErrorEvent e) {
  MutableEvents().OnParserTokenError = e;
  if (Parser) Parser->SetOnParserTokenError(std::move(e));
}

void TCustomSqlStatement::SetOnBindVariable(TLzVariableEvent e) {
  MutableEvents().OnBindVariable = e;
  if (Parser) Parser->SetOnBindVariable(std::move(e));
}

void TCustomSqlStatement::SetOnSqlVariable(TLzVariableEvent e) {
  MutableEvents().OnSqlVariable = e;
  if (Parser) Parser->SetOnSqlVariable(std::move(e));
}

}  // namespace lz
