// The printers of IF, ELSIF, the loops, FORALL and CASE.
#include "format/plsqlcontrolprinters.h"

#include <utility>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "statementstructure/selectstatement.h"

namespace lz {

void TLzPlsql_IfStmt::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_IfStmtPP>(this); }
void TLzPlsql_ElsifStmt::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_ElsifStmtPP>(this); }
void TLzPlsql_LoopStmt::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_LoopStmtPP>(this); }
void TLzPlsql_ForallStmt::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_ForallStmtPP>(this); }
void TLzPlsql_CaseStmt::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_CaseStmtPP>(this); }
void TLzPlsql_CaseExpr::InitPrettyPrinter() { plsqlpp::Attach<TLzPlsql_CaseExprPP>(this); }
void TLzPlsql_CaseExprWhenClause::InitPrettyPrinter() {
  plsqlpp::Attach<TLzPlsql_CaseExprWhenClausePP>(this);
}

namespace ctlpp {

using plsqlpp::Child;
using plsqlpp::Tok;

// The items of a list, a line break after each but the last.
WideString Stacked(TLz_List* List) {
  TPPText t;
  if (List == nullptr) return {};
  for (int32_t i = 0; i < List->Count(); ++i) {
    if (i > 0) t.Break();
    t.Add(Child(List->GetItem(i)));
  }
  return std::move(t.Text);
}

// FOR index IN and a blank, the start every FOR form shares.
void ForIn(TPPText& t, TLzPlsql_LoopStmt* s) {
  t.Add(Tok(plsqlpp::Kw(s, 0))).Blank().Add(Tok(s->IndexToken)).Blank();
  t.Add(Tok(plsqlpp::Kw(s, 1))).Blank();
}

// The body on the next lines one step in, then END LOOP from keyword End
// on. The plain and WHILE loops end their body with a line break whatever
// it ends with; the FOR loops only when it has none.
void BodyAndEnd(TPPText& t, TLzPlsql_LoopStmt* s, int32_t End) {
  t.Break();
  plsqlpp::Section(t, plsqlpp::SectionText(s->Body, s->StatementItems));
  if (s->LoopKind <= 2) {
    t.NL();
  } else {
    t.Break();
  }
  t.Add(Tok(plsqlpp::Kw(s, End))).Blank().Add(Tok(plsqlpp::Kw(s, End + 1)));
}

}  // namespace ctlpp

WideString TLzPlsql_IfStmtPP::GetPrettyText() {
  using plsqlpp::Child;
  using plsqlpp::Kw;
  using plsqlpp::Tok;
  return plsqlpp::StatementText<TLzPlsql_IfStmt>(*this, [&](TPPText& t, auto* s) {
    // The condition's later lines three columns in, under its first word.
    t.Add(Tok(Kw(s, 0))).Blank().Fix(Child(s->Condition), 3).Blank().Add(Tok(Kw(s, 1))).NL();
    plsqlpp::Section(t, plsqlpp::SectionText(s->ThenBody, s->ThenItems));
    if (s->ElsifItems != nullptr) t.Break().Add(ctlpp::Stacked(s->ElsifItems));
    if (s->ElseItems != nullptr) {
      t.Break().Add(Tok(Kw(s, 2))).NL();
      plsqlpp::Section(t, plsqlpp::SectionText(s->ElseBody, s->ElseItems));
      t.Break().Add(Tok(Kw(s, 3))).Blank().Add(Tok(Kw(s, 4)));
    } else {
      t.Break().Add(Tok(Kw(s, 2))).Blank().Add(Tok(Kw(s, 3)));
    }
  });
}

WideString TLzPlsql_ElsifStmtPP::GetPrettyText() {
  using plsqlpp::Kw;
  using plsqlpp::Tok;
  WideString text;
  auto* s = plsqlpp::OwnerAs<TLzPlsql_ElsifStmt>(*this, text);
  if (s == nullptr) return text;
  TPPText t;
  t.Add(Tok(Kw(s, 0))).Blank().Fix(plsqlpp::Child(s->Condition), 6).Blank().Add(Tok(Kw(s, 1)));
  t.NL();
  plsqlpp::Section(t, plsqlpp::SectionText(s->Body, s->StatementItems));
  return std::move(t.Text);
}

// The keywords by form: 1 LOOP, END, LOOP; 2 WHILE, LOOP, END, LOOP; 3 FOR,
// IN, "..", LOOP, END, LOOP; 4 FOR, IN, REVERSE, "..", LOOP, END, LOOP; 5
// FOR, IN, "(", ")", LOOP, END, LOOP (the query's parentheses); 7 FOR, IN,
// "(", ")", LOOP, END, LOOP; 6 and 8 FOR, IN, LOOP, END, LOOP.
WideString TLzPlsql_LoopStmtPP::GetPrettyText() {
  using plsqlpp::Child;
  using plsqlpp::Kw;
  using plsqlpp::Tok;
  return plsqlpp::StatementText<TLzPlsql_LoopStmt>(*this, [&](TPPText& t, auto* s) {
    switch (s->LoopKind) {
      case 1:
        t.Add(Tok(Kw(s, 0)));
        ctlpp::BodyAndEnd(t, s, 1);
        break;
      case 2:
        t.Add(Tok(Kw(s, 0))).Blank().Add(Child(s->Condition)).Blank().Add(Tok(Kw(s, 1)));
        ctlpp::BodyAndEnd(t, s, 2);
        break;
      case 3:
        // The range token: a blank after it, none before.
        ctlpp::ForIn(t, s);
        t.Add(Child(s->LowerBound)).Add(Tok(Kw(s, 2))).Blank().Add(Child(s->UpperBound));
        t.Blank().Add(Tok(Kw(s, 3)));
        ctlpp::BodyAndEnd(t, s, 4);
        break;
      case 4:
        // The range token: no blank on either side.
        ctlpp::ForIn(t, s);
        t.Add(Tok(Kw(s, 2))).Blank().Add(Child(s->LowerBound)).Add(Tok(Kw(s, 3)));
        t.Add(Child(s->UpperBound)).Blank().Add(Tok(Kw(s, 4)));
        ctlpp::BodyAndEnd(t, s, 5);
        break;
      case 5:
        // The query's later lines under its first character; LOOP on a line
        // of its own after it.
        ctlpp::ForIn(t, s);
        t.Add(Tok(Kw(s, 2))).Hang(StatementPrettyText(s->Query)).Add(Tok(Kw(s, 3)));
        t.Break().Add(Tok(Kw(s, 4)));
        ctlpp::BodyAndEnd(t, s, 5);
        break;
      case 6:
      case 8:
        ctlpp::ForIn(t, s);
        t.Add(Child(s->CursorName)).Blank().Add(Tok(Kw(s, 2)));
        ctlpp::BodyAndEnd(t, s, 3);
        break;
      case 7:
        ctlpp::ForIn(t, s);
        t.Add(Child(s->CursorName)).Add(Tok(Kw(s, 2)));
        t.Add(GetListPrettyTextAligned(s->CursorArgs, 0)).Add(Tok(Kw(s, 3)));
        t.Blank().Add(Tok(Kw(s, 4)));
        ctlpp::BodyAndEnd(t, s, 5);
        break;
      default:
        break;
    }
    plsqlpp::BlankTok(t, s->EndLabelToken);
  });
}

// FORALL has neither label nor terminator: its DML statement ends it.
WideString TLzPlsql_ForallStmtPP::GetPrettyText() {
  using plsqlpp::Kw;
  using plsqlpp::Tok;
  WideString text;
  auto* s = plsqlpp::OwnerAs<TLzPlsql_ForallStmt>(*this, text);
  if (s == nullptr) return text;
  TPPText t;
  t.Add(Tok(Kw(s, 0))).Blank().Add(Tok(s->IndexToken)).Blank().Add(Tok(Kw(s, 1)));
  t.Blank().Add(plsqlpp::Child(s->Bounds));
  if (s->SaveToken != nullptr) {
    t.Blank().Add(Tok(s->SaveToken)).Blank().Add(Tok(s->ExceptionsToken));
  }
  t.Break();
  plsqlpp::Section(t, plsqlpp::Child(s->Statement));
  return std::move(t.Text);
}

WideString TLzPlsql_CaseStmtPP::GetPrettyText() {
  using plsqlpp::Tok;
  return plsqlpp::StatementText<TLzPlsql_CaseStmt>(*this, [&](TPPText& t, auto* s) {
    t.Add(plsqlpp::Child(s->CaseExpr)).Blank().Add(Tok(plsqlpp::Kw(s, 0)));
    if (s->EndLabelToken != nullptr) t.Blank().Hang(Tok(s->EndLabelToken));
  });
}

// The WHEN and ELSE lines two blanks in, whatever IndentSize is.
WideString TLzPlsql_CaseExprPP::GetPrettyText() {
  using plsqlpp::Child;
  using plsqlpp::Kw;
  using plsqlpp::Tok;
  WideString text;
  auto* c = plsqlpp::OwnerAs<TLzPlsql_CaseExpr>(*this, text);
  if (c == nullptr) return text;
  TPPText t;
  t.Add(Tok(Kw(c, 0)));
  if (c->Selector != nullptr) t.Blank().Hang(Child(c->Selector));
  t.Break().Blanks(2).Fix(ctlpp::Stacked(c->WhenClauses), 2);
  // The ELSE holder: ELSE in Slot7.
  if (auto* holder = dynamic_cast<TLz_DummyNode*>(c->ElseNode)) {
    t.Break().Blanks(2).Add(Tok(AsToken(holder->Slot(7))));
    if (c->ElseItems != nullptr) {
      t.Blank().Hang(plsqlpp::SectionText(c->ElseBody, c->ElseItems));
    } else if (c->ElseValue != nullptr) {
      t.Blank().Hang(Child(c->ElseValue));
    }
  }
  t.Break().Add(Tok(Kw(c, 1)));
  return std::move(t.Text);
}

// The branch starts two blanks after THEN, its later lines under its first;
// the condition's later lines five columns in, under its first word.
WideString TLzPlsql_CaseExprWhenClausePP::GetPrettyText() {
  using plsqlpp::Child;
  using plsqlpp::Kw;
  using plsqlpp::Tok;
  WideString text;
  auto* w = plsqlpp::OwnerAs<TLzPlsql_CaseExprWhenClause>(*this, text);
  if (w == nullptr) return text;
  TPPText t;
  t.Add(Tok(Kw(w, 0))).Blank().Fix(Child(w->Condition), 5);
  if (FmtOpt()->CaseThenInSameLine != 0) {
    t.Blank();
  } else {
    t.Break();
  }
  t.Add(Tok(Kw(w, 1)));
  if (w->StatementItems != nullptr || (w->Body != nullptr && w->Body->Items != nullptr)) {
    t.Blanks(2).Hang(plsqlpp::SectionText(w->Body, w->StatementItems));
  } else if (w->ResultValue != nullptr) {
    t.Blanks(2).Hang(Child(w->ResultValue));
  }
  return std::move(t.Text);
}

}  // namespace lz
