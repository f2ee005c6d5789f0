// Builders the actions of the MS Access grammar (accesssql.y, accessexpr.y,
// accessddl.y) use beside the shared ones: the SQL Server grammar's builders
// of the nodes both dialects make (DML, table definitions, DROP TABLE, a
// declared variable) are reached, not copied. Included by the generated
// parser source only.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawnodes.h"
#include "nodes/smallnodes.h"
#include "parse/access/accessnodes.h"
#include "parse/access/lzparseraccesssql.h"
#include "parse/grammaractions.h"
#include "parse/lzyacclib.h"
#include "parse/mssql/mssqlddlactions.h"
#include "parse/mssql/mssqldeclactions.h"
#include "parse/mssql/mssqldmlactions.h"
#include "parse/mssql/mssqlexpractions.h"
#include "parse/mssql/mssqlutilactions.h"
#include "parse/sqlbuilders.h"

namespace lz::accessgrammar {

using namespace lz::grammar;
using namespace lz::mssqlgrammar;

// TLz_TypeName::TypeCode of the Access types: the layout the type is
// written back in.
enum TAccessTypeCode : uint8_t {
  acNamed = 2,
  acFloat = 3,
  acFloat4 = 4,
  acFloat8 = 5,
  acIeeeDouble = 6,
  acNumeric = 10,
  acNumber = 11,
  acInteger = 13,
  acInteger1 = 18,
  acInteger2 = 19,
  acInteger4 = 20,
  acBit = 21,
  acBoolean = 22,
  acLogical = 23,
  acLogical1 = 24,
  acYesNo = 25,
  acCurrency = 26,
  acMoney = 27,
  acSingle = 29,
  acIeeeSingle = 30,
  acShort = 31,
  acLongBinary = 34,
  acMemo = 35,
  acGeneral = 36,
  acOleObject = 37,
  acGuid = 38,
  acInt = 39,
  acSmallint = 40,
  acReal = 41,
  acChar = 46,
  acVarchar = 47,
  acDate = 62,
  acTimestamp = 63,
  acTime = 67,
  acLong = 72,
  acText = 84,
  acLongText = 88,
};

// ( p ) or ( p , s ) after a numeric type word: its tokens in Slot1 to
// Slot5 (the comma and the scale only when written).
inline TLz_DummyNode* PrecisionParts(P_* P, TSourceToken* L, TSourceToken* N, TSourceToken* Comma,
                                     TSourceToken* S, TSourceToken* R) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(L, N, Comma, S, R);
  return d;
}
inline TLz_TypeName* Precision(TLz_TypeName* T, TLz_Node* Parts) {
  if (Parts == nullptr) return T;
  auto* d = KindCast<TLz_DummyNode>(Parts);
  return Length(T, SlotToken(d, 1), SlotToken(d, 2), SlotToken(d, 3), SlotToken(d, 4),
                SlotToken(d, 5));
}

// A dotted name: the "." or ".." after the first word is its separator.
inline TLz_Attr* Qualified(P_* P, TSourceToken* First, TSourceToken* Dot, TLz_List* Rest) {
  TLz_Attr* a = P->NewAttr(First);
  a->SetFirstSeparator(Dot);
  return MoreParts(a, nullptr, Rest);
}

// OUTER after LEFT or RIGHT, or nothing: the carrier JoinType reads.
inline TLz_DummyNode* OuterWord(P_* P, TSourceToken* Outer) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Outer != nullptr ? 1 : 0;
  if (Outer != nullptr) d->SetSlots(Outer);
  return d;
}
inline TLz_Node* OnQualifier(P_* P, TSourceToken* On, TLz_Node* Condition) {
  auto* q = P->NewNode<TLz_JoinQual>();
  q->QualKind = 2;
  q->OnCondition = Condition;
  Kw(q, On);
  return q;
}

// ---- INSERT, DELETE
inline TLz_Node* InsertTarget(P_* P, TLz_Attr* Name, TLz_Node* Alias, TSourceToken* L,
                              TLz_List* Columns, TSourceToken* R) {
  TLz_TableRef* t =
      DmlInsertTarget(P, Name, nullptr, nullptr, nullptr, nullptr, L, Columns, R);
  t->AliasClause = Alias;
  return t;
}
// VALUES ( items ): one row.
// VALUES ( items ): one row, its words in the carrier's keyword tokens.
inline TLz_Node* InsertValues(P_* P, TSourceToken* Values, TSourceToken* L, TLz_List* Items,
                              TSourceToken* R) {
  TLz_Node* source = DmlInsertSource(P, Items, nullptr, nullptr, false, Values, L);
  Kw(source, R);
  return source;
}
// The one row of values is the statement's value list, as the shared
// INSERT reads it for a dialect without row lists.
inline TLz_Node* Insert(P_* P, TSourceToken* InsertWord, TSourceToken* Into, TLz_Node* Target,
                        TLz_Node* Source) {
  auto* i = static_cast<TLz_InsertStmt*>(DmlInsert(P, DmlInsertHead(P, InsertWord, nullptr, Into),
                                                   KindCast<TLz_TableRef>(Target),
                                                   DmlInsertTail(P, nullptr, Source)));
  i->ValuesList = i->ValueRows;
  i->ValueRows = nullptr;
  return i;
}
// DELETE [columns] FROM table [WHERE ...]: the columns name what is deleted.
inline TLz_Node* Delete(P_* P, TSourceToken* DeleteWord, TLz_List* Columns, TSourceToken* From,
                        TLz_Node* Target, TLz_Node* Where) {
  auto* d = static_cast<TLz_DeleteStmt*>(
      DmlDelete(P, DeleteWord, nullptr, From, Target, nullptr, nullptr, Where, nullptr));
  d->ColumnList = Columns;
  return d;
}

// ---- TRANSFORM and PARAMETERS
inline TLz_Node* Transform(P_* P, TSourceToken* TransformWord, TLz_Node* Item, TLz_Node* Query,
                           TSourceToken* Pivot, TLz_Node* PivotExpr) {
  auto* t = P->NewNode<_TAccessTransform>();
  t->TransformToken = TransformWord;
  t->AggregateItem = Item;
  t->Query = Query;
  t->PivotToken = Pivot;
  t->PivotExpr = PivotExpr;
  return t;
}
inline TLz_Node* Parameters(P_* P, TSourceToken* ParametersWord, TLz_List* List) {
  auto* p = P->NewNode<_TAccessParameters>();
  p->ParametersToken = ParametersWord;
  p->ParameterList = List;
  return p;
}
// A parameter is a SQL Server variable declaration of the typed form.
inline TLz_Node* Parameter(P_* P, TSourceToken* Name, TLz_Node* Type) {
  return DeclareVar(P, Name, nullptr, Type, nullptr, nullptr);
}

}  // namespace lz::accessgrammar
