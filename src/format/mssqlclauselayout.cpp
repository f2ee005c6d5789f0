// The layout of OPENROWSET's pass-through query: the query in the string is
// pretty-printed by a SQL Server component of its own and written back into
// the string. Declared with the node (parse/mssql/mssqlclauses.h).
#include "format/mssqlclauselayout.h"

#include <exception>
#include <memory>
#include <thread>
#include <utility>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "nodes/nodeparts.h"
#include "parse/mssql/mssqlclauses.h"
#include "platform/widestr.h"

namespace lz {

namespace {

// Line numbers belong to the script a user prints, not to the SQL inside one
// of its strings; the option is back as it was on every way out.
class TNestedLineNumbersOff {
 public:
  TNestedLineNumbersOff() : FSaved(FmtOpt()->ShowLineNumber()) { FmtOpt()->SetShowLineNumber(0); }
  ~TNestedLineNumbersOff() { FmtOpt()->SetShowLineNumber(FSaved); }
  TNestedLineNumbersOff(const TNestedLineNumbersOff&) = delete;
  TNestedLineNumbersOff& operator=(const TNestedLineNumbersOff&) = delete;

 private:
  uint8_t FSaved;
};

// The words of two texts as the server reads them are the same: the solid
// tokens and the comments, type by type; strings, quoted names and comments
// as written, other words without case, which formatting may change.
bool SameWords(TZelkorSqlParser& Reader, WideStringView A, WideStringView B) {
  TSourceTokenList a(true);
  TSourceTokenList b(true);
  Reader.TokenizeText(nullptr, A, &a);
  Reader.TokenizeText(nullptr, B, &b);
  auto next = [](const TSourceTokenList& L, int32_t& I) -> const TSourceToken* {
    while (I < L.Count()) {
      const TSourceToken* t = L.GetToken(I++);
      if (!IsBlankTokenType(t->TokenType)) return t;
    }
    return nullptr;
  };
  int32_t i = 0;
  int32_t j = 0;
  for (;;) {
    const TSourceToken* x = next(a, i);
    const TSourceToken* y = next(b, j);
    if (x == nullptr || y == nullptr) return x == y;
    if (x->TokenType != y->TokenType) return false;
    const WideStringView tx = x->GetTokenText().View();
    const WideStringView ty = y->GetTokenText().View();
    switch (x->TokenType) {
      case ttString:
      case ttQuotedIdentifier:
      case ttBracketIdentifier:
      case ttBlockComment:
      case ttLineComment:
        if (TrimmedView(tx) != TrimmedView(ty)) return false;
        break;
      default:
        if (!SameTextInvariant(tx, ty)) return false;
    }
  }
}

}  // namespace

namespace {

bool FormatStringSql(WideStringView Literal, TDbVendor Vendor, WideString& Formatted) {
  WideString sql;
  if (!UnquoteMssqlStringSql(Literal, sql)) return false;
  try {
    auto nested = std::make_unique<TZelkorSqlParser>(Vendor);
    nested->SqlText.SetText(sql);
    {
      const TNestedLineNumbersOff off;
      // A text no grammar read is written as it stands: nothing to gain.
      if (nested->DoPrettyPrint(ofSql) != 0 || nested->GetErrorCount() != 0 ||
          nested->GetUncheckedCount() != 0)
        return false;
    }
    const WideString text = nested->GetFormattedSqlText().Text();
    const WideString trimmed(TrimmedView(text));
    if (trimmed.empty()) return false;
    // Formatting may change the layout only: a text whose words differ would
    // change what the server runs.
    if (!SameWords(*nested, sql, trimmed)) return false;
    // Later lines stand under the first one's characters: one column for the
    // quote, one more for an N. Only the code's lines move, never a line
    // inside a literal of the query.
    const bool national = Literal.front() == u'N' || Literal.front() == u'n';
    const WideString body = IndentText(trimmed, national ? 2 : 1);
    const WideString literal = RequoteMssqlStringSql(Literal, body);
    WideString back;
    if (!UnquoteMssqlStringSql(literal, back) || back != body) return false;
    Formatted = literal;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

bool FormatMssqlStringSql(WideStringView Literal, TDbVendor Vendor, WideString& Formatted) {
  if (!TheLayoutEditLogOpen) return FormatStringSql(Literal, Vendor, Formatted);
  // Inside a statement's layout the thread's layout records (the edit log,
  // the node contexts) belong to that layout, and the nested component's own
  // layout would empty them: the nested run gets a thread of its own, and
  // this one waits for it.
  bool done = false;
  WideString text;
  try {
    std::thread worker([&] { done = FormatStringSql(Literal, Vendor, text); });
    worker.join();
  } catch (const std::exception&) {
    return false;
  }
  if (done) Formatted = std::move(text);
  return done;
}

void TMssqlOpenRowSet::LayoutChildren() {
  if (ProviderNameToken == nullptr || QueryToken == nullptr) return;
  if (QueryToken->TokenType == ttSqlVar) return;
  const WideStringView literal = QueryToken->GetTokenText().View();
  // Short strings hold no query worth formatting.
  if (literal.size() <= 4) return;
  WideString formatted;
  if (!FormatMssqlStringSql(literal, DbVMssql, formatted)) return;
  if (formatted == literal) return;
  QueryToken->SetTokenText(formatted);
  QueryToken->SetTokenFlags(QueryToken->TokenFlags() | kTokenFlagTextRebuilt);
}

}  // namespace lz
