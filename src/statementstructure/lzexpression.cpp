// Expressions: text, visitor walk, re-parse, analysis and the comma-chain
// builders. The traversals, flattening and XML are in lzexprwalk.cpp, the
// layout steps in lzexprlayout.cpp; what each operator kind is made of in
// lzexprparts.h.
#include "statementstructure/lzexpression.h"

#include <algorithm>
#include <cassert>
#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "platform/lzerrors.h"
#include "platform/smallstack.h"
#include "platform/worklease.h"
#include "statementstructure/exprstate.h"
#include "statementstructure/lzexprparts.h"
#include "statementstructure/selectstatement.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"

namespace lz {

TLzCustomExpression* TLzCustomExpression::ParentExpression() const {
  return FAnalysed ? dynamic_cast<TLzCustomExpression*>(ParentNode()) : nullptr;
}

TLzCustomExpression::~TLzCustomExpression() {
  TRareParts* rare = RareIfMade();
  if (rare == nullptr) return;
  delete rare->State;
  // Parts made in an arena go with its blocks.
  if (Arena() != nullptr) return;
  if (FHasOperatorTail) {
    delete rare;
  } else {
    delete RareInExtra();
  }
}

TLzCustomExpression::TRareParts& TLzCustomExpression::Rare() {
  if (FHasOperatorTail) return MakeNodePart(Arena(), OperatorTail()->Rare);
  return MakeRareInExtra();
}

TLzCustomExpression::TRareInExtra& TLzCustomExpression::MakeRareInExtra() {
  if (FRareInExtra) return *RareInExtra();
  TLzNodeArena* arena = Arena();
  auto* made = arena != nullptr ? ::new (arena->AllocateBytes(sizeof(TRareInExtra),
                                                              alignof(TRareInExtra))) TRareInExtra()
                                : new TRareInExtra();
  try {
    // Makes the formatting part, which has the node's destructor run.
    SetClassPart(made);
  } catch (...) {
    if (arena == nullptr) delete made;
    throw;
  }
  FRareInExtra = true;
  return *made;
}

TLzCustomExpression::TState& TLzCustomExpression::State() {
  TRareParts& rare = Rare();
  if (rare.State == nullptr) {
    // Recorded first: the state made below is then freed with the node.
    KeepForDestroy();
    rare.State = new TState();
  }
  return *rare.State;
}

TZelkorSqlParser* TLzCustomExpression::GetReparseParser() const {
  const TRareParts* rare = RareIfMade();
  return rare != nullptr && rare->State != nullptr ? rare->State->ReparseParser.get() : nullptr;
}

void TLzCustomExpression::KeepReparseParser(TReparseParserPtr Parser) {
  State().ReparseParser = std::move(Parser);
}

std::vector<TLz_Node*>& TLzCustomExpression::GetTermList() { return State().TermList; }

std::vector<TLzOpType>& TLzCustomExpression::GetTermOperators() { return State().TermOperators; }

TLz_List* TLzCustomExpression::GetOperandList() {
  TState& s = State();
  if (!s.OperandList) s.OperandList = std::make_unique<TLz_List>(nullptr);
  return s.OperandList.get();
}

TSourceTokenList* TLzCustomExpression::GetTableTokens() {
  TState& s = State();
  if (!s.TableTokens) s.TableTokens = std::make_unique<TSourceTokenList>(false);
  return s.TableTokens.get();
}

TSourceTokenList* TLzCustomExpression::GetFieldTokens() {
  TState& s = State();
  if (!s.FieldTokens) s.FieldTokens = std::make_unique<TSourceTokenList>(false);
  return s.FieldTokens.get();
}

TLzCustomExpression* AsExpression(TLz_Node* Node) {
  if (Node == nullptr || Node->NodeKind != nkExpression) return nullptr;
  return NodeCast<TLzCustomExpression>(Node);
}

TLzCustomExpression* AsPlainExpression(TLz_Node* Node) {
  TLzCustomExpression* e = AsExpression(Node);
  if (e == nullptr) return nullptr;
  assert(e->HasOwnFormMark() == e->HasOwnForm());
  return !e->HasOwnFormMark() ? e : nullptr;
}

namespace expr_detail {

void TrimInPlace(WideString& s) {
  size_t e = s.size();
  while (e > 0 && s[e - 1] <= u' ') --e;
  s.resize(e);
  size_t b = 0;
  while (b < s.size() && s[b] <= u' ') ++b;
  if (b > 0) s.erase(0, b);
}

WideStringView TokenTextOf(const TSourceToken* Token) {
  return Token != nullptr ? Token->GetTokenText() : WideStringView();
}

WideStringView KeywordText(const TLz_Node* Node, int32_t Index) {
  const TLzKeywordView kw = Node->KeywordTokens();
  if (kw == nullptr || Index < 0 || Index >= kw->Count()) return {};
  return TokenTextOf(kw->GetToken(Index));
}

namespace {

// Records the first and last token a walk reaches.
class TSpanVisitor : public TLzVisitorAbs {
 public:
  void Visit(TLzVisitedAbs* Obj) override {
    Current = Obj;
    if (auto* token = AsToken(Obj)) {
      if (First == nullptr) First = token;
      Last = token;
      Tokens.push_back(token);
    }
  }

  TSourceToken* First = nullptr;
  TSourceToken* Last = nullptr;
  std::vector<TSourceToken*> Tokens;
};

}  // namespace

WideString SourceText(TLz_Node* Node) {
  // A subquery is read through its wrapper down to its parse tree, which
  // holds the tokens when the statement itself has none of its own.
  while (Node != nullptr) {
    TLzCustomExpression* e = AsPlainExpression(Node);
    if (e != nullptr && e->OpType == Expr_subquery) {
      Node = e->LeftOperand;
      continue;
    }
    auto* statement = NodeCast<TCustomSqlStatement>(Node);
    if (statement != nullptr && statement->GetParseTreeRoot() != nullptr &&
        (statement->SourceTokens == nullptr || statement->SourceTokens->Count() == 0)) {
      Node = statement->GetParseTreeRoot();
      continue;
    }
    break;
  }
  if (Node == nullptr) return {};
  TSpanVisitor visitor;
  try {
    Node->Iterate(&visitor);
  } catch (...) {
    return {};
  }
  if (visitor.First == nullptr) return {};
  WideString text;
  TSourceTokenList* list = visitor.First->OwnerList;
  const int32_t from = visitor.First->PosInList;
  const int32_t to = visitor.Last->PosInList;
  if (list != nullptr && list == visitor.Last->OwnerList && from >= 0 && from <= to &&
      to < list->Count()) {
    for (int32_t i = from; i <= to; ++i) text += list->GetToken(i)->GetTokenText();
  } else {
    for (TSourceToken* token : visitor.Tokens) {
      if (!text.empty()) text += u' ';
      text += token->GetTokenText();
    }
  }
  TrimInPlace(text);
  return text;
}

// A side's text: a side that writes nothing although nobody removed it (a
// subquery that could not be analysed, say) is written as its source text,
// so that a rebuilt condition never silently loses a part.
void SideText(TLz_Node* Node, WideString& Text) {
  TrimInPlace(Text);
  if (!Text.empty() || Node == nullptr || TLzCustomExpression::RemovedByCaller(Node)) return;
  Text = SourceText(Node);
}

}  // namespace expr_detail

using namespace expr_detail;

bool TLzCustomExpression::RemovedByCaller(TLz_Node* Node) {
  if (Node == nullptr) return false;
  auto BlankedItself = [](TLz_Node* N) {
    if (TLzCustomExpression* x = AsExpression(N)) {
      if (x->FTextRemoved) return true;
    }
    const WideString& replacement = N->GetReplacementText();
    return !replacement.empty() && TrimmedView(replacement).empty();
  };
  if (BlankedItself(Node)) return true;
  // An AND/OR whose every term was removed went with them. Asked only of a
  // side that wrote nothing, so the walk over its terms is rare.
  TLzCustomExpression* e = AsExpression(Node);
  if (e == nullptr || (e->OpType != Expr_AND && e->OpType != Expr_OR) ||
      !e->GetReplacementText().empty()) {
    return false;
  }
  std::vector<TLz_Node*> stack{e->LeftOperand, e->RightOperand()};
  while (!stack.empty()) {
    TLz_Node* n = stack.back();
    stack.pop_back();
    if (n == nullptr) return false;
    if (BlankedItself(n)) continue;
    TLzCustomExpression* x = AsExpression(n);
    if (x == nullptr || (x->OpType != Expr_AND && x->OpType != Expr_OR) ||
        !x->GetReplacementText().empty()) {
      return false;
    }
    stack.push_back(x->LeftOperand);
    stack.push_back(x->RightOperand());
  }
  return true;
}

// ---- text ----------------------------------------------------------------------------------

namespace {

// Lt op Rt, empty when a side is.
WideString JoinBinary(WideString l, WideStringView op, WideString r, bool blanks) {
  if (l.empty() || r.empty()) return {};
  l.reserve(l.size() + op.size() + r.size() + 2);
  if (blanks) l += u' ';
  l += op;
  if (blanks) l += u' ';
  l += r;
  return l;
}

WideString ComposeText(TLzCustomExpression* e, WideString* v, size_t n) {
  auto part = [&](size_t i) -> WideString& {
    static thread_local WideString none;
    none.clear();
    return i < n ? v[i] : none;
  };
  const WideStringView op = TokenTextOf(e->OperatorToken());
  switch (e->OpType) {
    case Expr_Arithmetic:
    case Expr_Between:
    case Expr_BetweenTo:
    case Expr_In:
    case Expr_Like:
    case Expr_Assign:
    case Expr_BitWise:
      SideText(e->LeftOperand, part(0));
      SideText(e->RightOperand(), part(1));
      return JoinBinary(std::move(v[0]), op, std::move(v[1]), op != u"%");
    case Expr_Comparison: {
      SideText(e->LeftOperand, v[0]);
      SideText(e->RightOperand(), v[1]);
      if (v[0].empty() || v[1].empty()) return {};
      WideString t = std::move(v[0]);
      t += u' ';
      t += op;
      if (e->HasQuantifier()) {
        t += u' ';
        t += TokenTextOf(e->QuantifierToken());
      }
      t += u' ';
      t += v[1];
      return t;
    }
    case Expr_NotBetween:
    case Expr_NotIn:
    case Expr_NotLike: {
      SideText(e->LeftOperand, v[0]);
      SideText(e->RightOperand(), v[1]);
      WideString middle(KeywordText(e, 0));
      middle += u' ';
      middle += KeywordText(e, 1);
      return JoinBinary(std::move(v[0]), middle, std::move(v[1]), true);
    }
    case Expr_Exists:
    case Expr_NOT: {
      // A subquery with syntax errors writes nothing of its own: its source
      // text stands in, so the condition keeps its meaning.
      auto* query = NodeCast<TSelectSqlStatement>(e->RightOperand());
      if (query != nullptr && query->GetErrorCount() > 0) {
        v[0] = TLzCustomExpression::RemovedByCaller(query) ? WideString() : SourceText(query);
      } else {
        SideText(e->RightOperand(), v[0]);
      }
      if (v[0].empty()) return {};
      WideString t(op);
      t += u' ';
      t += v[0];
      return t;
    }
    case Expr_AND:
    case Expr_OR: {
      SideText(e->LeftOperand, v[0]);
      SideText(e->RightOperand(), v[1]);
      if (v[0].empty()) return std::move(v[1]);
      if (v[1].empty()) return std::move(v[0]);
      WideString t = std::move(v[0]);
      t.reserve(t.size() + v[1].size() + 5);
      t += e->OpType == Expr_AND ? u" and " : u" or ";
      t += v[1];
      return t;
    }
    case Expr_Parenthesis: {
      if (e->LeftOperand != nullptr) {
        SideText(e->LeftOperand, v[0]);
        if (v[0].empty()) return {};
      }
      WideString t;
      t.reserve(v[0].size() + 2);
      t += u'(';
      t += v[0];
      t += u')';
      return t;
    }
    case Expr_subquery:
    case Expr_Attr:
    case Expr_Typename:
    case Expr_Const:
    case Expr_ObjectAccess:
    case Expr_ArrayAccess:
      return std::move(v[0]);
    case Expr_FuncCall: {
      WideString t = std::move(v[0]);
      if (e->OperatorToken() != nullptr) {
        t += u'.';
        t += op;
      }
      return t;
    }
    case Expr_Rollup:
    case Expr_Cube:
      return WideString(op) + v[0];
    case Expr_GroupingSets:
      return WideString(op) + u" " + WideString(TokenTextOf(e->SecondOperatorToken())) + v[0];
    case Expr_Comma: {
      // One part per element, the last one included (nil: empty text).
      WideString left;
      WideString right;
      size_t i = 0;
      ForEachCommaLink(e, [&](TLz_Node*, TLzCustomExpression* link) {
        WideString& text = part(i++);
        if (link == e) {
          left = std::move(text);
          TrimInPlace(left);
          return;
        }
        right += text;
        if (link != nullptr) right += TokenTextOf(link->OperatorToken());
      });
      if (left.empty()) return right;
      if (right.empty()) return left;
      left.reserve(left.size() + op.size() + right.size());
      left += op;
      left += right;
      return left;
    }
    case Expr_func_exprs: {
      WideString t;
      auto* list = NodeCast<TLz_List>(e->LeftOperand);
      const int32_t count = list != nullptr ? list->Count() : 0;
      for (int32_t i = 0; i < count; ++i) {
        TLzVisitedAbs* item = list->GetItem(i);
        t += u' ';
        if (auto* node = AsNode(item)) {
          t += node->GetAsText();
        } else if (auto* token = AsToken(item)) {
          t += token->GetTokenText();
        }
        if (i + 1 < count) {
          if (auto* next = AsNode(list->GetItem(i + 1))) {
            t += TokenTextOf(next->SeparatorToken());
          }
        }
      }
      if (KeywordCount(e) == 2) {
        t += u' ';
        t += KeywordText(e, 0);
        t += u' ';
        t += v[0];
        t += u' ';
        t += KeywordText(e, 1);
      } else {
        if (e->OperatorToken() != nullptr) {
          t += u' ';
          t += op;
        }
        if (e->RightOperand() != nullptr) {
          t += u' ';
          t += v[0];
        }
      }
      return t;
    }
    case Expr_Plsql_sql_condition: {
      WideString t;
      for (int32_t i = 0; i < KeywordCount(e); ++i) t += KeywordText(e, i);
      return t;
    }
    case Expr_Mssql_timestamp_literal: {
      WideString t(KeywordText(e, 0));
      for (int32_t i = 1; i < 4; ++i) {
        t += u' ';
        t += KeywordText(e, i);
      }
      return t;
    }
    case Expr_DeterminedBy: {
      WideString t = std::move(v[0]);
      t += u' ';
      t += op;
      t += u' ';
      t += TokenTextOf(e->SecondOperatorToken());
      t += u' ';
      t += v[1];
      return t;
    }
    case Expr_isoftype: {
      WideString t = std::move(v[0]);
      for (int32_t i = 0; i < KeywordCount(e); ++i) {
        t += u' ';
        t += KeywordText(e, i);
      }
      t += u' ';
      t += v[1];
      return t;
    }
    case Expr_isoftype_list: {
      auto* shape = NodeCast<TLz_DummyNode>(e->LeftOperand);
      if (shape == nullptr) return {};
      WideString t = ItemText(shape->Slot(1));
      auto* items = NodeCast<TLz_List>(shape->Node5);
      const int32_t count = items != nullptr ? items->Count() : 0;
      for (int32_t i = 0; i < count; ++i) {
        auto* item = NodeCast<TLz_DummyNode>(items->GetItem(i));
        if (item == nullptr) continue;
        if (item->Slot(1) != nullptr) {
          t += u' ';
          t += ItemText(item->Slot(1));
        }
        t += u' ';
        if (item->Slot(2) != nullptr) {
          t += ItemText(item->Slot(2));
          t += ItemText(item->Slot(3));
        }
        t += ItemText(item->Node1);
        if (i + 1 < count) {
          if (auto* next = AsNode(items->GetItem(i + 1))) {
            t += TokenTextOf(next->SeparatorToken());
          }
        }
      }
      t += u' ';
      t += ItemText(shape->Slot(2));
      return t;
    }
    case Expr_NotSupported:
      return {};
    default: {
      // The general form: every part after one blank, operands untrimmed.
      const TLzOpType k = e->OpType;
      WideString t;
      if (e->LeftOperand != nullptr) {
        // A left operand of this form starts with its blank already: one
        // blank in front of a chain, and no copy of the chain per link.
        t = std::move(v[0]);
        if (t.empty() || t.front() != u' ') t.insert(t.begin(), u' ');
      }
      if ((k >= Expr_AtTimeZone && k <= Expr_YearToMonth) || k == Expr_DoubleStar) {
        for (int32_t i = 0; i < KeywordCount(e); ++i) {
          t += u' ';
          t += KeywordText(e, i);
        }
      } else if (e->OperatorToken() != nullptr) {
        t += u' ';
        t += op;
      }
      if (e->RightOperand() != nullptr) {
        if (k != Expr_Unary) t += u' ';
        t += v[1];
      }
      if (k == Expr_IsNull || k == Expr_IsNotNull) {
        for (int32_t i = 0; i < KeywordCount(e); ++i) {
          t += u' ';
          t += KeywordText(e, i);
        }
      }
      return t;
    }
  }
}

}  // namespace

WideString TLzCustomExpression::GetAsText() {
  if (!GetReplacementText().empty() || FTextRemoved) return GetReplacementText();
  // Post-order over the plain expressions below, on explicit stacks: each
  // frame's parts are a range of `parts`, their texts the top of `values`.
  struct Frame {
    TLzCustomExpression* e;
    size_t first, next, end, base;
  };
  std::vector<Frame> frames;
  std::vector<TLz_Node*> parts;
  std::vector<WideString> values;
  auto open = [&](TLzCustomExpression* e) {
    const size_t first = parts.size();
    ForEachOperand(e, kExprText, [&](TLz_Node* part) { parts.push_back(part); });
    frames.push_back({e, first, first, parts.size(), values.size()});
  };
  open(this);
  while (true) {
    Frame& f = frames.back();
    if (f.next < f.end) {
      TLz_Node* node = parts[f.next++];
      TLzCustomExpression* child = AsPlainExpression(node);
      if (child != nullptr && child->GetReplacementText().empty() && !child->FTextRemoved) {
        open(child);
      } else {
        values.push_back(node != nullptr ? node->GetAsText() : WideString());
      }
      continue;
    }
    const Frame done = f;
    frames.pop_back();
    WideString text = ComposeText(done.e, values.data() + done.base, values.size() - done.base);
    values.resize(done.base);
    parts.resize(done.first);
    if (frames.empty()) return text;
    values.push_back(std::move(text));
  }
}

// ---- visitor walk ------------------------------------------------------------------------

namespace {

// A frame of the expression walk. The steps of an operator between two
// operands (left, operator, quantifier, right), most frames, are read from
// the expression as they are walked (OperandStep), next counting in them:
// a pass over the form's parts and a store of each in Steps cost more than
// the walk of the steps, and no walk changes the operands of an expression
// it is in. Otherwise next and end count in Steps, from first.
struct TExprWalkFrame {
  TLzCustomExpression* e;
  uint32_t first, next, end;
  bool Operands;
};
// The stacks of one walk, lent from walk to walk (TWorkLease): a
// statement's walk runs one per expression, and walks nest (an operand that
// is a subquery walks its own expressions).
struct TExprWalkStacks {
  std::vector<TExprWalkFrame> Frames;
  std::vector<TLzVisitedAbs*> Steps;
  // A huge expression's stacks are not kept for the small ones after it.
  bool Recycle() { return RecycleVectors(4096, Frames, Steps); }
};
using TExprWalkLease = TWorkLease<TExprWalkStacks>;

// The kinds whose walk form passes Test, over every value of the byte, so
// that a walk asks it of an expression at one load.
template <class TTest>
constexpr std::array<bool, 256> KindsWhoseForm(TTest Test) {
  std::array<bool, 256> kinds{};
  for (size_t k = 0; k < kOpTypeCount; ++k) kinds[k] = Test(expr_parts::kForms[k]);
  return kinds;
}

// The kinds whose walk is the left operand alone: asked of nearly every
// expression a walk meets.
inline constexpr std::array<bool, 256> kWalksLeftAlone = KindsWhoseForm(
    [](const TExprForm& Form) { return Form.Count == 1 && Form.Parts[0].Part == TExprPart::Left; });

// Whether an expression's walk is its left operand alone, and that operand
// is no expression (a name, a constant, a subquery): most expressions only
// wrap one, and walk it without steps or frames.
inline bool WalksLeafOperand(const TLzCustomExpression* e) {
  static_assert(sizeof(e->OpType) == 1);
  return kWalksLeftAlone[e->OpType] && AsExpression(e->LeftOperand) == nullptr;
}

// The kinds whose walk is the left operand, the operator token, the
// quantifier and the right operand.
inline constexpr std::array<bool, 256> kJoinsOperands = KindsWhoseForm([](const TExprForm& Form) {
  return Form.Count == 4 && Form.Parts[0].Part == TExprPart::Left &&
         Form.Parts[1].Part == TExprPart::Operator && Form.Parts[2].Part == TExprPart::Quantifier &&
         Form.Parts[3].Part == TExprPart::Right;
});

// An expression whose walk joins two expressions that each wrap a leaf by
// its operator token (a = 1, t.k = u.k, x + 1): the commonest expression
// past the wrappers, walked through one visitor step.
struct TWrapperPair {
  TLzCustomExpression* Left;
  TSourceToken* Token;
  TLzCustomExpression* Right;
};

// Step Index of the walk of an operator between two operands (kJoinsOperands)
// of Count steps: 4 with a quantifier, else 3, which passes over it; nil for
// none.
[[gnu::always_inline]] inline TLzVisitedAbs* OperandStep(const TLzCustomExpression* e,
                                                         uint32_t Index, uint32_t Count) {
  switch (Index) {
    case 0:
      return e->LeftOperand;
    case 1:
      return e->OperatorToken();
    case 2:
      if (Count == 4) return e->QuantifierToken();
      [[fallthrough]];
    default:
      return e->RightOperand();
  }
}

inline bool WrapsLeaf(const TLzCustomExpression* e) {
  return e != nullptr && e->LeftOperand != nullptr && WalksLeafOperand(e);
}

inline bool WalksWrapperPair(const TLzCustomExpression* e, TWrapperPair& Pair) {
  static_assert(sizeof(e->OpType) == 1);
  if (!kJoinsOperands[e->OpType] || e->HasQuantifier()) return false;
  Pair.Token = e->OperatorToken();
  if (Pair.Token == nullptr) return false;
  Pair.Left = AsPlainExpression(e->LeftOperand);
  if (!WrapsLeaf(Pair.Left)) return false;
  Pair.Right = AsPlainExpression(e->RightOperand());
  return WrapsLeaf(Pair.Right);
}

// The left operand of a condition link (AND, OR) when it is a link itself:
// its walk is then always the general one (neither WalksLeafOperand nor
// WalksWrapperPair holds for a link whose left is an expression).
inline TLzCustomExpression* InnerConditionLink(const TLzCustomExpression* e) {
  static_assert(kJoinsOperands[Expr_AND] && kJoinsOperands[Expr_OR]);
  if (e->OpType != Expr_AND && e->OpType != Expr_OR) return nullptr;
  TLzCustomExpression* inner = AsPlainExpression(e->LeftOperand);
  if (inner == nullptr || (inner->OpType != Expr_AND && inner->OpType != Expr_OR)) return nullptr;
  return inner;
}

}  // namespace

const std::array<bool, 256> TLzCustomExpression::kWalksLeftAloneKinds = kWalksLeftAlone;

void TLzCustomExpression::Iterate(TLzVisitorAbs* Visitor) {
  // The walk of an expression that wraps a leaf, as the frames would make it.
  const auto walkLeaf = [Visitor](TLzCustomExpression* e) {
    // WalkFrame's steps written out, as for a pair below.
    if (!e->EnterWalk(Visitor)) return;
    try {
      if (e->LeftOperand != nullptr) {
        Visitor->VisitWrapper(e, e->LeftOperand);
      } else {
        Visitor->PreVisit(e);
        Visitor->PostVisit(e);
      }
    } catch (...) {
      // Abandon this expression's walk only, as WalkFrame does.
    }
    e->LeaveWalk(Visitor);
  };
  // The walk of an expression that joins two of those, as the frames
  // would make it.
  const auto walkPair = [Visitor](TLzCustomExpression* e, const TWrapperPair& p) {
    // WalkFrame's steps written out: its body here was made a function of
    // its own, called for nearly every comparison.
    if (!e->EnterWalk(Visitor)) return;
    try {
      Visitor->VisitWrapperPair(e, p.Left, p.Left->LeftOperand, p.Token, p.Right,
                                p.Right->LeftOperand);
    } catch (...) {
      // Abandon this expression's walk only, as WalkFrame does.
    }
    e->LeaveWalk(Visitor);
  };
  // Whether e's walk was one of those two.
  const auto walkDirect = [&](TLzCustomExpression* e) {
    if (WalksLeafOperand(e)) {
      walkLeaf(e);
      return true;
    }
    if (TWrapperPair pair; WalksWrapperPair(e, pair)) {
      walkPair(e, pair);
      return true;
    }
    return false;
  };
  if (walkDirect(this)) return;
  // The walk convention of every object, kept per expression on an
  // explicit stack of frames: a failure inside one expression's walk
  // abandons that expression only.
  using Frame = TExprWalkFrame;
  const TExprWalkLease lease;
  std::vector<Frame>& frames = (*lease).Frames;
  std::vector<TLzVisitedAbs*>& steps = (*lease).Steps;
  // Enters e's frame; the root was asked for a direct walk already. A
  // left-nested chain of conditions (a AND b AND c ...) is entered link by
  // link at once: an inner link is its outer link's first step, and is never
  // walked directly, so it needs no step of its own nor the tests of one.
  auto openFrame = [&](TLzCustomExpression* e) __attribute__((always_inline)) {
    for (;;) {
      if (!e->EnterWalk(Visitor)) return;
      const auto first = static_cast<uint32_t>(steps.size());
      TLzCustomExpression* const inner = InnerConditionLink(e);
      // An inner link's walk is its outer link's first step: the outer's
      // own steps start after its left operand.
      const bool operands = inner != nullptr || kJoinsOperands[e->OpType];
      try {
        Visitor->PreVisit(e);
        if (!operands) ExprWalkSteps(e, steps);
      } catch (...) {
        steps.resize(first);
        e->LeaveWalk(Visitor);
        return;
      }
      if (operands) {
        frames.push_back(
            {e, first, inner != nullptr ? 1u : 0u, e->HasQuantifier() ? 4u : 3u, true});
      } else {
        frames.push_back({e, first, first, static_cast<uint32_t>(steps.size()), false});
      }
      if (inner == nullptr) return;
      e = inner;
    }
  };
  openFrame(this);
  while (!frames.empty()) {
    Frame& f = frames.back();
    if (f.next < f.end) {
      TLzVisitedAbs* item = f.Operands ? OperandStep(f.e, f.next++, f.end) : steps[f.next++];
      if (item == nullptr) continue;
      if (TLzCustomExpression* child = AsPlainExpression(AsNode(item))) {
        if (!walkDirect(child)) openFrame(child);
      } else {
        item->Iterate(Visitor);
      }
      continue;
    }
    TLzCustomExpression* e = f.e;
    steps.resize(f.first);
    frames.pop_back();
    try {
      Visitor->PostVisit(e);
    } catch (...) {
    }
    e->LeaveWalk(Visitor);
  }
}

// ---- analysis ------------------------------------------------------------------------------

namespace {

// One operand of an analysed expression, by its class.
void AnalyzeOperand(TLz_Node* Node, TLzCustomExpression* Owner, TCustomSqlStatement* Statement) {
  const uint8_t location = Owner->Location;
  if (auto* attr = NodeCast<TLz_Attr>(Node)) {
    attr->Analyze(Statement, Owner, location);
  } else if (AnalyzeExprOperand(Node, Owner, Statement)) {
  } else if (auto* query = NodeCast<TSelectSqlStatement>(Node)) {
    query->ParentLocation = location;
    query->SetParentNode(Owner);
    if (query->GetParseTreeRoot() != nullptr) {
      query->Analyze(Statement);
    } else {
      ParseStatement(query, Statement, false);
    }
  } else if (TLzCustomExpression* e = AsExpression(Node)) {
    e->Analyze(Statement, location, false, Owner);
  } else if (Node->NodeKind == nkConst || NodeCast<TLz_TypeName>(Node) != nullptr) {
  } else {
    LZ_FAIL("child node of expression not supported: " + std::string(Node->ClassName()));
  }
}

}  // namespace

[[gnu::hot]] void TLzCustomExpression::Analyze(TCustomSqlStatement* Statement, uint8_t ALocation,
                                               bool ATopLevel, TLzCustomExpression* Parent) {
  LZ_ASSERT(Statement != nullptr, "Expr must belonged to a sql statement");
  // Depth first in operand order, on an explicit stack: an entry is an
  // operand and the expression it belongs to (nil for this expression).
  struct Entry {
    TLz_Node* Node;
    TLzCustomExpression* Owner;
  };
  // Nearly every expression is analysed without a heap block: the walk's
  // stack starts in place (the walk nests for subqueries) and goes to the
  // heap only for a wide or deep expression.
  TSmallStack<Entry, 32> stack;
  // The entry taken next: an expression's first operand is, so it goes
  // straight here instead of on the stack and off it again.
  Entry entry{this, nullptr};
  for (;;) {
    TLzCustomExpression* e = entry.Node == nullptr    ? nullptr
                             : entry.Owner == nullptr ? this
                                                      : AsPlainExpression(entry.Node);
    if (e == nullptr) {
      if (entry.Node != nullptr) AnalyzeOperand(entry.Node, entry.Owner, Statement);
      if (stack.Empty()) return;
      entry = stack.Pop();
      continue;
    }
    // Nearly every expression was made by the statement's own parse and
    // already answers it: SetOwnstmt would find as much.
    if (!e->InPool() || e->Ownstmt() != Statement) e->SetOwnstmt(Statement);
    e->Location = ALocation;
    e->TopLevel = entry.Owner == nullptr ? ATopLevel : false;
    e->SetParentNode(entry.Owner == nullptr ? Parent : entry.Owner);
    e->FAnalysed = true;
    // The wrappers of a name or a constant and the two-operand operators are
    // nearly every expression: told by two tests before the kinds' switch.
    const TExprOperands operands = expr_parts::kOperands[e->OpType][ReaderIndex(kExprAnalysis)];
    // A name first among the operands is analysed right here, without a
    // turn of the walk for it: nearly every column is one.
    if (operands == TExprOperands::Left) {
      if (auto* attr = NodeCast<TLz_Attr>(e->LeftOperand)) {
        attr->Analyze(Statement, e, ALocation);
        if (stack.Empty()) return;
        entry = stack.Pop();
        continue;
      }
      entry = {e->LeftOperand, e};
      continue;
    }
    if (operands == TExprOperands::LeftRight) {
      if (auto* attr = NodeCast<TLz_Attr>(e->LeftOperand)) {
        attr->Analyze(Statement, e, ALocation);
        entry = {e->RightOperand(), e};
        continue;
      }
      entry = {e->LeftOperand, e};
      stack.Push({e->RightOperand(), e});
      continue;
    }
    // A constant: nothing below it is analysed (the values of an INSERT,
    // the right of most comparisons).
    if (operands == TExprOperands::None) {
      if (stack.Empty()) return;
      entry = stack.Pop();
      continue;
    }
    // The operands after the first go on in order and are turned round in
    // place, so that the second is taken after the first's own. Only their
    // nodes swap, as each has e for owner: swapping whole entries read each
    // back as one wide load right after its two narrow stores, which the
    // store buffer cannot forward.
    const size_t mark = stack.Size();
    bool first = true;
    entry = {nullptr, e};
    ForEachOperand(e, kExprAnalysis, [&](TLz_Node* part) {
      if (first) {
        entry.Node = part;
        first = false;
      } else {
        stack.Push({part, e});
      }
    });
    Entry* pushed = stack.Data() + mark;
    for (size_t low = 0, end = stack.Size() - mark; low + 1 < end; ++low, --end) {
      std::swap(pushed[low].Node, pushed[end - 1].Node);
    }
  }
}

// ---- comma chains --------------------------------------------------------------------------

namespace {

TLz_Node* NodeItem(TLz_List* List, int32_t i) {
  TLzVisitedAbs* item = List->GetItem(i);
  if (TLz_Node* node = AsNode(item)) return node;
  return lz_cast<TLz_Node>(item);
}

// The owner of a chain's nodes, and the statement whose model arena they are
// made in when it has one: asked once per chain.
struct TChainOwner {
  explicit TChainOwner(TLzComponent* AOwner) : Owner(AOwner) {
    auto* statement = StatementOf(AOwner);
    if (statement != nullptr && statement->ModelArena() != nullptr) InArena = statement;
  }
  TLzComponent* Owner;
  TCustomSqlStatement* InArena = nullptr;
};

// A node of a chain made for Owner: in the model arena when Owner is a
// statement that has one, else owned by Owner.
template <class T>
T* NewChainNode(const TChainOwner& Owner) {
  if (Owner.InArena != nullptr) return Owner.InArena->NewModelObject<T>();
  return new T(Owner.Owner);
}

// A link of a comma chain, which has an operator and a right operand.
TLzCustomExpression* NewChainLink(const TChainOwner& Owner) {
  if (Owner.InArena != nullptr) {
    return TLzCustomExpression::NewWithOperator(*Owner.InArena->ModelArena());
  }
  return new TLzCustomExpression(Owner.Owner);
}

// Chains Count elements, Element(i) with the separator Separator(i) before
// it; the elements are the link operands as they stand. Read through
// callables, so that a chain of a list's items needs no copy of them.
template <class ElementAt, class SeparatorAt>
TLzCustomExpression* ChainElements(const TChainOwner& Owner, size_t Count, ElementAt&& Element,
                                   SeparatorAt&& Separator) {
  auto* head = NewChainLink(Owner);
  head->OpType = Expr_Comma;
  head->LeftOperand = Element(0);
  head->SetOperatorToken(Separator(1));
  TLzCustomExpression* link = head;
  for (size_t i = 1; i < Count; ++i) {
    if (i == Count - 1) {
      link->SetRightOperand(Element(i));
      link->SetOperatorToken(Separator(i));
    } else {
      auto* next = NewChainLink(Owner);
      next->OpType = Expr_Comma;
      next->LeftOperand = Element(i);
      next->SetOperatorToken(Separator(i + 1));
      link->SetRightOperand(next);
      link = next;
    }
  }
  return head;
}

TLzCustomExpression* WrapAttr(const TChainOwner& Owner, TLz_Node* Attr) {
  auto* e = NewChainNode<TLzCustomExpression>(Owner);
  e->OpType = Expr_Attr;
  e->LeftOperand = Attr;
  return e;
}

// Each attribute after the first is wrapped in its place in Attrs.
TLzCustomExpression* ChainOfAttrs(const TChainOwner& Owner, std::vector<TLz_Node*>& Attrs,
                                  const std::vector<TSourceToken*>& Separators) {
  if (Attrs.size() == 1) return WrapAttr(Owner, Attrs[0]);
  for (size_t i = 1; i < Attrs.size(); ++i) Attrs[i] = WrapAttr(Owner, Attrs[i]);
  return ChainElements(
      Owner, Attrs.size(), [&](size_t i) { return Attrs[i]; },
      [&](size_t i) { return Separators[i]; });
}

}  // namespace

TLzCustomExpression* MakeCommaExprFromExprs(TLzComponent* Owner, TLz_List* List) {
  if (List == nullptr || List->Count() == 0) return nullptr;
  if (List->Count() == 1) return KindCast<TLzCustomExpression>(List->GetItem(0));
  // Every item is checked to be a node before a link is made, as a chain is
  // made of them all or not at all.
  const int32_t count = List->Count();
  for (int32_t i = 0; i < count; ++i) NodeItem(List, i);
  return ChainElements(
      TChainOwner(Owner), static_cast<size_t>(count),
      [List](size_t i) { return NodeItem(List, static_cast<int32_t>(i)); },
      [List](size_t i) { return NodeItem(List, static_cast<int32_t>(i))->SeparatorToken(); });
}

TLzCustomExpression* MakeCommaExprFromTokens(TLzComponent* Owner, TLz_List* List) {
  if (List == nullptr || List->Count() == 0) return nullptr;
  const TChainOwner chain(Owner);
  std::vector<TLz_Node*> attrs;
  std::vector<TSourceToken*> separators;
  for (int32_t i = 0; i < List->Count(); ++i) {
    auto* token = lz_cast<TSourceToken>(List->GetItem(i));
    auto* attr = NewChainNode<TLz_Attr>(chain);
    attr->relname = token;
    attrs.push_back(attr);
    separators.push_back(token->Extra().SeparatorToken);
  }
  return ChainOfAttrs(chain, attrs, separators);
}

TLzCustomExpression* MakeCommaExprFromAttrs(TLzComponent* Owner, TLz_List* List) {
  if (List == nullptr || List->Count() == 0) return nullptr;
  std::vector<TLz_Node*> attrs;
  std::vector<TSourceToken*> separators;
  for (int32_t i = 0; i < List->Count(); ++i) {
    auto* attr = lz_cast<TLz_Attr>(List->GetItem(i));
    attrs.push_back(attr);
    separators.push_back(attr->SeparatorToken());
  }
  return ChainOfAttrs(TChainOwner(Owner), attrs, separators);
}

TLzCustomExpression* MakeCommaExpr(TLzComponent* Owner, TLz_List* List) {
  if (List == nullptr || List->Count() == 0) return nullptr;
  TLzVisitedAbs* first = List->GetItem(0);
  if (AsToken(first) != nullptr) return MakeCommaExprFromTokens(Owner, List);
  if (NodeCast<TLz_Attr>(first) != nullptr) return MakeCommaExprFromAttrs(Owner, List);
  if (NodeCast<TLzCustomExpression>(first) != nullptr) {
    return MakeCommaExprFromExprs(Owner, List);
  }
  return nullptr;
}

}  // namespace lz
