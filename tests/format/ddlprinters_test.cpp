// The CREATE TABLE, CREATE VIEW, CREATE INDEX, DROP and ALTER TABLE
// printers: Oracle CREATE TABLE parsed by the component (each printed text
// parses back to the same tree and prints the same again), the statements
// whose grammar is not there yet over hand-built trees, and a whole Oracle
// script whose printed text passes the component's output check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "format/ddlprinters.h"
#include "format/stmtprinters.h"
#include "nodes/dummynode.h"
#include "nodes/nodeparts.h"
#include "nodes/rawnodes.h"
#include "printerfixture.h"
#include "statementstructure/altertable.h"
#include "statementstructure/ddlstatements.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/selectstatement.h"
#include "support/rawtree.h"

namespace lz {
namespace ddlprinters_test {

using test::AttachPrinters;
using test::Crlf;
using test::OptionSetter;
using test::OracleScript;
using test::U8;

using Case = test::PrintCase;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

class CreateTablePrinterTest : public test::PrinterTest,
                               public ::testing::WithParamInterface<Case> {};

TEST_P(CreateTablePrinterTest, PrintsReparsesAndPrintsTheSameAgain) {
  test::ExpectPrintsAndPrintsTheSameAgain(GetParam(), true);
}

void CommaBeforeAligned(TLzFmtOpt& o) {
  o.ItemListLfComma = 1;
  o.AlignListItems = 1;
}
void CommaBeforeAndBlank(TLzFmtOpt& o) { o.ItemListLfComma = 2; }
void CommaBeforeAndBlankAligned(TLzFmtOpt& o) {
  o.ItemListLfComma = 2;
  o.AlignListItems = 1;
}
void NoLineBreaks(TLzFmtOpt& o) { o.ItemListLfComma = 3; }
void Wrapped(TLzFmtOpt& o) { o.SetItemListOption(1); }

const Case kCreateTable[] = {
    // The opening parenthesis ends the first line, the columns stand two in,
    // the closing parenthesis after the last column.
    {"create table t (a int, b varchar(10))", test::Defaults,
     "CREATE TABLE t (\n"
     "  a INT,\n"
     "  b VARCHAR(10))"},
    // The names are padded to the longest, so that the types line up.
    {"create table t (id int, name varchar(10), x date)", test::Defaults,
     "CREATE TABLE t (\n"
     "  id   INT,\n"
     "  name VARCHAR(10),\n"
     "  x    DATE)"},
    // Right-aligned names end in one column after the leading commas: the
    // first is one wider.
    {"create table t (a int, bb varchar(10), c date)", CommaBeforeAligned,
     "CREATE TABLE t (\n"
     "    a INT\n"
     "  ,bb VARCHAR(10)\n"
     "  , c DATE)"},
    {"create table t (a int, bb varchar(10))", CommaBeforeAndBlank,
     "CREATE TABLE t (\n"
     "  a    INT\n"
     "  , bb VARCHAR(10))"},
    {"create table t (a int, bb varchar(10))", CommaBeforeAndBlankAligned,
     "CREATE TABLE t (\n"
     "     a INT\n"
     "  , bb VARCHAR(10))"},
    {"create table t (a int, bb varchar(10))", NoLineBreaks,
     "CREATE TABLE t (\n"
     "  a  INT,bb VARCHAR(10))"},
    // Wrapped: the separators only, no names measured.
    {"create table t (a int, bb varchar(10))", Wrapped,
     "CREATE TABLE t (\n"
     "  a INT,bb VARCHAR(10))"},
    // Only table constraints: no separator in front of the first.
    {"create table t (constraint pk primary key (a), constraint uq unique (b))", test::Defaults,
     "CREATE TABLE t (\n"
     "  CONSTRAINT pk PRIMARY KEY ( a ),\n"
     "  CONSTRAINT uq UNIQUE (b))"},
    // The first constraint's comma joins the two blocks.
    {"create table t (a int, constraint pk primary key (a))", test::Defaults,
     "CREATE TABLE t (\n"
     "  a INT,\n"
     "  CONSTRAINT pk PRIMARY KEY ( a ))"},
    {"create global temporary table t (a int) on commit delete rows", test::Defaults,
     "CREATE GLOBAL TEMPORARY TABLE t (\n"
     "  a INT) ON COMMIT DELETE ROWS"},
    // The table properties before the physical ones, as written.
    {"create table t (a int) parallel 2 tablespace users", test::Defaults,
     "CREATE TABLE t (\n"
     "  a INT)\n"
     "  PARALLEL 2\n"
     "  TABLESPACE users"},
    // AS alone on its line, the query under it indented by two.
    {"create table t (a, b) nologging as select x, y from u", test::Defaults,
     "CREATE TABLE t (\n"
     "  a,\n"
     "  b)\n"
     "  NOLOGGING\n"
     "AS\n"
     "  SELECT x,\n"
     "         y\n"
     "  FROM   u"},
    {"create table t as select x from u", test::Defaults,
     "CREATE TABLE t\n"
     "AS\n"
     "  SELECT x\n"
     "  FROM   u"},
    // A comment stays with the word it was written after, on its line.
    {"create table t (a int, -- after the comma\n b int)", test::Defaults,
     "CREATE TABLE t (\n"
     "  a INT, -- after the comma\n"
     "  b INT)"},
    // One blank between the type and a constraint without a name.
    {"create table t (id number not null, name varchar2(30) default 'x', k int primary key)",
     test::Defaults,
     "CREATE TABLE t (\n"
     "  id   NUMBER NOT NULL,\n"
     "  name VARCHAR2(30) DEFAULT 'x',\n"
     "  k    INT PRIMARY KEY)"},
    // A column named by a non-reserved word is a name: it keeps its case.
    {"create table t (type varchar2(10), body clob, Mixed int)", test::Defaults,
     "CREATE TABLE t (\n"
     "  type  VARCHAR2(10),\n"
     "  body  CLOB,\n"
     "  Mixed INT)"},
    {"create table t (a int references p (id) on delete cascade)", test::Defaults,
     "CREATE TABLE t (\n"
     "  a INT REFERENCES p(id) ON DELETE CASCADE)"},
    {"create table t (a int, constraint fk foreign key (a) references p (id) on delete set null)",
     test::Defaults,
     "CREATE TABLE t (\n"
     "  a INT,\n"
     "  CONSTRAINT fk FOREIGN KEY ( a ) REFERENCES p(id) ON DELETE SET NULL)"},
    // Constraint and referenced columns joined by ", ", none before ")"; a
    // comment after a comma keeps the line it ends.
    {"create table t (a int, b int, constraint uq unique (a, b), check (a > b),"
     " foreign key (a, b) references p (x, y))",
     test::Defaults,
     "CREATE TABLE t (\n"
     "  a INT,\n"
     "  b INT,\n"
     "  CONSTRAINT uq UNIQUE (a, b),\n"
     "  CHECK ( a > b ),\n"
     "  FOREIGN KEY ( a, b ) REFERENCES p(x, y))"},
    {"create table t (a int, b int, constraint uq unique (a, -- first\n b))", test::Defaults,
     "CREATE TABLE t (\n"
     "  a INT,\n"
     "  b INT,\n"
     "  CONSTRAINT uq UNIQUE (a, -- first\n"
     "  b))"},
    {"create table t (id number, body clob, type blob) lob (body, type) store as t_lob"
     " (tablespace l nocache)",
     test::Defaults,
     "CREATE TABLE t (\n"
     "  id   NUMBER,\n"
     "  body CLOB,\n"
     "  type BLOB)\n"
     "  LOB(body, type) STORE AS t_lob(TABLESPACE l NOCACHE)"},
    {"create table t (k number primary key) organization index pctthreshold 20 including k overflow",
     test::Defaults,
     "CREATE TABLE t (\n"
     "  k NUMBER PRIMARY KEY)\n"
     "  ORGANIZATION INDEX PCTTHRESHOLD 20\n"
     "                     INCLUDING k OVERFLOW"},
    {"create table t (a int,\n -- about b\n b int)", test::Defaults,
     "CREATE TABLE t (\n"
     "  a INT,\n"
     "  -- about b\n"
     "  b INT)"},
};
INSTANTIATE_TEST_SUITE_P(CreateTable, CreateTablePrinterTest, ::testing::ValuesIn(kCreateTable));

// ---- the statements over hand-built trees ---------------------------------------------------

// The words of the statements; a test takes the n-th one of a text.
constexpr char16_t kWords[] =
    u"CREATE OR REPLACE FORCE VIEW v ( a , b ) AS WITH READ ONLY\r\n"
    u"CREATE UNIQUE INDEX i ON t ( DESC , )\r\n"
    u"DROP TABLE t CASCADE CONSTRAINTS PURGE\r\n"
    u"DROP TEMPORARY TABLE IF EXISTS t1 , t2 RESTRICT\r\n"
    u"DROP VIEW v CASCADE CONSTRAINTS DROP INDEX i FORCE\r\n"
    u"ALTER IGNORE TABLE t DROP CONSTRAINT c CASCADE , RENAME TO u\r\n"
    u"ENGINE = x , AUTO_INCREMENT = 5\r\n"
    u"CREATE TABLE t ( a INT PRIMARY KEY ( a ) ) CREATE TABLE IF NOT EXISTS t ( a INT )\r\n"
    u"WITH CHECK OPTION CONSTRAINT ck";

class DdlHandBuiltTest : public test::PrinterTest {
 public:
  // The raw node of a parsed Oracle query; it lives as long as the test.
  TLz_SelectStmt* Query(WideStringView sql) {
    auto c = std::make_unique<TZelkorSqlParser>(DbVOracle);
    c->SqlText.SetText(WideString(sql) + u";");
    c->Parse();
    auto* s = dynamic_cast<TSelectSqlStatement*>(c->GetSqlStatements()->GetStatement(0));
    if (s == nullptr || s->RawSelect() == nullptr) throw std::runtime_error("donor query failed");
    donors.push_back(std::move(c));
    return s->RawSelect();
  }
  // The value of the n-th item of "select <items> from dual".
  TLz_Node* Item(WideStringView items, int32_t n) {
    return NodeCast<TLz_ResTarget>(
               Query(u"select " + WideString(items) + u" from dual")->SelectList->GetItem(n))
        ->Value;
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
  // Analysed, printers attached, printed; the flag the printer leaves on
  // the statement in Flag.
  std::string Printed(TCustomSqlStatement& s, TLz_Node* root, bool* Flag = nullptr) {
    s.ParseTreeRoot = root;
    EXPECT_EQ(s.Analyze(nullptr), 0);
    AttachPrinters(&s);
    std::string text = U8(s.GetPrettyText());
    if (Flag != nullptr) *Flag = s.FormatIfMade()->WithComments;
    return text;
  }

  std::vector<std::unique_ptr<TZelkorSqlParser>> donors;
  test::RawTree words{kWords};
};

TEST_F(DdlHandBuiltTest, CreateViewHasAsAloneAndTheQueryIndentedByTwo) {
  auto view = [&](bool orReplace) {
    auto* r = orReplace
                  ? WithKeywords<TLz_CreateViewSqlStatement>(
                        {W(u"CREATE"), W(u"VIEW"), W(u"AS"), W(u"OR"), W(u"REPLACE")})
                  : WithKeywords<TLz_CreateViewSqlStatement>({W(u"CREATE"), W(u"VIEW"), W(u"AS")});
    r->ViewName = Name(W(u"v"));
    r->Query = Query(u"select a, b from s");
    return r;
  };
  {
    TCreateViewSqlStatement s(DbVOracle);
    bool flag = true;
    EXPECT_EQ(Printed(s, view(false), &flag), Crlf("CREATE VIEW v\n"
                                                   "AS\n"
                                                   "  SELECT a,\n"
                                                   "         b\n"
                                                   "  FROM   s"));
    EXPECT_FALSE(flag);
  }
  {
    TCreateViewSqlStatement s(DbVOracle);
    auto* r = view(true);
    r->ForceToken = W(u"FORCE");
    r->ColumnAliasList = words.List({W(u"a"), W(u"b")}, {W(u",")});
    r->ColumnAliasNode = WithKeywords<TLz_DummyNode>({W(u"("), W(u")")});
    r->CheckOption = 1;
    r->CheckOptionClause = WithKeywords<TLz_DummyNode>({W(u"WITH"), W(u"READ"), W(u"ONLY")});
    EXPECT_EQ(Printed(s, r), Crlf("CREATE OR REPLACE FORCE VIEW v(a,b)\n"
                                  "AS\n"
                                  "  SELECT a,\n"
                                  "         b\n"
                                  "  FROM   s\n"
                                  "WITH READ ONLY"));
  }
  // The check option's constraint name is written once, whether the clause
  // holds it among its words or not.
  for (bool nameAmongWords : {true, false}) {
    SCOPED_TRACE(nameAmongWords);
    TCreateViewSqlStatement s(DbVOracle);
    auto* r = view(false);
    r->CheckOption = 2;
    r->ConstraintName = u"ck";
    r->CheckOptionClause =
        nameAmongWords ? WithKeywords<TLz_DummyNode>(
                             {W(u"WITH", 1), W(u"CHECK"), W(u"OPTION"), W(u"CONSTRAINT"), W(u"ck")})
                       : WithKeywords<TLz_DummyNode>({W(u"WITH", 1), W(u"CHECK"), W(u"OPTION")});
    const std::string printed = Printed(s, r);
    const std::string last = printed.substr(printed.rfind('\n') + 1);
    EXPECT_EQ(last, nameAmongWords ? "WITH CHECK OPTION CONSTRAINT ck"
                                   : "WITH CHECK OPTION constraint ck");
  }
}

TEST_F(DdlHandBuiltTest, CreateIndexColumnsStandSixIn) {
  TCreateIndexSqlStatement s(DbVOracle);
  auto* r = words.Make<TLz_CreateIndexSqlStatement>();
  r->CreateToken = W(u"CREATE", 1);
  r->UniqueToken = W(u"UNIQUE");
  r->IndexToken = W(u"INDEX");
  r->IndexName = Name(W(u"i"));
  r->OnToken = W(u"ON");
  r->TableName = Name(W(u"t"));
  r->LeftParen = W(u"(", 1);
  r->RightParen = W(u")", 1);
  TLz_DummyNode* a = words.Slots(W(u"DESC"), nullptr, nullptr, Item(u"a, upper(b)", 0));
  TLz_DummyNode* b = words.Slots(nullptr, nullptr, nullptr, Item(u"a, upper(b)", 1));
  b->SetSeparatorToken(W(u",", 1));
  r->ColumnList = words.List({a, b});
  bool flag = true;
  EXPECT_EQ(Printed(s, r, &flag), Crlf("CREATE UNIQUE INDEX i ON t (\n"
                                       "      a DESC,\n"
                                       "      Upper(b))"));
  EXPECT_FALSE(flag);
}

TEST_F(DdlHandBuiltTest, DropStatements) {
  const struct {
    const char* name;
    std::function<std::string(DdlHandBuiltTest&, bool*)> print;
    const char* expected;
    bool flag;  // what the printer leaves on the statement
  } cases[] = {
      {"Oracle DROP TABLE with its tail",
       [](DdlHandBuiltTest& t, bool* flag) {
         TDropTableSqlStatement s(DbVOracle);
         auto* r = t.WithKeywords<TLz_DropTableStmt>({t.W(u"DROP", 1), t.W(u"TABLE", 0)});
         r->TableName = t.Name(t.W(u"t", 1));
         r->CascadeToken = t.W(u"CASCADE");
         r->ConstraintsToken = t.W(u"CONSTRAINTS");
         r->PurgeToken = t.W(u"PURGE");
         return t.Printed(s, r, flag);
       },
       "DROP TABLE t CASCADE CONSTRAINTS PURGE", false},
      // One blank before each name, the comma right after it.
      {"MySQL DROP TEMPORARY TABLE IF EXISTS",
       [](DdlHandBuiltTest& t, bool* flag) {
         TDropTableSqlStatement s(DbVMysql);
         auto* r = t.WithKeywords<TLz_DropTableStmt>({t.W(u"DROP", 1), t.W(u"TABLE", 1)});
         r->TemporaryKind = tkTemporary;
         r->TemporaryWordNode = t.words.Slots(t.W(u"TEMPORARY"));
         r->IfExistsNode = t.WithKeywords<TLz_DummyNode>({t.W(u"IF"), t.W(u"EXISTS")});
         r->TableNameList = t.words.List({t.W(u"t1"), t.W(u"t2")}, {t.W(u",", 2)});
         r->RestrictOrCascade = t.words.P({t.W(u"RESTRICT")});
         return t.Printed(s, r, flag);
       },
       "DROP TEMPORARY TABLE IF EXISTS t1, t2 RESTRICT", false},
      {"DROP VIEW",
       [](DdlHandBuiltTest& t, bool* flag) {
         TDropViewSqlStatement s(DbVOracle);
         auto* r = t.WithKeywords<TLz_DropViewSqlStatement>(
             {t.W(u"DROP", 2), t.W(u"VIEW", 1), t.W(u"CASCADE", 1), t.W(u"CONSTRAINTS", 1)});
         r->ViewName = t.Name(t.W(u"v", 1));
         r->OptionFlag = true;
         return t.Printed(s, r, flag);
       },
       "DROP VIEW v CASCADE CONSTRAINTS", false},
      {"DROP INDEX",
       [](DdlHandBuiltTest& t, bool* flag) {
         TDropIndexSqlStatement s(DbVOracle);
         auto* r = t.WithKeywords<TLz_DropIndexSqlStatement>(
             {t.W(u"DROP", 3), t.W(u"INDEX", 1), t.W(u"FORCE")});
         r->IndexName = t.Name(t.W(u"i", 1));
         r->OptionFlag = true;
         return t.Printed(s, r, flag);
       },
       "DROP INDEX i FORCE", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool flag = !c.flag;
    EXPECT_EQ(c.print(*this, &flag), c.expected);
    EXPECT_EQ(flag, c.flag);
  }
}

// Each action on a line of its own after the table name, joined by its
// comma; MySQL's table options on lines of their own after them.
TEST_F(DdlHandBuiltTest, AlterTableActionsOneALine) {
  auto dropConstraint = [&](TDbVendor vendor) {
    auto* o = words.Make<TLzAlterTableOption>();
    o->DbVendor = vendor;
    o->OptionType = atoDropConstraint;
    o->DropToken = W(u"DROP", 4);
    o->ConstraintToken = W(u"CONSTRAINT");
    o->ConstraintName = W(u"c");
    o->CascadeToken = W(u"CASCADE", 2);
    return o;
  };
  auto rename = [&](TDbVendor vendor) {
    auto* o = words.Make<TLzAlterTableOption>();
    o->DbVendor = vendor;
    o->OptionType = atoRename;
    o->ActionToken = W(u"RENAME");
    o->ToToken = W(u"TO");
    o->ObjectName = Name(W(u"u"));
    return o;
  };
  auto statement = [&](TDbVendor vendor, bool comma) {
    auto* r = words.Make<TLz_alterTableStmt>();
    r->AlterToken = W(u"ALTER");
    r->TableToken = W(u"TABLE", 2);
    r->TableName = Name(W(u"t", 2));
    TLzAlterTableOption* second = rename(vendor);
    if (comma) second->SetSeparatorToken(W(u",", 3));
    r->OptionList = words.List({dropConstraint(vendor), second});
    return r;
  };
  {
    TAlterTableStatement s(DbVOracle);
    auto* r = statement(DbVOracle, true);
    r->OracleTrailingClause = words.P({W(u"ENGINE"), W(u"="), W(u"x")});
    bool flag = false;
    EXPECT_EQ(Printed(s, r, &flag), Crlf("ALTER TABLE t\n"
                                         "DROP CONSTRAINT c CASCADE,\n"
                                         "RENAME TO u ENGINE = x"));
    EXPECT_TRUE(flag);
    // A replacement of the trailing clause stands in for it.
    s.TrailingClauseText = u"PARALLEL 4";
    EXPECT_EQ(U8(s.GetPrettyText()), Crlf("ALTER TABLE t\n"
                                          "DROP CONSTRAINT c CASCADE,\n"
                                          "RENAME TO u PARALLEL 4"));
  }
  {
    TAlterTableStatement s(DbVMysql);
    auto* r = statement(DbVMysql, false);
    r->IgnoreToken = W(u"IGNORE");
    TLz_Node* engine = words.P({W(u"ENGINE"), W(u"="), W(u"x")});
    TLz_Node* increment = words.P({W(u"AUTO_INCREMENT"), W(u"=", 1), W(u"5")});
    r->MySQLTableOptionList = words.List({engine, increment}, {W(u",", 4)});
    // Without a comma of its own the action writes the one it stands after.
    dynamic_cast<TLz_Node*>(r->OptionList->GetItem(1))->SetAltSeparatorToken(W(u",", 3));
    EXPECT_EQ(Printed(s, r), Crlf("ALTER IGNORE TABLE t\n"
                                  "DROP CONSTRAINT c CASCADE,\n"
                                  "RENAME TO u\n"
                                  "ENGINE = x,\n"
                                  "AUTO_INCREMENT = 5"));
  }
}

TEST_F(DdlHandBuiltTest, CreateTableFormsOfOtherVendors) {
  auto column = [&](int name, int type) {
    auto* def = words.Make<TLzColumnDef>();
    def->ColumnNameToken = W(u"a", name);
    def->DataType = Name(W(u"INT", type));
    return def;
  };
  {
    // SQL Server may join a constraint without a comma: the line break
    // alone then, no blank at the line's end.
    TCreateTableSqlStatement s(DbVMssql);
    auto* pk = words.Make<TLzConstraint>();
    pk->ConstraintKind = kConstraintPrimaryKey;
    pk->IsTableConstraint = true;
    pk->PrimaryToken = W(u"PRIMARY");
    pk->KeyToken = W(u"KEY");
    pk->LeftParenToken = W(u"(", 3);
    pk->RightParenToken = W(u")", 2);
    pk->ColumnList = words.List({Name(W(u"a", 2))});
    auto* r = WithKeywords<TLz_CreateTableStmt>(
        {W(u"CREATE", 2), W(u"TABLE", 3), W(u"(", 2), W(u")", 3)});
    r->TableName = Name(W(u"t", 3));
    r->ElementList = words.List({column(1, 0), pk});
    bool flag = true;
    EXPECT_EQ(Printed(s, r, &flag), Crlf("CREATE TABLE t (\n"
                                         "  a INT\n"
                                         "  PRIMARY KEY ( a ))"));
    EXPECT_FALSE(flag);
  }
  {
    TCreateTableSqlStatement s(DbVMysql);
    auto* r = WithKeywords<TLz_CreateTableStmt>(
        {W(u"CREATE", 3), W(u"TABLE", 4), W(u"(", 4), W(u")", 4)});
    r->IfNotExistsPart = words.Slots(W(u"IF", 1), W(u"NOT"), W(u"EXISTS", 1));
    r->TableName = Name(W(u"t", 4));
    r->ElementList = words.List({column(3, 1)});
    r->TableOptionList = words.List({words.P({W(u"ENGINE"), W(u"="), W(u"x")}),
                                     words.P({W(u"AUTO_INCREMENT"), W(u"=", 1), W(u"5")})},
                                    {W(u",", 4)});
    EXPECT_EQ(Printed(s, r), Crlf("CREATE TABLE IF NOT EXISTS t (\n"
                                  "  a INT)\n"
                                  "ENGINE = x,\n"
                                  "AUTO_INCREMENT = 5"));
  }
}

// ---- the contract -----------------------------------------------------------------------------

class DdlPrinterContractTest : public test::PrinterTest {};

TEST_F(DdlPrinterContractTest, APrinterOnAnotherStatementNamesBothClasses) {
  TCreateTableSqlStatement table(DbVOracle);
  TCreateViewSqlStatement view(DbVOracle);
  TCreateIndexSqlStatement index(DbVOracle);
  TDropTableSqlStatement dropTable(DbVOracle);
  TDropViewSqlStatement dropView(DbVOracle);
  TDropIndexSqlStatement dropIndex(DbVOracle);
  TAlterTableStatement alter(DbVOracle);
  const struct {
    TCustomPP* printer;
    const char* expected;
  } cases[] = {
      {new TCreateTableSqlStatementPP(&alter),
       "Owner class should be TCreateTableSqlStatement, error classtype:TAlterTableStatement"},
      {new TCreateViewSqlStatementPP(&table),
       "Owner class should be TCreateViewSqlStatement, error classtype:TCreateTableSqlStatement"},
      {new TCreateIndexSqlStatementPP(&view),
       "Owner class should be TCreateIndexSqlStatement, error classtype:TCreateViewSqlStatement"},
      {new TDropTableSqlStatementPP(&index),
       "Owner class should be TDropTableSqlStatement, error classtype:TCreateIndexSqlStatement"},
      {new TDropViewSqlStatementPP(&dropTable),
       "Owner class should be TDropViewSqlStatement, error classtype:TDropTableSqlStatement"},
      {new TDropIndexSqlStatementPP(&dropView),
       "Owner class should be TDropIndexSqlStatement, error classtype:TDropViewSqlStatement"},
      {new TAlterTableStatementPP(&dropIndex),
       "Owner class should be TAlterTableStatement, error classtype:TDropIndexSqlStatement"},
  };
  for (const auto& c : cases) EXPECT_EQ(U8(c.printer->GetPrettyText()), c.expected);
}

TEST_F(DdlPrinterContractTest, AStatementGivenTextIsParsedWhenPrinted) {
  TCreateTableSqlStatement s(DbVOracle);
  s.SetSqlText(u"create table t (a int)");
  s.InitPrettyPrinter();
  EXPECT_FALSE(s.Parsed);
  EXPECT_EQ(U8(s.GetPrettyText()), Crlf("CREATE TABLE t (\n  a INT)"));
  EXPECT_TRUE(s.Parsed);
}

// Empty text from the printer, the input from the component.
TEST_F(DdlPrinterContractTest, AStatementThatDoesNotParseHasNoText) {
  const struct {
    const char* sql;
    const char* printed;
  } cases[] = {
      {"create table t (a int,;", ""},
      {"create view v as select from;", ""},
      {"create index i on t (;", ""},
      {"drop table ,;", ""},
      {"drop view;", ""},
      {"drop index;", ""},
      {"alter table t add (;", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    OracleScript q(std::string("select 1 from dual;\r\n") + c.sql);
    ASSERT_EQ(q.Count(), 2);
    TCustomSqlStatement* s = q.Statement(1);
    AttachPrinters(s);
    ASSERT_NE(s->GetPrettyPrinter(), nullptr);
    EXPECT_EQ(U8(s->GetPrettyText()), c.printed);
    EXPECT_FALSE(s->Parsed);
    EXPECT_EQ(U8(StatementPrettyText(s)), c.sql);
  }
}

// ALTER SESSION answers its input, parsed or not; only a parsed one sets
// the flag.
class FailingAlterSession : public TAlterSessionStatement {
 public:
  using TAlterSessionStatement::TAlterSessionStatement;
  int32_t DoParse() override { return -1; }
};

TEST_F(DdlPrinterContractTest, AlterSessionAnswersItsInputEvenUnparsed) {
  OracleScript q(std::string("alter session set nls_date_format = 'YYYY';"));
  ASSERT_EQ(q.Count(), 1);
  FailingAlterSession s(DbVOracle);
  TSourceTokenList& list = *q.c.GetSourceTokenList();
  for (int32_t i = 0; i < list.Count(); ++i) s.AddToken(list[i]);
  s.InitPrettyPrinter();
  const std::string printed = U8(s.GetPrettyText());
  EXPECT_FALSE(s.Parsed);
  EXPECT_EQ(printed, U8(s.GetRawText()));
  EXPECT_NE(printed.find("nls_date_format = 'YYYY'"), std::string::npos);
  EXPECT_FALSE(s.FormatIfMade()->WithComments);
}

// ---- a whole script -----------------------------------------------------------------------------

// The cases of a file, without those marked as not going round.
std::string ReadCases(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text, line;
  bool skip = false;
  while (std::getline(in, line)) {
    if (line.rfind("-- no round trip", 0) == 0) {
      skip = true;
      continue;
    }
    if (!skip) text += line + "\n";
    skip = false;
  }
  return text;
}

// Every statement of the script printed, a statement that does not parse as
// its input, each ended by its terminator and a blank line.
struct PrintedScript {
  WideString text;
  std::vector<std::string> models;  // tree and XML, without case: printing changes it
};

PrintedScript PrintScript(OracleScript& q) {
  PrintedScript p;
  for (int32_t i = 0; i < q.Count(); ++i) {
    TCustomSqlStatement* s = q.Statement(i);
    AttachPrinters(s);
    WideString text = StatementPrettyText(s);
    if (text.empty() || text.back() != u';') text += u';';
    if (i > 0) p.text += u"\r\n\r\n";
    p.text += text;
    p.models.push_back(
        s->Parsed ? Lower(test::TreeDumper().Dump(s->GetParseTreeRoot()) + U8(s->GetAsXml())) : "");
  }
  return p;
}

TEST_F(DdlPrinterContractTest, APrintedScriptReadsBackAndPrintsTheSameAgain) {
  // The Oracle CREATE TABLE and DML cases, with statements that do not parse
  // among them.
  std::string script = ReadCases(std::string(LZ_SQL_CASES_DIR) + "/oracle/create_table.sql") +
                       ReadCases(std::string(LZ_SQL_CASES_DIR) + "/oracle/dml.sql");
  ASSERT_GT(script.size(), 100u);
  script.insert(script.find('\n') + 1,
                "create table broken (a int,;\ncreate view v (a,) as select 1 a from dual;\n");
  script +=
      "create table c (a int, /* second */ b int -- after\n, constraint pk primary key (a));\n"
      "/* lead */ create table q as /* query */ select 1 x from dual;\n";
  OracleScript q(script);
  const PrintedScript first = PrintScript(q);
  ASSERT_NE(first.text.find(u"create table broken (a int,;"), WideString::npos);
  ASSERT_NE(first.text.find(u"create view v (a,) as select 1 a from dual;"), WideString::npos);

  // The printed text holds the tokens of the input.
  q.c.FormattedSqlText.SetText(first.text);
  WideString message;
  EXPECT_EQ(q.c.VerifyFormattedSql(message), 0) << U8(message) << "\n" << U8(first.text);

  // It parses to the same models, and prints the same again.
  OracleScript again(first.text);
  ASSERT_EQ(again.Count(), q.Count());
  const PrintedScript second = PrintScript(again);
  for (size_t i = 0; i < first.models.size(); ++i) {
    SCOPED_TRACE("statement " + std::to_string(i + 1));
    EXPECT_EQ(second.models[i], first.models[i]);
  }
  EXPECT_EQ(U8(second.text), U8(first.text));
}

}  // namespace ddlprinters_test
}  // namespace lz
