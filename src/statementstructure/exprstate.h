// Inside the expression units: the expression's rarely used state and the
// small text helpers the units share.
#pragma once

#include <memory>
#include <vector>

#include "nodes/nodeparts.h"
#include "statementstructure/lzexpression.h"

namespace lz {

struct TLzCustomExpression::TState {
  std::vector<TLz_Node*> TermList;
  std::vector<TLzOpType> TermOperators{Expr_Unknown};
  std::unique_ptr<TLz_List> OperandList;
  std::unique_ptr<TSourceTokenList> TableTokens;
  std::unique_ptr<TSourceTokenList> FieldTokens;
  // Last, so that it goes first: the lists above may point into its tree.
  TReparseParserPtr ReparseParser;
};

namespace expr_detail {

void TrimInPlace(WideString& s);
WideStringView TokenTextOf(const TSourceToken* Token);
WideStringView KeywordText(const TLz_Node* Node, int32_t Index);
// The text of the tokens a node spans, as written.
WideString SourceText(TLz_Node* Node);
void SideText(TLz_Node* Node, WideString& Text);

}  // namespace expr_detail
}  // namespace lz

namespace lz::expr_detail {
// The analysis of the operand classes that live beside expressions (calls,
// object and array access); false for any other class.
bool AnalyzeExprOperand(TLz_Node* Node, TLzCustomExpression* Owner,
                        TCustomSqlStatement* Statement);
}  // namespace lz::expr_detail
