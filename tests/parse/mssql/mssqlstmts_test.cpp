// The SQL Server error statement, the statements kept as their words and
// EXECUTE over hand-built nodes and token lists: what each analysis takes,
// the texts, the walks, the string an EXECUTE reads again, and the copies
// of that string's tokens.
#include "parse/mssql/mssqlstmts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "format/mssqlstmtprinters.h"
#include "parse/mssql/mssqlstrings.h"
#include "nodes/names.h"
#include "nodes/rawmssqlnodes.h"
#include "parse/mssql/mssqlstatements.h"
#include "platform/widestr.h"
#include "statementstructure/stmtlist.h"
#include "support/mssqlforeignnode.h"
#include "support/rawtree.h"

namespace lz {
namespace mssqlstmts_test {

using test::RawTree;

// A node of a kind none of these statements reads.
using ForeignNode = test::ForeignMssqlNode;

std::string U8(const WideString& S) { return WideToUtf8(S); }

// Marks the tokens from the n-th `from` to the n-th `to` (both included)
// as passed over by error recovery.
void Skip(RawTree& Tree, std::u16string_view From, std::u16string_view To) {
  for (int32_t i = Tree.T(From)->PosInList; i <= Tree.T(To)->PosInList; ++i) {
    Tree.script[i]->TokenStatus = kTokenDroppedByRecovery;
  }
}

// ---- error statement ----------------------------------------------------------------------

TEST(MssqlErrorStmt, TakesTheSkippedRunAndWritesItsSource) {
  const struct {
    const char* name;
    std::u16string_view script;
    std::u16string_view errorAt, first, last;
    bool terminated;  // the ";" is the statement's terminator
    const char* text;
  } cases[] = {
      {"between two statements", u"begin select 1; foo bar baz; select 2; end", u"select", u"foo",
       u"baz", false, "foo bar baz"},
      {"its own line only", u"foo bar -- why\n  select 2", u"foo", u"foo", u"bar", false,
       "foo bar -- why\n  "},
      {"the end of the script, trailing comments too", u"select 1;\nfoo bar -- a\n/* b */\n",
       u"foo", u"foo", u"bar", false, "foo bar -- a\n/* b */\n"},
      {"with its terminator and the blanks that end its line", u"foo bar ; select 2", u"foo",
       u"foo", u"bar", true, "foo bar ; "},
      {"the comment lines in front, every character kept",
       u"select 1;\n-- naïve ✓ 名前\nfoo bar\nselect 2", u"foo", u"foo", u"bar", false,
       "-- naïve ✓ 名前\r\nfoo bar\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RawTree tree(c.script);
    Skip(tree, c.first, c.last);
    auto* node = tree.Make<_TMssqlErrorStmt>();
    node->ErrorToken = tree.T(c.errorAt);
    TMssqlErrorStmt s(DbVMssql);
    s.ParseTreeRoot = node;
    if (c.terminated) s.TerminatorToken = tree.T(u";");
    ASSERT_EQ(s.Analyze(nullptr), 0);
    EXPECT_EQ(node->ErrorToken, tree.T(c.first));
    EXPECT_EQ(s.StartTokenIndex, tree.T(c.first)->PosInList);
    ASSERT_GT(s.SourceTokens->Count(), 0);
    EXPECT_EQ(s.SourceTokens->GetToken(0), tree.T(c.first));
    for (int32_t i = 0; i < s.SourceTokens->Count(); ++i) {
      EXPECT_EQ(s.SourceTokens->GetToken(i)->TokenStatus, kTokenRecoveredIntoStatement);
    }
    s.RebuildText();
    EXPECT_EQ(U8(s.RebuiltText()), c.text);
    s.InitPrettyPrinter();
    EXPECT_EQ(U8(s.GetPrettyText()), c.text);
  }
}

// The tokens one error statement took are not taken again by the next.
TEST(MssqlErrorStmt, TakenTokensAreNotTakenAgain) {
  RawTree tree(u"foo bar; select 2");
  Skip(tree, u"foo", u"bar");
  auto* node = tree.Make<_TMssqlErrorStmt>();
  node->ErrorToken = tree.T(u"foo");
  TMssqlErrorStmt first(DbVMssql);
  first.ParseTreeRoot = node;
  ASSERT_EQ(first.Analyze(nullptr), 0);
  EXPECT_EQ(first.SourceTokens->Count(), 3);
  EXPECT_EQ(test::WalkLog(&first), u"<TMssqlErrorStmt foo bar >");

  auto* again = tree.Make<_TMssqlErrorStmt>();
  again->ErrorToken = tree.T(u"foo");
  TMssqlErrorStmt second(DbVMssql);
  second.ParseTreeRoot = again;
  EXPECT_EQ(second.Analyze(nullptr), 0);
  EXPECT_EQ(again->ErrorToken, nullptr);
  EXPECT_EQ(second.SourceTokens->Count(), 0);
  second.RebuildText();
  EXPECT_EQ(U8(second.RebuiltText()), "");
}

// ---- statements kept as their words --------------------------------------------------------

TEST(MssqlDummyStmt, TypesByKindAndWritesItsWords) {
  const struct {
    const char* name;
    uint16_t kind;
    std::u16string_view script;
    TSqlStatementType type;
    const char* text;
  } cases[] = {
      {"DBCC", nkMssqlDbcc, u"DBCC  CHECKDB(master)", sstMssqlDBCC, "DBCC CHECKDB ( master )"},
      {"REVOKE is the generic revoke", nkMssqlRevoke, u"REVOKE SELECT ON t FROM u", sstRevoke,
       "REVOKE SELECT ON t FROM u"},
      {"a dotted name keeps no blanks", nkMssqlDropOther, u"DROP SYNONYM dbo . s", sstMssqlDrop,
       "DROP SYNONYM dbo.s"},
      {"RESTORE", nkMssqlRestore, u"RESTORE DATABASE d", sstMssqlRestore, "RESTORE DATABASE d"},
      {"BACKUP", nkMssqlBackup, u"BACKUP LOG d", sstMssqlBackup, "BACKUP LOG d"},
      {"READTEXT", nkMssqlReadText, u"READTEXT t.c @p 0 1", sstMssqlReadtext,
       "READTEXT t.c @p 0 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RawTree tree(c.script);
    auto* node = tree.Make<_TMssqlDummyStmt>();
    node->NodeKind = c.kind;
    for (int32_t i = 0; i < tree.script.Count(); ++i) node->AddKeywordToken(tree.script[i]);
    TMssqlDummyStmt s(DbVMssql);
    s.ParseTreeRoot = node;
    ASSERT_EQ(s.Analyze(nullptr), 0);
    EXPECT_EQ(s.SqlStatementType, c.type);
    s.RebuildText();
    EXPECT_EQ(U8(s.RebuiltText()), c.text);
    s.InitPrettyPrinter();
    EXPECT_EQ(U8(s.GetPrettyText()), c.text);
  }
}

// A statement the splitter typed by its first word takes the type of its
// node: a top-level REVOKE is the generic one once read.
TEST(MssqlDummyStmt, SplitterTypeGivesWayToTheNodes) {
  RawTree tree(u"revoke x");
  auto* node = tree.Make<_TMssqlDummyStmt>();
  node->NodeKind = nkMssqlRevoke;
  node->AddKeywordToken(tree.T(u"revoke"));
  TMssqlDummyStmt s(DbVMssql);
  s.SqlStatementType = sstMssqlRevoke;
  s.ParseTreeRoot = node;
  ASSERT_EQ(s.Analyze(nullptr), 0);
  EXPECT_EQ(s.SqlStatementType, sstRevoke);
}

// Neither a node of another kind nor the kind that holds no words changes
// the statement's own text.
TEST(MssqlDummyStmt, KeepsItsSqlText) {
  const struct {
    const char* name;
    bool foreign;
    int32_t result;
  } cases[] = {
      {"a node of another kind", true, -1},
      {"CREATE TABLE name OF name holds no words", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RawTree tree(u"continue");
    TLz_Node* node = nullptr;
    if (c.foreign) {
      node = tree.Make<ForeignNode>();
      node->AddKeywordToken(tree.T(u"continue"));
    } else {
      node = tree.Make<_TMssqlDummyStmt>();
    }
    TMssqlDummyStmt s(DbVMssql);
    s.SetSqlTextOnly(u"create table a of b");
    s.ParseTreeRoot = node;
    EXPECT_EQ(s.Analyze(nullptr), c.result);
    EXPECT_EQ(U8(s.SqlText), "create table a of b");
    EXPECT_EQ(s.SqlStatementType, sstMssqlDummyStmt);
    s.RebuildText();
    EXPECT_EQ(U8(s.RebuiltText()), "");
    s.InitPrettyPrinter();
    EXPECT_EQ(U8(s.GetPrettyText()), "");
  }
}

TEST(MssqlDummyStmt, WalksItsWords) {
  RawTree tree(u"DBCC /*c*/ CHECKDB");
  auto* node = tree.Make<_TMssqlDummyStmt>();
  node->NodeKind = nkMssqlDbcc;
  for (int32_t i = 0; i < tree.script.Count(); ++i) node->AddKeywordToken(tree.script[i]);
  TMssqlDummyStmt s(DbVMssql);
  s.ParseTreeRoot = node;
  ASSERT_EQ(s.Analyze(nullptr), 0);
  EXPECT_EQ(test::WalkLog(&s), u"<TMssqlDummyStmt DBCC CHECKDB >");
  s.InitPrettyPrinter();
  EXPECT_EQ(U8(s.GetPrettyText()), "DBCC /*c*/ CHECKDB");
}

// ---- EXECUTE ---------------------------------------------------------------------------

// A procedure called by name at the start of a batch: its own tokens, from
// its first solid one on.
class MssqlBareCall : public ::testing::Test {
 protected:
  void Read(std::u16string_view Script) {
    tree = std::make_unique<RawTree>(Script);
    node = tree->Make<_TMssqlExecute>();
    node->ExecKind = kExecBareCall;
    statement = std::make_unique<TMssqlExecute>(DbVMssql);
    statement->ExecKind = kExecBareCall;
    int32_t first = 0;
    while (first < tree->script.Count() && !IsSolidToken(tree->script[first])) ++first;
    for (int32_t i = first; i < tree->script.Count(); ++i) {
      statement->SourceTokens->Add(tree->script[i]);
    }
    statement->ParseTreeRoot = node;
  }
  std::unique_ptr<RawTree> tree;
  _TMssqlExecute* node = nullptr;
  std::unique_ptr<TMssqlExecute> statement;
};

TEST_F(MssqlBareCall, NameEndsAtTheFirstTokenOfNoName) {
  const struct {
    const char* name;
    std::u16string_view script;
    std::u16string_view relname;
    int32_t parts;
    std::u16string_view last;
  } cases[] = {
      {"one word", u"sp_who", u"sp_who", 0, u"sp_who"},
      {"dotted, then an argument", u"dbo.myproc 1", u"dbo", 1, u"myproc"},
      {"a line break, then named arguments", u"dbo.p\n@a = 1", u"dbo", 1, u"p"},
      {"a parameter right after the name", u"db.dbo.p@a", u"db", 2, u"p"},
      {"a string right after the name", u"p'x'", u"p", 0, u"p"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Read(c.script);
    ASSERT_EQ(statement->Analyze(nullptr), 0);
    EXPECT_FALSE(statement->HasExecKeyword);
    EXPECT_EQ(statement->ExecKind, kExecBareCall);
    TLz_Attr* name = statement->ProcedureName;
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->relname, tree->T(c.relname));
    EXPECT_EQ(name->PartCount(), c.parts);
    EXPECT_EQ(name->LastWord(), tree->T(c.last));
    EXPECT_EQ(tree->T(c.last)->DbObjType, dotFunction);
    TSourceTokenList* functions = statement->GetFunctionTokens();
    ASSERT_EQ(functions->Count(), 1);
    EXPECT_EQ(functions->GetToken(0), tree->T(c.last));
  }
}

TEST_F(MssqlBareCall, WritesItsSource) {
  Read(u"-- who is on\nsp_who  'sa' -- me\n");
  ASSERT_EQ(statement->Analyze(nullptr), 0);
  statement->RebuildText();
  EXPECT_EQ(U8(statement->RebuiltText()), "-- who is on\r\nsp_who  'sa' -- me\n");
  statement->InitPrettyPrinter();
  EXPECT_EQ(U8(statement->GetPrettyText()), "-- who is on\r\nsp_who  'sa' -- me\n");
  EXPECT_EQ(test::WalkLog(statement.get()), u"<TMssqlExecute sp_who 'sa' >");
}

// EXEC [@s =] p @a = 1, @b = 2 [AS USER = 'u'] [AT srv] [WITH RECOMPILE],
// and EXEC ('a' + @b).
class MssqlExec : public ::testing::Test {
 protected:
  // Equals: which "=" of the script is the parameter's.
  TLz_MssqlExecParam* Param(std::u16string_view Name, std::u16string_view Value, int Equals) {
    auto* p = tree.Make<TLz_MssqlExecParam>();
    p->NameToken = tree.T(Name);
    p->EqualToken = tree.T(u"=", Equals);
    p->Value = tree.P({tree.T(Value)});
    return p;
  }
  TMssqlExecute& Analyzed(_TMssqlExecute* Node) {
    statement.ParseTreeRoot = Node;
    EXPECT_EQ(statement.Analyze(nullptr), 0);
    statement.RebuildText();
    return statement;
  }
  RawTree tree{
      u"EXEC @s = p @a = 1, @b = 2 as user = 'u' at srv with recompile EXEC ('abc' + @b)"};
  TMssqlExecute statement{DbVMssql};
};

TEST_F(MssqlExec, ProcedureFormTextAndWalk) {
  auto* node = tree.Make<_TMssqlExecute>();
  node->ExecToken = tree.T(u"EXEC");
  node->ReturnStatusToken = tree.T(u"@s");
  node->EqualsToken = tree.T(u"=");
  auto* name = tree.Make<TLz_Attr>();
  name->relname = tree.T(u"p");
  node->ModuleNode = tree.Slots(nullptr, nullptr, nullptr, name);
  node->ParamList = tree.List({Param(u"@a", u"1", 1), Param(u"@b", u"2", 2)}, {tree.T(u",")});
  node->AsToken = tree.T(u"as");
  node->AsKindToken = tree.T(u"user");
  node->AsEqualsToken = tree.T(u"=", 3);
  node->AsNameToken = tree.T(u"'u'");
  node->AtToken = tree.T(u"at");
  node->AtServerToken = tree.T(u"srv");
  node->WithToken = tree.T(u"with");
  node->RecompileToken = tree.T(u"recompile");
  TMssqlExecute& s = Analyzed(node);
  EXPECT_TRUE(s.HasExecKeyword);
  EXPECT_EQ(s.ProcedureName, name);
  EXPECT_EQ(tree.T(u"p")->DbObjType, dotFunction);
  EXPECT_EQ(U8(s.RebuiltText()),
            "EXEC @s = p\r\n  @a = 1 ,\r\n  @b = 2 as user = 'u' at srv with recompile");
  EXPECT_EQ(test::WalkTokens(&s),
            u"EXEC @s = p @a = 1 , @b = 2 as user = 'u' at srv with recompile");
  // Two parameters: nothing is read again.
  EXPECT_EQ(s.ExecTokens->Count(), 0);

  // Formatted (the procedure's name in the case of function names), the
  // parameters go on lines of their own, or stay on the EXEC line stacked
  // under the first one.
  s.InitPrettyPrinter();
  const uint8_t saved = FmtOpt()->ExecParamsInNewLine;
  const struct {
    uint8_t inNewLine;
    const char* text;
  } layouts[] = {
      {1, "EXEC @s = P\r\n  @a = 1 ,\r\n  @b = 2 AS user = 'u' at srv with recompile"},
      {0, "EXEC @s = P @a = 1 ,\r\n            @b = 2 AS user = 'u' at srv with recompile"},
  };
  for (const auto& c : layouts) {
    FmtOpt()->ExecParamsInNewLine = c.inNewLine;
    EXPECT_EQ(U8(s.GetPrettyText()), c.text);
  }
  FmtOpt()->ExecParamsInNewLine = saved;
}

TEST_F(MssqlExec, StringFormTextAndWalk) {
  auto* node = tree.Make<_TMssqlExecute>();
  node->ExecKind = kExecString;
  node->ExecToken = tree.T(u"EXEC", 1);
  node->AddKeywordToken(tree.T(u"("));
  node->AddKeywordToken(tree.T(u")"));
  node->ParamList = tree.List({tree.T(u"'abc'"), tree.T(u"@b", 1)}, {tree.T(u"+")});
  TMssqlExecute& s = Analyzed(node);
  EXPECT_EQ(s.ExecKind, kExecString);
  EXPECT_EQ(s.ExecutedStringToken(), nullptr);
  EXPECT_EQ(U8(s.RebuiltText()), "EXEC( 'abc' + @b)");
  EXPECT_EQ(test::WalkTokens(&s), u"EXEC ( 'abc' + @b )");
}

// Only one string of more than four characters besides its N is read
// again; a variable never is.
TEST_F(MssqlExec, WhichStringIsRead) {
  const struct {
    std::u16string_view literal;
    bool read;
    const char* sql;
  } cases[] = {
      {u"'abc'", true, "abc"},
      {u"'ab'", false, ""},
      {u"N'ab'", false, ""},
      {u"N'abc'", true, "abc"},
      {u"n'abcd'", true, "abcd"},
      // Doubled quotes stand for one in the text the server runs.
      {u"'select a from t where b = ''x'''", true, "select a from t where b = 'x'"},
      {u"N'it''s'", true, "it's"},
      {u"abcdef", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(WideString(c.literal)));
    WideString sql;
    EXPECT_EQ(TMssqlExecute::UnquoteLiteral(c.literal, sql), c.read);
    if (!c.read) continue;
    EXPECT_EQ(U8(sql), c.sql);
    // Written back, the text is the literal it came from.
    EXPECT_EQ(RequoteMssqlStringSql(c.literal, sql),
              c.literal.front() == u'n' ? WideString(u"n") + WideString(c.literal.substr(1))
                                        : WideString(c.literal));
  }
  auto* node = tree.Make<_TMssqlExecute>();
  node->ExecKind = kExecString;
  node->ParamList = tree.List({tree.T(u"@b", 1)});
  statement.ParseTreeRoot = node;
  ASSERT_EQ(statement.Analyze(nullptr), 0);
  EXPECT_EQ(statement.ExecutedStringToken(), nullptr);
}

TEST_F(MssqlExec, ForeignRootAnswersMinusOneAndNoText) {
  auto* node = tree.Make<ForeignNode>();
  node->AddKeywordToken(tree.T(u"EXEC"));
  statement.ParseTreeRoot = node;
  EXPECT_EQ(statement.Analyze(nullptr), -1);
  statement.RebuildText();
  EXPECT_EQ(U8(statement.RebuiltText()), "");
  statement.InitPrettyPrinter();
  EXPECT_EQ(U8(statement.GetPrettyText()), "");
  EXPECT_EQ(test::WalkLog(&statement), u"<TMssqlExecute >");

  TMssqlErrorStmt error(DbVMssql);
  error.ParseTreeRoot = node;
  EXPECT_EQ(error.Analyze(nullptr), -1);
  error.RebuildText();
  EXPECT_EQ(U8(error.RebuiltText()), "");
  EXPECT_EQ(test::WalkLog(&error), u"<TMssqlErrorStmt >");
}

// The copies of a read string's tokens stand for them in the statement's
// object-token lists, linked to each other as the tokens are.
TEST(MssqlExecTokens, CopiesAndRelinks) {
  RawTree nested(u"select t1.a from t1 join t2 on t1.id = t2.id");
  TSourceToken* t1 = nested.T(u"t1", 1);
  TSourceToken* t2 = nested.T(u"t2", 0);
  TSourceToken* column = nested.T(u"a");
  column->MutableLinks().QualifierToken = nested.T(u"t1", 0);
  column->MutableLinks().LinkedToken = t1;
  t1->GetSubTokens()->Add(column);
  // One token filed in place, as the analysis files most.
  TSourceToken* id = nested.T(u"id", 1);
  t2->AddSubToken(id);
  TSourceTokenList tables(false);
  tables.Add(t1);
  tables.Add(t2);

  TMssqlExecute s(DbVMssql);
  s.CopyNestedTokens(nested.script.list.get());
  ASSERT_EQ(s.ExecTokens->Count(), nested.script.Count());
  for (int32_t i = 0; i < nested.script.Count(); ++i) {
    TSourceToken* copy = s.ExecTokens->GetToken(i);
    EXPECT_NE(copy, nested.script[i]);
    EXPECT_EQ(copy->PosInList, i);
    EXPECT_EQ(copy->GetTokenText().View(), nested.script[i]->GetTokenText().View());
  }
  TSourceTokenList fields(false);
  fields.Add(column);
  TSourceTokenList target(false);
  // A token in two lists is linked the same way each time.
  s.TakeOverTokenList(&tables, &target);
  s.TakeOverTokenList(&tables, &target);
  s.TakeOverTokenList(&fields, &target);
  ASSERT_EQ(target.Count(), 5);
  TSourceToken* t1Copy = s.ExecTokens->GetToken(t1->PosInList);
  TSourceToken* columnCopy = s.ExecTokens->GetToken(column->PosInList);
  EXPECT_EQ(target.GetToken(0), t1Copy);
  EXPECT_EQ(target.GetToken(1), s.ExecTokens->GetToken(t2->PosInList));
  EXPECT_EQ(target.GetToken(4), columnCopy);
  EXPECT_EQ(columnCopy->Links().LinkedToken, t1Copy);
  EXPECT_EQ(columnCopy->Links().QualifierToken, s.ExecTokens->GetToken(nested.T(u"t1")->PosInList));
  ASSERT_EQ(t1Copy->Links().SubTokens.Count(), 1);
  EXPECT_EQ(t1Copy->Links().SubTokens.GetToken(0), columnCopy);
  // The copy of a token filed in place is filed in place; a token with
  // nothing filed makes its copy no list.
  const TSubTokens t2Subs = s.ExecTokens->GetToken(t2->PosInList)->Links().SubTokens;
  EXPECT_EQ(t2Subs.Count(), 1);
  EXPECT_EQ(t2Subs.One(), s.ExecTokens->GetToken(id->PosInList));
  EXPECT_FALSE(columnCopy->Links().SubTokens);
  // A reset forgets the copies, which live on with the statement.
  s.ResetAnalysis();
  EXPECT_EQ(s.ExecTokens->Count(), 0);
  EXPECT_EQ(target.GetToken(0)->GetTokenText().View(), u"t1");
}

// Read again, EXECUTE lists only the statements of its last read: the read
// before freed the others. (A statement no grammar reads is kept as it
// stands, so the string reads without the SQL Server grammar.)
TEST_F(MssqlExec, ReadAgainListsNoFreedStatement) {
  RawTree script(u"EXEC ('create user bob')");
  auto* node = script.Make<_TMssqlExecute>();
  node->ExecKind = kExecString;
  node->ExecToken = script.T(u"EXEC");
  node->AddKeywordToken(script.T(u"("));
  node->AddKeywordToken(script.T(u")"));
  node->ParamList = script.List({script.T(u"'create user bob'")});
  statement.ParseTreeRoot = node;
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    ASSERT_EQ(statement.Analyze(nullptr), 0);
    TLzStatementList* nested = statement.GetNestedParser()->GetSqlStatements();
    TLz_List* children = statement.GetChildNodes();
    for (int32_t i = 0; i < children->Count(); ++i) {
      bool current = false;
      for (int32_t k = 0; k < nested->GetCount(); ++k) {
        current |= children->GetItem(i) == nested->GetStatement(k);
      }
      EXPECT_TRUE(current);
    }
    ASSERT_GT(nested->GetCount(), 0);
    EXPECT_EQ(children->Count(), nested->GetCount());
    EXPECT_GT(statement.ExecTokens->Count(), 0);
  }
}

// The SQL in the literal is rewritten only when a grammar read every
// statement of it (the formatting itself is the OPENROWSET query's, tested
// there): statements no grammar reads, and short literals, stay as written.
TEST(MssqlExecString, FormattedSqlKeepsWhatTheLiteralHolds) {
  for (const std::u16string_view literal :
       {u"'deny select on t to ''bob'''", u"N'deny   select on t to x'",
        u"'deny select on t to x; deny select on t to y'", u"'ab'"}) {
    SCOPED_TRACE(U8(WideString(literal)));
    WideString text;
    EXPECT_FALSE(FormatExecutedString(literal, text));
    EXPECT_EQ(U8(text), "");
  }

  RawTree script(u"EXEC ('deny select on t to ''bob''')");
  auto* node = script.Make<_TMssqlExecute>();
  node->ExecKind = kExecString;
  node->ExecToken = script.T(u"EXEC");
  node->AddKeywordToken(script.T(u"("));
  node->AddKeywordToken(script.T(u")"));
  TSourceToken* literal = script.T(u"'deny select on t to ''bob'''");
  node->ParamList = script.List({literal});
  TMssqlExecute s(DbVMssql);
  s.ParseTreeRoot = node;
  ASSERT_EQ(s.Analyze(nullptr), 0);
  s.InitPrettyPrinter();
  EXPECT_EQ(U8(s.GetPrettyText()), "EXEC( 'deny select on t to ''bob''')");
  s.LayoutChildren();
  EXPECT_EQ(literal->GetTokenText().View(), u"'deny select on t to ''bob'''");
  EXPECT_EQ(literal->TokenFlags() & kTokenFlagTextRebuilt, 0u);
}

}  // namespace mssqlstmts_test
}  // namespace lz
