/*
 * Runs the table-driven LALR loop under PL/SQL rules and builds the statement objects its actions
 * ask for. A new statement goes to the bound statement, or to the parser's node list when none is
 * bound. Two indices travel with the parse: StatementStartIndex marks where the current statement
 * begins and LastTokenIndex the last token taken, and EndOfStatement derives the first from the
 * second. Raw capture and error skipping read tokens outside the loop, so they move LastTokenIndex
 * themselves.
 */
#include "parse/oracle/lzparseroracleplsql.h"

#include <memory>

#include "oracleplsqlparsetables.h"
#include "parse/oracle/lzparseroraclesql.h"

namespace lz {

TLzParserOraclePlsql::TLzParserOraclePlsql(TLzComponent* AOwner)
    : TLzLalrParser(OraclePlsqlParseTables(), TLzParserOracleSql::TokenNames(), PlsqlLoopRules(),
                    AOwner) {
  GrammarCode = 10;
  Vendor = DbVOracle;
}

// The error report names tokens as the Oracle SQL parser's does.
std::span<const TRWord> TLzParserOraclePlsql::TokenNames() {
  return TLzParserOracleSql::TokenNames();
}

bool TLzParserOraclePlsql::GetTokenName(int32_t Code, WideString& Name) {
  return FirstTokenName(TokenNames(), Code, Name);
}

const TLalrLoopRules& TLzParserOraclePlsql::PlsqlLoopRules() {
  // Built once, on the first call. The static outlives the parsers, so the constructor can pass
  // the reference to the base class before this object is complete.
  static const TLalrLoopRules kRules = [] {
    TLalrLoopRules r;
    r.NothingToParseResult = 1;
    // Every read of the end of the input gets a token of its own: the error
    // productions may read past the one before.
    r.OneEndTokenPerList = false;
    r.StopCode = kAbortTokenCode;
    r.StopCodeEffect = TStopCodeEffect::SyntaxErrorWithoutHook;
    r.OfferTokenErrorHook = false;
    r.ReduceOnSemicolonBeforeRecovery = true;
    r.RecoverWithErrorToken = true;
    r.MarkLeftOutNames = false;
    r.RecordLastShifted = true;
    return r;
  }();
  return kRules;
}

int32_t TLzParserOraclePlsql::yyparse() {
  StatementStartIndex = 0;
  // With -1 an EndOfStatement before any token gives -1 + 1 = 0, the first token.
  LastTokenIndex = -1;
  return TLzLalrParser::yyparse();
}

void TLzParserOraclePlsql::ReportSyntaxError(int32_t State, int32_t /*Lookahead*/,
                                             const WideString* Expected) {
  if (!OnError) return;
  const WideStringView text =
      CurrentToken != nullptr ? CurrentToken->GetTokenText() : WideStringView();
  const int32_t line = CurrentToken != nullptr ? CurrentToken->LineNo : -1;
  const int32_t column = CurrentToken != nullptr ? CurrentToken->ColumnNo : -1;
  OnError(kSyntaxErrorExpected,
          Expected != nullptr ? *Expected : ExpectedTokensText(State, Lookahead), text, line,
          column);
}

void TLzParserOraclePlsql::AdoptStatement(TCustomSqlStatement* Made) {
  if (Statement != nullptr) {
    Statement->AddChildStatement(Made);
  } else {
    GetNodeList().emplace_back(Made);
  }
}

void TLzParserOraclePlsql::CollectRawTokens(TCustomSqlStatement* Into) {
  TRawTokenRules rules;
  rules.TakeTrivia = true;
  CollectRawTokens(Into->SourceTokens, rules);
  TSourceTokenList* tokens = Into->SourceTokens;
  // The keyword is already in the list, so a count of 1 means that nothing was captured. A capture
  // that ended without a ";" leaves LastTokenIndex alone here.
  if (tokens->Count() > 1) {
    TSourceToken* last = (*tokens)[tokens->Count() - 1];
    if (last->TokenType == ttSemicolon) {
      Into->TerminatorToken = last;
      LastTokenIndex = TokenIndex - 1;
    }
  }
}

TLzPlsql_DummyStmt* TLzParserOraclePlsql::SkipBrokenStatement() {
  auto* dummy = NewPlsqlStatement<TLzPlsql_DummyStmt>();
  bool ended = false;
  while (TSourceToken* token = FetchNextToken(false)) {
    if (token->TokenType == ttSemicolon) {
      ended = true;
      break;
    }
  }
  LastTokenIndex = TokenIndex - 1;
  const int32_t end = std::min(TokenIndex, SourceTokenList->Count());
  // With a start of 4 and the ";" at 9, TokenIndex is 10: tokens 4 to 9 are kept, those before the
  // error included, and the next statement starts at 10.
  for (int32_t i = std::max(StatementStartIndex, 0); i < end; ++i) {
    TSourceToken* token = SourceTokenList->GetToken(i);
    if (token->TokenCode == 0 && token->LineNo < 0) continue;  // an end-of-input token
    dummy->Tokens->Add(token);
  }
  StatementStartIndex = TokenIndex;
  // Out of tokens before a ";": nothing more can be read, the parse ends.
  if (!ended) ActionFlag = 1;
  return dummy;
}

}  // namespace lz
