// Builders of the DB2 grammar's routine actions (db2routines.y): CREATE
// PROCEDURE with its parameters and options, the compound statements, the
// declarations and the wrapped body statements. Included by the generated
// parser source only.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/smallnodes.h"
#include "nodes/u_parsenodes.h"
#include "parse/db2/db2routinenodes.h"
#include "parse/grammaractions.h"
#include "parse/lzyacclib.h"
#include "parse/sqlbuilders.h"

namespace lz::db2grammar {

using namespace lz::grammar;

// An item of a body's declaration or statement list with the ";" after it;
// the list takes a raw query as an item too.
inline TLz_List* BodyItem(TLzCustomParser* P, TLz_List* List, TLz_Node* Item,
                          TSourceToken* Semicolon) {
  // The ";" is stored on the item itself, before either path below, so the first item of a list
  // keeps its own just like the later ones.
  KeepSemicolon(Item, Semicolon);
  // A null List marks the first item and starts the list, so the caller has to carry the returned
  // list on to the next item.
  if (List == nullptr) return P->NewList(Item, false);
  return P->AppendToList(List, Item, false);
}

// A routine option's words, its kind in IntValue1.
inline TLz_DummyNode* RoutineOption(P_* P, int32_t Kind, TSourceToken* W1,
                                    TSourceToken* W2 = nullptr, TSourceToken* W3 = nullptr,
                                    TSourceToken* W4 = nullptr, TSourceToken* W5 = nullptr,
                                    TSourceToken* W6 = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  // Kind has to be a TDb2RoutineOptionKind value, since the option item's Compose writes nothing
  // for a kind outside that range.
  d->IntValue1 = Kind;
  // Words fill the slots in source order: NOT DETERMINISTIC takes slots 1 and 2, and the other
  // four arguments stay null. The name or type list of a SOURCE option is not set here; the caller
  // can add it to the returned node.
  d->SetSlots(W1, W2, W3, W4, W5, W6);
  return d;
}

// Gives option words and a PREDICATES clause the same wrapper, so an option list holds one kind of
// item. The item only points at Option.
inline TLz_Node* OptionItem(P_* P, TLz_Node* Option) {
  auto* item = P->NewNode<_TDb2CreateProcedureOptionItem>();
  item->OptionNode = Option;
  return item;
}

// Mode and Name may be null, as in a parameter given by its type alone. As and Locator are the two
// words of AS LOCATOR and default to null together.
inline TLz_Node* Param(P_* P, TSourceToken* Mode, TSourceToken* Name, TLz_Node* Type,
                       TSourceToken* As = nullptr, TSourceToken* Locator = nullptr) {
  auto* p = P->NewNode<TLz_Db2FuncParam>();
  p->ModeToken = Mode;
  p->NameToken = Name;
  p->DataType = KindCast<TLz_TypeName>(Type);
  p->AsToken = As;
  p->LocatorToken = Locator;
  return p;
}

// Parts that were not written arrive as null and are stored that way: Parameters for "( )",
// Options for none, Body for an external procedure. Code that reads the node has to test them.
inline TLz_Node* CreateProcedure(P_* P, TSourceToken* Create, TSourceToken* Procedure,
                                 TLz_Attr* Name, TSourceToken* L, TLz_List* Parameters,
                                 TSourceToken* R, TLz_List* Options, TLz_Node* Body) {
  auto* c = P->NewNode<_TDb2CreateProcedure>();
  c->CreateToken = Create;
  c->ProcedureToken = Procedure;
  c->ProcedureName = Name;
  c->LeftParenToken = L;
  c->Parameters = Parameters;
  c->RightParenToken = R;
  c->Options = Options;
  c->Body = Body;
  return c;
}

inline TLz_Node* CompoundStatement(P_* P, TSourceToken* Label, TSourceToken* Begin,
                                   TLz_Node* Atomic, TLz_List* Declarations, TLz_List* Statements,
                                   TSourceToken* End, TSourceToken* EndLabel) {
  auto* c = P->NewNode<_TDb2ProcedureCompoundStatement>();
  c->LabelToken = Label;
  c->BeginKeyword = Begin;
  // AtomicClause keeps its null default for a plain BEGIN; the cast is made only for a clause that
  // was written.
  if (Atomic != nullptr) c->AtomicClause = KindCast<TLz_DummyNode>(Atomic);
  c->Declarations = Declarations;
  c->Statements = Statements;
  c->EndKeyword = End;
  c->EndLabelToken = EndLabel;
  return c;
}

// The label sits on this wrapper and not on the statement inside, so any kind of statement can
// carry one. Label is null for an unlabelled statement.
inline TLz_Node* ProcStatement(P_* P, TSourceToken* Label, TLz_Node* Statement) {
  auto* s = P->NewNode<_TDb2SqlProcedureStatement>();
  s->LabelToken = Label;
  s->Statement = Statement;
  return s;
}

// Slot1 DEFAULT, Node1 the expression.
inline TLz_Node* DefaultPart(P_* P, TSourceToken* Default, TLz_Node* Value) {
  // This is the shape the declarations below expect for their Default argument, which they cast
  // back to TLz_DummyNode.
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(Default);
  d->Node1 = Value;
  return d;
}

// One node covers the whole declaration: DECLARE a, b INT DEFAULT 0 gives two entries in Names
// that share one DataType and one DefaultClause.
inline TLz_Node* VariableDeclaration(P_* P, TSourceToken* Declare, TLz_List* Names, TLz_Node* Type,
                                     TLz_Node* Default) {
  auto* d = P->NewNode<_TDb2SqlVariableDeclaration>();
  d->DeclareKeyword = Declare;
  d->Names = Names;
  d->DataType = KindCast<TLz_TypeName>(Type);
  if (Default != nullptr) d->DefaultClause = KindCast<TLz_DummyNode>(Default);
  return d;
}

inline TLz_Node* ConditionDeclaration(P_* P, TSourceToken* Declare, TSourceToken* Name,
                                      TSourceToken* Condition, TSourceToken* For, TLz_Node* Value) {
  auto* d = P->NewNode<_TDb2ConditionDeclaration>();
  d->DeclareKeyword = Declare;
  d->ConditionName = Name;
  d->ConditionKeyword = Condition;
  d->ForKeyword = For;
  // Cast without a null test, unlike the optional clauses of the other builders, because a
  // condition declaration always names a value after FOR.
  d->ConditionValue = KindCast<TLz_DummyNode>(Value);
  return d;
}

// DECLARE SQLSTATE CHAR[ACTER] ( n ) [DEFAULT ...].
inline TLz_Node* SqlStateDeclaration(P_* P, TSourceToken* Declare, TSourceToken* SqlState,
                                     TSourceToken* Char, TSourceToken* L, TSourceToken* Length,
                                     TSourceToken* R, TLz_Node* Default) {
  // Shares its node class with SqlCodeDeclaration. SqlCodeKeyword and IntKeyword stay null here,
  // which lets a reader of the node tell the two forms apart.
  auto* d = P->NewNode<_TDb2ReturnCodesDeclaration>();
  d->DeclareKeyword = Declare;
  d->SqlStateKeyword = SqlState;
  d->CharKeyword = Char;
  d->LeftParen = L;
  d->Length = Length;
  d->RightParen = R;
  if (Default != nullptr) d->DefaultClause = KindCast<TLz_DummyNode>(Default);
  return d;
}

// DECLARE SQLCODE INT[EGER] [DEFAULT ...].
inline TLz_Node* SqlCodeDeclaration(P_* P, TSourceToken* Declare, TSourceToken* SqlCode,
                                    TSourceToken* Int, TLz_Node* Default) {
  // The counterpart of SqlStateDeclaration: the SQLSTATE and CHAR words, both parentheses and
  // Length stay null.
  auto* d = P->NewNode<_TDb2ReturnCodesDeclaration>();
  d->DeclareKeyword = Declare;
  d->SqlCodeKeyword = SqlCode;
  d->IntKeyword = Int;
  if (Default != nullptr) d->DefaultClause = KindCast<TLz_DummyNode>(Default);
  return d;
}

// DECLARE s1, s2 STATEMENT gives one node with two names, not one node per name.
inline TLz_Node* StatementDeclaration(P_* P, TSourceToken* Declare, TLz_List* Names,
                                      TSourceToken* Statement) {
  auto* d = P->NewNode<_TDb2StatementDeclaration>();
  d->DeclareKeyword = Declare;
  d->Names = Names;
  d->StatementKeyword = Statement;
  return d;
}

// With and Hold are the two words of WITH HOLD. The WITH of a WITH RETURN clause is a different
// token and travels inside Return, so a cursor with both clauses keeps both words.
inline TLz_Node* CursorDeclaration(P_* P, TSourceToken* Declare, TSourceToken* Name,
                                   TSourceToken* Cursor, TSourceToken* With, TSourceToken* Hold,
                                   TLz_Node* Return, TSourceToken* For, TLz_Node* Query) {
  auto* d = P->NewNode<_TDb2DeclareCursorStatement>();
  d->DeclareKeyword = Declare;
  d->CursorName = Name;
  d->CursorKeyword = Cursor;
  d->WithKeyword = With;
  d->HoldKeyword = Hold;
  if (Return != nullptr) d->ReturnClause = KindCast<TLz_DummyNode>(Return);
  d->ForKeyword = For;
  d->Query = Query;
  return d;
}

// Conditions is nil when General is given, and the other way round.
inline TLz_Node* HandlerDeclaration(P_* P, TSourceToken* Declare, TSourceToken* Type,
                                    TSourceToken* Handler, TSourceToken* For, TLz_List* Conditions,
                                    TLz_Node* General, TLz_Node* Body) {
  auto* d = P->NewNode<_TDb2HandlerDeclaration>();
  d->DeclareKeyword = Declare;
  d->HandlerType = Type;
  d->HandlerKeyword = Handler;
  d->ForKeyword = For;
  // FOR NOT FOUND arrives as General and leaves this null, while FOR SQLSTATE '02000', c1 arrives
  // as a list of two items.
  d->Conditions = Conditions;
  if (General != nullptr) d->GeneralCondition = KindCast<TLz_DummyNode>(General);
  d->Body = Body;
  return d;
}

// SET target = value, ...
inline TLz_Node* SetAssignments(P_* P, TSourceToken* Set, TLz_List* Assignments) {
  auto* s = P->NewNode<_TDb2SetVariableStatement>();
  s->SetToken = Set;
  s->Assignments = Assignments;
  // Marks the node as the assignment form, so its content is to be looked for in Assignments.
  s->SetForm = kDb2SetAssignments;
  return s;
}

}  // namespace lz::db2grammar
