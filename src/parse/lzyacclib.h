// The parser runtime: the base of every dialect parser. It holds what a
// dialect's parse loop needs from its surroundings (the token list, the
// statement being parsed, the event handlers, the error callback) and feeds
// the grammar its tokens, skipping what the grammar must not see.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/lzbasetype.h"
#include "base/lzcomponent.h"
#include "nodes/parserevents.h"
#include "nodes/u_nodes.h"

namespace lz {

class TCustomSqlStatement;
class TLz_Attr;
class TLz_Const;
class TLz_SelectStmt;
class TLzCustomExpression;

// The semantic value of a grammar symbol: six slots (a dotted name, an
// option node, a node, a type name, a list, a token). Values are copied
// whole at every step of the parse loop, which never clears one before an
// action: they hold pointers only, so that a copy is a few moves.
struct TLzYYSType {
  TLz_Attr* name = nullptr;
  TLz_Node* option = nullptr;
  TLz_Node* node = nullptr;
  TLz_Node* type = nullptr;
  TLz_List* list = nullptr;
  TSourceToken* token = nullptr;
};
static_assert(std::is_trivially_copyable_v<TLzYYSType>);

class TLzCustomParser : public TLzComponent {
  LZ_CLASS(TLzCustomParser)
 public:
  // Parsers are always made without owner: whoever asked for one frees it.
  explicit TLzCustomParser(TLzComponent* AOwner = nullptr);
  ~TLzCustomParser() override;

  // Prepares a parse (every dialect calls it first): -1 when the token list
  // holds nothing but blanks, line breaks and comments, else 0.
  virtual int32_t yyparse();
  // The next token code for the grammar; 0 in the base.
  virtual int32_t yylex(bool SkipTrivia);

  // The next token the grammar may see, or nil at the end of the list.
  TSourceToken* FetchNextToken(bool SkipTrivia);
  // FetchNextToken where it is no more than a step along the run the last
  // read left off in: no token pushed back, no per-token handler, and the
  // token found no variable. Nil, with nothing changed, anywhere else:
  // FetchNextToken then does the whole read. Inline for the parse loop,
  // which reads nearly every token here.
  TSourceToken* FetchNextTokenInRun(bool SkipTrivia) {
    // What holds for the whole run was tested when the run was taken (the
    // list in storage order and that long, no token pushed back, no
    // handler): per token, only that the read goes on where it left off.
    // An indexed list has no run, and fails here.
    if (FCursor.List != SourceTokenList || FCursor.Index != TokenIndex ||
        FCursor.At == FCursor.End) {
      return nullptr;
    }
    TSourceToken* at = FCursor.At;
    int32_t i = TokenIndex;
    TSourceToken* t = StepToListed(at, FCursor.End, i, SkipTrivia);
    if (t == nullptr || t->TokenType == ttBindVar || t->TokenType == ttSqlVar) return nullptr;
    FCursor.At = at;
    FCursor.Index = i;
    TokenIndex = i;
    return t;
  }

  void SetOnBindVariable(TLzVariableEvent e) { OnBindVariable = std::move(e); }
  void SetOnSqlVariable(TLzVariableEvent e) { OnSqlVariable = std::move(e); }
  void SetOnParserToken(TLzParserTokenEvent e) {
    OnParserToken = std::move(e);
    ForgetPlainRun();
  }
  void SetOnParserTokenError(TLzParserTokenErrorEvent e) { OnParserTokenError = std::move(e); }
  void SetAuxTokenList(TSourceTokenList* List) { AuxTokenList = List; }

  // Objects made while no statement is bound, and the statements made for
  // query operands; freed at the next parse or with the parser.
  std::vector<std::unique_ptr<TLzComponent>>& GetNodeList() { return FNodeList; }
  std::vector<TLz_Node*>& GetStatementNodes() { return FStatementNodes; }
  // Nodes made in bulk while no statement is bound; freed as the node list.
  // Made on first use: a parser bound to statements never needs one.
  TLzNodeArena& GetNodeArena();

  // After code outside the parser ran in the middle of a parse (a handler
  // or hook, which may change the list, push a token back or set a
  // handler): the next read tests the run again before it steps along it.
  void ForgetPlainRun() { FCursor.Index |= TTokenCursor::kNotPlain; }

  // The owner of what a parse makes beside its nodes (its end token, the
  // expression made of a parenthesized list): the statement being parsed,
  // which may free its parser after the parse; else this parser.
  TLzComponent* PartOwner();

  // ---- the node factory of the grammar actions -------------------------------------------
  // A node of class T with the statement being parsed and the vendor
  // stamped on it. Registered, it belongs to the statement (to this
  // parser while none is bound) and is made in bulk with the others; not
  // registered, the caller frees it.
  template <class T>
  T* NewNode(bool Register = true) {
    if (!Register) [[unlikely]]
      return NewOwnNode<T>();
    if constexpr (IsArenaPlain<T>()) {
      // Nearly every node: made by a path that calls nothing.
      if (T* made = TryNewNode<T>()) [[likely]]
        return made;
      return NewArenaNode<T>();
    } else {
      return RegisterArena().template MakeStamped<T>(
          0, [this](TLz_Node* Node) { StampArenaNode(Node); }, nullptr);
    }
  }
  // NewNode of a plain class where the arena at hand has room for it; nil,
  // with nothing made, anywhere else. A maker that takes NewNode only on
  // nil, as a call in its last place, runs a path that calls nothing, so
  // that it saves and restores no registers.
  template <class T>
  T* TryNewNode() {
    if (reinterpret_cast<uintptr_t>(Statement) != FArenaKey) [[unlikely]]
      return nullptr;
    return FStatementArena->template TryMakeStamped<T>(
        0, [this](TLz_Node* Node) { StampArenaNode(Node); }, nullptr);
  }
  // The same through a class reference; a registered node joins the
  // statement's (or this parser's) owning list.
  TLz_Node* NewNode(const TLzComponentClass& NodeClass, bool Register);
  // A new list of Item followed by the items of Tail (Tail is emptied).
  TLz_List* NewListFrom(TLzVisitedAbs* Item, TLz_List* Tail, bool CheckNotSelect);
  TLz_List* NewList(TLzVisitedAbs* Item, bool CheckNotSelect);
  TLz_List* AppendToList(TLz_List* List, TLzVisitedAbs* Item, bool CheckNotSelect);
  // List with Tail's items appended (Tail emptied); Tail when List is nil.
  TLz_List* MergeLists(TLz_List* List, TLz_List* Tail);
  // Inline, so that a call with an operator goes straight to its maker and a
  // call whose arguments are known at compile time tests nothing.
  TLzCustomExpression* NewExpression(TLzOpType OpType, TSourceToken* OpToken, TLz_Node* Left,
                                     TLz_Node* Right) {
    // Parentheses take the operator's room all the same: their tokens go to
    // the rare part, whose pointer the room holds.
    if (OpToken != nullptr || Right != nullptr || OpType == Expr_Parenthesis) [[unlikely]] {
      return NewOperatorExpression(OpType, OpToken, Left, Right);
    }
    return NewOneOperandExpression(OpType, Left);
  }
  // NewExpression(OpType, nil, Operand, nil) for a name under Expr_Attr or a
  // constant under Expr_Const, which it stores as they are: without the
  // tests that find that out, for the operands the grammar makes most.
  TLzCustomExpression* NewWrapperExpression(TLzOpType OpType, TLz_Node* Operand);
  TLz_SelectStmt* NewSetOpSelect(uint8_t SetOperator, TSourceToken* OpToken, TLz_Node* Left,
                                 TLz_Node* Right);
  TLzCustomExpression* NewConstExpr(TSourceToken* Token, uint16_t ConstKind);
  TLzCustomExpression* NewAttrExpr(TSourceToken* Token);
  TLz_Attr* NewAttr(TSourceToken* Token);
  TLz_Attr* NewAttrWithToken(TSourceToken* Name, TSourceToken* Token, int32_t SyntaxForm);
  // The constant maker's whole work (grammar::MakeConst) where its path
  // that calls nothing found no room.
  [[gnu::noinline]] TLz_Const* NewConstInNewRoom(uint16_t ConstKind, TSourceToken* Token);

  TLz_Node* RootNode = nullptr;
  TSourceToken* CurrentToken = nullptr;
  TSourceTokenList* SourceTokenList = nullptr;
  TLzParserErrorEvent OnError;
  TSourceTokenList* AuxTokenList = nullptr;  // the statement's, nil until it has one
  TLzVariableEvent OnBindVariable;
  TLzParserTokenEvent OnParserToken;
  TLzParserTokenErrorEvent OnParserTokenError;
  TLzVariableEvent OnSqlVariable;
  uint8_t ActionFlag = 0;
  TDbVendor Vendor = DbVMssql;
  int32_t MarkIndex = -1;
  int32_t LastTokenIndex = 0;
  // The last word a shift typed as a keyword (TypeShiftedKeywords): a rule
  // that reduces it as a name at once types it back.
  TSourceToken* LastShiftTypedKeyword = nullptr;
  int32_t Scratch[3] = {0, 0, 0};
  int32_t Lookahead = -1;
  WideString ErrorMessage;
  int32_t TokenIndex = 0;
  TCustomSqlStatement* Statement = nullptr;
  // The token the next read gives before the list's. Set in the middle of
  // a parse only by the token-error hook, after which the loop forgets the
  // run (ForgetPlainRun); anyone else setting it then must do the same.
  TSourceToken* PushedBackToken = nullptr;
  uint8_t GrammarCode = 0;

 private:
  // What SetOwnstmt does, without its check: Statement is one.
  void StampNode(TLz_Node* Node) {
    Node->AssignOwnstmt(Statement);
    Node->DbVendor = Vendor;
  }
  // StampNode for a node made in RegisterArena, whose statement is the one
  // parsed (none for this parser's own arena): nothing to compare.
  void StampArenaNode(TLz_Node* Node) {
    Node->AssignArenaOwnstmt();
    Node->DbVendor = Vendor;
  }
  template <class T>
  [[gnu::noinline]] T* NewArenaNode() {
    return RegisterArena().template MakeStamped<T>(
        0, [this](TLz_Node* Node) { StampArenaNode(Node); }, nullptr);
  }
  template <class T>
  [[gnu::noinline]] T* NewOwnNode() {
    auto made = std::make_unique<T>(nullptr);
    StampNode(made.get());
    return made.release();
  }
  // The arena of the statement being parsed (this parser's own while none
  // is bound). The statement's is kept at hand: the actions ask for it at
  // nearly every reduction, and a statement's own arena, once made, stays
  // until the statement goes.
  TLzNodeArena& RegisterArena() {
    if (reinterpret_cast<uintptr_t>(Statement) == FArenaKey) [[likely]]
      return *FStatementArena;
    return FindRegisterArena();
  }
  TLzNodeArena& FindRegisterArena();

 protected:
  // Whether the reader passes over T: trivia when asked to, and the tokens a
  // handler deleted or marked skipped.
  static bool PassedOver(const TSourceToken* T, bool SkipTrivia) {
    const bool trivia = IsBlankTokenType(T->TokenType) || T->TokenCode == kTcBlockComment ||
                        T->TokenCode == kTcLineComment;
    return (SkipTrivia && trivia) || T->TokenStatus == kTokenDeleted ||
           T->TokenStatus == kTokenSkipped;
  }
  // The first token from At on, short of End, that the reader does not pass
  // over, with At stepped past it; Index counts every token stepped over.
  // Nil at End.
  static TSourceToken* StepToListed(TSourceToken*& At, TSourceToken* End, int32_t& Index,
                                    bool SkipTrivia) {
    while (At != End) {
      TSourceToken* t = At;
      At = TSourceTokenList::SlotAfter(At);
      ++Index;
      if (!PassedOver(t, SkipTrivia)) return t;
    }
    return nullptr;
  }

 private:
  // The next token from TokenIndex on that the reader does not pass over,
  // TokenIndex set past it; nil at the end of the list. The walk on through
  // the cursor's run is inline; NextListedTokenFrom goes on from index From
  // when the run ends or the cursor cannot be trusted.
  inline TSourceToken* NextListedToken(bool SkipTrivia);
  TSourceToken* NextListedTokenFrom(int32_t From, bool SkipTrivia);
  // An operand as NewExpression stores it; Operand is not nil.
  inline TLz_Node* StoredOperand(TLzOpType OpType, TLz_Node* Operand, bool Left);
  // Operand made Expression's operand on Side (1 left, 2 right), as stored.
  inline TLz_Node* AdoptedOperand(TLzCustomExpression* Expression, TLzOpType OpType,
                                  TLz_Node* Operand, uint8_t Side);
  // NewExpression for one with no operator token, no right operand and no
  // parentheses.
  TLzCustomExpression* NewOneOperandExpression(TLzOpType OpType, TLz_Node* Left);
  // NewExpression for one with an operator token or a right operand.
  [[gnu::noinline]] TLzCustomExpression* NewOperatorExpression(TLzOpType OpType,
                                                               TSourceToken* OpToken,
                                                               TLz_Node* Left, TLz_Node* Right);
  TLz_Node* ExpressionOperand(TLzOpType OpType, TLz_Node* Operand, bool Left);
  // The makers' whole work where their path that calls nothing found no
  // room: after a call, which their own path then need not prepare for.
  [[gnu::noinline]] TLz_Attr* NewAttrInNewRoom(TSourceToken* Token);
  [[gnu::noinline]] TLzCustomExpression* NewWrapperInNewRoom(TLzOpType OpType, TLz_Node* Operand);

 protected:
  // Where the last read left off: the token at Index of List and the end of
  // the storage run it lies in, so that the next read steps to it instead of
  // indexing every token. Trusted only while TokenIndex is still Index and
  // the list keeps its storage order; a step back, a new list or a list
  // made indexed takes the next read through the list again.
  struct TTokenCursor {
    const TSourceTokenList* List = nullptr;
    TSourceToken* At = nullptr;
    TSourceToken* End = nullptr;
    // With kNotPlain added unless FetchNextTokenInRun may step along the
    // run without the tests of the list and the reader that hold for the
    // whole run: a read of a plain run tests one number, and one that is
    // not finds no index equal to it.
    int32_t Index = -1;
    static constexpr int32_t kNotPlain = 1 << 30;
    int32_t IndexAt() const { return Index & ~kNotPlain; }
  };
  // What the cursor's Index holds beside the index for a run taken now.
  int32_t PlainMark() const {
    return PushedBackToken == nullptr && !OnParserToken ? 0 : TTokenCursor::kNotPlain;
  }
  TTokenCursor FCursor;

 private:
  std::vector<std::unique_ptr<TLzComponent>> FNodeList;
  std::unique_ptr<TLzNodeArena> FNodeArena;
  std::vector<TLz_Node*> FStatementNodes;
  // RegisterArena's answer for the statement whose address FArenaKey holds
  // (nil: this parser's own arena); forgotten at every parse's start, as the
  // statement bound may be a new one at an old one's address. The key of none
  // is no address, so that the one test serves a statement and nil alike.
  static constexpr uintptr_t kNoArenaKey = 1;
  uintptr_t FArenaKey = kNoArenaKey;
  TLzNodeArena* FStatementArena = nullptr;
};

}  // namespace lz
