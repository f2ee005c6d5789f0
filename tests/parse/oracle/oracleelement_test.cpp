// The Oracle-only query clause nodes as the grammar builds them: their plain
// texts, their walks in text order, and the REFERENCING clause built by hand.
#include "parse/oracle/oracleelement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "format/lzformat.h"
#include "nodes/rawnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/oracle/lzparseroraclesql.h"
#include "platform/widestr.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"
#include "support/oraclegrammar.h"

namespace lz {
namespace oracleelement_test {

class Parsed : public test::OracleGrammar {
 public:
  explicit Parsed(std::u16string_view text) : OracleGrammar(text) {
    ok = statement.Parse() == 0;
  }
  TLz_SelectStmt* Select() { return lz_cast<TLz_SelectStmt>(statement.GetParseTreeRoot()); }
  TLz_TableRef* Table(int i = 0) { return lz_cast<TLz_TableRef>(Select()->FromList->GetItem(i)); }

  bool ok = false;
};

// The tokens a walk passes to Visit, in order.
class TokenRecorder : public TLzVisitorAbs {
 public:
  void Visit(TLzVisitedAbs* Item) override {
    if (auto* token = dynamic_cast<TSourceToken*>(Item)) {
      if (!text.empty()) text += " ";
      text += WideToUtf8(WideString(token->GetTokenText().View()));
    }
  }
  std::string text;
};

// The plain text with white-space runs made one blank and no blank at the
// end: the expressions inside bring the white space that follows them.
std::string Plain(TLz_Node* Node) {
  std::string in = WideToUtf8(Node->GetAsText()), out;
  for (char c : in) {
    const bool space = c == ' ' || c == '\r' || c == '\n';
    if (space && (out.empty() || out.back() == ' ')) continue;
    out += space ? ' ' : c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}
std::string Walked(TLz_Node* Node) {
  TokenRecorder r;
  Node->Iterate(&r);
  return r.text;
}

class OracleElementTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }
};

TEST_F(OracleElementTest, FlashbackClauses) {
  const struct {
    const char16_t* text;
    const char* plain;
  } cases[] = {
      {u"SELECT a FROM t AS OF TIMESTAMP x", "AS OF TIMESTAMP x"},
      {u"SELECT a FROM t as of scn 5", "as of scn 5"},
      {u"SELECT a FROM t VERSIONS BETWEEN SCN a AND b", "VERSIONS BETWEEN SCN a AND b"},
  };
  for (const auto& c : cases) {
    Parsed p(c.text);
    ASSERT_TRUE(p.ok) << WideToUtf8(c.text);
    auto* f = lz_cast<TLz_FlashbackClause>(p.Table()->FlashbackClause());
    EXPECT_EQ(f->NodeKind, nkFlashbackClause);
    EXPECT_EQ(Plain(f), c.plain);
    EXPECT_EQ(Walked(f), c.plain);
  }
}

TEST_F(OracleElementTest, PxGranuleWritesNoBlankInsideItsParentheses) {
  Parsed p(u"SELECT a FROM t PX_GRANULE ( 0 , BLOCK_RANGE , DYNAMIC ) x");
  ASSERT_TRUE(p.ok);
  auto* g = lz_cast<TLz_PxGranuleClause>(p.Table()->OracleClause());
  EXPECT_EQ(g->NodeKind, nkPxGranuleClause);
  // The expression's own text may carry the blank that followed it.
  const std::string text = Plain(g);
  EXPECT_EQ(text.rfind("PX_GRANULE(0", 0), 0u) << text;
  EXPECT_EQ(text.substr(text.find(',')), ", BLOCK_RANGE, DYNAMIC)") << text;
  EXPECT_EQ(Walked(g), "PX_GRANULE ( 0 , BLOCK_RANGE , DYNAMIC )");
}

TEST_F(OracleElementTest, KeepWritesBlanksAroundItsParentheses) {
  Parsed p(u"SELECT MAX(sal) KEEP (DENSE_RANK LAST ORDER BY x DESC, y) FROM t");
  ASSERT_TRUE(p.ok);
  auto* call = lz_cast<TLzCustomExpression>(
      lz_cast<TLz_ResTarget>(p.Select()->SelectList->GetItem(0))->Value);
  TLz_AnalyticFunction* analytic = lz_cast<TLz_FuncCall>(call->LeftOperand)->AnalyticPart;
  EXPECT_EQ(analytic->OverToken, nullptr);
  auto* keep = lz_cast<TLz_KeepDenseRankClause>(analytic->PrefixNode);
  EXPECT_EQ(keep->NodeKind, nkKeepDenseRankClause);
  EXPECT_EQ(Plain(keep), "KEEP ( DENSE_RANK LAST ORDER BY x DESC, y )");
  EXPECT_EQ(Walked(keep), "KEEP ( DENSE_RANK LAST ORDER BY x DESC , y )");
  // A later item without its comma still gets one in the text, none in the walk.
  auto* items = static_cast<TLz_List*>(keep->OrderBy->Node5);
  lz_cast<TLz_Node>(items->GetItem(1))->SetSeparatorToken(nullptr);
  EXPECT_EQ(Plain(keep), "KEEP ( DENSE_RANK LAST ORDER BY x DESC, y )");
  EXPECT_EQ(Walked(keep), "KEEP ( DENSE_RANK LAST ORDER BY x DESC y )");
}

TEST_F(OracleElementTest, AnalyticPartsWriteAndWalkTheirOrderBy) {
  const struct {
    const char16_t* text;
    const char* plain;
    const char* walked;
  } cases[] = {
      {u"SELECT ROW_NUMBER() OVER (ORDER BY x DESC) FROM t", "OVER(ORDER BY x DESC)",
       "OVER ( ORDER BY x DESC )"},
      {u"SELECT SUM(a) OVER (PARTITION BY b ORDER BY x, y ROWS UNBOUNDED PRECEDING) FROM t",
       "OVER(PARTITION BY b ORDER BY x,y ROWS UNBOUNDED PRECEDING)",
       "OVER ( PARTITION BY b ORDER BY x , y ROWS UNBOUNDED PRECEDING )"},
      {u"SELECT LISTAGG(a, ',') WITHIN GROUP (ORDER BY a) FROM t", "WITHIN GROUP ( ORDER BY a )",
       "WITHIN GROUP ( ORDER BY a )"},
  };
  for (const auto& c : cases) {
    Parsed p(c.text);
    ASSERT_TRUE(p.ok) << WideToUtf8(c.text);
    auto* call = lz_cast<TLzCustomExpression>(
        lz_cast<TLz_ResTarget>(p.Select()->SelectList->GetItem(0))->Value);
    TLz_AnalyticFunction* analytic = lz_cast<TLz_FuncCall>(call->LeftOperand)->AnalyticPart;
    EXPECT_EQ(Plain(analytic), c.plain);
    EXPECT_EQ(Walked(analytic), c.walked);
  }
}

TEST_F(OracleElementTest, ReferencingClauseItemsWithAndWithoutAs) {
  Parsed p(u"REFERENCING OLD AS o NEW n");
  TSourceTokenList& t = p.tokens;
  std::vector<TSourceToken*> words;
  for (int32_t i = 0; i < t.Count(); ++i) {
    if (!t[i]->GetTokenText().View().empty() && t[i]->GetTokenText().View() != u" ") words.push_back(t[i]);
  }
  ASSERT_GE(words.size(), 6u);
  TLzComponent owner;
  auto* clause = new TLz_OracleReferencingClause(&owner);
  auto* items = new TLz_List(&owner);
  auto* name1 = new TLz_Attr(&owner);
  name1->relname = words[3];
  auto* name2 = new TLz_Attr(&owner);
  name2->relname = words[5];
  auto* item1 = new TLz_DummyNode(&owner);
  item1->SetSlot(1, words[1]);
  item1->SetSlot(2, words[2]);
  item1->Node1 = name1;
  auto* item2 = new TLz_DummyNode(&owner);
  item2->SetSlot(1, words[4]);
  item2->Node1 = name2;
  items->Add(item1);
  items->Add(item2);
  clause->ReferencingToken = words[0];
  clause->Items = items;
  EXPECT_EQ(clause->NodeKind, nkOracleReferencingClause);
  EXPECT_EQ(Plain(clause), "REFERENCING OLD AS o NEW n");
  EXPECT_EQ(Walked(clause), "REFERENCING OLD AS o NEW n");
  EXPECT_EQ(clause->ClearReferences(), 0);
  EXPECT_EQ(clause->Analyze(nullptr), 0);
}

// ---- layout ----------------------------------------------------------------------------------

// A script parsed by the component, with the first spacing derived from it
// (all on one line), ready for a clause node to be laid out by hand: the
// statements' own layout does not reach these clauses.
class LaidOut {
 public:
  explicit LaidOut(std::u16string_view text) {
    c.SqlText.SetText(text);
    c.Parse();
    TSourceTokenList& list = *c.GetSourceTokenList();
    // The tokens stand alone under the clause: a statement whose analysis is
    // not there yet must not keep them in their input layout.
    for (int32_t i = 0; i < list.Count(); ++i) list[i]->Statement = nullptr;
    c.InitTokenSpacing();
  }
  TLz_SelectStmt* Select() {
    return lz_cast<TLz_SelectStmt>(c.GetSqlStatements()->GetStatement(0)->GetParseTreeRoot());
  }
  TSourceToken* Tok(std::u16string_view text) {
    TSourceTokenList& list = *c.GetSourceTokenList();
    for (int32_t i = 0; i < list.Count(); ++i) {
      if (SameTextInvariant(list[i]->GetTokenText().View(), text)) return list[i];
    }
    ADD_FAILURE() << "no token " << WideToUtf8(WideString(text));
    return nullptr;
  }
  // The node's tokens as laid out, without the blanks that end a line or the text.
  std::string Rendered(TLz_Node* Node) {
    Node->Render(ofSql, true, true, 0);
    std::string out;
    for (char ch : WideToUtf8(Node->GetOutputText())) {
      if (ch == '\r') {
        while (!out.empty() && out.back() == ' ') out.pop_back();
        continue;
      }
      out += ch;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
  }

  TZelkorSqlParser c{DbVOracle};
};

// Each clause keeps the later lines of its parts under their first
// character: a line break inside a part stands for what a deeper layout
// would put there.
TEST_F(OracleElementTest, LayoutKeepsContinuationLinesUnderThePart) {
  {
    LaidOut p(u"SELECT a FROM t PX_GRANULE(x + y, BLOCK_RANGE, DYNAMIC)");
    ASSERT_NE(p.Select(), nullptr);
    auto* g = lz_cast<TLz_PxGranuleClause>(
        lz_cast<TLz_TableRef>(p.Select()->FromList->GetItem(0))->OracleClause());
    p.Tok(u"y")->SetLineBreakBefore(1);
    g->Layout(nullptr, false, 0, 0, nullptr, 0);
    EXPECT_EQ(p.Rendered(g), "PX_GRANULE(x +\n           y, BLOCK_RANGE, DYNAMIC)");
    EXPECT_EQ(g->Expression->GetLayoutParent(), g);
  }
  {
    LaidOut p(u"SELECT MAX(sal) KEEP (DENSE_RANK LAST ORDER BY x DESC, y + z) FROM t");
    ASSERT_NE(p.Select(), nullptr);
    auto* call = lz_cast<TLzCustomExpression>(
        lz_cast<TLz_ResTarget>(p.Select()->SelectList->GetItem(0))->Value);
    auto* keep = lz_cast<TLz_KeepDenseRankClause>(
        lz_cast<TLz_FuncCall>(call->LeftOperand)->AnalyticPart->PrefixNode);
    p.Tok(u"+")->SetLineBreakBefore(1);
    keep->Layout(nullptr, false, 0, 0, nullptr, 0);
    // The sort item lays out its key, whose own layout places the operator line.
    EXPECT_EQ(p.Rendered(keep),
              "KEEP (DENSE_RANK LAST ORDER BY x DESC, y\n"
              "                                        + z)");
    auto* items = static_cast<TLz_List*>(keep->OrderBy->Node5);
    for (int32_t i = 0; i < items->Count(); ++i)
      EXPECT_EQ(lz_cast<TLz_Node>(items->GetItem(i))->GetLayoutParent(), keep);
  }
}

TEST_F(OracleElementTest, ReferencingLaysOutEachCorrelationName) {
  LaidOut p(u"REFERENCING OLD AS o NEW n");
  TLzComponent owner;
  auto* clause = new TLz_OracleReferencingClause(&owner);
  auto* items = new TLz_List(&owner);
  clause->ReferencingToken = p.Tok(u"REFERENCING");
  clause->Items = items;
  const struct {
    const char16_t *word, *as, *name;
  } parts[] = {{u"OLD", u"AS", u"o"}, {u"NEW", nullptr, u"n"}};
  std::vector<TLz_Attr*> names;
  for (const auto& part : parts) {
    auto* name = new TLz_Attr(&owner);
    name->relname = p.Tok(part.name);
    auto* item = new TLz_DummyNode(&owner);
    item->SetSlot(1, p.Tok(part.word));
    if (part.as != nullptr) item->SetSlot(2, p.Tok(part.as));
    item->Node1 = name;
    items->Add(item);
    names.push_back(name);
  }
  clause->Layout(nullptr, false, 0, 0, nullptr, 0);
  for (TLz_Attr* name : names) {
    EXPECT_EQ(name->GetLayoutParent(), clause);
    // The name claims its token, so a long line wraps before the whole name.
    EXPECT_EQ(name->relname->LayoutNode(), name);
  }
  EXPECT_EQ(p.Rendered(clause), "REFERENCING OLD AS o NEW n");
}

}  // namespace oracleelement_test
}  // namespace lz
