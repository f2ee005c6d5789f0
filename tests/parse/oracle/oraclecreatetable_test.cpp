// The Oracle CREATE TABLE grammar: statements against the trees they build,
// the clauses whose words decide the node's shape, the raw access
// parameters, and the forms that parse only after the component's
// tokenizing pass.
#include <gtest/gtest.h>

#include <string>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "parse/oracle/lzparseroraclesql.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/oraclegrammar.h"
#include "support/oracletree.h"

namespace lz {
namespace oraclecreatetable_test {

// One statement tokenized by itself: no vendor pass, so NOT and FOR keep
// their keyword codes.
class OwnTokens : public test::OracleGrammar {
 public:
  // The view is passed straight to the grammar base, and the tests here hand it string literals or
  // texts from their case tables, which outlive the object. A test calls Parse() on it before it
  // looks at Root().
  explicit OwnTokens(std::u16string_view text) : OracleGrammar(text) {}
  // The cast states that the statement under test is a CREATE TABLE. Callers first assert that
  // Parse() returned 0, and ObjectTableNamesItsTableAndType also checks the result for null before
  // it reads fields, because the picks below dereference it without a test of their own.
  TLz_CreateTableStmt* Root() { return lz_cast<TLz_CreateTableStmt>(statement.GetParseTreeRoot()); }
};

// A script run through the component, with its tokenizing pass.
class Script {
 public:
  // The whole run happens in the constructor, so the error count and the statements can be read as
  // soon as the object exists. A failed parse does not throw here but shows in errors, which a
  // test has to assert before it indexes statements.
  explicit Script(std::u16string_view text) : component(DbVOracle) {
    component.SqlText.SetText(WideString(text));
    errors = component.Parse();
  }
  // The index counts from 0 in script order: in a script of two CREATE TABLE statements,
  // Statement(0) is the first and Statement(1) the second.
  TCustomSqlStatement* Statement(int32_t i) { return component.GetSqlStatements()->GetStatement(i); }
  std::string Tree(int32_t i) { return test::TreeDumper().Dump(Statement(i)->GetParseTreeRoot()); }

  // Statement() and Tree() reach their results through this member, so the Script must stay in
  // scope while a test still uses a pointer it got from them.
  TZelkorSqlParser component;
  int32_t errors = 0;
};

// The format options are reached through a free function and so are shared between tests. They are
// reset before the test, so that it does not depend on what ran earlier, and again after it, so
// that it leaves nothing changed for the next one.
class OracleCreateTableTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

using Pick = TLzVisitedAbs* (*)(TLz_CreateTableStmt*);
// This and the following functions match the Pick signature, so a case can name the part of the
// statement it cares about. A case that tests one clause then needs no expectation for the table
// name, the temporary marker and the other parts around it.
TLzVisitedAbs* Whole(TLz_CreateTableStmt* c) { return c; }
// Needs an element list with at least one item. A statement such as CREATE TABLE t (a, b) AS
// SELECT puts its names into the column-name list instead, as its expected tree shows with
// "columns" and no "elements", so this pick does not suit it.
TLzVisitedAbs* FirstElement(TLz_CreateTableStmt* c) { return c->ElementList->GetItem(0); }
// Used for table-level constraints, which the cases write after the column: in (a INT, CHECK (a >
// 0)) the count is 2, so item 1, the constraint, is taken and item 0, the column, is skipped.
TLzVisitedAbs* LastElement(TLz_CreateTableStmt* c) {
  return c->ElementList->GetItem(c->ElementList->Count() - 1);
}
// Covers the storage side of the statement: segment attributes, ORGANIZATION INDEX and
// ORGANIZATION EXTERNAL. A statement with CACHE alone has no such part, so a case that picks this
// one must write at least one of those clauses.
TLzVisitedAbs* Physical(TLz_CreateTableStmt* c) { return c->PhysicalProperties; }
// Covers the cache option, the parallel clause and the LOB storage clauses, which the grammar
// keeps apart from the physical properties even when the two are written in mixed order.
TLzVisitedAbs* Properties(TLz_CreateTableStmt* c) { return c->TableProperties; }
// The reference clause of the first column's first constraint.
TLzVisitedAbs* ColumnReferences(TLz_CreateTableStmt* c) {
  // Both casts are preconditions on the case text: the first element has to be a column, and
  // REFERENCES has to be its first constraint. For a INT REFERENCES p (pk) the type is not a
  // constraint, so item 0 of Constraints is the reference.
  auto* column = lz_cast<TLzColumnDef>(c->ElementList->GetItem(0));
  return lz_cast<TLzConstraint>(column->Constraints->GetItem(0))->RefClause;
}

// Each case compares a complete dump of the picked node, so a token that lands in another field, a
// missing child or an extra one changes the text and fails. The cases run from whole statements,
// through columns and constraints, to single storage clauses, where the pick keeps the expected
// tree short.
TEST_F(OracleCreateTableTest, StatementsBuildTheirTrees) {
  // The dump starts at the picked node, so the expected text begins at the first column whatever
  // depth the node has in the statement. Lines are joined by a plain line feed and the last one
  // ends with a line feed too.
  const struct {
    const char16_t* text;
    Pick pick;
    const char* tree;
  } cases[] = {
      // Physical properties before the table properties: flag 0.
      {u"CREATE TABLE t (a NUMBER) TABLESPACE users CACHE", Whole,
       "TLz_CreateTableStmt temporary=0 as=nil propertiesfirst=0 kw[CREATE TABLE ( )]\n"
       "  TLz_Attr t\n"
       "  temporary:\n"
       "    TLz_DummyNode i1=0\n"
       "  elements:\n"
       "    List 1\n"
       "      TLzColumnDef a kw[a]\n"
       "        type:\n"
       "          TLz_TypeName 11 NUMBER nil len=nil scale=nil unit=nil\n"
       "  physical:\n"
       "    _TOraclePhysical_properties\n"
       "      segment:\n"
       "        _TOracleSegment_attributes_clause\n"
       "          List 1\n"
       "            _TOracleSegment_attributes_clause_item TABLESPACE users\n"
       "  properties:\n"
       "    _TOracleCreate_table_properties CACHE\n"},
      // Table properties first, or alone: flag 1.
      {u"CREATE TABLE t (a NUMBER) CACHE TABLESPACE users", Whole,
       "TLz_CreateTableStmt temporary=0 as=nil propertiesfirst=1 kw[CREATE TABLE ( )]\n"
       "  TLz_Attr t\n"
       "  temporary:\n"
       "    TLz_DummyNode i1=0\n"
       "  elements:\n"
       "    List 1\n"
       "      TLzColumnDef a kw[a]\n"
       "        type:\n"
       "          TLz_TypeName 11 NUMBER nil len=nil scale=nil unit=nil\n"
       "  physical:\n"
       "    _TOraclePhysical_properties\n"
       "      segment:\n"
       "        _TOracleSegment_attributes_clause\n"
       "          List 1\n"
       "            _TOracleSegment_attributes_clause_item TABLESPACE users\n"
       "  properties:\n"
       "    _TOracleCreate_table_properties CACHE\n"},
      {u"CREATE TABLE t (a NUMBER) CACHE", Whole,
       "TLz_CreateTableStmt temporary=0 as=nil propertiesfirst=1 kw[CREATE TABLE ( )]\n"
       "  TLz_Attr t\n"
       "  temporary:\n"
       "    TLz_DummyNode i1=0\n"
       "  elements:\n"
       "    List 1\n"
       "      TLzColumnDef a kw[a]\n"
       "        type:\n"
       "          TLz_TypeName 11 NUMBER nil len=nil scale=nil unit=nil\n"
       "  properties:\n"
       "    _TOracleCreate_table_properties CACHE\n"},
      {u"CREATE GLOBAL TEMPORARY TABLE t (a INT) ON COMMIT PRESERVE ROWS", Whole,
       "TLz_CreateTableStmt temporary=5 as=nil propertiesfirst=0 kw[CREATE TABLE ( )]\n"
       "  TLz_Attr t\n"
       "  temporary:\n"
       "    TLz_DummyNode i1=5 s1=GLOBAL s2=TEMPORARY\n"
       "  elements:\n"
       "    List 1\n"
       "      TLzColumnDef a kw[a]\n"
       "        type:\n"
       "          TLz_TypeName 39 INT nil len=nil scale=nil unit=nil\n"
       "  oncommit:\n"
       "    TLz_DummyNode s1=ON s2=COMMIT s3=PRESERVE s4=ROWS\n"},
      // The names go into the column-name list, and the parentheses into the
      // keyword tokens; without them only CREATE and TABLE are kept.
      {u"CREATE TABLE t (a, b) AS SELECT x, y FROM u", Whole,
       "TLz_CreateTableStmt temporary=0 as=AS propertiesfirst=0 kw[CREATE TABLE ( )]\n"
       "  TLz_Attr t\n"
       "  temporary:\n"
       "    TLz_DummyNode i1=0\n"
       "  columns:\n"
       "    List 2\n"
       "      token a\n"
       "      token b\n"
       "  query:\n"
       "    TLz_SelectStmt setop=0 nil all=nil paren=0/0 kw[SELECT]\n"
       "      select:\n"
       "        List 2\n"
       "          TLz_ResTarget\n"
       "            TLzCustomExpression Expr_Attr nil\n"
       "              left:\n"
       "                TLz_Attr x\n"
       "          TLz_ResTarget\n"
       "            TLzCustomExpression Expr_Attr nil\n"
       "              left:\n"
       "                TLz_Attr y\n"
       "      from:\n"
       "        List 1\n"
       "          TLz_TableRef\n"
       "            TLz_Attr u\n"},
      {u"CREATE TABLE t NOLOGGING AS SELECT 1 FROM dual", Whole,
       "TLz_CreateTableStmt temporary=0 as=AS propertiesfirst=0 kw[CREATE TABLE]\n"
       "  TLz_Attr t\n"
       "  temporary:\n"
       "    TLz_DummyNode i1=0\n"
       "  physical:\n"
       "    _TOraclePhysical_properties\n"
       "      segment:\n"
       "        _TOracleSegment_attributes_clause\n"
       "          List 1\n"
       "            _TOracleSegment_attributes_clause_item\n"
       "              logging:\n"
       "                _TOracleLoggingClause NOLOGGING\n"
       "  query:\n"
       "    TLz_SelectStmt setop=0 nil all=nil paren=0/0 kw[SELECT]\n"
       "      select:\n"
       "        List 1\n"
       "          TLz_ResTarget\n"
       "            TLzCustomExpression Expr_Const nil\n"
       "              left:\n"
       "                TLz_Const 71 kw[1]\n"
       "      from:\n"
       "        List 1\n"
       "          TLz_TableRef\n"
       "            TLz_Attr dual\n"},
      // A column named TYPE, with a named column constraint: level 0.
      {u"CREATE TABLE t (TYPE NUMBER CONSTRAINT c1 PRIMARY KEY)", FirstElement,
       "TLzColumnDef TYPE kw[TYPE]\n"
       "  type:\n"
       "    TLz_TypeName 11 NUMBER nil len=nil scale=nil unit=nil\n"
       "  constraints:\n"
       "    List 1\n"
       "      TLzConstraint kind=4 level=0 name=c1 CONSTRAINT c1 PRIMARY KEY\n"},
      // A column without a type, its constraints side by side.
      {u"CREATE TABLE t (a NOT NULL UNIQUE DEFAULT 1)", FirstElement,
       "TLzColumnDef a kw[a]\n"
       "  constraints:\n"
       "    List 3\n"
       "      TLzConstraint kind=1 level=0 NOT NULL\n"
       "      TLzConstraint kind=3 level=0 UNIQUE\n"
       "      TLzConstraint kind=7 level=0 DEFAULT\n"
       "        expression:\n"
       "          TLzCustomExpression Expr_Const nil\n"
       "            left:\n"
       "              TLz_Const 71 kw[1]\n"},
      // The same words at table level: level 1, with the column list.
      {u"CREATE TABLE t (a INT, CONSTRAINT c1 PRIMARY KEY (a) DISABLE)", LastElement,
       "TLzConstraint kind=4 level=1 name=c1 CONSTRAINT c1 PRIMARY KEY ( )\n"
       "  columns:\n"
       "    List 1\n"
       "      TLz_Attr a\n"
       "  state:\n"
       "    _TOracleConstraintState\n"
       "      List 1\n"
       "        _TOracleConstraintStateItem DISABLE\n"},
      {u"CREATE TABLE t (a INT, UNIQUE (a) USING INDEX i1 EXCEPTIONS INTO s.bad USING NO INDEX USING INDEX)",
       LastElement,
       "TLzConstraint kind=3 level=1 UNIQUE ( )\n"
       "  columns:\n"
       "    List 1\n"
       "      TLz_Attr a\n"
       "  state:\n"
       "    _TOracleConstraintState\n"
       "      List 4\n"
       "        _TOracleConstraintStateItem\n"
       "          usingindex:\n"
       "            _TOracleUsingIndexClause USING INDEX\n"
       "              index:\n"
       "                TLz_Attr i1\n"
       "        _TOracleConstraintStateItem\n"
       "          exceptions:\n"
       "            _TOracleExceptionsClause EXCEPTIONS INTO\n"
       "              TLz_Attr s.bad\n"
       "        _TOracleConstraintStateItem\n"
       "          usingindex:\n"
       "            _TOracleUsingIndexClause USING NO INDEX\n"
       "        _TOracleConstraintStateItem\n"
       "          usingindex:\n"
       "            _TOracleUsingIndexClause USING INDEX\n"},
      {u"CREATE TABLE t (a INT, CHECK (a > 0))", LastElement,
       "TLzConstraint kind=6 level=1 CHECK ( )\n"
       "  expression:\n"
       "    TLzCustomExpression Expr_Comparison >\n"
       "      left:\n"
       "        TLzCustomExpression Expr_Attr nil\n"
       "          left:\n"
       "            TLz_Attr a\n"
       "      right:\n"
       "        TLzCustomExpression Expr_Const nil\n"
       "          left:\n"
       "            TLz_Const 71 kw[0]\n"},
      // The slots follow the text, the kinds the meaning: delete first.
      {u"CREATE TABLE t (a INT REFERENCES p (pk) ON UPDATE CASCADE ON DELETE SET NULL)",
       ColumnReferences,
       "TLzConstraintRefClause REFERENCES match=0 actions=3 delete=3 update=2\n"
       "  TLz_Attr p\n"
       "  columns:\n"
       "    List 1\n"
       "      TLz_Attr pk\n"
       "  actions:\n"
       "    TLz_DummyNode i1=3 i2=3 i3=2 s1=ON s2=UPDATE s3=CASCADE s5=ON s6=DELETE s7=SET s8=NULL\n"},
      // An absent action arrives as 241.
      {u"CREATE TABLE t (a INT REFERENCES p MATCH FULL)", ColumnReferences,
       "TLzConstraintRefClause REFERENCES match=1 actions=0 delete=241 update=241\n"
       "  TLz_Attr p\n"
       "  actions:\n"
       "    TLz_DummyNode i1=0\n"},
      {u"CREATE TABLE t (a INT, FOREIGN KEY (a) REFERENCES p (pk) ON DELETE NO ACTION)", LastElement,
       "TLzConstraint kind=5 level=1 FOREIGN KEY ( )\n"
       "  columns:\n"
       "    List 1\n"
       "      TLz_Attr a\n"
       "  references:\n"
       "    TLzConstraintRefClause REFERENCES match=0 actions=1 delete=0 update=241\n"
       "      TLz_Attr p\n"
       "      columns:\n"
       "        List 1\n"
       "          TLz_Attr pk\n"
       "      actions:\n"
       "        TLz_DummyNode i1=1 i2=0 s1=ON s2=DELETE s3=NO s4=ACTION\n"},
      // FREELIST GROUPS counts as FREELISTS.
      {u"CREATE TABLE t (a INT) STORAGE (INITIAL 64 K NEXT 1 M FREELIST GROUPS 2)", Physical,
       "_TOraclePhysical_properties\n"
       "  segment:\n"
       "    _TOracleSegment_attributes_clause\n"
       "      List 1\n"
       "        _TOracleSegment_attributes_clause_item\n"
       "          physical:\n"
       "            _TOraclePhysical_attributes_clause\n"
       "              List 1\n"
       "                _TOraclePhysical_attributes_clause_item\n"
       "                  storage:\n"
       "                    _TOracleStorageClause STORAGE ( )\n"
       "                      List 3\n"
       "                        TLz_DummyNode i1=598 s1=INITIAL s2=64 s3=K\n"
       "                        TLz_DummyNode i1=729 s1=NEXT s2=1 s3=M\n"
       "                        TLz_DummyNode i1=689 s1=FREELIST s2=GROUPS s3=2\n"},
      // A run of physical attributes is one clause.
      {u"CREATE TABLE t (a INT) PCTFREE 10 PCTUSED 40 NOLOGGING", Physical,
       "_TOraclePhysical_properties\n"
       "  segment:\n"
       "    _TOracleSegment_attributes_clause\n"
       "      List 2\n"
       "        _TOracleSegment_attributes_clause_item\n"
       "          physical:\n"
       "            _TOraclePhysical_attributes_clause\n"
       "              List 2\n"
       "                _TOraclePhysical_attributes_clause_item PCTFREE 10\n"
       "                _TOraclePhysical_attributes_clause_item PCTUSED 40\n"
       "        _TOracleSegment_attributes_clause_item\n"
       "          logging:\n"
       "            _TOracleLoggingClause NOLOGGING\n"},
      {u"CREATE TABLE t (a INT) ORGANIZATION INDEX PCTTHRESHOLD 20 OVERFLOW TABLESPACE y", Physical,
       "_TOraclePhysical_properties ORGANIZATION INDEX\n"
       "  indexorg:\n"
       "    _TOracleIndex_org_table_clause\n"
       "      List 2\n"
       "        _TOracleIndex_org_table_clause_item PCTTHRESHOLD 20\n"
       "        _TOracleIndex_org_table_clause_item\n"
       "          overflow:\n"
       "            _TOracleIndex_org_overflow_clause OVERFLOW\n"
       "              segment:\n"
       "                _TOracleSegment_attributes_clause\n"
       "                  List 1\n"
       "                    _TOracleSegment_attributes_clause_item TABLESPACE y\n"},
      // The access parameters keep their tokens, blanks left out, up to the
      // last inner ")"; the outer one closes the clause.
      {u"CREATE TABLE t (a INT) ORGANIZATION EXTERNAL (DEFAULT DIRECTORY d ACCESS PARAMETERS "
       u"(RECORDS DELIMITED BY NEWLINE FIELDS (a CHAR(10))) LOCATION ('a.txt'))",
       Physical,
       "_TOraclePhysical_properties ORGANIZATION EXTERNAL\n"
       "  external:\n"
       "    _TOracleExternal_table_clause ( )\n"
       "      data:\n"
       "        _TOracleExternal_data_properties DEFAULT DIRECTORY d ACCESS PARAMETERS ( ) LOCATION\n"
       "          access:\n"
       "            _TOracleOpaque_format_spec RECORDS DELIMITED BY NEWLINE FIELDS ( a CHAR ( 10 ) )\n"
       "          locations:\n"
       "            List 1\n"
       "              _TOracleDirectory_location 'a.txt'\n"},
      {u"CREATE TABLE t (a INT, b CLOB) LOB (b) STORE AS seg (DISABLE STORAGE IN ROW STORAGE (ENCRYPT))",
       Properties,
       "_TOracleCreate_table_properties\n"
       "  columns:\n"
       "    List 1\n"
       "      _TOraclecolumn_properties kind=1\n"
       "        lob:\n"
       "          _TOracleLob_storage_clause LOB STORE AS seg\n"
       "            lobs:\n"
       "              List 1\n"
       "                token b\n"
       "            parameters:\n"
       "              _TOracleLob_Storage_parameters_item kind=5\n"
       "                parameters:\n"
       "                  List 1\n"
       "                    _TOracleLob_parameters_item kind=2 DISABLE STORAGE IN ROW\n"
       "                storage:\n"
       "                  _TOracleStorageClause STORAGE ( )\n"
       "                    List 1\n"
       "                      TLz_DummyNode i1=915 s1=ENCRYPT\n"},
      {u"CREATE TABLE t (a INT) PARALLEL 4", Properties,
       "_TOracleCreate_table_properties\n"
       "  parallel:\n"
       "    _TOracleParallel_clause PARALLEL 4\n"},
  };
  // The three fields are independent of the neighbouring cases, so a new form is covered by adding
  // an entry and nothing else.
  for (const auto& c : cases) {
    // All cases fail at the same source lines, so the statement text is attached to any failure
    // message to tell which case it was.
    SCOPED_TRACE(WideToUtf8(c.text));
    // A new parser for each case, so no tree, error or token of one statement can reach the next.
    OwnTokens g(c.text);
    // This has to be an ASSERT: the pick below follows pointers of the tree, which cannot be
    // relied on after a syntax error. It leaves the test function, so the cases after a failing
    // one are not run. The hint in the message shows which tokens the grammar expected.
    ASSERT_EQ(g.Parse(), 0) << g.Hint();
    EXPECT_EQ(test::TreeDumper().Dump(c.pick(g.Root())), c.tree);
  }
}

// The clause nodes write the texts they write when built by hand: the
// grammar put each token in the field its text reads.
TEST_F(OracleCreateTableTest, ParsedClausesWriteTheirTexts) {
  // Here the node's own text is compared and not its dump. That covers what the dump leaves open,
  // namely that the node reads its fields in writing order: LOB (a, b) with blanks in the script
  // comes back as LOB(a,b), so the blanks are the node's and not the script's.
  const struct {
    const char16_t* text;
    Pick pick;
    const char* written;
  } cases[] = {
      {u"CREATE TABLE t (a INT, b CLOB) LOB (a, b) STORE AS seg (TABLESPACE ts)", Properties,
       "LOB(a,b) STORE AS seg(TABLESPACE ts)"},
      {u"CREATE TABLE t (a INT, b CLOB) LOB (a) STORE AS (CHUNK 8192) LOB (b) STORE AS s2",
       Properties, "LOB(a) STORE AS (CHUNK 8192) LOB(b) STORE AS s2"},
      {u"CREATE TABLE t (a INT) PARALLEL 2 TABLESPACE x", Properties, "PARALLEL 2"},
      {u"CREATE TABLE t (a INT) NOCACHE", Properties, "NOCACHE"},
  };
  // The pick also limits what is written. For PARALLEL 2 TABLESPACE x the expected text is
  // PARALLEL 2 alone, because TABLESPACE x belongs to the physical properties and Properties
  // returns the other branch.
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    OwnTokens g(c.text);
    ASSERT_EQ(g.Parse(), 0) << g.Hint();
    // The picks return the visited base type, and the text method is reached through TLz_Node,
    // hence the cast. The picked part must exist, since the result is dereferenced at once.
    std::string text = WideToUtf8(lz_cast<TLz_Node>(c.pick(g.Root()))->GetAsText());
    // Carriage returns are dropped so that an expectation can be written with plain line feeds
    // should a clause be spread over several lines.
    std::erase(text, '\r');
    EXPECT_EQ(text, c.written);
  }
}

// An object table is a table whose rows are of the type named after OF.
TEST_F(OracleCreateTableTest, ObjectTableNamesItsTableAndType) {
  // This form has no parenthesised elements, so the picks that use the element list do not apply.
  // The test reads the three fields directly: the table name, the OF token and the type name.
  OwnTokens g(u"CREATE TABLE t OF person_t");
  ASSERT_EQ(g.Parse(), 0) << g.Hint();
  // Stops before the field accesses below, which would otherwise dereference a null root.
  ASSERT_NE(g.Root(), nullptr);
  EXPECT_EQ(WideToUtf8(g.Root()->TableName->GetAsText()), "t");
  EXPECT_EQ(WideToUtf8(g.Root()->OfToken->GetTokenText().View()), "OF");
  EXPECT_EQ(WideToUtf8(g.Root()->OfTypeName->GetAsText()), "person_t");
}

// Each entry gives the statement, the word at which the parser stops and the hint at that point.
// In CREATE TABLE t (a INT) CACHE PARALLEL the cache option is already complete, so PARALLEL is
// the word reported and a semicolon is what was expected. A statement that simply breaks off
// reports "end of input" as its word. The hints are compared with their trailing blank.
TEST_F(OracleCreateTableTest, ErrorsStopAtTheWordAndNameWhatWasExpected) {
  // The hint lists the expected tokens that have a name.
  test::ExpectSyntaxErrors({
      // The table properties are one cache option, one parallel clause or
      // one run of LOB storage clauses.
      {u"CREATE TABLE t (a INT) CACHE PARALLEL", "PARALLEL", "; "},
      // Without the tokenizing pass NOT starts another NOT NULL, and
      // COMPRESS stands alone.
      {u"CREATE TABLE t (a INT CONSTRAINT c UNIQUE NOT DEFERRABLE)", "DEFERRABLE", "NULL "},
      {u"CREATE TABLE t (a INT) COMPRESS FOR ALL OPERATIONS", "FOR", "; "},
      // A size unit is a plain identifier, not a keyword.
      {u"CREATE TABLE t (a INT) STORAGE (INITIAL 1 NEXT NEXT 1)", "NEXT", "Unknown"},
      {u"CREATE TABLE t (a INT) ORGANIZATION", "end of input", "INDEX "},
  });
}

// The tokenizing pass gives NOT before DEFERRABLE and FOR before ALL or
// DIRECT_LOAD codes of their own: in a script both forms parse.
TEST_F(OracleCreateTableTest, TokenizedScriptTakesNotDeferrableAndCompressFor) {
  // The two statements cover the two word pairs. Both fail in the test above, where NOT and FOR
  // keep their ordinary codes: there NOT wants NULL after it, and COMPRESS is finished before FOR.
  // The mix of COMPRESS FOR, NOCOMPRESS and COMPRESS FOR again also shows that a finished
  // compression clause can be followed by another.
  Script s(u"CREATE TABLE t (a INT CONSTRAINT c UNIQUE NOT DEFERRABLE INITIALLY IMMEDIATE);\n"
           u"CREATE TABLE u (a INT) COMPRESS FOR ALL OPERATIONS NOCOMPRESS COMPRESS FOR DIRECT_LOAD OPERATIONS;\n");
  // One count covers the whole script, so 0 means that both statements parsed, and the accesses to
  // Statement(0) and Statement(1) below rest on it.
  ASSERT_EQ(s.errors, 0);
  // The constraint is reached as first element, then first constraint. UNIQUE and the words after
  // it form one constraint, so item 0 has to carry the state as well.
  auto* column = lz_cast<TLzColumnDef>(
      lz_cast<TLz_CreateTableStmt>(s.Statement(0)->GetParseTreeRoot())->ElementList->GetItem(0));
  // NOT DEFERRABLE is one state item of two tokens and INITIALLY IMMEDIATE a second one. Had NOT
  // been read as the start of NOT NULL, it would have opened another column constraint instead of
  // joining the state of c.
  EXPECT_EQ(test::TreeDumper().Dump(column->Constraints->GetItem(0)),
            "TLzConstraint kind=3 level=0 name=c CONSTRAINT c UNIQUE\n"
            "  state:\n"
            "    _TOracleConstraintState\n"
            "      List 2\n"
            "        _TOracleConstraintStateItem NOT DEFERRABLE\n"
            "        _TOracleConstraintStateItem INITIALLY IMMEDIATE\n");
  // The compression clauses are segment attributes, so the path goes from the second statement
  // through its physical properties to the list dumped below.
  auto* segment = lz_cast<_TOracleSegment_attributes_clause>(
      lz_cast<_TOraclePhysical_properties>(
          lz_cast<TLz_CreateTableStmt>(s.Statement(1)->GetParseTreeRoot())->PhysicalProperties)
          ->SegmentAttributes);
  // Three items are expected for the three clauses. Neighbouring compression clauses are not
  // merged, unlike a run of PCTFREE and PCTUSED, which becomes a single item.
  EXPECT_EQ(test::TreeDumper().Dump(segment->Items),
            "List 3\n"
            "  _TOracleSegment_attributes_clause_item\n"
            "    compression:\n"
            "      _TOracleKey_table_compression COMPRESS FOR ALL OPERATIONS\n"
            "  _TOracleSegment_attributes_clause_item\n"
            "    compression:\n"
            "      _TOracleKey_table_compression NOCOMPRESS\n"
            "  _TOracleSegment_attributes_clause_item\n"
            "    compression:\n"
            "      _TOracleKey_table_compression COMPRESS FOR DIRECT_LOAD OPERATIONS\n");
}

// The access parameters may hold a ";": it ends the raw tokens, and the
// statement is an error there, not a clause that swallows the script.
TEST_F(OracleCreateTableTest, AccessParametersStopAtASemicolon) {
  // The semicolon stands inside two open parentheses. The raw token run of the access parameters
  // normally ends at its closing parenthesis, and this text makes sure that the semicolon ends it
  // earlier.
  OwnTokens g(u"CREATE TABLE t (a INT) ORGANIZATION EXTERNAL (DEFAULT DIRECTORY d ACCESS PARAMETERS (x; "
              u"LOCATION ('f')))");
  // Exactly one error is expected: the remaining words after the semicolon must not add errors of
  // their own.
  EXPECT_EQ(g.Parse(), 1);
}

}  // namespace oraclecreatetable_test
}  // namespace lz
