// Builders of the DB2 grammar's table, index and view definitions
// (db2ddl.y): CREATE TABLE with its DB2 clauses, CREATE INDEX and VIEW, the
// DROPs and ALTER TABLE's actions. They make the standard raw nodes and the
// DB2 clause nodes of nodes/rawdb2nodes.h. Included by the generated parser
// source only.
#pragma once

#include <cstdint>
#include <iterator>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawclauses.h"
#include "nodes/rawdb2nodes.h"
#include "nodes/rawnodes.h"
#include "parse/grammaractions.h"
#include "parse/lzyacclib.h"
#include "parse/sqlbuilders.h"
#include "statementstructure/altertable.h"

namespace lz::db2grammar {

using namespace lz::grammar;

// ---- CREATE TABLE

inline TLz_CreateTableStmt* CreateTable(P_* P, TSourceToken* Create, TSourceToken* Table,
                                        TLz_Attr* Name) {
  auto* c = P->NewNode<TLz_CreateTableStmt>();
  c->TableName = Name;
  // Only the opening words and the name are set here. The caller hands the node on to
  // TableWithElements, TableAsQuery, TableStaging or TableLike, which fills in the rest and
  // returns the same node.
  Kws(c, Create, Table);
  return c;
}

// The clauses after the elements, in the slots the statement writes them
// from: partitioning, ORGANIZE BY, DATA CAPTURE, IN, OPTIONS.
inline TLz_Node* TableWithElements(TLz_CreateTableStmt* C, TSourceToken* L, TLz_List* Elements,
                                   TSourceToken* R, TLz_Node* Partitioning, TLz_Node* Organize,
                                   TLz_Node* Capture, TLz_Node* Tablespace, TLz_Node* Options) {
  Kws(C, L, R);
  C->ElementList = Elements;
  // The slot numbers do not follow the parameter order: partitioning goes to slot 4, ORGANIZE BY
  // to 1, DATA CAPTURE to 2, the tablespace to 3 and OPTIONS to 5. Swapping two of them would move
  // a clause in the written statement.
  C->Db2Clause4 = Partitioning;
  C->Db2Clause1 = Organize;
  C->Db2Clause2 = Capture;
  C->Db2Clause3 = Tablespace;
  C->Db2Clause5 = Options;
  return C;
}

// The table defined by a query: its column names, AS, the query and the options after it. Query
// has to be a select statement node, as AsQuery holds that type.
inline TLz_Node* TableAsQuery(TLz_CreateTableStmt* C, TSourceToken* L, TLz_List* Columns,
                              TSourceToken* R, TSourceToken* As, TLz_Node* Query,
                              TLz_Node* QueryOptions) {
  Kws(C, L, R);
  C->ColumnNameList = Columns;
  C->AsToken = As;
  C->AsQuery = KindCast<TLz_SelectStmt>(Query);
  C->Db2QueryOptions = QueryOptions;
  return C;
}

// A staging table: the base whose changes it takes, and its column names
// when written.
inline TLz_Node* TableStaging(TLz_CreateTableStmt* C, TSourceToken* L, TLz_List* Columns,
                              TSourceToken* R, TSourceToken* For, TLz_Attr* Base,
                              TSourceToken* Propagate, TSourceToken* Immediate) {
  // The parentheses belong to the column names, so they become keyword tokens only when a list was
  // written.
  if (Columns != nullptr) Kws(C, L, R);
  C->ColumnNameList = Columns;
  C->ForToken = For;
  C->BaseTable = Base;
  C->PropagateToken = Propagate;
  C->ImmediateToken = Immediate;
  return C;
}

// The table copied from another: only LIKE and the source's name are added, and the element list
// and clause slots stay as the new node had them.
inline TLz_Node* TableLike(TLz_CreateTableStmt* C, TSourceToken* Like, TLz_Attr* Source) {
  C->LikeToken = Like;
  C->LikeSource = Source;
  return C;
}

// One key column of ORGANIZE BY KEY SEQUENCE with its range. The bounds are kept as plain tokens,
// not as expressions: for id STARTING FROM 1 ENDING AT 100, StartingConstant is the token 1 and
// EndingConstant the token 100.
inline TLz_Node* KeySpec(P_* P, TSourceToken* Column, TSourceToken* Starting, TSourceToken* From,
                         TSourceToken* Start, TSourceToken* Ending, TSourceToken* At,
                         TSourceToken* End) {
  auto* k = P->NewNode<TLz_Db2SequenceKeySpec>();
  k->ColumnToken = Column;
  k->StartingToken = Starting;
  k->FromToken = From;
  k->StartingConstant = Start;
  k->EndingToken = Ending;
  k->AtToken = At;
  k->EndingConstant = End;
  return k;
}

// ORGANIZE BY [DIMENSIONS] ( rows ): the rows as a VALUES clause without
// its word.
inline TLz_Node* OrganizeByRows(P_* P, TSourceToken* Organize, TSourceToken* By,
                                TSourceToken* Dimensions, TSourceToken* L, TLz_List* Rows,
                                TSourceToken* R) {
  auto* o = P->NewNode<TLz_Db2OrganizeBy>();
  o->OrganizeToken = Organize;
  o->ByToken = By;
  o->DimensionsToken = Dimensions;
  o->LeftParen = L;
  // The wrapper gets its rows and no keyword, which is what keeps VALUES out of it. DimensionNode
  // marks this form; OrganizeByKeys fills KeyList instead.
  auto* v = P->NewNode<TLz_ValueClause>();
  v->RowList = Rows;
  o->DimensionNode = v;
  o->RightParen = R;
  return o;
}

// ORGANIZE BY KEY SEQUENCE ( keys ) and the overflow words: the same node kind as OrganizeByRows
// makes, with KeyList set and DimensionNode left alone. Action is the word written before
// OVERFLOW.
inline TLz_Node* OrganizeByKeys(P_* P, TSourceToken* Organize, TSourceToken* By,
                                TSourceToken* Key, TSourceToken* Sequence, TSourceToken* L,
                                TLz_List* Keys, TSourceToken* R, TSourceToken* Action,
                                TSourceToken* Overflow) {
  auto* o = P->NewNode<TLz_Db2OrganizeBy>();
  o->OrganizeToken = Organize;
  o->ByToken = By;
  o->KeyToken = Key;
  o->SequenceToken = Sequence;
  o->LeftParen = L;
  o->KeyList = Keys;
  o->RightParen = R;
  o->OverflowKeyword = Action;
  o->OverflowToken = Overflow;
  return o;
}

// IN name. This makes the node that IndexTablespace and LongTablespace add to, so it has to run
// before either of them.
inline TLz_Node* Tablespace(P_* P, TSourceToken* In, TSourceToken* Name) {
  auto* t = P->NewNode<TLz_Db2InTablespace>();
  t->InToken = In;
  t->TablespaceName = Name;
  return t;
}
// INDEX IN name, added to the node Tablespace returned. T comes back unchanged in identity, so a
// further part can be added to the result.
inline TLz_Node* IndexTablespace(TLz_Node* T, TSourceToken* Index, TSourceToken* In,
                                 TSourceToken* Name) {
  auto* t = lz_cast<TLz_Db2InTablespace>(T);
  t->IndexToken = Index;
  t->IndexInToken = In;
  t->IndexTablespaceName = Name;
  return t;
}
// LONG IN name, added in the same way. It writes fields of its own, so it works with or without
// the INDEX part.
inline TLz_Node* LongTablespace(TLz_Node* T, TSourceToken* Long, TSourceToken* In,
                                TSourceToken* Name) {
  auto* t = lz_cast<TLz_Db2InTablespace>(T);
  t->LongToken = Long;
  t->LongInToken = In;
  t->LongTablespaceName = Name;
  return t;
}

// PARTITIONING KEY ( columns ) with USING HASHING; the result goes into the statement through
// TableWithElements' Partitioning parameter.
inline TLz_Node* PartitioningKey(P_* P, TSourceToken* Partitioning, TSourceToken* Key,
                                 TSourceToken* L, TLz_List* Columns, TSourceToken* R,
                                 TSourceToken* Using, TSourceToken* Hashing) {
  auto* p = P->NewNode<TLz_Db2CreateTablePartition>();
  p->PartitioningToken = Partitioning;
  p->KeyToken = Key;
  p->LeftParen = L;
  p->ColumnList = Columns;
  p->RightParen = R;
  p->UsingToken = Using;
  p->HashingToken = Hashing;
  return p;
}
// The one-word form of the same clause: SingleKeyword is the only field set, which tells it from
// the key form.
inline TLz_Node* Replicated(P_* P, TSourceToken* Word) {
  auto* p = P->NewNode<TLz_Db2CreateTablePartition>();
  p->SingleKeyword = Word;
  return p;
}

// OPTIONS ( items ), the node for the last clause parameter of TableWithElements.
inline TLz_Node* TableOptions(P_* P, TSourceToken* Options, TSourceToken* L, TLz_List* Items,
                              TSourceToken* R) {
  auto* o = P->NewNode<TLz_Db2CreateTableOptions>();
  o->OptionsToken = Options;
  o->LeftParen = L;
  o->OptionList = Items;
  o->RightParen = R;
  return o;
}

// WITH NO DATA (form 1) or DATA INITIALLY DEFERRED REFRESH ... (form 2).
inline TLz_Node* QueryTableOptions(P_* P, int32_t Form, TSourceToken* W1, TSourceToken* W2,
                                   TSourceToken* W3, TSourceToken* W4 = nullptr,
                                   TSourceToken* W5 = nullptr, TLz_Node* Optimization = nullptr,
                                   TLz_Node* Maintained = nullptr) {
  auto* m = P->NewNode<TLz_Db2MaterializedQueryTableOptions>();
  m->Form = Form;
  // The two forms share Keyword3 for the word DATA. WITH NO DATA fills Keyword1, Keyword2 and
  // Keyword3 in turn, while DATA INITIALLY DEFERRED REFRESH puts its first word in Keyword3 and
  // goes on with Token2, Token3 and Token4. W4 and later arguments are ignored in form 1.
  if (Form == 1) {
    m->Keyword1 = W1;
    m->Keyword2 = W2;
    m->Keyword3 = W3;
  } else {
    m->Keyword3 = W1;
    m->Token2 = W2;
    m->Token3 = W3;
    m->Token4 = W4;
    m->Token5 = W5;
    if (Optimization != nullptr) m->QueryOptimizationPart = KindCast<TLz_DummyNode>(Optimization);
    if (Maintained != nullptr) m->MaintenancePart = KindCast<TLz_DummyNode>(Maintained);
  }
  return m;
}

// ---- CREATE INDEX and VIEW, DROP

inline TLz_Node* IndexColumn(P_* P, TLz_Node* Expr, int32_t Order, TSourceToken* Word) {
  // The sort order is kept twice: as a number in IntValue1, given by the caller in every case, and
  // as a slot token only where the word was written.
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Order;
  d->Node1 = Expr;
  if (Word != nullptr) d->SetSlots(Word);
  return d;
}

// CREATE [UNIQUE] INDEX name ON table ( columns ). The words go into named fields rather than
// through Kws, and UNIQUE sets both its token and IndexKind, 1 with it and 0 without.
inline TLz_Node* CreateIndex(P_* P, TSourceToken* Create, TSourceToken* Unique,
                             TSourceToken* Index, TLz_Attr* Name, TSourceToken* On,
                             TLz_Attr* Table, TSourceToken* L, TLz_List* Columns,
                             TSourceToken* R) {
  auto* c = P->NewNode<TLz_CreateIndexSqlStatement>();
  c->CreateToken = Create;
  c->IndexKind = Unique != nullptr ? 1 : 0;
  c->UniqueToken = Unique;
  c->IndexToken = Index;
  c->IndexName = Name;
  c->OnToken = On;
  c->TableName = Table;
  c->LeftParen = L;
  c->ColumnList = Columns;
  c->RightParen = R;
  return c;
}

// WITH CHECK OPTION (2) or WITH READ ONLY (1), [CONSTRAINT name]: the
// words the clause's keyword tokens.
inline TLz_Node* CheckOption(P_* P, int32_t Kind, TSourceToken* With, TSourceToken* W2,
                             TSourceToken* W3, TSourceToken* Constraint = nullptr,
                             TSourceToken* Name = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Kind;
  Kws(d, With, W2, W3, Constraint, Name);
  // The name is stored as text besides its token because CreateView takes the constraint's name
  // from Text1.
  if (Name != nullptr) d->SetText1(Name->GetTokenText().View());
  return d;
}

// CREATE [OR REPLACE] [FORCE] VIEW: the keyword tokens CREATE, VIEW, AS,
// then OR and REPLACE, as the statement reads them.
inline TLz_Node* CreateView(P_* P, TSourceToken* Create, TSourceToken* Or, TSourceToken* Replace,
                            TSourceToken* Force, TSourceToken* View, TLz_Attr* Name,
                            TLz_Node* Columns, TSourceToken* As, TLz_Node* Query,
                            TLz_Node* Check) {
  auto* v = P->NewNode<TLz_CreateViewSqlStatement>();
  Kws(v, Create, View, As, Or, Replace);
  v->OrReplace = Or != nullptr;
  v->ForceKind = Force != nullptr ? 1 : 0;
  v->ForceToken = Force;
  v->ViewName = Name;
  // The alias list stays reachable both through its carrier and directly, so both fields refer to
  // one list and a change to it shows in both.
  if (Columns != nullptr) {
    v->ColumnAliasNode = Columns;
    v->ColumnAliasList = KindCast<TLz_DummyNode>(Columns)->List1();
  }
  v->Query = KindCast<TLz_SelectStmt>(Query);
  if (Check != nullptr) {
    // Check is a carrier as CheckOption makes it: its IntValue1 becomes the view's CheckOption, so
    // WITH CHECK OPTION gives 2 and WITH READ ONLY gives 1.
    auto* c = KindCast<TLz_DummyNode>(Check);
    v->CheckOptionClause = c;
    v->CheckOption = static_cast<uint8_t>(c->IntValue1);
    v->ConstraintName = WideString(c->Text1());
  }
  return v;
}

// DROP TABLE name [CASCADE CONSTRAINTS]: the two optional words are keyword tokens and also have
// fields of their own.
inline TLz_Node* DropTable(P_* P, TSourceToken* Drop, TSourceToken* Table, TLz_Attr* Name,
                           TSourceToken* Cascade, TSourceToken* Constraints) {
  auto* d = P->NewNode<TLz_DropTableStmt>();
  Kws(d, Drop, Table, Cascade, Constraints);
  d->TableName = Name;
  d->CascadeToken = Cascade;
  d->ConstraintsToken = Constraints;
  return d;
}

// DROP INDEX name [FORCE]: OptionFlag records whether FORCE was written, and its token goes only
// to Kws.
inline TLz_Node* DropIndex(P_* P, TSourceToken* Drop, TSourceToken* Index, TLz_Attr* Name,
                           TSourceToken* Force) {
  auto* d = P->NewNode<TLz_DropIndexSqlStatement>();
  Kws(d, Drop, Index, Force);
  d->IndexName = Name;
  d->OptionFlag = Force != nullptr;
  return d;
}

// DROP VIEW name [CASCADE CONSTRAINTS]: OptionFlag follows CASCADE alone; unlike DropTable, no
// separate fields keep the two words.
inline TLz_Node* DropView(P_* P, TSourceToken* Drop, TSourceToken* View, TLz_Attr* Name,
                          TSourceToken* Cascade, TSourceToken* Constraints) {
  auto* d = P->NewNode<TLz_DropViewSqlStatement>();
  Kws(d, Drop, View, Cascade, Constraints);
  d->ViewName = Name;
  d->OptionFlag = Cascade != nullptr;
  return d;
}

// ---- ALTER TABLE

inline TLz_Node* AlterTable(P_* P, TSourceToken* Alter, TSourceToken* Table, TLz_Attr* Name,
                            TLz_List* Actions) {
  auto* a = P->NewNode<TLz_alterTableStmt>();
  a->AlterToken = Alter;
  a->TableToken = Table;
  a->TableName = Name;
  // The actions are the option nodes that the builders below start with AlterOption.
  a->OptionList = Actions;
  return a;
}

// The common start of each ALTER TABLE action. OptionType says which of the node's many fields are
// meaningful, so a builder has to fill the fields that go with the type it passes here.
inline TLzAlterTableOption* AlterOption(P_* P, uint8_t Type) {
  auto* o = P->NewNode<TLzAlterTableOption>();
  o->OptionType = Type;
  return o;
}

// A table option kept as its words (type 36).
inline TLz_Node* TableOptionWords(P_* P, TSourceToken* W1, TSourceToken* W2 = nullptr,
                                  TSourceToken* W3 = nullptr, TSourceToken* W4 = nullptr,
                                  TSourceToken* W5 = nullptr, TSourceToken* W6 = nullptr,
                                  TSourceToken* W7 = nullptr) {
  TLzAlterTableOption* o = AlterOption(P, 36);
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(W1, W2, W3, W4, W5, W6, W7);
  o->TableOptionClause = d;
  return o;
}

// ADD [COLUMN] definition (type 0).
inline TLz_Node* AddColumn(P_* P, TSourceToken* Add, TSourceToken* Column, TLz_Node* Definition) {
  TLzAlterTableOption* o = AlterOption(P, 0);
  o->ActionToken = Add;
  o->ColumnKeyword = Column;
  // Elements is a list, so the single definition is wrapped in a list of one.
  o->Elements = P->NewList(Definition, true);
  return o;
}

// ADD with a clause: type 10 is a constraint and goes into Constraint, while every other type goes
// into AddClause.
inline TLz_Node* AddClause(P_* P, uint8_t Type, TSourceToken* Add, TLz_Node* Clause) {
  TLzAlterTableOption* o = AlterOption(P, Type);
  o->ActionToken = Add;
  if (Type == 10) {
    o->Constraint = Clause;
  } else {
    o->AddClause = Clause;
  }
  return o;
}

// ADD RESTRICT ON DROP (35) and DROP RESTRICT ON DROP (23).
// The action types of DB2's DROP forms, in the order of their drop kinds
// (1 PRIMARY KEY .. 7 RESTRICT ON DROP).
inline uint8_t Db2DropKind(uint8_t Type) {
  // The position in this table is the mapping, so the entries must not be sorted: 18 stands first
  // and gives 1, while 17 stands fifth and gives 5.
  constexpr uint8_t kTypes[] = {18, 19, 20, 21, 17, 22, 23};
  for (uint8_t i = 0; i < std::size(kTypes); ++i) {
    if (kTypes[i] == Type) return static_cast<uint8_t>(i + 1);
  }
  // Kinds start at 1, so 0 means that the type is not one of the DROP forms; 35, the ADD form,
  // would end here.
  return 0;
}
inline TLz_Node* RestrictOnDrop(P_* P, uint8_t Type, TSourceToken* Action, TSourceToken* Restrict,
                                TSourceToken* On, TSourceToken* Drop) {
  TLzAlterTableOption* o = AlterOption(P, Type);
  // The word DROP can stand at either end. In ADD RESTRICT ON DROP, Action is ADD and the last
  // word fills DropToken. In DROP RESTRICT ON DROP, Action is itself the DROP that fills
  // DropToken, the last word moves to RestrictToken3, and type 23 gives drop kind 7.
  if (Type == 35) {
    o->ActionToken = Action;
    o->DropToken = Drop;
  } else {
    o->DropToken = Action;
    o->RestrictToken3 = Drop;
    o->DropKind = Db2DropKind(Type);
  }
  o->RestrictToken1 = Restrict;
  o->RestrictToken2 = On;
  return o;
}

// ALTER [COLUMN] name with its change (type 2). The change has to be a node from Alteration, which
// already carries the column's name.
inline TLz_Node* AlterColumn(P_* P, TSourceToken* Alter, TSourceToken* Column,
                             TLz_Node* Alteration) {
  TLzAlterTableOption* o = AlterOption(P, 2);
  o->AlterToken = Alter;
  o->AlterColumnKeyword = Column;
  o->ColumnAlteration = Alteration;
  // The option's column name is built from the token in t1, so t1 must be set before this call.
  o->ColumnAttr = P->NewAttr(lz_cast<TLz_Db2ColumnAlteration>(Alteration)->t1);
  return o;
}

// Starts a column change with its form and column name. The concrete type is returned so that the
// caller can set the fields its form needs.
inline TLz_Db2ColumnAlteration* Alteration(P_* P, int32_t Form, TSourceToken* Column) {
  auto* a = P->NewNode<TLz_Db2ColumnAlteration>();
  a->Form = Form;
  a->t1 = Column;
  return a;
}

// ALTER FOREIGN KEY name (26) or ALTER CHECK name (27) and the attributes.
inline TLz_Node* AlterConstraint(P_* P, uint8_t Type, TSourceToken* Alter, TSourceToken* W1,
                                 TSourceToken* W2, TSourceToken* Name, TLz_Node* Attributes) {
  TLzAlterTableOption* o = AlterOption(P, Type);
  o->AlterToken = Alter;
  // FOREIGN KEY takes two words and CHECK one, so W2 is not stored for type 27.
  if (Type == 26) {
    o->ForeignToken = W1;
    o->KeyToken = W2;
  } else {
    o->CheckToken = W1;
  }
  o->ConstraintName = Name;
  o->ConstraintAlteration = Attributes;
  return o;
}

// Starts a DROP action and works out its kind from the type: 18 gives 1 and 22 gives 6. The option
// is returned with its own type so that the caller can add what is dropped.
inline TLzAlterTableOption* DropAction(P_* P, uint8_t Type, TSourceToken* Drop) {
  TLzAlterTableOption* o = AlterOption(P, Type);
  o->DropToken = Drop;
  o->DropKind = Db2DropKind(Type);
  return o;
}

}  // namespace lz::db2grammar
