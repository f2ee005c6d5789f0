// The SQL Server EXECUTE statement's reading of the string it executes:
// the component that reads it is above the statement model. Declared with
// the statement (parse/mssql/mssqlstmts.h).
#include <exception>

#include "engine/lzsqlparser.h"
#include "parse/mssql/mssqlstmts.h"
#include "statementstructure/stmtlist.h"

namespace lz {

void TMssqlExecute::TNestedParserDeleter::operator()(TZelkorSqlParser* Parser) const {
  delete Parser;
}

TZelkorSqlParser* TMssqlExecute::GetNestedParser() {
  if (!NestedParser) NestedParser.reset(new TZelkorSqlParser(DbVMssql));
  return NestedParser.get();
}

int32_t TMssqlExecute::ParseNested(WideStringView Sql) {
  TZelkorSqlParser* nested = GetNestedParser();
  // The read frees the statements of the one before: none may stay listed.
  ForgetNestedStatements();
  nested->SqlText.SetText(Sql);
  int32_t result = -1;
  try {
    result = nested->Parse();
  } catch (const std::exception&) {
    result = -1;
  }
  // A text that does not read is the server's business: nothing is kept.
  if (result != 0) return result;
  CopyNestedTokens(nested->GetSourceTokenList());
  TLzStatementList* statements = nested->GetSqlStatements();
  const int32_t count = statements != nullptr ? statements->GetCount() : 0;
  for (int32_t i = 0; i < count; ++i) TakeOverObjectTokens(statements->GetStatement(i));
  for (int32_t i = 0; i < count; ++i) {
    TCustomSqlStatement* s = statements->GetStatement(i);
    s->SetOwnstmt(this);
    NestedChildren.push_back(s);
  }
  return 0;
}

}  // namespace lz
