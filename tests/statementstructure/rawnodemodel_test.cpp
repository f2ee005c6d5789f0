// Raw grammar nodes bound to a statement: sort keys and VALUES rows
// analysed, full-text and pivot columns filed under their table, and the
// VALUES table constructor's rows built as field lists, over hand-built
// trees.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/lzfmtopt.h"
#include "nodes/rawclauses.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/selectstatement.h"
#include "support/exprtree.h"

namespace lz {
namespace rawnodemodel_test {

using test::ExprTree;
using test::TokenTextCollector;

std::string N(const std::u16string& s) { return std::string(s.begin(), s.end()); }

std::u16string Walk(TLzVisitedAbs* obj) {
  TokenTextCollector c;
  obj->Iterate(&c);
  return c.texts;
}

uint8_t LocationOf(const TSourceToken* t) { return t->Links().Location; }

// A query whose result columns are given by the test: the name of a result
// column and the column token it answers.
class StubQuery : public TSelectSqlStatement {
 public:
  StubQuery() : TSelectSqlStatement(DbVMssql) {}
  TSourceToken* FindResultColumn(WideStringView Name, bool /*MatchAliases*/) override {
    for (auto& [name, token] : Columns) {
      if (name == Name) return token;
    }
    return nullptr;
  }
  std::vector<std::pair<std::u16string, TSourceToken*>> Columns;
};

struct Fixture {
  Fixture() {
    stmt.SetOnField([this](TLzComponent* sender, TSourceToken* token, TCustomSqlStatement*) {
      events.emplace_back(sender, token);
    });
  }

  ExprTree tree;
  TSelectSqlStatement stmt{DbVMssql};
  std::vector<std::pair<TLzComponent*, TSourceToken*>> events;

  int EventsFor(const TSourceToken* token) const {
    int n = 0;
    for (const auto& e : events) n += e.second == token ? 1 : 0;
    return n;
  }
  TLzCustomExpression* Column(TLz_Attr* name) {
    return tree.Expr(Expr_Attr, name, nullptr, nullptr);
  }
  TLz_TableRef* Ref(TLz_Node* referenced) {
    auto* ref = tree.Node<TLz_TableRef>();
    ref->ReferencedNode = referenced;
    return ref;
  }
};

// ---- analyses of sort keys and VALUES rows ----------------------------------------------

TEST(RawNodeAnalysis, SortKeyIsAnalysedOnlyInTheKeyForm) {
  Fixture f;
  f.tree.AddTable(&f.stmt, u"t");
  struct Case {
    int32_t form;
    uint8_t location;  // 0: the key stays unanalysed
  };
  for (const Case& c : {Case{1, 5}, Case{2, 0}, Case{3, 0}}) {
    SCOPED_TRACE(c.form);
    TLz_Attr* name = f.tree.Name(u"a");
    auto* item = f.tree.Node<TLz_SortGroupBy>();
    item->Form = c.form;
    item->SortKey = f.Column(name);
    item->AnalyzeSortKey(&f.stmt, 5);
    EXPECT_EQ(name->relname->DbObjType, c.location != 0 ? dotField : dotUnknown);
    EXPECT_EQ(LocationOf(name->relname), c.location);
  }
  // No key, or a key that is no expression: nothing to analyse.
  auto* item = f.tree.Node<TLz_SortGroupBy>();
  EXPECT_NO_THROW(item->AnalyzeSortKey(&f.stmt, 5));
  item->SortKey = f.tree.Node<TLz_SelectStmt>();
  EXPECT_NO_THROW(item->AnalyzeSortKey(&f.stmt, 5));
}

TEST(RawNodeAnalysis, EveryValuesRowIsAnalysedAtTheRowLocation) {
  Fixture f;
  f.tree.AddTable(&f.stmt, u"t");
  TLz_Attr* a = f.tree.Name(u"a");
  TLz_Attr* b = f.tree.Name(u"b");
  auto* values = f.tree.Node<TLz_ValueClause>();
  values->RowList = f.tree.List();
  values->RowList->Add(f.Column(a));
  values->RowList->Add(f.tree.Num(u"1"));
  values->RowList->Add(f.Column(b));
  values->AnalyzeRows(&f.stmt);
  for (TLz_Attr* name : {a, b}) {
    EXPECT_EQ(name->relname->DbObjType, dotField);
    EXPECT_EQ(LocationOf(name->relname), 11);
  }
  EXPECT_EQ(f.EventsFor(a->relname), 1);
  // A clause without rows has nothing to do.
  EXPECT_NO_THROW(f.tree.Node<TLz_ValueClause>()->AnalyzeRows(&f.stmt));
}

// ---- CONTAINSTABLE / FREETEXTTABLE ------------------------------------------------------------

TEST(RawNodeBinding, FullTextColumnsAreFiledUnderTheirTable) {
  // CONTAINSTABLE (t, (a, b, 1), 'x') and CONTAINSTABLE (t, c, 'x').
  Fixture f;
  auto* listed = f.tree.Node<TLz_MsSQLContainFreeTableRef>();
  listed->TableName = f.tree.Name(u"dbo.t");
  TLz_Attr* a = f.tree.Name(u"a");
  TLz_Attr* b = f.tree.Name(u"x.b");
  TLz_List* columns = f.tree.List();
  columns->Add(f.Column(a));
  columns->Add(f.Column(b));
  columns->Add(f.tree.Num(u"1"));  // not a name: skipped
  listed->ColumnPart = f.tree.Expr(Expr_Parenthesis, columns, nullptr, nullptr);
  TLzTable* table = BuildTableFromReference(&f.stmt, f.Ref(listed));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Kind, kTableFullText);
  TSourceToken* t = listed->TableName->GetLastToken();
  EXPECT_EQ(t->DbObjType, dotTable);
  EXPECT_EQ(LocationOf(t), 8);
  ASSERT_TRUE(t->Links().SubTokens);
  ASSERT_EQ(t->Links().SubTokens.Count(), 2);
  const TSourceToken* filed[] = {a->GetLastToken(), b->GetLastToken()};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(t->Links().SubTokens.GetToken(i), filed[i]);
    EXPECT_EQ(filed[i]->DbObjType, dotField);
    EXPECT_EQ(LocationOf(filed[i]), 13);
    EXPECT_EQ(filed[i]->Links().QualifierToken, t);
    EXPECT_EQ(f.EventsFor(filed[i]), 1);
  }

  Fixture g;
  auto* single = g.tree.Node<TLz_MsSQLContainFreeTableRef>();
  single->TableName = g.tree.Name(u"t");
  TLz_Attr* c = g.tree.Name(u"c");
  single->ColumnPart = g.Column(c);
  BuildTableFromReference(&g.stmt, g.Ref(single));
  EXPECT_EQ(c->relname->Links().QualifierToken, single->TableName->relname);
  EXPECT_EQ(LocationOf(c->relname), 13);

  // A column part that is neither a name nor a list links nothing.
  auto* other = g.tree.Node<TLz_MsSQLContainFreeTableRef>();
  other->TableName = g.tree.Name(u"u");
  other->ColumnPart = g.tree.Num(u"2");
  const size_t before = g.events.size();
  BuildTableFromReference(&g.stmt, g.Ref(other));
  EXPECT_EQ(g.events.size(), before);
}

// ---- PIVOT / UNPIVOT ------------------------------------------------------------------------

struct PivotFixture : Fixture {
  // t PIVOT (SUM(amount) FOR yr IN (...)), or UNPIVOT without the aggregate.
  TLz_TableRef* PivotRef(TLz_Node* referenced, bool unpivot = false) {
    amount = tree.Name(u"amount");
    yr = tree.Name(u"yr");
    auto* clause = tree.Node<TLz_MssqlPivotClause>();
    clause->PivotColumn = Column(yr);
    if (unpivot) {
      clause->ValueColumn = Column(amount);
    } else {
      auto* sum = tree.Node<TLz_FuncCall>();
      sum->SetFuncNameAttr(tree.Name(u"sum"));
      sum->Args = tree.List();
      sum->Args->Add(Column(amount));
      clause->AggregateFunction = sum;
    }
    auto* pivot = tree.Node<TLz_MssqlPivotTable>();
    pivot->PivotClause = clause;
    TLz_TableRef* ref = Ref(referenced);
    ref->Rare().PivotTable = pivot;
    return ref;
  }
  TLz_Attr* amount = nullptr;
  TLz_Attr* yr = nullptr;
};

TEST(RawNodeBinding, PivotColumnsOfANamedTable) {
  PivotFixture f;
  TLz_Attr* name = f.tree.Name(u"sales");
  TLzTable* table = BuildTableFromReference(&f.stmt, f.PivotRef(name));
  ASSERT_EQ(table->Kind, kTableName);
  TSourceToken* tableToken = name->GetLastToken();
  for (TLz_Attr* column : {f.amount, f.yr}) {
    TSourceToken* token = column->GetLastToken();
    EXPECT_EQ(token->DbObjType, dotField);
    EXPECT_EQ(LocationOf(token), 8);
    EXPECT_EQ(token->Links().QualifierToken, tableToken);
  }
  // Linked, not filed: the table token points at the last column linked.
  EXPECT_EQ(tableToken->Links().LinkedToken, f.yr->GetLastToken());
  // The pivot column is reported once, by the link (the table its sender).
  EXPECT_EQ(f.EventsFor(f.yr->GetLastToken()), 1);
  EXPECT_EQ(f.events.back().first, table);
}

TEST(RawNodeBinding, PivotColumnsOfADerivedTableFollowItsResultColumns) {
  PivotFixture f;
  auto* query = new StubQuery;
  f.stmt.AddChildStatement(query);
  // The derived table's amount comes from table s; yr has no table.
  TSourceToken* s = f.tree.Token(u"s");
  s->DbObjType = dotTable;
  TSourceToken* resultAmount = f.tree.Token(u"amount");
  resultAmount->MutableLinks().QualifierToken = s;
  query->Columns = {{u"amount", resultAmount}, {u"yr", f.tree.Token(u"yr")}};
  auto* ref = f.PivotRef(f.tree.Node<TLz_SelectStmt>());
  TLzTable* table = BuildTableFromReference(&f.stmt, ref);
  ASSERT_EQ(table->Kind, kTableSubquery);
  // The nested statement the table made answers nothing; ask the stub.
  table->SetSubquery(query);
  f.events.clear();
  ref->PivotTable()->BindPivotColumns(&f.stmt, table);

  TSourceToken* amount = f.amount->GetLastToken();
  EXPECT_EQ(amount->Links().QualifierToken, s);
  EXPECT_EQ(LocationOf(amount), 8);
  ASSERT_TRUE(s->Links().SubTokens);
  EXPECT_EQ(s->Links().SubTokens.GetToken(s->Links().SubTokens.Count() - 1), amount);
  // yr is a field of no table, but still reported once.
  TSourceToken* yr = f.yr->GetLastToken();
  EXPECT_EQ(yr->DbObjType, dotField);
  EXPECT_EQ(yr->Links().QualifierToken, nullptr);
  EXPECT_EQ(f.EventsFor(yr), 1);
  EXPECT_EQ(f.events.back().first, f.yr);
}

TEST(RawNodeBinding, UnpivotBindsNothingAndAnEmptyAggregateOnlyThePivotColumn) {
  PivotFixture f;
  TLz_Attr* name = f.tree.Name(u"sales");
  BuildTableFromReference(&f.stmt, f.PivotRef(name, true));
  EXPECT_EQ(f.yr->GetLastToken()->DbObjType, dotUnknown);
  EXPECT_EQ(f.amount->GetLastToken()->DbObjType, dotUnknown);
  EXPECT_EQ(f.EventsFor(f.yr->GetLastToken()), 0);

  // An aggregate without arguments binds the pivot column alone.
  PivotFixture g;
  TLz_TableRef* ref = g.PivotRef(g.tree.Name(u"sales"));
  lz_cast<TLz_FuncCall>(ref->PivotTable()->PivotClause->AggregateFunction)->Args->Clear();
  BuildTableFromReference(&g.stmt, ref);
  EXPECT_EQ(g.amount->GetLastToken()->DbObjType, dotUnknown);
  EXPECT_EQ(g.yr->GetLastToken()->DbObjType, dotField);
}

// ---- VALUES table constructor ---------------------------------------------------------------

struct ValuesFixture : Fixture {
  // (VALUES (1, a), (2, b)) with the tokens a grammar would give; rows
  // without parentheses when bare.
  TLz_TableValueConstructor* Values(bool bare = false) {
    auto* tvc = tree.Node<TLz_TableValueConstructor>();
    tvc->LeftParen = tree.Token(u"(");
    tvc->ValuesToken = tree.Token(u"VALUES");
    tvc->RowList = tree.List();
    for (int r = 0; r < 2; ++r) {
      auto* row = tree.Node<TLz_RowValueExpressionListNode>();
      if (r > 0) row->SetSeparatorToken(tree.Token(u","));
      if (!bare) row->LeftParen = tree.Token(u"(");
      row->ValueList = tree.List();
      for (int i = 0; i < 2; ++i) {
        auto* item = tree.Node<TLz_ResTarget>();
        if (i > 0) item->SetSeparatorToken(tree.Token(u","));
        item->Value = i == 0 ? static_cast<TLz_Node*>(tree.Num(r == 0 ? u"1" : u"2"))
                             : Column(tree.Name(r == 0 ? u"a" : u"b"));
        row->ValueList->Add(item);
      }
      if (!bare) row->RightParen = tree.Token(u")");
      tvc->RowList->Add(row);
    }
    tvc->RightParen = tree.Token(u")");
    return tvc;
  }
};

TEST(RawTableValueConstructor, RowsBecomeFieldListsWrittenWithoutBlanks) {
  ValuesFixture f;
  TLz_TableValueConstructor* tvc = f.Values();
  // Before the rows are built the node writes only its frame.
  EXPECT_EQ(N(tvc->GetAsText()), "(VALUES)");
  TLz_TableRef* ref = f.Ref(tvc);
  ref->AliasClause = f.tree.Node<TLz_AliasClause>();
  static_cast<TLz_AliasClause*>(ref->AliasClause)->AliasToken = f.tree.Token(u"v");
  TLzTable* table = BuildTableFromReference(&f.stmt, ref);
  ASSERT_EQ(table->Kind, kTableValues);
  ASSERT_EQ(tvc->FieldLists->Count(), 2);
  EXPECT_EQ(N(tvc->GetAsText()), "(VALUES(1,a),(2,b))");
  EXPECT_EQ(N(tvc->GetPrettyText()), "(VALUES(1,a),(2,b))");
  EXPECT_EQ(N(table->GetAsText()), "(VALUES(1,a),(2,b)) v");
  EXPECT_EQ(N(Walk(tvc)), "( VALUES ( 1 , a ) , ( 2 , b ) )");

  auto* second = lz_cast<TLzFieldList>(dynamic_cast<TLz_Node*>(tvc->FieldLists->GetItem(1)));
  EXPECT_EQ(second->SeparatorToken()->GetTokenText(), u",");
  EXPECT_EQ(second->RowToken1->GetTokenText(), u"(");
  EXPECT_EQ(second->GetField(0)->Kind(), kFieldExpression);
  EXPECT_EQ(second->GetField(1)->Kind(), kFieldName);
  EXPECT_EQ(second->GetField(1)->Owner(), tvc);
  // The names in the rows are bound as columns.
  EXPECT_EQ(second->GetField(1)->Attr()->relname->DbObjType, dotField);

  // Analysed again over the same tree, the rows are built again, not twice.
  BuildTableFromReference(&f.stmt, ref);
  EXPECT_EQ(tvc->FieldLists->Count(), 2);
  EXPECT_EQ(N(tvc->GetAsText()), "(VALUES(1,a),(2,b))");
}

TEST(RawTableValueConstructor, RowsWithoutParentheses) {
  struct Case {
    TDbVendor vendor;
    const char* text;
  };
  for (const Case& c : {Case{DbVDB2, "(VALUES1,a,2,b)"}, Case{DbVMssql, "(VALUES(1,a),(2,b))"}}) {
    ValuesFixture f;
    TLz_TableValueConstructor* tvc = f.Values(true);
    tvc->DbVendor = c.vendor;
    tvc->BuildRowFieldLists(&f.stmt);
    EXPECT_EQ(N(tvc->GetAsText()), c.text);
  }
}

TEST(RawTableValueConstructor, AVisitorNeverMeetsTheConstructorItself) {
  ValuesFixture f;
  TLz_TableValueConstructor* tvc = f.Values();
  tvc->BuildRowFieldLists(&f.stmt);
  struct Nodes : TLzVisitorAbs {
    void PreVisit(TLzVisitedAbs* Obj) override { seen.push_back(Obj); }
    std::vector<TLzVisitedAbs*> seen;
  } v;
  tvc->Iterate(&v);
  EXPECT_FALSE(v.seen.empty());
  for (TLzVisitedAbs* seen : v.seen) EXPECT_NE(seen, tvc);
  EXPECT_NO_THROW(tvc->Iterate(nullptr));
}

}  // namespace rawnodemodel_test
}  // namespace lz
