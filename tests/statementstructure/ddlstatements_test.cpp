// CREATE TABLE, CREATE VIEW, CREATE INDEX and the DROP statements over
// hand-built raw trees: the statement words come from a small script of
// their own, the queries and index columns from parsed Oracle queries.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "nodes/dummynode.h"
#include "nodes/nodeparts.h"
#include "nodes/rawnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/lzyacclib.h"
#include "statementstructure/ddlstatements.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/selectstatement.h"
#include "support/rawtree.h"
#include "support/xmlcheck.h"

namespace lz {
namespace ddlstatements_test {

using test::XmlChecker;

std::string U8(WideStringView s) { return WideToUtf8(s); }

// The words of the statements; a test takes the n-th one of a text.
constexpr char16_t kWords[] =
    u"create global temporary table t ( a int , b date ) on commit preserve rows\r\n"
    u"create table t ( a null ) create table t ( a ) create table t ( a , b ) AS\r\n"
    u"create table t ( a int , primary key ( a ) ) create table t ( a int primary key ( a ) )\r\n"
    u"create or replace force view v ( a , b ) as with read only\r\n"
    u"create unique index i on t ( a DESC , b )\r\n"
    u"drop table t cascade constraints purge\r\n"
    u"drop temporary table t1 , t2\r\n"
    u"drop view v cascade constraints drop index i force\r\n"
    u"create table p ( a int ) pctfree 10 cache";

// Fixture that builds raw nodes by hand. Tokens of the DDL words come from kWords by text and
// occurrence, queries and index expressions come from donor parsers, and each builder returns a
// root ready to be set as a statement's ParseTreeRoot.
class DdlTest : public ::testing::Test {
 public:
  // The format options are global, so they are reset on both sides of a test: before it, against
  // what other tests left behind, and after it, against what this one changed.
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override {
    FmtOpt()->SetDefaults();
    // The hooks are global too. An empty set here keeps a hook installed by one test from being
    // called during the next.
    DdlDialectHooks() = TLzDdlDialectHooks{};
  }
  // The raw node of a parsed Oracle query; it lives as long as the test.
  TLz_SelectStmt* Query(WideStringView sql) {
    auto c = std::make_unique<TZelkorSqlParser>(DbVOracle);
    c->SqlText.SetText(sql);
    c->Parse();
    auto* s = dynamic_cast<TSelectSqlStatement*>(c->GetSqlStatements()->GetStatement(0));
    if (s == nullptr || s->RawSelect() == nullptr) throw std::runtime_error("donor query failed");
    // Moving the unique_ptr does not move the parser itself, so s stays valid. Keeping the parser
    // alive is what keeps the returned raw node usable.
    donors.push_back(std::move(c));
    return s->RawSelect();
  }
  // The value of the n-th item of "select <items> from dual".
  TLz_Node* Item(WideStringView items, int32_t n) {
    // Item(u"a, b", 1) parses "select a, b from dual" and answers the value node of b. Each call
    // makes a donor of its own, so two items of one list come from two separate trees.
    WideString sql = u"select ";
    sql += items;
    sql += u" from dual";
    return NodeCast<TLz_ResTarget>(Query(sql)->SelectList->GetItem(n))->Value;
  }
  TSourceToken* W(std::u16string_view text, int n = 0) { return words.T(text, n); }
  template <class N>
  N* WithKeywords(std::initializer_list<TSourceToken*> keywords) {
    N* node = words.Make<N>();
    for (TSourceToken* t : keywords) node->GetKeywordTokens()->Add(t);
    return node;
  }
  TLz_Attr* Name(TSourceToken* token) {
    auto* name = words.Make<TLz_Attr>();
    name->relname = token;
    return name;
  }
  // A column definition; its type is a name over the type word, if any.
  TLzColumnDef* Def(TSourceToken* name, TSourceToken* type, TSourceToken* separator = nullptr) {
    // Without a type word DataType stays unset, which is how the tests make a column that has no
    // type. The separator is the comma before this column, not the one after it.
    auto* def = words.Make<TLzColumnDef>();
    def->ColumnNameToken = name;
    if (type != nullptr) def->DataType = Name(type);
    def->SetSeparatorToken(separator);
    return def;
  }
  // The raw CREATE TABLE t (...) of the n-th "create"; its parentheses are
  // the paren-th ones.
  TLz_CreateTableStmt* CreateTable(int n, TLz_List* elements, int paren = -1) {
    // The first four statements have one pair of parentheses each, so the n-th "create" goes with
    // the n-th pair and paren can be left out.
    if (paren < 0) paren = n;
    // From the fifth "create" on, the table holds a primary key with its own parentheses, which
    // close first. For n = 4 and paren = 4 the table opens at "(" 4 and closes at ")" 5, while ")"
    // 4 belongs to the key.
    auto* r = WithKeywords<TLz_CreateTableStmt>(
        {W(u"create", n), W(u"table", n), W(u"(", paren), W(u")", paren + (n >= 4 ? 1 : 0))});
    r->TableName = Name(W(u"t", n));
    r->ElementList = elements;
    return r;
  }
  TLz_CreateTableStmt* GlobalTemporary() {
    auto* r =
        CreateTable(0, words.List({Def(W(u"a"), W(u"int")), Def(W(u"b"), W(u"date"), W(u","))}));
    // The kind and the words are independent here: no grammar runs to derive one from the other,
    // so both must be set for the statement to be consistent.
    r->TemporaryKind = tkGlobalTemporary;
    r->CreateKeywordsPart = words.Slots(W(u"global"), W(u"temporary"));
    auto* onCommit = words.Make<TLz_DummyNode>();
    onCommit->SetSlots(W(u"on"), W(u"commit"), W(u"preserve"), W(u"rows"));
    r->OnCommitPart = onCommit;
    return r;
  }
  TLz_CreateTableStmt* AsSelect() {
    auto* r = WithKeywords<TLz_CreateTableStmt>(
        {W(u"create", 3), W(u"table", 3), W(u"(", 3), W(u")", 3)});
    r->TableName = Name(W(u"t", 3));
    // These columns are bare name tokens in ColumnNameList, not definitions in ElementList, so
    // they carry no type. The single comma goes between the two names.
    r->ColumnNameList = words.List({W(u"a", 3), W(u"b", 1)}, {W(u",", 1)});
    r->AsQuery = Query(u"select x, y from s");
    r->AsToken = W(u"AS");
    return r;
  }
  // CREATE TABLE t (a int[,] PRIMARY KEY (a)) at the n-th "create" of line 3.
  TLz_CreateTableStmt* TableConstraint(int n, bool comma) {
    const int create = 4 + n;
    auto* pk = words.Make<TLzConstraint>();
    pk->ConstraintKind = kConstraintPrimaryKey;
    pk->IsTableConstraint = true;
    pk->PrimaryToken = W(u"primary", n);
    pk->KeyToken = W(u"key", n);
    pk->LeftParenToken = W(u"(", 5 + 2 * n);
    pk->RightParenToken = W(u")", 4 + 2 * n);
    pk->ColumnList = words.List({Name(W(u"a", 5 + 2 * n))});
    // Without this the constraint has no separator at all, and the text between it and the column
    // is left to the vendor's rule.
    if (comma) pk->SetSeparatorToken(W(u",", 2));
    return CreateTable(create, words.List({Def(W(u"a", 4 + 2 * n), W(u"int", 1 + n)), pk}),
                       4 + 2 * n);
  }
  // CREATE TABLE p (a int) PCTFREE 10 CACHE, the table properties first or not.
  TLz_CreateTableStmt* Properties(bool tableFirst) {
    auto* r = WithKeywords<TLz_CreateTableStmt>(
        {W(u"create", 8), W(u"table", 8), W(u"(", 10), W(u")", 10)});
    r->TableName = Name(W(u"p"));
    r->ElementList = words.List({Def(W(u"a", 10), W(u"int", 3))});
    // Both property groups are set whatever the argument; only the flag below decides which one is
    // written first.
    r->PhysicalProperties = words.P({W(u"pctfree"), W(u"10")});
    r->TableProperties = words.P({W(u"cache")});
    r->TablePropertiesFirst = tableFirst ? 1 : 0;
    return r;
  }
  TLz_CreateViewSqlStatement* View() {
    // The keyword tokens are added as create, view, as, or, replace, which is not their order in
    // the text. The walk test expects source order all the same, so the statement must place them
    // by itself.
    auto* r = WithKeywords<TLz_CreateViewSqlStatement>(
        {W(u"create", 6), W(u"view"), W(u"as"), W(u"or"), W(u"replace")});
    r->OrReplace = true;
    r->ForceKind = 1;
    r->ForceToken = W(u"force");
    r->ViewName = Name(W(u"v"));
    r->ColumnAliasList = words.List({W(u"a", 8), W(u"b", 2)}, {W(u",", 3)});
    // The alias list holds the names and the comma only; the parentheses around it travel on this
    // separate node.
    r->ColumnAliasNode = WithKeywords<TLz_DummyNode>({W(u"(", 8), W(u")", 8)});
    r->Query = Query(u"select a, b from s");
    r->CheckOption = 1;
    r->CheckOptionClause = WithKeywords<TLz_DummyNode>({W(u"with"), W(u"read"), W(u"only")});
    return r;
  }
  TLz_CreateIndexSqlStatement* UniqueIndex() {
    auto* r = words.Make<TLz_CreateIndexSqlStatement>();
    r->CreateToken = W(u"create", 7);
    r->UniqueToken = W(u"unique");
    r->IndexToken = W(u"index");
    r->IndexName = Name(W(u"i"));
    r->OnToken = W(u"on", 1);
    r->TableName = Name(W(u"t", 6));
    r->LeftParen = W(u"(", 9);
    r->RightParen = W(u")", 9);
    r->IndexKind = 1;
    // Each index column is a node whose first slot is the sort word, or null, and whose child is
    // the expression. The expressions come from donor queries, so the column names a and b are not
    // tokens of kWords.
    TLz_DummyNode* a = words.Slots(W(u"DESC"), nullptr, nullptr, Item(u"a, b", 0));
    TLz_DummyNode* b = words.Slots(nullptr, nullptr, nullptr, Item(u"a, b", 1));
    b->SetSeparatorToken(W(u",", 4));
    r->ColumnList = words.List({a, b});
    return r;
  }
  TLz_DropTableStmt* DropTable() {
    auto* r = WithKeywords<TLz_DropTableStmt>({W(u"drop"), W(u"table", 6)});
    // A single table goes into TableName; the MySQL form below uses TableNameList instead. The two
    // builders together cover both ways a DROP TABLE root can name its tables.
    r->TableName = Name(W(u"t", 7));
    r->CascadeToken = W(u"cascade");
    r->ConstraintsToken = W(u"constraints");
    r->PurgeToken = W(u"purge");
    return r;
  }
  TLz_DropTableStmt* DropTemporaryTables() {
    auto* r = WithKeywords<TLz_DropTableStmt>({W(u"drop", 1), W(u"table", 7)});
    r->TemporaryKind = tkTemporary;
    r->TemporaryWordNode = words.Slots(W(u"temporary", 1));
    r->TableNameList = words.List({W(u"t1"), W(u"t2")}, {W(u",", 5)});
    return r;
  }

  // Declared before words and so destroyed after it: nodes made in words point into the donors'
  // trees.
  std::vector<std::unique_ptr<TZelkorSqlParser>> donors;
  // Made anew with each test's fixture object, so marks and links that an analysis leaves on the
  // tokens do not reach the next test. Within one test, all cases share these tokens.
  test::RawTree words{kWords};
};

// Analyses the statement over root and answers it; its XML must be well formed.
template <class S>
std::unique_ptr<TCustomSqlStatement> Analysed(TDbVendor vendor, TLz_Node* root) {
  auto s = std::make_unique<S>(vendor);
  s->ParseTreeRoot = root;
  // EXPECT rather than ASSERT, because the fatal form only works in functions that return void. A
  // failed analysis is therefore reported and the statement is still returned.
  EXPECT_EQ(s->Analyze(nullptr), 0);
  const WideString xml = s->GetAsXml();
  EXPECT_EQ(XmlChecker::DocumentError(xml), "") << U8(xml);
  return s;
}

// Each row builds its raw tree only when the loop reaches it, then compares the rebuilt text. The
// words keep the spelling of the script, but blanks and line breaks come from the rebuild: "t ( a
// int , b date )" turns into "t(a int," and "b date)" on the next line.
TEST_F(DdlTest, RebuiltTexts) {
  const struct {
    const char* name;
    std::function<std::unique_ptr<TCustomSqlStatement>(DdlTest&)> make;
    const char16_t* text;
  } cases[] = {
      {"global temporary table with ON COMMIT",
       [](DdlTest& t) {
         return Analysed<TCreateTableSqlStatement>(DbVOracle, t.GlobalTemporary());
       },
       u"create global temporary table t(a int,\r\nb date) on commit preserve rows"},
      {"AS query after the column names",
       [](DdlTest& t) { return Analysed<TCreateTableSqlStatement>(DbVOracle, t.AsSelect()); },
       u"create table t(a,\r\nb)  AS Select x,\r\ny\r\nFrom s"},
      {"physical properties, then table properties",
       [](DdlTest& t) {
         return Analysed<TCreateTableSqlStatement>(DbVOracle, t.Properties(false));
       },
       u"create table p(a int)\r\npctfree 10\r\ncache"},
      {"table properties first",
       [](DdlTest& t) { return Analysed<TCreateTableSqlStatement>(DbVOracle, t.Properties(true)); },
       u"create table p(a int)\r\ncache\r\npctfree 10"},
      {"table constraint after a comma",
       [](DdlTest& t) {
         return Analysed<TCreateTableSqlStatement>(DbVOracle, t.TableConstraint(0, true));
       },
       u"create table t(a int,\r\n  primary key ( a ))"},
      {"SQL Server table constraint without a comma",
       [](DdlTest& t) {
         // The same raw tree as in the next row, with only the vendor changed. SQL Server keeps
         // the missing comma as a blank and a line break; DB2 gets a comma written although the
         // source had none.
         return Analysed<TCreateTableSqlStatement>(DbVMssql, t.TableConstraint(1, false));
       },
       u"create table t(a int \r\n  primary key ( a ))"},
      {"other vendors write the comma",
       [](DdlTest& t) {
         return Analysed<TCreateTableSqlStatement>(DbVDB2, t.TableConstraint(1, false));
       },
       u"create table t(a int,\r\n  primary key ( a ))"},
      {"view with aliases, FORCE and WITH READ ONLY",
       [](DdlTest& t) { return Analysed<TCreateViewSqlStatement>(DbVOracle, t.View()); },
       u"create or replace force view v\r\n(a,b) as\r\nSelect a,\r\nb\r\nFrom s\r\n with read "
       u"only"},
      {"unique index, one column a line",
       [](DdlTest& t) { return Analysed<TCreateIndexSqlStatement>(DbVOracle, t.UniqueIndex()); },
       u"create unique index i on t(\r\na DESC,\r\nb)"},
      {"DROP TABLE with CASCADE CONSTRAINTS PURGE",
       [](DdlTest& t) { return Analysed<TDropTableSqlStatement>(DbVOracle, t.DropTable()); },
       u"drop table t cascade constraints purge"},
      {"MySQL DROP TEMPORARY TABLE of two tables",
       [](DdlTest& t) {
         return Analysed<TDropTableSqlStatement>(DbVMysql, t.DropTemporaryTables());
       },
       u"drop temporary table t1,t2"},
      {"DROP VIEW CASCADE CONSTRAINTS",
       [](DdlTest& t) {
         // OptionFlag and the option's words are set together: the raw node carries the flag apart
         // from its keyword tokens.
         auto* r = t.WithKeywords<TLz_DropViewSqlStatement>(
             {t.W(u"drop", 2), t.W(u"view", 1), t.W(u"cascade", 1), t.W(u"constraints", 1)});
         r->ViewName = t.Name(t.W(u"v", 1));
         r->OptionFlag = true;
         return Analysed<TDropViewSqlStatement>(DbVOracle, r);
       },
       u"drop view v cascade constraints"},
      {"DROP INDEX FORCE",
       [](DdlTest& t) {
         auto* r = t.WithKeywords<TLz_DropIndexSqlStatement>(
             {t.W(u"drop", 3), t.W(u"index", 1), t.W(u"force", 1)});
         r->IndexName = t.Name(t.W(u"i", 1));
         r->OptionFlag = true;
         return Analysed<TDropIndexSqlStatement>(DbVOracle, r);
       },
       u"drop index i force"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<TCustomSqlStatement> s = c.make(*this);
    EXPECT_TRUE(s->Parsed);
    EXPECT_EQ(U8(s->GetText()), U8(c.text));
    // The count also covers the untyped columns of the AS query's table: names in a column list
    // are not reported as lacking a type, even for Oracle.
    EXPECT_EQ(s->GetErrorCount(), 0) << U8(s->GetErrorMessages());
  }
}

TEST_F(DdlTest, DataTypesThatAreNoDataTypesAreRecordedAndTheAnalysisGoesOn) {
  const struct {
    const char* name;
    TDbVendor vendor;
    int create;  // which "create table" of line 2
    bool typed;
    const char* error;  // the error's token text; empty: none
  } cases[] = {
      {"null as the type", DbVMssql, 1, true, "null"},
      {"no type in Oracle", DbVOracle, 2, false, "no datatype found"},
      {"no type elsewhere", DbVMssql, 2, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same number picks the column, the table and its parentheses, because each of the first
    // three CREATE TABLE texts has exactly one "a" and one pair.
    TSourceToken* a = W(u"a", c.create);
    TSourceToken* null = W(u"null");
    TLzColumnDef* def = Def(a, c.typed ? null : nullptr);
    TCreateTableSqlStatement s(c.vendor);
    s.ParseTreeRoot = CreateTable(c.create, words.List({def}));
    // A bad or absent type does not fail the analysis: the result stays 0, Parsed is set, and the
    // problem is found only in the error list.
    ASSERT_EQ(s.Analyze(nullptr), 0);
    EXPECT_TRUE(s.Parsed);
    EXPECT_EQ(U8(s.GetText()), c.typed ? "create table t(a null)" : "create table t(a)");
    // The field keeps the type it was given, reported or not.
    EXPECT_EQ(s.TargetTable->GetColumnDefinitions()->GetField(0)->Column().DataType, def->DataType);
    if (*c.error == 0) {
      EXPECT_EQ(s.GetErrorCount(), 0);
      continue;
    }
    ASSERT_EQ(s.GetErrorCount(), 1);
    // Errors are numbered from 1: with a count of one, SyntaxError(1) is that error.
    const TSyntaxError& e = s.SyntaxError(1);
    // The error points at the type word when there is one. With no type there is nothing to point
    // at, so the position is that of the column name.
    TSourceToken* at = c.typed ? null : a;
    EXPECT_EQ(e.ErrorType, 4);
    EXPECT_EQ(U8(e.TokenText), c.error);
    EXPECT_EQ(e.Line, at->LineNo);
    EXPECT_EQ(e.Column, at->ColumnNo);
    // The message is built as text, position and hint. For the null type it reads
    // "null(line,column) expected token:null is not a valid datatype".
    const std::string hint = c.typed ? "null is not a valid datatype" : "no datatype found";
    EXPECT_EQ(U8(s.GetErrorMessages()), std::string(c.error) + "(" + std::to_string(at->LineNo) +
                                            "," + std::to_string(at->ColumnNo) +
                                            ") expected token:" + hint);
  }
}

TEST_F(DdlTest, ColumnsAreFieldsFiledUnderTheTableAndFireOnFieldOnce) {
  TCreateTableSqlStatement s(DbVOracle);
  std::vector<std::string> fired;
  // The handler is installed before Analyze because the fields are reported during the analysis.
  s.SetOnField([&](TLzComponent*, TSourceToken* token, TCustomSqlStatement*) {
    fired.push_back(U8(token->GetTokenText().View()));
  });
  s.ParseTreeRoot = GlobalTemporary();
  // A second analysis (as after a re-parse) starts over: no column twice.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    // Cleared for each run, so that the comparison shows one run's events. A field list left over
    // from the first run would show up below as a count of 4 instead of 2.
    fired.clear();
    ASSERT_EQ(s.Analyze(nullptr), 0);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b"}));
    TLzFieldList* columns = s.TargetTable->GetColumnDefinitions();
    ASSERT_EQ(columns->Count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
      TLzField* field = columns->GetField(i);
      EXPECT_EQ(field->Kind(), kFieldColumnDef);
      EXPECT_EQ(field->Column().ColumnNameToken->DbObjType, dotField);
      // Each column name links back to the name token of its table, the t of the first statement.
      EXPECT_EQ(field->Column().ColumnNameToken->Links().QualifierToken, W(u"t"));
    }
  }
  EXPECT_EQ(s.TemporaryKind, tkGlobalTemporary);
  EXPECT_EQ(s.TargetTable->Kind, kTableName);
  EXPECT_EQ(W(u"t")->DbObjType, dotTable);
}

TEST_F(DdlTest, AsQueryIsANestedSelectThatReportsToTheStatement) {
  TCreateTableSqlStatement s(DbVOracle);
  std::vector<std::string> columns, tables;
  s.SetOnField([&](TLzComponent*, TSourceToken* token, TCustomSqlStatement*) {
    columns.push_back(U8(token->GetTokenText().View()));
  });
  s.SetOnTableToken([&](TLzComponent*, TSourceToken* token, TCustomSqlStatement*) {
    tables.push_back(U8(token->GetTokenText().View()));
  });
  s.ParseTreeRoot = AsSelect();
  ASSERT_EQ(s.Analyze(nullptr), 0);
  ASSERT_NE(s.SubQuery, nullptr);
  EXPECT_TRUE(s.SubQuery->Parsed);
  EXPECT_EQ(s.ChildStatementCount(), 1);
  EXPECT_EQ(s.AsToken, W(u"AS"));
  // Only the table's own columns reach this handler; x and y of the nested query do not.
  EXPECT_EQ(columns, (std::vector<std::string>{"a", "b"}));
  // The size is checked first because front() on an empty vector is undefined. Only the first
  // entry is fixed: the created table is reported before the tables of its query.
  ASSERT_FALSE(tables.empty());
  EXPECT_EQ(tables.front(), "t");
  TLzFieldList* defs = s.TargetTable->GetColumnDefinitions();
  ASSERT_EQ(defs->Count(), 2);
  // A column that is only named has no type of its own, so the field's type stays null.
  EXPECT_EQ(defs->GetField(1)->Column().DataType, nullptr);
}

// A statement made without a query makes no AS word of its own; one given
// a query by hand, through the setter or the field, still writes it.
TEST_F(DdlTest, AQueryGivenByHandIsWrittenAfterTheStatementsOwnAs) {
  for (const bool bySetter : {true, false}) {
    SCOPED_TRACE(bySetter ? "SetSubQuery" : "the SubQuery field");
    TCreateTableSqlStatement s(DbVOracle);
    // This statement has no root and is never analysed, so its table name is given as text.
    s.TargetTable->NameText() = u"t";
    auto* query = new TSelectSqlStatement(DbVOracle);
    // The query is handed to the statement as a child and then analysed with it as the parent; the
    // test does not delete it.
    s.AddChildStatement(query);
    query->ParseTreeRoot = Query(u"select x from s");
    query->Analyze(&s);
    if (bySetter) {
      s.SetSubQuery(query);
    } else {
      // The plain assignment bypasses the setter, so AS cannot depend on something only
      // SetSubQuery does; it has to be settled by the time the text is written.
      s.SubQuery = query;
    }
    const std::string text = U8(s.GetText());
    EXPECT_NE(text.find(" as "), std::string::npos) << text;
  }
}

// Checks token order rather than layout. The raw parts sit in separate fields, slots and keyword
// lists, some from donor trees, and the walk has to bring them back into the order of the source.
TEST_F(DdlTest, WalksFollowTheSource) {
  const struct {
    const char* name;
    std::function<std::unique_ptr<TCustomSqlStatement>(DdlTest&)> make;
    const char16_t* tokens;
  } cases[] = {
      {"global temporary table",
       [](DdlTest& t) {
         return Analysed<TCreateTableSqlStatement>(DbVOracle, t.GlobalTemporary());
       },
       u"create global temporary table t ( a int , b date ) on commit preserve rows"},
      {"table constraint",
       [](DdlTest& t) {
         return Analysed<TCreateTableSqlStatement>(DbVOracle, t.TableConstraint(0, true));
       },
       u"create table t ( a int ,   primary key ( a ) )"},
      {"AS query",
       [](DdlTest& t) { return Analysed<TCreateTableSqlStatement>(DbVOracle, t.AsSelect()); },
       u"create table t ( a , b ) AS select x , y from s"},
      {"view", [](DdlTest& t) { return Analysed<TCreateViewSqlStatement>(DbVOracle, t.View()); },
       u"create or replace force view v ( a , b ) as select a , b from s with read only"},
      {"index",
       [](DdlTest& t) { return Analysed<TCreateIndexSqlStatement>(DbVOracle, t.UniqueIndex()); },
       u"create unique index i on t ( a DESC , b )"},
      {"drop table",
       [](DdlTest& t) { return Analysed<TDropTableSqlStatement>(DbVOracle, t.DropTable()); },
       u"drop table t cascade constraints purge"},
      {"MySQL drop temporary table",
       [](DdlTest& t) {
         return Analysed<TDropTableSqlStatement>(DbVMysql, t.DropTemporaryTables());
       },
       u"drop temporary table t1 , t2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<TCustomSqlStatement> s = c.make(*this);
    EXPECT_EQ(test::WalkTokens(s.get()), c.tokens);
    // Laying the statement out changes spacing only.
    s->Layout(nullptr, false, 0, 0, nullptr, 0);
    // The same expected string as before Layout: a token added, lost or moved by the layout would
    // fail here, while changed blanks and line breaks would not.
    EXPECT_EQ(test::WalkTokens(s.get()), c.tokens);
  }
}

TEST_F(DdlTest, DropTableModelAndItsTextAsWritten) {
  std::unique_ptr<TCustomSqlStatement> s =
      Analysed<TDropTableSqlStatement>(DbVMysql, DropTemporaryTables());
  // The cast is sound because Analysed creates exactly the type named in its template argument.
  auto* drop = static_cast<TDropTableSqlStatement*>(s.get());
  ASSERT_EQ(drop->GetTables()->Count(), 2);
  EXPECT_EQ(U8(drop->GetTables()->GetItem(1)->GetAsText()), "t2");
  EXPECT_EQ(W(u"t2")->DbObjType, dotTable);
  EXPECT_EQ(drop->TemporaryKind, tkTemporary);
  // Its plain text is its tokens as written, not the rebuilt text.
  const std::string written = U8(drop->GetAsText());
  // The blank before the comma tells the two texts apart: the tokens as written give "t1 ,", the
  // rebuilt text below gives "t1,t2".
  EXPECT_NE(written.find("t1 ,"), std::string::npos) << written;
  EXPECT_EQ(U8(drop->GetText()), "drop temporary table t1,t2");
}

TEST_F(DdlTest, IndexKindsAndColumns) {
  std::unique_ptr<TCustomSqlStatement> s =
      Analysed<TCreateIndexSqlStatement>(DbVOracle, UniqueIndex());
  auto* index = static_cast<TCreateIndexSqlStatement*>(s.get());
  // The raw kind 1 becomes bit 1 of a set, so the value is 2. A set is needed because a unique
  // index can be clustered or nonclustered as well.
  EXPECT_EQ(index->IndexKinds, 1u << 1);
  EXPECT_EQ(index->GetFields()->Count(), 2);
  EXPECT_EQ(U8(index->GetName()), "i");
  EXPECT_EQ(U8(index->IndexTable->GetAsText()), "t");

  // CLUSTERED and NONCLUSTERED in any letter case.
  for (const char16_t* word : {u"nonclustered", u"NonClustered", u"CLUSTERED"}) {
    SCOPED_TRACE(U8(word));
    // These words are not in kWords, so each gets a small tree of its own. It is declared before
    // the statement that uses its token and so outlives it.
    test::RawTree tree(word);
    TLz_CreateIndexSqlStatement* raw = UniqueIndex();
    raw->ClusteredToken = tree.T(word);
    TCreateIndexSqlStatement mssql(DbVMssql);
    mssql.ParseTreeRoot = raw;
    ASSERT_EQ(mssql.Analyze(nullptr), 0);
    // The first letter is enough to tell the three words apart: only the nonclustered spellings
    // start with n or N.
    const bool non = word[0] == u'n' || word[0] == u'N';
    EXPECT_EQ(mssql.HasIndexKind(kIndexKindNonClustered), non);
    EXPECT_EQ(mssql.HasIndexKind(kIndexKindClustered), !non);
    // The uniqueness bit must survive when the clustering bit is added; HasIndexKind takes a bit
    // number, not a mask.
    EXPECT_TRUE(mssql.HasIndexKind(1));
  }
}

TEST_F(DdlTest, CreateTableParenthesesBreakByTheOptions) {
  const struct {
    // Each row gives three options and the expected marks. In 0, 1, 1 the opening parenthesis
    // stays on the table's line with no blanks, a line break follows it, and the closing one
    // starts a line after 2 blanks.
    uint8_t left, right, column;
    int openBreak, openBlanks, breakAfterOpen, closeBreak, closeBlanks;
  } cases[] = {
      {1, 1, 1, 1, 2, 1, 1, 2},
      {0, 0, 0, 0, 0, 0, 0, 0},
      {0, 1, 1, 0, 0, 1, 1, 2},
      {1, 0, 0, 1, 2, 0, 0, 0},
  };
  std::unique_ptr<TCustomSqlStatement> s =
      Analysed<TCreateTableSqlStatement>(DbVOracle, GlobalTemporary());
  TSourceToken* open = W(u"(");
  TSourceToken* close = W(u")");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.left) << int(c.right) << int(c.column));
    // The statement and its tokens are shared by all rows, so a break set by an earlier row would
    // still be there if a later one left the token alone.
    for (TSourceToken* t : {open, close}) {
      t->SetLineBreakBefore(0);
      t->SetSpaceBefore(0);
    }
    FmtOpt()->CreateTableLeftParenInNewLine = c.left;
    FmtOpt()->CreateTableRightParenInNewLine = c.right;
    FmtOpt()->CreateTableColumnInNewLine = c.column;
    // The options are read during this call, so they must be set before it; the statement needs no
    // new analysis.
    s->MarkLineBreaks();
    EXPECT_EQ(LineBreaksBefore(open), c.openBreak);
    EXPECT_EQ(SpacesBefore(open), c.openBlanks);
    EXPECT_EQ(SpacesAfter(open), 0);
    EXPECT_EQ(LineBreaksAfter(open), c.breakAfterOpen);
    EXPECT_EQ(LineBreaksBefore(close), c.closeBreak);
    EXPECT_EQ(SpacesBefore(close), c.closeBlanks);
    // ON COMMIT starts a line whatever the options.
    EXPECT_EQ(LineBreaksBefore(W(u"on")), 1);
  }
}

TEST_F(DdlTest, AlignedColumnNamesEndRightAlignedBeforeTheirTypes) {
  std::unique_ptr<TCustomSqlStatement> s =
      Analysed<TCreateTableSqlStatement>(DbVOracle, GlobalTemporary());
  TSourceToken* b = W(u"b");
  TSourceToken* date = W(u"date");
  // Option 0 stacks the list and moves the gap in front of the name: b ends with 3 blanks before
  // it and none after, and date keeps 1. Option 1 leaves the spacing at 0, 1 and 3 although
  // alignment is switched on.
  for (uint8_t listOption : {0, 1}) {
    SCOPED_TRACE(int(listOption));
    // As the column alignment leaves "b   date" under "a int".
    b->SetSpaceBefore(0);
    b->SetSpaceAfter(1);
    date->SetSpaceBefore(3);
    FmtOpt()->SetItemListOption(listOption);
    FmtOpt()->AlignListItems = 1;
    // The starting spacing is set again in each round above, because this call changes the tokens
    // that both rounds share.
    s->AlignColumns();
    const bool stacked = listOption == 0;
    EXPECT_EQ(SpacesBefore(b), stacked ? 3 : 0);
    EXPECT_EQ(SpacesAfter(b), stacked ? 0 : 1);
    EXPECT_EQ(SpacesBefore(date), stacked ? 1 : 3);
  }
}

TEST_F(DdlTest, DialectClausesGoThroughTheHook) {
  // Static, so the hook's lambda can use it without a capture. It keeps its contents between runs
  // of the test in one process, hence the clear.
  static std::vector<std::pair<TLz_Node*, TCustomSqlStatement*>> analysed;
  analysed.clear();
  DdlDialectHooks().AnalyzeClause = [](TLz_Node* clause, TCustomSqlStatement* s) {
    analysed.emplace_back(clause, s);
  };
  TLz_CreateViewSqlStatement* raw = View();
  // Takes away the plain alias list, leaving the dialect clause as the only source of the aliases.
  raw->ColumnAliasList = nullptr;
  test::Phrase* aliases = words.P({W(u"a", 8), W(u",", 3), W(u"b", 2)});
  // The kind is set by hand, since a phrase built from loose tokens does not come from the grammar
  // that would mark it as a view alias clause.
  aliases->NodeKind = nkOracleViewAliasClause;
  raw->SetViewClause(aliases);
  TCreateViewSqlStatement view(DbVOracle);
  view.ParseTreeRoot = raw;
  ASSERT_EQ(view.Analyze(nullptr), 0);

  TLz_CreateIndexSqlStatement* index = UniqueIndex();
  index->OracleIndexOption = words.P({W(u"cache")});
  TCreateIndexSqlStatement create(DbVOracle);
  create.ParseTreeRoot = index;
  ASSERT_EQ(create.Analyze(nullptr), 0);

  // One call for the view's alias clause and one for the index option, in the order in which the
  // two statements were analysed.
  ASSERT_EQ(analysed.size(), 2u);
  EXPECT_EQ(analysed[0], std::make_pair(static_cast<TLz_Node*>(aliases),
                                        static_cast<TCustomSqlStatement*>(&view)));
  EXPECT_EQ(analysed[1].first, index->OracleIndexOption);
  EXPECT_EQ(view.AliasClause, aliases);
  // The clause is written as its own tokens, "a , b" with blanks and without parentheses, where
  // the plain alias list gives "(a,b)".
  EXPECT_EQ(U8(view.GetText()),
            "create or replace force view v\r\na , b as\r\nSelect a,\r\nb\r\nFrom s\r\n with read "
            "only");
  EXPECT_EQ(U8(create.GetText()), "create unique index i on t(\r\na DESC,\r\nb)\r\ncache");
}

TEST_F(DdlTest, ARootOfAnotherKindIsNotAnalysed) {
  TLz_Node* other = DropTable();
  TCreateTableSqlStatement table(DbVOracle);
  TCreateViewSqlStatement view(DbVOracle);
  TCreateIndexSqlStatement index(DbVOracle);
  TDropViewSqlStatement dropView(DbVOracle);
  TDropIndexSqlStatement dropIndex(DbVOracle);
  // Analyze answers -1 and leaves Parsed false when the root's kind does not match. The DROP TABLE
  // statement is tested apart below, because this root would be a valid one for it.
  for (TCustomSqlStatement* s :
       std::initializer_list<TCustomSqlStatement*>{&table, &view, &index, &dropView, &dropIndex}) {
    SCOPED_TRACE(s->ClassName());
    s->ParseTreeRoot = other;
    EXPECT_EQ(s->Analyze(nullptr), -1);
    EXPECT_FALSE(s->Parsed);
  }
  TDropTableSqlStatement drop(DbVOracle);
  drop.ParseTreeRoot = View();
  EXPECT_EQ(drop.Analyze(nullptr), -1);
}

// A parser that gives back one prepared root for whatever it reads.
class FixedRootParser : public TLzCustomParser {
 public:
  // Takes a function instead of a finished node so that each parse can get a fresh root, rather
  // than one that an earlier analysis has already worked on.
  explicit FixedRootParser(std::function<TLz_Node*()> make) : Make(std::move(make)) {}
  int32_t yyparse() override {
    RootNode = Make();
    // Zero is the yacc result for success, so the caller goes on to analyse RootNode.
    return 0;
  }
  std::function<TLz_Node*()> Make;
};

TEST_F(DdlTest, AViewParsedAgainAfterSetSqlTextFreesItsFirstQueryOnce) {
  TCreateViewSqlStatement s(DbVOracle);
  // The lambda captures the fixture, which outlives s. The SQL texts below do not shape the tree:
  // both parses get the same hand-built view, and what is tested is the replacement of the first
  // result.
  s.Parser = new FixedRootParser([this] { return View(); });
  s.SetSqlText(u"create view v as select a, b from s");
  ASSERT_EQ(s.Parse(), 0);
  ASSERT_NE(s.Query, nullptr);
  EXPECT_EQ(s.ChildStatementCount(), 1);

  s.SetSqlText(u"create view v as select a, b from s where 1 = 1");
  ASSERT_EQ(s.Parse(), 0);
  // The first query went with the first parse (AddressSanitizer: once); the
  // statement holds only the second.
  EXPECT_EQ(s.ChildStatementCount(), 1);
  // Checked after the second parse: Query must point to the new, analysed select and not to the
  // one released with the first.
  ASSERT_NE(s.Query, nullptr);
  EXPECT_TRUE(s.Query->Parsed);
  EXPECT_EQ(U8(s.GetName()), "v");
}

TEST(DdlStatements, AStatementNotAnalysedKeepsItsTokens) {
  // The grammar fails on these: each stays a statement of its tokens.
  const struct {
    TDbVendor vendor;
    const char* sql;
    std::string_view className;
    // The expected walk leaves out the closing semicolon but keeps the trailing comma that makes
    // the first text fail.
    std::u16string tokens;
  } cases[] = {
      {DbVMysql, "create table t (a int, b date,);", TCreateTableSqlStatement::StaticClassName(),
       u"create table t ( a int , b date , )"},
      {DbVMysql, "drop table s.t1;", TDropTableSqlStatement::StaticClassName(), u"drop table s . t1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    // Here the real parser runs, unlike in the fixture's tests, because the result of a failed
    // parse is what is checked.
    TZelkorSqlParser parser(c.vendor);
    parser.SqlText.SetText(Utf8ToWide(c.sql));
    parser.Parse();
    TCustomSqlStatement* s = parser.GetSqlStatements()->GetStatement(0);
    ASSERT_NE(s, nullptr);
    // The statement's class is chosen even though the grammar fails: the text still yields a
    // CREATE TABLE or DROP TABLE object, only with Parsed false and without XML of its own.
    EXPECT_EQ(s->ClassName(), c.className);
    ASSERT_FALSE(s->Parsed);
    EXPECT_EQ(test::WalkTokens(s), c.tokens);
    EXPECT_FALSE(s->HasOwnXml());
    EXPECT_NE(U8(s->GetText()).find("t"), std::string::npos);
  }
}

}  // namespace ddlstatements_test
}  // namespace lz
