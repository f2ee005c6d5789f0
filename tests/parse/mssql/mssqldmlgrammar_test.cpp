// The SQL Server data-changing statements as the grammar builds them:
// INSERT, UPDATE, DELETE and MERGE nodes with their OUTPUT clause, each
// parsed without a report; and the parts that their statements analyse
// and write (the OUTPUT linking, the WHEN clauses analysed again).
#include <gtest/gtest.h>

#include <string>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawclauses.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "parse/mssql/lzparsermssqlsql.h"
#include "parse/mssql/mssqldmlnodes.h"
#include "parse/mssql/mssqlelement.h"
#include "parse/mssql/mssqlstmtnodes.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement.h"
#include "support/parsefixture.h"
#include "support/nodetext.h"

namespace lz {
namespace mssqldmlgrammar_test {

using test::Utf8;
std::string Text(const TSourceToken* token) { return test::TokenText(token); }
// A null list and an empty one both print 0, so callers for which absence matters test the pointer
// before they call this.
std::string Count(TLz_List* list) { return std::to_string(list != nullptr ? list->Count() : 0); }
using test::KeywordText;
// Pictures a table as its name, "(query)" for a subquery, "?" when nothing is referenced and "-"
// when there is no table, then its hint and column counts. For t WITH (TABLOCK) (a, b) it gives "t
// hints1 cols2". An alias is left out: MERGE t AS x shows plain t.
std::string Target(TLz_TableRef* t) {
  if (t == nullptr) return "-";
  std::string out = dynamic_cast<TLz_SelectStmt*>(t->ReferencedNode) != nullptr ? "(query)"
                    : t->ReferencedNode != nullptr ? Utf8(t->ReferencedNode->GetAsText())
                                                   : "?";
  if (t->HintList() != nullptr) out += " hints" + Count(t->HintList());
  if (t->ColumnList != nullptr) out += " cols" + Count(t->ColumnList);
  return out;
}
// Answers the empty string when there is no OUTPUT clause and starts with a space otherwise, so
// Shape can append the result without a test of its own.
std::string Output(TLz_Node* node) {
  auto* o = dynamic_cast<TMssqlOutputClause*>(node);
  if (o == nullptr) return "";
  std::string out = " output";
  // The two halves of the clause are tested apart, since either may stand alone. OUTPUT ... INTO
  // @log (a, b) OUTPUT inserted.a, with two items in the first list, gives "[2 into @log
  // cols2][1]". IntoTarget is read unchecked, so a clause with this token must have a target.
  if (o->IntoOutputToken != nullptr) {
    out += "[" + Count(o->IntoSelectList) + " into " + Utf8(o->IntoTarget->GetAsText());
    if (o->IntoColumnList != nullptr) out += " cols" + Count(o->IntoColumnList);
    out += "]";
  }
  if (o->OutputToken != nullptr) out += "[" + Count(o->SelectList) + "]";
  return out;
}

// A compact picture of a DML node.
std::string Shape(TLz_Node* node) {
  // The root may be the statement wrapper, while the casts below look for the DML node inside it.
  // A null node passes through every cast and ends as "?".
  if (auto* w = dynamic_cast<_TMssqlStmt*>(node)) node = w->StmtNode;
  if (auto* i = dynamic_cast<TLz_InsertStmt*>(node)) {
    std::string out = "insert(" + KeywordText(i) + ")";
    if (i->TopClause != nullptr) out += " top";
    out += " " + Target(i->TargetTable) + Output(i->OutputClause);
    // The sources of an INSERT (rows, query, default values, EXEC) are tested independently, not
    // as alternatives, so a node that wrongly held two of them would show both and fail the
    // comparison.
    if (i->ValueRows != nullptr) {
      out += " values";
      for (int32_t r = 0; r < i->ValueRows->Count(); ++r) {
        auto* row = dynamic_cast<TLz_RowValueExpressionListNode*>(AsNode(i->ValueRows->GetItem(r)));
        // The number is the count of values in the row. The trailing comma in (4,) adds none, so
        // that row prints "(1)".
        out += " (" + (row != nullptr ? Count(row->ValueList) : std::string("?")) + ")";
      }
    }
    if (i->Query != nullptr) out += " query";
    if (i->DefaultValues != 0) out += " default(" + KeywordText(i->ValuesNode) + ")";
    // The executed statement sits in a wrapper of its own, hence the second unwrapping. The count
    // is that of its parameters: @a = 1 OUTPUT, 'x', DEFAULT gives "exec(3)", and a bare EXEC p
    // gives "exec(0)".
    if (auto* w = dynamic_cast<_TMssqlStmt*>(i->ExecuteNode)) {
      auto* e = dynamic_cast<_TMssqlExecute*>(w->StmtNode);
      out += " exec(" + (e != nullptr ? Count(e->ParamList) : std::string("?")) + ")";
    }
    return out;
  }
  if (auto* u = dynamic_cast<TLz_UpdateStmt*>(node)) {
    std::string out = "update(" + KeywordText(u) + ")";
    if (u->TopClause != nullptr) out += " top";
    // SET items are counted by assignment, so @v = a = 2, b.WRITE('x', 0, NULL) gives "set2": the
    // double assignment is one item.
    out += " targets" + Count(u->TargetTableList) + " set" + Count(u->SetList) + Output(u->OutputClause);
    // FROM counts the comma-separated entries, and a join is one of them: "t JOIN u" gives from1,
    // where "t, u" gives from2.
    if (u->FromList != nullptr) out += " from" + Count(u->FromList);
    if (u->WhereCondition != nullptr) out += " where";
    if (u->OptionClause != nullptr) out += " option";
    return out;
  }
  if (auto* d = dynamic_cast<TLz_DeleteStmt*>(node)) {
    // Both the flag and the token are written, so that they are checked against each other: DELETE
    // t gives "nofrom1 -", DELETE FROM t gives "nofrom0 FROM".
    std::string out = "delete nofrom" + std::to_string(d->NoFrom) + " " + Text(d->FromToken);
    if (d->TopClause != nullptr) out += " top";
    out += " " + Target(d->TargetTable) + Output(d->OutputClause);
    if (d->FromList != nullptr) out += " from" + Count(d->FromList);
    if (d->WhereCondition != nullptr) out += " where";
    if (d->OptionClause != nullptr) out += " option";
    return out;
  }
  if (auto* m = dynamic_cast<TLz_MergeStmt*>(node)) {
    std::string out = "merge " + Target(m->TargetTable) + " using " + Target(m->SourceTable);
    // The null test stands in the loop condition, so a MERGE without a WHEN list prints only its
    // tables and OUTPUT.
    for (int32_t i = 0; m->MssqlWhenList != nullptr && i < m->MssqlWhenList->Count(); ++i) {
      auto* w = dynamic_cast<_TMssqlMergeMatchClause*>(AsNode(m->MssqlWhenList->GetItem(i)));
      if (w == nullptr) return "?";
      // The marks come from the tokens kept, not from the action. WHEN NOT MATCHED BY SOURCE AND
      // ... gives "when-not-source-and", while WHEN NOT MATCHED without BY gives only "when-not".
      out += std::string(" when") + (w->NotToken != nullptr ? "-not" : "") +
             (w->TargetToken != nullptr ? "-target" : "") + (w->SourceToken != nullptr ? "-source" : "") +
             (w->SearchCondition != nullptr ? "-and" : "");
      // The action hangs on one of two fields, depending on the clause. One of them must be set,
      // because the node is read without a test below.
      TLz_DummyNode* a = w->MatchedAction != nullptr ? w->MatchedAction : w->NotMatchedAction;
      out += ":" + Text(static_cast<TSourceToken*>(a->Slot(1))) + std::to_string(a->IntValue1);
      // An absent list adds nothing, so INSERT VALUES (s.k) ends in "/1" and INSERT (k, v) VALUES
      // (s.k, s.v) in "/2/2".
      if (a->Node5 != nullptr) out += "/" + Count(a->List1());
      if (a->Node6() != nullptr) out += "/" + Count(static_cast<TLz_List*>(a->Node6()));
    }
    return out + Output(m->OutputClause);
  }
  return "?";
}

class TDml : public test::TParseFixture<TLzParserMssqlSql> {
 public:
  // The hook is set while the fixture is built, so it is in place before the test calls Run;
  // construction itself does not parse.
  explicit TDml(std::u16string_view text) : TParseFixture(text, DbVMssql) { UseDefaultHook(); }
};

TEST(MssqlDmlGrammarTest, TreesOfStatements) {
  struct TCase {
    const char16_t* text;
    const char* shape;
  };
  const TCase cases[] = {
      {u"INSERT t VALUES (1, 2)", "insert(INSERT) t values (2)"},
      {u"INSERT INTO t VALUES (1), (2, 3), (4,)", "insert(INSERT INTO) t values (1) (2) (1)"},
      {u"INSERT INTO t DEFAULT VALUES", "insert(INSERT INTO) t default(DEFAULT VALUES)"},
      {u"INSERT INTO t EXEC p", "insert(INSERT INTO) t exec(0)"},
      {u"INSERT t EXECUTE dbo.p @a = 1 OUTPUT, 'x', DEFAULT", "insert(INSERT) t exec(3)"},
      {u"INSERT INTO t WITH (TABLOCK) (a, b) SELECT a, b FROM u",
       "insert(INSERT INTO) t hints1 cols2 query"},
      {u"INSERT INTO t (SELECT a FROM u)", "insert(INSERT INTO) t query"},
      {u"INSERT INTO OPENQUERY(srv, 'select 1') VALUES (1)",
       "insert(INSERT INTO) OPENQUERY(srv,'select 1') values (1)"},
      {u"INSERT TOP (2) INTO @t (a) OUTPUT inserted.a INTO #log SELECT 1",
       "insert(INSERT INTO) top @t cols1 output[1 into #log] query"},
      {u"INSERT t OUTPUT inserted.a, inserted.b x INTO @log (a, b) OUTPUT inserted.a VALUES (1)",
       "insert(INSERT) t output[2 into @log cols2][1] values (1)"},
      {u"UPDATE t SET a = 1 OUTPUT inserted.a FROM t JOIN u ON t.k = u.k WHERE u.x = 2",
       "update(UPDATE SET) targets1 set1 output[1] from1 where"},
      {u"UPDATE TOP (1) t WITH (ROWLOCK) SET @v = a = 2, b.WRITE('x', 0, NULL) OPTION (MAXDOP 1)",
       "update(UPDATE SET) top targets1 set2 option"},
      {u"DELETE t WHERE a = 1", "delete nofrom1 - t where"},
      {u"DELETE FROM t OUTPUT deleted.* FROM t, u WHERE t.k = u.k",
       "delete nofrom0 FROM t output[1] from2 where"},
      {u"DELETE TOP (5) PERCENT FROM t WITH (READPAST)", "delete nofrom0 FROM top t hints1"},
      {u"MERGE t AS x USING s ON x.k = s.k WHEN MATCHED THEN DELETE "
       u"WHEN NOT MATCHED THEN INSERT VALUES (s.k)",
       "merge t using s when:DELETE3 when-not:INSERT-9999/1"},
      {u"MERGE INTO t USING (SELECT 1 k) s ON t.k = s.k "
       u"WHEN MATCHED AND t.v <> s.v THEN UPDATE SET v = s.v, w = 1 "
       u"WHEN NOT MATCHED BY TARGET THEN INSERT (k, v) VALUES (s.k, s.v) "
       u"WHEN NOT MATCHED BY SOURCE AND t.k > 0 THEN DELETE OUTPUT $action",
       "merge t using (query) when-and:UPDATE-9999/2 when-not-target:INSERT-9999/2/2 "
       "when-not-source-and:DELETE3 output[1]"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(Utf8(c.text));
    TDml q(c.text);
    // These checks do not stop the test, so a text that fails to parse still shows its reports and
    // its shape, and the remaining cases still run.
    EXPECT_EQ(q.Run(), 0);
    EXPECT_EQ(q.Reports(), "");
    EXPECT_EQ(Shape(q.parser.RootNode), c.shape);
  }
}

// OUTPUT after a table is the clause, not the table's alias.
TEST(MssqlDmlGrammarTest, OutputAfterATableStartsTheClause) {
  TDml q(u"DELETE FROM t OUTPUT deleted.id");
  EXPECT_EQ(q.Run(), 0);
  // Target leaves aliases out, so it is the "output[1]" part that proves the word was read as the
  // clause.
  EXPECT_EQ(Shape(q.parser.RootNode), "delete nofrom0 FROM t output[1]");
}

// ---- through the component ---------------------------------------------------------------

class MssqlDmlStatementTest : public ::testing::Test {
 protected:
  // The format options are reached through FmtOpt() and not passed in, and the tests below compare
  // exact text. Resetting them before and after keeps a changed option from passing between tests.
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
  TCustomSqlStatement* ParseOne(TZelkorSqlParser& c, const char16_t* text) {
    c.SqlText.SetText(text);
    // EXPECT is used because ASSERT cannot return from a function with a result. A failed parse
    // therefore goes on to the return, and the callers assert on the cast of what they get.
    EXPECT_EQ(c.Parse(), 0) << Utf8(c.GetErrorMessages());
    EXPECT_EQ(c.GetSqlStatements()->GetCount(), 1);
    return c.GetSqlStatements()->GetStatement(0);
  }
};

// Both lists of OUTPUT ... INTO ... OUTPUT name the target's columns; the
// INTO target is a table of the statement with its columns under it.
TEST_F(MssqlDmlStatementTest, OutputListsLinkTheirColumns) {
  TZelkorSqlParser c(DbVMssql);
  TCustomSqlStatement* s = ParseOne(
      c, u"DELETE FROM t OUTPUT deleted.id INTO @log (id) OUTPUT deleted.name WHERE t.k = 1");
  auto* d = dynamic_cast<TDeleteSqlStatement*>(s);
  ASSERT_NE(d, nullptr);
  auto* o = dynamic_cast<TMssqlOutputClause*>(d->OutputClause());
  ASSERT_NE(o, nullptr);
  // Finds the column word of a list's first item: for deleted.id it is the token id. The casts are
  // not tested, so the list must be non-empty and its first item a plain name.
  auto lastOf = [](TLz_List* list) {
    auto* item = dynamic_cast<_TMssqlOutputClauseSelectItem*>(AsNode(list->GetItem(0)));
    auto* e = dynamic_cast<TLzCustomExpression*>(item->Expression);
    return dynamic_cast<TLz_Attr*>(e->LeftOperand)->GetLastToken();
  };
  for (TSourceToken* column : {lastOf(o->IntoSelectList), lastOf(o->SelectList)}) {
    SCOPED_TRACE(Text(column));
    EXPECT_EQ(column->DbObjType, dotField);
    // The text says deleted, yet the qualifier is t: the column is linked to the table the DELETE
    // changes.
    EXPECT_EQ(Text(column->Links().QualifierToken), "t");
  }
  TSourceTokenList* tables = d->GetTableTokens();
  // Without this flag, a table list that lacks @log would pass, since the type check in the loop
  // would never run.
  bool logged = false;
  for (int32_t i = 0; i < tables->Count(); ++i) {
    if (Text(tables->GetToken(i)) == "@log") {
      logged = true;
      EXPECT_EQ(tables->GetToken(i)->DbObjType, dotTableVar);
    }
  }
  EXPECT_TRUE(logged);
  EXPECT_EQ(Utf8(o->GetAsText()),
            "OUTPUT deleted.id INTO @log ( id )\r\nOUTPUT deleted.name");
}

// A MERGE analysed again writes its WHEN clauses once.
TEST_F(MssqlDmlStatementTest, WhenClausesAnalysedAgainKeepTheirFields) {
  TZelkorSqlParser c(DbVMssql);
  TCustomSqlStatement* s = ParseOne(
      c, u"MERGE t USING s ON t.k = s.k WHEN MATCHED THEN UPDATE SET v = s.v "
         u"WHEN NOT MATCHED THEN INSERT (k, v) VALUES (s.k, s.v)");
  auto* m = dynamic_cast<TMergeSqlStatement*>(s);
  ASSERT_NE(m, nullptr);
  // The text is kept before the second analysis, as the reference that the repeated result must
  // match.
  const WideString first = m->GetText();
  ASSERT_EQ(m->Analyze(nullptr), 0);
  EXPECT_EQ(m->GetText(), first);
  auto* raw = m->RawMerge();
  // The clauses stand in source order, so item 0 is the UPDATE and item 1 the INSERT.
  auto* update = dynamic_cast<_TMssqlMergeMatchClause*>(AsNode(raw->MssqlWhenList->GetItem(0)));
  auto* insert = dynamic_cast<_TMssqlMergeMatchClause*>(AsNode(raw->MssqlWhenList->GetItem(1)));
  // An analysis that appended to the field lists instead of refilling them would double these
  // counts, to 2, 4 and 4.
  EXPECT_EQ(update->UpdateSetFields->Count(), 1);
  EXPECT_EQ(insert->InsertColumnFields->Count(), 2);
  EXPECT_EQ(insert->InsertValueFields->Count(), 2);
  EXPECT_EQ(Utf8(update->GetAsText()), "WHEN MATCHED THEN\r\nUPDATE SET v = s.v");
  EXPECT_EQ(Utf8(insert->GetAsText()),
            "WHEN NOT MATCHED THEN\r\nINSERT ( k,v )\r\nVALUES ( s.k,s.v )");
}

}  // namespace mssqldmlgrammar_test
}  // namespace lz
