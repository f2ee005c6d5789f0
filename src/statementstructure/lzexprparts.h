// What an expression is made of, one description per operator kind: its
// parts in source order, and for each operand part which of the readers
// take it. The visitor walk, the rebuilt text, the formatted text (the
// printer in src/format) and the analysis all read their parts from here,
// so that a kind's operands cannot be listed differently by one of them.
//
// The readers keep their explicit stacks: these routines list one
// expression's own parts and never descend into an operand.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "nodes/nodeparts.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

// One part of an expression.
enum class TExprPart : uint8_t {
  Left,            // LeftOperand
  Right,           // RightOperand
  Operator,        // OperatorToken
  SecondOperator,  // SecondOperatorToken: SETS of GROUPING SETS, BY of DETERMINED BY
  Words,           // every keyword token: the words of a multi-word operator
  Quantifier,      // QuantifierToken, when QuantifierKind is 1..3 (ALL, ANY, SOME)
  LeftParen,       // LeftParenToken
  RightParen,      // RightParenToken
  MemberDot,       // the "." before a call's member name (the operator token's separator)
  CommaChain,      // every element of a comma chain, each link's comma after its element
  Members,         // the items of a member chain (a list as left operand), each but the
                   // last followed by the next one's separator
  OpenWord,        // member chain: the first of exactly two keyword tokens, else the operator
  CloseWord,       // member chain: the second of exactly two keyword tokens
  LiteralWords,    // keyword tokens 0..3 of a timestamp literal
  TypeList,        // IS OF (...): the opening token, each item's keyword and type with the
                   // separators between them, the closing token
};

// Which readers take an operand part (the walk takes every part). An
// operand part without a reader's flag is left out of that reader's list.
enum TExprReader : uint8_t {
  kExprText = 1,      // the rebuilt text (GetAsText)
  kExprPrinter = 2,   // the formatted text
  kExprAnalysis = 4,  // Analyze
  kExprAllReaders = kExprText | kExprPrinter | kExprAnalysis,
};

struct TExprPartUse {
  TExprPart Part = TExprPart::Left;
  uint8_t Readers = kExprAllReaders;
};

// The operands one reader takes of a kind, in order: the few sequences
// the description gives, told apart in one step on the readers' hot paths.
enum class TExprOperands : uint8_t {
  None,
  Left,
  Right,
  LeftRight,
  CommaChain,    // every element of the chain
  MembersRight,  // every item of the member chain, then the right operand
};

// The parts of one operator kind in source order, and what each reader
// (text, printer, analysis) takes of them, drawn from the parts when the
// table is made.
struct TExprForm {
  uint8_t Count = 0;
  std::array<TExprPartUse, 5> Parts{};
  std::array<TExprOperands, 3> Operands{};
};

constexpr size_t ReaderIndex(TExprReader Reader) {
  return Reader == kExprText ? 0 : Reader == kExprPrinter ? 1 : 2;
}

namespace expr_parts {

// The sequence of operand parts Reader takes of Parts; a sequence that is
// none of TExprOperands does not compile.
constexpr TExprOperands OperandsOf(std::initializer_list<TExprPartUse> Parts,
                                   TExprReader Reader) {
  using P = TExprPart;
  std::array<P, 4> taken{};
  size_t n = 0;
  for (const TExprPartUse& p : Parts) {
    const bool operand =
        p.Part == P::Left || p.Part == P::Right || p.Part == P::CommaChain || p.Part == P::Members;
    if (operand && (p.Readers & Reader) != 0) taken[n++] = p.Part;
  }
  if (n == 0) return TExprOperands::None;
  if (n == 1 && taken[0] == P::Left) return TExprOperands::Left;
  if (n == 1 && taken[0] == P::Right) return TExprOperands::Right;
  if (n == 1 && taken[0] == P::CommaChain) return TExprOperands::CommaChain;
  if (n == 2 && taken[0] == P::Left && taken[1] == P::Right) return TExprOperands::LeftRight;
  if (n == 2 && taken[0] == P::Members && taken[1] == P::Right) {
    return TExprOperands::MembersRight;
  }
  throw "an operand sequence without a TExprOperands value";
}

constexpr TExprForm Form(std::initializer_list<TExprPartUse> Parts) {
  TExprForm form;
  for (const TExprPartUse& p : Parts) form.Parts[form.Count++] = p;
  for (TExprReader reader : {kExprText, kExprPrinter, kExprAnalysis}) {
    form.Operands[ReaderIndex(reader)] = OperandsOf(Parts, reader);
  }
  return form;
}

constexpr TExprPartUse Use(TExprPart Part, uint8_t Readers = kExprAllReaders) {
  return {Part, Readers};
}

// The description. The differences between the readers are the flags of
// the operand parts:
// - EXISTS and NOT are written as their operator and right operand; the
//   printer writes a left operand like any operator's.
// - EXISTS and CURSOR hold their query on the right: a left operand is not
//   analysed; nor is a constant, which binds no name.
// - The items of a member chain are walked and analysed one by one; both
//   texts write them inline, together with their separators.
// - The parentheses, operator words and separators are walked only; the
//   texts write them as each kind's composition says.
constexpr TExprForm FormOf(TLzOpType Kind) {
  using P = TExprPart;
  constexpr uint8_t kTextAndPrinter = kExprText | kExprPrinter;
  switch (Kind) {
    case Expr_Unknown:
    case Expr_Arithmetic:
    case Expr_ConcatenationOP:
    case Expr_Comparison:
    case Expr_Between:
    case Expr_BetweenTo:
    case Expr_In:
    case Expr_Like:
    case Expr_Escape:
    case Expr_AND:
    case Expr_OR:
    case Expr_Unary:
    case Expr_Assign:
    case Expr_BitWise:
    case Expr_Case:
    case Expr_Leftjoin:
    case Expr_Rightjoin:
    case Expr_OuterJoin:
    case Expr_LabelDuration:
    case Expr_OP:
    case Expr_Other:
    case Expr_XOR:
      return Form({Use(P::Left), Use(P::Operator), Use(P::Quantifier), Use(P::Right)});
    case Expr_Exists:
      return Form({Use(P::Left, kExprPrinter), Use(P::Operator), Use(P::Quantifier),
                   Use(P::Right)});
    case Expr_NOT:
      return Form({Use(P::Left, kExprPrinter | kExprAnalysis), Use(P::Operator),
                   Use(P::Quantifier), Use(P::Right)});
    case Expr_Cursor:
      return Form({Use(P::Left, kTextAndPrinter), Use(P::Operator), Use(P::Quantifier),
                   Use(P::Right)});
    case Expr_NotBetween:
    case Expr_NotIn:
    case Expr_NotLike:
    case Expr_AtTimeZone:
    case Expr_DatetimeAtLocal:
    case Expr_DayToSecond:
    case Expr_YearToMonth:
    case Expr_DoubleStar:
      return Form({Use(P::Left), Use(P::Words), Use(P::Quantifier), Use(P::Right)});
    case Expr_IsNull:
    case Expr_IsNotNull:
      return Form({Use(P::Left), Use(P::Operator), Use(P::Quantifier), Use(P::Right),
                   Use(P::Words)});
    case Expr_DeterminedBy:
      return Form({Use(P::Left), Use(P::Operator), Use(P::SecondOperator), Use(P::Right)});
    case Expr_isoftype:
      return Form({Use(P::Left), Use(P::Words), Use(P::Right)});
    case Expr_Parenthesis:
      return Form({Use(P::LeftParen), Use(P::Left), Use(P::RightParen)});
    case Expr_subquery:
    case Expr_Attr:
    case Expr_Typename:
    case Expr_ObjectAccess:
    case Expr_ArrayAccess:
      return Form({Use(P::Left)});
    case Expr_Const:
      return Form({Use(P::Left, kTextAndPrinter)});
    case Expr_FuncCall:
      return Form({Use(P::Left), Use(P::MemberDot), Use(P::Operator)});
    case Expr_Rollup:
    case Expr_Cube:
      return Form({Use(P::Operator), Use(P::Left)});
    case Expr_GroupingSets:
      return Form({Use(P::Operator), Use(P::SecondOperator), Use(P::Left)});
    case Expr_Comma:
      return Form({Use(P::CommaChain)});
    case Expr_func_exprs:
      return Form({Use(P::Members, kExprAnalysis), Use(P::OpenWord), Use(P::Right),
                   Use(P::CloseWord)});
    case Expr_Plsql_sql_condition:
      return Form({Use(P::Words)});
    case Expr_Mssql_timestamp_literal:
      return Form({Use(P::LiteralWords)});
    case Expr_isoftype_list:
      return Form({Use(P::TypeList)});
    case Expr_NotSupported:
      return Form({});
  }
  return Form({});
}

constexpr std::array<TExprForm, kOpTypeCount> MakeForms() {
  std::array<TExprForm, kOpTypeCount> forms{};
  for (size_t k = 0; k < kOpTypeCount; ++k) forms[k] = FormOf(static_cast<TLzOpType>(k));
  return forms;
}

inline constexpr std::array<TExprForm, kOpTypeCount> kForms = MakeForms();

// The readers' operands by kind over every value of the byte, so that the
// hot paths look them up without a range test (out of range: none).
constexpr std::array<std::array<TExprOperands, 3>, 256> MakeOperands() {
  std::array<std::array<TExprOperands, 3>, 256> operands{};
  for (size_t k = 0; k < kOpTypeCount; ++k) operands[k] = kForms[k].Operands;
  return operands;
}

inline constexpr std::array<std::array<TExprOperands, 3>, 256> kOperands = MakeOperands();

}  // namespace expr_parts

// The walk's setup costs a lone constant more than its stores: one of no
// class of its own is done here, as the walk would do it; any other
// expression takes the whole analysis.
inline void TLzCustomExpression::AnalyzeTopLevel(TCustomSqlStatement* Statement,
                                                 uint8_t ALocation) {
  // The kind first: one test sends any other expression on.
  if (expr_parts::kOperands[OpType][ReaderIndex(kExprAnalysis)] != TExprOperands::None ||
      HasOwnFormMark() || Statement == nullptr) {
    Analyze(Statement, ALocation, true, nullptr);
    return;
  }
  if (!InPool() || Ownstmt() != Statement) SetOwnstmt(Statement);
  Location = ALocation;
  TopLevel = true;
  SetParentNode(nullptr);
  FAnalysed = true;
}

// The description of an operator kind; an out-of-range kind has no parts.
inline const TExprForm& ExprFormOf(TLzOpType Kind) {
  static constexpr TExprForm kNone{};
  const size_t k = Kind;
  return k < kOpTypeCount ? expr_parts::kForms[k] : kNone;
}

// The walk along a comma chain: Action(element, link) for the chain's left
// operand and each further link's left operand, link being the comma link
// that holds the element (its operator token is the comma after it), then
// Action(last, nullptr) for the element that ends the chain: the last link's
// right operand, which is nil in a chain that ends in a comma. A nested
// link that is no plain Expr_Comma expression ends the chain as its last
// element.
template <class TAction>
void ForEachCommaLink(TLzCustomExpression* Chain, TAction&& Action) {
  TLzCustomExpression* link = Chain;
  while (true) {
    Action(link->LeftOperand, link);
    TLzCustomExpression* next = AsPlainExpression(link->RightOperand());
    if (next == nullptr || next->OpType != Expr_Comma) break;
    link = next;
  }
  Action(link->RightOperand(), static_cast<TLzCustomExpression*>(nullptr));
}

// Action(operand) for every operand part of E that Reader takes, in order;
// an absent operand is passed as nil, so that a reader's list has the same
// length for every expression of a kind (a comma chain: one entry per
// element).
template <class TAction>
void ForEachOperand(TLzCustomExpression* E, TExprReader Reader, TAction&& Action) {
  static_assert(sizeof(E->OpType) == 1);
  switch (expr_parts::kOperands[E->OpType][ReaderIndex(Reader)]) {
    case TExprOperands::None:
      return;
    case TExprOperands::Left:
      Action(E->LeftOperand);
      return;
    case TExprOperands::Right:
      Action(E->RightOperand());
      return;
    case TExprOperands::LeftRight:
      Action(E->LeftOperand);
      Action(E->RightOperand());
      return;
    case TExprOperands::CommaChain:
      ForEachCommaLink(E, [&](TLz_Node* Element, TLzCustomExpression*) { Action(Element); });
      return;
    case TExprOperands::MembersRight:
      if (auto* list = NodeCast<TLz_List>(E->LeftOperand)) {
        for (int32_t i = 0; i < list->Count(); ++i) {
          Action(AsNode(list->GetItem(i)));
        }
      }
      Action(E->RightOperand());
      return;
  }
}

// Every part E's visitor walk visits, tokens and operands, in order; nil for
// an absent one (the walk skips it).
void ExprWalkSteps(TLzCustomExpression* E, std::vector<TLzVisitedAbs*>& Steps);

}  // namespace lz
