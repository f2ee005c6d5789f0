// The layout steps of expressions: line breaks and blanks on the
// expression's own tokens, and the layout calls for its operands.
#include <algorithm>
#include <vector>

#include "base/lzfmtopt.h"
#include "nodes/nodeparts.h"
#include "sqltokencodes.h"
#include "statementstructure/exprstate.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprparts.h"
#include "statementstructure/selectstatement.h"

namespace lz {

using namespace expr_detail;

namespace {

TLzCustomExpression* OfKind(TLz_Node* Node, TLzOpType Kind) {
  TLzCustomExpression* e = AsExpression(Node);
  return e != nullptr && e->OpType == Kind ? e : nullptr;
}

// The solid tokens before an operator (comments count) and after it (they
// do not), as GetSolidNeighbour(-1, true) and (1, false) find them: every
// operator spaced asks both, and where the slots beside its own settle them,
// as they nearly always do, the list's tests are made once for the two.
void OperatorNeighbours(TSourceToken* Op, TSourceToken*& Before, TSourceToken*& After) {
  const TSourceTokenList* list = Op->OwnerList;
  int32_t ahead = 0;
  int32_t behind = 0;
  if (Op->InPool() && list != nullptr) {
    ahead = list->StorageRunFrom(Op).Count - 1;
    if (ahead >= 0) behind = list->SlotsBefore(Op);
  }
  // The list owns its tokens and hands them out to be changed.
  const auto before = [Op](int32_t K) {
    return const_cast<TSourceToken*>(TSourceTokenList::SlotBefore(Op, K));
  };
  Before = nullptr;
  if (behind >= 1 && !SkippedForSolid(before(1), true)) {
    Before = before(1);
  } else if (behind >= 2 && !SkippedForSolid(before(2), true)) {
    Before = before(2);
  } else {
    Before = Op->GetSolidNeighbour(-1, true);
  }
  if (ahead >= 1 && !SkippedForSolid(TSourceTokenList::SlotAfter(Op, 1), false)) {
    After = TSourceTokenList::SlotAfter(Op, 1);
  } else if (ahead >= 2 && !SkippedForSolid(TSourceTokenList::SlotAfter(Op, 2), false)) {
    After = TSourceTokenList::SlotAfter(Op, 2);
  } else {
    After = Op->GetSolidNeighbour(1, false);
  }
}

void BreakBefore(TSourceToken* Token) {
  if (Token != nullptr) Token->SetLineBreakBefore(1);
}

void BreakAround(TSourceToken* Token) {
  if (Token == nullptr) return;
  Token->SetLineBreakBefore(1);
  Token->SetLineBreakAfter(1);
}

TSourceToken* SubqueryStart(TLzCustomExpression* Subquery) {
  return Subquery->LeftOperand != nullptr ? Subquery->LeftOperand->StartToken() : nullptr;
}

bool IsOperatorType(TTokenType t) {
  return t == ttPlus || t == ttMinus || t == ttAsterisk || t == ttSlash || t == ttEqual ||
         t == ttGreater || t == ttLess || t == ttOperator;
}

}  // namespace

void TLzCustomExpression::MarkLineBreaks() {
  // Every break below is at an operator or a right operand: the names and
  // constants every operand is wrapped in have neither.
  if (!HasOperatorParts()) return;
  TLzFmtOpt* opt = FmtOpt();
  switch (OpType) {
    case Expr_Comparison:
      if (TLzCustomExpression* sub = OfKind(RightOperand(), Expr_subquery)) {
        if (opt->ComparisonSubqueryInNewLine != 0) BreakBefore(SubqueryStart(sub));
      } else if (OfKind(LeftOperand, Expr_subquery) != nullptr && OperatorToken() != nullptr &&
                 opt->OperatorAfterSubqueryInNewLine != 0) {
        BreakBefore(OperatorToken());
      }
      break;
    case Expr_In:
      if (TLzCustomExpression* sub = OfKind(RightOperand(), Expr_subquery)) {
        if (opt->InSubqueryInNewLine != 0) BreakBefore(SubqueryStart(sub));
      }
      break;
    case Expr_Exists:
      if (auto* query = NodeCast<TSelectSqlStatement>(RightOperand())) {
        if (opt->ExistsSubqueryInNewLine != 0) BreakBefore(query->StartToken());
      }
      break;
    case Expr_AND:
    case Expr_OR:
      if (OperatorToken() != nullptr) {
        if (opt->LfAndOr() == 0) {
          OperatorToken()->SetLineBreakBefore(1);
        } else if (opt->LfAndOr() == 1) {
          OperatorToken()->SetLineBreakAfter(1);
        }
      }
      break;
    default:
      break;
  }
  if (OperatorToken() != nullptr && OperatorToken()->GetTokenText() == u"||") {
    OperatorToken()->SetLineBreakBefore(1);
  }
}

void TLzCustomExpression::MarkSpacing() {
  // Outside parentheses, every blank below is at an operator or a
  // quantifier, which the names and constants every operand is wrapped in
  // do not have.
  if (!HasOperatorParts() && OpType != Expr_Parenthesis) return;
  TLzFmtOpt* opt = FmtOpt();
  switch (OpType) {
    case Expr_AND:
    case Expr_OR:
      if (OperatorToken() != nullptr) OperatorToken()->SetSpaceAfter(1);
      return;
    case Expr_Unary:
      if (OperatorToken() != nullptr) OperatorToken()->SetSpaceAfter(0);
      return;
    case Expr_Parenthesis: {
      const bool inner = OfKind(LeftOperand, Expr_Parenthesis) == nullptr &&
                         OfKind(LeftOperand, Expr_subquery) == nullptr;
      if (LeftOperand != nullptr) {
        if (TSourceToken* end = LeftOperand->EndToken()) end->SetSpaceAfter(0);
      }
      const int32_t blanks = inner && opt->SpaceInsideParentheses != 0 ? 1 : 0;
      if (LeftParenToken() != nullptr) LeftParenToken()->SetSpaceAfter(blanks);
      if (RightParenToken() != nullptr) RightParenToken()->RequestSpaceBefore(blanks);
      if (opt->RemoveRedundantParentheses != 0 && AsExpression(LeftOperand) != nullptr) {
        for (TLzCustomExpression* p = OfKind(LeftOperand, Expr_Parenthesis); p != nullptr;
             p = OfKind(p->LeftOperand, Expr_Parenthesis)) {
          if (p->LeftParenToken() != nullptr) p->LeftParenToken()->SetTokenText(u"");
          if (p->RightParenToken() != nullptr) p->RightParenToken()->SetTokenText(u"");
        }
      }
      return;
    }
    default:
      break;
  }
  if (TSourceToken* op = OperatorToken(); op != nullptr && IsOperatorType(op->TokenType)) {
    const int32_t blanks = opt->SpaceAroundOperator != 0 ? 1 : 0;
    op->SetSpaceBefore(blanks);
    op->SetSpaceAfter(blanks);
    TSourceToken* prev = nullptr;
    TSourceToken* next = nullptr;
    OperatorNeighbours(op, prev, next);
    if (prev != nullptr) prev->SetSpaceAfter(0);
    if (next != nullptr) next->SetSpaceBefore(0);
  }
  if (OpType == Expr_Comparison && HasQuantifier() && QuantifierToken() != nullptr) {
    QuantifierToken()->SetSpaceAfter(1);
  }
}

// Marks what the operands need before their layout and appends their Layout
// calls to Calls, in the order they run.
void TLzCustomExpression::CollectOperandLayouts(std::vector<TLzLayoutCall>& Calls) {
  TLzFmtOpt* opt = FmtOpt();
  auto plain = [&](TLz_Node* child, TSourceToken* offset = nullptr) {
    if (child != nullptr) Calls.push_back({child, this, false, 0, 0, offset, 0});
  };
  auto breakParens = [&](TLz_Node* operand) {
    if (opt->ParenthesizedOperandInNewLine == 0) return;
    if (TLzCustomExpression* p = OfKind(operand, Expr_Parenthesis)) {
      BreakAround(p->LeftParenToken());
      BreakAround(p->RightParenToken());
    }
  };
  switch (OpType) {
    case Expr_Exists:
    case Expr_Cursor:
      plain(RightOperand(), OperatorToken());
      return;
    case Expr_AND:
    case Expr_OR:
      // OR lines up under AND.
      PadToWidth(OperatorToken(), 3, false);
      breakParens(LeftOperand);
      breakParens(RightOperand());
      plain(LeftOperand);
      plain(RightOperand(), OperatorToken());
      return;
    case Expr_NOT:
      breakParens(RightOperand());
      plain(RightOperand(), StartToken());
      return;
    case Expr_Parenthesis:
      if (LeftOperand == nullptr) return;
      if (LeftParenToken() != nullptr && LineBreaksAfter(LeftParenToken()) > 0) {
        Calls.push_back({LeftOperand, this, true, opt->IndentSize(), 0, LeftParenToken(), 0});
      } else {
        plain(LeftOperand, LeftParenToken());
      }
      return;
    case Expr_subquery:
    case Expr_FuncCall:
    case Expr_Rollup:
    case Expr_Cube:
    case Expr_GroupingSets:
    case Expr_Attr:
    case Expr_Typename:
    case Expr_ObjectAccess:
    case Expr_ArrayAccess:
      plain(LeftOperand);
      return;
    case Expr_Const:
    case Expr_Plsql_sql_condition:
    case Expr_Mssql_timestamp_literal:
    case Expr_isoftype_list:
    case Expr_NotSupported:
      return;
    case Expr_Comma: {
      // A long list wraps before every fourth element after the first,
      // never before its last.
      int32_t count = 0;
      ForEachCommaLink(this, [&](TLz_Node* element, TLzCustomExpression* link) {
        const int32_t index = count++;
        if (element == nullptr) return;
        if (link == nullptr && AsExpression(element) != nullptr) {
          plain(element, LeftOperand != nullptr ? LeftOperand->StartToken() : nullptr);
        } else if (link == nullptr) {
          plain(element);
        } else {
          Calls.push_back({element, this, index > 0 && index % 4 == 0, 0, 0, nullptr, 0});
        }
      });
      return;
    }
    case Expr_func_exprs:
      if (auto* list = NodeCast<TLz_List>(LeftOperand)) {
        for (int32_t i = 0; i < list->Count(); ++i) {
          plain(AsNode(list->GetItem(i)));
        }
      }
      plain(RightOperand());
      return;
    case Expr_DeterminedBy:
    case Expr_isoftype:
      plain(LeftOperand);
      plain(RightOperand());
      return;
    default:
      plain(LeftOperand);
      plain(RightOperand(), StartToken());
      return;
  }
}

// Operators chain tens of thousands deep: Layout runs the operands' calls
// on its own stack.
bool TLzCustomExpression::CollectChildLayouts(std::vector<TLzLayoutCall>& Calls) {
  if (HasOwnForm()) return false;
  CollectOperandLayouts(Calls);
  return true;
}

void TLzCustomExpression::LayoutChildren() {
  std::vector<TLzLayoutCall> calls;
  CollectOperandLayouts(calls);
  for (const TLzLayoutCall& c : calls) {
    c.Node->Layout(c.Parent, c.NewLine, c.Indent, c.Shift, c.OffsetToken, c.ContextFlag);
  }
}

void OutdentAndOr(TLz_Node* Node, int32_t Count) {
  if (Node == nullptr || FmtOpt()->LfAndOr() != 0) return;
  TSourceToken* start = Node->StartToken();
  TSourceToken* end = Node->EndToken();
  if (start == nullptr || end == nullptr || start->OwnerList == nullptr) return;
  TSourceTokenList* list = start->OwnerList;
  const int32_t last = std::min(end->PosInList, list->Count() - 1);
  // Calls Step with every token that starts a line, in order.
  auto scan = [&](auto&& Step) {
    const TSourceToken* previous = start;
    for (int32_t i = start->PosInList + 1; i <= last; ++i) {
      TSourceToken* t = list->GetToken(i);
      if (t->TokenType == ttLineBreak || t->TokenType == ttWhiteSpace) continue;
      const bool lineStart = LineBreaksAfter(previous) > 0 || LineBreaksBefore(t) > 0;
      previous = t;
      if (lineStart) Step(t);
    }
  };
  int32_t least = 99999;
  TSourceToken* candidate = nullptr;
  scan([&](TSourceToken* t) {
    const int32_t indent = SpacesBefore(t);
    if (indent >= least) return;
    least = indent;
    candidate = t->TokenCode == sql::TK_AND || t->TokenCode == sql::TK_OR ? t : nullptr;
  });
  if (candidate == nullptr) return;
  bool moving = false;
  scan([&](TSourceToken* t) {
    if (t == candidate) moving = true;
    if (moving) t->SetSpaceBefore(std::max(0, SpacesBefore(t) - Count));
  });
}

}  // namespace lz
