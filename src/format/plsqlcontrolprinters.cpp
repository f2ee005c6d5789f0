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

// The items of a list, a line break after each but the last, written as
// a text of their own.
void Stacked(TPPText& t, TLz_List* List) {
  if (List == nullptr) return;
  t.InPlace([List](TPPText& s) {
    for (int32_t i = 0; i < List->Count(); ++i) {
      if (i > 0) s.Break();
      plsqlpp::WriteChild(s, List->GetItem(i));
    }
  });
}

// A statement section, or the statements of Items, one step in.
void Section(TPPText& t, TlzPlsql_ProcSect* Body, TLz_List* Items) {
  plsqlpp::SectionOf(t, [Body, Items](TPPText& b) { plsqlpp::WriteSection(b, Body, Items); });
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
  Section(t, s->Body, s->StatementItems);
  if (s->LoopKind <= 2) {
    t.NL();
  } else {
    t.Break();
  }
  t.Add(Tok(plsqlpp::Kw(s, End))).Blank().Add(Tok(plsqlpp::Kw(s, End + 1)));
}

}  // namespace ctlpp

void TLzPlsql_IfStmtPP::Write(TPPText& out) {
  using plsqlpp::Child;
  using plsqlpp::Kw;
  using plsqlpp::Tok;
  plsqlpp::WriteStatement<TLzPlsql_IfStmt>(*this, out, [&](TPPText& t, auto* s) {
    // The condition's later lines three columns in, under its first word.
    t.Add(Tok(Kw(s, 0))).Blank().Fix(Child(s->Condition), 3).Blank().Add(Tok(Kw(s, 1))).NL();
    ctlpp::Section(t, s->ThenBody, s->ThenItems);
    if (s->ElsifItems != nullptr) ctlpp::Stacked(t.Break(), s->ElsifItems);
    if (s->ElseItems != nullptr) {
      t.Break().Add(Tok(Kw(s, 2))).NL();
      ctlpp::Section(t, s->ElseBody, s->ElseItems);
      t.Break().Add(Tok(Kw(s, 3))).Blank().Add(Tok(Kw(s, 4)));
    } else {
      t.Break().Add(Tok(Kw(s, 2))).Blank().Add(Tok(Kw(s, 3)));
    }
  });
}

void TLzPlsql_ElsifStmtPP::Write(TPPText& t) {
  using plsqlpp::Kw;
  using plsqlpp::Tok;
  WideString text;
  auto* s = plsqlpp::OwnerAs<TLzPlsql_ElsifStmt>(*this, text);
  if (s == nullptr) {
    t.Add(text);
    return;
  }
  t.Add(Tok(Kw(s, 0))).Blank().Fix(plsqlpp::Child(s->Condition), 6).Blank().Add(Tok(Kw(s, 1)));
  t.NL();
  ctlpp::Section(t, s->Body, s->StatementItems);
}

// The keywords by form: 1 LOOP, END, LOOP; 2 WHILE, LOOP, END, LOOP; 3 FOR,
// IN, "..", LOOP, END, LOOP; 4 FOR, IN, REVERSE, "..", LOOP, END, LOOP; 5
// FOR, IN, "(", ")", LOOP, END, LOOP (the query's parentheses); 7 FOR, IN,
// "(", ")", LOOP, END, LOOP; 6 and 8 FOR, IN, LOOP, END, LOOP.
void TLzPlsql_LoopStmtPP::Write(TPPText& out) {
  using plsqlpp::Child;
  using plsqlpp::Kw;
  using plsqlpp::Tok;
  plsqlpp::WriteStatement<TLzPlsql_LoopStmt>(*this, out, [&](TPPText& t, auto* s) {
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
void TLzPlsql_ForallStmtPP::Write(TPPText& t) {
  using plsqlpp::Kw;
  using plsqlpp::Tok;
  WideString text;
  auto* s = plsqlpp::OwnerAs<TLzPlsql_ForallStmt>(*this, text);
  if (s == nullptr) {
    t.Add(text);
    return;
  }
  t.Add(Tok(Kw(s, 0))).Blank().Add(Tok(s->IndexToken)).Blank().Add(Tok(Kw(s, 1)));
  t.Blank().Add(plsqlpp::Child(s->Bounds));
  if (s->SaveToken != nullptr) {
    t.Blank().Add(Tok(s->SaveToken)).Blank().Add(Tok(s->ExceptionsToken));
  }
  t.Break();
  plsqlpp::SectionOf(t, [s](TPPText& b) { plsqlpp::WriteChild(b, s->Statement); });
}

void TLzPlsql_CaseStmtPP::Write(TPPText& out) {
  using plsqlpp::Tok;
  plsqlpp::WriteStatement<TLzPlsql_CaseStmt>(*this, out, [&](TPPText& t, auto* s) {
    plsqlpp::WriteChild(t, s->CaseExpr);
    t.Blank().Add(Tok(plsqlpp::Kw(s, 0)));
    if (s->EndLabelToken != nullptr) t.Blank().Hang(Tok(s->EndLabelToken));
  });
}

// The WHEN and ELSE lines two blanks in, whatever IndentSize is.
void TLzPlsql_CaseExprPP::Write(TPPText& t) {
  using plsqlpp::Child;
  using plsqlpp::Kw;
  using plsqlpp::Tok;
  WideString text;
  auto* c = plsqlpp::OwnerAs<TLzPlsql_CaseExpr>(*this, text);
  if (c == nullptr) {
    t.Add(text);
    return;
  }
  t.Add(Tok(Kw(c, 0)));
  if (c->Selector != nullptr) t.Blank().Hang(Child(c->Selector));
  t.Break().Blanks(2).Nested(2, [c](TPPText& w) { ctlpp::Stacked(w, c->WhenClauses); });
  // The ELSE holder: ELSE in Slot7.
  if (auto* holder = dynamic_cast<TLz_DummyNode*>(c->ElseNode)) {
    t.Break().Blanks(2).Add(Tok(AsToken(holder->Slot(7))));
    if (c->ElseItems != nullptr) {
      t.Blank().Nested(t.Column(),
                       [c](TPPText& b) { plsqlpp::WriteSection(b, c->ElseBody, c->ElseItems); });
    } else if (c->ElseValue != nullptr) {
      t.Blank().Hang(Child(c->ElseValue));
    }
  }
  t.Break().Add(Tok(Kw(c, 1)));
}

// The branch starts two blanks after THEN, its later lines under its first;
// the condition's later lines five columns in, under its first word.
void TLzPlsql_CaseExprWhenClausePP::Write(TPPText& t) {
  using plsqlpp::Child;
  using plsqlpp::Kw;
  using plsqlpp::Tok;
  WideString text;
  auto* w = plsqlpp::OwnerAs<TLzPlsql_CaseExprWhenClause>(*this, text);
  if (w == nullptr) {
    t.Add(text);
    return;
  }
  t.Add(Tok(Kw(w, 0))).Blank().Fix(Child(w->Condition), 5);
  if (FmtOpt()->CaseThenInSameLine != 0) {
    t.Blank();
  } else {
    t.Break();
  }
  t.Add(Tok(Kw(w, 1)));
  if (w->StatementItems != nullptr || (w->Body != nullptr && w->Body->Items != nullptr)) {
    t.Blanks(2).Nested(t.Column(),
                       [w](TPPText& b) { plsqlpp::WriteSection(b, w->Body, w->StatementItems); });
  } else if (w->ResultValue != nullptr) {
    t.Blanks(2).Hang(Child(w->ResultValue));
  }
}

}  // namespace lz
