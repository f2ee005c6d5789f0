// Builders the actions of the SQL Server grammar's routines
// (mssqlroutine.y) share. Included by the generated parser source only.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/smallnodes.h"
#include "nodes/u_nodes.h"
#include "parse/grammaractions.h"
#include "parse/lzyacclib.h"
#include "parse/mssql/mssqlroutinenodes.h"

namespace lz::mssqlgrammar {

using namespace lz::grammar;

// The codes of a routine option.
inline constexpr int32_t kRoutineRecompile = 1;
inline constexpr int32_t kRoutineEncryption = 2;
inline constexpr int32_t kRoutineOtherOption = 3;

// A routine option: its code and its words.
inline TLz_DummyNode* RoutineOption(TLzCustomParser* P, int32_t Code, TSourceToken* W1,
                                    TSourceToken* W2 = nullptr, TSourceToken* W3 = nullptr,
                                    TSourceToken* W4 = nullptr, TSourceToken* W5 = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Code;
  Kws(d, W1, W2, W3, W4, W5);
  return d;
}
inline _TMssqlWithFunctionOption* RoutineOptions(TLzCustomParser* P, TSourceToken* With,
                                                 TLz_List* Options) {
  auto* o = P->NewNode<_TMssqlWithFunctionOption>();
  o->WithKeyword = With;
  o->Options = Options;
  return o;
}
// FOR REPLICATION, or its absence: a procedure always has the node.
inline TLz_DummyNode* ForReplication(TLzCustomParser* P, TSourceToken* For,
                                     TSourceToken* Replication) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = For != nullptr ? 1 : 0;
  Kws(d, For, Replication);
  return d;
}

// A carrier of up to three tokens in its slots.
inline TLz_DummyNode* Slots(TLzCustomParser* P, TSourceToken* S1, TSourceToken* S2 = nullptr,
                            TSourceToken* S3 = nullptr) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->SetSlots(S1, S2, S3);
  return d;
}

inline _TMssql_opt_declaration_expr* ParamExtras(TLzCustomParser* P, TSourceToken* Varying,
                                                 TLz_Node* Size, TSourceToken* Equal,
                                                 TLz_Node* Default, TSourceToken* Mode) {
  auto* o = P->NewNode<_TMssql_opt_declaration_expr>();
  o->VaryingKeyword = Varying;
  o->VaryingSize = Size != nullptr ? KindCast<TLz_DummyNode>(Size) : nullptr;
  o->EqualToken = Equal;
  o->DefaultExpr = Default;
  o->OutputKeyword = Mode;
  return o;
}
inline _TMssql_ParameterDecl* Parameter(TLzCustomParser* P, TSourceToken* Name, TSourceToken* As,
                                        TLz_Node* Type, TLz_Node* Extras) {
  auto* p = P->NewNode<_TMssql_ParameterDecl>();
  p->ParamName = Name;
  p->AsKeyword = As;
  p->ParamType = KindCast<TLz_TypeName>(Type);
  p->ParamOptions = Extras != nullptr ? lz_cast<_TMssql_opt_declaration_expr>(Extras) : nullptr;
  return p;
}

// The ";" read after the last statement of a routine's body ends the
// routine, as the one after an IF's last branch ends the IF: it moves from
// that statement's node to the routine's.
inline void TakeLastTerminator(_TMssqlElement* Routine, TLz_List* Body) {
  if (Body == nullptr || Body->Count() == 0) return;
  auto* last = NodeCast<_TMssqlStmt>(Body->GetItem(Body->Count() - 1));
  if (last == nullptr) return;
  Routine->StmtTerminator = last->StmtNodeTerminator();
  last->SetStmtTerminator(nullptr);
}

// CREATE or ALTER PROCEDURE. Semicolon and Number are the group number's
// (the ";" then ends no statement); L and R the parentheses around the
// parameters. The words go to the keyword tokens in text order, AS last.
inline _TMssqlCreateProcedure* Procedure(TLzCustomParser* P, TSourceToken* CreateOrAlter,
                                         TSourceToken* Proc, TLz_Attr* Name,
                                         TSourceToken* Semicolon, TSourceToken* Number,
                                         TSourceToken* L, TLz_List* Parameters, TSourceToken* R,
                                         TLz_Node* Options, TLz_Node* Replication,
                                         TSourceToken* As, TLz_List* Body) {
  auto* p = P->NewNode<_TMssqlCreateProcedure>();
  p->CreateOrAlterToken = CreateOrAlter;
  p->ProcKeyword = Proc;
  p->ProcName = Name;
  if (Semicolon != nullptr) {
    Semicolon->TokenType = ttInnerSemicolon;
    p->ProcNumber = Number;
  }
  p->Parameters = Parameters;
  p->ParamsInParens = L != nullptr;
  p->WithOption = Options != nullptr ? lz_cast<_TMssqlWithFunctionOption>(Options) : nullptr;
  p->ForReplicationNode = KindCast<TLz_DummyNode>(Replication);
  p->ForReplication = p->ForReplicationNode->IntValue1;
  p->Body = Body;
  TakeLastTerminator(p, Body);
  Kws(p, Semicolon, L, R, As);
  return p;
}
inline _TMssqlCreateProcedure* ExternalName(_TMssqlCreateProcedure* P, TSourceToken* External,
                                            TSourceToken* NameWord, TLz_Node* Name) {
  P->ExternalKeyword = External;
  P->ExternalNameWord = NameWord;
  P->ExternalName = Name;
  return P;
}

// RETURNS TABLE, or RETURNS @t TABLE ( elements ).
inline TLz_DummyNode* ReturnsTable(TLzCustomParser* P, TSourceToken* Var, TSourceToken* Table,
                                   TSourceToken* L, TLz_List* Elements, TSourceToken* R) {
  auto* d = P->NewNode<TLz_DummyNode>();
  d->IntValue1 = Var != nullptr ? kMssqlReturnsTableVar : kMssqlReturnsTable;
  d->SetList1(Elements);
  Kws(d, Var, Table, L, R);
  return d;
}

// CREATE or ALTER FUNCTION; Returns is a data type or a RETURNS TABLE
// carrier, Body a block or a RETURN statement.
inline _TMssqlCreateFunction* Function(TLzCustomParser* P, TSourceToken* CreateOrAlter,
                                       TSourceToken* FunctionWord, TLz_Attr* Name,
                                       TSourceToken* L, TLz_List* Parameters, TSourceToken* R,
                                       TSourceToken* Returns, TLz_Node* Type, TLz_Node* Table,
                                       TLz_Node* Options, TSourceToken* As, TLz_Node* Body,
                                       int32_t BodyKind) {
  auto* f = P->NewNode<_TMssqlCreateFunction>();
  f->CreateKeyword = CreateOrAlter;
  f->FunctionName = Name;
  f->Parameters = Parameters;
  if (Table != nullptr) {
    f->ReturnsTable = KindCast<TLz_DummyNode>(Table);
    f->ReturnsKind = static_cast<uint8_t>(f->ReturnsTable->IntValue1);
  } else {
    f->ReturnType = KindCast<TLz_TypeName>(Type);
    f->ReturnsKind = kMssqlReturnsScalar;
  }
  f->WithOptions = Options != nullptr ? lz_cast<_TMssqlWithFunctionOption>(Options) : nullptr;
  f->AsKeyword = As;
  f->Body = Body;
  f->BodyKind = BodyKind;
  Kws(f, FunctionWord, L, R, Returns);
  return f;
}

// CREATE or ALTER TRIGGER.
inline _TMssqlCreatetrigger* Trigger(TLzCustomParser* P, TSourceToken* CreateOrAlter,
                                     TSourceToken* TriggerWord, TLz_Attr* Name, TSourceToken* On,
                                     TLz_Attr* Table, TLz_Node* Encryption, TLz_Node* Timing,
                                     TLz_List* Events, TLz_Node* With, TLz_Node* NotForReplication,
                                     TSourceToken* As, TLz_List* Body) {
  auto* t = P->NewNode<_TMssqlCreatetrigger>();
  t->CreateKeyword = CreateOrAlter;
  t->TriggerKeyword = TriggerWord;
  t->TriggerName = Name;
  t->OnKeyword = On;
  t->TableName = Table;
  const auto carrier = [](TLz_Node* Node) {
    return Node != nullptr ? KindCast<TLz_DummyNode>(Node) : nullptr;
  };
  t->EncryptionOption = carrier(Encryption);
  t->Timing = carrier(Timing);
  t->Events = Events;
  t->WithOption = carrier(With);
  t->NotForReplication = carrier(NotForReplication);
  t->AsKeyword = As;
  t->Statements = Body;
  TakeLastTerminator(t, Body);
  return t;
}

}  // namespace lz::mssqlgrammar
