// The branch and loop node shapes the procedural dialects share: IF with its
// ELSEIF branches, and the loops WHILE, REPEAT and LOOP, of DB2's SQL PL and
// of MySQL's routine bodies. Each shape is a class template over the
// dialect's statement-node base and holds the parts both dialects name
// alike. The parts a dialect names its own way (a branch's or a loop's
// statement list, the ELSE part, the labels) stay on its classes; its
// specialisation of TControlParts names them for the shared builders
// (parse/controlbuilders.h) and statements (statementstructure/
// rootedcontrol.h).
#pragma once

#include "nodes/nodeparts.h"
#include "nodes/u_nodes.h"

namespace lz {

// What a branch or loop node class T names its own way, as members:
// - Body: the TLz_List* of the statement nodes of its THEN branch or body;
// - for an IF: ElseIf, its ELSEIF node class, and Else, its TLz_DummyNode*
//   ELSE part (Slot1 ELSE, Node5 the ELSE branch's statement nodes);
// - for a loop: Label and EndLabel, the labels before it and after its
//   closing words (TSourceToken*).
// A dialect's loop classes share theirs: a loop class names the class that
// has them as TLoopBase.
template <class T>
struct TControlParts : TControlParts<typename T::TLoopBase> {};

// IF condition THEN statements [ELSEIF ...]... [ELSE statements] END IF
template <class Base>
class TLz_IfShape : public Base {
 public:
  TSourceToken* IfKeyword = nullptr;
  TSourceToken* ThenKeyword = nullptr;
  TSourceToken* EndKeyword = nullptr;
  TSourceToken* EndIfKeyword = nullptr;  // IF of END IF
  TLz_Node* Condition = nullptr;
  // The ELSEIF nodes in source order; nil without ELSEIF.
  TLz_List* ElseIfList = nullptr;

 protected:
  using Base::Base;
};

// ELSEIF condition THEN statements. Its walk is its own words and the
// condition: the IF walks the branch's statements after it.
template <class Base>
class TLz_ElseIfShape : public Base {
 public:
  void Iterate(TLzVisitorAbs* Visitor) override {
    this->WalkFrame(Visitor, [&] {
      Visitor->PreVisit(this);
      TLzEmitter::WalkOf(
          Visitor, [&](TLzEmitter& E) { E.Tok(ElseIfKeyword).Node(Condition).Tok(ThenKeyword); });
      Visitor->PostVisit(this);
    });
  }

  TSourceToken* ElseIfKeyword = nullptr;
  TSourceToken* ThenKeyword = nullptr;
  TLz_Node* Condition = nullptr;

 protected:
  using Base::Base;
};

// What every loop has: END, which its closing word follows.
template <class Base>
class TLz_LoopShape : public Base {
 public:
  TSourceToken* EndKeyword = nullptr;

 protected:
  using Base::Base;
};

// [label] WHILE condition DO statements END WHILE [label], over a loop base
// (TLz_LoopShape).
template <class Loop>
class TLz_WhileShape : public Loop {
 public:
  TSourceToken* WhileKeyword = nullptr;
  TSourceToken* DoKeyword = nullptr;
  TSourceToken* EndWhileKeyword = nullptr;  // WHILE of END WHILE
  TLz_Node* Condition = nullptr;

 protected:
  using Loop::Loop;
};

// [label] REPEAT statements UNTIL condition END REPEAT [label]
template <class Loop>
class TLz_RepeatShape : public Loop {
 public:
  TSourceToken* RepeatKeyword = nullptr;
  TSourceToken* UntilKeyword = nullptr;
  TSourceToken* EndRepeatKeyword = nullptr;  // REPEAT of END REPEAT
  TLz_Node* Condition = nullptr;

 protected:
  using Loop::Loop;
};

// [label] LOOP statements END LOOP [label]
template <class Loop>
class TLz_PlainLoopShape : public Loop {
 public:
  TSourceToken* LoopKeyword = nullptr;
  TSourceToken* EndLoopKeyword = nullptr;  // LOOP of END LOOP

 protected:
  using Loop::Loop;
};

}  // namespace lz
