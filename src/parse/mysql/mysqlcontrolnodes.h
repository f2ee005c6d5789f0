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

#include "nodes/controlnodes.h"
#include "nodes/dummynode.h"
#include "nodes/nodeparts.h"
#include "parse/mysql/mysqlstmtnodes.h"

namespace lz {

// IF condition THEN statements [ELSEIF ...]... [ELSE statements] END IF
class _TMySQLIfStmt : public TLz_IfShape<_TMySQLCustomStmt> {
  LZ_CLASS(_TMySQLIfStmt)
 public:
  explicit _TMySQLIfStmt(TLzComponent* AOwner = nullptr) : TLz_IfShape(AOwner) {
    NodeKind = nkMySQLIfStmt;
  }

  TLz_List* Statements = nullptr;  // the THEN branch's statement nodes
  // Slot1 ELSE, Node5 the ELSE branch's statement nodes; nil without ELSE.
  TLz_DummyNode* ElsePart = nullptr;
};

// ELSEIF condition THEN statements.
class _TMySQLElseIf : public TLz_ElseIfShape<_TMySQLCustomStmt> {
  LZ_CLASS(_TMySQLElseIf)
 public:
  explicit _TMySQLElseIf(TLzComponent* AOwner = nullptr) : TLz_ElseIfShape(AOwner) {
    NodeKind = nkMySQLElseIf;
  }
  // The condition after ELSEIF.
  void LayoutChildren() override;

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
class _TMySQLCustomLoop : public TLz_LoopShape<_TMySQLCustomStmt> {
  LZ_CLASS(_TMySQLCustomLoop)
 public:
  // The loops name their parts through this class (TControlParts).
  using TLoopBase = _TMySQLCustomLoop;

  TSourceToken* BeginLabel = nullptr;  // nil for an unlabelled loop
  TSourceToken* EndLabel = nullptr;    // nil when none is written
  TLz_List* Statements = nullptr;

 protected:
  using TLz_LoopShape::TLz_LoopShape;
};

// [label] LOOP statements END LOOP [label]
class _TMySQLLoopStmt : public TLz_PlainLoopShape<_TMySQLCustomLoop> {
  LZ_CLASS(_TMySQLLoopStmt)
 public:
  explicit _TMySQLLoopStmt(TLzComponent* AOwner = nullptr) : TLz_PlainLoopShape(AOwner) {
    NodeKind = nkMySQLLoopStmt;
  }
};

// [label] REPEAT statements UNTIL condition END REPEAT [label]
class _TMySQLRepeatStmt : public TLz_RepeatShape<_TMySQLCustomLoop> {
  LZ_CLASS(_TMySQLRepeatStmt)
 public:
  explicit _TMySQLRepeatStmt(TLzComponent* AOwner = nullptr) : TLz_RepeatShape(AOwner) {
    NodeKind = nkMySQLRepeatStmt;
  }
};

// [label] WHILE condition DO statements END WHILE [label]
class _TMySQLWhileStmt : public TLz_WhileShape<_TMySQLCustomLoop> {
  LZ_CLASS(_TMySQLWhileStmt)
 public:
  explicit _TMySQLWhileStmt(TLzComponent* AOwner = nullptr) : TLz_WhileShape(AOwner) {
    NodeKind = nkMySQLWhileStmt;
  }
};

// The parts the shared builders and statements fill and read.
template <>
struct TControlParts<_TMySQLIfStmt> {
  using ElseIf = _TMySQLElseIf;
  static constexpr auto Body = &_TMySQLIfStmt::Statements;
  static constexpr auto Else = &_TMySQLIfStmt::ElsePart;
};
template <>
struct TControlParts<_TMySQLElseIf> {
  static constexpr auto Body = &_TMySQLElseIf::Statements;
};
template <>
struct TControlParts<_TMySQLCustomLoop> {
  static constexpr auto Body = &_TMySQLCustomLoop::Statements;
  static constexpr auto Label = &_TMySQLCustomLoop::BeginLabel;
  static constexpr auto EndLabel = &_TMySQLCustomLoop::EndLabel;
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
