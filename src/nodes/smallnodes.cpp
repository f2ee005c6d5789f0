// Type names, DISTINCT, the general-purpose node, alias clauses and joins.
#include "nodes/smallnodes.h"

#include <memory>
#include <new>
#include <typeinfo>

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/nodeparts.h"

namespace lz {

namespace {

// " " + the text, only for a set item.
void AddWord(WideString& Text, TLzVisitedAbs* Item, bool Pretty) {
  // The blank and the word come or go together: a null item adds neither, so callers can pass
  // optional words one after another without testing them first.
  if (Item != nullptr) Text += u" " + ItemText(Item, Pretty);
}

// Whether the type writes its character-set part. The grammar may leave an
// empty one: the plain text keeps the blank that stands for it, the
// formatted text writes nothing, so that what follows the type comes after
// one blank.
bool HasCharset(TLz_DummyNode* Charset, bool Pretty) {
  return Charset != nullptr && (!Pretty || Charset->Slot(1) != nullptr);
}

}  // namespace

// ---- TLz_TypeName ---------------------------------------------------------------------

void TLz_TypeName::SetTypeNameToken(TSourceToken* Token) {
  // A null token clears the word. A token held before is only let go of and keeps its dotDatatype
  // mark.
  TypeWord1 = Token;
  if (Token != nullptr) Token->DbObjType = dotDatatype;
}

void TLz_TypeName::SetTypeNameToken2(TSourceToken* Token) {
  TypeWord2 = Token;
  if (Token != nullptr) Token->DbObjType = dotDatatype;
}

void TLz_TypeName::SetTypeNameToken3(TSourceToken* Token) {
  TypeWord3 = Token;
  if (Token != nullptr) Token->DbObjType = dotDatatype;
}

// Array bounds come after the whole type, whichever layout TypeText chose. Two bounds, the first
// with the token 3 and the second without one, turn integer into integer[3][].
WideString TLz_TypeName::Text(bool Pretty) {
  WideString text = TypeText(Pretty);
  if (ArrayBounds != nullptr) {
    for (int32_t i = 0; i < ArrayBounds->Count(); ++i) {
      auto* bound = dynamic_cast<TLzValue*>(AsNode(ArrayBounds->GetItem(i)));
      // The brackets stand outside the test of the bound, so an item that is no TLzValue, or has
      // no token, still writes "[]" and the number of dimensions is kept.
      text += u'[';
      if (bound != nullptr && bound->Token != nullptr) text += ItemText(bound->Token, Pretty);
      text += u']';
    }
  }
  return text;
}

// TypeCode picks the layout: the special codes return from the switch, every other code falls out
// of it into the general layout below. Iterate has the same switch and the same order of words, so
// a word added to one needs its place in the other, or text and walk drift apart.
WideString TLz_TypeName::TypeText(bool Pretty) {
  auto t = [Pretty](TLzVisitedAbs* item) { return ItemText(item, Pretty); };
  WideString text;
  switch (TypeCode) {
    case kTypeCodeEnum:
    case kTypeCodeSet:
      // The values go through GetListPrettyText whatever Pretty says, so the plain text holds the
      // formatted list too.
      text = t(TypeWord1) + t(LeftParen) + GetListPrettyText(ValueList) + t(RightParen);
      // All five words: a COLLATE after the character set is part of the
      // type as much as the set is.
      if (HasCharset(CharsetNode, Pretty)) {
        text += u" " + t(CharsetNode->Slot(1));
        for (int32_t n = 2; n <= 5; ++n) AddWord(text, CharsetNode->Slot(n), Pretty);
      }
      return text;
    case kTypeCodeInterval:
    case kTypeCodeInterval2:
      text = t(IntervalWord1);
      AddWord(text, IntervalWord2, Pretty);
      // The parentheses are written only together with their number. The words INTERVAL, DAY, TO
      // and SECOND with length 3 and scale 2 give INTERVAL DAY(3) TO SECOND(2); without the two
      // numbers both pairs are left out.
      if (LengthToken != nullptr) text += t(LeftParen) + t(LengthToken) + t(RightParen);
      AddWord(text, IntervalWord3, Pretty);
      AddWord(text, IntervalWord4, Pretty);
      if (ScaleToken != nullptr) text += t(LeftParen2) + t(ScaleToken) + t(RightParen2);
      return text;
    case kTypeCodePercentType:
    case kTypeCodePercentRowType:
      // The parts are joined without blanks: a reference emp.sal followed by the words % and TYPE
      // gives emp.sal%TYPE.
      return t(RefNode) + t(TypeWord1) + t(TypeWord2);
    case kTypeCodeDottedName:
      return t(RefNode);
    default:
      break;
  }
  // Words before the type name bring their blank after them, unlike AddWord, so that the text
  // never begins with a blank.
  if (LeadWord1 != nullptr) text += t(LeadWord1) + u" ";
  if (LeadWord2 != nullptr) text += t(LeadWord2) + u" ";
  text += t(TypeWord1);
  if (ModifierList != nullptr) {
    for (int32_t i = 0; i < ModifierList->Count(); ++i) {
      auto* item = NodeCast<TLz_DummyNode>(ModifierList->GetItem(i));
      if (item == nullptr) continue;
      AddWord(text, item->Slot(1), Pretty);
      AddWord(text, item->Slot(2), Pretty);
      if (item->Slot(3) != nullptr) {
        auto* token = AsToken(item->Slot(3));
        // An opening parenthesis sits directly against the word before it, anything else in slot 3
        // gets a blank. Slots holding A, nothing, "(", 5 and ")" add " A(5)". A slot 3 that is a
        // node and no token counts as a word.
        if (token == nullptr || token->GetTokenText() != u"(") text += u' ';
        text += t(item->Slot(3));
      }
      text += t(item->Slot(4)) + t(item->Slot(5));
    }
  }
  AddWord(text, MidWord, Pretty);
  AddWord(text, TypeWord2, Pretty);
  AddWord(text, TypeWord3, Pretty);
  // Each parenthesis is written if its own token is set, not because a length is there. DECIMAL
  // with length 10 and scale 2 gives DECIMAL(10,2); VARCHAR2 with length 10 and the SizeWord CHAR
  // gives VARCHAR2(10 CHAR), the blank coming from AddWord.
  text += t(LeftParen);
  if (LengthToken != nullptr) text += t(LengthToken) + t(LengthUnitToken);
  AddWord(text, SizeWord, Pretty);
  if (ScaleToken != nullptr) text += t(GetAltSeparatorToken()) + t(ScaleToken);
  text += t(RightParen);
  AddWord(text, AfterWord1, Pretty);
  AddWord(text, AfterWord2, Pretty);
  if (HasCharset(CharsetNode, Pretty)) {
    text += u" " + t(CharsetNode->Slot(1));
    for (int32_t n = 2; n <= 5; ++n) AddWord(text, CharsetNode->Slot(n), Pretty);
  }
  // The first word decides for the group: the second and third are written, and in Iterate
  // visited, only when TrailGroup1 is set. The TrailWord fields below are independent of each
  // other.
  if (TrailGroup1 != nullptr) {
    AddWord(text, TrailGroup1, Pretty);
    AddWord(text, TrailGroup2, Pretty);
    AddWord(text, TrailGroup3, Pretty);
  }
  AddWord(text, TrailWord1, Pretty);
  AddWord(text, TrailWord2, Pretty);
  AddWord(text, TrailWord3, Pretty);
  AddWord(text, TrailWord4, Pretty);
  return text;
}

WideString TLz_TypeName::GetAsText() {
  const WideString& replacement = GetReplacementText();
  // A replacement text, when there is one, stands for the whole type, array bounds included. It
  // reaches GetAsXml through this method, while GetPrettyText builds from the tokens without
  // asking for it.
  if (!replacement.empty()) return replacement;
  return Text(false);
}

WideString TLz_TypeName::GetPrettyText() {
  // Asking for the formatted text changes the tokens. The marks are set before the text is built
  // because CaseOptionOf takes DbObjType into account, and a word may have been put into its field
  // without the setter that marks it.
  if (TypeWord1 != nullptr) TypeWord1->DbObjType = dotDatatype;
  if (TypeWord2 != nullptr) TypeWord2->DbObjType = dotDatatype;
  return Text(true);
}

// The text goes through the escaper: a type name may hold quoted words.
WideString TLz_TypeName::GetAsXml() {
  return u"<typename>" + XmlEscape(GetAsText()) + u"</typename>";
}

void TLz_TypeName::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    auto must = [&](TLzVisitedAbs* item) {
      // The mandatory words are visited without a test: a missing one ends
      // this walk, as any failure inside it does.
      LZ_ASSERT(item != nullptr, "type name word is null");
      item->Iterate(Visitor);
    };
    switch (TypeCode) {
      case kTypeCodeEnum:
      case kTypeCodeSet:
        must(TypeWord1);
        must(LeftParen);
        IterateNodesWithSeparators(ValueList, Visitor);
        must(RightParen);
        if (CharsetNode != nullptr) {
          must(CharsetNode->Slot(1));
          for (int32_t n = 2; n <= 5; ++n) Walk(CharsetNode->Slot(n), Visitor);
        }
        break;
      case kTypeCodeInterval:
      case kTypeCodeInterval2:
        must(IntervalWord1);
        Walk(IntervalWord2, Visitor);
        // As in the text, the parentheses of an interval are visited only along with the number
        // they enclose.
        if (LengthToken != nullptr) {
          Walk(LeftParen, Visitor);
          Walk(LengthToken, Visitor);
          Walk(RightParen, Visitor);
        }
        Walk(IntervalWord3, Visitor);
        Walk(IntervalWord4, Visitor);
        if (ScaleToken != nullptr) {
          Walk(LeftParen2, Visitor);
          Walk(ScaleToken, Visitor);
          Walk(RightParen2, Visitor);
        }
        break;
      case kTypeCodePercentType:
      case kTypeCodePercentRowType:
        must(RefNode);
        must(TypeWord1);
        Walk(TypeWord2, Visitor);
        break;
      case kTypeCodeDottedName:
        must(RefNode);
        break;
      default:
        Walk(LeadWord1, Visitor);
        Walk(LeadWord2, Visitor);
        must(TypeWord1);
        if (ModifierList != nullptr) {
          for (int32_t i = 0; i < ModifierList->Count(); ++i) {
            auto* item = NodeCast<TLz_DummyNode>(ModifierList->GetItem(i));
            if (item == nullptr) continue;
            for (int32_t n = 1; n <= 5; ++n) Walk(item->Slot(n), Visitor);
          }
        }
        Walk(MidWord, Visitor);
        Walk(TypeWord2, Visitor);
        Walk(TypeWord3, Visitor);
        Walk(LeftParen, Visitor);
        Walk(LengthToken, Visitor);
        Walk(LengthUnitToken, Visitor);
        Walk(SizeWord, Visitor);
        // The separator belongs to the scale: without a scale neither is visited, just as neither
        // is written.
        if (ScaleToken != nullptr) {
          Walk(GetAltSeparatorToken(), Visitor);
          Walk(ScaleToken, Visitor);
        }
        Walk(RightParen, Visitor);
        Walk(AfterWord1, Visitor);
        Walk(AfterWord2, Visitor);
        if (CharsetNode != nullptr) {
          must(CharsetNode->Slot(1));
          for (int32_t n = 2; n <= 5; ++n) Walk(CharsetNode->Slot(n), Visitor);
        }
        if (TrailGroup1 != nullptr) {
          Walk(TrailGroup1, Visitor);
          Walk(TrailGroup2, Visitor);
          Walk(TrailGroup3, Visitor);
        }
        Walk(TrailWord1, Visitor);
        Walk(TrailWord2, Visitor);
        Walk(TrailWord3, Visitor);
        Walk(TrailWord4, Visitor);
        break;
    }
    if (ArrayBounds != nullptr) {
      for (int32_t i = 0; i < ArrayBounds->Count(); ++i) {
        // Only the number's token is visited, not the TLzValue that holds it. An empty bound gives
        // the visitor nothing, though Text writes "[]" for it.
        if (auto* bound = dynamic_cast<TLzValue*>(AsNode(ArrayBounds->GetItem(i)))) Walk(bound->Token, Visitor);
      }
    }
    Visitor->PostVisit(this);
  });
}

void TLz_TypeName::MarkSpacing() {
  // The option is reduced to 0 or 1 blank, and the same count is used on both inner sides of the
  // parentheses.
  const int32_t inside = FmtOpt()->SpaceInsideDatatypeParentheses != 0 ? 1 : 0;
  if (LeftParen != nullptr) LeftParen->SetSpaceAfter(inside);
  if (RightParen != nullptr) {
    // The request normally lands on the solid token before the parenthesis, as that token's
    // SpaceAfter. For an empty pair this is the left parenthesis set just above, which receives
    // the same count again, so the blanks do not add up.
    RightParen->RequestSpaceBefore(inside);
    RightParen->SetSpaceAfter(1);
    // One blank after the type is the default; a comma or a closing parenthesis next takes it
    // back, so that "DECIMAL(10,2) , b" is laid out without a blank before the comma. Comments are
    // passed over in this search, and with no next token the default stays.
    TSourceToken* next = RightParen->GetSolidNeighbour(1, false);
    if (next != nullptr && (next->GetTokenText() == u"," || next->GetTokenText() == u")")) {
      RightParen->SetSpaceAfter(0);
    }
  }
}

// ---- TLz_SelectDistinct ---------------------------------------------------------------

TSourceToken* TLz_SelectDistinct::Keyword(int32_t Index) {
  // An index past the end gives null rather than failing, so a clause with fewer keywords than its
  // form expects can still be written and walked. There is no test for a negative index; the
  // callers pass 0 to 3.
  if (KeywordTokens() == nullptr || Index >= KeywordTokens()->Count()) return nullptr;
  return KeywordTokens()->GetToken(Index);
}

WideString TLz_SelectDistinct::Text(bool Pretty) {
  switch (DistinctForm) {
    case dfDistinctOn:
      // This form needs four keywords in this order: DISTINCT, ON, "(" and ")". The only blank
      // added here is between the first two, so a list of the single item a gives DISTINCT ON(a).
      return ItemText(Keyword(0), Pretty) + u" " + ItemText(Keyword(1), Pretty) +
             ItemText(Keyword(2), Pretty) + GetListPrettyText(OnList) +
             ItemText(Keyword(3), Pretty);
    case dfDistinct:
    case dfAll:
    case dfUnique:
    case dfDistinctRow:
      return ItemText(Keyword(0), Pretty);
    default:
      return {};
  }
}

void TLz_SelectDistinct::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    if (DistinctForm == dfDistinctOn) {
      Walk(Keyword(0), Visitor);
      Walk(Keyword(1), Visitor);
      Walk(Keyword(2), Visitor);
      IterateNodesWithSeparators(OnList, Visitor);
      Walk(Keyword(3), Visitor);
    } else if (DistinctForm == dfDistinct ||
               (DistinctForm >= dfAll && DistinctForm <= dfDistinctRow)) {
      Walk(Keyword(0), Visitor);
    }
    // The visitor gets PreVisit and PostVisit for every form, even for dfNone, which has no words
    // between them.
    Visitor->PostVisit(this);
  });
}

// ---- TLz_AliasClause ------------------------------------------------------------------

TLz_AliasClause::~TLz_AliasClause() {
  if (FRare == nullptr) return;
  // The own AS token is made by make_unique even when the node lives in an arena, so it is deleted
  // on both paths, and before the parts that hold the pointer to it.
  delete FRare->OwnAsToken;
  // Parts made in an arena go with its blocks.
  if (Arena() == nullptr) delete FRare;
}

TLz_AliasClause::TRareParts& TLz_AliasClause::Rare() {
  return MakeNodePart(Arena(), FRare);
}

TSourceToken* TLz_AliasClause::GetAsToken() {
  if (AsToken != nullptr) return AsToken;
  // From here on the call may change the clause: it makes the rare parts if they are not there
  // yet. Later calls return the same token.
  TRareParts& rare = Rare();
  if (rare.OwnAsToken == nullptr) {
    // Recorded first: the token made below is then freed with the node.
    KeepForDestroy();
    // The unique_ptr holds the token while InitToken runs, so a failure there does not leak it;
    // release then passes it to the rare parts, whose token the destructor deletes.
    auto own = std::make_unique<TSourceToken>(nullptr);
    InitToken(own.get(), u"as", ttKeyword, 0, 0, -1, -1);
    rare.OwnAsToken = own.release();
  }
  return rare.OwnAsToken;
}

TSourceToken* TLz_AliasClause::GetAliasToken() const {
  if (AliasToken != nullptr) return AliasToken;
  if (AliasNameParts != nullptr && AliasNameParts->Count() > 0) {
    // For a name of the parts a, b and c this is c. The lz:: is needed because inside the class
    // AsToken means the field, not the function.
    return lz::AsToken(AliasNameParts->GetItem(AliasNameParts->Count() - 1));
  }
  return nullptr;
}

WideString TLz_AliasClause::GetAliasText() {
  WideString text;
  // A single AliasToken takes precedence, here and in the other methods; the dotted parts count
  // only without it.
  if (AliasToken != nullptr) {
    text = AliasToken->GetTokenText();
  } else if (AliasNameParts != nullptr) {
    for (int32_t i = 0; i < AliasNameParts->Count(); ++i) {
      if (i > 0) text += u'.';
      text += ItemText(AliasNameParts->GetItem(i), false);
    }
  }
  if (ColumnAliasList() != nullptr) {
    text += u" " + ItemText(LeftParen(), true) +
            GetTokenOrNodeListPrettyText(ColumnAliasList(), false) + ItemText(RightParen(), true);
  }
  // Both kinds of list use the same two parenthesis fields, so a clause is expected to carry one
  // of them: with both set, the parentheses would be written twice.
  if (ListKeywordToken() != nullptr) {
    text += u" " + ItemText(LeftParen(), false) + ItemText(ListKeywordToken(), false) + u" " +
            GetTokenOrNodeListPrettyText(SecondList(), false) + ItemText(RightParen(), false);
  }
  return text;
}

WideString TLz_AliasClause::GetPrettyText() {
  WideString text;
  // WithAs decides, not the presence of a source token: GetAsToken supplies one when AsToken is
  // null, so marking the clause is enough to have AS written.
  if (WithAs()) text = ItemText(GetAsToken(), true);
  WideString alias;
  if (AliasToken != nullptr) {
    alias = ItemText(AliasToken, true);
  } else if (AliasNameParts != nullptr) {
    for (int32_t i = 0; i < AliasNameParts->Count(); ++i) {
      TSourceToken* part = lz::AsToken(AliasNameParts->GetItem(i));
      // A separator hangs on the part that follows it: in a.b the dot is found through b. That is
      // why the first part's separator is not asked for. GetAliasText writes a fixed dot instead.
      if (i > 0 && part != nullptr) alias += ItemText(part->Extra().SeparatorToken, true);
      alias += ItemText(AliasNameParts->GetItem(i), true);
    }
  }
  // The blank needs text on both sides, so an alias without AS does not start with one and an AS
  // without an alias does not end with one.
  if (!text.empty() && !alias.empty()) text += u' ';
  text += alias;
  if (ColumnAliasList() != nullptr) {
    text += ItemText(LeftParen(), true) + GetTokenOrNodeListPrettyText(ColumnAliasList(), false) +
            ItemText(RightParen(), true);
  }
  if (ListKeywordToken() != nullptr) {
    text += ItemText(LeftParen(), true) + ItemText(ListKeywordToken(), true) + u" " +
            GetTokenOrNodeListPrettyText(SecondList(), false) + ItemText(RightParen(), true);
  }
  return text;
}

WideString TLz_AliasClause::GetAsXml() {
  WideString xml = u"<aliasclause withas=\"";
  xml += WithAs() ? u"true" : u"false";
  xml += u"\">";
  if (AliasToken != nullptr) {
    // Each token escapes its own text in GetAsXml. Escaping the result again here would spoil its
    // tags.
    xml += AliasToken->GetAsXml();
  } else if (AliasNameParts != nullptr) {
    for (int32_t i = 0; i < AliasNameParts->Count(); ++i) {
      if (auto* part = lz::AsToken(AliasNameParts->GetItem(i))) xml += part->GetAsXml();
    }
  }
  if (ColumnAliasList() != nullptr) {
    if (LeftParen() != nullptr) xml += LeftParen()->GetAsXml();
    xml += GetTokenOrNodeListXml(ColumnAliasList());
    if (RightParen() != nullptr) xml += RightParen()->GetAsXml();
  }
  return xml + u"</aliasclause>";
}

void TLz_AliasClause::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    // Nearly every alias is a word, perhaps after AS: a leaf of them.
    if ((AliasToken != nullptr || AliasNameParts == nullptr) && ColumnAliasList() == nullptr &&
        ListKeywordToken() == nullptr) {
      // Without AS the first entry is null, but the array is still passed with its full length of
      // two, AS before the alias as in the long walk below.
      TLzVisitedAbs* words[] = {WithAs() ? GetAsToken() : nullptr, AliasToken};
      Visitor->VisitLeaf(this, words, 2);
      // VisitLeaf takes the place of the whole sequence from PreVisit to PostVisit; going on would
      // visit the words twice.
      return;
    }
    Visitor->PreVisit(this);
    if (WithAs()) Walk(GetAsToken(), Visitor);
    if (AliasToken != nullptr) {
      Walk(AliasToken, Visitor);
    } else if (AliasNameParts != nullptr) {
      for (int32_t i = 0; i < AliasNameParts->Count(); ++i) {
        TLzVisitedAbs* item = AliasNameParts->GetItem(i);
        TSourceToken* part = lz::AsToken(item);
        if (i > 0 && part != nullptr) Walk(part->Extra().SeparatorToken, Visitor);
        Walk(item, Visitor);
      }
    }
    if (ColumnAliasList() != nullptr) {
      Walk(LeftParen(), Visitor);
      iteratenamelist(ColumnAliasList(), Visitor, true);
      Walk(RightParen(), Visitor);
    }
    if (ListKeywordToken() != nullptr) {
      Walk(LeftParen(), Visitor);
      Walk(ListKeywordToken(), Visitor);
      iteratenamelist(SecondList(), Visitor, true);
      Walk(RightParen(), Visitor);
    }
    Visitor->PostVisit(this);
  });
}

// ---- TLz_JoinExpr ------------------------------------------------------------------

namespace {
TLz_JoinExpr* LeftJoin(TLz_JoinExpr* Join) {
  TLz_Node* left = Join->LeftItem;
  // The exact type is asked for, not just the kind: a class derived from TLz_JoinExpr may have its
  // own Iterate, which the chain walk would bypass. Such a node counts as an ordinary left item
  // and is reached through Walk.
  return left != nullptr && left->NodeKind == nkJoinExpr && typeid(*left) == typeid(TLz_JoinExpr)
             ? static_cast<TLz_JoinExpr*>(left)
             : nullptr;
}
TSourceToken* JoinWord(TLz_JoinExpr* Join, int32_t Index) {
  const TLzKeywordView words = Join->KeywordTokens();
  return words != nullptr && Index < words->Count() ? words->GetToken(Index) : nullptr;
}
int32_t JoinWordCount(TLz_JoinExpr* Join) {
  return Join->KeywordTokens() != nullptr ? Join->KeywordTokens()->Count() : 0;
}
// What a join writes after its left item.
void WalkJoinRest(TLz_JoinExpr* Join, TLzVisitorAbs* Visitor) {
  if (Join->JoinType == jcParenthesized) {
    // Counting starts at 1 because word 0, the opening parenthesis, has been visited before the
    // left item. With the two words "(" and ")" this visits just the closing one, and the alias
    // follows it.
    for (int32_t i = 1; i < JoinWordCount(Join); ++i) Walk(JoinWord(Join, i), Visitor);
    Walk(Join->DialectPart1, Visitor);
    return;
  }
  if (Join->JoinTypeNode != nullptr) {
    // For a LEFT OUTER JOIN b ON ..., the slots give LEFT and OUTER, the keyword tokens JOIN, and
    // then come b and the condition.
    Walk(Join->JoinTypeNode->Slot(1), Visitor);
    Walk(Join->JoinTypeNode->Slot(2), Visitor);
  }
  Walk(Join->HintToken, Visitor);
  for (int32_t i = 0; i < JoinWordCount(Join); ++i) Walk(JoinWord(Join, i), Visitor);
  Walk(Join->RightItem, Visitor);
  Walk(Join->Qualifier, Visitor);
}
}  // namespace

// Joins nest to the left, one node per join of a FROM item: the chain is
// walked without recursion.
void TLz_JoinExpr::Iterate(TLzVisitorAbs* Visitor) {
  // The steps passed here are, in order: entering or leaving a join, what precedes its left item,
  // the next join down, the innermost join, and the rest of each outer one. For a JOIN b JOIN c
  // the outer join is entered first, then the inner one; a, JOIN and b are visited, and after
  // leaving the inner join the outer one adds JOIN and c.
  WalkLeftChain(
      this, Visitor,
      [&](TLz_JoinExpr* J, bool Enter) {
        if (Enter) return J->EnterWalk(Visitor);
        J->LeaveWalk(Visitor);
        return true;
      },
      [&](TLz_JoinExpr* J) {
        // The opening parenthesis has to come before anything inside the left item, so it cannot
        // wait for WalkJoinRest, which runs after that item.
        if (J->JoinType == jcParenthesized) Walk(JoinWord(J, 0), Visitor);
      },
      [](TLz_JoinExpr* J) { return LeftJoin(J); },
      [&](TLz_JoinExpr* J) {
        // The chain ends where LeftJoin finds no further plain join. The left item there, such as
        // a table reference, is walked in the ordinary way.
        Walk(J->LeftItem, Visitor);
        WalkJoinRest(J, Visitor);
      },
      [&](TLz_JoinExpr* J) { WalkJoinRest(J, Visitor); });
}

}  // namespace lz
