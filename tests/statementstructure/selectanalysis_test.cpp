// The SELECT statement's analysis: Oracle queries parsed through the
// component and read into the model; DB2 shapes, which have no grammar yet,
// from hand-built raw trees.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/lzsqlparser.h"
#include "nodes/dummynode.h"
#include "nodes/rawclauses.h"
#include "nodes/rawnodes.h"
#include "nodes/u_parsenodes.h"
#include "platform/widestr.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzclauses.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/exprtree.h"

namespace lz {
namespace selectanalysis_test {

// Gives narrow text, so that gtest can print it and compare it with plain string literals.
std::string Utf8(WideStringView s) { return WideToUtf8(WideString(s)); }
// A null token gives the text <nil>, so a comparison with an expected word fails with a readable
// message instead of dereferencing null.
std::string Text(const TSourceToken* t) { return t == nullptr ? "<nil>" : Utf8(t->GetTokenText()); }

// One Oracle script parsed through the component.
class OracleScript {
 public:
  // Parsing happens in the constructor: Result and the statements are ready as soon as the object
  // exists, and the tests check them straight away. The query text is read as Oracle whatever the
  // test is about.
  explicit OracleScript(WideStringView Sql) : c(DbVOracle) {
    c.SqlText.SetText(WideString(Sql));
    Result = c.Parse();
  }
  int32_t Count() { return c.GetSqlStatements()->GetCount(); }
  TCustomSqlStatement* Statement(int32_t i) { return c.GetSqlStatements()->GetStatement(i); }
  // Null means either that there is no statement i or that statement i is not a SELECT, so a
  // caller needs one null check for both. Just the upper bound is tested; i must not be negative.
  TSelectSqlStatement* Select(int32_t i = 0) {
    return i < Count() ? dynamic_cast<TSelectSqlStatement*>(Statement(i)) : nullptr;
  }
  // The first token of the script with this text, in any case.
  TSourceToken* Token(WideStringView Word, int32_t Skip = 0) {
    TSourceTokenList* list = c.GetSourceTokenList();
    for (int32_t i = 0; i < list->Count(); ++i) {
      TSourceToken* t = list->GetToken(i);
      // The && stops at a token with another text, so Skip counts down on matches alone. With Skip
      // 1 the first match sees 1 and lowers it to 0, and the second match sees 0 and is returned.
      // Whole token texts are compared, so k1 does not match k10.
      if (SameWideText(t->GetTokenText(), Word) && Skip-- == 0) return t;
    }
    return nullptr;
  }

  // Public because PARSE_QUERY reads its error messages and one test installs callbacks on it
  // before parsing a second time.
  TZelkorSqlParser c;
  // Holds what the parse in the constructor returned: 0 for a clean script, 1 for the script below
  // with one analysis error. A later call of c.Parse() does not change it.
  int32_t Result = -1;
};

// One parsed query that must have read cleanly.
#define PARSE_QUERY(var, sql)                                    \
  OracleScript var##Script(sql);                                 \
  ASSERT_EQ(var##Script.Result, 0)                               \
      << Utf8(sql) << "\n" << Utf8(var##Script.c.GetErrorMessages()); \
  TSelectSqlStatement* var = var##Script.Select();               \
  ASSERT_NE(var, nullptr) << Utf8(sql);                          \
  ASSERT_TRUE(var->Parsed) << Utf8(sql)

// The query in the given FROM item. Null comes back when the join has no table of its own or when
// Subquery() has none to give. FromJoins is used unchecked, so the statement must have a FROM list
// with that many joins; a set operation has none.
TSelectSqlStatement* FromSubquery(TSelectSqlStatement* s, int32_t join = 0) {
  TLzTable* table = s->FromJoins->GetJoin(join)->Table;
  return table != nullptr ? table->Subquery() : nullptr;
}

// ---- set operations -----------------------------------------------------------------------

TEST(SelectAnalysis, UnionAllReadsBothOperandsWithTheUnionAsTheirParent) {
  PARSE_QUERY(s, u"SELECT a FROM t UNION ALL SELECT b, c FROM u");
  EXPECT_EQ(s->SetOperator, soUnionAll);
  ASSERT_NE(s->LeftStmt, nullptr);
  ASSERT_NE(s->RightStmt, nullptr);
  EXPECT_TRUE(s->LeftStmt->Parsed);
  EXPECT_TRUE(s->RightStmt->Parsed);
  // The operands have one field and two fields on purpose: equal counts would not show a left and
  // right operand that had changed places.
  EXPECT_EQ(s->LeftStmt->GetFields()->Count(), 1);
  EXPECT_EQ(s->RightStmt->GetFields()->Count(), 2);
  EXPECT_EQ(s->LeftStmt->Ownstmt(), s);
  EXPECT_EQ(s->RightStmt->Ownstmt(), s);
  // The operands are the statement's own, and the union has no clauses of a
  // query of its own.
  EXPECT_GE(s->ChildStatementCount(), 2);
  // The field list of a set operation exists but is empty, while FromJoins is null. Code that
  // walks a FROM list therefore has to test the pointer first.
  EXPECT_EQ(s->GetFields()->Count(), 0);
  EXPECT_EQ(s->FromJoins, nullptr);
}

TEST(SelectAnalysis, OperandsOfANestedUnionBelongToTheEnclosingQuery) {
  PARSE_QUERY(s, u"SELECT x.a FROM (SELECT a FROM t UNION SELECT b FROM u) x");
  TSelectSqlStatement* u = FromSubquery(s);
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->SetOperator, soUnion);
  EXPECT_EQ(u->Ownstmt(), s);
  ASSERT_NE(u->LeftStmt, nullptr);
  // The parent skips the union in the middle: both operands name s, the query whose FROM holds the
  // union. In a top-level union, as in the test above, the union itself is their parent.
  EXPECT_EQ(u->LeftStmt->Ownstmt(), s);
  EXPECT_EQ(u->RightStmt->Ownstmt(), s);
}

TEST(SelectAnalysis, SetOperatorCodes) {
  // The last row has no set operator and must read as soNone, the value other code tests to tell a
  // plain query from a set operation.
  const struct {
    const char16_t* sql;
    uint8_t code;
  } cases[] = {
      {u"SELECT a FROM t UNION SELECT a FROM u", soUnion},
      {u"SELECT a FROM t UNION ALL SELECT a FROM u", soUnionAll},
      {u"SELECT a FROM t MINUS SELECT a FROM u", soMinus},
      {u"SELECT a FROM t INTERSECT SELECT a FROM u", soIntersect},
      {u"SELECT a FROM t", soNone},
  };
  for (const auto& k : cases) {
    // The macro declares its script and pointer anew on each pass. Its ASSERT lines return from
    // the whole test, so the first query that does not parse cleanly ends the table.
    PARSE_QUERY(s, k.sql);
    EXPECT_EQ(s->SetOperator, k.code) << Utf8(k.sql);
  }
}

// ParenCount counts the pairs around the whole statement, InnerParenCount the pairs around the
// body alone, with ORDER BY outside them. Two pairs with nothing between them are both outer,
// giving 2 and 0; an ORDER BY between them splits them into 1 and 1; an ORDER BY after a single
// pair makes that pair inner, giving 0 and 1.
TEST(SelectAnalysis, ParenthesisCounts) {
  const struct {
    const char16_t* sql;
    int32_t outer, inner;
  } cases[] = {
      {u"SELECT a FROM t", 0, 0},
      {u"(SELECT a FROM t)", 1, 0},
      {u"((SELECT a FROM t))", 2, 0},
      // The ORDER BY is inside the outer pair only: the inner pair holds the body.
      {u"((SELECT a FROM t) ORDER BY a)", 1, 1},
      {u"(SELECT a FROM t) ORDER BY a", 0, 1},
  };
  for (const auto& k : cases) {
    PARSE_QUERY(s, k.sql);
    EXPECT_EQ(s->ParenCount, k.outer) << Utf8(k.sql);
    EXPECT_EQ(s->InnerParenCount, k.inner) << Utf8(k.sql);
    // One field in each row shows that the parentheses do not become a query level of their own:
    // the fields are found on the statement itself, not on a child.
    EXPECT_EQ(s->GetFields()->Count(), 1) << Utf8(k.sql);
  }
}

// ---- ORDER BY ---------------------------------------------------------------------------------

TEST(SelectAnalysis, OrderByItemsTakeTheirKeysAndSortOrders) {
  PARSE_QUERY(s, u"SELECT a, b FROM t ORDER BY a DESC, b, 3 asc");
  ASSERT_NE(s->OrderByList, nullptr);
  ASSERT_EQ(s->OrderByList->GetCount(), 3);
  // SortOrder is 2 for DESC, 1 for a written ASC and 0 when neither word is there, so a default
  // order stays distinct from an explicit ASC. The keywords are matched in either case, as DESC
  // and asc show.
  const uint8_t orders[] = {2, 0, 1};
  for (int32_t i = 0; i < 3; ++i) {
    TLzOrderBy* item = s->OrderByList->GetOrderBy(i);
    // Kind 1 is a key given as an expression; the number 3 counts as one too. Kind 2, a key given
    // as a bare query node, is tested further down.
    EXPECT_EQ(item->KeyKind, 1) << i;
    EXPECT_EQ(item->SortOrder, orders[i]) << i;
    EXPECT_NE(item->Expression, nullptr) << i;
  }
  EXPECT_EQ(Text(s->OrderByList->GetOrderBy(1)->SeparatorToken()), ",");
  // Location records the clause in which an expression or column was found. The tests here expect
  // 4 for WHERE, 5 for ORDER BY, 6 for HAVING, 7 for GROUP BY, 10 for FOR UPDATE OF, 14 for ON, 16
  // for CONNECT BY, 17 for START WITH and 22 for a select list column, with 0 for a name that was
  // not bound.
  EXPECT_EQ(AsExpression(s->OrderByList->GetOrderBy(0)->Expression)->Location, 5);

  PARSE_QUERY(u, u"SELECT a FROM t UNION SELECT b FROM u ORDER BY 1");
  ASSERT_NE(u->OrderByList, nullptr);
  EXPECT_EQ(u->OrderByList->GetCount(), 1);
  // An ORDER BY after a set operation sorts the combined rows, so it sits on the union and not on
  // an operand.
  EXPECT_EQ(u->LeftStmt->OrderByList, nullptr);

  PARSE_QUERY(none, u"SELECT a FROM t");
  // Without the clause the list is a null pointer, not an empty list.
  EXPECT_EQ(none->OrderByList, nullptr);
}

// The Oracle grammar wraps a query key in an expression; a grammar that hands
// the query node itself gets it read as a subquery in a plain query and
// refused in a set operation.
TEST(SelectAnalysis, AQueryAsSortKeyIsASubqueryButRefusedInASetOperation) {
  const struct {
    const char16_t* sql;
    int32_t result;
  } cases[] = {
      {u"SELECT a FROM t ORDER BY (SELECT MAX(b) FROM u)", 0},
      {u"SELECT a FROM t UNION SELECT b FROM u ORDER BY (SELECT 1 FROM dual)", -1},
  };
  for (const auto& k : cases) {
    PARSE_QUERY(s, k.sql);
    TLz_SelectStmt* raw = s->RawSelect();
    ASSERT_NE(raw->OrderByList, nullptr);
    auto* item = dynamic_cast<TLz_SortGroupBy*>(raw->OrderByList->GetItem(0));
    TLzCustomExpression* wrapper = AsExpression(item->SortKey);
    ASSERT_NE(wrapper, nullptr);
    ASSERT_EQ(wrapper->OpType, Expr_subquery);
    // The analysis of the first parse left the subquery as a finished statement in the wrapper's
    // left operand. Its parse tree root is the raw query node that the next step needs.
    auto* query = dynamic_cast<TSelectSqlStatement*>(wrapper->LeftOperand);
    ASSERT_NE(query, nullptr);
    // Takes the wrapper away: the raw sort item now points straight at the query node, as a
    // grammar without the wrapper would build it. The tree is changed in place, so the next
    // analysis of raw sees the new key.
    item->SortKey = query->GetParseTreeRoot();

    // A fresh statement reads the changed tree, so nothing from the first analysis can hide the
    // result. It is declared after the script and so destroyed before it, while the nodes it
    // points at still exist.
    TSelectSqlStatement again(DbVOracle);
    again.ParseTreeRoot = raw;
    // In a plain query the bare query node is read and Analyze gives 0. In the union the same kind
    // of key makes Analyze return -1, and Parsed stays false with it.
    EXPECT_EQ(again.Analyze(nullptr), k.result) << Utf8(k.sql);
    EXPECT_EQ(again.Parsed, k.result == 0) << Utf8(k.sql);
    if (k.result != 0) continue;
    TLzOrderBy* key = again.OrderByList->GetOrderBy(0);
    // The key now holds its query in Subquery, read anew with the fresh statement as its parent.
    EXPECT_EQ(key->KeyKind, 2);
    ASSERT_NE(key->Subquery, nullptr);
    EXPECT_TRUE(key->Subquery->Parsed);
    EXPECT_EQ(key->Subquery->Ownstmt(), &again);
  }
}

// ---- GROUP BY and HAVING ----------------------------------------------------------------------

TEST(SelectAnalysis, GroupByBeforeHavingFollowsTheSource) {
  // The flag records which clause comes first in the source. With one clause alone it still has a
  // fixed value: true for GROUP BY without HAVING, false for HAVING without GROUP BY.
  const struct {
    const char16_t* sql;
    bool hasGroupBy, hasHaving, groupFirst;
  } cases[] = {
      {u"SELECT a FROM t GROUP BY a HAVING COUNT(*) > 1", true, true, true},
      {u"SELECT a FROM t HAVING COUNT(*) > 1 GROUP BY a", true, true, false},
      {u"SELECT COUNT(*) FROM t HAVING COUNT(*) > 1", false, true, false},
      {u"SELECT a FROM t GROUP BY a", true, false, true},
  };
  for (const auto& k : cases) {
    PARSE_QUERY(s, k.sql);
    EXPECT_EQ(s->GroupBy != nullptr, k.hasGroupBy) << Utf8(k.sql);
    EXPECT_EQ(s->HavingCondition != nullptr, k.hasHaving) << Utf8(k.sql);
    EXPECT_EQ(s->GroupByBeforeHaving, k.groupFirst) << Utf8(k.sql);
  }
}

TEST(SelectAnalysis, GroupByItemsAreReadAndAnalysed) {
  PARSE_QUERY(s, u"SELECT a, b, SUM(c) FROM t GROUP BY a, ROLLUP (b) HAVING SUM(c) > 0");
  ASSERT_NE(s->GroupBy, nullptr);
  EXPECT_EQ(Text(s->GroupBy->GroupToken), "GROUP");
  EXPECT_EQ(Text(s->GroupBy->ByToken), "BY");
  ASSERT_NE(s->GroupBy->Items, nullptr);
  // ROLLUP (b) is one item, not one for each column inside it, so the list has two.
  EXPECT_EQ(s->GroupBy->Items->Count(), 2);
  EXPECT_NE(dynamic_cast<TLzGroupByItem*>(s->GroupBy->Items->GetItem(0)), nullptr);
  // The columns of the items and of HAVING are bound at their locations.
  EXPECT_EQ(sScript.Token(u"a", 1)->Links().Location, 7);
  // Skip 1 passes over the select list's use of the name. The column is found inside ROLLUP and
  // still gets the location of GROUP BY; in the next check c, inside SUM, gets that of HAVING.
  EXPECT_EQ(sScript.Token(u"b", 1)->Links().Location, 7);
  EXPECT_EQ(sScript.Token(u"c", 1)->Links().Location, 6);
}

// ---- select list, DISTINCT, hints -------------------------------------------------------------

TEST(SelectAnalysis, DistinctIsKeptOnlyWhenWritten) {
  // Distinct keeps whichever word was written, also UNIQUE and ALL, although ALL removes no rows.
  // Null means that no such word stood there, so a non-null value alone does not prove that
  // duplicates are removed.
  const struct {
    const char16_t* sql;
    bool kept;
  } cases[] = {
      {u"SELECT DISTINCT a FROM t", true},
      {u"SELECT UNIQUE a FROM t", true},
      {u"SELECT ALL a FROM t", true},
      {u"SELECT a FROM t", false},
  };
  for (const auto& k : cases) {
    PARSE_QUERY(s, k.sql);
    EXPECT_EQ(s->Distinct != nullptr, k.kept) << Utf8(k.sql);
  }
}

TEST(SelectAnalysis, SelectListAliasesAreFieldAliases) {
  PARSE_QUERY(s, u"SELECT a x, b AS y, c, d + 1 AS \"Z\" FROM t");
  ASSERT_EQ(s->GetFields()->Count(), 4);
  // Covers an alias without AS, one with AS and a quoted one. The quotes are part of the token
  // text, so the search for Z has to include them.
  for (const char16_t* alias : {u"x", u"y", u"\"Z\""}) {
    TSourceToken* t = sScript.Token(alias);
    ASSERT_NE(t, nullptr) << Utf8(alias);
    EXPECT_EQ(t->DbObjType, dotFieldAlias) << Utf8(alias);
    EXPECT_EQ(t->Links().Location, 21) << Utf8(alias);
  }
  // The plain column c shows the other side: no alias clause, and its own token has location 22,
  // where the alias tokens have 21.
  EXPECT_EQ(s->GetFields()->GetField(2)->AliasClause, nullptr);
  // Each field keeps a pointer to the raw select item it was read from; the test compares the
  // address, not the contents.
  EXPECT_EQ(s->GetFields()->GetField(0)->SourceNode, s->RawSelect()->SelectList->GetItem(0));
  EXPECT_EQ(Text(s->GetFields()->GetField(1)->SeparatorToken()), ",");
  EXPECT_EQ(sScript.Token(u"c")->Links().Location, 22);
}

TEST(SelectAnalysis, OracleHintsAfterSelectAreCaptured) {
  PARSE_QUERY(s, u"SELECT /*+ FULL(t) */ /* plain */ /*+ PARALLEL(4) */ a /*+ late */ FROM t");
  // Hints count up to the first select item. The two in front of a are joined with one blank, the
  // ordinary comment between them is left out, and the one after a is no hint any more.
  EXPECT_EQ(Utf8(s->OracleHint()), "/*+ FULL(t) */ /*+ PARALLEL(4) */");
  EXPECT_EQ(sScript.Token(u"/*+ FULL(t) */")->DbObjType, dotOracleHint);
  EXPECT_EQ(sScript.Token(u"/*+ PARALLEL(4) */")->DbObjType, dotOracleHint);
  EXPECT_NE(sScript.Token(u"/* plain */")->DbObjType, dotOracleHint);
  EXPECT_NE(sScript.Token(u"/*+ late */")->DbObjType, dotOracleHint);

  PARSE_QUERY(line, u"SELECT --+ INDEX(t i)\r\n a FROM t");
  // rfind from position 0 is a test for a prefix. The hint text may run on past what was written
  // in the hint, so just its beginning is compared.
  EXPECT_EQ(Utf8(line->OracleHint()).rfind("--+ INDEX(t i)", 0), 0u) << Utf8(line->OracleHint());

  // The locking clause takes the parentheses' count, not their tokens: the
  // SELECT keyword is still found.
  PARSE_QUERY(locked, u"(SELECT /*+ FULL(t) */ a FROM t) FOR UPDATE");
  EXPECT_EQ(Utf8(locked->OracleHint()), "/*+ FULL(t) */");

  // The hint belongs to the SELECT it follows: the enclosing query stays without one although the
  // comment lies within its own text.
  PARSE_QUERY(inner, u"SELECT a FROM (SELECT /*+ NO_MERGE */ b FROM u) x");
  EXPECT_TRUE(inner->OracleHint().empty());
  EXPECT_EQ(Utf8(FromSubquery(inner)->OracleHint()), "/*+ NO_MERGE */");

  // Only Oracle has such hints.
  TSelectSqlStatement other(DbVOracle);
  other.ParseTreeRoot = s->RawSelect();
  // Changes the raw node that s shares, so this has to come after the checks on s. The new
  // statement is still constructed as Oracle; just the node's vendor differs.
  s->RawSelect()->DbVendor = DbVMssql;
  EXPECT_EQ(other.Analyze(nullptr), 0);
  EXPECT_TRUE(other.OracleHint().empty());
}

TEST(SelectAnalysis, ASelectListThatBeginsWithFromIsAnAnalysisError) {
  // PARSE_QUERY cannot be used here, since it demands a result of 0. The lower-case from is the
  // select list's first word and the upper-case FROM opens the clause, so the error's text shows
  // which of the two was reported.
  OracleScript script(u"SELECT from FROM t");
  // The statement is read all the same; its one error is the component's count.
  EXPECT_EQ(script.Result, 1);
  TSelectSqlStatement* s = script.Select();
  ASSERT_NE(s, nullptr);
  // An analysis error does not make the query unread: Parsed is true while the error list has one
  // entry.
  EXPECT_TRUE(s->Parsed);
  ASSERT_EQ(s->GetErrorCount(), 1);
  // Errors are numbered from 1, so the first of them is SyntaxError(1).
  EXPECT_EQ(s->SyntaxError(1).ErrorType, kSyntaxErrorAnalysis);
  EXPECT_EQ(Utf8(s->SyntaxError(1).TokenText), "from");
  EXPECT_TRUE(s->SyntaxError(1).Hint.empty());
  EXPECT_EQ(s->SyntaxError(1).Line, 1);
  // Columns count from 1: SELECT and its blank take columns 1 to 7, so from starts in column 8.
  EXPECT_EQ(s->SyntaxError(1).Column, 8);

  // In quotes the word is an ordinary column name and gives no error.
  PARSE_QUERY(column, u"SELECT \"FROM\" FROM t");
  EXPECT_EQ(column->GetErrorCount(), 0);
}

// ---- WHERE, hierarchy, INTO -----------------------------------------------------------------

TEST(SelectAnalysis, WhereConditionsAndCurrentOf) {
  PARSE_QUERY(s, u"SELECT a FROM t WHERE b = 1");
  TLzCustomExpression* where = AsExpression(s->WhereCondition);
  ASSERT_NE(where, nullptr);
  // The location is set on the expression as a whole and, as the next check shows, on the token of
  // the column inside it.
  EXPECT_EQ(where->Location, 4);
  EXPECT_EQ(sScript.Token(u"b")->Links().Location, 4);
  // The two keyword tokens are filled for WHERE CURRENT OF alone; an ordinary condition leaves
  // them null.
  EXPECT_EQ(s->CurrentKeywordToken(), nullptr);

  PARSE_QUERY(c, u"SELECT a FROM t WHERE CURRENT OF cur");
  // CURRENT OF still gives a non-null condition, so the keyword tokens are what tells it from an
  // ordinary one.
  ASSERT_NE(c->WhereCondition, nullptr);
  EXPECT_EQ(Text(c->CurrentKeywordToken()), "CURRENT");
  EXPECT_EQ(Text(c->OfKeywordToken()), "OF");
  // The cursor name is no column.
  TSourceToken* cursor = cScript.Token(u"cur");
  // Location 0 means that the token was not bound to any clause as a column.
  EXPECT_EQ(cursor->Links().Location, 0);
  EXPECT_NE(cursor->DbObjType, dotField);

  PARSE_QUERY(none, u"SELECT a FROM t");
  EXPECT_EQ(none->WhereCondition, nullptr);
}

TEST(SelectAnalysis, HierarchicalConditionsAndInto) {
  PARSE_QUERY(s, u"SELECT a BULK COLLECT INTO :x FROM t START WITH p IS NULL CONNECT BY PRIOR id = pid");
  ASSERT_NE(s->Clauses().StartWithCondition, nullptr);
  ASSERT_NE(s->Clauses().ConnectByCondition, nullptr);
  // START WITH is written before CONNECT BY, yet each column carries the code of its own clause:
  // 17 for p and 16 for pid.
  EXPECT_EQ(sScript.Token(u"p")->Links().Location, 17);
  EXPECT_EQ(sScript.Token(u"pid")->Links().Location, 16);
  ASSERT_NE(s->Clauses().IntoExpression, nullptr);
  EXPECT_TRUE(s->BulkCollect);
  // Oracle's INTO names variables: left unanalysed.
  EXPECT_EQ(sScript.Token(u":x")->Links().Location, 0);

  PARSE_QUERY(plain, u"SELECT a FROM t");
  // Clauses() can be read on a query that has none of these clauses; the pointers in it are then
  // null.
  EXPECT_EQ(plain->Clauses().IntoExpression, nullptr);
  EXPECT_EQ(plain->Clauses().ConnectByCondition, nullptr);
  EXPECT_FALSE(plain->BulkCollect);
}

// ---- FOR UPDATE -------------------------------------------------------------------------------

TEST(SelectAnalysis, ForUpdateFormsAndWaitModes) {
  // Form is 0 with an OF column list, 1 for READ ONLY and 2 for FOR UPDATE without columns.
  // WaitMode is 0 when nothing is said, 1 for NOWAIT and 2 for WAIT with a number, which goes to
  // WaitValue: OF b WAIT 30 gives 0, 2 and 30. In the last row the clause follows a union and is
  // kept on the union.
  const struct {
    const char16_t* sql;
    uint8_t form, waitMode;
    int32_t waitValue;
    bool columns;
  } cases[] = {
      {u"SELECT a FROM t FOR UPDATE", 2, 0, 0, false},
      {u"SELECT a FROM t FOR UPDATE NOWAIT", 2, 1, 0, false},
      {u"SELECT a FROM t FOR UPDATE WAIT 5", 2, 2, 5, false},
      {u"SELECT a FROM t FOR UPDATE OF t.a, b NOWAIT", 0, 1, 0, true},
      {u"SELECT a FROM t FOR UPDATE OF b WAIT 30", 0, 2, 30, true},
      {u"SELECT a FROM t FOR READ ONLY", 1, 0, 0, false},
      {u"SELECT a FROM t UNION SELECT a FROM u FOR UPDATE NOWAIT", 2, 1, 0, false},
  };
  for (const auto& k : cases) {
    PARSE_QUERY(s, k.sql);
    ASSERT_NE(s->ForUpdate, nullptr) << Utf8(k.sql);
    EXPECT_EQ(s->ForUpdate->Form, k.form) << Utf8(k.sql);
    EXPECT_EQ(s->ForUpdate->WaitMode, k.waitMode) << Utf8(k.sql);
    EXPECT_EQ(s->ForUpdate->WaitValue, k.waitValue) << Utf8(k.sql);
    EXPECT_EQ(s->ForUpdate->Columns != nullptr, k.columns) << Utf8(k.sql);
    // The model keeps the raw clause it was read from, which ties each row to the statement's own
    // tree.
    EXPECT_EQ(s->ForUpdate->SourceNode, s->RawSelect()->ForUpdateClause()) << Utf8(k.sql);
  }
  PARSE_QUERY(of, u"SELECT a FROM t FOR UPDATE OF b");
  EXPECT_EQ(ofScript.Token(u"b")->Links().Location, 10);
  PARSE_QUERY(none, u"SELECT a FROM t");
  EXPECT_EQ(none->ForUpdate, nullptr);
}

// ---- FROM, subqueries, events -------------------------------------------------------------------

TEST(SelectAnalysis, FromItemsBecomeJoinsWithTheirSeparators) {
  PARSE_QUERY(s, u"SELECT e.a, d.b FROM emp e JOIN dept d ON e.d = d.id, bonus b");
  // The comma starts a second join, while JOIN adds an item to the one before it. Hence two joins,
  // one join item and three tables.
  ASSERT_EQ(s->FromJoins->GetCount(), 2);
  TLzJoin* first = s->FromJoins->GetJoin(0);
  TLzJoin* second = s->FromJoins->GetJoin(1);
  EXPECT_EQ(first->JoinItems.GetCount(), 1);
  ASSERT_NE(second->Table, nullptr);
  // A table points back to the join that holds it, so code that has the table can reach its FROM
  // item.
  EXPECT_EQ(second->Table->Join, second);
  // The comma is kept with the item that follows it.
  EXPECT_EQ(Text(second->SeparatorToken()), ",");
  EXPECT_EQ(s->GetTables()->Count(), 3);
  // The ON condition was analysed: its columns are filed under their tables.
  EXPECT_EQ(sScript.Token(u"id")->Links().Location, 14);
}

// A FROM item that chains more joins than usual keeps them, and its tables,
// in the order written, and each ON column under its own table.
TEST(SelectAnalysis, LongJoinChainKeepsItsOrder) {
  constexpr int kTables = 12;
  std::u16string sql = u"SELECT t0.a FROM t0";
  // For i = 1 this adds JOIN t1 ON t1.k1 = t0.a. Each table gets a column name of its own, so the
  // column's token can be found later by name.
  for (int i = 1; i < kTables; ++i) {
    const std::u16string n = Utf8ToWide(std::to_string(i));
    sql += u" JOIN t" + n + u" ON t" + n + u".k" + n + u" = t0.a";
  }
  PARSE_QUERY(s, sql);
  ASSERT_EQ(s->FromJoins->GetCount(), 1);
  TLzJoin* join = s->FromJoins->GetJoin(0);
  // The first table is the join's own and has no join item, so 12 tables give 11 items.
  ASSERT_EQ(join->JoinItems.GetCount(), kTables - 1);
  ASSERT_EQ(s->GetTables()->Count(), kTables);
  for (int i = 0; i < kTables; ++i) {
    const std::u16string n = Utf8ToWide(std::to_string(i));
    EXPECT_EQ(Utf8(s->GetTables()->GetItem(i)->GetTableName()), "t" + std::to_string(i));
    // t0 stands before the first JOIN and has neither a join item nor a k column. From t1 on,
    // table i is join item i - 1.
    if (i == 0) continue;
    EXPECT_EQ(Utf8(join->JoinItems.GetJoinItem(i - 1)->Table->GetTableName()),
              "t" + std::to_string(i));
    TSourceToken* column = sScript.Token(u"k" + n);
    ASSERT_NE(column, nullptr) << i;
    // The column must be linked to its own table's name: k5 to t5, not to t0, which stands in the
    // same condition.
    EXPECT_EQ(Text(column->Links().QualifierToken), "t" + std::to_string(i)) << i;
  }
}

// The shape of the first FROM item's join: a parenthesised join keeps its
// own nested join, so its alias and parentheses stay with it.
TEST(SelectAnalysis, FromItemJoinShapes) {
  struct Case {
    const char16_t* Sql;
    int Kind;          // of the FROM item's join
    int NestedLevel;   // NestLevel of its nested join (-1: none)
    const char* Alias; // of its nested join
    int Items;         // items of the FROM item's join
    const char16_t* Text;
  };
  // Kind is 2 when the FROM item starts with a parenthesised join and 1 for a plain table with or
  // without joins after it. The nested join's own items are not counted in Items: (t1 NATURAL JOIN
  // t2) j has 0. A second pair of parentheses does not add a level, so NestLevel is 1 there too.
  const Case cases[] = {
      {u"SELECT a FROM t", 1, -1, "", 0, u"t"},
      {u"SELECT a FROM t JOIN u ON t.x = u.x", 1, -1, "", 1, u"t join u ON t.x = u.x"},
      {u"SELECT a FROM (a LEFT JOIN b ON a.x=b.x) j JOIN c ON c.y=j.y", 2, 1, "j", 1,
       u"(a left join b ON a.x = b.x) j join c ON c.y = j.y"},
      {u"SELECT a FROM (t1 NATURAL JOIN t2) j", 2, 1, "j", 0, u"(t1 natural join t2) j"},
      {u"SELECT a FROM ((t1 JOIN t2 ON t1.x = t2.x)) JOIN c ON c.y = t1.y", 2, 1, "", 1,
       u"((t1 join t2 ON t1.x = t2.x)) join c ON c.y = t1.y"},
  };
  for (const Case& c : cases) {
    // Adds the query to the message of each failure in this pass, so the checks below need not
    // print it.
    SCOPED_TRACE(Utf8(c.Sql));
    PARSE_QUERY(s, c.Sql);
    TLzJoin* join = s->FromJoins->GetJoin(0);
    EXPECT_EQ(join->Kind, c.Kind);
    EXPECT_EQ(join->JoinItems.GetCount(), c.Items);
    // A row with -1 demands that there is no nested join. In the other rows a missing one is
    // recorded as a failure without touching the pointer, and the text below is still compared.
    if (c.NestedLevel < 0) {
      EXPECT_EQ(join->NestedJoin, nullptr);
    } else if (join->NestedJoin != nullptr) {
      EXPECT_EQ(join->NestedJoin->NestLevel, c.NestedLevel);
      EXPECT_EQ(Utf8(join->NestedJoin->AliasName), c.Alias);
    } else {
      ADD_FAILURE() << "no nested join";
    }
    // The text is rebuilt from the model, not copied: a.x=b.x comes back with blanks around the
    // equals sign and LEFT JOIN in lower case, while the doubled parentheses are both kept.
    EXPECT_EQ(Utf8(join->GetAsText()), Utf8(c.Text));
  }
}

TEST(SelectAnalysis, SubqueriesAreChildStatementsAndReportTheirTables) {
  OracleScript script(
      u"SELECT a, (SELECT MAX(z) FROM t4) m FROM t1 UNION "
      u"SELECT b, 1 FROM (SELECT c, d FROM t2) x WHERE b IN (SELECT d FROM t3)");
  // Compared as an exact sequence. t1 comes before t4 although the subquery on t4 is written
  // first, so a query's FROM is read before its select list; t2 comes before x, the alias of the
  // query around it.
  std::vector<std::string> tables;
  std::vector<std::string> columns;
  // The constructor has already parsed the script without callbacks. They are installed now, and
  // the second Parse below is the one that reports to them.
  script.c.OnTableToken = [&](TLzComponent*, TSourceToken* t, TCustomSqlStatement*) {
    tables.push_back(Text(t));
  };
  script.c.OnField = [&](TLzComponent*, TSourceToken* t, TCustomSqlStatement*) {
    columns.push_back(Text(t));
  };
  ASSERT_EQ(script.c.Parse(), 0);
  // Fetched after the second Parse, so that the checks look at the statements of that run.
  TSelectSqlStatement* s = script.Select();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->Parsed);
  // The alias of the FROM subquery is reported with the tables.
  EXPECT_EQ(tables, (std::vector<std::string>{"t1", "t4", "t2", "x", "t3"}));
  // Just the presence of each name is tested, not its place or how often it came. The alias m is
  // reported through the field callback as well.
  for (const char* c : {"a", "z", "b", "c", "d", "m"}) {
    EXPECT_NE(std::find(columns.begin(), columns.end(), c), columns.end()) << c;
  }
  TSelectSqlStatement* right = s->RightStmt;
  ASSERT_NE(right, nullptr);
  TSelectSqlStatement* derived = FromSubquery(right);
  ASSERT_NE(derived, nullptr);
  EXPECT_TRUE(derived->Parsed);
  TSelectSqlStatement* column = s->LeftStmt->GetFields()->GetField(1)->Subquery();
  ASSERT_NE(column, nullptr);
  EXPECT_TRUE(column->Parsed);
  // The query in the select list has the left operand as its parent, the query whose field it is,
  // and not the union above.
  EXPECT_EQ(column->Ownstmt(), s->LeftStmt);
}

TEST(SelectAnalysis, WithItemsAreReadBeforeTheQuery) {
  PARSE_QUERY(s, u"WITH q AS (SELECT a FROM t) SELECT q.a FROM q");
  ASSERT_NE(s->WithClause, nullptr);
  ASSERT_EQ(s->WithClause->Items.Count(), 1);
  TSelectSqlStatement* query = s->WithClause->Items.Get(0)->Query;
  ASSERT_NE(query, nullptr);
  EXPECT_TRUE(query->Parsed);
  // The mark is set on the query inside the WITH item and also on the query that uses it, so it
  // does not tell the two apart.
  EXPECT_TRUE(query->IsCteQuery);
  EXPECT_TRUE(s->IsCteQuery);
  // The FROM name is the WITH item, no table.
  EXPECT_EQ(sScript.Token(u"q", 2)->DbObjType, dotTableCte);
}

// ---- FindResultColumn --------------------------------------------------------------------------

TEST(SelectAnalysis, FindResultColumnByNameAndAlias) {
  PARSE_QUERY(s, u"SELECT a, b c, a + 1 d, (SELECT 1 FROM dual) e, t.f FROM t");
  TSourceToken* a = sScript.Token(u"a");
  TSourceToken* b = sScript.Token(u"b");
  TSourceToken* c = sScript.Token(u"c");
  TSourceToken* d = sScript.Token(u"d");
  TSourceToken* e = sScript.Token(u"e");
  TSourceToken* f = sScript.Token(u"f");
  // A field matches by the last part of its column name, in any case: f finds t.f, while the
  // qualifier t finds nothing. An expression or subquery has no name and is found by its alias,
  // and then just when aliases are allowed. The token returned is the one that matched, so b gives
  // b even though the field also has the alias c.
  const struct {
    const char16_t* name;
    bool aliases;
    TSourceToken* found;
  } cases[] = {
      {u"a", false, a}, {u"A", true, a},    {u"b", false, b},  {u"b", true, b},
      {u"c", false, nullptr}, {u"c", true, c},  {u"d", false, nullptr}, {u"d", true, d},
      {u"e", false, nullptr}, {u"E", true, e},  {u"f", false, f},  {u"t", true, nullptr},
      {u"zz", true, nullptr},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(s->FindResultColumn(k.name, k.aliases), k.found)
        << Utf8(k.name) << (k.aliases ? " with aliases" : "");
  }

  PARSE_QUERY(u, u"SELECT a FROM t UNION SELECT b x FROM u");
  // In a set operation both operands are searched: a is found in the left one, and x, an alias, in
  // the right one.
  EXPECT_EQ(u->FindResultColumn(u"a", false), uScript.Token(u"a"));
  EXPECT_EQ(u->FindResultColumn(u"x", true), uScript.Token(u"x"));
  EXPECT_EQ(u->FindResultColumn(u"x", false), nullptr);
}

TEST(SelectAnalysis, AColumnOfAnAliasedSubqueryIsFiledUnderItsTable) {
  PARSE_QUERY(s, u"SELECT x.id FROM (SELECT e.id FROM emp e) x");
  // x.id is followed through the subquery's result column to emp's alias.
  TSourceToken* outer = sScript.Token(u"id");
  // Token gives the first e of the script, the qualifier written in e.id. The outer id is thus
  // linked to the subquery's own qualifier and not to the x in front of it.
  EXPECT_EQ(outer->Links().QualifierToken, sScript.Token(u"e"));
}

// ---- failures and raw trees ----------------------------------------------------------------------

TEST(SelectAnalysis, AnotherRootIsNotRead) {
  TSelectSqlStatement s(DbVOracle);
  // Without any root Analyze returns -1 and does not fail on the null pointer.
  EXPECT_EQ(s.Analyze(nullptr), -1);
  test::ExprTree tree;
  // A root of another node class, here a column expression, is refused in the same way and leaves
  // the statement unparsed with an empty field list.
  s.ParseTreeRoot = tree.Col(u"a");
  EXPECT_EQ(s.Analyze(nullptr), -1);
  EXPECT_FALSE(s.Parsed);
  EXPECT_EQ(s.GetFields()->Count(), 0);
}

TEST(SelectAnalysis, ReadingAgainGivesTheSameModel) {
  PARSE_QUERY(s, u"SELECT a, b FROM t, u WHERE a = b");
  // The component has analysed the statement once already. The counts stay at 2, so a second run
  // replaces the earlier fields, joins and tables and does not add to them.
  EXPECT_EQ(s->Analyze(nullptr), 0);
  EXPECT_EQ(s->GetFields()->Count(), 2);
  EXPECT_EQ(s->FromJoins->GetCount(), 2);
  EXPECT_EQ(s->GetTables()->Count(), 2);
}

TEST(SelectAnalysis, ResetAnalysisClearsWhatEachParseSets) {
  PARSE_QUERY(s, u"WITH q AS (SELECT 1 x FROM dual) SELECT x BULK COLLECT INTO :v FROM q");
  EXPECT_NE(s->WithClause, nullptr);
  EXPECT_TRUE(s->BulkCollect);
  s->ResetAnalysis();
  EXPECT_EQ(s->WithClause, nullptr);
  // Either form of an empty FROM list is accepted here, a null pointer or a list without joins.
  EXPECT_TRUE(s->FromJoins == nullptr || s->FromJoins->GetCount() == 0);
  EXPECT_FALSE(s->BulkCollect);
  // One pair on each side of the ORDER BY, so both counts start at 1 and a reset that missed
  // either would show.
  PARSE_QUERY(u, u"((SELECT a FROM t) ORDER BY a)");
  EXPECT_EQ(u->InnerParenCount, 1);
  u->ResetAnalysis();
  EXPECT_EQ(u->ParenCount, 0);
  EXPECT_EQ(u->InnerParenCount, 0);
  PARSE_QUERY(v, u"SELECT a FROM t UNION SELECT b FROM u");
  v->ResetAnalysis();
  EXPECT_EQ(v->SetOperator, soNone);
}

// A DB2 query that is only a VALUES clause: the rows are read, nothing else.
TEST(SelectAnalysis, AValuesQueryReadsItsRowsOnly) {
  test::ExprTree tree;
  auto* raw = tree.Node<TLz_SelectStmt>();
  raw->DbVendor = DbVDB2;
  // The hand-built tree needs this count set directly; the analysis copies it to the model's
  // ParenCount.
  raw->OuterParenCount = 1;
  auto* values = tree.Node<TLz_ValueClause>();
  values->RowList = tree.List();
  TLzCustomExpression* row = tree.Col(u"r");
  values->RowList->Add(row);
  raw->Rare().ValueClause = values;
  // The empty WITH list and the select list with one item are there on purpose. With a VALUES
  // clause present neither may be read, so WithClause must stay null and the field count 0.
  raw->WithList = tree.List();
  raw->SelectList = tree.List();
  auto* item = tree.Node<TLz_ResTarget>();
  item->Value = tree.Col(u"ignored");
  raw->SelectList->Add(item);

  // Declared after tree, so the statement is destroyed before the nodes it points at.
  TSelectSqlStatement s(DbVDB2);
  s.ParseTreeRoot = raw;
  EXPECT_EQ(s.Analyze(nullptr), 0);
  EXPECT_TRUE(s.Parsed);
  EXPECT_EQ(s.ValueClause, values);
  EXPECT_EQ(s.ParenCount, 1);
  EXPECT_EQ(s.WithClause, nullptr);
  EXPECT_EQ(s.GetFields()->Count(), 0);
  // The row expression is visited and gets a location of its own, 11, which shows that the rows
  // were analysed and not just kept.
  EXPECT_EQ(row->Location, 11);
}

// DB2's trailing clauses of a plain query stay with the model, so that the
// rebuilt text keeps them.
TEST(SelectAnalysis, Db2TrailingClausesOfAPlainQueryAreKept) {
  test::ExprTree tree;
  auto* raw = tree.Node<TLz_SelectStmt>();
  raw->DbVendor = DbVDB2;
  raw->SelectList = tree.List();
  auto* item = tree.Node<TLz_ResTarget>();
  item->Value = tree.Col(u"a");
  raw->SelectList->Add(item);
  // The contents of the three nodes do not matter: the checks compare addresses, so each clause
  // must be the very node given and must not be swapped with another.
  auto* fetch = tree.Node<TLz_DummyNode>();
  auto* optimize = tree.Node<TLz_DummyNode>();
  auto* isolation = tree.Node<TLz_DummyNode>();
  raw->Rare().FetchFirstClause = fetch;
  raw->Rare().OptimizeForClause = optimize;
  raw->Rare().IsolationClause = isolation;

  TSelectSqlStatement s(DbVDB2);
  s.ParseTreeRoot = raw;
  ASSERT_EQ(s.Analyze(nullptr), 0);
  EXPECT_EQ(s.GetFields()->Count(), 1);
  EXPECT_EQ(s.Clauses().FetchFirstClause, fetch);
  EXPECT_EQ(s.Clauses().OptimizeForClause, optimize);
  EXPECT_EQ(s.Clauses().IsolationClause, isolation);
}

// ---- a script end to end -------------------------------------------------------------------------

TEST(SelectAnalysis, AnOracleScriptOfVariedQueriesIsReadEndToEnd) {
  const char16_t* script = uR"(
SELECT e.empno, e.ename, d.dname FROM emp e, dept d WHERE e.deptno = d.deptno;
SELECT /*+ INDEX(e emp_pk) */ e.ename FROM emp e WHERE e.empno = 7839;
SELECT e.ename, d.dname FROM emp e INNER JOIN dept d ON e.deptno = d.deptno LEFT OUTER JOIN bonus b ON b.ename = e.ename;
SELECT ename FROM emp WHERE deptno IN (SELECT deptno FROM dept WHERE loc = 'DALLAS');
SELECT x.deptno, x.total FROM (SELECT deptno, SUM(sal) total FROM emp GROUP BY deptno) x WHERE x.total > 1000;
SELECT e.ename, (SELECT d.dname FROM dept d WHERE d.deptno = e.deptno) dept_name FROM emp e;
SELECT deptno FROM emp UNION SELECT deptno FROM dept;
SELECT deptno FROM emp UNION ALL SELECT deptno FROM dept MINUS SELECT 10 FROM dual;
SELECT empno FROM emp INTERSECT SELECT mgr FROM emp ORDER BY 1;
WITH dept_costs AS (SELECT deptno, SUM(sal) dept_total FROM emp GROUP BY deptno), avg_cost AS (SELECT AVG(dept_total) avg FROM dept_costs) SELECT * FROM dept_costs WHERE dept_total > (SELECT avg FROM avg_cost) ORDER BY deptno;
SELECT LEVEL, empno, ename, mgr FROM emp START WITH mgr IS NULL CONNECT BY PRIOR empno = mgr;
SELECT ename FROM emp CONNECT BY NOCYCLE PRIOR empno = mgr START WITH ename = 'KING';
SELECT deptno, job, SUM(sal) FROM emp GROUP BY ROLLUP (deptno, job);
SELECT deptno, COUNT(*) cnt FROM emp GROUP BY deptno HAVING COUNT(*) > 3 ORDER BY cnt DESC, deptno;
SELECT empno, sal FROM emp WHERE deptno = 10 FOR UPDATE OF sal NOWAIT;
SELECT ename, sal, RANK() OVER (PARTITION BY deptno ORDER BY sal DESC) rnk FROM emp;
SELECT DISTINCT job FROM emp ORDER BY job;
SELECT e.ename FROM emp e WHERE EXISTS (SELECT 1 FROM emp m WHERE m.mgr = e.empno) AND e.sal > ALL (SELECT sal FROM emp WHERE deptno = 30);
SELECT ename, CASE WHEN sal > 2000 THEN 'high' ELSE 'low' END band, NVL(comm, 0) FROM emp WHERE hiredate > SYSDATE - 365 FOR UPDATE WAIT 10;
SELECT COUNT(*) FROM (SELECT deptno FROM emp UNION SELECT deptno FROM dept) u;
)";
  // One component reads the whole script, so statement boundaries are tested along with the
  // queries.
  OracleScript s(script);
  EXPECT_EQ(s.Result, 0) << Utf8(s.c.GetErrorMessages());
  ASSERT_EQ(s.Count(), 20);
  for (int32_t i = 0; i < s.Count(); ++i) {
    TSelectSqlStatement* q = s.Select(i);
    ASSERT_NE(q, nullptr) << "statement " << i;
    EXPECT_TRUE(q->Parsed) << "statement " << i;
    EXPECT_EQ(q->GetErrorCount(), 0) << "statement " << i;
    // The set operations, statements 6 to 8, have no fields and a null FromJoins, so they need a
    // branch of their own. The last query has its union inside FROM and counts as a plain one.
    if (q->SetOperator == soNone) {
      EXPECT_GT(q->GetFields()->Count(), 0) << "statement " << i;
      EXPECT_GT(q->FromJoins->GetCount(), 0) << "statement " << i;
    } else {
      ASSERT_NE(q->LeftStmt, nullptr) << "statement " << i;
      ASSERT_NE(q->RightStmt, nullptr) << "statement " << i;
      EXPECT_TRUE(q->LeftStmt->Parsed) << "statement " << i;
      EXPECT_TRUE(q->RightStmt->Parsed) << "statement " << i;
    }
  }
  // The numbers below count from 0 and follow the order of the script, so a query added in the
  // middle moves the later ones. Statement 14 is the FOR UPDATE OF sal NOWAIT and statement 18 the
  // WAIT 10.
  EXPECT_EQ(Utf8(s.Select(1)->OracleHint()), "/*+ INDEX(e emp_pk) */");
  EXPECT_NE(s.Select(9)->WithClause, nullptr);
  EXPECT_NE(s.Select(10)->Clauses().ConnectByCondition, nullptr);
  EXPECT_NE(s.Select(12)->GroupBy, nullptr);
  EXPECT_TRUE(s.Select(13)->GroupByBeforeHaving);
  EXPECT_EQ(s.Select(14)->ForUpdate->WaitMode, 1);
  EXPECT_EQ(s.Select(18)->ForUpdate->WaitValue, 10);
  EXPECT_NE(s.Select(16)->Distinct, nullptr);
}

}  // namespace selectanalysis_test
}  // namespace lz
