// Source tokens and the free token routines.
#include <cstddef>
#include <string>
#include <type_traits>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "nodes/layoutcontexts.h"
#include "nodes/u_nodes.h"

namespace lz {

namespace {

bool IsComment(const TSourceToken* t) {
  return t->TokenType == ttBlockComment || t->TokenType == ttLineComment;
}

}  // namespace

// ---- TSourceToken --------------------------------------------------------------------

TSourceToken::~TSourceToken() {
  TSourceTokenLinks* links = LinksPart();
  // The component's part outlives the extra: the base's destructor leaves
  // the owner and frees the children with it.
  ReleaseHeldPart();
  if (links == nullptr) return;
  if (InPool()) {
    // The memory goes with the owning list.
    if (TSubTokenList* subs = links->SubTokens.List()) subs->~TSubTokenList();
    if (FullExtra) {
      static_cast<TSourceTokenExtra*>(links)->~TSourceTokenExtra();
    } else {
      links->~TSourceTokenLinks();
    }
  } else {
    delete links->SubTokens.List();
    if (FullExtra) {
      delete static_cast<TSourceTokenExtra*>(links);
    } else {
      delete links;
    }
  }
}

void TSourceToken::ListForDestroy() {
  SetClassMark(kDestroyListed, true);
  Maker()->Pool().ToDestroy.push_back(this);
}

void TSourceTokenText::TookBuffer() {
  // The text is a field of a token and nothing else (its constructor is the
  // token's alone): the token is found from it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  constexpr size_t kAt = offsetof(TSourceToken, TokenText);
#pragma GCC diagnostic pop
  auto* token = reinterpret_cast<TSourceToken*>(reinterpret_cast<unsigned char*>(this) - kAt);
  token->NoteOwnsOutsidePool();
}

// Tokens are the bulk of a parsed script's memory, and every pass streams
// them: what a few of them use lives in their extra, their lines in their
// list.
static_assert(sizeof(TSourceToken) <= 48, "the token grew");
static_assert(sizeof(TSourceTokenLinks) <= 48, "the token links grew");
static_assert(sizeof(TSourceTokenExtra) <= 136, "the token extra grew");

int32_t TSourceToken::PlaceOf(bool Column) const {
  if (ClassMark(kPlaceInExtra)) {
    const TSourceTokenExtra& x = Extra();
    return Column ? x.FColumnNo : x.FLineNo;
  }
  return Maker()->LinePlace(CharOffset, Column);
}

void TSourceToken::SetPlace(int32_t Line, int32_t Column) {
  SetClassMark(kPlaceInLines, false);
  // Most tokens reset are given no place: that needs no extra.
  if (Line == -1 && Column == -1 && !FullExtra) {
    SetClassMark(kPlaceInExtra, false);
    return;
  }
  const bool held = HasExtra();
  TSourceTokenExtra& x = MutableExtra();
  x.FLineNo = Line;
  x.FColumnNo = Column;
  SetClassMark(kPlaceInExtra, true);
  // A place alone is nothing the readers of the links look for: the token
  // answers HasExtra as before, as for links made for its owner list.
  if (!held) SetClassMark(kLinksForOwnerOnly, true);
}
static_assert(std::is_trivially_destructible_v<TSourceTokenLinks>,
              "links given back are reused without their destructor");

void TSourceToken::SetOwnerListSlow(TSourceTokenList* List) {
  // Only a list other than the one the token's block names (any list, for a
  // token made outside one) needs the extra.
  const bool asMade = List == (InPool() ? Maker() : nullptr);
  if (asMade) {
    if (OwnerListInExtra()) MutableExtra().OwnerList = nullptr;
  } else {
    // Made for the owner list alone, the extra leaves HasExtra false until
    // something else is written to it.
    const bool held = HasExtra();
    MutableExtra().OwnerList = List;
    if (!held) SetClassMark(kLinksForOwnerOnly, true);
  }
  SetClassMark(kOwnerListInExtra, !asMade);
}

void TSourceToken::SetSavedTokenCode(int32_t Code) {
  if (Code != 0 || HasExtra()) MutableLinks().SavedTokenCode = Code;
}

void TSourceToken::SetTokenFlags(uint32_t Flags) {
  if (Flags != 0 || HasExtra()) MutableLinks().TokenFlags = static_cast<uint8_t>(Flags);
}

// A name's last word seldom gets links for anything else: a token of a list
// that has none keeps its name in the list's table, and the links, once
// made, take the later stamps.
TLz_Node* TSourceToken::GetOwnerAttr() const {
  if (const TSourceTokenLinks* links = LinksPart(); links != nullptr && links->OwnerAttr != nullptr) {
    return links->OwnerAttr;
  }
  return ClassMark(kStampListed) ? Maker()->OwnerAttrOf(this) : nullptr;
}

void TSourceToken::SetOwnerAttr(TLz_Node* Attr) {
  if (HasExtra() || !InPool()) {
    if (Attr != nullptr || HasExtra()) MutableLinks().OwnerAttr = Attr;
    // A stamp the list keeps from before the extra must not show through.
    if (Attr == nullptr && ClassMark(kStampListed)) Maker()->SetOwnerAttrOf(this, nullptr);
  } else {
    SetClassMark(kStampListed, true);
    Maker()->SetOwnerAttrOf(this, Attr);
  }
}

WideStringView TSourceToken::GetRawText() const {
  const TSourceTokenExtra& extra = Extra();
  return extra.RawText ? WideStringView(*extra.RawText) : WideStringView();
}

void TSourceToken::SetRawTextSlow(WideStringView Text) {
  if (Text.empty()) {
    if (FullExtra) MutableExtra().RawText.reset();
  } else if (std::unique_ptr<WideString>& raw = MutableExtra().RawText) {
    raw->assign(Text);
  } else {
    raw = std::make_unique<WideString>(Text);
    SetExtraOwnsStorage();
  }
}

void TSourceToken::Iterate(TLzVisitorAbs* Visitor) {
  // No visitor at all fails in the frame's check, as for any object.
  if (Visitor != nullptr && Visitor->VisitsTokensOnly) {
    if (Visitor->Continue) Visitor->Visit(this);
    return;
  }
  TLzVisitedAbs::Iterate(Visitor);
}

void TSourceToken::Assign(const TSourceToken* Source) {
  if (Source != nullptr) Source->AssignTo(this);
}

void TSourceToken::AssignTo(TSourceToken* Dest) const {
  if (Dest == nullptr) return;
  Dest->TokenType = TokenType;
  Dest->TokenCode = TokenCode;
  Dest->TokenStatus = TokenStatus;
  Dest->SkipParserEvent = SkipParserEvent;
  Dest->TokenText = TokenText;
  Dest->DbObjType = DbObjType;
  Dest->SetPlace(GetLineNo(), GetColumnNo());
  Dest->SetSavedTokenCode(SavedTokenCode());
  Dest->SetTokenFlags(TokenFlags());
  Dest->DbVendor = DbVendor;
  Dest->PosInList = PosInList;
}

WideString TSourceToken::GetTextWithComments() {
  if (OwnerList == nullptr) return TokenText;
  return OwnerList->GetSolidRangeText(this, Extra().TextSpan, 0);
}

int32_t TSourceToken::GetLineBreakCount() const {
  switch (TokenType) {
    case ttLineBreak:
    case ttBlockComment:
    case ttString:
    case ttQuotedIdentifier:
    case ttBracketIdentifier:
      return LineFeedCount(TokenText);
    default:
      return 0;
  }
}

bool TSourceToken::HasBlankLine() const {
  return TokenType == ttLineBreak && TrailingLineBreakCount(TokenText) > 1;
}

int32_t TSourceToken::GetLayoutWidth() const {
  return LayoutWidthFrom(this, Spacing(), AfterLastLineBreakChar(TokenText.View()));
}

namespace {

// The next (Forward) or the previous solid token of T where one of the two
// slots beside T's in its block settles it: T's list made T and keeps its
// pool order, and the token there is one the search stops at. Nil where
// they do not settle it (a token made elsewhere or listed out of pool order,
// a block's or the list's end, more than one blank in between): the full
// search answers then. Layout asks it of every separator it ends a line
// after and of every operator it spaces, and the answer is nearly always
// the token one or two slots away.
template <bool Forward>
[[gnu::always_inline]] inline TSourceToken* AdjacentSolid(const TSourceToken* T,
                                                          bool CommentsAreSolid) {
  if (!T->InPool()) return nullptr;
  const TSourceTokenList* list = T->OwnerList;
  if (list == nullptr) return nullptr;
  int32_t near;
  if constexpr (Forward) {
    near = list->StorageRunFrom(T).Count - 1;
  } else {
    if (T->PosInList < 0 || T->PosInList > list->Count()) return nullptr;
    near = list->SlotsBefore(T);
  }
  if (near <= 0) return nullptr;
  // The list owns its tokens and hands them out to be changed.
  auto* self = const_cast<TSourceToken*>(T);
  const auto slot = [self](int32_t K) {
    if constexpr (Forward) {
      return TSourceTokenList::SlotAfter(self, K);
    } else {
      return const_cast<TSourceToken*>(TSourceTokenList::SlotBefore(self, K));
    }
  };
  TSourceToken* t = slot(1);
  if (!SkippedForSolid(t, CommentsAreSolid)) return t;
  if (near == 1) return nullptr;
  t = slot(2);
  return SkippedForSolid(t, CommentsAreSolid) ? nullptr : t;
}

// The search of GetSolidNeighbour past the slots beside the token.
[[gnu::noinline]] TSourceToken* FarSolidNeighbour(const TSourceToken* T, int32_t N,
                                                  bool CommentsAreSolid) {
  const TSourceTokenList* list = T->OwnerList;
  if (list == nullptr) return nullptr;
  const auto skipped = [CommentsAreSolid](const TSourceToken* t) {
    return SkippedForSolid(t, CommentsAreSolid);
  };
  // The next or the previous token is asked whenever layout ends a line
  // after a token or sets the blanks around an operator: it is read through
  // the slots where the list keeps its tokens side by side, not indexed one
  // by one.
  if (N == 1 && T->PosInList >= 0) {
    int32_t i = T->PosInList + 1;
    // The rest of this token's run is entered from its own slot.
    const TSourceTokenList::TStorageRun own = list->StorageRunFrom(T);
    for (int32_t k = 1; k < own.Count; ++k, ++i) {
      TSourceToken* t = TSourceTokenList::SlotAfter(own.First, k);
      if (!skipped(t)) return t;
    }
    while (list->Reaches(i)) {
      const TSourceTokenList::TStorageRun run = list->StorageRun(i);
      if (run.Count <= 0) return list->GetSolidTokenFrom(T, N, CommentsAreSolid);
      // A run never reaches past the list's last token.
      for (int32_t k = 0; k < run.Count; ++k, ++i) {
        TSourceToken* t = TSourceTokenList::SlotAfter(run.First, k);
        if (!skipped(t)) return t;
      }
    }
    return nullptr;
  }
  if (N == -1 && T->PosInList >= 0 && T->PosInList <= list->Count()) {
    const int32_t near = list->SlotsBefore(T);
    for (int32_t k = 1; k <= near; ++k) {
      const TSourceToken* t = TSourceTokenList::SlotBefore(T, k);
      // The list owns its tokens and hands them out to be changed.
      if (!skipped(t)) return const_cast<TSourceToken*>(t);
    }
    return list->GetSolidToken(T->PosInList - near, N, CommentsAreSolid);
  }
  return list->GetSolidTokenFrom(T, N, CommentsAreSolid);
}

}  // namespace

TSourceToken* TSourceToken::GetSolidNeighbour(int32_t N, bool CommentsAreSolid) const {
  if (N == 1) {
    if (TSourceToken* t = AdjacentSolid<true>(this, CommentsAreSolid)) return t;
  } else if (N == -1) {
    if (TSourceToken* t = AdjacentSolid<false>(this, CommentsAreSolid)) return t;
  }
  return FarSolidNeighbour(this, N, CommentsAreSolid);
}

TSourceToken* TSourceToken::FindTokenCodeNearby(int32_t Code, int32_t N) {
  if (OwnerList == nullptr) return nullptr;
  return FindSolidTokenNearby(OwnerList, Code, u"", this, N);
}

TLzLayoutEditScope::TLzLayoutEditScope() {
  TLzLayoutEditLog& log = TheLayoutEditLog;
  TheLayoutEditLogInUse = &log;
  log.Open = true;
  TheLayoutEditLogOpen = true;
  log.Tokens.clear();
  ++log.Generation;
  ResetLayoutContexts();
}

TLzLayoutEditScope::~TLzLayoutEditScope() {
  TLzLayoutEditLog& log = LayoutEditLog();
  log.Open = false;
  TheLayoutEditLogOpen = false;
  ++log.Generation;
  // The next scope empties the layout contexts as it opens; a statement's
  // layout ends with one more emptying only when it grew them large.
  if (TheLayoutContexts != nullptr && TheLayoutContexts->Large()) ResetLayoutContexts();
  // A large statement's log is not kept for the small ones after it.
  if (log.Tokens.capacity() > 65536) {
    std::vector<const TSourceToken*>().swap(log.Tokens);
  } else {
    log.Tokens.clear();
  }
}

void TSourceToken::SetSpacingSlow(TSpacingField Field, int32_t N) {
  TSourceTokenSpacing x = Spacing();
  if (SpacingField(x, Field) == N) return;
  NoteLayoutEdit();
  StoreSpacing(Field, N);
}

int32_t TSourceToken::SpacingValueSlow(TSpacingField Field) const {
  return SpacingField(Spacing(), Field);
}

void TSourceToken::StoreSpacing(TSpacingField Field, int32_t N) {
  if (InPool()) {
    TSourceTokenList::StorePooledSpacing(this, Field, N);
  } else {
    SpacingField(MutableExtra().FSpacing, Field) = N;
  }
}

void TSourceToken::SetLayoutNodeSlow(TLz_Node* Node) {
  if (InPool()) {
    TSourceTokenList::FormatTableOf(this).LayoutNodes[TSourceTokenList::SlotIndex(this)] = Node;
  } else {
    MutableExtra().FLayoutNode = Node;
  }
}

namespace {

// The line break asked after a token goes to the comment on the same line
// right after it: a line comment takes only a break, a block comment hands
// it on in turn. Apart from SetLineBreakAfter, whose common step (no such
// comment) then needs no frame for the rare one.
[[gnu::noinline]] void HandLineBreakOn(TSourceToken* Comment, int32_t N) {
  if (Comment->TokenType == ttBlockComment || N > 0) Comment->SetLineBreakAfter(N);
}

// SetLineBreakAfter's search where the slots beside Token do not show its
// next solid token to be no comment: whether a comment on the same line took
// the line break.
[[gnu::noinline]] bool HandedToComment(const TSourceToken* Token, int32_t N) {
  TSourceToken* next = Token->GetSolidNeighbour(1, true);
  if (next != nullptr && IsComment(next) && LineBreaksBefore(next) == 0) {
    HandLineBreakOn(next, N);
    return true;
  }
  return false;
}

// A note of an edit for a log whose list must grow first.
[[gnu::noinline]] void NoteEditGrowing(const TSourceToken* Token) { Token->NoteLayoutEdit(); }

}  // namespace

void TSourceToken::SetLineBreakAfter(int32_t N) {
  // The common step, where the next solid token lies beside this one and is
  // no comment and the block has its own spacing table, is SetSpacing's
  // store with the edit noted: every other step is a call of its own, so
  // that the common one needs no frame for them.
  if (TokenType != ttLineComment) {
    const TSourceToken* next = AdjacentSolid<true>(this, true);
    if ((next == nullptr || IsComment(next)) && HandedToComment(this, N)) [[unlikely]] {
      return;
    }
  }
  if (InPool() && TPackedSpacing::Fits(N)) [[likely]] {
    const TSourceTokenList::TFormatTable* table = TSourceTokenList::BlockFormat(this);
    const size_t slot = TSourceTokenList::SlotIndex(this);
    constexpr auto at = static_cast<size_t>(TSpacingField::LineBreakAfter);
    if (table->Spacing[slot].Fields[at] == N) return;
    if (table != &TSourceTokenList::NoFormatTable) [[likely]] {
      const_cast<TSourceTokenList::TFormatTable*>(table)->Spacing[slot].Fields[at] =
          static_cast<uint8_t>(N);
      if (TheLayoutEditLogOpen) {
        std::vector<const TSourceToken*>& edits = TheLayoutEditLogInUse->Tokens;
        if (edits.size() == edits.capacity()) [[unlikely]] {
          NoteEditGrowing(this);
          return;
        }
        edits.push_back(this);
      }
      return;
    }
  }
  SetSpacingSlow(TSpacingField::LineBreakAfter, N);
}

void TSourceToken::SetBlankLineAfter(bool Flag) {
  if (TokenType != ttLineComment) {
    TSourceToken* next = GetSolidNeighbour(1, true);
    if (next != nullptr && IsComment(next) && LineBreaksBefore(next) == 0) {
      next->SetBlankLineAfter(Flag);
      return;
    }
  }
  SetClassMark(kBlankLineAfter, Flag);
}

void TSourceToken::RequestSpaceBefore(int32_t N) {
  TSourceToken* prev = GetSolidNeighbour(-1, true);
  NoteLayoutEdit();
  if (LineBreaksBefore(this) < 1 && prev != nullptr && LineBreaksAfter(prev) < 1) {
    prev->NoteLayoutEdit();
    prev->StoreSpacing(TSpacingField::SpaceAfter, N);
    StoreSpacing(TSpacingField::SpaceBefore, 0);
  } else {
    StoreSpacing(TSpacingField::SpaceBefore, N);
  }
}

WideString TSourceToken::GetXmlText() const {
  // Comments, and strings that hold markup, keep their text verbatim in a
  // CDATA section; everything else is escaped, so that any token text gives
  // well-formed XML.
  switch (TokenCode) {
    case kTcBlockComment:
    case kTcLineComment:
      return XmlCData(TokenText);
    case kTcString:
      if (TokenText.find(u'<') != WideString::npos) return XmlCData(TokenText);
      return XmlEscape(TokenText);
    default:
      if (TokenType == ttQuotedIdentifier || TokenType == ttBracketIdentifier) {
        return XmlEscape(GetRawTextOrText());
      }
      return XmlEscape(TokenText);
  }
}

WideString TSourceToken::GetAsXml() const {
  return u"<sourcetoken toketype=\"\" dbobjtype=\"" + WideString(DbObjTypeNames[DbObjType]) +
         u"\">" + GetXmlText() + u"</sourcetoken>";
}

// ---- free routines -------------------------------------------------------------------

bool IsSolidToken(const TSourceToken* Token) { return Token != nullptr && Token->IsSolid(); }

TSourceToken* GetLastSolidToken(const TSourceTokenList* List, bool CommentsAreSolid) {
  if (List == nullptr || List->Count() == 0) return nullptr;
  for (int32_t i = List->Count() - 1; i >= 0; --i) {
    TSourceToken* t = List->GetToken(i);
    if (t->TokenCode == 0 || IsBlankTokenType(t->TokenType)) continue;
    if (!CommentsAreSolid && IsComment(t)) continue;
    return t;
  }
  return List->GetToken(0);
}

TSourceToken* GetPrevSolidToken(const TSourceTokenList* List, int32_t Index) {
  return List ? List->GetSolidToken(Index, -1, false) : nullptr;
}

int32_t FindTokenCodeAhead(const TSourceTokenList* List, int32_t Index, int32_t Code,
                           int32_t MaxTokens, WideStringView SkipText) {
  if (List == nullptr || List->Count() == 0 || Index < 0 || !List->Reaches(Index + 1)) return 0;
  int32_t counted = 0;
  for (int32_t i = Index + 1; List->Reaches(i); ++i) {
    const TSourceToken* t = List->GetToken(i);
    if (IsBlankTokenType(t->TokenType) || t->TokenCode == kTcBlockComment ||
        t->TokenCode == kTcLineComment) {
      continue;
    }
    if (!SkipText.empty() && t->TokenText == SkipText) continue;
    if (t->TokenCode == Code) return i;
    if (++counted >= MaxTokens) break;
  }
  return 0;
}

TSourceToken* FindSolidTokenNearby(const TSourceTokenList* List, int32_t Code, WideStringView Text,
                                   const TSourceToken* Token, int32_t N) {
  if (List == nullptr || List->Count() == 0 || Token == nullptr) return nullptr;
  const int32_t pos = Token->PosInList;
  if (pos < 0 || pos >= List->Count()) return nullptr;
  auto matches = [&](TSourceToken* t) {
    return Code >= 1 ? t->TokenCode == Code : SameWideText(t->TokenText, Text);
  };
  if (N == 0) {
    TSourceToken* self = List->GetToken(pos);
    return matches(self) ? self : nullptr;
  }
  const int32_t step = N > 0 ? 1 : -1;
  int32_t seen = 0;
  for (int32_t i = pos + step; i >= 0 && (step < 0 || List->Reaches(i)) && seen < std::abs(N);
       i += step) {
    TSourceToken* t = List->GetToken(i);
    if (!t->IsSolid()) continue;
    ++seen;
    if (matches(t)) return t;
  }
  return nullptr;
}

namespace {
// Whether upper or lower case leaves the whole text as it is: most words of
// a script are written in the case asked for already, and keep their view
// of the script instead of a converted copy of their own.
bool AlreadyInCase(const TSourceToken* Token, uint8_t Option) {
  if (Option != kCaseUpper && Option != kCaseLower) return false;
  // These convert only a part of their text.
  if (Token->TokenType == ttQuotedIdentifier || Token->TokenType == ttBracketIdentifier ||
      Token->TokenType == ttSqlVar) {
    return false;
  }
  if (AsciiTextInCase(Token->TokenText.View(), Option)) return true;
  const bool upper = Option == kCaseUpper;
  for (const WideChar c : Token->TokenText.View()) {
    if (c < 0x80) {
      if (upper ? (c >= u'a' && c <= u'z') : (c >= u'A' && c <= u'Z')) return false;
    } else if ((upper ? WideCharUpper(c) : WideCharLower(c)) != c) {
      return false;
    }
  }
  return true;
}
}  // namespace

uint8_t CaseOptionOf(const TSourceToken* Token) {
  return CaseOptionFor(Token->TokenType, Token->DbObjType, Token->TokenFlags(), Token->TokenText);
}

void AppendCasedText(WideString& Out, const TSourceToken* Token, uint8_t Option) {
  const WideStringView text = Token->TokenText.View();
  if (Option == kCaseNoChange || AlreadyInCase(Token, Option)) {
    Out.append(text);
    return;
  }
  // An ASCII word to upper or lower case, the common one, is converted
  // where it lands, without a text made for it.
  const bool whole = Token->TokenType != ttQuotedIdentifier &&
                     Token->TokenType != ttBracketIdentifier && Token->TokenType != ttSqlVar;
  if (whole && (Option == kCaseUpper || Option == kCaseLower)) {
    const size_t at = Out.size();
    Out.append(text);
    const char16_t from = Option == kCaseUpper ? u'a' : u'A';
    bool ascii = true;
    for (size_t i = at; i < Out.size() && ascii; ++i) {
      char16_t& c = Out[i];
      if (c >= 0x80) {
        ascii = false;
      } else if (c >= from && c <= from + 25) {
        c = static_cast<char16_t>(c ^ 0x20);
      }
    }
    if (ascii) return;
    Out.resize(at);
  }
  Out += ChangeCase(text, Option, Token->TokenType);
}

WideString NameTextWithComments(TSourceToken* Token) {
  if (Token == nullptr) return {};
  if (Token->TokenType != ttKeyword) return Token->GetTextWithComments();
  // The range text cases each token by its type: for this one token, the
  // type of a name.
  Token->TokenType = ttIdentifier;
  WideString text = Token->GetTextWithComments();
  Token->TokenType = ttKeyword;
  return text;
}

}  // namespace lz
