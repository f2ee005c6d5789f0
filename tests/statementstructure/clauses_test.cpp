// ORDER BY, GROUP BY, WITH and TOP clause objects over hand-built parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "engine/lzsqlparser.h"
#include "format/lzformat.h"
#include "nodes/rawnodes.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzclauses.h"
#include "support/nametree.h"
#include "support/rawtree.h"
#include "support/xmlcheck.h"

namespace lz {
namespace clauses_test {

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
    if (cte.Items.Count() > 0) item->SetSeparatorToken(tree.Token(u","));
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
    if (group.Items->Count() > 0) item->SetSeparatorToken(tree.Token(u","));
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

// ---- layout ----------------------------------------------------------------------------------

// A stand-in expression that, when laid out, starts a new line before the
// tokens given, as a long expression's own layout would.
class BrokenPhrase : public test::Phrase {
 public:
  void MarkLineBreaks() override {
    for (TSourceToken* t : BreakBefore) t->SetLineBreakBefore(1);
  }
  std::vector<TSourceToken*> BreakBefore;
};

// A script tokenized by the component, with the first spacing derived from
// it (everything on one line), for clause objects built over its tokens.
class Spaced {
 public:
  explicit Spaced(std::u16string_view text) {
    FmtOpt()->SetDefaults();
    c.SqlText.SetText(text);
    c.Parse();
    TSourceTokenList& list = *c.GetSourceTokenList();
    // The tokens stand alone under the test's nodes: a statement that did
    // not parse must not keep them in their input layout.
    for (int32_t i = 0; i < list.Count(); ++i) list[i]->Statement = nullptr;
    c.InitTokenSpacing();
  }
  ~Spaced() { FmtOpt()->SetDefaults(); }

  TSourceToken* Tok(std::u16string_view text, int n = 0) {
    TSourceTokenList& list = *c.GetSourceTokenList();
    for (int32_t i = 0; i < list.Count(); ++i) {
      if (list[i]->GetTokenText().View() == text && n-- == 0) return list[i];
    }
    ADD_FAILURE() << "no token " << N(std::u16string(text));
    return nullptr;
  }
  // The phrase of the words given, breaking before `breakBefore` when set.
  BrokenPhrase* P(std::initializer_list<std::u16string_view> words,
                  std::u16string_view breakBefore = u"") {
    auto node = std::make_unique<BrokenPhrase>();
    for (auto w : words) node->Tokens.push_back(Tok(w));
    if (!breakBefore.empty()) node->BreakBefore.push_back(Tok(breakBefore));
    BrokenPhrase* made = node.get();
    nodes.push_back(std::move(node));
    return made;
  }
  template <class T>
  T* Make() {
    auto node = std::make_unique<T>();
    T* made = node.get();
    nodes.push_back(std::move(node));
    return made;
  }
  // The node's tokens as laid out, one "\n" a line, without the blanks that
  // end a line or the text.
  std::string Rendered(TLz_Node& node) {
    node.Render(ofSql, true, true, 0);
    std::string out;
    for (char16_t ch : node.GetOutputText()) {
      if (ch == u'\r') {
        while (!out.empty() && out.back() == ' ') out.pop_back();
        continue;
      }
      out += static_cast<char>(ch);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
  }

  TZelkorSqlParser c{DbVOracle};
  std::vector<std::unique_ptr<TLz_Node>> nodes;
};

struct ListLayoutCase {
  uint8_t listOption, lfComma;
  bool itemsInNewLine;
  const char* expected;
};

// The second item spans two lines; its later line moves with the item.
TEST(GroupBy, LayoutByTheListOptions) {
  const ListLayoutCase cases[] = {
      // stacked, comma at the end of a line: the items under the first
      {0, 0, false, "GROUP BY a,\n         b\n         + c,\n         d"},
      // stacked, comma at the start of a line: the item's later line under the item
      {0, 1, false, "GROUP BY a\n         ,b\n          + c\n         ,d"},
      // wrapped: the commas break nothing
      {1, 0, false, "GROUP BY a,b\n         + c,d"},
      // the items on a line of their own, one indent in
      {0, 0, true, "GROUP BY\n  a,\n  b\n  + c,\n  d"},
  };
  for (const ListLayoutCase& k : cases) {
    SCOPED_TRACE(k.expected);
    Spaced s(u"GROUP BY a, b + c, d");
    FmtOpt()->SetGroupByListOption(k.listOption);
    FmtOpt()->ColumnListLfComma = k.lfComma;
    FmtOpt()->GroupByClauseInNewLine = k.itemsInNewLine ? 1 : 0;
    TLzGroupBy group;
    group.GroupToken = s.Tok(u"GROUP");
    group.ByToken = s.Tok(u"BY");
    group.Items = s.Make<TLz_List>();
    const struct {
      std::initializer_list<std::u16string_view> words;
      const char16_t* breakBefore;
    } items[] = {{{u"a"}, u""}, {{u"b", u"+", u"c"}, u"+"}, {{u"d"}, u""}};
    for (const auto& i : items) {
      auto* item = s.Make<TLzGroupByItem>();
      item->Expression = s.P(i.words, i.breakBefore);
      if (group.Items->Count() > 0) item->SetSeparatorToken(s.Tok(u",", group.Items->Count() - 1));
      group.Items->Add(item);
    }
    group.Layout(nullptr, false, 0, 0, nullptr, 0);
    EXPECT_EQ(s.Rendered(group), k.expected);
  }
}

TEST(OrderBy, ListLayoutByTheListOptions) {
  const ListLayoutCase cases[] = {
      {0, 0, false, "a DESC,\nb\n+ c,\nd"},
      {0, 1, false, "a DESC\n,b\n + c\n,d"},
      {0, 2, false, "a DESC\n, b\n  + c\n, d"},
      {1, 1, false, "a DESC,b\n+ c,d"},
  };
  for (const ListLayoutCase& k : cases) {
    SCOPED_TRACE(k.expected);
    Spaced s(u"ORDER BY a DESC, b + c, d");
    FmtOpt()->SetOrderByListOption(k.listOption);
    FmtOpt()->ColumnListLfComma = k.lfComma;
    TLzOrderByList list(false);
    const struct {
      std::initializer_list<std::u16string_view> words;
      const char16_t* breakBefore;
      const char16_t* direction;
    } items[] = {{{u"a"}, u"", u"DESC"}, {{u"b", u"+", u"c"}, u"+", u""}, {{u"d"}, u"", u""}};
    for (const auto& i : items) {
      auto* source = s.Make<TLz_SortGroupBy>();
      auto* item = s.Make<TLzOrderBy>();
      item->SourceNode = source;
      item->SetKeyKind(1);
      item->SetExpression(s.P(i.words, i.breakBefore));
      if (*i.direction != 0) {
        source->DirectionToken = s.Tok(i.direction);
        item->SetSortOrder(2);
      }
      if (list.GetCount() > 0) item->SetSeparatorToken(s.Tok(u",", list.GetCount() - 1));
      list.Add(item);
    }
    list.Layout(nullptr, false, 0, 0, nullptr, 0);
    EXPECT_EQ(s.Rendered(list), k.expected);
  }
}

// An item lays out the part its form writes, and nothing else.
TEST(OrderBy, ItemLaysOutThePartOfItsForm) {
  Spaced s(u"ORDER OF x INPUT SEQUENCE k");
  const struct {
    int32_t form;
    bool expressionLaidOut, designatorLaidOut;
  } cases[] = {{1, true, false}, {2, false, true}, {3, false, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.form);
    TLzOrderBy item;
    item.Form = k.form;
    item.SetKeyKind(1);
    auto* expression = s.P({u"k"});
    auto* designator = s.P({u"x"});
    item.SetExpression(expression);
    item.Designator = designator;
    item.OrderToken = s.Tok(u"ORDER");
    item.OfToken = s.Tok(u"OF");
    item.InputToken = s.Tok(u"INPUT");
    item.SequenceToken = s.Tok(u"SEQUENCE");
    item.Layout(nullptr, false, 0, 0, nullptr, 0);
    EXPECT_EQ(expression->GetLayoutParent() == &item, k.expressionLaidOut);
    EXPECT_EQ(designator->GetLayoutParent() == &item, k.designatorLaidOut);
  }
}

}  // namespace clauses_test
}  // namespace lz
