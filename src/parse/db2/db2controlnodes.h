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

#include "nodes/dummynode.h"
#include "parse/db2/db2stmtnodes.h"

namespace lz {

class TCustomSqlStatement;
class TLzStatementList;

// IF condition THEN statements [ELSEIF ...]... [ELSE statements] END IF
class _TDb2IfStmt : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2IfStmt)
 public:
  explicit _TDb2IfStmt(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2IfStmt;
  }

  TSourceToken* IfKeyword = nullptr;
  TSourceToken* ThenKeyword = nullptr;
  TSourceToken* EndKeyword = nullptr;
  TSourceToken* EndIfKeyword = nullptr;  // IF of END IF
  TLz_Node* Condition = nullptr;
  // Slot1 ELSE, Node5 the ELSE statement nodes; nil without ELSE.
  TLz_DummyNode* ElseClause = nullptr;
  TLz_List* ThenStatementNodes = nullptr;
  // The _TDb2ElseIf nodes in source order; nil without ELSEIF.
  TLz_List* ElseIfList = nullptr;
};

// ELSEIF condition THEN statements. Its walk is its own words and the
// condition (the IF walks the branch's statements after it).
class _TDb2ElseIf : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2ElseIf)
 public:
  explicit _TDb2ElseIf(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2ElseIf;
  }
  void Iterate(TLzVisitorAbs* Visitor) override;

  TSourceToken* ElseIfKeyword = nullptr;
  TSourceToken* ThenKeyword = nullptr;
  TLz_Node* Condition = nullptr;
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

// [label:] FOR loop-name AS [cursor CURSOR [WITH HOLD] FOR] query DO
// statements END FOR [label]
class _TDb2ForStmt : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2ForStmt)
 public:
  explicit _TDb2ForStmt(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2ForStmt;
  }

  TSourceToken* ForKeyword = nullptr;
  TSourceToken* LoopName = nullptr;
  TSourceToken* AsKeyword = nullptr;
  TSourceToken* DoKeyword = nullptr;
  TSourceToken* EndKeyword = nullptr;
  TSourceToken* EndForKeyword = nullptr;  // FOR of END FOR
  // The cursor form's words; nil in the plain form.
  TSourceToken* CursorName = nullptr;
  TSourceToken* CursorKeyword = nullptr;
  TSourceToken* CursorForKeyword = nullptr;  // the FOR after CURSOR or WITH HOLD
  TSourceToken* WithKeyword = nullptr;       // nil without WITH HOLD
  TSourceToken* HoldKeyword = nullptr;
  TLz_Node* Query = nullptr;  // a TLz_SelectStmt
  TLz_List* StatementNodes = nullptr;
};

// [label:] WHILE condition DO statements END WHILE [label]
class _TDb2WhileStmt : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2WhileStmt)
 public:
  explicit _TDb2WhileStmt(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2WhileStmt;
  }

  TSourceToken* WhileKeyword = nullptr;
  TSourceToken* DoKeyword = nullptr;
  TSourceToken* EndKeyword = nullptr;
  TSourceToken* EndWhileKeyword = nullptr;  // WHILE of END WHILE
  TLz_Node* Condition = nullptr;
  TLz_List* StatementNodes = nullptr;
};

// [label:] REPEAT statements UNTIL condition END REPEAT [label]
class _TDb2RepeatStmt : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2RepeatStmt)
 public:
  explicit _TDb2RepeatStmt(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2RepeatStmt;
  }

  TSourceToken* RepeatKeyword = nullptr;
  TSourceToken* UntilKeyword = nullptr;
  TSourceToken* EndKeyword = nullptr;
  TSourceToken* EndRepeatKeyword = nullptr;  // REPEAT of END REPEAT
  TLz_Node* Condition = nullptr;
  TLz_List* StatementNodes = nullptr;
};

// [label:] LOOP statements END LOOP [label]
class _TDb2LoopStmt : public _TDb2CustomStmt {
  LZ_CLASS(_TDb2LoopStmt)
 public:
  explicit _TDb2LoopStmt(TLzComponent* AOwner = nullptr) : _TDb2CustomStmt(AOwner) {
    NodeKind = nkDb2LoopStmt;
  }

  TSourceToken* LoopKeyword = nullptr;
  TSourceToken* EndKeyword = nullptr;
  TSourceToken* EndLoopKeyword = nullptr;  // LOOP of END LOOP
  TLz_List* StatementNodes = nullptr;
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
