// Test fixture: the SQL Server parser over a small SQL Server grammar
// (mssqldrivertest.y), generated at build time as a dialect grammar is, so
// that the SQL Server loop can be tested before its grammar is complete.
// Statements become TLz_DummyNode: their first token in slot 1, the
// statements or expressions they hold in their list; the error production's
// a wrapped error statement.
#pragma once

#include <cstdint>
#include <vector>

#include "nodes/dummynode.h"
#include "parse/mssql/lzparsermssqlsql.h"
#include "parse/mssql/mssqlelement.h"
#include "parse/parsetables.h"

namespace lz {
const TParseTables& MssqlDriverTestParseTables();
}

namespace lz::test {

class TMssqlDriverTestParser : public TLzParserMssqlSql {
  LZ_CLASS(TMssqlDriverTestParser)
 public:
  explicit TMssqlDriverTestParser(TLzComponent* AOwner = nullptr)
      : TLzParserMssqlSql(MssqlDriverTestParseTables(), AOwner) {}
  void RuleAction(int32_t yyrule) override;
  // The action of one rule, which RuleAction calls (generated with it).
  template <int32_t Rule>
  void RuleActionOf();

  TLz_DummyNode* Wrap(TSourceToken* First, TLz_List* List) {
    auto* node = NewNode<TLz_DummyNode>();
    node->SetSlots(First);
    node->SetList1(List);
    return node;
  }
  // The statement of the error production, wrapped as the SQL Server
  // grammar wraps its statements: the error token is the first token
  // recovery passed over.
  _TMssqlStmt* ErrorStatement() {
    auto* error = NewNode<_TMssqlErrorStmt>();
    error->ErrorToken = FirstSkippedToken;
    auto* wrapper = NewNode<_TMssqlStmt>();
    wrapper->StmtNode = error;
    return wrapper;
  }
  // DBCC ...: kept as raw tokens.
  TLz_DummyNode* RawStatement(TSourceToken* Keyword) {
    auto* node = NewNode<TLz_DummyNode>();
    node->NodeKind = nkMssqlDbcc;
    CollectRawTokens(node, Keyword);
    return node;
  }

  // The values the probe rules saw.
  std::vector<TLzYYSType> Probed;
};

}  // namespace lz::test
