// Builders the actions of the SQL Server table, index and view statements
// (mssqlddl.y) share. They make the raw nodes every dialect's CREATE TABLE,
// ALTER TABLE, CREATE INDEX and CREATE VIEW statements read. Included by the
// generated parser source only.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "parse/grammaractions.h"
#include "parse/lzyacclib.h"
#include "parse/mssql/mssqlexpractions.h"
#include "statementstructure/altertable.h"
#include "statementstructure/lzconstraint.h"

namespace lz::mssqlgrammar {

// ---- CREATE TABLE

// The words between CREATE and TABLE, with the kind they make; always a
// node, with kind 0 and no words when none are written.
inline TLz_Node* TemporaryWords(P_* P, int32_t Kind, TSourceToken* First = nullptr,
                                TSourceToken* Second = nullptr) {
  // CreateTable reads the kind from this node without a null test, so the rule has to yield a node
  // even where no word stands.
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Kind;
  // Second is looked at only when First is given, so a single word has to come in as First.
  if (First != nullptr) d->SetSlots(First, Second);
  return d;
}
// The common start of TableWithElements and TableAsQuery. It returns the typed node, so both can
// go on filling it without a cast.
inline TLz_CreateTableStmt* CreateTable(P_* P, TSourceToken* Create, TLz_Node* Temporary,
                                        TSourceToken* Table, TLz_Attr* Name) {
  auto* c = P->NewNode<TLz_CreateTableStmt>();
  auto* words = KindCast<TLz_DummyNode>(Temporary);
  c->CreateKeywordsPart = words;
  // The kind is narrowed to eight bits, so it must stay between 0 and 255; 256 would read as 0.
  c->TemporaryKind = static_cast<uint8_t>(words->IntValue1);
  c->TableName = Name;
  Kws(c, Create, Table);
  return c;
}
inline TLz_Node* TableWithElements(P_* P, TSourceToken* Create, TLz_Node* Temporary,
                                   TSourceToken* Table, TLz_Attr* Name, TSourceToken* L,
                                   TLz_List* Elements, TSourceToken* Comma, TSourceToken* R,
                                   TLz_Node* OnPart, TLz_Node* TextImage) {
  TLz_CreateTableStmt* c = CreateTable(P, Create, Temporary, Table, Name);
  // The parentheses are handed over after CREATE and TABLE, which keeps the keywords in source
  // order.
  Kws(c, L, R);
  c->ElementList = Elements;
  c->TrailingCommaToken = Comma;
  // Both optional parts are tested first, so a part that is not written leaves its field as the
  // node was made.
  if (OnPart != nullptr) c->OnPart = lz_cast<TLz_MssqlOnFileGroupClause>(OnPart);
  if (TextImage != nullptr) {
    c->TextImageOnPart = TextImage;
    // KeywordAt counts from 0, so 1 picks the second keyword of the clause. The clause node itself
    // is kept beside it.
    c->TextImageOnToken = KeywordAt(TextImage, 1);
  }
  return c;
}
inline TLz_Node* TableAsQuery(P_* P, TSourceToken* Create, TLz_Node* Temporary,
                              TSourceToken* Table, TLz_Attr* Name, TSourceToken* L,
                              TLz_List* Columns, TSourceToken* R, TSourceToken* As,
                              TLz_Node* Query) {
  // The same start as the element form, but the parentheses hold bare column names and the rows
  // come from Query, which has to be a TLz_SelectStmt.
  TLz_CreateTableStmt* c = CreateTable(P, Create, Temporary, Table, Name);
  Kws(c, L, R);
  c->ColumnNameList = Columns;
  c->AsToken = As;
  c->AsQuery = KindCast<TLz_SelectStmt>(Query);
  return c;
}
inline TLz_Node* OnFileGroup(P_* P, int32_t Form, TSourceToken* On, TLz_Attr* Name,
                             TSourceToken* Default, TSourceToken* L, TLz_Attr* Column,
                             TSourceToken* R) {
  auto* o = P->NewNode<TLz_MssqlOnFileGroupClause>();
  o->Form = Form;
  o->OnToken = On;
  // Form decides where Name goes. With 3, as in ON ps(c), ps becomes SchemeNode and c becomes
  // ColumnNode. With another form Name is the filegroup, or Default holds its word, and L, Column
  // and R are not stored.
  if (Form == 3) {
    o->SchemeNode = Name;
    o->LeftParen = L;
    o->ColumnNode = Column;
    o->RightParen = R;
  } else {
    o->FilegroupNode = Name;
    o->FilegroupToken = Default;
  }
  return o;
}
inline TLz_Node* LockClause(P_* P, TSourceToken* Lock, TSourceToken* Mode) {
  auto* o = P->NewNode<TLz_MssqlOnFileGroupClause>();
  // The lock clause shares the node type of the ON clause. OnToken is not set here, so code that
  // reads such a node has to look at Form before it picks a field.
  o->Form = 4;
  o->Form4Keyword = Lock;
  o->Form4Value = Mode;
  return o;
}

// ---- column definitions

inline TLzColumnDef* ColumnDef(P_* P, TSourceToken* Name) {
  // Sets the name token alone; TypedColumn and ComputedColumn each add what their form has.
  auto* c = P->NewNode<TLzColumnDef>();
  c->ColumnNameToken = Name;
  return c;
}
inline TLz_Node* TypedColumn(P_* P, TSourceToken* Name, TLz_Node* Type, TSourceToken* Sparse,
                             TLz_List* Constraints) {
  TLzColumnDef* c = ColumnDef(P, Name);
  // The name also goes in as a keyword here, while ComputedColumn keeps it in ColumnNameToken
  // alone.
  Kw(c, Name);
  c->SetDataType(Type);
  c->ColumnOptionToken = Sparse;
  c->Constraints = Constraints;
  return c;
}
inline TLz_Node* ComputedColumn(P_* P, TSourceToken* Name, TSourceToken* As, TLz_Node* Expr,
                                TSourceToken* Persisted, TSourceToken* Not, TSourceToken* Null) {
  TLzColumnDef* c = ColumnDef(P, Name);
  c->ComputedKeywordToken = As;
  c->ComputedExpression = Expr;
  // Each word has its fixed place and is nil when not written, so the index tells which word it
  // is: AS a * b PERSISTED fills place 0 and leaves 1 and 2 nil.
  c->ComputedTokens[0] = Persisted;
  c->ComputedTokens[1] = Not;
  c->ComputedTokens[2] = Null;
  return c;
}

// ---- constraints

inline TLzConstraint* NewConstraint(P_* P, uint8_t Kind, bool Table) {
  // The constraint builders below get their node here, so the kind and the table flag are set from
  // the start. The other fields depend on the kind.
  auto* c = P->NewNode<TLzConstraint>();
  c->ConstraintKind = Kind;
  c->IsTableConstraint = Table;
  return c;
}
inline TLz_Node* Named(TSourceToken* Constraint, TSourceToken* Name, TLz_Node* Body) {
  // Runs after the body has been built: it adds the name to that same node and hands it back, so
  // the kind and the columns stay as they were.
  auto* c = KindCast<TLzConstraint>(Body);
  c->ConstraintToken = Constraint;
  c->NameToken = Name;
  // The name is kept as text of its own besides the token. Name is read without a null test, so it
  // must be given.
  c->ConstraintName = WideString(Name->GetTokenText().View());
  return c;
}
inline TLz_Node* NullConstraint(P_* P, TSourceToken* Not, TSourceToken* Null) {
  // The kind follows from NOT alone: NOT NULL gives kConstraintNotNull, a bare NULL gives
  // kConstraintNull. Both are column constraints, hence the false.
  TLzConstraint* c = NewConstraint(P, Not != nullptr ? kConstraintNotNull : kConstraintNull, false);
  c->NotToken = Not;
  c->NullToken = Null;
  return c;
}
// [NOT] DEFERRABLE: the server reads no such word, but a script may hold it;
// it stays a constraint of its own so that its words stay in the text.
inline TLz_Node* Deferrability(P_* P, TSourceToken* Not, TSourceToken* Deferrable) {
  // DEFERRABLE and NOT DEFERRABLE get the same kind; NotToken is what tells them apart.
  TLzConstraint* c = NewConstraint(P, kConstraintDeferrability, false);
  c->NotToken = Not;
  c->OptionWordToken = Deferrable;
  return c;
}
// The index part of a UNIQUE or PRIMARY KEY constraint: CLUSTERED or
// NONCLUSTERED, the WITH options and the ON part, each nil when absent.
inline TLz_Node* IndexPart(TLz_Node* Constraint, TSourceToken* Clustered, TLz_Node* With,
                           TLz_Node* On) {
  auto* c = KindCast<TLzConstraint>(Constraint);
  c->ClusterToken = Clustered;
  // A nil With leaves the options field alone, whereas ClusterToken and OnFileGroupClause are
  // overwritten even with nil. Calling this twice on one constraint would therefore lose the first
  // ON part.
  if (With != nullptr) c->IndexOptionsNode = KindCast<TLz_DummyNode>(With);
  c->OnFileGroupClause = On;
  return c;
}
inline TLz_Node* UniqueConstraint(P_* P, bool Table, TSourceToken* Unique) {
  // Makes the constraint with its own word alone. KeyColumns and IndexPart take the finished node
  // and add the column list and the index words to it.
  TLzConstraint* c = NewConstraint(P, kConstraintUnique, Table);
  c->UniqueToken = Unique;
  return c;
}
inline TLz_Node* PrimaryKey(P_* P, bool Table, TSourceToken* Primary, TSourceToken* Key) {
  TLzConstraint* c = NewConstraint(P, kConstraintPrimaryKey, Table);
  c->PrimaryToken = Primary;
  c->KeyToken = Key;
  return c;
}
inline TLz_Node* KeyColumns(TLz_Node* Constraint, TSourceToken* L, TLz_List* Columns,
                            TSourceToken* R) {
  // Does not look at the kind, so it serves any constraint whose columns stand in parentheses. It
  // changes the node it is given and returns it.
  auto* c = KindCast<TLzConstraint>(Constraint);
  c->LeftParenToken = L;
  c->ColumnList = Columns;
  c->RightParenToken = R;
  return c;
}
inline TLz_Node* CheckConstraint(P_* P, bool Table, TSourceToken* Check, TSourceToken* L,
                                 TLz_Node* Expr, TSourceToken* R) {
  TLzConstraint* c = NewConstraint(P, kConstraintCheck, Table);
  c->CheckToken = Check;
  c->LeftParenToken = L;
  c->Expression = Expr;
  c->RightParenToken = R;
  return c;
}
inline TLz_Node* DefaultConstraint(P_* P, bool Table, TSourceToken* Default, TLz_Node* Expr,
                                   TSourceToken* For, TSourceToken* Column, TSourceToken* With,
                                   TSourceToken* Values) {
  // The tokens are stored in the order they are written: DEFAULT 0 FOR c WITH VALUES puts FOR and
  // c in the two middle tokens, WITH and VALUES in the two suffix tokens. Words not written stay
  // nil.
  TLzConstraint* c = NewConstraint(P, kConstraintDefault, Table);
  c->DefaultToken = Default;
  c->Expression = Expr;
  c->DefaultMiddleToken1 = For;
  c->DefaultMiddleToken2 = Column;
  c->DefaultSuffixToken1 = With;
  c->DefaultSuffixToken2 = Values;
  return c;
}
inline TLz_Node* IdentityConstraint(P_* P, TSourceToken* Identity, TSourceToken* L,
                                    TLz_Node* Seed, TSourceToken* Comma, TLz_Node* Increment,
                                    TSourceToken* R) {
  // IDENTITY(1, 5) gives the seed 1 and the increment 5. The arguments are stored without a test,
  // so the parts a bare IDENTITY lacks come in as nil.
  TLzConstraint* c = NewConstraint(P, kConstraintIdentity, false);
  c->IdentityToken = Identity;
  c->LeftParenToken = L;
  c->IdentitySeed = Seed;
  c->IdentityCommaToken = Comma;
  c->IdentityIncrement = Increment;
  c->RightParenToken = R;
  return c;
}
inline TLz_Node* CollateConstraint(P_* P, TSourceToken* Collate, TSourceToken* Name) {
  TLzConstraint* c = NewConstraint(P, kConstraintCollate, false);
  c->CollateToken = Collate;
  c->CollationNameToken = Name;
  return c;
}
inline TLz_Node* RowGuidCol(P_* P, TSourceToken* Word) {
  TLzConstraint* c = NewConstraint(P, kConstraintRowGuidCol, false);
  // Deferrability uses this token field too, so ConstraintKind has to be read to know which word
  // it holds.
  c->OptionWordToken = Word;
  return c;
}
inline TLz_Node* NotForReplication(P_* P, TSourceToken* Not, TSourceToken* For,
                                   TSourceToken* Replication) {
  TLzConstraint* c = NewConstraint(P, kConstraintNotForReplication, false);
  // The three words go into a carrier node, in Slot1 to Slot3, and not into token fields of the
  // constraint as NOT NULL does.
  auto* words = P->NewNode<TLz_DummyNode>();
  words->SetSlots(Not, For, Replication);
  c->WordsNodeA = words;
  return c;
}
// FOREIGN KEY and its words; the columns (table form) and the REFERENCES
// part are set by those that follow.
inline TLz_Node* ForeignKey(P_* P, bool Table, TSourceToken* Foreign, TSourceToken* Key) {
  TLzConstraint* c = NewConstraint(P, kConstraintForeignKey, Table);
  c->ForeignToken = Foreign;
  // PrimaryKey fills the same KeyToken, so the kind or the token before it tells which key is
  // meant.
  c->KeyToken = Key;
  return c;
}
// REFERENCES table [(columns)] [actions], attached to Constraint; a column
// constraint that starts with it is made here.
inline TLz_Node* References(P_* P, TLz_Node* Constraint, TSourceToken* References,
                            TLz_Attr* Table, TLz_Node* Columns, TLz_Node* Actions) {
  // A constraint handed in keeps its kind: FOREIGN KEY (a) REFERENCES t stays
  // kConstraintForeignKey, while a column's own REFERENCES t becomes kConstraintReferences.
  TLzConstraint* c = Constraint != nullptr ? KindCast<TLzConstraint>(Constraint)
                                           : NewConstraint(P, kConstraintReferences, false);
  auto* r = P->NewNode<TLzConstraintRefClause>();
  r->ReferencesToken = References;
  r->ReferencedTable = Table;
  // The carrier and the list inside it are both kept. Without written columns neither field is
  // touched.
  if (Columns != nullptr) {
    auto* carrier = KindCast<TLz_DummyNode>(Columns);
    r->ColumnsNode = carrier;
    r->ColumnList = carrier->List1();
  }
  if (Actions != nullptr) {
    auto* a = KindCast<TLz_DummyNode>(Actions);
    // Reads the carrier as RefActions or NoRefActions fills it: IntValue1 tells which events are
    // written (0 none, 1 DELETE, 2 UPDATE, 3 two clauses). The first action kind is therefore the
    // one of ON DELETE and the second that of ON UPDATE, even when the script writes UPDATE first.
    r->SetActionClauseKind(static_cast<uint8_t>(a->IntValue1));
    r->ActionNode = a;
    r->SetFirstActionKind(static_cast<uint8_t>(a->IntValue2()));
    r->SetSecondActionKind(static_cast<uint8_t>(a->IntValue3()));
  }
  c->SetRefClause(r);
  return c;
}

// ---- referential actions
// A referential action: its code in IntValue1, its one or two words in
// Slot1 and Slot2.
inline TLz_Node* RefAction(P_* P, int32_t Code, TSourceToken* First, TSourceToken* Second) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Code;
  d->SetSlots(First, Second);
  return d;
}
// ON DELETE or ON UPDATE before the action: the four words ON, DELETE or
// UPDATE, then the action's, in Slot1 to Slot4.
// The clause keeps which event it follows in IntValue2: 1 DELETE, 2 UPDATE.
inline TLz_Node* OnAction(TSourceToken* On, TSourceToken* Event, TLz_Node* Action,
                          bool Delete) {
  auto* d = KindCast<TLz_DummyNode>(Action);
  d->SetIntValue2(Delete ? 1 : 2);
  // The action's own words have to be read before SetSlots writes ON and the event over them. For
  // SET NULL, Slot1 and Slot2 hold SET and NULL; afterwards the slots are ON, DELETE, SET, NULL.
  // The code in IntValue1 is not touched.
  TLzVisitedAbs* first = d->Slot(1);
  TLzVisitedAbs* second = d->Slot(2);
  d->SetSlots(On, Event, first, second);
  return d;
}
// The actions of a REFERENCES clause in source order; whatever the order,
// IntValue2 holds the ON DELETE action and IntValue3 the ON UPDATE one.
inline TLz_Node* RefActions(P_* P, TLz_Node* First, TLz_Node* Second) {
  auto* a = P->NewNode<TLz_DummyNode>();
  auto* f = KindCast<TLz_DummyNode>(First);
  // One clause passes its event on, 1 or 2; two clauses give 3.
  a->IntValue1 = Second == nullptr ? f->IntValue2() : 3;
  // Both codes start at 0, so an event without a clause reads as no action.
  a->SetIntValue2(0);
  a->SetIntValue3(0);
  // Copies the four slots of a clause to Base + 1 onwards and files its code by event. ON UPDATE
  // CASCADE ON DELETE SET NULL puts the first clause in slots 1 to 3 with 4 empty and the second
  // in 5 to 8; IntValue2 then holds the code of SET NULL and IntValue3 that of CASCADE.
  auto take = [&](TLz_DummyNode* Clause, int32_t Base) {
    for (int32_t s = 1; s <= 4; ++s) a->SetSlot(Base + s, Clause->Slot(s));
    if (Clause->IntValue2() == 1) {
      a->SetIntValue2(Clause->IntValue1);
    } else {
      a->SetIntValue3(Clause->IntValue1);
    }
  };
  take(f, 0);
  if (Second != nullptr) take(KindCast<TLz_DummyNode>(Second), 4);
  return a;
}

// No referential action: the carrier says none.
inline TLz_Node* NoRefActions(P_* P) {
  // With this carrier References still sets its ActionNode, with all codes 0; with a null Actions
  // it would set none of them.
  auto* a = P->NewNode<TLz_DummyNode>();
  a->IntValue1 = 0;
  a->SetIntValue2(0);
  a->SetIntValue3(0);
  return a;
}

// ---- ALTER TABLE

inline TLzAlterTableOption* AlterOption(P_* P, uint8_t Type) {
  // Each ALTER TABLE action below starts here. OptionType tells a reader which of the many fields
  // of the node are in use.
  auto* o = P->NewNode<TLzAlterTableOption>();
  o->OptionType = Type;
  return o;
}
inline TLz_Node* AlterTable(P_* P, TSourceToken* Alter, TSourceToken* Table, TLz_Attr* Name,
                            TLz_Node* Option) {
  auto* a = P->NewNode<TLz_alterTableStmt>();
  a->AlterToken = Alter;
  a->TableToken = Table;
  a->TableName = Name;
  // The statement keeps a list, and the one action given becomes its first item.
  a->OptionList = P->NewList(Option, true);
  return a;
}
inline TLz_Node* AlterColumn(P_* P, TSourceToken* Alter, TSourceToken* Column,
                             TSourceToken* Name) {
  // AlterColumnType and AlterColumnProperty build on this. The name is kept as a token and also as
  // an attribute node made from that token.
  TLzAlterTableOption* o = AlterOption(P, atoAlterColumn);
  o->AlterToken = Alter;
  o->AlterColumnKeyword = Column;
  o->AlterColumnName = Name;
  o->ColumnAttr = P->NewAttr(Name);
  return o;
}
inline TLz_Node* AlterColumnType(P_* P, TSourceToken* Alter, TSourceToken* Column,
                                 TSourceToken* Name, TLz_Node* Type, TLz_Node* Collate,
                                 TLz_Node* Null) {
  // The cast needs no check: AlterColumn returns the option node it has just made, typed as a
  // plain node.
  auto* o = static_cast<TLzAlterTableOption*>(AlterColumn(P, Alter, Column, Name));
  o->NewDataType = Type;
  if (Collate != nullptr) o->CollateClause = KindCast<TLz_DummyNode>(Collate);
  if (Null != nullptr) o->NullClause = KindCast<TLz_DummyNode>(Null);
  return o;
}
// ALTER COLUMN c ADD ROWGUIDCOL (Drop nil) or DROP ROWGUIDCOL.
inline TLz_Node* AlterColumnProperty(P_* P, TSourceToken* Alter, TSourceToken* Column,
                                     TSourceToken* Name, TSourceToken* Add, TSourceToken* Drop,
                                     TSourceToken* Property) {
  auto* o = static_cast<TLzAlterTableOption*>(AlterColumn(P, Alter, Column, Name));
  // ADD goes to ActionToken and DROP to DropToken. DropToken is assigned even when nil, so for ADD
  // ROWGUIDCOL it is nil and tells the two forms apart.
  if (Add != nullptr) o->ActionToken = Add;
  o->DropToken = Drop;
  o->ColumnPropertyToken = Property;
  return o;
}
inline TLz_Node* ColumnsAction(P_* P, uint8_t Type, TSourceToken* Action, TLz_List* Defs) {
  // The caller names the type, because actions of different kinds share this shape of one word and
  // a list of definitions.
  TLzAlterTableOption* o = AlterOption(P, Type);
  o->ActionToken = Action;
  o->Elements = Defs;
  return o;
}
inline TLz_Node* AddConstraints(P_* P, TSourceToken* With, TSourceToken* Check,
                                TSourceToken* Add, TLz_List* Constraints) {
  TLzAlterTableOption* o = AlterOption(P, atoAddConstraints);
  // WITH and CHECK stand before ADD in the statement, so WITH CHECK ADD fills all three tokens.
  o->WithToken = With;
  o->CheckToken = Check;
  o->ActionToken = Add;
  o->ConstraintList = Constraints;
  return o;
}
inline TLz_Node* DropColumns(P_* P, TSourceToken* Drop, TLz_List* Items) {
  TLzAlterTableOption* o = AlterOption(P, atoDropColumn);
  o->DropToken = Drop;
  o->DropItems = Items;
  return o;
}
inline TLz_Node* DropItem(P_* P, TSourceToken* Column, TSourceToken* Name) {
  auto* d = P->NewNode<TLz_DummyNode>();
  // The name has its place in Slot2 and the COLUMN word in Slot1; Node1 holds the name again as an
  // attribute node.
  d->SetSlots(Column, Name);
  d->Node1 = P->NewAttr(Name);
  return d;
}
inline TLz_Node* DropConstraint(P_* P, TSourceToken* Drop, TSourceToken* Constraint,
                                TSourceToken* Name) {
  TLzAlterTableOption* o = AlterOption(P, atoDropConstraint);
  o->DropToken = Drop;
  o->ConstraintToken = Constraint;
  // The name is a token here, unlike the ConstraintName of a TLzConstraint, which is text.
  o->ConstraintName = Name;
  return o;
}
// CHECK / NOCHECK CONSTRAINT and ENABLE / DISABLE TRIGGER: the words in the
// clause's keywords (ALL among them), the names in its list.
inline TLz_Node* Toggle(P_* P, uint8_t Type, TSourceToken* W1, TSourceToken* W2,
                        TSourceToken* All, TLz_List* Names) {
  auto* d = P->NewNode<TLz_DummyNode>();
  Kws(d, W1, W2, All);
  // The form with ALL names nothing and so carries no list.
  if (Names != nullptr) d->SetList1(Names);
  TLzAlterTableOption* o = AlterOption(P, Type);
  // Only atoTriggers goes to TriggerClause; any other type lands in CheckConstraintClause, so a
  // new kind of toggle needs a branch of its own.
  if (Type == atoTriggers) {
    o->TriggerClause = d;
  } else {
    o->CheckConstraintClause = d;
  }
  return o;
}

// ---- CREATE INDEX

inline TLz_Node* IndexColumn(P_* P, TLz_Node* Expr, int32_t Order, TSourceToken* Word) {
  auto* d = P->NewNode<TLz_DummyNode>();
  // The order code is set even when no ASC or DESC is written; Slot1 holds the word only when
  // there is one.
  d->IntValue1 = Order;
  d->Node1 = Expr;
  if (Word != nullptr) d->SetSlots(Word);
  return d;
}
inline TLz_Node* IndexOptions(P_* P, TLz_Node* Include, TLz_Node* With, TLz_Node* On) {
  // The three parts are independent of each other, and a missing one leaves its field alone.
  // CreateIndex accepts a null in place of this whole node.
  auto* o = P->NewNode<TLz_CreateIndexOption>();
  if (Include != nullptr) o->IncludePart = lz_cast<TLz_CreateIndexOption_Include>(Include);
  if (With != nullptr) o->WithPart = lz_cast<TLz_CreateIndexOption_With>(With);
  if (On != nullptr) o->OnPart = lz_cast<TLz_CreateIndexOption_On>(On);
  return o;
}
inline TLz_Node* CreateIndex(P_* P, TSourceToken* Create, TLz_Node* Unique,
                             TSourceToken* Clustered, TSourceToken* Index, TLz_Attr* Name,
                             TSourceToken* On, TLz_Attr* Table, TSourceToken* L,
                             TLz_List* Columns, TSourceToken* R, TLz_Node* Options) {
  auto* c = P->NewNode<TLz_CreateIndexSqlStatement>();
  // Unique is read without a null test, so the grammar has to pass a carrier even when the word is
  // not written. The carrier holds the index kind in IntValue1 and the word in Slot1.
  auto* u = KindCast<TLz_DummyNode>(Unique);
  c->CreateToken = Create;
  c->IndexKind = static_cast<uint8_t>(u->IntValue1);
  c->UniqueToken = AsToken(u->Slot(1));
  c->ClusteredToken = Clustered;
  c->IndexToken = Index;
  c->IndexName = Name;
  c->OnToken = On;
  c->TableName = Table;
  c->LeftParen = L;
  c->ColumnList = Columns;
  c->RightParen = R;
  if (Options != nullptr) c->IndexOption = lz_cast<TLz_CreateIndexOption>(Options);
  return c;
}

// ---- CREATE and ALTER VIEW

inline TLz_Node* CreateView(P_* P, TSourceToken* CreateOrAlter, TSourceToken* View,
                            TLz_Attr* Name, TLz_Node* Columns, TLz_Node* Attributes,
                            TSourceToken* As, TLz_Node* Query, TSourceToken* With,
                            TSourceToken* Check, TSourceToken* Option) {
  auto* v = P->NewNode<TLz_CreateViewSqlStatement>();
  // CREATE VIEW and ALTER VIEW make the same node; the first keyword is what tells them apart.
  Kws(v, CreateOrAlter, View, As);
  v->ViewName = Name;
  if (Columns != nullptr) {
    // The carrier node and the list in it are both kept, as References does with its columns.
    v->ColumnAliasNode = Columns;
    v->ColumnAliasList = KindCast<TLz_DummyNode>(Columns)->List1();
  }
  if (Attributes != nullptr) v->ViewAttribute = lz_cast<TLz_CreateViewAttribute>(Attributes);
  v->Query = KindCast<TLz_SelectStmt>(Query);
  // WITH stands for the whole of WITH CHECK OPTION: the clause node and the CheckOption value are
  // set together or not at all.
  if (With != nullptr) {
    auto* d = P->NewNode<TLz_DummyNode>();
    Kws(d, With, Check, Option);
    v->CheckOptionClause = d;
    v->CheckOption = 2;
  }
  return v;
}

}  // namespace lz::mssqlgrammar
