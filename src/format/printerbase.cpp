/*
 * Gives a node's text in pretty form through its printer, or as plain text when it has none.
 * Option-driven printers work on their own copy of the comma, AND/OR and list settings, which
 * another printer can lend and a restore brings back. Statements fall back to their input when no
 * pretty text comes out.
 */
#include "format/lzcustompp.h"

#include <string>

#include "base/lzfmtopt.h"
#include "nodes/nodeparts.h"
#include "statementstructure/exprstate.h"
#include "statementstructure/sqlstatement.h"

namespace lz {

WideString TLz_Node::GetPrettyText() {
  if (TCustomPP* printer = GetPrettyPrinter()) return printer->GetPrettyText();
  return GetAsText();
}

void TLz_Node::WriteText(TLzEmitter& E) {
  if (!E.IsPretty()) {
    E.Lit(GetAsText());
    return;
  }
  TCustomPP* printer = GetPrettyPrinter();
  // A printer that returns false must have emitted nothing, since the whole text is then emitted
  // below and would appear twice.
  if (printer != nullptr && printer->WriteInto(E)) return;
  E.Lit(GetPrettyText());
}

WideString TCustomPP::GetPrettyText() {
  return u"Abstract class of Pretty printer can not return pretty text";
}

TFmtOptPP::TFmtOptPP(TLz_Node* AOwner) : TCustomPP(AOwner) {
  const TLzFmtOpt& o = *FmtOpt();
  LfComma = o.LfComma;
  LfAndOr = o.LfAndOr();
  ListOption = o.ListOption;
  // Must follow the three assignments, so that a restore without a later save returns to the
  // configured values.
  SaveOptions();
}

void TFmtOptPP::SaveOptions() {
  SavedLfComma = LfComma;
  SavedLfAndOr = LfAndOr;
  SavedListOption = ListOption;
}

void TFmtOptPP::RestoreOptions() {
  LfComma = SavedLfComma;
  LfAndOr = SavedLfAndOr;
  ListOption = SavedListOption;
}

// Leaves the saved copies alone, so RestoreOptions undoes the loan.
void TFmtOptPP::TakeOptionsOf(const TFmtOptPP& Lender) {
  LfComma = Lender.LfComma;
  LfAndOr = Lender.LfAndOr;
  ListOption = Lender.ListOption;
}

WideString WrongOwnerText(std::string_view Expected, const TLzComponent* Owner) {
  std::string text = "Owner class should be ";
  text += Expected;
  text += ", error classtype:";
  text += Owner != nullptr ? Owner->ClassName() : std::string_view("nil");
  return Utf8ToWide(text);
}

WideString StatementInputText(TCustomSqlStatement* Statement) {
  if (Statement == nullptr) return {};
  const TSourceTokenList* own = Statement->SourceTokens;
  if (own == nullptr || own->Count() == 0) return expr_detail::SourceText(Statement);
  // As written, up to its last solid token (its terminator included); the
  // end marker a parse appends is no input.
  int32_t last = own->Count() - 1;
  // With SELECT, blank, 1, semicolon, line break and end marker, last drops from 5 to 3; with no
  // solid token it reaches -1 and the text stays empty.
  while (last >= 0 && (own->GetToken(last)->TokenCode == 0 || !IsSolidToken(own->GetToken(last)))) {
    --last;
  }
  WideString text;
  for (int32_t i = 0; i <= last; ++i) {
    const TSourceToken* t = own->GetToken(i);
    if (t->TokenCode != 0) text.append(t->GetTokenText().View());
  }
  return text;
}

WideString StatementPrettyText(TCustomSqlStatement* Statement) {
  if (Statement == nullptr) return {};
  WideString text = Statement->GetPrettyText();
  // Empty text from a parsed statement is returned as it is.
  if (!text.empty() || Statement->Parsed) return text;
  return StatementInputText(Statement);
}

}  // namespace lz
