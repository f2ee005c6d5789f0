// The printers of IF, ELSIF, the loops, FORALL and CASE.
#include "format/plsqlcontrolprinters.h"

#include <utility>

#include "base/lzfmtopt.h"
#include "format/pptext.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "parse/oracle/plsqlnodes.h"
#include "statementstructure/selectstatement.h"

namespace lz {

void TLzPlsql_IfStmt::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TLzPlsql_IfStmtPP(this);
}

void TLzPlsql_ElsifStmt::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TLzPlsql_ElsifStmtPP(this);
}

void TLzPlsql_LoopStmt::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TLzPlsql_LoopStmtPP(this);
}

void TLzPlsql_ForallStmt::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TLzPlsql_ForallStmtPP(this);
}

void TLzPlsql_CaseStmt::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TLzPlsql_CaseStmtPP(this);
}

void TLzPlsql_CaseExpr::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TLzPlsql_CaseExprPP(this);
}

void TLzPlsql_CaseExprWhenClause::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) {
    Format().PrettyPrinter = new TLzPlsql_CaseExprWhenClausePP(this);
  }
}

namespace ctlpp {

WideString Tok(TSourceToken* t) { return t != nullptr ? t->GetTextWithComments() : WideString(); }

WideString PrettyOf(TLz_Node* n) { return n != nullptr ? n->GetPrettyText() : WideString(); }

TSourceToken* Kw(const TLz_Node* n, int32_t i) { return KeywordAt(n, i); }

// "<<" name ">>" on a line of its own before the statement.
void Label(TPPText& t, TLzPlsql_Stmt* s) {
  if (s->LabelToken == nullptr) return;
  t.Add(Tok(s->LabelOpenToken)).Add(Tok(s->LabelToken)).Add(Tok(s->LabelCloseToken)).Break();
}

void Terminator(TPPText& t, TLzPlsql_Stmt* s) {
  if (s->SemicolonToken != nullptr) t.Add(Tok(s->SemicolonToken));
}

// A body one indentation step in, every line of it.
void Section(TPPText& t, WideStringView x) {
  const int32_t n = FmtOpt()->IndentSize();
  t.Blanks(n).Fix(x, n);
}

// The items of a list, a line break after each but the last.
WideString Stacked(TLz_List* List) {
  TPPText t;
  if (List == nullptr) return {};
  for (int32_t i = 0; i < List->Count(); ++i) {
    if (i > 0) t.Break();
    t.Add(PrettyOf(AsNode(List->GetItem(i))));
  }
  return std::move(t.Text);
}

}  // namespace ctlpp

// IF cond THEN, its section, the ELSIF parts at the IF's column, ELSE and
// END IF likewise.
WideString TLzPlsql_IfStmtPP::GetPrettyText() {
  auto* s = dynamic_cast<TLzPlsql_IfStmt*>(Owner());
  if (s == nullptr) return WrongOwnerText(TLzPlsql_IfStmt::StaticClassName(), Owner());
  TPPText t;
  ctlpp::Label(t, s);
  t.Add(ctlpp::Tok(ctlpp::Kw(s, 0)))
      .Blank()
      .Fix(ctlpp::PrettyOf(s->Condition), 3)
      .Blank()
      .Add(ctlpp::Tok(ctlpp::Kw(s, 1)))
      .NL();
  ctlpp::Section(t, ctlpp::PrettyOf(s->ThenBody));
  if (s->ElsifItems != nullptr) t.Break().Add(ctlpp::Stacked(s->ElsifItems));
  if (s->ElseItems != nullptr) {
    t.Break().Add(ctlpp::Tok(ctlpp::Kw(s, 2))).NL();
    ctlpp::Section(t, ctlpp::PrettyOf(s->ElseBody));
    t.Break().Add(ctlpp::Tok(ctlpp::Kw(s, 3))).Blank().Add(ctlpp::Tok(ctlpp::Kw(s, 4)));
  } else {
    t.Break().Add(ctlpp::Tok(ctlpp::Kw(s, 2))).Blank().Add(ctlpp::Tok(ctlpp::Kw(s, 3)));
  }
  ctlpp::Terminator(t, s);
  return std::move(t.Text);
}

WideString TLzPlsql_ElsifStmtPP::GetPrettyText() {
  auto* s = dynamic_cast<TLzPlsql_ElsifStmt*>(Owner());
  if (s == nullptr) return WrongOwnerText(TLzPlsql_ElsifStmt::StaticClassName(), Owner());
  TPPText t;
  t.Add(ctlpp::Tok(ctlpp::Kw(s, 0)))
      .Blank()
      .Fix(ctlpp::PrettyOf(s->Condition), 6)
      .Blank()
      .Add(ctlpp::Tok(ctlpp::Kw(s, 1)))
      .NL();
  ctlpp::Section(t, ctlpp::PrettyOf(s->Body));
  return std::move(t.Text);
}

// The keywords by form: 1 LOOP, END, LOOP; 2 WHILE, LOOP, END, LOOP; 3 FOR,
// IN, "..", LOOP, END, LOOP; 4 FOR, IN, REVERSE, "..", LOOP, END, LOOP; 5
// FOR, IN, "(", ")", LOOP, END, LOOP (the query's parentheses); 7 FOR, IN,
// "(", ")", LOOP, END, LOOP; 6 and 8 FOR, IN, LOOP, END, LOOP.
WideString TLzPlsql_LoopStmtPP::GetPrettyText() {
  auto* s = dynamic_cast<TLzPlsql_LoopStmt*>(Owner());
  if (s == nullptr) return WrongOwnerText(TLzPlsql_LoopStmt::StaticClassName(), Owner());
  TPPText t;
  ctlpp::Label(t, s);
  const WideString body = ctlpp::PrettyOf(s->Body);
  // FOR index IN, the start every FOR form shares.
  auto forIn = [&] {
    t.Add(ctlpp::Tok(ctlpp::Kw(s, 0)))
        .Blank()
        .Add(ctlpp::Tok(s->IndexToken))
        .Blank()
        .Add(ctlpp::Tok(ctlpp::Kw(s, 1)))
        .Blank();
  };
  // The body, then END LOOP from keyword End on.
  auto bodyAndEnd = [&](int32_t End, bool BreakBeforeEnd) {
    t.Break();
    ctlpp::Section(t, body);
    if (BreakBeforeEnd) {
      t.Break();
    } else {
      t.NL();
    }
    t.Add(ctlpp::Tok(ctlpp::Kw(s, End))).Blank().Add(ctlpp::Tok(ctlpp::Kw(s, End + 1)));
  };
  switch (s->LoopKind) {
    case 1:
      t.Add(ctlpp::Tok(ctlpp::Kw(s, 0)));
      bodyAndEnd(1, false);
      break;
    case 2:
      t.Add(ctlpp::Tok(ctlpp::Kw(s, 0)))
          .Blank()
          .Add(ctlpp::PrettyOf(s->Condition))
          .Blank()
          .Add(ctlpp::Tok(ctlpp::Kw(s, 1)));
      bodyAndEnd(2, false);
      break;
    case 3:
      forIn();
      t.Add(ctlpp::PrettyOf(s->LowerBound))
          .Add(ctlpp::Tok(ctlpp::Kw(s, 2)))
          .Blank()
          .Add(ctlpp::PrettyOf(s->UpperBound));
      t.Blank().Add(ctlpp::Tok(ctlpp::Kw(s, 3)));
      bodyAndEnd(4, true);
      break;
    case 4:
      forIn();
      t.Add(ctlpp::Tok(ctlpp::Kw(s, 2)))
          .Blank()
          .Add(ctlpp::PrettyOf(s->LowerBound))
          .Add(ctlpp::Tok(ctlpp::Kw(s, 3)));
      t.Add(ctlpp::PrettyOf(s->UpperBound)).Blank().Add(ctlpp::Tok(ctlpp::Kw(s, 4)));
      bodyAndEnd(5, true);
      break;
    case 5:
      // LOOP goes on a line of its own after the query.
      forIn();
      t.Add(ctlpp::Tok(ctlpp::Kw(s, 2)))
          .Hang(StatementPrettyText(s->Query))
          .Add(ctlpp::Tok(ctlpp::Kw(s, 3)));
      t.Break().Add(ctlpp::Tok(ctlpp::Kw(s, 4)));
      bodyAndEnd(5, true);
      break;
    case 6:
    case 8:
      forIn();
      t.Add(ctlpp::PrettyOf(s->CursorName)).Blank().Add(ctlpp::Tok(ctlpp::Kw(s, 2)));
      bodyAndEnd(3, true);
      break;
    case 7:
      forIn();
      t.Add(ctlpp::PrettyOf(s->CursorName)).Add(ctlpp::Tok(ctlpp::Kw(s, 2)));
      t.Add(GetListPrettyTextAligned(s->CursorArgs, 0)).Add(ctlpp::Tok(ctlpp::Kw(s, 3)));
      t.Blank().Add(ctlpp::Tok(ctlpp::Kw(s, 4)));
      bodyAndEnd(5, true);
      break;
    default:
      break;
  }
  if (s->EndLabelToken != nullptr) t.Blank().Add(ctlpp::Tok(s->EndLabelToken));
  ctlpp::Terminator(t, s);
  return std::move(t.Text);
}

// FORALL has neither label nor terminator: its DML statement ends it.
WideString TLzPlsql_ForallStmtPP::GetPrettyText() {
  auto* s = dynamic_cast<TLzPlsql_ForallStmt*>(Owner());
  if (s == nullptr) return WrongOwnerText(TLzPlsql_ForallStmt::StaticClassName(), Owner());
  TPPText t;
  t.Add(ctlpp::Tok(ctlpp::Kw(s, 0)))
      .Blank()
      .Add(ctlpp::Tok(s->IndexToken))
      .Blank()
      .Add(ctlpp::Tok(ctlpp::Kw(s, 1)));
  t.Blank().Add(ctlpp::PrettyOf(s->Bounds));
  if (s->SaveToken != nullptr) {
    t.Blank().Add(ctlpp::Tok(s->SaveToken)).Blank().Add(ctlpp::Tok(s->ExceptionsToken));
  }
  t.Break();
  ctlpp::Section(t, ctlpp::PrettyOf(s->Statement));
  return std::move(t.Text);
}

WideString TLzPlsql_CaseStmtPP::GetPrettyText() {
  auto* s = dynamic_cast<TLzPlsql_CaseStmt*>(Owner());
  if (s == nullptr) return WrongOwnerText(TLzPlsql_CaseStmt::StaticClassName(), Owner());
  TPPText t;
  ctlpp::Label(t, s);
  t.Add(ctlpp::PrettyOf(s->CaseExpr)).Blank().Add(ctlpp::Tok(ctlpp::Kw(s, 0)));
  if (s->EndLabelToken != nullptr) t.Blank().Hang(ctlpp::Tok(s->EndLabelToken));
  ctlpp::Terminator(t, s);
  return std::move(t.Text);
}

// The WHEN and ELSE lines two blanks in, whatever IndentSize is.
WideString TLzPlsql_CaseExprPP::GetPrettyText() {
  auto* c = dynamic_cast<TLzPlsql_CaseExpr*>(Owner());
  if (c == nullptr) return WrongOwnerText(TLzPlsql_CaseExpr::StaticClassName(), Owner());
  TPPText t;
  t.Add(ctlpp::Tok(ctlpp::Kw(c, 0)));
  if (c->Selector != nullptr) t.Blank().Hang(ctlpp::PrettyOf(c->Selector));
  t.Break().Blanks(2).Fix(ctlpp::Stacked(c->WhenClauses), 2);
  if (auto* holder = dynamic_cast<TLz_DummyNode*>(c->ElseNode)) {
    t.Break().Blanks(2).Add(ctlpp::Tok(AsToken(holder->Slot7)));
    if (c->ElseItems != nullptr) {
      t.Blank().Hang(ctlpp::PrettyOf(c->ElseBody));
    } else if (c->ElseValue != nullptr) {
      t.Blank().Hang(ctlpp::PrettyOf(c->ElseValue));
    }
  }
  t.Break().Add(ctlpp::Tok(ctlpp::Kw(c, 1)));
  return std::move(t.Text);
}

// The branch starts two blanks after THEN, its later lines under its first.
WideString TLzPlsql_CaseExprWhenClausePP::GetPrettyText() {
  auto* w = dynamic_cast<TLzPlsql_CaseExprWhenClause*>(Owner());
  if (w == nullptr) {
    return WrongOwnerText(TLzPlsql_CaseExprWhenClause::StaticClassName(), Owner());
  }
  TPPText t;
  t.Add(ctlpp::Tok(ctlpp::Kw(w, 0))).Blank().Fix(ctlpp::PrettyOf(w->Condition), 5);
  if (FmtOpt()->CaseThenInSameLine != 0) {
    t.Blank();
  } else {
    t.Break();
  }
  t.Add(ctlpp::Tok(ctlpp::Kw(w, 1)));
  if (w->Body != nullptr && w->Body->Items != nullptr) {
    t.Blanks(2).Hang(ctlpp::PrettyOf(w->Body));
  } else if (w->ResultValue != nullptr) {
    t.Blanks(2).Hang(ctlpp::PrettyOf(w->ResultValue));
  }
  return std::move(t.Text);
}

}  // namespace lz
