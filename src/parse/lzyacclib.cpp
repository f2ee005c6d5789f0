#include "parse/lzyacclib.h"

#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/u_parsenodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

[[gnu::hot]] TLzCustomParser::TLzCustomParser(TLzComponent* /*AOwner*/) : TLzComponent(nullptr) {}

[[gnu::hot]] TLzCustomParser::~TLzCustomParser() {
  FStatementNodes.clear();
  // The statements made for query operands first: their roots are nodes.
  FNodeList.clear();
  FNodeArena.reset();
}

TLzNodeArena& TLzCustomParser::GetNodeArena() {
  if (!FNodeArena) FNodeArena = std::make_unique<TLzNodeArena>();
  return *FNodeArena;
}

[[gnu::hot]] int32_t TLzCustomParser::yyparse() {
  RootNode = nullptr;
  MarkIndex = 0;
  LastTokenIndex = 0;
  Scratch[0] = Scratch[1] = Scratch[2] = 0;
  FArenaKey = kNoArenaKey;
  FStatementArena = nullptr;
  FStatementNodes.clear();
  FNodeList.clear();
  if (FNodeArena) FNodeArena->Clear();
  // The list may be a new one at a freed one's address.
  FCursor = TTokenCursor{};
  if (SourceTokenList == nullptr) return -1;
  for (int32_t i = 0; i < SourceTokenList->Count(); ++i) {
    const TSourceToken* t = SourceTokenList->GetToken(i);
    const bool trivia = IsBlankTokenType(t->TokenType) || t->TokenCode == kTcBlockComment ||
                        t->TokenCode == kTcLineComment;
    if (!trivia) return 0;
  }
  return -1;
}

int32_t TLzCustomParser::yylex(bool /*SkipTrivia*/) { return 0; }

inline TSourceToken* TLzCustomParser::NextListedToken(bool SkipTrivia) {
  const TSourceTokenList* list = SourceTokenList;
  int32_t i = TokenIndex;
  // A run never reaches past the count it was taken at, and a list keeps
  // its storage order only while its tokens stay where they are: checked
  // here, the walk below needs no check per token.
  if (FCursor.List == list && FCursor.IndexAt() == i && list->InStorageOrder() && i < list->Count())
      [[likely]] {
    if (TSourceToken* t = StepToListed(FCursor.At, FCursor.End, i, SkipTrivia)) {
      FCursor.Index = i | PlainMark();
      TokenIndex = i;
      return t;
    }
  }
  return NextListedTokenFrom(i, SkipTrivia);
}

TSourceToken* TLzCustomParser::NextListedTokenFrom(int32_t From, bool SkipTrivia) {
  TSourceTokenList* list = SourceTokenList;
  int32_t i = From;
  const int32_t count = list->Count();
  while (i < count) {
    const TSourceTokenList::TStorageRun run = list->StorageRun(i);
    if (run.Count == 0) break;
    TSourceToken* at = run.First;
    TSourceToken* const end = TSourceTokenList::SlotAfter(at, run.Count);
    if (TSourceToken* t = StepToListed(at, end, i, SkipTrivia)) {
      FCursor = TTokenCursor{list, at, end, i | PlainMark()};
      TokenIndex = i;
      return t;
    }
  }
  FCursor = TTokenCursor{};
  // An indexed list is read by index.
  for (; i < count; ++i) {
    TSourceToken* t = list->GetToken(i);
    if (!PassedOver(t, SkipTrivia)) {
      TokenIndex = i + 1;
      return t;
    }
  }
  return nullptr;
}

[[gnu::hot]] TSourceToken* TLzCustomParser::FetchNextToken(bool SkipTrivia) {
  // A token the per-token handler deletes is passed over for the next one;
  // a loop rather than a nested call, so that a long run of deleted tokens
  // cannot exhaust the stack.
  while (true) {
    if (SourceTokenList == nullptr) return nullptr;
    TSourceToken* token = nullptr;
    if (PushedBackToken != nullptr) {
      token = PushedBackToken;
      PushedBackToken = nullptr;
    } else {
      token = NextListedToken(SkipTrivia);
      if (token == nullptr) return nullptr;
      // Nearly every token: no variable to record and no handler to tell.
      if (token->TokenType != ttBindVar && token->TokenType != ttSqlVar && !OnParserToken) {
        return token;
      }
    }

    // Variables: the caller may give them a new text; the statement keeps a
    // record of each.
    auto variable = [&](const TLzVariableEvent& event, bool bind) {
      WideString newText;
      const WideStringView text = token->GetTokenText();
      const WideString name(text.substr(text.empty() ? 0 : 1));
      if (event) {
        event(this, name, newText);
        ForgetPlainRun();
      }
      if (token->TokenType == ttSqlVar && Vendor != DbVMssql) token->TokenType = ttIdentifier;
      if (Statement != nullptr) {
        // A batch names variables by the thousand: made in the arena of the
        // statement's parse, a value costs no allocation and no owner-tree
        // entry of its own, and goes with the parse's nodes (the parse
        // empties the lists first when it runs again).
        TLzNodeArena* arena = Statement->ModelArena();
        auto* value = arena != nullptr ? arena->Make<TLzValue>(nullptr) : new TLzValue(Statement);
        value->SetName(name);
        value->SetValue(newText);
        value->SetToken(token);
        (bind ? Statement->GetBindVariables() : Statement->GetSqlVariables())->Add(value);
      }
      if (!newText.empty()) token->SetTokenText(newText);
    };
    if (token->TokenStatus != kTokenDeleted) {
      if (token->TokenType == ttBindVar) {
        variable(OnBindVariable, true);
      } else if (token->TokenType == ttSqlVar) {
        variable(OnSqlVariable, false);
      }
    }

    if (OnParserToken && !token->SkipParserEvent && token->TokenStatus != kTokenDeleted &&
        token->TokenType != ttBindVar) {
      try {
        OnParserToken(this, token, Vendor);
      } catch (...) {
        // A handler's failure does not stop the parse.
      }
    }

    if (token == nullptr || token->TokenStatus != kTokenDeleted) return token;
    if (PushedBackToken != nullptr) {
      TSourceToken* pushed = PushedBackToken;
      PushedBackToken = nullptr;
      return pushed;
    }
  }
}

TLzComponent* TLzCustomParser::PartOwner() {
  return Statement != nullptr ? static_cast<TLzComponent*>(Statement) : this;
}

// ---- node factory ------------------------------------------------------------------------

TLzNodeArena& TLzCustomParser::FindRegisterArena() {
  FStatementArena = Statement != nullptr ? &Statement->GetNodeArena() : &GetNodeArena();
  FArenaKey = reinterpret_cast<uintptr_t>(Statement);
  return *FStatementArena;
}

TLz_Node* TLzCustomParser::NewNode(const TLzComponentClass& NodeClass, bool Register) {
  std::unique_ptr<TLz_Node> node(CreateNodeOfClass(NodeClass));
  StampNode(node.get());
  TLz_Node* made = node.get();
  if (!Register) return node.release();
  if (Statement != nullptr) {
    Statement->AddChildStatement(node.release());
  } else {
    FNodeList.push_back(std::move(node));
  }
  return made;
}

[[gnu::hot]] TLz_List* TLzCustomParser::NewListFrom(TLzVisitedAbs* Item, TLz_List* Tail,
                                                    bool CheckNotSelect) {
  LZ_ASSERT(Item != nullptr, "obj is null(010)");
  if (CheckNotSelect) {
    const TLz_Node* node = AsNode(Item);
    LZ_ASSERT(node == nullptr || node->NodeKind != nkSelectStmt, "should not be here!");
  }
  TLz_List* list = NewNode<TLz_List>();
  // A list of one, the common case, holds its item in place.
  if (Tail == nullptr || Tail->Count() == 0) {
    list->Add(Item);
    return list;
  }
  list->Reserve(1 + Tail->Count());
  list->Add(Item);
  for (int32_t i = 0; i < Tail->Count(); ++i) list->Add(Tail->GetItem(i));
  Tail->Clear();
  return list;
}

TLz_List* TLzCustomParser::NewList(TLzVisitedAbs* Item, bool CheckNotSelect) {
  return NewListFrom(Item, nullptr, CheckNotSelect);
}

namespace {

// Room for Needed items in List, doubling as adding one by one would: a list
// grown item by item through here stays linear.
void ReserveDoubling(TLz_List* List, int32_t Needed) {
  int32_t room = 2;
  while (room < Needed) room *= 2;
  List->Reserve(room);
}

}  // namespace

// Add grows the list only when it is full. Flattened, so that the growth,
// which most items of the grammars' short lists take, is made in place.
[[gnu::hot, gnu::flatten]] TLz_List* TLzCustomParser::AppendToList(TLz_List* List,
                                                                   TLzVisitedAbs* Item,
                                                                   bool CheckNotSelect) {
  if (List == nullptr) return NewList(Item, CheckNotSelect);
  // Straight into List: a list of one made to be merged would be left
  // empty in the statement's arena at every item.
  LZ_ASSERT(Item != nullptr, "obj is null(010)");
  if (CheckNotSelect) {
    const TLz_Node* node = AsNode(Item);
    LZ_ASSERT(node == nullptr || node->NodeKind != nkSelectStmt, "should not be here!");
  }
  List->Add(Item);
  return List;
}

TLz_List* TLzCustomParser::MergeLists(TLz_List* List, TLz_List* Tail) {
  if (List == nullptr) return Tail;
  if (Tail != nullptr && Tail != List) {
    ReserveDoubling(List, List->Count() + Tail->Count());
    for (int32_t i = 0; i < Tail->Count(); ++i) List->Add(Tail->GetItem(i));
    Tail->Clear();
  }
  return List;
}

[[gnu::hot]] TLz_Node* TLzCustomParser::ExpressionOperand(TLzOpType OpType, TLz_Node* Operand,
                                                          bool Left) {
  if (Operand == nullptr) return nullptr;
  switch (Operand->NodeKind) {
    case nkSelectStmt: {
      // A query operand stands in the expression as a SELECT statement of
      // its own, which this parser keeps.
      auto statement = std::make_unique<TSelectSqlStatement>(Vendor);
      statement->ParseTreeRoot = Operand;
      TSelectSqlStatement* made = statement.get();
      FNodeList.push_back(std::move(statement));
      return made;
    }
    case nkSelectStatement:
      return Operand;
    case nkAttr:
      if (OpType == Expr_Attr) return Operand;
      break;
    case nkIdent:
      LZ_FAIL(Left ? "lexpr can not be type of t_ident" : "rexpr can not be type of t_ident");
    case nkConst:
      if (OpType == Expr_Const) return Operand;
      break;
    case nkList:
      if (Left && OpType == Expr_Parenthesis) {
        return MakeCommaExprFromExprs(PartOwner(), NodeCast<TLz_List>(Operand));
      }
      return Operand;
    default:
      return Operand;
  }
  // An attribute or a constant under another operator gets an expression of
  // its own kind around it.
  auto* wrap = NewNode<TLzCustomExpression>();
  wrap->OpType = Operand->NodeKind == nkAttr ? Expr_Attr : Expr_Const;
  wrap->LeftOperand = Operand;
  return wrap;
}

// Most operands are stored as they are: an expression, or the name or
// constant an expression of its own kind wraps. Those are told here without
// a call; ExpressionOperand settles the others.
inline TLz_Node* TLzCustomParser::StoredOperand(TLzOpType OpType, TLz_Node* Operand, bool Left) {
  const uint16_t kind = Operand->NodeKind;
  if (kind == nkExpression || (kind == nkAttr && OpType == Expr_Attr) ||
      (kind == nkConst && OpType == Expr_Const)) {
    return Operand;
  }
  return ExpressionOperand(OpType, Operand, Left);
}

inline TLz_Node* TLzCustomParser::AdoptedOperand(TLzCustomExpression* Expression, TLzOpType OpType,
                                                 TLz_Node* Operand, uint8_t Side) {
  Operand->SetParentNode(Expression);
  Operand->ParentSide = Side;
  return StoredOperand(OpType, Operand, Side == 1);
}

[[gnu::hot]] TLzCustomExpression* TLzCustomParser::NewOneOperandExpression(TLzOpType OpType,
                                                                           TLz_Node* Left) {
  // Most expressions wrap one operand and have no operator token: they get
  // no room for the operator and the right operand, which a new expression
  // reads as nil without being told. Their path holds little, so that it
  // saves and restores few registers.
  TLzCustomExpression* expression = TLzCustomExpression::NewInArena(
      RegisterArena(), false, [this](TLz_Node* Node) { StampArenaNode(Node); });
  expression->OpType = OpType;
  if (Left != nullptr) expression->LeftOperand = AdoptedOperand(expression, OpType, Left, 1);
  return expression;
}

namespace {

// A name or constant a wrapper stores as it is hangs under it as its left
// operand, on either path the wrapper is made by.
inline TLzCustomExpression* WrapAsItIs(TLzCustomExpression* Expression, TLzOpType OpType,
                                       TLz_Node* Operand) {
  Expression->OpType = OpType;
  if (Operand != nullptr) {
    Operand->SetParentNode(Expression);
    Operand->ParentSide = 1;
    Expression->LeftOperand = Operand;
  }
  return Expression;
}

}  // namespace

[[gnu::hot]] TLzCustomExpression* TLzCustomParser::NewWrapperExpression(TLzOpType OpType,
                                                                        TLz_Node* Operand) {
  // Only a name as a name's expression or a constant as a constant's is
  // stored as it is; anything else takes NewExpression's tests.
  const bool asItIs = Operand == nullptr || (OpType == Expr_Attr && Operand->NodeKind == nkAttr) ||
                      (OpType == Expr_Const && Operand->NodeKind == nkConst);
  if (!asItIs) [[unlikely]] {
    return NewExpression(OpType, nullptr, Operand, nullptr);
  }
  if (reinterpret_cast<uintptr_t>(Statement) != FArenaKey) [[unlikely]] {
    return NewWrapperInNewRoom(OpType, Operand);
  }
  TLzCustomExpression* expression = TLzCustomExpression::TryNewInArena(
      *FStatementArena, [this](TLz_Node* Node) { StampArenaNode(Node); });
  if (expression == nullptr) [[unlikely]]
    return NewWrapperInNewRoom(OpType, Operand);
  return WrapAsItIs(expression, OpType, Operand);
}

TLzCustomExpression* TLzCustomParser::NewWrapperInNewRoom(TLzOpType OpType, TLz_Node* Operand) {
  TLzCustomExpression* expression = TLzCustomExpression::NewInArena(
      RegisterArena(), false, [this](TLz_Node* Node) { StampArenaNode(Node); });
  return WrapAsItIs(expression, OpType, Operand);
}

TLzCustomExpression* TLzCustomParser::NewOperatorExpression(TLzOpType OpType, TSourceToken* OpToken,
                                                            TLz_Node* Left, TLz_Node* Right) {
  TLzCustomExpression* expression = TLzCustomExpression::NewInArena(
      RegisterArena(), true, [this](TLz_Node* Node) { StampArenaNode(Node); });
  expression->OpType = OpType;
  if (Left != nullptr) expression->LeftOperand = AdoptedOperand(expression, OpType, Left, 1);
  expression->SetOperatorToken(OpToken);
  if (Right != nullptr) {
    expression->SetRightOperand(AdoptedOperand(expression, OpType, Right, 2));
  }
  return expression;
}

TLz_SelectStmt* TLzCustomParser::NewSetOpSelect(uint8_t SetOperator, TSourceToken* OpToken,
                                                TLz_Node* Left, TLz_Node* Right) {
  auto* select = NewNode<TLz_SelectStmt>();
  select->SetOperator = SetOperator;
  select->SetOperatorToken = OpToken;
  select->LeftQuery = Left;
  select->RightQuery = Right;
  return select;
}

TLzCustomExpression* TLzCustomParser::NewConstExpr(TSourceToken* Token, uint16_t ConstKind) {
  TLz_Const* constant = TryNewNode<TLz_Const>();
  if (constant == nullptr) [[unlikely]] {
    constant = NewConstInNewRoom(ConstKind, Token);
  } else {
    constant->ConstKind = ConstKind;
    constant->ValueToken = Token;
    if (Token != nullptr) constant->AddKeywordToken(Token);
  }
  return NewWrapperExpression(Expr_Const, constant);
}

TLz_Const* TLzCustomParser::NewConstInNewRoom(uint16_t ConstKind, TSourceToken* Token) {
  auto* constant = NewNode<TLz_Const>();
  constant->ConstKind = ConstKind;
  constant->ValueToken = Token;
  if (Token != nullptr) constant->AddKeywordToken(Token);
  return constant;
}

TLzCustomExpression* TLzCustomParser::NewAttrExpr(TSourceToken* Token) {
  return NewWrapperExpression(Expr_Attr, NewAttr(Token));
}

[[gnu::hot]] TLz_Attr* TLzCustomParser::NewAttr(TSourceToken* Token) {
  TLz_Attr* attr = TryNewNode<TLz_Attr>();
  if (attr == nullptr) [[unlikely]]
    return NewAttrInNewRoom(Token);
  attr->relname = Token;
  return attr;
}

TLz_Attr* TLzCustomParser::NewAttrInNewRoom(TSourceToken* Token) {
  auto* attr = NewArenaNode<TLz_Attr>();
  attr->relname = Token;
  return attr;
}

TLz_Attr* TLzCustomParser::NewAttrWithToken(TSourceToken* Name, TSourceToken* Token,
                                            int32_t SyntaxForm) {
  LZ_ASSERT(Token != nullptr, "obj is null(010)");
  auto* attr = NewNode<TLz_Attr>();
  attr->relname = Name;
  attr->SyntaxForm = SyntaxForm;
  attr->AddPart(Token);
  return attr;
}

}  // namespace lz
