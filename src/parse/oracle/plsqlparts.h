// What the PL/SQL control and unit classes share beyond the bases: their
// sections, made when analysed, list bodies, the holders the grammar fills,
// and the locations they analyse names at. Included by those class files
// only.
#pragma once

#include <cstdint>

#include "base/lzfmtopt.h"
#include "nodes/dummynode.h"
#include "nodes/nodekinds.h"
#include "nodes/nodeparts.h"
#include "parse/oracle/plsqlnodes.h"
#include "statementstructure/lzexpression.h"

namespace lz::plsql {

// Where a name stands, for the name resolution.
inline constexpr uint8_t kLocPipeRow = 55;   // PIPE ROW's row
inline constexpr uint8_t kLocUnitName = 56;  // a procedure's or function's name
inline constexpr uint8_t kLocTriggerTable = 44;
inline constexpr uint8_t kLocTriggerName = 45;
inline constexpr uint8_t kLocBound = 0;

inline int32_t IndentSize() { return FmtOpt()->IndentSize(); }

// A node's keyword Index, null when it has fewer.
inline TSourceToken* K(TLz_Node* Node, int32_t Index) { return KeywordAt(Node, Index); }

// The parts Compose(E) lists as a nested body: on a new line, one
// indentation step in, its later lines under its first.
template <class F>
void BodyParts(TLzEmitter& E, F&& Compose) {
  E.NewLine().Lit(IndentBlanks()).IndentedParts(0, Compose);
}

// A section for Owner: in the arena Owner's parts are made in (a clause
// node's own, a statement's model arena), which outlives Owner, so that a
// section costs no allocation and no owner-tree entry; owned by Owner when
// there is none.
TlzPlsql_ProcSect* NewSection(TLz_Node* Owner);
// The section in Slot, made on first use (NewSection), given Items. A
// statement makes its sections when it is analysed: an unanalysed tree
// holds none.
inline TlzPlsql_ProcSect* SectionFor(TlzPlsql_ProcSect*& Slot, TLz_Node* Owner, TLz_List* Items) {
  if (Slot == nullptr) Slot = NewSection(Owner);
  Slot->Items = Items;
  return Slot;
}
// Forgets the items of a section that exists.
inline void ForgetItems(TlzPlsql_ProcSect* Section) {
  if (Section != nullptr) Section->Items = nullptr;
}
// The statements of a section; nil when there is none.
inline TLz_List* ItemsOf(TlzPlsql_ProcSect* Section) {
  return Section != nullptr ? Section->Items : nullptr;
}

// A comma chain made by Analyze lets go of its first item, which belongs to
// the list the grammar made. A list of one item is that item itself, which
// keeps its operands.
inline void CutFirstOperand(TLzCustomExpression* Expr) {
  if (Expr != nullptr && Expr->OpType == Expr_Comma) Expr->LeftOperand = nullptr;
}

// A grammar holder's slot, read as a token or a list.
inline TSourceToken* SlotToken(TLzVisitedAbs* Slot) { return AsToken(Slot); }
inline TLz_List* SlotList(TLzVisitedAbs* Slot) { return NodeCast<TLz_List>(Slot); }

// Lays out the statements of a branch under a clause node (a CASE WHEN, an
// ELSE, a handler) as TLzPlsql_Stmt::LayoutBranchStatements does under a
// statement.
void LayoutBranch(TLz_Node* Parent, TLz_List* List, int32_t BaseIndent);

}  // namespace lz::plsql
