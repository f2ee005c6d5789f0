#include "parse/db2/db2stmtnodes.h"

#include "nodes/u_parsenodes.h"
#include "statementstructure/lzclausemodel.h"

namespace lz {

TLz_Db2MergeWhenClauseItem::TLz_Db2MergeWhenClauseItem(TLzComponent* AOwner)
    : TLz_Node(AOwner),
      ValueFields(std::make_unique<TLzFieldList>(false)),
      SetFields(std::make_unique<TLzFieldList>(false)),
      ColumnFields(std::make_unique<TLzFieldList>(false)) {
  NodeKind = nkDb2MergeWhenClauseItem;
}

TLz_Db2MergeWhenClauseItem::~TLz_Db2MergeWhenClauseItem() = default;

TSourceToken* Db2StatementSemicolon(TLz_Node* Node) {
  if (Node == nullptr) return nullptr;
  if (auto* query = NodeCast<TLz_SelectStmt>(Node)) return query->SemicolonToken();
  if (auto* statement = dynamic_cast<_TDb2CustomStmt*>(Node)) return statement->SemicolonToken;
  return nullptr;
}

}  // namespace lz
