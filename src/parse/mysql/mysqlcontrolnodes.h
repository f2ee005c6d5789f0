// The MySQL parse nodes of the branches and loops of a routine body: IF
// (with its ELSEIF branches), the CASE statement, LOOP, REPEAT and WHILE.
//
// A statement-node list (Statements, an ELSE part's Node5, a WHEN item's
// Statements) holds the branch's statement nodes in source order, each with
// the ";" that ended it. The nodes own no statements: the statement made for
// an IF, a CASE or a loop owns the statements of all its branches, so that
// freeing it, or analysing it again, never leaves a statement behind on a
// node that outlives it (the nodes live as long as the routine's parse).
#pragma once

#include "nodes/dummynode.h"
#include "nodes/nodeparts.h"
#include "parse/mysql/mysqlstmtnodes.h"

namespace lz {

// IF condition THEN statements [ELSEIF ...]... [ELSE statements] END IF
class _TMySQLIfStmt : public _TMySQLCustomStmt {
  LZ_CLASS(_TMySQLIfStmt)
 public:
  explicit _TMySQLIfStmt(TLzComponent* AOwner = nullptr) : _TMySQLCustomStmt(AOwner) {
    NodeKind = nkMySQLIfStmt;
  }

  TSourceToken* IfKeyword = nullptr;
  TSourceToken* ThenKeyword = nullptr;
  TSourceToken* EndKeyword = nullptr;
  TSourceToken* EndIfKeyword = nullptr;  // IF of END IF
  TLz_Node* Condition = nullptr;
  TLz_List* Statements = nullptr;  // the THEN branch's statement nodes
  // The _TMySQLElseIf nodes in source order; nil without ELSEIF.
  TLz_List* ElseIfList = nullptr;
  // Slot1 ELSE, Node5 the ELSE branch's statement nodes; nil without ELSE.
  TLz_DummyNode* ElsePart = nullptr;
};

// ELSEIF condition THEN statements.
class _TMySQLElseIf : public _TMySQLCustomStmt {
  LZ_CLASS(_TMySQLElseIf)
 public:
  explicit _TMySQLElseIf(TLzComponent* AOwner = nullptr) : _TMySQLCustomStmt(AOwner) {
    NodeKind = nkMySQLElseIf;
  }
  // Its words and the condition (the IF statement walks the branch's
  // statements after it).
  void Iterate(TLzVisitorAbs* Visitor) override;
  // The condition after ELSEIF.
  void LayoutChildren() override;

  TSourceToken* ElseIfKeyword = nullptr;
  TSourceToken* ThenKeyword = nullptr;
  TLz_Node* Condition = nullptr;
  TLz_List* Statements = nullptr;
};

// CASE [operand] WHEN ... THEN statements ... [ELSE statements] END IF (or
// END CASE): the WHEN items are TLzCaseWhen with no result, each holding its
// branch's statement nodes in Statements.
class _TMysqlCaseStmt : public _TMySQLCustomStmt {
  LZ_CLASS(_TMysqlCaseStmt)
 public:
  explicit _TMysqlCaseStmt(TLzComponent* AOwner = nullptr) : _TMySQLCustomStmt(AOwner) {
    NodeKind = nkMySQLCaseStmt;
  }

  TSourceToken* CaseKeyword = nullptr;
  TSourceToken* EndKeyword = nullptr;
  // The word after END as written: IF, or CASE.
  TSourceToken* EndIfKeyword = nullptr;
  TLz_Node* InputExpr = nullptr;  // nil without an operand
  TLz_List* WhenList = nullptr;   // of TLzCaseWhen, source order
  // Slot1 ELSE, Node5 the ELSE branch's statement nodes; nil without ELSE.
  TLz_DummyNode* ElsePart = nullptr;
};

// What the three loops share: the label before the loop (the name and its
// colon in one token), the label after its closing words, and the body's
// statement nodes.
class _TMySQLCustomLoop : public _TMySQLCustomStmt {
  LZ_CLASS(_TMySQLCustomLoop)
 public:
  TSourceToken* EndKeyword = nullptr;
  TSourceToken* BeginLabel = nullptr;  // nil for an unlabelled loop
  TSourceToken* EndLabel = nullptr;    // nil when none is written
  TLz_List* Statements = nullptr;

 protected:
  using _TMySQLCustomStmt::_TMySQLCustomStmt;
};

// [label] LOOP statements END LOOP [label]
class _TMySQLLoopStmt : public _TMySQLCustomLoop {
  LZ_CLASS(_TMySQLLoopStmt)
 public:
  explicit _TMySQLLoopStmt(TLzComponent* AOwner = nullptr) : _TMySQLCustomLoop(AOwner) {
    NodeKind = nkMySQLLoopStmt;
  }

  TSourceToken* LoopKeyword = nullptr;
  TSourceToken* EndLoopKeyword = nullptr;  // LOOP of END LOOP
};

// [label] REPEAT statements UNTIL condition END REPEAT [label]
class _TMySQLRepeatStmt : public _TMySQLCustomLoop {
  LZ_CLASS(_TMySQLRepeatStmt)
 public:
  explicit _TMySQLRepeatStmt(TLzComponent* AOwner = nullptr) : _TMySQLCustomLoop(AOwner) {
    NodeKind = nkMySQLRepeatStmt;
  }

  TSourceToken* RepeatKeyword = nullptr;
  TSourceToken* UntilKeyword = nullptr;
  TSourceToken* EndRepeatKeyword = nullptr;  // REPEAT of END REPEAT
  TLz_Node* Condition = nullptr;
};

// [label] WHILE condition DO statements END WHILE [label]
class _TMySQLWhileStmt : public _TMySQLCustomLoop {
  LZ_CLASS(_TMySQLWhileStmt)
 public:
  explicit _TMySQLWhileStmt(TLzComponent* AOwner = nullptr) : _TMySQLCustomLoop(AOwner) {
    NodeKind = nkMySQLWhileStmt;
  }

  TSourceToken* WhileKeyword = nullptr;
  TSourceToken* DoKeyword = nullptr;
  TSourceToken* EndWhileKeyword = nullptr;  // WHILE of END WHILE
  TLz_Node* Condition = nullptr;
};

template <>
struct TNodeKinds<_TMySQLIfStmt> : TOneNodeKind<nkMySQLIfStmt> {};
template <>
struct TNodeKinds<_TMySQLElseIf> : TOneNodeKind<nkMySQLElseIf> {};
template <>
struct TNodeKinds<_TMysqlCaseStmt> : TOneNodeKind<nkMySQLCaseStmt> {};
template <>
struct TNodeKinds<_TMySQLLoopStmt> : TOneNodeKind<nkMySQLLoopStmt> {};
template <>
struct TNodeKinds<_TMySQLRepeatStmt> : TOneNodeKind<nkMySQLRepeatStmt> {};
template <>
struct TNodeKinds<_TMySQLWhileStmt> : TOneNodeKind<nkMySQLWhileStmt> {};
template <>
struct TNodeKinds<_TMySQLCustomLoop> {
  static bool Is(const TLz_Node* Node) {
    return Node->NodeKind == nkMySQLLoopStmt || Node->NodeKind == nkMySQLRepeatStmt ||
           Node->NodeKind == nkMySQLWhileStmt;
  }
};

}  // namespace lz
