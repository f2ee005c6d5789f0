// The statement base: every statement object of every dialect derives from
// TCustomSqlStatement. A statement holds its own tokens, the nodes and nested
// statements it owns, and whether it has been parsed and analysed.
#pragma once

#include "nodes/u_nodes.h"

namespace lz {

class TCustomSqlStatement : public TLz_Node {
  LZ_CLASS(TCustomSqlStatement)
 public:
  explicit TCustomSqlStatement(TDbVendor Vendor);
  ~TCustomSqlStatement() override;

  // An unparsed statement ends at its last own token that is not a blank
  // (comments count), found afresh each time.
  TSourceToken* EndToken() override;
  // Every node whose owning statement is this one, created on first use.
  TLz_List* GetChildNodes();

  TSqlStatementType SqlStatementType = sstUnknown;
  bool Parsed = false;
  TSourceToken* TerminatorToken = nullptr;
  // The statement's own tokens in script order (not owning them).
  TSourceTokenList* SourceTokens;

 private:
  TLz_List* FChildNodes = nullptr;
};

}  // namespace lz
