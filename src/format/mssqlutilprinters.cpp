// The layout of GRANT, RAISERROR and DROP INDEX in the formatted script:
// the lines their formatted texts (TMssqlStatement::Compose) break at.
#include "base/lzfmtopt.h"
#include "nodes/dummynode.h"
#include "nodes/names.h"
#include "nodes/nodeparts.h"
#include "parse/mssql/mssqlutilstmts.h"
#include "statementstructure/dmlshared.h"
#include "statementstructure/lzexpression.h"

namespace lz {

// Marks breaks at two depths: the first permission and ON are indented by 2, while TO, WITH and AS
// start at 0. Permissions after the first get no break here.
void TMssqlGrant::MarkLineBreaks() {
  auto* g = dynamic_cast<_TMssqlGrant*>(OwnRoot());
  if (g == nullptr) return;
  constexpr int32_t kIndent = 2;
  TLz_List* permissions = g->GrantForm == kGrantStatementPermissions ? g->StatementPermissions
                                                                     : g->ObjectPermissions;
  if (permissions != nullptr && permissions->Count() > 0)
    dml::BreakAt(dml::FirstTokenOf(AsNode(permissions->GetItem(0))), kIndent);
  if (TLz_DummyNode* on = g->OnClause) {
    // The clause's form decides where its ON is found: the first keyword when the columns come
    // before it, otherwise the token in slot 1.
    dml::BreakAt(on->IntValue1 == kGrantColumnsBeforeOn ? KeywordAt(on, 0) : AsToken(on->Slot(1)),
                 kIndent);
  }
  dml::BreakAt(g->ToToken, 0);
  if (g->WithGrantOption != nullptr) dml::BreakAt(AsToken(g->WithGrantOption->Slot(1)), 0);
  if (g->AsClause != nullptr) dml::BreakAt(AsToken(g->AsClause->Slot(1)), 0);
}

void TMssqlRaiserror::LayoutChildren() {
  auto* r = dynamic_cast<_TMssqlRaiserror*>(OwnRoot());
  if (r == nullptr) return;
  for (TLz_List* list : {r->ArgumentList, r->OptionList}) {
    // Either list may be null; testing it in the loop condition lets the other one still be laid
    // out.
    for (int32_t i = 0; list != nullptr && i < list->Count(); ++i)
      dml::LayoutChild(AsNode(list->GetItem(i)), this, false, 0, r->RaiserrorToken);
  }
  dml::LayoutChild(ValueExpression, this, false, 0, r->RaiserrorToken);
}

void TMssqlDropIndex::MarkLineBreaks() {
  auto* d = dynamic_cast<_TMssqlDropIndex*>(OwnRoot());
  if (d == nullptr) return;
  // The first index gets no break, so for three items only the second and third start lines of
  // their own.
  for (int32_t i = 1; d->IndexItems != nullptr && i < d->IndexItems->Count(); ++i) {
    if (auto* item = dynamic_cast<_TMssqlDropIndexItem*>(AsNode(d->IndexItems->GetItem(i))))
      dml::BreakAt(dml::FirstTokenOf(item->IndexName), 0);
  }
  // Without WITH there are no option or parenthesis breaks to mark.
  if (d->WithToken == nullptr) return;
  dml::BreakAt(d->WithToken, 0);
  // Options after the first start one column in, between WITH and the closing parenthesis, which
  // both start at 0.
  for (int32_t i = 1; d->Options != nullptr && i < d->Options->Count(); ++i)
    dml::BreakAt(KeywordAt(AsNode(d->Options->GetItem(i)), 0), 1);
  dml::BreakAt(d->RightParenToken, 0);
}

}  // namespace lz
