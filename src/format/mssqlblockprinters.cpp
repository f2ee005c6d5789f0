/*
 * Formats BEGIN ... END blocks and IF or WHILE statements in two separate ways. The printer
 * classes compose a text from the parsed statement, while MarkLineBreaks and LayoutChildren put
 * breaks and indents on the source tokens. An IF sets InBranch on a block before laying out its
 * wrapper, because the block's own MarkLineBreaks reads that flag to decide where BEGIN goes.
 * InitPrettyPrinter attaches a printer once and keeps one that is already there.
 */
#include "format/mssqlblockprinters.h"

#include "base/lzfmtopt.h"
#include "format/mssqlprinters.h"
#include "nodes/nodeparts.h"
#include "statementstructure/lzexpression.h"

namespace lz {

// Context flag of a statement laid out as the branch of an IF or WHILE.
constexpr int32_t kBranchContext = 71;

void TMssqlBlock::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TMssqlBlockPP(this);
}

void TMssqlIfElse::InitPrettyPrinter() {
  if (GetPrettyPrinter() == nullptr) Format().PrettyPrinter = new TMssqlIfElsePP(this);
}

WideString TMssqlBlockPP::GetPrettyText() {
  return StatementPrettyText<TMssqlBlock>(*this, [](TMssqlBlock* S) {
    WideString text = S->ComposeText(true);
    S->Format().WithComments = false;
    return text;
  });
}

WideString TMssqlIfElsePP::GetPrettyText() {
  return StatementPrettyText<TMssqlIfElse>(
      *this, [](TMssqlIfElse* S) { return S->ComposeText(true); });
}

bool TMssqlBlockPP::WriteInto(TLzEmitter& E) {
  return WriteStatementPretty<TMssqlBlock>(*this, E, true);
}

bool TMssqlIfElsePP::WriteInto(TLzEmitter& E) {
  return WriteStatementPretty<TMssqlIfElse>(*this, E, false);
}

// ---- layout --------------------------------------------------------------------------

void TMssqlBlock::MarkLineBreaks() {
  auto* node = dynamic_cast<_TMssqlBlock*>(OwnRoot());
  if (node == nullptr) return;
  const TLzFmtOpt& opt = *FmtOpt();
  // Outside a branch BEGIN starts a line whatever the options say; inside one it gets no break
  // here when BeginInNewLine is 0.
  if (node->BeginKeyword != nullptr && !(InBranch && opt.BeginInNewLine == 0)) {
    node->BeginKeyword->SetLineBreakBefore(1);
  }
  TSourceToken* word = node->BeginTryKeyword != nullptr ? node->BeginTryKeyword : node->BeginCatchKeyword;
  // Finds the last token of the block's opening, so that the break falls behind an optional
  // semicolon: for "BEGIN TRY;" it is the semicolon, for "BEGIN TRY" the word TRY, for a plain
  // BEGIN that word.
  TSourceToken* last = node->BeginSemicolon != nullptr ? node->BeginSemicolon : node->BeginKeyword;
  if (word != nullptr) last = node->TryCatchSemicolon != nullptr ? node->TryCatchSemicolon : word;
  if (last != nullptr) last->SetLineBreakAfter(1);
  // The last statement is left out, as the break before END follows it. With both options on and
  // no breaks marked yet, DECLARE, SET, SET gets two breaks after DECLARE, one after the first SET
  // and none from this loop after the second.
  for (int32_t i = 0; i + 1 < Body.GetCount(); ++i) {
    TCustomSqlStatement* s = Body.GetStatement(i);
    TSourceToken* end = s->EndToken();
    if (end == nullptr) continue;
    const bool grouped = opt.GroupSetDeclare != 0 &&
                         (s->SqlStatementType == sstMssqlSet || s->SqlStatementType == sstMssqlDeclare) &&
                         Body.GetStatement(i + 1)->SqlStatementType == s->SqlStatementType;
    if (grouped) {
      end->SetLineBreakAfter(1);
    } else if (opt.BlankLineAfterStatement != 0 && LineBreaksAfter(end) == 0) {
      // Two breaks leave one blank line; a token that already has a break keeps its count.
      end->SetLineBreakAfter(2);
    }
  }
  if (node->EndKeyword != nullptr) node->EndKeyword->SetLineBreakBefore(1);
}

void TMssqlBlock::LayoutChildren() {
  const int32_t indent = FmtOpt()->BlockIndent;
  for (int32_t i = 0; i < Body.GetCount(); ++i) {
    Body.GetStatement(i)->Layout(this, true, indent, 0, nullptr, 0);
  }
}

void TMssqlIfElse::MarkLineBreaks() {
  if (TSourceToken* elseWord = HasElse ? KeywordAt(OwnRoot(), 1) : nullptr) {
    elseWord->SetLineBreakBefore(1);
  }
  // A branch that is one statement starts a line of its own before it is
  // laid out, so that the columns it lines its parts up on are counted from
  // that line, not from the end of the IF's condition.
  auto branch = [](_TMssqlStmt* Wrapper, bool ElseBranch) {
    TCustomSqlStatement* s = Wrapper != nullptr ? Wrapper->SqlStatement : nullptr;
    // A block is left alone here, since its own MarkLineBreaks places BEGIN by BeginInNewLine.
    if (s == nullptr || dynamic_cast<TMssqlBlock*>(s) != nullptr) return;
    // ELSE IF stays on one line, but an IF that is the first branch still starts its own.
    if (ElseBranch && dynamic_cast<TMssqlIfElse*>(s) != nullptr) return;
    if (TSourceToken* first = Wrapper->StartToken()) first->SetLineBreakBefore(1);
  };
  branch(ThenStmt, false);
  if (HasElse) branch(ElseStmt, true);
}

void TMssqlIfElse::LayoutChildren() {
  TLz_Node* root = OwnRoot();
  if (root == nullptr) return;
  const TLzFmtOpt& opt = *FmtOpt();
  if (Condition != nullptr) Condition->Layout(this, false, 0, 0, KeywordAt(root, 0), 0);
  auto branch = [&](_TMssqlStmt* Wrapper, bool ElseBranch) {
    TCustomSqlStatement* s = Wrapper != nullptr ? Wrapper->SqlStatement : nullptr;
    if (s == nullptr) return;
    if (auto* block = dynamic_cast<TMssqlBlock*>(s)) {
      block->InBranch = true;
      // A BeginBlockIndent of 0 counts as not set: 0 with an IfBlockIndent of 2 gives 2, while 4
      // with 2 gives 4.
      const int32_t indent = opt.BeginBlockIndent != 0 ? opt.BeginBlockIndent : opt.IfBlockIndent;
      Wrapper->Layout(this, opt.BeginInNewLine != 0, indent, indent, nullptr, kBranchContext);
    } else if (ElseBranch && dynamic_cast<TMssqlIfElse*>(s) != nullptr) {
      Wrapper->Layout(this, false, opt.IfBodyIndent, 0, nullptr, kBranchContext);
    } else {
      Wrapper->Layout(this, true, opt.IfBodyIndent, opt.IfBodyIndent, nullptr, kBranchContext);
    }
  };
  branch(ThenStmt, false);
  if (HasElse) branch(ElseStmt, true);
}

void TMssqlPrint::LayoutChildren() {
  if (PrintExpr != nullptr) PrintExpr->Layout(this, false, 0, 0, KeywordAt(OwnRoot(), 0), 0);
}

void TMssqlReturn::LayoutChildren() {
  if (ReturnExpr == nullptr) return;
  // A subquery goes on a line of its own, indented under RETURN; any other value is laid out
  // behind the keyword.
  if (ReturnExpr->OpType == Expr_subquery) {
    ReturnExpr->Layout(this, true, FmtOpt()->IndentSize(), 0, nullptr, 0);
  } else {
    ReturnExpr->Layout(this, false, 0, 0, KeywordAt(OwnRoot(), 0), 0);
  }
}

}  // namespace lz
