// What a script's statements and their models make only on first use: read
// before it exists, after it is made, over another analysis and another
// parse of the script, and freed with the statements (the sanitizers watch
// every step).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/lzsqlparser.h"
#include "platform/widestr.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzjoin.h"
#include "statementstructure/selectstatement.h"

namespace lz {
namespace statementparts_test {

TSelectSqlStatement* Query(TZelkorSqlParser& C, int32_t Index) {
  return dynamic_cast<TSelectSqlStatement*>(C.GetSqlStatements()->GetStatement(Index));
}

// Parses the script, expecting every statement a query without errors.
void ParseQueries(TZelkorSqlParser& C, const char16_t* Script, int32_t Count) {
  C.SqlText.SetText(Script);
  ASSERT_EQ(C.Parse(), 0);
  ASSERT_EQ(C.GetSqlStatements()->GetCount(), Count);
  for (int32_t i = 0; i < Count; ++i) {
    ASSERT_NE(Query(C, i), nullptr) << i;
    EXPECT_TRUE(Query(C, i)->Parsed) << i;
  }
}

// The end the parser reads stands past a statement's own tokens: they stay
// the script's tokens the splitter gave it, parse after parse, and the raw
// text of a parsed statement keeps its final ";".
TEST(StatementParts, AParseAddsNoTokenToTheStatement) {
  TZelkorSqlParser c(DbVOracle);
  ParseQueries(c, u"select 1 from dual;\nselect 2 from dual;\n", 2);
  for (int32_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    TCustomSqlStatement* s = c.GetSqlStatements()->GetStatement(i);
    const int32_t count = s->SourceTokens->Count();
    ASSERT_GT(count, 0);
    const TSourceToken* first = s->GetFirstToken();
    const TSourceToken* last = s->GetLastToken();
    EXPECT_NE(last->TokenCode, 0);
    EXPECT_EQ(last->OwnerList, c.GetSourceTokenList());
    EXPECT_EQ(last->PosInList - first->PosInList + 1, count);
    for (int run = 0; run < 2; ++run) {
      EXPECT_EQ(s->Parse(), 0);
      EXPECT_EQ(s->SourceTokens->Count(), count);
      EXPECT_EQ(s->GetLastToken(), last);
    }
    EXPECT_EQ(s->GetRawText(), i == 0 ? u"select 1 from dual;" : u"select 2 from dual;");
  }
}

// A table's rarer clauses live in a part made when the analysis meets one;
// the plain table reads them as absent. Analysed again, each statement
// gives the same model and text.
TEST(StatementParts, RareTableClausesAcrossAnotherAnalysis) {
  const struct {
    const char16_t* sql;
    bool sample, flashback;
  } cases[] = {
      {u"SELECT a FROM t x", false, false},
      {u"SELECT a FROM t PARTITION (p) SAMPLE BLOCK (10) SEED (3) x", true, false},
      {u"SELECT a FROM t AS OF TIMESTAMP SYSDATE - 1", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.sql));
    TZelkorSqlParser component(DbVOracle);
    ParseQueries(component, c.sql, 1);
    TSelectSqlStatement* s = Query(component, 0);
    const WideString text = s->GetText();
    for (int analysis = 0; analysis < 2; ++analysis) {
      ASSERT_EQ(s->GetTables()->Count(), 1);
      const TLzTable* table = s->GetTables()->GetItem(0);
      EXPECT_EQ(table->Parts().SampleClause != nullptr, c.sample);
      EXPECT_EQ(table->Parts().FlashbackClause != nullptr, c.flashback);
      EXPECT_EQ(table->Parts().HintList, nullptr);
      ASSERT_EQ(s->GetFields()->Count(), 1);
      EXPECT_EQ(s->GetFields()->GetField(0)->Column().DataType, nullptr);
      ASSERT_NE(s->FromJoins, nullptr);
      EXPECT_EQ(s->FromJoins->GetCount(), 1);
      EXPECT_EQ(s->FromJoins->GetJoin(0)->JoinItems.GetCount(), 0);
      EXPECT_EQ(s->GetText(), text);
      ASSERT_EQ(s->Analyze(nullptr), 0);
    }
  }
}

// Override texts are made with the first one set. Another analysis clears
// those of the clauses it reads anew and keeps the others.
TEST(StatementParts, OverrideTextsAcrossAnotherAnalysis) {
  TZelkorSqlParser c(DbVOracle);
  ParseQueries(c, u"select a from t;\n", 1);
  TSelectSqlStatement* s = Query(c, 0);
  EXPECT_TRUE(s->Texts().SelectListText.empty());
  EXPECT_EQ(s->GetSelectListText(), u"a");
  s->MutableTexts().SelectListText = u"b";
  s->MutableTexts().DistinctText = u"distinct";
  EXPECT_EQ(s->GetSelectListText(), u"b");
  EXPECT_EQ(s->GetDistinctText(), u"distinct");
  ASSERT_EQ(s->Analyze(nullptr), 0);
  EXPECT_EQ(s->GetSelectListText(), u"a");
  EXPECT_EQ(s->GetDistinctText(), u"distinct");
}

// A query without FROM has no join list; a set operation reads its FROM
// lists into its operands only. XML and text read the absent list.
TEST(StatementParts, JoinListsOnlyWhereAFromIs) {
  TZelkorSqlParser c(DbVOracle);
  ParseQueries(c, u"select 1 from dual union all select 2 from dual;\n", 1);
  TSelectSqlStatement* s = Query(c, 0);
  EXPECT_EQ(s->FromJoins, nullptr);
  ASSERT_NE(s->LeftStmt, nullptr);
  ASSERT_NE(s->RightStmt, nullptr);
  for (TSelectSqlStatement* operand : {s->LeftStmt, s->RightStmt}) {
    ASSERT_NE(operand->FromJoins, nullptr);
    EXPECT_EQ(operand->FromJoins->GetCount(), 1);
  }
  EXPECT_EQ(s->GetFromText(), u"");
  EXPECT_NE(s->GetAsXml().find(u"dual"), WideString::npos);
  s->ResetAnalysis();
  EXPECT_EQ(s->FromJoins, nullptr);
}

// A FROM clause of tables alone gets its joins when they are first read, a
// statement its list of table tokens too: the joins in the order of the
// FROM items, each linked with its table, the same over another analysis,
// as a FROM clause with a join, which builds them at once, has them.
TEST(StatementParts, JoinsAndTableTokensWhenFirstRead) {
  const struct {
    const char16_t* sql;
    std::vector<WideString> firstTables;  // of each join
    std::vector<WideString> tableTokens;
  } cases[] = {
      {u"select a from t", {u"t"}, {u"t"}},
      {u"select a from t x, u, v y", {u"t", u"u", u"v"}, {u"t", u"u", u"v"}},
      {u"select a from t, u join v on u.a = v.a, w", {u"t", u"u", u"w"}, {u"t", u"u", u"v", u"w"}},
      // More tables than the list first makes room for, twice over.
      {u"select a from t1, t2, t3, t4, t5, t6, t7, t8, t9",
       {u"t1", u"t2", u"t3", u"t4", u"t5", u"t6", u"t7", u"t8", u"t9"},
       {u"t1", u"t2", u"t3", u"t4", u"t5", u"t6", u"t7", u"t8", u"t9"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.sql));
    TZelkorSqlParser component(DbVOracle);
    ParseQueries(component, c.sql, 1);
    TSelectSqlStatement* s = Query(component, 0);
    // Read before the query's joins, a first table's join makes them.
    const auto expectTableJoins = [&] {
      TLzTableList* tables = s->GetTables();
      for (int32_t i = 0; i < tables->Count(); ++i) {
        TLzTable* table = tables->GetItem(i);
        TLzJoin* join = table->Join;
        const bool first = std::find(c.firstTables.begin(), c.firstTables.end(), table->GetName()) !=
                           c.firstTables.end();
        if (!first) {
          EXPECT_EQ(join, nullptr);
          continue;
        }
        ASSERT_NE(join, nullptr);
        EXPECT_EQ(join->GetFirstTable(), table);
      }
    };
    expectTableJoins();
    // Counted before the list is asked for, and after.
    EXPECT_EQ(s->TableTokenCount(), static_cast<int32_t>(c.tableTokens.size()));
    TSourceTokenList* tokens = s->GetTableTokens();
    EXPECT_EQ(s->TableTokenCount(), tokens->Count());
    ASSERT_EQ(tokens->Count(), static_cast<int32_t>(c.tableTokens.size()));
    for (int32_t i = 0; i < tokens->Count(); ++i) {
      EXPECT_EQ(tokens->GetToken(i)->GetTokenText(), c.tableTokens[static_cast<size_t>(i)]);
    }
    const WideString text = s->GetText();
    for (int analysis = 0; analysis < 2; ++analysis) {
      if (analysis > 0) expectTableJoins();
      ASSERT_NE(s->FromJoins, nullptr);
      ASSERT_EQ(s->FromJoins->GetCount(), static_cast<int32_t>(c.firstTables.size()));
      for (int32_t i = 0; i < s->FromJoins->GetCount(); ++i) {
        TLzJoin* join = s->FromJoins->GetJoin(i);
        ASSERT_NE(join->GetFirstTable(), nullptr);
        EXPECT_EQ(join->GetFirstTable()->GetName(), c.firstTables[static_cast<size_t>(i)]);
        EXPECT_EQ(join->GetFirstTable()->Join, join);
      }
      EXPECT_EQ(s->GetText(), text);
      ASSERT_EQ(s->Analyze(nullptr), 0);
    }
  }
}

// The table and function tokens recorded before anybody reads their list
// are counted without it, and the list then made holds them in order.
TEST(StatementParts, ObjectTokensBeforeTheirListIsRead) {
  const struct {
    const char16_t* sql;
    std::vector<WideString> tables;
    std::vector<WideString> functions;
  } cases[] = {
      {u"select a from t", {u"t"}, {}},
      {u"select f(a), g(b) from t, u", {u"t", u"u"}, {u"f", u"g"}},
      {u"select f(a), g(b), h(c), k(d), m(e) from t1, t2, t3, t4, t5, t6",
       {u"t1", u"t2", u"t3", u"t4", u"t5", u"t6"},
       {u"f", u"g", u"h", u"k", u"m"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.sql));
    TZelkorSqlParser component(DbVOracle);
    ParseQueries(component, c.sql, 1);
    TSelectSqlStatement* s = Query(component, 0);
    EXPECT_EQ(s->TableTokenCount(), static_cast<int32_t>(c.tables.size()));
    const auto expectTexts = [](TSourceTokenList* Tokens, const std::vector<WideString>& Texts) {
      ASSERT_EQ(Tokens->Count(), static_cast<int32_t>(Texts.size()));
      for (int32_t i = 0; i < Tokens->Count(); ++i) {
        EXPECT_EQ(Tokens->GetToken(i)->GetTokenText(), Texts[static_cast<size_t>(i)]);
      }
    };
    expectTexts(s->GetTableTokens(), c.tables);
    expectTexts(s->GetFunctionTokens(), c.functions);
  }
}

// The statement's own rarely used lists: empty when read before anything
// was recorded, holding what was recorded after, and freed with the
// statement whether the script is parsed again or the component goes.
TEST(StatementParts, RareStatementListsBeforeAndAfterUse) {
  auto c = std::make_unique<TZelkorSqlParser>(DbVOracle);
  ParseQueries(*c, u"select a from t;\nselect b from u;\n", 2);
  TCustomSqlStatement* first = Query(*c, 0);
  EXPECT_EQ(first->GetBindVariables()->Count(), 0);
  EXPECT_EQ(first->GetIndexTokens()->Count(), 0);
  EXPECT_EQ(first->GetInspectedObjects()->Count(), 0);
  const int32_t parsed = first->GetChildNodes()->Count();
  EXPECT_GT(parsed, 0);
  auto* extra = new TLz_Node(nullptr);
  extra->SetOwnstmt(first);
  EXPECT_EQ(first->GetChildNodes()->Count(), parsed + 1);
  first->InspectDBObjects();
  EXPECT_GT(first->GetInspectedObjects()->Count(), 0);
  EXPECT_GT(first->GetTableTokens()->Count(), 0);
  // Parsed again: the statements and what they made go, the new ones start
  // without those lists.
  ParseQueries(*c, u"select a from t;\nselect b from u;\n", 2);
  EXPECT_EQ(Query(*c, 0)->GetInspectedObjects()->Count(), 0);
  Query(*c, 1)->InspectDBObjects();
  c.reset();
  delete extra;
}

}  // namespace statementparts_test
}  // namespace lz
