#include "demos/parsetreevisitor.h"

#include "nodes/nodeparts.h"
#include "statementstructure/sqlstatement.h"

namespace lz::demo {

int32_t TLzParseTreeVisitor::Run() {
  if (Statement != nullptr) Statement->Iterate(this);
  return 0;
}

void TLzParseTreeVisitor::Visit(TLzVisitedAbs* Obj) {
  TLzVisitorAbs::Visit(Obj);
  // A quoted identifier is no literal and keeps its text.
  if (TSourceToken* token = AsToken(Obj); token != nullptr && token->TokenType == ttString) {
    token->SetTokenText(u"?");
  }
}

}  // namespace lz::demo
