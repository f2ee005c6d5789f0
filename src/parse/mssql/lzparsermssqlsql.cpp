#include "parse/mssql/lzparsermssqlsql.h"

#include <algorithm>
#include <string>
#include <vector>

#include "mssqlsqlparsetables.h"
#include "mssqltokencodes.h"
#include "nodes/nodeparts.h"
#include "parse/mssql/mssqldmlnodes.h"
#include "parse/mssql/mssqlelement.h"

namespace lz {

namespace {

// How the raw-token collector starts for a node kind, and which tokens it
// takes as the start of the next statement beside those of the command
// tables.
enum class TRawStart : uint8_t {
  NoRule,        // the kind collects nothing
  AfterKeyword,  // the keyword first, the blank after it left out
  AtSkipped,     // the keyword first, then from the token recovery passed over
  Here,          // from the next token, the keyword not taken
};
struct TRawTokenRule {
  TRawStart Start = TRawStart::NoRule;
  bool AskTables = true;    // false: only a ";" or the end ends it
  bool BlockWords = false;  // BEGIN and END start a statement
  bool ElseWord = false;    // ELSE starts one
};

TRawTokenRule RawTokenRuleOf(int32_t Kind) {
  switch (Kind) {
    // Statements held as text: the keyword, then the rest.
    case nkMssqlDummyStmt:
    case nkMssqlDbcc:
    case nkMssqlRestore:
    case nkMssqlWaitFor:
    case nkMssqlBackup:
    case nkMssqlRevoke:
    case nkMssqlReadText:
      return {TRawStart::AfterKeyword, true, true, true};
    // DROP of a kind no rule reads, after the error token.
    case nkMssqlDropOther:
      return {TRawStart::AtSkipped, true, false, false};
    case nkMssqlDropIndex:
    case nkMssqlDropDbObject:
    case nkMssqlSet:
    case nkMssqlUpdateStatistics:
    case nkMssqlStmtStub:
      return {TRawStart::Here, true, true, false};
    // CREATE SCHEMA holds the statements of its schema: only a ";" ends it.
    case nkMssqlSchemaStub:
      return {TRawStart::Here, false, false, false};
    default:
      return {};
  }
}

bool Dropped(const TSourceToken* Token) { return Token->TokenStatus == kTokenDroppedByRecovery; }

// The token a value entry holds: its token slot, else its node's first
// token.
TSourceToken* HeldToken(const TLzYYSType& Value) {
  if (Value.token != nullptr) return Value.token;
  return Value.node != nullptr ? Value.node->StartToken() : nullptr;
}

void AppendPlace(WideString& Text, const TSourceToken* Token) {
  Text += Token->GetTokenText();
  Text += u'(';
  Text += Utf8ToWide(std::to_string(Token->LineNo));
  Text += u',';
  Text += Utf8ToWide(std::to_string(Token->ColumnNo));
  Text += u')';
}

}  // namespace

TLzParserMssqlSql::TLzParserMssqlSql(TLzComponent* AOwner)
    : TLzParserMssqlSql(MssqlSqlParseTables(), AOwner) {}

TLzParserMssqlSql::TLzParserMssqlSql(const TParseTables& Tables, TLzComponent* AOwner)
    : TLzLalrParser(Tables, MssqlSqlTokenNames(), MssqlLoopRules(), AOwner) {
  GrammarCode = 5;
  Vendor = DbVMssql;
  // The DML statements this grammar makes read their SQL Server parts
  // through the hooks.
  RegisterMssqlDmlHooks();
}

std::span<const TRWord> TLzParserMssqlSql::TokenNames() { return MssqlSqlTokenNames(); }

const TLalrLoopRules& TLzParserMssqlSql::MssqlLoopRules() {
  static const TLalrLoopRules kRules = [] {
    TLalrLoopRules r;
    r.NothingToParseResult = 0;
    r.StopCode = kAbortTokenCode;
    r.StopCodeEffect = TStopCodeEffect::SyntaxError;
    r.BindVariablesAsNames = true;
    r.MarkLeftOutNames = false;
    r.RecordLastShifted = true;
    r.ClearNodeAndTokenBeforeAction = true;
    r.RulesWithoutActionPassTopUp = true;
    r.CloseStatementsBeforeLookahead = true;
    r.RecoverAsYacc = true;
    return r;
  }();
  return kRules;
}

int32_t TLzParserMssqlSql::yyparse() {
  BatchStart = true;
  return TLzLalrParser::yyparse();
}

WideString TLzParserMssqlSql::UnclosedBlocksText() const {
  WideString text;
  if (SourceTokenList == nullptr) return text;
  std::vector<const TSourceToken*> open;
  const int32_t count = SourceTokenList->Count();
  for (int32_t i = 0; i < count; ++i) {
    const TSourceToken* t = SourceTokenList->GetToken(i);
    switch (t->TokenCode) {
      case mssql::TK_BEGIN: {
        // BEGIN [DISTRIBUTED] TRAN opens a transaction, not a block.
        const TSourceToken* after = i + 2 < count ? SourceTokenList->GetToken(i + 2) : nullptr;
        if (after == nullptr ||
            (after->TokenCode != mssql::TK_TRAN && after->TokenCode != mssql::TK_TRANSACTION &&
             after->TokenCode != mssql::TK_DISTRIBUTED)) {
          open.push_back(t);
        }
        break;
      }
      case mssql::TK_CASE:
        open.push_back(t);
        break;
      case mssql::TK_END:
        if (open.empty()) {
          text += u"\r\nCorresponding begin keyword not found of: ";
          AppendPlace(text, t);
          text += u"\r\n";
          i = count;  // what follows an END too many tells nothing more
          break;
        }
        open.pop_back();
        break;
      default:
        break;
    }
  }
  for (const TSourceToken* t : open) {
    text += u"\r\nCorresponding end keyword not found of: ";
    AppendPlace(text, t);
    text += u"\r\n";
  }
  return text;
}

void TLzParserMssqlSql::ReportSyntaxError(int32_t State, int32_t Lookahead,
                                          const WideString* Expected) {
  if (!OnError) return;
  WideString text;
  if (Lookahead == 0) {
    text = u"end of input";
    text += UnclosedBlocksText();
  } else if (CurrentToken != nullptr) {
    text = CurrentToken->GetTokenText();
  }
  OnError(kSyntaxErrorExpected,
          Expected != nullptr ? *Expected : ExpectedTokensText(State, Lookahead), text,
          CurrentToken != nullptr ? CurrentToken->LineNo : -1,
          CurrentToken != nullptr ? CurrentToken->ColumnNo : -1);
}

void TLzParserMssqlSql::Report(uint8_t Kind, WideStringView Hint, WideStringView TokenText) {
  if (!OnError) return;
  OnError(Kind, Hint, TokenText, CurrentToken != nullptr ? CurrentToken->LineNo : -1,
          CurrentToken != nullptr ? CurrentToken->ColumnNo : -1);
}

void TLzParserMssqlSql::ReportAbort(WideStringView Hint, WideStringView TokenText) {
  yyerror(Hint);
  Report(kSyntaxErrorFatal, Hint, TokenText);
  Report(kSyntaxErrorAbort, u"abort !!! ", u"error 1001");
  OfferErrorStatement();
}

_TMssqlStmt* TLzParserMssqlSql::WrappedErrorStatement() const {
  auto* wrapper = NodeCast<_TMssqlStmt>(yyval.node);
  if (wrapper == nullptr || wrapper->StmtNode == nullptr ||
      wrapper->StmtNode->NodeKind != nkMssqlErrorStmt) {
    return nullptr;
  }
  return wrapper;
}

void TLzParserMssqlSql::OfferErrorStatement() {
  if (!ErrorStatementHook) return;
  if (_TMssqlStmt* wrapper = WrappedErrorStatement()) ErrorStatementHook(this, wrapper);
}

bool TLzParserMssqlSql::ClosesStatementBefore(int32_t Lookahead) {
  if (Lookahead != mssql::TK_CREATE && Lookahead != mssql::TK_ALTER) return false;
  const TSourceToken* token = CurrentToken;
  if (token == nullptr || token->OwnerList == nullptr) return false;
  const TSourceToken* next = token->OwnerList->GetSolidTokenFrom(token, 1, false);
  if (next == nullptr) return false;
  const int32_t code = next->TokenCode;
  return code == mssql::TK_PROCEDURE || code == mssql::TK_PROC || code == mssql::TK_FUNCTION;
}

int32_t TLzParserMssqlSql::IndexBeforeLookahead(const TSourceToken* Token) const {
  if (Token == nullptr) return -1;
  const int32_t last = std::min(TokenIndex, SourceTokenList->Count()) - 1;
  for (int32_t i = last; i >= 0; --i) {
    if (SourceTokenList->GetToken(i) == Token) return i;
  }
  return -1;
}

int32_t TLzParserMssqlSql::FirstSkippedIndex(const TLzYYSType* Values, int32_t Kept,
                                             int32_t Top) const {
  for (int32_t i = Kept + 1; i <= Top; ++i) {
    const int32_t at = IndexBeforeLookahead(HeldToken(Values[i]));
    if (at >= 0) return at;
  }
  for (int32_t i = Kept; i >= 1; --i) {
    const int32_t at = IndexBeforeLookahead(HeldToken(Values[i]));
    if (at >= 0) return at + 1;
  }
  // Nothing held a token: from the token after the last one dropped.
  int32_t at = std::min(TokenIndex, SourceTokenList->Count()) - 1;
  while (at > 0 && !Dropped(SourceTokenList->GetToken(at - 1))) --at;
  return std::max(at, 0);
}

bool TLzParserMssqlSql::RecoverAtErrorToken(TRecoveryPoint& At) {
  const TParseTables& tables = Tables();
  int32_t action = 0;
  // A state that reduces on the error token, where the reduction leads on
  // without a lookahead (or to the bottom of the stack): the token in error
  // is read again after the error token, which the grammar then takes.
  if (FindAction(At.State, kTcError, action) && action < 0) {
    const TParseRule& rule = tables.Rules[static_cast<size_t>(-action - 1)];
    const int32_t below = At.Top - rule.Length;
    int32_t next = 0;
    if (below <= 1 || (FindGoto(At.States[below], rule.LhsSymbol, next) &&
                       tables.DefaultAction[static_cast<size_t>(next)] != 0)) {
      ReportSyntaxError(At.State, Lookahead);
      FirstSkippedToken = yylval.token;
      if (FirstSkippedToken != nullptr) FirstSkippedToken->TokenStatus = kTokenDroppedByRecovery;
      --TokenIndex;
      Lookahead = kTcError;
      At.Push = false;
      return true;
    }
  }
  int32_t top = At.Top;
  while (top > 0 && !(FindAction(At.States[top], kTcError, action) && action > 0)) --top;
  if (top == 0) {
    // The grammar's first state takes the error token: only a grammar
    // without error productions ends here.
    ReportAbort(u"error recover failed", u"error");
    At.FailResult = -1;
    return false;
  }
  const int32_t lookaheadAt = TokenIndex - 1;
  int32_t from = lookaheadAt;
  if (top < At.Top) {
    ReportSyntaxError(At.State, Lookahead);
    from = FirstSkippedIndex(At.Values, top, At.Top);
  }
  const int32_t count = SourceTokenList->Count();
  while (from < lookaheadAt && from < count && Dropped(SourceTokenList->GetToken(from))) ++from;
  FirstSkippedToken = from < count ? SourceTokenList->GetToken(from) : yylval.token;
  for (int32_t i = from; i <= lookaheadAt && i < count; ++i) {
    SourceTokenList->GetToken(i)->TokenStatus = kTokenDroppedByRecovery;
  }
  if (Lookahead == 0 && yylval.token != nullptr)
    yylval.token->TokenStatus = kTokenDroppedByRecovery;
  // The error token stands for the tokens passed over: its value is the
  // first of them, not what the popped entries left in $$.
  yyval = TLzYYSType{};
  yyval.token = FirstSkippedToken;
  At.Top = top;
  At.State = action;
  At.Push = true;
  Lookahead = -1;
  LastTokenIndex = TokenIndex - 1;
  return true;
}

bool TLzParserMssqlSql::ActionEndsParse(uint8_t Flag, int32_t& Result) {
  switch (Flag) {
    case 1:
      // Accepted by an action: the tokens of the statement it ends were not
      // in error after all.
      if (ErrorFlag == 3) {
        const int32_t end = std::min(TokenIndex, SourceTokenList->Count());
        for (int32_t i = std::max(StmtStartIndex, 0); i < end; ++i) {
          SourceTokenList->GetToken(i)->TokenStatus = 0;
        }
      }
      Result = 0;
      return true;
    case 2:
      ReportAbort(u"yyfabort", u"error 1004");
      Result = -1;
      return true;
    case 3:
      yyerror(u"error failed");
      Report(kSyntaxErrorFatal, u"error failed", u"error 1000");
      Result = -1;
      return true;
    default:
      return false;
  }
}

int32_t TLzParserMssqlSql::StackOverflow() {
  ReportAbort(u"yyparse stack overflow", u"error 1010");
  return 1;
}

int32_t TLzParserMssqlSql::RecoveryReachedEnd() {
  const int32_t count = SourceTokenList->Count();
  for (int32_t i = 0; i < count; ++i) {
    SourceTokenList->GetToken(i)->TokenStatus = kTokenDroppedByRecovery;
  }
  FirstSkippedToken = count > 0 ? SourceTokenList->GetToken(0) : nullptr;
  if (_TMssqlStmt* wrapper = WrappedErrorStatement()) {
    if (auto* error = dynamic_cast<_TMssqlErrorStmt*>(wrapper->StmtNode)) {
      error->ErrorToken = FirstSkippedToken;
    }
  }
  yyerror(u"abort !!! ");
  Report(kSyntaxErrorAbort, u"abort !!! ", u"error 1001");
  OfferErrorStatement();
  return -1;
}

void TLzParserMssqlSql::CollectRawTokens(TLz_Node* Node, TSourceToken* Token) {
  if (Node == nullptr) return;
  const TRawTokenRule rule = RawTokenRuleOf(Node->NodeKind);
  if (rule.Start == TRawStart::NoRule) return;
  // The rule was meant to be reduced before a lookahead was read; one read
  // anyway is the first token of the collection.
  if (Lookahead >= 0) {
    TokenIndex = std::max(TokenIndex - 1, 0);
    Lookahead = -1;
  }
  switch (rule.Start) {
    case TRawStart::AfterKeyword: {
      Node->AddKeywordToken(Token);
      // The blank after the keyword is left out; anything else is kept.
      if (TokenIndex < SourceTokenList->Count() &&
          SourceTokenList->GetToken(TokenIndex)->TokenCode == kTcWhiteSpace) {
        ++TokenIndex;
      }
      break;
    }
    case TRawStart::AtSkipped: {
      Node->AddKeywordToken(Token);
      // The token error recovery passed over is read again.
      const int32_t at = IndexBeforeLookahead(FirstSkippedToken);
      TokenIndex = at >= 0 ? at : std::max(TokenIndex - 1, 0);
      break;
    }
    case TRawStart::Here:
    case TRawStart::NoRule:
      break;
  }
  // REVOKE's privileges (SELECT, INSERT, EXEC, ...) are statement words:
  // right after REVOKE or a comma they are the statement's own.
  const bool privileges = Node->NodeKind == nkMssqlRevoke;
  const TSourceToken* previous = Token;
  while (true) {
    const int32_t code = yylex(false);
    if (code == 0) {
      LastTokenIndex = SourceTokenList->Count() - 1;
      return;
    }
    TSourceToken* token = yylval.token;
    const bool privilege =
        privileges && previous != nullptr && (previous == Token || previous->TokenType == ttComma);
    if (token->IsSolid()) previous = token;
    if (rule.AskTables && !privilege) {
      TSqlStatementType type = StatementTypeOf ? StatementTypeOf(token) : sstInvalid;
      if (type == sstInvalid) {
        if (code == mssql::TK_LABEL_TOKEN) {
          type = sstMssqlLabel;
        } else if (rule.BlockWords && (code == mssql::TK_BEGIN || code == mssql::TK_END)) {
          type = sstMssqlBlock;
        } else if (rule.ElseWord && code == mssql::TK_ELSE) {
          type = sstMssqlIf;
        }
      }
      if (type != sstInvalid) {
        // The next statement's first token, read again by the grammar.
        --TokenIndex;
        LastTokenIndex = TokenIndex - 1;
        return;
      }
    }
    if (token->TokenType == ttSemicolon) {
      // The statement's ";", which the grammar reads itself.
      --TokenIndex;
      LastTokenIndex = TokenIndex - 1;
      return;
    }
    Node->AddKeywordToken(token);
  }
}

}  // namespace lz
