// ORDER BY, GROUP BY, WITH and TOP clause objects over hand-built parts.
#include <gtest/gtest.h>

#include <string>

#include "nodes/rawnodes.h"
#include "parse/lzfmtopt.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzclauses.h"
#include "support/nametree.h"
#include "support/xmlcheck.h"

namespace lz {
namespace {

using test::NameTree;
using test::TokenTextCollector;
using test::XmlChecker;

std::string N(const std::u16string& s) { return std::string(s.begin(), s.end()); }

std::u16string Walk(TLzVisitedAbs* obj) {
  TokenTextCollector c;
  obj->Iterate(&c);
  return c.texts;
}

// An item that writes a fixed text, formatted too: the clause's layout of
// its items is what is tested here.
class FixedItem : public TCommonTableExpression {
 public:
  using TCommonTableExpression::TCommonTableExpression;
  WideString GetPrettyText() override { return GetAsText(); }
};

TEST(WithClause, ItemsIndentUnderTheFirst) {
  NameTree tree;
  TLzCTE cte;
  for (const char16_t* text : {u"a as (select 1)", u"b as (select 2)"}) {
    auto* item = tree.Node<FixedItem>();
    item->SetAsText(text);
    if (cte.Items.Count() > 0) item->SeparatorToken = tree.Token(u",");
    cte.Items.Add(item);
  }
  cte.WithToken = tree.Token(u"WITH");
  EXPECT_EQ(N(cte.GetAsText()), "with a as (select 1),\r\n     b as (select 2)");
  EXPECT_EQ(N(cte.GetPrettyText()), "WITH a as (select 1),\r\n     b as (select 2)");
  cte.SemicolonToken = tree.Token(u";");
  EXPECT_EQ(N(cte.GetAsText()), ";with a as (select 1),\r\n      b as (select 2)");
  EXPECT_EQ(N(cte.GetPrettyText()), ";WITH a as (select 1),\r\n      b as (select 2)");
  EXPECT_EQ(N(Walk(&cte)), "; WITH ,");
  EXPECT_EQ(XmlChecker::FragmentError(cte.GetAsXml()), "");
}

TEST(OrderBy, BuiltInCodeWritesItsOwnWord) {
  NameTree tree;
  TLzOrderBy item;
  item.SetKeyKind(1);
  item.SetSortOrder(2);
  item.SetExpression(tree.Name(u"a"));
  EXPECT_EQ(N(item.GetAsText()), "a desc");
  EXPECT_EQ(N(item.GetPrettyText()), "a desc");
  EXPECT_EQ(N(Walk(&item)), "a desc");
  const WideString xml = item.GetAsXml();
  EXPECT_EQ(N(xml).rfind("<orderbyitem sortorder=\"\" sortnull=\"\">", 0), 0u);
  EXPECT_EQ(XmlChecker::FragmentError(xml), "");
}

TEST(OrderBy, SourceWordsAndNullsOrder) {
  NameTree tree;
  auto* source = tree.Node<TLz_SortGroupBy>();
  source->DirectionToken = tree.Token(u"DESC");
  source->NullsOrder = 2;
  source->NullsNode = tree.Node<TLz_DummyNode>();
  source->NullsNode->GetKeywordTokens()->Add(tree.Token(u"NULLS"));
  source->NullsNode->GetKeywordTokens()->Add(tree.Token(u"LAST"));
  TLzOrderBy item;
  item.SourceNode = source;
  item.SetKeyKind(1);
  item.SetSortOrder(2);
  item.SetExpression(tree.Name(u"a"));
  EXPECT_EQ(N(item.GetAsText()), "a DESC NULLS LAST");
  EXPECT_EQ(N(item.GetAsXml()).rfind("<orderbyitem sortorder=\"desc\" sortnull=\"LAST\">", 0), 0u);
}

TEST(GroupBy, StackedCommaAtLineStart) {
  NameTree tree;
  TLzFmtOpt* opt = FmtOpt();
  const uint8_t savedLf = opt->LfComma;
  opt->SetGroupByListOption(0);
  opt->LfComma = 1;
  TLzGroupBy group;
  group.GroupToken = tree.Token(u"GROUP");
  group.ByToken = tree.Token(u"BY");
  group.Items = tree.List();
  for (const char16_t* name : {u"a", u"b"}) {
    auto* item = tree.Node<TLzGroupByItem>();
    item->Expression = tree.Name(name);
    if (group.Items->Count() > 0) item->SeparatorToken = tree.Token(u",");
    group.Items->Add(item);
  }
  EXPECT_EQ(N(group.GetAsText()), "group by a\r\n,b");
  EXPECT_EQ(N(group.GetPrettyText()), "GROUP BY a\r\n         ,b");
  EXPECT_EQ(N(Walk(&group)), "GROUP BY a , b");
  opt->LfComma = savedLf;
}

TEST(TopClause, ParenthesesPercentAndTies) {
  NameTree tree;
  TLzTopClause top;
  auto* count = tree.Node<TLz_DummyNode>();
  count->IntValue1 = 2;
  count->Node1 = tree.Name(u"10");
  count->SetSlots(tree.Token(u"("), tree.Token(u")"));
  CopyTopCount(&top, count);
  top.TopToken = tree.Token(u"TOP");
  top.PercentToken = tree.Token(u"PERCENT");
  top.WithToken = tree.Token(u"WITH");
  top.TiesToken = tree.Token(u"TIES");
  EXPECT_EQ(N(top.GetPrettyText()), "TOP ( 10 ) PERCENT WITH TIES");
  EXPECT_EQ(N(top.GetAsText()), "TOP ( 10 ) PERCENT WITH TIES");
  EXPECT_EQ(N(Walk(&top)), "TOP ( 10 ) PERCENT WITH TIES");
}

}  // namespace
}  // namespace lz
