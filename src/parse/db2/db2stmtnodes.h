// The DB2 parse nodes of the SQL PL statements and of the MERGE WHEN items:
// what a grammar action fills and a DB2 statement class reads.
//
// A token field holds the word it is named for and is nil when the source
// does not write it; the tokens and the sub-nodes are the parse's, never
// owned by the node.
#pragma once

#include <cstdint>
#include <memory>

#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "nodes/u_nodes.h"

namespace lz {

class TLzFieldList;
class TMergeSqlStatement;

// The base of the DB2 statement nodes.
// Its SemicolonToken is the ";" that ended the statement in the source (an
// "@" delimiter comes as one too); the statement made for the node ends its
// texts with it.
class _TDb2CustomStmt : public TLz_StatementNode {
  LZ_CLASS(_TDb2CustomStmt)
 public:
  explicit _TDb2CustomStmt(TLzComponent* AOwner = nullptr) : TLz_StatementNode(AOwner) {
    NodeKind = nkDb2CustomStmt;
  }

  // The label written before the construct (BEGIN, a loop, a body
  // statement); nil for none.
  TSourceToken* LabelToken = nullptr;
  // The label after END of a labelled block or loop; nil for none.
  TSourceToken* EndLabelToken = nullptr;
};

// SIGNAL | RESIGNAL SQLSTATE [VALUE] string | condition-name
//   [SET MESSAGE_TEXT = expression]
class _TDb2SignalStatement : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2SignalStatement)
 public:
  explicit _TDb2SignalStatement(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2SignalStmt;
  }
  // Its own words and the message clause, no delimiter: it also stands as
  // the action of a MERGE WHEN item.
  void Iterate(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override {
    return TLzEmitter::TextOf(false, [&](TLzEmitter& E) { Compose(E); });
  }
  WideString GetPrettyText() override {
    return TLzEmitter::TextOf(true, [&](TLzEmitter& E) { Compose(E); });
  }
  // The parts in text order, one blank apart.
  void Compose(TLzEmitter& E);

  TSourceToken* SignalToken = nullptr;  // SIGNAL or RESIGNAL
  TSourceToken* SqlstateToken = nullptr;
  TSourceToken* ValueToken = nullptr;
  // The SQLSTATE string; in SQLSTATE VALUE SQLSTATE, the second keyword.
  TSourceToken* SqlstateValueToken = nullptr;
  TSourceToken* ConditionNameToken = nullptr;
  // SET MESSAGE_TEXT = expression: Slot1 SET, Slot2 MESSAGE_TEXT, Slot3 the
  // "=", Node1 the expression; nil without that part.
  TLz_DummyNode* MessageClause = nullptr;
};

// SET's forms, in _TDb2SetVariableStatement::SetForm.
constexpr int32_t kDb2SetNone = 0;
constexpr int32_t kDb2SetAssignments = 1;  // SET target = value, ...
constexpr int32_t kDb2SetRawTokens = 2;    // SET INTEGRITY / SET CURRENT REFRESH, as tokens

// SET target = value, ... (Assignments, each target = value one expression),
// or SET INTEGRITY ... / SET CURRENT REFRESH ..., held in KeywordTokens: the
// two words after SET and every token up to, not including, the ";".
class _TDb2SetVariableStatement : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2SetVariableStatement)
 public:
  explicit _TDb2SetVariableStatement(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2SetVariableStmt;
  }

  TSourceToken* SetToken = nullptr;
  TLz_List* Assignments = nullptr;
  int32_t SetForm = kDb2SetNone;
};

// CALL name [( argument, ... )]; the arguments after the first carry their
// comma as separator.
class _TDb2CallStmt : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2CallStmt)
 public:
  explicit _TDb2CallStmt(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2CallStmt;
  }

  TSourceToken* CallToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TLz_Attr* ProcedureName = nullptr;
  TLz_List* Arguments = nullptr;
};

// A statement the grammar keeps as its tokens (REFRESH TABLE, CONNECT,
// TERMINATE, EXECUTE, PREPARE ...): KeywordTokens holds them all, up to,
// not including, the ";".
class _TDb2DummyStmt : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2DummyStmt)
 public:
  explicit _TDb2DummyStmt(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2DummyStmt;
  }
};

// VALUES row INTO target, ...: the targets after the first carry their comma
// as separator.
class _TDb2ValuesIntoStmt : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2ValuesIntoStmt)
 public:
  explicit _TDb2ValuesIntoStmt(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2ValuesIntoStmt;
  }

  TSourceToken* IntoToken = nullptr;
  TLz_List* IntoTargets = nullptr;  // tokens or nodes
  TLz_Node* ValuesPart = nullptr;   // VALUES and its row
};

// CLOSE cursor [WITH RELEASE]
class _TDb2CloseCursorStmt : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2CloseCursorStmt)
 public:
  explicit _TDb2CloseCursorStmt(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2CloseCursorStmt;
  }

  TSourceToken* CloseToken = nullptr;
  TSourceToken* CursorNameToken = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* ReleaseToken = nullptr;
};

// OPEN cursor [USING variable, ... | USING DESCRIPTOR name]; the variable
// tokens after the first carry their comma as separator.
class _TDb2OpenCursorStmt : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2OpenCursorStmt)
 public:
  explicit _TDb2OpenCursorStmt(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2OpenCursorStmt;
  }

  TSourceToken* OpenToken = nullptr;
  TSourceToken* CursorNameToken = nullptr;
  TSourceToken* UsingToken = nullptr;
  TSourceToken* DescriptorToken = nullptr;
  TSourceToken* DescriptorNameToken = nullptr;
  TLz_List* UsingVariables = nullptr;
};

// FETCH [FROM] cursor INTO variable, ... | USING DESCRIPTOR name
class _TDb2FetchCursorStmt : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2FetchCursorStmt)
 public:
  explicit _TDb2FetchCursorStmt(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2FetchCursorStmt;
  }

  TSourceToken* FetchToken = nullptr;
  TSourceToken* FromToken = nullptr;
  TSourceToken* CursorNameToken = nullptr;
  TSourceToken* IntoToken = nullptr;
  TSourceToken* UsingToken = nullptr;
  TSourceToken* DescriptorToken = nullptr;
  TSourceToken* DescriptorNameToken = nullptr;
  TLz_List* IntoVariables = nullptr;
};

// ITERATE label
class _TDb2IterateStmt : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2IterateStmt)
 public:
  explicit _TDb2IterateStmt(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2IterateStmt;
  }

  TSourceToken* IterateToken = nullptr;
  TSourceToken* LabelNameToken = nullptr;
};

// LEAVE label
class _TDb2LeaveStmt : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2LeaveStmt)
 public:
  explicit _TDb2LeaveStmt(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2LeaveStmt;
  }

  TSourceToken* LeaveToken = nullptr;
  TSourceToken* LabelNameToken = nullptr;
};

// RETURN [expression | query]: at most one of ReturnValue and ReturnQuery.
class _TDb2ReturnStmt : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2ReturnStmt)
 public:
  explicit _TDb2ReturnStmt(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2ReturnStmt;
  }

  TSourceToken* ReturnToken = nullptr;
  TLz_Node* ReturnValue = nullptr;
  TLz_Node* ReturnQuery = nullptr;  // a TLz_SelectStmt
};

// GOTO label
class _TDb2GotoStmt : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2GotoStmt)
 public:
  explicit _TDb2GotoStmt(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2GotoStmt;
  }

  TSourceToken* GotoToken = nullptr;
  TSourceToken* LabelNameToken = nullptr;
};

// The action kinds of a MERGE WHEN item, in its Action's IntValue1.
constexpr int32_t kDb2MergeUpdate = 1;  // UPDATE SET assignment, ...
constexpr int32_t kDb2MergeInsert = 2;  // INSERT ( columns ) VALUES ( values )
constexpr int32_t kDb2MergeDelete = 3;  // DELETE

// WHEN [NOT] MATCHED [AND condition] THEN action, one branch of a DB2 MERGE.
//
// MatchCondition: MATCHED (Slot1) | NOT (Slot1) MATCHED (Slot2), then AND
// (the next free slot) and the condition in Node1 when written.
// Action, by its IntValue1: kDb2MergeUpdate: Slot1 UPDATE, Slot2 SET, Node5
// the assignments (target = value expressions); kDb2MergeInsert: Slot1
// INSERT, Slot2 "(", Node5 the columns, Slot3 ")", Slot4 VALUES, Slot5 "(",
// Node6 the values, Slot6 ")", both lists of select items (TLz_ResTarget);
// kDb2MergeDelete: Slot1 DELETE. Nil when the action is SignalAction.
class TLz_Db2MergeWhenClauseItem : public TLz_Node {
  LZ_CLASS(TLz_Db2MergeWhenClauseItem)
 public:
  explicit TLz_Db2MergeWhenClauseItem(TLzComponent* AOwner = nullptr);
  ~TLz_Db2MergeWhenClauseItem() override;

  // Fills the field lists from the action, in Merge's scope: one field per
  // UPDATE assignment, per INSERT column and per INSERT value. The lists
  // are emptied first, so that a statement analysed again holds each field
  // once. OwnerStmt must be set. A failure leaves the fields made so far.
  void AnalyzeAction(TMergeSqlStatement* Merge);
  void Iterate(TLzVisitorAbs* Visitor) override;
  // The WHEN line, then the action on a line of its own indented by two
  // (VALUES of an INSERT on the next), or the SIGNAL on a line of its own.
  WideString GetAsText() override;
  WideString GetPrettyText() override;
  // UPDATE, DELETE, INSERT and VALUES each on a line of their own.
  void MarkLineBreaks() override;
  void LayoutChildren() override;

  TSourceToken* WhenToken = nullptr;
  TSourceToken* ThenToken = nullptr;
  TLz_DummyNode* MatchCondition = nullptr;
  TLz_DummyNode* Action = nullptr;
  _TDb2SignalStatement* SignalAction = nullptr;  // THEN SIGNAL ...
  // Filled by the MERGE analysis; they do not own their fields, which the
  // item owns (their owner is the item).
  std::unique_ptr<TLzFieldList> ValueFields;
  std::unique_ptr<TLzFieldList> SetFields;
  std::unique_ptr<TLzFieldList> ColumnFields;
  // The MERGE statement that analyses the item; not owned.
  TMergeSqlStatement* OwnerStmt = nullptr;

 private:
  void Compose(TLzEmitter& E);
};

template <>
struct TNodeKinds<_TDb2SignalStatement> : TOneNodeKind<nkDb2SignalStmt> {};
template <>
struct TNodeKinds<_TDb2SetVariableStatement> : TOneNodeKind<nkDb2SetVariableStmt> {};
template <>
struct TNodeKinds<_TDb2CallStmt> : TOneNodeKind<nkDb2CallStmt> {};
template <>
struct TNodeKinds<_TDb2DummyStmt> : TOneNodeKind<nkDb2DummyStmt> {};
template <>
struct TNodeKinds<_TDb2ValuesIntoStmt> : TOneNodeKind<nkDb2ValuesIntoStmt> {};
template <>
struct TNodeKinds<_TDb2CloseCursorStmt> : TOneNodeKind<nkDb2CloseCursorStmt> {};
template <>
struct TNodeKinds<_TDb2OpenCursorStmt> : TOneNodeKind<nkDb2OpenCursorStmt> {};
template <>
struct TNodeKinds<_TDb2FetchCursorStmt> : TOneNodeKind<nkDb2FetchCursorStmt> {};
template <>
struct TNodeKinds<_TDb2IterateStmt> : TOneNodeKind<nkDb2IterateStmt> {};
template <>
struct TNodeKinds<_TDb2LeaveStmt> : TOneNodeKind<nkDb2LeaveStmt> {};
template <>
struct TNodeKinds<_TDb2ReturnStmt> : TOneNodeKind<nkDb2ReturnStmt> {};
template <>
struct TNodeKinds<_TDb2GotoStmt> : TOneNodeKind<nkDb2GotoStmt> {};
template <>
struct TNodeKinds<TLz_Db2MergeWhenClauseItem> : TOneNodeKind<nkDb2MergeWhenClauseItem> {};

}  // namespace lz
