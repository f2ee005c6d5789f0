// What the branch and loop statements of the procedural dialects (DB2's SQL
// PL, MySQL's routine bodies) share: the statements of an IF's branches or
// of a loop's body, which the statement owns. They are made from the lists
// of its node (nodes/controlnodes.h, TControlParts) through the dialect's
// factory, and every analysis empties them first, each statement taken off
// this statement's child nodes before it is freed, so that one set is ever
// held. Each dialect's class over these writes its own text, walk and
// layout.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "nodes/controlnodes.h"
#include "nodes/dummynode.h"
#include "nodes/nodeparts.h"
#include "statementstructure/rootedstatement.h"
#include "statementstructure/stmtlist.h"

namespace lz {

// A dialect's factory of a body's statements: the statement of each node of
// Nodes (statement nodes; nil for none) made into List in order, with Parent
// as its parent.
using TAddStatements = void (*)(TCustomSqlStatement* Parent, TLz_List* Nodes,
                                TLzStatementList* List);

// The statement nodes of an ELSE part (Slot1 ELSE, Node5 the nodes); nil
// without ELSE.
inline TLz_List* ElseNodes(TLz_DummyNode* Else) {
  return Else != nullptr ? NodeCast<TLz_List>(Else->Node5) : nullptr;
}
// The ELSE of an ELSE part; nil without ELSE.
inline TSourceToken* ElseWord(TLz_DummyNode* Else) {
  return Else != nullptr ? AsToken(Else->Slot(1)) : nullptr;
}

// IF condition THEN ... [ELSEIF ...]... [ELSE ...] END IF over a node of
// class Node.
template <class Base, class Node, TAddStatements AddStatements>
class TRootedIfStmt : public Base {
 public:
  ~TRootedIfStmt() override { FreeBranches(); }
  void ResetAnalysis() override {
    Base::ResetAnalysis();
    FreeBranches();
  }

  TLzStatementList ThenStatements{true};
  TLzStatementList ElseStatements{true};
  // One list per ELSEIF branch, in the order of the root's ElseIfList.
  std::vector<std::unique_ptr<TLzStatementList>> ElseIfStatements;

 protected:
  using Base::Base;
  using TElseIf = typename TControlParts<Node>::ElseIf;

  // Makes the statements of Root's branches: THEN's, each ELSEIF's, ELSE's.
  void BuildBranches(Node* Root) {
    AddStatements(this, Root->*TControlParts<Node>::Body, &ThenStatements);
    for (int32_t i = 0; Root->ElseIfList != nullptr && i < Root->ElseIfList->Count(); ++i) {
      ElseIfStatements.push_back(std::make_unique<TLzStatementList>(true));
      if (auto* branch = NodeCast<TElseIf>(Root->ElseIfList->GetItem(i)))
        AddStatements(this, branch->*TControlParts<TElseIf>::Body, ElseIfStatements.back().get());
    }
    AddStatements(this, ElseNodes(Root->*TControlParts<Node>::Else), &ElseStatements);
  }
  // The statements of the ELSEIF branch at Index; nil past the last.
  TLzStatementList* ElseIfAt(int32_t Index) const {
    return Index >= 0 && static_cast<size_t>(Index) < ElseIfStatements.size()
               ? ElseIfStatements[static_cast<size_t>(Index)].get()
               : nullptr;
  }

 private:
  void FreeBranches() {
    ClearNestedStatements(this, &ThenStatements);
    for (auto& list : ElseIfStatements) ClearNestedStatements(this, list.get());
    ElseIfStatements.clear();
    ClearNestedStatements(this, &ElseStatements);
  }
};

// What every loop shares: the statements of its body.
template <class Base, TAddStatements AddStatements>
class TRootedLoopStmt : public Base {
 public:
  ~TRootedLoopStmt() override { ClearNestedStatements(this, &BodyStatements); }
  void ResetAnalysis() override {
    Base::ResetAnalysis();
    ClearNestedStatements(this, &BodyStatements);
  }

  TLzStatementList BodyStatements{true};

 protected:
  using Base::Base;

  // Makes the statements of the loop node Root's body into BodyStatements.
  template <class Node>
  void BuildBody(Node* Root) {
    AddStatements(this, Root->*TControlParts<Node>::Body, &BodyStatements);
  }
};

}  // namespace lz
