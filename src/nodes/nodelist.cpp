// Node lists, values, name lists and the routines that walk and print lists.
#include <string>

#include "base/lzbasevisitor.h"
#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/nodeparts.h"
#include "nodes/u_nodes.h"
#include "platform/lzerrors.h"

namespace lz {

namespace {

// The separator written before an item: its own, else its second one.
TSourceToken* NodeSeparator(TLz_Node* node) {
  if (node == nullptr) return nullptr;
  // The node's own separator wins. GetAltSeparatorToken is asked only when that is missing, and
  // its null, if any, goes on to the caller.
  return node->SeparatorToken() ? node->SeparatorToken() : node->GetAltSeparatorToken();
}

// A list whose items carry no separator tokens still prints with commas, since a null separator
// reads as ",".
WideString SeparatorPlainText(TSourceToken* separator) {
  return separator ? separator->TokenText : WideString(u",");
}
WideString SeparatorPrettyText(TSourceToken* separator) {
  return separator ? separator->GetTextWithComments() : WideString(u",");
}

WideString Trim(WideStringView s) {
  // Every code unit up to 32 counts as blank, so tabs and line breaks go too, but a no-break space
  // (160) stays. For " a " b stops at 1 and e at 2, which leaves "a"; for all-blank text b meets e
  // and the result is empty, the case TLz_List::GetAsText tests for.
  size_t b = 0, e = s.size();
  while (b < e && s[b] <= 32) ++b;
  while (e > b && s[e - 1] <= 32) --e;
  return WideString(s.substr(b, e - b));
}

// Joins the items' texts with, between two items, the text given for the
// later item.
template <class ItemText, class Between>
WideString JoinItems(TLz_List* list, ItemText itemText, Between between) {
  WideString text;
  if (list == nullptr) return text;
  for (int32_t i = 0; i < list->Count(); ++i) {
    // A separator is stored with the item that follows it, so between gets the later item: for
    // three items it is called with items 1 and 2, and the first item's separator is never used.
    if (i > 0) text += between(list->GetItem(i));
    text += itemText(list->GetItem(i));
  }
  return text;
}

WideString NodeText(TLzVisitedAbs* item) {
  auto* node = AsNode(item);
  return node ? node->GetAsText() : WideString();
}
WideString NodePrettyText(TLzVisitedAbs* item) {
  auto* node = AsNode(item);
  return node ? node->GetPrettyText() : WideString();
}

}  // namespace

// A text and the separator after it: wrapped lists (1) keep them on one
// line; stacked lists (0) break by the comma option (0 after the separator,
// 1 before it, 2 before it with a blank after, 3 not at all). Result is left
// as it is for any other option.
void JoinByListOption(WideStringView text, WideStringView sep, uint8_t listOption, uint8_t lfComma,
                      WideString& result) {
  // The text is built in a copy and moved into Result only on success. The copy also lets text or
  // sep be a view into Result itself.
  WideString joined(text);
  if (AppendListSeparator(joined, sep, listOption, lfComma)) result = std::move(joined);
}

// ---- TLz_List ----------------------------------------------------------------------

TLz_List::~TLz_List() { FItems.Release(Arena()); }

void TLz_List::Delete(int32_t Index) {
  GetItem(Index);  // checks the index
  FItems.Erase(Index);
}

// A plain list cannot be walked through the visitor interface; the caller picks one of the free
// walking functions below, which differ in how they find separators.
void TLz_List::Iterate(TLzVisitorAbs* /*Visitor*/) {
  LZ_FAIL("do not call iterate for tlz_list,use iterateexprlist,iteratenamelist instead");
}

// Replacement text, when set, is returned as it is and the items are not touched. Otherwise the
// call can shorten the list, so a count or index taken before it may no longer hold.
WideString TLz_List::GetAsText() {
  if (!GetReplacementText().empty()) return GetReplacementText();
  // Items whose text was set to empty leave the list for good.
  for (int32_t i = Count() - 1; i >= 0; --i) {
    // Going from the end keeps the indexes still to be checked valid after an Erase.
    TLz_Node* node = AsNode(FItems[i]);
    if (node != nullptr && Trim(node->GetAsText()).empty()) FItems.Erase(i);
  }
  WideString text;
  for (int32_t i = 0; i < Count(); ++i) {
    TLz_Node* node = AsNode(FItems[i]);
    if (node == nullptr) continue;
    // Each node is preceded by a blank, the first one too: nodes a and b without separator tokens
    // give " a, b". An item that is not a node adds neither text nor the separator after it.
    text += u" " + node->GetAsText();
    if (i + 1 < Count()) {
      TLz_Node* next = AsNode(FItems[i + 1]);
      text +=
          (next && next->SeparatorToken()) ? next->SeparatorToken()->GetTokenText().View() : u",";
    }
  }
  return text;
}

// Items may be tokens or nodes, so both are tried. An empty list gives null.
TSourceToken* TLz_List::StartToken() {
  if (Count() == 0) return nullptr;
  if (auto* token = AsToken(FItems[0])) return token;
  auto* node = AsNode(FItems[0]);
  return node ? node->StartToken() : nullptr;
}

TSourceToken* TLz_List::EndToken() {
  if (Count() == 0) return nullptr;
  if (auto* token = AsToken(FItems[Count() - 1])) return token;
  auto* node = AsNode(FItems[Count() - 1]);
  return node ? node->StartToken() : nullptr;
}

// ---- values ------------------------------------------------------------------------

TLzValue* CreateValueNode(TSourceToken* Token) {
  auto* value = new TLzValue(nullptr);
  value->NodeKind = nkValue;
  value->SetToken(Token);
  return value;
}

// ---- name lists --------------------------------------------------------------------

TSourceToken* TLzNameList::GetToken(int32_t Index) const {
  // Null stands both for a missing NameList and for an item that is not a token, so callers check
  // the result before using it.
  return NameList ? AsToken(NameList->GetItem(Index)) : nullptr;
}

void TLzNameList::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    for (int32_t i = 0; i < Count(); ++i) {
      TSourceToken* token = GetToken(i);
      // The separator is visited before its name to keep source order. A name without one is
      // visited with no comma in between.
      if (i > 0 && token && token->Extra().SeparatorToken)
        token->Extra().SeparatorToken->Iterate(Visitor);
      Walk(token, Visitor);
    }
    Visitor->PostVisit(this);
  });
}

void TLzNameList::MarkLineBreaks() {
  const TLzFmtOpt& opt = *FmtOpt();
  // Starts at 1 because the break is set on the separator in front of a name, and the first name
  // has none to mark.
  for (int32_t i = 1; i < Count(); ++i) {
    TSourceToken* token = GetToken(i);
    if (token)
      SetSeparatorLineBreak(token->Extra().SeparatorToken, opt.ItemListOption(),
                            opt.ItemListLfComma, 0);
  }
}

// The object owns Tokens from construction to destruction, so a pointer taken from it must not
// outlive the object.
TLzInspectDBObj::TLzInspectDBObj() : Tokens(new TSourceTokenList(false)) {}
TLzInspectDBObj::~TLzInspectDBObj() { delete Tokens; }

// ---- walking lists -----------------------------------------------------------------

void iterateexprlist(TLz_List* List, TLzVisitorAbs* Visitor) {
  if (List == nullptr) return;
  for (int32_t i = 0; i < List->Count(); ++i) {
    TLz_Node* node = AsNode(List->GetItem(i));
    // The fallback here is the second separator of the item itself, unlike WalkWithListSeparators,
    // which falls back to one held by the list.
    if (i > 0) Walk(NodeSeparator(node), Visitor);
    Walk(List->GetItem(i), Visitor);
  }
}

void IterateNodesWithSeparators(TLz_List* List, TLzVisitorAbs* Visitor) {
  iterateexprlist(List, Visitor);
}

void IterateListWithSeparators(TLz_List* List, TLzVisitorAbs* Visitor) {
  iterateexprlist(List, Visitor);
}

namespace {
// Walks the items; with separators, before each item after the first its own
// separator, else the list's second separator.
void WalkWithListSeparators(TLz_List* list, TLzVisitorAbs* visitor, bool withSeparators) {
  if (list == nullptr) return;
  for (int32_t i = 0; i < list->Count(); ++i) {
    if (i > 0 && withSeparators) {
      TSourceToken* sep = ItemSeparator(list->GetItem(i));
      // The list has a single second separator, so the visitor may meet the same token repeatedly:
      // three times for four items that have none of their own.
      Walk(sep ? sep : list->GetAltSeparatorToken(), visitor);
    }
    Walk(list->GetItem(i), visitor);
  }
}
}  // namespace

void IterateNodeList(TLz_List* List, TLzVisitorAbs* Visitor, bool WithSeparators) {
  WalkWithListSeparators(List, Visitor, WithSeparators);
}

void iteratenamelist(TLz_List* List, TLzVisitorAbs* Visitor, bool WithSeparators) {
  WalkWithListSeparators(List, Visitor, WithSeparators);
}

void IterateTokenOrNodeList(TLz_List* List, TLzVisitorAbs* Visitor) {
  WalkWithListSeparators(List, Visitor, true);
}

// ---- list texts --------------------------------------------------------------------

WideString GetListText(TLz_List* List) {
  // Unlike TLz_List::GetAsText this adds no blanks, removes no empty items and does not look at
  // the list's replacement text: a and b without separators give "a,b". An item that is not a node
  // adds no text but keeps its separator.
  return JoinItems(List, NodeText, [](TLzVisitedAbs* next) {
    TLz_Node* node = AsNode(next);
    return SeparatorPlainText(node ? node->SeparatorToken() : nullptr);
  });
}

WideString GetExprListText(TLz_List* List) { return GetListText(List); }

WideString GetListCommaText(TLz_List* List) {
  return JoinItems(List, NodeText, [](TLzVisitedAbs*) { return WideString(u","); });
}

WideString GetNameListText(TLz_List* List) {
  // Separator tokens are ignored in favour of a plain comma, and an item that is not a token
  // leaves an empty place between commas.
  return JoinItems(
      List,
      [](TLzVisitedAbs* item) {
        TSourceToken* token = AsToken(item);
        return token ? token->TokenText : WideString();
      },
      [](TLzVisitedAbs*) { return WideString(u","); });
}

WideString GetListPrettyText(TLz_List* List) {
  return JoinItems(List, NodePrettyText, [](TLzVisitedAbs* next) {
    TLz_Node* node = AsNode(next);
    return SeparatorPrettyText(node ? node->SeparatorToken() : nullptr);
  });
}

WideString GetExprListPrettyText(TLz_List* List) {
  return JoinItems(List, NodePrettyText, [](TLzVisitedAbs* next) {
    // NodeSeparator also tries the item's second separator before the comma is used, which
    // GetListPrettyText does not.
    return SeparatorPrettyText(NodeSeparator(AsNode(next)));
  });
}

WideString GetListTextWithSeparators(TLz_List* List) { return GetListText(List); }

namespace {
// The text of a list of tokens or of nodes, plain or formatted, every item
// on a new line when asked.
WideString TokenOrNodeListText(TLz_List* list, bool newLineEach, bool pretty) {
  WideString text;
  if (list == nullptr) return text;
  for (int32_t i = 0; i < list->Count(); ++i) {
    TLzVisitedAbs* item = list->GetItem(i);
    // The break goes in before the item, after the separator already written, so commas end their
    // lines: "a," and then "b" on the next.
    if (newLineEach) EnsureLineBreakInPlace(text);
    if (auto* token = AsToken(item)) {
      text += pretty ? token->GetTextWithComments() : token->GetTokenText();
    } else {
      text += pretty ? NodePrettyText(item) : NodeText(item);
    }
    if (i + 1 < list->Count()) {
      TSourceToken* sep = ItemSeparator(list->GetItem(i + 1));
      text += pretty ? SeparatorPrettyText(sep) : SeparatorPlainText(sep);
    }
  }
  return text;
}
}  // namespace

WideString GetTokenOrNodeListText(TLz_List* List, bool NewLineEach) {
  return TokenOrNodeListText(List, NewLineEach, false);
}

WideString GetTokenOrNodeListPrettyText(TLz_List* List, bool NewLineEach) {
  return TokenOrNodeListText(List, NewLineEach, true);
}

// The items' XML is strung together without separators or an enclosing element, so a caller that
// needs a root must add it.
WideString GetTokenOrNodeListXml(TLz_List* List) {
  WideString xml;
  if (List == nullptr) return xml;
  for (int32_t i = 0; i < List->Count(); ++i) {
    TLzVisitedAbs* item = List->GetItem(i);
    if (auto* token = AsToken(item)) {
      xml += token->GetAsXml();
    } else if (auto* node = AsNode(item)) {
      xml += node->GetAsXml();
    }
  }
  return xml;
}

WideString GetListPrettyTextAligned(TLz_List* List, uint8_t Context) {
  WideString text;
  if (List == nullptr) return text;
  const TLzFmtOpt& opt = *FmtOpt();
  // Only context 7 follows the GROUP BY list option; every other context is laid out as a wrapped
  // list (1).
  const uint8_t listOption = Context == 7 ? opt.GroupByListOption() : 1;
  // Declared outside the loop because the AppendHanging calls share it as the text grows.
  TLastLine line;
  for (int32_t i = 0; i < List->Count(); ++i) {
    AppendHanging(text, NodePrettyText(List->GetItem(i)), line);
    // Leaves before looking up a next item, so the last one gets no separator.
    if (i + 1 == List->Count()) break;
    TLz_Node* next = AsNode(List->GetItem(i + 1));
    const WideString sep = SeparatorPrettyText(next ? next->SeparatorToken() : nullptr);
    AppendListSeparator(text, sep, listOption, opt.LfComma);
  }
  return text;
}

// Result is replaced by this one item and its comma, not appended to, so the caller gathers the
// pieces. With an option that JoinByListOption does not handle it keeps its old value.
void JoinItemAndComma(WideStringView ItemText, WideStringView CommaText, WideString& Result) {
  const TLzFmtOpt& opt = *FmtOpt();
  JoinByListOption(ItemText, CommaText, opt.SelectColumnListOption(), opt.LfComma, Result);
}

}  // namespace lz
