// Expressions: one node class for every expression and condition of every
// dialect, a binary tree whose inner nodes carry an operator kind and whose
// leaves wrap the primary nodes (names, constants, calls, subqueries).
//
// Expressions nest very deeply (generated AND/OR chains of tens of thousands
// of terms, long comma lists), so nothing here recurses per level of
// expression nesting: the text, the visitor walk, the three traversals, the
// flattening, the XML and the analysis keep their own stacks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "nodes/u_nodes.h"

namespace lz {

class TZelkorSqlParser;
class TCustomSqlStatement;
class TLz_Attr;
class TLz_AttrList;

// A traversal callback: the node and whether it is a leaf; false stops the
// traversal at once.
using TLzExprWalkCallback = std::function<bool(TLz_Node*, bool)>;

// TLzCustomExpression::QuantifierKind: the word between a comparison and
// its subquery or list.
enum TLzQuantifier : uint8_t { qkNone = 0, qkAny = 1, qkSome = 2, qkAll = 3 };

class TLzCustomExpression : public TLz_Node {
  LZ_CLASS(TLzCustomExpression)
  LZ_ARENA_PLAIN(TLzCustomExpression)
  LZ_LAYOUT_SHAPED(TLzCustomExpression)
 public:
  // Inline, as the arena's maker then sees that a new expression owns
  // nothing outside it: the grammar makes one at nearly every reduction.
  explicit TLzCustomExpression(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkExpression;
  }

 private:
  // Whether NewInArena made the room for an operator after the expression.
  struct TTailFlag {
    bool Made;
  };

 public:
  // NewInArena's: the flag set with the others, so that the new flag byte
  // takes one store; set after the constructor, it cost a read of the byte,
  // which the arena has just handed out and which waits for the cache.
  TLzCustomExpression(TLzComponent* AOwner, TTailFlag Tail)
      : TLz_Node(AOwner), FHasOperatorTail(Tail.Made) {
    NodeKind = nkExpression;
  }
  ~TLzCustomExpression() override;

  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  // Re-parses the text as a condition (see ParseNewText); a text that does
  // not parse becomes the replacement text. Defined with ParseNewText.
  void SetAsText(WideStringView Text) override;
  WideString GetAsXml() override;
  void InitPrettyPrinter() override;  // src/format

  // ---- layout ------------------------------------------------------------------------
  void MarkLineBreaks() override;
  void MarkSpacing() override;
  bool CollectChildLayouts(std::vector<TLzLayoutCall>& Calls) override;
  void LayoutChildren() override;
  void CollectOperandLayouts(std::vector<TLzLayoutCall>& Calls);

  // ---- analysis ----------------------------------------------------------------------
  // Binds the names below the expression to Statement. Callers that start an
  // analysis pass TopLevel true and no parent.
  virtual void Analyze(TCustomSqlStatement* Statement, uint8_t ALocation, bool ATopLevel,
                       TLzCustomExpression* Parent);
  // Analyze(Statement, ALocation, true, nullptr), in place for an expression
  // with no operand to analyse (a lone constant: nearly every value an
  // INSERT lists). Defined with the operand table (lzexprparts.h).
  void AnalyzeTopLevel(TCustomSqlStatement* Statement, uint8_t ALocation);

  // Parses Text as a condition with a fresh component of the expression's
  // vendor and takes over the parts of the result. The new component
  // replaces the one of an earlier re-parse only when the parse succeeded:
  // a failing text leaves the operands as they were (and becomes the
  // replacement text). False when the text did not parse as a condition.
  // Defined above the parser component, in src/engine/exprreparse.cpp.
  bool ParseNewText(WideStringView Text);
  // Appends the table and table-alias tokens below the expression to
  // GetTableTokens, the column tokens to GetFieldTokens (with the visitors,
  // src/process/statementvisits.cpp).
  void CollectDbObjects();

  // ---- the expression as a binary tree -------------------------------------------------------
  // Nil, a node that is not an expression, a CASE expression and an
  // expression without expression operands are leaves.
  static bool IsLeafNode(TLz_Node* Node);
  bool IsLeaf() { return IsLeafNode(this); }
  // Exactly one operand present.
  bool IsUnary() const { return (LeftOperand == nullptr) != (RightOperand() == nullptr); }
  // Node, left subtree, right subtree.
  void PreOrderTraverse(const TLzExprWalkCallback& Callback);
  // Left subtree, node, right subtree.
  void InOrderTraverse(const TLzExprWalkCallback& Callback);
  // Left subtree, right subtree, node.
  void PostOrderTraverse(const TLzExprWalkCallback& Callback);
  // The terms of the AND/OR chain into GetTermList and the operators between
  // them into GetTermOperators (one fewer than terms; a single term leaves
  // the one Expr_Unknown entry). Each run starts afresh.
  void FlattenLogicalTerms();
  // The operands of the expression's own operator level into
  // GetOperandList, each marked with the operator after it (OperandOperator).
  void BuildOperandList();

  std::vector<TLz_Node*>& GetTermList();
  std::vector<TLzOpType>& GetTermOperators();
  TLz_List* GetOperandList();
  TSourceTokenList* GetTableTokens();
  TSourceTokenList* GetFieldTokens();
  TZelkorSqlParser* GetReparseParser() const;

  // Whether a side of this expression was blanked on purpose by the caller
  // (SetAsText with a blank text): such a side disappears from the rebuilt
  // text, any other side that writes nothing falls back to its source text.
  static bool RemovedByCaller(TLz_Node* Node);
  // Classes that write and walk their own shape (CASE) are asked for their
  // text and walk as a whole.
  virtual bool HasOwnForm() const { return false; }
  // HasOwnForm as a bit such a class sets when it is made: the analysis
  // asks it of nearly every expression it meets.
  bool HasOwnFormMark() const { return ClassMark(kOwnFormMark); }
  // The operand this expression's walk hands to VisitWrapper, when that
  // is its whole walk (an operand that is a name, a constant or a
  // subquery, and no token); nil otherwise. Inline: the print asks it of
  // nearly every field.
  TLz_Node* WrappedOperand() const {
    TLz_Node* left = LeftOperand;
    return left != nullptr && left->NodeKind != nkExpression && kWalksLeftAloneKinds[OpType] &&
                   !HasOwnFormMark()
               ? left
               : nullptr;
  }

  TLzOpType OpType = Expr_Unknown;
  uint8_t QuantifierKind = qkNone;  // TLzQuantifier; QuantifierToken holds the word
  // ANY, SOME or ALL stands between the comparison and its operand.
  bool HasQuantifier() const { return QuantifierKind >= qkAny && QuantifierKind <= qkAll; }
  bool ReparseOnSetText = true;
  uint8_t Location = 0;
  bool TopLevel = true;
  bool WalkChildren = true;

 private:
  // Beside the small fields, where they take no room.
  bool FTextRemoved : 1 = false;
  bool FHasOperatorTail : 1 = false;  // see NewWithOperator
  bool FAnalysed : 1 = false;         // see ParentExpression
  // The rare part of an expression without an operator tail was made (and
  // hangs from the extra part).
  bool FRareInExtra : 1 = false;
  // Given a value, so that a new expression's flags take a store, not a
  // read of the byte and a store.
  uint8_t FSpareBits : 4 = 0;

 public:
  TLz_Node* LeftOperand = nullptr;
  // The expression Analyze found this one under (the one given to it for
  // the expression it was called on); nil before the analysis. Analyze
  // keeps it as the node's ParentNode: the grammar's link is the same node
  // for nearly every expression, so a field of its own would cost every
  // expression a pointer for the few whose grammar left no link.
  TLzCustomExpression* ParentExpression() const;

  // Whether it may hold an operator, a quantifier or a right operand: the
  // wrapper of a name or a constant holds none and has no room for them.
  bool HasOperatorParts() const { return FHasOperatorTail || FRareInExtra; }
  // The operator and the right operand: most expressions (the names and
  // constants every operand is wrapped in) have neither. One made with room
  // for them (NewWithOperator) keeps them right after itself, any other in
  // its rare part.
  TSourceToken* OperatorToken() const {
    if (FHasOperatorTail) return OperatorTail()->OperatorToken;
    return FRareInExtra ? RareInExtra()->OperatorToken : nullptr;
  }
  void SetOperatorToken(TSourceToken* Token) {
    if (FHasOperatorTail) {
      OperatorTail()->OperatorToken = Token;
    } else if (Token != nullptr || FRareInExtra) {
      MakeRareInExtra().OperatorToken = Token;
    }
  }
  TLz_Node* RightOperand() const {
    if (FHasOperatorTail) return OperatorTail()->RightOperand;
    return FRareInExtra ? RareInExtra()->RightOperand : nullptr;
  }
  void SetRightOperand(TLz_Node* Node) {
    if (FHasOperatorTail) {
      OperatorTail()->RightOperand = Node;
    } else if (Node != nullptr || FRareInExtra) {
      MakeRareInExtra().RightOperand = Node;
    }
  }
  // An expression made in Arena, with room for an operator and a right
  // operand after it when WithOperator: a binary one saves a rare part so.
  static TLzCustomExpression* NewInArena(TLzNodeArena& Arena, bool WithOperator) {
    return NewInArena(Arena, WithOperator, [](TLz_Node*) {});
  }
  // The same, with Stamp run on it as the arena's MakeStamped does.
  template <class Stamp>
  static TLzCustomExpression* NewInArena(TLzNodeArena& Arena, bool WithOperator,
                                         Stamp&& StampNode) {
    auto* made = Arena.MakeStamped<TLzCustomExpression>(
        WithOperator ? sizeof(TOperatorTail) : 0, StampNode, nullptr, TTailFlag{WithOperator});
    if (WithOperator) ::new (made->OperatorTail()) TOperatorTail();
    return made;
  }
  // NewInArena without the operator's room where the arena has room for
  // it (TLzNodeArena::TryMakeStamped); nil, with nothing made, elsewhere.
  template <class Stamp>
  static TLzCustomExpression* TryNewInArena(TLzNodeArena& Arena, Stamp&& StampNode) {
    return Arena.TryMakeStamped<TLzCustomExpression>(0, StampNode, nullptr, TTailFlag{false});
  }
  static TLzCustomExpression* NewWithOperator(TLzNodeArena& Arena) {
    return NewInArena(Arena, true);
  }

  // The tokens of the rarer forms; nil while unset. Most expressions (the
  // names, constants and calls every operand is wrapped in, plain
  // operators) have none, so they are held apart, made on first write.
  // The second word of a two-word operator (SETS of GROUPING SETS, BY of
  // DETERMINED BY).
  TSourceToken* SecondOperatorToken() const { return RareToken(&TRareParts::SecondOperatorToken); }
  void SetSecondOperatorToken(TSourceToken* Token) {
    SetRareToken(&TRareParts::SecondOperatorToken, Token);
  }
  // ALL, ANY or SOME (QuantifierKind).
  TSourceToken* QuantifierToken() const { return RareToken(&TRareParts::QuantifierToken); }
  void SetQuantifierToken(TSourceToken* Token) {
    SetRareToken(&TRareParts::QuantifierToken, Token);
  }
  TSourceToken* LeftParenToken() const { return RareToken(&TRareParts::LeftParenToken); }
  void SetLeftParenToken(TSourceToken* Token) { SetRareToken(&TRareParts::LeftParenToken, Token); }
  TSourceToken* RightParenToken() const { return RareToken(&TRareParts::RightParenToken); }
  void SetRightParenToken(TSourceToken* Token) {
    SetRareToken(&TRareParts::RightParenToken, Token);
  }

  struct TState;

 protected:
  // Set by the classes whose HasOwnForm answers true.
  static constexpr uint16_t kOwnFormMark = kClassMarkA;
  // The kinds whose walk is the left operand alone, by OpType.
  static const std::array<bool, 256> kWalksLeftAloneKinds;

 private:
  // The rare tokens, and the state below once made: in the node's arena
  // when it has one (the state, on the heap, is freed by the destructor,
  // which then runs), else on the heap. An expression with an operator
  // tail keeps the part's pointer there; any other (the wrappers, nearly
  // all of which never have one) in its formatting part (ClassPart).
  struct TRareParts {
    TSourceToken* SecondOperatorToken = nullptr;
    TSourceToken* QuantifierToken = nullptr;
    TSourceToken* LeftParenToken = nullptr;
    TSourceToken* RightParenToken = nullptr;
    TState* State = nullptr;  // owned
  };
  // The part of an expression made without room for an operator: that too.
  struct TRareInExtra : TRareParts {
    TSourceToken* OperatorToken = nullptr;
    TLz_Node* RightOperand = nullptr;
  };
  TRareParts& Rare();
  TRareInExtra& MakeRareInExtra();
  TRareInExtra* RareInExtra() const { return static_cast<TRareInExtra*>(ClassPart()); }
  // Nil while none was made.
  TRareParts* RareIfMade() const {
    if (FHasOperatorTail) return OperatorTail()->Rare;
    return FRareInExtra ? RareInExtra() : nullptr;
  }
  TSourceToken* RareToken(TSourceToken* TRareParts::*Field) const {
    const TRareParts* rare = RareIfMade();
    return rare != nullptr ? rare->*Field : nullptr;
  }
  // A nil token makes no rare part.
  void SetRareToken(TSourceToken* TRareParts::*Field, TSourceToken* Token) {
    if (Token != nullptr) {
      Rare().*Field = Token;
    } else if (TRareParts* rare = RareIfMade()) {
      rare->*Field = nullptr;
    }
  }
  struct TOperatorTail {
    TSourceToken* OperatorToken = nullptr;
    TLz_Node* RightOperand = nullptr;
    TRareParts* Rare = nullptr;
  };
  // Only an object of this very class made by NewWithOperator has one.
  TOperatorTail* OperatorTail() const {
    static_assert(sizeof(TLzCustomExpression) % alignof(TOperatorTail) == 0);
    return std::launder(reinterpret_cast<TOperatorTail*>(
        const_cast<std::byte*>(reinterpret_cast<const std::byte*>(this)) +
        sizeof(TLzCustomExpression)));
  }
  // Writes a rare token; a nil token makes no rare part.

  // What only the walks, the term and operand lists and the object
  // collection use: made on first use.
  TState& State();

  // Frees a re-parse's component; defined with the re-parse, which knows the
  // component's class.
  struct TReparseParserDeleter {
    void operator()(TZelkorSqlParser* Parser) const;
  };
  using TReparseParserPtr = std::unique_ptr<TZelkorSqlParser, TReparseParserDeleter>;
  // The component of a successful re-parse, which owns the operands taken
  // from it: kept in the state, as few expressions are ever re-parsed.
  void KeepReparseParser(TReparseParserPtr Parser);
};

// The plain expression (not a CASE) behind a node, or nil.
TLzCustomExpression* AsPlainExpression(TLz_Node* Node);
// The expression behind a node of kind nkExpression, or nil.
TLzCustomExpression* AsExpression(TLz_Node* Node);

// ---- comma chains ------------------------------------------------------------------------
// A right-nested Expr_Comma chain over the items of a list, each link's
// operator token the separator of the item after it; one item gives that
// item (as an expression), an empty or nil list nil. New nodes are made with
// Owner as their owner.
TLzCustomExpression* MakeCommaExprFromExprs(TLzComponent* Owner, TLz_List* List);
// The same over name tokens: each becomes a name.
TLzCustomExpression* MakeCommaExprFromTokens(TLzComponent* Owner, TLz_List* List);
// The same over names.
TLzCustomExpression* MakeCommaExprFromAttrs(TLzComponent* Owner, TLz_List* List);
// By the class of the first item: tokens, names or expressions; nil otherwise.
TLzCustomExpression* MakeCommaExpr(TLzComponent* Owner, TLz_List* List);

// Moves the lines of a laid-out condition that start at its least indented
// AND/OR keyword, and every line after it, left by Count columns (not below
// column 0). Nothing moves unless AND/OR start lines (LfAndOr 0) and the
// least indented line is such a line.
void OutdentAndOr(TLz_Node* Node, int32_t Count);

// ---- list routines that analyse --------------------------------------------------------
// Every item, an expression, analysed for Statement as a top-level
// expression at Location. Node is not read.
void AnalyzeListItems(TLz_List* List, TCustomSqlStatement* Statement, TLz_Node* Node,
                      uint8_t Location);
void AnalyzeExprList(TLz_List* List, TCustomSqlStatement* Statement, uint8_t Location);
// Appends every item of List (names) to AttrList in order.
void CopyNodeListToAttrList(TLz_List* List, TLz_AttrList* AttrList);
// Types the last word of a dotted name, when it has one.
void SetAttrDbObjType(TLz_Attr* Attr, TLzDbObjType ObjType);

}  // namespace lz
