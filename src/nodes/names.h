// Dotted object names and lists of them.
//
// A name is written as one word or as a chain of up to six words
// (server.database.schema.table.column.property), in the SQL Server shapes
// with empty parts (db..t, srv...t, a leading "." or ".."), and with the DB2
// member separators "->" and "..". The grammars fill the shape; the analysis
// (statementstructure/nameanalysis.cpp) decides which word is which object,
// types and links the word tokens and records them on the statement. After
// analysis the name writes its text from the resolved parts.
#pragma once

#include <cstdint>
#include <memory>

#include "nodes/u_nodes.h"

namespace lz {

class TLz_DummyNode;

// What only prefixed names and the SQL Server shapes with empty parts have,
// and the stand-ins for empty parts: most names have none of it, so it lives
// apart from the name and is made when first written.
struct TLzAttrShapeParts {
  TLz_DummyNode* PrefixNode = nullptr;  // form 9: slots 1..6 hold the prefix tokens
  TSourceToken* Dot1Token = nullptr;
  TSourceToken* Dot2Token = nullptr;
  TSourceToken* Dot3Token = nullptr;
  TSourceToken* DatabaseNameToken = nullptr;  // form 8
  // The resolved parts only names of two or more words before a column,
  // names of three or more words, object members and suffixed names have.
  TSourceToken* SchemaToken = nullptr;
  TSourceToken* PlainToken = nullptr;  // a one-word name kept as written (a variable)
  TSourceToken* DatabaseToken = nullptr;
  TSourceToken* ServerToken = nullptr;
  TSourceToken* PropertyToken = nullptr;
  TSourceToken* MethodToken = nullptr;
  TSourceToken* PropertyMethodToken = nullptr;
  TSourceToken* SubPropertyToken = nullptr;
  TSourceToken* SuffixToken = nullptr;
  // What follows the name: a database link's "@" and the link's name.
  TSourceToken* TrailingToken = nullptr;
  TLz_Node* TrailingNode = nullptr;
  std::unique_ptr<TSourceToken> ImplicitSchema, ImplicitDatabase, ImplicitServer;
  // The statement given to the analysis when the name belongs to another.
  TCustomSqlStatement* Statement = nullptr;
  // The resolved parts that are not one of the name's first two words.
  TSourceToken* TableToken = nullptr;
  TSourceToken* ColumnToken = nullptr;
  // The separator after the first word where the name does not mark it as
  // the token after that word.
  TSourceToken* FirstSeparator = nullptr;
};

// A name's shape part, or in its place the statement the name was analysed
// for when that is not the statement its arena holds it for: the names of a
// nested query, made in the arena of the statement that owns the query, are
// analysed for the query, and most of them have nothing else a shape holds.
// The statement alone is kept in the word as it is and holds nothing outside
// the arena; the part, made when first written, takes it over. The part is
// the one marked by the low bit: the readers of the part (the bounds walk,
// the print, the analysis) then test one bit, as they tested the word for
// nil, and reach its fields through the marked word (the mark folds into the
// field's offset), while only Statement() tells a lone statement from nothing.
class TLzAttrShape {
 public:
  TLzAttrShape() = default;
  ~TLzAttrShape() { delete get(); }
  TLzAttrShape(const TLzAttrShape&) = delete;
  TLzAttrShape& operator=(const TLzAttrShape&) = delete;
  // The part; nil while none was made.
  TLzAttrShapeParts* get() const {
    return (FBits & kPart) != 0 ? reinterpret_cast<TLzAttrShapeParts*>(FBits - kPart) : nullptr;
  }
  explicit operator bool() const { return (FBits & kPart) != 0; }
  // Only once the test above has found the part.
  TLzAttrShapeParts* operator->() const {
    return reinterpret_cast<TLzAttrShapeParts*>(FBits - kPart);
  }
  // Made here, the statement kept so far moved into it.
  TLzAttrShapeParts& Make() {
    if (TLzAttrShapeParts* parts = get()) return *parts;
    auto* parts = new TLzAttrShapeParts();
    parts->Statement = reinterpret_cast<TCustomSqlStatement*>(FBits);
    FBits = reinterpret_cast<uintptr_t>(parts) + kPart;
    return *parts;
  }
  TCustomSqlStatement* Statement() const {
    if (TLzAttrShapeParts* parts = get()) return parts->Statement;
    return reinterpret_cast<TCustomSqlStatement*>(FBits);
  }
  void SetStatement(TCustomSqlStatement* Statement) {
    if (TLzAttrShapeParts* parts = get()) {
      parts->Statement = Statement;
    } else {
      FBits = reinterpret_cast<uintptr_t>(Statement);
    }
  }

 private:
  static constexpr uintptr_t kPart = 1;
  uintptr_t FBits = 0;
};

// Shapes of a name (TLz_Attr::SyntaxForm).
inline constexpr int32_t kAttrFormUnset = -1;
inline constexpr int32_t kAttrFormDotted = 0;       // a.b.c
inline constexpr int32_t kAttrFormOneWord = 1;      // a
inline constexpr int32_t kAttrFormLeadDot = 2;      // .t
inline constexpr int32_t kAttrFormLeadDotMany = 3;  // .a.b...
inline constexpr int32_t kAttrFormLeadTwoDots = 4;  // ..a...
inline constexpr int32_t kAttrFormTwoDots = 5;      // a..b...
inline constexpr int32_t kAttrFormThreeDots = 6;    // a...b...
inline constexpr int32_t kAttrFormTwoDotsAlt = 7;   // as 5
inline constexpr int32_t kAttrFormServerDb = 8;     // a.d..b...
inline constexpr int32_t kAttrFormPrefix = 9;       // prefix...t

// Analysis states (TLz_Attr::ResolveState).
inline constexpr int32_t kAttrNotAnalysed = -2;
inline constexpr int32_t kAttrShapeUnsupported = -1;
inline constexpr int32_t kAttrResolved = 0;
inline constexpr int32_t kAttrQualifierNotFound = 1;

// Final: the bounds walk takes a name's words (LeafWords) instead of its
// Iterate, which no class may change.
class TLz_Attr final : public TLz_Node {
  LZ_CLASS(TLz_Attr)
  LZ_ARENA_PLAIN(TLz_Attr)
 public:
  // Inline, as for the other nodes the grammar makes most.
  explicit TLz_Attr(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) { NodeKind = nkAttr; }
  ~TLz_Attr() override;

  void Iterate(TLzVisitorAbs* Visitor) override;
  // Room for the words of a name walked as a leaf: its first word and
  // separator, kMostLeafParts parts with theirs, a suffix and a trailing
  // token. A name of more parts takes its full walk.
  static constexpr int32_t kMostLeafParts = 6;
  static constexpr int32_t kMostLeafWords = 4 + 2 * kMostLeafParts;
  // Nearly every name is a leaf of a few words: their count, put in Words
  // in the walk's order (nil ones stand for none), or -1 for a name whose
  // walk is more than its words. Inline for a name of one word, most of
  // them: the bounds walk asks at nearly every column and operand.
  int32_t LeafWords(TLzVisitedAbs** Words) const {
    if (SyntaxForm != kAttrFormOneWord) return LeafWordsOfParts(Words);
    Words[0] = relname;
    // Most names have no shape parts: the word alone, the shape read once.
    if (!FShape) return 1;
    if (FShape->TrailingNode != nullptr) return -1;
    Words[1] = FShape->SuffixToken;
    Words[2] = FShape->TrailingToken;
    return 3;
  }
  WideString GetAsText() override;
  // Whether GetAsText is the first word's text as it stands: a name of that
  // word alone, bound by the analysis to nothing else, with nothing written
  // over it or after it (nearly every function's name), so that a caller
  // may read the word instead of building the text.
  bool TextIsFirstWord() const;
  WideString GetPrettyText() override;
  WideString GetAsXml() override;

  // Decides what each word names, types and links the words and records them
  // on Statement. Raises EAssertionFailed for names it cannot resolve.
  void Analyze(TCustomSqlStatement* Statement, TLz_Node* ParentNode, uint8_t Location);
  // Inline: the analysis sets it for every name, nearly all unset.
  void InitSyntaxForm() {
    if (SyntaxForm != kAttrFormUnset) return;
    LZ_ASSERT(relname != nullptr, "relname is null");
    SyntaxForm = HasParts() ? kAttrFormDotted : kAttrFormOneWord;
  }
  // The last word; stamps its OwnerAttr with this name.
  TSourceToken* GetLastToken();
  // The last word as it stands, nothing stamped; nil for a name without words.
  TSourceToken* LastWord() const { return HasParts() ? Part(PartCount() - 1) : relname; }
  WideString GetFirstPartText();
  WideString GetLastPartText();
  // The text of the words before the last "."; empty when there is none
  // after the first character. What is written after the words (a database
  // link) is no part of it.
  WideString GetQualifierText();
  // What is written right after the words: an Oracle database link, "@"
  // and the link's name; empty for most names.
  WideString GetLinkText();
  bool HasFieldPart() const;
  // Empty-text tokens that stand for a part the name leaves empty; made on
  // first use and owned by the name.
  TSourceToken* GetImplicitSchemaToken();
  TSourceToken* GetImplicitDatabaseToken();
  TSourceToken* GetImplicitServerToken();
  // The tokens as written, and the text made from the resolved parts.
  WideString GetShapeText();
  WideString GetResolvedText();
  // The words after the first (relname), each after the first with its
  // SeparatorToken; none for a one-word name.
  int32_t PartCount() const {
    if (FParts & kOnePart) return 1;
    return FParts != 0 ? MoreParts()->Count() : 0;
  }
  // Nil outside 0 .. PartCount() - 1.
  TSourceToken* Part(int32_t Index) const;
  bool HasParts() const { return FParts != 0; }
  void AddPart(TSourceToken* Word);

  // The shape parts, made on first use for writing.
  TLzAttrShapeParts& Shape();
  TLz_DummyNode* PrefixNode() const { return FShape ? FShape->PrefixNode : nullptr; }
  TSourceToken* Dot1Token() const { return FShape ? FShape->Dot1Token : nullptr; }
  TSourceToken* Dot2Token() const { return FShape ? FShape->Dot2Token : nullptr; }
  TSourceToken* Dot3Token() const { return FShape ? FShape->Dot3Token : nullptr; }
  TSourceToken* DatabaseNameToken() const { return FShape ? FShape->DatabaseNameToken : nullptr; }

  // The rarer resolved parts, kept with the shape parts; nil while unset.
  TSourceToken* SchemaToken() const {
    if (FSchemaIsFirstWord) return relname;
    return FShape ? FShape->SchemaToken : nullptr;
  }
  TSourceToken* PlainToken() const {
    if (FPlainIsFirstWord) return relname;
    return FShape ? FShape->PlainToken : nullptr;
  }
  TSourceToken* DatabaseToken() const { return FShape ? FShape->DatabaseToken : nullptr; }
  TSourceToken* ServerToken() const { return FShape ? FShape->ServerToken : nullptr; }
  TSourceToken* PropertyToken() const { return FShape ? FShape->PropertyToken : nullptr; }
  TSourceToken* MethodToken() const { return FShape ? FShape->MethodToken : nullptr; }
  TSourceToken* PropertyMethodToken() const {
    return FShape ? FShape->PropertyMethodToken : nullptr;
  }
  TSourceToken* SubPropertyToken() const { return FShape ? FShape->SubPropertyToken : nullptr; }
  TSourceToken* SuffixToken() const { return FShape ? FShape->SuffixToken : nullptr; }
  TSourceToken* TrailingToken() const { return FShape ? FShape->TrailingToken : nullptr; }
  TLz_Node* TrailingNode() const { return FShape ? FShape->TrailingNode : nullptr; }
  void SetTrailingToken(TSourceToken* Token) {
    SetShapeToken(&TLzAttrShapeParts::TrailingToken, Token);
  }
  void SetTrailingNode(TLz_Node* Node) {
    if (Node != nullptr || FShape) Shape().TrailingNode = Node;
  }

  void SetSuffixToken(TSourceToken* Token) {
    SetShapeToken(&TLzAttrShapeParts::SuffixToken, Token);
  }
  void SetTableToken(TSourceToken* Token);
  void SetSchemaToken(TSourceToken* Token);
  void SetDatabaseToken(TSourceToken* Token);
  void SetServerToken(TSourceToken* Token);
  void SetColumnToken(TSourceToken* Token);
  void SetPropertyToken(TSourceToken* Token);
  void SetMethodToken(TSourceToken* Token);
  void SetPlainToken(TSourceToken* Token);
  void SetPropertyMethodToken(TSourceToken* Token) {
    SetShapeToken(&TLzAttrShapeParts::PropertyMethodToken, Token);
  }
  void SetSubPropertyToken(TSourceToken* Token) {
    SetShapeToken(&TLzAttrShapeParts::SubPropertyToken, Token);
  }

  // Resolved parts; nil while unset. Nearly always the first word or the
  // one after it, which the name then only marks; any other token is kept
  // with the shape parts.
  TSourceToken* TableToken() const {
    return ResolvedPart(FTableCode, FShape ? FShape->TableToken : nullptr);
  }
  TSourceToken* ColumnToken() const {
    return ResolvedPart(FColumnCode, FShape ? FShape->ColumnToken : nullptr);
  }
  // The statement given to Analyze; nil before. Nearly always the one the
  // name belongs to (Ownstmt), which it is then read from.
  TCustomSqlStatement* Statement() const {
    if (FStatementIsOwn) return Ownstmt();
    return FShape.Statement();
  }
  // The separator after the first word; nil for a name of one word.
  TSourceToken* FirstSeparator() const {
    if (FSeparatorAt == kSeparatorInNextSlot) return TSourceTokenList::SlotAfter(relname);
    if (FSeparatorAt == kSeparatorNextSolid) return relname->GetSolidNeighbour(1, false);
    return FShape ? FShape->FirstSeparator : nullptr;
  }
  bool HasFirstSeparator() const {
    return FSeparatorAt != kSeparatorApart || (FShape && FShape->FirstSeparator != nullptr);
  }
  // Set once the first word is. Nearly every dotted name's separator is the
  // token made right after its first word, or else the solid token after
  // it, which the name then only marks. Inline: the grammars set it for
  // every dotted name.
  void SetFirstSeparator(TSourceToken* Token) {
    if (Token != nullptr && relname != nullptr && Token == TSourceTokenList::SlotAfter(relname)) {
      FSeparatorAt = kSeparatorInNextSlot;
      if (FShape) FShape->FirstSeparator = nullptr;
      return;
    }
    SetFirstSeparatorApart(Token);
  }
  // ParentNode: the expression the grammar made the name an operand of,
  // then the node given to Analyze.
  // Written by the grammars.
  TSourceToken* relname = nullptr;
  int8_t SyntaxForm = kAttrFormUnset;
  int8_t ResolveState = kAttrNotAnalysed;
  int8_t ResolveKind = -1;  // 1 column, 2 object
  uint8_t Location = 0;
  bool IsFunctionName = false;

 private:
  // LeafWords of a name of more than one word.
  int32_t LeafWordsOfParts(TLzVisitedAbs** Words) const;
  // Where TableToken and ColumnToken are (kResolved...), and whether
  // Statement() is the name's own statement.
  uint8_t FTableCode : 2 = 0;
  uint8_t FColumnCode : 2 = 0;
  bool FStatementIsOwn : 1 = false;
  // Given a value, so that a new name's flags take a store: a read of the
  // byte, in memory the arena has just handed out, waits for the cache.
  // The schema or the word kept as written is the name's first word, as it
  // is for nearly every name that has one: no shape part for it.
  bool FSchemaIsFirstWord : 1 = false;
  bool FPlainIsFirstWord : 1 = false;
  // GetLastToken stamped the last word with this name (the grammars ask it
  // of every function's name) and no word was added since: the stamp holds,
  // as no other name stamps this one's words, and the analysis leaves it.
  bool FLastWordStamped : 1 = false;
  // Where FirstSeparator is (kSeparator...). The token in the slot after
  // relname's is that token for good, tokens being never moved; the solid
  // token after it holds as the token lists are not changed once parsed.
  uint8_t FSeparatorAt : 2 = 0;
  static constexpr uint8_t kSeparatorApart = 0;  // with the shape parts, or none
  static constexpr uint8_t kSeparatorInNextSlot = 1;
  static constexpr uint8_t kSeparatorNextSolid = 2;
  void SetFirstSeparatorApart(TSourceToken* Token);
  static constexpr uint8_t kResolvedNone = 0;
  static constexpr uint8_t kResolvedFirstWord = 1;
  static constexpr uint8_t kResolvedSecondWord = 2;
  static constexpr uint8_t kResolvedInShape = 3;
  TSourceToken* ResolvedPart(uint8_t Code, TSourceToken* InShape) const {
    switch (Code) {
      case kResolvedFirstWord:
        return relname;
      case kResolvedSecondWord:
        return Part(0);
      case kResolvedInShape:
        return InShape;
      default:
        return nullptr;
    }
  }
  // The table is the name's first word or the one after it (Code): the
  // shape's slot is emptied as ResolvedCode would, so that it holds a token
  // only while that token is the table.
  void ResolveTableAs(uint8_t Code) {
    if (FShape) FShape->TableToken = nullptr;
    FTableCode = Code;
  }
  // The code that reads Token back, keeping it in Slot when no word is it.
  uint8_t ResolvedCode(TSourceToken* Token, TSourceToken* TLzAttrShapeParts::*Slot);
  // Token's code when it is the first word or the one after it (nearly
  // every table and column the analysis binds), else kResolvedNone.
  uint8_t LeadWordCode(const TSourceToken* Token) const {
    if (Token == relname) return kResolvedFirstWord;
    if ((FParts & kOnePart) != 0 && Token == reinterpret_cast<TSourceToken*>(FParts & ~kOnePart))
      return kResolvedSecondWord;
    return kResolvedNone;
  }
  // Stamps the last word when Analyze ends (nameanalysis.cpp).
  class TLastWordStamp;
  // The analysis, by kind of name (nameanalysis.cpp).
  void AnalyzeAsObject(TLzDbObjType Kind);
  void AnalyzeAsColumn(TCustomSqlStatement* AStatement);
  void AnalyzeOneWordObject(TLzDbObjType Kind);
  void AnalyzeDottedColumn();
  void AnalyzeSpecialShapeColumn();
  TLz_Node* ObjectNode();
  TLz_Node* FieldNode();
  bool Qualifies(TSourceToken* Qualifier);
  bool QualifiesAsRealTable(TSourceToken* Qualifier);
  uint8_t LinkLeadWord(TSourceToken* Word);
  void BindTable(TSourceToken* Table);
  void BindColumn(TSourceToken* Column);
  void LinkColumn(TSourceToken* Column, TSourceToken* Qualifier, bool AddUnderTable);
  void ServerStep(TSourceToken* Server, TSourceToken* Database);
  void DatabaseStep(TSourceToken* Database, TSourceToken* Schema);
  void BindSchemaObject(TSourceToken* Schema, TLzDbObjType Kind, TSourceToken* Object);
  void BindObjectChain(TSourceToken* Server, TSourceToken* Database, TSourceToken* Schema,
                       TLzDbObjType Kind, TSourceToken* Object);
  void BindTableColumn(TSourceToken* Table, TSourceToken* Column);
  void BindSchemaTableColumn(TSourceToken* Schema, TSourceToken* Table, TSourceToken* Column);
  void BindMember(TSourceToken* Member);
  // Server, database and schema may be nil (the steps before them are then
  // left out); Member may be nil.
  void BindColumnChain(TSourceToken* Server, TSourceToken* Database, TSourceToken* Schema,
                       TSourceToken* Table, TSourceToken* Column, TSourceToken* Member);
  void BindDatabaseSchemaFunction(TSourceToken* Database, TSourceToken* Schema,
                                  TSourceToken* Function);

  WideString ShapeText(bool Pretty);
  WideString PartsText(bool Pretty);
  void CheckPartLimit() const;
  void IterateNameParts(TLzVisitorAbs* Visitor);
  WideString TrailingText(bool Pretty);
  // GetAsText without the replacement text and what follows the words.
  WideString WordsText();
  // Writes a shape part; a nil token makes no shape parts.
  void SetShapeToken(TSourceToken* TLzAttrShapeParts::*Part, TSourceToken* Token) {
    if (Token != nullptr || FShape) Shape().*Part = Token;
  }
  TSourceToken* MakeImplicit(std::unique_ptr<TSourceToken>& Slot, TLzDbObjType Type);

  using TPartArray = TLzArenaArray<TSourceToken*>;
  static constexpr uintptr_t kOnePart = 1;
  TPartArray* MoreParts() const { return reinterpret_cast<TPartArray*>(FParts); }

  TLzAttrShape FShape;
  // Most dotted names have one word after the first: that word is kept here,
  // marked by the low bit; more words go to an array in the name's arena
  // (on the heap for a name made outside one).
  uintptr_t FParts = 0;
};

// A list of names.
class TLz_AttrList : public TLz_Node {
  LZ_CLASS(TLz_AttrList)
 public:
  explicit TLz_AttrList(bool OwnsItems = false) : TLz_Node(nullptr), Items(OwnsItems) {}

  int32_t Add(TLz_Attr* Attr) { return Items.Add(Attr); }
  void Clear() { Items.Clear(); }
  int32_t Count() const { return Items.Count(); }
  TLz_Attr* GetItem(int32_t Index) const { return Items.Get(Index); }
  // Types the last word of every item.
  void SetObjectType(TLzDbObjType Kind);

  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;

  TLzObjectList<TLz_Attr> Items;
};

}  // namespace lz
