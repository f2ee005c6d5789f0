// Raw grammar nodes of statements and of the select level.
#include "nodes/rawnodes.h"

#include <algorithm>
#include <new>

#include "base/lzbasevisitor.h"
#include "db2tokencodes.h"
#include "nodes/nodeparts.h"
#include "nodes/rawclauses.h"
#include "platform/lzerrors.h"

namespace lz {

// ---- TLz_Const -----------------------------------------------------------------------

namespace {

// A constant's words: its keyword tokens; a constant built with its token
// alone (in code, not by a grammar) has that one.
int32_t WordCount(TLz_Const* c) {
  // Keyword tokens take precedence over ValueToken: a constant with three keyword tokens counts 3
  // even if ValueToken is set, one with ValueToken alone counts 1, and one with neither counts 0.
  const int32_t count = KeywordCount(c);
  return count > 0 ? count : (c->ValueToken != nullptr ? 1 : 0);
}
// Follows the same precedence as WordCount, so callers keep i below that count. Without keyword
// tokens i is ignored and ValueToken is returned, which is null when the count is 0.
TSourceToken* Word(TLz_Const* c, int32_t i) {
  return KeywordCount(c) > 0 ? KeywordAt(c, i) : c->ValueToken;
}

// Whether a constant's XML and walk take its first word alone: all but the
// several-word kinds (and TLz_Const::kFirstWordStandsKind among them).
bool TakesFirstWordOnly(uint16_t Kind) {
  return TLz_Const::ShapeOf(Kind) != TLz_Const::TShape::AllKeywords ||
         Kind == TLz_Const::kFirstWordStandsKind;
}

// The words a constant's XML and walk take.
int32_t XmlWordCount(TLz_Const* c) {
  const int32_t count = WordCount(c);
  // For a constant holding three keyword tokens, a several-word kind gives 3 here and every other
  // kind gives 1; zero words stay zero, so the callers' loops never ask for a word that is not
  // there.
  if (!TakesFirstWordOnly(c->ConstKind)) return count;
  return count > 0 ? 1 : 0;
}
}  // namespace

TLz_Const::TRareParts& TLz_Const::Parts() {
  // The parts are made on the first request, and KeepForDestroy() runs only on the call that makes
  // them. Code that merely reads goes through PartsIfMade() instead, so that looking at a constant
  // does not allocate parts for it.
  if (!FParts) {
    FParts = std::make_unique<TRareParts>();
    KeepForDestroy();
  }
  return *FParts;
}

WideString TLz_Const::Text(bool Pretty) {
  TLzEmitter text = TLzEmitter::ForText(Pretty);
  switch (ShapeOf(ConstKind)) {
    case TShape::AllKeywords:
      // The text takes every word, by WordCount, while the XML and the walk use XmlWordCount. The
      // two differ for kFirstWordStandsKind: its text has all its words but its XML and walk only
      // the first.
      for (int32_t i = 0; i < WordCount(this); ++i) text.Part(Word(this, i));
      break;
    case TShape::Enclosed:
      // An enclosed constant whose parts were never made gives an empty text.
      if (const TRareParts* p = PartsIfMade())
        text.Part(p->FirstToken).Part(p->Operand).Part(p->LastToken);
      break;
    case TShape::OneToken:
      text.Glue(Word(this, 0));
      break;
  }
  return text.Text;
}

WideString TLz_Const::GetAsText() {
  // A replacement text stands in for the plain text only; the pretty text and the XML are still
  // built from the tokens.
  if (!GetReplacementText().empty()) return GetReplacementText();
  return Text(false);
}

WideString TLz_Const::GetPrettyText() { return Text(true); }

WideString TLz_Const::GetAsXml() {
  WideString xml = u"<const>";
  auto add = [&](const WideString& part) { AppendOnNewLine(xml, part); };
  if (ShapeOf(ConstKind) == TShape::Enclosed) {
    if (const TRareParts* p = PartsIfMade()) {
      if (p->FirstToken) add(p->FirstToken->GetAsXml());
      if (p->Operand) add(p->Operand->GetAsXml());
      if (p->LastToken) add(p->LastToken->GetAsXml());
    }
  } else {
    for (int32_t i = 0; i < XmlWordCount(this); ++i) add(Word(this, i)->GetAsXml());
  }
  AppendOnNewLine(xml, u"</const>");
  return xml;
}

// Fills Words and returns how many were written, or -1 when the constant cannot be visited as a
// leaf: an enclosed one has an operand node to walk, and one with more than kMostLeafWords words
// would overrun the caller's array. Zero is a valid count, not a failure.
int32_t TLz_Const::LeafWordsOfSeveral(TLzVisitedAbs** Words) {
  if (ShapeOf(ConstKind) == TShape::Enclosed) return -1;
  // The several-word kinds have a few.
  const int32_t count = XmlWordCount(this);
  if (count > kMostLeafWords) return -1;
  for (int32_t i = 0; i < count; ++i) Words[i] = Word(this, i);
  return count;
}

void TLz_Const::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    TLzVisitedAbs* words[kMostLeafWords];
    // A count of zero or more makes a single VisitLeaf call replace PreVisit, the word walks and
    // PostVisit. A negative count falls through to the full walk below, which covers the same
    // words one by one.
    if (const int32_t count = LeafWords(words); count >= 0) {
      Visitor->VisitLeaf(this, words, count);
      return;
    }
    Visitor->PreVisit(this);
    if (ShapeOf(ConstKind) == TShape::Enclosed) {
      if (const TRareParts* p = PartsIfMade()) {
        Walk(p->FirstToken, Visitor);
        Walk(p->Operand, Visitor);
        Walk(p->LastToken, Visitor);
      }
    } else {
      for (int32_t i = 0; i < XmlWordCount(this); ++i) Walk(Word(this, i), Visitor);
    }
    Visitor->PostVisit(this);
  });
}


// ---- TLz_SelectStmt ------------------------------------------------------------------

TLz_SelectStmt::~TLz_SelectStmt() {
  // Parts made in an arena go with its blocks.
  if (Arena() == nullptr) delete FRare;
}

TLz_SelectStmt::TRareParts& TLz_SelectStmt::Rare() {
  // The destructor does not delete parts that live in an arena, so their destructor never runs.
  // The assertion keeps anyone from adding a member, such as a string or a smart pointer, that
  // would need it.
  static_assert(std::is_trivially_destructible_v<TRareParts>, "dropped with the arena blocks");
  return MakeNodePart(Arena(), FRare);
}

// The keyword tokens start with n left parentheses, outermost first, then n right ones, innermost
// first, and only then SELECT. Adding pair 2 to "(1 )1 SELECT" gives "(2 (1 )1 )2 SELECT".
void TLz_SelectStmt::EncloseInParentheses(TSourceToken* LeftParen, TSourceToken* RightParen) {
  const int32_t n = ParenthesisCount();
  TLzKeywordTokensRef keywords = GetKeywordTokens();
  LZ_ASSERT(keywords->Count() >= 2 * n, "parentheses of a query out of step");
  // The right parenthesis goes in first, while 2 * n is still the position just after the existing
  // pairs. Inserting the left one first would shift everything by one and put the right one before
  // the last existing parenthesis.
  keywords->Insert(2 * n, RightParen);
  keywords->Insert(0, LeftParen);
  // The count must grow together with the two tokens, because the position of the SELECT keyword
  // is worked out from it.
  ++OuterParenCount;
}

// Only the counts change hands. The tokens stay where they are and the sum of the two counts is
// the same, so positions derived from the total still hold.
void TLz_SelectStmt::MoveOuterParenthesesInside() {
  InnerParenCount += OuterParenCount;
  OuterParenCount = 0;
}

// SELECT follows the parenthesis pairs: index 0 for a bare query, index 4 for one in two pairs.
TSourceToken* TLz_SelectStmt::SelectKeyword() { return KeywordAt(this, 2 * ParenthesisCount()); }

// ---- select list, table references, join qualifiers ----------------------------------

namespace {
void WalkKeywordTokens(TLz_Node* Node, int32_t From, int32_t To, TLzVisitorAbs* Visitor) {
  // The range is half open, from From up to but not including To, and is cut to the tokens the
  // node has, so a node with fewer tokens than the caller expects is walked without reading past
  // its end.
  const int32_t end = std::min(To, KeywordCount(Node));
  for (int32_t i = From; i < end; ++i) Walk(KeywordAt(Node, i), Visitor);
}
void WalkAllKeywordTokens(TLz_Node* Node, TLzVisitorAbs* Visitor) {
  WalkKeywordTokens(Node, 0, KeywordCount(Node), Visitor);
}
}  // namespace

void TLz_ResTarget::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    Walk(Value, Visitor);
    Walk(AliasClause, Visitor);
    Visitor->PostVisit(this);
  });
}

TLz_TableRef::~TLz_TableRef() {
  // Parts made in an arena go with its blocks.
  if (Arena() != nullptr) return;
  // FRare is declared as the small parentheses part but may point to the full TRareParts derived
  // from it. Neither has a virtual destructor, so the flag has to choose the type that was really
  // allocated.
  if (FParensOnly) {
    delete FRare;
  } else {
    delete static_cast<TRareParts*>(FRare);
  }
}

TLz_TableRef::TRareParts& TLz_TableRef::Rare() {
  static_assert(std::is_trivially_destructible_v<TRareParts>, "dropped with the arena blocks");
  // Full parts are needed when there are none yet or when only the small parentheses part exists.
  // In the second case the small part is replaced, so a pointer to it taken earlier must not be
  // used after this call.
  if (FRare == nullptr || FParensOnly) {
    TLzNodeArena* arena = Arena();
    TRareParts* made = nullptr;
    MakeNodePart(arena, made);
    // The column parentheses already recorded are copied into the base portion of the new part, so
    // the upgrade does not lose them.
    if (FRare != nullptr) {
      // The parentheses' part, in an arena, goes with its blocks.
      static_cast<TColumnParens&>(*made) = *FRare;
      if (arena == nullptr) delete FRare;
    }
    // The pointer and the flag change together: the cast below and the destructor both rely on the
    // flag to know what FRare points to.
    FRare = made;
    FParensOnly = false;
  }
  return *static_cast<TRareParts*>(FRare);
}

void TLz_TableRef::SetColumnParens(TSourceToken* Left, TSourceToken* Right) {
  if (FRare == nullptr) {
    // With nothing made and nothing to record, no part is allocated. Once a part exists, small or
    // full, null arguments are written into it and so clear the earlier parentheses.
    if (Left == nullptr && Right == nullptr) return;
    MakeNodePart(Arena(), FRare);
    FParensOnly = true;
  }
  FRare->ColumnLeftParen = Left;
  FRare->ColumnRightParen = Right;
}

void TLz_TableRef::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    // An empty constant part stands in when the reference has none, so the walks below can name
    // each field without a check and the walk itself never allocates.
    static constexpr TRareParts kNone{};
    const TRareParts& rare = Full() != nullptr ? *Full() : kNone;
    // The parentheses are read through the base type because they are present in both forms of
    // FRare, while the other fields exist only in the full one.
    const TColumnParens& parens =
        FRare != nullptr ? *FRare : static_cast<const TColumnParens&>(kNone);
    Walk(rare.TableToken, Visitor);
    Walk(rare.TableLeftParen, Visitor);
    Walk(rare.OnlyToken, Visitor);
    Walk(LeftParen, Visitor);
    Walk(ReferencedNode, Visitor);
    Walk(RightParen, Visitor);
    Walk(rare.TableRightParen, Visitor);
    Walk(rare.OracleClause, Visitor);
    Walk(rare.SampleClause, Visitor);
    Walk(rare.FlashbackClause, Visitor);
    Walk(AliasClause, Visitor);
    if (ArgListFlag != 0) {
      // name [alias] ( arguments ): the parentheses are the keyword tokens.
      Walk(KeywordAt(this, 0), Visitor);
      IterateNodeList(rare.TargetArgList, Visitor, true);
      Walk(KeywordAt(this, 1), Visitor);
    }
    Walk(parens.ColumnLeftParen, Visitor);
    IterateNodeList(ColumnList, Visitor, true);
    Walk(parens.ColumnRightParen, Visitor);
    Visitor->PostVisit(this);
  });
}

void TLz_JoinQual::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    // A USING list takes precedence: OnCondition is not walked when one is present. With the
    // tokens USING ( and ), the first two are visited before the columns and the third after them.
    if (UsingList != nullptr) {
      WalkKeywordTokens(this, 0, 2, Visitor);  // USING (
      IterateNodeList(UsingList, Visitor, true);
      WalkKeywordTokens(this, 2, KeywordCount(this), Visitor);
    } else {
      WalkAllKeywordTokens(this, Visitor);
      Walk(OnCondition, Visitor);
    }
    Visitor->PostVisit(this);
  });
}

void TLz_for_update_clause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    WalkAllKeywordTokens(this, Visitor);
    IterateNodeList(OfList, Visitor, true);
    // Only the keyword tokens of the wait part are visited, after the OF list; the visitor does
    // not meet WaitNode itself.
    WalkAllKeywordTokens(WaitNode, Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_SortGroupBy -----------------------------------------------------------------

WideString TLz_SortGroupBy::Text(bool Pretty) {
  TLzEmitter text = TLzEmitter::ForText(Pretty);
  // Form chooses which group of fields is meaningful: 1 is a sort key with its direction, operator
  // and nulls order, 2 and 3 are token forms. Any other value gives an empty text, and the walk
  // makes the same choice.
  switch (Form) {
    case 1:
      if (!SortKeyIsQuery()) text.Glue(SortKey);
      // Blanks are written whatever came before: a query key leaves the blank.
      if (DirectionToken) text.Lit(u" ").Glue(DirectionToken);
      if (UsingOperatorToken) text.Lit(u" ").Glue(UsingOperatorToken);
      if (HasNullsPart()) {
        text.Lit(u" ").Glue(KeywordAt(NullsNode, 0)).Lit(u" ").Glue(KeywordAt(NullsNode, 1));
      }
      break;
    case 2:
      text.Part(Form2Token1).Part(Form2Token2).Part(Designator);
      break;
    case 3:
      text.Part(Form3Token1).Part(Form3Token2);
      break;
    default:
      break;
  }
  return text.Text;
}

void TLz_SortGroupBy::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    switch (Form) {
      case 1:
        // A sort key that is a query is left out of the walk, as it is out of the text and the
        // layout.
        if (!SortKeyIsQuery()) Walk(SortKey, Visitor);
        Walk(DirectionToken, Visitor);
        Walk(UsingOperatorToken, Visitor);
        if (HasNullsPart()) {
          Walk(KeywordAt(NullsNode, 0), Visitor);
          Walk(KeywordAt(NullsNode, 1), Visitor);
        }
        break;
      case 2:
        Walk(Form2Token1, Visitor);
        Walk(Form2Token2, Visitor);
        Walk(Designator, Visitor);
        break;
      case 3:
        Walk(Form3Token1, Visitor);
        Walk(Form3Token2, Visitor);
        break;
      default:
        break;
    }
    Visitor->PostVisit(this);
  });
}

void TLz_SortGroupBy::LayoutChildren() {
  // Forms 2 and 3 have no sort key to lay out, so they do nothing here.
  if (Form == 1 && SortKey != nullptr && !SortKeyIsQuery()) {
    SortKey->Layout(this, false, 0, 0, nullptr, 0);
  }
}

// ---- TLz_hierarchial_query_clause ----------------------------------------------------

void TLz_hierarchial_query_clause::SetParts(TSourceToken* AStartToken, TSourceToken* AWithToken,
                                            TSourceToken* AConnectToken, TSourceToken* AByToken,
                                            TSourceToken* ANocycleToken,
                                            TLz_Node* AConnectByCondition,
                                            TLz_Node* AStartWithCondition, bool AStartWithFirst) {
  StartKeyword = AStartToken;
  WithToken = AWithToken;
  ConnectToken = AConnectToken;
  ByToken = AByToken;
  NocycleToken = ANocycleToken;
  ConnectByCondition = AConnectByCondition;
  StartWithCondition = AStartWithCondition;
  // This flag records which part was written first. The text, the walk and the layout all follow
  // it, so they keep the source order.
  StartWithFirst = AStartWithFirst;
}

WideString TLz_hierarchial_query_clause::Text(bool Pretty) {
  TLzEmitter text = TLzEmitter::ForText(Pretty);
  auto condition = [&](TLz_Node* c) {
    if (c == nullptr) return;
    // The blank is written only when something precedes the condition, so a condition without its
    // keywords does not start with one.
    if (!text.Text.empty()) text.Lit(u" ");
    if (Pretty) {
      text.Indented(c->GetPrettyText(), 0);
    } else {
      text.Glue(c);
    }
  };
  auto startWith = [&] {
    text.Part(StartKeyword).Part(WithToken);
    condition(StartWithCondition);
  };
  auto connectBy = [&] {
    text.Part(ConnectToken).Part(ByToken).Part(NocycleToken);
    condition(ConnectByCondition);
  };
  if (StartWithFirst) {
    startWith();
    connectBy();
  } else {
    connectBy();
    // With CONNECT BY first, START WITH is optional, and its condition decides whether it is
    // written: without one, its keywords are left out too. The walk applies the same test.
    if (StartWithCondition) startWith();
  }
  return text.Text;
}

void TLz_hierarchial_query_clause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    auto startWith = [&] {
      Walk(StartKeyword, Visitor);
      Walk(WithToken, Visitor);
      Walk(StartWithCondition, Visitor);
    };
    auto connectBy = [&] {
      Walk(ConnectToken, Visitor);
      Walk(ByToken, Visitor);
      Walk(NocycleToken, Visitor);
      Walk(ConnectByCondition, Visitor);
    };
    if (StartWithFirst) {
      startWith();
      connectBy();
    } else {
      connectBy();
      if (StartWithCondition) startWith();
    }
    Visitor->PostVisit(this);
  });
}

void TLz_hierarchial_query_clause::LayoutChildren() {
  // Each condition keeps the lines it continues on under the keyword that
  // opens the clause: START when START WITH comes first, else CONNECT.
  TSourceToken* offset = StartWithFirst ? StartKeyword : ConnectToken;
  auto layout = [&](TLz_Node* condition) {
    if (condition != nullptr) condition->Layout(this, false, 0, 0, offset, 0);
  };
  if (StartWithFirst) {
    layout(StartWithCondition);
    layout(ConnectByCondition);
  } else {
    layout(ConnectByCondition);
    layout(StartWithCondition);
  }
}

void TLz_hierarchial_query_clause::AppendIndentedText(TLz_Node* Target) {
  const TLzNodeFormat* format = FormatIfMade();
  // Does nothing when this clause has no format yet, rather than making one just to read an empty
  // text from it. Otherwise the text is added after what the target already holds.
  if (format == nullptr || Target == nullptr) return;
  Target->Format().ComposedText += format->ComposedText;
}

// ---- TLz_CreateViewSqlStatement ------------------------------------------------------

void TLz_CreateViewSqlStatement::SetViewClause(TLz_Node* Clause) {
  // All three fields are cleared first, so at most one is set afterwards. A null clause or one of
  // another kind leaves all of them null.
  ViewClause23 = ViewClause24 = ViewClause25 = nullptr;
  if (Clause == nullptr) return;
  switch (Clause->NodeKind) {
    case nkOracleViewAliasClause:
      ViewClause23 = Clause;
      break;
    case nkOracleViewClause24:
      ViewClause24 = Clause;
      break;
    case nkOracleViewClause25:
      ViewClause25 = Clause;
      break;
    default:
      break;
  }
}

// ---- grammar-action routines ---------------------------------------------------------

void AttachSelectOptions(TLz_SelectStmt* Select, TLz_List* OrderByList, TLz_Node* ForClause,
                         TLz_Node* Limit, TLz_Node* /*Extra*/) {
  // Null arguments leave what the query already has untouched. The options are stored one after
  // another, so when a later one throws, those before it are already attached.
  if (Select == nullptr) return;
  if (OrderByList != nullptr) {
    if (Select->OrderByList != nullptr) throw Exception("Multiple ORDER BY clauses not allowed");
    Select->OrderByList = OrderByList;
  }
  if (ForClause != nullptr) {
    // Only a locking clause already there is a second one; a second SQL
    // Server FOR clause replaces the first.
    if (Select->ForUpdateClause() != nullptr) {
      throw Exception("Multiple FOR UPDATE clauses not allowed");
    }
    if (ForClause->NodeKind == nkForUpdateClause) {
      Select->Rare().ForUpdateClause = ForClause;
    } else if (ForClause->NodeKind == nkMssqlForClause) {
      Select->Rare().ForClause = ForClause;
    }
  }
  if (Limit != nullptr) {
    // A LIMIT outside parentheses never replaces one inside: the rows the
    // inner one picks would be lost from the rebuilt query.
    if (Select->LimitClause() != nullptr) throw Exception("Multiple LIMIT clauses not allowed");
    Select->Rare().LimitClause = Limit;
  }
}

void AttachDb2SelectOptions(TLz_SelectStmt* Select, TLz_List* OptionList) {
  if (Select == nullptr) return;
  if (OptionList == nullptr) {
    // Clearing the list must not create the rare parts merely to store a null in them. The single
    // clause fields are not reset here.
    if (Select->RareIfMade() != nullptr) Select->Rare().Db2OptionList = nullptr;
    return;
  }
  Select->Rare().Db2OptionList = OptionList;
  for (int32_t i = 0; i < OptionList->Count(); ++i) {
    TLz_Node* item = AsNode(OptionList->GetItem(i));
    if (item == nullptr) continue;
    // The tag is the item's position in the list counted from 1. Null items are skipped but still
    // use up a number: for a, null, b the tags are 1 and 3.
    item->SetTag(i + 1);
    switch (item->NodeKind) {
      case nkForUpdateClause:
        // Unlike AttachSelectOptions, a repeated option does not throw: the later item replaces
        // the earlier one in its field, while both stay in the list.
        Select->Rare().ForUpdateClause = item;
        break;
      case nkMssqlForClause:
        Select->Rare().ForClause = item;
        break;
      case nkDummy: {
        auto* dummy = NodeCast<TLz_DummyNode>(item);
        // Two kinds of option arrive as dummy nodes, told apart by the token in Slot1. A dummy
        // without a token there, or with any code other than the isolation one, is filed as the
        // OPTIMIZE FOR clause.
        TSourceToken* with = dummy ? AsToken(dummy->Slot(1)) : nullptr;
        if (with != nullptr && with->TokenCode == db2::TK_WITH_ISOLATION) {
          Select->Rare().IsolationClause = item;
        } else {
          Select->Rare().OptimizeForClause = item;
        }
        break;
      }
      default:
        break;
    }
  }
}

bool NodeTokenIsField(TLz_Node* Node) {
  auto* attr = NodeCast<TLz_Attr>(Node);
  // A node of another class, or a name without a relname token, counts as not being a field.
  return attr != nullptr && attr->relname != nullptr && attr->relname->DbObjType == dotField;
}

}  // namespace lz
