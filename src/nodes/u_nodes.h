// Source tokens, token lists, the parse-tree node base and the node lists.
//
// A script is one ordered list of tokens: every character of the input
// belongs to exactly one token, blanks, line breaks and comments included, so
// the text of any range can be rebuilt with or without its comments. The
// whole-script list owns the tokens; every other list (a statement's tokens,
// a node's keyword tokens, SubTokens) refers to them.
#pragma once

#include <bitset>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/lzbasetype.h"
#include "base/lzcomponent.h"
#include "base/lztext.h"
#include "nodes/nodekinds.h"
#include "nodes/tokentext.h"
#include "platform/lzobjlist.h"
#include "platform/widestr.h"

namespace lz {

class TSourceTokenList;
class TSourceToken;
class TLz_Node;
class TLz_List;
class TCustomSqlStatement;
class TLzEmitter;
class TLzCustomParser;
class TCustomPP;

// ---- tokens ------------------------------------------------------------------------

// Processing marks of TSourceToken::TokenStatus.
inline constexpr uint8_t kTokenDeleted = 1;
inline constexpr uint8_t kTokenSkipped = 2;
inline constexpr uint8_t kTokenLineBreakWritten = 5;
inline constexpr uint8_t kTokenDroppedByRecovery = 7;
inline constexpr uint8_t kTokenRecoveredIntoStatement = 8;
// The database-object explorer's marks: a default name it made up, and a
// script token it recorded as an occurrence.
inline constexpr uint8_t kTokenSynthetic = 9;
inline constexpr uint8_t kTokenRecorded = 10;

// Bit values of TSourceToken::TokenFlags.
inline constexpr uint32_t kTokenFlagTerminatorWritten = 1;  // also: function name in lower case
inline constexpr uint32_t kTokenFlagTextRebuilt = 2;
inline constexpr uint32_t kTokenFlagKeepCase = 4;

// The tokens the analysis files under a token (TSourceTokenLinks::SubTokens):
// the words a name qualifies, a table's columns, a column's candidate
// tables. Not owning them. A parse makes one for many names and most hold a
// token or two, so the list is small: one token sits in place of the storage,
// more go to the owning list's item blocks (the heap for a token made
// outside a list).
class TSubTokenList {
 public:
  // ItemStore: the list that made the token, nil for the heap.
  explicit TSubTokenList(TSourceTokenList* ItemStore) : FItemStore(ItemStore) {}
  // Made with its first item: a list is nearly always made for the token it
  // is about to hold.
  TSubTokenList(TSourceTokenList* ItemStore, TSourceToken* First)
      : FOne(First), FCount(1), FCapacity(1), FItemStore(ItemStore) {}
  // Made with its first two items in Room, kFirstRoom of ItemStore's item
  // storage: the list a token's second SubTokens token makes, grown as Add
  // would grow the list of its first.
  TSubTokenList(TSourceTokenList* ItemStore, TSourceToken** Room, TSourceToken* First,
                TSourceToken* Second)
      : FItems(Room), FCount(2), FCapacity(kFirstRoom), FItemStore(ItemStore) {
    Room[0] = First;
    Room[1] = Second;
  }
  // The room a list takes when it outgrows its one token in place.
  static constexpr int32_t kFirstRoom = 4;
  ~TSubTokenList() {
    if (FItemStore == nullptr && FCapacity > 1) ::operator delete(FItems);
  }
  TSubTokenList(const TSubTokenList&) = delete;
  TSubTokenList& operator=(const TSubTokenList&) = delete;

  int32_t Count() const { return FCount; }
  // Nil when no token was ever added; an index outside raises EListError.
  TSourceToken* GetToken(int32_t Index) const {
    if (static_cast<uint32_t>(Index) < static_cast<uint32_t>(FCount)) {
      return FCapacity <= 1 ? FOne : FItems[Index];
    }
    return GetTokenChecked(Index);
  }
  int32_t Add(TSourceToken* Token) {
    if (FCount == 0 && FCapacity <= 1) {
      FOne = Token;
      FCapacity = 1;
    } else {
      if (FCount == FCapacity) Grow();
      FItems[FCount] = Token;
    }
    return FCount++;
  }
  // Empty again, keeping the storage.
  void Clear() { FCount = 0; }
  // Whether the items live in the owning list's storage and go with it.
  bool ItemsInPool() const { return FItemStore != nullptr; }

 private:
  TSourceToken* GetTokenChecked(int32_t Index) const;
  void Grow();

  union {
    TSourceToken* FOne = nullptr;  // the one item while the capacity is one
    TSourceToken** FItems;
  };
  int32_t FCount = 0;
  int32_t FCapacity = 0;
  TSourceTokenList* FItemStore;
};

// A token's SubTokens as its links keep them: none, the one token filed (in
// place of a list: most names get one qualifier or one candidate table and
// no more), or the list, made with the second token or by
// TSourceToken::GetSubTokens. Read as the list would be.
class TSubTokens {
 public:
  constexpr TSubTokens() = default;
  // Whether a token was ever filed, or a list made.
  explicit operator bool() const { return FWord != 0; }
  int32_t Count() const {
    if (FWord & kOne) return 1;
    return FWord != 0 ? List()->Count() : 0;
  }
  // As TSubTokenList::GetToken: nil where none was filed, an index outside
  // raises EListError.
  TSourceToken* GetToken(int32_t Index) const {
    if (FWord & kOne) return Index == 0 ? One() : GetOneChecked(Index);
    return FWord != 0 ? List()->GetToken(Index) : nullptr;
  }
  // The list, nil while none was made.
  TSubTokenList* List() const {
    return (FWord & kOne) ? nullptr : reinterpret_cast<TSubTokenList*>(FWord);
  }
  // The one token held in place, nil where there is none or a list.
  TSourceToken* One() const {
    return (FWord & kOne) ? reinterpret_cast<TSourceToken*>(FWord & ~kOne) : nullptr;
  }

 private:
  friend class TSourceToken;
  // Tokens and lists are aligned past the low bit, which tells them apart.
  static constexpr uintptr_t kOne = 1;
  void SetOne(TSourceToken* Token) { FWord = reinterpret_cast<uintptr_t>(Token) | kOne; }
  void SetList(TSubTokenList* L) { FWord = reinterpret_cast<uintptr_t>(L); }
  [[gnu::noinline]] static TSourceToken* GetOneChecked(int32_t Index);

  uintptr_t FWord = 0;
};

// What name analysis links a token to, and the few marks the grammars and
// the text rebuilding leave on it: most tokens of a script never have any of
// it, so it lives apart from the token and is made when first written. A
// fifth of a parsed script's tokens get it, nearly all for the analysis
// alone, so it holds no formatting field, nor the component's part (owner,
// children, name), which few tokens get: that is in the whole extra.
struct TSourceTokenLinks {
  TSubTokens SubTokens;
  TSourceToken* QualifierToken = nullptr;
  TSourceToken* LinkedToken = nullptr;
  TSourceToken* PairedToken = nullptr;
  // The name the token is the last word of: read it with GetOwnerAttr(), as
  // a token of a list that has no links keeps it in the list instead.
  TLz_Node* OwnerAttr = nullptr;
  int32_t SavedTokenCode = 0;
  uint8_t Location = 0;
  uint8_t TokenFlags = 0;  // kTokenFlag... bits
};

// The line breaks and blanks the layout puts around a token. A token its
// list made keeps them in a table beside its block (with the node that laid
// it out): formatting writes them for nearly every solid token, and the
// passes after the layout read them for every token, a short stride through
// a dense array where a part of each token's own would be a scattered line.
// Any other token keeps them in its extra.
struct TSourceTokenSpacing {
  int32_t pp_linebreakafter = 0;
  int32_t pp_linebreakbefore = 0;
  int32_t pp_spaceafter = 0;
  int32_t pp_spacebefore = 0;
};

// The field a spacing setter writes, in the order of TSourceTokenSpacing.
enum class TSpacingField : uint8_t { LineBreakAfter, LineBreakBefore, SpaceAfter, SpaceBefore };

inline int32_t& SpacingField(TSourceTokenSpacing& X, TSpacingField Field) {
  switch (Field) {
    case TSpacingField::LineBreakAfter:
      return X.pp_linebreakafter;
    case TSpacingField::LineBreakBefore:
      return X.pp_linebreakbefore;
    case TSpacingField::SpaceAfter:
      return X.pp_spaceafter;
    case TSpacingField::SpaceBefore:
      break;
  }
  return X.pp_spacebefore;
}
inline int32_t SpacingField(const TSourceTokenSpacing& X, TSpacingField Field) {
  TSourceTokenSpacing read = X;
  return SpacingField(read, Field);
}

// A pooled token's spacing as its block's table keeps it: a byte a field.
// The layout writes a few blanks or line breaks, or a short indent, nearly
// everywhere; so the table is a quarter of the room of the whole ints, which
// every block laid out zeroes and every pass after the layout reads cold. A
// value outside 0 .. 127 reads kEscaped here, and the list that made the
// token keeps it whole (TSourceTokenList::EscapedSpacing): the high bits of
// the four fields then tell with one test that none is.
struct TPackedSpacing {
  static constexpr uint8_t kEscaped = 0x80;
  uint8_t Fields[4] = {};

  static bool Fits(int32_t N) { return static_cast<uint32_t>(N) < kEscaped; }
  uint8_t Field(TSpacingField F) const { return Fields[static_cast<size_t>(F)]; }
  bool AnyEscaped() const {
    uint32_t w;
    std::memcpy(&w, Fields, sizeof w);
    return (w & 0x80808080u) != 0;
  }
  TSourceTokenSpacing Unpacked() const { return {Fields[0], Fields[1], Fields[2], Fields[3]}; }
};
static_assert(sizeof(TPackedSpacing) == 4, "AnyEscaped reads the four fields as one word");
// What a token not in a list's blocks reads as its packed spacing: all
// escaped, so that a pass stepping packed spacing reads it from the token.
inline constexpr TPackedSpacing TheSpacingElsewhere{
    {TPackedSpacing::kEscaped, TPackedSpacing::kEscaped, TPackedSpacing::kEscaped,
     TPackedSpacing::kEscaped}};

// What only a few statement kinds, the text rebuilding and the formatting of
// tokens made outside a list use, made on the first write of one of its
// fields. It carries the links in front, so that a token that gets it after
// its analysis keeps one pointer to both; the links are reached through
// TSourceToken::Links() only, whichever of the two parts the token holds.
struct TSourceTokenExtra : protected TSourceTokenLinks {
  // The token's owner list where it is not the list that made the token
  // (TSourceToken::OwnerList): any list for a token made outside a list.
  // Here rather than in the links, as a script's analysis links many tokens
  // and gives none of them another list.
  TSourceTokenList* OwnerList = nullptr;
  int32_t TextPos = -1;
  int32_t TextSpan = 1;
  // The text as read, kept only where the token's text was changed.
  std::unique_ptr<WideString> RawText;
  TSourceToken* SeparatorToken = nullptr;
  TCustomSqlStatement* SubqueryStatement = nullptr;

 private:
  friend class TSourceToken;
  friend class TSourceTokenList;
  friend class TSourceTokenStatement;
  // A token made outside a list keeps its formatting here (see
  // TSourceTokenSpacing); a pooled token's stay unused.
  TSourceTokenSpacing FSpacing;
  TLz_Node* FLayoutNode = nullptr;
  // The line and column of a token whose place its list's lines do not
  // give (TSourceToken::LineNo): one read another way than from the list's
  // own script, or one placed by hand.
  int32_t FLineNo = -1;
  int32_t FColumnNo = -1;
  // The statement of a token made outside a list.
  TCustomSqlStatement* FStatement = nullptr;
  // The component's part, once the token was given an owner, children or a
  // name (TLzComponent::HeldPartSlot).
  TLzComponentPart* FComponentPart = nullptr;
};

// The tokens whose line breaks, blanks or text changed while a statement is
// laid out, in order of the change; closed, it records nothing. Layout reads
// it to pass over a range it read before when nothing in it changed since.
struct TLzLayoutEditLog {
  bool Open = false;
  // Raised whenever the log is opened or closed: what was noted against an
  // earlier state is void.
  uint64_t Generation = 0;
  std::vector<const TSourceToken*> Tokens;
};
// One log per thread, so components formatting on different threads never
// share it.
inline thread_local TLzLayoutEditLog TheLayoutEditLog;
// The thread's log once a scope has opened it, which the scope sets: a
// thread-local with a destructor is set up on first use, so that every
// access to it calls for that set-up first, where this pointer is one load.
inline thread_local constinit TLzLayoutEditLog* TheLayoutEditLogInUse = nullptr;
inline TLzLayoutEditLog& LayoutEditLog() {
  if (TLzLayoutEditLog* log = TheLayoutEditLogInUse) [[likely]]
    return *log;
  return TheLayoutEditLog;
}
// The log's Open, kept beside it for every token write to ask: one load and
// no call, as a thread-local without a constructor needs no set-up on access.
inline thread_local constinit bool TheLayoutEditLogOpen = false;

// Opens the log for the layout of one statement.
class TLzLayoutEditScope {
 public:
  TLzLayoutEditScope();
  ~TLzLayoutEditScope();
  TLzLayoutEditScope(const TLzLayoutEditScope&) = delete;
  TLzLayoutEditScope& operator=(const TLzLayoutEditScope&) = delete;
};

// A token's text. It is TTokenText, but the token learns when its text
// takes a buffer of its own where it held a view: the token's owning list
// then knows it must run this token's destructor (see TSourceToken's
// NoteOwnsOutsidePool), whoever wrote the text.
class TSourceTokenText : public TTokenText {
 public:
  TSourceTokenText& operator=(WideStringView Text) {
    const bool had = OwnsBuffer();
    TTokenText::operator=(Text);
    if (!had && OwnsBuffer()) [[unlikely]] TookBuffer();
    return *this;
  }
  TSourceTokenText& operator=(const TSourceTokenText& Other) {
    return this != &Other ? *this = Other.View() : *this;
  }
  TSourceTokenText& operator=(const TTokenText& Other) {
    return this != &Other ? *this = Other.View() : *this;
  }
  TSourceTokenText& operator=(const WideString& Text) { return *this = WideStringView(Text); }
  TSourceTokenText& operator=(const char16_t* Text) { return *this = WideStringView(Text); }
  TSourceTokenText& operator+=(WideStringView Text) {
    const bool had = OwnsBuffer();
    TTokenText::operator+=(Text);
    if (!had && OwnsBuffer()) [[unlikely]] TookBuffer();
    return *this;
  }
  TSourceTokenText& operator+=(char16_t Ch) { return *this += WideStringView(&Ch, 1); }

 private:
  friend class TSourceToken;
  // Only ever the field of a token, which TookBuffer finds from it.
  TSourceTokenText() = default;
  TSourceTokenText(const TSourceTokenText&) = delete;
  void TookBuffer();
};

// What a stand-in for a token field keeps in the token itself: nothing, for
// a field its token answers from elsewhere. A type of its own for each
// field, as empty fields of one type could not share their place.
template <class Field>
struct TSourceTokenFieldNoWord {};

// The shape of a token field that is no plain member: it is only ever the
// field of a token, finds the token from its own address (Derived::FieldAt,
// the field's place in TSourceToken), and reads and is written as the Value
// it stands for (Derived::Read and Derived::Write). A copy from another
// token's field goes through the value too, as whatever the field keeps is
// its own token's. Word is what it keeps in the token: a base, so that the
// copy of a field never copies it and an empty one takes no room.
template <class Derived, class Value, class Word = TSourceTokenFieldNoWord<Derived>>
class TSourceTokenField : protected Word {
 public:
  [[gnu::always_inline]] operator Value() const { return Self().Read(); }
  Value operator->() const requires std::is_pointer_v<Value> { return *this; }
  [[gnu::always_inline]] Derived& operator=(Value V) {
    Self().Write(V);
    return Self();
  }
  TSourceTokenField& operator=(const TSourceTokenField& Other) {
    return *this = static_cast<Value>(Other);
  }

 protected:
  TSourceTokenField() = default;
  TSourceTokenField(const TSourceTokenField&) = delete;
  inline TSourceToken& Token() const;

 private:
  const Derived& Self() const { return static_cast<const Derived&>(*this); }
  Derived& Self() { return static_cast<Derived&>(*this); }
};

// A token's owner list. A token made in a list's blocks answers that list
// without storing it, which keeps the token small; any other
// value set goes to the token's links.
class TSourceTokenOwner : public TSourceTokenField<TSourceTokenOwner, TSourceTokenList*> {
 public:
  using TSourceTokenField::operator=;

 private:
  friend class TSourceToken;
  friend class TSourceTokenField;
  TSourceTokenOwner() = default;
  static constexpr size_t FieldAt();
  inline TSourceTokenList* Read() const;
  inline void Write(TSourceTokenList* List);
};

// What TSourceTokenStatement keeps in its token: 0 for none, kInExtra, or
// the place in the table of the token's list plus one.
struct TSourceTokenStatementWord {
  uint32_t FRef = 0;
};

// The statement a token is in; nil for none. A token its list made keeps
// a number its list's table of statements gives (a script's tokens come in
// runs of one statement: the table holds about a statement a run), any
// other token its extra.
class TSourceTokenStatement
    : public TSourceTokenField<TSourceTokenStatement, TCustomSqlStatement*,
                               TSourceTokenStatementWord> {
 public:
  using TSourceTokenField::operator=;

  // The passes over a run of tokens (TSourceTokenList::StorageRun), whose
  // tokens one list made, deal in the number that stands for a statement
  // there: a write of one statement to many tokens takes its number once
  // (TSourceTokenList::StatementNumber), and a reader tests a token's
  // statement against the one it asked last by number. A statement may
  // stand under more than one number: equal numbers are one statement,
  // unequal ones need the pointers compared.
  uint32_t Number() const { return FRef; }
  // Number, made for a token of the run StatementNumber was asked for.
  void SetNumber(uint32_t N) {
    assert(N != kInExtra);
    FRef = N;
  }
  // A number no token keeps.
  static constexpr uint32_t kNoNumber = ~uint32_t{1};
  // The number the tokens after this one in its run are compared against
  // for Statement: this token's own where its statement is Statement, else
  // kNoNumber.
  uint32_t NumberIf(const TCustomSqlStatement* Statement) const {
    return FRef != kInExtra && static_cast<TCustomSqlStatement*>(*this) == Statement ? FRef
                                                                                     : kNoNumber;
  }

 private:
  friend class TSourceToken;
  friend class TSourceTokenList;
  friend class TSourceTokenField;
  TSourceTokenStatement() = default;
  static constexpr size_t FieldAt();
  inline TCustomSqlStatement* Read() const;
  inline void Write(TCustomSqlStatement* Statement);
  // The statement is in the token's extra.
  static constexpr uint32_t kInExtra = ~uint32_t{0};
};

// A token's line or column (Column), 1-based; -1 where none was given. A
// token read from its list's own script keeps only its offset there, and
// the list's lines give the line and column; any other value written goes
// to the token's extra.
template <bool Column>
class TSourceTokenPlace : public TSourceTokenField<TSourceTokenPlace<Column>, int32_t> {
 public:
  using TSourceTokenField<TSourceTokenPlace, int32_t>::operator=;

 private:
  friend class TSourceToken;
  friend class TSourceTokenField<TSourceTokenPlace, int32_t>;
  TSourceTokenPlace() = default;
  static constexpr size_t FieldAt();
  inline int32_t Read() const;
  inline void Write(int32_t N);
};

class TSourceToken : public TLzVisitedAbs {
  LZ_CLASS(TSourceToken)
 public:
  explicit TSourceToken(TLzComponent* AOwner = nullptr)
      : TLzVisitedAbs(AOwner, TObjectShape::Token) {
    HoldComponentPart();
  }
  ~TSourceToken() override;

  void Iterate(TLzVisitorAbs* Visitor) override;

 private:
  friend class TSourceTokenList;
  // A token its list makes for the tokenizing loop, the whole of its header
  // written where it is made: pooled, of Vendor, and marked as placed in the
  // list's lines, so that the lexer then stores its offset alone
  // (PlaceMarkedInLines). Every token the loop reads is placed by the lexer,
  // which clears the mark where the list keeps no lines of the script.
  TSourceToken(TPooledHeld Tag, TDbVendor Vendor)
      : TLzVisitedAbs(Tag, TObjectShape::Token, kPlaceInLines), DbVendor(Vendor) {}

 public:
  // Copies the lexical and position fields; nil does nothing.
  void Assign(const TSourceToken* Source);
  void AssignTo(TSourceToken* Dest) const;

  const TTokenText& GetTokenText() const { return TokenText; }
  // A text equal to the token's range of the script it was read from is
  // kept as a view of the script; any other text is copied.
  void SetTokenText(WideStringView Text) {
    NoteLayoutEdit();
    // Only a token the owning list made lives no longer than the script text
    // that list keeps, so only such a token may refer to it.
    if (InPool() && !Text.empty() && BorrowSource(Text)) return;
    TokenText = Text;
  }
  // A text that outlives every token (a literal of the program) is referred
  // to as it stands; a later change of the text copies it first.
  void SetLiteralText(WideStringView Text) {
    NoteLayoutEdit();
    TokenText.Borrow(Text);
  }
  // Text is the token's characters of List's script, where a lexer reading
  // that very text took them: a token List made refers to them as they
  // stand, any other token takes them as SetTokenText does.
  void SetScannedText(WideStringView Text, const TSourceTokenList* List) {
    if (List != nullptr && InPool() && !Text.empty() && Maker() == List) {
      // Asked inline: the log is closed while a script is read.
      if (TheLayoutEditLogOpen) [[unlikely]]
        NoteLayoutEdit();
      TokenText.Borrow(Text);
      return;
    }
    SetTokenText(Text);
  }
  // SetScannedText for the tokenizing loop, which knows what that asks
  // once for the whole script: the token is one List made, the edit log is
  // closed and no range of the script is too long to borrow.
  void TakeScannedText(WideStringView Text, const TSourceTokenList* List) {
    assert(List != nullptr && InPool() && Maker() == List && !Text.empty() &&
           !TheLayoutEditLogOpen);
    (void)List;
    TokenText.BorrowFitting(Text);
  }
  // The text as read, kept where the text was changed; empty otherwise.
  WideStringView GetRawText() const;
  void SetRawText(WideStringView Text) {
    // Every token read is cleared of one: clearing makes nothing.
    if (!Text.empty() || FullExtra) SetRawTextSlow(Text);
  }
  // The raw text where one was kept, else the text.
  WideStringView GetRawTextOrText() const {
    const WideStringView raw = GetRawText();
    return raw.empty() ? TokenText.View() : raw;
  }
  // The text with the comment block in front of it and the comments that
  // trail it; the token's own text without an owner list.
  WideString GetTextWithComments();
  // Line feeds in the text of line breaks, block comments, strings and
  // quoted names; 0 for every other type.
  int32_t GetLineBreakCount() const;
  // A line break whose trailing run of CR, LF and blanks holds two or more LFs.
  bool HasBlankLine() const;
  int32_t GetLayoutWidth() const;
  // The token's SubTokens as a list, made where there was none (with the one
  // token held in place where there was one), for a caller that adds to it.
  TSubTokenList* GetSubTokens();
  // Adds Sub to the token's SubTokens: in place where the analysis files a
  // column or a qualifier.
  [[gnu::always_inline]] inline void AddSubToken(TSourceToken* Sub);
  // Whether the token is its statement's first (defined with the statement
  // model, statementstructure/sqlstatement.cpp).
  bool IsStatementStart() const;
  bool IsSolid() const { return IsSolidTokenType(TokenType); }
  TSourceToken* GetSolidNeighbour(int32_t N, bool CommentsAreSolid) const;
  TSourceToken* FindTokenCodeNearby(int32_t Code, int32_t N);

  // The rarely used fields: Links() and Extra() read them (defaults when none
  // was written), MutableLinks() and MutableExtra() make them on first use.
  // The analysis writes links only, so that most tokens it links get the
  // small part. Formatting writes neither for a token its list made (see
  // Spacing).
  inline const TSourceTokenLinks& Links() const;
  TSourceTokenLinks& MutableLinks() {
    if (TSourceTokenLinks* links = LinksPart()) {
      SetClassMark(kLinksForOwnerOnly, false);
      return *links;
    }
    return NewLinks();
  }
  // MutableLinks with the common making in place, for the few paths that
  // make links for nearly every column and table of a script.
  [[gnu::always_inline]] inline TSourceTokenLinks& MutableLinksInPlace();
  inline const TSourceTokenExtra& Extra() const;
  TSourceTokenExtra& MutableExtra() {
    if (FullExtra) return *static_cast<TSourceTokenExtra*>(LinksPart());
    return NewExtra();
  }
  // Whether the token holds links or the whole extra; HasFullExtra: the
  // whole extra. An extra that holds an owner list or a place alone does not
  // count.
  bool HasExtra() const { return HeldStorage() != nullptr && !ClassMark(kLinksForOwnerOnly); }
  bool HasFullExtra() const { return FullExtra; }
  int32_t SavedTokenCode() const { return HasExtra() ? LinksPart()->SavedTokenCode : 0; }
  // Every grammar clears it on each token it reads: clearing makes nothing.
  void SetSavedTokenCode(int32_t Code);
  uint32_t TokenFlags() const { return HasExtra() ? LinksPart()->TokenFlags : 0; }
  void SetTokenFlags(uint32_t Flags);
  // The name whose last word the token is, as that name last said
  // (TLz_Attr::GetLastToken); nil when none did.
  TLz_Node* GetOwnerAttr() const;
  void SetOwnerAttr(TLz_Node* Attr);

  // The formatting fields, read without making anything (0s and nil where
  // none was written): the token's spacing and the node whose layout claimed
  // it. StoreSpacing writes the spacing as it stands, without the edit log
  // the setters below keep.
  [[gnu::always_inline]] inline TSourceTokenSpacing Spacing() const;
  // One field of Spacing().
  [[gnu::always_inline]] inline int32_t SpacingValue(TSpacingField Field) const;
  void StoreSpacing(TSpacingField Field, int32_t N);
  inline TLz_Node* LayoutNode() const;
  inline void SetLayoutNode(TLz_Node* Node);
  // The marks of the regions the user keeps unformatted and of a blank line
  // after the token, among the token's own state bits.
  bool BlankLineAfterMarked() const { return ClassMark(kBlankLineAfter); }
  bool InNoFormat() const { return ClassMark(kInNoFormat); }
  bool NoFormatBegin() const { return ClassMark(kNoFormatBegin); }
  bool NoFormatEnd() const { return ClassMark(kNoFormatEnd); }
  void SetInNoFormat(bool On) { SetClassMark(kInNoFormat, On); }
  void MarkNoFormatBegin() { SetClassMark(kNoFormatBegin, true); }
  void MarkNoFormatEnd() { SetClassMark(kNoFormatEnd, true); }

  void SetLineBreakBefore(int32_t N) { SetSpacing(TSpacingField::LineBreakBefore, N); }
  void SetSpaceAfter(int32_t N) { SetSpacing(TSpacingField::SpaceAfter, N); }
  void SetSpaceBefore(int32_t N) { SetSpacing(TSpacingField::SpaceBefore, N); }
  void NoteLayoutEdit() const {
    // An open log is the one in use.
    if (TheLayoutEditLogOpen) TheLayoutEditLogInUse->Tokens.push_back(this);
  }
  // A line comment must stay last on its line: the request moves on to a
  // comment that directly follows.
  void SetLineBreakAfter(int32_t N);
  void SetBlankLineAfter(bool Flag);
  // N blanks between the previous token and this one, on the side written on
  // the same line.
  void RequestSpaceBefore(int32_t N);

  // <sourcetoken toketype="" dbobjtype="...">text</sourcetoken>
  WideString GetAsXml() const;
  // The token text as XML character data (never breaks the document).
  WideString GetXmlText() const;

  // The fields every token uses, packed: a script holds millions of tokens.
  TTokenType TokenType = ttUnknown;
  // Each field in the bits its values take, so that the code (below 1200
  // in every grammar) takes the two bytes they leave of the word.
  TLzDbObjType DbObjType : 6 = dotUnknown;
  bool SkipParserEvent : 1 = false;
  bool SqlPlusLine : 1 = false;
  TDbVendor DbVendor : 4 = DbVMssql;
  uint8_t TokenStatus : 4 = 0;  // a kToken... mark
  // Whether the extra part holds something outside the owning list's blocks
  // (a raw text, a component part, SubTokens on the heap): freeing a list
  // asks this and leaves the extra parts alone.
  bool ExtraOwnsStorage : 1 = false;
  uint8_t LexClass : 3 = 0;     // 1 .. 6
  uint8_t CommentKind : 3 = 0;  // 5 block, 6 line

 private:
  // The held part is a TSourceTokenExtra, not links alone.
  bool FullExtra : 1 = false;

 public:
  int16_t TokenCode = 0;
  [[no_unique_address]] TSourceTokenText TokenText;
  // In the tail of the text.
  TSourceTokenStatement Statement;
  int32_t CharOffset = 0;
  int32_t PosInList = -1;
  [[no_unique_address]] TSourceTokenOwner OwnerList;
  [[no_unique_address]] TSourceTokenPlace<false> LineNo;
  [[no_unique_address]] TSourceTokenPlace<true> ColumnNo;

  // Whether List made the token in its blocks.
  bool MadeBy(const TSourceTokenList* List) const { return InPool() && Maker() == List; }
  // Line and column at once (-1 for none).
  void SetPlace(int32_t Line, int32_t Column);
  // The lexer's stamp of a token it read from the script of the list that
  // made it (the script the list's lines are of): the offset alone.
  void PlaceInLines(int32_t Offset) {
    assert(InPool());
    CharOffset = Offset;
    MarkPlacedInLines();
  }
  // PlaceInLines for a token the tokenizing loop made, which holds the mark
  // from its making (or from MarkPlacedInLines, where the loop read it again).
  void PlaceMarkedInLines(int32_t Offset) {
    assert(InPool() && ClassMark(kPlaceInLines) && !ClassMark(kPlaceInExtra));
    CharOffset = Offset;
  }
  // The place mark a token made for the tokenizing loop holds, given back
  // to one that was reset to be read again.
  void MarkPlacedInLines() {
    SetClassMark(kPlaceInExtra, false);
    SetClassMark(kPlaceInLines, true);
  }
  int32_t GetLineNo() const { return ClassMark(kPlaceInLines | kPlaceInExtra) ? PlaceOf(false) : -1; }
  int32_t GetColumnNo() const {
    return ClassMark(kPlaceInLines | kPlaceInExtra) ? PlaceOf(true) : -1;
  }

 private:
  friend class TSourceTokenList;
  friend class TSourceTokenText;
  friend class TSourceTokenOwner;
  friend class TSourceTokenStatement;
  int32_t PlaceOf(bool Column) const;

  // A write of the value the field holds is no edit: layout sets most
  // spacing it writes more than once, and every edit logged makes the passes
  // that would step over a range read before check it, or read it again.
  // A token without spacing written reads 0s: a 0 is stored nowhere, and a
  // block's table is made by the first value that is not. Only a pooled
  // token's write of a value its block's table holds as it is is inline, as
  // the layout writes at many places.
  [[gnu::always_inline]] inline void SetSpacing(TSpacingField Field, int32_t N);
  [[gnu::noinline]] void SetSpacingSlow(TSpacingField Field, int32_t N);
  [[gnu::noinline]] int32_t SpacingValueSlow(TSpacingField Field) const;
  [[gnu::noinline]] void SetLayoutNodeSlow(TLz_Node* Node);

  // The list whose blocks hold a pooled token: it keeps the token's text,
  // links and stamps. Pooled tokens only.
  inline TSourceTokenList* Maker() const;
  // Marks of the component base: the owner list is in the extra; the part
  // holds nothing a reader of the links looks for yet: it was made for the
  // owner list, or for a place (SetPlace) alone.
  static constexpr uint16_t kOwnerListInExtra = kClassMarkA;
  static constexpr uint16_t kLinksForOwnerOnly = kClassMarkB;
  static constexpr uint16_t kBlankLineAfter = kClassMarkC;
  static constexpr uint16_t kInNoFormat = kClassMarkD;
  static constexpr uint16_t kNoFormatBegin = kClassMarkE;
  static constexpr uint16_t kNoFormatEnd = kClassMarkF;
  // Whether the token is in its owning list's record of the tokens whose
  // destructor must run before the blocks go.
  static constexpr uint16_t kDestroyListed = kClassMarkG;
  // Whether the owning list's table of names may hold a stamp of this token
  // (SetOwnerAttr): most tokens never get one, and their links and reads
  // then need not search the table.
  static constexpr uint16_t kStampListed = kClassMarkH;
  // Where the line and column are: the lines of the owning list's script at
  // CharOffset (a token a lexer read there, PlaceInLines), or the extra
  // (SetPlace); neither: -1.
  static constexpr uint16_t kPlaceInLines = kClassMarkI;
  static constexpr uint16_t kPlaceInExtra = kClassMarkJ;
  bool OwnerListInExtra() const { return ClassMark(kOwnerListInExtra); }
  TSourceTokenList* GetOwnerList() const {
    if (OwnerListInExtra()) return static_cast<TSourceTokenExtra*>(LinksPart())->OwnerList;
    return InPool() ? Maker() : nullptr;
  }
  void SetOwnerList(TSourceTokenList* List) {
    // The tokenizer says it of every token it lists: most writes change nothing.
    if (!OwnerListInExtra() && InPool() && List == Maker()) return;
    SetOwnerListSlow(List);
  }
  void SetOwnerListSlow(TSourceTokenList* List);

  void SetRawTextSlow(WideStringView Text);
  TSourceTokenLinks& NewLinks();
  TSourceTokenExtra& NewExtra();
  // Refers to the owning list's script text when Text is the token's range
  // of it.
  inline bool BorrowSource(WideStringView Text);

  // Whether the token holds anything its owning list's blocks do not: only
  // then must its destructor run before the blocks are dropped.
  bool OwnsOutsidePool() const {
    return ExtraOwnsStorage || (!InPool() && HeldStorage() != nullptr) || TokenText.OwnsBuffer();
  }
  // Every write that makes OwnsOutsidePool true calls this: a token its list
  // made goes on that list's record, which Clear walks instead of every
  // token. A token that later lets go of what it held stays on it; Clear
  // asks it again.
  void NoteOwnsOutsidePool() {
    if (!ClassMark(kDestroyListed) && InPool()) ListForDestroy();
  }
  void ListForDestroy();
  void SetExtraOwnsStorage() {
    ExtraOwnsStorage = true;
    NoteOwnsOutsidePool();
  }
  void ComponentExtraMade() override { SetExtraOwnsStorage(); }

  // The links, or the whole extra they begin, are the one pointer of the
  // component base (they hold the component's part): a pooled token's live in
  // its owning list's storage, as the token does; any other token's are its
  // own.
  TSourceTokenLinks* LinksPart() const { return static_cast<TSourceTokenLinks*>(HeldStorage()); }
  TLzComponentPart** HeldPartSlot() const override {
    return FullExtra ? &static_cast<TSourceTokenExtra*>(LinksPart())->FComponentPart : nullptr;
  }
  TLzComponentPart** MakeHeldPartSlot() override { return &MutableExtra().FComponentPart; }
};

// What a token without links or an extra reads. Constant-initialised, so
// that a read, which analysis makes for nearly every token, is a test and a
// load without a guard or a call.
inline constinit const TSourceTokenLinks TheNoTokenLinks{};
inline constinit const TSourceTokenExtra TheNoTokenExtra{};

inline const TSourceTokenLinks& TSourceToken::Links() const {
  const TSourceTokenLinks* links = LinksPart();
  return links != nullptr ? *links : TheNoTokenLinks;
}

inline const TSourceTokenExtra& TSourceToken::Extra() const {
  return FullExtra ? *static_cast<const TSourceTokenExtra*>(LinksPart()) : TheNoTokenExtra;
}

// Spacing of a token, read without making anything. Forced inline: the
// layout reads it for nearly every node, and its large unit kept it a call.
[[gnu::always_inline]] inline int32_t LineBreaksBefore(const TSourceToken* t) {
  return t->SpacingValue(TSpacingField::LineBreakBefore);
}
[[gnu::always_inline]] inline int32_t LineBreaksAfter(const TSourceToken* t) {
  return t->SpacingValue(TSpacingField::LineBreakAfter);
}
[[gnu::always_inline]] inline int32_t SpacesBefore(const TSourceToken* t) {
  return t->SpacingValue(TSpacingField::SpaceBefore);
}
[[gnu::always_inline]] inline int32_t SpacesAfter(const TSourceToken* t) {
  return t->SpacingValue(TSpacingField::SpaceAfter);
}
// Aligns a column list's types: Name moves right by what stood between it
// and Type, less the one blank kept, so that it ends where Type begins.
inline void AlignNameToType(TSourceToken* Name, TSourceToken* Type) {
  const int32_t before = SpacesBefore(Type);
  const int32_t after = SpacesAfter(Name);
  Type->SetSpaceBefore(1);
  Name->SetSpaceAfter(0);
  Name->SetSpaceBefore(SpacesBefore(Name) + before + after - 1);
}
inline bool IsBlankOrBreak(const TSourceToken* t) {
  return t->TokenType == ttLineBreak || t->TokenType == ttWhiteSpace;
}
inline bool IsCommentToken(const TSourceToken* t) {
  return t->TokenType == ttBlockComment || t->TokenType == ttLineComment;
}
// Whether the searches for a solid token pass over t: blanks and line
// breaks, and comments unless they count as solid.
inline bool SkippedForSolid(const TSourceToken* t, bool CommentsAreSolid) {
  return IsBlankTokenType(t->TokenType) || (!CommentsAreSolid && IsCommentToken(t));
}
// A token's layout width (GetLayoutWidth) with its spacing X and the start
// of its text's last line (AfterLastLineBreakChar), for a caller that asks
// both: a text without a line break has no line feed to count either.
inline int32_t LayoutWidthFrom(const TSourceToken* t, const TSourceTokenSpacing& x,
                               size_t LastLine) {
  const int32_t width = static_cast<int32_t>(t->TokenText.size() - LastLine) + x.pp_spaceafter;
  return LastLine == 0 || t->GetLineBreakCount() == 0 ? width + x.pp_spacebefore : width;
}

// Flags of GetRangeTextWithComments.
inline constexpr uint32_t kRangeDropComments = 2;
inline constexpr uint32_t kRangeDropWhitespace = 4;
inline constexpr uint32_t kRangeWhitespaceAsBlank = 8;

class TSourceTokenList : public TLzVisitedAbs {
  LZ_CLASS(TSourceTokenList)
  friend class TSourceToken;
  friend class TSourceTokenStatement;
  friend class TSubTokenList;

 public:
  // Only the whole-script list owns its tokens.
  explicit TSourceTokenList(bool OwnsTokens = false);
  ~TSourceTokenList() override;

  bool OwnsTokens() const { return FOwnsTokens; }
  // For a list of scattered tokens (a statement's tables, functions, ...):
  // its items are held by index from the first, as a run of the script's
  // tokens would end at the second item anyway.
  void KeepIndexed() { FKeepIndexed = true; }
  void Clear();
  // Clear, keeping the blocks of an owning list for the tokens of the next
  // read: a component that reads script after script makes them once.
  void ClearKeepingBlocks();
  // Nil when no token was ever added; an index outside raises EListError.
  TSourceToken* GetToken(int32_t Index) const {
    // The tokenizer's and the splitter's path, taken once per token.
    if (InPoolOrder() && static_cast<uint32_t>(Index) < static_cast<uint32_t>(FPool->Listed)) {
      return PoolSlot(Index);
    }
    // A statement's tokens: a run of the script's, which is in pool order.
    if (FRange.Base != nullptr && static_cast<uint32_t>(Index) < static_cast<uint32_t>(FRange.Count)) {
      const TSourceTokenList* base = FRange.Base;
      const int32_t at = FRange.First + Index;
      if (base->InPoolOrder() && static_cast<uint32_t>(at) < static_cast<uint32_t>(base->FPool->Listed)) {
        return base->PoolSlot(at);
      }
    }
    return GetTokenChecked(Index);
  }
  TSourceToken* operator[](int32_t Index) const { return GetToken(Index); }
  // A reader that walks the tokens in order (the parser's feed) steps
  // through the pool's slots instead of indexing each one. A run is the
  // tokens from Index on that lie side by side in one block: the first and
  // how many (none when the list is indexed or Index is outside it).
  // A run read stays the list's tokens while the list keeps its storage order
  // and its count reaches that far: any change that moves tokens makes the
  // list (or the range over the changed list) indexed first.
  struct TStorageRun {
    TSourceToken* First = nullptr;
    int32_t Count = 0;
  };
  TStorageRun StorageRun(int32_t Index) const;
  // The run from Token on, where Token is the list's token at its position
  // (PosInList): found from the token's own slot, without the division that
  // finds a position's block. None unless the list made Token and keeps its
  // pool order.
  TStorageRun StorageRunFrom(const TSourceToken* Token) const {
    if (!InPoolOrder() || !Token->InPool() || BlockMaker(Token) != this) return {};
    const int32_t at = Token->PosInList;
    if (static_cast<uint32_t>(at) >= static_cast<uint32_t>(FPool->Listed)) return {};
    assert(PoolSlot(at) == Token);
    const auto room = static_cast<int32_t>(kBlockTokens) - static_cast<int32_t>(SlotIndex(Token));
    const int32_t listed = FPool->Listed - at;
    // The list owns its tokens and hands them out to be changed.
    return {const_cast<TSourceToken*>(Token), listed < room ? listed : room};
  }
  // How many of the list's tokens lie side by side right before Token, in
  // the slots before its own (SlotBefore): the ones at the positions before
  // Token's. None unless the list made Token and keeps its pool order.
  int32_t SlotsBefore(const TSourceToken* Token) const {
    if (!InPoolOrder() || !Token->InPool() || BlockMaker(Token) != this) return 0;
    assert(static_cast<uint32_t>(Token->PosInList) >= static_cast<uint32_t>(FPool->Listed) ||
           PoolSlot(Token->PosInList) == Token);
    return static_cast<int32_t>(SlotIndex(Token));
  }
  static const TSourceToken* SlotBefore(const TSourceToken* Token, int32_t N) {
    return std::launder(
        reinterpret_cast<const TSourceToken*>(reinterpret_cast<const unsigned char*>(Token) -
                                              static_cast<size_t>(N) * sizeof(TSourceToken)));
  }
  bool InStorageOrder() const { return FRange.Base != nullptr || InPoolOrder(); }
  // The number the tokens of the run InRun is in keep for Statement
  // (TSourceTokenStatement::SetNumber); 0 for nil.
  static uint32_t StatementNumber(const TSourceToken* InRun, TCustomSqlStatement* Statement) {
    assert(InRun->InPool());
    return Statement == nullptr ? 0 : BlockMaker(InRun)->StatementRef(Statement);
  }
  // The maker of a run's tokens, for a pass that compares their statement
  // numbers (which only the tokens of one maker share).
  static const TSourceTokenList* RunMaker(const TSourceToken* InRun) { return BlockMaker(InRun); }
  // The spacing of a token a list made (TSourceToken::Spacing without the
  // test).
  [[gnu::always_inline]] static TSourceTokenSpacing PooledSpacing(const TSourceToken* Token) {
    return ReadSpacing(Token, *PackedSpacingOf(Token));
  }
  // The packed spacing of a token a list made, for a pass that steps it with
  // the slots of a run (the tokens of a run lie in one block, and their
  // spacing side by side in its table) or asks the caches for it ahead; and
  // for any token, where one not in a list's blocks reads TheSpacingElsewhere.
  static const TPackedSpacing* PackedSpacingOf(const TSourceToken* Token) {
    return &BlockFormat(Token)->Spacing[SlotIndex(Token)];
  }
  static inline const TPackedSpacing* AnyPackedSpacingOf(const TSourceToken* Token);
  // The layout nodes of a token a list made and of the slots after it, for
  // a pass that claims the tokens of a run as it steps their slots: one
  // lookup of the block's table for the run rather than one per token. Nil
  // while the block reads the shared defaults, which a claim must not write.
  [[gnu::always_inline]] static TLz_Node** LayoutNodesFrom(const TSourceToken* Token) {
    TFormatTable* table = OwnFormatTable(Token);
    return table != nullptr ? &table->LayoutNodes[SlotIndex(Token)] : nullptr;
  }
  // Token's spacing from its packed spacing Packed.
  [[gnu::always_inline]] static TSourceTokenSpacing ReadSpacing(const TSourceToken* Token,
                                                                const TPackedSpacing& Packed) {
    if (!Packed.AnyEscaped()) [[likely]]
      return Packed.Unpacked();
    return EscapedSpacing(Token, Packed);
  }
  // The slot N places after Token's in its block: within a run, or one past
  // its end.
  static TSourceToken* SlotAfter(TSourceToken* Token, int32_t N = 1) {
    return std::launder(reinterpret_cast<TSourceToken*>(reinterpret_cast<unsigned char*>(Token) +
                                                        static_cast<size_t>(N) * sizeof(TSourceToken)));
  }
  void SetToken(int32_t Index, TSourceToken* Token);
  int32_t Add(TSourceToken* Token) {
    // The tokenizer's path: the token the pool made next.
    // The tokenizer's path: the token the pool made last, all before it listed.
    if (InPoolOrder() && Token == FPool->LastMade && FPool->Listed == FPool->Made - 1) {
      FEverAdded = true;
      return FPool->Listed++;
    }
    // The splitter's path: the script token after a statement's last.
    if (FRange.Base != nullptr && Token != nullptr && Token->OwnerList == FRange.Base &&
        Token->PosInList == FRange.First + FRange.Count &&
        FRange.Base->GetToken(Token->PosInList) == Token) {
      return FRange.Count++;
    }
    return AddSlow(Token);
  }
  // The tokenizer's loop, which makes a token, reads it and lists it, and
  // changes the list in no other way: while every token made is listed, the
  // token NewToken makes next is listed by AddMadeLast, without Add's tests,
  // inside a TMadeListing of the list.
  bool ListsEveryTokenMade() const { return InPoolOrder() && FPool->Listed == FPool->Made; }
  int32_t AddMadeLast() {
    assert(FEverAdded);
    return FPool->Listed++;
  }
  // The list marked as added to for the whole of such a loop, not at each
  // token it lists; the mark goes again when the loop listed none. Only a
  // read past the count sees the mark, and the loop reads none before it
  // lists its first token.
  class TMadeListing {
   public:
    explicit TMadeListing(TSourceTokenList& List)
        : FList(List), FListed(List.FPool->Listed), FWasAdded(List.FEverAdded) {
      List.FEverAdded = true;
    }
    ~TMadeListing() {
      if (FList.FPool->Listed == FListed) FList.FEverAdded = FWasAdded;
    }
    TMadeListing(const TMadeListing&) = delete;
    TMadeListing& operator=(const TMadeListing&) = delete;

   private:
    TSourceTokenList& FList;
    const int32_t FListed;
    const bool FWasAdded;
  };
  // Adds the Count tokens of Base from index First on, in order, as Add
  // would one by one; a range over Base that ends right before them just
  // grows (the splitter's path for a statement's body).
  void AddRun(TSourceTokenList& Base, int32_t First, int32_t Count);
  void Insert(int32_t Index, TSourceToken* Token);
  void Delete(int32_t Index);
  int32_t Count() const {
    if (FRange.Base != nullptr) return FRange.Count;
    return InPoolOrder() ? FPool->Listed : FItemCount;
  }
  // A script list may be read while its tokens are still being made: a
  // reader that looks ahead asks for the token at Index, and the maker's
  // feed (SetFeed) lists more until it is there or the script has ended.
  // Readers that look ahead past Count() test Reaches instead.
  bool Reaches(int32_t Index) const { return Index < Count() || ReadUpTo(Index); }
  // The maker's feed: Feed(Context) lists at least one more token, or
  // answers false at the end. Nil stops it. Owning lists only.
  void SetFeed(bool (*Feed)(void*), void* Context);
  void SetCursor(int32_t Index) { Cursor = Index; }

  // ---- bulk storage of an owning list ------------------------------------------------
  // A new token made in the list's own storage, its OwnerList set; the maker
  // adds it to this list or gives it back with DisposeToken. Owning lists only.
  TSourceToken* NewToken() { return NewTokenAfter(FPool != nullptr ? FPool->LastMade : nullptr); }
  // NewToken for the tokenizer's loop, which holds the token this list made
  // last (Last; nil when it made none), so that the next one's slot is found
  // from it.
  TSourceToken* NewTokenAfter(TSourceToken* Last) { return MakeTokenAfter<false>(Last, DbVMssql); }
  // NewTokenAfter for the tokenizing loop, whose lexer reads the token
  // right away: made of Vendor and marked as placed in the list's lines
  // (TSourceToken::PlaceMarkedInLines).
  TSourceToken* NewScannedTokenAfter(TSourceToken* Last, TDbVendor Vendor) {
    return MakeTokenAfter<true>(Last, Vendor);
  }
  // Frees a token from NewToken that was never added.
  void DisposeToken(TSourceToken* Token);
  // The rarely used fields of a token from NewToken, and its SubTokens list,
  // in the same storage: the token's destructor ends them, Clear frees the
  // memory. Links a token leaves for its whole extra are given back: a
  // block of links all given back goes back to the heap.
  TSourceTokenLinks* NewLinks();
  void DisposeLinks(TSourceTokenLinks* Links);
  TSourceTokenExtra* NewExtra();
  TSubTokenList* NewSubTokens();
  // A SubTokens list holding First, made in place: the analysis makes one
  // for nearly every column it links.
  [[gnu::always_inline]] inline TSubTokenList* NewSubTokensWith(TSourceToken* First);
  // The list of a token's first two SubTokens, made at the second: in
  // place in TSourceToken::AddSubToken.
  [[gnu::always_inline]] inline TSubTokenList* NewSubTokensOfTwo(TSourceToken* First,
                                                                 TSourceToken* Second);
  // The script text that the next tokens are read from, its character at
  // Start being the one at CharOffset 0: a token whose text equals its range
  // of it keeps a view instead of a copy. Kept until Clear, which frees the
  // tokens first; answers the text as kept.
  const WideString& AttachSource(WideString Text, int32_t Start = 0);
  // The same for a text the list shares with its maker (the component's
  // script), which it holds until Clear.
  const WideString& AttachSource(std::shared_ptr<const WideString> Text, int32_t Start = 0);
  // Whether a lexer reading the script attached last (from its Start) may
  // place the tokens it reads for this list by their offset alone
  // (TSourceToken::PlaceInLines): the list's lines are that script's.
  bool PlacesInLines() const { return FPool && FPool->LinesOfLastSource; }
  // The line (Column: the column) of the character at Offset of the
  // script whose lines the list keeps, both counted from 1 as a lexer
  // counts them.
  int32_t LinePlace(int32_t Offset, bool Column) const;
  // The script text at Offset, Length characters, or less where it ends.
  WideStringView SourceRange(int32_t Offset, size_t Length) const {
    if (!FPool || Offset < 0) return WideStringView();
    const size_t at = static_cast<size_t>(FPool->SourceStart) + static_cast<size_t>(Offset);
    if (at >= FPool->Source.size()) return WideStringView();
    return FPool->Source.substr(at, Length);
  }
  // Bytes held for tokens, the extras made with them and script texts.
  size_t PoolBytes() const;
  // Sorts the names the analysis stamped on tokens (GetOwnerAttr), so that a
  // later read is a search: the component calls it when a run's analysis
  // ends. A read never changes the table, so that threads may read one
  // parsed script together; one before the table is sealed also scans the
  // stamps since it was last sorted.
  void SealOwnerAttrs() {
    if (FPool && FPool->OwnerAttrsSorted != FPool->OwnerAttrs.size()) CompactOwnerAttrs();
  }

  int32_t LineBreakDistance(int32_t Index, bool CommentsToo) const;
  bool IsLineEndAhead(bool CommentsToo) const { return LineBreakDistance(Cursor, CommentsToo) > 0; }
  bool IsAtLineStart() const;
  int32_t SqlPlusCmdAhead(int32_t Index) const;
  bool IsSqlPlusCmdAhead() const { return SqlPlusCmdAhead(Cursor) > 0; }
  // The N-th token after (N > 0) or before (N < 0) Index that is neither a
  // line break nor whitespace, nor a comment unless CommentsAreSolid.
  TSourceToken* GetSolidToken(int32_t Index, int32_t N, bool CommentsAreSolid) const;
  // The list's first token that is no blank (nor comment, unless
  // CommentsAreSolid); nil when there is none.
  TSourceToken* FirstSolidToken(bool CommentsAreSolid) const;
  TSourceToken* GetSolidTokenFrom(const TSourceToken* Token, int32_t N,
                                  bool CommentsAreSolid) const;
  int32_t GetLeadingCommentIndexAt(int32_t Index) const;
  int32_t GetLeadingCommentIndex(const TSourceToken* Token) const;
  // The text of tokens First..Last with the comment block in front of them
  // and the comments that trail them. Empty when the range is not valid.
  WideString GetRangeTextWithComments(int32_t First, int32_t Last, uint32_t Flags);
  // The range from Token over Count solid tokens (backwards when negative).
  WideString GetSolidRangeText(const TSourceToken* Token, int32_t SpanCount, uint32_t Flags);

  // Index of the token the tokenizer appended last.
  int32_t Cursor = -1;

 private:
  struct TPool;
  // A token block is aligned to its size, so that a token finds the list
  // that made it in the bytes after the block's last slot, where no token
  // goes. A token need not divide the block: what is left after the last
  // whole token holds the maker and the format table.
  static constexpr size_t kTokenBlockBytes = size_t{1} << 15;
  // How many slots ahead of the token made last NewToken asks for the one
  // to be made.
  static constexpr uintptr_t kMadeAhead = 16;
  static constexpr size_t kBlockTailBytes = sizeof(TSourceTokenList*) + sizeof(void*);
  static constexpr int32_t kBlockTokens =
      static_cast<int32_t>((kTokenBlockBytes - kBlockTailBytes) / sizeof(TSourceToken));
  static constexpr size_t kBlockMakerAt = static_cast<size_t>(kBlockTokens) * sizeof(TSourceToken);
  static_assert((kTokenBlockBytes & (kTokenBlockBytes - 1)) == 0 &&
                    sizeof(TSourceToken) % alignof(TSourceToken) == 0 &&
                    kBlockMakerAt % alignof(TSourceTokenList*) == 0 &&
                    kBlockMakerAt + kBlockTailBytes <= kTokenBlockBytes,
                "a block is whole tokens, aligned to its size, with the maker after its last slot");
  static bool IsLastSlot(const TSourceToken* Token) {
    return (reinterpret_cast<uintptr_t>(Token) & (kTokenBlockBytes - 1)) ==
           kBlockMakerAt - sizeof(TSourceToken);
  }
  // The block a token of a pool lies in.
  static uintptr_t BlockOf(const TSourceToken* Token) {
    return reinterpret_cast<uintptr_t>(Token) & ~(kTokenBlockBytes - 1);
  }
  static TSourceTokenList* BlockMaker(const TSourceToken* Token) {
    return *reinterpret_cast<TSourceTokenList* const*>(BlockOf(Token) + kBlockMakerAt);
  }
  // The formatting fields of a block's tokens by slot, found through the
  // word after the maker. A block none was written for names the one shared
  // table of defaults, so that a read needs no test: it is constant, and
  // the first write in a block makes the block its own (FormatTableOf).
  // One spare past the last slot, which a step one past a run may name.
  static constexpr size_t kFormatSlots = (static_cast<size_t>(kBlockTokens) + 8) & ~size_t{7};
  struct alignas(64) TFormatTable {
    TPackedSpacing Spacing[kFormatSlots];
    TLz_Node* LayoutNodes[kFormatSlots];
  };
  [[gnu::noinline, gnu::cold]] static TSourceTokenSpacing EscapedSpacing(
      const TSourceToken* Token, const TPackedSpacing& Packed);
  static void StorePooledSpacing(const TSourceToken* Token, TSpacingField Field, int32_t N);
  static_assert(kBlockTokens < static_cast<int32_t>(kFormatSlots));
  static const TFormatTable NoFormatTable;
  static constexpr size_t kBlockFormatAt = kBlockMakerAt + sizeof(TSourceTokenList*);
  static_assert(kBlockFormatAt + sizeof(TFormatTable*) <= kTokenBlockBytes);
  static const TFormatTable* BlockFormat(const TSourceToken* Token) {
    return *reinterpret_cast<const TFormatTable* const*>(BlockOf(Token) + kBlockFormatAt);
  }
  static size_t SlotIndex(const TSourceToken* Token) {
    return SlotsIn(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(Token) & (kTokenBlockBytes - 1)));
  }
  // Bytes / sizeof(TSourceToken) for a whole number of slots within a
  // block, as one 32-bit multiply and shift: the compiler's division by the
  // token's size (not a power of two) takes a 64-bit multiply of the high
  // half, as it cannot know that only whole slots are divided. The layout
  // and the print ask a token's slot for every spacing they read or write.
  static constexpr uint32_t kSlotShift = 15;
  static constexpr uint32_t kSlotReciprocal =
      static_cast<uint32_t>(((uint64_t{1} << kSlotShift) + sizeof(TSourceToken) - 1) / sizeof(TSourceToken));
  static constexpr uint32_t SlotsIn(uint32_t Bytes) { return (Bytes * kSlotReciprocal) >> kSlotShift; }
  static constexpr bool SlotsInIsExact() {
    for (uint32_t slot = 0; slot <= static_cast<uint32_t>(kBlockTokens); ++slot) {
      if (SlotsIn(slot * static_cast<uint32_t>(sizeof(TSourceToken))) != slot) return false;
    }
    return kTokenBlockBytes * kSlotReciprocal <= UINT32_MAX;
  }
  // The block's own table; nil while the block reads the shared defaults.
  static TFormatTable* OwnFormatTable(const TSourceToken* Token) {
    const TFormatTable* table = BlockFormat(Token);
    // The list made it, and hands it out to be changed.
    return table != &NoFormatTable ? const_cast<TFormatTable*>(table) : nullptr;
  }
  // The block's own table, made on the first write in it.
  static TFormatTable& FormatTableOf(const TSourceToken* Token) {
    if (TFormatTable* table = OwnFormatTable(Token)) [[likely]]
      return *table;
    return BlockMaker(Token)->NewFormatTable(Token);
  }
  [[gnu::noinline]] TFormatTable& NewFormatTable(const TSourceToken* Token);
  static void FreeFormatTable(TFormatTable* Table) {
    ::operator delete(Table, std::align_val_t{alignof(TFormatTable)});
  }
  // Sets the format table word of a block: its own table, or the shared
  // defaults.
  static void SetBlockFormat(void* Block, const TFormatTable* Table = &NoFormatTable) {
    ::new (static_cast<unsigned char*>(Block) + kBlockFormatAt) const TFormatTable*(Table);
  }
  // Token blocks are carved from a few large chunks, aligned inside each: an
  // aligned allocation per block leaves the C library a free remnant beside
  // every block, which fragments the heap so that it grows and shrinks again
  // with every run.
  static constexpr size_t kMostChunkBlocks = 128;
  void* NewTokenBlock();
  void NewTokenChunk();
  // Puts the next huge page of the last chunk in use; false when the chunk
  // has none left or is the heap's.
  bool UseMoreOfTokenChunk();
  size_t NextChunkBlocks();
  static constexpr int32_t kBlockExtras = 256;
  // A links block is found from any of its links by its alignment; it
  // counts the links alive in it in front of them.
  static constexpr size_t kLinkBlockBytes = 16384;
  static constexpr size_t kLinkBlockHeader = 16;
  static constexpr int32_t kBlockLinks =
      static_cast<int32_t>((kLinkBlockBytes - kLinkBlockHeader) / sizeof(TSourceTokenLinks));
  static void* NewLinkBlock();
  // The rare steps of NewLinks and NewSubTokens, apart so that the common
  // ones take no frame: a parse links a fifth of its tokens.
  [[gnu::noinline]] void StartLinkBlock();
  // The slot NewLinks and TSourceToken::MutableLinksInPlace hand out.
  inline TSourceTokenLinks* TakeLinksSlot(TPool& Pool);
  [[gnu::noinline]] void AddSubListBlock();
  // The place of the next SubTokens list in the pool's current block.
  [[gnu::always_inline]] inline std::byte* TakeSubListPlace();
  static void FreeLinkBlock(void* Block);

  // A list knows its tokens in one of three ways:
  // - indexed: FItems holds them;
  // - pool order (an owning list): the first Listed tokens made in its pool,
  //   in the order they were made, which is what tokenizing gives;
  // - range (a list of tokens owned elsewhere): Count tokens of the owning
  //   list Base from First on, which is what splitting a script into
  //   statements gives.
  // The last two cost nothing per token; any other change makes the list
  // indexed first. An owning list makes the ranges over it indexed before
  // it changes the positions of its tokens.
  bool InPoolOrder() const { return FPool != nullptr && !FPool->Indexed; }
  TSourceToken* PoolSlot(int32_t Index) const {
    const auto at = static_cast<uint32_t>(Index);
    const uint32_t blockNo = at / static_cast<uint32_t>(kBlockTokens);
    auto* block = static_cast<unsigned char*>(FPool->Blocks[blockNo]);
    return std::launder(reinterpret_cast<TSourceToken*>(
        block + static_cast<size_t>(at - blockNo * static_cast<uint32_t>(kBlockTokens)) *
                    sizeof(TSourceToken)));
  }
  TSourceToken* GetTokenChecked(int32_t Index) const;
  [[gnu::cold]] bool ReadUpTo(int32_t Index) const;
  int32_t AddSlow(TSourceToken* Token);
  template <bool Scanned>
  TSourceToken* MakeTokenAfter(TSourceToken* Last, TDbVendor Vendor) {
    // The slot after Last is free only while Last is the token made last: a
    // maker holding an older one would write over a token in use.
    assert(Last == nullptr || Last == FPool->LastMade);
    // Room in the last block: nearly every token.
    if (Last != nullptr && !IsLastSlot(Last)) {
      // The tokens to come are made in the slots after this one, which
      // hold a token of the last script read or were never written: asked
      // for ahead, their lines are there when the tokenizer writes them.
      // Past the block's end it is an address only.
      const uintptr_t ahead = reinterpret_cast<uintptr_t>(Last) + kMadeAhead * sizeof(TSourceToken);
      __builtin_prefetch(reinterpret_cast<const void*>(ahead), 1);
      // Counted first: the count's store between the token's would keep the
      // token's fields from being written together.
      TPool& pool = *FPool;
      ++pool.Made;
      TSourceToken* token = MakePoolToken<Scanned>(SlotAfter(Last), Vendor);
      pool.LastMade = token;
      return token;
    }
    return NewTokenInNewBlock(Scanned, Vendor);
  }
  // Its owner list is this list, which its block names.
  template <bool Scanned>
  static TSourceToken* MakePoolToken(void* Slot, TDbVendor Vendor) {
    if constexpr (Scanned) {
      return ::new (Slot) TSourceToken(TSourceToken::TPooledHeld{}, Vendor);
    } else {
      (void)Vendor;
      TSourceToken* token = ::new (Slot) TSourceToken(nullptr);
      token->MarkInPool();
      return token;
    }
  }
  TSourceToken* NewTokenInNewBlock(bool Scanned, TDbVendor Vendor);
  void MakeIndexed();
  // Finds the lines of the first source Pool held (LinesText).
  static void MapLines(TPool& Pool);
  // The number a token made here keeps for Statement (not nil), and back.
  uint32_t StatementRef(TCustomSqlStatement* Statement) {
    TPool& pool = *FPool;
    if (Statement == pool.LastStatement) [[likely]]
      return pool.LastStatementRef;
    return NewStatementRef(Statement);
  }
  [[gnu::noinline]] uint32_t NewStatementRef(TCustomSqlStatement* Statement);
  TCustomSqlStatement* StatementOfRef(uint32_t Ref) const { return FPool->Statements[Ref - 1]; }
  TPool& Pool();
  // The names whose last words this list's tokens are: most names are one
  // word that gets nothing else a token extra holds, so a table here costs
  // far less than an extra each.
  TLz_Node* OwnerAttrOf(const TSourceToken* Token) const;
  void SetOwnerAttrOf(const TSourceToken* Token, TLz_Node* Attr);
  void CompactOwnerAttrs();
  void Release(TSourceToken* Token) const;
  bool ExtendRange(TSourceToken* Token);
  void ReleaseDependents();
  void AddDependent(TSourceTokenList* List);
  void Unregister();
  void ClearTokens(bool KeepBlocks);
  // The indexed items, grown as a vector would.
  void ReserveItems(int32_t Capacity);
  void PushItem(TSourceToken* Token) {
    if (FItemCount == FItemCapacity) ReserveItems(FItemCapacity < 2 ? 2 : FItemCapacity * 2);
    FItems[FItemCount++] = Token;
  }
  void FreeItems();
  // Room for Capacity items of a SubTokens list of a token made here, freed
  // with the blocks.
  TSourceToken** NewItemStorage(int32_t Capacity);

  struct TPool {
    std::vector<void*> Blocks;
    std::vector<void*> SpareBlocks;  // token blocks of an earlier read, for reuse
    // Of a large chunk only the first Used bytes are in use: the blocks
    // handed out and those the next huge page holds.
    struct TTokenChunk {
      void* Bytes;
      size_t Size;
      size_t Used;
    };
    std::vector<TTokenChunk> TokenChunks;
    // The blocks of the last chunk in use and not handed out yet.
    std::byte* ChunkNext = nullptr;
    std::byte* ChunkEnd = nullptr;
    // Chunks sized without a guess from the script, which grow from one block.
    int32_t UnguessedChunks = 0;
    std::vector<void*> ExtraBlocks;
    std::vector<void*> SpareExtraBlocks;
    // The blocks' format tables, and those of an earlier read, for reuse.
    std::vector<TFormatTable*> FormatTables;
    std::vector<TFormatTable*> SpareFormatTables;
    // The whole spacing of the tokens with a field escaped in their table;
    // read for the escaped fields only.
    std::unordered_map<const TSourceToken*, TSourceTokenSpacing> EscapedSpacings;
    int32_t ExtrasMade = 0;
    std::vector<void*> LinkBlocks;
    std::vector<void*> SpareLinkBlocks;
    int32_t LinksInBlock = 0;  // made in the last block
    std::vector<void*> SubListBlocks;
    // The room left in the last block of SubTokens lists.
    std::byte* SubListNext = nullptr;
    std::byte* SubListEnd = nullptr;
    // The items of the SubTokens lists, handed out in order from blocks.
    std::vector<void*> ItemBlocks;
    std::byte* ItemNext = nullptr;
    std::byte* ItemEnd = nullptr;
    int32_t Made = 0;    // tokens made in the blocks
    // The token made last (the slot before Made), so that making and listing
    // the next one need not find its block.
    TSourceToken* LastMade = nullptr;
    int32_t Listed = 0;  // in pool order: the first Listed tokens made are the list
    bool Indexed = false;
    std::vector<std::shared_ptr<const WideString>> Sources;
    int32_t SourceStart = 0;                    // of the last source
    WideStringView Source;                      // the last source
    // Where the lines of the first source start, by offset from its Start
    // (the first at 0), as a lexer splits them: after each LF, lone CR and
    // CR LF. The lines of the tokens read from it (PlaceInLines), which keep
    // their offset alone: a script holds millions of tokens and far fewer
    // lines. LinesOfLastSource: that source is still the last one.
    std::vector<int32_t> LineStarts;
    bool LinesOfLastSource = false;
    // The first source from its Start, and whether LineStarts holds its
    // lines yet (MapLines, on the first line asked for).
    WideStringView LinesText;
    bool LinesMapped = false;
    // The statements of the tokens made here (TSourceTokenStatement): a
    // statement is entered again where it is not one of the last two, so
    // that a write is a compare and a store while a statement's run goes on.
    std::vector<TCustomSqlStatement*> Statements;
    TCustomSqlStatement* LastStatement = nullptr;
    uint32_t LastStatementRef = 0;
    // The lists in range mode over this one; nil where one left, the last
    // never nil.
    std::vector<TSourceTokenList*> Dependents;
    size_t DependentHoles = 0;
    // The first OwnerAttrsSorted ones sorted by token, one a token; the
    // rest in the order stamped, a later stamp of a token hiding an earlier.
    struct TOwnerAttr {
      const TSourceToken* Token;
      TLz_Node* Attr;
    };
    std::vector<TOwnerAttr> OwnerAttrs;
    size_t OwnerAttrsSorted = 0;
    // The tokens made here that came to hold something outside the blocks
    // (TSourceToken::NoteOwnsOutsidePool), each once: in pool order only
    // they may need their destructor.
    std::vector<TSourceToken*> ToDestroy;
    bool (*Feed)(void*) = nullptr;
    void* FeedContext = nullptr;
  };
  struct TRange {
    TSourceTokenList* Base = nullptr;
    int32_t First = 0;
    int32_t Count = 0;
    int32_t Slot = -1;  // in the base's Dependents
  };

  TSourceToken** FItems = nullptr;
  int32_t FItemCount = 0;
  int32_t FItemCapacity = 0;
  std::unique_ptr<TPool> FPool;
  // The flags below sit in the tail of the range: a list is made per
  // statement and per linked name.
  [[no_unique_address]] TRange FRange;
  bool FOwnsTokens;
  bool FEverAdded = false;
  bool FKeepIndexed = false;
};

inline TSourceTokenList* TSourceToken::Maker() const { return TSourceTokenList::BlockMaker(this); }

inline std::byte* TSourceTokenList::TakeSubListPlace() {
  TPool& pool = *FPool;
  if (pool.SubListNext == pool.SubListEnd) [[unlikely]]
    AddSubListBlock();
  std::byte* place = pool.SubListNext;
  pool.SubListNext = place + sizeof(TSubTokenList);
  // As with links: the list a few calls ahead is asked for now (past the
  // block's end an address only).
  __builtin_prefetch(place + 8 * sizeof(TSubTokenList), 1);
  return place;
}

inline TSubTokenList* TSourceTokenList::NewSubTokensWith(TSourceToken* First) {
  return ::new (TakeSubListPlace()) TSubTokenList(this, First);
}

inline TSubTokenList* TSourceTokenList::NewSubTokensOfTwo(TSourceToken* First,
                                                          TSourceToken* Second) {
  std::byte* place = TakeSubListPlace();
  return ::new (place)
      TSubTokenList(this, NewItemStorage(TSubTokenList::kFirstRoom), First, Second);
}

// The slot a token's new links take: in place in TSourceToken::NewLinks and
// MutableLinksInPlace, which the analysis asks at nearly every word it links.
inline TSourceTokenLinks* TSourceTokenList::TakeLinksSlot(TPool& Pool) {
  if (Pool.LinkBlocks.empty() || Pool.LinksInBlock == kBlockLinks) [[unlikely]]
    StartLinkBlock();
  auto* block = static_cast<unsigned char*>(Pool.LinkBlocks.back());
  ++*reinterpret_cast<int32_t*>(block);
  const auto slot = static_cast<size_t>(Pool.LinksInBlock++);
  unsigned char* place = block + kLinkBlockHeader + slot * sizeof(TSourceTokenLinks);
  // The links are written slot after slot, each a line the analysis would
  // otherwise wait for: the slot a few links ahead is fetched now. Past
  // the block's end a prefetch is harmless (an address only).
  const uintptr_t ahead = reinterpret_cast<uintptr_t>(place) + 4 * sizeof(TSourceTokenLinks);
  __builtin_prefetch(reinterpret_cast<const void*>(ahead), 1);
  return ::new (place) TSourceTokenLinks();
}

inline TSourceTokenLinks& TSourceToken::MutableLinksInPlace() {
  if (TSourceTokenLinks* links = LinksPart()) {
    SetClassMark(kLinksForOwnerOnly, false);
    return *links;
  }
  // A stamp in the list's table moves to the new links: NewLinks finds it.
  if (!InPool() || ClassMark(kStampListed)) [[unlikely]]
    return NewLinks();
  TSourceTokenList* maker = Maker();
  TSourceTokenLinks* links = maker->TakeLinksSlot(*maker->FPool);
  SetHeldStorage(links);
  return *links;
}

inline void TSourceToken::AddSubToken(TSourceToken* Sub) {
  TSourceTokenLinks& links = MutableLinksInPlace();
  if (TSubTokenList* list = links.SubTokens.List()) {
    list->Add(Sub);
  } else if (!links.SubTokens) {
    links.SubTokens.SetOne(Sub);
  } else if (InPool()) [[likely]] {
    links.SubTokens.SetList(Maker()->NewSubTokensOfTwo(links.SubTokens.One(), Sub));
  } else {
    GetSubTokens()->Add(Sub);
  }
}

inline TSourceTokenSpacing TSourceToken::Spacing() const {
  if (InPool()) [[likely]]
    return TSourceTokenList::PooledSpacing(this);
  return FullExtra ? static_cast<const TSourceTokenExtra*>(LinksPart())->FSpacing
                   : TheNoTokenExtra.FSpacing;
}

inline int32_t TSourceToken::SpacingValue(TSpacingField Field) const {
  if (InPool()) [[likely]] {
    const uint8_t n = TSourceTokenList::PackedSpacingOf(this)->Field(Field);
    if (n < TPackedSpacing::kEscaped) [[likely]]
      return n;
  }
  return SpacingValueSlow(Field);
}

inline const TPackedSpacing* TSourceTokenList::AnyPackedSpacingOf(const TSourceToken* Token) {
  return Token->InPool() ? PackedSpacingOf(Token) : &TheSpacingElsewhere;
}

inline TLz_Node* TSourceToken::LayoutNode() const {
  if (InPool()) [[likely]] {
    return TSourceTokenList::BlockFormat(this)->LayoutNodes[TSourceTokenList::SlotIndex(this)];
  }
  return FullExtra ? static_cast<const TSourceTokenExtra*>(LinksPart())->FLayoutNode : nullptr;
}

inline void TSourceToken::SetLayoutNode(TLz_Node* Node) {
  if (InPool()) [[likely]] {
    if (TSourceTokenList::TFormatTable* table = TSourceTokenList::OwnFormatTable(this)) [[likely]] {
      table->LayoutNodes[TSourceTokenList::SlotIndex(this)] = Node;
      return;
    }
  }
  SetLayoutNodeSlow(Node);
}

inline void TSourceToken::SetSpacing(TSpacingField Field, int32_t N) {
  if (InPool() && TPackedSpacing::Fits(N)) [[likely]] {
    const TSourceTokenList::TFormatTable* table = TSourceTokenList::BlockFormat(this);
    const size_t slot = TSourceTokenList::SlotIndex(this);
    const auto at = static_cast<size_t>(Field);
    if (table->Spacing[slot].Fields[at] == N) return;
    if (table != &TSourceTokenList::NoFormatTable) [[likely]] {
      NoteLayoutEdit();
      const_cast<TSourceTokenList::TFormatTable*>(table)->Spacing[slot].Fields[at] =
          static_cast<uint8_t>(N);
      return;
    }
  }
  SetSpacingSlow(Field, N);
}

template <class Derived, class Value, class Word>
inline TSourceToken& TSourceTokenField<Derived, Value, Word>::Token() const {
  // The field is a member of a token and nothing else (its constructor is
  // the token's alone): the token is found from it.
  return *reinterpret_cast<TSourceToken*>(
      const_cast<unsigned char*>(reinterpret_cast<const unsigned char*>(this)) -
      Derived::FieldAt());
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr size_t TSourceTokenOwner::FieldAt() { return offsetof(TSourceToken, OwnerList); }
constexpr size_t TSourceTokenStatement::FieldAt() { return offsetof(TSourceToken, Statement); }
template <bool Column>
constexpr size_t TSourceTokenPlace<Column>::FieldAt() {
  return Column ? offsetof(TSourceToken, ColumnNo) : offsetof(TSourceToken, LineNo);
}
#pragma GCC diagnostic pop

inline TSourceTokenList* TSourceTokenOwner::Read() const { return Token().GetOwnerList(); }

inline void TSourceTokenOwner::Write(TSourceTokenList* List) { Token().SetOwnerList(List); }

inline TCustomSqlStatement* TSourceTokenStatement::Read() const {
  if (FRef == 0) return nullptr;
  const TSourceToken& t = Token();
  if (FRef == kInExtra) [[unlikely]]
    return t.Extra().FStatement;
  return t.Maker()->StatementOfRef(FRef);
}

inline void TSourceTokenStatement::Write(TCustomSqlStatement* Statement) {
  if (Statement == nullptr) {
    FRef = 0;
    return;
  }
  TSourceToken& t = Token();
  if (t.InPool()) [[likely]] {
    FRef = t.Maker()->StatementRef(Statement);
  } else {
    t.MutableExtra().FStatement = Statement;
    FRef = kInExtra;
  }
}

template <bool Column>
inline int32_t TSourceTokenPlace<Column>::Read() const {
  const TSourceToken& t = this->Token();
  return Column ? t.GetColumnNo() : t.GetLineNo();
}

template <bool Column>
inline void TSourceTokenPlace<Column>::Write(int32_t N) {
  TSourceToken& t = this->Token();
  if constexpr (Column) {
    t.SetPlace(t.GetLineNo(), N);
  } else {
    t.SetPlace(N, t.GetColumnNo());
  }
}

// Inlined where a short literal text is set, the compiler sees the reads of
// the longer lengths, which no such text takes, and warns of them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
inline bool TSourceToken::BorrowSource(WideStringView Text) {
  const WideStringView source = Maker()->SourceRange(CharOffset, Text.size());
  const size_t n = Text.size();
  if (source.size() != n) return false;
  // Tokens are a few characters long: compares of four characters (two
  // under four), the last one overlapping the one before, beat a call and a
  // loop over characters.
  const char16_t* a = source.data();
  const char16_t* b = Text.data();
  const auto same = [](const char16_t* x, const char16_t* y, auto word) {
    decltype(word) u, v;
    std::memcpy(&u, x, sizeof u);
    std::memcpy(&v, y, sizeof v);
    return u == v;
  };
  if (n >= 4) {
    for (size_t i = 0; i + 4 < n; i += 4) {
      if (!same(a + i, b + i, uint64_t{})) return false;
    }
    if (!same(a + n - 4, b + n - 4, uint64_t{})) return false;
  } else if (n >= 2) {
    if (!same(a, b, uint32_t{}) || !same(a + n - 2, b + n - 2, uint32_t{})) return false;
  } else if (n == 1 && a[0] != b[0]) {
    return false;
  }
  TokenText.Borrow(source);
  return true;
}
#pragma GCC diagnostic pop

// Resets a token before a lexer fills it.
inline void InitToken(TSourceToken* Token, WideStringView Text, TTokenType TokenType,
                      uint8_t LexClass, uint8_t CommentKind, int32_t LineNo, int32_t ColumnNo) {
  Token->SetTokenText(Text);
  Token->TokenType = TokenType;
  Token->LexClass = LexClass & 7;
  Token->CommentKind = CommentKind & 7;
  Token->SetPlace(LineNo, ColumnNo);
  Token->DbObjType = dotUnknown;
  Token->TokenCode = 0;
}
bool IsSolidToken(const TSourceToken* Token);
// The last token with a code that is not a blank (nor a comment unless
// CommentsAreSolid); the first token when none qualifies; nil for no items.
TSourceToken* GetLastSolidToken(const TSourceTokenList* List, bool CommentsAreSolid);
TSourceToken* GetPrevSolidToken(const TSourceTokenList* List, int32_t Index);
int32_t FindTokenCodeAhead(const TSourceTokenList* List, int32_t Index, int32_t Code,
                           int32_t MaxTokens, WideStringView SkipText);
TSourceToken* FindSolidTokenNearby(const TSourceTokenList* List, int32_t Code, WideStringView Text,
                                   const TSourceToken* Token, int32_t N);
int32_t GetCommentBlockStart(const TSourceTokenList* List, const TSourceToken* Token);
// The comment lines from FromIndex up to the last comment before Token, as
// 8-bit text.
std::string GetCommentBlockText(const TSourceTokenList* List, const TSourceToken* Token,
                                int32_t FromIndex, int32_t Indent);
// The same comment lines as they stand, every character kept.
WideString GetCommentBlockWideText(const TSourceTokenList* List, const TSourceToken* Token,
                                   int32_t FromIndex, int32_t Indent);
// The case option the formatting options give the token (CaseOptionFor).
uint8_t CaseOptionOf(const TSourceToken* Token);
// Appends the token's text in the case Option gives it. The token keeps its
// own text: a print must not change the script it prints, nor what a later
// print under other options writes.
void AppendCasedText(WideString& Out, const TSourceToken* Token, uint8_t Option);
// The same with the option the formatting options give the token.
inline void AppendCasedText(WideString& Out, const TSourceToken* Token) {
  AppendCasedText(Out, Token, CaseOptionOf(Token));
}
// Whether any case option can apply to the token (the render loop asks the
// options only of those).
inline bool MayTakeCaseOption(const TSourceToken* Token) {
  return MayTakeCaseOption(Token->TokenType, Token->DbObjType);
}
// The token's text with its comments, cased as a name even when a word of
// the language spells it (a column named TYPE); nil gives an empty text.
WideString NameTextWithComments(TSourceToken* Token);

// ---- nodes -------------------------------------------------------------------------

class TLzNodeArena;

// A growing array of pointers in a node arena, or on the heap for a node of
// its own (Arena nil). The holder passes the same arena to every call, and
// frees heap storage with Release; arena storage goes with the arena. One
// item is kept in place of the storage pointer: most arrays (a node's one
// keyword, a list of one) never hold more, and then make no storage.
template <class T>
class TLzArenaArray {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(T*));

 public:
  int32_t Count() const { return FCount; }
  int32_t Capacity() const { return FCapacity; }
  T* Data() const { return FCapacity <= 1 ? const_cast<T*>(&FOne) : FData; }
  T& operator[](int32_t Index) const { return Data()[Index]; }
  void Reserve(TLzNodeArena* Arena, int32_t Capacity);
  void Add(TLzNodeArena* Arena, T Item) {
    if (FCount == FCapacity) {
      // Most arrays (a node's keywords, a list of one) hold one item.
      if (FCapacity == 0) {
        AddFirst(Item);
        return;
      }
      Reserve(Arena, FCapacity * 2);
    }
    Data()[FCount++] = Item;
  }
  // The first item of an array that never held one: in place, no storage.
  void AddFirst(T Item) {
    FOne = Item;
    FCount = FCapacity = 1;
  }
  void Insert(TLzNodeArena* Arena, int32_t Index, T Item);
  void Erase(int32_t Index);
  void Clear() { FCount = 0; }
  void Release(TLzNodeArena* Arena);

 private:
  union {
    T* FData = nullptr;  // more than one item
    T FOne;              // the one item while the capacity is one
  };
  int32_t FCount = 0;
  int32_t FCapacity = 0;
};

// A node's keyword tokens as KeywordTokens gives them to read: nil for a
// node whose keywords were never asked for, else its tokens in order. A
// node keeps its one keyword, or its separator alone, in place of the part
// (nearly every constant, name and list item has no more): the view reads
// both forms alike. Valid until the node's keywords change.
class TLzKeywordView {
 public:
  TLzKeywordView() = default;
  TLzKeywordView(std::nullptr_t) {}  // NOLINT: reads as the nil pointer it stands for
  TLzKeywordView(TSourceToken* const* Items, int32_t Count, bool EverAdded)
      : FItems(Items), FCount(Count), FMade(true), FEverAdded(EverAdded) {}
  const TLzKeywordView* operator->() const { return this; }
  const TLzKeywordView& operator*() const { return *this; }
  explicit operator bool() const { return FMade; }
  friend bool operator==(const TLzKeywordView& View, std::nullptr_t) { return !View.FMade; }
  int32_t Count() const { return FCount; }
  // Nil when no token was ever added; an index outside raises EListError.
  TSourceToken* GetToken(int32_t Index) const {
    if (!FEverAdded) return nullptr;
    CheckListIndex(Index, FCount);
    return FItems[Index];
  }
  TSourceToken* operator[](int32_t Index) const { return GetToken(Index); }
  // GetToken(0) without its checks; only when Count() > 0.
  TSourceToken* First() const { return FItems[0]; }
  // GetToken without its checks; only for an index below Count().
  TSourceToken* At(int32_t Index) const { return FItems[Index]; }

 private:
  TSourceToken* const* FItems = nullptr;
  int32_t FCount = 0;
  bool FMade = false;
  bool FEverAdded = false;
};

// The keyword tokens of a node, referred to and not owned, in the order the
// node's text gives them. Made only for a node that has keywords; a node made
// in an arena keeps them there. The part does not keep that arena, as nearly
// every node with keywords has one or two: the writes that may grow it take
// it (the node's GetKeywordTokens gives it them), and the node frees the
// storage of a part of its own (Release).
class TLzKeywordTokens {
 public:
  TLzKeywordTokens() = default;
  TLzKeywordTokens(const TLzKeywordTokens&) = delete;
  TLzKeywordTokens& operator=(const TLzKeywordTokens&) = delete;

  int32_t Count() const { return FItems.Count(); }
  // Nil when no token was ever added; an index outside raises EListError.
  TSourceToken* GetToken(int32_t Index) const;
  TSourceToken* operator[](int32_t Index) const { return GetToken(Index); }
  // GetToken(0) without its checks; only when Count() > 0.
  TSourceToken* First() const { return FItems[0]; }
  // GetToken without its checks; only for an index below Count().
  TSourceToken* At(int32_t Index) const { return FItems[Index]; }
  // Arena is the one the part was made in; nil for a part on the heap.
  int32_t Add(TLzNodeArena* Arena, TSourceToken* Token) {
    // Most nodes have one keyword, which takes no storage.
    FItems.Add(Arena, Token);
    return Count() - 1;
  }
  void Insert(TLzNodeArena* Arena, int32_t Index, TSourceToken* Token);
  void Delete(int32_t Index);
  void Clear() { FItems.Clear(); }
  void Release(TLzNodeArena* Arena) { FItems.Release(Arena); }

 private:
  friend class TLz_Node;

  // Whether a token was ever added.
  bool EverAdded() const { return FItems.Capacity() > 0; }
  TLzKeywordView View() const { return {FItems.Data(), FItems.Count(), EverAdded()}; }

  TLzArenaArray<TSourceToken*> FItems;
  // The node's separator in a list (TLz_Node::SeparatorToken): few nodes
  // have one, and fewer have it and no keywords, so it costs the node base
  // nothing here.
  TSourceToken* FSeparator = nullptr;
};

// A node's keyword tokens as GetKeywordTokens gives them: the part with the
// arena its writes grow in, read and written as the part itself is.
class TLzKeywordTokensRef {
 public:
  TLzKeywordTokensRef(TLzKeywordTokens* Tokens, TLzNodeArena* Arena)
      : FTokens(Tokens), FArena(Arena) {}
  TLzKeywordTokensRef* operator->() { return this; }
  const TLzKeywordTokensRef* operator->() const { return this; }
  operator TLzKeywordTokens*() const { return FTokens; }
  int32_t Count() const { return FTokens->Count(); }
  TSourceToken* GetToken(int32_t Index) const { return FTokens->GetToken(Index); }
  TSourceToken* operator[](int32_t Index) const { return FTokens->GetToken(Index); }
  TSourceToken* First() const { return FTokens->First(); }
  TSourceToken* At(int32_t Index) const { return FTokens->At(Index); }
  int32_t Add(TSourceToken* Token) { return FTokens->Add(FArena, Token); }
  void Insert(int32_t Index, TSourceToken* Token) { FTokens->Insert(FArena, Index, Token); }
  void Delete(int32_t Index) { FTokens->Delete(Index); }
  void Clear() { FTokens->Clear(); }

 private:
  TLzKeywordTokens* FTokens;
  TLzNodeArena* FArena;
};

// Layout context flags a node inherits (bit numbers 0..79).
using TLzLayoutFlags = std::bitset<80>;

class TLz_Node;

// One Layout call of a child node, with its arguments.
struct TLzLayoutCall {
  TLz_Node* Node;
  TLz_Node* Parent;
  bool NewLine;
  int32_t Indent;
  int32_t Shift;
  TSourceToken* OffsetToken;
  int32_t ContextFlag;
};

// What only formatting, layout and text replacement use of a node. The parse
// trees of large scripts hold millions of nodes and few of them are ever laid
// out or given a text: this part is made on first use and freed with the node.
struct TLzNodeFormat {
  TLzNodeFormat();
  ~TLzNodeFormat();
  TLzNodeFormat(const TLzNodeFormat&) = delete;
  TLzNodeFormat& operator=(const TLzNodeFormat&) = delete;

  // The small fields together, where they leave no gaps.
  int32_t LeftMargin = 0;
  int32_t OutputColumn = 0;
  int32_t LayoutDepth = 0;
  bool WithComments = false;
  std::unique_ptr<TSourceTokenList> AlignTokens;
  WideString ReplacementText;
  WideString OutputText;
  TCustomPP* PrettyPrinter = nullptr;  // owned through the owner tree
  WideString ComposedText;
  TSourceToken* AltSeparatorToken = nullptr;
  TLz_Node* LayoutParent = nullptr;
  TLzLayoutFlags LayoutFlags;
  // StartToken's and EndToken's answers: layout asks for them again and
  // again (and its bounds walk fills them for a whole tree at once), a parse
  // never does.
  TSourceToken* CachedStartToken = nullptr;
  TSourceToken* CachedEndToken = nullptr;
  // TLz_Node::ClassPart: what a class keeps of the few of its nodes that
  // have no room for it in place (here, as those are too few to give every
  // extra part a word). The class frees it.
  void* ClassPart = nullptr;
};

// What a node holds outside itself, made on first use and freed with the
// node: the component's part (owner, children, name) hangs from it, and the
// formatting part. The node spends one pointer, the component base's, on
// both, as most nodes never have either.
struct TLzNodeExtra : TLzComponentPartHolder {
  TLzNodeExtra() = default;
  TLzNodeExtra(const TLzNodeExtra&) = delete;
  TLzNodeExtra& operator=(const TLzNodeExtra&) = delete;
  ~TLzNodeExtra() {
    if (!FormatWithExtra) delete Format;
  }
  // Owned; in the same block as the extra (TLzNodeExtraWithFormat) when the
  // two were made together.
  TLzNodeFormat* Format = nullptr;
  bool FormatWithExtra = false;
  // TLz_Node::Tag, in the room the flag leaves.
  int32_t Tag = 0;
};

// The extra and the format part in one block, as Format() makes them for a
// node that has neither: nearly every node that gets one gets the other
// with it (a statement rendered), and a script's thousands of statements
// then make and free one block each, not two.
struct TLzNodeExtraWithFormat final : TLzNodeExtra {
  TLzNodeExtraWithFormat() {
    Format = &Room;
    FormatWithExtra = true;
  }
  TLzNodeFormat Room;
};

// What layout keeps of a node it lays out while the edit log is open. The
// layout holds it for the statement, not the node: laying a statement out
// must not give every node a format part that it would keep (and its arena
// would have to destroy) until the script is freed. Void once the log opens
// or closes again.
struct TLzLayoutContext {
  TLz_Node* Parent = nullptr;
  int32_t Depth = 0;
  // Which emptying of the table by address the entry was made after
  // (TLzLayoutContexts): that table keeps no key, and this fills the gap
  // Depth leaves before the flags.
  uint32_t Stamp = 0;
  TLzLayoutFlags Flags;
  // StartToken's and EndToken's answers: layout asks for them again and
  // again, and its bounds walk fills them for a whole tree at once.
  TSourceToken* StartToken = nullptr;
  TSourceToken* EndToken = nullptr;
};
// Empties the thread's layout contexts; the edit log does it whenever it
// opens or closes.
void ResetLayoutContexts();
// The entries are made and found inline (nodes/layoutcontexts.h).

class TLz_Node : public TLzVisitedAbs {
  LZ_CLASS(TLz_Node)
 public:
  explicit TLz_Node(TLzComponent* AOwner = nullptr);
  // Most nodes that run their destructor at all made neither part: freeing
  // them is the test alone, with no call.
  ~TLz_Node() override {
    if (HeldPart() != nullptr || (FTokens != nullptr && !FTokensInline)) FreeNodeParts();
  }

  // Creates the node's printer with the node as owner when none is attached.
  virtual void InitPrettyPrinter() {}
  // Plain text: regenerated from the tokens below the node, a replacement
  // text below standing for its node.
  virtual WideString GetAsText();
  // Writes GetAsText, or GetPrettyText for a formatting emitter, into E
  // (nodes/nodeparts.h; defined with the printers, format/printerbase.cpp,
  // whose printer may write there itself: TCustomPP::WriteInto). A class
  // whose text is the parts it lists to an emitter writes them there
  // instead, as a part of their own (TLzEmitter::InPlace), so that a parent
  // nesting it does not copy and re-indent its whole text at each level.
  virtual void WriteText(TLzEmitter& E);
  virtual void SetAsText(WideStringView Text);
  // The printer's formatted text when a printer is attached, else GetAsText
  // (defined with the printers, format/printerbase.cpp).
  virtual WideString GetPrettyText();
  virtual WideString GetAsXml();
  virtual TSourceToken* EndToken();
  virtual TSourceToken* StartToken();
  // The raw parse node an analysed object was built from.
  virtual TLz_Node* GetSourceNode() { return this; }
  // Appends a token copied by the text regenerator, with the blanks and line
  // breaks that follow it in the script (a comment counts as one blank).
  virtual void AppendTokenText(const TSourceToken* Token, WideString& Text);
  // Appends this node's ComposedText to Target's, continuing under the column
  // where Target's last line ends.
  virtual void AppendIndentedText(TLz_Node* Target);
  // ---- layout and rendering (src/format) ---------------------------------------------
  // The hooks Layout runs in this order; every node class lays out its own
  // tokens and calls Layout on its children.
  virtual void BeforeLayout() {}
  // Line breaks of the node's own keywords and separators.
  virtual void MarkLineBreaks() {}
  // Blanks around the node's own tokens.
  virtual void MarkSpacing() {}
  virtual void AlignKeywords() {}
  virtual void LayoutChildren() {}
  // Lines up the tokens collected in the align tokens, then empties the list.
  virtual void AlignColumns();
  // Moves each of the Count Tokens right to the column of the one that
  // stands furthest right.
  void AlignTokenColumns(TSourceToken* const* Tokens, int32_t Count);
  virtual void AfterLayout() {}
  // Writes the node's tokens with their spacing into its output text.
  virtual void Render(TOutputFormat Format, bool IsFirst, bool IsLast, int32_t Index);
  // 0 stacked, otherwise wrapped.
  virtual uint8_t GetListOption();
  // 0 break after the comma, 1 before, 2 before with a blank after, 3 none.
  virtual uint8_t GetLfComma();
  // Runs the hooks above on the node and its children. Children that hand
  // over their calls (CollectChildLayouts) are laid out on an explicit
  // stack, so a chain of them costs no call depth.
  void Layout(TLz_Node* ALayoutParent, bool NewLine, int32_t Indent, int32_t Shift,
              TSourceToken* OffsetToken, int32_t ContextFlag);
  // A node whose children chain without bound (operators, set operations)
  // appends their Layout calls to Calls, in the order LayoutChildren would
  // make them, and answers true; LayoutChildren is then not called.
  virtual bool CollectChildLayouts(std::vector<TLzLayoutCall>& /*Calls*/) { return false; }
  // A node Layout leaves as it is (a statement that cannot be formatted).
  virtual bool KeepsOwnLayout() { return false; }
  // Which of the hooks above the node's class keeps from this base, as the
  // arena that made the node, which knows its class, marked them
  // (LayoutHookMarks): the layout driver calls none that does nothing, and
  // does the base's bounds lookup itself. Layout runs for nearly every node
  // of a script, and most classes override two or three of the hooks. A node
  // made outside an arena has no mark, and every hook is called.
  // KeepsOwnLayout, BeforeLayout, AlignKeywords and CollectChildLayouts.
  static constexpr uint16_t kBaseLayoutFrame = kClassMarkC;
  // StartToken and EndToken.
  static constexpr uint16_t kBaseLayoutBounds = kClassMarkD;
  static constexpr uint16_t kBaseLineBreaks = kClassMarkE;
  static constexpr uint16_t kBaseSpacing = kClassMarkF;
  static constexpr uint16_t kBaseAlignColumns = kClassMarkG;
  static constexpr uint16_t kBaseAfterLayout = kClassMarkH;
  // The object is of a class the layout driver lays out in steps of its own,
  // and not of one derived from it (LZ_LAYOUT_SHAPED).
  static constexpr uint16_t kLayoutShapedClass = kClassMarkI;
  bool HasLayoutMark(uint16_t Mark) const { return ClassMark(Mark); }
  template <class T>
  static constexpr uint16_t LayoutHookMarks();
  // The text of a list so far joined with the separator of the next item.
  virtual WideString JoinText(WideStringView Text, WideStringView Separator, uint8_t ListOption,
                              uint8_t LfComma);

  static int32_t ListItemShift(bool Wrapped, uint8_t LfComma);
  static void PadToWidth(TSourceToken* Token, int32_t Width, bool PadAfter);
  // The column the token's text starts at as laid out so far.
  int32_t TokenColumn(const TSourceToken* Token, bool StopAtNodeStart);
  static void IndentTokens(TSourceToken* StartToken, TSourceToken* EndToken, bool NewLine,
                           int32_t Indent, int32_t Shift, bool Add);
  static void IndentTokenRange(TSourceToken* StartToken, TSourceToken* EndToken, bool NewLine,
                               int32_t Indent, int32_t Shift, bool Add, TLz_Node* ClaimNode);
  void IndentNode(bool NewLine, int32_t Indent, int32_t Shift);
  void IndentFromOffset(bool NewLine, int32_t Indent, TSourceToken* OffsetToken);
  TSourceToken* FindAnchorToken(TSourceToken* Token);
  int32_t ColumnDistance(const TSourceToken* TokenA, const TSourceToken* TokenB);
  void WrapLongLines();
  // The node's layout context; nil, 0 and no flag for a node not laid out.
  // While a statement is laid out with the edit log open, the context is
  // kept by the layout and lasts until the log closes; otherwise it is in
  // the node's format part.
  TLz_Node* GetLayoutParent() const;
  int32_t GetLayoutDepth() const;
  // Whether the node was laid out under context flag Flag (0..79).
  bool HasLayoutFlag(size_t Flag) const;

  // The text of the node's last render. A statement of a component's
  // pretty print answers its part of the script's output (the pipeline
  // writes statements straight into that).
  virtual const WideString& GetOutputText() const;
  void EmitLineBreaks(int32_t Count, TOutputFormat Format);
  void EmitSpaces(int32_t Count, TOutputFormat Format, bool AtLineStart);
  void EmitToken(TSourceToken* Token, TOutputFormat Format);
  // The token's text in the case CaseOption gives it, marked up.
  void EmitHtmlToken(TSourceToken* Token, TOutputFormat Format, uint8_t CaseOption);
  void EmitRtfToken(TSourceToken* Token, TOutputFormat Format, uint8_t CaseOption);
  void AppendOutput(WideStringView Text, int32_t Width, bool IsLineBreak, TOutputFormat Format,
                    bool CanWrap);
  static bool CanWrapBefore(const TSourceToken* Token);

  // Nodes that write their own text in place of their tokens when an
  // enclosing node's text is regenerated (tables, fields, queries).
  virtual bool WritesOwnText() const { return false; }
  // Statements with an XML form of their own (the parse-tree dump embeds it).
  virtual bool HasOwnXml() const { return false; }
  // Whether the tokens below the node may be searched for its first and
  // last token: a statement that was never parsed has no tree to search.
  virtual bool HasSearchableTokens() const { return true; }
  // A part the node's walk visits before it enters the node itself (a
  // query's WITH clause): its tokens are the node's first ones all the same.
  virtual TLz_Node* WalkedAheadOfItself() const { return nullptr; }
  // The ";" that ended the node's statement where the grammar kept it (a
  // statement of a routine body's or a branch's list, of a script): the
  // statement made for the node ends its texts with it. Nil for none, and
  // for a node that never stands as a statement (TLz_StatementNode).
  virtual TSourceToken* StatementSemicolon() const { return nullptr; }
  // Keeps Token as that ";"; false, keeping nothing, for a node that never
  // stands as a statement.
  virtual bool SetStatementSemicolon(TSourceToken* /*Token*/) { return false; }

  // Statement must be a statement (defined with the statement model,
  // statementstructure/sqlstatement.cpp).
  void SetOwnstmt(TLz_Node* Statement);
  // The statement the node belongs to; nil for none.
  inline TCustomSqlStatement* Ownstmt() const;
  // What SetOwnstmt does, without its check and without listing the node
  // with the statement: Statement is one, or nil.
  void AssignOwnstmt(TCustomSqlStatement* Statement);
  // AssignOwnstmt with the statement of the arena the node was made in (nil
  // for an arena of none), which needs no comparison: the parser makes every
  // node in the arena of the statement it parses.
  void AssignArenaOwnstmt() { FOwnstmtCode = kOwnstmtOfArena; }
  // The node that holds this one: the expression whose operand it is, or
  // what a nested query stands in.
  TLz_Node* ParentNode() const { return FParentNode; }
  void SetParentNode(TLz_Node* Node) { FParentNode = Node; }
  void SetDbVendor(TDbVendor v) { DbVendor = v; }
  void SetLeftMargin(int32_t v) { Format().LeftMargin = v; }
  // Made on first call.
  TLzKeywordTokensRef GetKeywordTokens() {
    TLzKeywordTokens* tokens = FKeywordsMade && !FTokensInline ? FTokens : MakeKeywordTokens();
    return {tokens, TokensArena()};
  }
  // GetKeywordTokens()->Add(Token); a node made in an arena that has no
  // keyword and no separator yet, as a grammar action's new node, takes its
  // first keyword without a call.
  inline void AddKeywordToken(TSourceToken* Token);
  // Nil for a node without keywords (GetKeywordTokens never called).
  TLzKeywordView KeywordTokens() const {
    if (!FKeywordsMade) return {};
    if (FTokensInline) return {&FOneToken, 1, true};
    return FTokens->View();
  }
  // The token before the node in a list (a comma); nil for none.
  TSourceToken* SeparatorToken() const {
    if (FTokensInline) return FKeywordsMade ? nullptr : FOneToken;
    return FTokens != nullptr ? FTokens->FSeparator : nullptr;
  }
  void SetSeparatorToken(TSourceToken* Token) {
    if (FTokensInline) {
      if (!FKeywordsMade) {
        FOneToken = Token;
        return;
      }
      if (Token == nullptr) return;
      MakeTokens().FSeparator = Token;
    } else if (FTokens != nullptr) {
      FTokens->FSeparator = Token;
    } else if (Token != nullptr) {
      // A list item's separator alone, the common case, takes no part.
      FOneToken = Token;
      FTokensInline = true;
    }
  }
  TSourceTokenList* GetAlignTokens();
  // Adds Token to the tokens AlignColumns lines up: GetAlignTokens', unless
  // the class keeps them apart.
  virtual void AddToAlign(TSourceToken* Token);

  // The formatting part, made on first use; nil while none was made.
  TLzNodeFormat& Format();
  const TLzNodeFormat* FormatIfMade() const { return FormatPart(); }
  // Readers that make nothing.
  const WideString& GetReplacementText() const;
  TCustomPP* GetPrettyPrinter() const {
    const TLzNodeFormat* format = FormatPart();
    return format != nullptr ? format->PrettyPrinter : nullptr;
  }
  TSourceToken* GetAltSeparatorToken() const {
    const TLzNodeFormat* format = FormatPart();
    return format != nullptr ? format->AltSeparatorToken : nullptr;
  }
  void SetAltSeparatorToken(TSourceToken* Token);
  // The cached answers of StartToken and EndToken; nil while none is kept.
  TSourceToken* CachedStartToken() const;
  TSourceToken* CachedEndToken() const;
  // The next StartToken and EndToken search again (the node's parts changed).
  void ForgetTokenBounds();

  // The separator token's line breaks in a list: nothing more for a wrapped
  // list; by the comma option for a stacked one.
  static void SetSeparatorLineBreak(TSourceToken* Separator, uint8_t ListOption, uint8_t LfComma,
                                    int32_t Indent);

  // The node's kind (TLzNodeKind, nodes/nodekinds.def): set by the class's
  // constructor, or by a grammar action that gives a general-purpose node a
  // shape of its own.
  uint16_t NodeKind = nkNone;
  // Whether the node is of the dialect family whose base marks its objects
  // (MarkDialectFamily; the SQL Server parse nodes): a state bit, where the
  // paths that ask it of every statement node would ask the run-time type.
  bool InDialectFamily() const { return ClassMark(kDialectFamilyMark); }
  TDbVendor DbVendor = DbVMssql;
  TLzOpType OperandOperator = Expr_Unknown;
  uint8_t ParentLocation = 0;

 protected:
  void MarkDialectFamily() { SetClassMark(kDialectFamilyMark, true); }

 private:
  // Node classes give kClassMarkA a meaning of their own (an expression's
  // form, a select item's alias); this one is the node base's.
  static constexpr uint16_t kDialectFamilyMark = kClassMarkB;
  // How a node made in an arena finds its statement (Ownstmt).
  static constexpr uint8_t kOwnstmtNone = 0;
  static constexpr uint8_t kOwnstmtOfArena = 1;  // the statement whose arena it is
  static constexpr uint8_t kOwnstmtListed = 2;   // in the arena's table
  // Beside the small fields, where they take no room of their own: whether
  // the node is in its arena's list of objects to destroy, whether its
  // keyword tokens were asked for, and how it finds its statement. The
  // small fields and this byte fill the word the component base leaves, so
  // that the pointers below start on the next one.
  bool FDestroyRecorded : 1 = false;
  bool FKeywordsMade : 1 = false;
  uint8_t FOwnstmtCode : 2 = kOwnstmtNone;
  // The keyword part was made on the heap (the node was not in an arena
  // when it was made): its storage is the node's to free.
  bool FTokensOnHeap : 1 = false;

 public:
  uint8_t ParentSide : 2 = 0;  // 1 left operand, 2 right operand of its expression

 private:
  // The node keeps one token in place of the keyword part (FOneToken): its
  // one keyword when FKeywordsMade, else its separator.
  bool FTokensInline : 1 = false;

 public:
  // A number a caller marks the node with (a visitor's mark, an option's
  // place in its list); 0 unless set. Few nodes are ever marked: it is kept
  // in the extra part, which setting 0 on a node without one does not make.
  int32_t Tag() const {
    const TLzNodeExtra* extra = ExtraPart();
    return extra != nullptr ? extra->Tag : 0;
  }
  void SetTag(int32_t Value);

  // The arena the node was made in; nil for a node of its own.
  TLzNodeArena* Arena() const { return InPool() ? static_cast<TLzNodeArena*>(FHome) : nullptr; }
  // A node made in an arena without its destructor being recorded (its
  // class is arena-plain) calls this when it makes storage of its own
  // outside the arena: from then on the arena runs its destructor.
  void KeepForDestroy();

 protected:
  void ComponentExtraMade() override { KeepForDestroy(); }
  TLzComponentPartHolder* NewPartHolder() override;
  // A part of the derived class's own for a node that has no room for it
  // in place, kept in the formatting part: nil while none was set. The
  // class frees it in its destructor, which setting one has the arena run.
  void* ClassPart() const {
    const TLzNodeFormat* format = FormatPart();
    return format != nullptr ? format->ClassPart : nullptr;
  }
  void SetClassPart(void* Part) {
    if (Part != nullptr || FormatPart() != nullptr) Format().ClassPart = Part;
  }

 private:
  friend class TLzNodeArena;

  // The extra part is the one pointer of the component base, which holds
  // the component's part; nil while neither was made.
  TLzNodeExtra* ExtraPart() const { return static_cast<TLzNodeExtra*>(HeldPart()); }
  // The destructor's work for a node with an extra part or keyword tokens.
  void FreeNodeParts();
  TLzNodeFormat* FormatPart() const {
    const TLzNodeExtra* extra = ExtraPart();
    return extra != nullptr ? extra->Format : nullptr;
  }

  // Whether something beyond the arena's blocks must be freed with the node.
  bool OwnsOutsideArena() const {
    return HeldPart() != nullptr || (!FTokensInline && FTokens != nullptr && FTokensOnHeap);
  }
  // The arena the keyword part's storage grows in; nil for one on the heap.
  TLzNodeArena* TokensArena() const {
    return InPool() && !FTokensOnHeap ? static_cast<TLzNodeArena*>(FHome) : nullptr;
  }
  // The statement the node's arena lists for it.
  TCustomSqlStatement* ListedOwnstmt() const;
  // The keyword and separator tokens' part, made on first call.
  TLzKeywordTokens& MakeTokens();
  TLzKeywordTokens* MakeKeywordTokens();

  // A node made in an arena refers to the arena here, and finds its
  // statement through it (FOwnstmtCode); any other node keeps its statement
  // here. Most nodes belong to the statement whose arena holds them.
  void* FHome = nullptr;
  // The keyword tokens and the separator; nil while the node has neither.
  // Most nodes with either have one keyword or a separator alone, which
  // is kept here instead (FTokensInline).
  union {
    TLzKeywordTokens* FTokens = nullptr;
    TSourceToken* FOneToken;
  };
  TLz_Node* FParentNode = nullptr;
};

// A node that stands as a statement: of a routine body's or a branch's
// statement list, or of a script. It keeps the ";" that ended it there, which
// the statement made for it writes after its text; the nodes of a
// statement's parts, far more of them, never end one and carry no such
// field. A query keeps its ";" in its rare part instead (TLz_SelectStmt):
// most queries are nested ones.
class TLz_StatementNode : public TLz_Node {
  LZ_CLASS(TLz_StatementNode)
 public:
  TSourceToken* StatementSemicolon() const override { return SemicolonToken; }
  bool SetStatementSemicolon(TSourceToken* Token) override {
    SemicolonToken = Token;
    return true;
  }

  // The ";" (a DB2 "@" delimiter too) that ended the statement; nil for none.
  TSourceToken* SemicolonToken = nullptr;

 protected:
  explicit TLz_StatementNode(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {}
};

// A node class whose objects hold nothing outside their arena unless they
// say so (KeepForDestroy) declares itself arena-plain: the arena frees its
// objects with the blocks, without their destructors. It must be declared
// in the class itself; a class derived from a plain one is not plain.
#define LZ_ARENA_PLAIN(Self) \
 public:                     \
  using TArenaPlainSelf = Self;

template <class T>
constexpr bool IsArenaPlain() {
  if constexpr (requires { typename T::TArenaPlainSelf; }) {
    return std::is_same_v<typename T::TArenaPlainSelf, T>;
  } else {
    return false;
  }
}

// The first blocks of many arenas, handed out in order from large chunks
// that go together: the arenas of a run's statements take theirs here, so
// that freeing the run frees a few chunks, not a block per statement. The
// holder drops or reuses every block at once (Reset), and only after every
// arena that took one is gone.
class TLzArenaBlockPool {
 public:
  TLzArenaBlockPool() = default;
  // Chunks grow by doubling from FirstChunk (a power of two) to LargestChunk.
  TLzArenaBlockPool(size_t FirstChunk, size_t LargestChunk)
      : FFirstChunk(FirstChunk), FLargestChunk(LargestChunk) {}
  ~TLzArenaBlockPool();
  TLzArenaBlockPool(const TLzArenaBlockPool&) = delete;
  TLzArenaBlockPool& operator=(const TLzArenaBlockPool&) = delete;
  // Size bytes aligned for any node, valid until Reset or the pool's end.
  std::byte* Take(size_t Size);
  // Every block handed out is free again; the chunks stay for the next run.
  void Reset();
  size_t Capacity() const;
  // While open, the arenas that took their first block here take their
  // later blocks here too; closed, they take them from the heap (a
  // statement parsed again outside the run must not grow the pool).
  void SetOpen(bool Open) { FOpen = Open; }
  bool IsOpen() const { return FOpen; }
  // Takes back the end of the block handed out last, from Used on, when
  // BlockEnd is that block's end; false when a later block was taken.
  bool GiveBack(const std::byte* BlockEnd, std::byte* Used);
  // Bytes handed out since Reset and not given back.
  size_t Taken() const { return FTaken; }
  // About how many more bytes the run will take (0: unknown): a new chunk
  // is then made no larger than that, so that the run's last chunk is not
  // mostly unused.
  void ExpectMore(size_t Bytes) { FExpectMore = Bytes; }

 private:
  // A chunk of a huge page or more is a large block (platform/largeblock.h),
  // a smaller one the heap's. Of a large block only the first Used bytes
  // are in use: a chunk sized by a guess takes the rest as blocks reach it.
  struct TChunk {
    std::byte* Bytes = nullptr;
    size_t Size = 0;
    size_t Used = 0;
    bool Large = false;
  };
  // Puts more of the chunk blocks come from in use, for a block of Size
  // bytes; false when the chunk holds no room for it.
  bool UseMoreOfChunk(size_t Size);
  std::vector<TChunk> FChunks;
  size_t FChunk = 0;  // the chunk blocks come from now
  std::byte* FNext = nullptr;
  std::byte* FEnd = nullptr;
  size_t FTaken = 0;
  size_t FExpectMore = 0;
  // By default chunks grow from a size fit for a short script to one large
  // beside the first blocks a run's statements take (most of a few hundred
  // bytes, none over the largest expected block), so that the end of a
  // chunk a block does not fit costs little.
  size_t FFirstChunk = size_t{64} * 1024;
  size_t FLargestChunk = size_t{1024} * 1024;
  bool FOpen = false;
};

// Nodes made in bulk and freed together, as a statement's parse makes and
// frees them, with their list items and keyword tokens: one allocation per
// block instead of one per object, and freeing drops the blocks. Nothing
// else may free what is in an arena.
//
// Only objects that own something outside the arena run their destructors,
// last made first:
// - objects of a class not declared arena-plain (LZ_ARENA_PLAIN), e.g. type
//   names with texts, value nodes, the rarer clause objects of an analysis;
// - plain objects that made storage of their own (KeepForDestroy): a
//   formatting part (Format()), children or a name in the owner tree, the
//   rare parts of constants, names and general-purpose nodes (made on first
//   write), and of the analysis's tables, fields, joins, sort keys and
//   function calls a text a caller set (TLzNodeText) or a part made on
//   first use.
// Every other object's memory just goes with the blocks, and so do the
// arena's lists of its objects.
class TLzNodeArena {
 public:
  TLzNodeArena() = default;
  ~TLzNodeArena();
  TLzNodeArena(const TLzNodeArena&) = delete;
  TLzNodeArena& operator=(const TLzNodeArena&) = delete;

  template <class T, class... Args>
  T* Make(Args&&... args) {
    return MakeWithRoom<T>(0, std::forward<Args>(args)...);
  }
  // Make, with Room bytes after the object that the class itself uses.
  template <class T, class... Args>
  T* MakeWithRoom(size_t Room, Args&&... args) {
    return MakeStamped<T>(Room, [](TLz_Node*) {}, std::forward<Args>(args)...);
  }
  // MakeWithRoom for a maker that sets fields of every node it makes (its
  // statement and vendor): Stamp runs on the node right after its
  // constructor, before the arena's records of it, so that those fields
  // are written with the constructor's.
  template <class T, class Stamp, class... Args>
  T* MakeStamped(size_t Room, Stamp&& StampNode, Args&&... args) {
    static_assert(std::is_base_of_v<TLz_Node, T>);
    // Room first, so that the push below cannot fail after the object is
    // made (the list of every object makes its room after it: see PushSlow).
    if constexpr (!IsArenaPlain<T>()) ReserveDestroy();
    void* place = Allocate(sizeof(T) + Room, alignof(T));
    T* made = new (place) T(std::forward<Args>(args)...);
    TLz_Node* node = made;
    // Node constructors give no statement: the parser or the analysis does.
    node->MarkInPool();
    node->SetClassMark(TLz_Node::LayoutHookMarks<T>(), true);
    node->FHome = this;
    StampNode(node);
    bool destroy = !IsArenaPlain<T>();
    if constexpr (IsArenaPlain<T>()) {
      // A plain class's constructor may still have made storage of its own;
      // only then is there room to make for its record, as a parse of plain
      // nodes alone records none.
      if (node->OwnsOutsideArena()) {
        try {
          ReserveDestroy();
        } catch (...) {
          node->~TLz_Node();
          throw;
        }
        destroy = true;
      }
    }
    if (!FObjects.TryPush(node)) PushSlow(node);
    if (destroy) {
      node->FDestroyRecorded = true;
      FDestroy.Push(node);
    }
    return made;
  }
  // MakeStamped for a plain class, when the block and the object list have
  // room for the object: nil, with nothing made, when they have none. Its
  // path calls nothing (for a class whose constructor is inline), so that a
  // maker that tries it first and takes MakeStamped only on nil saves and
  // restores no registers for the nodes nearly all made this way.
  template <class T, class Stamp, class... Args>
  T* TryMakeStamped(size_t Room, Stamp&& StampNode, Args&&... args) {
    static_assert(IsArenaPlain<T>());
    const size_t size = GrainRounded(sizeof(T) + Room);
    static_assert(alignof(T) <= kGrain);
    TObjectChunk* tail = FObjects.Tail;
    if (size > static_cast<size_t>(FEnd - FNext) || tail->Count >= tail->Limit) [[unlikely]] {
      return nullptr;
    }
    std::byte* place = FNext;
    FNext = place + size;
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(place) + size +
                                                     kPrefetchAhead),
                       1);
    // Listed before it is made: the list's stores then come before the
    // node's, which the maker's caller reads back as the values they wrote
    // instead of loading them again.
    FObjects.PushInRoom(tail, place);
    T* made;
    try {
      made = new (place) T(std::forward<Args>(args)...);
    } catch (...) {
      --tail->Count;
      FNext = place;
      throw;
    }
    TLz_Node* node = made;
    node->MarkInPool();
    node->SetClassMark(TLz_Node::LayoutHookMarks<T>(), true);
    node->FHome = this;
    StampNode(node);
    // A constructor that made storage of its own (none inline does) needs
    // a destroy record.
    if (node->OwnsOutsideArena()) [[unlikely]] RecordOwning(node);
    return made;
  }
  // Records a node made here whose destructor must run after all.
  void RecordForDestroy(TLz_Node* Node);
  // Bytes in the arena for what the objects in it hold (list items, keyword
  // tokens); freed with the blocks.
  void* AllocateBytes(size_t Size, size_t Align) {
    FExtraBytes = SaturatingAdd(FExtraBytes, GrainRounded(Size));
    return Allocate(Size, Align);
  }
  // Storage from AllocateBytes grown to Size bytes (its first Old bytes
  // kept): in place when it is the last made and the block has room.
  void* GrowBytes(void* Storage, size_t Old, size_t Size, size_t Align);
  // Destroys the objects that need it and drops the blocks; the first block
  // is kept for the next parse.
  void Clear();
  // Asks for the blocks' bytes in use to be brought into the caches, up to
  // Limit bytes, ahead of a walk over what they hold.
  void Prefetch(size_t Limit) const;
  // Calls F(From, To) for the bytes in use of each block, the first block
  // first: where the arena's objects lie.
  template <class Fn>
  void ForEachBlockInUse(Fn&& F) const {
    if (FFirst == nullptr) return;
    const auto inUse = [this](const std::byte* Bytes, size_t Size) {
      return FNext != nullptr && FNext >= Bytes && FNext <= Bytes + Size ? FNext : Bytes + Size;
    };
    F(static_cast<const std::byte*>(FFirst), inUse(FFirst, FFirstSize));
    for (const TBlock* b = FLastBlock; b != nullptr; b = b->Prev) {
      const std::byte* bytes = reinterpret_cast<const std::byte*>(b) + sizeof(TBlock);
      F(bytes, inUse(bytes, b->Bytes()));
    }
  }
  // Sizes the first block and the object list for about this much (Bytes
  // besides the object list, as ObjectBytes counts them), when nothing is
  // held yet: a caller that knows what a parse will make saves the unused
  // end of a block sized by default.
  void Expect(size_t Bytes, size_t Objects);
  // Takes the first block from Pool from now on (nil: from the heap), when
  // it holds none yet. The pool must outlive the arena.
  void UseBlockPool(TLzArenaBlockPool* Pool) {
    if (FFirst == nullptr) FBlockPool = Pool;
  }
  // Hands the unused end of the current block back to the pool it came
  // from, when nothing was taken from the pool after it: a statement done
  // with then holds what it used, not what its size was guessed at. Later
  // objects go to a new block.
  void GiveBackUnused();
  int32_t Count() const { return static_cast<int32_t>(FObjects.Count()); }
  // The objects whose destructor the arena runs.
  int32_t DestroyCount() const { return static_cast<int32_t>(FDestroy.Count()); }
  // Every object, in the order made.
  template <class Fn>
  void ForEach(Fn&& F) const {
    for (const TObjectChunk* chunk = FObjects.Head(); chunk != nullptr; chunk = chunk->Next) {
      for (uint32_t i = 0; i < chunk->Count; ++i) F(chunk->At(i));
    }
  }
  // Bytes held in blocks; the bytes handed out of them (objects and what
  // they keep here); the bytes of the objects alone.
  size_t Capacity() const;
  size_t Used() const {
    return FNext != nullptr ? FUsed + static_cast<size_t>(FNext - CurrentBlockStart()) : FUsed;
  }
  // Used but the object list's own bytes (it has room for more objects
  // than are made).
  size_t ObjectBytes() const { return Used() - FObjects.Bytes(); }
  // Records the end of a parse: what is made after it (the analysis's
  // model objects) is counted apart.
  void MarkParseEnd() {
    FParseUsed = Saturated(ObjectBytes());
    FParseCount = FObjects.Count();
  }
  // ObjectBytes since MarkParseEnd.
  size_t ObjectBytesSinceParse() const {
    const size_t bytes = ObjectBytes();
    return bytes > FParseUsed ? bytes - FParseUsed : 0;
  }
  int32_t CountSinceParse() const { return static_cast<int32_t>(FObjects.Count() - FParseCount); }
  // The objects' bytes, told from what the arena handed out: counted at
  // each node made, they cost the path every node takes.
  size_t NodeBytes() const { return ObjectBytes() - FDestroy.Bytes() - FExtraBytes; }
  // The statement whose nodes the arena holds, which is their Ownstmt
  // unless they say otherwise; nil for a parser's own arena.
  TCustomSqlStatement* Statement() const { return FStatement; }
  void SetStatement(TCustomSqlStatement* Statement) { FStatement = Statement; }
  // The statement of a node made here that belongs to another one than the
  // arena's (a nested query's or a PL/SQL statement's parts).
  TCustomSqlStatement* ListedOwnstmt(const TLz_Node* Node) const;
  void ListOwnstmt(const TLz_Node* Node, TCustomSqlStatement* Statement);

 private:
  // The bump in the current block inline, as every node and list item of a
  // parse takes this path; a new block out of line.
  void* Allocate(size_t Size, size_t Align) {
    // Every size is handed out in whole grains, so the cursor stays aligned
    // to one and an object aligned to no more than that (every node and
    // item) takes it as it is. The sizes of nodes are constants, and so is
    // the rounding then.
    Size = GrainRounded(Size);
    // Without a block FNext and FEnd are both nil, and any size but 0 (a
    // constant for a node, so that the test goes) fails the bounds; the
    // cursor never passes the end, so one unsigned test holds both.
    if (Align <= kGrain && Size != 0 && Size <= static_cast<size_t>(FEnd - FNext)) [[likely]] {
      std::byte* place = FNext;
      FNext = place + Size;
      // The blocks are written front to back, each line first by a
      // constructor that would wait for it: fetched this far ahead, the
      // lines (and their pages' translations) are there when the nodes
      // come. Past the block's end a prefetch is harmless (an address
      // only: no pointer is formed there).
      __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(place) + Size +
                                                       kPrefetchAhead),
                         1);
      return place;
    }
    return AllocateInNewBlock(Size, Align);
  }
  void* AllocateInNewBlock(size_t Size, size_t Align);
  static constexpr uintptr_t kPrefetchAhead = 1024;
  static constexpr size_t kGrain = 8;
  static constexpr size_t GrainRounded(size_t Size) { return (Size + kGrain - 1) & ~(kGrain - 1); }
  // Where the block the arena makes in now starts; nil before the first.
  const std::byte* CurrentBlockStart() const {
    return FLastBlock != nullptr ? reinterpret_cast<const std::byte*>(FLastBlock) + sizeof(TBlock)
                                 : FFirst;
  }
  // A run of object pointers in the arena's own blocks: the lists of
  // objects cost no allocation of their own and go with the blocks.
  struct TChunk {
    TChunk* Prev;
    TChunk* Next;
    uint32_t Count;
    uint32_t Capacity;
    TLz_Node** Items() { return reinterpret_cast<TLz_Node**>(this + 1); }
    TLz_Node* const* Items() const { return reinterpret_cast<TLz_Node* const*>(this + 1); }
    TLz_Node* At(uint32_t Index) const { return Items()[Index]; }
    size_t Bytes() const { return ChunkBytes(Capacity); }
  };
  // Pointers pushed at the end and taken from it; the chunks grow by half
  // up to a bound. The list is its last chunk alone: a script holds one
  // arena per statement, and the count and the first chunk are a walk of a
  // few chunks away where a statistic or a listing asks for them.
  template <class TChunkType>
  struct TChunkList {
    TChunkType* Tail = nullptr;  // the chunk pushes go to
    bool HasRoom() const { return Tail != nullptr && Tail->Count < Tail->Capacity; }
    uint32_t Count() const {
      uint32_t count = 0;
      for (const TChunkType* c = Tail; c != nullptr; c = c->Prev) count += c->Count;
      return count;
    }
    // Of the chunks, headers included.
    size_t Bytes() const {
      size_t bytes = 0;
      for (const TChunkType* c = Tail; c != nullptr; c = c->Prev) bytes += c->Bytes();
      return bytes;
    }
    const TChunkType* Head() const {
      const TChunkType* c = Tail;
      while (c != nullptr && c->Prev != nullptr) c = c->Prev;
      return c;
    }
    TLz_Node* Back() const {
      const TChunkType* c = Tail;
      while (c != nullptr && c->Count == 0) c = c->Prev;
      return c != nullptr ? c->At(c->Count - 1) : nullptr;
    }
  };
  struct TNodeList : TChunkList<TChunk> {
    // Only after HasRoom or MakeRoom.
    void Push(TLz_Node* Node) { Tail->Items()[Tail->Count++] = Node; }
    // Nil when the list is empty.
    TLz_Node* PopBack();
  };
  // The list of every object, which only a listing of them reads, keeps
  // each as its distance in words from its chunk's base, in 16 bits: a
  // quarter of a pointer for every object made. A chunk takes objects while
  // it is open: while the whole block the arena makes in lies in reach of
  // its base. A new block out of reach closes it (Limit down to Count), and
  // the next object starts a chunk based at itself; so the path of every
  // object tests the room alone.
  static constexpr size_t kObjectGrain = 8;
  static constexpr size_t kObjectReach = kObjectGrain << 16;
  struct TObjectChunk {
    TObjectChunk* Prev;
    TObjectChunk* Next;
    uintptr_t Base;
    uint32_t Count;
    uint32_t Capacity;
    uint32_t Limit;  // Capacity while open, Count while closed
    uint16_t* Items() { return reinterpret_cast<uint16_t*>(this + 1); }
    const uint16_t* Items() const { return reinterpret_cast<const uint16_t*>(this + 1); }
    TLz_Node* At(uint32_t Index) const {
      return reinterpret_cast<TLz_Node*>(Base + size_t{Items()[Index]} * kObjectGrain);
    }
    // The empty list's stand-in has no capacity and takes no bytes.
    size_t Bytes() const { return Capacity != 0 ? ObjectChunkBytes(Capacity) : 0; }
  };
  // The tail of a list with no chunk: never written, it sends the first
  // object to PushSlow, and the path of every object needs no nil test.
  static inline TObjectChunk kNoObjects{};
  struct TObjectList : TChunkList<TObjectChunk> {
    TObjectList() { Tail = &kNoObjects; }
    bool Empty() const { return Tail == &kNoObjects; }
    // False, recording nothing, when the tail is closed or full.
    bool TryPush(const TLz_Node* Node) {
      TObjectChunk* tail = Tail;
      if (tail->Count >= tail->Limit) return false;
      tail->Items()[tail->Count++] = static_cast<uint16_t>(
          (reinterpret_cast<uintptr_t>(Node) - tail->Base) / kObjectGrain);
      return true;
    }
    // Only after the tail was found open with room, Node in the block it
    // reaches.
    static void PushInRoom(TObjectChunk* Tail, const void* Node) {
      Tail->Items()[Tail->Count++] = static_cast<uint16_t>(
          (reinterpret_cast<uintptr_t>(Node) - Tail->Base) / kObjectGrain);
    }
    // A new block: the tail takes no object until one finds it in reach.
    void Close() {
      if (Tail->Limit != Tail->Count) Tail->Limit = Tail->Count;
    }
  };
  static constexpr uint32_t kObjectsFirst = 16;
  static constexpr uint32_t kDestroyFirst = 4;
  static constexpr uint32_t kLargestChunk = 1024;
  // A chunk at List's end: of First entries, or of half as many as the
  // list holds and at least Least.
  template <class TList>
  void MakeRoom(TList& List, uint32_t First, uint32_t Least);
  // Records an object the object list's tail did not take: the tail opened
  // again, or a chunk based at the object. Destroys the object when no
  // chunk can be made.
  void PushSlow(TLz_Node* Node);
  // Records a plain object listed and made with storage of its own in the
  // list of those to destroy (destroyed, and listed no more, when no room
  // can be made).
  [[gnu::noinline]] void RecordOwning(TLz_Node* Node);
  // Whether every object still to be made in the current block lies in
  // reach of Base.
  bool BlockInReach(uintptr_t Base) const;
  void ReserveDestroy() {
    if (!FDestroy.HasRoom()) MakeRoom(FDestroy, kDestroyFirst, kDestroyFirst);
  }
  // Clear's pass when nodes were recorded out of the order of making:
  // destroys the recorded ones, last made first, reading no other object.
  void DestroyRecordedByBlocks();
  static size_t ChunkBytes(uint32_t Capacity) {
    return sizeof(TChunk) + Capacity * sizeof(TLz_Node*);
  }
  static size_t ObjectChunkBytes(uint32_t Capacity) {
    return sizeof(TObjectChunk) + Capacity * sizeof(uint16_t);
  }

  // A block after the first: its bytes follow this header, which links it
  // to the block made before it. A chain instead of a list of blocks keeps
  // the arena small, and a script holds one arena per statement.
  struct alignas(std::max_align_t) TBlock {
    TBlock* Prev;
    size_t Size;  // the bytes after the header, with kPooledBlock
    size_t Bytes() const { return Size & ~kPooledBlock; }
  };
  // A block from the pool, which frees it.
  static constexpr size_t kPooledBlock = size_t{1} << (sizeof(size_t) * 8 - 1);
  static uint32_t Saturated(size_t Value) {
    return Value < UINT32_MAX ? static_cast<uint32_t>(Value) : UINT32_MAX;
  }
  static uint32_t SaturatingAdd(uint32_t Sum, size_t Value) {
    // Value is an object's size: the sum cannot wrap in 64 bits.
    return Saturated(uint64_t{Sum} + Value);
  }
  std::byte* FNext = nullptr;
  std::byte* FEnd = nullptr;
  TObjectList FObjects;  // every object, in the order made
  TNodeList FDestroy;  // those that run a destructor
  // The first block, kept for the next parse, and those after it: a short
  // statement's parse fits the first, and needs no other block.
  std::byte* FFirst = nullptr;
  TBlock* FLastBlock = nullptr;  // the chain of blocks after the first
  TLzArenaBlockPool* FBlockPool = nullptr;
  // What the blocks before the current one hand out: the current one's is
  // where its cursor stands, so that a node made adds to no count.
  size_t FUsed = 0;
  TCustomSqlStatement* FStatement = nullptr;
  // Made for the first node listed; freed with the arena's objects.
  struct TOwnstmts;
  TOwnstmts* FOwnstmts = nullptr;
  // Statistics, kept in 32 bits and stopping at their top: a script holds
  // one arena per statement, and 16 bytes less puts the arena object in a
  // smaller heap chunk.
  // Bytes from AllocateBytes and GrowBytes (list items, keyword tokens).
  uint32_t FExtraBytes = 0;
  uint32_t FParseUsed = 0;
  uint32_t FFirstSize = 0;  // of FFirst
  uint32_t FExpectedFirst = 0;  // the first block's size from Expect; 0: the default
  uint32_t FParseCount = 0;
  uint16_t FFirstChunk = kObjectsFirst;  // the object list's first chunk
  // A node recorded after others made later than it: Clear then keeps the
  // order of making.
  bool FRecordedOutOfOrder : 1 = false;
  bool FFirstOwned : 1 = false;  // the first block is from the heap, not a pool
  // A block after the first is from the heap: only then does Clear walk
  // the chain, whose headers have long gone cold.
  bool FHeapBlocks : 1 = false;
};

// Inline: the grammar actions make a node at nearly every reduction.
inline TLz_Node::TLz_Node(TLzComponent* AOwner) : TLzVisitedAbs(AOwner, TObjectShape::Node) {
  HoldComponentPart();
}

// A class whose objects the layout driver lays out in steps of its own
// declares it in the class itself; a class derived from it is not so laid out.
#define LZ_LAYOUT_SHAPED(Self) \
 public:                       \
  using TLayoutShapedSelf = Self;

template <class T>
constexpr uint16_t TLz_Node::LayoutHookMarks() {
  // A hook the class declares, or one of its bases below this one does, is
  // named as a member of that class; one named ambiguously or out of reach
  // counts as its own.
  using TVoidHook = void (TLz_Node::*)();
  uint16_t marks = 0;
  if constexpr (requires {
                  { &T::KeepsOwnLayout } -> std::same_as<bool (TLz_Node::*)()>;
                  { &T::BeforeLayout } -> std::same_as<TVoidHook>;
                  { &T::AlignKeywords } -> std::same_as<TVoidHook>;
                  {
                    &T::CollectChildLayouts
                    } -> std::same_as<bool (TLz_Node::*)(std::vector<TLzLayoutCall>&)>;
                }) {
    marks |= kBaseLayoutFrame;
  }
  if constexpr (requires {
                  { &T::StartToken } -> std::same_as<TSourceToken* (TLz_Node::*)()>;
                  { &T::EndToken } -> std::same_as<TSourceToken* (TLz_Node::*)()>;
                }) {
    marks |= kBaseLayoutBounds;
  }
// One hook of no arguments, each marked alone.
#define LZ_BASE_VOID_HOOK(Hook, Mark)                      \
  if constexpr (requires {                                 \
                  { &T::Hook } -> std::same_as<TVoidHook>; \
                }) {                                       \
    marks |= Mark;                                         \
  }
  LZ_BASE_VOID_HOOK(MarkLineBreaks, kBaseLineBreaks)
  LZ_BASE_VOID_HOOK(MarkSpacing, kBaseSpacing)
  LZ_BASE_VOID_HOOK(AlignColumns, kBaseAlignColumns)
  LZ_BASE_VOID_HOOK(AfterLayout, kBaseAfterLayout)
#undef LZ_BASE_VOID_HOOK
  if constexpr (requires { typename T::TLayoutShapedSelf; }) {
    if constexpr (std::is_same_v<typename T::TLayoutShapedSelf, T>) marks |= kLayoutShapedClass;
  }
  return marks;
}

inline TCustomSqlStatement* TLz_Node::Ownstmt() const {
  if (!InPool()) return static_cast<TCustomSqlStatement*>(FHome);
  if (FOwnstmtCode == kOwnstmtOfArena) return static_cast<TLzNodeArena*>(FHome)->Statement();
  return FOwnstmtCode == kOwnstmtNone ? nullptr : ListedOwnstmt();
}

inline void TLz_Node::AssignOwnstmt(TCustomSqlStatement* Statement) {
  if (!InPool()) {
    FHome = Statement;
    return;
  }
  auto* arena = static_cast<TLzNodeArena*>(FHome);
  if (Statement == nullptr) {
    FOwnstmtCode = kOwnstmtNone;
  } else if (Statement == arena->Statement()) {
    FOwnstmtCode = kOwnstmtOfArena;
  } else {
    arena->ListOwnstmt(this, Statement);
    FOwnstmtCode = kOwnstmtListed;
  }
}

inline void TLz_Node::AddKeywordToken(TSourceToken* Token) {
  if (FTokens == nullptr && !FTokensInline) {
    // The first keyword of a node with no separator: in place.
    FOneToken = Token;
    FTokensInline = true;
    FKeywordsMade = true;
    return;
  }
  GetKeywordTokens()->Add(Token);
}

// A node's part made on first write: in the node's arena, whose blocks it
// goes with, or on the heap for a node of none, whose destructor frees it.
template <class T>
T& MakeNodePart(TLzNodeArena* Arena, T*& Part) {
  if (Part == nullptr) {
    Part = Arena != nullptr ? ::new (Arena->AllocateBytes(sizeof(T), alignof(T))) T() : new T();
  }
  return *Part;
}

// Writes Field of a node's part made on first write, but makes no part to
// write the value a part not yet made reads as (Unset): most nodes never
// set their rarer fields, and a grammar action passes the unset value often.
template <class TPart, class TField>
void SetNodePartField(TLzNodeArena* Arena, TPart*& Part, TField TPart::*Field,
                      std::type_identity_t<TField> Value,
                      std::type_identity_t<TField> Unset = TField()) {
  if (Part != nullptr || Value != Unset) MakeNodePart(Arena, Part).*Field = Value;
}

template <class T>
void TLzArenaArray<T>::Reserve(TLzNodeArena* Arena, int32_t Capacity) {
  if (Capacity <= FCapacity) return;
  if (Capacity == 1) {  // the item in place
    FCapacity = 1;
    return;
  }
  const size_t old = static_cast<size_t>(FCapacity) * sizeof(T);
  const size_t size = static_cast<size_t>(Capacity) * sizeof(T);
  if (FCapacity <= 1) {
    // Storage of its own for the first time: the item in place moves there.
    const T one = FCount > 0 ? FOne : T();
    T* made = static_cast<T*>(Arena != nullptr ? Arena->AllocateBytes(size, alignof(T))
                                               : ::operator new(size));
    if (FCount > 0) made[0] = one;
    FData = made;
  } else if (Arena != nullptr) {
    FData = static_cast<T*>(Arena->GrowBytes(FData, old, size, alignof(T)));
  } else {
    T* grown = static_cast<T*>(::operator new(size));
    if (FCount > 0) std::memcpy(grown, FData, static_cast<size_t>(FCount) * sizeof(T));
    ::operator delete(FData);
    FData = grown;
  }
  FCapacity = Capacity;
}

template <class T>
void TLzArenaArray<T>::Insert(TLzNodeArena* Arena, int32_t Index, T Item) {
  if (FCount == FCapacity) Reserve(Arena, FCapacity == 0 ? 1 : FCapacity * 2);
  T* data = Data();
  std::memmove(data + Index + 1, data + Index, static_cast<size_t>(FCount - Index) * sizeof(T));
  data[Index] = Item;
  ++FCount;
}

template <class T>
void TLzArenaArray<T>::Erase(int32_t Index) {
  T* data = Data();
  std::memmove(data + Index, data + Index + 1, static_cast<size_t>(FCount - Index - 1) * sizeof(T));
  --FCount;
}

template <class T>
void TLzArenaArray<T>::Release(TLzNodeArena* Arena) {
  if (Arena == nullptr && FCapacity > 1) ::operator delete(FData);
  FData = nullptr;
  FCount = FCapacity = 0;
}

// A node of that class through its virtual constructor, without owner.
TLz_Node* CreateNodeOfClass(const TLzComponentClass& NodeClass);

// ---- lists and values ----------------------------------------------------------------

// A node that refers to items (nodes or tokens) without owning them. Lists
// are walked with the list routines below, never with Iterate.
class TLz_List : public TLz_Node {
  LZ_CLASS(TLz_List)
 public:
  explicit TLz_List(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) { NodeKind = nkList; }

  ~TLz_List() override;
  int32_t Add(TLzVisitedAbs* Item) {
    FItems.Add(Arena(), Item);
    return Count() - 1;
  }
  // Room for Capacity items, so that adding that many makes no storage.
  void Reserve(int32_t Capacity) { FItems.Reserve(Arena(), Capacity); }
  void Clear() { FItems.Clear(); }
  int32_t Count() const { return FItems.Count(); }
  TLzVisitedAbs* GetItem(int32_t Index) const {
    CheckListIndex(Index, Count());
    return FItems[Index];
  }
  void Delete(int32_t Index);

  void Iterate(TLzVisitorAbs* Visitor) override;
  // Takes out the node items whose text is empty, then joins the rest.
  WideString GetAsText() override;
  TSourceToken* StartToken() override;
  // The start token of the last item: lists are found by their first tokens.
  TSourceToken* EndToken() override;

  LZ_ARENA_PLAIN(TLz_List)
 private:
  TLzArenaArray<TLzVisitedAbs*> FItems;
};

class TLzValue : public TLz_Node {
  LZ_CLASS(TLzValue)
 public:
  explicit TLzValue(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {}
  void SetName(WideStringView v) { Name = WideString(v); }
  WideString GetName() const override { return Name; }
  void SetValue(WideStringView v) { Value = WideString(v); }
  void SetToken(TSourceToken* v) { Token = v; }
  WideString GetAsText() override { return Value; }

  WideString Name;
  WideString Value;
  TSourceToken* Token = nullptr;
};

// A new value node (nkValue) for the token, without owner.
TLzValue* CreateValueNode(TSourceToken* Token);

class TLzValueList : public TLz_Node {
  LZ_CLASS(TLzValueList)
 public:
  explicit TLzValueList(bool OwnsItems = false) : TLz_Node(nullptr), FItems(OwnsItems) {}
  int32_t Add(TLzValue* Value) { return FItems.Add(Value); }
  void Clear() { FItems.Clear(); }
  int32_t Count() const { return FItems.Count(); }
  TLzValue* GetItem(int32_t Index) const { return FItems.Get(Index); }

 private:
  TLzObjectList<TLzValue> FItems;
};

// A view of a list of name tokens, which it does not own.
class TLzNameList : public TLz_Node {
  LZ_CLASS(TLzNameList)
 public:
  explicit TLzNameList(TLz_List* NameList) : TLz_Node(nullptr), NameList(NameList) {}
  int32_t Count() const { return NameList ? NameList->Count() : 0; }
  TSourceToken* GetToken(int32_t Index) const;
  void Iterate(TLzVisitorAbs* Visitor) override;
  void MarkLineBreaks() override;

  TLz_List* NameList;
};

// One inspected database object and the tokens where it occurs.
struct TLzInspectDBObj {
  TLzInspectDBObj();
  ~TLzInspectDBObj();
  TLzInspectDBObj(const TLzInspectDBObj&) = delete;
  TLzInspectDBObj& operator=(const TLzInspectDBObj&) = delete;

  TLzDbObjType ObjKind = dotUnknown;
  WideString Name;
  TSourceTokenList* Tokens;
};

// ---- list routines -----------------------------------------------------------------
// All do nothing (or give empty text) for a nil list.

// Walks nodes; before each item after the first its SeparatorToken, else its
// AltSeparatorToken.
void iterateexprlist(TLz_List* List, TLzVisitorAbs* Visitor);
void IterateNodesWithSeparators(TLz_List* List, TLzVisitorAbs* Visitor);
// With separators: the item's SeparatorToken, else the list's AltSeparatorToken.
void IterateNodeList(TLz_List* List, TLzVisitorAbs* Visitor, bool WithSeparators);
void iteratenamelist(TLz_List* List, TLzVisitorAbs* Visitor, bool WithSeparators);

WideString GetListText(TLz_List* List);
WideString GetExprListText(TLz_List* List);
WideString GetListCommaText(TLz_List* List);
WideString GetNameListText(TLz_List* List);
WideString GetListPrettyText(TLz_List* List);
WideString GetExprListPrettyText(TLz_List* List);
// A text and the separator after it under a list option and a comma option;
// Result is left as it is for a list option other than stacked (0) or wrapped (1).
void JoinByListOption(WideStringView text, WideStringView sep, uint8_t listOption, uint8_t lfComma,
                      WideString& result);
// A select-list item and the comma after it, under the list options; Result
// is left as it is for a list option other than stacked or wrapped.
void JoinItemAndComma(WideStringView ItemText, WideStringView CommaText, WideString& Result);

// Lists whose items are all tokens or all nodes.
void IterateTokenOrNodeList(TLz_List* List, TLzVisitorAbs* Visitor);
WideString GetTokenOrNodeListPrettyText(TLz_List* List, bool NewLineEach);
WideString GetTokenOrNodeListText(TLz_List* List, bool NewLineEach);
WideString GetTokenOrNodeListXml(TLz_List* List);
// Node lists with separators.
WideString GetListPrettyTextAligned(TLz_List* List, uint8_t Context);
WideString GetListTextWithSeparators(TLz_List* List);
void IterateListWithSeparators(TLz_List* List, TLzVisitorAbs* Visitor);

}  // namespace lz
