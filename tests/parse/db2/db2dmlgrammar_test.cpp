// The DB2 data-change grammar: the nodes INSERT, UPDATE, DELETE and the
// data-change table references give, and the transaction statements that
// give none.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodekinds.h"
#include "nodes/nodeparts.h"
#include "nodes/rawclauses.h"
#include "nodes/rawnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/db2/db2stmtnodes.h"
#include "parse/db2/lzparserdb2sql.h"
#include "statementstructure/lzexpression.h"
#include "support/exprshape.h"
#include "support/parsefixture.h"

namespace lz {
namespace {

using test::ExprShape;
using test::KeywordText;
using test::TokenShape;

class TDml : public test::TParseFixture<TLzParserdb2Sql> {
 public:
  explicit TDml(std::u16string_view text) : TParseFixture(text, DbVDB2) {
    UseScriptTokens(text);
    result = Run();
  }
  template <class T>
  T* Root() const {
    return dynamic_cast<T*>(parser.RootNode);
  }
  int32_t result = -1;
};

// The words in a carrier's slots, in the case the parse typed them in.
std::string SlotWords(TLz_Node* node) {
  auto* d = dynamic_cast<TLz_DummyNode*>(node);
  if (d == nullptr) return "-";
  std::string text = WideToUtf8(d->GetSlotsText());
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST(Db2Dml, InsertTargetListBeforeOrAfterAnAlias) {
  {
    // The list right after the name is the target's column list.
    TDml q(u"insert into t (a, b) values (1, 2)");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* i = q.Root<TLz_InsertStmt>();
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(KeywordText(i), "insert into");
    TLz_TableRef* t = i->TargetTable;
    EXPECT_EQ(ExprShape(t->ColumnList), "[a b]");
    EXPECT_EQ(TokenShape(t->ColumnLeftParen()), "(");
    EXPECT_EQ(t->HintList(), nullptr);
    EXPECT_EQ(KeywordText(t), "");
    EXPECT_EQ(ExprShape(i->ValueRows), "[(Parenthesis - (Comma , 1 2) -)]");
  }
  {
    // After an alias it is the target's list in parentheses, the
    // parentheses the target's words.
    TDml q(u"insert into t x (a, b) values (1, 2)");
    ASSERT_EQ(q.result, 0) << q.Reports();
    TLz_TableRef* t = q.Root<TLz_InsertStmt>()->TargetTable;
    EXPECT_NE(t->AliasClause, nullptr);
    EXPECT_EQ(t->ColumnList, nullptr);
    EXPECT_EQ(ExprShape(t->HintList()), "[a b]");
    EXPECT_FALSE(t->HintsWithWith);
    EXPECT_EQ(KeywordText(t), "( )");
  }
}

TEST(Db2Dml, InsertSources) {
  {
    // WITH UR after the query isolates the INSERT, not its query.
    TDml q(u"insert into t select * from s with ur");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* i = q.Root<TLz_InsertStmt>();
    ASSERT_NE(i->Query, nullptr);
    EXPECT_EQ(SlotWords(i->IsolationClause), "with ur");
    EXPECT_EQ(i->Query->Db2OptionList(), nullptr);
    EXPECT_EQ(i->Query->IsolationClause(), nullptr);
  }
  {
    // A query's other options stay its own.
    TDml q(u"insert into t select * from s optimize for 5 rows with cs");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* i = q.Root<TLz_InsertStmt>();
    EXPECT_EQ(SlotWords(i->IsolationClause), "with cs");
    ASSERT_NE(i->Query->Db2OptionList(), nullptr);
    EXPECT_EQ(i->Query->Db2OptionList()->Count(), 1);
  }
  {
    // A query in parentheses right after the name is the source.
    TDml q(u"insert into t (select * from s)");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* i = q.Root<TLz_InsertStmt>();
    EXPECT_NE(i->Query, nullptr);
    EXPECT_EQ(i->TargetTable->ColumnList, nullptr);
    EXPECT_EQ(i->IsolationClause, nullptr);
  }
  {
    TDml q(u"insert into t include (seq int, n varchar(5)) values 1, 2");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* i = q.Root<TLz_InsertStmt>();
    ASSERT_NE(i->IncludeClause, nullptr);
    ASSERT_EQ(i->IncludeClause->ColumnList->Count(), 2);
    EXPECT_EQ(i->TargetTable->AliasClause, nullptr);
    EXPECT_EQ(ExprShape(i->ValueRows), "[1 2]");
  }
}

TEST(Db2Dml, RowAssignmentsAssignValuesAndCompareQueries) {
  struct TCase {
    const char16_t* text;
    const char* shape;
  } cases[] = {
      {u"update t set a = 1", "(Assign = a 1)"},
      {u"update t set (a) = (b)", "(Assign = (Parenthesis - a -) (Parenthesis - b -))"},
      {u"update t set (a) = (select b from s)",
       "(Comparison = (Parenthesis - a -) (subquery - (select b from s) -))"},
      {u"update t set (a, b) = (c, d)",
       "(Assign = (Parenthesis - (Comma , a b) -) (Parenthesis - (Comma , c d) -))"},
      {u"update t set (a, b) = (select c, d from s)",
       "(Comparison = (Parenthesis - (Comma , a b) -) (subquery - (select c, d from s) -))"},
  };
  for (const TCase& c : cases) {
    TDml q(c.text);
    ASSERT_EQ(q.result, 0) << WideToUtf8(c.text) << q.Reports();
    auto* u = q.Root<TLz_UpdateStmt>();
    ASSERT_NE(u, nullptr) << WideToUtf8(c.text);
    EXPECT_EQ(KeywordText(u), "update set");
    EXPECT_EQ(ExprShape(AsNode(u->SetList->GetItem(0))), c.shape) << WideToUtf8(c.text);
  }
}

TEST(Db2Dml, DeleteParts) {
  {
    // WHERE CURRENT OF keeps its words on the WHERE part; the statement
    // node has none of its own.
    TDml q(u"delete from t where current of c");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* d = q.Root<TLz_DeleteStmt>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(KeywordText(d), "");
    EXPECT_EQ(TokenShape(d->DeleteToken), "delete");
    EXPECT_EQ(TokenShape(d->FromToken), "from");
    EXPECT_EQ(KeywordText(d->WhereClause), "where current of");
    EXPECT_EQ(ExprShape(d->WhereCondition), "c");
  }
  {
    TDml q(u"delete from t x (a) include (n int) n = 1 where a = 2 with rs");
    ASSERT_EQ(q.result, 0) << q.Reports();
    auto* d = q.Root<TLz_DeleteStmt>();
    EXPECT_EQ(ExprShape(d->TargetTable->HintList()), "[a]");
    EXPECT_NE(d->IncludeClause, nullptr);
    EXPECT_EQ(ExprShape(d->AssignmentList), "[(Assign = n 1)]");
    EXPECT_EQ(SlotWords(d->IsolationClause), "with rs");
  }
}

TEST(Db2Dml, DataChangeTableReferences) {
  struct TCase {
    const char16_t* text;
    uint8_t kind;
    int32_t statementKind;
  } cases[] = {
      {u"select * from final table (insert into t values 1) n", 1, nkInsertStmt},
      {u"select * from new table (update t set a = 1)", 2, nkUpdateStmt},
      {u"select * from old table (delete from t)", 3, nkDeleteStmt},
  };
  for (const TCase& c : cases) {
    TDml q(c.text);
    ASSERT_EQ(q.result, 0) << WideToUtf8(c.text) << q.Reports();
    auto* t = dynamic_cast<TLz_TableRef*>(AsNode(q.Root<TLz_SelectStmt>()->FromList->GetItem(0)));
    ASSERT_NE(t, nullptr);
    auto* change = dynamic_cast<TLz_DataChangeTableRef*>(t->ReferencedNode);
    ASSERT_NE(change, nullptr) << WideToUtf8(c.text);
    EXPECT_EQ(change->StatementKind, c.kind);
    ASSERT_NE(change->StatementNode, nullptr);
    EXPECT_EQ(change->StatementNode->NodeKind, c.statementKind);
    EXPECT_EQ(KeywordCount(change), 4);
  }
}

TEST(Db2Dml, MergeWhenItems) {
  TDml q(u"merge into t x using s on x.k = s.k "
         u"when matched and s.a > 0 then update set a = s.a "
         u"when matched then delete "
         u"when not matched then insert (k) values (s.k) "
         u"when not matched then signal sqlstate value '70001' set message_text = 'm' "
         u"else ignore");
  ASSERT_EQ(q.result, 0) << q.Reports();
  auto* m = q.Root<TLz_MergeStmt>();
  ASSERT_NE(m, nullptr);
  EXPECT_NE(m->TargetTable->AliasClause, nullptr);
  EXPECT_NE(m->SourceTable, nullptr);
  EXPECT_EQ(ExprShape(m->OnCondition), "(Comparison = x.k s.k)");
  EXPECT_EQ(SlotWords(m->Db2ElsePart), "else ignore");
  ASSERT_EQ(m->Db2WhenList->Count(), 4);
  auto item = [&](int32_t i) {
    return dynamic_cast<TLz_Db2MergeWhenClauseItem*>(AsNode(m->Db2WhenList->GetItem(i)));
  };
  struct TCase {
    const char* condition;
    int32_t kind;
    const char* action;
  } cases[] = {
      {"matched and", kDb2MergeUpdate, "update set"},
      {"matched", kDb2MergeDelete, "delete"},
      {"not matched", kDb2MergeInsert, "insert ( ) values ( )"},
  };
  for (int32_t i = 0; i < 3; ++i) {
    TLz_Db2MergeWhenClauseItem* w = item(i);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(SlotWords(w->MatchCondition), cases[i].condition) << i;
    ASSERT_NE(w->Action, nullptr) << i;
    EXPECT_EQ(w->Action->IntValue1, cases[i].kind) << i;
    EXPECT_EQ(SlotWords(w->Action), cases[i].action) << i;
    EXPECT_EQ(w->SignalAction, nullptr) << i;
  }
  EXPECT_EQ(ExprShape(item(0)->MatchCondition->Node1), "(Comparison > s.a 0)");
  EXPECT_EQ(ExprShape(item(2)->Action->Node5), "[k]");
  EXPECT_EQ(ExprShape(item(2)->Action->Node6()), "[s.k]");
  // A SIGNAL action leaves the plain action empty.
  TLz_Db2MergeWhenClauseItem* signal = item(3);
  EXPECT_EQ(signal->Action, nullptr);
  ASSERT_NE(signal->SignalAction, nullptr);
  EXPECT_EQ(TokenShape(signal->SignalAction->ValueToken), "value");
  EXPECT_EQ(TokenShape(signal->SignalAction->SqlstateValueToken), "'70001'");
  ASSERT_NE(signal->SignalAction->MessageClause, nullptr);
  EXPECT_EQ(ExprShape(signal->SignalAction->MessageClause->Node1), "'m'");
}

TEST(Db2Dml, TransactionsAndLocksGiveNoTree) {
  for (const char16_t* text :
       {u"commit", u"commit work", u"rollback", u"rollback work to savepoint s",
        u"rollback to s", u"rollback force 'x'", u"savepoint s", u"lock table t in share mode",
        u"lock table s.t, u in share row exclusive mode", u"commit;",
        u"lock table t in exclusive mode;"}) {
    TDml q(text);
    EXPECT_EQ(q.result, 0) << WideToUtf8(text) << q.Reports();
    EXPECT_EQ(q.parser.RootNode, nullptr) << WideToUtf8(text);
  }
}

}  // namespace
}  // namespace lz
