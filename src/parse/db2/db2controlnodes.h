// The DB2 parse nodes of the SQL PL branches and loops: IF (with its ELSEIF
// branches), CASE in its simple and searched forms (with their WHEN
// clauses), WHILE, REPEAT, LOOP and FOR.
//
// Every statement-node list (ThenStatementNodes, StatementNodes, an ELSE
// part's Node5) holds the body's statement nodes in source order, each with
// the ";" that ended it. The nodes hold no statements: the statement made
// for an IF or a CASE owns the statements of all its branches, so that a
// second analysis of it, or of what holds it, finds nothing of the first
// one left on the nodes.
#pragma once

#include <memory>
#include <vector>

#include "nodes/controlnodes.h"
#include "nodes/dummynode.h"
#include "parse/db2/db2stmtnodes.h"

namespace lz {

class TCustomSqlStatement;
class TLzStatementList;

// IF condition THEN statements [ELSEIF ...]... [ELSE statements] END IF
class _TDb2IfStmt : public TLz_IfShape<_TDb2CustomStmt> {
  LZ_CLASS(_TDb2IfStmt)
 public:
  explicit _TDb2IfStmt(TLzComponent* AOwner = nullptr) : TLz_IfShape(AOwner) {
    NodeKind = nkDb2IfStmt;
  }

  // Slot1 ELSE, Node5 the ELSE statement nodes; nil without ELSE.
  TLz_DummyNode* ElseClause = nullptr;
  TLz_List* ThenStatementNodes = nullptr;
};

// ELSEIF condition THEN statements.
class _TDb2ElseIf : public TLz_ElseIfShape<_TDb2CustomStmt> {
  LZ_CLASS(_TDb2ElseIf)
 public:
  explicit _TDb2ElseIf(TLzComponent* AOwner = nullptr) : TLz_ElseIfShape(AOwner) {
    NodeKind = nkDb2ElseIf;
  }

  TLz_List* StatementNodes = nullptr;
};

// WHEN value-or-condition THEN statements, a branch of a CASE statement. Its
// walk is its own words and the condition.
class _TDb2CaseStmtWhenClause : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2CaseStmtWhenClause)
 public:
  explicit _TDb2CaseStmtWhenClause(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2CaseStmtWhenClause;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;
  // A line break before THEN unless CaseThenInSameLine.
  void MarkLineBreaks() override;
  // Makes the clause's statements into Body, Parent their parent statement.
  void BuildStatements(TCustomSqlStatement* Parent, TLzStatementList* Body);

  TSourceToken* WhenKeyword = nullptr;
  TSourceToken* ThenKeyword = nullptr;
  TLz_Node* Condition = nullptr;
  TLz_List* StatementNodes = nullptr;
};

// What a CASE statement's branches hold: the statements of each WHEN clause
// (one list per clause, in order) and those of ELSE. Owned by the statement.
struct TDb2CaseBranches {
  TDb2CaseBranches();
  ~TDb2CaseBranches();
  TDb2CaseBranches(const TDb2CaseBranches&) = delete;
  TDb2CaseBranches& operator=(const TDb2CaseBranches&) = delete;
  // Empties every list, each statement taken off Parent's child nodes first.
  void Clear(TCustomSqlStatement* Parent);

  std::vector<std::unique_ptr<TLzStatementList>> When;
  std::unique_ptr<TLzStatementList> Else;
};

// The body of a CASE statement: its WHEN clauses and its ELSE part. The
// simple form also holds the operand written after CASE.
class _TDb2CaseStmtBody : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2CaseStmtBody)
 public:
  // Its WHEN clauses' walks, then ELSE.
  void Iterate(TLzVisitorAbs* Visitor) override;
  // A line break before ELSE.
  void MarkLineBreaks() override;
  // Makes the statements of every WHEN clause, then those of ELSE, into
  // Branches, Parent their parent statement.
  void BuildStatements(TCustomSqlStatement* Parent, TDb2CaseBranches& Branches);

  // The _TDb2CaseStmtWhenClause nodes, one or more.
  TLz_List* WhenClauses = nullptr;
  // Slot1 ELSE, Node5 the ELSE statement nodes; nil without ELSE.
  TLz_DummyNode* ElseClause = nullptr;

 protected:
  using _TDb2CustomStmt::_TDb2CustomStmt;
};

class _TDb2SimpleCaseStatementWhenClause : public _TDb2CaseStmtBody {
  LZ_CLASS(_TDb2SimpleCaseStatementWhenClause)
 public:
  explicit _TDb2SimpleCaseStatementWhenClause(TLzComponent* AOwner = nullptr)
      : _TDb2CaseStmtBody(AOwner) {
    NodeKind = nkDb2SimpleCaseWhenClause;
  }

  TLz_Node* CaseOperand = nullptr;
};

class _TDb2SearchedCaseStatementWhenClause : public _TDb2CaseStmtBody {
  LZ_CLASS(_TDb2SearchedCaseStatementWhenClause)
 public:
  explicit _TDb2SearchedCaseStatementWhenClause(TLzComponent* AOwner = nullptr)
      : _TDb2CaseStmtBody(AOwner) {
    NodeKind = nkDb2SearchedCaseWhenClause;
  }
};

// CASE [operand] WHEN ... [ELSE ...] END CASE: exactly one of SimpleCase and
// SearchedCase is set.
class _TDb2CaseStmt : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2CaseStmt)
 public:
  explicit _TDb2CaseStmt(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2CaseStmt;
  }

  TSourceToken* CaseKeyword = nullptr;
  TSourceToken* EndKeyword = nullptr;
  TSourceToken* EndCaseKeyword = nullptr;  // CASE of END CASE
  _TDb2SimpleCaseStatementWhenClause* SimpleCase = nullptr;
  _TDb2SearchedCaseStatementWhenClause* SearchedCase = nullptr;
  // Set by the statement's analysis: the simple form's operand, nil for the
  // searched form.
  TLz_Node* CaseOperand = nullptr;
};

// What the loops share: END and the body's statement nodes (the labels are
// every DB2 statement node's).
class _TDb2CustomLoop : public TLz_LoopShape<_TDb2CustomStmt> {
  LZ_CLASS(_TDb2CustomLoop)
 public:
  // The loops name their parts through this class (TControlParts).
  using TLoopBase = _TDb2CustomLoop;

  TLz_List* StatementNodes = nullptr;

 protected:
  using TLz_LoopShape::TLz_LoopShape;
};

// [label:] FOR loop-name AS [cursor CURSOR [WITH HOLD] FOR] query DO
// statements END FOR [label]
class _TDb2ForStmt : public _TDb2CustomLoop {
  LZ_CLASS(_TDb2ForStmt)
 public:
  explicit _TDb2ForStmt(TLzComponent* AOwner = nullptr) : _TDb2CustomLoop(AOwner) {
    NodeKind = nkDb2ForStmt;
  }

  TSourceToken* ForKeyword = nullptr;
  TSourceToken* LoopName = nullptr;
  TSourceToken* AsKeyword = nullptr;
  TSourceToken* DoKeyword = nullptr;
  TSourceToken* EndForKeyword = nullptr;  // FOR of END FOR
  // The cursor form's words; nil in the plain form.
  TSourceToken* CursorName = nullptr;
  TSourceToken* CursorKeyword = nullptr;
  TSourceToken* CursorForKeyword = nullptr;  // the FOR after CURSOR or WITH HOLD
  TSourceToken* WithKeyword = nullptr;       // nil without WITH HOLD
  TSourceToken* HoldKeyword = nullptr;
  TLz_Node* Query = nullptr;  // a TLz_SelectStmt
};

// [label:] WHILE condition DO statements END WHILE [label]
class _TDb2WhileStmt : public TLz_WhileShape<_TDb2CustomLoop> {
  LZ_CLASS(_TDb2WhileStmt)
 public:
  explicit _TDb2WhileStmt(TLzComponent* AOwner = nullptr) : TLz_WhileShape(AOwner) {
    NodeKind = nkDb2WhileStmt;
  }
};

// [label:] REPEAT statements UNTIL condition END REPEAT [label]
class _TDb2RepeatStmt : public TLz_RepeatShape<_TDb2CustomLoop> {
  LZ_CLASS(_TDb2RepeatStmt)
 public:
  explicit _TDb2RepeatStmt(TLzComponent* AOwner = nullptr) : TLz_RepeatShape(AOwner) {
    NodeKind = nkDb2RepeatStmt;
  }
};

// [label:] LOOP statements END LOOP [label]
class _TDb2LoopStmt : public TLz_PlainLoopShape<_TDb2CustomLoop> {
  LZ_CLASS(_TDb2LoopStmt)
 public:
  explicit _TDb2LoopStmt(TLzComponent* AOwner = nullptr) : TLz_PlainLoopShape(AOwner) {
    NodeKind = nkDb2LoopStmt;
  }
};

// The parts the shared builders and statements fill and read.
template <>
struct TControlParts<_TDb2IfStmt> {
  using ElseIf = _TDb2ElseIf;
  static constexpr auto Body = &_TDb2IfStmt::ThenStatementNodes;
  static constexpr auto Else = &_TDb2IfStmt::ElseClause;
};
template <>
struct TControlParts<_TDb2ElseIf> {
  static constexpr auto Body = &_TDb2ElseIf::StatementNodes;
};
template <>
struct TControlParts<_TDb2CustomLoop> {
  static constexpr auto Body = &_TDb2CustomLoop::StatementNodes;
  static constexpr auto Label = &_TDb2CustomStmt::LabelToken;
  static constexpr auto EndLabel = &_TDb2CustomStmt::EndLabelToken;
};

template <>
struct TNodeKinds<_TDb2IfStmt> : TOneNodeKind<nkDb2IfStmt> {};
template <>
struct TNodeKinds<_TDb2ElseIf> : TOneNodeKind<nkDb2ElseIf> {};
template <>
struct TNodeKinds<_TDb2CaseStmt> : TOneNodeKind<nkDb2CaseStmt> {};
template <>
struct TNodeKinds<_TDb2CaseStmtWhenClause> : TOneNodeKind<nkDb2CaseStmtWhenClause> {};
template <>
struct TNodeKinds<_TDb2SimpleCaseStatementWhenClause> : TOneNodeKind<nkDb2SimpleCaseWhenClause> {};
template <>
struct TNodeKinds<_TDb2SearchedCaseStatementWhenClause>
    : TOneNodeKind<nkDb2SearchedCaseWhenClause> {};
template <>
struct TNodeKinds<_TDb2CaseStmtBody> {
  static bool Is(const TLz_Node* Node) {
    return Node->NodeKind == nkDb2SimpleCaseWhenClause ||
           Node->NodeKind == nkDb2SearchedCaseWhenClause;
  }
};
template <>
struct TNodeKinds<_TDb2ForStmt> : TOneNodeKind<nkDb2ForStmt> {};
template <>
struct TNodeKinds<_TDb2WhileStmt> : TOneNodeKind<nkDb2WhileStmt> {};
template <>
struct TNodeKinds<_TDb2RepeatStmt> : TOneNodeKind<nkDb2RepeatStmt> {};
template <>
struct TNodeKinds<_TDb2LoopStmt> : TOneNodeKind<nkDb2LoopStmt> {};

}  // namespace lz
