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
#include "parse/mssql/mssqlelement.h"
#include "platform/lzerrors.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

// A statement given text makes its own tokens. A script's statements come
// with theirs: this stays out of their parse's code.
[[gnu::cold]] [[gnu::noinline]] void TCustomSqlStatement::TokenizeOwnText() {
  if (TrimChar(SqlText, u' ').empty()) return;
  if (IsOracle && Events().OnSubstitutionVariable) {
    TSubStitutionVarProcess process;
    process.SetOnSubstitutionVariable(Events().OnSubstitutionVariable);
    process.SetText(SqlText);
    process.Process();
    SqlText = process.Text;
  }
  TCustomZelkorSqlParser component(DbVendor);
  // The text is one statement, of the class its maker chose: a command word
  // at its start makes no SQL*Plus line of it, unless it is one.
  component.DetectSqlPlusCmds = component.DetectSqlPlusCmds && SqlStatementType == sstSqlplusCmd;
  // A text parsed again is read afresh, not appended to the tokens of the
  // earlier parse. Those stay with the statement: values recorded by that
  // parse still name them.
  GetTextTokens()->Clear();
  component.TokenizeText(this, SqlText, GetTextTokens());
}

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
  if (events.OnParserTokenError) {
    Parser->SetOnParserTokenError(events.OnParserTokenError);
  } else if (ParserComponent == nullptr) {
    // Alone, it reads a keyword the grammar cannot take there as a name, as
    // the component's statements do by the component's own hook.
    Parser->SetOnParserTokenError(&TCustomZelkorSqlParser::KeywordAsName);
  }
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
  FSyntaxChecked = false;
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
      TokenizeOwnText();
    TSourceTokenList* tokens = ReadTokens();
    if (tokens->Count() > 0) {
      if (Parser == nullptr) {
        throw Exception("no SQL grammar for " + WideToUtf8(DbVendorNames[DbVendor]) + " yet");
      }
      // A statement the grammar does not read yet, or a block or IF holding
      // one, is told unread by that statement's word, not read as an error.
      if (const TSourceToken* unread = TLzParserFactory::FirstUnreadStatement(
              DbVendor, SqlStatementType, tokens, Parser)) {
        throw Exception("no " + WideToUtf8(DbVendorNames[DbVendor]) + " grammar for " +
                        (unread->IsSolid() ? WideToUtf8(WideUpperCase(unread->GetTokenText()))
                                           : std::string("these")) +
                        " statements yet");
      }
      Parser->SourceTokenList = tokens;
      // Made by whoever first needs it; no grammar does yet.
      Parser->SetAuxTokenList(FRare ? FRare->AuxTokenList.get() : nullptr);
      Parser->TokenIndex = 0;
      Parser->Statement = this;
      Parser->Vendor = DbVendor;
      ClearChildStatements();
      ParseTreeRoot = nullptr;
      // Their values may be in the arena just cleared.
      if (FRare && FRare->BindVariables) FRare->BindVariables->Clear();
      if (FRare && FRare->SqlVariables) FRare->SqlVariables->Clear();
      // Counted before the parse, which may append its end token.
      const int32_t tokenCount = tokens->Count();
      if (ParserComponent != nullptr) {
        ParserComponent->ExpectStatementNodes(GetNodeArena(), tokenCount, SqlStatementType);
      }
      result = Parser->yyparse();
      FSyntaxChecked = true;
      // The parser reads the end one past the last token.
      if (tokens == SourceTokens && Parser->TokenIndex > tokens->Count()) TokensReadToEnd = true;
      if (TLzNodeArena* arena = FArena.Own()) {
        arena->MarkParseEnd();
        if (ParserComponent != nullptr) {
          ParserComponent->LearnStatementNodes(*arena, tokenCount, SqlStatementType);
        }
      }
      if (result == 0 && GetTopLevelStatement()->ErrorCount == 0) {
        if (DbVendor == DbVMssql) {
          // A SQL Server parse gives the wrapper of its statement: the
          // statement reads the wrapped node.
          auto* wrapper = NodeCast<_TMssqlStmt>(Parser->RootNode);
          if (wrapper == nullptr || wrapper->StmtNode == nullptr) {
            throw Exception("No sql found in mssql parser");
          }
          ParseTreeRoot = wrapper->StmtNode;
        } else {
          ParseTreeRoot = Parser->RootNode;
        }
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
