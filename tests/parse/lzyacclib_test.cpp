// The parser runtime's node factory and token feed.
#include "parse/lzyacclib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lzfmtopt.h"
#include "nodes/u_parsenodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/sqlstatement.h"
#include "support/minitokenizer.h"

namespace lz {
namespace lzyacclib_test {

using test::MiniScript;

class NodeFactoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FmtOpt()->SetDefaults();
    parser.Vendor = DbVOracle;
  }
  void TearDown() override { FmtOpt()->SetDefaults(); }

  MiniScript script{u"a , b + 1"};
  TLzCustomParser parser;
};

TEST_F(NodeFactoryTest, NodesBelongToTheStatementOrElseToTheParser) {
  TCustomSqlStatement statement(DbVOracle);
  // No statement: the parser keeps them until its next parse.
  TLz_List* loose = parser.NewNode<TLz_List>();
  EXPECT_EQ(loose->Ownstmt(), nullptr);
  EXPECT_EQ(loose->Arena(), &parser.GetNodeArena());
  EXPECT_EQ(loose->DbVendor, DbVOracle);
  EXPECT_EQ(parser.NewAttrExpr(script[0])->Ownstmt(), nullptr);
  EXPECT_EQ(parser.GetNodeArena().Count(), 3);
  TLz_Node* byClass = parser.NewNode(ClassRef<TLz_Attr>(), true);
  EXPECT_EQ(byClass->ClassName(), "TLz_Attr");
  EXPECT_EQ(parser.GetNodeList().size(), 1u);

  parser.Statement = &statement;
  TLz_Attr* bound = parser.NewNode<TLz_Attr>();
  EXPECT_EQ(bound->Ownstmt(), &statement);
  EXPECT_EQ(statement.GetNodeArena().Count(), 1);
  ASSERT_EQ(statement.GetChildNodes()->Count(), 1);
  EXPECT_EQ(statement.GetChildNodes()->GetItem(0), bound);
  parser.NewNode(ClassRef<TLz_Const>(), true);
  EXPECT_EQ(statement.ChildStatementCount(), 1);
  // An expression and the wrapping one its operand gets, alike.
  TLzCustomExpression* sum =
      parser.NewExpression(Expr_Arithmetic, script[script.Find(u"+")], bound, nullptr);
  EXPECT_EQ(sum->Ownstmt(), &statement);
  EXPECT_EQ(sum->LeftOperand->Ownstmt(), &statement);
  EXPECT_EQ(statement.GetNodeArena().Count(), 3);
  // Not registered: the caller's.
  std::unique_ptr<TLz_Const> own(parser.NewNode<TLz_Const>(false));
  EXPECT_EQ(own->Ownstmt(), &statement);
  EXPECT_EQ(statement.GetNodeArena().Count(), 3);

  parser.Statement = nullptr;
  parser.yyparse();  // a new parse frees what the last one left
  EXPECT_EQ(parser.GetNodeArena().Count(), 0);
  EXPECT_TRUE(parser.GetNodeList().empty());
}

// Each node goes to the arena of the statement bound when it is made,
// whatever was bound for the node before it.
TEST_F(NodeFactoryTest, NodesFollowTheStatementBoundAtEachMake) {
  TCustomSqlStatement first(DbVOracle);
  TCustomSqlStatement second(DbVOracle);
  TCustomSqlStatement* const bound[] = {nullptr, &first, nullptr, &second, &first, &first, nullptr};
  for (TCustomSqlStatement* statement : bound) {
    parser.Statement = statement;
    TLz_Node* made = parser.NewAttr(script[0]);
    EXPECT_EQ(made->Arena(),
              statement != nullptr ? &statement->GetNodeArena() : &parser.GetNodeArena());
    EXPECT_EQ(made->Ownstmt(), statement);
  }
  EXPECT_EQ(first.GetNodeArena().Count(), 3);
  EXPECT_EQ(second.GetNodeArena().Count(), 1);
  EXPECT_EQ(parser.GetNodeArena().Count(), 3);

  // A statement made at a freed one's address, for the next parse.
  alignas(TCustomSqlStatement) unsigned char room[sizeof(TCustomSqlStatement)];
  auto* gone = new (room) TCustomSqlStatement(DbVOracle);
  parser.Statement = gone;
  parser.NewAttr(script[0]);
  gone->~TCustomSqlStatement();
  parser.Statement = nullptr;
  parser.yyparse();
  auto* next = new (room) TCustomSqlStatement(DbVOracle);
  parser.Statement = next;
  EXPECT_EQ(parser.NewAttr(script[0])->Arena(), &next->GetNodeArena());
  parser.Statement = nullptr;
  next->~TCustomSqlStatement();
}

// The statement's node list is made when asked: its parse's nodes, then the
// ones given it from outside, each once.
TEST_F(NodeFactoryTest, StatementListsItsParseNodesAndTheOnesGivenIt) {
  TCustomSqlStatement statement(DbVOracle);
  parser.Statement = &statement;
  TLz_Attr* first = parser.NewNode<TLz_Attr>();
  TLz_Const* second = parser.NewNode<TLz_Const>();
  parser.Statement = nullptr;
  TLz_Const* loose = parser.NewNode<TLz_Const>();
  std::unique_ptr<TLz_Const> own(parser.NewNode<TLz_Const>(false));
  first->SetOwnstmt(&statement);  // already the statement's: not listed again
  loose->SetOwnstmt(&statement);
  own->SetOwnstmt(&statement);
  TLz_List* nodes = statement.GetChildNodes();
  ASSERT_EQ(nodes->Count(), 4);
  EXPECT_EQ(nodes->GetItem(0), first);
  EXPECT_EQ(nodes->GetItem(1), second);
  EXPECT_EQ(nodes->GetItem(2), loose);
  EXPECT_EQ(nodes->GetItem(3), own.get());
  // Asked again, the same list, not a longer one.
  EXPECT_EQ(statement.GetChildNodes()->Count(), 4);
}

// The base parse only says whether there is anything to parse.
TEST_F(NodeFactoryTest, NothingToParse) {
  const struct {
    const char16_t* text;
    int32_t result;
  } cases[] = {{u"", -1}, {u"-- a\r\n  /* b */ ", -1}, {u"-- a\r\nx", 0}};
  for (const auto& c : cases) {
    MiniScript s(c.text);
    TLzCustomParser p;
    p.SourceTokenList = s.list.get();
    p.MarkIndex = p.LastTokenIndex = 7;
    EXPECT_EQ(p.yyparse(), c.result) << WideToUtf8(c.text);
    EXPECT_EQ(p.MarkIndex, 0);
    EXPECT_EQ(p.LastTokenIndex, 0);
  }
  EXPECT_EQ(parser.yyparse(), -1);  // no token list
}

TEST_F(NodeFactoryTest, Lists) {
  TSourceToken* a = script[0];
  TSourceToken* b = script[script.Find(u"b")];
  TLz_List* list = parser.NewList(a, true);
  EXPECT_EQ(list->NodeKind, nkList);
  TLz_List* same = parser.AppendToList(list, b, true);
  EXPECT_EQ(same, list);
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(list->GetItem(1), b);
  // The same list as both arguments is left as it is.
  EXPECT_EQ(parser.MergeLists(list, list), list);
  EXPECT_EQ(list->Count(), 2);
  TLz_List* tail = parser.NewList(b, true);
  EXPECT_EQ(parser.MergeLists(nullptr, tail), tail);
  TLz_List* from = parser.NewListFrom(a, tail, true);
  EXPECT_EQ(from->Count(), 2);
  EXPECT_EQ(tail->Count(), 0);  // emptied, its items not freed
  // A query is never an item where the check is on.
  auto* query = parser.NewNode<TLz_SelectStmt>();
  EXPECT_EQ(parser.NewList(query, false)->Count(), 1);
  try {
    parser.NewList(query, true);
    ADD_FAILURE() << "a query went into a checked list";
  } catch (const EAssertionFailed& e) {
    EXPECT_NE(std::string(e.what()).find("should not be here!"), std::string::npos);
  }
  EXPECT_THROW(parser.NewList(nullptr, false), EAssertionFailed);
}

TEST_F(NodeFactoryTest, ExpressionOperands) {
  TSourceToken* a = script[0];
  TSourceToken* plus = script[script.Find(u"+")];
  TSourceToken* one = script[script.Find(u"1")];
  // An attribute under Expr_Attr stays itself; under another operator it is
  // wrapped.
  TLz_Attr* attr = parser.NewAttr(a);
  TLzCustomExpression* e = parser.NewExpression(Expr_Attr, nullptr, attr, nullptr);
  EXPECT_EQ(e->LeftOperand, attr);
  EXPECT_EQ(attr->ParentNode(), e);
  EXPECT_EQ(attr->ParentSide, 1);
  EXPECT_EQ(e->OperatorToken(), nullptr);
  EXPECT_EQ(e->RightOperand(), nullptr);
  // An operator token alone (a postfix operator): no right operand.
  TLzCustomExpression* postfix = parser.NewExpression(Expr_Arithmetic, plus, e, nullptr);
  EXPECT_EQ(postfix->OperatorToken(), plus);
  EXPECT_EQ(postfix->RightOperand(), nullptr);
  EXPECT_EQ(postfix->LeftOperand, e);
  TLzCustomExpression* constant = parser.NewConstExpr(one, 71);
  ASSERT_EQ(constant->OpType, Expr_Const);
  auto* k = dynamic_cast<TLz_Const*>(constant->LeftOperand);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->ConstKind, 71);
  EXPECT_EQ(k->GetKeywordTokens()->GetToken(0), one);
  TLz_Attr* other = parser.NewAttr(a);
  TLzCustomExpression* sum = parser.NewExpression(Expr_Arithmetic, plus, other, k);
  auto* wrapped = dynamic_cast<TLzCustomExpression*>(sum->LeftOperand);
  ASSERT_NE(wrapped, nullptr);
  EXPECT_EQ(wrapped->OpType, Expr_Attr);
  EXPECT_EQ(wrapped->LeftOperand, other);
  EXPECT_EQ(other->ParentNode(), sum);  // linked before the wrapping
  EXPECT_EQ(k->ParentSide, 2);
  // A constant keeps no link in place, an expression does: both read back.
  EXPECT_EQ(k->ParentNode(), sum);
  TLzCustomExpression* outer = parser.NewExpression(Expr_Arithmetic, plus, sum, constant);
  EXPECT_EQ(sum->ParentNode(), outer);
  EXPECT_EQ(constant->ParentNode(), outer);
  EXPECT_EQ(outer->ParentNode(), nullptr);
  EXPECT_EQ(dynamic_cast<TLzCustomExpression*>(sum->RightOperand())->OpType, Expr_Const);
  EXPECT_EQ(parser.NewAttrExpr(a)->OpType, Expr_Attr);
  // A name or a constant wrapped without NewExpression's tests, and any
  // other operand, which takes them, stands as NewExpression stores it.
  const auto twin = [&](int which) -> TLz_Node* {
    if (which == 0) return parser.NewAttr(a);
    if (which == 1) return parser.NewNode<TLz_Const>();
    return parser.NewExpression(Expr_Arithmetic, plus, parser.NewAttr(a), parser.NewAttr(a));
  };
  const struct {
    TLzOpType type;
    int operand;  // 0 a name, 1 a constant, 2 an expression
  } leaves[] = {{Expr_Attr, 0}, {Expr_Const, 1}, {Expr_Attr, 1}, {Expr_Const, 2}, {Expr_Attr, 2}};
  for (const auto& c : leaves) {
    SCOPED_TRACE(c.operand);
    TLz_Node* leaf = twin(c.operand);
    TLz_Node* same = twin(c.operand);
    TLzCustomExpression* wrapper = parser.NewWrapperExpression(c.type, leaf);
    TLzCustomExpression* general = parser.NewExpression(c.type, nullptr, same, nullptr);
    EXPECT_EQ(wrapper->OpType, general->OpType);
    EXPECT_EQ(wrapper->LeftOperand == leaf, general->LeftOperand == same);
    EXPECT_EQ(leaf->ParentNode() == wrapper, same->ParentNode() == general);
    EXPECT_EQ(leaf->ParentSide, same->ParentSide);
    EXPECT_EQ(wrapper->OperatorToken(), nullptr);
    EXPECT_EQ(wrapper->RightOperand(), nullptr);
  }
  TLz_Attr* dotted = parser.NewAttrWithToken(a, one, 0);
  EXPECT_EQ(dotted->relname, a);
  EXPECT_EQ(dotted->SyntaxForm, 0);
  EXPECT_EQ(dotted->Part(0), one);
  // A name token node may not stand as an operand.
  auto* ident = parser.NewNode<TLz_List>();
  ident->NodeKind = nkIdent;
  EXPECT_THROW(parser.NewExpression(Expr_Arithmetic, plus, ident, nullptr), EAssertionFailed);
  EXPECT_THROW(parser.NewExpression(Expr_Arithmetic, plus, nullptr, ident), EAssertionFailed);
}

TEST_F(NodeFactoryTest, QueryOperandsBecomeSelectStatements) {
  TCustomSqlStatement statement(DbVOracle);
  parser.Statement = &statement;
  auto* query = parser.NewNode<TLz_SelectStmt>();
  TLzCustomExpression* e = parser.NewExpression(Expr_subquery, nullptr, query, nullptr);
  auto* select = dynamic_cast<TSelectSqlStatement*>(e->LeftOperand);
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->ParseTreeRoot, query);
  EXPECT_EQ(select->NodeKind, nkSelectStatement);
  EXPECT_EQ(select->DbVendor, DbVOracle);
  // Kept by the parser, not by the statement.
  ASSERT_EQ(parser.GetNodeList().size(), 1u);
  EXPECT_EQ(parser.GetNodeList()[0].get(), select);
  // A statement already is one: stored as it is.
  EXPECT_EQ(parser.NewExpression(Expr_subquery, nullptr, select, nullptr)->LeftOperand, select);
  TLz_SelectStmt* set = parser.NewSetOpSelect(soUnion, script[0], query, query);
  EXPECT_EQ(set->SetOperator, soUnion);
  EXPECT_EQ(set->LeftQuery, query);
  parser.Statement = nullptr;
}

TEST_F(NodeFactoryTest, AParenthesisedListBecomesACommaChain) {
  MiniScript s(u"a , b , c");
  TLz_List* list = parser.NewList(parser.NewAttrExpr(s[0]), false);
  for (const char16_t* name : {u"b", u"c"}) {
    TLzCustomExpression* item = parser.NewAttrExpr(s[s.Find(name)]);
    item->SetSeparatorToken(s[s.Find(name) - 2]);
    parser.AppendToList(list, item, false);
  }
  TLzCustomExpression* e = parser.NewExpression(Expr_Parenthesis, nullptr, list, nullptr);
  auto* chain = dynamic_cast<TLzCustomExpression*>(e->LeftOperand);
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(chain->OpType, Expr_Comma);
  // A comma chain joins its elements with their commas, adding no blanks.
  EXPECT_EQ(chain->GetAsText(), u"a,b,c");
  // On the right, or under another operator, the list stays a list.
  EXPECT_EQ(parser.NewExpression(Expr_Parenthesis, nullptr, nullptr, list)->RightOperand(), list);
}

TEST_F(NodeFactoryTest, VariablesAndTheirEvents) {
  const struct {
    TDbVendor vendor;
    TTokenType type;  // of @v after the feed
  } cases[] = {{DbVMssql, ttSqlVar}, {DbVOracle, ttIdentifier}};
  for (const auto& c : cases) {
    MiniScript s(u"x @v");
    s[0]->SetTokenText(u":x");
    s[0]->TokenType = ttBindVar;
    TCustomSqlStatement statement(c.vendor);
    TLzCustomParser p;
    p.SourceTokenList = s.list.get();
    p.Statement = &statement;
    p.Vendor = c.vendor;
    p.SetOnBindVariable([](TLzComponent*, WideStringView name, WideString& text) {
      if (name == u"x") text = u"42";
    });
    EXPECT_EQ(p.FetchNextToken(true)->GetTokenText(), u"42");
    ASSERT_EQ(statement.GetBindVariables()->Count(), 1);
    EXPECT_EQ(statement.GetBindVariables()->GetItem(0)->Name, u"x");
    EXPECT_EQ(statement.GetBindVariables()->GetItem(0)->Value, u"42");
    EXPECT_EQ(p.FetchNextToken(true)->TokenType, c.type);
    EXPECT_EQ(statement.GetSqlVariables()->Count(), 1);
  }
}

// The feed walks the tokens of the script's storage; what it reads must
// stay what reading the list by index gives, across storage blocks, after a
// step back and after a change that moves the tokens.
class TokenFeedTest : public ::testing::Test {
 protected:
  // Words w0 .. w{n-1}, each followed by a blank: long enough to fill more
  // than one storage block.
  void SetUp() override {
    for (int32_t i = 0; i < kWords; ++i) {
      WideString word = u"w";
      for (const char digit : std::to_string(i)) word += static_cast<char16_t>(digit);
      Add(word, ttIdentifier, kTcIdentifier);
      Add(u" ", ttWhiteSpace, kTcWhiteSpace);
    }
  }
  void Add(WideStringView text, TTokenType type, int32_t code) {
    TSourceToken* token = script.NewToken();
    InitToken(token, text, type, 0, 0, 1, 1);
    token->TokenCode = code;
    token->PosInList = script.Add(token);
  }
  // Every read until the end, as texts.
  static std::vector<WideString> ReadAll(TLzCustomParser& parser) {
    std::vector<WideString> texts;
    while (TSourceToken* token = parser.FetchNextToken(true)) {
      texts.emplace_back(token->GetTokenText().View());
    }
    return texts;
  }
  static std::vector<WideString> Solid(const TSourceTokenList& list, int32_t from = 0) {
    std::vector<WideString> texts;
    for (int32_t i = from; i < list.Count(); ++i) {
      if (list.GetToken(i)->TokenType != ttWhiteSpace) {
        texts.emplace_back(list.GetToken(i)->GetTokenText().View());
      }
    }
    return texts;
  }

  static constexpr int32_t kWords = 1500;
  TSourceTokenList script{true};
};

TEST_F(TokenFeedTest, ReadsTheScriptOrARangeOfItAsByIndex) {
  // A range that starts off a block's start puts its block ends mid-run.
  TSourceTokenList range;
  range.AddRun(script, 3, script.Count() - 10);
  for (TSourceTokenList* list : {&script, &range}) {
    TLzCustomParser parser;
    parser.SourceTokenList = list;
    EXPECT_EQ(ReadAll(parser), Solid(*list));
    EXPECT_EQ(parser.FetchNextToken(true), nullptr);
  }
}

TEST_F(TokenFeedTest, FollowsAStepBackAndAListMadeIndexed) {
  TSourceTokenList range;
  range.AddRun(script, 0, script.Count());
  TLzCustomParser parser;
  parser.SourceTokenList = &range;
  for (int32_t i = 0; i < 1100; ++i) parser.FetchNextToken(true);
  // Back over "w1099", its blank and "w1098".
  parser.TokenIndex -= 3;
  EXPECT_EQ(parser.FetchNextToken(true)->GetTokenText(), u"w1098");
  // The script changes under the range: the range takes its own items.
  TSourceToken* inserted = script.NewToken();
  InitToken(inserted, u"new", ttIdentifier, 0, 0, 1, 1);
  script.Insert(parser.TokenIndex, inserted);
  range.Insert(parser.TokenIndex, inserted);
  EXPECT_EQ(parser.FetchNextToken(true), inserted);
  const int32_t from = parser.TokenIndex;
  EXPECT_EQ(ReadAll(parser), Solid(range, from));
}

// The parse loop's inline read steps along a run without the tests the run
// was taken with: whatever may change them in the middle of a parse (a
// handler set, a token pushed back, a step back) leaves the read to
// FetchNextToken, which takes the run again.
TEST_F(TokenFeedTest, TheInlineReadLeavesWhatChangesTheRunToTheWholeRead) {
  TLzCustomParser parser;
  parser.SourceTokenList = &script;
  EXPECT_EQ(parser.FetchNextToken(true)->GetTokenText(), u"w0");
  EXPECT_EQ(parser.FetchNextTokenInRun(true)->GetTokenText(), u"w1");

  int32_t told = 0;
  parser.SetOnParserToken([&](TLzComponent*, TSourceToken*&, TDbVendor) { ++told; });
  EXPECT_EQ(parser.FetchNextTokenInRun(true), nullptr);
  EXPECT_EQ(parser.FetchNextToken(true)->GetTokenText(), u"w2");
  EXPECT_EQ(parser.FetchNextTokenInRun(true), nullptr);
  EXPECT_EQ(told, 1);
  parser.SetOnParserToken(nullptr);
  EXPECT_EQ(parser.FetchNextTokenInRun(true), nullptr);
  EXPECT_EQ(parser.FetchNextToken(true)->GetTokenText(), u"w3");
  EXPECT_EQ(parser.FetchNextTokenInRun(true)->GetTokenText(), u"w4");

  // A hook that pushes a token back; the loop forgets the run after it.
  TSourceToken* pushed = script.GetToken(0);
  parser.PushedBackToken = pushed;
  parser.ForgetPlainRun();
  EXPECT_EQ(parser.FetchNextTokenInRun(true), nullptr);
  EXPECT_EQ(parser.FetchNextToken(true), pushed);
  EXPECT_EQ(parser.FetchNextToken(true)->GetTokenText(), u"w5");

  // Back over "w5", its blank and "w4".
  parser.TokenIndex -= 3;
  EXPECT_EQ(parser.FetchNextTokenInRun(true), nullptr);
  EXPECT_EQ(parser.FetchNextToken(true)->GetTokenText(), u"w4");
  EXPECT_EQ(parser.FetchNextTokenInRun(true)->GetTokenText(), u"w5");
}

}  // namespace lzyacclib_test
}  // namespace lz
