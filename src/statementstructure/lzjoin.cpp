// Join trees: building from the raw FROM items, texts, XML, walks and the
// item order that the ON conditions give.
#include "statementstructure/lzjoin.h"

#include <string>
#include <vector>

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/layoutcontexts.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/rawnodes.h"
#include "platform/smallstack.h"
#include "platform/widestr.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

namespace {

// Turns the raw join expressions of a FROM clause into join trees and writes those trees back as
// text, XML, visitor walks and layout. BuildJoinFromFromItem makes a join with its first table or
// nested join, then adds the joined items in source order, and each item gets its type, keyword
// tokens and condition. Text and walk share one Compose per class, so a change of order there
// reaches both. The keyword token lists filled while building are read by position later, so their
// order and the join's NestLevel must stay in step. AnalyzeConditions and AssignJoinItemOrder run
// on a finished tree and descend into nested joins.
std::unique_ptr<TSourceToken> OwnJoinToken(const char16_t* Text) {
  auto t = std::make_unique<TSourceToken>(nullptr);
  t->SetTokenText(Text);
  return t;
}

}  // namespace

// ---- lists ----------------------------------------------------------------------------------

TLzJoinItem* TLzJoinItemList::GetJoinItem(int32_t Index) const {
  auto* node = static_cast<TLz_Node*>(FItems.Get(Index));
  // Another kind of node here is a fault the checked cast names.
  if (auto* item = NodeCast<TLzJoinItem>(node)) return item;
  return lz_cast<TLzJoinItem>(node);
}

void TLzJoinItemList::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    for (int32_t i = 0; i < GetCount(); ++i) GetJoinItem(i)->Iterate(Visitor);
    Visitor->PostVisit(this);
  });
}

WideString TLzJoinItemList::GetAsXml() {
  WideString xml = u"<joinitemlist>";
  for (int32_t i = 0; i < GetCount(); ++i) xml += GetJoinItem(i)->GetAsXml();
  return xml + u"</joinitemlist>";
}

TLzJoin* TLzJoinList::GetJoin(int32_t Index) const {
  auto* node = static_cast<TLz_Node*>(FItems.Get(Index));
  // Another kind of node here is a fault the checked cast names.
  if (auto* item = NodeCast<TLzJoin>(node)) return item;
  return lz_cast<TLzJoin>(node);
}

void TLzJoinList::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    for (int32_t i = 0; i < GetCount(); ++i) {
      GetJoin(i)->Iterate(Visitor);
      // The comma is held by the join after it, so the walk looks one join ahead. For "a, b" it
      // visits join 0, then the comma of join 1, then join 1, which keeps the tokens in source
      // order.
      if (i + 1 < GetCount() && GetJoin(i + 1)->SeparatorToken())
        GetJoin(i + 1)->SeparatorToken()->Iterate(Visitor);
    }
    Visitor->PostVisit(this);
  });
}

WideString TLzJoinList::GetAsXml() {
  WideString xml = u"<joinlist>";
  for (int32_t i = 0; i < GetCount(); ++i) xml += GetJoin(i)->GetAsXml();
  return xml + u"</joinlist>";
}

// ---- join -------------------------------------------------------------------------------------

TLzJoin::TLzJoin(TLzComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkJoin; }

TLzJoin::~TLzJoin() = default;

TSourceToken* TLzJoin::GetLeftParenToken() {
  if (!FLeftParen) {
    // KeepForDestroy has to come before the token is stored: a join is otherwise freed with its
    // arena blocks without its destructor running, and the unique_ptr would never release the
    // token.
    KeepForDestroy();
    FLeftParen = OwnJoinToken(u"(");
  }
  return FLeftParen.get();
}

TSourceToken* TLzJoin::GetRightParenToken() {
  if (!FRightParen) {
    KeepForDestroy();
    FRightParen = OwnJoinToken(u")");
  }
  return FRightParen.get();
}

// Follows nested joins down to the leftmost table. The answer is null when the chain ends in a
// join that has neither a table nor a nested join, so callers must test it.
TLzTable* TLzJoin::GetFirstTable() {
  if (Table) return Table;
  return NestedJoin ? NestedJoin->GetFirstTable() : nullptr;
}

void TLzJoin::Compose(TLzEmitter& E) {
  // A join without keyword tokens writes its own parentheses, the same token repeated NestLevel
  // times. Otherwise the keyword list holds NestLevel opening tokens followed by as many closing
  // ones: at level 2, positions 0 and 1 are "(" and positions 2 and 3 are ")".
  const bool own = KeywordCount(this) == 0;
  for (int32_t i = 0; i < NestLevel; ++i) E.Tok(own ? GetLeftParenToken() : KeywordAt(this, i));
  // The alias clause is not written by Compose, because text needs it trimmed while a walk visits
  // the clause itself. Both callers add it after the closing parentheses.
  if (Kind == 2) {
    E.Node(NestedJoin);
  } else {
    E.Node(Table);
  }
  for (int32_t i = 0; i < JoinItems.GetCount(); ++i) {
    if (E.Walking()) {
      E.Node(JoinItems.GetJoinItem(i));
    } else {
      E.Blank().Node(JoinItems.GetJoinItem(i));
    }
  }
  for (int32_t i = 0; i < NestLevel; ++i)
    E.Tok(own ? GetRightParenToken() : KeywordAt(this, NestLevel + i));
}

WideString TLzJoin::GetAsText() {
  // A replacement text stands for the whole join, so nothing below it is composed, the alias
  // included.
  if (!GetReplacementText().empty()) return GetReplacementText();
  TLzEmitter e(TLzEmitter::Plain);
  Compose(e);
  // The clause's own text carries the layout that follows it in the source;
  // an item after it brings its own blank.
  if (AliasClause) e.Blank().Lit(TrimTrailingWhitespace(AliasClause->GetAsText()));
  return e.Text;
}

void TLzJoin::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    Compose(e);
    e.Node(AliasClause);
    Visitor->PostVisit(this);
  });
}

WideString TLzJoin::GetAsXml() {
  WideString xml = u"<join nestlevel=\"" + AnsiToWide(std::to_string(NestLevel)) + u"\">";
  if (Kind == 2) {
    if (NestedJoin) AppendOnNewLine(xml, NestedJoin->GetAsXml());
  } else if (Table) {
    AppendOnNewLine(xml, Table->GetAsXml());
  }
  for (int32_t i = 0; i < JoinItems.GetCount(); ++i)
    AppendOnNewLine(xml, JoinItems.GetJoinItem(i)->GetAsXml());
  if (AliasClause) AppendOnNewLine(xml, AliasClause->GetAsXml());
  xml += u"</join>";
  return xml;
}

// Works in mutual recursion with TLzJoinItem::AnalyzeCondition, which calls back here for an item
// that holds a nested join. The inner conditions are analysed before the outer ones.
void TLzJoin::AnalyzeConditions(TCustomSqlStatement* Statement) {
  if (Kind == 2 && NestedJoin) NestedJoin->AnalyzeConditions(Statement);
  for (int32_t i = 0; i < JoinItems.GetCount(); ++i)
    JoinItems.GetJoinItem(i)->AnalyzeCondition(Statement);
}

bool TLzJoin::ConditionRefersToTable(TLzTable* Table, TLzTable* OtherTable, TLz_Node* Node) {
  if (Table == nullptr || Node == nullptr) return false;
  if (auto* attr = NodeCast<TLz_Attr>(Node)) {
    const WideString q = UpperCaseW(attr->GetFirstPartText());
    auto otherAllows = [&](const WideString& name) {
      if (OtherTable == nullptr) return true;
      return name != UpperCaseW(OtherTable->GetTableName()) &&
             name != UpperCaseW(OtherTable->GetAliasName());
    };
    const WideString tableName = UpperCaseW(Table->GetTableName());
    if (q == tableName && otherAllows(tableName)) return true;
    const WideString aliasName = UpperCaseW(Table->GetAliasName());
    // The empty test keeps a table without an alias from matching a column whose first part is
    // empty.
    return !aliasName.empty() && q == aliasName && otherAllows(aliasName);
  }
  if (auto* e = NodeCast<TLzCustomExpression>(Node)) {
    return ConditionRefersToTable(Table, OtherTable, e->LeftOperand) ||
           ConditionRefersToTable(Table, OtherTable, e->RightOperand());
  }
  return false;
}

// Gives 0 to items whose condition names the first table, and i + 1 to items whose condition names
// the table of item i. For a join b on a.x = b.x join c on b.y = c.y, b gets 0 in the first loop
// and c gets 1 in the second, since b is item 0. An item that no table matches keeps the index it
// had, -1 at the start.
int32_t TLzJoin::AssignJoinItemOrder() {
  if (Kind == 2 && NestedJoin) NestedJoin->AssignJoinItemOrder();
  TLzTable* first = GetFirstTable();
  const int32_t count = JoinItems.GetCount();
  for (int32_t i = 0; i < count; ++i) {
    TLzJoinItem* item = JoinItems.GetJoinItem(i);
    if (ConditionRefersToTable(first, nullptr, item->Condition)) item->OrderIndex = 0;
  }
  for (int32_t i = 0; i < count; ++i) {
    TLzJoinItem* item = JoinItems.GetJoinItem(i);
    if (item->Kind == 2 && item->NestedJoin) item->NestedJoin->AssignJoinItemOrder();
    TLzTable* t = item->GetFirstTable();
    if (t == nullptr) continue;
    for (int32_t j = 0; j < count; ++j) {
      TLzJoinItem* other = JoinItems.GetJoinItem(j);
      // Only items still at -1 are tried, so the first table that matches decides and a link to
      // the join's first table is not overwritten by one to a later table.
      if (j == i || other->OrderIndex != -1) continue;
      if (ConditionRefersToTable(t, other->Table, other->Condition)) other->OrderIndex = i + 1;
    }
  }
  return 0;
}

// ---- join item ------------------------------------------------------------------------------

TLzJoinItem::TLzJoinItem(TLzComponent* AOwner) : TLz_Node(AOwner) { NodeKind = nkJoinItem; }

TLzJoinItem::~TLzJoinItem() = default;

TLzTable* TLzJoinItem::GetFirstTable() {
  if (Table) return Table;
  return NestedJoin ? NestedJoin->GetFirstTable() : nullptr;
}

void TLzJoinItem::AnalyzeCondition(TCustomSqlStatement* Statement) {
  if (Kind == 2 && NestedJoin) NestedJoin->AnalyzeConditions(Statement);
  // The condition is analysed only when the item has the table or nested join its Kind calls for,
  // the same test under which Compose writes it. A lone column takes the other branch because it
  // is not an expression node.
  if (Condition && ((Kind == 1 && Table) || (Kind == 2 && NestedJoin))) {
    if (auto* e = NodeCast<TLzCustomExpression>(Condition)) {
      e->Analyze(Statement, 14, true, nullptr);
    } else if (auto* attr = NodeCast<TLz_Attr>(Condition)) {
      attr->Analyze(Statement, this, 14);
    }
  }
}

// Builds the words from JoinType rather than from the source tokens, so their case and spacing are
// uniform. The hint goes just before "join" and keeps its own spelling: an explicit inner join
// with the hint HASH gives "inner HASH join". Cross, natural and apply joins ignore the hint.
WideString TLzJoinItem::GetJoinKeywordText() const {
  const WideString hint =
      HintToken ? WideString(HintToken->GetTokenText().View()) + u" " : WideString();
  switch (JoinType) {
    case kJoinCross:
      return u"cross join";
    case kJoinNatural:
      return u"natural join";
    case kJoinInner:
      return (ExplicitInner ? u"inner " : u"") + hint + u"join";
    case kJoinFullOuter:
      return u"full outer " + hint + u"join";
    case kJoinRightOuter:
      return u"right outer " + hint + u"join";
    case kJoinLeftOuter:
      return u"left outer " + hint + u"join";
    case kJoinFull:
      return u"full " + hint + u"join";
    case kJoinRight:
      return u"right " + hint + u"join";
    case kJoinLeft:
      return u"left " + hint + u"join";
    case kJoinCrossApply:
      return u"cross apply";
    case kJoinOuterApply:
      return u"outer apply";
    default:
      return {};
  }
}

int32_t TLzJoinItem::GetJoinKeywordWidth() const {
  // These two types have no text in GetJoinKeywordText, whose size would be 0, so they get a fixed
  // width. Other types are measured: a left join without a hint is "left join", 9 wide.
  if (JoinType == 0 || JoinType == 10) return 4;
  return static_cast<int32_t>(GetJoinKeywordText().size());
}

TSourceToken* TLzJoinItem::QualifierWord(int32_t Index) {
  // Index: 0 USING, 1 "(", 2 ")", 3 ON.
  TLz_Node* qualifier =
      Condition != nullptr && Condition == QualifiedCondition ? QualifierNode : nullptr;
  // A USING qualifier keeps its word and parentheses at positions 0 to 2, the same as Index, while
  // an ON qualifier keeps its single word at 0, hence 3 becomes 0. The source words count only
  // while Condition is still the one read with them; after SetCondition puts in another, the
  // item's own words are used.
  if (auto* q = NodeCast<TLz_JoinQual>(qualifier)) {
    if (TSourceToken* t = KeywordAt(q, Index == 3 ? 0 : Index)) return t;
  } else if (qualifier && qualifier->NodeKind == nkJoinQual) {
    if (TSourceToken* t = KeywordAt(qualifier, Index == 3 ? 0 : Index)) return t;
  }
  static constexpr const char16_t* kTexts[4] = {u"using", u"(", u")", u"on"};
  // Each own word is made once and kept, so a line break or space that MarkLineBreaks or
  // MarkSpacing sets on it is still there when Compose writes it. As with the join's parentheses,
  // KeepForDestroy must be called before the token is stored.
  if (!FOwnWords[Index]) {
    KeepForDestroy();
    FOwnWords[Index] = OwnJoinToken(kTexts[Index]);
  }
  return FOwnWords[Index].get();
}

// A walk visits the keyword tokens from the source, while text uses the normalised words of
// GetJoinKeywordText. An item without its table or nested join writes nothing, not even a
// condition it may hold.
void TLzJoinItem::Compose(TLzEmitter& E) {
  const bool hasPart = (Kind == 1 && Table) || (Kind == 2 && NestedJoin);
  if (hasPart) {
    if (E.Walking()) {
      for (int32_t i = 0; i < KeywordCount(this); ++i) E.Tok(KeywordAt(this, i));
    } else {
      E.Lit(GetJoinKeywordText()).Blank();
    }
    if (Kind == 1) {
      E.Node(Table);
    } else {
      E.Node(NestedJoin);
    }
  }
  if (Condition && hasPart) {
    if (QualifierType == 1) {
      E.Blank().Tok(QualifierWord(0)).Blank().Tok(QualifierWord(1)).Blank();
      if (E.Walking()) {
        E.Node(Condition);
      } else {
        E.Node(Condition);
      }
      E.Blank().Tok(QualifierWord(2));
    } else if (QualifierType == 2) {
      E.Blank().Tok(QualifierWord(3)).Blank().Node(Condition);
    }
  }
}

WideString TLzJoinItem::GetAsText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  TLzEmitter e(TLzEmitter::Plain);
  Compose(e);
  return e.Text;
}

void TLzJoinItem::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    Compose(e);
    Visitor->PostVisit(this);
  });
}

WideString TLzJoinItem::GetAsXml() {
  WideString xml = u"<joinitem>";
  const bool hasPart = (Kind == 1 && Table) || (Kind == 2 && NestedJoin);
  if (hasPart) {
    WideString words;
    // The XML takes the words from the source tokens, one blank apart, so it keeps the spelling
    // that GetAsText normalises.
    for (int32_t i = 0; i < KeywordCount(this); ++i) {
      if (i > 0) words += u" ";
      words += KeywordAt(this, i)->GetTokenText().View();
    }
    xml += u"<WhatsJoin>" + XmlEscape(words) + u"</WhatsJoin>";
    xml += Kind == 1 ? Table->GetAsXml() : NestedJoin->GetAsXml();
  }
  if (Condition && hasPart) {
    TSourceToken* word = QualifierWord(QualifierType == 1 ? 0 : 3);
    xml += u"<joinqualtype>" + XmlEscape(word->GetTokenText().View()) + u"</joinqualtype>";
    xml += Condition->GetAsXml();
  }
  return xml + u"</joinitem>";
}

// ---- layout ---------------------------------------------------------------------------------

namespace {
// A FROM list is laid out under context flag 3.
bool InFromList(const TLz_Node* Node) {
  const TLzLayoutFlags* flags = LayoutFlagsOf(Node);
  // A node without layout flags counts as outside a FROM list, and the list then falls back to the
  // options of its base class.
  return flags != nullptr && (*flags)[3];
}
}  // namespace

void TLzJoinItemList::LayoutChildren() {
  for (int32_t i = 0; i < GetCount(); ++i) GetJoinItem(i)->Layout(this, false, 0, 0, nullptr, 0);
}

void TLzJoin::LayoutChildren() {
  // Sums the widths of the opening parentheses, which are the first NestLevel keyword tokens; two
  // of width 1 give 2. Joined items and a nested first join receive this shift, while a plain
  // first table is laid out with 0.
  int32_t shift = 0;
  if (KeywordCount(this) > 0) {
    for (int32_t i = 0; i < NestLevel; ++i) {
      if (TSourceToken* t = KeywordAt(this, i)) shift += t->GetLayoutWidth();
    }
  }
  if (Kind == 2 && NestedJoin) {
    NestedJoin->Layout(this, false, 0, shift, nullptr, 0);
  } else if (Table) {
    Table->Layout(this, false, 0, 0, nullptr, 0);
  }
  for (int32_t i = 0; i < JoinItems.GetCount(); ++i)
    JoinItems.GetJoinItem(i)->Layout(this, true, shift, 0, nullptr, 0);
}

void TLzJoinItem::MarkLineBreaks() {
  // MarkSpacing tests the same three things and must go on doing so: the break and the indent
  // belong together on the ON word, and one without the other would leave it unindented on a new
  // line or pushed away on the old one.
  if (QualifierType != 2 || Condition == nullptr || !FmtOpt()->JoinOnInNewLine) return;
  QualifierWord(3)->SetLineBreakBefore(1);
}

void TLzJoinItem::MarkSpacing() {
  if (QualifierType != 2 || Condition == nullptr || !FmtOpt()->JoinOnInNewLine) return;
  QualifierWord(3)->SetSpaceBefore(FmtOpt()->IndentSize());
}

void TLzJoinItem::LayoutChildren() {
  // The first keyword is the token that the table or nested join is laid out against, and the
  // condition as well while ON stays on the same line. Once ON has its own line, the condition
  // follows the ON word instead.
  TSourceToken* first = KeywordAt(this, 0);
  if (Kind == 1 && Table) Table->Layout(this, false, 0, 0, first, 0);
  if (Kind == 2 && NestedJoin) NestedJoin->Layout(this, false, 0, 0, first, 0);
  if (Condition == nullptr) return;
  if (QualifierType == 2 && FmtOpt()->JoinOnInNewLine) {
    Condition->Layout(this, false, 0, 0, QualifierWord(3), 0);
  } else {
    Condition->Layout(this, false, 0, 0, first, 0);
  }
}

uint8_t TLzJoinList::GetListOption() {
  return InFromList(this) ? FmtOpt()->FromListOption() : TLz_Node::GetListOption();
}

uint8_t TLzJoinList::GetLfComma() {
  return InFromList(this) ? FmtOpt()->FromListLfComma : TLz_Node::GetLfComma();
}

void TLzJoinList::MarkLineBreaks() {
  if (GetCount() < 2) return;
  // Asked once: marking separators changes none of the list's flags.
  const uint8_t listOption = GetListOption();
  const uint8_t lfComma = GetLfComma();
  // Starts at 1 because a separator belongs to the join after it and the first join has none
  // before it.
  for (int32_t i = 1; i < GetCount(); ++i)
    SetSeparatorLineBreak(GetJoin(i)->SeparatorToken(), listOption, lfComma, 0);
}

void TLzJoinList::LayoutChildren() {
  const int32_t shift = ListItemShift(GetListOption() != 0, GetLfComma());
  // Only joins after the first are shifted, since the shift makes up for the separator in front of
  // them.
  for (int32_t i = 0; i < GetCount(); ++i)
    GetJoin(i)->Layout(this, false, 0, i == 0 ? 0 : shift, nullptr, 0);
}

// ---- building ---------------------------------------------------------------------------------

namespace {

// The alias clause of a parenthesised join expression.
TLz_AliasClause* JoinAlias(TLz_JoinExpr* Node) {
  // The alias clause may sit in any of these six slots, and the first slot that holds one decides.
  for (TLz_Node* part : {Node->Item3, Node->DialectPart1, Node->DialectPart2, Node->DialectPart3,
                         Node->DialectPart4, Node->DialectPart5}) {
    if (auto* a = NodeCast<TLz_AliasClause>(part)) return a;
  }
  return nullptr;
}

void GiveAlias(TLzJoin* Join, TLz_JoinExpr* Node) {
  if (TLz_AliasClause* a = JoinAlias(Node)) {
    Join->AliasName = a->GetAliasText();
    Join->AliasWithAs = a->WithAs();
    Join->AliasClause = a;
  }
}

// Sets the item's type and fills its keyword tokens in source order: type words, hint, JOIN. LEFT
// OUTER HASH JOIN gives kJoinLeftOuter and those four tokens. Walk and XML read them in this
// order, and layout takes the first as its reference token.
void SetJoinType(TLzJoinItem* Item, TLz_JoinExpr* Node) {
  TLzKeywordTokensRef words = Item->GetKeywordTokens();
  TSourceToken* type1 = Node->JoinTypeNode ? AsToken(Node->JoinTypeNode->Slot(1)) : nullptr;
  TSourceToken* type2 = Node->JoinTypeNode ? AsToken(Node->JoinTypeNode->Slot(2)) : nullptr;
  auto add = [&](TSourceToken* t) {
    if (t) words->Add(t);
  };
  auto typed = [&](uint8_t Type, bool TwoWords) {
    Item->JoinType = Type;
    add(type1);
    if (TwoWords) add(type2);
    if (Node->HintToken) {
      Item->HintToken = Node->HintToken;
      add(Node->HintToken);
    }
    add(KeywordAt(Node, 0));
  };
  switch (Node->JoinType) {
    case jcCross:
      Item->JoinType = kJoinCross;
      add(KeywordAt(Node, 0));
      add(KeywordAt(Node, 1));
      break;
    case jcNatural:
      Item->JoinType = kJoinNatural;
      add(KeywordAt(Node, 0));
      add(KeywordAt(Node, 1));
      break;
    case jcCrossApply:
      Item->JoinType = kJoinCrossApply;
      add(KeywordAt(Node, 0));
      add(KeywordAt(Node, 1));
      break;
    case jcOuterApply:
      Item->JoinType = kJoinOuterApply;
      add(KeywordAt(Node, 0));
      add(KeywordAt(Node, 1));
      break;
    case jcInner:
      // JOIN alone and INNER JOIN share one join type. Only the presence of the type word tells
      // them apart, and this flag lets the text write "inner" just where the source had it.
      if (type1) Item->ExplicitInner = true;
      typed(kJoinInner, false);
      break;
    case jcFull:
      typed(kJoinFull, false);
      break;
    case jcLeft:
      typed(kJoinLeft, false);
      break;
    case jcRight:
      typed(kJoinRight, false);
      break;
    case jcFullOuter:
      typed(kJoinFullOuter, true);
      break;
    case jcLeftOuter:
      typed(kJoinLeftOuter, true);
      break;
    case jcRightOuter:
      typed(kJoinRightOuter, true);
      break;
    default:
      break;
  }
}

}  // namespace

namespace {

// Adds the item on the right of a join expression to Join, once the left
// side is built.
void AddRightItem(TCustomSqlStatement* Statement, TLzJoin* Join, TLz_JoinExpr* Expr) {
  // Join is null when the leftmost item was neither a table reference nor a join, and there is
  // then nothing to add to.
  if (Join == nullptr) return;
  TLzJoinItem* item = nullptr;
  // A join expression on the right starts a tree of its own, built without a current join so that
  // its tables do not land in this one. A right item that is neither a join nor a table reference
  // adds no item.
  if (NodeCast<TLz_JoinExpr>(Expr->RightItem)) {
    item = Statement->NewModelObject<TLzJoinItem>();
    item->Kind = 2;
    item->NestedJoin = BuildJoinFromFromItem(Statement, Expr->RightItem, nullptr, false);
  } else if (Expr->RightItem && Expr->RightItem->NodeKind == nkTableRef) {
    item = Statement->NewModelObject<TLzJoinItem>();
    item->Table = BuildTableFromReference(Statement, Expr->RightItem);
    if (item->Table) item->Table->JoinItem = item;
    item->Kind = 1;
  }
  if (item == nullptr) return;
  Join->JoinItems.Add(item);
  SetJoinType(item, Expr);
  if (auto* q = NodeCast<TLz_JoinQual>(Expr->Qualifier)) {
    item->QualifierType = static_cast<uint8_t>(q->QualKind);
    if (q->QualKind == 1) {
      item->Condition = MakeCommaExprFromTokens(Statement, q->UsingList);
    } else if (q->QualKind == 2) {
      item->Condition = q->OnCondition;
    }
    if (item->Condition) {
      item->QualifierNode = q;
      // Remembers which condition the qualifier's words belong to; QualifierWord compares it with
      // Condition before it uses them.
      item->QualifiedCondition = item->Condition;
    }
  }
}

}  // namespace

// Joins chain tens of thousands deep, each the left item of the next: the
// chain is walked down its left items in a loop, and the right items are
// added on the way back, innermost first. Only a join in parentheses on the
// right, or a nested one, is built by a call of its own; the parser limits
// the depth of those.
TLzJoin* BuildJoinFromFromItem(TCustomSqlStatement* Statement, TLz_Node* Node, TLzJoin* Join,
                               bool Nested) {
  // Built down to their left item, right item to add: a FROM item chains a
  // few joins, held on the stack; a long chain goes on to the heap.
  TSmallStack<TLz_JoinExpr*, 8> waiting;
  for (auto* expr = NodeCast<TLz_JoinExpr>(Node); expr != nullptr;
       expr = NodeCast<TLz_JoinExpr>(Node)) {
    if (expr->JoinType == jcParenthesized) {
      // Nested means a join around this parenthesis already exists, so its content becomes a
      // separate inner join. In ((a join b) join c) the outer parenthesis makes the join, c waits,
      // and (a join b) becomes its NestedJoin with NestLevel 1; c is then added to the outer join.
      if (Nested) {
        if (Join == nullptr) Join = Statement->NewModelObject<TLzJoin>();
        TLzJoin* inner = BuildJoinFromFromItem(Statement, expr->LeftItem, nullptr, true);
        Join->NestedJoin = inner;
        Join->Kind = 2;
        if (inner) {
          GiveAlias(inner, expr);
          inner->GetKeywordTokens()->Add(KeywordAt(expr, 0));
          inner->GetKeywordTokens()->Add(KeywordAt(expr, 1));
          ++inner->NestLevel;
        }
        break;
      }
      if (Join) {
        // The closing token goes in first and the opening one then pushes it along at the same
        // position. With ( ) present and NestLevel 1, the second pair lands between them, giving (
        // ( ) ), the order Compose reads.
        Join->GetKeywordTokens()->Insert(Join->NestLevel, KeywordAt(expr, 1));
        Join->GetKeywordTokens()->Insert(Join->NestLevel, KeywordAt(expr, 0));
      } else {
        Join = Statement->NewModelObject<TLzJoin>();
        GiveAlias(Join, expr);
        Join->GetKeywordTokens()->Add(KeywordAt(expr, 0));
        Join->GetKeywordTokens()->Add(KeywordAt(expr, 1));
      }
      ++Join->NestLevel;
      Node = expr->LeftItem;
      continue;
    }
    // The expression waits until everything to its left is built. For a join b join c, the one
    // that brings c is pushed first and the one that brings b second; popping gives b, then c,
    // which is source order.
    waiting.Push(expr);
    if (NodeCast<TLz_JoinExpr>(expr->LeftItem)) {
      // A join has already been opened by a parenthesis above, so another parenthesis further down
      // this chain must not be merged into it.
      if (Join) Nested = true;
      Node = expr->LeftItem;
      continue;
    }
    if (expr->LeftItem && expr->LeftItem->NodeKind == nkTableRef) {
      if (Join == nullptr) Join = Statement->NewModelObject<TLzJoin>();
      TLzTable* table = BuildTableFromReference(Statement, expr->LeftItem);
      Join->Table = table;
      if (table) table->Join = Join;
      Join->Kind = 1;
    }
    break;
  }
  while (!waiting.Empty()) AddRightItem(Statement, Join, waiting.Pop());
  // Null when no join was passed in and the leftmost item gave none.
  return Join;
}

}  // namespace lz
