// The printers of PL/SQL blocks, declarations and program units, and the
// InitPrettyPrinter of their node classes.
#include "format/plsqlprinters.h"

#include <utility>

namespace lz {

using plsqlpp::Attach;
using plsqlpp::Kw;
using plsqlpp::OwnerAs;

void TLzPlsql_NullStmt::InitPrettyPrinter() { Attach<TLzPlsql_NullStmtPP>(this); }

WideString TLzPlsql_NullStmtPP::GetPrettyText() {
  WideString text;
  auto* s = OwnerAs<TLzPlsql_NullStmt>(*this, text);
  if (s == nullptr) return text;
  TPPText t;
  plsqlpp::Label(t, s);
  t.Add(plsqlpp::Tok(Kw(s, 0)));
  plsqlpp::Terminator(t, s);
  return std::move(t.Text);
}

}  // namespace lz
