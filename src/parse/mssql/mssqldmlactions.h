// Builders the actions of the SQL Server data-changing statements
// (mssqldml.y) share. Included by the generated parser source only.
#pragma once

#include <cstdint>

#include "mssqltokencodes.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/rawclauses.h"
#include "nodes/rawmssqlnodes.h"
#include "nodes/rawnodes.h"
#include "parse/grammaractions.h"
#include "parse/lzyacclib.h"
#include "parse/mssql/mssqlexpractions.h"
#include "parse/mssql/mssqlbulkstmts.h"
#include "parse/mssql/mssqldmlnodes.h"
#include "parse/mssql/mssqlelement.h"
#include "parse/mssql/mssqlstmtnodes.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/lzfunccall.h"


namespace lz::mssqlgrammar {

// Builds the parse nodes of INSERT, UPDATE, DELETE, MERGE, BULK INSERT and UPDATETEXT from the
// tokens and child nodes the grammar actions hand over. Partial results travel in TLz_DummyNode
// carriers: DmlInsert unpacks what DmlInsertHead and DmlInsertTail packed, and DmlWhen unpacks the
// BY and AND carriers and attaches the action carrier. Which slot or node field holds which part
// is therefore an agreement between the maker of a carrier and its reader, and both must change
// together. The builders only store and link; names are resolved later, when the statement is
// analysed.
inline TLz_TableRef* DmlTableRef(P_* P, TLz_Node* Source, TLz_Node* Alias) {
  auto* t = P->NewNode<TLz_TableRef>();
  t->ReferencedNode = Source;
  t->AliasClause = Alias;
  return t;
}
// A null node gives a null list, so an optional clause can be passed without a test; any other
// node has to be a TLz_DummyNode.
inline TLz_List* DmlList1(TLz_Node* Node) {
  return Node == nullptr ? nullptr : KindCast<TLz_DummyNode>(Node)->List1();
}
// Two words in a carrier's first slots.
inline TLz_Node* DmlWords(P_* P, TSourceToken* First, TSourceToken* Second) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(First, Second);
  return d;
}

// The words and TOP of INSERT [TOP (n)] [INTO]: Slot1 INSERT, Slot2 INTO,
// Node1 the TOP clause.
inline TLz_Node* DmlInsertHead(P_* P, TSourceToken* Insert, TLz_Node* Top, TSourceToken* Into) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(Insert, Into);
  d->Node1 = Top;
  return d;
}
// The OUTPUT clause and the source of INSERT: Node1 the clause, Node2 the
// source carrier (insert_source).
inline TLz_Node* DmlInsertTail(P_* P, TLz_Node* Output, TLz_Node* Source) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->Node1 = Output;
  // Has to be a carrier from DmlInsertSource, even for DEFAULT VALUES: DmlInsert reads the list
  // and nodes of Node2 without a null test.
  d->Node2 = Source;
  return d;
}
// insert_source: Node5 the VALUES rows, Node1 a query, Node2 the EXECUTE
// wrapper, IntValue1 1 for DEFAULT VALUES; the words in its keyword tokens.
inline TLz_Node* DmlInsertSource(P_* P, TLz_List* Rows, TLz_Node* Query, TLz_Node* Exec, bool Default,
                       TSourceToken* W1, TSourceToken* W2 = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetList1(Rows);
  // DmlInsert casts this to TLz_SelectStmt, so a query of another node class cannot be passed
  // here.
  d->Node1 = Query;
  d->Node2 = Exec;
  d->IntValue1 = Default ? 1 : 0;
  Kws(d, W1, W2);
  return d;
}
inline TLz_TableRef* DmlInsertTarget(P_* P, TLz_Node* Name, TSourceToken* With, TSourceToken* HL,
                           TLz_List* Hints, TSourceToken* HR, TSourceToken* L,
                           TLz_List* Columns, TSourceToken* R) {
  TLz_TableRef* t = DmlTableRef(P, Name, nullptr);
  // The left parenthesis decides whether hints were written. WITH may be absent while hints are
  // present, and HintsWithWith keeps that difference.
  if (HL != nullptr) {
    t->Rare().HintList = Hints;
    t->HintsWithWith = With != nullptr;
    // WITH is passed last, though it is written before the parenthesis, so the parentheses come
    // first whether or not it is there.
    Kws(t, HL, HR, With);
  }
  // For INSERT INTO t (a, b) the list holds a and b; for INSERT INTO t the left parenthesis is
  // null and the column fields and NoParenListFlag keep their defaults.
  if (L != nullptr) {
    t->SetColumnParens(L, R);
    t->ColumnList = Columns;
    t->NoParenListFlag = 0;
  }
  return t;
}
// The source's parts move to the statement node, so that nothing is
// reachable twice; the source keeps the words.
inline TLz_Node* DmlInsert(P_* P, TLz_Node* Head, TLz_TableRef* Target, TLz_Node* Tail) {
  auto* i = P->NewNode<TLz_InsertStmt>();
  auto* h = KindCast<TLz_DummyNode>(Head);
  auto* t = KindCast<TLz_DummyNode>(Tail);
  // Head, Tail and the source carrier in Tail are dereferenced without a test, so each of the
  // three must exist.
  auto* s = KindCast<TLz_DummyNode>(t->Node2);
  Kw(i, SlotToken(h, 1));
  TSourceToken* into = SlotToken(h, 2);
  Kw(i, into);
  // INTO is optional in INSERT, so its token may be null; the flag records which form was written.
  i->IntoFlag = into != nullptr;
  i->TopClause = h->Node1;
  i->TargetTable = Target;
  i->OutputClause = t->Node1;
  i->ValuesNode = s;
  i->ValueRows = s->List1();
  // The cast runs only for INSERT ... SELECT; for VALUES, EXECUTE or DEFAULT VALUES there is no
  // query and the field keeps its default.
  if (s->Node1 != nullptr) i->Query = KindCast<TLz_SelectStmt>(s->Node1);
  i->ExecuteNode = s->Node2;
  i->DefaultValues = s->IntValue1 == 1 ? 1 : 0;
  // Has to come after the reads above: cleared earlier, the rows, the query and the EXECUTE
  // wrapper would be lost. IntValue1 and the keyword tokens stay in the carrier, which lives on as
  // ValuesNode.
  s->Node5 = s->Node1 = s->Node2 = nullptr;
  return i;
}
// OPENQUERY ( server, 'query' ) as the target: a call of that name.
inline TLz_Node* DmlOpenQuery(P_* P, TSourceToken* Word, TSourceToken* L, TLz_List* Args,
                              TSourceToken* R) {
  auto* c = P->NewNode<TLz_FuncCall>();
  // The word becomes an ordinary name node, so the target has the same shape as any other function
  // call.
  c->SetFuncNameAttr(P->NewAttr(Word));
  c->LeftParen = L;
  c->Args = Args;
  c->RightParen = R;
  return c;
}
// The WITH clause in front of INSERT, UPDATE or DELETE, and the ";" written
// before it.
template <class T>
void DmlSetWith(T* Statement, TSourceToken* Semicolon, TSourceToken* With, TLz_List* Ctes) {
  Statement->WithToken = With;
  // Despite its name, this field takes the ";" in front of WITH, not a second WITH.
  Statement->WithToken2 = Semicolon;
  Statement->WithList = Ctes;
}
// The statement was built before its WITH clause is attached, so its class has to be found again
// here. The node is changed in place and handed back, so the action can use the result as the
// statement.
inline TLz_Node* DmlWith(TSourceToken* Semicolon, TSourceToken* With, TLz_List* Ctes,
                         TLz_Node* Statement) {
  if (auto* i = dynamic_cast<TLz_InsertStmt*>(Statement)) {
    DmlSetWith(i, Semicolon, With, Ctes);
  } else if (auto* u = dynamic_cast<TLz_UpdateStmt*>(Statement)) {
    DmlSetWith(u, Semicolon, With, Ctes);
  } else if (auto* d = dynamic_cast<TLz_DeleteStmt*>(Statement)) {
    DmlSetWith(d, Semicolon, With, Ctes);
  }
  return Statement;
}
// For (1, 2) the node holds both parentheses as tokens and 1 and 2 as the items of ValueList.
inline TLz_Node* DmlRow(P_* P, TSourceToken* L, TLz_List* Items, TSourceToken* R) {
  auto* r = P->NewNode<TLz_RowValueExpressionListNode>();
  r->LeftParen = L;
  r->ValueList = Items;
  r->RightParen = R;
  return r;
}
// Makes two layers: the EXECUTE node, and around it a _TMssqlStmt. The wrapper is needed because
// AnalyzeInsertExecute in mssqldmlnodes.cpp casts to that class and lets it make the inner
// statement.
inline TLz_Node* DmlExecSource(P_* P, TSourceToken* Exec, TLz_Node* Name, TLz_List* Params) {
  auto* e = P->NewNode<_TMssqlExecute>();
  e->ExecToken = Exec;
  // ModuleNode takes a carrier with the name in Node1, not the name itself.
  auto* module = P->NewNode<TLz_DummyNode>();
  module->Node1 = Name;
  e->ModuleNode = module;
  e->ParamList = Params;
  auto* wrapper = P->NewNode<_TMssqlStmt>();
  wrapper->StmtNode = e;
  return wrapper;
}
// For @a = @b OUTPUT, Name is @a, Equal the "=", Value the node of @b and Output the last word.
inline TLz_Node* DmlExecParam(P_* P, TSourceToken* Name, TSourceToken* Equal, TLz_Node* Value,
                    TSourceToken* Output) {
  auto* p = P->NewNode<TLz_MssqlExecParam>();
  p->NameToken = Name;
  p->EqualToken = Equal;
  p->Value = Value;
  p->OutputToken = Output;
  return p;
}
// The FROM, WHERE and OPTION parts UPDATE and DELETE share.
template <class TStmt>
void SetDmlTail(TStmt* S, TLz_Node* From, TLz_Node* Where, TLz_Node* Option) {
  // The clause is kept twice: whole, with its words, and as the bare list of its tables. Both
  // reach the same list object, so a change to the list shows through either field.
  if (From != nullptr) {
    S->FromClause = From;
    S->FromList = DmlList1(From);
  }
  if (Where != nullptr) {
    S->WhereClause = Where;
    // The carrier of WHERE holds the condition in Node1; WhereClause keeps the carrier itself.
    S->WhereCondition = KindCast<TLz_DummyNode>(Where)->Node1;
  }
  if (Option != nullptr) S->OptionClause = KindCast<TLz_MssqlOptionClause>(Option);
}
inline TLz_Node* DmlUpdate(P_* P, TSourceToken* UpdateWord, TLz_Node* Top, TLz_List* Targets,
                 TSourceToken* Set, TLz_List* SetList, TLz_Node* Output, TLz_Node* From,
                 TLz_Node* Where, TLz_Node* Option) {
  auto* u = P->NewNode<TLz_UpdateStmt>();
  // This order gives UPDATE and SET their places among the keyword tokens.
  Kws(u, UpdateWord, Set);
  u->TopClause = Top;
  u->TargetTableList = Targets;
  u->SetList = SetList;
  u->OutputClause = Output;
  SetDmlTail(u, From, Where, Option);
  return u;
}
// FromWord is the optional FROM right after DELETE, while From is the separate clause that joins
// further tables, as in DELETE FROM t FROM t JOIN u ON t.a = u.a.
inline TLz_Node* DmlDelete(P_* P, TSourceToken* DeleteWord, TLz_Node* Top, TSourceToken* FromWord,
                 TLz_Node* Target, TLz_Node* Output, TLz_Node* From, TLz_Node* Where,
                 TLz_Node* Option) {
  auto* d = P->NewNode<TLz_DeleteStmt>();
  d->DeleteToken = DeleteWord;
  d->TopClause = Top;
  d->FromToken = FromWord;
  // DELETE t gives 1 and DELETE FROM t gives 0; a FROM clause after the target has no effect on
  // it.
  d->NoFrom = FromWord == nullptr ? 1 : 0;
  d->TargetTable = KindCast<TLz_TableRef>(Target);
  d->OutputClause = Output;
  SetDmlTail(d, From, Where, Option);
  return d;
}
// An assignment is an expression whose operator token is the "=", with the column passed before
// the value.
inline TLz_Node* DmlAssign(P_* P, TLz_Node* Column, TSourceToken* Equal, TLz_Node* Value) {
  return P->NewExpression(Expr_Assign, Equal, Column, Value);
}
// One node holds up to two OUTPUT lists. In OUTPUT INSERTED.a INTO @t (a) OUTPUT DELETED.a, the
// first word and list go to the Into fields and the second to OutputWord and List. A plain OUTPUT
// without INTO uses the second pair, and the readers in mssqldmlnodes.cpp test the two OUTPUT
// tokens to tell which parts exist.
inline TLz_Node* DmlOutput(P_* P, TSourceToken* IntoOutput, TLz_List* IntoList, TSourceToken* Into,
                 TLz_Node* Target, TSourceToken* L, TLz_List* Columns, TSourceToken* R,
                 TSourceToken* OutputWord, TLz_List* List) {
  auto* o = P->NewNode<TMssqlOutputClause>();
  o->IntoOutputToken = IntoOutput;
  o->IntoSelectList = IntoList;
  o->IntoToken = Into;
  o->IntoTarget = Target;
  o->ColumnLeftParenToken = L;
  o->IntoColumnList = Columns;
  o->ColumnRightParenToken = R;
  o->OutputToken = OutputWord;
  o->SelectList = List;
  return o;
}
inline TLz_Node* DmlOutputItem(P_* P, TLz_Node* Expr, TLz_Node* Alias) {
  auto* i = P->NewNode<_TMssqlOutputClauseSelectItem>();
  i->Expression = Expr;
  i->AliasClause = Alias;
  return i;
}
inline TLz_Node* DmlMerge(P_* P, TSourceToken* MergeWord, TLz_Node* Top, TSourceToken* Into,
                TLz_Node* Target, TLz_Node* Alias, TSourceToken* Using, TLz_Node* Source,
                TSourceToken* On, TLz_Node* Condition, TLz_List* Whens, TLz_Node* Output,
                TLz_Node* Option) {
  auto* m = P->NewNode<TLz_MergeStmt>();
  m->MergeToken = MergeWord;
  m->TopClause = Top;
  m->IntoToken = Into;
  // The target arrives as a bare name and alias and is wrapped here, whereas the source already is
  // a table reference.
  m->TargetTable = DmlTableRef(P, Target, Alias);
  m->UsingToken = Using;
  m->SourceTable = NodeCast<TLz_TableRef>(Source);
  m->OnToken = On;
  m->OnCondition = Condition;
  m->MssqlWhenList = Whens;
  m->OutputClause = Output;
  if (Option != nullptr) m->OptionClause = KindCast<TLz_MssqlOptionClause>(Option);
  return m;
}
inline TLz_Node* DmlWhen(P_* P, TSourceToken* WhenWord, TSourceToken* Not, TSourceToken* Matched,
               TLz_Node* By, TLz_Node* And, TSourceToken* Then, TLz_Node* Action) {
  auto* w = P->NewNode<_TMssqlMergeMatchClause>();
  w->WhenToken = WhenWord;
  w->NotToken = Not;
  w->MatchedToken = Matched;
  if (By != nullptr) {
    auto* b = KindCast<TLz_DummyNode>(By);
    w->ByToken = SlotToken(b, 1);
    TSourceToken* which = SlotToken(b, 2);
    // Slot 2 must hold a token. TARGET is tested for, and any other word counts as SOURCE.
    if (which->TokenCode == mssql::TK_TARGET) {
      w->TargetToken = which;
    } else {
      w->SourceToken = which;
    }
  }
  if (And != nullptr) {
    auto* a = KindCast<TLz_DummyNode>(And);
    w->AndToken = SlotToken(a, 1);
    w->SearchCondition = a->Node1;
  }
  w->ThenToken = Then;
  // Exactly one of the two action fields is filled, chosen by whether NOT was written. Analysis,
  // text and layout of the clause branch on which one is set.
  if (Not == nullptr) {
    w->MatchedAction = KindCast<TLz_DummyNode>(Action);
  } else {
    w->NotMatchedAction = KindCast<TLz_DummyNode>(Action);
  }
  return w;
}
// The slots follow the written order, as Compose of the WHEN clause reads them. UPDATE SET uses
// slots 1 and 2 with its assignments in List5. INSERT (a) VALUES (1) uses slots 1 to 6 for INSERT,
// "(", ")", VALUES, "(" and ")", with the columns in List5 and the values in List6. DELETE has
// slot 1 and no list.
inline TLz_Node* DmlAction(P_* P, TSourceToken* W1, TSourceToken* W2, TSourceToken* W3, TSourceToken* W4,
                 TSourceToken* W5, TSourceToken* W6, TLz_List* List5, TLz_List* List6,
                 int32_t Kind) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(W1, W2, W3, W4, W5, W6);
  d->SetList1(List5);
  if (List6 != nullptr) d->SetNode6(List6);
  if (Kind != 0) d->IntValue1 = Kind;
  return d;
}
inline TLz_Node* DmlBulkInsert(P_* P, TSourceToken* Bulk, TSourceToken* Insert, TLz_Node* Name,
                               TSourceToken* From, TSourceToken* File, TSourceToken* With,
                               TSourceToken* L, TLz_List* Options, TSourceToken* R) {
  auto* b = P->NewNode<_TMssqlBulkInsert>();
  b->BulkToken = Bulk;
  b->InsertToken = Insert;
  // The table name must be a TLz_Attr, not a table reference.
  b->TableName = KindCast<TLz_Attr>(Name);
  b->FromToken = From;
  b->DataFileToken = File;
  b->WithToken = With;
  b->LeftParenToken = L;
  b->Options = Options;
  b->RightParenToken = R;
  return b;
}
// An option has one of two shapes: FIRSTROW = 2 fills Equal and Value, while ORDER (a, b) fills
// the parentheses and Columns.
inline TLz_Node* DmlBulkOption(P_* P, TSourceToken* Name, TSourceToken* Equal, TSourceToken* Value,
                               TSourceToken* L, TLz_List* Columns, TSourceToken* R) {
  auto* o = P->NewNode<_TMssqlBulkInsertOption>();
  o->OptionNameToken = Name;
  o->EqualToken = Equal;
  o->OptionValueToken = Value;
  o->LeftParenToken = L;
  o->OrderColumns = Columns;
  o->RightParenToken = R;
  return o;
}
// In UPDATETEXT t.c @p 0 5 'x', Offset is 0, Length is 5 and Data is 'x'.
inline TLz_Node* DmlUpdateText(P_* P, TSourceToken* Word, TLz_Node* Dest, TSourceToken* DestPtr,
                               TSourceToken* Offset, TSourceToken* Length, TSourceToken* Data,
                               TLz_Node* Source, TSourceToken* SourcePtr) {
  auto* u = P->NewNode<_TMssqlUpdateText>();
  u->UpdateTextToken = Word;
  u->DestColumnName = KindCast<TLz_Attr>(Dest);
  u->DestTextPtrToken = DestPtr;
  u->InsertOffsetToken = Offset;
  u->DeleteLengthToken = Length;
  u->InsertedDataToken = Data;
  // Set when the new text is copied from another column, which is then named with its own text
  // pointer.
  if (Source != nullptr) u->SourceColumnName = KindCast<TLz_Attr>(Source);
  u->SourceTextPtrToken = SourcePtr;
  return u;
}

}  // namespace lz::mssqlgrammar
