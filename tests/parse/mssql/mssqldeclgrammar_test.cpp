// The SQL Server grammar's DECLARE, SET, cursor statements, EXECUTE,
// EXECUTE AS and REVERT over the tokens the component makes of a text: the
// trees the rules build, the statements that must stay errors, and what the
// statement classes make of the parsed nodes.
#include <gtest/gtest.h>

#include <string>

#include "base/lzfmtopt.h"
#include "engine/lzsqlcmds.h"
#include "engine/lzsqlparser.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/mssql/lzparsermssqlsql.h"
#include "parse/mssql/mssqldecl.h"
#include "parse/mssql/mssqldeclnodes.h"
#include "parse/mssql/mssqlelement.h"
#include "parse/mssql/mssqlstmtnodes.h"
#include "parse/mssql/mssqlstmts.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/parsefixture.h"
#include "support/nodetext.h"

namespace lz {
namespace mssqldeclgrammar_test {

using test::Utf8;
// Gives "-" for a null token, as the expected shapes show: a cursor variable set without options
// prints five dashes. Shape relies on this to print optional tokens without testing each one.
std::string Text(const TSourceToken* token) { return test::TokenText(token); }
// A null list and an empty one both give "0", so callers that must tell them apart test the
// pointer first, as Shape does for CursorOptions and IntoClause.
std::string Count(TLz_List* list) { return std::to_string(list != nullptr ? list->Count() : 0); }
std::string KeywordText(TLz_Node* node) { return test::KeywordText(node, " ", true); }
// A missing node prints as "-", which keeps the gap visible in the shape instead of crashing the
// test.
std::string NodeText(TLz_Node* node) { return node == nullptr ? "-" : Utf8(node->GetAsText()); }

// A parameter of a call: its name, its value's kind and its mode.
std::string Param(TLzVisitedAbs* item) {
  // An item that is not a parameter node yields "?", which no expected shape contains, so a wrong
  // node class fails the comparison rather than ending the run.
  auto* p = dynamic_cast<TLz_MssqlExecParam*>(AsNode(item));
  if (p == nullptr) return "?";
  std::string out = p->NameToken != nullptr ? Text(p->NameToken) + "=" : "";
  auto* e = dynamic_cast<TLzCustomExpression*>(p->Value);
  if (e == nullptr) return out + "?";
  // The constant's kind is printed, not its text: 1 gives const71, 'x' gives const302, and both
  // NULL and DEFAULT give const81. A constant expression whose left operand is no TLz_Const gives
  // const0.
  if (e->OpType == Expr_Const) {
    auto* c = NodeCast<TLz_Const>(e->LeftOperand);
    out += "const" + std::to_string(c != nullptr ? c->ConstKind : 0);
  } else if (e->OpType == Expr_Unary) {
    // The operand of a sign is an expression that wraps the constant, so two steps are needed to
    // reach the kind: -2 prints as "unary(- const71)". An operand of another form prints const0.
    auto* r = dynamic_cast<TLzCustomExpression*>(e->RightOperand());
    auto* c = r != nullptr ? NodeCast<TLz_Const>(r->LeftOperand) : nullptr;
    out += "unary(" + Utf8(e->OperatorToken()->GetTokenText()) + " const" +
           std::to_string(c != nullptr ? c->ConstKind : 0) + ")";
  } else if (e->OpType == Expr_Attr) {
    // Names lose their text here, so @v and a bare w both print as "name"; a case that must check
    // which name was read needs another way to see it.
    out += "name";
  } else {
    out += "?";
  }
  // The mode word is printed as written, so OUT and OUTPUT stay distinct in the expected shapes.
  if (p->OutputToken != nullptr) out += " " + Text(p->OutputToken);
  return out;
}

// A compact picture of the nodes these rules build; the words of a
// statement kept as its tokens without the blanks between them.
std::string Shape(TLz_Node* node) {
  // A statement may arrive inside a wrapper node, and the checks below are for the inner classes,
  // so it is unwrapped first. The null test comes after this and so covers both a missing root and
  // a wrapper that holds nothing.
  if (auto* w = dynamic_cast<_TMssqlStmt*>(node)) node = w->StmtNode;
  if (node == nullptr) return "-";
  if (auto* d = dynamic_cast<_TMssqlDeclare*>(node)) {
    std::string out = "declare" + std::to_string(d->DeclareKind) + "(" + KeywordText(d) + ")";
    // Cursor declarations have a layout of their own and return early. The options after CURSOR
    // are only counted, so LOCAL FAST_FORWARD gives "options2", while the single word before
    // CURSOR, such as SCROLL, is printed itself.
    if (d->DeclareKind == kMssqlDeclareCursor) {
      out += " " + Text(d->CursorName);
      if (d->CursorOption != nullptr) out += " " + Text(d->CursorOption);
      if (d->CursorOptions != nullptr) out += " options" + Count(d->CursorOptions);
      out += d->CursorQuery != nullptr ? " query" : " -";
      // A cursor declaration must leave Variables null. The extra "vars!" makes the comparison
      // fail if the rule ever fills both halves of the node.
      if (d->Variables != nullptr) out += " vars!";
      return out;
    }
    // The null test sits in the loop condition, so a declaration without a list prints just its
    // kind and keywords. For @a AS varchar(10) = 'x' one pass adds "[@a as kind0 varchar(10) =
    // 'x']".
    for (int32_t i = 0; d->Variables != nullptr && i < d->Variables->Count(); ++i) {
      auto* v = dynamic_cast<_TMssql_declare_var*>(AsNode(d->Variables->GetItem(i)));
      if (v == nullptr) return out + " ?";
      out += " [" + Text(v->VarName) + (v->AsKeyword != nullptr ? " as" : "") + " kind" +
             std::to_string(v->VarKind);
      // A table variable shows only how many elements it has; other kinds show the type's text.
      // For a cursor variable that text is the word as written, so Cursor and CURSOR differ.
      if (v->VarKind == kMssqlTableVar) {
        out += " elements" + Count(v->TableElements);
      } else {
        out += " " + NodeText(v->DataType);
      }
      if (v->DefaultValue != nullptr) out += " " + Text(v->AssignToken) + " " + NodeText(v->DefaultValue);
      out += "]";
    }
    return out;
  }
  if (auto* s = dynamic_cast<_TMssqlSet*>(node)) {
    std::string out = "set" + std::to_string(s->SetKind);
    // An option is kept as bare words with no target or operator, so it must return before those
    // fields are printed. The same goes for a method call, whose whole content is the call's own
    // text.
    if (s->SetKind == kMssqlSetOption) return out + "(" + KeywordText(s) + ")";
    if (s->MethodCall != nullptr) return out + " " + NodeText(s->MethodCall);
    // The operator's token code is printed beside its text because the text alone does not show
    // how it was scanned: +=, -= and /= share code 265, while *= has 277 and = has 61.
    out += " " + NodeText(s->Target) + " " + Text(s->AssignOperator) + "(" +
           std::to_string(s->AssignOperator != nullptr ? s->AssignOperator->TokenCode : 0) + ")";
    if (s->Value != nullptr) out += " " + NodeText(s->Value);
    if (s->CursorKeyword != nullptr) {
      out += " cursor";
      // The five option slots are printed in this fixed order, with "-" for an empty one. A word
      // stored in the wrong slot therefore changes the shape even though the same words appear.
      for (TSourceToken* t : {s->CursorScope, s->ScrollOption, s->CursorTypeOption,
                              s->ConcurrencyOption, s->TypeWarningOption}) {
        out += " " + Text(t);
      }
      out += s->CursorQuery != nullptr ? " query" : " -";
    }
    return out;
  }
  if (auto* f = dynamic_cast<_TMssqlFetch*>(node)) {
    std::string out = "fetch(" + KeywordText(f) + ")";
    // A plain FETCH c has no orientation node and prints no "o" part. FROM alone does have one,
    // with number 5, which keeps FETCH FROM c distinct from FETCH c.
    if (f->Orientation != nullptr) {
      out += " o" + std::to_string(f->Orientation->IntValue1) + "(" + KeywordText(f->Orientation) +
             ")";
      // Slot 1 holds the row count of ABSOLUTE and RELATIVE as a token, either a number or a
      // variable: ABSOLUTE 10 prints "n=10" and RELATIVE @n prints "n=@n".
      if (f->Orientation->Slot(1) != nullptr) out += " n=" + Text(static_cast<TSourceToken*>(f->Orientation->Slot(1)));
    }
    out += " " + Text(f->CursorNameToken) + (f->IsGlobal ? " global" : "");
    if (f->IntoClause != nullptr) out += " into" + Count(f->IntoClause->List1());
    return out;
  }
  if (auto* e = dynamic_cast<_TMssqlExecute*>(node)) {
    std::string out = "exec" + std::to_string(e->ExecKind) + "(" + Text(e->ExecToken) + ")";
    if (e->ReturnStatusToken != nullptr) out += " " + Text(e->ReturnStatusToken) + Text(e->EqualsToken);
    if (e->ModuleNode != nullptr) {
      // The module is printed from its name node when there is one, otherwise from the token in
      // slot 1, so either way of storing it shows up in the shape.
      out += " " + (e->ModuleNode->Node1 != nullptr ? NodeText(e->ModuleNode->Node1)
                                                    : Text(static_cast<TSourceToken*>(e->ModuleNode->Slot(1))));
    }
    if (e->ExecKind == kExecString) {
      out += " (" + KeywordText(e) + ")";
      // For an executed string the list holds tokens, not parameter nodes, and the + between them
      // is the separator kept with the later item. 'a' + 'b' prints 'a' first, then + and 'b'; the
      // first item's separator is not asked for.
      for (int32_t i = 0; e->ParamList != nullptr && i < e->ParamList->Count(); ++i) {
        auto* t = AsToken(e->ParamList->GetItem(i));
        out += " " + (i > 0 ? Text(ItemSeparator(t)) + " " : "") + Text(t);
      }
    } else {
      for (int32_t i = 0; e->ParamList != nullptr && i < e->ParamList->Count(); ++i) {
        // The comma here is fixed text, not the source's separator, so this form checks the order
        // and kinds of parameters but not the commas.
        out += (i == 0 ? " " : ", ") + Param(e->ParamList->GetItem(i));
      }
    }
    if (e->AsToken != nullptr) {
      // The kind and equals sign are optional: AS USER = 'u' prints "as USER='u'", while AS 'u'
      // prints only the name.
      out += " as " + (e->AsKindToken != nullptr ? Text(e->AsKindToken) + Text(e->AsEqualsToken) : "") +
             Text(e->AsNameToken);
    }
    if (e->AtToken != nullptr) out += " at " + Text(e->AtServerToken);
    if (e->WithToken != nullptr) out += " with " + Text(e->RecompileToken);
    return out;
  }
  if (auto* a = dynamic_cast<_TMssqlExecuteAs*>(node)) {
    std::string out = "execas(" + Text(a->ExecToken) + ") " + Text(a->PrincipalKindToken);
    if (a->EqualsToken != nullptr) out += " = " + Text(a->PrincipalNameToken);
    if (a->RevertToken != nullptr) out += " no revert";
    if (a->CookieToken != nullptr) out += " " + Text(a->CookieToken) + " into " + Text(a->CookieVariableToken);
    return out;
  }
  if (auto* r = dynamic_cast<_TMssqlRevert*>(node)) {
    std::string out = "revert";
    if (r->WithToken != nullptr) out += " " + Text(r->CookieToken) + " = " + Text(r->CookieVariableToken);
    return out;
  }
  // OPEN, CLOSE and DEALLOCATE share one node class, so NodeKind alone tells them apart. Any other
  // kind prints as "k" and its number, which names the unexpected kind in the failure message.
  if (auto* d = dynamic_cast<_TMssqlDummyStmt*>(node)) {
    std::string out = d->NodeKind == nkMssqlOpen    ? "open"
                      : d->NodeKind == nkMssqlClose ? "close"
                      : d->NodeKind == nkMssqlDeallocate ? "deallocate"
                                                         : "k" + std::to_string(d->NodeKind);
    out += "(" + KeywordText(d) + ")";
    if (d->SecondKeywordToken != nullptr) out += " " + Text(d->SecondKeywordToken);
    return out + " " + Text(d->NameToken) + (d->IsGlobal ? " global" : "");
  }
  // An error node gets its own word, so a failure shows whether the grammar gave up on the
  // statement or built a class that Shape does not know, which is "?".
  if (dynamic_cast<_TMssqlErrorStmt*>(node) != nullptr) return "error";
  return "?";
}

// Parses one text with the SQL Server grammar, without the full component. The statement lookup
// calls back into cmds through the captured this, so the object has to stay where it was
// constructed for as long as the parser is used.
class TDecl : public test::TParseFixture<TLzParserMssqlSql> {
 public:
  explicit TDecl(std::u16string_view text) : TParseFixture(text, DbVMssql) {
    UseDefaultHook();
    parser.StatementTypeOf = [this](TSourceToken* t) {
      return cmds.GetMssqlStatementType(t, DbVMssql);
    };
  }
  TLzSqlCmds cmds;
};

TEST(MssqlDeclGrammarTest, TreesOfStatements) {
  struct TCase {
    const char16_t* text;
    const char* shape;
  };
  // Shapes are compared as whole strings, so a change to Shape's spacing or order must be matched
  // in these rows. To read one: FETCH RELATIVE @n FROM GLOBAL c INTO @a gives orientation 7, count
  // @n, cursor c, global, and one INTO target.
  const TCase cases[] = {
      // DECLARE
      {u"DECLARE @a int", "declare1(DECLARE) [@a kind0 int]"},
      {u"DECLARE @a AS varchar(10) = 'x', @b decimal(5, 2), @c int = @a + 1",
       "declare1(DECLARE) [@a as kind0 varchar(10) = 'x'] [@b kind0 decimal(5,2)] "
       "[@c kind0 int = @a + 1]"},
      {u"DECLARE @c Cursor, @d CURSOR", "declare1(DECLARE) [@c kind1 Cursor] [@d kind1 CURSOR]"},
      {u"DECLARE c CURSOR FOR SELECT a FROM t", "declare2(DECLARE CURSOR FOR) c query"},
      {u"DECLARE c INSENSITIVE CURSOR FOR SELECT a FROM t",
       "declare2(DECLARE CURSOR FOR) c INSENSITIVE query"},
      {u"DECLARE c SCROLL CURSOR FOR SELECT a FROM t", "declare2(DECLARE CURSOR FOR) c SCROLL query"},
      {u"DECLARE c CURSOR LOCAL FAST_FORWARD FOR WITH x AS (SELECT 1 a) SELECT a FROM x",
       "declare2(DECLARE CURSOR FOR) c options2 query"},
      // SET
      {u"SET @a = 1", "set1 @a =(61) 1"},
      {u"SET @a += 2", "set1 @a +=(265) 2"},
      {u"SET @a -= @b * 2", "set1 @a -=(265) @b * 2"},
      {u"SET @a *= 3", "set1 @a *=(277) 3"},
      {u"SET @a /= 4", "set1 @a /=(265) 4"},
      {u"SET @p.X = 5", "set1 @p.X =(61) 5"},
      {u"SET @d.modify('delete /a')", "set4 @d.modify('delete /a')"},
      {u"SET @c = CURSOR FOR SELECT a FROM t", "set2 @c =(61) cursor - - - - - query"},
      {u"SET @c = CURSOR GLOBAL SCROLL KEYSET OPTIMISTIC TYPE_WARNING FOR SELECT a FROM t",
       "set2 @c =(61) cursor GLOBAL SCROLL KEYSET OPTIMISTIC TYPE_WARNING query"},
      {u"SET NOCOUNT ON", "set3(SET NOCOUNT ON)"},
      {u"SET NOCOUNT ON;", "set3(SET NOCOUNT ON)"},
      {u"SET IDENTITY_INSERT dbo.t ON", "set3(SET IDENTITY_INSERT dbo . t ON)"},
      {u"SET TRANSACTION ISOLATION LEVEL READ COMMITTED",
       "set3(SET TRANSACTION ISOLATION LEVEL READ COMMITTED)"},
      // cursors
      {u"FETCH c", "fetch(FETCH) c"},
      {u"FETCH NEXT FROM c INTO @a, @b", "fetch(FETCH) o1(NEXT FROM) c into2"},
      {u"FETCH PRIOR FROM c", "fetch(FETCH) o2(PRIOR FROM) c"},
      {u"FETCH FIRST FROM c", "fetch(FETCH) o3(FIRST FROM) c"},
      {u"FETCH LAST FROM @c", "fetch(FETCH @c) o4(LAST FROM) @c"},
      {u"FETCH FROM c", "fetch(FETCH) o5(FROM) c"},
      {u"FETCH ABSOLUTE 10 FROM c", "fetch(FETCH) o6(ABSOLUTE 10 FROM) n=10 c"},
      {u"FETCH RELATIVE @n FROM GLOBAL c INTO @a", "fetch(FETCH GLOBAL) o7(RELATIVE @n FROM) n=@n c global into1"},
      {u"FETCH GLOBAL c INTO @a, @b", "fetch(FETCH GLOBAL) c global into2"},
      {u"FETCH @c", "fetch(FETCH @c) @c"},
      {u"OPEN c", "open(OPEN) c"},
      {u"OPEN GLOBAL c", "open(OPEN GLOBAL) c global"},
      {u"CLOSE @c", "close(CLOSE) @c"},
      {u"DEALLOCATE c", "deallocate(DEALLOCATE) c"},
      {u"DEALLOCATE CURSOR c", "deallocate(DEALLOCATE) CURSOR c"},
      {u"DEALLOCATE GLOBAL c", "deallocate(DEALLOCATE GLOBAL) c global"},
      {u"DEALLOCATE @c", "deallocate(DEALLOCATE @c) @c"},
      {u"DEALLOCATE GLOBAL @c", "deallocate(DEALLOCATE GLOBAL @c) @c global"},
      // EXECUTE
      {u"EXEC p", "exec0(EXEC) p"},
      {u"EXEC p 1, -2, DEFAULT, @v OUTPUT",
       "exec0(EXEC) p const71, unary(- const71), const81, name OUTPUT"},
      {u"EXECUTE dbo.p @a = 'x', @b = NULL, @c = @@ROWCOUNT, @d = 1.5, @e = +2.5 OUT, w",
       "exec0(EXECUTE) dbo.p @a=const302, @b=const81, @c=const86, @d=const62, "
       "@e=unary(+ const62) OUT, name"},
      {u"EXEC @r = p 1", "exec0(EXEC) @r= p const71"},
      {u"EXEC @r = p WITH RECOMPILE", "exec0(EXEC) @r= p with RECOMPILE"},
      {u"EXEC @name", "exec0(EXEC) @name"},
      {u"EXEC p WITH RECOMPILE", "exec0(EXEC) p with RECOMPILE"},
      {u"EXEC p 1 AS USER = 'u' AT srv", "exec0(EXEC) p const71 as USER='u' at srv"},
      {u"EXEC p AS 'u'", "exec0(EXEC) p as 'u'"},
      {u"EXEC p AT srv", "exec0(EXEC) p at srv"},
      {u"EXEC('SELECT 1')", "exec1(EXEC) (( )) 'SELECT 1'"},
      {u"EXEC('a' + 'b')", "exec1(EXEC) (( )) 'a' + 'b'"},
      {u"EXECUTE (@sql + N'x' + v) AT srv", "exec1(EXECUTE) (( )) @sql + N'x' + v at srv"},
      // EXECUTE AS, REVERT
      {u"EXECUTE AS CALLER", "execas(EXECUTE) CALLER"},
      {u"EXEC AS LOGIN = 'x' WITH NO REVERT", "execas(EXEC) LOGIN = 'x' no revert"},
      {u"EXECUTE AS USER = 'u' WITH COOKIE INTO @c", "execas(EXECUTE) USER = 'u' COOKIE into @c"},
      {u"REVERT", "revert"},
      {u"REVERT WITH COOKIE = @c", "revert COOKIE = @c"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(Utf8(c.text));
    // A new parser for each row keeps reports and nodes of one text from reaching the next.
    TDecl q(c.text);
    EXPECT_EQ(q.Run(), 0);
    // Checked apart from the return code, so a report made during a run that still returned 0 also
    // fails the row.
    EXPECT_EQ(q.Reports(), "");
    EXPECT_EQ(Shape(q.parser.RootNode), c.shape);
  }
}

// Statements the grammar does not take: each is reported where it goes
// wrong.
TEST(MssqlDeclGrammarTest, Errors) {
  struct TCase {
    const char16_t* text;
    // The token named by the first report; later reports are not compared. Text that stops too
    // early is reported at "end of input".
    const char* token;
  };
  const TCase cases[] = {
      // IDENTITY is no data type of a variable.
      {u"DECLARE @x identity", "identity"},
      {u"DECLARE @x int = ", "end of input"},
      // ABSOLUTE without its count is the cursor's name.
      {u"FETCH ABSOLUTE FROM c", "FROM"},
      {u"SET @a", "end of input"},
      {u"EXEC AS USER 'u'", "'u'"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(Utf8(c.text));
    TDecl q(c.text);
    q.Run();
    // Must be an ASSERT, since front() on an empty container is undefined. It leaves the whole
    // test, so rows after a text that was wrongly accepted are not run.
    ASSERT_FALSE(q.reports.empty());
    EXPECT_EQ(Utf8(q.reports.front().token), c.token);
  }
}


// ---- the statement classes over the parsed nodes -------------------------------------------

class MssqlDeclStatementTest : public ::testing::Test {
 protected:
  // The format options are reached through a shared accessor, so they are reset on both sides of
  // each test: no test inherits changed options and none leaves them behind.
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
  // The checks are EXPECTs because gtest's ASSERT macros need a function returning void. The
  // statement belongs to the component, which is reused, so finish with one result before parsing
  // the next text.
  TCustomSqlStatement* ParseOne(const char16_t* text) {
    component.SqlText.SetText(text);
    EXPECT_EQ(component.Parse(), 0) << Utf8(component.GetErrorMessages());
    EXPECT_EQ(component.GetSqlStatements()->GetCount(), 1);
    TCustomSqlStatement* s = component.GetSqlStatements()->GetStatement(0);
    EXPECT_TRUE(s->SyntaxChecked());
    return s;
  }
  TZelkorSqlParser component{DbVMssql};
};

// Each statement is made of its class, takes what its node holds and is
// written back from it.
TEST_F(MssqlDeclStatementTest, ClassesReadTheParsedNodes) {
  struct TCase {
    const char16_t* text;
    std::string_view className;
    // The text is rebuilt, not copied: the line break and doubled blanks of the NOCOUNT row become
    // single blanks, and the DECLARE and EXEC rows gain line breaks the source did not have.
    const char* rebuilt;
  };
  const TCase cases[] = {
      {u"DECLARE @a int = 1, @b AS varchar(2)", TMssqlDeclare::StaticClassName(),
       "DECLARE\r\n  @a int = 1,@b  AS varchar(2)"},
      {u"SET  NOCOUNT\r\n  ON", TMssqlSet::StaticClassName(), "SET NOCOUNT ON"},
      {u"SET @a *= 2", TMssqlSet::StaticClassName(), "SET @a *= 2"},
      {u"FETCH ABSOLUTE 10 FROM c", TMssqlFetch::StaticClassName(), "FETCH ABSOLUTE 10 FROM c"},
      {u"OPEN GLOBAL c", TMssqlOpen::StaticClassName(), "OPEN GLOBAL c"},
      {u"CLOSE c", TMssqlClose::StaticClassName(), "CLOSE c"},
      {u"DEALLOCATE CURSOR c", TMssqlDeallocate::StaticClassName(), "DEALLOCATE CURSOR c"},
      {u"EXEC p 1, -2, DEFAULT, @v OUTPUT", TMssqlExecute::StaticClassName(),
       "EXEC p\r\n  1 ,\r\n   -2 ,\r\n  DEFAULT ,\r\n  @v OUTPUT"},
      {u"EXECUTE AS USER = 'u'", TMssqlExecuteAs::StaticClassName(), "EXECUTE AS USER = 'u'"},
      {u"REVERT", TMssqlRevert::StaticClassName(), "REVERT"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(Utf8(c.text));
    TCustomSqlStatement* s = ParseOne(c.text);
    EXPECT_EQ(s->ClassName(), c.className);
    EXPECT_EQ(Utf8(s->GetText()), c.rebuilt);
  }
}

// A cursor's query is a statement of its own, made anew by each analysis;
// the variables of a DECLARE are its node's.
TEST_F(MssqlDeclStatementTest, CursorQueriesAndVariables) {
  auto* d = dynamic_cast<TMssqlDeclare*>(ParseOne(u"DECLARE c CURSOR FOR SELECT a FROM t"));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->DeclareKind, kMssqlDeclareCursor);
  EXPECT_EQ(Text(d->CursorName), "c");
  EXPECT_EQ(d->Variables, nullptr);
  ASSERT_NE(d->CursorStatement, nullptr);
  EXPECT_EQ(d->CursorStatement->GetTables()->Count(), 1);
  // A second analysis must replace the query, not add to it: the table count is still 1, not 2.
  // CursorStatement is read again afterwards because the earlier pointer may no longer be the
  // current one.
  ASSERT_EQ(d->Analyze(nullptr), 0);
  ASSERT_NE(d->CursorStatement, nullptr);
  EXPECT_EQ(d->CursorStatement->GetTables()->Count(), 1);

  auto* set = dynamic_cast<TMssqlSet*>(
      ParseOne(u"SET @c = CURSOR LOCAL FAST_FORWARD FOR SELECT a FROM t"));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->SetKind, kMssqlSetCursor);
  ASSERT_NE(set->CursorStatement, nullptr);
  EXPECT_EQ(set->CursorStatement->GetTables()->Count(), 1);

  auto* vars = dynamic_cast<TMssqlDeclare*>(ParseOne(u"DECLARE @a int, @c CURSOR"));
  ASSERT_NE(vars, nullptr);
  ASSERT_NE(vars->Variables, nullptr);
  ASSERT_EQ(vars->Variables->Count(), 2);
  // Item 1 is the second variable, @c; its kind is set per variable, so one DECLARE can mix a
  // cursor with an int.
  auto* cursor = dynamic_cast<_TMssql_declare_var*>(AsNode(vars->Variables->GetItem(1)));
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->VarKind, kMssqlCursorVar);
}

// A SET option ends at its ";", which is the statement's terminator and
// none of the option's words.
TEST_F(MssqlDeclStatementTest, SetOptionEndsAtItsSemicolon) {
  TCustomSqlStatement* s = ParseOne(u"SET NOCOUNT ON;");
  // The terminator must be kept on the statement while staying out of the rebuilt text, hence both
  // checks.
  ASSERT_NE(s->TerminatorToken, nullptr);
  EXPECT_EQ(Text(s->TerminatorToken), ";");
  EXPECT_EQ(Utf8(s->GetText()), "SET NOCOUNT ON");
}

// EXECUTE reads the procedure's name and its parameters, and the SQL of the
// one string it executes.
TEST_F(MssqlDeclStatementTest, ExecuteReadsItsProcedureAndString) {
  auto* call = dynamic_cast<TMssqlExecute*>(ParseOne(u"EXEC @r = dbo.p @a = 1, 'x'"));
  ASSERT_NE(call, nullptr);
  ASSERT_NE(call->ProcedureName, nullptr);
  EXPECT_EQ(Utf8(call->ProcedureName->GetAsText()), "dbo.p");
  EXPECT_EQ(Text(call->ReturnStatusToken), "@r");
  ASSERT_NE(call->Params, nullptr);
  // The return variable @r is held apart from the parameters, so only @a = 1 and 'x' are counted,
  // named and unnamed alike.
  EXPECT_EQ(call->Params->Count(), 2);

  auto* string = dynamic_cast<TMssqlExecute*>(ParseOne(u"EXEC('SELECT a FROM t')"));
  ASSERT_NE(string, nullptr);
  EXPECT_EQ(string->ExecKind, kExecString);
  // The table t inside the string is found as a table token, but the EXECUTE itself gets no table
  // of its own, so the two counts differ.
  EXPECT_EQ(string->GetTables()->Count(), 0);
  EXPECT_EQ(string->GetTableTokens()->Count(), 1);
}

}  // namespace mssqldeclgrammar_test
}  // namespace lz
