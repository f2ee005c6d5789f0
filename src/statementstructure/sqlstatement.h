// The statement base: every statement object of every dialect derives from
// TCustomSqlStatement. A statement holds its own tokens, its own dialect
// parser, the root node its parse produced, the nodes and nested statements
// it owns, the object-name tokens found in it, and at most 100 syntax errors.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/lzsubstitution.h"
#include "nodes/parserevents.h"
#include "nodes/u_nodes.h"
#include "platform/lzerrors.h"
#include "platform/lzobjlist.h"

namespace lz {

class TCustomZelkorSqlParser;
class TLzCustomParser;
class TLzTable;
class TLzFirstByName;
class TLzField;
class TLzFieldList;
class TLzCTE;
class TTntStringList;

// Events the analyses fire for each column and table-like token.
using TLzTokenStatementEvent =
    std::function<void(TLzComponent*, TSourceToken*, TCustomSqlStatement*)>;
// Events the analyses fire when they add a field or make a table.
using TLzStatementNodeEvent =
    std::function<void(TLzComponent*, TCustomSqlStatement*, TLz_Node*)>;

// The handlers a statement fires. The statements of a run share one table,
// the component's; a statement given a handler of its own gets a copy.
struct TLzStatementEvents {
  TSubstitutionVarEvent OnSubstitutionVariable;
  TLzParserTokenEvent OnParserToken;
  TLzParserTokenErrorEvent OnParserTokenError;
  TLzVariableEvent OnBindVariable;
  TLzVariableEvent OnSqlVariable;
  TLzTokenStatementEvent OnField;
  TLzTokenStatementEvent OnTableToken;
  TLzStatementNodeEvent OnStatementField;
  TLzStatementNodeEvent OnStatementTable;
};

// The handlers of TLzStatementEvents as bits, for TakeEvents.
enum TLzEventKind : uint16_t {
  evSubstitutionVariable = 1,
  evParserToken = 2,
  evParserTokenError = 4,
  evBindVariable = 8,
  evSqlVariable = 16,
  evField = 32,
  evTableToken = 64,
  evStatementField = 128,
  evStatementTable = 256,
};

// A text that most statements never set (the clause texts a caller may put
// in place of the model's, a rebuilt text): one pointer until it is set, as a
// script holds one statement object per statement.
class TLzSparseText {
 public:
  TLzSparseText() = default;
  TLzSparseText(const TLzSparseText& Other)
      : FText(Other.FText ? std::make_unique<WideString>(*Other.FText) : nullptr) {}
  TLzSparseText(TLzSparseText&&) noexcept = default;
  TLzSparseText& operator=(const TLzSparseText& Other) {
    return *this = static_cast<WideStringView>(Other);
  }
  TLzSparseText& operator=(TLzSparseText&&) noexcept = default;
  TLzSparseText& operator=(WideStringView Text) {
    if (Text.empty()) {
      FText.reset();
    } else if (FText) {
      FText->assign(Text);
    } else {
      FText = std::make_unique<WideString>(Text);
    }
    return *this;
  }
  TLzSparseText& operator=(const WideString& Text) { return *this = WideStringView(Text); }
  TLzSparseText& operator=(const WideChar* Text) { return *this = WideStringView(Text); }
  TLzSparseText& operator=(WideString&& Text) {
    if (Text.empty()) {
      FText.reset();
    } else if (FText) {
      *FText = std::move(Text);
    } else {
      FText = std::make_unique<WideString>(std::move(Text));
    }
    return *this;
  }
  TLzSparseText& operator+=(WideStringView Text) {
    if (!Text.empty()) {
      if (FText) {
        FText->append(Text);
      } else {
        FText = std::make_unique<WideString>(Text);
      }
    }
    return *this;
  }
  bool empty() const { return !FText || FText->empty(); }
  void clear() { FText.reset(); }
  WideString::const_iterator begin() const { return str().begin(); }
  WideString::const_iterator end() const { return str().end(); }
  const WideString& str() const { return FText ? *FText : Empty(); }
  operator const WideString&() const { return str(); }
  operator WideStringView() const { return str(); }
  friend bool operator==(const TLzSparseText& A, WideStringView B) {
    return WideStringView(A) == B;
  }

 private:
  static const WideString& Empty() {
    static const WideString empty;
    return empty;
  }
  std::unique_ptr<WideString> FText;
};

// Fields few objects of a class ever set, made together on the first write
// that sets one: until then one word, and they read as their defaults. A
// script holds one statement object per statement, and most statements
// leave such fields alone.
template <class TParts>
class TLzRarePart {
 public:
  TLzRarePart() = default;
  TLzRarePart(const TLzRarePart&) = delete;
  TLzRarePart& operator=(const TLzRarePart&) = delete;
  TParts* IfMade() const { return FParts.get(); }
  TParts& Made() {
    if (!FParts) FParts = std::make_unique<TParts>();
    return *FParts;
  }
  // A field's value, its default while the part is absent.
  template <class T>
  T Read(T TParts::*Field) const {
    return FParts ? FParts.get()->*Field : T{};
  }
  const TLzSparseText& Text(TLzSparseText TParts::*Field) const {
    static const TLzSparseText none;
    return FParts ? FParts.get()->*Field : none;
  }
  // Writes one field, making the part only for a value other than the
  // default: the analysis resets every clause it reads.
  template <class T>
  void Set(T TParts::*Field, std::type_identity_t<T> Value) {
    if (FParts) {
      FParts.get()->*Field = Value;
    } else if (Value != T{}) {
      Made().*Field = Value;
    }
  }

 private:
  std::unique_ptr<TParts> FParts;
};

// One text of a TLzRarePart, read and written as a TLzSparseText is: empty
// while the part is absent, which only writing a text that is not empty
// makes.
template <class TParts>
class TLzRareText {
 public:
  TLzRareText(TLzRarePart<TParts>& Part, TLzSparseText TParts::*Field)
      : FPart(&Part), FField(Field) {}
  TLzRareText(const TLzRareText&) = default;
  // Assigns the text, as the texts it stands for are assigned, never the
  // reference.
  TLzRareText& operator=(const TLzRareText& Other) { return *this = WideString(Other.str()); }
  TLzRareText& operator=(WideStringView Text) {
    if (Text.empty()) {
      clear();
    } else {
      FPart->Made().*FField = Text;
    }
    return *this;
  }
  TLzRareText& operator=(const WideString& Text) { return *this = WideStringView(Text); }
  TLzRareText& operator=(const WideChar* Text) { return *this = WideStringView(Text); }
  TLzRareText& operator=(const TLzSparseText& Text) { return *this = WideStringView(Text); }
  TLzRareText& operator=(WideString&& Text) {
    if (Text.empty()) {
      clear();
    } else {
      FPart->Made().*FField = std::move(Text);
    }
    return *this;
  }
  TLzRareText& operator+=(WideStringView Text) {
    if (!Text.empty()) FPart->Made().*FField += Text;
    return *this;
  }
  void clear() {
    if (TParts* parts = FPart->IfMade()) (parts->*FField).clear();
  }
  bool empty() const { return Held().empty(); }
  WideString::const_iterator begin() const { return str().begin(); }
  WideString::const_iterator end() const { return str().end(); }
  const WideString& str() const { return Held().str(); }
  operator const WideString&() const { return str(); }
  operator WideStringView() const { return str(); }
  friend bool operator==(const TLzRareText& A, WideStringView B) { return WideStringView(A) == B; }

 private:
  const TLzSparseText& Held() const { return FPart->Text(FField); }
  TLzRarePart<TParts>* FPart;
  TLzSparseText TParts::*FField;
};

// A text of a model object whose class its arena frees with the blocks,
// without running its destructor (LZ_ARENA_PLAIN): it holds nothing until it
// is first written, and that write has the arena run the object's
// destructor after all (KeepForDestroy), which frees the text. One word:
// the object until written, the text after.
class TLzNodeText {
 public:
  explicit TLzNodeText(TLz_Node* Holder) : FBits(reinterpret_cast<uintptr_t>(Holder)) {}
  ~TLzNodeText() { delete Text(); }
  TLzNodeText(const TLzNodeText&) = delete;
  TLzNodeText& operator=(const TLzNodeText& Other) { return *this = WideStringView(Other); }
  TLzNodeText& operator=(WideStringView Text) {
    if (WideString* text = Text.empty() ? this->Text() : Made()) text->assign(Text);
    return *this;
  }
  TLzNodeText& operator=(const WideString& Text) { return *this = WideStringView(Text); }
  TLzNodeText& operator=(const WideChar* Text) { return *this = WideStringView(Text); }
  TLzNodeText& operator=(WideString&& Text) {
    if (WideString* text = Text.empty() ? this->Text() : Made()) *text = std::move(Text);
    return *this;
  }
  TLzNodeText& operator+=(WideStringView Text) {
    if (!Text.empty()) Made()->append(Text);
    return *this;
  }
  bool empty() const {
    const WideString* text = Text();
    return text == nullptr || text->empty();
  }
  // The text without the shared empty string's guard: name resolution reads
  // the texts of every table for each qualifier.
  WideStringView View() const {
    const WideString* text = Text();
    return text != nullptr ? WideStringView(*text) : WideStringView();
  }
  void clear() {
    if (WideString* text = Text()) text->clear();
  }
  WideString::const_iterator begin() const { return str().begin(); }
  WideString::const_iterator end() const { return str().end(); }
  const WideString& str() const {
    const WideString* text = Text();
    return text != nullptr ? *text : Empty();
  }
  operator const WideString&() const { return str(); }
  operator WideStringView() const { return str(); }
  friend bool operator==(const TLzNodeText& A, WideStringView B) { return WideStringView(A) == B; }

 private:
  static constexpr uintptr_t kText = 1;
  WideString* Text() const {
    return (FBits & kText) != 0 ? reinterpret_cast<WideString*>(FBits & ~kText) : nullptr;
  }
  // The text, made on the first write, and the holder's destructor kept.
  WideString* Made() {
    if (WideString* text = Text()) return text;
    // Recorded first: should making the text fail, the destructor frees
    // nothing.
    reinterpret_cast<TLz_Node*>(FBits)->KeepForDestroy();
    auto* text = new WideString();
    FBits = reinterpret_cast<uintptr_t>(text) | kText;
    return text;
  }
  static const WideString& Empty() {
    static const WideString empty;
    return empty;
  }
  uintptr_t FBits;
};

// The name, prefix and alias texts a caller sets on a table or field in
// place of the source's, behind one word: the object until one of them is
// first written, then the three, made together. A parse writes none of them
// on nearly every table and field, so each text behind a word of its own
// cost two words an object for nothing; a caller that renames an object
// mostly sets its prefix or alias too. As TLzNodeText, the first write has
// the arena run the holder's destructor, which frees the texts.
class TLzNodeTexts {
 public:
  static constexpr uint8_t kName = 0;
  static constexpr uint8_t kPrefix = 1;
  static constexpr uint8_t kAlias = 2;
  explicit TLzNodeTexts(TLz_Node* Holder) : FBits(reinterpret_cast<uintptr_t>(Holder)) {}
  ~TLzNodeTexts() { delete Block(); }
  TLzNodeTexts(const TLzNodeTexts&) = delete;
  TLzNodeTexts& operator=(const TLzNodeTexts&) = delete;
  // Nil until any of the texts is written.
  WideString* Text(uint8_t Index) const {
    TBlock* block = Block();
    return block != nullptr ? &block->Items[Index] : nullptr;
  }
  WideString* Made(uint8_t Index) {
    if (FBits & kMade) return &Block()->Items[Index];
    // Recorded first: should making the texts fail, the destructor frees
    // nothing.
    reinterpret_cast<TLz_Node*>(FBits)->KeepForDestroy();
    auto* block = new TBlock();
    FBits = reinterpret_cast<uintptr_t>(block) | kMade;
    return &block->Items[Index];
  }

 private:
  struct TBlock {
    WideString Items[3];
  };
  static constexpr uintptr_t kMade = 1;
  TBlock* Block() const {
    return (FBits & kMade) != 0 ? reinterpret_cast<TBlock*>(FBits & ~kMade) : nullptr;
  }
  uintptr_t FBits;
};

// One text of a TLzNodeTexts to read, as a TLzNodeText reads.
class TLzNodeTextView {
 public:
  TLzNodeTextView(const TLzNodeTexts& Texts, uint8_t Index)
      : FTexts(const_cast<TLzNodeTexts*>(&Texts)), FIndex(Index) {}
  bool empty() const {
    const WideString* text = FTexts->Text(FIndex);
    return text == nullptr || text->empty();
  }
  WideStringView View() const {
    const WideString* text = FTexts->Text(FIndex);
    return text != nullptr ? WideStringView(*text) : WideStringView();
  }
  WideString::const_iterator begin() const { return str().begin(); }
  WideString::const_iterator end() const { return str().end(); }
  const WideString& str() const {
    const WideString* text = FTexts->Text(FIndex);
    return text != nullptr ? *text : Empty();
  }
  operator const WideString&() const { return str(); }
  operator WideStringView() const { return str(); }
  friend bool operator==(const TLzNodeTextView& A, WideStringView B) {
    return WideStringView(A) == B;
  }

 protected:
  static const WideString& Empty() {
    static const WideString empty;
    return empty;
  }
  // Writable only through TLzNodeTextRef, which a non-const holder gives.
  TLzNodeTexts* FTexts;
  uint8_t FIndex;
};

// One text of a TLzNodeTexts to read and write, as a TLzNodeText is.
class TLzNodeTextRef : public TLzNodeTextView {
 public:
  TLzNodeTextRef(TLzNodeTexts& Texts, uint8_t Index) : TLzNodeTextView(Texts, Index) {}
  TLzNodeTextRef(const TLzNodeTextRef&) = default;
  // Assigns the text, as the texts' holders are assigned, never the reference.
  TLzNodeTextRef& operator=(const TLzNodeTextRef& Other) {
    return *this = WideString(WideStringView(Other));
  }
  TLzNodeTextRef& operator=(WideStringView Text) {
    if (WideString* text = Text.empty() ? FTexts->Text(FIndex) : FTexts->Made(FIndex))
      text->assign(Text);
    return *this;
  }
  TLzNodeTextRef& operator=(const WideString& Text) { return *this = WideStringView(Text); }
  TLzNodeTextRef& operator=(const WideChar* Text) { return *this = WideStringView(Text); }
  TLzNodeTextRef& operator=(WideString&& Text) {
    if (WideString* text = Text.empty() ? FTexts->Text(FIndex) : FTexts->Made(FIndex))
      *text = std::move(Text);
    return *this;
  }
  TLzNodeTextRef& operator+=(WideStringView Text) {
    if (!Text.empty()) FTexts->Made(FIndex)->append(Text);
    return *this;
  }
  void clear() {
    if (WideString* text = FTexts->Text(FIndex)) text->clear();
  }
};

// The items of a model list node, referred to or (a list on the heap made
// so) owned. The storage is in the arena of the list node when it has one
// (the holder passes its Arena()), so that a list made there holds nothing
// outside the blocks and needs no destructor.
template <class T>
class TLzModelItems {
 public:
  explicit TLzModelItems(bool OwnsItems) : FOwnsItems(OwnsItems) {}
  TLzModelItems(const TLzModelItems&) = delete;
  TLzModelItems& operator=(const TLzModelItems&) = delete;
  int32_t Add(TLzNodeArena* Arena, T* Item) {
    FItems.Add(Arena, Item);
    return FItems.Count() - 1;
  }
  void Reserve(TLzNodeArena* Arena, int32_t Capacity) { FItems.Reserve(Arena, Capacity); }
  void Clear() {
    if (FOwnsItems) {
      for (int32_t i = 0; i < FItems.Count(); ++i) delete FItems[i];
    }
    FItems.Clear();
  }
  // Clear, and the heap storage freed (the holder's destructor).
  void Release(TLzNodeArena* Arena) {
    Clear();
    FItems.Release(Arena);
  }
  int32_t Count() const { return FItems.Count(); }
  T* Get(int32_t Index) const {
    CheckListIndex(Index, Count());
    return FItems[Index];
  }

 private:
  TLzArenaArray<T*> FItems;
  bool FOwnsItems;
};

// The tables of a statement, in order, not owned. Nothing walks, prints or
// lays it out as a whole, so it is a plain list rather than a node, and it
// holds its first table in place: a script holds one per statement, and most
// statements name one table. The statement holds it in place, as every
// statement that is analysed makes one.
class TLzTableList {
 public:
  TLzTableList() = default;
  ~TLzTableList();
  TLzTableList(const TLzTableList&) = delete;
  TLzTableList& operator=(const TLzTableList&) = delete;
  int32_t Add(TLzTable* Table) {
    if (FCount == 0) {
      FFirst = Table;
    } else {
      if (FCount - 1 == FMoreCapacity) Grow();
      FMore[FCount - 1] = Table;
    }
    return FCount++;
  }
  void Clear();
  int32_t Count() const { return FCount; }
  // The first table, nil when there is none: most statements name one.
  TLzTable* First() const { return FCount > 0 ? FFirst : nullptr; }
  TLzTable* GetItem(int32_t Index) const {
    CheckListIndex(Index, FCount);
    return At(Index);
  }
  // The first table from From on that Match takes, and its index; -1 when
  // none does. Name resolution walks the tables for every column and
  // qualifier: no index test per table.
  template <class F>
  int32_t FindFrom(int32_t From, F&& Match) const {
    for (int32_t i = From < 0 ? 0 : From; i < FCount; ++i) {
      if (Match(At(i))) return i;
    }
    return -1;
  }
  // The tables by the name a qualifier gives them (name resolution's), made
  // on first use.
  TLzFirstByName& NameIndex();

 private:
  void Grow();
  TLzTable* At(int32_t Index) const { return Index == 0 ? FFirst : FMore[Index - 1]; }

  TLzTable* FFirst = nullptr;
  // The second table on, in one block of their own: freeing a statement
  // that joins tables then frees and reads one block, not a vector and its
  // storage.
  TLzTable** FMore = nullptr;
  std::unique_ptr<TLzFirstByName> FNameIndex;
  int32_t FCount = 0;
  int32_t FMoreCapacity = 0;
};

// A model list that a statement of some kind always has (not owning its
// items), held in the statement rather than on the heap: freeing a script
// then costs no allocation per list. It reads as the pointer it stands for.
template <class T>
class TLzHeldList {
 public:
  TLzHeldList() : FList(false) {}
  TLzHeldList(const TLzHeldList&) = delete;
  TLzHeldList& operator=(const TLzHeldList&) = delete;
  T* get() const { return const_cast<T*>(&FList); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

 private:
  T FList;
};

// The blocks of a run's statement objects, handed out in order from chunks
// that go together: a component splitting a script makes its statements
// here (NewScriptStatement, while a TScope is open on the thread), so that
// freeing the run runs their destructors and frees a few chunks, not one
// block per statement. The holder drops or reuses every block at once
// (Reset), and only after every statement made here is gone.
class TLzStatementBlocks {
 public:
  TLzStatementBlocks() = default;
  TLzStatementBlocks(const TLzStatementBlocks&) = delete;
  TLzStatementBlocks& operator=(const TLzStatementBlocks&) = delete;
  // Size bytes aligned for any object, valid until Reset or the end.
  void* Take(size_t Size) { return FBlocks.Take(Size); }
  // Every block handed out is free again; the chunks stay for the next run.
  void Reset() { FBlocks.Reset(); }
  size_t Capacity() const { return FBlocks.Capacity(); }
  // Bytes handed out since Reset.
  size_t Taken() const { return FBlocks.Taken(); }
  // About how many more bytes the run will take (0: unknown), as for the
  // node arenas' pool: the run's last chunk is then sized to it.
  void ExpectMore(size_t Bytes) { FBlocks.ExpectMore(Bytes); }
  // The blocks NewScriptStatement takes from on this thread; nil: the heap.
  static TLzStatementBlocks* Current();

  // Statements made on this thread while the scope is open take their
  // blocks from Blocks; scopes nest.
  class TScope {
   public:
    explicit TScope(TLzStatementBlocks& Blocks);
    ~TScope();
    TScope(const TScope&) = delete;
    TScope& operator=(const TScope&) = delete;

   private:
    TLzStatementBlocks* FOuter;
  };

 private:
  // Chunks grow from a size fit for a script of a few statements to one that
  // leaves little unused at the end of a large script's last chunk.
  TLzArenaBlockPool FBlocks{size_t{4} * 1024, size_t{256} * 1024};
};

class TCustomSqlStatement : public TLz_Node {
  LZ_CLASS(TCustomSqlStatement)
 public:
  explicit TCustomSqlStatement(TDbVendor Vendor);
  ~TCustomSqlStatement() override;
  // A statement of a script, made with room for its arena object right
  // after itself: nearly every one parses, and the statement and its arena
  // are then one heap block, which freeing the script frees and reads as
  // one. Every statement, made so or not, is allocated and freed through
  // the plain functions, which take a block of either size. While a
  // component splits a script the block comes from its statement blocks
  // (TLzStatementBlocks::Current), which the run frees whole.
  template <class T, class... Args>
  static T* NewScriptStatement(Args&&... args);
  static void* operator new(size_t Size) { return ::operator new(Size); }
  static void* operator new(size_t /*Size*/, void* Place) noexcept { return Place; }
  // Runs the destructor, then frees the block unless it is a run's.
  void operator delete(TCustomSqlStatement* Statement, std::destroying_delete_t);
  // A constructor that throws: nothing was made in a run's blocks then.
  static void operator delete(void* P) { ::operator delete(P); }
  static void operator delete(void* /*P*/, void* /*Place*/) noexcept {}

  // ---- parsing and analysis --------------------------------------------------------
  // ParseStatement with no parent.
  int32_t Parse();
  // Binds the statement's tokens (or its own text, tokenized) to its parser
  // and parses: 0, the error count of the top-level statement, or -1.
  virtual int32_t DoParse();
  // Reads ParseTreeRoot into the model; 0 done, -1 not this node or failed.
  virtual int32_t Analyze(TCustomSqlStatement* Parent);
  virtual void ResetAnalysis();
  // Rebuilds the SQL text from the model into RebuiltText.
  virtual void RebuildText();

  TCustomSqlStatement* GetTopLevelStatement();
  TLz_Node* GetParseTreeRoot() const { return ParseTreeRoot; }
  // Whether a grammar read the statement, by its own parse or by that of
  // the statement it is part of (a nested query), so that its syntax was
  // checked: the errors then say whether it holds. False for a statement no
  // grammar reads, which Parse() keeps with its text and type and answers 0
  // for (an unknown statement such as CREATE USER or GRANT, one an Oracle
  // script keeps as tokens such as COMMIT or ALTER SESSION, a SQL*Plus
  // command), and for every statement of a dialect without a grammar.
  bool SyntaxChecked() const;
  // Set by the parse flows once a grammar has read the statement.
  void MarkSyntaxChecked(bool Checked = true) { FSyntaxChecked = Checked; }

  // ---- errors -------------------------------------------------------------------------
  bool HandleParserError(uint8_t ErrorType, WideStringView Hint, WideStringView TokenText,
                         int32_t Line, int32_t Column);
  // Recorded on the top-level statement.
  void AddSyntaxError(uint8_t ErrorType, WideStringView Hint, WideStringView TokenText,
                      int32_t Line, int32_t Column);
  // The 1-based number of the slot to fill; the 101st error and later ones
  // reuse slot 100.
  int32_t NewSyntaxErrorIndex();
  void CopySyntaxErrors(const TCustomSqlStatement* Source);
  int32_t GetErrorCount() const { return ErrorCount; }
  // Error number k, counted from 1 to GetErrorCount(); any other k raises
  // EListError.
  const TSyntaxError& SyntaxError(int32_t k) const {
    if (k < 1 || k > ErrorCount) [[unlikely]] ThrowListIndexError(k);
    return FRare->SyntaxErrors[static_cast<size_t>(k - 1)];
  }
  WideString GetErrorMessages() const;
  bool CannotFormat() const;

  // ---- text ---------------------------------------------------------------------------
  void SetSqlText(WideStringView Text);
  void SetAsText(WideStringView Text) override { SetSqlText(Text); }
  void SetSqlTextOnly(WideStringView Text) { SqlText = Text; }
  WideString GetSqlText();
  WideString GetText();
  WideString GetAsText() override { return GetText(); }
  // The own tokens up to the final terminator, without trailing comments.
  virtual WideString GetRawText();
  // The own tokens with the comments above the first statement of a script.
  virtual WideString GetRawTextWithComments();

  // ---- layout and rendering (src/format/stmtrender.cpp) -----------------------------------
  void BeforeLayout() override;
  // A statement that cannot be formatted keeps the spacing it has.
  bool KeepsOwnLayout() override;
  // The own tokens (and for the first statement what comes before them) in
  // the format; the code formats are wrapped in the language's templates.
  void Render(TOutputFormat Format, bool IsFirst, bool IsLast, int32_t StatementIndex) override;
  // After a pretty print of the component, the statement's part of the
  // script's output, [Begin, End) of ParserComponent's RenderedScript():
  // copied from there the first time it is asked for, as most callers never
  // ask. Otherwise the text of the statement's own last render.
  const WideString& GetOutputText() const override;
  // False when the span does not fit the statement's positions (an output
  // of over 4 G characters): the caller then gives the text itself.
  bool SetOutputSpan(size_t Begin, size_t End) {
    if (End > UINT32_MAX || Begin >= End) return false;
    FOutputBegin = static_cast<uint32_t>(Begin);
    FOutputEnd = static_cast<uint32_t>(End);
    return true;
  }
  // Of the first statement, when it is formatted: the tokens no statement
  // took before it (a stray ";"), as written, to the end of their line and a
  // line break; answers the script position after them (0 when none).
  int32_t WriteStrayLead(TOutputFormat Format);
  void ApplyCodeTemplate(TOutputFormat Format, int32_t StatementIndex);
  void WriteRtfHeader();
  void WriteRtfFooter();

  // ---- through visitors (src/process/statementvisits.cpp) -------------------------------
  // The text as written in the source, blanks, line breaks and comments
  // included; empty unless the statement is parsed.
  virtual WideString GetTextByVisitor();
  // Fills Names (emptied first) with the texts of the names below Node that
  // hold a column.
  virtual void CheckFieldInExpression(TTntStringList* Names, TLz_Node* Node);
  // Appends to InspectedObjects one record per table, column, table alias
  // and function the statement names, then orders the records by kind.
  virtual void InspectDBObjects();
  TLzObjectList<TLzInspectDBObj>* GetInspectedObjects();

  // ---- tokens and nodes -----------------------------------------------------------------
  int32_t AddToken(TSourceToken* Token);
  TSourceToken* GetFirstToken() const;
  TSourceToken* GetLastToken() const;
  TSourceToken* EndToken() override;
  TLz_Node* GetSourceNode() override { return ParseTreeRoot ? ParseTreeRoot : this; }
  bool HasSearchableTokens() const override { return Parsed; }
  // Walks the own significant tokens up to the terminator.
  void Iterate(TLzVisitorAbs* Visitor) override;

  // The nodes that name this statement as theirs: its parse's nodes, then
  // those given it with SetOwnstmt. Listed when asked: nothing on the parse
  // path needs the list, and a script of small statements would pay for it.
  TLz_List* GetChildNodes();
  // Records a node made outside the statement's arena as naming it.
  void AddChildNode(TLz_Node* Node);
  // Takes a node recorded by AddChildNode off the list: one that names this
  // statement but is freed by someone else, who may free it first.
  void ForgetChildNode(TLz_Node* Node);
  // The same for each of Nodes, in one pass over the list: a body of many
  // statements is emptied in time linear in its length.
  void ForgetChildNodes(std::vector<TLz_Node*> Nodes);
  // Everything made for this statement that it must free: the raw nodes of
  // its last parse and the statements its analysis made.
  void AddChildStatement(TLzComponent* Child);
  // Frees one of those ahead of the others (a nested statement its maker
  // makes again); nothing when Child is none of them.
  void FreeChildStatement(TLzComponent* Child);
  // The nodes the grammar makes for this statement, made in bulk and freed
  // with the other children.
  TLzNodeArena& GetNodeArena();
  const TLzNodeArena* NodeArenaIfMade() const { return FArena.Own(); }
  // The arena the analysis makes its model objects in: the statement's own
  // once it parsed, else the one of the statement that owns it as a child
  // (a nested query, which never parses, is freed before its owner clears
  // that arena); nil when neither has one.
  TLzNodeArena* ModelArena() const { return FArena.Any(); }
  // Makes the model objects of its analysis in Owner's model arena, as a
  // statement of a routine's body does: Owner frees it before that arena
  // is cleared (when Owner is analysed or parsed again, or freed).
  void BorrowModelArena(const TCustomSqlStatement* Owner) {
    if (TLzNodeArena* arena = Owner->ModelArena()) FArena.Lend(arena);
  }
  // A model object of the analysis (a table, field, join or clause) for
  // this statement: made in the model arena when there is one, so that it
  // goes with the blocks instead of costing an allocation and an owner-tree
  // entry of its own; otherwise owned by the statement as a component.
  template <class T>
  T* NewModelObject() {
    TLzNodeArena* arena = ModelArena();
    if (arena == nullptr) return new T(this);
    T* made = arena->Make<T>(static_cast<TLzComponent*>(nullptr));
    if constexpr (requires { made->OwnerStatement; }) made->OwnerStatement = this;
    return made;
  }
  // A list of model objects that refers to its items (ORDER BY, joins):
  // made in the model arena, or else owned by the statement as a child.
  template <class T>
  T* NewModelList() {
    if (TLzNodeArena* arena = ModelArena()) return arena->Make<T>(false);
    auto* made = new T(false);
    AddChildStatement(made);
    return made;
  }
  int32_t ChildStatementCount() const {
    return FChildStatements ? static_cast<int32_t>(FChildStatements->size()) : 0;
  }
  TLzValueList* GetBindVariables();
  TLzValueList* GetSqlVariables();
  TSourceTokenList* GetTextTokens();
  // The tokens the statement is read from: its own, or for a statement
  // given a text (SetSqlText) and parsed, the tokens of that text.
  TSourceTokenList* ReadTokens() const {
    if (SourceTokens->Count() > 0 || !FRare || !FRare->TextTokens) return SourceTokens;
    return FRare->TextTokens.get();
  }
  TSourceTokenList* GetAuxTokenList();
  TSourceTokenList* GetTableTokens();
  // How many tokens GetTableTokens would list, without making the list: a
  // statement naming one table holds its token alone.
  int32_t TableTokenCount() const;
  TSourceTokenList* GetIndexTokens();
  TSourceTokenList* GetFunctionTokens();
  TSourceTokenList* GetDatabaseTokens();
  TSourceTokenList* GetSchemaTokens();
  TSourceTokenList* GetServerTokens();
  TSourceTokenList* GetViewTokens();
  TSourceTokenList* GetTriggerTokens();
  TSourceTokenList* GetSequenceTokens();
  TSourceTokenList* GetPackageTokens();

  // ---- object tokens and tables (objtokens.cpp) ----------------------------------------
  // Records a table-like token on TableTokens (by its kind, the node that met
  // it and Flag) and fires OnTableToken.
  void AddTableToken(TLz_Node* Node, TSourceToken* Token, bool Flag);
  // These append to the lists of the top-level statement; Flag is not read.
  void AddIndexToken(TLz_Node* Node, TSourceToken* Token, bool Flag);
  void AddFunctionToken(TLz_Node* Node, TSourceToken* Token, bool Flag);
  void AddDatabaseToken(TLz_Node* Node, TSourceToken* Token, bool Flag);
  void AddSchemaToken(TLz_Node* Node, TSourceToken* Token, bool Flag);
  void AddServerToken(TLz_Node* Node, TSourceToken* Token, bool Flag);
  void AddTriggerToken(TLz_Node* Node, TSourceToken* Token, bool Flag);
  void AddViewToken(TLz_Node* Node, TSourceToken* Token);
  void AddSequenceToken(TLz_Node* Node, TSourceToken* Token);
  void AddPackageToken(TLz_Node* Node, TSourceToken* Token);
  // Whether Token names an item of the top-level statement's WITH clause;
  // links it to that item's name when it does.
  bool IsCteReference(TSourceToken* Token);
  // Builds WithClause from the raw WITH items: records each item's name and
  // columns and analyses each item's query as a child statement.
  void AnalyzeWithClause(TLz_List* ItemList, TSourceToken* WithToken,
                         TSourceToken* SemicolonToken);
  // The table references the analysis found, in order (not owning them).
  TLzTableList* GetTables() { return &FTables; }
  // The fields the analysis found, in order (not owning them). In place:
  // the analysis asks it for nearly every field it makes.
  TLzFieldList* GetFields() { return FFields != nullptr ? FFields : MakeFields(); }
  // Appends the field to Fields and fires OnStatementField.
  void AddField(TLzField* Field);
  // The table a trigger statement is defined on; nil for other statements.
  virtual TSourceToken* GetTriggerTableToken() { return nullptr; }
  // Whether Token names the PL/SQL block or subprogram that encloses this
  // statement; statements outside PL/SQL answer false.
  virtual bool IsEnclosingPlsqlName(const TSourceToken* /*Token*/) { return false; }
  // What Name stands for in the statements below this one when this
  // statement declares it for them (From: the one of them the search came
  // up from): a variable, a parameter or an exception of a PL/SQL unit,
  // block, loop or cursor; dotUnknown when it declares no such name, as
  // every statement outside PL/SQL.
  virtual TLzDbObjType DeclaredPlsqlName(WideStringView /*Name*/,
                                         const TCustomSqlStatement* /*From*/) {
    return dotUnknown;
  }

  TLzTable* TargetTable = nullptr;  // DDL and DML target; owned as a component
  TLzCTE* WithClause = nullptr;     // owned as a component

  // ---- events (handed over by the parser component; the parser's setters are defined
  // with the parse flow in src/engine/statementparse.cpp) -----------------------------------
  void SetParserComponent(TCustomZelkorSqlParser* Component) { ParserComponent = Component; }
  void SetOnParserToken(TLzParserTokenEvent e);
  void SetOnParserTokenError(TLzParserTokenErrorEvent e);
  void SetOnBindVariable(TLzVariableEvent e);
  void SetOnSqlVariable(TLzVariableEvent e);
  void SetOnField(TLzTokenStatementEvent e) { MutableEvents().OnField = std::move(e); }
  void SetOnTableToken(TLzTokenStatementEvent e) { MutableEvents().OnTableToken = std::move(e); }
  void SetOnStatementField(TLzStatementNodeEvent e) {
    MutableEvents().OnStatementField = std::move(e);
  }
  void SetOnStatementTable(TLzStatementNodeEvent e) {
    MutableEvents().OnStatementTable = std::move(e);
  }
  void SetOnSubstitutionVariable(TSubstitutionVarEvent e) {
    MutableEvents().OnSubstitutionVariable = std::move(e);
  }
  const TLzStatementEvents& Events() const { return FEvents ? *FEvents : NoEvents(); }
  // Takes Events as the statement's handlers, shared with whoever holds it.
  void ShareEvents(std::shared_ptr<TLzStatementEvents> Events) { FEvents = std::move(Events); }
  // A statement the analysis makes for a query inside this one fires the
  // column and table-token handlers of this one, and no others.
  void InheritColumnEvents(const TCustomSqlStatement* From);
  // The handlers of From of the kinds in Kinds (TLzEventKind bits) that
  // From has set. A statement made for a part of another (a PL/SQL unit's
  // root and its embedded statements, a routine's body statements) takes
  // them: it shares From's table when that holds no handler of another
  // kind and it has none of its own that the table would drop, as the
  // statements of a script nearly always do; otherwise it sets them one by
  // one in a table of its own.
  void TakeEvents(const TCustomSqlStatement* From, uint16_t Kinds);
  // The override text when set, else the condition's text ("current of"
  // before a WHERE CURRENT OF cursor).
  WideString GetWhereClauseText();
  WideString GetWhereClausePrettyText();
  void SetWhereCondition(TLz_Node* Condition) { WhereCondition = Condition; }
  bool HasWhereCondition() const { return WhereCondition != nullptr; }
  void SetOracleHint(WideStringView Text) { OracleHint() = Text; }

  // Made at the first parse (MakeParser); a parser put here before is used
  // as it is. A statement of a script parses with the one its component
  // lends it, or frees the parser it made after each parse: nil after the
  // parse either way.
  TLzCustomParser* Parser = nullptr;  // owned, unless lent for a parse
  int32_t ErrorCount = 0;
  // 1 while the statement still takes one dependent part that begins with a
  // statement word (the SET of an UPDATE, the EXEC of an INSERT, the body or
  // ELSE branch of an IF or WHILE); the statement splitters keep it.
  int32_t Mark = 0;
  bool IsOracle = false;
  bool Parsed = false;
  // The own tokens were read to their end by a parse: the raw text then
  // keeps a final ";".
  bool TokensReadToEnd = false;

 private:
  // FFields was made on the heap, not in the model arena: freeing the
  // statement then frees it, and never reads a list that lives in the arena.
  bool FFieldsOwned = false;
  // Made in a run's statement blocks, which go whole: deleting the
  // statement only destroys it.
  bool FInRunBlocks = false;
  bool FSyntaxChecked = false;

 public:
  TSqlStatementType SqlStatementType = sstUnknown;

 private:
  // SetOutputSpan's span, not yet copied into the output text; none while
  // FOutputEnd is 0. Kept small: a PL/SQL unit holds a statement object per
  // statement of its body.
  uint32_t FOutputBegin = 0;
  uint32_t FOutputEnd = 0;

 public:
  TCustomZelkorSqlParser* ParserComponent = nullptr;
  TLz_Node* WhereCondition = nullptr;
  // A text of its own, given instead of tokens of a script.
  TLzSparseText SqlText;
  TLz_Node* ParseTreeRoot = nullptr;
  // ParentNode of a nested query: the node it stands in (an expression, a
  // field, a FROM item).
  TSourceToken* TerminatorToken = nullptr;
  TSourceToken* DelimiterToken = nullptr;

  // What few statements set, made together on first write (TLzRarePart):
  // the WHERE text a caller puts in place of the model's, the Oracle hint,
  // the text RebuildText made, the words of WHERE CURRENT OF.
  struct TSparseParts {
    TLzSparseText WhereClauseText;
    TLzSparseText OracleHint;
    TLzSparseText RebuiltText;
    TSourceToken* CurrentKeywordToken = nullptr;
    TSourceToken* OfKeywordToken = nullptr;
  };
  using TSparseText = TLzRareText<TSparseParts>;
  TSparseText WhereClauseText() { return {FSparse, &TSparseParts::WhereClauseText}; }
  const TLzSparseText& WhereClauseText() const {
    return FSparse.Text(&TSparseParts::WhereClauseText);
  }
  TSparseText OracleHint() { return {FSparse, &TSparseParts::OracleHint}; }
  const TLzSparseText& OracleHint() const { return FSparse.Text(&TSparseParts::OracleHint); }
  TSparseText RebuiltText() { return {FSparse, &TSparseParts::RebuiltText}; }
  const TLzSparseText& RebuiltText() const { return FSparse.Text(&TSparseParts::RebuiltText); }
  TSourceToken* CurrentKeywordToken() const {
    return FSparse.Read(&TSparseParts::CurrentKeywordToken);
  }
  void SetCurrentKeywordToken(TSourceToken* Token) {
    FSparse.Set(&TSparseParts::CurrentKeywordToken, Token);
  }
  TSourceToken* OfKeywordToken() const { return FSparse.Read(&TSparseParts::OfKeywordToken); }
  void SetOfKeywordToken(TSourceToken* Token) { FSparse.Set(&TSparseParts::OfKeywordToken, Token); }

  // The statement's own tokens in script order (not owning them): its own
  // list, held in the statement.
  TSourceTokenList* SourceTokens;

 protected:
  // The parse flow needs the dialect parsers, which stand above the statement
  // model: BindParser, MakeParser, DoParse, the parser's event setters and
  // ReleaseParsers are defined in src/engine/statementparse.cpp.
  // Binds a parser's events and error callback to this statement.
  void BindParser(TLzCustomParser* P);
  // Parser, made with the statement's events bound when there is none yet;
  // nil for a vendor whose grammar is not in the build.
  TLzCustomParser* MakeParser();
  // The text given with SetSqlText into the text tokens (GetTextTokens), as
  // the component tokenizes a script; nothing for a blank text.
  void TokenizeOwnText();
  void ClearChildStatements();

 private:
  TLzFieldList* MakeFields();
  // Frees Parser.
  void ReleaseParsers();
  // Binds the parser ParserComponent lent to this statement's events and
  // error callback, those not set included.
  void BindBorrowedParser();
  // Takes over what the parse left with Parser, then gives it back to
  // ParserComponent when Borrowed, else frees it.
  void GiveBackParser(bool Borrowed);
  TSourceTokenList* Lazy(std::unique_ptr<TSourceTokenList>& list, bool owns = false);
  // The object-token list of slot Kind of TRareParts::ObjectTokens.
  TSourceTokenList* ObjectTokens(int32_t Kind);
  // The handlers to change: the statement's own table, copied first when shared.
  TLzStatementEvents& MutableEvents();
  static const TLzStatementEvents& NoEvents();

  // Handlers are written rarely and read where they fire; a table no one
  // else holds is the statement's own.
  std::shared_ptr<TLzStatementEvents> FEvents;

  // What few statements of a script ever use, made together on first use:
  // a script holds one statement object per statement.
  struct TRareParts {
    std::unique_ptr<TLz_List> OtherChildNodes;  // SetOwnstmt's nodes, outside the arena
    std::unique_ptr<TLz_List> ChildNodes;       // made by GetChildNodes
    std::unique_ptr<TLzValueList> BindVariables, SqlVariables;
    std::unique_ptr<TSourceTokenList> TextTokens, AuxTokenList;
    // Index, database, schema, server, view, trigger, sequence and package
    // tokens.
    std::unique_ptr<TSourceTokenList> ObjectTokens[8];
    std::unique_ptr<TLzObjectList<TLzInspectDBObj>> InspectedObjects;
    // Slots 1..ErrorCount, made with the first error: most statements have
    // none.
    std::vector<TSyntaxError> SyntaxErrors;
  };
  TRareParts& Rare();
  // The nodes SetOwnstmt gave a statement without rare parts, when more
  // than one: a run in its model arena, whose blocks it goes with. A PL/SQL
  // statement object is given the nodes of its clauses and the statements
  // of its body, and a unit holds hundreds of statement objects: a list in
  // the rare parts cost each of them three allocations.
  struct TNodeRun {
    int32_t Count;
    int32_t Capacity;
    TLz_Node** Items() { return reinterpret_cast<TLz_Node**>(this + 1); }
  };
  // The rare parts, or before they are made the one node SetOwnstmt gave
  // the statement from outside its arena, nearly always its one nested
  // query, or a run of such nodes: the parts and a list for it cost two
  // allocations. One word, the low bits telling a lone node or a run; it
  // reads as the parts' pointer.
  class TRareRef {
    static_assert(alignof(TLz_Node) > 2 && alignof(TRareParts) > 2);

   public:
    TRareRef() = default;
    TRareRef(const TRareRef&) = delete;
    TRareRef& operator=(const TRareRef&) = delete;
    ~TRareRef() { delete get(); }
    TRareParts* get() const {
      return (FBits & kTags) != 0 ? nullptr : reinterpret_cast<TRareParts*>(FBits);
    }
    explicit operator bool() const { return get() != nullptr; }
    TRareParts* operator->() const { return get(); }
    TLz_Node* Lone() const {
      return (FBits & kTags) == kLone ? reinterpret_cast<TLz_Node*>(FBits & ~kTags) : nullptr;
    }
    TNodeRun* Run() const {
      return (FBits & kTags) == kRun ? reinterpret_cast<TNodeRun*>(FBits & ~kTags) : nullptr;
    }
    // Only while there are no parts; nil forgets a lone node or a run.
    void SetLone(TLz_Node* Node) {
      FBits = Node != nullptr ? reinterpret_cast<uintptr_t>(Node) | kLone : 0;
    }
    // Only while there are no parts.
    void SetRun(TNodeRun* Run) { FBits = reinterpret_cast<uintptr_t>(Run) | kRun; }
    // Only while there are none yet.
    void SetParts(TRareParts* Parts) { FBits = reinterpret_cast<uintptr_t>(Parts); }

   private:
    static constexpr uintptr_t kLone = 1;
    static constexpr uintptr_t kRun = 2;
    static constexpr uintptr_t kTags = 3;
    uintptr_t FBits = 0;
  };
  // Forgets every node SetOwnstmt gave this statement.
  void ClearOtherChildNodes() {
    if (!FRare) {
      FRare.SetLone(nullptr);
    } else if (FRare->OtherChildNodes) {
      FRare->OtherChildNodes->Clear();
    }
  }

  TLzRarePart<TSparseParts> FSparse;
  TLzTableList FTables;
  // In the model arena, or owned.
  TLzFieldList* FFields = nullptr;
  // Made with the first: most statements have no nested statements.
  std::unique_ptr<std::vector<std::unique_ptr<TLzComponent>>> FChildStatements;
  // The statement's own arena, or the one the statement that owns it lends
  // it (see ModelArena): one word, as a script holds one statement object
  // per statement; the low bits tell a lent one, and one made in the room a
  // statement of a script is made with right after itself
  // (NewScriptStatement), which goes with the statement's own block.
  class TArenaRef {
   public:
    TArenaRef() = default;
    TArenaRef(const TArenaRef&) = delete;
    TArenaRef& operator=(const TArenaRef&) = delete;
    ~TArenaRef() {
      if (TLzNodeArena* own = Own()) {
        if ((FBits & kInRoom) != 0) {
          own->~TLzNodeArena();
        } else {
          delete own;
        }
      }
    }
    TLzNodeArena* Own() const {
      return (FBits & (kLent | kRoom)) != 0 ? nullptr
                                            : reinterpret_cast<TLzNodeArena*>(FBits & ~kInRoom);
    }
    TLzNodeArena* Any() const {
      return (FBits & kRoom) != 0 ? nullptr
                                  : reinterpret_cast<TLzNodeArena*>(FBits & ~(kLent | kInRoom));
    }
    TLzNodeArena& MakeOwn() {
      if (Own() == nullptr) {
        if ((FBits & kRoom) != 0) {
          void* room = reinterpret_cast<void*>(FBits & ~kRoom);
          FBits = reinterpret_cast<uintptr_t>(::new (room) TLzNodeArena()) | kInRoom;
        } else {
          FBits = reinterpret_cast<uintptr_t>(new TLzNodeArena());
        }
      }
      return *Own();
    }
    // Kept until the statement makes its own (in the heap then: the room
    // is given up).
    void Lend(TLzNodeArena* Arena) {
      if (Own() == nullptr) FBits = reinterpret_cast<uintptr_t>(Arena) | kLent;
    }
    // Room for the arena object, in the statement's own block.
    void GiveRoom(void* Room) {
      if (FBits == 0) FBits = reinterpret_cast<uintptr_t>(Room) | kRoom;
    }

   private:
    static constexpr uintptr_t kLent = 1;
    static constexpr uintptr_t kRoom = 2;
    static constexpr uintptr_t kInRoom = 4;
    static_assert(alignof(TLzNodeArena) >= 8);
    uintptr_t FBits = 0;
  };
  TArenaRef FArena;
  // The table and function tokens: the first one alone until a second comes
  // or somebody asks for the list, as most statements name one table and
  // call one function if any; then, until somebody asks for the list, a bare
  // run of them, as nothing on the parse path reads the list (a list is an
  // object with storage of its own, two allocations and a destructor). The
  // run is made in the statement's arena where it has one, and dropped when
  // the tokens are cleared, as the arena may be too. One word, the low bits
  // telling which.
  class TObjectTokensRef {
   public:
    TObjectTokensRef() = default;
    TObjectTokensRef(const TObjectTokensRef&) = delete;
    TObjectTokensRef& operator=(const TObjectTokensRef&) = delete;
    ~TObjectTokensRef() {
      if ((FBits & kTagMask) != 0) Free();
    }
    TSourceTokenList* List() const {
      return (FBits & kTagMask) == kList ? reinterpret_cast<TSourceTokenList*>(FBits & ~kTagMask)
                                         : nullptr;
    }
    TSourceToken* Lone() const {
      return (FBits & kTagMask) == 0 ? reinterpret_cast<TSourceToken*>(FBits) : nullptr;
    }
    int32_t Count() const;
    // The list, made with the tokens so far in it when there is none yet.
    TSourceTokenList& MakeList();
    // Arena: where a run is made; nil for the heap.
    void Add(TSourceToken* Token, TLzNodeArena* Arena);
    // Empty again, keeping a list made, or a run made on the heap.
    void Clear();

   private:
    // The tokens follow the header.
    struct TRun {
      int32_t Count;
      int32_t Capacity;
      TSourceToken** Items() { return reinterpret_cast<TSourceToken**>(this + 1); }
    };
    TRun* Run() const {
      return (FBits & kRun) != 0 ? reinterpret_cast<TRun*>(FBits & ~kTagMask) : nullptr;
    }
    // A run the heap holds, which its holder frees.
    TRun* HeapRun() const {
      return (FBits & kTagMask) == kRun ? reinterpret_cast<TRun*>(FBits & ~kTagMask) : nullptr;
    }
    void AddToRun(TSourceToken* Token, TLzNodeArena* Arena);
    void Free();
    static constexpr uintptr_t kList = 1;
    static constexpr uintptr_t kRun = 2;
    static constexpr uintptr_t kArenaRun = 3;
    static constexpr uintptr_t kTagMask = 3;
    uintptr_t FBits = 0;
  };
  TObjectTokensRef FTableTokens;
  TObjectTokensRef FFunctionTokens;
  TRareRef FRare;
  TSourceTokenList FOwnTokens{false};  // SourceTokens
};

template <class T, class... Args>
T* TCustomSqlStatement::NewScriptStatement(Args&&... args) {
  static_assert(std::is_base_of_v<TCustomSqlStatement, T>);
  constexpr size_t kAlign = alignof(TLzNodeArena);
  constexpr size_t kRoomAt = (sizeof(T) + kAlign - 1) & ~(kAlign - 1);
  TLzStatementBlocks* blocks = TLzStatementBlocks::Current();
  void* block = blocks != nullptr ? blocks->Take(kRoomAt + sizeof(TLzNodeArena))
                                  : ::operator new(kRoomAt + sizeof(TLzNodeArena));
  T* made = nullptr;
  try {
    made = ::new (block) T(std::forward<Args>(args)...);
  } catch (...) {
    if (blocks == nullptr) ::operator delete(block);
    throw;
  }
  static_cast<TCustomSqlStatement*>(made)->FInRunBlocks = blocks != nullptr;
  static_cast<TCustomSqlStatement*>(made)->FArena.GiveRoom(static_cast<std::byte*>(block) +
                                                           kRoomAt);
  return made;
}

// Parses (unless AnalyzeOnly) and analyses a statement; nested statements
// hand their errors to the top-level statement of their parent.
int32_t ParseStatement(TCustomSqlStatement* Statement, TCustomSqlStatement* Parent,
                       bool AnalyzeOnly);

// The texts with comments of the own tokens that are not comments.
WideString StatementTextWithoutComments(TCustomSqlStatement* Statement);

// Component as a statement when it is one, else nil: told by the shape a
// statement gives itself when it is made, where a run-time type query
// compared class names through the hierarchy of every other component.
inline TCustomSqlStatement* StatementOf(TLzComponent* Component) {
  const bool is = Component != nullptr && Component->HasStatementShape();
  assert(is == (dynamic_cast<TCustomSqlStatement*>(Component) != nullptr));
  return is ? static_cast<TCustomSqlStatement*>(Component) : nullptr;
}

}  // namespace lz
