// The text, XML and walk a query writes from its model: statements whose
// clauses are given as override texts or hand-made fields, and real Oracle
// queries parsed and analysed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "nodes/rawnodes.h"
#include "nodes/u_parsenodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/rawtree.h"
#include "support/xmlcheck.h"

namespace lz {
namespace selecttext_test {

using test::XmlChecker;

std::string U8(WideStringView s) { return WideToUtf8(s); }

// Builds queries by hand instead of parsing them. Query and SetOp fill in override texts and Field
// adds fixed fields, so a test can look at the writer's layout without depending on the grammar or
// the analysis.
class SelectTextTest : public ::testing::Test {
 protected:
  // The format options are shared by the whole program. Resetting them before and after each test
  // keeps a changed comma or list option from reaching the next one.
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }

  // A read query whose select list and FROM list are override texts.
  TSelectSqlStatement* Query(WideStringView select, WideStringView from,
                             TDbVendor vendor = DbVOracle) {
    auto* s = new TSelectSqlStatement(vendor);
    // Owned by the fixture from here on: the caller gets a plain pointer that is valid until the
    // test ends and must not delete it.
    owned.emplace_back(s);
    // A query that is not marked as parsed is written as its source text. There is no source here,
    // so the flag has to be set for the model to be written.
    s->Parsed = true;
    s->MutableTexts().SelectListText = WideString(select);
    s->MutableTexts().FromClauseText = WideString(from);
    return s;
  }
  // A set operation over two such queries (owned by it).
  TSelectSqlStatement* SetOp(uint8_t code, WideStringView left, WideStringView right) {
    TSelectSqlStatement* s = Query(u"", u"");
    auto* l = new TSelectSqlStatement(DbVOracle);
    auto* r = new TSelectSqlStatement(DbVOracle);
    // The operands become children of the set operation, which owns them. They are not put into
    // owned as well, since that would delete them twice; LeftStmt and RightStmt just point at
    // them.
    s->AddChildStatement(l);
    s->AddChildStatement(r);
    // Both operands select from t, so a test tells them apart by their select lists.
    for (auto [q, text] : {std::pair{l, left}, std::pair{r, right}}) {
      q->Parsed = true;
      q->MutableTexts().SelectListText = WideString(text);
      q->MutableTexts().FromClauseText = u"t";
    }
    s->SetOperator = code;
    s->LeftStmt = l;
    s->RightStmt = r;
    return s;
  }
  // A field whose expression writes the text.
  TLzField* Field(TSelectSqlStatement* s, WideStringView text) {
    auto* f = new TLzField(s);
    // The expression writes exactly the text it is given, so a list's commas, breaks and indents
    // can be tested without building an expression tree.
    test::FixedText* e = nodes.Fixed(text);
    f->SetKind(kFieldExpression);
    f->SetExpression(e);
    s->GetFields()->Add(f);
    return f;
  }

  std::vector<std::unique_ptr<TSelectSqlStatement>> owned;
  test::RawTree nodes{u""};
};

TEST_F(SelectTextTest, PlainQueryClausesOnePerLine) {
  // Some override texts hold the whole clause, such as group by a, for update or top 5. Others
  // hold what follows the keyword, which the writer adds: x = 1 becomes Where x = 1, and a in
  // OrderByText becomes Order by a. A new row has to follow the form its clause uses.
  const struct {
    const char* name;
    std::function<void(TSelectSqlStatement*)> edit;
    const char16_t* expected;
  } cases[] = {
      {"select list and FROM only", [](TSelectSqlStatement*) {}, u"Select a\r\nFrom t"},
      {"WHERE", [](auto* s) { s->WhereClauseText() = u"x = 1"; },
       u"Select a\r\nFrom t\r\nWhere x = 1"},
      {"GROUP BY before HAVING",
       [](auto* s) {
         s->MutableTexts().GroupByText = u"group by a";
         s->MutableTexts().HavingText = u"count(*) > 1";
       },
       u"Select a\r\nFrom t\r\ngroup by a\r\nHaving count(*) > 1"},
      {"HAVING written first stays first",
       [](auto* s) {
         s->MutableTexts().GroupByText = u"group by a";
         s->MutableTexts().HavingText = u"count(*) > 1";
         // In the row before this one the flag is left alone and GROUP BY comes out first, so true
         // is its starting value. Setting it to false swaps the two lines and nothing else.
         s->GroupByBeforeHaving = false;
       },
       u"Select a\r\nFrom t\r\nHaving count(*) > 1\r\ngroup by a"},
      {"HAVING alone, whatever the order flag",
       [](auto* s) {
         s->MutableTexts().HavingText = u"count(*) > 1";
         // With no GROUP BY text there is nothing to swap, so the flag must not lose HAVING or
         // move it.
         s->GroupByBeforeHaving = false;
       },
       u"Select a\r\nFrom t\r\nHaving count(*) > 1"},
      {"DISTINCT, TOP and INTO",
       [](auto* s) {
         // DISTINCT and TOP share the line of the select list, in this order, whereas INTO gets a
         // line of its own before FROM.
         s->MutableTexts().DistinctText = u"distinct";
         s->MutableTexts().TopText = u"top 5";
         s->MutableTexts().IntoText = u"x, y";
       },
       u"Select distinct top 5 a\r\ninto x, y\r\nFrom t"},
      {"BULK COLLECT INTO",
       [](auto* s) {
         s->MutableTexts().IntoText = u"x";
         // Changes just the words in front of the target: bulk collect into instead of into.
         s->BulkCollect = true;
       },
       u"Select a\r\nbulk collect into x\r\nFrom t"},
      {"hierarchy, ORDER BY, LIMIT, trailing clauses",
       [](auto* s) {
         // The texts are set in the order in which the clauses are expected in the result, from
         // the hierarchy down to the restriction.
         s->MutableTexts().StartWithText = u"p is null";
         s->MutableTexts().ConnectByText = u"prior id = p";
         s->MutableTexts().OrderByText = u"a";
         s->MutableTexts().LimitText = u"10";
         s->MutableTexts().ForUpdateText = u"for update";
         s->MutableTexts().SubqueryRestrictionText = u"with read only";
       },
       u"Select a\r\nFrom t\r\nstart with p is null\r\nconnect by prior id = p\r\nOrder by a\r\n"
       u"limit 10\r\nfor update\r\nwith read only"},
      {"one blank drops a clause",
       [](auto* s) {
         // A single blank is the way to remove a clause: neither its keyword nor an empty line is
         // left behind. The loop tries this on each listed text at once, so what remains is the
         // select list and FROM.
         s->WhereClauseText() = u" ";
         for (TLzSparseText* t :
              {&s->MutableTexts().IntoText, &s->MutableTexts().TopText,
               &s->MutableTexts().GroupByText, &s->MutableTexts().HavingText,
               &s->MutableTexts().OrderByText, &s->MutableTexts().StartWithText,
               &s->MutableTexts().ConnectByText, &s->MutableTexts().LimitText,
               &s->MutableTexts().ForUpdateText, &s->MutableTexts().ForClauseText,
               &s->MutableTexts().OptionClauseText, &s->MutableTexts().ComputeText,
               &s->MutableTexts().FetchFirstText, &s->MutableTexts().SubqueryRestrictionText})
           *t = u" ";
       },
       u"Select a\r\nFrom t"},
      {"one blank is written for DISTINCT and FROM",
       [](auto* s) {
         // These two do not treat a blank as removal. Select, its blank, the blank given and the
         // blank after DISTINCT leave three blanks before a; FROM ends in its own blank and the
         // one given.
         s->MutableTexts().DistinctText = u" ";
         s->MutableTexts().FromClauseText = u" ";
       },
       u"Select   a\r\nFrom  "},
      {"body in parentheses, ORDER BY and OPTION inside the outer pair only",
       [](auto* s) {
         // The inner pair closes right after FROM. ORDER BY and OPTION follow it and stand before
         // the outer closing parenthesis.
         s->ParenCount = 1;
         s->InnerParenCount = 1;
         s->MutableTexts().OrderByText = u"a";
         s->MutableTexts().OptionClauseText = u"option (fast 1)";
       },
       u"((Select a\r\nFrom t)\r\nOrder by a\r\noption (fast 1))"},
  };
  for (const auto& c : cases) {
    // A new query for each row, so an edit cannot carry over into the next one.
    TSelectSqlStatement* s = Query(u"a", u"t");
    c.edit(s);
    EXPECT_EQ(s->GetText(), c.expected) << c.name;
  }
}

TEST_F(SelectTextTest, SetOperationsKeywordOnALineOfItsOwn) {
  const struct {
    uint8_t code;
    const char16_t* word;
  } cases[] = {
      {soUnion, u"union"},         {soUnionAll, u"union all"},         {soMinus, u"minus"},
      {soIntersect, u"intersect"}, {soIntersectAll, u"intersect all"}, {soExcept, u"except"},
      {soExceptAll, u"except all"}};
  for (const auto& c : cases) {
    TSelectSqlStatement* s = SetOp(c.code, u"a", u"b");
    EXPECT_EQ(s->GetText(), u"Select a\r\nFrom t\r\n" + WideString(c.word) + u"\r\nSelect b\r\nFrom t")
        << U8(c.word);
  }
  // With both counts at 1 the inner pair goes around the whole union, not around one operand, and
  // the union's ORDER BY stands between the two closing parentheses.
  TSelectSqlStatement* s = SetOp(soUnionAll, u"a", u"b");
  s->ParenCount = 1;
  s->InnerParenCount = 1;
  s->MutableTexts().OrderByText = u"1";
  // Removing a clause by a blank works on an operand as well: the right query shows no WHERE line.
  s->RightStmt->WhereClauseText() = u" ";
  EXPECT_EQ(s->GetText(), u"((Select a\r\nFrom t\r\nunion all\r\nSelect b\r\nFrom t)\r\nOrder by 1)");
}

TEST_F(SelectTextTest, OracleHintBeforeTheSelectList) {
  // A block hint stays on the line of the select list. A line hint needs a line break after it, or
  // the select list would become part of the comment. Two dashes inside a block hint do not count
  // as a line hint, and for SQL Server the hint is not written at all.
  const struct {
    TDbVendor vendor;
    const char16_t* hint;
    const char16_t* expected;
  } cases[] = {
      {DbVOracle, u"/*+ rule */", u"Select /*+ rule */ a\r\nFrom t"},
      {DbVOracle, u"--+ rule", u"Select --+ rule\r\na\r\nFrom t"},
      // A line hint after a block hint would comment out the select list.
      {DbVOracle, u"/*+ rule */ --+ first_rows", u"Select /*+ rule */ --+ first_rows\r\na\r\nFrom t"},
      {DbVOracle, u"/*+ a -- b */", u"Select /*+ a -- b */ a\r\nFrom t"},
      {DbVMssql, u"/*+ rule */", u"Select a\r\nFrom t"},
  };
  for (const auto& c : cases) {
    TSelectSqlStatement* s = Query(u"a", u"t", c.vendor);
    s->OracleHint() = c.hint;
    EXPECT_EQ(s->GetText(), c.expected) << U8(c.hint);
  }
}

TEST_F(SelectTextTest, SelectListByListAndCommaOptions) {
  // List option 1 and comma option 3 both keep the fields on one line. Otherwise comma option 0
  // ends a line with the comma, 1 starts the next line with it and 2 adds a blank after it. The
  // second line of the field b shows the indent: it follows a, with two columns, then nothing,
  // then one column for the comma and two for the comma and its blank. The width of Select is not
  // counted.
  const struct {
    uint8_t listOption;
    uint8_t lfComma;
    const char16_t* expected;
  } cases[] = {
      {1, 0, u"Select a,b\r\n  + 1,c\r\nFrom t"},
      {0, 0, u"Select a,\r\nb\r\n+ 1,\r\nc\r\nFrom t"},
      {0, 1, u"Select a\r\n,b\r\n + 1\r\n,c\r\nFrom t"},
      {0, 2, u"Select a\r\n, b\r\n  + 1\r\n, c\r\nFrom t"},
      {0, 3, u"Select a,b\r\n  + 1,c\r\nFrom t"},
  };
  for (const auto& c : cases) {
    // Both options are set on each pass, because they are shared and would otherwise keep the
    // values of the row before.
    FmtOpt()->SetSelectColumnListOption(c.listOption);
    FmtOpt()->LfComma = c.lfComma;
    TSelectSqlStatement* s = Query(u"", u"t");
    Field(s, u"a");
    // A field of two lines continues under the column where it starts.
    Field(s, u"b\r\n+ 1");
    Field(s, u"c");
    EXPECT_EQ(s->GetText(), c.expected) << int(c.listOption) << "/" << int(c.lfComma);
  }
}

TEST_F(SelectTextTest, SqlServerTrailingCommaOfTheSelectList) {
  // Parsed just to get a real comma token, which is then hung on hand-made field lists.
  test::RawTree script(u"select a, from t");
  for (TDbVendor vendor : {DbVMssql, DbVOracle}) {
    TSelectSqlStatement* s = Query(u"", u"t", vendor);
    Field(s, u"a");
    // The token is set for both vendors, yet just SQL Server writes it. Oracle's text ends after
    // the last field, and the formatted list text follows the same rule.
    s->GetFields()->TrailingToken = script.T(u",");
    EXPECT_EQ(s->GetText(), vendor == DbVMssql ? u"Select a,\r\nFrom t" : u"Select a\r\nFrom t");
    EXPECT_EQ(s->GetSelectListPrettyText(), vendor == DbVMssql ? u"a," : u"a");
  }
}

// DB2 writes its locking and isolation clauses in the order of the source;
// the other vendors in a fixed order.
TEST_F(SelectTextTest, LockingClausesInSourceOrderForDb2) {
  test::RawTree raw(u"select a from t with ur for update optimize for 1 row");
  TSourceToken* with = raw.T(u"with");
  with->TokenCode = 291;
  auto* isolation = raw.Slots(with, raw.T(u"ur"));
  auto* optimize = raw.Make<TLz_DummyNode>();
  // The source has two words for: number 0 belongs to FOR UPDATE, number 1 to OPTIMIZE FOR.
  optimize->SetSlots(raw.T(u"optimize"), raw.T(u"for", 1), raw.T(u"1"), raw.T(u"row"));
  // Has no tokens of its own. It marks the place of FOR UPDATE in the list, while the words come
  // from ForUpdateText.
  auto* forUpdate = raw.Make<TLz_for_update_clause>();
  auto* select = raw.Make<TLz_SelectStmt>();
  // This list is the order that DB2 follows: isolation, FOR UPDATE, OPTIMIZE. Oracle gets the same
  // tree and still writes FOR UPDATE, OPTIMIZE and isolation.
  select->Rare().Db2OptionList = raw.List({isolation, forUpdate, optimize});
  for (TDbVendor vendor : {DbVDB2, DbVOracle}) {
    TSelectSqlStatement* s = Query(u"a", u"t", vendor);
    s->ParseTreeRoot = select;
    s->MutableClauses().IsolationClause = isolation;
    s->MutableClauses().OptimizeForClause = optimize;
    s->MutableTexts().ForUpdateText = u"for update";
    EXPECT_EQ(s->GetText(), vendor == DbVDB2
                                ? u"Select a\r\nFrom t\r\nwith ur\r\nfor update\r\noptimize for 1 row"
                                : u"Select a\r\nFrom t\r\nfor update\r\noptimize for 1 row\r\nwith ur");
    // The walk meets tokens of nodes. FOR UPDATE was given as text and its node is empty, so it
    // appears in neither order, while the other two clauses follow the order of the written text.
    EXPECT_EQ(test::WalkTokens(s), vendor == DbVDB2 ? u"with ur optimize for 1 row"
                                                    : u"optimize for 1 row with ur");
  }
}

// A nested query's composed text continues under the column where the
// enclosing text ends; a query in parentheses keeps a blank after it.
TEST_F(SelectTextTest, ComposedTextAppendedIndented) {
  // ParenCount is the one difference between the two passes. The composed text has no parentheses
  // itself, so the blank at the end comes from the count alone.
  for (int32_t parens : {0, 1}) {
    TSelectSqlStatement* s = Query(u"a", u"t");
    s->ParenCount = parens;
    s->Format().ComposedText = u"Select a\r\nFrom t";
    test::FixedText* target = nodes.Fixed(u"");
    // These five columns are the indent: the first line is added right behind them, and From t
    // starts its own line with five blanks.
    target->Format().ComposedText = u"x in ";
    s->AppendIndentedText(target);
    EXPECT_EQ(target->Format().ComposedText,
              parens > 0 ? u"x in Select a\r\n     From t " : u"x in Select a\r\n     From t");
  }
}

TEST_F(SelectTextTest, XmlShapes) {
  TSelectSqlStatement* plain = Query(u"a", u"t");
  const WideString plainXml = plain->GetAsXml();
  // rfind from position 0 tests for a prefix. A plain query starts directly with fullselectstmt
  // and holds a subselectstmt; the next check makes sure that no selectstmt element is put around
  // it.
  EXPECT_EQ(plainXml.rfind(u"<fullselectstmt nestlevel=\"0\">\r\n<subselectstmt>", 0), 0u)
      << U8(plainXml);
  EXPECT_EQ(plainXml.find(u"<selectstmt>"), WideString::npos);
  EXPECT_NE(plainXml.find(u"</subselectstmt></fullselectstmt>"), WideString::npos);

  TSelectSqlStatement* union_ = SetOp(soUnionAll, u"a", u"b");
  const WideString unionXml = union_->GetAsXml();
  EXPECT_EQ(unionXml.rfind(u"<selectstmt><fullselectstmt nestlevel=\"0\">\r\n", 0), 0u)
      << U8(unionXml);
  // The set operator stands in an element of its own on a line of its own, between the two
  // operands.
  EXPECT_NE(unionXml.find(u"\r\n<setopclause>union all</setopclause>\r\n"), WideString::npos);
  EXPECT_NE(unionXml.find(u"</fullselectstmt>\r\n</selectstmt>"), WideString::npos);

  // Trailing clauses put a plain query in a selectstmt element too.
  TSelectSqlStatement* locked = Query(u"a", u"t");
  locked->MutableTexts().ForUpdateText = u"for update";
  // The parenthesis count is written as the nestlevel attribute, so 2 must come out as 2.
  locked->ParenCount = 2;
  const WideString lockedXml = locked->GetAsXml();
  EXPECT_EQ(lockedXml.rfind(u"<selectstmt><fullselectstmt nestlevel=\"2\">", 0), 0u)
      << U8(lockedXml);
  EXPECT_NE(lockedXml.find(u"<forupdateclause>for update</forupdateclause>"), WideString::npos);

  // The searches above look at fragments and would miss an unclosed tag elsewhere, so each
  // document is also checked as a whole.
  for (const WideString& xml : {plainXml, unionXml, lockedXml}) {
    EXPECT_EQ(XmlChecker::DocumentError(xml), "") << U8(xml);
  }
}

TEST_F(SelectTextTest, XmlStaysWellFormedWhateverTheClauseTexts) {
  TSelectSqlStatement* s = Query(u"a", u"t");
  // Each text holds characters that would break the XML if written as they are: angle brackets, an
  // ampersand, quotes, or the sequence in IntoText, which may not stand in character data.
  s->MutableTexts().TopText = u"top (a < b)";
  s->MutableTexts().DistinctText = u"distinct \"&";
  s->MutableTexts().IntoText = u"x]]>";
  s->MutableTexts().StartWithText = u"a < 1";
  s->MutableTexts().LimitText = u"1 & 2";
  s->MutableTexts().FetchFirstText = u"<fetch>";
  s->MutableTexts().ComputeText = u"compute <x>";
  s->MutableTexts().OptionClauseText = u"option ('<')";
  const WideString xml = s->GetAsXml();
  EXPECT_EQ(XmlChecker::DocumentError(xml), "") << U8(xml);
  // The escaped form must also be the right one: well-formed XML alone would not show a text that
  // was dropped or escaped twice.
  EXPECT_NE(xml.find(u"<topclause>top (a &lt; b)</topclause>"), WideString::npos) << U8(xml);
}


// ---- parsed Oracle queries ---------------------------------------------------------------

class ParsedQueryTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }

  // The one statement of the script, a query.
  static TSelectSqlStatement* ParseOne(TZelkorSqlParser& c, WideStringView sql) {
    c.SqlText.SetText(sql);
    // The result is not tested here, because one test passes in a query that cannot be read. The
    // caller supplies the component, since the returned pointer comes from its statement list.
    c.Parse();
    if (c.GetSqlStatements()->GetCount() != 1) {
      // An ASSERT cannot be used in a function that returns a value, so the failure is recorded by
      // hand and null is returned. Callers test for null and either go on to the next query or
      // stop.
      ADD_FAILURE() << "not one statement: " << U8(sql);
      return nullptr;
    }
    auto* s = dynamic_cast<TSelectSqlStatement*>(c.GetSqlStatements()->GetStatement(0));
    if (s == nullptr) ADD_FAILURE() << "not a query: " << U8(sql);
    return s;
  }
};

// Queries of every clause the Oracle grammar knows, one or two at a time. Their
// rebuilt text going round (parse, rebuild, parse again) is checked with the
// SQL cases in tests/sql/oracle.
const char16_t* const kQueries[] = {
    u"select a, b from t",
    u"select distinct a from t where a > 1 and b < 2",
    u"select t.a, u.b x from t, u where t.id = u.id",
    u"select a from t join u on t.id = u.id left outer join v on v.id = u.id",
    u"select a, count(*) from t group by a having count(*) > 1",
    u"select a from t having count(*) > 1 group by a",
    u"select a from t order by a desc, b",
    u"select a from t union all select b from u",
    u"select a from t union select b from u minus select c from v",
    u"(select a from t) union (select b from u) order by 1",
    u"((select a from t) order by a)",
    u"select /*+ first_rows */ a from t",
    u"select --+ rule\r\n a from t",
    u"select a into x from t",
    u"select empno, mgr from emp start with mgr is null connect by prior empno = mgr",
    u"select a from (select a from t) s where s.a = 1",
    u"select (select max(b) from u) m from t",
    u"with c as (select a from t) select a from c",
    u"with c (x, y) as (select a, b from t), d as (select 1 from dual) select x from c",
    u"select a from t where exists (select 1 from u where u.id = t.id)",
    u"select a from t where a in (select b from u) order by a",
    u"select a from t for update of a nowait",
    u"(select a from t) for update",
    u"select case when a = 1 then 'x' else 'y' end c from t",
    u"select a from t intersect select b from u",
    u"select a from t where current of c1",
};

// The walk meets the statement's own tokens, each once, in source order
// (comments and the terminator are no part of the tree).
TEST_F(ParsedQueryTest, WalkMeetsEveryTokenInSourceOrder) {
  for (const char16_t* sql : kQueries) {
    // A new component for each query, so nothing of the previous parse can affect the next.
    TZelkorSqlParser c(DbVOracle);
    TSelectSqlStatement* s = ParseOne(c, sql);
    // ParseOne has already recorded the failure, and the remaining queries are still tested.
    if (s == nullptr) continue;
    WideString expected;
    for (int32_t i = 0; i < s->SourceTokens->Count(); ++i) {
      TSourceToken* t = s->SourceTokens->GetToken(i);
      // Leaves out tokens without a code, blanks and line breaks, and the terminator. Comments are
      // dropped on the next line.
      if (t->TokenCode == 0 || !t->IsSolid() || t == s->TerminatorToken) continue;
      if (t->TokenType == ttBlockComment || t->TokenType == ttLineComment) continue;
      if (!expected.empty()) expected += u' ';
      expected += t->GetTokenText().View();
    }
    // Comparing the joined texts catches a token that is missing, met twice or out of order in a
    // single check, and the message shows where the two lists part.
    EXPECT_EQ(test::WalkTokens(s), expected) << U8(sql);
  }
}

TEST_F(ParsedQueryTest, XmlIsWellFormed) {
  for (const char16_t* sql : kQueries) {
    TZelkorSqlParser c(DbVOracle);
    TSelectSqlStatement* s = ParseOne(c, sql);
    if (s == nullptr) continue;
    const WideString xml = s->GetAsXml();
    EXPECT_EQ(XmlChecker::DocumentError(xml), "") << U8(sql) << "\n" << U8(xml);
  }
}

// ALL after INTERSECT has a code of its own; after MINUS only its token
// marks it. Both reach the text and the XML: without ALL the result changes.
TEST_F(ParsedQueryTest, SetOperatorAllIsWritten) {
  // The first two rows both write ALL, but just INTERSECT ALL has a code of its own. Code that
  // looks at SetOperator alone cannot tell minus all from minus.
  const struct {
    const char16_t* sql;
    uint8_t code;
    const char16_t* word;
  } cases[] = {
      {u"select a from t intersect all select b from u", soIntersectAll, u"intersect all"},
      {u"select a from t minus all select b from u", soMinus, u"minus all"},
      {u"select a from t minus select b from u", soMinus, u"minus"},
  };
  for (const auto& c : cases) {
    TZelkorSqlParser p(DbVOracle);
    TSelectSqlStatement* s = ParseOne(p, c.sql);
    ASSERT_NE(s, nullptr) << U8(c.sql);
    EXPECT_EQ(s->SetOperator, c.code) << U8(c.sql);
    // The line breaks on both sides make this a test of the whole line: a search for minus alone
    // would also succeed on minus all. The element tags do the same for the XML below.
    EXPECT_NE(s->GetText().find(u"\r\n" + WideString(c.word) + u"\r\n"), WideString::npos)
        << U8(c.sql) << "\n" << U8(s->GetText());
    EXPECT_NE(s->GetAsXml().find(u"<setopclause>" + WideString(c.word) + u"</setopclause>"),
              WideString::npos)
        << U8(c.sql);
  }
}

// A query that cannot be read is written as its source: nothing the caller
// did not remove vanishes.
TEST_F(ParsedQueryTest, UnreadQueryKeepsItsSourceText) {
  TZelkorSqlParser c(DbVOracle);
  TSelectSqlStatement* s = ParseOne(c, u"select a, from t where a = = 1");
  ASSERT_NE(s, nullptr);
  // With Parsed false the text is the source as written, lower-case keywords and doubled equals
  // sign included, where a rebuilt text would start with Select.
  EXPECT_FALSE(s->Parsed);
  EXPECT_EQ(s->GetText(), u"select a, from t where a = = 1");

  // A nested query whose analysis failed keeps its text from parenthesis
  // to parenthesis inside the rebuilt statement.
  TZelkorSqlParser nested(DbVOracle);
  s = ParseOne(nested, u"select x from ((select a from t union select b from u) order by 1) s");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->GetTables()->Count(), 1);
  TSelectSqlStatement* subquery = s->GetTables()->GetItem(0)->Subquery();
  ASSERT_NE(subquery, nullptr);
  // The query read correctly, so the failure is set by hand. The outer statement stays parsed and
  // is rebuilt around it, which shows in the expected text: Select and From with a capital
  // outside, the lower-case source with both pairs of parentheses inside.
  subquery->Parsed = false;
  EXPECT_EQ(s->GetText(),
            u"Select x\r\nFrom ((select a from t union select b from u) order by 1) s");
}

// The layout steps through the component's pretty print: keywords padded to
// one width, clauses one a line, nested queries under their own parenthesis.
TEST_F(ParsedQueryTest, LayoutOfClausesAndNestedQueries) {
  // By default keywords are padded to the width of SELECT and one blank: FROM gets three blanks,
  // and GROUP BY gets two between its words. A nested query is moved under its first word: WHERE,
  // a and IN with the parenthesis take 13 columns, so the nested FROM has 13 blanks before it.
  const struct {
    const char* name;
    std::function<void()> options;
    const char16_t* sql;
    const char16_t* expected;
  } cases[] = {
      {"clauses", [] {}, u"select a, b from t where a = 1 group by a, b having count(*) > 1 order by a",
       u"SELECT a,\r\n       b\r\nFROM   t\r\nWHERE  a = 1\r\nGROUP  BY a,\r\n          b\r\nHAVING COUNT(*) > 1\r\n"
       u"ORDER  BY a"},
      {"union all", [] {}, u"select a from t union all select b from u",
       u"SELECT a\r\nFROM   t\r\nUNION ALL\r\nSELECT b\r\nFROM   u"},
      {"operands in parentheses", [] {}, u"(select a from t) union (select b from u) order by 1",
       u"(SELECT a\r\n FROM   t)\r\nUNION\r\n(SELECT b\r\n FROM   u)\r\nORDER  BY 1"},
      {"blanks inside the parentheses", [] { FmtOpt()->SpaceInsideSetOperandParentheses = 1; },
       u"(select a from t) union (select b from u)",
       u"( SELECT a\r\n  FROM   t )\r\nUNION\r\n( SELECT b\r\n  FROM   u )"},
      {"body and ORDER BY in two pairs", [] {}, u"((select a from t) order by a)",
       u"((SELECT a\r\n  FROM   t)\r\n ORDER  BY a)"},
      {"subqueries under their parenthesis", [] {},
       u"select (select max(b) from u) m from (select a from t) s where a in (select c from v)",
       u"SELECT (SELECT MAX(b)\r\n        FROM   u) m\r\nFROM   (SELECT a\r\n        FROM   t) s\r\n"
       u"WHERE  a IN (SELECT c\r\n             FROM   v)"},
      {"keywords right-aligned", [] { FmtOpt()->SetKeywordAlign(1); },
       u"select a from t where a = 1 order by a",
       u"SELECT a\r\n  FROM t\r\n WHERE a = 1\r\n ORDER BY a"},
      {"AND under WHERE", [] { FmtOpt()->AndOrUnderWhere = 1; },
       u"select a from t where a = 1 and b = 2",
       u"SELECT a\r\nFROM   t\r\nWHERE  a = 1\r\n   AND b = 2"},
      {"WHERE condition on a new line", [] { FmtOpt()->WhereClauseInNewLine = 1; },
       u"select a from t where a = 1", u"SELECT a\r\nFROM   t\r\nWHERE\r\n  a = 1"},
      {"select items on new lines", [] { FmtOpt()->SetSelectItemInNewLine(1); },
       u"select distinct a, b from t", u"SELECT DISTINCT\r\n  a,\r\n  b\r\nFROM   t"},
      {"WITH body on a new line", [] {}, u"with c as (select a from t) select a from c",
       u"WITH c\r\n     AS (SELECT a\r\n         FROM   t)\r\nSELECT a\r\nFROM   c"},
      {"WITH body on the same line", [] { FmtOpt()->CteBodyInNewLine = 0; },
       u"with c as (select a from t) select a from c",
       u"WITH c AS (SELECT a\r\n           FROM   t)\r\nSELECT a\r\nFROM   c"},
      {"comment before the select list", [] {}, u"select /* c */\r\na from t",
       u"SELECT /* c */ a\r\nFROM   t"},
  };
  for (const auto& c : cases) {
    // SetUp runs once for the whole test, so the defaults have to be restored for each row before
    // its own option is set.
    FmtOpt()->SetDefaults();
    c.options();
    TZelkorSqlParser p(DbVOracle);
    p.SqlText.SetText(c.sql);
    EXPECT_EQ(p.PrettyPrint(), 0) << c.name;
    // The loop below removes line breaks at the end of the text, so the expected strings can stop
    // at the last word.
    WideString text = p.GetFormattedSqlText().Text();
    while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r')) text.pop_back();
    EXPECT_EQ(text, c.expected) << c.name << "\n" << U8(text);
  }
}

TEST_F(ParsedQueryTest, WithItemTexts) {
  TZelkorSqlParser c(DbVOracle);
  TSelectSqlStatement* s = ParseOne(c, u"with c (x, y) as (select a, b from t) select x from c");
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->WithClause, nullptr);
  ASSERT_EQ(s->WithClause->Items.Count(), 1);
  TCommonTableExpression* item = s->WithClause->Items.Get(0);
  // The walk gives the source tokens as written, with select in lower case, while the two texts
  // after it are rebuilt.
  EXPECT_EQ(test::WalkTokens(item), u"c ( x , y ) as ( select a , b from t )");
  // The plain text puts no blank after the item's name or between its columns, and the lines of
  // the query inside start at the left edge.
  EXPECT_EQ(item->GetAsText(), u"c(x,y) as (Select a,\r\nb\r\nFrom t)");
  // AS starts a line (its case by the options); the query continues under
  // its first line.
  EXPECT_EQ(item->GetPrettyText(), u"c(x,y)\r\nAS (Select a,\r\n   b\r\n   From t)");
  // The text replaces the whole item, so the column list x and y is gone as well. The enclosing
  // statement writes the new text after its own word with.
  item->SetAsText(u"c as (select 1 from dual)");
  EXPECT_EQ(s->GetText(), u"with c as (select 1 from dual)\r\nSelect x\r\nFrom c");
}

// The formatted list texts a printer composes from: separators with their
// comments, by the comma option; aliases lined up, the first item's under
// the later ones' when the commas lead.
TEST_F(ParsedQueryTest, FormattedListTexts) {
  // The aliases line up with the longest name, bbb. With commas at the line end x and y start
  // after four columns. A leading comma moves y to five and a comma with a blank to six, and the
  // first item, which has no comma, gets the extra blanks instead. The comment after the second
  // comma stays behind that comma in each form.
  const struct {
    uint8_t lfComma;
    const char16_t* select;
    const char16_t* from;
    const char16_t* orderBy;
  } cases[] = {
      {0, u"a   x,\r\nbbb y, /* c */\r\ncc", u"t,\r\nu", u"a,\r\nb desc"},
      {1, u"a    x\r\n,bbb y\r\n, /* c */cc", u"t\r\n,u", u"a\r\n,b desc"},
      {2, u"a     x\r\n, bbb y\r\n, /* c */ cc", u"t\r\n, u", u"a\r\n, b desc"},
  };
  for (const auto& c : cases) {
    FmtOpt()->SetDefaults();
    // Leaves the keywords as written, so desc stays in lower case and the rows differ by the comma
    // option alone.
    FmtOpt()->SetKeywordCase(kCaseNoChange);
    FmtOpt()->LfComma = c.lfComma;
    TZelkorSqlParser p(DbVOracle);
    TSelectSqlStatement* s =
        ParseOne(p, u"select a x, bbb y, /* c */ cc from t, u order by a, b desc;");
    ASSERT_NE(s, nullptr);
    // The texts are asked for directly on the parsed statement; no pretty print has to run first.
    EXPECT_EQ(s->GetSelectListPrettyText(), c.select) << int(c.lfComma);
    EXPECT_EQ(s->GetFromPrettyText(), c.from) << int(c.lfComma);
    EXPECT_EQ(s->GetOrderByPrettyText(), c.orderBy) << int(c.lfComma);
  }
}

}  // namespace selecttext_test
}  // namespace lz
