#include "format/plsqlstmtprinters.h"

#include "base/lztext.h"
#include "format/stmtprinterparts.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "parse/oracle/oraclesqlstatement.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stmtlist.h"

namespace lz {

void TLzPlsql_AssignStmt::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_AssignStmtPP>(this); }
void TLzPlsql_ExprLeftSide::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_ExprLeftSidePP>(this); }
void TLzPlsql_ProcBasicStmt::InitPrettyPrinter() {
  plsqlpp::Attach<TLzPlsql_ProcBasicStmtPP>(this);
}
void TLzPlsql_SqlStmt::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_SqlStmtPP>(this); }
void TLzPlsql_ExitStmt::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_ExitStmtPP>(this); }
void TLzPlsql_GotoStmt::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_GotoStmtPP>(this); }
void TLzPlsql_RaiseStmt::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_RaiseStmtPP>(this); }
void TLzPlsql_ReturnStmt::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_ReturnStmtPP>(this); }
void TLzPlsql_CloseStmt::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_CloseStmtPP>(this); }
void TLzPlsql_OpenStmt::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_OpenStmtPP>(this); }
void TLzPlsql_OpenforStmt::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_OpenforStmtPP>(this); }
void TLzPlsql_FetchStmt::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_FetchStmtPP>(this); }
void TLzPlsql_ExecImmeStmt::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_ExecImmeStmtPP>(this); }
void TLzPlsql_DummyStmt::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_DummyStmtPP>(this); }
void TPlsqlStatement::InitPrettyPrinter() { plsqlpp::Attach<TPlsqlStatementPP>(this); }

namespace {

using plsqlpp::Kw;
using plsqlpp::Tok;

// An expression's formatted text without the blank an operator expression
// writes first.
WideString ExprText(TLz_Node* Expr) {
  WideString text = plsqlpp::Child(Expr);
  size_t n = 0;
  while (n < text.size() && text[n] == u' ') ++n;
  text.erase(0, n);
  return text;
}

// The items of a list (INTO targets, arguments) on one line, each after the
// first behind its separator (a comma when it has none) and a blank.
WideString JoinedItems(TLz_List* List) {
  WideString text;
  if (List == nullptr) return text;
  for (int32_t i = 0; i < List->Count(); ++i) {
    TLzVisitedAbs* item = List->GetItem(i);
    if (i > 0) {
      TSourceToken* sep = ItemSeparator(item);
      text += sep != nullptr ? Tok(sep) : WideString(u",");
      text += u' ';
    }
    if (TLz_Node* node = AsNode(item)) {
      text += ExprText(node);
    } else {
      text += plsqlpp::Child(item);
    }
  }
  return text;
}

// The ";" the grammar left with an embedded SQL statement, unless its text
// already ends with one: the unit needs it to read the same again.
void EmbeddedTerminator(TPPText& t, TCustomSqlStatement* Sql) {
  TSourceToken* end = Sql->TerminatorToken;
  if (end == nullptr) return;
  const WideStringView text = t.OwnText();
  size_t n = text.size();
  while (n > 0 && text[n - 1] <= u' ') --n;
  if (n > 0 && text[n - 1] == u';') return;
  t.Add(Tok(end));
}

// A statement's own tokens as written, its comments left out with the blank
// after them.
WideString TokensWithoutComments(TCustomSqlStatement* Sql) {
  WideString text;
  bool afterComment = false;
  for (int32_t i = 0; i < Sql->SourceTokens->Count(); ++i) {
    const TSourceToken* t = Sql->SourceTokens->GetToken(i);
    if (t->TokenCode == 0) break;
    if (IsCommentToken(t)) {
      afterComment = true;
      continue;
    }
    const bool blank = t->TokenType == ttWhiteSpace || t->TokenType == ttLineBreak;
    if (!(blank && afterComment && (text.empty() || text.back() <= u' '))) {
      text.append(t->GetTokenText().View());
    }
    afterComment = false;
  }
  return text;
}

// A USING argument by its mode: the mode words (Slot7, Slot8) before the
// argument (Slot1).
WideString BindArgument(TLzVisitedAbs* Item) {
  auto* bind = NodeCast<TLz_DummyNode>(Item);
  if (bind == nullptr) return plsqlpp::Child(Item);
  const WideString arg = ExprText(AsNode(bind->Slot(1)));
  switch (bind->IntValue1) {
    case 1:
      return arg;
    case 2:
    case 3:
      return Tok(AsToken(bind->Slot(7))) + u" " + arg;
    case 4:
      return Tok(AsToken(bind->Slot(7))) + u" " + Tok(AsToken(bind->Slot(8))) + u" " + arg;
    default:
      return WideString();
  }
}

}  // namespace

// ---- assignment, call, embedded SQL ----------------------------------------------------

WideString TLzPlsql_AssignStmtPP::GetPrettyText() {
  return plsqlpp::StatementText<TLzPlsql_AssignStmt>(*this, [&](TPPText& t, auto* s) {
    t.Add(plsqlpp::Child(s->LeftSide)).Blank().Add(Tok(Kw(s, 0))).Blank();
    t.Hang(ExprText(s->Value));
  });
}

WideString TLzPlsql_ExprLeftSidePP::GetPrettyText() {
  WideString text;
  auto* s = plsqlpp::OwnerAs<TLzPlsql_ExprLeftSide>(*this, text);
  if (s == nullptr) return text;
  return ExprText(s->Target);
}

WideString TLzPlsql_ProcBasicStmtPP::GetPrettyText() {
  WideString text;
  auto* s = plsqlpp::OwnerAs<TLzPlsql_ProcBasicStmt>(*this, text);
  if (s == nullptr || s->Call == nullptr) return text;
  TPPText t;
  t.Add(ExprText(s->Call));
  plsqlpp::Terminator(t, s);
  return std::move(t.Text);
}

WideString TLzPlsql_SqlStmtPP::GetPrettyText() {
  WideString text;
  auto* s = plsqlpp::OwnerAs<TLzPlsql_SqlStmt>(*this, text);
  if (s == nullptr) return text;
  TPPText t;
  plsqlpp::Label(t, s);
  TCustomSqlStatement* sql = s->SqlStatement;
  if (sql == nullptr) return std::move(t.Text);
  // A statement kept as tokens has no tree to print: its text is its tokens.
  if (IsKeptAsTokens(sql) || printer::Ready(sql)) {
    t.Add(sql->GetPrettyText());
  } else {
    t.Add(TokensWithoutComments(sql));
  }
  EmbeddedTerminator(t, sql);
  return std::move(t.Text);
}

// ---- transfers of control ---------------------------------------------------------------

WideString TLzPlsql_ExitStmtPP::GetPrettyText() {
  return plsqlpp::StatementText<TLzPlsql_ExitStmt>(*this, [&](TPPText& t, auto* s) {
    t.Add(Tok(Kw(s, 0)));
    plsqlpp::BlankTok(t, s->LabelNameToken);
    if (s->Condition != nullptr) {
      t.Blank().Add(Tok(Kw(s, 1))).Blank();
      t.Hang(ExprText(s->Condition));
    }
  });
}

WideString TLzPlsql_GotoStmtPP::GetPrettyText() {
  return plsqlpp::StatementText<TLzPlsql_GotoStmt>(*this, [&](TPPText& t, auto* s) {
    t.Add(Tok(Kw(s, 0)));
    plsqlpp::BlankTok(t, s->LabelNameToken);
  });
}

WideString TLzPlsql_RaiseStmtPP::GetPrettyText() {
  return plsqlpp::StatementText<TLzPlsql_RaiseStmt>(*this, [&](TPPText& t, auto* s) {
    t.Add(Tok(Kw(s, 0)));
    if (s->ExceptionName != nullptr) plsqlpp::BlankText(t, ExprText(s->ExceptionName));
  });
}

WideString TLzPlsql_ReturnStmtPP::GetPrettyText() {
  return plsqlpp::StatementText<TLzPlsql_ReturnStmt>(*this, [&](TPPText& t, auto* s) {
    t.Add(Tok(Kw(s, 0)));
    if (s->Value != nullptr) t.Blank().Hang(ExprText(s->Value));
  });
}

// ---- cursor statements -------------------------------------------------------------------

WideString TLzPlsql_CloseStmtPP::GetPrettyText() {
  return plsqlpp::StatementText<TLzPlsql_CloseStmt>(*this, [&](TPPText& t, auto* s) {
    t.Add(Tok(Kw(s, 0)));
    if (s->CursorName != nullptr) plsqlpp::BlankText(t, ExprText(s->CursorName));
  });
}

WideString TLzPlsql_OpenStmtPP::GetPrettyText() {
  return plsqlpp::StatementText<TLzPlsql_OpenStmt>(*this, [&](TPPText& t, auto* s) {
    t.Add(Tok(Kw(s, 0)));
    if (s->CursorName != nullptr) plsqlpp::BlankText(t, ExprText(s->CursorName));
    if (s->Arguments != nullptr) {
      t.Add(Tok(Kw(s, 1))).Add(JoinedItems(s->Arguments)).Add(Tok(Kw(s, 2)));
    }
  });
}

WideString TLzPlsql_OpenforStmtPP::GetPrettyText() {
  return plsqlpp::StatementText<TLzPlsql_OpenforStmt>(*this, [&](TPPText& t, auto* s) {
    t.Add(Tok(Kw(s, 0)));
    plsqlpp::BlankTok(t, s->CursorVarToken);
    t.Blank().Add(Tok(Kw(s, 1)));
    if (s->DynamicQuery != nullptr) t.Blank().Hang(ExprText(s->DynamicQuery));
    if (s->UsingList != nullptr) {
      t.Blank().Add(Tok(Kw(s, 2))).Blank();
      t.Fix(JoinedItems(s->UsingList), 7);
    }
    if (s->Query != nullptr) {
      printer::Ready(s->Query);
      t.Break().Blanks(2);
      t.Fix(StatementPrettyText(s->Query), 2);
      if (s->SemicolonToken == nullptr) EmbeddedTerminator(t, s->Query);
    }
  });
}

WideString TLzPlsql_FetchStmtPP::GetPrettyText() {
  return plsqlpp::StatementText<TLzPlsql_FetchStmt>(*this, [&](TPPText& t, auto* s) {
    t.Add(Tok(Kw(s, 0)));
    if (s->CursorName != nullptr) plsqlpp::BlankText(t, ExprText(s->CursorName));
    if (s->BulkToken != nullptr) {
      plsqlpp::BlankTok(t, s->BulkToken);
      plsqlpp::BlankTok(t, s->CollectToken);
    }
    if (s->IntoList != nullptr) {
      t.Blank().Add(Tok(Kw(s, 1))).Blank().Add(JoinedItems(s->IntoList));
    }
    if (s->LimitToken != nullptr) {
      plsqlpp::BlankTok(t, s->LimitToken);
      plsqlpp::BlankTok(t, s->LimitValueToken);
    }
  });
}

// ---- EXECUTE IMMEDIATE -------------------------------------------------------------------

WideString TLzPlsql_ExecImmeStmtPP::GetPrettyText() {
  WideString text;
  auto* s = plsqlpp::OwnerAs<TLzPlsql_ExecImmeStmt>(*this, text);
  if (s == nullptr) return text;
  // The dynamic statement is the user's text, a literal as it is written:
  // laid out anew it would be another value.
  const WideString dynamicSql = plsqlpp::Child(s->DynamicSql);
  TPPText t;
  t.Add(Tok(Kw(s, 0))).Blank().Add(Tok(Kw(s, 1))).Blank();
  t.Fix(TrimmedView(dynamicSql), 18);
  if (s->IntoList != nullptr) {
    if (s->BulkToken != nullptr) {
      plsqlpp::BlankTok(t, s->BulkToken);
      plsqlpp::BlankTok(t, s->CollectToken);
    }
    const int32_t column = t.Column();
    t.Blank().Add(Tok(s->IntoToken)).Blank();
    t.Fix(JoinedItems(s->IntoList), column + 5);
  }
  if (s->UsingList != nullptr) {
    t.NL().Blank().Add(Tok(s->UsingToken)).Blank();
    for (int32_t i = 0; i < s->UsingList->Count(); ++i) {
      TLzVisitedAbs* item = s->UsingList->GetItem(i);
      if (i > 0) t.Add(Tok(ItemSeparator(item)));
      t.Add(BindArgument(item));
    }
  }
  auto* returning = NodeCast<TLz_DummyNode>(s->ReturningNode);
  if (returning != nullptr && returning->Slot(5) != nullptr) {
    t.Break().Add(Tok(AsToken(returning->Slot(7)))).Blank().Add(Tok(AsToken(returning->Slot(8))));
    t.Blank().Add(JoinedItems(NodeCast<TLz_List>(returning->Slot(5))));
  }
  plsqlpp::Terminator(t, s);
  return std::move(t.Text);
}

// ---- skipped statements and whole units ---------------------------------------------------

WideString TLzPlsql_DummyStmtPP::GetPrettyText() {
  WideString text;
  auto* s = plsqlpp::OwnerAs<TLzPlsql_DummyStmt>(*this, text);
  if (s == nullptr) return text;
  // As its rebuilt text: the tokens as written, comments in their places.
  return s->GetAsText();
}

WideString TPlsqlStatementPP::GetPrettyText() {
  WideString text;
  auto* s = plsqlpp::OwnerAs<TPlsqlStatement>(*this, text);
  if (s == nullptr) return text;
  // A unit whose tree was built is printed from it even when an embedded
  // statement failed its own parse (which leaves the unit not Parsed): that
  // statement's printer writes its source text, and the rest is printed.
  if (!s->Parsed && s->GetParseTreeRoot() == nullptr) ParseStatement(s, nullptr, false);
  if (!s->IsPlsqlUnitType() || s->GetParseTreeRoot() == nullptr) return text;
  text = s->GetParseTreeRoot()->GetPrettyText();
  // The last token of a script carries the script's last line break: the
  // unit ends with its last word wherever it stands.
  size_t n = text.size();
  while (n > 0 && text[n - 1] <= u' ') --n;
  text.resize(n);
  return text;
}

}  // namespace lz
