/*
 * Serves function calls in a parsed SQL tree: binding names and columns to the statement, writing
 * text and XML, walking for visitors, and setting blanks, line breaks and columns for the
 * formatter. A call keeps its arguments in one of several shapes. Analyze, GetAsText and Iterate
 * pick between them in step by CallForm, vendor and Args, so a new shape has to be added to each
 * of them. The OVER part is a node of its own that the call hands over to last. In layout,
 * MarkLineBreaks leaves DECODE calls alone because LayoutChildren places their arguments in pairs.
 */
#include "statementstructure/lzfunccall.h"

#include <string>

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "mssqltokencodes.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/rawclauses.h"
#include "nodes/smallnodes.h"
#include "platform/lzerrors.h"
#include "statementstructure/exprstate.h"
#include "statementstructure/objtokens.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

using namespace expr_detail;

namespace {

// A separator is stored on the item that follows it, not the one before. In f(a, b) the comma
// belongs to b, so callers ask only from index 1 on.
TSourceToken* ArgSeparatorOf(TLzVisitedAbs* Item) {
  if (auto* token = AsToken(Item)) return token->Extra().SeparatorToken;
  if (auto* node = AsNode(Item)) return node->SeparatorToken();
  return nullptr;
}

// Tells apart the arguments made of several parts. nkArgTwoTokens holds its parts in slots 1 and
// 2, and nkArgTokenNodeToken has Node1 between those slots. Null means the item is to be treated
// as a single piece.
TLz_DummyNode* ShapedArg(TLzVisitedAbs* Item, uint16_t Kind) {
  auto* node = NodeCast<TLz_DummyNode>(Item);
  return node != nullptr && node->NodeKind == Kind ? node : nullptr;
}

void AppendLine(WideString& Text, WideStringView Piece) { AppendOnNewLine(Text, Piece); }

// The grammars' ORDER BY: a general node with the ORDER and BY words and its
// items in its list (List1), which the general node neither writes nor walks.
TLz_List* OrderByItems(TLz_Node* Node) {
  auto* d = NodeCast<TLz_DummyNode>(Node);
  // A general node without keywords is not an ORDER BY. The null result sends callers back to the
  // node's ordinary text or walk.
  if (d == nullptr || KeywordCount(d) == 0) return nullptr;
  return d->List1();
}

void WalkOrderBy(TLz_Node* Node, TLzVisitorAbs* Visitor) {
  TLz_List* items = OrderByItems(Node);
  if (items == nullptr) {
    Walk(Node, Visitor);
    return;
  }
  // The words and items are visited straight from here, so the visitor gets no PreVisit or
  // PostVisit for the ORDER BY node itself.
  for (int32_t i = 0; i < KeywordCount(Node); ++i)
    Walk(Node->KeywordTokens()->GetToken(i), Visitor);
  IterateNodesWithSeparators(items, Visitor);
}

// Makes a token from given text instead of one read from the script, with Owner passed on as its
// component owner.
TSourceToken* MakeCallToken(TLzComponent* Owner, WideStringView Text) {
  auto* token = new TSourceToken(Owner);
  token->SetTokenText(Text);
  return token;
}

}  // namespace

// ---- TLz_FuncCall --------------------------------------------------------------------------

bool TLz_FuncCall::UsesOperandForm() const {
  // Both tests are needed: under another vendor, form 3 falls through to the Args list in Analyze,
  // GetAsText and Iterate.
  return CallForm == kCallFormOperands && DbVendor == DbVMssql;
}

void TLz_FuncCall::SetFuncNameAttr(TLz_Attr* Attr) {
  NameAttr = Attr;
  if (Attr != nullptr) {
    if (TSourceToken* last = Attr->GetLastToken()) last->DbObjType = dotFunction;
  }
}

// An override wins, then the last part of the attribute, then the single name token. The overrides
// change what GetName reports but not GetAsText, which writes NameAttr.
WideString TLz_FuncCall::GetFuncName() const {
  if (!NameOverride.empty()) return NameOverride;
  if (NameAttr != nullptr) return NameAttr->GetLastPartText();
  if (NameToken != nullptr) return WideString(NameToken->GetTokenText());
  return {};
}

WideString TLz_FuncCall::GetFuncQualifier() const {
  if (!QualifierOverride.empty()) return QualifierOverride;
  if (NameAttr != nullptr) return NameAttr->GetQualifierText();
  return {};
}

bool TLz_FuncCall::NamesDecode() const {
  if (NameAttr == nullptr) return false;
  // When the first word is the whole name, its text is compared as a view and no full text has to
  // be built.
  if (NameAttr->TextIsFirstWord()) {
    return SameTextInvariant(TrimmedView(NameAttr->relname->GetTokenText().View()), u"decode");
  }
  // The whole name is compared here, not just the last part that GetFuncName returns. The name
  // overrides play no part.
  return SameTextInvariant(TrimmedView(NameAttr->GetAsText()), u"decode");
}

WideString TLz_FuncCall::GetName() const {
  const WideString qualifier = GetFuncQualifier();
  return qualifier.empty() ? GetFuncName() : qualifier + u"." + GetFuncName();
}

namespace {

// Items that are not expressions are passed over without effect, so callers need not sort them
// first.
void AnalyzeExpression(TCustomSqlStatement* Statement, TLzVisitedAbs* Item, uint8_t Location) {
  if (TLzCustomExpression* e = AsExpression(AsNode(Item))) {
    e->Analyze(Statement, Location, false, nullptr);
  }
}

// An argument node: an expression, or the MySQL forms that hold expressions
// inside words of their own (CAST's value, GROUP_CONCAT's values and sort
// keys), whose columns are the statement's as much as a plain argument's.
void AnalyzeArgument(TCustomSqlStatement* Statement, TLz_Node* Node, uint8_t Location) {
  if (TLzCustomExpression* e = AsExpression(Node)) {
    e->Analyze(Statement, Location, false, nullptr);
  } else if (auto* cast = NodeCast<TLz_CastArg>(Node)) {
    // Only the value can hold columns. The AS word and the type are left out, so a type name is
    // not bound as a column.
    AnalyzeExpression(Statement, cast->ExprPart, Location);
  } else if (auto* concat = dynamic_cast<TLz_MySQLGroupConcat*>(Node)) {
    // The values and the sort keys are separate lists, and either may be missing.
    for (TLz_List* list : {concat->ExprList, concat->OrderByList}) {
      if (list == nullptr) continue;
      for (int32_t i = 0; i < list->Count(); ++i) AnalyzeExpression(Statement, list->GetItem(i), Location);
    }
  }
}

}  // namespace

// Binds the name first, then the quantifier, the arguments and the OVER part. The order matters
// because the date function test reads the name's last word after the name has been analysed. With
// kCallFormArgsNode the arguments are not analysed here, but the other parts still are.
[[gnu::hot]] void TLz_FuncCall::Analyze(TCustomSqlStatement* Statement,
                                        TLzCustomExpression* /*Expression*/, uint8_t ALocation) {
  LZ_ASSERT(Statement != nullptr, "func call must belong to a sql statement");
  if (NameAttr != nullptr) NameAttr->Analyze(Statement, this, ALocation);
  // The analysis stamped the name's last word: GetLastToken would stamp it
  // again.
  TSourceToken* last = NameAttr != nullptr ? NameAttr->LastWord() : nullptr;
  // This is a range test, so it relies on every token code from TK_DATEADD to TK_DATEPART being a
  // date function. A code inserted between them would have its first argument taken for a date
  // part.
  const bool dateFunction = DbVendor == DbVMssql && last != nullptr &&
                            last->TokenCode >= mssql::TK_DATEADD &&
                            last->TokenCode <= mssql::TK_DATEPART;  // DATEADD ... DATEPART
  // A call used as a table reference reads its arguments as columns of the
  // statement around it.
  const uint8_t location = ALocation == 8 ? 74 : ALocation;
  // Binds a bare token, which has no expression to do it. The type and location are set before the
  // token is passed on for linking. The location is the mapped one: for a call analysed at 8 the
  // token gets 74, while NameAttr was given 8.
  auto column = [&](TSourceToken* token) {
    token->DbObjType = dotField;
    token->MutableLinks().Location = location;
    LinkFieldToken(Statement, this, token, nullptr, false);
  };
  // The star in count(*) is linked like a column. A quantifier with another text is a plain word
  // and is left alone.
  if (QuantifierToken != nullptr && QuantifierToken->GetTokenText() == u"*") {
    column(QuantifierToken);
  }
  if (CallForm != kCallFormArgsNode) {
    // Operand1 is not analysed, although GetAsText and Iterate do write and walk it.
    if (UsesOperandForm()) {
      if (TLzCustomExpression* e = AsExpression(Operand2))
        e->Analyze(Statement, location, false, nullptr);
      if (TLzCustomExpression* e = AsExpression(Operand3))
        e->Analyze(Statement, location, false, nullptr);
    } else if (Args != nullptr) {
      // The mark is set before the loop below, which still hands argument 0 to its analysis. In
      // DATEADD(dd, 1, c) the word dd is typed dotConstant by then. A first argument whose left
      // operand is not a TLz_Attr gets no mark.
      if (dateFunction && Args->Count() > 0) {
        // The date part (dd, month ...) is a word of the function, not a column.
        TLzCustomExpression* first = AsExpression(AsNode(Args->GetItem(0)));
        if (first != nullptr) {
          if (auto* attr = NodeCast<TLz_Attr>(first->LeftOperand)) {
            if (TSourceToken* word = attr->GetLastToken()) word->DbObjType = dotConstant;
          }
        }
      }
      for (int32_t i = 0; i < Args->Count(); ++i) {
        TLzVisitedAbs* item = Args->GetItem(i);
        if (auto* token = AsToken(item)) {
          column(token);
        } else if (TLz_Node* node = AsNode(item)) {
          AnalyzeArgument(Statement, node, location);
        }
      }
    }
  }
  if (AnalyticPart != nullptr) AnalyticPart->Analyze(Statement, this, location);
}

WideString TLz_FuncCall::GetAsText() {
  // A replacement text stands for the entire call, including the OVER part, so nothing below is
  // added to it.
  if (!GetReplacementText().empty()) return GetReplacementText();
  WideString t = NameAttr != nullptr ? NameAttr->GetAsText() : WideString();
  if (LeftParen != nullptr) t += LeftParen->GetTokenText();
  if (QuantifierToken != nullptr) {
    t += QuantifierToken->GetTokenText();
    // The blank keeps a word such as DISTINCT from running into the first argument.
    t += u' ';
  }
  if (CallForm == kCallFormArgsNode) {
    if (ArgsNode != nullptr) t += ArgsNode->GetAsText();
  } else if (UsesOperandForm()) {
    t += ItemText(Operand1);
    // The numbering is not the writing order: Operand1Token2 comes before Operand1Token1 and is
    // written only when Operand1Token1 is set. Iterate follows the same order.
    if (Operand1Token1 != nullptr) {
      if (Operand1Token2 != nullptr) {
        t += u' ';
        t += Operand1Token2->GetTokenText();
      }
      t += u' ';
      t += Operand1Token1->GetTokenText();
    }
    // The separator is stored on the operand it precedes. Unlike the Args loop below, no comma is
    // supplied when it is missing.
    if (Operand2 != nullptr) {
      t += TokenTextOf(Operand2->SeparatorToken());
      t += Operand2->GetAsText();
    }
    if (Operand3 != nullptr) {
      t += TokenTextOf(Operand3->SeparatorToken());
      t += Operand3->GetAsText();
    }
  } else if (Args != nullptr) {
    for (int32_t i = 0; i < Args->Count(); ++i) {
      TLzVisitedAbs* item = Args->GetItem(i);
      if (i > 0) {
        TSourceToken* separator = ArgSeparatorOf(item);
        // An item without a separator token still gets a comma, so that two arguments do not merge
        // in the text.
        t += separator != nullptr ? separator->GetTokenText() : WideStringView(u",");
      }
      if (TLz_DummyNode* two = ShapedArg(item, nkArgTwoTokens)) {
        t += ItemText(two->Slot(1)) + u" " + ItemText(two->Slot(2));
      } else if (TLz_DummyNode* three = ShapedArg(item, nkArgTokenNodeToken)) {
        t += ItemText(three->Slot(1)) + u" " + ItemText(three->Node1) + u" " +
             ItemText(three->Slot(2));
      } else {
        t += ItemText(item);
      }
    }
  }
  // TailToken1 decides for both tokens: TailToken2 is not written without it.
  if (TailToken1 != nullptr) {
    t += u' ';
    t += TailToken1->GetTokenText();
    t += u' ';
    t += TokenTextOf(TailToken2);
  }
  if (RightParen != nullptr) t += RightParen->GetTokenText();
  if (AnalyticPart != nullptr) {
    t += u' ';
    t += AnalyticPart->GetAsText();
  }
  return t;
}

WideString TLz_FuncCall::GetAsXml() {
  WideString x(u"<funccall>");
  if (NameAttr != nullptr) AppendLine(x, NameAttr->GetAsXml());
  if (LeftParen != nullptr) AppendLine(x, LeftParen->GetAsXml());
  if (QuantifierToken != nullptr) AppendLine(x, QuantifierToken->GetAsXml());
  if (Args != nullptr) {
    AppendLine(x, u"<funcargs>");
    for (int32_t i = 0; i < Args->Count(); ++i) {
      TLzVisitedAbs* item = Args->GetItem(i);
      AppendLine(x, u"<funcarg>");
      // The parts of a shaped argument share one funcarg element, so the number of elements equals
      // the number of items in Args.
      if (TLz_DummyNode* two = ShapedArg(item, nkArgTwoTokens)) {
        AppendLine(x, ItemXml(two->Slot(1)) + ItemXml(two->Slot(2)));
      } else if (TLz_DummyNode* three = ShapedArg(item, nkArgTokenNodeToken)) {
        AppendLine(x, ItemXml(three->Slot(1)) + ItemXml(three->Node1) + ItemXml(three->Slot(2)));
      } else {
        AppendLine(x, ItemXml(item));
      }
      AppendLine(x, u"</funcarg>");
    }
    AppendLine(x, u"</funcargs>");
  }
  if (RightParen != nullptr) AppendLine(x, RightParen->GetAsXml());
  AppendLine(x, u"</funccall>");
  return x;
}

void TLz_FuncCall::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    // PreVisit and PostVisit enclose all the parts, which lets a visitor keep a nesting count, as
    // the key finder in TLz_AnalyticFunction::Analyze does.
    Visitor->PreVisit(this);
    if (NameAttr != nullptr) {
      // Set before the attribute is walked, so that a visitor reaching it can tell a function name
      // from a column. Nothing here resets it afterwards.
      NameAttr->IsFunctionName = true;
      NameAttr->Iterate(Visitor);
    }
    Walk(LeftParen, Visitor);
    Walk(QuantifierToken, Visitor);
    if (CallForm == kCallFormArgsNode) {
      Walk(ArgsNode, Visitor);
    } else if (UsesOperandForm()) {
      Walk(Operand1, Visitor);
      if (Operand1Token1 != nullptr) {
        Walk(Operand1Token2, Visitor);
        Walk(Operand1Token1, Visitor);
      }
      if (Operand2 != nullptr) {
        Walk(Operand2->SeparatorToken(), Visitor);
        Walk(Operand2, Visitor);
      }
      if (Operand3 != nullptr) {
        Walk(Operand3->SeparatorToken(), Visitor);
        Walk(Operand3, Visitor);
      }
    } else if (Args != nullptr) {
      for (int32_t i = 0; i < Args->Count(); ++i) {
        TLzVisitedAbs* item = Args->GetItem(i);
        if (i > 0) {
          TSourceToken* separator = ArgSeparatorOf(item);
          // A node may carry its separator in a second place, which is tried when the first is
          // empty. GetAsText writes a plain comma in that case instead.
          if (separator == nullptr) {
            if (auto* node = AsNode(item)) separator = node->GetAltSeparatorToken();
          }
          Walk(separator, Visitor);
        }
        // The parts are visited, but the node that groups them is not, so a visitor never meets
        // the shaped argument as a node of its own.
        if (TLz_DummyNode* two = ShapedArg(item, nkArgTwoTokens)) {
          Walk(two->Slot(1), Visitor);
          Walk(two->Slot(2), Visitor);
        } else if (TLz_DummyNode* three = ShapedArg(item, nkArgTokenNodeToken)) {
          Walk(three->Slot(1), Visitor);
          Walk(three->Node1, Visitor);
          Walk(three->Slot(2), Visitor);
        } else {
          Walk(item, Visitor);
        }
      }
    }
    if (TailToken1 != nullptr) {
      Walk(TailToken1, Visitor);
      Walk(TailToken2, Visitor);
    }
    Walk(RightParen, Visitor);
    Walk(AnalyticPart, Visitor);
    Visitor->PostVisit(this);
  });
}

void TLz_FuncCall::MarkSpacing() {
  const int32_t blanks = FmtOpt()->SpaceInsideFunctionParentheses != 0 ? 1 : 0;
  if (LeftParen != nullptr) LeftParen->SetSpaceAfter(blanks);
  if (RightParen != nullptr) {
    // The blank before the right parenthesis is kept on the token in front of it, and the
    // parenthesis gets 0, so the gap is not counted twice. The counts are set, not added: in f()
    // that token is the left parenthesis, which simply gets the same value again.
    if (TSourceToken* before = RightParen->GetSolidNeighbour(-1, true))
      before->SetSpaceAfter(blanks);
    RightParen->SetSpaceBefore(0);
  }
}

void TLz_FuncCall::MarkLineBreaks() {
  if (Args == nullptr || Args->Count() == 0) return;
  // DECODE breaks between pairs and not at every separator, so its breaks are left to
  // LayoutChildren.
  if (NamesDecode()) return;
  TLzFmtOpt* opt = FmtOpt();
  if (opt->FunctionArgListOption == 1) return;
  // Starts at 1 because the first argument has no separator before it.
  for (int32_t i = 1; i < Args->Count(); ++i) {
    if (TSourceToken* separator = ArgSeparatorOf(Args->GetItem(i))) {
      SetSeparatorLineBreak(separator, opt->FunctionArgListOption, opt->FunctionArgLfComma, 0);
    }
  }
}

// Takes one of three paths: DECODE pairs, the operand form, or a plain list. DECODE is tested
// first and needs only Args to be set, whatever CallForm says.
void TLz_FuncCall::LayoutChildren() {
  TSourceToken* nameStart = NameAttr != nullptr ? NameAttr->StartToken() : nullptr;
  const bool decode = NamesDecode();
  if (decode && Args != nullptr) {
    // Every further search/result pair lines up under the first search value.
    for (int32_t i = 0; i < Args->Count(); ++i) {
      auto* node = AsNode(Args->GetItem(i));
      if (node == nullptr) continue;
      bool newLine = false;
      int32_t indent = 0;
      // Index 0 is the tested value, odd indexes from 1 are search values, and each result follows
      // its search value. In decode(x, 1, 'a', 2, 'b', 'c') index 3 goes under index 1, and index
      // 5, here the default, goes under index 3. Even indexes stay on the line.
      if (i >= 3 && i % 2 == 1) {
        auto* under = AsNode(Args->GetItem(i - 2));
        // Argument i - 2 was laid out earlier in this loop, so its column is already settled. If
        // it is a bare token or its column is 0, the current argument stays on the line.
        const int32_t column = under != nullptr ? TokenColumn(under->StartToken(), true) : 0;
        if (column > 0) {
          newLine = true;
          indent = column;
        }
      }
      node->Layout(this, newLine, indent, 0, nameStart, 0);
    }
    return;
  }
  // Only the form is tested here, not the vendor as in UsesOperandForm, so a form 3 call that is
  // not DECODE never reaches the Args loop below.
  if (CallForm == kCallFormOperands) {
    if (ArgsOperand != nullptr) ArgsOperand->Layout(this, false, 0, 0, nameStart, 0);
    return;
  }
  if (Args == nullptr) return;
  TLzFmtOpt* opt = FmtOpt();
  const bool stacked = opt->FunctionArgListOption == 0;
  int32_t firstColumn = 0;
  for (int32_t i = 0; i < Args->Count(); ++i) {
    auto* node = AsNode(Args->GetItem(i));
    if (node == nullptr) continue;  // a bare token has no layout of its own
    // These argument kinds are given no name start token in Layout, while all other nodes get the
    // start of the function name.
    const bool own = NodeCast<TLz_CastArg>(node) != nullptr ||
                     node->NodeKind == nkMySQLCastTypeName ||
                     node->ClassName() == "TLz_MySQLGroupConcat";
    node->Layout(this, false, 0, 0, own ? nullptr : nameStart, 0);
    TSourceToken* first = node->StartToken();
    TSourceToken* last = node->EndToken();
    // Measured once argument 0 has its layout and before later arguments need it, because they are
    // stacked at this column.
    if (i == 0) firstColumn = TokenColumn(first, false);
    if (!stacked || i == 0) {
      IndentTokens(first, last, false, 0, 0, true);
    } else {
      TSourceToken* from = first;
      // With these two settings the line begins with the separator, so the indent has to start
      // there. If the first argument of f(a, b) is at column 10, it is the comma that goes to
      // column 10, not b.
      if ((opt->FunctionArgLfComma == 1 || opt->FunctionArgLfComma == 2) &&
          node->SeparatorToken() != nullptr) {
        from = node->SeparatorToken();
      }
      IndentTokens(from, last, true, firstColumn, 0, true);
    }
  }
}

// ---- TLz_AnalyticFunction ------------------------------------------------------------------

TLz_AnalyticFunction::TLz_AnalyticFunction(TLzComponent* AOwner)
    : TLz_Node(AOwner),
      PartitionToken(MakeCallToken(this, u"partition")),
      ByToken(MakeCallToken(this, u"by")),
      OverToken(MakeCallToken(this, u"over")),
      LeftParen(MakeCallToken(this, u"(")),
      RightParen(MakeCallToken(this, u")")) {
  NodeKind = nkAnalyticFunction;
}

void TLz_AnalyticFunction::Analyze(TCustomSqlStatement* Statement, TLz_Node* Node,
                                   uint8_t ALocation) {
  // The constructor makes this token, so null means it was cleared and the node has no OVER
  // clause. Compose and Iterate read it the same way but still handle the lead and prefix parts.
  if (OverToken == nullptr) return;
  AnalyzeListItems(PartitionList, Statement, Node, ALocation);
  // The ORDER BY keys: the outermost expressions below the clause.
  if (OrderByNode != nullptr) {
    struct TKeyFinder : TLzVisitorAbs {
      void PreVisit(TLzVisitedAbs* Obj) override {
        TLzCustomExpression* e = AsExpression(AsNode(Obj));
        if (e == nullptr) return;
        // Inside counts the open expressions. For a + b held as one expression around two others,
        // only the outer one is met at 0 and kept, as its own analysis is left to deal with what
        // it contains.
        if (Inside++ == 0) Keys.push_back(e);
      }
      void PostVisit(TLzVisitedAbs* Obj) override {
        // Has to use the same test as PreVisit, or the count would not be back at 0 for the next
        // key.
        if (AsExpression(AsNode(Obj)) != nullptr) --Inside;
      }
      std::vector<TLzCustomExpression*> Keys;
      int32_t Inside = 0;
    } finder;
    OrderByNode->Iterate(&finder);
    for (TLzCustomExpression* key : finder.Keys) key->Analyze(Statement, ALocation, false, nullptr);
  }
}

// Builds both the plain and the pretty text, so the order of the parts is fixed in one place.
// Pretty adds the tokens' comments and uses the nodes' own pretty text.
WideString TLz_AnalyticFunction::Compose(bool Pretty) {
  auto tok = [&](TSourceToken* t) -> WideString {
    if (t == nullptr) return {};
    return Pretty ? t->GetTextWithComments() : WideString(t->GetTokenText());
  };
  auto node = [&](TLz_Node* n) -> WideString {
    if (n == nullptr) return {};
    // ORDER BY is put together here from its words and list, because the general node would leave
    // the items out.
    if (TLz_List* items = OrderByItems(n)) {
      WideString words;
      for (int32_t i = 0; i < KeywordCount(n); ++i) {
        words += tok(n->KeywordTokens()->GetToken(i));
        words += u' ';
      }
      return words + (Pretty ? GetListPrettyText(items) : GetListText(items));
    }
    return Pretty ? n->GetPrettyText() : n->GetAsText();
  };
  WideString t;
  // LeadToken1 decides for the entire lead part. The other lead tokens are not tested one by one,
  // and a null one adds only its blank.
  if (LeadToken1 != nullptr) {
    t = tok(LeadToken1) + u" " + tok(LeadToken2) + u" " + tok(LeadToken3);
    if (LeadOrderByNode != nullptr) {
      t += u" ";
      t += TrimmedView(node(LeadOrderByNode));
    }
    t += u" " + tok(LeadCloseToken);
  }
  if (PrefixNode != nullptr) {
    WideString prefix = node(PrefixNode);
    // The prefix is composed second but goes in front, with a line break ensured between it and
    // the lead part. Without a lead part it is taken as it stands.
    t = t.empty() ? prefix : EnsureLineBreak(prefix) + t;
  }
  if (OverToken == nullptr) return t;
  if (!t.empty()) t += u' ';
  t += tok(OverToken);
  t += tok(LeftParen);
  // The constructor makes the PARTITION and BY tokens, so their presence says nothing. The list
  // alone decides whether they are written, and Iterate applies the same rule.
  if (PartitionList != nullptr) {
    t += tok(PartitionToken) + u" " + tok(ByToken) + u" " + GetListPrettyText(PartitionList) + u" ";
  }
  if (OrderByNode != nullptr) t += TrimmedView(node(OrderByNode));
  // Takes the word in slot 1 and then the keywords of Node1, each after a blank: a word w with
  // keywords k1 and k2 gives "w k1 k2".
  if (WindowNode != nullptr) {
    t += u" ";
    t += ItemText(WindowNode->Slot(1));
    if (WindowNode->Node1 != nullptr) {
      for (int32_t i = 0; i < KeywordCount(WindowNode->Node1); ++i) {
        t += u' ';
        t += KeywordText(WindowNode->Node1, i);
      }
    }
  }
  t += tok(RightParen);
  return t;
}

WideString TLz_AnalyticFunction::GetAsText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  return Compose(false);
}

WideString TLz_AnalyticFunction::GetPrettyText() { return Compose(true); }

void TLz_AnalyticFunction::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    if (LeadToken1 != nullptr) {
      Walk(LeadToken1, Visitor);
      Walk(LeadToken2, Visitor);
      Walk(LeadToken3, Visitor);
      WalkOrderBy(LeadOrderByNode, Visitor);
      Walk(LeadCloseToken, Visitor);
    }
    Walk(PrefixNode, Visitor);
    if (OverToken != nullptr) {
      Walk(OverToken, Visitor);
      Walk(LeftParen, Visitor);
      if (PartitionList != nullptr) {
        Walk(PartitionToken, Visitor);
        Walk(ByToken, Visitor);
        IterateNodesWithSeparators(PartitionList, Visitor);
      }
      WalkOrderBy(OrderByNode, Visitor);
      // Only the tokens of the window part are visited. Neither WindowNode nor its Node1 is
      // announced to the visitor.
      if (WindowNode != nullptr) {
        Walk(WindowNode->Slot(1), Visitor);
        if (WindowNode->Node1 != nullptr) {
          for (int32_t i = 0; i < KeywordCount(WindowNode->Node1); ++i) {
            Walk(WindowNode->Node1->KeywordTokens()->GetToken(i), Visitor);
          }
        }
      }
      Walk(RightParen, Visitor);
    }
    Visitor->PostVisit(this);
  });
}

// ---- TLz_CastArg ---------------------------------------------------------------------------

void TLz_CastArg::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    // The parts are walked in the order they are written. Each may be a token or a node, which is
    // why the fields have the common visited type.
    Walk(ExprPart, Visitor);
    Walk(AsPart, Visitor);
    Walk(TypePart, Visitor);
    Visitor->PostVisit(this);
  });
}

}  // namespace lz
