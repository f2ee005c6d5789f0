// Builders of the DB2 grammar's function and trigger actions
// (db2functions.y): CREATE FUNCTION with its RETURNS and PREDICATES
// clauses, the BEGIN ATOMIC body, and CREATE TRIGGER with its clauses.
// They make the nodes of db2functionnodes.h. Included by the generated
// parser source only.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "parse/db2/db2functionnodes.h"
#include "parse/db2/db2routineactions.h"
#include "parse/grammaractions.h"
#include "parse/lzyacclib.h"
#include "parse/sqlbuilders.h"

namespace lz::db2grammar {

using namespace lz::grammar;

// Fills the statement node from the parsed parts, which it links and does not copy. Options are
// kept as the one list the grammar collected, so a PREDICATES clause reaches the node as an item
// there, not through a field of its own.
inline TLz_Node* CreateFunction(P_* P, TSourceToken* Create, TSourceToken* Function, TLz_Attr* Name,
                                TSourceToken* L, TLz_List* Parameters, TSourceToken* R,
                                TLz_Node* Returns, TLz_List* Options, TLz_Node* Body) {
  auto* f = P->NewNode<_TDb2CreateFunction>();
  f->CreateToken = Create;
  f->FunctionToken = Function;
  f->FunctionName = Name;
  f->LeftParenToken = L;
  f->Parameters = Parameters;
  f->RightParenToken = R;
  // The grammar passes nodes around as TLz_Node, so the clause built by ReturnsType or
  // ReturnsColumns gets its own type back here.
  f->Returns = KindCast<_TDb2FunctionReturns>(Returns);
  f->Options = Options;
  f->Body = Body;
  // The kind follows from the body alone: 1 when there is one, 2 when there is none. The field's
  // default of 0 is neither, so it marks a node that was not filled here.
  f->BodyKind = Body != nullptr ? kDb2FunctionWithBody : kDb2FunctionWithoutBody;
  return f;
}

// RETURNS type [CAST FROM type] [AS LOCATOR | AS TEMPLATE].
inline TLz_Node* ReturnsType(P_* P, TSourceToken* Returns, TLz_Node* Type, TSourceToken* Cast,
                             TSourceToken* From, TLz_Node* CastFrom, TSourceToken* As,
                             TSourceToken* What) {
  // Only the fields of the data type form are set. RowToken and TableToken stay nil, and that is
  // how Compose knows to stop after the type.
  auto* r = P->NewNode<_TDb2FunctionReturns>();
  r->ReturnsToken = Returns;
  r->DataType = Type;
  r->CastToken = Cast;
  r->FromToken = From;
  r->CastFromDataType = CastFrom;
  r->AsToken = As;
  r->AsWhatToken = What;
  return r;
}

// RETURNS ROW ( columns ) or RETURNS TABLE ( columns ).
inline TLz_Node* ReturnsColumns(P_* P, TSourceToken* Returns, TSourceToken* RowOrTable, bool Table,
                                TSourceToken* L, TLz_List* Columns, TSourceToken* R) {
  // One of TableToken and RowToken gets the word and the other stays nil. Compose tells the two
  // forms apart by that alone, so Table must agree with the word passed in RowOrTable.
  auto* r = P->NewNode<_TDb2FunctionReturns>();
  r->ReturnsToken = Returns;
  (Table ? r->TableToken : r->RowToken) = RowOrTable;
  r->LeftParenToken = L;
  r->Columns = Columns;
  r->RightParenToken = R;
  return r;
}

// A returned column: name, type, and AS LOCATOR when written.
inline TLz_Node* ReturnsColumn(P_* P, TSourceToken* Name, TLz_Node* Type, TSourceToken* As,
                               TSourceToken* Locator) {
  auto* d = P->NewNode<TLz_DummyNode>();
  // The name must be in Slot1 and the type in Node1, since Compose reads them by position. For "id
  // INTEGER AS LOCATOR" the slots hold id, AS and LOCATOR.
  d->SetSlots(Name, As, Locator);
  d->Node1 = Type;
  return d;
}

// SOURCE name [( [types] )]: the name in Node1, the parentheses in Slot4
// and Slot5, the types in Node5.
inline TLz_DummyNode* SourceOption(P_* P, int32_t Kind, TSourceToken* Source, TLz_Attr* Name,
                                   TSourceToken* L, TLz_List* Types, TSourceToken* R) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Kind;
  d->SetSlots(Source);
  // The left parenthesis decides for both slots, and R is not looked at without it. So "SOURCE f"
  // leaves Slot4 unset while "SOURCE f ( )" sets it, which keeps the two apart even when neither
  // has any types.
  if (L != nullptr) {
    d->SetSlot(4, L);
    d->SetSlot(5, R);
  }
  d->Node1 = Name;
  d->Node5 = Types;
  return d;
}

// PREDICATES ( WHEN operator constant | EXPRESSION AS name, filter and
// exploitation ): ExploitationFirst when SEARCH BY came first.
inline TLz_Node* Predicates(P_* P, TSourceToken* Predicates, TSourceToken* L, TSourceToken* When,
                            TSourceToken* Operator, TLz_Node* Value, TSourceToken* Expression,
                            TSourceToken* As, TSourceToken* Name, TLz_Node* Filter,
                            TLz_Node* Exploitation, bool ExploitationFirst, TSourceToken* R) {
  auto* p = P->NewNode<_TDb2PredicateSpecification>();
  p->PredicatesToken = Predicates;
  p->LeftParenToken = L;
  p->WhenToken = When;
  p->CompOpToken = Operator;
  p->ValueNode = Value;
  p->ExpressionToken = Expression;
  p->AsToken = As;
  p->ExpressionNameToken = Name;
  // Both parts come in as plain nodes and are stored in typed fields, whatever their order in the
  // source. That order survives only in the ExploitationFirst field.
  p->DataFilter = KindCast<_TDb2DataFilter>(Filter);
  p->IndexExploitation = KindCast<_TDb2IndexExploitation>(Exploitation);
  // The flag is stored as a number: true becomes 2, false 0. Compose compares with
  // kDb2ExploitationFirst, so storing the bool itself, which would give 1, would read as filter
  // first.
  p->ExploitationFirst = ExploitationFirst ? kDb2ExploitationFirst : 0;
  p->RightParenToken = R;
  return p;
}

// Makes the node that Predicates later casts back and stores as DataFilter. The filter itself
// stays a plain TLz_Node because it may be a function call or a CASE.
inline TLz_Node* DataFilter(P_* P, TSourceToken* Filter, TSourceToken* Using, TLz_Node* Node) {
  auto* f = P->NewNode<_TDb2DataFilter>();
  f->FilterToken = Filter;
  f->UsingToken = Using;
  f->FilterNode = Node;
  return f;
}

// Makes the node that Predicates stores as IndexExploitation. Exact is nil when the word is not
// written; Rules holds the nodes made by ExploitationRule, in source order.
inline TLz_Node* IndexExploitation(P_* P, TSourceToken* Search, TSourceToken* By,
                                   TSourceToken* Exact, TSourceToken* Index,
                                   TSourceToken* Extension, TSourceToken* Name, TLz_List* Rules) {
  auto* x = P->NewNode<_TDb2IndexExploitation>();
  x->SearchToken = Search;
  x->ByToken = By;
  x->ExactToken = Exact;
  x->IndexToken = Index;
  x->ExtensionToken = Extension;
  x->ExtensionNameToken = Name;
  x->Rules = Rules;
  return x;
}

// WHEN KEY ( key ) USE method ( arguments ).
inline TLz_Node* ExploitationRule(P_* P, TSourceToken* When, TSourceToken* Key, TSourceToken* KeyL,
                                  TSourceToken* KeyName, TSourceToken* KeyR, TSourceToken* Use,
                                  TSourceToken* Method, TSourceToken* ArgsL, TLz_List* Arguments,
                                  TSourceToken* ArgsR) {
  // The rule has two pairs of parentheses, one around the key and one around the arguments, each
  // in fields of its own so that a walk can visit them in text order.
  auto* r = P->NewNode<_TDb2ExploitationRuleItem>();
  r->WhenToken = When;
  r->KeyToken = Key;
  r->KeyLeftParenToken = KeyL;
  r->KeyNameToken = KeyName;
  r->KeyRightParenToken = KeyR;
  r->UseToken = Use;
  r->SearchMethodToken = Method;
  r->ArgsLeftParenToken = ArgsL;
  r->Arguments = Arguments;
  r->ArgsRightParenToken = ArgsR;
  return r;
}

// Makes the BEGIN ATOMIC block that serves as the body of a function or as the statement of a
// trigger's action. Declarations and statements stay in two lists. The labels before BEGIN and
// after END are stored as they come, without being compared with each other.
inline TLz_Node* DynamicCompound(P_* P, TSourceToken* Label, TSourceToken* Begin,
                                 TSourceToken* Atomic, TLz_List* Declarations, TLz_List* Statements,
                                 TSourceToken* End, TSourceToken* EndLabel) {
  auto* c = P->NewNode<_TDb2DynamicCompoundStatement>();
  c->LabelToken = Label;
  c->BeginKeyword = Begin;
  c->AtomicKeyword = Atomic;
  c->Declarations = Declarations;
  c->Statements = Statements;
  c->EndKeyword = End;
  c->EndLabelToken = EndLabel;
  return c;
}

// Joins the clauses, each already built by its own action, into the statement node. The dummy
// nodes keep their words by slot number, so the slot layout described at _TDb2CreateTrigger is
// what ties the grammar to the readers of this node.
inline TLz_Node* CreateTrigger(P_* P, TSourceToken* Create, TSourceToken* Trigger, TLz_Attr* Name,
                               TLz_Node* Time, TLz_Node* Event, TSourceToken* On, TLz_Attr* Table,
                               TLz_Node* Referencing, TLz_Node* Granularity, TLz_Node* Action) {
  auto* t = P->NewNode<_TDb2CreateTrigger>();
  t->CreateKeyword = Create;
  t->TriggerKeyword = Trigger;
  t->TriggerName = Name;
  t->ActivationTime = KindCast<TLz_DummyNode>(Time);
  t->TriggerEvent = KindCast<TLz_DummyNode>(Event);
  t->OnKeyword = On;
  t->TableName = Table;
  // REFERENCING is optional, so its absence is tested before the cast and kept as nil.
  t->Referencing = Referencing != nullptr ? KindCast<TLz_DummyNode>(Referencing) : nullptr;
  t->Granularity = KindCast<TLz_DummyNode>(Granularity);
  t->Action = KindCast<_TDb2TriggerAction>(Action);
  return t;
}

// A carrier of words in its slots, a node in Node1 and a list in Node5.
inline TLz_Node* TriggerPart(P_* P, TSourceToken* W1, TSourceToken* W2, TSourceToken* W3,
                             TLz_Node* Node, TLz_List* List) {
  auto* d = P->NewNode<TLz_DummyNode>();
  // Words go to Slot1 to Slot3 in the order given: NO CASCADE BEFORE fills all three, while UPDATE
  // OF a, b fills two and puts the column names in Node5. Slot4 and Slot5 are not touched here,
  // though a granularity keeps MODE and DB2SQL there.
  d->SetSlots(W1, W2, W3);
  d->Node1 = Node;
  d->Node5 = List;
  return d;
}

// Pairs the optional WHEN clause with the statement. The statement is stored uncast because it may
// be a block or the node of any single statement, and it may be nil after a WHEN clause.
inline TLz_Node* TriggerAction(P_* P, TLz_Node* When, TLz_Node* Statement) {
  auto* a = P->NewNode<_TDb2TriggerAction>();
  a->WhenClause = When != nullptr ? KindCast<_TDb2TriggerWhen>(When) : nullptr;
  a->Statement = Statement;
  return a;
}

// Makes the clause that TriggerAction stores as WhenClause. The WHEN word matters beyond the text:
// LayoutChildren places the condition relative to it.
inline TLz_Node* TriggerWhen(P_* P, TSourceToken* When, TSourceToken* L, TLz_Node* Condition,
                             TSourceToken* R) {
  auto* w = P->NewNode<_TDb2TriggerWhen>();
  w->WhenKeyword = When;
  w->LeftParen = L;
  w->Condition = Condition;
  w->RightParen = R;
  return w;
}

}  // namespace lz::db2grammar
