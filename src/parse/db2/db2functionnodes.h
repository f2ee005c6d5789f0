// The DB2 parse nodes of CREATE FUNCTION (its RETURNS and PREDICATES
// clauses with their parts; its BEGIN ATOMIC body, which a trigger's action
// may be too, is in db2routinenodes.h) and of CREATE TRIGGER: what the grammar's actions fill and
// the statements of db2functions.h read.
//
// A token field holds the word it is named for and is nil when the source
// does not write it; the tokens and the sub-nodes are the parse's, never
// owned by the node.
#pragma once

#include <cstdint>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/u_nodes.h"
#include "parse/db2/db2routinenodes.h"
#include "parse/db2/db2stmtnodes.h"

namespace lz {

// What a RETURNS clause returns, in its one shape: a data type (with CAST
// FROM, AS LOCATOR or AS TEMPLATE), ROW ( columns ) or TABLE ( columns ).
//
// Each column is a TLz_DummyNode: Slot1 its name, Node1 its data type, Slot2
// and Slot3 AS and LOCATOR when written; each column after the first has
// its comma as separator. A column's AS LOCATOR is written and walked in
// both column forms.
class _TDb2FunctionReturns : public TLz_Node {
  LZ_CLASS(_TDb2FunctionReturns)
 public:
  explicit _TDb2FunctionReturns(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkDb2FunctionReturns;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  // The parts in text order. TABLE's column names are padded to the longest
  // (on the left with right keyword alignment) and its columns stacked, each
  // under the first.
  void Compose(TLzEmitter& E);

  TSourceToken* ReturnsToken = nullptr;
  TSourceToken* RowToken = nullptr;
  TSourceToken* TableToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* AsToken = nullptr;      // AS of AS LOCATOR or AS TEMPLATE
  TSourceToken* AsWhatToken = nullptr;  // LOCATOR or TEMPLATE
  TSourceToken* CastToken = nullptr;
  TSourceToken* FromToken = nullptr;
  TLz_Node* DataType = nullptr;  // a TLz_TypeName
  TLz_Node* CastFromDataType = nullptr;
  TLz_List* Columns = nullptr;
};

// FILTER USING function-call-or-CASE, a part of PREDICATES. Its texts are
// its tokens as written.
class _TDb2DataFilter : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2DataFilter)
 public:
  explicit _TDb2DataFilter(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2DataFilter;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;

  TSourceToken* FilterToken = nullptr;
  TSourceToken* UsingToken = nullptr;
  TLz_Node* FilterNode = nullptr;
};

// WHEN KEY ( key ) USE method ( arguments ), one rule of an index
// exploitation; the argument tokens after the first carry their comma.
class _TDb2ExploitationRuleItem : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2ExploitationRuleItem)
 public:
  explicit _TDb2ExploitationRuleItem(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2ExploitationRuleItem;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;

  TSourceToken* WhenToken = nullptr;
  TSourceToken* KeyToken = nullptr;
  TSourceToken* KeyLeftParenToken = nullptr;
  TSourceToken* KeyRightParenToken = nullptr;
  TSourceToken* ArgsLeftParenToken = nullptr;
  TSourceToken* ArgsRightParenToken = nullptr;
  TSourceToken* KeyNameToken = nullptr;
  TSourceToken* UseToken = nullptr;
  TSourceToken* SearchMethodToken = nullptr;
  TLz_List* Arguments = nullptr;
};

// SEARCH BY [EXACT] INDEX EXTENSION name rule ..., a part of PREDICATES. Its
// texts are its tokens as written.
class _TDb2IndexExploitation : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2IndexExploitation)
 public:
  explicit _TDb2IndexExploitation(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2IndexExploitation;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;

  TSourceToken* SearchToken = nullptr;
  TSourceToken* ByToken = nullptr;
  TSourceToken* IndexToken = nullptr;
  TSourceToken* ExtensionToken = nullptr;
  TSourceToken* ExtensionNameToken = nullptr;
  TSourceToken* ExactToken = nullptr;
  TLz_List* Rules = nullptr;  // of _TDb2ExploitationRuleItem, at least one
};

// ExploitationFirst when SEARCH BY came before FILTER USING.
constexpr int32_t kDb2ExploitationFirst = 2;

// PREDICATES ( WHEN operator constant | EXPRESSION AS name, then a data
// filter and an index exploitation in either order ), a function option.
class _TDb2PredicateSpecification : public TLz_Node {
  LZ_CLASS(_TDb2PredicateSpecification)
 public:
  explicit _TDb2PredicateSpecification(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner) {
    NodeKind = nkDb2PredicateSpecification;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  // The WHEN line two columns in, whatever the indent size; the filter and
  // the exploitation as blocks, in their source order.
  void Compose(TLzEmitter& E);

  TSourceToken* PredicatesToken = nullptr;
  TSourceToken* WhenToken = nullptr;
  TSourceToken* CompOpToken = nullptr;
  TSourceToken* ExpressionToken = nullptr;
  TSourceToken* AsToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* ExpressionNameToken = nullptr;
  TLz_Node* ValueNode = nullptr;
  _TDb2DataFilter* DataFilter = nullptr;
  _TDb2IndexExploitation* IndexExploitation = nullptr;
  int32_t ExploitationFirst = 0;
};

// BodyKind of a function with a body and of one without.
constexpr int32_t kDb2FunctionWithBody = 1;
constexpr int32_t kDb2FunctionWithoutBody = 2;

// CREATE FUNCTION name ( parameters ) RETURNS ... options [body].
class _TDb2CreateFunction : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2CreateFunction)
 public:
  explicit _TDb2CreateFunction(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2CreateFunction;
  }

  TSourceToken* CreateToken = nullptr;
  TSourceToken* FunctionToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TLz_Attr* FunctionName = nullptr;
  _TDb2FunctionReturns* Returns = nullptr;
  // Of TLz_Db2FuncParam, each after the first with its comma; nil for "( )".
  TLz_List* Parameters = nullptr;
  // Of _TDb2CreateProcedureOptionItem, at least one.
  TLz_List* Options = nullptr;
  int32_t BodyKind = 0;
  // A RETURN statement or a BEGIN ATOMIC block; nil without a body.
  TLz_Node* Body = nullptr;
};

// WHEN ( condition ) of a trigger: its texts are its tokens as written.
class _TDb2TriggerWhen : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2TriggerWhen)
 public:
  explicit _TDb2TriggerWhen(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2TriggerWhen;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  // The condition placed after WHEN.
  void LayoutChildren() override;

  TSourceToken* WhenKeyword = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TLz_Node* Condition = nullptr;
};

// A trigger's action: its WHEN clause (nil for none) and its statement: a
// BEGIN ATOMIC block or one statement's node; nil when the trigger has a
// WHEN clause and no statement.
class _TDb2TriggerAction : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2TriggerAction)
 public:
  explicit _TDb2TriggerAction(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2TriggerAction;
  }

  _TDb2TriggerWhen* WhenClause = nullptr;
  TLz_Node* Statement = nullptr;
};

// CREATE TRIGGER name time event ON table [REFERENCING ...] granularity
// action.
//
// ActivationTime: Slot1 NO, Slot2 CASCADE, Slot3 BEFORE; or Slot1 AFTER; or
// Slot1 INSTEAD, Slot2 OF. TriggerEvent: Slot1 INSERT, DELETE or UPDATE; for
// UPDATE OF also Slot2 OF and Node5 the column name tokens. Referencing:
// Slot1 REFERENCING, Node5 the items, each Slot1 OLD, NEW, OLD_TABLE or
// NEW_TABLE and Node1 its alias clause. Granularity: Slot1 FOR, Slot2 EACH,
// Slot3 ROW or STATEMENT, Slot4 MODE and Slot5 DB2SQL when written.
class _TDb2CreateTrigger : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2CreateTrigger)
 public:
  explicit _TDb2CreateTrigger(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2CreateTrigger;
  }

  TSourceToken* CreateKeyword = nullptr;
  TSourceToken* TriggerKeyword = nullptr;
  TSourceToken* OnKeyword = nullptr;
  TLz_Attr* TriggerName = nullptr;
  TLz_Attr* TableName = nullptr;
  TLz_DummyNode* ActivationTime = nullptr;
  TLz_DummyNode* TriggerEvent = nullptr;
  TLz_DummyNode* Referencing = nullptr;  // nil without REFERENCING
  TLz_DummyNode* Granularity = nullptr;
  _TDb2TriggerAction* Action = nullptr;
};

// A node whose text is its tokens as written, without the blanks and line
// breaks that followed its last token in the source; its walk in a walk.
void Db2SourcePart(TLzEmitter& E, TLz_Node* Node);

template <>
struct TNodeKinds<_TDb2FunctionReturns> : TOneNodeKind<nkDb2FunctionReturns> {};
template <>
struct TNodeKinds<_TDb2PredicateSpecification> : TOneNodeKind<nkDb2PredicateSpecification> {};
template <>
struct TNodeKinds<_TDb2DataFilter> : TOneNodeKind<nkDb2DataFilter> {};
template <>
struct TNodeKinds<_TDb2IndexExploitation> : TOneNodeKind<nkDb2IndexExploitation> {};
template <>
struct TNodeKinds<_TDb2ExploitationRuleItem> : TOneNodeKind<nkDb2ExploitationRuleItem> {};
template <>
struct TNodeKinds<_TDb2CreateFunction> : TOneNodeKind<nkDb2CreateFunction> {};
template <>
struct TNodeKinds<_TDb2TriggerWhen> : TOneNodeKind<nkDb2TriggerWhen> {};
template <>
struct TNodeKinds<_TDb2TriggerAction> : TOneNodeKind<nkDb2TriggerAction> {};
template <>
struct TNodeKinds<_TDb2CreateTrigger> : TOneNodeKind<nkDb2CreateTrigger> {};

}  // namespace lz
