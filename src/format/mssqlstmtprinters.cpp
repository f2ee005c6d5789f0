/*
 * Prints the SQL Server error statement, the statements kept as words and EXECUTE by two routes.
 * In one, InitPrettyPrinter hangs a printer on the statement and GetPrettyText returns its text as
 * a string. In the other, for EXECUTE alone, MarkLineBreaks and LayoutChildren change the
 * statement's tokens in place. Both send an executed string through FormatExecutedString, so one
 * test decides whether it is reformatted.
 */
#include "format/mssqlstmtprinters.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "base/lzfmtopt.h"
#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "format/mssqlclauselayout.h"
#include "format/mssqlprinters.h"
#include "nodes/nodeparts.h"
#include "platform/widestr.h"

namespace lz {

void TMssqlErrorStmt::InitPrettyPrinter() {
  // A printer already attached is kept, so a repeated call makes no second one.
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TMssqlErrprStmtPP(this);
}

void TMssqlDummyStmt::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TMssqlDummyStmtPP(this);
}

void TMssqlExecute::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TMssqlExecutePP(this);
}

WideString TMssqlErrprStmtPP::GetPrettyText() {
  return StatementPrettyText<TMssqlErrorStmt>(
      *this, [](TMssqlErrorStmt* S) { return S->SourceText(); });
}

WideString TMssqlDummyStmtPP::GetPrettyText() {
  auto* s = dynamic_cast<TMssqlDummyStmt*>(Owner());
  if (s == nullptr) return WrongOwnerText(TMssqlDummyStmt::StaticClassName(), Owner());
  return s->PartsText(true);
}

bool FormatExecutedString(WideStringView Literal, WideString& Formatted) {
  WideString sql;
  // The unquoted text serves only as a test and is then dropped; the literal goes on with its
  // quotes.
  if (!TMssqlExecute::UnquoteLiteral(Literal, sql)) return false;
  return FormatMssqlStringSql(Literal, DbVMssql, Formatted);
}

WideString TMssqlExecutePP::GetPrettyText() {
  return StatementPrettyText<TMssqlExecute>(*this, [](TMssqlExecute* S) {
    if (S->HasExecKeyword && S->ExecKind != kExecProcedure) {
      TSourceToken* literal = S->ExecutedStringToken();
      WideString embedded;
      if (literal != nullptr &&
          FormatExecutedString(literal->GetTokenText().View(), embedded)) {
        // Passed by address, so the text has to outlive the call; a literal that fails falls
        // through to the plain composition.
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
  // Starts at 1 because a separator is looked up by the parameter after it: three parameters give
  // two calls, for items 1 and 2.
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
    // Fewer than two laid-out parameters leave nothing to align.
    if (first == nullptr || first == last) return;
    TSourceToken* start = first->StartToken();
    const TLzFmtOpt& opt = *FmtOpt();
    if (opt.ExecParamLayoutInNewLine != 0) {
      IndentTokens(start, last->EndToken(), true, opt.IndentSize(), 0, true);
    } else {
      // Lines the parameters up on the column where the first one starts, read after the loop has
      // laid them out.
      IndentTokens(start, last->EndToken(), false, 0, TokenColumn(start, false), true);
    }
    return;
  }
  TSourceToken* literal = ExecutedStringToken();
  if (literal == nullptr) return;
  WideString embedded;
  if (!FormatExecutedString(literal->GetTokenText().View(), embedded)) return;
  // Unlike GetPrettyText, this replaces the token's own text; the flag is added to those already
  // set.
  literal->SetTokenText(embedded);
  literal->SetTokenFlags(literal->TokenFlags() | kTokenFlagTextRebuilt);
}

}  // namespace lz
