// DB2 statement classes tested over nodes made the way the grammar makes
// them: the words of a text as the nodes' tokens, and a query parsed by the
// DB2 grammar whose select items stand in for the expressions and types a
// statement holds; a walk's log; a statement analysed over a root as the
// factories would analyse it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/lzbasevisitor.h"
#include "nodes/rawnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/db2/lzparserdb2sql.h"
#include "platform/widestr.h"
#include "support/parsefixture.h"

namespace lz::test {

class TDb2Nodes {
 public:
  explicit TDb2Nodes(std::u16string_view Words, std::u16string_view Query = u"select a from t")
      : parse(Query, DbVDB2) {
    EXPECT_EQ(parse.Run(), 0);
    parse.component.ParseStrToTokenList(&parse.tokenOwner, Words, &wordList, false);
  }
  // The n-th token (from 0) whose text is Text.
  TSourceToken* W(std::u16string_view Text, int n = 0) {
    for (int32_t i = 0; i < wordList.Count(); ++i) {
      TSourceToken* t = wordList.GetToken(i);
      if (t->GetTokenText() == Text && n-- == 0) return t;
    }
    ADD_FAILURE() << "no word " << WideToUtf8(WideString(Text));
    return nullptr;
  }
  TLz_SelectStmt* Query() { return static_cast<TLz_SelectStmt*>(parse.parser.RootNode); }
  // The i-th select item of the query, and its value.
  TLz_ResTarget* Item(int32_t i) {
    return static_cast<TLz_ResTarget*>(AsNode(Query()->SelectList->GetItem(i)));
  }
  TLz_Node* Expr(int32_t i) { return Item(i)->Value; }
  // A list of the given items, each after the first with the comma Sep.
  TLz_List* List(std::vector<TLzVisitedAbs*> Items, TSourceToken* Sep = nullptr) {
    auto* list = New<TLz_List>();
    for (size_t i = 0; i < Items.size(); ++i) {
      if (i > 0 && Sep != nullptr) {
        if (auto* node = AsNode(Items[i])) node->SetSeparatorToken(Sep);
        if (auto* token = AsToken(Items[i])) token->MutableExtra().SeparatorToken = Sep;
      }
      list->Add(Items[i]);
    }
    return list;
  }
  template <class T>
  T* New() {
    return parse.parser.NewNode<T>();
  }

  TParseFixture<TLzParserdb2Sql> parse;
  TSourceTokenList wordList{false};
};

// The tokens a walk visits ("text|" each) and the statements it enters.
class TDb2WalkLog : public TLzVisitorAbs {
 public:
  void PreVisit(TLzVisitedAbs* obj) override {
    if (obj->ObjectShape() == TLzVisitedAbs::TObjectShape::Statement) ++statements;
  }
  void Visit(TLzVisitedAbs* obj) override {
    Current = obj;
    if (auto* t = dynamic_cast<TSourceToken*>(obj)) {
      tokens += WideToUtf8(WideString(t->GetTokenText().View())) + "|";
    }
  }
  int statements = 0;
  std::string tokens;
};

// A statement of class T over Root, analysed as the factories would.
template <class T>
std::unique_ptr<T> Db2Analysed(TLz_Node* Root, TSourceToken* Delimiter = nullptr) {
  auto s = std::make_unique<T>(DbVDB2);
  s->ParseTreeRoot = Root;
  s->DelimiterToken = Delimiter;
  s->Analyze(nullptr);
  return s;
}

}  // namespace lz::test
