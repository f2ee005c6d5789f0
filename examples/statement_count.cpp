// A shared library of a user's own that takes lzsql in, as a plug-in would:
// it links only because the library's code is position-independent.
#include <cstdint>

#include "lzsql/lzsql.h"

extern "C" int32_t lzsql_example_statement_count(const char* utf8Script) {
  lz::TZelkorSqlParser parser(lz::DbVOracle);
  parser.SqlText.SetText(lz::Utf8ToWide(utf8Script));
  if (parser.Parse() < 0) return -1;
  return parser.GetSqlStatements()->GetCount();
}
