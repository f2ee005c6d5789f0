// The DELETE, INSERT, UPDATE and MERGE printers: Oracle statements parsed by
// the component (each printed text parses back to the same tree and model
// and prints the same again), the forms of the vendors without a grammar yet
// over hand-built statements, and a whole Oracle script whose printed text
// passes the component's output check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "format/dmlprinters.h"
#include "nodes/dummynode.h"
#include "nodes/nodeparts.h"
#include "nodes/rawclauses.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "printerfixture.h"
#include "statementstructure/dmlstatements.h"
#include "statementstructure/selectstatement.h"
#include "support/rawtree.h"

namespace lz {
namespace dmlprinters_test {

using test::AttachPrinters;
using test::Crlf;
using test::OptionSetter;
using test::OracleScript;
using test::U8;

using Case = test::PrintCase;

// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for a
// negative char other than EOF, which a byte above 127 would become where char is signed.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// One test body serves the four tables below. A case gives the statement, a function that sets the
// options, and the expected text, so a new layout needs a table entry and no new test.
class DmlPrinterTest : public test::PrinterTest, public ::testing::WithParamInterface<Case> {};

TEST_P(DmlPrinterTest, PrintsReparsesAndPrintsTheSameAgain) {
  test::ExpectPrintsAndPrintsTheSameAgain(GetParam(), true);
}

// With the value 1 the clause keywords are right-aligned in the statement's keyword column: WHERE
// (five letters) gets six blanks under DELETE FROM, so both end at column 11.
void DeleteRight(TLzFmtOpt& o) { o.DeleteKeywordAlign = 1; }
void InsertRight(TLzFmtOpt& o) { o.InsertKeywordAlign = 1; }
void UpdateRight(TLzFmtOpt& o) { o.UpdateKeywordAlign = 1; }
void AndOrUnderWhere(TLzFmtOpt& o) { o.AndOrUnderWhere = 1; }
// Sets the alignment of DELETE, UPDATE and SET together, so the same function serves a case in the
// DELETE table and one in the UPDATE table. In the first, AND ends at column 11, in the second at
// column 6.
void AndOrUnderRightWhere(TLzFmtOpt& o) {
  o.AndOrUnderWhere = 1;
  o.DeleteKeywordAlign = 1;
  o.UpdateKeywordAlign = 1;
  o.SetKeywordAlign(1);
}
// Asks by name for the layout that the default options also give in the first INSERT case: one
// item per line, the comma at the end of the line.
void StackedCommaAfter(TLzFmtOpt& o) {
  o.SetInsertColumnListOption(0);
  o.SetLfComma(0);
}
// The comma takes the column of the first item. With the parenthesis at column 11, a stands at 12,
// ",b" starts at 12 and b itself is at 13.
void StackedCommaBefore(TLzFmtOpt& o) { o.SetLfComma(1); }
// Besides the column list, this option governs the VALUES list: the expected text has (a,b) and
// (1,2) each on one line, with no blank after the comma.
void WrappedColumns(TLzFmtOpt& o) { o.SetInsertColumnListOption(1); }

// Clause text starts one blank after the keyword column: at 12 for DELETE FROM (WHERE and seven
// blanks), at 7 for a bare DELETE (WHERE and two blanks). RETURNING is not padded to that column
// and keeps a single blank. A subquery is laid out from the column after its parenthesis, here 13.
const Case kDelete[] = {
    // DELETE FROM fills the keyword column of eleven.
    {"delete from t where a = 1", test::Defaults,
     "DELETE FROM t\n"
     "WHERE       a = 1"},
    {"delete from t where a = 1", DeleteRight,
     "DELETE FROM t\n"
     "      WHERE a = 1"},
    {"delete t where a = 1", test::Defaults,
     "DELETE t\n"
     "WHERE  a = 1"},
    {"delete from t where a = 1 and b = 2", AndOrUnderWhere,
     "DELETE FROM t\n"
     "WHERE       a = 1\n"
     "AND b = 2"},
    // The AND ends where the right-aligned WHERE ends.
    {"delete from t where a = 1 and b = 2", AndOrUnderRightWhere,
     "DELETE FROM t\n"
     "      WHERE a = 1\n"
     "        AND b = 2"},
    {"delete from (select * from t where a > 1) v where v.b = 2 returning v.b into :x",
     test::Defaults,
     "DELETE FROM (SELECT *\n"
     "             FROM   t\n"
     "             WHERE  a > 1) v\n"
     "WHERE       v.b = 2\n"
     "RETURNING v.b INTO :x"},
};
// GoogleTest numbers the cases by their position in the table, so an entry put in the middle
// renames the tests after it; one added at the end leaves the names alone.
INSTANTIATE_TEST_SUITE_P(Delete, DmlPrinterTest, ::testing::ValuesIn(kDelete));

// The column is eleven wide, as INSERT INTO is. VALUES has six letters, so five blanks bring its
// parenthesis to column 11, right under that of the column list. Right-aligned, the five blanks go
// before VALUES and the parenthesis is still at 11. VALUES before a record variable is not padded,
// and a SELECT source starts at column 0 with its own narrower column.
const Case kInsert[] = {
    // The column list on its own line under the keyword column, VALUES
    // followed directly by its parenthesis.
    {"insert into t (a, b) values (1, 2)", test::Defaults,
     "INSERT INTO t\n"
     "           (a,\n"
     "            b)\n"
     "VALUES     (1,\n"
     "            2)"},
    {"insert into t (a, b, c) values (1, 2, 3)", StackedCommaAfter,
     "INSERT INTO t\n"
     "           (a,\n"
     "            b,\n"
     "            c)\n"
     "VALUES     (1,\n"
     "            2,\n"
     "            3)"},
    {"insert into t (a, b, c) values (1, 2, 3)", StackedCommaBefore,
     "INSERT INTO t\n"
     "           (a\n"
     "            ,b\n"
     "            ,c)\n"
     "VALUES     (1\n"
     "            ,2\n"
     "            ,3)"},
    {"insert into t (a, b) values (1, 2)", WrappedColumns,
     "INSERT INTO t\n"
     "           (a,b)\n"
     "VALUES     (1,2)"},
    {"insert into t (a) values (1)", InsertRight,
     "INSERT INTO t\n"
     "           (a)\n"
     "     VALUES(1)"},
    {"insert into t select a from u where a > 0", test::Defaults,
     "INSERT INTO t\n"
     "SELECT a\n"
     "FROM   u\n"
     "WHERE  a > 0"},
    {"insert into t values rec", test::Defaults,
     "INSERT INTO t\n"
     "VALUES rec"},
    {"insert /*+ append */ into t (a) select a from u", test::Defaults,
     "INSERT /*+ append */ INTO t\n"
     "           (a)\n"
     "SELECT a\n"
     "FROM   u"},
};
INSTANTIATE_TEST_SUITE_P(Insert, DmlPrinterTest, ::testing::ValuesIn(kInsert));

// UPDATE makes the column six wide, so items and conditions start at 7, and by default an AND line
// starts there too. With AndOrUnderWhere, OR gets one blank in front so that it ends where AND
// ends. WHERE CURRENT OF stays at column 0 even when SET is right-aligned.
const Case kUpdate[] = {
    {"update t set a = 1, b = 2 where a = 1 and b = 2", test::Defaults,
     "UPDATE t\n"
     "SET    a = 1,\n"
     "       b = 2\n"
     "WHERE  a = 1\n"
     "       AND b = 2"},
    // Left aligned, the AND lines start at column 0.
    {"update t set a = 1 where a = 1 and b = 2 or c = 3", AndOrUnderWhere,
     "UPDATE t\n"
     "SET    a = 1\n"
     "WHERE  a = 1\n"
     "AND b = 2\n"
     " OR c = 3"},
    {"update t set a = 1 where a = 1 and b = 2", AndOrUnderRightWhere,
     "UPDATE t\n"
     "   SET a = 1\n"
     " WHERE a = 1\n"
     "   AND b = 2"},
    {"update t x set a = 1 where current of c1", UpdateRight,
     "UPDATE t x\n"
     "   SET a = 1\n"
     "WHERE CURRENT OF c1"},
    {"update t set (a) = (select max(b) from u) returning a into :v", test::Defaults,
     "UPDATE t\n"
     "SET    (a) = (SELECT MAX(b)\n"
     "              FROM   u)\n"
     "RETURNING a INTO :v"},
};
INSTANTIATE_TEST_SUITE_P(Update, DmlPrinterTest, ::testing::ValuesIn(kUpdate));

// Lists are aligned to where their branch really starts. WHEN NOT MATCHED THEN and a blank take 22
// columns, so INSERT and VALUES both start at 22, their parentheses at 29 and the items at 30. In
// the update branch SET ends at 28, so the second item starts at 29.
const Case kMerge[] = {
    // The branch written first is printed first; VALUES stands under INSERT.
    {"merge into t using (select id, b from s) on (t.id = s.id) "
     "when not matched then insert (a, b) values (1, 2) when matched then update set b = 2",
     test::Defaults,
     "MERGE INTO t\n"
     "USING (SELECT id,\n"
     "              b\n"
     "       FROM   s)\n"
     "ON (t.id = s.id)\n"
     "WHEN NOT MATCHED THEN INSERT (a,\n"
     "                              b)\n"
     "                      VALUES (1,\n"
     "                              2)\n"
     "WHEN MATCHED THEN UPDATE SET b = 2"},
    {"merge into t a using s b on (a.id = b.id) "
     "when matched then update set a.v = b.v, a.w = 1 delete a.v = 0",
     test::Defaults,
     "MERGE INTO t a\n"
     "USING s b\n"
     "ON (a.id = b.id)\n"
     "WHEN MATCHED THEN UPDATE SET a.v = b.v,\n"
     "                             a.w = 1\n"
     "DELETE a.v = 0"},
};
INSTANTIATE_TEST_SUITE_P(Merge, DmlPrinterTest, ::testing::ValuesIn(kMerge));

// ---- the contract -----------------------------------------------------------------------------

class DmlPrinterContractTest : public test::PrinterTest {};

// The statements are passed round in a ring, so each printer gets a statement of the wrong class.
// The mismatch is not thrown: the message comes back as the pretty text, with the class wanted
// first and the class found second.
TEST_F(DmlPrinterContractTest, APrinterOnAnotherStatementNamesBothClasses) {
  TDeleteSqlStatement del(DbVOracle);
  TInsertSqlStatement ins(DbVOracle);
  TUpdateSqlStatement upd(DbVOracle);
  TMergeSqlStatement merge(DbVOracle);
  const struct {
    TCustomPP* printer;
    const char* expected;
  } cases[] = {
      {new TDeleteSqlStatementPP(&ins),
       "Owner class should be TDeleteSqlStatement, error classtype:TInsertSqlStatement"},
      {new TInsertSqlStatementPP(&upd),
       "Owner class should be TInsertSqlStatement, error classtype:TUpdateSqlStatement"},
      {new TUpdateSqlStatementPP(&merge),
       "Owner class should be TUpdateSqlStatement, error classtype:TMergeSqlStatement"},
      {new TMergeSqlStatementPP(&del),
       "Owner class should be TMergeSqlStatement, error classtype:TDeleteSqlStatement"},
  };
  for (const auto& c : cases) EXPECT_EQ(U8(c.printer->GetPrettyText()), c.expected);
}

TEST_F(DmlPrinterContractTest, AStatementGivenTextIsParsedWhenPrinted) {
  TDeleteSqlStatement s(DbVOracle);
  s.SetSqlText(u"delete from t where b = 1");
  s.InitPrettyPrinter();
  // InitPrettyPrinter on its own does not parse; the parse happens inside GetPrettyText, as the
  // second check of the flag shows.
  EXPECT_FALSE(s.Parsed);
  EXPECT_EQ(U8(s.GetPrettyText()), Crlf("DELETE FROM t\nWHERE       b = 1"));
  EXPECT_TRUE(s.Parsed);
  // Looked at after printing, because the format object is read through a pointer that must
  // already be set by then.
  EXPECT_FALSE(s.FormatIfMade()->WithComments);
}

TEST_F(DmlPrinterContractTest, AStatementThatDoesNotParseHasNoText) {
  const char* broken[] = {"delete from where a = ;", "insert into t values (;",
                          "update t set where;", "merge into t using;"};
  for (const char* sql : broken) {
    // The broken statement comes second, after one that parses, so the count of 2 also shows that
    // the error does not keep the script from being split at the semicolon.
    OracleScript q(std::string("select 1 from dual;\r\n") + sql);
    ASSERT_EQ(q.Count(), 2) << sql;
    TCustomSqlStatement* s = q.Statement(1);
    AttachPrinters(s);
    // A printer is attached even though the parse failed, so the empty text below comes from the
    // printer and not from its absence.
    ASSERT_NE(s->GetPrettyPrinter(), nullptr) << sql;
    EXPECT_EQ(U8(s->GetPrettyText()), "") << sql;
    EXPECT_FALSE(s->Parsed) << sql;
    // The two ways to the text differ here: GetPrettyText gives nothing for a statement without a
    // tree, while StatementPrettyText falls back to the source text unchanged. PrintScript depends
    // on that fallback.
    EXPECT_EQ(U8(StatementPrettyText(s)), sql);
  }
}

// One blank removes a clause; the clause keyword goes with it.
TEST_F(DmlPrinterContractTest, AClauseOfOneBlankIsNotWritten) {
  const struct {
    const char* sql;
    // A plain function pointer is enough because the lambdas capture nothing; an edit that needs a
    // local variable would call for std::function.
    void (*edit)(TCustomSqlStatement*);
    const char* expected;
  } cases[] = {
      {"delete from t where a = 1 returning a into :x",
       [](TCustomSqlStatement* s) {
         s->WhereClauseText() = u" ";
         // The WHERE text is reached through the base class, the RETURNING text through the
         // concrete statement class, hence the cast.
         lz_cast<TDeleteSqlStatement>(s)->ReturningClauseText() = u" ";
       },
       "DELETE FROM t"},
      {"update t set a = 1 where a = 1 returning a into :x",
       [](TCustomSqlStatement* s) {
         s->WhereClauseText() = u" ";
         lz_cast<TUpdateSqlStatement>(s)->ReturningClauseText() = u" ";
       },
       "UPDATE t\nSET    a = 1"},
      // Two blanks are a text like any other: the clause stays.
      {"update t set a = 1 where a = 1", [](TCustomSqlStatement* s) { s->WhereClauseText() = u"  "; },
       "UPDATE t\nSET    a = 1\nWHERE  a = 1"},
      {"insert into t values (1) returning a into :x",
       [](TCustomSqlStatement* s) { lz_cast<TInsertSqlStatement>(s)->ReturningClauseText() = u" "; },
       "INSERT INTO t\nVALUES     (1)"},
  };
  for (const auto& c : cases) {
    OracleScript q(std::string(c.sql) + ";");
    TCustomSqlStatement* s = q.Statement(0);
    ASSERT_TRUE(s->Parsed) << c.sql;
    AttachPrinters(s);
    // The edit has to come after the parse and before the printing. The clause text acts as a
    // switch here, not as the text to print: with two blanks the expected output still has the
    // parsed condition a = 1.
    c.edit(s);
    EXPECT_EQ(U8(s->GetPrettyText()), Crlf(c.expected)) << c.sql;
  }
}

// ---- the vendors' forms over hand-built statements ------------------------------------------

constexpr char16_t kWords[] =
    u"INSERT INTO VALUES DELETE FROM USING UPDATE SET WHERE\r\n"
    u"MERGE INTO USING ON WHEN MATCHED THEN DELETE WHEN NOT MATCHED THEN INSERT ELSE IGNORE\r\n"
    u"( ) ( )";

// Builds statement trees by hand from two sources: subtrees taken from small Oracle queries that
// the component can parse, and keyword tokens looked up in kWords. Printed then analyses and
// prints the tree without parsing the statement itself.
class DmlVendorPrinterTest : public test::PrinterTest {
 public:
  // The raw node of a parsed Oracle query; it lives as long as the test.
  TLz_SelectStmt* Query(WideStringView sql) {
    auto c = std::make_unique<TZelkorSqlParser>(DbVOracle);
    // Its terminator keeps the script's last line break out of its tokens.
    c->SqlText.SetText(WideString(sql) + u";");
    c->Parse();
    auto* s = dynamic_cast<TSelectSqlStatement*>(c->GetSqlStatements()->GetStatement(0));
    // Throws because GoogleTest's ASSERT macros work only in functions that return void; the
    // exception ends the test before a null node gets into a tree.
    if (s == nullptr || s->RawSelect() == nullptr) throw std::runtime_error("donor query failed");
    // Moving the unique_ptr does not move the parser, so s and the node returned from it stay
    // valid.
    donors.push_back(std::move(c));
    return s->RawSelect();
  }
  TLz_TableRef* Table(WideStringView name) {
    return NodeCast<TLz_TableRef>(
        Query(u"select 1 from " + WideString(name))->FromList->GetItem(0));
  }
  TLz_Node* Condition(WideStringView text) {
    return Query(u"select 1 from dual where " + WideString(text))->WhereCondition;
  }
  // A select list doubles as any list of expressions: "1, 2" becomes a row of values and "t.*" the
  // column list of a DELETE.
  TLz_List* Items(WideStringView items) {
    return Query(u"select " + WideString(items) + u" from dual")->SelectList;
  }
  // n counts the occurrences of the word in kWords from 0. USING stands there twice, so 0 is the
  // one on the DELETE line and 1 the one on the MERGE line.
  TSourceToken* W(std::u16string_view text, int n = 0) { return words.T(text, n); }
  template <class N>
  N* Raw() {
    return words.Make<N>();
  }
  template <class N>
  N* WithKeywords(std::initializer_list<TSourceToken*> keywords) {
    N* n = Raw<N>();
    // The tokens are added in the order given, so callers list them as they stand in the
    // statement.
    for (TSourceToken* t : keywords) n->GetKeywordTokens()->Add(t);
    return n;
  }
  TLz_List* ListOf(std::initializer_list<TLz_Node*> items) {
    TLz_List* list = Raw<TLz_List>();
    for (TLz_Node* i : items) list->Add(i);
    return list;
  }
  // A node written as the given words.
  test::Phrase* Phrase(std::initializer_list<TSourceToken*> tokens) {
    auto* p = Raw<test::Phrase>();
    p->Tokens = tokens;
    return p;
  }
  // Analysed, printers attached, printed.
  std::string Printed(TCustomSqlStatement& s, TLz_Node* root) {
    // The root must be set before Analyze, which works on the tree, and the printers are attached
    // to the analysed statement. A failed analysis is reported, but printing still goes on, so the
    // text can help to explain it.
    s.ParseTreeRoot = root;
    EXPECT_EQ(s.Analyze(nullptr), 0);
    AttachPrinters(&s);
    return U8(s.GetPrettyText());
  }

  // Members are destroyed in reverse order, so the hand-made nodes in words go before the donor
  // parsers whose nodes they point to. The statement under test is local to the test body and goes
  // before both.
  std::vector<std::unique_ptr<TZelkorSqlParser>> donors;
  test::RawTree words{kWords};
};

TEST_F(DmlVendorPrinterTest, DeleteFormsOfMysqlAndAccess) {
  const struct {
    const char* name;
    TDbVendor vendor;
    // The edit receives the fixture as an argument because the lambdas do not capture this, yet
    // need Table, ListOf and the other helpers.
    std::function<void(DmlVendorPrinterTest&, TLz_DeleteStmt*)> edit;
    const char* expected;
  } cases[] = {
      // DELETE alone in a column of six, the sources under FROM.
      {"MySQL targets FROM joins", DbVMysql,
       [](DmlVendorPrinterTest& t, TLz_DeleteStmt* r) {
         r->TargetTableList = t.ListOf({t.Table(u"t1")});
         r->JoinList = t.Query(u"select 1 from t1 join t2 on t1.a = t2.a")->FromList;
       },
       "DELETE t1\n"
       "FROM   t1\n"
       "       JOIN t2\n"
       "         ON t1.a = t2.a\n"
       "WHERE  b = 2"},
      {"MySQL FROM targets USING joins", DbVMysql,
       [](DmlVendorPrinterTest& t, TLz_DeleteStmt* r) {
         r->TargetTableList = t.ListOf({t.Table(u"t1")});
         r->JoinList = t.Query(u"select 1 from t1 join t2 on t1.a = t2.a")->FromList;
         // This token alone separates the case from the one before it. With it the target stays
         // behind DELETE FROM, the sources move under USING, and the column widens from six to
         // eleven.
         r->UsingToken = t.W(u"USING");
       },
       "DELETE FROM t1\n"
       "USING       t1\n"
       "            JOIN t2\n"
       "              ON t1.a = t2.a\n"
       "WHERE       b = 2"},
      // The columns come before FROM, as written.
      {"MS Access columns", DbVAccess,
       [](DmlVendorPrinterTest& t, TLz_DeleteStmt* r) {
         r->TargetTable = t.Table(u"t");
         r->ColumnList = t.Items(u"t.*");
       },
       "DELETE t.*\n"
       "FROM   t\n"
       "WHERE  b = 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TDeleteSqlStatement s(c.vendor);
    auto* r = Raw<TLz_DeleteStmt>();
    // The part common to the cases: both keywords and the condition b = 2. Each edit adds only its
    // targets, sources or columns.
    r->DeleteToken = W(u"DELETE");
    r->FromToken = W(u"FROM");
    r->WhereClause = WithKeywords<TLz_DummyNode>({W(u"WHERE")});
    r->WhereCondition = Condition(u"b = 2");
    c.edit(*this, r);
    EXPECT_EQ(Printed(s, r), Crlf(c.expected));
  }
}

TEST_F(DmlVendorPrinterTest, SqlServerValueRows) {
  TInsertSqlStatement s(DbVMssql);
  auto* r = WithKeywords<TLz_InsertStmt>({W(u"INSERT"), W(u"INTO")});
  r->TargetTable = Table(u"t");
  r->ValuesNode = WithKeywords<TLz_DummyNode>({W(u"VALUES")});
  // n picks the pair of parentheses in kWords. There are two pairs, one for each row built here,
  // so a third row needs another pair added to kWords.
  auto row = [&](WideStringView items, int n) {
    auto* node = Raw<TLz_RowValueExpressionListNode>();
    node->LeftParen = W(u"(", n);
    node->RightParen = W(u")", n);
    node->ValueList = Items(items);
    return node;
  };
  r->ValueRows = ListOf({row(u"1, 2", 0), row(u"3, 4", 1)});
  // The rows start right after VALUES, each row under the first.
  EXPECT_EQ(Printed(s, r), Crlf("INSERT INTO t\n"
                                "VALUES     (1,\n"
                                "            2),\n"
                                "           (3,\n"
                                "            4)"));
}

TEST_F(DmlVendorPrinterTest, UpdateWithoutSetItemsKeepsItsSetLine) {
  TUpdateSqlStatement s(DbVMssql);
  // The keyword SET is given but no list of items. The printed line is SET with its four blanks of
  // padding, up to column 7 where the first item would stand, and the comparison includes those
  // blanks.
  auto* r = WithKeywords<TLz_UpdateStmt>({W(u"UPDATE"), W(u"SET")});
  r->TargetTable = Table(u"t");
  r->WhereClause = WithKeywords<TLz_DummyNode>({W(u"WHERE")});
  r->WhereCondition = Condition(u"b = 2");
  EXPECT_EQ(Printed(s, r), Crlf("UPDATE t\n"
                                "SET    \n"
                                "WHERE  b = 2"));
}

// DB2 and SQL Server: each WHEN clause on a line of its own, in the order
// written.
TEST_F(DmlVendorPrinterTest, MergeWhenClausesOfDb2AndSqlServer) {
  for (TDbVendor vendor : {DbVDB2, DbVMssql}) {
    SCOPED_TRACE(EnumName(vendor));
    TMergeSqlStatement s(vendor);
    auto* r = Raw<TLz_MergeStmt>();
    r->MergeToken = W(u"MERGE");
    r->IntoToken = W(u"INTO");
    // Occurrence 1, since the first USING in kWords belongs to the DELETE words. DELETE and INSERT
    // in the WHEN clauses below take their second occurrence for the same reason.
    r->UsingToken = W(u"USING", 1);
    r->OnToken = W(u"ON");
    r->TargetTable = Table(u"t");
    r->SourceTable = Table(u"s");
    r->OnCondition = Condition(u"t.id = s.id");
    TLz_List* when = ListOf(
        {Phrase({W(u"WHEN"), W(u"MATCHED"), W(u"THEN"), W(u"DELETE", 1)}),
         Phrase({W(u"WHEN", 1), W(u"NOT"), W(u"MATCHED", 1), W(u"THEN", 1), W(u"INSERT", 1)})});
    std::string expected =
        "MERGE INTO t\n"
        "USING s\n"
        "ON t.id = s.id\n"
        "WHEN MATCHED THEN DELETE\n"
        "WHEN NOT MATCHED THEN INSERT";
    // Each vendor has its own field for the WHEN list, while the list itself is built the same
    // way. The ELSE IGNORE line is added for DB2 alone, to the tree and to the expected text
    // together.
    if (vendor == DbVDB2) {
      r->Db2WhenList = when;
      r->Db2ElsePart = Raw<TLz_DummyNode>();
      r->Db2ElsePart->SetSlot(1, W(u"ELSE"));
      r->Db2ElsePart->SetSlot(2, W(u"IGNORE"));
      expected += "\nELSE IGNORE";
    } else {
      r->MssqlWhenList = when;
    }
    EXPECT_EQ(Printed(s, r), Crlf(expected));
  }
}

// ---- a whole script -----------------------------------------------------------------------------

std::string ReadFile(const std::string& path) {
  // Binary mode keeps the line breaks as they are in the file. A file that cannot be opened yields
  // an empty string, which the caller has to check for.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every statement of the script printed, a statement that does not parse as
// its input, each ended by its terminator and a blank line.
struct PrintedScript {
  WideString text;
  std::vector<std::string> trees;  // without case: printing changes it
};

PrintedScript PrintScript(OracleScript& q) {
  PrintedScript p;
  for (int32_t i = 0; i < q.Count(); ++i) {
    TCustomSqlStatement* s = q.Statement(i);
    AttachPrinters(s);
    WideString text = StatementPrettyText(s);
    // A statement printed without its terminator gets one, otherwise it would run into the next
    // when the text is parsed again. One that already ends in a semicolon is left alone, so no
    // empty statement appears.
    if (text.empty() || text.back() != u';') text += u';';
    if (i > 0) p.text += u"\r\n\r\n";
    p.text += text;
    // An unparsed statement adds an empty entry, which keeps the indexes in step with the
    // statements and makes a difference show if it parses in one pass and not in the other.
    p.trees.push_back(s->Parsed ? Lower(test::TreeDumper().Dump(s->GetParseTreeRoot())) : "");
  }
  return p;
}

TEST_F(DmlPrinterContractTest, APrintedScriptReadsBackAndPrintsTheSameAgain) {
  // The Oracle DML cases, with a statement that does not parse among them.
  std::string script = ReadFile(std::string(LZ_SQL_CASES_DIR) + "/oracle/dml.sql");
  ASSERT_FALSE(script.empty());
  // Goes in after the first line, which therefore must not end in the middle of a statement.
  // Without any line break, find returns npos, adding 1 wraps to 0, and the text goes in at the
  // very start.
  script.insert(script.find('\n') + 1, "delete from t where a = ;\n");
  // Comments between the clauses stay with the words they stand before.
  script +=
      "delete from t -- which rows\nwhere a = 1;\n"
      "/* lead */ update t set a = 1 /* mid */ where b = 2;\n"
      "insert into t (a, -- first\n b) values (1, 2);\n"
      "merge into t using s on (t.id = s.id) -- on\n"
      "when matched then update set b = 2;\n";
  OracleScript q(script);
  const PrintedScript first = PrintScript(q);
  // The broken statement must come through word for word, in lower case, as proof that it was
  // neither dropped nor reformatted.
  ASSERT_NE(first.text.find(u"delete from t where a = ;"), WideString::npos);

  // The printed text holds the tokens of the input.
  q.c.FormattedSqlText.SetText(first.text);
  WideString message;
  EXPECT_EQ(q.c.VerifyFormattedSql(message), 0) << U8(message) << "\n" << U8(first.text);

  // It parses to the same trees, and prints the same again.
  OracleScript again(first.text);
  // Must stop the test on a mismatch: the loop below runs over the first list of trees and uses
  // the same index in the second.
  ASSERT_EQ(again.Count(), q.Count());
  const PrintedScript second = PrintScript(again);
  for (size_t i = 0; i < first.trees.size(); ++i) {
    SCOPED_TRACE("statement " + std::to_string(i + 1));
    EXPECT_EQ(second.trees[i], first.trees[i]);
  }
  EXPECT_EQ(U8(second.text), U8(first.text));
}

}  // namespace dmlprinters_test
}  // namespace lz
