#include "format/mssqlstmtprinters.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "format/mssqlprinters.h"
#include "nodes/nodeparts.h"
#include "platform/widestr.h"

namespace lz {

void TMssqlErrorStmt::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TMssqlErrprStmtPP(this);
}

void TMssqlDummyStmt::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TMssqlDummyStmtPP(this);
}

void TMssqlExecute::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TMssqlExecutePP(this);
}

WideString TMssqlErrprStmtPP::GetPrettyText() {
  return MssqlStatementPrettyText<TMssqlErrorStmt>(
      *this, [](TMssqlErrorStmt* S) { return S->SourceText(); });
}

WideString TMssqlDummyStmtPP::GetPrettyText() {
  auto* s = dynamic_cast<TMssqlDummyStmt*>(Owner());
  if (s == nullptr) return WrongOwnerText(TMssqlDummyStmt::StaticClassName(), Owner());
  return s->PartsText(true);
}

namespace {

// Line numbers belong to the script a user prints, not to the SQL in one
// of its literals.
class TLineNumbersOff {
 public:
  TLineNumbersOff() : FSaved(FmtOpt()->ShowLineNumber()) { FmtOpt()->SetShowLineNumber(0); }
  ~TLineNumbersOff() { FmtOpt()->SetShowLineNumber(FSaved); }
  TLineNumbersOff(const TLineNumbersOff&) = delete;
  TLineNumbersOff& operator=(const TLineNumbersOff&) = delete;

 private:
  uint8_t FSaved;
};

// The words of Sql as the server reads them: the solid tokens and the
// comments, each with its type and text; words that are no literal, quoted
// name or comment compared without case, as the formatting may recase them.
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

// The layout of the statement being formatted keeps a log of the tokens it
// edited, one per thread; the SQL formatted inside a literal is laid out
// by a component of its own, which opens and closes that log for its own
// statements. The outer log is put aside for that run and given back.
class TOuterLayoutLogSaved {
 public:
  TOuterLayoutLogSaved() : FOpen(LayoutEditLog().Open), FTokens(std::move(LayoutEditLog().Tokens)) {
    LayoutEditLog().Tokens.clear();
  }
  ~TOuterLayoutLogSaved() {
    TLzLayoutEditLog& log = LayoutEditLog();
    log.Tokens = std::move(FTokens);
    log.Open = FOpen;
    TheLayoutEditLogOpen = FOpen;
    // What was noted while the inner run had the log is void.
    ++log.Generation;
    ResetLayoutContexts();
  }
  TOuterLayoutLogSaved(const TOuterLayoutLogSaved&) = delete;
  TOuterLayoutLogSaved& operator=(const TOuterLayoutLogSaved&) = delete;

 private:
  bool FOpen;
  std::vector<const TSourceToken*> FTokens;
};

}  // namespace

bool FormatExecutedString(WideStringView Literal, WideString& Formatted) {
  WideString sql;
  if (!TMssqlExecute::UnquoteLiteral(Literal, sql)) return false;
  try {
    auto nested = std::make_unique<TZelkorSqlParser>(DbVMssql);
    nested->SqlText.SetText(sql);
    {
      const TOuterLayoutLogSaved outer;
      const TLineNumbersOff off;
      if (nested->DoPrettyPrint(ofSql) != 0 || nested->GetErrorCount() != 0) return false;
    }
    const WideString text = nested->GetFormattedSqlText().Text();
    const WideString trimmed(TrimmedView(text));
    if (trimmed.empty()) return false;
    // Formatting changes the layout only: a text whose words differ (a
    // literal respaced, a word lost) would change what the server runs.
    if (!SameWords(*nested, sql, trimmed)) return false;
    const WideString literal = TMssqlExecute::RequoteLiteral(Literal, trimmed);
    WideString back;
    if (!TMssqlExecute::UnquoteLiteral(literal, back) || back != trimmed) return false;
    // Later lines keep their place under the first one's characters: one
    // column for the quote, one more for an N.
    const bool national = Literal.front() == u'N' || Literal.front() == u'n';
    const size_t open = national ? 2 : 1;
    Formatted = literal.substr(0, open) + IndentText(literal.substr(open), static_cast<int32_t>(open));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

WideString TMssqlExecutePP::GetPrettyText() {
  return MssqlStatementPrettyText<TMssqlExecute>(*this, [](TMssqlExecute* S) {
    if (S->HasExecKeyword && S->ExecKind != kExecProcedure) {
      TSourceToken* literal = S->ExecutedStringToken();
      WideString embedded;
      if (literal != nullptr &&
          FormatExecutedString(literal->GetTokenText().View(), embedded)) {
        return S->ComposeText(true, &embedded);
      }
    }
    return S->ComposeText(true);
  });
}

// ---- layout --------------------------------------------------------------------------

void TMssqlExecute::MarkLineBreaks() {
  if (!HasExecKeyword || ExecKind != kExecProcedure || Params == nullptr) return;
  const TLzFmtOpt& opt = *FmtOpt();
  for (int32_t i = 1; i < Params->Count(); ++i) {
    SetSeparatorLineBreak(ItemSeparator(Params->GetItem(i)), opt.ExecParamListOption,
                          opt.ExecParamLfComma, 0);
  }
}

void TMssqlExecute::LayoutChildren() {
  if (!HasExecKeyword || Params == nullptr) return;
  if (ExecKind == kExecProcedure) {
    TLz_Node* first = nullptr;
    TLz_Node* last = nullptr;
    for (int32_t i = 0; i < Params->Count(); ++i) {
      TLz_Node* param = AsNode(Params->GetItem(i));
      if (param == nullptr) continue;
      param->Layout(this, false, 0, 0, nullptr, 0);
      if (first == nullptr) first = param;
      last = param;
    }
    if (first == nullptr || first == last) return;
    TSourceToken* start = first->StartToken();
    const TLzFmtOpt& opt = *FmtOpt();
    if (opt.ExecParamLayoutInNewLine != 0) {
      IndentTokens(start, last->EndToken(), true, opt.IndentSize(), 0, true);
    } else {
      IndentTokens(start, last->EndToken(), false, 0, TokenColumn(start, false), true);
    }
    return;
  }
  TSourceToken* literal = ExecutedStringToken();
  if (literal == nullptr) return;
  WideString embedded;
  if (!FormatExecutedString(literal->GetTokenText().View(), embedded)) return;
  literal->SetTokenText(embedded);
  literal->SetTokenFlags(literal->TokenFlags() | kTokenFlagTextRebuilt);
}

}  // namespace lz
