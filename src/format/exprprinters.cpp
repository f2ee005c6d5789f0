// The expression and function-call printers.
#include "format/exprprinters.h"

#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "format/pptext.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzexprparts.h"
#include "statementstructure/lzfunccall.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

// Writes the formatted text of expressions and of function calls. The expression printer walks
// nested expressions with a stack of its own, collects the text of each operand and hands the
// finished texts to Compose, which writes the special forms itself and leaves the rest to
// ComposeOperator. Operands that have no expression printer are printed by their own node, and a
// call standing left of an operator borrows the options of the expression around it. The call
// printer builds the arguments as a separate text, with line breaks chosen by the options, and
// then hangs it behind the opening parenthesis.
void TLzCustomExpression::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TLzCustomExpressionPP(this);
}

void TLz_FuncCall::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TLz_FuncCallPP(this);
}

// Prints a node with another printer's options for this one call: save its own, take the lender's,
// print, restore. A node whose printer has no such options is printed as it is.
WideString PrettyTextWithOptionsOf(const TFmtOptPP& Lender, TLz_Node* Node) {
  if (Node == nullptr) return {};
  auto* printer = dynamic_cast<TFmtOptPP*>(Node->GetPrettyPrinter());
  if (printer == nullptr) return Node->GetPrettyText();
  // Restoring in a destructor covers an exception from the printing too. On the normal path the
  // result is built before the destructor runs, so it still reflects the borrowed options.
  struct TRestore {
    TFmtOptPP* Printer;
    ~TRestore() { Printer->RestoreOptions(); }
  };
  printer->SaveOptions();
  TRestore restore{printer};
  printer->TakeOptionsOf(Lender);
  return Node->GetPrettyText();
}

namespace {

// A missing token gives an empty text, so optional tokens can be appended without a test at each
// place.
WideString ExprTok(TSourceToken* t) { return t != nullptr ? t->GetTextWithComments() : WideString(); }

// The token's text without the comments around it, used for comparing and for measuring widths.
// The view does not own the characters and is valid no longer than the token's text.
WideStringView Plain(const TSourceToken* t) {
  return t != nullptr ? t->GetTokenText().View() : WideStringView();
}

// A separator is kept by the item that follows it, so callers ask the next item for the comma
// before it. Tokens keep it in their extra data, and nodes may have an alternative one.
TSourceToken* SeparatorOf(TLzVisitedAbs* item) {
  if (auto* token = dynamic_cast<TSourceToken*>(item)) return token->Extra().SeparatorToken;
  if (auto* node = dynamic_cast<TLz_Node*>(item)) {
    return node->SeparatorToken() != nullptr ? node->SeparatorToken()
                                             : node->GetAltSeparatorToken();
  }
  return nullptr;
}

// Items made in code have no separator token. The plain comma keeps their list readable as a list.
WideString SeparatorText(TLzVisitedAbs* item) {
  TSourceToken* s = SeparatorOf(item);
  return s != nullptr ? s->GetTextWithComments() : WideString(u",");
}

bool IsQuery(const TLz_Node* n) {
  return n != nullptr && (n->NodeKind == nkSelectStmt || n->NodeKind == nkSelectStatement);
}

// The formatted text of an operand that the expression printer does not
// compose itself.
WideString OperandText(TLz_Node* n) {
  if (n == nullptr) return {};
  if (IsQuery(n)) {
    // A query writes the comments around its names while it is an operand.
    n->Format().WithComments = true;
    // A query node that is not a statement object falls through to its own GetPrettyText below.
    if (auto* statement = dynamic_cast<TCustomSqlStatement*>(n))
      return StatementPrettyText(statement);
  } else if (n->NodeKind == nkList && n->ClassName() == TLz_List::StaticClassName()) {
    // The class name was compared exactly, so the cast is valid, and a class derived from TLz_List
    // keeps its own way of printing.
    return GetExprListPrettyText(static_cast<TLz_List*>(n));
  }
  return n->GetPrettyText();
}

// Null for anything that is not a plain expression with this class of printer. The walk below uses
// that to decide between descending into a node and printing it as a unit.
TLzCustomExpressionPP* ExpressionPrinterOf(TLz_Node* n) {
  TLzCustomExpression* e = AsPlainExpression(n);
  return e != nullptr ? dynamic_cast<TLzCustomExpressionPP*>(e->GetPrettyPrinter()) : nullptr;
}

// The forms written from their parts; every other kind is an operator form.
bool IsSpecialForm(TLzOpType k) {
  // These are the kinds with a case of their own in Compose, and the two lists must stay in step.
  // A kind missing here would have its first part treated as the left operand of an operator.
  switch (k) {
    case Expr_Parenthesis:
    case Expr_subquery:
    case Expr_FuncCall:
    case Expr_Rollup:
    case Expr_Cube:
    case Expr_GroupingSets:
    case Expr_Attr:
    case Expr_Typename:
    case Expr_Const:
    case Expr_ObjectAccess:
    case Expr_ArrayAccess:
    case Expr_Comma:
    case Expr_func_exprs:
    case Expr_Plsql_sql_condition:
    case Expr_Mssql_timestamp_literal:
    case Expr_DeterminedBy:
    case Expr_isoftype:
    case Expr_isoftype_list:
    case Expr_NotSupported:
      return true;
    default:
      return false;
  }
}

// A function call as the left operand of an operator, bare or wrapped in
// the expression that stands for it: its printer composes with the
// options of the expression's printer.
bool IsCallOperand(TLz_Node* n) {
  if (n == nullptr) return false;
  if (n->NodeKind == nkFuncCall) return true;
  TLzCustomExpression* w = AsPlainExpression(n);
  // The wrapper counts when its own printer is an expression printer and it holds the call
  // directly; otherwise it is printed like other operands.
  return w != nullptr && w->OpType == Expr_FuncCall && w->LeftOperand != nullptr &&
         w->LeftOperand->NodeKind == nkFuncCall && ExpressionPrinterOf(w) != nullptr;
}

WideString CallOperandText(const TFmtOptPP& Lender, TLz_Node* n) {
  if (n->NodeKind == nkFuncCall) return PrettyTextWithOptionsOf(Lender, n);
  // Valid because IsCallOperand has accepted the node, so callers must ask it first. A name after
  // the call, as in f(x).y, is kept in the wrapper's operator token and added after a dot.
  auto* w = static_cast<TLzCustomExpression*>(n);
  WideString text = PrettyTextWithOptionsOf(Lender, w->LeftOperand);
  if (w->OperatorToken() != nullptr) {
    text += u'.';
    text += Plain(w->OperatorToken());
  }
  return text;
}

// The words of a multi-word operator (NOT BETWEEN, IS NOT NULL): the first
// word's text spans them all, with the comments among them.
WideString OperatorWords(TLzCustomExpression* e) {
  const int32_t n = KeywordCount(e);
  TSourceToken* first = KeywordAt(e, 0);
  // Without keyword tokens the operator token is all there is to write.
  if (first == nullptr) return ExprTok(e->OperatorToken());
  if (first->OwnerList == nullptr) {
    // Words made in code stand in no script: they are joined by blanks.
    WideString words;
    for (int32_t i = 0; i < n; ++i) {
      if (i > 0) words += u' ';
      words += Plain(KeywordAt(e, i));
    }
    return words;
  }
  // The span must equal the number of words, 2 for NOT BETWEEN, or the text would stop too early
  // or run on. It is written only when it differs, so an unchanged token is not touched.
  if (first->Extra().TextSpan != n) first->MutableExtra().TextSpan = n;
  return first->GetTextWithComments();
}

WideString OperatorText(TLzCustomExpression* e) {
  switch (e->OpType) {
    case Expr_NotBetween:
    case Expr_NotIn:
    case Expr_NotLike:
    case Expr_IsNull:
    case Expr_IsNotNull:
      return OperatorWords(e);
    case Expr_AtTimeZone:
      // The words from here down to the double star are written as fixed text, so the spelling and
      // comments of the source tokens do not appear in them.
      return u"at time zone";
    case Expr_DatetimeAtLocal:
      return u"at local";
    case Expr_DayToSecond:
      return u"day to second";
    case Expr_YearToMonth:
      return u"year to month";
    case Expr_DoubleStar:
      return u"**";
    default:
      return ExprTok(e->OperatorToken());
  }
}

// v[0] is the left operand's text and v[1] the right one's. That holds without a left operand too,
// so the parts must keep their places when one is missing.
void ComposeOperator(TLzCustomExpression* e, const TFmtOptPP& pp, WideString* v, TPPText& t) {
  const TLzOpType k = e->OpType;
  const TLzFmtOpt& opt = *FmtOpt();
  const bool hasLeft = e->LeftOperand != nullptr;
  const bool quantified = e->HasQuantifier();
  // Blanks are written between parts only: a postfix operator ends the text.
  const bool follows = quantified || e->RightOperand() != nullptr;
  // Moved, not copied: a left-nested chain would copy its text per level.
  if (hasLeft) t.Text = std::move(v[0]);
  const WideString o = OperatorText(e);
  if (k == Expr_AND || k == Expr_OR) {
    // OR is padded to three characters, the length of AND, so that the operands after both line
    // up.
    const WideString a = PadText(3, o, false);
    // A value out of range keeps the operator on the line: dropping it
    // would change the condition.
    switch (pp.LfAndOr) {
      // Case 0 starts a new line with the operator, case 1 ends the line with it. The setting
      // comes from the printer, so it may be a borrowed one, while arithmetic spacing is read from
      // the general options.
      case 0:
        t.Break().Add(a).Blank();
        break;
      case 1:
        t.Blank().Add(a).Break();
        break;
      default:
        t.Blank().Add(a).Blank();
        break;
    }
  } else if (o == u"%" || o == u"!") {
    // No blanks on either side, since these bind names together: c and found give c%found.
    t.Add(o);
  } else if (o == u"||") {
    // The concatenation starts a line of its own, its operand right after it.
    t.NL().Add(o);
  } else if (k == Expr_Arithmetic) {
    // As with AND/OR, a value out of range keeps the operator on the line.
    const int32_t spacing = opt.ArithmeticOperatorSpacing;
    switch (spacing) {
      case 0:
        t.Break().Blanks(opt.IndentSize()).Add(o);
        break;
      case 1:
        // The operator ends the line and the operand starts the next one, indented. That indent
        // already separates them, so no further blank is added below.
        t.Blank().Add(o).Break().Blanks(opt.IndentSize());
        break;
      default:
        if (!t.Empty()) t.Blank();
        t.Add(o);
        break;
    }
    // Without a left operand the operator is a sign and stays joined to its operand, as in -5.
    if (hasLeft && spacing != 1 && follows) t.Blank();
  } else if (!o.empty()) {
    if (!t.Empty()) t.Blank();
    t.Add(o);
    // A unary operator is written against its operand. A postfix one such as IS NULL has nothing
    // after it, so no trailing blank is left.
    if (k != Expr_Unary && follows) t.Blank();
  } else if (!t.Empty() && follows) {
    // With no operator text the parts still need one blank to keep them from running together.
    t.Blank();
  }
  if (quantified) {
    // The operator branch has usually added a blank already, so the last character is checked: =
    // ANY gets one blank, not two.
    if (!t.Empty() && t.Text.back() != u' ') t.Blank();
    t.Add(ExprTok(e->QuantifierToken()));
    if (e->RightOperand() != nullptr) t.Blank();
  }
  if (e->RightOperand() != nullptr) t.Hang(v[1]);
}

// v points at n texts on the caller's stack. They may be moved from, because the caller discards
// them as soon as this returns.
WideString Compose(TLzCustomExpression* e, const TFmtOptPP& pp, WideString* v, size_t n) {
  TPPText t;
  switch (e->OpType) {
    case Expr_Parenthesis: {
      const WideString o =
          e->LeftParenToken() != nullptr ? ExprTok(e->LeftParenToken()) : WideString(u"(");
      const WideString c =
          e->RightParenToken() != nullptr ? ExprTok(e->RightParenToken()) : WideString(u")");
      t.Add(o);
      TLz_Node* inner = e->LeftOperand;
      // Empty parentheses are written with one blank between them.
      if (inner == nullptr) {
        t.Blank();
      } else if (inner->NodeKind == nkAttr || inner->NodeKind == nkConst ||
                 inner->NodeKind == nkFuncCall) {
        t.Add(v[0]);
      } else {
        // Later lines are indented by the width of the parenthesis text, 1 for a bare one. With a
        // comment in front, just its last line counts.
        t.Fix(v[0], LastLineLength(o));
      }
      t.Add(c);
      break;
    }
    case Expr_subquery:
    case Expr_Attr:
    case Expr_Typename:
    case Expr_Const:
    case Expr_ObjectAccess:
    case Expr_ArrayAccess:
      return std::move(v[0]);
    case Expr_FuncCall:
      t.Text = std::move(v[0]);
      if (e->OperatorToken() != nullptr) t.Add(u".").Add(Plain(e->OperatorToken()));
      break;
    case Expr_Rollup:
    case Expr_Cube:
      // The width is measured on the plain word, 6 for ROLLUP, so comments written with the token
      // do not push the later lines to the right.
      t.Add(ExprTok(e->OperatorToken())).Fix(v[0], LastLineLength(Plain(e->OperatorToken())));
      break;
    case Expr_GroupingSets: {
      t.Add(ExprTok(e->OperatorToken())).Blank().Add(ExprTok(e->SecondOperatorToken()));
      // GROUPING SETS gives 8 + 1 + 4 = 13, the width of both words and the blank between them.
      const int32_t width = LastLineLength(Plain(e->OperatorToken())) + 1 +
                            LastLineLength(Plain(e->SecondOperatorToken()));
      t.Fix(v[0], width);
      break;
    }
    case Expr_Comma: {
      // Items joined by their commas, a line break after every fourth comma.
      // A chain built in code may lack its comma tokens.
      size_t i = 0;
      ForEachCommaLink(e, [&](TLz_Node*, TLzCustomExpression* link) {
        const size_t index = i++;
        // The index counts the links of the chain and must match the order in which the operand
        // texts were collected. The test prevents reading past them if the chain yields more
        // items.
        if (index >= n) return;
        if (index == 0) {
          t.Text = std::move(v[0]);
        } else {
          t.Add(v[index]);
        }
        // No link means no comma follows, which is the end of the chain.
        if (link == nullptr) return;
        t.Add(link->OperatorToken() != nullptr ? ExprTok(link->OperatorToken()) : WideString(u","));
        // Index 3 is the fourth item: (3 + 1) % 4 is 0, so the break comes after its comma, and
        // the next one after index 7.
        if (index > 0 && (index + 1) % 4 == 0) t.NL();
      });
      break;
    }
    case Expr_func_exprs: {
      auto* list = dynamic_cast<TLz_List*>(e->LeftOperand);
      const int32_t count = list != nullptr ? list->Count() : 0;
      for (int32_t i = 0; i < count; ++i) {
        if (i == 0) {
          t.Add(ItemText(list->GetItem(i), true));
        } else {
          // The column is taken before the dot is added, hence + 1 for the lines that follow.
          const int32_t column = t.Column();
          t.Add(u".").Fix(ItemText(list->GetItem(i), true), column + 1);
        }
      }
      const WideStringView op = Plain(e->OperatorToken());
      if (op == u".") {
        t.Add(u".").Add(v[0]);
      } else if (op == u"(") {
        t.Add(u"(").Add(v[0]).Add(u")");
      }
      break;
    }
    case Expr_Plsql_sql_condition:
      for (int32_t i = 0; i < KeywordCount(e); ++i) t.Add(ExprTok(KeywordAt(e, i)));
      break;
    case Expr_Mssql_timestamp_literal:
      t.Add(ExprTok(KeywordAt(e, 0))).Add(ExprTok(KeywordAt(e, 1))).Blank();
      t.Add(ExprTok(KeywordAt(e, 2))).Add(ExprTok(KeywordAt(e, 3)));
      break;
    case Expr_DeterminedBy:
      t.Text = std::move(v[0]);
      t.Blank().Add(ExprTok(e->OperatorToken())).Blank().Add(ExprTok(e->SecondOperatorToken()));
      t.Blank().Add(v[1]);
      break;
    case Expr_isoftype:
      t.Text = std::move(v[0]);
      for (int32_t i = 0; i < KeywordCount(e); ++i) t.Blank().Add(ExprTok(KeywordAt(e, i)));
      // No blank is added here, because the text of a type list opens with its own.
      t.Add(v[1]);
      break;
    case Expr_isoftype_list: {
      auto* shape = dynamic_cast<TLz_DummyNode*>(e->LeftOperand);
      if (shape == nullptr) break;
      t.Blank().Add(ItemText(shape->Slot(1), true));
      auto* items = dynamic_cast<TLz_List*>(shape->Node5);
      const int32_t count = items != nullptr ? items->Count() : 0;
      for (int32_t i = 0; i < count; ++i) {
        auto* item = dynamic_cast<TLz_DummyNode*>(items->GetItem(i));
        // The separator is added before the item is checked, so an item of another kind still
        // keeps its comma while its own text is left out.
        if (i > 0) t.Add(SeparatorText(items->GetItem(i)));
        if (item == nullptr) continue;
        if (item->Slot(1) != nullptr) t.Add(ItemText(item->Slot(1), true)).Blank();
        if (item->Slot(2) != nullptr) {
          t.Add(ItemText(item->Slot(2), true)).Add(ItemText(item->Slot(3), true));
        }
        t.Add(ItemText(item->Node1, true));
      }
      t.Add(ItemText(shape->Slot(2), true));
      break;
    }
    case Expr_NotSupported:
      return u"Not supported expression!";
    default:
      ComposeOperator(e, pp, v, t);
      break;
  }
  return std::move(t.Text);
}

}  // namespace

WideString TLzCustomExpressionPP::GetPrettyText() {
  auto* root = dynamic_cast<TLzCustomExpression*>(Owner());
  if (root == nullptr) return WrongOwnerText(TLzCustomExpression::StaticClassName(), Owner());
  // Post-order over the expressions below that have a printer of this
  // class: each frame's parts are a range of `parts`, their texts the top of
  // `values`.
  struct TFrame {
    // next runs from first to end through the frame's parts. base is the size of values when the
    // frame was opened, so the texts from base upwards belong to this frame once its nested frames
    // have closed.
    TLzCustomExpression* e;
    TLzCustomExpressionPP* pp;
    size_t first, next, end, base;
  };
  // Keeping the frames in a vector means a long chain of nested operators grows the heap and not
  // the call stack.
  std::vector<TFrame> frames;
  std::vector<TLz_Node*> parts;
  std::vector<WideString> values;
  auto open = [&](TLzCustomExpression* e, TLzCustomExpressionPP* pp) {
    // Both sizes must be noted before anything is added, since closing the frame cuts the vectors
    // back to them.
    const size_t first = parts.size();
    ForEachOperand(e, kExprPrinter, [&](TLz_Node* part) { parts.push_back(part); });
    frames.push_back({e, pp, first, first, parts.size(), values.size()});
  };
  open(root, this);
  while (true) {
    // The reference is lost once open adds a frame and the vector grows. That is why next is
    // advanced before open is called and f is not used after it.
    TFrame& f = frames.back();
    if (f.next < f.end) {
      const size_t index = f.next - f.first;
      TLz_Node* node = parts[f.next++];
      // Just the first operand of an operator form borrows the options; a call on the right side
      // is printed with its own.
      if (index == 0 && !IsSpecialForm(f.e->OpType) && IsCallOperand(node)) {
        values.push_back(CallOperandText(*f.pp, node));
      } else if (TLzCustomExpressionPP* pp = ExpressionPrinterOf(node)) {
        open(static_cast<TLzCustomExpression*>(node), pp);
      } else {
        values.push_back(OperandText(node));
      }
      continue;
    }
    // Copied because pop_back destroys the frame. For a + b * c the values are a, b, c when the
    // inner frame closes with base 1; it composes b and c, cuts back to a and pushes b * c, which
    // leaves two texts for the outer frame.
    const TFrame done = f;
    frames.pop_back();
    WideString text =
        Compose(done.e, *done.pp, values.data() + done.base, values.size() - done.base);
    values.resize(done.base);
    parts.resize(done.first);
    if (frames.empty()) return text;
    values.push_back(std::move(text));
  }
}

// ---- function calls -------------------------------------------------------------------------

WideString TLz_FuncCallPP::GetPrettyText() {
  auto* c = dynamic_cast<TLz_FuncCall*>(Owner());
  if (c == nullptr) return WrongOwnerText(TLz_FuncCall::StaticClassName(), Owner());
  const TLzFmtOpt& opt = *FmtOpt();
  TPPText t;
  bool decode = false;
  if (c->NameAttr != nullptr) {
    // Must be set before the name's text is asked for, so that it is printed as the name of a
    // function.
    c->NameAttr->IsFunctionName = true;
    t.Add(c->NameAttr->GetPrettyText());
    decode = c->NamesDecode();
  } else if (c->NameToken != nullptr) {
    t.Add(ExprTok(c->NameToken));
  }
  if (c->LeftParen != nullptr) t.Add(ExprTok(c->LeftParen));
  if (c->QuantifierToken != nullptr) {
    t.Add(ExprTok(c->QuantifierToken));
    // DISTINCT or ALL precede the arguments; a "*" stands for them.
    if (c->StarFlag == 0) t.Blank();
  }
  // Composed apart from the name, so the limit of 40 below is measured from the first argument and
  // does not depend on the length of the name.
  TPPText a;
  if (c->CallForm == kCallFormOperands && c->DbVendor == DbVMssql) {
    a.Add(c->Operand1 != nullptr ? c->Operand1->GetPrettyText() : WideString());
    if (c->Operand1Token1 != nullptr) {
      // The second token is written before the first, and is left out when the first is missing.
      if (c->Operand1Token2 != nullptr) a.Blank().Add(ExprTok(c->Operand1Token2));
      a.Blank().Add(ExprTok(c->Operand1Token1));
    }
    for (TLz_Node* operand : {c->Operand2, c->Operand3}) {
      if (operand == nullptr) continue;
      // The separator comes from the operand itself, with no comma supplied when it has none.
      a.Add(ExprTok(operand->SeparatorToken())).Add(operand->GetPrettyText());
    }
  } else if (c->CallForm == kCallFormArgsNode) {
    // The arguments of this form are one node of their own (XMLQUERY).
    if (c->ArgsNode != nullptr) a.Add(c->ArgsNode->GetPrettyText());
  } else if (c->Args != nullptr) {
    const int32_t count = c->Args->Count();
    WideString pairIndent;
    if (decode && count > 0) {
      // The indent is as wide as the first argument. After decode(col, three blanks put a leading
      // comma under the comma that follows col.
      pairIndent.assign(static_cast<size_t>(LastLineLength(ItemText(c->Args->GetItem(0), true))),
                        u' ');
    }
    for (int32_t i = 0; i < count; ++i) {
      if (!decode && a.Column() > 40) a.Break();
      TLzVisitedAbs* item = c->Args->GetItem(i);
      auto* dummy = dynamic_cast<TLz_DummyNode*>(item);
      auto* node = dynamic_cast<TLz_Node*>(item);
      if (auto* token = dynamic_cast<TSourceToken*>(item)) {
        a.Hang(token->GetTextWithComments());
      } else if (dummy != nullptr && dummy->NodeKind == nkArgTwoTokens) {
        a.Add(ItemText(dummy->Slot(1), true)).Blank().Add(ItemText(dummy->Slot(2), true));
      } else if (dummy != nullptr && dummy->NodeKind == nkArgTokenNodeToken) {
        a.Add(ItemText(dummy->Slot(1), true)).Blank().Add(ItemText(dummy->Node1, true)).Blank();
        a.Add(ItemText(dummy->Slot(2), true));
      } else if (node != nullptr && node->NodeKind == nkMySQLCastTypeName) {
        a.Add(node->GetPrettyText());
      } else {
        a.Hang(ItemText(item, true));
      }
      if (i + 1 == count) break;
      const WideString s = SeparatorText(c->Args->GetItem(i + 1));
      if (decode) {
        // The search/result pairs after the first start lines of their own.
        if (i == 0 || i % 2 == 1) {
          a.Add(s);
          continue;
        }
        // 0 leaves the comma at the end of the line, 1 and 2 put it at the start of the next, 2
        // with a blank after it. Other values keep the line unbroken but still write the comma.
        switch (LfComma) {
          case 0:
            a.Add(s).Break().Add(pairIndent);
            break;
          case 1:
            a.Break().Add(pairIndent).Add(s);
            break;
          case 2:
            a.Break().Add(pairIndent).Add(s).Blank();
            break;
          default:
            a.Add(s);
            break;
        }
        continue;
      }
      // With a list option other than stacked the separator goes right
      // after the argument: leaving it out would change the call.
      if (opt.FuncCallListOption != 0) a.Add(s);
      // Tested between arguments, so an argument is not split here and a line can run past 40.
      // When the separator has just been added, it stays at the end of the full line.
      if (a.Column() > 40) a.Break();
      if (opt.FuncCallListOption != 0) continue;
      switch (LfComma) {
        case 0:
          a.Add(s).Break();
          break;
        case 1:
          a.Break().Add(s);
          break;
        case 2:
          a.Break().Add(s).Blank();
          break;
        default:
          a.Add(s);
          break;
      }
    }
  }
  if (!a.Empty()) t.Hang(a.Text);
  // The closing words follow the last argument inside the parentheses, so they must come before
  // the right one is added.
  if (c->TailToken1 != nullptr) t.Blank().Add(ExprTok(c->TailToken1)).Blank().Add(ExprTok(c->TailToken2));
  if (c->RightParen != nullptr) t.Add(ExprTok(c->RightParen));
  if (c->AnalyticPart != nullptr) {
    // The analytic part starts a line of its own, and its later lines take the same indent as its
    // first.
    t.Break().Blanks(opt.IndentSize()).Fix(c->AnalyticPart->GetPrettyText(), opt.IndentSize());
  }
  return std::move(t.Text);
}

}  // namespace lz
