/*
 * Builds small expression trees by hand, without parsing any SQL, and checks the rebuilt text, the
 * XML, the line breaks and the links that analysis leaves on the tokens. Nodes and tokens come
 * from an ExprTree, and each test wires them into place before it calls the reader under test.
 * Where names are to be bound, the statement is given table t first, since the owner that is
 * checked afterwards is that table's name, read back through the column token's qualifier link.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/names.h"
#include "nodes/smallnodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprnodes.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/selectstatement.h"
#include "support/exprtree.h"

namespace lz {
namespace exprnodes_test {

using test::ExprTree;

// Narrows wide text so that expected values can be plain string literals and a failed comparison
// prints readably.
std::string Utf8(std::u16string_view s) { return WideToUtf8(s); }

// Gives the text of the token linked as the column's qualifier, or an empty string when there is
// no link. Bound and unbound columns can thus be checked with the same comparison and no null
// test.
std::string OwnerOf(TSourceToken* column) {
  TSourceToken* owner = column->Links().QualifierToken;
  return owner != nullptr ? Utf8(owner->GetTokenText()) : "";
}

// ---- function calls ------------------------------------------------------------------------

TEST(FunctionCall, StarCallIsAColumnWithoutQualifier) {
  ExprTree tree;
  TSelectSqlStatement stmt(DbVMssql);
  tree.AddTables(&stmt, u"t");
  auto* call = tree.Node<TLz_FuncCall>();
  call->SetFuncNameAttr(tree.Name(u"count"));
  call->LeftParen = tree.Token(u"(");
  // The star goes into the quantifier slot and Args is left unset. The rebuilt text puts a blank
  // after a quantifier even when no argument follows, hence "count(* )".
  call->QuantifierToken = tree.Token(u"*", ttAsterisk);
  call->RightParen = tree.Token(u")");
  EXPECT_EQ(call->NameAttr->relname->DbObjType, dotFunction);
  EXPECT_EQ(Utf8(call->GetAsText()), "count(* )");
  EXPECT_EQ(Utf8(call->GetName()), "count");
  call->Analyze(&stmt, nullptr, 23);
  EXPECT_EQ(call->QuantifierToken->DbObjType, dotField);
  EXPECT_EQ(OwnerOf(call->QuantifierToken), "t");
  // A statement is required: a null one raises the assertion even though this call has already
  // been analysed once.
  EXPECT_THROW(call->Analyze(nullptr, nullptr, 23), EAssertionFailed);
  // No argument list: no argument element.
  EXPECT_EQ(call->GetAsXml().find(u"<funcargs>"), WideString::npos);
}

TEST(FunctionCall, DatePartOfDateaddIsAConstant) {
  ExprTree tree;
  TSelectSqlStatement stmt(DbVMssql);
  tree.AddTables(&stmt, u"t");
  auto* call = tree.Node<TLz_FuncCall>();
  call->SetFuncNameAttr(tree.Name(u"DATEADD"));
  call->NameAttr->relname->TokenCode = 529;
  call->LeftParen = tree.Token(u"(");
  call->Args = tree.List();
  TLzCustomExpression* part = tree.Col(u"dd");
  TLzCustomExpression* one = tree.Num(u"1");
  // A separator belongs to the item that follows it, so the second and third arguments carry the
  // commas and the first has none.
  one->SetSeparatorToken(tree.Op(u","));
  TLzCustomExpression* date = tree.Col(u"d");
  date->SetSeparatorToken(tree.Op(u","));
  for (TLz_Node* arg : {static_cast<TLz_Node*>(part), static_cast<TLz_Node*>(one),
                        static_cast<TLz_Node*>(date)}) {
    call->Args->Add(arg);
  }
  call->RightParen = tree.Token(u")");
  EXPECT_EQ(Utf8(call->GetAsText()), "DATEADD(dd,1,d)");
  call->Analyze(&stmt, nullptr, 23);
  // A column expression holds its name as the left operand, and the analysis records its result on
  // that name's relname token.
  TSourceToken* dd = static_cast<TLz_Attr*>(part->LeftOperand)->relname;
  TSourceToken* d = static_cast<TLz_Attr*>(date->LeftOperand)->relname;
  // Both names are built the same way by Col, so only their place in the call tells them apart:
  // the first argument becomes a constant without an owner, the third a field of t.
  EXPECT_EQ(dd->DbObjType, dotConstant);
  EXPECT_EQ(OwnerOf(dd), "");
  EXPECT_EQ(d->DbObjType, dotField);
  EXPECT_EQ(OwnerOf(d), "t");
}

TEST(FunctionCall, AnalyticPartTextAndAnalysis) {
  ExprTree tree;
  TSelectSqlStatement stmt(DbVMssql);
  tree.AddTables(&stmt, u"t");
  auto* call = tree.Node<TLz_FuncCall>();
  call->SetFuncNameAttr(tree.Name(u"sum"));
  call->LeftParen = tree.Token(u"(");
  call->Args = tree.List();
  call->Args->Add(tree.Col(u"x"));
  call->RightParen = tree.Token(u")");
  auto* over = tree.Node<TLz_AnalyticFunction>();
  over->PartitionList = tree.List();
  TLzCustomExpression* key = tree.Col(u"a");
  over->PartitionList->Add(key);
  call->AnalyticPart = over;
  EXPECT_EQ(Utf8(call->GetAsText()), "sum(x) over(partition by a )");
  call->Analyze(&stmt, nullptr, 23);
  // The analysis of the call has to reach the partition list too, or this key would have no owner.
  EXPECT_EQ(OwnerOf(static_cast<TLz_Attr*>(key->LeftOperand)->relname), "t");
  // Without OVER only the part before it is written, and nothing is analysed.
  over->OverToken = nullptr;
  EXPECT_EQ(Utf8(over->GetAsText()), "");
}

TEST(FunctionCall, DecodePairsLineUpUnderTheFirstSearchValue) {
  // The expected breaks and columns depend on the format options, which are reached through a
  // global accessor, so they are put back to defaults first.
  FmtOpt()->SetDefaults();
  ExprTree tree;
  auto* call = tree.Node<TLz_FuncCall>();
  call->SetFuncNameAttr(tree.Name(u"DECODE"));
  call->LeftParen = tree.Token(u"(");
  call->Args = tree.List();
  // Index 0 is the value tested, 1 and 2 the first pair, 3 and 4 the second pair, and 5 the
  // default.
  const char16_t* args[] = {u"a", u"1", u"'x'", u"2", u"'y'", u"'z'"};
  std::vector<TLzCustomExpression*> made;
  for (const char16_t* arg : args) {
    TSourceToken* comma = made.empty() ? nullptr : tree.Op(u",");
    // Only "a" becomes a column. The quoted strings start with a quote mark, so they go through
    // Num like the digits.
    TLzCustomExpression* e = arg[0] == u'a' ? tree.Col(arg) : tree.Num(arg);
    e->SetSeparatorToken(comma);
    call->Args->Add(e);
    made.push_back(e);
  }
  call->RightParen = tree.Token(u")");
  call->MarkLineBreaks();
  call->LayoutChildren();
  std::string wrapped;
  for (size_t i = 0; i < made.size(); ++i) {
    if (made[i]->StartToken()->Spacing().pp_linebreakbefore > 0) wrapped += std::to_string(i) + " ";
    if (made[i]->SeparatorToken() != nullptr) {
      // A break goes before the value and not before its comma, so the comma stays at the end of
      // the line above.
      EXPECT_EQ(made[i]->SeparatorToken()->Spacing().pp_linebreakbefore, 0);
    }
  }
  // The first pair stays on the line of the call. A break comes before the second search value
  // (index 3) and before the default (index 5), and no result is parted from its search value.
  EXPECT_EQ(wrapped, "3 5 ");
  EXPECT_EQ(made[3]->StartToken()->Spacing().pp_spacebefore,
            call->TokenColumn(made[1]->StartToken(), true));
}

// A call is a DECODE as its name's text says, however the name is shaped,
// bound by the analysis or written over.
TEST(FunctionCall, NamesDecodeAsItsTextSays) {
  using TShape = void (*)(ExprTree&, TLz_Attr*);
  // Each shape runs after the name is attached to the call, and a null shape leaves the name as
  // built. The lambdas capture nothing because they must convert to a plain function pointer, so
  // whatever they need comes in as parameters.
  const struct {
    const char* what;
    std::u16string_view name;
    TShape shape;
    bool decode;
  } cases[] = {
      {"one word", u"DECODE", nullptr, true},
      {"in lower case", u"decode", nullptr, true},
      {"another word", u"decoder", nullptr, false},
      {"qualified", u"pkg.decode", nullptr, false},
      {"bound to nothing", u"decode",
       [](ExprTree&, TLz_Attr* n) { n->ResolveState = kAttrResolved; }, true},
      {"bound as a column", u"decode",
       [](ExprTree&, TLz_Attr* n) {
         n->SetColumnToken(n->relname);
         n->ResolveState = kAttrResolved;
       },
       true},
      {"bound as a table and a column", u"decode",
       [](ExprTree&, TLz_Attr* n) {
         // The same token fills both parts, and the name's text no longer equals the single word,
         // unlike the column-only case above.
         n->SetTableToken(n->relname);
         n->SetColumnToken(n->relname);
         n->ResolveState = kAttrResolved;
       },
       false},
      {"bound to another word", u"decode",
       [](ExprTree& t, TLz_Attr* n) {
         // The bound token decides: the name was built as decode, but its text now comes from nvl.
         n->SetPlainToken(t.Token(u"nvl"));
         n->ResolveState = kAttrResolved;
       },
       false},
      {"written over as decode", u"nvl", [](ExprTree&, TLz_Attr* n) { n->SetAsText(u"decode"); },
       true},
      {"written over as another", u"decode",
       [](ExprTree&, TLz_Attr* n) { n->SetAsText(u"nvl"); }, false},
      {"with a trailing word", u"decode",
       [](ExprTree& t, TLz_Attr* n) { n->SetTrailingToken(t.Token(u"x")); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExprTree tree;
    auto* call = tree.Node<TLz_FuncCall>();
    call->SetFuncNameAttr(tree.Name(c.name));
    if (c.shape != nullptr) c.shape(tree, call->NameAttr);
    // Checks the expected value against the name's own text first, so a wrong row in the table
    // shows up apart from a wrong answer of NamesDecode. The comparison ignores case and outer
    // blanks.
    EXPECT_EQ(SameTextInvariant(TrimmedView(call->NameAttr->GetAsText()), u"decode"), c.decode);
    EXPECT_EQ(call->NamesDecode(), c.decode);
  }
}

// ---- CASE ----------------------------------------------------------------------------------

struct CaseTree {
  ExprTree tree;
  TLzCaseExpression* expr;

  // Makes the tokens in source order for CASE WHEN a = 1 THEN 'x' ELSE 'y' END. CASE and END
  // belong to the expression, WHEN and THEN to the item, and ELSE sits in the default clause's
  // slot 1 with its value in Node1.
  CaseTree() {
    expr = tree.Node<TLzCaseExpression>();
    expr->GetKeywordTokens()->Add(tree.Token(u"CASE", ttKeyword));
    tree.Blank();
    auto* when = tree.Node<TLzCaseWhen>();
    when->GetKeywordTokens()->Add(tree.Token(u"WHEN", ttKeyword));
    tree.Blank();
    // The operands are passed as callables so that Bin can create them itself. As plain arguments
    // they would be created in an order C++ leaves unspecified.
    when->SetConditionExpr(tree.Bin(
        Expr_Comparison, [&] { return tree.Col(u"a"); }, u"=", [&] { return tree.Num(u"1"); }));
    tree.Blank();
    when->GetKeywordTokens()->Add(tree.Token(u"THEN", ttKeyword));
    tree.Blank();
    when->SetResultExpr(tree.Num(u"'x'"));
    expr->WhenList = tree.List();
    expr->WhenList->Add(when);
    tree.Blank();
    auto* fallback = tree.Node<TLz_DummyNode>();
    fallback->SetSlot(1, tree.Token(u"ELSE", ttKeyword));
    tree.Blank();
    fallback->Node1 = tree.Num(u"'y'");
    expr->SetDefaultClause(fallback);
    tree.Blank();
    expr->GetKeywordTokens()->Add(tree.Token(u"END", ttKeyword));
  }
};

TEST(CaseExpression, SearchedCaseOnFourLines) {
  CaseTree c;
  EXPECT_EQ(Utf8(c.expr->GetAsText()), "CASE \r\n  WHEN a = 1 THEN 'x'\r\n  ELSE 'y'\r\nEND");
  // Within an expression it is a leaf, written as a whole.
  TLzCustomExpression* cmp = c.tree.Expr(Expr_Comparison, c.tree.Col(u"b"), c.tree.Op(u"="), c.expr);
  // The inner lines keep their own indentation and are not shifted by the "b = " in front of them.
  EXPECT_EQ(Utf8(cmp->GetAsText()), "b = CASE \r\n  WHEN a = 1 THEN 'x'\r\n  ELSE 'y'\r\nEND");
  EXPECT_TRUE(TLzCustomExpression::IsLeafNode(c.expr));
}

TEST(CaseExpression, TextWithoutWhenListAndWithoutResult) {
  CaseTree c;
  auto* when = static_cast<TLzCaseWhen*>(c.expr->WhenList->GetItem(0));
  when->ResultExpr = nullptr;
  // An item without a result yields no text at all rather than a WHEN with nothing after THEN. A
  // CASE without its list behaves the same way below.
  EXPECT_EQ(Utf8(when->GetAsText()), "");
  c.expr->WhenList = nullptr;
  EXPECT_EQ(Utf8(c.expr->GetAsText()), "");
}

TEST(CaseExpression, XmlHoldsTheElsePartOnceAnalysed) {
  CaseTree c;
  TSelectSqlStatement stmt(DbVMssql);
  c.tree.AddTables(&stmt, u"t");
  // The default clause is already set here, yet its element appears only after Analyze has run.
  EXPECT_EQ(c.expr->GetAsXml().find(u"<caseexpr_default>"), WideString::npos);
  c.expr->Analyze(&stmt, 15, true, nullptr);
  EXPECT_NE(c.expr->GetAsXml().find(u"<caseexpr_default>"), WideString::npos);
  EXPECT_NE(c.expr->GetAsXml().find(u"<caseexpr_whenclauseitemresult>"), WideString::npos);
}

// ---- RETURNING and comma chains ------------------------------------------------------------

TEST(ReturningClause, IntoForms) {
  ExprTree tree;
  auto* clause = tree.Node<TLzReturningClause>();
  clause->ReturnedList = tree.List();
  clause->ReturnedList->Add(tree.Col(u"a"));
  clause->TargetList = tree.List();
  clause->TargetList->Add(tree.Col(u"b"));
  EXPECT_EQ(Utf8(clause->GetAsText()), "returning  a into  b");
  // The form left by construction writes a plain "into"; 2 selects "bulk collect into".
  clause->IntoForm = 2;
  EXPECT_EQ(Utf8(clause->GetAsText()), "returning  a bulk collect into  b");
}

TEST(CommaChain, BuiltFromListsOfEachKind) {
  ExprTree tree;
  TLz_List* empty = tree.List();
  // An empty list and a null list both give null, so callers must be ready for no expression.
  EXPECT_EQ(MakeCommaExpr(nullptr, empty), nullptr);
  EXPECT_EQ(MakeCommaExpr(nullptr, nullptr), nullptr);

  TLzComponent owner;
  TLz_List* tokens = tree.List();
  tokens->Add(tree.Token(u"x"));
  // One element needs no comma node: the bare token comes back wrapped as an attribute expression.
  TLzCustomExpression* single = MakeCommaExpr(&owner, tokens);
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->OpType, Expr_Attr);

  TLz_List* exprs = tree.List();
  TSourceToken* commas[3] = {nullptr, nullptr, nullptr};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) commas[i] = tree.Op(u",");
    TLzCustomExpression* item = tree.Col(i == 0 ? u"a" : i == 1 ? u"b" : u"c");
    item->SetSeparatorToken(commas[i]);
    exprs->Add(item);
  }
  TLzCustomExpression* chain = MakeCommaExpr(&owner, exprs);
  ASSERT_NE(chain, nullptr);
  // The chain nests to the right, as a , (b , c). The top node takes the comma before b, and its
  // right operand is a second comma node with the comma before c.
  EXPECT_EQ(chain->OperatorToken(), commas[1]);
  auto* link = AsExpression(chain->RightOperand());
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->OpType, Expr_Comma);
  EXPECT_EQ(link->OperatorToken(), commas[2]);
  EXPECT_EQ(AsExpression(link->RightOperand())->OpType, Expr_Attr);
  EXPECT_EQ(Utf8(chain->GetAsText()), "a,b,c");

  TLz_List* mixed = tree.List();
  mixed->Add(tree.Col(u"a"));
  mixed->Add(tree.Num(u"1"));
  mixed->Add(tree.Token(u"x"));
  // The first two items are expressions and the third is a bare token, so one wrong item at the
  // end is enough to make the whole build throw.
  EXPECT_THROW(MakeCommaExprFromExprs(&owner, mixed), EInvalidCast);
}

TEST(ExpressionList, AnalysesEveryItem) {
  ExprTree tree;
  TSelectSqlStatement stmt(DbVMssql);
  tree.AddTables(&stmt, u"t");
  TLz_List* list = tree.List();
  list->Add(tree.Col(u"a"));
  list->Add(tree.Col(u"b"));
  // The location passed in is stored on each item, and both columns are bound to t.
  AnalyzeExprList(list, &stmt, 23);
  for (int i = 0; i < 2; ++i) {
    auto* e = static_cast<TLzCustomExpression*>(list->GetItem(i));
    EXPECT_EQ(e->Location, 23);
    EXPECT_EQ(OwnerOf(static_cast<TLz_Attr*>(e->LeftOperand)->relname), "t");
  }
  TLz_AttrList names;
  TLz_List* attrs = tree.List();
  attrs->Add(tree.Name(u"s.c"));
  CopyNodeListToAttrList(attrs, &names);
  ASSERT_EQ(names.Count(), 1);
  SetAttrDbObjType(names.GetItem(0), dotField);
  // For a qualified name such as s.c the object type is read back from the last token.
  EXPECT_EQ(names.GetItem(0)->GetLastToken()->DbObjType, dotField);
}

}  // namespace exprnodes_test
}  // namespace lz
