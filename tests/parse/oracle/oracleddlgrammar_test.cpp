// The Oracle grammar of CREATE INDEX, CREATE VIEW, materialized views and
// their logs, sequences, synonyms, DROP and ALTER TABLE: statements against
// the trees they build, the forms that fail and where, the statements that
// build no tree, and the statement classes that read these trees.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "nodes/names.h"
#include "parse/oracle/lzparseroraclesql.h"
#include "parse/oracle/oracleddlclauses.h"
#include "parse/oracle/oraclesqlstatement.h"
#include "statementstructure/altertable.h"
#include "statementstructure/ddlstatements.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/oraclegrammar.h"
#include "support/oracletree.h"

namespace lz {
namespace oracleddlgrammar_test {

// The expected trees, hints and rebuilt texts are narrow literals while the parser hands out wide
// text, so a comparison goes through UTF-8. The same conversion makes a statement readable in a
// trace message.
std::string U8(WideStringView s) { return WideToUtf8(s); }

// A script run through the component, with its tokenizing pass.
class Script {
 public:
  // The whole run happens in the constructor: a test has a finished result as soon as the object
  // exists, and has to look at errors before it trusts any tree. Pointers taken from Statement or
  // Root lead into component, so the Script must stay in scope while they are used.
  explicit Script(std::u16string_view text) : component(DbVOracle) {
    component.SqlText.SetText(WideString(text));
    // The text has to be set before this call. The initializer of errors has already run when the
    // constructor body starts, so its 0 does not overwrite the count stored here.
    errors = component.Parse();
  }
  // Statements count from 0 in script order, and the default suits scripts of one statement. The
  // index is passed on unchecked, so tests assert errors == 0 before they ask for a later
  // statement.
  TCustomSqlStatement* Statement(int32_t i = 0) {
    return component.GetSqlStatements()->GetStatement(i);
  }
  // The root of the first statement. It can be null, for instance when parsing failed, so the
  // tests that walk a tree assert on it or on errors first.
  TLz_Node* Root() { return Statement()->GetParseTreeRoot(); }
  // Gives the first error as "word: hint" for the message of a failed assertion, and an empty
  // string when there is none. Syntax errors are numbered from 1 here, unlike statements, which
  // start at 0; the count is tested first so that error 1 is not asked for when it does not exist.
  std::string Error() {
    if (component.GetErrorCount() == 0) return "";
    const TSyntaxError& e = component.SyntaxError(1);
    return U8(e.TokenText) + ": " + U8(e.Hint);
  }

  TZelkorSqlParser component;
  int32_t errors = 0;
};

// One statement parsed by the grammar alone, so that any statement start
// reaches it.
using OwnTokens = test::OracleGrammar;

// FmtOpt() hands out options shared by the whole process, and the rebuilt texts depend on them.
// Resetting them on both sides of a test keeps the result independent of the order in which tests
// run and of settings another test left behind.
class OracleDdlGrammarTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

using Pick = TLzVisitedAbs* (*)(TLz_Node*);
// The first of the pickers, functions that take a statement's root and return the part whose dump
// a case compares. This one keeps the root itself, for cases where the statement's own words and
// flags matter; the others narrow the dump to one clause, so a change elsewhere in the statement
// does not disturb the case.
TLzVisitedAbs* Whole(TLz_Node* n) { return n; }
// A picker fits one kind of root: the cast names the node class, so a case has to pair it with a
// statement that builds that class, here CREATE INDEX.
TLzVisitedAbs* IndexProperties(TLz_Node* n) {
  return lz_cast<TLz_CreateIndexSqlStatement>(n)->OracleIndexOption;
}
TLzVisitedAbs* AlterOptions(TLz_Node* n) { return lz_cast<TLz_alterTableStmt>(n)->OptionList; }
// Cuts out the query and the view's name, so the case shows just how REFRESH FAST ON COMMIT splits
// into two options, FAST and ON COMMIT.
TLzVisitedAbs* Refresh(TLz_Node* n) {
  return lz_cast<_TOracleCreateMaterializedViewStmt>(n)->RefreshClause;
}
TLzVisitedAbs* LogWith(TLz_Node* n) {
  return lz_cast<_TOracleCreateMaterializedViewLogStmt>(n)->WithList;
}
TLzVisitedAbs* SequenceOptions(TLz_Node* n) {
  return lz_cast<_TOracleCreateSequenceStmt>(n)->Options;
}
// The USING INDEX clause of the first table constraint's state.
TLzVisitedAbs* ConstraintUsingIndex(TLz_Node* n) {
  // Columns and constraints share one element list that counts from 0. In CREATE TABLE t (a INT,
  // CONSTRAINT pk ...) item 0 is the column a and item 1 is pk, so a case using this picker needs
  // its constraint in second place.
  auto* c = lz_cast<TLzConstraint>(lz_cast<TLz_CreateTableStmt>(n)->ElementList->GetItem(1));
  auto* state = lz_cast<_TOracleConstraintState>(c->TrailingNode);
  // The state is itself a list of items, and the first is taken. USING INDEX therefore has to come
  // before any other state word, such as DISABLE, in the text of the case.
  return lz_cast<_TOracleConstraintStateItem>(state->Items->GetItem(0))->UsingIndexClause;
}

// Comparing complete dumps means that a missing, extra or misplaced node fails a case, not just a
// wrong value. The cases also fix which node gets a word that two clauses could claim: DISABLE
// after ADD CONSTRAINT lands in the constraint's state, while ENABLE TABLE LOCK after DROP PRIMARY
// KEY CASCADE hangs on the ALTER TABLE statement, beside its options.
TEST_F(OracleDdlGrammarTest, StatementsBuildTheirTrees) {
  // Some values in the dumps are flags. A plain index has kind=0 and a UNIQUE one kind=1; an index
  // column has i1=2 with s1=DESC, or i1=0 when no direction is written. For ALTER TABLE, MODIFY a
  // INT and MODIFY (b INT) share type=1 and differ in paren: 0 puts the column under definition, 1
  // puts it in a list under elements.
  const struct {
    const char16_t* text;
    // Applied to the root once parsing has succeeded, and never to a null root.
    Pick pick;
    // The exact dump: two spaces for each level of depth and a line feed after the last line too.
    // In several lists the separating comma belongs to the item after it, so PARTITION p1,
    // PARTITION p2 gives "PARTITION p1" and then ", PARTITION p2".
    const char* tree;
  } cases[] = {
      {u"CREATE UNIQUE INDEX i ON t (a DESC, UPPER(b))", Whole,
       "TLz_CreateIndexSqlStatement kind=1 CREATE UNIQUE INDEX ON ( )\n"
       "  TLz_Attr i\n"
       "  TLz_Attr t\n"
       "  columns:\n"
       "    List 2\n"
       "      TLz_DummyNode i1=2 s1=DESC\n"
       "        n1:\n"
       "          TLzCustomExpression Expr_Attr nil\n"
       "            left:\n"
       "              TLz_Attr a\n"
       "      TLz_DummyNode i1=0\n"
       "        n1:\n"
       "          TLzCustomExpression Expr_FuncCall nil\n"
       "            left:\n"
       "              TLz_FuncCall form=0 side=0 star=0 distinct=0 all=0 modifier=nil\n"
       "                TLz_Attr UPPER\n"
       "                args:\n"
       "                  List 1\n"
       "                    TLzCustomExpression Expr_Attr nil\n"
       "                      left:\n"
       "                        TLz_Attr b\n"},
      {u"CREATE INDEX i ON t (a) LOCAL (PARTITION p1 TABLESPACE ts1, PARTITION p2)",
       IndexProperties,
       "_TOracleIndexProperties\n"
       "  clauses:\n"
       "    List 1\n"
       "      _TOracleLocal_partitioned_index LOCAL\n"
       "        range:\n"
       "          _TOracleOn_range_partitioned_table ( )\n"
       "            List 2\n"
       "              _TOracleOn_range_partitioned_table_item PARTITION p1\n"
       "                attributes:\n"
       "                  List 1\n"
       "                    _TOracleSegment_attributes_clause\n"
       "                      List 1\n"
       "                        _TOracleSegment_attributes_clause_item TABLESPACE ts1\n"
       "              _TOracleOn_range_partitioned_table_item , PARTITION p2\n"},
      {u"CREATE INDEX i ON t (a) GLOBAL PARTITION BY RANGE (a) (PARTITION VALUES LESS THAN 10, 20 "
       u"TABLESPACE x)",
       IndexProperties,
       "_TOracleIndexProperties\n"
       "  clauses:\n"
       "    List 1\n"
       "      _TOracleGlobal_partitioned_index GLOBAL PARTITION BY RANGE ( ) ( )\n"
       "        List 1\n"
       "          TLz_Attr a\n"
       "        partition:\n"
       "          _TOracleIndex_partitioning_clause PARTITION VALUES LESS THAN\n"
       "            List 2\n"
       "              TLz_Const 71 kw[10]\n"
       "              TLz_Const 71 kw[20]\n"
       "            segment:\n"
       "              _TOracleSegment_attributes_clause\n"
       "                List 1\n"
       "                  _TOracleSegment_attributes_clause_item TABLESPACE x\n"},
      {u"CREATE INDEX i ON t (a) INDEXTYPE IS context LOCAL (PARTITION p1 PARAMETERS 'x') PARALLEL "
       u"2",
       IndexProperties,
       "_TOracleIndexProperties INDEXTYPE IS\n"
       "  domain:\n"
       "    _TOracleDomain_index_clause context\n"
       "      local:\n"
       "        _TOracleLocal_domain_index_clause LOCAL ( )\n"
       "          partitions:\n"
       "            List 1\n"
       "              _TOraclePartition_parameters_item PARTITION p1 PARAMETERS 'x'\n"
       "      parallel:\n"
       "        _TOracleParallel_clause PARALLEL 2\n"},
      {u"CREATE INDEX i ON t (a) NOSORT PCTFREE 10 INITRANS 2 LOCAL", IndexProperties,
       "_TOracleIndexProperties\n"
       "  clauses:\n"
       "    List 2\n"
       "      _TOracleIndexAttributes\n"
       "        List 2\n"
       "          _TOracleIndexAttribute NOSORT\n"
       "          _TOracleIndexAttribute\n"
       "            physical:\n"
       "              _TOraclePhysical_attributes_clause\n"
       "                List 2\n"
       "                  _TOraclePhysical_attributes_clause_item PCTFREE 10\n"
       "                  _TOraclePhysical_attributes_clause_item INITRANS 2\n"
       "      _TOracleLocal_partitioned_index LOCAL\n"},
      {u"ALTER TABLE t ADD CONSTRAINT pk PRIMARY KEY (a) DISABLE", Whole,
       "TLz_alterTableStmt ALTER TABLE\n"
       "  TLz_Attr t\n"
       "  options:\n"
       "    List 1\n"
       "      TLzAlterTableOption type=10 paren=0 ADD\n"
       "        constraint:\n"
       "          TLzConstraint kind=4 level=1 name=pk CONSTRAINT pk PRIMARY KEY ( )\n"
       "            columns:\n"
       "              List 1\n"
       "                TLz_Attr a\n"
       "            state:\n"
       "              _TOracleConstraintState\n"
       "                List 1\n"
       "                  _TOracleConstraintStateItem DISABLE\n"},
      {u"ALTER TABLE t ADD (a INT) DROP COLUMN b", AlterOptions,
       "List 2\n"
       "  TLzAlterTableOption type=0 paren=1 ADD ( )\n"
       "    elements:\n"
       "      List 1\n"
       "        TLzColumnDef a kw[a]\n"
       "          type:\n"
       "            TLz_TypeName 39 INT nil len=nil scale=nil unit=nil\n"
       "  TLzAlterTableOption type=3 paren=0\n"
       "    column:\n"
       "      TLz_Attr b\n"
       "    columnclause:\n"
       "      TLz_DummyNode i2=3 s1=DROP s2=COLUMN s3=b\n"},
      {u"ALTER TABLE t CACHE NOLOGGING PARALLEL 4", AlterOptions,
       "List 3\n"
       "  TLzAlterTableOption type=31 paren=0 CACHE\n"
       "  TLzAlterTableOption type=30 paren=0\n"
       "    tokenclause:\n"
       "      TLz_DummyNode s1=NOLOGGING\n"
       "  TLzAlterTableOption type=31 paren=0 PARALLEL 4\n"},
      {u"ALTER TABLE t MODIFY a INT MODIFY (b INT)", AlterOptions,
       "List 2\n"
       "  TLzAlterTableOption type=1 paren=0 MODIFY\n"
       "    definition:\n"
       "      TLzColumnDef a kw[a]\n"
       "        type:\n"
       "          TLz_TypeName 39 INT nil len=nil scale=nil unit=nil\n"
       "  TLzAlterTableOption type=1 paren=1 MODIFY ( )\n"
       "    elements:\n"
       "      List 1\n"
       "        TLzColumnDef b kw[b]\n"
       "          type:\n"
       "            TLz_TypeName 39 INT nil len=nil scale=nil unit=nil\n"},
      {u"ALTER TABLE t DROP PRIMARY KEY CASCADE ENABLE TABLE LOCK", Whole,
       "TLz_alterTableStmt ALTER TABLE\n"
       "  TLz_Attr t\n"
       "  options:\n"
       "    List 1\n"
       "      TLzAlterTableOption type=18 paren=0 DROP PRIMARY KEY\n"
       "        droptail:\n"
       "          _TOracleCascade_keepdropIndex CASCADE\n"
       "  enabledisable:\n"
       "    _TOracleEnable_disable_clause\n"
       "      List 1\n"
       "        _TOracleEnable_disable_clause_item ENABLE TABLE LOCK\n"},
      {u"CREATE OR REPLACE FORCE VIEW v AS SELECT a FROM t WITH CHECK OPTION CONSTRAINT c", Whole,
       "TLz_CreateViewSqlStatement orreplace=1 force=1 FORCE check=2 constraint=c kw[CREATE VIEW "
       "AS OR REPLACE]\n"
       "  TLz_Attr v\n"
       "  query:\n"
       "    TLz_SelectStmt setop=0 nil all=nil paren=0/0 kw[SELECT]\n"
       "      select:\n"
       "        List 1\n"
       "          TLz_ResTarget\n"
       "            TLzCustomExpression Expr_Attr nil\n"
       "              left:\n"
       "                TLz_Attr a\n"
       "      from:\n"
       "        List 1\n"
       "          TLz_TableRef\n"
       "            TLz_Attr t\n"
       "  restriction:\n"
       "    TLz_DummyNode i1=2 kw[WITH CHECK OPTION CONSTRAINT c]\n"},
      {u"CREATE VIEW v (a, b PRIMARY KEY DISABLE) AS SELECT a, b FROM t", Whole,
       "TLz_CreateViewSqlStatement orreplace=0 force=0 nil check=0 constraint= kw[CREATE VIEW AS]\n"
       "  TLz_Attr v\n"
       "  aliases:\n"
       "    _TOracleViewAliasClause ( )\n"
       "      List 2\n"
       "        _TOracleViewAliasItem a\n"
       "        _TOracleViewAliasItem , b\n"
       "          constraints:\n"
       "            List 1\n"
       "              TLzConstraint kind=4 level=0 PRIMARY KEY\n"
       "                state:\n"
       "                  _TOracleConstraintState\n"
       "                    List 1\n"
       "                      _TOracleConstraintStateItem DISABLE\n"
       "  query:\n"
       "    TLz_SelectStmt setop=0 nil all=nil paren=0/0 kw[SELECT]\n"
       "      select:\n"
       "        List 2\n"
       "          TLz_ResTarget\n"
       "            TLzCustomExpression Expr_Attr nil\n"
       "              left:\n"
       "                TLz_Attr a\n"
       "          TLz_ResTarget\n"
       "            TLzCustomExpression Expr_Attr nil\n"
       "              left:\n"
       "                TLz_Attr b\n"
       "      from:\n"
       "        List 1\n"
       "          TLz_TableRef\n"
       "            TLz_Attr t\n"
       "  restriction:\n"
       "    TLz_DummyNode i1=0\n"},
      {u"CREATE MATERIALIZED VIEW mv REFRESH FAST ON COMMIT AS SELECT a FROM t", Refresh,
       "_TOracleCreate_mv_refresh REFRESH\n"
       "  options:\n"
       "    List 2\n"
       "      _TOracleCreate_mv_refresh_option FAST\n"
       "      _TOracleCreate_mv_refresh_option ON COMMIT\n"},
      {u"CREATE MATERIALIZED VIEW mv ON PREBUILT TABLE NOCACHE BUILD DEFERRED FOR UPDATE AS SELECT "
       u"a FROM t",
       Whole,
       "_TOracleCreateMaterializedViewStmt CREATE MATERIALIZED VIEW ON PREBUILT TABLE NOCACHE "
       "BUILD DEFERRED FOR UPDATE AS\n"
       "  TLz_Attr mv\n"
       "  query:\n"
       "    TLz_SelectStmt setop=0 nil all=nil paren=0/0 kw[SELECT]\n"
       "      select:\n"
       "        List 1\n"
       "          TLz_ResTarget\n"
       "            TLzCustomExpression Expr_Attr nil\n"
       "              left:\n"
       "                TLz_Attr a\n"
       "      from:\n"
       "        List 1\n"
       "          TLz_TableRef\n"
       "            TLz_Attr t\n"},
      {u"CREATE MATERIALIZED VIEW LOG ON t WITH PRIMARY KEY, ROWID (a, b) INCLUDING NEW VALUES",
       LogWith,
       "List 3\n"
       "  _TOracleCreatematerializedviewlog_withoption PRIMARY KEY\n"
       "  _TOracleCreatematerializedviewlog_withoption , ROWID\n"
       "  _TOracleCreatematerializedviewlog_withoption ( )\n"
       "    columns:\n"
       "      List 2\n"
       "        token a\n"
       "        token b\n"},
      {u"CREATE SEQUENCE s START WITH -1 INCREMENT BY 2", SequenceOptions,
       "List 2\n"
       "  TLz_DummyNode s1=START s2=WITH\n"
       "    n1:\n"
       "      TLzCustomExpression Expr_Unary -\n"
       "        right:\n"
       "          TLzCustomExpression Expr_Const nil\n"
       "            left:\n"
       "              TLz_Const 71 kw[1]\n"
       "  TLz_DummyNode s1=INCREMENT s2=BY\n"
       "    n1:\n"
       "      TLzCustomExpression Expr_Const nil\n"
       "        left:\n"
       "          TLz_Const 71 kw[2]\n"},
      {u"CREATE OR REPLACE PUBLIC SYNONYM s FOR u.t", Whole,
       "_TOracleCreateSynonymStmt CREATE OR REPLACE PUBLIC SYNONYM FOR\n"
       "  TLz_Attr s\n"
       "  TLz_Attr u.t\n"},
      {u"DROP TABLE t PURGE", Whole,
       "TLz_DropTableStmt PURGE kw[DROP TABLE]\n"
       "  TLz_Attr t\n"},
      {u"DROP INDEX i FORCE", Whole,
       "TLz_DropIndexSqlStatement force=1 kw[DROP INDEX FORCE]\n"
       "  TLz_Attr i\n"},
      {u"DROP VIEW v CASCADE CONSTRAINTS", Whole,
       "TLz_DropViewSqlStatement cascade=1 kw[DROP VIEW CASCADE CONSTRAINTS]\n"
       "  TLz_Attr v\n"},
      {u"CREATE TABLE t (a INT, CONSTRAINT pk PRIMARY KEY (a) USING INDEX (CREATE INDEX i ON t "
       u"(a)))",
       ConstraintUsingIndex,
       "_TOracleUsingIndexClause USING INDEX ( )\n"
       "  createindex:\n"
       "    TLz_CreateIndexSqlStatement kind=0 CREATE INDEX ON ( )\n"
       "      TLz_Attr i\n"
       "      TLz_Attr t\n"
       "      columns:\n"
       "        List 1\n"
       "          TLz_DummyNode i1=0\n"
       "            n1:\n"
       "              TLzCustomExpression Expr_Attr nil\n"
       "                left:\n"
       "                  TLz_Attr a\n"},
  };
  // A failed ASSERT leaves the test and skips the remaining cases, while a dump that differs is
  // reported and the loop goes on. The trace names the statement in either event.
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.text));
    // A new parser for each case, so errors and trees of one statement cannot leak into the next.
    Script s(c.text);
    ASSERT_EQ(s.errors, 0) << s.Error();
    // Needed before the pick, because the pickers cast the root and read its fields without a
    // check of their own.
    ASSERT_NE(s.Root(), nullptr);
    EXPECT_EQ(test::TreeDumper().Dump(c.pick(s.Root())), c.tree);
  }
}

// Pins three things for each statement: that it fails, the word it stops at, and the hint, which
// lists words the grammar would have taken there. Word order matters: PURGE followed by CASCADE
// CONSTRAINTS stops at CASCADE, though the opposite order parses in StatementClassesReadTheTrees.
TEST_F(OracleDdlGrammarTest, ErrorsStopAtTheWordAndNameWhatWasExpected) {
  // The stopping word is the first one that cannot continue the statement, which may lie later
  // than expected. In "LESS THAN 1, PARTITION q" the comma is still accepted, since it continues
  // the list of bounds; the grammar then wants another bound, and so the error falls on PARTITION.
  test::ExpectSyntaxErrors({
      // The indextype is one name.
      {u"CREATE INDEX i ON t (a) INDEXTYPE IS ctxsys.context", ".",
       "; ) , DROP NOT AS UNIQUE CONSTRAINT NULL CASCADE "},
      // One constraint clause an ALTER TABLE.
      {u"ALTER TABLE t ADD PRIMARY KEY (a) ADD UNIQUE (b)", "ADD", "; ) , "},
      // A global partitioned index has one partition, its bounds bare.
      {u"CREATE INDEX i ON t (a) GLOBAL PARTITION BY RANGE (a) (PARTITION p VALUES LESS THAN (10))",
       "(", "TIMESTAMP NULL "},
      {u"CREATE INDEX i ON t (a) GLOBAL PARTITION BY RANGE (a) (PARTITION p VALUES LESS THAN "
       u"MAXVALUE)",
       "MAXVALUE", "TIMESTAMP NULL "},
      {u"CREATE INDEX i ON t (a) GLOBAL PARTITION BY RANGE (a) (PARTITION p VALUES LESS THAN 1, "
       u"PARTITION q VALUES LESS THAN 2)",
       "PARTITION", "TIMESTAMP NULL "},
      // DISABLE after the constraint is its state, so TABLE LOCK cannot follow.
      {u"ALTER TABLE t ADD PRIMARY KEY (a) DISABLE TABLE LOCK", "TABLE",
       "; ) , DROP NOT UNIQUE CONSTRAINT NULL "},
      // A materialized view's query has no WITH clause.
      {u"CREATE MATERIALIZED VIEW mv AS WITH q AS (SELECT 1 FROM dual) SELECT * FROM q", "WITH",
       "( SELECT "},
      {u"DROP TABLE t PURGE CASCADE CONSTRAINTS", "CASCADE", "Unknown"},
      {u"CREATE SEQUENCE s START WITH 1.5", "1.5", "+ - "},
  });
}

// These statements are accepted and build no tree.
TEST_F(OracleDdlGrammarTest, StatementsWithoutATreeLeaveTheRootNil) {
  // A null root is not a sign of failure by itself; for these it goes together with an error count
  // of 0. DROP SEQUENCE and DROP TYPE belong here, whereas DROP TABLE, DROP INDEX and DROP VIEW do
  // build trees. Both a bare and a qualified name are tried for the two DROP forms.
  const char16_t* cases[] = {
      u"COMMIT",
      u"COMMIT WORK",
      u"ROLLBACK",
      u"ROLLBACK WORK TO SAVEPOINT sp1",
      u"ROLLBACK TO sp1",
      u"ROLLBACK FORCE 'tx'",
      u"SAVEPOINT sp1",
      u"SET TRANSACTION READ ONLY",
      u"SET TRANSACTION ISOLATION LEVEL READ COMMITTED NAME 'tx'",
      u"SET TRANSACTION USE ROLLBACK SEGMENT rbs1",
      u"LOCK TABLE t, u IN SHARE ROW EXCLUSIVE MODE NOWAIT",
      u"LOCK TABLE t IN ROW SHARE MODE",
      u"ALTER SESSION SET x = 'y'",
      u"DROP SEQUENCE s",
      u"DROP SEQUENCE u.s",
      u"DROP TYPE t FORCE",
      u"DROP TYPE u.t VALIDATE",
  };
  for (const char16_t* text : cases) {
    SCOPED_TRACE(U8(text));
    // Goes around the component, so what is tested is the grammar's own acceptance and not how a
    // script is split into statements.
    OwnTokens g(text);
    // Parse has to run before the root is read. The word and the hint are put into the message
    // just when the count is not 0.
    EXPECT_EQ(g.Parse(), 0) << g.Token() << ": " << g.Hint();
    // Checked after the error count, because a null root says nothing until the parse is known to
    // have succeeded.
    EXPECT_EQ(g.statement.GetParseTreeRoot(), nullptr);
  }
}

// Each statement is made by the factory, parsed, analysed and rebuilt from
// its model.
TEST_F(OracleDdlGrammarTest, StatementClassesReadTheTrees) {
  // Follows a statement through the whole chain: the script is split, a class is chosen, the tree
  // is read into that class, and the text is written again from what was read. Something the
  // analysis fails to pick up would be absent from the rebuilt text.
  const struct {
    const char16_t* text;
    // Compared with ClassName(), so a statement that ends up in a more general class fails here
    // even if its text comes out right.
    const char* statementClass;
    // Letter case is part of the expectation. DROP INDEX i FORCE comes back as "drop index i
    // force", with keywords in lower case, while CREATE SEQUENCE s keeps the capitals of its
    // source. In "create UNIQUE index" both occur in one line.
    const char* rebuilt;
  } cases[] = {
      {u"CREATE UNIQUE INDEX i ON t (a DESC, UPPER(b))", "TCreateIndexSqlStatement",
       "create UNIQUE index i on t(\na DESC,\nUPPER(b))"},
      {u"CREATE OR REPLACE FORCE VIEW v (a, b) AS SELECT a, b FROM t WITH READ ONLY",
       "TCreateViewSqlStatement",
       "create or replace force VIEW v\n(a,\n b) as\nSelect a,\nb\nFrom t\n with read only"},
      {u"DROP TABLE t CASCADE CONSTRAINTS PURGE", "TDropTableSqlStatement",
       "drop table t cascade constraints purge"},
      {u"DROP VIEW v", "TDropViewSqlStatement", "drop view v"},
      {u"DROP INDEX i FORCE", "TDropIndexSqlStatement", "drop index i force"},
      // Two options on two lines.
      {u"ALTER TABLE t CACHE PARALLEL 4", "TAlterTableStatement",
       "alter table t CACHE\n PARALLEL 4"},
      // An ADD list with a constraint writes its columns, then the constraint.
      {u"ALTER TABLE t ADD (c INT, CONSTRAINT pk PRIMARY KEY (a))", "TAlterTableStatement",
       "alter table t ADD\n(c INT,CONSTRAINT pk PRIMARY KEY ( a ))"},
      // One line per option, indented.
      {u"CREATE SEQUENCE s START WITH 1 INCREMENT BY 2 NOCACHE", "TOracleCreateSequenceStmt",
       "CREATE SEQUENCE s\n   START WITH 1\n   INCREMENT BY 2\n   NOCACHE"},
      {u"CREATE SEQUENCE s", "TOracleCreateSequenceStmt", "CREATE SEQUENCE s"},
      {u"CREATE OR REPLACE PUBLIC SYNONYM s FOR u.t", "TOracleCreateSynonymStmt",
       "CREATE OR REPLACE PUBLIC SYNONYM s FOR u.t"},
      {u"CREATE MATERIALIZED VIEW mv ON PREBUILT TABLE AS SELECT a\r\nFROM t",
       "TOracleCreateMaterializedViewStmt",
       "CREATE MATERIALIZED VIEW mv\nON PREBUILT TABLE\nAS Select a\n   From t"},
      {u"CREATE MATERIALIZED VIEW LOG ON t WITH ROWID, SEQUENCE",
       "TOracleCreateMaterializedViewLogStmt",
       "CREATE MATERIALIZED VIEW LOG ON t\nWITH ROWID, SEQUENCE"},
  };
  // As in the tree cases, the parser is rebuilt for every statement, so a model never sees tokens
  // of an earlier one.
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.text));
    Script s(c.text);
    ASSERT_EQ(s.errors, 0) << s.Error();
    TCustomSqlStatement* statement = s.Statement();
    // ClassName() is turned into a std::string so that the characters are compared.
    EXPECT_EQ(std::string(statement->ClassName()), c.statementClass);
    // Nothing here calls Analyze: the component's own run must already have left the statement
    // analysed, and the rebuild below depends on that model.
    EXPECT_TRUE(statement->Parsed);
    // RebuiltText() returns what this call produced, so the two have to stay in this order.
    statement->RebuildText();
    std::string text = U8(statement->RebuiltText());
    // The rebuilt lines end in carriage return and line feed while the expected texts hold bare
    // line feeds. Without this the cases of several lines would differ at each break.
    std::erase(text, '\r');
    EXPECT_EQ(text, c.rebuilt);
  }
}

// Checks the model's fields directly, for facts that the rebuilt text would not show, such as the
// type given to a token or the number of entries in a list.
TEST_F(OracleDdlGrammarTest, AnalysisReadsNamesKindsAndOptions) {
  // The five statements are read below by position, 0 to 4. Inserting one in the middle shifts the
  // indexes after it, and the casts would then name the wrong class.
  Script s(
      u"CREATE BITMAP INDEX i ON t (a, b);\r\n"
      u"CREATE VIEW v (a, b REFERENCES p (id) DISABLE NOVALIDATE) AS SELECT a, b FROM t;\r\n"
      u"ALTER TABLE t ADD (a INT) DROP COLUMN b SET UNUSED (c, d) RENAME COLUMN e TO f;\r\n"
      u"CREATE PUBLIC SYNONYM s FOR u.t;\r\n"
      u"DROP TABLE u.t PURGE");
  // Stops here on any error, since the statements below are cast and dereferenced without further
  // checks.
  ASSERT_EQ(s.errors, 0) << s.Error();

  auto* index = lz_cast<TCreateIndexSqlStatement>(s.Statement(0));
  // Kind 2 is the one that BITMAP sets; the dumps above show 0 for a plain index and 1 for UNIQUE.
  EXPECT_TRUE(index->HasIndexKind(2));
  ASSERT_EQ(index->GetFields()->Count(), 2);
  // The statement holds two names, the index i and the table t, and this makes sure that they are
  // not swapped.
  EXPECT_EQ(U8(index->IndexTable->GetAsText()), "t");

  // The alias clause is analysed with the view: the referenced table is
  // typed as one.
  auto* view = lz_cast<TCreateViewSqlStatement>(s.Statement(1));
  // Both parts are needed for the check of p to mean something: the REFERENCES constraint sits
  // inside the alias clause, and the query is a separate part of the view.
  ASSERT_NE(view->AliasClause, nullptr);
  ASSERT_NE(view->Query, nullptr);
  // Starts false, so the test also fails if no token p is found at all.
  bool typed = false;
  for (int32_t i = 0; i < view->SourceTokens->Count(); ++i) {
    TSourceToken* t = (*view->SourceTokens)[i];
    // The match is on the entire token text, so a longer word that contains the letter does not
    // count. The last match decides the result, which is harmless here because p occurs once in
    // this statement.
    if (t->GetTokenText().View() == u"p") typed = t->DbObjType == dotTable;
  }
  EXPECT_TRUE(typed);

  auto* alter = lz_cast<TAlterTableStatement>(s.Statement(2));
  // An ASSERT because the loop and the lines after it read items 0 to 3.
  ASSERT_EQ(alter->Options->Count(), 4);
  // The order is that of the source: ADD, DROP COLUMN, SET UNUSED, RENAME COLUMN. No separator
  // stands between the options in the text, so a count of 4 also shows that each one ended where
  // the next began.
  const uint8_t types[] = {atoAddColumns, atoDropColumn, atoSetUnusedColumn, atoRenameColumn};
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(alter->Options->GetItem(i)->OptionType, types[i]);
  // ADD keeps full definitions, a name with its type, in ColumnDefinitions; SET UNUSED (c, d) has
  // bare names, which are reached through GetColumnList and give 2.
  EXPECT_EQ(alter->Options->GetItem(0)->ColumnDefinitions->Count(), 1);
  EXPECT_EQ(alter->Options->GetItem(2)->GetColumnList()->Count(), 2);
  EXPECT_EQ(U8(alter->GetTableText()), "t");

  auto* synonym = lz_cast<TOracleCreateSynonymStmt>(s.Statement(3));
  EXPECT_TRUE(synonym->IsPublic);
  // The type is put on the last token of a name, so that in a qualified name it falls on the
  // object and not on its owner. Here the name is the single token s.
  EXPECT_EQ(synonym->SynonymName->EndToken()->DbObjType, dotSynonym);

  auto* drop = lz_cast<TDropTableSqlStatement>(s.Statement(4));
  // The qualified name u.t is one entry, not two; its text is checked in full below.
  ASSERT_EQ(drop->GetTables()->Count(), 1);
  EXPECT_EQ(U8(drop->GetTables()->GetItem(0)->GetAsText()), "u.t");
}

// The nested CREATE INDEX of USING INDEX is written from the grammar's node
// until the clause is analysed, and from the statement analysis builds.
TEST_F(OracleDdlGrammarTest, UsingIndexBuildsItsNestedStatement) {
  // The nested index carries DESC and NOLOGGING so that both a column's direction and a trailing
  // property have to survive in the text written from the node.
  Script s(
      u"CREATE TABLE t (a INT, CONSTRAINT pk PRIMARY KEY (a) USING INDEX (CREATE INDEX i ON t (a "
      u"DESC) NOLOGGING))");
  ASSERT_EQ(s.errors, 0) << s.Error();
  // The same path as ConstraintUsingIndex, repeated because the test needs the clause with its own
  // type in order to analyse it and read the statement it builds.
  auto* c = lz_cast<TLzConstraint>(lz_cast<TLz_CreateTableStmt>(s.Root())->ElementList->GetItem(1));
  auto* state = lz_cast<_TOracleConstraintState>(c->TrailingNode);
  auto* clause = lz_cast<_TOracleConstraintStateItem>(state->Items->GetItem(0))->UsingIndexClause;
  // Taken before Analyze, since that call changes the source from which the clause writes its
  // text. The copy in a std::string is not affected by what follows.
  std::string before = U8(clause->GetAsText());
  std::erase(before, '\r');
  // The outer parenthesis follows INDEX without a space, while the nested statement keeps the
  // space before its column list.
  EXPECT_EQ(before, "USING INDEX(CREATE INDEX i ON t (a DESC) NOLOGGING)");
  // A result of 0 means success. The clause gets the CREATE TABLE statement it belongs to as its
  // context.
  ASSERT_EQ(clause->Analyze(s.Statement()), 0);
  ASSERT_NE(clause->CreateIndexStatement, nullptr);
  EXPECT_TRUE(clause->CreateIndexStatement->Parsed);
  // "a DESC" is one field: the direction is part of the column, and NOLOGGING is not counted among
  // the fields.
  EXPECT_EQ(clause->CreateIndexStatement->GetFields()->Count(), 1);
}

}  // namespace oracleddlgrammar_test
}  // namespace lz
