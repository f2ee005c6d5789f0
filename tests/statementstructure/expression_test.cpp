/*
 * Builds small expression trees by hand and checks what the expression class makes of them: the
 * text and XML it writes, its walks, its term and operand lists, layout marks, re-parsing of
 * replaced text, and very deep nesting. The trees mainly come from ExprTree, which also supplies
 * their tokens, and two visitors turn a walk into a string or a count that a test compares with a
 * literal. Trees are local to a test, but the options behind FmtOpt() are shared, so the layout
 * tests set them back to defaults before relying on them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "nodes/names.h"
#include "nodes/smallnodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/selectstatement.h"
#include "support/exprtree.h"

namespace lz {
namespace expression_test {

using test::ExprTree;

std::string Utf8(std::u16string_view s) { return WideToUtf8(s); }

bool IsLeafNode(TLz_Node* n) { return TLzCustomExpression::IsLeafNode(n); }

// The texts of the nodes a traversal reports, an operator by its token.
std::string Label(TLz_Node* node) {
  if (auto* e = AsExpression(node)) {
    // An operator node's full text would repeat its operands, so its token alone stands for it:
    // the root of a AND b gives "AND". A leaf wrapper, or an expression without an operator token,
    // falls through to its whole text.
    if (e->OperatorToken() != nullptr && !IsLeafNode(e))
      return Utf8(e->OperatorToken()->GetTokenText());
  }
  return Utf8(node->GetAsText());
}

// Records every PreVisit of an expression and every token visited.
class Recorder : public TLzVisitorAbs {
 public:
  void PreVisit(TLzVisitedAbs* obj) override {
    // Counts expressions alone; names, constants, lists and tokens reach this method too but fail
    // the cast.
    if (dynamic_cast<TLzCustomExpression*>(obj) != nullptr) ++expressions;
  }
  void Visit(TLzVisitedAbs* obj) override {
    Current = obj;
    // Tokens are joined with nothing between them, so a walk over a = 1 records "a=1". The
    // expected strings therefore show which tokens were visited and in which order, not their
    // spacing.
    if (auto* t = dynamic_cast<TSourceToken*>(obj)) tokens += Utf8(t->GetTokenText());
  }
  int expressions = 0;
  std::string tokens;
};

// ---- text by operator kind -----------------------------------------------------------------

struct TextCase {
  const char* label;
  TLzOpType kind;
  const char16_t* left;  // nullptr: no operand
  const char16_t* op;    // nullptr: no operator token
  const char16_t* right;
  // Added in this order to the expression's keyword tokens. A row with a quantifier needs at least
  // one entry, because the first one becomes the quantifier token.
  std::vector<std::u16string> keywords;
  // Zero leaves the expression without a quantifier; any other value is stored as its kind.
  uint8_t quantifier;
  // Compared exactly, leading blanks included, as in " -a" and " a is null". An empty string means
  // the expression writes nothing.
  const char* text;
};

// The rows pin down details that are easy to change by accident: + is written with blanks around
// it but % without, AND and OR come out in lower case whatever the token says, and a comparison
// that lacks one side yields an empty text instead of half a condition.
const TextCase kTexts[] = {
    {"arithmetic", Expr_Arithmetic, u"a", u"+", u"1", {}, 0, "a + 1"},
    {"modulo without blanks", Expr_Arithmetic, u"a", u"%", u"2", {}, 0, "a%2"},
    {"comparison", Expr_Comparison, u"a", u"=", u"1", {}, 0, "a = 1"},
    {"quantified comparison", Expr_Comparison, u"a", u">", u"b", {u"all"}, 1, "a > all b"},
    {"not in", Expr_NotIn, u"a", nullptr, u"b", {u"not", u"in"}, 0, "a not in b"},
    {"and writes its own word", Expr_AND, u"a", u"AND", u"b", {}, 0, "a and b"},
    {"or", Expr_OR, u"a", u"OR", u"b", {}, 0, "a or b"},
    {"exists", Expr_Exists, nullptr, u"exists", u"q", {}, 0, "exists q"},
    {"parenthesis", Expr_Parenthesis, u"a", nullptr, nullptr, {}, 0, "(a)"},
    {"empty parenthesis", Expr_Parenthesis, nullptr, nullptr, nullptr, {}, 0, "()"},
    {"unary minus", Expr_Unary, nullptr, u"-", u"a", {}, 0, " -a"},
    {"is null", Expr_IsNull, u"a", nullptr, nullptr, {u"is", u"null"}, 0, " a is null"},
    {"rollup", Expr_Rollup, u"a", u"rollup", nullptr, {}, 0, "rollupa"},
    {"timestamp literal",
     Expr_Mssql_timestamp_literal,
     nullptr,
     nullptr,
     nullptr,
     {u"{", u"ts", u"'x'", u"}"},
     0,
     "{ ts 'x' }"},
    {"at time zone",
     Expr_AtTimeZone,
     u"d",
     nullptr,
     u"z",
     {u"at", u"time", u"zone"},
     0,
     " d at time zone z"},
    {"not supported", Expr_NotSupported, u"a", u"+", u"b", {}, 0, ""},
    {"comparison with a missing side", Expr_Comparison, u"a", u"=", nullptr, {}, 0, ""},
};

// The operator and the right operand sit after an expression made with room
// for them, else in its rare part: both read and write alike, and the room
// is counted with the node.
TEST(ExpressionParts, OperatorWithAndWithoutRoom) {
  ExprTree t;
  TLzNodeArena arena;
  TLzCustomExpression* roomy = TLzCustomExpression::NewWithOperator(arena);
  TLzCustomExpression* plain = arena.Make<TLzCustomExpression>(nullptr);
  // Both nodes count in full, and the one made with room adds three pointers, which is 24 bytes
  // where a pointer takes 8. This has to be read before anything else is made in the arena.
  EXPECT_EQ(arena.NodeBytes(), 2 * sizeof(TLzCustomExpression) + 3 * sizeof(void*));
  // A third expression on the stack, outside the arena, has to behave like the other two.
  TLzCustomExpression own(nullptr);
  TSourceToken* plus = t.Op(u"+");
  for (TLzCustomExpression* e : {roomy, plain, &own}) {
    EXPECT_EQ(e->OperatorToken(), nullptr);
    EXPECT_EQ(e->RightOperand(), nullptr);
    e->SetOperatorToken(plus);
    // On the first round roomy becomes its own right operand. That is harmless here because just
    // the pointer is compared; a walk over such a cycle would not end.
    e->SetRightOperand(roomy);
    e->SetLeftParenToken(plus);
    EXPECT_EQ(e->OperatorToken(), plus);
    EXPECT_EQ(e->RightOperand(), roomy);
    EXPECT_EQ(e->LeftParenToken(), plus);
    EXPECT_EQ(e->RightParenToken(), nullptr);
    // Clearing one part must leave the other in place, wherever the two are stored.
    e->SetRightOperand(nullptr);
    EXPECT_EQ(e->RightOperand(), nullptr);
    EXPECT_EQ(e->OperatorToken(), plus);
  }
}

TEST(ExpressionText, ByOperatorKind) {
  for (const TextCase& c : kTexts) {
    // Adds the row's label to a failure message, since every row runs through the same assertion.
    SCOPED_TRACE(c.label);
    ExprTree tree;
    TLz_Node* left = c.left ? static_cast<TLz_Node*>(tree.Col(c.left)) : nullptr;
    TSourceToken* op = c.op ? tree.Op(c.op) : nullptr;
    TLz_Node* right = c.right ? static_cast<TLz_Node*>(tree.Col(c.right)) : nullptr;
    TLzCustomExpression* e = tree.Expr(c.kind, left, op, right);
    for (const auto& k : c.keywords) e->GetKeywordTokens()->Add(tree.Token(k, ttKeyword));
    if (c.quantifier != 0) {
      e->QuantifierKind = c.quantifier;
      // The quantifier shares its token with the keyword list: for "a > all b" both refer to the
      // word all. It can be set only after the loop above has filled the list.
      e->SetQuantifierToken(e->KeywordTokens()->GetToken(0));
    }
    EXPECT_EQ(Utf8(e->GetAsText()), c.text);
  }
}

TEST(ExpressionText, TypeListOfIsOf) {
  ExprTree tree;
  auto* shape = tree.Node<TLz_DummyNode>();
  // The shape of the list is spread over a plain node: slots 1 and 2 hold the parentheses and
  // Node5 the items. Each item keeps its name in Node1 and an optional leading word in its own
  // slot 1.
  shape->SetSlot(1, tree.Token(u"("));
  TLz_List* items = tree.List();
  for (const char16_t* name : {u"t1", u"t2"}) {
    auto* item = tree.Node<TLz_DummyNode>();
    // Tested before the item is added, so the first item gets neither comma nor "only" and the
    // second gets both, which gives "( t1, only t2 )".
    if (items->Count() > 0) {
      item->SetSeparatorToken(tree.Op(u","));
      item->SetSlot(1, tree.Token(u"only", ttKeyword));
    }
    item->Node1 = tree.Name(name);
    items->Add(item);
  }
  shape->Node5 = items;
  shape->SetSlot(2, tree.Token(u")"));
  TLzCustomExpression* e = tree.Expr(Expr_isoftype_list, shape, nullptr, nullptr);
  EXPECT_EQ(Utf8(e->GetAsText()), "( t1, only t2 )");
  Recorder walk;
  e->Iterate(&walk);
  // The walk meets the same tokens as the text, with the comma ahead of the item it belongs to.
  EXPECT_EQ(walk.tokens, "(t1,onlyt2)");
}

TEST(ExpressionText, CommaChainJoinsElementsWithTheirCommas) {
  ExprTree tree;
  TLzCustomExpression* chain = tree.CommaChain(10);
  EXPECT_EQ(Utf8(chain->GetAsText()), "x1,x2,x3,x4,x5,x6,x7,x8,x9,x0");
  Recorder walk;
  chain->Iterate(&walk);
  // Ten elements and nine commas; only the top link and the ten element
  // wrappers are entered as expressions.
  EXPECT_EQ(walk.tokens, "x1,x2,x3,x4,x5,x6,x7,x8,x9,x0");
  EXPECT_EQ(walk.expressions, 11);
}

TEST(ExpressionAnalysis, ParentIsTheExpressionTheAnalysisFoundItUnder) {
  ExprTree tree;
  TLzCustomExpression* chain = tree.CommaChain(3);
  TLzCustomExpression* first = AsExpression(chain->LeftOperand);
  // A comma chain nests to the right: the head holds x1 on its left and a further link on its
  // right, and that link holds x2 on its left.
  auto* link = AsExpression(chain->RightOperand());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(link, nullptr);
  TLzCustomExpression* second = AsExpression(link->LeftOperand);
  ASSERT_NE(second, nullptr);
  // Building a tree does not set parents; they stay null until Analyze runs.
  EXPECT_EQ(chain->ParentExpression(), nullptr);
  EXPECT_EQ(first->ParentExpression(), nullptr);
  // Serves purely as an address to recognise; it has no operands of its own.
  TLzCustomExpression outer;
  TSelectSqlStatement statement(DbVMssql);
  chain->Analyze(&statement, 15, false, &outer);
  EXPECT_EQ(chain->ParentExpression(), &outer);
  // The elements of a comma chain belong to its head, not to their link.
  EXPECT_EQ(first->ParentExpression(), chain);
  EXPECT_EQ(second->ParentExpression(), chain);
  // A second analysis overwrites the parent found by the first, so passing null clears it.
  chain->Analyze(&statement, 15, true, nullptr);
  EXPECT_EQ(chain->ParentExpression(), nullptr);
}

TEST(ExpressionText, ASideTheCallerBlankedDisappears) {
  ExprTree tree;
  TLzCustomExpression* a = tree.Col(u"a");
  TLzCustomExpression* b = tree.Col(u"b");
  TLzCustomExpression* both = tree.Expr(Expr_AND, a, tree.Op(u"AND"), b);
  // Turned off before the text is set, so that a blank replacement is not handed to the parser.
  b->ReparseOnSetText = false;
  b->SetAsText(u"");
  EXPECT_EQ(Utf8(both->GetAsText()), "a");
  a->ReparseOnSetText = false;
  a->SetAsText(u" ");
  // A text of one blank counts as gone just like an empty one. With both sides gone no stray "and"
  // is left over.
  EXPECT_EQ(Utf8(both->GetAsText()), "");
}

// Terms removed one by one take the AND/OR that joined only them along:
// the emptied inner joint is not written as its source text.
TEST(ExpressionText, AJointWhoseTermsWereAllBlankedDisappearsWithThem) {
  ExprTree tree;
  TLzCustomExpression* chain = tree.AndChain({u"a", u"b", u"c", u"d"});
  chain->FlattenLogicalTerms();
  // The term list is filled by FlattenLogicalTerms, so that call has to come first. This is a
  // copy, and its indexes 0 to 3 stand for a, b, c and d throughout the test.
  const std::vector<TLz_Node*> terms = chain->GetTermList();
  auto blank = [&](size_t i) {
    auto* e = AsExpression(terms[i]);
    e->ReparseOnSetText = false;
    e->SetAsText(u" ");
  };
  blank(0);
  blank(1);
  // The tree is ((a AND b) AND c) AND d. With a and b blank the innermost joint writes nothing,
  // the middle one writes just c, and the root still joins c and d.
  EXPECT_EQ(Utf8(chain->GetAsText()), "c and d");
  blank(3);
  EXPECT_EQ(Utf8(chain->GetAsText()), "c");
  blank(2);
  EXPECT_EQ(Utf8(chain->GetAsText()), "");
}

// A subquery that cannot be rebuilt (its parse failed) keeps its source text
// in the condition, so a rebuilt DELETE or UPDATE keeps its whole WHERE.
TEST(ExpressionText, ASideThatCannotBeRebuiltKeepsItsSourceText) {
  ExprTree tree;
  TSelectSqlStatement query(DbVMssql);
  TLzCustomExpression* id = tree.Col(u"id");
  // The blanks become part of the token sequence between id, IN and the subquery, in the order in
  // which the tree is built.
  tree.Blank();
  TSourceToken* in = tree.Op(u"IN");
  tree.Blank();
  TLzCustomExpression* source = tree.Bin(
      Expr_Comparison, [&] { return tree.Col(u"x"); }, u"=", [&] { return tree.Num(u"1"); });
  query.ParseTreeRoot = source;
  // The recorded error is what makes the query count as one whose parse failed, while
  // ParseTreeRoot still leads to its source text, x = 1.
  query.AddSyntaxError(3, u"", u"x", 1, 1);
  TLzCustomExpression* sub = tree.Expr(Expr_subquery, &query, nullptr, nullptr);
  TLzCustomExpression* cond = tree.Expr(Expr_In, id, in, sub);
  EXPECT_EQ(Utf8(cond->GetAsText()), "id IN x = 1");

  // The same failed query one level deeper: EXISTS keeps the source text, and the AND around it is
  // still written anew in lower case.
  TLzCustomExpression* exists = tree.Expr(Expr_Exists, nullptr, tree.Op(u"exists"), &query);
  TLzCustomExpression* both = tree.Expr(Expr_AND, tree.Col(u"a"), tree.Op(u"AND"), exists);
  EXPECT_EQ(Utf8(both->GetAsText()), "a and exists x = 1");
}

// ---- traversals, flattening, operand list --------------------------------------------------

TEST(ExpressionWalks, AndChainOrdersAndTerms) {
  ExprTree tree;
  TLzCustomExpression* e = tree.AndChain({u"a", u"b", u"c"});
  // Runs one of the three traversals, passed as a member pointer, and joins the labels of the
  // nodes it reports. The callback returns true each time, so the whole tree is covered.
  auto run = [&](auto traverse) {
    std::string seen;
    (e->*traverse)([&](TLz_Node* n, bool) {
      seen += Label(n) + " ";
      return true;
    });
    return seen;
  };
  // The tree is (a AND b) AND c, so the first AND is the root and the second the inner joint. A
  // leaf is reported once, as its wrapper, and the name inside it is not reported again.
  EXPECT_EQ(run(&TLzCustomExpression::PreOrderTraverse), "AND AND a b c ");
  EXPECT_EQ(run(&TLzCustomExpression::InOrderTraverse), "a AND b AND c ");
  EXPECT_EQ(run(&TLzCustomExpression::PostOrderTraverse), "a b AND c AND ");

  // The second pass shows that flattening starts its lists afresh: there are still three terms and
  // two operators, not six and four.
  for (int pass = 0; pass < 2; ++pass) {
    e->FlattenLogicalTerms();
    ASSERT_EQ(e->GetTermList().size(), 3u);
    EXPECT_EQ(Label(e->GetTermList()[2]), "c");
    EXPECT_EQ(e->GetTermOperators(), (std::vector<TLzOpType>{Expr_AND, Expr_AND}));
  }

  e->BuildOperandList();
  TLz_List* operands = e->GetOperandList();
  ASSERT_EQ(operands->Count(), 3);
  EXPECT_EQ(static_cast<TLz_Node*>(operands->GetItem(0))->OperandOperator, Expr_AND);
  EXPECT_EQ(static_cast<TLz_Node*>(operands->GetItem(1))->OperandOperator, Expr_AND);
  // A traversal after the operand list reads nothing it left behind.
  EXPECT_EQ(run(&TLzCustomExpression::PostOrderTraverse), "a b AND c AND ");
}

TEST(ExpressionWalks, StopsWhenTheCallbackSaysSo) {
  ExprTree tree;
  TLzCustomExpression* e = tree.AndChain({u"a", u"b", u"c"});
  int calls = 0;
  // The callback returns true for the first node and false for the second, so the traversal ends
  // after two of the five nodes.
  e->PreOrderTraverse([&](TLz_Node*, bool) { return ++calls < 2; });
  EXPECT_EQ(calls, 2);
  calls = 0;
  // The next traversal starts clean.
  e->PostOrderTraverse([&](TLz_Node*, bool) { return ++calls > 0; });
  // Three terms and two ANDs. A stop flag left over from the traversal before would make this
  // count smaller.
  EXPECT_EQ(calls, 5);
}

TEST(ExpressionWalks, OperandListsByShape) {
  ExprTree tree;
  TLzCustomExpression* leaf = tree.Col(u"a");
  leaf->BuildOperandList();
  // A leaf yields an empty list, not a null one.
  EXPECT_EQ(leaf->GetOperandList()->Count(), 0);

  TLzCustomExpression* cmp =
      tree.Expr(Expr_Comparison, tree.Col(u"a"), tree.Op(u"="), tree.Num(u"1"));
  cmp->BuildOperandList();
  EXPECT_EQ(cmp->GetOperandList()->Count(), 2);

  // NOT has no left operand, and the missing side must not appear in the list.
  TLzCustomExpression* neg = tree.Expr(Expr_NOT, nullptr, tree.Op(u"NOT"), tree.Col(u"x"));
  neg->BuildOperandList();
  ASSERT_EQ(neg->GetOperandList()->Count(), 1);

  TLzCustomExpression* chain = tree.CommaChain(3);
  chain->BuildOperandList();
  // Building twice must not double the list; it stays at three elements.
  chain->BuildOperandList();
  EXPECT_EQ(chain->GetOperandList()->Count(), 3);

  TLz_List list;
  // A list is no valid argument for the leaf test, which raises an assertion failure instead of
  // answering false.
  EXPECT_THROW(TLzCustomExpression::IsLeafNode(&list), EAssertionFailed);
}

// ---- XML -----------------------------------------------------------------------------------

TEST(ExpressionXml, ComparisonHoldsItsOperands) {
  ExprTree tree;
  TLzCustomExpression* a = tree.Col(u"a");
  TLzCustomExpression* one = tree.Num(u"1");
  TLzCustomExpression* e = tree.Expr(Expr_Comparison, a, tree.Op(u"="), one);
  // The operands' XML is taken from the name and the constant inside the wrappers, because a
  // wrapper adds no element of its own; the last check of this test states the same directly.
  const WideString expected = u"<expression exprtype=\"Expr_Comparison\" exproop=\"=\">" +
                              a->LeftOperand->GetAsXml() + one->LeftOperand->GetAsXml() +
                              u"</expression>\r\n";
  EXPECT_EQ(Utf8(e->GetAsXml()), Utf8(expected));
  // Walk state from another operation does not change it.
  e->BuildOperandList();
  EXPECT_EQ(Utf8(e->GetAsXml()), Utf8(expected));
  EXPECT_EQ(Utf8(a->GetAsXml()), Utf8(a->LeftOperand->GetAsXml()));
}

// ---- layout --------------------------------------------------------------------------------

TEST(ExpressionLayout, LongCommaChainWrapsBeforeEveryFourthElement) {
  FmtOpt()->SetDefaults();
  // The two counts straddle a limit: with nine elements x9 is the last and gets no break, with ten
  // it is followed by x0 and does.
  for (int count : {9, 10}) {
    ExprTree tree;
    TLzCustomExpression* chain = tree.CommaChain(count);
    chain->LayoutChildren();
    chain->BuildOperandList();
    std::string wrapped;
    TLz_List* elements = chain->GetOperandList();
    ASSERT_EQ(elements->Count(), count);
    for (int32_t i = 0; i < elements->Count(); ++i) {
      auto* element = static_cast<TLz_Node*>(elements->GetItem(i));
      // A break is recorded on the first token of an element, so that is where it is looked for.
      // The operand list built above merely gives access to the elements.
      if (element->StartToken()->Spacing().pp_linebreakbefore > 0) {
        wrapped += Utf8(element->GetAsText()) + " ";
      }
    }
    EXPECT_EQ(wrapped, count == 10 ? "x5 x9 " : "x5 ") << count;
  }
}

TEST(ExpressionLayout, AndOrLineBreaksAndOperatorSpacing) {
  TLzFmtOpt* opt = FmtOpt();
  opt->SetDefaults();
  ExprTree tree;
  TLzCustomExpression* e = tree.AndChain({u"a", u"b"});
  e->MarkLineBreaks();
  EXPECT_EQ(e->OperatorToken()->Spacing().pp_linebreakbefore, 1);
  TLzCustomExpression* sum = tree.Bin(
      Expr_Arithmetic, [&] { return tree.Col(u"a"); }, u"+", [&] { return tree.Col(u"b"); });
  opt->SpaceAroundOperator = 0;
  // MarkSpacing reads the option on each call, and the second call replaces the mark left by the
  // first: 0 and then 1 blank after the plus.
  sum->MarkSpacing();
  EXPECT_EQ(sum->OperatorToken()->Spacing().pp_spaceafter, 0);
  opt->SpaceAroundOperator = 1;
  sum->MarkSpacing();
  EXPECT_EQ(sum->OperatorToken()->Spacing().pp_spaceafter, 1);
  // The options outlive this test. EXPECT failures do not leave the function, so this line is
  // reached even when a check above fails.
  opt->SetDefaults();
}

TEST(ExpressionLayout, OutdentAndOrMovesTheLeastIndentedAndOrLines) {
  FmtOpt()->SetDefaults();
  for (bool columnFirst : {false, true}) {
    ExprTree tree;
    TLzCustomExpression* e = tree.AndChain({u"a", u"b", u"c"});
    auto* inner = static_cast<TLzCustomExpression*>(e->LeftOperand);
    // Both ANDs are made to start a line with an indent of 4.
    for (TSourceToken* op : {inner->OperatorToken(), e->OperatorToken()}) {
      op->TokenCode = 319;
      op->SetLineBreakBefore(1);
      op->SetSpaceBefore(4);
    }
    // The right operand of the inner AND is a wrapper; the name inside it holds the token of b.
    TSourceToken* b =
        static_cast<TLz_Attr*>(AsExpression(inner->RightOperand())->LeftOperand)->relname;
    if (columnFirst) {
      // In the second round b also starts a line, at indent 2, which is less than the 4 of the
      // ANDs.
      b->SetLineBreakBefore(1);
      b->SetSpaceBefore(2);
    }
    OutdentAndOr(e, 3);
    // With the ANDs least indented both move left by the 3 asked for, 4 - 3 = 1. When b is the
    // least indented line, they stay at 4.
    EXPECT_EQ(inner->OperatorToken()->Spacing().pp_spacebefore, columnFirst ? 4 : 1);
    EXPECT_EQ(e->OperatorToken()->Spacing().pp_spacebefore, columnFirst ? 4 : 1);
  }
}

// ---- re-parse ------------------------------------------------------------------------------

TEST(ExpressionReparse, TextThatDoesNotParseKeepsTheOperands) {
  ExprTree tree;
  TLzCustomExpression* e =
      tree.Expr(Expr_Comparison, tree.Col(u"a"), tree.Op(u"="), tree.Num(u"1"));
  // The tree is a PostgreSQL one, which has no grammar: every text fails.
  e->DbVendor = DbVPostgresql;
  TLz_Node* left = e->LeftOperand;
  // A failed parse returns false, yet the new text is kept and written from then on. Text and
  // operands therefore disagree: the text says b = 2 while the operands are still a and 1.
  EXPECT_FALSE(e->ParseNewText(u"b = 2"));
  EXPECT_EQ(Utf8(e->GetAsText()), "b = 2");
  EXPECT_EQ(e->LeftOperand, left);
  EXPECT_EQ(e->GetReparseParser(), nullptr);
  e->SetAsText(u"c = 3");
  EXPECT_EQ(Utf8(e->GetAsText()), "c = 3");
  // The operands still walk: nothing they point to was freed.
  Recorder walk;
  e->Iterate(&walk);
  EXPECT_EQ(walk.tokens, "a=1");
}

TEST(ExpressionReparse, TextThatParsesReplacesTheParts) {
  ExprTree tree;
  TLzCustomExpression* e =
      tree.Expr(Expr_Comparison, tree.Col(u"a"), tree.Op(u"="), tree.Num(u"1"));
  e->DbVendor = DbVOracle;
  TLz_Node* left = e->LeftOperand;
  // Fatal on failure, because the checks below read the parts that a successful parse puts in
  // place.
  ASSERT_TRUE(e->ParseNewText(u"b > 2 AND c = 3"));
  EXPECT_EQ(e->OpType, Expr_AND);
  EXPECT_NE(e->LeftOperand, left);
  EXPECT_NE(e->GetReparseParser(), nullptr);
  // The text is written from the new parts, hence the lower-case "and", while the walk below
  // visits the tokens as they were typed and finds "AND".
  EXPECT_EQ(Utf8(e->GetAsText()), "b > 2 and c = 3");
  Recorder walk;
  e->Iterate(&walk);
  EXPECT_EQ(walk.tokens, "b>2ANDc=3");

  // A text that does not parse keeps the parts of the last one that did.
  TLz_Node* kept = e->LeftOperand;
  // Parser and parts belong together: a failed text must leave both as they are, and a successful
  // one is what replaces them.
  TZelkorSqlParser* parser = e->GetReparseParser();
  EXPECT_FALSE(e->ParseNewText(u"d = = 4"));
  EXPECT_EQ(e->LeftOperand, kept);
  EXPECT_EQ(e->GetReparseParser(), parser);
  // A text that parses again replaces the parts and the replacement text.
  ASSERT_TRUE(e->ParseNewText(u"x = 5"));
  EXPECT_EQ(e->OpType, Expr_Comparison);
  EXPECT_EQ(Utf8(e->GetAsText()), "x = 5");

  // A generic-vendor tree re-parses with the SQL Server grammar.
  TLzCustomExpression* m =
      tree.Expr(Expr_Comparison, tree.Col(u"a"), tree.Op(u"="), tree.Num(u"1"));
  m->DbVendor = DbVGeneric;
  // Square brackets around a name and a leading @ are SQL Server syntax, so success here shows
  // which grammar was used.
  ASSERT_TRUE(m->ParseNewText(u"[b] > @x"));
  EXPECT_EQ(m->OpType, Expr_Comparison);
  EXPECT_EQ(Utf8(m->GetAsText()), "[b] > @x");
}

// ---- walk convention -----------------------------------------------------------------------

// Logs the objects a walk enters and leaves and the tokens it visits, each
// with the depth it is made at; it fails or stops at the object named.
class CallLog : public TLzVisitorAbs {
 public:
  void PreVisit(TLzVisitedAbs* obj) override {
    if (dynamic_cast<TSourceToken*>(obj) != nullptr) return;
    // Logged before the throw, so an object that fails on entry leaves a "<" with no matching ">".
    Add("<", obj);
    if (obj == failEntering) throw std::runtime_error("entering");
    // Clearing Continue ends the walk without an exception; objects already entered are still
    // left, and so still log their ">".
    if (obj == stopAt) Continue = false;
  }
  void Visit(TLzVisitedAbs* obj) override {
    Current = obj;
    if (auto* t = dynamic_cast<TSourceToken*>(obj)) log += Utf8(t->GetTokenText()) + " ";
  }
  void PostVisit(TLzVisitedAbs* obj) override {
    if (dynamic_cast<TSourceToken*>(obj) != nullptr) return;
    Add(">", obj);
    // The ">" is already in the log by now, so a failure on leaving produces the same log as a
    // walk without one.
    if (obj == failLeaving) throw std::runtime_error("leaving");
  }
  void Add(const char* step, TLzVisitedAbs* obj) {
    // Marks an expression with "e" and any other object with "n", followed by the depth: the root
    // expression is entered as "<e1 ".
    const auto* e = dynamic_cast<TLzCustomExpression*>(obj);
    log += step + std::string(e != nullptr ? "e" : "n") + std::to_string(Depth) + " ";
  }

  // These three are compared by address, and null switches the check off.
  TLzVisitedAbs* failEntering = nullptr;
  TLzVisitedAbs* failLeaving = nullptr;
  TLzVisitedAbs* stopAt = nullptr;
  std::string log;
};

// Most expressions wrap a name or a constant alone; their walk keeps the
// convention of every other: a failure abandons the object it happens in
// and the walk goes on with the next, a stop ends it, and the depth comes
// back to zero.
TEST(ExpressionWalks, ExpressionsAroundALeafKeepTheConvention) {
  ExprTree tree;
  TLzCustomExpression* a = nullptr;
  TLzCustomExpression* one = nullptr;
  TLzCustomExpression* e = tree.Bin(
      Expr_Comparison, [&] { return a = tree.Col(u"a"); }, u"=",
      [&] { return one = tree.Num(u"1"); });
  struct Case {
    const char* label;
    TLzCustomExpression* root;
    TLzVisitedAbs* failEntering;
    TLzVisitedAbs* failLeaving;
    TLzVisitedAbs* stopAt;
    const char* log;
  };
  // In the whole walk the comparison is at depth 1, the wrappers at 2, the name and constant at 3.
  // If a wrapper fails on entry its name is skipped as well; if the name fails, its wrapper is
  // still left with ">e2". In both cases the walk resumes at "=" and at the right depth.
  const Case cases[] = {
      {"whole walk", e, nullptr, nullptr, nullptr,
       "<e1 <e2 <n3 a >n3 >e2 = <e2 <n3 1 >n3 >e2 >e1 "},
      {"name's expression fails on entry", e, a, nullptr, nullptr,
       "<e1 <e2 = <e2 <n3 1 >n3 >e2 >e1 "},
      {"name fails on entry", e, a->LeftOperand, nullptr, nullptr,
       "<e1 <e2 <n3 >e2 = <e2 <n3 1 >n3 >e2 >e1 "},
      {"constant's expression fails on leaving", e, nullptr, one, nullptr,
       "<e1 <e2 <n3 a >n3 >e2 = <e2 <n3 1 >n3 >e2 >e1 "},
      {"constant fails on leaving", e, nullptr, one->LeftOperand, nullptr,
       "<e1 <e2 <n3 a >n3 >e2 = <e2 <n3 1 >n3 >e2 >e1 "},
      {"stop at the name's expression", e, nullptr, nullptr, a, "<e1 <e2 >e2 >e1 "},
      {"the name's expression alone", a, nullptr, nullptr, nullptr, "<e1 <n2 a >n2 >e1 "},
      {"the name's expression alone fails on entry", a, a, nullptr, nullptr, "<e1 "},
  };
  for (const Case& c : cases) {
    CallLog walk;
    walk.failEntering = c.failEntering;
    walk.failLeaving = c.failLeaving;
    walk.stopAt = c.stopAt;
    c.root->Iterate(&walk);
    EXPECT_EQ(walk.log, c.log) << c.label;
    // Checked apart from the log, since a depth left too high after a failure in the last object
    // would not show there.
    EXPECT_EQ(walk.Depth, 0) << c.label;
  }
}

// A left-nested chain of conditions is entered link by link in one step;
// each link still fails, stops and leaves on its own.
TEST(ExpressionWalks, ConditionChainsKeepTheConvention) {
  ExprTree tree;
  // ((a AND b) AND c) AND d
  TLzCustomExpression* root = tree.AndChain({u"a", u"b", u"c", u"d"});
  auto* middle = AsExpression(root->LeftOperand);
  ASSERT_NE(middle, nullptr);
  auto* inner = AsExpression(middle->LeftOperand);
  ASSERT_NE(inner, nullptr);
  auto* a = AsExpression(inner->LeftOperand);
  ASSERT_NE(a, nullptr);
  struct Case {
    const char* label;
    TLzVisitedAbs* failEntering;
    TLzVisitedAbs* failLeaving;
    TLzVisitedAbs* stopAt;
    const char* log;
  };
  // A link that fails takes everything below it along: without the middle link a, b and c all
  // vanish, and the root goes on with its own AND and d. If the innermost link fails just a and b
  // are lost. The links sit at depths 1 to 3, and the name a at 5.
  const Case cases[] = {
      {"whole walk", nullptr, nullptr, nullptr,
       "<e1 <e2 <e3 <e4 <n5 a >n5 >e4 AND <e4 <n5 b >n5 >e4 >e3 AND <e3 <n4 c >n4 >e3 >e2 AND "
       "<e2 <n3 d >n3 >e2 >e1 "},
      {"middle link fails on entry", middle, nullptr, nullptr, "<e1 <e2 AND <e2 <n3 d >n3 >e2 >e1 "},
      {"innermost link fails on entry", inner, nullptr, nullptr,
       "<e1 <e2 <e3 AND <e3 <n4 c >n4 >e3 >e2 AND <e2 <n3 d >n3 >e2 >e1 "},
      {"first operand fails on entry", a, nullptr, nullptr,
       "<e1 <e2 <e3 <e4 AND <e4 <n5 b >n5 >e4 >e3 AND <e3 <n4 c >n4 >e3 >e2 AND "
       "<e2 <n3 d >n3 >e2 >e1 "},
      {"innermost link fails on leaving", nullptr, inner, nullptr,
       "<e1 <e2 <e3 <e4 <n5 a >n5 >e4 AND <e4 <n5 b >n5 >e4 >e3 AND <e3 <n4 c >n4 >e3 >e2 AND "
       "<e2 <n3 d >n3 >e2 >e1 "},
      {"stop at the middle link", nullptr, nullptr, middle, "<e1 <e2 >e2 >e1 "},
      {"stop at the innermost link", nullptr, nullptr, inner, "<e1 <e2 <e3 >e3 >e2 >e1 "},
  };
  for (const Case& c : cases) {
    CallLog walk;
    walk.failEntering = c.failEntering;
    walk.failLeaving = c.failLeaving;
    walk.stopAt = c.stopAt;
    root->Iterate(&walk);
    EXPECT_EQ(walk.log, c.log) << c.label;
    EXPECT_EQ(walk.Depth, 0) << c.label;
  }
}

// ---- deep nesting --------------------------------------------------------------------------

TEST(ExpressionDepth, FiftyThousandTermAndChain) {
  constexpr int kTerms = 50000;
  // Held by pointer so that the tree can be destroyed at a chosen point, inside the test, instead
  // of at the end of the scope.
  auto owned = std::make_unique<ExprTree>();
  ExprTree& tree = *owned;

  std::vector<std::u16string> names;
  names.reserve(kTerms);
  for (int i = 0; i < kTerms; ++i) names.push_back(i % 2 ? u"a" : u"b");
  TLzCustomExpression* e = tree.AndChain(names);

  const WideString text = e->GetAsText();
  // Each name is one character and each joint adds the five of " and ": 50000 + 49999 * 5 =
  // 299995.
  EXPECT_EQ(text.size(), static_cast<size_t>(kTerms) + (kTerms - 1) * 5);
  Recorder walk;
  e->Iterate(&walk);
  // 50000 wrappers and 49999 ANDs make 99999. Code that recursed once per level would risk running
  // out of stack at this depth.
  EXPECT_EQ(walk.expressions, 2 * kTerms - 1);
  EXPECT_EQ(walk.Depth, 0);
  int nodes = 0;
  e->PostOrderTraverse([&](TLz_Node*, bool) { return ++nodes > 0; });
  EXPECT_EQ(nodes, 2 * kTerms - 1);
  // Counts back down from 99999; the last node brings it to 0, which still returns true, so this
  // traversal also covers the whole chain.
  e->PreOrderTraverse([&](TLz_Node*, bool) { return --nodes >= 0; });
  e->InOrderTraverse([&](TLz_Node*, bool) { return true; });
  e->FlattenLogicalTerms();
  EXPECT_EQ(e->GetTermList().size(), static_cast<size_t>(kTerms));
  e->BuildOperandList();
  EXPECT_EQ(e->GetOperandList()->Count(), kTerms);
  const WideString xml = e->GetAsXml();
  EXPECT_NE(xml.find(u"</expression>"), WideString::npos);
  TSelectSqlStatement statement(DbVMssql);
  e->Analyze(&statement, 15, true, nullptr);
  EXPECT_EQ(e->Location, 15);
  // Freed with the tree: no walk of the nesting.
  owned.reset();
}

TEST(ExpressionDepth, DeepParentheses) {
  constexpr int kDepth = 20000;
  ExprTree tree;
  TLzCustomExpression* e = tree.Col(u"a");
  for (int i = 0; i < kDepth; ++i) e = tree.Expr(Expr_Parenthesis, e, nullptr, nullptr);
  const WideString text = e->GetAsText();
  // Two characters for each of the 20000 pairs plus the a in the middle: 40001.
  EXPECT_EQ(text.size(), static_cast<size_t>(2 * kDepth + 1));
  Recorder walk;
  e->Iterate(&walk);
  // One expression for each pair of parentheses and one for the wrapper around a.
  EXPECT_EQ(walk.expressions, kDepth + 1);
}

}  // namespace expression_test
}  // namespace lz
