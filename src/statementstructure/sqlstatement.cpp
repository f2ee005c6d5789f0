#include "statementstructure/sqlstatement.h"

namespace lz {

TCustomSqlStatement::TCustomSqlStatement(TDbVendor Vendor)
    : TLz_Node(nullptr), SourceTokens(new TSourceTokenList(false)) {
  // A statement of the generic vendor is a SQL Server statement in every respect.
  DbVendor = Vendor == DbVGeneric ? DbVMssql : Vendor;
}

TCustomSqlStatement::~TCustomSqlStatement() {
  delete FChildNodes;
  delete SourceTokens;
}

TSourceToken* TCustomSqlStatement::EndToken() {
  if (!Parsed && SourceTokens->Count() > 0) return GetLastSolidToken(SourceTokens, true);
  return TLz_Node::EndToken();
}

TLz_List* TCustomSqlStatement::GetChildNodes() {
  if (FChildNodes == nullptr) FChildNodes = new TLz_List(nullptr);
  return FChildNodes;
}

}  // namespace lz
