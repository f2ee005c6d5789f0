// Builders of the MySQL grammar's table definitions and other DDL
// (mysqlddl.y): CREATE TABLE with its options, column definitions and
// constraints, CREATE DATABASE, INDEX and VIEW, the DROPs and ALTER TABLE.
// They make the standard raw nodes the shared statement classes read; the
// column and constraint nodes come from the builders SQL Server, DB2 and MS
// Access share (parse/mssql/mssqlddlactions.h). Included by the generated
// parser source only.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawclauses.h"
#include "nodes/rawnodes.h"
#include "parse/grammaractions.h"
#include "parse/lzyacclib.h"
#include "parse/mssql/mssqlddlactions.h"
#include "parse/mysql/mysqlprocnodes.h"
#include "parse/sqlbuilders.h"
#include "statementstructure/altertable.h"
#include "statementstructure/ddlstatements.h"
#include "statementstructure/lzconstraint.h"

namespace lz::mysqlgrammar {

using namespace lz::grammar;

// ---- CREATE TABLE

// The duplicate-key handling before the query of CREATE TABLE ... SELECT
// (IntValue1 of the part), none when not written.
inline constexpr int32_t kCreateSelectIgnore = 1;
inline constexpr int32_t kCreateSelectReplace = 2;

// CREATE [TEMPORARY] TABLE [IF NOT EXISTS] name: the temporary words always
// a node (kind 0 without words), IF NOT EXISTS its three words or nil.
inline TLz_CreateTableStmt* CreateTable(P_* P, TSourceToken* Create, TLz_Node* Temporary,
                                        TSourceToken* Table, TLz_Node* IfNotExists,
                                        TLz_Attr* Name) {
  TLz_CreateTableStmt* c = mssqlgrammar::CreateTable(P, Create, Temporary, Table, Name);
  if (IfNotExists != nullptr) c->IfNotExistsPart = KindCast<TLz_DummyNode>(IfNotExists);
  return c;
}

// The parts after the name, each nil when not written: ( elements ), the
// table options and the query part.
inline TLz_Node* TableBody(TLz_Node* Head, TSourceToken* L, TLz_List* Elements,
                           TSourceToken* R, TLz_List* Options, TLz_Node* SelectPart) {
  auto* C = lz_cast<TLz_CreateTableStmt>(Head);
  if (Elements != nullptr) {
    Kws(C, L, R);
    C->ElementList = Elements;
  }
  C->TableOptionList = Options;
  if (SelectPart != nullptr) {
    auto* part = KindCast<TLz_DummyNode>(SelectPart);
    C->MySQLAsPart = part;
    C->AsQuery = Query(part->Node1);
  }
  return C;
}

// LIKE source, or ( LIKE source ): the "(" before LIKE, the ")" after the
// source on a node of its own, the walk meeting them in source order.
inline TLz_Node* TableLike(P_* P, TLz_Node* Head, TSourceToken* L, TSourceToken* Like,
                           TLz_Attr* Source, TSourceToken* R) {
  auto* C = lz_cast<TLz_CreateTableStmt>(Head);
  C->LikeToken = Like;
  C->LikeSource = Source;
  if (L != nullptr) {
    C->LikeCloseToken = L;
    auto* close = P->NewNode<TLz_DummyNode>();
    Kw(close, R);
    C->LikeParenMark = close;
  }
  return C;
}

// [REPLACE | IGNORE] [AS] query: the handling in IntValue1, AS written in
// IntValue2 (1), Slot1 AS, Slot2 the word, Node1 the query.
inline TLz_Node* CreateSelectPart(P_* P, TSourceToken* Word, TSourceToken* As, TLz_Node* Query) {
  auto* d = P->NewNode<TLz_DummyNode>();
  if (Word != nullptr) {
    d->IntValue1 =
        Word->TokenCode == mysql::TK_IGNORE ? kCreateSelectIgnore : kCreateSelectReplace;
  }
  if (As != nullptr) d->SetIntValue2(1);
  d->SetSlots(As, Word);
  d->Node1 = Query;
  return d;
}

// One table option: up to three name words, the "=" when written, the value.
inline TLz_Node* TableOption(P_* P, TSourceToken* N1, TSourceToken* N2, TSourceToken* N3,
                             TSourceToken* Equal, TSourceToken* Value) {
  auto* o = P->NewNode<TLz_MySQLCreateTableOption>();
  o->NamePart()->SetSlots(N1, N2, N3);
  o->EqualToken = Equal;
  o->ValuePart()->SetSlots(Value);
  return o;
}
// UNION [=] ( tables ).
inline TLz_Node* UnionOption(P_* P, TSourceToken* Union, TSourceToken* Equal, TSourceToken* L,
                             TLz_List* Tables, TSourceToken* R) {
  auto* o = P->NewNode<TLz_MySQLCreateTableOption>();
  o->NamePart()->SetSlots(Union);
  o->EqualToken = Equal;
  o->ValuePart()->SetSlots(L, R);
  o->ValuePart()->SetList1(Tables);
  return o;
}
// [DEFAULT] CHARACTER SET, [DEFAULT] CHARSET, [DEFAULT] COLLATE: the
// words of the name after DEFAULT's place, which stays empty without it.
inline TLz_Node* CharsetOption(P_* P, TSourceToken* Default, TSourceToken* W1, TSourceToken* W2,
                               TSourceToken* Equal, TSourceToken* Value) {
  auto* o = static_cast<TLz_MySQLCreateTableOption*>(
      TableOption(P, Default, W1, W2, Equal, Value));
  if (Default == nullptr) {
    o->NamePart()->SetSlot(1, nullptr);
    o->NamePart()->SetSlot(2, W1);
    o->NamePart()->SetSlot(3, W2);
  }
  return o;
}

// ---- constraints of MySQL's own

inline TLz_Node* AutoIncrement(P_* P, TSourceToken* Word) {
  TLzConstraint* c = mssqlgrammar::NewConstraint(P, kConstraintAutoIncrement, false);
  c->AutoIncrementToken = Word;
  return c;
}
// COMMENT 'text' on a column.
inline constexpr uint8_t kConstraintComment = 12;
inline TLz_Node* ColumnComment(P_* P, TSourceToken* Comment, TSourceToken* Text) {
  TLzConstraint* c = mssqlgrammar::NewConstraint(P, kConstraintComment, false);
  c->AttributeToken = Comment;
  c->AttributeValueToken = Text;
  return c;
}
inline TLz_Node* ColumnUnique(P_* P, TSourceToken* Unique, TSourceToken* Key) {
  auto* c = KindCast<TLzConstraint>(mssqlgrammar::UniqueConstraint(P, false, Unique));
  c->UniqueKeyToken = Key;
  return c;
}

// The index name, USING = type and ( columns ) of a table key constraint.
inline TLz_Node* KeyParts(TLz_Node* Constraint, TSourceToken* Name, TLz_Node* Using,
                          TSourceToken* L, TLz_List* Columns, TSourceToken* R) {
  auto* c = KindCast<TLzConstraint>(mssqlgrammar::KeyColumns(Constraint, L, Columns, R));
  c->IndexNameToken = Name;
  if (Using != nullptr) c->IndexTypeNode = KindCast<TLz_DummyNode>(Using);
  return c;
}
inline TLz_Node* TableUnique(P_* P, TSourceToken* Unique, TSourceToken* Key) {
  auto* c = KindCast<TLzConstraint>(mssqlgrammar::UniqueConstraint(P, true, Unique));
  c->UniqueKeyToken = Key;
  return c;
}
// KEY (kind 9) or INDEX (kind 11).
inline TLz_Node* PlainKey(P_* P, TSourceToken* Word) {
  const bool key = Word->TokenCode == mysql::TK_KEY;
  TLzConstraint* c = mssqlgrammar::NewConstraint(P, key ? kConstraintKey : kConstraintIndex, true);
  (key ? c->KeyToken : c->IndexToken) = Word;
  return c;
}
// FULLTEXT (kind 13) or SPATIAL (kind 14), then KEY or INDEX.
inline constexpr uint8_t kConstraintFulltext = 13;
inline constexpr uint8_t kConstraintSpatial = 14;
inline TLz_Node* TextKey(P_* P, TSourceToken* Word, TSourceToken* Key) {
  const bool fulltext = Word->TokenCode == mysql::TK_FULLTEXT;
  TLzConstraint* c =
      mssqlgrammar::NewConstraint(P, fulltext ? kConstraintFulltext : kConstraintSpatial, true);
  (fulltext ? c->IndexWordToken1 : c->IndexWordToken2) = Word;
  c->KeyToken = Key;
  return c;
}

// REFERENCES table (columns) actions MATCH ...: on Constraint, or on a new
// column constraint when nil.
inline TLz_Node* References(P_* P, TLz_Node* Constraint, TSourceToken* Word, TLz_Attr* Table,
                            TLz_Node* Columns, TLz_Node* Actions, TLz_Node* Match) {
  auto* c = KindCast<TLzConstraint>(
      mssqlgrammar::References(P, Constraint, Word, Table, Columns, Actions));
  auto* match = KindCast<TLz_DummyNode>(Match);
  c->RefClause->SetMatchKind(static_cast<uint8_t>(match->IntValue1));
  c->RefClause->MatchNode = match;
  return c;
}
// MATCH FULL (1), PARTIAL (2) or SIMPLE (3); kind 0 and no words when
// not written.
inline TLz_Node* MatchClause(P_* P, int32_t Kind, TSourceToken* Match, TSourceToken* Word) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Kind;
  if (Match != nullptr) d->SetSlots(Match, Word);
  return d;
}

// ---- CREATE DATABASE

// The character set and collation: IntValue1 1 (CHARACTER SET name), 2
// (COLLATE name) or 3 (both), the words in the slots in source order.
inline TLz_Node* DatabaseCharset(P_* P, int32_t Form, TSourceToken* W1, TSourceToken* W2,
                                 TSourceToken* W3 = nullptr, TSourceToken* W4 = nullptr,
                                 TSourceToken* W5 = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Form;
  d->SetSlots(W1, W2, W3, W4, W5);
  return d;
}
inline TLz_Node* CreateDatabase(P_* P, TSourceToken* Create, TSourceToken* Database,
                                TLz_Node* IfNotExists, TSourceToken* Name, TLz_Node* Charset) {
  auto* c = P->NewNode<TLz_CreateDatabaseStmt>();
  c->CreateToken = Create;
  c->DatabaseToken = Database;
  if (IfNotExists != nullptr) {
    auto* words = KindCast<TLz_DummyNode>(IfNotExists);
    c->IfToken = SlotToken(words, 1);
    c->NotToken = SlotToken(words, 2);
    c->ExistsToken = SlotToken(words, 3);
  }
  c->NameToken = Name;
  if (Charset != nullptr) {
    auto* d = KindCast<TLz_DummyNode>(Charset);
    auto slots = [&](TSourceToken* A, TSourceToken* B, TSourceToken* C2) {
      auto* s = P->NewNode<TLz_DummyNode>();
      s->SetSlots(A, B, C2);
      return s;
    };
    if (d->IntValue1 == 1) {
      c->CreateOption1 = slots(SlotToken(d, 1), SlotToken(d, 2), SlotToken(d, 3));
    } else if (d->IntValue1 == 2) {
      c->CreateOption2 = slots(SlotToken(d, 1), SlotToken(d, 2), nullptr);
    } else {
      c->CreateOption1 = slots(SlotToken(d, 1), SlotToken(d, 2), SlotToken(d, 3));
      c->CreateOption2 = slots(SlotToken(d, 4), SlotToken(d, 5), nullptr);
    }
  }
  return c;
}

// ---- CREATE INDEX and VIEW

// UNIQUE (1), FULLTEXT (5) or SPATIAL (6) before INDEX; kind 0 without.
inline TLz_Node* IndexKind(P_* P, int32_t Kind, TSourceToken* Word) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Kind;
  if (Word != nullptr) d->SetSlots(Word);
  return d;
}
inline TLz_Node* CreateIndex(P_* P, TSourceToken* Create, TLz_Node* Kind, TSourceToken* Index,
                             TLz_Attr* Name, TLz_Node* Using, TSourceToken* On, TLz_Attr* Table,
                             TSourceToken* L, TLz_List* Columns, TSourceToken* R) {
  auto* c = static_cast<TLz_CreateIndexSqlStatement*>(mssqlgrammar::CreateIndex(
      P, Create, Kind, nullptr, Index, Name, On, Table, L, Columns, R, nullptr));
  if (Using != nullptr) c->QualifierNode = KindCast<TLz_DummyNode>(Using);
  return c;
}

// WITH [CASCADED | LOCAL] CHECK OPTION (kinds 2, 3, 4), its words the
// keyword tokens; kind 0 and no words when not written.
inline TLz_Node* ViewCheckOption(P_* P, int32_t Kind, TSourceToken* With = nullptr,
                                 TSourceToken* Level = nullptr, TSourceToken* Check = nullptr,
                                 TSourceToken* Option = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Kind;
  Kws(d, With, Level, Check, Option);
  return d;
}
inline TLz_Node* CreateView(P_* P, TSourceToken* Create, TSourceToken* Or, TSourceToken* Replace,
                            TLz_Node* Algorithm, TSourceToken* View, TLz_Attr* Name,
                            TLz_Node* Columns, TSourceToken* As, TLz_Node* QueryNode,
                            TLz_Node* Check) {
  auto* v = P->NewNode<TLz_CreateViewSqlStatement>();
  Kws(v, Create, View, As, Or, Replace);
  v->OrReplace = Or != nullptr;
  if (Algorithm != nullptr) v->ViewOptionsNode = KindCast<TLz_DummyNode>(Algorithm);
  v->ViewName = Name;
  v->ColumnAliasNode = Columns;
  v->ColumnAliasList = List1(Columns);
  v->Query = Query(QueryNode);
  auto* c = KindCast<TLz_DummyNode>(Check);
  v->CheckOptionClause = c;
  v->CheckOption = static_cast<uint8_t>(c->IntValue1);
  return v;
}

// ---- DROP

// DROP [TEMPORARY] TABLE [IF EXISTS] names [RESTRICT | CASCADE]: the names
// are tokens, each later one with its ",".
inline TLz_Node* DropTable(P_* P, TSourceToken* Drop, TLz_Node* Temporary, TSourceToken* Table,
                           TLz_Node* IfExists, TLz_List* Names, TSourceToken* Behavior) {
  auto* d = P->NewNode<TLz_DropTableStmt>();
  Kws(d, Drop, Table);
  auto* words = KindCast<TLz_DummyNode>(Temporary);
  d->TemporaryWordNode = words;
  d->TemporaryKind = static_cast<uint8_t>(words->IntValue1);
  d->IfExistsNode = IfExists;
  d->TableNameList = Names;
  if (Behavior != nullptr) {
    auto* b = P->NewNode<TLz_DummyNode>();
    Kw(b, Behavior);
    d->RestrictOrCascade = b;
  }
  return d;
}
inline TLz_Node* DropIndex(P_* P, TSourceToken* Drop, TSourceToken* Index, TLz_Attr* Name,
                           TSourceToken* Force) {
  auto* d = P->NewNode<TLz_DropIndexSqlStatement>();
  Kws(d, Drop, Index, Force);
  d->IndexName = Name;
  d->OptionFlag = Force != nullptr;
  return d;
}
inline TLz_Node* DropView(P_* P, TSourceToken* Drop, TSourceToken* View, TLz_Attr* Name) {
  auto* d = P->NewNode<TLz_DropViewSqlStatement>();
  Kws(d, Drop, View);
  d->ViewName = Name;
  return d;
}

// ---- ALTER TABLE

// ALTER [IGNORE] TABLE name, then its alterations or its table options.
inline TLz_Node* AlterTable(P_* P, TSourceToken* Alter, TSourceToken* Ignore, TSourceToken* Table,
                            TLz_Attr* Name, TLz_List* Alterations, TLz_List* Options) {
  auto* a = P->NewNode<TLz_alterTableStmt>();
  a->AlterToken = Alter;
  a->IgnoreToken = Ignore;
  a->TableToken = Table;
  a->TableName = Name;
  a->OptionList = Alterations;
  a->MySQLTableOptionList = Options;
  return a;
}

using mssqlgrammar::AlterOption;

// ADD [COLUMN] definition [position] and ( definitions and constraints ).
inline TLz_Node* AddColumns(P_* P, TSourceToken* Add, TSourceToken* Column, TSourceToken* L,
                            TLz_List* Elements, TSourceToken* R, TLz_Node* Position) {
  TLzAlterTableOption* o = AlterOption(P, atoAddColumns);
  o->ActionToken = Add;
  o->ColumnKeyword = Column;
  o->Elements = Elements;
  o->LeftParenToken = L;
  o->RightParenToken = R;
  o->Parenthesized = L != nullptr;
  if (Position != nullptr) o->PositionClause = KindCast<TLz_DummyNode>(Position);
  return o;
}
// MODIFY [COLUMN] definition, or CHANGE [COLUMN] old definition; the
// position after it when written.
inline TLz_Node* ChangeColumn(P_* P, uint8_t Type, TSourceToken* Action, TSourceToken* Column,
                              TLz_Attr* Old, TLz_Node* Definition, TLz_Node* Position) {
  TLzAlterTableOption* o = AlterOption(P, Type);
  o->ActionToken = Action;
  o->ColumnKeyword = Column;
  o->ObjectName = Old;
  o->ColumnAttr = Old;
  o->ColumnDefinition = Definition;
  if (Position != nullptr) o->PositionClause = KindCast<TLz_DummyNode>(Position);
  return o;
}
inline TLz_Node* RenameTable(P_* P, TSourceToken* Rename, TSourceToken* To, TLz_Attr* Name) {
  TLzAlterTableOption* o = AlterOption(P, atoRename);
  o->ActionToken = Rename;
  o->ToToken = To;
  o->ObjectName = Name;
  return o;
}
// ALTER [COLUMN] c SET DEFAULT 'x' (Drop nil) or DROP DEFAULT (Set nil).
inline TLz_Node* AlterDefault(P_* P, TSourceToken* Alter, TSourceToken* Column, TLz_Attr* Name,
                              TSourceToken* Set, TSourceToken* Drop, TSourceToken* Default,
                              TSourceToken* Value) {
  TLzAlterTableOption* o = AlterOption(P, atoAlterColumn);
  o->AlterToken = Alter;
  o->ColumnKeyword = Column;
  o->ObjectName = Name;
  o->ColumnAttr = Name;
  o->SetToken = Set;
  o->DropToken = Drop;
  o->DefaultToken = Default;
  o->DefaultValue = Value;
  return o;
}
inline TLz_Node* DropColumn(P_* P, TSourceToken* Drop, TSourceToken* Column, TLz_Attr* Name) {
  TLzAlterTableOption* o = AlterOption(P, atoDropColumn);
  o->DropToken = Drop;
  o->ColumnKeyword = Column;
  o->ObjectName = Name;
  o->ColumnAttr = Name;
  return o;
}
// DROP PRIMARY KEY, DROP FOREIGN KEY name, DROP INDEX name, DROP KEY name.
inline TLz_Node* DropKey(P_* P, uint8_t Type, TSourceToken* Drop, TSourceToken* W1,
                         TSourceToken* W2, TSourceToken* Name) {
  TLzAlterTableOption* o = AlterOption(P, Type);
  o->DropToken = Drop;
  switch (Type) {
    case atoDropPrimaryKey:
      o->PrimaryToken = W1;
      o->KeyToken = W2;
      break;
    case atoDropForeignKey:
      o->ForeignToken = W1;
      o->KeyToken = W2;
      o->ConstraintName = Name;
      break;
    case atoDropIndex:
      o->IndexToken = W1;
      o->DropIndexName = Name;
      break;
    default:
      o->KeyToken = W1;
      o->DropIndexName = Name;
      break;
  }
  return o;
}
// ADD INDEX, ADD [CONSTRAINT [name]] PRIMARY KEY, UNIQUE or FOREIGN KEY:
// the words W1 and W2 by the type, the index name, ( columns ), and the
// REFERENCES clause of a foreign key (a column constraint carrying it).
inline TLz_Node* AddKey(P_* P, uint8_t Type, TSourceToken* Add, TLz_Node* Prefix,
                        TSourceToken* W1, TSourceToken* W2, TSourceToken* Name, TSourceToken* L,
                        TLz_List* Columns, TSourceToken* R, TLz_Node* Reference) {
  TLzAlterTableOption* o = AlterOption(P, Type);
  o->ActionToken = Add;
  if (Prefix != nullptr) o->ConstraintNameClause = KindCast<TLz_DummyNode>(Prefix);
  switch (Type) {
    case atoAddIndex:
      o->IndexToken = W1;
      break;
    case atoAddPrimaryKey:
      o->PrimaryToken = W1;
      o->KeyToken = W2;
      break;
    case atoAddUnique:
      o->UniqueToken = W1;
      break;
    default:
      o->ForeignToken = W1;
      o->KeyToken = W2;
      break;
  }
  o->IndexName = Name;
  o->LeftParenToken = L;
  o->KeyColumns = Columns;
  o->RightParenToken = R;
  if (Reference != nullptr) o->References = KindCast<TLzConstraint>(Reference)->RefClause;
  return o;
}
// ---- COMMIT and ROLLBACK

// A statement kept as its words, as SET is, so that a routine body holds
// it; unlike SET it takes the words its rule read, First to Last with the
// blanks between them, and nothing after them.
inline TLz_Node* WordsStatement(P_* P, TSourceToken* First, TSourceToken* Last) {
  auto* d = P->NewNode<_TMysqlSet>();
  TSourceTokenList* list = P->SourceTokenList;
  bool in = false;
  for (int32_t i = 0; list != nullptr && i < list->Count(); ++i) {
    TSourceToken* t = list->GetToken(i);
    if (t == First) in = true;
    if (!in) continue;
    d->AddKeywordToken(t);
    if (t == Last) break;
  }
  if (!in) Kw(d, First);
  return d;
}

// CONSTRAINT [name], FIRST and AFTER column: their words the keyword tokens.
inline TLz_Node* WordsPart(P_* P, TSourceToken* W1, TSourceToken* W2) {
  auto* d = P->NewNode<TLz_DummyNode>();
  Kws(d, W1, W2);
  return d;
}

}  // namespace lz::mysqlgrammar
