// Re-parsing an expression's text: a fresh parser component reads the text
// as the condition of a query, and the expression takes over its parts.
// Declared with the expression; defined here, above the component it runs.
#include <memory>

#include "base/lztext.h"
#include "engine/lzsqlparser.h"
#include "statementstructure/exprstate.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement.h"
#include "statementstructure/stmtlist.h"

namespace lz {

void TLzCustomExpression::TReparseParserDeleter::operator()(TZelkorSqlParser* Parser) const {
  delete Parser;
}

void TLzCustomExpression::SetAsText(WideStringView Text) {
  if (!ReparseOnSetText) {
    TLz_Node::SetAsText(Text);
    FTextRemoved = TrimmedView(Text).empty();
    return;
  }
  ParseNewText(Text);
}

bool TLzCustomExpression::ParseNewText(WideStringView Text) {
  // Parse into a component of its own: the operands this expression holds
  // belong to the component of the previous re-parse (or to the statement),
  // which must stay alive unless the new text really replaces them.
  auto fail = [&] {
    TLz_Node::SetAsText(Text);
    FTextRemoved = TrimmedView(Text).empty();
    return false;
  };
  TDbVendor vendor = DbVendor;
  if (vendor == DbVGeneric) vendor = DbVMssql;
  std::unique_ptr<TZelkorSqlParser, TReparseParserDeleter> fresh;
  try {
    fresh.reset(new TZelkorSqlParser(vendor));
    fresh->SqlText.Add(WideString(u"select a from c where ") + WideString(Text));
    if (fresh->Parse() != 0) return fail();
  } catch (const std::exception&) {
    return fail();
  }
  TLzStatementList* statements = fresh->GetSqlStatements();
  if (statements == nullptr || statements->GetCount() == 0) return fail();
  TCustomSqlStatement* statement = statements->GetStatement(0);
  TLzCustomExpression* w = AsExpression(statement->WhereCondition);
  if (w == nullptr) return fail();

  OpType = w->OpType;
  QuantifierKind = w->QuantifierKind;
  SetOperatorToken(w->OperatorToken());
  SetSecondOperatorToken(w->SecondOperatorToken());
  LeftOperand = w->LeftOperand;
  SetRightOperand(w->RightOperand());
  SetQuantifierToken(w->QuantifierToken());
  SetLeftParenToken(w->LeftParenToken());
  SetRightParenToken(w->RightParenToken());
  TLzKeywordTokensRef keywords = GetKeywordTokens();
  keywords->Clear();
  for (int32_t i = 0; i < KeywordCount(w); ++i) keywords->Add(w->KeywordTokens()->GetToken(i));
  ForgetTokenBounds();
  // The new condition is the text now; a replacement left by an earlier
  // failing text would hide it.
  if (FormatIfMade() != nullptr) Format().ReplacementText.clear();
  FTextRemoved = false;
  KeepReparseParser(std::move(fresh));
  return true;
}

}  // namespace lz
