// The DB2 grammar of the SQL PL statements: the nodes the branches, loops,
// cursor and transfer statements, CALL, SET and the statements kept as their
// words give, and the forms it refuses.
#include <gtest/gtest.h>

#include <string>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodekinds.h"
#include "nodes/rawnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/db2/db2controlnodes.h"
#include "parse/db2/db2routinenodes.h"
#include "parse/db2/db2stmtnodes.h"
#include "parse/db2/lzparserdb2sql.h"
#include "support/exprshape.h"
#include "support/parsefixture.h"

namespace lz {
namespace db2sqlpltest {

using test::ExprShape;
using test::TokenShape;

// Runs the DB2 grammar alone over a piece of text and compares the node tree it builds with an
// expected string. The constructor sets up the script's tokens and then parses, so a finished
// object already holds its result, 0 for accepted text, and its root node. Shape turns that root
// into a string, calling itself through Body and Else for nested statements, with "-" standing for
// an absent part. One test walks a table of texts and shapes; the other expects a nonzero result
// for forms the grammar refuses.
class TPl : public test::TParseFixture<TLzParserdb2Sql> {
 public:
  explicit TPl(std::u16string_view text) : TParseFixture(text, DbVDB2) {
    UseScriptTokens(text);
    result = Run();
  }
  int32_t result = -1;
};

// The "-" keeps each optional part in its place, so a shape tells which one is missing: "(FETCH -
// c into [v] - -)" has no FROM, no USING and no descriptor name.
std::string Tok(TSourceToken* t) { return t != nullptr ? TokenShape(t) : "-"; }

// The tokens a node collected, one blank between them and none before the first; a node that
// collected none gives an empty string. For a raw SET the word SET is not among them, while for a
// kept statement its first word is.
std::string Words(TLz_Node* n) {
  std::string text;
  for (int32_t i = 0; i < KeywordCount(n); ++i) text += (i > 0 ? " " : "") + Tok(KeywordAt(n, i));
  return text;
}

// Declared ahead because Body and Shape call each other.
std::string Shape(TLz_Node* n);

// A body: its statements, each with ";" when its node kept one.
std::string Body(TLz_Node* list) {
  // A null cast gives "-", so a body that is no list differs from an empty list, which gives "[]".
  auto* l = NodeCast<TLz_List>(list);
  if (l == nullptr) return "-";
  std::string text = "[";
  for (int32_t i = 0; i < l->Count(); ++i) {
    TLz_Node* item = AsNode(l->GetItem(i));
    text += (i > 0 ? " " : "") + Shape(item);
    if (item->StatementSemicolon() != nullptr) text += ";";
  }
  return text + "]";
}

// The word comes from slot 1 and the body from Node5. The result starts with its own blank and is
// empty without a clause, so callers append it directly.
std::string Else(TLz_DummyNode* e) {
  return e != nullptr ? " " + Tok(AsToken(e->Slot(1))) + " " + Body(e->Node5) : "";
}

// The label a loop node holds itself. The start label's token includes its colon and the end
// label's does not, as in "(lbl: WHILE ... while lbl)". Each helper brings its own blank, after
// the one and before the other.
std::string Label(_TDb2CustomStmt* n) {
  return n->LabelToken != nullptr ? Tok(n->LabelToken) + " " : "";
}
std::string EndLabel(_TDb2CustomStmt* n) {
  return n->EndLabelToken != nullptr ? " " + Tok(n->EndLabelToken) : "";
}

// A statement node as its words and parts, its sub-statements nested.
std::string Shape(TLz_Node* n) {
  if (n == nullptr) return "-";
  // A body statement's wrapper: its label in braces, and its statement.
  if (auto* w = NodeCast<_TDb2SqlProcedureStatement>(n)) {
    return (w->LabelToken != nullptr ? "{" + Tok(w->LabelToken) + "} " : "") + Shape(w->Statement);
  }
  if (auto* i = NodeCast<_TDb2IfStmt>(n)) {
    std::string text = "IF " + ExprShape(i->Condition) + " " + Body(i->ThenStatementNodes);
    // A missing list means no ELSEIF branch, so it is tested before its count is read.
    for (int32_t k = 0; i->ElseIfList != nullptr && k < i->ElseIfList->Count(); ++k) {
      auto* e = NodeCast<_TDb2ElseIf>(i->ElseIfList->GetItem(k));
      text += " ELSEIF " + ExprShape(e->Condition) + " " + Body(e->StatementNodes);
    }
    // IF and ELSEIF in a shape are fixed text, but the closing "end if" is read from the node's
    // tokens and so shows that both were kept, in the case the script wrote them.
    return "(" + text + Else(i->ElseClause) + " " + Tok(i->EndKeyword) + " " +
           Tok(i->EndIfKeyword) + ")";
  }
  if (auto* c = NodeCast<_TDb2CaseStmt>(n)) {
    // The node holds one of two bodies: the simple form has an operand before its WHEN branches,
    // the searched form has none and is marked "searched". From here on both are read through the
    // same pointer.
    _TDb2CaseStmtBody* body = c->SimpleCase;
    std::string text = "CASE";
    if (c->SimpleCase != nullptr) {
      text += " " + ExprShape(c->SimpleCase->CaseOperand);
    } else {
      body = c->SearchedCase;
      text += " searched";
    }
    for (int32_t k = 0; body != nullptr && k < body->WhenClauses->Count(); ++k) {
      auto* w = NodeCast<_TDb2CaseStmtWhenClause>(body->WhenClauses->GetItem(k));
      text += " WHEN " + ExprShape(w->Condition) + " " + Body(w->StatementNodes);
    }
    // Of END CASE only the second word is written, hence the lone "case" at the end of the shape.
    return "(" + text + Else(body->ElseClause) + " " + Tok(c->EndCaseKeyword) + ")";
  }
  if (auto* w = NodeCast<_TDb2WhileStmt>(n)) {
    return "(" + Label(w) + "WHILE " + ExprShape(w->Condition) + " " + Body(w->StatementNodes) +
           " " + Tok(w->EndWhileKeyword) + EndLabel(w) + ")";
  }
  if (auto* r = NodeCast<_TDb2RepeatStmt>(n)) {
    return "(" + Label(r) + "REPEAT " + Body(r->StatementNodes) + " UNTIL " +
           ExprShape(r->Condition) + " " + Tok(r->EndRepeatKeyword) + EndLabel(r) + ")";
  }
  if (auto* l = NodeCast<_TDb2LoopStmt>(n)) {
    return "(" + Label(l) + "LOOP " + Body(l->StatementNodes) + " " + Tok(l->EndLoopKeyword) +
           EndLabel(l) + ")";
  }
  if (auto* f = NodeCast<_TDb2ForStmt>(n)) {
    // Stays empty when the loop names no cursor: "for r as select" gives "(FOR r query", while
    // "for r as c1 cursor with hold for" gives "(FOR r c1 cursor with hold for query".
    std::string cursor;
    if (f->CursorName != nullptr) {
      cursor = Tok(f->CursorName) + " " + Tok(f->CursorKeyword) + " ";
      if (f->WithKeyword != nullptr)
        cursor += Tok(f->WithKeyword) + " " + Tok(f->HoldKeyword) + " ";
      cursor += Tok(f->CursorForKeyword) + " ";
    }
    return "(" + Label(f) + "FOR " + Tok(f->LoopName) + " " + cursor +
           (NodeCast<TLz_SelectStmt>(f->Query) != nullptr ? "query " : "? ") +
           Body(f->StatementNodes) + " " + Tok(f->EndForKeyword) + EndLabel(f) + ")";
  }
  if (auto* s = NodeCast<_TDb2SetVariableStatement>(n)) {
    // The number is the form of the SET: 1 for assignments, whose expressions follow, and 2 for a
    // statement kept as its words.
    if (s->SetForm == kDb2SetRawTokens) return "(SET 2 " + Words(s) + ")";
    return "(SET " + std::to_string(s->SetForm) + " " + ExprShape(s->Assignments) + ")";
  }
  if (auto* c = NodeCast<_TDb2CallStmt>(n)) {
    return "(CALL " + WideToUtf8(c->ProcedureName->GetAsText()) +
           (c->Arguments != nullptr ? " " + ExprShape(c->Arguments) : "") + ")";
  }
  if (auto* s = NodeCast<_TDb2SignalStatement>(n)) {
    return "(" + WideToUtf8(s->GetAsText()) + ")";
  }
  if (auto* r = NodeCast<_TDb2ReturnStmt>(n)) {
    // A bare query is held apart from a value. "return select a from t" comes here, but "return
    // (select a from t)" is a value that happens to be a subquery.
    if (r->ReturnQuery != nullptr) return "(RETURN query)";
    return "(RETURN " + ExprShape(r->ReturnValue) + ")";
  }
  if (auto* o = NodeCast<_TDb2OpenCursorStmt>(n)) {
    // Five positions in fixed order: cursor, USING, variables, DESCRIPTOR and its name. "open c"
    // therefore gives "(OPEN c - - - -)".
    return "(OPEN " + Tok(o->CursorNameToken) + " " + Tok(o->UsingToken) + " " +
           ExprShape(o->UsingVariables) + " " + Tok(o->DescriptorToken) + " " +
           Tok(o->DescriptorNameToken) + ")";
  }
  if (auto* f = NodeCast<_TDb2FetchCursorStmt>(n)) {
    // The word DESCRIPTOR is not written here, unlike for OPEN, so "using descriptor d" ends as
    // "using d".
    return "(FETCH " + Tok(f->FromToken) + " " + Tok(f->CursorNameToken) + " " + Tok(f->IntoToken) +
           " " + ExprShape(f->IntoVariables) + " " + Tok(f->UsingToken) + " " +
           Tok(f->DescriptorNameToken) + ")";
  }
  if (auto* c = NodeCast<_TDb2CloseCursorStmt>(n)) {
    return "(CLOSE " + Tok(c->CursorNameToken) + " " + Tok(c->WithToken) + " " +
           Tok(c->ReleaseToken) + ")";
  }
  if (auto* t = NodeCast<_TDb2LeaveStmt>(n)) return "(LEAVE " + Tok(t->LabelNameToken) + ")";
  if (auto* t = NodeCast<_TDb2IterateStmt>(n)) return "(ITERATE " + Tok(t->LabelNameToken) + ")";
  if (auto* t = NodeCast<_TDb2GotoStmt>(n)) return "(GOTO " + Tok(t->LabelNameToken) + ")";
  if (NodeCast<_TDb2DummyStmt>(n) != nullptr) return "(KEPT " + Words(n) + ")";
  if (NodeCast<TLz_SelectStmt>(n) != nullptr) return "(SELECT)";
  // A node of another kind shows its class name, so an unexpected tree appears by name in the
  // failure message.
  return std::string("(") + std::string(n->ClassName()) + ")";
}

struct TreeRow {
  const char16_t* sql;
  const char* shape;
};

// In a shape, square brackets hold a body or an expression list, and a ";" after a nested
// statement means that its node kept the token. The body in "if a then goto l; end if" thus reads
// "[(GOTO l);]".
const TreeRow kTrees[] = {
    {u"if a > 1 then set x = 1; elseif a = 0 then set x = 2; set y = 3; else leave l; end if",
     "(IF (Comparison > a 1) [(SET 1 [(Comparison = x 1)]);] ELSEIF (Comparison = a 0) [(SET 1 "
     "[(Comparison = x 2)]); (SET 1 [(Comparison = y 3)]);] else [(LEAVE l);] end if)"},
    {u"if a then goto l; end if", "(IF a [(GOTO l);] end if)"},
    // CASE, LOOP and the cursor statements stand in bodies only.
    {u"if x then case a when 1 then iterate l; when 2 then call p; else call q (1, b); end case; "
     u"end if",
     "(IF x [(CASE a WHEN 1 [(ITERATE l);] WHEN 2 [(CALL p);] else [(CALL q [1 b]);] case);] end "
     "if)"},
    {u"if x then case when a > 1 then return 1; end case; end if",
     "(IF x [(CASE searched WHEN (Comparison > a 1) [(RETURN 1);] case);] end if)"},
    {u"lbl: while a < 10 do set a = a + 1; end while lbl",
     "(lbl: WHILE (Comparison < a 10) [(SET 1 [(Comparison = a (Arithmetic + a 1))]);] while "
     "lbl)"},
    {u"repeat fetch c into v; until v > 1 end repeat",
     "(REPEAT [(FETCH - c into [v] - -);] UNTIL (Comparison > v 1) repeat)"},
    {u"for r as select a from t do open c; close c with release; end for",
     "(FOR r query [(OPEN c - - - -); (CLOSE c with release);] for)"},
    {u"for r as c1 cursor with hold for select a from t do set x = r.a; end for",
     "(FOR r c1 cursor with hold for query [(SET 1 [(Comparison = x r.a)]);] for)"},
    {u"for r as c1 cursor for select a from t do fetch from c using descriptor d; end for",
     "(FOR r c1 cursor for query [(FETCH from c - - using d);] for)"},
    // A label before a loop in a body is the loop's own, one before a data
    // statement its wrapper's.
    {u"while 1 = 1 do l2: loop leave l2; end loop l2; l3: set x = 1; end while",
     "(WHILE (Comparison = 1 1) [(l2: LOOP [(LEAVE l2);] loop l2); {l3:} (SET 1 [(Comparison = x "
     "1)]);] while)"},
    {u"set integrity for t immediate checked", "(SET 2 integrity for t immediate checked)"},
    {u"set current refresh", "(SET 2 current refresh)"},
    // The words kept end at the body statement's ";", which stays the body's.
    {u"if a then set integrity for t off; set current refresh; refresh table t; leave l; end if",
     "(IF a [(SET 2 integrity for t off); (SET 2 current refresh); (KEPT refresh table t); "
     "(LEAVE l);] end if)"},
    {u"set current schema = x", "(SET 1 [(Comparison = current schema x)])"},
    {u"set current refresh age = 1", "(SET 1 [(Comparison = current refresh age 1)])"},
    {u"signal sqlstate value '70001'", "(signal sqlstate value '70001')"},
    {u"signal sqlstate value sqlstate", "(signal sqlstate value sqlstate)"},
    {u"return (select a from t)", "(RETURN (subquery - (select a from t) -))"},
    {u"return select a from t", "(RETURN query)"},
    {u"return with q as (select a from t) select a from q", "(RETURN query)"},
    {u"refresh table t1, t2", "(KEPT refresh table t1 , t2)"},
    {u"connect to db user u", "(KEPT connect to db user u)"},
    {u"if a then open c using x, y; fetch c into x, y; end if",
     "(IF a [(OPEN c using [x y] - -); (FETCH - c into [x y] - -);] end if)"},
};

TEST(Db2SqlPlGrammar, Trees) {
  for (const TreeRow& row : kTrees) {
    SCOPED_TRACE(WideToUtf8(WideString(row.sql)));
    TPl p(row.sql);
    // On failure the parser's own reports are printed, and the tree is not read.
    ASSERT_EQ(p.result, 0) << p.Reports();
    EXPECT_EQ(Shape(p.parser.RootNode), row.shape);
  }
}

// What the grammar refuses: a label before a statement that takes none, a
// body statement without its ";", a word after SET CURRENT REFRESH other
// than AGE, CALL with empty parentheses.
TEST(Db2SqlPlGrammar, Refused) {
  // Several rows sit next to an accepted form in kTrees: "call p;" is read in a body but "call p
  // ()" is not, and "set current refresh" ends well alone but not before "deferred".
  const char16_t* rows[] = {
      u"while a do l: if a then leave l; end if; end while",
      u"while a do l: leave l; end while",
      u"while a do l: close c; end while",
      u"if a then leave l end if",
      u"set current refresh deferred",
      u"call p ()",
  };
  for (const char16_t* sql : rows) {
    TPl p(sql);
    // EXPECT_ and not ASSERT_, so each row is tried even after one was wrongly accepted.
    EXPECT_NE(p.result, 0) << WideToUtf8(WideString(sql));
  }
}

}  // namespace db2sqlpltest
}  // namespace lz
