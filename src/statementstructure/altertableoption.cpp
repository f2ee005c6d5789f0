// One ALTER TABLE action: its analysis, and its plain text, formatted text and
// walk, all three read from one table of rows (type and vendor to parts).
#include <array>
#include <exception>

#include "base/lztext.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "statementstructure/altertable.h"
#include "statementstructure/lzclausemodel.h"
#include "statementstructure/lzconstraint.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/objtokens.h"

namespace lz {

namespace {

using TOption = TLzAlterTableOption;
using TGet = TLzVisitedAbs* (*)(TOption&);

// What a part of a row writes.
enum TOp : uint8_t {
  opItem,     // a token or node
  opLit,      // a literal (text only)
  opWords,    // every keyword token of a node, each after one blank
  opSlot,     // token slot Arg of a dummy node
  opList,     // the items of a list, each later one after its separator
  opParen,    // "(" or ")" (Arg 0 or 1): in formatted text and walk the option's own token
  opSpecial,  // a composition of its own (Arg: TSpecial)
};

enum TSpecial : uint8_t {
  spColumnDefs,       // types 0, 1, 8: bracketed definitions, position words
  spOracleAdd,        // type 10, Oracle
  spMssqlAdd,         // type 10, SQL Server
  spMssqlAlterTail,   // type 2, SQL Server: new type or property form
  spMysqlAlterTail,   // type 2, MySQL: SET DEFAULT / DROP DEFAULT
  spMysqlAdd,         // type 10, MySQL: ADD [COLUMN] ( definitions and constraints )
  spMssqlDropItems,   // type 3, SQL Server
  spNameList,         // types 28, 32: the clause's name list
  spOracleWords,      // type 31
};

// A default-made part is opItem with no getter, and that pair marks the end of a row, so a real
// opItem part must have a getter.
struct TPart {
  TOp Op = opItem;
  TGet Get = nullptr;
  uint8_t Arg = 0;
  bool Direct = false;  // no blank before it
  const char16_t* Literal = nullptr;
};

// The lambda captures nothing, so it converts to the plain function pointer TGet and the table
// needs no object of its own. It reads the field when a row is written, so a row sees whatever the
// grammar or the analysis last put there.
#define LZ_GET(field) [](TOption& o) -> TLzVisitedAbs* { return o.field; }
constexpr TPart I(TGet Get) { return {opItem, Get, 0, false, nullptr}; }
constexpr TPart D(TGet Get) { return {opItem, Get, 0, true, nullptr}; }
constexpr TPart W(TGet Get) { return {opWords, Get, 0, false, nullptr}; }
constexpr TPart S(TGet Get, uint8_t N) { return {opSlot, Get, N, false, nullptr}; }
constexpr TPart L(TGet Get) { return {opList, Get, 0, false, nullptr}; }
// Open(true) puts the bracket straight after the word, as in "key(", while Open(false) leaves a
// blank, as in "unique (".
constexpr TPart Open(bool Direct) { return {opParen, nullptr, 0, Direct, nullptr}; }
// A closing bracket always follows its content directly.
constexpr TPart Close() { return {opParen, nullptr, 1, true, nullptr}; }
constexpr TPart X(TSpecial Which) { return {opSpecial, nullptr, Which, false, nullptr}; }

// Builds one bit per type: {0, 1, 8} gives 1 + 2 + 256 = 259. Types must stay below 64, the width
// of the mask.
constexpr uint64_t Types(std::initializer_list<int> List) {
  uint64_t mask = 0;
  for (int t : List) mask |= uint64_t{1} << t;
  return mask;
}
constexpr uint16_t kAll = 0xFFFF;
// The vendor's number becomes a bit position in a 16-bit mask, so a vendor numbered 16 or higher
// would be cut off by the cast and match no row, not even one marked kAll.
constexpr uint16_t V(TDbVendor Vendor) { return static_cast<uint16_t>(1u << Vendor); }

// Up to eight parts; those a row leaves out are default-made and end it early. A row that fills
// all eight needs no end mark, because the loop in TWriter::Row stops with the array.
struct TRow {
  uint64_t TypeMask;
  uint16_t VendorMask;
  std::array<TPart, 8> Parts;
};

// The parts each action writes, in order; the first row that matches the
// option's type and vendor wins. A type without a row for the vendor writes
// and walks nothing.
const TRow kRows[] = {
    {Types({0, 1, 8}), kAll, {I(LZ_GET(ActionToken)), I(LZ_GET(ColumnKeyword)), I(LZ_GET(ObjectName)),
                               X(spColumnDefs)}},
    {Types({2}), V(DbVMssql), {I(LZ_GET(AlterToken)), I(LZ_GET(AlterColumnKeyword)),
                               I(LZ_GET(AlterColumnName)), X(spMssqlAlterTail)}},
    {Types({2}), V(DbVMysql), {I(LZ_GET(AlterToken)), X(spMysqlAlterTail)}},
    {Types({2}), V(DbVDB2), {I(LZ_GET(AlterToken)), I(LZ_GET(AlterColumnKeyword)),
                             I(LZ_GET(ColumnAlteration))}},
    {Types({3}), V(DbVOracle), {S(LZ_GET(ColumnClause), 1), S(LZ_GET(ColumnClause), 2),
                                L([](TOption& o) -> TLzVisitedAbs* {
                                  // The clause is tested first because List1 is called on it. The
                                  // list and slot 3 after it are alternatives: DROP (a, b) fills
                                  // the list, DROP COLUMN c the slot, and the one that is absent
                                  // writes nothing, so a single row serves both.
                                  return o.ColumnClause ? o.ColumnClause->List1() : nullptr;
                                }),
                                S(LZ_GET(ColumnClause), 3),
                                W([](TOption& o) -> TLzVisitedAbs* {
                                  return o.ColumnClause ? o.ColumnClause->Node1 : nullptr;
                                }),
                                W([](TOption& o) -> TLzVisitedAbs* {
                                  return o.ColumnClause ? o.ColumnClause->Node2 : nullptr;
                                })}},
    {Types({3}), V(DbVMysql), {I(LZ_GET(DropToken)), I(LZ_GET(ColumnKeyword)), I(LZ_GET(ObjectName))}},
    {Types({3}), V(DbVMssql), {I(LZ_GET(DropToken)), X(spMssqlDropItems)}},
    {Types({4}), kAll, {S(LZ_GET(ColumnClause), 1), S(LZ_GET(ColumnClause), 2),
                        S(LZ_GET(ColumnClause), 3),
                        L([](TOption& o) -> TLzVisitedAbs* {
                          // Here the list stands before slot 4, which holds the column when SET
                          // UNUSED COLUMN names just one; oracleColumns(4) in TypeObjectTokens
                          // relies on the same slot.
                          return o.ColumnClause ? o.ColumnClause->List1() : nullptr;
                        }),
                        S(LZ_GET(ColumnClause), 4),
                        W([](TOption& o) -> TLzVisitedAbs* {
                          return o.ColumnClause ? o.ColumnClause->Node1 : nullptr;
                        }),
                        W([](TOption& o) -> TLzVisitedAbs* {
                          return o.ColumnClause ? o.ColumnClause->Node2 : nullptr;
                        })}},
    {Types({5, 6}), kAll, {S(LZ_GET(ColumnClause), 1), S(LZ_GET(ColumnClause), 2),
                           S(LZ_GET(ColumnClause), 3),
                           W([](TOption& o) -> TLzVisitedAbs* {
                             return o.ColumnClause ? o.ColumnClause->Node1 : nullptr;
                           }),
                           W([](TOption& o) -> TLzVisitedAbs* {
                             return o.ColumnClause ? o.ColumnClause->Node2 : nullptr;
                           })}},
    {Types({7}), kAll, {S(LZ_GET(RenameColumnClause), 1), S(LZ_GET(RenameColumnClause), 2),
                        S(LZ_GET(RenameColumnClause), 3), S(LZ_GET(RenameColumnClause), 4),
                        S(LZ_GET(RenameColumnClause), 5)}},
    {Types({9}), kAll, {I(LZ_GET(ActionToken)), I(LZ_GET(ToToken)), I(LZ_GET(ObjectName))}},
    {Types({10}), V(DbVOracle), {I(LZ_GET(ActionToken)), X(spOracleAdd)}},
    {Types({10}), V(DbVMssql), {I(LZ_GET(WithToken)), I(LZ_GET(CheckToken)), I(LZ_GET(ActionToken)),
                                X(spMssqlAdd)}},
    {Types({10}), V(DbVDB2), {I(LZ_GET(ActionToken)), I(LZ_GET(Constraint))}},
    {Types({10}), V(DbVMysql), {I(LZ_GET(ActionToken)), I(LZ_GET(ColumnKeyword)), X(spMysqlAdd)}},
    {Types({11}), kAll, {I(LZ_GET(ActionToken)), I(LZ_GET(IndexToken)), I(LZ_GET(IndexName)),
                         Open(true), I([](TOption& o) -> TLzVisitedAbs* { return o.ColumnList.get(); }),
                         Close()}},
    {Types({12}), kAll, {I(LZ_GET(ActionToken)), W(LZ_GET(ConstraintNameClause)), I(LZ_GET(PrimaryToken)),
                         I(LZ_GET(KeyToken)), Open(true),
                         D([](TOption& o) -> TLzVisitedAbs* { return o.ColumnList.get(); }), Close()}},
    {Types({13}), kAll, {I(LZ_GET(ActionToken)), W(LZ_GET(ConstraintNameClause)), I(LZ_GET(UniqueToken)),
                         I(LZ_GET(IndexName)), Open(true),
                         D([](TOption& o) -> TLzVisitedAbs* { return o.ColumnList.get(); }), Close()}},
    {Types({14}), kAll, {I(LZ_GET(ActionToken)), W(LZ_GET(ConstraintNameClause)), I(LZ_GET(ForeignToken)),
                         I(LZ_GET(KeyToken)), Open(true),
                         I([](TOption& o) -> TLzVisitedAbs* { return o.ColumnList.get(); }), Close(),
                         I(LZ_GET(References))}},
    {Types({15}), kAll, {I(LZ_GET(ConstraintActionToken)), I(LZ_GET(ConstraintToken)),
                         I(LZ_GET(ConstraintName)), I(LZ_GET(ConstraintState))}},
    {Types({16}), kAll, {I(LZ_GET(RenameToken)), I(LZ_GET(ConstraintToken)), I(LZ_GET(ConstraintName)),
                         I(LZ_GET(SecondToToken)), I(LZ_GET(NewConstraintName))}},
    {Types({17}), kAll, {I(LZ_GET(DropToken)), I(LZ_GET(ConstraintToken)), I(LZ_GET(ConstraintName)),
                         I(LZ_GET(CascadeToken))}},
    {Types({18}), kAll, {I(LZ_GET(DropToken)), I(LZ_GET(PrimaryToken)), I(LZ_GET(KeyToken)),
                         I(LZ_GET(DropTail))}},
    {Types({19}), kAll, {I(LZ_GET(DropToken)), I(LZ_GET(ForeignToken)), I(LZ_GET(KeyToken)),
                         I(LZ_GET(ConstraintName))}},
    {Types({20}), V(DbVOracle), {I(LZ_GET(DropToken)), I(LZ_GET(UniqueToken)), Open(false),
                                 D([](TOption& o) -> TLzVisitedAbs* { return o.ColumnList.get(); }),
                                 Close(), I(LZ_GET(DropTail))}},
    {Types({20}), V(DbVDB2), {I(LZ_GET(DropToken)), I(LZ_GET(UniqueToken)), I(LZ_GET(ConstraintName))}},
    {Types({21}), kAll, {I(LZ_GET(DropToken)), I(LZ_GET(CheckToken)), I(LZ_GET(ConstraintName))}},
    {Types({22}), kAll, {I(LZ_GET(DropToken)), I(LZ_GET(PartitioningToken)), I(LZ_GET(KeyToken))}},
    {Types({23}), kAll, {I(LZ_GET(DropToken)), I(LZ_GET(RestrictToken1)), I(LZ_GET(RestrictToken2)),
                         I(LZ_GET(RestrictToken3))}},
    {Types({24}), kAll, {I(LZ_GET(DropToken)), I(LZ_GET(IndexToken)), I(LZ_GET(DropIndexName))}},
    {Types({25}), kAll, {I(LZ_GET(DropToken)), I(LZ_GET(KeyToken)), I(LZ_GET(DropIndexName))}},
    {Types({26}), kAll, {I(LZ_GET(AlterToken)), I(LZ_GET(ForeignToken)), I(LZ_GET(KeyToken)),
                         I(LZ_GET(ConstraintName)), I(LZ_GET(ConstraintAlteration))}},
    {Types({27}), kAll, {I(LZ_GET(AlterToken)), I(LZ_GET(CheckToken)), I(LZ_GET(ConstraintName)),
                         I(LZ_GET(ConstraintAlteration))}},
    {Types({28}), kAll, {W(LZ_GET(CheckConstraintClause)), X(spNameList)}},
    {Types({29}), kAll, {I(LZ_GET(OracleClause))}},
    {Types({30}), kAll, {S(LZ_GET(OracleTokenClause), 1)}},
    {Types({31}), kAll, {X(spOracleWords)}},
    {Types({32}), kAll, {W(LZ_GET(TriggerClause)), X(spNameList)}},
    {Types({34}), kAll, {I(LZ_GET(ActionToken)), I(LZ_GET(AddClause))}},
    {Types({35}), kAll, {I(LZ_GET(ActionToken)), I(LZ_GET(RestrictToken1)), I(LZ_GET(RestrictToken2)),
                         I(LZ_GET(DropToken))}},
    {Types({36}), kAll, {S(LZ_GET(TableOptionClause), 1), S(LZ_GET(TableOptionClause), 2),
                         S(LZ_GET(TableOptionClause), 3), S(LZ_GET(TableOptionClause), 4),
                         S(LZ_GET(TableOptionClause), 5), S(LZ_GET(TableOptionClause), 6),
                         S(LZ_GET(TableOptionClause), 7)}},
};
#undef LZ_GET

// Rows are tried in table order. For type 3 and SQL Server, the Oracle and MySQL rows match the
// type bit (8 >> 3 & 1 is 1) but not the vendor bit, so the third type 3 row is returned. Null
// means the action has no text and no walk.
const TRow* FindRow(uint8_t Type, TDbVendor Vendor) {
  // Also keeps the shift below in range: shifting a 64-bit mask by 64 or more is undefined, and
  // Type can be any value up to 255.
  if (Type > 36) return nullptr;
  for (const TRow& row : kRows) {
    if ((row.TypeMask >> Type & 1u) != 0 && (row.VendorMask & V(Vendor)) != 0) return &row;
  }
  return nullptr;
}

// Anything that is not a dummy node counts as an empty slot, which Item then passes over.
TLzVisitedAbs* SlotOf(TLzVisitedAbs* Node, int32_t N) {
  auto* d = NodeCast<TLz_DummyNode>(Node);
  return d != nullptr ? d->Slot(N) : nullptr;
}

// Writes the parts of a row: every part after the first one blank apart.
class TWriter {
 public:
  TWriter(TOption& O, TLzEmitter& E) : O(O), E(E) {}

  // Runs the parts of one row through the emitter. The same calls serve plain text, formatted text
  // and a walk; what each call does depends on the emitter's mode.
  void Row(const TRow& R) {
    for (const TPart& part : R.Parts) {
      // Both tests are needed: bracket and special parts have no getter either, yet they must not
      // end the row.
      if (part.Op == opItem && part.Get == nullptr) break;
      Part(part);
    }
  }

  // An item, after one blank unless it is the first part or Direct.
  void Item(TLzVisitedAbs* Item, bool Direct = false) {
    // An absent part leaves Started alone and writes no blank, so optional words leave no gap:
    // DROP CONSTRAINT c without CASCADE ends right after c.
    if (Item == nullptr) return;
    if (!Direct && Started) E.Blank();
    E.Item(Item);
    Started = true;
  }
  void Text(WideStringView Literal) {
    E.Lit(Literal);
    Started = true;
  }
  // The keyword tokens of a node, each after one blank unless it starts
  // the option.
  void Words(TLz_Node* Node) {
    for (int32_t i = 0; i < KeywordCount(Node); ++i) {
      if (Started) E.Blank();
      E.Tok(KeywordAt(Node, i));
      Started = true;
    }
  }
  // Each item after one blank, every later one after its separator (itself
  // after one blank).
  void List(TLz_List* List) {
    if (List == nullptr) return;
    for (int32_t i = 0; i < List->Count(); ++i) {
      TLzVisitedAbs* item = List->GetItem(i);
      if (i > 0) {
        // The separator is kept by the item that follows it, so the first item has none to write.
        // When a later item has none, only the blank below parts it from the one before.
        if (TSourceToken* sep = ItemSeparator(item)) E.Blank().Tok(sep);
      }
      // Unlike Item, the blank here does not depend on Started, so a list expects something
      // written before it.
      E.Blank().Item(item);
      Started = true;
    }
  }
  // "(" or ")": the literal in plain text, the option's token (else the
  // literal) in formatted text, the token in a walk.
  void Paren(bool Closing, bool Direct) {
    TSourceToken* token = Closing ? O.RightParenToken : O.LeftParenToken;
    // Only the blank depends on Direct and Started; the bracket itself is always written, so a row
    // must include this part only where brackets belong.
    if (!Direct && Started) E.Blank();
    if (E.Mode == TLzEmitter::Plain || token == nullptr) {
      E.Lit(Closing ? u")" : u"(");
    } else {
      E.Tok(token);
    }
    Started = true;
  }

  void Part(const TPart& P) {
    switch (P.Op) {
      case opItem:
        Item(P.Get(O), P.Direct);
        break;
      case opLit:
        Text(P.Literal);
        break;
      case opWords:
        Words(AsNode(P.Get(O)));
        break;
      case opSlot:
        // The slot goes through Item, so an empty slot is skipped without a stray blank and rows
        // can name every slot a clause might fill.
        Item(SlotOf(P.Get(O), P.Arg), P.Direct);
        break;
      case opList:
        List(NodeCast<TLz_List>(P.Get(O)));
        break;
      case opParen:
        Paren(P.Arg == 1, P.Direct);
        break;
      case opSpecial:
        Special(static_cast<TSpecial>(P.Arg));
        break;
    }
  }

  void Special(TSpecial Which);

 private:
  void ColumnDefs();
  // The column definitions, then the constraints, joined directly by each
  // later item's separator, else ",".
  void DefinitionsAndConstraints(bool PrettyAltSeparator);
  WideString SeparatorText(TLz_Node* Item, bool AltSeparator);

  TOption& O;
  TLzEmitter& E;
  bool Started = false;
};

// Looks for the item's own separator first, then, if asked, its alternative one, and falls back to
// ",". This gives text only; the walks pick their separator token themselves, having no use for a
// literal.
WideString TWriter::SeparatorText(TLz_Node* Item, bool AltSeparator) {
  TSourceToken* sep = Item->SeparatorToken();
  if (sep == nullptr && AltSeparator) sep = Item->GetAltSeparatorToken();
  return sep != nullptr ? ItemText(sep, E.IsPretty()) : WideString(u",");
}

// Writes the bracketed definitions in one of three ways, chosen by the emitter's mode, then the
// position words. The definitions come from ColumnDefinitions, which Analyze fills from
// ColumnDefinition and Elements.
void TWriter::ColumnDefs() {
  // True for a walk as well as for formatted text, since both work with source tokens; the
  // branches below tell the two apart with Walking and IsPretty.
  const bool pretty = E.Mode != TLzEmitter::Plain;
  // The formatted text and the walk take the source's parentheses (none for
  // DB2 or CHANGE); the plain text writes them when Parenthesized.
  const bool parens = pretty ? O.OptionType != atoChangeColumn && O.DbVendor != DbVDB2
                             : O.Parenthesized;
  auto paren = [&](bool closing) {
    if (!parens) return;
    if (pretty) {
      E.Tok(closing ? O.RightParenToken : O.LeftParenToken);
    } else {
      E.Lit(closing ? u")" : u"(");
    }
  };
  paren(false);
  TLzFieldList* defs = O.ColumnDefinitions.get();
  if (defs->Count() > 0) {
    if (E.Walking()) {
      // A walk visits each separator just before the definition it belongs to, in source order. A
      // definition without one falls back to the alternative separator of the option, not of the
      // field.
      for (int32_t i = 0; i < defs->Count(); ++i) {
        TLzField* field = defs->GetField(i);
        if (i > 0) {
          TSourceToken* sep = field->SeparatorToken();
          E.Tok(sep != nullptr ? sep : O.GetAltSeparatorToken());
        }
        E.Node(field);
      }
    } else if (E.IsPretty()) {
      WideString joined;
      // Each piece is an item with the comma that follows it, but a comma is stored on the item
      // after it, so the loop looks one ahead. With three definitions, the first takes the
      // separator of the second, the second that of the third, and the last gets an empty one.
      for (int32_t i = 0; i < defs->Count(); ++i) {
        TLzField* field = defs->GetField(i);
        WideString comma;
        if (i + 1 < defs->Count()) {
          TLzField* next = defs->GetField(i + 1);
          TSourceToken* sep = next->SeparatorToken();
          if (sep == nullptr) sep = O.GetAltSeparatorToken();
          // Taken together with its comments, so that remarks written beside the comma stay in the
          // formatted text.
          comma = sep != nullptr ? sep->GetTextWithComments() : WideString(u",");
        }
        WideString piece;
        JoinItemAndComma(field->GetPrettyText(), comma, piece);
        joined += piece;
      }
      E.Blank();
      // The definitions are laid out as one block, so they are joined first and indented together
      // rather than one by one.
      E.Indented(joined, 0);
    } else {
      E.Blank();
      for (int32_t i = 0; i < defs->Count(); ++i) {
        TLzField* field = defs->GetField(i);
        // Plain text does not try the alternative separator and uses "," instead. With
        // Parenthesized set, definitions D1 and D2 without separators of their own come out as
        // "add( D1,D2)".
        if (i > 0) E.Lit(SeparatorText(field, false));
        E.Lit(field->GetAsText());
      }
    }
  }
  paren(true);
  Started = true;
  // The position words come after the closing bracket, each after a blank, because Started is set
  // by now.
  Words(O.PositionClause);
}

// Writes the contents of an ADD that mixes columns and constraints. Callers supply any brackets
// and the blank before the first item.
void TWriter::DefinitionsAndConstraints(bool AltSeparator) {
  TLzFieldList* defs = O.ColumnDefinitions.get();
  TLzConstraintList* constraints = O.Constraints.get();
  // One counter runs over both lists, so the first constraint is also parted from the last
  // definition: two definitions and one constraint get two separators, and a lone constraint gets
  // none.
  int32_t written = 0;
  auto one = [&](TLz_Node* Item) {
    if (written++ > 0) {
      if (E.Walking()) {
        TSourceToken* sep = Item->SeparatorToken();
        if (sep == nullptr && AltSeparator) sep = Item->GetAltSeparatorToken();
        E.Tok(sep);
      } else {
        // The alternative separator counts only in formatted text, even when the caller asks for
        // it; plain text takes the item's own or ",".
        E.Lit(SeparatorText(Item, AltSeparator && E.IsPretty()));
      }
    }
    E.Node(Item);
  };
  for (int32_t i = 0; i < defs->Count(); ++i) one(defs->GetField(i));
  for (int32_t i = 0; i < constraints->Count(); ++i) one(constraints->GetItem(i));
  Started = true;
}

void TWriter::Special(TSpecial Which) {
  switch (Which) {
    case spColumnDefs:
      ColumnDefs();
      break;
    case spOracleAdd: {
      // The lists the grammar filled come first. Analyze also collects those same constraints in
      // Constraints, so the branches must exclude each other or they would be written twice. The
      // last branch serves an ADD list that AddElements turned into type 10.
      if (O.ConstraintElements != nullptr) {
        for (int32_t i = 0; i < O.ConstraintElements->Count(); ++i)
          Item(O.ConstraintElements->GetItem(i));
      } else if (O.SingleConstraint != nullptr) {
        Item(O.SingleConstraint);
      } else if (O.Constraints->Count() > 0 || O.ColumnDefinitions->Count() > 0) {
        // The line break takes the place of the blank that Item would write.
        E.Lit(LineBreak);
        // The source's own tokens decide whether there are brackets; plain text then writes the
        // literal and the other modes the token itself.
        if (O.LeftParenToken != nullptr) E.Mode == TLzEmitter::Plain ? E.Lit(u"(") : E.Tok(O.LeftParenToken);
        DefinitionsAndConstraints(true);
        if (O.RightParenToken != nullptr) E.Mode == TLzEmitter::Plain ? E.Lit(u")") : E.Tok(O.RightParenToken);
      }
      break;
    }
    case spMssqlAdd:
      // An ADD list that held a constraint keeps its column definitions.
      if (O.ColumnDefinitions->Count() > 0) {
        if (Started) E.Blank();
        DefinitionsAndConstraints(false);
      } else {
        List(O.ConstraintList);
      }
      break;
    case spMssqlAlterTail:
      // A new data type marks the ALTER COLUMN form that redefines the column, with its optional
      // collation and NULL or NOT NULL. Without one, the action adds or drops a property.
      if (O.NewDataType != nullptr) {
        Item(O.NewDataType);
        if (O.CollateClause != nullptr) {
          Item(O.CollateClause->Slot(1));
          Item(O.CollateClause->Slot(2));
        }
        if (O.NullClause != nullptr) {
          Item(O.NullClause->Slot(1));
          Item(O.NullClause->Slot(2));
        }
      } else {
        // The DROP form sets DropToken; ActionToken is always there.
        Item(O.DropToken != nullptr ? O.DropToken : O.ActionToken);
        Item(O.ColumnPropertyToken);
      }
      break;
    case spMysqlAlterTail:
      // The literals carry their own blanks because Lit adds none. For column c with default 5,
      // plain text reads "alter column c  set default 5", with two blanks before "set".
      if (E.Mode == TLzEmitter::Plain) {
        if (O.ColumnKeyword != nullptr) E.Lit(u" column");
        Item(O.ObjectName);
        if (O.DefaultValue != nullptr) {
          E.Lit(u"  set default ");
          E.Tok(O.DefaultValue);
        }
        if (O.DropToken != nullptr) E.Lit(u"  drop default");
      } else {
        // Formatted text and walk use the source words instead of literals, so their spelling and
        // tokens are kept; Item supplies the blanks.
        Item(O.ColumnKeyword);
        Item(O.ObjectName);
        if (O.DefaultValue != nullptr) {
          Item(O.SetToken);
          Item(O.DefaultToken);
          Item(O.DefaultValue);
        }
        // DropToken is not among the words the constructor fills in, so its presence alone marks
        // the DROP DEFAULT form. DefaultToken serves both forms.
        if (O.DropToken != nullptr) {
          Item(O.DropToken);
          Item(O.DefaultToken);
        }
      }
      break;
    case spMysqlAdd:
      // A constraint among the added columns makes the action type 10; the
      // parentheses and every item stay.
      Paren(false, false);
      DefinitionsAndConstraints(false);
      Paren(true, true);
      break;
    case spMssqlDropItems:
      if (O.DropItems == nullptr) break;
      for (int32_t i = 0; i < O.DropItems->Count(); ++i) {
        auto* item = NodeCast<TLz_DummyNode>(O.DropItems->GetItem(i));
        if (item == nullptr) continue;
        // Each later item carries the "," before it.
        if (i > 0) Item(item->SeparatorToken(), true);
        // Slot 1 is empty for an item that does not repeat the keyword, and Item skips it. DROP
        // COLUMN a, b, CONSTRAINT c gives "COLUMN a", then ", b", then ", CONSTRAINT c".
        Item(item->Slot(1));
        Item(item->Slot(2));
      }
      break;
    case spNameList: {
      // Types 28 and 32 share this composition and differ only in the clause that holds their
      // names; the row has already written the clause's keywords.
      TLz_DummyNode* clause =
          O.OptionType == atoTriggers ? O.TriggerClause : O.CheckConstraintClause;
      TLz_List* names = clause != nullptr ? clause->List1() : nullptr;
      if (names == nullptr) break;
      // The names may be bare tokens or nodes, so helpers that accept both take over: one hands
      // them to the visitor, the other makes the text. Plain and formatted output get the same
      // text here.
      if (E.Walking()) {
        IterateTokenOrNodeList(names, E.Visitor);
      } else {
        E.Blank().Lit(GetTokenOrNodeListPrettyText(names, false));
      }
      Started = true;
      break;
    }
    case spOracleWords:
      // The forms exclude one another and the first that is set wins. In the last one SecondWord
      // may be nil, which leaves a single word.
      if (O.SingleWord != nullptr) {
        Item(O.SingleWord);
      } else if (O.SecondSingleWord != nullptr) {
        Item(O.SecondSingleWord);
      } else if (O.TableRenameToken != nullptr) {
        Item(O.TableRenameToken);
        Item(O.TableRenameToToken);
        Item(O.NewTableName);
      } else {
        Item(O.FirstWord);
        Item(O.SecondWord);
      }
      break;
  }
}

// Returns the address of the token it was given, so the token must stay in place for as long as an
// option field points to it.
TSourceToken* LiteralWord(TSourceToken& Token, const char16_t* Text) {
  Token.SetLiteralText(Text);
  return &Token;
}

}  // namespace

// The words the option reads as where its action has none of its own. An
// ALTER TABLE script makes an option per action: its words are made in one
// block and refer to their texts instead of copying them.
struct TLzAlterTableOption::TOwnWords {
  // Held through a pointer by the option and never moved, so the option's word fields can point
  // straight at these members. A grammar that puts a source word in such a field changes only the
  // pointer.
  TSourceToken Add, Foreign, Key, Unique, Primary, Index;
};

TLzAlterTableOption::TLzAlterTableOption(TLzComponent* AOwner)
    : TLz_Node(AOwner),
      ColumnDefinitions(std::make_unique<TLzFieldList>(false)),
      Constraints(std::make_unique<TLzConstraintList>(false)) {
  // The definition and constraint lists exist from here until destruction, so other methods use
  // them without a null test; ColumnList, made on demand, does need one.
  NodeKind = nkAlterTableOption;
  FOwnWords = std::make_unique<TOwnWords>();
  // Only these six words are preset. The other word fields stay nil until a grammar sets them, and
  // the text relies on that: a nil DropToken, for instance, tells one ALTER COLUMN form from
  // another.
  ActionToken = LiteralWord(FOwnWords->Add, u"add");
  ForeignToken = LiteralWord(FOwnWords->Foreign, u"foreign");
  KeyToken = LiteralWord(FOwnWords->Key, u"key");
  UniqueToken = LiteralWord(FOwnWords->Unique, u"unique");
  PrimaryToken = LiteralWord(FOwnWords->Primary, u"primary");
  IndexToken = LiteralWord(FOwnWords->Index, u"index");
}

TLzAlterTableOption::~TLzAlterTableOption() {
  // The lists let go of their entries first, before the members and then the base class are
  // destroyed.
  ColumnDefinitions->Clear();
  Constraints->Clear();
}

TLz_AttrList* TLzAlterTableOption::GetColumnList() {
  // Callers that only read, such as the rows of the table and FileColumnsUnderTable, look at
  // ColumnList directly, so asking for text never creates an empty list.
  if (!ColumnList) ColumnList = std::make_unique<TLz_AttrList>(false);
  return ColumnList.get();
}

void TLzAlterTableOption::Compose(TLzEmitter& E) {
  // The row is looked up anew at each call. This matters because Analyze can turn type 0 into type
  // 10, after which the same option is written and walked by a different row.
  if (const TRow* row = FindRow(OptionType, DbVendor)) TWriter(*this, E).Row(*row);
}

WideString TLzAlterTableOption::GetAsText() {
  return TLzEmitter::TextOf(false, [this](TLzEmitter& E) { Compose(E); });
}

WideString TLzAlterTableOption::GetPrettyText() {
  return TLzEmitter::TextOf(true, [this](TLzEmitter& E) { Compose(E); });
}

void TLzAlterTableOption::Iterate(TLzVisitorAbs* Visitor) {
  LZ_ASSERT(Visitor != nullptr, "Visitor unassigned");
  WalkFrame(Visitor, [&] {
    Visitor->PreVisit(this);
    // The visitor meets the option's parts between PreVisit and PostVisit, in the order in which
    // the text is written.
    TLzEmitter::WalkOf(Visitor, [this](TLzEmitter& E) { Compose(E); });
    Visitor->PostVisit(this);
  });
}

// ---- analysis -------------------------------------------------------------------------------

void TLzAlterTableOption::AddColumnDefinition(TLzColumnDef* Definition) {
  // The field stands for the definition in the model: it shares the definition's name token and
  // data type rather than rebuilding them from text.
  auto* field = new TLzField(this);
  field->SetKind(kFieldColumnDef);
  TLzField::TColumnParts& column = field->MutableColumn();
  column.ColumnNameToken = Definition->ColumnNameToken;
  // The mark is needed later: FileColumnsUnderTable files a name only if its token is marked as a
  // field.
  if (column.ColumnNameToken != nullptr) column.ColumnNameToken->DbObjType = dotField;
  column.DataType = Definition->DataType;
  auto* statement = Ownstmt();
  if (Definition->Constraints != nullptr) {
    for (int32_t i = 0; i < Definition->Constraints->Count(); ++i) {
      auto* constraint = NodeCast<TLzConstraint>(Definition->Constraints->GetItem(i));
      if (constraint == nullptr) continue;
      constraint->Analyze(this, statement, 63);
      // Constraints written inside a column definition go to that column's field. The option's own
      // Constraints list takes those that stand beside the columns.
      field->GetConstraints()->Add(constraint);
    }
  }
  field->SourceNode = Definition;
  // ColumnDefs asks the field, not the parse node, for the comma before it, so the separator has
  // to be carried over.
  field->SetSeparatorToken(Definition->SeparatorToken());
  ColumnDefinitions->Add(field);
}

void TLzAlterTableOption::AddElements() {
  auto* statement = Ownstmt();
  // Splits the mixed list by node kind into ColumnDefinitions and Constraints; an element of any
  // other kind is left out of both.
  for (int32_t i = 0; i < Elements->Count(); ++i) {
    TLz_Node* element = AsNode(Elements->GetItem(i));
    if (element == nullptr) continue;
    if (element->NodeKind == nkColumnDef) {
      AddColumnDefinition(KindCast<TLzColumnDef>(element));
    } else if (auto* constraint = NodeCast<TLzConstraint>(element)) {
      constraint->Analyze(this, statement, 63);
      Constraints->Add(constraint);
      // One constraint is enough: ADD (a int, CHECK (a > 0)) goes from type 0 to 10, and the
      // vendor's type 10 row writes it from then on. MODIFY keeps its type. Analyze tests the type
      // after this call, so it sees the new value.
      if (OptionType == atoAddColumns) OptionType = atoAddConstraints;
    }
  }
}

namespace {

void TypeLast(TLz_Node* Node, TLzDbObjType Kind) {
  if (Node == nullptr) return;
  // In a dotted name the last part is the object itself: in s.t only t gets the mark.
  if (TSourceToken* last = Node->EndToken()) last->DbObjType = Kind;
}
void TypeToken(TLzVisitedAbs* Item, TLzDbObjType Kind) {
  if (TSourceToken* t = AsToken(Item)) t->DbObjType = Kind;
}

}  // namespace

void TLzAlterTableOption::TypeObjectTokens() {
  // Refills the column list from a grammar list and marks every name in it as a field, which both
  // the index or key text and the filing under the table depend on.
  auto columnsOf = [this](TLz_List* List) {
    TLz_AttrList* columns = GetColumnList();
    columns->Clear();
    CopyNodeListToAttrList(List, columns);
    columns->SetObjectType(dotField);
  };
  // WordSlot is where the clause keeps a single column when there is no bracketed list: 3 in DROP
  // COLUMN c, 4 in SET UNUSED COLUMN c, where one more word comes before it.
  auto oracleColumns = [&](int32_t WordSlot) {
    if (ColumnClause == nullptr) return;
    if (ColumnClause->List1() != nullptr) {
      CopyNodeListToAttrList(ColumnClause->List1(), GetColumnList());
      GetColumnList()->SetObjectType(dotField);
    } else {
      TypeToken(ColumnClause->Slot(WordSlot), dotField);
      if (ColumnAttr != nullptr) GetColumnList()->Add(ColumnAttr);
    }
  };
  // Analysed again, the option lists its columns anew.
  if (ColumnList) ColumnList->Clear();
  switch (OptionType) {
    case atoAlterColumn:
      if (DbVendor == DbVMssql && AlterColumnName != nullptr) {
        AlterColumnName->DbObjType = dotField;
        if (ColumnAttr != nullptr) GetColumnList()->Add(ColumnAttr);
      }
      if (DbVendor == DbVDB2 && ColumnAlteration != nullptr) {
        // Here the name comes first in the alteration, so the first token is marked, not the last
        // as for dotted names.
        if (TSourceToken* first = ColumnAlteration->StartToken()) first->DbObjType = dotField;
      }
      if (DbVendor == DbVMysql) TypeLast(ObjectName, dotField);
      break;
    case atoDropColumn:
      if (DbVendor == DbVOracle) oracleColumns(3);
      if (DbVendor == DbVMysql && ColumnAttr != nullptr) {
        TypeLast(ColumnAttr, dotField);
        GetColumnList()->Add(ColumnAttr);
      }
      if (DbVendor == DbVMssql && DropItems != nullptr) {
        for (int32_t i = 0; i < DropItems->Count(); ++i) {
          auto* item = NodeCast<TLz_DummyNode>(DropItems->GetItem(i));
          if (auto* name = item != nullptr ? NodeCast<TLz_Attr>(item->Node1) : nullptr)
            GetColumnList()->Add(name);
        }
        GetColumnList()->SetObjectType(dotField);
      }
      break;
    case atoSetUnusedColumn:
      oracleColumns(4);
      break;
    case atoRenameColumn:
      if (RenameColumnClause != nullptr) {
        // Slot 3 is the old name and slot 5 the new one, with TO between them; both count as
        // columns of the table.
        TypeToken(RenameColumnClause->Slot(3), dotField);
        TypeToken(RenameColumnClause->Slot(5), dotField);
      }
      break;
    case atoAddIndex:
      if (IndexName != nullptr) IndexName->DbObjType = dotIndex;
      columnsOf(KeyColumns);
      break;
    case atoAddPrimaryKey:
    case atoAddUnique:
      columnsOf(KeyColumns);
      break;
    case atoAddForeignKey:
      columnsOf(KeyColumns);
      if (References != nullptr) References->Analyze(this, Ownstmt(), 63);
      break;
    case atoDropUnique:
      if (UniqueColumns != nullptr) columnsOf(UniqueColumns);
      break;
    case atoOracleWords:
      if (TableRenameToken != nullptr && NewTableName != nullptr) NewTableName->DbObjType = dotTable;
      break;
    case atoTriggers:
      if (TriggerClause != nullptr && TriggerClause->List1() != nullptr) {
        TLz_List* names = TriggerClause->List1();
        for (int32_t i = 0; i < names->Count(); ++i) {
          // A trigger given as a bare word is a token and is marked directly; a dotted one is a
          // node, and only its last part is marked, trg in dbo.trg.
          if (TSourceToken* t = AsToken(names->GetItem(i))) {
            t->DbObjType = dotTrigger;
          } else {
            TypeLast(AsNode(names->GetItem(i)), dotTrigger);
          }
        }
      }
      break;
    default:
      break;
  }
}

// The columns the action adds, changes, drops, renames or constrains are
// columns of the altered table: filed under its name, as a table
// definition's are, so that whoever lists a table's columns finds them.
void TLzAlterTableOption::FileColumnsUnderTable() {
  // The statement is used without a null test, so the caller must make sure there is one, as
  // Analyze does.
  TCustomSqlStatement* statement = Ownstmt();
  TLzTable* target = statement->TargetTable;
  TSourceToken* table =
      target != nullptr && target->NameAttr != nullptr ? target->NameAttr->GetLastToken() : nullptr;
  // Without a target whose last name part is marked as a table, there is nothing to file under and
  // every column is left unfiled.
  if (table == nullptr || table->DbObjType != dotTable) return;
  const auto file = [&](TLz_Node* Sender, TSourceToken* Column) {
    // This test is why TypeObjectTokens must run first: an unmarked token is silently passed over.
    // It also lets the loops below offer tokens that may not be columns.
    if (Column != nullptr && Column->DbObjType == dotField)
      LinkFieldToken(statement, Sender, Column, table, true);
  };
  const auto fileNames = [&](TLz_List* Names) {
    // The null test sits in the loop condition, so a constraint without a column list files
    // nothing.
    for (int32_t i = 0; Names != nullptr && i < Names->Count(); ++i) {
      if (auto* name = NodeCast<TLz_Attr>(Names->GetItem(i))) file(name, name->GetLastToken());
    }
  };
  for (int32_t i = 0; i < ColumnDefinitions->Count(); ++i) {
    TLzField* field = ColumnDefinitions->GetField(i);
    file(field, field->Column().ColumnNameToken);
  }
  for (int32_t i = 0; i < Constraints->Count(); ++i) {
    TLzConstraint* c = Constraints->GetItem(i);
    fileNames(c->ColumnList);
    file(c, c->DefaultMiddleToken2);
  }
  for (int32_t i = 0; ColumnList != nullptr && i < ColumnList->Count(); ++i) {
    TLz_Attr* name = ColumnList->GetItem(i);
    file(name, name->GetLastToken());
  }
  // TypeObjectTokens marks the two names of a rename but does not put them in ColumnList, so they
  // are filed here straight from their slots.
  if (OptionType == atoRenameColumn && RenameColumnClause != nullptr) {
    file(RenameColumnClause, AsToken(RenameColumnClause->Slot(3)));
    file(RenameColumnClause, AsToken(RenameColumnClause->Slot(5)));
  }
}

int32_t TLzAlterTableOption::Analyze(TCustomSqlStatement* Statement) {
  // Set before anything else, because the helpers below fetch the statement through Ownstmt rather
  // than take it as an argument.
  SetOwnstmt(Statement);
  try {
    // Analysed again, the option makes its definitions and constraints anew.
    ColumnDefinitions->Clear();
    Constraints->Clear();
    if (ColumnDefinition != nullptr && ColumnDefinition->NodeKind == nkColumnDef)
      AddColumnDefinition(KindCast<TLzColumnDef>(ColumnDefinition));
    if (Elements != nullptr) AddElements();
    // Items that are not constraints are passed over, so the vendor branches below can hand in
    // whatever the grammar stored.
    auto addConstraint = [&](TLzVisitedAbs* Item) {
      if (auto* c = NodeCast<TLzConstraint>(Item)) {
        c->Analyze(this, Statement, 63);
        Constraints->Add(c);
      }
    };
    // RENAME names a table, not a column: for RENAME TO s.t2 the mark goes on t2.
    if (OptionType == atoRename) TypeLast(ObjectName, dotTable);
    // Also reached by an option that AddElements has just turned into type 10; its constraints are
    // already collected, and this part adds those the grammar kept in the vendor's own fields.
    if (OptionType == atoAddConstraints) {
      if (DbVendor == DbVOracle) {
        if (ConstraintElements != nullptr) {
          for (int32_t i = 0; i < ConstraintElements->Count(); ++i)
            addConstraint(ConstraintElements->GetItem(i));
        } else {
          addConstraint(SingleConstraint);
        }
      } else if (DbVendor == DbVMssql && ConstraintList != nullptr) {
        for (int32_t i = 0; i < ConstraintList->Count(); ++i) addConstraint(ConstraintList->GetItem(i));
      } else if (DbVendor == DbVDB2) {
        addConstraint(Constraint);
      }
    }
    // Definitions and constraints are collected even without a statement, but marking and filing
    // names needs one. The order is fixed: filing reads the marks and the column list that
    // TypeObjectTokens makes.
    if (Ownstmt() != nullptr) {
      TypeObjectTokens();
      FileColumnsUnderTable();
    }
  } catch (const std::exception&) {
    // Nothing is rolled back: what was collected or marked before the failure stays, and the next
    // Analyze clears the lists. Only exceptions derived from std::exception become -1; others pass
    // on to the caller.
    return -1;
  }
  return 0;
}

}  // namespace lz
