// The PL/SQL parser over the Oracle lexer's tokens: its parse loop (error
// reports, recovery through the error productions, the end of the input,
// the stacks' limit), the raw capture of embedded SQL, and the trees the
// grammar builds for the units.
#include "parse/oracle/lzparseroracleplsql.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/smallnodes.h"
#include "oracleplsqlparsetables.h"
#include "parse/oracle/oraclesqlstatement.h"
#include "parse/oracle/plsqlnodes.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/selectstatement.h"

namespace lz {
namespace {

struct TReport {
  uint8_t Type;
  WideString Hint, Token;
  int32_t Line, Column;
};

// One PL/SQL unit: the Oracle tokens of a text, a script statement holding
// them and the parser bound to it, its reports collected.
class Unit {
 public:
  explicit Unit(std::u16string_view text) : component(DbVOracle), statement(DbVOracle) {
    component.ParseStrToTokenList(&tokenOwner, text, &tokens, false);
    for (int32_t i = 0; i < tokens.Count(); ++i) statement.AddToken(tokens[i]);
    parser.SourceTokenList = statement.SourceTokens;
    parser.Statement = &statement;
    parser.TokenIndex = 0;
    parser.OnError = [this](uint8_t type, WideStringView hint, WideStringView token,
                            int32_t line, int32_t column) {
      reports.push_back({type, WideString(hint), WideString(token), line, column});
      return true;
    };
  }
  int32_t Parse() { return parser.yyparse(); }
  template <class T>
  T* Root() {
    return dynamic_cast<T*>(parser.RootNode);
  }

  TZelkorSqlParser component;
  TLzComponent tokenOwner;
  TSourceTokenList tokens{false};
  TPlsqlStatement statement;
  TLzParserOraclePlsql parser;
  std::vector<TReport> reports;
};

template <class T>
T* Item(TLz_List* list, int32_t i) {
  if (list == nullptr || i >= list->Count()) return nullptr;
  return dynamic_cast<T*>(static_cast<TLz_Node*>(list->GetItem(i)));
}
WideString Text(TSourceToken* token) {
  return token != nullptr ? WideString(token->GetTokenText()) : WideString(u"<nil>");
}
WideString Text(TLz_Node* node) { return node != nullptr ? node->GetAsText() : u"<nil>"; }
// An expression with its grouping shown: (left op right).
WideString Shape(TLz_Node* node) {
  auto* e = dynamic_cast<TLzCustomExpression*>(node);
  if (e == nullptr || e->OpType == Expr_Attr || e->OpType == Expr_Const ||
      e->OpType == Expr_FuncCall) {
    return Text(node);
  }
  if (e->OpType == Expr_Parenthesis) return u"[" + Shape(e->LeftOperand) + u"]";
  WideString s = u"(";
  if (e->LeftOperand != nullptr) s += Shape(e->LeftOperand) + u" ";
  s += Text(e->OperatorToken);
  if (e->RightOperand != nullptr) s += u" " + Shape(e->RightOperand);
  return s + u")";
}
WideString Keywords(TLz_Node* node) {
  WideString s;
  if (node == nullptr || node->KeywordTokens == nullptr) return s;
  for (int32_t i = 0; i < node->KeywordTokens->Count(); ++i) {
    if (!s.empty()) s += u' ';
    s += (*node->KeywordTokens)[i]->GetTokenText();
  }
  return s;
}
WideString TokensText(TSourceTokenList* list) {
  WideString s;
  for (int32_t i = 0; i < list->Count(); ++i) s += (*list)[i]->GetTokenText();
  return s;
}

class PlsqlParserTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

// The loop: what is reported, where, and what the parse ends with.
TEST_F(PlsqlParserTest, LoopResultsAndReports) {
  const struct {
    const char16_t* text;
    int32_t result;
    bool root;
    std::vector<const char16_t*> reportedAt;  // token texts, in order
  } cases[] = {
      {u"-- nothing\n/* here */  ", 1, false, {}},
      {u"BEGIN NULL; END;", 0, true, {}},
      // An unbroken run of errors is reported once.
      {u"BEGIN x y; x := 1; END;", 0, true, {u"y"}},
      {u"BEGIN x y z w; x := 1; END;", 0, true, {u"y"}},
      // Two broken statements, each reported.
      {u"BEGIN x y; x := 1; a b; END;", 0, true, {u"y", u"b"}},
      // The skip takes END and the last ";": the block never ends, and the
      // end of the tokens ends the parse without a root.
      {u"BEGIN x := ; END;", 0, false, {u";"}},
      {u"BEGIN x := 1", 0, false, {u""}},
      // After the whole unit no state takes the error token.
      {u"BEGIN NULL; END; x", 1, true, {u"x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    Unit u(c.text);
    EXPECT_EQ(u.Parse(), c.result);
    EXPECT_EQ(u.parser.RootNode != nullptr, c.root);
    ASSERT_EQ(u.reports.size(), c.reportedAt.size());
    for (size_t i = 0; i < u.reports.size(); ++i) {
      EXPECT_EQ(u.reports[i].Type, kSyntaxErrorExpected);
      EXPECT_EQ(u.reports[i].Token, c.reportedAt[i]);
    }
  }
}

TEST_F(PlsqlParserTest, ABrokenStatementBecomesADummyStatement) {
  Unit u(u"BEGIN x y; x := 1; END;");
  ASSERT_EQ(u.Parse(), 0);
  auto* block = u.Root<TLzPlsql_Block>();
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(block->StatementItems->Count(), 2);
  auto* dummy = Item<TLzPlsql_DummyStmt>(block->StatementItems, 0);
  ASSERT_NE(dummy, nullptr);
  EXPECT_EQ(TokensText(dummy->Tokens), u" x y;");
  EXPECT_NE(Item<TLzPlsql_AssignStmt>(block->StatementItems, 1), nullptr);
  ASSERT_EQ(u.reports.size(), 1u);
  EXPECT_EQ(u.reports[0].Line, 1);
  EXPECT_EQ(u.reports[0].Column, 9);
}

TEST_F(PlsqlParserTest, TheEndOfTheInputIsReportedAtItsOwnToken) {
  Unit u(u"BEGIN x := 1");
  EXPECT_EQ(u.Parse(), 0);
  ASSERT_EQ(u.reports.size(), 1u);
  EXPECT_EQ(u.reports[0].Token, u"");
  EXPECT_EQ(u.reports[0].Line, -1);
  EXPECT_EQ(u.reports[0].Column, -1);
  // The construct a ";" ends was ended first; the state after it expects
  // only the ";", which has no name.
  EXPECT_EQ(u.reports[0].Hint, u"Unknown");
}

// A block without its last ";": reported once at the end, no root.
TEST_F(PlsqlParserTest, ABlockNeedsItsSemicolon) {
  Unit u(u"BEGIN NULL; END");
  u.Parse();
  EXPECT_EQ(u.parser.RootNode, nullptr);
  ASSERT_EQ(u.reports.size(), 1u);
  EXPECT_EQ(u.reports[0].Line, -1);
}

TEST_F(PlsqlParserTest, TheStopCodeIsAlwaysAnError) {
  Unit u(u"BEGIN x := 1; END;");
  // The token handler's stop: "x" gets the code no lexer makes.
  u.statement.SourceTokens->GetToken(2)->TokenCode = TLzParserOraclePlsql::kAbortTokenCode;
  EXPECT_EQ(u.Parse(), 0);
  ASSERT_EQ(u.reports.size(), 1u);
  EXPECT_EQ(u.reports[0].Token, u"x");
}

// The expected tokens: the names of the state's entries, in table order,
// upper-cased, each followed by a blank.
TEST_F(PlsqlParserTest, ExpectedTokensNameTheStatesEntries) {
  Unit u(u"BEGIN x := ); END;");
  u.Parse();
  ASSERT_FALSE(u.reports.empty());
  EXPECT_EQ(u.reports[0].Token, u")");
  EXPECT_EQ(u.reports[0].Hint, u"( + - IDENTIFIER CASE NOT IS COUNT NULL CAST TRIM ");
}

// Nested deeper than the stacks: a recorded error, never a crash.
TEST_F(PlsqlParserTest, NestingBeyondTheStacksFails) {
  WideString text = u"BEGIN x := ";
  for (int i = 0; i < 1100; ++i) text += u"(";
  text += u"1";
  for (int i = 0; i < 1100; ++i) text += u")";
  text += u"; END;";
  Unit u(text);
  EXPECT_EQ(u.Parse(), 1);
  EXPECT_EQ(u.parser.ErrorMessage, u"yyparse stack overflow");
  ASSERT_EQ(u.reports.size(), 1u);
  EXPECT_EQ(u.reports[0].Type, kSyntaxErrorAbort);

  WideString blocks;
  for (int i = 0; i < 600; ++i) blocks += u"BEGIN ";
  Unit deep(blocks);
  EXPECT_EQ(deep.Parse(), 1);
  EXPECT_EQ(deep.parser.ErrorMessage, u"yyparse stack overflow");
}

// Embedded SQL: the keyword and every token after it to the ";", blanks and
// comments included; a ")" closing what was opened before ends the capture.
TEST_F(PlsqlParserTest, EmbeddedSqlIsCapturedRaw) {
  Unit u(u"BEGIN INSERT INTO t /* c */ VALUES (1, (2));\n  x := 1; END;");
  ASSERT_EQ(u.Parse(), 0);
  auto* block = u.Root<TLzPlsql_Block>();
  ASSERT_NE(block, nullptr);
  auto* sql = Item<TLzPlsql_SqlStmt>(block->StatementItems, 0);
  ASSERT_NE(sql, nullptr);
  auto* insert = dynamic_cast<TInsertSqlStatement*>(sql->SqlStatement);
  ASSERT_NE(insert, nullptr);
  EXPECT_EQ(TokensText(insert->SourceTokens), u"INSERT INTO t /* c */ VALUES (1, (2));");
  EXPECT_EQ(Text(insert->TerminatorToken), u";");
  EXPECT_NE(Item<TLzPlsql_AssignStmt>(block->StatementItems, 1), nullptr);
  EXPECT_TRUE(u.reports.empty());

  Unit loop(u"BEGIN FOR r IN (SELECT a FROM t) LOOP NULL; END LOOP; END;");
  ASSERT_EQ(loop.Parse(), 0);
  auto* l = Item<TLzPlsql_LoopStmt>(loop.Root<TLzPlsql_Block>()->StatementItems, 0);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->LoopKind, 5);
  ASSERT_NE(l->Query, nullptr);
  EXPECT_EQ(TokensText(l->Query->SourceTokens), u"SELECT a FROM t");
  EXPECT_EQ(l->Query->TerminatorToken, nullptr);
}

// The keyword rules of the embedded statements are reduced without a
// lookahead: a state a start keyword is shifted into either reduces at once
// or goes on reading the construct it belongs to (a trigger's UPDATE OF);
// it never waits for a lookahead only to reduce.
TEST_F(PlsqlParserTest, EmbeddedSqlStartsReduceWithoutLookahead) {
  const TParseTables& t = OraclePlsqlParseTables();
  const int32_t starts[] = {301, 311, 302, 303, 304, 418, 419, 420, 421, 325, 473, 468};
  int defaults = 0;
  for (int32_t state = 0; state < t.StateCount; ++state) {
    for (int32_t i = t.ActionLow[state]; i <= t.ActionHigh[state]; ++i) {
      const TParseAction& a = t.Actions[i];
      if (a.Action <= 0) continue;
      for (int32_t code : starts) {
        if (a.Symbol != code) continue;
        const int32_t target = a.Action;
        if (t.DefaultAction[target] < 0) {
          ++defaults;
          continue;
        }
        bool shifts = false;
        for (int32_t k = t.ActionLow[target]; k <= t.ActionHigh[target]; ++k) {
          shifts = shifts || t.Actions[k].Action > 0;
        }
        EXPECT_TRUE(shifts) << "code " << code << " into state " << target;
      }
    }
  }
  EXPECT_GE(defaults, 12);

  // Each start keyword: the capture holds every token from the keyword.
  for (const char16_t* sql :
       {u"SELECT a INTO b FROM t;", u"WITH q AS (SELECT 1 FROM dual) SELECT * INTO b FROM q;",
        u"INSERT INTO t VALUES (1);", u"UPDATE t SET a = (SELECT 1 FROM dual);",
        u"DELETE FROM t;", u"MERGE INTO t USING s ON (t.a = s.a) WHEN MATCHED THEN UPDATE SET b = 1;",
        u"COMMIT;", u"ROLLBACK TO s;", u"SAVEPOINT s;", u"SET TRANSACTION READ ONLY;",
        u"LOCK TABLE t IN EXCLUSIVE MODE;"}) {
    SCOPED_TRACE(WideToUtf8(sql));
    Unit u(WideString(u"BEGIN ") + sql + u" NULL; END;");
    ASSERT_EQ(u.Parse(), 0);
    EXPECT_TRUE(u.reports.empty());
    TLz_List* s = u.Root<TLzPlsql_Block>()->StatementItems;
    auto* captured = Item<TLzPlsql_SqlStmt>(s, 0);
    ASSERT_NE(captured, nullptr);
    EXPECT_EQ(TokensText(captured->SqlStatement->SourceTokens), sql);
    EXPECT_NE(Item<TLzPlsql_ProcBasicStmt>(s, 1), nullptr);
  }
}

// Nothing a failed parse made is left behind (the sanitizers check it).
TEST_F(PlsqlParserTest, AFailedParseLeaksNothing) {
  for (const char16_t* text :
       {u"DECLARE x NUMBER := 1; BEGIN IF x > 1 THEN UPDATE t SET a = 1; END IF; x",
        u"CREATE PACKAGE BODY p IS PROCEDURE q IS BEGIN (((", u"BEGIN x := 1; END; y z"}) {
    Unit u(text);
    u.Parse();
    Unit again(text);
    again.Parse();
    again.parser.TokenIndex = 0;
    again.Parse();
  }
}

// Units and the trees they make.
TEST_F(PlsqlParserTest, UnitsAndTheirTrees) {
  const struct {
    const char16_t* text;
    size_t reports;
    std::function<void(Unit&)> check;
  } cases[] = {
      {u"CREATE OR REPLACE FUNCTION f RETURN REF DETERMINISTIC IS BEGIN RETURN 1; END;", 0,
       [](Unit& u) {
         auto* f = u.Root<TLzPlsql_SubProgram>();
         ASSERT_NE(f, nullptr);
         EXPECT_EQ(f->IsFunction, 1);
         EXPECT_EQ(Text(f->ReturnType->TypeWord1), u"REF");
         ASSERT_NE(f->OptionItems, nullptr);
         EXPECT_EQ(Text(static_cast<TSourceToken*>(f->OptionItems->GetItem(0))),
                   u"DETERMINISTIC");
         auto* create = dynamic_cast<TLzCreateOrReplace*>(f->CreateNode);
         ASSERT_NE(create, nullptr);
         EXPECT_EQ(Text(create->ReplaceToken), u"REPLACE");
       }},
      {u"FUNCTION f RETURN REF t IS BEGIN NULL; END;", 0,
       [](Unit& u) {
         auto* f = u.Root<TLzPlsql_SubProgram>();
         ASSERT_NE(f, nullptr);
         EXPECT_EQ(Keywords(f->ReturnType), u"REF");
         EXPECT_EQ(Text(f->ReturnType->RefNode), u"t");
       }},
      {u"BEGIN NULL; EXCEPTION WHEN OTHERS THEN NULL; WHEN a OR b.c THEN RAISE; END;", 0,
       [](Unit& u) {
         auto* b = u.Root<TLzPlsql_Block>();
         ASSERT_NE(b, nullptr);
         EXPECT_EQ(Text(b->ExceptionToken), u"EXCEPTION");
         auto* others = Item<TLzPlsql_Exceptionhandler>(b->ExceptionHandlers, 0);
         auto* named = Item<TLzPlsql_Exceptionhandler>(b->ExceptionHandlers, 1);
         ASSERT_NE(others, nullptr);
         ASSERT_NE(named, nullptr);
         EXPECT_EQ(others->HandlerKind, 1);
         EXPECT_EQ(Keywords(others), u"WHEN OTHERS THEN");
         EXPECT_EQ(named->HandlerKind, 2);
         EXPECT_EQ(Shape(named->ExceptionNames), u"(a OR b.c)");
         EXPECT_NE(Item<TLzPlsql_RaiseStmt>(named->StatementItems, 0), nullptr);
       }},
      {u"CREATE PACKAGE BODY pkg AS x NUMBER; PROCEDURE p IS BEGIN NULL; END; BEGIN x := 0; "
       u"END pkg;",
       0,
       [](Unit& u) {
         auto* p = u.Root<TLzPlsql_Package>();
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(p->IsBody, 1);
         EXPECT_EQ(Keywords(p), u"PACKAGE END BODY BEGIN");
         EXPECT_EQ(Text(p->EndNameToken), u"pkg");
         EXPECT_EQ(Text(p->BeginToken), u"BEGIN");
         ASSERT_EQ(p->Items->Count(), 2);
         EXPECT_NE(Item<TLzPlsql_VarDeclStmt>(p->Items, 0), nullptr);
         EXPECT_NE(Item<TLzPlsql_SubProgram>(p->Items, 1), nullptr);
         EXPECT_NE(Item<TLzPlsql_AssignStmt>(p->StatementItems, 0), nullptr);
       }},
      {u"PACKAGE pkg AUTHID CURRENT_USER IS FUNCTION f(a IN NUMBER, b OUT NOCOPY t%ROWTYPE) "
       u"RETURN t PIPELINED; END;",
       0,
       [](Unit& u) {
         auto* p = u.Root<TLzPlsql_Package>();
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(p->IsBody, 0);
         ASSERT_NE(p->AuthidNode, nullptr);
         auto* f = Item<TLzPlsql_ProcedureSpecStmt>(p->Items, 0);
         ASSERT_NE(f, nullptr);
         auto* a = Item<TLzPlsql_ParameterDecl>(f->ParameterItems, 0);
         auto* b = Item<TLzPlsql_ParameterDecl>(f->ParameterItems, 1);
         ASSERT_NE(b, nullptr);
         EXPECT_EQ(a->Mode, 2);
         EXPECT_EQ(b->Mode, 3);
         EXPECT_EQ(Text(b->NocopyToken), u"NOCOPY");
         EXPECT_EQ(Keywords(b->DataTypeNode), u"% ROWTYPE");
         EXPECT_EQ(Text(static_cast<TSourceToken*>(f->OptionItems->GetItem(0))), u"PIPELINED");
       }},
      {u"DECLARE CURSOR c(p IN NUMBER := 1) IS SELECT a FROM t WHERE b = p; n NUMBER; BEGIN "
       u"NULL; END;",
       0,
       [](Unit& u) {
         auto* b = u.Root<TLzPlsql_Block>();
         ASSERT_NE(b, nullptr);
         auto* c = Item<TLzPlsql_CursorDeclStmt>(b->Declarations->Items, 0);
         ASSERT_NE(c, nullptr);
         ASSERT_NE(c->Query, nullptr);
         EXPECT_EQ(TokensText(c->Query->SourceTokens), u"SELECT a FROM t WHERE b = p;");
         EXPECT_EQ(c->SemicolonToken, c->Query->TerminatorToken);
         auto* p = Item<TLzPlsql_CursorParamDecl>(c->ParameterItems, 0);
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(Text(p->InToken), u"IN");
         EXPECT_NE(Item<TLzPlsql_VarDeclStmt>(b->Declarations->Items, 1), nullptr);
       }},
      {u"BEGIN FOR i IN REVERSE 1..10 LOOP NULL; END LOOP; FOR r IN c() LOOP NULL; END LOOP; "
       u"FOR r IN c(1, 2) LOOP NULL; END LOOP; <<outer>> LOOP EXIT outer WHEN x; END LOOP "
       u"outer; END;",
       0,
       [](Unit& u) {
         TLz_List* s = u.Root<TLzPlsql_Block>()->StatementItems;
         auto* rev = Item<TLzPlsql_LoopStmt>(s, 0);
         ASSERT_NE(rev, nullptr);
         EXPECT_EQ(rev->LoopKind, 4);
         EXPECT_EQ(rev->Reverse, 1);
         EXPECT_EQ(Text(rev->LowerBound), u"1");
         EXPECT_EQ(Text(rev->UpperBound), u"10");
         auto* empty = Item<TLzPlsql_LoopStmt>(s, 1);
         EXPECT_EQ(empty->LoopKind, 7);
         EXPECT_EQ(empty->CursorArgs, nullptr);
         auto* args = Item<TLzPlsql_LoopStmt>(s, 2);
         EXPECT_EQ(args->LoopKind, 7);
         EXPECT_EQ(args->CursorArgs->Count(), 2);
         auto* outer = Item<TLzPlsql_LoopStmt>(s, 3);
         ASSERT_NE(outer, nullptr);
         EXPECT_EQ(Text(outer->LabelToken), u"outer");
         EXPECT_EQ(Text(outer->LabelOpenToken), u"<<");
         EXPECT_EQ(Text(outer->EndLabelToken), u"outer");
         auto* exit = Item<TLzPlsql_ExitStmt>(outer->StatementItems, 0);
         ASSERT_NE(exit, nullptr);
         EXPECT_EQ(Text(exit->LabelNameToken), u"outer");
         EXPECT_EQ(Text(exit->Condition), u"x");
       }},
      {u"BEGIN FORALL i IN INDICES OF c BETWEEN 1 AND 10 DELETE FROM t WHERE k = c(i); END;", 0,
       [](Unit& u) {
         auto* f = Item<TLzPlsql_ForallStmt>(u.Root<TLzPlsql_Block>()->StatementItems, 0);
         ASSERT_NE(f, nullptr);
         EXPECT_EQ(Text(f->Bounds->LowerBound), u"1");
         EXPECT_EQ(Text(f->Bounds->AndToken), u"AND");
         EXPECT_EQ(Text(f->Bounds->UpperBound), u"10");
         ASSERT_NE(f->Statement, nullptr);
         EXPECT_NE(dynamic_cast<TDeleteSqlStatement*>(f->Statement->SqlStatement), nullptr);
       }},
      {u"BEGIN EXECUTE IMMEDIATE s INTO a USING IN b, OUT c; END;", 0,
       [](Unit& u) {
         auto* e = Item<TLzPlsql_ExecImmeStmt>(u.Root<TLzPlsql_Block>()->StatementItems, 0);
         ASSERT_NE(e, nullptr);
         EXPECT_EQ(Text(e->IntoToken), u"INTO");
         ASSERT_EQ(e->UsingList->Count(), 2);
         auto* in = Item<TLz_DummyNode>(e->UsingList, 0);
         auto* out = Item<TLz_DummyNode>(e->UsingList, 1);
         EXPECT_EQ(in->IntValue1, 2);
         EXPECT_EQ(out->IntValue1, 3);
         EXPECT_EQ(Text(out->SeparatorToken), u",");
       }},
      // The PIPELINED function ends with END, with or without its name.
      {u"FUNCTION f RETURN t PIPELINED IS BEGIN PIPE ROW (1); RETURN; END f;", 0,
       [](Unit& u) {
         auto* f = u.Root<TLzPlsql_SubProgram>();
         ASSERT_NE(f, nullptr);
         EXPECT_EQ(Text(f->EndLabelToken), u"f");
         EXPECT_NE(Item<TLzPlsql_PipeRowStmt>(f->StatementItems, 0), nullptr);
       }},
      {u"FUNCTION f RETURN t PIPELINED IS BEGIN RETURN; END;", 0,
       [](Unit& u) { EXPECT_EQ(u.Root<TLzPlsql_SubProgram>()->EndLabelToken, nullptr); }},
      {u"CREATE TRIGGER t BEFORE INSERT OR UPDATE OF a, b ON t1 REFERENCING NEW AS n FOR EACH ROW "
       u"WHEN (n.a > 0) BEGIN NULL; END;",
       0,
       [](Unit& u) {
         auto* g = u.Root<TLzPlsql_Trigger>();
         ASSERT_NE(g, nullptr);
         auto* events = lz_cast<TLz_DummyNode>(g->EventNode);
         EXPECT_EQ(events->IntValue1, 1);
         ASSERT_EQ(events->List1()->Count(), 2);
         EXPECT_EQ(Text(Item<TLz_DummyNode>(events->List1(), 1)->SeparatorToken), u"OR");
         EXPECT_NE(events->Node2, nullptr);
         EXPECT_NE(events->Node3, nullptr);
         EXPECT_NE(g->WhenNode, nullptr);
         EXPECT_NE(g->BlockBody, nullptr);
       }},
      {u"CREATE OR REPLACE TRIGGER t AFTER LOGON ON DATABASE BEGIN NULL; END;", 0,
       [](Unit& u) {
         auto* g = u.Root<TLzPlsql_Trigger>();
         ASSERT_NE(g, nullptr);
         auto* events = lz_cast<TLz_DummyNode>(g->EventNode);
         EXPECT_EQ(events->IntValue1, 3);
         EXPECT_EQ(Text(static_cast<TSourceToken*>(
                       Item<TLz_DummyNode>(events->List1(), 0)->Slot7)),
                   u"LOGON");
         EXPECT_EQ(Keywords(events), u"ON DATABASE");
       }},
      {u"CREATE TRIGGER t INSTEAD OF DELETE ON v CALL p(1);", 0,
       [](Unit& u) {
         auto* g = u.Root<TLzPlsql_Trigger>();
         ASSERT_NE(g, nullptr);
         ASSERT_NE(g->CallBody, nullptr);
         EXPECT_EQ(TokensText(g->CallBody->SourceTokens), u"CALL p(1);");
       }},
      {u"CREATE TYPE t AS OBJECT (a NUMBER, MEMBER FUNCTION f RETURN NUMBER) NOT FINAL NOT "
       u"INSTANTIABLE;",
       0,
       [](Unit& u) {
         auto* y = u.Root<TLzPlsql_CreateType>();
         ASSERT_NE(y, nullptr);
         EXPECT_EQ(y->AttributeItems->Count(), 1);
         EXPECT_EQ(Text(y->ListCommaToken), u",");
         auto* e = Item<TLzPlsql_ElementSpec>(y->ElementItems, 0);
         ASSERT_NE(e, nullptr);
         EXPECT_EQ(Text(e->Spec->MemberToken), u"MEMBER");
         auto* final = lz_cast<TLz_DummyNode>(y->FinalNode);
         auto* inst = lz_cast<TLz_DummyNode>(y->InstantiableNode);
         EXPECT_EQ(Text(static_cast<TSourceToken*>(final->Slot8)), u"FINAL");
         EXPECT_EQ(Text(static_cast<TSourceToken*>(inst->Slot8)), u"INSTANTIABLE");
       }},
      {u"CREATE TYPE t AS OBJECT (a NUMBER) NOT INSTANTIABLE;", 0,
       [](Unit& u) {
         auto* y = u.Root<TLzPlsql_CreateType>();
         ASSERT_NE(y, nullptr);
         EXPECT_EQ(y->FinalNode, nullptr);
         ASSERT_NE(y->InstantiableNode, nullptr);
       }},
      {u"CREATE TYPE BODY t AS MEMBER FUNCTION f RETURN NUMBER IS BEGIN RETURN a; END; END;", 0,
       [](Unit& u) {
         auto* y = u.Root<TLzPlsql_CreateType>();
         ASSERT_NE(y, nullptr);
         auto* m = Item<TLzPlsql_SubProgram>(y->MemberItems, 0);
         ASSERT_NE(m, nullptr);
         EXPECT_EQ(Text(m->MemberToken), u"MEMBER");
       }},
      {u"DECLARE x CONSTANT NUMBER NOT NULL := 0; e EXCEPTION; PRAGMA EXCEPTION_INIT(e, -20001); "
       u"TYPE r IS RECORD (a NUMBER, b VARCHAR2(10) DEFAULT 'x'); TYPE l IS TABLE OF r INDEX BY "
       u"PLS_INTEGER; TYPE v IS VARRAY(10) OF NUMBER; TYPE c IS REF CURSOR RETURN t%ROWTYPE; "
       u"BEGIN NULL; END;",
       0,
       [](Unit& u) {
         TLz_List* d = u.Root<TLzPlsql_Block>()->Declarations->Items;
         ASSERT_EQ(d->Count(), 7);
         auto* x = Item<TLzPlsql_VarDeclStmt>(d, 0);
         EXPECT_EQ(x->DeclKind, 2);
         EXPECT_EQ(x->NotNullFlag, 1);
         EXPECT_EQ(Keywords(x), u"CONSTANT");
         EXPECT_EQ(lz_cast<TLzPlsql_opt_declaration_expr>(x->DefaultValue)->DefaultKind, 1);
         EXPECT_EQ(Item<TLzPlsql_VarDeclStmt>(d, 1)->DeclKind, 5);
         auto* init = Item<TLzPlsql_VarDeclStmt>(d, 2);
         EXPECT_EQ(init->DeclKind, 6);
         EXPECT_EQ(Shape(init->DefaultValue), u"(- 20001)");
         auto* r = Item<TLzPlsql_RecordTypeDefStmt>(d, 3);
         ASSERT_NE(r, nullptr);
         ASSERT_EQ(r->FieldItems->Count(), 2);
         EXPECT_EQ(Text(Item<TLzPlsql_FieldDecl>(r->FieldItems, 1)->SeparatorToken), u",");
         auto* l = Item<TLzPlsql_TableTypeDefStmt>(d, 4);
         ASSERT_NE(l, nullptr);
         EXPECT_EQ(Keywords(l), u"TYPE TABLE OF");
         EXPECT_EQ(Text(l->IndexByClause->IndexType->TypeWord1), u"PLS_INTEGER");
         auto* v = Item<TLzPlsql_VarrayTypeDefStmt>(d, 5);
         ASSERT_NE(v, nullptr);
         EXPECT_EQ(Text(v->LimitToken), u"10");
         auto* c = Item<TLzPlsql_CursorDeclStmt>(d, 6);
         ASSERT_NE(c, nullptr);
         EXPECT_EQ(c->IsRefCursor, 1);
         EXPECT_NE(c->ReturnType, nullptr);
       }},
      {u"CREATE OR REPLACE TYPE l AS TABLE OF NUMBER;", 0,
       [](Unit& u) {
         auto* l = u.Root<TLzPlsql_TableTypeDefStmt>();
         ASSERT_NE(l, nullptr);
         EXPECT_NE(l->CreateNode, nullptr);
         EXPECT_EQ(Text(l->TypeName), u"l");
       }},
      {u"BEGIN CASE x WHEN 1 THEN y := CASE WHEN a THEN 1 ELSE 2 END; ELSE NULL; END CASE; "
       u"z := FALSE; END;",
       0,
       [](Unit& u) {
         TLz_List* s = u.Root<TLzPlsql_Block>()->StatementItems;
         auto* c = Item<TLzPlsql_CaseStmt>(s, 0);
         ASSERT_NE(c, nullptr);
         EXPECT_EQ(Keywords(c), u"CASE");
         EXPECT_EQ(Keywords(c->CaseExpr), u"CASE END");
         EXPECT_EQ(Text(c->CaseExpr->Selector), u"x");
         EXPECT_EQ(c->CaseExpr->ElseItems->Count(), 1);
         auto* when = Item<TLzPlsql_CaseExprWhenClause>(c->CaseExpr->WhenClauses, 0);
         auto* assign = Item<TLzPlsql_AssignStmt>(when->StatementItems, 0);
         ASSERT_NE(assign, nullptr);
         auto* value = dynamic_cast<TLzPlsql_CaseExpr*>(assign->Value);
         ASSERT_NE(value, nullptr);
         EXPECT_EQ(Text(value->ElseValue), u"2");
         EXPECT_EQ(Text(Item<TLzPlsql_CaseExprWhenClause>(value->WhenClauses, 0)->ResultValue),
                   u"1");
         EXPECT_NE(Item<TLzPlsql_AssignStmt>(s, 1), nullptr);
       }},
      {u"CREATE TRIGGER t BEFORE UPDATE ON a FOR EACH ROW BEGIN :NEW.b := :OLD.b + 1; END;", 0,
       [](Unit& u) {
         auto* a = Item<TLzPlsql_AssignStmt>(u.Root<TLzPlsql_Trigger>()->BlockBody->StatementItems, 0);
         ASSERT_NE(a, nullptr);
         EXPECT_EQ(Shape(a->Value), u"(:OLD.b + 1)");
       }},
      {u"BEGIN IF EXISTS (SELECT 1 FROM t) AND x IN (SELECT a FROM u) THEN NULL; END IF; END;", 0,
       [](Unit& u) {
         auto* i = Item<TLzPlsql_IfStmt>(u.Root<TLzPlsql_Block>()->StatementItems, 0);
         ASSERT_NE(i, nullptr);
         auto* both = lz_cast<TLzCustomExpression>(i->Condition);
         EXPECT_EQ(both->OpType, Expr_AND);
         EXPECT_EQ(lz_cast<TLzCustomExpression>(both->RightOperand)->OpType, Expr_In);
       }},
      {u"BEGIN l(i).a := o.m(1).n(2).c; l(i).p(); END;", 0,
       [](Unit& u) {
         TLz_List* s = u.Root<TLzPlsql_Block>()->StatementItems;
         auto* a = Item<TLzPlsql_AssignStmt>(s, 0);
         ASSERT_NE(a, nullptr);
         auto* target = lz_cast<TLzCustomExpression>(a->LeftSide->Target);
         EXPECT_EQ(target->OpType, Expr_ObjectAccess);
         EXPECT_EQ(Shape(target), u"(l(i) . a)");
         auto* value = lz_cast<TLzCustomExpression>(a->Value);
         EXPECT_EQ(value->OpType, Expr_ObjectAccess);
         EXPECT_EQ(Text(value->RightOperand), u"c");
         EXPECT_NE(Item<TLzPlsql_ProcBasicStmt>(s, 1), nullptr);
       }},
      {u"CREATE OR REPLACE PACKAGE pkg AS PRAGMA SERIALLY_REUSABLE; PROCEDURE p(); FUNCTION f "
       u"RETURN NUMBER; PRAGMA RESTRICT_REFERENCES(f, WNDS, RNDS); END pkg;",
       0,
       [](Unit& u) {
         auto* p = u.Root<TLzPlsql_Package>();
         ASSERT_NE(p, nullptr);
         ASSERT_EQ(p->Items->Count(), 4);
         auto* proc = Item<TLzPlsql_ProcedureSpecStmt>(p->Items, 1);
         ASSERT_NE(proc, nullptr);
         EXPECT_EQ(proc->ParameterItems, nullptr);
         EXPECT_EQ(Text(proc->LeftParenToken), u"(");
         EXPECT_EQ(Item<TLzPlsql_PragmaDeclStmt>(p->Items, 3)->ArgumentItems->Count(), 3);
       }},
      {u"CREATE TYPE t;", 0, [](Unit& u) { EXPECT_NE(u.Root<TLzPlsql_CreateType>(), nullptr); }},
      {u"EXECUTE IMMEDIATE 'drop table t';", 0,
       [](Unit& u) { EXPECT_NE(u.Root<TLzPlsql_ExecImmeStmt>(), nullptr); }},
      // Grouping of the operators.
      {u"BEGIN a := a < b < c; b := x => => y; c := - a AT TIME ZONE z; d := a OR b AND NOT c; "
       u"e := a || b + c * d; f := a = b = c; g := x BETWEEN 1 AND 2 + 3 AND y; END;",
       0,
       [](Unit& u) {
         TLz_List* s = u.Root<TLzPlsql_Block>()->StatementItems;
         const char16_t* shapes[] = {
             u"((a < b) < c)",           u"(x => (=> y))",
             u"((- a) AT z)",            u"(a OR (b AND (NOT c)))",
             u"((a || b) + (c * d))",    u"(a = (b = c))",
             u"((x BETWEEN (1 AND (2 + 3))) AND y)",
         };
         for (int32_t i = 0; i < 7; ++i) {
           auto* a = Item<TLzPlsql_AssignStmt>(s, i);
           ASSERT_NE(a, nullptr) << i;
           EXPECT_EQ(Shape(a->Value), shapes[i]);
         }
       }},
      // A keyword usable as a name; a reserved one is reported and skipped.
      {u"DECLARE count NUMBER; select NUMBER; n NUMBER; BEGIN NULL; END;", 1,
       [](Unit& u) {
         auto* b = u.Root<TLzPlsql_Block>();
         ASSERT_NE(b, nullptr);
         EXPECT_EQ(u.reports[0].Token, u"select");
         TLz_List* d = b->Declarations->Items;
         ASSERT_EQ(d->Count(), 3);
         EXPECT_EQ(Text(Item<TLzPlsql_VarDeclStmt>(d, 0)->NameToken), u"count");
         EXPECT_EQ(TokensText(Item<TLzPlsql_DummyStmt>(d, 1)->Tokens), u" select NUMBER;");
         EXPECT_NE(Item<TLzPlsql_VarDeclStmt>(d, 2), nullptr);
       }},
      {u"BEGIN x := is(1); NULL; <<l>> NULL; END;", 0,
       [](Unit& u) {
         TLz_List* s = u.Root<TLzPlsql_Block>()->StatementItems;
         auto* a = Item<TLzPlsql_AssignStmt>(s, 0);
         ASSERT_NE(a, nullptr);
         auto* call = dynamic_cast<TLzCustomExpression*>(a->Value);
         ASSERT_NE(call, nullptr);
         EXPECT_EQ(call->OpType, Expr_FuncCall);
         auto* nul = Item<TLzPlsql_ProcBasicStmt>(s, 1);
         ASSERT_NE(nul, nullptr);
         EXPECT_EQ(lz_cast<TLzCustomExpression>(nul->Call)->OpType, Expr_Const);
         EXPECT_NE(Item<TLzPlsql_NullStmt>(s, 2), nullptr);
       }},
      {u"BEGIN IF a THEN x := 1; ELSIF b THEN x := 2; ELSIF c THEN NULL; ELSE x := 3; END IF; "
       u"OPEN c FOR SELECT 1 FROM dual; FETCH c BULK COLLECT INTO a, b LIMIT 10; CLOSE c; "
       u"COMMIT; END;",
       0,
       [](Unit& u) {
         TLz_List* s = u.Root<TLzPlsql_Block>()->StatementItems;
         auto* i = Item<TLzPlsql_IfStmt>(s, 0);
         ASSERT_NE(i, nullptr);
         EXPECT_EQ(i->ElsifItems->Count(), 2);
         EXPECT_EQ(i->ElseItems->Count(), 1);
         EXPECT_EQ(Keywords(i), u"IF THEN ELSE END IF");
         auto* open = Item<TLzPlsql_OpenforStmt>(s, 1);
         ASSERT_NE(open, nullptr);
         EXPECT_NE(open->Query, nullptr);
         auto* fetch = Item<TLzPlsql_FetchStmt>(s, 2);
         ASSERT_NE(fetch, nullptr);
         EXPECT_EQ(fetch->IntoList->Count(), 2);
         EXPECT_EQ(Text(fetch->LimitValueToken), u"10");
         EXPECT_NE(Item<TLzPlsql_CloseStmt>(s, 3), nullptr);
         auto* commit = Item<TLzPlsql_SqlStmt>(s, 4);
         ASSERT_NE(commit, nullptr);
         EXPECT_NE(dynamic_cast<TCommitSqlStatement*>(commit->SqlStatement), nullptr);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    Unit u(c.text);
    EXPECT_EQ(u.Parse(), 0);
    ASSERT_EQ(u.reports.size(), c.reports)
        << (u.reports.empty() ? "" : WideToUtf8(u.reports[0].Token + u" / " + u.reports[0].Hint));
    ASSERT_NE(u.parser.RootNode, nullptr);
    c.check(u);
  }
}

}  // namespace
}  // namespace lz
