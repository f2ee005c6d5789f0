// What the procedural statements of every dialect with branches and loops
// (DB2's SQL PL, MySQL's routine bodies) do alike with the statements of a
// branch or a body: write them one after the other, lay them out, and find
// where they begin and end.
#pragma once

#include <cstdint>

#include "nodes/nodeparts.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"

namespace lz {

// The statements of Body, each after the first on a line of its own; each
// statement's text ends with its own delimiter. Nothing for nil.
inline void EmitBranch(TLzEmitter& E, TLzStatementList* Body) {
  if (Body == nullptr) return;
  for (int32_t i = 0; i < Body->GetCount(); ++i) {
    if (i > 0) E.NewLine();
    E.Node(Body->GetStatement(i));
  }
}

// Each statement of Body laid out on a line of its own, Indent columns in,
// under Parent.
inline void LayoutBranch(TLzStatementList* Body, TLz_Node* Parent, int32_t Indent) {
  if (Body == nullptr) return;
  for (int32_t i = 0; i < Body->GetCount(); ++i) {
    if (TCustomSqlStatement* s = Body->GetStatement(i))
      s->Layout(Parent, true, Indent, 0, nullptr, 0);
  }
}

// The first token of the first statement of Body that has one; nil for none.
inline TSourceToken* BranchFirstToken(TLzStatementList* Body) {
  for (int32_t i = 0; Body != nullptr && i < Body->GetCount(); ++i) {
    if (TSourceToken* start = Body->GetStatement(i)->StartToken()) return start;
  }
  return nullptr;
}

// The last token of the last statement of Body that has one; nil for none.
inline TSourceToken* BranchLastToken(TLzStatementList* Body) {
  for (int32_t i = Body != nullptr ? Body->GetCount() - 1 : -1; i >= 0; --i) {
    if (TSourceToken* end = Body->GetStatement(i)->EndToken()) return end;
  }
  return nullptr;
}

}  // namespace lz
