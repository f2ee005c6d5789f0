// The DB2 definition grammar: the nodes CREATE TABLE with its DB2 clauses,
// CREATE INDEX and VIEW, the DROPs and ALTER TABLE's actions give, and the
// statements that give none or never complete.
#include <gtest/gtest.h>

#include <string>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/rawdb2nodes.h"
#include "nodes/rawnodes.h"
#include "parse/db2/lzparserdb2sql.h"
#include "statementstructure/altertable.h"
#include "support/exprshape.h"
#include "support/parsefixture.h"

namespace lz {
namespace {

using test::KeywordText;
using test::TokenShape;

class TDdl : public test::TParseFixture<TLzParserdb2Sql> {
 public:
  explicit TDdl(std::u16string_view text) : TParseFixture(text, DbVDB2) {
    UseScriptTokens(text);
    result = Run();
  }
  template <class T>
  T* Root() const {
    return dynamic_cast<T*>(parser.RootNode);
  }
  int32_t result = -1;
};

TEST(Db2Ddl, CreateTableClauses) {
  // A staging table names its base; its column names, when written, are
  // the table's list.
  for (const char16_t* text : {u"create table st for s.t propagate immediate",
                               u"create table st (a, b) for s.t propagate immediate"}) {
    TDdl q(text);
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* c = q.Root<TLz_CreateTableStmt>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(TokenShape(c->ForToken), "for");
    ASSERT_NE(c->BaseTable, nullptr);
    EXPECT_EQ(WideToUtf8(c->BaseTable->GetAsText()), "s.t");
    EXPECT_EQ(TokenShape(c->PropagateToken) + " " + TokenShape(c->ImmediateToken),
              "propagate immediate");
    EXPECT_EQ(c->ColumnNameList != nullptr ? c->ColumnNameList->Count() : 0,
              c->ColumnNameList != nullptr ? 2 : 0);
  }
  {
    TDdl q(u"create table t (a int, b int) in ts1 index in ts2");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* c = q.Root<TLz_CreateTableStmt>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(KeywordText(c), "create table ( )");
    ASSERT_EQ(c->ElementList->Count(), 2);
    EXPECT_EQ(AsNode(c->ElementList->GetItem(0))->SeparatorToken(), nullptr);
    EXPECT_EQ(TokenShape(AsNode(c->ElementList->GetItem(1))->SeparatorToken()), ",");
    auto* in = dynamic_cast<TLz_Db2InTablespace*>(c->Db2Clause3);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(TokenShape(in->TablespaceName), "ts1");
    EXPECT_EQ(TokenShape(in->IndexTablespaceName), "ts2");
    EXPECT_EQ(in->LongTablespaceName, nullptr);
    EXPECT_EQ(c->Db2Clause1, nullptr);  // ORGANIZE BY
    EXPECT_EQ(c->Db2Clause2, nullptr);  // DATA CAPTURE
    EXPECT_EQ(c->Db2Clause4, nullptr);  // partitioning
    EXPECT_EQ(c->Db2Clause5, nullptr);  // OPTIONS
  }
  {
    TDdl q(u"create table t as (select * from s) with no data");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* c = q.Root<TLz_CreateTableStmt>();
    EXPECT_EQ(KeywordText(c), "create table");
    EXPECT_NE(c->AsQuery, nullptr);
    EXPECT_EQ(TokenShape(c->AsToken), "as");
    auto* mqt = dynamic_cast<TLz_Db2MaterializedQueryTableOptions*>(c->Db2QueryOptions);
    ASSERT_NE(mqt, nullptr);
    EXPECT_EQ(mqt->Form, 1);
  }
  {
    TDdl q(u"create table t (a int) partitioning key (a) organize by key sequence (a ending 9) "
           u"data capture none options (srv 'x')");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* c = q.Root<TLz_CreateTableStmt>();
    EXPECT_NE(dynamic_cast<TLz_Db2CreateTablePartition*>(c->Db2Clause4), nullptr);
    auto* organize = dynamic_cast<TLz_Db2OrganizeBy*>(c->Db2Clause1);
    ASSERT_NE(organize, nullptr);
    EXPECT_EQ(organize->KeyList->Count(), 1);
    EXPECT_EQ(WideToUtf8(dynamic_cast<TLz_DummyNode*>(c->Db2Clause2)->GetSlotsText()),
              "DATA CAPTURE NONE");
    EXPECT_NE(dynamic_cast<TLz_Db2CreateTableOptions*>(c->Db2Clause5), nullptr);
  }
}

TEST(Db2Ddl, Views) {
  {
    // The words in the order the statement reads them, not the source's.
    TDdl q(u"create or replace view v as select 1 from t");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* v = q.Root<TLz_CreateViewSqlStatement>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(KeywordText(v), "create view as or replace");
    EXPECT_TRUE(v->OrReplace);
    EXPECT_EQ(v->CheckOption, 0);
  }
  {
    TDdl q(u"create view v (x) as select a from t with check option constraint Chk");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* v = q.Root<TLz_CreateViewSqlStatement>();
    EXPECT_FALSE(v->OrReplace);
    EXPECT_EQ(v->CheckOption, 2);
    EXPECT_EQ(WideToUtf8(v->ConstraintName), "Chk");
    EXPECT_EQ(KeywordText(v->CheckOptionClause), "with check option constraint Chk");
    EXPECT_EQ(v->ColumnAliasList->Count(), 1);
  }
  {
    TDdl q(u"create view v as select a from t with read only");
    ASSERT_EQ(q.result, 0) << q.Reports();
    EXPECT_EQ(q.Root<TLz_CreateViewSqlStatement>()->CheckOption, 1);
  }
}

TEST(Db2Ddl, DropFlags) {
  {
    // CASCADE CONSTRAINTS sets no flag on DROP TABLE: its words are kept.
    TDdl q(u"drop table t cascade constraints");
    ASSERT_EQ(q.result, 0) << q.Reports();
    EXPECT_EQ(KeywordText(q.Root<TLz_DropTableStmt>()), "drop table cascade constraints");
  }
  struct TCase {
    const char16_t* text;
    bool flag;
  } cases[] = {
      {u"drop view v", false},
      {u"drop view v cascade constraints", true},
      {u"drop index i", false},
      {u"drop index i force", true},
  };
  for (const TCase& c : cases) {
    TDdl q(c.text);
    ASSERT_EQ(q.result, 0) << WideToUtf8(c.text) << q.Reports();
    if (auto* v = q.Root<TLz_DropViewSqlStatement>()) {
      EXPECT_EQ(v->OptionFlag, c.flag) << WideToUtf8(c.text);
    } else {
      auto* i = q.Root<TLz_DropIndexSqlStatement>();
      ASSERT_NE(i, nullptr) << WideToUtf8(c.text);
      EXPECT_EQ(i->OptionFlag, c.flag) << WideToUtf8(c.text);
    }
  }
}

TEST(Db2Ddl, AlterTableActions) {
  {
    TDdl q(u"alter table t add column c int drop primary key locksize row");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* a = q.Root<TLz_alterTableStmt>();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->OptionList->Count(), 3);
    auto option = [&](int32_t i) { return dynamic_cast<TLzAlterTableOption*>(AsNode(a->OptionList->GetItem(i))); };
    EXPECT_EQ(option(0)->OptionType, 0);
    EXPECT_EQ(TokenShape(option(0)->ColumnKeyword), "column");
    EXPECT_EQ(option(1)->OptionType, 18);
    EXPECT_EQ(TokenShape(option(1)->PrimaryToken), "primary");
    EXPECT_EQ(option(2)->OptionType, 36);
    EXPECT_EQ(WideToUtf8(option(2)->TableOptionClause->GetSlotsText()), "LOCKSIZE ROW");
  }
  // Each DROP form keeps its kind; the other actions have none.
  const struct {
    const char16_t* action;
    uint8_t type, kind;
  } drops[] = {
      {u"drop primary key", 18, 1},    {u"drop foreign key f", 19, 2},
      {u"drop unique u", 20, 3},       {u"drop check c", 21, 4},
      {u"drop constraint c", 17, 5},   {u"drop partitioning key", 22, 6},
      {u"drop restrict on drop", 23, 7}, {u"add restrict on drop", 35, 0},
      {u"locksize row", 36, 0},
  };
  for (const auto& d : drops) {
    TDdl q(u"alter table t " + std::u16string(d.action));
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* o = dynamic_cast<TLzAlterTableOption*>(
        AsNode(q.Root<TLz_alterTableStmt>()->OptionList->GetItem(0)));
    ASSERT_NE(o, nullptr) << WideToUtf8(d.action);
    EXPECT_EQ(o->OptionType, d.type) << WideToUtf8(d.action);
    EXPECT_EQ(o->DropKind, d.kind) << WideToUtf8(d.action);
  }
  {
    TDdl q(u"alter table t alter column c set data type varchar(20)");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* o = dynamic_cast<TLzAlterTableOption*>(
        AsNode(q.Root<TLz_alterTableStmt>()->OptionList->GetItem(0)));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->OptionType, 2);
    ASSERT_NE(o->ColumnAttr, nullptr);
    EXPECT_EQ(WideToUtf8(o->ColumnAttr->GetAsText()), "c");
    auto* alteration = dynamic_cast<TLz_Db2ColumnAlteration*>(o->ColumnAlteration);
    ASSERT_NE(alteration, nullptr);
    EXPECT_EQ(alteration->Form, 1);
    EXPECT_EQ(TokenShape(alteration->t16), "20");
  }
}

TEST(Db2Ddl, StatementsWithoutATreeAndCreateSequence) {
  for (const char16_t* text : {u"drop sequence s", u"drop sequence s;", u"drop type ty force",
                               u"alter session set x = 'y'", u"alter session set x = 'y';",
                               u"create table t of ty"}) {
    TDdl q(text);
    EXPECT_EQ(q.result, 0) << WideToUtf8(text) << q.Reports();
    EXPECT_EQ(q.parser.RootNode, nullptr) << WideToUtf8(text);
  }
  // Its options are not read: the statement cannot complete.
  TDdl q(u"create sequence s");
  EXPECT_NE(q.result, 0);
  EXPECT_EQ(q.parser.RootNode, nullptr);
}

}  // namespace
}  // namespace lz
