// Every operator kind, built with every part it can hold: the rebuilt text,
// the formatted text, the visitor walk and the analysis take the operands
// in the same order, and leave out only the ones each is meant to leave out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/selectstatement.h"
#include "support/exprtree.h"

namespace lz {
namespace exprparts_test {

using test::ExprTree;
using test::ProbeOperand;
using Names = std::vector<std::u16string>;

// The probes a walk visits, and the probes and operator words in the
// order of the walk.
class ProbeWalk : public TLzVisitorAbs {
 public:
  void Visit(TLzVisitedAbs* obj) override {
    Current = obj;
    if (auto* probe = dynamic_cast<ProbeOperand*>(obj)) {
      probes.push_back(probe->Name);
      items.push_back(probe->Name);
    }
    if (auto* token = dynamic_cast<TSourceToken*>(obj)) {
      const std::u16string text(token->GetTokenText());
      tokens += WideToUtf8(text);
      for (const char16_t* word : {u"OP", u"BY", u"K1", u"K2", u"K3", u"K4", u"ALL"}) {
        if (text == word) items.push_back(text);
      }
    }
  }
  Names probes;
  Names items;
  std::string tokens;
};

// The items that Text holds, in the order of the text.
Names InTextOrder(const WideString& Text, const Names& items) {
  std::vector<std::pair<size_t, std::u16string>> found;
  for (const auto& item : items) {
    const size_t at = Text.find(item);
    if (at != WideString::npos) found.emplace_back(at, item);
  }
  std::sort(found.begin(), found.end());
  Names order;
  for (auto& f : found) order.push_back(f.second);
  return order;
}

// The items that Text holds, in the order of `items`.
Names Written(const WideString& Text, const Names& items) {
  Names written;
  for (const auto& item : items) {
    if (Text.find(item) != WideString::npos) written.push_back(item);
  }
  return written;
}

Names Without(const Names& all, const Names& left_out) {
  Names rest;
  for (const auto& n : all) {
    if (std::find(left_out.begin(), left_out.end(), n) == left_out.end()) rest.push_back(n);
  }
  return rest;
}

std::string Show(const Names& names) {
  std::string s;
  for (const auto& n : names) s += WideToUtf8(n) + " ";
  return s;
}

// The intended differences between the readers.
struct Difference {
  TLzOpType kind;
  Names notWritten;   // operands the walk visits and the text does not write
  Names notAnalysed;  // operands the walk visits and the analysis passes over
  Names notHeld;      // operands the kind's shape does not hold: no reader takes them
};

const Names kNoRight{u"p2"};
const Names kNoOperands{u"p1", u"p2"};

const Difference kDifferences[] = {
    // EXISTS and CURSOR hold their query on the right.
    {Expr_Exists, {u"p1"}, {u"p1"}, {}},
    {Expr_NOT, {u"p1"}, {}, {}},
    {Expr_Cursor, {}, {u"p1"}, {}},
    // A constant binds no name; the types of IS OF (...) neither.
    {Expr_Const, {}, {u"p1"}, kNoRight},
    {Expr_isoftype_list, {}, {u"p1", u"p2"}, {}},
    // Wrappers and the forms of one operand read their left operand only.
    {Expr_Parenthesis, {}, {}, kNoRight},
    {Expr_subquery, {}, {}, kNoRight},
    {Expr_FuncCall, {}, {}, kNoRight},
    {Expr_Rollup, {}, {}, kNoRight},
    {Expr_Cube, {}, {}, kNoRight},
    {Expr_GroupingSets, {}, {}, kNoRight},
    {Expr_Attr, {}, {}, kNoRight},
    {Expr_Typename, {}, {}, kNoRight},
    {Expr_ObjectAccess, {}, {}, kNoRight},
    {Expr_ArrayAccess, {}, {}, kNoRight},
    // Words only.
    {Expr_Plsql_sql_condition, {}, {}, kNoOperands},
    {Expr_Mssql_timestamp_literal, {}, {}, kNoOperands},
    {Expr_NotSupported, {}, {}, kNoOperands},
};

const Difference& DifferenceOf(TLzOpType kind) {
  static const Difference kNone{Expr_Unknown, {}, {}, {}};
  for (const Difference& d : kDifferences) {
    if (d.kind == kind) return d;
  }
  return kNone;
}

TEST(ExpressionParts, EveryKindsReadersTakeItsOperandsInWalkOrder) {
  FmtOpt()->SetDefaults();
  for (size_t k = 0; k < kOpTypeCount; ++k) {
    const auto kind = static_cast<TLzOpType>(k);
    SCOPED_TRACE(WideToUtf8(OpTypeNames[k]));
    const Difference& d = DifferenceOf(kind);
    ExprTree tree;
    Names analysed;
    TLzCustomExpression* e = tree.SampleOfKind(kind, &analysed);

    ProbeWalk walk;
    e->Iterate(&walk);
    EXPECT_EQ(Show(walk.probes), Show(Without(tree.probes, d.notHeld)));

    // The text writes the walked operands but the ones it is meant to
    // leave out, and writes them and its operator words in walk order.
    const WideString text = e->GetAsText();
    EXPECT_EQ(Show(Written(text, walk.probes)), Show(Without(walk.probes, d.notWritten)))
        << WideToUtf8(text);
    EXPECT_EQ(Show(InTextOrder(text, walk.items)), Show(Written(text, walk.items)))
        << WideToUtf8(text);

    // The printer writes a left operand of EXISTS and NOT like any
    // operator's.
    e->InitPrettyPrinter();
    const WideString pretty = e->GetPrettyText();
    EXPECT_EQ(Show(Written(pretty, walk.probes)), Show(walk.probes)) << WideToUtf8(pretty);
    EXPECT_EQ(Show(InTextOrder(pretty, walk.probes)), Show(walk.probes)) << WideToUtf8(pretty);

    TSelectSqlStatement statement(DbVMssql);
    e->Analyze(&statement, 15, true, nullptr);
    EXPECT_EQ(Show(analysed), Show(Without(walk.probes, d.notAnalysed)));
  }
}

// A chain that ends in a comma: the text keeps the comma, the walk visits
// it, and the operand list and the analysis hold the two elements.
TEST(ExpressionParts, CommaChainEndingInAComma) {
  ExprTree tree;
  Names analysed;
  TLzCustomExpression* e = tree.SampleOfKind(Expr_Comma, &analysed, true);
  EXPECT_EQ(WideToUtf8(e->GetAsText()), "p1,p2,");
  FmtOpt()->SetDefaults();
  e->InitPrettyPrinter();
  EXPECT_EQ(WideToUtf8(e->GetPrettyText()), "p1,p2,");
  ProbeWalk walk;
  e->Iterate(&walk);
  EXPECT_EQ(Show(walk.probes), "p1 p2 ");
  EXPECT_EQ(walk.tokens, ",,");
  e->BuildOperandList();
  EXPECT_EQ(e->GetOperandList()->Count(), 2);
  TSelectSqlStatement statement(DbVMssql);
  e->Analyze(&statement, 15, true, nullptr);
  EXPECT_EQ(Show(analysed), "p1 p2 ");
}

}  // namespace exprparts_test
}  // namespace lz
