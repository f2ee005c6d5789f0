// The layout steps of raw grammar nodes: the CONNECT BY clause and the sort
// item on queries the Oracle grammar parsed, the VALUES table constructor on
// rows built over a tokenized script; each node laid out and rendered alone.
#include <gtest/gtest.h>

#include <string>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "format/lzformat.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/stmtlist.h"

namespace lz {
namespace rawnodelayout_test {

class RawNodeLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { FmtOpt()->SetDefaults(); }
  void TearDown() override { FmtOpt()->SetDefaults(); }

  // Parses one Oracle query and derives the first spacing from the input.
  TLz_SelectStmt* Query(WideStringView sql) {
    c.SqlText.SetText(sql);
    EXPECT_EQ(c.Parse(), 0) << WideToUtf8(c.GetErrorMessages());
    c.InitTokenSpacing();
    TCustomSqlStatement* s = c.GetSqlStatements()->GetStatement(0);
    return lz_cast<TLz_SelectStmt>(s->GetParseTreeRoot());
  }
  // Tokenizes a script that no grammar here parses, for hand-built nodes.
  void Load(WideStringView text) {
    c.SqlText.SetText(text);
    c.Parse();
    TSourceTokenList& list = *c.GetSourceTokenList();
    for (int32_t i = 0; i < list.Count(); ++i) list[i]->Statement = nullptr;
    c.InitTokenSpacing();
  }
  TSourceToken* Tok(WideStringView text, int n = 0) {
    TSourceTokenList& list = *c.GetSourceTokenList();
    for (int32_t i = 0; i < list.Count(); ++i) {
      if (list[i]->TokenText == text && n-- == 0) return list[i];
    }
    ADD_FAILURE() << "no token " << WideToUtf8(text);
    return nullptr;
  }
  static std::string LaidOut(TLz_Node* node) {
    node->Layout(nullptr, false, 0, 0, nullptr, 0);
    node->Render(ofSql, true, true, 0);
    return WideToUtf8(TrimTrailingWhitespace(node->GetOutputText()));
  }

  TZelkorSqlParser c{DbVOracle};
};

TEST_F(RawNodeLayoutTest, ConnectByConditionsContinueUnderTheirClause) {
  struct Case {
    const char16_t* clause;
    const char* laidOut;
  };
  const Case cases[] = {
      // CONNECT BY first: AND stays under the condition's first word, PRIOR;
      // START WITH follows on the AND line.
      {u"connect by prior id = pid and x = 1 start with p = 0",
       "CONNECT BY PRIOR id = pid \r\n           AND x = 1 START WITH p = 0"},
      {u"connect by nocycle prior id = pid and x = 1",
       "CONNECT BY NOCYCLE PRIOR id = pid \r\n                   AND x = 1"},
      // START WITH first: both conditions measure from START.
      {u"start with p = 0 and q = 1 connect by prior id = pid",
       "START WITH p = 0 \r\n           AND q = 1 CONNECT BY PRIOR id = pid"},
      {u"start with p = 0 connect by prior id = pid or x = 1",
       "START WITH p = 0 CONNECT BY PRIOR id = pid \r\n                             OR x = 1"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(WideToUtf8(k.clause));
    TLz_SelectStmt* s = Query(u"select a from t " + WideString(k.clause));
    ASSERT_NE(s->HierarchicalClause(), nullptr);
    EXPECT_EQ(LaidOut(s->HierarchicalClause()), k.laidOut);
  }
}

TEST_F(RawNodeLayoutTest, SortItemLaysOutItsKeyOnly) {
  TLz_SelectStmt* s = Query(u"select a from t order by x || y desc nulls last, 2");
  ASSERT_NE(s->OrderByList, nullptr);
  auto* item = lz_cast<TLz_SortGroupBy>(dynamic_cast<TLz_Node*>(s->OrderByList->GetItem(0)));
  // The concatenation of the key breaks as every expression's does.
  EXPECT_EQ(LaidOut(item), "x\r\n|| y DESC NULLS LAST");

  // The same key as the designator of form 2 is not laid out.
  s = Query(u"select a from t order by x || y");
  TLz_SortGroupBy form2(nullptr);
  form2.Form = 2;
  form2.Form2Token1 = Tok(u"order");
  form2.Form2Token2 = Tok(u"by");
  form2.Designator =
      lz_cast<TLz_SortGroupBy>(dynamic_cast<TLz_Node*>(s->OrderByList->GetItem(0)))->SortKey;
  EXPECT_EQ(LaidOut(&form2), "ORDER BY x|| y");

  // A query as sort key is the statement model's to lay out.
  for (uint16_t kind : {nkExpression, nkSelectStmt}) {
    SCOPED_TRACE(kind);
    TLz_Node key(nullptr);
    key.NodeKind = kind;
    TLz_SortGroupBy item(nullptr);
    item.SortKey = &key;
    item.DirectionToken = Tok(u"y");
    item.Layout(nullptr, false, 0, 0, nullptr, 0);
    EXPECT_EQ(key.GetLayoutParent(), kind == 300 ? nullptr : &item);
  }
}

// (VALUES (1, 2), (3, 4)) with its rows built for a statement.
class ValuesLayoutTest : public RawNodeLayoutTest {
 protected:
  TLz_TableValueConstructor* Build() {
    Load(u"(values (1, 2), (3, 4))");
    auto* tvc = Make<TLz_TableValueConstructor>();
    tvc->LeftParen = Tok(u"(");
    tvc->ValuesToken = Tok(u"values");
    tvc->RowList = Make<TLz_List>();
    for (int r = 0; r < 2; ++r) {
      auto* row = Make<TLz_RowValueExpressionListNode>();
      row->LeftParen = Tok(u"(", r + 1);
      row->RightParen = Tok(u")", r);
      if (r > 0) row->SetSeparatorToken(Tok(u",", 1));
      row->ValueList = Make<TLz_List>();
      for (int i = 0; i < 2; ++i) {
        auto* constant = Make<TLz_Const>();
        constant->ValueToken = Tok(r == 0 ? (i == 0 ? u"1" : u"2") : (i == 0 ? u"3" : u"4"));
        constant->GetKeywordTokens()->Add(constant->ValueToken);
        auto* value = Make<TLzCustomExpression>();
        value->OpType = Expr_Const;
        value->LeftOperand = constant;
        auto* item = Make<TLz_ResTarget>();
        item->Value = value;
        if (i > 0) item->SetSeparatorToken(Tok(u",", r == 0 ? 0 : 2));
        row->ValueList->Add(item);
      }
      tvc->RowList->Add(row);
    }
    tvc->RightParen = Tok(u")", 2);
    tvc->BuildRowFieldLists(&statement);
    return tvc;
  }
  template <class T>
  T* Make() {
    return arena.Make<T>();
  }

  TLzNodeArena arena;
  TSelectSqlStatement statement{DbVMssql};
};

TEST_F(ValuesLayoutTest, RowsStackUnderTheFirstRow) {
  struct Case {
    uint8_t listOption;  // how the items of a row are listed
    const char* laidOut;
  };
  // The items of a row follow the general list style (no option is made
  // for them); the rows stack under the first row whatever it is.
  const Case cases[] = {
      {1, "(VALUES (1,2), \r\n        (3,4))"},
      {0, "(VALUES (1,\r\n2), \r\n        (3,\r\n4))"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(int{k.listOption});
    FmtOpt()->DefaultListOption = k.listOption;
    TLz_TableValueConstructor* tvc = Build();
    EXPECT_EQ(WideToUtf8(tvc->GetAsText()), "(values(1,2),(3,4))");
    EXPECT_EQ(LaidOut(tvc), k.laidOut);
  }
}

TEST_F(ValuesLayoutTest, ATableOfValuesLaysOutItsRows) {
  FmtOpt()->DefaultListOption = 1;
  TLz_TableValueConstructor* tvc = Build();
  auto* ref = Make<TLz_TableRef>();
  ref->ReferencedNode = tvc;
  TLzTable* table = BuildTableFromReference(&statement, ref);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(LaidOut(table), "(VALUES (1,2), \r\n        (3,4))");
}

}  // namespace rawnodelayout_test
}  // namespace lz
