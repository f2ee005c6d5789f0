// The SQL Server grammar's routines over the tokens the component makes of
// a text: the trees CREATE or ALTER PROCEDURE, FUNCTION and TRIGGER build,
// where a ";" goes, and what stands only at the top of a parse.
#include <gtest/gtest.h>

#include <string>

#include "base/lzfmtopt.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/u_parsenodes.h"
#include "parse/mssql/lzparsermssqlsql.h"
#include "parse/mssql/mssqlblocknodes.h"
#include "parse/mssql/mssqlelement.h"
#include "parse/mssql/mssqlroutinenodes.h"
#include "support/parsefixture.h"
#include "support/nodetext.h"

namespace lz {
namespace mssqlroutinegrammar_test {

using test::Utf8;
std::string Text(const TSourceToken* token) { return test::TokenText(token); }
// A missing node prints as "-", so an absent part is visible in the expected shape instead of
// silently vanishing.
std::string Text(TLz_Node* node) { return node == nullptr ? "-" : Utf8(node->GetAsText()); }
std::string Words(TLz_Node* node) { return test::KeywordText(node); }
// Joins the tokens held in slots 1, 2, 3 and so on with spaces. The walk ends at the first slot
// that holds no token, so a part filed after a gap would not show. A null node gives "-".
std::string Slots(TLz_DummyNode* node) {
  if (node == nullptr) return "-";
  std::string out;
  for (int32_t i = 1; AsToken(node->Slot(i)) != nullptr; ++i) out += (i > 1 ? " " : "") + Text(AsToken(node->Slot(i)));
  return out;
}

// A parameter: name, AS, type, then its extras in braces; a later one
// after its comma.
std::string Parameters(TLz_List* list) {
  // A null list and an empty one print differently, "-" against nothing. The case `p ()` expects
  // "(-)", which pins down that empty parentheses leave no list at all.
  if (list == nullptr) return "-";
  std::string out;
  for (int32_t i = 0; i < list->Count(); ++i) {
    auto* p = dynamic_cast<_TMssql_ParameterDecl*>(AsNode(list->GetItem(i)));
    // One item of another type turns the whole result into "?", so the comparison with the
    // expected shape fails.
    if (p == nullptr) return "?";
    // The comma is read from the parameter that follows it, not from the one before: in `@a int,
    // @b int` it is @b that carries the separator.
    if (i > 0) out += Text(p->SeparatorToken()) + " ";
    // The "as" is a fixed word that shows only whether the keyword was there; name and type keep
    // the spelling of the source.
    out += Text(p->ParamName) + (p->AsKeyword != nullptr ? " as " : " ") + Text(p->ParamType);
    // The braces appear as soon as the options node exists, even with nothing in it. A shape
    // without braces therefore also states that a plain parameter has no such node.
    if (_TMssql_opt_declaration_expr* o = p->ParamOptions) {
      out += " {";
      // Only a size held by VARYING itself goes in these parentheses. In `@s varchar(10) VARYING
      // OUTPUT` the 10 stays with the type, and the shape reads {varying OUTPUT}.
      if (o->VaryingKeyword != nullptr) out += "varying" + (o->VaryingSize ? "(" + Slots(o->VaryingSize) + ")" : std::string());
      if (o->DefaultExpr != nullptr) out += " " + Text(o->EqualToken) + Text(o->DefaultExpr);
      // One field takes OUTPUT, OUT and READONLY alike, so the word is printed as written to tell
      // them apart.
      if (o->OutputKeyword != nullptr) out += " " + Text(o->OutputKeyword);
      out += "}";
    }
  }
  return out;
}
// Without options the result is empty rather than "-", so shapes of routines without WITH don't
// mention it. Each option prints as its kind number and its words: RECOMPILE is 1, ENCRYPTION 2,
// while 3 is shared by EXECUTE AS, SCHEMABINDING and the NULL INPUT options.
std::string Options(_TMssqlWithFunctionOption* options) {
  if (options == nullptr) return "";
  std::string out = " with";
  for (int32_t i = 0; i < options->Options->Count(); ++i) {
    auto* o = dynamic_cast<TLz_DummyNode*>(AsNode(options->Options->GetItem(i)));
    out += (i > 0 ? Text(o->SeparatorToken()) : std::string()) + " " + std::to_string(o->IntValue1) + ":" + Words(o);
  }
  return out;
}
// Lists the class of each statement, with ";" directly after a statement that holds its own
// terminator. `SELECT 1 PRINT 2; BEGIN RETURN END;` gives {TLz_SelectStmt _TMssqlPrint;
// _TMssqlBlock}: the last ";" is missing here because it belongs to the routine.
std::string Body(TLz_List* list) {
  if (list == nullptr) return "-";
  std::string out = "{";
  for (int32_t i = 0; i < list->Count(); ++i) {
    auto* w = dynamic_cast<_TMssqlStmt*>(AsNode(list->GetItem(i)));
    out += (i > 0 ? " " : "") + std::string(w != nullptr && w->StmtNode != nullptr ? w->StmtNode->ClassName() : "?");
    if (w != nullptr && w->StmtNodeTerminator() != nullptr) out += ";";
  }
  return out + "}";
}
// Adds " ;" when the routine itself owns the terminator. The space keeps it distinct from a ";"
// that Body writes inside the braces.
std::string Terminated(TLz_Node* node, const std::string& shape) {
  auto* e = dynamic_cast<_TMssqlElement*>(node);
  return e != nullptr && e->StmtTerminator != nullptr ? shape + " ;" : shape;
}

// Turns a parse root into one line of text, so that a test compares a whole tree at once. The
// statement wrapper is taken off first; a node that is none of the three routines gives just its
// class name, and a null one "-".
std::string Shape(TLz_Node* node) {
  if (auto* w = dynamic_cast<_TMssqlStmt*>(node)) node = w->StmtNode;
  if (auto* p = dynamic_cast<_TMssqlCreateProcedure*>(node)) {
    std::string out = Text(p->CreateOrAlterToken) + " " + Text(p->ProcKeyword) + " " + Text(p->ProcName);
    // This ";" is a literal. The token itself shows up among the procedure's keywords, as in "[;
    // AS]".
    if (p->ProcNumber != nullptr) out += ";" + Text(p->ProcNumber);
    // The parentheses come from a flag of their own, not from the list, so `p ()` and `p` differ
    // although neither has parameters: "(-)" against "-".
    out += p->ParamsInParens ? " (" + Parameters(p->Parameters) + ")" : " " + Parameters(p->Parameters);
    out += Options(p->WithOption);
    out += " repl" + std::to_string(p->ForReplication) + ":" + Words(p->ForReplicationNode);
    // The words in brackets are those attached to the procedure node itself. A keyword hung on
    // another node, or in another order, changes the shape.
    out += " [" + Words(p) + "]";
    if (p->ExternalKeyword != nullptr) out += " external " + Text(p->ExternalNameWord) + " " + Text(p->ExternalName);
    out += " " + Body(p->Body);
    return Terminated(p, out);
  }
  if (auto* f = dynamic_cast<_TMssqlCreateFunction*>(node)) {
    std::string out = Text(f->CreateKeyword) + " function " + Text(f->FunctionName) + " (" + Parameters(f->Parameters) + ")";
    // The number is 1 for a scalar type, 2 for TABLE and 3 for a table variable. With no return
    // type node, the words of the returned table stand in, as in "returns3 @t TABLE ( )".
    out += " returns" + std::to_string(f->ReturnsKind) + " " + (f->ReturnType != nullptr ? Text(f->ReturnType) : Words(f->ReturnsTable));
    if (f->ReturnsTable != nullptr && f->ReturnsTable->List1() != nullptr) {
      // Columns and constraints are counted together: `(a int, PRIMARY KEY (a))` gives [2].
      out += " [" + std::to_string(f->ReturnsTable->List1()->Count()) + "]";
    }
    out += Options(f->WithOptions);
    // AS may be left out before a function's body, so its presence is part of the shape; the ALTER
    // FUNCTION case goes from its options straight to BEGIN.
    out += f->AsKeyword != nullptr ? " as" : "";
    // Kind 1 is a BEGIN block, kind 2 a single RETURN; the class name beside it checks that number
    // and node agree.
    out += " body" + std::to_string(f->BodyKind) + ":" + (f->Body != nullptr ? std::string(f->Body->ClassName()) : std::string("-"));
    out += " [" + Words(f) + "]";
    return Terminated(f, out);
  }
  if (auto* t = dynamic_cast<_TMssqlCreatetrigger*>(node)) {
    std::string out = Text(t->CreateKeyword) + " " + Text(t->TriggerKeyword) + " " + Text(t->TriggerName) + " " +
                      Text(t->OnKeyword) + " " + Text(t->TableName);
    if (t->EncryptionOption != nullptr) out += " (" + Slots(t->EncryptionOption) + ")";
    out += " (" + Slots(t->Timing) + ")";
    for (int32_t i = 0; i < t->Events->Count(); ++i) {
      TSourceToken* e = AsToken(t->Events->GetItem(i));
      // Events are bare tokens rather than nodes, so the comma before a later event is found in
      // the token's extra data.
      out += (i > 0 ? Text(e->Extra().SeparatorToken) : std::string()) + " " + Text(e);
    }
    if (t->WithOption != nullptr) out += " (" + Slots(t->WithOption) + ")";
    if (t->NotForReplication != nullptr) out += " (" + Slots(t->NotForReplication) + ")";
    out += " " + Text(t->AsKeyword) + " " + Body(t->Statements);
    return Terminated(t, out);
  }
  return node != nullptr ? std::string(node->ClassName()) : std::string("-");
}

// Prepares a parse without running it. Each test calls Run itself, since some need its result and
// others look only at the reports.
class TRoutine : public test::TParseFixture<TLzParserMssqlSql> {
 public:
  explicit TRoutine(std::u16string_view text) : TParseFixture(text, DbVMssql) {
    UseDefaultHook();
    UseScriptTokens(text);
  }
};

class MssqlRoutineGrammarTest : public ::testing::Test {
 protected:
  // The format options are shared by the whole program, so they are reset before and after each
  // test to keep settings from passing between tests.
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

TEST_F(MssqlRoutineGrammarTest, TreesOfRoutines) {
  struct TCase {
    const char16_t* text;
    const char* shape;
  };
  const TCase cases[] = {
      // The group number's ";" ends nothing: its keyword comes first.
      {u"CREATE PROCEDURE p;2 AS SELECT 1", "CREATE PROCEDURE p;2 - repl0: [; AS] {TLz_SelectStmt}"},
      {u"CREATE PROC p;2 (@a int) AS SELECT 1",
       "CREATE PROC p;2 (@a int) repl0: [; ( ) AS] {TLz_SelectStmt}"},
      {u"CREATE PROC p @a int, @b int OUTPUT AS SELECT 1",
       "CREATE PROC p @a int, @b int { OUTPUT} repl0: [AS] {TLz_SelectStmt}"},
      {u"create proc p (@a as int = 1 out, @b varchar(10) = 'x' READONLY) as select 1",
       "create proc p (@a as int { =1 out}, @b varchar(10) { ='x' READONLY}) repl0: [( ) as] {TLz_SelectStmt}"},
      // An empty list in parentheses: no list, the parentheses kept.
      {u"CREATE PROC p () AS SELECT 1", "CREATE PROC p (-) repl0: [( ) AS] {TLz_SelectStmt}"},
      {u"CREATE PROC p @c CURSOR VARYING OUTPUT AS RETURN",
       "CREATE PROC p @c CURSOR {varying OUTPUT} repl0: [AS] {_TMssqlReturn}"},
      {u"CREATE PROC p @s varchar(10) VARYING OUTPUT AS RETURN",
       "CREATE PROC p @s varchar(10) {varying OUTPUT} repl0: [AS] {_TMssqlReturn}"},
      // No statement after AS: the parameters stay, the body is nil.
      {u"CREATE PROC p @a int AS", "CREATE PROC p @a int repl0: [AS] -"},
      {u"CREATE PROC p AS;", "CREATE PROC p - repl0: [AS] - ;"},
      {u"CREATE PROC p WITH RECOMPILE, ENCRYPTION, EXECUTE AS 'x' AS SELECT 1",
       "CREATE PROC p - with 1:RECOMPILE, 2:ENCRYPTION, 3:EXECUTE AS 'x' repl0: [AS] {TLz_SelectStmt}"},
      {u"ALTER PROC dbo.p WITH EXEC AS owner FOR REPLICATION AS SELECT 1",
       "ALTER PROC dbo.p - with 3:EXEC AS owner repl1:FOR REPLICATION [AS] {TLz_SelectStmt}"},
      {u"CREATE PROC p AS EXTERNAL NAME a.b.c", "CREATE PROC p - repl0: [AS] external NAME a.b.c -"},
      // Statements follow one another; a ";" after the last one ends the
      // procedure, as the one after an IF's last branch ends the IF.
      {u"CREATE PROC p AS SELECT 1 PRINT 2; BEGIN RETURN END;",
       "CREATE PROC p - repl0: [AS] {TLz_SelectStmt _TMssqlPrint; _TMssqlBlock} ;"},
      {u"CREATE TRIGGER tr ON t FOR DELETE AS PRINT 1;", "CREATE TRIGGER tr ON t (FOR) DELETE AS {_TMssqlPrint} ;"},
      {u"CREATE FUNCTION f() RETURNS int AS BEGIN RETURN 1 END",
       "CREATE function f (-) returns1 int as body1:_TMssqlBlock [FUNCTION ( ) RETURNS]"},
      {u"CREATE FUNCTION f(@a int) RETURNS TABLE AS RETURN (SELECT a FROM t)",
       "CREATE function f (@a int) returns2 TABLE as body2:_TMssqlReturn [FUNCTION ( ) RETURNS]"},
      {u"ALTER FUNCTION dbo.f(@a int, @b int = 2) RETURNS int WITH SCHEMABINDING, RETURNS NULL ON NULL INPUT "
       u"BEGIN RETURN @a END;",
       "ALTER function dbo.f (@a int, @b int { =2}) returns1 int with 3:SCHEMABINDING, 3:RETURNS NULL ON NULL "
       "INPUT body1:_TMssqlBlock [FUNCTION ( ) RETURNS] ;"},
      // The returned table's variable, TABLE and parentheses as its words,
      // its columns and constraints in its list.
      {u"CREATE FUNCTION f() RETURNS @t TABLE (a int, PRIMARY KEY (a)) AS BEGIN RETURN END",
       "CREATE function f (-) returns3 @t TABLE ( ) [2] as body1:_TMssqlBlock [FUNCTION ( ) RETURNS]"},
      {u"CREATE FUNCTION f() RETURNS int WITH CALLED ON NULL INPUT AS RETURN 1",
       "CREATE function f (-) returns1 int with 3:CALLED ON NULL INPUT as body2:_TMssqlReturn [FUNCTION ( ) RETURNS]"},
      {u"CREATE TRIGGER tr ON t FOR INSERT, UPDATE AS SELECT 1",
       "CREATE TRIGGER tr ON t (FOR) INSERT, UPDATE AS {TLz_SelectStmt}"},
      {u"ALTER TRIGGER dbo.tr ON dbo.t WITH ENCRYPTION INSTEAD OF DELETE WITH APPEND NOT FOR REPLICATION "
       u"AS BEGIN PRINT 1 END",
       "ALTER TRIGGER dbo.tr ON dbo.t (WITH ENCRYPTION) (INSTEAD OF) DELETE (WITH APPEND) (NOT FOR REPLICATION) AS "
       "{_TMssqlBlock}"},
      {u"CREATE TRIGGER tr ON t AFTER DELETE AS IF UPDATE(a) PRINT 1",
       "CREATE TRIGGER tr ON t (AFTER) DELETE AS {_TMssqlIfElse}"},
  };
  // Every row gets a parser of its own, and the checks are EXPECT, so a failing row still prints
  // its reports and shape and the later rows still run.
  for (const TCase& c : cases) {
    SCOPED_TRACE(Utf8(c.text));
    TRoutine q(c.text);
    EXPECT_EQ(q.Run(), 0);
    EXPECT_EQ(q.Reports(), "");
    EXPECT_EQ(Shape(q.parser.RootNode), c.shape);
  }
}

// The ";" of a group number is no statement terminator for whatever reads
// the tokens after the parse.
TEST_F(MssqlRoutineGrammarTest, GroupNumberSemicolonEndsNothing) {
  TRoutine q(u"CREATE PROCEDURE p;2 AS SELECT 1");
  ASSERT_EQ(q.Run(), 0);
  auto* p = dynamic_cast<_TMssqlCreateProcedure*>(dynamic_cast<_TMssqlStmt*>(q.parser.RootNode)->StmtNode);
  ASSERT_NE(p, nullptr);
  // Index 0 is the ";" because CREATE and PROCEDURE are kept in fields of their own, not among the
  // node's keywords, which here are ";" and AS.
  EXPECT_EQ(KeywordAt(p, 0)->TokenType, ttInnerSemicolon);
}

// A routine stands only at the top: in a block, or in another routine's
// body, it is an error.
TEST_F(MssqlRoutineGrammarTest, RoutinesStandOnlyAtTheTop) {
  TRoutine inBlock(u"BEGIN CREATE PROC p AS SELECT 1 END");
  // The result of Run is not checked; what counts is that an error was reported.
  inBlock.Run();
  EXPECT_NE(inBlock.Reports(), "");
  // Before CREATE PROC the statement being read ends: the first routine is
  // complete, and the second one is no statement of its body.
  TRoutine two(u"CREATE PROC p AS SELECT 1 CREATE PROC q AS SELECT 2");
  two.Run();
  EXPECT_NE(two.Reports(), "");
}

}  // namespace mssqlroutinegrammar_test
}  // namespace lz
