// Dotted names: shape, setters, text, XML and walk. The analysis is in
// statementstructure/nameanalysis.cpp, beside the statement it records on.
#include "nodes/names.h"

#include "base/lzbasevisitor.h"
#include "base/lztext.h"
#include "nodes/nodeparts.h"
#include "nodes/smallnodes.h"

namespace lz {

namespace {

// The raw token text, with nil giving an empty string, so that GetResolvedText, GetAsXml and the
// prefix loops can join pieces without a test for each.
WideString PlainText(const TSourceToken* Token) {
  return Token ? WideString(Token->GetTokenText()) : WideString();
}

// A walk that meets a missing word ends, as a failure inside it does.
void WalkRequired(TLzVisitedAbs* Item, TLzVisitorAbs* Visitor) {
  LZ_ASSERT(Item != nullptr, "name token is null");
  Item->Iterate(Visitor);
}

// The separator written before a later part of Attr's name: the part's own,
// or, for a part without one, the name's; a "." part needs none.
TSourceToken* SeparatorBefore(const TLz_Attr& Attr, const TSourceToken* Part) {
  TSourceToken* sep = Part->Extra().SeparatorToken;
  if (sep == nullptr && Part->TokenType != ttPeriod) sep = Attr.GetAltSeparatorToken();
  return sep;
}

// Each part of Attr's name and, before each later one, its separator (nil
// for none), in the order the walk takes them.
template <class TEach>
void ForEachPartWord(const TLz_Attr& Attr, TEach&& Each) {
  // Part 0 gets no separator here, since what precedes it is FirstSeparator or the dots of the
  // shape, which the callers take themselves. For "a.b.c" the parts are b and c, and Each gets b,
  // then the separator before c, then c. A nil part is skipped together with its separator.
  const int32_t n = Attr.PartCount();
  for (int32_t i = 0; i < n; ++i) {
    TSourceToken* part = Attr.Part(i);
    if (part == nullptr) continue;
    if (i > 0) Each(SeparatorBefore(Attr, part));
    Each(part);
  }
}

TSourceToken* PrefixToken(TLz_DummyNode* Prefix, int32_t N) {
  return Prefix ? AsToken(Prefix->Slot(N)) : nullptr;
}

// Links a word back to its name. With Typed false, Type is ignored and the word keeps the
// DbObjType it had: SetTableToken and SetPlainToken pass dotUnknown only to fill the argument.
void Stamp(TSourceToken* Token, TLz_Attr* Attr, TLzDbObjType Type, bool Typed) {
  if (Token == nullptr) return;
  if (Typed) Token->DbObjType = Type;
  Token->SetOwnerAttr(Attr);
}

}  // namespace

// Only an array of parts made on the heap is freed here. A single part is a marked pointer to a
// token the name does not own, and an array made in an arena goes with that arena. Release comes
// first because it needs the array that delete then takes away.
TLz_Attr::~TLz_Attr() {
  if (FParts != 0 && (FParts & kOnePart) == 0 && Arena() == nullptr) {
    MoreParts()->Release(nullptr);
    delete MoreParts();
  }
}

TLzAttrShapeParts& TLz_Attr::Shape() {
  if (FShape) return *FShape.operator->();
  // Recorded first: should making the part fail, the destructor frees
  // nothing.
  KeepForDestroy();
  return FShape.Make();
}

// Reached from SetFirstSeparator when Token is not in the slot right after relname. If it is still
// the next solid token, only the mark is kept, and any token held in the shape part is cleared so
// that it cannot go stale. Any other token, or nil, goes through SetShapeToken, which makes no
// shape part just to hold nil.
void TLz_Attr::SetFirstSeparatorApart(TSourceToken* Token) {
  if (Token != nullptr && relname != nullptr && relname->GetSolidNeighbour(1, false) == Token) {
    FSeparatorAt = kSeparatorNextSolid;
    if (FShape) FShape->FirstSeparator = nullptr;
    return;
  }
  FSeparatorAt = kSeparatorApart;
  SetShapeToken(&TLzAttrShapeParts::FirstSeparator, Token);
}

TSourceToken* TLz_Attr::Part(int32_t Index) const {
  // PartCount is 1 for a marked word, so past this test Index can only be 0 in that case, and the
  // mark is stripped without looking at Index again.
  if (Index < 0 || Index >= PartCount()) return nullptr;
  if (FParts & kOnePart) return reinterpret_cast<TSourceToken*>(FParts & ~kOnePart);
  return (*MoreParts())[Index];
}

void TLz_Attr::AddPart(TSourceToken* Word) {
  LZ_ASSERT(Word != nullptr, "name part is null");
  // The low bit of FParts tells a lone token from an array, so neither type may have an address
  // with that bit set.
  static_assert(alignof(TSourceToken) > 1 && alignof(TPartArray) > 1);
  // The stamp was on the word that was last until now. The new last word has none yet.
  FLastWordStamped = false;
  if (FParts == 0) {
    FParts = reinterpret_cast<uintptr_t>(Word) | kOnePart;
    return;
  }
  TLzNodeArena* arena = Arena();
  if (FParts & kOnePart) {
    // Read before FParts is overwritten below, as the marked word is the only place the first part
    // is kept. For "a.b.c", adding b stores b with the mark, and adding c turns that into an array
    // of b and c.
    TSourceToken* first = Part(0);
    auto* parts = arena != nullptr
                      ? ::new (arena->AllocateBytes(sizeof(TPartArray), alignof(TPartArray)))
                            TPartArray()
                      : new TPartArray();
    // Room for the part moved over and the one being added.
    parts->Reserve(arena, 2);
    parts->Add(arena, first);
    FParts = reinterpret_cast<uintptr_t>(parts);
  }
  MoreParts()->Add(arena, Word);
}

// Despite its name this writes: the word's owner becomes this name, and FLastWordStamped records
// that until AddPart gives the name another last word. A name without words fails the assertion;
// LastWord answers nil for it and stamps nothing.
TSourceToken* TLz_Attr::GetLastToken() {
  TSourceToken* last = LastWord();
  LZ_ASSERT(last != nullptr, "last token of attr is null!");
  last->SetOwnerAttr(this);
  FLastWordStamped = true;
  return last;
}

WideString TLz_Attr::GetFirstPartText() {
  // A prefixed name begins with its prefix tokens, so their joined text is the first part; relname
  // comes after the dots in that form.
  if (PrefixNode() != nullptr) {
    WideString text;
    for (int32_t n = 1; n <= 6; ++n) text += ItemText(PrefixToken(PrefixNode(), n), true);
    return text;
  }
  return ItemText(relname, true);
}

WideString TLz_Attr::GetLastPartText() {
  TSourceToken* last = LastWord();
  const TLzNodeFormat* format = FormatIfMade();
  return ItemText(last, format != nullptr && format->WithComments);
}

WideString TLz_Attr::GetQualifierText() {
  // The words only: a database link after them is one part however many
  // dots its name holds.
  const WideString& replacement = GetReplacementText();
  const WideString text = replacement.empty() ? WordsText() : replacement;
  // Worked on the text and not on the tokens: "a.b.c" has its last dot at 3 and gives "a.b". A
  // name such as ".t" has its only dot at 0 and so has no qualifier.
  if (text.size() < 2) return {};
  const size_t dot = text.rfind(u'.');
  if (dot == WideString::npos || dot == 0) return {};
  return text.substr(0, dot);
}

// Goes by the type stamped on the words, as SetColumnToken does, and not by ColumnToken, so the
// answer depends on the words having been typed already.
bool TLz_Attr::HasFieldPart() const {
  if (relname != nullptr && relname->DbObjType == dotField) return true;
  for (int32_t i = 0; i < PartCount(); ++i) {
    const TSourceToken* part = Part(i);
    if (part != nullptr && part->DbObjType == dotField) return true;
  }
  return false;
}

// Type is applied only when the token is made, so each slot must always be asked for with the same
// type, as the three callers below do. The token is owned by the shape part and dies with it; a
// caller must not keep it longer than the name.
TSourceToken* TLz_Attr::MakeImplicit(std::unique_ptr<TSourceToken>& Slot, TLzDbObjType Type) {
  if (!Slot) {
    Slot = std::make_unique<TSourceToken>(nullptr);
    InitToken(Slot.get(), u"", ttIdentifier, 0, 0, -1, -1);
    Slot->DbObjType = Type;
  }
  return Slot.get();
}

TSourceToken* TLz_Attr::GetImplicitSchemaToken() {
  // Asking makes the shape part if there was none, so even a caller that only reads pays for it.
  return MakeImplicit(Shape().ImplicitSchema, dotSchema);
}
TSourceToken* TLz_Attr::GetImplicitDatabaseToken() {
  return MakeImplicit(Shape().ImplicitDatabase, dotDatabase);
}
TSourceToken* TLz_Attr::GetImplicitServerToken() {
  return MakeImplicit(Shape().ImplicitServer, dotServer);
}

uint8_t TLz_Attr::ResolvedCode(TSourceToken* Token, TSourceToken* TLzAttrShapeParts::*Slot) {
  // Cleared before any return, so that the slot holds a token only while the code returned is
  // kResolvedInShape.
  if (FShape) FShape.get()->*Slot = nullptr;
  if (Token == nullptr) return kResolvedNone;
  // Codes for the first and second word name a position, not a token. In "t.c", table t gets
  // kResolvedFirstWord and column c gets kResolvedSecondWord, and ResolvedPart reads them back
  // through relname and Part(0). Replacing relname afterwards would therefore change the table as
  // well.
  if (const uint8_t lead = LeadWordCode(Token); lead != kResolvedNone) return lead;
  // Part(0) without its range test: the analysis sets a column of "a.b" at
  // every turn.
  if (FParts != 0 && (FParts & kOnePart) == 0 && MoreParts()->Count() > 0 &&
      Token == (*MoreParts())[0]) {
    return kResolvedSecondWord;
  }
  // No leading word matched, as for the column of "s.t.c", so the token itself has to be stored,
  // making the shape part if needed.
  Shape().*Slot = Token;
  return kResolvedInShape;
}

// The word's type is left alone here; only its owner is set.
void TLz_Attr::SetTableToken(TSourceToken* Token) {
  FTableCode = ResolvedCode(Token, &TLzAttrShapeParts::TableToken);
  Stamp(Token, this, dotUnknown, false);
}
void TLz_Attr::SetSchemaToken(TSourceToken* Token) {
  // When the schema is relname only the flag is set, and the nil passed on below empties an older
  // token from the shape part. SchemaToken tests the flag first, so flag and slot must always be
  // written together.
  FSchemaIsFirstWord = Token != nullptr && Token == relname;
  SetShapeToken(&TLzAttrShapeParts::SchemaToken, FSchemaIsFirstWord ? nullptr : Token);
  Stamp(Token, this, dotSchema, true);
}
void TLz_Attr::SetDatabaseToken(TSourceToken* Token) {
  SetShapeToken(&TLzAttrShapeParts::DatabaseToken, Token);
  Stamp(Token, this, dotDatabase, true);
}
void TLz_Attr::SetServerToken(TSourceToken* Token) {
  SetShapeToken(&TLzAttrShapeParts::ServerToken, Token);
  Stamp(Token, this, dotServer, true);
}
void TLz_Attr::SetColumnToken(TSourceToken* Token) {
  FColumnCode = ResolvedCode(Token, &TLzAttrShapeParts::ColumnToken);
  Stamp(Token, this, dotField, true);
}
void TLz_Attr::SetPropertyToken(TSourceToken* Token) {
  SetShapeToken(&TLzAttrShapeParts::PropertyToken, Token);
  Stamp(Token, this, dotObjectProperty, true);
}
void TLz_Attr::SetMethodToken(TSourceToken* Token) {
  SetShapeToken(&TLzAttrShapeParts::MethodToken, Token);
  Stamp(Token, this, dotObjectMethod, true);
}
void TLz_Attr::SetPlainToken(TSourceToken* Token) {
  // Kept in the same way as the schema: a flag for relname, the shape part for any other token.
  FPlainIsFirstWord = Token != nullptr && Token == relname;
  SetShapeToken(&TLzAttrShapeParts::PlainToken, FPlainIsFirstWord ? nullptr : Token);
  Stamp(Token, this, dotUnknown, false);
}

// ---- text ---------------------------------------------------------------------------

void TLz_Attr::CheckPartLimit() const {
  // Counts the words held as parts, without relname or the database name of form 8. The forms not
  // listed have no limit here. ShapeText and Iterate both check before they take the parts, so
  // text and walk fail on the same names.
  const int32_t n = PartCount();
  switch (SyntaxForm) {
    case kAttrFormLeadDotMany:
      LZ_ASSERT(n <= 4, ".database.schema.table.col.property is longest name!!!");
      break;
    case kAttrFormLeadTwoDots:
      LZ_ASSERT(n <= 4, "..schema.table.col.property is longest name!!!");
      break;
    case kAttrFormTwoDots:
    case kAttrFormTwoDotsAlt:
      LZ_ASSERT(n <= 4, "schema.table.col.property is longest name!!!");
      break;
    case kAttrFormThreeDots:
    case kAttrFormServerDb:
      LZ_ASSERT(n <= 3, "table.col.property is longest name!!!");
      break;
    default:
      break;
  }
}

WideString TLz_Attr::PartsText(bool Pretty) {
  WideString text;
  ForEachPartWord(*this, [&](TSourceToken* Word) { text += ItemText(Word, Pretty); });
  return text;
}

// Writes the words in the order the form gives them, whatever the analysis decided. Iterate takes
// the leading words in the same order, so a change to a form belongs in both.
WideString TLz_Attr::ShapeText(bool Pretty) {
  auto t = [Pretty](TSourceToken* token) { return ItemText(token, Pretty); };
  switch (SyntaxForm) {
    case kAttrFormUnset:
    case kAttrFormDotted:
      // The first separator is written here because PartsText leaves out the one before part 0:
      // "a", "." and then "b.c".
      return t(relname) + t(FirstSeparator()) + PartsText(Pretty);
    case kAttrFormOneWord:
      return t(relname);
    case kAttrFormLeadDot:
      return t(Dot1Token()) + t(relname);
    case kAttrFormLeadDotMany:
      CheckPartLimit();
      return t(Dot1Token()) + t(relname) + t(Dot2Token()) + PartsText(Pretty);
    case kAttrFormLeadTwoDots:
      CheckPartLimit();
      return t(Dot1Token()) + t(Dot2Token()) + PartsText(Pretty);
    case kAttrFormTwoDots:
    case kAttrFormTwoDotsAlt:
      CheckPartLimit();
      return t(relname) + t(Dot1Token()) + t(Dot2Token()) + PartsText(Pretty);
    case kAttrFormThreeDots:
      CheckPartLimit();
      return t(relname) + t(Dot1Token()) + t(Dot2Token()) + t(Dot3Token()) + PartsText(Pretty);
    case kAttrFormServerDb:
      CheckPartLimit();
      // For "a.d..b", relname is a, DatabaseNameToken is d and the parts start at b; the first dot
      // stands before d, the other two after it.
      return t(relname) + t(Dot1Token()) + t(DatabaseNameToken()) + t(Dot2Token()) +
             t(Dot3Token()) + PartsText(Pretty);
    case kAttrFormPrefix: {
      WideString text;
      if (PrefixNode() != nullptr) {
        for (int32_t n = 1; n <= 6; ++n) text += t(PrefixToken(PrefixNode(), n));
      }
      // The one form where relname comes last, after the prefix and its three dots.
      return text + t(Dot1Token()) + t(Dot2Token()) + t(Dot3Token()) + t(relname);
    }
    default:
      return {};
  }
}

WideString TLz_Attr::GetShapeText() { return ShapeText(false); }

// Builds the name from its right end, putting each qualifier in front of what is there. For
// server, database, schema, table and column v, d, s, t and c joined by dots, text grows from "c"
// to "t.c", "s.t.c", "d.s.t.c" and "v.d.s.t.c".
WideString TLz_Attr::GetResolvedText() {
  const WideString sep = HasFirstSeparator() ? PlainText(FirstSeparator()) : WideString(u".");
  WideString text;
  if (ColumnToken() != nullptr) {
    text = PlainText(ColumnToken());
    // A property and a method exclude each other here, the property winning. The sub-property and
    // the property's method are written only behind a property.
    if (PropertyToken() != nullptr) {
      text += sep + PlainText(PropertyToken());
      if (SubPropertyToken() != nullptr) text += sep + PlainText(SubPropertyToken());
      if (PropertyMethodToken() != nullptr) text += sep + PlainText(PropertyMethodToken());
    } else if (MethodToken() != nullptr) {
      text += sep + PlainText(MethodToken());
    }
  } else if (PlainToken() != nullptr) {
    text = PlainText(PlainToken());
  }
  if (TableToken() != nullptr) {
    const WideString table = PlainText(TableToken());
    // Without a column the table replaces the text so far, so a plain word is dropped once a table
    // is bound.
    text = ColumnToken() != nullptr ? table + u"." + text : table;
  }
  if (SchemaToken() != nullptr) {
    text = PlainText(SchemaToken()) + sep + text;
    // The database is written only in front of a schema, and the server only in front of a
    // database; set alone, neither shows in the text.
    if (DatabaseToken() != nullptr) {
      text = PlainText(DatabaseToken()) + u"." + text;
      if (ServerToken() != nullptr) text = PlainText(ServerToken()) + u"." + text;
    }
  }
  if (PrefixNode() != nullptr) {
    WideString prefix;
    for (int32_t n = 1; n <= 6; ++n) prefix += PlainText(PrefixToken(PrefixNode(), n));
    text = prefix + u"..." + text;
  }
  return text;
}

WideString TLz_Attr::TrailingText(bool Pretty) {
  // The trailing token and node are written straight against the name, as a database link is,
  // while the suffix is set off by a space.
  WideString text = ItemText(TrailingToken(), Pretty);
  if (TrailingNode() != nullptr) {
    text += Pretty ? TrailingNode()->GetPrettyText() : TrailingNode()->GetAsText();
  }
  if (SuffixToken() != nullptr) text += u" " + ItemText(SuffixToken(), Pretty);
  return text;
}

// The trailing token and node as TrailingText writes them, but without the suffix, which is no
// part of the link.
WideString TLz_Attr::GetLinkText() {
  WideString text = ItemText(TrailingToken(), false);
  if (TrailingNode() != nullptr) text += TrailingNode()->GetAsText();
  return text;
}

WideString TLz_Attr::WordsText() {
  WideString base;
  // The test also lets through kAttrQualifierNotFound, which is above kAttrResolved: such a name
  // still writes what was bound. The two negative states use the words as written.
  if (ResolveState >= kAttrResolved) base = GetResolvedText();
  // A name whose analysis bound nothing keeps its words as written rather
  // than vanishing from the regenerated text.
  if (ResolveState < kAttrResolved || base.empty()) base = ShapeText(false);
  return base;
}

WideString TLz_Attr::GetAsText() {
  const WideString& replacement = GetReplacementText();
  // The replacement stands for the whole name, so the link and suffix are not added to it.
  if (!replacement.empty()) return replacement;
  return WordsText() + TrailingText(false);
}

// Has to agree with GetAsText without building it: a new piece of text in GetResolvedText,
// ShapeText or TrailingText needs a test here too.
bool TLz_Attr::TextIsFirstWord() const {
  const int32_t form = SyntaxForm;
  // An unset or dotted form counts as one word only while it has neither parts nor a separator,
  // since ShapeText would write either of them.
  const bool oneWord =
      form == kAttrFormOneWord ||
      ((form == kAttrFormUnset || form == kAttrFormDotted) && !HasParts() && !HasFirstSeparator());
  if (!oneWord || relname == nullptr || SuffixToken() != nullptr || TrailingToken() != nullptr ||
      TrailingNode() != nullptr || !GetReplacementText().empty()) {
    return false;
  }
  // Before analysis GetAsText writes the shape, which for the forms let through above is relname
  // alone.
  if (ResolveState < kAttrResolved) return true;
  // The resolved text: the column or the table alone, each the first word,
  // or none (the words then).
  const TSourceToken* column = ColumnToken();
  const TSourceToken* table = TableToken();
  // With both a column and a table bound, the text would be "t.c", even if both were the same
  // word, so at most one may be set. The database and server are not tested, as GetResolvedText
  // writes them only behind a schema, nor the sub-property, which needs a property.
  return (column == nullptr || table == nullptr) && (column == nullptr || column == relname) &&
         (table == nullptr || table == relname) && PlainToken() == nullptr &&
         SchemaToken() == nullptr && PrefixNode() == nullptr && PropertyToken() == nullptr &&
         MethodToken() == nullptr;
}

// Always made from the words as written: neither the resolved parts nor a replacement text is
// looked at.
WideString TLz_Attr::GetPrettyText() { return ShapeText(true) + TrailingText(true); }

WideString TLz_Attr::GetAsXml() {
  WideString xml = u"<attr>";
  auto add = [&xml](const WideString& piece) { AppendOnNewLine(xml, piece); };
  if (relname != nullptr) add(relname->GetAsXml());
  if (PrefixNode() != nullptr) {
    WideString prefix;
    for (int32_t n = 1; n <= 6; ++n) prefix += PlainText(PrefixToken(PrefixNode(), n));
    // The prefix is joined from raw token texts, so it is escaped here; the other pieces come from
    // GetAsXml of their own token or node.
    add(XmlEscape(prefix));
  }
  if (TSourceToken* sep = FirstSeparator()) add(sep->GetAsXml());
  ForEachPartWord(*this, [&](TSourceToken* Word) {
    // ForEachPartWord passes nil for a missing separator, which must not be dereferenced.
    if (Word != nullptr) add(Word->GetAsXml());
  });
  if (TrailingToken() != nullptr) add(TrailingToken()->GetAsXml());
  if (TrailingNode() != nullptr) add(TrailingNode()->GetAsXml());
  AppendOnNewLine(xml, u"</attr>");
  return xml;
}

// ---- walk ---------------------------------------------------------------------------

void TLz_Attr::IterateNameParts(TLzVisitorAbs* Visitor) {
  const int32_t n = PartCount();
  // The last part of a function's name is typed before the walk, so that the visitor already sees
  // it as a function. A name without parts is handled in Iterate, where relname is the function.
  if (IsFunctionName && n > 0) {
    if (TSourceToken* last = Part(n - 1)) last->DbObjType = dotFunction;
  }
  ForEachPartWord(*this, [Visitor](TSourceToken* Word) { Walk(Word, Visitor); });
}

int32_t TLz_Attr::LeafWordsOfParts(TLzVisitedAbs** Words) const {
  // A plain name of a few words is a leaf of its words: a function's name
  // marks its last word on the way, so it takes the full walk.
  if ((SyntaxForm != kAttrFormUnset && SyntaxForm != kAttrFormDotted) || IsFunctionName ||
      PartCount() > kMostLeafParts || TrailingNode() != nullptr) {
    return -1;
  }
  int32_t count = 0;
  // The order must stay that of the dotted case in Iterate. Nil words keep their place and are
  // counted. The longest leaf fills 2 + 11 + 2 = 15 places, for six parts with the five separators
  // between them, within the 16 of kMostLeafWords.
  Words[count++] = relname;
  Words[count++] = FirstSeparator();
  ForEachPartWord(*this, [&](TSourceToken* Word) { Words[count++] = Word; });
  Words[count++] = SuffixToken();
  Words[count++] = TrailingToken();
  return count;
}

void TLz_Attr::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    TLzVisitedAbs* words[kMostLeafWords];
    if (const int32_t count = LeafWords(words); count >= 0) {
      // A leaf is handed over in one call, in place of PreVisit, the walk of its words and
      // PostVisit. The return leaves the lambda only, so WalkFrame still finishes its own work.
      Visitor->VisitLeaf(this, words, count);
      return;
    }
    Visitor->PreVisit(this);
    switch (SyntaxForm) {
      case kAttrFormUnset:
      case kAttrFormDotted:
        if (IsFunctionName && !HasParts() && relname != nullptr) {
          relname->DbObjType = dotFunction;
        }
        Walk(relname, Visitor);
        Walk(FirstSeparator(), Visitor);
        IterateNameParts(Visitor);
        Walk(SuffixToken(), Visitor);
        break;
      // A name of this form gets here only when it has a trailing node; LeafWords has taken all
      // the others.
      case kAttrFormOneWord:
        Walk(relname, Visitor);
        Walk(SuffixToken(), Visitor);
        break;
      case kAttrFormLeadDot:
        WalkRequired(Dot1Token(), Visitor);
        WalkRequired(relname, Visitor);
        break;
      case kAttrFormLeadDotMany:
        WalkRequired(Dot1Token(), Visitor);
        WalkRequired(relname, Visitor);
        WalkRequired(Dot2Token(), Visitor);
        // Checked after the leading words were walked, so the visitor has already seen those when
        // a name that is too long fails.
        CheckPartLimit();
        IterateNameParts(Visitor);
        break;
      case kAttrFormLeadTwoDots:
        WalkRequired(Dot1Token(), Visitor);
        WalkRequired(Dot2Token(), Visitor);
        CheckPartLimit();
        IterateNameParts(Visitor);
        break;
      case kAttrFormTwoDots:
      case kAttrFormTwoDotsAlt:
        WalkRequired(relname, Visitor);
        WalkRequired(Dot1Token(), Visitor);
        WalkRequired(Dot2Token(), Visitor);
        CheckPartLimit();
        IterateNameParts(Visitor);
        break;
      case kAttrFormThreeDots:
        WalkRequired(relname, Visitor);
        WalkRequired(Dot1Token(), Visitor);
        WalkRequired(Dot2Token(), Visitor);
        WalkRequired(Dot3Token(), Visitor);
        CheckPartLimit();
        IterateNameParts(Visitor);
        break;
      case kAttrFormServerDb:
        WalkRequired(relname, Visitor);
        WalkRequired(Dot1Token(), Visitor);
        WalkRequired(DatabaseNameToken(), Visitor);
        WalkRequired(Dot2Token(), Visitor);
        WalkRequired(Dot3Token(), Visitor);
        CheckPartLimit();
        IterateNameParts(Visitor);
        break;
      case kAttrFormPrefix:
        // All six slots are required in this form: a missing prefix node, or one empty slot, ends
        // the walk with the assertion.
        for (int32_t n = 1; n <= 6; ++n) WalkRequired(PrefixToken(PrefixNode(), n), Visitor);
        WalkRequired(Dot1Token(), Visitor);
        WalkRequired(Dot2Token(), Visitor);
        WalkRequired(Dot3Token(), Visitor);
        WalkRequired(relname, Visitor);
        break;
      default:
        break;
    }
    // Shared by all forms, so that what follows the name is visited last, inside the name's
    // PreVisit and PostVisit.
    Walk(TrailingToken(), Visitor);
    Walk(TrailingNode(), Visitor);
    Visitor->PostVisit(this);
  });
}

// ---- TLz_AttrList -------------------------------------------------------------------

void TLz_AttrList::SetObjectType(TLzDbObjType Kind) {
  // GetLastToken also makes the item the owner of its last word, and asserts for an item without
  // words.
  for (int32_t i = 0; i < Count(); ++i) GetItem(i)->GetLastToken()->DbObjType = Kind;
}

WideString TLz_AttrList::GetAsText() {
  const WideString& replacement = GetReplacementText();
  if (!replacement.empty()) return replacement;
  WideString text;
  for (int32_t i = 0; i < Count(); ++i) {
    TLz_Attr* item = GetItem(i);
    // A separator belongs to the item after it: in "a, b" the comma is held by b. One held by the
    // first item is not written, and an item without one follows the previous item directly.
    if (i > 0 && item->SeparatorToken() != nullptr) text += item->SeparatorToken()->GetTokenText();
    text += item->GetAsText();
  }
  return text;
}

// Unlike GetAsText, this reads no replacement text, and it takes the separators with their
// comments.
WideString TLz_AttrList::GetPrettyText() {
  WideString text;
  for (int32_t i = 0; i < Count(); ++i) {
    TLz_Attr* item = GetItem(i);
    if (i > 0 && item->SeparatorToken() != nullptr)
      text += item->SeparatorToken()->GetTextWithComments();
    text += item->GetPrettyText();
  }
  return text;
}

void TLz_AttrList::Iterate(TLzVisitorAbs* Visitor) {
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    for (int32_t i = 0; i < Count(); ++i) {
      TLz_Attr* item = GetItem(i);
      // The separator is visited between the two items, as a child of the list and not of the item
      // that holds it.
      if (i > 0) Walk(item->SeparatorToken(), Visitor);
      item->Iterate(Visitor);
    }
    Visitor->PostVisit(this);
  });
}

}  // namespace lz
