/*
 * Takes a quoted literal apart into the SQL it holds and puts SQL back into the quoting of a given
 * literal; both directions agree on an optional N prefix and on the closing quote being the
 * character that is doubled.
 */
#include "parse/mssql/mssqlstrings.h"

namespace lz {

namespace {

bool National(WideStringView Literal) {
  return !Literal.empty() && (Literal.front() == u'N' || Literal.front() == u'n');
}

char16_t ClosingQuote(char16_t Opening) { return Opening == u'[' ? u']' : Opening; }

}  // namespace

bool UnquoteMssqlStringSql(WideStringView Literal, WideString& Sql) {
  WideStringView body = Literal;
  if (National(body)) body.remove_prefix(1);
  if (body.size() < 2) return false;
  const char16_t quote = body.front();
  if (quote != u'\'' && quote != u'"' && quote != u'[') return false;
  const char16_t close = ClosingQuote(quote);
  if (body.back() != close) return false;
  body = body.substr(1, body.size() - 2);
  // Cleared only after all checks have passed, so a call that returns false leaves Sql as it was.
  Sql.clear();
  Sql.reserve(body.size());
  for (size_t i = 0; i < body.size(); ++i) {
    Sql += body[i];
    // The doubled quote is one quote of the text the server runs.
    if (body[i] == close && i + 1 < body.size() && body[i + 1] == close) ++i;
  }
  return true;
}

WideString RequoteMssqlStringSql(WideStringView Literal, WideStringView Sql) {
  WideString text;
  text.reserve(Sql.size() + 4);
  size_t at = 0;
  if (National(Literal)) {
    text += Literal.front();
    at = 1;
  }
  // A Literal with nothing after its N falls back to single quotes. With N'a' as Literal, the text
  // it's becomes N'it''s'.
  const char16_t quote = at < Literal.size() ? Literal[at] : u'\'';
  const char16_t close = ClosingQuote(quote);
  text += quote;
  for (char16_t c : Sql) {
    text += c;
    if (c == close) text += c;
  }
  text += close;
  return text;
}

}  // namespace lz
