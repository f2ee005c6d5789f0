// The model operations that run a visitor: a statement's text as written,
// the names that hold a column, the inspected objects; an expression's
// object tokens. Declared with the statement model; defined here, with the
// visitors.
#include "process/lzvisitors.h"
#include "statementstructure/exprstate.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

WideString TCustomSqlStatement::GetTextByVisitor() {
  if (!Parsed) return {};
  TLzGetTextVisitor visitor;
  visitor.Statement = this;
  visitor.Run();
  return visitor.Text;
}

void TCustomSqlStatement::CheckFieldInExpression(TTntStringList* Names, TLz_Node* Node) {
  TLzFldInExprVisitor visitor;
  visitor.Root = Node;
  visitor.Names = Names;
  visitor.Statement = this;
  visitor.Mode = 2;
  visitor.Run();
}

void TCustomSqlStatement::InspectDBObjects() {
  TLzInspectDBObjVisitor visitor;
  visitor.Statement = this;
  visitor.Objects = GetInspectedObjects();
  visitor.Run();
  visitor.Objects->StableSort(
      [](const TLzInspectDBObj* a, const TLzInspectDBObj* b) { return a->ObjKind < b->ObjKind; });
}

void TLzCustomExpression::CollectDbObjects() {
  TLzGetDbObjectsVisitor visitor;
  visitor.Root = this;
  visitor.TableTokens = GetTableTokens();
  visitor.FieldTokens = GetFieldTokens();
  visitor.Run();
}

}  // namespace lz
