// A node's parts: reading a slot as a token or a node, and the one way a node
// lists its parts so that its plain text, its formatted text and its walk all
// come from that list and cannot drift apart.
#pragma once

#include <cassert>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/lztext.h"
#include "nodes/nodekinds.h"
#include "nodes/u_nodes.h"
#include "platform/lzerrors.h"

namespace lz {

// A list item or slot as a token or as a node, null for anything else.
inline TSourceToken* AsToken(TLzVisitedAbs* Item) {
  return Item != nullptr && Item->IsToken() ? static_cast<TSourceToken*>(Item) : nullptr;
}
inline TLz_Node* AsNode(TLzVisitedAbs* Item) {
  return Item != nullptr && Item->IsNode() ? static_cast<TLz_Node*>(Item) : nullptr;
}

// How the objects of a class are told from all others: every object of the
// class answers Is and no object of another class does, most by a kind that
// only the class sets. A class sharing its kind with others (the subclasses
// of an expression) has no entry and is told by other means.
template <class T>
struct TNodeKinds;

class TCustomSqlStatement;
class TLzAlterTableOption;
class TLzArrayAccess;
class TLzColumnDef;
class TLzConstraint;
class TLzCustomExpression;
class TLzField;
class TLzGroupByItem;
class TLzJoin;
class TLzJoinItem;
class TLzObjectAccess;
class TLzTable;
class TLz_AliasClause;
class TLz_Attr;
class TLz_CastArg;
class TLz_Common_table_expression;
class TLz_Const;
class TLz_DummyNode;
class TLz_FuncCall;
class TLz_JoinExpr;
class TLz_JoinQual;
class TLz_List;
class TLz_MsSQLContainFreeTableRef;
class TLz_MssqlCompute;
class TLz_MssqlOptionClause;
class TLz_ResTarget;
class TLz_RowValueExpressionListNode;
class TLz_SelectDistinct;
class TLz_SelectLimitClause;
class TLz_SelectStmt;
class TLz_SortGroupBy;
class TLz_TableRef;
class TLz_TableValueConstructor;
class TLz_TypeName;
class TLz_ValueClause;
class TLz_for_update_clause;
class TLz_hierarchial_query_clause;
class TSelectSqlStatement;
class _TMssqlTableHintItem;

template <TLzNodeKind Kind>
struct TOneNodeKind {
  static bool Is(const TLz_Node* Node) { return Node->NodeKind == Kind; }
};
template <>
struct TNodeKinds<TLz_Attr> : TOneNodeKind<nkAttr> {};
template <>
struct TNodeKinds<TLz_Const> : TOneNodeKind<nkConst> {};
template <>
struct TNodeKinds<TLz_AliasClause> : TOneNodeKind<nkAliasClause> {};
template <>
struct TNodeKinds<TLz_List> : TOneNodeKind<nkList> {};
template <>
struct TNodeKinds<TLz_ResTarget> : TOneNodeKind<nkResTarget> {};
template <>
struct TNodeKinds<TLz_SortGroupBy> : TOneNodeKind<nkSortGroupBy> {};
template <>
struct TNodeKinds<TLz_TypeName> : TOneNodeKind<nkTypeName> {};
template <>
struct TNodeKinds<TLzColumnDef> : TOneNodeKind<nkColumnDef> {};
template <>
struct TNodeKinds<TLzAlterTableOption> : TOneNodeKind<nkAlterTableOption> {};
template <>
struct TNodeKinds<_TMssqlTableHintItem> : TOneNodeKind<nkMssqlTableHintItem> {};
template <>
struct TNodeKinds<TLz_SelectStmt> : TOneNodeKind<nkSelectStmt> {};
template <>
struct TNodeKinds<TLz_SelectDistinct> : TOneNodeKind<nkSelectDistinct> {};
template <>
struct TNodeKinds<TLz_SelectLimitClause> : TOneNodeKind<nkSelectLimitClause> {};
template <>
struct TNodeKinds<TLz_hierarchial_query_clause> : TOneNodeKind<nkHierarchicalClause> {};
template <>
struct TNodeKinds<TLz_for_update_clause> : TOneNodeKind<nkForUpdateClause> {};
template <>
struct TNodeKinds<TLz_TableRef> : TOneNodeKind<nkTableRef> {};
template <>
struct TNodeKinds<TLz_JoinExpr> : TOneNodeKind<nkJoinExpr> {};
template <>
struct TNodeKinds<TLz_JoinQual> : TOneNodeKind<nkJoinQual> {};
template <>
struct TNodeKinds<TLz_FuncCall> : TOneNodeKind<nkFuncCall> {};
template <>
struct TNodeKinds<TLz_CastArg> : TOneNodeKind<nkCastArg> {};
template <>
struct TNodeKinds<TLz_ValueClause> : TOneNodeKind<nkValueClause> {};
template <>
struct TNodeKinds<TLz_Common_table_expression> : TOneNodeKind<nkCommonTableExpression> {};
template <>
struct TNodeKinds<TLz_MssqlOptionClause> : TOneNodeKind<nkMssqlOptionClause> {};
template <>
struct TNodeKinds<TLz_MsSQLContainFreeTableRef> : TOneNodeKind<nkMssqlContainsTableRef> {};
template <>
struct TNodeKinds<TLz_MssqlCompute> : TOneNodeKind<nkMssqlCompute> {};
template <>
struct TNodeKinds<TLz_RowValueExpressionListNode> : TOneNodeKind<nkRowValueExpressionList> {};
template <>
struct TNodeKinds<TLz_TableValueConstructor> : TOneNodeKind<nkTableValueConstructor> {};
template <>
struct TNodeKinds<TLzGroupByItem> : TOneNodeKind<nkGroupByItem> {};
template <>
struct TNodeKinds<TLzJoin> : TOneNodeKind<nkJoin> {};
template <>
struct TNodeKinds<TLzTable> : TOneNodeKind<nkTable> {};
template <>
struct TNodeKinds<TLzField> : TOneNodeKind<nkField> {};
template <>
struct TNodeKinds<TLzJoinItem> : TOneNodeKind<nkJoinItem> {};
template <>
struct TNodeKinds<TLzObjectAccess> : TOneNodeKind<nkObjectAccess> {};
template <>
struct TNodeKinds<TLzArrayAccess> : TOneNodeKind<nkArrayAccess> {};
template <>
struct TNodeKinds<TLzConstraint> : TOneNodeKind<nkConstraint> {};
template <>
struct TNodeKinds<TSelectSqlStatement> : TOneNodeKind<nkSelectStatement> {};
// Every expression class keeps the kind its base gives it.
template <>
struct TNodeKinds<TLzCustomExpression> : TOneNodeKind<nkExpression> {};
// The grammar gives some of its shapes a kind of their own.
template <>
struct TNodeKinds<TLz_DummyNode> {
  static bool Is(const TLz_Node* Node) {
    return Node->NodeKind == nkDummy || Node->NodeKind == nkArgTwoTokens ||
           Node->NodeKind == nkArgTokenNodeToken;
  }
};
template <>
struct TNodeKinds<TCustomSqlStatement> {
  static bool Is(const TLz_Node* Node) {
    return Node->ObjectShape() == TLzVisitedAbs::TObjectShape::Statement;
  }
};

// The node as a T when its kind says it is one, else null: a kind compare
// where the analysis would otherwise ask the run-time type of every node.
template <class T>
T* NodeCast(TLz_Node* Node) {
  if (Node == nullptr) return nullptr;
  const bool is = TNodeKinds<T>::Is(Node);
  // A class given a kind of its own, or a kind changed after the object was
  // made, would make the kinds above lie: debug builds check them.
  assert(is == (dynamic_cast<T*>(Node) != nullptr));
  return is ? static_cast<T*>(Node) : nullptr;
}
template <class T>
T* NodeCast(TLzVisitedAbs* Item) {
  return NodeCast<T>(AsNode(Item));
}

// A node that must be a T, told by its kind rather than by asking its
// run-time type (a grammar action's node, a list's item); nil passes as nil,
// one of another class raises as lz_cast does.
template <class T, class From>
T* KindCast(From* Node) {
  if (T* made = NodeCast<T>(Node)) return made;
  return lz_cast<T>(Node);
}

// A token's text (with the comments in front of it when pretty), a node's
// plain or formatted text; empty for nil.
inline WideString ItemText(TSourceToken* Token, bool Pretty = false) {
  if (Token == nullptr) return WideString();
  return Pretty ? Token->GetTextWithComments() : WideString(Token->GetTokenText().View());
}
inline WideString ItemText(TLz_Node* Node, bool Pretty = false) {
  if (Node == nullptr) return WideString();
  return Pretty ? Node->GetPrettyText() : Node->GetAsText();
}
WideString ItemText(TLzVisitedAbs* Item, bool Pretty = false);
// A token's sourcetoken element or a node's XML; empty for nil.
inline WideString ItemXml(TLz_Node* Node) {
  return Node != nullptr ? Node->GetAsXml() : WideString();
}
WideString ItemXml(TLzVisitedAbs* Item);

// The keyword token at Index of a node; nil for a nil node or when it has not
// that many.
// Inline whole: the walks ask for a clause's words at nearly every clause,
// and the index is tested here already.
inline TSourceToken* KeywordAt(const TLz_Node* Node, int32_t Index) {
  const TLzKeywordView keywords = Node != nullptr ? Node->KeywordTokens() : TLzKeywordView();
  if (keywords == nullptr || Index < 0 || Index >= keywords->Count()) return nullptr;
  return keywords->At(Index);
}
inline int32_t KeywordCount(const TLz_Node* Node) {
  return Node != nullptr && Node->KeywordTokens() != nullptr ? Node->KeywordTokens()->Count() : 0;
}

// The comma the grammar kept before a list item: a node's or a token's
// separator; nil for none.
inline TSourceToken* ItemSeparator(TLzVisitedAbs* Item) {
  if (auto* node = AsNode(Item)) return node->SeparatorToken();
  if (auto* token = AsToken(Item)) return token->Extra().SeparatorToken;
  return nullptr;
}

// The item's walk; nothing for nil.
inline void Walk(TLzVisitedAbs* Item, TLzVisitorAbs* Visitor) {
  if (Item != nullptr) Item->Iterate(Visitor);
}

// The walk of a chain of nodes that nest to their left, one node per link
// (set operations, joins), without recursion: each link's frame opens and
// Head(link) is walked; Next(link) answers the link its left part continues
// with, else Body(link) walks all the rest. The open links then walk, the
// innermost first, Rest(link), what follows their left part, and close,
// with the frames a recursion would have (a failure abandons its own link
// only). Frame(link, true) enters a link's frame (false: not walked),
// Frame(link, false) leaves it; the class passes them, as they are its own.
template <class T, class FrameFn, class HeadFn, class NextFn, class BodyFn, class RestFn>
void WalkLeftChain(T* Root, TLzVisitorAbs* Visitor, FrameFn&& Frame, HeadFn&& Head, NextFn&& Next,
                   BodyFn&& Body, RestFn&& Rest) {
  std::vector<T*> chain;
  T* link = Root;
  while (link != nullptr) {
    if (!Frame(link, true)) break;
    T* next = nullptr;
    try {
      Visitor->PreVisit(link);
      Head(link);
      next = Next(link);
      if (next == nullptr) {
        Body(link);
        Visitor->PostVisit(link);
      }
    } catch (...) {
      next = nullptr;
    }
    if (next == nullptr) {
      Frame(link, false);
      break;
    }
    chain.push_back(link);
    link = next;
  }
  for (size_t i = chain.size(); i > 0; --i) {
    T* open = chain[i - 1];
    try {
      Rest(open);
      Visitor->PostVisit(open);
    } catch (...) {
    }
    Frame(open, false);
  }
}

inline WideString TrimText(WideStringView Text) { return TrimChar(Text, u' '); }

// One composition, three outputs. A node (or model object) lists its parts
// once, in a routine that takes an emitter; run with a Plain or Pretty
// emitter it writes the text, with a Walk emitter it walks the same parts in
// the same order. Text-only steps (literals, line breaks, indentation) write
// nothing in a walk.
class TLzEmitter {
 public:
  enum TMode : uint8_t { Plain, Pretty, Walk };

  TLzEmitter(TMode Mode, TLzVisitorAbs* Visitor = nullptr) : Mode(Mode), Visitor(Visitor) {}
  static TLzEmitter ForText(bool Pretty) { return TLzEmitter(Pretty ? TLzEmitter::Pretty : Plain); }

  // The text of the parts Compose(E, Args...) lists.
  template <class F, class... A>
  static WideString TextOf(bool Pretty, F&& Compose, A&&... Args) {
    TLzEmitter e = ForText(Pretty);
    std::forward<F>(Compose)(e, std::forward<A>(Args)...);
    return std::move(e.Text);
  }
  // The walk of the parts Compose(E, Args...) lists.
  template <class F, class... A>
  static void WalkOf(TLzVisitorAbs* Visitor, F&& Compose, A&&... Args) {
    TLzEmitter e(TLzEmitter::Walk, Visitor);
    std::forward<F>(Compose)(e, std::forward<A>(Args)...);
  }

  bool Walking() const { return Mode == Walk; }
  bool IsPretty() const { return Mode == Pretty; }
  // The length of the text's last line: read only where the text grew
  // since the last ask, so that a long line of many parts stays linear.
  // Inside a part written in place (Nested, InPlace), its own last line.
  int32_t Column() { return Nest_.Column(Text, Line_); }
  // The text of the part being written, as far as its end tells: the
  // whole text, or that of the innermost part written in place (whose
  // later lines may hold the blanks of the parts around it).
  WideStringView OwnText() const { return Nest_.LocalText(Text); }
  bool Empty() const { return Text.size() == Nest_.Start(); }

  // Text only: nothing in a walk. Every write goes through here, so that
  // a part written in place gets its indentation.
  TLzEmitter& Lit(WideStringView Literal) {
    if (Mode == Walk) return *this;
    if (Nest_.Active()) {
      Nest_.Put(Text, Literal);
    } else {
      Text += Literal;
    }
    return *this;
  }
  TLzEmitter& Blank() { return Lit(u" "); }
  TLzEmitter& NewLine() {
    if (Mode == Walk) return *this;
    if (Nest_.Active()) {
      Nest_.EnsureLineBreak(Text);
    } else {
      EnsureLineBreakInPlace(Text);
    }
    return *this;
  }
  // A token: its text (with its comments when formatting), or its walk; nil
  // writes nothing.
  TLzEmitter& Tok(TSourceToken* Token) {
    if (Token == nullptr) return *this;
    if (Mode == Walk) {
      Token->Iterate(Visitor);
    } else if (Mode == Pretty) {
      Lit(Token->GetTextWithComments());
    } else {
      Lit(Token->GetTokenText().View());
    }
    return *this;
  }
  // A node: its plain or formatted text, or its walk; nil writes nothing.
  // A node that composes with an emitter writes its text straight into
  // this one (WriteText), as a part of its own.
  TLzEmitter& Node(TLz_Node* Item) {
    if (Item == nullptr) return *this;
    if (Mode == Walk) {
      Item->Iterate(Visitor);
    } else {
      Item->WriteText(*this);
    }
    return *this;
  }
  // A token or a node.
  TLzEmitter& Item(TLzVisitedAbs* Item) {
    if (Mode == Walk) {
      lz::Walk(Item, Visitor);
      return *this;
    }
    if (auto* t = AsToken(Item)) return Tok(t);
    return Node(AsNode(Item));
  }
  // One blank, then the item; nothing for nil.
  TLzEmitter& BTok(TSourceToken* Token) { return Token ? Blank().Tok(Token) : *this; }
  TLzEmitter& BNode(TLz_Node* N) { return N ? Blank().Node(N) : *this; }
  TLzEmitter& BItem(TLzVisitedAbs* I) { return I ? Blank().Item(I) : *this; }
  // The item after one blank, none at the start of the text; nil writes
  // nothing.
  TLzEmitter& Part(TLzVisitedAbs* I) {
    if (I != nullptr && Mode != Walk && !Empty()) Lit(u" ");
    return Item(I);
  }
  // The item directly after the text so far.
  TLzEmitter& Glue(TLzVisitedAbs* I) { return Item(I); }
  // A child's text continued under the column where the text so far ends,
  // Extra columns further; a node's walk.
  TLzEmitter& Indented(TLz_Node* Item, int32_t Extra = 0) {
    if (Item == nullptr) return *this;
    if (Mode == Walk) {
      Item->Iterate(Visitor);
      return *this;
    }
    return Nested(Column() + Extra, [Item](TLzEmitter& E) { E.Node(Item); });
  }
  // Text only: a text continued under that column.
  TLzEmitter& Indented(WideStringView Child, int32_t Extra) {
    if (Mode == Walk) return *this;
    if (!Nest_.Active()) {
      AppendIndentedText(Text, Child, Column() + Extra);
      return *this;
    }
    return Nested(Column() + Extra, [Child](TLzEmitter& E) { E.Lit(Child); });
  }
  // The parts Compose(E) lists, written by this emitter as one text whose
  // later lines of code are Shift blanks further in (as AppendIndentedText
  // appends a text), its trailing blanks gone when it ends in code; no
  // text of the parts is made and copied apart. Where a part cannot be
  // written in place (a text before it that is not code) it is composed
  // apart and appended so. Text only: a walk calls
  // Compose(*this). NestedWrote answers whether the parts wrote anything.
  template <class F>
  bool NestedWrote(int32_t Shift, F&& Compose) {
    if (Mode == Walk) {
      std::forward<F>(Compose)(*this);
      return true;
    }
    if (InPlace_ && Nest_.Open(Text, Shift)) {
      TPartScope scope(*this);
      std::forward<F>(Compose)(*this);
      return scope.Close();
    }
    TLzEmitter part(Mode, Visitor);
    part.InPlace_ = InPlace_;
    std::forward<F>(Compose)(part);
    if (Nest_.Active()) {
      Lit(IndentText(part.Text, Shift));
    } else {
      AppendIndentedText(Text, part.Text, Shift);
    }
    return !part.Text.empty();
  }
  template <class F>
  TLzEmitter& Nested(int32_t Shift, F&& Compose) {
    NestedWrote(Shift, std::forward<F>(Compose));
    return *this;
  }
  // Compose(E)'s writes, taken back when it answers false (it found it
  // had nothing to write after all): a part written only when its text is
  // not empty, with the steps before it, is written in place so.
  template <class F>
  TLzEmitter& Tentative(F&& Compose) {
    if (Mode == Walk) {
      std::forward<F>(Compose)(*this);
      return *this;
    }
    const TIndentFrames::TMark mark = Nest_.Mark(Text);
    if (!std::forward<F>(Compose)(*this)) Nest_.Restore(Text, mark);
    return *this;
  }
  // The parts Compose(E) lists, written straight into this emitter as a
  // text of their own appended as it stands: what they ask of the text so
  // far (its end, its last line) is asked of theirs. A node's WriteText
  // composes so. Compose, and every composition it hands this emitter to,
  // writes through the emitter's steps alone, never to Text itself: the
  // parts nested in it (Nested, IndentedParts, Indented) are then written
  // in place too, which a composition that edits Text would spoil, so they
  // are composed apart for any other.
  template <class F>
  TLzEmitter& InPlace(F&& Compose) {
    if (Mode == Walk) {
      std::forward<F>(Compose)(*this);
      return *this;
    }
    const bool inPlace = InPlace_;
    InPlace_ = true;
    Nest_.OpenPlain(Text);
    TPartScope scope(*this);
    std::forward<F>(Compose)(*this);
    scope.Close();
    InPlace_ = inPlace;
    return *this;
  }
  // The parts Compose(E) lists, as a text of their own without the blanks
  // and control characters below 10 it ends with (TrimTrailingBlanks); in
  // place as InPlace writes them when this emitter writes so.
  template <class F>
  TLzEmitter& Trimmed(F&& Compose) {
    if (Mode == Walk) {
      std::forward<F>(Compose)(*this);
      return *this;
    }
    if (!InPlace_) {
      TLzEmitter part(Mode, Visitor);
      std::forward<F>(Compose)(part);
      return Lit(TrimTrailingBlanks(part.Text));
    }
    Nest_.OpenPlain(Text);
    TPartScope scope(*this);
    std::forward<F>(Compose)(*this);
    Nest_.TrimEnd(Text);
    scope.Close();
    return *this;
  }
  // A node after one blank, its later lines under its first character;
  // nothing for nil.
  TLzEmitter& Inline(TLz_Node* Item) { return Item ? Blank().Indented(Item) : *this; }
  // A node directly after the text so far (after an opening parenthesis),
  // its later lines under its first character.
  TLzEmitter& Attached(TLz_Node* Item) { return Indented(Item); }
  // A node on a line of its own at the first column of the text; nothing
  // for nil.
  TLzEmitter& Block(TLz_Node* Item) { return Item ? NewLine().Node(Item) : *this; }
  // The items of a list, each after the first on a new line; Separated
  // writes each later item's separator at the end of the line before it.
  TLzEmitter& Stacked(TLz_List* List, bool Separated = false);
  // The items of a list side by side, each later item after its separator
  // and no blank; CommaWhenNone writes "," for a later item without one.
  TLzEmitter& Joined(TLz_List* List, bool CommaWhenNone = false);
  // The parts Compose(E) lists, as one text continued under the column
  // where the text so far ends, Extra columns further (a list written as an
  // inline or attached part); in a walk, the parts' walk.
  template <class F>
  TLzEmitter& IndentedParts(int32_t Extra, F&& Compose) {
    if (Mode == Walk) {
      std::forward<F>(Compose)(*this);
      return *this;
    }
    return Nested(Column() + Extra, std::forward<F>(Compose));
  }
  // A stacked list directly after the text so far (after an opening
  // parenthesis): every item after the first under the first one.
  TLzEmitter& AttachedStacked(TLz_List* List, bool Separated = false) {
    if (List == nullptr) return *this;
    return IndentedParts(0, [&](TLzEmitter& E) { E.Stacked(List, Separated); });
  }
  // An item's text in this emitter's form.
  WideString Of(TLzVisitedAbs* I) const { return ItemText(I, Mode == Pretty); }

  TMode Mode;
  TLzVisitorAbs* Visitor;
  WideString Text;

 private:
  // Closes the part it was opened for, on the way out of an exception too.
  class TPartScope {
   public:
    explicit TPartScope(TLzEmitter& E) : E_(&E), InPlace_(E.InPlace_) {}
    TPartScope(const TPartScope&) = delete;
    TPartScope& operator=(const TPartScope&) = delete;
    ~TPartScope() {
      if (E_ == nullptr) return;
      E_->Nest_.Close(E_->Text);
      E_->InPlace_ = InPlace_;
    }
    bool Close() {
      TLzEmitter* e = E_;
      E_ = nullptr;
      return e->Nest_.Close(e->Text);
    }

   private:
    TLzEmitter* E_;
    bool InPlace_;
  };

  TLastLine Line_;
  TIndentFrames Nest_;
  bool InPlace_ = false;  // nested parts are written in place (InPlace)
};

}  // namespace lz
